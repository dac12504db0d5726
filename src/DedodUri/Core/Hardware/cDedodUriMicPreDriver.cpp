#include "DedodUri/Core/Hardware/cDedodUriMicPreDriver.h"

#include "ZEMCommon/iDravexIODriver.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Protocol/AnalogueInputProtocol.h"

cDedodUriMicPreDriver::cDedodUriMicPreDriver(cUSBManager* bus, cNonVolatileStorageManager& storage,
                                             iPreampGainMapper* mapper)
    : cEngineAnalogueInputDriver(bus, mapper)
{
    for (UBYTE& code : mGainCode)
        code = cStartGainCode;
    for (UBYTE& switches : mSwitches)
        switches = cStartSwitchByte;
    for (bool& changed : mBankChanged)
        changed = true;
    CreateInputs(storage, AnalogueInputProtocol::cLocalNamePrefix);
    AddDriver(cBusPort, 0);
    USBStart();
    if (mManager)
        mManager->USBSetPortPin(cEnablePin, false);
}

cDedodUriMicPreDriver::~cDedodUriMicPreDriver()
{
    RemoveDriver();
}

void cDedodUriMicPreDriver::ForwardDigitalGain(UBYTE input, SWORD gain)
{
    if (mMapper)
        mMapper->SetDedodUriInputGain(input, gain);
}

void cDedodUriMicPreDriver::MarkChanged(UBYTE input)
{
    mBankChanged[input / cInputsPerBank] = true;
    mChanged = true;
}

void cDedodUriMicPreDriver::SetGain(UBYTE input, GAIN gain)
{
    if (input >= cNumberOfInputs || mOffline)
        return;
    mGainCode[input] = ApplyGain(input, gain).mGainCode;
    MarkChanged(input);
}

void cDedodUriMicPreDriver::SetSwitchBit(UBYTE input, int bit, bool on)
{
    if (input >= cNumberOfInputs || mOffline)
        return;
    const UBYTE mask = static_cast<UBYTE>(1u << (2 * (input % 4) + bit));
    UBYTE& switches = mSwitches[input / 4];
    switches = static_cast<UBYTE>(on ? switches | mask : switches & ~mask);
    MarkChanged(input);
}

void cDedodUriMicPreDriver::SetPad(UBYTE input, UBYTE on)
{
    SetSwitchBit(input, 1, on != 0);
}

void cDedodUriMicPreDriver::SetPhPwr(UBYTE input, UBYTE on)
{
    SetSwitchBit(input, 0, on != 0);
}

bool cDedodUriMicPreDriver::USBSetup()
{
    if (!mChanged)
        return false;
    mChanged = false;
    for (bool& changed : mBankChanged)
        changed = false;
    return true;
}
