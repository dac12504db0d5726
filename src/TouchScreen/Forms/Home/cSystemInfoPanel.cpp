/*
 * Builds the home panel from three columns (device buttons, logo with information rows, user
 * buttons with clock) and keeps them current from the signals of the managers. Behind each device
 * button stands a status widget in one shared stack, which lies in a slide-out that moves from
 * under the device column across the middle one. A press goes through HandleDeviceButtonPress,
 * which only changes the selection, and then DisplaySelectedDevice, which moves the slide-out to
 * match. Each status widget is made and destroyed under a cSyscallPollLocker. Locking the surface
 * runs from a question popup, through a password keyboard if the current user has a password, to
 * LockSurface.
 */
#include "TouchScreen/Forms/Home/cSystemInfoPanel.h"

#include "Common/Version/VantorVersion.h"
#include "DedodUri/Protocol/ClockProtocol.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"
#include "TouchScreen/Core/DeviceStatus/cDravexDeviceStatusWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Home/HomeForms.h"
#include "TouchScreen/Forms/Home/cLoginForm.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/TouchScreen/OptionCards/cOptionCard.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Controls/cClockWidget.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{
// The touch-screen styles of the panel's texts: the title, 14 point in
// light grey (209, 211, 212); the device buttons, 14 point, white when off
// and black when on; the four labels, 10 point in grey (180, 180, 180).
constexpr int cSystemStatusTitleStyle = 1;
constexpr int cDeviceButtonOffStyle = 11;
constexpr int cDeviceButtonOnStyle = 12;
constexpr int cInfoLabelStyle = 23;

// Called after SetSwitchWidgetStyleAndFonts for the fixed and the later-made buttons alike, so
// that these fonts are the last ones set and all device buttons match.
void SetDeviceButtonFonts(cSwitchWidget* button, const iUIStyles& styles)
{
    const cTouchScreenFontManager* fonts = styles.TouchScreenFonts();
    button->SetFonts(fonts->Style(cDeviceButtonOffStyle), fonts->Style(cDeviceButtonOnStyle));
}

cTextDisplay* InfoText(QWidget* parent, const char* name, QSize minimum = QSize(0, 0))
{
    auto* text = new cTextDisplay(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setMinimumSize(minimum);
    return text;
}

// The geometry is relative to the parent, and the icon joins no layout, so it stays where it is
// put on the button.
cImageWidget* Icon(QWidget* parent, const char* name, QRect geometry)
{
    auto* icon = new cImageWidget(parent);
    icon->setObjectName(QString::fromLatin1(name));
    icon->setGeometry(geometry);
    return icon;
}

// Adds two rows to the column: the button, centred between two expanding spacers, and below it the
// label. The button is returned and the label handed back through the reference. Both are children
// of parent, so the panel deletes them.
cSwitchWidget* RoundButton(QWidget* parent, const char* name, QVBoxLayout* column, cTextDisplay*& label,
                           const char* labelName)
{
    auto* row = new QHBoxLayout();
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(50, 50);
    row->addWidget(button);
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row);
    auto* labelRow = new QHBoxLayout();
    label = InfoText(parent, labelName, QSize(40, 40));
    labelRow->addWidget(label, 0, Qt::AlignHCenter);
    column->addLayout(labelRow);
    return button;
}

// Gives a null pixmap when there is no graphics factory, so callers can pass the result on without
// a check of their own.
QPixmap InformationIcon(const iUIStyles& styles)
{
    cGraphicsFactory* graphics = styles.Graphics();
    const int side = HomeForms::Rounded(30);
    return graphics ? graphics->GetIcon(QSize(side, side), QStringLiteral("INFORMATION")) : QPixmap();
}

// tr() would look the text up in this class's own context; texts shared with other forms lie under
// the context named here.
QString Translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The cast gives null both for a form without services and for services of another class, so a
// caller has to be ready for a null shell.
iTouchScreenShell* Shell(const QObject* form)
{
    auto* services = qobject_cast<cTouchScreenServices*>(cUIServices::Of(form));
    return services ? services->GetShell() : nullptr;
}
}

// The sizes here are design pixels for a factor of 1. The constructor scales the finished tree
// once, straight afterwards, so widgets made later, as in MakeDeviceButton, have to scale their
// own sizes.
void Ui_cSystemInfoPanel::setupUi(QWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("cSystemInfoPanel"));
    panel->resize(780, 554);
    horizontalLayout = new QHBoxLayout(panel);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    mSystemStatusPanel = new cStyledPanel(panel);
    mSystemStatusPanel->setObjectName(QStringLiteral("mSystemStatusPanel"));
    mSystemStatusPanel->setMinimumSize(265, 210);
    mSystemStatusPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    horizontalLayout->addWidget(mSystemStatusPanel, 1);
    mDevicesLayout = new QVBoxLayout(mSystemStatusPanel);
    mDevicesLayout->setSpacing(0);
    // The 36 at the top keeps the first button below the title bar, to which CreateSystemStatus
    // gives the same height before scaling.
    mDevicesLayout->setContentsMargins(2, 36, 0, 0);
    mDedodUriDeviceButton = new cSwitchWidget(mSystemStatusPanel);
    mDedodUriDeviceButton->setObjectName(QStringLiteral("mDedodUriDeviceButton"));
    mDedodUriDeviceButton->setMinimumSize(260, 50);
    // The two icons sit side by side at the right end of a button 260 wide: the information icon
    // takes 195 to 225, the status icon 230 to 260.
    mDedodUriStatusIcon = Icon(mDedodUriDeviceButton, "mDedodUriStatusIcon", QRect(230, 10, 30, 30));
    mDedodUriStatusInfoIcon = Icon(mDedodUriDeviceButton, "mDedodUriStatusInfoIcon", QRect(195, 10, 30, 30));
    mDevicesLayout->addWidget(mDedodUriDeviceButton);
    mSurfaceDeviceButton = new cSwitchWidget(mSystemStatusPanel);
    mSurfaceDeviceButton->setObjectName(QStringLiteral("mSurfaceDeviceButton"));
    mSurfaceDeviceButton->setMinimumSize(260, 50);
    mSurfaceStatusIcon = Icon(mSurfaceDeviceButton, "mSurfaceStatusIcon", QRect(230, 10, 30, 30));
    mSurfaceStatusInfoIcon = Icon(mSurfaceDeviceButton, "mSurfaceStatusInfoIcon", QRect(195, 10, 30, 30));
    mDevicesLayout->addWidget(mSurfaceDeviceButton);
    // A layout of its own for the expanders' and cards' buttons. It stands before the expanding
    // spacer, so buttons added at run time appear under the two fixed ones and push nothing but
    // the empty space.
    mDravexDevicesLayout = new QVBoxLayout();
    mDravexDevicesLayout->setSpacing(0);
    mDevicesLayout->addLayout(mDravexDevicesLayout);
    mDevicesLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    mSystemInfoPanel = new cStyledPanel(panel);
    mSystemInfoPanel->setObjectName(QStringLiteral("mSystemInfoPanel"));
    horizontalLayout->addWidget(mSystemInfoPanel, 1);
    auto* infoColumn = new QVBoxLayout(mSystemInfoPanel);
    infoColumn->setContentsMargins(0, 0, 0, 0);
    infoColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* logoRow = new QHBoxLayout();
    logoRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mZEMLogo = new cImageWidget(mSystemInfoPanel);
    mZEMLogo->setObjectName(QStringLiteral("mZEMLogo"));
    mZEMLogo->setMinimumSize(254, 71);
    mZEMLogo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    logoRow->addWidget(mZEMLogo);
    logoRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    infoColumn->addLayout(logoRow);
    infoColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* infoRows = new QHBoxLayout();
    infoRows->setSpacing(5);
    infoRows->setContentsMargins(10, 10, 0, 8);
    // Labels and values stand in two separate columns and not in a grid. Their rows line up only
    // because both have the same spacing and get their widgets in the same order, so a new row
    // needs an entry in both loops below.
    auto* labels = new QVBoxLayout();
    labels->setSpacing(2);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    infoRows->addLayout(labels);
    infoRows->addLayout(texts, 1);
    infoColumn->addLayout(infoRows);
    infoColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mFirmwareVersionLabel = InfoText(mSystemInfoPanel, "mFirmwareVersionLabel", QSize(92, 10));
    mCurrentUserLabel = InfoText(mSystemInfoPanel, "mCurrentUserLabel");
    mLastShowLabel = InfoText(mSystemInfoPanel, "mLastShowLabel");
    mLastSceneLabel = InfoText(mSystemInfoPanel, "mLastSceneLabel", QSize(0, 10));
    mFirmwareVersionText = InfoText(mSystemInfoPanel, "mFirmwareVersionText");
    mCurrentUserText = InfoText(mSystemInfoPanel, "mCurrentUserText", QSize(130, 10));
    mLastShowText = InfoText(mSystemInfoPanel, "mLastShowText");
    mLastSceneText = InfoText(mSystemInfoPanel, "mLastSceneText", QSize(0, 10));
    for (cTextDisplay* label : {mFirmwareVersionLabel, mCurrentUserLabel, mLastShowLabel, mLastSceneLabel})
        labels->addWidget(label);
    for (cTextDisplay* text : {mFirmwareVersionText, mCurrentUserText, mLastShowText, mLastSceneText})
        texts->addWidget(text);

    mClockPanel = new cStyledPanel(panel);
    mClockPanel->setObjectName(QStringLiteral("mClockPanel"));
    horizontalLayout->addWidget(mClockPanel);
    auto* buttons = new QVBoxLayout(mClockPanel);
    buttons->setSpacing(0);
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mUsersButton = RoundButton(mClockPanel, "mUsersButton", buttons, mUsersLabel, "mUsersLabel");
    buttons->addItem(new QSpacerItem(20, 24, QSizePolicy::Minimum, QSizePolicy::Fixed));
    mLockButton = RoundButton(mClockPanel, "mLockButton", buttons, mLockLabel, "mLockLabel");
    buttons->addItem(new QSpacerItem(20, 25, QSizePolicy::Minimum, QSizePolicy::Fixed));
    mPowerDownButton = RoundButton(mClockPanel, "mPowerDownButton", buttons, mPowerDownLabel, "mPowerDownLabel");
    buttons->addItem(new QSpacerItem(20, 117, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mClock = new cClockWidget(mClockPanel);
    mClock->setObjectName(QStringLiteral("mClock"));
    mClock->setMinimumSize(205, 63);
    buttons->addWidget(mClock);
}

cSystemInfoPanel::cSystemInfoPanel(const cTouchScreenServices& services, QWidget* Parent)
    : cFormBase(Parent)
    , mServices(services)
    , mUI(new Ui_cSystemInfoPanel)
{
    setObjectName(QStringLiteral("SystemInfoPanel"));
    setFocusPolicy(Qt::ClickFocus);
    mUI->setupUi(this);
    // Has to run between setupUi and CreateUI: it needs the widgets to exist, and what CreateUI
    // makes or sizes is scaled already and would be scaled twice.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
}

// Null when the services have no notifications. The status widgets get the pointer as it is; this
// class checks it before each use of its own.
cNotificationWidgetState* cSystemInfoPanel::Notifications() const
{
    const iUINotifications* notifications = mServices.GetNotifications();
    return notifications ? notifications->GetNotificationWidgetState() : nullptr;
}

cSystemInfoPanel::~cSystemInfoPanel()
{
    {
        // The stack goes first and by hand, taking every status widget with it, because they have
        // to be destroyed under the lock. Left to the destructor of the base class, they would be
        // deleted after the lock is gone.
        cSyscallPollLocker lock;
        delete mStatusStack;
        mStatusStack = nullptr;
    }
    // The keyboard is made on first use, so it may not exist.
    if (mPasswordKeyboard && mPasswordKeyboard->IsOpen())
        mPasswordKeyboard->Close();
    // Frees only the struct of pointers. The widgets it names are children of the panel and are
    // deleted with it.
    delete mUI;
}

// Empty when there is no profile manager.
QString cSystemInfoPanel::CurrentUserName() const
{
    cUIUserProfileManager* users = HomeForms::UserProfiles(mServices);
    return users ? QString::fromLatin1(users->GetCurrentUserProfile().mName) : QString();
}

void cSystemInfoPanel::CreateUI()
{
    CreateSystemStatus();
    mUI->mSystemInfoPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mUI->mZEMLogo->setFixedSize(HomeForms::Truncated(254), HomeForms::Truncated(71));
    mUI->mZEMLogo->SetIcon(QStringLiteral("QIRVO_LOGO"), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    const std::pair<cTextDisplay*, QString> labels[] = {{mUI->mFirmwareVersionLabel, tr("Firmware:")},
                                                        {mUI->mCurrentUserLabel, tr("Current User:")},
                                                        {mUI->mLastShowLabel, tr("Last Show:")},
                                                        {mUI->mLastSceneLabel, tr("Last Scene:")}};
    for (const auto& label : labels)
    {
        label.first->SetFontStyle(mServices.GetStyles().TouchScreenFonts()->Style(cInfoLabelStyle));
        label.first->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.first->SetText(label.second);
    }
    for (cTextDisplay* text :
         {mUI->mFirmwareVersionText, mUI->mCurrentUserText, mUI->mLastShowText, mUI->mLastSceneText})
    {
        text->SetFontStyle(HomeForms::Fonts().mLightGrey10);
        text->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A name as long as a show or user may have stays inside the panel,
        // cut short with an ellipsis, and does not widen its column.
        text->SetTextWrapMode(Qt::TextSingleLine);
        text->SetElideMode(Qt::ElideRight);
        text->setSizePolicy(QSizePolicy::Ignored, text->sizePolicy().verticalPolicy());
    }
    // The release's version text: the program sets no application version.
    mUI->mFirmwareVersionText->SetText(QString::fromLatin1(VantorVersion::cText).remove(QStringLiteral("Build. ")));
    // Filled in by hand once, since the signals connected next tell only of later changes.
    mUI->mCurrentUserText->SetText(CurrentUserName());
    if (cUIUserProfileManager* users = HomeForms::UserProfiles(mServices))
    {
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cSystemInfoPanel::CurrentUserChanged);
        connect(users, &cUIUserProfileManager::UserProfileChanged, this, &cSystemInfoPanel::UserProfileChanged);
    }
    const iUIMemory* memory = mServices.GetMemory();
    if (cShowManagerClient* shows = memory ? memory->GetShowManagerClient() : nullptr)
    {
        // Connected first: a name the message pump takes meanwhile still comes.
        connect(shows, &cShowManagerClient::ShowRecalled, mUI->mLastShowText, &cTextDisplay::SetText,
                Qt::QueuedConnection);
        mUI->mLastShowText->SetText(shows->GetLastRecalledShowName());
    }
    if (cSceneManagerIntermediateClient* scenes = HomeForms::SceneClient(mServices))
    {
        mUI->mLastSceneText->SetText(scenes->DedodUriData().GetSceneName(scenes->GetLastSceneRecalled()));
        // Queued, so the slots run from the panel's own event loop and not inside the call that
        // emits the signal.
        connect(scenes, &cSceneManagerIntermediateClient::SceneRecalledSignal, this, &cSystemInfoPanel::SceneRecalled,
                Qt::QueuedConnection);
        connect(scenes, qOverload<UWORD>(&cSceneManagerIntermediateClient::LastRecalledSceneNumberChanged), this,
                &cSystemInfoPanel::LastSceneRecalledChanged, Qt::QueuedConnection);
    }
    mUI->mClockPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    const struct
    {
        cSwitchWidget* mButton;
        cTextDisplay* mLabel;
        const char* mStyle;
        QString mText;
    } buttons[] = {
        {mUI->mLockButton, mUI->mLockLabel, "ROUND_ICON_YELLOW_WHITE_LOCK", tr("Lock\nSurface")},
        {mUI->mPowerDownButton, mUI->mPowerDownLabel, "ROUND_ICON_RED_POWER", Translated("cUICommonTr", "Power\nDown")},
        {mUI->mUsersButton, mUI->mUsersLabel, "ROUND_ICON_GREEN_WHITE_USER", Translated("cUICommonTr", "Switch\nUser")},
    };
    for (const auto& button : buttons)
    {
        SetSwitchWidgetStyleAndFonts(button.mButton, QString::fromLatin1(button.mStyle));
        button.mLabel->SetFontStyle(HomeForms::Fonts().mWhite12);
        button.mLabel->SetAlignment(Qt::AlignCenter);
        button.mLabel->SetText(button.mText);
    }
    for (QWidget* hidden : std::initializer_list<QWidget*>{mUI->mLockButton, mUI->mLockLabel, mUI->mPowerDownButton,
                                                           mUI->mPowerDownLabel})
        hidden->hide();
    connect(mUI->mPowerDownButton, &cSwitchWidget::Released, this, &cSystemInfoPanel::PowerDownButtonPressed);
    connect(mUI->mLockButton, &cSwitchWidget::Released, this, &cSystemInfoPanel::LockSurfaceButtonPressed);
    connect(mUI->mUsersButton, &cSwitchWidget::Released, this, &cSystemInfoPanel::UsersButtonPressed);

    // All four popups name this panel as their owner and report to ActionPopupResult, which tells
    // them apart by pointer. A new popup therefore needs a member and a branch there.
    auto popup = [this](const QString& title, const QString& text, const sButtonDetail* set, eMessageIcon icon) {
        return new cPopupMessage(this, title, text, set, icon, false, true, nullptr, false);
    };
    mPowerDownPopup =
        popup(Translated("cUICommonTr", "Power Down?"),
              Translated("Common Popup Messages", "Shut down the desk.\nContinue?"), BUTTONS_YES_NO, POWER_ICON);
    // It has only an OK button and no branch in ActionPopupResult: it informs, and closing it
    // starts nothing.
    mScenePreviewPopup =
        popup(Translated("cUICommonTr", "Scene Preview"), tr("Please exit Scene Preview Mode\nbefore shutting down."),
              BUTTONS_OK, INFORMATION_ICON);
    mLockSurfacePopup = popup(tr("Lock Surface?"), tr("Lock surface.\nContinue?"), BUTTONS_YES_NO, QUESTION_ICON);
    mIncorrectPasswordPopup = popup(tr("Incorrect Password"), tr("Try Again?"), BUTTONS_YES_NO, WARNING_ICON);

    // The first flag puts the login form in local mode, on this panel's layer and not the global
    // one; the second gives it a Cancel button.
    mLoginForm = new cLoginForm(mServices, false, true, QStringLiteral("SysInfoLogin"), this);
    AddChildForm(mLoginForm);
    mLoginForm->setFixedSize(HomeForms::Rounded(700), HomeForms::Rounded(500));
    const double factor = cScreenScaling::GetScalingFactor();
    // Centred in an area of 790 by 600 times the factor: at a factor of 1, a form of 700 by 500
    // lands at (45, 50).
    mLoginForm->move(int((790 * factor - mLoginForm->width()) / 2), int((600 * factor - mLoginForm->height()) / 2));
    mLoginForm->hide();
    new cScenePreviewBlockingWidget(mUI->mUsersButton, this);
}

// Makes the button of an expander or a card, with its icons handed back through the references.
// The icons are children of the button and die with it. The caller still has to add the button to
// the layout, connect it and store all three pointers under the index of the device.
cSwitchWidget* cSystemInfoPanel::MakeDeviceButton(const QString& label, cImageWidget*& status, cImageWidget*& info)
{
    auto* button = new cSwitchWidget(mUI->mSystemStatusPanel);
    button->setFixedHeight(HomeForms::Truncated(50));
    status = Icon(button, "StatusIcon", cZEMScreenScaling::GetScaledGeometry(230, 10, 18, 18));
    info = Icon(button, "InfoIcon", cZEMScreenScaling::GetScaledGeometry(190, 10, 18, 18));
    info->SetPixmap(InformationIcon(mServices.GetStyles()), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    info->hide();
    SetSwitchWidgetStyleAndFonts(button, QStringLiteral("SYSTEM_STATUS_PANEL_BUTTON"));
    SetDeviceButtonFonts(button, mServices.GetStyles());
    // Qt::TextExpandTabs is a text flag and not an alignment flag, so it can join the alignment
    // only by way of int.
    button->SetAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter | int(Qt::TextExpandTabs)));
    button->SetLabelXOffset(15);
    button->SetLabelText(label);
    return button;
}

// Reads both states from the widget each time, so one call is enough whichever of them changed:
// the current status picks the picture, and the information icon shows only while the display
// status is 1. A null among the three makes it do nothing.
void cSystemInfoPanel::ShowStatusIcons(cDeviceStatusWidget* widget, cImageWidget* status, cImageWidget* info)
{
    if (!widget || !status || !info)
        return;
    status->SetPixmap(cDeviceStatusWidget::GetStatusIcon(widget->GetCurrentStatus()),
                      cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    info->setVisible(widget->GetDisplayStatus() == 1);
}

void cSystemInfoPanel::CreateSystemStatus()
{
    mStatusSlideout = new cStyledPanel(this);
    mStatusSlideout->setObjectName(QStringLiteral("mStatusSlideout"));
    mStatusSlideout->SetStyle(QStringLiteral("STATUS_SLIDEOUT"), false);
    // The order of these two calls sets the stacking. The slide-out goes to the bottom and then
    // the middle panel below it, which leaves the slide-out above the middle panel but under the
    // device column. Swapped, it would open unseen behind the middle panel.
    mStatusSlideout->lower();
    mUI->mSystemInfoPanel->lower();
    // As a child of the slide-out the stack is clipped to it, so a narrow slide-out hides the
    // pages without hiding the widgets.
    mStatusStack = new QStackedWidget(mStatusSlideout);
    mStatusStack->setObjectName(QStringLiteral("mStatusStack"));

    const double factor = cScreenScaling::GetScalingFactor();
    mUI->mSystemStatusPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mUI->mSystemStatusPanel->SetFont(mServices.GetStyles().TouchScreenFonts()->Style(cSystemStatusTitleStyle), false);
    // The title height is passed as a UBYTE: a factor of 1.5 gives 54, and the value fits up to a
    // factor of 7, which gives 252.
    mUI->mSystemStatusPanel->SetTitle(tr("System Status"), UBYTE(int(36 * factor)), Qt::Horizontal, Qt::AlignHCenter);

    cDedodUriDiscoveryObject* engine = mServices.GetStyles().EngineDiscoveryIfMade()
                                           ? mServices.GetStyles().EngineDiscoveryIfMade()->GetDedodUriDiscoveryObject()
                                           : nullptr;
    cSurfaceDiscoveryObject* surface = mServices.GetStyles().SurfaceDiscoveryIfMade()
                                           ? mServices.GetStyles().SurfaceDiscoveryIfMade()->GetSurfaceDiscoveryObject()
                                           : nullptr;
    // Without a discovery object the prefix is empty and the name stands alone. The two strings
    // have to be locals that outlive the table below, which holds them by reference.
    const std::string enginePll = std::string(engine ? engine->GetHostPrefix() : "") + ClockProtocol::cPLLLockedName;
    const std::string surfacePll = std::string(surface ? surface->GetHostPrefix() : "") + "Surface PLL Locked";
    // One row for each fixed unit. mWidget is a reference to the panel's member, so the assignment
    // in the loop sets mDedodUriDeviceStatusWidget or mSurfaceDeviceStatusWidget itself, although
    // the table is const.
    const struct
    {
        cDeviceStatusWidget*& mWidget;
        cDeviceStatusWidget::eDeviceType mType;
        cDeviceStatusWidget::ePortNode mNode;
        QString mName;
        const std::string& mPll;
        cSwitchWidget* mButton;
        cImageWidget* mStatus;
        cImageWidget* mInfo;
        const char* mStyle;
        void (cSystemInfoPanel::*mSlot)();
    } units[] = {
        {mDedodUriDeviceStatusWidget, cDeviceStatusWidget::DEVICE_TYPE_TARVEX, cDeviceStatusWidget::PORT_NODE_TARVEX,
         tr("Tarvex"), enginePll, mUI->mDedodUriDeviceButton, mUI->mDedodUriStatusIcon, mUI->mDedodUriStatusInfoIcon,
         "SYSTEM_STATUS_PANEL_FIRST_BUTTON", &cSystemInfoPanel::DedodUriStatusChanged},
        {mSurfaceDeviceStatusWidget, cDeviceStatusWidget::DEVICE_TYPE_SURFACE, cDeviceStatusWidget::PORT_NODE_SURFACE,
         tr("Surface"), surfacePll, mUI->mSurfaceDeviceButton, mUI->mSurfaceStatusIcon, mUI->mSurfaceStatusInfoIcon,
         "SYSTEM_STATUS_PANEL_BUTTON", &cSystemInfoPanel::SurfaceStatusChanged},
    };
    const int side = HomeForms::Truncated(30);
    for (const auto& unit : units)
    {
        unit.mStatus->setFixedSize(side, side);
        unit.mInfo->setFixedSize(side, side);
        {
            // The lock covers the making of the widget and its notification and is let go before
            // the Qt wiring.
            cSyscallPollLocker lock;
            unit.mWidget =
                new cDeviceStatusWidget(unit.mType, unit.mNode, unit.mName, 0, mStatusStack, 4, Notifications());
            unit.mWidget->AddAudioSyncLockNotification(ParameterLink::AtMethod(unit.mPll, ClockProtocol::P_VALUE),
                                                       SCREEN_STATE_TARVEX_AUDIO_SYNC);
        }
        mStatusStack->addWidget(unit.mWidget);
        // Both signals share one slot, because ShowStatusIcons reads both states anew.
        connect(unit.mWidget, &cDeviceStatusWidget::CurrentStatusChanged, this, unit.mSlot);
        connect(unit.mWidget, &cDeviceStatusWidget::DisplayStatusChanged, this, unit.mSlot);
        connect(unit.mWidget, &cDeviceStatusWidget::NotificationClicked, this, &cSystemInfoPanel::NotificationClicked);
        unit.mInfo->SetPixmap(InformationIcon(mServices.GetStyles()), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
        ShowStatusIcons(unit.mWidget, unit.mStatus, unit.mInfo);
        // The information icon starts hidden whatever the display status is; the first status
        // signal then shows it if needed.
        unit.mInfo->hide();
        SetSwitchWidgetStyleAndFonts(unit.mButton, QString::fromLatin1(unit.mStyle));
        SetDeviceButtonFonts(unit.mButton, mServices.GetStyles());
        unit.mButton->SetLabelText(unit.mWidget->GetDescription().isEmpty() ? unit.mName
                                                                            : unit.mWidget->GetDescription());
        unit.mButton->SetAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter | int(Qt::TextExpandTabs)));
        unit.mButton->SetLabelXOffset(15);
        connect(unit.mButton, &cSwitchWidget::Pressed, this, &cSystemInfoPanel::DeviceButtonPressed);
    }

    // The expanders by node and position: two on the Tarvex node, one on the surface. The row
    // number is also the index that ties together the widget, button and two icons of an expander
    // in the four member arrays, so rows and cExpanders have to change together.
    const struct
    {
        cDeviceStatusWidget::ePortNode mNode;
        UBYTE mPosition;
    } expanders[cExpanders] = {{cDeviceStatusWidget::PORT_NODE_TARVEX, 0},
                               {cDeviceStatusWidget::PORT_NODE_TARVEX, 1},
                               {cDeviceStatusWidget::PORT_NODE_SURFACE, 0}};
    for (int unit = 0; unit < cExpanders; ++unit)
    {
        cDravexDeviceStatusWidget* widget;
        {
            cSyscallPollLocker lock;
            widget = new cDravexDeviceStatusWidget(expanders[unit].mNode, expanders[unit].mPosition, UBYTE(unit),
                                                   mStatusStack, Notifications());
        }
        mStatusStack->addWidget(widget);
        cImageWidget* status = nullptr;
        cImageWidget* info = nullptr;
        cSwitchWidget* button = MakeDeviceButton(widget->GetDescription(), status, info);
        ShowStatusIcons(widget, status, info);
        info->hide();
        mUI->mDravexDevicesLayout->addWidget(button, 1);
        // Hidden until the widget reports the expander as present through IsPresentChanged.
        button->hide();
        mDravexDeviceStatusWidgets[unit] = widget;
        mDravexDeviceButtons[unit] = button;
        mDravexStatusIcons[unit] = status;
        mDravexInfoIcons[unit] = info;
        connect(button, &cSwitchWidget::Pressed, this, &cSystemInfoPanel::DeviceButtonPressed);
        connect(widget, &cDeviceStatusWidget::CurrentStatusChanged, this, &cSystemInfoPanel::DravexDeviceStatusChanged);
        connect(widget, &cDeviceStatusWidget::DisplayStatusChanged, this, &cSystemInfoPanel::DravexDeviceStatusChanged);
        connect(widget, &cDravexDeviceStatusWidget::DescriptionChanged, this,
                &cSystemInfoPanel::DravexDeviceDescriptionChanged);
        connect(widget, &cDravexDeviceStatusWidget::IsPresentChanged, this,
                &cSystemInfoPanel::DravexDeviceIsPresentChanged);
        // The assignments are made only after the signals are connected, so that a presence or
        // description reported from then on reaches the panel. This lock holds to the end of the
        // loop pass and so covers the notifications too.
        cSyscallPollLocker lock;
        widget->CreateAssignments(0);
        widget->AddAudioSyncLockNotification(SCREEN_STATE_SURFACE_AUDIO_SYNC);
        widget->AddFirmwareUpdateNotification();
    }

    // Takes in the cards that are known already; the signal connected below brings the later ones.
    // Both ways run the same method, which copes with a slot seen before.
    for (UBYTE slot = 0; slot < cPortSlots; ++slot)
        PortBStatusReady(slot);
    const iUISystemStatus* status = mServices.GetSystemStatus();
    if (cUIOptionCardManager* cards = status ? status->GetUIOptionCardManager() : nullptr)
        connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this, &cSystemInfoPanel::PortBStatusReady);
    iConnectionState* connection = mServices.GetConnectionState();
    if (connection && connection->GetNotifier())
        connect(connection->GetNotifier(), &cConnectionStateSignals::ConnectionStateChanged, this,
                &cSystemInfoPanel::HideIfOffline);
    // Called once by hand, since the signal tells only of changes. It uses the two fixed status
    // widgets without a check, so it has to come after they are made.
    HideIfOffline();
}

// Rebuilds the entry of one slot from nothing: first the old entry goes, then a new one is made if
// the card is of a kind shown here. It may run any number of times for a slot, and a slot out of
// range is ignored.
void cSystemInfoPanel::PortBStatusReady(UBYTE Slot)
{
    if (Slot >= cPortSlots)
        return;
    const iUISystemStatus* system = mServices.GetSystemStatus();
    cUIOptionCardManager* cards = system ? system->GetUIOptionCardManager() : nullptr;
    cOptionCard* card = cards ? cards->GetOptionCard(Slot) : nullptr;
    // The entry of the card found before in the slot goes first, and with
    // it its view's network object, whose name a new view takes.
    if (cSwitchWidget* old = mPortBDeviceButtons[Slot])
    {
        // A selection of the entry rebuilt would point at deleted widgets:
        // it is dropped and the slide-out closed first.
        if (mSelectedDeviceButton == old)
        {
            // Passing the button that is selected already works as a second press and leaves
            // nothing selected.
            HandleDeviceButtonPress(old);
            HideStatusSlideout();
        }
        // The two icons are children of the button and are deleted with it, so their pointers are
        // only cleared.
        delete old;
        mPortBDeviceButtons[Slot] = nullptr;
        mPortBStatusIcons[Slot] = nullptr;
        mPortBInfoIcons[Slot] = nullptr;
        {
            cSyscallPollLocker lock;
            delete mPortBDeviceStatusWidgets[Slot];
            mPortBDeviceStatusWidgets[Slot] = nullptr;
        }
    }
    // The old entry is gone by now, so an empty slot or a card of another type ends up without
    // one.
    if (!card || (card->GetType() != OptionCardProtocol::eGigaVOQ && card->GetType() != OptionCardProtocol::eFibreVOQ))
        return;
    // Slots 0 to 2 belong to the Tarvex unit, those from 3 up to the surface. The name counts from
    // one and runs on across both: slot 0 is "Tarvex: I/O Port 1", slot 3 is "Surface: I/O Port
    // 4".
    const bool surface = Slot >= 3;
    const QString name =
        (surface ? QStringLiteral("Surface: I/O Port %1") : QStringLiteral("Tarvex: I/O Port %1")).arg(Slot + 1);
    cDeviceStatusWidget* widget;
    {
        cSyscallPollLocker lock;
        widget = new cDeviceStatusWidget(
            card->GetType() == OptionCardProtocol::eGigaVOQ ? cDeviceStatusWidget::DEVICE_TYPE_GIGAVOQ_CARD
                                                            : cDeviceStatusWidget::DEVICE_TYPE_FIBREVOQ_CARD,
            surface ? cDeviceStatusWidget::PORT_NODE_SURFACE : cDeviceStatusWidget::PORT_NODE_TARVEX, name, Slot,
            mStatusStack, 4, Notifications());
    }
    mStatusStack->addWidget(widget);
    cImageWidget* status = nullptr;
    cImageWidget* info = nullptr;
    cSwitchWidget* button = MakeDeviceButton(name, status, info);
    ShowStatusIcons(widget, status, info);
    info->hide();
    // Goes to the end of the layout, so the entries stand in the order in which they were made and
    // a rebuilt one moves to the bottom. Unlike an expander's button it is not hidden, because it
    // exists only while a card is there.
    mUI->mDravexDevicesLayout->addWidget(button, 1);
    mPortBDeviceStatusWidgets[Slot] = widget;
    mPortBDeviceButtons[Slot] = button;
    mPortBStatusIcons[Slot] = status;
    mPortBInfoIcons[Slot] = info;
    connect(button, &cSwitchWidget::Pressed, this, &cSystemInfoPanel::DeviceButtonPressed);
    connect(widget, &cDeviceStatusWidget::CurrentStatusChanged, this, &cSystemInfoPanel::PortBDeviceStatusChanged);
    connect(widget, &cDeviceStatusWidget::DisplayStatusChanged, this, &cSystemInfoPanel::PortBDeviceStatusChanged);
}

void cSystemInfoPanel::DedodUriStatusChanged()
{
    ShowStatusIcons(mDedodUriDeviceStatusWidget, mUI->mDedodUriStatusIcon, mUI->mDedodUriStatusInfoIcon);
}

void cSystemInfoPanel::SurfaceStatusChanged()
{
    ShowStatusIcons(mSurfaceDeviceStatusWidget, mUI->mSurfaceStatusIcon, mUI->mSurfaceStatusInfoIcon);
}

void cSystemInfoPanel::DravexDeviceStatusChanged()
{
    auto* widget = qobject_cast<cDravexDeviceStatusWidget*>(sender());
    // Here unit is the bound of the loop: the number of expanders, or -1 for a sender of another
    // class, which keeps the loop from running.
    const int unit = widget ? mDravexDeviceStatusWidgets.size() : -1;
    for (int i = 0; i < unit; ++i)
        if (mDravexDeviceStatusWidgets[i] == widget)
            ShowStatusIcons(widget, mDravexStatusIcons[i], mDravexInfoIcons[i]);
}

void cSystemInfoPanel::PortBDeviceStatusChanged()
{
    auto* widget = qobject_cast<cDeviceStatusWidget*>(sender());
    // Empty slots hold null, so a sender that the cast turned into null has to be stopped here or
    // it would match them.
    for (int slot = 0; widget && slot < cPortSlots; ++slot)
        if (mPortBDeviceStatusWidgets[slot] == widget)
            ShowStatusIcons(widget, mPortBStatusIcons[slot], mPortBInfoIcons[slot]);
}

void cSystemInfoPanel::DravexDeviceDescriptionChanged(QString Description)
{
    for (int unit = 0; unit < cExpanders; ++unit)
        if (mDravexDeviceStatusWidgets[unit] == sender())
            mDravexDeviceButtons[unit]->SetLabelText(Description);
}

void cSystemInfoPanel::DravexDeviceIsPresentChanged(bool IsPresent)
{
    for (int unit = 0; unit < cExpanders; ++unit)
    {
        if (mDravexDeviceStatusWidgets[unit] != sender())
            continue;
        cSwitchWidget* button = mDravexDeviceButtons[unit];
        button->setVisible(IsPresent);
        // An expander that goes away while its page is open takes the selection with it; otherwise
        // the slide-out would stay open for a device whose button can no longer be pressed.
        if (!IsPresent && button == mSelectedDeviceButton)
        {
            HandleDeviceButtonPress(button);
            HideStatusSlideout();
        }
    }
}

// Works as a toggle among all device buttons. With A selected, a press of B turns A off and
// selects B; a press of B again leaves nothing selected. Callers use this to drop the selection by
// passing the selected button itself. It looks up the status widget that belongs to the button but
// moves nothing: the slide-out is the caller's part.
void cSystemInfoPanel::HandleDeviceButtonPress(cSwitchWidget* Button)
{
    if (mSelectedDeviceButton && mSelectedDeviceButton->GetIsOn())
        mSelectedDeviceButton->SetState(0);
    mSelectedDeviceButton = Button == mSelectedDeviceButton ? nullptr : Button;
    mSelectedDeviceWidget = nullptr;
    if (!mSelectedDeviceButton)
        return;
    if (Button == mUI->mDedodUriDeviceButton)
        mSelectedDeviceWidget = mDedodUriDeviceStatusWidget;
    else if (Button == mUI->mSurfaceDeviceButton)
        mSelectedDeviceWidget = mSurfaceDeviceStatusWidget;
    for (int unit = 0; unit < cExpanders; ++unit)
        if (Button == mDravexDeviceButtons[unit])
            mSelectedDeviceWidget = mDravexDeviceStatusWidgets[unit];
    for (int slot = 0; slot < cPortSlots; ++slot)
        if (Button && Button == mPortBDeviceButtons[slot])
            mSelectedDeviceWidget = mPortBDeviceStatusWidgets[slot];
}

// Relies on sender(), so it has to be run by a button's signal and not called directly.
void cSystemInfoPanel::DeviceButtonPressed()
{
    HandleDeviceButtonPress(qobject_cast<cSwitchWidget*>(sender()));
    DisplaySelectedDevice();
}

// Brings the slide-out in line with the selection, so it can be called again at any time, as after
// a show or the first layout. No selected widget means closed.
void cSystemInfoPanel::DisplaySelectedDevice()
{
    if (mSelectedDeviceWidget)
    {
        mStatusStack->setCurrentWidget(mSelectedDeviceWidget);
        ShowStatusSlideout();
    }
    else
        HideStatusSlideout();
}

// Moves the slide-out and the stack together. Both start from where they are now, so a slide asked
// for halfway through another goes on from there. Only the width of the slide-out changes, between
// the expanded width and a strip of 10, while the stack moves between 10 and its own width to the
// left of the edge, where it is clipped away.
void cSystemInfoPanel::Slide(bool open)
{
    auto* group = new QParallelAnimationGroup(this);
    auto* slideout = new QPropertyAnimation(mStatusSlideout, "geometry", group);
    slideout->setDuration(cSlideMilliseconds);
    slideout->setEasingCurve(QEasingCurve::OutCubic);
    const QRect from = mStatusSlideout->geometry();
    slideout->setStartValue(from);
    slideout->setEndValue(QRect(from.x(), from.y(), open ? mSlideoutExpandedWidth : 10, from.height()));
    auto* stack = new QPropertyAnimation(mStatusStack, "pos", group);
    stack->setDuration(cSlideMilliseconds);
    stack->setEasingCurve(QEasingCurve::OutCubic);
    const QPoint at = mStatusStack->pos();
    stack->setStartValue(at);
    stack->setEndValue(QPoint(open ? 10 : -mStatusStack->width(), at.y()));
    group->addAnimation(slideout);
    group->addAnimation(stack);
    mSlideoutAnimation = group;
    // The group deletes itself when it stops, with its two animations, which is why each slide
    // makes a new one.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cSystemInfoPanel::ShowStatusSlideout()
{
    Slide(true);
}

void cSystemInfoPanel::HideStatusSlideout()
{
    Slide(false);
}

void cSystemInfoPanel::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    // The slide-out is measured once, at the first resize; later ones leave its sizes alone.
    if (mLaidOut)
        return;
    mLaidOut = true;
    // With a device column 265 wide and a middle panel 300 wide, the closed slide-out starts at
    // 255 and is 10 wide, so it lies wholly under the column. Open, it is 316 wide and reaches to
    // 571. The stack is then 306 wide and is parked at -296.
    mSlideoutCollapsedX = UWORD(mUI->mSystemStatusPanel->width() - 10);
    mSlideoutExpandedWidth = UWORD(mUI->mSystemInfoPanel->width() + 16);
    mStatusSlideout->move(mSlideoutCollapsedX, 0);
    mStatusSlideout->resize(10, mUI->mSystemStatusPanel->height());
    mStatusStack->resize(mSlideoutExpandedWidth - 10, mStatusSlideout->height());
    mStatusStack->move(20 - mSlideoutExpandedWidth, 0);
    // A device chosen before there was a layout, as by AboutToShowForm, gets its slide-out opened
    // now.
    if (mSelectedDeviceWidget)
        DisplaySelectedDevice();
}

// Selects the device with the highest status above 0. The comparison is strict, so the first one
// considered wins a tie: with Tarvex at 1, the surface at 2 and an expander at 2, the surface is
// chosen. It does not open the slide-out; AboutToShowForm or the first resize does.
void cSystemInfoPanel::ShowProblemDeviceStatusPanel()
{
    cSwitchWidget* chosen = nullptr;
    int best = 0;
    auto consider = [&](cDeviceStatusWidget* widget, cSwitchWidget* button) {
        if (widget && widget->GetCurrentStatus() > best)
        {
            best = widget->GetCurrentStatus();
            chosen = button;
        }
    };
    consider(mDedodUriDeviceStatusWidget, mUI->mDedodUriDeviceButton);
    consider(mSurfaceDeviceStatusWidget, mUI->mSurfaceDeviceButton);
    // An absent expander is left out by its hidden button. isHidden() tells of the button alone,
    // whereas isVisible() would also be false as long as the panel itself is not on screen.
    for (int unit = 0; unit < cExpanders; ++unit)
        if (mDravexDeviceButtons[unit] && !mDravexDeviceButtons[unit]->isHidden())
            consider(mDravexDeviceStatusWidgets[unit], mDravexDeviceButtons[unit]);
    // A device that is selected already must not go through HandleDeviceButtonPress again, which
    // would deselect it.
    if (chosen && best > 0 && chosen != mSelectedDeviceButton)
    {
        // There was no press to turn the button on, so it is done by hand.
        chosen->SetState(1);
        HandleDeviceButtonPress(chosen);
    }
}

void cSystemInfoPanel::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    cNotificationWidgetState* state = Notifications();
    if (state && (state->IsNotificationPending() || state->IsErrorPending()))
    {
        // The device is chosen first and the notifications are then marked as checked, so the next
        // show does not move the selection again unless something new was reported.
        ShowProblemDeviceStatusPanel();
        state->NotificationsChecked();
    }
    // Before the first layout the slide-out has no measures yet, and resizeEvent opens it instead.
    if (mLaidOut && mSelectedDeviceWidget)
        DisplaySelectedDevice();
}

void cSystemInfoPanel::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    // Only the slide-out closes. The selection stays, so the next show opens the same device
    // again.
    if (mLaidOut && mSelectedDeviceWidget)
        HideStatusSlideout();
    mLoginForm->Close();
}

void cSystemInfoPanel::NotificationClicked(eScreenState ScreenState)
{
    // Stays at -1 for a screen state that needs no change of the TFT state; the slide-out is then
    // left as it is.
    int tft = -1;
    // Depends on the order of the enumerators: every state up to this one is taken for an event
    // log state, so a new state placed among them would be sent there too.
    if (ScreenState <= SCREEN_STATE_EVENT_LOG_SOURCE_3_ERROR)
        tft = 8;
    else if (ScreenState == SCREEN_STATE_IO_USB_OUTPUTS || ScreenState == SCREEN_STATE_IO_USB_INPUTS)
        tft = 3;
    else if (ScreenState == SCREEN_STATE_TARVEX_AUDIO_SYNC)
        tft = 6;
    else if (ScreenState == SCREEN_STATE_SURFACE_AUDIO_SYNC)
        tft = 7;
    iTouchScreenStates* screens = cTouchScreenStates::Get();
    if (tft >= 0)
    {
        // Passing the current selection drops it, and with none it changes nothing. This and the
        // closing happen even when there are no screen states to switch.
        HandleDeviceButtonPress(mSelectedDeviceButton);
        HideStatusSlideout();
        if (screens)
            screens->SetTFTState(tft);
    }
    // Comes after the TFT state, so the state that was clicked is the last one set.
    if (screens)
        screens->SetScreenState(ScreenState);
}

void cSystemInfoPanel::NotificationReported(eEventLogSources Source, const QString& Text, eScreenState ScreenState)
{
    // The notification state hears of every report, also of those from sources above 8, which get
    // no entry in a status widget.
    if (cNotificationWidgetState* state = Notifications())
        state->NotificationReported();
    if (int(Source) > 8)
        return;
    // Sources 0 and 4 go to the Tarvex widget, the others up to 8 to the surface's.
    cDeviceStatusWidget* widget =
        (int(Source) == 0 || int(Source) == 4) ? mDedodUriDeviceStatusWidget : mSurfaceDeviceStatusWidget;
    cSyscallPollLocker lock;
    widget->AddNotification(Text, DEVICE_STATUS_INFORMATION, ScreenState, cDeviceStatusWidget::PERSISTENCE_TEMPORARY,
                            false, QStringLiteral("failed"), QStringLiteral("recovered"));
}

void cSystemInfoPanel::ErrorReported(eEventLogSources Source)
{
    if (cNotificationWidgetState* state = Notifications())
        state->ErrorReported();
    if (int(Source) > 8)
        return;
    // The same split as in NotificationReported: source 4 is shown with the Tarvex unit and opens
    // the log of source 0, source 5 goes to the surface and opens that of source 1.
    const bool tarvex = int(Source) == 0 || int(Source) == 4;
    cSyscallPollLocker lock;
    (tarvex ? mDedodUriDeviceStatusWidget : mSurfaceDeviceStatusWidget)
        ->AddErrorNotification(tarvex ? SCREEN_STATE_EVENT_LOG_SOURCE_0_ERROR : SCREEN_STATE_EVENT_LOG_SOURCE_1_ERROR);
}

void cSystemInfoPanel::ClearErrorNotifications()
{
    cSyscallPollLocker lock;
    mDedodUriDeviceStatusWidget->ClearGenericError();
    mSurfaceDeviceStatusWidget->ClearGenericError();
}

// Hides more than it is named for: without a connection the status icons of all devices are
// suppressed and the Users button and its label disappear; with one they come back. Cards and
// expanders are checked for null, as a slot may be empty.
void cSystemInfoPanel::HideIfOffline()
{
    const iConnectionState* connection = mServices.GetConnectionState();
    if (!connection)
        return;
    const bool online = connection->GetConnectionState() == iConnectionState::cConnected;
    for (cDeviceStatusWidget* widget : mPortBDeviceStatusWidgets)
        if (widget)
            widget->SetIconSuppression(!online);
    for (cDravexDeviceStatusWidget* widget : mDravexDeviceStatusWidgets)
        if (widget)
            widget->SetIconSuppression(!online);
    mDedodUriDeviceStatusWidget->SetIconSuppression(!online);
    mSurfaceDeviceStatusWidget->SetIconSuppression(!online);
    mUI->mUsersLabel->setVisible(online);
    mUI->mUsersButton->setVisible(online);
    // Has to come after the general pass, which has just lifted the suppression if online: on a
    // connection to the Tarvex alone the surface's icon stays suppressed.
    if (connection->GetConnectionType() == iConnectionState::cTarvexOnly)
        mSurfaceDeviceStatusWidget->SetIconSuppression(true);
}

// The ID is not needed, because the name is read from the manager's current profile.
void cSystemInfoPanel::CurrentUserChanged(UWORD)
{
    mUI->mCurrentUserText->SetText(CurrentUserName());
}

void cSystemInfoPanel::UserProfileChanged(UWORD UserID)
{
    cUIUserProfileManager* users = HomeForms::UserProfiles(mServices);
    // A change to the profile of some other user leaves the text alone.
    if (users && users->GetCurrentUserID() == UserID)
        mUI->mCurrentUserText->SetText(CurrentUserName());
}

// Only a scene of the list is a last scene: the current settings, recalled
// at the end of a mixer configuration's apply and of a show recall, come with
// no name and leave the scene last recalled as it was.
void cSystemInfoPanel::SceneRecalled(QString Name, UWORD Number)
{
    if (Number < MAX_SCENES)
        mUI->mLastSceneText->SetText(Name);
}

// A show recall, or deleting the scene last recalled, leaves none.
void cSystemInfoPanel::LastSceneRecalledChanged(UWORD Number)
{
    // A valid number needs nothing here, as its name comes with SceneRecalled.
    if (Number >= MAX_SCENES)
        mUI->mLastSceneText->SetText(QString());
}

void cSystemInfoPanel::UsersButtonPressed()
{
    mLoginForm->Open();
}

void cSystemInfoPanel::PowerDownButtonPressed()
{
    // During a scene preview the shutdown is not offered, only the notice to leave the preview
    // first. Without a scene client there is taken to be no preview.
    cSceneManagerIntermediateClient* scenes = HomeForms::SceneClient(mServices);
    (scenes && scenes->GetPreviewMode() ? mScenePreviewPopup : mPowerDownPopup)->Display();
}

void cSystemInfoPanel::LockSurfaceButtonPressed()
{
    mLockSurfacePopup->Display();
}

void cSystemInfoPanel::LockSurface()
{
    HomeForms::SetSurfaceLock(mServices.GetStyles(), true);
}

void cSystemInfoPanel::DisplayWrongPasswordPopup()
{
    if (mIncorrectPasswordPopup)
        mIncorrectPasswordPopup->Display();
}

void cSystemInfoPanel::ActionPopupResult(cPopupMessage* Popup, eMessageResult Result)
{
    // No, or a popup that was closed, ends the matter here for all popups.
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (Popup == mPowerDownPopup)
    {
        if (iTouchScreenShell* shell = Shell(this))
            shell->ShutDown();
    }
    else if (Popup == mLockSurfacePopup)
    {
        // Without a password there is nothing to ask for and the lock is set at once. Otherwise it
        // is set only by KeyboardResult, after a match.
        if (HomeForms::CurrentUserHasNoPassword(mServices))
            LockSurface();
        else
            DisplaySurfaceLockPasswordKeyboard();
    }
    else if (Popup == mIncorrectPasswordPopup)
        DisplaySurfaceLockPasswordKeyboard();
}

// The keyboard is made once and kept. Title and text are set on each opening, because the current
// user may have changed since and the field has to start empty.
void cSystemInfoPanel::DisplaySurfaceLockPasswordKeyboard()
{
    if (!mPasswordKeyboard)
    {
        mPasswordKeyboard =
            new cKeyboardForm(QString(), HomeForms::PasswordKeyboardButtons(), eCharSetAlphaNumeric, 16, this);
        mPasswordKeyboard->SetPasswordEchoMode(true);
        connect(mPasswordKeyboard, &cKeyboardForm::KeyboardResult, this, &cSystemInfoPanel::KeyboardResult);
    }
    mPasswordKeyboard->SetTitleText(tr("Enter Password for %1", "%1:User name").arg(CurrentUserName()));
    mPasswordKeyboard->SetText(QString());
    mPasswordKeyboard->Open(cZEMScreenScaling::GetScaledGeometry(145, 210, 734, 347), this, true);
}

void cSystemInfoPanel::KeyboardResult(cKeyboardForm* Keyboard, eMessageResult Result)
{
    if (Keyboard != mPasswordKeyboard)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
    {
        cUIUserProfileManager* users = HomeForms::UserProfiles(mServices);
        // The typed text goes through the same scrambling as the stored value, and the two results
        // are compared; the stored one is never turned back into text.
        const ULONG typed = cProjectUIUtility::EncryptPassword(Keyboard->GetText());
        // A missing profile manager counts as a wrong password, so the surface is not locked
        // without a check.
        if (users && typed == users->GetCurrentUserProfile().mPassword)
            LockSurface();
        else
            mIncorrectPasswordPopup->Display();
    }
    // Runs after a cancel as well as after a right or wrong password, so that nothing typed stays
    // in the keyboard, which lives on for the next use.
    Keyboard->SetText(QString());
    Keyboard->Close();
}
