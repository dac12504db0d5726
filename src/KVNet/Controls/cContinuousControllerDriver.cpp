/*
 * Holds the range of a control, converts values to and from fractions of it, and connects the
 * control to its network object. The range fields are set together in one place, and the
 * conversions and the controller's clamping all rely on them. Calls to link or post go through the
 * object, so a driver created without one sends nothing. Reading and writing the control itself is
 * left to the concrete driver.
 */
#include "KVNet/Controls/cContinuousControllerDriver.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cContinuousController.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <cmath>

cContinuousControllerDriver::cContinuousControllerDriver(const char* name, UWORD lower, UWORD upper, bool levelType,
                                                         bool createObject)
{
    SetRangeFields(lower, upper, levelType);
    // The object gets a pointer to a driver whose derived part is not yet constructed; its
    // constructor only stores that pointer. Without a name or with createObject false, a derived
    // class may set an object itself.
    if (name && createObject)
        SetAudioObject(new cContinuousController(name, this, cContinuousControllerParameters));
}

cContinuousControllerDriver::~cContinuousControllerDriver()
{
    // Has to happen here, because the base destructor treats an object that still exists as an
    // error.
    DestroyAudioObject();
}

void cContinuousControllerDriver::SetRangeFields(UWORD lower, UWORD upper, bool levelType)
{
    mLower = lower;
    mUpper = upper;
    // Reversed limits give a range of 0; the plain subtraction would wrap, as 5 - 10 does to
    // 65531.
    mRange = upper < lower ? 0 : static_cast<UWORD>(upper - lower);
    mLevelType = levelType;
}

// Stores the limits only. The current value is not adjusted here; the controller writes a value
// that goes with the range right afterwards.
void cContinuousControllerDriver::WriteControllerRange(UWORD lower, UWORD upper, bool levelType)
{
    SetRangeFields(lower, upper, levelType);
}

void cContinuousControllerDriver::WriteControllerFaderNULL(bool faderNull)
{
    mFaderNull = faderNull;
}

// Ignores the written value and asks the control, so any clamping or rounding by the concrete
// driver shows in the result.
UWORD cContinuousControllerDriver::ReadBackWrittenValue(UWORD)
{
    return ReadControllerValue();
}

void cContinuousControllerDriver::WritesOnAnyThread()
{
    if (cContinuousController* controller = GetController())
        controller->TakeParametersOnAnyThread();
}

cContinuousController* cContinuousControllerDriver::GetController() const
{
    // The cast is unchecked, so a derived driver that sets its own object must use a
    // cContinuousController or a class derived from it.
    return static_cast<cContinuousController*>(GetAudioObject());
}

void cContinuousControllerDriver::Link(const ParameterLink::sAddress& source, UBYTE remove, bool bidirectional)
{
    // Without an object the name is null, and the command is skipped after the trace.
    if (const char* own = AudioObjectNameForLink())
        CreateAssignmentsUtility(source.mObject.c_str(), source.mMethod, own, M_CONTINUOUS_CONTROLLER_VALUE,
                                 bidirectional, remove, 1);
}

void cContinuousControllerDriver::ReverseLink(const ParameterLink::sAddress& destination, UBYTE remove,
                                              bool bidirectional)
{
    if (const char* own = AudioObjectNameForLink())
        CreateAssignmentsUtility(own, M_CONTINUOUS_CONTROLLER_VALUE, destination.mObject.c_str(), destination.mMethod,
                                 bidirectional, remove, 1);
}

// Range links run one way only, hence the fixed false for bidirectional.
void cContinuousControllerDriver::LinkRange(const ParameterLink::sAddress& source, UBYTE remove)
{
    if (const char* own = AudioObjectNameForLink())
        CreateAssignmentsUtility(source.mObject.c_str(), source.mMethod, own, M_CONTINUOUS_CONTROLLER_RANGE, false,
                                 remove, 1);
}

void cContinuousControllerDriver::ReverseLinkRange(const ParameterLink::sAddress& destination, UBYTE remove)
{
    if (const char* own = AudioObjectNameForLink())
        CreateAssignmentsUtility(own, M_CONTINUOUS_CONTROLLER_RANGE, destination.mObject.c_str(), destination.mMethod,
                                 false, remove, 1);
}

// Takes an int so that results outside 16 bits are limited before narrowing: with 0 to 1000, -5
// gives 0 and 70000 gives 1000.
UWORD cContinuousControllerDriver::ClampValue(int value) const
{
    if (value > mUpper)
        return mUpper;
    if (value < mLower)
        return mLower;
    return static_cast<UWORD>(value);
}

// With a level type and a lower limit of 100, 100 becomes 0 and DecodeLevelTypeValue turns 0 back
// into 100. Other values pass unchanged.
UWORD cContinuousControllerDriver::EncodeLevelTypeValue(const UWORD& value) const
{
    return mLevelType && value == mLower ? 0 : value;
}

UWORD cContinuousControllerDriver::DecodeLevelTypeValue(const UWORD& value) const
{
    return mLevelType && value == 0 ? mLower : value;
}

float cContinuousControllerDriver::GetFloatForUWORD(UWORD value) const
{
    // Avoids dividing by zero for an empty or reversed range. Otherwise, with 100 to 300, 150
    // gives 50 / 200 = 0.25, and anything below 100 gives 0.
    if (mRange == 0)
        return 0.0f;
    return static_cast<float>(ClampValue(value) - mLower) / static_cast<float>(mRange);
}

UWORD cContinuousControllerDriver::GetUWORDForFloat(float fraction) const
{
    if (!(fraction > 0.0f))
        fraction = 0.0f; // also NaN
    else if (fraction > 1.0f)
        fraction = 1.0f;
    // Only an exact zero means off. With 100 to 300, 0.001 rounds to an offset of 0 and returns
    // 100, not 0.
    if (mLevelType && fraction == 0.0f)
        return 0;
    // Rounds to the nearest step: 0.25 of 100 to 300 gives 150. The fraction is at most 1, so the
    // sum stays within the upper limit and fits a UWORD.
    return static_cast<UWORD>(mLower + static_cast<int>(std::roundf(static_cast<float>(mRange) * fraction)));
}

// Without an object the value is dropped silently, unlike the link methods, which trace.
void cContinuousControllerDriver::PostContinuousControllerValue(UWORD value)
{
    if (cContinuousController* controller = GetController())
        controller->PostContinuousControllerValue(value);
}

void cContinuousControllerDriver::PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    if (cContinuousController* controller = GetController())
        controller->PostContinuousControllerRangeAndValue(lower, upper, value);
}
