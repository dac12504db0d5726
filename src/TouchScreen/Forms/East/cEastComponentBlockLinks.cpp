// The east block's links: each control's driver to the parameter it edits
// (by behaviour), the send level and pan links between two channels, the
// type watchers, the in switch and peak LED, and the row of the surface's
// soft rotaries the block lends its controls to while it is linked.

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cNonLinearContCntrDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "Surface/Protocol/ChannelSelectorLiteProtocol.h"
#include "Surface/Protocol/DynamicsSelectorParameters.h"
#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastZoneShell.h"
#include "TouchScreen/Forms/East/cEastComponentBlock.h"
#include "TouchScreen/Forms/East/cEastIntermediates.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"

#include <array>

namespace EastBlockLinksDetail
{
using ParameterFamily::Base;
using tType = cEastComponentBlock::eSoftRotaryControlType;

// The parameter a control type edits on the locked channel's front end and
// on the selector lite; 0 where the type has none.
struct sControlParameters
{
    // The control type's enum value is the row index into the table below, so the rows must stay
    // in enum order. FXParameter (11) and SendLevel (12) keep zero rows although they are linked
    // by other means, because DuckerHold must land on row 13.
    UWORD mLocked;
    UWORD mSelector;
};
// clang-format off
const sControlParameters cControlParameters[] = {
    {0,                                      0},                      // NoControl
    {Base(GateProtocol::eAttack),            GateSelector::cAttack},  // GateAttack
    {Base(GateProtocol::eRelease),           GateSelector::cRelease}, // GateRelease
    {Base(GateProtocol::eHold),              GateSelector::cHold},    // GateHold
    {Base(GateProtocol::eThreshold),         GateSelector::cThreshold}, // GateThreshold
    {Base(GateProtocol::eDepth),             GateSelector::cDepth},   // GateDepth
    {CompressorProtocol::P_ATTACK,           CompSelector::cAttack},  // CompAttack
    {CompressorProtocol::P_RELEASE,          CompSelector::cRelease}, // CompRelease
    {CompressorProtocol::P_RATIO,            CompSelector::cRatio},   // CompRatio
    {CompressorProtocol::P_THRESHOLD,        CompSelector::cThreshold}, // CompThreshold
    {CompressorProtocol::P_MAKEUP,           CompSelector::cGain},    // CompGain (range first)
    {0,                                      0},                      // FXParameter
    {0,                                      0},                      // SendLevel
    {CompressorProtocol::P_DUCK_HOLD,        CompSelector::cHold},    // DuckerHold
    {CompressorProtocol::P_DUCK_DEPTH,       CompSelector::cDepth},   // DuckerDepth
    {CompressorProtocol::P_INPUT_GAIN,       CompSelector::c76Input}, // PeakLimiter76Input
    {CompressorProtocol::P_OUTPUT_GAIN,      CompSelector::c76Output}, // PeakLimiter76Output
    {CompressorProtocol::P_A76_ATTACK,       CompSelector::c76Attack}, // PeakLimiter76Attack
    {CompressorProtocol::P_A76_RELEASE,      CompSelector::c76Release}, // PeakLimiter76Release
};
// clang-format on
constexpr int cControlTypes = int(sizeof cControlParameters / sizeof cControlParameters[0]);

// Relies on the gate controls being one unbroken run in the enum, 1 to 5. A gate control added at
// the enum's end would fail this test and could not be linked.
bool IsGateControl(tType type)
{
    return type >= cEastComponentBlock::GateAttack && type <= cEastComponentBlock::GateDepth;
}

bool IsCompressorControl(tType type)
{
    // Two ranges are needed because FXParameter (11) and SendLevel (12) sit between CompGain (10)
    // and DuckerHold (13) and are not compressor controls.
    return (type >= cEastComponentBlock::CompAttack && type <= cEastComponentBlock::CompGain) ||
           (type >= cEastComponentBlock::DuckerHold && type <= cEastComponentBlock::PeakLimiter76Release);
}

// Main numbers above this are logged as unhandled. A number up to it can still go without a link:
// the level code goes on for 0, 1 and 3, while 2, 4 and 5 fail without a message.
constexpr UBYTE cLastMain = 5;

// Main 3's send level is the other channel's LFE send, by its kind; not
// named: the channel has none.
ParameterLink::sFamily Main3Level(const cChannel* other)
{
    if (other->isInput())
        return ParameterLink::FamilyOf(InputMixerProtocol::eLFESend);
    // An FX send is turned away even if it counts as a mix output, so it ends at the empty family
    // below and CreateSendLevelLink makes no link for it.
    if (other->isMixOutput() && !other->IsFXSend())
        return ParameterLink::FamilyOf(MixMixerProtocol::eLFESend);
    if (other->isFXReturn())
        return ParameterLink::FamilyOf(FXReturnMixerProtocol::eLFESend);
    return {};
}

// Maps a pair's second half to its partner, so that either half leads to the same link. Null, a
// left half and an unpaired channel come back unchanged, which leaves the null test to the caller.
cChannel* FirstHalf(cChannel* channel)
{
    if (channel != nullptr && !channel->IsLeftHandSide() && channel->GetPairedChannel() != nullptr)
        return channel->GetPairedChannel();
    return channel;
}

// Passes a missing channel model on as a null manager, so callers need one test instead of two.
cChannelManager* Channels(const iUIChannels* channels)
{
    return channels != nullptr ? channels->GetChannelManager() : nullptr;
}

cRoutingManager* Routing(const iUIMixModel* mix)
{
    return mix != nullptr ? mix->GetRoutingManager() : nullptr;
}

// The two channels of a send in routing order.
void RoutingOrder(cChannel* sendChannel, cChannel* otherChannel, cChannel*& first, cChannel*& second)
{
    // The routing records are looked up by an ordered pair, and the send is normally first. It
    // goes second when it is a matrix, or a group paired with an FX send: for a mono group as send
    // and a stereo FX send as other, first is the FX send and second is the group. Both channels
    // must be non-null.
    const eChannelStripType send = sendChannel->GetChannelStripType();
    const eChannelStripType other = otherChannel->GetChannelStripType();
    const bool matrix = send == eChannelStripMonoMatrix || send == eChannelStripStereoMatrix;
    const bool groupToFX = (send == eChannelStripMonoGroup || send == eChannelStripStereoGroup) &&
                           (other == eChannelStripMonoFXSend || other == eChannelStripStereoFXSend);
    first = matrix || groupToFX ? otherChannel : sendChannel;
    second = matrix || groupToFX ? sendChannel : otherChannel;
}

const char* NameOf(const cNetObject* object)
{
    return object != nullptr ? object->GetName() : nullptr;
}

// Makes the link when remove is 0 and takes it away when it is 255; a removal needs the same
// names, methods and direction as the making. If either name does not fit, nothing is linked and
// the caller is not told.
void Link(const std::string& source, UWORD sourceMethod, const std::string& destination, UWORD destinationMethod,
          bool bidirectional, UBYTE remove, UBYTE sync)
{
    if (!EastNames::FitsLink(source, destination.c_str()) || !EastNames::FitsLink(destination, source.c_str()))
        return;
    ParameterLink::Make({{ParameterLink::AtMethod(source, sourceMethod),
                          ParameterLink::AtMethod(destination, destinationMethod), bidirectional, sync}},
                        remove);
}
} // namespace EastBlockLinksDetail

std::string cEastComponentBlock::EngineName(const char* pattern, int number) const
{
    return UnitObjectName::Make(EastZoneShell::EnginePrefix(this).c_str(), pattern, number);
}

std::string cEastComponentBlock::SelectorLite() const
{
    return UnitObjectName::Join(EastZoneShell::SurfacePrefix(this), ChannelSelectorLiteProtocol::cName);
}

// Looked up again on each call and may be null, so the callers test it before touching the row.
cTFTSoftRotaryManager* cEastComponentBlock::SoftRotaries() const
{
    return EastZoneShell::SoftRotaryManagerFor(this, mTouchScreenType);
}

// Picks the link maker by the block's behaviour and returns whether a link was made. The parameter
// index matters only to a locked block's FX parameter; the following behaviours do not take it.
bool cEastComponentBlock::AttemptToLink(eSoftRotaryControlType type, UBYTE index, UWORD parameterIndex)
{
    switch (EastBlock::BehaviourOf(mBlock))
    {
    case eSoftRotaryChannelLocked:
        return ChannelLockedLink(type, index, parameterIndex);
    case eSoftRotaryFollowSel:
        return FollowSelLink(type, index);
    case eSoftRotaryFollowMix:
        return FollowMixLink(type, index);
    default:
        KV_ERR("AttemptToLink Unknown behaviour: %d", int(mBlock.mFollowMode));
        return false;
    }
}

// The driver of this index must exist before the call, since the FX and dynamics paths use it
// untested; only the send level path checks it. A false result means that no value link was made.
bool cEastComponentBlock::ChannelLockedLink(eSoftRotaryControlType type, UBYTE index, UWORD parameterIndex)
{
    using namespace EastBlockLinksDetail;
    cUserControlDriverWrapper* driver = mDrivers[index];
    if (type == FXParameter)
    {
        // FX parameters hang on the block's FX unit and not on a channel, so this path comes
        // before the locked channel is looked up and works without one.
        cFXUnit* fx = BlockFXUnit();
        if (fx == nullptr)
            return false;
        char name[cFXUnit::cLinkNameSize];
        fx->GetFXCCNameToLinkTo(name, parameterIndex);
        if (!EastNames::FitsLink(name, "FX parameter"))
            return false;
        // The range is linked before the value, as for the compressor gain below, so that the
        // first value does not meet a range left from before.
        driver->LinkRange(ParameterLink::AtMethod(name, fx->GetFXCCRangeParamToLinkTo(parameterIndex)), 0);
        driver->Link(ParameterLink::AtMethod(name, fx->GetFXCCValueParamToLinkTo(parameterIndex)), 0, true);
        return true;
    }
    if (type == SendLevel)
    {
        cChannelManager* channels = Channels(mServices.GetChannels());
        if (channels == nullptr)
            return false;
        // The block's send key gives the destination and its locked key the source. Either lookup
        // may yield null, which CreateSendLevelLink answers with false.
        return CreateSendLevelLink(channels->GetChannel(EastBlock::SendKeyOf(mBlock, index)),
                                   channels->GetChannel(EastBlock::LockedKeyOf(mBlock)), index, 0);
    }
    cChannel* channel = LockedChannel();
    // The upper bound protects the table lookup at the end of the method, and NoControl is refused
    // because its row holds no parameter.
    if (channel == nullptr || int(type) >= cControlTypes || type == NoControl)
        return false;
    // FX parameters and send levels have already returned, so what passes here has a real table
    // row. A negative type, which the bound above lets through, also stops here before it can
    // index the table.
    if (!IsCompressorControl(type) && !IsGateControl(type))
        return false;
    const std::string object = IsCompressorControl(type) ? EastZoneShell::CompressorFrontEnd(this, channel)
                                                         : EastZoneShell::GateFrontEnd(this, channel);
    // An empty name means that this kind of channel has no such gate or compressor front end. That
    // is a mismatch in the block's setup, so it is logged with both types.
    if (object.empty())
    {
        KV_ERR("SoftRotaryControlType: %d  for ChannelStripType: %d cant be linked", int(type),
               int(mBlock.mChannelType));
        return false;
    }
    if (!EastNames::FitsLink(object, "East control"))
        return false;
    // The gain is the one dynamics control here whose range is itself a parameter, so it gets an
    // extra link before its value. FollowSelLink does the same through the selector lite.
    if (type == CompGain)
        driver->LinkRange(ParameterLink::AtMethod(object, CompressorProtocol::P_MAKEUP_RANGE), 0);
    driver->Link(ParameterLink::AtMethod(object, cControlParameters[type].mLocked), 0, true);
    return true;
}

// Gate and compressor controls link to the selector lite, whose name holds no channel, so these
// links can stay when the selection changes. Send levels name the selected channel itself and have
// to be removed and made again for a new one.
bool cEastComponentBlock::FollowSelLink(eSoftRotaryControlType type, UBYTE index)
{
    using namespace EastBlockLinksDetail;
    if (type == SendLevel)
    {
        cChannelManager* channels = Channels(mServices.GetChannels());
        return channels != nullptr && CreateSendLevelLink(channels->GetChannel(EastBlock::SendKeyOf(mBlock, index)),
                                                          mSelectedChannel, index, 0);
    }
    // NoControl and FXParameter end here, because the selector lite parameters in the table cover
    // gate and compressor controls only.
    if (!IsGateControl(type) && !IsCompressorControl(type))
    {
        KV_ERR("SoftRotaryControlType: %d cant use the channel selector", int(type));
        return false;
    }
    const std::string lite = SelectorLite();
    if (!EastNames::FitsLink(lite, "East control"))
        return false;
    if (type == CompGain)
        mDrivers[index]->LinkRange(ParameterLink::AtMethod(lite, CompSelector::cGainRange), 0);
    mDrivers[index]->Link(ParameterLink::AtMethod(lite, cControlParameters[type].mSelector), 0, true);
    return true;
}

// A block that follows the mix can show send levels and nothing else. With no mix channel yet,
// mMixChannel is null and the result is false without a log entry.
bool cEastComponentBlock::FollowMixLink(eSoftRotaryControlType type, UBYTE index)
{
    if (type != SendLevel)
    {
        KV_ERR("SoftRotaryControlType: %d FollowMixLink is NYI/Invalid", int(type));
        return false;
    }
    return CreateDynamicSendLink(false, mMixChannel, type, index, 0);
}

// Links or unlinks a level driver for one pair of channels, with remove 0 or 255. The parameter is
// worked out afresh each time, so a removal matches the earlier link only if it is given the same
// channels and the routing still answers the same.
bool cEastComponentBlock::CreateSendLevelLink(cChannel* sendChannel, cChannel* otherChannel, UBYTE index, UBYTE remove)
{
    using namespace EastBlockLinksDetail;
    // Both channels are first brought to their pair's left half: with a right half selected, the
    // knob edits the level held under the left one.
    sendChannel = FirstHalf(sendChannel);
    otherChannel = FirstHalf(otherChannel);
    cRoutingManager* routing = Routing(mServices.GetMixModel());
    if (sendChannel == nullptr || otherChannel == nullptr || routing == nullptr || mDrivers[index] == nullptr)
        return false;
    if (!sendChannel->IsValid() || !otherChannel->IsValid())
        return false;
    cChannel* first = nullptr;
    cChannel* second = nullptr;
    RoutingOrder(sendChannel, otherChannel, first, second);
    // The record is asked for in routing order, and the same order must go to GetParamOffset,
    // which returns the offset and also fills in the name of the object that holds the parameter.
    const sRoutingParams record = routing->GetRoutingInfo(first, second);
    std::string name;
    const int offset = record.GetParamOffset(first, second, &name);
    // A level base of 0 marks a pair of channels that has no send level.
    if (record.mLevelBase == 0)
        return false;
    ParameterLink::sFamily level = record.mLevel;
    // Mains need a second look unless the other side is a matrix, which keeps the record's own
    // family. Mains 0 and 1 keep it too, main 3 takes the other channel's LFE send, and 2, 4 and 5
    // give no link.
    if (first->IsMain() && !second->IsMatrix())
    {
        const UBYTE main = first->GetChannelStripTypeNumber();
        if (main > cLastMain)
        {
            KV_ERR("Unhandled Main ChannelStripTypeNumber: %d", int(main));
            return false;
        }
        if (main == 3)
            level = Main3Level(second);
        else if (main != 0 && main != 1)
            return false;
        // Main3Level found no LFE send for this kind of channel, for example an FX send, so there
        // is nothing to link.
        if (main == 3 && !level.Named())
            return false;
    }
    if (!EastNames::FitsLink(name, "East send level"))
        return false;
    // For main 3 only the family was exchanged; the offset still comes from the routing record and
    // picks the place within the new family.
    mDrivers[index]->Link(ParameterLink::AtOffset(name, level, offset), remove, true);
    return true;
}

// The pan counterpart of CreateSendLevelLink, with the same channel order and the same meaning of
// remove. It makes a link only where the routing has a pan for the pair and the destination is
// stereo.
bool cEastComponentBlock::CreateSendPanLink(cChannel* sendChannel, cChannel* otherChannel, UBYTE index, UBYTE remove)
{
    using namespace EastBlockLinksDetail;
    cRoutingManager* routing = Routing(mServices.GetMixModel());
    // Unlike the level link, a right half is not swapped for its partner but refused. The same
    // pair of channels can therefore have a level link and no pan link.
    const auto usable = [](const cChannel* channel) {
        return channel != nullptr && channel->IsValid() && channel->IsLeftHandSide();
    };
    if (!usable(sendChannel) || !usable(otherChannel) || routing == nullptr || mPanDrivers[index] == nullptr)
        return false;
    cChannel* first = nullptr;
    cChannel* second = nullptr;
    RoutingOrder(sendChannel, otherChannel, first, second);
    const sRoutingParams record = routing->GetRoutingInfo(first, second);
    std::string name;
    const int offset = record.GetParamOffset(first, second, &name);
    bool stereo = false;
    // A record names its destination type first and its source type second.
    if (sRoutingParams::Translate(second->GetChannelStripType()) != record.mSecondType)
    {
        // The second channel's type is not the record's source type, so it stands on the
        // destination side and its width decides whether there is a pan.
        stereo = second->IsStereo();
    }
    else if (first->IsMain() && !second->IsMatrix())
    {
        const UBYTE main = first->GetChannelStripTypeNumber();
        if (main > cLastMain)
        {
            KV_ERR("Unhandled Main ChannelStripTypeNumber: %d", int(main));
            return false;
        }
        // Of the mains, 0 and 1 count as stereo. Main 3 can have a level link through its LFE
        // send, but it ends here with stereo false and so without a pan.
        stereo = main <= 1;
    }
    else
    {
        stereo = first->IsStereo();
    }
    // Both conditions are needed: a pan base of 0 means the routing has no pan parameter, and a
    // destination that is not stereo has nothing to pan across.
    if (record.mPanBase == 0 || !stereo)
        return false;
    if (!EastNames::FitsLink(name, "East send pan"))
        return false;
    mPanDrivers[index]->Link(ParameterLink::AtOffset(name, record.mPan, offset), remove, true);
    return true;
}

// Chooses the source channel by behaviour, as AttemptToLink does for the level, and is meant for
// send level controls; for other types it returns false without logging.
bool cEastComponentBlock::AttemptToLinkSendPan(eSoftRotaryControlType type, UBYTE index)
{
    if (type != SendLevel)
        return false;
    switch (EastBlock::BehaviourOf(mBlock))
    {
    case eSoftRotaryChannelLocked:
    {
        cChannelManager* channels = EastBlockLinksDetail::Channels(mServices.GetChannels());
        return channels != nullptr &&
               CreateDynamicSendLink(true, channels->GetChannel(EastBlock::LockedKeyOf(mBlock)), type, index, 0);
    }
    case eSoftRotaryFollowSel:
        return CreateDynamicSendLink(true, mSelectedChannel, type, index, 0);
    case eSoftRotaryFollowMix:
        return CreateDynamicSendLink(true, mMixChannel, type, index, 0);
    default:
        KV_ERR("AttemptToLinkSendPan Unknown behaviour: %d", int(mBlock.mFollowMode));
        return false;
    }
}

// The common path of the level and pan links to a followed channel. The destination comes from the
// block's send key for this index, the other side from the caller; either may be null, and the two
// link makers then return false.
bool cEastComponentBlock::CreateDynamicSendLink(bool pan, cChannel* other, eSoftRotaryControlType type, UBYTE index,
                                                UBYTE remove)
{
    cChannelManager* channels = EastBlockLinksDetail::Channels(mServices.GetChannels());
    if (type != SendLevel || channels == nullptr)
        return false;
    cChannel* destination = channels->GetChannel(EastBlock::SendKeyOf(mBlock, index));
    return pan ? CreateSendPanLink(destination, other, index, remove)
               : CreateSendLevelLink(destination, other, index, remove);
}

// This and the three methods below read the followed channel from the member at the time of the
// call. On a channel change the old links must be removed before the member is overwritten, or the
// removal would name the new channel.
bool cEastComponentBlock::CreateDynamicFollowSelLink(eSoftRotaryControlType type, UBYTE index, UBYTE remove)
{
    return CreateDynamicSendLink(false, mSelectedChannel, type, index, remove);
}

bool cEastComponentBlock::CreateDynamicFollowMixLink(eSoftRotaryControlType type, UBYTE index, UBYTE remove)
{
    return CreateDynamicSendLink(false, mMixChannel, type, index, remove);
}

bool cEastComponentBlock::CreateDynamicFollowSelSendPanLink(eSoftRotaryControlType type, UBYTE index, UBYTE remove)
{
    return CreateDynamicSendLink(true, mSelectedChannel, type, index, remove);
}

bool cEastComponentBlock::CreateDynamicFollowMixSendPanLink(eSoftRotaryControlType type, UBYTE index, UBYTE remove)
{
    return CreateDynamicSendLink(true, mMixChannel, type, index, remove);
}

bool cEastComponentBlock::AttemptToLinkCompressorTypeWatcher()
{
    return LinkTypeWatcher(*mCompressorTypeWatcher, true);
}

bool cEastComponentBlock::AttemptToLinkGateTypeWatcher()
{
    return LinkTypeWatcher(*mGateTypeWatcher, false);
}

// Points a watcher at the type parameter of the selector lite or of the locked channel's front
// end. The two callers above dereference their watcher, so it must have been created before.
bool cEastComponentBlock::LinkTypeWatcher(cTypeWatcherObject& watcher, bool compressor)
{
    std::string source;
    UWORD parameter = 0;
    switch (EastBlock::BehaviourOf(mBlock))
    {
    case eSoftRotaryFollowSel:
        source = SelectorLite();
        parameter = compressor ? CompSelector::cType : GateSelector::cType;
        break;
    case eSoftRotaryChannelLocked:
        source = compressor ? EastZoneShell::CompressorFrontEnd(this, LockedChannel())
                            : EastZoneShell::GateFrontEnd(this, LockedChannel());
        parameter = compressor ? CompressorProtocol::P_MODEL : ParameterFamily::Base(GateProtocol::eType);
        break;
    case eSoftRotaryFollowMix:
        // A block that follows the mix shows send levels, which have no type to watch, so this is
        // a normal outcome and is not logged.
        return false;
    default:
        KV_ERR("AttemptToLink Unknown behaviour: %d", int(mBlock.mFollowMode));
        return false;
    }
    if (source.empty() || !EastNames::FitsLink(source, watcher.GetName()))
        return false;
    watcher.Link(ParameterLink::AtMethod(source, parameter), 0, 1);
    return true;
}

// Replaces the in switch and peak objects and links them to the engine side; the surface row is
// handled by CreateAllSoftRotaryLinks. The two row flags are not touched here, so a block lent to
// the row must give it back first, or the new objects would be taken as already linked.
void cEastComponentBlock::CreateInAndPeakDrivers()
{
    using namespace EastBlockLinksDetail;
    {
        // The dispatcher may be delivering to these objects, so they are deleted and their
        // pointers cleared under one hold of the lock. This happens before the block type is
        // tested, so a block of another kind ends up with neither object.
        cSyscallPollLocker lock;
        delete mInSwitch;
        mInSwitch = nullptr;
        delete mPeak;
        mPeak = nullptr;
    }
    // These flags described links of the objects just deleted, and CouldInSwitchBeConnected and
    // the row linking both rely on them.
    mInSwitchLinked = false;
    mPeakLinked = false;
    const eSoftRotaryBlockType type = EastBlock::TypeOf(mBlock);
    const bool compressor = EastBlock::IsCompressor(type);
    if (!compressor && !EastBlock::IsGate(type))
        return;
    const char* position = EastBlock::Position(mIsTop);
    const std::string switchName = EastNames::PageObject(mPageIndex, position, " In Switch");
    const std::string peakName = EastNames::PageObject(mPageIndex, position, " Peak LED");
    {
        cSyscallPollLocker lock;
        // An empty name yields no object. The names are built before the lock is taken, so that it
        // is held for the construction alone.
        if (!switchName.empty())
            mInSwitch = new cEastSwitchIntermediate(switchName.c_str());
        if (compressor && !peakName.empty())
            mPeak = new cEastPeakIntermediate(peakName.c_str());
    }
    const int behaviour = int(mBlock.mFollowMode);
    if (mInSwitch != nullptr)
    {
        std::string source;
        UWORD parameter = 0;
        if (behaviour == eSoftRotaryFollowSel)
        {
            source = SelectorLite();
            parameter = compressor ? CompSelector::cIn : GateSelector::cIn;
        }
        else if (behaviour == eSoftRotaryChannelLocked)
        {
            if (cChannel* channel = LockedChannel())
            {
                source = compressor ? EastZoneShell::CompressorFrontEnd(this, channel)
                                    : EastZoneShell::GateFrontEnd(this, channel);
                parameter = compressor ? CompressorProtocol::P_ENABLED : Base(GateProtocol::eEnable);
                if (source.empty())
                    KV_ERR("SoftRotaryBlockType: %d  for ChannelStripType: %d cant be linked", int(type),
                           int(mBlock.mChannelType));
            }
        }
        else if (behaviour != eSoftRotaryFollowMix)
        {
            KV_ERR("AttemptToLink Unknown behaviour: %d", behaviour);
        }
        // The source is still empty for a block that follows the mix, a missing locked channel or
        // a channel without this processing. The switch object then exists but stays unlinked.
        if (!source.empty() && EastNames::FitsLink(source, mInSwitch->GetName()))
        {
            // The link runs both ways: a press on the surface changes the state and reaches the
            // engine, and a change made elsewhere comes back to light the LED.
            ParameterLink::Make(
                {{ParameterLink::AtMethod(source, parameter),
                  ParameterLink::AtMethod(mInSwitch->GetName(), cEastSwitchIntermediate::P_STATE), true, 255}},
                ParameterLink::cLink);
            mInSwitchLinked = true;
        }
    }
    // Gate blocks have an in switch but no peak object, so they are finished here.
    if (mPeak == nullptr)
        return;
    using ParameterLink::AtMethod;
    const char* repeater = MeteringRepeaterProtocol::cName;
    const auto toPeak = [this](UWORD method) { return ParameterLink::AtMethod(mPeak->GetName(), method); };
    if (behaviour == eSoftRotaryChannelLocked)
    {
        cChannel* channel = LockedChannel();
        if (channel == nullptr)
            return;
        if (!channel->HasComp())
        {
            KV_ERR("SoftRotaryBlockType: %d  for ChannelStripType: %d cant be linked", int(type),
                   int(mBlock.mChannelType));
            return;
        }
        // A locked block feeds the peak object with meter levels taken after the channel's
        // compressor. A stereo channel needs two links, one for its own meter point and one for
        // the right-hand point derived from it.
        const sMeterPoint point = channel->GetPostCompMeterPoint();
        if (channel->IsStereo())
        {
            // The flag is set before any meter value can arrive.
            {
                cSyscallPollLocker lock;
                mPeak->mStereo = true;
            }
            ParameterLink::Make(
                {
                    {AtMethod(repeater, cMeteringUtility::GetParamPoint(point)),
                     toPeak(cEastPeakIntermediate::P_SECOND_METER), false, ParameterLink::cNoSync},
                    {AtMethod(repeater, cMeteringUtility::GetParamPoint(point.GetRHSMeterPoint())),
                     toPeak(cEastPeakIntermediate::P_METER), false, ParameterLink::cNoSync},
                },
                ParameterLink::cLink);
        }
        else
        {
            ParameterLink::Make({{AtMethod(repeater, cMeteringUtility::GetParamPoint(point)),
                                  toPeak(cEastPeakIntermediate::P_METER), false, ParameterLink::cNoSync}},
                                ParameterLink::cLink);
        }
        mPeakLinked = true;
    }
    else if (behaviour == eSoftRotaryFollowSel)
    {
        // When following the selection, the repeater offers a ready peak state, so it goes
        // straight to P_PEAK and not to a meter input. The link names no channel and can stay when
        // the selection changes.
        ParameterLink::Make({{AtMethod(repeater, DynamicsMeters::cCompPeak), toPeak(cEastPeakIntermediate::P_PEAK),
                              false, ParameterLink::cNoSync}},
                            ParameterLink::cLink);
        mPeakLinked = true;
    }
    else if (behaviour != eSoftRotaryFollowMix)
    {
        KV_ERR("AttemptToLink Unknown behaviour: %d", behaviour);
    }
}

// Decides whether the surface's in switch may be joined to this block. It also guarantees a
// non-null mInSwitch, which the row linking depends on.
bool cEastComponentBlock::CouldInSwitchBeConnected() const
{
    if (!mInSwitchLinked || mInSwitch == nullptr || !HavePermission())
        return false;
    // A locked block's link was made only after its channel's front end was found, so nothing more
    // needs checking. The selector lite link exists whatever is selected, so the selected channel
    // must be asked whether it has the processing at all.
    if (EastBlock::BehaviourOf(mBlock) != eSoftRotaryFollowSel)
        return true;
    if (mSelectedChannel == nullptr)
        return false;
    return EastBlock::IsCompressor(EastBlock::TypeOf(mBlock)) ? mSelectedChannel->HasComp()
                                                              : mSelectedChannel->HasGate();
}

// Some compressor models give certain knobs a fixed colour that overrides the block's own. For
// model 5, for example, index 1 of the first compressor block is yellow and index 2 of the second
// is green. The result depends on the current model, so the LEDs must be set again after a type
// change.
eRGBLEDColours cEastComponentBlock::GetRotaryLEDColour(UBYTE index) const
{
    const eSoftRotaryBlockType type = EastBlock::TypeOf(mBlock);
    const int model = int(mCompressorType);
    if (type == eSoftRotaryBlockComp1 && index == 1 && (model == 5 || model == 6))
        return eRGBLEDYellow;
    if (type == eSoftRotaryBlockComp1 && model == 3 && index == 1)
        return eRGBLEDRed;
    if (type == eSoftRotaryBlockComp1 && model == 3 && index == 2)
        return eRGBLEDGreen;
    if (type == eSoftRotaryBlockComp2 && index == 2 && model == 5)
        return eRGBLEDGreen;
    const int colour = EastBlock::ColourOf(mBlock, index);
    // The range is tested before the cast, so a colour value outside the enum gives a dark LED and
    // not an invalid colour.
    return colour >= eRGBLEDOff && colour <= eRGBLEDWhite ? eRGBLEDColours(colour) : eRGBLEDOff;
}

// Clears the record only and leaves the links themselves alone. A later removal pass skips this
// index, so this fits where the links are already gone.
void cEastComponentBlock::ForgetRowLinks(UBYTE index)
{
    mRowLinks[index] = sRowLinks();
}

// Lends the block's controls to its row with remove 0 and takes them back otherwise. The flags for
// what has been made let a pass be repeated without doubling links. Without a manager nothing
// changes, and the flags are kept.
void cEastComponentBlock::CreateAllSoftRotaryLinks(UBYTE remove)
{
    cTFTSoftRotaryManager* manager = SoftRotaries();
    if (manager == nullptr)
        return;
    const std::string row = manager->GetName();
    for (UBYTE n = 0; n < cControls; ++n)
    {
        if (remove == 0)
        {
            // The user's right counts here. If it is lost after linking, a new pass with remove 0
            // darkens the LED but leaves the knob's links in place until a removal pass.
            const bool connect = mDrivers[n] != nullptr && CouldControlBeConnected(n, false);
            if (connect && !mRowLinks[n].mMade)
                CreatePhysicalRotaryLinks(n, 0);
            // Set on each pass, even when the links already exist, so that a changed compressor
            // model also changes the colour.
            manager->SetRotaryLEDColour(mIsTop, n, connect ? GetRotaryLEDColour(n) : eRGBLEDOff);
        }
        else
        {
            // Exactly what was made goes, whatever the rights are now.
            if (mRowLinks[n].mMade)
                CreatePhysicalRotaryLinks(n, 255);
            manager->SetRotaryLEDColour(mIsTop, n, eRGBLEDOff);
        }
    }
    const UWORD press = cTFTSoftRotaryManager::RowParameter(cTFTSoftRotaryManager::P_UPPER_IN_SWITCH, mIsTop);
    const UWORD inLED = cTFTSoftRotaryManager::RowParameter(cTFTSoftRotaryManager::P_UPPER_IN_LED, mIsTop);
    const UWORD peakLED = cTFTSoftRotaryManager::RowParameter(cTFTSoftRotaryManager::P_UPPER_PEAK_LED, mIsTop);
    // Call this only with a non-null mInSwitch. Press and lamp are two one-way links because they
    // carry different things: the button sends presses in, and the LED receives the resulting
    // state.
    const auto inSwitchLinks = [&](UBYTE flag) {
        EastBlockLinksDetail::Link(row, press, mInSwitch->GetName(), cEastSwitchIntermediate::P_PRESS, false, flag, 0);
        EastBlockLinksDetail::Link(mInSwitch->GetName(), cEastSwitchIntermediate::P_STATE, row, inLED, false, flag,
                                   255);
    };
    if (remove == 0 && !mInSwitchRowLinked && CouldInSwitchBeConnected())
    {
        inSwitchLinks(0);
        mInSwitchRowLinked = true;
    }
    else if (remove != 0 && mInSwitchRowLinked)
    {
        // The switch object may be gone by now, and its name with it; then only the flag and the
        // LED are cleared.
        if (mInSwitch != nullptr)
            inSwitchLinks(255);
        mInSwitchRowLinked = false;
        manager->TurnOffInSwitchLED(mIsTop);
    }
    else if (!mInSwitchRowLinked)
    {
        // Without a switch of its own the block still clears the lamp, since the row is shared and
        // could show a state that is not this block's.
        manager->TurnOffInSwitchLED(mIsTop);
    }
    // No right is asked for here, unlike for the in switch, because the peak LED only displays and
    // cannot change anything.
    if (remove == 0 && !mPeakRowLinked && mPeakLinked && mPeak != nullptr)
    {
        EastBlockLinksDetail::Link(mPeak->GetName(), cEastPeakIntermediate::P_PEAK, row, peakLED, false, 0, 255);
        mPeakRowLinked = true;
    }
    else if (remove != 0 && mPeakRowLinked)
    {
        if (mPeak != nullptr)
            EastBlockLinksDetail::Link(mPeak->GetName(), cEastPeakIntermediate::P_PEAK, row, peakLED, false, 255, 255);
        mPeakRowLinked = false;
        manager->TurnOffPeakLED(mIsTop);
    }
    else if (!mPeakRowLinked)
    {
        manager->TurnOffPeakLED(mIsTop);
    }
}

// Makes or removes the links between one rotary of the row and the driver's audio object. The set
// of links depends on the kind of controller, so a removal has to use the kind that was noted when
// they were made.
void cEastComponentBlock::CreatePhysicalRotaryLinks(UBYTE index, UBYTE remove)
{
    cTFTSoftRotaryManager* manager = SoftRotaries();
    if (manager == nullptr)
        return;
    sRowLinks& links = mRowLinks[index];
    if (remove == 0)
    {
        const cNetObject* control = mDrivers[index] != nullptr ? mDrivers[index]->GetAudioObject() : nullptr;
        if (control == nullptr)
            return;
        // Name and kind are copied so that the links can still be removed after the driver has
        // been replaced by one of another kind or deleted.
        links.mControl = control->GetName();
        links.mKind = mDrivers[index]->GetKind();
    }
    else if (!links.mMade)
    {
        return;
    }
    const std::string row = manager->GetName();
    // The range, value and delta parameters each lie in a run by rotary, so index 2 is the base
    // plus 2. RowParameter then turns the upper row's parameter into the lower row's for a Bottom
    // block.
    const UWORD range =
        cTFTSoftRotaryManager::RowParameter(UWORD(cTFTSoftRotaryManager::P_UPPER_RANGE + index), mIsTop);
    const UWORD value =
        cTFTSoftRotaryManager::RowParameter(UWORD(cTFTSoftRotaryManager::P_UPPER_VALUE + index), mIsTop);
    const UWORD delta =
        cTFTSoftRotaryManager::RowParameter(UWORD(cTFTSoftRotaryManager::P_UPPER_DELTA + index), mIsTop);
    switch (links.mKind)
    {
    case cUserControl::ABSOLUTE:
        // The range goes first and one way, from control to rotary. The value runs both ways, so
        // turning the rotary moves the control and a change of the control reaches the rotary.
        EastBlockLinksDetail::Link(links.mControl, M_CONTINUOUS_CONTROLLER_RANGE, row, range, false, remove, 1);
        EastBlockLinksDetail::Link(links.mControl, M_CONTINUOUS_CONTROLLER_VALUE, row, value, true, remove, 1);
        break;
    case cUserControl::NON_LINEAR:
        // A non-linear control is joined through its linear range and value, so the rotary works
        // on the linear scale and the control does the conversion.
        EastBlockLinksDetail::Link(links.mControl, M_NON_LINEAR_CC_LINEAR_RANGE, row, range, false, remove, 1);
        EastBlockLinksDetail::Link(links.mControl, M_NON_LINEAR_CC_LINEAR_VALUE, row, value, true, remove, 1);
        break;
    case cUserControl::DELTA:
        // A delta control takes steps and no position, so this single link runs from the rotary to
        // the control, opposite to the range links above, and there is no range or value to link.
        EastBlockLinksDetail::Link(row, delta, links.mControl, M_CONTINUOUS_CONTROLLER_DELTA, false, remove, 0);
        break;
    }
    links.mMade = remove == 0;
    // A removal empties the whole record, so no old name or kind is left over for the next driver.
    if (remove != 0)
        links = sRowLinks();
}
