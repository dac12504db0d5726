#include "cSeekObject.h"

#include "cNetworkLayer.h"
#include "cObjectHandleCache.h"
#include "cRegistryRouter.h"
#include "cSyscall.h"
#include "cTrace.h"
#include "sParameterLinkingCommand.h"

#include <cstring>

namespace
{
// An answer of this length was posted from the cache, not by a router.
constexpr UWORD cCacheAnswerLength = 3;
}

cSeekObject::cSeekObject(const char* name, int numberOfParameters, bool scanned, UWORD cacheSize)
    : cNetObject(name, static_cast<UWORD>(numberOfParameters), scanned, false)
    , mCache(cacheSize ? new cObjectHandleCache(cacheSize) : nullptr)
    , mCacheSize(cacheSize)
{
}

cSeekObject::~cSeekObject() = default;

bool cSeekObject::SeekObject(const char* name)
{
    if (mSeekPending)
        return true;
    std::strncpy(mSoughtName, name, cNameSize - 1);
    mSoughtName[cNameSize - 1] = '\0';

    UWORD connectionId = 0;
    UWORD handle = 0;
    if (mCache && mCache->TryCacheFind(mSoughtName, connectionId, handle))
    {
        mAnswer.mConnectionId = connectionId;
        mAnswer.mDestination = GetHandle();
        mAnswer.mSource = KVNet::cRouterHandle;
        mAnswer.mMethod = M_REPLY_OK;
        mAnswer.SetLength(cCacheAnswerLength);
        mAnswer.SetDataBufferUWORD(0, handle);
        mAnswer.SetDataBufferUBYTE(2, 0);
        mSeekPending = true;
        mPendingFromCache = true;
        mCachedConnectionId = connectionId;
        mCachedHandle = handle;
        if (gRegistryRouter)
            gRegistryRouter->PostLocalMessage(mAnswer);
        return false;
    }
    mSeekPending = true;
    mPendingFromCache = false;
    FindObject(mSoughtName);
    return false;
}

void cSeekObject::FindObject(const char* name)
{
    mOutMessage.mConnectionId = KVNet::cLocalConnection;
    mOutMessage.mDestination = KVNet::cRouterHandle;
    mOutMessage.mMethod = M_REG_FIND_OBJECT;
    mOutMessage.SetLength(static_cast<UWORD>(std::strlen(name) + 1));
    mOutMessage.SetDataBufferString(0, name);
    SyscallSendMessage(mOutMessage);
}

void cSeekObject::AbandonSeek()
{
    if (!mSeekPending)
        return;
    mSeekPending = false;
    const std::string host = HostPartOfPath(mSoughtName);
    if (!mPendingFromCache && !host.empty())
        ++mStaleRemoteAnswers[host];
}

void cSeekObject::ForgetStaleAnswers(UWORD connectionId)
{
    const char* host = NetworkGetHostNameFromConnId(connectionId);
    if (host && *host)
        mStaleRemoteAnswers.erase(host);
}

// Answers carry no identity of their request, so an answer is taken only when
// it is consistent with the name now sought: a local handle must be registered
// under that name, a remote answer must come from the host the name names,
// and a local failure must mean the name really is unknown here.
bool cSeekObject::AnswerFitsSeek(const cKVNetMessage& answer)
{
    const std::string host = HostPartOfPath(mSoughtName);
    if (answer.mLength == cCacheAnswerLength && answer.mMethod == M_REPLY_OK)
        return mPendingFromCache && answer.mConnectionId == mCachedConnectionId &&
               answer.GetDataBufferUWORD(0) == mCachedHandle;

    if (answer.mConnectionId != KVNet::cLocalConnection)
    {
        if (host.empty())
            return false;
        const char* answeringHost = NetworkGetHostNameFromConnId(answer.mConnectionId);
        if (!answeringHost || host != answeringHost)
            return false;
        auto stale = mStaleRemoteAnswers.find(host);
        if (stale != mStaleRemoteAnswers.end())
        {
            if (--stale->second <= 0)
                mStaleRemoteAnswers.erase(stale);
            return false;
        }
        return true;
    }

    if (answer.mMethod == M_REPLY_OK)
    {
        if (!host.empty())
            return false; // a remote object is answered over its connection or from the cache
        if (!gRegistryRouter)
            return true;
        const char* registered = gRegistryRouter->GetObjectName(answer.GetDataBufferUWORD(0));
        return registered && std::strcmp(registered, mSoughtName) == 0;
    }
    // A local failure: the host could not be reached, or the name is unknown here.
    if (!host.empty() || !gRegistryRouter)
        return true;
    return gRegistryRouter->LookupHandle(mSoughtName) == KVNet::cNoHandle;
}

void cSeekObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    {
        if (!mSeekPending)
            return;
        if (!RequirePayload(message, 2, "Find answer"))
            return;
        if (!AnswerFitsSeek(message))
        {
            KV_TRACE("Stale find answer ignored while seeking \"%s\"", mSoughtName);
            return;
        }
        mSeekPending = false;
        const UWORD handle = message.GetDataBufferUWORD(0);
        if (mCache && message.mLength == 2)
            mCache->AddObjectToCache(mSoughtName, message.mConnectionId, handle);
        FoundObject(mSoughtName, message.mConnectionId, handle);
        return;
    }
    case M_REPLY_FAIL:
        if (!mSeekPending)
            return;
        if (!AnswerFitsSeek(message))
        {
            KV_TRACE("Stale find failure ignored while seeking \"%s\"", mSoughtName);
            return;
        }
        mSeekPending = false;
        FoundObject(mSoughtName, KVNet::cNoConnection, KVNet::cNoHandle);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSeekObject::ConnectionTerminated(UWORD connectionId)
{
    cNetObject::ConnectionTerminated(connectionId);
    ForgetStaleAnswers(connectionId);
    ClearObjectCache();
}

void cSeekObject::ClearObjectCache()
{
    if (mCache)
        mCache->ClearObjectCache();
}

void cSeekObject::AddObjectToCache(const char* name, UWORD connectionId, UWORD handle)
{
    if (mCache)
        mCache->AddObjectToCache(name, connectionId, handle);
}

bool cSeekObject::TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle)
{
    return mCache && mCache->TryCacheFind(name, connectionId, handle);
}
