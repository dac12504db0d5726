#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cMouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "Surface/Protocol/SurfaceIdentificationProtocol.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/Dialog/cUnconnectedDisplayDriver.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Core/Keys/cTFTSwitchRotaryManager.h"
#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/NetObjects/TouchScreenNetObjectLinks.h"
#include "TouchScreen/Core/NetObjects/cScreenStateNetObject.h"
#include "TouchScreen/Core/NetObjects/cShowRecallActivationClient.h"
#include "TouchScreen/Core/NetObjects/cUITalkbackNetObject.h"
#include "TouchScreen/Core/Notifications/cNotificationWidget.h"
#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Core/MenuHandlers/cEastMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cFXMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cGangingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cHomeMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cLoginMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cMeteringMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cOutputsMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cProcessingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cRoutingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cScenesMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cSouthMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cSurfaceLockMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cSurfaceSetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cTarvexSetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cUtilitySetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cWestMenuHandler.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Popups/cHelpViewer.h"
#include "ZEMQtGUIComponents/Popups/cVirtualSoundCheckNotification.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <vector>

namespace UserInterfaceDialogTables
{
struct sSlotPlace
{
    int mX;
    int mY;
    int mWidth;
    int mHeight;
};

// Indexed by eFormPosition: where each slot's holder goes, and the size the
// holders shown there are built at.
constexpr sSlotPlace cSlotPlaces[cUserInterfaceDialog::cSlotCount] = {
    {0, 0, 112, 55},     // north-west corner
    {912, 0, 112, 55},   // north-east corner
    {912, 59, 112, 541}, // east zone
    {0, 605, 1024, 163}, // south area
    {0, 59, 112, 541},   // west area
    {117, 0, 790, 600},  // main area
    {0, 0, 1024, 768},   // full screen
};

const char* WindowTitle(eTouchScreenType type)
{
    switch (type)
    {
    case TOUCH_SCREEN_TYPE_PROCESSING:
        return "Qirvo Firmware UI - Processing";
    case TOUCH_SCREEN_TYPE_SETTINGS:
        return "Qirvo Firmware UI - Settings";
    case TOUCH_SCREEN_TYPE_UNIFIED:
        return "Qirvo Firmware UI - Unified";
    case TOUCH_SCREEN_TYPE_EXTERNAL:
        return "Qirvo Firmware UI - External";
    }
    return "Qirvo Firmware UI";
}

// Indexed by the external-app type: the TFT state an External window starts
// in and the one screen it has.
struct sExternalApp
{
    eTFTSwitchStates mState;
    eMenuHandlerKind mKind;
};
constexpr sExternalApp cExternalApps[cUserInterfaceDialog::cExternalAppTypeCount] = {
    {TFT_STATE_METERS, MENU_HANDLER_METERING},
    {TFT_STATE_FX, MENU_HANDLER_FX},
    {TFT_STATE_IO, MENU_HANDLER_OUTPUTS},
    {TFT_STATE_SCENES, MENU_HANDLER_SCENES},
    {TFT_STATE_GANGING, MENU_HANDLER_GANGING},
    {TFT_STATE_SETUP_TARVEX, MENU_HANDLER_TARVEX_SETUP},
    {TFT_STATE_SETUP_SURFACE, MENU_HANDLER_SURFACE_SETUP},
    {TFT_STATE_SETUP_UTILITY, MENU_HANDLER_UTILITY_SETUP},
    {TFT_STATE_ROUTING, MENU_HANDLER_ROUTING},
};

// The external-app type the surface's external-screen object wrote: the
// file's text up to its first zero byte, as a decimal number; 0 when the
// text is not one or the file cannot be read.
int ReadExternalAppType()
{
    const QString path = cFileLocations::ExternalAppTypePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return 0;
    }
    QByteArray text = file.readAll();
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    bool number = false;
    const int type = text.trimmed().toInt(&number, 10);
    return number ? type : 0;
}

// The screens of the Settings set, in the order they are made.
constexpr eMenuHandlerKind cSettingsSet[] = {
    MENU_HANDLER_HOME,          MENU_HANDLER_METERING, MENU_HANDLER_FX,           MENU_HANDLER_OUTPUTS,
    MENU_HANDLER_SCENES,        MENU_HANDLER_GANGING,  MENU_HANDLER_TARVEX_SETUP, MENU_HANDLER_SURFACE_SETUP,
    MENU_HANDLER_UTILITY_SETUP, MENU_HANDLER_ROUTING,
};
constexpr eMenuHandlerKind cZones[] = {MENU_HANDLER_WEST, MENU_HANDLER_SOUTH, MENU_HANDLER_EAST,
                                       MENU_HANDLER_SURFACE_LOCK};

// The handler and what it opens for each screen state.
eMenuHandlerKind ScreenStateHandler(int screenState)
{
    switch (screenState)
    {
    case SCREEN_STATE_SURFACE_USB_AUDIO:
    case SCREEN_STATE_SURFACE_DIMMER:
    case SCREEN_STATE_SURFACE_STRIP_ASSIGN:
    case SCREEN_STATE_SURFACE_AUDIO_SYNC:
    case SCREEN_STATE_SURFACE_SOFT_KEYS:
        return MENU_HANDLER_SURFACE_SETUP;
    case SCREEN_STATE_EVENT_LOG:
    case SCREEN_STATE_EVENT_LOG_SOURCE_0_ERROR:
    case SCREEN_STATE_EVENT_LOG_SOURCE_1_ERROR:
    case SCREEN_STATE_EVENT_LOG_SOURCE_3_ERROR:
        return MENU_HANDLER_UTILITY_SETUP;
    case SCREEN_STATE_IO_USB_OUTPUTS:
    case SCREEN_STATE_IO_USB_INPUTS:
    case SCREEN_STATE_IO_VIRTUAL_SOUNDCHECK:
        return MENU_HANDLER_OUTPUTS;
    case SCREEN_STATE_SCENES_CUE_LIST_EDITOR:
    case SCREEN_STATE_SCENES_UPDATE:
    case SCREEN_STATE_SCENES_MANAGER:
        return MENU_HANDLER_SCENES;
    case SCREEN_STATE_TARVEX_AUDIO_SYNC:
        return MENU_HANDLER_TARVEX_SETUP;
    default:
        return MENU_HANDLER_KIND_COUNT;
    }
}

// The window as the key manager asks it: sub-screens only.
class cKeyWindow : public iTFTSwitchWindow
{
public:
    explicit cKeyWindow(cUserInterfaceDialog& dialog)
        : mDialog(dialog)
    {
    }
    void SetScreenState(eScreenState state) override { mDialog.SetScreenState(static_cast<int>(state)); }

private:
    cUserInterfaceDialog& mDialog;
};

// The window as the screen-state object asks it: the section the keys
// hold, a jump to another and a sub-screen.
class cScreenStateWindow : public iScreenStateWindow
{
public:
    explicit cScreenStateWindow(cUserInterfaceDialog& dialog)
        : mDialog(dialog)
    {
    }
    eTFTSwitchStates GetTFTState() const override { return static_cast<eTFTSwitchStates>(mDialog.GetTFTState()); }
    void SetTFTState(eTFTSwitchStates state) override { mDialog.SetTFTState(static_cast<int>(state)); }
    void SetScreenState(eScreenState state) override { mDialog.SetScreenState(static_cast<int>(state)); }

private:
    cUserInterfaceDialog& mDialog;
};

// The window as the talkback object asks it: its global layer and its
// talkback assignment form, told before the form leaves the layer.
class cTalkbackWindow : public iTalkbackAssignWindow
{
public:
    cTalkbackWindow(cUserInterfaceDialog& dialog, const QPointer<QWidget>& form)
        : mDialog(dialog)
        , mForm(form)
    {
    }
    iFormGlobalLayer* TalkbackGlobalLayer() override { return &mDialog; }
    QWidget* TalkbackAssignmentForm() override { return mForm.data(); }
    void TalkbackAssignmentFormAboutToBeRemoved() override
    {
        QWidget* form = mForm.data();
        if (form && form->metaObject()->indexOfMethod("AboutToBeRemovedFromGlobalLayer()") >= 0)
            QMetaObject::invokeMethod(form, "AboutToBeRemovedFromGlobalLayer", Qt::DirectConnection);
    }

private:
    cUserInterfaceDialog& mDialog;
    const QPointer<QWidget>& mForm;
};

} // namespace UserInterfaceDialogTables

namespace UserInterfaceDialogDetail
{
// The splash picture for a splash that shows it, decoded for it alone when
// it first shows and kept out of the pixmap cache: a splash is seldom up,
// and its picture goes when it lets it go.
QPixmap SplashPicture()
{
    return QPixmap::fromImage(QImage(SPLASH_SCREEN_IMAGE));
}
} // namespace UserInterfaceDialogDetail

const char* MenuHandlerScreenName(eMenuHandlerKind kind)
{
    static constexpr const char* cNames[MENU_HANDLER_KIND_COUNT] = {
        "FX",     "Processing", "TarvexSetup", "SurfaceSetup", "UtilitySetup", "Outputs", "Home",  "Metering",
        "Scenes", "Ganging",    "Login",       "Routing",      "West",         "East",    "South", "SurfaceLock"};
    return kind >= 0 && kind < MENU_HANDLER_KIND_COUNT ? cNames[kind] : "";
}

cUserInterfaceDialog::cUserInterfaceDialog(eTouchScreenType type, QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mType(type)
    , mMakeHandler(&cUserInterfaceDialog::MakeShellMenuHandler)
{
    cSquishableWidget::setObjectName(QStringLiteral("UserInterfaceDialog"));
    setWindowTitle(QLatin1String(UserInterfaceDialogTables::WindowTitle(type)));
    switch (type)
    {
    case TOUCH_SCREEN_TYPE_PROCESSING:
    case TOUCH_SCREEN_TYPE_UNIFIED:
        mCurrentTFTState = TFT_STATE_PROCESSING;
        break;
    case TOUCH_SCREEN_TYPE_SETTINGS:
        mCurrentTFTState = TFT_STATE_NONE;
        break;
    case TOUCH_SCREEN_TYPE_EXTERNAL:
        mExternalAppType = UserInterfaceDialogTables::ReadExternalAppType();
        if (mExternalAppType >= 0 && mExternalAppType < cExternalAppTypeCount)
        {
            mCurrentTFTState = UserInterfaceDialogTables::cExternalApps[mExternalAppType].mState;
        }
        else
        {
            // Started on the meters, as with no settings file.
            KV_ERR("Unknown External App type %d", mExternalAppType);
            mCurrentTFTState = TFT_STATE_METERS;
        }
        break;
    default:
        KV_ERR("Unhandled TouchScreenType: %d", static_cast<int>(type));
        mCurrentTFTState = TFT_STATE_PROCESSING;
        break;
    }
    setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, cDesignWidth, cDesignHeight));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMouseRedirect = new cMouseRedirectingManager(this);
    for (int state = TFT_STATE_PROCESSING; state <= TFT_STATE_ROUTING; ++state)
        mFullScreen.insert(state, false);
    CreateLayout();
    connect(this, &cUserInterfaceDialog::AddToGlobalLayer, this, &cUserInterfaceDialog::AddingToGlobalLayer);
    connect(this, &cUserInterfaceDialog::RemoveFromGlobalLayer, this, &cUserInterfaceDialog::RemovingFromGlobalLayer);

    // Its picture waits until it shows (ShowShowRecallSplash): the program
    // puts a splash of its own in its place at once.
    auto* splash = new cImageWidget(this);
    splash->setObjectName(QStringLiteral("ShowRecallSplashScreen"));
    splash->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, cDesignWidth, cDesignHeight));
    splash->hide();
    mShowRecallSplash = splash;

    mDriver = new cUnconnectedDisplayDriver(mType, mLayout, this);
    mDriver->ShowConnectingToSurfaceScreen();

    // The hot-plug splash lies where this type's screen lies on the
    // platform's desktop.
    mHotPlugSplash = new QLabel(nullptr);
    mHotPlugSplash->setObjectName(QStringLiteral("HotPlugSplash"));
    mHotPlugSplash->hide();
    const int x = mType == TOUCH_SCREEN_TYPE_SETTINGS   ? cDesignWidth
                  : mType == TOUCH_SCREEN_TYPE_EXTERNAL ? 2 * cDesignWidth
                                                        : 0;
    mHotPlugSplash->setGeometry(cZEMScreenScaling::GetScaledGeometry(x, 0, cDesignWidth, cDesignHeight));
    mHotPlugSplash->setAttribute(Qt::WA_AcceptTouchEvents);
    mHotPlugTimer = new QTimer(this);
    mHotPlugTimer->setObjectName(QStringLiteral("HotPlugTimer"));
    mHotPlugTimer->setInterval(cHotPlugSplashMs);
    mHotPlugTimer->setSingleShot(true);
    connect(mHotPlugTimer, &QTimer::timeout, this, &cUserInterfaceDialog::VgaHotPlugComplete);
}

cUserInterfaceDialog::~cUserInterfaceDialog()
{
    delete mHotPlugSplash;
    if (cTouchScreenStates::Get() == this)
        cTouchScreenStates::Set(nullptr);
    delete mDriver;
    mDriver = nullptr;
    DeleteMenuHandlers(true);
    DeleteHandler(MENU_HANDLER_HOME);
    delete mEventLogForm;
    delete mHelp;
    mHelp = nullptr;
    {
        // The pump must not deliver to a network object half gone.
        cSyscallPollLocker lock;
        mScreenState.reset();
        mKeyManager.reset();
        mSoftRotaries.reset();
        DeleteClients();
        mSurfaceLockDriver.reset();
    }
    delete mMouseRedirect;
}

cMenuHandlerBase* cUserInterfaceDialog::MakeShellMenuHandler(eMenuHandlerKind kind, cUserInterfaceDialog& dialog)
{
    const eTouchScreenType type = dialog.mType;
    const cTouchScreenForms* forms = dialog.mForms;
    switch (kind)
    {
    case MENU_HANDLER_FX:
        return new cFXMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_PROCESSING:
        return new cProcessingMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_TARVEX_SETUP:
        return new cTarvexSetupMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_SURFACE_SETUP:
        return new cSurfaceSetupMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_UTILITY_SETUP:
        // An external screen shows no event logs.
        return new cUtilitySetupMenuHandler(
            &dialog, type, type == TOUCH_SCREEN_TYPE_EXTERNAL ? nullptr : dialog.EventLogForm(), forms);
    case MENU_HANDLER_OUTPUTS:
        return new cOutputsMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_HOME:
        return new cHomeMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_METERING:
        return new cMeteringMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_SCENES:
        return new cScenesMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_GANGING:
        return new cGangingMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_LOGIN:
        return new cLoginMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_ROUTING:
        return new cRoutingMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_WEST:
        return new cWestMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_EAST:
        return new cEastMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_SOUTH:
        return new cSouthMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_SURFACE_LOCK:
        return new cSurfaceLockMenuHandler(&dialog, type, forms);
    case MENU_HANDLER_KIND_COUNT:
        break;
    }
    return nullptr;
}

void cUserInterfaceDialog::EnableScreenSelectKeys(eAppType appType, tSurfacePrefix surfacePrefix)
{
    mKeysAppType = appType;
    mKeysSurfacePrefix = std::move(surfacePrefix);
}

QRect cUserInterfaceDialog::SlotDesignGeometry(int slot)
{
    if (slot < 0 || slot >= cSlotCount)
        return {};
    const UserInterfaceDialogTables::sSlotPlace& place = UserInterfaceDialogTables::cSlotPlaces[slot];
    return {place.mX, place.mY, place.mWidth, place.mHeight};
}

void cUserInterfaceDialog::SetUnitPrefixes(tUnitPrefix enginePrefix, tUnitPrefix surfacePrefix)
{
    mEnginePrefix = std::move(enginePrefix);
    mSurfacePrefix = std::move(surfacePrefix);
}

std::string cUserInterfaceDialog::EnginePrefix() const
{
    return mEnginePrefix ? mEnginePrefix() : std::string();
}

std::string cUserInterfaceDialog::SurfacePrefix() const
{
    return mSurfacePrefix ? mSurfacePrefix() : std::string();
}

const cTouchScreenServices* cUserInterfaceDialog::Services() const
{
    return mForms ? &mForms->Services() : nullptr;
}

cUIUserProfileManager* cUserInterfaceDialog::UserProfiles() const
{
    if (mProfiles)
        return mProfiles;
    const cTouchScreenServices* services = Services();
    iUIUserProfiles* profiles = services ? services->GetUserProfiles() : nullptr;
    return profiles ? profiles->GetUIUserProfileManager() : nullptr;
}

cSystemBusyStatusClient* cUserInterfaceDialog::GetBusyStatusClient() const
{
    return mBusyClient;
}

cFormHolder* cUserInterfaceDialog::GetCornerHolder(bool east) const
{
    return east ? mNorthEastHolder.data() : mNorthWestHolder.data();
}

void cUserInterfaceDialog::SetBuilderIdleSource(tBuilderBusy busy, tClock clock)
{
    mBuilderBusy = std::move(busy);
    mClock = std::move(clock);
    delete mIdleWait;
    mIdleWait = nullptr;
}

void cUserInterfaceDialog::CreateLayout()
{
    delete mLayout;
    mLayout = new cLayeredWidgetLayout(cZEMScreenScaling::GetScaledGeometry(0, 0, cDesignWidth, cDesignHeight), this);
    setLayout(mLayout);
}

void cUserInterfaceDialog::ServeForms(const cTouchScreenForms* forms)
{
    mForms = forms;
    if (mDriver)
        mDriver->SetForms(forms);
}

// ---------------------------------------------------------------------------
// Slots and the global layer

cFormHolder* cUserInterfaceDialog::GetSlot(int slot) const
{
    return slot >= 0 && slot < cSlotCount ? mSlots[slot].data() : nullptr;
}

QWidget* cUserInterfaceDialog::GetMainWidget() const
{
    return mMainWidget.data();
}

cHelpViewer* cUserInterfaceDialog::GetHelpViewer() const
{
    return mHelpViewer.data();
}

void cUserInterfaceDialog::HideHelp()
{
    if (mHelp)
        mHelp->HideHelp();
}

QWidget* cUserInterfaceDialog::GetShowRecallSplash() const
{
    return mShowRecallSplash.data();
}

void cUserInterfaceDialog::SetShowRecallSplash(QWidget* splash)
{
    if (!splash || splash == mShowRecallSplash)
        return;
    const bool shown = mShowRecallSplash && mShowRecallSplash->isVisibleTo(this);
    delete mShowRecallSplash.data();
    splash->setParent(this);
    splash->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, cDesignWidth, cDesignHeight));
    splash->setVisible(shown);
    if (shown)
        splash->raise();
    mShowRecallSplash = splash;
}

bool cUserInterfaceDialog::SetFormPosition(QWidget* widget, int slot) const
{
    if (slot < 0 || slot >= cSlotCount)
    {
        KV_ERR("Unhandled SetFormPosition");
        return false;
    }
    if (!widget)
        return true;
    const double s = cScreenScaling::GetScalingFactor();
    const UserInterfaceDialogTables::sSlotPlace& place = UserInterfaceDialogTables::cSlotPlaces[slot];
    widget->move(static_cast<int>(place.mX * s), static_cast<int>(place.mY * s));
    return true;
}

void cUserInterfaceDialog::ShowForm(cFormHolder* holder, eFormPosition position)
{
    if (mCommsLost)
        return;
    // What its forms left to build ahead, before it shows, in a slot or not.
    cScreensAhead::FinishInside(holder);
    if (position < 0 || position >= cSlotCount)
    {
        SetFormPosition(holder, position);
        return;
    }
    if (!holder)
    {
        KV_ERR("No form holder to show in slot %d", static_cast<int>(position));
        return;
    }
    if ((!holder->parentWidget() && !mMainWidget) || mRecallTakeDownLeft)
    {
        // No interface to show it in (a show recall or the connection
        // screens): it would open as a window of its own, or in the hidden
        // interface a show recall is to take down.
        KV_TRACE("No main widget to show %s in", qPrintable(holder->objectName()));
        return;
    }
    if (cFormHolder* shown = mSlots[position])
    {
        shown->AboutToHideForm();
        shown->hide();
    }
    HideHelp();
    if (!holder->parentWidget())
        holder->setParent(mMainWidget);
    mSlots[position] = holder;
    SetFormPosition(holder, position);
    if (mBanner)
        mBanner->SetFullScreenPosition(position == FORM_POSITION_FULL_SCREEN);
    holder->AboutToShowForm();
    holder->show();
}

void cUserInterfaceDialog::HideForm(eFormPosition position)
{
    if (mCommsLost || position < 0 || position >= cSlotCount)
        return;
    if (cFormHolder* shown = mSlots[position])
    {
        shown->AboutToHideForm();
        shown->hide();
    }
    HideHelp();
}

void cUserInterfaceDialog::PublicAddToGlobalLayer(sLayeredWidgetDetail detail)
{
    emit AddToGlobalLayer(detail);
}

void cUserInterfaceDialog::PublicRemoveFromGlobalLayer(QWidget* widget)
{
    emit RemoveFromGlobalLayer(widget);
}

void cUserInterfaceDialog::AddingToGlobalLayer(sLayeredWidgetDetail detail)
{
    if (!mLayout)
    {
        KV_ERR("AddingToGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->AddToLayer(detail);
}

void cUserInterfaceDialog::RemovingFromGlobalLayer(QWidget* widget)
{
    if (!mLayout)
    {
        KV_ERR("RemovingFromGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->RemoveFromLayer(widget);
}

void cUserInterfaceDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(cFillRed, cFillGreen, cFillBlue));
}

void cUserInterfaceDialog::mousePressEvent(QMouseEvent* event)
{
    mMouseRedirect->RedirectMousePressEvent(event);
}

void cUserInterfaceDialog::mouseReleaseEvent(QMouseEvent* event)
{
    mMouseRedirect->RedirectMouseReleaseEvent(event);
}

void cUserInterfaceDialog::ShutDown()
{
    QMetaObject::invokeMethod(this, &cUserInterfaceDialog::PrivateShutDown, Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartApplication()
{
    QMetaObject::invokeMethod(this, &cUserInterfaceDialog::PrivateRestart, Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartSBC()
{
    QMetaObject::invokeMethod(this, &cUserInterfaceDialog::PrivateRestartSBC, Qt::QueuedConnection);
}

QWidget* cUserInterfaceDialog::GetHotPlugSplash() const
{
    return mHotPlugSplash;
}

void cUserInterfaceDialog::VgaHotPlugStart()
{
    mHotPlugTimer->start();
    if (mHotPlugSplash->pixmap(Qt::ReturnByValue).isNull())
        mHotPlugSplash->setPixmap(UserInterfaceDialogDetail::SplashPicture());
    mHotPlugSplash->raise();
    mHotPlugSplash->show();
}

void cUserInterfaceDialog::VgaHotPlugComplete()
{
    mHotPlugTimer->stop();
    mHotPlugSplash->hide();
    // The picture is only held while a hot plug is under way.
    mHotPlugSplash->setPixmap(QPixmap());
}

// ---------------------------------------------------------------------------
// Handlers and building

cMenuHandlerBase* cUserInterfaceDialog::GetMenuHandler(eMenuHandlerKind kind) const
{
    return kind >= 0 && kind < MENU_HANDLER_KIND_COUNT ? mHandlers[kind] : nullptr;
}

cMenuHandlerBase* cUserInterfaceDialog::GetMenuHandlerForState(eTFTSwitchStates state) const
{
    switch (state)
    {
    case TFT_STATE_PROCESSING:
        return GetMenuHandler(mCurrentChannel && !mGoingHome ? MENU_HANDLER_PROCESSING : MENU_HANDLER_HOME);
    case TFT_STATE_METERS:
        return GetMenuHandler(MENU_HANDLER_METERING);
    case TFT_STATE_FX:
        return GetMenuHandler(MENU_HANDLER_FX);
    case TFT_STATE_IO:
        return GetMenuHandler(MENU_HANDLER_OUTPUTS);
    case TFT_STATE_SCENES:
        return GetMenuHandler(MENU_HANDLER_SCENES);
    case TFT_STATE_GANGING:
        return GetMenuHandler(MENU_HANDLER_GANGING);
    case TFT_STATE_SETUP_TARVEX:
        return GetMenuHandler(MENU_HANDLER_TARVEX_SETUP);
    case TFT_STATE_SETUP_SURFACE:
        return GetMenuHandler(MENU_HANDLER_SURFACE_SETUP);
    case TFT_STATE_SETUP_UTILITY:
        return GetMenuHandler(MENU_HANDLER_UTILITY_SETUP);
    case TFT_STATE_ROUTING:
        return GetMenuHandler(MENU_HANDLER_ROUTING);
    case TFT_STATE_NONE:
        return mType == TOUCH_SCREEN_TYPE_PROCESSING ? nullptr : GetMenuHandler(MENU_HANDLER_HOME);
    }
    return nullptr;
}

void cUserInterfaceDialog::MakeHandler(eMenuHandlerKind kind)
{
    if (mHandlers[kind] || !mMakeHandler)
        return;
    mHandlers[kind] = mMakeHandler(kind, *this);
}

void cUserInterfaceDialog::DeleteHandler(eMenuHandlerKind kind)
{
    // A handler's screens hold network objects: the pump must not deliver
    // to them while they go.
    cSyscallPollLocker lock;
    delete mHandlers[kind];
    mHandlers[kind] = nullptr;
}

void cUserInterfaceDialog::InitialEnquiryComplete()
{
    mUserInterfaceBuilt = false;
    cUIUserProfileManager* profiles = mBuildInterface ? nullptr : UserProfiles();
    if (profiles)
    {
        // The profiles arrive on the message pump: whichever of the signal
        // and the look below comes first builds, the other finds it built.
        connect(profiles, &cUIUserProfileManager::UserProfileInquiryComplete, this,
                &cUserInterfaceDialog::UserProfileInquiryComplete,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    CreateSurfaceLockDriver();
    if (mBuildInterface)
        mBuildInterface(*this);
    else if (!profiles || profiles->IsInquiryComplete())
        UserProfileInquiryComplete();
}

void cUserInterfaceDialog::CreateSurfaceLockDriver()
{
    if (!mSurfacePrefix)
        return;
    char name[64];
    std::snprintf(name, sizeof name, cSurfaceLockNameFormat,
                  mType == TOUCH_SCREEN_TYPE_PROCESSING ? "Processing" : "Other");
    const std::string prefix = SurfacePrefix();
    cSyscallPollLocker lock;
    mSurfaceLockDriver.reset();
    mSurfaceLockDriver = std::make_unique<cQtSignalSlotSwitchDriver>(name, 50, true);
    connect(mSurfaceLockDriver.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cUserInterfaceDialog::SurfaceLockChanged, Qt::QueuedConnection);
    TouchScreenNetObjectLinks::Link(prefix, SurfaceIdentificationProtocol::cObjectName,
                                    SurfaceIdentificationProtocol::P_SURFACE_LOCK, name, PARAMETER_BASE, false, true);
}

void cUserInterfaceDialog::SurfaceLockChanged(bool locked)
{
    if (locked == mSurfaceLocked)
        return;
    mSurfaceLocked = locked;
    cMenuHandlerBase* lockHandler = mHandlers[MENU_HANDLER_SURFACE_LOCK];
    if (locked)
    {
        mRequestedChannel = mCurrentChannel;
        if (lockHandler)
            ShowForm(lockHandler->GetCurrentForm(), FORM_POSITION_FULL_SCREEN);
        if (mBanner)
            mBanner->Suspend();
    }
    else
    {
        HideForm(FORM_POSITION_FULL_SCREEN);
        if (mBanner)
        {
            mBanner->SetFullScreenPosition(false);
            mBanner->Resume();
        }
        ChangeChannel(mRequestedChannel);
    }
}

void cUserInterfaceDialog::UserProfileInquiryComplete()
{
    if (mUserInterfaceBuilt || mCommsLost)
        return;
    mUserInterfaceBuilt = true;
    if (mDriver)
    {
        if (mLayout)
            mLayout->RemoveFromLayer(mDriver);
        delete mDriver;
        mDriver = nullptr;
    }
    CreateClients();
    CreateMainWidget();
}

void cUserInterfaceDialog::CreateClients()
{
    if (!mEnginePrefix)
        return;
    const std::string prefix = EnginePrefix();
    cSyscallPollLocker lock;
    DeleteClients();
    mBusyClient = new cSystemBusyStatusClient(this);
    mBusyClient->CreateAssignments(prefix.c_str());
    mShowRecallClient = new cShowRecallActivationClient(this);
    connect(mShowRecallClient, &cShowRecallActivationClient::ShowRecallPending, this,
            &cUserInterfaceDialog::RecallShowStarted, Qt::QueuedConnection);
    connect(mShowRecallClient, &cShowRecallActivationClient::ShowRecallComplete, this,
            &cUserInterfaceDialog::RecallShowComplete, Qt::QueuedConnection);
    connect(this, &cUserInterfaceDialog::ShowRecallActivationReady, mShowRecallClient,
            &cShowRecallActivationClient::ShowRecallActivationReady);
    mShowRecallClient->CreateAssignments(prefix.c_str());
}

void cUserInterfaceDialog::DeleteClients()
{
    cSyscallPollLocker lock;
    delete mBusyClient;
    mBusyClient = nullptr;
    delete mShowRecallClient;
    mShowRecallClient = nullptr;
}

void cUserInterfaceDialog::CreateMainWidget()
{
    FinishRecallTakeDown();
    if (!mMainWidget)
    {
        auto* main = new cImageWidget(this);
        main->setObjectName(QStringLiteral("Main Widget"));
        main->SetPixmap(QPixmap(BACKGROUND_IMAGE), cImageWidget::SCALE_MODE_STRETCH);
        main->setAttribute(Qt::WA_OpaquePaintEvent);
        mMainWidget = main;
        if (mLayout)
            mLayout->SetBaseWidget(main);
        else
            main->setGeometry(rect());
    }
    CreateUserInterface();
    cUIUserProfileManager* profiles = UserProfiles();
    if (profiles)
    {
        // Connected before the look, so that a login arriving between the
        // two is not missed.
        connect(profiles, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::InitialLoginComplete,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        connect(profiles, &cUIUserProfileManager::UserLoggedOut, this, &cUserInterfaceDialog::UserLoggedOut,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    if (profiles && profiles->CurrentUserNeedsLogin())
        CreateLoginUserInterface();
    else
        DisplayUserInterface();
    const qint64 elapsed = mProgramStartMs > 0 ? QDateTime::currentMSecsSinceEpoch() - mProgramStartMs : 0;
    qDebug().noquote() << QStringLiteral("UID Complete in: %1 ms").arg(elapsed);
    if (mMainWidget)
        mMainWidget->show();
}

void cUserInterfaceDialog::CreateLoginUserInterface()
{
    if (mBanner)
        mBanner->Suspend();
    MakeHandler(MENU_HANDLER_LOGIN);
    cMenuHandlerBase* login = mHandlers[MENU_HANDLER_LOGIN];
    cFormHolder* holder = login ? login->GetCurrentForm() : nullptr;
    if (!holder)
        return;
    if (cFormBase* form = holder->GetForm())
        form->setContentsMargins(cLoginMargin, cLoginMargin, cLoginMargin, cLoginMargin);
    ShowForm(holder, FORM_POSITION_FULL_SCREEN);
    // Above every holder shown before it.
    holder->raise();
}

void cUserInterfaceDialog::InitialLoginComplete()
{
    if (!IsLoginShown() || mCommsLost)
        return;
    HideForm(FORM_POSITION_FULL_SCREEN);
    mSlots[FORM_POSITION_FULL_SCREEN] = nullptr;
    DeleteHandler(MENU_HANDLER_LOGIN);
    DisplayUserInterface();
    if (mBanner)
        mBanner->Resume();
}

void cUserInterfaceDialog::UserLoggedOut()
{
    // Only over a displayed interface: a login screen already up stays, and
    // a show recall builds the interface again from the current user.
    if (!mUserInterfaceBuilt || !mMainWidget || mCommsLost || mShowRecallInProgress || IsLoginShown())
        return;
    cUIUserProfileManager* profiles = UserProfiles();
    if (profiles && !profiles->CurrentUserNeedsLogin())
        return;
    CreateLoginUserInterface();
}

void cUserInterfaceDialog::CreateUserInterface()
{
    switch (mType)
    {
    case TOUCH_SCREEN_TYPE_PROCESSING:
        MakeHandler(MENU_HANDLER_PROCESSING);
        MakeHandler(MENU_HANDLER_HOME);
        break;
    case TOUCH_SCREEN_TYPE_UNIFIED:
        MakeHandler(MENU_HANDLER_PROCESSING);
        // Then the Settings set.
        [[fallthrough]];
    case TOUCH_SCREEN_TYPE_SETTINGS:
        for (eMenuHandlerKind kind : UserInterfaceDialogTables::cSettingsSet)
        {
            // The talkback form and the scene confirmation popups come
            // between the Tarvex Setup and the Surface Setup screens.
            if (kind == MENU_HANDLER_SURFACE_SETUP)
                CreateTalkback();
            MakeHandler(kind);
        }
        break;
    case TOUCH_SCREEN_TYPE_EXTERNAL:
        if (mExternalAppType >= 0 && mExternalAppType < cExternalAppTypeCount)
            MakeHandler(UserInterfaceDialogTables::cExternalApps[mExternalAppType].mKind);
        else
            KV_ERR("Unknown External App type!");
        break;
    default:
        KV_ERR("Unhandled Screen Mode: %d", static_cast<int>(mType));
        return;
    }
    CreateHelp();
    if (!mKeys && !mKeyManager && mKeysSurfacePrefix &&
        (mType == TOUCH_SCREEN_TYPE_SETTINGS || mType == TOUCH_SCREEN_TYPE_UNIFIED))
    {
        mKeyWindow = std::make_unique<UserInterfaceDialogTables::cKeyWindow>(*this);
        const std::string prefix = mKeysSurfacePrefix();
        {
            // The pump may deliver to the manager as soon as it is registered.
            cSyscallPollLocker lock;
            mKeyManager = std::make_unique<cTFTSwitchRotaryManager>(mKeyWindow.get(), mKeysAppType, prefix);
        }
        // Both on this thread: a section chosen shows in the pass that chose
        // it, not a pass later behind whatever waits in the event queue.
        connect(mKeyManager.get(), &cTFTSwitchRotaryManager::TFTSwitchStateChanged, this,
                &cUserInterfaceDialog::TFTSwitchStateChanged, Qt::DirectConnection);
        mKeys = mKeyManager.get();
    }
    if (mType != TOUCH_SCREEN_TYPE_EXTERNAL)
        CreateCommonNetObjects();
    MakeHandler(MENU_HANDLER_SURFACE_LOCK);
    if (mType != TOUCH_SCREEN_TYPE_EXTERNAL)
    {
        if (mSurfacePrefix)
            mHelp->LinkSwitches(SurfacePrefix());
        for (eMenuHandlerKind kind : UserInterfaceDialogTables::cZones)
            MakeHandler(kind);
    }
    CreateNotificationPopups();
    // The banner follows the engine's mode through a network driver.
    if (!mBanner && mEnginePrefix && mLayout)
        mBanner = new cVirtualSoundCheckNotification(mLayout, this);
    if (iUIDialogHost* host = Services() ? Services()->GetDialogHost() : nullptr)
        emit host->DialogSignals()->UserInterfaceDialogCreated();
}

void cUserInterfaceDialog::CreateHelp()
{
    if (!mHelp)
    {
        // The bubbles go on the global layer; the viewer itself stays hidden.
        mHelpViewer = new cHelpViewer(mLayout, this);
        mHelpViewer->hide();
        mHelp = new cTouchScreenHelp(*this, mHelpViewer);
    }
    // No library form intermediate is kept by the window yet.
    mHelp->ConnectHelpHideSignals(Services());
    const iUINotifications* notifications = Services() ? Services()->GetNotifications() : nullptr;
    mHelp->SetNotifications(notifications ? notifications->GetNotificationPopupProxy() : nullptr);
}

void cUserInterfaceDialog::CreateNotificationPopups()
{
    if (mNotificationPopups || !mSurfacePrefix || !mLayout)
        return;
    const cTouchScreenServices* services = Services();
    iUINotifications* notifications = services ? services->GetNotifications() : nullptr;
    const std::string prefix = SurfacePrefix();
    {
        cSyscallPollLocker lock;
        mNotificationPopups = new cNotificationPopupManager(
            mType, mLayout, notifications ? notifications->GetNotificationPopupProxy() : nullptr, prefix.c_str());
    }
    mNotificationPopups->AddToGlobalLayer();
    iUIListenManager* listen = services ? services->GetListenManager() : nullptr;
    if (!listen)
        return;
    // A touch on the listen notification cancels listening; a manager that
    // is an object may go first, and is then left alone.
    QObject* listenObject = dynamic_cast<QObject*>(listen);
    const QPointer<QObject> guard(listenObject);
    mNotificationPopups->SetListenReset([listen, listenObject, guard]() {
        if (!listenObject || guard)
            listen->Reset();
    });
    // The popups' state machines start with the event loop: the name of
    // what is heard already is shown once they run.
    QMetaObject::invokeMethod(
        listenObject ? listenObject : this, [listen]() { listen->NotificationPopupManagerReady(); },
        Qt::QueuedConnection);
}

void cUserInterfaceDialog::CreateCommonNetObjects()
{
    if (mSoftRotaries || !mSurfacePrefix)
        return;
    const std::string prefix = SurfacePrefix();
    mScreenStateWindow = std::make_unique<UserInterfaceDialogTables::cScreenStateWindow>(*this);
    // The pump may deliver to them as soon as they are registered.
    cSyscallPollLocker lock;
    mSoftRotaries = std::make_unique<cTFTSoftRotaryManager>(mType, prefix);
    mScreenState = std::make_unique<cScreenStateNetObject>(mScreenStateWindow.get(), prefix);
}

void cUserInterfaceDialog::CreateTalkback()
{
    using namespace ShellForms;
    if (!mTalkbackForm)
    {
        const QVariantHash arguments{{QString::fromLatin1(cFirstFlagArgument), false}};
        if (cFormBase* form = MenuHandlerHolders::MakeForm(mForms, cTalkbackAssignmentForm, arguments))
        {
            form->setParent(this);
            form->setGeometry(cZEMScreenScaling::GetScaledGeometry(127, 88, 764, 496));
            form->hide();
            mTalkbackForm = form;
        }
    }
    if (!mTalkback && mSurfacePrefix)
    {
        mTalkbackWindow = std::make_unique<UserInterfaceDialogTables::cTalkbackWindow>(*this, mTalkbackForm);
        cSyscallPollLocker lock;
        mTalkback = new cUITalkbackNetObject(this, cUITalkbackNetObject::cDefaultObjectName, mTalkbackWindow.get(),
                                             SurfacePrefix());
    }
    if (!mSceneConfirmationForm)
    {
        if (cFormBase* form = MenuHandlerHolders::MakeForm(mForms, cSceneConfirmationPopupsForm))
        {
            form->setParent(this);
            form->hide();
            mSceneConfirmationForm = form;
        }
    }
}

QWidget* cUserInterfaceDialog::EventLogForm()
{
    // Made once, without a parent, and kept across rebuilds; a window whose
    // areas register no such form shows the utility setup without it.
    if (!mEventLogForm)
        mEventLogForm = MenuHandlerHolders::MakeForm(mForms, ShellForms::cEventLogForm);
    return mEventLogForm;
}

void cUserInterfaceDialog::CreateCornerForms()
{
    using namespace ShellForms;
    if (mNorthWestHolder || !mMainWidget)
        return;
    const QVariantHash arguments = MenuHandlerHolders::TypeArgument(mType);
    cFormBase* northWest = nullptr;
    cFormBase* northEast = nullptr;
    const QSize size(cCornerWidth, cCornerHeight);
    cFormHolder* west = MenuHandlerHolders::BuildHolder(mType, mForms, cNorthWestCornerForm, arguments, size,
                                                        "NorthWestCornerFormHolder", &northWest);
    cFormHolder* east = MenuHandlerHolders::BuildHolder(mType, mForms, cNorthEastCornerForm, arguments, size,
                                                        "NorthEastCornerFormHolder", &northEast);
    if (iUIDialogHost* host = Services() ? Services()->GetDialogHost() : nullptr; host && northWest)
    {
        // The host keeps the form for the scenes form; it must not keep it
        // once the form is gone with the main widget.
        host->SetNorthWestCornerForm(northWest);
        cUIDialogSignals* context = host->DialogSignals();
        const QPointer<cUIDialogSignals> guard(context);
        connect(northWest, &QObject::destroyed, context, [host, guard, northWest]() {
            if (guard && host->GetNorthWestCornerForm() == northWest)
                host->SetNorthWestCornerForm(nullptr);
        });
    }
    if (auto* corner = dynamic_cast<iSceneIndicationCorner*>(northWest); corner && northEast)
        corner->ConnectNorthEastCorner(northEast);
    const QSize scaled = MenuHandlerHolders::Scaled(cCornerWidth, cCornerHeight);
    for (cFormHolder* corner : {west, east})
    {
        corner->setParent(mMainWidget);
        corner->setFixedSize(scaled);
        SetFormPosition(corner, corner == west ? FORM_POSITION_NORTH_WEST : FORM_POSITION_NORTH_EAST);
        corner->AboutToShowForm();
        corner->show();
    }
    mNorthWestHolder = west;
    mNorthEastHolder = east;
}

void cUserInterfaceDialog::DisplayUserInterface()
{
    CreateCornerForms();
    if (!mNotificationWidget && mMainWidget)
    {
        iUINotifications* notifications = Services() ? Services()->GetNotifications() : nullptr;
        mNotificationWidget = new cNotificationWidget(
            mLayout, this, notifications ? notifications->GetNotificationWidgetState() : nullptr);
    }
    if (mType != TOUCH_SCREEN_TYPE_EXTERNAL)
    {
        const std::pair<eMenuHandlerKind, eFormPosition> zones[] = {
            {MENU_HANDLER_EAST, FORM_POSITION_EAST},
            {MENU_HANDLER_SOUTH, FORM_POSITION_SOUTH},
            {MENU_HANDLER_WEST, FORM_POSITION_WEST},
        };
        for (const auto& zone : zones)
            if (cMenuHandlerBase* handler = mHandlers[zone.first])
                ShowForm(handler->GetCurrentForm(), zone.second);
    }
    if (mKeys && (mType == TOUCH_SCREEN_TYPE_SETTINGS || mType == TOUCH_SCREEN_TYPE_UNIFIED))
        mKeys->SetTFTState(mCurrentTFTState);
    else
        TFTSwitchStateChanged(mCurrentTFTState);
    if (iUIChannels* channels = Services() ? Services()->GetChannels() : nullptr)
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cUserInterfaceDialog::ChangeChannel, Qt::UniqueConnection);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
    StartBuildingScreensAhead();
}

std::vector<eTFTSwitchStates> cUserInterfaceDialog::DefaultScreensAhead()
{
    // Those whose first opening a user would wait for, the heaviest first:
    // each opens in well over 100 ms when built at its first opening, and
    // what it holds hidden meanwhile is the price. The ganging screen opens
    // in about 50 ms built then and the scenes screen in about 20, so they
    // wait for their first opening and what they hold is not spent at home.
    // The routing screen's views are made with its form either way, so
    // building it ahead costs nothing and saves its laying out. The I/O
    // screen's form, the heaviest of those home does not show, is not made
    // before home shows, so that home shows sooner, and is made ahead after
    // it. The surface setup screen comes last: light, but not built before
    // home shows either; the other setup screens are made with their
    // handlers and open in a few milliseconds. Processing follows the
    // selected channel and home is shown.
    return {TFT_STATE_METERS, TFT_STATE_FX, TFT_STATE_ROUTING, TFT_STATE_IO, TFT_STATE_SETUP_SURFACE};
}

void cUserInterfaceDialog::StartBuildingScreensAhead()
{
    if (!mBuildScreensAhead || mScreensAhead || !mMainWidget ||
        (mType != TOUCH_SCREEN_TYPE_SETTINGS && mType != TOUCH_SCREEN_TYPE_UNIFIED))
        return;
    const auto holderOf = [this](eTFTSwitchStates state) -> cFormHolder* {
        cMenuHandlerBase* handler = GetMenuHandlerForState(state);
        return handler ? handler->GetCurrentForm() : nullptr;
    };
    const auto buildStep = [this](eTFTSwitchStates state) {
        auto* handler = dynamic_cast<iDialogMenuHandler*>(GetMenuHandlerForState(state));
        return handler && handler->BuildAheadStep();
    };
    mScreensAhead = new cScreensAhead(this, mScreensToBuildAhead, buildStep, holderOf, mMainWidget, mBuilderBusy);
    // Nothing is built ahead while the program connects to a unit: the
    // connection's own work on this thread comes first.
    mScreensAhead->SetHold([this]() { return mForms && mForms->Services().IsConnectingToUnit(); });
    mScreensAhead->Start();
}

bool cUserInterfaceDialog::IsUserInterfaceShown() const
{
    return mUserInterfaceBuilt && mMainWidget;
}

bool cUserInterfaceDialog::AreScreensBuiltAhead() const
{
    return !mScreensAhead || mScreensAhead->IsDone();
}

cNotificationWidget* cUserInterfaceDialog::GetNotificationWidget() const
{
    return mNotificationWidget;
}

void cUserInterfaceDialog::DeleteMainWidget()
{
    // Off the global layer before the layer or the window's children go.
    delete mNotificationWidget.data();
    if (!mMainWidget)
        return;
    if (mLayout)
        mLayout->RemoveFromLayer(mMainWidget);
    delete mMainWidget.data();
}

void cUserInterfaceDialog::DeleteMenuHandlers(bool full)
{
    // What a show recall left to take down goes now.
    mRecallTakeDownLeft = false;
    // It asks the handlers for their holders.
    delete mScreensAhead;
    mScreensAhead = nullptr;
    DeleteHandler(MENU_HANDLER_LOGIN);
    if (cMenuHandlerBase* home = mHandlers[MENU_HANDLER_HOME])
        home->HideCurrentFormAndNullParent();
    DeleteHandler(MENU_HANDLER_PROCESSING);
    DeleteHandler(MENU_HANDLER_METERING);
    DeleteHandler(MENU_HANDLER_FX);
    if (full)
        DeleteHandler(MENU_HANDLER_OUTPUTS);
    else if (cMenuHandlerBase* outputs = mHandlers[MENU_HANDLER_OUTPUTS])
        outputs->HideCurrentFormAndNullParent();
    for (eMenuHandlerKind kind : {MENU_HANDLER_SCENES, MENU_HANDLER_GANGING, MENU_HANDLER_TARVEX_SETUP,
                                  MENU_HANDLER_SURFACE_SETUP, MENU_HANDLER_UTILITY_SETUP, MENU_HANDLER_ROUTING,
                                  MENU_HANDLER_WEST, MENU_HANDLER_EAST, MENU_HANDLER_SOUTH, MENU_HANDLER_SURFACE_LOCK})
        DeleteHandler(kind);
    mSurfaceLocked = false;
    cSyscallPollLocker lock;
    delete mTalkback;
    mTalkback = nullptr;
    delete mTalkbackForm.data();
    delete mSceneConfirmationForm.data();
    delete mBanner;
    mBanner = nullptr;
    delete mNotificationPopups;
    mNotificationPopups = nullptr;
}

void cUserInterfaceDialog::FinishRecallTakeDown()
{
    if (!mRecallTakeDownLeft)
        return;
    // Each handler goes whole under a hold of the dispatch lock of its own,
    // so that the pump is not held off for the whole interface.
    DeleteMenuHandlers(false);
    cSyscallPollLocker lock;
    DeleteMainWidget();
}

void cUserInterfaceDialog::ShowFullUI()
{
    for (eMenuHandlerKind kind :
         {MENU_HANDLER_PROCESSING, MENU_HANDLER_TARVEX_SETUP, MENU_HANDLER_SURFACE_SETUP, MENU_HANDLER_UTILITY_SETUP,
          MENU_HANDLER_OUTPUTS, MENU_HANDLER_HOME, MENU_HANDLER_METERING, MENU_HANDLER_SCENES, MENU_HANDLER_GANGING,
          MENU_HANDLER_ROUTING, MENU_HANDLER_SURFACE_LOCK})
        if (cMenuHandlerBase* handler = mHandlers[kind])
            ShowForm(handler->GetCurrentForm(), FORM_POSITION_MAIN);
}

// ---------------------------------------------------------------------------
// TFT states and screen states

void cUserInterfaceDialog::ShowStateForm(cMenuHandlerBase* handler, bool full)
{
    // The login screen keeps the full-screen slot until the login; the
    // state's form is shown then.
    if (IsLoginShown())
        return;
    HideForm(FORM_POSITION_FULL_SCREEN);
    HideForm(FORM_POSITION_MAIN);
    ShowForm(handler->GetCurrentForm(), full ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN);
}

bool cUserInterfaceDialog::IsStateFormShown(cMenuHandlerBase* handler, bool full) const
{
    const cFormHolder* holder = handler->GetCurrentForm();
    const cFormHolder* shown = mSlots[full ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN];
    const cFormHolder* other = mSlots[full ? FORM_POSITION_MAIN : FORM_POSITION_FULL_SCREEN];
    return holder && shown == holder && !holder->isHidden() && (!other || other->isHidden());
}

void cUserInterfaceDialog::TFTSwitchStateChanged(eTFTSwitchStates state)
{
    if (mTransitionsDisabled)
    {
        mDeferredState = true;
        mDeferredTFTState = state;
        return;
    }
    if (mScreensAhead)
        mScreensAhead->NoteActivity();
    if (cMenuHandlerBase* handler = GetMenuHandlerForState(state))
        ShowStateForm(handler, IsFullscreen(state));
    mCurrentTFTState = state;
}

void cUserInterfaceDialog::ShowFullscreen(eTFTSwitchStates state, bool full)
{
    if (IsLoginShown())
    {
        mFullScreen[state] = full;
        return;
    }
    HideForm(FORM_POSITION_FULL_SCREEN);
    HideForm(FORM_POSITION_MAIN);
    cMenuHandlerBase* handler =
        state == TFT_STATE_NONE ? GetMenuHandler(MENU_HANDLER_HOME) : GetMenuHandlerForState(state);
    if (handler)
        ShowForm(handler->GetCurrentForm(), full ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN);
    mFullScreen[state] = full;
}

void cUserInterfaceDialog::SetFullscreen(eTFTSwitchStates state, bool full)
{
    mFullScreen[state] = full;
}

void cUserInterfaceDialog::DisableScreenTransition(bool disable)
{
    if (disable == mTransitionsDisabled)
        return;
    mTransitionsDisabled = disable;
    cFormServices::ReleaseExternalController(this);
    if (!disable && mDeferredState)
    {
        mDeferredState = false;
        TFTSwitchStateChanged(mDeferredTFTState);
    }
}

int cUserInterfaceDialog::GetTFTState() const
{
    return mKeys ? mKeys->GetTFTState() : TFT_STATE_NONE;
}

void cUserInterfaceDialog::SetTFTState(int tftState)
{
    if (mKeys && (mType == TOUCH_SCREEN_TYPE_SETTINGS || mType == TOUCH_SCREEN_TYPE_UNIFIED))
        mKeys->SetTFTState(static_cast<eTFTSwitchStates>(tftState));
}

int cUserInterfaceDialog::ShownScreen() const
{
    // Only a built interface shows a screen of its own: the connection
    // screens hand nothing on.
    return mUserInterfaceBuilt ? int(mCurrentTFTState) : -1;
}

void cUserInterfaceDialog::OpenOnScreen(int tftState)
{
    if (tftState < 0 || tftState > TFT_STATE_NONE)
    {
        KV_ERR("Unknown TFT state %d to open on", tftState);
        return;
    }
    // Shown, and given to the screen-select keys, when the interface is
    // displayed.
    mCurrentTFTState = static_cast<eTFTSwitchStates>(tftState);
}

void cUserInterfaceDialog::ShowHomeScreen()
{
    if (!mKeys)
        return;
    if (mType == TOUCH_SCREEN_TYPE_SETTINGS)
    {
        mKeys->SetTFTState(TFT_STATE_NONE);
    }
    else if (mType == TOUCH_SCREEN_TYPE_UNIFIED)
    {
        // Home is processing with no channel selected; the deselection comes
        // back through the surface after the section has changed, and the
        // selected channel's screen is not shown on the way.
        mGoingHome = true;
        mKeys->SetTFTState(TFT_STATE_PROCESSING);
        mGoingHome = false;
        mKeys->DeselectChannel();
    }
}

void cUserInterfaceDialog::SetSettingsScreenState(int tftState, int screenState)
{
    if (tftState < 0 || tftState > TFT_STATE_NONE || screenState < 0 || screenState >= SCREEN_STATE_COUNT)
    {
        KV_ERR("Unknown settings screen state %d / %d", tftState, screenState);
        return;
    }
    if (mScreenState)
        mScreenState->SetScreenState(static_cast<eTFTSwitchStates>(tftState), static_cast<eScreenState>(screenState));
}

void cUserInterfaceDialog::SetScreenState(int screenState)
{
    if (!mTransitionsDisabled)
    {
        if (screenState < 0 || screenState >= SCREEN_STATE_COUNT)
        {
            KV_ERR("Unknown screen state %d", screenState);
        }
        else
        {
            const eMenuHandlerKind kind = UserInterfaceDialogTables::ScreenStateHandler(screenState);
            if (auto* handler = dynamic_cast<iDialogMenuHandler*>(GetMenuHandler(kind)))
                handler->SetScreenState(static_cast<eScreenState>(screenState));
        }
    }
    if (screenState == SCREEN_STATE_SURFACE_DIMMER)
        if (auto* handler = dynamic_cast<iDialogMenuHandler*>(GetMenuHandler(MENU_HANDLER_SURFACE_SETUP)))
            handler->ConnectTFTBrightnessControl();
}

void cUserInterfaceDialog::ChangeChannel(cChannel* channel)
{
    if (mCommsLost)
        return;
    mRequestedChannel = channel;
    if (mShowRecallInProgress || mSurfaceLocked)
        return;
    cChannel* previous = mCurrentChannel;
    mCurrentChannel = channel;
    if ((!channel || !previous) && mType != TOUCH_SCREEN_TYPE_SETTINGS)
    {
        cMenuHandlerBase* handler = GetMenuHandlerForState(mCurrentTFTState);
        const bool full = IsFullscreen(mCurrentTFTState);
        if (handler && (handler == mHandlers[MENU_HANDLER_PROCESSING] || handler == mHandlers[MENU_HANDLER_HOME]) &&
            !IsStateFormShown(handler, full))
            ShowStateForm(handler, full);
    }
    if (mType != TOUCH_SCREEN_TYPE_PROCESSING)
        PlaceShortFXUnit();
}

iDialogMenuHandler* cUserInterfaceDialog::VisibleProcessingHandler() const
{
    if (!mCurrentChannel || (mType != TOUCH_SCREEN_TYPE_PROCESSING && mType != TOUCH_SCREEN_TYPE_UNIFIED))
        return nullptr;
    cMenuHandlerBase* processing = mHandlers[MENU_HANDLER_PROCESSING];
    if (!processing)
        return nullptr;
    cFormHolder* holder = processing->GetCurrentForm();
    if (!holder || !holder->isVisibleTo(this))
        return nullptr;
    return dynamic_cast<iDialogMenuHandler*>(processing);
}

void cUserInterfaceDialog::ChangeProccessingTab(int processingState)
{
    if (iDialogMenuHandler* processing = VisibleProcessingHandler())
        processing->ChangeProccessingTab(processingState);
}

void cUserInterfaceDialog::TryToTFTConnectFilter(bool lowPass)
{
    if (iDialogMenuHandler* processing = VisibleProcessingHandler())
        processing->TryToTFTConnectFilter(lowPass);
}

void cUserInterfaceDialog::PlaceShortFXUnit()
{
    cMenuHandlerBase* fx = mHandlers[MENU_HANDLER_FX];
    if (!mCurrentChannel || !fx || !mShortFXUnit)
        return;
    const int unit = mShortFXUnit(mCurrentChannel);
    if (unit < 0)
        return;
    cFormHolder* holder = fx->GetCurrentForm();
    if (!holder)
        return;
    if (auto* handler = dynamic_cast<iDialogMenuHandler*>(fx))
        handler->FXUnitSelected(unit, holder == mSlots[FORM_POSITION_MAIN]);
    if (!holder->parentWidget() && mMainWidget)
        holder->setParent(mMainWidget);
    SetFormPosition(holder, FORM_POSITION_MAIN);
    holder->setVisible(mCurrentTFTState == TFT_STATE_FX);
}

// ---------------------------------------------------------------------------
// Show recall

void cUserInterfaceDialog::RecallShowStarted()
{
    if (mShowRecallInProgress)
        return;
    cFormServices::ReleaseExternalController(this);
    // The GUI goes on while the builder finishes: screen changes are held
    // back from here on, as they are for the whole recall.
    mShowRecallInProgress = true;
    mTransitionsDisabled = true;
    HideHelp();
    if (!mIdleWait)
        mIdleWait = new cBuilderIdleWait(this, mBuilderBusy, mClock);
    mIdleWait->Request("show recall", cBuilderIdleLimitMs, [this](bool) { TearDownForShowRecall(); });
}

void cUserInterfaceDialog::ShowShowRecallSplash()
{
    if (!mShowRecallSplash)
        return;
    auto* plain = dynamic_cast<cImageWidget*>(mShowRecallSplash.data());
    if (plain && plain->GetPixmap().isNull())
        plain->SetPixmap(UserInterfaceDialogDetail::SplashPicture(), cImageWidget::SCALE_MODE_STRETCH);
    mShowRecallSplash->raise();
    mShowRecallSplash->show();
}

void cUserInterfaceDialog::TearDownForShowRecall()
{
    // A recall that completed while the builder was busy leaves the
    // interface as it is; after lost communications the lost-comms screen
    // stays on top.
    if (!mShowRecallInProgress || mCommsLost)
        return;
    ShowShowRecallSplash();
    if (mMainWidget)
        mMainWidget->hide();
    // What builds screens ahead stops here: nothing is built for the
    // interface the recall takes down.
    delete mScreensAhead;
    mScreensAhead = nullptr;
    // The grant leaves at once, and the interface stays whole, hidden, for
    // the recall: the pump goes on with the recall's messages, which reach
    // its forms as they reach any hidden screen, instead of waiting while
    // the forms are deleted. They go once the recall is over, a handler at
    // a time, each whole under a hold of the dispatch lock, just before the
    // interface is built again (or with it when it is cleared): no message
    // reaches a form half deleted, and the recall does not wait for it.
    {
        cSyscallPollLocker lock;
        emit ShowRecallActivationReady();
    }
    mCurrentChannel = nullptr;
    mRequestedChannel = nullptr;
    for (QPointer<cFormHolder>& slot : mSlots)
        slot = nullptr;
    mRecallTakeDownLeft = true;
}

void cUserInterfaceDialog::RecallShowComplete()
{
    if (!mShowRecallInProgress)
        return;
    mShowRecallInProgress = false;
    if (mShowRecallSplash)
        mShowRecallSplash->hide();
    if (mUserInterfaceBuilt && !mCommsLost)
        CreateMainWidget();
    if (mTransitionsDisabled)
        DisableScreenTransition(false);
    ChangeChannel(mRequestedChannel);
}

// ---------------------------------------------------------------------------
// Connection screens

void cUserInterfaceDialog::TransitionToUnconnected()
{
    if (mMainWidget)
        ClearUI();
    if (!mDriver)
    {
        CreateLayout();
        mDriver = new cUnconnectedDisplayDriver(mType, mLayout, this);
        mDriver->SetForms(mForms);
        mDriver->show();
    }
}

void cUserInterfaceDialog::ClearUI()
{
    if (gSystemBuilder)
        gSystemBuilder->AbortAllLinksAndExitbusy();
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
    DeleteMenuHandlers(true);
    DeleteMainWidget();
    DeleteClients();
    delete mLayout;
    mLayout = nullptr;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != mShowRecallSplash)
            delete child;
    for (QPointer<cFormHolder>& slot : mSlots)
        slot = nullptr;
    mUserInterfaceBuilt = false;
}

void cUserInterfaceDialog::ShowCancelConnectionScreen()
{
    TransitionToUnconnected();
    mDriver->ShowCancelConnectionScreen();
}

void cUserInterfaceDialog::ShowConnectingToTarvexScreen()
{
    TransitionToUnconnected();
    mDriver->ShowConnectingToTarvexScreen();
}

void cUserInterfaceDialog::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType)
{
    TransitionToUnconnected();
    mDriver->ShowConnectionFailedScreen(subType);
}

void cUserInterfaceDialog::ShowLostCommsScreen(bool surfaceReportsLostComms, bool surfaceLostComms,
                                               bool engineLostComms)
{
    mCommsLost = true;
    TransitionToUnconnected();
    mDriver->ShowLostCommsScreen(surfaceReportsLostComms, surfaceLostComms, engineLostComms);
}
