#pragma once

// What the engine root reads of the unit's MAC address manager: the address it
// hands to the high-capacity link driver.

#include "DedodUri/Core/Engine/iYKBoxPart.h"

class iYKBoxMacAddressManager : public iYKBoxPart
{
public:
    // 48 bits, most significant byte first.
    virtual unsigned long long GetGigaVOQMacAddress() const = 0;
};
