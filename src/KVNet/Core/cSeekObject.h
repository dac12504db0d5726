#pragma once

// A network object that asks the registry router for the handle of a named
// object, locally or on a connected unit, and caches the answers.

#include "cNetObject.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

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

    // Sends the find for a name on another unit before it is sought, so that
    // several finds are on their way at once: only over a connection that an
    // answer of that unit has already come over and that is still up, and
    // only for a name that is neither cached, answered ahead nor asked for
    // already. A later SeekObject of the name takes its answer, or waits for
    // it, instead of asking again. True when the find was sent.
    bool FindAhead(const char* name);
    // Finds sent ahead whose answers have not arrived yet.
    int GetFindsAheadOutstanding() const;

    // An answer waits in the router's queue like any other, and an object of
    // this program it names may go meanwhile, its name be registered anew or
    // its handle be given to another object: for an answer over the local
    // connection, the handle the registry holds under the name now, where it
    // is another than the answer's; nothing otherwise.
    static std::optional<UWORD> ChangedLocalHandle(const char* name, UWORD connectionId, UWORD handle);

protected:
    // Gives up the pending seek. Its answer may still arrive; it is then
    // recognised as stale and not taken for a later seek.
    void AbandonSeek();
    // Forgets the answers still expected from a closed connection, and the
    // answers found ahead over it.
    void ForgetStaleAnswers(UWORD connectionId);

private:
    // A find sent over a connection: the sought name's, one given up, or
    // one sent ahead.
    enum class eRemoteFind : UBYTE
    {
        eSought,
        eAbandoned,
        eAhead,
    };
    struct sRemoteFind
    {
        std::string mName;
        eRemoteFind mKind;
    };
    struct sFoundAhead
    {
        UWORD mConnectionId;
        UWORD mHandle;
    };
    enum class eRemoteAnswer
    {
        eNotMatched,
        eForTheSeek,
        eTaken,
    };

    bool FindInCache(const char* name, UWORD& connectionId, UWORD& handle);
    bool IsRouterAnswerToLocalSeek(const cKVNetMessage& answer) const;
    void TakeRegistryAnswer(const cKVNetMessage& answer);
    bool AnswerFitsSeek(const cKVNetMessage& answer);
    void PostCacheAnswer(UWORD connectionId, UWORD handle);
    // The sought name's answer: cached when a router gave it, and reported.
    void TakeFoundAnswer(const cKVNetMessage& answer);
    // Matches an answer that came over a connection with the oldest find
    // still unanswered on it.
    eRemoteAnswer TakeRemoteAnswer(const cKVNetMessage& answer);
    // The unanswered find of the sought name, or null.
    sRemoteFind* SoughtFind();
    bool IsAskedFor(const std::string& host, const char* name) const;

    std::unique_ptr<cObjectHandleCache> mCache;
    cKVNetMessage mAnswer;
    char mSoughtName[cNameSize] = {};
    bool mSeekPending = false;
    bool mPendingFromCache = false;
    UWORD mCachedConnectionId = KVNet::cNoConnection;
    UWORD mCachedHandle = KVNet::cNoHandle;
    // Remote answers come back in the order of their finds over their
    // connection: the finds still unanswered, oldest first, per host.
    std::map<std::string, std::deque<sRemoteFind>> mRemoteFinds;
    // Answers to finds sent ahead, by name, until the name is sought.
    std::unordered_map<std::string, sFoundAhead> mFoundAhead;
    // Per host, the connection its last answer came over.
    std::map<std::string, UWORD> mHostConnections;
};
