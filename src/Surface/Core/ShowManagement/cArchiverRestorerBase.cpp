/*
 * Gives show sections their file access and drives those whose content is the status of a live
 * object. Storing such a section is asynchronous: Archive asks the object for its status and
 * returns, and the store ends when EntrypointMessage gets the reply or ActionTick runs out of
 * patience. Restore reads and checks the file, then sends the status to the object in one call.
 * The object must have been found through a seek before either can work. Failures are reported
 * through ArchiveFailed and RestoreFailed rather than returned to whoever started the operation.
 */
#include "cArchiverRestorerBase.h"

#include "Common/Qt/StoredFileNames.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <atomic>

namespace
{
// Stands in for the write of a section's content; null means that the real write is used. It is
// shared by all sections.
std::atomic<cArchiverRestorerBase::tSectionWrite> gArchiverRestorerSectionWrite{nullptr};
} // namespace

cArchiverRestorerBase::~cArchiverRestorerBase() = default;

cArchiverRestorerBase::tSectionWrite cArchiverRestorerBase::SetSectionWrite(tSectionWrite write)
{
    return gArchiverRestorerSectionWrite.exchange(write);
}

// An empty result means refused and has already been traced. Callers must test for it before they
// build on the path.
QString cArchiverRestorerBase::PathInFolder(const QString& folder, const char* name)
{
    const QString path = StoredFileNames::ResolveInFolder(folder, QString::fromLatin1(name));
    if (path.isEmpty())
        KV_ERR("\"%s\" is not a plain entry of %s", name, qPrintable(folder));
    return path;
}

// A false return has already been reported through ArchiveFailed. The folder is created when it is
// missing. The content goes through a QSaveFile, so a failure before the commit leaves an earlier
// file of that name as it was.
bool cArchiverRestorerBase::StoreSectionFile(const QDir& showFolder, const sSectionFile& file,
                                             const QByteArray& content)
{
    const QString folder = PathInFolder(showFolder.absolutePath(), file.mFolderName);
    if (folder.isEmpty() || !QDir().mkpath(folder))
    {
        KV_ERR("%s %s", file.mPathMessage, qPrintable(showFolder.absolutePath() + QLatin1Char('/') + file.mFolderName));
        ArchiveFailed(eSectionFailure::eNotWritten);
        return false;
    }
    const QString path = PathInFolder(folder, file.mFileName);
    QSaveFile out(path);
    const tSectionWrite write = gArchiverRestorerSectionWrite.load();
    // An empty path stops here, before anything is opened. The write and the commit below depend
    // on this result in the same way.
    const bool opened = !path.isEmpty() && StoredFileNames::OpenToSave(out);
    // The hook answers with success or failure, the real write with a byte count that must equal
    // the whole content. The commit comes last and puts the new file in place only after a
    // complete write.
    if (!opened || !(write ? write(out, content) : out.write(content) == content.size()) || !out.commit())
    {
        // mOpenMessage may be null; a failed open is then traced with the write message.
        const char* message = !opened && file.mOpenMessage ? file.mOpenMessage : file.mWriteMessage;
        KV_ERR("%s %s", message, qPrintable(folder + QLatin1Char('/') + file.mFileName));
        ArchiveFailed(eSectionFailure::eNotWritten);
        return false;
    }
    return true;
}

void cArchiverRestorerBase::CopyIntoSection(const QDir& showFolder, const char* folderName, const QString& sourcePath,
                                            const char* fileName, qint64 maxBytes)
{
    const QFileInfo info(sourcePath);
    // A source that does not exist is no failure: the show simply goes without this file.
    if (!info.exists())
        return;
    QFile in(sourcePath);
    QByteArray content;
    // One byte more than allowed is asked for, so a file that grew after its size was taken is
    // still noticed. With a limit of 100, a file of 100 bytes passes and one of 101 is refused.
    if (info.size() > maxBytes || !in.open(QIODevice::ReadOnly) || (content = in.read(maxBytes + 1)).size() > maxBytes)
    {
        KV_ERR("Could not read %s (at most %lld bytes) for the show", qPrintable(sourcePath),
               static_cast<long long>(maxBytes));
        ArchiveFailed(eSectionFailure::eNotRead);
        return;
    }
    StoreSectionFile(showFolder, {folderName, fileName, "Could not create path", "Could not write to file"}, content);
}

// Leaves reporting to the caller: it returns eMissing or eRefused but does not call RestoreFailed,
// because only the caller knows whether a missing file matters. content is meaningful only with
// eRead.
cArchiverRestorerBase::eReadResult cArchiverRestorerBase::ReadSectionFile(const QDir& showFolder,
                                                                          const char* folderName, const char* fileName,
                                                                          qint64 maxBytes, const char* openMessage,
                                                                          QByteArray& content)
{
    const QString folder = PathInFolder(showFolder.absolutePath(), folderName);
    const QString path = folder.isEmpty() ? QString() : PathInFolder(folder, fileName);
    if (path.isEmpty())
        return eReadResult::eRefused;
    const QFileInfo info(path);
    if (!info.exists())
        return eReadResult::eMissing;
    // Measured before the open, so an oversized file is turned away without reading any of it.
    if (info.size() > maxBytes)
    {
        KV_ERR("%s is %lld bytes long, more than the %lld its section can hold: not read", qPrintable(path),
               static_cast<long long>(info.size()), static_cast<long long>(maxBytes));
        return eReadResult::eRefused;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
    {
        KV_ERR("%s %s", openMessage, qPrintable(path));
        return eReadResult::eRefused;
    }
    // Read one byte beyond the limit: a file that grew since it was measured
    // is refused all the same.
    content = in.read(maxBytes + 1);
    if (content.size() > maxBytes)
    {
        KV_ERR("%s is longer than the %lld bytes its section can hold: not read", qPrintable(path),
               static_cast<long long>(maxBytes));
        return eReadResult::eRefused;
    }
    return eReadResult::eRead;
}

// ---------------------------------------------------------------------------
// The section status file

QByteArray cSectionStatusFile::Format(const UBYTE* status, int count)
{
    // The values 1, 0 and 255 become a version line followed by "1,0,255,". The comma after the
    // last value is what lets ParseValues notice a line that was cut off.
    QByteArray text = QByteArray::number(cVersion) + '\n';
    // A byte takes at most three digits and a comma, so four characters per value and one line
    // feed are enough.
    text.reserve(text.size() + 4 * count + 1);
    for (int i = 0; i < count; ++i)
        text += QByteArray::number(status[i]) + ',';
    text += '\n';
    return text;
}

bool cSectionStatusFile::Parse(const QByteArray& text, const QString& fileName, std::vector<UBYTE>& status)
{
    std::vector<int> values;
    // The limit of 255 means that the copy into bytes below cannot change a value. status keeps
    // its old content when the text is refused.
    if (!ParseValues(text, fileName, 255, values))
        return false;
    status.assign(values.begin(), values.end());
    return true;
}

bool cSectionStatusFile::ParseValues(const QByteArray& text, const QString& fileName, int maxValue,
                                     std::vector<int>& values)
{
    // The writer ends both lines with a line feed; a last line without one
    // was cut short.
    QList<QByteArray> lines = text.split('\n');
    // Splitting a complete file gives the version, the values and an empty part after the last
    // line feed, so three parts at least. With the last line feed missing, the final part holds
    // text and the file is refused.
    if (lines.size() < 3 || !lines.last().isEmpty())
    {
        KV_ERR("Section status file %s is cut short: not restored", qPrintable(fileName));
        return false;
    }
    lines.removeLast();
    bool isNumber = false;
    const int version = lines[0].trimmed().toInt(&isNumber);
    if (!isNumber || version != cVersion)
    {
        KV_ERR("Invalid Version");
        return false;
    }
    // Further lines are tolerated as long as they are blank.
    for (int i = 2; i < lines.size(); ++i)
    {
        if (!lines[i].trimmed().isEmpty())
        {
            KV_ERR("Section status file %s holds more than one status line: not restored", qPrintable(fileName));
            return false;
        }
    }
    const QByteArray line = lines[1].trimmed();
    // Every value is followed by a comma, so the last part is empty.
    const QList<QByteArray> parts = line.split(',');
    // "1,0," splits into "1", "0" and an empty part and gives two values; "1,0" ends in "0" and is
    // refused, since that number may have lost digits. An empty line gives one empty part, so a
    // status without values is valid.
    if (!parts.last().isEmpty())
    {
        KV_ERR("Section status line of %s is cut short: not restored", qPrintable(fileName));
        return false;
    }
    const int count = parts.size() - 1;
    // The values are meant to travel in a single message, so the count is bounded before memory is
    // set aside for them.
    if (count > cMaxStatusBytes)
    {
        KV_ERR("Section status file %s holds %d status bytes, more than one message carries: not restored",
               qPrintable(fileName), count);
        return false;
    }
    // Values are gathered here and swapped in at the end, so a bad value halfway leaves the
    // caller's list as it was.
    std::vector<int> read(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const int value = parts[i].toInt(&isNumber);
        // toInt accepts a leading plus, which the writer never produces, so it is refused
        // separately. An empty part, as in "1,,2,", is not a number and fails too.
        if (!isNumber || value < 0 || value > maxValue || parts[i].startsWith('+'))
        {
            KV_ERR("Section status file %s holds \"%s\" as status value %d: not restored", qPrintable(fileName),
                   parts[i].left(16).constData(), i);
            return false;
        }
        read[static_cast<size_t>(i)] = value;
    }
    values.swap(read);
    return true;
}

// ---------------------------------------------------------------------------
// Sections that find a live object

cArchiverRestorerSeekObjectBase::cArchiverRestorerSeekObjectBase(const char* ownName, const char* objectName,
                                                                 eObjectPlace place, bool ticked)
    : cSeekObject(ownName, 0, ticked, 0)
    , mObjectName(objectName)
    , mPlace(place)
{
    // Starts the search on construction. CurrentObjectPath reads mObjectName and mPlace, so both
    // have to be initialised before this call.
    SeekObject(CurrentObjectPath().c_str());
}

cArchiverRestorerSeekObjectBase::~cArchiverRestorerSeekObjectBase()
{
    Unregister();
}

// The path can change during the life of the object: until the engine has been discovered an
// engine object goes by its bare name, afterwards by the host prefix and the name. It is therefore
// built anew for each use and not stored.
std::string cArchiverRestorerSeekObjectBase::CurrentObjectPath() const
{
    if (mPlace == eObjectPlace::eEngine)
    {
        cDiscovery* discovery = cDiscovery::InstanceIfCreated();
        const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
        if (engine)
            return std::string(engine->GetHostPrefix()) + mObjectName;
    }
    return mObjectName;
}

void cArchiverRestorerSeekObjectBase::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // An unsuccessful search leaves mFound alone, so an object found earlier stays in use.
    if (handle == KVNet::cNoHandle)
    {
        KV_TRACE("%s: \"%s\" not found", GetName(), name);
        return;
    }
    mFound = true;
    mFoundConnection = connectionId;
    mFoundHandle = handle;
}

// Called after a store or restore has already failed for want of the object, so the new search
// serves a later attempt. The path is built again because the engine may have been discovered
// since the last search.
void cArchiverRestorerSeekObjectBase::SeekAgainIfUnfound()
{
    if (!mFound)
        SeekObject(CurrentObjectPath().c_str());
}

bool cArchiverRestorerSeekObjectBase::IsFromFoundObject(const cKVNetMessage& message) const
{
    // The handle alone does not identify the sender; it has to match together with the connection
    // on which the object was found.
    return mFound && message.mConnectionId == mFoundConnection && message.mSource == mFoundHandle;
}

// Call it only once the object is found, as it does not check. payload may be null when count is
// 0, because the loop then never reads it. The message is a member reused for every send, so each
// field is set again here.
void cArchiverRestorerSeekObjectBase::SendToFoundObject(UWORD method, const UBYTE* payload, int count)
{
    mOutMessage.mConnectionId = mFoundConnection;
    mOutMessage.mDestination = mFoundHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(static_cast<UWORD>(count));
    for (int i = 0; i < count; ++i)
        mOutMessage.SetDataBufferUBYTE(i, payload[i]);
    SyscallSendMessage(mOutMessage);
}

// ---------------------------------------------------------------------------
// Status sections

cStatusArchiverRestorer::cStatusArchiverRestorer(const char* ownName, const char* className, const char* objectName,
                                                 eObjectPlace place, const char* folderName, const char* fileName)
    : cArchiverRestorerSeekObjectBase(ownName, objectName, place, true)
    , mClassName(className)
    , mFolderName(folderName)
    , mFileName(fileName)
{
}

cStatusArchiverRestorer::~cStatusArchiverRestorer()
{
    // Called here while the members of this class still exist; the base destructor calls it again.
    Unregister();
}

// Every store ends here, whether it worked or not. Clearing mAwaitingReply stops the tick count
// and makes a late reply count as unexpected.
void cStatusArchiverRestorer::EndArchive(eSectionFailure failure)
{
    mArchiveDone = true;
    mAwaitingReply = false;
    if (failure != eSectionFailure::eNone)
        ArchiveFailed(failure);
}

// When the object is known this returns with the store still open: mArchiveDone stays false until
// a reply or the timeout calls EndArchive.
void cStatusArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    mArchiveDone = false;
    mAwaitingReply = false;
    if (!IsFound())
    {
        KV_ERR("%s::Seek Failed / Incomplete.", mClassName.c_str());
        EndArchive(eSectionFailure::eObjectUnfound);
        SeekAgainIfUnfound();
        return;
    }
    // The file is written only when the reply comes, after this call has returned, so the folder
    // is kept as a path.
    mShowFolder = showFolder.absolutePath();
    mRequestState = eGettingStatus;
    // The waiting state is complete before the request goes out, so a reply finds it set and the
    // tick count starts from zero.
    mAwaitingReply = true;
    mTicksWaited = 0;
    SendToFoundObject(M_ALL_GET_CURRENT_STORE, nullptr, 0);
}

void cStatusArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    const bool isReply = message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL;
    // Other messages, and replies from any other sender, go on to the base class.
    if (!isReply || !IsFromFoundObject(message))
    {
        cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
        return;
    }
    // This catches, for example, a reply that arrives after the timeout. Storing it would write
    // into a show whose store has already been reported as failed.
    if (!mAwaitingReply)
    {
        KV_TRACE("%s: a reply of \"%s\" came while none was awaited (State %d): ignored", GetName(),
                 CurrentObjectPath().c_str(), static_cast<int>(mRequestState));
        return;
    }
    if (message.mMethod == M_REPLY_OK)
    {
        StoreStatus(message);
        return;
    }
    KV_ERR("Archive Failure");
    EndArchive(eSectionFailure::eStatusRefused);
}

void cStatusArchiverRestorer::ActionTick()
{
    if (!mAwaitingReply)
        return;
    // The count is raised before it is compared, so the store fails on tick number cReplyTicks
    // after the request.
    if (++mTicksWaited < cReplyTicks)
        return;
    KV_ERR("%s: \"%s\" did not answer get status within %d ticks: the store fails", GetName(),
           CurrentObjectPath().c_str(), cReplyTicks);
    EndArchive(eSectionFailure::eTimedOut);
}

// Takes the payload as plain bytes, whatever its length, and never refuses it.
bool cStatusArchiverRestorer::FormatStatus(const cKVNetMessage& reply, QByteArray& text) const
{
    text = cSectionStatusFile::Format(reply.Data(), reply.mLength);
    return true;
}

bool cStatusArchiverRestorer::ParseStatus(const QByteArray& text, const QString& fileName,
                                          std::vector<UBYTE>& status) const
{
    return cSectionStatusFile::Parse(text, fileName, status);
}

// Runs only for an awaited positive reply. Both ways out go through EndArchive, so the section
// cannot stay open after a reply.
void cStatusArchiverRestorer::StoreStatus(const cKVNetMessage& reply)
{
    QByteArray text;
    if (!FormatStatus(reply, text))
    {
        EndArchive(eSectionFailure::eStatusRefused);
        return;
    }
    const sSectionFile file{mFolderName.c_str(), mFileName.c_str(), "Could not create path", "Could not write to file"};
    const bool stored = StoreSectionFile(QDir(mShowFolder), file, text);
    EndArchive(stored ? eSectionFailure::eNone : eSectionFailure::eNotWritten);
}

// A missing file has three outcomes. It is a failure unless LooksForFileFirst, it is passed over
// in silence unless ActsOnMissingFile, and otherwise FileMissing handles it once the object is
// known to be found. A refused file always fails.
void cStatusArchiverRestorer::Restore(const QDir& showFolder, UBYTE /*showVersion*/)
{
    BeginRestore();
    QByteArray text;
    const eReadResult result = ReadSectionFile(showFolder, mFolderName.c_str(), mFileName.c_str(),
                                               cSectionStatusFile::cMaxFileBytes, OpenFailureMessage(), text);
    if (result == eReadResult::eMissing && !LooksForFileFirst())
    {
        KV_ERR("%s %s", OpenFailureMessage(),
               qPrintable(showFolder.absolutePath() + '/' + mFolderName.c_str() + '/' + mFileName.c_str()));
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // This comes before the object is looked at, so a show without the file does not fail merely
    // because the object is unfound.
    if (result == eReadResult::eMissing && !ActsOnMissingFile())
        return;
    if (result == eReadResult::eRefused)
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    std::vector<UBYTE> status;
    const bool parsed = result == eReadResult::eRead && ParseStatus(text, QString::fromStdString(mFileName), status);
    // Reports the failure but does not return: the object is still checked below and searched for
    // again if it is unfound.
    if (result == eReadResult::eRead && !parsed)
        RestoreFailed(eSectionFailure::eNotRead);
    if (!IsFound())
    {
        KV_ERR("%s::Seek Failed / Incomplete.", mClassName.c_str());
        RestoreFailed(eSectionFailure::eObjectUnfound);
        SeekAgainIfUnfound();
        return;
    }
    if (result == eReadResult::eMissing)
    {
        FileMissing();
        return;
    }
    // Sent without waiting for an answer; mAwaitingReply is not set here. A status that could not
    // be parsed is never sent.
    if (parsed)
        SendToFoundObject(M_ALL_SET_CURRENT_STORE, status.data(), static_cast<int>(status.size()));
    // Reached for every file that was read while the object is found, including one whose text was
    // refused.
    FileRead();
}
