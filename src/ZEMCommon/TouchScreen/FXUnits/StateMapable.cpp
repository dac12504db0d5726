/*
 * Turns controller positions into state indexes by way of a table with one position per state. The
 * constructor fills the table evenly, the setters overwrite it, and GetCurrentIndex searches it
 * upwards, so the positions must ascend.
 */
#include "ZEMCommon/TouchScreen/FXUnits/StateMapable.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"

#include <algorithm>

// The array has at least one element and starts zeroed. A count of 1 skips the loop and with it a
// division by zero; five states give 0, 0.25, 0.5, 0.75 and 1.
cStateMapable::cStateMapable(UWORD count)
    : mStateCount(count)
    , mStateMap(new float[count > 0 ? count : 1]())
{
    for (UWORD i = 1; i < mStateCount; ++i)
        mStateMap[i] = float(i) / float(mStateCount - 1);
}

cStateMapable::~cStateMapable() = default;

void cStateMapable::SetStateMap(const float* positions)
{
    // A null array leaves the present map as it is.
    if (positions)
        std::copy(positions, positions + mStateCount, mStateMap.get());
}

UBYTE cStateMapable::GetCurrentIndex(float position) const
{
    if (mStateCount == 0)
        return 0;
    // With four even states (0, 1/3, 2/3, 1) a position of 0.5 first meets a larger entry at index
    // 2, so the result is 1.
    for (UWORD i = 0; i < mStateCount; ++i)
    {
        if (mStateMap[i] == position)
            return UBYTE(i);
        if (mStateMap[i] > position)
            return i == 0 ? 0 : UBYTE(i - 1);
    }
    return UBYTE(mStateCount - 1);
}

void cStateMapable::SetStateMapForLinearOffsetParam(eIFXDSPParamFormat format, UWORD min, UWORD max, UWORD type)
{
    if (format != IFX_FORMAT_LINEAR)
        KV_ERR("SetStateMapForParam cannot handle eIFXDSPParamFormat: %d  for eIFXDSPParamType: %d", int(format),
               int(type));
    if (mStateCount == 0)
        return;
    mStateMap[0] = 0.0f;
    // A min of 32768 and a max of 32816 give 3 steps, so states 0 to 3 lie at 0, 1/3, 2/3 and 1.
    const UWORD steps = UWORD((int(max) - 32768) / 16 - (int(min) - 32768) / 16);
    // Within one step there is no position to spread the states over.
    const double k = steps == 0 ? 0.0 : 1.0 / double(steps);
    for (UWORD i = 1; i < mStateCount; ++i)
        mStateMap[i] = float(double(i) * k);
}

void cStateMapable::SetStateMapForLinearOffsetParam(const sIFXDSPParameterType& type)
{
    SetStateMapForLinearOffsetParam(type.mFormat, type.mMin, type.mMax, UWORD(type.mType));
}

void cStateMapable::SetStateMapForLinearOffsetParam(const sOctiveParameterType& type)
{
    SetStateMapForLinearOffsetParam(static_cast<eIFXDSPParamFormat>(type.mFormat), type.mMin, type.mMax,
                                    UWORD(type.mParamType));
}
