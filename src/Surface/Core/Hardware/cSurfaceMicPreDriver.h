#pragma once

// The surface's own eight mic preamps ("Surface Analogue Input, Number 01"
// to 08): the gain code, pad and phantom power of each for the digital-audio
// board, the trim of each gain for the surface channel map, and the
// sample-rate converters of the two AES inputs and the AES output. Builds
// "Surface SRC Bypass", which follows the AES sample rate.

#include "ZEMCommon/cAnalogueInputDriverBase.h"
#include "Surface/Core/Hardware/cSurfaceClockSettings.h"
#include "Surface/Core/Hardware/iSurfaceBoardParts.h"

#include <memory>
#include <vector>

class cAnalogueInput;
class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

class cSurfaceMicPreDriver : public cAnalogueInputDriverBase, public iSurfaceAESOutSRCDriver, public iSurfaceMicPrePart
{
public:
    static constexpr int cNumberOfInputs = 8;
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cEnablePin = 13;
    static constexpr SWORD cMutedGain = -32767;
    static constexpr SWORD cStartTrim = -2048;
    static constexpr UBYTE cStartGainCode = 72;
    static constexpr UWORD cStartPadPhantom = 0xAAAA;
    // Bits of the SRC control byte, set while that converter is off.
    static constexpr UBYTE cAESInASRCOff = 0x01;
    static constexpr UBYTE cAESInBSRCOff = 0x02;
    static constexpr UBYTE cAESOutSRCOff = 0x04;

    // mapper: where the trims go; may be null.
    cSurfaceMicPreDriver(cUSBManager* manager, cNonVolatileStorageManager& storage, cSurfaceChannelMapper* mapper);
    ~cSurfaceMicPreDriver() override;

    void SetGain(UBYTE input, GAIN gain) override;
    void SetPad(UBYTE input, UBYTE on) override;
    void SetPhPwr(UBYTE input, UBYTE on) override;
    void MuteInput(UBYTE input) override;
    void UnMuteInput(UBYTE input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput* GetAnalogueInput(UBYTE input) const override;
    void SetRecallFilter(UBYTE socket, bool safe) override { cAnalogueInputDriverBase::SetRecallFilter(socket, safe); }

    void EnableAESInASRC(bool on) { SetSRCBit(cAESInASRCOff, on); }
    void EnableAESInBSRC(bool on) { SetSRCBit(cAESInBSRCOff, on); }
    void EnableAESOutSRC(bool on) override { SetSRCBit(cAESOutSRCOff, on); }

    // One exchange after each change.
    bool USBSetup() override;

    UBYTE GetSRCControl() const { return mSRCControl; }
    // Phantom power in bit 2k, pad in bit 2k+1 of input k's byte (four inputs a byte).
    UBYTE GetPadPhantomByte(int index) const { return index >= 0 && index < 2 ? mPadPhantom[index] : 0; }
    UBYTE GetGainCode(UBYTE input) const { return input < cNumberOfInputs ? mGainCodes[input] : 0; }
    SWORD GetTrim(UBYTE input) const { return input < cNumberOfInputs ? mTrims[input] : 0; }
    bool IsChanged() const { return mChanged; }
    cSurfaceDigitalSampleRateController& GetSRCBypassController() { return *mSRCBypass; }

private:
    void SetSRCBit(UBYTE bit, bool converterOn);
    // Sets or clears one bit of an input's pad/phantom pair; false for no such input.
    bool SetPadPhantomBit(UBYTE input, int bit, bool on);

    cSurfaceChannelMapper* mMapper;
    std::unique_ptr<cSurfaceDigitalSampleRateController> mSRCBypass;
    std::vector<std::unique_ptr<cAnalogueInput>> mInputs;
    UBYTE mSRCControl = 0;
    UBYTE mPadPhantom[2] = {UBYTE(cStartPadPhantom >> 8), UBYTE(cStartPadPhantom)};
    UBYTE mGainCodes[cNumberOfInputs];
    SWORD mTrims[cNumberOfInputs];
    bool mChanged = true;
};
