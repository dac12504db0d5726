#pragma once

// Turns link requests into subscriptions: works through a queue of link
// commands one at a time, finds the source and the destination by name and
// sends them the subscription (or unsubscription) messages. A link to a local
// object not built yet waits aside until the object registers.

#include "cBlockQueue.h"
#include "cConnectionTerminatedBehaviourDelegate.h"
#include "cSeekObject.h"
#include "sParameterLinkingCommand.h"

#include <QRecursiveMutex>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Told of every link command as it is queued (tests record link tables with it).
class iLinkCommandObserver
{
public:
    virtual ~iLinkCommandObserver() = default;
    virtual void LinkCommandQueued(const sParameterLinkingCommand& command) = 0;
};

class cSystemBuilder : public cSeekObject
{
public:
    using eConnectionTerminatedBehaviour = cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour;

    enum eSystemBuilderState : int
    {
        eIdle = 0,
        eSeekingSource = 1,
        eSeekingDestination = 2,
    };
    // A fixed type: an event from outside is range-checked, not trusted.
    enum eSystemBuilderEvent : int
    {
        eObjectFound = 0,
        eObjectNotFound = 1,
        eNextCommand = 2,
    };

    // A local name that is not registered parks its link until an object
    // registers under it; the rest of the queue goes on meanwhile. A local find
    // still unanswered after this many ticks (its answer was lost) is sent again.
    static constexpr int cDefaultLocalResendTicks = 25;
    // A name on another unit is sought again on later ticks; after this many
    // ticks without success its link is given up and the queue moves on.
    static constexpr int cDefaultRemoteGiveUpTicks = 500;
    // Finds of names on other units sent ahead of their commands, at most,
    // and how many queued commands one look for them reads at most.
    static constexpr int cFindAheadWindow = 64;
    static constexpr int cFindAheadScan = 1024;
    // Names of gone objects kept for removals of their links (see mGoneNames).
    static constexpr std::size_t cGoneNamesKept = KVNet::cMaxHandles;

    // The builder is always in the tick list: it retries unanswered and remote
    // names on ticks.
    cSystemBuilder(const char* name, int numberOfParameters, bool scanned, UWORD cacheSize,
                   eConnectionTerminatedBehaviour behaviour, cConnectionTerminatedBehaviourDelegate* delegate);
    ~cSystemBuilder() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId) override;
    void ActionTick() override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    virtual void EnterBusy();
    virtual void ExitBusy();

    void AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirectional);
    void AbortAllLinksAndExitbusy();
    void ReportCurrentLinkAsAnError();

    void SetTickLimits(int localResendTicks, int remoteGiveUpTicks)
    {
        mLocalResendTicks = localResendTicks;
        mRemoteGiveUpTicks = remoteGiveUpTicks;
    }

    // Told by the registry router, under the dispatch lock, when a name is
    // registered or unregistered: parked links to the name resume, and parked
    // links naming a removed object are dropped.
    void NameRegistered(const char* name);
    void NameUnregistered(const char* name);
    int GetParkedCount() const { return static_cast<int>(mParked.size()); }
    // The local names of gone objects remembered for their removals.
    int GetGoneNameCount() const { return static_cast<int>(mGoneNames.size()); }
    // The names that parked links wait for, each once; any thread.
    std::vector<std::string> GetParkedNames();
    // Null for none; the observer is told under the builder's lock.
    void SetLinkCommandObserver(iLinkCommandObserver* observer) { mLinkCommandObserver = observer; }
    iLinkCommandObserver* GetLinkCommandObserver() const { return mLinkCommandObserver; }

    // Any thread, no lock: the flag is read as it stands.
    bool IsBusy() const { return mBusy.load(); }
    eSystemBuilderState GetState() const { return mState; }
    ULONG GetRequestedCount() const { return mRequested; }
    ULONG GetMadeCount() const { return mMade.load(); }
    // Links made or removed, not those dropped or given up: rises while the
    // builder is building. Any thread.
    ULONG GetLinkedCount() const { return mLinked.load(); }
    ULONG GetQueuedCount() const { return mQueued; }

protected:
    void ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle);
    void FindSource();
    void StoreSource(UWORD connectionId, UWORD handle);
    void FindDestination();
    void StoreDestination(UWORD connectionId, UWORD handle);
    void MakeLink();
    void RemoveLink();
    void NextLinkingCommand();
    void ObjectNotFound(const char* name, UWORD connectionId, UWORD handle);

private:
    // A queued command with the registrations its local ends had when it was
    // asked for (0 for a name that held none): a link is for those objects,
    // and for the next object registered under a name that held none.
    struct sQueuedLink
    {
        sParameterLinkingCommand mCommand;
        std::uint64_t mSourceRegistration = 0;
        std::uint64_t mDestinationRegistration = 0;
    };

    const sParameterLinkingCommand& CurrentCommand() const { return mQueue.front().mCommand; }
    // The path of an end of the link whose object, there when the link was
    // asked for, has gone since; null when both are as they were.
    static const char* EndGoneSinceAskedFor(const sQueuedLink& link);
    // Drops the current command when an end's object has gone since it was
    // asked for: true when it did.
    bool DropIfAnEndWent();
    void SendInformListMessage(UWORD method, UWORD toConnection, UWORD toHandle, UWORD subscriberConnection,
                               UWORD subscriberHandle, UWORD destinationMethod, UWORD sourceMethod, UBYTE sync);
    void LeaveCurrentCommand();
    void TakeOffCurrentCommand();
    void FinishCurrentCommand();
    bool WasGivenUp(const char* name) const;
    void DropCurrentCommand();
    void CountFinishedCommand();
    void ParkCurrentCommand(const char* name);
    bool CancelParkedLink(const char* name, const sParameterLinkingCommand& removal);
    void RememberGoneName(const char* name);
    // Takes the parked link of the number out of every table.
    sQueuedLink TakeParkedLink(std::uint64_t number);
    void StartIfIdle();
    void FindNamesAhead();

    QRecursiveMutex mBuilderLock;
    eSystemBuilderState mState = eIdle;
    // Commands are large and a start queues thousands at once: they are kept in blocks.
    cBlockQueue<sQueuedLink> mQueue;
    UWORD mSourceConnectionId = KVNet::cNoConnection;
    UWORD mSourceHandle = KVNet::cNoHandle;
    UWORD mDestinationConnectionId = KVNet::cNoConnection;
    UWORD mDestinationHandle = KVNet::cNoHandle;
    eConnectionTerminatedBehaviour mDefaultBehaviour;
    cConnectionTerminatedBehaviourDelegate* mDelegate;
    bool mErrorReported = false;
    ULONG mQueued = 0;
    std::atomic<bool> mBusy{false};
    ULONG mRequested = 0;
    // Read from any thread (the user interface's waits watch it).
    std::atomic<ULONG> mMade{0};
    std::atomic<ULONG> mLinked{0};
    // Ticks the current command has waited; a remote name not found waits for a tick.
    int mCommandTicks = 0;
    bool mRetryOnTick = false;
    // The current command's name was answered as not found at least once.
    bool mNotFoundAnswered = false;
    int mLocalResendTicks = cDefaultLocalResendTicks;
    int mRemoteGiveUpTicks = cDefaultRemoteGiveUpTicks;
    // Remote names given up in the present batch: later links to them are
    // dropped at once.
    std::vector<std::string> mGivenUpNames;
    // Links waiting for a local name to be registered, numbered in the order
    // they were parked; by name, the numbers of the links waiting for it and
    // of the links naming it at either end, so that a name registered or
    // removed costs only its own links, whatever else waits.
    struct sParkedLink
    {
        std::string mWaitingFor;
        sQueuedLink mLink;
    };
    std::unordered_map<std::uint64_t, sParkedLink> mParked;
    std::unordered_map<std::string, std::set<std::uint64_t>> mParkedWaiting;
    std::unordered_map<std::string, std::set<std::uint64_t>> mParkedEnds;
    // Local names of objects gone since they last registered, each with the
    // number of its going, and those numbers oldest first: a removal of a
    // link to one of them has nothing left to remove, where a removal naming
    // a name never registered is reported. The newest cGoneNamesKept are
    // kept, as many as the registry holds objects, so that the removals of
    // a teardown of every object, asked once all are gone, still find theirs.
    std::unordered_map<std::string, std::uint64_t> mGoneNames;
    std::deque<std::pair<std::uint64_t, std::string>> mGoneOrder;
    std::uint64_t mGoneNumber = 0;
    std::uint64_t mParkedNumber = 0;
    // Queued commands (from the front) already looked at for names to find ahead.
    size_t mFindAheadScanned = 0;
    iLinkCommandObserver* mLinkCommandObserver = nullptr;
};
