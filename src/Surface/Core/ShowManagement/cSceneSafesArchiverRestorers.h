#pragma once

// The global scene safes of a show: the engine's ("Scene safe manager"
// behind the engine prefix) and the surface's ("Surface Scene Safe
// Manager"), each in its file of the show's "SceneSafes" folder.
//
// A store asks the manager for its status (one reply for the surface, nine
// for the engine, each of its exact length) and writes the file once the
// last has come; a recall reads the file and sends the safes back as
// set-status messages. A reply of the wrong length, a refusal or no answer
// within cReplyTicks ends the store of the section without a file; a
// section whose manager was never found sends nothing.
//
// File: the section format version 1, the manager's status version byte,
// then the safes block as the scene files hold it.
//
// Everything here runs on the message-pump thread.

#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

#include <QString>

#include <memory>

class QIODevice;
class cDedodUriSceneSafesOrRecallFilter;
class cSurfaceSceneSafesOrRecallFilter;

class cSceneSafesArchiverRestorerBase : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr const char* cFolderName = "SceneSafes";
    static constexpr UBYTE cSectionFileVersion = 1;
    // 5 s of 20 ms ticks for the manager's whole status.
    static constexpr int cReplyTicks = 250;

    enum eState : UBYTE
    {
        eIdle = 0,
        eGettingStatus = 1,
    };

    // ownName: this section's object name; managerName: the scene-safe
    // manager's name without prefix, found at place.
    cSceneSafesArchiverRestorerBase(const char* ownName, const char* managerName, eObjectPlace place);
    ~cSceneSafesArchiverRestorerBase() override;

    bool IsArchiveDone() const override { return mArchiveComplete; }
    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    static QString GetRelativePath() { return QString::fromLatin1(cFolderName); }
    // "SceneSafes", the separator and the section's file name.
    QString GetRelativePathFilename() const;
    eState GetState() const { return mState; }

protected:
    enum class eTaken : UBYTE
    {
        eMore,     // more status messages are to come
        eComplete, // the status is whole
        eRefused,  // the message is not what the status holds there (traced)
    };
    // One status message of the manager.
    virtual eTaken GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& reply) = 0;
    // Sends the held status as set-status messages, through SendStatusPart.
    virtual void AddSceneSafesOrRecallFilterToKVNetMessage() = 0;
    virtual bool WriteToStream(QIODevice& device) const = 0;
    virtual bool ReadFromStream(QIODevice& device) = 0;
    virtual const char* GetFileName() const = 0;
    // A store starts collecting afresh.
    virtual void StartCollecting() {}

    // The section's message, addressed to the manager as a set-status; the
    // caller packs it and sends it with SendStatusPart.
    cKVNetMessage& StatusPart();
    void SendStatusPart();

    // The section file's two leading bytes; false (traced with the engine's
    // or the surface's version message) when the first is not the format
    // version.
    static bool ReadFileHeader(QIODevice& device, bool engine, UBYTE& statusVersion);
    static bool WriteFileHeader(QIODevice& device, UBYTE statusVersion);

private:
    void StoreStatus(const cKVNetMessage& reply);
    void EndArchive(eSectionFailure failure);

    bool mArchiveComplete = false;
    eState mState = eIdle;
    bool mAwaitingReply = false;
    int mTicksWaited = 0;
    QString mShowFolder;
};

class cDedodUriSceneSafesArchiverRestorer : public cSceneSafesArchiverRestorerBase
{
public:
    static constexpr const char* cObjectName = "DedodUri Scene Safe Archiver Restorer";
    static constexpr const char* cManagerName = SceneManagerProtocol::cSafesManagerName;
    static constexpr const char* cFileName = "DedodUriSceneSafes.dat";
    // The status version byte, seven areas and the mixer configuration.
    static constexpr int cStatusMessages = 9;

    // managerName: the engine manager's name without the engine prefix.
    explicit cDedodUriSceneSafesArchiverRestorer(const char* managerName = cManagerName);
    ~cDedodUriSceneSafesArchiverRestorer() override;

    const cDedodUriSceneSafesOrRecallFilter& GetSafes() const { return *mSafes; }
    UBYTE GetStatusVersion() const { return mStatusVersion; }
    // The payload length of each status message, in order.
    static UWORD StatusMessageLength(int step);

protected:
    eTaken GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& reply) override;
    void AddSceneSafesOrRecallFilterToKVNetMessage() override;
    bool WriteToStream(QIODevice& device) const override;
    bool ReadFromStream(QIODevice& device) override;
    const char* GetFileName() const override { return cFileName; }
    void StartCollecting() override;

private:
    UBYTE mStatusVersion = 0;
    std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> mSafes;
    // Collected apart, and taken only when the whole status has come.
    std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> mIncoming;
    UBYTE mIncomingStatusVersion = 0;
    int mReplyStep = 0;
};

class cSurfaceSceneSafesArchiverRestorer : public cSceneSafesArchiverRestorerBase
{
public:
    static constexpr const char* cObjectName = "Surface Scene Safe Archiver Restorer";
    static constexpr const char* cManagerName = "Surface Scene Safe Manager";
    static constexpr const char* cFileName = "SurfaceSceneSafes.dat";
    // The status version byte and the 176 flag bytes.
    static constexpr UWORD cStatusLength = 177;

    explicit cSurfaceSceneSafesArchiverRestorer(const char* managerName = cManagerName);
    ~cSurfaceSceneSafesArchiverRestorer() override;

    const cSurfaceSceneSafesOrRecallFilter& GetSafes() const { return *mSafes; }
    UBYTE GetStatusVersion() const { return mStatusVersion; }

protected:
    eTaken GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& reply) override;
    void AddSceneSafesOrRecallFilterToKVNetMessage() override;
    bool WriteToStream(QIODevice& device) const override;
    bool ReadFromStream(QIODevice& device) override;
    const char* GetFileName() const override { return cFileName; }

private:
    UBYTE mStatusVersion = 0;
    std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> mSafes;
};
