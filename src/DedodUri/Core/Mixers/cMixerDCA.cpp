/*
 * Turns changes of DCA and PAFL state into new raw gains for the inputs concerned. The setters
 * share one path: refuse a DCA, input or bus that does not exist, store the new state, then
 * rewrite the affected gains, either for all mixes of an input or just for the two mixes of one
 * PAFL bus. Storing comes before rewriting, because gains are computed from the stored state.
 * Listening is held in two places, per input and per DCA, and an input is heard on a bus when
 * either asks for it.
 */
#include "DedodUri/Core/Mixers/cMixer.h"

#include "DedodUri/Core/Mixers/GainSum.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// Checks and helpers

bool cMixer::CheckDCA(UBYTE dca, const char* operation) const
{
    if (dca < cNumberOfDCAs)
        return true;
    KV_ERR("%s: %s for DCA %d ignored, there are %d DCAs", GetName(), operation, dca, cNumberOfDCAs);
    return false;
}

bool cMixer::CheckPAFLBus(UBYTE bus, const char* operation) const
{
    if (bus < cNumberOfPAFLBuses)
        return true;
    KV_ERR("%s: %s for PAFL bus %d ignored, there are %d PAFL buses", GetName(), operation, bus, cNumberOfPAFLBuses);
    return false;
}

bool cMixer::IsPAFLBusInUse(UBYTE bus) const
{
    return bus < mConfiguration.mNumberOfPAFLs && bus < cNumberOfPAFLBuses;
}

UBYTE cMixer::PAFLBusOfMix(UBYTE mix) const
{
    // cNumberOfPAFLBuses stands for "no bus", both for mixes below the PAFL range and for those
    // past the last bus. Inside the range two mixes share a bus: mFirstPAFLMix + 3 gives 3 / 2 =
    // 1.
    if (mix < mFirstPAFLMix)
        return cNumberOfPAFLBuses;
    return UBYTE(std::min((mix - mFirstPAFLMix) / 2, int(cNumberOfPAFLBuses)));
}

bool cMixer::IsListenedToThroughDCA(UBYTE input, UBYTE bus) const
{
    const sInputAttributes& a = mAttributes[input];
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
        if (a.mDCAAssign[dca] && mDCAPAFL[dca][bus])
            return true;
    return false;
}

void cMixer::MarkDCATracked(UBYTE input, UBYTE dca)
{
    // The tracking record holds DCAs 0..23 and then 24..31 where the mute groups are.
    sInputSceneSafeRecallFilterBase& record = TrackingRecord(input);
    // DCA 26, for instance, is recorded in mMuteGroup[2]. A number past both ranges is not
    // recorded.
    if (dca < cSceneSafeNumberOfDCAs)
        record.mDCA[dca] = true;
    else if (dca < cSceneSafeNumberOfDCAsAndMuteGroups)
        record.mMuteGroup[dca - cSceneSafeNumberOfDCAs] = true;
}

// The order of the tests decides the result: a muted bus or the wrong side gives off in both
// modes, while the channel's own mute and total count only in AFL.
GAIN cMixer::ComputePAFLGain(UBYTE input, UBYTE mix, GAIN total) const
{
    const UBYTE bus = PAFLBusOfMix(mix);
    if (bus >= cNumberOfPAFLBuses || mPAFLBusMuted[bus])
        return GAIN_OFF;
    const sInputAttributes& a = mAttributes[input];
    // A stereo pair is split over the bus, the left member feeding only the left mix and the right
    // member only the right one. An input in no pair passes both tests and feeds both mixes.
    const bool left = mMixTypes[mix] == eMixTypePAFLLeft;
    if (left ? a.IsRightMember() : a.IsLeftMember())
        return GAIN_OFF;
    if (!a.mPAFLOn[bus] && !IsListenedToThroughDCA(input, bus))
        return GAIN_OFF;
    // PFL hears the channel whatever its fader, mute and DCAs.
    if (!mAFLMode[bus])
        return 0;
    if (a.mMute)
        return GAIN_OFF;
    return GainSum::Add(total, left ? a.mPAFLPanGainLeft : a.mPAFLPanGainRight, mAFLTrim[bus]);
}

// ---------------------------------------------------------------------------
// Recalculation

void cMixer::RecalculateInput(UBYTE input)
{
    const GAIN total = CalculateTotalMainGain(input);
    for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
        WriteRawGainIfChanged(input, mix, ComputeGain(input, mix, total));
}

void cMixer::WritePAFLBusGains(UBYTE input, UBYTE bus, GAIN total)
{
    // The inverse of PAFLBusOfMix: bus 1 covers mFirstPAFLMix + 2 and + 3. The loop bound cuts off
    // a bus that would run past the last mix.
    const int left = mFirstPAFLMix + 2 * bus;
    for (int mix = left; mix < left + 2 && mix < cNumberOfMixes; ++mix)
        WriteRawGainIfChanged(input, UBYTE(mix), ComputeGain(input, UBYTE(mix), total));
}

void cMixer::RecalculatePAFLBus(UBYTE input, UBYTE bus)
{
    WritePAFLBusGains(input, bus, CalculateTotalMainGain(input));
}

// ---------------------------------------------------------------------------
// DCA state pushed by the DCA object

void cMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (!CheckDCA(dca, "DCA level"))
        return;
    // Levels below GAIN_OFF are raised to it, so off stays the lowest DCA gain stored; there is no
    // upper limit here.
    mDCAGain[dca] = gain < GAIN_OFF ? GAIN_OFF : gain;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mAttributes[input].mDCAAssign[dca])
            RecalculateInput(input);
}

void cMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (!CheckDCA(dca, "DCA mute"))
        return;
    mDCAMute[dca] = mute;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        if (!mAttributes[input].mDCAAssign[dca])
            continue;
        RecalculateInput(input);
        // An input can be in several DCAs, so the state is asked for again and not taken from
        // mute: another muted DCA may still hold the channel.
        MutedByDCAChanged(input, IsChannelMutedByDCA(input));
    }
}

void cMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on)
{
    // A bus number out of range is traced, while a bus that exists but is not configured is passed
    // over silently.
    if (!CheckDCA(dca, "DCA PAFL") || !CheckPAFLBus(bus, "DCA PAFL") || !IsPAFLBusInUse(bus))
        return;
    mDCAPAFL[dca][bus] = on;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mAttributes[input].mDCAAssign[dca])
            RecalculatePAFLBus(input, bus);
}

void cMixer::SetDCAGroupAssign(UBYTE dca, UBYTE input, bool on)
{
    if (!CheckDCA(dca, "DCA assignment") || !CheckInput(input, "DCA assignment"))
        return;
    MarkDCATracked(input, dca);
    ChangeInputAndRightMember(mAttributes, input, [dca, on](sInputAttributes& a) { a.mDCAAssign[dca] = on; });
    SetThisInputsGains(input);
    if (mDCAs)
        mDCAs->SetPAFLActiveLEDS();
    MutedByDCAChanged(input, IsChannelMutedByDCA(input));
    if (HasRightMember(input))
        MutedByDCAChanged(UBYTE(input + 1), IsChannelMutedByDCA(UBYTE(input + 1)));
}

bool cMixer::AreAnyInputsInDCAGroup(UBYTE dca) const
{
    if (!CheckDCA(dca, "DCA members"))
        return false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mAttributes[input].mDCAAssign[dca])
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// PAFL

void cMixer::SetPAFLState(UBYTE input, UBYTE bus, bool on)
{
    if (!CheckInput(input, "PAFL") || !CheckPAFLBus(bus, "PAFL") || !IsPAFLBusInUse(bus))
        return;
    // A repeated switch-on has to stop here, or it would cancel the other selections again without
    // any change of its own.
    if (mAttributes[input].mPAFLOn[bus] == on)
        return;
    if (on && mDCAs)
    {
        // The DCA object stashes the output-side selections and, on an
        // exclusive bus, clears every channel listening there.
        mDCAs->CancelPAFLs(true, bus);
        if (bus == 0)
            mDCAs->ControlMonitorChannels(mAttributes[input].mWedgeOn, mAttributes[input].mIEMOn);
    }
    // The flag is set only after the cancel above, which could otherwise clear the selection just
    // made.
    ChangeInputAndRightMember(mAttributes, input, [bus, on](sInputAttributes& a) { a.mPAFLOn[bus] = on; });
    if (mDCAs)
        mDCAs->SetPAFLActiveLEDS(bus);
    const GAIN total = CalculateTotalMainGain(input);
    WritePAFLBusGains(input, bus, total);
    if (HasRightMember(input))
        WritePAFLBusGains(UBYTE(input + 1), bus, total);
}

bool cMixer::IsPAFLActive(UBYTE input, UBYTE bus) const
{
    if (!CheckInput(input, "PAFL active") || !CheckPAFLBus(bus, "PAFL active"))
        return false;
    return mAttributes[input].mPAFLOn[bus] || IsListenedToThroughDCA(input, bus);
}

// With force each input is reported off and its gains are sent even when nothing changes; without
// it only selected inputs are reported. Off can be written without calculating, since no input and
// no DCA is left listening on the bus.
void cMixer::CancelPAFLs(UBYTE bus, bool force)
{
    if (!CheckPAFLBus(bus, "cancel PAFLs") || !IsPAFLBusInUse(bus))
        return;
    // Only the DCA selections of this bus: the DCA object clears exactly these
    // before it cancels, and keeps its selections on the other buses.
    for (auto& dcaBuses : mDCAPAFL)
        dcaBuses[bus] = false;
    const UBYTE left = UBYTE(mFirstPAFLMix + 2 * bus);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        sInputAttributes& a = mAttributes[input];
        if (a.mPAFLOn[bus] || force)
        {
            a.mPAFLOn[bus] = false;
            InformChannelParameter({ePAFLOn, input, bus}, 0);
        }
        for (int mix = left; mix < left + 2 && mix < cNumberOfMixes; ++mix)
        {
            if (force)
                SetRawGainAlwaysAndInform(input, UBYTE(mix), GAIN_OFF);
            else
                WriteRawGainOff(input, UBYTE(mix));
        }
    }
}

bool cMixer::GetGlobalPAFLActive(UBYTE bus) const
{
    if (!CheckPAFLBus(bus, "PAFL in use") || !IsPAFLBusInUse(bus))
        return false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mAttributes[input].mPAFLOn[bus])
            return true;
    // A selected DCA without members feeds nothing to the bus, so it does not count as active.
    for (UBYTE dca = 0; dca < cNumberOfDCAs; ++dca)
        if (mDCAPAFL[dca][bus] && AreAnyInputsInDCAGroup(dca))
            return true;
    return false;
}

void cMixer::SetAFLMode(bool afl, UBYTE bus)
{
    if (!CheckPAFLBus(bus, "AFL mode"))
        return;
    mAFLMode[bus] = afl;
    // The mode is kept even for a bus that is not in use; only the gain pass is left out.
    if (!IsPAFLBusInUse(bus))
        return;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        RecalculatePAFLBus(input, bus);
}

void cMixer::SetAFLTrim(GAIN trim, UBYTE bus)
{
    if (!CheckPAFLBus(bus, "AFL trim"))
        return;
    mAFLTrim[bus] = trim < GAIN_OFF ? GAIN_OFF : trim;
    // In PFL mode ComputePAFLGain never reaches the trim, so no gain can change now. The stored
    // value takes effect when SetAFLMode switches the bus to AFL and recalculates.
    if (!IsPAFLBusInUse(bus) || !mAFLMode[bus])
        return;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        RecalculatePAFLBus(input, bus);
}

void cMixer::MutePAFLBuss(bool mute, UBYTE bus)
{
    if (!CheckPAFLBus(bus, "PAFL bus mute") || !IsPAFLBusInUse(bus))
        return;
    mPAFLBusMuted[bus] = mute;
    // ComputePAFLGain gives off for a muted bus, so one pass serves both ways.
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        RecalculatePAFLBus(input, bus);
}
