#pragma once

// The unit's two MAC addresses: the high-capacity link card's and the base
// of the expanders'. Logged once at start.

#include "DedodUri/Hardware/cUSBDriverBase.h"

#include <cstddef>

class cDedodUriMacAddressManager : public cUSBDriverBase
{
public:
    enum eAddress : UBYTE
    {
        eGigaVOQAddress = 0,
        eExpanderAddressBase = 1,
        eNumberOfAddresses = 2,
    };
    static constexpr unsigned long long cAddressMask = 0xFFFFFFFFFFFFull;

    // "%02X:%02X:%02X:%02X:%02X:%02X", most significant byte first.
    static void FormatAddress(unsigned long long address, char* text, std::size_t size);

    explicit cDedodUriMacAddressManager(cUSBManager* bus);

    bool USBSetup() override { return false; }

    unsigned long long GetGigaVOQMacAddress() const { return mAddresses[eGigaVOQAddress]; }
    unsigned long long GetExpanderMacAddressBase() const { return mAddresses[eExpanderAddressBase]; }

private:
    // No device answers here: both addresses stay 0.
    unsigned long long mAddresses[eNumberOfAddresses] = {};
};
