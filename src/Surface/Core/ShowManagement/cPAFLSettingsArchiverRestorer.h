#pragma once

// The show section of the PAFL settings that live in the engine's talk-to-
// PAFL attenuators, DCA object, monitor mixer, PFL delays and main-to-PAFL
// gains and in the surface's bank switcher manager. It mirrors each of them in
// a parameter of its own, linked both ways: a store writes the mirror, a
// recall reads the file into the mirror and informs the links, which carry
// every value back to its live object.
//
// The file is a version line ("4") and one line of 162 values, each followed
// by a comma. Versions 1 to 3 (and 0, read as 2) hold fewer values and are
// still read; a line short of what its version holds is refused whole.
//
// Threads: message pump.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

#include <array>
#include <string>
#include <vector>

class cPAFLSettingsArchiverRestorer : public cArchiverRestorerBase, public cNetObject
{
public:
    static constexpr const char* cObjectName = "PAFL Settings Archiver Restorer";
    static constexpr const char* cFolderName = "PAFLSettings";
    static constexpr const char* cFileName = "PAFLSettings.dat";
    static constexpr int cFileVersion = 4;
    static constexpr UWORD cNumberOfParameters = 162;
    static constexpr UWORD cPAFLBusNumber = 161;

    enum class eValueKind : UBYTE
    {
        eBool,
        eWord,
        eByte,
    };
    static eValueKind KindOf(UWORD parameter);

    // enginePrefix names the engine's objects; the links are queued at once
    // unless createAssignments is false.
    explicit cPAFLSettingsArchiverRestorer(const std::string& enginePrefix, bool createAssignments = true);
    ~cPAFLSettingsArchiverRestorer() override;

    // Queues the 162 links, both ways, with sync.
    void CreateAssignments();

    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cKVNetMessage& message) override;

    UWORD GetValue(UWORD parameter) const { return mValues.at(parameter); }

    // The parameters whose values a version's line holds, in line order; -1
    // marks a value that is read and dropped. Empty for an unknown version.
    static const std::vector<int>& LineOfVersion(int version);

private:
    void InformOtherObjectsOfNewPAFLSetting(UWORD parameter);

    std::string mEnginePrefix;
    // Booleans as 0 or 1, the PAFL bus number as a byte, the others as words.
    std::array<UWORD, cNumberOfParameters> mValues{};
};
