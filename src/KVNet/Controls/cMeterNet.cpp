/*
 * Moves a displayed level and peak towards the readings and hands both to the driver. Readings and
 * quiet ticks share CalculateNewMeterValues, so a meter whose source has gone silent still
 * finishes its rise or fall. Settings messages change the values used by the next calculation.
 * Handled messages are relayed as received, so subscribers get the raw reading and not the
 * displayed level.
 */
#include "KVNet/Controls/cMeterNet.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cMeterDisplayDriverBase.h"

cMeterNet::cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD decayStep,
                     bool peakHold, UBYTE holdTime)
    : cNetObject(name, cMeterParameters, true, false)
    , mDriver(driver)
    , mValue(cMeterOff)
    , mAttackStep(attackStep)
    , mDecayStep(decayStep)
    , mPeak(cMeterOff)
    , mPeakHold(peakHold)
    , mHoldTime(holdTime)
{
}

cMeterNet::~cMeterNet()
{
    Unregister();
}

void cMeterNet::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_METER_VALUE:
        if (!RequirePayload(message, 2, "Meter value"))
            return;
        MeterDisplayValueLog(message);
        break;
    case M_METER_VALUE_NO_BALLISTICS:
        if (!RequirePayload(message, 4, "Meter value and peak"))
            return;
        MeterValueNoBallistics(message);
        break;
    case M_METER_ATTACK_STEP:
        if (!RequirePayload(message, 2, "Meter attack step"))
            return;
        mAttackStep = UWORDToGain(message.GetDataBufferUWORD(0));
        // Keeps the driver's copy of the step equal to the one used here.
        if (mDriver)
            mDriver->AttackStepSet(mAttackStep);
        break;
    case M_METER_DECAY_STEP:
        if (!RequirePayload(message, 2, "Meter decay step"))
            return;
        mDecayStep = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mDriver)
            mDriver->DecayStepSet(mDecayStep);
        break;
    case M_METER_HOLD_TIME:
        if (!RequirePayload(message, 1, "Meter hold time"))
            return;
        mHoldTime = message.GetDataBufferUBYTE(0);
        break;
    case M_METER_PEAK_HOLD:
        if (!RequirePayload(message, 1, "Meter peak hold"))
            return;
        mPeakHold = UBYTEToBool(message.GetDataBufferUBYTE(0));
        break;
    case M_METER_DISPLAY_STATE_TOGGLE:
        if (!RequirePayload(message, 1, "Meter display state"))
            return;
        if (mDriver)
            mDriver->SetDisplayStateToggle(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    InformOtherObjects(message);
}

void cMeterNet::MeterDisplayValueLog(cKVNetMessage& message)
{
    const SWORD level = message.GetDataBufferSWORD(0);
    // The third byte is optional: a two-byte reading counts as no bypass, while a non-zero third
    // byte shows the reading at once.
    const bool bypass = message.Covers(2, 1) && message.GetDataBufferUBYTE(2) != 0;
    if (bypass || mFirstValue)
    {
        mValue = level;
        mPeak = level;
        mFirstValue = false;
    }
    else
    {
        CalculateNewMeterValues(level);
    }
    mLastLevel = level;
    mHaveLevel = true;
    // Restarts the quiet period, so the ticks do not add steps of their own while readings keep
    // coming.
    mLevelTick = mTicks;
    if (!Settled())
        WakeTicks();
    if (mDriver)
        mDriver->NewMeterValueLog(mValue, mPeak);
}

bool cMeterNet::Settled() const
{
    // A held peak above the reading still counts as settled once the counter is 0, since further
    // calculations with the same reading could not lower it and the ticks would never end.
    return !mHaveLevel || (mValue == mLastLevel && (!mPeakHold || mPeak == mLastLevel || mHoldCounter == 0));
}

void cMeterNet::ActionTick()
{
    const bool woken = TakeWake();
    ++mTicks;
    if (!Settled())
    {
        // After a reading at tick 10, ticks 11 and 12 do nothing and tick 13 makes the first step.
        // The unsigned difference stays right when mTicks wraps round.
        if (mTicks - mLevelTick < cQuietTicks)
            return;
        CalculateNewMeterValues(mLastLevel);
        if (mDriver)
            mDriver->NewMeterValueLog(mValue, mPeak);
        if (!Settled())
            return;
    }
    // A wake found on this tick keeps the meter ticking once more, even if it is settled.
    if (!woken)
        RestFromTicks();
}

void cMeterNet::MeterValueNoBallistics(cKVNetMessage& message)
{
    // The next ordinary reading steps on from these values, unless mFirstValue is still set.
    mValue = message.GetDataBufferSWORD(0);
    mPeak = message.GetDataBufferSWORD(2);
    // Shown as it comes: nothing left to reach.
    mHaveLevel = false;
    if (mDriver)
        mDriver->NewMeterValueLog(mValue, mPeak);
}

void cMeterNet::CalculateNewMeterValues(SWORD level)
{
    // In int: v + a and v + d may leave the 16-bit range before the comparison.
    const int v = mValue;
    const int x = level;
    // The step is added in both directions, so a fall needs a negative decay step. A step that
    // would pass the reading lands on it: from 0 to -1000 with -256 the level shows -256, -512,
    // -768, -1000.
    if (v < x)
        mValue = (mAttackStep == cMeterNoAttack || x < v + mAttackStep) ? level : static_cast<SWORD>(v + mAttackStep);
    else
        mValue = (mDecayStep == cMeterNoDecay || v + mDecayStep < x) ? level : static_cast<SWORD>(v + mDecayStep);

    // Without peak hold the peak follows the displayed level, not the reading.
    if (!mPeakHold)
    {
        mPeak = mValue;
    }
    else if (mPeak < level)
    {
        mPeak = level;
        mHoldCounter = mHoldTime;
    }
    else if (mHoldCounter != 0)
    {
        // The hold time counts calculations. With a hold time of 3, the third one after a new peak
        // drops it to the current reading and starts a new hold. A reading equal to the peak does
        // not restart the count.
        if (--mHoldCounter == 0)
        {
            mPeak = level;
            mHoldCounter = mHoldTime;
        }
    }
}
