/*
 * Puts a pressable tab on a form and opens a setup panel over that form or the whole screen. The
 * tab is a child of the form, so it can show while the menu that holds the panel stays hidden. A
 * press on the tab passes the permission check, then a request for setup access, and then the menu
 * joins a layer and its help tag is pushed. Closing undoes those steps, and the open flag keeps a
 * second close from giving anything back twice. Permission, help and setup services may each be
 * absent, and the step that needs one is then skipped.
 */
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Core/Help/iOverrideHelpTags.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>

#include <cmath>

constexpr char cFormContextMenu::cNoPermissionText[];
constexpr char cFormContextMenu::cCompressedStyle[];
constexpr char cFormContextMenu::cTwoLineStyle[];

namespace FormContextMenuLayout
{
constexpr int cDesignWidth = 1024;
constexpr int cDesignHeight = 768;
constexpr eUILayer cPanelLayer = UI_LAYER_5;
// Touch-screen font styles of the tab's texts and the panel's title.
constexpr int cTabTextStyle = 22;
constexpr int cNoPermissionStyle = 17;
constexpr int cTitleStyle = 1;

// Nearest whole pixel, where a plain cast would cut off: 60 at a factor of 1.28 is 76.8 and gives
// 77, not 76.
int Rounded(double value)
{
    return int(std::lround(value));
}
}

cFormContextMenuTab::cFormContextMenuTab(QWidget* parent, QColor colour)
    : cColouredWidget(parent, colour)
{
    cZEMScreenScaling::AddExcludedClass(&staticMetaObject);
}

// A lookup that finds nothing leaves its service unset, which is why the other methods test each
// pointer before use.
cFormContextMenu::sServices cFormContextMenu::ServicesOf(const cFormBase* owner)
{
    sServices services;
    services.mPermissions = cUIServices::UserPermissionsFor(owner);
    // The window carries the help itself, or keeps it as a child.
    iFormGlobalLayer* window = cUIServices::GlobalLayerFor(owner);
    services.mHelp = dynamic_cast<iOverrideHelpTags*>(window);
    if (auto* object = dynamic_cast<QObject*>(window); object && !services.mHelp)
        services.mHelp = object->findChild<cTouchScreenHelp*>(QString(), Qt::FindDirectChildrenOnly);
    if (auto* shell = qobject_cast<cTouchScreenServices*>(cUIServices::Of(owner)))
        if (iUISurfaceControls* controls = shell->GetSurfaceControls())
            services.mSetup = controls->GetUISetupSwitchManager();
    return services;
}

cFormContextMenu::cFormContextMenu(const QSize& size, cFormBase* owner, const QString& text,
                                   Qt::Orientation orientation, QColor colour, bool wholeScreen)
    : cFormContextMenu(size, owner, text, orientation, colour, wholeScreen, ServicesOf(owner))
{
}

cFormContextMenu::cFormContextMenu(const QSize& size, cFormBase* owner, const QString& text,
                                   Qt::Orientation orientation, QColor colour, bool wholeScreen, sServices services)
    : cSquishableWidget(owner, false, false)
    , mOwner(owner)
    , mServices(services)
    , mMenuText(text)
    , mOrientation(orientation)
    , mWholeScreen(wholeScreen)
{
    // Spaces are dropped, so the text "Input Gain" gives "InputGainSetup". The name has to be set
    // before CreateUI, which derives the tab's and the panel's names from it.
    QString name = text + QStringLiteral("Setup");
    name.remove(QLatin1Char(' '));
    cSquishableWidget::setObjectName(name);
    CreateUI(size, colour);
    if (owner)
        owner->installEventFilter(this);
    hide();
    if (mServices.mPermissions && mServices.mPermissions->SignalSource())
        connect(mServices.mPermissions->SignalSource(), &cUserPermissionSignals::PermissionChanged, this,
                &cFormContextMenu::PermissionChanged);
    // The owner hears of the menu's deletion through SetContextMenu, which
    // keeps it under a guard: a connection made here would reach the owner
    // while its own destructor deletes the menu.
    ConnectSetupSwitch(true);
}

cFormContextMenu::~cFormContextMenu()
{
    // The tab lives on the owner form.
    delete mTab.data();
}

// Geometry comes last because it places the tab and centres the panel, so both must exist by then.
void cFormContextMenu::CreateUI(const QSize& size, QColor colour)
{
    CreateSetupColouredWidgetUI(colour);
    CreateContextMenuUI(size);
    SetGeometryFromParentForm();
}

void cFormContextMenu::CreateSetupColouredWidgetUI(QColor colour)
{
    using namespace FormContextMenuLayout;
    delete mTab.data();
    mTab = new cFormContextMenuTab(mOwner.data(), colour);
    mTab->setObjectName(objectName() + QStringLiteral("Tab"));
    mTab->SetRoundedCornerFlags(15);
    mTab->SetCornerRadius(0, 0);
    mTab->SetMouseReportingEnabled(true);
    mTab->hide();
    // The stretches added first and last keep the text and icon together in the middle, side by
    // side for a horizontal menu and stacked otherwise.
    QBoxLayout* layout =
        new QBoxLayout(mOrientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, mTab.data());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    const sFontStyle& textStyle = fonts->Style(cTabTextStyle);
    mText = new cTextDisplay(mMenuText, textStyle, mTab.data());
    // The label is as wide as its text plus 10 pixels, so a text that measures 80 gets 90. A style
    // without a font measures 0 and leaves a label 10 wide.
    const int textWidth = textStyle.mFont ? QFontMetrics(textStyle.mFont->mFont).horizontalAdvance(mMenuText) : 0;
    mText->setFixedSize(textWidth + 10, 30);
    layout->addWidget(mText, 0, Qt::AlignCenter);
    const double s = cScreenScaling::GetScalingFactor();
    mIcon = new cImageWidget(mTab.data());
    mIcon->setFixedSize(Rounded(60 * s), Rounded(40 * s));
    mIcon->SetIcon(QStringLiteral("OPTIONS_INDICATOR_ICON"), cImageWidget::SCALE_MODE_STRETCH);
    layout->addWidget(mIcon, 0, Qt::AlignCenter);
    // Stays hidden until PermissionChanged reports that the gated permission is missing.
    mNoPermission = new cTextDisplay(tr(cNoPermissionText), fonts->Style(cNoPermissionStyle), mTab.data());
    mNoPermission->setFixedSize(250, 40);
    mNoPermission->hide();
    layout->addWidget(mNoPermission, 0, Qt::AlignCenter);
    layout->addStretch();
    connect(mTab.data(), &cColouredWidget::Pressed, this, &cFormContextMenu::SetupRequested);
}

void cFormContextMenu::CreateContextMenuUI(const QSize& size)
{
    delete mPanel;
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(objectName() + QStringLiteral("Panel"));
    mPanel->resize(size);
    mPanel->SetStyle(QString::fromLatin1(cCompressedStyle), false);
    // Without this attribute Qt sends the panel no touch events of its own, and the filter
    // installed next would have no touches to swallow.
    mPanel->setAttribute(Qt::WA_AcceptTouchEvents, true);
    mPanel->installEventFilter(this);
}

void cFormContextMenu::SetGeometryFromParentForm()
{
    using namespace FormContextMenuLayout;
    if (mWholeScreen)
        setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, cDesignWidth, cDesignHeight));
    else if (mOwner)
        setGeometry(mOwner->GetContextMenuGeometry());
    if (mTab && mOwner)
        mTab->setGeometry(mOwner->GetContextMenuSetupGeometry());
    // Centres the panel within the menu: a panel 600 wide in a menu 1024 wide starts at x = 212. A
    // panel larger than the menu gets a negative position and overhangs equally on both sides.
    if (mPanel)
        mPanel->move((width() - mPanel->width()) / 2, (height() - mPanel->height()) / 2);
}

void cFormContextMenu::SetMenuPanelTitle(QString title)
{
    using namespace FormContextMenuLayout;
    // A line break in the title picks the two-line style and the taller title bar. The scaled
    // height is cut to a whole number: at a factor of 1.25 one line gets 40 and two lines get 62,
    // from 62.5.
    const bool twoLines = title.contains(QLatin1Char('\n'));
    mPanel->SetStyle(QString::fromLatin1(twoLines ? cTwoLineStyle : cCompressedStyle), false);
    mPanel->SetFont(cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cTitleStyle), false);
    const double s = cScreenScaling::GetScalingFactor();
    const auto height = static_cast<unsigned char>(int((twoLines ? 50 : 32) * s));
    mPanel->SetTitle(title, height, Qt::Horizontal, Qt::AlignHCenter);
}

// Without a gate set by SetPermission, or without a permission service, the menu counts as
// permitted.
bool cFormContextMenu::PermittedNow() const
{
    return !mPermissionGate || !mServices.mPermissions || mServices.mPermissions->GetCurrentUserPermission(mPermission);
}

void cFormContextMenu::SetPermission(eUserPermissions permission)
{
    // The gate and the permission are stored before the call below, since PermissionChanged
    // ignores anything that does not match them. The call brings the label up to date and closes
    // an open panel if the permission is already missing.
    mPermissionGate = true;
    mPermission = permission;
    PermissionChanged(PermittedNow(), permission);
}

void cFormContextMenu::ConnectSetupSwitch(bool connectIt)
{
    if (!mServices.mSetup)
        return;
    if (connectIt)
        connect(mServices.mSetup, &cUISetupSwitchManager::SetupSwitchState, this, &cFormContextMenu::SetupSwitchState,
                Qt::UniqueConnection);
    else
        disconnect(mServices.mSetup, &cUISetupSwitchManager::SetupSwitchState, this,
                   &cFormContextMenu::SetupSwitchState);
}

void cFormContextMenu::SetupRequested()
{
    RequestOpen();
}

// The permission is checked here and not in Open, so a caller that goes straight to Open bypasses
// the gate.
void cFormContextMenu::RequestOpen()
{
    if (!PermittedNow())
        return;
    Open();
}

void cFormContextMenu::Open()
{
    // Another setup screen holds access: the panel stays closed, silently.
    if (mServices.mSetup && !mServices.mSetup->RequestSetupAccess(cUISetupSwitchManager::FORM_CONTEXT_MENU_SETUP_MODE))
        return;
    AddToLayer();
    mOpen = true;
    if (mServices.mHelp)
        mServices.mHelp->PushOverrideHelpTag(mHelpKey);
    emit Opened();
    // Connected only while the panel is open, so that the end of setup mode closes it; ForceClose
    // removes the connection again.
    if (mServices.mSetup)
        connect(mServices.mSetup, &cUISetupSwitchManager::ExitSetupState, this, &cFormContextMenu::ForceClose,
                Qt::UniqueConnection);
}

// Runs a change to the help tags with the menu's own tag lifted off and then put back, so a tag
// pushed meanwhile ends up beneath it: A, menu becomes A, B, menu. The pop names no tag, so the
// menu's must be on top at the call, and the change must not open or close the menu.
void cFormContextMenu::KeepHelpTagOnTop(const std::function<void()>& change)
{
    const bool lifted = mOpen && mServices.mHelp;
    if (lifted)
        mServices.mHelp->PopOverrideHelpTag();
    change();
    if (lifted)
        mServices.mHelp->PushOverrideHelpTag(mHelpKey);
}

void cFormContextMenu::ForceClose()
{
    // A closed panel has no access to give back and no help tag to pop.
    if (!mOpen)
        return;
    // Disconnected before access is given back: mOpen is still true at that point, so an exit
    // signal raised by the cancel would run this close a second time.
    if (mServices.mSetup)
        disconnect(mServices.mSetup, &cUISetupSwitchManager::ExitSetupState, this, &cFormContextMenu::ForceClose);
    RemoveFromLayer();
    if (mServices.mSetup)
        mServices.mSetup->CancelSetupAccess(cUISetupSwitchManager::FORM_CONTEXT_MENU_SETUP_MODE);
    mOpen = false;
    if (mServices.mHelp)
        mServices.mHelp->PopOverrideHelpTag();
    // Emitted last, so listeners find the menu fully closed and may open it again.
    emit Closed();
}

void cFormContextMenu::AddToLayer()
{
    using namespace FormContextMenuLayout;
    if (!mOwner)
        return;
    if (mWholeScreen)
    {
        mOwner->AddToGlobalLayer(this, geometry(), cPanelLayer, true);
        return;
    }
    // The offset is remembered because RemoveFromLayer must subtract the same value even if the
    // form holder has moved since. A menu at (10, 20) with offset (0, 100) is layered at (10, 120)
    // and returns to (10, 20).
    mFormHolderOffset = mOwner->GetFormHolderOffset();
    mOwner->AddToLocalLayer(this, geometry().translated(mFormHolderOffset), cPanelLayer, true);
}

void cFormContextMenu::RemoveFromLayer()
{
    if (!mOwner)
        return;
    if (mWholeScreen)
    {
        mOwner->RemoveFromGlobalLayer(this);
        return;
    }
    mOwner->RemoveFromLocalLayer(this);
    move(pos() - mFormHolderOffset);
    mFormHolderOffset = QPoint();
}

// The close runs first so that the old offset is taken off before the new geometry is set, and
// Open then reads the current offset. Listeners get Closed followed by Opened, and setup access is
// requested afresh, so a refusal leaves the panel closed.
void cFormContextMenu::ParentWidgetResized()
{
    if (!mOpen)
        return;
    ForceClose();
    SetGeometryFromParentForm();
    Open();
}

// While the menu is disabled, requests to show and to hide the tab are both ignored.
void cFormContextMenu::ColouredWidgetVisibility(bool visible)
{
    if (isEnabled() && mTab)
        mTab->setVisible(visible);
}

bool cFormContextMenu::SetupSwitchActive() const
{
    return mServices.mSetup && mServices.mSetup->IsSwitchActive();
}

void cFormContextMenu::RaiseColoredLayer()
{
    if (mTab)
        mTab->raise();
}

// The close interface, if set, can veto this request, whereas ForceClose asks nobody. The external
// controller is released even when the panel was already closed, in the name of the owner or,
// without one, of the menu itself.
void cFormContextMenu::ExternalCloseRequest()
{
    if (mCloseInterface && !mCloseInterface->CheckClose())
        return;
    ForceClose();
    cFormServices::ReleaseExternalController(mOwner ? static_cast<QObject*>(mOwner.data()) : this);
}

void cFormContextMenu::ExternalCloseRequest(QPoint)
{
    ExternalCloseRequest();
}

// Changes to other permissions are ignored. Losing the gated one shows the label and closes an
// open panel; regaining it hides the label but does not reopen the panel.
void cFormContextMenu::PermissionChanged(bool Active, eUserPermissions Permision)
{
    if (!mPermissionGate || Permision != mPermission)
        return;
    if (mNoPermission)
        mNoPermission->setVisible(!Active);
    if (mOpen && !Active)
        ForceClose();
}

void cFormContextMenu::SetupSwitchState(bool Active)
{
    if (isEnabled() && mTab)
        mTab->setVisible(Active);
}

bool cFormContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (mPanel && watched == mPanel)
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Accepted and stopped here, so presses and touches on the panel's bare area do not
            // travel on to the widgets behind it.
            event->accept();
            return true;
        default:
            break;
        }
    }
    // The event's type first: the owner's own destruction hides it with this
    // filter still installed, and what is left of it is no form by then.
    else if (event->type() == QEvent::Resize && mOwner && watched == mOwner.data())
        SetGeometryFromParentForm();
    return cSquishableWidget::eventFilter(watched, event);
}

void cFormContextMenu::changeEvent(QEvent* event)
{
    // Qt also sends this event when a parent's enabled state changes the menu's own, so the owner
    // is told of the effective state, and only while it is visible.
    if (event->type() == QEvent::EnabledChange && mOwner && mOwner->isVisible())
        mOwner->SetContextMenuEnabled(isEnabled());
    cSquishableWidget::changeEvent(event);
}
