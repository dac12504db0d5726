// The value-to-text lists, channel-type names and configuration lists of the
// project UI utilities.

#include "UITextsTestSupport.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "TestSupport/cDispatchLockHolder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sAudioTarget.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// A copy of one entry as it was when read. Lists can change in place when the configuration
// changes, so an entry read earlier does not follow.
struct sEntry
{
    UWORD mValue;
    QString mText;
};

// Values and texts are parallel arrays joined by index. The index is not checked, so callers must
// know the list's count first; an empty list has no valid index.
sEntry At(const sRepresentedData* list, int i)
{
    return {list->mValues[i], list->mTexts[i]};
}

// Gives the utility a configuration that a test can edit, and builds the lists from it. After an
// edit, a test calls the matching handler to have the configuration lists brought up to date.
class ProjectUIListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        cProjectUIUtility::Init();
    }
    void TearDown() override
    {
        // The lists go first, then the pointer to mConfiguration is withdrawn. Left in place, it
        // would point into a destroyed fixture when the next test starts.
        cProjectUIUtility::CleanUp();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }

    // Starts from fresh mixer settings, so group, aux and FX counts set earlier in a test are
    // lost. A test that needs them must set them after this call.
    void SetMainMode(eMainMixMode mode, bool stereo)
    {
        mConfiguration.mMixer = sMixerConfigurationSettings();
        mConfiguration.mMixer.mMainMixMode = mode;
        mConfiguration.mMixer.mMainLRStereo = stereo;
        cProjectUIUtility::MixerConfigurationChanged();
    }

    // value:text of each entry, joined by commas.
    static QString Entries(const sRepresentedData* list)
    {
        QStringList entries;
        // The number is put in first. Chained arg() calls fill the lowest marker still in the
        // string, and a number cannot bring in a marker of its own.
        for (int i = 0; i < list->mCount; ++i)
            entries << QStringLiteral("%1:%2").arg(list->mValues[i]).arg(list->mTexts[i]);
        return entries.join(QLatin1Char(','));
    }
    // Joins a getter's texts for main numbers 0 to 5, the six valid ones. Taking the getter as a
    // function pointer lets the audio and the type descriptions share this code.
    static QString Descriptions(QString (*getter)(UBYTE))
    {
        QStringList texts;
        for (UBYTE n = 0; n < 6; ++n)
            texts << getter(n);
        return texts.join(QLatin1Char(','));
    }

    // The utility keeps using this object by address between SetUp() and TearDown(), so it must
    // live as long as the fixture.
    cStandInConfiguration mConfiguration;
};

// Describes a list by its count and three entries: index 0, index 1 and the last. The second entry
// shows the step between values, which is 2 for stereo lists and 25 for the recall delay.
struct sListCase
{
    const char* mName;
    // Held as a callable so that the list is fetched inside the loop, where the trace names the
    // case if the getter returns null.
    std::function<const sRepresentedData*()> mGetter;
    int mCount;
    sEntry mFirst;
    sEntry mSecond;
    sEntry mLast;
};

TEST_F(ProjectUIListsTest, FixedListsHoldTheirCountsAndEndEntries)
{
    using U = cProjectUIUtility;
    // Values are not always indices. A stereo entry i has the value 2i, the left channel counted
    // from 0: the last of 64 is 126 with "127/128". The mute groups start at 24, so the eighth is
    // 31. The expanded stereo list counts sides, so 127 is "64 R". A MIDI entry spans five
    // channels, and the twelfth, "12 to 16", is the last that fits into 16.
    const std::vector<sListCase> cases = {
        {"default", U::GetDefaultRepresentedData, 128, {0, "1"}, {1, "2"}, {127, "128"}},
        {"stereo", U::GetStereoRepresentedData, 64, {0, "1/2"}, {2, "3/4"}, {126, "127/128"}},
        {"exp stereo", U::GetExpStereoRepresentedData, 128, {0, "1 L"}, {1, "1 R"}, {127, "64 R"}},
        {"FX unit", U::GetFXUnitRepresentedData, 16, {0, "1"}, {1, "2"}, {15, "16"}},
        {"FX unit input",
         U::GetFXUnitInputRepresentedData,
         32,
         {0, "FX Unit 1\nIP 1"},
         {1, "FX Unit 1\nIP 2"},
         {31, "FX Unit 16\nIP 2"}},
        {"FX unit output",
         U::GetFXUnitOutputRepresentedData,
         32,
         {0, "FX Unit 1\nOP 1"},
         {1, "FX Unit 1\nOP 2"},
         {31, "FX Unit 16\nOP 2"}},
        {"FX unit output stereo",
         U::GetFXUnitOutputStereoRepresentedData,
         16,
         {0, "FX Unit 1\nOP 1/2"},
         {2, "FX Unit 2\nOP 1/2"},
         {30, "FX Unit 16\nOP 1/2"}},
        {"dynamics mono", U::GetDynamicsUnitMonoRepresentedData, 64, {0, "1"}, {1, "2"}, {63, "64"}},
        {"dynamics stereo", U::GetDynamicsUnitStereoRepresentedData, 32, {0, "1/2"}, {2, "3/4"}, {62, "63/64"}},
        {"mute groups", U::GetMuteGroupChannelRepresentedData, 8, {24, "1"}, {25, "2"}, {31, "8"}},
        {"PEQ width", U::GetPEQWidthRepresentedData, 25, {0, "1.5"}, {1, "1.4"}, {24, "1/9"}},
        {"recall delay",
         U::GetEmbeddedPatchRecallDelayRepresentedData,
         2401,
         {0, "0.0 s"},
         {25, "0.1 s"},
         {61440, "4 m 0.0 s"}},
        {"standard ratio",
         U::GetCompressorStandardRatioRepresentedData,
         41,
         {0, "1  : 1"},
         {1, "1.03 : 1"},
         {40, "Infinity"}},
        {"16T ratio", U::GetCompressor16TRatioRepresentedData, 41, {0, "1  : 1"}, {1, "1.03 : 1"}, {40, "-1 : 1"}},
        {"16T VU ratio",
         U::GetCompressor16TVURatioRepresentedData,
         41,
         {0, "1  : 1"},
         {1, "1.1 : 1"},
         {40, "Infinity"}},
        {"opto ratio", U::GetCompressorOptoRatioRepresentedData, 41, {0, "1.2 : 1"}, {1, "1.2 : 1"}, {40, "10 : 1"}},
        {"stereo width", U::GetStereoWidthRepresentedData, 101, {0, "Mono"}, {1, "1%"}, {100, "Stereo"}},
        {"scene number", U::GetSceneNumberRepresentedData, 500, {0, "1"}, {1, "2"}, {499, "500"}},
        {"MIDI channels", U::GetMIDIChannelRepresentedData, 12, {0, "1 to 5"}, {1, "2 to 6"}, {11, "12 to 16"}},
    };
    for (const sListCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const sRepresentedData* list = c.mGetter();
        ASSERT_NE(list, nullptr);
        // The count is asserted before any entry is read, because the last entry is found from the
        // expected count and a shorter list would be read past its end.
        ASSERT_EQ(list->mCount, c.mCount);
        EXPECT_EQ(At(list, 0).mValue, c.mFirst.mValue);
        EXPECT_EQ(At(list, 0).mText, c.mFirst.mText);
        EXPECT_EQ(At(list, 1).mValue, c.mSecond.mValue);
        EXPECT_EQ(At(list, 1).mText, c.mSecond.mText);
        EXPECT_EQ(At(list, c.mCount - 1).mValue, c.mLast.mValue);
        EXPECT_EQ(At(list, c.mCount - 1).mText, c.mLast.mText);
    }
}

TEST_F(ProjectUIListsTest, ListsKeepTheirOddEntries)
{
    // The values are 1/256 seconds, cut down to a whole number. A tenth of a second is 25.6 and
    // becomes 25, 0.2 s is 51.2 and becomes 51, and 59.9 s is 15334.4 and becomes 0x3BE6, which is
    // 15334. Entry i stands for i tenths, so the last, 2400, is 240 s or 61440.
    const sRepresentedData* delay = cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData();
    // Picked where rounding or the text changes: the first cut values, the full second at entry
    // 10, and both sides of the minute, where the text goes from "59.9 s" to "1 m 0.0 s".
    const std::vector<std::pair<int, sEntry>> delays = {{2, {51, "0.2 s"}},          {3, {76, "0.3 s"}},
                                                        {10, {256, "1.0 s"}},        {599, {0x3BE6, "59.9 s"}},
                                                        {600, {15360, "1 m 0.0 s"}}, {601, {15385, "1 m 0.1 s"}}};
    for (const auto& d : delays)
    {
        SCOPED_TRACE(d.first);
        EXPECT_EQ(At(delay, d.first).mValue, d.second.mValue);
        EXPECT_EQ(At(delay, d.first).mText, d.second.mText);
    }

    // Equal texts with distinct values; a ratio list per compressor model.
    const sRepresentedData* opto = cProjectUIUtility::GetCompressorOptoRatioRepresentedData();
    // Entries 0 to 6 read the same but keep the values 0 to 6. A text therefore does not identify
    // an entry, and a lookup has to go by value.
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(At(opto, i).mText, "1.2 : 1") << i;
    EXPECT_EQ(At(opto, 6).mValue, 6);
    const sRepresentedData* t16 = cProjectUIUtility::GetCompressor16TRatioRepresentedData();
    // This list goes on beyond infinity into negative ratios: 32 and 33 are both "Infinity", 34 is
    // "-5 : 1" and the last, 40, is "-1 : 1". Infinity is not its end, as it is in the standard
    // list.
    EXPECT_EQ(At(t16, 32).mText, "Infinity");
    EXPECT_EQ(At(t16, 33).mText, "Infinity");
    EXPECT_EQ(At(t16, 34).mText, "-5 : 1");
    EXPECT_EQ(At(cProjectUIUtility::GetStereoWidthRepresentedData(), 99).mText, "99%");
    EXPECT_EQ(At(cProjectUIUtility::GetPEQWidthRepresentedData(), 10).mText, "3/4");

    // Types 2, 3 and 4 have ratio lists of their own; the others tried here, among them the
    // out-of-range -1, get the standard one. The comparison is between pointers, so the selector
    // must return the same descriptor as the direct getter, not an equal copy.
    const std::vector<std::pair<int, const sRepresentedData*>> byType = {
        {0, cProjectUIUtility::GetCompressorStandardRatioRepresentedData()},
        {1, cProjectUIUtility::GetCompressorStandardRatioRepresentedData()},
        {2, cProjectUIUtility::GetCompressorOptoRatioRepresentedData()},
        {3, cProjectUIUtility::GetCompressor16TRatioRepresentedData()},
        {4, cProjectUIUtility::GetCompressor16TVURatioRepresentedData()},
        {5, cProjectUIUtility::GetCompressorStandardRatioRepresentedData()},
        {6, cProjectUIUtility::GetCompressorStandardRatioRepresentedData()},
        {-1, cProjectUIUtility::GetCompressorStandardRatioRepresentedData()}};
    for (const auto& t : byType)
        EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(static_cast<eCompressType>(t.first)), t.second)
            << t.first;
    // The four ratio lists share one value array.
    EXPECT_EQ(cProjectUIUtility::GetCompressorOptoRatioRepresentedData()->mValues,
              cProjectUIUtility::GetCompressor16TRatioRepresentedData()->mValues);
}

// Every entry of the four compressor ratio lists and the PEQ width list:
// value i and its text.
TEST_F(ProjectUIListsTest, TheRatioAndWidthListsHoldEveryTextOfTheirTables)
{
    // Entry by entry: standard, 16T, 16T VU and opto.
    const char* const ratios[41][4] = {
        {"1  : 1", "1  : 1", "1  : 1", "1.2 : 1"},
        {"1.03 : 1", "1.03 : 1", "1.1 : 1", "1.2 : 1"},
        {"1.05 : 1", "1.05 : 1", "1.25 : 1", "1.2 : 1"},
        {"1.07 : 1", "1.1 : 1", "1.5 : 1", "1.2 : 1"},
        {"1.1 : 1", "1.2 : 1", "1.6 : 1", "1.2 : 1"},
        {"1.15 : 1", "1.3 : 1", "1.75 : 1", "1.2 : 1"},
        {"1.2 : 1", "1.5 : 1", "2 : 1", "1.2 : 1"},
        {"1.25 : 1", "1.7 : 1", "2.1 : 1", "1.5 : 1"},
        {"1.3 : 1", "2 : 1", "2.3 : 1", "1.5 : 1"},
        {"1.35 : 1", "2.1 : 1", "2.5 : 1", "1.5 : 1"},
        {"1.4 : 1", "2.3 : 1", "2.6 : 1", "1.5 : 1"},
        {"1.5 : 1", "2.5 : 1", "2.7 : 1", "1.5 : 1"},
        {"1.6 : 1", "2.6 : 1", "2.85 : 1", "1.5 : 1"},
        {"1.7 : 1", "2.7 : 1", "3 : 1", "1.5 : 1"},
        {"1.8 : 1", "2.85 : 1", "3.1 : 1", "2 : 1"},
        {"1.9 : 1", "3 : 1", "3.3 : 1", "2 : 1"},
        {"2 : 1", "3.1 : 1", "3.5 : 1", "2 : 1"},
        {"2.3 : 1", "3.3 : 1", "3.6 : 1", "2 : 1"},
        {"2.5 : 1", "3.5 : 1", "3.7 : 1", "2 : 1"},
        {"2.7 : 1", "3.7 : 1", "3.85 : 1", "2 : 1"},
        {"3 : 1", "4 : 1", "4 : 1", "3 : 1"},
        {"3.3 : 1", "4.3 : 1", "4.3 : 1", "3 : 1"},
        {"3.5 : 1", "4.5 : 1", "4.5 : 1", "3 : 1"},
        {"3.7 : 1", "5 : 1", "4.7 : 1", "3 : 1"},
        {"4 : 1", "5.5 : 1", "5 : 1", "3 : 1"},
        {"4.3 : 1", "6 : 1", "5.3 : 1", "3 : 1"},
        {"4.5 : 1", "7 : 1", "5.5 : 1", "3 : 1"},
        {"4.7 : 1", "8 : 1", "5.7 : 1", "4 : 1"},
        {"5 : 1", "10 : 1", "6 : 1", "4 : 1"},
        {"5.3 : 1", "12 : 1", "6.5 : 1", "4 : 1"},
        {"5.5 : 1", "16 : 1", "7 : 1", "4 : 1"},
        {"5.7 : 1", "20 : 1", "7.5 : 1", "4 : 1"},
        {"6 : 1", "Infinity", "8 : 1", "4 : 1"},
        {"7 : 1", "Infinity", "9 : 1", "4 : 1"},
        {"8 : 1", "-5 : 1", "10 : 1", "6 : 1"},
        {"10 : 1", "-3.2 : 1", "12 : 1", "6 : 1"},
        {"12 : 1", "-2 : 1", "16 : 1", "6 : 1"},
        {"16 : 1", "-1.7 : 1", "20 : 1", "6 : 1"},
        {"20 : 1", "-1.5 : 1", "30 : 1", "6 : 1"},
        {"40 : 1", "-1.2 : 1", "40 : 1", "6 : 1"},
        {"Infinity", "-1 : 1", "Infinity", "10 : 1"},
    };
    using U = cProjectUIUtility;
    // The order must match the columns of the table above: 0 standard, 1 16T, 2 16T VU, 3 opto. It
    // differs from the order of the compressor types, where opto is 2.
    const sRepresentedData* const lists[4] = {
        U::GetCompressorStandardRatioRepresentedData(), U::GetCompressor16TRatioRepresentedData(),
        U::GetCompressor16TVURatioRepresentedData(), U::GetCompressorOptoRatioRepresentedData()};
    for (int list = 0; list < 4; ++list)
    {
        // Asserted first because the loop below reads 41 entries without looking at the list's own
        // count.
        ASSERT_EQ(lists[list]->mCount, 41);
        for (int i = 0; i < 41; ++i)
        {
            // In these lists a value is its own index. The table is addressed by row and then by
            // list, so list 1 at entry 34 expects the second column of row 34, "-5 : 1".
            EXPECT_EQ(At(lists[list], i).mValue, i) << "list " << list << " entry " << i;
            EXPECT_EQ(At(lists[list], i).mText, QString(ratios[i][list])) << "list " << list << " entry " << i;
        }
    }

    // The widths fall from "1.5" to "1/9" and mix decimals with fractions, so a text such as "3/4"
    // at entry 10 has to be compared as text and cannot be read as a plain decimal.
    const char* const widths[25] = {"1.5", "1.4", "1.3", "1.2", "1.1", "1",    "0.95", "0.9",  "0.85",
                                    "0.8", "3/4", "0.7", "2/3", "0.6", "0.55", "0.5",  "0.45", "0.4",
                                    "1/3", "0.3", "1/4", "0.2", "1/6", "0.13", "1/9"};
    const sRepresentedData* width = U::GetPEQWidthRepresentedData();
    ASSERT_EQ(width->mCount, 25);
    for (int i = 0; i < 25; ++i)
    {
        EXPECT_EQ(At(width, i).mValue, i) << "width " << i;
        EXPECT_EQ(At(width, i).mText, QString(widths[i])) << "width " << i;
    }
}

TEST_F(ProjectUIListsTest, DescriptorsExistOnlyBetweenInitAndCleanUp)
{
    // Shows that a list was there before, so the nulls below are the effect of CleanUp() and not
    // of a set-up that never worked. The pointer is not read again after that.
    const sRepresentedData* main = cProjectUIUtility::GetRepresentedData(eChannelStripMain);
    ASSERT_NE(main, nullptr);
    cProjectUIUtility::CleanUp();
    EXPECT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetMonoInputRepresentedData(), nullptr);
    // This getter picks a list by compressor type; type 2 shows that the choice passes the missing
    // list on as null.
    EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(static_cast<eCompressType>(2)), nullptr);
    for (int type = 0; type <= 16; ++type)
        EXPECT_EQ(cProjectUIUtility::GetRepresentedData(static_cast<eChannelStripType>(type)), nullptr) << type;
    // A second turn builds them again with the same texts.
    cProjectUIUtility::Init();
    ASSERT_NE(cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(), nullptr);
    EXPECT_EQ(At(cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(), 2400).mText, "4 m 0.0 s");
}

TEST_F(ProjectUIListsTest, PerTypeListsFollowTheMaximumCounts)
{
    // Indexed by the number of the strip type. The -1 at type 9 marks a type that has no list at
    // all, while the 0 at type 0 is a list that exists and is empty.
    const int maxima[17] = {0, 128, 64, 32, 64, 32, 16, 16, 6, -1, 64, 32, 16, 24, 1, 1, 32};
    for (int type = 0; type <= 16; ++type)
    {
        SCOPED_TRACE(type);
        const sRepresentedData* list = cProjectUIUtility::GetRepresentedData(static_cast<eChannelStripType>(type));
        if (maxima[type] < 0)
        {
            EXPECT_EQ(list, nullptr);
            continue;
        }
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->mCount, maxima[type]);
        // The count comes from the list and the maximum from a separate getter. Both must agree
        // with the table, so a changed maximum has to reach the list as well.
        EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(static_cast<eChannelStripType>(type)),
                  maxima[type]);
        // In these lists the texts count from 1, so the last text equals the count: "128" for the
        // 128 inputs. The empty list is left out, since its last index would be -1.
        if (list->mCount > 0)
            EXPECT_EQ(At(list, list->mCount - 1).mText, QString::number(list->mCount));
    }
    // Above 16: no list; type 9 and above 16: no maximum, traced.
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(static_cast<eChannelStripType>(17)), nullptr);
    // Together with -1 this tries both ends outside the known types; the lookup must answer null
    // and not index a table with them.
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(static_cast<eChannelStripType>(255)), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(static_cast<eChannelStripType>(-1)), nullptr);
    cTraceCapture traces;
    // A return of 0 is also the real maximum of type 0, so the trace is what tells an unhandled
    // type from an empty one.
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(static_cast<eChannelStripType>(9)), 0);
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(static_cast<eChannelStripType>(17)), 0);
    EXPECT_TRUE(traces.Contains("Unhandled ChannelStripType:9"));
    EXPECT_TRUE(traces.Contains("Unhandled ChannelStripType:17"));
}

TEST_F(ProjectUIListsTest, InputListsFollowTheStereoPairs)
{
    // One flag stands for two neighbouring inputs: pair p covers inputs 2p and 2p + 1, counted
    // from 0.
    for (UBYTE& pair : mConfiguration.mInput.mPairIsStereo)
        pair = 1;
    // Fetched before the change on purpose, so the checks below show that a pointer taken earlier
    // sees the new entries.
    const sRepresentedData* input = cProjectUIUtility::GetRepresentedData(eChannelStripInput);
    cProjectUIUtility::InputConfigurationChanged();
    // The descriptor stays; its entries change in place.
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(eChannelStripInput), input);
    EXPECT_EQ(input->mCount, 128);
    // A stereo pair fills both of its places with the same entry instead of shortening the list.
    // The index therefore still equals the input number, and the count stays 128.
    EXPECT_TRUE(Entries(input).startsWith("0:1/2,0:1/2,2:3/4,2:3/4,")) << Entries(input).left(40).toStdString();
    // The last place belongs to pair 63. Its value is the left input, 126, and not the index 127.
    EXPECT_EQ(At(input, 127).mValue, 126);
    EXPECT_EQ(At(input, 127).mText, "127/128");
    const sRepresentedData* mono = cProjectUIUtility::GetMonoInputRepresentedData();
    for (int i = 0; i < 128; ++i)
    {
        // With no mono input left, all places are filled with value 0. That is also the value of
        // the first input, so it is the text that shows there is nothing to choose.
        EXPECT_EQ(At(mono, i).mValue, 0) << i;
        EXPECT_EQ(At(mono, i).mText, "No Monos") << i;
    }

    // Only pair 5 (inputs 10 and 11) mono.
    mConfiguration.mInput.mPairIsStereo[5] = 0;
    cProjectUIUtility::InputConfigurationChanged();
    // Entry 9 is the right side of pair 4, inputs 8 and 9, and so reads "9/10". Entries 10 and 11
    // belong to the mono pair and stand alone; with 12 the stereo pairs begin again.
    EXPECT_EQ(At(input, 9).mText, "9/10");
    EXPECT_EQ(At(input, 10).mValue, 10);
    EXPECT_EQ(At(input, 10).mText, "11");
    EXPECT_EQ(At(input, 11).mText, "12");
    EXPECT_EQ(At(input, 12).mText, "13/14");
    // The list stays full, and places of stereo inputs are given a mono one. Places 0 to 9 have no
    // mono input before them and take the first, 10; places from 12 on take the last one passed,
    // 11. So place 5 holds 10 and reads "11", and place 100 holds 11 and reads "12".
    for (int i = 0; i < 128; ++i)
    {
        const int expected = i <= 10 ? 10 : 11;
        EXPECT_EQ(At(mono, i).mValue, expected) << i;
        EXPECT_EQ(At(mono, i).mText, QString::number(expected + 1)) << i;
    }
}

TEST_F(ProjectUIListsTest, MainListsForEveryModeAndTheStereoFlag)
{
    // One mixer setting and the four results it must give: the list of main strips, the list of
    // single mains, and the two descriptions for main numbers 0 to 5. An int carries the mode so
    // that the unknown 6 can be a case too.
    struct sMainCase
    {
        int mMode;
        bool mStereo;
        const char* mMain;
        const char* mMonoMain;
        // The audio description names the single side even when left and right form one strip:
        // number 0 stays "Main (L)" with the flag set.
        const char* mAudio;
        // The type description names the strip, so with the flag set numbers 0 and 1 both give
        // "Main (LR)".
        const char* mType;
    };
    const char* numbered = "Main 1,Main 2,Main 3,Main 4,Main 5,Main 6";
    // The flag joins 0 and 1 into one strip, and in mode 5 also 4 and 5. Traced for mode 5 with
    // the flag: the strip list has 0 twice, 2, 3, and 4 twice; the single mains are 2 and 3, so
    // places 0 to 2 hold 2 and places 3 to 5 hold 3. In mode 0 the flag changes nothing, and the
    // single list reads "No Monos" although no mains are joined.
    const std::vector<sMainCase> cases = {
        {0, false, "0:1,1:2,2:3,3:4,4:5,5:6", "0:No Monos,0:No Monos,0:No Monos,0:No Monos,0:No Monos,0:No Monos",
         numbered, numbered},
        {1, false, "0:1 (L),1:2 (R),2:3,3:4,4:5,5:6", "0:1 (L),1:2 (R),1:2 (R),1:2 (R),1:2 (R),1:2 (R)",
         "Main (L),Main (R),Main 3,Main 4,Main 5,Main 6", "Main (L),Main (R),Main 3,Main 4,Main 5,Main 6"},
        {1, true, "0:1 (LR),0:1 (LR),2:3,3:4,4:5,5:6",
         "0:No Monos,0:No Monos,0:No Monos,0:No Monos,0:No Monos,0:No Monos",
         "Main (L),Main (R),Main 3,Main 4,Main 5,Main 6", "Main (LR),Main (LR),Main 3,Main 4,Main 5,Main 6"},
        {2, false, "0:1 (L),1:2 (R),2:3 (Msum),3:4,4:5,5:6",
         "0:1 (L),1:2 (R),2:3 (Msum),2:3 (Msum),2:3 (Msum),2:3 (Msum)",
         "Main (L),Main (R),Main (Msum),Main 4,Main 5,Main 6", "Main (L),Main (R),Main (Msum),Main 4,Main 5,Main 6"},
        {2, true, "0:1 (LR),0:1 (LR),2:3 (Msum),3:4,4:5,5:6",
         "2:3 (Msum),2:3 (Msum),2:3 (Msum),2:3 (Msum),2:3 (Msum),2:3 (Msum)",
         "Main (L),Main (R),Main (Msum),Main 4,Main 5,Main 6", "Main (LR),Main (LR),Main (Msum),Main 4,Main 5,Main 6"},
        {3, true, "0:1 (LR),0:1 (LR),2:3 (M),3:4,4:5,5:6", "2:3 (M),2:3 (M),2:3 (M),2:3 (M),2:3 (M),2:3 (M)",
         "Main (L),Main (R),Main (M),Main 4,Main 5,Main 6", "Main (LR),Main (LR),Main (M),Main 4,Main 5,Main 6"},
        {0, true, "0:1,1:2,2:3,3:4,4:5,5:6", "0:No Monos,0:No Monos,0:No Monos,0:No Monos,0:No Monos,0:No Monos",
         numbered, numbered},
        {3, false, "0:1 (L),1:2 (R),2:3 (M),3:4,4:5,5:6", "0:1 (L),1:2 (R),2:3 (M),2:3 (M),2:3 (M),2:3 (M)",
         "Main (L),Main (R),Main (M),Main 4,Main 5,Main 6", "Main (L),Main (R),Main (M),Main 4,Main 5,Main 6"},
        {4, true, "0:1 (LR),0:1 (LR),2:3 (C),3:4,4:5,5:6", "2:3 (C),2:3 (C),2:3 (C),2:3 (C),2:3 (C),2:3 (C)",
         "Main (L),Main (R),Main (C),Main 4,Main 5,Main 6", "Main (LR),Main (LR),Main (C),Main 4,Main 5,Main 6"},
        {4, false, "0:1 (L),1:2 (R),2:3 (C),3:4,4:5,5:6", "0:1 (L),1:2 (R),2:3 (C),2:3 (C),2:3 (C),2:3 (C)",
         "Main (L),Main (R),Main (C),Main 4,Main 5,Main 6", "Main (L),Main (R),Main (C),Main 4,Main 5,Main 6"},
        {5, false, "0:1 (L),1:2 (R),2:3 (C),3:4 (LFE),4:5 (sL),5:6 (sR)",
         "0:1 (L),1:2 (R),2:3 (C),3:4 (LFE),4:5 (sL),5:6 (sR)",
         "Main (L),Main (R),Main (C),Main (LFE),Main (sL),Main (sR)",
         "Main (L),Main (R),Main (C),Main (LFE),Main (sL),Main (sR)"},
        {5, true, "0:1 (LR),0:1 (LR),2:3 (C),3:4 (LFE),4:5 (sLR),4:5 (sLR)",
         "2:3 (C),2:3 (C),2:3 (C),3:4 (LFE),3:4 (LFE),3:4 (LFE)",
         "Main (L),Main (R),Main (C),Main (LFE),Main (sL),Main (sR)",
         "Main (LR),Main (LR),Main (C),Main (LFE),Main (sLR),Main (sLR)"},
        // An unknown mode keeps the numbered reset and finds no mono main.
        {6, false, "0:1,1:2,2:3,3:4,4:5,5:6", "0:No Monos,0:No Monos,0:No Monos,0:No Monos,0:No Monos,0:No Monos",
         numbered, numbered},
        {6, true, "0:1,1:2,2:3,3:4,4:5,5:6", "0:No Monos,0:No Monos,0:No Monos,0:No Monos,0:No Monos,0:No Monos",
         numbered, numbered},
    };
    // Both pointers are taken once, before the loop. All cases read through them, so the lists
    // must be refilled in place and not replaced.
    const sRepresentedData* main = cProjectUIUtility::GetRepresentedData(eChannelStripMain);
    const sRepresentedData* monoMain = cProjectUIUtility::GetMonoMainRepresentedData();
    for (const sMainCase& c : cases)
    {
        SCOPED_TRACE(QStringLiteral("mode %1 stereo %2").arg(c.mMode).arg(c.mStereo).toStdString());
        // Each case starts from a different earlier one: the reset must clear it.
        cTraceCapture traces;
        SetMainMode(static_cast<eMainMixMode>(c.mMode), c.mStereo);
        EXPECT_EQ(Entries(main), c.mMain);
        EXPECT_EQ(Entries(monoMain), c.mMonoMain);
        EXPECT_EQ(Descriptions(cProjectUIUtility::GetMainChannelAudioDescription), c.mAudio);
        EXPECT_EQ(Descriptions(cProjectUIUtility::GetMainChannelTypeDescription), c.mType);
        // Compares two truth values, so the test also fails if the message appears for one of the
        // known modes.
        EXPECT_EQ(traces.Contains("Unknown Main Mix Mode 6"), c.mMode == 6);
    }
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(eChannelStripMain), main);

    cTraceCapture traces;
    // 6 is the first number after the six mains and 200 lies far beyond. Both must give the fixed
    // text and a trace, not a read outside the table.
    EXPECT_EQ(cProjectUIUtility::GetMainChannelAudioDescription(6), "Unknown Main");
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(200), "Unknown Main");
    EXPECT_TRUE(traces.Contains("GetMainChannelAudioDescription out of range: 6"));
    EXPECT_TRUE(traces.Contains("GetMainChannelTypeDescription out of range: 200"));
}

TEST_F(ProjectUIListsTest, WithoutTheEngineTheHandlersKeepTheListsAndGettersSeeNoConfiguration)
{
    // The lists are first brought into a state unlike the one after Init(). Without this, a
    // handler that wrongly reset them could go unnoticed.
    for (UBYTE& pair : mConfiguration.mInput.mPairIsStereo)
        pair = 1;
    cProjectUIUtility::InputConfigurationChanged();
    SetMainMode(eMainMix51Surround, true);
    // Kept as strings, because the lists change in place: comparing pointers afterwards would say
    // nothing about their entries.
    const QString inputs = Entries(cProjectUIUtility::GetRepresentedData(eChannelStripInput));
    const QString monoInputs = Entries(cProjectUIUtility::GetMonoInputRepresentedData());
    const QString mains = Entries(cProjectUIUtility::GetRepresentedData(eChannelStripMain));
    const QString monoMains = Entries(cProjectUIUtility::GetMonoMainRepresentedData());

    // The program's own lookup of the engine's discovery object, before any.
    cProjectUIUtility::SetConfigurationSource(nullptr);
    cTraceCapture traces;
    cProjectUIUtility::InputConfigurationChanged();
    cProjectUIUtility::MixerConfigurationChanged();
    // One message from each of the two handlers, so neither may give up silently or report twice.
    EXPECT_EQ(traces.CountPrinted("No engine discovery object"), 2);
    EXPECT_EQ(Entries(cProjectUIUtility::GetRepresentedData(eChannelStripInput)), inputs);
    EXPECT_EQ(Entries(cProjectUIUtility::GetMonoInputRepresentedData()), monoInputs);
    EXPECT_EQ(Entries(cProjectUIUtility::GetRepresentedData(eChannelStripMain)), mains);
    EXPECT_EQ(Entries(cProjectUIUtility::GetMonoMainRepresentedData()), monoMains);
    // The descriptions keep the last configuration too: main 4 still has its name from surround
    // mode with the flag set.
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(4), "Main (sLR)");

    // Mains and auxes depend on the mixer configuration, so without one they do not exist. Inputs
    // are judged without it, and input 0 still does.
    EXPECT_FALSE(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(eChannelStripMain, 0)));
    EXPECT_FALSE(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(eChannelStripMonoAux, 0)));
    EXPECT_TRUE(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(eChannelStripInput, 0)));
    // Telling a mono from a stereo FX send needs the configured counts, so without them the key is
    // the empty one. A main output keeps its number instead: 1 stays 1, where a joined left and
    // right would have made it 0.
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceFXSend, 0)),
              sChannelStripKey());
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceMainOutput, 1)),
              sChannelStripKey(eChannelStripMain, 1));
}

// The program's own source, the engine discovery, read on the GUI thread while
// the message-pump thread holds the dispatch lock (delivering a configuration
// to the engine, say): the reads return at once with the discovery object's
// configuration.
class ProjectUIDiscoverySourceTest : public cRouterFixture
{
protected:
    // The discovery object made by the test goes before the base fixture takes down its own part.
    void TearDown() override
    {
        cDiscovery::DeleteInstance();
        cRouterFixture::TearDown();
    }
};

TEST_F(ProjectUIDiscoverySourceTest, ReadsDoNotWaitForTheDispatchLock)
{
    // No source has been set in this fixture, so this is the one the utility uses by itself.
    const iProjectUIConfigurationSource& source = cProjectUIUtility::GetConfigurationSource();
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings input;
    // Changed before the reads, so that a read which reports success without filling the object is
    // caught by the comparison with fresh settings at the end.
    input.mPairIsStereo[0] = 1;
    // Before a discovery object exists, both reads must answer false.
    EXPECT_FALSE(source.GetMixerConfiguration(mixer));
    EXPECT_FALSE(source.GetInputConfiguration(input));
    {
        cTraceCapture traces;
        // Creates the discovery object and connects it; the messages are pumped before any read,
        // so that the configuration is there. The trace capture ends with this block.
        cDiscovery::Instance()->Connect("", nullptr, false);
        Pump();
    }
    {
        // The lock is held from here on, and both reads take place before Release(). A read that
        // needed the lock would be stuck behind it, which the result of Release() is expected to
        // show.
        cDispatchLockHolder pump;
        EXPECT_TRUE(source.GetMixerConfiguration(mixer));
        EXPECT_TRUE(source.GetInputConfiguration(input));
        EXPECT_TRUE(pump.Release()) << "a read waited for the dispatch lock";
    }
    EXPECT_FALSE(mixer != sMixerConfigurationSettings());
    EXPECT_FALSE(input != sInputConfigurationSettings());
}

TEST_F(ProjectUIListsTest, StripKeysOfSources)
{
    // Set without calling a handler: these lookups read the configuration when they are called,
    // unlike the lists, which are brought up to date by the handlers.
    mConfiguration.mMixer = sMixerConfigurationSettings();
    mConfiguration.mMixer.mMainMixMode = eMainMix51Surround;
    mConfiguration.mMixer.mMainLRStereo = true;
    mConfiguration.mMixer.mNumberOfMonoFXSends = 4;
    mConfiguration.mMixer.mNumberOfStereoFXSends = 2;
    using K = sChannelStripKey;
    // Stereo group, aux and matrix outputs are numbered by side, two for a strip, so output 7
    // belongs to strip 3. Main 1 joins 0 and main 5 joins 4, because the flag is set in surround
    // mode. FX sends run through the 4 mono ones and then the 2 stereo ones, one number each: 3 is
    // mono 3, 4 is stereo 0, 5 is stereo 1, and 6 is past the end and gives the empty key.
    const std::vector<std::pair<sAudioSource, K>> cases = {
        {{eAudioSourceDirectOutput, 5}, K(eChannelStripInput, 5)},
        {{eAudioSourceInsertSend2, 127}, K(eChannelStripInput, 127)},
        {{eAudioSourceMonoGroupOutput, 3}, K(eChannelStripMonoGroup, 3)},
        {{eAudioSourceStereoGroupOutput, 7}, K(eChannelStripStereoGroup, 3)},
        {{eAudioSourceStereoGroupInsertSend, 6}, K(eChannelStripStereoGroup, 3)},
        {{eAudioSourceMonoAuxInsertSend, 9}, K(eChannelStripMonoAux, 9)},
        {{eAudioSourceStereoAuxOutput, 3}, K(eChannelStripStereoAux, 1)},
        {{eAudioSourceMainOutput, 0}, K(eChannelStripMain, 0)},
        {{eAudioSourceMainOutput, 1}, K(eChannelStripMain, 0)},
        {{eAudioSourceMainOutput, 3}, K(eChannelStripMain, 3)},
        {{eAudioSourceMainInsertSend, 5}, K(eChannelStripMain, 4)},
        {{eAudioSourceMonoMatrixOutput, 2}, K(eChannelStripMonoMatrix, 2)},
        {{eAudioSourceStereoMatrixInsertSend, 5}, K(eChannelStripStereoMatrix, 2)},
        {{eAudioSourceFXSend, 3}, K(eChannelStripMonoFXSend, 3)},
        {{eAudioSourceFXSend, 4}, K(eChannelStripStereoFXSend, 0)},
        {{eAudioSourceFXSend, 5}, K(eChannelStripStereoFXSend, 1)},
        {{eAudioSourceFXSend, 6}, K()},
        // The FX send's number counts by its low byte.
        {{eAudioSourceFXSend, 0x103}, K(eChannelStripMonoFXSend, 3)},
        {{eAudioSourceMonoWedgeOutput, 9}, K(eChannelStripMonoWedge, 0)},
        {{eAudioSourceStereoIEMOutput, 9}, K(eChannelStripStereoIEM, 0)},
        {{eAudioSourceDedodUriInput, 1}, K()},
        {{eAudioSourceMixOutput, 1}, K()},
        {{eAudioSourcePAFLOutput, 0}, K()},
        {{eAudioSourceNone, 0}, K()},
        {{eAudioSourceFXUnitOutput, 0}, K()},
        {{eAudioSourceInvalid, 0}, K()},
    };
    for (const auto& c : cases)
    {
        // Type and number are compared apart, so that a failure shows which half of the key is
        // wrong.
        const sChannelStripKey key = cProjectUIUtility::GetChannelStripKeyForAudioSource(c.first);
        EXPECT_EQ(key.mType, c.second.mType) << c.first.mSourceType << " " << c.first.mSourceNumber;
        EXPECT_EQ(key.mNumber, c.second.mNumber) << c.first.mSourceType << " " << c.first.mSourceNumber;
    }
    // Flag clear: every main keeps its number.
    mConfiguration.mMixer.mMainLRStereo = false;
    // With the flag set the same output gave strip 4. The new value is picked up without a handler
    // call.
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceMainOutput, 5)),
              K(eChannelStripMain, 5));
}

TEST_F(ProjectUIListsTest, StripKeysOfTargetsAndExistence)
{
    // Counts that are not set here stay at their defaults; the existence checks below rely on that
    // for the mono matrix.
    mConfiguration.mMixer = sMixerConfigurationSettings();
    mConfiguration.mMixer.mMainMixMode = eMainMix51Surround;
    mConfiguration.mMixer.mMainLRStereo = true;
    mConfiguration.mMixer.mNumberOfMonoGroups = 4;
    mConfiguration.mMixer.mNumberOfStereoAuxes = 2;
    using K = sChannelStripKey;
    // Stereo targets name their side in the type, so the number is already that of the strip:
    // right insert return 3 is strip 3, where a source would have been halved. FX return sources
    // are the exception here, with 5 giving strip 2. Mains are joined as for sources. Types 7 and
    // 33 have no strip and give the empty key.
    const std::vector<std::pair<sAudioTarget, K>> cases = {
        {{eAudioTargetInputChannelSource, 4}, K(eChannelStripInput, 4)},
        {{eAudioTargetInputInsertReturnB, 4}, K(eChannelStripInput, 4)},
        {{eAudioTargetFXReturnSource, 5}, K(eChannelStripFXReturn, 2)},
        {{eAudioTargetMonoGroupExternalInput, 3}, K(eChannelStripMonoGroup, 3)},
        {{eAudioTargetStereoGroupInsertReturnR, 3}, K(eChannelStripStereoGroup, 3)},
        {{eAudioTargetStereoAuxExternalInputL, 1}, K(eChannelStripStereoAux, 1)},
        {{eAudioTargetMainInsertReturn, 1}, K(eChannelStripMain, 0)},
        {{eAudioTargetMainExternalInput, 3}, K(eChannelStripMain, 3)},
        {{eAudioTargetMainExternalInput, 5}, K(eChannelStripMain, 4)},
        // A main the configuration lacks: mix 255, strip 0.
        {{eAudioTargetMainInsertReturn, 9}, K(eChannelStripMain, 0)},
        {{eAudioTargetMonoMatrixExternalInput, 2}, K(eChannelStripMonoMatrix, 2)},
        {{eAudioTargetStereoMatrixInsertReturnL, 2}, K(eChannelStripStereoMatrix, 2)},
        {{static_cast<eAudioTargetType>(7), 1}, K()},
        {{static_cast<eAudioTargetType>(33), 1}, K()},
    };
    for (const auto& c : cases)
    {
        const sChannelStripKey key = cProjectUIUtility::GetChannelStripKeyForAudioTarget(c.first);
        EXPECT_EQ(key.mType, c.second.mType) << c.first.mTargetType << " " << c.first.mTargetNumber;
        EXPECT_EQ(key.mNumber, c.second.mNumber) << c.first.mTargetType << " " << c.first.mTargetNumber;
    }

    // A strip exists while its number is below the configured count: with 4 mono groups, 3 does
    // and 4 does not. A joined main exists under its left number only, so 0 and 4 do and 1 and 5
    // do not. FX returns, DCAs, MIDI and type 9 are not checked against the configuration, which
    // is why even number 200 counts as existing.
    const std::vector<std::pair<K, bool>> exists = {
        {K(), false},
        {K(eChannelStripInput, 127), true},
        {K(eChannelStripInput, 128), false},
        {K(eChannelStripMonoGroup, 3), true},
        {K(eChannelStripMonoGroup, 4), false},
        {K(eChannelStripStereoAux, 1), true},
        {K(eChannelStripStereoAux, 2), false},
        {K(eChannelStripMonoMatrix, 0), false},
        {K(eChannelStripMain, 0), true},
        {K(eChannelStripMain, 1), false},
        {K(eChannelStripMain, 4), true},
        {K(eChannelStripMain, 5), false},
        {K(eChannelStripFXReturn, 200), true},
        {K(eChannelStripDCA, 200), true},
        {K(eChannelStripMIDI, 0), true},
        {K(static_cast<eChannelStripType>(9), 0), true},
    };
    for (const auto& e : exists)
        EXPECT_EQ(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(e.first), e.second)
            << e.first.mType << " " << int(e.first.mNumber);
}

TEST_F(ProjectUIListsTest, NamesPrefixesAndColours)
{
    // Names for one strip type, long and short, each without and with the mono or stereo prefix,
    // and its default colour as a number for GetQColour().
    struct sNameCase
    {
        int mType;
        const char* mFull;
        const char* mFullPrefixed;
        const char* mShort;
        const char* mShortPrefixed;
        int mColour;
    };
    // The short form marks stereo alone: a mono group stays "Grp" while a stereo one is "StGrp".
    // Wedge and IEM share "PAFL" and take no short prefix at all. Types 9 and 17 read "Unused"
    // like type 0, with empty short names.
    const std::vector<sNameCase> cases = {
        {0, "Unused", "Unused", "", "", 0},
        {1, "Input", "Input", "Ip", "Ip", 2},
        {2, "Group", "Mono Group", "Grp", "Grp", 4},
        {3, "Group", "Stereo Group", "Grp", "StGrp", 4},
        {4, "Aux", "Mono Aux", "Aux", "Aux", 6},
        {5, "Aux", "Stereo Aux", "Aux", "StAux", 6},
        {6, "FX Send", "Mono FX Send", "FX", "FX", 6},
        {7, "FX Send", "Stereo FX Send", "FX", "StFX", 6},
        {8, "Main", "Main", "Main", "Main", 3},
        {9, "Unused", "Unused", "", "", 0},
        {10, "Matrix", "Mono Matrix", "Mtx", "Mtx", 5},
        {11, "Matrix", "Stereo Matrix", "Mtx", "StMtx", 5},
        {12, "FX Return", "FX Return", "FXRet", "FXRet", 2},
        {13, "DCA", "DCA", "DCA", "DCA", 1},
        {14, "Wedge", "Mono Wedge", "PAFL", "PAFL", 1},
        {15, "IEM", "Stereo IEM", "PAFL", "PAFL", 1},
        {16, "MIDI", "MIDI", "MIDI", "MIDI", 7},
        {17, "Unused", "Unused", "", "", 0},
    };
    for (const sNameCase& c : cases)
    {
        SCOPED_TRACE(c.mType);
        const auto type = static_cast<eChannelStripType>(c.mType);
        EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(type, false), c.mFull);
        EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(type, true), c.mFullPrefixed);
        EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(type, false), c.mShort);
        EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(type, true), c.mShortPrefixed);
        EXPECT_EQ(int(cProjectUIUtility::GetChannelStripDefaultColour(type)), c.mColour);
    }
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullMonoPrefix(), "Mono");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullStereoPrefix(), "Stereo");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortStereoPrefix(), "St");
    // The first argument says whether the channel is stereo and the second whether it is the left
    // side. For a mono channel the side is ignored and the suffix is empty.
    EXPECT_EQ(cProjectUIUtility::GetStereoSideSuffix(true, true), "Left");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideSuffix(true, false), "Right");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideSuffix(false, true), "");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideShortSuffix(true, false), "R");

    // The numbers are the ones the strip types give as default colours; an input has 2, the green
    // (26, 153, 77). Number 8 is past the last colour and falls back to that of 0.
    const std::vector<std::pair<int, QColor>> colours = {
        {0, QColor(45, 45, 45)},   {1, QColor(186, 49, 59)},   {2, QColor(26, 153, 77)},
        {3, QColor(242, 231, 95)}, {4, QColor(4, 65, 153)},    {5, QColor(160, 45, 152)},
        {6, QColor(73, 200, 206)}, {7, QColor(230, 231, 232)}, {8, QColor(45, 45, 45)}};
    for (const auto& c : colours)
        EXPECT_EQ(cProjectUIUtility::GetQColour(UBYTE(c.first)), c.second) << c.first;
}

TEST_F(ProjectUIListsTest, TextsPassTheTranslatorInTheirContexts)
{
    cRecordingTranslator translator;
    // The texts of the fixed lists are made during Init(), and the one in SetUp() ran before the
    // translator existed. Without this second call their lookups would be missing from the record.
    cProjectUIUtility::Init();
    for (UBYTE& pair : mConfiguration.mInput.mPairIsStereo)
        pair = 1;
    // With all pairs stereo, refilling the lists asks for both the pair text "%1/%2" and "No
    // Monos".
    cProjectUIUtility::InputConfigurationChanged();
    // The results of these five calls are thrown away; they are made for the lookups they cause.
    // The type without a name is included because its empty text passes the translator as well.
    cProjectUIUtility::GetChannelTypeFullName(eChannelStripStereoGroup, true);
    cProjectUIUtility::GetChannelTypeShortName(eChannelStripStereoAux, true);
    cProjectUIUtility::GetChannelTypeShortName(eChannelStripNone, false);
    cProjectUIUtility::GetStereoSideSuffix(true, true);
    cProjectUIUtility::GetStereoSideShortSuffix(true, false);

    struct sExpected
    {
        const char* mText;
        const char* mContext;
        const char* mComment;
    };
    // Context and comment are part of the key by which a translation is found. Changing either
    // here or in the utility would leave existing translations unused, even with the same source
    // text.
    const std::vector<sExpected> expected = {
        {"%1/%2", "cUIArgumentOrderTr", "Stereo channel separator - %1:Left channel number, %2:Right channel number"},
        {"L", "cUICommonTr", "Channel name suffix"},
        {"R", "cUICommonTr", "Channel name suffix"},
        {"Left", "cUICommonTr", "Channel name suffix"},
        {"FX Unit %1\nIP %2", "cUICommonTr", ""},
        {"FX Unit %1\nOP %2/%3", "cUICommonTr", ""},
        {"No Monos", "cUICommonTr", ""},
        {"s", "cValueInterpreterUnitsTr", "Units: seconds"},
        {"m", "cValueInterpreterUnitsTr", "Units: minutes"},
        {"%1 %2", "cUIArgumentOrderTr", "%1:Stereo prefix, %2:Channel type"},
        {"%1%2", "cUIArgumentOrderTr", "%1:Short stereo prefix, %2:Short channel type"},
        {"Group", "Channel Types", ""},
        {"Stereo", "Channel Types", ""},
        {"St", "Channel Types", ""},
        {"Aux", "Channel Types", ""},
        {"", "Channel Types", ""},
    };
    for (const sExpected& e : expected)
    {
        SCOPED_TRACE(e.mText);
        // Found by source text alone, so the record is expected to hold the context and comment
        // given with that text.
        const cRecordingTranslator::sLookup lookup = translator.Find(e.mText);
        EXPECT_EQ(lookup.mContext, e.mContext);
        EXPECT_EQ(lookup.mComment, e.mComment);
    }
    // Plain numbers, main suffixes, widths and ratios are never looked up.
    for (const char* plain : {"1", "%1", "Main %1", "LFE", "1.5", "Infinity", "Mono"})
    {
        const cRecordingTranslator::sLookup lookup = translator.Find(plain);
        // "none" is what counts as never asked for. "Channel Types" is let through because a word
        // such as "Mono" can also be a channel type prefix, which is translated there, while the
        // same word in the stereo width list is not.
        EXPECT_TRUE(lookup.mContext == "none" || lookup.mContext == "Channel Types") << plain;
    }
}
} // namespace
