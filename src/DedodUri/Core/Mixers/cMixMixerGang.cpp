/*
 * Copies settings from one bus to another for ganging, and applies values that come from MIDI.
 * Both go through the same setters as network parameters, so stereo partners and gains follow, and
 * then report the new value under the number of the bus that changed. Neither passes through
 * HandleParameter, so a copy is not spread to the gang again and causes no MIDI feedback there.
 */
#include "DedodUri/Core/Mixers/cMixMixer.h"

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

// ---- Gang copies ----

void cMixMixer::SyncMainGain(UBYTE a, UBYTE b)
{
    if (a >= cNumberOfMixes || b >= cNumberOfMixes)
        return;
    const GAIN gain = mRecords[a].mMainGain.mCurrent;
    // StoreFader does nothing when the target already has this gain, but the report below goes out
    // all the same.
    StoreFader(b, gain);
    InformGain(UWORD(cFaderBase + b), gain);
}

void cMixMixer::SyncMainMute(UBYTE a, UBYTE b)
{
    if (a >= cNumberOfMixes || b >= cNumberOfMixes)
        return;
    SetMainMute(b, mRecords[a].mMute);
    InformSubscribersUBYTE(UWORD(cMuteBase + b), BoolToUBYTE(mRecords[b].mMute));
}

void cMixMixer::SyncImageControl1(UBYTE a, UBYTE b)
{
    if (a >= cNumberOfMixes || b >= cNumberOfMixes)
        return;
    const UWORD word = mRecords[a].mImageControl1.mCurrent;
    // SetImageControl takes a plain position and shifts it up itself, so the stored word is
    // shifted down first. A low byte is lost on the way: 0x7F40 is stored in the target as 0x7F00.
    SetImageControl(1, b, UWORD(word >> 8));
    InformPosition(UWORD(cImageControl1Base + b), word);
}

void cMixMixer::SyncImageControl2(UBYTE a, UBYTE b)
{
    if (a >= cNumberOfMixes || b >= cNumberOfMixes)
        return;
    const UWORD word = mRecords[a].mImageControl2.mCurrent;
    SetImageControl(2, b, UWORD(word >> 8));
    InformPosition(UWORD(cImageControl2Base + b), word);
}

void cMixMixer::SyncMainDivergence(UBYTE a, UBYTE b)
{
    if (a >= cNumberOfMixes || b >= cNumberOfMixes)
        return;
    const UWORD word = mRecords[a].mDivergence;
    // Like the image controls, SetDivergence expects the plain position and not the stored word.
    SetDivergence(b, UWORD(word >> 8));
    InformPosition(UWORD(cDivergenceBase + b), word);
}

void cMixMixer::SyncMainRouting(UBYTE a, UBYTE b)
{
    if (a >= cNumberOfMixes || b >= cNumberOfMixes)
        return;
    const sMixAttributes& master = mRecords[a];
    SetMainOnSwitch(b, master.mMainOn);
    InformSubscribersUBYTE(UWORD(cMainOnBase + b), BoolToUBYTE(master.mMainOn));
    SetMainMonoOnSwitch(b, master.mMainMonoOn);
    InformSubscribersUBYTE(UWORD(cMainMonoOnBase + b), BoolToUBYTE(master.mMainMonoOn));
    // The LFE send and the non-LFE level are copied only in 5.1; in other modes the target keeps
    // its own.
    if (mConfiguration.mMainMixMode == eMainMix51Surround)
    {
        SetLFESend(b, master.mLFESend);
        InformGain(UWORD(cLFESendBase + b), master.mLFESend);
        SetNonLFELevel(b, master.mNonLFELevel);
        InformGain(UWORD(cNonLFELevelBase + b), master.mNonLFELevel);
    }
    // Ascending order matters. Setting the left bus of a stereo destination also writes the right
    // one, and the next pass then gives the right one the master's own value.
    for (UBYTE d = 0; d < cNumberOfMixes; ++d)
    {
        SetAuxOnSwitch(b, d, master.mAuxOn[d]);
        // 64 numbers per source: source 2 into destination 5 is base + 133.
        InformSubscribersUBYTE(UWORD(cAuxOnBase + 64 * b + d), BoolToUBYTE(master.mAuxOn[d]));
    }
    for (UBYTE d = 0; d < cNumberOfMixes; ++d)
    {
        SetAuxPreSwitch(b, d, master.mAuxPre[d]);
        InformSubscribersUBYTE(UWORD(cAuxPreBase + 64 * b + d), BoolToUBYTE(master.mAuxPre[d]));
    }
    for (UBYTE d = 0; d < cNumberOfMixes; ++d)
    {
        const GAIN level = master.mAuxGain[d].mCurrent;
        SetAuxGain(b, d, level);
        InformGain(UWORD(cAuxGainBase + 64 * b + d), level);
    }
    for (UBYTE k = 0; k < cNumberOfDCAs; ++k)
    {
        const bool assigned = master.mDCAGroupAssign[k];
        SetDCAGroupAssign(k, b, assigned);
        // Here the DCA is the high part of the number and the bus the low part.
        InformSubscribersUBYTE(UWORD(cDCAAssignBase + 64 * k + b), BoolToUBYTE(assigned));
    }
}

void cMixMixer::SyncAuxPans(UBYTE a, UBYTE b)
{
    if (a >= cNumberOfMixes || b >= cNumberOfMixes)
        return;
    // Pan positions are kept at the left bus of a destination pair, so every second bus is enough.
    // This relies on stereo destinations starting at even bus numbers.
    for (UBYTE d = 0; d < cNumberOfMixes; d = UBYTE(d + 2))
    {
        const UWORD word = mRecords[a].mAuxPan[d].mCurrent;
        // SetAuxPan takes the word in stored form, so no shift is needed and the low byte
        // survives.
        SetAuxPan(mRecords, b, d, word, true);
        InformPosition(UWORD(cAuxPanBase + 64 * b + d), word);
    }
}

void cMixMixer::SyncMatrix(UBYTE a, UBYTE b)
{
    if (a >= cNumberOfMixes || b >= cNumberOfMixes)
        return;
    const sMixAttributes& master = mRecords[a];
    // As with the auxes, the rising order lets a right matrix bus end with the master's own value.
    for (UBYTE d = mFirstMatrix; d < cNumberOfMixes; ++d)
    {
        SetMatrixOnSwitch(b, d, master.mMatrixOn[d]);
        InformSubscribersUBYTE(UWORD(cMatrixOnBase + 64 * b + d), BoolToUBYTE(master.mMatrixOn[d]));
    }
    for (UBYTE d = mFirstMatrix; d < cNumberOfMixes; ++d)
    {
        SetMatrixPreSwitch(b, d, master.mMatrixPre[d]);
        InformSubscribersUBYTE(UWORD(cMatrixPreBase + 64 * b + d), BoolToUBYTE(master.mMatrixPre[d]));
    }
    for (UBYTE d = mFirstMatrix; d < cNumberOfMixes; ++d)
    {
        const GAIN level = master.mMatrixGain[d].mCurrent;
        SetMatrixGain(b, d, level);
        InformGain(UWORD(cMatrixGainBase + 64 * b + d), level);
    }
}

void cMixMixer::SyncMatrixPans(UBYTE a, UBYTE b)
{
    if (a >= cNumberOfMixes || b >= cNumberOfMixes)
        return;
    // Steps in pairs counted from the first matrix bus, not from bus 0, so stereo matrices must
    // start at an even distance from it.
    for (int d = mFirstMatrix; d < cNumberOfMixes; d += 2)
    {
        const UWORD word = mRecords[a].mMatrixPan[d].mCurrent;
        SetMatrixPan(mRecords, b, UBYTE(d), word, true);
        InformPosition(UWORD(cMatrixPanBase + 64 * b + d), word);
    }
}

// ---- MIDI ----

void cMixMixer::MIDISetMixGain(UBYTE bus, UWORD word)
{
    if (bus >= cNumberOfMixes)
        return;
    StoreFader(bus, UWORDToGain(word));
    // Subscribers get the word as it arrived, not one converted back from the stored gain.
    InformSubscribersUWORD(UWORD(cFaderBase + bus), word);
}

void cMixMixer::MIDISetMixMute(UBYTE bus, bool mute)
{
    if (bus >= cNumberOfMixes)
        return;
    // The false keeps a mute from MIDI from being flagged as a tracked change, which SetMainMute
    // would do.
    StoreMute(bus, mute, false);
    InformSubscribersUBYTE(UWORD(cMuteBase + bus), BoolToUBYTE(mute));
}

void cMixMixer::MIDISetMainOnSwitch(UBYTE bus, bool on)
{
    if (bus >= cNumberOfMixes)
        return;
    // Untracked as well, and this also selects the other pair rule in StoreMainOn: the right half
    // of any stereo pair follows, and the outputs are written.
    StoreMainOn(bus, on, false);
    InformSubscribersUBYTE(UWORD(cMainOnBase + bus), BoolToUBYTE(on));
}

void cMixMixer::MIDISetAuxGain(UBYTE source, UBYTE destination, UWORD word)
{
    if (source >= cNumberOfMixes || destination >= cNumberOfMixes)
        return;
    // Unlike the mute and main switch from MIDI, a send level goes through the normal setter and
    // is flagged as a change.
    SetAuxGain(source, destination, UWORDToGain(word));
    InformSubscribersUWORD(UWORD(cAuxGainBase + 64 * source + destination), word);
}

void cMixMixer::MIDISetMatrixGain(UBYTE source, UBYTE destination, UWORD word)
{
    if (source >= cNumberOfMixes || destination >= cNumberOfMixes)
        return;
    SetMatrixGain(source, destination, UWORDToGain(word));
    InformSubscribersUWORD(UWORD(cMatrixGainBase + 64 * source + destination), word);
}

void cMixMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE bus, bool on)
{
    if (dca >= cNumberOfDCAs || bus >= cNumberOfMixes)
        return;
    SetDCAGroupAssign(dca, bus, on);
    InformSubscribersUBYTE(UWORD(cDCAAssignBase + 64 * dca + bus), BoolToUBYTE(on));
}
