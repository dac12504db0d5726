#pragma once

// Turns link requests into subscriptions: works through a queue of link
// commands one at a time, finds the source and the destination by name and
// sends them the subscription (or unsubscription) messages.

#include "cConnectionTerminatedBehaviourDelegate.h"
#include "cSeekObject.h"
#include "sParameterLinkingCommand.h"

#include <QRecursiveMutex>

#include <deque>
#include <string>
#include <vector>

class cSystemBuilder : public cSeekObject
{
public:
    using eConnectionTerminatedBehaviour = cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour;

    enum eSystemBuilderState
    {
        eIdle = 0,
        eSeekingSource = 1,
        eSeekingDestination = 2,
    };
    enum eSystemBuilderEvent
    {
        eObjectFound = 0,
        eObjectNotFound = 1,
        eNextCommand = 2,
    };

    // A name that is not found is sought again on later ticks; after this many
    // ticks without success the command is given up and the queue moves on.
    // A local object is either being built right now or not there at all, so
    // it is given up sooner than one on a unit at the end of a connection.
    static constexpr int cDefaultLocalGiveUpTicks = 25;
    static constexpr int cDefaultRemoteGiveUpTicks = 500;

    // The builder is always in the tick list: it retries unfound names on ticks.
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

    void SetGiveUpTicks(int localTicks, int remoteTicks)
    {
        mLocalGiveUpTicks = localTicks;
        mRemoteGiveUpTicks = remoteTicks;
    }

    bool IsBusy() const { return mBusy; }
    eSystemBuilderState GetState() const { return mState; }
    ULONG GetRequestedCount() const { return mRequested; }
    ULONG GetMadeCount() const { return mMade; }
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
    void SendInformListMessage(UWORD method, UWORD toConnection, UWORD toHandle, UWORD subscriberConnection,
                               UWORD subscriberHandle, UWORD destinationMethod, UWORD sourceMethod, UBYTE sync);
    void FinishCurrentCommand();
    bool WasGivenUp(const char* name) const;
    void DropCurrentCommand();

    QRecursiveMutex mBuilderLock;
    eSystemBuilderState mState = eIdle;
    std::deque<sParameterLinkingCommand> mQueue;
    UWORD mSourceConnectionId = KVNet::cNoConnection;
    UWORD mSourceHandle = KVNet::cNoHandle;
    UWORD mDestinationConnectionId = KVNet::cNoConnection;
    UWORD mDestinationHandle = KVNet::cNoHandle;
    eConnectionTerminatedBehaviour mDefaultBehaviour;
    cConnectionTerminatedBehaviourDelegate* mDelegate;
    bool mErrorReported = false;
    ULONG mQueued = 0;
    bool mBusy = false;
    ULONG mRequested = 0;
    ULONG mMade = 0;
    // Ticks the current command has waited; a not-found name waits for a tick.
    int mCommandTicks = 0;
    bool mRetryOnTick = false;
    int mLocalGiveUpTicks = cDefaultLocalGiveUpTicks;
    int mRemoteGiveUpTicks = cDefaultRemoteGiveUpTicks;
    // Names given up in the present batch: later links to them are dropped at
    // once (a local one only while it is still not registered).
    std::vector<std::string> mGivenUpNames;
};
