// The library client's store and recall queue with its state table, and the
// changes it sends the library file manager from the tick.

#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/UserFilesProtocol.h"
#include "ZEMCommon/Surface/TextFields.h"

#include <QByteArray>
#include <QMutexLocker>

#include <algorithm>
#include <string>
#include <utility>

// Fills targets index by index in the object order of the key's type, which QueueStores relies on
// when it pairs them again. After a false return targets may be partly filled, so it must not be
// queued.
bool cLibraryManagerClient::StoresFit(const sLibraryKey& key, const QList<QString>& targetNames,
                                      std::vector<QByteArray>& targets)
{
    const int objects = sLibraryKey::GetNumberOfLibraryObjects(key.mType);
    if (targetNames.size() != objects)
    {
        KV_ERR("Unexpected data sizes, %d != %d", int(targetNames.size()), objects);
        return false;
    }
    targets.resize(std::size_t(objects));
    for (int i = 0; i < objects; ++i)
    {
        if (!TargetNameFits(targetNames[i], targets[std::size_t(i)]))
            return false;
    }
    return true;
}

// Queues one store for each non-empty target, all holding the same run pointer; that shared
// pointer is what later marks them as belonging together. For three names with the middle one
// empty, two commands are queued. When every name is empty nothing is queued, so StoreEnded never
// runs for that run.
void cLibraryManagerClient::QueueStores(const sLibraryKey& key, const std::vector<QByteArray>& targets,
                                        const std::shared_ptr<sStoreRun>& run)
{
    const QList<eLibraryObject> objects = sLibraryKey::GetLibraryObjects(key.mType);
    for (int i = 0; i < objects.size() && std::size_t(i) < targets.size(); ++i)
    {
        if (targets[std::size_t(i)].isEmpty())
            continue;
        sLibraryCommand command;
        command.mKey = key;
        command.mObject = objects[i];
        command.mTarget = targets[std::size_t(i)];
        command.mRun = run;
        QueueCommand(std::move(command));
    }
}

// The front of mCommands is the command being worked on and stays there until ProcessNextCommand
// pops it. So only a command put into an empty queue sets the state; any other must leave the
// state of the running one alone.
void cLibraryManagerClient::QueueCommand(sLibraryCommand command)
{
    const bool first = mCommands.empty();
    mCommands.push_back(std::move(command));
    if (!first)
        return;
    // The seek starts from the tick, on the message pump.
    mState = mCommands.back().mRecall ? eRecallSeeking : eStoreSeeking;
    mSeekDue = true;
}

// Keeps keys, not library pointers, because the library may be deleted before the tick sends the
// task. SendAddTask looks it up again and sends the entries it has at that time.
void cLibraryManagerClient::QueueTask(eTransmitTask task, const sLibraryKey& key, const sLibraryKey& newKey)
{
    mTasks.push_back(sTransmitTask{task, key, newKey});
}

cLibraryManagerClient::eState cLibraryManagerClient::GetState() const
{
    QMutexLocker lock(&mMutex);
    return mState;
}

int cLibraryManagerClient::GetNumberOfQueuedCommands() const
{
    QMutexLocker lock(&mMutex);
    return int(mCommands.size());
}

std::string cLibraryManagerClient::WorkUnderWay() const
{
    QMutexLocker lock(&mMutex);
    const auto named = [](const char* what, const sLibraryKey& key) {
        return std::string(what) + " of library \"" + key.mName.toStdString() + "\" (" +
               key.GetTypeAlias(false).toStdString() + ")";
    };
    // Commands come before tasks because a store that ends queues its add while it is still at the
    // front. The work therefore stays visible from the store until its change has been sent.
    if (!mCommands.empty())
        return named(mCommands.front().mRecall ? "Recall" : "Store", mCommands.front().mKey);
    if (!mTasks.empty())
        return named("Change", mTasks.front().mKey);
    return std::string();
}

void cLibraryManagerClient::ActionTick()
{
    // A GUI-thread operation holds the mutex only while it queues: the next
    // tick does the work.
    if (!mMutex.tryLock())
        return;
    tChanged changed;
    // Changes go out before the next seek starts. A change queued by SeekFrontTarget below, for
    // example when a lookup fails and ends a run, waits for the next tick.
    SendTasks();
    // mSeekDue stays set while the first find or another seek is under way, so later ticks try
    // again.
    if (mSeekDue && !mFirstFind && !IsSeekPending() && !mCommands.empty())
        SeekFrontTarget(changed);
    mMutex.unlock();
    Emit(changed);
}

// Takes the answers of two kinds of seek. The first answer is taken as the file manager's, the
// later ones as the front command's block; mFirstFind tells them apart, and the name is only used
// for the trace.
void cLibraryManagerClient::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    namespace LFP = LibraryFileProtocol;
    tChanged changed;
    {
        QMutexLocker lock(&mMutex);
        if (mFirstFind)
        {
            // Cleared even when the file manager was not found, because ActionTick and
            // ProcessNextCommand hold back every seek while it is set. Stores and recalls then
            // still run without a file.
            mFirstFind = false;
            if (connectionId == KVNet::cNoConnection || handle == KVNet::cNoHandle)
            {
                KV_ERR("\"%s\" not found: no libraries", name ? name : "");
                return;
            }
            SendEmptyMessage(connectionId, handle, LFP::cSyncFactoryCommand);
            SendEmptyMessage(connectionId, handle, LFP::cSyncUserCommand);
            SendEmptyMessage(connectionId, handle, LFP::cSyncUSBCommand);
            return;
        }
        // An answer that no command is seeking is dropped. Taken in eStoreStatusRequested, it
        // would overwrite the connection and handle of the block being asked.
        if (mCommands.empty() || (mState != eStoreSeeking && mState != eRecallSeeking))
            return;
        mTargetConnection = connectionId;
        mTargetHandle = handle;
        ProcessEvent(connectionId == KVNet::cNoConnection ? eFailure : eSuccess, nullptr, changed);
    }
    Emit(changed);
}

// Runs one step of the state table for the front command; message is null except when a status
// reply is passed on. Each case sets mState before it calls a helper, because ProcessNextCommand
// sets the state of the following command and can come back in here through a registry lookup.
// Setting mState afterwards would overwrite that.
void cLibraryManagerClient::ProcessEvent(eEvent event, const cKVNetMessage* message, tChanged& changed)
{
    const bool success = event == eSuccess;
    switch (mState)
    {
    case eStoreSeeking:
        if (success)
        {
            mState = eStoreStatusRequested;
            SendGetStatus();
            return;
        }
        mState = eIdle;
        KV_ERR("Could Not Find Object Handle in Library Manager");
        // A block that is not found ends only its own store. The rest of the run goes on, and the
        // library is still sent if another store of the run succeeded. StoreEnded must come first,
        // as it reads the front command that ProcessNextCommand pops.
        StoreEnded();
        ProcessNextCommand(changed);
        return;
    case eStoreStatusRequested:
        mState = eIdle;
        // A success without a message counts as a refusal, as there are no bytes to keep. Both
        // helpers call ProcessNextCommand themselves; calling it here as well would pop a command
        // that has not run.
        if (success && message)
            StoreStatus(*message, changed);
        else
            GetStatusFailed(changed);
        return;
    case eRecallSeeking:
        mState = eIdle;
        // A recall waits for no reply: it is over once the status is sent, or could not be, and
        // the queue moves on at once.
        if (success)
            SendSetStatus();
        else
            SetStatusFailed();
        ProcessNextCommand(changed);
        return;
    case eUnused:
    case eIdle:
        mState = eIdle;
        return;
    }
    KV_ERR("Unhandled Action in Library Manager");
}

// Pops the finished command and starts the next. References to the front command are invalid after
// this, so callers finish with them first.
void cLibraryManagerClient::ProcessNextCommand(tChanged& changed)
{
    if (!mCommands.empty())
        mCommands.pop_front();
    mStatusPending = false;
    mTargetConnection = KVNet::cNoConnection;
    mTargetHandle = KVNet::cNoHandle;
    mSeekDue = false;
    if (mCommands.empty())
    {
        mState = eIdle;
        return;
    }
    mState = mCommands.front().mRecall ? eRecallSeeking : eStoreSeeking;
    if (IsSeekPending() || mFirstFind)
        mSeekDue = true;
    else
        SeekFrontTarget(changed);
}

// Looks up blocks of this unit in a loop and leaves the others to a seek. Take three queued
// recalls of local blocks: ProcessEvent sends the first, ProcessNextCommand pops it and calls back
// in here, and that inner call only sets mLookUpNext. The outer loop then does the second and the
// third at the same stack depth.
void cLibraryManagerClient::SeekFrontTarget(tChanged& changed)
{
    mSeekDue = false;
    // A command ended by a lookup below goes on to the next from this loop,
    // not deeper on the stack.
    if (mLookingUp)
    {
        mLookUpNext = true;
        return;
    }
    mLookingUp = true;
    do
    {
        // Only a nested call sets this again. With the queue empty, ProcessNextCommand makes no
        // such call, so the loop ends before front() could be used on an empty queue. It also ends
        // when a store was found and waits for its status.
        mLookUpNext = false;
        // Names longer than a find carries were refused when queued.
        const QByteArray name = mCommands.front().mTarget;
        // A block of this unit: a find's answer is read from the registry
        // when it arrives, so the registry is read now, without the find's
        // two messages.
        if (!gRegistryRouter || !HostPartOfPath(name.constData()).empty())
        {
            // The answer arrives later through FoundObject, so the loop stops here with the
            // command still at the front.
            SeekObject(name.constData());
            break;
        }
        const UWORD handle = gRegistryRouter->LookupHandle(name.constData());
        // Puts the registry's answer in the form a find gives, with cNoConnection for a name that
        // is not registered. The steps that follow need not know which way the block was found.
        mTargetConnection = handle == KVNet::cNoHandle ? KVNet::cNoConnection : KVNet::cLocalConnection;
        mTargetHandle = handle;
        ProcessEvent(handle == KVNet::cNoHandle ? eFailure : eSuccess, nullptr, changed);
    } while (mLookUpNext);
    mLookingUp = false;
}

// The command stays at the front while the block answers, since StoreStatus takes the key and
// object from it. mStatusPending is set before the request goes out, so it already holds whenever
// the reply comes.
void cLibraryManagerClient::SendGetStatus()
{
    mOutMessage.mSource = GetHandle();
    mStatusPending = true;
    SendEmptyMessage(mTargetConnection, mTargetHandle, M_ALL_GET_CURRENT_STORE);
}

// Keeps the reply's bytes unread as the entry of the command's object. The library is looked up
// again by key because it may have been removed while the block was answering; the bytes are then
// dropped and the queue goes on.
void cLibraryManagerClient::StoreStatus(const cKVNetMessage& message, tChanged& changed)
{
    mStatusPending = false;
    const sLibraryCommand& command = mCommands.front();
    // Read in place, within what the message holds.
    const int length = std::min(message.mLength, message.mAllocatedLength);
    tLibraryBytes bytes;
    bytes.reserve(length);
    const UBYTE* data = message.Data();
    for (int i = 0; i < length; ++i)
        bytes.append(data[i]);
    if (cLibraryData* library = Find(command.mKey))
    {
        // Read before the entry goes in, so the location is reported only if the library did not
        // yet count as set.
        const bool wasSet = library->IsDataSet();
        library->AddLibraryData(bytes, command.mObject);
        command.mRun->mStored = true;
        if (!wasSet)
            changed.push_back(command.mKey.mLocation);
    }
    else
        TraceNotFound(command.mKey);
    // Order matters: StoreEnded needs this command at the front, and ProcessNextCommand removes
    // it.
    StoreEnded();
    ProcessNextCommand(changed);
}

// A refusal gives up the whole run. Say the first of three stores succeeded and the second is
// refused: an update gets all its entries back from mBefore, any other run loses its library, and
// the third store is dropped. StoreEnded is not called, so no add is queued for the run.
void cLibraryManagerClient::GetStatusFailed(tChanged& changed)
{
    const sLibraryCommand& command = mCommands.front();
    const QByteArray target = command.mTarget;
    KV_ERR("Object Could not be Found by Library Manager %s during GetStatus", target.constData());
    mStatusPending = false;
    if (cLibraryData* library = Find(command.mKey))
    {
        if (command.mRun->mUpdate)
        {
            // The file still has the library as it was before the update.
            library->AddAllLibraryData(command.mRun->mBefore);
        }
        else
        {
            // Must be asked before Remove, which deletes the library: mFiled is keyed by its
            // pointer. The delete task then works from the key alone.
            const bool filed = mFiled.count(library) != 0;
            Remove(library);
            if (filed)
                QueueTask(eTransmitDelete, command.mKey);
        }
        changed.push_back(command.mKey.mLocation);
    }
    else
    {
        KV_ERR("Error removing Library for unfound object from List %s ", target.constData());
        TraceNotFound(command.mKey);
    }
    // The run is recognised by the front command, so its other stores are dropped before that
    // command is popped. Otherwise the next store of the refused run would start.
    DropRestOfRun();
    ProcessNextCommand(changed);
}

// Sends the stored entry to the block that was found. When the library or the entry is missing it
// only traces, and ProcessEvent goes on to the next command either way.
void cLibraryManagerClient::SendSetStatus()
{
    const sLibraryCommand& command = mCommands.front();
    const cLibraryData* library = Find(command.mKey);
    if (!library)
    {
        TraceNotFound(command.mKey);
        return;
    }
    const QList<tLibraryBytes>& entries = library->GetAllLibraryData();
    const int position = sLibraryKey::GetLibraryObjectIndex(command.mKey.mType, command.mObject);
    if (position >= entries.size())
    {
        KV_ERR("Library Data Index does not exist in library!");
        return;
    }
    const tLibraryBytes& entry = entries[position];
    // An object whose name was left empty at the store has no bytes. Nothing is sent for it, so
    // the block keeps its present status.
    if (entry.isEmpty())
    {
        KV_ERR("Library Data does not exist in library!");
        return;
    }
    SendBytes(mTargetConnection, mTargetHandle, M_ALL_SET_CURRENT_STORE,
              std::vector<UBYTE>(entry.begin(), entry.end()));
}

void cLibraryManagerClient::SetStatusFailed()
{
    KV_ERR("Object Could not be Found by Library Manager %s during SetStatus", mCommands.front().mTarget.constData());
}

// Queues the add only at the last store of a run, and only if at least one store succeeded. For
// stores A, B and C, the ends of A and B find later ones queued and return; the end of C queues a
// single add, even if only A was stored. Factory libraries are not sent.
void cLibraryManagerClient::StoreEnded()
{
    const sLibraryCommand& front = mCommands.front();
    // Compares the run, not the key, so two runs on the same library each send their own add.
    const auto sameRun = [&front](const sLibraryCommand& command) { return command.mRun == front.mRun; };
    if (!front.mRun || !front.mRun->mStored || std::any_of(mCommands.begin() + 1, mCommands.end(), sameRun))
        return;
    const cLibraryData* library = Find(front.mKey);
    if (library && (front.mKey.mLocation == eLibraryLocationUser || front.mKey.mLocation == eLibraryLocationUSB))
        QueueTask(eTransmitAdd, front.mKey);
}

// Starts behind the front command, which ProcessNextCommand pops itself. Recalls and stores of
// other runs keep their order. A null run is skipped, as it would match every command that has
// none.
void cLibraryManagerClient::DropRestOfRun()
{
    const std::shared_ptr<sStoreRun> run = mCommands.front().mRun;
    if (run)
        mCommands.erase(std::remove_if(mCommands.begin() + 1, mCommands.end(),
                                       [&run](const sLibraryCommand& command) { return command.mRun == run; }),
                        mCommands.end());
}

// Changes for the file manager: informs of the client's own parameters,
// which reach it through the two-way links.

void cLibraryManagerClient::SendTasks()
{
    // The list is swapped out so that a task queued during sending would not disturb the loop and
    // would go with the next tick. Tasks are sent in the order queued, which matters when a delete
    // and an add concern the same key.
    std::vector<sTransmitTask> tasks;
    tasks.swap(mTasks);
    for (const sTransmitTask& task : tasks)
    {
        switch (task.mTask)
        {
        case eTransmitDelete:
            SendDeleteTask(task.mKey);
            break;
        case eTransmitAdd:
            SendAddTask(task.mKey);
            break;
        case eTransmitUpdate:
            SendUpdateTask(task.mKey, task.mNewKey);
            break;
        }
    }
}

// Expects the record to be in mOutMessage already and fills in only the header. Connection and
// destination are cleared because the change goes to whatever is linked to the parameter, not to
// one addressed object.
void cLibraryManagerClient::InformParameter(UWORD method)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    InformOtherObjects(mOutMessage);
}

namespace LibraryManagerClientRecords
{
// True when the name may be sent; otherwise traced.
bool NameMaySend(const QString& name)
{
    if (sLibraryKey::IsAcceptableName(name))
        return true;
    KV_ERR("Library name refused, not sent: \"%s\"", name.toLocal8Bit().constData());
    return false;
}

// The parameter of a change to a library of the user or the USB location; 0
// for the others.
UWORD MethodOfLocation(eLibraryLocation location, UWORD user, UWORD usb)
{
    return location == eLibraryLocationUser ? user : location == eLibraryLocationUSB ? usb : 0;
}
} // namespace LibraryManagerClientRecords

// Builds the record from the key alone, as the library may already be gone here: name, location,
// then type.
void cLibraryManagerClient::SendDeleteTask(const sLibraryKey& key)
{
    namespace LFP = LibraryFileProtocol;
    const UWORD method =
        LibraryManagerClientRecords::MethodOfLocation(key.mLocation, LFP::cUserDeleteMethod, LFP::cUSBDeleteMethod);
    // The method is 0 for the factory location too, so no delete goes out for a factory library.
    if (!method)
    {
        KV_ERR("Invalid lovation for delete: %d", int(key.mLocation));
        return;
    }
    if (!LibraryManagerClientRecords::NameMaySend(key.mName))
        return;
    mOutMessage.SetLength(LFP::cRecordLength);
    cKVNetWriter out(mOutMessage);
    TextFields::WriteField(out, key.mName, LFP::cNameField);
    out.Byte(key.mLocation);
    out.Byte(key.mType);
    InformParameter(method);
}

void cLibraryManagerClient::SendAddTask(const sLibraryKey& key)
{
    namespace LFP = LibraryFileProtocol;
    cLibraryData* library = Find(key);
    // The library was removed after the add was queued, so there is nothing left to send.
    if (!library)
        return;
    // Indexed by location, so the entries must stay in the order of eLibraryLocation. The HasList
    // check keeps the index within the table.
    constexpr UWORD cMethods[] = {LFP::cFactoryLibraryMethod, LFP::cUserAddMethod, LFP::cUSBAddMethod};
    if (!HasList(key.mLocation))
    {
        KV_ERR("Unhandled Location: %d", int(key.mLocation));
        return;
    }
    if (!LibraryManagerClientRecords::NameMaySend(key.mName) ||
        !library->PutLibraryInMessage(mOutMessage, cMethods[key.mLocation]))
        return;
    InformParameter(cMethods[key.mLocation]);
    // From here on a refused store that drops this library also queues its delete from the file. A
    // library whose name or contents could not be sent returned above and is not marked.
    if (key.mLocation != eLibraryLocationFactory)
        mFiled.insert(library);
}

// Sends a rename as the old name, location and type followed by the new name and location. The
// type is written once, from the old key, and the old key's location picks the method.
void cLibraryManagerClient::SendUpdateTask(const sLibraryKey& oldKey, const sLibraryKey& newKey)
{
    namespace LFP = LibraryFileProtocol;
    const UWORD method =
        LibraryManagerClientRecords::MethodOfLocation(oldKey.mLocation, LFP::cUserRenameMethod, LFP::cUSBRenameMethod);
    if (!method)
    {
        if (oldKey.mLocation == eLibraryLocationFactory)
            KV_ERR("Cannot rename factory libraries");
        else
            KV_ERR("Unhandled Location: %d", int(oldKey.mLocation));
        return;
    }
    // Only the new name is checked, since the old one just tells which library is meant.
    if (!LibraryManagerClientRecords::NameMaySend(newKey.mName))
        return;
    mOutMessage.SetLength(LFP::cUpdateRecordLength);
    cKVNetWriter out(mOutMessage);
    TextFields::WriteField(out, oldKey.mName, LFP::cNameField);
    out.Byte(oldKey.mLocation);
    out.Byte(oldKey.mType);
    TextFields::WriteField(out, newKey.mName, LFP::cNameField);
    out.Byte(newKey.mLocation);
    InformParameter(method);
}
