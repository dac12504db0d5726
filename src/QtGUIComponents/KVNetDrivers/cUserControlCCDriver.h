#pragma once

// Drivers of on-screen value controls: a control's position (0 to 1) as a
// parameter value within a range, and back. The absolute driver maps it
// linearly; the delta driver also turns received encoder deltas into steps
// (slowly on small ranges, accelerating on large ones); the generate-delta
// driver reports its own moves as deltas, 256 per travel.
//
// Threads: reads and writes run on the message-pump thread, called by the
// network object; construction and deletion on the GUI thread under the
// dispatch lock.

#include "KVNet/Controls/cContinuousControllerDriver.h"
#include "KVNet/Controls/cContinuousControllerWithDeltaDriver.h"

#include <QPointer>

class cUserControl;

namespace UserControlCC
{
// The control's position as the widget last stored it.
float Position(const cUserControl& control);
// Position to value: linear over the range, rounded, clamped, and with a
// level type the lowest value as 0.
UWORD ValueForPosition(const cContinuousControllerDriver& driver, float position);
// Value to position: the inverse, 0 for an empty range.
float PositionForValue(const cContinuousControllerDriver& driver, UWORD value);
// Moves a driver's value by at least one step in the direction unless it is
// at the bound.
void ApplyRawModifierInt(cContinuousControllerDriver& driver, int direction, int steps);
} // namespace UserControlCC

class cUserControlCCDriver : public cContinuousControllerDriver
{
public:
    cUserControlCCDriver(cUserControl* control, const char* netObjectName, UWORD lower, UWORD upper, bool levelType);
    ~cUserControlCCDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    UWORD ReadBackWrittenValue(UWORD value) override;

protected:
    cUserControl* mControl;

private:
    // The control that wakes this driver's object, while it lives.
    QPointer<cUserControl> mWatched;
};

class cUserControlCCDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    static constexpr UWORD cSmallRangeLimit = 136;
    static constexpr UBYTE cStepThresholdCap = 10;

    cUserControlCCDeltaDriver(cUserControl* control, const char* netObjectName, UWORD lower, UWORD upper,
                              bool levelType);
    ~cUserControlCCDeltaDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    UWORD ReadBackWrittenValue(UWORD value) override;
    // This driver never reports deltas of its own.
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD delta) override;

    SWORD GetRemainder() const { return mRemainder; }
    // The steps a delta moves on a range of 136 or more.
    static int LargeRangeSteps(int delta, int range);

protected:
    void ApplyDeltaForSmallRange(int delta, int range);
    void ApplyDeltaForLargeRange(int delta, int range);

    SWORD mRemainder = 0;
    cUserControl* mControl;

private:
    QPointer<cUserControl> mWatched;
};

class cUserControlCCGenerateDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cUserControlCCGenerateDeltaDriver(cUserControl* control, const char* netObjectName, UWORD lower, UWORD upper,
                                      bool levelType);
    ~cUserControlCCGenerateDeltaDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    UWORD ReadBackWrittenValue(UWORD value) override;
    SWORD ReadControllerDelta() override;
    void WriteControllerDelta(SWORD) override {}

private:
    SWORD mLastPosition = 0;
    cUserControl* mControl;
};
