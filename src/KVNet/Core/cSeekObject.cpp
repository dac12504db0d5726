#include "cSeekObject.h"

#include "cNetworkLayer.h"
#include "cObjectHandleCache.h"
#include "cRegistryRouter.h"
#include "cSyscall.h"
#include "cTrace.h"
#include "sParameterLinkingCommand.h"

#include <cstring>
#include <iterator>
#include <utility>

namespace
{
// An answer of this length was posted from the cache, not by a router.
constexpr UWORD cCacheAnswerLength = 3;

// A cached answer for an object of this program is checked against the
// registry when it arrives, as the router's are.
bool IsCachedAnswerOutOfDate(const cKVNetMessage& answer, const char* name, UWORD cachedConnectionId,
                             UWORD cachedHandle)
{
    return answer.mLength == cCacheAnswerLength && answer.mMethod == M_REPLY_OK &&
           cSeekObject::ChangedLocalHandle(name, cachedConnectionId, cachedHandle).has_value();
}
} // namespace

std::optional<UWORD> cSeekObject::ChangedLocalHandle(const char* name, UWORD connectionId, UWORD handle)
{
    if (connectionId != KVNet::cLocalConnection || !gRegistryRouter)
        return std::nullopt;
    const UWORD present = gRegistryRouter->LookupHandle(name);
    if (present == handle)
        return std::nullopt;
    return present;
}

cSeekObject::cSeekObject(const char* name, int numberOfParameters, bool scanned, UWORD cacheSize)
    : cNetObject(name, static_cast<UWORD>(numberOfParameters), scanned, false)
    , mCache(cacheSize ? new cObjectHandleCache(cacheSize) : nullptr)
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
    if (FindInCache(mSoughtName, connectionId, handle))
    {
        PostCacheAnswer(connectionId, handle);
        return false;
    }
    const std::string host = HostPartOfPath(mSoughtName);
    if (!host.empty())
    {
        auto ahead = mFoundAhead.find(mSoughtName);
        if (ahead != mFoundAhead.end())
        {
            const sFoundAhead found = ahead->second;
            mFoundAhead.erase(ahead);
            AddObjectToCache(mSoughtName, found.mConnectionId, found.mHandle);
            PostCacheAnswer(found.mConnectionId, found.mHandle);
            return false;
        }
        mSeekPending = true;
        mPendingFromCache = false;
        // A find of the name already on its way is waited for.
        for (sRemoteFind& find : mRemoteFinds[host])
        {
            if (find.mKind != eRemoteFind::eSought && find.mName == mSoughtName)
            {
                find.mKind = eRemoteFind::eSought;
                return false;
            }
        }
        mRemoteFinds[host].push_back(sRemoteFind{mSoughtName, eRemoteFind::eSought});
        FindObject(mSoughtName);
        return false;
    }
    mSeekPending = true;
    mPendingFromCache = false;
    FindObject(mSoughtName);
    return false;
}

void cSeekObject::PostCacheAnswer(UWORD connectionId, UWORD handle)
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
}

bool cSeekObject::FindAhead(const char* name)
{
    const std::string host = HostPartOfPath(name);
    if (host.empty())
        return false;
    auto connection = mHostConnections.find(host);
    if (connection == mHostConnections.end())
        return false;
    const char* connectedHost = NetworkGetHostNameFromConnId(connection->second);
    if (!connectedHost || host != connectedHost)
    {
        mHostConnections.erase(connection);
        return false;
    }
    UWORD connectionId = 0;
    UWORD handle = 0;
    if ((mSeekPending && std::strcmp(mSoughtName, name) == 0) || mFoundAhead.count(name) ||
        (mCache && mCache->TryCacheFind(name, connectionId, handle)) || IsAskedFor(host, name))
        return false;
    mRemoteFinds[host].push_back(sRemoteFind{name, eRemoteFind::eAhead});
    FindObject(name);
    return true;
}

int cSeekObject::GetFindsAheadOutstanding() const
{
    int outstanding = 0;
    for (const auto& finds : mRemoteFinds)
        for (const sRemoteFind& find : finds.second)
            if (find.mKind == eRemoteFind::eAhead)
                ++outstanding;
    return outstanding;
}

bool cSeekObject::IsAskedFor(const std::string& host, const char* name) const
{
    auto finds = mRemoteFinds.find(host);
    if (finds == mRemoteFinds.end())
        return false;
    for (const sRemoteFind& find : finds->second)
        if (find.mName == name)
            return true;
    return false;
}

cSeekObject::sRemoteFind* cSeekObject::SoughtFind()
{
    if (!mSeekPending || mPendingFromCache)
        return nullptr;
    auto finds = mRemoteFinds.find(HostPartOfPath(mSoughtName));
    if (finds == mRemoteFinds.end())
        return nullptr;
    for (sRemoteFind& find : finds->second)
        if (find.mKind == eRemoteFind::eSought)
            return &find;
    return nullptr;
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
    // Its answer may still come over the connection: it is then skipped.
    if (sRemoteFind* find = SoughtFind())
        find->mKind = eRemoteFind::eAbandoned;
    mSeekPending = false;
}

void cSeekObject::ForgetStaleAnswers(UWORD connectionId)
{
    const char* host = NetworkGetHostNameFromConnId(connectionId);
    if (!host || !*host)
        return;
    mRemoteFinds.erase(host);
    mHostConnections.erase(host);
    for (auto ahead = mFoundAhead.begin(); ahead != mFoundAhead.end();)
        ahead = HostPartOfPath(ahead->first.c_str()) == host ? mFoundAhead.erase(ahead) : std::next(ahead);
}

// Answers carry no identity of their request, but a unit's router answers
// finds in the order they came over the connection. An answer with nothing
// unanswered on its connection is left to the checks of the sought name.
cSeekObject::eRemoteAnswer cSeekObject::TakeRemoteAnswer(const cKVNetMessage& answer)
{
    if (answer.mConnectionId == KVNet::cLocalConnection ||
        (answer.mMethod == M_REPLY_OK && answer.mLength == cCacheAnswerLength))
        return eRemoteAnswer::eNotMatched;
    // Without a seek only a router's answer can be a find's.
    if (!mSeekPending && answer.mSource != KVNet::cRouterHandle)
        return eRemoteAnswer::eNotMatched;
    const char* host = NetworkGetHostNameFromConnId(answer.mConnectionId);
    if (!host || !*host)
        return eRemoteAnswer::eNotMatched;
    auto finds = mRemoteFinds.find(host);
    if (finds == mRemoteFinds.end() || finds->second.empty())
        return eRemoteAnswer::eNotMatched;
    const sRemoteFind find = std::move(finds->second.front());
    finds->second.pop_front();
    if (finds->second.empty())
        mRemoteFinds.erase(finds);
    mHostConnections[host] = answer.mConnectionId;
    switch (find.mKind)
    {
    case eRemoteFind::eSought:
        return eRemoteAnswer::eForTheSeek;
    case eRemoteFind::eAhead:
        if (answer.mMethod == M_REPLY_OK && answer.mLength == 2)
            mFoundAhead[find.mName] = sFoundAhead{answer.mConnectionId, answer.GetDataBufferUWORD(0)};
        return eRemoteAnswer::eTaken;
    case eRemoteFind::eAbandoned:
        break;
    }
    if (mSeekPending)
        KV_TRACE("Stale find answer ignored while seeking \"%s\"", mSoughtName);
    return eRemoteAnswer::eTaken;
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
        mHostConnections[host] = answer.mConnectionId;
        return true;
    }
    if (host.empty())
        return true;
    // The local router answers a remote name only when its host cannot be
    // reached, and then with a failure: the find is answered.
    if (answer.mMethod != M_REPLY_FAIL)
        return false;
    if (sRemoteFind* find = SoughtFind())
    {
        auto& finds = mRemoteFinds[host];
        finds.erase(finds.begin() + (find - &finds.front()));
        if (finds.empty())
            mRemoteFinds.erase(host);
    }
    return true;
}

void cSeekObject::TakeFoundAnswer(const cKVNetMessage& answer)
{
    mSeekPending = false;
    const UWORD handle = answer.GetDataBufferUWORD(0);
    if (mCache && answer.mLength == 2)
        mCache->AddObjectToCache(mSoughtName, answer.mConnectionId, handle);
    FoundObject(mSoughtName, answer.mConnectionId, handle);
}

void cSeekObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    {
        if (message.mLength >= 2)
        {
            const eRemoteAnswer remote = TakeRemoteAnswer(message);
            if (remote == eRemoteAnswer::eTaken)
                return;
            if (remote == eRemoteAnswer::eForTheSeek)
            {
                TakeFoundAnswer(message);
                return;
            }
        }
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
        if (IsCachedAnswerOutOfDate(message, mSoughtName, mCachedConnectionId, mCachedHandle))
        {
            TakeRegistryAnswer(message);
            return;
        }
        TakeFoundAnswer(message);
        return;
    }
    case M_REPLY_FAIL:
    {
        const eRemoteAnswer remote = TakeRemoteAnswer(message);
        if (remote == eRemoteAnswer::eTaken)
            return;
        if (remote == eRemoteAnswer::eForTheSeek)
        {
            mSeekPending = false;
            FoundObject(mSoughtName, KVNet::cNoConnection, KVNet::cNoHandle);
            return;
        }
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
    }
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
    mFoundAhead.clear();
}

void cSeekObject::AddObjectToCache(const char* name, UWORD connectionId, UWORD handle)
{
    if (mCache)
        mCache->AddObjectToCache(name, connectionId, handle);
}

bool cSeekObject::TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle)
{
    return FindInCache(name, connectionId, handle);
}

// An object of this program may have gone, or registered again under another
// handle, since it was cached: its entry is checked against the registry, and
// one that no longer holds is dropped. Another unit's objects are forgotten
// when its connection closes.
bool cSeekObject::FindInCache(const char* name, UWORD& connectionId, UWORD& handle)
{
    if (!mCache || !mCache->TryCacheFind(name, connectionId, handle))
        return false;
    if (connectionId != KVNet::cLocalConnection || !gRegistryRouter || gRegistryRouter->LookupHandle(name) == handle)
        return true;
    mCache->RemoveObjectFromCache(name);
    return false;
}
