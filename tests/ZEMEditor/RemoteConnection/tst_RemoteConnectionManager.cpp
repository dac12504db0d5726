/*
 * Puts a manager straight into a connection state with known discovery ids, then checks which
 * behaviour it reports when a given connection closes.
 */
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"

#include <gtest/gtest.h>

namespace
{
// The using-declarations make both setters public, so a test can set the state directly without
// running a connection attempt.
class cSteppedManager : public cRemoteConnectionManager
{
public:
    using cRemoteConnectionManager::SetConnectionState;
    using cRemoteConnectionManager::SetDiscoveryConnections;
};
}

TEST(RemoteConnectionManager, ClosedConnectionBehaviourFollowsTheConnectionState)
{
    struct sCase
    {
        cRemoteConnectionManager::eConnectionState mState;
        UWORD mClosed;
        cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour mExpected;
    };
    // With ids 3 and 5 set, closing 3 aborts while connecting but not while unconnected; once
    // connected, 5 aborts and the unrelated 9 does not.
    const sCase cases[] = {
        {cRemoteConnectionManager::eUnconnected, 3, cConnectionTerminatedBehaviourDelegate::eKeepWorking},
        {cRemoteConnectionManager::eConnecting, 3, cConnectionTerminatedBehaviourDelegate::eAbortAll},
        {cRemoteConnectionManager::eConnected, 5, cConnectionTerminatedBehaviourDelegate::eAbortAll},
        {cRemoteConnectionManager::eConnected, 9, cConnectionTerminatedBehaviourDelegate::eKeepWorking},
    };
    for (const sCase& c : cases)
    {
        // A new manager per row keeps one case's state out of the next.
        cSteppedManager manager;
        manager.SetDiscoveryConnections(3, 5);
        manager.SetConnectionState(c.mState);
        EXPECT_EQ(manager.GetConnectionTerminatedBehaviour(c.mClosed), c.mExpected);
    }
}
