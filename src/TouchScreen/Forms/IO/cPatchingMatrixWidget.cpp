/*
 * Hosts the patch grid page in a Qt Quick widget and joins it to the mixer's services. The
 * constructor makes the two socket controllers, then the config object that uses them, publishes
 * that object to the page as a context property and only then loads the page. Settings and
 * requests from outside go through the config, so widget and page share one state. Work that can
 * wait, such as the other tabs and the strips' cells, is handed to cScreensAhead in pieces.
 * Destruction takes the config down before the controllers.
 */
#include "TouchScreen/Forms/IO/cPatchingMatrixWidget.h"

#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Forms/IO/IOForms.h"
#include "TouchScreen/Forms/IO/cIOCell.h"
#include "TouchScreen/Forms/IO/cIOPatchingConfig.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"
#include "TouchScreen/Forms/IO/cSocketControllers.h"
#include "TouchScreen/Forms/IO/cVirtualSoundCheckBackend.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>

#include <vector>

cPatchingMatrixWidget::cPatchingMatrixWidget(const sIOScreenServices& services, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
{
    // Copies the parent's size once; later resizes of the parent are not followed here.
    if (parent)
        setGeometry(parent->rect());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setObjectName(QStringLiteral("PatchingMatrixWidget"));
    {
        // The braces end the lock before the config is made and the page loads, so only the
        // construction of the two controllers runs under it.
        cSyscallPollLocker lock;
        sVirtualSoundCheckServices soundCheck;
        soundCheck.mSockets = services.mModel.mSockets;
        soundCheck.mCards = services.mCards;
        soundCheck.mControllers = services.mControllers;
        soundCheck.mEnginePrefix = services.mEnginePrefix;
        mMicPre = new cMicPreController(services.mControllers, this);
        mBackend = new cVirtualSoundCheckBackend(soundCheck, this);
    }
    // Needs mBackend to exist already, because its mode driver is passed in here.
    mConfig = new cIOPatchingConfig(services.mModel, services.mProfiles, mBackend->modeDriver(), this);
    mConfig->SetWarnReassign(false);
    mConfig->SetScreenParts(mBackend, mMicPre);
    connect(mConfig, &cIOPatchingConfig::nameAndColourRequested, this, &cPatchingMatrixWidget::showNameAndColourPopup);
    connect(mConfig, &cIOPatchingConfig::InputOutputTabChanged, this,
            [this](int tab) { emit InputOutputTabChanged(eTabType(tab)); });
    RegisterIOQmlTypes();
    // These properties go in before setSource, since the page's bindings look the names up while
    // it loads; a name added later would be undefined at first.
    QQmlContext* context = GetPageContext();
    context->setContextProperty(QStringLiteral("_ioCellSize"), cIOScreenCellSize::mIOScreenCellSize);
    context->setContextProperty(QStringLiteral("_config"), mConfig);
    context->setContextProperty(QLatin1String(cDigitalOutputSRCListBoxBackend::cControllersProperty),
                                services.mControllers);
    context->setContextProperty(QStringLiteral("_application"), services.mApplication);
    // Built ahead, the shown tab's grid is made in the background too, as
    // the other tabs' are, in the engine's short slices; should the screen
    // open first, the grid is made at once before it shows.
    const bool inBackground = cScreensAhead::BuildingAhead();
    context->setContextProperty(QLatin1String(cShownTabInBackground), inBackground);
    // Built ahead, this starts false and the first show asks for the other tabs; otherwise it
    // starts true and showEvent has nothing to ask.
    mOtherTabsWanted = !inBackground;
    context->setContextProperty(QLatin1String(cOtherTabsWanted), mOtherTabsWanted);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    SetBuildAtViewSize(true);
    setSource(Page());
    // Ends the background setting in a deferred call; a screen not built ahead had it false from
    // the start.
    if (inBackground)
        cScreensAhead::Defer(this, [this] {
            GetPageContext()->setContextProperty(QLatin1String(cShownTabInBackground), false);
            return false;
        });
    if (services.mConfigurationSource)
    {
        // This signal passes through a slot of the widget that drops its bool, while the input one
        // goes straight to the config.
        connect(services.mConfigurationSource, &cMixerConfigurationSignals::MixerConfigurationChanged, this,
                &cPatchingMatrixWidget::MixerConfigurationChanged);
        connect(services.mConfigurationSource, &cMixerConfigurationSignals::InputConfigurationChanged, mConfig,
                &cIOPatchingConfig::inputConfigurationChanged);
    }
    if (services.mProfiles)
        connect(services.mProfiles, &cUIUserProfileManager::PermissionChanged, this,
                &cPatchingMatrixWidget::PermissionChanged);
}

cPatchingMatrixWidget::~cPatchingMatrixWidget()
{
    // The pages unload first; then the screen's parts go, under the dispatch lock.
    GetPageContext()->setContextProperty(QStringLiteral("_config"), nullptr);
    // The config holds pointers to both controllers and to the backend's mode driver, so it goes
    // first. Left to QObject parentage, all three would be deleted in the base destructor, after
    // the lock below is released.
    delete mConfig;
    mConfig = nullptr;
    cSyscallPollLocker lock;
    delete mBackend;
    delete mMicPre;
}

void cPatchingMatrixWidget::showEvent(QShowEvent* event)
{
    cQQuickWidgetWithOwnContext::showEvent(event);
    // The first flag means the tabs are already requested, the second that a request is pending.
    // Hiding and showing the screen again before the callback runs therefore queues no second one.
    if (mOtherTabsWanted || mOtherTabsAsked)
        return;
    mOtherTabsAsked = true;
    cScreensAhead::AfterShown(this, [this] {
        WantOtherTabs();
        return false;
    });
}

void cPatchingMatrixWidget::WantOtherTabs()
{
    // Repeat calls stop here; the member and the context property are separate copies and change
    // together.
    if (mOtherTabsWanted)
        return;
    mOtherTabsWanted = true;
    GetPageContext()->setContextProperty(QLatin1String(cOtherTabsWanted), true);
}

QUrl cPatchingMatrixWidget::Page()
{
    return QUrl(QStringLiteral("qrc:/IO/IOScreen.qml"));
}

void cPatchingMatrixWidget::MakeInViewAhead()
{
    // The strips make their cells in view when polished, which the first
    // frame does: made now, that frame finds them made. Built ahead, each
    // strip's cells are a part of their own.
    std::vector<cScreensAhead::tPart> parts;
    std::vector<QQuickItem*> items;
    if (QQuickItem* root = rootObject())
        items.push_back(root);
    // Walks the item tree with an explicit stack, last child first: for a root with children A and
    // B, the order is root, B, B's descendants, then A. Without a root object the loop is skipped
    // and the list of parts stays empty.
    while (!items.empty())
    {
        QQuickItem* item = items.back();
        items.pop_back();
        // The guarded pointer lets a part run after its strip is destroyed: it then does nothing.
        if (auto* header = qobject_cast<cPatchingMatrixHeaderRegion*>(item))
            parts.emplace_back([strip = QPointer<cPatchingMatrixHeaderRegion>(header)] {
                if (strip)
                    strip->UpdateCells();
            });
        // Visual children, not QObject children, so strips are found wherever they sit in the
        // scene, including below other strips.
        const QList<QQuickItem*> children = item->childItems();
        items.insert(items.end(), children.begin(), children.end());
    }
    cScreensAhead::BuildInParts(this, std::move(parts));
}

// The getters and setters from here on keep no copy in the widget, so a change the page makes
// through the config is seen here at once.
bool cPatchingMatrixWidget::WarnReassign() const
{
    return mConfig->WarnReassign();
}

bool cPatchingMatrixWidget::AssignMode() const
{
    return mConfig->AssignMode();
}

bool cPatchingMatrixWidget::fullScreen() const
{
    return mConfig->fullScreen();
}

bool cPatchingMatrixWidget::RadioMode() const
{
    return mConfig->RadioMode();
}

void cPatchingMatrixWidget::setWarnReassign(bool warn)
{
    mConfig->SetWarnReassign(warn);
}

void cPatchingMatrixWidget::setAssignMode(bool assign)
{
    mConfig->SetAssignMode(assign);
}

void cPatchingMatrixWidget::setFullScreen(bool fullScreen)
{
    mConfig->SetFullScreen(fullScreen);
}

void cPatchingMatrixWidget::setRadioMode(bool radio)
{
    mConfig->SetRadioMode(radio);
}

// Emits the config's own signal, so its listeners need no link to the configuration source.
void cPatchingMatrixWidget::MixerConfigurationChanged(bool)
{
    emit mConfig->mixerConfigurationChanged();
}

void cPatchingMatrixWidget::PermissionChanged(bool granted, eUserPermissions permission)
{
    mConfig->PermissionChanged(granted, permission);
}

// This and the next two only emit; directly connected slots run before the call returns, and no
// result comes back through it.
void cPatchingMatrixWidget::RequestUSBOutputState()
{
    emit mConfig->usbOutputStateRequested();
}

void cPatchingMatrixWidget::RequestUSBInputState()
{
    emit mConfig->usbInputStateRequested();
}

void cPatchingMatrixWidget::RequestVirtualSoundCheckState()
{
    emit mConfig->virtualSoundCheckStateRequested();
}
