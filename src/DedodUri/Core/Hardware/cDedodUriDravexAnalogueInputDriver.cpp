#include "DedodUri/Core/Hardware/cDedodUriDravexAnalogueInputDriver.h"

#include "ZEMCommon/iDravexIODriver.h"
#include "DedodUri/Protocol/AnalogueInputProtocol.h"

cDedodUriDravexAnalogueInputDriver::cDedodUriDravexAnalogueInputDriver(iDravexIODriver* link,
                                                                       cNonVolatileStorageManager& storage,
                                                                       iPreampGainMapper* mapper)
    : cEngineAnalogueInputDriver(nullptr, mapper)
    , mLink(link)
{
    CreateInputs(storage, AnalogueInputProtocol::cDravexNamePrefix);
}

void cDedodUriDravexAnalogueInputDriver::ForwardDigitalGain(UBYTE input, SWORD gain)
{
    if (mMapper)
        mMapper->SetDravexInputGain(input, gain);
}

void cDedodUriDravexAnalogueInputDriver::SetGain(UBYTE input, GAIN gain)
{
    if (input >= cNumberOfInputs)
        return;
    const UBYTE code = ApplyGain(input, gain).mGainCode;
    if (mLink)
        mLink->SetMicPreData(input, code);
}

void cDedodUriDravexAnalogueInputDriver::SetPad(UBYTE input, UBYTE on)
{
    if (input < cNumberOfInputs && mLink)
        mLink->SetPad(input, on != 0);
}

void cDedodUriDravexAnalogueInputDriver::SetPhPwr(UBYTE input, UBYTE on)
{
    if (input < cNumberOfInputs && mLink)
        mLink->SetPhPwr(input, on != 0);
}

void cDedodUriDravexAnalogueInputDriver::DravexDeviceStatusChanged()
{
    for (int input = 0; input < cNumberOfInputs; ++input)
        ForwardDigitalGain(UBYTE(input), mDigitalGain[input]);
}
