#pragma once

// Meter points: a meter named by its type and its number within the type,
// and the method under which the metering repeater publishes it.

#include "KVNet/Core/KVTypes.h"

// 1..9 input meters, 10..18 mix meters, 19..25 and 46 monitor DSP words,
// 26..43 FX units, 44 and 45 RTA bands, 47..64 dynamics units; 0 is no meter.
enum eMeterType : SLONG
{
    eMeterNone = 0,
    eMeterInputPostDigitalAttenuation = 1,
    eMeterInputPostPreamp = 2,
    eMeterInputPostGatePEQ = 3,
    eMeterInputPostCompressor = 4,
    eMeterInputPostDelay = 5,
    eMeterInputPostGateSidechain = 6,
    eMeterInputPostCompressorSidechain = 7,
    eMeterInputRaw1 = 8,
    eMeterInputRaw2 = 9,
    eMeterMixPostPreamp = 10,
    eMeterMixPostMixMatrix = 11,
    eMeterMixPostPEQ = 12,
    eMeterMixPostGEQ = 13,
    eMeterMixPostCompressor = 14,
    eMeterMixPostFader = 15,
    eMeterMixPostInsertReturn = 16,
    eMeterMixPostCompressorSidechain = 17,
    eMeterMixRaw = 18,
    eMeterFXUnitFirst = 26,
    eMeterRTAFirstLevel = 44,
    eMeterRTASecondLevel = 45,
    eMeterMonitorDSP1Word7 = 46,
    eMeterDynamicsFirst = 47,
    eMeterDynamicsLast = 64,
};

struct sMeterPoint
{
    eMeterType mType = eMeterNone;
    UBYTE mNumber = 0;

    // The right-hand partner of a stereo pair's point: the per-channel types
    // (1 to 5, 10 to 16, 63, 64) at the next number, the paired words of the
    // monitor and FX types at the same number; any other type is traced and
    // gives the empty point.
    sMeterPoint GetRHSMeterPoint() const;
};

class cMeteringUtility
{
public:
    static constexpr UWORD cFirstInputPoint = 4102;
    static constexpr UWORD cFirstMixPoint = 5254;
    static constexpr UWORD cFirstMonitorPoint = 5830;
    static constexpr UWORD cFirstRTAFirstLevel = 5863;
    static constexpr UWORD cFirstRTASecondLevel = 5894;
    static constexpr UWORD cFirstFXUnitPoint = 5926;
    static constexpr UWORD cFirstFXOutputPoint = 6054;
    static constexpr UWORD cFirstDynamicsPoint = 6215;

    // 0 for type 0, without a trace.
    static UWORD GetParamPoint(sMeterPoint point);
    // A number at or beyond the type's maximum is traced and taken as 0; an
    // unknown type is traced and gives 0.
    static UWORD GetParamPoint(eMeterType type, UBYTE number);
    // 0 for a type outside 1..64.
    static UBYTE GetMaxNumberWithinType(eMeterType type);

    static UWORD GetInputParamPoint(eMeterType type, UBYTE input);
    static UWORD GetMixParamPoint(eMeterType type, UBYTE mix);
    static UWORD GetDynamcisParamPoint(eMeterType type, UBYTE unit);
    static UWORD GetFXUnitParamPoint(UBYTE offset, UBYTE baseWord, UBYTE unit);
    static UWORD GetFXUnitOutputParamPoint(UBYTE offset, UBYTE baseWord, UBYTE unit);
    static UWORD GetMonitorParamPoint(UBYTE word, UBYTE dsp);
};
