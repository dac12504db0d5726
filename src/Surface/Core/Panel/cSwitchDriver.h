#pragma once

// One key of the panel: turns the key's level in the key/LED board's image
// into the value of its switch object, and shows that value on the key's
// LED. Momentary keys follow the key, or a linked control that holds them
// (the on-screen key); latching keys toggle on a press (or after a hold), and
// radio-group members can be set to only switch on.
//
// The key's object rests from ticks while the key is untouched and its value
// unchanged, when the board tells of the key's changes: a key's change, a
// write and a hold in progress keep it read.
//
// Threads: message pump only (ReadSwitch from the object's tick, the writes
// from messages and strip logic); no lock of its own.

#include "KVNet/Controls/cSwitchBaseDriver.h"

class iSwitchLEDBoard;

class cSwitchDriver : public cSwitchBaseDriver
{
public:
    // A null name builds no switch object (a derived driver brings its own).
    cSwitchDriver(const char* name, iSwitchLEDBoard* board, UBYTE switchByte, UBYTE switchMask, UWORD ledByte,
                  UBYTE ledMask, bool latching, bool pressOnlySwitchesOn, bool ledInverted, UBYTE holdCount);
    ~cSwitchDriver() override;

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE value) override;
    // A momentary key held by a linked control that went without letting go
    // is let go, as if it had written 0.
    void WriterGone() override;
    // While a hold is counted the key is read on every tick.
    bool WantsEveryRead() const override { return mHoldCountdown > 0; }

    void UpdateLED();
    void ShowLED(bool on);
    // A disabled key keeps its value, reads no presses and shows a dark LED.
    void SetEnabled(bool enabled);

    bool IsEnabled() const { return mEnabled; }
    UBYTE GetValue() const { return mValue ? 1 : 0; }

protected:
    bool ReadKeyLevel() const;
    void SetValue(bool value)
    {
        mValue = value;
        WakeAudioObject();
    }
    // Lets the object rest between the key's changes, when the board tells of them.
    void RestBetweenKeyChanges();

private:
    iSwitchLEDBoard* mBoard;
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UWORD mLedByte;
    UBYTE mLedMask;
    bool mLatching;
    bool mLedInverted;
    bool mPressOnlySwitchesOn;
    bool mEnabled = true;
    UBYTE mHoldCount;
    UBYTE mHoldCountdown = 0;
    bool mValue = false;
    bool mPressedAtPreviousPoll = false;
    // A momentary key held down by a linked control rather than on the board.
    bool mHeldByLink = false;
};
