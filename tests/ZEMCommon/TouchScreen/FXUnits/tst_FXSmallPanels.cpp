// The dimension chorus's mode buttons mirroring the hidden mode switch, the
// rotary speaker's separation pot following the microphone switch, the
// sub-harmonic meters' steps, and the four memory-test panels' lamps.

#include "FXControlUnitTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "TestSupport/cLinkCommandRecorder.h"

#include "DedodUri/Core/FX/cFXManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/DimensionControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestV2FXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestV3FXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestV4FXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXPageLabel.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <QSignalSpy>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace FXSmallPanelsTest
{
using namespace FXControlUnitTest;
// These stay plain ints because Build() makes the cast to eIFXDSPProgType. The same numbers stand
// as literals in the table of the last test.
constexpr int cSubHarmonicProgram = 13;
constexpr int cRotatorProgram = 27;
constexpr int cDimensionProgram = 39;

// Whether the meter shows its lit picture around a point rather than its
// unlit one: the nearer of the two over the few pixels around it.
bool LitAt(cMeterWidget* meter, const sMeterWidgetImages* images, QPoint point)
{
    // Everything is brought to ARGB32 so that the grabbed widget and the two pictures are compared
    // pixel for pixel in one format.
    const QImage shown = cPictureWork::Converted(meter->grab().toImage(), QImage::Format_ARGB32);
    // The pictures are stretched to the size of the grabbed meter without keeping their
    // proportions, so one coordinate means the same spot in all three images, even after a test
    // has resized the meter.
    const auto scaled = [&shown](const QImage& picture) {
        return cPictureWork::Converted(picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                       QImage::Format_ARGB32);
    };
    const QImage lit = scaled(images->mLitImage);
    const QImage unlit = scaled(images->mUnlitImage);
    // The distance of two colours is the sum of their red, green and blue differences; alpha is
    // left out.
    const auto apart = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int fromLit = 0;
    int fromUnlit = 0;
    // A square of 7 by 7 pixels centred on the point and clipped to the image. Around (6, 85) on a
    // meter of 12 by 90 it covers x 3 to 9 and y 82 to 88.
    const QRect around = QRect(point - QPoint(3, 3), QSize(7, 7)) & shown.rect();
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
        {
            fromLit += apart(shown.pixelColor(x, y), lit.pixelColor(x, y));
            fromUnlit += apart(shown.pixelColor(x, y), unlit.pixelColor(x, y));
        }
    // A tie counts as unlit. So does a point whose square lies wholly outside the image, as both
    // sums then stay 0.
    return fromLit < fromUnlit;
}
} // namespace FXSmallPanelsTest

using namespace FXSmallPanelsTest;

// Gives the panel tests three steps: Build() makes and shows a panel, FromUnit() posts a
// controller word to one of its wrappers, and Level() sends a meter level through the repeater.
// Each of them pumps before it returns or waits, so the checks that follow see the outcome.
class FXSmallPanels : public cFXControlUnitFixture
{
protected:
    // Returns null when BuildPanel() yields no panel or one of another type, since the cast is
    // dynamic. The callers therefore assert on the result before they use it.
    template<typename tPanel>
    tPanel* Build(int program)
    {
        auto* panel = dynamic_cast<tPanel*>(BuildPanel(cUnit, eIFXDSPProgType(program)));
        mForm->show();
        if (panel != nullptr)
            panel->show();
        Pump();
        Settle();
        return panel;
    }
    // Posts the word as a value arriving for the control, not as a touch on the widget. Words here
    // count in steps of 16 from the parameter's minimum, so 0x8030 is the fourth value of a range
    // that starts at 0x8000.
    void FromUnit(cUserControlDriverWrapper* wrapper, UWORD word)
    {
        {
            // The lock is held for the post alone; the inner block ends it before Pump() and
            // Settle() run.
            cSyscallPollLocker lock;
            wrapper->PostContinuousControllerValue(word);
        }
        Pump();
        Settle();
        Settle();
    }
    // Needs the repeater, so tests call StartRepeater() before they use it. The point selects what
    // is sent, while the meter is only the widget waited on, so the two have to belong together.
    void Level(UWORD point, SWORD level, cMeterWidget* meter)
    {
        mRepeater->Level(point, level);
        Pump();
        // A fatal assertion in a helper ends the helper only: the calling test goes on with its
        // next line after a failure here.
        ASSERT_TRUE(WaitUntil([&] { return meter->GetMeterLevelProperty() == level; })) << level;
    }
};

// Checks both directions: a click on a button has to move the hidden switch, and a word from the
// unit has to move the switch and the lit button together.
TEST_F(FXSmallPanels, TheDimensionsModeButtonsMirrorTheHiddenModeSwitch)
{
    auto* dimension = Build<cDimensionControlUnit>(cDimensionProgram);
    ASSERT_NE(nullptr, dimension);
    cUserControlSwitch* mode = dimension->GetControls().Switch(0);
    EXPECT_TRUE(mode->isHidden());
    EXPECT_TRUE(dimension->GetModeButton(0)->GetIsOn());

    QTest::mouseClick(dimension->GetModeButton(3), Qt::LeftButton);
    Settle();
    EXPECT_EQ(3, mode->GetCurrentState());
    // Exactly one button may be on, so the other ones are checked as well as the clicked one.
    for (int i = 0; i < cDimensionControlUnit::cNumberOfModes; ++i)
        EXPECT_EQ(i == 3, dimension->GetModeButton(i)->GetIsOn()) << i;
    // The selected one again: still on, nothing changes.
    QTest::mouseClick(dimension->GetModeButton(3), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(dimension->GetModeButton(3)->GetIsOn());
    EXPECT_EQ(3, mode->GetCurrentState());

    // Values 6 to 8 lie beyond the buttons: E.
    FromUnit(dimension->GetControls().Wrapper(0), 0x8070);
    // 0x8070 is 7 steps of 16 above 0x8000, so value 7; the switch stops at its last state, 5, and
    // the last button lights.
    EXPECT_EQ(5, mode->GetCurrentState());
    EXPECT_TRUE(dimension->GetModeButton(5)->GetIsOn());
    EXPECT_FALSE(dimension->GetModeButton(3)->GetIsOn());
    FromUnit(dimension->GetControls().Wrapper(0), 0x8000);
    EXPECT_TRUE(dimension->GetModeButton(0)->GetIsOn());
}

// Each mode button's place and word, and the meter's place.
TEST_F(FXSmallPanels, TheDimensionsModeButtonsStandOnTheirPlacesAndWords)
{
    auto* dimension = Build<cDimensionControlUnit>(cDimensionProgram);
    ASSERT_NE(nullptr, dimension);
    // The rectangles are in layout coordinates and go through GetResizedRect() before they are
    // compared. The first five buttons adjoin at a pitch of 44; the sixth stands apart, 14 further
    // right and a little shorter.
    const struct
    {
        QRect place;
        UWORD word;
    } buttons[] = {{{100, 49, 44, 64}, 0x8000}, {{144, 49, 44, 64}, 0x8010}, {{188, 49, 44, 64}, 0x8020},
                   {{232, 49, 44, 64}, 0x8030}, {{276, 49, 44, 64}, 0x8040}, {{334, 51, 44, 60}, 0x8050}};
    // The table and the loop are written for six buttons, so a change in the number of modes has
    // to stop the test here.
    ASSERT_EQ(6, cDimensionControlUnit::cNumberOfModes);
    for (int i = 0; i < 6; ++i)
    {
        const QRect& r = buttons[i].place;
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(r.x(), r.y(), r.width(), r.height()),
                  dimension->GetModeButton(i)->geometry())
            << i;
        FromUnit(dimension->GetControls().Wrapper(0), buttons[i].word);
        EXPECT_TRUE(dimension->GetModeButton(i)->GetIsOn()) << i;
    }
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(463, 40, 6, 191), dimension->GetMeter()->geometry());
}

// The dimension chorus loaded in the engine's FX manager of the unit.
class FXDimensionInTheEngine : public FXSmallPanels
{
protected:
    void SetUp() override
    {
        // Set ahead of the base class's SetUp() so that the flag is already in place while that
        // runs.
        mWithEngine = true;
        FXSmallPanels::SetUp();
        RecallEngine(cUnit, eIFXDSPProgType(cDimensionProgram), "Dimension Chorus");
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs with
        // another program in the unit.
        ASSERT_EQ(eIFXDSPProgType(cDimensionProgram), Unit(cUnit)->GetIFXDSPProgType());
    }
    static cFXManagerNetObject* Manager()
    {
        // The object is looked up by name on each call and cast without a type check, so the name
        // has to belong to an FX manager. The 04 is a literal and does not follow cUnit.
        return static_cast<cFXManagerNetObject*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("FX Manager 04")));
    }
    // Ticks until the engine holds the word on the CC.
    bool EngineHolds(int cc, UWORD word)
    {
        // Each try ticks, pumps and settles before it reads, so the word gets a new chance to
        // reach the engine on every round. The whole word is compared, not just the step.
        return WaitUntil([&] {
            Tick();
            Pump();
            Settle();
            return Manager()->GetParameterWord(UBYTE(cc)) == word;
        });
    }
};

// A mode button sends its mode as an eighth of the mode's travel, the use
// switch Insert and Send.
TEST_F(FXDimensionInTheEngine, EachModeButtonAndTheUseSwitchSendTheirWordsToTheEngine)
{
    // No program is passed here, as SetUp() has already recalled the dimension chorus in the
    // engine.
    auto* dimension = dynamic_cast<cDimensionControlUnit*>(BuildPanel(cUnit));
    ASSERT_NE(nullptr, dimension);
    mForm->show();
    dimension->show();
    Pump();
    Settle();
    ASSERT_NE(nullptr, Manager());
    Tick(); // the first tick only samples
    const UWORD words[] = {0x8000, 0x8010, 0x8020, 0x8030, 0x8040, 0x8050};
    // Each button comes once and in mixed order. Neighbours differ, so after a click the word left
    // by the previous one cannot satisfy the wait.
    for (int button : {3, 5, 1, 0, 4, 2})
    {
        QTest::mouseClick(dimension->GetModeButton(button), Qt::LeftButton);
        EXPECT_TRUE(EngineHolds(0, words[button])) << button << ": " << Manager()->GetParameterWord(0);
    }

    // The use switch starts in its first position: one click gives the second, 0x8010, and the
    // next wraps back to 0x8000.
    cUserControlSwitch* use = dimension->GetControls().Switch(1);
    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_TRUE(EngineHolds(1, 0x8010)) << Manager()->GetParameterWord(1);
    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_TRUE(EngineHolds(1, 0x8000)) << Manager()->GetParameterWord(1);
}

// The output meter's ten segments: each lights at its threshold and not one below.
TEST_F(FXSmallPanels, TheDimensionsMeterLightsEachSegmentAtItsThreshold)
{
    auto* dimension = Build<cDimensionControlUnit>(cDimensionProgram);
    ASSERT_NE(nullptr, dimension);
    // -48, -38, -34.6, -31.3, -28, -24.3, -21.3, -18, -15.5 and -13 dB.
    const GAIN thresholds[10] = {-12288, -9728, -8857, -8012, -7168, -6220, -5452, -4608, -3968, -3328};
    cMeterWidget* meter = dimension->GetMeter();
    const int maxPixels = meter->GetMaxPixels();
    // With no pixels every expected level would be 0 and the checks below would prove nothing.
    ASSERT_GT(maxPixels, 0);
    // Partly lit levels are cut down to whole pixels: with 191 pixels, three segments give 57.3
    // and so 57. All ten return the maximum itself, free of float rounding.
    const auto pixelsOf = [&](int segments) {
        return segments == 10 ? maxPixels : int(segments * (float(maxPixels) / 10));
    };
    // The gains have 256 steps to the dB: -48 dB is -12288, and -34.6 dB is -8857.6, cut to -8857.
    // In the first round -12289 has to light nothing and -12288 one segment.
    for (int k = 0; k < 10; ++k)
    {
        SCOPED_TRACE(k);
        meter->NewMeterValueLog(GAIN(thresholds[k] - 1), GAIN(thresholds[k] - 1));
        EXPECT_EQ(meter->GetInnerMeter()->GetLevel(), pixelsOf(k));
        meter->NewMeterValueLog(thresholds[k], thresholds[k]);
        EXPECT_EQ(meter->GetInnerMeter()->GetLevel(), pixelsOf(k + 1));
    }
}

// The pot is shown for three microphones and hidden for one or two, and each word that leaves it
// hidden also has to ask for the controller's disconnection.
TEST_F(FXSmallPanels, TheRotarySeparationPotStandsForThreeMicrophonesOnly_AndLetsTheControllerGoFirst)
{
    // The flag is global, so it is set just around the building of the panel. It is put back
    // before the assertion, since a failure there would return and leave it changed for later
    // tests.
    const bool touchAttaches = gExternalControlSuspendMouseControl;
    gExternalControlSuspendMouseControl = true;
    auto* rotary = Build<cRotarySpeakerControlUnit>(cRotatorProgram);
    gExternalControlSuspendMouseControl = touchAttaches;
    ASSERT_NE(nullptr, rotary);
    cFXPanelControls& controls = rotary->GetControls();
    cRotaryWidget* separation = controls.Rotary(cRotarySpeakerControlUnit::cSeparationCC);
    cUserControlDriverWrapper* microphones = controls.Wrapper(cRotarySpeakerControlUnit::cMicrophonesCC);
    EXPECT_TRUE(separation->isHidden());
    EXPECT_TRUE(rotary->GetSeparationImage()->isHidden());
    // The parameter's minimum stands for one microphone, and each further one adds 16: three
    // microphones are the minimum plus 32.
    const UWORD one = FXControlUnitParts::ParameterType(rotary, cRotarySpeakerControlUnit::cMicrophonesCC).mMin;
    // The spy has to exist before the first row, because it counts only signals sent after its
    // creation.
    QSignalSpy released(separation, &cUserControl::DisconnectionRequested);

    const struct
    {
        int mMicrophones;
        bool mShown;
    } rows[] = {{2, false}, {3, true}, {2, false}, {3, true}, {1, false}};
    // Counts the rows that hide the pot: 1, 1, 2, 2, 3 over the five rows. The first row counts
    // too, although the pot is hidden already, and the rows that show it must add nothing.
    int releases = 0;
    for (const auto& row : rows)
    {
        FromUnit(microphones, UWORD(one + 16 * (row.mMicrophones - 1)));
        EXPECT_EQ(row.mShown, !separation->isHidden()) << row.mMicrophones;
        EXPECT_EQ(row.mShown, !rotary->GetSeparationImage()->isHidden()) << row.mMicrophones;
        if (!row.mShown)
            ++releases;
        EXPECT_EQ(releases, released.count()) << row.mMicrophones;
    }

    // The mains depth's three positions on a range of 20: a deeper value set
    // elsewhere shows the third, and the next press wraps to depth 1.
    cUserControlSwitch* depth = controls.Switch(2);
    const UWORD shallowest = FXControlUnitParts::ParameterType(rotary, 2).mMin;
    // Nine steps above the minimum is the tenth value, well past the three positions, so the
    // switch has to stay at its last state, 2.
    FromUnit(controls.Wrapper(2), UWORD(shallowest + 16 * 9));
    EXPECT_EQ(2, depth->GetCurrentState());
    QTest::mouseClick(depth, Qt::LeftButton);
    Settle();
    EXPECT_EQ(0, depth->GetCurrentState());
}

// With three microphones the separation pot is seen in its lit window, its
// label above the window; with fewer the label goes with the pot.
TEST_F(FXSmallPanels, TheRotarySeparationPotShowsOverItsWindow_ItsLabelAboveTheWindow)
{
    auto* rotary = Build<cRotarySpeakerControlUnit>(cRotatorProgram);
    ASSERT_NE(nullptr, rotary);
    cFXPanelControls& controls = rotary->GetControls();
    cRotaryWidget* separation = controls.Rotary(cRotarySpeakerControlUnit::cSeparationCC);
    cUserControlDriverWrapper* microphones = controls.Wrapper(cRotarySpeakerControlUnit::cMicrophonesCC);
    const UWORD one = FXControlUnitParts::ParameterType(rotary, cRotarySpeakerControlUnit::cMicrophonesCC).mMin;
    cFXPageLabel* label = rotary->GetSeparationLabel();
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(label->isHidden());

    // Two steps above the minimum: three microphones.
    FromUnit(microphones, UWORD(one + 16 * 2));
    ASSERT_FALSE(separation->isHidden());
    const QRect pot = separation->geometry();
    // The same area is grabbed with the pot and without it. Equal pictures would mean that
    // something lies over the pot, which isHidden() cannot tell. The pot is shown again at once
    // for the checks that follow.
    const QImage withPot = rotary->grab(pot).toImage();
    separation->hide();
    const QImage withoutPot = rotary->grab(pot).toImage();
    separation->show();
    EXPECT_NE(withPot, withoutPot) << "the window covers the pot";

    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(QStringLiteral("Mic. Sep"), label->Text());
    const QRect window = rotary->GetSeparationImage()->geometry();
    // QRect::bottom() is the last row inside the rectangle, so the label may reach down to the
    // window's first row but no further.
    EXPECT_LE(label->geometry().bottom(), window.top());
    EXPECT_GE(label->geometry().left(), window.left());
    EXPECT_LE(label->geometry().right(), window.right());

    // One step above the minimum is two microphones, which has to take the label away again.
    FromUnit(microphones, UWORD(one + 16));
    EXPECT_TRUE(label->isHidden());
}

// Levels have 256 steps to the dB, so -54 dB is -13824 and -6 dB is -1536. Steps of 6 dB between
// them make nine thresholds; the test looks at the lowest and the highest.
TEST_F(FXSmallPanels, TheSubHarmonicMetersLightALEDEvery6dBFromMinus54)
{
    StartRepeater();
    auto* sub = Build<cSubHarmonicFXControlUnit>(cSubHarmonicProgram);
    ASSERT_NE(nullptr, sub);
    Pump();
    cMeterWidget* left = sub->GetTapMeter(0);
    // A fixed size of 12 by 90 lets the two sample points below be plain pixel positions, whatever
    // size the layout gave the meter.
    left->resize(12, 90);
    const sMeterWidgetImages* images = mHolder->GetFXImages()->GetSubHarmonicMeterImages();
    // Meter type 31 is the left tap's, so its levels arrive at the meter taken above.
    const UWORD point = cMeteringUtility::GetParamPoint(eMeterType(31), cUnit);
    // The bottom LED and the top one.
    const QPoint bottom(6, 85);
    const QPoint top(6, 4);
    // One step below -54 dB: the bottom LED has to stay dark here and light at the very next
    // value.
    Level(point, -13825, left);
    EXPECT_FALSE(LitAt(left, images, bottom));
    Level(point, -13824, left);
    EXPECT_TRUE(LitAt(left, images, bottom));
    EXPECT_FALSE(LitAt(left, images, top));
    Level(point, -1536, left);
    EXPECT_TRUE(LitAt(left, images, top));
    EXPECT_TRUE(sub->GetControls().Switch(4) != nullptr);
}

// The sub-harmonic's two tap meters and the rotary speaker's separation
// picture and level LED where their layouts put them.
TEST_F(FXSmallPanels, TheSubHarmonicMetersAndTheRotarysPictureAndLEDStandOnTheirRectangles)
{
    const auto design = [](int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); };
    auto* sub = Build<cSubHarmonicFXControlUnit>(cSubHarmonicProgram);
    ASSERT_NE(nullptr, sub);
    EXPECT_EQ(design(415, 73, 12, 70), sub->GetTapMeter(0)->geometry());
    EXPECT_EQ(design(613, 73, 12, 70), sub->GetTapMeter(1)->geometry());
    // The checks of the sub-harmonic panel are done by now; its pointers are not used once the
    // second panel is built.
    auto* rotary = Build<cRotarySpeakerControlUnit>(cRotatorProgram);
    ASSERT_NE(nullptr, rotary);
    EXPECT_EQ(design(506, 152, 94, 84), rotary->GetSeparationImage()->geometry());
    EXPECT_EQ(design(188, 39, 36, 36), rotary->GetLevelLED()->geometry());
}

// The output meter numbers match meter types 36, 38 and 40, that is 35 plus the number. Levels are
// sent to 1, the passed lamp, and to 5, the running lamp.
TEST_F(FXSmallPanels, TheMemoryTestLampsFollowOutputMeters135_OfTheirUnit_InEveryVersion)
{
    StartRepeater();
    const struct
    {
        int mProgram;
        const char* mName;
    } versions[] = {{19, "SDRAM test"}, {22, "SDRAM test v2"}, {23, "SDRAM test v3"}, {24, "SDRAM test v4"}};
    for (const auto& version : versions)
    {
        // Building through the base class lets one loop serve the four panel types.
        cFXControlUnitBase* panel = Build<cFXControlUnitBase>(version.mProgram);
        ASSERT_NE(nullptr, panel) << version.mName;
        // The names are looked up in the registry exactly as registered, for example "FXForm SDRAM
        // test FXUnit 4 Passed Meter". The spelling "Runing" is part of such a name and has to
        // match.
        const QString prefix = QStringLiteral("FXForm %1 FXUnit 4 ").arg(QString::fromLatin1(version.mName));
        for (const char* lamp : {"Passed Meter", "Failed Meter", "Runing Meter"})
            EXPECT_NE(KVNet::cNoHandle,
                      gRegistryRouter->LookupHandle((prefix + QLatin1String(lamp)).toLatin1().constData()))
                << (prefix + QLatin1String(lamp)).toStdString();
        // Qt lists direct children in their stacking order, which is the order of creation unless
        // one is raised or lowered. The indices rely on it: 0 is passed, 1 failed and 2 running,
        // unlike their order on the screen.
        const auto lamps = panel->findChildren<cMeterWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(3, lamps.size());
        // Running, passed, failed from the top, at fixed pixels.
        EXPECT_EQ(QRect(190, 96, 101, 39), lamps[0]->geometry());
        EXPECT_EQ(QRect(190, 135, 101, 39), lamps[1]->geometry());
        EXPECT_EQ(QRect(190, 55, 101, 39), lamps[2]->geometry());
        const UWORD passed = cMeteringUtility::GetParamPoint(eMeterType(36), cUnit);
        const UWORD running = cMeteringUtility::GetParamPoint(eMeterType(40), cUnit);
        const sMeterWidgetImages* images = mHolder->GetFXImages()->GetSDRAMTestPassedMeterImages();
        // The middle of a lamp of 101 by 39 pixels.
        const QPoint centre(50, 19);
        // The two lamps get different levels, -6 dB and one step below, so each wait can end only
        // on the value meant for its own lamp.
        Level(passed, -1536, lamps[0]);
        Level(running, -1537, lamps[2]);
        // The pictures are compared for the first version only; the others are checked for names,
        // places and arriving levels.
        if (version.mProgram == 19)
        {
            EXPECT_TRUE(LitAt(lamps[0], images, centre));
            Level(passed, -1537, lamps[0]);
            EXPECT_FALSE(LitAt(lamps[0], images, centre));
        }
    }
}

// The name display and library scroller of the de-esser, dimension, rotary
// speaker and sub-harmonic panels, and the meter drivers each panel links to
// the repeater, by name and meter type.
TEST_F(FXSmallPanels, TheSmallPanelsBoxesAndMeterDrivers_AreTheirTables)
{
    // Each row holds a panel's program, the layout rectangles of its name display and library
    // scroller, and the meter links it has to make.
    const struct
    {
        int program;
        QRect name, library;
        std::vector<std::pair<const char*, int>> meters; // driver name after the unit, meter type
    } panels[] = {
        {21, {336, 198, 119, 20}, {336, 220, 119, 20}, {{"Output Meter 1", 36}, {"Output Meter 3", 38}}},
        {39, {532, 192, 148, 20}, {532, 217, 148, 18}, {{"Left Tap Meter", 31}}},
        {27, {518, 81, 106, 20}, {518, 97, 106, 20}, {{"Left Tap Meter", 31}}},
        {13, {17, 159, 162, 26}, {17, 199, 162, 26}, {{"Left Tap Meter", 31}, {"Right Tap Meter", 32}}},
    };
    const auto designed = [](const QRect& r) {
        return cFXGUIIdentity::GetResizedRect(r.x(), r.y(), r.width(), r.height());
    };
    for (const auto& p : panels)
    {
        SCOPED_TRACE(p.program);
        // The recorder has to exist before the panel is built, because the links are made during
        // the building. A new one for each row keeps the panels' lines apart.
        cLinkCommandRecorder links;
        cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(p.program));
        ASSERT_NE(panel, nullptr);
        const std::vector<std::string> lines = links.Lines();
        const auto* library = panel->findChild<cFXLibraryScroller*>();
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(library->geometry(), designed(p.library));
        // The name display is recognised by its place alone: one text display directly on the
        // panel has to have the expected rectangle. Displays nested deeper do not count.
        bool named = false;
        for (const cTextDisplay* display : panel->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
            named = named || display->geometry() == designed(p.name);
        EXPECT_TRUE(named);

        // Driver names count units from 1, so the prefix is the panel's unit name, then cUnit + 1,
        // then a space.
        const std::string prefix = std::string(panel->GetControlUnitName()) + " " + std::to_string(cUnit + 1) + " ";
        for (const auto& meter : p.meters)
        {
            char point[16];
            std::snprintf(point, sizeof point, "0x%X",
                          cMeteringUtility::GetParamPoint(eMeterType(meter.second), cUnit));
            // The point is written in upper-case hexadecimal without leading zeros, as the
            // recorded lines have it. The text is searched for anywhere in a line, so whatever
            // stands around it does not matter.
            const std::string link = std::string("Metering Repeater ") + point + " -> " + prefix + meter.first;
            bool found = false;
            for (const std::string& line : lines)
                found = found || line.find(link) != std::string::npos;
            EXPECT_TRUE(found) << link << "\n" << ::testing::PrintToString(lines);
        }
    }
}
