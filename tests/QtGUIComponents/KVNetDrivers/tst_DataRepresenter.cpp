// The data representer's layouts and selections, and the standard formats.

#include "DriversTestSupport.h"

#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Entries with data values 10, 20, 30, ... and texts "E0", "E1", ...
struct sTestSet
{
    // Builds count entries: for 3 the data values are 10, 20, 30 and the texts E0, E1, E2. Entry i
    // therefore has data value 10 * (i + 1), which the tests use to turn data into indexes.
    explicit sTestSet(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            mValues.push_back(UWORD(10 * (i + 1)));
            mTexts.push_back(QStringLiteral("E%1").arg(i));
        }
        // The pointers are taken after both vectors are full, because growing a vector can move
        // its storage. They stay valid only while this object lives, and a copy of it would still
        // point into the original's vectors.
        mSet.mValues = mValues.data();
        mSet.mTexts = mTexts.data();
        mSet.mCount = UWORD(count);
    }
    std::vector<UWORD> mValues;
    std::vector<QString> mTexts;
    sRepresentedData mSet;
};

// Supplies the rotary and text display that a representer drives. The tests hold their
// representers as locals, so these go before the widgets they point to.
class DataRepresenter : public DriversFixture
{
protected:
    std::unique_ptr<cUserControlDataRepresenter> Make(const sTestSet& set, cUserControl::eContinuousControllerType kind,
                                                      bool offset = false)
    {
        return std::make_unique<cUserControlDataRepresenter>(&mRotary, "Selector", &set.mSet, nullptr, kind, offset,
                                                             &mDisplay);
    }
    // Posts a controller value as a remote would, and lets the texts come back.
    void Receive(cUserControlDataRepresenter& representer, UWORD value)
    {
        const UBYTE bytes[] = {UBYTE(value >> 8), UBYTE(value)};
        Post(representer.GetAudioObject()->GetHandle(), 4096, bytes, 2);
        Deliver();
    }

    cRotaryWidget mRotary{nullptr};
    cTextDisplay mDisplay{QString(), cFontManager::Instance()->mWhite12, nullptr};
};
} // namespace

// Checks how entries are laid over controller values. Delta uses one unit per entry, so five
// entries span 0 to 4. Absolute uses 256 per entry: entry 1 starts at 256, and 600 / 256 rounds
// down to entry 2. Offset starts at 0x8000 with 16 per entry, so 0x801F is still entry 1; values
// below the start give entry 0 and values past the end give the last entry.
TEST_F(DataRepresenter, Layouts)
{
    struct sCase
    {
        const char* mWhat;
        cUserControl::eContinuousControllerType mKind;
        bool mOffset;
        int mCount;
        UWORD mMin;
        UWORD mMax;
        UWORD mValueOfEntry1;
        std::vector<std::pair<UWORD, int>> mEntries; // controller value -> entry
    };
    const sCase cases[] = {
        {"delta, 5", cUserControl::DELTA, false, 5, 0, 4, 1, {{3, 3}, {4, 4}}},
        {"absolute, 3",
         cUserControl::ABSOLUTE,
         false,
         3,
         0,
         640,
         256,
         {{0, 0}, {255, 0}, {256, 1}, {512, 2}, {600, 2}, {640, 2}}},
        {"offset, 3",
         cUserControl::ABSOLUTE,
         true,
         3,
         0x8000,
         0x8020,
         0x8010,
         {{0x8010, 1}, {0x801F, 1}, {0x8020, 2}, {0x7FF0, 0}, {0x0000, 0}, {0xFFFF, 2}}},
    };
    for (const sCase& c : cases)
    {
        // Each case has its own set and representer, both gone at the end of the pass, before the
        // next case uses the name "Selector" again.
        sTestSet set(c.mCount);
        auto representer = Make(set, c.mKind, c.mOffset);
        EXPECT_EQ(representer->GetMin(), c.mMin) << c.mWhat;
        EXPECT_EQ(representer->GetMax(), c.mMax) << c.mWhat;
        // No bounds have been set, so the controller range is the whole range.
        EXPECT_EQ(representer->GetControllerRangeLower(), c.mMin) << c.mWhat;
        EXPECT_EQ(representer->GetControllerRangeUpper(), c.mMax) << c.mWhat;
        // Data value 20 is entry 1 in every set made here.
        EXPECT_EQ(representer->GetValue(20), c.mValueOfEntry1) << c.mWhat;
        EXPECT_EQ(representer->GetValue(99), c.mMin) << c.mWhat; // not in the set: entry 0
        for (const auto& e : c.mEntries)
            EXPECT_EQ(representer->EntryOfValue(e.first), e.second) << c.mWhat << " value " << e.first;
    }
}

TEST_F(DataRepresenter, SelectingPostsAndReportsTheEntryWhenItComesBack)
{
    sTestSet set(5);
    auto representer = Make(set, cUserControl::DELTA);
    // The first entry is shown straight after construction, before anything is delivered.
    EXPECT_EQ(mDisplay.GetText(), QStringLiteral("E0"));
    QSignalSpy selected(representer.get(), &cUserControlDataRepresenter::SelectedDataChanged);
    QSignalSpy texts(representer.get(), &cUserControlDataRepresenter::TextChanged);

    representer->SetSelectedData(40); // the fourth entry: posts 3
    // The signal comes at once, while the posted value is still on its way, so it carries the old
    // entry's data. Index, text and knob are checked after Deliver.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.takeFirst().at(0).value<UWORD>(), 10); // still the entry before
    Deliver();
    EXPECT_EQ(representer->GetIndex(), 3);
    EXPECT_EQ(representer->GetSelectedData(), 40);
    EXPECT_EQ(representer->GetText(), QStringLiteral("E3"));
    EXPECT_EQ(mDisplay.GetText(), QStringLiteral("E3"));
    // Entry 3 in a range of 0 to 4 is 3 / 4 of the travel.
    EXPECT_NEAR(mRotary.GetPosition(), 0.75f, 1e-6);

    // Drops what the delivery above emitted, so the counts below belong to the next call alone.
    selected.clear();
    texts.clear();
    // Suppresses SelectedDataChanged only: TextChanged still comes once, with the new text, before
    // the value has been delivered.
    representer->SetSelectedDataNoEmit(20);
    EXPECT_EQ(selected.count(), 0);
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(texts.takeFirst().at(0).toString(), QStringLiteral("E1"));

    // The external controller needs 10 units of delta per entry here.
    Deliver();
    const UBYTE plusNine[] = {0, 9};
    const UBYTE plusOne[] = {0, 1};
    Post(representer->GetAudioObject()->GetHandle(), 4100, plusNine, 2);
    Deliver();
    // Nine units are one short of a step, so the entry stays. They are kept, however: the single
    // unit that follows makes ten and moves to entry 2. If the remainder were dropped, the index
    // would still be 1.
    EXPECT_EQ(representer->GetIndex(), 1);
    Post(representer->GetAudioObject()->GetHandle(), 4100, plusOne, 2);
    Deliver();
    EXPECT_EQ(representer->GetIndex(), 2);
}

TEST_F(DataRepresenter, BoundsAndSets)
{
    sTestSet eight(8);
    auto representer = Make(eight, cUserControl::DELTA);
    // The arguments are data values: 20 and 40 become the bounds at entries 1 and 3. The wanted 60
    // is entry 5, above the upper bound, so the selection ends on entry 3.
    representer->SetMinMaxDataAndValue(20, 40, 60);
    EXPECT_EQ(representer->GetCurrentLower(), 1);
    EXPECT_EQ(representer->GetCurrentUpper(), 3);
    EXPECT_TRUE(representer->DoesRangeMatch(1, 3));
    Deliver();
    EXPECT_EQ(representer->GetIndex(), 3);
    EXPECT_FALSE(representer->IsDataRepresentedWithinBounds(60)); // outside the bounds
    EXPECT_FALSE(representer->IsDataRepresentedWithinBounds(55)); // not in the set
    EXPECT_TRUE(representer->IsDataRepresentedWithinBounds(30));

    cTraceCapture trace;
    sTestSet three(3);
    // Keeping the index needs a set of equal size: entry 3 does not exist in a set of three. The
    // call is refused with a trace and the selection still reads 40 from the old set.
    representer->SetDataSetSameIndex(&three.mSet);
    EXPECT_TRUE(trace.Contains("SetDataSetSameIndex but data size is differnt: 8 !=  3"));
    EXPECT_EQ(representer->GetSelectedData(), 40);

    // With a data value given, the size may change. 30 is the last of three entries, so both the
    // maximum and the index become 2.
    representer->SetDataSet(&three.mSet, 30);
    Deliver();
    EXPECT_EQ(representer->GetMax(), 2);
    EXPECT_EQ(representer->GetIndex(), 2);
    EXPECT_EQ(mDisplay.GetText(), QStringLiteral("E2"));

    // Empty or missing sets are refused; the old set stays.
    sRepresentedData empty;
    representer->SetDataSet(&empty);
    representer->SetDataSet(nullptr, 10);
    // The trace has been capturing since before the first refusal, and each of the two calls must
    // print once.
    EXPECT_EQ(trace.CountPrinted("Represented data set is empty or missing"), 2);
    EXPECT_EQ(representer->GetMax(), 2);
    EXPECT_EQ(representer->GetText(), QStringLiteral("E2"));
}

TEST_F(DataRepresenter, AnEmptySetAtConstructionAnswersEntryZeroAndNothingElse)
{
    cTraceCapture trace;
    sRepresentedData empty;
    cUserControlDataRepresenter representer(&mRotary, "Empty selector", &empty, nullptr, cUserControl::DELTA, false,
                                            &mDisplay);
    EXPECT_TRUE(trace.Contains("Represented data set is empty or missing"));
    EXPECT_EQ(representer.GetIndex(), 0);
    EXPECT_EQ(representer.GetSelectedData(), 0);
    EXPECT_TRUE(representer.GetText().isEmpty());
    // With no entries there is nothing to find, so after delivery the range must still end at 0.
    representer.SetSelectedData(5);
    Deliver();
    EXPECT_EQ(representer.GetMax(), 0);
}

// A format's number is its place in the table. Each row is compared by that number, so moving or
// inserting a format shows up as a mismatch from that place on.
TEST(StandardValueFormats, TheTableInOrder)
{
    struct sRow
    {
        const cKVCCFormat* mFormat;
        cKVCCFormat::eKVCCType mType;
        int mPlaces;
        bool mCompress;
    };
    const sRow rows[] = {
        {&gFormatNoUnits, cKVCCFormat::NO_UNITS, 0, false},
        {&gFormatDontInterpret, cKVCCFormat::DONT_INTERPRET, 0, false},
        {&gFormatGainOneDP, cKVCCFormat::GAIN_OFFSET_DB, 1, false},
        {&gFormatGainTwoDP, cKVCCFormat::GAIN_OFFSET_DB, 2, false},
        {&gFormatPaddedGain, cKVCCFormat::PADDED_GAIN_OFFSET_DB, 0, false},
        {&gFormatGainForceZero, cKVCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, 1, false},
        {&gFormatGainNoUnits, cKVCCFormat::GAIN_OFFSET_DB_NO_UNITS, 1, false},
        {&gFormatGainCompressed, cKVCCFormat::GAIN_OFFSET_DB, 1, true},
        {&gFormatTimeSec, cKVCCFormat::TIME_SEC, 0, false},
        {&gFormatTimeSecInverted, cKVCCFormat::TIME_SEC_INVERTED, 0, false},
        {&gFormatFreqHz, cKVCCFormat::FREQ_HZ, 0, false},
        {&gFormatFreqHzCompact, cKVCCFormat::FREQ_HZ_COMPACT, 0, true},
        {&gFormatDelaySamples, cKVCCFormat::DELAY_TIME_SAMPLES, 2, false},
        {&gFormatTempC, cKVCCFormat::TEMP_C, 0, false},
        {&gFormatTempF, cKVCCFormat::TEMP_F, 0, false},
        {&gFormatDoubledValue, cKVCCFormat::DOUBLED_VALUE, 0, false},
        {&gFormatTime8Dot8, cKVCCFormat::TIME_8_DOT_8_SECONDS, 1, false},
        {&gFormatRawDivided100, cKVCCFormat::RAW_DIVIDED_100, 2, false},
    };
    // A format added to the table stops this from compiling until it has a row here, and keeps the
    // loop within rows.
    static_assert(sizeof(rows) / sizeof(rows[0]) == StandardValueFormats::cCount, "every standard format");
    for (int i = 0; i < StandardValueFormats::cCount; ++i)
    {
        // Compares addresses: Format must return the named global itself, not another format with
        // equal settings.
        EXPECT_EQ(&StandardValueFormats::Format(i), rows[i].mFormat) << i;
        EXPECT_EQ(rows[i].mFormat->GetType(), rows[i].mType) << i;
        EXPECT_EQ(int(rows[i].mFormat->GetDecimalPlaces()), rows[i].mPlaces) << i;
        EXPECT_EQ(rows[i].mFormat->GetCompressUnits(), rows[i].mCompress) << i;
        // A QObject parent deletes its children, which must not happen to these global objects.
        EXPECT_EQ(rows[i].mFormat->parent(), nullptr) << i;
    }
}
