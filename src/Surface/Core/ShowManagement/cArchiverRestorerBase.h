#pragma once

// The show sections' common ground. The show file manager builds every
// section once, calls Archive or Restore on each in a fixed order and polls
// them on its tick until they are done; a section never stops a show store,
// it traces its failure, records it for the manager and reports itself done.
//
// cArchiverRestorerSeekObjectBase is a section that also finds one live
// network object by name; cStatusArchiverRestorer stores that object's whole
// status in a section status file and sends it back on recall.
//
// Everything here runs on the message-pump thread.

#include "Common/Archive/cArchiveManager.h"
#include "KVNet/Core/cSeekObject.h"

#include <QString>

#include <string>
#include <vector>

class QByteArray;
class QDir;
class QIODevice;

// Why the last store or recall of a section did not do its whole job.
enum class eSectionFailure : UBYTE
{
    eNone = 0,
    eObjectUnfound, // the live object (or the engine) was not found
    eStatusRefused, // the live object answered get status with a failure
    eNotWritten,    // the section's folder or file could not be written
    eTimedOut,      // the live object did not answer in time
    eNotRead,       // the section's file was missing, unreadable or damaged
};

class cArchiverRestorerBase
{
public:
    virtual ~cArchiverRestorerBase();

    virtual bool IsArchiveDone() const { return true; }
    virtual bool IsRestoreDone() const { return true; }
    virtual UWORD GetProgressStepCount() const { return 1; }
    virtual UWORD GetArchiveStepsDone() const { return IsArchiveDone() ? 1 : 0; }
    virtual UWORD GetRestoreStepsDone() const { return IsRestoreDone() ? 1 : 0; }
    // showFolder: the show's "Show" folder.
    virtual void Archive(const QDir& showFolder) = 0;
    virtual void Restore(const QDir& showFolder, UBYTE showVersion) = 0;
    // Called on every tick of the show file manager while a store or a
    // recall of the sections runs.
    virtual void SectionTick() {}
    // Once the store's sections are done: the files the section holds for the
    // show's archive instead of writing them to its folder, moved into `into`.
    virtual void TakeHeldFiles(cArchiveManager::tHeldFiles& /*into*/) {}

    // What went wrong in the last store or recall; eNone when nothing did
    // (or while a store is still running).
    eSectionFailure GetArchiveFailure() const { return mArchiveFailure; }
    eSectionFailure GetRestoreFailure() const { return mRestoreFailure; }

    // The absolute path of the fixed name inside folder, or "" (traced) when
    // it would not be a plain entry of that folder, such as through a link
    // that leads elsewhere.
    static QString PathInFolder(const QString& folder, const char* name);

    // The write of a section file's content into its temporary file; tests
    // put in one that fails. Returns the one replaced; null puts the plain
    // write back.
    using tSectionWrite = bool (*)(QIODevice& file, const QByteArray& content);
    static tSectionWrite SetSectionWrite(tSectionWrite write);

protected:
    void BeginArchive() { mArchiveFailure = eSectionFailure::eNone; }
    void BeginRestore() { mRestoreFailure = eSectionFailure::eNone; }
    void ArchiveFailed(eSectionFailure failure) { mArchiveFailure = failure; }
    void RestoreFailed(eSectionFailure failure) { mRestoreFailure = failure; }

    struct sSectionFile
    {
        const char* mFolderName;
        const char* mFileName;
        // Traces of a folder and of a file that cannot be made, each followed
        // by the path.
        const char* mPathMessage;
        const char* mWriteMessage;
        // The trace of a file that cannot be opened for writing, where the
        // section has one of its own; otherwise the write message says it.
        const char* mOpenMessage = nullptr;
    };
    // Makes the section's folder and replaces its file by content, through a
    // temporary file renamed into place: a failure leaves any old file whole.
    // Failures are traced and recorded as eNotWritten.
    bool StoreSectionFile(const QDir& showFolder, const sSectionFile& file, const QByteArray& content);

    // Copies the live file at sourcePath, byte for byte, into the section's
    // folder as fileName. A missing source is skipped quietly (the show then
    // lacks it); one beyond maxBytes or unreadable is traced and recorded as
    // eNotRead; a failed write as eNotWritten.
    void CopyIntoSection(const QDir& showFolder, const char* folderName, const QString& sourcePath,
                         const char* fileName, qint64 maxBytes);

    enum class eReadResult : UBYTE
    {
        eRead,
        eMissing, // no such file (nothing traced)
        eRefused, // traced: unopenable, too long, or not a plain entry
    };
    // Reads the whole of a section file of at most maxBytes; a longer one is
    // refused whole. openMessage, followed by the file name, traces an open
    // failure.
    static eReadResult ReadSectionFile(const QDir& showFolder, const char* folderName, const char* fileName,
                                       qint64 maxBytes, const char* openMessage, QByteArray& content);

private:
    eSectionFailure mArchiveFailure = eSectionFailure::eNone;
    eSectionFailure mRestoreFailure = eSectionFailure::eNone;
};

// The section status file: a version line "1", then the status bytes as
// decimals each followed by a comma, then a line feed.
class cSectionStatusFile
{
public:
    static constexpr int cVersion = 1;
    // A status travels in one message.
    static constexpr int cMaxStatusBytes = 0xFFFF;
    // The longest text such a status can make: "255," per byte and two lines.
    static constexpr qint64 cMaxFileBytes = 4 * qint64(cMaxStatusBytes) + 16;

    static QByteArray Format(const UBYTE* status, int count);
    // The status held by text; false, with a trace naming fileName, for any
    // text the writer cannot have made (another version, a missing or cut
    // status line, a part that is not a byte value, lines after it).
    static bool Parse(const QByteArray& text, const QString& fileName, std::vector<UBYTE>& status);
    // The same for a status line of values 0 to maxValue.
    static bool ParseValues(const QByteArray& text, const QString& fileName, int maxValue, std::vector<int>& values);
};

class cArchiverRestorerSeekObjectBase : public cArchiverRestorerBase, public cSeekObject
{
public:
    // Where the live object lives: on the surface, or behind the current
    // engine discovery object's host prefix.
    enum class eObjectPlace : UBYTE
    {
        eSurface,
        eEngine,
    };

    // ownName: this section's object name; objectName: the live object's
    // name without prefix. The look-up starts at once.
    cArchiverRestorerSeekObjectBase(const char* ownName, const char* objectName, eObjectPlace place, bool ticked);
    ~cArchiverRestorerSeekObjectBase() override;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    bool IsFound() const { return mFound; }
    UWORD GetFoundConnection() const { return mFoundConnection; }
    UWORD GetFoundHandle() const { return mFoundHandle; }
    // The full name looked up: the prefix of the moment and the object's name.
    std::string CurrentObjectPath() const;

protected:
    // A section still unfound when it is used looks again, with the prefix
    // of the moment (the engine may have been found since).
    void SeekAgainIfUnfound();
    bool IsFromFoundObject(const cKVNetMessage& message) const;
    // Sends a request with payload (count bytes) to the found object.
    void SendToFoundObject(UWORD method, const UBYTE* payload, int count);

private:
    std::string mObjectName;
    eObjectPlace mPlace;
    bool mFound = false;
    UWORD mFoundConnection = KVNet::cNoConnection;
    UWORD mFoundHandle = KVNet::cNoHandle;
};

// A section that stores the whole status of one live object: get status,
// reply, store on Archive; read, set status on Restore.
class cStatusArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    // 5 s of 20 ms ticks for the live object to answer get status.
    static constexpr int cReplyTicks = 250;

    enum eRequestState : UBYTE
    {
        eIdle = 0,
        eGettingStatus = 1,
    };

    // className names the section in the trace of an unfound object.
    cStatusArchiverRestorer(const char* ownName, const char* className, const char* objectName, eObjectPlace place,
                            const char* folderName, const char* fileName);
    ~cStatusArchiverRestorer() override;

    bool IsArchiveDone() const override { return mArchiveDone; }
    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    eRequestState GetRequestState() const { return mRequestState; }

protected:
    // Hooks for the sections that differ: a section that looks for its file
    // first may pass over a show without it quietly.
    virtual bool LooksForFileFirst() const { return false; }
    virtual const char* OpenFailureMessage() const { return "Could not open file"; }
    // A section that looks for its file first and acts when the show lacks
    // it: FileMissing is then called while found.
    virtual bool ActsOnMissingFile() const { return false; }
    virtual void FileMissing() {}
    // Called, while found, once the file was read: whether its status was
    // sent or refused.
    virtual void FileRead() {}
    // The file text of a status reply; false (traced) when the reply cannot
    // be a status of the live object.
    virtual bool FormatStatus(const cKVNetMessage& reply, QByteArray& text) const;
    // The status to send from the file text; false (traced) to send nothing.
    virtual bool ParseStatus(const QByteArray& text, const QString& fileName, std::vector<UBYTE>& status) const;

private:
    void StoreStatus(const cKVNetMessage& reply);
    void EndArchive(eSectionFailure failure);

    std::string mClassName;
    std::string mFolderName;
    std::string mFileName;
    QString mShowFolder;
    bool mArchiveDone = false;
    bool mAwaitingReply = false;
    int mTicksWaited = 0;
    eRequestState mRequestState = eIdle;
};
