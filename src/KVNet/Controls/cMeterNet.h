#pragma once

// The network object of a meter: turns meter readings (4096) into a displayed
// level with attack and decay steps per reading and a held peak, and passes
// both to its driver. Levels and steps are in 1/256 dB.
//
// Readings come only when they change. While the shown level or its held
// peak has yet to reach the last reading and no reading has come for a few
// ticks, the ticks go on with that reading as if it had come again; a meter
// at rest rests from the ticks.

#include "KVNet/Core/cNetObject.h"

class cMeterDisplayDriverBase;

class cMeterNet : public cNetObject
{
public:
    cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD decayStep, bool peakHold,
              UBYTE holdTime);
    ~cMeterNet() override;

    // Ticks after which the last reading is taken as unchanged: a source that
    // sends at every tick never gets that far.
    static constexpr unsigned cQuietTicks = 3;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void MeterDisplayValueLog(cKVNetMessage& message);
    void MeterValueNoBallistics(cKVNetMessage& message);
    // Applies the ballistics and peak hold to the stored values only.
    void CalculateNewMeterValues(SWORD level);
    void SetAttackStep(SWORD step) { mAttackStep = step; }
    void SetDecayStep(SWORD step) { mDecayStep = step; }
    // The next reading is shown as it comes, without attack or decay. Call
    // under the pump lock.
    void ResetBallistics() { mFirstValue = true; }

    SWORD GetDisplayedValue() const { return mValue; }
    SWORD GetPeak() const { return mPeak; }
    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }
    bool IsPeakHold() const { return mPeakHold; }
    UBYTE GetHoldTime() const { return mHoldTime; }

private:
    cMeterDisplayDriverBase* mDriver;
    SWORD mValue;
    SWORD mAttackStep;
    SWORD mDecayStep;
    SWORD mPeak;
    bool mPeakHold;
    UBYTE mHoldTime;
    UBYTE mHoldCounter = 0;
    bool mFirstValue = true;

    // Whether the shown level and peak have reached the last reading.
    bool Settled() const;
    SWORD mLastLevel = 0;
    bool mHaveLevel = false;
    unsigned mTicks = 0;
    unsigned mLevelTick = 0;
};
