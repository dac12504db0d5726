#pragma once

// The static transfer curve of the channel compressor as the graphs draw
// it: for a row of columns spread over 92 dB of input level (-92 dB at
// column 0, 0 dB at column N), the output level of each column for the
// model, threshold, ratio index and knee. Single precision, as the graphs
// have always drawn it.

#include "DedodUri/Protocol/eCompressType.h"
#include "KVNet/Core/KVTypes.h"

// The 76 model's ratio switch.
enum eAmplifier76Ratio : SLONG
{
    eAmplifier76RatioAll = 0,
    eAmplifier76Ratio4 = 1,
    eAmplifier76Ratio8 = 2,
    eAmplifier76Ratio12 = 3,
    eAmplifier76Ratio20 = 4,
};

namespace CompressorCurve
{
constexpr int cRatioCount = 41;
// The lists of ratios by index: the standard list, then those of models
// 2 (Opto), 3 (16T) and 4 (16 VU). 60 stands for "Infinity".
enum eRatioList
{
    eStandardRatios,
    eOptoRatios,
    e16TRatios,
    e16VURatios,
};
const float* RatioList(eRatioList list);
// The ratio a model uses for an index; an index beyond the list is taken
// as its last entry.
float Ratio(SLONG type, UWORD index);

struct sParameters
{
    SLONG mType = eCompressManualPeak;
    float mThreshold = 0.0f;
    UWORD mRatioIndex = 0;
    bool mSoftKnee = false;
    SLONG mA76Ratio = eAmplifier76Ratio4;
    bool mA76ABState = false;
    float mA76InGain = 0.0f;
};

// Fills out[0..columns-1] with the output level of each column in dB;
// answers the first column at which compression begins, or -1.
int Compute(const sParameters& parameters, int columns, float* out);
} // namespace CompressorCurve
