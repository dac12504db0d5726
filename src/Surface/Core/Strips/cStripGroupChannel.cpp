/*
 * Runs the control strip of one group bus, holding which inputs and FX returns feed it and its
 * send (level, on, pre, pan) to each mix. The constructor works out the group's mix number and
 * then links the strip's methods to the engine in both directions. Engine values arrive in
 * EntrypointMessage, are stored in the tables and reach the listeners when they belong to the
 * selected mix. Surface actions go the other way: they change a table, inform the subscribers and
 * refresh the other controls showing the same value. The current selection decides what the fader,
 * keys and rotaries act on, and whatever concerns main or matrix routing is left to cMixStrip.
 */
#include "Surface/Core/Strips/cStripGroupChannel.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "Surface/Core/Strips/StripParameterHandlers.h"
#include "Surface/Core/Strips/cStripKindHelpers.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <vector>

// Turns a strip's number within its kind into a mix number. Mono groups come first with one mix
// each, then stereo groups with two each: with 8 mono groups, stereo group 3 starts at mix 8 + 2 *
// 3 = 14. A strip type that is no group gives cNoMix.
UBYTE cStripGroupChannel::MixNumberOf(const sMixerConfigurationSettings& settings, eChannelStripType type, UBYTE number)
{
    if (type == eChannelStripMonoGroup)
        return number;
    if (type == eChannelStripStereoGroup)
        return UBYTE(settings.mNumberOfMonoGroups + 2 * number);
    return sMixerConfigurationSettings::cNoMix;
}

cStripGroupChannel::cStripGroupChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                                       const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper,
                                       const cDravexStatusManager* surfaceExpanders,
                                       const cDravexStatusManager* rackExpanders)
    : cMixStrip(name, cNumberOfParameters, config, manager, engine, mapper, surfaceExpanders, rackExpanders)
{
    // The numbers and the stereo flag are set before CreateAssignments runs, because that call
    // builds method numbers from the mix number and picks the name and colour source by
    // IsStereo().
    const UBYTE mix = MixNumberOf(GetMixerConfiguration(), config.mStripType, config.mStripNumber);
    SetEngineChannelNumber(mix);
    SetProcessingChannelNumber(mix);
    SetStereo(config.mStripType == eChannelStripStereoGroup);
    SetDSPChannelString();
    CreateAssignments(GetEnginePrefix());
}

cStripGroupChannel::~cStripGroupChannel() = default;

// ---- links ------------------------------------------------------------------------

void cStripGroupChannel::CreateAssignments(const std::string& prefix)
{
    // Two numbers are in play here: g is the mix number and addresses the engine's tables, while k
    // is the number within the mono or stereo groups and addresses the name and colour. They
    // differ for stereo groups as soon as there are mono groups, so they must not be swapped.
    const char* self = GetName();
    const UBYTE g = GetMixNumber();
    const UBYTE k = GetStripConfig().mStripNumber;
    auto both = [self](const std::string& source, int sourceMethod, int own) {
        StripKindHelpers::LinkBothWays(source, sourceMethod, self, own);
    };
    cMixStrip::CreateAssignments();
    CreateMatrixAssignments();
    namespace MM = MixMixerProtocol;
    namespace IM = InputMixerProtocol;
    using StripKindHelpers::EngineMethod;
    const std::string mixes = prefix + MM::cName;
    both(mixes, EngineMethod(MM::eMainOn, g), Method(P_MAIN_ASSIGN));
    both(mixes, EngineMethod(MM::eMainMonoOn, g), Method(P_MAIN_MONO_ASSIGN));
    // The image controls to the non-LFE level: six families in a row.
    for (int i = 0; i < 6; ++i)
        both(mixes, EngineMethod(MM::eFamily(MM::eImageControl1 + i), g), Method(P_IMAGE_CONTROL_1 + i));
    // The input mixer's switch is addressed by input and then group, so the strip's own methods
    // run over the inputs while g stays fixed.
    const std::string inputs = prefix + IM::cName;
    for (int i = 0; i < cNumberOfInputs; ++i)
        both(inputs, EngineMethod(IM::eGroupOn, i, g), M_FIRST_INPUT_ASSIGN + i);
    const std::string returns = prefix + FXReturnMixerProtocol::cName;
    // Steps by two, so only even-numbered returns are linked here, each to the own method with the
    // same even offset.
    for (int r = 0; r < cNumberOfFXReturnChannels; r += 2)
        both(returns, EngineMethod(FXReturnMixerProtocol::eGroupOn, r, g), M_FIRST_FX_RETURN_ASSIGN + r);
    // Mixes are laid out as mono groups, stereo groups, mono sends, stereo sends, with two numbers
    // for each stereo bus. With 8 mono and 4 stereo groups, 6 mono sends and 7 stereo sends,
    // firstMono is 16, firstStereo is 22 and end is 36.
    const sMixerConfigurationSettings settings = GetMixerConfiguration();
    const int firstMono = settings.mNumberOfMonoGroups + 2 * settings.mNumberOfStereoGroups;
    const int firstStereo = firstMono + settings.mNumberOfMonoFXSends + settings.mNumberOfMonoAuxes;
    const int end = firstStereo + 2 * (settings.mNumberOfStereoFXSends + settings.mNumberOfStereoAuxes);
    // Mono sends advance by one and stereo sends by two, so with the numbers above m takes 16 to
    // 21 and then 22, 24 up to 34. The second bound keeps a large configuration from running past
    // the per-mix methods into the next family.
    for (int m = firstMono; m < end && m < cNumberOfMixes; m += (m < firstStereo ? 1 : 2))
    {
        both(mixes, EngineMethod(MM::eAuxGain, g, m), M_FIRST_SEND_LEVEL + m);
        both(mixes, EngineMethod(MM::eAuxOn, g, m), M_FIRST_SEND_ON + m);
        both(mixes, EngineMethod(MM::eAuxPre, g, m), M_FIRST_SEND_PRE + m);
        // Pan is linked for stereo destinations only; a mono send has no pan to place.
        if (m >= firstStereo)
            both(mixes, EngineMethod(MM::eAuxPan, g, m), M_FIRST_SEND_PAN + m);
    }
    const bool stereo = IsStereo();
    const StripKindHelpers::sNameColourSource names =
        StripKindHelpers::NameColourSource(prefix, stereo ? eChannelStripStereoGroup : eChannelStripMonoGroup, k);
    CreateAssignmentsUtility(names.mManager.c_str(), names.mNameMethod, self, Method(P_NAME), false, 0, 1);
    CreateAssignmentsUtility(names.mManager.c_str(), names.mColourMethod, self, Method(P_COLOUR), false, 0, 1);
}

// ---- the tables ---------------------------------------------------------------------

bool cStripGroupChannel::IndexValid(int index, int count, const char* what) const
{
    // The index is an int so that every UBYTE argument fits unchanged. A refused index is traced
    // with the strip's name, and the callers go on to return false or 0, or leave their table as
    // it was.
    if (index >= 0 && index < count)
        return true;
    KV_ERR("%s: %s %d out of range; ignored", GetName(), what, index);
    return false;
}

// The range test stands before the table read and short-circuits it, so an input number past the
// end reads as unassigned. The other getters below keep the same order.
bool cStripGroupChannel::GetInputAssign(UBYTE input) const
{
    return IndexValid(input, cNumberOfInputs, "input") && mInputAssign[input];
}

bool cStripGroupChannel::GetFXReturnAssign(UBYTE fxReturn) const
{
    return IndexValid(fxReturn, cNumberOfFXReturnChannels, "FX return") && mFXReturnAssign[fxReturn];
}

bool cStripGroupChannel::GetAuxAssign(UBYTE mix) const
{
    return IndexValid(mix, cNumberOfMixes, "send") && mSendOn[mix];
}

bool cStripGroupChannel::GetAuxPre(UBYTE mix) const
{
    return IndexValid(mix, cNumberOfMixes, "send") && mSendPre[mix];
}

UWORD cStripGroupChannel::GetAuxGain(UBYTE mix) const
{
    return IndexValid(mix, cNumberOfMixes, "send") ? mSendLevel[mix] : UWORD(0);
}

UWORD cStripGroupChannel::GetAuxPan(UBYTE mix) const
{
    return IndexValid(mix, cNumberOfMixes, "send") ? mSendPan[mix] : UWORD(0);
}

// An unchanged value is dropped, so setting the same assignment twice sends one message. The table
// is written before the subscribers are informed. Listeners are not touched, so a caller that
// wants the On icon to follow must update it, as ToggleOn does.
void cStripGroupChannel::SetInputAssign(bool on, UBYTE input)
{
    if (!IndexValid(input, cNumberOfInputs, "input") || mInputAssign[input] == on)
        return;
    mInputAssign[input] = on;
    InformSubscribersUBYTE(UWORD(M_FIRST_INPUT_ASSIGN + input), BoolToUBYTE(on));
}

void cStripGroupChannel::SetFXReturnAssign(bool on, UBYTE fxReturn)
{
    if (!IndexValid(fxReturn, cNumberOfFXReturnChannels, "FX return") || mFXReturnAssign[fxReturn] == on)
        return;
    mFXReturnAssign[fxReturn] = on;
    InformSubscribersUBYTE(UWORD(M_FIRST_FX_RETURN_ASSIGN + fxReturn), BoolToUBYTE(on));
}

// Unlike the assignment setters this sends even when the level is unchanged. It updates no fader,
// rotary or display.
void cStripGroupChannel::SetAuxGain(UWORD value, UBYTE mix)
{
    if (!IndexValid(mix, cNumberOfMixes, "send"))
        return;
    mSendLevel[mix] = value;
    InformSubscribersUWORD(UWORD(M_FIRST_SEND_LEVEL + mix), value);
}

void cStripGroupChannel::SetAuxPan(UWORD value, UBYTE mix)
{
    if (!IndexValid(mix, cNumberOfMixes, "send"))
        return;
    mSendPan[mix] = value;
    InformSubscribersUWORD(UWORD(M_FIRST_SEND_PAN + mix), value);
}

// Goes through the single setters, so just the entries that differ from the wanted state send a
// message. If 3 inputs are already on, switching everything on sends nothing for those 3.
void cStripGroupChannel::SetGlobalAssign(bool on)
{
    for (int i = 0; i < cNumberOfInputs; ++i)
        SetInputAssign(on, UBYTE(i));
    for (int r = 0; r < cNumberOfFXReturnChannels; ++r)
        SetFXReturnAssign(on, UBYTE(r));
}

// ---- the selection ----------------------------------------------------------------

bool cStripGroupChannel::IsSelectedSend() const
{
    return StripKindHelpers::IsSendType(GetSelectedMixType());
}

// The index is written to mix even when the result is false, so callers must test the result
// before using it as a table index. With no send selected the range test is skipped, and nothing
// is traced for a perfectly ordinary group or input selection.
bool cStripGroupChannel::SelectedSend(UBYTE& mix) const
{
    mix = GetSelectedMixIndex();
    return IsSelectedSend() && IndexValid(mix, cNumberOfMixes, "selected send");
}

// Compares the type as well as the number, because mono group 2 and stereo group 2 share a number
// within their kinds.
bool cStripGroupChannel::IsSelfSelected() const
{
    return GetSelectedMixType() == GetStripConfig().mStripType &&
           GetSelectedMixNumber() == GetStripConfig().mStripNumber;
}

// The selected send's level sits on the fader or on the encoder, not on both: once the encoder has
// the send level function, the fader keeps the group's own level.
bool cStripGroupChannel::SendsOnFaders() const
{
    return !GetManager()->GetNoSendsOnFaders() && GetManager()->GetEncoderRotaryFunction() != eRotaryFunctionSendLevel;
}

// For these selections there is no send or matrix pan to show, so the pan rotary works the group's
// own image control 1 instead.
bool cStripGroupChannel::IsMainPan() const
{
    switch (GetSelectedMixType())
    {
    case eChannelStripNone:
    case eChannelStripInput:
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMain:
    case eChannelStripFXReturn:
        return true;
    default:
        return false;
    }
}

bool cStripGroupChannel::IsAuxPan() const
{
    return GetSelectedMixType() == eChannelStripStereoAux || GetSelectedMixType() == eChannelStripStereoFXSend;
}

// Tries the image control, then the send pan, then the matrix pan. A false result means the
// selection has no pan, and *value is then left untouched. A null value is allowed for callers
// that just want to know whether there is a pan.
bool cStripGroupChannel::GetPanValue(UWORD* value)
{
    UWORD pan = 0;
    UBYTE mix = 0;
    if (IsMainPan())
        pan = GetImageControl1();
    else if (IsAuxPan() && SelectedSend(mix))
        pan = mSendPan[mix];
    else if (IsMatrixPan() && IndexValid(GetSelectedMixIndex(), cNumberOfMixes, "matrix"))
        pan = GetMatrixPan(GetSelectedMixIndex());
    else
        return false;
    if (value)
        *value = pan;
    return true;
}

// ---- engine replies ---------------------------------------------------------------

void cStripGroupChannel::EntrypointMessage(cKVNetMessage& message)
{
    using F = ChannelStripProtocol::Group::eFamily;
    using S = cStripGroupChannel;
    using A = const ChannelStripProtocol::Group::sAddress&;
    // clang-format off
    static constexpr StripParameterHandlers::sRow<S, F> cHandlers[] = {
        {F::eInputAssign,    [](S& s, cKVNetMessage& m, A a) {
             // mBus is the position within the family, so it serves directly as the index of the
             // input table; the rows below use it the same way for returns and mixes.
             s.ReceiveAssign(m, s.mInputAssign, eChannelStripInput, a.mBus);
         }},
        {F::eFXReturnAssign, [](S& s, cKVNetMessage& m, A a) {
             s.ReceiveAssign(m, s.mFXReturnAssign, eChannelStripFXReturn, a.mBus);
         }},
        {F::eSendOn,         [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, a.mFamily, a.mBus); }},
        {F::eSendPre,        [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, a.mFamily, a.mBus); }},
        {F::eSendLevel,      [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, a.mFamily, a.mBus); }},
        {F::eSendPan,        [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, a.mFamily, a.mBus); }},
    };
    // clang-format on
    static_assert(StripParameterHandlers::EveryFamily(cHandlers), "a handler row for every group family");
    // The table covers the group's own families. Parameters that Dispatch doesn't handle, such as
    // the shared strip parameters, go on to the mix strip.
    if (!StripParameterHandlers::Dispatch(*this, cHandlers, message))
        cMixStrip::EntrypointMessage(message);
}

// Stores what the engine reports without calling the setter, so the value is not sent back to
// where it came from. The index i is used as it stands and must lie within the table passed in.
void cStripGroupChannel::ReceiveAssign(const cKVNetMessage& message, bool* assign, eChannelStripType source, UBYTE i)
{
    // The payload size is tested before the byte is read; a message that fails leaves the stored
    // assignment and the icon alone.
    if (!CheckPayload(message, 1, "group value"))
        return;
    assign[i] = SwitchByte(message, "group assignment");
    // The On icon belongs to the selected source alone. A change for input 5 while input 6 is
    // selected is stored and becomes visible when input 5 is selected.
    if (GetSelectedMixType() == source && GetSelectedMixIndex() == i)
        UpdateListenersOnIcon(assign[i]);
}

// Handles all four send families for mix m. The value is stored in every case, but the controls of
// the selected mix move only when m is that mix. Like ReceiveAssign it informs no subscribers, so
// an engine value causes no echo.
void cStripGroupChannel::ReceiveSend(const cKVNetMessage& message, ChannelStripProtocol::Group::eFamily family, UBYTE m)
{
    using F = ChannelStripProtocol::Group::eFamily;
    // Relies on the order of the enum: level and pan come after the two switches. A family
    // inserted among them would change the expected payload size, so this test must be revisited
    // with it.
    const bool word = family >= F::eSendLevel;
    if (!CheckPayload(message, word ? 2 : 1, "group value"))
        return;
    const UWORD value = word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    // Only the switches are bytes: a level or pan word is no boolean.
    const bool on = !word && UBYTEToBool(UBYTE(value), GetName(), family == F::eSendOn ? "send on" : "send pre");
    const UBYTE selected = GetSelectedMixIndex();
    // The type is compared along with the index, so a selected input whose index happens to equal
    // m doesn't take the send's value onto its keys.
    const bool shown = GetAuxType(m) == GetSelectedMixType() && selected == m;
    iChannelStripManager* manager = GetManager();
    switch (family)
    {
    case F::eSendOn:
        mSendOn[m] = on;
        if (shown)
            UpdateListenersOnIcon(on);
        break;
    case F::eSendPre:
        mSendPre[m] = on;
        if (shown)
            UpdateListenersPreIcon(on);
        break;
    case F::eSendLevel:
        mSendLevel[m] = value;
        if (shown)
            ShowSendLevel(value);
        // Runs whether or not m is selected, because a custom rotary can be set to a send other
        // than the selected one.
        StripKindHelpers::UpdateSendCustomRotaries(*this, *manager, m, value, eCustomRotaryNone);
        break;
    // Only pan is left here, as the handler table passes no family but the four send ones.
    default:
        mSendPan[m] = value;
        if (!shown)
            break;
        UpdateListenersPanRotary(nullptr, value);
        if (manager->GetEncoderRotaryFunction() == eRotaryFunctionPan)
            UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN,
                                        StripKindHelpers::PanSegments(value, cChannelStripText::cPanUpper));
        break;
    }
}

// Every fader (unless sends stay off the faders), the sends-on-rotary value
// and, with the rotary on sends, the level bar.
void cStripGroupChannel::ShowSendLevel(UWORD value)
{
    if (SendsOnFaders())
        UpdateListenersFader(nullptr, value);
    UpdateListenersSORRotary(nullptr, value);
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripKindHelpers::LevelSegments(value, true));
}

// Refreshes the On icon when it stands for the main routing, that is with the main or nothing
// selected. With another selection the icon shows a different assignment and must not be
// overwritten. A selected main that uses the mono assignment shows that one instead.
void cStripGroupChannel::UpdateMainOn()
{
    const eChannelStripType type = GetSelectedMixType();
    if (type == eChannelStripMain && UsingMainMonoAssign(GetSelectedMixNumber()))
        UpdateListenersOnIcon(GetMainMonoAssign());
    else if (type == eChannelStripNone || type == eChannelStripMain)
        UpdateListenersOnIcon(GetMainAssign());
}

// ---- display ----------------------------------------------------------------------

void cStripGroupChannel::ShowCustomSendRotary(cChannelListener* listener, eCustomRotaryId id)
{
    // A null listener means that all listeners are updated; otherwise just the one connecting is.
    // If the rotary's channel gives no mix, the display is switched off and the rotary type
    // cleared. Either way the type, name and colour are set on the strip, so callers must pass
    // colour and function name to the listeners afterwards.
    UBYTE mix = 0;
    if (!GetCustomRotaryMixIndex(id, mix))
    {
        if (listener)
            listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
        else
            UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
        return;
    }
    const UBYTE segments = StripKindHelpers::LevelSegments(mSendLevel[mix], true);
    if (listener)
        listener->SetLowerDisplay(LOWER_DISPLAY_LEVEL, segments);
    else
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, segments);
    SetRotarySendTypeNameColour(GetManager()->GetCustomRotaryChannelStripKey(id));
}

// The rotary on sends shows the send to the selected bus or matrix.
void cStripGroupChannel::ShowSelectedSendRotary(cChannelListener* listener)
{
    UBYTE mix = 0;
    const UBYTE index = GetSelectedMixIndex();
    const bool matrix = IsMatrixSelected() && IndexValid(index, cNumberOfMixes, "matrix");
    // A group, input or main selection has neither a send nor a matrix level, so the display goes
    // dark rather than keeping the level of the previous selection.
    if (!SelectedSend(mix) && !matrix)
    {
        if (listener)
            listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
        else
            UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
        return;
    }
    // The matrix is asked first because mix is a usable index only if SelectedSend succeeded,
    // which it can't have done for a matrix.
    const UWORD level = matrix ? GetMatrixGain(index) : mSendLevel[mix];
    const UBYTE segments = StripKindHelpers::LevelSegments(level, true);
    if (listener)
        listener->SetLowerDisplay(LOWER_DISPLAY_LEVEL, segments);
    else
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, segments);
    SetRotarySendTypeNameColour(sChannelStripKey(GetSelectedMixType(), GetSelectedMixNumber()));
}

void cStripGroupChannel::ShowPanRotary()
{
    UWORD pan = 0;
    const bool hasPan = GetPanValue(&pan);
    StripKindHelpers::ShowPanFunction(*this, hasPan, pan, IsStereo());
}

// Shows the keys and the fader for the current selection and also decides what the fader will
// control from now on. Sends are handled first; what remains uses the group's own level on the
// fader and differs in icon, On state and shift mode.
void cStripGroupChannel::ShowKeysAndFader(cChannelListener* listener)
{
    const eChannelStripType type = GetSelectedMixType();
    const UBYTE index = GetSelectedMixIndex();
    UBYTE mix = 0;
    if (IsSelectedSend())
    {
        if (!SelectedSend(mix))
            return;
        const bool onFaders = SendsOnFaders();
        // SurfaceFader reads this flag to decide whether a move is written to the send. It has to
        // change together with the fader position shown below, or the next touch would write the
        // send's level from the main level's position or leave the send unchanged.
        SetFaderControlsOwnLevel(!onFaders);
        StripKindHelpers::sMixKeys keys;
        keys.mIcon = type;
        keys.mOn = mSendOn[mix];
        keys.mAssignMode = keys.mPrePostMode = SHIFT_MODE_ASSIGNABLE;
        keys.mFader = onFaders ? mSendLevel[mix] : GetMainLevel();
        keys.mPre = mSendPre[mix];
        StripKindHelpers::ShowMixKeys(*this, listener, keys);
        // With a null listener the sends-on-rotary value is not repeated here, since
        // SelectMixChannel has already updated it for all listeners.
        if (listener)
            listener->SetSORRotary(mSendLevel[mix]);
        return;
    }
    eChannelStripType icon = eChannelStripMain;
    bool on = false;
    eChannelStripShiftMode assign = SHIFT_MODE_ASSIGNABLE;
    switch (type)
    {
    case eChannelStripNone:
        assign = SHIFT_MODE_NONE;
        break;
    case eChannelStripInput:
        if (!IndexValid(index, cNumberOfInputs, "selected input"))
            return;
        icon = eChannelStripInput;
        on = mInputAssign[index];
        break;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        // A group can't be assigned to another group, so the keys are live only when this strip is
        // the selected group itself; ToggleOn then switches all its sources at once.
        assign = IsSelfSelected() ? SHIFT_MODE_SELECTED_MIX : SHIFT_MODE_NONE;
        break;
    case eChannelStripMain:
        on = UsingMainMonoAssign(GetSelectedMixNumber()) ? GetMainMonoAssign() : GetMainAssign();
        break;
    case eChannelStripFXReturn:
        if (!IndexValid(index, cNumberOfFXReturnChannels, "selected FX return"))
            return;
        icon = eChannelStripFXReturn;
        on = mFXReturnAssign[index];
        break;
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
    case eChannelStripDCA:
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return; // the mix strip's
    default:
        KV_ERR("Unknown mCurrentMixChannelType");
        return;
    }
    // Reached for selections without a send: the fader goes back to the group's own level, so a
    // move can no longer write a send that was selected before.
    SetFaderControlsOwnLevel(true);
    StripKindHelpers::ShowMainLevelMixKeys(*this, listener, icon, on, assign);
}

void cStripGroupChannel::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    // The base class fills in the shared values first; the calls below then overwrite what differs
    // for a group with a send on its rotary or fader.
    cMixStrip::Connect(listener);
    iChannelStripManager* manager = GetManager();
    const int function = manager->GetEncoderRotaryFunction();
    if (function >= eRotaryFunctionCustom0 && function <= eRotaryFunctionCustom3)
    {
        // The custom functions are consecutive, so the offset from the first gives the rotary id:
        // the function two after eRotaryFunctionCustom0 is rotary 2.
        const auto id = static_cast<eCustomRotaryId>(function - eRotaryFunctionCustom0);
        UBYTE mix = 0;
        if (manager->GetCustomRotaryMode(id) == eCustomRotaryModeSendLevel && GetCustomRotaryMixIndex(id, mix))
            ShowCustomSendRotary(listener, id);
    }
    else if (function == eRotaryFunctionSendLevel && IsSelectedSend())
    {
        ShowSelectedSendRotary(listener);
    }
    // Comes after the rotary has been shown, because those calls set the type from which colour
    // and name are taken.
    listener->SetRotaryColour(GetRotaryColour());
    listener->SetRotaryFunctionName(GetRotaryName());
    StripKindHelpers::ShowSendCustomRotaryValues(*this, *manager, *listener, mSendLevel);
    ShowKeysAndFader(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripGroupChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    // The base class takes over the new selection first, since the calls below read it back
    // through the GetSelectedMix getters.
    cMixStrip::SelectMixChannel(type, number, mixIndex);
    UWORD pan = 0;
    if (GetPanValue(&pan))
        UpdateListenersPanRotary(nullptr, pan);
    // The range test guards the table, as mixIndex comes straight from the caller; an index beyond
    // it leaves the sends-on-rotary value as it was.
    if (mixIndex < cNumberOfMixes)
        UpdateListenersSORRotary(nullptr, mSendLevel[mixIndex]);
    const eChannelRotaryFunction function = GetManager()->GetEncoderRotaryFunction();
    if (function == eRotaryFunctionSendLevel)
    {
        ShowSelectedSendRotary(nullptr);
        UpdateListenersRotaryColour();
        UpdateListenersRotaryFunctionName();
    }
    else if (function == eRotaryFunctionPan)
    {
        ShowPanRotary();
    }
    ShowKeysAndFader(nullptr);
}

void cStripGroupChannel::RotaryFunctionChange()
{
    cMixStrip::RotaryFunctionChange();
    iChannelStripManager* manager = GetManager();
    const int function = manager->GetEncoderRotaryFunction();
    if (function >= eRotaryFunctionCustom0 && function <= eRotaryFunctionCustom3)
    {
        const auto id = static_cast<eCustomRotaryId>(function - eRotaryFunctionCustom0);
        if (manager->GetCustomRotaryMode(id) == eCustomRotaryModeSendLevel)
        {
            // If the rotary has no usable mix this switches its display off, so the previous
            // function's bar doesn't stay behind. Connect instead leaves that case to the base
            // class.
            ShowCustomSendRotary(nullptr, id);
            UpdateListenersRotaryColour();
            UpdateListenersRotaryFunctionName();
        }
    }
    else if (function == eRotaryFunctionSendLevel)
    {
        if (IsSelectedSend())
        {
            ShowSelectedSendRotary(nullptr);
            UpdateListenersRotaryColour();
            UpdateListenersRotaryFunctionName();
        }
        // The encoder now has the send level, so the fader is handed back to the group's own
        // level. The early return matters: the code at the end would put the send on the fader
        // again.
        PutFaderOnOwnLevel();
        return;
    }
    else if (function == eRotaryFunctionPan)
    {
        ShowPanRotary();
    }
    UBYTE mix = 0;
    // Reached by the custom and pan functions among others: with the encoder no longer on the send
    // level, the selected send may return to the fader.
    if (!manager->GetNoSendsOnFaders() && SelectedSend(mix))
    {
        PutFaderOnSend(mSendLevel[mix]);
    }
}

void cStripGroupChannel::NewRotaryMode(eCustomRotaryId id)
{
    iChannelStripManager* manager = GetManager();
    // The id is range-checked before it is used to ask for a mode; an invalid id and the modes
    // other than send level are left to the mix strip.
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries ||
        manager->GetCustomRotaryMode(id) != eCustomRotaryModeSendLevel)
    {
        cMixStrip::NewRotaryMode(id);
        return;
    }
    const bool selected = manager->IsCustomRotarySelected(id);
    UBYTE mix = 0;
    // Range and value are updated even if this rotary isn't the encoder's current function, as it
    // may have a control of its own. The display, colour and name below are shared and follow only
    // when it is selected.
    if (GetCustomRotaryMixIndex(id, mix))
    {
        UpdateListenersCustomRotaryRange(id, cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true);
        UpdateListenersCustomRotaryValue(nullptr, id, mSendLevel[mix]);
    }
    if (!selected)
        return;
    ShowCustomSendRotary(nullptr, id);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

// Without a selected send the base class decides about the fader. With one, the fader is moved to
// the stored send level, unless the selected index lies outside the table.
void cStripGroupChannel::NoSendsOnFadersChanged()
{
    if (!MayPutSendOnFader())
        return;
    UBYTE mix = 0;
    if (!IsSelectedSend())
    {
        cMixStrip::NoSendsOnFadersChanged();
        return;
    }
    if (!SelectedSend(mix))
        return;
    PutFaderOnSend(mSendLevel[mix]);
}

void cStripGroupChannel::ChannelColoursChanged()
{
    StripKindHelpers::RefreshSendColour(*this, *GetManager(), IsSelectedSend());
}

// ---- surface actions --------------------------------------------------------------

void cStripGroupChannel::SetSendLevel(UBYTE mix, UWORD value)
{
    // Stores and sends without a range test, so mix must already have passed SelectedSend or
    // GetCustomRotaryMixIndex. Mix 20 goes out as method M_FIRST_SEND_LEVEL + 20.
    mSendLevel[mix] = value;
    InformSubscribersUWORD(UWORD(M_FIRST_SEND_LEVEL + mix), value);
}

void cStripGroupChannel::SurfaceFader(UWORD value, cChannelListener* listener)
{
    cMixStrip::SurfaceFader(value, listener);
    UBYTE mix = 0;
    // When the fader is on the group's own level the base class call has done all the work.
    // Otherwise the value belongs to the selected send and is mirrored to the other controls that
    // show it.
    if (GetFaderControlsOwnLevel() || !SelectedSend(mix))
        return;
    SetSendLevel(mix, value);
    StripKindHelpers::UpdateSendCustomRotaries(*this, *GetManager(), mix, value, eCustomRotaryNone);
    UpdateListenersSORRotary(nullptr, value);
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripKindHelpers::LevelSegments(value, true));
}

void cStripGroupChannel::SurfaceSORRotary(UWORD value, cChannelListener* listener)
{
    UBYTE mix = 0;
    if (!IsSelectedSend())
    {
        cMixStrip::SurfaceSORRotary(value, listener);
        return;
    }
    // The other rotaries follow even if the selected index turns out to be outside the table; in
    // that case nothing is stored or sent.
    UpdateListenersSORRotary(listener, value);
    if (!SelectedSend(mix))
        return;
    SetSendLevel(mix, value);
    StripKindHelpers::ShowSendLevelMoved(*this, *GetManager(), listener, mix, value);
}

// Chooses the target in the same order as GetPanValue, so the rotary writes the value it shows.
// For a selection without pan the movement reaches the other listeners, but nothing is stored and
// the display stays unchanged.
void cStripGroupChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    UpdateListenersPanRotary(listener, value);
    UBYTE mix = 0;
    if (IsMainPan())
        SetImageControl1(value);
    else if (IsAuxPan() && SelectedSend(mix))
        SetAuxPan(value, mix);
    else if (GetSelectedMixType() == eChannelStripStereoMatrix)
        SetMatrixPan(value, GetSelectedMixIndex());
    else
        return;
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, StripKindHelpers::PanSegments(value, cChannelStripText::cPanUpper));
    DisplayPanValueText(listener, value);
}

void cStripGroupChannel::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    cMixStrip::SurfaceCustomRotaryValue(id, value, listener);
    iChannelStripManager* manager = GetManager();
    UBYTE mix = 0;
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries ||
        manager->GetCustomRotaryMode(id) != eCustomRotaryModeSendLevel || !GetCustomRotaryMixIndex(id, mix))
        return;
    // The rotary's own mix is written, which need not be the selected one.
    SetSendLevel(mix, value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripKindHelpers::LevelSegments(value, true));
    DisplayGainValueText(listener, value);
    UpdateListenersOtherCustomRotaryValue(id, eCustomRotaryModeSendLevel, value);
    const sChannelStripKey key = manager->GetCustomRotaryChannelStripKey(id);
    // The fader and the sends-on-rotary control show the selected send, so they follow only if the
    // rotary is set to that same one. With the rotary on mix 20 and mix 21 selected, the level of
    // 20 is stored and the fader stays put.
    if (GetSelectedMixType() != key.mType || GetSelectedMixIndex() != mix)
        return;
    UpdateListenersSORRotary(nullptr, value);
    if (!manager->GetNoSendsOnFaders())
        UpdateListenersFader(nullptr, value);
}

void cStripGroupChannel::ToggleOn(cChannelListener* listener)
{
    iChannelStripManager* manager = GetManager();
    const UBYTE index = GetSelectedMixIndex();
    UBYTE mix = 0;
    switch (GetSelectedMixType())
    {
    case eChannelStripInput:
        // The index is tested before the permission, here and for FX returns, so permission is
        // asked for only when there is something to toggle.
        if (IndexValid(index, cNumberOfInputs, "selected input") &&
            manager->CheckUserPermission(eUserPermissionChannelRouting))
        {
            // The opposite of the stored value always counts as a change, so the setter stores and
            // sends it, and the icon then reads the new state back from the table.
            SetInputAssign(!mInputAssign[index], index);
            UpdateListenersOnIcon(mInputAssign[index]);
        }
        return;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        if (IsSelfSelected() && manager->CheckUserPermission(eUserPermissionChannelRouting))
        {
            // The direction comes from a flag that flips with each press, not from the assignments
            // themselves. If the flag is true the press switches every source on, even if most are
            // on already, and the next press switches them all off.
            SetGlobalAssign(mNextGlobalAssign);
            mNextGlobalAssign = !mNextGlobalAssign;
        }
        return;
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        if (SelectedSend(mix) && manager->CheckUserPermission(eUserPermissionChannelRouting))
        {
            mSendOn[mix] = !mSendOn[mix];
            InformSubscribersUBYTE(UWORD(M_FIRST_SEND_ON + mix), BoolToUBYTE(mSendOn[mix]));
            UpdateListenersOnIcon(mSendOn[mix]);
        }
        return;
    case eChannelStripMain:
        if (manager->CheckUserPermission(eUserPermissionChannelRouting))
            ToggleMainOn(listener);
        return;
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        if (manager->CheckUserPermission(eUserPermissionChannelRouting))
            ToggleMatrixOn();
        return;
    case eChannelStripFXReturn:
        if (IndexValid(index, cNumberOfFXReturnChannels, "selected FX return") &&
            manager->CheckUserPermission(eUserPermissionChannelRouting))
        {
            SetFXReturnAssign(!mFXReturnAssign[index], index);
            UpdateListenersOnIcon(mFXReturnAssign[index]);
        }
        return;
    default:
        StripKindHelpers::ToggleDCAOrMonitor(*this, *manager);
        return;
    }
}

void cStripGroupChannel::TogglePre()
{
    UBYTE mix = 0;
    iChannelStripManager* manager = GetManager();
    if (IsSelectedSend())
    {
        // Returns for a send whose index is invalid or whose change isn't permitted, so neither
        // case falls through to the matrix.
        if (!SelectedSend(mix) || !manager->CheckUserPermission(eUserPermissionChannelRouting))
            return;
        mSendPre[mix] = !mSendPre[mix];
        InformSubscribersUBYTE(UWORD(M_FIRST_SEND_PRE + mix), BoolToUBYTE(mSendPre[mix]));
        UpdateListenersPreIcon(mSendPre[mix]);
        return;
    }
    // Apart from sends, only a matrix has a pre switch here; the key does nothing for the
    // remaining selections.
    if (IsMatrixSelected() && manager->CheckUserPermission(eUserPermissionChannelRouting))
        ToggleMatrixPre();
}
