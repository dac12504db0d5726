#pragma once

// The shared value formats that forms pass by address to driver wrappers.
// Built on first use (before any form exists) and never changed; read from
// every thread without a lock.

class cKVCCFormat;

extern const cKVCCFormat& gFormatNoUnits;
extern const cKVCCFormat& gFormatDontInterpret;
extern const cKVCCFormat& gFormatGainOneDP;
extern const cKVCCFormat& gFormatGainTwoDP;
extern const cKVCCFormat& gFormatPaddedGain;
extern const cKVCCFormat& gFormatGainForceZero;
extern const cKVCCFormat& gFormatGainNoUnits;
extern const cKVCCFormat& gFormatGainCompressed;
extern const cKVCCFormat& gFormatTimeSec;
extern const cKVCCFormat& gFormatTimeSecInverted;
extern const cKVCCFormat& gFormatFreqHz;
extern const cKVCCFormat& gFormatFreqHzCompact;
extern const cKVCCFormat& gFormatDelaySamples;
extern const cKVCCFormat& gFormatTempC;
extern const cKVCCFormat& gFormatTempF;
extern const cKVCCFormat& gFormatDoubledValue;
extern const cKVCCFormat& gFormatTime8Dot8;
extern const cKVCCFormat& gFormatRawDivided100;

namespace StandardValueFormats
{
constexpr int cCount = 18;
// The formats in the order they are built; index 0 to cCount - 1.
const cKVCCFormat& Format(int index);
} // namespace StandardValueFormats
