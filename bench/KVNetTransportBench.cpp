// The KVNet transport between two processes on loopback beside a raw TCP
// socket echo of the same bytes (the limit): 2-byte parameter messages per
// second, echoed one for one, and the round trip of a single message.
//
// The program starts a copy of itself as the peer: "--peer-kvnet" runs a
// KVNet peer (router, pump, connection manager, server) with an object that
// sends every parameter message back to its sender; "--peer-raw" runs a
// blocking TCP echo; "--peer-notifier" an echo from an event loop that reads
// the descriptor itself; "--peer-qt" an echo on a Qt socket in an event loop.
//
// Round trips from a bare socket to each peer show what one side pays for.
// The KVNet peer reads as the raw peer does, a thread blocked in recv(), so
// KVNet peer minus raw peer is the hop to the pump, the routing and the
// handler; it is held within 1.5 times the raw figure. The notifier and
// Qt-socket peers show what an event loop in the receive path would add (the
// event loop: notifier minus raw; the Qt socket's reading: Qt socket minus
// notifier).
//
// The goals: KVNet's throughput within 1.3 times the raw socket's with one
// write per frame, and its round trip within 1.2 times the raw echo's. The
// two "BesideRaw" benchmarks measure each beside its limit in the same run
// and report "ratio" and "goal_met" (see RunBesideRaw).

#include "BenchSupport.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cKVNetTCPServer.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QProcess>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
constexpr int cBatch = 1000;
constexpr UWORD cEchoHandleMethod = PARAMETER_BASE;

// Sends every parameter message back to where it came from.
class cEchoObject : public cNetObject
{
public:
    cEchoObject()
        : cNetObject("Bench Echo", 4, false, false)
    {
        // It only sends: its echoes may leave from the connection's reader.
        HandleParametersOnAnyThread();
    }
    ~cEchoObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mOutMessage.mConnectionId = message.mConnectionId;
        mOutMessage.mDestination = message.mSource;
        mOutMessage.mMethod = message.mMethod;
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, message.GetDataBufferUWORD(0));
        SyscallSendMessage(mOutMessage);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// Counts the echoes where they are delivered; the benchmark thread waits for a count.
class cSinkObject : public cNetObject
{
public:
    cSinkObject()
        : cNetObject("Bench Sink", 4, false, false)
    {
        // It sends, counts under its mutex and wakes the waiter: nothing tied to a thread.
        HandleParametersOnAnyThread();
    }
    ~cSinkObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // Ping-pong: the next message leaves from here as soon as the echo is in.
        if (mPingsLeft > 0)
        {
            --mPingsLeft;
            Send(mPingConnection, mPingHandle, 0x1234, mPingAnswerTo);
        }
        std::lock_guard<std::mutex> lock(mMutex);
        ++mCount;
        // The waiter is woken once, when its count is in, not once per echo.
        if (mPingsLeft == 0 && mCount >= mWaitedFor)
        {
            mLastEchoAt = std::chrono::steady_clock::now();
            mCondition.notify_one();
        }
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    // Starts `count` round trips one after another, driven by the deliveries
    // of the echoes. Each ping names `answerTo` as its sender, so that the
    // peer's echo goes to that object, which informs this one.
    void PingPong(UWORD connection, UWORD handle, UWORD answerTo, int count)
    {
        cSyscallPollLocker lock;
        mPingConnection = connection;
        mPingHandle = handle;
        mPingAnswerTo = answerTo;
        mPingsLeft = count - 1;
        Send(connection, handle, 0x1234, answerTo);
    }

    // From this object, or as if from `answerTo`.
    void Send(UWORD connection, UWORD handle, UWORD value, UWORD answerTo = 0)
    {
        mOutMessage.mConnectionId = connection;
        mOutMessage.mDestination = handle;
        mOutMessage.mSource = answerTo != 0 ? answerTo : GetHandle();
        mOutMessage.mMethod = cEchoHandleMethod;
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, value);
        SyscallSendMessage(mOutMessage);
    }
    bool WaitForCount(long count)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mWaitedFor = count;
        return mCondition.wait_for(lock, std::chrono::seconds(10), [&] { return mCount >= count; });
    }
    long Count()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mCount;
    }
    // When the echo that completed the last count waited for was handled here.
    std::chrono::steady_clock::time_point LastEchoAt()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mLastEchoAt;
    }

private:
    std::mutex mMutex;
    std::condition_variable mCondition;
    long mCount = 0;
    long mWaitedFor = 0;
    std::chrono::steady_clock::time_point mLastEchoAt;
    int mPingsLeft = 0; // under the dispatch lock
    UWORD mPingConnection = 0;
    UWORD mPingHandle = 0;
    UWORD mPingAnswerTo = 0;
};

int RunKVNetPeer(QCoreApplication& application)
{
    std::FILE* quiet = std::fopen("/dev/null", "w");
    SetTracePrintStream(quiet);
    cNetworkConnection::AllowInstanceOf(true);
    cNetworkConnection::InstallNetworkInitialiser();
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    cNetworkConnection::Instance()->InitialiseLostComms();
    cSyscallThread pump;
    pump.StartSyscall();
    cEchoObject* echo = nullptr;
    {
        cSyscallPollLocker lock;
        echo = new cEchoObject;
    }
    cKVNetTCPServer server(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    std::printf("%d %d\n", server.serverPort(), echo->GetHandle());
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    application.exec();
    pump.QuitSyscallAndWait();
    cNetworkConnection::Instance()->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    {
        cSyscallPollLocker lock;
        delete echo;
    }
    UninitialiseSyscall();
    return 0;
}

int RunRawPeer()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, 1) != 0)
        return 1;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::printf("%d 0\n", ntohs(address.sin_port));
    std::fflush(stdout);
    const int connection = ::accept(listener, nullptr, nullptr);
    const int one = 1;
    ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    char buffer[65536];
    for (;;)
    {
        const ssize_t n = ::read(connection, buffer, sizeof(buffer));
        if (n <= 0)
            break;
        for (ssize_t done = 0; done < n;)
        {
            const ssize_t w = ::write(connection, buffer + done, static_cast<size_t>(n - done));
            if (w <= 0)
                return 0;
            done += w;
        }
    }
    ::close(connection);
    ::close(listener);
    return 0;
}

// Echoes on a Qt socket from the event loop, writing straight to the
// descriptor as the KVNet transport does.
int RunQtPeer(QCoreApplication& application)
{
    QTcpServer server;
    if (!server.listen(QHostAddress(QHostAddress::LocalHost), 0))
        return 1;
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        if (!socket)
            return;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            char chunk[256];
            const int descriptor = static_cast<int>(socket->socketDescriptor());
            while (socket->bytesAvailable() > 0)
            {
                const qint64 n = socket->read(chunk, sizeof(chunk));
                if (n <= 0)
                    break;
                if (::send(descriptor, chunk, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
                    break;
            }
        });
    });
    std::printf("%d 0\n", server.serverPort());
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    return application.exec();
}

// Echoes from the event loop reading the descriptor itself: the event loop
// without the Qt socket's buffering.
class cNotifierEchoServer : public QTcpServer
{
protected:
    void incomingConnection(qintptr descriptor) override
    {
        const int socket = static_cast<int>(descriptor);
        const int one = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, socket] {
            char chunk[4096];
            const ssize_t n = ::recv(socket, chunk, sizeof(chunk), MSG_DONTWAIT);
            if (n <= 0)
            {
                if (n == 0 || (errno != EAGAIN && errno != EINTR))
                    notifier->setEnabled(false);
                return;
            }
            ::send(socket, chunk, static_cast<size_t>(n), MSG_NOSIGNAL);
        });
    }
};

int RunNotifierPeer(QCoreApplication& application)
{
    cNotifierEchoServer server;
    if (!server.listen(QHostAddress(QHostAddress::LocalHost), 0))
        return 1;
    std::printf("%d 0\n", server.serverPort());
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    return application.exec();
}

// A peer process and what it printed: its port and the echo object's handle.
struct sPeer
{
    std::unique_ptr<QProcess> mProcess;
    UWORD mPort = 0;
    UWORD mHandle = 0;
};

sPeer StartPeer(const char* mode)
{
    sPeer peer;
    peer.mProcess = std::make_unique<QProcess>();
    peer.mProcess->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    peer.mProcess->waitForStarted(5000);
    if (!peer.mProcess->waitForReadyRead(5000))
        return peer;
    const QList<QByteArray> words = peer.mProcess->readLine().trimmed().split(' ');
    peer.mPort = static_cast<UWORD>(words.value(0).toUInt());
    peer.mHandle = static_cast<UWORD>(words.value(1).toUInt());
    return peer;
}

void StopPeer(sPeer& peer)
{
    if (!peer.mProcess)
        return;
    peer.mProcess->write("quit\n");
    peer.mProcess->closeWriteChannel();
    if (!peer.mProcess->waitForFinished(5000))
        peer.mProcess->kill();
}

// The KVNet side of this process: router, pump, connection manager and a sink.
class cKVNetSide
{
public:
    bool Start()
    {
        mPeer = StartPeer("--peer-kvnet");
        if (mPeer.mPort == 0)
            return false;
        std::FILE* quiet = std::fopen("/dev/null", "w");
        SetTracePrintStream(quiet);
        cNetworkConnection::AllowInstanceOf(true);
        cNetworkConnection::InstallNetworkInitialiser();
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
        cNetworkConnection::Instance()->InitialiseLostComms();
        cNetworkConnection::Instance()->SetKVNetPort(mPeer.mPort);
        mPump = std::make_unique<cSyscallThread>();
        mPump->StartSyscall();
        {
            cSyscallPollLocker lock;
            mSink = new cSinkObject;
            mControl = std::make_unique<cFXUnit::cFXCCIntermediate>("Bench FX Control");
            SubscribeSinkToControl();
        }
        mConnection = cNetworkConnection::Instance()->OutgoingRemoteConnection("127.0.0.1");
        return mConnection != KVNet::cNoConnection;
    }
    void Stop()
    {
        if (mPump)
            mPump->QuitSyscallAndWait();
        if (cNetworkConnection* manager = cNetworkConnection::Published())
        {
            manager->UninitialiseLostComms();
            cNetworkConnection::DeleteInstance();
        }
        if (mSink)
        {
            cSyscallPollLocker lock;
            mControl.reset();
            delete mSink;
            mSink = nullptr;
        }
        mPump.reset();
        if (gRegistryRouter)
            UninitialiseSyscall();
        StopPeer(mPeer);
    }
    void Send(UWORD value) { mSink->Send(mConnection, mPeer.mHandle, value); }
    // The peer's echoes go to the program's FX control, which stores each
    // value and informs the sink, its subscriber, as it informs the rack's
    // controls: the round trip of a unit's answer through a product object.
    void PingPong(int count)
    {
        mSink->PingPong(mConnection, mPeer.mHandle, mControl->GetAudioObject()->GetHandle(), count);
    }
    cSinkObject& Sink() { return *mSink; }

private:
    // Under the dispatch lock.
    void SubscribeSinkToControl()
    {
        sSubscribeRecord record;
        record.mConnectionId = KVNet::cLocalConnection;
        record.mHandle = mSink->GetHandle();
        record.mDestinationMethod = cEchoHandleMethod;
        record.mSourceMethod = M_CONTINUOUS_CONTROLLER_VALUE;
        cKVNetMessage subscribe(sSubscribeRecord::cLength);
        subscribe.mConnectionId = KVNet::cLocalConnection;
        subscribe.mDestination = mControl->GetAudioObject()->GetHandle();
        subscribe.mSource = mSink->GetHandle();
        subscribe.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        cKVNetWriter writer(subscribe.Data(), sSubscribeRecord::cLength);
        record.Write(writer);
        mControl->GetAudioObject()->EntrypointMessage(subscribe);
    }

    sPeer mPeer;
    std::unique_ptr<cSyscallThread> mPump;
    cSinkObject* mSink = nullptr;
    std::unique_ptr<cFXUnit::cFXCCIntermediate> mControl;
    UWORD mConnection = KVNet::cNoConnection;
};

// The same bytes over a bare TCP socket to the echo process.
class cRawSide
{
public:
    // `mode` names the peer; the frame goes to the peer's echo object where it has one.
    bool Start(const char* mode = "--peer-raw")
    {
        mPeer = StartPeer(mode);
        if (mPeer.mPort == 0)
            return false;
        mSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(mPeer.mPort);
        if (::connect(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            return false;
        const int one = 1;
        ::setsockopt(mSocket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        // The frame of a 2-byte parameter message, as the KVNet side sends it.
        const UBYTE frame[14] = {0xF0, 0, 1, 0, 1, 0, 1, 0x10, 0x00, 0, 2, 0x12, 0x34, 0xF7};
        std::memcpy(mFrame, frame, sizeof(frame));
        if (mPeer.mHandle != 0)
        {
            mFrame[3] = static_cast<UBYTE>(mPeer.mHandle >> 8);
            mFrame[4] = static_cast<UBYTE>(mPeer.mHandle & 0xFF);
        }
        return true;
    }
    void Stop()
    {
        if (mSocket >= 0)
            ::close(mSocket);
        mSocket = -1;
        StopPeer(mPeer);
    }
    // Writes `count` frames, one write each as the transport does (or all in one write),
    // and reads back every echoed byte.
    bool RoundTrip(int count, bool oneWrite = false)
    {
        if (oneWrite)
        {
            std::vector<UBYTE> all(sizeof(mFrame) * static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
                std::memcpy(all.data() + i * sizeof(mFrame), mFrame, sizeof(mFrame));
            for (size_t done = 0; done < all.size();)
            {
                const ssize_t n = ::write(mSocket, all.data() + done, all.size() - done);
                if (n <= 0)
                    return false;
                done += static_cast<size_t>(n);
            }
        }
        else
            for (int i = 0; i < count; ++i)
                if (::write(mSocket, mFrame, sizeof(mFrame)) != static_cast<ssize_t>(sizeof(mFrame)))
                    return false;
        long expected = static_cast<long>(count) * static_cast<long>(sizeof(mFrame));
        char buffer[65536];
        while (expected > 0)
        {
            const ssize_t n = ::read(mSocket, buffer, sizeof(buffer));
            if (n <= 0)
                return false;
            expected -= n;
        }
        return true;
    }

private:
    sPeer mPeer;
    int mSocket = -1;
    UBYTE mFrame[14];
};

void BM_KVNetThroughput(benchmark::State& state)
{
    cKVNetSide side;
    if (!side.Start())
    {
        side.Stop();
        state.SkipWithError("KVNet peer did not start");
        return;
    }
    long expected = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < cBatch; ++i)
            side.Send(static_cast<UWORD>(i));
        expected += cBatch;
        if (!side.Sink().WaitForCount(expected))
        {
            state.SkipWithError("echoes missing");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * cBatch);
    side.Stop();
}

// Argument 0: one write per frame, as KVNet writes; 1: the whole batch in one
// write (the limit of the limit).
void BM_RawTcpThroughput(benchmark::State& state)
{
    const bool oneWrite = state.range(0) != 0;
    cRawSide side;
    if (!side.Start())
    {
        side.Stop();
        state.SkipWithError("raw peer did not start");
        return;
    }
    for (auto _ : state)
        if (!side.RoundTrip(cBatch, oneWrite))
        {
            state.SkipWithError("echo failed");
            break;
        }
    state.SetItemsProcessed(state.iterations() * cBatch);
    side.Stop();
}

// Round trips one after another, cPingPong per iteration; the counter gives the time of one.
constexpr int cPingPong = 100;

void BM_KVNetRoundTrip(benchmark::State& state)
{
    cKVNetSide side;
    if (!side.Start())
    {
        side.Stop();
        state.SkipWithError("KVNet peer did not start");
        return;
    }
    long expected = 0;
    for (auto _ : state)
    {
        expected += cPingPong;
        side.PingPong(cPingPong);
        if (!side.Sink().WaitForCount(expected))
        {
            state.SkipWithError("echo missing");
            break;
        }
    }
    state.counters["round_trip"] = benchmark::Counter(static_cast<double>(state.iterations() * cPingPong),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    side.Stop();
}

// Argument 0: to the raw echo; 1: to the event-loop echo reading the descriptor;
// 2: to the Qt-socket echo; 3: to the KVNet peer's echo object (the bare socket
// says no HELLO, so the peer's handshake time-out bounds that run to 10 s).
void BM_RawTcpRoundTrip(benchmark::State& state)
{
    static const char* const cModes[] = {"--peer-raw", "--peer-notifier", "--peer-qt", "--peer-kvnet"};
    cRawSide side;
    if (!side.Start(cModes[state.range(0)]))
    {
        side.Stop();
        state.SkipWithError("raw peer did not start");
        return;
    }
    for (auto _ : state)
        for (int i = 0; i < cPingPong; ++i)
            if (!side.RoundTrip(1))
            {
                state.SkipWithError("echo failed");
                break;
            }
    state.counters["round_trip"] = benchmark::Counter(static_cast<double>(state.iterations() * cPingPong),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    side.Stop();
}

// KVNet and the raw socket in turn, in the same run, each against its own
// peer process, so that a busy machine slows neither more than the other.
// The work is done in pairs, the same work once over each. "kvnet_ms" and
// "raw_ms" are the mean times of one iteration's work.
//
// Unpaired, the raw work goes first and "ratio", which "goal_met" holds to
// the goal, is KVNet's summed time over the raw socket's.
//
// Paired, KVNet goes first in every other pair, so that neither always runs
// on what the other left warm or cold, and "ratio" is the median of the
// pairs' ratios. A round trip takes tens of microseconds, and one that the
// machine's other work deschedules takes a thousand or more, on either side.
// A ratio of summed times is then decided by where the few slow ones happened
// to fall, and on a busy machine it swings from well within the goal to well
// outside it between runs; a pair that either side lost to the machine moves
// the median by one place, not by its size. "ratio_p25" and "ratio_p75" say
// how much the pairs spread, and "mean_ratio" is the ratio of the sums.
//
// Each work returns its time in seconds, or a negative number when echoes
// are missing.
enum class ePairing
{
    eRawFirstSummed,
    eAlternatingMedian
};

template<typename tRawWork, typename tKVNetWork>
void RunBesideRaw(benchmark::State& state, double goal, int pairsPerIteration, ePairing pairing, tRawWork rawWork,
                  tKVNetWork kvnetWork)
{
    const bool paired = pairing == ePairing::eAlternatingMedian;
    cKVNetSide kvnet;
    cRawSide raw;
    if (!kvnet.Start() || !raw.Start())
    {
        kvnet.Stop();
        raw.Stop();
        state.SkipWithError("a peer did not start");
        return;
    }
    std::vector<double> ratios;
    double kvnetSeconds = 0;
    double rawSeconds = 0;
    bool kvnetFirst = false;
    bool failed = false;
    for (auto _ : state)
    {
        for (int pair = 0; pair < pairsPerIteration && !failed; ++pair)
        {
            kvnetFirst = paired && !kvnetFirst;
            const double kvnetFirstTime = kvnetFirst ? kvnetWork(kvnet) : 0;
            const double rawTime = rawWork(raw);
            const double kvnetTime = kvnetFirst ? kvnetFirstTime : kvnetWork(kvnet);
            failed = kvnetTime <= 0 || rawTime <= 0;
            kvnetSeconds += kvnetTime;
            rawSeconds += rawTime;
            ratios.push_back(kvnetTime / rawTime);
        }
        if (failed)
        {
            state.SkipWithError("echoes missing");
            break;
        }
    }
    kvnet.Stop();
    raw.Stop();
    if (failed)
        return;
    const double iterations = state.iterations() > 0 ? double(state.iterations()) : 1;
    const double summed = rawSeconds > 0 ? kvnetSeconds / rawSeconds : 0;
    double ratio = summed;
    state.counters["kvnet_ms"] = 1000 * kvnetSeconds / iterations;
    state.counters["raw_ms"] = 1000 * rawSeconds / iterations;
    if (paired)
    {
        std::sort(ratios.begin(), ratios.end());
        ratio = Quantile(ratios, 0.5);
        state.counters["mean_ratio"] = summed;
        state.counters["ratio_p25"] = Quantile(ratios, 0.25);
        state.counters["ratio_p75"] = Quantile(ratios, 0.75);
    }
    state.counters["ratio"] = ratio;
    state.counters["goal_met"] = ratio > 0 && ratio <= goal ? 1 : 0;
}

using tClock = std::chrono::steady_clock;

double SecondsSince(tClock::time_point start, tClock::time_point end = tClock::now())
{
    return std::chrono::duration<double>(end - start).count();
}

// cBatch messages echoed one for one, a pair per iteration: KVNet beside one
// raw write per frame (goal within 1.3x). Wall-clock time on this thread: the
// work runs in other threads and processes. Unpaired: a batch takes longer
// than KVNet's threads stay awake without work, so alternating would start
// every other KVNet batch with its threads awake and the rest with them
// asleep, and a median would fall between the two.
void BM_KVNetThroughputBesideRaw(benchmark::State& state)
{
    long expected = 0;
    RunBesideRaw(
        state, 1.3, 1, ePairing::eRawFirstSummed,
        [](cRawSide& raw) {
            const tClock::time_point start = tClock::now();
            return raw.RoundTrip(cBatch) ? SecondsSince(start) : -1;
        },
        [&expected](cKVNetSide& kvnet) {
            const tClock::time_point start = tClock::now();
            for (int i = 0; i < cBatch; ++i)
                kvnet.Send(static_cast<UWORD>(i));
            expected += cBatch;
            return kvnet.Sink().WaitForCount(expected) ? SecondsSince(start) : -1;
        });
    state.SetItemsProcessed(state.iterations() * cBatch);
}

// cPingPong round trips one after another per iteration, in pairs of blocks
// of cPingBlock: KVNet beside the raw echo (goal within 1.2x). A raw block
// ends when its last echo is read, on the thread that reads it; a KVNet block
// when its last echo, taken by the program's FX control, reaches the sink
// the control informs, so that neither pays for handing the result back to
// this thread.
constexpr int cPingBlock = 5;

void BM_KVNetRoundTripBesideRaw(benchmark::State& state)
{
    long expected = 0;
    RunBesideRaw(
        state, 1.2, cPingPong / cPingBlock, ePairing::eAlternatingMedian,
        [](cRawSide& raw) {
            const tClock::time_point start = tClock::now();
            for (int i = 0; i < cPingBlock; ++i)
                if (!raw.RoundTrip(1))
                    return -1.0;
            return SecondsSince(start);
        },
        [&expected](cKVNetSide& kvnet) {
            expected += cPingBlock;
            const tClock::time_point start = tClock::now();
            kvnet.PingPong(cPingBlock);
            return kvnet.Sink().WaitForCount(expected) ? SecondsSince(start, kvnet.Sink().LastEchoAt()) : -1;
        });
    state.counters["round_trip"] = benchmark::Counter(static_cast<double>(state.iterations() * cPingPong),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
}

BENCHMARK(BM_KVNetThroughput)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawTcpThroughput)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KVNetRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawTcpRoundTrip)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KVNetThroughputBesideRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KVNetRoundTripBesideRaw)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--peer-kvnet") == 0)
        return RunKVNetPeer(application);
    if (argc > 1 && std::strcmp(argv[1], "--peer-raw") == 0)
        return RunRawPeer();
    if (argc > 1 && std::strcmp(argv[1], "--peer-qt") == 0)
        return RunQtPeer(application);
    if (argc > 1 && std::strcmp(argv[1], "--peer-notifier") == 0)
        return RunNotifierPeer(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
