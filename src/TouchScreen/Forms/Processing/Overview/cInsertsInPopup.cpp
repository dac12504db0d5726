/*
 * Turns one surface switch into a popup of insert summaries and reports the state of the inserts
 * back to two surface LEDs. The switch driver calls InSwitchStateChanged, which puts the popup on
 * its parent form's global layer or takes it off again. The form inside follows the selected
 * channel, hands it to the summaries, and recomputes the LEDs when the summaries or the channel
 * signal a change. Construction order matters: the switch driver first, then the form, then the
 * form's Init, which already calls back into the popup.
 */
#include "TouchScreen/Forms/Processing/Overview/cInsertsInPopup.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanels.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertSummaryWidget.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

namespace InsertsInPopupDetail
{
// Width of one summary: the form is 320 wide for two insert points and 160 for one.
constexpr int cSummaryWidth = 160;
constexpr int cHeight = 220;
constexpr unsigned char cTitleBarHeight = 40;
// The insert page's right: patching the inserts.
constexpr eUserPermissions cInSwitchPermission = eUserPermissionOutputAndFXPatchbay;

// Builds a surface object's name from the prefix of the widget's selector. The split goes by
// length: with a selector name of 20 characters and a lite name of 12, the first 8 become the
// prefix. The selector's name therefore has to end in the lite name.
std::string SurfaceObject(const QWidget* widget, const char* name)
{
    // The surface's objects stand behind the same prefix as its selector.
    const std::string selector = OverviewPanels::SelectorName(widget);
    const std::string lite = ChannelSelectorProtocol::cLiteName;
    // The size check keeps the unsigned subtraction from wrapping round; a shorter selector name
    // gives an empty prefix.
    const std::string prefix =
        selector.size() >= lite.size() ? selector.substr(0, selector.size() - lite.size()) : std::string();
    return UnitObjectName::Join(prefix, name);
}

// Makes a switch driver and ties it to a surface object. Callers hold the poll lock around the
// call, and they own and delete the driver.
cQtSignalSlotSwitchDriver* LinkedDriver(const QWidget* owner, const char* name, const char* target)
{
    auto* driver = new cQtSignalSlotSwitchDriver(name, 50, true);
    const std::string object = SurfaceObject(owner, target);
    // Without an object name the driver is still returned, just unlinked, so callers can use it
    // without a null check.
    if (!object.empty())
        driver->Link(ParameterLink::AtMethod(object.c_str(), PARAMETER_BASE), 0, 1);
    return driver;
}

bool HasInserts(const cChannel* channel)
{
    return channel != nullptr && channel->HasInserts();
}
} // namespace InsertsInPopupDetail

cInsertsInPopup::cInsertsInPopup(const cTouchScreenServices& services, cFormBase* parentForm)
    : cFormBase(parentForm)
    , mServices(services)
    , mParentForm(parentForm)
{
    using namespace InsertsInPopupDetail;
    setObjectName(QStringLiteral("cInsertsInPopup - %1 ")
                      .arg(parentForm != nullptr ? parentForm->objectName() : QStringLiteral("NULL")));
    {
        cSyscallPollLocker lock;
        // This driver has to exist before the form's Init below, which may call Close, and Close
        // writes to it unchecked.
        mInSwitchDriver = LinkedDriver(this, "Inserts In Switch", SurfacePanelProtocol::cInsertInSwitch);
    }
    connect(mInSwitchDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cInsertsInPopup::InSwitchStateChanged);
    // Creation and Init are separate steps because Init can call ResizeToChild, which reads
    // mInsertsInForm; during the form's constructor that pointer is still null.
    mInsertsInForm = new cInsertsInForm(this);
    mInsertsInForm->Init();
    // Without this attribute Qt would not deliver the touch events that event() swallows.
    setAttribute(Qt::WA_AcceptTouchEvents);
    hide();
}

cInsertsInPopup::~cInsertsInPopup()
{
    // The form goes first, while the popup it points to is still whole, and ahead of the lock
    // below, since its own destructor takes one.
    delete mInsertsInForm;
    mInsertsInForm = nullptr;
    cSyscallPollLocker lock;
    delete mInSwitchDriver;
    mInSwitchDriver = nullptr;
}

// Turning the key on for a channel without inserts also ends in Close, which sets the switch back
// to 0, so the key does not stay on with no popup to show for it.
void cInsertsInPopup::InSwitchStateChanged(bool state)
{
    iUIChannels* channels = mServices.GetChannels();
    if (state && channels != nullptr && InsertsInPopupDetail::HasInserts(channels->GetCurrentlySelectedChannel()))
        Open();
    else
        Close();
}

void cInsertsInPopup::Open()
{
    AddToLayer();
}

void cInsertsInPopup::AddToLayer()
{
    // Without a parent form there is no layer to join, and mOpen stays false.
    if (mParentForm == nullptr)
        return;
    // The popup is placed by the geometry that ResizeToChild last set.
    mParentForm->AddToGlobalLayer(this, geometry(), UI_LAYER_13, true);
    mOpen = true;
}

void cInsertsInPopup::RemoveFromLayer()
{
    if (mParentForm != nullptr)
        mParentForm->RemoveFromGlobalLayer(this);
}

void cInsertsInPopup::Close()
{
    // Cleared ahead of the open check, so that a key pressed without the popup opening is turned
    // off too. For a popup already closed, this write is all that Close does.
    mInSwitchDriver->SetValue(0);
    if (!mOpen)
        return;
    RemoveFromLayer();
    mOpen = false;
}

void cInsertsInPopup::ExternalCloseRequest(QPoint)
{
    Close();
}

// Centres the popup on a 1024 x 768 screen times the scaling factor. At factor 1 an input's 320 x
// 220 form lands at x 352, y 274. The form must already have its new size.
void cInsertsInPopup::ResizeToChild()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QRect screen(0, 0, int(1024 * scale), int(768 * scale));
    QRect rect(QPoint(0, 0), mInsertsInForm->size());
    rect.moveCenter(screen.center());
    setGeometry(rect);
}

bool cInsertsInPopup::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Touches on the popup never reach what lies below it.
        event->accept();
        return true;
    default:
        return cFormBase::event(event);
    }
}

cInsertsInForm::cInsertsInForm(cInsertsInPopup* popup)
    : cFormBase(popup)
    , mPopup(popup)
{
    setObjectName(QStringLiteral("InsertsInForm"));
    // Starting size, held until ChannelChanged fixes one from the channel's insert count.
    resize(400, 300);
}

cInsertsInForm::~cInsertsInForm()
{
    cSyscallPollLocker lock;
    delete mInsertsInLEDDriver;
    mInsertsInLEDDriver = nullptr;
    delete mAssignedLEDDriver;
    mAssignedLEDDriver = nullptr;
}

void cInsertsInForm::Init()
{
    CreateUI();
    CreateAssignments();
    iUIChannels* channels = mPopup->Services().GetChannels();
    // The signal connected in CreateUI reports later changes; the present selection has to be
    // passed in by hand.
    ChannelChanged(channels != nullptr ? channels->GetCurrentlySelectedChannel() : nullptr);
}

void cInsertsInForm::CreateUI()
{
    using namespace InsertsInPopupDetail;
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mPanel->SetFont(cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(1), false);
    outer->addWidget(mPanel);
    SetTitle(QCoreApplication::translate("cInsertsInForm", "Inserts"));
    auto* row = new QHBoxLayout(mPanel);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    // The top margin of 41 keeps the summaries one pixel clear of the title bar, which is 40 high.
    row->setContentsMargins(row->contentsMargins().left(), 41, row->contentsMargins().right(),
                            row->contentsMargins().bottom());
    mInsertASummary = new cInsertSummaryWidget(mPopup->Services(), mPanel);
    mInsertASummary->setObjectName(QStringLiteral("mInsertASummary"));
    mInsertBSummary = new cInsertSummaryWidget(mPopup->Services(), mPanel);
    mInsertBSummary->setObjectName(QStringLiteral("mInsertBSummary"));
    row->addWidget(mInsertASummary);
    row->addWidget(mInsertBSummary);
    mInsertASummary->Init(cChannel::INSERT_POINT_A);
    mInsertBSummary->Init(cChannel::INSERT_POINT_B);
    // As on the insert page, the in switches need the patching right.
    for (cInsertSummaryWidget* summary : {mInsertASummary, mInsertBSummary})
        new cPermissionBlockingWidget(summary->GetInSwitch(), this, cInSwitchPermission);
    {
        cSyscallPollLocker lock;
        // Made before the connections below, because the slots they lead to use both LED drivers
        // without a null check.
        mInsertsInLEDDriver = LinkedDriver(this, "Inserts In LED", SurfacePanelProtocol::cInsertInSwitchLED);
        mAssignedLEDDriver =
            LinkedDriver(this, "Insert Surface Assigned LED Driver", SurfacePanelProtocol::cInsertAssignedLED);
    }
    for (cInsertSummaryWidget* summary : {mInsertASummary, mInsertBSummary})
    {
        connect(summary, &cInsertSummaryWidget::InButtonReleased, this, &cInsertsInForm::InButtonReleased);
        connect(summary, &cInsertSummaryWidget::InSwitchStateChanged, this, &cInsertsInForm::UpdateSwitchLED);
        connect(summary, &cInsertSummaryWidget::AssignedChanged, this, &cInsertsInForm::UpdateSurfaceAssignedLED);
        // An insert counts as in only while it is assigned, so a change of assignment has to
        // refresh the In LED as well.
        connect(summary, &cInsertSummaryWidget::AssignedChanged, this, &cInsertsInForm::UpdateSwitchLED);
    }
    if (iUIChannels* channels = mPopup->Services().GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cInsertsInForm::ChannelChanged);
}

void cInsertsInForm::CreateAssignments()
{
    // The LED drivers are linked as they are made (CreateUI).
}

void cInsertsInForm::SetTitle(const QString& title)
{
    mTitle = title;
    mPanel->SetTitle(title, InsertsInPopupDetail::cTitleBarHeight, Qt::Horizontal, Qt::AlignHCenter);
    mPanel->update();
}

int cInsertsInForm::CountInserts(const cChannel* channel)
{
    if (channel == nullptr)
        return 0;
    return channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT ? 2 : 1;
}

void cInsertsInForm::ChannelChanged(cChannel* channel)
{
    using namespace InsertsInPopupDetail;
    const int count = CountInserts(channel);
    // mChannel still holds the previous channel here, so this must come before it is replaced.
    // Going from an input to another type takes the count from 2 to 1 and the width from 320 to
    // 160; between two inputs the geometry is left alone.
    if (count != CountInserts(mChannel))
    {
        setFixedSize(count * cSummaryWidth, cHeight);
        mPopup->ResizeToChild();
    }
    // Otherwise the channel left behind would go on triggering LED updates. Nothing was connected
    // if it had no inserts, and the disconnect then has no effect.
    if (mChannel != nullptr)
    {
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertsInForm::InsertPointsUpdated);
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertsInForm::InsertPointsUpdated);
    }
    mChannel = channel;
    const bool input = channel != nullptr && channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT;
    mInsertASummary->ChannelChanged(channel);
    // Insert B is used for inputs alone; for other types its summary is given no channel.
    mInsertBSummary->ChannelChanged(input ? channel : nullptr);
    if (HasInserts(channel))
    {
        connect(channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertsInForm::InsertPointsUpdated);
        connect(channel, &cChannel::InsertSendPointUpdated, this, &cInsertsInForm::InsertPointsUpdated);
        mInsertBSummary->setVisible(input);
        SetTitle(QCoreApplication::translate("cInsertsInForm", "%1 Inserts").arg(channel->ShortName()));
    }
    else
    {
        mPopup->Close();
    }
    UpdateSwitchLED();
    UpdateSurfaceAssignedLED();
}

void cInsertsInForm::InButtonReleased()
{
    UpdateSwitchLED();
}

void cInsertsInForm::InsertPointsUpdated(cChannel*)
{
    UpdateSwitchLED();
    UpdateSurfaceAssignedLED();
}

void cInsertsInForm::UpdateSwitchLED()
{
    bool on = false;
    if (InsertsInPopupDetail::HasInserts(mChannel))
    {
        // One insert that is in is enough to light the LED, so B is asked only if A is not in.
        on = mInsertASummary->GetIn();
        if (!on && mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT)
            on = mInsertBSummary->GetIn();
    }
    // Written only when the state differs, so repeated updates cause no further writes to the
    // surface.
    if (mInsertsInLEDDriver->GetValue() != on)
        mInsertsInLEDDriver->SetValue(on ? 1 : 0);
}

void cInsertsInForm::UpdateSurfaceAssignedLED()
{
    // The summaries' pictures are refreshed here too, whatever the LED's state, which is how a
    // patching change reaches the display.
    mInsertASummary->UpdateLogo();
    mInsertBSummary->UpdateLogo();
    bool on = false;
    if (InsertsInPopupDetail::HasInserts(mChannel))
    {
        on = mInsertASummary->GetAssigned();
        if (!on && mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT)
            on = mInsertBSummary->GetAssigned();
    }
    if (mAssignedLEDDriver->GetValue() != on)
        mAssignedLEDDriver->SetValue(on ? 1 : 0);
}
