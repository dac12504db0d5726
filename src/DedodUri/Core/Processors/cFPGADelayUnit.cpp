#include "DedodUri/Core/Processors/cFPGADelayUnit.h"

#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "KVNet/Core/cTrace.h"

namespace
{
// Largest delay by bank (address / 64); banks 2 and 3 hold the mix channels.
constexpr ULONG cDelayUnitBankLimits[4] = {32767, 32767, 65535, 65535};
}

cFPGADelayUnit::cFPGADelayUnit(cUSBDriverFDSP* driver)
    : mDriver(driver)
{
}

UWORD cFPGADelayUnit::GetChannelAddress(UBYTE channel)
{
    if (channel < 160)
        return channel;
    if (channel < cNumberOfDelayChannels)
        return static_cast<UWORD>(channel + 32);
    return cUnusedAddress;
}

ULONG cFPGADelayUnit::GetLargestDelay(UWORD address)
{
    const UWORD bank = address / cAddressesPerBank;
    return bank < 4 ? cDelayUnitBankLimits[bank] : 0;
}

void cFPGADelayUnit::WriteDelayAmount(UWORD channel, ULONG delay)
{
    if (channel >= mNumberOfDelayChannels)
    {
        KV_ERR("ChannelNumber out of range");
        return;
    }
    const UWORD address = GetChannelAddress(static_cast<UBYTE>(channel));
    if (delay > GetLargestDelay(address))
    {
        KV_ERR("Delay value too high");
        return;
    }
    if (mDriver)
        mDriver->SetDSPCommand(eFPGADelayUnit, address, &delay, 1);
}

void cFPGADelayUnit::StartSDRAMInitSequence()
{
    const ULONG zero = 0;
    if (mDriver)
        mDriver->SetDSPCommand(eFPGADelayUnit, cSDRAMInitAddress, &zero, 1);
}

void cFPGADelayUnit::USBStart()
{
    if (mDriver)
        mDriver->USBStart();
}
