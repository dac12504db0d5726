/*
 * Lets the user pick the channel that keys a dynamics unit's side chain, first by channel type and
 * then from a list of that type's channels. The unit's present source is copied into the target
 * members, the lists are set to match it, and the two buttons are enabled only while the selection
 * differs from that target. Applying sends the selection to the unit but leaves the target alone;
 * the target is read again when the unit reports its source or the channel configuration changes.
 * The mUpdating flag holds back the comparison while the lists are being rebuilt.
 */
#include "TouchScreen/Forms/Dynamics/cDynamicsSideChainSelectPopup.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Pickers/SideChainSources.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace
{
constexpr char cContext[] = "cDynamicsSideChainSelectPopup";
constexpr int cLabelFont = 1;

// Design rectangles, left, top, right and bottom inclusive.
QRect Corners(int left, int top, int right, int bottom)
{
    // Both corners belong to the rectangle, so Corners(75, 40, 274, 69) is 200 wide and 30 high.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

// The rows.

cDynamicsSideChainSelectListWidgetPainter::cDynamicsSideChainSelectListWidgetPainter(cChannel* channel)
    : cAbstractListItem(nullptr)
    , mChannel(channel)
{
    SetDescription();
}

QString cDynamicsSideChainSelectListWidgetPainter::GetDescription()
{
    return mDescription;
}

// Also the slot for the channel's own name changes, so a renamed channel updates its row in place.
void cDynamicsSideChainSelectListWidgetPainter::SetDescription()
{
    // Dropped first because each run may connect again; without this, every rename would add one
    // more connection.
    disconnect(mNameConnection);
    if (!mChannel)
        return;
    bool handled = false;
    mDescription = SideChainSources::Describe(mChannel, mChannel->GetChannelStripType(),
                                              mChannel->GetChannelStripTypeNumber(), handled);
    // The name is followed only when Describe reports that it handled the channel.
    if (handled)
        mNameConnection = connect(mChannel, qOverload<QString>(&cChannel::NameChanged), this,
                                  &cDynamicsSideChainSelectListWidgetPainter::SetDescription);
    emit DescriptionChanged();
    emit NeedsRepaint();
}

// The popup.

cDynamicsSideChainSelectPopup::cDynamicsSideChainSelectPopup(const cTouchScreenServices& services, const char* name,
                                                             cListSelectionWidgetParent* owner)
    : QWidget(nullptr)
    , mServices(services)
    , mListSelectionParent(owner)
{
    const QString formName = QString::fromLatin1(name ? name : "");
    setObjectName(QStringLiteral("DynamicsSideChainSelectPopup: %1").arg(formName));
    const cTouchScreenFontManager* fonts = services.GetStyles().TouchScreenFonts();
    cExternalControllerManager* controller = services.GetControllers();
    resize(Corners(0, 0, 348, 448).size());

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("Panel"));
    mPanel->setGeometry(Corners(0, 0, 348, 448));
    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mTitle = new cTextDisplay(QCoreApplication::translate(cContext, "External Source Select"), fonts->Style(cLabelFont),
                              mPanel);
    mTitle->setGeometry(Corners(75, 40, 274, 69));

    mChannelTypeList = new cListSelectionWidget(mPanel);
    mChannelTypeList->setObjectName(QStringLiteral("Sidechain Channel Type List"));
    mChannelTypeList->setGeometry(Corners(75, 70, 274, 100));
    mChannelTypeList->Init(mListSelectionParent, this, fonts->Style(cLabelFont),
                           fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                           fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                           fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                           fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    // Filled before CurrentIndexChanged is connected: ChannelTypeChanged uses the channel list and
    // the notice labels, which are not made until further down.
    PopulateChannelTypeList();
    if (controller)
    {
        const QByteArray driverName = (formName + QStringLiteral(" Side Chain Select Type List")).toLatin1();
        // Held until the end of the block, so it covers the whole construction of the driver.
        cSyscallPollLocker lock;
        mChannelTypeListDriver =
            new cListboxControlDriverWrapper(mChannelTypeList->GetUserControl(), driverName.constData(), controller,
                                             cListboxControlDriverWrapper::INDEX_DRIVER);
    }
    connect(mChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cDynamicsSideChainSelectPopup::ChannelTypeChanged);
    if (mChannelTypeList->GetPopup())
        connect(mChannelTypeList->GetPopup(), &cListSelectionPopup::DisplayStateChanged, this,
                &cDynamicsSideChainSelectPopup::ChannelTypeListClosed);

    mChannelList = new cZEMListboxWidget(mPanel);
    mChannelList->setObjectName(QStringLiteral("Available Channel List"));
    mChannelList->setGeometry(Corners(75, 115, 274, 372));
    // Stays hidden until a type that has channels is chosen. Its selection signal is not connected
    // here; ChannelTypeChanged does that each time it rebuilds the rows.
    mChannelList->hide();
    if (controller)
    {
        const QByteArray driverName = (formName + QStringLiteral(" Side Chain Select Channel List")).toLatin1();
        cSyscallPollLocker lock;
        mChannelListDriver = new cListboxControlDriverWrapper(mChannelList, driverName.constData(), controller,
                                                              cListboxControlDriverWrapper::DELTA_DRIVER);
    }
    mNoChannelsLabel =
        new cTextDisplay(QCoreApplication::translate(cContext, "No Channels"), fonts->Style(cLabelFont), mPanel);
    mNoChannelsLabel->setGeometry(Corners(75, 115, 194, 144));
    mNoChannelsLabel->hide();
    mOfThisTypeLabel =
        new cTextDisplay(QCoreApplication::translate(cContext, "of this type"), fonts->Style(cLabelFont), mPanel);
    mOfThisTypeLabel->setGeometry(Corners(75, 145, 194, 174));
    mOfThisTypeLabel->hide();

    // Both buttons are 100 by 40 and differ only in name, label, style and left edge. The label is
    // translated in the shared cUICommonTr context, not in the popup's own.
    const auto makeButton = [this](const char* objectName, const char* label, const char* style, int left) {
        auto* button = new cSwitchWidget(mPanel);
        button->setObjectName(QString::fromLatin1(objectName));
        SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
        button->SetLabelText(QCoreApplication::translate("cUICommonTr", label, "Button label"));
        button->setGeometry(Corners(left, 400, left + 99, 439));
        return button;
    };
    mApplySwitch = makeButton("Sidechain Apply Button", "Apply", "MOMENTARY_GREEN", 65);
    mCancelSwitch = makeButton("Sidechain Cancel Button", "Cancel", "MOMENTARY_RED", 185);
    connect(mApplySwitch, &cSwitchWidget::Released, this, &cDynamicsSideChainSelectPopup::ApplyPressed);
    connect(mCancelSwitch, &cSwitchWidget::Released, this, &cDynamicsSideChainSelectPopup::CancelPressed);

    mPanel->SetFont(fonts->Style(cLabelFont), false);
    // The title height is passed as an unsigned char, so the scaled value has to stay within 255;
    // a factor of 1.5 gives 60.
    mPanel->SetTitle(QCoreApplication::translate(cContext, "Side Chain Source Select"),
                     static_cast<unsigned char>(static_cast<unsigned>(40 * cScreenScaling::GetScalingFactor())),
                     Qt::Horizontal, Qt::AlignHCenter);

    if (iUIChannels* channels = services.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cDynamicsSideChainSelectPopup::InputConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cDynamicsSideChainSelectPopup::MixerConfigurationChanged);
    }
    // Nothing has been chosen yet, so this sets the first enabled state of both buttons.
    CheckDirtyStatus();
}

cDynamicsSideChainSelectPopup::~cDynamicsSideChainSelectPopup()
{
    disconnect(mTargetNameConnection);
    disconnect(mSourceConnection);
    // The list lets go of its items before ClearRows deletes them; the other way round it would be
    // left holding pointers to deleted rows.
    mChannelList->RemoveAllItems();
    ClearRows();
}

QRect cDynamicsSideChainSelectPopup::PopupRect()
{
    // The design area is 350 by 450 before scaling. Display places the popup with it, and
    // ExternalCloseRequest tests presses against it, so both use the same area.
    return cZEMScreenScaling::GetScaledGeometry(Corners(220, 75, 569, 524));
}

void cDynamicsSideChainSelectPopup::PopulateChannelTypeList()
{
    for (const QString& entry : SideChainSources::TypeListEntries())
        mChannelTypeList->AddItemLater(entry, true);
    mChannelTypeList->UpdateList();
    // Entry 0 stands for no external channel. Each later entry n belongs to cListedTypes[n - 1],
    // so the order of the entries must match that table.
    mChannelTypeList->SetCurrentIndex(0);
}

// The rows are owned by mChannelPainters and deleted here, so callers must first remove them from
// mChannelList.
void cDynamicsSideChainSelectPopup::ClearRows()
{
    qDeleteAll(mChannelPainters);
    mChannelPainters.clear();
}

// One band keyed from outside, in either the multiband compressor or the dynamic EQ, is enough to
// make this false.
bool cDynamicsSideChainSelectPopup::AllSelfKeyed() const
{
    for (int band = 0; band < cNumberOfBands; ++band)
        if (!mTargetMBCSelfKeyed[band] || !mTargetDynEQSelfKeyed[band])
            return false;
    return true;
}

void cDynamicsSideChainSelectPopup::SetDynamicsUnit(cDynamicsUnitClient* client)
{
    if (client == mDynamicsUnitClient)
        return;
    disconnect(mSourceConnection);
    mDynamicsUnitClient = client;
    // Queued, so the settings are read from this popup's event loop and not inside the unit's
    // emit.
    if (client)
        mSourceConnection = connect(client, &cDynamicsUnitClient::NetworkSelectedSource, this,
                                    &cDynamicsSideChainSelectPopup::SetTargetSideChainSettings, Qt::QueuedConnection);
    // Runs for a null client too, which puts the target back to its defaults and sends out the
    // matching source text.
    SetTargetSideChainSettings();
}

void cDynamicsSideChainSelectPopup::SetTargetSideChainSettings()
{
    sChannelStripKey key;
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        const cDynamicsUnitClient* client = mDynamicsUnitClient;
        // Without a unit each band counts as self-keyed and not wide, and the key stays as
        // default-constructed.
        mTargetMBCSelfKeyed[band] = client ? client->mSideChainMBCSelfKeyed[band].load() : true;
        mTargetDynEQSelfKeyed[band] = client ? client->mSideChainDynEQSelfKeyed[band].load() : true;
        mTargetMBCWide[band] = client ? client->mSideChainMBCWide[band].load() : false;
        mTargetDynEQWide[band] = client ? client->mSideChainDynEQWide[band].load() : false;
    }
    if (mDynamicsUnitClient)
        key = mDynamicsUnitClient->GetSideChainKey();
    // The target is the key LeftOfPair returns, not the unit's raw one; the rows and the buttons
    // are compared with this key.
    mTargetKey = SideChainSources::LeftOfPair(SideChainSources::Channels(mServices.GetChannels()), key);
    // Brings the lists to the new target, which also drops a choice the user has made but not yet
    // applied.
    CancelPressed();
    NotifySourceText();
}

void cDynamicsSideChainSelectPopup::InputConfigurationChanged()
{
    SetTargetSideChainSettings();
}

void cDynamicsSideChainSelectPopup::MixerConfigurationChanged()
{
    SetTargetSideChainSettings();
}

// Puts the selection back to the target and leaves the popup open.
void cDynamicsSideChainSelectPopup::CancelPressed()
{
    // The former value is kept and put back instead of plain false, because these calls nest: this
    // one runs ResetToTargetChannel, which leads to ChannelTypeChanged. The inner CheckDirtyStatus
    // calls then return at once, and only the outermost one compares the finished state.
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    ResetToTargetChannel();
    mUpdating = wasUpdating;
    CheckDirtyStatus();
}

void cDynamicsSideChainSelectPopup::ResetToTargetChannel()
{
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    int index = SideChainSources::TypeListIndex(mTargetKey.mType);
    // A type that the list does not offer is logged and shown as entry 0.
    if (index < 0)
    {
        KV_ERR("Unhandled Channel Strip Type, %d, %d", int(mTargetKey.mType), int(mTargetKey.mNumber));
        index = 0;
    }
    // The rows are made again also when the type stays: a configuration
    // change may have added or removed channels of it.
    if (mChannelTypeList->CurrentIndex() == index)
        ChannelTypeChanged(index);
    else
        mChannelTypeList->SetCurrentIndex(index);
    // Searches the rows, so it has to come after they have been rebuilt for the target's type.
    SetAvailableChannelListToTarget();
    mUpdating = wasUpdating;
    CheckDirtyStatus();
}

void cDynamicsSideChainSelectPopup::SetAvailableChannelListToTarget()
{
    if (mTargetKey.mType != eChannelStripNone)
    {
        for (cDynamicsSideChainSelectListWidgetPainter* row : qAsConst(mChannelPainters))
            if (row->GetChannel() && row->GetChannel()->GetChannelStripKey() == mTargetKey)
            {
                mChannelList->SetSelectedItem(row);
                return;
            }
        // With no matching row the first one stays selected, as ChannelTypeChanged left it. Its
        // key differs from the target, so the buttons become enabled.
        return;
    }
    if (!mChannelPainters.isEmpty())
        mChannelList->SetSelectedIndex(0);
}

// Rebuilds the rows for a type entry. Entry 0 leaves the list empty and hidden with no notice;
// entry 3 lists the channels of cListedTypes[2]; an index out of range is logged and ends with an
// empty list and the notice.
void cDynamicsSideChainSelectPopup::ChannelTypeChanged(int Index)
{
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    // Keeps the removal and refilling of rows from reaching CheckDirtyStatus, and keeps the
    // connect below from adding a second connection on each run.
    disconnect(mChannelList, &cListboxWidget::SelectedItemChanged, this,
               &cDynamicsSideChainSelectPopup::CheckDirtyStatus);
    mChannelList->RemoveAllItems();
    ClearRows();
    QList<cChannel*> channels;
    bool labelsHeld = Index == 0;
    if (Index < 0 || Index >= SideChainSources::cNumberOfTypeEntries)
    {
        KV_ERR("Unhandled ChannelType: %d", Index);
    }
    else if (Index > 0)
    {
        if (cChannelManager* manager = SideChainSources::Channels(mServices.GetChannels()))
            channels = manager->GetChannels(SideChainSources::cListedTypes[Index - 1]);
        // For a type without channels the notice appears only if at least one band is keyed from
        // outside.
        labelsHeld = AllSelfKeyed();
    }
    mChannelList->setVisible(!channels.isEmpty());
    const bool notice = channels.isEmpty() && !labelsHeld;
    mNoChannelsLabel->setVisible(notice);
    mOfThisTypeLabel->setVisible(notice);
    for (cChannel* channel : qAsConst(channels))
    {
        auto* row = new cDynamicsSideChainSelectListWidgetPainter(channel);
        // Rows go into both containers in the same order, because GetSelectedChannelStripKey uses
        // the list's selected index to look up mChannelPainters.
        mChannelPainters.append(row);
        mChannelList->AddItemLater(row);
    }
    mChannelList->UpdateList();
    // Preselects the first channel; ResetToTargetChannel may then move the selection to the
    // target's own row.
    if (!mChannelPainters.isEmpty())
        mChannelList->SetSelectedIndex(0);
    connect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cDynamicsSideChainSelectPopup::CheckDirtyStatus);
    mUpdating = wasUpdating;
    CheckDirtyStatus();
}

// Gives a default key whenever no channel is really chosen: no unit, entry 0, no rows, an index
// out of range or a row without a channel.
sChannelStripKey cDynamicsSideChainSelectPopup::GetSelectedChannelStripKey() const
{
    const int index = mChannelTypeList->CurrentIndex();
    if (!mDynamicsUnitClient || index == 0 || mChannelPainters.isEmpty())
        return sChannelStripKey();
    if (index < 0 || index >= SideChainSources::cNumberOfTypeEntries)
    {
        KV_ERR("Unhandled ChannelType: %d", index);
        return sChannelStripKey();
    }
    const int row = mChannelList->GetSelectedIndex();
    if (row < 0 || row >= mChannelPainters.size() || !mChannelPainters[row]->GetChannel())
        return sChannelStripKey();
    return mChannelPainters[row]->GetChannel()->GetChannelStripKey();
}

void cDynamicsSideChainSelectPopup::CheckDirtyStatus()
{
    // The selection may be half built at this point; whoever set the flag calls again after
    // putting it back.
    if (mUpdating)
        return;
    const sChannelStripKey selected = GetSelectedChannelStripKey();
    // A channel of the same type but another number counts as a change, and so does the same
    // number in another type.
    const bool differs = selected.mType != mTargetKey.mType || selected.mNumber != mTargetKey.mNumber;
    mApplySwitch->setEnabled(differs);
    mCancelSwitch->setEnabled(differs);
}

void cDynamicsSideChainSelectPopup::ApplyPressed()
{
    if (!mDynamicsUnitClient)
    {
        KV_ERR("no mDynamicsUnitClient!");
        return;
    }
    // The self-keyed and wide flags go back just as they were last read from the unit; only the
    // key is the user's choice.
    mDynamicsUnitClient->SetSideChainChannel(mTargetMBCSelfKeyed, mTargetDynEQSelfKeyed, mTargetMBCWide,
                                             mTargetDynEQWide, GetSelectedChannelStripKey());
    Close();
}

void cDynamicsSideChainSelectPopup::Display()
{
    if (mListSelectionParent)
        mListSelectionParent->AddToLocalLayer(this, PopupRect(), UI_LAYER_5, true);
    // Set even without a parent to show the popup in; ChannelTypeListClosed relies on it.
    mDisplaying = true;
}

void cDynamicsSideChainSelectPopup::ExternalCloseRequest(QPoint Pos)
{
    // A press inside the popup's own area is not a reason to close. The position has to be in the
    // same scaled coordinates as PopupRect.
    if (PopupRect().contains(Pos))
        return;
    Close();
}

void cDynamicsSideChainSelectPopup::Close()
{
    if (mListSelectionParent)
        mListSelectionParent->RemoveFromLocalLayer(this);
    // Cleared before the type list is closed, so that if closing it reports a display change,
    // ChannelTypeListClosed does not ask for the channel list's connection again.
    mDisplaying = false;
    mChannelTypeList->CloseListBox();
    mChannelList->PublicRequestDisconnection();
}

void cDynamicsSideChainSelectPopup::ChannelTypeListClosed(bool Visible)
{
    if (Visible)
        return;
    // The channel list asks for its connection only when the popup is on display, the selection
    // differs from the target and there are rows to scroll; otherwise it gives the connection up.
    if (mDisplaying && mApplySwitch->isEnabled() && mChannelList->isVisible())
        mChannelList->PublicRequestConnection();
    else
        mChannelList->PublicRequestDisconnection();
}

// Besides an empty target, a key for which MixSourceMissing holds is shown with the self-keyed
// text.
bool cDynamicsSideChainSelectPopup::TreatAsSelfKeyed() const
{
    if (mTargetKey.mType == eChannelStripNone)
        return true;
    return SideChainSources::MixSourceMissing(mTargetKey);
}

// Works out the text for the present target and sends it out. It is also the slot for the source
// channel's name changes, so a rename sends a new text without touching the lists.
void cDynamicsSideChainSelectPopup::NotifySourceText()
{
    // The former source may be another channel, whose renames must no longer lead here.
    disconnect(mTargetNameConnection);
    QString text;
    if (TreatAsSelfKeyed())
    {
        text = SideChainSources::SelfKeyedText();
    }
    else
    {
        cChannelManager* manager = SideChainSources::Channels(mServices.GetChannels());
        cChannel* channel = manager ? manager->GetChannel(mTargetKey) : nullptr;
        if (!channel)
        {
            // The key is known but no channel answers to it, so its raw numbers are shown: type 2,
            // number 7 gives "Unknown: 2, 7".
            text = QStringLiteral("Unknown: %1, %2").arg(int(mTargetKey.mType)).arg(int(mTargetKey.mNumber));
        }
        else
        {
            // A right-hand channel is described through its left partner, and the name followed
            // below is then the partner's. Without a partner the channel stands for itself.
            if (!channel->IsLeftHandSide() && channel->GetPairedChannel())
                channel = channel->GetPairedChannel();
            bool handled = false;
            text = SideChainSources::Describe(channel, mTargetKey.mType, mTargetKey.mNumber, handled);
            if (handled)
                mTargetNameConnection = connect(channel, qOverload<QString>(&cChannel::NameChanged), this,
                                                &cDynamicsSideChainSelectPopup::NotifySourceText);
        }
    }
    emit SelectedSourceText(text);
}
