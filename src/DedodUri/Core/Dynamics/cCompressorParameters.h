#pragma once

// The channel compressor's 27 parameters as a table for the block parameter
// engine, and the make-up gain limits of its models.

#include "DedodUri/Core/Channels/cBlockParameterTable.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Protocol/eCompressType.h"

struct sCompressorParameters
{
    static const sBlockParameter<cCompressor> cRows[cCompressor::cNumberOfParameters];
    static const cBlockParameterTable<cCompressor> cTable;
    // Make-up gain limits (1/256 dB) by model.
    static const sBlockRange cMakeupByModel[cNumberOfCompressTypes];
};
