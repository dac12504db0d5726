// The drivers of value controls alone: position and value both ways, the
// worked deltas, and the generate-delta driver's units per travel.

#include "DriversTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cContinuousController.h"
#include "QtGUIComponents/KVNetDrivers/cComboBoxSwitchDriverQObject.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlCCDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// Checks the drivers that turn a fader's position into a 16-bit value or a delta and back. The
// value and delta tests call a driver directly on mFader: they write values or turns, then read
// the value, the remainder or the position. The resting and generator tests go through messages
// instead: a Tick lets the driver read the fader and send to a probe object, and Pump brings a
// posted value in. WorkedDeltas runs combo boxes through the same table as value controls, and
// LargeRangeSteps is compared with a separate computation of its curve, ReferenceLargeRangeSteps.
class ContinuousDrivers : public DriversFixture
{
protected:
    // Handed to the drivers by pointer; as a fixture member it outlives those the tests create as
    // locals.
    cFaderWidget mFader{nullptr};
};

// The large-range steps as the 16-bit original computes them (differences
// modulo 256), for turns of 3 to 267 units, where it does not wrap.
int ReferenceLargeRangeSteps(int delta, int range)
{
    const int m = std::abs(delta);
    // The least fraction of the range that a turn of 3 to 12 units moves, indexed by m - 3. A turn
    // below 3 would index before the table.
    static const double floors[] = {0.0001, 0.00033, 0.001, 0.0033, 0.01, 0.02, 0.04, 0.04, 0.06, 0.06};
    // The byte cast sets the upper limit of this reference: m = 267 gives 255, while 268 would
    // give 0 and the curve would drop back.
    double f = m <= 12 ? floors[m - 3] : 0.06 + 0.007 * UBYTE(m - 12);
    // The second slope adds to the first. For m = 30: 0.06 + 0.007 * 18 + 0.01 * 4 = 0.226, which
    // is 226 steps in a range of 1000.
    if (m >= 27)
        f += 0.01 * UBYTE(m - 26);
    // The delta keeps its sign here, so a downward turn gets the floor alone. In a range of 1000,
    // +5 gives max(0.005, 0.001) and 5 steps, -5 gives 0.001 and 1 step, and -3 gives 0.0001,
    // which rounds to 0 steps.
    const double fraction = std::max(double(delta) / range, f);
    // No turn needs more steps than the parameter word has.
    return std::min(int(std::fabs(std::trunc(fraction * range + 0.5))), 65535);
}
} // namespace

TEST_F(ContinuousDrivers, WritingThenReadingGivesBackEveryValue)
{
    struct sRange
    {
        UWORD mLower;
        UWORD mUpper;
        bool mLevelType;
    };
    for (const sRange r : {sRange{0, 65535, false}, sRange{100, 900, true}})
    {
        cUserControlCCDriver driver(&mFader, "Round trip", r.mLower, r.mUpper, r.mLevelType);
        int mismatches = 0;
        int first = -1;
        // The counter is an int because a UWORD could never exceed the upper bound 65535, and the
        // loop would not end.
        for (int w = r.mLower; w <= r.mUpper; ++w)
        {
            // A level type's lowest value travels as 0.
            const UWORD sent = r.mLevelType && w == r.mLower ? 0 : UWORD(w);
            driver.WriteControllerValue(sent);
            // Mismatches are counted, not expected one by one, so a broken conversion reports one
            // line with the first bad value instead of thousands.
            if (driver.ReadControllerValue() != sent)
            {
                ++mismatches;
                if (first < 0)
                    first = w;
            }
        }
        EXPECT_EQ(mismatches, 0) << r.mLower << ".." << r.mUpper << " first at " << first;
    }
}

TEST_F(ContinuousDrivers, AbsoluteAndLevelTypeReads)
{
    struct sCase
    {
        UWORD mLower;
        UWORD mUpper;
        bool mLevelType;
        float mPosition;
        UWORD mValue;
    };
    // Positions are rounded to the nearest value: 0.0004 of 1000 is 0.4 and reads 0, 0.0006 is 0.6
    // and reads 1. At position 0 a level type reads 0 where a plain range reads its lower bound,
    // 100. A position beyond 1 is held to the upper bound.
    const sCase cases[] = {
        {0, 1000, false, 0.5f, 500},  {0, 1000, false, 0.0004f, 0}, {0, 1000, false, 0.0006f, 1},
        {100, 900, true, 0.0f, 0},    {100, 900, true, 1.0f, 900},  {100, 900, false, 0.0f, 100},
        {0, 1000, false, 1.5f, 1000}, {500, 500, false, 0.7f, 500}, // empty range: the lower bound
    };
    for (const sCase& c : cases)
    {
        cUserControlCCDriver driver(&mFader, "Absolute", c.mLower, c.mUpper, c.mLevelType);
        mFader.UpdateToPos(c.mPosition);
        EXPECT_EQ(driver.ReadControllerValue(), c.mValue) << c.mLower << ".." << c.mUpper << " at " << c.mPosition;
    }
    cUserControlCCDriver level(&mFader, "Level", 100, 900, true);
    // Starting from the middle makes sure that the writes below really move the fader. The 0 lies
    // under the lower bound of 100 and still has to mean the bottom.
    mFader.UpdateToPos(0.5f);
    level.WriteControllerValue(0);
    EXPECT_EQ(mFader.GetPosition(), 0.0f);
    level.WriteControllerValue(900);
    EXPECT_EQ(mFader.GetPosition(), 1.0f);
}

// An idle fader is off the message pump's tick list, with either driver: a
// drag (its touch and its moves) and a remote value put it back, and what it
// then reads goes out as it did while it was read on every tick. A second
// driver of the same fader is read on every tick.
TEST_F(ContinuousDrivers, AnIdleFaderRestsFromTheTicks_ADragOrARemoteValueWakesIt)
{
    using tMake = std::function<cContinuousControllerDriver*(cUserControl*, const char*)>;
    const std::pair<const char*, tMake> kinds[] = {
        {"absolute", [](cUserControl* c, const char* n) { return new cUserControlCCDriver(c, n, 0, 1000, false); }},
        {"delta", [](cUserControl* c, const char* n) { return new cUserControlCCDeltaDriver(c, n, 0, 1000, false); }},
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.first);
        cFaderWidget fader(nullptr);
        // The drag needs real geometry: the press point is taken from the fader's bounds and moves
        // 30 pixels up from there.
        fader.resize(40, 200);
        cProbeObject remote("Remote Level", 2);
        std::unique_ptr<cContinuousControllerDriver> driver;
        {
            cSyscallPollLocker lock;
            driver.reset(kind.second(&fader, "Resting fader"));
        }
        driver->Link(ParameterLink::AtMethod("Remote Level", 4096), 0, true);
        Pump();
        cNetObject* object = driver->GetAudioObject();
        ExpectRestsWhenIdle(object, "the link");
        // Drops whatever the linking itself sent, so that the count after the drag is the drag's
        // alone.
        remote.ClearReceived();

        const QPoint centre = fader.GetFaderBounds().center();
        QTest::mousePress(&fader, Qt::LeftButton, Qt::NoModifier, centre);
        DriversTest::DragTo(&fader, centre + QPoint(0, -30));
        Tick();
        // The press and the moves end up as one message for the tick. This is an ASSERT because
        // the next line reads element 0.
        ASSERT_EQ(remote.ReceivedWith(4096).size(), 1u);
        EXPECT_EQ(remote.ReceivedWith(4096)[0].GetDataBufferUWORD(0), driver->ReadControllerValue());
        EXPECT_EQ(driver->GetController()->GetTouched(), 1);
        QTest::mouseRelease(&fader, Qt::LeftButton, Qt::NoModifier, centre + QPoint(0, -30));
        Tick();
        EXPECT_EQ(driver->GetController()->GetTouched(), 0);
        ExpectRestsWhenIdle(object, "a drag");

        remote.ClearReceived();
        const UBYTE value[] = {0x01, 0xF4}; // 500
        Post(object->GetHandle(), 4096, value, 2, remote.GetHandle());
        Pump();
        // 500 in the range 0 to 1000 is the middle of the travel.
        EXPECT_FLOAT_EQ(fader.GetPosition(), 0.5f);
        ExpectRestsWhenIdle(object, "a remote value");
        EXPECT_TRUE(remote.ReceivedWith(4096).empty());

        std::unique_ptr<cContinuousControllerDriver> second;
        {
            cSyscallPollLocker lock;
            second.reset(kind.second(&fader, "Second driver"));
        }
        Tick();
        Tick();
        EXPECT_TRUE(gRegistryRouter->IsTicked(second->GetAudioObject()));
        // Both drivers are destroyed here explicitly, under the lock. Left to the end of the scope
        // they would go after it, since the lock is declared last and so is released first.
        cSyscallPollLocker lock;
        second.reset();
        driver.reset();
    }
}

TEST_F(ContinuousDrivers, WorkedDeltas)
{
    // Value controls (range lower..upper, value and remainder) and combo
    // boxes (entries, fine position and entry) take the same deltas.
    enum eKind
    {
        VALUE,
        COMBO
    };
    struct sCase
    {
        const char* mWhat;
        eKind mKind;
        UWORD mLower;
        UWORD mUpper; // the entries of a combo box
        UWORD mStart;
        std::vector<SWORD> mDeltas;
        UWORD mValue;     // the fine position of a combo box
        SWORD mRemainder; // the entry of a combo box
    };
    const std::vector<SWORD> tenOnes(10, 1);
    const std::vector<SWORD> nineOnes(9, 1);
    // In the small ranges ten units make a step and the rest is kept with its sign: 25 gives two
    // steps and 5, then 5 - 16 = -11 gives one step down and -1. 5 + 32767 = 32772 asks for 3277
    // steps, which stop at the bound 10, and leaves 2. In a combo box of 5 a unit is worth 12 fine
    // positions, with 256 to an entry: 21 units make 252, still entry 0, and 22 make 264, entry 1.
    const sCase cases[] = {
        {"10 units per step: ten +1", VALUE, 0, 10, 5, tenOnes, 6, 0},
        {"+25: two steps, remainder 5", VALUE, 0, 10, 0, {25}, 2, 5},
        {"then -16: a = -11, one down", VALUE, 0, 10, 0, {25, -16}, 1, -1},
        {"list of 5: nine units stay", VALUE, 0, 4, 0, nineOnes, 0, 9},
        {"list of 5: ten units move one entry", VALUE, 0, 4, 0, tenOnes, 1, 0},
        {"r 1000: +5 moves 5", VALUE, 0, 1000, 500, {5}, 505, 0},
        {"r 1000: -5 moves the floor's 1", VALUE, 0, 1000, 500, {-5}, 499, 0},
        {"r 1000: +3 moves 3", VALUE, 0, 1000, 500, {3}, 503, 0},
        {"r 1000: -3 computes 0, moves 1", VALUE, 0, 1000, 500, {-3}, 499, 0},
        {"r 1000: +30 moves 226", VALUE, 0, 1000, 500, {30}, 726, 0},
        {"r 1000: -30 moves 226", VALUE, 0, 1000, 500, {-30}, 274, 0},
        {"at the upper bound going up", VALUE, 0, 1000, 1000, {5}, 1000, 0},
        {"at the lower bound going down", VALUE, 0, 1000, 0, {-5}, 0, 0},
        {"empty range ignores deltas", VALUE, 7, 7, 7, {100}, 7, 0},
        // A 16-bit sum, product or |-32768| would wrap and move the wrong way.
        {"small range: remainder + 32767 goes up", VALUE, 0, 10, 0, {5, 32767}, 10, 2},
        {"large range: -32768 goes down", VALUE, 0, 1000, 1000, {-32768}, 0, 0},
        {"large range: +32767 goes up", VALUE, 0, 65535, 0, {32767}, 65535, 0},
        {"combo of 5: +10 stays on entry 0", COMBO, 0, 5, 0, {10}, 120, 0},
        {"combo of 5: +11 more still entry 0", COMBO, 0, 5, 0, {10, 11}, 252, 0},
        {"combo of 5: +1 more is entry 1", COMBO, 0, 5, 0, {10, 11, 1}, 264, 1},
        {"combo of 100: one entry per unit", COMBO, 0, 100, 0, {1, 1, 1}, 768, 3},
        {"combo of 100: past the last entry", COMBO, 0, 100, 99, {1}, 99 * 256, 99},
        {"combo of 5: a fast turn up", COMBO, 0, 5, 0, {3000}, 1024, 4},
        {"combo of 5: a fast turn down", COMBO, 0, 5, 4, {-3000}, 0, 0},
    };
    for (const sCase& c : cases)
    {
        if (c.mKind == VALUE)
        {
            // A new driver for each case, so no remainder carries over from the case before.
            cUserControlCCDeltaDriver driver(&mFader, "Delta", c.mLower, c.mUpper, false);
            driver.WriteControllerValue(c.mStart);
            for (SWORD d : c.mDeltas)
                driver.WriteControllerDelta(d);
            EXPECT_EQ(driver.ReadControllerValue(), c.mValue) << c.mWhat;
            EXPECT_EQ(driver.GetRemainder(), c.mRemainder) << c.mWhat;
            EXPECT_EQ(driver.ReadControllerDelta(), 0) << c.mWhat;
            continue;
        }
        cComboBoxWidget combo(nullptr);
        for (int i = 0; i < c.mUpper; ++i)
            combo.addItem(QString::number(i));
        // Not deleted here: the driver goes with the combo box at the end of the pass.
        auto* driver = new cComboBoxSwitchDriverQObject(&combo, "Combo", nullptr);
        driver->WriteSwitch(UBYTE(c.mStart));
        for (SWORD d : c.mDeltas)
            driver->WriteSwitchDelta(d);
        EXPECT_EQ(driver->GetFinePosition(), c.mValue) << c.mWhat;
        EXPECT_EQ(driver->ReadSwitch(), c.mRemainder) << c.mWhat;
        // The driver's own position and entry are checked at once, the widget's index only after
        // settling.
        DriversTest::Settle();
        EXPECT_EQ(combo.currentIndex(), c.mRemainder) << c.mWhat;
    }
}

TEST_F(ContinuousDrivers, LargeRangeStepsGrowWithTheTurnAndKeepTheSmallTurns)
{
    for (int range : {136, 1000, 65535})
    {
        for (int sign : {1, -1})
        {
            int previous = 0;
            for (int m = 13; m <= 32768; ++m)
            {
                // A signed 16-bit delta reaches -32768 but only +32767, so the upward pass ends
                // one turn earlier.
                if (sign > 0 && m == 32768)
                    break;
                const int steps = cUserControlCCDeltaDriver::LargeRangeSteps(sign * m, range);
                ASSERT_GE(steps, previous) << "range " << range << " delta " << sign * m;
                previous = steps;
            }
            // Exact agreement is asked only where the reference's byte arithmetic does not wrap;
            // for larger turns the loop above requires just that the steps never shrink.
            for (int m = 3; m <= 267; ++m)
                ASSERT_EQ(cUserControlCCDeltaDriver::LargeRangeSteps(sign * m, range),
                          ReferenceLargeRangeSteps(sign * m, range))
                    << "range " << range << " delta " << sign * m;
        }
    }
}

TEST_F(ContinuousDrivers, GenerateDeltaSends256UnitsPerTravel)
{
    mFader.UpdateToPos(0.0f);
    cUserControlCCGenerateDeltaDriver driver(&mFader, "Generator", 0, 1000, false);
    cProbeObject probe("Delta probe", 6);
    Subscribe(*driver.GetAudioObject(), probe, 4100, M_CONTINUOUS_CONTROLLER_DELTA);
    driver.WriteControllerDelta(50); // ignored
    EXPECT_EQ(mFader.GetPosition(), 0.0f);
    Tick();
    // A seventh of the travel is 256 / 7, about 36.57 units. Cutting each delta to 36 would add up
    // to 252, so the sum of 256 shows that the fractions are not lost between ticks.
    for (int i = 1; i <= 7; ++i)
    {
        mFader.UpdateToPos(i / 7.0f);
        Tick();
    }
    int sum = 0;
    // The probe's values are read as unsigned words; the cast restores the sign, as for -256,
    // which travels as 0xFF00.
    for (int d : Values(probe, 4100))
        sum += SWORD(d);
    EXPECT_EQ(sum, 256);
    EXPECT_EQ(Values(probe, 4100).size(), 7u);
    // The whole travel back within one tick has to arrive as a single delta.
    mFader.UpdateToPos(0.0f);
    Tick();
    EXPECT_EQ(SWORD(Values(probe, 4100).back()), -256);
}
