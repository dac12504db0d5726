#include "DedodUri/Core/Mixers/sCrossFade.h"

#include "ZEMCommon/Scenes/CrossFadeTime.h"

#include <algorithm>

namespace CrossFadeRamp
{
// Four frames' worth of the distance per ramp step, at least one unit in the
// direction of the target. Worked out in int: a step too large for a word is
// held at the largest one instead of wrapping round and running the wrong way.
SWORD StepFor(int distance)
{
    const int step = 4 * (distance / int(gCrossFadeTimeInFrames));
    if (step == 0)
        return distance < 0 ? SWORD(-1) : SWORD(1);
    return SWORD(std::clamp(step, -32767, 32767));
}

// No cross-fade time: the value is at its target at once.
template<class Fade>
bool JumpWithoutTime(Fade& fade)
{
    if (gCrossFadeTimeInFrames != 0)
        return false;
    fade.mCurrent = fade.mTarget;
    fade.mStep = 0;
    return true;
}
}

void sGainXFade::CalculateFrameDelta()
{
    if (mCurrent == mTarget)
    {
        mStep = 0;
        return;
    }
    if (CrossFadeRamp::JumpWithoutTime(*this))
        return;
    if (mCurrent == GAIN_OFF)
        mCurrent = cRampFloor;
    const int target = mTarget == GAIN_OFF ? cRampFloor : mTarget;
    mStep = CrossFadeRamp::StepFor(target - mCurrent);
}

void sGainXFade::RampGain()
{
    // The target bounds the sum, so it cannot leave the range of a GAIN.
    int next = mCurrent + mStep;
    if (mTarget > mCurrent)
    {
        mCurrent = GAIN(std::min(next, int(mTarget)));
        return;
    }
    if (mTarget == GAIN_OFF && next < cRampFloor)
        next = GAIN_OFF;
    mCurrent = GAIN(std::max(next, int(mTarget)));
}

void sPanXFade::CalculateFrameDelta()
{
    if (mCurrent == mTarget)
    {
        mStep = 0;
        return;
    }
    if (CrossFadeRamp::JumpWithoutTime(*this))
        return;
    mStep = CrossFadeRamp::StepFor(int(mTarget) - int(mCurrent));
}

void sPanXFade::RampPan()
{
    const int next = int(mCurrent) + mStep;
    const bool rising = mTarget > mCurrent;
    if (rising ? next > int(mTarget) : next < int(mTarget))
        mCurrent = mTarget;
    else
        mCurrent = UWORD(next);
}

GAIN AddRelativeSceneGain(GAIN reference, GAIN scene, int live)
{
    constexpr int cOffInSum = -25344;
    constexpr int cHighest = 2560;
    constexpr int cLowest = -25600;
    const auto term = [](int gain) { return gain == GAIN_OFF ? cOffInSum : gain; };
    const int sum = term(live) + term(scene) - term(reference);
    if (sum > cHighest)
        return GAIN(cHighest);
    if (sum < cLowest)
        return GAIN_OFF;
    return GAIN(sum);
}
