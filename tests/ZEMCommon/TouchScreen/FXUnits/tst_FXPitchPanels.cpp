// The pitch panels: the doubler's shades following "Mod On" and letting
// presses through, its level pots on the fader law; the vocal shifter's
// flatten words, its octave button's two words, and the linked view acting
// on the left channel.

#include "FXControlUnitTestSupport.h"

#include "TestSupport/DriverNamed.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "ZEMCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <QtTest/QTest>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace FXPitchPanelsTest
{
using namespace FXControlUnitTest;
// These numbers go to Build as plain ints and are cast there to eIFXDSPProgType, so each must be
// paired with the panel class of the same program.
constexpr int cVocalShiftProgram = 25;
constexpr int cPitchDoublerProgram = 26;

// Expected places are written in the layout's own units and scaled here, so the tables below need
// no change when the scale does.
QRect PitchDesigned(int x, int y, int w, int h)
{
    return cFXGUIIdentity::GetResizedRect(x, y, w, h);
}

// The name display: the panel's own text display at its place.
bool PitchNameDisplayAt(const QWidget* panel, const QRect& place)
{
    // Only direct children are searched, so a text display nested inside another of the panel's
    // widgets can't be taken for the name display.
    for (const cTextDisplay* display : panel->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        if (display->geometry() == place)
            return true;
    return false;
}

// Each CC's driver by its name, of the controller kind the binding table
// gives (0 delta, 1 absolute, 2 non-linear).
void ExpectPitchKinds(const cFXControlUnitBase* panel, std::initializer_list<std::pair<int, int>> kinds)
{
    // A driver's name is the control unit's name, the unit counted from one, then "ParamControl"
    // and the CC counted from one. With the doubler in unit 4, CC 2 is "FXForm Pitch Doubler 4
    // ParamControl 3".
    const std::string prefix = std::string(panel->GetControlUnitName()) + " " + std::to_string(cUnit + 1) + " ";
    for (const auto& kind : kinds)
    {
        const cUserControlDriverWrapper* driver =
            DriverNamed(panel, prefix + "ParamControl " + std::to_string(kind.first + 1));
        // A missing driver ends this helper and leaves the remaining pairs unchecked, but the
        // calling test carries on.
        ASSERT_NE(driver, nullptr) << kind.first;
        EXPECT_EQ(int(driver->GetKind()), kind.second) << "CC " << kind.first;
    }
}

// Reads the word held by the driver's interpreter, so a test sees the parameter itself and not how
// a widget shows it.
UWORD Value(cUserControlDriverWrapper* wrapper)
{
    return wrapper->GetValueInterpreter()->GetValue();
}
} // namespace FXPitchPanelsTest

using namespace FXPitchPanelsTest;

// Builds one panel on the shared unit and plays the engine's side. FromUnit posts a controller
// word as the unit would, and Deliver lets messages and queued GUI work arrive before anything is
// checked.
class FXPitchPanels : public cFXControlUnitFixture
{
protected:
    template<typename tPanel>
    tPanel* Build(int program)
    {
        // The template argument must be the class that the program number builds, since the cast
        // gives null for any other panel.
        auto* panel = qobject_cast<tPanel*>(BuildPanel(cUnit, eIFXDSPProgType(program)));
        // The form and the panel are both shown because childAt, used by the shade test, finds
        // visible children only.
        mForm->show();
        panel->show();
        Pump();
        Settle();
        return panel;
    }
    void FromUnit(cUserControlDriverWrapper* wrapper, UWORD word)
    {
        {
            // The lock covers the post alone. The inner block ends before Deliver, so the pump
            // never runs while this thread still holds it.
            cSyscallPollLocker lock;
            wrapper->PostContinuousControllerValue(word);
        }
        Deliver();
    }
    void Deliver()
    {
        Pump();
        Settle();
        Settle();
    }
};

// The doubler's left half where its layout puts it; the right half repeats it
// 450 to 452 units further right.
TEST_F(FXPitchPanels, TheDoublersHalvesStandOnTheirRectangles)
{
    auto* doubler = Build<cPitchDoublerControlUnit>(cPitchDoublerProgram);
    ASSERT_NE(nullptr, doubler);
    using P = cPitchDoublerControlUnit;
    // Both sides are listed with the left half's rectangles. The right half's expected places are
    // worked out from these in the loop, so the rectangles returned for the right side go unused.
    const auto items = [&](P::eSide side) {
        const P::sChannel& c = doubler->GetChannel(side);
        return std::vector<std::pair<const QWidget*, QRect>>{
            {c.mDelay, {35, 116, 58, 97}},      {c.mDelayValue, {32, 224, 64, 24}},
            {c.mCents, {123, 40, 58, 173}},     {c.mCentsValue, {129, 224, 44, 24}},
            {c.mSpeed, {265, 48, 40, 40}},      {c.mDepth, {210, 102, 40, 40}},
            {c.mLevel, {256, 172, 40, 40}},     {c.mLevelValue, {207, 224, 44, 24}},
            {c.mModulation, {207, 55, 47, 32}}, {c.mActive, {208, 44, 45, 16}},
            {c.mShade, {198, 14, 122, 165}}};
    };
    // The two lists share one order, so index i is the same control on either side, and a failure
    // prints that index.
    const auto left = items(P::LEFT), right = items(P::RIGHT);
    for (size_t i = 0; i < left.size(); ++i)
    {
        const QRect& r = left[i].second;
        ASSERT_TRUE(left[i].first != nullptr && right[i].first != nullptr) << i;
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(r.x(), r.y(), r.width(), r.height()), left[i].first->geometry()) << i;
        // The right half isn't an exact copy, so each control may sit 450, 451 or 452 units
        // further on. The delay pot at x 35 may stand at 485, 486 or 487. The shift is added
        // before scaling, so rounding happens as in the layout.
        bool shifted = false;
        for (int shift = 450; shift <= 452; ++shift)
            shifted = shifted || right[i].first->geometry() ==
                                     cFXGUIIdentity::GetResizedRect(r.x() + shift, r.y(), r.width(), r.height());
        EXPECT_TRUE(shifted) << i;
    }
    // The width pot exists once for the whole unit and stands between the halves, so it is checked
    // apart from the pairs.
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(374, 119, 40, 40), doubler->GetWidth()->geometry());
}

TEST_F(FXPitchPanels, TheDoublersShadesFollowModOn_AndPressesReachTheControlsBeneath)
{
    auto* doubler = Build<cPitchDoublerControlUnit>(cPitchDoublerProgram);
    ASSERT_NE(nullptr, doubler);
    const auto& left = doubler->GetChannel(cPitchDoublerControlUnit::LEFT);
    const auto& right = doubler->GetChannel(cPitchDoublerControlUnit::RIGHT);
    EXPECT_FALSE(left.mShade->isHidden());
    EXPECT_FALSE(right.mShade->isHidden());
    // Wrapper 5 carries "Mod On". The word 0x8000 is off and 0x8010, one step of 16 above it, is
    // on. Only the left shade may react, which shows that each half listens to its own parameter.
    FromUnit(left.mWrappers[5], 0x8010);
    EXPECT_TRUE(left.mShade->isHidden());
    EXPECT_FALSE(right.mShade->isHidden());
    FromUnit(left.mWrappers[5], 0x8000);
    EXPECT_FALSE(left.mShade->isHidden());

    // What lies under the shown shade answers a press there.
    const QPoint speed = right.mSpeed->geometry().center();
    // The press point has to lie under a shade that is still shown, otherwise the next check would
    // prove nothing. The right shade qualifies because its "Mod On" was not touched.
    ASSERT_TRUE(right.mShade->geometry().contains(speed));
    // childAt passes over widgets that are transparent to the mouse, so getting the pot back means
    // the shade above it doesn't take the press.
    EXPECT_EQ(right.mSpeed, doubler->childAt(speed));

    // The level pots run from off to unity along the fader law.
    EXPECT_EQ(cUserControl::NON_LINEAR, left.mWrappers[4]->GetKind());
    // Wrappers are indexed in binding order, not by CC: the left channel's wrapper 4 is bound to
    // CC 2, which the name counts as 3.
    EXPECT_EQ(QStringLiteral("FXForm Pitch Doubler 4 ParamControl 3"), NetName(left.mWrappers[4]));
    EXPECT_EQ(cUserControl::DELTA, left.mWrappers[0]->GetKind());
}

TEST_F(FXPitchPanels, FlattenPostsNoShiftToTheChannelsThreeParameters_AndTheOctaveButtonHasTwoWords)
{
    auto* shifter = Build<cVocalShifterControlUnit>(cVocalShiftProgram);
    ASSERT_NE(nullptr, shifter);
    // Left: +5 semitones, -30 cents, an octave down; right: +2 semitones.
    FromUnit(shifter->GetWrapper(1), 0x8050);
    // Words are offsets from 0x8000, which is no shift. A semitone is 16, so +5 is 0x8050. A cent
    // is 1, so -30 is 0x7FE2. The octave switch moves by 16, so one octave down is 0x7FF0.
    FromUnit(shifter->GetWrapper(0), 0x8000 - 30);
    FromUnit(shifter->GetWrapper(2), 0x7FF0);
    FromUnit(shifter->GetWrapper(4), 0x8020);
    const auto& left = shifter->GetSet(cVocalShifterControlUnit::LEFT);
    // State 0 is the octave down and state 1 is no shift, as the check after the flatten shows.
    EXPECT_EQ(0, left.mOctave->GetCurrentState());
    // The octave pair mirror each other.
    EXPECT_EQ(0, shifter->GetSet(cVocalShifterControlUnit::LINKED).mOctave->GetCurrentState());

    // Press and release are sent apart, because the button must post its words on both.
    QTest::mousePress(left.mFlatten, Qt::LeftButton);
    Deliver();
    for (UWORD cc : {UWORD(0), UWORD(1), UWORD(2)})
        EXPECT_EQ(0x8000, Value(shifter->GetWrapper(cc))) << cc;
    EXPECT_EQ(1, left.mOctave->GetCurrentState());
    // The right channel's +2 semitones must survive, since the left button flattens CCs 0 to 2
    // only.
    EXPECT_EQ(0x8020, Value(shifter->GetWrapper(4)));
    // The release posts again.
    FromUnit(shifter->GetWrapper(1), 0x8050);
    // The semitones were set to +5 again while the button was held, so only a second post on
    // release can bring the word back to 0x8000.
    QTest::mouseRelease(left.mFlatten, Qt::LeftButton);
    Deliver();
    EXPECT_EQ(0x8000, Value(shifter->GetWrapper(1)));

    // Pressing the octave button steps between its two words only.
    shifter->GetSet(cVocalShifterControlUnit::RIGHT).mOctave->SetState(0);
    Deliver();
    // State 0 of the right button posts the same octave-down word as the left one, on the right
    // channel's own CC 5.
    EXPECT_EQ(0x7FF0, Value(shifter->GetWrapper(5)));
}

TEST_F(FXPitchPanels, TheLinkedViewActsOnTheLeftChannel_AndUnlinkingShowsTheRightOnesValues)
{
    auto* shifter = Build<cVocalShifterControlUnit>(cVocalShiftProgram);
    const auto& right = shifter->GetSet(cVocalShifterControlUnit::RIGHT);
    const auto& linked = shifter->GetSet(cVocalShifterControlUnit::LINKED);
    const auto& left = shifter->GetSet(cVocalShifterControlUnit::LEFT);
    // Unlinked is the starting view. The right and linked sets share the same places, so exactly
    // one of them may be shown at a time.
    EXPECT_FALSE(right.mSemitones->isHidden());
    EXPECT_TRUE(linked.mSemitones->isHidden());
    EXPECT_EQ(right.mSemitones->geometry(), linked.mSemitones->geometry());
    // The right channel gets +3 semitones as a marker. It is read again after each linked action,
    // so a change that reached the wrong channel would show.
    FromUnit(shifter->GetWrapper(4), 0x8030);

    // CC 7 is the link switch: 0x8010 links and 0x8000 unlinks. The whole set of four controls has
    // to change over together.
    FromUnit(shifter->GetWrapper(7), 0x8010);
    for (QWidget* widget : {static_cast<QWidget*>(right.mSemitones), static_cast<QWidget*>(right.mCents),
                            static_cast<QWidget*>(right.mOctave), static_cast<QWidget*>(right.mFlatten)})
        EXPECT_TRUE(widget->isHidden());
    for (QWidget* widget : {static_cast<QWidget*>(linked.mSemitones), static_cast<QWidget*>(linked.mCents),
                            static_cast<QWidget*>(linked.mOctave), static_cast<QWidget*>(linked.mFlatten)})
        EXPECT_FALSE(widget->isHidden());

    // The linked semitone pot moves the left one, and the left parameter.
    linked.mSemitones->UpdateToPos(0.75f);
    Deliver();
    // The left pot's position is checked before the tick and the parameter's word after it.
    EXPECT_FLOAT_EQ(0.75f, left.mSemitones->GetPosition());
    Tick();
    Deliver();
    // The exact word depends on the pot's scale, so the test asks only that it left 0x8000, which
    // a position of 0.75 must cause.
    EXPECT_NE(0x8000, Value(shifter->GetWrapper(1)));
    EXPECT_EQ(0x8030, Value(shifter->GetWrapper(4)));
    // The right half's flatten flattens the left channel.
    QTest::mouseClick(linked.mFlatten, Qt::LeftButton);
    Deliver();
    EXPECT_EQ(0x8000, Value(shifter->GetWrapper(1)));
    EXPECT_EQ(0x8030, Value(shifter->GetWrapper(4)));

    // Unlinking copies nothing across: the right channel still has its 0x8030 when its own
    // controls return.
    FromUnit(shifter->GetWrapper(7), 0x8000);
    EXPECT_FALSE(right.mSemitones->isHidden());
    EXPECT_TRUE(linked.mSemitones->isHidden());
    EXPECT_EQ(0x8030, Value(shifter->GetWrapper(4)));
}

// The shifter's knobs write their values over the knobs' dark faces: the
// program's own text check finds each of the four shown values and none
// of them faint there.
TEST_F(FXPitchPanels, TheShiftersKnobValuesReadAgainstTheKnobsUnderThem)
{
    auto* shifter = Build<cVocalShifterControlUnit>(cVocalShiftProgram);
    const auto& left = shifter->GetSet(cVocalShifterControlUnit::LEFT);
    const auto& right = shifter->GetSet(cVocalShifterControlUnit::RIGHT);
    // An empty display could not be reported as faint or too long, so each value must hold text
    // before the check below means anything.
    for (cRotaryValueWidget* knob : {left.mSemitones, left.mCents, right.mSemitones, right.mCents})
        ASSERT_FALSE(knob->GetTextDisplay()->GetText().trimmed().isEmpty());
    // Each misfit becomes a failure of its own with its description, and an empty result passes.
    for (const sTextMisfit& misfit : cTextFitCheck::Check({shifter}, {}, eTextCheck::FitAndLegibility))
        ADD_FAILURE() << misfit.Describe().toStdString();
}

// The boxes both panels share, the "Active" labels, the controller kind of
// every binding, and the vocal shifter's rows with its linked set on the
// right-hand one.
TEST_F(FXPitchPanels, BoxesLabelsBindingKindsAndTheShiftersRows_AreTheirTables)
{
    auto* doubler = Build<cPitchDoublerControlUnit>(cPitchDoublerProgram);
    ASSERT_NE(nullptr, doubler);
    const auto* library = doubler->findChild<cFXLibraryScroller*>();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->geometry(), PitchDesigned(338, 227, 115, 24));
    EXPECT_TRUE(PitchNameDisplayAt(doubler, PitchDesigned(338, 206, 115, 24)));
    for (auto side : {cPitchDoublerControlUnit::LEFT, cPitchDoublerControlUnit::RIGHT})
        EXPECT_EQ(doubler->GetChannel(side).mActive->GetText(), QStringLiteral("Active")) << side;
    // Each pair is a CC and its kind. The first six are the left channel's, the next six the right
    // channel's in the same order, and CC 8 stands alone. CCs 2 and 3, the level pots, are the
    // only non-linear ones.
    ExpectPitchKinds(
        doubler,
        {{0, 0}, {12, 0}, {4, 1}, {6, 1}, {2, 2}, {10, 1}, {1, 0}, {13, 0}, {5, 1}, {7, 1}, {3, 2}, {11, 1}, {8, 1}});

    auto* shifter = Build<cVocalShifterControlUnit>(cVocalShiftProgram);
    ASSERT_NE(nullptr, shifter);
    library = shifter->findChild<cFXLibraryScroller*>();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->geometry(), PitchDesigned(539, 41, 134, 28));
    EXPECT_TRUE(PitchNameDisplayAt(shifter, PitchDesigned(539, 21, 134, 28)));
    // CCs 0 and 3, the cents of the left and right channels, are delta controls, and the other six
    // are absolute.
    ExpectPitchKinds(shifter, {{1, 1}, {0, 0}, {2, 1}, {4, 1}, {3, 0}, {5, 1}, {7, 1}, {6, 1}});
    using V = cVocalShifterControlUnit;
    // The x positions are written out because no single offset links the rows: the octave button
    // is 6 units right of the semitone pot on the left half, but 8 on the right.
    const struct
    {
        V::eSet set;
        int semitonesX, centsX, octaveX, flattenX;
    } rows[] = {
        {V::LEFT, 69, 236, 75, 243},
        {V::RIGHT, 488, 655, 496, 660},
        {V::LINKED, 488, 655, 496, 660},
    };
    for (const auto& row : rows)
    {
        // The trace adds the set to any failure inside the loop, as the three rows run the same
        // checks.
        SCOPED_TRACE(row.set);
        const V::sSet& set = shifter->GetSet(row.set);
        // Heights and sizes are common to all the rows: pots at y 96 and 66 square, buttons at y
        // 203 and 51 by 37.
        EXPECT_EQ(set.mSemitones->geometry(), PitchDesigned(row.semitonesX, 96, 66, 66));
        EXPECT_EQ(set.mCents->geometry(), PitchDesigned(row.centsX, 96, 66, 66));
        EXPECT_EQ(set.mOctave->geometry(), PitchDesigned(row.octaveX, 203, 51, 37));
        EXPECT_EQ(set.mFlatten->geometry(), PitchDesigned(row.flattenX, 203, 51, 37));
    }
    EXPECT_EQ(shifter->GetLink()->geometry(), PitchDesigned(369, 38, 51, 37));
}
