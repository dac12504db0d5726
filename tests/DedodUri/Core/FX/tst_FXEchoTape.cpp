/*
 * Checks the DSP words and EQ settings that the bucket-brigade, echo and tape delay programs
 * produce. Configuration routines are called directly and compared with a complete, ordered list
 * of writes. The parameter tests instead recall a program or change one parameter, then look up
 * the last value written to an address of the parameter block, P(n), or of the ramp block, R(n).
 * Times are in samples, 48 to the millisecond, and gain words count 1/256 dB from 0x8000. The unit
 * keeps its program and parameters between calls, so the order of recalls and changes within a
 * test matters.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"
#include "cFXFamilyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

class FXEchoTapeTest : public cFXFamilyFixture
{
};

// ---------------------------------------------------------------------------
// Configurations.

TEST_F(FXEchoTapeTest, ConstIni_WordsOfTheThreeConfigurations_ForAnEvenAndAnOddUnit)
{
    // Block addresses, memory areas and SDRAM bounds are asked of the driver, so one expected list
    // serves both units.
    for (UBYTE unit : {UBYTE(0), UBYTE(3)})
    {
        SCOPED_TRACE(int(unit));
        cFXManagerDriver& d = Build(unit);
        // Writes() hands over the record and starts a new one. This call drops what Build left, so
        // that the first comparison begins with the routine's own first word.
        Writes();
        const ULONG y = d.GetYParamBlock();
        const ULONG r = d.GetRampBlock();
        const ULONG start = d.GetSDRAMStart();
        const ULONG end = d.GetSDRAMEnd();

        cExpectedFXWrites bb = ConfigurationHead(
            d, {0, d.GetMemArea(3), 0, d.GetMemArea(4), d.GetMemArea(5), d.GetMemArea(6), d.GetMemArea(7), 0, 0, 0, 0});
        // The position in the Y list is the offset from y. Words 0 to 5 form two groups of three,
        // one closing with the SDRAM start and one with its end; the parameter tests below find
        // the left time at P+0 and the right time at P+3. Words 18 to 21 hold 16385 and 0 here,
        // until a recall puts the two times there as well.
        bb.Block('Y', y,
                 {16385,  173,     start,      16385, 173,     end,   2465202, 0xFFFFFFF8, 8, 0xFFD730E8, 0x100000,
                  466033, 2941255, 0xFFFFFFF8, 8,     4001890, start, end,     16385,      0, 16385,      0})
            .Block('Y', r, {0, 0, 0, 0, 0, 0x100000, 0x100000});
        d.BBDelayConstIni();
        // The whole record is compared, so an extra, missing or reordered write fails as much as a
        // wrong value does.
        EXPECT_EQ(Writes(), bb.mWords);

        cExpectedFXWrites echo = ConfigurationHead(
            d, {0, d.GetMemArea(3), 0, d.GetMemArea(4), d.GetMemArea(5), d.GetMemArea(6), d.GetMemArea(7), 0, 0, 0, 0});
        // The ramp words run on without a gap: eleven from r, two at r+11, one at r+13 and two at
        // r+14. The two pairs go to Y first and then to X at the same address, and the Block calls
        // must keep that order.
        echo.Block('Y', y, {16385, 116,   start,      16385, 116, start, 16385, 116,        start, start,     480000,
                            17458, 17458, cUnityWord, 11243, 896, 11243, 0,     cUnityWord, 0,     cUnityWord})
            .Block('Y', r, {cUnityWord, 0, 0, 0, 0, 0, 0, 629145, 52428, 0xFFF8CCCD, 0})
            .Block('Y', r + 11, {0x200000, 11243})
            .Block('X', r + 11, {0x200000, 11243})
            .Block('Y', r + 13, {cUnityWord})
            .Block('Y', r + 14, {0x200000, 2048})
            .Block('X', r + 14, {0x200000, 2048});
        d.EchoConstIni();
        EXPECT_EQ(Writes(), echo.mWords);

        cExpectedFXWrites tape = ConfigurationHead(
            d, {d.GetMemArea(2), d.GetMemArea(3), 0, d.GetMemArea(4), d.GetMemArea(5), 0, 0, 0, 0, 0, 0});
        // Six groups of three fill words 0 to 17, the left taps closing with the SDRAM start and
        // the right taps with its end. The middle word, 17458, is the one a ramp speed of 10 ms
        // gives in the tape edge cases below.
        tape.Block('Y', y,
                   {16385, 17458, start, 16385, 17458, start, 16385, 17458,  start, 16385,  17458, end,       16385,
                    17458, end,   16385, 17458, end,   start, end,   112440, 896,   112440, 0,     cUnityWord})
            .Block('Y', r, {cUnityWord, 0, 0, cUnityWord, 0, 0, 0, 0, 0, 0, 0, 0, 0, 629145, 52428, 0xFFF8CCCD, 0})
            .Block('Y', r + 17, {0x200000, 112440})
            .Block('X', r + 17, {0x200000, 112440})
            .Block('Y', r + 19, {0});
        d.TapeDelayConstIni();
        EXPECT_EQ(Writes(), tape.mWords);
    }
}

// The parameter goes straight to the three dispatchers, whatever program the unit runs. Each must
// name itself in its trace, so a shared or copied message would fail, and none may write a DSP
// word.
TEST_F(FXEchoTapeTest, Dispatch_ATypeNoRoutineHandles_IsTracedByEachFamily)
{
    MakeUnit();
    const sIFXCCParameter stray = {IFX_REV_PREDELAY_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0};
    cTraceCapture trace;
    mNet->ProcessBBDelayParameters(stray);
    mNet->ProcessEchoParameters(stray);
    mNet->ProcessTapeDelayParameters(stray);
    EXPECT_TRUE(trace.Contains("No BBDelay parameters handled: param type 0x1"));
    EXPECT_TRUE(trace.Contains("No Echo parameters handled: param type 0x1"));
    EXPECT_TRUE(trace.Contains("No Tape Delay parameters handled: param type 0x1"));
    EXPECT_TRUE(Writes().empty());
}

// ---------------------------------------------------------------------------
// Bucket-brigade delay.

TEST_F(FXEchoTapeTest, BucketBrigade_EdgeCases_TimesFlagsRegenerationAndDistortion)
{
    // One recall and the words it must leave behind. A side without a time in mWords comes out at
    // 240 samples, which is 5 ms.
    struct sCase
    {
        const char* mName;
        std::vector<sFXSlotWord> mWords;
        ULONG mLeft;
        ULONG mRight;
        bool mLeftFirst; // R+0 set rather than R+1
        ULONG mRegen;
        // For R+5 and R+6. The two settings used below have the same product: 0x666666 is twice
        // 0x333333, and 0x140000 is half of 0x280000.
        ULONG mDistortion[2];
    };
    // -128 in 1/256 dB is -0.5 dB, the last step before the gain reaches unity.
    const ULONG regen21 = CoeffOf(-128);
    // Delay words are plain milliseconds, while stepped parameters go through StepWord: 250 ms is
    // 250 * 48 = 12000 samples. In the tempo row 400 ms is one beat at 150 BPM, so a quarter note
    // gives 19200 samples and a half note 800 ms, or 38400. In the link row the right side's own
    // 20 ms, 960 samples, must not appear.
    const sCase cases[] = {
        {"equal times set R+1",
         {{IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_LEFT_SPARAM, 250}, {IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_RIGHT_SPARAM, 250}},
         12000,
         12000,
         false,
         0,
         {0x333333, 0x280000}},
        {"regeneration 22 and distortion mode 1",
         {{IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_LEFT_SPARAM, 300},
          {IFX_BBD_REGEN_PARAM, IFX_NO_SPARAM, StepWord(22)},
          {IFX_BBD_DIST_MODE_PARAM, IFX_NO_SPARAM, StepWord(1)}},
         14400,
         240,
         true,
         cUnityWord,
         {0x666666, 0x140000}},
        {"regeneration 27 is unity too",
         {{IFX_BBD_REGEN_PARAM, IFX_NO_SPARAM, StepWord(27)}},
         240,
         240,
         false,
         cUnityWord,
         {0x333333, 0x280000}},
        {"regeneration 21 is -0.5 dB",
         {{IFX_BBD_REGEN_PARAM, IFX_NO_SPARAM, StepWord(21)}},
         240,
         240,
         false,
         regen21,
         {0x333333, 0x280000}},
        {"tempo of 400 ms: 1/4 left, 1/2 right",
         {{IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_LEFT_SPARAM, 400},
          {IFX_BBD_BPM_MODE_PARAM, IFX_NO_SPARAM, StepWord(1)},
          {IFX_BBD_NOTE_PARAM, IFX_BB_DELAY_LEFT_SPARAM, StepWord(7)},
          {IFX_BBD_NOTE_PARAM, IFX_BB_DELAY_RIGHT_SPARAM, StepWord(10)}},
         19200,
         38400,
         false,
         0,
         {0x333333, 0x280000}},
        {"link: the right side takes the left time",
         {{IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_LEFT_SPARAM, 1000},
          {IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_RIGHT_SPARAM, 20},
          {IFX_BBD_LINK_PARAM, IFX_NO_SPARAM, StepWord(1)}},
         48000,
         48000,
         false,
         0,
         {0x333333, 0x280000}},
        {"2700 ms is within the memory",
         {{IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_LEFT_SPARAM, 2700},
          {IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_RIGHT_SPARAM, 2700}},
         129600,
         129600,
         false,
         0,
         {0x333333, 0x280000}},
    };
    MakeUnit();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Passing through the empty rack makes each case a change of program, so it does not build
        // on the delay words of the case before.
        Recall(IFX_EMPTY_RACK_PROG, {});
        const std::vector<sFXDSPWord> w = Recall(IFX_BUCKET_BRIGADE_PROG, c.mWords);
        EXPECT_EQ(LastWrite(w, 'Y', P(0)), c.mLeft);
        EXPECT_EQ(LastWrite(w, 'Y', P(3)), c.mRight);
        // The left time is expected at two more addresses, and the right time likewise at P+20 and
        // P+21. All of them must move together with P+0 and P+3.
        for (int n : {18, 19})
            EXPECT_EQ(LastWrite(w, 'Y', P(n)), c.mLeft);
        for (int n : {20, 21})
            EXPECT_EQ(LastWrite(w, 'Y', P(n)), c.mRight);
        // R+0 is set when the left time is the longer one, as with 14400 against 240. Otherwise
        // R+1 is set, and equal times fall on that side too.
        EXPECT_EQ(LastWrite(w, 'Y', R(0)), c.mLeftFirst ? cUnityWord : 0);
        EXPECT_EQ(LastWrite(w, 'Y', R(1)), c.mLeftFirst ? 0 : cUnityWord);
        EXPECT_EQ(LastWrite(w, 'Y', R(2)), c.mRegen);
        EXPECT_EQ(LastWrite(w, 'Y', R(3)), CoeffOf(-1536)); // width step 1
        EXPECT_EQ(LastWrite(w, 'Y', R(5)), c.mDistortion[0]);
        EXPECT_EQ(LastWrite(w, 'Y', R(6)), c.mDistortion[1]);
    }
    // The program's regeneration gains in 1/256 dB, step 1 to 27; from 0 dB on
    // the conversion holds them at unity.
    const SWORD regenGains[27] = {-32767, -7680, -6400, -5120, -3840, -3072, -2560, -2048, -1792,
                                  -1536,  -1280, -1152, -1024, -896,  -768,  -640,  -512,  -448,
                                  -384,   -256,  -128,  0,     128,   256,   384,   512,   640};
    // The first table entry, -32767, stands for no regeneration at all: the coefficient is exactly
    // 0 and not merely a small number.
    EXPECT_EQ(cFXManagerDriver::GetBBDelayRegenCoeff(1), 0);
    for (int step = 1; step <= 27; ++step)
    {
        EXPECT_EQ(ULONG(cFXManagerDriver::GetBBDelayRegenCoeff(step)), CoeffOf(regenGains[step - 1])) << step;
        // Steps 23 to 27 have positive gains in the table, 0.5 to 2.5 dB, so this second check
        // shows directly that they are held at unity and do not wrap around.
        if (step >= 22)
            EXPECT_EQ(ULONG(cFXManagerDriver::GetBBDelayRegenCoeff(step)), cUnityWord) << step;
    }
    cTraceCapture trace;
    // A step past the end still gets a usable coefficient, the same as step 27, and the trace
    // reports the bad step.
    EXPECT_EQ(ULONG(cFXManagerDriver::GetBBDelayRegenCoeff(28)), cUnityWord);
    EXPECT_TRUE(trace.Contains("Delay Regen step 28 outside 1 to 27"));
}

// Band 3 carries the low damping and band 2 the high damping; bands 0 and 1 are the input
// high-pass and low-pass. The mode chooses type and gain of the damping bands but must leave all
// four frequencies as the parameters set them.
TEST_F(FXEchoTapeTest, BucketBrigade_EQMode_ShapesTheDampingBands)
{
    struct sCase
    {
        int mMode;
        eFXBiquadType mLowType;
        eFXBiquadType mHighType;
        UWORD mGain;
    };
    // The gain words are offsets from 0x8000: 0x7FD0 is 48 below it, and 48 / 256 = 0.1875 dB;
    // 0x7F40 is 192 below it, which gives 0.75 dB. In mode 2 the filters themselves cut, so their
    // gain stays at 0 dB.
    const sCase cases[] = {
        {0, eFXBiquadLFShelf, eFXBiquadHFShelf, 0x7FD0},                      // -0.1875 dB
        {1, eFXBiquadLFShelf, eFXBiquadHFShelf, 0x7F40},                      // -0.75 dB
        {2, eFXBiquadButterworthHPF, eFXBiquadButterworthLPF, GAIN_WORD_0DB}, // cuts at the damping frequencies
    };
    MakeUnit();
    const UWORD lowFrequency = 0x5000;
    const UWORD highFrequency = 0xA000;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMode);
        Recall(IFX_EMPTY_RACK_PROG, {});
        // Both sides get the same mode, so the expected type and gain do not depend on which side
        // a band follows.
        Recall(IFX_BUCKET_BRIGADE_PROG, {{IFX_BBD_EQ_MODE_PARAM, IFX_BB_DELAY_LEFT_SPARAM, StepWord(c.mMode)},
                                         {IFX_BBD_EQ_MODE_PARAM, IFX_BB_DELAY_RIGHT_SPARAM, StepWord(c.mMode)},
                                         {IFX_BBD_LF_DAMP_FREQ_PARAM, IFX_NO_SPARAM, lowFrequency},
                                         {IFX_BBD_HF_DAMP_FREQ_PARAM, IFX_NO_SPARAM, highFrequency},
                                         {IFX_BBD_IN_HPF_PARAM, IFX_NO_SPARAM, 0x3000},
                                         {IFX_BBD_IN_LPF_PARAM, IFX_NO_SPARAM, 0xD000}});
        EXPECT_EQ(mNet->GetPEQType(3), c.mLowType);
        EXPECT_EQ(mNet->GetPEQType(2), c.mHighType);
        EXPECT_EQ(mNet->GetPEQGain(3), c.mGain);
        EXPECT_EQ(mNet->GetPEQGain(2), c.mGain);
        EXPECT_EQ(mNet->GetPEQFreq(3), lowFrequency);
        EXPECT_EQ(mNet->GetPEQFreq(2), highFrequency);
        EXPECT_EQ(mNet->GetPEQFreq(0), 0x3000);
        EXPECT_EQ(mNet->GetPEQFreq(1), 0xD000);
    }
}

// These two words are taken in without a recompute, which is why both the returned writes and the
// pending flags are checked.
TEST_F(FXEchoTapeTest, BucketBrigade_NoteModeOrLockGlobalAlone_WriteNothing)
{
    MakeUnit();
    // Locked, the unit takes the global tempo on its idle ticks; let it settle.
    Recall(IFX_BUCKET_BRIGADE_PROG, {{IFX_LOCK_GLOBAL_PARAM, IFX_NO_SPARAM, StepWord(1)}});
    for (int tick = 0; tick < 3; ++tick)
        TickUnit();
    // Drops the writes of the idle ticks, which would otherwise be counted against the change
    // below.
    Writes();
    EXPECT_TRUE(Change(IFX_BUCKET_BRIGADE_PROG, IFX_BBD_NOTE_MODE_PARAM, IFX_NO_SPARAM, StepWord(1)).empty());
    EXPECT_TRUE(Change(IFX_BUCKET_BRIGADE_PROG, IFX_LOCK_GLOBAL_PARAM, IFX_NO_SPARAM, StepWord(0)).empty());
    // No write alone could also mean that the word is still waiting. The flags show that it has
    // been dealt with.
    for (UBYTE i = 0; i < cFXManagerNetObject::cNumberOfFXParameters; ++i)
        EXPECT_FALSE(mNet->IsParameterPending(i)) << int(i);
    // Any other word recomputes the program at once.
    Change(IFX_BUCKET_BRIGADE_PROG, IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_LEFT_SPARAM, 500);
    const std::vector<sFXDSPWord> w =
        Change(IFX_BUCKET_BRIGADE_PROG, IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_RIGHT_SPARAM, 600);
    // Only the right time changed in this call, yet the left one is found in its writes too: a
    // recompute writes both sides again. With 28800 against 24000 the right side is longer, so R+1
    // is set.
    EXPECT_EQ(LastWrite(w, 'Y', P(0)), 24000);
    EXPECT_EQ(LastWrite(w, 'Y', P(3)), 28800);
    EXPECT_EQ(LastWrite(w, 'Y', R(1)), cUnityWord);
}

// ---------------------------------------------------------------------------
// Echo.

TEST_F(FXEchoTapeTest, Echo_RepeatRate_MovesTheHeadsAndTheRepeatFilters)
{
    // The effects of one repeat rate: three head times in samples, the rate word at R+13, the
    // low-pass frequency of band 3 and the boost shared by bands 4 and 6.
    struct sCase
    {
        int mRate;
        ULONG mHeads[3];
        ULONG mRateWord;
        double mLowPassHz;
        UWORD mBoost;
    };
    // All values are linear in the rate except the boost, which goes in steps. The first head
    // follows 165 - 1.05 * rate in milliseconds: at 50 that is 112.5, cut to 112, and 112 * 48 =
    // 5376. Cutting to whole milliseconds comes before the conversion to samples. The low-pass
    // rises by 55 Hz per step, so 50 gives 1500 + 2750 = 4250 Hz.
    const sCase cases[] = {
        {100, {2880, 5616, 8448}, 0x3FFFFF, 7000.0, 0x8300}, // 60, 117 and 176 ms; +3 dB
        {0, {7920, 15552, 23376}, 0x666665, 1500.0, 0x8000}, // 165, 324 and 487 ms; 0 dB
        {1, {7824, 15408, 23184}, 6685719, 1555.0, 0x8000},  // 163.95 ms truncates to 163
        {50, {5376, 10560, 15888}, 5452594, 4250.0, 0x8100}, // 112, 220 and 331 ms
    };
    MakeUnit();
    Recall(IFX_ECHO_PROG, {});
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mRate);
        const std::vector<sFXDSPWord> w =
            Change(IFX_ECHO_PROG, IFX_ECHO_REPEAT_RATE_PARAM, IFX_NO_SPARAM, StepWord(c.mRate));
        EXPECT_EQ(LastWrite(w, 'Y', P(0)), c.mHeads[0]);
        EXPECT_EQ(LastWrite(w, 'Y', P(3)), c.mHeads[1]);
        EXPECT_EQ(LastWrite(w, 'Y', P(6)), c.mHeads[2]);
        EXPECT_EQ(LastWrite(w, 'Y', R(13)), c.mRateWord);
        EXPECT_EQ(LastWrite(w, 'Y', R(15)), 54901);
        // These words do not depend on the rate. P+13 starts at unity in the configuration and
        // must be brought to 0 by the parameter pass.
        EXPECT_EQ(LastWrite(w, 'Y', P(11)), 17458);
        EXPECT_EQ(LastWrite(w, 'Y', P(12)), 17458);
        EXPECT_EQ(LastWrite(w, 'Y', P(13)), 0);
        // P+10 keeps the configuration's 480000.
        EXPECT_EQ(LastWrite(w, 'Y', P(10)), -1);
        EXPECT_EQ(mNet->GetPEQFreq(3), FreqToUWORD(c.mLowPassHz));
        EXPECT_EQ(mNet->GetPEQFreq(2), FreqToUWORD(200.0));
        EXPECT_EQ(mNet->GetPEQGain(4), c.mBoost);
        EXPECT_EQ(mNet->GetPEQGain(6), c.mBoost);
    }
}

TEST_F(FXEchoTapeTest, Echo_RateWord_IsSinglePrecisionOverTheWholeRange)
{
    // The word is (0.5 - 0.003 * (rate - 100)) of full scale, cut to an integer: 0.8 at rate 0 and
    // 0.5 at rate 100. It falls as the rate rises, as the head times do.
    for (int rate = 0; rate <= 100; ++rate)
    {
        const float a = float(rate - 100);
        // The f suffixes matter. A double constant here would widen the whole product and change
        // the result for some rates.
        EXPECT_EQ(cFXManagerDriver::GetEchoRateWord(rate), ULONG((0.5f - 0.003f * a) * 8388607.0f)) << rate;
    }
    // Where single and double precision part.
    EXPECT_EQ(cFXManagerDriver::GetEchoRateWord(17), 6283067u);
    // The exact product at 96 is 0.512 * 8388607 = 4294966.78, which double precision would cut to
    // 4294966. Single precision rounds up to 4294967 before the cut.
    EXPECT_EQ(cFXManagerDriver::GetEchoRateWord(96), 4294967u);
}

// One parameter is changed at a time, on a program that stays loaded. Since an unchanged parameter
// is not written, each 'Y' case must set a step that differs from the one already stored.
TEST_F(FXEchoTapeTest, Echo_EdgeCases_LevelsIntensityHeadsAndTone)
{
    struct sCase
    {
        const char* mName;
        eIFXDSPParamType mType;
        int mStep;
        char mMemory; // 'Y' a word of the routine, 'E' a return-EQ gain
        int mAt;      // word R+n, or band
        ULONG mWord;
    };
    // An intensity of 0 dB is full scale divided by 3.9810717, that is 12 dB down: 2107122. An
    // input gain of 0 is one eighth of full scale, 1048575 or 0xFFFFF. Bass and treble steps are
    // not in dB; step 0 is -10 dB and step 5 is flat.
    const sCase cases[] = {
        {"intensity 22 (0 dB)", IFX_ECHO_INTENSITY_PARAM, 22, 'Y', 3, 2107122},
        {"intensity 1 (-90 dB)", IFX_ECHO_INTENSITY_PARAM, 1, 'Y', 3, 66},
        {"input gain 0", IFX_ECHO_INPUT_GAIN_PARAM, 0, 'Y', 4, 0xFFFFF},
        {"input gain -1", IFX_ECHO_INPUT_GAIN_PARAM, -1, 'Y', 4, 0xE5C9B},
        {"input gain -15", IFX_ECHO_INPUT_GAIN_PARAM, -15, 'Y', 4, 0x2DD95},
        {"echo volume 15", IFX_ECHO_VOLUME_PARAM, 15, 'Y', 5, 5872025}, // 0.7 in single precision
        {"echo volume -1", IFX_ECHO_VOLUME_PARAM, -1, 'Y', 5, 0xE5C9B},
        {"bass 5 is flat", IFX_ECHO_BASS_PARAM, 5, 'E', 1, GAIN_WORD_0DB},
        {"bass 0 is -10 dB", IFX_ECHO_BASS_PARAM, 0, 'E', 1, 0x7600},
        {"treble 5 is flat", IFX_ECHO_TREBLE_PARAM, 5, 'E', 0, GAIN_WORD_0DB},
        {"treble 10 is +10 dB", IFX_ECHO_TREBLE_PARAM, 10, 'E', 0, 0x8A00},
    };
    MakeUnit();
    Recall(IFX_ECHO_PROG, {});
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const std::vector<sFXDSPWord> w = Change(IFX_ECHO_PROG, c.mType, IFX_NO_SPARAM, StepWord(c.mStep));
        // EQ gains are read back from the unit, since they do not appear as one plain word of the
        // routine.
        if (c.mMemory == 'Y')
            EXPECT_EQ(LastWrite(w, 'Y', R(c.mAt)), c.mWord);
        else
            EXPECT_EQ(mNet->GetPEQGain(UBYTE(c.mAt)), c.mWord);
    }

    struct sMode
    {
        int mMode;
        ULONG mGains[3];
    };
    // Starts with mode 4 because the recall has already set mode 1, and setting it again would
    // write nothing. A single head plays at unity, while two or three heads get 0x666665 each, 0.8
    // of full scale cut to an integer.
    const sMode modes[] = {
        {4, {0x666665, 0x666665, 0}},
        {1, {cUnityWord, 0, 0}},
        {3, {0, 0, cUnityWord}},
        {7, {0x666665, 0x666665, 0x666665}},
    };
    for (const sMode& m : modes)
    {
        SCOPED_TRACE(m.mMode);
        const std::vector<sFXDSPWord> w =
            Change(IFX_ECHO_PROG, IFX_ECHO_MODE_SELECT_PARAM, IFX_NO_SPARAM, StepWord(m.mMode));
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(LastWrite(w, 'Y', R(n)), m.mGains[n]);
    }
}

// Every row of the routine's four tables: the head gains of each mode, the
// feedback of each intensity step, the tone of each bass and treble step and
// the boost of each tenth of the repeat rate.
TEST_F(FXEchoTapeTest, Echo_EveryModeIntensityToneAndBoostStep)
{
    // Any mode with more than one head uses this gain, whether two or three heads are on.
    constexpr ULONG cBlend = 0x666665;
    const ULONG modes[7][3] = {
        {cUnityWord, 0, 0},  {0, cUnityWord, 0},  {0, 0, cUnityWord},       {cBlend, cBlend, 0},
        {0, cBlend, cBlend}, {cBlend, 0, cBlend}, {cBlend, cBlend, cBlend},
    };
    // Indexed by step - 1. The top step is +5 dB, but the divisor of 12 dB in the check below
    // keeps its word at about 0.45 of full scale.
    const float intensityDB[32] = {-90, -30,   -25,  -20, -15,  -12, -10, -8, -7,  -6, -5,  -4.5, -4,  -3.5, -3,  -2.5,
                                   -2,  -1.75, -1.5, -1,  -0.5, 0,   0.5, 1,  1.5, 2,  2.5, 3,    3.5, 4,    4.5, 5};
    // In dB: -10, -8, -5, -3, -1, 0, 1, 3, 5, 8 and 10. Bass and treble share the table.
    const UWORD tone[11] = {0x7600, 0x7800, 0x7B00, 0x7D00, 0x7F00, 0x8000, 0x8100, 0x8300, 0x8500, 0x8800, 0x8A00};
    // Indexed by rate / 10 in whole numbers: 29 still reads entry 2 and gets 0 dB, 30 reads entry
    // 3 and gets 1 dB. The last entry serves rate 100 alone.
    const UWORD boost[11] = {0x8000, 0x8000, 0x8000, 0x8100, 0x8100, 0x8100, 0x8100, 0x8200, 0x8200, 0x8300, 0x8300};

    MakeUnit();
    Recall(IFX_ECHO_PROG, {});
    // Mode 1 last: the recall has set it already, and only a change is written.
    for (int mode : {2, 3, 4, 5, 6, 7, 1})
    {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const std::vector<sFXDSPWord> w =
            Change(IFX_ECHO_PROG, IFX_ECHO_MODE_SELECT_PARAM, IFX_NO_SPARAM, StepWord(mode));
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(LastWrite(w, 'Y', R(n)), modes[mode - 1][n]) << "R+" << n;
    }
    // The expected value is built from float constants and cut to an integer, so it has to match
    // the driver's coefficient to the last bit.
    for (int step = 1; step <= 32; ++step)
        EXPECT_EQ(cFXManagerDriver::GetEchoIntensityCoeff(step),
                  ULONG(std::pow(10.0f, 0.05f * intensityDB[step - 1]) / 3.9810717f * 8388607.0f))
            << "intensity " << step;
    // The gain is read from the unit and not from the writes, so a step equal to the one already
    // stored can be checked as well.
    for (int step = 0; step <= 10; ++step)
    {
        SCOPED_TRACE(testing::Message() << "tone step " << step);
        Change(IFX_ECHO_PROG, IFX_ECHO_BASS_PARAM, IFX_NO_SPARAM, StepWord(step));
        EXPECT_EQ(mNet->GetPEQGain(1), tone[step]);
        Change(IFX_ECHO_PROG, IFX_ECHO_TREBLE_PARAM, IFX_NO_SPARAM, StepWord(step));
        EXPECT_EQ(mNet->GetPEQGain(0), tone[step]);
    }
    for (int rate = 0; rate <= 100; ++rate)
    {
        Change(IFX_ECHO_PROG, IFX_ECHO_REPEAT_RATE_PARAM, IFX_NO_SPARAM, StepWord(rate));
        EXPECT_EQ(mNet->GetPEQGain(4), boost[rate / 10]) << "repeat rate " << rate;
        EXPECT_EQ(mNet->GetPEQGain(6), boost[rate / 10]) << "repeat rate " << rate;
    }
}

// ---------------------------------------------------------------------------
// Tape delay.

TEST_F(FXEchoTapeTest, TapeDelay_EdgeCases_TapModeRampSpeedWowAndOrder)
{
    // Expected words of one tape recall. The three gains apply to the left taps and again to the
    // right taps.
    struct sCase
    {
        const char* mName;
        std::vector<sFXSlotWord> mWords;
        ULONG mGains[3];
        ULONG mSmoothing;
        ULONG mWow;
        bool mLeftFirst; // R+6 set rather than R+7
    };
    // Tap mode 4 opens taps 2 and 3, unlike echo mode 4, which opens heads 1 and 2; open taps stay
    // at unity however many there are. The smoothing words agree with 2^23 * (1 - e^(-1 / (48 *
    // ms))): 1 ms gives 172954 and 2000 ms gives 87, so a longer ramp has a smaller word. Wow is a
    // tenth of full scale per step, and step 5 is cut to 0x3FFFFF.
    const sCase cases[] = {
        {"tap mode 4, ramp 1 ms, wow 10",
         {{IFX_TAPE_TAP_MODE_PARAM, IFX_NO_SPARAM, StepWord(4)},
          {IFX_TAPE_RAMP_SPEED_PARAM, IFX_NO_SPARAM, StepWord(1)},
          {IFX_TAPE_WOW_PARAM, IFX_NO_SPARAM, StepWord(10)}},
         {0, cUnityWord, cUnityWord},
         172954,
         cUnityWord,
         false},
        {"ramp 100 ms, wow 5, left first",
         {{IFX_TAPE_TAP_MODE_PARAM, IFX_NO_SPARAM, StepWord(6)},
          {IFX_TAPE_RAMP_SPEED_PARAM, IFX_NO_SPARAM, StepWord(100)},
          {IFX_TAPE_WOW_PARAM, IFX_NO_SPARAM, StepWord(5)},
          {IFX_TAPE_DELAY_V1_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, 300}},
         {cUnityWord, 0, cUnityWord},
         1747,
         0x3FFFFF,
         true},
        {"delay mode 1 always sets R+7",
         {{IFX_TAPE_TAP_MODE_PARAM, IFX_NO_SPARAM, StepWord(1)},
          {IFX_TAPE_RAMP_SPEED_PARAM, IFX_NO_SPARAM, StepWord(10)},
          {IFX_TAPE_MODE_PARAM, IFX_NO_SPARAM, StepWord(1)},
          {IFX_TAPE_DELAY_V1_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, 300}},
         {cUnityWord, 0, 0},
         17458,
         0,
         false},
        {"ramp 2000 ms",
         {{IFX_TAPE_TAP_MODE_PARAM, IFX_NO_SPARAM, StepWord(7)},
          {IFX_TAPE_RAMP_SPEED_PARAM, IFX_NO_SPARAM, StepWord(2000)}},
         {cUnityWord, cUnityWord, cUnityWord},
         87,
         0,
         false},
    };
    MakeUnit(3);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Recall(IFX_EMPTY_RACK_PROG, {});
        const std::vector<sFXDSPWord> w = Recall(IFX_TAPE_DELAY_PROG, c.mWords);
        for (int n = 0; n < 3; ++n)
        {
            EXPECT_EQ(LastWrite(w, 'Y', R(n)), c.mGains[n]);
            // R+3 to R+5 mirror R+0 to R+2, so one tap mode governs both sides.
            EXPECT_EQ(LastWrite(w, 'Y', R(3 + n)), c.mGains[n]);
        }
        // The ramp speed is common to all six taps and sits in the second word of each group of
        // three.
        for (int tap = 0; tap < 6; ++tap)
            EXPECT_EQ(LastWrite(w, 'Y', P(3 * tap + 1)), c.mSmoothing) << tap;
        EXPECT_EQ(LastWrite(w, 'Y', R(19)), c.mWow);
        // As in the bucket-brigade program, the longer left time sets the first flag and a tie
        // sets the second. Delay mode 1 overrides this: 300 ms on the left still sets R+7.
        EXPECT_EQ(LastWrite(w, 'Y', R(6)), c.mLeftFirst ? cUnityWord : 0);
        EXPECT_EQ(LastWrite(w, 'Y', R(7)), c.mLeftFirst ? 0 : cUnityWord);
        EXPECT_EQ(LastWrite(w, 'Y', R(8)), 0);              // regeneration step 1: off
        EXPECT_EQ(LastWrite(w, 'Y', R(9)), CoeffOf(-1536)); // width step 1
        EXPECT_EQ(LastWrite(w, 'Y', R(11)), 187797);        // input gain -15, scaled to 2^23
    }
}

// A single program instance goes through milliseconds, link, tempo and the memory limit in turn.
// Each stage builds on the parameters left by the one before, so the stages cannot be reordered
// freely.
TEST_F(FXEchoTapeTest, TapeDelay_TimesOfTheSixTaps_TempoLinkAndTheMemoryBound)
{
    MakeUnit();
    // Milliseconds: each tap its own time.
    std::vector<sFXDSPWord> w =
        Recall(IFX_TAPE_DELAY_PROG, {{IFX_TAPE_DELAY_V1_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, 100},
                                     {IFX_TAPE_DELAY_V2_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, 200},
                                     {IFX_TAPE_DELAY_V3_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, 300},
                                     {IFX_TAPE_DELAY_V1_PARAM, IFX_TAPE_DELAY_RIGHT_SPARAM, 400},
                                     {IFX_TAPE_DELAY_V2_PARAM, IFX_TAPE_DELAY_RIGHT_SPARAM, 500},
                                     {IFX_TAPE_DELAY_V3_PARAM, IFX_TAPE_DELAY_RIGHT_SPARAM, 600},
                                     {IFX_TAPE_INPUT_GAIN_PARAM, IFX_NO_SPARAM, StepWord(0)}});
    const ULONG ms[6] = {100, 200, 300, 400, 500, 600};
    // The left taps 1 to 3 come first, then the right ones, three words apart: the right first tap
    // is at P+9 with 400 * 48 = 19200.
    for (int tap = 0; tap < 6; ++tap)
        EXPECT_EQ(LastWrite(w, 'Y', P(3 * tap)), ms[tap] * 48) << tap;
    EXPECT_EQ(LastWrite(w, 'Y', R(11)), 0x100000);

    // Link: the right taps follow the left ones.
    w = Change(IFX_TAPE_DELAY_PROG, IFX_TAPE_LINK_PARAM, IFX_NO_SPARAM, StepWord(1));
    for (int tap = 0; tap < 3; ++tap)
    {
        // Comparing the two sides alone would also pass if neither had been written, so the next
        // line checks the number itself.
        EXPECT_EQ(LastWrite(w, 'Y', P(9 + 3 * tap)), LastWrite(w, 'Y', P(3 * tap))) << tap;
        EXPECT_EQ(LastWrite(w, 'Y', P(9 + 3 * tap)), ms[tap] * 48) << tap;
    }
    Change(IFX_TAPE_DELAY_PROG, IFX_TAPE_LINK_PARAM, IFX_NO_SPARAM, StepWord(0));

    // Tempo of the left first tap, 500 ms (120 BPM): a half note on tap 2.
    Change(IFX_TAPE_DELAY_PROG, IFX_TAPE_DELAY_V1_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, 500);
    // Still in millisecond mode here; the note takes effect once the tempo mode is switched on
    // below.
    Change(IFX_TAPE_DELAY_PROG, IFX_TAPE_NOTE_V2_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, StepWord(10));
    w = Change(IFX_TAPE_DELAY_PROG, IFX_TAPE_BPM_MODE_PARAM, IFX_NO_SPARAM, StepWord(1));
    // In tempo mode the left first tap's 500 ms serves as the beat. A half note is two beats, 1000
    // ms, hence 48000 samples.
    EXPECT_EQ(LastWrite(w, 'Y', P(3)), 48000);

    // 23 BPM and a dotted whole on tap 3: 751304 samples, beyond the memory.
    // The tap keeps its word, with a trace; the other taps are written.
    Change(IFX_TAPE_DELAY_PROG, IFX_TAPE_DELAY_V1_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, 2608);
    // Begins after the new tempo is set, so that the trace checked below comes from the change of
    // note.
    cTraceCapture trace;
    w = Change(IFX_TAPE_DELAY_PROG, IFX_TAPE_NOTE_V3_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, StepWord(14));
    EXPECT_EQ(LastWrite(w, 'Y', P(6)), -1);
    // Tap 1 does not use its 2608 ms as a delay in tempo mode. Its note was not set in this test
    // and comes out as a sixteenth triplet at 23 BPM.
    EXPECT_EQ(LastWrite(w, 'Y', P(0)), cFXTapUtility::BPMToSamples(23, cFXTapUtility::NOTE_SIXTEENTH_TRIPLET));
    // 60000 / 2608 gives 23 BPM, and a dotted whole note is six beats: 6 * 60 / 23 * 48000 =
    // 751304 samples. The limit of 129600 is 2700 ms.
    EXPECT_TRUE(trace.Contains("tape delay: left tap 3 of 751304 samples is beyond 129600"));
}

// The bands have the same roles as in the bucket-brigade program, but here both damping bands are
// shelves whose depth comes from the slope parameters.
TEST_F(FXEchoTapeTest, TapeDelay_ReturnEQ_FiltersAndDampingSlopes)
{
    MakeUnit();
    Recall(IFX_TAPE_DELAY_PROG, {{IFX_TAPE_IN_HPF_PARAM, IFX_NO_SPARAM, 0x3000},
                                 {IFX_TAPE_IN_LPF_PARAM, IFX_NO_SPARAM, 0xD000},
                                 {IFX_TAPE_HF_DAMP_FREQ_PARAM, IFX_NO_SPARAM, 0xA000},
                                 {IFX_TAPE_HF_DAMP_SLOPE_PARAM, IFX_NO_SPARAM, StepWord(3)},
                                 {IFX_TAPE_LF_DAMP_FREQ_PARAM, IFX_NO_SPARAM, 0x8000},
                                 {IFX_TAPE_LF_DAMP_SLOPE_PARAM, IFX_NO_SPARAM, StepWord(10)}});
    EXPECT_EQ(mNet->GetPEQFreq(0), 0x3000);
    EXPECT_EQ(mNet->GetPEQFreq(1), 0xD000);
    EXPECT_EQ(mNet->GetPEQFreq(2), 0xA000);
    // The slope is given as a positive step and becomes a cut: step 3 is -3 dB, passed on in 1/256
    // dB.
    EXPECT_EQ(mNet->GetPEQGain(2), GainToUWORD(-3 * 256));
    EXPECT_EQ(mNet->GetPEQFreq(3), 0x8000);
    EXPECT_EQ(mNet->GetPEQGain(3), GainToUWORD(-10 * 256));
    EXPECT_EQ(mNet->GetPEQType(2), eFXBiquadHFShelf);
    EXPECT_EQ(mNet->GetPEQType(3), eFXBiquadLFShelf);
}
