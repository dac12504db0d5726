#include "QtGUIComponents/KVNetDrivers/cUserControlCCDriver.h"

#include "KVNet/Controls/cContinuousController.h"
#include "KVNet/Core/cNetObject.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace UserControlCCDetail
{
// The widgets keep their position protected; the drivers read it as the
// widgets' own getters do.
struct cPositionAccess : cUserControl
{
    static float Read(const cUserControl& control)
    {
        return (control.*(&cPositionAccess::mCurrentPos)).load(std::memory_order_relaxed);
    }
};

// The least fraction of the range a delta of 3 to 12 units moves.
constexpr double cFloorFractions[] = {0.0001, 0.00033, 0.001, 0.0033, 0.01, 0.02, 0.04, 0.04, 0.06, 0.06};

// In int: the 8-bit differences of the table would wrap above 267 units and
// a fast turn would slow down again.
double FloorFraction(int magnitude)
{
    if (magnitude <= 12)
        return cFloorFractions[magnitude - 3];
    double fraction = 0.06 + 0.007 * (magnitude - 12);
    if (magnitude >= 27)
        fraction += 0.01 * (magnitude - 26);
    return fraction;
}

// A step count never needs to go past the whole parameter word.
constexpr int cMostSteps = 65535;
} // namespace UserControlCCDetail

float UserControlCC::Position(const cUserControl& control)
{
    return UserControlCCDetail::cPositionAccess::Read(control);
}

UWORD UserControlCC::ValueForPosition(const cContinuousControllerDriver& driver, float position)
{
    const float scaled = static_cast<float>(driver.GetRange()) * position;
    const int raw = static_cast<int>(static_cast<double>(scaled) + 0.5 + driver.GetLower());
    return driver.EncodeLevelTypeValue(driver.ClampValue(raw));
}

float UserControlCC::PositionForValue(const cContinuousControllerDriver& driver, UWORD value)
{
    const UWORD clamped = driver.ClampValue(driver.DecodeLevelTypeValue(value));
    if (driver.GetRange() == 0)
        return 0.0f;
    return static_cast<float>(clamped - driver.GetLower()) / static_cast<float>(driver.GetRange());
}

void UserControlCC::ApplyRawModifierInt(cContinuousControllerDriver& driver, int direction, int steps)
{
    const int current = driver.ReadControllerValue();
    const int upper = driver.GetUpper();
    const int lower = driver.GetLower();
    if (direction >= 0)
    {
        driver.WriteControllerValue(static_cast<UWORD>(std::min(current + steps, upper)));
        if (driver.ReadControllerValue() == current)
        {
            if (current < upper)
                driver.WriteControllerValue(static_cast<UWORD>(current + 1));
        }
        return;
    }
    driver.WriteControllerValue(static_cast<UWORD>(std::max(current - steps, lower)));
    if (driver.ReadControllerValue() == current)
    {
        if (current > lower)
            driver.WriteControllerValue(static_cast<UWORD>(current - 1));
    }
}

namespace UserControlCCDetail
{
template<typename tDriver>
void SetUpControl(tDriver& driver, cUserControl* control)
{
    // A widget and its network object carry one name.
    if (control != nullptr && driver.GetAudioObject() != nullptr)
        control->setObjectName(QString::fromUtf8(driver.GetAudioObject()->GetName()));
}

// What the drivers read changes only through the control's position and
// dragging, which wake the object on every change: the object rests between
// changes. A control another driver watches already is read on every tick.
// The control watched, or null.
cUserControl* Watch(cUserControl* control, cContinuousController* object)
{
    if (control == nullptr || object == nullptr || !control->TakeWatch(object))
        return nullptr;
    object->RestWhenUnchanged();
    return control;
}

void EndWatch(cUserControl* watched, cContinuousController* object)
{
    if (watched != nullptr)
        watched->DropWatch(object);
}

UBYTE Touched(const cUserControl* control)
{
    return control != nullptr && control->IsDragging() ? 1 : 0;
}

UWORD Read(const cContinuousControllerDriver& driver, const cUserControl* control)
{
    return UserControlCC::ValueForPosition(driver, control != nullptr ? UserControlCC::Position(*control) : 0.0f);
}

void Write(const cContinuousControllerDriver& driver, cUserControl* control, UWORD value)
{
    if (control != nullptr)
        control->UpdateToPos(UserControlCC::PositionForValue(driver, value));
}

// What a read gives once value is written: the position the write gives the
// control (every control stores the position it is given) read as a value.
// Taken from the value, not from the control, which the user may move on the
// GUI thread at the same moment.
UWORD ReadBack(const cContinuousControllerDriver& driver, const cUserControl* control, UWORD value)
{
    if (control == nullptr)
        return Read(driver, control);
    return UserControlCC::ValueForPosition(driver, UserControlCC::PositionForValue(driver, value));
}
} // namespace UserControlCCDetail

cUserControlCCDriver::cUserControlCCDriver(cUserControl* control, const char* netObjectName, UWORD lower, UWORD upper,
                                           bool levelType)
    : cContinuousControllerDriver(netObjectName, lower, upper, levelType, true)
    , mControl(control)
{
    UserControlCCDetail::SetUpControl(*this, control);
    mWatched = UserControlCCDetail::Watch(control, GetController());
}

cUserControlCCDriver::~cUserControlCCDriver()
{
    UserControlCCDetail::EndWatch(mWatched, GetController());
}

UBYTE cUserControlCCDriver::ReadControllerTouched()
{
    return UserControlCCDetail::Touched(mControl);
}

UWORD cUserControlCCDriver::ReadControllerValue()
{
    return UserControlCCDetail::Read(*this, mControl);
}

void cUserControlCCDriver::WriteControllerValue(UWORD value)
{
    UserControlCCDetail::Write(*this, mControl, value);
}

UWORD cUserControlCCDriver::ReadBackWrittenValue(UWORD value)
{
    return UserControlCCDetail::ReadBack(*this, mControl, value);
}

cUserControlCCDeltaDriver::cUserControlCCDeltaDriver(cUserControl* control, const char* netObjectName, UWORD lower,
                                                     UWORD upper, bool levelType)
    : cContinuousControllerWithDeltaDriver(netObjectName, lower, upper, levelType, true)
    , mControl(control)
{
    UserControlCCDetail::SetUpControl(*this, control);
    mWatched = UserControlCCDetail::Watch(control, GetController());
}

cUserControlCCDeltaDriver::~cUserControlCCDeltaDriver()
{
    UserControlCCDetail::EndWatch(mWatched, GetController());
}

UBYTE cUserControlCCDeltaDriver::ReadControllerTouched()
{
    return UserControlCCDetail::Touched(mControl);
}

UWORD cUserControlCCDeltaDriver::ReadControllerValue()
{
    return UserControlCCDetail::Read(*this, mControl);
}

void cUserControlCCDeltaDriver::WriteControllerValue(UWORD value)
{
    UserControlCCDetail::Write(*this, mControl, value);
}

UWORD cUserControlCCDeltaDriver::ReadBackWrittenValue(UWORD value)
{
    return UserControlCCDetail::ReadBack(*this, mControl, value);
}

void cUserControlCCDeltaDriver::WriteControllerDelta(SWORD delta)
{
    // An empty or inverted range has nothing to step through.
    const int range = GetRange();
    if (range == 0 || delta == 0)
        return;
    if (range < cSmallRangeLimit)
        ApplyDeltaForSmallRange(delta, range);
    else
        ApplyDeltaForLargeRange(delta, range);
}

void cUserControlCCDeltaDriver::ApplyDeltaForSmallRange(int delta, int range)
{
    const int unitsPerStep = std::min<int>(cSmallRangeLimit / range, cStepThresholdCap);
    // In int: remainder + delta leaves 16 bits for a fast turn.
    const int accumulated = mRemainder + delta;
    if (accumulated >= unitsPerStep)
    {
        mRemainder = static_cast<SWORD>(accumulated % unitsPerStep);
        UserControlCC::ApplyRawModifierInt(*this, delta,
                                           std::min(accumulated / unitsPerStep, UserControlCCDetail::cMostSteps));
    }
    else if (accumulated <= -unitsPerStep)
    {
        mRemainder = static_cast<SWORD>(-((-accumulated) % unitsPerStep));
        UserControlCC::ApplyRawModifierInt(*this, delta,
                                           std::min(-accumulated / unitsPerStep, UserControlCCDetail::cMostSteps));
    }
    else
    {
        mRemainder = static_cast<SWORD>(accumulated);
    }
}

int cUserControlCCDeltaDriver::LargeRangeSteps(int delta, int range)
{
    const int magnitude = std::abs(delta);
    if (magnitude < 3)
        return magnitude;
    const double fraction = std::max(static_cast<double>(delta) / range, UserControlCCDetail::FloorFraction(magnitude));
    const double steps = std::fabs(std::trunc(fraction * range + 0.5));
    return steps > UserControlCCDetail::cMostSteps ? UserControlCCDetail::cMostSteps : static_cast<int>(steps);
}

void cUserControlCCDeltaDriver::ApplyDeltaForLargeRange(int delta, int range)
{
    UserControlCC::ApplyRawModifierInt(*this, delta, LargeRangeSteps(delta, range));
}

cUserControlCCGenerateDeltaDriver::cUserControlCCGenerateDeltaDriver(cUserControl* control, const char* netObjectName,
                                                                     UWORD lower, UWORD upper, bool levelType)
    : cContinuousControllerWithDeltaDriver(netObjectName, lower, upper, levelType, true)
    , mControl(control)
{
    UserControlCCDetail::SetUpControl(*this, control);
}

cUserControlCCGenerateDeltaDriver::~cUserControlCCGenerateDeltaDriver() = default;

UBYTE cUserControlCCGenerateDeltaDriver::ReadControllerTouched()
{
    return UserControlCCDetail::Touched(mControl);
}

UWORD cUserControlCCGenerateDeltaDriver::ReadControllerValue()
{
    return UserControlCCDetail::Read(*this, mControl);
}

void cUserControlCCGenerateDeltaDriver::WriteControllerValue(UWORD value)
{
    UserControlCCDetail::Write(*this, mControl, value);
}

UWORD cUserControlCCGenerateDeltaDriver::ReadBackWrittenValue(UWORD value)
{
    return UserControlCCDetail::ReadBack(*this, mControl, value);
}

SWORD cUserControlCCGenerateDeltaDriver::ReadControllerDelta()
{
    const float position = mControl != nullptr ? UserControlCC::Position(*mControl) : 0.0f;
    const SWORD now = static_cast<SWORD>(static_cast<int>(static_cast<double>(position * 256.0f) + 0.5));
    const SWORD delta = static_cast<SWORD>(now - mLastPosition);
    mLastPosition = now;
    return delta;
}
