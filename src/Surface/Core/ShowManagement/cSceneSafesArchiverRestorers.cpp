/*
 * Moves the global scene safes between a live manager and a section file. A store spans many
 * calls: Archive sends one request and returns, EntrypointMessage passes each reply to
 * StoreStatus, the derived class collects it, and the file is written once that class reports the
 * status whole. ActionTick ends a store whose replies stop coming. A recall does its work inside
 * Restore, which parses the file into the held safes and then sends them out. mAwaitingReply
 * decides whether a reply still counts, and both success and failure of a store pass through
 * EndArchive.
 */
#include "Surface/Core/ShowManagement/cSceneSafesArchiverRestorers.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <QBuffer>
#include <QDir>

namespace SceneSafesArchiverRestorerFiles
{
// Far above either safes file.
constexpr qint64 cMaxFileBytes = 1024 * 1024;
} // namespace SceneSafesArchiverRestorerFiles

// ---- the base ----

cSceneSafesArchiverRestorerBase::cSceneSafesArchiverRestorerBase(const char* ownName, const char* managerName,
                                                                 eObjectPlace place)
    : cArchiverRestorerSeekObjectBase(ownName, managerName, place, true)
{
}

cSceneSafesArchiverRestorerBase::~cSceneSafesArchiverRestorerBase()
{
    Unregister();
}

QString cSceneSafesArchiverRestorerBase::GetRelativePathFilename() const
{
    // The separator is the platform's own. This text serves the log messages here; storing and
    // reading pass the folder and file name separately.
    return GetRelativePath() + QDir::separator() + QLatin1String(GetFileName());
}

// Ends a store in either way. mState stays at eGettingStatus, so it is mAwaitingReply that turns
// away a late reply: a status arriving after a timeout finds it false and is ignored. The flags
// are set before ArchiveFailed, so the store already counts as done when the failure is reported.
void cSceneSafesArchiverRestorerBase::EndArchive(eSectionFailure failure)
{
    mArchiveComplete = true;
    mAwaitingReply = false;
    if (failure != eSectionFailure::eNone)
        ArchiveFailed(failure);
}

void cSceneSafesArchiverRestorerBase::Archive(const QDir& showFolder)
{
    BeginArchive();
    mArchiveComplete = false;
    mAwaitingReply = false;
    StartCollecting();
    if (!IsFound())
    {
        KV_ERR("%s: Seek Failed / Incomplete.", GetName());
        // The store is marked done as well as failed, or IsArchiveDone would stay false with no
        // reply on its way. The new seek can only help a later store.
        EndArchive(eSectionFailure::eObjectUnfound);
        SeekAgainIfUnfound();
        return;
    }
    // Kept as a string because the file is written from a later message, after Archive and its
    // showFolder argument are finished with.
    mShowFolder = showFolder.absolutePath();
    // State, flag and tick count are set before the request is sent, so a reply finds them ready
    // however soon it comes.
    mState = eGettingStatus;
    mAwaitingReply = true;
    mTicksWaited = 0;
    SendToFoundObject(M_ALL_GET_CURRENT_STORE, nullptr, 0);
}

void cSceneSafesArchiverRestorerBase::EntrypointMessage(cKVNetMessage& message)
{
    const bool isReply = message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL;
    // Both conditions are needed: a reply from another object must not be taken for part of the
    // status, so it goes to the base class like any other message.
    if (!isReply || !IsFromFoundObject(message))
    {
        cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
        return;
    }
    if (message.mMethod == M_REPLY_FAIL)
    {
        // A refusal ends the store only while a status is awaited. At another time, for instance
        // after a timeout, it is logged and the state goes idle, while the outcome of the store
        // stays as it was.
        if (mState == eGettingStatus && mAwaitingReply)
        {
            KV_ERR("Archive Failure");
            EndArchive(eSectionFailure::eStatusRefused);
            return;
        }
        KV_ERR("M_REPLY_FAIL, in State %d", int(mState));
        mState = eIdle;
        return;
    }
    if (mState != eGettingStatus || !mAwaitingReply)
    {
        KV_TRACE("%s: a status came while none was awaited: ignored", GetName());
        return;
    }
    // Each reply restarts the count, so cReplyTicks limits the silence before the next part. The
    // nine engine parts together may take longer than 250 ticks.
    mTicksWaited = 0;
    StoreStatus(message);
}

void cSceneSafesArchiverRestorerBase::ActionTick()
{
    // Ticks count only while a reply is awaited. The increment comes before the comparison, so 249
    // silent ticks pass and the 250th ends the store.
    if (!mAwaitingReply || ++mTicksWaited < cReplyTicks)
        return;
    KV_ERR("%s: \"%s\" did not send its whole status within %d ticks: the store fails", GetName(),
           CurrentObjectPath().c_str(), cReplyTicks);
    EndArchive(eSectionFailure::eTimedOut);
}

void cSceneSafesArchiverRestorerBase::StoreStatus(const cKVNetMessage& reply)
{
    switch (GetSceneSafesOrRecallFilterFromKVNetMessage(reply))
    {
    // mAwaitingReply stays true here, which keeps the timeout running and lets the next part in.
    case eTaken::eMore:
        return;
    case eTaken::eRefused:
        EndArchive(eSectionFailure::eStatusRefused);
        return;
    case eTaken::eComplete:
        break;
    }
    // The content is built in memory first, so a failure in WriteToStream is known before
    // StoreSectionFile is called.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteToStream(buffer))
    {
        KV_ERR("Could not write to file %s", qPrintable(GetRelativePathFilename()));
        EndArchive(eSectionFailure::eNotWritten);
        return;
    }
    const sSectionFile file{cFolderName, GetFileName(), "Unable to create path", "Could not write to file",
                            "Could not open file"};
    const bool stored = StoreSectionFile(QDir(mShowFolder), file, buffer.data());
    EndArchive(stored ? eSectionFailure::eNone : eSectionFailure::eNotWritten);
}

void cSceneSafesArchiverRestorerBase::Restore(const QDir& showFolder, UBYTE)
{
    BeginRestore();
    QByteArray content;
    // A missing file returns without RestoreFailed, since a show need not hold this section; a
    // refused one counts as a failure.
    switch (ReadSectionFile(showFolder, cFolderName, GetFileName(), SceneSafesArchiverRestorerFiles::cMaxFileBytes,
                            "Could not open file", content))
    {
    case eReadResult::eMissing:
        // The manager keeps its safes.
        KV_ERR("File %s does not exist", qPrintable(showFolder.absoluteFilePath(GetRelativePathFilename())));
        return;
    case eReadResult::eRefused:
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    case eReadResult::eRead:
        break;
    }
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    // Parsing comes before the check for the manager, so the held safes are those of the file even
    // when there is nobody to send them to.
    if (!ReadFromStream(buffer))
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    if (!IsFound())
    {
        KV_ERR("%s: \"%s\" was never found; its safes are not recalled", GetName(), CurrentObjectPath().c_str());
        RestoreFailed(eSectionFailure::eObjectUnfound);
        SeekAgainIfUnfound();
        return;
    }
    AddSceneSafesOrRecallFilterToKVNetMessage();
}

// Addresses the one outgoing message that all parts share. Length and data are not reset, so the
// caller must set them, and must send a part before asking for the next.
cKVNetMessage& cSceneSafesArchiverRestorerBase::StatusPart()
{
    mOutMessage.mConnectionId = GetFoundConnection();
    mOutMessage.mDestination = GetFoundHandle();
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = M_ALL_SET_CURRENT_STORE;
    return mOutMessage;
}

void cSceneSafesArchiverRestorerBase::SendStatusPart()
{
    SyscallSendMessage(mOutMessage);
}

bool cSceneSafesArchiverRestorerBase::WriteFileHeader(QIODevice& device, UBYTE statusVersion)
{
    // Two raw bytes: with format version 1 and status version 3 the file starts 01 03.
    const char header[2] = {char(cSectionFileVersion), char(statusVersion)};
    return device.write(header, 2) == 2;
}

bool cSceneSafesArchiverRestorerBase::ReadFileHeader(QIODevice& device, bool engine, UBYTE& statusVersion)
{
    char header[2] = {0, 0};
    const qint64 read = device.read(header, 2);
    // A short read is refused like a wrong version. The traced number is 0 when nothing was read,
    // otherwise the first byte found.
    if (read != 2 || UBYTE(header[0]) != cSectionFileVersion)
    {
        const int version = read > 0 ? int(UBYTE(header[0])) : 0;
        if (engine)
            KV_ERR("Invalid DedodUri Global Scene Safes Version: %d", version);
        else
            KV_ERR("Invalid Surface Global Scene Safes Version: %d", version);
        return false;
    }
    statusVersion = UBYTE(header[1]);
    return true;
}

// ---- the engine's safes ----

cDedodUriSceneSafesArchiverRestorer::cDedodUriSceneSafesArchiverRestorer(const char* managerName)
    : cSceneSafesArchiverRestorerBase(cObjectName, managerName, eObjectPlace::eEngine)
    , mSafes(std::make_unique<cDedodUriSceneSafesOrRecallFilter>())
    , mIncoming(std::make_unique<cDedodUriSceneSafesOrRecallFilter>())
{
}

// Defined here because the header only forward-declares the filter, and unique_ptr needs the
// complete type to delete it.
cDedodUriSceneSafesArchiverRestorer::~cDedodUriSceneSafesArchiverRestorer() = default;

UWORD cDedodUriSceneSafesArchiverRestorer::StatusMessageLength(int step)
{
    using tSafes = cDedodUriSceneSafesOrRecallFilter;
    // The order is that of the replies and must match the cases of
    // GetSceneSafesOrRecallFilterFromKVNetMessage. Step 0 is the single version byte and step 8
    // the mixer configuration; a step outside 0 to 8 gives 0.
    static const UWORD lengths[cStatusMessages] = {
        1,
        tSafes::cInputMessageLength,
        tSafes::cMixMessageLength,
        tSafes::cFXMessageLength,
        tSafes::cFXSendMessageLength,
        tSafes::cFXReturnMessageLength,
        tSafes::cDCAMessageLength,
        tSafes::cOtherMessageLength,
        sMixerConfigurationSettings::cWireLength,
    };
    return step >= 0 && step < cStatusMessages ? lengths[step] : 0;
}

void cDedodUriSceneSafesArchiverRestorer::StartCollecting()
{
    // Starting at step 0 drops whatever an unfinished store had collected. Copying the held safes
    // means that anything the parts do not set keeps its held value.
    mReplyStep = 0;
    *mIncoming = *mSafes;
}

cSceneSafesArchiverRestorerBase::eTaken cDedodUriSceneSafesArchiverRestorer::
    GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& reply)
{
    // Nothing in a reply is read to tell which part it is. Its place in the sequence decides that,
    // and the exact length is the check on it.
    const int step = mReplyStep;
    if (reply.mLength != StatusMessageLength(step))
    {
        KV_ERR("Scene safes status part %d of %d bytes where %d belong: the store fails", step, int(reply.mLength),
               int(StatusMessageLength(step)));
        mReplyStep = 0;
        return eTaken::eRefused;
    }
    bool taken = true;
    switch (step)
    {
    case 0:
        mIncomingStatusVersion = reply.GetDataBufferUBYTE(0);
        break;
    case 1:
        taken = mIncoming->GetInputSceneSafesOrRecallFilterFromKVNetMessage(reply, 0);
        break;
    case 2:
        taken = mIncoming->GetMixSceneSafesOrRecallFilterFromKVNetMessage(reply, 0);
        break;
    case 3:
        taken = mIncoming->GetFXSceneSafesOrRecallFilterFromKVNetMessage(reply, 0);
        break;
    case 4:
        taken = mIncoming->GetFXSendSceneSafesOrRecallFilterFromKVNetMessage(reply, 0);
        break;
    case 5:
        taken = mIncoming->GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage(reply, 0);
        break;
    case 6:
        taken = mIncoming->GetDCASceneSafesOrRecallFilterFromKVNetMessage(reply, 0);
        break;
    case 7:
        taken = mIncoming->GetOtherSceneSafesOrRecallFilterFromKVNetMessage(reply, 0);
        break;
    default:
        // Reached for step 8 alone, as mReplyStep stays within 0 to 8.
        taken = mIncoming->GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage(reply, 0);
        break;
    }
    if (!taken)
    {
        mReplyStep = 0;
        return eTaken::eRefused;
    }
    // Steps 0 to 7 ask for more. Step 8 falls through and replaces the held safes and version
    // together, so a status broken off halfway changes neither.
    if (step < cStatusMessages - 1)
    {
        ++mReplyStep;
        return eTaken::eMore;
    }
    mReplyStep = 0;
    *mSafes = *mIncoming;
    mStatusVersion = mIncomingStatusVersion;
    return eTaken::eComplete;
}

void cDedodUriSceneSafesArchiverRestorer::AddSceneSafesOrRecallFilterToKVNetMessage()
{
    cKVNetMessage& version = StatusPart();
    version.SetLength(1);
    version.SetDataBufferUBYTE(0, mStatusVersion);
    SendStatusPart();
    using tAdd = void (cDedodUriSceneSafesOrRecallFilter::*)(cKVNetMessage&) const;
    // Same order as the nine replies of a store: the version message above, then these eight.
    static const tAdd parts[] = {
        &cDedodUriSceneSafesOrRecallFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage,
        &cDedodUriSceneSafesOrRecallFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage,
        &cDedodUriSceneSafesOrRecallFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage,
        &cDedodUriSceneSafesOrRecallFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage,
        &cDedodUriSceneSafesOrRecallFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage,
        &cDedodUriSceneSafesOrRecallFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage,
        &cDedodUriSceneSafesOrRecallFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage,
        &cDedodUriSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage,
    };
    for (tAdd add : parts)
    {
        ((*mSafes).*add)(StatusPart());
        SendStatusPart();
    }
}

bool cDedodUriSceneSafesArchiverRestorer::WriteToStream(QIODevice& device) const
{
    // The header must come first, as ReadFromStream expects it there; if it fails, the block is
    // not written.
    return WriteFileHeader(device, mStatusVersion) && mSafes->WriteToDevice(device);
}

bool cDedodUriSceneSafesArchiverRestorer::ReadFromStream(QIODevice& device)
{
    UBYTE statusVersion = 0;
    if (!ReadFileHeader(device, true, statusVersion))
        return false;
    // The block is taken whole or not at all.
    if (!mIncoming->ReadFromDevice(device))
        return false;
    *mSafes = *mIncoming;
    // Taken last, so a file refused at the header or in the block leaves both the held version and
    // the held safes as they were.
    mStatusVersion = statusVersion;
    return true;
}

// ---- the surface's safes ----

cSurfaceSceneSafesArchiverRestorer::cSurfaceSceneSafesArchiverRestorer(const char* managerName)
    : cSceneSafesArchiverRestorerBase(cObjectName, managerName, eObjectPlace::eSurface)
    , mSafes(std::make_unique<cSurfaceSceneSafesOrRecallFilter>())
{
}

cSurfaceSceneSafesArchiverRestorer::~cSurfaceSceneSafesArchiverRestorer() = default;

cSceneSafesArchiverRestorerBase::eTaken cSurfaceSceneSafesArchiverRestorer::GetSceneSafesOrRecallFilterFromKVNetMessage(
    const cKVNetMessage& reply)
{
    if (reply.mLength != cStatusLength)
    {
        KV_ERR("Surface scene safes status of %d bytes where %d belong: the store fails", int(reply.mLength),
               int(cStatusLength));
        return eTaken::eRefused;
    }
    // Unpacked into a copy, so a refused message leaves the held safes unchanged. Position 1 skips
    // the version byte, which leaves 176 of the 177 bytes for the flags.
    cSurfaceSceneSafesOrRecallFilter incoming = *mSafes;
    UWORD position = 1;
    if (!incoming.GetSceneSafesOrRecallFilterFromKVNetMessage(reply, position))
        return eTaken::eRefused;
    *mSafes = incoming;
    mStatusVersion = reply.GetDataBufferUBYTE(0);
    return eTaken::eComplete;
}

void cSurfaceSceneSafesArchiverRestorer::AddSceneSafesOrRecallFilterToKVNetMessage()
{
    cKVNetMessage& message = StatusPart();
    // The layout mirrors the status reply: version at byte 0, flags from byte 1, 177 bytes in all.
    message.SetLength(cStatusLength);
    message.SetDataBufferUBYTE(0, mStatusVersion);
    UWORD position = 1;
    mSafes->AddSceneSafesOrRecallFilterToKVNetMessage(message, position);
    SendStatusPart();
}

bool cSurfaceSceneSafesArchiverRestorer::WriteToStream(QIODevice& device) const
{
    return WriteFileHeader(device, mStatusVersion) && mSafes->WriteToDevice(device);
}

bool cSurfaceSceneSafesArchiverRestorer::ReadFromStream(QIODevice& device)
{
    UBYTE statusVersion = 0;
    if (!ReadFileHeader(device, false, statusVersion))
        return false;
    if (!mSafes->ReadFromDevice(device))
        return false;
    mStatusVersion = statusVersion;
    return true;
}
