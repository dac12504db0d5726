/*
 * Keeps one stereo FX return's on, pre, level and pan for the mixes it feeds, and holds surface
 * and engine in step. Surface moves write a table entry and go out through InformSubscribers;
 * engine replies enter at EntrypointMessage, are stored by ReceiveMixValue and are shown if their
 * mix is selected. Groups and sends share one mix numbering and one bounds check. A flag set
 * together with the keys and fader says whether the fader drives the return's own level or the
 * selected send, and SurfaceFader obeys it.
 */
#include "Surface/Core/Strips/cStripFXReturnChannel.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "Surface/Core/Strips/StripParameterHandlers.h"
#include "Surface/Core/Strips/cStripKindHelpers.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <string>
#include <vector>

namespace StripFXReturnChannelDetail
{
// The FX return mixer's parameters are by its channel c (two per return),
// from its protocol header.
namespace FXR = FXReturnMixerProtocol;
using StripKindHelpers::EngineMethod;
// The metering repeater's FX return peak flags.
constexpr UWORD cPeak = ParameterFamily::Base(MeteringRepeaterProtocol::eFXPeakIndicator2);

using StripKindHelpers::LevelSegments;
} // namespace StripFXReturnChannelDetail

cStripFXReturnChannel::cStripFXReturnChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                                             const iSurfaceEngineView* engine)
    : cChannelStripControl(name, cNumberOfParameters, false, config, manager, engine)
{
    SetStereo(true);
    // A return takes two mixer channels, so strip 3 becomes channel 6 and strip 4 channel 8; the
    // odd number between them belongs to the lower return.
    SetEngineChannelNumber(UBYTE(2 * config.mStripNumber));
    SetProcessingChannelNumber(UBYTE(2 * config.mStripNumber));
    SetDSPChannelString();
    CreateAssignments();
}

// ---- links ------------------------------------------------------------------------

void cStripFXReturnChannel::CreateAssignments()
{
    using namespace StripFXReturnChannelDetail;
    const std::string prefix = GetEnginePrefix();
    const std::string mixer = prefix + FXR::cName;
    const char* self = GetName();
    // Two numberings are used below and must not be swapped: c counts mixer channels and addresses
    // the mixer and the scene safes, while n counts returns and addresses the names, colours,
    // meters and peak flags.
    const UBYTE c = GetMixerChannel();
    const UBYTE n = GetStripConfig().mStripNumber;
    auto both = [self](const std::string& source, int sourceMethod, int own) {
        StripKindHelpers::LinkBothWays(source, sourceMethod, self, own);
    };
    auto fromEngine = [self](const std::string& source, int sourceMethod, int own, UBYTE sync) {
        StripKindHelpers::LinkFromEngine(source, sourceMethod, self, own, sync != 0);
    };

    both(mixer, EngineMethod(FXR::eMainGain, c), Method(P_MAIN_LEVEL));
    both(mixer, EngineMethod(FXR::eMainOn, c), Method(P_MAIN_ASSIGN));
    both(mixer, EngineMethod(FXR::eMainMonoOn, c), Method(P_MAIN_MONO_ASSIGN));
    both(mixer, EngineMethod(FXR::eMute, c), Method(P_MUTE));
    fromEngine(mixer, EngineMethod(FXR::eMutedByDCA, c), Method(P_DCA_MUTED), 1);
    // Both sides are reached by adding i to the first one, so the six image controls have to stay
    // consecutive and in the same order in the mixer's families and in the strip's methods.
    for (int i = 0; i < 6; ++i)
        both(mixer, EngineMethod(FXR::eFamily(FXR::eImageControl1 + i), c), Method(P_IMAGE_CONTROL_1 + i));

    const sMixerConfigurationSettings settings = GetMixerConfiguration();
    const int monoGroups = settings.mNumberOfMonoGroups;
    const int groupBuses = monoGroups + 2 * settings.mNumberOfStereoGroups;
    // A stereo group fills two mix numbers but is linked only at its first. With 4 mono and 2
    // stereo groups there are 8 group buses, and m runs 0, 1, 2, 3, 4, 6. The test against
    // cNumberOfMixes keeps a large configuration from linking past the strip's tables.
    for (int m = 0; m < groupBuses && m < cNumberOfMixes; m += (m < monoGroups ? 1 : 2))
        both(mixer, EngineMethod(FXR::eGroupOn, c, m), UWORD(M_FIRST_GROUP_ON + m));
    const int monoSends = settings.mNumberOfMonoFXSends + settings.mNumberOfMonoAuxes;
    const int stereoSends = settings.mNumberOfStereoFXSends + settings.mNumberOfStereoAuxes;
    // The sends carry on numbering where the groups end, mono before stereo. After 8 group buses,
    // 3 mono sends are mixes 8, 9 and 10. They get level, on and pre but no pan link, since a mono
    // bus has no position to set.
    for (int m = groupBuses; m < groupBuses + monoSends && m < cNumberOfMixes; ++m)
    {
        both(mixer, EngineMethod(FXR::eSendLevel, c, m), UWORD(M_FIRST_SEND_LEVEL + m));
        both(mixer, EngineMethod(FXR::eAuxOn, c, m), UWORD(M_FIRST_SEND_ON + m));
        both(mixer, EngineMethod(FXR::eAuxPre, c, m), UWORD(M_FIRST_SEND_PRE + m));
    }
    const int firstStereo = groupBuses + monoSends;
    // Stereo sends follow the mono ones and again link only the first number of each pair: with 8
    // group buses, 3 mono and 2 stereo sends, m is 11 and then 13. The same m indexes the strip's
    // own tables, so this layout has to agree with the mix index the selection delivers.
    for (int m = firstStereo; m < firstStereo + 2 * stereoSends && m < cNumberOfMixes; m += 2)
    {
        both(mixer, EngineMethod(FXR::eSendLevel, c, m), UWORD(M_FIRST_SEND_LEVEL + m));
        both(mixer, EngineMethod(FXR::eAuxOn, c, m), UWORD(M_FIRST_SEND_ON + m));
        both(mixer, EngineMethod(FXR::eAuxPre, c, m), UWORD(M_FIRST_SEND_PRE + m));
        both(mixer, EngineMethod(FXR::eAuxPan, c, m), UWORD(M_FIRST_SEND_PAN + m));
    }
    for (int d = 0; d < cNumberOfDCAs; ++d)
        both(mixer, EngineMethod(FXR::eInDCAGroup, c, d), Method(P_FIRST_DCA_ASSIGN + d));
    both(mixer, EngineMethod(FXR::eWedgeOn, c), Method(P_WEDGE_ASSIGN));
    both(mixer, EngineMethod(FXR::eIEMOn, c), Method(P_IEM_ASSIGN));
    both(prefix + SceneManagerProtocol::cSafesManagerName,
         SceneManagerProtocol::Safes::Method(SceneManagerProtocol::Safes::P_FX_RETURN_ALL_SAFE, c),
         Method(P_MAIN_SCENE_SAFE));
    const StripKindHelpers::sNameColourSource names =
        StripKindHelpers::NameColourSource(prefix, eChannelStripFXReturn, n);
    fromEngine(names.mManager, names.mNameMethod, Method(P_NAME), 1);
    fromEngine(names.mManager, names.mColourMethod, Method(P_COLOUR), 1);
    // The right meter is the method directly after the left one. Both are linked with sync off,
    // unlike the name, colour and peak links around them.
    const UWORD meter = MeteringRepeaterProtocol::FXReturnMeter(UBYTE(n));
    fromEngine(MeteringRepeaterProtocol::cName, meter, Method(P_METER_MONO_LEFT), 0);
    fromEngine(MeteringRepeaterProtocol::cName, UWORD(meter + 1), Method(P_METER_RIGHT), 0);
    fromEngine(MeteringRepeaterProtocol::cName, UWORD(cPeak + n), Method(P_PEAK_MONO_LEFT), 1);
}

void cStripFXReturnChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    using namespace StripFXReturnChannelDetail;
    const std::string mixer = GetEnginePrefix() + FXR::cName;
    CreateAssignmentsUtility(mixer.c_str(), EngineMethod(FXR::ePAFLOn, GetMixerChannel(), paflNumber), GetName(),
                             Method(P_PAFL), true, remove, 1);
}

// ---- the per-mix tables -------------------------------------------------------------

namespace StripFXReturnChannelDetail
{
// Guards the per-mix tables, which are indexed directly. The getters test it first and stop there
// on failure, so an index that is too large leaves an error in the trace and reads as false or 0,
// and the public setters leave the table as it was.
bool MixInRange(const char* name, UBYTE mix)
{
    if (mix < cChannelStripControl::cNumberOfMixes)
        return true;
    KV_ERR("%s: mix %u out of range; ignored", name, static_cast<unsigned>(mix));
    return false;
}
} // namespace StripFXReturnChannelDetail

bool cStripFXReturnChannel::GetGroupAssign(UBYTE mix) const
{
    return StripFXReturnChannelDetail::MixInRange(GetName(), mix) && mGroupOn[mix];
}

bool cStripFXReturnChannel::GetAuxAssign(UBYTE mix) const
{
    return StripFXReturnChannelDetail::MixInRange(GetName(), mix) && mSendOn[mix];
}

bool cStripFXReturnChannel::GetAuxPre(UBYTE mix) const
{
    return StripFXReturnChannelDetail::MixInRange(GetName(), mix) && mSendPre[mix];
}

UWORD cStripFXReturnChannel::GetAuxGain(UBYTE mix) const
{
    return StripFXReturnChannelDetail::MixInRange(GetName(), mix) ? mSendLevel[mix] : UWORD(0);
}

UWORD cStripFXReturnChannel::GetAuxPan(UBYTE mix) const
{
    return StripFXReturnChannelDetail::MixInRange(GetName(), mix) ? mSendPan[mix] : UWORD(0);
}

void cStripFXReturnChannel::SetGroupAssign(bool on, UBYTE mix)
{
    // Setting the state it already has sends nothing. The setter only stores and informs
    // subscribers; it doesn't touch the On icon, so ToggleOn refreshes that itself. The method
    // number sent is the one CreateAssignments linked for this mix.
    if (!StripFXReturnChannelDetail::MixInRange(GetName(), mix) || mGroupOn[mix] == on)
        return;
    mGroupOn[mix] = on;
    InformSubscribersUBYTE(UWORD(M_FIRST_GROUP_ON + mix), BoolToUBYTE(on));
}

void cStripFXReturnChannel::SetAuxAssign(bool on, UBYTE mix)
{
    if (!StripFXReturnChannelDetail::MixInRange(GetName(), mix) || mSendOn[mix] == on)
        return;
    mSendOn[mix] = on;
    InformSubscribersUBYTE(UWORD(M_FIRST_SEND_ON + mix), BoolToUBYTE(on));
}

void cStripFXReturnChannel::SetAuxGain(UWORD value, UBYTE mix)
{
    if (!StripFXReturnChannelDetail::MixInRange(GetName(), mix))
        return;
    // Unlike the on setters, level and pan are sent even when the value is unchanged.
    mSendLevel[mix] = value;
    InformSubscribersUWORD(UWORD(M_FIRST_SEND_LEVEL + mix), value);
}

void cStripFXReturnChannel::SetAuxPan(UWORD value, UBYTE mix)
{
    if (!StripFXReturnChannelDetail::MixInRange(GetName(), mix))
        return;
    mSendPan[mix] = value;
    InformSubscribersUWORD(UWORD(M_FIRST_SEND_PAN + mix), value);
}

// ---- the selected mix ---------------------------------------------------------------

bool cStripFXReturnChannel::IsMainPan() const
{
    return StripKindHelpers::IsSourceMainPan(GetSelectedMixType());
}

bool cStripFXReturnChannel::IsAuxPan() const
{
    // Only stereo sends have a pan of their own. For a mono send or a group this is false, and
    // GetPanValue then has no send pan to give.
    return GetSelectedMixType() == eChannelStripStereoAux || GetSelectedMixType() == eChannelStripStereoFXSend;
}

bool cStripFXReturnChannel::IsSelectedSend() const
{
    return StripKindHelpers::IsSendType(GetSelectedMixType());
}

bool cStripFXReturnChannel::SelectedMix(UBYTE& mix) const
{
    // The index is written even when the check fails, so a caller may use mix only after a true
    // result. Callers that can face a DCA or main selection test the type first, which avoids an
    // error trace for an index that was never meant as a mix.
    mix = GetSelectedMixIndex();
    return StripFXReturnChannelDetail::MixInRange(GetName(), mix);
}

bool cStripFXReturnChannel::IsSelectedMix(UBYTE mix, bool group) const
{
    // The index alone is not enough, because other selections have indices too: with the DCA at
    // index 5 selected, mix 5 matches by number but not by type, and its values must not reach the
    // keys or fader. Group and send types come from different lookups, hence the group argument
    // and the comparison as int.
    const int type = group ? static_cast<int>(GetMixType(mix)) : static_cast<int>(GetAuxType(mix));
    return type == static_cast<int>(GetSelectedMixType()) && mix == GetSelectedMixIndex();
}

bool cStripFXReturnChannel::GetPanValue(UWORD& pan) const
{
    // The main pan is held as the first image control, not in the send table. On a false result
    // pan is left unwritten, so callers show it only when this returns true.
    if (IsMainPan())
    {
        pan = GetImageControl1();
        return true;
    }
    UBYTE mix = 0;
    if (!IsAuxPan() || !SelectedMix(mix))
        return false;
    pan = mSendPan[mix];
    return true;
}

// ---- engine replies -----------------------------------------------------------------

void cStripFXReturnChannel::EntrypointMessage(cKVNetMessage& message)
{
    using F = ChannelStripProtocol::FXReturn::eFamily;
    using S = cStripFXReturnChannel;
    using A = const ChannelStripProtocol::FXReturn::sAddress&;
    // clang-format off
    static constexpr StripParameterHandlers::sRow<S, F> cHandlers[] = {
        {F::eGroupOn,   [](S& s, cKVNetMessage& m, A a) { s.ReceiveMixValue(m, a.mFamily, a.mBus); }},
        {F::eSendOn,    [](S& s, cKVNetMessage& m, A a) { s.ReceiveMixValue(m, a.mFamily, a.mBus); }},
        {F::eSendPre,   [](S& s, cKVNetMessage& m, A a) { s.ReceiveMixValue(m, a.mFamily, a.mBus); }},
        {F::eSendLevel, [](S& s, cKVNetMessage& m, A a) { s.ReceiveMixValue(m, a.mFamily, a.mBus); }},
        {F::eSendPan,   [](S& s, cKVNetMessage& m, A a) { s.ReceiveMixValue(m, a.mFamily, a.mBus); }},
    };
    // clang-format on
    static_assert(StripParameterHandlers::EveryFamily(cHandlers), "a handler row for every FX return family");
    // Methods in the FX return families go to the table above; what it doesn't take falls to the
    // base strip, which would otherwise never see the level, mute or name messages linked to this
    // control.
    if (!StripParameterHandlers::Dispatch(*this, cHandlers, message))
        cChannelStripControl::EntrypointMessage(message);
}

void cStripFXReturnChannel::ReceiveMixValue(const cKVNetMessage& message, ChannelStripProtocol::FXReturn::eFamily table,
                                            UBYTE mix)
{
    using F = ChannelStripProtocol::FXReturn::eFamily;
    using StripFXReturnChannelDetail::LevelSegments;
    // Relies on the family order: group on, send on and send pre come before send level and carry
    // one byte, while level and pan carry two. A new family placed on the wrong side of eSendLevel
    // would have its payload checked and read at the wrong width.
    const bool word = table >= F::eSendLevel;
    if (!CheckPayload(message, word ? 2 : 1, "mix value"))
        return;
    const UWORD value = word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    // The tables are written for whichever mix the message names; the icons, fader and rotaries
    // change only if that mix is the selected one. The values are stored directly rather than
    // through the setters, so a reply isn't sent out again by them.
    const bool shown = IsSelectedMix(mix, table == F::eGroupOn);
    iChannelStripManager* manager = GetManager();
    switch (table)
    {
    case F::eGroupOn:
        mGroupOn[mix] = UBYTEToBool(UBYTE(value), GetName(), "group on");
        if (shown)
            UpdateListenersOnIcon(mGroupOn[mix]);
        break;
    case F::eSendOn:
        mSendOn[mix] = UBYTEToBool(UBYTE(value), GetName(), "send on");
        if (shown)
            UpdateListenersOnIcon(mSendOn[mix]);
        break;
    case F::eSendPre:
        mSendPre[mix] = UBYTEToBool(UBYTE(value), GetName(), "send pre");
        if (shown)
            UpdateListenersPreIcon(mSendPre[mix]);
        break;
    case F::eSendLevel:
        mSendLevel[mix] = value;
        if (shown)
        {
            const bool sendFunction = manager->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel;
            // With sends kept off the faders, or with the encoder itself on send level, the fader
            // shows the return's own level, and moving it to the send's value here would misplace
            // it. The send rotary follows the value in either case.
            if (!manager->GetNoSendsOnFaders() && !sendFunction)
                UpdateListenersFader(nullptr, value);
            UpdateListenersSORRotary(nullptr, value);
            if (sendFunction)
                UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value, true));
        }
        // Done outside the shown test, because a custom rotary can be set to a send other than the
        // selected one and still has to follow its value.
        StripKindHelpers::UpdateSendCustomRotaries(*this, *GetManager(), mix, value, eCustomRotaryNone);
        break;
    default:
        mSendPan[mix] = value;
        if (shown)
        {
            UpdateListenersPanRotary(nullptr, value);
            if (manager->GetEncoderRotaryFunction() == eRotaryFunctionPan)
                UpdateListenersLowerDisplay(
                    LOWER_DISPLAY_PAN,
                    CCValueToSegmentCount(cChannelStripText::cPanLower, cChannelStripText::cPanUpper, value, false));
        }
        break;
    }
}

void cStripFXReturnChannel::UpdateMainOn()
{
    StripKindHelpers::ShowSourceMainOn(*this);
}

// ---- surface actions ----------------------------------------------------------------

void cStripFXReturnChannel::SetSendLevel(UBYTE mix, UWORD value)
{
    // Does no range check of its own: mix must already have come through SelectedMix or
    // GetCustomRotaryMixIndex, as in its callers.
    mSendLevel[mix] = value;
    InformSubscribersUWORD(UWORD(M_FIRST_SEND_LEVEL + mix), value);
}

void cStripFXReturnChannel::SurfaceFader(UWORD value, cChannelListener* listener)
{
    cChannelStripControl::SurfaceFader(value, listener);
    UBYTE mix = 0;
    // The base strip sees the move first. Beyond that, a move counts as a send level only when the
    // flag set by ShowKeysAndFader and the PutFader calls says so and a valid send is selected;
    // then the table, the engine and the other controls showing this send are all brought along.
    if (GetFaderControlsOwnLevel() || !IsSelectedSend() || !SelectedMix(mix))
        return;
    SetSendLevel(mix, value);
    StripKindHelpers::UpdateSendCustomRotaries(*this, *GetManager(), mix, value, eCustomRotaryNone);
    UpdateListenersSORRotary(nullptr, value);
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripKindHelpers::LevelSegments(value, true));
}

void cStripFXReturnChannel::SurfaceSORRotary(UWORD value, cChannelListener* listener)
{
    // The rotary's position is passed to the listeners for any selection, even one that is no
    // send; only a selected send has its level changed.
    UpdateListenersSORRotary(listener, value);
    UBYTE mix = 0;
    if (!IsSelectedSend() || !SelectedMix(mix))
        return;
    SetSendLevel(mix, value);
    StripKindHelpers::ShowSendLevelMoved(*this, *GetManager(), listener, mix, value);
}

void cStripFXReturnChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    UpdateListenersPanRotary(listener, value);
    UBYTE mix = 0;
    // One rotary serves two values: the return's main pan, or the pan of the selected stereo send.
    // With neither available the method leaves before the bar and the text are drawn, so no pan is
    // shown that nothing uses.
    if (IsMainPan())
        SetImageControl1(value);
    else if (IsAuxPan() && SelectedMix(mix))
        SetAuxPan(value, mix);
    else
        return;
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(cChannelStripText::cPanLower,
                                                                         cChannelStripText::cPanUpper, value, false));
    DisplayPanValueText(listener, value);
}

void cStripFXReturnChannel::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    cChannelStripControl::SurfaceCustomRotaryValue(id, value, listener);
    UBYTE mix = 0;
    // The id is checked before it is used to ask for the mode, and mix is filled in by the last
    // test, so it is valid only past this point. Other modes need nothing more here than the base
    // call above.
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries ||
        GetManager()->GetCustomRotaryMode(id) != eCustomRotaryModeSendLevel || !GetCustomRotaryMixIndex(id, mix))
        return;
    SetSendLevel(mix, value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripKindHelpers::LevelSegments(value, false));
    DisplayGainValueText(listener, value);
    UpdateListenersOtherCustomRotaryValue(id, eCustomRotaryModeSendLevel, value);
    // The rotary's send may differ from the selected one. With mix 9 on the rotary and mix 11
    // selected, only the send's level and the displays above change; the send rotary and the fader
    // belong to mix 11 and stay put.
    if (!IsSelectedMix(mix, false))
        return;
    UpdateListenersSORRotary(nullptr, value);
    if (!GetManager()->GetNoSendsOnFaders())
        UpdateListenersFader(nullptr, value);
}

void cStripFXReturnChannel::ToggleOn(cChannelListener* listener)
{
    iChannelStripManager* manager = GetManager();
    const eChannelStripType type = GetSelectedMixType();
    UBYTE mix = 0;
    switch (type)
    {
    case eChannelStripInput:
    case eChannelStripMain:
    case eChannelStripFXReturn:
        if (manager->CheckUserPermission(eUserPermissionChannelRouting))
            ToggleMainOn(listener);
        break;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        // Permission is asked last, only once there is a valid mix to change. The table is read
        // again after the setter, so the icon shows the state that was stored.
        if (SelectedMix(mix) && manager->CheckUserPermission(eUserPermissionChannelRouting))
        {
            SetGroupAssign(!mGroupOn[mix], mix);
            UpdateListenersOnIcon(mGroupOn[mix]);
        }
        break;
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        if (SelectedMix(mix) && manager->CheckUserPermission(eUserPermissionChannelRouting))
        {
            SetAuxAssign(!mSendOn[mix], mix);
            UpdateListenersOnIcon(mSendOn[mix]);
        }
        break;
    default:
        // The remaining selections, such as a DCA, the wedge or the IEM, are left to the helper
        // shared between strip kinds.
        StripKindHelpers::ToggleDCAOrMonitor(*this, *manager);
        break;
    }
}

void cStripFXReturnChannel::TogglePre()
{
    UBYTE mix = 0;
    // Pre exists only for sends, so any other selection ends here before the permission is asked.
    // There is no separate pre setter: the table, the subscribers and the icon are updated in turn
    // below.
    if (!IsSelectedSend() || !SelectedMix(mix) || !GetManager()->CheckUserPermission(eUserPermissionChannelRouting))
        return;
    mSendPre[mix] = !mSendPre[mix];
    InformSubscribersUBYTE(UWORD(M_FIRST_SEND_PRE + mix), BoolToUBYTE(mSendPre[mix]));
    UpdateListenersPreIcon(mSendPre[mix]);
}

// ---- display ------------------------------------------------------------------------

namespace StripFXReturnChannelDetail
{
// Shows a bar on one listener, or on every listener of the control.
void ShowBar(cChannelStripControl& control, cChannelListener* listener, eLowerDisplayType type, UBYTE segments)
{
    if (listener)
        listener->SetLowerDisplay(type, segments);
    else
        control.UpdateListenersLowerDisplay(type, segments);
}
} // namespace StripFXReturnChannelDetail

void cStripFXReturnChannel::ShowRotary(cChannelListener* listener, bool connecting, bool allFunctions)
{
    using namespace StripFXReturnChannelDetail;
    // Draws the lower display for the current encoder function, on one listener or, with null, on
    // all. The type, name and colour calls take no listener, so they set the strip's state even
    // when a single listener is being refreshed; callers then pass the colour and name on
    // themselves.
    iChannelStripManager* manager = GetManager();
    const int function = manager->GetEncoderRotaryFunction();
    UBYTE mix = 0;
    if (function == eRotaryFunctionSendLevel)
    {
        if (IsSelectedSend() && SelectedMix(mix))
        {
            SetRotarySendTypeNameColour(sChannelStripKey(GetSelectedMixType(), GetSelectedMixNumber()));
            ShowBar(*this, listener, LOWER_DISPLAY_LEVEL, LevelSegments(mSendLevel[mix], true));
        }
        else
        {
            SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
            ShowBar(*this, listener, LOWER_DISPLAY_OFF, 0);
        }
        return;
    }
    if (function == eRotaryFunctionPan)
    {
        UWORD pan = 0;
        if (GetPanValue(pan))
        {
            SetRotaryTypeNameColour(ROTARY_TYPE_BALANCE, eCustomRotaryNone);
            ShowBar(*this, listener, LOWER_DISPLAY_PAN,
                    CCValueToSegmentCount(cChannelStripText::cPanLower, cChannelStripText::cPanUpper + 1, pan, false));
            return;
        }
        // With nothing to pan, a connecting listener only gets its bar turned off; the strip's
        // rotary type, name and colour stay as they were.
        if (!connecting)
            SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
        ShowBar(*this, listener, LOWER_DISPLAY_OFF, 0);
        return;
    }
    // SelectMixChannel passes false here: the custom and remaining functions don't depend on the
    // selected mix, so a new selection leaves their display alone. Connect and
    // RotaryFunctionChange pass true and go on.
    if (!allFunctions)
        return;
    if (function >= eRotaryFunctionCustom0 && function <= eRotaryFunctionCustom3)
    {
        // The four custom functions are consecutive, so subtracting the first gives the rotary's
        // id: eRotaryFunctionCustom2 gives 2.
        const auto id = static_cast<eCustomRotaryId>(function - eRotaryFunctionCustom0);
        const eCustomRotaryMode mode = manager->GetCustomRotaryMode(id);
        if (mode == eCustomRotaryModeChannelLevel)
        {
            SetRotaryTypeNameColour(ROTARY_TYPE_LEVEL, id);
            ShowBar(*this, listener, LOWER_DISPLAY_LEVEL, LevelSegments(GetMainLevel(), true));
            return;
        }
        if (mode == eCustomRotaryModeSendLevel && GetCustomRotaryMixIndex(id, mix))
        {
            SetRotarySendTypeNameColour(manager->GetCustomRotaryChannelStripKey(id));
            ShowBar(*this, listener, LOWER_DISPLAY_LEVEL, LevelSegments(mSendLevel[mix], false));
            return;
        }
    }
    // Reached by functions without a display here and by a custom rotary that is in another mode
    // or whose send has no mix index.
    SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
    ShowBar(*this, listener, LOWER_DISPLAY_OFF, 0);
}

void cStripFXReturnChannel::ShowKeysAndFader(cChannelListener* listener)
{
    const eChannelStripType type = GetSelectedMixType();
    iChannelStripManager* manager = GetManager();
    UBYTE mix = 0;
    if (StripKindHelpers::IsSendType(type) && SelectedMix(mix))
    {
        // The fader carries the send only when sends on faders is allowed and the encoder isn't
        // already on send level; otherwise the send would sit on two controls and the return's own
        // level on none.
        const bool own =
            manager->GetNoSendsOnFaders() || manager->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel;
        // SurfaceFader reads this flag to decide where the next move goes, so it must agree with
        // the value chosen for keys.mFader below. If they differed, a touch on the fader would
        // write one level's position into the other.
        SetFaderControlsOwnLevel(own);
        StripKindHelpers::sMixKeys keys;
        keys.mIcon = type;
        keys.mOn = mSendOn[mix];
        keys.mAssignMode = keys.mPrePostMode = SHIFT_MODE_ASSIGNABLE;
        keys.mFader = own ? GetMainLevel() : mSendLevel[mix];
        keys.mPre = mSendPre[mix];
        StripKindHelpers::ShowMixKeys(*this, listener, keys);
        if (listener)
            listener->SetSORRotary(mSendLevel[mix]);
        else
            UpdateListenersSORRotary(nullptr, mSendLevel[mix]);
        return;
    }
    // These defaults stand for a selection without an icon of its own, and each case replaces only
    // what differs. The fader shows the return's own level for all of them, as none is a send.
    eChannelStripType icon = eChannelStripMain;
    bool on = false;
    eChannelStripShiftMode assign = SHIFT_MODE_ASSIGNABLE;
    switch (type)
    {
    case eChannelStripNone:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        assign = SHIFT_MODE_NONE;
        break;
    case eChannelStripInput:
    case eChannelStripFXReturn:
        on = GetMainAssign();
        break;
    case eChannelStripMain:
        // A main selection can mean the mono main, whose assign is kept apart from the stereo one;
        // the selected mix number decides which state lights the key.
        on = UsingMainMonoAssign(GetSelectedMixNumber()) ? GetMainMonoAssign() : GetMainAssign();
        break;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        icon = type;
        on = SelectedMix(mix) && mGroupOn[mix];
        break;
    case eChannelStripDCA:
        icon = type;
        // The bound is tested before the DCA's assign is read, so an index past the last DCA
        // simply shows as off.
        on = GetSelectedMixIndex() < cNumberOfDCAs && GetDCAAssign(GetSelectedMixIndex());
        break;
    case eChannelStripMonoWedge:
        icon = type;
        on = GetWedgeAssign();
        break;
    case eChannelStripStereoIEM:
        icon = type;
        on = GetIEMAssign();
        break;
    default:
        // A send whose index failed the range check above also ends here, as no case lists the
        // send types. The fader flag is left unchanged, and a single connecting listener gets no
        // keys or fader from this call.
        KV_ERR("Unknown mCurrentMixChannelType");
        if (!listener)
        {
            UpdateListenersMixChannelIcon(eChannelStripMain);
            UpdateListenersOnIcon(GetMainAssign());
        }
        return;
    }
    SetFaderControlsOwnLevel(true);
    StripKindHelpers::ShowMainLevelMixKeys(*this, listener, icon, on, assign);
}

void cStripFXReturnChannel::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    cChannelStripControl::Connect(listener);
    // Must come before the two lines below: it settles the rotary's type, name and colour, which
    // they then read back for the new listener.
    ShowRotary(listener, true, true);
    listener->SetRotaryColour(GetRotaryColour());
    listener->SetRotaryFunctionName(GetRotaryName());
    listener->SetGainRotary(GetPreAmpGain());
    UWORD pan = 0;
    // Without a main or stereo send pan the listener's pan rotary is not set at all, rather than
    // being sent a made-up 0.
    if (GetPanValue(pan))
        listener->SetPanRotary(pan);
    StripKindHelpers::ShowSendCustomRotaryValues(*this, *GetManager(), *listener, mSendLevel);
    ShowKeysAndFader(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripFXReturnChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    // Everything after this reads the selection back through the GetSelectedMix calls, so the base
    // has to take the new mix first; otherwise the old mix's pan, level and keys would be drawn
    // again.
    cChannelStripControl::SelectMixChannel(type, number, mixIndex);
    UWORD pan = 0;
    if (GetPanValue(pan))
        UpdateListenersPanRotary(nullptr, pan);
    UBYTE mix = 0;
    if (IsSelectedSend() && SelectedMix(mix))
        UpdateListenersSORRotary(nullptr, mSendLevel[mix]);
    ShowRotary(nullptr, false, false);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    ShowKeysAndFader(nullptr);
}

void cStripFXReturnChannel::PutMainOnFaders()
{
    PutFaderOnOwnLevel();
}

void cStripFXReturnChannel::PutSendOnFaders()
{
    UBYTE mix = 0;
    // With no send selected the fader stays on the return's own level, so both callers may call
    // this without checking the selection.
    if (!IsSelectedSend() || !SelectedMix(mix))
        return;
    PutFaderOnSend(mSendLevel[mix]);
}

void cStripFXReturnChannel::RotaryFunctionChange()
{
    ShowRotary(nullptr, false, true);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    // Together with NoSendsOnFadersChanged this keeps the rule of ShowKeysAndFader. Leaving send
    // level puts the selected send back on the fader, unless sends are kept off the faders; in
    // that case the fader is already on the own level and nothing needs to move.
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel)
        PutMainOnFaders();
    else if (!GetManager()->GetNoSendsOnFaders())
        PutSendOnFaders();
}

void cStripFXReturnChannel::NoSendsOnFadersChanged()
{
    // Allowing sends again while the encoder is on send level changes nothing yet: the fader keeps
    // the own level until RotaryFunctionChange sees another function.
    if (GetManager()->GetNoSendsOnFaders())
        PutMainOnFaders();
    else if (GetManager()->GetEncoderRotaryFunction() != eRotaryFunctionSendLevel)
        PutSendOnFaders();
}

void cStripFXReturnChannel::NewRotaryMode(eCustomRotaryId id)
{
    using StripFXReturnChannelDetail::LevelSegments;
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries)
    {
        KV_ERR("Custom rotary id not provided");
        return;
    }
    iChannelStripManager* manager = GetManager();
    // The rotary's range and value are refreshed whether or not it is the selected one, but the
    // lower display is shared, so only the selected rotary may draw on it.
    const bool selected = manager->IsCustomRotarySelected(id);
    const eCustomRotaryMode mode = manager->GetCustomRotaryMode(id);
    UBYTE mix = 0;
    if (mode == eCustomRotaryModeChannelLevel)
    {
        UpdateListenersCustomRotaryRange(id, cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true);
        UpdateListenersCustomRotaryValue(nullptr, id, GetMainLevel());
        if (selected)
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(GetMainLevel(), true));
            SetRotaryTypeNameColour(ROTARY_TYPE_LEVEL, id);
            UpdateListenersRotaryColour();
            UpdateListenersRotaryFunctionName();
        }
    }
    else if (mode == eCustomRotaryModeSendLevel && GetCustomRotaryMixIndex(id, mix))
    {
        UpdateListenersCustomRotaryRange(id, cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true);
        UpdateListenersCustomRotaryValue(nullptr, id, mSendLevel[mix]);
        if (selected)
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(mSendLevel[mix], false));
    }
    else if (selected)
    {
        // No level to show in this mode, or no mix found for the send: the bar is cleared so that
        // it doesn't keep the previous mode's level.
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    }
}

void cStripFXReturnChannel::ChannelColoursChanged()
{
    StripKindHelpers::RefreshSendColour(*this, *GetManager(), IsSelectedSend());
}
