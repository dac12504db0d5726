#include "DedodUri/Core/MIDI/cMIDIMMCMediatorNetObj.h"
#include "Common/MIDI/cMIDIManager.h"
#include "DedodUri/Core/MIDI/cSocketMIDISendReceiver.h"
#include "DedodUri/Core/MIDI/cTCPMidiServer.h"
#include "DedodUri/Core/MIDI/cTCPMidiServerThread.h"
#include "DedodUri/Core/MIDI/sTCPMidiServerSettings.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QSemaphore>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TCPMidiTest
{
// The engine's "MIDI Manager" as the clients' managers meet it: it handles
// nothing and relays, and keeps every off-node payload it is given.
class cRecordingEngineManager : public cMIDIManager
{
public:
    cRecordingEngineManager()
        : cMIDIManager(cSocketMIDISendReceiver::cEngineMIDIManagerName, nullptr, 5)
    {
    }
    void OffNodeMessage(cKVNetMessage& message) override
    {
        mReceived.append(reinterpret_cast<const char*>(message.Data()), message.mLength);
        cMIDIManager::OffNodeMessage(message);
    }
    void SetChannel(UBYTE channel) { mMIDIChannel = channel; }

    QByteArray mReceived;
};

// A client on the test's thread that keeps everything it receives.
class cClient
{
public:
    explicit cClient(quint16 port)
    {
        QObject::connect(&mSocket, &QTcpSocket::readyRead, [this] { mReceived += mSocket.readAll(); });
        mSocket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    }
    bool IsConnected() const { return mSocket.state() == QAbstractSocket::ConnectedState; }
    bool IsClosed() const { return mSocket.state() == QAbstractSocket::UnconnectedState; }

    QTcpSocket mSocket;
    QByteArray mReceived;
};

// A client on a plain socket with a small receive window that never reads.
class cStalledClient
{
public:
    explicit cStalledClient(quint16 port)
        : mSocket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        const int size = 4096;
        ::setsockopt(mSocket, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        mConnected = ::connect(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~cStalledClient() { ::close(mSocket); }
    cStalledClient(const cStalledClient&) = delete;
    cStalledClient& operator=(const cStalledClient&) = delete;

    int mSocket;
    bool mConnected = false;
};

QByteArray Bytes(std::initializer_list<UBYTE> bytes)
{
    QByteArray result;
    for (UBYTE byte : bytes)
        result.append(char(byte));
    return result;
}

// Processes events and delivers messages (ticking each turn when asked)
// until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, bool tick = false, int timeoutMs = cWaitBoundMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (tick)
        {
            cKVNetMessage message;
            message.mConnectionId = 0;
            message.mDestination = 0;
            message.mSource = KVNet::cNoHandle;
            message.mMethod = M_REG_TICK;
            gRegistryRouter->PostLocalMessage(message);
        }
        gRegistryRouter->SyscallPoll();
        if (condition())
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(1);
    }
}

// Lets a fixed time pass with events and ticks running.
void Settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    WaitFor([&] { return timer.elapsed() >= milliseconds; }, true);
}
}

class TCPMidi : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mEngine.reset(new TCPMidiTest::cRecordingEngineManager);
        sTCPMidiServerSettings settings;
        settings.mPort = 0; // a free port: no clash with other tests or a running program
        mThread.reset(new cTCPMidiServerThread(nullptr, settings));
        mThread->start();
        ASSERT_TRUE(TCPMidiTest::WaitFor([&] { return mThread->GetListeningPort() != 0; }));
        ASSERT_GT(mThread->GetListeningPort(), 0);
        mPort = quint16(mThread->GetListeningPort());
    }
    void TearDown() override
    {
        mClients.clear();
        if (mThread)
            EXPECT_TRUE(cTCPMidiServerThread::QuitAndWait(*mThread, 5000));
        mThread.reset();
        Pump();
        mMediator.reset();
        mEngine.reset();
        cRouterFixture::TearDown();
    }

    static std::string ManagerName(int slot)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "TCP MIDI Manager %02d", slot);
        return name;
    }
    // Whether a client's manager is registered, and whether it went silent,
    // read under the dispatch lock (the server thread creates and deletes them).
    static bool HasManager(int slot)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->LookupHandle(ManagerName(slot).c_str()) != KVNet::cNoHandle;
    }
    static bool IsDisconnected(int slot)
    {
        cSyscallPollLocker lock;
        const UWORD handle = gRegistryRouter->LookupHandle(ManagerName(slot).c_str());
        const auto* manager = dynamic_cast<cMIDIManager*>(gRegistryRouter->GetObject(handle));
        return manager && manager->IsDisconnected();
    }
    // Runs on the server thread and waits for it.
    void OnServerThread(const std::function<void(cTCPMidiServer&)>& call)
    {
        cTCPMidiServer* server = mThread->GetServer();
        ASSERT_NE(server, nullptr);
        QMetaObject::invokeMethod(
            server, [&] { call(*server); }, Qt::BlockingQueuedConnection);
    }
    int ReceiveBacklog(int slot)
    {
        int backlog = -1;
        OnServerThread([&](cTCPMidiServer& server) {
            if (cSocketMIDISendReceiver* connection = server.GetConnection(slot))
                backlog = connection->GetReceiveBacklog();
        });
        return backlog;
    }
    int LinkedManagers() const { return mEngine->GetNumberOfInformListItems(cMIDIManager::cOffNodeMethod); }

    // Connects a client and waits until its manager is linked with the engine's.
    TCPMidiTest::cClient& Connect()
    {
        const int linked = LinkedManagers();
        mClients.emplace_back(new TCPMidiTest::cClient(mPort));
        TCPMidiTest::cClient& client = *mClients.back();
        EXPECT_TRUE(TCPMidiTest::WaitFor([&] { return client.IsConnected() && LinkedManagers() == linked + 1; }));
        return client;
    }
    void EngineSends(const QByteArray& bytes)
    {
        mEngine->SendOffNodeMessage(reinterpret_cast<const UBYTE*>(bytes.constData()), UWORD(bytes.size()));
        Pump();
    }

    std::unique_ptr<TCPMidiTest::cRecordingEngineManager> mEngine;
    std::unique_ptr<cTCPMidiServerThread> mThread;
    std::unique_ptr<cMIDIMMCMediatorNetObj> mMediator;
    std::vector<std::unique_ptr<TCPMidiTest::cClient>> mClients;
    quint16 mPort = 0;
};

TEST_F(TCPMidi, ListensOnLoopbackServesFourClientsClosesAFifthAndReusesAFreedSlot)
{
    cTraceCapture capture;
    OnServerThread(
        [](cTCPMidiServer& server) { EXPECT_EQ(server.serverAddress(), QHostAddress(QHostAddress::LocalHost)); });
    for (int slot = 0; slot < 4; ++slot)
    {
        Connect();
        EXPECT_TRUE(HasManager(slot)) << slot;
    }

    // The fifth is closed at once, without a manager.
    TCPMidiTest::cClient fifth(mPort);
    EXPECT_TRUE(TCPMidiTest::WaitFor([&] { return fifth.IsClosed(); }));
    EXPECT_EQ(capture.CountPrinted("refused, 4 are connected already"), 1);
    // Told as what it is, a client refused, not as an internal error.
    EXPECT_TRUE(capture.Logged("a client from 127.0.0.1 refused", EventLogger::eNotification));
    EXPECT_FALSE(capture.Logged("refused", EventLogger::eError));
    EXPECT_FALSE(HasManager(4));
    EXPECT_EQ(LinkedManagers(), 4);

    // A client that leaves silences its manager at once; the next client takes its slot.
    mClients[1]->mSocket.disconnectFromHost();
    EXPECT_TRUE(TCPMidiTest::WaitFor([&] { return IsDisconnected(1); }));
    mClients.emplace_back(new TCPMidiTest::cClient(mPort));
    TCPMidiTest::cClient& next = *mClients.back();
    const QByteArray noteOn = TCPMidiTest::Bytes({0x90, 0x05, 0x40});
    ASSERT_TRUE(TCPMidiTest::WaitFor([&] { return next.IsConnected() && HasManager(1) && !IsDisconnected(1); }));
    ASSERT_TRUE(TCPMidiTest::WaitFor([&] { return LinkedManagers() == 4; }));
    EngineSends(noteOn);
    EXPECT_TRUE(TCPMidiTest::WaitFor([&] { return next.mReceived == noteOn && mClients[3]->mReceived == noteOn; }));
    EXPECT_TRUE(mClients[1]->mReceived.isEmpty());
}

TEST_F(TCPMidi, NoteOnFromOneClientReachesTheEngineAndTheOthersButNotItself)
{
    TCPMidiTest::cClient& a = Connect();
    TCPMidiTest::cClient& b = Connect();
    TCPMidiTest::cClient& c = Connect();
    TCPMidiTest::cClient& d = Connect();
    const QByteArray noteOn = TCPMidiTest::Bytes({0x90, 0x01, 0x7F});

    a.mSocket.write(noteOn);
    EXPECT_TRUE(TCPMidiTest::WaitFor(
        [&] {
            return mEngine->mReceived == noteOn && b.mReceived == noteOn && c.mReceived == noteOn &&
                   d.mReceived == noteOn;
        },
        true));
    // The others have it: anything sent back to the sender would be on its way by now.
    TCPMidiTest::Settle(100);
    EXPECT_EQ(mEngine->mReceived, noteOn);
    EXPECT_TRUE(a.mReceived.isEmpty());
    EXPECT_EQ(b.mReceived, noteOn);
}

TEST_F(TCPMidi, ABurstIsParsedAtMost1024BytesATick)
{
    TCPMidiTest::cClient& client = Connect();
    // Real-time bytes are passed on one by one as they are parsed, so what
    // reaches the engine counts the bytes parsed.
    client.mSocket.write(QByteArray(3000, char(0xF8)));
    ASSERT_TRUE(TCPMidiTest::WaitFor([&] { return ReceiveBacklog(0) == 3000; }));

    for (int expected : {1024, 2048, 3000, 3000})
    {
        Tick();
        EXPECT_EQ(mEngine->mReceived.size(), expected);
    }
    EXPECT_EQ(mEngine->mReceived, QByteArray(3000, char(0xF8)));
    EXPECT_EQ(ReceiveBacklog(0), 0);
}

TEST_F(TCPMidi, ClientThatSendsMoreThanTheEngineTakesIsClosedWithATrace)
{
    cTraceCapture capture;
    TCPMidiTest::cClient& flooder = Connect();
    TCPMidiTest::cClient& other = Connect();
    flooder.mSocket.write(QByteArray(4 * cSocketMIDISendReceiver::cMaxReceiveBacklog, char(0x7F)));
    EXPECT_TRUE(TCPMidiTest::WaitFor([&] { return IsDisconnected(0) && flooder.IsClosed(); }));
    EXPECT_EQ(capture.CountPrinted("sends more MIDI than the engine takes"), 1);
    EXPECT_TRUE(capture.Logged("sends more MIDI than the engine takes", EventLogger::eNotification));
    EXPECT_FALSE(capture.Logged("sends more MIDI", EventLogger::eError));

    EXPECT_FALSE(IsDisconnected(1));
    const QByteArray noteOn = TCPMidiTest::Bytes({0x90, 0x02, 0x7F});
    EngineSends(noteOn);
    EXPECT_TRUE(TCPMidiTest::WaitFor([&] { return other.mReceived == noteOn; }));
}

// A byte no MIDI message starts with, from a client, is reported with its
// value as an explicit error (shown with its own text), not as a plain
// error that the operator's history shows as "Internal Error"; the client
// stays connected.
TEST_F(TCPMidi, AJunkByteFromAClientIsReportedAsWhatItIs_NotAsAnInternalError)
{
    cTraceCapture capture;
    TCPMidiTest::cClient& client = Connect();
    client.mSocket.write(TCPMidiTest::Bytes({0xF4}));
    ASSERT_TRUE(TCPMidiTest::WaitFor(
        [&] { return capture.Logged("Invalid MIDI status byte: 0xF4", EventLogger::eExplicitError); }, true));
    EXPECT_TRUE(capture.Contains("Invalid MIDI status byte: 0xF4"));
    for (const auto& report : capture.Logger().Reports())
        EXPECT_NE(report.first, int(EventLogger::eError)) << report.second;

    const QByteArray noteOn = TCPMidiTest::Bytes({0x90, 0x03, 0x7F});
    client.mSocket.write(noteOn);
    EXPECT_TRUE(TCPMidiTest::WaitFor([&] { return mEngine->mReceived.endsWith(noteOn); }, true));
    EXPECT_FALSE(IsDisconnected(0));
}

TEST_F(TCPMidi, ClientThatStopsReadingIsClosedWithoutHoldingUpTheOthers)
{
    cTraceCapture capture;
    TCPMidiTest::cStalledClient stalled(mPort);
    ASSERT_TRUE(stalled.mConnected);
    ASSERT_TRUE(TCPMidiTest::WaitFor([&] { return LinkedManagers() == 1; }));
    TCPMidiTest::cClient& reader = Connect();

    // Batches of complete note-ons, each just under the engine's batch limit.
    QByteArray batch;
    for (int i = 0; batch.size() + 3 < cMIDIManager::cOffNodeBatchLimit; ++i)
        batch += TCPMidiTest::Bytes({0x90, UBYTE(i & 0x7F), 0x7F});
    const int batches = 2 + 2 * cSocketMIDISendReceiver::cMaxSendBacklog / batch.size();
    QByteArray expected;
    for (int i = 0; i < batches; ++i)
    {
        SCOPED_TRACE(i);
        EngineSends(batch);
        expected += batch;
        // The reader has each batch promptly, whatever the stalled client does.
        ASSERT_TRUE(TCPMidiTest::WaitFor([&] { return reader.mReceived.size() == expected.size(); }));
    }
    EXPECT_EQ(reader.mReceived, expected);
    EXPECT_TRUE(TCPMidiTest::WaitFor([&] { return IsDisconnected(0); }));
    EXPECT_EQ(capture.CountPrinted("does not read the MIDI sent to it"), 1);
    EXPECT_FALSE(IsDisconnected(1));
}

TEST_F(TCPMidi, MMCPlayOnChannel3ReachesEveryClientAndSwitchingItOffSendsNothing)
{
    mEngine->SetChannel(3);
    mMediator.reset(new cMIDIMMCMediatorNetObj);
    // The engine root's links.
    CreateAssignmentsUtility(
        cMIDIMMCMediatorNetObj::cName, cMIDIMMCMediatorNetObj::M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE,
        cSocketMIDISendReceiver::cEngineMIDIManagerName, cMIDIManager::cOffNodeMethod, false, 0, 0);
    CreateAssignmentsUtility(cSocketMIDISendReceiver::cEngineMIDIManagerName, cMIDIManager::cChannelMethod,
                             cMIDIMMCMediatorNetObj::cName, cMIDIMMCMediatorNetObj::M_MIDI_MMC_MEDIATOR_MIDI_CHANNEL,
                             false, 0, 1);
    TCPMidiTest::cClient& first = Connect();
    TCPMidiTest::cClient& second = Connect();
    ASSERT_TRUE(TCPMidiTest::WaitFor([&] { return mMediator->GetMIDIChannelNumber() == 3; }));

    const UBYTE on = 1;
    Post(mMediator->GetHandle(), cMIDIMMCMediatorNetObj::M_MIDI_MMC_MEDIATOR_PLAY, &on, 1);
    const QByteArray play = TCPMidiTest::Bytes({0xF0, 0x7F, 0x03, 0x06, 0x02, 0xF7});
    EXPECT_TRUE(TCPMidiTest::WaitFor([&] { return first.mReceived == play && second.mReceived == play; }));

    const UBYTE off = 0;
    Post(mMediator->GetHandle(), cMIDIMMCMediatorNetObj::M_MIDI_MMC_MEDIATOR_PLAY, &off, 1);
    TCPMidiTest::Settle(100);
    EXPECT_EQ(first.mReceived, play);
    EXPECT_EQ(second.mReceived, play);
}

// Once a server's client managers have been unregistered (its thread did not
// stop in time and the engine went on), a client it still takes gets none and
// is closed.
TEST_F(TCPMidi, AClientTakenAfterTheManagersWereUnregisteredGetsNoneAndIsClosed)
{
    cTraceCapture capture;
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    TCPMidiTest::cStalledClient client(ntohs(address.sin_port));
    ASSERT_TRUE(client.mConnected);
    const int accepted = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    ASSERT_GE(accepted, 0);

    cTCPMidiClientManagers managers;
    managers.UnregisterAll();
    cSocketMIDISendReceiver connection(accepted, 3, &managers);
    connection.CreateMIDIManager();
    EXPECT_EQ(connection.GetMIDIManager(), nullptr);
    EXPECT_FALSE(HasManager(3));
    EXPECT_TRUE(connection.GetFinished());
    EXPECT_EQ(capture.CountPrinted("the engine it would be linked to has gone"), 1);
}

// The port held by another program (a copy under another account): the
// user is told nothing, as no MIDI reaches this copy anyway.
TEST(TCPMidiServer, APortInUseReportsNothingToTheUser)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress(QHostAddress::LocalHost), 0));
    sTCPMidiServerSettings settings;
    settings.mPort = holder.serverPort();
    cTraceCapture capture;
    cTCPMidiServer server(nullptr, settings);
    EXPECT_FALSE(server.isListening());
    EXPECT_TRUE(capture.Logger().Reports().empty()) << capture.Printed();
}

TEST(TCPMidiServerThread, WaitForItsEndIsBounded)
{
    class cStuckThread : public QThread
    {
    public:
        void run() override { mRelease.acquire(); }
        QSemaphore mRelease;
    };
    cStuckThread stuck;
    stuck.start();
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(cTCPMidiServerThread::QuitAndWait(stuck, 100));
    // Well short of the next wait's bound, however loaded the machine.
    EXPECT_LT(timer.elapsed(), 4000);
    stuck.mRelease.release();
    EXPECT_TRUE(cTCPMidiServerThread::QuitAndWait(stuck, 5000));
}

TEST(TCPMidiServerSettings, ThisMachineOnlyUnlessTheSettingAcceptsClientsFromAnywhere)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.path());
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("VantorTest"));
    QCoreApplication::setApplicationName(QStringLiteral("TCPMidiTests"));

    // The test programs move the port with the environment; without it the default holds.
    const QByteArray testPort = qgetenv(sTCPMidiServerSettings::cPortVariable);
    qunsetenv(sTCPMidiServerSettings::cPortVariable);
    const sTCPMidiServerSettings unset = sTCPMidiServerSettings::FromUserSettings();
    EXPECT_EQ(unset.mPort, 51325);
    qputenv(sTCPMidiServerSettings::cPortVariable, "4242");
    EXPECT_EQ(sTCPMidiServerSettings::FromUserSettings().mPort, 4242);
    for (const char* bad : {"port", "70000", "-1"})
    {
        qputenv(sTCPMidiServerSettings::cPortVariable, bad);
        cTraceCapture capture;
        EXPECT_EQ(sTCPMidiServerSettings::FromUserSettings().mPort, 51325) << bad;
        EXPECT_TRUE(capture.Contains("is not a port number")) << bad;
    }
    qputenv(sTCPMidiServerSettings::cPortVariable, testPort);
    EXPECT_FALSE(unset.mAcceptFromAnywhere);
    EXPECT_EQ(unset.ListenAddress(), QHostAddress(QHostAddress::LocalHost));
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VantorTest"),
                           QStringLiteral("TCPMidiTests"));
        settings.setValue(QLatin1String(sTCPMidiServerSettings::cAcceptFromAnywhereKey), true);
    }
    const sTCPMidiServerSettings open = sTCPMidiServerSettings::FromUserSettings();
    EXPECT_TRUE(open.mAcceptFromAnywhere);
    EXPECT_EQ(open.ListenAddress(), QHostAddress(QHostAddress::AnyIPv4));

    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}
