/*
 * Keeps twelve strip positions in step with the surface's selected bank and layer and hands them
 * to QML. Signals from the channels and the bank switcher end up in SyncBankAndLayer, which asks
 * for the strip keys of that bank and layer, turns them into channels and stores those in the
 * containers the QML strips bind to. The pending and current bank and layer, together with the
 * throttle flag, are the state these handlers share. Presses travel the other way, from QML
 * through the invokable methods to channel selection or to a processing tab. Aux send drivers are
 * registered per strip position first, and the CreateRemoveAuxSend methods then link them to the
 * input mixer. The form at the end creates the widget and gives it its place.
 */
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelWidget.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTimer>

#include <string>

namespace MultiChannelWidget
{
// The processing blocks' tabs (eProcessingState).
constexpr int cTabPreamp = 0;
constexpr int cTabGate = 2;
constexpr int cTabPEQ = 3;
constexpr int cTabComp = 5;
constexpr int cTabFXUnit = 9;
constexpr int cTabFilter = 10;
// Layers count downwards from 0 at the top, so the lowest layer has the largest number.
constexpr UBYTE cLowestLayer = 6;
constexpr char cSource[] = "qrc:/Processing/Overview/MultiChannelWidget.qml";
} // namespace MultiChannelWidget

// The equality test spares the strip's QML bindings a re-evaluation when a re-sync finds the same
// channel in the same position. mChannel is a QPointer, so a channel destroyed elsewhere reads as
// null here instead of dangling.
void cMultiChannelWidgetChannelContainer::SetChannel(cChannel* channel)
{
    if (mChannel == channel)
        return;
    mChannel = channel;
    emit channelChanged();
}

// The fallbacks are filled in only where the caller left a function empty. They capture the
// channels and bank switcher pointers as they are at construction, and they answer null, an empty
// list, false or 0 when those are missing. mShowProcessingTab gets no fallback, which is why
// Navigate tests it before the call.
cMultiChannelWidget::cMultiChannelWidget(sMultiChannelViewServices services, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , mServices(std::move(services))
{
    iUIChannels* channels = mServices.mStrips.mChannels;
    cUIBankSwitcherManager* banks = BankSwitcher();
    if (!mServices.mChannelOf)
        mServices.mChannelOf = [channels](sChannelStripKey key) -> cChannel* {
            return channels && channels->GetChannelManager() ? channels->GetChannelManager()->GetChannel(key) : nullptr;
        };
    if (!mServices.mSelect)
        mServices.mSelect = [channels](sChannelStripKey key) {
            if (channels)
                channels->SelectChannel(key);
        };
    if (!mServices.mVisibleKeys)
        mServices.mVisibleKeys = [banks](eBank bank, UBYTE layer) {
            return banks ? banks->GetVisibleChannelStripKeys(bank, layer) : QList<sChannelStripKey>();
        };
    if (!mServices.mSpillKeys)
        mServices.mSpillKeys = [banks](eBank bank, UBYTE layer) {
            return banks ? banks->GetSpillChannelStripKeys(bank, layer) : QList<sChannelStripKey>();
        };
    if (!mServices.mBankSpilt)
        mServices.mBankSpilt = [banks](eBank bank) { return banks && banks->GetBankSpilt(bank); };
    if (!mServices.mLayerDeselected)
        mServices.mLayerDeselected = [banks](eBank bank) { return banks && banks->GetBankLayerDeselected(bank); };
    if (!mServices.mStripCount)
        mServices.mStripCount = [banks](eBank bank) { return banks ? int(banks->GetNumberOfStrips(bank)) : 0; };

    // This has to follow the fallbacks, because Setup already runs a re-sync that calls them, and
    // calling an empty std::function throws. SetupQML comes after Setup so that the containers,
    // texts and flags exist when the QML first reads them.
    Setup();
    SetupQML();
    ConnectSignals();
    if (banks)
    {
        // The switcher is remembered in mListenedBanks so that the destructor unregisters from
        // this same object.
        banks->ListenToBankConfigurationChanges(this);
        mListenedBanks = banks;
    }
    // The widget filters its own events. Installing the filter here, before the form sets the
    // geometry, lets eventFilter see the first move as well.
    installEventFilter(this);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Tells Qt that the widget paints all of its own pixels, so Qt does not erase the area before
    // a repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Base classes are destroyed after this class's members, so QML items left to the base destructor
// would outlive mServices. mListenedBanks is a QPointer: a switcher that has already been
// destroyed reads as null and is skipped. Without loaded QML rootObject() is null, and deleting
// null does nothing.
cMultiChannelWidget::~cMultiChannelWidget()
{
    // The switcher the view listens to, whatever the services reach now.
    if (mListenedBanks)
        mListenedBanks->StopListeningToBankConfigurationChanges(this);
    // The view's strips go before the services they were given.
    delete rootObject();
}

void cMultiChannelWidget::Setup()
{
    using namespace MultiChannelWidget;
    // The containers are created once and belong to the model. A re-sync swaps only the channel
    // inside each, so a container's index is its strip position for good. The three driver lists
    // grow in the same loop, which gives each strip position a map of its own.
    mContainers = new QQmlObjectListModel<cMultiChannelWidgetChannelContainer>(this, QByteArray(), QByteArray());
    for (int i = 0; i < cMaxStrips; ++i)
    {
        mContainers->append(new cMultiChannelWidgetChannelContainer(mContainers));
        mAuxSendGainDrivers.append(QMap<int, cQtSignalSlotContinuousControllerDriver*>());
        mAuxSendOnDrivers.append(QMap<int, cQtSignalSlotSwitchDriver*>());
        mAuxSendPrePostDrivers.append(QMap<int, cQtSignalSlotSwitchDriver*>());
    }
    iUIChannels* channels = mServices.mStrips.mChannels;
    mSelectedChannel = channels ? channels->GetCurrentlySelectedChannel() : nullptr;
    emit selectedChannelChanged();

    mThrottleEngaged = false;
    // Without channels this asks for bank 3 (cNoBank) and layer 0. Layer 0 differs from the
    // initial 255, so the re-sync still runs and fills twelve empty strips, with twelve empty
    // source texts and twelve false preamp flags.
    SyncBankAndLayer(channels ? int(channels->GetCurrentlySelectedBank()) : cNoBank,
                     channels ? channels->GetCurrentlySelectedLayer() : 0, false);
    // The re-sync above has engaged the throttle. Opening it again lets the first request after
    // construction run at once instead of waiting for a tick.
    mThrottleEngaged = false;
    mTargetHighlights = false;
    mListenHighlights = false;

    iUICopyPasteResetManager* copyPasteManager = mServices.mStrips.mCopyPaste;
    if (cCopyPasteResetSignals* copyPaste = copyPasteManager ? copyPasteManager->CopyPasteResetSignals() : nullptr)
    {
        connect(copyPaste, &cCopyPasteResetSignals::CPRHighlightWidgetsVisible, this,
                [this](bool visible) { SetTargetHighlightWidgetsVisible(visible); });
        // A copied target only switches the highlights on; switching them off comes through the
        // visibility signal connected above.
        connect(copyPaste, &cCopyPasteResetSignals::MostRecentCopiedTarget, this,
                [this]() { SetTargetHighlightWidgetsVisible(true); });
    }
    else
        KV_ERR("Copy Paste Reset manager not created");
    iUIListenManager* listenManager = mServices.mStrips.mListen;
    if (cListenSignals* listen = listenManager ? listenManager->ListenSignals() : nullptr)
        connect(listen, &cListenSignals::ListenSwitchStatusChanged, this,
                &cMultiChannelWidget::SetListenHighlightsVisible);
    else
        KV_ERR("Listen manager not created");
    setFocusPolicy(Qt::NoFocus);
    // The timer repeats freely and is not restarted by a re-sync, so the wait is at most one
    // period and often shorter. With 200 ms, a re-sync made 150 ms after a tick is followed by the
    // next tick about 50 ms later.
    mThrottle = new QTimer(this);
    connect(mThrottle, &QTimer::timeout, this, &cMultiChannelWidget::ReleaseUpdateThrottle);
    if (mServices.mThrottleMs > 0)
        mThrottle->start(mServices.mThrottleMs);
}

void cMultiChannelWidget::SetupQML()
{
    // The context property and the attached services must be in place before setSource, since the
    // QML evaluates its bindings to "owner" while it loads.
    GetPageContext()->setContextProperty(QStringLiteral("owner"), this);
    // The strips' highlights find the form's services through the view's
    // context, which lies outside the widget's parents.
    cUIServices::Attach(GetPageContext(), mServices.mUI);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    if (mServices.mLoadQml)
        setSource(QUrl(QString::fromLatin1(MultiChannelWidget::cSource)));
}

iUIChannel* cMultiChannelWidget::highlightChannel(cChannel* Channel) const
{
    iUIChannelSelection* selection = mServices.mUI ? mServices.mUI->GetChannelSelection() : nullptr;
    return Channel && selection ? selection->GetChannel(Channel->GetChannelStripKey()) : nullptr;
}

// Returns early without channel signals, and in that case the bank switcher's signals stay
// unconnected too.
void cMultiChannelWidget::ConnectSignals()
{
    cUIChannelSignals* channels = mServices.mStrips.mChannels ? mServices.mStrips.mChannels->ChannelSignals() : nullptr;
    if (!channels)
        return;
    connect(channels, &cUIChannelSignals::ChannelChanged, this, &cMultiChannelWidget::ChangeChannel);
    connect(channels, &cUIChannelSignals::StripSelected, this, &cMultiChannelWidget::StripSelected);
    connect(channels, &cUIChannelSignals::InputConfigurationChanged, this,
            &cMultiChannelWidget::InputConfigurationChanged);
    connect(channels, &cUIChannelSignals::MixerConfigurationChanged, this,
            &cMultiChannelWidget::MixerConfigurationChanged);
    connect(channels, &cUIChannelSignals::SpillChannelChanged, this, &cMultiChannelWidget::SpillChannelChangedSlot);
    if (cUIBankSwitcherManager* banks = BankSwitcher())
    {
        connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerPressed, this,
                &cMultiChannelWidget::BankSwitcherLayerPressed);
        connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerChange, this,
                &cMultiChannelWidget::BankSwitcherLayerChanged);
        connect(banks, &cUIBankSwitcherManager::HomePressed, this, &cMultiChannelWidget::HomePressed);
        connect(banks, &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged, this,
                &cMultiChannelWidget::VisibleChannelStripsAssignmentsChanged);
        connect(banks, &cUIBankSwitcherManager::BankSpillConfigurationChanged, this,
                &cMultiChannelWidget::BankSpillConfigurationChangedSlot);
    }
}

cUIBankSwitcherManager* cMultiChannelWidget::BankSwitcher() const
{
    return mServices.mStrips.mBanks ? mServices.mStrips.mBanks->GetUIBankSwitcherManager() : nullptr;
}

QString cMultiChannelWidget::channelMapperName() const
{
    return QString::fromStdString(mServices.mStrips.Engine(ChannelMapperProtocol::cName));
}

double cMultiChannelWidget::screenScalingFactor() const
{
    return cScreenScaling::GetScalingFactor();
}

// Null stands for an empty strip as well as for an index out of range, so callers need a single
// check.
cChannel* cMultiChannelWidget::StripChannel(int strip) const
{
    return strip >= 0 && strip < mContainers->count() ? mContainers->at(strip)->channel() : nullptr;
}

// Empty positions stay in the list as null, so an index in it is a strip position and matches
// mSourceStrings and mHasPreamp.
QList<cChannel*> cMultiChannelWidget::StripChannels() const
{
    QList<cChannel*> channels;
    for (int i = 0; i < mContainers->count(); ++i)
        channels << mContainers->at(i)->channel();
    return channels;
}

// Only logs a mismatch and repairs nothing. Pending and current values have to agree only while no
// request is waiting, so callers test mRequestPending first.
void cMultiChannelWidget::ValidateState()
{
    if (mPendingBank != mCurrentBank)
        KV_ERR("Pending bank != current bank");
    if (mPendingLayer != mCurrentLayer)
        KV_ERR("Pending layer != current layer");
}

void cMultiChannelWidget::SyncBankAndLayer(int bank, UBYTE layer, bool force)
{
    if (!mRequestPending)
        ValidateState();
    // The request is recorded before the throttle is looked at, so a throttled call leaves behind
    // all that ReleaseUpdateThrottle needs to replay it.
    mPendingBank = bank;
    mPendingLayer = layer;
    mPendingForce = force;
    mRequestPending = true;
    if (mThrottleEngaged)
        return;
    mRequestPending = false;

    // Bank 3 means no bank and must not reach the switcher's functions, hence the range test.
    // Comparing the spill state as well catches a bank that was spilt or unspilt while bank and
    // layer stayed the same.
    const bool spilt = bank >= 0 && bank <= 2 && mServices.mBankSpilt(eBank(bank));
    if (force || bank != mCurrentBank || layer != mCurrentLayer || spilt != mBankSpilt)
    {
        // Engaged before any signal goes out. A slot that asks for another re-sync during this one
        // is then parked as pending instead of re-entering the half-finished update.
        mThrottleEngaged = true;
        const bool bankChanged = UpdateToNewBank(bank) || bank != mCurrentBank;
        mCurrentBank = bank;
        UpdateToNewLayer(layer);
        // The old channels must be read before the loop below overwrites the containers; otherwise
        // their signals could no longer be disconnected.
        const QList<cChannel*> oldChannels = StripChannels();
        mBankSpilt = mCurrentBank >= 0 && mCurrentBank <= 2 && mServices.mBankSpilt(eBank(mCurrentBank));
        QList<sChannelStripKey> keys;
        if (mCurrentBank >= 0 && mCurrentBank <= 2)
            keys = mBankSpilt ? mServices.mSpillKeys(eBank(mCurrentBank), mCurrentLayer)
                              : mServices.mVisibleKeys(eBank(mCurrentBank), mCurrentLayer);
        for (int i = 0; i < cMaxStrips; ++i)
        {
            // Positions past the end of the key list are cleared, and keys past the twelfth are
            // ignored. With 8 keys, strips 0 to 7 are looked up and strips 8 to 11 become null.
            cChannel* channel = i < keys.size() ? mServices.mChannelOf(keys[i]) : nullptr;
            // The right-hand side of a stereo input or main is not shown by itself. Its position
            // stays empty and the later strips do not move up: with a pair at keys 4 and 5, strip
            // 4 shows the left side, strip 5 is null and strip 6 still shows key 6.
            if (channel && (channel->isInput() || channel->IsMain()) && channel->IsStereo() &&
                !channel->IsLeftHandSide())
                channel = nullptr;
            mContainers->at(i)->SetChannel(channel);
        }
        UpdateChannelProperties();
        CreateRemoveSignals(oldChannels, StripChannels());
        if (bankChanged)
            emit currentBankChanged();
    }
    // A slot called during the update may have parked a new request. Pending and current values
    // then differ rightly, so the check is left out.
    if (!mRequestPending)
        ValidateState();
}

// Stores the new bank itself and returns true only for a change to something other than cNoBank.
// Going to cNoBank leaves the strip count as it was. mNumberOfStrips starts at 255, so the first
// ordinary count is announced as a change.
bool cMultiChannelWidget::UpdateToNewBank(int bank)
{
    if (bank == mCurrentBank)
        return false;
    mCurrentBank = bank;
    int strips = 0;
    if (bank == cNoBank)
        return false;
    if (bank >= 0 && bank <= 2)
        strips = mServices.mStripCount(eBank(bank));
    else
        KV_ERR("Unknown Bank in cInputMultiChannelWidget");
    if (strips != mNumberOfStrips)
    {
        mNumberOfStrips = strips;
        emit numberOfStripsChanged();
    }
    return true;
}

bool cMultiChannelWidget::UpdateToNewLayer(UBYTE layer)
{
    if (layer == mCurrentLayer)
        return false;
    mCurrentLayer = layer;
    // Layer 0 allows only down, layer 6 only up, and a layer between them, such as 3, allows both.
    mCanChangeLayerUp = layer != 0;
    mCanChangeLayerDown = layer < MultiChannelWidget::cLowestLayer;
    emit canChangeLayerDownChanged();
    emit canChangeLayerUpChanged();
    return true;
}

// Rebuilds both lists from the containers, so it must run after the channels have been set. Empty
// strips add an empty text and false, which keeps one entry per position.
void cMultiChannelWidget::UpdateChannelProperties()
{
    mSourceStrings.clear();
    mHasPreamp.clear();
    for (cChannel* channel : StripChannels())
    {
        mSourceStrings << BuildChannelSourceString(channel);
        mHasPreamp << DoesChannelHavePreamp(channel);
    }
    emit sourceStringsChanged();
    emit hasPreampChanged();
}

// A channel present before and after is disconnected and then connected again, which leaves it
// with one connection. Qt::UniqueConnection keeps that so if the channel stands in more than one
// position; a second connection would run ReceivePointUpdated twice per signal.
void cMultiChannelWidget::CreateRemoveSignals(const QList<cChannel*>& oldChannels, const QList<cChannel*>& newChannels)
{
    for (cChannel* channel : oldChannels)
        if (channel)
            disconnect(channel, &cChannel::ChannelStartReceivePointUpdated, this,
                       &cMultiChannelWidget::ReceivePointUpdated);
    for (cChannel* channel : newChannels)
        if (channel)
            connect(channel, &cChannel::ChannelStartReceivePointUpdated, this,
                    &cMultiChannelWidget::ReceivePointUpdated, Qt::UniqueConnection);
}

QString cMultiChannelWidget::BuildChannelSourceString(const cChannel* channel)
{
    if (!channel || !channel->HasChannelTypeGotPreamp())
        return QString();
    const cAudioSendPoint* source = channel->GetInputSource();
    if (!source)
        return QString();
    // Commas are taken out of the channel's own description, while the pair's description keeps
    // its comma as the mark for where its second part starts.
    QString own = source->GetDescription();
    own.remove(QLatin1Char(','));
    if (!channel->IsStereo() || source->GetSource().mSourceType == eAudioSourceNone)
        return own;
    const cChannel* paired = channel->GetPairedChannel();
    const cAudioSendPoint* pairSource = paired ? paired->GetInputSource() : nullptr;
    const QString pair = pairSource ? pairSource->GetDescription() : QString();
    const int comma = pair.indexOf(QLatin1Char(','));
    if (comma < 0)
        return own;
    // The offset of 2 skips the comma and the one character after it. With "A, 1" for the channel
    // and "A, 2" for its pair, own is "A 1", the comma is at index 1, mid(3) gives "2", and the
    // result is "A 1/2".
    return QStringLiteral("%1/%2").arg(own, pair.mid(comma + 2));
}

bool cMultiChannelWidget::DoesChannelHavePreamp(const cChannel* channel)
{
    if (!channel || !channel->HasChannelTypeGotPreamp())
        return false;
    const cAudioSendPoint* source = channel->GetInputSource();
    if (!source || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return false;
    // The parent type is tested first, and the cast then confirms it: a parent that is not a
    // cSocket gives null and counts as having no preamp.
    const auto* socket = dynamic_cast<const cSocket*>(source->GetParent());
    return socket && socket->HasPreamp();
}

void cMultiChannelWidget::ReceivePointUpdated(cChannel* Channel)
{
    const int strip = StripChannels().indexOf(Channel);
    // The null test matters because indexOf(nullptr) would find the first empty strip. A channel
    // that is no longer shown gives -1 and is ignored.
    if (!Channel || strip < 0 || strip >= mSourceStrings.size())
        return;
    mSourceStrings[strip] = BuildChannelSourceString(Channel);
    emit sourceStringsChanged();
    mHasPreamp[strip] = DoesChannelHavePreamp(Channel);
    emit hasPreampChanged();
}

void cMultiChannelWidget::ReleaseUpdateThrottle()
{
    // The throttle must open before the replay, or SyncBankAndLayer would merely park the request
    // again. A replay that changes the strips engages it anew; one that finds nothing to do leaves
    // it open.
    mThrottleEngaged = false;
    if (mRequestPending)
        SyncBankAndLayer(mPendingBank, mPendingLayer, mPendingForce);
}

void cMultiChannelWidget::ChangeChannel(cChannel* Channel)
{
    mSelectedChannel = Channel;
    emit selectedChannelChanged();
}

void cMultiChannelWidget::StripSelected(UBYTE, eBank Bank, UBYTE Layer)
{
    // The view follows a selection to its bank and layer; the strip number plays no part.
    SyncBankAndLayer(Bank, Layer, false);
}

void cMultiChannelWidget::BankSwitcherLayerPressed(eBank Bank, UBYTE Layer)
{
    if (mServices.mLayerDeselected(Bank))
        return;
    SyncBankAndLayer(Bank, Layer, false);
}

void cMultiChannelWidget::BankSwitcherLayerChanged(eBank Bank, UBYTE Layer)
{
    // A layer change in a bank that is not on show leaves the strips alone.
    if (int(Bank) == mCurrentBank)
        SyncBankAndLayer(Bank, Layer, false);
}

void cMultiChannelWidget::HomePressed(UBYTE Pressed)
{
    // Acts on the press and ignores the release, which arrives with 0.
    if (Pressed)
        SyncBankAndLayer(0, 0, false);
}

void cMultiChannelWidget::VisibleChannelStripsAssignmentsChanged()
{
    // Uses the pending pair, because the current one would replace a waiting bank change with the
    // old bank. Force is needed since bank and layer are the same and only the channels behind
    // them have changed.
    SyncBankAndLayer(mPendingBank, mPendingLayer, true);
}

void cMultiChannelWidget::BankSpillConfigurationChangedSlot(eBank Bank)
{
    if (int(Bank) == mPendingBank)
        SyncBankAndLayer(Bank, mPendingLayer, true);
}

void cMultiChannelWidget::InputConfigurationChanged()
{
    SyncBankAndLayer(mPendingBank, mPendingLayer, true);
}

void cMultiChannelWidget::MixerConfigurationChanged()
{
    SyncBankAndLayer(mPendingBank, mPendingLayer, true);
}

void cMultiChannelWidget::SpillChannelChangedSlot(cChannel* SpillChannel)
{
    if (!SpillChannel)
        return;
    // The lowest-numbered spilt bank wins: with banks 1 and 2 spilt, the view goes to bank 1,
    // layer 0.
    for (int bank = 0; bank <= 2; ++bank)
        if (mServices.mBankSpilt(eBank(bank)))
        {
            SyncBankAndLayer(bank, 0, false);
            return;
        }
}

void cMultiChannelWidget::SetTargetHighlightWidgetsVisible(bool Visible)
{
    if (mTargetHighlights == Visible)
        return;
    mTargetHighlights = Visible;
    // The property is the OR of the target and listen flags, so this signal may fire while the
    // combined value stays true.
    emit highlightWidgetsVisibleChanged();
}

void cMultiChannelWidget::SetListenHighlightsVisible(bool Visible)
{
    if (mListenHighlights == Visible)
        return;
    mListenHighlights = Visible;
    emit highlightWidgetsVisibleChanged();
}

void cMultiChannelWidget::BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes)
{
    // The lambda holds its own copy of the changes, as the caller's list may be gone by the time
    // it runs. The call is queued even on the GUI thread, and Qt drops it if the widget is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this, Changes]() { BankConfigurationChangedSlot(Changes); }, Qt::QueuedConnection);
}

void cMultiChannelWidget::BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes)
{
    for (const cUIBankSwitcherManager::sUIStripAssignmentEvent& change : Changes)
        if (int(change.mBank) == mPendingBank && change.mLayer == mPendingLayer)
        {
            // One match is enough, because a forced re-sync reads all strip positions again.
            SyncBankAndLayer(change.mBank, change.mLayer, true);
            return;
        }
}

void cMultiChannelWidget::Navigate(int tab)
{
    // While highlights are visible, a press on a block does not change the tab; selectStrip holds
    // back in the same way.
    if (highlightWidgetsVisible() || !mServices.mShowProcessingTab)
        return;
    mServices.mShowProcessingTab(tab);
}

void cMultiChannelWidget::selectStrip(int StripNumber)
{
    const cChannel* channel = StripChannel(StripNumber);
    // mSelectedChannel is not touched here; it follows when the ChannelChanged signal reaches
    // ChangeChannel.
    if (channel && !highlightWidgetsVisible())
        mServices.mSelect(channel->GetChannelStripKey());
}

void cMultiChannelWidget::preampMousePressed(cChannel*)
{
    Navigate(MultiChannelWidget::cTabPreamp);
}

void cMultiChannelWidget::gateMousePressed(cChannel*)
{
    Navigate(MultiChannelWidget::cTabGate);
}

void cMultiChannelWidget::filtersMousePressed(cChannel*)
{
    Navigate(MultiChannelWidget::cTabFilter);
}

void cMultiChannelWidget::peqMousePressed(cChannel*)
{
    Navigate(MultiChannelWidget::cTabPEQ);
}

void cMultiChannelWidget::compMousePressed(cChannel*)
{
    Navigate(MultiChannelWidget::cTabComp);
}

void cMultiChannelWidget::fxMousePressed(cChannel*)
{
    Navigate(MultiChannelWidget::cTabFXUnit);
}

void cMultiChannelWidget::dyn6MousePressed(cChannel*) {}

void cMultiChannelWidget::outputMousePressed(cChannel*) {}

// ChannelNumber is the key that LinkAuxSends later looks up as the mix number. Registering a
// second driver for the same strip and number replaces the first, and a strip index outside 0 to
// 11 is ignored.
void cMultiChannelWidget::auxSendGainDriverCreated(int StripIndex, int ChannelNumber,
                                                   cQtSignalSlotContinuousControllerDriver* AuxSendGainDriver)
{
    if (StripIndex >= 0 && StripIndex < cMaxStrips)
        mAuxSendGainDrivers[StripIndex][ChannelNumber] = AuxSendGainDriver;
}

void cMultiChannelWidget::auxSendOnDriverCreated(int StripIndex, int ChannelNumber,
                                                 cQtSignalSlotSwitchDriver* AuxSendOnDriver)
{
    if (StripIndex >= 0 && StripIndex < cMaxStrips)
        mAuxSendOnDrivers[StripIndex][ChannelNumber] = AuxSendOnDriver;
}

void cMultiChannelWidget::auxSendPrePostDriverCreated(int StripIndex, int ChannelNumber,
                                                      cQtSignalSlotSwitchDriver* AuxSendPrePostDriver)
{
    if (StripIndex >= 0 && StripIndex < cMaxStrips)
        mAuxSendPrePostDrivers[StripIndex][ChannelNumber] = AuxSendPrePostDriver;
}

namespace MultiChannelWidget
{
// One link per aux (mono or stereo) of the engine's mixer configuration for
// which the strip position has a driver: from the input mixer's parameter of
// the family for (input, mix) to the driver.
template<typename tDriver>
void LinkAuxSends(cSystemBuilder* builder, const cChannel* channel, UBYTE remove, int strip,
                  const QList<QMap<int, tDriver*>>& drivers, InputMixerProtocol::eFamily family, UWORD driverParameter)
{
    if (!channel || !channel->isInput() || strip < 0 || strip >= drivers.size())
        return;
    // Starts from the defaults, so the settings hold defined values before the configuration
    // source writes to them.
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    const std::string source = channel->GetMixerName();
    if (source.empty())
        return;
    for (int mix = 0; mix < InputMixerProtocol::cNumberOfMixes; ++mix)
    {
        const eChannelStripType type = mixer.GetChannelStripKeyFromMixNumber(UBYTE(mix)).mType;
        // value() returns null for a mix without a driver and, unlike operator[], adds no entry to
        // the map.
        const tDriver* driver = drivers[strip].value(mix);
        if ((type != eChannelStripMonoAux && type != eChannelStripStereoAux) || !driver)
            continue;
        // Building and queueing stay in one statement because the temporary byte array behind
        // constData() lives only until its end. A pointer to the name kept in a variable of its
        // own would dangle.
        cStripLinkGroup::Queue(
            builder,
            CreateLinkingCommand(source.c_str(),
                                 ParameterFamily::Method(family, UBYTE(channel->GetChannelNumber()), UBYTE(mix)),
                                 driver->netObjectName().toLatin1().constData(), driverParameter, false, remove, 1),
            false);
    }
}
} // namespace MultiChannelWidget

// An unlink is built from the same parts as the link, so Remove needs the channel and strip index
// that were used for linking, with the driver still registered.
void cMultiChannelWidget::CreateRemoveAuxSendGainAssignments(cChannel* Channel, UBYTE Remove, int StripIndex)
{
    MultiChannelWidget::LinkAuxSends(mServices.mStrips.mBuilder, Channel, Remove, StripIndex, mAuxSendGainDrivers,
                                     InputMixerProtocol::eSendLevel, M_CONTINUOUS_CONTROLLER_VALUE);
}

void cMultiChannelWidget::CreateRemoveAuxSendOnAssignments(cChannel* Channel, UBYTE Remove, int StripIndex)
{
    // On and pre/post sends are switches, so they link to the driver's switch value, where the
    // gain links to a continuous controller value.
    MultiChannelWidget::LinkAuxSends(mServices.mStrips.mBuilder, Channel, Remove, StripIndex, mAuxSendOnDrivers,
                                     InputMixerProtocol::eAuxOn, M_SWITCH_VALUE);
}

void cMultiChannelWidget::CreateRemoveAuxSendPrePostAssignments(cChannel* Channel, UBYTE Remove, int StripIndex)
{
    MultiChannelWidget::LinkAuxSends(mServices.mStrips.mBuilder, Channel, Remove, StripIndex, mAuxSendPrePostDrivers,
                                     InputMixerProtocol::eAuxPre, M_SWITCH_VALUE);
}

namespace
{
// The touch-screen dialog the widget shows in; its own window outside one.
QWidget* BackgroundOwner(QWidget* widget)
{
    // The search starts at the parent and the nearest dialog wins. Either result is the widget
    // itself or one of its ancestors, which mapTo in eventFilter requires.
    for (QWidget* above = widget->parentWidget(); above != nullptr; above = above->parentWidget())
        if (qobject_cast<cUserInterfaceDialog*>(above) != nullptr)
            return above;
    return widget->window();
}
} // namespace

bool cMultiChannelWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Move)
    {
        // The screen's background lies under the whole touch-screen dialog,
        // wherever the dialog stands in the program's window.
        const QPoint origin = mapTo(BackgroundOwner(this), QPoint(0, 0));
        // If the widget lies at (10, 10) in the form and the form at (0, 40) in the dialog, the
        // offsets become 10 and 50.
        mBackgroundOffsetX = origin.x();
        mBackgroundOffsetY = origin.y();
        emit backgroundOffsetXChanged();
        emit backgroundOffsetYChanged();
    }
    // The move is only observed; the base class still decides whether the event is consumed.
    return cQQuickWidgetWithOwnContext::eventFilter(watched, event);
}

cMultiChannelOverviewForm::cMultiChannelOverviewForm(sMultiChannelViewServices services, QWidget* parent)
    : cFormBase(parent)
{
    setObjectName(QStringLiteral("MultiChannelOverviewForm"));
    mHelpKey = QStringLiteral("Bank");
    resize(790, 557);
    // The form is the widget's Qt parent and deletes it, so the destructor has nothing to do for
    // it.
    mWidget = new cMultiChannelWidget(std::move(services), this);
    mWidget->setObjectName(QStringLiteral("widget"));
    // Leaves a margin of 10 at the left, top and right (10 + 770 + 10 = 790) and 7 at the bottom
    // (557 - 550). These are unscaled sizes, set before the scaling calls below.
    mWidget->setGeometry(10, 10, 770, 540);
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
}

cMultiChannelOverviewForm::~cMultiChannelOverviewForm() = default;
