/*
 * Tests how the input, mix and dynamics processors turn parameters into addressed words for the
 * FPGA, comparing them with literal tables. The three share one driver but each queues on a ring
 * of its own, which the fixture drains into address and value pairs in the order written. SetUp
 * builds all three, so their start-up constants are already waiting: tests of those drain them
 * directly, and tests of later writes call ClearRings first. Coefficients lie in blocks per
 * channel, 128 addresses apart on the input processor and 256 on the other two, while constants
 * start at 0xE000.
 */
#include "DedodUri/Core/Processors/cFPGADynProc.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/Rings/cFPGARingFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using tFPGAWords = std::vector<std::pair<UWORD, ULONG>>;

// The processors are members of the derived class, so they are destroyed before the base fixture
// from which they take mDriver.
class FPGAAudioProcTest : public cFPGARingFixture
{
protected:
    void SetUp() override
    {
        // Each constructor queues its constants at once: 67 words for input, 57 for mix and 56 for
        // dynamics.
        mInput.reset(new cFPGAInputProc(&mDriver));
        mMix.reset(new cFPGAMixProc(&mDriver));
        mDyn.reset(new cFPGADynProc(&mDriver));
    }
    // Forgets what construction queued.
    void ClearRings()
    {
        // Draining and dropping the result is enough. Any test that compares the whole content of
        // a ring, or its waiting count, needs this first, or the start-up words would be part of
        // what it finds.
        Drain(eFPGAInputProcessor);
        Drain(eFPGAMixProcessor);
        Drain(eFPGADynamicsProcessor);
    }

    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cFPGAMixProc> mMix;
    std::unique_ptr<cFPGADynProc> mDyn;
};

// ln(2^i) / 16 in 4.28, low four bits cleared, computed independently.
static const ULONG gExpectedMathsTable[32] = {
    0,         11629072,  23258144,  34887232,  46516304,  58145392,  69774464,  81403552,
    93032624,  104661712, 116290784, 127919872, 139548944, 151178032, 162807104, 174436192,
    186065264, 197694352, 209323424, 220952512, 232581584, 244210672, 255839744, 267468832,
    279097904, 290726992, 302356064, 313985152, 325614224, 337243312, 348872384, 360501472};

// The low bits are cleared entry by entry and not by adding up the first step: entry 1 is 11629079
// cut to 11629072, while entry 3 is 34887239 cut to 34887232, more than three times entry 1.
static void ExpectMathsTableAt(const tFPGAWords& words, size_t first)
{
    // A failed ASSERT leaves only this helper and not the test that called it, so a caller must
    // check the size itself before it reads further words.
    ASSERT_GE(words.size(), first + 32);
    for (int i = 0; i < 32; ++i)
    {
        // The table takes constants 256 to 287, which are addresses 0xE100 to 0xE11F on all three
        // processors.
        EXPECT_EQ(words[first + i].first, 0xE000 + 256 + i) << i;
        EXPECT_EQ(words[first + i].second, gExpectedMathsTable[i]) << i;
    }
}

TEST_F(FPGAAudioProcTest, WordFormatsAndConstantAddresses)
{
    ClearRings();
    // A coefficient loses its low four bits, so 31 is stored as 16, while the same 31 written as a
    // constant below arrives unchanged. A caller that needs all 32 bits must therefore go through
    // the constants memory.
    mInput->WriteCoefficientMemory(0x1234, 31);
    mInput->WriteConstantsMemoryAsULONG(5, 31);
    mInput->WriteConstantsMemoryAsULONG(0, 0xABCDEF01);
    mInput->WriteConstantsMemoryAsULONG(31, 1);
    // Doubles are scaled by 2^28 into a signed word: -0.5 gives -134217728, which is 0xF8000000,
    // and 1/3 gives 89478485.33, stored without its fraction. The word reaches just under 8, so
    // 100.0 stops at 0x7FFFFFFF instead of wrapping round to a negative value.
    mInput->WriteConstantsMemoryAsDouble(7, -0.5);
    mInput->WriteConstantsMemoryAsDouble(8, 1.0 / 3.0);
    mInput->WriteConstantsMemoryAsDouble(9, 100.0); // beyond the word: saturates
    EXPECT_EQ(Words(Drain(eFPGAInputProcessor)), (tFPGAWords{{0x1234, 16},
                                                             {0xE005, 31},
                                                             {0xE000, 0xABCDEF01},
                                                             {0xE01F, 1},
                                                             {0xE007, 0xF8000000},
                                                             {0xE008, 89478485},
                                                             {0xE009, 0x7FFFFFFF}}));

    // The five values travel as one command with a single start address, so a filter is queued as
    // a unit and takes one place in the ring.
    mMix->WriteOneBiquad(300, 7, 9, 3, 31, 16);
    const std::vector<sFDSPCommand> biquad = Drain(eFPGAMixProcessor);
    ASSERT_EQ(biquad.size(), 1u);
    EXPECT_EQ(biquad[0].mAddress, 300);
    ASSERT_EQ(biquad[0].mCount, 5);
    // The low four bits are cleared here too: 7, 9 and 3 become 0, and both 31 and 16 become 16.
    // The first word then carries a 1 in its lowest bit, which a plain coefficient write does not
    // have.
    const ULONG expected[5] = {1, 0, 0, 16, 16};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(biquad[0].mData[i], expected[i]) << i;

    // Attenuation: input and mix write the coefficient, the dynamics units nothing.
    mInput->SetAttenuationCoefficient(10, 0x1000000F);
    // All three calls get different addresses and values, so a word that landed on another
    // processor's ring would be noticed.
    mMix->SetAttenuationCoefficient(20, 0x2000000F);
    mDyn->SetAttenuationCoefficient(30, 0x3000000F);
    EXPECT_EQ(Words(Drain(eFPGAInputProcessor)), (tFPGAWords{{10, 0x10000000}}));
    EXPECT_EQ(Words(Drain(eFPGAMixProcessor)), (tFPGAWords{{20, 0x20000000}}));
    EXPECT_EQ(Waiting(eFPGADynamicsProcessor), 0);
}

TEST_F(FPGAAudioProcTest, ConstructionWritesConstantsInOrderWithTheMathsTable)
{
    const tFPGAWords input = Words(Drain(eFPGAInputProcessor));
    // Six constants, the 32 table words and 29 more constants make 67. The table therefore starts
    // at index 6 and the next constant stands at index 38.
    ASSERT_EQ(input.size(), 35u + 32u);
    EXPECT_EQ(input[0], (std::pair<UWORD, ULONG>{0xE000, 0x10000000}));
    EXPECT_EQ(input[3], (std::pair<UWORD, ULONG>{0xE012, 16}));
    EXPECT_EQ(input[5], (std::pair<UWORD, ULONG>{0xE01E, 0x40000000}));
    ExpectMathsTableAt(input, 6);
    // The four mix-send taps: source points 0, 3, 4 and 7.
    EXPECT_EQ((tFPGAWords{input.begin() + 38, input.begin() + 42}),
              (tFPGAWords{{0xE01F, 80}, {0xE020, 816}, {0xE021, 848}, {0xE022, 0}}));
    EXPECT_EQ(input.back(), (std::pair<UWORD, ULONG>{0xE00F, 268172049}));

    const tFPGAWords mix = Words(Drain(eFPGAMixProcessor));
    ASSERT_EQ(mix.size(), 25u + 32u);
    EXPECT_EQ(mix[3], (std::pair<UWORD, ULONG>{0xE007, 16}));
    ExpectMathsTableAt(mix, 6);
    // Here two constants follow the table before the taps, so they begin at index 40. The values
    // are those of source points 0, 1, 4 and 5.
    EXPECT_EQ((tFPGAWords{mix.begin() + 40, mix.begin() + 44}),
              (tFPGAWords{{0xE013, 48}, {0xE014, 64}, {0xE015, 2240}, {0xE016, 0}}));
    EXPECT_EQ(mix.back(), (std::pair<UWORD, ULONG>{0xE00D, 0xFF4FFFFF}));

    // The dynamics processor writes its maths table last.
    const tFPGAWords dyn = Words(Drain(eFPGADynamicsProcessor));
    // All 24 constants come first, which moves the table to indexes 24 to 55.
    ASSERT_EQ(dyn.size(), 24u + 32u);
    EXPECT_EQ(dyn[1], (std::pair<UWORD, ULONG>{0xE003, 0x08000000}));
    EXPECT_EQ(dyn[23], (std::pair<UWORD, ULONG>{0xE008, 48}));
    ExpectMathsTableAt(dyn, 24);
}

// Each address is the channel number times the block size plus a fixed offset. The high-pass base
// of input 2 is 2 * 128 + 19 = 275, and the side-chain address of mix 2 is 2 * 256 + 167 = 679.
// The listen pointers take no block size and go up by one per index, as in 36 + 2 = 38.
TEST_F(FPGAAudioProcTest, ChannelAddresses)
{
    struct sCase
    {
        UWORD mActual;
        UWORD mExpected;
    };
    const sCase cases[] = {
        {cFPGAInputProc::GetStereoImageInputCoeffAddress(3), 384},
        {cFPGAInputProc::GetInputTrimCoefficientAddress(1), 130},
        {cFPGAInputProc::GetHPFCoeffBase(2), 275},
        {cFPGAInputProc::GetLPFBypassCoeffAddress(0), 35},
        {cFPGAInputProc::GetGateSideChainPEQAddress(1), 165},
        {cFPGAInputProc::GetCompSideChainPEQAddress(127), 16316},
        {static_cast<UWORD>(cFPGAInputProc::GetCompSideChainPEQAddress(127) + 5), 16321},
        {cFPGAInputProc::GetPEQCoeffBase(1), 222},
        {cFPGAInputProc::GetDirectOutTrimAddress(127), 16374},
        {cFPGAInputProc::GetListenPointPtr(2), 38},
        {cFPGAInputProc::GetListenUnitPtr(3), 43},
        {cFPGAMixProc::GetExternalInputTrimCoefficientAddress(1), 256},
        {cFPGAMixProc::GetGEQCoeffBase(63), 16151},
        {cFPGAMixProc::GetCompSideChainPEQAddress(2), 679},
        {cFPGAMixProc::GetInsertSendParameterAddress(63), 16329},
        {cFPGAMixProc::GetListenPointPtr(1), 26},
        {cFPGAMixProc::GetListenUnitPtr(0), 29},
        {cFPGADynProc::GetChannelBaseAddress(63), 16128},
        {cFPGADynProc::GetListenPointPtr(3), 27},
        {cFPGADynProc::GetListenUnitPtr(3), 31},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(cases[i].mActual, cases[i].mExpected) << "case " << i;

    ClearRings();
    // Mix 63 starts at 63 * 256 = 16128, and offset 202 gives 16330. The value passes through the
    // coefficient path and so ends in 0 instead of F.
    mMix->SetMixDirectOutCoefficient(63, 0x1234567F);
    EXPECT_EQ(Words(Drain(eFPGAMixProcessor)), (tFPGAWords{{16330, 0x12345670}}));
}

// A list holds ready-made addresses, with the channel's base already added. Its entries follow the
// order of the parameters and not of the memory: entry 23 of the input compressor lies at offset
// 59, below entry 0 at offset 70.
TEST_F(FPGAAudioProcTest, AddressListsPerChannel)
{
    const sCompressorParamAddressList* inputComp = mInput->GetCompParameterList(1);
    ASSERT_NE(inputComp, nullptr);
    EXPECT_EQ((*inputComp)[0], 128 + 70);
    EXPECT_EQ((*inputComp)[6], 128 + 84);
    EXPECT_EQ((*inputComp)[23], 128 + 59);
    EXPECT_EQ((*inputComp)[24], 128 + 82);

    const sCompressorParamAddressList* mixComp = mMix->GetCompParameterBase(63);
    ASSERT_NE(mixComp, nullptr);
    EXPECT_EQ((*mixComp)[0], 16128 + 177);
    EXPECT_EQ((*mixComp)[23], 16128 + 166);

    const sGateParamAddressList* gate = mInput->GetGateParameterList(127);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ((*gate)[0], 16256 + 47);
    EXPECT_EQ((*gate)[7], 16256 + 54);

    // Channel 2 starts at 256. Entry 8 points to offset 16, out of step with the entries around
    // it.
    const sPreAmpModelAddressList* preamp = mInput->GetPreAmpModelParameterList(2);
    ASSERT_NE(preamp, nullptr);
    EXPECT_EQ((*preamp)[1], 256 + 7);
    EXPECT_EQ((*preamp)[8], 256 + 16);
    EXPECT_EQ((*preamp)[15], 256 + 18);

    const sOctiveParamAddressList* octive = mDyn->GetOctiveParameterList(1);
    ASSERT_NE(octive, nullptr);
    // The pairs are entry and offset, picked at the ends of each run. Entries 0 to 11 go from 104
    // to 159 in steps of five, while 26 to 129 cover offsets 0 to 103 one by one.
    const std::pair<int, int> octiveCases[] = {{0, 104}, {11, 159},  {12, 165},  {15, 180},  {16, 197},  {25, 242},
                                               {26, 0},  {129, 103}, {130, 189}, {137, 196}, {138, 164}, {142, 186}};
    for (const auto& c : octiveCases)
        EXPECT_EQ((*octive)[c.first], 256 + c.second) << "entry " << c.first;
    // Lists stay put for the processor's lifetime.
    EXPECT_EQ(mDyn->GetOctiveParameterList(1), octive);
}

// The input processor has channels 0 to 127, the other two 0 to 63. A list request beyond that
// returns null, so callers have to test the pointer before they use it.
TEST_F(FPGAAudioProcTest, ChannelsBeyondTheProcessorAreRefused)
{
    cTraceCapture capture;
    EXPECT_EQ(mInput->GetCompParameterList(128), nullptr);
    EXPECT_EQ(mInput->GetGateParameterList(200), nullptr);
    EXPECT_EQ(mInput->GetPreAmpModelParameterList(255), nullptr);
    EXPECT_EQ(mMix->GetCompParameterBase(64), nullptr);
    EXPECT_EQ(mDyn->GetOctiveParameterList(64), nullptr);
    ClearRings();
    // The address would be 255 * 256 + 202 = 65482, or 0xFFCA, which is above 0xE000.
    mMix->SetMixDirectOutCoefficient(255, 1); // would land in the constants memory
    EXPECT_EQ(Waiting(eFPGAMixProcessor), 0);
    // Five refused lists and one refused write, each with one trace.
    EXPECT_EQ(capture.CountPrinted("out of range"), 6);
}

TEST_F(FPGAAudioProcTest, SourcePoints)
{
    ClearRings();
    cTraceCapture capture;
    // Send n is selected by constant 31 + n, and the direct output by constant 35, which is
    // 0xE023.
    mInput->SetMixSendSourcePoint(0, eInputSourcePostPreamp);
    mInput->SetMixSendSourcePoint(1, eInputSourcePostComp);
    // A source outside the list is traced but still written, as 0. The selector then holds a
    // defined value and does not keep the tap it had before.
    mInput->SetMixSendSourcePoint(2, static_cast<eInputChannelSourcePoint>(8));
    mInput->SetDirectOutSourcePoint(eInputSourcePostLPF);
    mInput->SetDirectOutSourcePoint(static_cast<eInputChannelSourcePoint>(9));
    EXPECT_TRUE(capture.Contains("Unknown Mix Send Source - Send 2"));
    EXPECT_TRUE(capture.Contains("Unknown Direct Output Source"));
    EXPECT_EQ(Words(Drain(eFPGAInputProcessor)),
              (tFPGAWords{{0xE01F, 80}, {0xE020, 1456}, {0xE021, 0}, {0xE023, 512}, {0xE023, 0}}));

    // The mix sends use constants 19 + n, so send 3 is 0xE016 and send 1 is 0xE014. An unknown
    // source is written as 0 here as well.
    mMix->SetMixSendSourcePoint(3, eMixSourcePoint4);
    mMix->SetMixSendSourcePoint(1, static_cast<eMixChannelSourcePoint>(6));
    EXPECT_TRUE(capture.Contains("Unknown Mix Send Source - SendPoint 1"));
    EXPECT_EQ(Words(Drain(eFPGAMixProcessor)), (tFPGAWords{{0xE016, 2240}, {0xE014, 0}}));

    // A send beyond the four taps would land on the direct-output selector: refused.
    mInput->SetMixSendSourcePoint(4, eInputSourcePostPreamp);
    // An unknown send is treated more strictly than an unknown source and writes nothing. On the
    // input processor it would reach constant 31 + 4 = 35; here it would reach 19 + 4 = 23, which
    // construction has set to another value.
    mMix->SetMixSendSourcePoint(4, eMixSourcePoint0);
    EXPECT_EQ(Waiting(eFPGAInputProcessor), 0);
    EXPECT_EQ(Waiting(eFPGAMixProcessor), 0);
}

// Writes made while offline are dropped and not held back.
TEST_F(FPGAAudioProcTest, OfflineDriverDropsWrites)
{
    ClearRings();
    mDriver.SetOffline(true);
    mInput->WriteCoefficientMemory(1, 0x100);
    mMix->WriteOneBiquad(2, 1, 2, 3, 4, 5);
    EXPECT_EQ(Waiting(eFPGAInputProcessor), 0);
    EXPECT_EQ(Waiting(eFPGAMixProcessor), 0);
    mDriver.SetOffline(false);
    mInput->WriteCoefficientMemory(1, 0x100);
    // One word waits and not two: the earlier write to the same address does not reappear when the
    // driver is back online. Whoever goes offline has to send the parameters again afterwards.
    EXPECT_EQ(Waiting(eFPGAInputProcessor), 1);
}

// The address lists of the last input, mix and dynamics channel, every entry
// as the processors' design gives it.
TEST_F(FPGAAudioProcTest, AddressListsOfTheLastChannels_EntryByEntry)
{
    // Offsets within one channel block, in the order of the list entries. Each mix compressor
    // offset is the input one plus 107, so 70 becomes 177 and 59 becomes 166; a change to one
    // order probably concerns both.
    const UWORD inputCompressor[25] = {70, 71, 72, 73, 76, 75, 84, 78, 79, 77, 80, 83, 85,
                                       86, 87, 88, 89, 91, 92, 93, 90, 81, 74, 59, 82};
    const UWORD mixCompressor[25] = {177, 178, 179, 180, 183, 182, 191, 185, 186, 184, 187, 190, 192,
                                     193, 194, 195, 196, 198, 199, 200, 197, 188, 181, 166, 189};
    const UWORD gate[8] = {47, 48, 49, 50, 51, 52, 53, 54};
    const UWORD preamp[16] = {3, 7, 4, 5, 6, 8, 9, 10, 16, 11, 12, 13, 15, 14, 17, 18};
    std::vector<UWORD> octive = {104, 109, 114, 119, 124, 129, 134, 139, 144, 149, 154, 159, 165,
                                 170, 175, 180, 197, 202, 207, 212, 217, 222, 227, 232, 237, 242};
    // The list is put together in three parts: 26 offsets above, 104 from this loop and 13 from
    // the next, 143 in all.
    for (UWORD offset = 0; offset <= 103; ++offset)
        octive.push_back(offset);
    for (UWORD offset : {189, 190, 191, 192, 193, 194, 195, 196, 164, 185, 188, 187, 186})
        octive.push_back(offset);
    ASSERT_EQ(octive.size(), 143u);

    const sCompressorParamAddressList* inputComp = mInput->GetCompParameterList(127);
    const sGateParamAddressList* inputGate = mInput->GetGateParameterList(127);
    const sPreAmpModelAddressList* inputPreamp = mInput->GetPreAmpModelParameterList(127);
    const sCompressorParamAddressList* mixComp = mMix->GetCompParameterBase(63);
    const sOctiveParamAddressList* dyn = mDyn->GetOctiveParameterList(63);
    // The lists are dereferenced below, and a null pointer would end the whole test program
    // instead of failing one test.
    ASSERT_TRUE(inputComp && inputGate && inputPreamp && mixComp && dyn);
    for (int i = 0; i < 25; ++i)
    {
        // The last channel is used because it has the largest base: 127 * 128 = 16256 for input
        // and 63 * 256 = 16128 for mix and dynamics.
        EXPECT_EQ((*inputComp)[i], 127 * 128 + inputCompressor[i]) << "input compressor entry " << i;
        EXPECT_EQ((*mixComp)[i], 63 * 256 + mixCompressor[i]) << "mix compressor entry " << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ((*inputGate)[i], 127 * 128 + gate[i]) << "gate entry " << i;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ((*inputPreamp)[i], 127 * 128 + preamp[i]) << "preamp model entry " << i;
    for (int i = 0; i < 143; ++i)
        EXPECT_EQ((*dyn)[i], 63 * 256 + octive[i]) << "dynamics entry " << i;
}

// Every fixed address rule, on the last channel of each processor.
TEST_F(FPGAAudioProcTest, EveryAddressRuleOnTheLastChannel)
{
    // The highest offset used on an input channel is 118, which gives 16374, so even the last
    // channel stays below 0xE000.
    const UWORD input = 127 * 128;
    const UWORD mix = 63 * 256;
    const std::pair<UWORD, UWORD> cases[] = {
        {cFPGAInputProc::GetChannelBaseAddress(127), input},
        {cFPGAInputProc::GetStereoImageInputCoeffAddress(127), input + 0},
        {cFPGAInputProc::GetStereoImageStereoContributionCoeffAddress(127), input + 1},
        {cFPGAInputProc::GetInputTrimCoefficientAddress(127), input + 2},
        {cFPGAInputProc::GetHPFCoeffBase(127), input + 19},
        {cFPGAInputProc::GetHPFBypassCoeffAddress(127), input + 29},
        {cFPGAInputProc::GetLPFCoeffBase(127), input + 30},
        {cFPGAInputProc::GetLPFBypassCoeffAddress(127), input + 35},
        {cFPGAInputProc::GetGateSideChainStereoSelfKeyedFlagAddress(127), input + 36},
        {cFPGAInputProc::GetGateSideChainPEQAddress(127), input + 37},
        {cFPGAInputProc::GetInsertReturn1ParameterAddress(127), input + 55},
        {cFPGAInputProc::GetInsertBypass1ParameterAddress(127), input + 56},
        {cFPGAInputProc::GetCompSideChainStereoSelfKeyedFlagAddress(127), input + 57},
        {cFPGAInputProc::GetCompSideChainPostPEQFlagAddress(127), input + 58},
        {cFPGAInputProc::GetCompSideChainPEQAddress(127), input + 60},
        {cFPGAInputProc::GetPEQCoeffBase(127), input + 94},
        {cFPGAInputProc::GetInsertReturn2ParameterAddress(127), input + 114},
        {cFPGAInputProc::GetInsertBypass2ParameterAddress(127), input + 115},
        {cFPGAInputProc::GetInsertSend1ParamaterAddress(127), input + 116},
        {cFPGAInputProc::GetInsertSend2ParamaterAddress(127), input + 117},
        {cFPGAInputProc::GetDirectOutTrimAddress(127), input + 118},
        {cFPGAInputProc::GetListenPointPtr(3), 39},
        {cFPGAInputProc::GetListenUnitPtr(3), 43},
        {cFPGAMixProc::GetChannelBaseAddress(63), mix},
        {cFPGAMixProc::GetExternalInputTrimCoefficientAddress(63), mix + 0},
        {cFPGAMixProc::GetInsertReturnParameterAddress(63), mix + 1},
        {cFPGAMixProc::GetInsertBypassParameterAddress(63), mix + 2},
        {cFPGAMixProc::GetPEQCoeffBase(63), mix + 3},
        {cFPGAMixProc::GetGEQCoeffBase(63), mix + 23},
        {cFPGAMixProc::GetGEQDryBypassParamAddress(63), mix + 163},
        {cFPGAMixProc::GetGEQWetBypassParamAddress(63), mix + 164},
        {cFPGAMixProc::GetCompSideChainStereoSelfKeyedFlagAddress(63), mix + 165},
        {cFPGAMixProc::GetCompSideChainPEQAddress(63), mix + 167},
        {cFPGAMixProc::GetInsertSendParameterAddress(63), mix + 201},
        {cFPGAMixProc::GetListenPointPtr(3), 28},
        {cFPGAMixProc::GetListenUnitPtr(3), 32},
        {cFPGADynProc::GetChannelBaseAddress(63), 63 * 256},
        {cFPGADynProc::GetListenPointPtr(0), 24},
        {cFPGADynProc::GetListenUnitPtr(0), 28},
    };
    // The index in the message is the position in the table above, counted from 0.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "rule " << i;

    ClearRings();
    mMix->SetMixDirectOutCoefficient(63, 0x10000000);
    EXPECT_EQ(Words(Drain(eFPGAMixProcessor)), (tFPGAWords{{UWORD(mix + 202), 0x10000000}}));
}

// The constants memory as each processor writes it when built, word by word
// in its order, the maths table at its place.
TEST_F(FPGAAudioProcTest, InitialConstants_EveryWordInItsOrder)
{
    // The pairs are constant number and value, and 0xE000 is added when they are compared. The
    // numbers do not rise, because the order of writing is part of what is checked: constant 18
    // comes before constant 4.
    const tFPGAWords inputBefore = {{0, 0x10000000}, {1, 0xF0000000}, {2, 0},
                                    {18, 16},        {4, 0x04000000}, {30, 0x40000000}};
    const tFPGAWords inputAfter = {
        {31, 80},        {32, 816},        {33, 848},        {34, 0},          {3, 0x08000000},  {16, 0x02000000},
        {19, 2122},      {20, 0xFFE4BDA8}, {21, 70888256},   {22, 0xFD156540}, {23, 14722368},   {26, 0x0FFFEF40},
        {27, 268155232}, {28, 131329280},  {29, 35006560},   {11, 64156073},   {12, 0xFC2D0E57}, {17, 142615442},
        {24, 1280},      {25, 0xFF4FFFFF}, {5, 44536309},    {6, 44536309},    {7, 179362837},   {8, 0xF2A791F5},
        {9, 223899147},  {10, 179362837},  {13, 0xF0020277}, {14, 268303753},  {15, 268172049}};
    const tFPGAWords mixBefore = {{0, 0x10000000}, {1, 0xF0000000}, {2, 0}, {7, 16}, {4, 0x04000000}, {18, 0x40000000}};
    const tFPGAWords mixAfter = {{23, 0x00100000}, {24, 256},        {19, 48},        {20, 64},         {21, 2240},
                                 {22, 0},          {3, 0x08000000},  {5, 0x02000000}, {6, 2122},        {8, 0xFFE4BDA8},
                                 {9, 70888256},    {10, 0xFD156540}, {11, 14722368},  {14, 0x0FFFEF40}, {15, 268155232},
                                 {16, 131329280},  {17, 35006560},   {12, 1280},      {13, 0xFF4FFFFF}};
    // Though many values recur on all three processors, the lists cannot be merged. Constant 12
    // here is 0xFFE4BDA7, while input constant 20 and mix constant 8 are 0xFFE4BDA8.
    const tFPGAWords dynBefore = {
        {0, 0x10000000}, {3, 0x08000000},  {4, 0x02000000}, {1, 0xF0000000},  {2, 0},         {11, 16},
        {5, 0x04000000}, {6, 0x40000000},  {9, 267040989},  {17, 5119},       {22, 9320672},  {23, 259114784},
        {10, 2122},      {12, 0xFFE4BDA7}, {13, 70888256},  {14, 0xFD156540}, {15, 14722368}, {18, 0x0FFFEF40},
        {19, 268155232}, {20, 131329280},  {21, 35006560},  {16, 0xFB651392}, {7, 16},        {8, 48}};
    struct sCase
    {
        const char* mWhat;
        eFPGAProcessors mProcessor;
        const tFPGAWords& mBefore;
        const tFPGAWords& mAfter;
    };
    // The dynamics processor writes nothing after its table. The cases hold references, so this
    // empty list, like the others, has to outlive the loop.
    const tFPGAWords none;
    const sCase cases[] = {
        {"input", eFPGAInputProcessor, inputBefore, inputAfter},
        {"mix", eFPGAMixProcessor, mixBefore, mixAfter},
        {"dynamics", eFPGADynamicsProcessor, dynBefore, none},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        const tFPGAWords written = Words(Drain(c.mProcessor));
        // Nothing was cleared beforehand, so this is the start-up content of the ring. A wrong
        // size ends the whole test here, and the remaining processors are not looked at.
        ASSERT_EQ(written.size(), c.mBefore.size() + 32 + c.mAfter.size());
        for (size_t i = 0; i < c.mBefore.size(); ++i)
            EXPECT_EQ(written[i], (std::pair<UWORD, ULONG>{UWORD(0xE000 + c.mBefore[i].first), c.mBefore[i].second}))
                << "word " << i;
        // The size of the first list is also the index of the table: 6 for input and mix, 24 for
        // dynamics.
        ExpectMathsTableAt(written, c.mBefore.size());
        for (size_t i = 0; i < c.mAfter.size(); ++i)
        {
            // For the first input constant after the table this is 6 + 32 + 0 = 38.
            const size_t at = c.mBefore.size() + 32 + i;
            EXPECT_EQ(written[at], (std::pair<UWORD, ULONG>{UWORD(0xE000 + c.mAfter[i].first), c.mAfter[i].second}))
                << "word " << at;
        }
    }
}

// Every source point's tap, on the last send and the direct output.
TEST_F(FPGAAudioProcTest, EverySourcePointsTap)
{
    ClearRings();
    const ULONG inputTaps[8] = {80, 512, 800, 816, 848, 1456, 1472, 0};
    tFPGAWords expected;
    for (int point = 0; point < 8; ++point)
    {
        // Casting the loop counter ties each number to its tap: point 5, for example, must select
        // 1456. Changing the order of the enumerators would break this test, as the numbers choose
        // the taps.
        mInput->SetMixSendSourcePoint(3, static_cast<eInputChannelSourcePoint>(point));
        mInput->SetDirectOutSourcePoint(static_cast<eInputChannelSourcePoint>(point));
        // Send 3 is constant 34 and the direct output is 35. The two are written in turn, so the
        // expected list alternates them in the same way and ends with 16 words.
        expected.push_back({0xE000 + 34, inputTaps[point]});
        expected.push_back({0xE000 + 35, inputTaps[point]});
    }
    EXPECT_EQ(Words(Drain(eFPGAInputProcessor)), expected);

    const ULONG mixTaps[6] = {48, 64, 352, 1872, 2240, 0};
    expected.clear();
    for (int point = 0; point < 6; ++point)
    {
        mMix->SetMixSendSourcePoint(3, static_cast<eMixChannelSourcePoint>(point));
        // Six points give six words, all to constant 19 + 3 = 22; the last point selects tap 0,
        // the same value an unknown source gets.
        expected.push_back({0xE000 + 22, mixTaps[point]});
    }
    EXPECT_EQ(Words(Drain(eFPGAMixProcessor)), expected);
}
