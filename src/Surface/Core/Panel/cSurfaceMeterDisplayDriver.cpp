/*
 * Turns a level and a held peak into segment counts by comparing them with a rising threshold
 * table, and hands both to the board when either count changes. Two caches work in series:
 * unchanged raw values skip the counting, unchanged counts skip the drawing.
 */
#include "Surface/Core/Panel/cSurfaceMeterDisplayDriver.h"

#include "Surface/Core/Panel/iPanelLEDBoard.h"

#include <cstddef>

namespace SurfaceMeterDisplayDetail
{
// Thresholds in 1/256 dB of the shifted level.
constexpr int cFullThresholds[] = {-10240, -7680, -5120, -4608, -4096, -3584, -3072, -2688, -2304, -1920, -1536,
                                   -1152,  -768,  -384,  0,     384,   768,   1152,  1536,  2304,  3072};
constexpr int cCompactThresholds[] = {-10240, -5120, -3072, -1536, -768, 0, 768, 1536, 3072};

template<std::size_t N>
UBYTE CountExceeded(int x, const int (&thresholds)[N])
{
    UBYTE count = 0;
    for (int threshold : thresholds)
        if (x > threshold)
            ++count;
    return count;
}
} // namespace SurfaceMeterDisplayDetail

cSurfaceMeterDisplayDriver::cSurfaceMeterDisplayDriver(const char* name, iPanelLEDBoard* board, UBYTE meterIndex,
                                                       bool compact)
    : cMeterDisplayDriverBase(name, cAttackStep, cDecayStep, false, cHoldCount)
    , mBoard(board)
    , mMeterIndex(meterIndex)
    , mCompact(compact)
{
    // A blank bar matches the counts' initial 0, so a first value that lights nothing needs no
    // redraw.
    if (mBoard)
        mBoard->SetMeterLEDs(mMeterIndex, 0, 0);
}

cSurfaceMeterDisplayDriver::~cSurfaceMeterDisplayDriver() = default;

UBYTE cSurfaceMeterDisplayDriver::SegmentsFor(int x, bool compact)
{
    using namespace SurfaceMeterDisplayDetail;
    return compact ? CountExceeded(x, cCompactThresholds) : CountExceeded(x, cFullThresholds);
}

UBYTE cSurfaceMeterDisplayDriver::GetNumberOfLEDsforGain(int x) const
{
    return SegmentsFor(x, mCompact);
}

void cSurfaceMeterDisplayDriver::NewMeterValueLog(SWORD level, SWORD peak)
{
    // The shift is done in int: a level near the top of the range must not
    // wrap round to a dark bar.
    bool redraw = false;
    if (level != mLastLevel)
    {
        mLastLevel = level;
        // A level of -4608 shifts to 0, which exceeds the five negative compact thresholds but not
        // 0 itself, so 5 segments light; the full table gives 14.
        const UBYTE lit = GetNumberOfLEDsforGain(level + cLevelOffset);
        if (lit != mLitSegments)
        {
            mLitSegments = lit;
            redraw = true;
        }
    }
    if (peak != mLastPeak)
    {
        mLastPeak = peak;
        // A peak of -768 shifts to 3840 and takes the top segment, 21 or 9; from -767 up the
        // segment is 0, meaning none.
        const UBYTE segment = peak <= cHighestPeakShown ? GetNumberOfLEDsforGain(peak + cLevelOffset) : 0;
        if (segment != mPeakSegment)
        {
            mPeakSegment = segment;
            redraw = true;
        }
    }
    if (redraw && mBoard)
        mBoard->SetMeterLEDs(mMeterIndex, mLitSegments, mPeakSegment);
}
