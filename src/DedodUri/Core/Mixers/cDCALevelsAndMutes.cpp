/*
 * Keeps the DCAs' levels, mutes, PAFL selections and 0 dB locks in blocks from the storage manager
 * and drives the attached mixers from them. A network message goes through EntrypointMessage to a
 * whole-record method or, by DispatchParameter, to a handler that stores the value, pushes it to
 * the mixers and informs other objects. MIDI input has its own entry points. Recalls and scene
 * updates share SetStatus, which works on the live records or on a scratch copy, and ActionTick
 * carries out the fades that a recall starts. PAFL changes end in SetPAFLActiveLEDS, which works
 * out the bus state from the mixers' answers.
 */
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <vector>

cDCALevelsAndMutes::cDCALevelsAndMutes(cNonVolatileStorageManager& storage,
                                       const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                                       const cDedodUriSceneSafesOrRecallFilter& updateFilter,
                                       const sMixerConfigurationSettings& configuration)
    : cNetObject(DCALevelsAndMutesProtocol::cName, cNumberOfParameters, true, false)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
    , mConfiguration(configuration)
    , mChanges(new sDCASceneSafeRecallFilter[cNumberOfDCAs]())
{
    // The order of these blocks is the stored layout.
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mDCAs = static_cast<sDCAAttributes*>(storage.AllocateBBSRAM(sizeof(sDCAAttributes) * cNumberOfDCAs));
    // One byte is requested for each bus, so this layout relies on bool taking a single byte.
    mAddMode = static_cast<bool*>(storage.AllocateBBSRAM(cNumberOfPAFLBuses));
    mInputAFLMode = static_cast<bool*>(storage.AllocateBBSRAM(cNumberOfPAFLBuses));
    mOutputAFLMode = static_cast<bool*>(storage.AllocateBBSRAM(cNumberOfPAFLBuses));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // The two guards enclose the blocks. If the check fails, the contents are replaced by
    // defaults, and the guards are written after them so that the next start accepts the stored
    // values.
    if (!storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, GetName()))
    {
        LoadDefaults();
        *mFirstGuard = cFirstSentinel;
        *mSecondGuard = cSecondSentinel;
    }
}

cDCALevelsAndMutes::~cDCALevelsAndMutes()
{
    // Done here and not left to the base destructor, because by then this class's overrides and
    // members would already be gone.
    Unregister();
}

// Every DCA at 0 dB, unmuted and not listened to; the slots beyond the named
// DCAs locked at 0 dB. Buses exclusive, PFL on the input side, AFL on the
// output side.
void cDCALevelsAndMutes::LoadDefaults()
{
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
    {
        sDCAAttributes& attributes = mDCAs[dca];
        attributes.mGain.Set(0);
        attributes.mMute = false;
        std::fill(attributes.mPAFL, attributes.mPAFL + cNumberOfPAFLBuses, false);
        attributes.mForceTo0dB = dca >= cNumberOfNamedDCAs;
    }
    std::fill(mAddMode, mAddMode + cNumberOfPAFLBuses, false);
    std::fill(mInputAFLMode, mInputAFLMode + cNumberOfPAFLBuses, false);
    std::fill(mOutputAFLMode, mOutputAFLMode + cNumberOfPAFLBuses, true);
}

bool cDCALevelsAndMutes::IsPAFLBusInUse(UBYTE bus) const
{
    // Tests both the array size and the configured count, so a configuration that names more buses
    // than the arrays hold cannot lead past their end. Loops elsewhere use it as their end
    // condition, counting up from bus 0 until it gives false.
    return bus < cNumberOfPAFLBuses && bus < mConfiguration.mNumberOfPAFLs;
}

// ---------------------------------------------------------------------------
// Messages

void cDCALevelsAndMutes::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        // Writes the live records and overrides the recall filter. The IF_NOT_SAFED method below
        // makes the same call with ignoreFilter false, so DCAs guarded by mRecallFilter keep their
        // values.
        SetStatus(mDCAs, message, false, true, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message, mDCAs);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mDCAs, message, false, false, 0);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    default:
        break;
    }
    if (!DispatchParameter(message))
        cNetObject::EntrypointMessage(message);
}

// The PAFL-active indication (cPAFLActiveMethodBase) is this object's own
// report: a message to it goes to the base handler.
bool cDCALevelsAndMutes::DispatchParameter(const cKVNetMessage& message)
{
    struct sRange
    {
        UWORD mBase;
        int mCount;
        tHandler mHandler;
    };
    // The handler receives the method number less the base of its range, so it can index its array
    // directly; the range test here is what keeps that index in bounds. A new parameter block
    // needs a row here and a branch in UpdateNewObject.
    static const sRange cRanges[] = {
        {cGainMethodBase, cNumberOfDCAs, &cDCALevelsAndMutes::HandleGain},
        {cMuteMethodBase, cNumberOfDCAs, &cDCALevelsAndMutes::HandleMute},
        {cPAFLMethodBase, cNumberOfDCAs * cNumberOfPAFLBuses, &cDCALevelsAndMutes::HandlePAFL},
        {cAddModeMethodBase, cNumberOfPAFLBuses, &cDCALevelsAndMutes::HandleAddMode},
        {cClearPAFLsMethodBase, cNumberOfPAFLBuses, &cDCALevelsAndMutes::HandleClearPAFLs},
        {cInputAFLModeMethodBase, cNumberOfPAFLBuses, &cDCALevelsAndMutes::HandleInputAFLMode},
        {cOutputAFLModeMethodBase, cNumberOfPAFLBuses, &cDCALevelsAndMutes::HandleOutputAFLMode},
        {cForceTo0dBMethodBase, cNumberOfDCAs, &cDCALevelsAndMutes::HandleForceTo0dB},
    };
    const int method = message.mMethod;
    for (const sRange& range : cRanges)
    {
        if (method >= range.mBase && method < range.mBase + range.mCount)
        {
            (this->*range.mHandler)(message, method - range.mBase);
            return true;
        }
    }
    return false;
}

bool cDCALevelsAndMutes::ReadSwitch(const cKVNetMessage& message, const char* what, bool& value) const
{
    cKVNetReader reader(message);
    const UBYTE byte = reader.Byte();
    // Complete is asked after the read, so the byte counts for nothing until it has agreed. On
    // failure value is left alone, and the handlers return without storing or forwarding the
    // message.
    if (!reader.Complete(what))
        return false;
    value = UBYTEToBool(byte, GetName(), what);
    return true;
}

// A DCA forced to 0 dB takes no level: every control linked to it, the
// sender's included, is set back to 0 dB instead (unless it already asked for 0 dB).
void cDCALevelsAndMutes::HandleGain(const cKVNetMessage& message, int dca)
{
    cKVNetReader reader(message);
    const UWORD word = reader.Word();
    if (!reader.Complete("DCA level"))
        return;
    sDCAAttributes& attributes = mDCAs[dca];
    // A refused level leaves before the change flag is set and before other objects are informed,
    // so it neither counts as a change for scene updates nor travels on.
    if (attributes.mForceTo0dB)
    {
        if (word != GAIN_WORD_0DB)
            InformGain(UBYTE(dca), GAIN_WORD_0DB);
        return;
    }
    attributes.mGain.Set(UWORDToGain(word));
    // Marks the level as touched by hand. While changes are tracked, GuardFor uses this flag to
    // keep the live level in a scene update, and GetDirty uses it to tell whether there is
    // anything to update.
    mChanges[dca].mGain = true;
    PushGain(UBYTE(dca));
    if (mMIDI)
        mMIDI->SendDCAGain(UBYTE(dca), word);
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::HandleMute(const cKVNetMessage& message, int dca)
{
    bool mute = false;
    if (!ReadSwitch(message, "DCA mute", mute))
        return;
    mDCAs[dca].mMute = mute;
    mChanges[dca].mMute = true;
    PushMute(UBYTE(dca));
    if (mMIDI)
        mMIDI->SendDCAMute(UBYTE(dca), mute);
    InformOtherObjects(message);
}

// Selecting a DCA with members stashes the bus's output PAFLs, and in
// exclusive mode clears the bus first, before the DCA's own selection is stored.
void cDCALevelsAndMutes::HandlePAFL(const cKVNetMessage& message, int index)
{
    bool on = false;
    if (!ReadSwitch(message, "DCA PAFL", on))
        return;
    // The PAFL methods run through the buses of one DCA before going on to the next. If there were
    // 2 buses, index 5 would give DCA 5 / 2 = 2 and bus 5 % 2 = 1; PAFLMethod must build its
    // numbers in the same order.
    const UBYTE dca = UBYTE(index / cNumberOfPAFLBuses);
    const UBYTE bus = UBYTE(index % cNumberOfPAFLBuses);
    sDCAAttributes& attributes = mDCAs[dca];
    // Acts on a change alone: in exclusive mode, repeating a selection that is already on would
    // otherwise clear the bus again. A message for a bus not in use changes nothing here but is
    // still passed on below.
    if (IsPAFLBusInUse(bus) && attributes.mPAFL[bus] != on)
    {
        if (on)
        {
            // Stashing has to precede ClearPAFLs, because that call also cancels PAFLs in the mix
            // and FX send mixers, which hold the very selections to be put aside.
            if (HasMembers(dca))
                StashOutputPAFLs(bus);
            if (!mAddMode[bus])
                ClearPAFLs(bus);
        }
        attributes.mPAFL[bus] = on;
        // The mixers must have the new selection before SetPAFLActiveLEDS runs, since it asks them
        // whether the bus is active.
        PushPAFLState(dca, bus);
        SetPAFLActiveLEDS(bus);
    }
    InformOtherObjects(message);
}

// Stored only; the next selection on the bus follows it.
void cDCALevelsAndMutes::HandleAddMode(const cKVNetMessage& message, int bus)
{
    bool additive = false;
    if (!ReadSwitch(message, "PAFL add mode", additive))
        return;
    mAddMode[bus] = additive;
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::HandleClearPAFLs(const cKVNetMessage& message, int bus)
{
    if (IsPAFLBusInUse(UBYTE(bus)))
    {
        // An explicit clear works in additive mode too, as mAddMode is not consulted. ClearPAFLs
        // does not refresh the active state itself, hence the call after it, which may also bring
        // stashed output PAFLs back.
        ClearPAFLs(UBYTE(bus));
        SetPAFLActiveLEDS(UBYTE(bus));
    }
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::HandleInputAFLMode(const cKVNetMessage& message, int bus)
{
    HandleAFLMode(message, UBYTE(bus), "Input AFL mode", mInputAFLMode, &cDCALevelsAndMutes::PushInputAFLMode);
}

void cDCALevelsAndMutes::HandleOutputAFLMode(const cKVNetMessage& message, int bus)
{
    HandleAFLMode(message, UBYTE(bus), "Output AFL mode", mOutputAFLMode, &cDCALevelsAndMutes::PushOutputAFLMode);
}

// AFL modes are stored for every bus, and reach the mixers for the buses in use.
void cDCALevelsAndMutes::HandleAFLMode(const cKVNetMessage& message, UBYTE bus, const char* what, bool* modes,
                                       void (cDCALevelsAndMutes::*push)(UBYTE bus))
{
    bool afl = false;
    if (!ReadSwitch(message, what, afl))
        return;
    modes[bus] = afl;
    if (IsPAFLBusInUse(bus))
    {
        (this->*push)(bus);
        // Whether the PFL trim applies depends on the mode just stored (see IsPFLTrimActive), so
        // the monitor mixer is told after the change.
        if (mMonitorMixer)
            mMonitorMixer->SetPFLTrim(bus);
    }
    InformOtherObjects(message);
}

// Locking a DCA brings it to 0 dB at once, a running cross-fade included.
void cDCALevelsAndMutes::HandleForceTo0dB(const cKVNetMessage& message, int dca)
{
    bool force = false;
    if (!ReadSwitch(message, "DCA force to 0 dB", force))
        return;
    sDCAAttributes& attributes = mDCAs[dca];
    attributes.mForceTo0dB = force;
    // Both values are tested because a fade can pass through 0 dB: with mCurrent at 0 and mTarget
    // at -2560 (-10 dB), the level would still move away from 0 dB after the lock. Releasing the
    // lock leaves the level where it is.
    if (force && (attributes.mGain.mCurrent != 0 || attributes.mGain.mTarget != 0))
    {
        attributes.mGain.Set(0);
        PushGain(UBYTE(dca));
        if (mMIDI)
            mMIDI->SendDCAGain(UBYTE(dca), GAIN_WORD_0DB);
        InformGain(UBYTE(dca), GAIN_WORD_0DB);
    }
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Sends a new subscriber the present value behind the source method it attached to. The ranges
    // match those in DispatchParameter, with the PAFL-active indication added: it can be read here
    // although no message can set it.
    const auto within = [sourceMethod](UWORD base, int count) {
        return sourceMethod >= base && sourceMethod < base + count;
    };
    const auto sendSwitch = [&](bool value) { SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(value)); };
    if (within(cGainMethodBase, cNumberOfDCAs))
        SendUWORD(connectionId, handle, destinationMethod,
                  GainToUWORD(mDCAs[sourceMethod - cGainMethodBase].mGain.mCurrent));
    else if (within(cMuteMethodBase, cNumberOfDCAs))
        sendSwitch(mDCAs[sourceMethod - cMuteMethodBase].mMute);
    else if (within(cPAFLMethodBase, cNumberOfDCAs * cNumberOfPAFLBuses))
    {
        const int index = sourceMethod - cPAFLMethodBase;
        sendSwitch(mDCAs[index / cNumberOfPAFLBuses].mPAFL[index % cNumberOfPAFLBuses]);
    }
    else if (within(cAddModeMethodBase, cNumberOfPAFLBuses))
        sendSwitch(mAddMode[sourceMethod - cAddModeMethodBase]);
    else if (within(cPAFLActiveMethodBase, cNumberOfPAFLBuses))
        sendSwitch(IsPAFLActive(UBYTE(sourceMethod - cPAFLActiveMethodBase)));
    else if (within(cInputAFLModeMethodBase, cNumberOfPAFLBuses))
        sendSwitch(mInputAFLMode[sourceMethod - cInputAFLModeMethodBase]);
    else if (within(cOutputAFLModeMethodBase, cNumberOfPAFLBuses))
        sendSwitch(mOutputAFLMode[sourceMethod - cOutputAFLModeMethodBase]);
    else if (within(cForceTo0dBMethodBase, cNumberOfDCAs))
        sendSwitch(mDCAs[sourceMethod - cForceTo0dBMethodBase].mForceTo0dB);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// ---------------------------------------------------------------------------
// Pushing to the mixers

template<typename tFunction>
void cDCALevelsAndMutes::ForEachMixer(tFunction function)
{
    // Mixers not attached are skipped, so values can be stored before the mixers exist;
    // TellMixersOfSettings hands them over later. The monitor mixer is not in this list, because
    // it receives PFL trim and channel control and no DCA values.
    iDCAMixer* const mixers[] = {mInputMixer, mFXReturnMixer, mFXSendMixer, mMixMixer};
    for (iDCAMixer* mixer : mixers)
        if (mixer)
            function(*mixer);
}

void cDCALevelsAndMutes::PushGain(UBYTE dca)
{
    // Takes the current level, not the target, so that during a fade the mixers follow the steps
    // made by ActionTick.
    const GAIN gain = mDCAs[dca].mGain.mCurrent;
    ForEachMixer([&](iDCAMixer& mixer) { mixer.SetDCAGroupGain(dca, gain); });
}

void cDCALevelsAndMutes::PushMute(UBYTE dca)
{
    const bool mute = mDCAs[dca].mMute;
    ForEachMixer([&](iDCAMixer& mixer) { mixer.SetDCAGroupMute(dca, mute); });
}

void cDCALevelsAndMutes::PushPAFLState(UBYTE dca, UBYTE bus)
{
    const bool on = mDCAs[dca].mPAFL[bus];
    ForEachMixer([&](iDCAMixer& mixer) { mixer.SetDCAGroupPAFLState(dca, bus, on); });
}

void cDCALevelsAndMutes::PushCancelPAFLs(UBYTE bus, bool force)
{
    ForEachMixer([&](iDCAMixer& mixer) { mixer.CancelPAFLs(bus, force); });
}

void cDCALevelsAndMutes::PushInputAFLMode(UBYTE bus)
{
    const bool afl = mInputAFLMode[bus];
    if (mInputMixer)
        mInputMixer->SetAFLMode(afl, bus);
    // The mix mixer belongs to both sides: its groups count as input side and its mixes as output
    // side, so it has a separate call for each mode.
    if (mMixMixer)
        mMixMixer->SetInputAFLMode(afl, bus);
    if (mFXReturnMixer)
        mFXReturnMixer->SetAFLMode(afl, bus);
}

void cDCALevelsAndMutes::PushOutputAFLMode(UBYTE bus)
{
    const bool afl = mOutputAFLMode[bus];
    if (mMixMixer)
        mMixMixer->SetOutputAFLMode(afl, bus);
    if (mFXSendMixer)
        mFXSendMixer->SetAFLMode(afl, bus);
}

// Brings the mixers in line with the stored values, for instance after the storage was read at
// start. Levels, mutes and selections go to the mixers without informing subscribers. The active
// state comes last, because it is worked out from what the mixers report once they have the
// selections.
void cDCALevelsAndMutes::TellMixersOfSettings()
{
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
    {
        PushGain(UBYTE(dca));
        PushMute(UBYTE(dca));
        for (UBYTE bus = 0; IsPAFLBusInUse(bus); ++bus)
            PushPAFLState(UBYTE(dca), bus);
    }
    for (UBYTE bus = 0; IsPAFLBusInUse(bus); ++bus)
    {
        PushInputAFLMode(bus);
        PushOutputAFLMode(bus);
    }
    SetPAFLActiveLEDS();
}

// ---------------------------------------------------------------------------
// PAFL rules

bool cDCALevelsAndMutes::HasMembers(UBYTE dca) const
{
    // Counts input-side members: inputs, FX returns and groups. The FX send mixer is not asked, so
    // a DCA that holds nothing but FX sends gives false, and selecting it leaves the output PAFLs
    // unstashed.
    return (mInputMixer && mInputMixer->AreAnyInputsInDCAGroup(dca)) ||
           (mFXReturnMixer && mFXReturnMixer->AreAnyInputsInDCAGroup(dca)) ||
           (mMixMixer && mMixMixer->AreAnyGroupsInDCAGroup(dca));
}

// The first input-side selection on a bus puts its output PAFLs aside; they
// come back when the last input-side selection is gone (SetPAFLActiveLEDS).
void cDCALevelsAndMutes::StashOutputPAFLs(UBYTE bus)
{
    // A second stash before the restore would run on mixers whose PAFLs the first one has already
    // cleared, putting the remembered selections at risk.
    if (mPAFLOverride[bus])
        return;
    mPAFLOverride[bus] = true;
    if (mMixMixer)
        mMixMixer->StashAndClearMixPAFLS(bus);
    if (mFXSendMixer)
        mFXSendMixer->StashAndClearMixPAFLS(bus);
}

void cDCALevelsAndMutes::ClearPAFLs(UBYTE bus)
{
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
    {
        bool& selected = mDCAs[dca].mPAFL[bus];
        // Subscribers hear about the DCAs that were really selected, which saves a message for the
        // others.
        if (!selected)
            continue;
        selected = false;
        InformSubscribersUBYTE(PAFLMethod(UBYTE(dca), bus), 0);
    }
    // Sent even when no DCA was selected, since the loop above deals with DCAs alone and the
    // mixers have PAFLs of their own to cancel.
    PushCancelPAFLs(bus, false);
}

// Lets SetPAFLActiveLEDS see a selected DCA that has no members. Such a DCA may leave the mixers
// reporting no activity, yet the mains must not return to the bus while it is selected.
bool cDCALevelsAndMutes::IsAnyDCASelected(UBYTE bus) const
{
    return std::any_of(mDCAs, mDCAs + cNumberOfDCAs,
                       [bus](const sDCAAttributes& attributes) { return attributes.mPAFL[bus]; });
}

// Prepares a bus for a selection made outside the DCAs. Stashing does not depend on the add mode,
// while clearing happens in exclusive mode alone. The active state is not refreshed here, so
// SetPAFLActiveLEDS has to follow once the new selection is in place.
void cDCALevelsAndMutes::CancelPAFLs(bool stash, UBYTE bus)
{
    if (bus >= cNumberOfPAFLBuses)
    {
        KV_ERR("%s - PAFL bus %d out of range", GetName(), bus);
        return;
    }
    if (stash)
        StashOutputPAFLs(bus);
    if (!mAddMode[bus])
        ClearPAFLs(bus);
}

void cDCALevelsAndMutes::CancelPAFLOverride(UBYTE bus)
{
    if (bus >= cNumberOfPAFLBuses)
    {
        KV_ERR("%s - PAFL bus %d out of range", GetName(), bus);
        return;
    }
    // Forgets the override without asking the mixers to restore anything, so the next
    // SetPAFLActiveLEDS will not bring the stashed output PAFLs back.
    mPAFLOverride[bus] = false;
}

void cDCALevelsAndMutes::ControlMonitorChannels(bool wedge, bool iem)
{
    if (mMonitorMixer)
        mMonitorMixer->ControlMonitorChannels(wedge, iem);
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS(UBYTE bus)
{
    if (bus >= cNumberOfPAFLBuses)
    {
        KV_ERR("%s - PAFL bus %d out of range", GetName(), bus);
        return;
    }
    // The input side is worked out first, because it decides whether the stashed output PAFLs come
    // back.
    const bool input = (mInputMixer && mInputMixer->GetGlobalPAFLActive(bus)) ||
                       (mFXReturnMixer && mFXReturnMixer->GetGlobalPAFLActive(bus)) ||
                       (mMixMixer && mMixMixer->GetGroupPAFLActive(bus));
    mInputPAFLActive[bus] = input;
    // The flag is cleared along with the restore, so the stash is restored once and the next
    // input-side selection can stash afresh.
    if (!input && mPAFLOverride[bus])
    {
        if (mMixMixer)
            mMixMixer->RestoreMixPAFLS(bus);
        if (mFXSendMixer)
            mFXSendMixer->RestoreMixPAFLS(bus);
        mPAFLOverride[bus] = false;
    }
    // Read after the restore so that returning PAFLs count. If the last input selection goes while
    // a mix PAFL is stashed, input is false, the restore brings the mix PAFL back, output becomes
    // true, and the bus stays reported as active.
    const bool output =
        (mMixMixer && mMixMixer->GetGlobalPAFLActive(bus)) || (mFXSendMixer && mFXSendMixer->GetGlobalPAFLActive(bus));
    mOutputPAFLActive[bus] = output;
    InformSubscribersUBYTE(UWORD(cPAFLActiveMethodBase + bus), BoolToUBYTE(input || output));
    // With nothing listened to, the bus hears the mains.
    if (mMixMixer)
        mMixMixer->SetDefaultMainPAFL(bus, !input && !output && !IsAnyDCASelected(bus));
    if (mMonitorMixer)
        mMonitorMixer->SetPFLTrim(bus);
    // Set by a refresh of the bus state, whether or not something is selected. SetOffline uses it
    // to decide if there is anything to undo.
    mPAFLUsed = true;
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS()
{
    for (UBYTE bus = 0; IsPAFLBusInUse(bus); ++bus)
        SetPAFLActiveLEDS(bus);
}

bool cDCALevelsAndMutes::IsPFLTrimActive(UBYTE bus) const
{
    if (bus >= cNumberOfPAFLBuses)
        return false;
    // A side asks for the trim when it is active and set to PFL. With the default modes (input
    // PFL, output AFL) an input selection gives true and an output selection alone gives false;
    // with both active the input side is enough for true.
    return (mInputPAFLActive[bus] && !mInputAFLMode[bus]) || (mOutputPAFLActive[bus] && !mOutputAFLMode[bus]);
}

// Leaving scene preview after a PAFL was used there: every bus back to
// exclusive with nothing selected, and the mains back on the PAFL buses at
// the mix mixer's next recall.
void cDCALevelsAndMutes::SetOffline(bool offline)
{
    if (offline)
    {
        // Entering preview starts the record of PAFL use anew, so leaving it undoes nothing unless
        // the bus state was refreshed in between.
        mPAFLUsed = false;
        return;
    }
    if (!mPAFLUsed)
        return;
    // Covers the whole arrays, not just the buses in use.
    for (UBYTE bus = 0; bus < cNumberOfPAFLBuses; ++bus)
    {
        // Dropped without a restore, since nothing is to stay selected; otherwise a later refresh
        // could bring old output PAFLs back.
        mPAFLOverride[bus] = false;
        if (mAddMode[bus])
        {
            mAddMode[bus] = false;
            InformSubscribersUBYTE(UWORD(cAddModeMethodBase + bus), 0);
        }
        mInputPAFLActive[bus] = false;
        mOutputPAFLActive[bus] = false;
        for (int dca = 0; dca < cNumberOfDCAs; ++dca)
        {
            mDCAs[dca].mPAFL[bus] = false;
            InformSubscribersUBYTE(PAFLMethod(UBYTE(dca), bus), 0);
        }
        PushCancelPAFLs(bus, true);
        InformSubscribersUBYTE(UWORD(cPAFLActiveMethodBase + bus), 0);
        if (mMonitorMixer)
            mMonitorMixer->SetPFLTrim(bus);
    }
    if (mMixMixer)
        mMixMixer->SetRestoreDefaultMainPAFL();
}

// ---------------------------------------------------------------------------
// MIDI

void cDCALevelsAndMutes::MIDISetDCAGroupGain(UBYTE dca, UWORD word)
{
    if (dca >= cNumberOfDCAs)
    {
        KV_ERR("%s - DCA %d out of range", GetName(), dca);
        return;
    }
    if (mDCAs[dca].mForceTo0dB)
        return;
    // Unlike HandleGain, nothing is sent to mMIDI, so a level that came from MIDI is not echoed to
    // it. Subscribers are told through InformGain, as there is no network message to pass on.
    mDCAs[dca].mGain.Set(UWORDToGain(word));
    PushGain(dca);
    InformGain(dca, word);
}

void cDCALevelsAndMutes::MIDISetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= cNumberOfDCAs)
    {
        KV_ERR("%s - DCA %d out of range", GetName(), dca);
        return;
    }
    mDCAs[dca].mMute = mute;
    PushMute(dca);
    InformSubscribersUBYTE(UWORD(cMuteMethodBase + dca), BoolToUBYTE(mute));
}

// ---------------------------------------------------------------------------
// Cross-fade ramps

// One step every fourth tick for every DCA still on its way; the mixers
// follow each step. The step after the last movement ends the ramp.
void cDCALevelsAndMutes::ActionTick()
{
    if (!IsRampStepDue(mRamping, mTickCountdown))
        return;
    bool moved = false;
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
    {
        sGainXFade& gain = mDCAs[dca].mGain;
        if (!gain.IsRamping())
            continue;
        // The steps go to the mixers but not to subscribers or MIDI, which keeps a long fade from
        // flooding them with messages.
        gain.RampGain();
        PushGain(UBYTE(dca));
        moved = true;
    }
    mRamping = moved;
}

// ---------------------------------------------------------------------------
// Status record, scene recall and scene updates

const sDCASceneSafeRecallFilter& cDCALevelsAndMutes::GuardFor(bool scratch, UBYTE dca) const
{
    // A true flag in the returned guard means that the live value is kept. Live recalls use the
    // recall filter. Scene updates use the update filter or, while changes are tracked, the flags
    // of what was touched: if the level of DCA 2 was moved, mChanges[2].mGain is true and the
    // update keeps its live level.
    if (!scratch)
        return mRecallFilter.mDCAs[dca];
    return mTracking ? mChanges[dca] : mUpdateFilter.mDCAs[dca];
}

bool cDCALevelsAndMutes::GetDirty() const
{
    return std::any_of(mChanges.get(), mChanges.get() + cNumberOfDCAs,
                       [](const sDCASceneSafeRecallFilter& change) { return change.mGain || change.mMute; });
}

void cDCALevelsAndMutes::SetTrackingChanges(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE tracking = reader.Byte();
    if (!reader.Complete("DCA tracking changes"))
        return;
    mTracking = UBYTEToBool(tracking, GetName(), "tracking changes");
    // Cleared when tracking is switched off as well as on, so a new session starts with no changes
    // and GetDirty gives false until a level or mute is set by message.
    std::fill(mChanges.get(), mChanges.get() + cNumberOfDCAs, sDCASceneSafeRecallFilter());
}

// Live, a level recalled with a cross-fade time is only targeted (ActionTick
// moves it) while its subscribers hear the target at once. The force flag
// recalled does not itself move the level.
int cDCALevelsAndMutes::SetStatus(sDCAAttributes* records, const cKVNetMessage& message, bool scratch,
                                  bool ignoreFilter, int offset)
{
    // A record is a version byte followed by mute, force and a signed level for each DCA. The
    // result is the offset just past the record, or 0 when it was refused; as a record has a
    // length, success cannot be mistaken for failure.
    cKVNetReader reader(message);
    reader.Skip(offset);
    const UBYTE version = reader.Byte();
    if (!reader.Complete("DCA status"))
        return 0;
    if (version != cStatusVersion)
    {
        KV_ERR("Version number mismatch, Version  = %d", version);
        return 0;
    }
    // Checks for the rest of the record before anything is written, so a short message changes no
    // DCA at all. The 1 taken off is the version byte, which has been read already.
    reader.Require(cStatusLength - 1);
    if (!reader.Complete("DCA status"))
        return 0;

    // Only a live recall fades; a scene update's copy takes the values at once.
    const bool live = !scratch;
    const bool fade = live && gCrossFadeTimeInFrames != 0;
    for (int i = 0; i < cNumberOfDCAs; ++i)
    {
        const UBYTE dca = UBYTE(i);
        // The three fields are read before the guards are looked at. Skipping the reads for a
        // guarded DCA would shift the fields of those that follow.
        const bool mute = UBYTEToBool(reader.Byte(), GetName(), "mute");
        const bool force = UBYTEToBool(reader.Byte(), GetName(), "force");
        const GAIN gain = reader.SignedWord();
        const sDCASceneSafeRecallFilter& guard = GuardFor(scratch, dca);
        sDCAAttributes& attributes = records[dca];
        if ((ignoreFilter || !guard.mMute) && attributes.mMute != mute)
        {
            attributes.mMute = mute;
            if (live)
            {
                PushMute(dca);
                InformSubscribersUBYTE(UWORD(cMuteMethodBase + dca), BoolToUBYTE(mute));
            }
        }
        // The lock goes with the level: a DCA whose level is guarded keeps its force flag too. The
        // mute has its own guard and was dealt with above, so it can be recalled while the level
        // stays.
        if (!ignoreFilter && guard.mGain)
            continue;
        if (attributes.mForceTo0dB != force)
        {
            attributes.mForceTo0dB = force;
            if (live)
                InformSubscribersUBYTE(UWORD(cForceTo0dBMethodBase + dca), BoolToUBYTE(force));
        }
        // Compared with the target, not the current level, so recalling the level that a fade is
        // already heading for lets the fade run on instead of starting it again.
        if (attributes.mGain.mTarget == gain)
            continue;
        if (fade)
        {
            // The current level stays put, and mRamping makes ActionTick start stepping. A scratch
            // copy cannot get here, since fade requires a live recall; otherwise a scene update
            // would set the live ramp going.
            attributes.mGain.mTarget = gain;
            attributes.mGain.CalculateFrameDelta();
            mRamping = true;
        }
        else
        {
            attributes.mGain.Set(gain);
            if (live)
                PushGain(dca);
        }
        if (live)
            InformGain(dca, GainToUWORD(gain));
    }
    return offset + cStatusLength;
}

void cDCALevelsAndMutes::ReplyStatus(const cKVNetMessage& request, const sDCAAttributes* records)
{
    // The fields must go out in the order in which SetStatus reads them, because the sender may
    // store this reply and send it back as a recall.
    PrepareReply(request, cStatusLength);
    cKVNetWriter writer(mOutMessage);
    writer.Byte(cStatusVersion);
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
    {
        writer.Byte(BoolToUBYTE(records[dca].mMute));
        writer.Byte(BoolToUBYTE(records[dca].mForceTo0dB));
        writer.SignedWord(records[dca].mGain.mCurrent);
    }
    SyscallSendMessage(mOutMessage);
}

bool cDCALevelsAndMutes::MayUpdate(const cKVNetMessage& message)
{
    // With tracking on and nothing touched there is nothing to update, so the request is refused.
    // The fail reply has then been sent, and the caller must return without sending another.
    // Without tracking, updates go ahead.
    if (mTracking && !GetDirty())
    {
        ReplyFail(message);
        return false;
    }
    return true;
}

// The sender gives a scene's record and gets back what the scene should now
// hold: its values, except where the live value is kept. A record that cannot
// be read is refused rather than answered with the live values.
void cDCALevelsAndMutes::UpdateAbsoluteStatus(const cKVNetMessage& message)
{
    if (!MayUpdate(message))
        return;
    // Starts from the live values, so what SetStatus leaves alone is what is kept. With a live
    // level of -1280 (-5 dB) and -2560 (-10 dB) in the scene, the answer holds -1280 if the level
    // is guarded and -2560 if not. The live records and the mixers are not touched.
    std::vector<sDCAAttributes> copy(mDCAs, mDCAs + cNumberOfDCAs);
    if (SetStatus(copy.data(), message, true, false, 0) == 0)
    {
        ReplyFail(message);
        return;
    }
    ReplyStatus(message, copy.data());
}

// Two records back to back, the reference A and the scene B: the scene's
// values, with the kept levels moved by the scene's change from its reference.
void cDCALevelsAndMutes::UpdateRelativeStatus(const cKVNetMessage& message)
{
    if (!MayUpdate(message))
        return;
    std::vector<sDCAAttributes> reference(cNumberOfDCAs, sDCAAttributes());
    std::vector<sDCAAttributes> scene(cNumberOfDCAs, sDCAAttributes());
    // Both records are read with the filter ignored, since the relative step needs their full
    // levels. The returned offset is where the scene begins.
    const int sceneOffset = SetStatus(reference.data(), message, true, true, 0);
    if (sceneOffset == 0 || SetStatus(scene.data(), message, true, true, sceneOffset) == 0)
    {
        ReplyFail(message);
        return;
    }
    std::vector<sDCAAttributes> copy(mDCAs, mDCAs + cNumberOfDCAs);
    // Reads the scene a second time, now with the filter, over a copy of the live values. The
    // result needs no check because the same bytes were accepted just above.
    SetStatus(copy.data(), message, true, false, sceneOffset);
    PerformRelativeSceneUpdate(reference.data(), scene.data(), copy.data());
    ReplyStatus(message, copy.data());
}

void cDCALevelsAndMutes::PerformRelativeSceneUpdate(const sDCAAttributes* reference, const sDCAAttributes* scene,
                                                    sDCAAttributes* result) const
{
    for (int i = 0; i < cNumberOfDCAs; ++i)
    {
        const UBYTE dca = UBYTE(i);
        // Uses the same guard as the filtered SetStatus before it, so it changes exactly the
        // levels that call kept. With -2560 in the reference, -1792 in the scene and -1280 live,
        // the change is +768 and the kept level becomes -512 (-2 dB). Guarded mutes have no
        // relative form and keep their live state.
        if (GuardFor(true, dca).mGain)
            result[dca].mGain.Set(
                AddRelativeGain(reference[dca].mGain.mCurrent, scene[dca].mGain.mCurrent, mDCAs[dca].mGain.mCurrent));
    }
}

GAIN cDCALevelsAndMutes::AddRelativeGain(GAIN reference, GAIN scene, int live)
{
    return AddRelativeSceneGain(reference, scene, live);
}
