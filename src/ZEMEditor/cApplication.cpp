/*
 * Builds, runs and tears down the editor's single application object: the in-process engine and
 * surface, the message pump, the UI services and the touch screen. StartApplication makes these
 * parts and starts the discoveries, whose callbacks arrive on other threads and become queued
 * state requests. The two state machines take those requests on the GUI thread, and their actions
 * build the interface, show failures or schedule the shutdown. Connection ids are atomics, and the
 * lost-comms records sit behind mConnectionMutex because connection threads write them.
 * StopApplication must come before the engine, the surface and the holder are deleted, and it may
 * run twice.
 */
#include "ZEMEditor/cApplication.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cExitWrites.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cKVNetTCPServer.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/cSurfaceIdentification.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"
#include "ZEMEditor/OfflineSystem/cUSBDriveSelector.h"
#include "ZEMEditor/OnScreenSurface/cQuickViewMirror.h"
#include "ZEMCommon/Services/cUserIdentification.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMEditor/ApplicationStateTables.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/TouchScreenFormAreas.h"
#include "ZEMEditor/cApplicationLauncher.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/cApplicationRemoteParameterLinkEnvironment.h"
#include "ZEMEditor/cApplicationRemoteProgram.h"
#include "ZEMEditor/cApplicationSynchronisingProgram.h"
#include "ZEMEditor/cManualOpener.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMEditor/cProgramServices.h"
#include "ZEMEditor/iClientChannelParts.h"
#include "ZEMEditor/iEngineRootParts.h"
#include "ZEMEditor/iFXRackParts.h"
#include "ZEMEditor/iOnScreenSurfaceParts.h"
#include "ZEMEditor/iSurfaceRootParts.h"
#include "ZEMEditor/iTouchScreenParts.h"
#include "ZEMEditor/iUIManagerParts.h"
#include "ZEMEditor/iWidgetLibraryParts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QPalette>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QUrl>

// Atomic, so the pointer can be read without the mutex. The mutex guards the steps that change it:
// creation, deletion and the safe shutdown's exchange.
std::atomic<cApplication*> cApplication::sApplication{nullptr};
QMutex cApplication::sSingletonMutex;

namespace
{
constexpr char cApplicationMainQml[] = "qrc:///qml/main.qml";
constexpr char cApplicationPanelsQml[] = "qrc:///qml/WindowedTouchScreenPanels.qml";
constexpr int cApplicationTouchScreenWidth = cApplicationScreenScaling::cTouchScreenWidth;
constexpr int cApplicationTouchScreenHeight = cApplicationScreenScaling::cTouchScreenHeight;
constexpr int cApplicationSidePanelWidth = 100;
constexpr int cApplicationIncubationPollMs = 50;
// How often, and at most how many times, the start looks whether home has
// shown before the main window makes its hidden pages all the same.
constexpr int cApplicationHiddenPagesPollMs = 50;
constexpr int cApplicationHiddenPagesPolls = 100;
constexpr int cApplicationBuilderPollMs = 50;
constexpr int cApplicationFirmwareHistoryLength = 18;

// The server's address for the next StartApplication (GUI thread only).
cApplication::sServerAddress& ApplicationServerAddress()
{
    // A function static, so the address exists from its first use and outlives every application
    // object. An address set before one start therefore still holds for a later one, until
    // SetServerAddress replaces it.
    static cApplication::sServerAddress address;
    return address;
}

// A QML page that exists in the program's resources; a missing one is only
// traced, so that a build without it still runs. A page that is there but
// does not load (a QML module it imports is missing, say) leaves its view
// empty: that is an error (QML's own reasons are printed as it loads).
bool ApplicationLoadPage(cQQuickWidgetWithOwnContext* view, const char* url)
{
    // A null view is a normal case, not an error: the panels view exists only while the touch
    // screen has its own window, and the callers pass it without checking.
    if (!view)
        return false;
    const QString path = QString::fromLatin1(url).replace(QLatin1String("qrc:///"), QLatin1String(":/"));
    if (!QFile::exists(path))
    {
        KV_TRACE("QML page %s is not part of this build", url);
        return false;
    }
    view->setSource(QUrl(QString::fromLatin1(url)));
    if (!view->rootObject())
    {
        KV_ERR("QML page %s could not be loaded: its view stays empty", url);
        return false;
    }
    return true;
}
}

// Lets the touch-screen forms and the program window act on the application without knowing its
// class. One object serves both interfaces, and CreateServices hands the same pointer to mServices
// twice. It holds a plain reference, so it must go before the application does; DeleteServices
// sees to that, after the forms and services that point to it are gone.
class cApplication::cProgramActions : public iTouchScreenShell, public iProgramWindow
{
public:
    explicit cProgramActions(cApplication& application)
        : mApplication(application)
    {
    }
    // The program's run ends in order and the program quits.
    void ShutDown() override { mApplication.ShutDownRequested(true); }
    void RestartApplication() override { cApplicationLauncher::RequestApplicationRestart(); }
    QByteArray GetTargetSurfaceHostName() const override
    {
        return mApplication.GetTargetSurfaceHostName().toLocal8Bit();
    }
    void SetTargetSurfaceHostName(const QByteArray& name) override
    {
        // Does more than store the name: the application writes it to file and then asks for a
        // shutdown that quits the program.
        mApplication.SetTargetSurfaceHostName(name.constData());
    }
    QObject* SurfaceQmlBackEnd() const override { return mApplication.surfaceQmlBackEnd(); }
    float MaxButtonSizeMM() const override { return mApplication.maxButtonSizeMM(); }
    void SetWidthScalingFactor(float factor) override { mApplication.setWidthScalingFactor(factor); }
    void SetHeightScalingFactor(float factor) override { mApplication.setHeightScalingFactor(factor); }
    void OpenHelpManual() override { mApplication.openHelpManual(); }
    void OpenAboutDialog() override { mApplication.openAboutDialog(); }
    bool WindowedTouchScreen() const override { return mApplication.windowedTouchScreen(); }
    float WindowedTouchScreenSize() const override { return mApplication.windowedTouchScreenSize(); }
    void SetTouchscreenSettings(bool windowed, float size) override
    {
        mApplication.setTouchscreenSettings(windowed, size);
    }

private:
    cApplication& mApplication;
};

// ---------------------------------------------------------------------------
// Lifetime

void cApplication::SetServerAddress(const sServerAddress& address)
{
    ApplicationServerAddress() = address;
}

// Checks twice. The first check reports a second creation without taking the mutex. The second,
// under the mutex, covers two threads that both saw null: the first one in stores its object, and
// the other finds it there and leaves without making another.
void cApplication::CreateInstance()
{
    if (sApplication.load())
    {
        KV_ERR("Application already created!");
        return;
    }
    QMutexLocker lock(&sSingletonMutex);
    if (!sApplication.load())
        sApplication.store(new cApplication());
}

// Takes the pointer out under the mutex but deletes outside it, so the long teardown does not run
// with the mutex held. A second call gets null from the exchange, and deleting null does nothing.
void cApplication::DeleteInstance()
{
    cApplication* application = nullptr;
    {
        QMutexLocker lock(&sSingletonMutex);
        application = sApplication.exchange(nullptr);
    }
    delete application;
}

cApplication::cApplication()
    : mParts(cApplicationPartFactory::Get())
{
    // Queued connections copy their arguments into an event, and Qt can do that only for types it
    // knows by name. These four registrations must precede the queued state connections that
    // follow.
    qRegisterMetaType<eSurfaceApplicationState>("eSurfaceApplicationState");
    qRegisterMetaType<eSurfaceConnectionFailedSubTypes>("eSurfaceConnectionFailedSubTypes");
    qRegisterMetaType<eTouchScreenApplicationState>("eTouchScreenApplicationState");
    qRegisterMetaType<eTouchScreenConnectionFailedSubTypes>("eTouchScreenConnectionFailedSubTypes");

    // Queued even when the sender is already on the GUI thread. A state request therefore never
    // runs the state machine inside the caller: it returns at once, and the slot runs later from
    // the event loop, in the order the requests were made.
    connect(this, &cApplication::SetSurfaceApplicationState, this, &cApplication::SurfaceApplicationStateSlot,
            Qt::QueuedConnection);
    connect(this, &cApplication::SetTouchscreenApplicationState, this, &cApplication::TouchscreenApplicationStateSlot,
            Qt::QueuedConnection);
    // The signal is sent and received on the GUI thread, so this runs at once, inside the emit. By
    // the time an emit returns, the services point to the new dialog, or to none.
    connect(this, &cApplication::UserInterfaceDialogChanged, this, &cApplication::ServeTouchScreenDialog);
    // Lets the window's place be written at program exit as well as in StopApplication. The lambda
    // holds this object, which is why the destructor drops the registration before anything else.
    mWindowedGeometryWrite = std::make_unique<ExitWrites::cExitWrite>(ExitWrites::eOrder::eWindowGeometry,
                                                                      [this] { StoreWindowedContainerGeometry(); });

    const QSettings settings;
    mWindowedTouchScreen = settings.value(QLatin1String(gSettingsKeyWindowedTouchscreen), false).toBool();
    // Widgets ask for their own repaints wherever the touch screen shows: in
    // the main window too the window shows a widget's paint over the Qt
    // Quick view's last frame, so nothing is drawn again on a pace.
    mParts.Provider<iWidgetLibraryParts>().SetAllowUpdates(true);
    // The stored size may be missing. The fallback is worked back from the scaling in use and the
    // primary screen's height, so the size reported then agrees with the one the touch screen is
    // shown at.
    const float defaultSize = cApplicationScreenScaling::ScalingToSizeFraction(
        cApplicationScreenScaling::Applied(), cApplicationScreenScaling::PrimaryScreenHeight());
    mWindowedTouchScreenSize =
        settings.value(QLatin1String(gSettingsKeyWindowedTouchscreenSize), defaultSize).toFloat();

    if (cNetworkConnection* network = cNetworkConnection::Published())
    {
        // Direct, so both slots run on the thread that noticed the loss and do not wait for the
        // GUI thread. They may therefore touch only the atomic ids and the records under
        // mConnectionMutex, and they pass the rest on as queued requests.
        connect(network, &cNetworkConnection::LostComms, this, &cApplication::LostComms, Qt::DirectConnection);
        connect(network, &cNetworkConnection::ConnectionDisconnected, this, &cApplication::ConnectionDisconnected,
                Qt::DirectConnection);
    }
}

// The order matters. Callers from outside are cut off first, then StopApplication removes the
// interface, then the pump is stopped, and only then do the objects it served go. The engine and
// surface follow the holder, the repeater and the discoveries, and the pump's own thread object
// goes last because the poll lock is still taken until then.
cApplication::~cApplication()
{
    mWindowedGeometryWrite.reset();
    // No connection thread may reach this object while it goes.
    if (cNetworkConnection* network = cNetworkConnection::Published())
        disconnect(network, nullptr, this, nullptr);
    // Does nothing more than repeat harmless steps if SafeShutDown has already called it: each
    // pointer it deletes is set to null, and the manager is merely handed null again.
    StopApplication();
    delete mRemoteProgram;
    mRemoteProgram = nullptr;
    delete mSynchronisingProgram;
    mSynchronisingProgram = nullptr;
    // Normally stopped already by the launcher or the safe shutdown.
    SyscallSetStartTicks(false);
    QuitSyscallAndWait();

    mParts.Provider<iOnScreenSurfaceParts>().ResetDelayedQmlAssignments();
    // The message pump has stopped by now: the tick thread is joined without
    // the dispatch lock, so that it can never wait on it.
    DeleteActionTickDriver();
    DeleteEventLogServer();
    delete mTCPServer;
    mTCPServer = nullptr;
    delete mHistogramManager;
    mHistogramManager = nullptr;
    delete mUIManagerHolder;
    mUIManagerHolder = nullptr;
    {
        cSyscallPollLocker lock;
        delete mMeteringRepeater;
        mMeteringRepeater = nullptr;
        delete mUSBHotPlugFileManager;
        mUSBHotPlugFileManager = nullptr;
    }
    cDiscovery::DeleteInstance();
    cSurfaceDiscovery::DeleteInstance();
    {
        cSyscallPollLocker lock;
        delete mSurface;
        mSurface = nullptr;
    }
    if (mDedodUri)
    {
        // Ends the MIDI server thread before the poll lock is taken, so the wait for that thread
        // does not happen with the lock held. The engine itself is then deleted under the lock.
        mDedodUri->DestroyTCPMIDIServerThread();
        cSyscallPollLocker lock;
        delete mDedodUri;
        mDedodUri = nullptr;
    }
    DeleteSyscallThread();
}

// ---------------------------------------------------------------------------
// Build and teardown

namespace ApplicationSurfaceEngine
{
// What the surface root reads of the engine: the engine discovery object's
// name prefix and configurations, whichever engine it is connected to now.
class cEngineView : public iSurfaceEngineView
{
public:
    // Never creates the discovery: null before it exists and after teardown.
    static const cDedodUriDiscoveryObject* Discovery()
    {
        const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
        return discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    }
    // With no discovery the answer is an empty string.
    std::string GetEnginePrefix() const override
    {
        const cDedodUriDiscoveryObject* discovery = Discovery();
        return discovery ? discovery->GetHostPrefix() : std::string();
    }
    bool GetEngineMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        const cDedodUriDiscoveryObject* discovery = Discovery();
        // Without a discovery the caller's settings are left untouched and the result is false, so
        // a caller must look at the result before it reads them. The returned pointer converts to
        // true when the discovery exists. GetEngineInputConfiguration keeps the same rule.
        if (discovery)
            settings = discovery->GetMixerConfiguration();
        return discovery;
    }
    bool GetEngineInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        const cDedodUriDiscoveryObject* discovery = Discovery();
        if (discovery)
            settings = discovery->GetInputConfiguration();
        return discovery;
    }
    int GetChannelSelectorInstanceNumber() const override
    {
        const cDedodUriDiscoveryObject* discovery = Discovery();
        return discovery ? discovery->GetChannelSelectorInstanceNumber() : 0;
    }
};

const iSurfaceEngineView* EngineView()
{
    // One view for the program's life. It has no state of its own and looks the discovery up on
    // each call, so a surface may keep the pointer while the discovery is made, deleted or made
    // again.
    static const cEngineView view;
    return &view;
}
} // namespace ApplicationSurfaceEngine

// Makes the parts in the order they depend on each other, but builds no interface content yet: the
// main QML view stays without a page until InitialEnquiryComplete loads one. Must run on the
// thread the application lives on. The engine and surface exist before the discoveries are
// connected, and the server and tick driver exist before the pump and the ticks start.
void cApplication::StartApplication(QWidget* mainWindow, cRemoteConnectionManager* remoteConnectionManager)
{
    Q_ASSERT(QThread::currentThread() == thread());
    mTargetSurfaceHostName.Clear();

    // Both roots take the application as their first argument and their parts from the factory.
    // The surface also gets the engine view, so it can ask about the engine without holding a
    // pointer to it.
    mDedodUri = new cYKBox(this, mParts.Provider<iEngineRootParts>().EngineParts());
    mSurface =
        new cSurface(this, mParts.Provider<iSurfaceRootParts>().SurfaceParts(), ApplicationSurfaceEngine::EngineView());
    if (mSurface->GetIdentification())
        mSurface->GetIdentification()->SetBootStatus(0);

    // The in-process units are enquired under empty name prefixes.
    cDiscovery::Instance()->Connect("", this, true);
    cSurfaceDiscovery::Instance()->Connect("", this);

    CreateEventLogServer();
    CheckFirmwareVersionCompatibility();
    CreateSyscallThread();
    CreateServer();
    CreateActionTickDriver();
    StartSyscall();
    StartActionTicks();
    KV_DIAG("Application Started - %s", cVersionText);

    {
        // The pump has been started by now, so what is made from here may need the poll lock; the
        // earlier objects were made before StartSyscall.
        cSyscallPollLocker lock;
        mUSBHotPlugFileManager = new cUSBHotPlugFileManager(nullptr);
    }
    // CreateServices puts the hot-plug manager and the holder's instance into mServices, so both
    // are created ahead of it.
    mUIManagerHolder = mParts.Provider<iUIManagerParts>().CreateUIManagerHolder();
    CreateServices();
    // The holder's expander status managers tell the application, as the surface's do.
    if (mHolder)
        mHolder->SetExpanderStatusParent(this);
    // The forms follow the connection from their first build.
    UseRemoteConnectionForForms(*mServices, remoteConnectionManager);

    // Set before CreateTouchScreen, which uses the main window as the dialog's parent and to find
    // the screen its own window should open on.
    mMainWindow = mainWindow;
    CreateTouchScreen();

    mRemoteConnectionManager = remoteConnectionManager;
    // Made once and kept through StopApplication, which only takes the two programs away from the
    // manager. The destructor deletes them, after StopApplication has done so.
    if (!mRemoteProgram)
        mRemoteProgram = new cApplicationRemoteProgram(*this);
    if (!mSynchronisingProgram)
        mSynchronisingProgram = new cApplicationSynchronisingProgram;
    if (mRemoteConnectionManager)
    {
        mRemoteConnectionManager->SetProgram(mRemoteProgram);
        mRemoteConnectionManager->SetSynchronisingProgram(mSynchronisingProgram);
        // Stateless and outliving every turn: the link manager may keep it.
        mRemoteConnectionManager->SetParameterLinkEnvironment(&cApplicationRemoteParameterLinkEnvironment::Instance());
        connect(mRemoteConnectionManager, &cRemoteConnectionManager::ConnectionStateChanged, this,
                &cApplication::UpdateWindowedTouchScreenVisibility);
        // Gives the holder access to the remote units through an adapter on this manager. The
        // holder keeps a bare pointer, so StopApplication clears it before it resets the adapter.
        mHolderRemoteUnits = std::make_unique<cRemoteUnitsOf<cRemoteConnectionManager>>(*mRemoteConnectionManager);
        cUIManagerHolder::SetRemoteUnits(mHolderRemoteUnits.get());
    }

    cQMLEngineManager::InstallAsQmlEngineInitialiser();
    {
        cSyscallPollLocker lock;
        // QML may take ownership of an object without a parent that is returned to it and delete
        // it as garbage. Marking the application as owned by C++ prevents that.
        QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
        mMainQmlView = new cQQuickWidgetWithOwnContext(nullptr);
        mMainQmlView->setAttribute(Qt::WA_OpaquePaintEvent);
        if (mMainWindow)
        {
            if (mMainWindow->layout())
                mMainWindow->layout()->addWidget(mMainQmlView);
            mMainWindow->setAttribute(Qt::WA_OpaquePaintEvent);
        }
        // The page context gets its services before a page is loaded, so items can find them from
        // their first binding on.
        cUIServices::Attach(mMainQmlView->GetPageContext(), mServices);
        // The setup page's drive selector hands a chosen folder to it at once.
        cUSBDriveSelector::Attach(mMainQmlView->GetPageContext(), mUSBHotPlugFileManager);
    }
    mMainQmlView->setResizeMode(QQuickWidget::SizeRootObjectToView);
    mMainQmlView->SetBuildAtViewSize(true);
    mMainQmlView->show();
}

iRemoteConnectionProgram* cApplication::GetRemoteConnectionProgram() const
{
    return mRemoteProgram;
}

iRemoteSynchronisingProgram* cApplication::GetRemoteSynchronisingProgram() const
{
    return mSynchronisingProgram;
}

// Uses the configured port and address only when the override is set; otherwise the server is left
// to its own defaults. The address is read at this moment, so SetServerAddress has to be called
// before StartApplication.
void cApplication::CreateServer()
{
    const sServerAddress& address = ApplicationServerAddress();
    if (!address.mOverride)
        mTCPServer = new cKVNetTCPServer(this);
    else
        mTCPServer = new cKVNetTCPServer(this, address.mPort, address.mAddress);
}

// Takes the interface apart from the outside in: the remote manager, the touch screen, its window,
// the main view, the QML back end and finally the services. The engine, surface, holder and pump
// are left for the destructor. Must run on the application's own thread.
void cApplication::StopApplication()
{
    Q_ASSERT(QThread::currentThread() == thread());
    // The manager outlives the application: it must not reach it any more.
    if (mRemoteConnectionManager)
    {
        mRemoteConnectionManager->SetProgram(nullptr);
        mRemoteConnectionManager->SetSynchronisingProgram(nullptr);
    }
    cUIManagerHolder::SetRemoteUnits(nullptr);
    mHolderRemoteUnits.reset();
    // Before the engine and the UI manager holder go: the window's network
    // objects (its busy status client among them) go with it.
    if (mUserInterfaceDialog)
    {
        iTouchScreenDialog* dialog = mUserInterfaceDialog;
        // Cleared and announced before the delete, so listeners let go of the dialog while it
        // still exists. ServeTouchScreenDialog is among them and takes the global layer and busy
        // client out of mServices, which is why DeleteServices comes later.
        mUserInterfaceDialog = nullptr;
        Q_EMIT UserInterfaceDialogChanged();
        delete dialog;
    }
    if (mWindowedContainer)
        DeleteWindowedContainer(true);
    if (mMainQmlView)
    {
        // A page still being made in the background is finished first: a
        // making cut short leaves its objects to a deferred delete that no
        // event loop runs any more.
        if (QQuickItem* root = mMainQmlView->rootObject())
            if (QObject* loader = root->findChild<QObject*>(QStringLiteral("systemSetupLoader")))
                loader->setProperty("asynchronous", false);
        // The view's back ends must not outlive the services they reach.
        cUIServices::Attach(mMainQmlView->GetPageContext(), nullptr);
        delete mMainQmlView;
        mMainQmlView = nullptr;
    }
    // Deleted after the main view, so the QML page that may use the back end is already gone when
    // the signal announces the change.
    if (mSurfaceQmlBackEnd)
    {
        delete mSurfaceQmlBackEnd;
        mSurfaceQmlBackEnd = nullptr;
        Q_EMIT surfaceQmlBackEndChanged();
    }
    DeleteServices();
    mUserInterfaceBuilt = false;
}

void cApplication::CreateServices()
{
    // Clears an earlier set first, so calling this again does not leak or leave two sets in use.
    DeleteServices();
    mProgramActions = new cProgramActions(*this);
    mServices = new cProgramServices;
    // A borrowed pointer: DeleteServices clears it without deleting it. It may be null, and the
    // users of mHolder check for that.
    mHolder = cUIManagerHolder::Instance();
    mServices->SetUIManagerHolder(mHolder);
    mServices->SetShell(mProgramActions);
    mServices->SetUSBHotPlugFileManager(mUSBHotPlugFileManager);
    mServices->SetUnitFinder(gMultiUnitFinder);
    mServices->SetProgramWindow(mProgramActions);
    mTouchScreenForms = new cTouchScreenForms(*mServices);
    RegisterTouchScreenFormAreas(*mTouchScreenForms);
    KV_TRACE("Touch-screen forms: %s", qPrintable(mTouchScreenForms->Names().join(QLatin1String(", "))));
    // Covers a dialog that exists already when the services are made. With no dialog yet it sets a
    // null layer and client, and the signal from CreateTouchScreen serves the dialog later.
    ServeTouchScreenDialog();
}

// The forms refer to the services, and the services point to the program actions, so they are
// deleted in that order. The remote connection is taken away first, while mServices still exists.
// Running this with nothing created is harmless.
void cApplication::DeleteServices()
{
    if (mServices)
        UseRemoteConnectionForForms(*mServices, nullptr);
    delete mTouchScreenForms;
    mTouchScreenForms = nullptr;
    delete mServices;
    mServices = nullptr;
    mHolder = nullptr;
    delete mProgramActions;
    mProgramActions = nullptr;
}

// Brings mServices in line with the current dialog, present or not. Called through
// UserInterfaceDialogChanged, it must cope with times when there are no services, as during a
// teardown. A dialog that is not an iFormGlobalLayer gives null from the cast, and the services
// then have no global layer.
void cApplication::ServeTouchScreenDialog()
{
    if (!mServices)
        return;
    mServices->SetGlobalLayer(dynamic_cast<iFormGlobalLayer*>(mUserInterfaceDialog));
    mServices->SetBusyStatusClient(mUserInterfaceDialog ? mUserInterfaceDialog->GetBusyStatusClient() : nullptr);
    if (mUserInterfaceDialog)
    {
        cUIServices::Attach(mUserInterfaceDialog->Widget(), mServices);
        mUserInterfaceDialog->ServeForms(mTouchScreenForms);
    }
}

void cApplication::StoreWindowedContainerGeometry()
{
    if (!mWindowedContainer)
        return;
    const QByteArray geometry = mWindowedContainer->saveGeometry();
    ExitWrites::WriteSettings([&geometry](QSettings& settings) {
        settings.setValue(QLatin1String(gSettingsKeyWindowedTouchscreenGeometry), geometry);
    });
}

// The panels view is a descendant of the container and is deleted with it, hence the cleared
// pointers. Its services are detached first, while the view still exists. Both callers have
// deleted the touch-screen dialog beforehand, so mUserInterfaceDialog cannot be left pointing into
// the container.
void cApplication::DeleteWindowedContainer(bool storeGeometry)
{
    // RecreateTouchScreen passes false because it has stored the geometry already, before calling
    // showNormal, which may alter it.
    if (storeGeometry)
        StoreWindowedContainerGeometry();
    if (mPanelsView)
        cUIServices::Attach(mPanelsView->GetPageContext(), nullptr);
    delete mWindowedContainer;
    mWindowedContainer = nullptr;
    mPanelsView = nullptr;
    mLeftPanel = nullptr;
    mRightPanel = nullptr;
}

// Keeps the running version text in the history file. It reports nothing to its caller: if the
// file cannot be opened, the reason is traced and the start goes on.
void cApplication::CheckFirmwareVersionCompatibility()
{
    const QString path = cFileLocations::FirmwareHistoryFilePath(cApplicationType);
    // Opening for ReadWrite creates a missing file but not a missing folder, so the folder is made
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text))
    {
        KV_ERR("Couldn't open firmware history: %s", qPrintable(file.errorString()));
        return;
    }
    QByteArray content = file.readAll();
    // The record has a fixed length, so the text may end before the record does. What follows the
    // first NUL is cut off before the comparison; otherwise an unchanged version would look
    // different and be written at each start.
    const int end = content.indexOf('\0');
    if (end >= 0)
        content.truncate(end);
    if (content != QByteArray(cVersionText))
    {
        file.seek(0);
        file.write(cVersionText, cApplicationFirmwareHistoryLength);
        file.resize(cApplicationFirmwareHistoryLength);
    }
}

// ---------------------------------------------------------------------------
// Touch screen and screen scaling

void cApplication::CreatePanels(QWidget* container, int width, int height, int rightX)
{
    // One view draws both panels: one scene graph and one graphics context
    // where two views would hold two. The left panel shows the view's left
    // half, clipped to it; the right panel copies the right half.
    auto* left = new QWidget(container);
    left->setFixedSize(width, height);
    // An existing view is moved into the new left panel with its page still loaded, rather than
    // made again. Reparenting hides a widget, hence the show().
    if (mPanelsView)
    {
        mPanelsView->setParent(left);
        mPanelsView->show();
    }
    else
        mPanelsView = new cQQuickWidgetWithOwnContext(left);
    // With a side panel 100 wide the view is 200 wide. The left panel's own edge clips it to x 0
    // to 99, and the mirror copies the rectangle that starts at x 100. The QML page must therefore
    // lay its two panels out side by side in equal halves.
    mPanelsView->setFixedSize(2 * width, height);
    mPanelsView->setResizeMode(QQuickWidget::SizeRootObjectToView);
    cUIServices::Attach(mPanelsView->GetPageContext(), mServices);
    auto* right = new cQuickViewMirror(mPanelsView, QRect(width, 0, width, height), container);
    right->move(rightX, 0);
    mLeftPanel = left;
    mRightPanel = right;
}

// The touch screen's own window opens where the user left it, else in the
// bottom right-hand corner of the screen the main window is on: clear of the
// main window's "Main" and "System" tabs at its top left, so that the System
// page, where the window is switched off again, can still be reached on a
// desktop that gives windows no title bar to move them by. Either way it
// opens inside that screen (a place kept from a larger screen, or a window
// larger than this one).
void cApplication::PlaceWindowedContainer(bool restored)
{
    // screenAt gives null when the main window's centre lies on no screen, for instance partly
    // outside the desktop. The primary screen is used then, and with no screen at all the window
    // stays where it is.
    const QScreen* screen = mMainWindow ? QGuiApplication::screenAt(mMainWindow->geometry().center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Past the corner: fitting it to the screen below brings its frame back
    // against the corner's two edges.
    if (!restored)
        mWindowedContainer->move(available.bottomRight());
    // Made now, so that its frame is known where the platform gives it
    // before the window is shown.
    mWindowedContainer->winId();
    cApplicationLauncher::FitWindowToScreen(*mWindowedContainer, available);
}

// Makes the dialog either inside the main window or in a window of its own, depending on
// mWindowedTouchScreen, and then fixes its size. The caller must have deleted the previous dialog,
// because mUserInterfaceDialog is overwritten here. The factory may give null, so each later use
// checks for it.
void cApplication::CreateTouchScreen()
{
    const float s = cApplicationScreenScaling::Applied();
    const int width = static_cast<int>(s * cApplicationTouchScreenWidth);
    const int height = static_cast<int>(s * cApplicationTouchScreenHeight);

    if (!mWindowedTouchScreen)
    {
        mUserInterfaceDialog = mParts.Provider<iTouchScreenParts>().CreateTouchScreenDialog(mMainWindow);
        Q_EMIT UserInterfaceDialogChanged();
        if (mUserInterfaceDialog)
            mUserInterfaceDialog->Widget()->show();
    }
    else
    {
        cQMLEngineManager::InstallAsQmlEngineInitialiser();
        // The old window is kept until the end of this branch, because the panels view still lives
        // in it and is to be moved to the new one.
        QWidget* old = mWindowedContainer;
        mWindowedContainer = new QWidget(nullptr);
        // The main window's title is the program's name alone: this one
        // says first what it holds, so that the two read apart wherever the
        // desktop lists them (a narrow task bar keeps the start).
        mWindowedContainer->setWindowTitle(QStringLiteral("Touch Screen - ") + QCoreApplication::applicationName());
        const QByteArray geometry =
            QSettings().value(QLatin1String(gSettingsKeyWindowedTouchscreenGeometry)).toByteArray();
        // False both when nothing is stored and when Qt rejects the stored bytes; in either case
        // the window is placed in the corner.
        const bool restored = !geometry.isEmpty() && mWindowedContainer->restoreGeometry(geometry);
        // Scales the panel width with the touch screen. At a scaling of 1 the width equals
        // cApplicationTouchScreenWidth and side is 100, so the window is 200 wider than the touch
        // screen, the dialog starts at x 100 and the right panel directly after it. Multiplying
        // before dividing keeps the integer division from giving 0 at smaller scalings.
        const int side = width * cApplicationSidePanelWidth / cApplicationTouchScreenWidth;
        // Overrides the size that restoreGeometry brought back, so the stored geometry decides the
        // place and the current scaling decides the size. The limits that follow hold the width
        // fixed and leave the height one pixel of play.
        mWindowedContainer->resize(width + 2 * side, height);
        mWindowedContainer->setMinimumSize(mWindowedContainer->size());
        mWindowedContainer->setMaximumSize(mWindowedContainer->width(), mWindowedContainer->height() + 1);
        PlaceWindowedContainer(restored);
        // Black behind the touch screen and its keys, from the palette the
        // widgets inside inherit. Not from a style sheet: one without a
        // selector would also paint every frame and plain widget inside the
        // touch screen's forms black, and send each of the screens'
        // thousands of widgets through the style-sheet style, with a palette
        // and rule caches of its own.
        QPalette black = mWindowedContainer->palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            black.setColor(role, Qt::black);
        mWindowedContainer->setPalette(black);
        mWindowedContainer->setAutoFillBackground(true);

        mUserInterfaceDialog = mParts.Provider<iTouchScreenParts>().CreateTouchScreenDialog(mWindowedContainer);
        Q_EMIT UserInterfaceDialogChanged();
        if (mUserInterfaceDialog)
            mUserInterfaceDialog->Widget()->move(side, 0);
        CreatePanels(mWindowedContainer, side, height, side + width);
        // Must come after CreatePanels. Until that has moved the panels view to the new window,
        // deleting the old one would delete the view with it. On a first build old is null.
        delete old;
    }
    if (mUserInterfaceDialog)
    {
        QWidget* widget = mUserInterfaceDialog->Widget();
        widget->setMaximumHeight(height);
        widget->setFixedSize(width, height);
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

// Replaces the touch screen while the program runs, after a change of window mode, of size or of
// both. The old dialog is gone before caches and fonts are renewed, and the new one is made after,
// so neither sees resources of the wrong scale. The second half repeats for the new dialog what
// InitialEnquiryComplete did for the first.
void cApplication::RecreateTouchScreen(bool windowModeChanged, bool scalingChanged)
{
    StoreWindowedContainerGeometry();
    iTouchScreenDialog* dialog = mUserInterfaceDialog;
    // The new touch screen comes back on the screen this one shows (the
    // selected channel's is the UI manager holder's, and stays).
    const int shownScreen = dialog ? dialog->ShownScreen() : -1;
    mUserInterfaceDialog = nullptr;
    Q_EMIT UserInterfaceDialogChanged();
    delete dialog;
    if (mUIManagerHolder)
        mUIManagerHolder->RecreateImageCaches();
    if (windowModeChanged && !mWindowedTouchScreen && mWindowedContainer)
    {
        // Reached only when switching back into the main window. When the size alone changes, the
        // container is kept here and CreateTouchScreen replaces it.
        mWindowedContainer->showNormal();
        DeleteWindowedContainer(false);
    }
    if (scalingChanged)
    {
        // No dialog exists at this point, so the fonts can be dropped before Apply changes the
        // scaling that CreateTouchScreen reads.
        mParts.Provider<iTouchScreenParts>().CleanupFonts();
        mParts.Provider<iFXRackParts>().CleanupFonts();
        cApplicationScreenScaling::Apply();
    }
    CreateTouchScreen();
    if (mUserInterfaceDialog)
    {
        if (shownScreen >= 0)
            mUserInterfaceDialog->OpenOnScreen(shownScreen);
        mParts.Provider<iTouchScreenParts>().ConnectTouchScreen(mUserInterfaceDialog, mSurfaceQmlBackEnd, this);
        mUserInterfaceDialog->InitialEnquiryComplete();
    }
    ConnectRemoteConnectionToTouchScreen();
    if (mRemoteConnectionManager)
        mRemoteConnectionManager->EmitApplicationRestarted();
    mParts.Provider<iOnScreenSurfaceParts>().ProcessDelayedQmlAssignments();
    if (mUserInterfaceDialog)
    {
        mUserInterfaceDialog->Widget()->show();
        // Inside the main window the dialog is put beneath its sibling widgets; in its own window
        // this is not done.
        if (!mWindowedTouchScreen)
            mUserInterfaceDialog->Widget()->lower();
    }
    // The page is loaded only when the window has just been switched on, since the panels view is
    // new then. On a change of size the existing view is reused with the page it has.
    if (windowModeChanged && mWindowedTouchScreen)
    {
        cSyscallPollLocker lock;
        ApplicationLoadPage(mPanelsView, cApplicationPanelsQml);
    }
    if (mWindowedTouchScreen && mWindowedContainer)
        mWindowedContainer->show();
}

void cApplication::ConnectRemoteConnectionToTouchScreen()
{
    if (!mRemoteConnectionManager || !mUserInterfaceDialog)
        return;
    // Captured by value, so the lambda keeps calling this dialog even after mUserInterfaceDialog
    // has moved on to another. Using the widget as context ends the connection when the widget is
    // deleted.
    iTouchScreenDialog* dialog = mUserInterfaceDialog;
    // The dialog's widget is the connection's context: it goes with the dialog.
    connect(mRemoteConnectionManager, &cRemoteConnectionManager::RemoteConnectionStateChanging, dialog->Widget(),
            [dialog]() { dialog->RemoteConnectionStateChanging(); });
}

// Stores what differs and rebuilds the touch screen at most once, even if both values changed.
// Equal values lead to no rebuild. For example, going from windowed to not windowed at the same
// size rebuilds with windowModeChanged alone, so the fonts and the scaling stay as they are.
void cApplication::setTouchscreenSettings(bool Windowed, float Size)
{
    bool windowModeChanged = false;
    bool scalingChanged = false;
    QSettings settings;
    if (Windowed != mWindowedTouchScreen)
    {
        mWindowedTouchScreen = Windowed;
        settings.setValue(QLatin1String(gSettingsKeyWindowedTouchscreen), Windowed);
        windowModeChanged = true;
    }
    if (Size != mWindowedTouchScreenSize)
    {
        mWindowedTouchScreenSize = Size;
        Q_EMIT windowedTouchScreenSizeChanged();
        settings.setValue(QLatin1String(gSettingsKeyWindowedTouchscreenSize), Size);
        mParts.Provider<iWidgetLibraryParts>().ClearGraphicsCaches();
        scalingChanged = true;
    }
    // Written out before the rebuild, which reads QSettings itself: RecreateTouchScreen applies
    // the scaling afresh and CreateTouchScreen reads the stored geometry.
    settings.sync();
    if (windowModeChanged || scalingChanged)
        RecreateTouchScreen(windowModeChanged, scalingChanged);
    // Told once the touch screen it describes is there: what follows it (the
    // main window's thumbnail and placed dialog) finds the new one, not the
    // one on its way out.
    if (windowModeChanged)
        Q_EMIT windowedTouchScreenChanged();
}

float cApplication::maxButtonSizeMM() const
{
    return iProgramWindow::cDefaultMaxButtonSizeMM;
}

void cApplication::setWidthScalingFactor(float factor)
{
    if (factor == mWidthScalingFactor)
        return;
    mWidthScalingFactor = factor;
    Q_EMIT widthScalingFactorChanged();
}

void cApplication::setHeightScalingFactor(float factor)
{
    if (factor == mHeightScalingFactor)
        return;
    mHeightScalingFactor = factor;
    Q_EMIT heightScalingFactorChanged();
}

// Hides the touch screen's own window while a remote connection is being made and shows it in the
// other states. Without a manager it does nothing, which is why InitialEnquiryComplete shows the
// window itself in that case.
void cApplication::UpdateWindowedTouchScreenVisibility()
{
    if (!mRemoteConnectionManager || !mWindowedContainer)
        return;
    mWindowedContainer->setVisible(mRemoteConnectionManager->GetConnectionState() !=
                                   cRemoteConnectionManager::eConnecting);
}

void cApplication::SetTopLevelFocus()
{
    if (mMainQmlView)
        mMainQmlView->setFocus(Qt::OtherFocusReason);
}

// Polls every 50 ms through two phases. While mIncubationNotYetSeen is true, a count of 0 means
// the work has not begun, so the polling goes on. The first count above 0 clears the flag, and the
// next 0 then means it is finished. Counts of 0, 3, 1, 0 thus end at the fourth look.
void cApplication::WaitForIncubation()
{
    if (mParts.Provider<iUIManagerParts>().IncubatingObjectCount() > 0)
        mIncubationNotYetSeen = false;
    else if (!mIncubationNotYetSeen)
        return;
    QTimer::singleShot(cApplicationIncubationPollMs, this, &cApplication::WaitForIncubation);
}

// Sets systemPageWanted on the main page once home is shown, and stops for good when there is no
// page or the property is already true. The first look comes from a zero timer and the others 50
// ms apart, so the 100th look, which sets the property regardless, comes after about 99 x 50 =
// 4950 ms.
void cApplication::MakeHiddenPagesOnceHomeShows()
{
    QQuickItem* root = mMainQmlView ? mMainQmlView->rootObject() : nullptr;
    if (!root || root->property("systemPageWanted").toBool())
        return;
    // The pages are made in the background (QML incubation), after home.
    if (!mUserInterfaceDialog || mUserInterfaceDialog->IsUserInterfaceShown() ||
        ++mHiddenPagesPolls >= cApplicationHiddenPagesPolls)
        root->setProperty("systemPageWanted", true);
    else
        QTimer::singleShot(cApplicationHiddenPagesPollMs, this, &cApplication::MakeHiddenPagesOnceHomeShows);
}

void cApplication::CloseApplication()
{
    QCoreApplication::quit();
}

void cApplication::DisableScreenTransition(bool disable)
{
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->DisableScreenTransition(disable);
}

// Denies the permission when there is no surface or it has no user identification, so a caller
// needs no check of its own during start and teardown.
bool cApplication::GetCurrentUserPermission(int permission) const
{
    const cUserIdentification* user = mSurface ? mSurface->GetUserIdentification() : nullptr;
    return user && user->GetCurrentUserPermission(static_cast<eUserPermissions>(permission));
}

void cApplication::openAboutDialog()
{
    static const QString title = QStringLiteral("About ") + QLatin1String(cProductName);
    static const QString text = QLatin1String(cProductName) + QLatin1Char(' ') + QLatin1String(cVersionText) +
                                QStringLiteral("\n\nThe desktop editor of the Qirvo live mixing system.\n"
                                               "Prepare, store and recall shows without the hardware.");
    QMessageBox::about(mMainWindow, title, text);
}

void cApplication::openHelpManual()
{
    // One opener for the program's life: the children it runs end with it.
    auto* opener = findChild<cManualOpener*>(QString(), Qt::FindDirectChildrenOnly);
    if (!opener)
        opener = new cManualOpener(this);
    opener->Open(cFileLocations::EditorHelpManual(), mMainWindow);
}

// ---------------------------------------------------------------------------
// Expander status and configuration

void cApplication::DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE device)
{
    // The engine root passes on only the changes of its own status manager.
    if (mDedodUri)
        mDedodUri->DravexDeviceStatusChanging(manager, device);
    if (mSurface)
        mSurface->DravexDeviceStatusChanging(manager, device);
    Q_EMIT DravexDeviceStatusChangingSignal(manager, device);
}

// The engine and the surface are told before the signal goes out, so both have been given the
// change by the time listeners are notified. DravexDeviceStatusChanging keeps the same order for
// the notice that precedes a change.
void cApplication::DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE device)
{
    if (mDedodUri)
        mDedodUri->DravexDeviceStatusChanged(manager, device);
    if (mSurface)
        mSurface->DravexDeviceStatusChanged(manager, device);
    Q_EMIT DravexDeviceStatusChangedSignal(manager, device);
}

// The repeater and the histogram manager hear only of real changes. The surface, the holder and
// the dialog hear of each arrival and get the changed flag to decide for themselves.
void cApplication::NewMixerConfiguration(bool flag, bool changed)
{
    if (mSurface)
        mSurface->NewMixerConfiguration(flag, changed);
    if (changed)
    {
        if (mMeteringRepeater)
            mMeteringRepeater->NewMixerConfiguration(flag);
        if (mHistogramManager)
            mHistogramManager->NewMixerConfiguration(flag);
    }
    if (mUIManagerHolder)
        mUIManagerHolder->NewMixerConfiguration(flag, changed);
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->NewMixerConfiguration(flag, changed);
}

void cApplication::NewInputConfiguration()
{
    // The surface hears every one: a show recall waits for the engine to
    // confirm its input configuration, the same as before or not.
    if (mSurface)
        mSurface->NewInputConfiguration();
    // Compares the arrived configuration with the last one taken, and stops if they are equal, so
    // the holder and the dialog are not set up again for nothing. Without a discovery there is
    // nothing to compare, and everyone is told.
    if (const cDedodUriDiscoveryObject* discovery = ApplicationSurfaceEngine::cEngineView::Discovery())
    {
        const sInputConfigurationSettings& arrived = discovery->GetInputConfiguration();
        if (mTakenInputConfiguration && *mTakenInputConfiguration == arrived)
            return;
        mTakenInputConfiguration = arrived;
    }
    if (mHistogramManager)
        mHistogramManager->NewInputConfiguration();
    if (mUIManagerHolder)
        mUIManagerHolder->NewInputConfiguration();
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->NewInputConfiguration();
}

// ---------------------------------------------------------------------------
// Discovery callbacks (message-pump thread): each only asks for a state.

void cApplication::RequestSurfaceState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType)
{
    // May be called from any thread: the signal's connection is queued, so the state changes later
    // on the GUI thread.
    Q_EMIT SetSurfaceApplicationState(state, subType);
}

void cApplication::RequestTouchscreenState(eTouchScreenApplicationState state,
                                           eTouchScreenConnectionFailedSubTypes subType)
{
    Q_EMIT SetTouchscreenApplicationState(state, subType);
}

// A boot status of 0 counts as started properly; any other value is reported as a hardware
// failure. The connection id is remembered in both cases, so a later loss of this surface is still
// recognised.
void cApplication::SurfaceInitialEnquiryComplete()
{
    const cSurfaceDiscoveryObject* discovery = RememberSurfaceConnection();
    if (discovery && discovery->GetBootStatus() != 0)
        RequestTouchscreenState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_HARDWARE_FAILURE);
    else
        RequestTouchscreenState(TSAS_SURFACE_CONNECTED);
}

// Stores the id by which LostComms and ConnectionDisconnected recognise the engine. With no
// discovery object it stores cNoConnection, and those slots turn that id away before comparing, so
// no report can match by accident. RememberSurfaceConnection does the same for the surface.
const cDedodUriDiscoveryObject* cApplication::RememberDedoduriConnection()
{
    const cDedodUriDiscoveryObject* discovery = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
    mDedoduriConnectionId.store(discovery ? discovery->GetIdentificationConnectionId() : KVNet::cNoConnection);
    return discovery;
}

const cSurfaceDiscoveryObject* cApplication::RememberSurfaceConnection()
{
    const cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    mSurfaceConnectionId.store(discovery ? discovery->GetIdentificationConnectionId() : KVNet::cNoConnection);
    return discovery;
}

// Leaves the remembered connection id as it was, unlike the version and unit-type failures, which
// follow an answer from a surface.
void cApplication::SurfaceConnectionTimeout()
{
    KV_ERR("SurfaceConnectionTimeout");
    RequestTouchscreenState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_CONNECTION_TIMEOUT);
}

void cApplication::SurfaceVersionMissmatch()
{
    KV_ERR("SurfaceVersionMissmatch");
    RememberSurfaceConnection();
    RequestTouchscreenState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH);
}

void cApplication::SurfaceUnitTypeInvalid()
{
    KV_ERR("SurfaceUnitTypeInvalid");
    RememberSurfaceConnection();
    RequestTouchscreenState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_UNIT_TYPE_INVALID);
}

void cApplication::SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType)
{
    // The table function decides what a surface's report means, so this method only carries the
    // decision out. A state or subtype the table does not handle is traced and changes nothing.
    const ApplicationStates::sSurfaceReportAction action = ApplicationStates::SurfaceReportAction(state, subType);
    switch (action.mKind)
    {
    case ApplicationStates::sSurfaceReportAction::eNothing:
        break;
    case ApplicationStates::sSurfaceReportAction::eUnhandledSubType:
        KV_ERR("Unhandled ConnectionFailedSubType: %d", static_cast<int>(subType));
        break;
    case ApplicationStates::sSurfaceReportAction::eUnhandledState:
        KV_ERR("Unhandled ApplicationState: %d", static_cast<int>(state));
        break;
    case ApplicationStates::sSurfaceReportAction::eRequest:
        if (action.mSurfaceReportsLostComms)
        {
            // Set before the request goes out, because ShowLostComms reads the flag when the
            // request is served on the GUI thread. In the other order the screen could miss it.
            QMutexLocker lock(&mConnectionMutex);
            mSurfaceReportsLostComms = true;
        }
        RequestTouchscreenState(action.mState, action.mSubType);
        break;
    }
}

// Takes the engine as connected, or fails both state machines if its boot status is not 0. The
// repeater and the surface are made ready before the two requests, since the GUI thread may act on
// them straight away.
void cApplication::DedodUriInitialEnquiryComplete()
{
    const cDedodUriDiscoveryObject* discovery = RememberDedoduriConnection();
    // The first input configuration is the one everything is built from.
    if (discovery)
        mTakenInputConfiguration = discovery->GetInputConfiguration();
    if (discovery && discovery->GetBootStatus() != 0)
    {
        RequestSurfaceState(SAS_CONNECTION_FAILED, SCFST_DEDODURI_HARDWARE_FAILURE);
        RequestTouchscreenState(TSAS_CONNECTION_FAILED, TSCFST_DEDODURI_HARDWARE_FAILURE);
        return;
    }
    // The repeater reads the engine's configuration from the discovery the
    // holder's managers read the units from.
    if (!mMeteringRepeater && mSurface)
        mMeteringRepeater = mParts.Provider<iClientChannelParts>().CreateMeteringRepeater(
            MeteringRepeaterProtocol::cName, mSurface->GetStorage(),
            mHolder ? mHolder->GetStyles() : cTouchScreenServices::ProcessStyles());
    if (mSurface)
        mSurface->InitialEnquiryComplete();
    RequestSurfaceState(SAS_CONNECTED_OK);
    RequestTouchscreenState(TSAS_CONNECTED_OK);
}

void cApplication::DedodUriConnectionTimeout()
{
    KV_ERR("DedodUriConnectionTimeout");
    RequestSurfaceState(SAS_CONNECTION_FAILED, SCFST_DEDODURI_CONNECTION_TIMEOUT_OR_CANCELLED);
    RequestTouchscreenState(TSAS_CONNECTION_FAILED, TSCFST_DEDODURI_CONNECTION_TIMEOUT_OR_CANCELLED);
}

void cApplication::DedodUriVersionMissmatch()
{
    KV_ERR("DedodUriVersionMissmatch");
    RememberDedoduriConnection();
    RequestSurfaceState(SAS_CONNECTION_FAILED, SCFST_DEDODURI_FIRMWARE_VERSION_MISMATCH);
    RequestTouchscreenState(TSAS_CONNECTION_FAILED, TSCFST_DEDODURI_FIRMWARE_VERSION_MISMATCH);
}

void cApplication::DedodUriUnitTypeInvalid()
{
    KV_ERR("DedodUriUnitTypeInvalid");
    RememberDedoduriConnection();
    RequestSurfaceState(SAS_CONNECTION_FAILED, SCFST_DEDODURI_UNIT_TYPE_INVALID);
    RequestTouchscreenState(TSAS_CONNECTION_FAILED, TSCFST_DEDODURI_UNIT_TYPE_INVALID);
}

void cApplication::ShutDownRequested(bool quit)
{
    {
        // The flag is stored before the requests that lead to its use. StartSafeShutDown reads it
        // under the same mutex on the GUI thread. If two requests arrive before that, the later
        // value of quit counts.
        QMutexLocker lock(&mConnectionMutex);
        mShutdownQuits = quit;
    }
    RequestSurfaceState(SAS_SAFE_SHUTDOWN);
    RequestTouchscreenState(TSAS_SAFE_SHUTDOWN);
}

// ---------------------------------------------------------------------------
// Lost comms and disconnects (connection threads)

void cApplication::GetLostCommsFlags(bool* surfaceReports, bool* surface, bool* engine) const
{
    // One lock for the three flags, so they describe the same moment. A disconnect alone does not
    // show in them: the two connection flags come from mLostCommsReported, which only LostComms
    // sets.
    QMutexLocker lock(&mConnectionMutex);
    *surfaceReports = mSurfaceReportsLostComms;
    *surface = mSurfaceConnection.mLostCommsReported;
    *engine = mDedoduriConnection.mLostCommsReported;
}

// Runs on a connection thread. Reports for ids other than the two remembered ones are ignored. If
// both ids were the same, the report would count as the surface's, because that is compared first.
void cApplication::LostComms(UWORD ConnectionId, std::string HostName)
{
    if (ConnectionId == KVNet::cNoConnection)
    {
        KV_ERR("LostComms reported for INVALID_CONNECTION_ID, %s", HostName.c_str());
        return;
    }
    const bool surface = ConnectionId == mSurfaceConnectionId.load();
    if (!surface && ConnectionId != mDedoduriConnectionId.load())
        return;
    {
        QMutexLocker lock(&mConnectionMutex);
        sConnectionRecord& record = surface ? mSurfaceConnection : mDedoduriConnection;
        // Only the first loss per unit goes further; a repeat is traced with the host first
        // recorded and the one now given. The requests are made after the lock is released.
        if (record.mLostCommsReported)
        {
            if (surface)
                KV_ERR("LostComms allready reported for mSurfaceConnectionId: %d, %s, %s", ConnectionId,
                       record.mLostCommsHost.c_str(), HostName.c_str());
            else
                KV_ERR("LostComms allready reported for mDedoduriConnectionId: %d, %s, %s", ConnectionId,
                       record.mLostCommsHost.c_str(), HostName.c_str());
            return;
        }
        record.mLostCommsReported = true;
        record.mLostCommsHost = HostName;
    }
    RequestSurfaceState(SAS_LOST_COMMS);
    RequestTouchscreenState(TSAS_LOST_COMMS);
}

// Has its own flag, separate from the one in LostComms. A unit that first loses comms and then
// disconnects therefore asks for the lost-comms state twice, once from each slot, while a second
// disconnect of the same unit is only traced.
void cApplication::ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                          QAbstractSocket::SocketError Error)
{
    if (ConnectionId == KVNet::cNoConnection)
    {
        KV_ERR("ConnectionDisconnected reported for INVALID_CONNECTION_ID, %s", HostName.c_str());
        return;
    }
    const bool surface = ConnectionId == mSurfaceConnectionId.load();
    if (!surface && ConnectionId != mDedoduriConnectionId.load())
        return;
    {
        QMutexLocker lock(&mConnectionMutex);
        sConnectionRecord& record = surface ? mSurfaceConnection : mDedoduriConnection;
        if (record.mDisconnectReported)
        {
            if (surface)
                KV_ERR("ConnectionDisconnected allready reported for mSurfaceConnectionId: %d, %s", ConnectionId,
                       HostName.c_str());
            else
                KV_ERR("ConnectionDisconnected allready reported for mDedoduriConnectionId: %d, %s", ConnectionId,
                       HostName.c_str());
            return;
        }
        record.mDisconnectReported = true;
        record.mErrorOccurred = ErrorOccured;
        record.mSocketError = static_cast<int>(Error);
    }
    RequestSurfaceState(SAS_LOST_COMMS);
    RequestTouchscreenState(TSAS_LOST_COMMS);
}

// ---------------------------------------------------------------------------
// The state machines (GUI thread)

void cApplication::SurfaceApplicationStateSlot(eSurfaceApplicationState State, eSurfaceConnectionFailedSubTypes SubType)
{
    Q_ASSERT(QThread::currentThread() == thread());
    // The state machines are touched on the GUI thread alone, which is why they need no lock.
    mSurfaceStateMachine.Request(State, SubType, mSurface);
}

void cApplication::TouchscreenApplicationStateSlot(eTouchScreenApplicationState State,
                                                   eTouchScreenConnectionFailedSubTypes SubType)
{
    Q_ASSERT(QThread::currentThread() == thread());
    mTouchscreenStateMachine.Request(State, SubType);
}

void cApplication::cTouchscreenActions::ConnectToTargetSurface()
{
    mApplication.ConnectSurfaceDiscoveryToTarget();
}

void cApplication::cTouchscreenActions::ShowCancelConnection()
{
    if (mApplication.mUserInterfaceDialog)
        mApplication.mUserInterfaceDialog->ShowCancelConnectionScreen();
}

void cApplication::cTouchscreenActions::ConnectToSurfaceEngine()
{
    mApplication.ConnectDedoduriDiscoveryToSurfaceEngine();
    if (mApplication.mUserInterfaceDialog)
        mApplication.mUserInterfaceDialog->ShowConnectingToTarvexScreen();
}

void cApplication::cTouchscreenActions::BuildUserInterface()
{
    mApplication.InitialEnquiryComplete();
}

void cApplication::cTouchscreenActions::ShowConnectionFailed(eTouchScreenConnectionFailedSubTypes subType)
{
    mApplication.ConnectionFailed(subType);
}

// Reads the flags when the screen is shown, not when the request was made, so losses reported in
// between are included. The main window is shown even without a dialog.
void cApplication::cTouchscreenActions::ShowLostComms()
{
    if (mApplication.mUserInterfaceDialog)
    {
        bool surfaceReports = false;
        bool surface = false;
        bool engine = false;
        mApplication.GetLostCommsFlags(&surfaceReports, &surface, &engine);
        mApplication.mUserInterfaceDialog->ShowLostCommsScreen(surfaceReports, surface, engine);
    }
    if (mApplication.mMainWindow)
        mApplication.mMainWindow->show();
}

void cApplication::cTouchscreenActions::StartSafeShutDown()
{
    // The shutdown deletes the application: it runs from the event loop once
    // the state slot has returned, never inside it.
    if (mApplication.mShutdownPending)
        return;
    // Set once and not cleared, so later shutdown requests do not schedule a second deletion of
    // the application.
    mApplication.mShutdownPending = true;
    bool quit = false;
    {
        QMutexLocker lock(&mApplication.mConnectionMutex);
        quit = mApplication.mShutdownQuits;
    }
    // The context is the Qt application object, not this one, and the lambda carries only a copy
    // of quit. Neither depends on the cApplication that SafeShutDown is about to delete.
    QTimer::singleShot(0, QCoreApplication::instance(), [quit]() { SafeShutDown(quit); });
}

void cApplication::ConnectSurfaceDiscoveryToTarget()
{
    cSurfaceDiscovery::Instance()->Connect(mTargetSurfaceHostName.Get(), this);
}

// Copies the engine's host name out under the poll lock, so the string stays valid whatever
// happens to the discovery object afterwards, and connects with the lock released. Without a
// surface discovery object the name is empty.
void cApplication::ConnectDedoduriDiscoveryToSurfaceEngine()
{
    std::string engineHost;
    {
        cSyscallPollLocker lock;
        if (const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
            engineHost = surface->GetDedodUriHostName();
    }
    cDiscovery::Instance()->Connect(engineHost.c_str(), this, false);
}

void cApplication::ConnectionFailed(eTouchScreenConnectionFailedSubTypes subType)
{
    // Kept even when the value is out of range; the dialog is given the same value below.
    mConnectionFailedSubType = subType;
    // subType indexes cFailureTraces, so values outside the table are traced by number instead.
    // The failure screen is still shown for them.
    if (subType < 0 || subType >= ApplicationStates::cNumberOfFailureTraces)
    {
        KV_ERR("Unhandled ConnectionFailedSubType: %d", static_cast<int>(subType));
    }
    else
    {
        const ApplicationStates::sFailureTrace& trace = ApplicationStates::cFailureTraces[subType];
        // Held while the discovery object is looked up and read, since the discoveries work on the
        // message-pump thread. The object may be missing, for example after a timeout, and zeros
        // are then traced in place of its values.
        cSyscallPollLocker lock;
        const cDiscoveryObjectBase* discovery = nullptr;
        if (trace.mFromSurface)
            discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        else
            discovery = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
        switch (trace.mArguments)
        {
        case ApplicationStates::eNoArguments:
            KV_ERR("ConnectionFailed - %s", trace.mName);
            break;
        case ApplicationStates::eHardwareFailureCode:
            KV_ERR("ConnectionFailed - %s: %d", trace.mName, discovery ? discovery->GetBootStatus() : 0);
            break;
        case ApplicationStates::eFirmwareVersion:
            KV_ERR("ConnectionFailed - %s: %d.%d %s", trace.mName, discovery ? discovery->GetVersionMajor() : 0,
                   discovery ? discovery->GetVersionMinor() : 0,
                   discovery && discovery->HasVersionLetter() ? "BETA" : "");
            break;
        case ApplicationStates::eUnitType:
            KV_ERR("ConnectionFailed - %s: %d", trace.mName,
                   discovery ? static_cast<int>(discovery->GetUnitType()) : 0);
            break;
        }
    }
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->ShowConnectionFailedScreen(subType);
    // Whatever the stored geometry, the failure must be seen.
    if (mMainWindow)
        mMainWindow->show();
}

// Builds the interface once the units have answered. The holder completes its enquiry first, then
// the QML back end is made and connected to the dialog, and only then are the pages loaded. Steps
// that a repeat must not double are guarded: the histogram manager is replaced, and the back end
// is kept if it exists.
void cApplication::InitialEnquiryComplete()
{
    delete mHistogramManager;
    mHistogramManager =
        mParts.Provider<iClientChannelParts>().CreateHistogramManager(mHolder ? &mHolder->GetStyles() : nullptr);
    if (mUIManagerHolder)
        mUIManagerHolder->InitialEnquiryComplete();
    {
        cSyscallPollLocker lock;
        if (!mSurfaceQmlBackEnd)
        {
            mSurfaceQmlBackEnd = mParts.Provider<iOnScreenSurfaceParts>().CreateSurfaceQmlBackEnd(mHolder, this);
            Q_EMIT surfaceQmlBackEndChanged();
        }
        if (mUserInterfaceDialog)
            mParts.Provider<iTouchScreenParts>().ConnectTouchScreen(mUserInterfaceDialog, mSurfaceQmlBackEnd, this);
        // After the back end is in place, so the page finds surfaceQmlBackEnd set when its
        // bindings are first evaluated. The panels call does nothing when there is no panels view.
        ApplicationLoadPage(mMainQmlView, cApplicationMainQml);
        ApplicationLoadPage(mPanelsView, cApplicationPanelsQml);
    }
    // Reset for this build, so the wait for home has its full number of looks. Both zero timers
    // run after this method has returned, when the windows have been shown.
    mHiddenPagesPolls = 0;
    QTimer::singleShot(0, this, &cApplication::MakeHiddenPagesOnceHomeShows);
    QTimer::singleShot(0, this, &cApplication::SetTopLevelFocus);
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->InitialEnquiryComplete();
    ConnectRemoteConnectionToTouchScreen();
    if (mRemoteConnectionManager)
        mRemoteConnectionManager->EmitApplicationRestarted();
    // Comes after the pages are loaded and the dialog is connected, and before the windows are
    // shown, as in RecreateTouchScreen.
    mParts.Provider<iOnScreenSurfaceParts>().ProcessDelayedQmlAssignments();
    if (mWindowedContainer)
    {
        if (mRemoteConnectionManager)
            UpdateWindowedTouchScreenVisibility();
        else
            mWindowedContainer->show();
    }
    if (mMainWindow)
        mMainWindow->show();
    if (mIncubationWaitPending)
    {
        // Must be true before the first look: otherwise a count of 0, with the incubation not yet
        // started, would end the wait at once.
        mIncubationNotYetSeen = true;
        WaitForIncubation();
        mIncubationWaitPending = false;
    }
    mUserInterfaceBuilt = true;
    KV_TRACE("User interface built");
    TraceWhenSystemBuilt();
}

void cApplication::TraceWhenSystemBuilt()
{
    // Starts as true, so a builder that does not exist yet counts as busy and the polling goes on.
    // The three values are read under one lock and so belong together.
    bool busy = true;
    ULONG made = 0;
    int waiting = 0;
    {
        cSyscallPollLocker lock;
        if (gSystemBuilder)
        {
            busy = gSystemBuilder->IsBusy();
            made = gSystemBuilder->GetMadeCount();
            waiting = gSystemBuilder->GetParkedCount();
        }
    }
    if (busy)
    {
        QTimer::singleShot(cApplicationBuilderPollMs, this, &cApplication::TraceWhenSystemBuilt);
        return;
    }
    KV_TRACE("System built: %lu links made, %d waiting for objects not built", static_cast<unsigned long>(made),
             waiting);
    // The fonts are checked a poll later, once the first screens have been
    // drawn: the check loads a face of every family, those no screen shows
    // yet too, and the first screens need not wait for it.
    QTimer::singleShot(cApplicationBuilderPollMs, this, [this] { mParts.Provider<iTouchScreenParts>().CheckFonts(); });
}

// Static, because it outlives the object it deletes. The ticks and the pump stop first, then the
// network connection goes, and the application follows, so none of these can call into it during
// its teardown. With quit false the process and its event loop go on.
void cApplication::SafeShutDown(bool quit)
{
    KV_DIAG("System Shutdown");
    SyscallSetStartTicks(false);
    if (cApplication* application = Instance())
        application->QuitSyscallAndWait();
    if (cNetworkConnection* network = cNetworkConnection::Published())
    {
        network->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
    }
    cApplication* application = nullptr;
    {
        QMutexLocker lock(&sSingletonMutex);
        // The global pointer is null before the teardown begins, and this call alone owns the
        // object. If it was deleted already, the rest is skipped and only the quit remains.
        application = sApplication.exchange(nullptr);
    }
    if (application)
    {
        // Called here while the object is still whole; the destructor's own call then finds
        // nothing left to take down.
        application->StopApplication();
        delete application;
    }
    if (quit)
        QCoreApplication::quit();
}

// ---------------------------------------------------------------------------
// Target surface

void cApplication::SetTargetSurfaceHostName(const char* hostName)
{
    mTargetSurfaceHostName.Set(hostName);
    // Written before the shutdown is asked for, because the shutdown deletes this object and the
    // name held in it.
    mTargetSurfaceHostName.WriteToFile();
    ShutDownRequested(true);
}

// ---------------------------------------------------------------------------
// Touch-screen type

int cApplication::TouchScreenTypeOf(eAppType applicationType)
{
    // Values below APP_TYPE_EXTERNAL are touch-screen types already and are returned as they are.
    // Anything else, APP_TYPE_VANTOR included, is traced as an error and gives APP_TYPE_VANTOR, so
    // the caller gets a usable value in each case.
    if (applicationType < APP_TYPE_EXTERNAL)
        return applicationType;
    if (applicationType == APP_TYPE_VANTOR)
        KV_ERR("Editor app type in application base");
    else
        KV_ERR("Unknown application type");
    return APP_TYPE_VANTOR;
}
