/*
 * Turns user requests into messages to the show file manager, and its messages back into show
 * lists and Qt signals. A request becomes a task in the transmit queue; ActionTick empties the
 * queue through the Send...Task methods, which fill the shared mOutMessage and pass it to
 * SendToShowFileManager. That needs the address FoundObject stores, so the constructor starts the
 * seek. Incoming messages enter at EntrypointMessage, which changes the lists or the last recalled
 * name, or has HandleAnswer emit a result. A show requested by the user enters or leaves a list
 * only when the manager announces it.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
// The show file manager's commands and parameters.
using ShowFile = ShowFileManagerProtocol::sNumbers;

// The show file manager's parameters the client hears, in link order.
constexpr UWORD cShowClientLinkedParameters[] = {
    ShowFile::eForgetLocation, ShowFile::eShowAdded,     ShowFile::eShowRemoved,    ShowFile::eStoreFinished,
    ShowFile::eRecallFinished, ShowFile::eStoreProgress, ShowFile::eRecallProgress,
};

// The answers and reports that begin with one byte: a result, a location or a progress.
constexpr UWORD cShowClientOneByteMethods[] = {
    ShowFile::eStoreReply,     ShowFile::eRecallReply,    ShowFile::eDeleteReply,    ShowFile::eRenameReply,
    ShowFile::eCopyReply,      ShowFile::eFreeSpaceReply, ShowFile::eForgetLocation, ShowFile::eStoreFinished,
    ShowFile::eRecallFinished, ShowFile::eStoreProgress,  ShowFile::eRecallProgress,
};

// Guards every index into mShows, which ends at eShowLocationInternal. It takes an int because
// locations also arrive as a raw byte or inside a key from a message. The invalid location is
// refused by name, wherever its value lies.
bool ShowClientHasList(int location)
{
    return location >= eShowLocationFactory && location <= eShowLocationInternal && location != eShowLocationInvalid;
}
} // namespace

// The flag's meaning depends on the task: replace for a store or copy, acceptOlder for a recall. A
// delete passes false and its flag is not read.
cShowManagerClient::sTransmitTask::sTransmitTask(eTransmitTask task, const sShowKey& key, bool flag)
    : mTask(task)
    , mKey(key)
    , mFlag(flag)
{
}

// Rename has its own constructor because it alone carries a second name, so the task is fixed
// here.
cShowManagerClient::sTransmitTask::sTransmitTask(const sShowKey& key, const QString& newName, bool replace)
    : mTask(eRenameTask)
    , mKey(key)
    , mNewName(newName)
    , mFlag(replace)
{
}

// A null engine prefix leaves mLastShowRecalledPath empty, which CreateAssignments takes as the
// sign to make no engine link.
cShowManagerClient::cShowManagerClient(const char* surfacePrefix, const char* enginePrefix)
    : cSeekObject(cObjectName, cNumberOfParameters, true, 0)
    , mShowFileManagerPath(UnitObjectName::Join(surfacePrefix, ShowFileManagerProtocol::cName))
    , mLastShowRecalledPath(enginePrefix ? UnitObjectName::Join(enginePrefix, cLastShowRecalledName) : std::string())
{
    // The signals reach the forms queued.
    qRegisterMetaType<eShowLocation>("eShowLocation");
    qRegisterMetaType<eShowArchiveCompleteResult>("eShowArchiveCompleteResult");
    qRegisterMetaType<eShowRecallCompleteResult>("eShowRecallCompleteResult");
    qRegisterMetaType<eShowArchiveRequestResult>("eShowArchiveRequestResult");
    qRegisterMetaType<eShowRecallRequestResult>("eShowRecallRequestResult");
    qRegisterMetaType<eShowDeleteResult>("eShowDeleteResult");
    qRegisterMetaType<eShowReNameResult>("eShowReNameResult");
    qRegisterMetaType<eShowCopyResult>("eShowCopyResult");
    // Queued signals look up an argument's type by the name written in the signal, so the progress
    // signals need this alias registered under its own name.
    qRegisterMetaType<UBYTE>("UBYTE");
    // Comes last because it reads both paths and starts the seek.
    CreateAssignments();
}

cShowManagerClient::~cShowManagerClient()
{
    // Called here while the lists, queue and mutexes still exist; a base class destructor runs
    // only after they are gone.
    Unregister();
}

// Each manager parameter is linked to the same number on this object, so the message handlers can
// compare mMethod with the ShowFile numbers directly. The engine's name is the exception: its own
// parameter number arrives here as eCurrentShowName.
void cShowManagerClient::CreateAssignments()
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    // Without a manager path nothing is linked or sought, the engine's name included.
    if (mShowFileManagerPath.empty())
        return;
    for (UWORD parameter : cShowClientLinkedParameters)
        links.push_back(
            {AtMethod(mShowFileManagerPath, parameter), AtMethod(GetName(), parameter), false, ParameterLink::cNoSync});
    // Synchronised: the engine answers with the name it keeps.
    if (!mLastShowRecalledPath.empty())
        links.push_back({AtMethod(mLastShowRecalledPath, cLastShowRecalledNameMethod),
                         AtMethod(GetName(), ShowFile::eCurrentShowName), false, ParameterLink::cSync});
    SeekObject(mShowFileManagerPath.c_str());
    ParameterLink::Make(links, ParameterLink::cLink);
}

void cShowManagerClient::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (handle == KVNet::cNoHandle)
    {
        // Sought again on a later tick; requests wait meanwhile. The reader
        // is told when it goes missing and when it is found, not at every look.
        if (!mReportedMissing)
            KV_ERR("%s not found", name);
        mReportedMissing = true;
        return;
    }
    // Three failed looks followed by a find write two lines in all: the error at the first look
    // and this trace.
    if (mReportedMissing)
        KV_TRACE("%s found", name);
    mReportedMissing = false;
    mShowFileManagerConnection = connectionId;
    mShowFileManagerHandle = handle;
    // This is the first moment an address is known, and the request is repeated at each later
    // successful find.
    SendEmptyMessage(connectionId, handle, ShowFile::eSync);
}

void cShowManagerClient::Queue(const sTransmitTask& task)
{
    QMutexLocker lock(&mTransmitMutex);
    mTransmitQueue.append(task);
    // Set under the same lock as the append, so that ActionTick cannot clear the flag between the
    // two and leave the task waiting unnoticed.
    mTransmitPending = true;
}

void cShowManagerClient::CreateShow(const sShowKey& key, bool replace)
{
    Queue(sTransmitTask(eAddTask, key, replace));
}

void cShowManagerClient::DeleteShow(const sShowKey& key)
{
    Queue(sTransmitTask(eDeleteTask, key, false));
}

void cShowManagerClient::CopyShow(const sShowKey& key, bool replace)
{
    Queue(sTransmitTask(eCopyTask, key, replace));
}

void cShowManagerClient::RenameShow(const sShowKey& key, const QString& newName, bool replace)
{
    Queue(sTransmitTask(key, newName, replace));
}

void cShowManagerClient::RecallShow(const sShowKey& key, bool acceptOlder)
{
    Queue(sTransmitTask(eRecallTask, key, acceptOlder));
}

// Bypasses the queue, so it may overtake waiting requests, and it is dropped, not retried, when
// the manager is not found. The answer arrives as eFreeSpaceReply.
void cShowManagerClient::SendDiskSpaceQuery()
{
    if (!HasFoundShowFileManager())
    {
        KV_ERR("%s not found: disk space query not sent", mShowFileManagerPath.c_str());
        return;
    }
    SendEmptyMessage(mShowFileManagerConnection, mShowFileManagerHandle, ShowFile::eFreeSpace);
}

// The method and payload must already be in mOutMessage. The addresses are written at every send,
// so a newly found connection and handle take effect with the next message.
void cShowManagerClient::SendToShowFileManager()
{
    mOutMessage.mConnectionId = mShowFileManagerConnection;
    mOutMessage.mDestination = mShowFileManagerHandle;
    mOutMessage.mSource = GetHandle();
    SyscallSendMessage(mOutMessage);
}

void cShowManagerClient::SendDeleteTask(const sShowKey& key)
{
    key.PutShowKeyInMessage(mOutMessage, ShowFile::eDelete);
    SendToShowFileManager();
}

void cShowManagerClient::SendAddTask(const sShowKey& key, bool replace)
{
    // The flag is passed only when set; otherwise the overload without it is called. Copy does the
    // same, while rename and recall always pass theirs.
    if (replace)
        key.PutShowKeyInMessage(mOutMessage, ShowFile::eStore, true);
    else
        key.PutShowKeyInMessage(mOutMessage, ShowFile::eStore);
    SendToShowFileManager();
}

void cShowManagerClient::SendRenameTask(const sShowKey& key, const QString& newName, bool replace)
{
    key.PutShowKeyInMessage(mOutMessage, ShowFile::eRename, newName, replace);
    SendToShowFileManager();
}

void cShowManagerClient::SendCopyTask(const sShowKey& key, bool replace)
{
    if (replace)
        key.PutShowKeyInMessage(mOutMessage, ShowFile::eCopy, true);
    else
        key.PutShowKeyInMessage(mOutMessage, ShowFile::eCopy);
    SendToShowFileManager();
}

void cShowManagerClient::SendRecallTask(const sShowKey& key, bool flag)
{
    key.PutShowKeyInMessage(mOutMessage, ShowFile::eRecall, flag);
    SendToShowFileManager();
}

void cShowManagerClient::ActionTick()
{
    // Idle ticks leave here without touching the mutex. A failed seek is therefore repeated only
    // while a request is waiting.
    if (!mTransmitPending)
        return;
    if (!HasFoundShowFileManager())
    {
        // A seek still under way is not started twice. The pending flag stays set, so the next
        // tick comes back here and the tasks keep their place.
        if (!IsSeekPending() && !mShowFileManagerPath.empty())
            SeekObject(mShowFileManagerPath.c_str());
        return;
    }
    QMutexLocker lock(&mTransmitMutex);
    // Cleared under the lock before the queue is emptied: a request made meanwhile blocks in
    // Queue, then sets the flag again for the next tick.
    mTransmitPending = false;
    while (!mTransmitQueue.isEmpty())
    {
        // Taken from the front, so a store, a delete and a recall queued between two ticks go out
        // in that order on one tick.
        const sTransmitTask task = mTransmitQueue.takeFirst();
        switch (task.mTask)
        {
        case eDeleteTask:
            SendDeleteTask(task.mKey);
            break;
        case eAddTask:
            SendAddTask(task.mKey, task.mFlag);
            break;
        case eRenameTask:
            SendRenameTask(task.mKey, task.mNewName, task.mFlag);
            break;
        case eCopyTask:
            SendCopyTask(task.mKey, task.mFlag);
            break;
        case eRecallTask:
            SendRecallTask(task.mKey, task.mFlag);
            break;
        default:
            break;
        }
    }
}

void cShowManagerClient::GetShows(QList<sShowKey>& shows, eShowLocation location)
{
    if (!ShowClientHasList(location))
        return;
    QMutexLocker lock(&mListsMutex);
    // Appends without clearing, so a caller that reuses its list must empty it first or it will
    // hold the shows twice.
    shows.append(mShows[location]);
}

QList<sShowKey>* cShowManagerClient::GetShowsList(eShowLocation location)
{
    // The address stays valid for the client's lifetime, but the contents do not stand still:
    // announcements add, sort and remove entries in this same list.
    return ShowClientHasList(location) ? &mShows[location] : nullptr;
}

void cShowManagerClient::RemoveShowsByLocation(eShowLocation location)
{
    if (!ShowClientHasList(location))
        return;
    QMutexLocker lock(&mListsMutex);
    mShows[location].clear();
    // Emitted with the lock held. The mutex is recursive, so a slot connected directly can call
    // GetShows from here without deadlock.
    Q_EMIT ShowsChanged(location);
}

void cShowManagerClient::AddShow(const cKVNetMessage& message)
{
    sShowKey key;
    if (!sShowKey::ReadShowKeyFromMessage(message, key) || !ShowClientHasList(key.mLocation))
        return;
    QMutexLocker lock(&mListsMutex);
    QList<sShowKey>& list = mShows[key.mLocation];
    // A show announced again changes nothing and emits no signal.
    if (list.contains(key))
        return;
    list.append(key);
    // Stable, so shows the comparison ranks as equal stay in order of arrival.
    std::stable_sort(list.begin(), list.end(), sShowKey::CaseInsensitiveShowCompare);
    Q_EMIT ShowsChanged(key.mLocation);
}

// Unlike the overload taking a key, which asks the manager to delete, this one follows its
// announcement and drops the show from the list. The signal is emitted even if the show was not
// listed.
void cShowManagerClient::DeleteShow(const cKVNetMessage& message)
{
    sShowKey key;
    if (!sShowKey::ReadShowKeyFromMessage(message, key) || !ShowClientHasList(key.mLocation))
        return;
    QMutexLocker lock(&mListsMutex);
    mShows[key.mLocation].removeAll(key);
    Q_EMIT ShowsChanged(key.mLocation);
}

QString cShowManagerClient::GetLastRecalledShowName()
{
    QMutexLocker lock(&mListsMutex);
    return mLastRecalledShow;
}

// Returns whether the message belongs to this handler, not whether it was usable: a refused one
// still gives true, which keeps it from the base class.
bool cShowManagerClient::HandleAnswer(const cKVNetMessage& message)
{
    // A method handled in the switch below must also stand in this table, or its case is never
    // reached.
    if (std::find(std::begin(cShowClientOneByteMethods), std::end(cShowClientOneByteMethods), message.mMethod) ==
        std::end(cShowClientOneByteMethods))
        return false;
    if (!RequirePayload(message, 1, "Show file manager answer"))
        return true;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    switch (message.mMethod)
    {
    case ShowFile::eStoreReply:
        Q_EMIT ShowArchiveResultRecieved(eShowArchiveRequestResult(value));
        break;
    case ShowFile::eRecallReply:
        Q_EMIT ShowRecallResultRecieved(eShowRecallRequestResult(value));
        break;
    case ShowFile::eDeleteReply:
        Q_EMIT ShowDeleteResultRecieved(eShowDeleteResult(value));
        break;
    case ShowFile::eRenameReply:
        Q_EMIT ShowRenameResultRecieved(eShowReNameResult(value));
        break;
    case ShowFile::eCopyReply:
        Q_EMIT ShowCopyResultRecieved(eShowCopyResult(value));
        break;
    case ShowFile::eFreeSpaceReply:
        Q_EMIT QueryShowSpaceResponseReceived(value != 0);
        break;
    case ShowFile::eForgetLocation:
        // The byte is cast unchecked; RemoveShowsByLocation ignores a location without a list.
        RemoveShowsByLocation(eShowLocation(value));
        break;
    case ShowFile::eStoreFinished:
        Q_EMIT ShowArchived(eShowArchiveCompleteResult(value));
        break;
    case ShowFile::eRecallFinished:
    {
        if (!message.HasStringAt(1))
        {
            // The recall has ended all the same: its waiters hear the result.
            KV_ERR("Recalled show name not terminated within %d bytes - name refused", int(message.mLength));
            Q_EMIT ShowRecallComplete(eShowRecallCompleteResult(value));
            break;
        }
        // Byte 0 is the result and the name starts at byte 1: the five bytes 0, G, i, g, 0 give
        // result 0 and "Gig". The name is stored before completion is signalled, so a receiver
        // that then asks for it gets the new one.
        TakeLastRecalledShow(QString::fromUtf8(message.GetDataBufferString(1)));
        Q_EMIT ShowRecallComplete(eShowRecallCompleteResult(value));
        break;
    }
    case ShowFile::eStoreProgress:
        Q_EMIT ArchiveProgressUpdated(value);
        break;
    case ShowFile::eRecallProgress:
        Q_EMIT RestoreProgressUpdated(value);
        break;
    default:
        break;
    }
    return true;
}

void cShowManagerClient::TakeLastRecalledShow(const QString& received)
{
    // A show name is at most 16 characters, the field of a show key without
    // its terminator; a longer one is cut.
    const QString name = received.left(cMaxShowNameLength);
    {
        QMutexLocker lock(&mListsMutex);
        // With "Gig" known, an empty name leaves without a signal. With none known, the empty name
        // is still signalled.
        if (name.isEmpty() && !mLastRecalledShow.isEmpty())
            return;
        mLastRecalledShow = name;
    }
    // Emitted after the inner block has released the lock, and also when the same name arrives
    // again.
    Q_EMIT ShowRecalled(name);
}

void cShowManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    // Comes from the engine's link, not from the show file manager. Its text is read as Latin-1,
    // whereas the name ending a recall is UTF-8.
    if (message.mMethod == ShowFile::eCurrentShowName)
    {
        // The engine's name, in its 8-bit text.
        if (message.HasStringAt(0))
            TakeLastRecalledShow(QString::fromLatin1(message.GetDataBufferString(0)));
        else
            KV_ERR("Last recalled show name not terminated within %d bytes - name refused", int(message.mLength));
    }
    else if (message.mMethod == ShowFile::eShowAdded)
        AddShow(message);
    else if (message.mMethod == ShowFile::eShowRemoved)
        DeleteShow(message);
    else if (!HandleAnswer(message))
        cSeekObject::EntrypointMessage(message);
}
