/*
 * Draws a compact summary of one insert: a title, logos for what it is patched to, a description
 * and an In switch. Whenever the channel, its insert points or the type of the effect unit in use
 * changes, UpdateLogo runs again from the start: ReadPatching collects the current facts from the
 * channel and its audio points, Summarise turns them into a view, and the widgets are shown or
 * hidden to match. The switch and the assigned flag come separately, over parameter links to the
 * channel selector. Init must come first, since it makes the widgets and drivers that the other
 * methods use.
 */
#include "TouchScreen/Forms/Processing/Overview/cInsertSummaryWidget.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanels.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace InsertSummaryWidgetDetail
{
constexpr int cTitleStyle = 1;
constexpr int cDescriptionStyle = 14;
constexpr unsigned char cTitleBarHeight = 40;
const QColor cPortNumberColour(0, 0, 0);

// The logo of the effect a unit runs, from the holder's FX picture
// catalogue; none without the catalogue.
QImage FXUnitLogo(const iUIImages* pictures, const cFXUnit* unit)
{
    cFXImages* images = pictures != nullptr ? pictures->GetFXImages() : nullptr;
    if (images == nullptr || unit == nullptr)
        return QImage();
    return images->GetFXUnitLogo(unit->GetSFXUnitType().mUnitType);
}

// The Skarn logo from the holder's dynamics pictures; none without them.
QImage SkarnLogo(const iUIImages* pictures)
{
    cDynamicsImages* images = pictures != nullptr ? pictures->GetDynamicsImages() : nullptr;
    return images != nullptr ? images->GetSkarnLogo() : QImage();
}

QString Tr(const char* source)
{
    return QCoreApplication::translate("cInsertSummaryWidget", source);
}

// The location of the socket that owns a point's parent; no socket: 13.
int LocationOf(const QObject* owner)
{
    const auto* socket = qobject_cast<const cSocket*>(owner);
    return socket != nullptr ? int(socket->GetLocation()) : InsertSummary::cNoSocket;
}

// Follows the insert's send to the first receive point it feeds and gives the location of the
// socket that owns it. Further receivers are not considered. A missing channel, send or receiver
// gives cNoSocket, as does a receiver that belongs to something other than a socket.
int SendLocation(const cChannel* channel, cChannel::eInsertPoint point)
{
    const cAudioSendPoint* send = channel != nullptr ? channel->GetInsertSendPoint(point) : nullptr;
    const cAudioReceivePoint* target = send != nullptr ? send->GetFirstReceivePoint() : nullptr;
    // The parent is reached through its audio point interface, so the dynamic_cast crosses over to
    // its QObject side. If that fails, LocationOf gets null and answers cNoSocket.
    return target != nullptr ? LocationOf(dynamic_cast<const QObject*>(target->GetParent())) : InsertSummary::cNoSocket;
}

// A send counts as patched only if it has a receive point and that point's target type is valid; a
// receiver with an invalid target is treated like none.
bool SendPatched(const cChannel* channel, cChannel::eInsertPoint point)
{
    const cAudioSendPoint* send = channel != nullptr ? channel->GetInsertSendPoint(point) : nullptr;
    const cAudioReceivePoint* target = send != nullptr ? send->GetFirstReceivePoint() : nullptr;
    return target != nullptr && target->GetTarget().mTargetType != eAudioTargetInvalid;
}

// The send point that feeds the insert's return, or null if the channel, the return point or the
// patch is missing.
const cAudioSendPoint* ReturnSource(const cChannel* channel, cChannel::eInsertPoint point)
{
    const cAudioReceivePoint* back = channel != nullptr ? channel->GetInsertReturnPoint(point) : nullptr;
    return back != nullptr ? back->GetSendPoint() : nullptr;
}
} // namespace InsertSummaryWidgetDetail

cInsertSummaryWidget::cInsertSummaryWidget(const cTouchScreenServices& services, QWidget* parent)
    : QWidget(parent)
    , mServices(services)
{
    setObjectName(QStringLiteral("cInsertSummaryWidget"));
    resize(160, 200);
}

cInsertSummaryWidget::~cInsertSummaryWidget()
{
    // Ends the effect unit's signals before the drivers go; the lock is needed only for deleting
    // the drivers.
    DisconnectFXUnit();
    cSyscallPollLocker lock;
    delete mInSwitchDriverWrapper;
    mInSwitchDriverWrapper = nullptr;
    delete mAssignedDriver;
    mAssignedDriver = nullptr;
}

// The switch has to exist before its driver wraps it, and both drivers before the first refresh,
// which reads the assigned flag. The current selection is read once here; with no channel manager
// the null channel leads to the hidden view.
void cInsertSummaryWidget::Init(cChannel::eInsertPoint point)
{
    mInsertPoint = point;
    CreateUI();
    CreateAssignments();
    iUIChannels* channels = mServices.GetChannels();
    ChannelChanged(channels != nullptr ? channels->GetCurrentlySelectedChannel() : nullptr);
}

void cInsertSummaryWidget::CreateUI()
{
    using namespace InsertSummaryWidgetDetail;
    const cTouchScreenFontManager* fonts = mServices.GetStyles().TouchScreenFonts();
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mPanel->SetFont(fonts->Style(cTitleStyle), false);
    outer->addWidget(mPanel);
    SetTitle(mInsertPoint == cChannel::INSERT_POINT_A ? Tr("Insert A") : Tr("Insert B"));

    auto* column = new QVBoxLayout(mPanel);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    // The top margin of 41 is the title bar's height of 40 plus one, which keeps the layout's
    // contents below the title. The other margins keep the style's defaults.
    column->setContentsMargins(column->contentsMargins().left(), 41, column->contentsMargins().right(),
                               column->contentsMargins().bottom());
    // Together with the stretch after the description, this centres the logos and text vertically
    // and leaves the switch at the bottom.
    column->addStretch();
    auto* logos = new QHBoxLayout();
    logos->setObjectName(QStringLiteral("mLogoLayout"));
    logos->setSpacing(0);
    logos->addStretch();
    mSendLogo = new cImageWidget(mPanel);
    mSendLogo->setObjectName(QStringLiteral("mSendLogo"));
    mSendLogo->setMinimumSize(InsertSummary::cImageWidth, InsertSummary::cImageHeight);
    logos->addWidget(mSendLogo);
    mLogo = new cImageWidget(mPanel);
    mLogo->setObjectName(QStringLiteral("mLogo"));
    mLogo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLogo->setMinimumSize(InsertSummary::cImageWidth, InsertSummary::cImageHeight);
    logos->addWidget(mLogo);
    logos->addStretch();
    column->addLayout(logos);

    // The style receives the colour's address, so the colour is a namespace constant that lives as
    // long as the program and not a local of this method.
    const sFontStyle black(fonts->Style(cDescriptionStyle).mFont, &cPortNumberColour);
    // A child of the logo, so its position is relative to the image and it cannot be seen while
    // the logo is hidden.
    mSendIOPortNumber = new cTextDisplay(QString(), black, mSendLogo);
    mSendIOPortNumber->setObjectName(QStringLiteral("mSendIOPortNumber"));
    mSendIOPortNumber->setGeometry(20, 20, 16, 16);
    // The return's port number in the widget fonts' black of base size 10.
    mIOPortNumber = new cTextDisplay(QString(), mServices.GetStyles().Fonts()->mBlack10, mLogo);
    mIOPortNumber->setObjectName(QStringLiteral("mIOPortNumber"));
    mIOPortNumber->setGeometry(20, 20, 16, 16);

    mDescription = new cTextDisplay(QString(), fonts->Style(cDescriptionStyle), mPanel);
    mDescription->setObjectName(QStringLiteral("mDescription"));
    mDescription->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mDescription->setMinimumSize(140, 40);
    column->addWidget(mDescription, 0, Qt::AlignHCenter);
    column->addStretch();

    auto* inRow = new QHBoxLayout();
    inRow->setObjectName(QStringLiteral("mInSwitchLayout"));
    inRow->setSpacing(0);
    inRow->addStretch();
    mInSwitch = new cSwitchWidget(mPanel);
    mInSwitch->setObjectName(QStringLiteral("mInSwitch"));
    SetSwitchWidgetStyleAndFonts(mInSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    // The switch is linked to the parameter after the assigned flag, where 0 means the insert is
    // in. GetIn relies on the same sense when it tests for state 0.
    mInSwitch->SetInverted(true);
    mInSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Processing control"),
                            QCoreApplication::translate("cUICommonTr", "In", "Processing control"));
    // The fixed size is scaled by hand. With a factor of 1.5, 55 x 30 becomes 82.5 x 45 and is
    // rounded to 83 x 45.
    const double s = cScreenScaling::GetScalingFactor();
    mInSwitch->setFixedSize(qRound(55 * s), qRound(30 * s));
    inRow->addWidget(mInSwitch);
    inRow->addStretch();
    column->addLayout(inRow);

    connect(mInSwitch, &cSwitchWidget::Released, this, &cInsertSummaryWidget::InButtonReleased);
    connect(mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cInsertSummaryWidget::InSwitchStateChanged);
}

void cInsertSummaryWidget::CreateAssignments()
{
    const bool a = mInsertPoint == cChannel::INSERT_POINT_A;
    // Insert A's assigned flag is at P_FIRST_INSERT + 0 and insert B's at + 3. The switch takes
    // the parameter right after it, so + 1 or + 4.
    const UWORD assigned = UWORD(ChannelSelectorProtocol::P_FIRST_INSERT + (a ? 0 : 3));
    const std::string selector = OverviewPanels::SelectorName(this);
    cSyscallPollLocker lock;
    mInSwitchDriverWrapper =
        new cSwitchControlDriverWrapper(mInSwitch, a ? "Inserts In Insert A" : "Inserts In Insert B");
    mAssignedDriver =
        new cQtSignalSlotSwitchDriver(a ? "Inserts In Insert A Assigned" : "Inserts In Insert B Assigned", 50, true);
    // Connected before the link is made, so the first value that arrives over the link already has
    // a receiver. The overload is named because ValueChanged has more than one signature.
    connect(mAssignedDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cInsertSummaryWidget::AssignedChanged);
    // The drivers exist even without a selector, so GetAssigned and the destructor need no special
    // case; they are just not linked to anything.
    if (selector.empty())
        return;
    mInSwitchDriverWrapper->Link(ParameterLink::AtMethod(selector.c_str(), UWORD(assigned + 1)), 0, 1);
    mAssignedDriver->Link(ParameterLink::AtMethod(selector.c_str(), assigned), 0, 1);
}

void cInsertSummaryWidget::SetTitle(const QString& title)
{
    mTitle = title;
    mPanel->SetTitle(title, InsertSummaryWidgetDetail::cTitleBarHeight, Qt::Horizontal, Qt::AlignHCenter);
    mPanel->update();
}

bool cInsertSummaryWidget::GetAssigned() const
{
    // Reads as unassigned until CreateAssignments has made the driver.
    return mAssignedDriver != nullptr && mAssignedDriver->GetValue();
}

bool cInsertSummaryWidget::GetIn() const
{
    // An unassigned insert is never in, whatever the switch says: state 0 counts only together
    // with the assigned flag, and state 1 means out.
    return GetAssigned() && mInSwitch->GetStateProperty() == 0;
}

void cInsertSummaryWidget::ChannelChanged(cChannel* channel)
{
    // The old channel is let go first. Otherwise its updates would still refresh this widget, and
    // selecting the same channel twice would double the connections.
    if (mChannel != nullptr)
    {
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this,
                   &cInsertSummaryWidget::InsertPointsUpdated);
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertSummaryWidget::InsertPointsUpdated);
    }
    mChannel = channel;
    // Runs for a null channel too, which hides the contents. Only a channel with inserts is then
    // followed for patch changes.
    UpdateLogo();
    if (channel != nullptr && channel->HasInserts())
    {
        connect(channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertSummaryWidget::InsertPointsUpdated);
        connect(channel, &cChannel::InsertSendPointUpdated, this, &cInsertSummaryWidget::InsertPointsUpdated);
    }
}

void cInsertSummaryWidget::FXUnitTypeChanged(cFXUnit*)
{
    UpdateLogo();
}

void cInsertSummaryWidget::InsertPointsUpdated(cChannel*)
{
    UpdateLogo();
}

void cInsertSummaryWidget::DisconnectFXUnit()
{
    if (mFXUnit == nullptr)
        return;
    // The null signal and slot remove every connection from this unit to this widget, while
    // connections to other receivers stay.
    disconnect(mFXUnit, nullptr, this, nullptr);
    mFXUnit = nullptr;
}

// True only if the whole loop is patched: the send of this channel, the send of its stereo partner
// if it has one, and a real source on this channel's return. With the left send patched and the
// right one not, the answer is false and the insert counts as not fully assigned. The partner's
// return is not checked.
bool cInsertSummaryWidget::CheckFullAssignment() const
{
    using namespace InsertSummaryWidgetDetail;
    if (mChannel == nullptr)
        return false;
    // Insert B needs an input channel, while insert A only needs a channel that has inserts.
    if (mInsertPoint == cChannel::INSERT_POINT_B ? mChannel->GetChannelType() != cChannel::CHANNEL_TYPE_INPUT
                                                 : !mChannel->HasInserts())
        return false;
    if (!SendPatched(mChannel, mInsertPoint))
        return false;
    if (const cChannel* paired = mChannel->GetPairedChannel(); paired != nullptr && !SendPatched(paired, mInsertPoint))
        return false;
    const cAudioSendPoint* source = ReturnSource(mChannel, mInsertPoint);
    return source != nullptr && source->GetSource().mSourceType != eAudioSourceNone;
}

// Requires a channel, as mChannel is used without a check; UpdateLogo makes sure of it before
// calling.
InsertSummary::sPatching cInsertSummaryWidget::ReadPatching() const
{
    using namespace InsertSummaryWidgetDetail;
    InsertSummary::sPatching patching;
    patching.mFullyAssigned = CheckFullAssignment();
    patching.mAssignedFlag = GetAssigned();
    patching.mStereo = mChannel->GetPairedChannel() != nullptr;
    // Without a full assignment the parent, unit and location fields keep their defaults; only the
    // two assignment values and the stereo flag have been filled in.
    if (!patching.mFullyAssigned)
        return patching;
    const cAudioSendPoint* source = ReturnSource(mChannel, mInsertPoint);
    const cAudioSendPointParent* parent = source != nullptr ? source->GetParent() : nullptr;
    switch (source != nullptr ? source->GetParentType() : AUDIO_POINT_PARENT_NONE)
    {
    case AUDIO_POINT_PARENT_FX_UNIT:
        // If the cast fails, the return parent keeps its default and no unit number is set.
        if (const auto* unit = dynamic_cast<const cFXUnit*>(parent))
        {
            patching.mReturnParent = InsertSummary::eFXUnitParent;
            patching.mUnitIndex = unit->GetFXUnitNumber();
        }
        break;
    case AUDIO_POINT_PARENT_DYNAMICS_UNIT:
        patching.mReturnParent = InsertSummary::eSkarnParent;
        // A dynamics unit's output point is numbered by its unit.
        patching.mUnitIndex = int(source->GetSource().mSourceNumber);
        break;
    case AUDIO_POINT_PARENT_SOCKET:
        patching.mReturnParent = InsertSummary::eSocketParent;
        // Locations are collected only for sockets. For a stereo channel the partner's send
        // location is added, so that the summary can take both sides into account.
        patching.mSendLocation = SendLocation(mChannel, mInsertPoint);
        patching.mReturnLocation = LocationOf(dynamic_cast<const QObject*>(parent));
        if (patching.mStereo)
            patching.mPartnerSendLocation = SendLocation(mChannel->GetPairedChannel(), mInsertPoint);
        break;
    default:
        break;
    }
    return patching;
}

// Hides the contents but leaves the panel and its title visible. The effect unit is let go as
// well, so a type change no longer refreshes a hidden summary.
void cInsertSummaryWidget::HideAll()
{
    DisconnectFXUnit();
    // The casts give all the entries one type, which the braced list needs for the loop.
    for (QWidget* widget :
         {static_cast<QWidget*>(mLogo), static_cast<QWidget*>(mDescription), static_cast<QWidget*>(mIOPortNumber),
          static_cast<QWidget*>(mInSwitch), static_cast<QWidget*>(mSendLogo), static_cast<QWidget*>(mSendIOPortNumber)})
        widget->hide();
    mView = InsertSummary::eHidden;
}

void cInsertSummaryWidget::UpdateLogo()
{
    using namespace InsertSummaryWidgetDetail;
    using namespace InsertSummary;
    // Has to come before ReadPatching, which uses the channel unchecked.
    if (mChannel == nullptr || !mChannel->HasInserts())
    {
        HideAll();
        return;
    }
    // Only insert A is renamed, since a channel that is not an input shows it as plain "Insert".
    // Insert B keeps the title set in CreateUI.
    if (mInsertPoint == cChannel::INSERT_POINT_A)
        SetTitle(mChannel->GetChannelType() != cChannel::CHANNEL_TYPE_INPUT ? Tr("Insert") : Tr("Insert A"));
    const sPatching patching = ReadPatching();
    const sSummary summary = Summarise(patching);
    switch (summary.mView)
    {
    case eHidden:
        HideAll();
        return;
    // Both views show only the description, and the partial one adds the switch. Going from
    // partial to unassigned therefore has to hide it again.
    case eUnassigned:
    case ePartial:
        DisconnectFXUnit();
        mInSwitch->setVisible(summary.mView == ePartial);
        mLogo->hide();
        mIOPortNumber->hide();
        mSendLogo->hide();
        mSendIOPortNumber->hide();
        break;
    case eFXUnit:
    {
        const cAudioSendPoint* source = ReturnSource(mChannel, mInsertPoint);
        auto* unit = source != nullptr ? dynamic_cast<cFXUnit*>(source->GetParent()) : nullptr;
        // The old connection is dropped only if the unit has really changed; a refresh for the
        // same unit keeps it.
        if (unit != mFXUnit)
        {
            DisconnectFXUnit();
            mFXUnit = unit;
        }
        mLogo->SetImage(FXUnitLogo(mServices.GetImages(), unit), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
        // This branch runs on every refresh while the same unit is in use. Without the unique
        // connection each pass would add another, and one type change would then run the slot
        // several times.
        if (mFXUnit != nullptr)
            connect(mFXUnit, &cFXUnit::EFXUnitTypeChanged, this, &cInsertSummaryWidget::FXUnitTypeChanged,
                    Qt::UniqueConnection);
        mLogo->show();
        mIOPortNumber->hide();
        mInSwitch->show();
        mSendLogo->hide();
        mSendIOPortNumber->hide();
        break;
    }
    case eSkarn:
        mLogo->SetImage(SkarnLogo(mServices.GetImages()), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
        mLogo->show();
        mIOPortNumber->hide();
        mInSwitch->show();
        mSendLogo->hide();
        mSendIOPortNumber->hide();
        break;
    case eSocket:
        // The flag tells the two pictures apart: false for the return's location, true for the
        // send's.
        mLogo->SetPixmap(PixmapForLocation(patching.mReturnLocation, false),
                         cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
        mIOPortNumber->SetText(IOPortNumber(patching.mReturnLocation));
        // The send picture and its number are set visible or hidden together, and filled in only
        // if the summary asks for them. The return's logo is shown for every socket view.
        mSendLogo->setVisible(summary.mShowSendImage);
        mSendIOPortNumber->setVisible(summary.mShowSendImage);
        if (summary.mShowSendImage)
        {
            mSendLogo->SetPixmap(PixmapForLocation(patching.mSendLocation, true),
                                 cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
            mSendIOPortNumber->SetText(IOPortNumber(patching.mSendLocation));
        }
        DisconnectFXUnit();
        mLogo->show();
        mIOPortNumber->show();
        mInSwitch->show();
        break;
    }
    // Reached by every view except the hidden one, which has returned above, so the description
    // has to be shown again after an earlier HideAll.
    mDescription->SetText(summary.mDescription);
    mDescription->show();
    mView = summary.mView;
}
