#include "cApplicationTestSupport.h"

#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cExitWrites.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/QT/cKVNetTCPServer.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "KVNet/QT/cUnitFinder.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/cSurfaceIdentification.h"
#include "ZEMCommon/Surface/sLibraryKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/DCA/cMultiChannelDCADriverHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Calls a step every 10 ms while the program's event loop runs, until the
// step says it is done or the bound is reached; then it closes the main
// window, which ends the program. The bound is the run limit for each of the
// program's runs (turns) the test makes.
class cProgramDriver : public QObject
{
public:
    using tStep = std::function<bool(cApplication*)>;

    explicit cProgramDriver(tStep step, int runs = 1)
        : mStep(std::move(step))
        , mBound(cProgramRunLimitMs * runs)
    {
        connect(&mTimer, &QTimer::timeout, this, [this]() { Poll(); });
        mTimer.start(cPeriodMs);
    }

    bool TimedOut() const { return mTimedOut; }

private:
    static constexpr int cPeriodMs = 10;

    void Poll()
    {
        cApplication* application = cApplication::Instance();
        if (mBound.Passed())
        {
            mTimedOut = true;
            if (application)
                ADD_FAILURE() << "timed out in states " << application->GetSurfaceApplicationState() << "/"
                              << application->GetTouchscreenApplicationState();
            mTimer.stop();
            QCoreApplication::quit();
            return;
        }
        if (application && mStep(application))
        {
            if (cApplication::Instance() && cApplication::Instance()->GetMainWindow())
                cApplication::Instance()->GetMainWindow()->close();
        }
    }

    tStep mStep;
    QTimer mTimer;
    const cTimeBound mBound;
    bool mTimedOut = false;
};

class ApplicationLauncher : public cProgramFixture
{
protected:
    static bool Connected(const cApplication* application)
    {
        return application->GetSurfaceApplicationState() == SAS_CONNECTED_OK &&
               application->GetTouchscreenApplicationState() == TSAS_CONNECTED_OK;
    }
    // The surface reports its I/O-port cards at its own time, each making
    // an object: a turn is counted once they are in.
    static bool SurfaceCardsReported()
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cUIOptionCardManager* cards = holder ? holder->GetUIOptionCardManager() : nullptr;
        return cards && cards->GetOptionCard(3) && cards->GetOptionCard(4);
    }
    // The DCA memberships make their drivers a while after the holder is
    // built (one per relevant channel and DCA): a turn is counted after that.
    static bool DCAMembershipsMade()
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        const cMultiChannelDCADriverHolder* dcas = holder ? holder->GetMultiChannelDCADriverHolder() : nullptr;
        return dcas && dcas->IsFilled(cMultiChannelDCADriverHolder::cNumberOfDCAs - 1);
    }
};

TEST_F(ApplicationLauncher, RestartTwiceThenQuit_FullTurnsWithNothingLeftBetween)
{
    int objectsPerTurn[4] = {};
    int surfaceTypes[4] = {};
    QSettings().setValue(QLatin1String(gSettingsKeyConsoleID), 8);
    const cApplication* applications[4] = {};
    auto* launcher = new cApplicationLauncher(nullptr);
    const auto step = [&](cApplication* application) {
        const int turn = launcher->GetNumberOfTurns();
        if (!Connected(application) || !SurfaceCardsReported() || !DCAMembershipsMade() ||
            applications[turn] == application)
            return false;
        applications[turn] = application;
        {
            cSyscallPollLocker lock;
            objectsPerTurn[turn] = gRegistryRouter->GetNumberOfObjects();
        }
        surfaceTypes[turn] = application->GetSurface()->GetUnitType();
        if (turn < 3)
        {
            // Storing a new offline system is what restarts the program.
            cOfflineSystemManager offline;
            offline.setOfflineSetup(3, 11, QList<UBYTE>());
            return false;
        }
        return true;
    };
    // Three turns, each its own start of the program.
    cProgramDriver driver(step, 3);
    const int result = launcher->exec(*qApp);

    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(launcher->GetNumberOfTurns(), 3);
    EXPECT_FALSE(cApplicationLauncher::IsRestartRequested());
    // A turn starts from an empty router: the same system holds what it held
    // on the turn before.
    EXPECT_GT(objectsPerTurn[1], 0);
    EXPECT_GT(objectsPerTurn[2], 0);
    EXPECT_EQ(objectsPerTurn[3], objectsPerTurn[2]);
    // Each turn built its touch screen and its user interface once.
    EXPECT_EQ(std::count(mParts.mTouchScreenCalls.begin(), mParts.mTouchScreenCalls.end(), "created"), 3);
    EXPECT_EQ(std::count(mParts.mTouchScreenCalls.begin(), mParts.mTouchScreenCalls.end(), "InitialEnquiryComplete"),
              3);
    // The second turn runs the new system.
    EXPECT_EQ(surfaceTypes[1], 8);
    EXPECT_EQ(surfaceTypes[2], 11);
    EXPECT_EQ(surfaceTypes[3], 11);
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(gRegistryRouter, nullptr);
    delete launcher;
    // The geometry of the closed window is stored for the next start.
    EXPECT_FALSE(QSettings().value(QLatin1String(gSettingsKeyMainWindowGeometry)).toByteArray().isEmpty());
}

TEST_F(ApplicationLauncher, HeadlessProgram_ReachesConnectedOffline_ListensStoresAndLogs_ThenClosesCleanly)
{
    quint16 port = 0;
    bool listening = false;
    bool sawUserInterface = false;
    cProgramDriver driver([&](cApplication* application) {
        if (!Connected(application))
            return false;
        listening = application->GetTCPServer() && application->GetTCPServer()->isListening();
        port = application->GetTCPServer() ? application->GetTCPServer()->serverPort() : 0;
        sawUserInterface = application->IsUserInterfaceBuilt() && application->GetMainWindow()->isVisible();
        return true;
    });
    const int result = RunProgram(*qApp);

    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(listening);
    EXPECT_NE(port, 0);
    EXPECT_TRUE(sawUserInterface);
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(gRegistryRouter, nullptr);
    for (const QString& path : {cFileLocations::AudioCoreSRAMFilePath(), cFileLocations::SurfaceSRAMFilePath(),
                                cFileLocations::EventLogDirectory() + cFileLocations::EventLogFileName(),
                                cFileLocations::BootedDirectory() + ".booted_successfully",
                                cFileLocations::FirmwareHistoryFilePath(APP_TYPE_VANTOR)})
        EXPECT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
    EXPECT_TRUE(cFileLocations::SurfaceSRAMFilePath().startsWith(mRoot.path()));
}

// The start registers the program's fonts and checks their faces only once
// the user interface is built: a face gone after that is still found, once.
TEST_F(ApplicationLauncher, TheFontsAreCheckedOnceTheUserInterfaceIsBuilt)
{
    cTraceCapture traces;
    bool faceRemoved = false;
    cProgramDriver driver([&](cApplication* application) {
        if (!application->IsUserInterfaceBuilt())
            return false;
        if (!faceRemoved)
        {
            QFont::removeSubstitutions(QStringLiteral("Digital-7 Mono"));
            faceRemoved = true;
        }
        return traces.Contains("Font \"Digital-7 Mono\" is drawn in \"");
    });
    EXPECT_EQ(RunProgram(*qApp), 0);

    EXPECT_FALSE(driver.TimedOut());
    EXPECT_TRUE(faceRemoved);
    EXPECT_EQ(traces.CountPrinted("is drawn in"), 1) << traces.Printed();
}

// A processing block that gives its status as every block does: enough for a
// library store, without the whole engine.
class cStandInBlock : public cNetObject
{
public:
    static constexpr const char* cName = "Close Test Block";
    cStandInBlock()
        : cNetObject(cName, 1, false, false)
    {
    }
    ~cStandInBlock() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != M_ALL_GET_CURRENT_STORE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        PrepareReply(message, 3);
        for (UWORD i = 0; i < 3; ++i)
            mOutMessage.SetDataBufferUBYTE(i, UBYTE(0x5A + i));
        SyscallSendMessage(mOutMessage);
    }
};

// A library the user stores as the program is asked to close (the store
// still to ask its block, the file still to be written) is in the user file
// when the program has ended.
TEST_F(ApplicationLauncher, LibraryStoredJustBeforeTheClose_IsInItsFileWhenTheProgramHasEnded)
{
    std::unique_ptr<cStandInBlock> block;
    // Goes with the program's other writes at its end, while its router is there.
    ExitWrites::cExitWrite unblock(ExitWrites::eOrder::eStores, [&block] {
        cSyscallPollLocker lock;
        block.reset();
    });
    const sLibraryKey key(QStringLiteral("Kept"), eLibraryLocationUser, eLibraryTypeGate);
    bool asked = false;
    cProgramDriver driver([&](cApplication* application) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cLibraryManagerClient* client = holder ? holder->GetLibraryManagerClient() : nullptr;
        // The user stores once the client's links to the file manager are made.
        if (!Connected(application) || !client || SystemBuilderBusy())
            return false;
        {
            cSyscallPollLocker lock;
            block = std::make_unique<cStandInBlock>();
        }
        client->CreateLibrary(key, {QLatin1String(cStandInBlock::cName), QString()});
        asked = true;
        // Closed at once: the store has not even started.
        return true;
    });
    const int result = RunProgram(*qApp);

    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(asked);
    QFile file(cFileLocations::UserLibraryFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\nKept\n")) << text.constData();
    EXPECT_TRUE(text.contains("\n5a,5b,5c,\n")) << text.constData();
}

// An engine whose DSP manager reports a failure.
class cFailingDSPParts : public cStandInYKBoxParts
{
public:
    ULONG GetDSPErrorCode(const cDSPManager&) override { return 3; }
};

class cFailingApplicationParts : public cStandInApplicationParts
{
public:
    cYKBoxPartFactory* EngineParts() override { return &mFailingEngineFactory; }

private:
    cFailingDSPParts mFailingEngineParts;
    cYKBoxPartFactory mFailingEngineFactory{&mFailingEngineParts};
};

TEST_F(ApplicationLauncher, EngineHardwareFailure_ShowsTheRestoredMainWindowWithTheFailure)
{
    cFailingApplicationParts failing;
    cApplicationPartFactory::Install(&failing);
    {
        QWidget stored;
        stored.setGeometry(40, 40, 900, 700);
        QSettings().setValue(QLatin1String(gSettingsKeyMainWindowGeometry), stored.saveGeometry());
    }
    bool visible = false;
    bool built = true;
    int subType = -1;
    auto* launcher = new cApplicationLauncher(nullptr);
    EXPECT_FALSE(launcher->GetMainWindow()->isVisible());
    cProgramDriver driver([&](cApplication* application) {
        if (application->GetTouchscreenApplicationState() != TSAS_CONNECTION_FAILED)
            return false;
        subType = application->GetConnectionFailedSubType();
        visible = application->GetMainWindow()->isVisible();
        built = application->IsUserInterfaceBuilt();
        return true;
    });
    EXPECT_EQ(launcher->exec(*qApp), 0);
    delete launcher;

    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(subType, TSCFST_DEDODURI_HARDWARE_FAILURE);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(built);
    const std::vector<std::string>& calls = failing.mTouchScreenCalls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowConnectionFailedScreen 6"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "InitialEnquiryComplete"), calls.end());
}

// At a first start the main window covers the screen exactly, before and
// after it goes full screen (its normal size is what it is stored with):
// not a pixel past the screen's right and bottom edges.
TEST_F(ApplicationLauncher, MainWindowAtAFirstStart_CoversTheScreenExactly)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QSettings().remove(QLatin1String(gSettingsKeyMainWindowGeometry));
    const auto launcher = std::make_unique<cApplicationLauncher>(nullptr);
    const QWidget* window = launcher->GetMainWindow();
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(window->geometry(), screen);
    EXPECT_EQ(window->normalGeometry(), screen);
}

// The touch screen's own window, opened from the System page with no place
// kept, opens in the bottom right-hand corner of the main window's screen,
// inside it, and leaves the main window's "Main" and "System" tabs free: on a
// desktop without title bars it could not be moved off them, and the System
// page is where it is switched off again.
TEST_F(ApplicationLauncher, WindowedTouchScreenOpenedAtAFirstStart_InTheScreensCorner_ClearOfTheMainWindowsTabs)
{
    QRect opened;
    QRect available;
    std::vector<QRect> tabs;
    cProgramDriver driver([&](cApplication* application) {
        if (!Connected(application) || !application->IsUserInterfaceBuilt() || !opened.isEmpty())
            return !opened.isEmpty();
        QQuickWidget* view = application->GetMainQmlView();
        QQuickItem* root = view ? view->rootObject() : nullptr;
        QObject* tabBar = root ? root->findChild<QObject*>(QStringLiteral("mainTabBar")) : nullptr;
        if (!tabBar)
            return false;
        // The System page, as its tab shows it.
        tabBar->setProperty("currentIndex", 1);
        QQuickItem* windowedKey = root->findChild<QQuickItem*>(QStringLiteral("windowedKey"));
        if (!windowedKey || !windowedKey->isVisible() || windowedKey->mapToScene(QPointF(0, 0)).x() <= 0)
            return false;
        for (const char* name : {"mainTabButton", "systemTabButton"})
            if (const QQuickItem* tab = root->findChild<QQuickItem*>(QLatin1String(name)))
            {
                const QPointF topLeft = tab->mapToScene(QPointF(0, 0));
                tabs.emplace_back(view->mapToGlobal(topLeft.toPoint()), QSize(int(tab->width()), int(tab->height())));
            }
        application->setTouchscreenSettings(true, application->windowedTouchScreenSize());
        if (QWidget* container = application->GetWindowedContainer())
            opened = container->frameGeometry();
        available = QGuiApplication::primaryScreen()->availableGeometry();
        return true;
    });
    const int result = RunProgram(*qApp);

    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(result, 0);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.bottomRight(), available.bottomRight());
    EXPECT_TRUE(available.contains(opened))
        << opened.x() << ", " << opened.y() << ", " << opened.width() << " x " << opened.height();
    ASSERT_EQ(tabs.size(), 2U);
    for (const QRect& tab : tabs)
    {
        EXPECT_FALSE(tab.isEmpty());
        EXPECT_FALSE(opened.intersects(tab))
            << tab.x() << ", " << tab.y() << ", " << tab.width() << " x " << tab.height();
    }
}

// A main window that was full screen when the program ended opens over the
// whole screen again at the next start, where it first opened: not lower by
// a title bar's height with its bottom off the screen.
TEST_F(ApplicationLauncher, MainWindowStoredFullScreen_OpensOverTheWholeScreenAgain)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    {
        QWidget stored;
        stored.setGeometry(screen);
        stored.setWindowState(Qt::WindowFullScreen);
        QSettings().setValue(QLatin1String(gSettingsKeyMainWindowGeometry), stored.saveGeometry());
    }
    const auto launcher = std::make_unique<cApplicationLauncher>(nullptr);
    const QWidget* window = launcher->GetMainWindow();
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(window->geometry().topLeft(), screen.topLeft());
}

// A geometry stored on another screen is fitted to the one the program
// starts on: one from a screen twice as wide (which Qt refuses to restore)
// opens full screen as a first start does, windowed or not; one that reaches
// past this screen comes back inside it, at least its minimum size.
TEST_F(ApplicationLauncher, MainWindowStoredForAnotherScreen_IsFittedToThisOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Qt's stored form (version 2 and later): the stored screen's width
    // follows the two rectangles, the screen number and the two state bytes.
    const auto storedOn = [](QRect geometry, Qt::WindowStates state, int screenWidth) {
        QWidget stored;
        stored.setGeometry(geometry);
        stored.setWindowState(state);
        QByteArray bytes = stored.saveGeometry();
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.device()->seek(46);
        stream << qint32(screenWidth);
        return bytes;
    };
    struct sCase
    {
        const char* mWhat;
        QByteArray mStored;
        bool mFullScreen;
    };
    const sCase cases[] = {
        {"full screen on a wider screen", storedOn(screen, Qt::WindowFullScreen, 2 * screen.width()), true},
        {"windowed on a wider screen", storedOn(QRect(40, 40, 1500, 900), Qt::WindowNoState, 2 * screen.width()), true},
        {"windowed past this screen's corner", storedOn(QRect(300, 200, 700, 500), Qt::WindowNoState, screen.width()),
         false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        QSettings().setValue(QLatin1String(gSettingsKeyMainWindowGeometry), c.mStored);
        const auto launcher = std::make_unique<cApplicationLauncher>(nullptr);
        const QWidget* window = launcher->GetMainWindow();
        EXPECT_EQ(bool(window->windowState() & Qt::WindowFullScreen), c.mFullScreen);
        if (c.mFullScreen)
            EXPECT_EQ(window->geometry().topLeft(), screen.topLeft());
        else
            EXPECT_TRUE(screen.contains(window->frameGeometry()))
                << window->frameGeometry().x() << ", " << window->frameGeometry().y() << ", "
                << window->frameGeometry().width() << " x " << window->frameGeometry().height();
        EXPECT_GE(window->width(), 800);
        EXPECT_GE(window->height(), 600);
    }
}

TEST_F(ApplicationLauncher, SurfaceShutdownRequest_EndsTheProgramThroughTheSafeShutdown)
{
    bool requested = false;
    auto* launcher = new cApplicationLauncher(nullptr);
    cProgramDriver driver([&](cApplication* application) {
        if (!Connected(application) || requested)
            return false;
        // What a linked peer sends: safe shutdown, then quit.
        requested = true;
        cSyscallPollLocker lock;
        cKVNetMessage shutdown(1);
        shutdown.mConnectionId = 0;
        shutdown.mDestination = application->GetSurface()->GetIdentification()->GetHandle();
        shutdown.mSource = 0xFFFF;
        shutdown.mMethod = cSurfaceIdentification::M_START_SAFE_SHUTDOWN;
        shutdown.SetDataBufferUBYTE(0, 1);
        SyscallSendMessage(shutdown);
        return false;
    });
    EXPECT_EQ(launcher->exec(*qApp), 0);
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_TRUE(requested);
    EXPECT_EQ(launcher->GetNumberOfTurns(), 1);
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(gRegistryRouter, nullptr);
    delete launcher;
}

// The finders the program looks for units with: the four of the screens that
// list units, made in this order, and the multi-finder's seven, started in
// this order, read from the running program.
TEST_F(ApplicationLauncher, TheUnitFindersLookForTheirFindStringsInTheirOrder)
{
    auto* launcher = new cApplicationLauncher(nullptr);
    QStringList made;
    QStringList multi;
    QStringList published;
    cProgramDriver driver([&](cApplication*) {
        for (QObject* child : launcher->children())
            if (auto* finder = qobject_cast<cUnitFinder*>(child))
                made << finder->GetFindString();
            else if (qobject_cast<cMultiUnitFinder*>(child))
                made << QStringLiteral("multi-finder");
        if (gMultiUnitFinder)
            for (QObject* child : gMultiUnitFinder->children())
                if (auto* finder = qobject_cast<cUnitFinder*>(child))
                    multi << finder->GetFindString();
        for (const cUnitFinder* finder :
             {gSurfaceUnitFinder, gDedoduriUnitFinder, gLumbraUnitFinder, gFennixUnitFinder})
            published << (finder ? finder->GetFindString() : QStringLiteral("none"));
        return true;
    });
    EXPECT_EQ(launcher->exec(*qApp), 0);
    EXPECT_FALSE(driver.TimedOut());
    delete launcher;

    EXPECT_EQ(made, (QStringList{"ZEM Surface Find", "ZEM Find", "Lumbra Find", "Fennix Find", "multi-finder"}));
    EXPECT_EQ(published, (QStringList{"ZEM Surface Find", "ZEM Find", "Lumbra Find", "Fennix Find"}));
    EXPECT_EQ(multi, (QStringList{"Gorrit Dedoduri Find", "PEX Find", "ZEM Find", "Pallox Find", "ZEM Surface Find",
                                  "Lumbra Find", "Fennix Find"}));
}

// A deletion that hands another object to deleteLater (a delegate model's
// items released as the view that held them goes, each with its bindings):
// the end of a turn deletes that one too, while the router the bindings
// unregister from is still there.
TEST(ApplicationLauncherDeferredDeletes, WhatADeletionHandsToDeleteLaterIsDeletedToo)
{
    class cHandsOn : public QObject
    {
    public:
        explicit cHandsOn(QObject* next)
            : mNext(next)
        {
        }
        ~cHandsOn() override { mNext->deleteLater(); }
        QObject* mNext;
    };
    auto* last = new QObject;
    auto* middle = new cHandsOn(last);
    auto* first = new cHandsOn(middle);
    const QPointer<QObject> lastAlive(last);
    first->deleteLater();

    cApplicationLauncher::DeleteDeferred();
    EXPECT_TRUE(lastAlive.isNull()) << "an object handed to deleteLater by a deletion outlived the end of the turn";
}

// The touch screen rebuilt for its own window and back, again and again, each
// time from the touch screen enlarged over the main window, with a few turns of the event loop between, for what each rebuild queued: the
// old screen goes with nothing left that still reaches it, and the program
// runs on to a clean close.
TEST_F(ApplicationLauncher, WindowedModeSwitchedOnAndOffAgainAndAgain_TheProgramRunsOnToACleanClose)
{
    constexpr int cSwitches = 12;
    int switches = 0;
    int enlarged = 0;
    int turnsSinceSwitch = 0;
    cProgramDriver driver(
        [&](cApplication* application) {
            if (!Connected(application) || !application->IsUserInterfaceBuilt() || ++turnsSinceSwitch < 3)
                return false;
            if (switches == cSwitches)
                return true;
            // Docked, the touch screen is first enlarged over the main
            // window, as a tap on its thumbnail does.
            QQuickWidget* view = application->GetMainQmlView();
            QQuickItem* root = view ? view->rootObject() : nullptr;
            QObject* thumbnail = root ? root->findChild<QObject*>(QStringLiteral("thumbnail")) : nullptr;
            if (!application->windowedTouchScreen() && thumbnail &&
                thumbnail->property("state").toString() != QLatin1String("large"))
            {
                thumbnail->setProperty("state", QStringLiteral("large"));
                ++enlarged;
                turnsSinceSwitch = -20;
                return false;
            }
            application->setTouchscreenSettings(!application->windowedTouchScreen(),
                                                application->windowedTouchScreenSize());
            ++switches;
            turnsSinceSwitch = 0;
            return false;
        },
        2);
    const int result = RunProgram(*qApp);

    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(switches, cSwitches);
    EXPECT_EQ(enlarged, cSwitches / 2);
}
