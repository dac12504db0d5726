// A peer on a real loopback connection floods the program with broken frames
// and with requests whose refusals each name what the peer sent: the event
// log keeps the lines of earlier runs, and the flood comes down to a few
// lines and their counts.

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cRepeatedLineLimiter.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/cEventLoggerController.h"
#include "KVNet/EventLog/cFileEventLogger.h"
#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/cConnectionBase.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/Network/cTransportFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace EventLogFloodTests
{
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every generation of the log, oldest first.
QByteArray AllLogs()
{
    const QString log = cFileLocations::EventLogDirectory() + cFileLocations::EventLogFileName();
    QByteArray all;
    for (int generation = cFileEventLogger::cGenerations; generation > 0; --generation)
        all += ReadAll(log + QLatin1Char('.') + QString::number(generation));
    return all + ReadAll(log);
}

// A registry find that names a host: refused with a line that quotes the
// name, a name of its own each time (letters, so that no two read alike).
QByteArray HostFindFrame(int number)
{
    std::string name = "10.9.8.7/";
    for (int n = number; n > 0 || name.size() < 12; n /= 26)
        name += char('a' + n % 26);
    cKVNetMessage find(static_cast<UWORD>(name.size() + 1));
    find.mDestination = KVNet::cRouterHandle;
    find.mSource = 21;
    find.mMethod = M_REG_FIND_OBJECT;
    find.SetDataBufferString(0, name.c_str());
    QByteArray frame(find.mLength + KVNetTransport::cMessageFrameOverhead, '\0');
    cConnectionBase::WriteMessageFrame(find, reinterpret_cast<UBYTE*>(frame.data()));
    return frame;
}

// A message frame whose end byte is wrong: dropped with an error line.
QByteArray BrokenFrame()
{
    cKVNetMessage message(4);
    message.mDestination = 5;
    message.mMethod = 0x1000;
    QByteArray frame(message.mLength + KVNetTransport::cMessageFrameOverhead, '\0');
    cConnectionBase::WriteMessageFrame(message, reinterpret_cast<UBYTE*>(frame.data()));
    frame[frame.size() - 1] = char(0x55);
    return frame;
}

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}
} // namespace EventLogFloodTests

using namespace EventLogFloodTests;

class EventLogFloodTest : public cTransportFixture
{
protected:
    void SetUp() override
    {
        cFileLocations::SetRootFolders(mHome.filePath("home"), mHome.filePath("data"));
        cTransportFixture::SetUp();
    }
    void TearDown() override
    {
        cTransportFixture::TearDown();
        cFileLocations::ResetRootFolders();
    }
    QTemporaryDir mHome;
};

// The frames sent are 20,000 (or VANTOR_FLOOD_FRAMES, for a measurement by
// hand, with VANTOR_FLOOD_BACKLOG frames sent between two deliveries of the
// router), half broken, half refused finds: had every refusal reached the log,
// it would have filled every generation many times over.
TEST_F(EventLogFloodTest, APeersFloodKeepsTheEarlierRunsLinesInTheLog)
{
    long frames = 20000;
    if (const char* asked = std::getenv("VANTOR_FLOOD_FRAMES"))
        frames = std::atol(asked);
    long backlog = 20000;
    if (const char* asked = std::getenv("VANTOR_FLOOD_BACKLOG"))
        backlog = std::max(std::atol(asked), 20000L);
    {
        // An earlier run.
        cEventLoggerController* earlier = cEventLoggerController::InitEventLogger();
        cEventLogger::InstanceQuiet()->EventLoggerReportHistory("Application Started");
        cEventLogger::InstanceQuiet()->EventLoggerReportHistory("System Started");
        cEventLogger::InstanceQuiet()->EventLoggerReportHistory("Application Stopped");
        delete earlier;
    }
    cEventLoggerController* controller = cEventLoggerController::InitEventLogger();
    cFakeUnit unit;
    ASSERT_EQ(1, ConnectTo(unit));
    ASSERT_TRUE(WaitFor([&] { return unit.NumberOfConnections() == 1; }));
    cProbeObject probe("Local Probe");
    // The peer's flood is this case's own doing: what it makes the program
    // print is taken in here and checked, not left in the test's log.
    auto printed = std::make_unique<cTraceCapture>(cTraceCapture::sPrintedOnly{});

    const long residentBefore = ResidentKiB();
    const QByteArray broken = BrokenFrame();
    constexpr int cFramesPerWrite = 500;
    QElapsedTimer flood;
    flood.start();
    for (long sent = 0; sent < frames;)
    {
        QByteArray bytes;
        for (int i = 0; i < cFramesPerWrite && sent < frames; ++i, ++sent)
            bytes += sent % 2 ? HostFindFrame(int(sent)) : broken;
        unit.SendRaw(bytes);
        // The peer's socket is written as the test's loop runs; the router
        // delivers every `backlog` frames, so that what it is sent queues up
        // meanwhile; the refusals the peer is answered with are not kept
        // (they would weigh in the process's size).
        if (sent % 20000 == 0)
            QCoreApplication::processEvents();
        if (sent % backlog == 0)
        {
            WaitFor([] { return false; }, 1);
            unit.ForgetReceived();
        }
    }
    cKVNetMessage after(2);
    after.mDestination = probe.GetHandle();
    after.mMethod = PARAMETER_BASE;
    after.SetDataBufferUWORD(0, 0x0303);
    unit.SendMessage(after);
    ASSERT_TRUE(WaitFor([&] { return probe.ReceivedWith(PARAMETER_BASE).size() == 1; }, 600000));
    const long floodMs = long(flood.elapsed());
    unit.ForgetReceived();
    QCoreApplication::processEvents();
    const long residentAfterFlood = ResidentKiB();
    // A burst's growth goes back within two of the pool's trim periods.
    const int settleMs = frames > 1000000 ? 32000 : 0;
    WaitFor([] { return false; }, settleMs);
    const long residentLater = ResidentKiB();
    FlushRepeatedTraces();
    // Each is the peer's fault, none this program's error; the broken frames,
    // all alike, are printed a few times and then counted.
    EXPECT_EQ(printed->CountPrinted("ERROR: "), 0) << printed->Printed().substr(0, 2000);
    EXPECT_GE(printed->CountPrinted("No message delimiter"), 1);
    EXPECT_LT(printed->CountPrinted("No message delimiter"), 100);
    EXPECT_GE(printed->CountPrinted("names a host - refused"), 1);
    printed.reset();
    delete controller;

    const QByteArray all = AllLogs();
    std::printf("%ld frames in %ld ms; the log holds %lld bytes, %lld lines; resident %ld KiB before, %ld KiB "
                "after the flood, %ld KiB %d ms later\noldest line: %s\n",
                frames, floodMs, static_cast<long long>(all.size()), static_cast<long long>(all.count('\n')),
                residentBefore, residentAfterFlood, residentLater, settleMs, all.left(all.indexOf('\n')).constData());
    // The earlier run's lines stay; the flood is told, with its counts.
    for (const char* text : {"Application Started", "System Started", "Application Stopped", "names a host - refused",
                             "No message delimiter", "held back"})
        EXPECT_TRUE(all.contains(text)) << text;
    EXPECT_LT(all.count('\n'), 400);
}
