#include "Surface/Core/Hardware/cSurfaceDravexIODrivers.h"

#include "ZEMCommon/cAnalogueInput.h"
#include "ZEMCommon/cFerrunDigitalInput.h"
#include "ZEMCommon/cFerrunDigitalOutput.h"
#include "ZEMCommon/iDravexIODriver.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"

#include <cstdio>

namespace SurfaceDravexIO
{
std::string Name(const char* prefix, int index)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s%02d", prefix, index + 1);
    return name;
}

template<typename tObject>
tObject* Find(const std::vector<std::unique_ptr<tObject>>& objects, UBYTE index)
{
    if (index < objects.size())
        return objects[index].get();
    KV_ERR("Invalid Port Number %d", int(index));
    return nullptr;
}
} // namespace SurfaceDravexIO

cSurfaceDravexAnalogueInputDriver::cSurfaceDravexAnalogueInputDriver(iDravexIODriver* link,
                                                                     cNonVolatileStorageManager& storage,
                                                                     iPreampGainMapper* mapper)
    : cAnalogueInputDriverBase(nullptr)
    , mLink(link)
    , mMapper(mapper)
{
    for (SWORD& trim : mTrims)
        trim = cStartTrim;
    mInputs.reserve(cNumberOfInputs);
    for (int input = 0; input < cNumberOfInputs; ++input)
        mInputs.emplace_back(new cAnalogueInput(
            storage, this, UBYTE(input),
            SurfaceDravexIO::Name(SurfaceInputsProtocol::cDravexAnalogueInputNamePrefix, input).c_str()));
}

cSurfaceDravexAnalogueInputDriver::~cSurfaceDravexAnalogueInputDriver()
{
    mInputs.clear();
}

void cSurfaceDravexAnalogueInputDriver::SetGain(UBYTE input, GAIN gain)
{
    if (input >= cNumberOfInputs)
        return;
    const sMicPreLookup& row = MIC_PRE_LOOKUP[MicPreLookupIndex(gain)];
    if (mLink)
        mLink->SetMicPreData(input, row.mGainCode);
    mTrims[input] = row.mTrim;
    if (mMapper)
        mMapper->SetDravexInputGain(input, row.mTrim);
}

void cSurfaceDravexAnalogueInputDriver::SetPad(UBYTE input, UBYTE on)
{
    if (input < cNumberOfInputs && mLink)
        mLink->SetPad(input, on != 0);
}

void cSurfaceDravexAnalogueInputDriver::SetPhPwr(UBYTE input, UBYTE on)
{
    if (input < cNumberOfInputs && mLink)
        mLink->SetPhPwr(input, on != 0);
}

void cSurfaceDravexAnalogueInputDriver::MuteInput(UBYTE input)
{
    if (input < cNumberOfInputs && mMapper)
        mMapper->SetDravexInputGain(input, cMutedGain);
}

void cSurfaceDravexAnalogueInputDriver::UnMuteInput(UBYTE input)
{
    if (input < cNumberOfInputs && mMapper)
        mMapper->SetDravexInputGain(input, mTrims[input]);
}

void cSurfaceDravexAnalogueInputDriver::SetHardwareOffline(bool offline)
{
    for (auto& input : mInputs)
        input->SetOffline(offline);
}

cAnalogueInput* cSurfaceDravexAnalogueInputDriver::GetAnalogueInput(UBYTE input) const
{
    return SurfaceDravexIO::Find(mInputs, input);
}

void cSurfaceDravexAnalogueInputDriver::DravexDeviceStatusChanged()
{
    if (!mMapper)
        return;
    for (int input = 0; input < cNumberOfInputs; ++input)
        mMapper->SetDravexInputGain(UBYTE(input), mTrims[input]);
}

cSurfaceDravexDigitalInputDriver::cSurfaceDravexDigitalInputDriver(iDravexIODriver* link,
                                                                   cNonVolatileStorageManager& storage)
    : mLink(link)
{
    mInputs.reserve(cNumberOfInputs);
    for (int input = 0; input < cNumberOfInputs; ++input)
        mInputs.emplace_back(new cFerrunDigitalInput(
            storage, this, UBYTE(input),
            SurfaceDravexIO::Name(SurfaceInputsProtocol::cDravexDigitalInputNamePrefix, input).c_str()));
}

cSurfaceDravexDigitalInputDriver::~cSurfaceDravexDigitalInputDriver()
{
    mInputs.clear();
}

void cSurfaceDravexDigitalInputDriver::SetSRCBypass(UBYTE input, bool on)
{
    if (mLink)
        mLink->SetSRCBypass(input, on);
}

cFerrunDigitalInput* cSurfaceDravexDigitalInputDriver::GetFerrunDigitalInput(UBYTE input) const
{
    return SurfaceDravexIO::Find(mInputs, input);
}

cSurfaceDravexDigitalOutputDriver::cSurfaceDravexDigitalOutputDriver(iDravexIODriver* link,
                                                                     cNonVolatileStorageManager& storage)
    : mLink(link)
{
    mOutputs.reserve(cNumberOfOutputs);
    for (int output = 0; output < cNumberOfOutputs; ++output)
        mOutputs.emplace_back(new cFerrunDigitalOutput(
            storage, this, UBYTE(output),
            SurfaceDravexIO::Name(SurfaceInputsProtocol::cDravexDigitalOutputNamePrefix, output).c_str()));
}

cSurfaceDravexDigitalOutputDriver::~cSurfaceDravexDigitalOutputDriver()
{
    mOutputs.clear();
}

void cSurfaceDravexDigitalOutputDriver::SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate)
{
    if (mLink)
        mLink->SetSampleRate(output, rate);
}

cFerrunDigitalOutput* cSurfaceDravexDigitalOutputDriver::GetFerrunDigitalOutput(UBYTE output) const
{
    return SurfaceDravexIO::Find(mOutputs, output);
}
