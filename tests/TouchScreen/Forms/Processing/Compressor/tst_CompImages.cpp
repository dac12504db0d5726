// The compressor skins' image cache over the drawn pictures: every getter
// loads the file the skin list names, sets are built once and kept, pictures
// share their pixels, a missing picture is tried again and a set built while
// its files were missing is kept; the needle lookups and the knob angles;
// the pictures drawn as what they are, the needles moving over the scale.

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TestSupport/ColourProbes.h"

#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/PictureWords.h"
#include "TouchScreen/Forms/Processing/Compressor/CompMeterLookups.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinFiles.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompImages.h"

#include <QDirIterator>
#include <QImage>
#include <QtMath>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// The compiled-in pictures, taken away and given back (outside any namespace,
// as the resource macros ask).
static void DropCompSkins()
{
    // Unregisters just the collection named CompSkins, so paths under :/CompSkins stop opening
    // while those of the Opto, 16VU and 76 skins still load. Images already read keep their
    // pixels, so only a load made after this call sees the loss.
    Q_CLEANUP_RESOURCE(CompSkins);
}
static void RestoreCompSkins()
{
    // Registers the same collection again under the same paths. The registration is shared by the
    // whole process, so a drop has to be followed by this before other tests load a CompSkins
    // picture.
    Q_INIT_RESOURCE(CompSkins);
}

namespace
{
using namespace ColourProbe;

// The Part's table of picture getters and their files.
struct sPictureCase
{
    // A getter hands back a QImage by value. QImage shares its pixels between copies until one is
    // written to, which is why the cache test can compare pixel addresses.
    QImage (cCompImages::*mGetter)();
    const char* mPath;
};
// Each row ties one getter to one resource path. Silver and old variants often differ only by a
// suffix in the file name, so a swapped pair shows up here as a pixel mismatch and not as a failed
// load.
const sPictureCase cPictureCases[] = {
    {&cCompImages::GetSkinnedBackground, ":/CompSkins/Trimmd_Background_Comp.png"},
    {&cCompImages::GetManualPeakWatermark, ":/CompSkins/Manual_Peak.png"},
    {&cCompImages::GetManualRMSWatermark, ":/CompSkins/Manual_RMS.png"},
    {&cCompImages::GetDuckerLogo, ":/CompSkins/Ducker_Logo.png"},
    {&cCompImages::Get16TBackground, ":/CompSkins/16T/Background.png"},
    {&cCompImages::Get16VUBackground, ":/Comp16VUSkins/16VU/Background.png"},
    {&cCompImages::GetOptoBackgroundOff, ":/CompOptoSkins/Opto/Background_Off.png"},
    {&cCompImages::GetOptoBackgroundOn, ":/CompOptoSkins/Opto/Background_On.png"},
    {&cCompImages::GetOptoTextInputOff, ":/CompOptoSkins/Opto/Text_Input_Off.png"},
    {&cCompImages::GetOptoTextInputOn, ":/CompOptoSkins/Opto/Text_Input_On.png"},
    {&cCompImages::GetOptoTextFastLit, ":/CompOptoSkins/Opto/Text_Fast_Lit.png"},
    {&cCompImages::GetOptoTextMedLit, ":/CompOptoSkins/Opto/Text_Med_Lit.png"},
    {&cCompImages::GetOptoTextSlowLit, ":/CompOptoSkins/Opto/Text_Slow_Lit.png"},
    {&cCompImages::GetOptoTextBurnOff, ":/CompOptoSkins/Opto/Text_Burn_Off.png"},
    {&cCompImages::GetOptoTextBurnOn, ":/CompOptoSkins/Opto/Text_Burn_On.png"},
    {&cCompImages::GetOptoTextTransientOff, ":/CompOptoSkins/Opto/Text_Transient_Off.png"},
    {&cCompImages::GetOptoTextTransientOn, ":/CompOptoSkins/Opto/Text_Transient_On.png"},
    {&cCompImages::GetOptoVUCompoundBackground, ":/CompOptoSkins/Opto/VUCompoundBackground.png"},
    {&cCompImages::GetAmplifier76BackgroundSilver, ":/Comp76AmplifierSkins/76_Amplifier/Background.png"},
    {&cCompImages::GetAmplifier76BackgroundOld, ":/Comp76AmplifierSkins/76_Amplifier/Background_old.png"},
    {&cCompImages::GetAmplifier76AllOnSilver, ":/Comp76AmplifierSkins/76_Amplifier/Buttons_vert_all_on_silver.png"},
    {&cCompImages::GetAmplifier76AllOnOld, ":/Comp76AmplifierSkins/76_Amplifier/Buttons_vert_all_on.png"},
    {&cCompImages::GetAmplifier76AllOffSilver, ":/Comp76AmplifierSkins/76_Amplifier/Button_all_off_silver.png"},
    {&cCompImages::GetAmplifier76AllOffOld, ":/Comp76AmplifierSkins/76_Amplifier/Button_all_off.png"},
    {&cCompImages::GetAmplifier76AttackOnSilver, ":/Comp76AmplifierSkins/76_Amplifier/Attack_text_on_silver.png"},
    {&cCompImages::GetAmplifier76AttackOffSilver, ":/Comp76AmplifierSkins/76_Amplifier/Attack_text_off_silver.png"},
    {&cCompImages::GetAmplifier76ReleaseOnSilver, ":/Comp76AmplifierSkins/76_Amplifier/Release_text_on_silver.png"},
    {&cCompImages::GetAmplifier76ReleaseOffSilver, ":/Comp76AmplifierSkins/76_Amplifier/Release_text_off_silver.png"},
    {&cCompImages::GetAmplifier76InputOnSilver, ":/Comp76AmplifierSkins/76_Amplifier/Input_text_on_silver.png"},
    {&cCompImages::GetAmplifier76InputOffSilver, ":/Comp76AmplifierSkins/76_Amplifier/Input_text_off_silver.png"},
    {&cCompImages::GetAmplifier76OutputOnSilver, ":/Comp76AmplifierSkins/76_Amplifier/Output_text_on_silver.png"},
    {&cCompImages::GetAmplifier76OutputOffSilver, ":/Comp76AmplifierSkins/76_Amplifier/Output_text_off_silver.png"},
    {&cCompImages::GetAmplifier76AttackOnOld, ":/Comp76AmplifierSkins/76_Amplifier/Attack_text_on.png"},
    {&cCompImages::GetAmplifier76AttackOffOld, ":/Comp76AmplifierSkins/76_Amplifier/Attack_text_off.png"},
    {&cCompImages::GetAmplifier76ReleaseOnOld, ":/Comp76AmplifierSkins/76_Amplifier/Release_text_on.png"},
    {&cCompImages::GetAmplifier76ReleaseOffOld, ":/Comp76AmplifierSkins/76_Amplifier/Release_text_off.png"},
    {&cCompImages::GetAmplifier76InputOnOld, ":/Comp76AmplifierSkins/76_Amplifier/Input_text_on.png"},
    {&cCompImages::GetAmplifier76InputOffOld, ":/Comp76AmplifierSkins/76_Amplifier/Input_text_off.png"},
    {&cCompImages::GetAmplifier76OutputOnOld, ":/Comp76AmplifierSkins/76_Amplifier/Output_text_on.png"},
    {&cCompImages::GetAmplifier76OutputOffOld, ":/Comp76AmplifierSkins/76_Amplifier/Output_text_off.png"},
    {&cCompImages::GetAmplifier76SilverCompoundBackground,
     ":/Comp76AmplifierVUMeterSilverSkins/76_Amplifier/VUSilverCompoundBackground.png"},
    {&cCompImages::GetAmplifier76OldCompoundBackground,
     ":/Comp76AmplifierVUMeterSkins/76_Amplifier/VUCompoundBackground.png"},
    {&cCompImages::GetAmplifier76BlueCompoundBackground,
     ":/Comp76AmplifierVUMeterBlueSkins/76_Amplifier/VUCompoundBackgroundBlue.png"},
};

struct sSwitchCase
{
    // The set comes back as a plain pointer into the cache. The tests compare it and read through
    // it but never delete it, and it is used only while the cache is alive.
    cSwitchImages* (cCompImages::*mGetter)();
    // The position in the list is the state number, and the length is the number of states the set
    // must report.
    std::vector<const char*> mPaths;
};
const char* const c76 = ":/Comp76AmplifierSkins/76_Amplifier/";
// Order matters within a row. The Opto's down picture is state 1 of the two-state switch but state
// 2 of the three-state one, because the middle position comes between up and down.
const sSwitchCase cSwitchCases[] = {
    {&cCompImages::Get16TSmallSwitch, {":/CompSkins/16T/Small_out.png", ":/CompSkins/16T/Small_in.png"}},
    {&cCompImages::Get16TKneeSwitch, {":/CompSkins/16T/Knee_off.png", ":/CompSkins/16T/Knee_on.png"}},
    {&cCompImages::Get16VULeftSwitch,
     {":/Comp16VUSkins/16VU/Button_up_left.png", ":/Comp16VUSkins/16VU/Button_down_left.png"}},
    {&cCompImages::Get16VUMidSwitch,
     {":/Comp16VUSkins/16VU/Button_up_mid.png", ":/Comp16VUSkins/16VU/Button_down_mid.png"}},
    {&cCompImages::Get16VURightSwitch,
     {":/Comp16VUSkins/16VU/Button_up_right.png", ":/Comp16VUSkins/16VU/Button_down_right.png"}},
    {&cCompImages::GetOptoVerticalTwoStateSwitch,
     {":/CompOptoSkins/Opto/Switch_Vertical_Up.png", ":/CompOptoSkins/Opto/Switch_Vertical_Down.png"}},
    {&cCompImages::GetOptoVerticalThreeStateSwitch,
     {":/CompOptoSkins/Opto/Switch_Vertical_Up.png", ":/CompOptoSkins/Opto/Switch_Vertical_Mid.png",
      ":/CompOptoSkins/Opto/Switch_Vertical_Down.png"}},
    {&cCompImages::GetOptoSmallSwitch,
     {":/CompOptoSkins/Opto/Small_Button_Off.png", ":/CompOptoSkins/Opto/Small_Button_On.png"}},
    {&cCompImages::GetAmplifier76ABSwitchSilver,
     {":/Comp76AmplifierSkins/76_Amplifier/Toggle_switch_1.png",
      ":/Comp76AmplifierSkins/76_Amplifier/Toggle_switch_2.png"}},
    {&cCompImages::GetAmplifier76ABSwitchOld,
     {":/Comp76AmplifierSkins/76_Amplifier/toggle_1_old.png", ":/Comp76AmplifierSkins/76_Amplifier/toggle_2_old.png"}},
    {&cCompImages::GetAmplifier76Switch20Silver,
     {":/Comp76AmplifierSkins/76_Amplifier/Button_vert_20_off_silver.png",
      ":/Comp76AmplifierSkins/76_Amplifier/Button_vert_20_on_silver.png"}},
    {&cCompImages::GetAmplifier76Switch4Old,
     {":/Comp76AmplifierSkins/76_Amplifier/Button_vert_4_off.png",
      ":/Comp76AmplifierSkins/76_Amplifier/Button_vert_4_on.png"}},
    {&cCompImages::GetAmplifier76OffSwitchSilver,
     {":/Comp76AmplifierSkins/76_Amplifier/Button_horiz_OFF_off_silver.png",
      ":/Comp76AmplifierSkins/76_Amplifier/Button_horiz_OFF_on_silver.png"}},
    {&cCompImages::GetAmplifier76GRSwitchOld,
     {":/Comp76AmplifierSkins/76_Amplifier/Button_horiz_GR_off.png",
      ":/Comp76AmplifierSkins/76_Amplifier/Button_horiz_GR_on.png"}},
};

// One rotary's pictures and its travel. At position 0 the pointer stands mStart degrees clockwise
// from the top, and each of the mSteps steps turns it mDegrees further.
struct sKnobCase
{
    sAffinePotImages* (cCompImages::*mGetter)();
    const char* mOff;
    const char* mOn;
    const char* mPointer;
    int mSteps;
    int mStart;
    int mDegrees;
};
// Steps times degrees is the whole travel: 135 x 2 and 6 x 45 both give 270 degrees, 152 x 2 gives
// 304 and 160 x 2 gives 320. With a start of 225, a travel of 270 ends at 495, which is 135
// degrees past the top.
const sKnobCase cKnobCases[] = {
    {&cCompImages::Get16TRedRotary, ":/CompSkins/16T/Red_Knob.png", ":/CompSkins/16T/Red_Knob_sel.png",
     ":/CompSkins/16T/Red_Knob_pointer.png", 135, 225, 2},
    {&cCompImages::Get16VULargeRotary, ":/Comp16VUSkins/16VU/Large_Rotary_Off.png",
     ":/Comp16VUSkins/16VU/Large_Rotary_On.png", ":/Comp16VUSkins/16VU/Large_Rotary_Marker.png", 135, 225, 2},
    {&cCompImages::GetOptoSteppedRotary, ":/CompOptoSkins/Opto/Rotary_Background_Off.png",
     ":/CompOptoSkins/Opto/Rotary_Background_On.png", ":/CompOptoSkins/Opto/Rotary_Pointer.png", 6, 225, 45},
    {&cCompImages::GetAmplifier76SmallReleaseRotaryOld, ":/Comp76AmplifierSkins/76_Amplifier/Release_dial_off_old.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Release_dial_on_old.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Release_dial_pointer.png", 152, 208, 2},
    {&cCompImages::GetAmplifier76LargeOutputRotarySilver, ":/Comp76AmplifierSkins/76_Amplifier/Output_dial_off.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Output_dial_on.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Input_Output_dial_pointer_silver.png", 160, 200, 2},
    {&cCompImages::Get16TBlueRotary, ":/CompSkins/16T/Blue_Knob.png", ":/CompSkins/16T/Blue_Knob_sel.png",
     ":/CompSkins/16T/Blue_Knob_pointer.png", 135, 225, 2},
    {&cCompImages::Get16TGreenRotary, ":/CompSkins/16T/Green_Knob.png", ":/CompSkins/16T/Green_Knob_sel.png",
     ":/CompSkins/16T/Green_Knob_pointer.png", 135, 225, 2},
    {&cCompImages::Get16VUSmallRotary, ":/Comp16VUSkins/16VU/Small_Rotary_Off.png",
     ":/Comp16VUSkins/16VU/Small_Rotary_On.png", ":/Comp16VUSkins/16VU/Small_Rotary_Marker.png", 135, 225, 2},
    {&cCompImages::GetOptoRotary, ":/CompOptoSkins/Opto/Rotary_Background_Off.png",
     ":/CompOptoSkins/Opto/Rotary_Background_On.png", ":/CompOptoSkins/Opto/Rotary_Pointer.png", 135, 225, 2},
    {&cCompImages::GetAmplifier76SmallAttackRotarySilver, ":/Comp76AmplifierSkins/76_Amplifier/Attack_dial_off.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Attack_dial_on.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Attack_dial_pointer.png", 152, 208, 2},
    {&cCompImages::GetAmplifier76SmallAttackRotaryOld, ":/Comp76AmplifierSkins/76_Amplifier/Attack_dial_off_old.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Attack_dial_on_old.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Attack_dial_pointer.png", 152, 208, 2},
    {&cCompImages::GetAmplifier76SmallReleaseRotarySilver, ":/Comp76AmplifierSkins/76_Amplifier/Release_dial_off.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Release_dial_on.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Release_dial_pointer.png", 152, 208, 2},
    {&cCompImages::GetAmplifier76LargeInputRotarySilver, ":/Comp76AmplifierSkins/76_Amplifier/Input_dial_off.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Input_dial_on.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Input_Output_dial_pointer_silver.png", 160, 200, 2},
    {&cCompImages::GetAmplifier76LargeInputRotaryOld, ":/Comp76AmplifierSkins/76_Amplifier/Input_dial_off_old.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Input_dial_on_old.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Input_dial_pointer.png", 160, 200, 2},
    {&cCompImages::GetAmplifier76LargeOutputRotaryOld, ":/Comp76AmplifierSkins/76_Amplifier/Output_dial_off_old.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Output_dial_on_old.png",
     ":/Comp76AmplifierSkins/76_Amplifier/Output_dial_pointer.png", 160, 200, 2},
};

// Whether a picture shows exactly the file's pixels.
bool Shows(const QImage& picture, const QString& path)
{
    // A path that can't be loaded gives a null image and the answer false, so two missing pictures
    // never count as equal.
    const QImage file(path);
    // QImage's comparison also fails on a different format, and pictures that went through a
    // pixmap may come back in another one, so both sides are brought to the same format first.
    // Premultiplying also removes any colour hidden under zero alpha, which nobody can see.
    return !file.isNull() && cPictureWork::Converted(picture, QImage::Format_ARGB32_Premultiplied) ==
                                 cPictureWork::Converted(file, QImage::Format_ARGB32_Premultiplied);
}
bool Shows(const QImage& picture, const char* path)
{
    // This overload adds the check against the skin list, and a path outside it is reported
    // without stopping the comparison. Needle frames use the QString overload, which compares
    // pixels only.
    EXPECT_GE(CompSkinFiles::FileIndex(path), 0) << path << " is not in the skin list";
    return Shows(picture, QString::fromLatin1(path));
}
QColor PointerColour(const QImage& pointer)
{
    // Samples the middle column a quarter of the way down. The unturned pointer is a line from the
    // centre to the top, so this pixel lies on it about halfway along.
    return pointer.pixelColor(pointer.width() / 2, pointer.height() / 4);
}
} // namespace

TEST(CompImages, EveryPictureGetterLoadsTheFileTheTableNames_AndSharesItsPixels)
{
    // The total is pinned. When the cache reports another number of getters this fails, a reminder
    // to bring the tables above into line.
    EXPECT_EQ(cCompImages::GetterCount(), 91);
    // One cache serves the whole table, so the first call for a row fills it and the second must
    // find the result there.
    cCompImages cache;
    for (const sPictureCase& c : cPictureCases)
    {
        SCOPED_TRACE(c.mPath);
        const QImage first = (cache.*c.mGetter)();
        // A null picture ends the test at this row, so the rows after it are not tried until it is
        // mended.
        ASSERT_FALSE(first.isNull());
        EXPECT_TRUE(Shows(first, c.mPath));
        const QImage second = (cache.*c.mGetter)();
        // constBits reads the address without detaching, whereas bits could make a private copy
        // and spoil the comparison. Both images are still alive here, so equal addresses can only
        // mean shared pixels.
        EXPECT_EQ(first.constBits(), second.constBits()) << "the cached pixels, not a copy";
    }
}

TEST(CompImages, SetsAreBuiltOnce_FromTheirFilesInStateOrder_DisabledDarkened)
{
    cCompImages cache;
    for (const sSwitchCase& c : cSwitchCases)
    {
        SCOPED_TRACE(c.mPaths.front());
        cSwitchImages* set = (cache.*c.mGetter)();
        ASSERT_NE(set, nullptr);
        // The second call has to give the very same object, since widgets may go on holding the
        // pointer from the first.
        EXPECT_EQ(set, (cache.*c.mGetter)());
        // This has to stop the test on a mismatch: the loop below runs to the set's own count and
        // uses it to index the list of paths, so a larger count would read past its end.
        ASSERT_EQ(set->mNumberOfStates, c.mPaths.size());
        for (UBYTE state = 0; state < set->mNumberOfStates; ++state)
        {
            const char* path = c.mPaths[state];
            EXPECT_TRUE(Shows(set->GetUpPixmap(state).toImage(), path));
            EXPECT_TRUE(Shows(set->GetDownPixmap(state).toImage(), path)) << "no separate pressed picture";
            const QImage disabled = set->GetDisabledPixmap(state).toImage();
            ASSERT_FALSE(disabled.isNull());
            // Shows also answers false for a file that doesn't load, but the checks above have
            // already matched this same path, so here false means that the pixels differ.
            EXPECT_FALSE(Shows(disabled, path)) << "a tinted copy";
        }
    }
    // Sets that share files are still sets of their own.
    EXPECT_NE(cache.GetOptoVerticalTwoStateSwitch(), cache.GetOptoVerticalThreeStateSwitch());
    // These two rotaries use the same off, on and pointer files but not the same travel: 135 steps
    // of 2 degrees against 6 steps of 45. One shared set would give one of them the wrong
    // stepping.
    EXPECT_NE(cache.GetOptoRotary(), cache.GetOptoSteppedRotary());

    for (const sKnobCase& c : cKnobCases)
    {
        SCOPED_TRACE(c.mOff);
        sAffinePotImages* knob = (cache.*c.mGetter)();
        ASSERT_NE(knob, nullptr);
        EXPECT_EQ(knob, (cache.*c.mGetter)());
        EXPECT_TRUE(Shows(knob->mBaseImageOff, c.mOff));
        EXPECT_TRUE(Shows(knob->mBaseImageOn, c.mOn));
        // Unlike the switches, whose disabled pictures must differ from their files, a rotary's
        // disabled base is the unchanged off picture.
        EXPECT_TRUE(Shows(knob->mBaseImageDisabled, c.mOff)) << "the off file again";
        EXPECT_TRUE(Shows(knob->mPointerImage, c.mPointer));
        // The next three values together fix the pointer's angle for any position, so a change to
        // one of them alone moves the ends of the travel.
        EXPECT_EQ(knob->mSteps, c.mSteps);
        EXPECT_EQ(knob->mStartRotation, c.mStart);
        EXPECT_EQ(knob->mDegreesPerStep, c.mDegrees);
        EXPECT_EQ(knob->mHorizontalInset, 0);
        EXPECT_EQ(knob->mVerticalInset, 0);
        // Checks the rows themselves: half the travel added to the start must bring the pointer to
        // the top. For example 225 + 135 x 2 / 2 = 360, 208 + 152 x 2 / 2 = 360 and 200 + 160 x 2
        // / 2 = 360. A row with a changed step count but the old start fails here.
        EXPECT_EQ(c.mStart + c.mSteps * c.mDegrees / 2, 360) << "as drawn halfway";
    }

    // The lamp sets have two pictures and no travel. Note that the orange getter is served by the
    // files named yellow.
    const struct
    {
        sLEDImages* (cCompImages::*mGetter)();
        const char* mOff;
        const char* mOn;
    } leds[] = {
        {&cCompImages::Get16TGreenLED, ":/CompSkins/16T/Green_led_off.png", ":/CompSkins/16T/Green_led_on.png"},
        {&cCompImages::Get16TOrangeLED, ":/CompSkins/16T/Yellow_led_off.png", ":/CompSkins/16T/Yellow_led_on.png"},
        {&cCompImages::Get16TRedLED, ":/CompSkins/16T/Red_led_off.png", ":/CompSkins/16T/Red_led_on.png"},
        {&cCompImages::Get16VURedLED, ":/Comp16VUSkins/16VU/LED_Off.png", ":/Comp16VUSkins/16VU/LED_On.png"},
    };
    for (const auto& c : leds)
    {
        SCOPED_TRACE(c.mOff);
        sLEDImages* led = (cache.*c.mGetter)();
        ASSERT_NE(led, nullptr);
        ASSERT_EQ(led, (cache.*c.mGetter)());
        EXPECT_TRUE(Shows(led->mOff, c.mOff));
        EXPECT_TRUE(Shows(led->mOn, c.mOn));
    }
}

TEST(CompImages, NeedleSequencesNameTheirFramesFromOne_AndTheWidgetLoadsEachFrame)
{
    cCompImages cache;
    struct sCase
    {
        sVUMeterImages* (cCompImages::*mGetter)();
        // The path up to the frame number. A frame's file name is this plus an underscore, the
        // number and .png.
        const char* mPrefix;
        int mFrames;
        // The table that turns a level into a frame. The three 76 meters differ in their pictures
        // but must point to the same table object, so the test compares addresses.
        cVUMeterLookup* mLookup;
    } const cases[] = {
        {&cCompImages::Get16VUImages, ":/Comp16VUSkins/16VU/VUMeter/VUMeter", 69, &COMP_16_VU_METER_LOOKUP},
        {&cCompImages::GetOptoVUImages, ":/CompOptoSkins/Opto/VUMeter/VUMeter", 117, &COMP_OPTO_VU_METER_LOOKUP},
        {&cCompImages::GetAmplifier76VUSilverImages,
         ":/Comp76AmplifierVUMeterSilverSkins/76_Amplifier/VUMeterSilver/VUMeter", 76,
         &COMP_AMPLIFIER_76_VU_METER_LOOKUP},
        {&cCompImages::GetAmplifier76VUOldImages, ":/Comp76AmplifierVUMeterSkins/76_Amplifier/VUMeter/VUMeter", 76,
         &COMP_AMPLIFIER_76_VU_METER_LOOKUP},
        {&cCompImages::GetAmplifier76VUBlueImages, ":/Comp76AmplifierVUMeterBlueSkins/76_Amplifier/VUMeterBlue/VUMeter",
         76, &COMP_AMPLIFIER_76_VU_METER_LOOKUP},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mPrefix);
        sVUMeterImages* needles = (cache.*c.mGetter)();
        ASSERT_EQ(needles, (cache.*c.mGetter)());
        // The count is used below to index the file names and to choose the frames to load, so a
        // wrong one stops the test here.
        ASSERT_EQ(needles->mFrameCount, c.mFrames);
        EXPECT_EQ(needles->mLookup, c.mLookup);
        // The last index counts from 0 and the frames are a plain count, so a last index of 68
        // belongs to 69 frames. With a longer table the meter could ask for a frame that has no
        // file.
        EXPECT_EQ(int(needles->mLookup->LastIndex()) + 1, c.mFrames) << "one entry per frame";
        // Files count from 1 and frames from 0: frame 0 is _1.png, and frame 68 of the 16VU meter
        // is _69.png.
        EXPECT_EQ(needles->mFileNames[0], QString::fromLatin1(c.mPrefix) + "_1.png");
        EXPECT_EQ(needles->mFileNames[c.mFrames - 1],
                  QString::fromLatin1(c.mPrefix) + QString("_%1.png").arg(c.mFrames));
        // Frame 5 is none of the frames requested below, which for 69 frames are 0, 34 and 68. A
        // set that read all its files when it was built would fail here.
        EXPECT_TRUE(needles->mFrames[5].isNull()) << "frames are loaded when first shown";
        // The ends catch a numbering that is off by one, and the middle one catches a sequence
        // that is right only at its ends.
        for (int frame : {0, c.mFrames / 2, c.mFrames - 1})
            EXPECT_TRUE(Shows(needles->Frame(UWORD(frame)).toImage(), needles->mFileNames[frame])) << "frame " << frame;
    }
}

TEST(CompImages, AMissingPictureIsTriedAgain_ASetBuiltWithoutItsFilesIsKept)
{
    // The cache is new and empty when the files go away, so nothing asked for below can come from
    // an earlier load.
    cCompImages cache;
    DropCompSkins();
    EXPECT_TRUE(cache.GetManualPeakWatermark().isNull());
    // Asking for the set while its files are gone is what fixes its empty state: the getter still
    // returns an object, but the pictures inside it are null.
    cSwitchImages* knee = cache.Get16TKneeSwitch();
    ASSERT_NE(knee, nullptr);
    EXPECT_TRUE(knee->GetUpPixmap(0).isNull());
    RestoreCompSkins();
    // The null result from before was not stored, so the same getter on the same cache now reads
    // the file.
    EXPECT_TRUE(Shows(cache.GetManualPeakWatermark(), ":/CompSkins/Manual_Peak.png"));
    EXPECT_EQ(cache.Get16TKneeSwitch(), knee);
    // This pins the difference between the two kinds of getter. Code that asks for a set before
    // the resources are registered gets empty pictures from that cache for as long as it lives.
    EXPECT_TRUE(knee->GetUpPixmap(0).isNull()) << "a set is never built again";
    // A new cache (the holder's after a rebuild) loads its files again.
    cCompImages fresh;
    // The same getter on a new cache gives a real picture, which shows that the files are back and
    // that the null above comes from the kept set.
    EXPECT_FALSE(fresh.Get16TKneeSwitch()->GetUpPixmap(0).isNull());
}

TEST(CompMeterLookups, TablesIncreaseAndFramesFollowTheLevel)
{
    struct sCase
    {
        cVUMeterLookup* mLookup;
        // The highest frame number, one less than the number of frames: 68 for 69, 116 for 117 and
        // 75 for 76.
        int mLast;
    } const lookups[] = {
        {&COMP_16_VU_METER_LOOKUP, 68}, {&COMP_OPTO_VU_METER_LOOKUP, 116}, {&COMP_AMPLIFIER_76_VU_METER_LOOKUP, 75}};
    for (const sCase& c : lookups)
    {
        // The loops below run up to this index, so a table of another length ends the test before
        // they read from it.
        ASSERT_EQ(c.mLookup->LastIndex(), c.mLast);
        EXPECT_EQ(c.mLookup->Threshold(0), -32767);
        // The thresholds must rise strictly. If two neighbours were equal, a level would stop at
        // the first of them and the second one's frame could never be shown.
        for (int i = 1; i <= c.mLast; ++i)
            ASSERT_LT(c.mLookup->Threshold(UBYTE(i - 1)), c.mLookup->Threshold(UBYTE(i))) << i;
        // An entry gives its own frame, one above it the next.
        for (int i = 0; i < c.mLast; ++i)
        {
            // A threshold is the highest level that still shows its frame: the lookup gives the
            // first entry that is not below the level.
            ASSERT_EQ(c.mLookup->GetMeterIndex(c.mLookup->Threshold(UBYTE(i))), i);
            // Adding 1 widens the value to int, hence the cast back to GAIN. The loop ends before
            // the last entry because there is no further frame above it.
            ASSERT_EQ(c.mLookup->GetMeterIndex(GAIN(c.mLookup->Threshold(UBYTE(i)) + 1)), i + 1);
        }
    }
    // Levels 25 and 26 fall on either side of entry 47, so they give frames 47 and 48, and 0 still
    // belongs to 47. The rest are the ends: -32768 lies below the first threshold of -32767 and
    // still gives frame 0, -32766 is just above it and gives 1, and 32767 stays on the last frame,
    // 68.
    struct sLevel
    {
        GAIN mLevel;
        int mFrame;
    } const levels[] = {{0, 47}, {25, 47}, {26, 48}, {-32767, 0}, {-32768, 0}, {-32766, 1}, {5120, 68}, {32767, 68}};
    for (const sLevel& l : levels)
        EXPECT_EQ(COMP_16_VU_METER_LOOKUP.GetMeterIndex(l.mLevel), l.mFrame) << l.mLevel;
    // The top entries of the other two tables are pinned by value, since the checks above hold for
    // any rising table of the right length.
    EXPECT_EQ(COMP_OPTO_VU_METER_LOOKUP.Threshold(116), 4608);
    EXPECT_EQ(COMP_AMPLIFIER_76_VU_METER_LOOKUP.Threshold(75), 5056);
}

// A knob at position p draws its pointer (a line from the centre up) turned
// clockwise by start + trunc(p x steps) x degrees.
TEST(CompImages, KnobPointersPointWhereTheStepsSay)
{
    cCompImages cache;
    struct sCase
    {
        sAffinePotImages* mImages;
        float mPosition;
        // Clockwise from the top, reduced below 360. Halfway on the red knob, 0.5 x 135 = 67.5 is
        // cut to 67, so 225 + 134 = 359 and not 360. The stepped knob at 0.99 gives 5.94, cut to
        // 5, so 225 + 225 = 450, which is 90; only at 1.0 does it reach step 6 and 135.
        double mAngle;
    } const cases[] = {
        {cache.Get16TRedRotary(), 0.0f, 225},      {cache.Get16TRedRotary(), 0.5f, 359},
        {cache.Get16TRedRotary(), 1.0f, 135},      {cache.GetOptoSteppedRotary(), 0.99f, 90},
        {cache.GetOptoSteppedRotary(), 1.0f, 135}, {cache.GetAmplifier76LargeInputRotarySilver(), 0.5f, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mAngle);
        // A new widget for each case, so no position or picture is left over from the one before.
        cRotaryWidget knob(nullptr);
        knob.SetAffinePotImages(c.mImages, true);
        knob.UpdateToPos(c.mPosition);
        // grab paints the widget into a pixmap without showing it on a screen, so the probe sees
        // the base and the turned pointer together.
        const QImage picture = knob.grab().toImage();
        const QColor pointer = PointerColour(c.mImages->mPointerImage);
        // Three tenths of the width is 60 percent of the way from the centre to the edge, a place
        // the pointer's line passes through.
        const double r = picture.width() * 0.3;
        const double radians = qDegreesToRadians(c.mAngle);
        // Rows count downwards, so the cosine is subtracted: 0 degrees lies above the centre, 90
        // to its right, and 225 below it on the left.
        const QPoint at(int(picture.width() / 2 + r * std::sin(radians)),
                        int(picture.height() / 2 - r * std::cos(radians)));
        // Turning the pointer blends its pixels with those around them, so the colour is compared
        // with a tolerance of 10 and not for equality.
        EXPECT_TRUE(Near(picture.pixelColor(at), pointer, 10))
            << "at " << at.x() << ", " << at.y() << ": " << Describe(picture.pixelColor(at));
        // Opposite the pointer lies the knob.
        const QPoint away(int(picture.width() / 2 - r * std::sin(radians)),
                          int(picture.height() / 2 + r * std::cos(radians)));
        // Without this, a knob painted all over in the pointer's colour, or a pointer drawn right
        // across the centre, would pass the check above at the angle and at its opposite.
        EXPECT_FALSE(Near(picture.pixelColor(away), pointer, 10));
    }
}

TEST(CompImages, NoFlatStandInIsLeftInTheSkins)
{
    int pictures = 0;
    // Starts at the root of the resource tree and goes down through all of it, because the skins
    // are spread over several collections with prefixes of their own.
    QDirIterator resources(QStringLiteral(":/"), QDirIterator::Subdirectories);
    while (resources.hasNext())
    {
        const QString path = resources.next();
        // The prefixes of the compressor collections begin with Comp, so this keeps their pictures
        // and leaves out other resources. The ending also drops the directories that the iterator
        // may return.
        if (!path.startsWith(QLatin1String(":/Comp")) || !path.endsWith(QLatin1String(".png")))
            continue;
        ++pictures;
        const QImage image = cPictureWork::Converted(QImage(path), QImage::Format_ARGB32);
        // The path is printed because the loop has no trace of its own. A picture that can't be
        // decoded ends the walk here.
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_FALSE(IsFlatInAnEdge(image)) << path.toStdString() << ": a flat stand-in";
    }
    // Guards against a walk that finds nothing and so passes without a check. The needle frames
    // are counted on top of the listed files: 69 for the 16VU, 117 for the Opto and 76 for each of
    // the three 76 meters, 414 together.
    EXPECT_GE(pictures, CompSkinFiles::cFileCount + 69 + 117 + 3 * 76) << "every file and every needle frame";
}

namespace
{
QImage Load(const char* path)
{
    // Converted to plain ARGB32 so the probes below read alpha and colour as separate values,
    // whatever format the file was stored in.
    const QImage image = cPictureWork::Converted(QImage(QString::fromLatin1(path)), QImage::Format_ARGB32);
    // A failed load is reported but doesn't stop the caller, which goes on with the null image.
    EXPECT_FALSE(image.isNull()) << path;
    return image;
}
QColor At(const QImage& image, QPointF at)
{
    // The cast cuts off the fraction and so picks the pixel that contains the point. The point has
    // to lie inside the image.
    return image.pixelColor(int(at.x()), int(at.y()));
}
// The point `degrees` clockwise from the top, `share` of the half side out
// from the middle.
QPointF Around(const QImage& image, double degrees, double share)
{
    // Half of the shorter side is the full radius, so a share below 1 stays inside a picture that
    // isn't square. In a picture of 100 by 100 a share of 0.88 is 44 pixels, and 90 degrees gives
    // the point (94, 50).
    const double r = std::min(image.width(), image.height()) / 2.0 * share;
    const double a = qDegreesToRadians(degrees);
    return QPointF(image.width() / 2.0 + r * std::sin(a), image.height() / 2.0 - r * std::cos(a));
}
// The colour that reads most against the ground among the pixels, and how well.
double BestContrast(const QImage& image, QColor ground)
{
    // A ratio of 1 is a colour against itself, the lowest contrast there is, so a picture without
    // any pixels also ends up at 1.
    double best = 1;
    // Tries every pixel, each laid over the ground first, so a half-transparent edge counts with
    // the colour it shows and only a solid stroke can reach the full contrast.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, Contrast(Over(image.pixelColor(x, y), ground), ground));
    return best;
}
} // namespace

// Panels raised with screws, a pilot lamp lit with the Opto's in, lamps
// bright when lit, knobs with the marks of their travel (lit around while
// they hold the rotary), buttons pushed in with their strip lit, toggles'
// levers where their names say, and legends that read on their windows.
TEST(CompImages, PicturesAreDrawnAsWhatTheyAre)
{
    for (const char* path : {":/CompSkins/16T/Background.png", ":/Comp76AmplifierSkins/76_Amplifier/Background.png",
                             ":/CompOptoSkins/Opto/VUCompoundBackground.png", ":/CompSkins/Trimmd_Background_Comp.png"})
    {
        SCOPED_TRACE(path);
        const QImage panel = Load(path);
        const int middle = panel.width() / 2;
        // Row 1 and the second row from the bottom are used because the outermost pixels belong to
        // the dark edge checked below. Light at the top and shade at the bottom make the panel
        // look raised.
        EXPECT_GT(panel.pixelColor(middle, 1).value(), panel.pixelColor(middle, panel.height() - 2).value() + 10)
            << "raised";
        EXPECT_LT(panel.pixelColor(0, panel.height() / 2).value(), 40) << "a dark edge";
    }
    // The pilot lamp in the Opto panel's top right corner.
    const auto brightest = [](const QImage& image, QRect area) {
        int best = 0;
        // QRect's bottom and right are the last row and column inside it, so the loops include
        // them.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                best = std::max(best, image.pixelColor(x, y).value());
        return best;
    };
    const QImage on = Load(":/CompOptoSkins/Opto/Background_On.png");
    const QImage off = Load(":/CompOptoSkins/Opto/Background_Off.png");
    // With a width of w this covers columns w - 40 to w - 6 and rows 5 to 34. The same area is
    // read from both pictures, so they have to be of one size.
    const QRect corner(on.width() - 40, 5, 35, 30);
    // The brightest pixel is compared and not an average, so the lamp may sit anywhere in the area
    // and the panel around it doesn't thin out the difference.
    EXPECT_GT(brightest(on, corner), brightest(off, corner) + 60);

    for (const auto& pair : {std::make_pair(":/CompSkins/16T/Red_led_on.png", ":/CompSkins/16T/Red_led_off.png"),
                             std::make_pair(":/Comp16VUSkins/16VU/LED_On.png", ":/Comp16VUSkins/16VU/LED_Off.png")})
    {
        const QImage lit = Load(pair.first);
        const QImage dark = Load(pair.second);
        const QPointF middle(lit.width() / 2.0, lit.height() / 2.0);
        // The pictures differ most at the lamp's centre, and a rise of 80 out of 255 can't come
        // from a slight change of shading.
        EXPECT_GT(At(lit, middle).value(), At(dark, middle).value() + 80) << pair.first;
        // A lamp drawn as a filled square would have an opaque corner.
        EXPECT_EQ(lit.pixelColor(0, 0).alpha(), 0) << "round";
    }

    struct sKnob
    {
        const char* mOff;
        const char* mOn;
        // The travel in degrees, centred on the top. It has to agree with the steps in the knob
        // table: 135 x 2 = 270, 152 x 2 = 304 and 160 x 2 = 320.
        double mSweep;
    } const knobs[] = {
        {":/CompSkins/16T/Red_Knob.png", ":/CompSkins/16T/Red_Knob_sel.png", 270},
        {":/CompOptoSkins/Opto/Rotary_Background_Off.png", ":/CompOptoSkins/Opto/Rotary_Background_On.png", 270},
        {":/Comp76AmplifierSkins/76_Amplifier/Attack_dial_off.png",
         ":/Comp76AmplifierSkins/76_Amplifier/Attack_dial_on.png", 304},
        {":/Comp76AmplifierSkins/76_Amplifier/Output_dial_off_old.png",
         ":/Comp76AmplifierSkins/76_Amplifier/Output_dial_on_old.png", 320},
    };
    for (const sKnob& k : knobs)
    {
        SCOPED_TRACE(k.mOff);
        const QImage knob = Load(k.mOff);
        const QImage held = Load(k.mOn);
        // Half the sweep to either side of the top is where the pointer stops: 135 degrees each
        // way for 270, 152 for 304 and 160 for 320. The marks are looked for at 88 percent of the
        // way to the edge.
        for (const double end : {-k.mSweep / 2, k.mSweep / 2})
            EXPECT_GT(At(knob, Around(knob, end, 0.88)).alpha(), 128) << "a mark at the end of the travel, " << end;
        // The travels leave a gap centred on the bottom, 90 degrees wide for 270 but only 40 for
        // 320, so a ring of marks drawn all the way round fails here.
        EXPECT_EQ(At(knob, Around(knob, 180, 0.88)).alpha(), 0) << "nothing below, outside the travel";
        EXPECT_GT(At(knob, Around(knob, 0, 0.3)).alpha(), 250) << "the knob's body";
        // Halfway between the top mark and the next, only the held knob's arc.
        const QPointF between = Around(knob, k.mSweep / 20, 0.85);
        // The marks are a tenth of the sweep apart, so half of that is a twentieth: 13.5 degrees
        // for 270 and 16 for 320. The off picture must be clear at that point, which also shows
        // that its marks are separate and not a closed ring.
        EXPECT_EQ(At(knob, between).alpha(), 0);
        EXPECT_GT(At(held, between).alpha(), 60);
    }

    for (const char* name : {"Button_vert_20", "Button_horiz_GR"})
    {
        SCOPED_TRACE(name);
        const QString base = QStringLiteral(":/Comp76AmplifierSkins/76_Amplifier/%1_").arg(QLatin1String(name));
        // Load takes a plain character pointer. The temporary byte array behind it lives until the
        // whole statement ends, so the pointer stays valid during the call.
        const QImage up = Load((base + "off_silver.png").toLatin1().constData());
        const QImage down = Load((base + "on_silver.png").toLatin1().constData());
        const int middle = up.width() / 2;
        // The light comes from above: a button that stands out is brighter along its top than
        // along its bottom. The pushed one below must show the reverse, so swapped files fail both
        // checks.
        EXPECT_GT(up.pixelColor(middle, 1).value(), up.pixelColor(middle, up.height() - 2).value() + 20) << "out";
        EXPECT_LT(down.pixelColor(middle, 1).value() + 20, down.pixelColor(middle, down.height() - 2).value()) << "in";
        // Row 5 in the middle column lies on the strip, and both pictures are read at this same
        // place.
        const QColor strip = down.pixelColor(middle, 5);
        // The lit strip is a warm colour, so red has to exceed blue by more than 100. The dark one
        // may lean towards red by less than 30, which keeps the two clearly apart.
        EXPECT_GT(strip.red(), strip.blue() + 100) << "lit: " << Describe(strip);
        const QColor dark = up.pixelColor(middle, 5);
        EXPECT_LT(dark.red(), dark.blue() + 30) << "dark: " << Describe(dark);
    }

    // A lever's tip lies away from the nut on the side the name says.
    struct sToggle
    {
        const char* mPath;
        QPointF mTip; // in shares of the width and height
    } const toggles[] = {
        {":/CompOptoSkins/Opto/Switch_Vertical_Up.png", {0.5, 0.05}},
        {":/CompOptoSkins/Opto/Switch_Vertical_Down.png", {0.5, 0.95}},
        {":/Comp76AmplifierSkins/76_Amplifier/Toggle_switch_1.png", {0.05, 0.5}},
        {":/Comp76AmplifierSkins/76_Amplifier/toggle_2_old.png", {0.95, 0.5}},
    };
    for (const sToggle& t : toggles)
    {
        const QImage toggle = Load(t.mPath);
        const QPointF tip(toggle.width() * t.mTip.x(), toggle.height() * t.mTip.y());
        // The same point mirrored through the centre: a tip at (0.5, 0.05) gives (0.5, 0.95).
        const QPointF across(toggle.width() * (1 - t.mTip.x()), toggle.height() * (1 - t.mTip.y()));
        EXPECT_GT(At(toggle, tip).alpha(), 200) << t.mPath;
        // The far side must be fully clear. This tells up from down and left from right, and it
        // also fails a picture whose ground has been filled in.
        EXPECT_EQ(At(toggle, across).alpha(), 0) << t.mPath;
    }

    // Lit and dim legends read at 4.5 : 1 or more on their dark windows.
    for (const char* path : {":/CompOptoSkins/Opto/Text_Input_Off.png", ":/CompOptoSkins/Opto/Text_Med_Lit.png",
                             ":/CompOptoSkins/Opto/Text_Transient_Off.png",
                             ":/Comp76AmplifierSkins/76_Amplifier/Release_text_on_silver.png",
                             ":/Comp76AmplifierSkins/76_Amplifier/Output_text_off.png"})
    {
        const QImage legend = Load(path);
        // The middle of the top row is taken as the window's colour, so the lettering has to leave
        // that pixel free.
        const QColor window = legend.pixelColor(legend.width() / 2, 0);
        EXPECT_GE(BestContrast(legend, window), 4.5) << path;
    }
}

// Every word the skins draw (the models' legends and printed names, the
// buttons' words, the needle meters' scales) reads on a laptop's screen
// where its picture is shown at its own size: capitals as high as an 8 px
// font's at 0.66, each within its picture.
TEST(CompImages, EveryWordTheSkinsDrawReadsAtALaptopsScale)
{
    // The scale at which the pictures are judged: one pixel of a skin covers 0.66 pixels on the
    // screen.
    constexpr double cLaptop = 0.66;
    int words = 0;
    QDirIterator resources(QStringLiteral(":/"), QDirIterator::Subdirectories);
    while (resources.hasNext())
    {
        const QString path = resources.next();
        if (!path.startsWith(QLatin1String(":/Comp")) || !path.endsWith(QLatin1String(".png")))
            continue;
        const QImage picture(path);
        // A picture without words gives an empty list and adds nothing to the count.
        for (const PictureWords::sWord& word : PictureWords::Of(picture))
        {
            const std::string line = path.toStdString() + " \"" + word.mText.toStdString() + "\"";
            // Dividing the height of the capitals by their share of a font's size gives the font
            // size, here after scaling. A word drawn in a 12 px font comes to 7.92 and fails,
            // while 13 px gives 8.58 and passes.
            EXPECT_GE(word.mCapitals * cLaptop / PictureWords::cCapitalShare, 8.0) << line;
            // Half a pixel is allowed on each side, since the box around the letters has
            // fractional bounds.
            EXPECT_TRUE(QRectF(picture.rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.mLetters)) << line;
            ++words;
        }
    }
    // If no words were found the loop would check nothing and pass, so a least number is required.
    EXPECT_GE(words, 100);
}

// Between the first, the middle and the last frame the needle moves from the
// left across to the right, and reaches over the scale's arc.
TEST(CompImages, NeedlesMoveAcrossTheScaleFromFrameToFrame)
{
    // The needle sets in the list below are pointers into this cache, so it has to outlive the
    // loop.
    cCompImages cache;
    for (sVUMeterImages* needles :
         {cache.Get16VUImages(), cache.GetOptoVUImages(), cache.GetAmplifier76VUSilverImages(),
          cache.GetAmplifier76VUOldImages(), cache.GetAmplifier76VUBlueImages()})
    {
        SCOPED_TRACE(needles->mFileNames[0].toStdString());
        const int count = needles->mFrameCount;
        // Frames count from 0, so of 69 these are 0, 34 and 68, which stand for the lowest, a
        // middle and the highest reading.
        const QImage frames[3] = {needles->Frame(0).toImage(), needles->Frame(UWORD(count / 2)).toImage(),
                                  needles->Frame(UWORD(count - 1)).toImage()};
        // Taken from the first frame and used for all three, so the frames of a set must have the
        // same size.
        const int w = frames[0].width();
        const int h = frames[0].height();
        // A frame's needle: where it differs from both others. The scale:
        // what all three share that reads on the face's ground, above the
        // housing along the bottom.
        const QColor ground = frames[0].pixelColor(w / 2, 2);
        std::vector<QPoint> needle[3];
        std::vector<QPoint> scale;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const QRgb p[3] = {frames[0].pixel(x, y), frames[1].pixel(x, y), frames[2].pixel(x, y)};
                // The two remainders pick the other two frames; for frame 2 they are 0 and 1.
                // Where only frame 0's needle lies, frames 1 and 2 are equal and the pixel counts
                // for frame 0 alone. Where two needles cover a spot in the same colour, as they
                // may near the pivot, it counts for neither.
                for (int f = 0; f < 3; ++f)
                    if (p[f] != p[(f + 1) % 3] && p[f] != p[(f + 2) % 3])
                        needle[f].push_back(QPoint(x, y));
                // Only the upper eight tenths are searched, rows 0 to 159 of 200. The contrast
                // above 3 leaves out the plain ground and its soft shading, which are also the
                // same in all frames.
                if (p[0] == p[1] && p[1] == p[2] && y < h * 8 / 10 && Contrast(QColor(p[0]), ground) > 3)
                    scale.push_back(QPoint(x, y));
            }
        ASSERT_FALSE(scale.empty());
        double centre[3];
        for (int f = 0; f < 3; ++f)
        {
            // Asks for more pixels than a third of the height, so a few stray differences don't
            // pass for a needle. It also has to come first, because the mean and the searches for
            // the tip and the bottom need at least one point.
            ASSERT_GT(needle[f].size(), size_t(h / 3)) << "frame " << f << " has a needle";
            double sum = 0;
            for (const QPoint& p : needle[f])
                sum += p.x();
            // The mean column of the needle's pixels, a steadier measure of where it points than a
            // single pixel.
            centre[f] = sum / needle[f].size();
            // The tip (the highest point) and the needle's outer quarter.
            const QPoint tip =
                *std::min_element(needle[f].begin(), needle[f].end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
            const int bottom = std::max_element(needle[f].begin(), needle[f].end(), [](QPoint a, QPoint b) {
                                   return a.y() < b.y();
                               })->y();
            // Rows grow downwards, so the outer quarter is the part with the smaller values: with
            // the tip at row 20 and the bottom at row 100 the limit is row 40.
            const int outer = tip.y() + (bottom - tip.y()) / 4;
            // A needle pixel differs between the frames and a scale pixel doesn't, so the two
            // lists never share a point. The needle therefore counts as reaching the scale when a
            // point of its outer quarter comes within 2 pixels of a scale point in both
            // directions.
            bool crosses = false;
            for (const QPoint& n : needle[f])
                if (n.y() <= outer)
                    for (const QPoint& s : scale)
                        crosses = crosses || (std::abs(s.x() - n.x()) <= 2 && std::abs(s.y() - n.y()) <= 2);
            EXPECT_TRUE(crosses) << "frame " << f << ": the needle's end lies on the scale";
        }
        // The limits are shares of the picture's width, so they hold for meters of different
        // sizes.
        EXPECT_LT(centre[0], w * 0.4);
        EXPECT_GT(centre[1], w * 0.3);
        EXPECT_LT(centre[1], w * 0.7);
        EXPECT_GT(centre[2], w * 0.6);
        // The ranges above overlap: a first needle at 0.39 of the width and a middle one at 0.35
        // would satisfy them both. Comparing the centres with each other makes sure that the
        // needle really moves to the right.
        EXPECT_LT(centre[0], centre[1]);
        EXPECT_LT(centre[1], centre[2]);
    }
}
