/*
 * Turns the bus records into the gains of the bus-to-bus matrix and of the bus outputs.
 * CalculateGain picks a rule by the type of the destination, and SetThisMixsGains runs it for the
 * destinations a changed bus can feed. Each result goes through SetRawGain, which drops unchanged
 * values, and SetRawGainAlways, which stores the gain, hands it to the driver and reports it.
 * Output gains take the shorter path of SetMixGain. Pan and image gains are worked out beforehand
 * and kept in the records, so after a position change they must be refreshed before
 * SetThisMixsGains runs.
 */
#include "DedodUri/Core/Mixers/cMixMixer.h"

#include "DedodUri/Core/Mixers/GainSum.h"
#include "DedodUri/Core/Mixers/cMixMixerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

using GainSum::Add;
using GainSum::IsOff;
using GainSum::Limit;

// Fader plus the DCAs the bus is assigned to. The bus's own mute is left out, because the callers
// treat it differently: a pre-fader matrix send ignores it, an aux send does not. The bus must be
// in range.
GAIN cMixMixer::CalculateTotalMainGain(UBYTE bus) const
{
    const sMixAttributes& record = mRecords[bus];
    return GainSum::AddDCAs(record.mMainGain.mCurrent, record.mDCAGroupAssign, mDCAGroupGain, mDCAGroupMute);
}

// The total comes in from the caller so that a bus feeding many destinations has its fader and
// DCAs summed once. It must be the total of the source, not of the destination.
GAIN cMixMixer::CalculateGain(UBYTE source, UBYTE destination, GAIN total) const
{
    if (source >= cNumberOfMixes || destination >= cNumberOfMixes)
        return GAIN_OFF;
    switch (mRecords[destination].mMixType)
    {
    case eMixMonoMatrix:
    case eMixStereoMatrixLeft:
    case eMixStereoMatrixRight:
        return CalculateMatrixGain(source, destination, total);
    case eMixPAFLLeft:
    case eMixPAFLRight:
        return CalculatePAFLGain(source, destination, total);
    // Auxes, FX sends and mains land here, and so does any type that takes no sends:
    // CalculateSendGain answers GAIN_OFF for a type it does not list.
    default:
        return CalculateSendGain(source, destination, total);
    }
}

// Only groups feed auxes, FX sends and mains; any other source gives GAIN_OFF. The arrays are
// indexed without a check here, since CalculateGain has already tested both buses.
GAIN cMixMixer::CalculateSendGain(UBYTE s, UBYTE d, GAIN t) const
{
    const sMixAttributes& source = mRecords[s];
    if (!IsGroup(s))
        return GAIN_OFF;
    const eMixType sourceType = source.mMixType;
    const bool stereoGroup = sourceType != eMixMonoGroup;
    const bool muted = source.mMute;
    const GAIN level = source.mAuxGain[d].mCurrent;
    // A pre send uses its level alone, so fader and DCA moves do not reach it, but the mute still
    // silences it.
    const auto sendLevel = [&]() -> GAIN {
        if (!source.mAuxOn[d] || muted)
            return GAIN_OFF;
        return source.mAuxPre[d] ? level : Add(t, level);
    };
    const auto mainFeed = [&](bool on, GAIN imageGain) -> GAIN {
        if (!on || muted)
            return GAIN_OFF;
        return Add(t, imageGain);
    };

    switch (mRecords[d].mMixType)
    {
    case eMixMonoAux:
    case eMixMonoFXSend:
    {
        const GAIN gain = sendLevel();
        // Both halves of a stereo source reach the same mono bus, so each is offset before they
        // sum there.
        return source.mStereo ? Add(gain, cStereoToMonoOffset) : gain;
    }
    case eMixStereoAuxLeft:
    case eMixStereoFXSendLeft:
        // A stereo group feeds each side from its own half only. A mono group passes this test on
        // both sides and is placed by the two pan gains.
        if (sourceType == eMixStereoGroupRight)
            return GAIN_OFF;
        return Add(sendLevel(), source.mAuxPanGainL[d]);
    case eMixStereoAuxRight:
    case eMixStereoFXSendRight:
        if (sourceType == eMixStereoGroupLeft)
            return GAIN_OFF;
        return Add(sendLevel(), source.mAuxPanGainR[d]);
    case eMixMainFirst:
    case eMixMainFifth:
        if (sourceType == eMixStereoGroupRight)
            return GAIN_OFF;
        return mainFeed(source.mMainOn, mRecords[d].mMixType == eMixMainFirst ? source.mMainGainL : source.mMainGainLs);
    case eMixMainSecond:
    case eMixMainSixth:
        if (sourceType == eMixStereoGroupLeft)
            return GAIN_OFF;
        return mainFeed(source.mMainOn,
                        mRecords[d].mMixType == eMixMainSecond ? source.mMainGainR : source.mMainGainRs);
    // Both halves of a stereo group may feed the centre; for a pair in L C R mode
    // SetImageControlGains has already set this image gain to GAIN_OFF.
    case eMixMainMode4OrThird:
        return mainFeed(source.mMainOn, source.mMainGainC);
    case eMixMainMode3:
    case eMixMainMode2:
    {
        // One of the two mono mains has its own on switch, the other follows the normal main
        // switch. Neither uses an image gain, as there is nothing to pan between.
        const bool on = mRecords[d].mMixType == eMixMainMode3 ? source.mMainMonoOn : source.mMainOn;
        if (muted || !on)
            return GAIN_OFF;
        return stereoGroup ? Add(t, cStereoToMonoOffset) : t;
    }
    case eMixMainFourth:
    {
        if (!source.mMainOn || muted)
            return GAIN_OFF;
        // This main gets the group's total plus its separate LFE send level, and no image gain.
        const GAIN feed = Add(t, source.mLFESend);
        return stereoGroup ? Add(feed, cStereoToMonoOffset) : feed;
    }
    default:
        return GAIN_OFF;
    }
}

// Feed of a bus into one side of a PAFL pair. A pair in default main mode carries the mains;
// otherwise it carries the buses whose PAFL is active.
GAIN cMixMixer::CalculatePAFLGain(UBYTE s, UBYTE d, GAIN t) const
{
    // Tested before the division, which rounds towards zero: the bus just below the first PAFL bus
    // would give -1 / 2 = 0 and pass as pair 0.
    if (d < mFirstPAFL)
        return GAIN_OFF;
    // Two buses per pair: with mFirstPAFL at 60, buses 60 and 61 give 0, and 62 and 63 give 1.
    const int p = (d - mFirstPAFL) / 2;
    if (p >= cNumberOfPAFLBuses)
        return GAIN_OFF;
    const sMixAttributes& source = mRecords[s];
    const bool left = mRecords[d].mMixType == eMixPAFLLeft;
    const GAIN balance = left ? source.mOutputBalanceGainL : source.mOutputBalanceGainR;

    if (mPAFLBussMuted[p])
        return GAIN_OFF;
    if (mDefaultMainPAFL[p])
    {
        // IsMain has to hold before the main's number is formed below, since that number indexes
        // the PAFL gain tables.
        if (!IsMain(s) || source.mMute)
            return GAIN_OFF;
        const int m = s - mFirstMain;
        const GAIN mainPAFL = left ? mMainPAFLLeftGain[m][p] : mMainPAFLRightGain[m][p];
        return Add(Add(t, mainPAFL), balance);
    }
    if (left ? source.IsStereoRight() : source.IsStereoLeft())
        return GAIN_OFF;
    if (!IsPAFLActive(s, UBYTE(p)))
        return GAIN_OFF;
    // A feed that is not AFL gets a fixed gain of 0: fader, DCAs, mute, image and balance play no
    // part.
    if (!IsAFL(s, UBYTE(p)))
        return 0;
    if (source.mMute)
        return GAIN_OFF;
    GAIN feed = t;
    // A group is also placed by its image position, through the PAFL gains kept in its record;
    // other buses get just the total and the balance.
    if (IsGroup(s))
        feed = Add(t, left ? source.mPAFLGainL : source.mPAFLGainR);
    return Add(feed, balance);
}

// Sends into a matrix bus. Unlike the aux sends, a pre-fader matrix send carries on when the
// source is muted; a post-fader one stays at GAIN_OFF.
GAIN cMixMixer::CalculateMatrixGain(UBYTE s, UBYTE m, GAIN t) const
{
    const sMixAttributes& source = mRecords[s];
    const eMixType sourceType = source.mMixType;
    const eMixType matrixType = mRecords[m].mMixType;
    if (!source.mMatrixOn[m])
        return GAIN_OFF;
    const GAIN level = source.mMatrixGain[m].mCurrent;
    GAIN gain = GAIN_OFF;
    if (source.mMatrixPre[m])
        gain = level;
    else if (!source.mMute)
        gain = Add(t, level);

    // Relies on the main types standing together in eMixType, from eMixMainFirst to eMixMainSixth.
    // A new type placed between them would count as a main.
    const bool anyMain = sourceType >= eMixMainFirst && sourceType <= eMixMainSixth;
    switch (matrixType)
    {
    case eMixMonoMatrix:
        return source.mStereo ? Add(gain, cStereoToMonoOffset) : gain;
    case eMixStereoMatrixLeft:
    {
        // Mono groups and mono auxes feed both sides of a stereo matrix, and stereo ones only the
        // side of their own half.
        const bool allowed = sourceType == eMixMonoGroup || sourceType == eMixStereoGroupLeft ||
                             sourceType == eMixMonoAux || sourceType == eMixStereoAuxLeft || anyMain;
        if (!allowed)
            return GAIN_OFF;
        // With the mains run as a stereo pair, the second and sixth stay out of the left side, and
        // the first and fifth out of the right side below. Otherwise each main feeds both sides
        // through its pan gains.
        if (mConfiguration.mMainLRStereo && (sourceType == eMixMainSecond || sourceType == eMixMainSixth))
            return GAIN_OFF;
        return Add(gain, source.mMatrixPanGainL[m]);
    }
    case eMixStereoMatrixRight:
    {
        const bool allowed = sourceType == eMixMonoGroup || sourceType == eMixStereoGroupRight ||
                             sourceType == eMixMonoAux || sourceType == eMixStereoAuxRight || anyMain;
        if (!allowed)
            return GAIN_OFF;
        if (mConfiguration.mMainLRStereo && (sourceType == eMixMainFirst || sourceType == eMixMainFifth))
            return GAIN_OFF;
        return Add(gain, source.mMatrixPanGainR[m]);
    }
    default:
        return GAIN_OFF;
    }
}

void cMixMixer::SetSourceGains(UBYTE source, UBYTE destination, GAIN total)
{
    SetRawGain(source, destination, CalculateGain(source, destination, total));
}

// Recalculates what bus b feeds, with its right partner when b is a left half. Called on the right
// bus of a stereo group or aux it covers the PAFL feeds alone, so group and matrix sends of a pair
// must be refreshed through the left bus.
void cMixMixer::SetThisMixsGains(UBYTE b)
{
    if (b >= cNumberOfMixes)
        return;
    // This total serves the right partner too, so both halves of a pair must hold the same fader
    // and DCA assigns. SetMainGain keeps the faders equal by writing both.
    const GAIN t = CalculateTotalMainGain(b);
    const sMixAttributes& record = mRecords[b];
    const eMixType type = record.mMixType;
    const bool withPartner = record.IsStereoLeft() && b + 1 < cNumberOfMixes;
    const UBYTE partner = UBYTE(b + 1);

    // a. Groups into the mains, FX sends and auxes.
    if (type == eMixMonoGroup || IsStereoGroupLeft(b))
    {
        // The destination stays an int until it is tested, so a number past the last bus is
        // dropped and not wrapped by the cast to UBYTE.
        const auto send = [&](int d) {
            if (d >= cNumberOfMixes)
                return;
            SetSourceGains(b, UBYTE(d), t);
            if (withPartner)
                SetSourceGains(partner, UBYTE(d), t);
        };
        const int mains = mConfiguration.GetNumberOfActiveMainMixChannels();
        for (int m = 0; m < mains; ++m)
            send(mFirstMain + m);
        // One loop covers FX sends, mono auxes and stereo auxes, which relies on the stereo auxes
        // coming last. With mFirstStereoAux at 24 and 4 stereo auxes, the last destination is 31.
        for (int d = mFirstMonoFXSend; d < mFirstStereoAux + 2 * mConfiguration.mNumberOfStereoAuxes; ++d)
            send(d);
    }

    // b. Matrix sends.
    bool matrixSource = false;
    bool matrixPartner = false;
    switch (type)
    {
    case eMixMonoGroup:
    case eMixMonoAux:
    case eMixMainMode4OrThird:
    case eMixMainMode3:
    case eMixMainMode2:
    case eMixMainFourth:
    case eMixMainSecond:
    case eMixMainSixth:
        matrixSource = true;
        break;
    case eMixMainFirst:
    case eMixMainFifth:
        matrixSource = true;
        // The second and sixth mains are normally refreshed by a call of their own. They are taken
        // along here only when the mains are a stereo pair.
        matrixPartner = withPartner && mConfiguration.mMainLRStereo;
        break;
    case eMixStereoGroupLeft:
    case eMixStereoAuxLeft:
        matrixSource = record.mStereoLHS;
        matrixPartner = withPartner;
        break;
    default:
        break;
    }
    if (matrixSource)
    {
        // Runs to the last bus without a matrix count. CalculateGain goes by the destination's
        // type, so a bus here that is no matrix gets the rule of its own type.
        for (int m = mFirstMatrix; m < cNumberOfMixes; ++m)
        {
            SetSourceGains(b, UBYTE(m), t);
            if (matrixPartner)
                SetSourceGains(partner, UBYTE(m), t);
        }
    }

    // c. PAFL feeds, while they can be heard.
    for (int p = 0; p < mConfiguration.mNumberOfPAFLs && p < cNumberOfPAFLBuses; ++p)
    {
        // Only AFL feeds follow the fader; a PFL feed has a fixed gain and needs no refresh. A
        // feed that is not listened to keeps its old raw gain here, so switching one on or off
        // needs a write elsewhere.
        const bool listened = IsAFL(b, UBYTE(p)) && IsPAFLActive(b, UBYTE(p));
        if (!listened && !(mDefaultMainPAFL[p] && IsMain(b)))
            continue;
        const int left = mFirstPAFL + 2 * p;
        // The pairs rise in bus number, so once one does not fit no later one can.
        if (left + 1 >= cNumberOfMixes)
            break;
        for (int d = left; d <= left + 1; ++d)
        {
            SetSourceGains(b, UBYTE(d), t);
            if (withPartner)
                SetSourceGains(partner, UBYTE(d), t);
        }
    }
}

// Sends the output gain of one bus straight to the driver. It is not compared with an earlier
// value, stored or reported, and a partner needs its own call because the two halves use different
// balance gains.
void cMixMixer::SetMixGain(UBYTE b)
{
    if (b >= cNumberOfMixes)
        return;
    const sMixAttributes& record = mRecords[b];
    GAIN gain = GAIN_OFF;
    if (!record.mMute)
        gain =
            Add(CalculateTotalMainGain(b), record.mStereoLHS ? record.mOutputBalanceGainL : record.mOutputBalanceGainR);
    // The mixer may run without a driver; the gain is then simply dropped.
    if (mDriver)
        mDriver->SetMixGain(b, gain);
}

// Dropping equal values is what keeps the broad recalculation in SetThisMixsGains cheap: only
// gains that changed cost a coefficient and a report.
void cMixMixer::SetRawGain(UBYTE source, UBYTE destination, GAIN gain)
{
    if (source >= cNumberOfMixes || destination >= cNumberOfMixes || mRawGain[source][destination] == gain)
        return;
    SetRawGainAlways(source, destination, gain);
}

void cMixMixer::SetRawGainAlways(UBYTE source, UBYTE destination, GAIN gain)
{
    if (source >= cNumberOfMixes || destination >= cNumberOfMixes)
        return;
    // Stored first, because the report below reads the gain back from mRawGain.
    mRawGain[source][destination] = gain;
    if (mDriver)
        mDriver->SetMatrixGain(source, destination, gain);
    InformObjectsOfNewRawGain(source, destination);
}

void cMixMixer::InformObjectsOfNewRawGain(UBYTE source, UBYTE destination)
{
    // The source is the low part of the number and the destination the high part: source 3 into
    // destination 10 is base + 643. Aux and matrix send parameters are numbered the other way
    // round.
    InformGain(UWORD(cRawGainBase + source + 64 * destination), mRawGain[source][destination]);
}

void cMixMixer::SetPanGains(bool stereo, UBYTE position, GAIN& left, GAIN& right) const
{
    if (stereo)
        mPanLookup.GetBalanceGains(left, right, position);
    else
        mPanLookup.GetPanGains(left, right, position);
}

// Refreshes the stored pan gains of one send, for auxes or matrices. The left gain goes to index d
// and the right one to d + 1, where the gain rules look it up by their own destination: pair 20/21
// uses L[20] and R[21].
void cMixMixer::SetSendPanGains(bool matrix, sMixAttributes* records, UBYTE s, UBYTE d, bool stereo)
{
    if (s >= cNumberOfMixes || d >= cNumberOfMixes)
        return;
    const auto gains = [matrix](sMixAttributes& record, bool right) {
        return matrix ? (right ? record.mMatrixPanGainR : record.mMatrixPanGainL)
                      : (right ? record.mAuxPanGainR : record.mAuxPanGainL);
    };
    sMixAttributes& source = records[s];
    // The right pan gain lives at the right bus of the destination pair.
    const bool hasRight = d + 1 < cNumberOfMixes;
    // The stored gains go in as starting values, so a gain the lookup leaves alone is written back
    // unchanged.
    GAIN left = gains(source, false)[d];
    GAIN right = hasRight ? gains(source, true)[d + 1] : GAIN_OFF;
    SetPanGains(stereo, (matrix ? source.mMatrixPan : source.mAuxPan)[d].Position(), left, right);
    // Both halves of a stereo source get the same two gains; each half later uses only the one for
    // its side.
    const int last = s + (stereo && s + 1 < cNumberOfMixes ? 1 : 0);
    for (int i = s; i <= last; ++i)
    {
        gains(records[i], false)[d] = left;
        if (hasRight)
            gains(records[i], true)[d + 1] = right;
    }
}

void cMixMixer::SetAuxPanGains(sMixAttributes* records, UBYTE s, UBYTE d, bool stereo)
{
    SetSendPanGains(false, records, s, d, stereo);
}

void cMixMixer::SetMatrixPanGains(sMixAttributes* records, UBYTE s, UBYTE m, bool stereo)
{
    SetSendPanGains(true, records, s, m, stereo);
}

// The records may be a set other than the live one; then only the data changes, with no flag and
// no gain sent. The word is in stored form, with the position in its high byte.
void cMixMixer::SetAuxPan(sMixAttributes* records, UBYTE s, UBYTE d, UWORD word, bool immediate)
{
    if (s >= cNumberOfMixes || d >= cNumberOfMixes)
        return;
    sPanXFade& pan = records[s].mAuxPan[d];
    pan.mTarget = word;
    if (IsLive(records))
        Flag(s, cFlagAuxPan + d);
    if (!immediate)
    {
        // For a fade only the target and the step per frame are set here. The current position,
        // the pan gains and the mix stay as they are.
        pan.CalculateFrameDelta();
        return;
    }
    pan.mCurrent = word;
    SetAuxPanGains(records, s, d, records[s].IsStereoLeft());
    if (IsLive(records))
        SetThisMixsGains(s);
}

void cMixMixer::SetMatrixPan(sMixAttributes* records, UBYTE s, UBYTE m, UWORD word, bool immediate)
{
    if (s >= cNumberOfMixes || m >= cNumberOfMixes)
        return;
    // Decides whether the right half follows. If it does, it gets the position itself, where
    // SetAuxPan passes on only the resulting gains.
    const bool partner = HasMatrixPartner(records, s);
    sPanXFade& pan = records[s].mMatrixPan[m];
    pan.mTarget = word;
    if (partner)
        records[s + 1].mMatrixPan[m].mTarget = word;
    if (IsLive(records))
    {
        Flag(s, cFlagMatrixPan + m);
        if (partner)
            Flag(UBYTE(s + 1), cFlagMatrixPan + m);
    }
    if (!immediate)
    {
        pan.CalculateFrameDelta();
        if (partner)
            records[s + 1].mMatrixPan[m].CalculateFrameDelta();
        return;
    }
    pan.mCurrent = word;
    if (partner)
        records[s + 1].mMatrixPan[m].mCurrent = word;
    SetMatrixPanGains(records, s, m, partner);
    if (IsLive(records))
        SetThisMixsGains(s);
}

namespace
{
// A bus's positions and image gains in the pan law's terms, and back.
sImageControlPositions MixImagePositions(const cMixMixer::sMixAttributes& record)
{
    sImageControlPositions positions;
    positions.mImageControl1 = record.mImageControl1.mCurrent;
    positions.mImageControl2 = record.mImageControl2.mCurrent;
    positions.mDivergence = record.mDivergence;
    positions.mLCRMode = record.mLCRMode;
    positions.mNonLFELevel = record.mNonLFELevel;
    return positions;
}

// Starts from the gains in the record, so that whatever the pan law does not touch survives
// MixStoreImageGains.
sImageControlGains MixImageGains(const cMixMixer::sMixAttributes& record)
{
    sImageControlGains gains;
    gains.mMainLeft = record.mMainGainL;
    gains.mMainRight = record.mMainGainR;
    gains.mCentre = record.mMainGainC;
    gains.mSurroundLeft = record.mMainGainLs;
    gains.mSurroundRight = record.mMainGainRs;
    gains.mPAFLLeft = record.mPAFLGainL;
    gains.mPAFLRight = record.mPAFLGainR;
    return gains;
}

void MixStoreImageGains(cMixMixer::sMixAttributes& record, const sImageControlGains& gains)
{
    record.mMainGainL = gains.mMainLeft;
    record.mMainGainR = gains.mMainRight;
    record.mMainGainC = gains.mCentre;
    record.mMainGainLs = gains.mSurroundLeft;
    record.mMainGainRs = gains.mSurroundRight;
    record.mPAFLGainL = gains.mPAFLLeft;
    record.mPAFLGainR = gains.mPAFLRight;
}
}

// Refreshes the main and PAFL image gains of a bus or pair after a change of position, divergence
// or LCR mode. It sends nothing itself: the caller follows up with SetThisMixsGains.
void cMixMixer::SetImageControlGains(sMixAttributes* records, UBYTE b, bool stereo)
{
    if (b >= cNumberOfMixes)
        return;
    stereo = stereo && b + 1 < cNumberOfMixes;
    const UBYTE mode = mConfiguration.mMainMixMode;
    if (mode == eMainMixNone)
        return;
    // Relies on eMainMix51Surround being the highest known mode. An unknown mode leaves the stored
    // gains alone.
    if (mode > eMainMix51Surround)
    {
        KV_ERR("Unknown Main Mix Mode");
        return;
    }
    if (mode == eMainMix51Surround)
    {
        Calculate5P1Surround(records, b);
        return;
    }

    sImageControlPositions leftPositions = MixImagePositions(records[b]);
    sImageControlGains leftGains = MixImageGains(records[b]);
    // A mono bus in L C R always splits its travel over L-C and C-R.
    if (mode == eMainMixLCR)
        leftPositions.mLCRMode = eLCRModeLCR;
    if (!stereo)
    {
        ImageControlLaw::SetImageControlGains(mPanLookup, mode, leftPositions, leftGains);
        MixStoreImageGains(records[b], leftGains);
        return;
    }
    // The right half goes in with its own positions and gains, so the two halves may stand at
    // different places.
    const sImageControlPositions rightPositions = MixImagePositions(records[b + 1]);
    sImageControlGains rightGains = MixImageGains(records[b + 1]);
    ImageControlLaw::SetImageControlGains(mPanLookup, mode, leftPositions, leftGains, &rightPositions, &rightGains);
    // A stereo pair in L C R feeds only left and right (unless a position
    // out of range left every gain as it was).
    if (mode == eMainMixLCR && records[b].mImageControl1.Position() <= cPanLookup::cMaxPosition &&
        records[b + 1].mImageControl1.Position() <= cPanLookup::cMaxPosition)
        leftGains.mCentre = rightGains.mCentre = GAIN_OFF;
    MixStoreImageGains(records[b], leftGains);
    MixStoreImageGains(records[b + 1], rightGains);
}

void cMixMixer::Calculate5P1Surround(sMixAttributes* records, UBYTE b)
{
    if (b >= cNumberOfMixes)
        return;
    // Whether the bus is a pair is read from the record here, not taken from the caller.
    const bool stereo = records[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    sImageControlGains gains = MixImageGains(records[b]);
    sImageControlGains right = gains;
    ImageControlLaw::Calculate5P1Surround(mPanLookup, MixImagePositions(records[b]), gains, stereo ? &right : nullptr);
    MixStoreImageGains(records[b], gains);
    if (stereo)
        MixStoreImageGains(records[b + 1], gains);
}
