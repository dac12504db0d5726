#pragma once

// The surface's global scene safes ("Surface Scene Safe Manager"): one
// surface recall filter kept in battery-backed memory, published as the whole
// filter, as one entirely-safe indicator per MIDI strip and as one flag per
// surface input socket's preamp. The surface root ORs each recalled surface
// scene's filter into a copy of these safes.
//
// Threads: every handler runs on the message-pump thread under the dispatch
// lock; the surface root reads the safes from the same thread.

#include "KVNet/Core/cNetObject.h"

class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

class cSurfaceSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD cNumberOfParameters = 73;
    static constexpr UWORD cFirstSentinel = 5027;
    static constexpr UWORD cSecondSentinel = 4847;
    static constexpr UBYTE cStatusVersion = 1;
    // The version byte and the 176 flag bytes.
    static constexpr UWORD cStatusLength = 177;
    static constexpr int cNumberOfMIDIStrips = 32;
    static constexpr int cNumberOfOwnSockets = 8;
    static constexpr int cNumberOfExpanderSockets = 32;

    enum eParameter : UWORD
    {
        // One byte per MIDI strip: both of its flags set.
        P_MIDI_STRIP_ALL_SAFE = PARAMETER_BASE,
        // One byte per preamp: the surface's own sockets, then the expander's.
        P_PREAMP_SAFE = P_MIDI_STRIP_ALL_SAFE + cNumberOfMIDIStrips,
        P_DRAVEX_PREAMP_SAFE = P_PREAMP_SAFE + cNumberOfOwnSockets,
        // The whole filter, 176 bytes.
        P_ALL_SAFES = P_DRAVEX_PREAMP_SAFE + cNumberOfExpanderSockets,
        P_END = P_ALL_SAFES + 1,
    };

    cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSurfaceSceneSafeManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const cSurfaceSceneSafesOrRecallFilter& GetSurfaceSafes() const { return *mSafes; }

    // Recomputes the entirely-safe state of every MIDI strip and informs those
    // that changed.
    void UpdateAllChannelSafes();
    // The whole filter from payload position 0 (exactly 176 bytes); informs
    // the socket flags that changed, then the MIDI-strip states. False
    // (traced, nothing changed) when refused.
    bool SetAllSettings(const cKVNetMessage& message);
    // Method 10: the version byte 1 and the filter (exactly 177 bytes).
    void SetStatus(const cKVNetMessage& message);
    // Method 11: the 177-byte status to the asker.
    void GetStatus(const cKVNetMessage& request);

    // Each informs the whole filter afterwards.
    void SetPreampSafe(int socket, bool flag);
    void SetDravexPreampSafe(int socket, bool flag);
    void SetMIDIStripAllSafe(int strip, bool flag);

    void InformOtherObjectsOfAllSettingsChanged();
    void InformOtherObjectsOfSceneSafeChange(UWORD method, bool flag);
    // The published entirely-safe state of MIDI strip 0..31.
    UBYTE GetMIDIStripSafeState(int strip) const;

private:
    // Packs the filter into mOutMessage from position 0, length 176.
    void PackSafes();
    // The flag byte of a one-byte parameter; false (traced) when missing.
    bool ReadFlag(const cKVNetMessage& message, bool& flag) const;
    bool& SocketFlag(UWORD method) const;

    cSurfaceSceneSafesOrRecallFilter* mSafes = nullptr;
    UBYTE mMIDIStripCache[cNumberOfMIDIStrips] = {};
};
