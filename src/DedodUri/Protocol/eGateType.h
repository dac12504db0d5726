#pragma once

// What the input gate does below its threshold, stored as a 32-bit value.

#include "KVNet/Core/KVTypes.h"

enum eGateType : SLONG
{
    eGateTypeGate = 0,   // attenuates while the signal stays below the threshold
    eGateTypeDucker = 1, // attenuates while the detector is above the threshold
};
