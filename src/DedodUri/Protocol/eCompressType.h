#pragma once

// The seven models of the channel compressor, stored as a 32-bit value.

#include "KVNet/Core/KVTypes.h"

enum eCompressType : SLONG
{
    eCompressManualPeak = 0,
    eCompressManualRMS = 1,
    eCompressOpto = 2,
    eCompress16T = 3,
    eCompress16VU = 4,
    eCompressDucker = 5,
    eCompressPeakLimiter76 = 6,
};

constexpr SLONG cNumberOfCompressTypes = 7;

// The title the user interface shows for a model, or null outside 0..6.
inline const char* CompressTypeTitle(SLONG type)
{
    static constexpr const char* cTitles[cNumberOfCompressTypes] = {
        "Compressor Manual Peak", "Compressor Manual RMS",      "Compressor Opto", "Compressor 16T", "Compressor 16 VU",
        "Compressor Ducker",      "Compressor Peak Limiter 76",
    };
    return type >= 0 && type < cNumberOfCompressTypes ? cTitles[type] : nullptr;
}
