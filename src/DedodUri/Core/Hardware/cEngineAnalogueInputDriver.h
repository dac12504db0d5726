#pragma once

// What the engine's two preamp drivers (the rack's own and the expanders')
// share: 64 preamp objects, the digital part of each gain and where it goes,
// muting through that digital gain, and the offline switch.

#include "ZEMCommon/cAnalogueInputDriverBase.h"
#include "DedodUri/Core/Hardware/iAudioCoreHardwareParts.h"

#include <memory>
#include <vector>

class cNonVolatileStorageManager;
class iPreampGainMapper;

class cEngineAnalogueInputDriver : public cAnalogueInputDriverBase, public iAudioCoreAnalogueInputDriver
{
public:
    static constexpr int cNumberOfInputs = 64;
    static constexpr SWORD cMutedGain = -32767;
    static constexpr SWORD cStartDigitalGain = -2048;

    ~cEngineAnalogueInputDriver() override;

    void MuteInput(UBYTE input) override;
    void UnMuteInput(UBYTE input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInputDriverBase* GetAnalogueInputDriver() override { return this; }
    // Reports "Invalid Port Number %d" and gives null beyond the inputs.
    cAnalogueInput* GetAnalogueInput(UBYTE input) const override;

    SWORD GetDigitalGain(UBYTE input) const { return input < cNumberOfInputs ? mDigitalGain[input] : 0; }

protected:
    cEngineAnalogueInputDriver(cUSBManager* bus, iPreampGainMapper* mapper);

    // Builds the objects; each hands its stored state to this driver, so the
    // derived constructor calls it once its own state is set.
    // Objects are named namePrefix and the input's number from 01.
    void CreateInputs(cNonVolatileStorageManager& storage, const char* namePrefix);
    // Hands a digital gain to the channel mapper.
    virtual void ForwardDigitalGain(UBYTE input, SWORD gain) = 0;
    // Stores the digital gain of a lookup row and forwards it; the row's
    // analogue code is the derived driver's.
    const sMicPreLookup& ApplyGain(UBYTE input, GAIN gain);

    iPreampGainMapper* mMapper;
    SWORD mDigitalGain[cNumberOfInputs];

private:
    std::vector<std::unique_ptr<cAnalogueInput>> mInputs;
};
