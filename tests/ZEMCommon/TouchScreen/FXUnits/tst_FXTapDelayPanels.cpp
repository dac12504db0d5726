// The tempo-synced delay panels on the engine's FX manager: the tap slots
// (invoked with chosen stamps) post the interval within the parameter's
// range or nothing, a display that loses its external control drops its
// half-made measure, the four mode switches show and hide the displays and
// selectors, the tapped tempo marks the notes the delay cannot reach, and
// the global displays move the engine's global tap tempo.

#include "FXControlUnitTestSupport.h"

#include "DedodUri/Core/FX/cFXGlobalTapTempo.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXTapDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXTapNoteWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"

#include <QDateTime>

#include <cstdlib>
#include <string>

namespace FXTapDelayPanelsTest
{
using namespace FXControlUnitTest;
using C = cFXTapDelayControls;

constexpr int cBucketBrigadeProgram = 34;
constexpr int cBeatDelayProgram = 35;

// One panel under test: the program to recall, the name handed to RecallEngine with it, and the
// class name the built panel must report through its meta object.
struct sPanelCase
{
    int mProgram;
    const char* mName;
    const char* mClass;
};
// Controls, the name lambda of the suite and the expected net name in the global display test each
// take whatever is not the bucket brigade for the stereo beat delay, so a third row needs a branch
// in all three.
const sPanelCase cPanels[] = {
    {cBucketBrigadeProgram, "Bucket Brigade", "cBucketBrigadeControlUnit"},
    {cBeatDelayProgram, "Delay", "cStereoBeatDelayControlUnit"},
};

// Each panel class has its own GetTapControls, so the concrete type must be found first. The
// static_cast holds because SetUp has asserted that the panel is one of the two classes in
// cPanels.
C& Controls(cFXControlUnitBase* panel)
{
    if (auto* bbd = qobject_cast<cBucketBrigadeControlUnit*>(panel))
        return bbd->GetTapControls();
    return static_cast<cStereoBeatDelayControlUnit*>(panel)->GetTapControls();
}

// isHidden reads the widget's own state, while isVisible is also false for as long as an ancestor
// is not shown. The mode checks therefore work without the form being on screen.
bool Shown(const QWidget* widget)
{
    return !widget->isHidden();
}
} // namespace FXTapDelayPanelsTest

using namespace FXTapDelayPanelsTest;

// Runs each test once per row of cPanels, with the row's program recalled on the engine and its
// panel built over that unit.
class FXTapDelayPanels : public cFXControlUnitFixture, public ::testing::WithParamInterface<sPanelCase>
{
protected:
    void SetUp() override
    {
        mWithEngine = true;
        cFXControlUnitFixture::SetUp();
        // The program is recalled before the panel is built, and both the program type and the
        // panel class are asserted. A fatal failure in SetUp keeps the test body from running on
        // the wrong panel.
        RecallEngine(cUnit, eIFXDSPProgType(GetParam().mProgram), GetParam().mName);
        ASSERT_EQ(eIFXDSPProgType(GetParam().mProgram), Unit(cUnit)->GetIFXDSPProgType());
        BuildPanel(cUnit);
        ASSERT_STREQ(GetParam().mClass, mPanel->metaObject()->className());
        Pump();
        Settle();
        // Without this tick, the one inside the first Press would be the sampling one and the
        // value posted there could go unseen.
        Tick(); // the first tick only samples
    }
    // The engine's object for the unit, found by a fixed registry name. It belongs to the
    // registry, and parameter words 0 and 1 read from it are the left and right delay times in ms.
    // The name has to stay in step with cUnit.
    static cFXManagerNetObject* Manager()
    {
        return static_cast<cFXManagerNetObject*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("FX Manager 04")));
    }
    // The dynamic_cast gives null for an object of another type, which the global display test
    // turns into a failure at once.
    static cFXGlobalTapTempo* Global()
    {
        return dynamic_cast<cFXGlobalTapTempo*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("FX Global Tap Tempo")));
    }
    // Calls a tap slot by name with a chosen stamp, so the intervals do not depend on how fast the
    // test runs. The slot must take a long, since invokeMethod matches the argument by its type
    // name, and a name that matches nothing fails with the slot's name. The direct call finishes
    // before the pumping starts. An ASSERT here leaves only this helper, not the calling test.
    void Press(const char* slot, long stamp)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(mPanel, slot, Qt::DirectConnection, Q_ARG(long, stamp))) << slot;
        // The post reaches the display's own object, the next tick the engine.
        Pump();
        Tick();
        Pump();
        Settle();
    }
    // Lets the change settle before returning, so the caller can check the displays straight away.
    void SetSwitch(cUserControlSwitch* control, UBYTE state)
    {
        control->SetState(state);
        Settle();
    }
};

TEST_P(FXTapDelayPanels, TapsPostTheIntervalWithinTheRange_ASlowTapTheLongest_AndAnythingElseNothing)
{
    cFXManagerNetObject* manager = Manager();
    ASSERT_NE(nullptr, manager);
    const UWORD rightBefore = manager->GetParameterWord(1);
    // Each row's interval is measured from the press before it.
    struct sRow
    {
        long mInterval;
        // Zero can stand for unchanged because the shortest time ever posted is 5.
        UWORD mLeft; // 0: unchanged
    };
    // The rows walk the edges: 4 ms is too short and 5 the shortest taken, 3000 and 3240 are held
    // at 2700, and from 3241 on nothing is posted. A rejected press still becomes the start of the
    // next interval: the 500 of the second row counts from the press that came only 4 ms after the
    // first.
    const sRow rows[] = {
        {4, 0}, {500, 500}, {4, 500}, {3241, 500}, {60000, 500}, {3000, 2700}, {700, 700}, {3240, 2700}, {5, 5},
    };
    long stamp = 1000000;
    const UWORD before = manager->GetParameterWord(0);
    Press("LeftTapPressed", stamp); // the first press only arms
    EXPECT_EQ(before, manager->GetParameterWord(0));
    for (const sRow& row : rows)
    {
        stamp += row.mInterval;
        Press("LeftTapPressed", stamp);
        EXPECT_EQ(row.mLeft != 0 ? row.mLeft : before, manager->GetParameterWord(0)) << row.mInterval;
    }
    EXPECT_EQ(rightBefore, manager->GetParameterWord(1));

    // The right side has its own slot: its first press only arms it.
    Press("RightTapPressed", stamp + 100);
    EXPECT_EQ(rightBefore, manager->GetParameterWord(1));
    // 600 ms after the right side's own first press. Had the slots shared their stamp, that first
    // press would have posted 100, the time since the last left tap.
    Press("RightTapPressed", stamp + 700);
    EXPECT_EQ(600, manager->GetParameterWord(1));
    EXPECT_EQ(5, manager->GetParameterWord(0));

    // A clock that went back posts nothing.
    Press("RightTapPressed", stamp - 5000);
    EXPECT_EQ(600, manager->GetParameterWord(1));
}

TEST_P(FXTapDelayPanels, ADisplayLosingItsExternalControlDropsItsHalfMadeMeasure)
{
    cFXManagerNetObject* manager = Manager();
    C& controls = Controls(mPanel);
    // A single press arms the slot and leaves the measure half made.
    Press("LeftTapPressed", 10000);
    ASSERT_TRUE(controls.GetSlot(C::TAP_LEFT).mArmed);
    // Connected again: still armed.
    ASSERT_TRUE(QMetaObject::invokeMethod(controls.mDisplays[C::TAP_LEFT], "ConnectionChanged", Q_ARG(bool, true)));
    EXPECT_TRUE(controls.GetSlot(C::TAP_LEFT).mArmed);
    ASSERT_TRUE(QMetaObject::invokeMethod(controls.mDisplays[C::TAP_LEFT], "ConnectionChanged", Q_ARG(bool, false)));
    EXPECT_FALSE(controls.GetSlot(C::TAP_LEFT).mArmed);
    // Had the measure survived, the press at 10400 would post 400, counted from 10000. It only
    // arms instead, and the 400 arrives with the press at 10800.
    const UWORD before = manager->GetParameterWord(0);
    Press("LeftTapPressed", 10400);
    EXPECT_EQ(before, manager->GetParameterWord(0));
    Press("LeftTapPressed", 10800);
    EXPECT_EQ(400, manager->GetParameterWord(0));
    // The other slots were never touched.
    for (int tap = C::TAP_LINKED; tap < C::cNumberOfTaps; ++tap)
        EXPECT_FALSE(controls.GetSlot(C::eTap(tap)).mArmed) << tap;
}

TEST_P(FXTapDelayPanels, TheFourModeSwitchesShowTheirDisplaysAndSelectors_InEveryCombination)
{
    C& controls = Controls(mPanel);
    // Each bit of the counter is one switch. Combination 5, for example, is BPM and linked without
    // lock or notes: the unit's BPM display shows, with the left and linked fraction selectors and
    // the note mode switch.
    for (int combination = 0; combination < 16; ++combination)
    {
        const bool bpm = (combination & 1) != 0;
        const bool locked = (combination & 2) != 0;
        const bool linked = (combination & 4) != 0;
        const bool notes = (combination & 8) != 0;
        SetSwitch(controls.mBPMMode, bpm ? 1 : 0);
        SetSwitch(controls.mGlobalLock, locked ? 1 : 0);
        SetSwitch(controls.mLink, linked ? 1 : 0);
        SetSwitch(controls.mNoteMode, notes ? 1 : 0);
        const std::string where = "bpm " + std::to_string(bpm) + " locked " + std::to_string(locked) + " linked " +
                                  std::to_string(linked) + " notes " + std::to_string(notes);
        const bool ms = !bpm;
        // In ms mode the lock decides between the unit's displays and the global pair, and the
        // link matters only while unlocked. In BPM mode there is one display, the unit's or the
        // global one, and the lock does not touch the selectors.
        EXPECT_EQ(ms && !locked, Shown(controls.mDisplays[C::TAP_LEFT])) << where;
        EXPECT_EQ(ms && !locked && linked, Shown(controls.mDisplays[C::TAP_LINKED])) << where;
        EXPECT_EQ(ms && !locked && !linked, Shown(controls.mDisplays[C::TAP_RIGHT])) << where;
        EXPECT_EQ(ms && locked, Shown(controls.mDisplays[C::TAP_GLOBAL_LEFT])) << where;
        EXPECT_EQ(ms && locked, Shown(controls.mDisplays[C::TAP_GLOBAL_RIGHT])) << where;
        EXPECT_EQ(bpm && !locked, Shown(controls.mDisplays[C::TAP_BPM])) << where;
        EXPECT_EQ(bpm && locked, Shown(controls.mDisplays[C::TAP_GLOBAL_BPM])) << where;
        EXPECT_EQ(bpm && notes, Shown(controls.mNotes[C::SIDE_LEFT])) << where;
        EXPECT_EQ(bpm && notes && linked, Shown(controls.mNotes[C::SIDE_LINKED])) << where;
        // The right selector and the linked one take turns, so with BPM on exactly two selectors
        // of the chosen kind show, the left one and one of these.
        EXPECT_EQ(bpm && notes && !linked, Shown(controls.mNotes[C::SIDE_RIGHT])) << where;
        EXPECT_EQ(bpm && !notes, Shown(controls.mFractions[C::SIDE_LEFT])) << where;
        EXPECT_EQ(bpm && !notes && linked, Shown(controls.mFractions[C::SIDE_LINKED])) << where;
        EXPECT_EQ(bpm && !notes && !linked, Shown(controls.mFractions[C::SIDE_RIGHT])) << where;
        EXPECT_EQ(bpm, Shown(controls.mNoteMode)) << where;
        for (QWidget* label : controls.mMsModeLabels)
            EXPECT_EQ(ms, Shown(label)) << where;
        for (QWidget* label : controls.mBPMModeLabels)
            EXPECT_EQ(bpm, Shown(label)) << where;
        // Whatever the mode, the pots, meters and the other switches stay.
        for (QWidget* always : {static_cast<QWidget*>(controls.mMeters[0]), static_cast<QWidget*>(controls.mMeters[1]),
                                static_cast<QWidget*>(controls.mBPMMode), static_cast<QWidget*>(controls.mLink)})
            EXPECT_TRUE(Shown(always)) << where;
    }
}

TEST_P(FXTapDelayPanels, ATappedTempoReachesTheSelectors_AndMarksTheNotesTheDelayCannotReach)
{
    C& controls = Controls(mPanel);
    // Whole (13), dotted whole (14) and dotted half (12) on the three note
    // selectors; at 100 BPM only the first two are too long.
    const UBYTE indices[C::cNumberOfSides] = {13, 14, 12};
    // Fifteen states lie evenly on 0 to 1, so state i sits at i / 14.
    for (int side = 0; side < C::cNumberOfSides; ++side)
        controls.mNotes[side]->UpdateToPos(float(indices[side]) / 14.0f);
    Press("BPMTapPressed", 50000);
    Press("BPMTapPressed", 50600);
    // 600 ms is 60000 / 600 = 100 BPM. The BPM tap writes the same left time word as the left tap
    // does.
    ASSERT_EQ(600, Manager()->GetParameterWord(0));
    // The tempo comes back to the selectors through events, so the test waits for one of them
    // before it checks them all.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return controls.mFractions[C::SIDE_RIGHT]->GetBPM() == 100;
    }));
    for (int side = 0; side < C::cNumberOfSides; ++side)
    {
        EXPECT_EQ(100, controls.mNotes[side]->GetBPM()) << side;
        EXPECT_EQ(100, controls.mFractions[side]->GetBPM()) << side;
        // State 13 itself counts as at the limit, state 12 does not.
        EXPECT_EQ(indices[side] >= 13, controls.mNotes[side]->IsAtNoteLimit()) << side;
    }
    // 500 ms is 120 BPM.
    Press("BPMTapPressed", 51100);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return controls.mNotes[C::SIDE_LEFT]->GetBPM() == 120;
    }));
}

// The BPM displays show the tempo of the CC 0 time as a whole number with no
// units, from 23 to 12000 BPM, every one whole within the display's box.
TEST_P(FXTapDelayPanels, TheBPMDisplaysShowTheDelaysTempoAsAWholeNumber_WholeInTheirBoxes)
{
    // The form and the panel are both shown here because the test asserts isVisible, which needs
    // every ancestor shown.
    C& controls = Controls(mPanel);
    mForm->show();
    mPanel->show();
    struct sCase
    {
        UWORD mMs;
        const char* mTempo;
    };
    // 1001 ms is 59.94 BPM and shows 59, so the fraction is cut and not rounded. 2700 ms is 22.2
    // BPM yet shows 23, the lowest tempo displayed.
    const sCase cases[] = {
        {500, "120"}, {1000, "60"}, {1001, "59"}, {600, "100"}, {2700, "23"}, {5, "12000"}, {30, "2000"},
    };
    for (const bool locked : {false, true})
    {
        SetSwitch(controls.mBPMMode, 1);
        SetSwitch(controls.mGlobalLock, locked ? 1 : 0);
        // Locked or not, the time is posted through the left wrapper, so the global BPM display
        // too has to follow the unit's own time.
        cValueWidgetBase* display = controls.mDisplays[locked ? C::TAP_GLOBAL_BPM : C::TAP_BPM];
        ASSERT_TRUE(display->isVisible());
        for (const sCase& c : cases)
        {
            SCOPED_TRACE(std::to_string(c.mMs) + " ms" + (locked ? ", locked" : ""));
            {
                // The inner braces end the lock before the wait below starts to pump and tick.
                cSyscallPollLocker lock;
                controls.mWrappers[C::TAP_LEFT]->PostContinuousControllerValue(c.mMs);
            }
            EXPECT_TRUE(WaitUntil([&] {
                Pump();
                Tick();
                Pump();
                Settle();
                return display->GetTextDisplay()->GetText() == QLatin1String(c.mTempo);
            })) << display->GetTextDisplay()->GetText().toStdString();
            EXPECT_EQ(c.mMs, Manager()->GetParameterWord(0));
            EXPECT_EQ(QString(), display->GetUnitsTextDisplay()->GetText());
            for (cTextDisplay* text : {display->GetTextDisplay(), display->GetUnitsTextDisplay()})
            {
                QString shown;
                QRect area, needed;
                // The needed rectangle is in the text's own coordinates, and adding the text's
                // position brings it into the display's. An empty text, as the units are here, has
                // nothing to fit and is passed over.
                if (text->ShownText(&shown, &area, &needed) && !shown.isEmpty())
                    EXPECT_TRUE(display->rect().contains(needed.translated(text->pos())))
                        << needed.translated(text->pos()).x() << ", " << needed.width() << " in " << display->width();
            }
        }
    }
}

TEST_P(FXTapDelayPanels, TheGlobalDisplaysMoveTheGlobalTapTempo_AndShowTheUnitsOwnTime)
{
    cFXGlobalTapTempo* global = Global();
    ASSERT_NE(nullptr, global);
    C& controls = Controls(mPanel);
    // The class names are compared as std::string because comparing two char pointers would
    // compare addresses.
    EXPECT_EQ(QStringLiteral("FXForm %1 4 AltControl 1")
                  .arg(GetParam().mClass == std::string("cBucketBrigadeControlUnit")
                           ? QStringLiteral("Bucket Brigade")
                           : QStringLiteral("Stereo Tap Delay")),
              NetName(controls.mWrappers[C::TAP_GLOBAL_LEFT]));
    const UWORD unitLeft = Manager()->GetParameterWord(0);
    Press("GlobalLeftTapPressed", 70000);
    Press("GlobalLeftTapPressed", 70750);
    EXPECT_TRUE(WaitUntil([&] {
        Pump();
        return global->GetGlobalMs() == 750;
    })) << global->GetGlobalMs();
    // The global tap moved only the global tempo; the unit's left time is as it was.
    EXPECT_EQ(unitLeft, Manager()->GetParameterWord(0));
    // The global range is 5 to 2700 ms; a slow tap gives its longest.
    Press("GlobalBPMTapPressed", 80000);
    // The 3000 ms between these presses is held at 2700.
    Press("GlobalBPMTapPressed", 83000);
    EXPECT_TRUE(WaitUntil([&] {
        Pump();
        return global->GetGlobalMs() == 2700;
    })) << global->GetGlobalMs();
    Press("GlobalRightTapPressed", 90000);
    // 4 ms is below the range, so the 2700 from before must still stand.
    Press("GlobalRightTapPressed", 90004);
    Pump();
    EXPECT_EQ(2700, global->GetGlobalMs());
}

// The suffixes are spelled out because test names may not hold spaces, as "Bucket Brigade" does,
// and must differ from row to row.
INSTANTIATE_TEST_SUITE_P(BothPanels, FXTapDelayPanels, ::testing::ValuesIn(cPanels),
                         [](const ::testing::TestParamInfo<sPanelCase>& info) {
                             return info.param.mProgram == cBucketBrigadeProgram ? std::string("BucketBrigade")
                                                                                 : std::string("StereoBeatDelay");
                         });

// Taps are measured as the difference of two such stamps, and a negative difference posts nothing,
// so a stamp that went back would lose a tap. Equal stamps are allowed, since many calls fall
// within one millisecond.
TEST(FXTapStamps, PressStampsAreEpochMillisecondsThatNeverGoBack)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    qint64 last = cValueWidgetBase::PressTimeStamp();
    EXPECT_LE(std::abs(last - now), 5000);
    for (int i = 0; i < 10000; ++i)
    {
        const qint64 stamp = cValueWidgetBase::PressTimeStamp();
        ASSERT_GE(stamp, last);
        last = stamp;
    }
}
