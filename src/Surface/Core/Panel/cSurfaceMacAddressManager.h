#pragma once

// The surface's two MAC address values: its high-capacity digital link's and
// the base of its expander link's. No board answers in this system, so both
// are fixed; they are logged once at start.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cSurfaceMacAddressManager : public cUSBDriverBase, public iSurfacePart
{
public:
    static constexpr unsigned long long cDigitalLinkAddress = 0;
    static constexpr unsigned long long cExpanderAddressBase = 1;

    // Not registered with the bus manager.
    explicit cSurfaceMacAddressManager(cUSBManager* manager);

    bool USBSetup() override { return false; }

    unsigned long long GetDigitalLinkMacAddress() const { return mDigitalLinkAddress; }
    unsigned long long GetExpanderMacAddressBase() const { return mExpanderAddressBase; }

private:
    unsigned long long mDigitalLinkAddress = cDigitalLinkAddress;
    unsigned long long mExpanderAddressBase = cExpanderAddressBase;
};
