// The dynamics screens' image cache over the stand-in pictures: each getter
// loads the files named for it, sets are built once, pictures share their
// pixels and a missing picture is tried again, and the disabled pixmaps; and
// the stand-ins themselves: each on a ground of its own, each legend legible.

#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The compiled-in pictures, taken away and given back (outside any namespace,
// as the resource macros ask).
static void DropDynamicsImages()
{
    // Unregisters the picture data for the whole process, so a path under :/DynamicsImages/ no
    // longer opens until RestoreDynamicsImages runs. A test that calls this has to restore before
    // it ends, or later tests find no pictures.
    Q_CLEANUP_RESOURCE(DynamicsImages);
}
static void RestoreDynamicsImages()
{
    Q_INIT_RESOURCE(DynamicsImages);
}

namespace DynamicsImagesTest
{
QString Path(const char* file)
{
    // The prefix belongs to the resource, not to the tables below, which hold bare file names.
    // Those names are plain ASCII, so the Latin-1 conversion here and the one back in the switch
    // test lose nothing.
    return QStringLiteral(":/DynamicsImages/") + QString::fromLatin1(file);
}

// The colour a probe sees in the middle of a picture.
QRgb Middle(const QImage& image)
{
    // Integer division picks the pixel: a 116x172 picture is probed at 58,86. A null image has no
    // pixel at 0,0, so a result taken from one means nothing.
    return image.pixel(image.width() / 2, image.height() / 2);
}

QRgb Middle(const QPixmap& pixmap)
{
    // A pixmap gives no access to single pixels, so it is turned into an image first. Both
    // overloads then yield a QRgb, and file and cached picture compare directly.
    return Middle(pixmap.toImage());
}

// The stand-in of that file, as the resources hold it.
QRgb Expected(const char* file)
{
    // Reads the file straight from the resources, not through the cache, so that the expected
    // colour doesn't depend on the code under test.
    const QImage image(Path(file));
    // EXPECT and not ASSERT, because a fatal gtest assertion can't be used in a function that
    // returns a value. The return below therefore has to deal with a null image itself, and gives
    // 0.
    EXPECT_FALSE(image.isNull()) << file;
    return image.isNull() ? 0 : Middle(image);
}

struct sPictureCase
{
    // Pointer to a member function, called as (cache.*row.mGetter)(). The inner parentheses are
    // needed because the call binds tighter than the .* operator.
    QImage (cDynamicsImages::*mGetter)();
    const char* mFile;
};
// The table drives the first test: a getter is covered there only when it has a row here.
const sPictureCase cPictureCases[] = {
    {&cDynamicsImages::GetSkarnLogo, "Skarn_logo.png"},
    {&cDynamicsImages::GetSkarnLogoSmall, "Skarn_logo_small.png"},
    {&cDynamicsImages::GetSkarnLogoTiny, "Skarn_logo_tiny.png"},
    {&cDynamicsImages::GetOctiveBackground, "Background.png"},
    {&cDynamicsImages::GetOctiveOverviewSidePanel, "Screen1_side_panel.png"},
    {&cDynamicsImages::GetOctiveMBC4LowerPanel, "Screen3_btm_panel.png"},
    {&cDynamicsImages::GetOctiveMBC3LowerPanel, "Screen3_bottom_panel_MB3.png"},
    {&cDynamicsImages::GetOctiveDynEQLowerPanel, "Screen2_bottom_panel.png"},
    {&cDynamicsImages::GetOctiveSideChain, "External_key_source_button.png"},
    {&cDynamicsImages::GetOctiveSideChainActive, "External_key_source_button_active.png"},
    {&cDynamicsImages::GetSkarnMasterTrim, "Master_trim.png"},
    {&cDynamicsImages::GetDynEQFreqTFTActive, "Freq_btn.png"},
    {&cDynamicsImages::GetDynEQFreqTFTInactive, "Freq_btn_off.png"},
    {&cDynamicsImages::GetDynEQGainTFTActive, "Gain_btn.png"},
    {&cDynamicsImages::GetDynEQGainTFTInactive, "Gain_btn_off.png"},
    {&cDynamicsImages::GetOctiveTFTHollowCentre16, "HollowCentre16.png"},
};

// Each state's (up, down) files.
struct sSwitchCase
{
    cSwitchImages* (cDynamicsImages::*mGetter)();
    // The index in the vector is the state number and its size is the expected state count: the
    // slope switch has three entries, so state 2 is the pair with Slope24_btn.png. A pair that
    // names one file twice means the key looks the same up and down.
    std::vector<std::pair<const char*, const char*>> mStates;
};
// The names must match the resource files letter for letter, whatever their spelling, since a name
// that finds no file fails in Expected.
const sSwitchCase cSwitchCases[] = {
    {&cDynamicsImages::GetOctiveBypassSwitch,
     {{"Bypass_off.png", "Bypass_off.png"}, {"Bypass_on.png", "Bypass_on.png"}}},
    {&cDynamicsImages::GetOctiveSelfExtSideChainSwitch,
     {{"Self_btn_on.png", "Self_btn_off.png"}, {"Ext_btn_on.png", "Ext_btn_off.png"}}},
    {&cDynamicsImages::GetOctiveWideSplitSideChainSwitch,
     {{"Wide_btn_on.png", "Wide_btn_off.png"}, {"Split_btn_on.png", "Split_btn_off.png"}}},
    {&cDynamicsImages::GetOctiveOverallModeSwitch,
     {{"SKARN_off.png", "SKARN_off.png"}, {"SKARN_on.png", "SKARN_on.png"}}},
    {&cDynamicsImages::GetOctiveDynEQModeSwitch,
     {{"DYNEQ_off.png", "DYNEQ_off.png"}, {"DYNEQ_on.png", "DYNEQ_on.png"}}},
    {&cDynamicsImages::GetOctiveMBC4ModeSwitch,
     {{"Multi_BD4_off.png", "Multi_BD4_off.png"}, {"MultiBD4_on.png", "MultiBD4_on.png"}}},
    {&cDynamicsImages::GetOctiveMBC3ModeSwitch,
     {{"Multi_BD3_off.png", "Multi_BD3_off.png"}, {"MultiBD3_on.png", "MultiBD3_on.png"}}},
    {&cDynamicsImages::GetOctiveLFSwitch, {{"LF_off.png", "LF_off.png"}, {"LF_on.png", "LF_on.png"}}},
    {&cDynamicsImages::GetOctiveLMSwitch, {{"LM_off.png", "LM_off.png"}, {"LM_on.png", "LM_on.png"}}},
    {&cDynamicsImages::GetOctiveMFSwitch, {{"MF_off.png", "MF_off.png"}, {"MF_on.png", "MF_on.png"}}},
    {&cDynamicsImages::GetOctiveHMSwitch, {{"HM_off.png", "HM_off.png"}, {"HM_on.png", "HM_on.png"}}},
    {&cDynamicsImages::GetOctiveHFSwitch, {{"HF_off.png", "HF_off.png"}, {"HF_on.png", "HF_on.png"}}},
    {&cDynamicsImages::GetOctiveLinkSwitch,
     {{"Link_inactive_btn.png", "Link_inactive_btn.png"}, {"Link_active_btn.png", "Link_active_btn.png"}}},
    {&cDynamicsImages::GetOctiveRelSwitch,
     {{"Rel_btn.png", "Rel_btn.png"}, {"Rel_active_btn.png", "Rel_active_btn.png"}}},
    {&cDynamicsImages::GetOctiveSlopeSwitch,
     {{"Slope6_btn.png", "Slope6_btn.png"},
      {"Slope18_btn.png", "Slope18_btn.png"},
      {"Slope24_btn.png", "Slope24_btn.png"}}},
    {&cDynamicsImages::GetOctiveKneeSwitch,
     {{"Hard_Knee_actve_btn_active.png", "Hard_Knee_actve_btn.png"}, {"Soft_Knee_btn_acive.png", "Soft_Knee_btn.png"}}},
    {&cDynamicsImages::GetOctiveMBCTypeSwitch,
     {{"Ballistics_btn_Peak.png", "Ballistics_btn_Peak.png"},
      {"Ballistics_btn_RMS.png", "Ballistics_btn_RMS.png"},
      {"Ballistics_btn_AutoPunch.png", "Ballistics_btn_AutoPunch.png"},
      {"Ballistics_btn_AutoOpto.png", "Ballistics_btn_AutoOpto.png"},
      {"Ballistics_btn_SlowAutoF.png", "Ballistics_btn_SlowAutoF.png"},
      {"Ballistics_btn_FastAutoF.png", "Ballistics_btn_FastAutoF.png"}}},
    {&cDynamicsImages::GetOctiveAboveBelowSwitch,
     {{"Above_btn.png", "Above_btn.png"}, {"Below_btn.png", "Below_btn.png"}}},
    {&cDynamicsImages::GetDynEQBalisticsSwitch,
     {{"St9_button_active.png", "St9_btn.png"}, {"Fast_9_button_active.png", "Fast_9_button.png"}}},
};

struct sValueBoxCase
{
    sValueWidgetImages* (cDynamicsImages::*mGetter)();
    // The test compares mNormal with the set's mInactive, mConnected with its mActive and
    // mDisabled with the member of the same name.
    const char* mNormal;
    const char* mConnected;
    const char* mDisabled;
};
// Only the attack and release boxes have a disabled file of their own; the other five rows expect
// the normal picture again when disabled.
const sValueBoxCase cValueBoxCases[] = {
    {&cDynamicsImages::GetMasterTrimTFTControlImages, "Master_trim_amount_off.png", "Master_trim_amount_on.png",
     "Master_trim_amount_off.png"},
    {&cDynamicsImages::GetMBCThresholdTFTControlImages, "Thresh_level_inactive.png", "Thresh_level_active.png",
     "Thresh_level_inactive.png"},
    {&cDynamicsImages::GetMBCGainTFTControlImages, "Gain_level_inactive.png", "Gain_level_active.png",
     "Gain_level_inactive.png"},
    {&cDynamicsImages::GetMBCRatioTFTControlImages, "Ratio_level_inactive_btn.png", "Ratio_level_active_btn.png",
     "Ratio_level_inactive_btn.png"},
    {&cDynamicsImages::GetMBCAttackTFTControlImages, "Attack_btn_inactive.png", "Attack_btn_active.png",
     "Attack_btn_dissabled.png"},
    {&cDynamicsImages::GetMBCReleaseTFTControlImages, "Release_btn_inactive.png", "Release_button_active.png",
     "Release_btn_dissabled.png"},
    {&cDynamicsImages::GetDynEQWidthTFTControlImages, "Width_control_button.png", "Width_control_button_active.png",
     "Width_control_button.png"},
};

TEST(DynamicsImages, PicturesLoadTheirFilesAndShareTheirPixels)
{
    cDynamicsImages cache;
    for (const sPictureCase& row : cPictureCases)
    {
        // The first image is kept alive while the second is fetched. Were it gone, a freshly
        // loaded copy could land at the same address and the sharing check would prove nothing.
        const QImage first = (cache.*row.mGetter)();
        // Stops the test here on a null picture, because the probe of its middle below would have
        // no pixel to read.
        ASSERT_FALSE(first.isNull()) << row.mFile;
        EXPECT_EQ(Expected(row.mFile), Middle(first)) << row.mFile;
        // The picture is whole, at its file's size.
        const QImage file(Path(row.mFile));
        // The middle pixel alone would also match a scaled or cropped copy; the size rules those
        // out.
        EXPECT_EQ(file.size(), first.size()) << row.mFile;
        const QImage second = (cache.*row.mGetter)();
        // constBits gives the address of the pixel data without detaching. With bits() a shared
        // image would first make its own deep copy, and the two addresses would differ even when
        // the cache shares correctly.
        EXPECT_EQ(first.constBits(), second.constBits()) << row.mFile;
    }
}

TEST(DynamicsImages, SwitchSetsAreBuiltOnceFromTheirFiles)
{
    cDynamicsImages cache;
    for (const sSwitchCase& row : cSwitchCases)
    {
        cSwitchImages* set = (cache.*row.mGetter)();
        ASSERT_NE(nullptr, set);
        // The second call must hand back the same object, not an equal one, so callers may hold on
        // to the pointer while the cache lives.
        EXPECT_EQ(set, (cache.*row.mGetter)());
        // A fatal check, since the loops below index the set by the row's states and would
        // otherwise ask for a state it lacks. The int casts make gtest print the counts as numbers
        // and not as characters.
        ASSERT_EQ(int(row.mStates.size()), int(set->mNumberOfStates)) << row.mStates[0].first;
        // The side-chain source switch alone shows its up picture unaltered when disabled.
        const bool plainDisabled = row.mGetter == &cDynamicsImages::GetOctiveSelfExtSideChainSwitch;
        // A reference set, filled below with just the up pictures of the same files. It supplies
        // the disabled pictures that the cached set is compared with, so no colour for them is
        // written into the test.
        cSwitchImages made(UBYTE(row.mStates.size()));
        // A UBYTE counter is enough for these rows, the longest of which has six states. A row of
        // 256 or more would never end the loop.
        for (UBYTE state = 0; state < row.mStates.size(); ++state)
        {
            const char* up = row.mStates[state].first;
            const char* down = row.mStates[state].second;
            EXPECT_EQ(Expected(up), Middle(set->GetUpPixmap(state))) << up;
            EXPECT_EQ(Expected(down), Middle(set->GetDownPixmap(state))) << down;
            // The temporary byte array lives to the end of this statement, so the char pointer is
            // good for the length of the call.
            made.SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_UP, Path(up).toLatin1().constData());
        }
        // Has to follow the loop above: the disabled pictures are derived from the up pictures, so
        // each state needs its up picture first.
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(&made);
        for (UBYTE state = 0; state < row.mStates.size(); ++state)
        {
            const QRgb disabled = Middle(set->GetDisabledPixmap(state));
            const char* up = row.mStates[state].first;
            // Two checks in the else branch, because neither is enough alone. The first proves
            // that disabled looks different from up; without it, a helper that merely copied the
            // up picture would satisfy the second, which compares the cached set with the
            // reference set.
            if (plainDisabled)
                EXPECT_EQ(Expected(up), disabled) << up;
            else
            {
                EXPECT_NE(Expected(up), disabled) << up;
                EXPECT_EQ(Middle(made.GetDisabledPixmap(state)), disabled) << up;
            }
        }
    }
}

TEST(DynamicsImages, ValueBoxSetsHoldNormalConnectedAndDisabled)
{
    cDynamicsImages cache;
    for (const sValueBoxCase& row : cValueBoxCases)
    {
        sValueWidgetImages* set = (cache.*row.mGetter)();
        ASSERT_NE(nullptr, set);
        // As with the switches, the same pointer proves that the set was not built again.
        EXPECT_EQ(set, (cache.*row.mGetter)());
        EXPECT_EQ(Expected(row.mNormal), Middle(set->mInactive)) << row.mNormal;
        EXPECT_EQ(Expected(row.mConnected), Middle(set->mActive)) << row.mConnected;
        EXPECT_EQ(Expected(row.mDisabled), Middle(set->mDisabled)) << row.mDisabled;
        // Keeps the checks above meaningful: if both pictures had the same middle colour, a set
        // with the two swapped would pass them.
        EXPECT_NE(Middle(set->mInactive), Middle(set->mActive)) << row.mNormal;
    }
}

// A picture missing at its first call is tried again; a set built without
// its files keeps what it got.
TEST(DynamicsImages, MissingPicturesAreRetriedAndSetsAreNot)
{
    // The cache is made while the pictures are still there and first asked once they are gone. The
    // null logo below therefore also shows that the constructor doesn't load it ahead of time.
    cDynamicsImages cache;
    DropDynamicsImages();
    EXPECT_TRUE(cache.GetSkarnLogo().isNull());
    // Both sets are built now, while no file can be opened. They still come into being, only with
    // null pictures in them.
    cSwitchImages* slope = cache.GetOctiveSlopeSwitch();
    sValueWidgetImages* trim = cache.GetMasterTrimTFTControlImages();
    // Between the drop and this line only EXPECT may be used: a failing ASSERT would leave the
    // test at once, and the pictures would stay away from the tests that follow.
    RestoreDynamicsImages();
    EXPECT_FALSE(cache.GetSkarnLogo().isNull());
    // The set keeps its address and, as the next line shows, its null pictures. The retry seen for
    // the logo applies to single pictures, not to sets.
    EXPECT_EQ(slope, cache.GetOctiveSlopeSwitch());
    EXPECT_TRUE(slope->GetUpPixmap(2).isNull());
    EXPECT_TRUE(cache.GetMasterTrimTFTControlImages()->mInactive.isNull());
    EXPECT_EQ(trim, cache.GetMasterTrimTFTControlImages());
    // A fresh cache loads them all.
    cDynamicsImages fresh;
    // The counterpart to the null check on the old set: the same state 2 picture loads here, so
    // the files are back and the gap lies in what the old set kept.
    EXPECT_FALSE(fresh.GetOctiveSlopeSwitch()->GetUpPixmap(2).isNull());
}
// A probe on a picture's ground tells it from every other picture.
TEST(DynamicsImages, EveryStandInHasAGroundOfItsOwn)
{
    using namespace DynamicsImageFiles;
    // The inner loop starts at a + 1, so each pair is compared once and no file with itself: with
    // four files, 0 meets 1, 2 and 3, then 1 meets 2 and 3, then 2 meets 3.
    for (int a = 0; a < cFileCount; ++a)
        for (int b = a + 1; b < cFileCount; ++b)
            EXPECT_NE(FileColour(a).rgb(), FileColour(b).rgb()) << cFiles[a].mName << " " << cFiles[b].mName;
    // Grounds and panels are flat in their colour up to the edge; keys have a frame.
    const QImage background(Path(cFiles[Background].mName));
    EXPECT_EQ(FileColour(Background).rgb(), background.pixel(0, 0));
    const QImage panel(Path(cFiles[MBC4LowerPanel].mName));
    EXPECT_EQ(FileColour(MBC4LowerPanel).rgb(), panel.pixel(panel.width() - 1, panel.height() - 1));
    const QImage key(Path(cFiles[BypassOn].mName));
    // The corner is black frame while 2,2 already shows the ground, so the frame is at most two
    // pixels wide there.
    EXPECT_EQ(qRgb(0, 0, 0), key.pixel(0, 0));
    EXPECT_EQ(FileColour(BypassOn).rgb(), key.pixel(2, 2));
}

// Each key, caption and logo carries its legend in ink that reads on its
// ground: the letters' pixels stand out at least 3:1, and there are enough of
// them to make the words (a missing or ground-coloured legend has none).
TEST(DynamicsImages, EveryLegendReadsOnItsGround)
{
    using namespace DynamicsImageFiles;
    struct sCase
    {
        // Serves as the index into cFiles, so the enum and that table must keep the same order.
        eFile mFile;
        const char* mLegend;
    };
    // A legend for each kind of key, from what the file is.
    const sCase cCases[] = {
        {BypassOff, "Bypass"},
        {BypassOn, "Bypass"},
        {SelfOn, "Self"},
        {ExtOff, "Ext"},
        {WideOn, "Wide"},
        {SplitOff, "Split"},
        {LinkActive, "Link"},
        {Rel, "Rel"},
        {Slope6, "6 dB"},
        {Slope18, "18 dB"},
        {Slope24, "24 dB"},
        {HardKneeUp, "Hard"},
        {SoftKneeDown, "Soft"},
        {BallisticsSlowAutoF, "Slow Auto F"},
        {Above, "Above"},
        {Below, "Below"},
        {FreqActive, "Freq"},
        {GainInactive, "Gain"},
        {MasterTrim, "Trim"},
        {LFOn, "LF"},
        {HFOff, "HF"},
        {SkarnOn, "SKARN"},
        {DynEQOff, "DYNEQ"},
        {MBC4On, "Multi BD4"},
        {SkarnLogoTiny, "SKARN"},
    };
    // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    for (const sCase& c : cCases)
        EXPECT_STREQ(c.mLegend, cFiles[c.mFile].mLegend) << cFiles[c.mFile].mName;
    // Runs over every file, not just the cases above, so a new picture with a legend is tested
    // without being listed here.
    for (int i = 0; i < cFileCount; ++i)
    {
        // An empty legend marks a picture without words, which has no ink to count.
        if (cFiles[i].mLegend[0] == '\0')
            continue;
        const QImage picture(Path(cFiles[i].mName));
        ASSERT_FALSE(picture.isNull()) << cFiles[i].mName;
        const QColor ground = FileColour(i);
        int ink = 0;
        // The outermost ring of pixels is left out, since a black frame on a light ground would
        // pass for ink. Each comparison adds 0 or 1, and soft letter edges that blend into the
        // ground fall short of the contrast and add nothing.
        for (int y = 1; y < picture.height() - 1; ++y)
            for (int x = 1; x < picture.width() - 1; ++x)
                ink +=
                    TextLegibility::ContrastRatio(picture.pixelColor(x, y), ground) >= TextLegibility::cLeastContrast;
        EXPECT_GE(ink, 20) << cFiles[i].mName;
    }
}
// The overview key lies under the face's two page keys (on the face at 0,22
// 116x172; the page keys at 15,74 and 15,129, each 86x55): its legend reads
// above them, where it shows, and none of it lies lower down.
TEST(DynamicsImages, TheOverviewKeysLegendShowsAboveThePageKeys)
{
    using namespace DynamicsImageFiles;
    // Moved from face to picture coordinates by taking off the key's own offset of 22: the top is
    // 74 - 22 = 52. The second page key starts at 129 - 22 = 107 = 52 + 55, right where the first
    // ends, so one rectangle of twice the height covers both.
    const QRect pageKeys(15, 74 - 22, 86, 2 * 55);
    for (eFile file : {SkarnOff, SkarnOn})
    {
        const QImage picture(Path(cFiles[file].mName));
        // The rectangle is in unscaled picture pixels, so it holds only at this size. A null image
        // fails here too.
        ASSERT_EQ(picture.size(), QSize(116, 172)) << cFiles[file].mName;
        const QColor ground = FileColour(file);
        int above = 0;
        int under = 0;
        // The conditional picks which counter to raise: row 51 still counts as above, row 52 as
        // under. Only the rectangle's top matters, so ink beside or below the page keys counts as
        // under as well.
        for (int y = 1; y < picture.height() - 1; ++y)
            for (int x = 1; x < picture.width() - 1; ++x)
                if (TextLegibility::ContrastRatio(picture.pixelColor(x, y), ground) >= TextLegibility::cLeastContrast)
                    ++(y < pageKeys.top() ? above : under);
        EXPECT_GE(above, 20) << cFiles[file].mName;
        EXPECT_EQ(under, 0) << cFiles[file].mName;
    }
}
} // namespace DynamicsImagesTest
