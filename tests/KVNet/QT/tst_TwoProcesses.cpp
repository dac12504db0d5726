/*
 * Runs this process's router and manager against KVNetPeerHelper child processes, steering the
 * helper through its arguments and text commands and judging it by the lines it prints. The
 * fixture starts one serving peer per test and points the manager at that peer's port, so a find
 * by name can open connection 1 and bring back a remote handle for later messages. The last test
 * uses helper processes alone, placed in two network namespaces. Steps wait for a printed line or
 * a received message before going on, because the processes share no clock.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/Network/cTransportFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/Network/cNetnsPair.h"
#include "TestSupport/Network/cPeerProcess.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>

// This process and a KVNetPeerHelper process, each with its own router,
// manager and endpoints, talking over real TCP and UDP sockets on loopback.
class TwoProcessTest : public cTransportFixture
{
protected:
    void SetUp() override
    {
        cTransportFixture::SetUp();
        ASSERT_TRUE(mPeer.Start({QStringLiteral("serve"), QStringLiteral("0")}));
        const QString ready = mPeer.WaitForLine(QStringLiteral("READY"));
        ASSERT_FALSE(ready.isEmpty()) << mPeer.Output().toStdString();
        // The peer was asked for port 0 and reports the port it got as the second word, so "READY
        // 40123" sets 40123. This has to happen before a test connects, or the manager would try
        // another port.
        mManager->SetKVNetPort(static_cast<UWORD>(ready.section(' ', 1, 1).toUInt()));
    }
    void TearDown() override
    {
        mPeer.Stop();
        cTransportFixture::TearDown();
    }

    // Finds "Peer Probe" in the other process through the router, as any object would.
    UWORD FindPeerProbe(cProbeObject& asker)
    {
        const char* name = "127.0.0.1/Peer Probe";
        // The length counts the closing zero byte: 20 characters are sent as 21 bytes.
        Post(KVNet::cRouterHandle, M_REG_FIND_OBJECT, reinterpret_cast<const unsigned char*>(name),
             static_cast<int>(std::strlen(name) + 1), asker.GetHandle());
        // An M_REPLY_OK the asker already holds would end this wait at once and be taken as the
        // answer, so use an asker that has none. No reply in time gives cNoHandle.
        if (!WaitFor([&] { return !asker.ReceivedWith(M_REPLY_OK).empty(); }))
            return KVNet::cNoHandle;
        const cKVNetMessage reply = asker.ReceivedWith(M_REPLY_OK).front();
        EXPECT_EQ(1, reply.mConnectionId);
        // The handle is the first two bytes of the reply; a shorter reply gives cNoHandle instead
        // of a read past its data.
        return reply.Covers(0, 2) ? reply.GetDataBufferUWORD(0) : KVNet::cNoHandle;
    }

    // The message goes to the remote object over connection 1, while the record inside it names
    // the subscriber and the method to use for the changes. Subscribe(probe, remote, 3, 2, true)
    // makes the peer's parameter 3 arrive at the probe as PARAMETER_BASE + 2, by datagram. A
    // connection with id 1 must already be open.
    static void Subscribe(cProbeObject& subscriber, UWORD remoteHandle, UWORD remoteParameter, UWORD localParameter,
                          bool datagram)
    {
        subscriber.mOutMessage.mConnectionId = 1;
        subscriber.mOutMessage.mDestination = remoteHandle;
        sSubscribeRecord record;
        record.mConnectionId = KVNet::cLocalConnection;
        record.mHandle = subscriber.GetHandle();
        record.mDestinationMethod = PARAMETER_BASE + localParameter;
        record.mSourceMethod = PARAMETER_BASE + remoteParameter;
        record.mDatagram = datagram ? 1 : 0;
        record.mSync = 1;
        SetSubscribe(subscriber.mOutMessage, record);
        SyscallSendMessage(subscriber.mOutMessage);
    }

    cPeerProcess mPeer{BuildPath(KVNET_PEER_HELPER)};
};

TEST_F(TwoProcessTest, ObjectsExchangeParametersSubscribeAndAreInformed)
{
    cProbeObject probe("Local Probe", 4);
    const UWORD remote = FindPeerProbe(probe);
    ASSERT_NE(KVNet::cNoHandle, remote) << mPeer.Output().toStdString();
    EXPECT_EQ(1, mManager->GetNumberOfConnections());

    // A parameter message to the peer's object.
    probe.SendValue(1, remote, PARAMETER_BASE + 2, 0x1234);
    // The helper prints decimal: 0x1234 is 4660.
    EXPECT_FALSE(mPeer.WaitForLine(QStringLiteral("PARAM 2 4660 FROM")).isEmpty()) << mPeer.Output().toStdString();

    // Subscribed with sync: the current value comes at once; later changes follow, over TCP and over UDP.
    Subscribe(probe, remote, 0, 1, false);
    Subscribe(probe, remote, 3, 2, true);
    // Both first values must be in before the peer changes anything, so that they can be told from
    // the changes. Exactly one of each is required; a second one arriving early would keep the
    // condition false until the wait fails.
    ASSERT_TRUE(WaitFor([&] {
        return probe.ReceivedWith(PARAMETER_BASE + 1).size() == 1 && probe.ReceivedWith(PARAMETER_BASE + 2).size() == 1;
    }));
    mPeer.Send(QStringLiteral("value 0 0x55"));
    mPeer.Send(QStringLiteral("value 3 0x66"));
    ASSERT_TRUE(WaitFor([&] { return probe.Value(1) == 0x55 && probe.Value(2) == 0x66; }))
        << mPeer.Output().toStdString();
    // The newest message is checked, so it is the change to 0x55, not the first value, that must
    // carry the connection and the peer's handle.
    EXPECT_EQ(1, probe.ReceivedWith(PARAMETER_BASE + 1).back().mConnectionId);
    EXPECT_EQ(remote, probe.ReceivedWith(PARAMETER_BASE + 1).back().mSource);
}

TEST_F(TwoProcessTest, ByeFromEitherSideEndsTheConnectionCleanly)
{
    QSignalSpy disconnected(mManager, &cNetworkConnection::ConnectionDisconnected);
    ASSERT_EQ(1, mManager->OutgoingRemoteConnection("127.0.0.1"));
    // Disconnecting waits until the peer has counted the connection too, so both sides have
    // something to end.
    ASSERT_FALSE(mPeer.WaitForLine(QStringLiteral("CONNECTIONS 1")).isEmpty());
    mManager->DisconnectConnectionID(1);
    EXPECT_EQ(QStringLiteral("DISCONNECTED 1 0"), mPeer.WaitForLine(QStringLiteral("DISCONNECTED")))
        << mPeer.Output().toStdString();
    ASSERT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 0; }));
    ASSERT_EQ(1, disconnected.count());
    // The signal's third argument is false for a goodbye, whichever side says it; the peer's
    // matching line ends in 0.
    EXPECT_FALSE(disconnected.at(0).at(2).toBool());

    // Now the peer says goodbye.
    ASSERT_EQ(1, mManager->OutgoingRemoteConnection("127.0.0.1"));
    // Output still holds the line from the first connection, so the second one shows as a count of
    // two. Its id is 1 again, which means the id was free for reuse.
    ASSERT_TRUE(WaitFor([&] { return mPeer.Output().count(QStringLiteral("CONNECTIONS 1")) == 2; }));
    mPeer.Send(QStringLiteral("bye"));
    ASSERT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 0; }));
    ASSERT_EQ(2, disconnected.count());
    EXPECT_FALSE(disconnected.at(1).at(2).toBool());
    EXPECT_FALSE(mPeer.Output().contains(QStringLiteral("DISCONNECTED 1 1")));
}

// A peer on another host that is neither found nor being connected to is
// closed before it takes a connection id, and told as a notification that
// names it (an error would reach the operator as an internal fault); the same
// server takes loopback peers.
TEST(PeerFromAnotherHost, IsRefusedBeforeItCountsAsAConnection)
{
    cNetnsPair netns;
    if (!netns.IsReady())
        GTEST_SKIP() << "network namespaces unavailable: " << netns.Reason().toStdString();
    cPeerProcess server{BuildPath(KVNET_PEER_HELPER)};
    ASSERT_TRUE(server.Start({QStringLiteral("serve"), QStringLiteral("51321"), QStringLiteral("0.0.0.0")},
                             netns.NamespaceA()));
    ASSERT_FALSE(server.WaitForLine(QStringLiteral("READY")).isEmpty()) << server.Output().toStdString();

    cPeerProcess foreign{BuildPath(KVNET_PEER_HELPER)};
    ASSERT_TRUE(
        foreign.Start({QStringLiteral("connect"), netns.AddressA(), QStringLiteral("51321"), QStringLiteral("30000")},
                      netns.NamespaceB()));
    EXPECT_EQ(QStringLiteral("CLOSED"), foreign.WaitForLine(QStringLiteral("CLOSED")))
        << foreign.Output().toStdString();
    const QString told =
        QStringLiteral("Notification: KVNet connection from %1 refused: not this machine nor a known unit")
            .arg(netns.AddressB());
    // Waiting for the notification first gives the two checks below their meaning: the refusal has
    // been handled by then. They also have to come before the local peer, which does produce a
    // CONNECTIONS line.
    EXPECT_FALSE(server.WaitForLine(told).isEmpty()) << server.Output().toStdString();
    EXPECT_FALSE(server.HasLine(QStringLiteral("ERROR:"))) << server.Output().toStdString();
    EXPECT_FALSE(server.HasLine(QStringLiteral("CONNECTIONS")));

    cPeerProcess local{BuildPath(KVNET_PEER_HELPER)};
    // Each namespace has its own loopback, so this peer must run in the server's namespace to
    // reach it at 127.0.0.1.
    ASSERT_TRUE(local.Start(
        {QStringLiteral("connect"), QStringLiteral("127.0.0.1"), QStringLiteral("51321"), QStringLiteral("500")},
        netns.NamespaceA()));
    EXPECT_EQ(QStringLiteral("OPEN"), local.WaitForLine(QStringLiteral("OPEN"))) << local.Output().toStdString();
    EXPECT_FALSE(server.WaitForLine(QStringLiteral("CONNECTIONS 1")).isEmpty());
}
