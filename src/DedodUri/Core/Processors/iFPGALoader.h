#pragma once

// What the FPGA programming asks of the FPGA loader: program one device with
// an image of the given size. The loader keeps its other settings itself.

#include "KVNet/Core/KVTypes.h"

class iFPGALoader
{
public:
    virtual ~iFPGALoader() = default;
    // True when the device took the image.
    virtual bool Program(UBYTE device, ULONG imageSize) = 0;
};
