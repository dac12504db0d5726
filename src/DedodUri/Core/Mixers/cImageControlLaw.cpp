/*
 * Turns an input's pan positions into gain offsets through the tables of cPanLookup, for the front
 * mixes and for 5.1. SetImageControlGains picks the law from the main mix mode and works on copies
 * of the caller's gains. It writes them back only once the lookups have succeeded, so a bad
 * position leaves a mono input or a pair wholly unchanged. The surround path adds several gains as
 * int and limits the sum before narrowing it. Nothing is kept between calls.
 */
#include "DedodUri/Core/Mixers/cImageControlLaw.h"

#include "DedodUri/Core/Mixers/cPanLookup.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

namespace
{
// Last position word of the left half: 0x24FF is position 36 with a full fraction, while 0x2500,
// position 37, already belongs to the centre-right half.
constexpr UWORD cLCRLeftHalfEnd = 0x24FF;
// A partial sum below this is off before the non-LFE level is added.
constexpr int cLowestPartialGain = -32766;

UBYTE ImageControlPosition(UWORD word)
{
    return static_cast<UBYTE>(word >> 8);
}

// Takes an int so that a sum can be tested before it is narrowed to GAIN, where it could wrap.
bool ImageControlIsOff(int gain)
{
    return gain <= GAIN_OFF;
}

// One 5.1 feed: side term a (with the divergence term d in "LCR+", else 0),
// the front or rear term f and the non-LFE level.
GAIN ImageControlSurroundFeed(GAIN a, GAIN d, GAIN f, GAIN nonLFELevel)
{
    if (ImageControlIsOff(a) || ImageControlIsOff(d) || ImageControlIsOff(f) || ImageControlIsOff(nonLFELevel))
        return GAIN_OFF;
    // Sums are in 1/256 dB: a and f at -1024 with d and the level at 0 end as -2048, which is -8
    // dB.
    const int sideAndDivergence = a + d;
    if (ImageControlIsOff(sideAndDivergence))
        return GAIN_OFF;
    const int partial = sideAndDivergence + f;
    // Tested before the level is added, so that a positive level cannot bring back a feed that is
    // already off: -20000 and -20000 make -40000, which stays off even with a level of +10000.
    if (partial < cLowestPartialGain)
        return GAIN_OFF;
    // A low non-LFE level must not wrap a quiet feed round to a loud one.
    const int total = partial + nonLFELevel;
    if (ImageControlIsOff(total))
        return GAIN_OFF;
    return static_cast<GAIN>(total > 32767 ? 32767 : total);
}

// Pan law for a mono input, balance law for a stereo one.
bool ImageControlSides(const cPanLookup& lookup, bool stereo, UWORD position, GAIN& left, GAIN& right)
{
    return stereo ? lookup.GetBalanceGains(left, right, ImageControlPosition(position))
                  : lookup.GetPanGains(left, right, ImageControlPosition(position));
}

bool ImageControlCalculate5P1(const cPanLookup& lookup, bool stereo, const sImageControlPositions& positions,
                              sImageControlGains& gains)
{
    // Left, right, centre and divergence. Whatever a mode does not set stays off, but d starts at
    // 0 dB because it is added to both sides in every mode.
    GAIN a = GAIN_OFF, b = GAIN_OFF, c = GAIN_OFF, d = 0;
    bool ok = true;
    switch (positions.mLCRMode)
    {
    case eLCRModeLCR:
        ok = ImageControlLaw::LCRSegmentPan(lookup, positions.mImageControl1, a, c, b);
        break;
    case eLCRModeLCRPlus:
        // Divergence pans between c and d, so the sides are lowered by d on top of their own pan
        // or balance.
        ok = lookup.GetPanGains(c, d, ImageControlPosition(positions.mDivergence)) &&
             ImageControlSides(lookup, stereo, positions.mImageControl1, a, b);
        break;
    default:
        // c is not set here, so the centre feed comes out off.
        ok = ImageControlSides(lookup, stereo, positions.mImageControl1, a, b);
        break;
    }
    GAIN front = GAIN_OFF, rear = GAIN_OFF;
    ok = ok && lookup.GetPanGains(front, rear, ImageControlPosition(positions.mImageControl2));
    // The surrounds take the plain pan or balance law whatever the LCR mode, as they share nothing
    // with a centre.
    GAIN surroundA = GAIN_OFF, surroundB = GAIN_OFF;
    ok = ok && ImageControlSides(lookup, stereo, positions.mImageControl1, surroundA, surroundB);
    if (!ok)
        return false;

    const GAIN level = positions.mNonLFELevel;
    gains.mMainLeft = ImageControlSurroundFeed(a, d, front, level);
    gains.mMainRight = ImageControlSurroundFeed(b, d, front, level);
    gains.mCentre = ImageControlSurroundFeed(c, 0, front, level);
    gains.mSurroundLeft = ImageControlSurroundFeed(surroundA, 0, rear, level);
    gains.mSurroundRight = ImageControlSurroundFeed(surroundB, 0, rear, level);
    // PAFL and groups get the side law alone, without the front/rear split, divergence or non-LFE
    // level.
    gains.mPAFLLeft = gains.mGroupLeft = surroundA;
    gains.mPAFLRight = gains.mGroupRight = surroundB;
    return true;
}

// Modes 1 to 4 for one input or one member of a pair; false when a position is out of range.
bool ImageControlFrontGains(const cPanLookup& lookup, UBYTE mainMixMode, bool stereo,
                            const sImageControlPositions& positions, sImageControlGains& gains)
{
    if (stereo)
    {
        // Each member balances on its own; in L C R the centre is left alone.
        if (!lookup.GetBalanceGains(gains.mMainLeft, gains.mMainRight, ImageControlPosition(positions.mImageControl1)))
            return false;
        gains.mPAFLLeft = gains.mGroupLeft = gains.mMainLeft;
        gains.mPAFLRight = gains.mGroupRight = gains.mMainRight;
        return true;
    }
    const UBYTE position = ImageControlPosition(positions.mImageControl1);
    // An input set to LR inside an L C R mix is panned straight across and its centre turned off.
    // In the other front modes the centre keeps its former value.
    if (mainMixMode != eMainMixLCR || positions.mLCRMode == eLCRModeLR)
    {
        if (!lookup.GetPanGains(gains.mMainLeft, gains.mMainRight, position))
            return false;
        if (mainMixMode == eMainMixLCR)
            gains.mCentre = GAIN_OFF;
    }
    else if (!ImageControlLaw::LCRSegmentPan(lookup, positions.mImageControl1, gains.mMainLeft, gains.mCentre,
                                             gains.mMainRight))
    {
        return false;
    }
    // PAFL and groups have no centre, so they get the two-way pan even when the mains use the
    // three-way split. A failure here comes after the mains were written, which is why the caller
    // passes a copy.
    if (!lookup.GetPanGains(gains.mPAFLLeft, gains.mPAFLRight, position))
        return false;
    gains.mGroupLeft = gains.mPAFLLeft;
    gains.mGroupRight = gains.mPAFLRight;
    return true;
}
}

// Gains are compared one by one, so a gain added to the struct must be added here too.
bool sImageControlGains::operator==(const sImageControlGains& other) const
{
    return mMainLeft == other.mMainLeft && mMainRight == other.mMainRight && mCentre == other.mCentre &&
           mSurroundLeft == other.mSurroundLeft && mSurroundRight == other.mSurroundRight &&
           mPAFLLeft == other.mPAFLLeft && mPAFLRight == other.mPAFLRight && mGroupLeft == other.mGroupLeft &&
           mGroupRight == other.mGroupRight;
}

bool ImageControlLaw::LCRSegmentPan(const cPanLookup& lookup, UWORD position, GAIN& left, GAIN& centre, GAIN& right)
{
    // position >> 7 is twice the position plus the top bit of its fraction, so
    // each half of the travel runs through the whole table.
    const int half = position >> 7;
    if (position <= cLCRLeftHalfEnd)
    {
        if (!lookup.GetPanGains(left, centre, static_cast<UBYTE>(half)))
            return false;
        right = GAIN_OFF;
        return true;
    }
    // With a maximum position of 74 the table starts again for the right half: 0x2500 >> 7 is 74,
    // index 0, all centre; 0x3780 >> 7 is 111, index 37, midway to the right.
    if (!lookup.GetPanGains(centre, right, static_cast<UBYTE>(half - cPanLookup::cMaxPosition)))
        return false;
    left = GAIN_OFF;
    return true;
}

void ImageControlLaw::Calculate5P1Surround(const cPanLookup& lookup, const sImageControlPositions& positions,
                                           sImageControlGains& gains, sImageControlGains* rightGains)
{
    sImageControlGains computed = gains;
    // The presence of rightGains alone selects the balance law; the right member's positions play
    // no part in 5.1.
    if (!ImageControlCalculate5P1(lookup, rightGains != nullptr, positions, computed))
        return;
    gains = computed;
    if (rightGains)
        *rightGains = computed;
}

void ImageControlLaw::SetImageControlGains(const cPanLookup& lookup, UBYTE mainMixMode,
                                           const sImageControlPositions& positions, sImageControlGains& gains,
                                           const sImageControlPositions* rightPositions, sImageControlGains* rightGains)
{
    // Both pointers are needed for a pair. With only one of them the input counts as mono and
    // rightGains is not touched.
    const bool stereo = rightPositions && rightGains;
    switch (mainMixMode)
    {
    case eMainMixNone:
        return;
    case eMainMixLR:
    case eMainMixLRMsum:
    case eMainMixLRM:
    case eMainMixLCR:
    {
        sImageControlGains left = gains;
        if (!ImageControlFrontGains(lookup, mainMixMode, stereo, positions, left))
            return;
        // The left result waits in its copy until the right member has succeeded too, so a pair
        // changes together or not at all.
        if (stereo)
        {
            sImageControlGains right = *rightGains;
            if (!ImageControlFrontGains(lookup, mainMixMode, true, *rightPositions, right))
                return;
            *rightGains = right;
        }
        gains = left;
        return;
    }
    case eMainMix51Surround:
        Calculate5P1Surround(lookup, positions, gains, stereo ? rightGains : nullptr);
        return;
    default:
        KV_ERR("Unknown Main Mix Mode");
        return;
    }
}
