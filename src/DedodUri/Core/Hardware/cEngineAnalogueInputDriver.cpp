#include "DedodUri/Core/Hardware/cEngineAnalogueInputDriver.h"

#include "ZEMCommon/cAnalogueInput.h"
#include "KVNet/Core/cTrace.h"

#include <cstdio>

cEngineAnalogueInputDriver::cEngineAnalogueInputDriver(cUSBManager* bus, iPreampGainMapper* mapper)
    : cAnalogueInputDriverBase(bus)
    , mMapper(mapper)
{
    for (SWORD& gain : mDigitalGain)
        gain = cStartDigitalGain;
}

cEngineAnalogueInputDriver::~cEngineAnalogueInputDriver()
{
    mInputs.clear();
}

void cEngineAnalogueInputDriver::CreateInputs(cNonVolatileStorageManager& storage, const char* namePrefix)
{
    mInputs.reserve(cNumberOfInputs);
    for (int input = 0; input < cNumberOfInputs; ++input)
    {
        char name[64];
        std::snprintf(name, sizeof name, "%s%02d", namePrefix, input + 1);
        mInputs.emplace_back(new cAnalogueInput(storage, this, UBYTE(input), name));
    }
}

const sMicPreLookup& cEngineAnalogueInputDriver::ApplyGain(UBYTE input, GAIN gain)
{
    const sMicPreLookup& row = MIC_PRE_LOOKUP[MicPreLookupIndex(gain)];
    mDigitalGain[input] = row.mTrim;
    ForwardDigitalGain(input, row.mTrim);
    return row;
}

void cEngineAnalogueInputDriver::MuteInput(UBYTE input)
{
    if (input < cNumberOfInputs)
        ForwardDigitalGain(input, cMutedGain);
}

void cEngineAnalogueInputDriver::UnMuteInput(UBYTE input)
{
    if (input < cNumberOfInputs)
        ForwardDigitalGain(input, mDigitalGain[input]);
}

void cEngineAnalogueInputDriver::SetHardwareOffline(bool offline)
{
    for (auto& input : mInputs)
        input->SetOffline(offline);
}

cAnalogueInput* cEngineAnalogueInputDriver::GetAnalogueInput(UBYTE input) const
{
    if (input < mInputs.size())
        return mInputs[input].get();
    KV_ERR("Invalid Port Number %d", input);
    return nullptr;
}
