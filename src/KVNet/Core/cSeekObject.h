#pragma once

// A network object that asks the registry router for the handle of a named
// object, locally or on a connected unit, and caches the answers.

#include "cNetObject.h"

#include <map>
#include <memory>
#include <string>

class cObjectHandleCache;

class cSeekObject : public cNetObject
{
public:
    static constexpr int cNameSize = 128;

    cSeekObject(const char* name, int numberOfParameters, bool scanned, UWORD cacheSize);
    ~cSeekObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId) override;

    // Handle 0xFFFF means not found.
    virtual void FoundObject(const char* name, UWORD connectionId, UWORD handle) = 0;

    // Starts a seek; true (and nothing is sent) when one is already pending.
    bool SeekObject(const char* name);
    void FindObject(const char* name);
    void ClearObjectCache();
    void AddObjectToCache(const char* name, UWORD connectionId, UWORD handle);
    bool TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle);

    bool IsSeekPending() const { return mSeekPending; }
    const char* SoughtName() const { return mSoughtName; }

protected:
    // Gives up the pending seek. Its answer may still arrive; it is then
    // recognised as stale and not taken for a later seek.
    void AbandonSeek();
    // Forgets the stale answers still expected from a closed connection.
    void ForgetStaleAnswers(UWORD connectionId);

private:
    bool IsRouterAnswerToLocalSeek(const cKVNetMessage& answer) const;
    void TakeRegistryAnswer(const cKVNetMessage& answer);
    bool AnswerFitsSeek(const cKVNetMessage& answer);

    std::unique_ptr<cObjectHandleCache> mCache;
    cKVNetMessage mAnswer;
    char mSoughtName[cNameSize] = {};
    bool mSeekPending = false;
    bool mPendingFromCache = false;
    UWORD mCachedConnectionId = KVNet::cNoConnection;
    UWORD mCachedHandle = KVNet::cNoHandle;
    UWORD mCacheSize;
    // Remote answers come back in order over their connection; this counts,
    // per host, the answers to abandoned seeks that are still to come.
    std::map<std::string, int> mStaleRemoteAnswers;
};
