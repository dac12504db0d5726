/*
 * Builds cFPGAMixer on a mixer configuration the test can edit and checks three results: how buses
 * are laid out in rows of six slots, the program words that sum inputs, buses and FX returns for
 * those rows, and the coefficient commands sent through the driver. A build queues one clearing
 * command per coefficient row, so a test that looks at later writes drains the queue first. The
 * program is read back from the mixer itself and decoded into fields. Bus count and row count set
 * the coefficient addresses, so many expected numbers follow from these two.
 */
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "TestSupport/Rings/cFPGARingFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// The mixer configuration a test sets.
class cFixedMixerConfiguration : public iMixerConfigurationSource
{
public:
    // Handed out by value on each call, so an edit of mSettings reaches the mixer at its next
    // build and not before.
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mSettings; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
    sMixerConfigurationSettings mSettings = sMixerConfigurationSettings::Default();
};

namespace
{
// (opcode; run; data address; delay; coefficient row; output slot)
using tTuvoFields = std::array<unsigned, 6>;

// The run is stored less one, so seven bits hold runs of 1 to 128: a stored 9 decodes as a run of
// 10. The other fields come back as they are stored.
tTuvoFields DecodeTuvoWord(unsigned long long word)
{
    return {unsigned(word & 7),           unsigned((word >> 3) & 0x7F) + 1, unsigned((word >> 10) & 0xFF),
            unsigned((word >> 18) & 0xF), unsigned((word >> 22) & 0xFFF),   unsigned((word >> 34) & 7)};
}
}

// The fixture owns the configuration source and the mixer built on it. mSource is declared before
// mMixer and so outlives it, which matters because the mixer is given its address.
class FPGAMixerTest : public cFPGARingFixture
{
protected:
    // Builds the mixer on the configuration and forgets the build's commands.
    void Build()
    {
        mMixer.reset(new cFPGAMixer(&mDriver, &mSource));
        Drain(eFPGAMixer);
    }
    // The program words of the given row, decoded.
    std::vector<tTuvoFields> RowWords(int row) const
    {
        std::vector<tTuvoFields> words;
        int currentRow = 0;
        for (int i = 0; i < mMixer->GetNumberOfProgramWords(); ++i)
        {
            const tTuvoFields fields = DecodeTuvoWord(mMixer->GetProgram()[i]);
            // A new program row starts where a first-product word follows an output word. Looking
            // at the previous word makes the split independent of how many words a row has, which
            // varies with the bus count and with the listen words.
            if (fields[0] == eTuvoFirstProduct && i > 0 &&
                DecodeTuvoWord(mMixer->GetProgram()[i - 1])[0] == eTuvoOutput)
                ++currentRow;
            if (currentRow == row)
                words.push_back(fields);
        }
        return words;
    }

    cFixedMixerConfiguration mSource;
    std::unique_ptr<cFPGAMixer> mMixer;
};

TEST_F(FPGAMixerTest, DefaultLayout)
{
    mMixer.reset(new cFPGAMixer(&mDriver));
    EXPECT_EQ(mMixer->GetNumberOfMixChannels(), 24);
    EXPECT_EQ(mMixer->GetNumberOfRows(), 6);
    // The bases follow from six rows: 128 inputs x 6 = 768 rows of input coefficients, then 32 FX
    // returns x 6 = 192 more up to 960, then 24 buses x 6 = 144 more up to 1104.
    EXPECT_EQ(mMixer->GetFXCoefficientBase(), 768);
    EXPECT_EQ(mMixer->GetMixToMixCoefficientBase(), 960);
    EXPECT_EQ(mMixer->GetListenCoefficientBase(), 1104);

    const std::array<std::array<eMixType, 6>, 6> expected = {{
        {eMixMonoGroup, eMixMonoGroup, eMixMonoGroup, eMixMonoGroup, eMixMonoGroup, eMixMonoGroup},
        {eMixMonoGroup, eMixMonoGroup, eMixMonoGroup, eMixMonoGroup, eMixEmptySlot, eMixEmptySlot},
        {eMixMonoAux, eMixMonoAux, eMixMonoAux, eMixMonoAux, eMixMonoAux, eMixMonoAux},
        {eMixMonoAux, eMixMonoAux, eMixMonoAux, eMixMonoAux, eMixEmptySlot, eMixEmptySlot},
        {eMixMainFirst, eMixMainSecond, eMixEmptySlot, eMixEmptySlot, eMixEmptySlot, eMixEmptySlot},
        {eMixPAFLLeft, eMixPAFLRight, eMixEmptySlot, eMixEmptySlot, eMixEmptySlot, eMixEmptySlot},
    }};
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(mMixer->GetMixType(r, s), expected[r][s]) << "row " << r << " slot " << s;
    EXPECT_EQ(mMixer->GetMixType(6, 0), eMixEmptySlot);
    // Bus numbers run on without the empty slots. Ten groups are buses 0 to 9 and ten auxes 10 to
    // 19, so the mains are 20 and 21 and bus 21 sits in row 4, slot 1.
    EXPECT_EQ(mMixer->GetMixRow(21), 4);
    EXPECT_EQ(mMixer->GetMixSlot(21), 1);
    EXPECT_EQ(mMixer->GetMixRow(9), 1);
    EXPECT_EQ(mMixer->GetMixSlot(9), 3);

    // Clearing: one six-word zero command per coefficient row, inputs first.
    const std::vector<sFDSPCommand> clear = Drain(eFPGAMixer);
    ASSERT_EQ(clear.size(), 128u * 6 + 24u * 6 + 32u * 6 + 16u);
    for (const sFDSPCommand& c : clear)
    {
        ASSERT_EQ(c.mCount, 6);
        for (int w = 0; w < 6; ++w)
            ASSERT_EQ(c.mData[w], 0u);
    }
    // A command address is the coefficient row shifted left by three, with the slot in the low
    // bits. Clearing walks the six destination rows of one source before the next source, so the
    // second command is 128 rows on and the seventh is back at row 1.
    EXPECT_EQ(clear[0].mAddress, 0);
    EXPECT_EQ(clear[1].mAddress, 128 << 3);   // input 0, row 1
    EXPECT_EQ(clear[6].mAddress, 1 << 3);     // input 1, row 0
    EXPECT_EQ(clear[768].mAddress, 960 << 3); // first bus-to-bus row
    EXPECT_EQ(clear[769].mAddress, (960 + 24) << 3);
    EXPECT_EQ(clear[912].mAddress, 768 << 3); // first FX row
    EXPECT_EQ(clear[1104].mAddress, 1104 << 3);
    EXPECT_EQ(clear[1105].mAddress, (1104 + 4) << 3); // output 0, source 1
    EXPECT_EQ(clear.back().mAddress, (1104 + 3 + 12) << 3);
}

TEST_F(FPGAMixerTest, DefaultProgram)
{
    Build();
    // A full row takes 14 words: seven that sum, one with opcode 3 and six outputs. A row with
    // four buses drops two outputs, one with two buses drops four, and the last row adds 16 listen
    // words to its 10.
    EXPECT_EQ(mMixer->GetNumberOfProgramWords(), 14 + 12 + 14 + 12 + 10 + 26);
    const std::vector<tTuvoFields> row0 = RowWords(0);
    // Bus sums are read from data address 168 plus the bus number and FX returns from 132 on. The
    // two PAFL buses, which would be at 190 and 191, are not summed into this row.
    const std::vector<tTuvoFields> expected0 = {
        {2, 1, 0, 0, 0, 0},     {1, 127, 1, 0, 1, 0},   {1, 10, 168, 0, 960, 0}, {1, 10, 178, 0, 970, 0},
        {1, 1, 188, 0, 980, 0}, {1, 1, 189, 0, 981, 0}, {1, 32, 132, 0, 768, 0}, {3, 1, 0, 0, 0, 0},
        {4, 1, 0, 0, 0, 0},     {4, 1, 1, 0, 0, 1},     {4, 1, 2, 0, 0, 2},      {4, 1, 3, 0, 0, 3},
        {4, 1, 4, 0, 0, 4},     {4, 1, 5, 0, 0, 5}};
    EXPECT_EQ(row0, expected0);

    // Auxes: input delay 8, bus-to-bus rows offset by M per destination row, outputs 10..15.
    const std::vector<tTuvoFields> row2 = RowWords(2);
    ASSERT_EQ(row2.size(), 14u);
    EXPECT_EQ(row2[0], (tTuvoFields{2, 1, 0, 8, 256, 0}));
    // Row 2 starts its input coefficients at 2 x 128 = 256, its bus coefficients at 960 + 2 x 24
    // and its FX coefficients at 768 + 2 x 32.
    EXPECT_EQ(row2[1], (tTuvoFields{1, 127, 1, 8, 257, 0}));
    EXPECT_EQ(row2[2], (tTuvoFields{1, 10, 168, 0, 960 + 48, 0}));
    EXPECT_EQ(row2[6], (tTuvoFields{1, 32, 132, 0, 768 + 64, 0}));
    EXPECT_EQ(row2[8], (tTuvoFields{4, 1, 10, 0, 0, 0}));
    EXPECT_EQ(row2[13], (tTuvoFields{4, 1, 15, 0, 0, 5}));

    // The PAFL row carries the 16 listen words after its FX word.
    const std::vector<tTuvoFields> row5 = RowWords(5);
    ASSERT_EQ(row5.size(), 26u);
    EXPECT_EQ(row5[6], (tTuvoFields{1, 32, 132, 0, 768 + 160, 0}));
    // The listen words go output by output with four sources each. Output k reads 128 + k, 232 +
    // k, 236 + k and 164 + k, with coefficients four rows apart, so the last word, for output 3
    // and its fourth source, has index 7 + 3 x 4 + 3 = 22.
    EXPECT_EQ(row5[7], (tTuvoFields{1, 1, 128, 0, 1104, 0}));
    EXPECT_EQ(row5[8], (tTuvoFields{1, 1, 232, 0, 1108, 0}));
    EXPECT_EQ(row5[9], (tTuvoFields{1, 1, 236, 0, 1112, 0}));
    EXPECT_EQ(row5[10], (tTuvoFields{1, 1, 164, 0, 1116, 0}));
    EXPECT_EQ(row5[22], (tTuvoFields{1, 1, 167, 0, 1119, 0}));
    EXPECT_EQ(row5[23], (tTuvoFields{3, 1, 0, 0, 0, 0}));
    EXPECT_EQ(row5[25], (tTuvoFields{4, 1, 23, 0, 0, 1}));
    // The word after the 88 used ones must be zero, so nothing trails the program.
    EXPECT_EQ(mMixer->GetProgram()[88], 0ull);

    // The raw word packs the fields at bits 0, 3, 10, 18, 22 and 34.
    EXPECT_EQ(cFPGAMixer::TuvoWord(9, 168, 4, 960, 5, eTuvoMultiplyAccumulate),
              1ull + (9ull << 3) + (168ull << 10) + (4ull << 18) + (960ull << 22) + (5ull << 34));
}

TEST_F(FPGAMixerTest, CoefficientWrites)
{
    Build();
    // Bus 21 is row 4, slot 1, so input 7 lands at ((7 + 4 x 128) << 3) + 1 = 4153. The
    // coefficient is stored times 16, which leaves the low four bits free for the send source,
    // here 3.
    mMixer->SetInputMixCoefficient(7, 21, 0x01000000, eInputMixSendPostDelay);
    mMixer->SetInputMixCoefficient(0, 24, 0x01000000, eInputMixSendPostDelay); // no such bus
    mMixer->SetLongFXMixCoefficient(3, 10, 0x00200000);                        // row 2 slot 0
    mMixer->SetMixMixCoefficient(20, 2, 0x00100000, eMixMixSendTap1);          // dest row 0 slot 2
    mMixer->SetMixMixCoefficient(24, 2, 1, eMixMixSendTap0);                   // no such source
    mMixer->SetListenOn(1, eListenSourceMixProc);
    // Switching a listen output off writes zero to its first three sources. The fourth, at +12, is
    // not touched here; AttachFXPAFLChannel is the call that sets it.
    mMixer->SetListenOff(2);
    mMixer->AttachFXPAFLChannel(3);
    // Eight commands come from eight calls: the two calls with bus 24 add nothing, and the one
    // that switches off adds three. The order of the list is the order of the calls.
    const std::vector<std::pair<UWORD, ULONG>> expected = {
        {4153, 0x01000000u * 16 + 3},
        {((768 + 3 + 64) << 3) + 0, 0x00200000u * 16},
        {((960 + 20 + 0) << 3) + 2, 0x00100000u * 16 + 1},
        {((1104 + 1 + 4) << 3) + 1, 0x07FFFFFC},
        {((1104 + 2) << 3) + 2, 0},
        {((1104 + 2 + 4) << 3) + 2, 0},
        {((1104 + 2 + 8) << 3) + 2, 0},
        {((1104 + 3 + 12) << 3) + 3, 0x07FFFFFC},
    };
    EXPECT_EQ(Words(Drain(eFPGAMixer)), expected);
}

TEST_F(FPGAMixerTest, OutOfRangeIndicesAreRefused)
{
    Build();
    cTraceCapture capture;
    mMixer->SetInputMixCoefficient(128, 0, 1, eInputMixSendPostPreamp);
    mMixer->SetInputMixCoefficient(0, 0, 1, static_cast<eInputMixSendSourceIndex>(4));
    mMixer->SetLongFXMixCoefficient(32, 0, 1);
    mMixer->SetMixMixCoefficient(0, 1, 1, static_cast<eMixMixSendSourceIndex>(7));
    mMixer->SetListenOn(4, eListenSourceInputProc);
    mMixer->SetListenOn(0, static_cast<eListenSourceType>(4));
    mMixer->SetListenOff(4);
    mMixer->AttachFXPAFLChannel(200);
    // Eight bad calls must leave the queue empty and print eight traces, so one that was dropped
    // silently or sent anyway would show up here.
    EXPECT_EQ(Waiting(eFPGAMixer), 0);
    EXPECT_EQ(capture.CountPrinted("out of range"), 8);
}

TEST_F(FPGAMixerTest, GroupsIntoMatricesAndSurroundMains)
{
    // This configuration fills four rows without a PAFL row: each kind of bus starts a row of its
    // own, even though the four groups and two FX sends would fit into one.
    sMixerConfigurationSettings& s = mSource.mSettings;
    s = sMixerConfigurationSettings{};
    s.mNumberOfMonoGroups = 2;
    s.mNumberOfStereoGroups = 1;
    s.mNumberOfStereoFXSends = 1;
    s.mMainMixMode = eMainMix51Surround;
    s.mNumberOfMonoMatrices = 2;
    s.mNumberOfStereoMatrices = 1;
    Build();
    // Rows: groups (4), FX sends (2), mains (6), matrices (4).
    EXPECT_EQ(mMixer->GetNumberOfRows(), 4);
    EXPECT_EQ(mMixer->GetNumberOfMixChannels(), 16);
    const eMixType mains[6] = {eMixMainFirst,  eMixMainSecond, eMixMainMode4OrThird,
                               eMixMainFourth, eMixMainFifth,  eMixMainSixth};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(mMixer->GetMixType(2, slot), mains[slot]);
    EXPECT_EQ(mMixer->GetMixType(3, 2), eMixStereoMatrixLeft);

    // Matrix row: input delay 12; group sources 4 single words with delay 4;
    // FX sends single words, then one run of the six mains, then the matrices.
    const std::vector<tTuvoFields> row3 = RowWords(3);
    EXPECT_EQ(row3[0], (tTuvoFields{2, 1, 0, 12, 384, 0}));
    const UWORD mixToMix = 4 * 160;
    // With four rows the bus coefficients start after 4 x (128 + 32) = 640 rows. Row 3 adds 3 x 16
    // buses, which gives 688, and the source bus number is added to that.
    const UWORD destRow = mixToMix + 16 * 3;
    EXPECT_EQ(row3[2], (tTuvoFields{1, 1, 168, 4, destRow, 0}));
    EXPECT_EQ(row3[5], (tTuvoFields{1, 1, 171, 4, static_cast<unsigned>(destRow + 3), 0}));
    EXPECT_EQ(row3[6], (tTuvoFields{1, 1, 172, 0, static_cast<unsigned>(destRow + 4), 0}));
    EXPECT_EQ(row3[8], (tTuvoFields{1, 6, 174, 0, static_cast<unsigned>(destRow + 6), 0}));
    EXPECT_EQ(row3[9], (tTuvoFields{1, 1, 180, 0, static_cast<unsigned>(destRow + 12), 0}));
    EXPECT_EQ(row3[13], (tTuvoFields{1, 32, 132, 0, 4 * 128 + 96, 0}));
    EXPECT_EQ(cFPGAMixer::GetInputDelayCompensation(eMixMainSixth), 8);
    EXPECT_EQ(cFPGAMixer::GetInputDelayCompensation(eMixPAFLRight), 0);
    EXPECT_EQ(cFPGAMixer::GetMixDelayCompensation(eMixStereoGroupRight, eMixStereoMatrixLeft), 4);
    EXPECT_EQ(cFPGAMixer::GetMixDelayCompensation(eMixMonoAux, eMixMonoMatrix), 0);
}

TEST_F(FPGAMixerTest, DoubtfulConfigurationsAreTracedAndBounded)
{
    cTraceCapture capture;
    sMixerConfigurationSettings& s = mSource.mSettings;
    s = sMixerConfigurationSettings{};
    // Three mono groups are an odd count and main mix mode 9 does not exist. Both are traced and
    // the build still finishes: the groups stay and no mains are added, which leaves three buses.
    s.mNumberOfMonoGroups = 3;
    s.mMainMixMode = static_cast<eMainMixMode>(9);
    Build();
    EXPECT_TRUE(capture.Contains("FDSP Mixer - Odd number of mono mix channels detected. This should not happen."));
    EXPECT_TRUE(capture.Contains("Unhandled main mix mode in FPGAMixer"));
    EXPECT_EQ(mMixer->GetNumberOfMixChannels(), 3);

    // More buses than the mixer holds (a configuration that is not valid) stops at 64.
    s = sMixerConfigurationSettings{};
    s.mNumberOfMonoGroups = 200;
    s.mNumberOfStereoMatrices = 100;
    // Asks for 200 groups and 100 stereo matrices, 400 buses in all. The layout must stop at 64
    // and the program must still fit its array.
    mMixer->BuildFPGAMixConfig();
    EXPECT_EQ(mMixer->GetNumberOfMixChannels(), 64);
    EXPECT_LE(mMixer->GetNumberOfProgramWords(), cFPGAMixer::cProgramWords);
    EXPECT_TRUE(capture.Contains("more than 64 mix channels"));
}

TEST_F(FPGAMixerTest, RebuildFollowsANewConfiguration)
{
    Build();
    mMixer->SetListenOn(0, eListenSourceInputProc);
    Drain(eFPGAMixer);
    // A second PAFL pair adds two buses to the last row, which had four free slots, so the row
    // count stays at six while the bases behind the bus coefficients move: 960 + 26 x 6 = 1116
    // instead of 1104.
    mSource.mSettings.mNumberOfPAFLs = 2;
    mMixer->BuildFPGAMixConfig();
    EXPECT_EQ(mMixer->GetNumberOfMixChannels(), 26);
    EXPECT_EQ(mMixer->GetNumberOfRows(), 6);
    EXPECT_EQ(mMixer->GetMixType(5, 3), eMixPAFLRight);
    EXPECT_EQ(mMixer->GetListenCoefficientBase(), 26 * 6 + 960);
    // The rebuild clears every coefficient again.
    EXPECT_EQ(Waiting(eFPGAMixer), 128 * 6 + 26 * 6 + 32 * 6 + 16);
}

// The mains each main mix mode lays out, as bus kinds, on a fresh row.
TEST_F(FPGAMixerTest, EachMainMixModeLaysOutItsMains)
{
    // The index is the main mix mode and the numbers are bus kinds. Mode 0 has no mains, so the
    // layout then ends after the group row.
    const std::vector<int> mains[6] = {
        {}, {12, 13}, {12, 13, 16, 16}, {12, 13, 15, 15}, {12, 13, 14, 14}, {12, 13, 14, 17, 18, 19},
    };
    sMixerConfigurationSettings& s = mSource.mSettings;
    for (int mode = 0; mode < 6; ++mode)
    {
        SCOPED_TRACE(mode);
        s = sMixerConfigurationSettings{};
        s.mNumberOfMonoGroups = 2;
        s.mMainMixMode = static_cast<eMainMixMode>(mode);
        // The two groups take row 0 and leave four slots free. The mains must still begin at row
        // 1, slot 0, which is where the loop below looks for them.
        Build();
        ASSERT_EQ(mMixer->GetNumberOfMixChannels(), 2 + mains[mode].size());
        EXPECT_EQ(mMixer->GetNumberOfRows(), mains[mode].empty() ? 1 : 2);
        for (size_t slot = 0; slot < mains[mode].size(); ++slot)
            EXPECT_EQ(int(mMixer->GetMixType(1, int(slot))), mains[mode][slot]) << "slot " << slot;
    }
}

// The delay each bus kind gives its input sums, and a bus's sum of another
// bus: kinds 0-2 groups, 3-8 auxes and FX sends, 9-11 matrices, 12-19 mains,
// 20-21 PAFL buses, 22 an empty slot.
TEST(FPGAMixerDelays, EachBusKindsInputDelay_AndGroupsIntoMatricesAlone)
{
    // clang-format off
    const int input[24] = {0, 0, 0,   8, 8, 8, 8, 8, 8,   12, 12, 12,   8, 8, 8, 8, 8, 8, 8, 8,   0, 0,   0,   0};
    // clang-format on
    for (int kind = 0; kind < 24; ++kind)
        EXPECT_EQ(int(cFPGAMixer::GetInputDelayCompensation(static_cast<eMixType>(kind))), input[kind])
            << "kind " << kind;

    cTraceCapture capture;
    // Tries each pair of the 23 known kinds. The trace count after the loops shows that no known
    // source falls into the unhandled case, which the value 0 alone would not reveal.
    for (int source = 0; source <= 22; ++source)
        for (int destination = 0; destination <= 22; ++destination)
        {
            const bool groupIntoMatrix = source <= 2 && destination >= 9 && destination <= 11;
            EXPECT_EQ(int(cFPGAMixer::GetMixDelayCompensation(static_cast<eMixType>(source),
                                                              static_cast<eMixType>(destination))),
                      groupIntoMatrix ? 4 : 0)
                << "source " << source << ", destination " << destination;
        }
    EXPECT_EQ(capture.CountPrinted("Unhandled SourceMixType"), 0);
    EXPECT_EQ(int(cFPGAMixer::GetMixDelayCompensation(static_cast<eMixType>(23), eMixMonoMatrix)), 0);
    EXPECT_TRUE(capture.Contains("Unhandled SourceMixType: 23"));
}
