#pragma once

// The controller positions (0.0 to 1.0) that stand for the states of a
// multi-state widget, and the state a position means. A map belongs to one
// widget: filled while it is built, only read afterwards, without a lock.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <memory>

struct sOctiveParameterType;

class cStateMapable
{
public:
    // The even spread 0, 1/(N-1), ..., 1 (a single state sits at 0).
    explicit cStateMapable(UWORD count);
    virtual ~cStateMapable();
    cStateMapable(const cStateMapable&) = delete;
    cStateMapable& operator=(const cStateMapable&) = delete;

    // Copies the count positions the array holds.
    void SetStateMap(const float* positions);
    // The last state whose position does not exceed the given one; 0 below
    // the first and for an empty map.
    UBYTE GetCurrentIndex(float position) const;
    // State i at the position of the value min + 16 i of a linear-offset
    // parameter whose controller spans min to max. Another format is traced
    // and mapped the same way; a range of no whole step maps every state to 0.
    void SetStateMapForLinearOffsetParam(eIFXDSPParamFormat format, UWORD min, UWORD max, UWORD type);
    void SetStateMapForLinearOffsetParam(const sIFXDSPParameterType& type);
    void SetStateMapForLinearOffsetParam(const sOctiveParameterType& type);

    UWORD GetStateCount() const { return mStateCount; }
    float GetStatePosition(UWORD state) const { return state < mStateCount ? mStateMap[state] : 0.0f; }

protected:
    const UWORD mStateCount;
    std::unique_ptr<float[]> mStateMap;
};
