#pragma once

// The channel delays in the FPGA's delay memory: turns a delay channel and an
// amount into one command for the delay processor, after checking both
// against the delay memory's banks. Input channel n is delay channel n, mix
// channel m delay channel 128 + m.

#include "KVNet/Core/KVTypes.h"

class cUSBDriverFDSP;

class cFPGADelayUnit
{
public:
    static constexpr UWORD cNumberOfDelayChannels = 192;
    static constexpr UWORD cUnusedAddress = 256;
    static constexpr UWORD cAddressesPerBank = 64;
    static constexpr UWORD cSDRAMInitAddress = 0xE000;

    explicit cFPGADelayUnit(cUSBDriverFDSP* driver);
    virtual ~cFPGADelayUnit() = default;
    cFPGADelayUnit(const cFPGADelayUnit&) = delete;
    cFPGADelayUnit& operator=(const cFPGADelayUnit&) = delete;

    // Refuses (traced) a channel beyond the unit or a delay beyond its bank;
    // the previous delay then stays in place.
    void WriteDelayAmount(UWORD channel, ULONG delay);
    static UWORD GetChannelAddress(UBYTE channel);
    // Largest delay of the bank that holds an address (0 beyond the banks).
    static ULONG GetLargestDelay(UWORD address);

    void StartSDRAMInitSequence();
    void USBStart();

    UWORD GetNumberOfDelayChannels() const { return mNumberOfDelayChannels; }

private:
    cUSBDriverFDSP* mDriver;
    UWORD mNumberOfDelayChannels = cNumberOfDelayChannels;
};
