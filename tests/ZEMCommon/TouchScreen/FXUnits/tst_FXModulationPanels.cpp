// The modulation panels: the flanger's LFO and predelay buttons mirroring
// their hidden parameter switches both ways, their LEDs, the manual LFO
// swapping the speed pot for the manual pot in place; two-state switches on
// wider parameters; the phaser's LEDs pulsing with the unit's tap levels.

#include "FXControlUnitTestSupport.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorChorusControlUnit.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorPhaserControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <QImage>
#include <QtTest/QTest>

#include <algorithm>
#include <vector>

namespace FXModulationPanelsTest
{
using namespace FXControlUnitTest;
// Each number is cast to eIFXDSPProgType by Build and has to name the program whose panel class
// the test asks for.
constexpr int cFlangerProgram = 7;
constexpr int cChorusProgram = 8;
constexpr int cPhaserProgram = 16;
} // namespace FXModulationPanelsTest

using namespace FXModulationPanelsTest;

class FXModulationPanels : public cFXControlUnitFixture
{
protected:
    // BuildPanel hands back the common base, so the caller names the concrete class as tPanel. A
    // program whose panel is of another class comes back as null, which is why the tests assert
    // the pointer before using it.
    template<typename tPanel>
    tPanel* Build(int program)
    {
        auto* panel = qobject_cast<tPanel*>(BuildPanel(cUnit, eIFXDSPProgType(program)));
        Pump();
        Settle();
        return panel;
    }
    // A value as the unit sends it: through the control's own object.
    void FromUnit(cUserControlDriverWrapper* wrapper, UWORD word)
    {
        {
            // The inner braces hold the poll lock for the post alone and give it up before Pump
            // runs.
            cSyscallPollLocker lock;
            wrapper->PostContinuousControllerValue(word);
        }
        Pump();
        Settle();
        Settle();
    }
};

// Drives LFO select from both ends: first a word from the unit, read on the visible buttons, LEDs
// and pots, then a mouse click, read back on the hidden switch. Index 0 means the same control in
// Switch, Wrapper and ParameterType, and likewise 11 for the predelay.
TEST_F(FXModulationPanels, TheFlangerLFOButtonsMirrorLFOSelect_AndTheManualLFOTakesTheSpeedPotsPlace)
{
    auto* flanger = Build<cModulatorFlangerControlUnit>(cFlangerProgram);
    ASSERT_NE(nullptr, flanger);
    cFXPanelControls& controls = flanger->GetControls();
    cUserControlSwitch* lfoSelect = controls.Switch(0);
    cRotaryWidget* speed = controls.Rotary(2);
    cRotaryWidget* manual = controls.Rotary(12);
    // isHidden reads the widget's own flag, not whether its parents are on screen, so it can be
    // asked before the panel is shown.
    EXPECT_TRUE(lfoSelect->isHidden());
    EXPECT_FALSE(speed->isHidden());
    EXPECT_TRUE(manual->isHidden());
    // Equal rectangles mean both pots would be drawn on top of each other if the swap ever left
    // the two unhidden; the checks below therefore look at both after each change.
    EXPECT_EQ(speed->geometry(), manual->geometry());

    const UWORD lowest = FXControlUnitParts::ParameterType(flanger, 0).mMin;
    // A switch's values lie 16 apart, counted from the parameter's minimum. Step 4 is lowest + 64
    // and should read back as state 4, the fifth and last, which is the manual LFO.
    FromUnit(controls.Wrapper(0), UWORD(lowest + 16 * 4));
    EXPECT_EQ(4, lfoSelect->GetCurrentState());
    for (int i = 0; i < cModulatorFlangerControlUnit::cNumberOfLFOButtons; ++i)
    {
        // Comparing with i == 4 on every pass checks that the other buttons and LEDs are off as
        // well as that the chosen one is on.
        EXPECT_EQ(i == 4, flanger->GetLFOButton(i)->GetIsOn()) << i;
        EXPECT_EQ(i == 4, flanger->GetLFOLED(i)->GetState()) << i;
    }
    EXPECT_TRUE(flanger->GetManualLED()->GetState()); // green
    EXPECT_TRUE(speed->isHidden());
    EXPECT_FALSE(manual->isHidden());

    // A press on button 1 sets LFO select to its second step and restores
    // the speed pot.
    flanger->show();
    // Nothing is posted from the unit here, so the new state read from lfoSelect below can only
    // have come from the button.
    QTest::mouseClick(flanger->GetLFOButton(1), Qt::LeftButton);
    Settle();
    Settle();
    EXPECT_EQ(1, lfoSelect->GetCurrentState());
    EXPECT_TRUE(flanger->GetLFOButton(1)->GetIsOn());
    EXPECT_FALSE(flanger->GetLFOButton(4)->GetIsOn());
    EXPECT_FALSE(flanger->GetManualLED()->GetState()); // red
    EXPECT_TRUE(flanger->GetLFOLED(1)->GetState());
    EXPECT_FALSE(speed->isHidden());
    EXPECT_TRUE(manual->isHidden());

    // The predelay group mirrors its own hidden switch.
    const UWORD predelay = FXControlUnitParts::ParameterType(flanger, 11).mMin;
    // Minimum + 32 is step 2, the third button; LED 0 staying dark shows that the group lights by
    // value.
    FromUnit(controls.Wrapper(11), UWORD(predelay + 16 * 2));
    EXPECT_TRUE(flanger->GetPredelayButton(2)->GetIsOn());
    EXPECT_TRUE(flanger->GetPredelayLED(2)->GetState());
    EXPECT_FALSE(flanger->GetPredelayLED(0)->GetState());

    // The phase switch's LED follows it.
    FromUnit(controls.Wrapper(1), UWORD(FXControlUnitParts::ParameterType(flanger, 1).mMin + 16));
    // The LED index is the switch's control number. Switch 1 was sent its second step, while
    // switch 4 was sent nothing.
    EXPECT_TRUE(flanger->GetSwitchLED(1)->GetState());
    EXPECT_FALSE(flanger->GetSwitchLED(4)->GetState());
}

TEST_F(FXModulationPanels, ATwoStateSwitchOnAWiderParameterShowsAnyHigherValueAsItsSecondState)
{
    auto* chorus = Build<cModulatorChorusControlUnit>(cChorusProgram);
    ASSERT_NE(nullptr, chorus);
    cUserControlSwitch* lfo = chorus->GetControls().Switch(0);
    const sIFXDSPParameterType type = FXControlUnitParts::ParameterType(chorus, 0);
    // Without a third value, mMax could be the plain second step and the test would prove nothing
    // about wider parameters.
    ASSERT_GT(type.mMax, type.mMin + 16) << "the chorus's LFO select has more than two values";
    FromUnit(chorus->GetControls().Wrapper(0), type.mMax);
    EXPECT_EQ(1, lfo->GetCurrentState());
    // Going back to the minimum shows that the second state is not held once a high value has been
    // seen.
    FromUnit(chorus->GetControls().Wrapper(0), type.mMin);
    EXPECT_EQ(0, lfo->GetCurrentState());
}

// Every key of the flanger's two button groups is named on the face: the
// LFO column's beside each key, left of it, level with it (the manual key
// on top, then LFO 1 to 4), the predelay row's under each key; the panel's
// picture shows each name there.
TEST_F(FXModulationPanels, EachFlangerLFOAndPredelayKeyIsNamedBesideIt)
{
    auto* flanger = Build<cModulatorFlangerControlUnit>(cFlangerProgram);
    ASSERT_NE(nullptr, flanger);
    flanger->show();
    Settle();
    const QImage panel = flanger->grab().toImage();
    const struct
    {
        cSwitchWidget* mKey;
        const char* mName;
        int mRow;
        bool mBeside; // left of the key; else under it
    } keys[] = {
        {flanger->GetLFOButton(4), "Manual", FXPanelFaces::cFlangerManualName, true},
        {flanger->GetLFOButton(0), "LFO 1", FXPanelFaces::cFlangerLFONames, true},
        {flanger->GetLFOButton(1), "LFO 2", FXPanelFaces::cFlangerLFONames + 1, true},
        {flanger->GetLFOButton(2), "LFO 3", FXPanelFaces::cFlangerLFONames + 2, true},
        {flanger->GetLFOButton(3), "LFO 4", FXPanelFaces::cFlangerLFONames + 3, true},
        {flanger->GetPredelayButton(0), "1", FXPanelFaces::cFlangerPredelayNames, false},
        {flanger->GetPredelayButton(1), "2", FXPanelFaces::cFlangerPredelayNames + 1, false},
        {flanger->GetPredelayButton(2), "3", FXPanelFaces::cFlangerPredelayNames + 2, false},
    };
    // Places of the names already checked, so that each new name is compared once with every
    // earlier one.
    std::vector<QRect> places;
    for (const auto& key : keys)
    {
        SCOPED_TRACE(key.mName);
        const FXPanelFaces::sControl& row = FXPanelFaces::cFlanger[key.mRow];
        // Ties the key in the table to its row of the face: a wrong row index fails here before
        // its position is judged.
        EXPECT_STREQ(key.mName, row.mLabel);
        const QRect place = FXPanelFaces::LabelRect(row);
        // LabelRect is in design pixels, while the key's geometry and the grabbed picture are in
        // screen pixels, so the place is scaled before any comparison.
        const QRect shown = cFXGUIIdentity::GetResizedRect(place.x(), place.y(), place.width(), place.height());
        const QRect at = key.mKey->geometry();
        if (key.mBeside)
        {
            // QRect's right() is the last column inside the rectangle: a name at x 10, 20 wide,
            // ends at 29 and may still touch a key starting at 29.
            EXPECT_LE(shown.right(), at.left());
            EXPECT_GE(at.center().y(), shown.top());
            EXPECT_LE(at.center().y(), shown.bottom());
        }
        else
        {
            EXPECT_GE(shown.top(), at.bottom());
            // Together with the line above, the gap is 0 to 4 pixels: under a key ending at 100
            // the name may start at 100 to 104.
            EXPECT_LE(shown.top() - at.bottom(), 4);
            EXPECT_GE(at.center().x(), shown.left());
            EXPECT_LE(at.center().x(), shown.right());
        }
        for (const QRect& other : places)
            EXPECT_FALSE(other.intersects(shown));
        places.push_back(shown);
        // The rectangles would pass with no letters drawn, so the picture itself has to show ink
        // there.
        EXPECT_GT(ColourProbe::InkIn(panel, shown, 40), 8);
    }
    EXPECT_TRUE(Gallery::Save(panel, QStringLiteral("FXPanels"), QStringLiteral("FlangerKeyNames")));
}

// The chorus writes its program's and library's names in dark grey: its face
// is light enough to read them on.
TEST_F(FXModulationPanels, TheChorusNamesStandOutFromItsFace)
{
    auto* chorus = Build<cModulatorChorusControlUnit>(cChorusProgram);
    ASSERT_NE(nullptr, chorus);
    chorus->show();
    Settle();
    QImage picture(chorus->size(), QImage::Format_ARGB32);
    chorus->render(&picture);
    auto* scroller = chorus->findChild<cFXLibraryScroller*>();
    ASSERT_NE(nullptr, scroller);
    // An empty name would leave no dark pixels to measure.
    ASSERT_FALSE(scroller->GetTextDisplay()->GetText().isEmpty());
    const QRect place = scroller->geometry();
    // Starts at the highest lightness, so the first pixel read can only keep or lower it.
    int darkest = 255;
    int ground = -1;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            darkest = std::min(darkest, picture.pixelColor(x, y).lightness());
    // A pixel just inside the corner stands for the ground the name is written on.
    ground = picture.pixelColor(place.left() + 1, place.top() + 1).lightness();
    // The difference is signed: ground 180 with text 60 gives 120 and passes, while light text on
    // a dark ground leaves the corner near the darkest pixel and fails.
    EXPECT_GT(ground - darkest, 100) << "ground " << ground << ", text " << darkest;
}

TEST_F(FXModulationPanels, ThePhasersLEDsPulseWithTheUnitsLeftAndRightTapLevels)
{
    StartRepeater();
    auto* phaser = Build<cModulatorPhaserControlUnit>(cPhaserProgram);
    ASSERT_NE(nullptr, phaser);
    Pump();
    const UWORD left = cMeteringUtility::GetParamPoint(eMeterType(31), cUnit);
    const UWORD right = cMeteringUtility::GetParamPoint(eMeterType(32), cUnit);
    // The two levels differ so that swapped or shared LEDs would be noticed.
    mRepeater->Level(left, -6000);
    mRepeater->Level(right, -12000);
    Pump();
    // Polls until both LEDs hold their levels at the same moment, since they need not arrive
    // together or by the end of Pump.
    EXPECT_TRUE(WaitUntil([&] {
        return phaser->GetTapLED(0)->GetMeterLevelProperty() == -6000 &&
               phaser->GetTapLED(1)->GetMeterLevelProperty() == -12000;
    }));
    // The louder left side, -6000 against -12000, has to show a higher picture frame, so the level
    // reaches the drawing and not just the property.
    EXPECT_GT(phaser->GetTapLED(0)->GetFrame(), phaser->GetTapLED(1)->GetFrame());
    // The three-step LFO select pot has four positions.
    cRotaryWidget* lfo = phaser->GetControls().Rotary(0);
    ASSERT_NE(nullptr, lfo);
    // Control names count from one: wrapper 0 is ParamControl 1.
    EXPECT_EQ(QStringLiteral("FXForm Phaser 4 ParamControl 1"), NetName(phaser->GetControls().Wrapper(0)));
}
