/*
 * Follows the selected channel and routes everything it changes through ChangeChannel, which
 * repaints the panel and texts, sets the permission overlay and hands the channel to the popup.
 * Between selections the channel's own signals update single parts through the three slots at the
 * end. A press and release on the toolbar open the popup, provided a channel is held and the
 * overlay does not take the touch. Each text change has to be followed by SetTextUnderlayGeometry,
 * since the underlays are measured from the labels' current texts.
 */
#include "TouchScreen/Core/Toolbars/cChannelIndicationToolbarWidget.h"

#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/NamePopups/cNameAndColourPopup.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QMouseEvent>

using namespace ChannelIndication;

cChannelIndicationToolbarWidget::cChannelIndicationToolbarWidget(const cTouchScreenServices& services, cFormBase* owner)
    : cSquishableWidget(owner, true, false)
    , mServices(services)
    , mChannels(services.GetChannels())
    , mFormBase(owner)
{
    setFixedSize(ToolbarUnits(cToolbarWidth), ToolbarUnits(cToolbarHeight));
    // The widgets must exist before ConnectSignalSlots, which connects the overlay and at once
    // fills the labels and popup for the current selection.
    CreateUI();
    ConnectSignalSlots();
}

cChannelIndicationToolbarWidget::~cChannelIndicationToolbarWidget()
{
    // The guarded pointer is null when another parent has already deleted the popup, and then
    // there is nothing left to close or delete.
    if (!mNameAndColourPopup)
        return;
    if (mNameAndColourPopup->IsDisplayed())
        mNameAndColourPopup->Close();
    delete mNameAndColourPopup.data();
}

void cChannelIndicationToolbarWidget::CreateUI()
{
    mPanel = MakePanel(this, QStringLiteral("NORTH_WEST_MAIN"));
    mNameUnderlay = MakeUnderlay(mPanel);
    mTypeUnderlay = MakeUnderlay(mPanel);
    cFontManager* fonts = mServices.GetStyles().Fonts();
    mNameLabel = MakeLabel(mPanel, fonts->mWhite10Bold, QRect(0, 0, ToolbarUnits(cToolbarWidth), ToolbarUnits(27)));
    mNameLabel->setObjectName(QStringLiteral("North West Channel Name Label"));
    mTypeLabel = MakeLabel(mPanel, fonts->mWhite12Bold,
                           QRect(0, ToolbarUnits(25), ToolbarUnits(cToolbarWidth), ToolbarUnits(26)));
    mTypeLabel->setObjectName(QStringLiteral("North West Channel Type Label"));

    mNameAndColourPopup = new cNameAndColourPopup(this, mServices.GetNameEditorServices(), false);
    mNameAndColourPopup->setObjectName(QStringLiteral("NW Name and Colour"));
    mNameAndColourPopup->SetFormBase(mFormBase);

    // Created after the panel, so Qt stacks it above the panel and it can take the touch first.
    mPermissionBlockingWidget = new cPermissionBlockingWidget(this, mFormBase, eUserPermissionInputNameAndColour);
    mPermissionBlockingWidget->SetWillCreatePopup(false);

    mPanel->show();
    // Lasts only without a channel holder. With one, the constructor goes on to ChangeChannel,
    // which shows the toolbar with or without a selection.
    setVisible(mChannels && mChannels->GetCurrentlySelectedChannel());
}

void cChannelIndicationToolbarWidget::ConnectSignalSlots()
{
    if (mFormBase)
        connect(mPermissionBlockingWidget, &cBlockingWidget::PermissionBlocked, mFormBase,
                &cFormBase::PermissionBlocked);
    if (!mChannels)
        return;
    connect(mChannels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
            &cChannelIndicationToolbarWidget::ChangeChannel);
    // Without a selection too: the toolbar then shows empty on dark grey.
    ChangeChannel(mChannels->GetCurrentlySelectedChannel());
}

// The old channel is let go first, so none of its signals can write into the toolbar while it
// changes over. The permission step has to come before the popup step, which reads the blocking
// state. The new channel is connected last, when everything already shows its values.
void cChannelIndicationToolbarWidget::ChangeChannel(cChannel* Channel)
{
    mChannelSignals.Disconnect();
    mChannel = Channel;
    SetUIFromChannel(Channel);
    ChangePermissionsBlockChannel(Channel);
    ChangeNameAndColourPopupChannel(Channel);
    mChannelSignals.Connect(Channel, this);
}

// An open popup is given the new channel and is closed here only if the user is blocked for it.
// The case of no channel is closed in SetUIFromChannel.
void cChannelIndicationToolbarWidget::ChangeNameAndColourPopupChannel(cChannel* channel)
{
    mNameAndColourPopup->ChangeChannel(channel);
    if (mPermissionBlockingWidget->GetBlockingEnabled())
        mNameAndColourPopup->Close();
}

void cChannelIndicationToolbarWidget::SetUIFromChannel(cChannel* channel)
{
    SetPanelColour(mPanel, channel);
    if (!channel)
    {
        mNameLabel->SetText(QString());
        mTypeLabel->SetText(QString());
        // Hidden here because an underlay has a least width and would show as a dark bar even
        // behind an empty text. SetTextUnderlayGeometry shows both again for the next channel.
        mNameUnderlay->hide();
        mTypeUnderlay->hide();
        show();
        mNameAndColourPopup->Close();
        return;
    }
    mNameLabel->SetText(channel->GetName());
    const eChannelStripType type = channel->GetChannelStripType();
    // A main channel is described by its type number alone; the other types combine their short
    // name with the channel's number string.
    if (type == eChannelStripMain)
        mTypeLabel->SetText(cProjectUIUtility::GetMainChannelTypeDescription(channel->GetChannelStripTypeNumber()));
    else
        mTypeLabel->SetText(TypeText("cChannelIndicationToolbarWidget", type, channel->GetChannelNumberString()));
    // Has to follow both SetText calls, because it measures what the labels hold now.
    SetTextUnderlayGeometry();
    show();
}

void cChannelIndicationToolbarWidget::ChangePermissionsBlockChannel(cChannel* channel)
{
    // No channel and a strip type without a guarding permission both end as an empty optional,
    // which switches the overlay off.
    const std::optional<eUserPermissions> permission =
        channel ? NameAndColourPermission(channel->GetChannelStripType()) : std::nullopt;
    if (permission)
    {
        mPermissionBlockingWidget->SetPermission(*permission);
        mPermissionBlockingWidget->SetEnabled(true);
    }
    else
    {
        mPermissionBlockingWidget->SetEnabled(false);
    }
}

// The fonts must be the ones CreateUI gave the labels, or the widths will not fit the texts. The
// type underlay covers units 27 to 49 inside its label's 25 to 51, so both have their middle at
// 38.
void cChannelIndicationToolbarWidget::SetTextUnderlayGeometry()
{
    cFontManager* fonts = mServices.GetStyles().Fonts();
    mNameUnderlay->setGeometry(
        UnderlayRect(UnderlayWidth(fonts->mWhite10Bold, mNameLabel->GetText()), 0, ToolbarUnits(4), ToolbarUnits(20)));
    mTypeUnderlay->setGeometry(
        UnderlayRect(UnderlayWidth(fonts->mWhite12Bold, mTypeLabel->GetText()), 0, ToolbarUnits(27), ToolbarUnits(22)));
    mNameUnderlay->show();
    mTypeUnderlay->show();
}

void cChannelIndicationToolbarWidget::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes Qt send the matching release to this widget; an ignored press
    // would go on to the parent.
    event->accept();
}

void cChannelIndicationToolbarWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    ShowNameAndColourPopup();
}

void cChannelIndicationToolbarWidget::ShowNameAndColourPopup()
{
    // Null when nothing is selected and also after the channel shown was deleted, so the touch
    // then does nothing.
    if (!mChannel)
        return;
    mNameAndColourPopup->ChannelNameChanged(mChannel->GetName(), mChannel);
    mNameAndColourPopup->Display();
}

void cChannelIndicationToolbarWidget::ChannelNameChanged(QString NewName, cChannel* Channel)
{
    mNameLabel->SetText(NewName);
    SetTextUnderlayGeometry();
    // Passed on as well, so that the popup learns of a name changed elsewhere.
    mNameAndColourPopup->ChannelNameChanged(NewName, Channel);
}

void cChannelIndicationToolbarWidget::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour,
                                                           cChannel* Channel)
{
    // The panel alone needs the colour: the underlays are translucent black and let it show
    // through.
    mPanel->SetBackground(Colour);
    mNameAndColourPopup->ChannelColourChanged(LCDColour, Colour, Channel);
}

void cChannelIndicationToolbarWidget::ChannelNumberStringChanged(QString NumberString)
{
    mTypeLabel->SetText(mChannel
                            ? TypeText("cChannelIndicationToolbarWidget", mChannel->GetChannelStripType(), NumberString)
                            : QString());
    // The number text may have become wider or narrower, for example going from 9 to 10.
    SetTextUnderlayGeometry();
}
