#pragma once

// The show sections of the talkback and virtual soundcheck settings. Each is
// a network object whose parameters are linked both ways to the live
// parameters, so it always holds their values: a store writes them, a
// recall sets them and informs the links, which carry them back to the live
// objects. The files are read within a bound; a short talkback file counts
// its missing lines false and its missing trim 0.
//
// Threads: message pump.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

#include <string>

class cTalkbackArchiverRestorer : public cArchiverRestorerBase, public cNetObject
{
public:
    static constexpr const char* cObjectName = "Talkback Archiver Restorer";
    static constexpr const char* cFolderName = "Talkback";
    static constexpr const char* cFileName = "Talkback.dat";
    static constexpr int cFileVersion = 1;
    static constexpr int cNumberOfAssignments = 64;
    static constexpr UWORD cLatchingMethod = 4096;
    static constexpr UWORD cDimPAFLMethod = 4097;
    static constexpr UWORD cTrimMethod = 4098;
    static constexpr UWORD cStartTrim = 0x8000;
    // 68 lines of at most a few characters each.
    static constexpr qint64 cMaxFileBytes = 4096;

    // enginePrefix names the engine's objects; the links are queued at once.
    explicit cTalkbackArchiverRestorer(const std::string& enginePrefix);
    ~cTalkbackArchiverRestorer() override;

    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cKVNetMessage& message) override;

    bool GetLatching() const { return mLatching; }
    bool GetDimPAFL() const { return mDimPAFL; }
    UWORD GetTrim() const { return mTrim; }

private:
    bool mLatching = true;
    bool mDimPAFL = false;
    UWORD mTrim = cStartTrim;
};

class cVirtualSoundCheckArchiverRestorer : public cArchiverRestorerBase, public cNetObject
{
public:
    static constexpr const char* cObjectName = "Virtual Sound Check Archiver Restorer Name";
    static constexpr const char* cFolderName = "VirtualSoundCheck";
    static constexpr const char* cFileName = "VirtualSoundCheck.dat";
    static constexpr int cFileVersion = 1;
    static constexpr UWORD cModeMethod = 4096;
    static constexpr UWORD cChannelMapperModeMethod = 4230;
    static constexpr qint64 cMaxFileBytes = 256;

    explicit cVirtualSoundCheckArchiverRestorer(const std::string& enginePrefix);
    ~cVirtualSoundCheckArchiverRestorer() override;

    // Queues the link to the engine's channel mapper again.
    void CreateAssignments();
    // Sends the mode's low byte to every subscriber.
    void InformOtherObjectsOfNewState();

    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cKVNetMessage& message) override;

    int GetMode() const { return mMode; }

private:
    std::string mEnginePrefix;
    int mMode = 0;
};
