/*
 * Builds the drivers behind one channel strip of the on-screen surface, names and links them to
 * the surface's objects, and turns their raw values into display texts and highlight flags. Driver
 * signals pass into the strip's own notify signals, and the getters then compute the text afresh
 * from the driver's current value. The shown channel and the selected mix channel arrive
 * separately; a change in either one recalculates the highlights from the routing between them.
 * The pad driver is the exception among the links: it follows the preamp of the shown channel's
 * socket, so it must be unlinked before the channel or socket is replaced.
 */
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlStrip.h"

#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotStringDriver.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "Surface/Protocol/CustomRotaryProtocol.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMEditor/OnScreenSurface/SurfaceModel.h"
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBackEnd.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

namespace
{
// The channel meter: -48 dB to 0 in 1/256 dB, from off; the gain-reduction
// meter: -20 dB to 0, from 0.
constexpr GAIN cChannelMeterBottom = -12288;
constexpr GAIN cGRMeterBottom = -5120;
// The gain rotary's value with the pad in, in 1/256 dB.
constexpr double cPadExponent = -5120.0;
// Kept as a plain int because the PermissionChanged slot takes an int; it is cast to
// eUserPermissions when the current user's permission is queried.
constexpr int cRotaryFunctionPermission = 6;

// The socket that owns the channel's input source, when the owner is one.
cSocket* SocketOf(const cChannel* channel)
{
    // A null channel and a channel without an input source both end in null here, so callers need
    // no check of their own.
    const cAudioSendPoint* point = channel ? channel->GetInputSource() : nullptr;
    if (!point || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    // The parent type has been tested already; the cast still gives null if the parent object is
    // not a cSocket.
    return dynamic_cast<cSocket*>(point->GetParent());
}

// Makes a switch driver that reads at the surface's common divider and already carries its net
// name. The caller owns it; the strip frees its switches through DeleteDriver.
cQtSignalSlotSwitchDriver* NewSwitch(const QString& name)
{
    auto* driver = new cQtSignalSlotSwitchDriver(nullptr, OnScreenSurface::cReadDivider, true);
    driver->setNetObjectName(name, true);
    return driver;
}

// Clears the member first, then emits the change signal, then deletes. A binding that reads the
// property again on the signal therefore gets null instead of a pointer to an object about to die.
// Pass nullptr as the signal for a driver that has no property.
template<class tDriver>
void DeleteDriver(tDriver*& driver, cSurfaceQmlStrip* strip, void (cSurfaceQmlStrip::*changed)())
{
    tDriver* taken = driver;
    driver = nullptr;
    if (changed)
        emit(strip->*changed)();
    delete taken;
}
} // namespace

// Each driver gets its net name before the matching link is created from the same coordinates, so
// the two calls must keep using identical arguments. Some functions are addressed by bank and
// index within the bank (pre/post, on, name, colour, type, peak, rotary type), the others by the
// strip number.
cSurfaceQmlStrip::cSurfaceQmlStrip(int stripNumber, int bankNumber, int stripIndexInBank, cSurfaceQmlBackEnd* backEnd,
                                   QObject* parent)
    : QObject(parent)
    , mBackEnd(backEnd)
    , mStripNumber(stripNumber)
    , mBankNumber(bankNumber)
    , mStripIndexInBank(stripIndexInBank)
    , mGainFormat(new cKVCCFormat(cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::NO_DECIMAL_PLACES, false))
    , mLevelFormat(new cKVCCFormat(cKVCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cKVCCFormat::ONE_DECIMAL_PLACE, false))
    , mFrequencyFormat(new cKVCCFormat(cKVCCFormat::FREQ_HZ, cKVCCFormat::ONE_DECIMAL_PLACE, false))
{
    // Parenting hands the formats to QObject, which deletes them with the strip; the destructor
    // does not mention them.
    mGainFormat->setParent(this);
    mLevelFormat->setParent(this);
    mFrequencyFormat->setParent(this);
    // A missing back end is logged but construction goes on. Later uses test the pointer, so such
    // a strip still has its drivers but gets no holder, no highlights and function index 0.
    if (!mBackEnd)
        KV_ERR("Back end should not be null");
    else
    {
        // The function list and its driver belong to the back end, and the strip's properties only
        // read through to it, so its change signals are passed on as the strip's own.
        connect(mBackEnd, &cSurfaceQmlBackEnd::rotaryFunctionTextListChanged, this,
                &cSurfaceQmlStrip::rotaryFunctionTextListChanged);
        connect(mBackEnd, &cSurfaceQmlBackEnd::rotaryFunctionDriverChanged, this,
                &cSurfaceQmlStrip::rotaryFunctionDriverChanged);
    }
    const cQmlAssignmentsUtility& u = *cQmlAssignmentsUtility::GetInstance();
    const int bank = mBankNumber;
    const int index = mStripIndexInBank;
    const int strip = mStripNumber;

    mPrePostSwitch = new cQtSignalSlotSwitchNonPollingDriver;
    mPrePostSwitch->setNetObjectName(u.qmlControlSurfaceChannelPrePostSwitchName(bank, index));
    u.createControlSurfaceChannelPrePostSwitchLink(bank, index);
    mPrePostLED = NewSwitch(u.qmlControlSurfaceChannelPrePostLEDName(bank, index));
    u.createControlSurfaceChannelPrePostLEDLink(bank, index);
    mPrePostMode = NewSwitch(u.qmlControlSurfaceChannelPrePostModeName(bank, index));
    u.createControlSurfaceChannelPrePostModeLink(bank, index);
    mOnSwitch = new cQtSignalSlotSwitchNonPollingDriver;
    mOnSwitch->setNetObjectName(u.qmlControlSurfaceChannelOnSwitchName(bank, index));
    u.createControlSurfaceChannelOnSwitchLink(bank, index);
    mOnLED = NewSwitch(u.qmlControlSurfaceChannelOnLEDName(bank, index));
    u.createControlSurfaceChannelOnLEDLink(bank, index);
    mOnMode = NewSwitch(u.qmlControlSurfaceChannelOnModeName(bank, index));
    u.createControlSurfaceChannelOnModeLink(bank, index);

    mRotaries = new QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>(this);
    // Rotary names count from 1, while the list and the function switch count from 0. The lambda
    // therefore reports r - 1: rotary 1 is index 0 and rotary 7 is index 6.
    for (int r = 1; r <= cNumberOfRotaries; ++r)
    {
        auto* rotary =
            new cQtSignalSlotContinuousControllerDriver(nullptr, 0, 0xFFFF, false, OnScreenSurface::cReadDivider);
        rotary->setNetObjectName(u.qmlControlSurfaceChannelRotaryName(r, strip));
        // Connected before the link is created, so a value that comes in through the link already
        // finds its listener.
        connect(rotary, qOverload<float>(&cQtSignalSlotContinuousControllerDriver::ValueChanged), this,
                [this, r] { RotaryDriverValueChanged(r - 1); });
        u.createControlSurfaceChannelRotaryLink(r, strip);
        mRotaries->append(rotary);
    }
    mRotaryLED = NewSwitch(u.qmlControlSurfaceChannelRotaryLEDName(strip));
    // The style is computed from the integer value, but both value signals are connected so that a
    // change announced by either one refreshes it.
    connect(mRotaryLED, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cSurfaceQmlStrip::rotaryLEDStyleChanged);
    connect(mRotaryLED, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cSurfaceQmlStrip::rotaryLEDStyleChanged);
    u.createControlSurfaceChannelRotaryLEDLink(strip);

    mMuteSwitch = NewSwitch(u.qmlControlSurfaceChannelMuteSwitchName(strip));
    u.createControlSurfaceChannelMuteSwitchLink(strip);
    mDCAMuteLED = NewSwitch(u.qmlControlSurfaceChannelDCAMuteLEDName(strip));
    u.createControlSurfaceChannelDCAMuteLEDLink(strip);
    mSelSwitch = NewSwitch(u.qmlControlSurfaceChannelSelectSwitchName(strip));
    u.createControlSurfaceChannelSelectSwitchLink(strip);
    mMixSwitch = NewSwitch(u.qmlControlSurfaceChannelMixSwitchName(strip));
    u.createControlSurfaceChannelMixSwitchLink(strip);
    mMixLED = NewSwitch(u.qmlControlSurfaceChannelMixLEDName(strip));
    u.createControlSurfaceChannelMixLEDLink(strip);
    mPAFLSwitch = NewSwitch(u.qmlControlSurfaceChannelPAFLSwitchName(strip));
    u.createControlSurfaceChannelPAFLSwitchLink(strip);
    mChannelName = new cQtSignalSlotStringDriver;
    mChannelName->setNetObjectName(u.qmlControlSurfaceChannelNameName(bank, index));
    u.createControlSurfaceChannelNameLink(bank, index);
    mChannelColor = NewSwitch(u.qmlControlSurfaceChannelColorName(bank, index));
    u.createControlSurfaceChannelColorLink(bank, index);
    mChannelType = NewSwitch(u.qmlControlSurfaceChannelTypeName(bank, index));
    // The short type name is cached in the strip, so it is rebuilt whenever the surface sends a
    // new type.
    connect(mChannelType, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSurfaceQmlStrip::channelTypeChanged);
    u.createControlSurfaceChannelTypeLink(bank, index);

    mFader = new cQtSignalSlotContinuousControllerDriver(nullptr, 0, 0xFFFF, false, OnScreenSurface::cReadDivider);
    mFader->setNetObjectName(u.qmlControlSurfaceChannelMotorFaderName(strip));
    u.createControlSurfaceChannelMotorFaderLink(strip);
    // The meter limits are in 1/256 dB: -12288 / 256 gives the -48 dB bottom, and 0 is the top.
    mChannelMeter = new cQtSignalSlotMeterDriver(nullptr, cChannelMeterBottom, 0, 32767, -768, false);
    mChannelMeter->setNetObjectName(u.qmlControlSurfaceChannelMeterName(strip));
    u.createControlSurfaceChannelMeterLink(strip);
    mGRMeter = new cQtSignalSlotMeterDriver(nullptr, cGRMeterBottom, 0, 32767, -32767, true);
    mGRMeter->setNetObjectName(u.qmlControlSurfaceChannelGRMeterName(strip));
    u.createControlSurfaceChannelGRMeterLink(strip);
    mGateActiveLED = NewSwitch(u.qmlControlSurfaceChannelGateActiveLEDName(strip));
    u.createControlSurfaceChannelGateActiveLEDLink(strip);
    mPeakLED = NewSwitch(u.qmlControlSurfaceChannePeakLEDName(bank, index));
    u.createControlSurfaceChannelPeakLEDLink(bank, index);
    // Linked to the preamp of the channel's socket, not to the surface.
    mPadSwitch = NewSwitch(u.qmlControlSurfaceChannelPadSwitchName(strip));
    // The gain text depends on the pad, so a pad change counts as a change of the rotary's text
    // even though the rotary has not moved. Qt drops the bool, as the target signal takes no
    // argument.
    connect(mPadSwitch, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSurfaceQmlStrip::rotaryValueChanged);

    mRotaryType = NewSwitch(u.qmlControlSurfaceChannelRotaryTypeName(bank, index));
    connect(mRotaryType, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cSurfaceQmlStrip::currentRotaryFunctionTextChanged);
    u.createControlSurfaceChannelRotaryTypeLink(bank, index);

    if (cUIManagerHolder* holder = Holder())
    {
        // The signals report later changes only, so each connection below is paired with a read of
        // the present state.
        connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cSurfaceQmlStrip::ChangeMixChannel);
        if (cUIBankSwitcherManager* banks = holder->GetUIBankSwitcherManager())
        {
            connect(banks, &cUIBankSwitcherManager::NoSendsOnFadersChanged, this,
                    &cSurfaceQmlStrip::NoSendsOnFadersUpdated);
            // Stored directly, without the setter, because no channel is shown yet and there is no
            // highlight to recalculate.
            mNoSendsOnFaders = banks->GetNoSendsOnFaders();
        }
        if (cUIUserProfileManager* users = holder->GetUIUserProfileManager())
        {
            // The lambda turns the enum into the int that the slot expects.
            connect(users, &cUIUserProfileManager::PermissionChanged, this,
                    [this](bool have, eUserPermissions permission) { PermissionChanged(have, int(permission)); });
            mHaveRotaryFunctionPermission =
                users->GetCurrentUserPermission(eUserPermissions(cRotaryFunctionPermission));
        }
        // If no mix is selected this returns at once, since the member is null already.
        ChangeMixChannel(holder->GetCurrentMixChannel());
    }
}

cUIManagerHolder* cSurfaceQmlStrip::Holder() const
{
    return mBackEnd ? mBackEnd->GetUIManagerHolder() : nullptr;
}

// Announces the loss of the mix channel first, then takes the lock and holds it to the end of the
// body, so that the pad unlink and all driver deletions happen under it.
cSurfaceQmlStrip::~cSurfaceQmlStrip()
{
    mMixChannel = nullptr;
    emit mixChannelChanged();
    cSyscallPollLocker lock;
    // The pad's link goes with the strip; no texts are asked for any more.
    disconnect(mPreampConnection);
    // Unlinks directly instead of calling UpdatePreampLinks(true), which would finish by emitting
    // rotaryValueChanged. It has to come before the pad driver is deleted below.
    if (!mLinkedPreampName.empty())
        mPadSwitch->Link(
            ParameterLink::AtMethod(mLinkedPreampName.c_str(), ParameterFamily::Base(AnalogueInputProtocol::ePad)), 1,
            1);
    DeleteDriver(mPrePostSwitch, this, &cSurfaceQmlStrip::prePostSwitchDriverChanged);
    DeleteDriver(mPrePostLED, this, &cSurfaceQmlStrip::prePostLEDDriverChanged);
    DeleteDriver(mPrePostMode, this, &cSurfaceQmlStrip::prePostModeDriverChanged);
    DeleteDriver(mOnSwitch, this, &cSurfaceQmlStrip::onSwitchDriverChanged);
    DeleteDriver(mOnLED, this, &cSurfaceQmlStrip::onLEDDriverChanged);
    DeleteDriver(mOnMode, this, &cSurfaceQmlStrip::onModeDriverChanged);
    DeleteDriver(mRotaries, this, &cSurfaceQmlStrip::rotaryDriverListChanged);
    // The rotary LED, channel type and pad drivers have no property of their own, so there is no
    // signal to send for them.
    DeleteDriver(mRotaryLED, this, nullptr);
    DeleteDriver(mMuteSwitch, this, &cSurfaceQmlStrip::muteSwitchDriverChanged);
    DeleteDriver(mDCAMuteLED, this, &cSurfaceQmlStrip::dcaMuteLEDDriverChanged);
    DeleteDriver(mSelSwitch, this, &cSurfaceQmlStrip::selSwitchDriverChanged);
    DeleteDriver(mMixSwitch, this, &cSurfaceQmlStrip::mixSwitchDriverChanged);
    DeleteDriver(mMixLED, this, &cSurfaceQmlStrip::mixLEDDriverChanged);
    DeleteDriver(mPAFLSwitch, this, &cSurfaceQmlStrip::paflSwitchDriverChanged);
    DeleteDriver(mChannelName, this, &cSurfaceQmlStrip::channelNameDriverChanged);
    DeleteDriver(mChannelColor, this, &cSurfaceQmlStrip::channelColorDriverChanged);
    DeleteDriver(mChannelType, this, nullptr);
    DeleteDriver(mFader, this, &cSurfaceQmlStrip::faderDriverChanged);
    DeleteDriver(mChannelMeter, this, &cSurfaceQmlStrip::channelMeterDriverChanged);
    DeleteDriver(mGRMeter, this, &cSurfaceQmlStrip::channelGRMeterDriverChanged);
    DeleteDriver(mGateActiveLED, this, &cSurfaceQmlStrip::channelGateActiveLEDDriverChanged);
    DeleteDriver(mPeakLED, this, &cSurfaceQmlStrip::channelPeakLEDDriverChanged);
    DeleteDriver(mPadSwitch, this, nullptr);
    DeleteDriver(mRotaryType, this, &cSurfaceQmlStrip::currentRotaryTypeDriverChanged);
}

// The order matters: the old channel's connections and pad link go first, then the pointer
// changes, then the new ones are made. Listeners hear channelChanged only once the new state is
// complete. Setting the same channel again does nothing and keeps the existing link.
void cSurfaceQmlStrip::SetChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    disconnect(mChannelKeyConnection);
    disconnect(mChannelPointConnection);
    UpdatePreampLinks(true);
    // Stays null for a channel type without a preamp, so GetPreampSocket never returns the
    // previous channel's socket.
    mPreampSocket = nullptr;
    mChannel = channel;
    if (mChannel)
    {
        mChannelKeyConnection =
            connect(mChannel, &cChannel::ChannelStripKeyChanged, this, &cSurfaceQmlStrip::ChannelStripTypeChanged);
        // The input source can be repatched while the channel stays on the strip; the socket must
        // then be looked up again.
        mChannelPointConnection = connect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this,
                                          &cSurfaceQmlStrip::PreampChanged);
        if (mChannel->HasChannelTypeGotPreamp())
        {
            mPreampSocket = SocketOf(mChannel);
            UpdatePreampLinks(false);
        }
    }
    emit channelChanged();
    UpdateHighlights();
}

// Starts over from nothing: unlink, find the socket again, link. It serves both a changed input
// source and a socket that gains or loses its preamp.
void cSurfaceQmlStrip::PreampChanged()
{
    UpdatePreampLinks(true);
    mPreampSocket = mChannel && mChannel->HasChannelTypeGotPreamp() ? SocketOf(mChannel) : nullptr;
    UpdatePreampLinks(false);
}

// Callers run the unlink pass before the link pass. The stored name is the state: while it is not
// empty a link exists, and a second link pass will not make another.
void cSurfaceQmlStrip::UpdatePreampLinks(bool Unlink)
{
    constexpr UWORD cPadMethod = ParameterFamily::Base(AnalogueInputProtocol::ePad);
    if (Unlink)
    {
        // Undo what was linked, whatever the socket says now.
        disconnect(mPreampConnection);
        // The second argument of Link tells the two uses apart: 1 here removes the link, 0 below
        // makes it.
        if (!mLinkedPreampName.empty() && mPadSwitch)
            mPadSwitch->Link(ParameterLink::AtMethod(mLinkedPreampName.c_str(), cPadMethod), 1, 1);
        // An empty name is what allows the next link pass to link again.
        mLinkedPreampName.clear();
    }
    else if (mPreampSocket && mPreampSocket->HasPreamp() && mLinkedPreampName.empty() && mPadSwitch)
    {
        // Watches for the preamp going away; PreampChanged then removes the link by the stored
        // name and decides afresh.
        mPreampConnection = connect(mPreampSocket, &cSocket::HasPreampChanged, this, &cSurfaceQmlStrip::PreampChanged);
        mLinkedPreampName = mPreampSocket->GetPreampName();
        mPadSwitch->Link(ParameterLink::AtMethod(mLinkedPreampName.c_str(), cPadMethod), 0, 1);
    }
    else if (mPreampSocket && !mPreampSocket->HasPreamp() && !mPreampConnection)
    {
        // A preamp may come with a card or expander later.
        mPreampConnection = connect(mPreampSocket, &cSocket::HasPreampChanged, this, &cSurfaceQmlStrip::PreampChanged);
    }
    // The pad affects only the gain text, which belongs to rotary index 0; with another function
    // selected the shown text cannot have changed.
    if (mBackEnd && currentRotaryFunctionIndex() == 0)
        emit rotaryValueChanged();
}

// Serves the shown channel and the mix channel alike. The mix pointer is the same as before, but
// emitting its signal makes bindings read again what depends on the channel's type.
void cSurfaceQmlStrip::ChannelStripTypeChanged()
{
    emit mixChannelChanged();
    UpdateHighlights();
}

// Reads the current state from the manager; without a holder or manager the last known state
// stays.
void cSurfaceQmlStrip::NoSendsOnFadersUpdated()
{
    cUIManagerHolder* holder = Holder();
    cUIBankSwitcherManager* banks = holder ? holder->GetUIBankSwitcherManager() : nullptr;
    if (banks)
        SetNoSendsOnFaders(banks->GetNoSendsOnFaders());
}

void cSurfaceQmlStrip::SetNoSendsOnFaders(bool noSends)
{
    if (noSends == mNoSendsOnFaders)
        return;
    mNoSendsOnFaders = noSends;
    UpdateHighlights();
}

// Emits only on a real change, so UpdateHighlights may run as often as needed without waking the
// bindings.
void cSurfaceQmlStrip::SetHighlightLevel(bool highlight)
{
    if (highlight == mHighlightLevel)
        return;
    mHighlightLevel = highlight;
    emit highlightLevelChanged();
}

void cSurfaceQmlStrip::SetHighlightPrePostOn(bool highlight)
{
    if (highlight == mHighlightPrePostOn)
        return;
    mHighlightPrePostOn = highlight;
    emit highlightPrePostOnChanged();
}

// Derives both flags from the routing of the shown channel into the selected mix. It must run
// after a change of either channel, of either one's type, or of the no-sends state. If a channel
// or the routing manager is missing, both flags are cleared.
void cSurfaceQmlStrip::UpdateHighlights()
{
    cUIManagerHolder* holder = Holder();
    cRoutingManager* routing = holder ? holder->GetRoutingManager() : nullptr;
    const auto clear = [this] {
        SetHighlightLevel(false);
        SetHighlightPrePostOn(false);
    };
    if (!mChannel || !mMixChannel || !routing)
        return clear();
    const sRoutingParams send = routing->GetRoutingInfo(mChannel, mMixChannel);
    const eChannelStripType strip = mChannel->GetChannelStripType();
    const eChannelStripType mix = mMixChannel->GetChannelStripType();
    const bool mixIsGroup = mix == eChannelStripMonoGroup || mix == eChannelStripStereoGroup;
    const bool mixIsInputKind = mMixChannel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT ||
                                mMixChannel->GetChannelType() == cChannel::CHANNEL_TYPE_FX_RETURN;
    // A main strip gets no tint while the selected mix is an input, an FX return or a group.
    if (strip == eChannelStripMain && (mixIsInputKind || mixIsGroup))
        return clear();
    const bool isMatrix = strip == eChannelStripMonoMatrix || strip == eChannelStripStereoMatrix;
    // This is a range test on the enum, so it relies on the order of eChannelStripType: the values
    // from mono group to stereo aux must stay together.
    if (isMatrix && mix >= eChannelStripMonoGroup && mix <= eChannelStripStereoAux)
        return clear();
    const bool mixIsMain = mix == eChannelStripMain;
    // A level base of 0 means there is no send level to tint. With a nonzero base and an aux
    // selected, an input's fader is tinted, unless the main mix is selected or sends on faders are
    // off.
    SetHighlightLevel(send.mLevelBase != 0 && !mixIsMain && !mNoSendsOnFaders);
    const cChannel::eChannelType kind = mChannel->GetChannelType();
    // DCA and monitor strips never tint the pre/post and on keys, whatever the routing says; their
    // level flag set above still stands.
    if (kind == cChannel::CHANNEL_TYPE_DCA || kind == cChannel::CHANNEL_TYPE_MONITOR)
        SetHighlightPrePostOn(false);
    else
        SetHighlightPrePostOn(send.mAssignBase != 0 && !mixIsMain);
}

// The driver getters are defined here and not in the header because converting to QObject* needs
// the full driver types, which the header only declares. After DeleteDriver has run they return
// null.
QObject* cSurfaceQmlStrip::prePostSwitchDriver() const
{
    return mPrePostSwitch;
}
QObject* cSurfaceQmlStrip::prePostLEDDriver() const
{
    return mPrePostLED;
}
QObject* cSurfaceQmlStrip::prePostModeDriver() const
{
    return mPrePostMode;
}
QObject* cSurfaceQmlStrip::onSwitchDriver() const
{
    return mOnSwitch;
}
QObject* cSurfaceQmlStrip::onLEDDriver() const
{
    return mOnLED;
}
QObject* cSurfaceQmlStrip::onModeDriver() const
{
    return mOnMode;
}
QObject* cSurfaceQmlStrip::rotaryDriverList() const
{
    return mRotaries;
}
QObject* cSurfaceQmlStrip::muteSwitchDriver() const
{
    return mMuteSwitch;
}
QObject* cSurfaceQmlStrip::dcaMuteLEDDriver() const
{
    return mDCAMuteLED;
}
QObject* cSurfaceQmlStrip::selSwitchDriver() const
{
    return mSelSwitch;
}
QObject* cSurfaceQmlStrip::mixSwitchDriver() const
{
    return mMixSwitch;
}
QObject* cSurfaceQmlStrip::mixLEDDriver() const
{
    return mMixLED;
}
QObject* cSurfaceQmlStrip::paflSwitchDriver() const
{
    return mPAFLSwitch;
}
QObject* cSurfaceQmlStrip::channelNameDriver() const
{
    return mChannelName;
}
QObject* cSurfaceQmlStrip::channelColorDriver() const
{
    return mChannelColor;
}
QObject* cSurfaceQmlStrip::faderDriver() const
{
    return mFader;
}
QObject* cSurfaceQmlStrip::channelMeterDriver() const
{
    return mChannelMeter;
}
QObject* cSurfaceQmlStrip::channelGRMeterDriver() const
{
    return mGRMeter;
}
QObject* cSurfaceQmlStrip::channelGateActiveLEDDriver() const
{
    return mGateActiveLED;
}
QObject* cSurfaceQmlStrip::channelPeakLEDDriver() const
{
    return mPeakLED;
}
QObject* cSurfaceQmlStrip::currentRotaryTypeDriver() const
{
    return mRotaryType;
}
QObject* cSurfaceQmlStrip::channel() const
{
    return mChannel;
}

// The LED's integer value picks the style by position: 4 gives BLUE and 7 gives WHITE. Anything
// outside 1 to 7, or a missing driver, gives BLACK.
QString cSurfaceQmlStrip::rotaryLEDStyle() const
{
    static const char* const cStyles[] = {"BLACK", "RED", "GREEN", "YELLOW", "BLUE", "MAGENTA", "CYAN", "WHITE"};
    const int colour = mRotaryLED ? mRotaryLED->GetIntegerValue() : 0;
    return QLatin1String(colour >= 1 && colour <= 7 ? cStyles[colour] : cStyles[0]);
}

// The rotary type is the position in the table, so the order of the texts must match the type
// values: 1 is Gain, 2 is Trim, 9 is Channel Level. A type of 10 or more is logged and gives an
// empty text.
QString cSurfaceQmlStrip::currentRotaryFunctionText() const
{
    static const char* const cTexts[] = {
        "None",          "Gain",       "Trim",       "Balance",      "Pan", "Compressor Threshold",
        "HPF Frequency", "Direct Out", "Send Level", "Channel Level"};
    const int type = mRotaryType ? mRotaryType->GetIntegerValue() : 0;
    if (type < 0 || type >= int(sizeof cTexts / sizeof cTexts[0]))
    {
        KV_ERR("Rotary type out of range");
        return QString();
    }
    return QLatin1String(cTexts[type]);
}

QStringList cSurfaceQmlStrip::rotaryFunctionTextList() const
{
    return mBackEnd ? mBackEnd->rotaryFunctionTextList() : QStringList();
}

QObject* cSurfaceQmlStrip::rotaryFunctionDriver() const
{
    // One function for every strip of the surface.
    return mBackEnd ? mBackEnd->GetRotaryFunctionDriver() : nullptr;
}

int cSurfaceQmlStrip::currentRotaryFunctionIndex() const
{
    cQtSignalSlotSwitchDriver* driver = mBackEnd ? mBackEnd->GetRotaryFunctionDriver() : nullptr;
    // The fallback 0 is also a real index, so without a driver the first rotary counts as the
    // current one.
    return driver ? driver->GetIntegerValue() : 0;
}

// The text is the distance from the centre value 37: 40 gives "R 3", 30 gives "L 7".
QString cSurfaceQmlStrip::GetPanString(UWORD value)
{
    constexpr int cCentre = 37;
    if (value > cCentre)
        return QStringLiteral("R %1").arg(int(value) - cCentre);
    if (value == cCentre)
        return QStringLiteral("0");
    return QStringLiteral("L %1").arg(cCentre - int(value));
}

QObject* cSurfaceQmlStrip::mixChannel() const
{
    return mMixChannel;
}

void cSurfaceQmlStrip::ChangeMixChannel(cChannel* channel)
{
    if (channel == mMixChannel)
        return;
    // Only the old mix channel's key connection is dropped; the shown channel keeps its own,
    // though both lead to the same slot.
    disconnect(mMixKeyConnection);
    mMixChannel = channel;
    if (mMixChannel)
        mMixKeyConnection =
            connect(mMixChannel, &cChannel::ChannelStripKeyChanged, this, &cSurfaceQmlStrip::ChannelStripTypeChanged);
    emit mixChannelChanged();
    UpdateHighlights();
}

// Takes the type from the surface's driver, not from the shown channel, so the name follows what
// the surface reports.
void cSurfaceQmlStrip::channelTypeChanged()
{
    mChannelTypeName =
        cProjectUIUtility::GetChannelTypeShortName(eChannelStripType(mChannelType->GetIntegerValue()), true);
    emit channelTypeNameChanged();
}

// The signal comes for any permission; others than the rotary function's, and repeats of the known
// state, are ignored.
void cSurfaceQmlStrip::PermissionChanged(bool HavePermission, int Permission)
{
    if (Permission != cRotaryFunctionPermission || HavePermission == mHaveRotaryFunctionPermission)
        return;
    mHaveRotaryFunctionPermission = HavePermission;
    emit haveRotaryFunctionPermissionChanged();
}

// Each rotary reports here, but only the one selected by the function switch is on display, so the
// rest cause no refresh.
void cSurfaceQmlStrip::RotaryDriverValueChanged(int RotaryIndex)
{
    if (RotaryIndex == currentRotaryFunctionIndex())
        emit rotaryValueChanged();
}

cQtSignalSlotContinuousControllerDriver* cSurfaceQmlStrip::GetRotaryDriver(int index) const
{
    return mRotaries ? mRotaries->at(index) : nullptr;
}

QString cSurfaceQmlStrip::GetValueString(const cKVCCFormat& format, UWORD value, double exponent)
{
    return format.interpretValue(value, exponent) + format.interpretUnits(value, exponent);
}

// The back end decides by mode how a custom rotary reads: mode 3 is a frequency, modes 1, 2, 4 and
// 5 are levels, and mode 0, also used without a back end, is blank. A new mode needs its own case
// here or it is logged and shown empty.
QString cSurfaceQmlStrip::GetCustomString(int id, UWORD value) const
{
    const int mode = mBackEnd ? int(mBackEnd->RotaryCustomFunctionMode(eCustomRotaryId(id)).mMode) : 0;
    switch (mode)
    {
    case 0:
        return QString();
    case 3:
        return GetValueString(*mFrequencyFormat, value, 1.0);
    case 1:
    case 2:
    case 4:
    case 5:
        return GetValueString(*mLevelFormat, value, 1.0);
    default:
        KV_ERR("Unhandled custom rotary mode");
        return QString();
    }
}

// Two values work together: the function index, shared by the surface, chooses which rotary is
// read, and the strip's own rotary type says whether there is anything to show and whether rotary
// 0 is a gain or a trim.
QString cSurfaceQmlStrip::rotaryValue() const
{
    const int type = mRotaryType ? mRotaryType->GetIntegerValue() : 0;
    if (type == 0)
        return QString();
    const int index = currentRotaryFunctionIndex();
    // Checked before the list is used, because GetRotaryDriver passes the index on without testing
    // it.
    if (index < 0 || index >= cNumberOfRotaries)
    {
        KV_ERR("Unhandled rotary index");
        return QString();
    }
    const UWORD value = UWORD(GetRotaryDriver(index)->GetNetworkValue());
    constexpr int cGainType = 1;
    constexpr int cTrimType = 2;
    switch (index)
    {
    case 0:
        // With the pad in, the exponent moves the displayed gain by -5120 / 256 = -20 dB; without
        // it the offset is 0.
        if (type == cGainType)
            return GetValueString(*mGainFormat, value, mPadSwitch->GetValue() ? cPadExponent : 0.0);
        if (type == cTrimType)
            return GetValueString(*mLevelFormat, value, 1.0);
        KV_ERR("Unexpected rotary type");
        return QString();
    case 1:
        return GetPanString(value);
    // The last rotary, index 6, is a level like the trim and uses the same format and exponent.
    case cNumberOfRotaries - 1:
        return GetValueString(*mLevelFormat, value, 1.0);
    default:
        // Indexes 2 to 5 are the custom rotaries, whose ids count from 0: index 2 is id 0 and
        // index 5 is id 3.
        return GetCustomString(index - 2, value);
    }
}
