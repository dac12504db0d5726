/*
 * Checks an application object from construction to deletion, then signal handling, the shell
 * calls and the disk helpers. In the running case an event goes from the logger through the server
 * to a probe object, and the test reads state shared with the pump under cSyscallPollLocker.
 * Deletion is observed through QPointer, which turns null when its object dies. File roots and
 * signal handlers belong to the whole process, so the tests that change them set them back at
 * their end.
 */
#include "KVNet/EventLog/DiskUtilities.h"
#include "KVNet/EventLog/ShellCommand.h"
#include "KVNet/EventLog/cApplicationBase.h"
#include "KVNet/EventLog/cEventLoggerController.h"
#include "KVNet/EventLog/cUnixSignalManager.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/EventLog/cBaseEventLogger.h"
#include "KVNet/EventLog/cEventLogServer.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <csignal>

namespace
{
class cTestApplication : public cApplicationBase
{
public:
    void TickEvent() override {}
};

// Creates the parent folders first, because QFile::open does not make them: "keep/precious.txt"
// needs "keep". The file is closed, and its byte written out, when the local QFile goes out of
// scope.
void MakeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}
}

TEST(ApplicationBase, DeletingWhenNothingWasCreated_DeletesOnlyTheSignalManager)
{
    auto* application = new cTestApplication;
    QPointer<cUnixSignalManager> manager = application->UnixSignalManager();
    ASSERT_FALSE(manager.isNull());
    EXPECT_EQ(application->ActionTickDriver(), nullptr);
    EXPECT_EQ(application->SyscallThread(), nullptr);
    EXPECT_EQ(application->EventLogServer(), nullptr);
    EXPECT_EQ(application->EventLoggerController(), nullptr);
    delete application;
    EXPECT_TRUE(manager.isNull());
}

class ApplicationBaseRunningTest : public cRouterFixture
{
};

// The whole set running: pump and tick threads carry a new event from the
// logger through the server to a subscriber, and deleting the application
// stops everything in order.
TEST_F(ApplicationBaseRunningTest, ServicesRunAndStopInOrder)
{
    QTemporaryDir root;
    // Set before the logger and the application exist, so that no path is looked up under the real
    // roots.
    cFileLocations::SetRootFolders(root.filePath("home"), root.filePath("data"));
    auto* logger = new cBaseEventLogger;
    auto* application = new cTestApplication;
    application->CreateSyscallThread();
    application->CreateActionTickDriver();
    application->CreateEventLogServer();
    cProbeObject client("Client", 11);
    {
        // The link is requested under the lock, which is released at the closing brace before the
        // threads start.
        cSyscallPollLocker lock;
        CreateAssignmentsUtility("Event Log Server", cEventLogServer::eNewEventMethod, "Client",
                                 cEventLogServer::eNewEventMethod, false, 0, 0);
    }
    SyscallSetStartTicks(true);
    application->StartSyscall();
    application->StartActionTicks();

    // One deadline covers both waits: if linking takes 4 seconds, the event has 6 left to arrive.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool linked = false;
    while (!linked && std::chrono::steady_clock::now() < deadline)
    {
        {
            // The inner scope gives the lock back before the yield, so the pump can get in and
            // complete the link.
            cSyscallPollLocker lock;
            linked = application->EventLogServer()->GetNumberOfInformListItems(cEventLogServer::eNewEventMethod) > 0;
        }
        std::this_thread::yield();
    }
    ASSERT_TRUE(linked);

    // Reported only once the server lists a subscriber, so a missing link cannot be why the event
    // fails to arrive.
    logger->EventLoggerReportEvent("running");
    bool received = false;
    while (!received && std::chrono::steady_clock::now() < deadline)
    {
        QCoreApplication::processEvents();
        cSyscallPollLocker lock;
        received = !client.ReceivedWith(cEventLogServer::eNewEventMethod).empty();
        if (!received)
            std::this_thread::yield();
    }
    EXPECT_TRUE(received);

    // The pump stops before anything is deleted, and the logger outlives the application whose
    // services use it.
    application->QuitSyscallAndWait();
    delete application;
    delete logger;
    cFileLocations::ResetRootFolders();
}

TEST(ApplicationBase, SecondLoggerController_KeepsTheFirstAndTraces)
{
    cTestApplication application;
    QPointer<cEventLoggerController> first = new cEventLoggerController(new cBaseEventLogger);
    // The refused controller stays the test's to delete, while the accepted one goes through
    // DeleteLoggerController.
    auto* second = new cEventLoggerController(new cBaseEventLogger);
    application.SetEventLoggerController(first);
    {
        cTraceCapture capture;
        application.SetEventLoggerController(second);
        EXPECT_TRUE(capture.Contains("EventLoggerController already set!"));
    }
    EXPECT_EQ(application.EventLoggerController(), first.data());
    delete second;
    application.DeleteLoggerController();
    EXPECT_TRUE(first.isNull());
}

TEST(UnixSignalManager, SigTerm_QuitsTheEventLoopOnTheMainThread)
{
    cUnixSignalManager manager;
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);
    // The second round shows that the handler and its notification still work after one signal has
    // been handled.
    for (int round = 0; round < 2; ++round)
    {
        // Fires only once exec() is running; a quit requested before that would have no effect on
        // the loop.
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        QTimer timeout;
        timeout.setSingleShot(true);
        // Exit code 7 tells a timeout from the signal's quit, which returns 0.
        QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        timeout.start(cWaitBoundMs);
        EXPECT_EQ(QCoreApplication::exec(), 0) << "round " << round;
    }
    std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

// EXPECT_EXIT runs the block in a child process, so the signal does not end the test run. Were the
// signal swallowed, exit(0) would follow and the KilledBySignal check would fail.
TEST(UnixSignalManager, SigTermWithNoManager_StillEndsTheProgram)
{
    // Before the first turn of the system (the start-up dialog) nothing would
    // read the signal: it must keep its usual effect, not be swallowed.
    EXPECT_EXIT(
        {
            cUnixSignalManager::SetUpUnixHandler();
            std::raise(SIGTERM);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

TEST(ShellCommand, RunsNothingAndSaysSo)
{
    int exitCode = 0;
    // Starts non-empty, so that finding it empty afterwards proves the call cleared it.
    QString out = "old", err;
    EXPECT_FALSE(RunShellCommand("ls", &exitCode, &out, &err));
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(err, "RunShellCommand only supported on Linux");
    EXPECT_FALSE(RunShellCommandFromCurrentProcess("ls", nullptr, nullptr, nullptr));
    EXPECT_TRUE(StartRunShellCommandChildProcess());
}

TEST(DiskUtilities, RecursivelyRemoveDirectory_StaysInsideTheFolder)
{
    QTemporaryDir root;
    MakeFile(root.filePath("keep/precious.txt"));
    MakeFile(root.filePath("parent/only/a/b.txt"));
    MakeFile(root.filePath("parent/only/.hidden"));
    // Following this link instead of removing it would delete precious.txt, which lies outside the
    // folder.
    QFile::link(root.filePath("keep"), root.filePath("parent/only/linkToFolder"));
    QFile::link(root.filePath("keep/precious.txt"), root.filePath("parent/only/a/linkToFile"));
    // QFileInfo::exists is false for a dangling link, yet a leftover one would keep its folder
    // from being removed.
    QFile::link(root.filePath("nowhere"), root.filePath("parent/only/broken"));

    cTraceCapture capture;
    RecursivelyRemoveDirectory(root.filePath("parent/only"));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("parent/only")));
    EXPECT_TRUE(QFileInfo(root.filePath("parent")).isDir());
    EXPECT_TRUE(QFileInfo::exists(root.filePath("keep/precious.txt")));
    EXPECT_FALSE(capture.Contains("ERROR: "));

    RecursivelyRemoveDirectory(root.filePath("missing"));
    EXPECT_FALSE(capture.Contains("ERROR: "));
}

TEST(DiskUtilities, FreeDiskSpace)
{
    QTemporaryDir root;
    EXPECT_GT(DetermineFreeDiskSpace(root.path()), 0);
    // A path that does not exist gives -1, which cannot be mistaken for a full disk's 0.
    EXPECT_EQ(DetermineFreeDiskSpace(root.filePath("no/such/folder")), -1);
}
