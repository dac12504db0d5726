#pragma once

// "Preferences Manager": the surface's twenty on/off user preferences (USB
// audio player, PEQ graph, strip assignment, scenes, I/O patching), kept in
// the text file "Preferences.dat" of the preferences folder and served as
// one-byte parameters to the touch screen's preferences client. It also tells
// that client when a surface control was refused because of a preference.
//
// The file is a version line ("3") and one "true" or "false" line per
// preference in parameter order. Versions 1 and 2 hold fewer lines and are
// still read. A file whose version is unknown, or which is short of the
// lines its version needs, is refused whole: at start-up the defaults are
// taken and the file rewritten; a show's copy changes nothing. Every rewrite
// goes through a temporary file that is renamed over the old one.
//
// Threads: message pump, under the dispatch lock; ControlBlocked takes the
// lock itself.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/UserFiles/iSurfaceUserFileParts.h"
#include "Surface/Core/Scenes/iSceneControllerPreferences.h"
#include "Surface/Protocol/PreferencesManagerProtocol.h"

#include <array>

class QString;
class QTextStream;

class cPreferencesManager : public cNetObject,
                            public iSurfacePreferencesPart,
                            public iSceneControllerPreferences,
                            public PreferencesManagerProtocol::sPreference
{
public:
    // Parameter n (method 4096 + n) holds preference n (the names are the
    // catalogue's, ePreference among them).
    static constexpr int cNumberOfPreferences = PreferencesManagerProtocol::cNumberOfPreferences;
    // Sent, never taken: a surface control was blocked. No payload.
    static constexpr UWORD cControlBlockedMethod = PreferencesManagerProtocol::cControlBlockedMethod;
    static constexpr UWORD cNumberOfParameters = PreferencesManagerProtocol::cNumberOfParameters;
    static constexpr int cFileVersion = 3;

    static constexpr UWORD Method(ePreference preference) { return UWORD(PARAMETER_BASE + preference); }
    static bool DefaultOf(ePreference preference);

    cPreferencesManager();
    ~cPreferencesManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Every preference back to its default; nobody is told.
    void SetDefaults();
    // Takes a preferences file, informing each preference that changes. A
    // refused file (unknown version, short) gives the defaults, told to
    // nobody, and the file is rewritten. The own file (ownFile) refused is
    // first kept whole beside the new one, and of a file of the current
    // version the values read before the damage are kept. False when it was
    // refused.
    bool ReadFile(QTextStream& stream, bool ownFile = false);
    // Writes every preference to the preferences file; false, traced, when it
    // could not be written (the old file then stays).
    bool WriteFile();
    // Takes a show's copy of the file, then writes the preferences in force.
    // A refused copy is traced and changes nothing. False when refused.
    bool LoadFromShowFile(QTextStream& stream);

    // Tells every subscriber of the control-blocked parameter.
    void ControlBlocked() const override;

    bool GetPreference(ePreference preference) const { return mPreferences[preference]; }

    // What the scene controller reads.
    bool GetSceneStoreConfirmation() const override { return mPreferences[SceneStoreConifmration]; }
    bool GetSceneRecallConfirmation() const override { return mPreferences[SceneRecallConifmration]; }
    bool GetDisableSurfaceControls() const override { return mPreferences[SceneDisableSurfaceControls]; }
    bool GetSceneAutoUpdate() const override { return mPreferences[SceneAutoUpdate]; }
    bool GetSceneAutoIncrement() const override { return mPreferences[SceneAutoIncrement]; }
    bool GetMoveCurrentWithEmbedded() const override { return mPreferences[SceneMoveCurrentWithEmbedded]; }

    const iSceneControllerPreferences* GetSceneControllerPreferences() const override { return this; }

private:
    struct sFileContents;

    // Reads the version and the value lines its version holds; false, traced,
    // when the file is refused.
    static bool ReadContents(QTextStream& stream, sFileContents& contents);
    // Takes sound contents in the order of their version.
    void ApplyContents(const sFileContents& contents);
    // Takes value; when it differs from the one held, every subscriber of
    // method is told.
    void LoadPreference(bool& preference, UWORD method, bool value);
    // A set from the network: when it differs, store, rewrite, relay.
    void SetPreference(bool& preference, cKVNetMessage& message);
    void InformEmpty(UWORD method);

    std::array<bool, cNumberOfPreferences> mPreferences{};
    // The own file could not be read: it is moved aside before the next write.
    bool mOwnFileRefused = false;
};
