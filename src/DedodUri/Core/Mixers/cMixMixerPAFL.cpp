/*
 * Keeps the PAFL selections of mix buses and DCA groups, applies DCA group state to the member
 * buses and steps running cross-fades. A setter stores its state first and then has the affected
 * gains worked out from what is stored, so a store must not move behind its refresh. PAFL bus p is
 * fed through two mix buses, mFirstPAFL + 2 * p and the next one. The mix range is split at
 * mFirstMonoAux, and several methods handle only one side of it. During a cross-fade a stereo pair
 * is driven from its left bus.
 */
#include "DedodUri/Core/Mixers/cMixMixer.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

// ---- PAFL ----

bool cMixMixer::IsAFL(UBYTE bus, UBYTE paflBus) const
{
    return IsInputSide(bus) ? mInputAFLMode[paflBus] : mOutputAFLMode[paflBus];
}

// A bus is active through its own selection or through an assigned DCA group that has PAFL on. It
// can therefore still be active with its own flag off, and an index out of range reads as
// inactive.
bool cMixMixer::IsPAFLActive(UBYTE bus, UBYTE paflBus) const
{
    if (bus >= cNumberOfMixes || paflBus >= cNumberOfPAFLBuses)
        return false;
    const sMixAttributes& record = mRecords[bus];
    if (record.mPAFL[paflBus])
        return true;
    for (int k = 0; k < cNumberOfDCAs; ++k)
        if (record.mDCAGroupAssign[k] && mDCAGroupPAFL[k][paflBus])
            return true;
    return false;
}

// Works out the feeds of one bus into both halves of the PAFL bus. Given a left bus it also
// refreshes the right partner, with the gain of the left one; given a right bus it refreshes that
// bus alone.
void cMixMixer::RefreshPAFLFeeds(UBYTE bus, UBYTE paflBus)
{
    // With paflBus 1 the destinations are mFirstPAFL + 2 and mFirstPAFL + 3, and both must lie
    // inside the mix range.
    const int left = mFirstPAFL + 2 * paflBus;
    if (bus >= cNumberOfMixes || left + 1 >= cNumberOfMixes)
        return;
    const GAIN t = CalculateTotalMainGain(bus);
    const bool withPartner = mRecords[bus].IsStereoLeft() && bus + 1 < cNumberOfMixes;
    for (int d = left; d <= left + 1; ++d)
    {
        SetSourceGains(bus, UBYTE(d), t);
        if (withPartner)
            SetSourceGains(UBYTE(bus + 1), UBYTE(d), t);
    }
}

void cMixMixer::SetPAFLState(UBYTE b, UBYTE p, bool on)
{
    // An unchanged state returns here, before the cancels below, so selecting a bus again leaves
    // the other selections alone.
    if (b >= cNumberOfMixes || p >= mConfiguration.mNumberOfPAFLs || p >= cNumberOfPAFLBuses ||
        on == mRecords[b].mPAFL[p])
        return;
    if (on && mDCAs)
    {
        // Before the new state is stored, so that clearing the bus keeps it.
        if (p == 0)
            mDCAs->ControlMonitorChannels(mRecords[b].mWedgeMember, mRecords[b].mIEMMember);
        if (IsInputSide(b))
        {
            mDCAs->CancelPAFLs(true, p);
        }
        else
        {
            mDCAs->CancelPAFLOverride(p);
            mDCAs->CancelPAFLs(false, p);
        }
    }
    // Both halves of a stereo pair must be stored before the refresh, which covers the two buses
    // together.
    mRecords[b].mPAFL[p] = on;
    if (mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes)
        mRecords[b + 1].mPAFL[p] = on;
    if (mDCAs)
        mDCAs->SetPAFLActiveLEDS(p);
    RefreshPAFLFeeds(b, p);
}

// Clears PAFL bus p on the mix buses that have it selected, or on all of them with force, and
// reports each bus it handles.
void cMixMixer::CancelPAFLs(UBYTE p, bool force)
{
    if (p >= cNumberOfPAFLBuses)
    {
        KV_ERR("%s - PAFL bus %d out of range", cName, p);
        return;
    }
    // Only the DCA selections of this bus: the DCA object clears exactly these
    // before it cancels, and keeps its selections on the other buses.
    for (auto& dca : mDCAGroupPAFL)
        dca[p] = false;
    // A PAFL bus beyond the configured number still has its selections cleared and reported; only
    // the gain writes are left out.
    const bool audible = p < mConfiguration.mNumberOfPAFLs;
    const int left = mFirstPAFL + 2 * p;
    for (int i = 0; i < cNumberOfMixes; ++i)
    {
        if (!mRecords[i].mPAFL[p] && !force)
            continue;
        mRecords[i].mPAFL[p] = false;
        // Method numbers leave ten places per mix bus: bus 3 on PAFL bus 1 reports as cPAFLBase +
        // 31.
        InformSubscribersUBYTE(UWORD(cPAFLBase + 10 * i + p), 0);
        if (!audible || left + 1 >= cNumberOfMixes)
            continue;
        for (int d = left; d <= left + 1; ++d)
        {
            if (force)
                SetRawGainAlways(UBYTE(i), UBYTE(d), GAIN_OFF);
            else
                SetRawGain(UBYTE(i), UBYTE(d), GAIN_OFF);
        }
    }
}

// Switches off the selections of the buses from mFirstMonoAux up and remembers them for
// RestoreMixPAFLS. The two calls must alternate: a second stash before the restore would record
// the flags already cleared and lose the first set.
void cMixMixer::StashAndClearMixPAFLS(UBYTE p)
{
    if (p >= cNumberOfPAFLBuses)
        return;
    for (int i = mFirstMonoAux; i < cNumberOfMixes; ++i)
    {
        mStashedMixPAFL[i][p] = mRecords[i].mPAFL[p];
        if (!mStashedMixPAFL[i][p])
            continue;
        mRecords[i].mPAFL[p] = false;
        InformSubscribersUBYTE(UWORD(cPAFLBase + 10 * i + p), 0);
        if (p < mConfiguration.mNumberOfPAFLs)
            RefreshPAFLFeeds(UBYTE(i), p);
    }
}

void cMixMixer::RestoreMixPAFLS(UBYTE p)
{
    if (p >= cNumberOfPAFLBuses)
        return;
    for (int i = mFirstMonoAux; i < cNumberOfMixes; ++i)
    {
        mRecords[i].mPAFL[p] = mStashedMixPAFL[i][p];
        if (!mRecords[i].mPAFL[p])
            continue;
        if (p == 0 && mDCAs)
            mDCAs->ControlMonitorChannels(mRecords[i].mWedgeMember, mRecords[i].mIEMMember);
        InformSubscribersUBYTE(UWORD(cPAFLBase + 10 * i + p), 1);
        if (p < mConfiguration.mNumberOfPAFLs)
            RefreshPAFLFeeds(UBYTE(i), p);
    }
}

// Covers the buses below mFirstMonoAux. Selections made through a DCA group count as well, because
// IsPAFLActive looks at both.
bool cMixMixer::GetGroupPAFLActive(UBYTE p) const
{
    for (int i = 0; i < mFirstMonoAux && i < cNumberOfMixes; ++i)
        if (IsPAFLActive(UBYTE(i), p))
            return true;
    return false;
}

bool cMixMixer::GetGlobalPAFLActive(UBYTE p) const
{
    for (int i = mFirstMonoAux; i < cNumberOfMixes; ++i)
        if (IsPAFLActive(UBYTE(i), p))
            return true;
    return false;
}

void cMixMixer::SetDefaultMainPAFL(UBYTE p, bool on)
{
    if (p >= cNumberOfPAFLBuses)
        return;
    // Kept even when p is beyond the configured PAFL buses; only the refresh depends on the
    // configuration.
    mDefaultMainPAFL[p] = on;
    if (p < mConfiguration.mNumberOfPAFLs)
        for (int i = 0; i < cNumberOfMixes; ++i)
            RefreshPAFLFeeds(UBYTE(i), p);
}

void cMixMixer::MutePAFLBuss(bool mute, UBYTE p)
{
    // Unlike the default main setting, a mute for an unconfigured PAFL bus is dropped and not
    // stored.
    if (p >= mConfiguration.mNumberOfPAFLs || p >= cNumberOfPAFLBuses)
        return;
    mPAFLBussMuted[p] = mute;
    for (int i = 0; i < cNumberOfMixes; ++i)
        RefreshPAFLFeeds(UBYTE(i), p);
}

void cMixMixer::SetInputAFLMode(bool afl, UBYTE p)
{
    if (p >= cNumberOfPAFLBuses)
        return;
    mInputAFLMode[p] = afl;
    if (p < mConfiguration.mNumberOfPAFLs)
        for (int i = 0; i < mFirstMonoAux && i < cNumberOfMixes; ++i)
            RefreshPAFLFeeds(UBYTE(i), p);
}

void cMixMixer::SetOutputAFLMode(bool afl, UBYTE p)
{
    if (p >= cNumberOfPAFLBuses)
        return;
    mOutputAFLMode[p] = afl;
    if (p < mConfiguration.mNumberOfPAFLs)
        for (int i = mFirstMonoAux; i < cNumberOfMixes; ++i)
            RefreshPAFLFeeds(UBYTE(i), p);
}

// ---- DCAs ----

void cMixMixer::SetDCAGroupGain(UBYTE k, GAIN gain)
{
    if (k >= cNumberOfDCAs)
        return;
    mDCAGroupGain[k] = gain;
    for (int b = 0; b < cNumberOfMixes; ++b)
    {
        if (!mRecords[b].mDCAGroupAssign[k])
            continue;
        SetMixGain(UBYTE(b));
        SetThisMixsGains(UBYTE(b));
    }
}

void cMixMixer::SetDCAGroupMute(UBYTE k, bool mute)
{
    if (k >= cNumberOfDCAs)
        return;
    mDCAGroupMute[k] = mute;
    for (int b = 0; b < cNumberOfMixes; ++b)
    {
        if (!mRecords[b].mDCAGroupAssign[k])
            continue;
        SetMixGain(UBYTE(b));
        SetThisMixsGains(UBYTE(b));
        InformMutedByDCA(UBYTE(b));
    }
}

void cMixMixer::SetDCAGroupPAFLState(UBYTE k, UBYTE p, bool on)
{
    if (k >= cNumberOfDCAs || p >= mConfiguration.mNumberOfPAFLs || p >= cNumberOfPAFLBuses)
        return;
    mDCAGroupPAFL[k][p] = on;
    const int left = mFirstPAFL + 2 * p;
    if (left + 1 >= cNumberOfMixes)
        return;
    for (int b = 0; b < cNumberOfMixes; ++b)
    {
        if (!mRecords[b].mDCAGroupAssign[k])
            continue;
        // Only this bus: its partner is refreshed through its own membership.
        const GAIN t = CalculateTotalMainGain(UBYTE(b));
        SetSourceGains(UBYTE(b), UBYTE(left), t);
        SetSourceGains(UBYTE(b), UBYTE(left + 1), t);
    }
}

bool cMixMixer::AreAnyGroupsInDCAGroup(UBYTE k) const
{
    if (k >= cNumberOfDCAs)
        return false;
    for (int b = 0; b < mFirstMonoAux && b < cNumberOfMixes; ++b)
        if (mRecords[b].mDCAGroupAssign[k])
            return true;
    return false;
}

bool cMixMixer::AreAnyMixesInDCAGroup(UBYTE k) const
{
    if (k >= cNumberOfDCAs)
        return false;
    for (int b = 0; b < cNumberOfMixes; ++b)
        if (mRecords[b].mDCAGroupAssign[k])
            return true;
    return false;
}

// One muted group is enough: a bus in DCAs 2 and 5 with both muted stays muted when 2 is released,
// until 5 is released too.
bool cMixMixer::IsChannelMutedByDCA(UBYTE b) const
{
    if (b >= cNumberOfMixes)
        return false;
    for (int k = 0; k < cNumberOfDCAs; ++k)
        if (mRecords[b].mDCAGroupAssign[k] && mDCAGroupMute[k])
            return true;
    return false;
}

// Assigns a left bus together with its partner, so that a pair shares its membership: for a left
// bus 10, buses 10 and 11 are both written. A right bus passed in is changed alone.
void cMixMixer::SetDCAGroupAssign(UBYTE k, UBYTE b, bool on)
{
    if (k >= cNumberOfDCAs || b >= cNumberOfMixes)
        return;
    const bool partner = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (partner ? 1 : 0); ++i)
    {
        mRecords[i].mDCAGroupAssign[k] = on;
        Flag(UBYTE(i), cFlagDCA + k);
        SetMixGain(UBYTE(i));
        InformMutedByDCA(UBYTE(i));
    }
    SetThisMixsGains(b);
    if (mDCAs)
        mDCAs->SetPAFLActiveLEDS();
}

// ---- Cross-fade steps ----

void cMixMixer::ActionTick()
{
    if (!IsRampStepDue(mCrossFadeActive, mTickCountdown))
        return;
    bool moved = false;
    for (int i = 0; i < cNumberOfMixes; ++i)
    {
        // StepBus carries the right half along with its left one, so it gets no step of its own.
        if (mRecords[i].IsStereoRight())
            continue;
        if (StepBus(UBYTE(i)))
            moved = true;
    }
    // A step that moves nothing ends the cross-fade. Whatever starts a new ramp has to set this
    // flag again.
    mCrossFadeActive = moved;
}

// Advances the running ramps of one bus by one step and tells whether anything moved. The mix
// gains are worked out once at the end, after the main gain, the image controls and the sends have
// stepped.
bool cMixMixer::StepBus(UBYTE i)
{
    sMixAttributes& record = mRecords[i];
    const bool stereo = record.IsStereoLeft() && i + 1 < cNumberOfMixes;
    bool moved = false;
    if (record.mMainGain.IsRamping())
    {
        record.mMainGain.RampGain();
        // Copied rather than ramped separately, so the two halves cannot drift apart.
        if (stereo)
            mRecords[i + 1].mMainGain.mCurrent = record.mMainGain.mCurrent;
        moved = true;
    }
    for (int control = 1; control <= 2; ++control)
    {
        sPanXFade& pan = control == 1 ? record.mImageControl1 : record.mImageControl2;
        if (!pan.IsRamping())
            continue;
        pan.RampPan();
        if (stereo)
            (control == 1 ? mRecords[i + 1].mImageControl1 : mRecords[i + 1].mImageControl2).mCurrent = pan.mCurrent;
        SetImageControlGains(mRecords, i, stereo);
        InformPosition(UWORD((control == 1 ? cImageControl1Base : cImageControl2Base) + i), pan.mCurrent);
        moved = true;
    }
    if (record.mMixType == eMixMonoGroup || IsStereoGroupLeft(i))
    {
        const int end = mFirstStereoAux + 2 * mConfiguration.mNumberOfStereoAuxes;
        for (int d = mFirstMonoFXSend; d < end && d < cNumberOfMixes; ++d)
            if (StepSend(false, i, UBYTE(d)))
                moved = true;
    }
    const int matrixEnd =
        mFirstMatrix + mConfiguration.mNumberOfMonoMatrices + 2 * mConfiguration.mNumberOfStereoMatrices;
    for (int d = mFirstMatrix; d < matrixEnd && d < cNumberOfMixes; ++d)
        if (StepSend(true, i, UBYTE(d)))
            moved = true;
    if (moved)
    {
        SetMixGain(i);
        if (stereo)
            SetMixGain(UBYTE(i + 1));
        SetThisMixsGains(i);
    }
    return moved;
}

// Steps level and pan of one send. Both halves of a stereo destination have a level of their own
// and come through here as separate values of d, while the pan is stepped only for the left half.
bool cMixMixer::StepSend(bool matrix, UBYTE i, UBYTE d)
{
    sMixAttributes& record = mRecords[i];
    const bool partner = matrix ? HasMatrixPartner(mRecords, i) : record.IsStereoLeft() && i + 1 < cNumberOfMixes;
    bool moved = false;
    sGainXFade& level = matrix ? record.mMatrixGain[d] : record.mAuxGain[d];
    if (level.IsRamping())
    {
        level.RampGain();
        if (partner)
            (matrix ? mRecords[i + 1].mMatrixGain[d] : mRecords[i + 1].mAuxGain[d]).mCurrent = level.mCurrent;
        moved = true;
    }
    const eMixType type = mRecords[d].mMixType;
    const bool pannedDestination =
        matrix ? type == eMixStereoMatrixLeft : type == eMixStereoAuxLeft || type == eMixStereoFXSendLeft;
    sPanXFade& pan = matrix ? record.mMatrixPan[d] : record.mAuxPan[d];
    if (pannedDestination && pan.IsRamping())
    {
        pan.RampPan();
        if (matrix)
        {
            if (partner)
                mRecords[i + 1].mMatrixPan[d].mCurrent = pan.mCurrent;
            SetMatrixPanGains(mRecords, i, d, partner);
        }
        else
        {
            SetAuxPanGains(mRecords, i, d, partner);
        }
        // Positions are numbered 64 per source: source 2 to destination 5 reports at the base +
        // 133.
        InformPosition(UWORD((matrix ? cMatrixPanBase : cAuxPanBase) + 64 * i + d), pan.mCurrent);
        moved = true;
    }
    return moved;
}
