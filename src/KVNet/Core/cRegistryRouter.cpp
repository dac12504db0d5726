#include "cRegistryRouter.h"

#include "cNetObject.h"
#include "cNetObjectHashMap.h"
#include "cNetworkLayer.h"
#include "cSyscall.h"
#include "cSystemBuilder.h"
#include "cTrace.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

using KVNet::cMaxHandles;

void cRegistryRouter::MessagesPollLock()
{
    mDispatchLock.lock();
    if (mDispatchDepth++ == 0)
        mDispatchOwner.store(QThread::currentThreadId());
}

void cRegistryRouter::MessagesPollUnLock()
{
    if (--mDispatchDepth == 0)
        mDispatchOwner.store(nullptr);
    mDispatchLock.unlock();
}

bool cRegistryRouter::IsDispatchLockHeldByCurrentThread() const
{
    return mDispatchOwner.load() == QThread::currentThreadId();
}

cRegistryRouter::cRegistryRouter()
    : mNameMap(new cNetObjectHashMap)
    , mNameTable(new char[cMaxHandles][cNameSize]())
    , mObjectTable(new cNetObject*[cMaxHandles]())
    , mHandleRing(new UWORD[cMaxHandles])
{
    for (int i = 0; i < cMaxHandles; ++i)
        mHandleRing[i] = static_cast<UWORD>(i + 1);
    mReplyMessage.mSource = KVNet::cRouterHandle;
}

cRegistryRouter::~cRegistryRouter()
{
    for (int i = 0; i < cMaxHandles; ++i)
    {
        if (mObjectTable[i])
            KV_ERR("~cRegistryRouter() NetObject: \"%s\" was not NULL. Check it's Owners Destruct sequence correctly "
                   "Unregisters it.",
                   mNameTable[i]);
    }
    mTickList.clear();
    mTockList.clear();
    QMutexLocker lock(&mQueueLock);
    for (const sPooledMessage& pooled : mQueue)
        mPool.Return(pooled);
    mQueue.clear();
    mCount = 0;
}

UWORD cRegistryRouter::TakeHandle()
{
    if ((mTakePosition + 1) % cMaxHandles == mReleasePosition)
        return KVNet::cNoHandle;
    const UWORD handle = mHandleRing[mTakePosition];
    mTakePosition = (mTakePosition + 1) % cMaxHandles;
    return handle;
}

bool cRegistryRouter::ReleaseHandle(UWORD handle)
{
    // Equal positions mean the ring holds every handle.
    if (mTakePosition == mReleasePosition)
    {
        KV_ERR("There are no used handles to release!");
        return false;
    }
    mHandleRing[mReleasePosition] = handle;
    mReleasePosition = (mReleasePosition + 1) % cMaxHandles;
    return true;
}

bool cRegistryRouter::RegisterNetworkObject(cNetObject* object, const char* name)
{
    cDispatchLocker lock(*this);
    if (!name)
    {
        KV_ERR("Object without a name - refused");
        return false;
    }
    const std::size_t length = std::strlen(name);
    if (length > cNameSize - 1)
    {
        KV_ERR("ObjectName length too long: %d", static_cast<int>(length));
        KV_ERR("Name: \"%s\"", name);
        return false;
    }
    const UWORD handle = TakeHandle();
    if (handle == KVNet::cNoHandle)
    {
        KV_ERR("Not enough handles available!");
        KV_ERR("Registry is full");
        return false;
    }
    char* slot = mNameTable[handle - 1];
    std::memcpy(slot, name, length + 1);
    if (!mNameMap->Insert(slot, object))
    {
        slot[0] = '\0';
        ReleaseHandle(handle);
        KV_ERR("Net object name is not unique, %s", name);
        return false;
    }
    object->YourHandleIs(handle, slot);
    mObjectTable[handle - 1] = object;
    return true;
}

void cRegistryRouter::RemoveFromScanList(std::vector<cNetObject*>& list, cNetObject* object)
{
    for (auto it = list.begin(); it != list.end(); ++it)
    {
        if (*it != object)
            continue;
        if (mScanWalks > 0)
        {
            *it = nullptr;
            mScanListHoles = true;
        }
        else
        {
            list.erase(it);
        }
        return;
    }
}

void cRegistryRouter::UnRegisterNetworkObject(cNetObject* object)
{
    cDispatchLocker lock(*this);
    RemoveFromScanList(mTickList, object);
    RemoveFromScanList(mTockList, object);
    const UWORD handle = object->GetHandle();
    if (handle >= 1 && handle <= cMaxHandles && mObjectTable[handle - 1] == object)
    {
        mNameMap->Remove(mNameTable[handle - 1]);
        mObjectTable[handle - 1] = nullptr;
        ReleaseHandle(handle);
    }
}

void cRegistryRouter::AddObjectToScan(cNetObject* object)
{
    cDispatchLocker lock(*this);
    mTickList.push_back(object);
}

void cRegistryRouter::AddObjectToTockScan(cNetObject* object)
{
    cDispatchLocker lock(*this);
    mTockList.push_back(object);
}

void cRegistryRouter::AddMessageToMessageBuffer(const cKVNetMessage& message)
{
    QMutexLocker lock(&mQueueLock);
    sPooledMessage pooled = mPool.Take(message.mLength);
    if (!pooled.mMessage)
    {
        ReportLostMessage(message);
        return;
    }
    *pooled.mMessage = message;
    mQueue.push_back(pooled);
    mCount.fetch_add(1);
}

void cRegistryRouter::PostLocalMessage(const cKVNetMessage& message)
{
    AddMessageToMessageBuffer(message);
    // The pump raises the flag before it checks the queue for the last time,
    // so either it sees this message or this sees the flag.
    if (gSyscallPumpWaiting.load() && gSyscallWaitCondition && gSyscallWaitMutex)
    {
        QMutexLocker lock(gSyscallWaitMutex);
        gSyscallWaitCondition->wakeAll();
    }
}

void cRegistryRouter::ReportLostMessage(const cKVNetMessage& message)
{
    if (mPoolsFullReported)
        return;
    KV_ERR("Message Pools Full, Length: %d,  CID:%d, S:%d, D:%d, M:%d", message.mLength, message.mConnectionId,
           message.mSource, message.mDestination, message.mMethod);
    if (message.mSource >= 1 && message.mSource <= cMaxHandles && mObjectTable[message.mSource - 1])
        KV_ERR("Possible Local Source = 0x%X :- \"%s\"", message.mSource, mNameTable[message.mSource - 1]);
    if (message.mDestination >= 1 && message.mDestination <= cMaxHandles && mObjectTable[message.mDestination - 1])
        KV_ERR("Possible Local Destination = 0x%X :- \"%s\"", message.mDestination,
               mNameTable[message.mDestination - 1]);
    if (gSystemBuilder)
    {
        if (gSystemBuilder->IsBusy())
        {
            KV_ERR("SysBuild is busy. Current link is:");
            gSystemBuilder->ReportCurrentLinkAsAnError();
        }
        KV_ERR("SysBuild LinkPerformance:-  Requested: %lu   Made: %lu   Queued: %lu",
               static_cast<unsigned long>(gSystemBuilder->GetRequestedCount()),
               static_cast<unsigned long>(gSystemBuilder->GetMadeCount()),
               static_cast<unsigned long>(gSystemBuilder->GetQueuedCount()));
    }
    mPoolsFullReported = true;
}

void cRegistryRouter::Deliver(cKVNetMessage& message)
{
    if (message.mDestination == KVNet::cRouterHandle)
    {
        EntrypointMessage(message);
        return;
    }
    if (message.mDestination > cMaxHandles)
        return;
    if (cNetObject* object = mObjectTable[message.mDestination - 1])
        object->EntrypointMessage(message);
}

// Records are taken from the queue a few at a time, so the queue lock is taken
// once per batch rather than twice per message; each message is still
// delivered alone under the dispatch lock, and the count still includes a
// message until its delivery has finished.
void cRegistryRouter::SyscallPoll()
{
    constexpr std::size_t cBatchSize = 64;
    sPooledMessage batch[cBatchSize];

    QMutexLocker queueLock(&mQueueLock);
    if (!mPollCanRun)
        return;
    while (!mQueue.empty())
    {
        const std::size_t taken = std::min(cBatchSize, mQueue.size());
        std::copy(mQueue.begin(), mQueue.begin() + taken, batch);
        mQueue.erase(mQueue.begin(), mQueue.begin() + taken);
        queueLock.unlock();

        std::size_t delivered = 0;
        bool stopped = false;
        while (delivered < taken && !stopped)
        {
            MessagesPollLock();
            Deliver(*batch[delivered].mMessage);
            MessagesPollUnLock();
            ++delivered;
            mCount.fetch_sub(1);
            stopped = !mPollCanRun;
        }

        queueLock.relock();
        for (std::size_t i = 0; i < delivered; ++i)
            mPool.Return(batch[i]);
        if (stopped)
        {
            // Put what was not delivered back at the front, in order.
            mQueue.insert(mQueue.begin(), batch + delivered, batch + taken);
            return;
        }
    }
}

void cRegistryRouter::SendLocalMessage(cKVNetMessage& message)
{
    cDispatchLocker lock(*this);
    Deliver(message);
}

void cRegistryRouter::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REG_TICK:
        RegistryTick();
        break;
    case M_REG_FIND_OBJECT:
        FindObject(message);
        break;
    case M_TEST_PRINT_REGISTRY:
        break;
    case M_REG_TOCK:
        RegistryTock();
        break;
    case M_TEST_PRINT_MESS_POOLS:
        PrintMesspools();
        break;
    default:
        KV_ERR("Reg EntrypointMessage unknown method 0x%X, Message->mSource = 0x%X, Message->mConnectionId = 0x%X",
               message.mMethod, message.mSource, message.mConnectionId);
        break;
    }
}

void cRegistryRouter::FindObject(cKVNetMessage& message)
{
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mSource = KVNet::cRouterHandle;

    if (!message.HasStringAt(0))
    {
        KV_ERR("Find request without a terminated name (length %d, source %d, connection %d) - refused",
               message.mLength, message.mSource, message.mConnectionId);
        mReplyMessage.mMethod = M_REPLY_FAIL;
        mReplyMessage.SetLength(0);
        SyscallSendMessage(mReplyMessage);
        return;
    }
    const char* name = message.GetDataBufferString(0);
    if (const char* slash = std::strchr(name, '/'))
    {
        // Only this program's own objects may make it open a connection: a
        // peer must not be able to send us to an address of its choosing.
        if (message.mConnectionId != KVNet::cLocalConnection)
        {
            KV_ERR("Find for \"%s\" from connection %d names a host - refused", name, message.mConnectionId);
            mReplyMessage.mMethod = M_REPLY_FAIL;
            mReplyMessage.SetLength(0);
            SyscallSendMessage(mReplyMessage);
            return;
        }
        const std::string host(name, slash - name);
        const std::string objectName(slash + 1);
        const UWORD connection = NetworkFindConnection(host.c_str());
        if (connection != KVNet::cNoConnection)
        {
            // Forward the request; the remote router answers the asker directly.
            message.mConnectionId = connection;
            message.SetLength(static_cast<UWORD>(objectName.size() + 1));
            message.SetDataBufferString(0, objectName.c_str());
            SendNetworkMessage(message);
            return;
        }
        mReplyMessage.mMethod = M_REPLY_FAIL;
        mReplyMessage.SetLength(0);
        SyscallSendMessage(mReplyMessage);
        return;
    }
    if (cNetObject* object = mNameMap->Find(name))
    {
        mReplyMessage.mMethod = M_REPLY_OK;
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(0, object->GetHandle());
    }
    else
    {
        mReplyMessage.mMethod = M_REPLY_FAIL;
        mReplyMessage.SetLength(0);
    }
    SyscallSendMessage(mReplyMessage);
}

void cRegistryRouter::RunScanList(std::vector<cNetObject*>& list, bool tock)
{
    ++mScanWalks;
    // Objects added during the walk are appended and run in this walk too.
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (cNetObject* object = list[i])
        {
            if (tock)
                object->ActionTock();
            else
                object->ActionTick();
        }
    }
    if (--mScanWalks == 0 && mScanListHoles)
    {
        for (std::vector<cNetObject*>* scanList : {&mTickList, &mTockList})
        {
            std::vector<cNetObject*>& l = *scanList;
            l.erase(std::remove(l.begin(), l.end(), nullptr), l.end());
        }
        mScanListHoles = false;
    }
}

void cRegistryRouter::RegistryTick()
{
    {
        cDispatchLocker lock(*this);
        RunScanList(mTickList, false);
    }
    mReplyMessage.mConnectionId = KVNet::cLocalConnection;
    mReplyMessage.mDestination = KVNet::cRouterHandle;
    mReplyMessage.mSource = KVNet::cRouterHandle;
    mReplyMessage.mMethod = M_REG_TOCK;
    mReplyMessage.SetLength(0);
    SyscallSendMessage(mReplyMessage);
}

void cRegistryRouter::RegistryTock()
{
    cDispatchLocker lock(*this);
    RunScanList(mTockList, true);
}

void cRegistryRouter::ConnectionTerminated(UWORD connectionId)
{
    cDispatchLocker lock(*this);
    for (int i = 0; i < cMaxHandles; ++i)
        if (cNetObject* object = mObjectTable[i])
            object->ConnectionTerminated(connectionId);
}

ULONG cRegistryRouter::GetNumberOfMessagesInBuffer()
{
    return mCount.load();
}

const char* cRegistryRouter::GetObjectName(UWORD handle) const
{
    if (handle == 0)
        return nullptr;
    if (handle > cMaxHandles)
    {
        KV_ERR("Invalid Handle %d", handle);
        return nullptr;
    }
    return mObjectTable[handle - 1] ? mNameTable[handle - 1] : "";
}

cNetObject* cRegistryRouter::GetObject(UWORD handle) const
{
    return handle >= 1 && handle <= cMaxHandles ? mObjectTable[handle - 1] : nullptr;
}

UWORD cRegistryRouter::LookupHandle(const char* name) const
{
    cNetObject* object = mNameMap->Find(name);
    return object ? object->GetHandle() : KVNet::cNoHandle;
}

int cRegistryRouter::GetNumberOfObjects() const
{
    return mNameMap->Size();
}

void cRegistryRouter::DescribeHandle(char* text, int size, UWORD handle) const
{
    if (handle > cMaxHandles)
        std::snprintf(text, size, "INVALID_HANDLE");
    else if (handle == 0)
        std::snprintf(text, size, "Registry");
    else if (mObjectTable[handle - 1])
        std::snprintf(text, size, "%s", mNameTable[handle - 1]);
    else
        std::snprintf(text, size, "NULL Object - Handle %d", handle);
}

void cRegistryRouter::PrintMesspools()
{
    std::FILE* file = std::fopen("Messpools.txt", "a");
    if (!file)
    {
        KV_ERR("Could not open Messpools.txt for writing");
        return;
    }
    char timeText[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(timeText, sizeof timeText, "%H:%M:%S %d/%m/%Y", &local);
    std::fprintf(file, "-------------------Messpools Printout: %s\n", timeText);

    std::vector<cKVNetMessage> copy;
    {
        QMutexLocker lock(&mQueueLock);
        copy.reserve(mQueue.size());
        for (const sPooledMessage& pooled : mQueue)
            copy.push_back(*pooled.mMessage);
    }
    for (const cKVNetMessage& message : copy)
    {
        int adjusted = message.mMethod;
        char methodText[64];
        if (const char* name = SystemMethodName(message.mMethod))
            std::snprintf(methodText, sizeof methodText, "Is: %s", name);
        else if (message.mMethod < NON_PARAMETER_BASE)
            std::snprintf(methodText, sizeof methodText, "unspecified base method");
        else if (message.mMethod < PARAMETER_BASE)
        {
            adjusted -= NON_PARAMETER_BASE;
            std::snprintf(methodText, sizeof methodText, "NON_PARAMETER_BASE method");
        }
        else
        {
            adjusted -= PARAMETER_BASE;
            std::snprintf(methodText, sizeof methodText, "PARAMETER_BASE method");
        }
        char source[96];
        char destination[96];
        if (message.mConnectionId != KVNet::cLocalConnection)
            std::snprintf(source, sizeof source, "Remote Object - Handle %d", message.mSource);
        else
            DescribeHandle(source, sizeof source, message.mSource);
        DescribeHandle(destination, sizeof destination, message.mDestination);
        std::fprintf(file,
                     "Message - Connection ID: %d   RawMethod: %d  Adjusted: %d  %s   Length: %d   Source: \"%s\"   "
                     "Destination: \"%s\"\n",
                     message.mConnectionId, message.mMethod, adjusted, methodText, message.mLength, source,
                     destination);
    }
    std::fprintf(file, "----------------------------------End: %s\n", timeText);
    std::fclose(file);
}
