/*
 * Tests the fader calibration client against a manager with one recording board, then the
 * detection of touch-screen hidraw names and the worker that runs a tester on them. Requests
 * travel from client to manager to board, and a confirmation comes back and is emitted as a
 * signal; both ways need the links queued by CreateAssignments and made by ticking the builder.
 * The touch-screen half uses no real shell or tester: a table answers the listing commands, and a
 * callback records the tester runs and gives their results. Objects with a signal are watched by a
 * spy made before the action.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TestSupport/WaitUntil.h"
#include "UtilityTestParts.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TouchScreen/Forms/Setup/Utility/cFaderCalibrationClient.h"
#include "TouchScreen/Forms/Setup/Utility/cTouchScreenCalibration.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace UtilityCalibrationTesting
{
using UtilityTestParts::cRecordingFaderBoard;
using UtilityTestParts::tLog;

class FaderCalibrationClient : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The manager asks this callback for its drivers and gets a raw pointer to mBoard, which
        // the fixture owns. TearDown resets the manager while the board still exists.
        mManager.reset(new cFaderCalibrationManager([this] { return std::vector<iFaderCalibrationDriver*>{&mBoard}; }));
        {
            cSyscallPollLocker lock;
            mClient.reset(new cFaderCalibrationClient(cTouchScreenServices::ProcessStyles(), gSystemBuilder));
        }
        Pump();
    }
    void TearDown() override
    {
        // Client and manager both go, and the router is pumped once more, before the base fixture
        // is taken down.
        mClient.reset();
        mManager.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Ticks the builder until it has made every link it was given.
    bool Linked()
    {
        return WaitUntil([&] {
            Tick();
            // One link is looked at in each direction: the client's list for requests and the
            // manager's list for confirmations. A count still at 0, or above 1 from a duplicate
            // link, keeps the wait going until it gives up and returns false.
            return mClient->GetNumberOfInformListItems(FaderCalibrationProtocol::P_CALIBRATE) == 1 &&
                   mManager->GetNumberOfInformListItems(FaderCalibrationProtocol::P_POINT_CALIBRATED) == 1;
        });
    }

    cRecordingFaderBoard mBoard;
    std::unique_ptr<cFaderCalibrationManager> mManager;
    std::unique_ptr<cFaderCalibrationClient> mClient;
};

TEST_F(FaderCalibrationClient, LinksByNameOneWayWithoutSync)
{
    cLinkCommandRecorder recorder;
    mClient->CreateAssignments();
    // The order counts, as whole vectors are compared: the confirmation link 0x1004 runs from
    // manager to client and comes first, then the four requests 0x1000 to 0x1003 run the other
    // way.
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{
                  "Fader Calibration Manager 0x1004 -> Fader Calibration Client 0x1004 sync 0 remove 0 bidirectional 0",
                  "Fader Calibration Client 0x1000 -> Fader Calibration Manager 0x1000 sync 0 remove 0 bidirectional 0",
                  "Fader Calibration Client 0x1001 -> Fader Calibration Manager 0x1001 sync 0 remove 0 bidirectional 0",
                  "Fader Calibration Client 0x1002 -> Fader Calibration Manager 0x1002 sync 0 remove 0 bidirectional 0",
                  "Fader Calibration Client 0x1003 -> Fader Calibration Manager 0x1003 sync 0 remove 0 bidirectional 0",
              }));
    // The recorded text has no datagram field, so it is checked on the commands themselves.
    for (const sParameterLinkingCommand& command : recorder.Commands())
        EXPECT_EQ(command.mDatagram, 0);
}

// The client queues its links on the builder it was made with, not the
// process's.
TEST_F(FaderCalibrationClient, QueuesItsLinksOnTheBuilderItWasGiven)
{
    struct sLines : iLinkCommandObserver
    {
        void LinkCommandQueued(const sParameterLinkingCommand& command) override
        {
            mLines.push_back(cLinkCommandRecorder::Line(command));
        }
        std::vector<std::string> mLines;
    } own;
    std::unique_ptr<cSystemBuilder> builder;
    {
        cSyscallPollLocker lock;
        // The fixture's client goes before its replacement is made, so two clients of the same
        // name, which the links are found by, do not exist together.
        mClient.reset();
        builder.reset(new cSystemBuilder("Calibration Test Builder", 0, false, 0,
                                         cConnectionTerminatedBehaviourDelegate::eKeepWorking, nullptr));
        mClient.reset(new cFaderCalibrationClient(cTouchScreenServices::ProcessStyles(), builder.get()));
    }
    builder->SetLinkCommandObserver(&own);
    // Watches the process's builder while the local observer watches the new one; an empty list
    // here and five lines there show which builder was used.
    cLinkCommandRecorder process;
    mClient->CreateAssignments();
    EXPECT_TRUE(process.Lines().empty());
    ASSERT_EQ(own.mLines.size(), 5u);
    EXPECT_EQ(own.mLines.front(),
              "Fader Calibration Manager 0x1004 -> Fader Calibration Client 0x1004 sync 0 remove 0 bidirectional 0");
    // The observer is taken off first, then the client goes before the builder whose pointer it
    // was given. TearDown later resets an already empty mClient, which does nothing.
    builder->SetLinkCommandObserver(nullptr);
    cSyscallPollLocker lock;
    mClient.reset();
    builder.reset();
}

TEST_F(FaderCalibrationClient, RequestsReachTheBoardsAndEachRecordedPointIsConfirmed)
{
    QSignalSpy calibrated(mClient.get(), &cFaderCalibrationClient::Calibrated);
    // Unlinked, a request goes nowhere and nothing comes back.
    mClient->Calibrate(eFaderCalibrationPlus10dB);
    Pump();
    EXPECT_TRUE(mBoard.mLog.empty());

    mClient->CreateAssignments();
    ASSERT_TRUE(Linked());
    mClient->EnterFaderCalibration();
    mClient->Calibrate(eFaderCalibrationGEQLine);
    mClient->CancelFaderCalibration();
    mClient->ExitFaderCalibration();
    Pump();
    // The log begins with Enter, so the request made before linking was not held back and
    // delivered later. The 2 is the value of eFaderCalibrationGEQLine.
    EXPECT_EQ(mBoard.mLog, (tLog{"Enter", "Calibrate 2", "Cancel", "Exit"}));
    // Four requests were sent, but only the calibrate one brings a confirmation.
    ASSERT_EQ(calibrated.count(), 1);
    EXPECT_EQ(calibrated.at(0).at(0).value<eFaderCalibrationPoint>(), eFaderCalibrationGEQLine);
}

TEST_F(FaderCalibrationClient, OnlyTheConfirmationMethodEmits)
{
    QSignalSpy calibrated(mClient.get(), &cFaderCalibrationClient::Calibrated);
    const UBYTE point = 3;
    // Posted straight to the client's handle, so no links are needed. Of the three messages only
    // this one has both the right method and a point; the next has another method, and the last
    // has the right method but no data.
    Post(mClient->GetHandle(), FaderCalibrationProtocol::P_POINT_CALIBRATED, &point, 1);
    Post(mClient->GetHandle(), FaderCalibrationProtocol::P_CALIBRATE, &point, 1);
    Post(mClient->GetHandle(), FaderCalibrationProtocol::P_POINT_CALIBRATED);
    Pump();
    ASSERT_EQ(calibrated.count(), 1);
    EXPECT_EQ(calibrated.at(0).at(0).value<eFaderCalibrationPoint>(), eFaderCalibrationMinus30dB);
}

// ---------------------------------------------------------------------------

struct sListing
{
    // False makes the command fail just as if it were not in the table.
    bool mOk;
    QString mOutput;
};

// A shell that answers each listing command from a table and logs every command.
class cStandInShell
{
public:
    tTouchScreenShellRunner Runner()
    {
        // The runner captures this shell, so the shell must outlive whatever holds the runner.
        // Listings are looked up at call time, so a test may change them between two detections.
        return [this](const QString& command, int* exitCode, QString* output, QString*) {
            // Logged before the lookup, so failed and unknown commands count too.
            mCommands.append(command);
            const auto found = mListings.find(command);
            if (found == mListings.end() || !found->mOk)
            {
                *exitCode = 1;
                return false;
            }
            *exitCode = 0;
            *output = found->mOutput;
            return true;
        };
    }
    // Keyed by the exact command text; a command that differs by one character fails.
    QMap<QString, sListing> mListings;
    QStringList mCommands;
};

// The device path shared by event2 and hidraw1, which is what ties the touch node to its hidraw
// name.
const QString cDevice = QStringLiteral("../../devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0/0003:0EEF:C000.0001");

void AddExampleListings(cStandInShell& shell)
{
    // The chain to follow is ts_0 to event2, event2 to cDevice, and cDevice to hidraw1. The
    // entries event1 and hidraw0 lie on other devices and must not be picked.
    shell.mListings[QStringLiteral("ls -l /dev/input/ts_*")] = {
        true, QStringLiteral("lrwxrwxrwx 1 root root 6 Jan  1 00:00 /dev/input/ts_0 -> event2\n")};
    // Lines end here in a carriage return, a blank line and a newline, and the hidraw listing uses
    // a form feed, so detection has to cope with mixed separators.
    shell.mListings[QStringLiteral("ls -l /sys/class/input/")] = {
        true, QStringLiteral(
                  "total 0\r"
                  "lrwxrwxrwx 1 root root 0 Jan  1 00:00 event1 -> ../../devices/platform/i8042/input/input1/event1\n\n"
                  "lrwxrwxrwx 1 root root 0 Jan  1 00:00 event2 -> ") +
                  cDevice + QStringLiteral("/input/input3/event2\n")};
    shell.mListings[QStringLiteral("ls -l /sys/class/hidraw/")] = {
        true, QStringLiteral("lrwxrwxrwx 1 root root 0 Jan  1 00:00 hidraw0 -> ../../devices/other/hidraw/hidraw0\f"
                             "lrwxrwxrwx 1 root root 0 Jan  1 00:00 hidraw1 -> ") +
                  cDevice + QStringLiteral("/hidraw/hidraw1\n")};
}

TEST(TouchScreenCalibration, WorkingFoldersByTask)
{
    EXPECT_EQ(cTouchScreenCalibration::GetWorkingDirectory(0), QStringLiteral("/home/zem/bin/TestTouchScreen"));
    EXPECT_EQ(cTouchScreenCalibration::GetWorkingDirectory(1), QStringLiteral("/home/zem/bin/CalibrateTouchScreen"));
    // A task number past the two known ones gives an empty folder, not a default one.
    EXPECT_TRUE(cTouchScreenCalibration::GetWorkingDirectory(2).isEmpty());
}

TEST(TouchScreenCalibration, DetectionFollowsTheLinksFromTheTouchNodeToItsHidraw)
{
    cStandInShell shell;
    AddExampleListings(shell);
    cTouchScreenCalibration runner(nullptr);
    runner.SetShellRunner(shell.Runner());
    runner.DetectHidraw();
    EXPECT_TRUE(runner.IsHidrawDetected());
    EXPECT_EQ(runner.GetHidrawTokens(), QStringList{QStringLiteral("hidraw1")});

    // Without a touch screen the first listing fails: no names, nothing more is listed.
    shell.mListings[QStringLiteral("ls -l /dev/input/ts_*")].mOk = false;
    // Cleared so that the count below covers the second detection alone.
    shell.mCommands.clear();
    runner.DetectHidraw();
    // The runner still held hidraw1 from the first detection; a failed one must drop it.
    EXPECT_FALSE(runner.IsHidrawDetected());
    EXPECT_TRUE(runner.GetHidrawTokens().isEmpty());
    EXPECT_EQ(shell.mCommands.size(), 1);
}

TEST(TouchScreenCalibration, StartingATaskRunsNothingAndNeverFinishes)
{
    cStandInShell shell;
    AddExampleListings(shell);
    cTouchScreenCalibration runner(nullptr);
    runner.SetShellRunner(shell.Runner());
    QSignalSpy finished(&runner, &cTouchScreenCalibration::TouchscreenCalibrationFinished);
    runner.RunTouchScreenCalibration(cTouchScreenCalibration::eCalibrateTouchScreen);
    // Gives a queued signal the chance to arrive, so that the zero count below means something.
    QCoreApplication::processEvents();
    EXPECT_TRUE(shell.mCommands.isEmpty());
    EXPECT_EQ(finished.count(), 0);
    // The listings would have succeeded, so this shows that starting a task does not detect by
    // itself.
    EXPECT_FALSE(runner.IsHidrawDetected());
}

struct sTesterRun
{
    // The members keep the order of the runner callback's parameters, which the brace
    // initialisation in RunWorker relies on.
    QString mProgram;
    QStringList mArguments;
    QString mFolder;
};

// Runs a worker to its end and gives its exit code (-2 when it never finished).
int RunWorker(const QStringList& tokens, std::vector<bool> results, std::vector<sTesterRun>& runs)
{
    cTouchScreenCalibrationWorkerThread worker(
        nullptr, QStringLiteral("/home/zem/bin/TestTouchScreen"), tokens,
        [&](const QString& program, const QStringList& arguments, const QString& folder) {
            runs.push_back({program, arguments, folder});
            // The run is pushed first, so the first run reads results[0]. There must be a result
            // for each run, as at() throws past the end.
            return results.at(runs.size() - 1);
        });
    // Connected before the start, so a worker that ends at once is not missed.
    QSignalSpy finished(&worker, &cTouchScreenCalibrationWorkerThread::TouchscreenCalibrationFinished);
    worker.start();
    // The signal alone does not mean the thread has ended; the wait lets it end before the worker
    // goes out of scope.
    const bool ended = WaitUntil([&] { return finished.count() == 1; }) && worker.wait(cWaitBoundMs);
    return ended ? finished.at(0).at(0).toInt() : -2;
}

TEST(TouchScreenCalibrationWorker, ReportsFailureOfAnyRunAfterRunningEveryDevice)
{
    std::vector<sTesterRun> runs;
    EXPECT_EQ(RunWorker({}, {}, runs), 0);
    EXPECT_TRUE(runs.empty());

    // A name from a system listing stays one argument: nothing it holds is run.
    const QString hostile = QStringLiteral("hidraw0; touch /tmp/x");
    // The first run fails and the second succeeds: the failure does not stop the second run, and
    // the later success does not hide it.
    EXPECT_EQ(RunWorker({hostile, QStringLiteral("hidraw1")}, {false, true}, runs), -1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].mProgram, QStringLiteral("/home/zem/bin/eSensorTester_x32"));
    EXPECT_EQ(runs[0].mArguments,
              (QStringList{QStringLiteral("-p"), QStringLiteral("/dev/") + hostile, QStringLiteral("-i"),
                           QStringLiteral("/home/zem/bin/TestTouchScreen/SensorTestDefault.ini")}));
    EXPECT_EQ(runs[1].mArguments.at(1), QStringLiteral("/dev/hidraw1"));
    EXPECT_EQ(runs[1].mFolder, QStringLiteral("/home/zem/bin/TestTouchScreen"));
}

TEST(TouchScreenCalibrationWorker, WithoutAGivenRunnerEveryRunFails)
{
    // One device is needed here, since an empty list would report 0 without trying a run.
    cTouchScreenCalibrationWorkerThread worker(nullptr, QString(), {QStringLiteral("hidraw0")});
    QSignalSpy finished(&worker, &cTouchScreenCalibrationWorkerThread::TouchscreenCalibrationFinished);
    worker.start();
    ASSERT_TRUE(WaitUntil([&] { return finished.count() == 1; }) && worker.wait(cWaitBoundMs));
    EXPECT_EQ(finished.at(0).at(0).toInt(), -1);
}
} // namespace UtilityCalibrationTesting
