#pragma once

// One meter bar of the panel: its meter object's level and held peak (after
// the object's ballistics, in 1/256 dB) become a number of lit segments and a
// peak segment, drawn by the key/LED board. The bar is redrawn only when one
// of the two changes.

#include "KVNet/Controls/cMeterDisplayDriverBase.h"

class iPanelLEDBoard;

class cSurfaceMeterDisplayDriver : public cMeterDisplayDriverBase
{
public:
    static constexpr SWORD cAttackStep = 32767;
    static constexpr SWORD cDecayStep = -384;
    static constexpr UBYTE cHoldCount = 20;
    // What the level is shifted by before its segments are counted.
    static constexpr int cLevelOffset = 4608;
    // Peaks above this show no peak segment.
    static constexpr SWORD cHighestPeakShown = -768;

    // compact: a compact panel's strip meter (9 segments, not 21). Draws level 0.
    cSurfaceMeterDisplayDriver(const char* name, iPanelLEDBoard* board, UBYTE meterIndex, bool compact);
    ~cSurfaceMeterDisplayDriver() override;

    void NewMeterValueLog(SWORD level, SWORD peak) override;

    // The segments lit for x: the number of thresholds that x exceeds.
    UBYTE GetNumberOfLEDsforGain(int x) const;
    static UBYTE SegmentsFor(int x, bool compact);

    UBYTE GetLitSegments() const { return mLitSegments; }
    UBYTE GetPeakSegment() const { return mPeakSegment; }

private:
    iPanelLEDBoard* mBoard;
    UBYTE mMeterIndex;
    bool mCompact;
    SWORD mLastLevel = -32767;
    SWORD mLastPeak = -32767;
    UBYTE mLitSegments = 0;
    UBYTE mPeakSegment = 0;
};
