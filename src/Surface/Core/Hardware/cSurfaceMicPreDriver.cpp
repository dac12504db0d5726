#include "Surface/Core/Hardware/cSurfaceMicPreDriver.h"

#include "ZEMCommon/cAnalogueInput.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Banks/cSurfaceChannelMapper.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"

#include <cstdio>
#include <string>

cSurfaceMicPreDriver::cSurfaceMicPreDriver(cUSBManager* manager, cNonVolatileStorageManager& storage,
                                           cSurfaceChannelMapper* mapper)
    : cAnalogueInputDriverBase(manager)
    , mMapper(mapper)
{
    for (int input = 0; input < cNumberOfInputs; ++input)
    {
        mGainCodes[input] = cStartGainCode;
        mTrims[input] = cStartTrim;
    }
    mSRCBypass.reset(new cSurfaceDigitalSampleRateController(this));
    mInputs.reserve(cNumberOfInputs);
    for (int input = 0; input < cNumberOfInputs; ++input)
    {
        const std::string name = SurfaceInputsProtocol::AnalogueInputName(input + 1);
        mInputs.emplace_back(new cAnalogueInput(storage, this, UBYTE(input), name.c_str()));
    }
    AddDriver(cBusPort, 0);
    USBStart();
    if (mManager)
        mManager->USBSetPortPin(cEnablePin, false);
}

cSurfaceMicPreDriver::~cSurfaceMicPreDriver()
{
    RemoveDriver();
    mInputs.clear();
    mSRCBypass.reset();
    if (mManager)
        mManager->USBSetPortPin(cEnablePin, true);
}

void cSurfaceMicPreDriver::SetGain(UBYTE input, GAIN gain)
{
    if (input >= cNumberOfInputs || IsOfflineFlagSet())
        return;
    const sMicPreLookup& row = MIC_PRE_LOOKUP[MicPreLookupIndex(gain)];
    mGainCodes[input] = row.mGainCode;
    mTrims[input] = row.mTrim;
    if (mMapper)
        mMapper->SetSurfaceInputGain(input, row.mTrim);
    mChanged = true;
}

bool cSurfaceMicPreDriver::SetPadPhantomBit(UBYTE input, int bit, bool on)
{
    if (input >= cNumberOfInputs || IsOfflineFlagSet())
        return false;
    // Inputs 0 to 3 in the first byte, 4 to 7 in the second.
    UBYTE& pair = mPadPhantom[input / 4];
    const UBYTE mask = UBYTE(1u << (2 * (input % 4) + bit));
    pair = on ? UBYTE(pair | mask) : UBYTE(pair & ~mask);
    mChanged = true;
    return true;
}

void cSurfaceMicPreDriver::SetPad(UBYTE input, UBYTE on)
{
    SetPadPhantomBit(input, 1, on != 0);
}

void cSurfaceMicPreDriver::SetPhPwr(UBYTE input, UBYTE on)
{
    SetPadPhantomBit(input, 0, on != 0);
}

void cSurfaceMicPreDriver::MuteInput(UBYTE input)
{
    if (input < cNumberOfInputs && mMapper)
        mMapper->SetSurfaceInputGain(input, cMutedGain);
}

void cSurfaceMicPreDriver::UnMuteInput(UBYTE input)
{
    if (input < cNumberOfInputs && mMapper)
        mMapper->SetSurfaceInputGain(input, mTrims[input]);
}

void cSurfaceMicPreDriver::SetSRCBit(UBYTE bit, bool converterOn)
{
    mSRCControl = converterOn ? UBYTE(mSRCControl & ~bit) : UBYTE(mSRCControl | bit);
    mChanged = true;
}

void cSurfaceMicPreDriver::SetHardwareOffline(bool offline)
{
    for (auto& input : mInputs)
        input->SetOffline(offline);
}

cAnalogueInput* cSurfaceMicPreDriver::GetAnalogueInput(UBYTE input) const
{
    if (input < mInputs.size())
        return mInputs[input].get();
    KV_ERR("Invalid Port Number %d", int(input));
    return nullptr;
}

bool cSurfaceMicPreDriver::USBSetup()
{
    if (!mChanged)
        return false;
    mChanged = false;
    return true;
}
