#pragma once

// What the engine root reads of the unit's hardware discovery: the board type,
// which tells the audio core whether the high-capacity board is fitted.

#include "DedodUri/Core/Engine/iYKBoxPart.h"
#include "KVNet/Core/KVTypes.h"

class iYKBoxHardwareDiscovery : public iYKBoxPart
{
public:
    // 0 while no board has answered.
    virtual UBYTE GetHardwareType() const = 0;
};
