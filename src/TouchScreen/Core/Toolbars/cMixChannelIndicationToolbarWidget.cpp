/*
 * Shows the mix channel in one of three states (none, main or named) and lays a red frame around
 * it when two independent conditions meet. ChangeMixChannel repaints everything for a new channel,
 * and the channel's own signals then update single parts. The spill frame depends on the spill
 * channel, told by the channel holder, and on the spill mode, told by the switch driver; each slot
 * stores its half and calls UpdateSpillIndicatorVisibility. Construction runs in a fixed order:
 * driver, widgets and connections, then the link to the surface.
 */
#include "TouchScreen/Core/Toolbars/cMixChannelIndicationToolbarWidget.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include <cmath>

using namespace ChannelIndication;

namespace MixChannelIndicationDetail
{
constexpr UBYTE cReadDivider = 50;

// Rounds to the nearest pixel, halves away from zero, where ToolbarUnits truncates: 3.5 units at
// factor 1 give 4 here and 3 there.
int Rounded(double value)
{
    return int(std::lround(value * cScreenScaling::GetScalingFactor()));
}
} // namespace MixChannelIndicationDetail

cMixChannelIndicationToolbarWidget::cMixChannelIndicationToolbarWidget(const cTouchScreenServices& services,
                                                                       QWidget* parent, const QString& surfacePrefix)
    : QWidget(parent)
    , mChannels(services.GetChannels())
{
    setFixedSize(ToolbarUnits(cToolbarWidth), ToolbarUnits(cToolbarHeight));
    {
        // The lock covers only the driver's creation and is released before the widgets are built;
        // LinkSpillActive takes it again for itself.
        cSyscallPollLocker lock;
        mSpillActiveDriver =
            new cQtSignalSlotSwitchDriver(cSpillActiveDriverName, MixChannelIndicationDetail::cReadDivider, true);
    }
    // Before the link, because this connects the driver's ValueChanged signal. Linked first, the
    // value pushed at once could arrive with no slot to receive it.
    CreateUI();
    LinkSpillActive(surfacePrefix);
}

cMixChannelIndicationToolbarWidget::~cMixChannelIndicationToolbarWidget()
{
    // The driver takes its network object, and with it the link, away under
    // the dispatch lock.
    delete mSpillActiveDriver;
}

void cMixChannelIndicationToolbarWidget::CreateUI()
{
    using namespace MixChannelIndicationDetail;
    const int r = ToolbarUnits(6);
    mPanel = MakePanel(this, QStringLiteral("NORTH_EAST_MAIN"));

    // The creation order is the stacking order: frame, fill, underlays, labels. The fill covers
    // the middle of the frame, so only a red rim remains visible. At factor 2 the frame starts at
    // x 16 and is 196 wide, the fill starts at 21 and is 186 wide, which leaves 5 pixels on either
    // side.
    mSpillFrame = new cColouredWidget(mPanel, QColor(255, 0, 0, 255));
    mSpillFrame->SetCornerRadius(r, 0);
    mSpillFrame->SetRoundedCornerFlags(cAllCorners);
    mSpillFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSpillFrame->setGeometry(Rounded(8), Rounded(1), Rounded(98), Rounded(51));
    mSpillFrame->hide();
    // Stays visible all the time. It carries the same colour as the panel, so it stands out only
    // when the frame behind it is shown. Its smaller corner radius follows the inside of the rim.
    mSpillFill = new cColouredWidget(mPanel, QColor(0, 0, 0, 0));
    mSpillFill->SetCornerRadius(int(r * 0.8), 0);
    mSpillFill->SetRoundedCornerFlags(cAllCorners);
    mSpillFill->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSpillFill->setGeometry(Rounded(10.5), Rounded(3.5), Rounded(93), Rounded(46));

    // The main underlay keeps this width, 73 pixels at factor 1, since its text is fixed and it is
    // never measured again. The name underlay has it only until the first named channel.
    const int least = ToolbarUnits(cToolbarWidth * cLeastUnderlayShare);
    mMainUnderlay = MakeUnderlay(mPanel);
    mMainUnderlay->setGeometry(UnderlayRect(least, ToolbarUnits(2), ToolbarUnits(15), ToolbarUnits(24)));
    mNameUnderlay = MakeUnderlay(mPanel);
    mNameUnderlay->setGeometry(UnderlayRect(least, ToolbarUnits(2), ToolbarUnits(4), ToolbarUnits(20)));
    mTypeUnderlay = MakeUnderlay(mPanel);

    cFontManager* fonts = cTouchScreenServices::StylesFor(this).Fonts();
    mMainLabel = MakeLabel(mPanel, fonts->mWhite14Bold,
                           QRect(ToolbarUnits(2), 0, ToolbarUnits(cToolbarWidth), ToolbarUnits(cToolbarHeight - 2)));
    mMainLabel->SetText(tr("Main"));
    mNameLabel = MakeLabel(mPanel, fonts->mWhite10Bold,
                           QRect(ToolbarUnits(2), ToolbarUnits(4), ToolbarUnits(cToolbarWidth - 2), ToolbarUnits(20)));
    mNameLabel->SetText(tr("Mix"));
    mTypeLabel = MakeLabel(mPanel, fonts->mWhite12Bold,
                           QRect(ToolbarUnits(2), ToolbarUnits(25), ToolbarUnits(cToolbarWidth - 2), ToolbarUnits(26)));
    mPanel->show();
    // Called last, as it sets the current channel at once and so needs each label, underlay and
    // the fill to exist.
    ConnectSignalSlots();
}

void cMixChannelIndicationToolbarWidget::ConnectSignalSlots()
{
    if (mChannels)
    {
        connect(mChannels->ChannelSignals(), &cUIChannelSignals::MixChannelChanged, this,
                &cMixChannelIndicationToolbarWidget::ChangeMixChannel);
        // Signals report only later changes, so the current mix channel is fetched once here, as
        // the spill channel is below.
        ChangeMixChannel(mChannels->GetCurrentMixChannel());
        connect(mChannels->ChannelSignals(), &cUIChannelSignals::SpillChannelChanged, this,
                &cMixChannelIndicationToolbarWidget::ChangeSpillChannel);
        ChangeSpillChannel(mChannels->GetCurrentSpillChannel());
    }
    else
    {
        // Paints the empty grey state. With no holder mSpillChannelIsDCA also stays false, so the
        // frame remains hidden whatever the driver reports.
        ChangeMixChannel(nullptr);
    }
    connect(mSpillActiveDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cMixChannelIndicationToolbarWidget::SpillActiveChannged);
}

void cMixChannelIndicationToolbarWidget::LinkSpillActive(const QString& surfacePrefix)
{
    // The surface's spill-mode flag, both ways, its value pushed at once.
    const QByteArray name = surfacePrefix.toUtf8() + BankSwitcherManagerProtocol::cName;
    // The name is put together before the lock is taken, and its buffer has to live until Link
    // returns because only a pointer into it is passed.
    cSyscallPollLocker lock;
    mSpillActiveDriver->Link(ParameterLink::AtMethod(name.constData(), BankSwitcherManagerProtocol::Method(
                                                                           BankSwitcherManagerProtocol::P_SPILL_MODE)),
                             0, 1);
}

void cMixChannelIndicationToolbarWidget::ChangeMixChannel(cChannel* Channel)
{
    // The old channel is released before the repaint and the new one connected after it, so no
    // signal of the old channel can overwrite the new texts.
    mChannelSignals.Disconnect();
    mMixChannel = Channel;
    SetUIFromChannel(Channel);
    mChannelSignals.Connect(Channel, this);
}

void cMixChannelIndicationToolbarWidget::SetUIFromChannel(cChannel* channel)
{
    SetPanelColour(mPanel, channel);
    mSpillFill->SetColour(channel ? channel->GetQColour() : QColor(cNoChannelGrey, cNoChannelGrey, cNoChannelGrey));
    // At most one of main and named is true, and with no channel both are false, which leaves just
    // the grey panel.
    const bool main = channel && channel->GetChannelStripType() == eChannelStripMain;
    const bool named = channel && !main;
    mMainLabel->setVisible(main);
    mMainUnderlay->setVisible(main);
    mNameLabel->setVisible(named);
    mTypeLabel->setVisible(named);
    mNameUnderlay->setVisible(named);
    mTypeUnderlay->setVisible(named);
    // For a main mix the name and type labels keep their old texts, which does no harm while they
    // are hidden; they are written again before a named channel is measured.
    if (named)
    {
        mTypeLabel->SetText(TypeText("cMixChannelIndicationToolbarWidget", channel->GetChannelStripType(),
                                     channel->GetChannelNumberString()));
        mNameLabel->SetText(channel->GetName());
        SetTextUnderlayGeometry();
    }
    show();
}

// Changes geometry only, never visibility, so the slots below may call it during a main mix
// without bringing the hidden underlays back. The offset of 2 matches the labels' left edge: a
// label from 2 to 112 has its middle at 57, and so has the underlay, at 55 + 2.
void cMixChannelIndicationToolbarWidget::SetTextUnderlayGeometry()
{
    cFontManager* fonts = cTouchScreenServices::StylesFor(this).Fonts();
    mNameUnderlay->setGeometry(UnderlayRect(UnderlayWidth(fonts->mWhite10Bold, mNameLabel->GetText()), ToolbarUnits(2),
                                            ToolbarUnits(4), ToolbarUnits(20)));
    mTypeUnderlay->setGeometry(UnderlayRect(UnderlayWidth(fonts->mWhite12Bold, mTypeLabel->GetText()), ToolbarUnits(2),
                                            ToolbarUnits(27), ToolbarUnits(22)));
}

void cMixChannelIndicationToolbarWidget::ChangeSpillChannel(cChannel* Channel)
{
    // Only the answer is kept, not the channel, so nothing here can dangle when the channel is
    // deleted. No spill channel counts as not a DCA.
    mSpillChannelIsDCA = Channel && Channel->GetChannelType() == cChannel::CHANNEL_TYPE_DCA;
    UpdateSpillIndicatorVisibility();
}

void cMixChannelIndicationToolbarWidget::SpillActiveChannged(bool Value)
{
    mSpillActive = Value;
    UpdateSpillIndicatorVisibility();
}

void cMixChannelIndicationToolbarWidget::UpdateSpillIndicatorVisibility()
{
    // The two halves may arrive in either order. Spill mode on with no DCA keeps the frame hidden,
    // and it appears as soon as a DCA becomes the spill channel.
    mSpillFrame->setVisible(mSpillChannelIsDCA && mSpillActive);
}

void cMixChannelIndicationToolbarWidget::ChannelColourChanged(eLCDBacklightColours, QColor Colour, cChannel*)
{
    mPanel->SetBackground(Colour);
    // Has to change together with the panel, or the fill would stand out as a patch in the old
    // colour.
    mSpillFill->SetColour(Colour);
}

void cMixChannelIndicationToolbarWidget::ChannelNumberStringChanged(QString NumberString)
{
    // The signal carries only the number, so the strip type comes from the channel held; if that
    // has been deleted the guarded pointer is null and the text is emptied.
    mTypeLabel->SetText(
        mMixChannel ? TypeText("cMixChannelIndicationToolbarWidget", mMixChannel->GetChannelStripType(), NumberString)
                    : QString());
    SetTextUnderlayGeometry();
}

void cMixChannelIndicationToolbarWidget::ChannelNameChanged(QString ChannelName, cChannel* Channel)
{
    // A name that comes with no channel, or with one other than the channel held, empties the
    // label.
    mNameLabel->SetText(Channel && Channel == mMixChannel ? ChannelName : QString());
    SetTextUnderlayGeometry();
}
