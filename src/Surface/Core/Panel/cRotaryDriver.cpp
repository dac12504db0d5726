/*
 * Turns encoder detents into controller values: a driver takes the pending movement from the
 * board, multiplies it by a step derived from its range and adds the result to its value. The
 * plain rotary does all of this in one value read. The delta rotaries split it, taking the
 * movement in ReadControllerDelta and applying it in the next ReadControllerValue, so their value
 * moves only if the delta is read first.
 */
#include "Surface/Core/Panel/cRotaryDriver.h"

#include "Surface/Core/Panel/cRotaryUSBDriver.h"

UWORD RotaryScaleFactorForRange(UWORD range)
{
    // Adding 128 rounds to the nearest step. A range of 0x3000 gives (12288 * 3 + 128) / 256 =
    // 144, a range of 74 gives 1, and the full range of 0xFFFF comes to 768 and is held at 256.
    const int factor = (int(range) * 3 + 128) / 256;
    return UWORD(factor < 1 ? 1 : (factor > 256 ? 256 : factor));
}

template<class tControllerBase>
template<class... tBaseArguments>
cRotaryValueDriverBase<tControllerBase>::cRotaryValueDriverBase(cRotaryUSBDriver* board, UBYTE encoder, bool enabled,
                                                                tBaseArguments... baseArguments)
    : tControllerBase(baseArguments...)
    , mBoard(board)
    , mEncoder(encoder)
    , mEnabled(enabled)
{
    CalculateRotaryScaleFactor();
}

template<class tControllerBase>
void cRotaryValueDriverBase<tControllerBase>::WriteControllerValue(UWORD value)
{
    mValue = this->ClampValue(value);
}

template<class tControllerBase>
void cRotaryValueDriverBase<tControllerBase>::WriteControllerRange(UWORD lower, UWORD upper, bool levelType)
{
    // The base class has to take the new limits first, because the step is computed from GetRange.
    tControllerBase::WriteControllerRange(lower, upper, levelType);
    CalculateRotaryScaleFactor();
}

template<class tControllerBase>
void cRotaryValueDriverBase<tControllerBase>::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    // Dropped on enabling too, so that detents turned while the rotary was off cannot make the
    // value jump.
    if (mBoard)
        mBoard->ResetRotaryDelta(mEncoder);
}

template<class tControllerBase>
SBYTE cRotaryValueDriverBase<tControllerBase>::TakeDelta()
{
    return mBoard ? mBoard->GetRotaryDelta(mEncoder) : SBYTE(0);
}

template<class tControllerBase>
void cRotaryValueDriverBase<tControllerBase>::ApplyDelta(int delta)
{
    if (!mEnabled || delta == 0)
        return;
    // The step as a signed word, the sum in full width so that it clamps
    // instead of wrapping at either end of the range.
    const SWORD step = SWORD(delta * mScaleFactor);
    // A movement of -128 to 127 times a factor of at most 256 gives -32768 to 32512, which just
    // fits the signed word.
    mValue = this->ClampValue(int(mValue) + step);
}

template<class tControllerBase>
void cRotaryValueDriverBase<tControllerBase>::CalculateRotaryScaleFactor()
{
    mScaleFactor = RotaryScaleFactorForRange(this->GetRange());
}

template<class tControllerBase>
UWORD cRotaryDeltaDriverBase<tControllerBase>::ReadControllerValue()
{
    this->ApplyDelta(mLastDelta);
    // Cleared so that another value read does not apply the same movement twice; a disabled rotary
    // discards it here.
    mLastDelta = 0;
    return this->EncodedValue();
}

template<class tControllerBase>
SWORD cRotaryDeltaDriverBase<tControllerBase>::ReadControllerDelta()
{
    mLastDelta = this->TakeDelta();
    return mLastDelta;
}

// The template bodies are in this file only, so a new controller base needs its own lines here.
// The constructor template is instantiated by the constructors below, which therefore have to stay
// in this file.
template class cRotaryValueDriverBase<cContinuousControllerDriver>;
template class cRotaryValueDriverBase<cContinuousControllerWithDeltaDriver>;
template class cRotaryValueDriverBase<cContinuousControllerWithDeltaAndInformWatchDriver>;
template class cRotaryDeltaDriverBase<cContinuousControllerWithDeltaDriver>;
template class cRotaryDeltaDriverBase<cContinuousControllerWithDeltaAndInformWatchDriver>;

cRotaryDriver::cRotaryDriver(const char* name, cRotaryUSBDriver* board, UBYTE encoder, UWORD lower, UWORD upper,
                             bool enabled)
    : cRotaryValueDriverBase(board, encoder, enabled, name, lower, upper, false, true)
{
}

cRotaryDriver::~cRotaryDriver() = default;

UWORD cRotaryDriver::ReadControllerValue()
{
    // A disabled rotary leaves the movement pending; SetEnabled drops it.
    if (IsEnabled())
        ApplyDelta(TakeDelta());
    return EncodedValue();
}

cRotaryWithDeltaDriver::cRotaryWithDeltaDriver(const char* name, cRotaryUSBDriver* board, UBYTE encoder, UWORD lower,
                                               UWORD upper, bool enabled)
    : cRotaryDeltaDriverBase(board, encoder, enabled, name, lower, upper, false, true)
{
}

cRotaryWithDeltaDriver::~cRotaryWithDeltaDriver() = default;

cRotaryWithDeltaAndInformWatchDriver::cRotaryWithDeltaAndInformWatchDriver(const char* name, cRotaryUSBDriver* board,
                                                                           UBYTE encoder, UWORD lower, UWORD upper,
                                                                           bool enabled)
    : cRotaryDeltaDriverBase(board, encoder, enabled, name, lower, upper, false)
{
}

cRotaryWithDeltaAndInformWatchDriver::~cRotaryWithDeltaAndInformWatchDriver() = default;
