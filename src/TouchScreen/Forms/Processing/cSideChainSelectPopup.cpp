/*
 * Runs the popup that picks a side chain source, keeping the user's choice in the two lists apart
 * from the source in force, mSourceKey. Choosing a type rebuilds the channel rows, and
 * CheckDirtyStatus then compares the selected key with mSourceKey to enable Apply and Cancel.
 * Apply only sends the key to the selection object; mSourceKey changes when that object reports a
 * source, which also resets the lists and emits the new source text. mUpdating holds back the
 * comparison while the lists are being changed by code.
 */
#include "TouchScreen/Forms/Processing/cSideChainSelectPopup.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Pickers/SideChainSources.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSideChainSelectQObject.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace SideChainSelectDetail
{
constexpr char cContext[] = "cSideChainSelectPopup";
constexpr int cLabelFont = 1;
// Unscaled position and size; PopupRect scales it for display and for the test of outside touches.
// The size must agree with the resize in the constructor.
const QRect cPopupRect(220, 70, 350, 460);
using SideChainSources::Channels;
using SideChainSources::cListedTypes;
using SideChainSources::Describe;
inline QString SelfKeyed()
{
    return SideChainSources::SelfKeyedText();
}
} // namespace SideChainSelectDetail

// The rows.

cSideChainSelectListWidgetPainter::cSideChainSelectListWidgetPainter(cChannel* channel, sChannelStripKey current)
    : cAbstractListItem(nullptr)
    , mChannel(channel)
    , mCurrent(current)
{
    SetDescription();
}

QString cSideChainSelectListWidgetPainter::GetDescription()
{
    // Compared on each read rather than stored in mDescription, so a change of target only needs a
    // new mCurrent and a repaint.
    if (mChannel && mChannel->GetChannelStripKey() == mCurrent)
        return SideChainSelectDetail::SelfKeyed();
    return mDescription;
}

void cSideChainSelectListWidgetPainter::SetCurrentChannel(sChannelStripKey current)
{
    const sChannelStripKey old = mCurrent;
    mCurrent = current;
    // Only the row that was the keyed channel and the row that becomes it change their text. Going
    // from input 3 to input 5, the other rows emit nothing.
    if (mChannel && (mChannel->GetChannelStripKey() == old || mChannel->GetChannelStripKey() == current))
    {
        emit DescriptionChanged();
        emit NeedsRepaint();
    }
}

void cSideChainSelectListWidgetPainter::SetDescription()
{
    // This slot also runs on every name change, so the old connection is dropped first; otherwise
    // each run would add another one.
    disconnect(mNameConnection);
    if (!mChannel)
        return;
    bool handled = false;
    mDescription = SideChainSelectDetail::Describe(mChannel, mChannel->GetChannelStripType(),
                                                   mChannel->GetChannelStripTypeNumber(), handled);
    // Describe reports through handled whether the name should be followed; without it the text
    // stays as built here.
    if (handled)
        mNameConnection = connect(mChannel, qOverload<QString>(&cChannel::NameChanged), this,
                                  &cSideChainSelectListWidgetPainter::SetDescription);
    emit DescriptionChanged();
    emit NeedsRepaint();
}

// The popup.

cSideChainSelectPopup::cSideChainSelectPopup(const cTouchScreenServices& services, cListSelectionWidgetParent* parent,
                                             bool compressor)
    : QWidget(nullptr)
    , mServices(services)
    , mParent(parent)
    , mCompressor(compressor)
{
    using namespace SideChainSelectDetail;
    const cTouchScreenFontManager* fonts = services.GetStyles().TouchScreenFonts();
    const QString prefix = compressor ? QStringLiteral("Comp") : QStringLiteral("Gate");
    cExternalControllerManager* controller = services.GetControllers();
    resize(350, 460);

    // 1. Panel, label and type list.
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("Panel"));
    mPanel->setGeometry(0, 0, 349, 459);
    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mPatchFrom =
        new cTextDisplay(QCoreApplication::translate(cContext, "Patch From"), fonts->Style(cLabelFont), mPanel);
    mPatchFrom->setGeometry(115, 35, 120, 30);
    mTypeList = new cListSelectionWidget(mPanel);
    mTypeList->setObjectName(QStringLiteral("Sidechain Channel Type List"));
    mTypeList->setGeometry(75, 60, 200, 31);
    mTypeList->Init(mParent, this, fonts->Style(cLabelFont), fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                    fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                    fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                    fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    // Filled while CurrentIndexChanged is still unconnected, because ChannelTypeChanged uses the
    // channel list, which does not exist yet.
    PopulateChannelTypeList();
    if (controller)
    {
        const QByteArray name = (prefix + QStringLiteral(" Side Chain Select Type List")).toLatin1();
        // The lock covers the driver's construction and ends with this block.
        cSyscallPollLocker lock;
        mTypeListDriver = new cListboxControlDriverWrapper(mTypeList->GetUserControl(), name.constData(), controller,
                                                           cListboxControlDriverWrapper::INDEX_DRIVER);
    }
    // 2. Connected once filled, so filling does not rebuild the channels.
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cSideChainSelectPopup::ChannelTypeChanged);

    // 3. Channel list, notices, buttons.
    mChannelList = new cZEMListboxWidget(mPanel);
    mChannelList->setObjectName(QStringLiteral("Available Channel List"));
    mChannelList->setGeometry(75, 105, 200, 288);
    mChannelList->hide();
    if (controller)
    {
        const QByteArray name = (prefix + QStringLiteral(" Side Chain Select Channel List")).toLatin1();
        cSyscallPollLocker lock;
        mChannelListDriver = new cListboxControlDriverWrapper(mChannelList, name.constData(), controller,
                                                              cListboxControlDriverWrapper::DELTA_DRIVER);
    }
    mNoChannels =
        new cTextDisplay(QCoreApplication::translate(cContext, "No Channels"), fonts->Style(cLabelFont), mPanel);
    mNoChannels->setGeometry(115, 105, 120, 30);
    mNoChannels->hide();
    mOfThisType =
        new cTextDisplay(QCoreApplication::translate(cContext, "of this type"), fonts->Style(cLabelFont), mPanel);
    mOfThisType->setGeometry(115, 135, 120, 30);
    mOfThisType->hide();
    const auto makeButton = [this](const char* name, const char* label, const char* style, int x) {
        auto* button = new cSwitchWidget(mPanel);
        button->setObjectName(QString::fromLatin1(name));
        SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
        button->SetLabelText(QCoreApplication::translate("cUICommonTr", label, "Button label"));
        button->setGeometry(x, 410, 100, 40);
        return button;
    };
    mApply = makeButton("Sidechain Apply Button", "Apply", "MOMENTARY_GREEN", 65);
    mCancel = makeButton("Sidechain Cancel Button", "Cancel", "MOMENTARY_RED", 185);
    connect(mApply, &cSwitchWidget::Released, this, &cSideChainSelectPopup::ApplyPressed);
    connect(mCancel, &cSwitchWidget::Released, this, &cSideChainSelectPopup::CancelPressed);

    // Geometry above is in unscaled units, so scaling must follow the creation of the panel,
    // lists, labels and buttons. A child added after these two calls would keep its unscaled size.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    mPanel->SetFont(fonts->Style(cLabelFont), false);
    // The title height is given in scaled pixels, as it is set after scaling: a factor of 1.5
    // gives 60. The result has to fit an unsigned char, at most 255.
    mPanel->SetTitle(QCoreApplication::translate(cContext, "Side Chain Source Select"),
                     static_cast<unsigned char>(static_cast<unsigned>(40 * cScreenScaling::GetScalingFactor())),
                     Qt::Horizontal, Qt::AlignHCenter);

    // 4. Configuration changes re-apply the source.
    if (iUIChannels* channels = services.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cSideChainSelectPopup::InputConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cSideChainSelectPopup::MixerConfigurationChanged);
    }
    // 5, 6.
    mTarget = nullptr;
    NotifySourceText();
    if (mTypeList->GetPopup())
        connect(mTypeList->GetPopup(), &cListSelectionPopup::DisplayStateChanged, this,
                &cSideChainSelectPopup::ChannelTypeListClosed);

    // 7. The selection object, linked to the selector's parameter.
    const QByteArray objectName = (prefix + QStringLiteral(" Side Chain Select")).toLatin1();
    {
        cSyscallPollLocker lock;
        mSelection = new cSideChainSelectQObject(this, objectName.constData());
    }
    // Connected before the link is made, so a source reported as a result of linking is not
    // missed. This comes last because the slot resets the lists and buttons, which must all exist
    // by then.
    connect(mSelection, &cSideChainSelectQObject::NetworkSelectedSource, this,
            &cSideChainSelectPopup::SetTargetChannelStripKey);
    {
        cSyscallPollLocker lock;
        mSelection->LinkToChannelSelector(mCompressor);
    }
}

cSideChainSelectPopup::~cSideChainSelectPopup()
{
    disconnect(mSourceNameConnection);
    // The list refers to the row objects, so it must let go of them before ClearRows deletes them.
    mChannelList->RemoveAllItems();
    ClearRows();
    // The selection object leaves the network under the dispatch lock.
    cSyscallPollLocker lock;
    // Deleted explicitly while the lock is held; left to the base class's clean-up of children, it
    // would go after the lock was released.
    delete mSelection;
    mSelection = nullptr;
}

QRect cSideChainSelectPopup::PopupRect() const
{
    return cZEMScreenScaling::GetScaledGeometry(SideChainSelectDetail::cPopupRect);
}

void cSideChainSelectPopup::PopulateChannelTypeList()
{
    for (const QString& entry : SideChainSources::TypeListEntries())
        mTypeList->AddItemLater(entry, true);
    mTypeList->UpdateList();
    mTypeList->SetCurrentIndex(0);
}

int cSideChainSelectPopup::TypeListIndex(eChannelStripType type)
{
    return SideChainSources::TypeListIndex(type);
}

void cSideChainSelectPopup::ClearRows()
{
    // The rows are built without a parent, so mRows owns them. Callers empty mChannelList first.
    qDeleteAll(mRows);
    mRows.clear();
}

bool cSideChainSelectPopup::SourceMissingFromConfiguration() const
{
    return SideChainSources::MixSourceMissing(mSourceKey);
}

bool cSideChainSelectPopup::IsSelfKeyed() const
{
    // Without a target, or with a mix source that the configuration no longer has, the popup
    // treats the channel as self keyed, although mSourceKey may still hold another key.
    return mTarget == nullptr || mSourceKey == mTarget->GetChannelStripKey() || SourceMissingFromConfiguration();
}

void cSideChainSelectPopup::SetChannel(cChannel* channel)
{
    mTarget = channel;
    // Existing rows are relabelled in place, so the list and its selection survive a change of
    // target. With a null target they keep their last key.
    if (mTarget)
        for (cSideChainSelectListWidgetPainter* row : qAsConst(mRows))
            row->SetCurrentChannel(mTarget->GetChannelStripKey());
    NotifySourceText();
}

void cSideChainSelectPopup::NotifySourceText()
{
    // The source or its name may have changed since the last run, so at most one name connection
    // is kept and it always belongs to the channel described now.
    disconnect(mSourceNameConnection);
    QString text;
    if (IsSelfKeyed())
    {
        text = SideChainSelectDetail::SelfKeyed();
    }
    else
    {
        cChannelManager* channels = SideChainSelectDetail::Channels(mServices.GetChannels());
        cChannel* channel = channels ? channels->GetChannel(mSourceKey) : nullptr;
        if (!channel)
        {
            // The key names a channel the manager does not have, or there is no manager; the raw
            // type and number are shown instead.
            text = QStringLiteral("Unknown: %1, %2").arg(int(mSourceKey.mType)).arg(int(mSourceKey.mNumber));
        }
        else
        {
            // For a stereo pair the left channel is described and its name followed, while the
            // type and number still come from mSourceKey.
            if (!channel->IsLeftHandSide() && channel->GetPairedChannel())
                channel = channel->GetPairedChannel();
            bool handled = false;
            text = SideChainSelectDetail::Describe(channel, mSourceKey.mType, mSourceKey.mNumber, handled);
            if (handled)
                mSourceNameConnection = connect(channel, qOverload<QString>(&cChannel::NameChanged), this,
                                                &cSideChainSelectPopup::NotifySourceText);
        }
    }
    emit SelectedSourceText(text);
}

void cSideChainSelectPopup::ChannelTypeChanged(int Index)
{
    // The earlier value is kept because CancelPressed can reach this slot through SetCurrentIndex.
    // Clearing the flag here would let CheckDirtyStatus run before the caller has picked its row.
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    // Emptying and refilling the list moves its selection; with the signal cut, CheckDirtyStatus
    // never sees a half-built list.
    disconnect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cSideChainSelectPopup::CheckDirtyStatus);
    mChannelList->RemoveAllItems();
    ClearRows();
    QList<cChannel*> channels;
    // Entry 0 is self keyed and has no channels; entries 1 to 8 map to cListedTypes[0] to
    // cListedTypes[7]. Any other index is logged and leaves the list empty.
    if (Index > 8 || Index < 0)
        KV_ERR("Unhandled ChannelType: %d", Index);
    else if (Index > 0)
        if (cChannelManager* manager = SideChainSelectDetail::Channels(mServices.GetChannels()))
            channels = manager->GetChannels(SideChainSelectDetail::cListedTypes[Index - 1]);
    mChannelList->setVisible(!channels.isEmpty());
    // Entry 0 is meant to be empty, so the notices show only when another entry yields no
    // channels.
    const bool notice = channels.isEmpty() && Index != 0;
    mNoChannels->setVisible(notice);
    mOfThisType->setVisible(notice);
    const sChannelStripKey current = mTarget ? mTarget->GetChannelStripKey() : sChannelStripKey();
    for (cChannel* channel : qAsConst(channels))
    {
        auto* row = new cSideChainSelectListWidgetPainter(channel, current);
        // Rows go into mRows and the list in the same order, because GetSelectedChannelStripKey
        // uses the list's selected index as an index into mRows.
        mRows.append(row);
        mChannelList->AddItemLater(row);
    }
    mChannelList->UpdateList();
    if (!mRows.isEmpty())
        mChannelList->SetSelectedIndex(0);
    connect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cSideChainSelectPopup::CheckDirtyStatus);
    if (!wasUpdating)
        mUpdating = false;
    CheckDirtyStatus();
}

void cSideChainSelectPopup::CancelPressed()
{
    // Also called by SetTargetChannelStripKey to bring the lists to a newly reported source, so it
    // must work from mSourceKey alone and not assume a button press.
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    if (mTarget == nullptr || IsSelfKeyed())
    {
        mTypeList->SetCurrentIndex(0);
    }
    else
    {
        // A type the list does not offer gives -1 and falls back to entry 0 with a trace.
        const int index = TypeListIndex(mSourceKey.mType);
        if (index < 0)
        {
            mTypeList->SetCurrentIndex(0);
            KV_ERR("Unhandled Channel Strip Type, %d, %d", int(mSourceKey.mType), int(mSourceKey.mNumber));
        }
        else
        {
            // The type goes first, since changing it rebuilds the rows; the source's row can only
            // be found and selected among the new ones.
            mTypeList->SetCurrentIndex(index);
            SetAvailableChannelListToTarget();
        }
    }
    if (!wasUpdating)
        mUpdating = false;
    // Does nothing if an outer update is still running; otherwise the buttons are set once, from
    // the final state of both lists.
    CheckDirtyStatus();
}

void cSideChainSelectPopup::SetAvailableChannelListToTarget()
{
    // If no row carries the source's key, the selection is left as it was, which after a rebuild
    // is the first row.
    for (cSideChainSelectListWidgetPainter* row : qAsConst(mRows))
        if (row->GetChannel() && row->GetChannel()->GetChannelStripKey() == mSourceKey)
        {
            mChannelList->SetSelectedItem(row);
            return;
        }
}

sChannelStripKey cSideChainSelectPopup::GetSelectedChannelStripKey() const
{
    if (!mTarget)
        return sChannelStripKey();
    const int index = mTypeList->CurrentIndex();
    // Entries 1 to 8 take their key from the selected row. An empty list or an index outside mRows
    // gives a default key rather than the target's, so it is not mistaken for self keyed.
    if (index >= 1 && index <= 8)
    {
        const int row = mChannelList->GetSelectedIndex();
        if (row < 0 || row >= mRows.size() || !mRows[row]->GetChannel())
            return sChannelStripKey();
        return mRows[row]->GetChannel()->GetChannelStripKey();
    }
    if (index != 0)
        KV_ERR("Unhandled ChannelType: %d", index);
    // Self keying is expressed as the target's own key, so Apply needs no separate command for it.
    return mTarget->GetChannelStripKey();
}

void cSideChainSelectPopup::CheckDirtyStatus()
{
    if (mUpdating)
        return;
    const sChannelStripKey selected = GetSelectedChannelStripKey();
    const bool differs = selected != mSourceKey;
    // With input 3 as source and input 5 selected, both buttons are enabled; going back to input 3
    // disables both. A key of type eChannelStripNone cannot be applied.
    mApply->setEnabled(differs && selected.mType != eChannelStripNone);
    // When the mix source is missing, the lists rest on self keyed while mSourceKey still differs,
    // so Cancel has nothing to return to and stays off.
    mCancel->setEnabled(differs && !SourceMissingFromConfiguration());
}

void cSideChainSelectPopup::ApplyPressed()
{
    if (!mTarget)
    {
        KV_ERR("no cahnnel!");
        return;
    }
    // mSourceKey is left alone here; it follows when the selection object reports the source
    // through SetTargetChannelStripKey.
    mSelection->SetChannel(GetSelectedChannelStripKey());
    Close();
}

void cSideChainSelectPopup::SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey)
{
    // The key is stored first, because both calls below read mSourceKey: one to place the lists,
    // the other to build the text. Any choice not yet applied is dropped.
    mSourceKey =
        SideChainSources::LeftOfPair(SideChainSelectDetail::Channels(mServices.GetChannels()), TargetChannelStripKey);
    CancelPressed();
    NotifySourceText();
}

void cSideChainSelectPopup::InputConfigurationChanged()
{
    // Sending the present key through again repeats the LeftOfPair step and the channel look-up
    // against the new configuration.
    SetTargetChannelStripKey(mSourceKey);
}

void cSideChainSelectPopup::MixerConfigurationChanged()
{
    SetTargetChannelStripKey(mSourceKey);
}

void cSideChainSelectPopup::Display()
{
    if (mParent)
        mParent->AddToLocalLayer(this, PopupRect(), UI_LAYER_5, true);
    mDisplaying = true;
}

void cSideChainSelectPopup::ExternalCloseRequest(QPoint Pos)
{
    // A touch inside the popup keeps it open. At a scale of 1 the rectangle spans x 220 to 569 and
    // y 70 to 529, so a touch at (570, 100) closes it.
    if (PopupRect().contains(Pos))
        return;
    Close();
}

void cSideChainSelectPopup::Close()
{
    if (mParent)
        mParent->RemoveFromLocalLayer(this);
    // Cleared before the type list is closed, so if that reports to ChannelTypeListClosed, the
    // channel list is not connected again for a popup that is going away.
    mDisplaying = false;
    mTypeList->CloseListBox();
    mChannelList->PublicRequestDisconnection();
}

void cSideChainSelectPopup::ChannelTypeListClosed(bool Visible)
{
    if (Visible)
        return;
    // The channel list asks for its connection only while the popup is up, the list is showing and
    // the choice can be applied; in every other case it gives the connection up.
    if (mDisplaying && mApply->isEnabled() && mChannelList->isVisible())
        mChannelList->PublicRequestConnection();
    else
        mChannelList->PublicRequestDisconnection();
}
