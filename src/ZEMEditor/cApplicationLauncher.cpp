#include "ZEMEditor/cApplicationLauncher.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cExitWrites.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/Scenes/cShowRecallActivationManager.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/cBaseEventLogger.h"
#include "KVNet/EventLog/cEventLoggerController.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "ZEMCommon/Services/cSystemBuilderQirvo.h"
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"
#include "ZEMEditor/OfflineSystem/iOfflineSystemHost.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/cTextFitReport.h"
#include "ZEMEditor/iSceneParts.h"
#include "ZEMEditor/iTouchScreenParts.h"

#include <QApplication>
#include <QWindow>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <utility>

#include <unistd.h>

bool cApplicationLauncher::mRestartApplication = false;

namespace
{
std::function<void()>& LauncherEndAtOnce()
{
    static std::function<void()> lastly;
    return lastly;
}

constexpr char cLauncherBootedMarker[] = ".booted_successfully";
constexpr int cLauncherMinimumWidth = 800;
constexpr int cLauncherMinimumHeight = 600;
constexpr int cLauncherDeferredDeletePasses = 64;
// The longest a quit waits for work under way: a store takes a few ticks,
// and one that waits for an answer that never comes is given up.
constexpr int cLauncherUnfinishedWorkMs = 5000;
// What the multi-finder looks for, in the order it starts them.
constexpr const char* cLauncherMultiFinderStrings[] = {
    UnitFind::cGorritDedodUri, UnitFind::cPEX,    UnitFind::cDedodUri, UnitFind::cPallox,
    UnitFind::cSurface,        UnitFind::cLumbra, UnitFind::cFennix,
};

struct sLauncherFinderNetwork
{
    bool mSet = false;
    cUnitFinder::sNetwork mNetwork;
};
sLauncherFinderNetwork& LauncherFinderNetwork()
{
    static sLauncherFinderNetwork network;
    return network;
}

cUnitFinder* LauncherCreateFinder(const char* findString, QObject* parent)
{
    const sLauncherFinderNetwork& network = LauncherFinderNetwork();
    if (network.mSet)
        return new cUnitFinder(QLatin1String(findString), network.mNetwork, parent);
    return new cUnitFinder(QLatin1String(findString), parent);
}
}

// What the offline system asks of the running program.
class cApplicationLauncher::cOfflineHost : public iOfflineSystemHost
{
public:
    void RequestApplicationRestart() override { cApplicationLauncher::RequestApplicationRestart(); }
};

cApplicationLauncher::cApplicationLauncher(QObject* parent)
    : QObject(parent)
    , mMainWindow(new QWidget(nullptr))
{
    SetMainWindowGeometry();
    mMainWindow->installEventFilter(this);
    auto* layout = new QVBoxLayout(mMainWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    mGeometryWrite = std::make_unique<ExitWrites::cExitWrite>(ExitWrites::eOrder::eWindowGeometry, [this] {
        if (mMainWindow)
            SaveMainWindowGeometry();
    });
}

cApplicationLauncher::~cApplicationLauncher()
{
    mEventLogWrite.reset();
    mGeometryWrite.reset();
    if (mMainWindow)
    {
        SaveMainWindowGeometry();
        if (!mMainWindow->parent())
            delete mMainWindow;
    }
    delete mOfflineHost;
    // The finders go with this object, their parent.
    gSurfaceUnitFinder = nullptr;
    gDedoduriUnitFinder = nullptr;
    gLumbraUnitFinder = nullptr;
    gFennixUnitFinder = nullptr;
}

void cApplicationLauncher::SetUnitFinderNetwork(const cUnitFinder::sNetwork& network)
{
    LauncherFinderNetwork().mSet = true;
    LauncherFinderNetwork().mNetwork = network;
}

void cApplicationLauncher::SetEventLoggerController(cEventLoggerController* controller)
{
    if (mEventLoggerController)
    {
        KV_ERR("EventLoggerController already set!");
        return;
    }
    mEventLoggerController = controller;
    if (controller && controller->Logger())
        mEventLogWrite = std::make_unique<ExitWrites::cExitWrite>(
            ExitWrites::eOrder::eEventLog, [logger = controller->Logger()] { logger->WriteOut(); });
}

void cApplicationLauncher::WriteExitFiles()
{
    QElapsedTimer time;
    time.start();
    const int writes = ExitWrites::WriteAll();
    // After the event log's own write: a program that ends at once files
    // this line nowhere but in its trace.
    KV_TRACE("Exit files written: %d in %lld ms", writes, static_cast<long long>(time.elapsed()));
}

void cApplicationLauncher::EndAtOnceAfterExitWrites(std::function<void()> lastly)
{
    LauncherEndAtOnce() = lastly ? std::move(lastly) : [] {};
}

// The thickness of a window's frame on each side, as its native window
// has it; none before the native window is made. Not from the widget's frame
// rectangle: until the window is first shown that comes out a pixel smaller
// than the window at the right and bottom, a frame of minus one pixel, and a
// window sized from it would reach a pixel past the screen each way.
QMargins cApplicationLauncher::FrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    return QMargins(std::max(0, margins.left()), std::max(0, margins.top()), std::max(0, margins.right()),
                    std::max(0, margins.bottom()));
}

void cApplicationLauncher::SetMainWindowGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
    const QMargins frame = FrameMargins(*mMainWindow);
    const int horizontal = frame.left() + frame.right();
    const QRect defaultRect(QPoint(horizontal / 2, frame.top()),
                            QPoint(screenRect.width() - 1 - (horizontal - horizontal / 2),
                                   cApplication::GetPrimaryScreenAvailableHeight() - 1 - frame.bottom()));

    const QByteArray geometry = QSettings().value(QLatin1String(gSettingsKeyMainWindowGeometry)).toByteArray();
    // Qt refuses a geometry stored on a screen of another width (by more
    // than a quarter): the window then opens as at a first start, over the
    // whole screen, instead of at its bare minimum size.
    const bool restored = !geometry.isEmpty() && mMainWindow->restoreGeometry(geometry);
    if (!geometry.isEmpty() && !restored)
        KV_TRACE("Main window geometry stored for another screen: opened over this one");
    if (restored)
    {
        // A window stored full screen comes back over the whole screen, as it
        // first opened: the restore keeps room above it for a title bar that
        // a full-screen window has not, and with no window manager to take
        // the state the window would stand that much lower, its bottom off
        // the screen.
        if (mMainWindow->windowState() & Qt::WindowFullScreen)
        {
            mMainWindow->setGeometry(defaultRect);
            mMainWindow->setWindowState(mMainWindow->windowState() | Qt::WindowFullScreen);
        }
    }
    else
    {
        mMainWindow->setGeometry(defaultRect);
        mMainWindow->showFullScreen();
    }
    mMainWindow->setMinimumSize(cLauncherMinimumWidth, cLauncherMinimumHeight);
    if (restored && !(mMainWindow->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        FitWindowToScreen(*mMainWindow, screen ? screen->availableGeometry() : screenRect);
}

// A window that reaches past the screen's free area (its minimum size, or a
// place kept from a larger screen) is made no larger than that area and
// moved into it, title bar and all.
void cApplicationLauncher::FitWindowToScreen(QWidget& window, const QRect& available)
{
    const QMargins margins = FrameMargins(window);
    const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect frame = window.geometry().marginsAdded(margins);
    if (available.contains(frame))
        return;
    const QSize client = window.size().boundedTo(available.size() - border);
    window.resize(client.expandedTo(QSize(1, 1)));
    const QSize outer = client + border;
    const int left = std::max(available.left(), std::min(frame.left(), available.right() + 1 - outer.width()));
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - outer.height()));
    window.move(left, top);
}

void cApplicationLauncher::SaveMainWindowGeometry()
{
    const QByteArray geometry = mMainWindow->saveGeometry();
    ExitWrites::WriteSettings([&geometry](QSettings& settings) {
        settings.setValue(QLatin1String(gSettingsKeyMainWindowGeometry), geometry);
    });
}

bool cApplicationLauncher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mMainWindow && event->type() == QEvent::Close)
    {
        QCoreApplication::quit();
        event->ignore();
        return true;
    }
    return false;
}

void cApplicationLauncher::RequestApplicationRestart()
{
    mRestartApplication = true;
    QCoreApplication::quit();
}

void cApplicationLauncher::CreateUnitFinders()
{
    gSurfaceUnitFinder = LauncherCreateFinder(UnitFind::cSurface, this);
    gDedoduriUnitFinder = LauncherCreateFinder(UnitFind::cDedodUri, this);
    gLumbraUnitFinder = LauncherCreateFinder(UnitFind::cLumbra, this);
    gFennixUnitFinder = LauncherCreateFinder(UnitFind::cFennix, this);
    auto* multi = new cMultiUnitFinder(this);
    gMultiUnitFinder = multi;
    for (const char* findString : cLauncherMultiFinderStrings)
    {
        if (LauncherFinderNetwork().mSet)
            multi->AddFinder(LauncherCreateFinder(findString, multi));
        else
            multi->StartFindingUnits(QLatin1String(findString));
    }
}

void cApplicationLauncher::ApplicationStarted(bool firstStart)
{
    if (firstStart)
    {
        cApplicationPartFactory::Get().Provider<iTouchScreenParts>().RegisterFonts();
        cTextFitReport::StartWhenAsked(qApp);
    }
    qDebug().noquote() << "Booted in: " << (QDateTime::currentMSecsSinceEpoch() - gApplicationStartTime) << "ms";

    const QString folder = cFileLocations::BootedDirectory();
    QDir().mkpath(folder);
    QFile marker(QDir(folder).filePath(QLatin1String(cLauncherBootedMarker)));
    if (!marker.open(QIODevice::ReadWrite))
        KV_ERR("Could not open file %s", qPrintable(marker.fileName()));
    marker.close();

    qDebug() << "Booted";
    KV_DIAG("System Started");
    SyscallSetStartTicks(true);
}

int cApplicationLauncher::exec(QApplication& application)
{
    mRemoteConnectionManager = new cRemoteConnectionManager(this);
    CreateUnitFinders();
    cApplication::SetScreenScalingFactor();
    cNetworkConnection::InstallNetworkInitialiser();
    mOfflineHost = new cOfflineHost;
    cOfflineSystemManager::SetHost(mOfflineHost);

    int result = 0;
    bool firstStart = true;
    do
    {
        result = RunTurn(application, firstStart);
        firstStart = false;
    } while (mRestartApplication);

    cOfflineSystemManager::SetHost(nullptr);
    delete mRemoteConnectionManager;
    mRemoteConnectionManager = nullptr;
    mEventLogWrite.reset();
    delete mEventLoggerController;
    mEventLoggerController = nullptr;
    return result;
}

void cApplicationLauncher::DeleteDeferred()
{
    // One call sends only what was posted before it: a deletion that hands
    // more to deleteLater leaves that for the next. So again until a pass
    // deletes nothing (bounded, against an object that always hands on one).
    class cDeferredDeletes : public QObject
    {
    public:
        bool eventFilter(QObject*, QEvent* event) override
        {
            mSeen += event->type() == QEvent::DeferredDelete ? 1 : 0;
            return false;
        }
        int mSeen = 0;
    } deletes;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    application->installEventFilter(&deletes);
    for (int pass = 0; pass < cLauncherDeferredDeletePasses; ++pass)
    {
        deletes.mSeen = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (deletes.mSeen == 0)
            break;
    }
    application->removeEventFilter(&deletes);
}

int cApplicationLauncher::RunTurn(QApplication& application, bool firstStart)
{
    Q_ASSERT(QThread::currentThread() == thread());
    iSceneParts& parts = cApplicationPartFactory::Get().Provider<iSceneParts>();
    mRestartApplication = false;
    QElapsedTimer turnTime;
    turnTime.start();
    ++mTurns;

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    iApplicationPart* busyStatusManager = nullptr;
    cSystemBuilderQirvo* builder = nullptr;
    cShowRecallActivationManager* showRecallActivation = nullptr;
    {
        cSyscallPollLocker lock;
        busyStatusManager = parts.CreateSystemBusyStatusManager();
        builder = new cSystemBuilderQirvo(
            eSystemBusyDeviceEditor,
            mRemoteConnectionManager ? mRemoteConnectionManager->GetConnectionTerminatedBehaviourDelegate() : nullptr);
    }
    SetSystemBuilder(builder);
    {
        cSyscallPollLocker lock;
        showRecallActivation = parts.CreateShowRecallActivationManager(busyStatusManager);
    }
    mRemoteConnectionManager->SetShowRecallActivationManager(showRecallActivation);
    if (cNetworkConnection* network = cNetworkConnection::Instance())
        network->InitialiseLostComms();

    cApplication::CreateInstance();
    cApplication::Instance()->StartApplication(mMainWindow, mRemoteConnectionManager);
    ApplicationStarted(firstStart);
    mRemoteConnectionManager->ConnectNetworkConnectionSignals();
    qDebug().noquote() << "Booted in: " << turnTime.elapsed() << "ms";
    qDebug() << "Booted";
    cEventLogger::Report(EventLogger::eEvent, "System Started");

    SyscallSetStartTicks(true);
    Q_EMIT TurnStarted(mTurns);
    const int result = application.exec();

    // What the user asked for just before (a library being stored) finishes
    // first, while the ticks and the pump that carry it still run.
    ExitWrites::FinishUnfinishedWork(cLauncherUnfinishedWorkMs);
    // Ticks stop next, before anything is deleted.
    SyscallSetStartTicks(false);
    if (!mRestartApplication)
    {
        // Filed in the event log by the last of the exit writes.
        KV_DIAG("System Stopping");
        WriteExitFiles();
        if (const std::function<void()>& lastly = LauncherEndAtOnce())
        {
            // Everything stored is written: the rest would only free memory.
            lastly();
            std::fflush(nullptr);
            ::_exit(result);
        }
    }
    if (mRestartApplication)
        mRemoteConnectionManager->DeleteNetObjects();
    else
        mRemoteConnectionManager->ClearupConnectionObjects();
    // A safe shutdown may have taken the application and the network
    // connection already.
    if (cApplication* current = cApplication::Instance())
    {
        current->StopApplication();
        current->QuitSyscallAndWait();
    }
    if (cNetworkConnection* network = cNetworkConnection::Published())
    {
        network->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
    }
    cNetworkConnection::AllowInstanceOf(false);
    cApplication::DeleteInstance();

    mRemoteConnectionManager->SetShowRecallActivationManager(nullptr);
    {
        cSyscallPollLocker lock;
        parts.DeleteShowRecallActivationManager(showRecallActivation);
        delete busyStatusManager;
    }
    // What was handed to deleteLater after the event loop ended (the QML
    // delegates of the screens taken down above, with the network objects of
    // their bindings) goes now, while the router they unregister from is
    // still there.
    DeleteDeferred();
    UninitialiseSyscall();
    return result;
}
