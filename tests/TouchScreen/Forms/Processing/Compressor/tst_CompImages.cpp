// The compressor skins' image cache over the stand-in pictures: every getter
// loads the file the skin list names, sets are built once and kept, pictures
// share their pixels, a missing picture is tried again and a set built while
// its files were missing is kept; the needle lookups and the knob angles.

#include "TestSupport/ColourProbes.h"

#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompMeterLookups.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinFiles.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompImages.h"

#include <QImage>
#include <QtMath>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The compiled-in pictures, taken away and given back (outside any namespace,
// as the resource macros ask).
static void DropCompSkins()
{
    Q_CLEANUP_RESOURCE(CompSkins);
}
static void RestoreCompSkins()
{
    Q_INIT_RESOURCE(CompSkins);
}

namespace
{
using namespace ColourProbe;
QColor Middle(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The Part's table of picture getters and their files.
struct sPictureCase
{
    QImage (cCompImages::*mGetter)();
    const char* mPath;
};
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
    cSwitchImages* (cCompImages::*mGetter)();
    std::vector<const char*> mPaths;
};
const char* const c76 = ":/Comp76AmplifierSkins/76_Amplifier/";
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
};

QColor PathColour(const char* path)
{
    const int file = CompSkinFiles::FileIndex(path);
    EXPECT_GE(file, 0) << path << " is not in the skin list";
    return file >= 0 ? CompSkinFiles::FileColour(file) : QColor();
}
QColor PointerColour(const QImage& pointer)
{
    return pointer.pixelColor(pointer.width() / 2, pointer.height() / 4);
}
} // namespace

TEST(CompImages, EveryPictureGetterLoadsTheFileTheTableNames_AndSharesItsPixels)
{
    EXPECT_EQ(cCompImages::GetterCount(), 91);
    cCompImages cache;
    for (const sPictureCase& c : cPictureCases)
    {
        SCOPED_TRACE(c.mPath);
        const QImage first = (cache.*c.mGetter)();
        ASSERT_FALSE(first.isNull());
        EXPECT_TRUE(Near(Middle(first), PathColour(c.mPath)));
        const QImage second = (cache.*c.mGetter)();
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
        EXPECT_EQ(set, (cache.*c.mGetter)());
        ASSERT_EQ(set->mNumberOfStates, c.mPaths.size());
        for (UBYTE state = 0; state < set->mNumberOfStates; ++state)
        {
            const QColor colour = PathColour(c.mPaths[state]);
            EXPECT_TRUE(Near(Middle(set->GetUpPixmap(state).toImage()), colour));
            EXPECT_TRUE(Near(Middle(set->GetDownPixmap(state).toImage()), colour)) << "no separate pressed picture";
            const QImage disabled = set->GetDisabledPixmap(state).toImage();
            ASSERT_FALSE(disabled.isNull());
            EXPECT_FALSE(Near(Middle(disabled), colour)) << "a tinted copy";
        }
    }
    // Sets that share files are still sets of their own.
    EXPECT_NE(cache.GetOptoVerticalTwoStateSwitch(), cache.GetOptoVerticalThreeStateSwitch());
    EXPECT_NE(cache.GetOptoRotary(), cache.GetOptoSteppedRotary());

    for (const sKnobCase& c : cKnobCases)
    {
        SCOPED_TRACE(c.mOff);
        sAffinePotImages* knob = (cache.*c.mGetter)();
        ASSERT_NE(knob, nullptr);
        EXPECT_EQ(knob, (cache.*c.mGetter)());
        EXPECT_TRUE(Near(Middle(knob->mBaseImageOff), PathColour(c.mOff)));
        EXPECT_TRUE(Near(Middle(knob->mBaseImageOn), PathColour(c.mOn)));
        EXPECT_TRUE(Near(Middle(knob->mBaseImageDisabled), PathColour(c.mOff))) << "the off file again";
        EXPECT_TRUE(Near(PointerColour(knob->mPointerImage), PathColour(c.mPointer)));
        EXPECT_EQ(knob->mSteps, c.mSteps);
        EXPECT_EQ(knob->mStartRotation, c.mStart);
        EXPECT_EQ(knob->mDegreesPerStep, c.mDegrees);
        EXPECT_EQ(knob->mHorizontalInset, 0);
        EXPECT_EQ(knob->mVerticalInset, 0);
        EXPECT_EQ(c.mStart + c.mSteps * c.mDegrees / 2, 360) << "as drawn halfway";
    }

    sLEDImages* led = cache.Get16TOrangeLED();
    ASSERT_EQ(led, cache.Get16TOrangeLED());
    EXPECT_TRUE(Near(Middle(led->mOff), PathColour(":/CompSkins/16T/Yellow_led_off.png")));
    EXPECT_TRUE(Near(Middle(led->mOn), PathColour(":/CompSkins/16T/Yellow_led_on.png")));
}

TEST(CompImages, NeedleSequencesNameTheirFramesFromOne_AndTheWidgetLoadsEachFrame)
{
    cCompImages cache;
    struct sCase
    {
        sVUMeterImages* (cCompImages::*mGetter)();
        const char* mPrefix;
        int mFrames;
        cVUMeterLookup* mLookup;
        int mSet;
    } const cases[] = {
        {&cCompImages::Get16VUImages, ":/Comp16VUSkins/16VU/VUMeter/VUMeter", 69, &COMP_16_VU_METER_LOOKUP, 0},
        {&cCompImages::GetOptoVUImages, ":/CompOptoSkins/Opto/VUMeter/VUMeter", 117, &COMP_OPTO_VU_METER_LOOKUP, 1},
        {&cCompImages::GetAmplifier76VUSilverImages,
         ":/Comp76AmplifierVUMeterSilverSkins/76_Amplifier/VUMeterSilver/VUMeter", 76,
         &COMP_AMPLIFIER_76_VU_METER_LOOKUP, 2},
        {&cCompImages::GetAmplifier76VUOldImages, ":/Comp76AmplifierVUMeterSkins/76_Amplifier/VUMeter/VUMeter", 76,
         &COMP_AMPLIFIER_76_VU_METER_LOOKUP, 3},
        {&cCompImages::GetAmplifier76VUBlueImages, ":/Comp76AmplifierVUMeterBlueSkins/76_Amplifier/VUMeterBlue/VUMeter",
         76, &COMP_AMPLIFIER_76_VU_METER_LOOKUP, 4},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mPrefix);
        sVUMeterImages* needles = (cache.*c.mGetter)();
        ASSERT_EQ(needles, (cache.*c.mGetter)());
        ASSERT_EQ(needles->mFrameCount, c.mFrames);
        EXPECT_EQ(needles->mLookup, c.mLookup);
        EXPECT_EQ(int(needles->mLookup->LastIndex()) + 1, c.mFrames) << "one entry per frame";
        EXPECT_EQ(needles->mFileNames[0], QString::fromLatin1(c.mPrefix) + "_1.png");
        EXPECT_EQ(needles->mFileNames[c.mFrames - 1],
                  QString::fromLatin1(c.mPrefix) + QString("_%1.png").arg(c.mFrames));
        EXPECT_TRUE(needles->mFrames[5].isNull()) << "frames are loaded when first shown";
        for (int frame : {0, c.mFrames / 2, c.mFrames - 1})
            EXPECT_TRUE(Near(Middle(needles->Frame(UWORD(frame)).toImage()), CompSkinFiles::FrameColour(c.mSet, frame)))
                << "frame " << frame;
    }
}

TEST(CompImages, AMissingPictureIsTriedAgain_ASetBuiltWithoutItsFilesIsKept)
{
    cCompImages cache;
    DropCompSkins();
    EXPECT_TRUE(cache.GetManualPeakWatermark().isNull());
    cSwitchImages* knee = cache.Get16TKneeSwitch();
    ASSERT_NE(knee, nullptr);
    EXPECT_TRUE(knee->GetUpPixmap(0).isNull());
    RestoreCompSkins();
    EXPECT_TRUE(Near(Middle(cache.GetManualPeakWatermark()), PathColour(":/CompSkins/Manual_Peak.png")));
    EXPECT_EQ(cache.Get16TKneeSwitch(), knee);
    EXPECT_TRUE(knee->GetUpPixmap(0).isNull()) << "a set is never built again";
    // A new cache (the holder's after a rebuild) loads its files again.
    cCompImages fresh;
    EXPECT_FALSE(fresh.Get16TKneeSwitch()->GetUpPixmap(0).isNull());
}

TEST(CompMeterLookups, TablesIncreaseAndFramesFollowTheLevel)
{
    struct sCase
    {
        cVUMeterLookup* mLookup;
        int mLast;
    } const lookups[] = {
        {&COMP_16_VU_METER_LOOKUP, 68}, {&COMP_OPTO_VU_METER_LOOKUP, 116}, {&COMP_AMPLIFIER_76_VU_METER_LOOKUP, 75}};
    for (const sCase& c : lookups)
    {
        ASSERT_EQ(c.mLookup->LastIndex(), c.mLast);
        EXPECT_EQ(c.mLookup->Threshold(0), -32767);
        for (int i = 1; i <= c.mLast; ++i)
            ASSERT_LT(c.mLookup->Threshold(UBYTE(i - 1)), c.mLookup->Threshold(UBYTE(i))) << i;
        // An entry gives its own frame, one above it the next.
        for (int i = 0; i < c.mLast; ++i)
        {
            ASSERT_EQ(c.mLookup->GetMeterIndex(c.mLookup->Threshold(UBYTE(i))), i);
            ASSERT_EQ(c.mLookup->GetMeterIndex(GAIN(c.mLookup->Threshold(UBYTE(i)) + 1)), i + 1);
        }
    }
    struct sLevel
    {
        GAIN mLevel;
        int mFrame;
    } const levels[] = {{0, 47}, {25, 47}, {26, 48}, {-32767, 0}, {-32768, 0}, {-32766, 1}, {5120, 68}, {32767, 68}};
    for (const sLevel& l : levels)
        EXPECT_EQ(COMP_16_VU_METER_LOOKUP.GetMeterIndex(l.mLevel), l.mFrame) << l.mLevel;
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
        double mAngle;
    } const cases[] = {
        {cache.Get16TRedRotary(), 0.0f, 225},      {cache.Get16TRedRotary(), 0.5f, 359},
        {cache.Get16TRedRotary(), 1.0f, 135},      {cache.GetOptoSteppedRotary(), 0.99f, 90},
        {cache.GetOptoSteppedRotary(), 1.0f, 135}, {cache.GetAmplifier76LargeInputRotarySilver(), 0.5f, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mAngle);
        cRotaryWidget knob(nullptr);
        knob.SetAffinePotImages(c.mImages, true);
        knob.UpdateToPos(c.mPosition);
        const QImage picture = knob.grab().toImage();
        const QColor pointer = PointerColour(c.mImages->mPointerImage);
        const double r = picture.width() * 0.3;
        const double radians = qDegreesToRadians(c.mAngle);
        const QPoint at(int(picture.width() / 2 + r * std::sin(radians)),
                        int(picture.height() / 2 - r * std::cos(radians)));
        EXPECT_TRUE(Near(picture.pixelColor(at), pointer, 10))
            << "at " << at.x() << ", " << at.y() << ": " << Describe(picture.pixelColor(at));
        // Opposite the pointer lies the knob.
        const QPoint away(int(picture.width() / 2 - r * std::sin(radians)),
                          int(picture.height() / 2 + r * std::cos(radians)));
        EXPECT_FALSE(Near(picture.pixelColor(away), pointer, 10));
    }
}
