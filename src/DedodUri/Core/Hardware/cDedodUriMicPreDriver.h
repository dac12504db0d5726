#pragma once

// The rack's own 64 microphone preamps: an analogue gain code and the pad and
// phantom power bits per input, sent a bank of eight inputs at a time, and
// the remaining digital gain applied by the channel mapper.

#include "DedodUri/Core/Hardware/cEngineAnalogueInputDriver.h"

class cDedodUriMicPreDriver : public cEngineAnalogueInputDriver
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cEnablePin = 11;
    static constexpr int cInputsPerBank = 8;
    static constexpr int cNumberOfBanks = cNumberOfInputs / cInputsPerBank;
    static constexpr UBYTE cStartGainCode = 72;
    // Pad on, phantom power off for the four inputs of a byte.
    static constexpr UBYTE cStartSwitchByte = 0xAA;

    cDedodUriMicPreDriver(cUSBManager* bus, cNonVolatileStorageManager& storage, iPreampGainMapper* mapper);
    ~cDedodUriMicPreDriver() override;

    // Changes are ignored beyond the inputs and while the bus is offline.
    void SetGain(UBYTE input, GAIN gain) override;
    void SetPad(UBYTE input, UBYTE on) override;
    void SetPhPwr(UBYTE input, UBYTE on) override;
    // One exchange when anything changed.
    bool USBSetup() override;

    UBYTE GetGainCode(UBYTE input) const { return input < cNumberOfInputs ? mGainCode[input] : 0; }
    UBYTE GetSwitchByte(int index) const { return mSwitches[index & 15]; }
    bool IsBankChanged(int bank) const { return mBankChanged[bank & 7]; }
    bool IsChanged() const { return mChanged; }

private:
    void ForwardDigitalGain(UBYTE input, SWORD gain) override;
    void SetSwitchBit(UBYTE input, int bit, bool on);
    void MarkChanged(UBYTE input);

    UBYTE mGainCode[cNumberOfInputs];
    UBYTE mSwitches[cNumberOfInputs / 4];
    bool mBankChanged[cNumberOfBanks];
    bool mChanged = true;
};
