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

// Answers carry no identity of their request. The local router's answer to a
// local name is only ever read where every registration is also made, so the
// registry itself is asked again when it is read: a late answer to an
// abandoned seek, or a failure overtaken by the object's registration, then
// still gives the right handle instead of a wrong one or none.
bool cSeekObject::IsRouterAnswerToLocalSeek(const cKVNetMessage& answer) const
{
    return gRegistryRouter && answer.mConnectionId == KVNet::cLocalConnection &&
           !(answer.mMethod == M_REPLY_OK && answer.mLength == cCacheAnswerLength) &&
           HostPartOfPath(mSoughtName).empty();
}

void cSeekObject::TakeRegistryAnswer(const cKVNetMessage& answer)
{
    const UWORD handle = gRegistryRouter->LookupHandle(mSoughtName);
    const UWORD answered = answer.mMethod == M_REPLY_OK ? answer.GetDataBufferUWORD(0) : KVNet::cNoHandle;
    if (handle != answered)
        KV_TRACE("Find answer for \"%s\" is out of date; the registry's present answer is taken", mSoughtName);
    mSeekPending = false;
    if (handle == KVNet::cNoHandle)
    {
        FoundObject(mSoughtName, KVNet::cNoConnection, KVNet::cNoHandle);
        return;
    }
    if (mCache)
        mCache->AddObjectToCache(mSoughtName, KVNet::cLocalConnection, handle);
    FoundObject(mSoughtName, KVNet::cLocalConnection, handle);
}

// Any other answer is taken only when it is consistent with the name now
// sought: a cache answer must be the one posted for this seek, and a remote
// answer must come from the host the name names.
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
    // The local router answers a remote name only when its host cannot be
    // reached, and then with a failure.
    return host.empty() || answer.mMethod == M_REPLY_FAIL;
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
        if (IsRouterAnswerToLocalSeek(message))
        {
            TakeRegistryAnswer(message);
            return;
        }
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
        if (IsRouterAnswerToLocalSeek(message))
        {
            TakeRegistryAnswer(message);
            return;
        }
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
