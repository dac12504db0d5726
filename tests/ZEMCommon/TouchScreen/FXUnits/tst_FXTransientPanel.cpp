// The transient designer: the fades following each row's in button, the
// linked lower row on channel 1's parameters, and the LED meters' steps.

#include "FXControlUnitTestSupport.h"

#include "TestSupport/cLinkCommandRecorder.h"

#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <cstdio>
#include <string>
#include <vector>

namespace FXTransientPanelTest
{
using namespace FXControlUnitTest;
using T = cTransientDesignerControlUnit;
// Cast to eIFXDSPProgType wherever a panel is built; SetUp checks that it yields a panel of class
// T.
constexpr int cTransientProgram = 31;
// Neither word is 0, which leaves 0 free to mean "send nothing" in the step table of the fades
// test.
constexpr UWORD cOff = 0x8000;
constexpr UWORD cOn = 0x8010;

// The one-step LED's picture at its centre against the lit picture.
bool Lit(cMeterWidget* led, const sMeterWidgetImages* images)
{
    // The size is fixed first so that the grab and the scaled lit picture match and their centres
    // coincide: 14 x 15 gives (7, 7) at a device pixel ratio of 1. The widget keeps this size
    // afterwards, so check its geometry before calling this.
    led->resize(14, 15);
    const QImage shown = led->grab().toImage();
    const QPoint centre(shown.width() / 2, shown.height() / 2);
    // One pixel must match exactly, so this tells lit from unlit only while the two pictures
    // differ at their centre.
    return shown.pixel(centre) == images->mLitImage.scaled(shown.size()).pixel(centre);
}
} // namespace FXTransientPanelTest

using namespace FXTransientPanelTest;

class FXTransientPanel : public cFXControlUnitFixture
{
protected:
    void SetUp() override
    {
        cFXControlUnitFixture::SetUp();
        // The cast gives null for a panel of any other class; the assertion then fails SetUp and
        // googletest skips the test body.
        mTransient = qobject_cast<T*>(BuildPanel(cUnit, eIFXDSPProgType(cTransientProgram)));
        ASSERT_NE(nullptr, mTransient);
        Pump();
        Settle();
    }
    void FromUnit(cUserControlDriverWrapper* wrapper, UWORD word)
    {
        {
            // The inner block releases the lock before Pump and Settle run; only the post itself
            // needs it.
            cSyscallPollLocker lock;
            wrapper->PostContinuousControllerValue(word);
        }
        Pump();
        Settle();
        Settle();
    }
    // Channel 1's in reaches both its buttons through their own drivers.
    void Channel1In(UWORD word)
    {
        // Index 5 is the in button's wrapper in each set. The two posts are pumped one after the
        // other, so the sets agree only once both calls are done.
        FromUnit(mTransient->GetSet(T::ROW_1).mWrappers[5], word);
        FromUnit(mTransient->GetSet(T::LINKED).mWrappers[5], word);
    }
    // isHidden reads the widget's own state, whatever its ancestors' visibility, so it also works
    // on a panel that is not on screen.
    bool Faded(T::eSet set) const { return !mTransient->GetSet(set).mFade->isHidden(); }
    // The first rotary stands for its whole set.
    bool Shown(T::eSet set) const { return !mTransient->GetSet(set).mRotaries[0]->isHidden(); }
    T* mTransient = nullptr;
};

// The eight output meters (one-step LEDs above multi-LEDs, row 2 122 units
// lower) and the three fades where the layout puts them.
TEST_F(FXTransientPanel, TheMetersAndFadesStandOnTheirRectangles)
{
    const auto design = [](int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); };
    // Odd meters belong to row 1, even ones to row 2, and adding 4 moves to the right-hand pair,
    // 365 units across. Meter 6 is meter 2 moved right: 270 + 365 = 635, still at 167.
    const struct
    {
        int meter;
        bool multi;
        QPoint at;
    } meters[] = {{1, false, {270, 45}},  {3, true, {270, 61}},  {5, false, {635, 45}},  {7, true, {635, 61}},
                  {2, false, {270, 167}}, {4, true, {270, 183}}, {6, false, {635, 167}}, {8, true, {635, 183}}};
    for (const auto& m : meters)
    {
        const QWidget* meter = m.multi ? static_cast<const QWidget*>(mTransient->GetMultiLED(m.meter))
                                       : static_cast<const QWidget*>(mTransient->GetLED(m.meter));
        ASSERT_NE(nullptr, meter) << m.meter;
        EXPECT_EQ(design(m.at.x(), m.at.y(), 14, 15), meter->geometry()) << m.meter;
    }
    // The fades are 119 units apart (31 to 150), not 122 like the meters, so neither offset can be
    // derived from the other. Row 2 and the linked set share one rectangle.
    EXPECT_EQ(design(185, 31, 573, 91), mTransient->GetSet(T::ROW_1).mFade->geometry());
    EXPECT_EQ(design(185, 150, 573, 91), mTransient->GetSet(T::ROW_2).mFade->geometry());
    EXPECT_EQ(design(185, 150, 573, 91), mTransient->GetSet(T::LINKED).mFade->geometry());
}

TEST_F(FXTransientPanel, TheFadesFollowTheInButtons_AndTheLinkedRowShowsChannel1)
{
    // The state as built, before the test posts any value: both rows are faded, and the linked set
    // is hidden with no fade.
    EXPECT_TRUE(Faded(T::ROW_1));
    EXPECT_TRUE(Faded(T::ROW_2));
    EXPECT_FALSE(Faded(T::LINKED));
    EXPECT_TRUE(Shown(T::ROW_2));
    EXPECT_FALSE(Shown(T::LINKED));

    Channel1In(cOn);
    // Channel 2 is sent off explicitly, so the table below starts from a known value.
    FromUnit(mTransient->GetSet(T::ROW_2).mWrappers[5], cOff);
    EXPECT_FALSE(Faded(T::ROW_1));
    EXPECT_TRUE(Faded(T::ROW_2));

    // The steps build on each other and must keep their order. Channel 2 goes on and off again
    // while linked without any fade showing; "link off" then brings row 2 back faded, because off
    // was the last value it received.
    const struct
    {
        const char* mStep;
        UWORD mLink;
        UWORD mChannel2In; // 0: leave it
        bool mRow2Shown, mRow2Faded, mLinkedFaded;
    } rows[] = {
        {"link on", cOn, 0, false, false, false},
        {"channel 2 on while linked", cOn, cOn, false, false, false},
        {"channel 2 off while linked", cOn, cOff, false, false, false},
        {"link off", cOff, 0, true, true, false},
        {"channel 2 on", cOff, cOn, true, false, false},
    };
    for (const auto& row : rows)
    {
        // The link word is sent in every step, even when unchanged, and before channel 2's, so the
        // in button acts under that step's link state.
        FromUnit(mTransient->GetLinkWrapper(), row.mLink);
        if (row.mChannel2In != 0)
            FromUnit(mTransient->GetSet(T::ROW_2).mWrappers[5], row.mChannel2In);
        EXPECT_EQ(row.mRow2Shown, Shown(T::ROW_2)) << row.mStep;
        // Exactly one of the two lower sets may show at a time.
        EXPECT_EQ(!row.mRow2Shown, Shown(T::LINKED)) << row.mStep;
        EXPECT_EQ(row.mRow2Faded, Faded(T::ROW_2)) << row.mStep;
        EXPECT_EQ(row.mLinkedFaded, Faded(T::LINKED)) << row.mStep;
    }
    // Linked with channel 1 out: the linked fade.
    FromUnit(mTransient->GetLinkWrapper(), cOn);
    // Channel 2 is still on from the table's last step, so the fade expected here comes from
    // channel 1 alone.
    Channel1In(cOff);
    EXPECT_TRUE(Faded(T::LINKED));
    EXPECT_FALSE(Faded(T::ROW_2));
    EXPECT_TRUE(Faded(T::ROW_1));

    // The linked set has drivers of its own on channel 1's parameters.
    EXPECT_EQ(QStringLiteral("FXForm Transient 4 ParamControl 2 Linked"),
              NetName(mTransient->GetSet(T::LINKED).mWrappers[1]));
    EXPECT_EQ(QStringLiteral("FXForm Transient 4 ParamControl 8"), NetName(mTransient->GetSet(T::ROW_2).mWrappers[1]));
}

TEST_F(FXTransientPanel, TheLEDsLightFromMinus3dB_AndTheMultiLEDsStepAtTheirThresholds)
{
    StartRepeater();
    Pump();
    Settle();
    const sMeterWidgetImages* red = mHolder->GetFXImages()->GetTransientMeterImages();
    // LED 1 and multi-LED 3 both listen to this point, so one level sent drives the two.
    const UWORD row1Left = cMeteringUtility::GetParamPoint(eMeterType(36), cUnit);
    // Levels count 256 to the dB: -768 / 256 = -3 dB, where the LED lights. Each threshold is
    // inclusive: -7681 still gives image 0 and -7680 gives 1. Image 3 starts at -2560 and stays up
    // to 0.
    const struct
    {
        SWORD mLevel;
        bool mLit;
        UBYTE mImage;
    } rows[] = {{-7681, false, 0}, {-7680, false, 1}, {-3840, false, 2}, {-2560, false, 3},
                {-769, false, 3},  {-768, true, 3},   {0, true, 3}};
    for (const auto& row : rows)
    {
        mRepeater->Level(row1Left, row.mLevel);
        Pump();
        // Both meters must have taken the new level before either is checked, or a picture left
        // from the previous row could be compared.
        ASSERT_TRUE(WaitUntil([&] {
            return mTransient->GetLED(1)->GetMeterLevelProperty() == row.mLevel &&
                   mTransient->GetMultiLED(3)->GetMeterLevelProperty() == row.mLevel;
        })) << row.mLevel;
        EXPECT_EQ(row.mImage, mTransient->GetMultiLED(3)->GetImageIndex()) << row.mLevel;
        EXPECT_EQ(row.mLit, Lit(mTransient->GetLED(1), red)) << row.mLevel;
    }
    // Row 2's left meters are on the next point.
    EXPECT_NE(-2560, mTransient->GetMultiLED(4)->GetMeterLevelProperty());
}

// The name display and library scroller at the left, and the eight output
// meters' drivers by number, each linked to the repeater's point of its meter
// type.
TEST_F(FXTransientPanel, TheBoxesAndTheOutputMetersDrivers_AreTheirTables)
{
    const auto* library = mTransient->findChild<cFXLibraryScroller*>();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->geometry(), cFXGUIIdentity::GetResizedRect(37, 144, 132, 28));
    bool named = false;
    // The name display is recognised by its rectangle alone, among the panel's direct children.
    for (const cTextDisplay* display : mTransient->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        named = named || display->geometry() == cFXGUIIdentity::GetResizedRect(37, 123, 132, 28);
    EXPECT_TRUE(named);

    // Links are made while a panel is being built, so the recorder has to exist before BuildPanel.
    // The fixture's panel is deleted first, and its pointer cleared so that it does not dangle.
    DeletePanel();
    mTransient = nullptr;
    cLinkCommandRecorder links;
    cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(cTransientProgram));
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> lines = links.Lines();
    // Driver names count units from 1, hence cUnit + 1.
    const std::string prefix = std::string(panel->GetControlUnitName()) + " " + std::to_string(cUnit + 1) + " ";
    // An LED and the multi-LED below it share a meter type: 36 and 37 are the left pairs of rows 1
    // and 2, 38 and 39 the right pairs.
    const struct
    {
        int meter;
        int type;
    } meters[] = {{1, 36}, {3, 36}, {5, 38}, {7, 38}, {2, 37}, {4, 37}, {6, 39}, {8, 39}};
    for (const auto& m : meters)
    {
        char point[16];
        // The point is written as upper-case hex without padding, and must match the recorder's
        // text exactly.
        std::snprintf(point, sizeof point, "0x%X", cMeteringUtility::GetParamPoint(eMeterType(m.type), cUnit));
        const std::string link =
            std::string("Metering Repeater ") + point + " -> " + prefix + "Output Meter " + std::to_string(m.meter);
        bool found = false;
        for (const std::string& line : lines)
            found = found || line.find(link) != std::string::npos;
        // On failure all the recorded lines are printed, to show what was linked instead.
        EXPECT_TRUE(found) << link << "\n" << ::testing::PrintToString(lines);
    }
}
