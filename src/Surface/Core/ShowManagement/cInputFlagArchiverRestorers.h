#pragma once

// The show sections that carry one flag for each of the engine's 128 input
// channels: whether the preamp trim is on the surface, and the order of the
// input's EQ and compressor. Each is a network object whose 128 parameters
// are linked both ways to the engine's values, so it always holds a copy;
// a store writes the copy as text ("1", then a "true" or "false" line per
// input), a recall reads the file and sends each flag back through the
// links. A file that is not whole (another version, fewer than 128 flag
// lines, a line longer than a flag) is refused whole and changes nothing.
//
// Everything here runs on the message-pump thread.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

#include <array>
#include <string>

class cInputFlagArchiverRestorer : public cArchiverRestorerBase, public cNetObject
{
public:
    static constexpr UWORD cNumberOfInputs = 128;
    static constexpr int cVersion = 1;

    struct sLayout
    {
        const char* mObjectName;
        const char* mFolderName;
        const char* mFileName;
        const char* mVersionMessage;
    };

    ~cInputFlagArchiverRestorer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

    bool GetFlag(UWORD input) const { return input < cNumberOfInputs && mFlags[input]; }

protected:
    cInputFlagArchiverRestorer(const sLayout& layout, std::string enginePrefix);
    // Links flag n both ways to the engine's value of input n.
    virtual void CreateAssignments() = 0;
    const std::string& EnginePrefix() const { return mEnginePrefix; }

private:
    const sLayout& mLayout;
    std::string mEnginePrefix;
    std::array<bool, cNumberOfInputs> mFlags{};
};

class cPreAmpOptionArchiverRestorer : public cInputFlagArchiverRestorer
{
public:
    static constexpr const char* cObjectName = "PreAmp Option Archiver Restorer";
    static constexpr const char* cFolderName = "PreAmpOption";
    static constexpr const char* cFileName = "PreAmpOption.dat";

    // enginePrefix: the engine's name prefix (empty for the engine in
    // process); createAssignments false leaves the links out (tests).
    explicit cPreAmpOptionArchiverRestorer(const std::string& enginePrefix = std::string(),
                                           bool createAssignments = true);

protected:
    void CreateAssignments() override;
};

class cProcessingOrderingArchiverRestorer : public cInputFlagArchiverRestorer
{
public:
    static constexpr const char* cObjectName = "Processing Ordering Archiver Restorer";
    static constexpr const char* cFolderName = "ProcessingOrdering";
    static constexpr const char* cFileName = "InputProcessingOrdering.dat";

    explicit cProcessingOrderingArchiverRestorer(const std::string& enginePrefix = std::string(),
                                                 bool createAssignments = true);

protected:
    void CreateAssignments() override;
};
