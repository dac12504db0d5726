#pragma once

// The cross-fade records of every engine object that ramps recalled levels
// and pan positions (mixers, DCAs, FX sends): where the value is, where it is
// going and how far it moves per ramp step. A ramp step runs every fourth
// 20 ms tick, so a step covers four frames of the cross-fade time.

#include "AES-Standards/ParameterConversions.h"

struct sGainXFade
{
    // Where an off level starts or ends a ramp: -72 dB.
    static constexpr GAIN cRampFloor = -18432;

    GAIN mCurrent = GAIN_OFF;
    GAIN mTarget = GAIN_OFF;
    SWORD mStep = 0;

    // Both current and target: no ramp.
    void Set(GAIN gain)
    {
        mCurrent = gain;
        mTarget = gain;
        mStep = 0;
    }
    bool IsRamping() const { return mCurrent != mTarget; }

    // The step towards the target over gCrossFadeTimeInFrames frames. An off
    // current moves to the ramp floor first; with no cross-fade time the
    // current jumps to the target.
    void CalculateFrameDelta();
    // One ramp step; never passes the target. A ramp down to off drops to off
    // once it passes the floor.
    void RampGain();
};

struct sPanXFade
{
    // A position 0..74 in the high byte, the fraction a ramp passes in the low one.
    static constexpr UWORD cCentre = 0x2500;

    UWORD mCurrent = cCentre;
    UWORD mTarget = cCentre;
    SWORD mStep = 0;

    void Set(UWORD position)
    {
        mCurrent = position;
        mTarget = position;
        mStep = 0;
    }
    bool IsRamping() const { return mCurrent != mTarget; }
    UBYTE Position() const { return UBYTE(mCurrent >> 8); }

    // As for a gain, without the off handling.
    void CalculateFrameDelta();
    // One ramp step; never passes the target.
    void RampPan();
};

// Ramps run one step every this many 20 ms ticks.
constexpr int cRampStepTicks = 4;

// The tick countdown of an object's ramps: true on the ticks that run a ramp
// step while a ramp is running (the countdown then starts again).
inline bool IsRampStepDue(bool ramping, int& countdown)
{
    if (!ramping || --countdown > 0)
        return false;
    countdown = cRampStepTicks;
    return true;
}

// A relative scene update moves a live level by the scene's change from its
// reference: live + scene - reference, with off counted as -99 dB, at most
// +10 dB, and off below -100 dB.
GAIN AddRelativeSceneGain(GAIN reference, GAIN scene, int live);
