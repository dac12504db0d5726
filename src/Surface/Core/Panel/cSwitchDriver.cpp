/*
 * Each read polls the key's level from the board and turns it into the object's value: directly
 * for a momentary key, through a press edge and an optional countdown for a latching one. Writes,
 * a departed writer and enable changes wake the object, so that a resting one is read again.
 */
#include "Surface/Core/Panel/cSwitchDriver.h"

#include "KVNet/Controls/cSwitchObject.h"
#include "Surface/Core/Panel/iSwitchLEDBoard.h"

cSwitchDriver::cSwitchDriver(const char* name, iSwitchLEDBoard* board, UBYTE switchByte, UBYTE switchMask,
                             UWORD ledByte, UBYTE ledMask, bool latching, bool pressOnlySwitchesOn, bool ledInverted,
                             UBYTE holdCount)
    : cSwitchBaseDriver(name)
    , mBoard(board)
    , mSwitchByte(switchByte)
    , mSwitchMask(switchMask)
    , mLedByte(ledByte)
    , mLedMask(ledMask)
    , mLatching(latching)
    , mLedInverted(ledInverted)
    , mPressOnlySwitchesOn(pressOnlySwitchesOn)
    , mHoldCount(holdCount)
{
    RestBetweenKeyChanges();
}

cSwitchDriver::~cSwitchDriver()
{
    // The board was given the object's pointer and has to forget it before the base class is torn
    // down.
    if (mBoard && GetAudioObject())
        mBoard->DropKeyWatch(GetAudioObject());
}

void cSwitchDriver::RestBetweenKeyChanges()
{
    auto* object = dynamic_cast<cSwitchObject*>(GetAudioObject());
    // The object may rest only if the board accepts the watch; otherwise a press could pass
    // unseen.
    if (mBoard && object && mBoard->WatchKey(mSwitchByte, mSwitchMask, object))
        object->RestWhenUnchanged();
}

bool cSwitchDriver::ReadKeyLevel() const
{
    return mBoard && mBoard->GetSwitchValue(mSwitchByte, mSwitchMask);
}

UBYTE cSwitchDriver::ReadSwitch()
{
    if (!mEnabled)
        return GetValue();
    const bool pressed = ReadKeyLevel();
    if (!mLatching)
    {
        // Key and link are ORed, so both must let go before the value returns to 0.
        mValue = pressed || mHeldByLink;
        UpdateLED();
        return GetValue();
    }
    if (pressed && !mPressedAtPreviousPoll)
    {
        // A lit radio-group member waits for its manager to switch it off.
        const bool ignored = mValue && mPressOnlySwitchesOn;
        // With a hold count of 3 the press only arms the countdown; the next three pressed reads
        // take it to 0 and the last of them toggles the value.
        if (!ignored && mHoldCount > 0)
            mHoldCountdown = mHoldCount;
        else if (!ignored)
        {
            mValue = !mValue;
            UpdateLED();
        }
    }
    else if (pressed && mHoldCountdown > 0)
    {
        if (--mHoldCountdown == 0)
        {
            mValue = !mValue;
            UpdateLED();
        }
    }
    // A release before the countdown ends abandons the hold without a toggle.
    if (!pressed)
        mHoldCountdown = 0;
    mPressedAtPreviousPoll = pressed;
    return GetValue();
}

void cSwitchDriver::WriteSwitch(UBYTE value)
{
    if (!mLatching)
    {
        // A linked control (the on-screen key) holds a momentary key until it
        // lets go, as a finger on the key does: the next read keeps the value
        // written instead of taking it back at once.
        mHeldByLink = value != 0;
        WakeAudioObject();
        return;
    }
    mValue = value != 0;
    UpdateLED();
    WakeAudioObject();
}

void cSwitchDriver::WriterGone()
{
    if (mLatching || !mHeldByLink)
        return;
    mHeldByLink = false;
    WakeAudioObject();
}

void cSwitchDriver::UpdateLED()
{
    if (mEnabled)
        ShowLED(mLedInverted ? !mValue : mValue);
}

void cSwitchDriver::ShowLED(bool on)
{
    if (mBoard && mLedByte != iSwitchLEDBoard::cNoLED)
        mBoard->SetLedValue(mLedByte, mLedMask, on);
}

void cSwitchDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    WakeAudioObject();
    // UpdateLED does nothing while disabled, so the dark state has to go through ShowLED.
    if (enabled)
        UpdateLED();
    else
        ShowLED(false);
}
