/*
 * Compares what the cFXImages catalogue hands out with the picture files in the resources, and
 * then looks at the pictures themselves. The path helpers turn a listed path into its index, size
 * and pixels, and Shows joins them into one check used by most catalogue tests. Some tables are
 * generated from the catalogue's own FX_IMAGE_ lists, which shows that a record follows its list
 * row; others are written out by hand, so that a wrong row in those lists is caught as well. The
 * later tests read the files without the getters and check faces, labels, contrast and drawn
 * shapes.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "QtGUIComponents/Widgets/Texts/PictureWords.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXImageFiles.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelConstants.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXTapNoteWidget.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace
{
using FXImageFiles::FileIndex;

// The listed file's picture as the resources hold it.
QImage ResourceOf(const char* path)
{
    // Paths come in two forms, with and without the leading ":/". The two characters are skipped
    // when present and put back below, so ":/FXImages/TQR1/p2.png" and "FXImages/TQR1/p2.png" read
    // the same resource.
    const char* bare = path[0] == ':' ? path + 2 : path;
    // Everything is brought to one pixel format, because the comparison in Shows has to depend on
    // the colours and not on how a file or pixmap happens to store them.
    return cPictureWork::Converted(QImage(QStringLiteral(":/") + QLatin1String(bare)), QImage::Format_ARGB32);
}

// The colour the listed file's picture shows at a point.
QColor ColourOf(const char* path, QPoint at)
{
    // A path that is not listed gives an invalid colour, which equals no colour read from a
    // picture, so a misspelt path makes the caller's comparison fail instead of passing by chance.
    return FileIndex(path) < 0 ? QColor() : ResourceOf(path).pixelColor(at);
}

// The picture is the listed file's, pixel for pixel.
::testing::AssertionResult Shows(const QImage& image, const char* path)
{
    // A path outside the list has an expectation of its own: the getter must return a null image.
    // Without this case the tables could not carry rows for the logos that have no file.
    const int index = FileIndex(path);
    if (index < 0)
        return image.isNull() ? ::testing::AssertionSuccess()
                              : ::testing::AssertionFailure() << path << " is not listed but gave a picture";
    const FXImageFiles::sFile& file = FXImageFiles::cFiles[index];
    // The size is checked against the list and the pixels against the resource. Since both must
    // hold, the size written in the list has to agree with the size of the file itself. The early
    // return also gives a clearer message than a plain pixel mismatch.
    if (image.size() != QSize(file.mWidth, file.mHeight))
        return ::testing::AssertionFailure() << path << " has the wrong size";
    if (cPictureWork::Converted(image, QImage::Format_ARGB32) != ResourceOf(path))
        return ::testing::AssertionFailure() << path << " shows another picture";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Shows(const QPixmap& pixmap, const char* path)
{
    // Pixmaps are turned into images and then take the same path, so records holding either type
    // can be checked with one call.
    return Shows(pixmap.toImage(), path);
}

// The seven logos the resource set has no file for.
const char* const cAbsentLogos[] = {
    ":/FXIDigitalDelay/DigitalDelay/2TapDelay_Logo.png", ":/FXIDistTrans/Distortion/Distortion_Logo.png",
    ":/FXIEchoAndDelay/TapeDelay/TapeDelay_Logo.png",    ":/FXISDRAMTest/SDRAMTest/SDRAM_Logo.png",
    ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Logo.png",         ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Logo.png",
    ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Logo.png",
};

TEST(FXImages, EveryPictureGetterShowsItsFileAndSharesItOnTheNextCall)
{
    // The premise is checked first: if one of these logos gained a list entry, this loop would
    // name it, before the null expectations further down fail with less to go on.
    for (const char* path : cAbsentLogos)
        EXPECT_EQ(FileIndex(path), -1) << path;
    cFXImages images;
    // Each table below is walked by one loop: each row written out as a body
    // of its own made this file slow to compile.
    const struct
    {
        const char* getter;
        // A pointer to member lets one loop call each getter on the same catalogue object, which
        // the sharing check needs: two calls on two objects would not show whether the picture is
        // kept.
        QImage (cFXImages::*get)();
        const char* file;
    } pictures[] = {
#define FX_IMAGE_PICTURE_ROW(getter, file) {#getter, &cFXImages::getter, file},
        FX_IMAGE_PICTURES(FX_IMAGE_PICTURE_ROW)
#undef FX_IMAGE_PICTURE_ROW
    };
    for (const auto& row : pictures)
    {
        const QImage first = (images.*row.get)();
        EXPECT_TRUE(Shows(first, row.file)) << row.getter;
        const QImage second = (images.*row.get)();
        // Shows already accepts a null image for an unlisted path; this line states the rule in
        // both directions, null exactly when the path is unlisted.
        EXPECT_EQ(first.isNull(), FileIndex(row.file) < 0) << row.getter;
        // Copies of a QImage that share their data have the same cache key, while a second load
        // from the file would get a new one. For the absent logos both images are null and both
        // keys are 0, so the line holds for them too.
        EXPECT_EQ(first.cacheKey(), second.cacheKey()) << row.getter;
    }
    // The absent logos stay null, call after call.
    EXPECT_TRUE(images.GetTapeDelayLogo().isNull());
    EXPECT_TRUE(images.GetTapeDelayLogo().isNull());
    EXPECT_TRUE(images.GetSDRAMTestV4Logo().isNull());
    // The null unit's back panels are its faceplate.
    const qint64 face = images.GetNullFXUnitBackground().cacheKey();
    // Keys are compared and not pixels, so the back panels must be the very same shared picture as
    // the faceplate, not a second load of an equal file.
    EXPECT_EQ(images.GetNullBackpanelSystemFXBackground().cacheKey(), face);
    EXPECT_EQ(images.GetNullBackpanelInsertFXBackground().cacheKey(), face);
    EXPECT_EQ(images.GetNullBackpanelExpandedIOBackground().cacheKey(), face);
}

// The catalogue's picture getters by name, to read the tables below off the
// real catalogue.
using tPictureGetter = QImage (cFXImages::*)();
// Finds a getter by its spelled name in a table made from the catalogue's list. The name and the
// pointer come from the same macro argument, so they cannot disagree. An unknown name gives null,
// and calling through that is undefined, so callers assert on the result first. The search is
// linear, which is enough for a test.
tPictureGetter PictureGetter(const std::string& name)
{
    const struct
    {
        const char* name;
        tPictureGetter get;
    } getters[] = {
#define FX_IMAGE_GETTER_ROW(getter, file) {#getter, &cFXImages::getter},
        FX_IMAGE_PICTURES(FX_IMAGE_GETTER_ROW)
#undef FX_IMAGE_GETTER_ROW
    };
    for (const auto& getter : getters)
        if (name == getter.name)
            return getter.get;
    return nullptr;
}

// Each effect's standard pictures, file by file: nineteen effects by the
// scheme of their word and folder, the others one by one.
TEST(FXImages, EveryStandardPicture_IsItsEffectsFile)
{
    std::vector<std::pair<std::string, std::string>> rows;
    // The first word goes into both the getter's name and the file's name, the second is the
    // folder. The two multiband compressors share a folder and are told apart by their word alone.
    const std::pair<const char*, const char*> scheme[] = {{"ModulatorSymph", ":/FXIModulator/Modulator/Symph/"},
                                                          {"ModulatorChorus", ":/FXIModulator/Modulator/Chorus/"},
                                                          {"ModulatorFlanger", ":/FXIModulator/Modulator/Flanger/"},
                                                          {"ModulatorPhaser", ":/FXIModulator/Modulator/Phaser/"},
                                                          {"SubHarmonic", ":/FXImages/SubHarmonic/"},
                                                          {"GatedVerb", ":/FXImages/GatedVerb/"},
                                                          {"VocalShift", ":/FXImages/VocalShift/"},
                                                          {"PitchDoubler", ":/FXImages/PitchDoubler/"},
                                                          {"RotarySpeaker", ":/FXImages/RotarySpeaker/"},
                                                          {"DeEsser", ":/FXImages/DeEsser/"},
                                                          {"MultiBCompThree", ":/FXIMBCompDynEQ/MultiBandCompressor/"},
                                                          {"MultiBCompFour", ":/FXIMBCompDynEQ/MultiBandCompressor/"},
                                                          {"DynamicEQ", ":/FXIMBCompDynEQ/DynamicEQ/"},
                                                          {"Distortion", ":/FXIDistTrans/Distortion/"},
                                                          {"Transient", ":/FXIDistTrans/TransientDesigner/"},
                                                          {"BeatDelay", ":/FXIEchoAndDelay/BeatDelay/"},
                                                          {"BucketBrigade", ":/FXIEchoAndDelay/BucketBrigade/"},
                                                          {"TapeDelay", ":/FXIEchoAndDelay/TapeDelay/"},
                                                          {"Echo", ":/FXIEchoAndDelay/Echo/"}};
    // Each effect gives six rows. For "Echo" the first is GetEchoLogo with
    // ":/FXIEchoAndDelay/Echo/Echo_Logo.png", and the last is GetEchoFXUnitBackground with
    // ":/FXIEchoAndDelay/Echo/EchoFXUnitBackground.png". With nineteen effects that makes 114
    // rows. An effect whose files break this pattern belongs in the table below.
    for (const auto& effect : scheme)
    {
        const std::string w = effect.first, folder = effect.second;
        rows.push_back({"Get" + w + "Logo", folder + w + "_Logo.png"});
        rows.push_back({"Get" + w + "BackpanelSystemFXBackground", folder + w + "_Rear.png"});
        rows.push_back({"Get" + w + "BackpanelInsertFXBackground", folder + w + "_Rear_02.png"});
        rows.push_back({"Get" + w + "ButtonOFF", folder + w + "FXUnitButton_OFF.png"});
        rows.push_back({"Get" + w + "ButtonON", folder + w + "FXUnitButton_ON.png"});
        rows.push_back({"Get" + w + "FXUnitBackground", folder + w + "FXUnitBackground.png"});
    }
    // These names do not follow the scheme: the getter and the file use different words, as with
    // GetTQR1FXUnitBackground and p2.png, or the effect has its own set of pictures.
    const std::pair<const char*, const char*> others[] = {
        {"GetNullUnitLogo", ":/FXImages/Null/Null_Logo.png"},
        {"GetNullUnitLabelOff", ":/FXImages/Null/Null_OFF.png"},
        {"GetNullUnitLabelOn", ":/FXImages/Null/Null_ON.png"},
        {"GetNullFXUnitBackground", ":/FXImages/Null/NullFXUnitBackground.png"},
        {"GetNullFXUnitThumbnail", ":/FXImages/Null/NullFXThumbnail.png"},
        {"GetFXUnitLabelNumberOff", ":/FXImages/Null/Number_OFF.png"},
        {"GetFXUnitLabelNumberOn", ":/FXImages/Null/Number_ON.png"},
        {"GetDDSubTsLogo", ":/FXIDigitalDelay/DigitalDelay/2TapDelay_Logo.png"},
        {"GetDigitalDelaySubTsBackpanelSystemFXBackground", ":/FXIDigitalDelay/DigitalDelay/2TapDelay_Rear.png"},
        {"GetDigitalDelaySubTsBackpanelInsertFXBackground", ":/FXIDigitalDelay/DigitalDelay/2TapDelay_Rear_02.png"},
        {"GetDDSubTsButtonOFF", ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_Button_OFF.png"},
        {"GetDDSubTsButtonON", ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_Button_ON.png"},
        {"GetDigitalDelaySubTsFXUnitBackground",
         ":/FXIDigitalDelay/DigitalDelay/DigitalDelaySubTsFXUnitBackground.png"},
        {"GetStereoDelayFXUnitBackground", ":/FXIDigitalDelay/DigitalDelay/StereoDelayFXUnitBackground.png"},
        {"GetModulatorDoublerLogo", ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Logo.png"},
        {"GetModulatorDoublerBackpanelSystemFXBackground", ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Rear.png"},
        {"GetModulatorDoublerBackpanelInsertFXBackground", ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Rear_02.png"},
        {"GetModulatorDoublerButtonOFF", ":/FXIModulator/Modulator/Doubler/ADT_OFF_But.png"},
        {"GetModulatorDoublerButtonON", ":/FXIModulator/Modulator/Doubler/ADT_ON_But.png"},
        {"GetModulatorDoublerFXUnitBackground", ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Faceplate.png"},
        {"GetTQR1Logo", ":/FXImages/TQR1/TQR_Logo.png"},
        {"GetTQR1BackpanelSystemFXBackground", ":/FXImages/TQR1/TQR_Rear_04.png"},
        {"GetTQR1BackpanelInsertFXBackground", ":/FXImages/TQR1/TQR_Rear_04_02.png"},
        {"GetTQR1ButtonOFF", ":/FXImages/TQR1/TQR_Button_OFF.png"},
        {"GetTQR1ButtonON", ":/FXImages/TQR1/TQR_Button_ON.png"},
        {"GetTQR1FXUnitBackground", ":/FXImages/TQR1/p2.png"},
        {"GetDimensionLogo", ":/FXIDimension/Dimension/Dimension_Logo.png"},
        {"GetDimensionBackpanelSystemFXBackground", ":/FXIDimension/Dimension/Rear1.png"},
        {"GetDimensionBackpanelInsertFXBackground", ":/FXIDimension/Dimension/Rear2.png"},
        {"GetDimensionButtonOFF", ":/FXIDimension/Dimension/Dimension_OFF_But.png"},
        {"GetDimensionButtonON", ":/FXIDimension/Dimension/Dimension_ON_But.png"},
        {"GetDimensionFXUnitBackground", ":/FXIDimension/Dimension/Front.png"},
        {"GetFXVersion3FXUnitLabelTextOff", ":/FXImages/FXVersion3/FX_V3_OFF_But.png"},
        {"GetFXVersion3FXUnitLabelTextOn", ":/FXImages/FXVersion3/FX_V3_ON_But.png"}};
    for (const auto& row : others)
        rows.push_back({row.first, row.second});
    // The four memory test units use the same four file names, each in its own folder, so it is
    // the folder that must differ between their getters.
    for (const char* w : {"SDRAMTest", "SDRAMTestV2", "SDRAMTestV3", "SDRAMTestV4"})
    {
        const std::string name = w, folder = ":/FXISDRAMTest/" + name + "/";
        rows.push_back({"Get" + name + "Logo", folder + "SDRAM_Logo.png"});
        rows.push_back({"Get" + name + "ButtonOFF", folder + "SDRAM_OFF.png"});
        rows.push_back({"Get" + name + "ButtonON", folder + "SDRAM_ON.png"});
        rows.push_back({"Get" + name + "FXUnitBackground", folder + "SDRAMFXUnitBackground.png"});
    }
    cFXImages images;
    for (const auto& row : rows)
    {
        const tPictureGetter get = PictureGetter(row.first);
        // Stops at a name the catalogue does not list, because the next line calls through the
        // pointer.
        ASSERT_NE(get, nullptr) << row.first;
        // The rows include the seven logos without a file. For those Shows expects a null image,
        // so they need no special case here.
        EXPECT_TRUE(Shows((images.*get)(), row.second.c_str())) << row.first;
    }
}

// The logo and the rack button's two pictures of every unit type.
TEST(FXImages, EveryUnitTypesLogoAndButtons_AreItsEffectsGetters)
{
    // Each row maps unit type numbers to the three getters whose pictures the lookups by type must
    // return. Types 2, 7 and 22 share one set. Type 14 has no separate logo, so its "on" label
    // stands in both the logo and the on column. Types left out of the table are covered by the
    // test of pictures by unit type further down.
    const struct
    {
        std::initializer_list<int> types;
        const char *logo, *off, *on;
    } rows[] = {
        {{0}, "GetNullUnitLogo", "GetNullUnitLabelOff", "GetNullUnitLabelOn"},
        {{1}, "GetTQR1Logo", "GetTQR1ButtonOFF", "GetTQR1ButtonON"},
        {{2, 7, 22}, "GetDDSubTsLogo", "GetDDSubTsButtonOFF", "GetDDSubTsButtonON"},
        {{3}, "GetModulatorFlangerLogo", "GetModulatorFlangerButtonOFF", "GetModulatorFlangerButtonON"},
        {{4}, "GetModulatorChorusLogo", "GetModulatorChorusButtonOFF", "GetModulatorChorusButtonON"},
        {{5}, "GetModulatorDoublerLogo", "GetModulatorDoublerButtonOFF", "GetModulatorDoublerButtonON"},
        {{8}, "GetModulatorSymphLogo", "GetModulatorSymphButtonOFF", "GetModulatorSymphButtonON"},
        {{9}, "GetSubHarmonicLogo", "GetSubHarmonicButtonOFF", "GetSubHarmonicButtonON"},
        {{10}, "GetGatedVerbLogo", "GetGatedVerbButtonOFF", "GetGatedVerbButtonON"},
        {{12}, "GetModulatorPhaserLogo", "GetModulatorPhaserButtonOFF", "GetModulatorPhaserButtonON"},
        {{14}, "GetFXVersion3FXUnitLabelTextOn", "GetFXVersion3FXUnitLabelTextOff", "GetFXVersion3FXUnitLabelTextOn"},
        {{15}, "GetSDRAMTestLogo", "GetSDRAMTestButtonOFF", "GetSDRAMTestButtonON"},
        {{16}, "GetSDRAMTestV2Logo", "GetSDRAMTestV2ButtonOFF", "GetSDRAMTestV2ButtonON"},
        {{17}, "GetSDRAMTestV3Logo", "GetSDRAMTestV3ButtonOFF", "GetSDRAMTestV3ButtonON"},
        {{18}, "GetSDRAMTestV4Logo", "GetSDRAMTestV4ButtonOFF", "GetSDRAMTestV4ButtonON"},
        {{19}, "GetVocalShiftLogo", "GetVocalShiftButtonOFF", "GetVocalShiftButtonON"},
        {{20}, "GetPitchDoublerLogo", "GetPitchDoublerButtonOFF", "GetPitchDoublerButtonON"},
        {{21}, "GetDeEsserLogo", "GetDeEsserButtonOFF", "GetDeEsserButtonON"},
        {{23}, "GetRotarySpeakerLogo", "GetRotarySpeakerButtonOFF", "GetRotarySpeakerButtonON"},
        {{24}, "GetTransientLogo", "GetTransientButtonOFF", "GetTransientButtonON"},
        {{25}, "GetDynamicEQLogo", "GetDynamicEQButtonOFF", "GetDynamicEQButtonON"},
        {{26}, "GetMultiBCompFourLogo", "GetMultiBCompFourButtonOFF", "GetMultiBCompFourButtonON"},
        {{27}, "GetMultiBCompThreeLogo", "GetMultiBCompThreeButtonOFF", "GetMultiBCompThreeButtonON"},
        {{29}, "GetDistortionLogo", "GetDistortionButtonOFF", "GetDistortionButtonON"},
        {{31}, "GetTapeDelayLogo", "GetTapeDelayButtonOFF", "GetTapeDelayButtonON"},
        {{32}, "GetBucketBrigadeLogo", "GetBucketBrigadeButtonOFF", "GetBucketBrigadeButtonON"},
        {{33}, "GetBeatDelayLogo", "GetBeatDelayButtonOFF", "GetBeatDelayButtonON"},
        {{34}, "GetEchoLogo", "GetEchoButtonOFF", "GetEchoButtonON"},
        {{35}, "GetDimensionLogo", "GetDimensionButtonOFF", "GetDimensionButtonON"}};
    cFXImages images;
    for (const auto& row : rows)
        for (int type : row.types)
        {
            const tPictureGetter logo = PictureGetter(row.logo), off = PictureGetter(row.off),
                                 on = PictureGetter(row.on);
            // All three names are resolved before any is used. The assertion ends the whole test,
            // not just this row, since a wrong name means that the table itself is wrong.
            ASSERT_TRUE(logo != nullptr && off != nullptr && on != nullptr) << type;
            // Equal keys show that the lookup by type returns the shared picture of the effect's
            // own getter. Where the logo has no file, as for types 29 and 31, both sides are null
            // with key 0, and the line then says that the lookup gives null as well.
            EXPECT_EQ((images.*logo)().cacheKey(), images.GetFXUnitLogo(eFXUnitType(type)).cacheKey()) << type;
            EXPECT_EQ((images.*off)().cacheKey(), images.GetFXUnitButtonLogoOff(eFXUnitType(type)).cacheKey()) << type;
            EXPECT_EQ((images.*on)().cacheKey(), images.GetFXUnitButtonLogoOn(eFXUnitType(type)).cacheKey()) << type;
        }
}

// A getter of the catalogue by name, read off the catalogue's own lists.
template<typename tRecord>
tRecord (cFXImages::*GetterNamed(const std::string& name,
                                 std::initializer_list<std::pair<const char*, tRecord (cFXImages::*)()>> getters))()
{
    // The caller has to name tRecord, as in GetterNamed<sLEDImages*>, because it cannot be deduced
    // from a nested braced list. All getters in one list must therefore return the same type. An
    // unknown name falls through to null, which callers must rule out before the call.
    for (const auto& getter : getters)
        if (name == getter.first)
            return getter.second;
    return nullptr;
}
// Keeps the getter and drops the other columns of a row through the variadic part. That is why one
// macro fits the lists of pictures, knobs, switches, boxes, meters and LEDs although their rows
// differ in length. It is needed until the end of the next test and is undefined there.
#define FX_IMAGE_NAMED_ROW(getter, ...) {#getter, &cFXImages::getter},

// Every effect's knobs, plain switches, value boxes, meters, LEDs and single
// pictures beyond its standard ones, file by file, and each knob's travel.
TEST(FXImages, EveryEffectsControlPictures_AreItsFiles)
{
    // One row type serves all the tables below, so the order of the files depends on the table:
    // off, on, disabled and pointer for knobs; state 0 and state 1 for switches; inactive, active
    // and disabled for boxes; unlit before lit for meters; off before on for LEDs.
    struct sImageRow
    {
        const char* getter;
        std::vector<const char*> files;
        // The default lets the other tables leave this out. For a knob the five numbers must stand
        // in the order in which the loop below collects them from the record.
        std::vector<int> values = {}; // a knob's steps, pointer angle, margins and degrees per step
    };
    // Single pictures that are neither a logo, a button nor a background, so the table of standard
    // pictures does not reach them.
    const sImageRow pictures[] = {
        {"GetTQR1PageNameSpacer", {":/FXImages/TQR1/TQR1PageNameSpacer_light.png"}},
        {"GetPitchDoublerBlockingImage", {":/FXImages/PitchDoubler/PitchDoubler_Shade.png"}},
        {"GetPitchDoublerFaderImage", {":/FXImages/PitchDoubler/PitchDoubler_Fader.png"}},
        {"GetPitchDoublerFaderTFTImage", {":/FXImages/PitchDoubler/PitchDoubler_Fader_Select.png"}},
        {"GetRotarySpeakerSeperationActiveImage", {":/FXImages/RotarySpeaker/SpereationActive.png"}},
        {"GetMultiBCompLargeGraphBackground", {":/FXIMBCompDynEQ/MultiBandCompressor/LargeGraphBackground.png"}},
        {"GetDynamicEQPanelFade", {":/FXIMBCompDynEQ/DynamicEQ/Fade.png"}},
        {"GetDynamicEQPotMarks", {":/FXIMBCompDynEQ/DynamicEQ/Pot/Marks.png"}},
        {"GetDynamicEQLargeGraphBackground", {":/FXIMBCompDynEQ/DynamicEQ/LargeGraphBackground.png"}},
        {"GetTransientPanelFade", {":/FXIDistTrans/TransientDesigner/ShadowAlpha.png"}},
        {"GetEchoVUCompoundBackground", {":/FXIEchoAndDelay/Echo/VUCompoundBackground.png"}},
        {"GetFXVersion3_TFT_Control", {":/FXImages/FXVersion3/TFTControl.png"}},
        {"GetFXVersion3_TFT_Control_Active", {":/FXImages/FXVersion3/TFTControlActive.png"}},
        {"GetFXVersion3_TFT_Control_Disabled", {":/FXImages/FXVersion3/TFTControlDisabled.png"}},
    };
    // The third file is the disabled look. It repeats the off picture in all rows but
    // GetDigitalDelayTFTControlAffineRotary, which has a file of its own. Steps times degrees
    // gives the travel: 135 steps of 2 degrees make 270. Three phaser knobs use the same four
    // files and differ in nothing but these numbers, so a mix-up among them would show in the
    // numbers alone.
    const sImageRow knobs[] = {
        {"GetDigitalDelayTFTControlAffinePot",
         {":/FXIDigitalDelay/DigitalDelay/Pot_Base_Off.png", ":/FXIDigitalDelay/DigitalDelay/Pot_Base_On.png",
          ":/FXIDigitalDelay/DigitalDelay/Pot_Base_Off.png", ":/FXIDigitalDelay/DigitalDelay/AffinePointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetDigitalDelayTFTControlAffineRotary",
         {":/FXIDigitalDelay/DigitalDelay/Pot_Base_Off.png", ":/FXIDigitalDelay/DigitalDelay/Pot_Base_On.png",
          ":/FXIDigitalDelay/DigitalDelay/DDR_Disabled.png", ":/FXIDigitalDelay/DigitalDelay/AffinePointerless.png"},
         {180, 0, 0, 0, 2}},
        {"GetModulatorSymphAffinePot",
         {":/FXIModulator/Modulator/Symph/POT_OFF.png", ":/FXIModulator/Modulator/Symph/POT_ON.png",
          ":/FXIModulator/Modulator/Symph/POT_OFF.png", ":/FXIModulator/Modulator/Symph/Symphonic_Chorus_Rotary.png"},
         {135, 225, 0, 0, 2}},
        {"GetModulatorDoublerRedAffinePot",
         {":/FXIModulator/Modulator/Doubler/ADT-Doubler_Red_Rotary.png",
          ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Red_ON.png",
          ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Red_Rotary.png",
          ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetModulatorDoublerBlueAffinePot",
         {":/FXIModulator/Modulator/Doubler/ADT-Doubler_Blue_Rotary.png",
          ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Blue_ON.png",
          ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Blue_Rotary.png",
          ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetModulatorChorusBigAffinePot",
         {":/FXIModulator/Modulator/Chorus/Retro_Rotary_Base.png",
          ":/FXIModulator/Modulator/Chorus/Retro_Rotary_Base_On.png",
          ":/FXIModulator/Modulator/Chorus/Retro_Rotary_Base.png",
          ":/FXIModulator/Modulator/Chorus/Retro_Large_Surround.png"},
         {135, 225, 0, 0, 2}},
        {"GetModulatorChorusSmallAffinePot",
         {":/FXIModulator/Modulator/Chorus/Retro_Small_Base.png",
          ":/FXIModulator/Modulator/Chorus/Retro_Small_Base_On.png",
          ":/FXIModulator/Modulator/Chorus/Retro_Small_Base.png",
          ":/FXIModulator/Modulator/Chorus/Retro_Small_Surround.png"},
         {135, 225, 0, 0, 2}},
        {"GetModulatorFlangerAffinePot",
         {":/FXIModulator/Modulator/Flanger/Flange_Rotary_Off.png",
          ":/FXIModulator/Modulator/Flanger/Flange_Rotary_On.png",
          ":/FXIModulator/Modulator/Flanger/Flange_Rotary_Off.png",
          ":/FXIModulator/Modulator/Flanger/AffinePointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetGatedVerbAffinePot",
         {":/FXImages/GatedVerb/GV_Rotary.png", ":/FXImages/GatedVerb/GV_Rotary_ON.png",
          ":/FXImages/GatedVerb/GV_Rotary.png", ":/FXImages/GatedVerb/GV_Rotary_Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetGatedVerb360AffinePot",
         {":/FXImages/GatedVerb/GV_Rotary.png", ":/FXImages/GatedVerb/GV_Rotary_ON.png",
          ":/FXImages/GatedVerb/GV_Rotary.png", ":/FXImages/GatedVerb/Rotary_Grating.png"},
         {180, 225, 0, 0, 2}},
        {"GetModulatorPhaserAffinePot",
         {":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png",
          ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_On.png",
          ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png", ":/FXIModulator/Modulator/Phaser/AffinePointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetModulatorPhaser180AffinePot",
         {":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png",
          ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_On.png",
          ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png", ":/FXIModulator/Modulator/Phaser/AffinePointer.png"},
         {3, 271, 0, 0, 60}},
        {"GetModulatorPhaser150AffinePot",
         {":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png",
          ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_On.png",
          ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png", ":/FXIModulator/Modulator/Phaser/AffinePointer.png"},
         {5, 285, 0, 0, 30}},
        {"GetVocalShiftAffinePot",
         {":/FXImages/VocalShift/Encoder_Off.png", ":/FXImages/VocalShift/Encoder_On.png",
          ":/FXImages/VocalShift/Encoder_Off.png", ":/FXImages/VocalShift/Encoder_Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetVocalShiftSmallAffinePot",
         {":/FXImages/VocalShift/Small_Encoder_Off.png", ":/FXImages/VocalShift/Small_Encoder_On.png",
          ":/FXImages/VocalShift/Small_Encoder_Off.png", ":/FXImages/VocalShift/Small_Encoder_Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetRotarySpeakerAffinePot",
         {":/FXImages/RotarySpeaker/RS_Rotary.png", ":/FXImages/RotarySpeaker/RS_Rotary_ON.png",
          ":/FXImages/RotarySpeaker/RS_Rotary.png", ":/FXImages/RotarySpeaker/RS_Rotary_Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetDeEsserRedAffinePot",
         {":/FXImages/DeEsser/Red_Rotary_Off.png", ":/FXImages/DeEsser/Red_Rotary_On.png",
          ":/FXImages/DeEsser/Red_Rotary_Off.png", ":/FXImages/DeEsser/Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetDeEsserGreenAffinePot",
         {":/FXImages/DeEsser/Green_Rotary_Off.png", ":/FXImages/DeEsser/Green_Rotary_On.png",
          ":/FXImages/DeEsser/Green_Rotary_Off.png", ":/FXImages/DeEsser/Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetDeEsserBlackAffinePot",
         {":/FXImages/DeEsser/Black_Rotary_Off.png", ":/FXImages/DeEsser/Black_Rotary_On.png",
          ":/FXImages/DeEsser/Black_Rotary_Off.png", ":/FXImages/DeEsser/Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetDynamicEQTFTControlAffinePot",
         {":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_Off.png", ":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_On.png",
          ":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_Off.png", ":/FXIMBCompDynEQ/DynamicEQ/Pot/AffinePointer.png"},
         {48, 216, 0, 0, 6}},
        {"GetDistortionRedAffinePot",
         {":/FXIDistTrans/Distortion/Red_Rotary_Off.png", ":/FXIDistTrans/Distortion/Red_Rotary_On.png",
          ":/FXIDistTrans/Distortion/Red_Rotary_Off.png", ":/FXIDistTrans/Distortion/Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetTransientLargeAffinePot",
         {":/FXIDistTrans/TransientDesigner/Large_Rotary_Off.png",
          ":/FXIDistTrans/TransientDesigner/Large_Rotary_On.png",
          ":/FXIDistTrans/TransientDesigner/Large_Rotary_Off.png",
          ":/FXIDistTrans/TransientDesigner/Large_Rotary_Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetTransientSmallAffinePot",
         {":/FXIDistTrans/TransientDesigner/Small_Rotary_Off.png",
          ":/FXIDistTrans/TransientDesigner/Small_Rotary_On.png",
          ":/FXIDistTrans/TransientDesigner/Small_Rotary_Off.png",
          ":/FXIDistTrans/TransientDesigner/Small_Rotary_Pointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetBeatDelayTFTControlAffinePot",
         {":/FXIEchoAndDelay/BeatDelay/RotaryOff.png", ":/FXIEchoAndDelay/BeatDelay/RotaryOn.png",
          ":/FXIEchoAndDelay/BeatDelay/RotaryOff.png", ":/FXIEchoAndDelay/BeatDelay/RotaryPointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetBucketBrigadeSmallTFTControlAffinePot",
         {":/FXIEchoAndDelay/BucketBrigade/SmallRotaryOff.png", ":/FXIEchoAndDelay/BucketBrigade/SmallRotaryOn.png",
          ":/FXIEchoAndDelay/BucketBrigade/SmallRotaryOff.png",
          ":/FXIEchoAndDelay/BucketBrigade/SmallRotaryPointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetBucketBrigadeLargeTFTControlAffinePot",
         {":/FXIEchoAndDelay/BucketBrigade/LargeRotaryOff.png", ":/FXIEchoAndDelay/BucketBrigade/LargeRotaryOn.png",
          ":/FXIEchoAndDelay/BucketBrigade/LargeRotaryOff.png",
          ":/FXIEchoAndDelay/BucketBrigade/LargeRotaryPointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetEchoAffinePot",
         {":/FXIEchoAndDelay/Echo/RotaryOff.png", ":/FXIEchoAndDelay/Echo/RotaryOn.png",
          ":/FXIEchoAndDelay/Echo/RotaryOff.png", ":/FXIEchoAndDelay/Echo/RotaryPointer.png"},
         {135, 225, 0, 0, 2}},
        {"GetEchoLargeAffinePot",
         {":/FXIEchoAndDelay/Echo/LargeRotaryOff.png", ":/FXIEchoAndDelay/Echo/LargeRotaryOn.png",
          ":/FXIEchoAndDelay/Echo/LargeRotaryOff.png", ":/FXIEchoAndDelay/Echo/LargeRotaryPointer.png"},
         {6, 215, 0, 0, 48}},
    };
    // These switches have one picture per state and show it whether pressed or not. Switches with
    // other pictures while pressed, or with another number of states, stand in a table of their
    // own further down. Two rows name one file twice, GetTQR1ExpertSwitch and
    // GetDynamicEQGreySwitch: they look the same in both states.
    const sImageRow switches[] = {
        {"GetDigitalDelayScatterSwitch",
         {":/FXIDigitalDelay/DigitalDelay/Scatter_Button_OFF.png",
          ":/FXIDigitalDelay/DigitalDelay/Scatter_Button_ON.png"}},
        {"GetDigitalDelayLinkSwitch",
         {":/FXIDigitalDelay/DigitalDelay/Link_Button_OFF.png", ":/FXIDigitalDelay/DigitalDelay/Link_Button_ON.png"}},
        {"GetDoublerHorizontalSwitch",
         {":/FXIModulator/Modulator/Doubler/ModulatorDoubler_SwitchLeft.png",
          ":/FXIModulator/Modulator/Doubler/ModulatorDoubler_SwitchRight.png"}},
        {"GetChorusVerticalSwitch",
         {":/FXIModulator/Modulator/Chorus/Vertical_Toggle_Off.png",
          ":/FXIModulator/Modulator/Chorus/Vertical_Toggle_On.png"}},
        {"GetChorusHorizontalSwitch",
         {":/FXIModulator/Modulator/Chorus/Horizontal_Toggle_Off.png",
          ":/FXIModulator/Modulator/Chorus/Horizontal_Toggle_On.png"}},
        {"GetModulatorFlangerSwitch",
         {":/FXIModulator/Modulator/Flanger/Flange_Button_Off.png",
          ":/FXIModulator/Modulator/Flanger/Flange_Button_On.png"}},
        {"GetTQR1ExpertSwitch",
         {":/FXImages/TQR1/TQR1ExpertButton_light.png", ":/FXImages/TQR1/TQR1ExpertButton_light.png"}},
        {"GetModulatorPhaserSwitch",
         {":/FXIModulator/Modulator/Phaser/Mono.png", ":/FXIModulator/Modulator/Phaser/Split.png"}},
        {"GetVocalShiftSwitch",
         {":/FXImages/VocalShift/Gray_Button_Off.png", ":/FXImages/VocalShift/Blue_Button_On.png"}},
        {"GetPitchDoublerSwitch",
         {":/FXImages/PitchDoubler/PitchDoubler_Button_Off.png", ":/FXImages/PitchDoubler/PitchDoubler_Button_On.png"}},
        {"GetRotarySpeakerOnOffSwitch",
         {":/FXImages/RotarySpeaker/SwitchOff.png", ":/FXImages/RotarySpeaker/SwitchOn.png"}},
        {"GetRotarySpeakerCurrentSwitch",
         {":/FXImages/RotarySpeaker/Switch50.png", ":/FXImages/RotarySpeaker/Switch60.png"}},
        {"GetDeEsserSwitch", {":/FXImages/DeEsser/Button_Off.png", ":/FXImages/DeEsser/Button_On.png"}},
        {"GetDeEsserListenSwitch", {":/FXImages/DeEsser/Listen_Off.png", ":/FXImages/DeEsser/Listen_On.png"}},
        {"GetMBCGreyRedLatchingSwitch",
         {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompRedButton.png"}},
        {"GetMBCPFLSwitch",
         {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOff.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOn.png"}},
        {"GetMBCInSwitch",
         {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOff.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOn.png"}},
        {"GetMBCLinkSwitch",
         {":/FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOff.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOn.png"}},
        {"GetMBCRelativeSwitch",
         {":/FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOff.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOn.png"}},
        {"GetDynamicEQGreySwitch",
         {":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png"}},
        {"GetDynamicEQGreyGreenSwitch",
         {":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreenButton.png"}},
        {"GetDynamicEQGreyRedSwitch",
         {":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQRedButton.png"}},
        {"GetDynamicEQInSwitch",
         {":/FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOff.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOn.png"}},
        {"GetDynamicEQAboveBelowSwitch",
         {":/FXIMBCompDynEQ/DynamicEQ/Above.png", ":/FXIMBCompDynEQ/DynamicEQ/Below.png"}},
        {"GetDistortionSwitch",
         {":/FXIDistTrans/Distortion/Button_Off.png", ":/FXIDistTrans/Distortion/Button_On.png"}},
        {"GetTransientGreenSwitch",
         {":/FXIDistTrans/TransientDesigner/Switch_Green_Up.png",
          ":/FXIDistTrans/TransientDesigner/Switch_Green_Down.png"}},
        {"GetTransientYellowSwitch",
         {":/FXIDistTrans/TransientDesigner/Switch_Yellow_Up.png",
          ":/FXIDistTrans/TransientDesigner/Switch_Yellow_Down.png"}},
        {"GetTransientToggleSwitch",
         {":/FXIDistTrans/TransientDesigner/Toggle_Switch_Down.png",
          ":/FXIDistTrans/TransientDesigner/Toggle_Switch_Up.png"}},
        {"GetBeatDelayLinkSwitch",
         {":/FXIEchoAndDelay/BeatDelay/LinkButtonOff.png", ":/FXIEchoAndDelay/BeatDelay/LinkButtonOn.png"}},
        {"GetBeatDelayScatterSwitch",
         {":/FXIEchoAndDelay/BeatDelay/ScatterButtonOff.png", ":/FXIEchoAndDelay/BeatDelay/ScatterButtonOn.png"}},
        {"GetBeatDelayVerticalSwitch",
         {":/FXIEchoAndDelay/BeatDelay/SwitchVerticalDown.png", ":/FXIEchoAndDelay/BeatDelay/SwitchVerticalUp.png"}},
        {"GetBucketBrigadeSquareSwitch",
         {":/FXIEchoAndDelay/BucketBrigade/SquareButtonOff.png", ":/FXIEchoAndDelay/BucketBrigade/SquareButtonOn.png"}},
        {"GetBucketBrigadeVerticalTwoSwitch",
         {":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch2Up.png",
          ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch2Down.png"}},
        {"GetDimensionSwitch1",
         {":/FXIDimension/Dimension/Button_1_off.png", ":/FXIDimension/Dimension/Button_1_on.png"}},
        {"GetDimensionSwitch2",
         {":/FXIDimension/Dimension/Button_2_off.png", ":/FXIDimension/Dimension/Button_2_on.png"}},
        {"GetDimensionSwitch3",
         {":/FXIDimension/Dimension/Button_3_off.png", ":/FXIDimension/Dimension/Button_3_on.png"}},
        {"GetDimensionSwitch4",
         {":/FXIDimension/Dimension/Button_4_off.png", ":/FXIDimension/Dimension/Button_4_on.png"}},
        {"GetDimensionSwitchE", {":/FXIDimension/Dimension/E_off.png", ":/FXIDimension/Dimension/E_on.png"}},
        {"GetDimensionOffSwitch",
         {":/FXIDimension/Dimension/Button_Off_off.png", ":/FXIDimension/Dimension/Button_Off_on.png"}},
        {"GetDimensionInsertSendSwitch",
         {":/FXIDimension/Dimension/Switch_Insert.png", ":/FXIDimension/Dimension/Switch_Send.png"}},
    };
    // The third file is the disabled look. Where a box has no separate picture for it, the row
    // repeats the first one, as GetMBCFrequencyTFTControlImages does;
    // GetMBCAttackRelTFTControlImages has its own.
    const sImageRow boxes[] = {
        {"GetDigitalDelayTapImages",
         {":/FXIDigitalDelay/DigitalDelay/DD_SubTs_TapButton.png",
          ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_TapButtonActive.png",
          ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_TapButtonInActive.png"}},
        {"GetTQR1MainTFTControlImages",
         {":/FXImages/TQR1/TQR1TFTControl_light.png", ":/FXImages/TQR1/TQR1TFTControlActive_light.png",
          ":/FXImages/TQR1/TQR1TFTControlDisabled_light.png"}},
        {"GetTQR1DarkTFTControlImages",
         {":/FXImages/TQR1/TQR1TFTControlDarkBackground_light.png",
          ":/FXImages/TQR1/TQR1TFTControlDarkBackgroundActive_light.png",
          ":/FXImages/TQR1/TQR1TFTControlDarkBackgroundDisabled_light.png"}},
        {"GetMBCFrequencyTFTControlImages",
         {":/FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControl.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControlActive.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControl.png"}},
        {"GetMBCSmallTFTControlImages",
         {":/FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControl.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControlActive.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControl.png"}},
        {"GetMBCSquareTFTControlImages",
         {":/FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControl.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControlActive.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControl.png"}},
        {"GetMBCAttackRelTFTControlImages",
         {":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControl.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControlActive.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControlDisabled.png"}},
        {"GetMBCTrimTFTControlImages",
         {":/FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControl.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControlActive.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControl.png"}},
        {"GetDynamicEQTFTControlImages",
         {":/FXIMBCompDynEQ/DynamicEQ/TFTControl.png", ":/FXIMBCompDynEQ/DynamicEQ/TFTControlActive.png",
          ":/FXIMBCompDynEQ/DynamicEQ/TFTControl.png"}},
        {"GetDynamicEQSmallTFTControlImages",
         {":/FXIMBCompDynEQ/DynamicEQ/Small/TFTControl.png", ":/FXIMBCompDynEQ/DynamicEQ/Small/TFTControlActive.png",
          ":/FXIMBCompDynEQ/DynamicEQ/Small/TFTControl.png"}},
        {"GetDynamicEQSquareTFTControlImages",
         {":/FXIMBCompDynEQ/DynamicEQ/Square/TFTControl.png", ":/FXIMBCompDynEQ/DynamicEQ/Square/TFTControlActive.png",
          ":/FXIMBCompDynEQ/DynamicEQ/Square/TFTControl.png"}},
        {"GetBeatDelayTapImages",
         {":/FXIEchoAndDelay/BeatDelay/TapScreenOff.png", ":/FXIEchoAndDelay/BeatDelay/TapScreenOn.png",
          ":/FXIEchoAndDelay/BeatDelay/TapScreenOff.png"}},
        {"GetBucketBrigadeTapImages",
         {":/FXIEchoAndDelay/BucketBrigade/Screen.png", ":/FXIEchoAndDelay/BucketBrigade/ScreenOn.png",
          ":/FXIEchoAndDelay/BucketBrigade/Screen.png"}},
    };
    // A meter here is a pair of pictures and need not look like a lamp. For the memory test units
    // the pair is a message: the passed and failed meters are blank while unlit, but the running
    // meter shows the finished message then.
    const sImageRow meters[] = {
        {"GetDigitalDelayMeterImages",
         {":/FXIDigitalDelay/DigitalDelay/DD_SubTs_LED.png", ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_LED_ON.png"}},
        {"GetSubHarmonicMeterImages", {":/FXImages/SubHarmonic/LED_OFF.png", ":/FXImages/SubHarmonic/LED_ON.png"}},
        {"GetDeEsserMeterImages", {":/FXImages/DeEsser/LED_OFF.png", ":/FXImages/DeEsser/LED_ON.png"}},
        {"GetTransientMeterImages",
         {":/FXIDistTrans/TransientDesigner/Led_Red_Off.png", ":/FXIDistTrans/TransientDesigner/Led_Red_On.png"}},
        {"GetBeatDelayMeterImages",
         {":/FXIEchoAndDelay/BeatDelay/TapLEDOff.png", ":/FXIEchoAndDelay/BeatDelay/TapLEDOn.png"}},
        {"GetBucketBrigadeMeterImages",
         {":/FXIEchoAndDelay/BucketBrigade/TapLEDOff.png", ":/FXIEchoAndDelay/BucketBrigade/TapLEDOn.png"}},
        {"GetEchoLEDMeterImages", {":/FXIEchoAndDelay/Echo/LEDOff.png", ":/FXIEchoAndDelay/Echo/LEDOn.png"}},
        {"GetDimensionMeterImages",
         {":/FXIDimension/Dimension/Meter_off.png", ":/FXIDimension/Dimension/Meter_on.png"}},
        {"GetSDRAMTestPassedMeterImages",
         {":/FXISDRAMTest/SDRAMTest/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTest/SDRAM_Passed_Message.png"}},
        {"GetSDRAMTestFailedMeterImages",
         {":/FXISDRAMTest/SDRAMTest/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTest/SDRAM_Failed_Message.png"}},
        {"GetSDRAMTestRunningMeterImages",
         {":/FXISDRAMTest/SDRAMTest/SDRAM_Finished_Message.png", ":/FXISDRAMTest/SDRAMTest/SDRAM_Running_Message.png"}},
        {"GetSDRAMTestV2PassedMeterImages",
         {":/FXISDRAMTest/SDRAMTestV2/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Passed_Message.png"}},
        {"GetSDRAMTestV2FailedMeterImages",
         {":/FXISDRAMTest/SDRAMTestV2/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Failed_Message.png"}},
        {"GetSDRAMTestV2RunningMeterImages",
         {":/FXISDRAMTest/SDRAMTestV2/SDRAM_Finished_Message.png",
          ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Running_Message.png"}},
        {"GetSDRAMTestV3PassedMeterImages",
         {":/FXISDRAMTest/SDRAMTestV3/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Passed_Message.png"}},
        {"GetSDRAMTestV3FailedMeterImages",
         {":/FXISDRAMTest/SDRAMTestV3/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Failed_Message.png"}},
        {"GetSDRAMTestV3RunningMeterImages",
         {":/FXISDRAMTest/SDRAMTestV3/SDRAM_Finished_Message.png",
          ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Running_Message.png"}},
        {"GetSDRAMTestV4PassedMeterImages",
         {":/FXISDRAMTest/SDRAMTestV4/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Passed_Message.png"}},
        {"GetSDRAMTestV4FailedMeterImages",
         {":/FXISDRAMTest/SDRAMTestV4/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Failed_Message.png"}},
        {"GetSDRAMTestV4RunningMeterImages",
         {":/FXISDRAMTest/SDRAMTestV4/SDRAM_Finished_Message.png",
          ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Running_Message.png"}},
    };
    // The red and green LED takes its two pictures from the lit files of the red and the green
    // one, so it has no dark look.
    const sImageRow leds[] = {
        {"GetModulatorFlangerGreenLED",
         {":/FXIModulator/Modulator/Flanger/Flange_Green_LED_OFF.png",
          ":/FXIModulator/Modulator/Flanger/Flange_Green_LED_ON.png"}},
        {"GetModulatorFlangerRedLED",
         {":/FXIModulator/Modulator/Flanger/Flange_Red_LED_OFF.png",
          ":/FXIModulator/Modulator/Flanger/Flange_Red_LED_ON.png"}},
        {"GetModulatorFlangerYellowLED",
         {":/FXIModulator/Modulator/Flanger/Flange_Yellow_LED_OFF.png",
          ":/FXIModulator/Modulator/Flanger/Flange_Yellow_LED_ON.png"}},
        {"GetModulatorFlangerRedGreenLED",
         {":/FXIModulator/Modulator/Flanger/Flange_Red_LED_ON.png",
          ":/FXIModulator/Modulator/Flanger/Flange_Green_LED_ON.png"}},
    };
    const sImageRow pulsing[] = {
        {"GetModulatorPhaserLED",
         {":/FXIModulator/Modulator/Phaser/LED_Off.png", ":/FXIModulator/Modulator/Phaser/LED_On.png"}},
        {"GetRotarySpeakerLED", {":/FXImages/RotarySpeaker/LED_Off.png", ":/FXImages/RotarySpeaker/LED_On.png"}},
    };

    cFXImages images;
    for (const sImageRow& row : pictures)
    {
        // The list macro expands to the braced table of names and pointers, cut down by
        // FX_IMAGE_NAMED_ROW. The name is then looked up in it, so a getter that was dropped or
        // renamed in the catalogue ends the test with its name.
        const auto get = GetterNamed<QImage>(row.getter, {FX_IMAGE_PICTURES(FX_IMAGE_NAMED_ROW)});
        ASSERT_NE(get, nullptr) << row.getter;
        EXPECT_TRUE(Shows((images.*get)(), row.files[0])) << row.getter;
    }
    for (const sImageRow& row : knobs)
    {
        const auto get = GetterNamed<sAffinePotImages*>(row.getter, {FX_IMAGE_KNOBS(FX_IMAGE_NAMED_ROW)});
        ASSERT_NE(get, nullptr) << row.getter;
        // The record stays with the catalogue: repeated calls return the same pointer, and the
        // test never deletes it.
        const sAffinePotImages* knob = (images.*get)();
        EXPECT_TRUE(Shows(knob->mBaseImageOff, row.files[0])) << row.getter;
        EXPECT_TRUE(Shows(knob->mBaseImageOn, row.files[1])) << row.getter;
        EXPECT_TRUE(Shows(knob->mBaseImageDisabled, row.files[2])) << row.getter;
        EXPECT_TRUE(Shows(knob->mPointerImage, row.files[3])) << row.getter;
        // The five numbers are compared as one vector, so that a failure prints them side by side
        // and a swapped pair is easy to see.
        EXPECT_EQ(std::vector<int>({knob->mSteps, knob->mStartRotation, knob->mHorizontalInset, knob->mVerticalInset,
                                    knob->mDegreesPerStep}),
                  row.values)
            << row.getter;
    }
    // A plain switch: state 0 shows the first file up and down, state 1 the
    // second.
    for (const sImageRow& row : switches)
    {
        const auto get = GetterNamed<cSwitchImages*>(row.getter, {FX_IMAGE_SWITCHES(FX_IMAGE_NAMED_ROW)});
        ASSERT_NE(get, nullptr) << row.getter;
        cSwitchImages* set = (images.*get)();
        // This has to stop the test on a mismatch: the loop below asks for the pictures of states
        // 0 and 1 and indexes the row's two files with the same number.
        ASSERT_EQ(set->mNumberOfStates, 2) << row.getter;
        for (UBYTE state : {0, 1})
            EXPECT_TRUE(Shows(set->GetUpPixmap(state), row.files[state]) &&
                        Shows(set->GetDownPixmap(state), row.files[state]))
                << row.getter << " " << int(state);
    }
    for (const sImageRow& row : boxes)
    {
        const auto get = GetterNamed<sValueWidgetImages*>(row.getter, {FX_IMAGE_VALUE_BOXES(FX_IMAGE_NAMED_ROW)});
        ASSERT_NE(get, nullptr) << row.getter;
        const sValueWidgetImages* box = (images.*get)();
        // The three looks are joined in one condition, so a failure names the getter but not which
        // of the three pictures was wrong.
        EXPECT_TRUE(Shows(box->mInactive, row.files[0]) && Shows(box->mActive, row.files[1]) &&
                    Shows(box->mDisabled, row.files[2]))
            << row.getter;
    }
    for (const sImageRow& row : meters)
    {
        const auto get = GetterNamed<sMeterWidgetImages*>(row.getter, {FX_IMAGE_METERS(FX_IMAGE_NAMED_ROW)});
        ASSERT_NE(get, nullptr) << row.getter;
        const sMeterWidgetImages* meter = (images.*get)();
        EXPECT_TRUE(Shows(meter->mUnlitImage, row.files[0]) && Shows(meter->mLitImage, row.files[1])) << row.getter;
    }
    for (const sImageRow& row : leds)
    {
        const auto get = GetterNamed<sLEDImages*>(row.getter, {FX_IMAGE_LEDS(FX_IMAGE_NAMED_ROW)});
        ASSERT_NE(get, nullptr) << row.getter;
        const sLEDImages* led = (images.*get)();
        EXPECT_TRUE(Shows(led->mOff, row.files[0]) && Shows(led->mOn, row.files[1])) << row.getter;
    }
    for (const sImageRow& row : pulsing)
    {
        const auto get = GetterNamed<sPulsingLEDImages*>(row.getter, {FX_IMAGE_PULSING_LEDS(FX_IMAGE_NAMED_ROW)});
        ASSERT_NE(get, nullptr) << row.getter;
        const sPulsingLEDImages* led = (images.*get)();
        // A pulsing LED is a strip of frames and not a pair of pictures, so its frame count is
        // part of what is checked.
        EXPECT_EQ(led->mFrameCount, 40) << row.getter;
        // The fade starts from the off picture.
        EXPECT_TRUE(Shows(led->mFrames[0], row.files[0])) << row.getter;
    }
}
#undef FX_IMAGE_NAMED_ROW

TEST(FXImages, KnobsCarryTheirPicturesAndTravel)
{
    // One catalogue serves both halves of the test, so the records compared in the second table
    // are the ones already checked in the first.
    cFXImages images;
    // The columns come straight from the catalogue's knob list. This shows that each column ends
    // up in the right field of the record, for instance that the on and disabled files are not
    // exchanged. Whether the list names the right files is shown by the hand-written table in the
    // test before.
    const struct
    {
        const char* getter;
        sAffinePotImages* (cFXImages::*get)();
        const char *off, *on, *disabled, *pointer;
        int steps, angle, marginX, marginY, degrees;
    } knobs[] = {
#define FX_IMAGE_KNOB_ROW(getter, off, on, disabled, pointer, steps, angle, marginX, marginY, degrees)                 \
    {#getter, &cFXImages::getter, off, on, disabled, pointer, steps, angle, marginX, marginY, degrees},
        FX_IMAGE_KNOBS(FX_IMAGE_KNOB_ROW)
#undef FX_IMAGE_KNOB_ROW
    };
    for (const auto& row : knobs)
    {
        sAffinePotImages* knob = (images.*row.get)();
        ASSERT_NE(knob, nullptr) << row.getter;
        // The second call must return the same address, so widgets can share a knob's record
        // instead of each getting its own.
        EXPECT_EQ((images.*row.get)(), knob) << row.getter;
        EXPECT_TRUE(Shows(knob->mBaseImageOff, row.off)) << row.getter;
        EXPECT_TRUE(Shows(knob->mBaseImageOn, row.on)) << row.getter;
        EXPECT_TRUE(Shows(knob->mBaseImageDisabled, row.disabled)) << row.getter;
        EXPECT_TRUE(Shows(knob->mPointerImage, row.pointer)) << row.getter;
        EXPECT_EQ(knob->mSteps, row.steps) << row.getter;
        EXPECT_EQ(knob->mStartRotation, row.angle) << row.getter;
        EXPECT_EQ(knob->mHorizontalInset, row.marginX) << row.getter;
        EXPECT_EQ(knob->mVerticalInset, row.marginY) << row.getter;
        EXPECT_EQ(knob->mDegreesPerStep, row.degrees) << row.getter;
        // The step count has to stay within 0 to 255. The largest travels written out by hand in
        // this file have 180 steps.
        EXPECT_LT(row.steps, 256) << row.getter;
    }
    // The travels that differ from the standard 270 degrees in 2-degree steps.
    const struct
    {
        // Steps times degrees gives the sweep: 3 * 60 = 180 and 5 * 30 = 150 for the two phaser
        // knobs, 6 * 48 = 288 and 48 * 6 = 288 for the large echo and the dynamic EQ knobs, 180 *
        // 2 = 360 for the last two rows. The first row is a standard knob, 135 * 2 = 270, kept for
        // comparison with its siblings.
        sAffinePotImages* knob;
        int steps, angle, degrees;
    } cases[] = {
        {images.GetModulatorPhaserAffinePot(), 135, 225, 2},
        {images.GetModulatorPhaser180AffinePot(), 3, 271, 60},
        {images.GetModulatorPhaser150AffinePot(), 5, 285, 30},
        {images.GetEchoLargeAffinePot(), 6, 215, 48},
        {images.GetDynamicEQTFTControlAffinePot(), 48, 216, 6},
        {images.GetGatedVerb360AffinePot(), 180, 225, 2},
        {images.GetDigitalDelayTFTControlAffineRotary(), 180, 0, 2},
    };
    for (const auto& c : cases)
    {
        // No getter name is printed here, so a failure has to be matched to its row by the
        // expected numbers.
        EXPECT_EQ(c.knob->mSteps, c.steps);
        EXPECT_EQ(c.knob->mStartRotation, c.angle);
        EXPECT_EQ(c.knob->mDegreesPerStep, c.degrees);
    }
    EXPECT_TRUE(Shows(images.GetDigitalDelayTFTControlAffineRotary()->mBaseImageDisabled,
                      ":/FXIDigitalDelay/DigitalDelay/DDR_Disabled.png"));
}

TEST(FXImages, SwitchesShowEachStatesFilesUpAndDown)
{
    cFXImages images;
    // The variadic tail of a list row becomes the vector of files, so switches with one, two or
    // three states fit one table. The disabled column is taken by the macro but not stored, since
    // for most switches it is not a file that could be compared.
    const struct
    {
        const char* getter;
        cSwitchImages* (cFXImages::*get)();
        int states;
        // Up and down for each state, in turn.
        std::vector<const char*> files;
    } switches[] = {
#define FX_IMAGE_SWITCH_ROW(getter, states, disabled, ...) {#getter, &cFXImages::getter, states, {__VA_ARGS__}},
        FX_IMAGE_SWITCHES(FX_IMAGE_SWITCH_ROW)
#undef FX_IMAGE_SWITCH_ROW
    };
    for (const auto& row : switches)
    {
        cSwitchImages* set = (images.*row.get)();
        ASSERT_NE(set, nullptr) << row.getter;
        EXPECT_EQ((images.*row.get)(), set) << row.getter;
        EXPECT_EQ(set->mNumberOfStates, row.states) << row.getter;
        // Guards the indexing below, which reads up to entry 2 * states - 1. A row that lists too
        // few files ends the test here instead of reading past the vector.
        ASSERT_GE(int(row.files.size()), 2 * row.states) << row.getter;
        for (int s = 0; s < row.states; ++s)
        {
            // State s owns files 2s and 2s + 1, up first. For the second state of a switch, s = 1,
            // these are entries 2 and 3.
            EXPECT_TRUE(Shows(set->GetUpPixmap(UBYTE(s)), row.files[2 * s])) << row.getter << " " << s;
            EXPECT_TRUE(Shows(set->GetDownPixmap(UBYTE(s)), row.files[2 * s + 1])) << row.getter << " " << s;
            // Here a disabled picture just has to exist. Its content is compared where a switch
            // has a file for it, as with the page switch below.
            EXPECT_FALSE(set->GetDisabledPixmap(UBYTE(s)).isNull()) << row.getter << " " << s;
        }
    }
    // The sub-harmonic selector shows the other state's picture while pressed.
    cSwitchImages* sub = images.GetSubHarmonicSwitch();
    // State 0 shows the top lit while up, so its pressed picture is the bottom one, and the other
    // way round for state 1. A set built like the plain switches, with one picture for up and
    // down, would fail on these two lines.
    EXPECT_TRUE(Shows(sub->GetDownPixmap(0), ":/FXImages/SubHarmonic/Select_BOTTOM_ON.png"));
    EXPECT_TRUE(Shows(sub->GetDownPixmap(1), ":/FXImages/SubHarmonic/Select_TOP_ON.png"));
    // The page switch's disabled picture comes from its own file.
    EXPECT_TRUE(
        Shows(images.GetTQR1PageSwitch()->GetDisabledPixmap(0), ":/FXImages/TQR1/TQR1PageButtonDisabled_light.png"));
    // A momentary switch has a single state: what changes while it is held is the step from the up
    // to the down picture.
    EXPECT_EQ(images.GetMBCGreyGreenMomentrySwitch()->mNumberOfStates, 1);
}

TEST(FXImages, ValueBoxesMetersAndLEDsHoldTheirFilesInOrder)
{
    cFXImages images;
    // As with the knobs, the table is made from the catalogue's list, and the loop shows that each
    // column reaches its own field. The same pattern follows for meters, LEDs and pulsing LEDs.
    const struct
    {
        const char* getter;
        sValueWidgetImages* (cFXImages::*get)();
        const char *normal, *active, *disabled;
    } boxes[] = {
#define FX_IMAGE_VALUE_BOX_ROW(getter, normal, active, disabled)                                                       \
    {#getter, &cFXImages::getter, normal, active, disabled},
        FX_IMAGE_VALUE_BOXES(FX_IMAGE_VALUE_BOX_ROW)
#undef FX_IMAGE_VALUE_BOX_ROW
    };
    for (const auto& row : boxes)
    {
        sValueWidgetImages* box = (images.*row.get)();
        // Getting the same address twice means that the record was built once and kept. It is
        // asked before the pictures are compared, so a set that is rebuilt on each call is
        // reported even if its pictures are right.
        EXPECT_EQ((images.*row.get)(), box) << row.getter;
        EXPECT_TRUE(Shows(box->mInactive, row.normal) && Shows(box->mActive, row.active) &&
                    Shows(box->mDisabled, row.disabled))
            << row.getter;
    }
    const struct
    {
        const char* getter;
        sMeterWidgetImages* (cFXImages::*get)();
        const char *off, *on;
    } meters[] = {
#define FX_IMAGE_METER_ROW(getter, off, on) {#getter, &cFXImages::getter, off, on},
        FX_IMAGE_METERS(FX_IMAGE_METER_ROW)
#undef FX_IMAGE_METER_ROW
    };
    for (const auto& row : meters)
    {
        sMeterWidgetImages* meter = (images.*row.get)();
        // Meters follow the same rule as the boxes: one record per getter and catalogue.
        EXPECT_EQ((images.*row.get)(), meter) << row.getter;
        EXPECT_TRUE(Shows(meter->mUnlitImage, row.off) && Shows(meter->mLitImage, row.on)) << row.getter;
    }
    const struct
    {
        const char* getter;
        sLEDImages* (cFXImages::*get)();
        const char *off, *on;
    } leds[] = {
#define FX_IMAGE_LED_ROW(getter, off, on) {#getter, &cFXImages::getter, off, on},
        FX_IMAGE_LEDS(FX_IMAGE_LED_ROW)
#undef FX_IMAGE_LED_ROW
    };
    for (const auto& row : leds)
    {
        sLEDImages* led = (images.*row.get)();
        EXPECT_EQ((images.*row.get)(), led) << row.getter;
        EXPECT_TRUE(Shows(led->mOff, row.off) && Shows(led->mOn, row.on)) << row.getter;
    }
    const struct
    {
        const char* getter;
        sPulsingLEDImages* (cFXImages::*get)();
        // Just the off file is kept from the row, because the frames in between are drawn by the
        // catalogue and have no files to be compared with.
        const char* off;
    } pulsing[] = {
#define FX_IMAGE_PULSING_LED_ROW(getter, off, on) {#getter, &cFXImages::getter, off},
        FX_IMAGE_PULSING_LEDS(FX_IMAGE_PULSING_LED_ROW)
#undef FX_IMAGE_PULSING_LED_ROW
    };
    for (const auto& row : pulsing)
    {
        sPulsingLEDImages* led = (images.*row.get)();
        EXPECT_EQ((images.*row.get)(), led) << row.getter;
        // The count is checked along with the first frame: a fade with the right start but another
        // number of frames would run at another length.
        EXPECT_EQ(led->mFrameCount, 40) << row.getter;
        EXPECT_TRUE(Shows(led->mFrames[0], row.off)) << row.getter;
    }
    // Red when off, green when on.
    EXPECT_TRUE(
        Shows(images.GetModulatorFlangerRedGreenLED()->mOff, ":/FXIModulator/Modulator/Flanger/Flange_Red_LED_ON.png"));
}

TEST(FXImages, TapNoteSetsHaveFifteenStatesWithTheirLimitPictures)
{
    cFXImages images;
// Written as a macro because the folder has to be a string literal: it is joined to the file names
// by placing the literals side by side, which works neither with a variable nor with a function
// argument. A state without a limit picture gives the same path for both flags, as state 0 does;
// states 7 and 13 are the first and last that have one, and 14 has none. The temporary behind
// constData lives until the whole Shows expression has ended, so the pointer stays valid during
// the call.
#define FX_IMAGE_CHECK_TAP_NOTES(getter, folder)                                                                       \
    {                                                                                                                  \
        cFXTapNoteWidgetImages* set = images.getter();                                                                 \
        ASSERT_NE(set, nullptr) << #getter;                                                                            \
        EXPECT_EQ(images.getter(), set) << #getter;                                                                    \
        EXPECT_EQ(set->GetStateCount(), 15) << #getter;                                                                \
        EXPECT_TRUE(set->mInvertDrag) << #getter;                                                                      \
        /* At the size the selectors stand at on both tap delay panels (48 x 76), \
           so that a selector shows its note unstretched. */                                    \
        EXPECT_EQ(set->mOverlay.size(), QSize(48, 76)) << #getter;                                                     \
        EXPECT_EQ(set->GetPath(0, false), QStringLiteral(folder "A-1-16t.png")) << #getter;                            \
        EXPECT_EQ(set->GetPath(0, true), set->GetPath(0, false)) << #getter;                                           \
        EXPECT_EQ(set->GetPath(7, true), QStringLiteral(folder "HM-1-4.png")) << #getter;                              \
        EXPECT_EQ(set->GetPath(13, true), QStringLiteral(folder "NM-1.png")) << #getter;                               \
        EXPECT_EQ(set->GetPath(14, true), QStringLiteral(folder "O-1dot.png")) << #getter;                             \
        for (int s = 0; s < 15; ++s)                                                                                   \
            for (bool limit : {false, true})                                                                           \
            {                                                                                                          \
                EXPECT_EQ(set->GetImage(UBYTE(s), limit).size(), QSize(48, 76)) << #getter << " " << s;                \
                EXPECT_TRUE(                                                                                           \
                    Shows(set->GetImage(UBYTE(s), limit), set->GetPath(UBYTE(s), limit).toLatin1().constData()))       \
                    << #getter << " " << s;                                                                            \
            }                                                                                                          \
    }
    FX_IMAGE_TAP_NOTES(FX_IMAGE_CHECK_TAP_NOTES)
#undef FX_IMAGE_CHECK_TAP_NOTES
    EXPECT_NE(images.GetBeatDelayNoteImages(), images.GetBucketBrigadeNoteImages());
}

TEST(FXImages, ComposedSetsGatedVerbLEDsTransientBandsAndEchoVU)
{
    // The sets checked here are put together by the catalogue from several pictures, or choose a
    // picture from a value, so comparing files one to one would not be enough.
    cFXImages images;
    cSwitchImages* gated = images.GetGatedVerbSwitch();
    ASSERT_EQ(images.GetGatedVerbSwitch(), gated);
    // The loops below ask for states 0 to 2 and would otherwise read pictures that the set does
    // not have.
    ASSERT_EQ(gated->mNumberOfStates, 3);
    // The LEDs' middles, laid over the switch's body.
    const QColor lit = ColourOf(":/FXImages/GatedVerb/GV_LED_ON.png", {6, 6});
    // Point (6, 6) is near the middle of an LED picture. It is read from the files, so the colours
    // follow the artwork if that is redrawn.
    const QColor unlit = ColourOf(":/FXImages/GatedVerb/GV_LED_OFF.png", {6, 6});
    // The LEDs are laid at x = 25 and y = 5, 22 and 39, 17 pixels apart. Adding the probe point
    // gives (31, 11), (31, 28) and (31, 45) in the finished picture.
    const QPoint leds[] = {{25 + 6, 5 + 6}, {25 + 6, 22 + 6}, {25 + 6, 39 + 6}};
    // Three states, up and down, make six pictures. In each of them the LED with the state's
    // number is lit and the other two are dark; pressing changes the body but not the LEDs.
    for (int state = 0; state < 3; ++state)
        for (int down = 0; down < 2; ++down)
        {
            const QImage picture =
                (down ? gated->GetDownPixmap(UBYTE(state)) : gated->GetUpPixmap(UBYTE(state))).toImage();
            const char* body =
                down ? ":/FXImages/GatedVerb/GV_Switch_Down.png" : ":/FXImages/GatedVerb/GV_Switch_UP.png";
            // A point left of the LEDs, where the body must show through unchanged. It also tells
            // the up body from the down body if the two differ there.
            EXPECT_EQ(picture.pixelColor(5, 30), ColourOf(body, {5, 30})) << state << down;
            for (int led = 0; led < 3; ++led)
                EXPECT_EQ(picture.pixelColor(leds[led]), led == state ? lit : unlit) << state << down << led;
            EXPECT_EQ(picture.pixelColor(25 + 6, 5 - 1), ColourOf(body, {25 + 6, 5 - 1})); // just above the top LED
        }
    EXPECT_FALSE(gated->GetDisabledPixmap(1).isNull());

    sMultiLEDImages* transient = images.GetTransientMultiLED();
    ASSERT_EQ(images.GetTransientMultiLED(), transient);
    const struct
    {
        // Levels on both sides of each limit: -7681 still gives picture 0 and -7680 already gives
        // 1, so a threshold belongs to the band above it. -30000 lies under the lowest threshold
        // and must still give a valid index, and 5000 is past the highest one and stays at the
        // last picture.
        short level;
        int image;
    } bands[] = {{-30000, 0}, {-7681, 0}, {-7680, 1}, {-3841, 1}, {-3840, 2}, {-2560, 3}, {5000, 3}};
    for (const auto& b : bands)
        EXPECT_EQ(transient->GetLEDImageIndex(b.level), b.image) << b.level;

    sVUMeterImages* vu = images.GetEchoVUImages();
    ASSERT_EQ(images.GetEchoVUImages(), vu);
    EXPECT_EQ(vu->mFrameCount, 63);
    // The address is compared, not the contents: the set must point to the shared table instead of
    // carrying a copy.
    EXPECT_EQ(vu->mLookup, &ECHO_VU_METER_LOOKUP);
    // Frames count from 0 and files from 1, so frame 0 is VUMeter_1 and frame 62 is VUMeter_63.
    EXPECT_EQ(vu->mFileNames[0], QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_1.png"));
    EXPECT_TRUE(Shows(vu->Frame(62), ":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_63.png"));
}

// The switches that are not plain two-state ones, state by state; the
// transient multi-LED's pictures and thresholds; the echo VU's 63 frames; and
// the fifteen states of the four tap-note sets, each file written out.
TEST(FXImages, OtherSwitchesMultiLEDVUAndTapNoteSets_AreTheirFiles)
{
    // Three kinds of set are gathered here: single-state ones with a pressed picture, sets whose
    // pressed picture differs from the released one, and sets with three states.
    // GetMBCGreyGreenLatchingSwitch and GetDynamicEQReleaseSwitch have the same pair in both
    // states, so the pictures follow the finger and do not show the state.
    const struct
    {
        const char* getter;
        int states;
        std::vector<const char*> upDown; // up and down file of state 0, then of state 1, ...
        const char* disabled;            // a disabled file of its own, or null
    } switches[] = {
        {"GetTQR1PageSwitch",
         1,
         {":/FXImages/TQR1/TQR1PageButton_light.png", ":/FXImages/TQR1/TQR1PageButtonActive_light.png"},
         ":/FXImages/TQR1/TQR1PageButtonDisabled_light.png"},
        {"GetSubHarmonicSwitch",
         2,
         {":/FXImages/SubHarmonic/Select_TOP_ON.png", ":/FXImages/SubHarmonic/Select_BOTTOM_ON.png",
          ":/FXImages/SubHarmonic/Select_BOTTOM_ON.png", ":/FXImages/SubHarmonic/Select_TOP_ON.png"},
         nullptr},
        {"GetRotarySpeakerThreeStateSwitch",
         3,
         {":/FXImages/RotarySpeaker/TriSwitchOne.png", ":/FXImages/RotarySpeaker/TriSwitchOne.png",
          ":/FXImages/RotarySpeaker/TriSwitchTwo.png", ":/FXImages/RotarySpeaker/TriSwitchTwo.png",
          ":/FXImages/RotarySpeaker/TriSwitchThree.png", ":/FXImages/RotarySpeaker/TriSwitchThree.png"},
         nullptr},
        {"GetMBCGreyGreenMomentrySwitch",
         1,
         {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png"},
         nullptr},
        {"GetMBCGreyGreenLatchingSwitch",
         2,
         {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png",
          ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png"},
         nullptr},
        {"GetDynamicEQReleaseSwitch",
         2,
         {":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonUp.png", ":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonDown.png",
          ":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonUp.png", ":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonDown.png"},
         nullptr},
        {"GetBucketBrigadeVerticalThreeSwitch",
         3,
         {":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Up.png",
          ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Up.png",
          ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Mid.png",
          ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Mid.png",
          ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Down.png",
          ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Down.png"},
         nullptr},
    };
    cFXImages images;
    for (const auto& row : switches)
    {
// Does the work of FX_IMAGE_NAMED_ROW, which is no longer defined at this point. The preprocessor
// knows nothing of loops, so defining it in the body happens once, at compile time, and the name
// is gone again after the next lines.
#define FX_IMAGE_OTHER_SWITCH_ROW(getter, ...) {#getter, &cFXImages::getter},
        const auto get = GetterNamed<cSwitchImages*>(row.getter, {FX_IMAGE_SWITCHES(FX_IMAGE_OTHER_SWITCH_ROW)});
#undef FX_IMAGE_OTHER_SWITCH_ROW
        ASSERT_NE(get, nullptr) << row.getter;
        cSwitchImages* set = (images.*get)();
        // The first assertion ties the set to the row, the second ties the row's own columns to
        // each other. Together they keep the indexing of upDown and the state numbers in range.
        ASSERT_EQ(set->mNumberOfStates, row.states) << row.getter;
        ASSERT_EQ(int(row.upDown.size()), 2 * row.states) << row.getter;
        for (int state = 0; state < row.states; ++state)
        {
            EXPECT_TRUE(Shows(set->GetUpPixmap(UBYTE(state)), row.upDown[2 * state])) << row.getter << " " << state;
            EXPECT_TRUE(Shows(set->GetDownPixmap(UBYTE(state)), row.upDown[2 * state + 1]))
                << row.getter << " " << state;
            // A row with a disabled file must show that file in all its states. The others must
            // still give some disabled picture, because a control asking for one should not get an
            // empty pixmap.
            if (row.disabled)
                EXPECT_TRUE(Shows(set->GetDisabledPixmap(UBYTE(state)), row.disabled)) << row.getter;
            else
                EXPECT_FALSE(set->GetDisabledPixmap(UBYTE(state)).isNull()) << row.getter << " " << state;
        }
    }

    // Each picture stands with the level at which it begins. The dark picture has a threshold too,
    // -25600, but lower levels also give picture 0, as the test of composed sets shows with
    // -30000.
    const struct
    {
        const char* file;
        short threshold;
    } bands[] = {
        {":/FXIDistTrans/TransientDesigner/Led_Green_Off.png", -25600},
        {":/FXIDistTrans/TransientDesigner/Led_Green_On.png", -7680},
        {":/FXIDistTrans/TransientDesigner/Led_Yellow_On.png", -3840},
        {":/FXIDistTrans/TransientDesigner/Led_Orange_On.png", -2560},
    };
    sMultiLEDImages* transient = images.GetTransientMultiLED();
    // The index ties the two arrays of the set together: mImages[i] is the picture for the band
    // that starts at mThresholds[i]. Reordering one of them without the other would light the
    // wrong colour.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(Shows(transient->mImages[i], bands[i].file)) << i;
        EXPECT_EQ(transient->mThresholds[i], bands[i].threshold) << i;
    }

    sVUMeterImages* vu = images.GetEchoVUImages();
    ASSERT_EQ(vu->mFrameCount, 63);
    for (int i = 0; i < 63; ++i)
    {
        // The number in the file name is one more than the frame, so the last round, i = 62, reads
        // VUMeter_63.png.
        const std::string file = ":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_" + std::to_string(i + 1) + ".png";
        EXPECT_EQ(vu->mFileNames[i], QString::fromStdString(file)) << i;
        // All 63 frames are loaded and compared, after the stored name has been checked. A frame
        // that is loaded from another name than the stored one would therefore be noticed.
        EXPECT_TRUE(Shows(vu->Frame(UWORD(i)), file.c_str())) << i;
    }

    // The position in the array is the state number that the selector uses. The leading letters
    // run from A to O in the same order, which makes a shifted entry easy to spot.
    const char* const normal[15] = {"A-1-16t.png", "B-1-16.png",   "C-1-8t.png",   "D-1-16dot.png", "E-1-8.png",
                                    "F-1-4t.png",  "G-1-8dot.png", "H-1-4.png",    "I-1-2t.png",    "J-1-4dot.png",
                                    "K-1-2.png",   "L-1t.png",     "M-1-2dot.png", "N-1.png",       "O-1dot.png"};
    // A limit picture has an M after the leading letter: H-1-4.png becomes HM-1-4.png. States 7 to
    // 13 have one. The null entries, 0 to 6 and 14, mean that the plain picture is shown at the
    // limit too.
    const char* const limit[15] = {nullptr,      nullptr,     nullptr,         nullptr,       nullptr,
                                   nullptr,      nullptr,     "HM-1-4.png",    "IM-1-2t.png", "JM-1-4dot.png",
                                   "KM-1-2.png", "LM-1t.png", "MM-1-2dot.png", "NM-1.png",    nullptr};
    const struct
    {
        const char* getter;
        // The getters are called while the table is built, so this holds the sets themselves. They
        // stay with the catalogue, which is declared earlier and outlives the table.
        cFXTapNoteWidgetImages* set;
        const char* folder;
    } sets[] = {
        {"GetBeatDelayNoteImages", images.GetBeatDelayNoteImages(), ":/FXIEchoAndDelay/BeatDelay/NoteControl/"},
        {"GetBeatDelayFractionImages", images.GetBeatDelayFractionImages(),
         ":/FXIEchoAndDelay/BeatDelay/FractionControl/"},
        {"GetBucketBrigadeNoteImages", images.GetBucketBrigadeNoteImages(),
         ":/FXIEchoAndDelay/BucketBrigade/NoteControl/"},
        {"GetBucketBrigadeFractionImages", images.GetBucketBrigadeFractionImages(),
         ":/FXIEchoAndDelay/BucketBrigade/FractionControl/"},
    };
    for (const auto& row : sets)
    {
        ASSERT_EQ(row.set->GetStateCount(), 15) << row.getter;
        EXPECT_TRUE(row.set->mInvertDrag) << row.getter;
        for (int state = 0; state < 15; ++state)
        {
            const std::string plain = std::string(row.folder) + normal[state];
            // Turns a null limit entry into the plain path, so the same comparison serves all
            // fifteen states. For state 14 both flags must give O-1dot.png.
            const std::string atLimit = limit[state] ? std::string(row.folder) + limit[state] : plain;
            // Paths are compared here and not pixels; the test of the tap note sets already
            // compares the image of each state with the file at its path.
            EXPECT_EQ(row.set->GetPath(UBYTE(state), false), QString::fromStdString(plain)) << row.getter;
            EXPECT_EQ(row.set->GetPath(UBYTE(state), true), QString::fromStdString(atLimit)) << row.getter;
        }
    }
}

TEST(FXImages, PicturesByUnitTypeFollowTheTable_OfferedEffectsWithoutArtworkQuietly_UnknownTypesTraced)
{
    cFXImages images;
    // The same getter for 2, 7 and 22; 14 takes the version 3 "on" label.
    for (eFXUnitType type : {FX_UNIT_DIGITAL_DELAY, FX_UNIT_TWO_TAP_DIGITAL_DELAY, FX_UNIT_STEREO_DELAY})
    {
        // These three types share a logo that has no file, so the lookup must hand out the null
        // image and not fall back to the empty rack's label. Their button picture exists and is
        // compared by key.
        EXPECT_TRUE(images.GetFXUnitLogo(type).isNull());
        EXPECT_EQ(images.GetFXUnitButtonLogoOn(type).cacheKey(), images.GetDDSubTsButtonON().cacheKey());
    }
    EXPECT_EQ(images.GetFXUnitLogo(FX_UNIT_FX_V3_TEST).cacheKey(), images.GetFXVersion3FXUnitLabelTextOn().cacheKey());
    EXPECT_EQ(images.GetFXUnitLogo(FX_UNIT_EMPTY_RACK).cacheKey(), images.GetNullUnitLogo().cacheKey());
    EXPECT_EQ(images.GetFXUnitLogo(FX_UNIT_ECHO).cacheKey(), images.GetEchoLogo().cacheKey());
    EXPECT_EQ(images.GetFXUnitButtonLogoOff(FX_UNIT_DIMENSION).cacheKey(), images.GetDimensionButtonOFF().cacheKey());
    EXPECT_EQ(images.GetFXUnitButtonLogoOn(FX_UNIT_MULTI_BAND_COMP_THREE).cacheKey(),
              images.GetMultiBCompThreeButtonON().cacheKey());
    {
        // Every type has a button picture; the one without pictures of its own (30) is traced.
        cTraceCapture trace;
        // Walks all type numbers, including those without artwork, so each rack button has
        // something to draw. The trace is captured around this loop alone, and the single expected
        // line for type 30 comes from its one lookup here.
        for (int type = 0; type < FX_NUM_UNIT_TYPES; ++type)
            EXPECT_FALSE(images.GetFXUnitButtonLogoOff(eFXUnitType(type)).isNull()) << type;
        // The text is matched as the catalogue prints it, spelling included. Correcting the
        // message there means changing it here and in the loop below.
        EXPECT_EQ(trace.CountPrinted("Unandled EFXUnitType: 30"), 1);
    }

    // The effects without artwork of their own that the factory library
    // offers (the tremolo, the gated resonator, the speaker matrix, the
    // overdrive) show the empty rack's labels without a trace; any other type
    // without pictures is traced.
    for (int type : {6, 11, 13, 28, 30, 36, -1})
    {
        // A new capture for each type, so that the count below starts at zero and lines from the
        // previous round cannot be added to it.
        cTraceCapture trace;
        // Without artwork the logo falls back to the "on" label of the empty rack and not to its
        // logo, which is what FX_UNIT_EMPTY_RACK itself gets. The off button takes the "off"
        // label.
        EXPECT_EQ(images.GetFXUnitLogo(eFXUnitType(type)).cacheKey(), images.GetNullUnitLabelOn().cacheKey());
        EXPECT_EQ(images.GetFXUnitButtonLogoOff(eFXUnitType(type)).cacheKey(), images.GetNullUnitLabelOff().cacheKey());
        EXPECT_EQ(images.GetFXUnitButtonLogoOn(eFXUnitType(type)).cacheKey(), images.GetNullUnitLabelOn().cacheKey());
        const bool offered = type == 6 || type == 11 || type == 13 || type == 28;
        // An unknown type leaves one line per lookup, so the logo, the off button and the on
        // button make three. The four offered types must leave none. 36 and -1 show that a number
        // outside the table gets the fallback and the trace as well.
        EXPECT_EQ(trace.CountPrinted("Unandled EFXUnitType: " + std::to_string(type)), offered ? 0 : 3) << type;
    }
}

TEST(FXImages, ANewCatalogueBuildsItsOwnRecordsAndLoadsAgain)
{
    // Both catalogues are alive at the same time. That matters for the pointer checks: if the
    // first were destroyed before the second was built, a new record could land at an old address.
    cFXImages first;
    cFXImages second;
    // Different addresses show that the records belong to the catalogue object and are not kept in
    // static storage, so one catalogue can go without leaving the other with dangling records.
    EXPECT_NE(first.GetEchoAffinePot(), second.GetEchoAffinePot());
    EXPECT_NE(first.GetBeatDelayNoteImages(), second.GetBeatDelayNoteImages());
    // The two logos have equal pixels but were loaded separately, so their keys differ. The next
    // line makes sure that the second load gave the right picture and not an empty one.
    EXPECT_NE(first.GetEchoLogo().cacheKey(), second.GetEchoLogo().cacheKey());
    EXPECT_TRUE(Shows(second.GetEchoLogo(), ":/FXIEchoAndDelay/Echo/Echo_Logo.png"));
}
} // namespace

namespace
{
// The pixels of a zone inside the face's bevel that stand out of the grain
// of the face's ground: text.
int MarksIn(const QImage& picture, const QRect& zone, const QColor& ground)
{
    // Three pixels are cut from each side of the picture, since the bevel there differs from the
    // ground and would be counted as text. A zone that lies outside what is left gives an empty
    // rectangle, and then the loops do not run and the result is 0.
    const QRect inside = zone & picture.rect().adjusted(3, 3, -3, -3);
    int marks = 0;
    // QRect's bottom and right are the last row and column inside the rectangle, hence the <= in
    // both loops. A pixel counts as a mark when it is not within 12 of the ground, a tolerance
    // that has to be wider than the grain.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            marks += ColourProbe::Near(picture.pixelColor(x, y), ground, 12) ? 0 : 1;
    return marks;
}
} // namespace

// The echo's and the chorus's faces name their controls with the panel
// tables' texts; on every face with controls each label is beside its
// control and clear of the title, every control and every other label; every
// effect's face carries its title.
TEST(FXImages, FacesNameTheEffectAndEachControlBesideIt)
{
    using namespace FXPanelFaces;
    // How far from its control a label may stand.
    constexpr int cNear = 4;
    // A label's text with its control's rectangle as x, y, width and height, to be compared with
    // the panel tables entry by entry.
    struct sLabel
    {
        const char* mText;
        QRect mControl;
    };
    // The order is that of cEcho, because the loop below compares by index. Moving an entry in the
    // panel table means moving it here as well.
    const sLabel echo[] = {{"Input Gain", {139, 159, 50, 50}},  {"Repeat Rate", {430, 159, 50, 50}},
                           {"Mode Select", {298, 108, 60, 60}}, {"Intensity", {523, 159, 50, 50}},
                           {"Bass", {430, 78, 50, 50}},         {"Treble", {523, 78, 50, 50}},
                           {"Echo Volume", {616, 159, 50, 50}}};
    const sLabel chorus[] = {{"LFO Select", {335, 195, 68, 38}},   {"LFO Phase", {81, 171, 38, 68}},
                             {"Rate", {326, 104, 84, 84}},         {"Chorus Depth", {456, 104, 84, 84}},
                             {"Chorus Width", {140, 171, 38, 68}}, {"Multi Voice", {202, 171, 38, 68}},
                             {"Autopan Speed", {637, 58, 60, 60}}, {"Autopan Depth", {637, 161, 60, 60}}};
    // Text and rectangle are checked together: a label is placed from its control's entry, so a
    // right name on a wrong rectangle would send it to another knob.
    for (int i = 0; i < int(std::size(echo)); ++i)
    {
        EXPECT_STREQ(cEcho[i].mLabel, echo[i].mText);
        EXPECT_EQ(cEcho[i].Rect(), echo[i].mControl) << echo[i].mText;
    }
    for (int i = 0; i < int(std::size(chorus)); ++i)
    {
        EXPECT_STREQ(cChorus[i].mLabel, chorus[i].mText);
        EXPECT_EQ(cChorus[i].Rect(), chorus[i].mControl) << chorus[i].mText;
    }

    cFXImages images; // the pictures' resources
    // The trace names the background file, so that a failure in the many checks below can be tied
    // to its face.
    for (const sFace& face : cFaces)
    {
        SCOPED_TRACE(face.mBackground);
        const int index = FileIndex(face.mBackground);
        // The index is used for the ground colour further down and the picture for all pixel
        // checks, so neither may be invalid. Each assertion ends the whole test, and later faces
        // are then not looked at.
        ASSERT_GE(index, 0);
        const QImage picture(QStringLiteral(":/") + QLatin1String(face.mBackground));
        ASSERT_FALSE(picture.isNull());
        // The colour noted for the file is the reference for everything that follows: marks are
        // what differs from it, and the text colour is chosen to suit it.
        const QColor ground = FXImageFiles::FileColour(index);
        // A background that panels of several effects share names none.
        if (face.mTitle[0] != '\0')
        {
            // Two separate questions: whether something was drawn in the title's place, more than
            // 40 pixels of it, and whether the text at the face's title font fits there. A title
            // cut off at the edge would pass the first and fail the second.
            EXPECT_GT(MarksIn(picture, face.mTitleRect, ground), 40) << face.mTitle;
            EXPECT_TRUE(face.mTitleRect.contains(
                QFontMetrics(TitleFont(face))
                    .boundingRect(face.mTitleRect, cTitleAlignment, QString::fromLatin1(face.mTitle))))
                << face.mTitle;
        }
        else
            EXPECT_EQ(MarksIn(picture, picture.rect(), ground), 0);
        // The middle shows the file's own colour under its grain, and the
        // labels' ink reads on it.
        EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(picture.width() / 2, picture.height() / 2), ground, 6));
        // Takes the text colour that is chosen for this ground and asks for a contrast of 4.5 : 1
        // or more. It works on the two colours and not on the picture, so it holds without regard
        // to the grain.
        EXPECT_GE(ColourProbe::Contrast(TextColour(ground), ground), 4.5);
        for (int i = 0; i < face.mControlCount; ++i)
        {
            const sControl& control = face.mControls[i];
            // Some controls have no label of their own. They are skipped as owners of a label
            // here, but the inner loop still counts them as obstacles for the labels of others.
            if (control.mLabel[0] == '\0')
                continue;
            // The place is computed by LabelRect, so the test follows the side and size that the
            // tables give and then checks that this place works out.
            const QRect label = LabelRect(control);
            // A panel that shows its controls on one of its pages draws
            // their labels itself: the picture leaves them out.
            if (control.mPage != cAllPages)
                EXPECT_EQ(MarksIn(picture, label, ground), 0) << control.mLabel;
            else
                EXPECT_GT(MarksIn(picture, label, ground), 20) << control.mLabel;
            // Beside its control, on the face, and its text fits its place
            // (along its lines, for a turned label): as wide, and as high
            // or (one line in a strip) its ink.
            EXPECT_TRUE(control.Rect().adjusted(-cNear, -cNear, cNear, cNear).intersects(label)) << control.mLabel;
            // A label may touch its control or stand a few pixels off, but it must not run over
            // the edge of the face, where it would be cut.
            EXPECT_TRUE(picture.rect().contains(label)) << control.mLabel;
            // The font has to be the one the text is really drawn in. Labels of a single page use
            // the page label font in the size given by the face, the others the font of the face
            // itself.
            const QFontMetrics metrics(control.mPage != cAllPages ? PageLabelFont(face.mPageLabelPixels)
                                                                  : LabelFont(face));
            const QString text = QString::fromLatin1(control.mLabel);
            // A turned label runs along the height of its strip, so the sides are exchanged before
            // measuring: a strip 20 wide and 100 high is measured as a line of 100 by 20.
            const QRect lines = control.mLabelTurned ? QRect(0, 0, label.height(), label.width()) : label;
            // The bounding rectangle includes the wrapping and alignment flags, so a text broken
            // over two lines is measured as two lines and not as one long one.
            const QRect needed = metrics.boundingRect(lines, LabelAlignment(control), text);
            EXPECT_LE(needed.width(), lines.width()) << control.mLabel;
            const QRect ink = metrics.tightBoundingRect(text);
            // The usual case is that the full line height fits. A strip may be lower than that if
            // the text stays on one line, that is, needs less than two line heights, and the
            // letters themselves fit. Two lines in a place that is too low are refused in any
            // case.
            EXPECT_TRUE(needed.height() <= lines.height() ||
                        (needed.height() < 2 * metrics.height() && ink.height() <= lines.height()))
                << control.mLabel << ": " << needed.width() << " x " << needed.height() << ", ink " << ink.height()
                << " in " << lines.width() << " x " << lines.height();
            // The title's place is reserved on the face, even for a label whose text would not
            // reach the title's letters.
            EXPECT_FALSE(label.intersects(face.mTitleRect)) << control.mLabel;
            // j runs over all controls including i, because a label must not cover its own control
            // either. Just the comparison of two labels leaves out i, since a label overlaps
            // itself.
            for (int j = 0; j < face.mControlCount; ++j)
            {
                // The controls of another page are never shown with it.
                if (!ShareAPage(control, face.mControls[j]))
                    continue;
                // Together with the nearness check above this holds a label in a narrow band: no
                // further than a few pixels from its control, but not on it nor on any other
                // control shown with it.
                EXPECT_FALSE(label.intersects(face.mControls[j].Rect())) << control.mLabel << " under " << j;
                if (j != i && face.mControls[j].mLabel[0] != '\0')
                    EXPECT_FALSE(label.intersects(LabelRect(face.mControls[j]))) << control.mLabel << " on " << j;
            }
        }
    }
}

namespace
{
using FXImageFiles::eKind;

// The listed picture, which the test needs.
QImage Picture(const char* path)
{
    // The helper returns a value, so it cannot use an ASSERT macro, which returns nothing. A null
    // image is therefore reported here and still handed back, and the checks of the caller go on
    // with it.
    const QImage image = ResourceOf(path);
    EXPECT_FALSE(image.isNull()) << path;
    return image;
}
// How well the most readable pixel of the zone reads on the ground.
double BestContrast(const QImage& image, QRect zone, QColor ground)
{
    // 1 is the lowest contrast there is, the one between equal colours. An empty zone therefore
    // gives 1 and fails any real demand instead of passing.
    double best = 1;
    // The zone is cut to the picture so that no pixel outside is asked for. Translucent pixels are
    // first laid over the ground, since the contrast that counts is that of the mixed colour on
    // the screen. The best pixel is enough, because the soft edges of letters always read worse
    // than their middle.
    const QRect inside = zone & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, ColourProbe::Contrast(ColourProbe::Over(image.pixelColor(x, y), ground), ground));
    return best;
}
int Alpha(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).alpha();
}
} // namespace

// Every file of the list has a kind and is drawn at its listed size; none
// is one flat colour but the overlays the panels lay over their faces and
// the knob that shows no pointer, which are plain by design.
TEST(FXImages, NoFlatStandInIsLeftInThePictures)
{
    // Goes through the whole list by index, so a file added to the list is covered without a
    // change here.
    for (int i = 0; i < FXImageFiles::cFileCount; ++i)
    {
        const FXImageFiles::sFile& file = FXImageFiles::cFiles[i];
        SCOPED_TRACE(file.mPath);
        const FXImageFiles::sKind* kind = FXImageFiles::FindKind(i);
        // A file without a kind ends the test at this point, as the kind decides below what the
        // picture may look like.
        ASSERT_NE(kind, nullptr);
        const QImage image = Picture(file.mPath);
        EXPECT_EQ(image.size(), QSize(file.mWidth, file.mHeight));
        // The two kinds that may be flat. The comparison below works both ways: a button in a
        // single colour fails, and so does an overlay that has a pattern.
        const bool plain = kind->mKind == eKind::OVERLAY || kind->mKind == eKind::BLANK;
        EXPECT_EQ(ColourProbe::IsFlatInAnEdge(image), plain) << "kind " << int(kind->mKind);
    }
    // One step outside the list on either side must give null and not a neighbouring entry.
    EXPECT_EQ(FXImageFiles::FindKind(-1), nullptr);
    EXPECT_EQ(FXImageFiles::FindKind(FXImageFiles::cFileCount), nullptr);
}

// Faces bevelled with a grain in their colour and their title reading on
// them; knobs round on a transparent ground with the marks of their travel,
// lit while they hold the rotary; pointers; lamps bright when lit; buttons
// raised and sunk with their lamp; value windows dark, lit around while
// active; toggles' levers where their names say; legends and notes that
// read; the meter's needle across its swing.
TEST(FXImages, EachKindIsDrawnAsWhatItIs)
{
    {
        // Each block below takes one or a few files as samples of their kind. The probe points are
        // pixels in these files, so they have to be moved when the artwork changes size.
        const char* path = "FXIEchoAndDelay/Echo/EchoFXUnitBackground.png";
        const QImage face = Picture(path);
        const QColor ground = FXImageFiles::FileColour(FileIndex(path));
        // Row 1 lies on the upper bevel and row 270 near the lower edge. The margin of 10 keeps
        // the grain from deciding the comparison.
        EXPECT_GT(face.pixelColor(400, 1).value(), face.pixelColor(400, 270).value() + 10) << "lit from above";
        int grain = 0;
        // Compares 40 pairs of neighbours in one row. In a flat fill none would differ, and more
        // than 10 must.
        for (int x = 300; x < 340; ++x)
            grain += face.pixelColor(x, 250) != face.pixelColor(x + 1, 250) ? 1 : 0;
        EXPECT_GT(grain, 10) << "a grain, not a flat fill";
        // The title is read off the picture itself: the best pixel in its place has to reach the
        // contrast on the noted ground, so a title drawn too faintly fails even though its place
        // is right.
        EXPECT_GE(BestContrast(face, FXPanelFaces::cTitleRect, ground), 4.5);
        // A face of its own tint: the echo's and the flanger's differ.
        EXPECT_NE(ground, FXImageFiles::FileColour(
                              FileIndex("FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitBackground.png")));
    }
    {
        const QImage off = Picture("FXIEchoAndDelay/Echo/RotaryOff.png");
        const QImage on = Picture("FXIEchoAndDelay/Echo/RotaryOn.png");
        // The same outline is asked of both pictures, because they replace each other while the
        // knob is held and the panel behind would otherwise seem to jump at the corners.
        for (const QImage* knob : {&off, &on})
        {
            EXPECT_EQ(Alpha(*knob, 1, 1), 0) << "round on a transparent ground";
            EXPECT_EQ(Alpha(*knob, knob->width() - 2, knob->height() - 2), 0);
            EXPECT_EQ(Alpha(*knob, knob->width() / 2, knob->height() / 2), 255);
        }
        // The mark at the top of the travel: lit blue while held, grey out.
        const QColor litMark = on.pixelColor(on.width() / 2, 2);
        const QColor mark = off.pixelColor(off.width() / 2, 2);
        // Lit means blue well above red, by more than 80. Unlit means nearly equal blue and red,
        // within 30, and visible, which the alpha check between the two makes sure of: a
        // transparent pixel could pass as grey.
        EXPECT_GT(litMark.blue(), litMark.red() + 80) << ColourProbe::Describe(litMark);
        EXPECT_GT(mark.alpha(), 100);
        EXPECT_LT(std::abs(mark.blue() - mark.red()), 30) << ColourProbe::Describe(mark);
        const QImage pointer = Picture("FXIEchoAndDelay/Echo/RotaryPointer.png");
        // Three probes pin down the shape: opaque in the middle column a third of the way down,
        // transparent a quarter of the way in from the left, and transparent in the middle column
        // three quarters of the way down. The pointer thus stands upright in the upper half, where
        // a rotation of 0 expects it.
        EXPECT_EQ(Alpha(pointer, pointer.width() / 2, pointer.height() / 3), 255);
        EXPECT_EQ(Alpha(pointer, pointer.width() / 4, pointer.height() / 2), 0);
        EXPECT_EQ(Alpha(pointer, pointer.width() / 2, pointer.height() * 3 / 4), 0);
    }
    {
        // Where a panel writes its names in dark text, they read on a light
        // strip of its face; the echo's light names read on its dark face;
        // the rack slots' black numbers on their keys.
        const struct
        {
            // A face, a point on it where a panel writes, and the text's colour. Just the ground
            // is read from the picture, as the text is written by the panel later and is not in
            // the file.
            const char* mFace;
            QPoint mAt;
            QColor mText;
        } names[] = {
            {"FXImages/TQR1/p2.png", {150, 89}, QColor(0, 0, 0)},
            {"FXIModulator/Modulator/Symph/ModulatorSymphFXUnitBackground.png", {595, 224}, QColor(0, 0, 0)},
            {"FXImages/VocalShift/VocalShiftFXUnitBackground.png", {606, 45}, QColor(50, 50, 50)},
            {"FXImages/PitchDoubler/PitchDoublerFXUnitBackground.png", {395, 228}, QColor(50, 50, 50)},
            {"FXIEchoAndDelay/Echo/EchoFXUnitBackground.png", {646, 70}, QColor(206, 207, 206)},
            // The rack slots' numbers, in black on their keys.
            {"FXImages/Null/Number_OFF.png", {12, 30}, QColor(0, 0, 0)},
            {"FXImages/Null/Number_ON.png", {12, 30}, QColor(0, 0, 0)},
        };
        for (const auto& name : names)
            EXPECT_GE(ColourProbe::Contrast(name.mText, Picture(name.mFace).pixelColor(name.mAt)), 4.5) << name.mFace;
    }
    {
        const QImage lit = Picture("FXIModulator/Modulator/Flanger/Flange_Red_LED_ON.png");
        const QImage unlit = Picture("FXIModulator/Modulator/Flanger/Flange_Red_LED_OFF.png");
        const QColor litMiddle = lit.pixelColor(8, 9);
        // The lit LED must be brighter by more than 100 in its middle, and the corner is
        // transparent so that the round lamp can lie on any face.
        EXPECT_GT(litMiddle.value(), unlit.pixelColor(8, 9).value() + 100);
        EXPECT_GT(litMiddle.red(), litMiddle.green() + 100) << "red, as its name says";
        EXPECT_EQ(Alpha(lit, 0, 0), 0);
    }
    {
        const QImage up = Picture("FXIModulator/Modulator/Flanger/Flange_Button_Off.png");
        const QImage down = Picture("FXIModulator/Modulator/Flanger/Flange_Button_On.png");
        // The light comes from above, so a raised key is brighter at its top edge and a pressed
        // one at its bottom edge. Exchanged files would turn both comparisons round.
        EXPECT_GT(up.pixelColor(20, 2).value(), up.pixelColor(20, 37).value()) << "raised";
        EXPECT_LT(down.pixelColor(20, 2).value(), down.pixelColor(20, 37).value()) << "sunk";
        // The lamp sits at the upper right of the key. Red well above blue tells a lit one from a
        // bright grey, and in the other picture the same point has to stay below 120.
        const QColor lamp = down.pixelColor(31, 8);
        EXPECT_GT(lamp.red(), lamp.blue() + 100) << "its lamp lit: " << ColourProbe::Describe(lamp);
        EXPECT_LT(up.pixelColor(31, 8).value(), 120) << "its lamp dark";
        const QImage legend = Picture("FXIDimension/Dimension/Button_2_on.png");
        // The ground is read from the key itself at a point beside the number, so the check holds
        // for a key of any colour.
        EXPECT_GE(BestContrast(legend, QRect(8, 14, 24, 18), legend.pixelColor(6, 30)), 4.5) << "its number";
    }
    {
        const QImage window = Picture("FXImages/TQR1/TQR1TFTControl_light.png");
        const QImage active = Picture("FXImages/TQR1/TQR1TFTControlActive_light.png");
        EXPECT_LT(window.pixelColor(40, 15).value(), 60) << "a dark display";
        // The texts the reverb writes on it read.
        EXPECT_GE(ColourProbe::Contrast(QColor(230, 230, 230), window.pixelColor(40, 15)), 4.5);
        // The point (2, 15) lies on the rim of the window. The active picture is told from the
        // plain one by its blue there, so the dark middle with the value in it can stay as it is.
        EXPECT_GT(active.pixelColor(2, 15).blue(), window.pixelColor(2, 15).blue() + 100) << "lit around";
        const QImage expert = Picture("FXImages/TQR1/TQR1ExpertButton_light.png");
        // The key's text is written by the panel and not drawn in the file, so its colour is given
        // here and just the ground comes from the picture.
        EXPECT_GE(ColourProbe::Contrast(QColor(190, 190, 190), expert.pixelColor(20, 20)), 4.5)
            << "the Expert key's text reads on it";
    }
    {
        const QImage up = Picture("FXIDistTrans/TransientDesigner/Toggle_Switch_Up.png");
        const QImage down = Picture("FXIDistTrans/TransientDesigner/Toggle_Switch_Down.png");
        // The lever up in the one, down in the other: each the other
        // upside down, the nut lit from the side alike.
        EXPECT_NE(up, down);
        // The second argument flips top and bottom and leaves left and right alone, which is how
        // the two lever positions relate to each other.
        const QImage flipped = up.mirrored(false, true);
        int unlike = 0;
        // Of the 1600 pixels compared, fewer than 20 may differ by more than 8. That leaves room
        // for soft edges that do not mirror exactly, while a lever on the wrong side would differ
        // in far more.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                unlike += ColourProbe::Near(flipped.pixelColor(x, y), down.pixelColor(x, y), 8) ? 0 : 1;
        EXPECT_LT(unlike, 20);
    }
    for (const char* path :
         {"FXIEchoAndDelay/BucketBrigade/Label_BPM.png", "FXIEchoAndDelay/BeatDelay/NoteControl/C-1-8t.png",
          "FXIEchoAndDelay/BeatDelay/NoteControl/HM-1-4.png", "FXIEchoAndDelay/Echo/Echo_Logo.png",
          // The multiband compressors' low band keys, named on their faces.
          "FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOff.png",
          "FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOn.png",
          "FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOff.png",
          "FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOn.png"})
    {
        const QImage legend = Picture(path);
        // The zone leaves out a rim of 4 pixels, so that a bright border cannot be taken for the
        // text. The ground is read at the left edge of that zone, half way down, where these
        // pictures have no letters.
        EXPECT_GE(BestContrast(legend, legend.rect().adjusted(4, 4, -4, -4), legend.pixelColor(4, legend.height() / 2)),
                  4.5)
            << path;
    }
    {
        // The needle left at the first frame, right at the last.
        const auto darkIn = [](const QImage& frame, int from, int to) {
            // Counts dark pixels in rows 20 to 89 between the two columns, the second one
            // excluded. The needle is dark, but so is some of the printed scale, so the count
            // means something just in comparison with another frame.
            int dark = 0;
            for (int y = 20; y < 90; ++y)
                for (int x = from; x < to; ++x)
                    dark += frame.pixelColor(x, y).value() < 80 ? 1 : 0;
            return dark;
        };
        const QImage first = Picture("FXIEchoAndDelay/Echo/VUMeter/VUMeter_1.png");
        const QImage last = Picture("FXIEchoAndDelay/Echo/VUMeter/VUMeter_63.png");
        // Both frames are counted over the same columns, so what is printed on the scale cancels
        // out and the rest is the needle. The first frame must have over 20 more dark pixels on
        // the left, the last one as many more on the right. Frames in reverse order would fail
        // both lines.
        EXPECT_GT(darkIn(first, 10, 70), darkIn(last, 10, 70) + 20);
        EXPECT_GT(darkIn(last, 90, 150), darkIn(first, 90, 150) + 20);
    }
}

// The words the effects' logos and the tap note selectors' pictures carry
// drawn into them read at a laptop's scale (0.66) where they are shown at
// their own size scaled (a logo on the bank's FX strip, a note at its
// selector's place): capitals as high as an 8 px font's, 3 : 1 or more
// against the picture under them.
TEST(FXImages, TheWordsOfTheLogosAndTapNotesReadAtALaptopsScale)
{
    constexpr double cLaptop = 0.66;
    const auto expectReadable = [](const QImage& picture, const QString& what) {
        const QList<PictureWords::sWord> words = PictureWords::Of(picture);
        // A picture without any recorded word must fail here, since the loop below would then run
        // zero times and find nothing wrong.
        EXPECT_FALSE(words.isEmpty()) << what.toStdString();
        for (const PictureWords::sWord& word : words)
        {
            const std::string line = what.toStdString() + " \"" + word.mText.toStdString() + "\"";
            // Dividing the height of the capitals by their share of the font size gives the font
            // size that the word looks like. A word that passes still looks 8 pixels high or more
            // after scaling by 0.66, so it needs a little over 12 at full size.
            EXPECT_GE(word.mCapitals * cLaptop / PictureWords::cCapitalShare, 8.0) << line;
            const QColor ground = TextLegibility::GroundOf(picture, word.mLetters.toAlignedRect(), word.mInk);
            // GroundOf can fail to find a ground, and a contrast with an invalid colour would mean
            // nothing. The assertion leaves the lambda, so the remaining words of this picture are
            // skipped and the next picture is still checked.
            ASSERT_TRUE(ground.isValid()) << line;
            EXPECT_GE(TextLegibility::ContrastRatio(word.mInk, ground), 3.0) << line;
        }
    };
    int logos = 0;
    // The logos are found by their kind and not by their names, so a new one is included as soon
    // as it is listed. Reading mKind at once relies on each listed file having a kind, which
    // another test in this file asserts.
    for (int i = 0; i < FXImageFiles::cFileCount; ++i)
        if (FXImageFiles::FindKind(i)->mKind == FXImageFiles::eKind::LOGO)
        {
            const QString path = QStringLiteral(":/") + QLatin1String(FXImageFiles::cFiles[i].mPath);
            expectReadable(QImage(path), path);
            ++logos;
        }
    // Keeps the loop above from passing without work, for instance if the logos were given another
    // kind.
    EXPECT_GE(logos, 20);
    cFXImages images;
    // Four sets of fifteen states, with and without the limit, make 120 readings. States without a
    // limit picture give the same path twice, which does no harm.
    for (cFXTapNoteWidgetImages* set : {images.GetBeatDelayNoteImages(), images.GetBeatDelayFractionImages(),
                                        images.GetBucketBrigadeNoteImages(), images.GetBucketBrigadeFractionImages()})
        for (int state = 0; state < 15; ++state)
            for (bool limit : {false, true})
            {
                const QString path = set->GetPath(UBYTE(state), limit);
                expectReadable(QImage(path), path);
            }
}
