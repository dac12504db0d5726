/*
 * Checks the gated reverb, gated resonator and rotary speaker down to the individual DSP words
 * they produce. Static functions of the driver are called directly and compared with listed
 * numbers. The fixed configurations run on a built driver, and parameter changes go through a
 * loaded unit. Writes() hands over the words recorded since it was last called, so a test empties
 * the record before the step it measures. Comparisons of whole word lists check order as well as
 * content, so an extra, missing or swapped write fails them.
 */
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "cFXFamilyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

// Adds the gated programs' address and list helpers to the family fixture. P(n) and R(n) come from
// the fixture and address the Y parameter block and the first ramp block.
class FXGatedRotaryTest : public cFXFamilyFixture
{
protected:
    using sGains = cFXManagerDriver::sGatedTapGains;
    static constexpr int cTaps = cFXManagerDriver::cNumberOfGatedTaps;
    // The single non-zero gain of pattern 2, about 0.109 when read as a fraction of 2^23. The
    // envelope tests use this pattern because every tap is then either this number or 0, which
    // leaves the envelope factor easy to read.
    static constexpr ULONG cPatternTwoGain = 912347;

    // Address of word n in the second ramp block, where the second output's weights lie.
    ULONG R2(int n) const { return mDriver->GetRampBlock2() + ULONG(n); }

    // The X words every gated configuration starts with.
    cExpectedFXWrites GatedHead(const cFXManagerDriver& d) const
    {
        cExpectedFXWrites e;
        // The X block has thirteen words: the low bit of the unit number, the second ramp block's
        // address, seven memory areas and four zeros. Unit 5 therefore starts with 1 and unit 0
        // with 0.
        e.Block('X', d.GetProgramInitWord(), {0})
            .Block('X', d.GetXParamBlock(),
                   {ULONG(d.GetFXNum() & 1), d.GetRampBlock2(), d.GetMemArea(1), d.GetMemArea(2), d.GetMemArea(3),
                    d.GetMemArea(4), d.GetMemArea(5), d.GetMemArea(6), d.GetMemArea(7), 0, 0, 0, 0});
        return e;
    }
    // The weights as written: R+5+i, then R2+15+i, for every slot.
    std::vector<sFXDSPWord> WeightWrites(const sGains& g) const
    {
        // The two outputs are interleaved slot by slot, not written as two runs. Slot 0 gives R+5
        // and R2+15, slot 1 gives R+6 and R2+16, and so on for 256 words.
        std::vector<sFXDSPWord> words;
        for (int i = 0; i < cTaps; ++i)
        {
            // Gains can be negative, so the cast keeps their two's complement bits in the unsigned
            // word.
            words.push_back({'Y', R(5 + i), ULONG(g.mFirst[i])});
            words.push_back({'Y', R2(15 + i), ULONG(g.mSecond[i])});
        }
        return words;
    }
    // Y P+14 onward as last written, for the 128 taps.
    std::vector<ULONG> TapDelays(const std::vector<sFXDSPWord>& words) const
    {
        // The last write counts here, because a load may write the same delay first from the
        // configuration and again from a parameter.
        std::vector<ULONG> delays;
        for (int i = 0; i < cTaps; ++i)
            delays.push_back(ULONG(LastWrite(words, 'Y', P(14 + i))));
        return delays;
    }
    // Turns a negative coefficient into the unsigned word that carries the same bits, so it can
    // stand in the expected lists without a narrowing error.
    static ULONG Word(SLONG value) { return ULONG(value); }
};

// ---------------------------------------------------------------------------
// Gated reverb and resonator: configurations.

TEST_F(FXGatedRotaryTest, GatedConstIni_HeaderFixedWordsAndTheReverbsTwoRunsOfDelays)
{
    // An even and an odd unit, so that the unit bit in the X header is seen with both values.
    for (UBYTE unit : {UBYTE(0), UBYTE(5)})
    {
        SCOPED_TRACE(int(unit));
        cFXManagerDriver& d = Build(unit);
        // Drops the words written while the unit was built. The comparison below must see only
        // what the configuration writes.
        Writes();
        const ULONG y = d.GetYParamBlock();

        cExpectedFXWrites verb = GatedHead(d);
        // Fourteen fixed words fill P+0 to P+13, which is why the tap delays begin at P+14.
        verb.Block('Y', y, {16, 502, 49, 80, 138, 236, 4000, 16, 173, 67, 297, 48, 614, 617});
        d.GatedVerbConstIni();
        const std::vector<sFXDSPWord> verbWords = Writes();
        // This must be an ASSERT: the code below takes iterators and a raw pointer past the
        // header, and a shorter list would be read out of bounds.
        ASSERT_EQ(verbWords.size(), verb.mWords.size() + cTaps);
        EXPECT_EQ(std::vector<sFXDSPWord>(verbWords.begin(), verbWords.begin() + long(verb.mWords.size())),
                  verb.mWords);
        // Delays to P+14..P+141 in order: 42 rising to 8149, then 86 rising to 15383.
        const sFXDSPWord* taps = verbWords.data() + verb.mWords.size();
        for (int i = 0; i < cTaps; ++i)
            EXPECT_EQ(taps[i].mAddress, y + 14 + ULONG(i));
        EXPECT_EQ(taps[0].mWord, 98u);
        EXPECT_EQ(taps[41].mWord, 8149u);
        EXPECT_EQ(taps[42].mWord, 1u);
        EXPECT_EQ(taps[127].mWord, 15383u);
        // Tap 42 is left out because the second run starts there and the delay drops from 8149 to
        // 1. Within a run every delay must be larger than the one before it.
        for (int i = 1; i < cTaps; ++i)
            if (i != 42)
                EXPECT_GT(taps[i].mWord, taps[i - 1].mWord) << i;
        const ULONG delays[128] = {
            98,    181,   268,   598,   937,   1189,  1333,  1356,  1733,  1969,  2098,  2207,  2320,  2474,  2542,
            2725,  2974,  3062,  3425,  3694,  3890,  4108,  4572,  4928,  5085,  5292,  5596,  5984,  6108,  6336,
            6720,  6940,  7033,  7036,  7380,  7575,  7644,  7664,  7850,  8073,  8114,  8149,  1,     147,   665,
            882,   1088,  1197,  1315,  1464,  1519,  1836,  2091,  2175,  2247,  2287,  2328,  2380,  2402,  2461,
            2590,  2896,  2923,  2979,  3010,  3285,  3448,  3606,  3916,  4207,  4509,  4621,  4804,  4958,  4996,
            4999,  5530,  5824,  5919,  6012,  6191,  6366,  6432,  6446,  6523,  6539,  6625,  6730,  6760,  6772,
            6826,  6915,  7045,  7267,  7404,  7531,  7844,  8044,  8180,  8247,  8804,  9094,  9143,  9409,  9798,
            9979,  10387, 10508, 10635, 10828, 10852, 10982, 11291, 11566, 12259, 12708, 13070, 13475, 13828, 14439,
            14566, 14586, 14935, 14954, 15000, 15115, 15314, 15383,
        };
        for (int i = 0; i < 128; ++i)
            EXPECT_EQ(taps[i].mWord, delays[i]) << "tap " << i;

        // The resonator's configuration ends after its fourteen fixed words. It writes no tap
        // delays, so those in P+14 onward must come from the frequency parameter when the program
        // is loaded.
        cExpectedFXWrites res = GatedHead(d);
        res.Block('Y', y, {16, 379, 25, 80, 200, 75, 4000, 16, 41, 64, 144, 48, 248, 599});
        d.GatedResonatorConstIni();
        EXPECT_EQ(Writes(), res.mWords);
    }
}

// ---------------------------------------------------------------------------
// Gated reverb and resonator: the envelope.

TEST_F(FXGatedRotaryTest, GatedEnvelope_EdgeCases_HoldRampAndRelease)
{
    // Pattern 2: the first output every even tap, the second all but 1 mod 4.
    const auto t1 = [](int i) { return i % 2 == 0 ? SLONG(cPatternTwoGain) : 0; };
    const auto t2 = [](int i) { return i % 4 == 1 ? 0 : SLONG(cPatternTwoGain); };
    sGains g;

    // Attack 0, hold 500, release 0: the pattern unchanged.
    cFXManagerDriver::GetGatedTapGains(2, 0, 500, 0, g);
    // A hold of 500 spans all 128 slots at full gain, so this call shows the bare pattern. The
    // pattern tests further down use the same envelope for that reason.
    for (int i = 0; i < cTaps; ++i)
    {
        EXPECT_EQ(g.mFirst[i], t1(i)) << i;
        EXPECT_EQ(g.mSecond[i], t2(i)) << i;
    }

    // Attack 500: a linear rise in steps of 8/1024, from 0 to 1016/1024.
    cFXManagerDriver::GetGatedTapGains(2, 500, 0, 0, g);
    // Slot i is scaled by 8 * i / 1024, so slot 0 is silent and slot 127 reaches 1016/1024, just
    // short of full gain. For slot 127 that makes 912347 * 1016 / 1024 = 905219 after truncation.
    for (int i = 0; i < cTaps; ++i)
    {
        EXPECT_EQ(g.mFirst[i], SLONG(8LL * i * t1(i) / 1024)) << i;
        EXPECT_EQ(g.mSecond[i], SLONG(8LL * i * t2(i) / 1024)) << i;
    }
    EXPECT_EQ(g.mFirst[0], 0);
    EXPECT_EQ(g.mSecond[127], SLONG(1016LL * cPatternTwoGain / 1024));

    // Release 100 ms alone: 26214 units, steps of 40/1024, silent from slot 26.
    cFXManagerDriver::GetGatedTapGains(2, 0, 0, 100, g);
    // The factor falls from 1024 by 40 a slot. Slot 25 would still have 24, and slot 26 would have
    // -16, which has to become 0 and not a gain of reversed sign.
    for (int i = 0; i < cTaps; ++i)
    {
        const long long f = i < 26 ? 1024 - 40 * i : 0;
        EXPECT_EQ(g.mFirst[i], SLONG(t1(i) * f / 1024)) << i;
        EXPECT_EQ(g.mSecond[i], SLONG(t2(i) * f / 1024)) << i;
    }
    // Slot 24 is the last one heard: its factor is 1024 - 960 = 64, giving 57021. Slot 25 is
    // silent in both outputs of the pattern anyway, so slot 26, an even tap with a gain in the
    // pattern, is the one that proves the release has ended.
    EXPECT_EQ(g.mFirst[24], SLONG(912347LL * 64 / 1024));
    EXPECT_EQ(g.mFirst[26], 0);
}

TEST_F(FXGatedRotaryTest, GatedPatterns_ListedGainsTurnTakingAndFallBackToPatternZero)
{
    sGains g;
    // Pattern 0, held: the listed first eight gains of each output.
    cFXManagerDriver::GetGatedTapGains(0, 0, 500, 0, g);
    // Where both outputs use a tap they share its gain and sign. Taps 1 and 5 are missing from the
    // first output, 2 and 7 from the second, and none of these eight is silent in both.
    const SLONG first[8] = {815199, 0, 811940, 810070, -749971, 0, -766018, -744360};
    const SLONG second[8] = {815199, 813367, 0, 810070, -749971, -798062, -766018, 0};
    // The zeros are counted over both outputs and the differing taps once per slot. The limits of
    // 20 are loose: they show that the dropped taps go on beyond the eight listed ones, without
    // fixing where they are.
    int zeros = 0;
    int differing = 0;
    for (int i = 0; i < cTaps; ++i)
    {
        if (i < 8)
        {
            EXPECT_EQ(g.mFirst[i], first[i]) << i;
            EXPECT_EQ(g.mSecond[i], second[i]) << i;
        }
        for (SLONG gain : {g.mFirst[i], g.mSecond[i]})
        {
            EXPECT_GE(gain, -880803) << i; // -0.105
            EXPECT_LE(gain, 922747) << i;  // +0.11
            zeros += gain == 0;
        }
        differing += g.mFirst[i] != g.mSecond[i];
    }
    EXPECT_GT(zeros, 20);
    EXPECT_GT(differing, 20);

    // A step above 3 (or below 0) takes pattern 0.
    for (int step : {4, 9, -1})
    {
        // The envelope is the one used for g, which still holds pattern 0 here, so any difference
        // could come only from the choice of pattern.
        sGains other;
        cFXManagerDriver::GetGatedTapGains(step, 0, 500, 0, other);
        EXPECT_EQ(std::vector<SLONG>(other.mFirst, other.mFirst + cTaps),
                  std::vector<SLONG>(g.mFirst, g.mFirst + cTaps));
        EXPECT_EQ(std::vector<SLONG>(other.mSecond, other.mSecond + cTaps),
                  std::vector<SLONG>(g.mSecond, g.mSecond + cTaps));
    }

    // Pattern 1: eight gains repeated; the outputs take turns every 32 taps.
    cFXManagerDriver::GetGatedTapGains(1, 0, 500, 0, g);
    // Tap 41 shows the rule: 41 / 32 is 1, so it is the second output's turn, and 41 % 8 is 1, so
    // its gain is 662734 while the first output gets 0.
    const SLONG repeated[8] = {835199, 662734, -811940, 860070, -749971, 799971, -766018, -824360};
    for (int i = 0; i < cTaps; ++i)
    {
        const bool firstsTurn = (i / 32) % 2 == 0;
        EXPECT_EQ(g.mFirst[i], firstsTurn ? repeated[i % 8] : 0) << i;
        EXPECT_EQ(g.mSecond[i], firstsTurn ? 0 : repeated[i % 8]) << i;
    }

    // Pattern 3 is pattern 2.
    sGains two;
    // The second output is compared in full. For the first, slots 0 and 1 are enough to show the
    // even-only pattern.
    cFXManagerDriver::GetGatedTapGains(2, 0, 500, 0, two);
    cFXManagerDriver::GetGatedTapGains(3, 0, 500, 0, g);
    EXPECT_EQ(std::vector<SLONG>(g.mSecond, g.mSecond + cTaps), std::vector<SLONG>(two.mSecond, two.mSecond + cTaps));
    EXPECT_EQ(g.mFirst[0], SLONG(cPatternTwoGain));
    EXPECT_EQ(g.mFirst[1], 0);
}

// Attack, hold and release share a total of 500, and FitGatedEnvelope changes its three arguments
// in place to keep within it.
TEST_F(FXGatedRotaryTest, GatedFit_TheExcessComesOffReleaseThenHoldThenAttack)
{
    struct sCase
    {
        int mIn[3];
        int mOut[3];
    };
    // With 450, 100, 20 the sum is 70 too long: the release gives up its 20 and the hold the other
    // 50, leaving 450, 50, 0. A sum of exactly 500 is left alone, and an attack of 600 is itself
    // cut to 500.
    const sCase cases[] = {
        {{300, 300, 300}, {300, 200, 0}}, // the Part's resonator case
        {{100, 200, 200}, {100, 200, 200}}, {{450, 100, 20}, {450, 50, 0}},
        {{500, 500, 500}, {500, 0, 0}},     {{600, 0, 0}, {500, 0, 0}},
    };
    for (const sCase& c : cases)
    {
        int a = c.mIn[0];
        int h = c.mIn[1];
        int e = c.mIn[2];
        cFXManagerDriver::FitGatedEnvelope(a, h, e);
        EXPECT_EQ(a, c.mOut[0]) << c.mIn[0] << " " << c.mIn[1] << " " << c.mIn[2];
        EXPECT_EQ(h, c.mOut[1]);
        EXPECT_EQ(e, c.mOut[2]);
    }
}

// ---------------------------------------------------------------------------
// Gated reverb and resonator: through a unit.

TEST_F(FXGatedRotaryTest, GatedVerb_EdgeCases_WordsInWordsWrittenInOrder)
{
    MakeUnit();
    Recall(IFX_GATED_VERB_PROG, {});
    struct sCase
    {
        const char* mName;
        eIFXDSPParamType mType;
        int mStep;
        std::vector<std::pair<int, ULONG>> mRampWrites; // R+n = word (P+n when n is negative: P+(-n-1))
    };
    // Packs a P offset into a negative number so that P and R addresses can share one list. p(0)
    // is -1, and the loop turns it back with -(-1) - 1 = 0. Without the shift by one, P+0 could
    // not be told from R+0.
    const auto p = [](int n) { return -n - 1; };
    // The pre-delay is written in samples, 48 to the millisecond: 170 * 48 = 8160. The diffusion
    // words at step 5 are half those at step 10, rounded down: 0x3FFFFF becomes 2097151 and
    // -4194305 becomes -2097153. A rewrite that truncates toward zero would be off by one in the
    // negative word.
    const sCase cases[] = {
        {"pre-delay 170 ms", IFX_GV_PREDELAY_PARAM, 170, {{p(0), 8160}}},
        {"pre-delay 0", IFX_GV_PREDELAY_PARAM, 0, {{p(0), 0}}},
        {"width 0", IFX_GV_WIDTH_PARAM, 0, {{133, 4996776}, {134, 4996776}}},
        {"width 1", IFX_GV_WIDTH_PARAM, 1, {{133, cUnityWord}, {134, 0}}},
        {"width 2", IFX_GV_WIDTH_PARAM, 2, {{133, 0x7A0000}, {134, 0xD80000}}},
        // F(0) is 0, not the negative word -1.
        {"diffusion 0", IFX_GV_DIFFUSION_PARAM, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"diffusion 5",
         IFX_GV_DIFFUSION_PARAM,
         5,
         {{0, 2097151}, {1, 2097151}, {2, 1145044}, {3, Word(-851444)}, {4, Word(-2097153)}}},
        {"diffusion 10",
         IFX_GV_DIFFUSION_PARAM,
         10,
         {{0, 0x3FFFFF}, {1, 0x3FFFFF}, {2, 2290089}, {3, Word(-1702888)}, {4, Word(-4194305)}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Move away first, so that the case's word is a change.
        Change(IFX_GATED_VERB_PROG, c.mType, IFX_NO_SPARAM, StepWord(c.mStep == 0 ? 1 : 0));
        // Builds the exact list expected from this one change. A word written twice, or a
        // neighbour rewritten needlessly, makes the lists differ.
        std::vector<sFXDSPWord> expected;
        for (const auto& w : c.mRampWrites)
            expected.push_back({'Y', w.first < 0 ? P(-w.first - 1) : R(w.first), w.second});
        EXPECT_EQ(Change(IFX_GATED_VERB_PROG, c.mType, IFX_NO_SPARAM, StepWord(c.mStep)), expected);
    }
}

TEST_F(FXGatedRotaryTest, GatedVerb_EnvelopeChange_RewritesEveryWeightInSlotOrder)
{
    MakeUnit(3);
    // The release is not set here. An attack of 500 takes the whole envelope, so the expected
    // gains below are computed with hold and release at 0.
    Recall(IFX_GATED_VERB_PROG,
           {{IFX_GV_REF_PATTERN_PARAM, IFX_NO_SPARAM, StepWord(2)}, {IFX_GV_HOLD_PARAM, IFX_NO_SPARAM, StepWord(0)}});
    sGains g;
    cFXManagerDriver::GetGatedTapGains(2, 500, 0, 0, g);
    EXPECT_EQ(Change(IFX_GATED_VERB_PROG, IFX_GV_ATTACK_PARAM, IFX_NO_SPARAM, StepWord(500)), WeightWrites(g));
    // Guards against a comparison of two silent lists: slot 2 must carry 912347 * 16 / 1024 =
    // 14255.
    EXPECT_EQ(g.mFirst[2], SLONG(16LL * cPatternTwoGain / 1024));

    cFXManagerDriver::GetGatedTapGains(1, 500, 0, 0, g);
    // Slot 0 has weight 0 before and after this change, because the attack starts from silence,
    // and it is still expected in the list. The weights are sent as a full set, not as
    // differences.
    EXPECT_EQ(Change(IFX_GATED_VERB_PROG, IFX_GV_REF_PATTERN_PARAM, IFX_NO_SPARAM, StepWord(1)), WeightWrites(g));
}

TEST_F(FXGatedRotaryTest, GatedRes_LoadFitsTheEnvelopeAndWritesEveryTapOverThePreviousProgram)
{
    MakeUnit();
    // The reverb leaves its first run's last delay (8149) in P+55.
    const std::vector<sFXDSPWord> verb = Recall(IFX_GATED_VERB_PROG, {});
    // P+55 is tap 41, the last of the first run (14 + 41). Its old value is checked here so that
    // finding 830 there later proves that the resonator replaced it.
    EXPECT_EQ(LastWrite(verb, 'Y', P(55)), 8149);

    // The three envelope times add up to 900. The fit removes the release and cuts the hold to
    // 200, so the weights must match 300, 200, 0 and not the values recalled.
    const std::vector<sFXDSPWord> res =
        Recall(IFX_GATED_RES_PROG, {{IFX_GV_ATTACK_PARAM, IFX_NO_SPARAM, StepWord(300)},
                                    {IFX_GV_HOLD_PARAM, IFX_NO_SPARAM, StepWord(300)},
                                    {IFX_GV_RELEASE_PARAM, IFX_NO_SPARAM, StepWord(300)},
                                    {IFX_GR_FREQ_PARAM, IFX_NO_SPARAM, StepWord(0)}});
    // The fixed pattern step 3 under A 300, H 200, E 0.
    sGains g;
    cFXManagerDriver::GetGatedTapGains(3, 300, 200, 0, g);
    for (int i = 0; i < cTaps; ++i)
    {
        EXPECT_EQ(LastWrite(res, 'Y', R(5 + i)), g.mFirst[i]) << i;
        EXPECT_EQ(LastWrite(res, 'Y', R2(15 + i)), g.mSecond[i]) << i;
    }
    // Spacing 20: 10, 30, ... in both groups; the first group's 42nd word is
    // the resonator's too.
    const std::vector<ULONG> delays = TapDelays(res);
    // The two groups of 42 and 86 taps both restart at half the spacing. They are checked apart
    // because the delay falls back to 10 at tap 42.
    for (int i = 0; i < 42; ++i)
        EXPECT_EQ(delays[size_t(i)], ULONG(10 + 20 * i)) << i;
    for (int i = 0; i < 86; ++i)
        EXPECT_EQ(delays[size_t(42 + i)], ULONG(10 + 20 * i)) << i;
    // The last tap of each group: 10 + 20 * 41 = 830 and 10 + 20 * 85 = 1710.
    EXPECT_EQ(delays[41], 830u);
    EXPECT_EQ(delays[127], 1710u);
}

TEST_F(FXGatedRotaryTest, GatedRes_FrequencySteps_SpacingLawAndCaps)
{
    struct sCase
    {
        int mStep;
        ULONG mSpacing;
    };
    // The steps sit on both sides of the points where the slope changes. The listed spacings rise
    // by 1 a step up to 34, by 2 up to 68 and by 3 up to 100: 20 + 34 = 54, 54 + 2 * 34 = 122, 122
    // + 3 * 32 = 218.
    const sCase cases[] = {{0, 20}, {34, 54}, {35, 56}, {68, 122}, {69, 125}, {100, 218}};
    for (const sCase& c : cases)
    {
        ULONG delays[cTaps];
        cFXManagerDriver::GetGatedResonatorDelays(c.mStep, delays);
        SCOPED_TRACE(c.mStep);
        for (int group = 0; group < 2; ++group)
        {
            const int first = group == 0 ? 0 : 42;
            const int count = group == 0 ? 42 : 86;
            // The two groups have different upper limits for their delays, and a tap that would
            // pass its group's limit stays on it.
            const ULONG cap = group == 0 ? 8100 : 16300;
            for (int i = 0; i < count; ++i)
            {
                // At step 100 the spacing is 218, so tap 0 is at 109 and tap 36 at 7957. Tap 37
                // would be at 8175, so it and the rest of the first group share 8100. An odd
                // spacing is halved downward: 125 starts at 62.
                const ULONG v = (c.mSpacing >> 1) + c.mSpacing * ULONG(i);
                EXPECT_EQ(delays[first + i], v <= cap ? v : cap) << first + i;
            }
        }
    }
    ULONG delays[cTaps];
    cFXManagerDriver::GetGatedResonatorDelays(100, delays);
    EXPECT_EQ(delays[0], 109u);
    EXPECT_EQ(delays[1], 327u);
    EXPECT_EQ(delays[41], 8100u);
    EXPECT_EQ(delays[127], 16300u);

    // A step beyond 0..100 takes the nearest end.
    cTraceCapture trace;
    ULONG beyond[cTaps];
    cFXManagerDriver::GetGatedResonatorDelays(120, beyond);
    // delays still holds the result of step 100, the end that 120 must fall back to. Step -3 must
    // fall back to step 0, whose first delay is 10.
    EXPECT_EQ(std::vector<ULONG>(beyond, beyond + cTaps), std::vector<ULONG>(delays, delays + cTaps));
    cFXManagerDriver::GetGatedResonatorDelays(-3, beyond);
    EXPECT_EQ(beyond[0], 10u);
    EXPECT_TRUE(trace.Contains("GR Freq step 120 outside 0 to 100"));
}

TEST_F(FXGatedRotaryTest, GatedVerb_ATypeOfAnotherFamily_IsTracedByTheFamilyAndChangesNothing)
{
    MakeUnit();
    Recall(IFX_GATED_VERB_PROG, {});
    cTraceCapture trace;
    // Calls the family's handler directly with a rotary type. Recall has already returned the
    // load's words, so the record is empty before this call and must stay empty.
    mNet->ProcessGatedVerbParameters({IFX_ROTARY_SPEED_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0});
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(trace.Contains("No Gated Verb parameters handled: param type 0x62"));
}

// ---------------------------------------------------------------------------
// Rotary speaker.

TEST_F(FXGatedRotaryTest, Rotary_EdgeCases_WordsInWordsWrittenInOrder)
{
    MakeUnit();
    Recall(IFX_ROTATOR_PROG, {});
    struct sWrite
    {
        char mBlock; // 'P' or 'R'
        int mOffset;
        ULONG mWord;
    };
    struct sCase
    {
        const char* mName;
        eIFXDSPParamType mType;
        int mStep;
        std::vector<sWrite> mWrites;
    };
    const ULONG wide1 = CoeffOf(-1536);
    // These cases run in order on one unit, and nothing is reset between them, so each starts from
    // the state the one before it left. Motor stop follows a running motor, and mains 50 Hz
    // follows 60 Hz so that it is a change again. Inserting or moving a case can turn a later one
    // into a repeat of the current value. P+0 is 1 while the motor runs and 0 when it stops, and
    // P+1 carries the speed word, which goes to the step 1 word on a stop.
    const sCase cases[] = {
        {"speed 20", IFX_ROTARY_SPEED_PARAM, 20, {{'P', 1, 7488634}, {'P', 0, 1}, {'P', 2, 112440}, {'P', 5, 112440}}},
        {"speed 1, motor running",
         IFX_ROTARY_SPEED_PARAM,
         1,
         {{'P', 1, 112440}, {'P', 0, 1}, {'P', 2, 112440}, {'P', 5, 112440}}},
        {"motor stop", IFX_ROTARY_MOTOR_STOP_PARAM, 1, {{'P', 1, 112440}, {'P', 0, 0}}},
        {"mains 60 Hz", IFX_ROTARY_MAINS_FREQ_PARAM, 1, {{'R', 6, 65882}}},
        {"mains 50 Hz", IFX_ROTARY_MAINS_FREQ_PARAM, 0, {{'R', 6, 54901}}},
        {"mains depth 2", IFX_ROTARY_MAINS_DEPTH_PARAM, 2, {{'R', 37, 20971}}},
        {"mains depth 1", IFX_ROTARY_MAINS_DEPTH_PARAM, 1, {{'R', 37, 66270}}},
        {"mains depth 3", IFX_ROTARY_MAINS_DEPTH_PARAM, 3, {{'R', 37, 0}}},
        {"balance 40", IFX_ROTARY_BALANCE_PARAM, 40, {{'R', 26, cUnityWord}, {'R', 27, 83886}}},
        {"balance 0", IFX_ROTARY_BALANCE_PARAM, 0, {{'R', 26, 83886}, {'R', 27, cUnityWord}}},
        {"balance 21", IFX_ROTARY_BALANCE_PARAM, 21, {{'R', 26, cUnityWord}, {'R', 27, 7969177}}},
        {"balance 20", IFX_ROTARY_BALANCE_PARAM, 20, {{'R', 26, cUnityWord}, {'R', 27, cUnityWord}}},
        {"width 20", IFX_ROTARY_WIDTH_PARAM, 20, {{'R', 28, cUnityWord}, {'R', 29, CoeffOf(-32767)}}},
        {"width 1", IFX_ROTARY_WIDTH_PARAM, 1, {{'R', 28, wide1}, {'R', 29, wide1}}},
        {"deflectors 1", IFX_ROTARY_DEFLECTORS_PARAM, 1, {{'P', 18, 0}, {'R', 17, 29}}},
        {"deflectors 0", IFX_ROTARY_DEFLECTORS_PARAM, 0, {{'P', 18, cUnityWord}, {'R', 17, 19}}},
        {"microphones 2", IFX_ROTARY_MICROPHONES_PARAM, 2, {{'P', 15, cUnityWord}, {'P', 16, cUnityWord}}},
        {"microphones 3", IFX_ROTARY_MICROPHONES_PARAM, 3, {{'P', 15, 0}, {'P', 16, cUnityWord}}},
        {"microphones 1", IFX_ROTARY_MICROPHONES_PARAM, 1, {{'P', 15, cUnityWord}, {'P', 16, 0}}},
        {"separation 2047", IFX_ROTARY_MIC_SEPARATION_PARAM, 2047, {{'P', 14, 2047}}},
        {"drive on at 850 (drive is 850)",
         IFX_ROTARY_DRIVE_BY_PARAM,
         1,
         {{'R', 30, 1032192},
          {'R', 31, 4096},
          {'R', 32, Word(-196608)},
          {'R', 33, 4096},
          {'R', 34, 262144},
          {'R', 35, 0},
          {'R', 36, 3584}}},
        {"drive 1000",
         IFX_ROTARY_DRIVE_PARAM,
         1000,
         {{'R', 30, 917504},
          {'R', 31, Word(-1572864)},
          {'R', 32, Word(-1572864)},
          {'R', 33, 2097152},
          {'R', 34, 2097152},
          {'R', 35, 0},
          {'R', 36, 0}}},
        {"drive bypassed",
         IFX_ROTARY_DRIVE_BY_PARAM,
         0,
         {{'R', 30, 0xC0000}, {'R', 31, 0}, {'R', 32, 0}, {'R', 33, 0}, {'R', 34, 0}, {'R', 35, 0}, {'R', 36, 0}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::vector<sFXDSPWord> expected;
        for (const sWrite& w : c.mWrites)
            expected.push_back({'Y', w.mBlock == 'P' ? P(w.mOffset) : R(w.mOffset), w.mWord});
        // A P or R address is compared together with its word, so the same value sent to the wrong
        // offset fails too.
        EXPECT_EQ(Change(IFX_ROTATOR_PROG, c.mType, IFX_NO_SPARAM, StepWord(c.mStep)), expected);
    }
}

TEST_F(FXGatedRotaryTest, Rotary_BackPanel_LiftsReturnEQBandThreeThenSetsItsWord)
{
    MakeUnit();
    Recall(IFX_ROTATOR_PROG, {});
    // The starting gain is checked first, since the test is about the lift from 0x8000 to 0x8600
    // and the return.
    ASSERT_EQ(mNet->GetPEQGain(3), 0x8000);
    std::vector<sFXDSPWord> on = Change(IFX_ROTATOR_PROG, IFX_ROTARY_BACK_PANEL_PARAM, IFX_NO_SPARAM, StepWord(1));
    EXPECT_EQ(mNet->GetPEQGain(3), 0x8600);
    // Keeps back() below from being called on an empty list, which would be undefined.
    ASSERT_GT(on.size(), 1u);
    EXPECT_EQ(on.back(), (sFXDSPWord{'Y', P(17), cUnityWord}));
    // The band's coefficients went to the DSP before it, handed over by its address.
    ASSERT_EQ(on.size(), 7u);
    // The band's target address comes sixth, after five other words, and the panel's own word is
    // the seventh and last. A change of this order would alter when the band's new filter is
    // handed over.
    EXPECT_EQ(on[5], (sFXDSPWord{'X', cFXManagerNetObjectBase::cBiquadStagingAddress, mNet->GetPEQTargetAddress(3)}));

    std::vector<sFXDSPWord> off = Change(IFX_ROTATOR_PROG, IFX_ROTARY_BACK_PANEL_PARAM, IFX_NO_SPARAM, StepWord(0));
    EXPECT_EQ(mNet->GetPEQGain(3), 0x8000);
    EXPECT_EQ(off.back(), (sFXDSPWord{'Y', P(17), 0}));
}

TEST_F(FXGatedRotaryTest, Rotary_StepsOutsideTheTables_TakeTheNearestEnd)
{
    // The capture has to exist before the calls, or their trace lines would be missed.
    cTraceCapture trace;
    EXPECT_EQ(cFXManagerDriver::GetRotarySpeedWord(1), 112440);
    EXPECT_EQ(cFXManagerDriver::GetRotarySpeedWord(0), 112440);
    EXPECT_EQ(cFXManagerDriver::GetRotarySpeedWord(27), 7488634);
    EXPECT_TRUE(trace.Contains("Speed step 27 outside 1 to 20: step 20 used"));

    struct sCase
    {
        int mStep;
        ULONG mFirst;
        ULONG mSecond;
    };
    // Above 40 the table was read at a negative index.
    const sCase balance[] = {{41, cUnityWord, 83886}, {63, cUnityWord, 83886}, {-1, 83886, cUnityWord}};
    for (const sCase& c : balance)
    {
        ULONG first = 0;
        ULONG second = 0;
        cFXManagerDriver::GetRotaryBalanceWords(c.mStep, first, second);
        EXPECT_EQ(first, c.mFirst) << c.mStep;
        EXPECT_EQ(second, c.mSecond) << c.mStep;
    }
    EXPECT_TRUE(trace.Contains("Balance step 41 outside 0 to 40: step 40 used"));

    SLONG first = 0;
    SLONG second = 0;
    // Width 24 lies beyond the last step and must give the same pair as width 20 in the table of
    // cases above.
    cFXManagerDriver::GetDelayWidthCoeffs(24, first, second);
    EXPECT_EQ(ULONG(first), cUnityWord);
    EXPECT_EQ(ULONG(second), CoeffOf(-32767));
}

TEST_F(FXGatedRotaryTest, RotaryBalance_EveryStepTakesItsSidesEntry_TheCentreBothAtUnity)
{
    // 0.01, then 0.05 to 0.95 in steps of 0.05.
    const ULONG balance[20] = {83886,   419430,  838860,  1258291, 1677721, 2097152, 2516582,
                               2936012, 3355443, 3774873, 4194304, 4613734, 5033164, 5452595,
                               5872025, 6291456, 6710886, 7130316, 7549747, 7969177};
    for (int step = 0; step <= 40; ++step)
    {
        SCOPED_TRACE(step);
        // The start value 1 is neither a table entry nor unity, so an output that the call leaves
        // unwritten fails.
        ULONG first = 1;
        ULONG second = 1;
        cFXManagerDriver::GetRotaryBalanceWords(step, first, second);
        // One side stays at unity while the other is lowered. Step 19 gives the first word entry
        // 19 (0.95), and step 21 gives the second word the same entry through 40 - 21. Step 20
        // meets neither condition, so the table is not used and both are at unity.
        EXPECT_EQ(first, step < 20 ? balance[step] : cUnityWord);
        EXPECT_EQ(second, step > 20 ? balance[40 - step] : cUnityWord);
    }
}

TEST_F(FXGatedRotaryTest, RotaryDrive_AValueBeyondThe32BitRange_BecomesTheMostNegativeWord)
{
    // Seven words, the ones a unit writes to R+30 to R+36.
    SLONG words[7];
    // h = 30: C = 2^118 overflows every word that carries it.
    cFXManagerDriver::GetRotaryDriveWords(3000, true, words);
    // Fixes the result for values that no 32-bit word can hold. Clamping to the largest positive
    // number, or wrapping, would change these words.
    EXPECT_EQ(words[1], SLONG(INT32_MIN));
    EXPECT_EQ(words[3], SLONG(INT32_MIN));
    EXPECT_EQ(words[5], 0);
    // With the drive off, the first word does not depend on the amount: 3000 gives the same
    // 0xC0000 that the unit writes when it is bypassed at 1000.
    cFXManagerDriver::GetRotaryDriveWords(3000, false, words);
    EXPECT_EQ(words[0], 0xC0000);
}

TEST_F(FXGatedRotaryTest, RotaryConstIni_WordsInOrder_AndItsFilterSections)
{
    cFXManagerDriver& d = Build(1);
    Writes();
    const ULONG y = d.GetYParamBlock();
    const ULONG r = d.GetRampBlock();
    cExpectedFXWrites e;
    // The third X word, r+119, points to the filter sections checked below. The Y block fills P+0
    // to P+28, so the last X word, y+29, is the address right after it. Three pairs, at R+0, R+2
    // and R+5, are written to Y and X alike. The run from R+7 ends at R+29, and the next word is
    // R+37: the seven between them belong to the drive and are not written here.
    e.Block('X', d.GetProgramInitWord(), {0})
        .Block('X', d.GetXParamBlock(),
               {1, d.GetRampBlock2(), r + 119, d.GetMemArea(2), d.GetMemArea(3), d.GetMemArea(4), d.GetMemArea(5),
                d.GetMemArea(6), d.GetMemArea(3) + 8192, d.GetMemArea(3) + 8256, d.GetMemArea(7),
                d.GetMemArea(7) + 2048, y + 29})
        .Block('Y', y, {0, 2048,       2048, 896,        2048, 2048,       128, 2048,       0, cUnityWord,
                        0, cUnityWord, 0,    cUnityWord, 0,    cUnityWord, 0,   cUnityWord, 0, 256,
                        0, 256,        0,    448,        0,    48,         0,   0,          0})
        .Block('Y', r, {0x200000, 2048})
        .Block('X', r, {0x200000, 2048})
        .Block('Y', r + 2, {0x200000, 2048})
        .Block('X', r + 2, {0x200000, 2048})
        .Block('Y', r + 4, {cUnityWord})
        .Block('Y', r + 5, {0x200000, 2048})
        .Block('X', r + 5, {0x200000, 2048})
        .Block('Y', r + 7,
               {2936012, 2516582,    cUnityWord, 0, 0,          0, 0,       0,          cUnityWord, 0,          29, 29,
                0,       cUnityWord, 0,          0, cUnityWord, 0, 5931584, cUnityWord, cUnityWord, cUnityWord, 0})
        .Block('Y', r + 37, {0});
    d.RotarySpeakerConstIni();
    const std::vector<sFXDSPWord> words = Writes();
    // The 50 extra words are five sections of five coefficients, each sent to both memories. The
    // loops below index into them without further checks, so the count has to be asserted.
    ASSERT_EQ(words.size(), e.mWords.size() + 50);
    EXPECT_EQ(std::vector<sFXDSPWord>(words.begin(), words.begin() + long(e.mWords.size())), e.mWords);

    // Five sections at R+119 to R+143, each word to Y and then to X, the last output first.
    const sFXDSPWord* section = words.data() + e.mWords.size();
    double c[5][5]; // b0, b1, b2, c1, c2 of each section
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 5; ++k)
        {
            // A section takes ten entries, and Y and X alternate within it. Section 2, coefficient
            // 3 is therefore at 26 for Y and 27 for X.
            const sFXDSPWord& wy = section[10 * s + 2 * k];
            const sFXDSPWord& wx = section[10 * s + 2 * k + 1];
            const ULONG address = r + 119 + ULONG(5 * s + k);
            // The Y word is compared with its own value, so this line checks only the block and
            // the address. The next line checks that X received the same value, and the
            // coefficients themselves are judged further down.
            EXPECT_EQ(wy, (sFXDSPWord{'Y', address, wy.mWord}));
            EXPECT_EQ(wx, (sFXDSPWord{'X', address, wy.mWord}));
            // The words arrive as c2, c1, b2, b1, b0, so 4 - k puts them back into the order of
            // the array. Dividing by 2^23 turns them into fractions.
            c[s][4 - k] = double(SLONG(wy.mWord)) / 8388608.0;
        }
    // The response of a section's words times its scale at the angle w.
    const auto response = [&c](int s, double scale, double w) {
        // One sample of delay at the angle w, with z2 as two samples.
        const std::complex<double> z1 = std::polar(1.0, -w);
        const std::complex<double> z2 = z1 * z1;
        const double* k = c[s];
        // The words are stored divided by the section's scale, so the scale multiplies both
        // halves. The feedback terms are subtracted from 1, which means c1 and c2 are stored with
        // the sign that adds the earlier outputs.
        return std::abs((k[0] + k[1] * z1 + k[2] * z2) * scale / (1.0 - (k[3] * z1 + k[4] * z2) * scale));
    };
    // The first four sections must have a magnitude of 1 at every angle tried, from DC almost to
    // Nyquist. Only their phase may vary.
    for (int s = 0; s < 4; ++s)
    {
        SCOPED_TRACE(s);
        // The band-passes' middle word is one half, the reciprocal of their scale 2.
        if (s < 3)
            EXPECT_EQ(section[10 * s + 4].mWord, 4194304u);
        for (double w : {0.0, 0.1, 0.4, 1.0, 2.5, 3.14159})
            EXPECT_NEAR(response(s, 2.0, w), 1.0, 2e-5) << w;
    }
    // The high shelf as written (the shared first-order formula, scale 8):
    // flat at DC, -15 dB at Nyquist, falling in between; half its cut lies
    // well below the 5500 Hz it is given.
    const ULONG shelf[5] = {0, 910490, 0, Word(-105145), 243231};
    // Section 4 starts at entry 40. By hand, with scale 8: at DC 138086 / 1048576 over 1 -
    // 0.868311 is 1, and at Nyquist 348376 / 1048576 over 1.868311 is 0.1778, or -15 dB.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(section[40 + 2 * k].mWord, shelf[k]) << k;
    EXPECT_NEAR(response(4, 8.0, 0.0), 1.0, 1e-4);
    EXPECT_NEAR(20.0 * std::log10(response(4, 8.0, 3.14159265)), -15.0, 0.01);
    // Starts above any gain expected of the shelf, so the first frequency has something to fall
    // below.
    double previous = 2.0;
    for (double hz : {500.0, 1000.0, 2000.0, 5500.0, 10000.0, 20000.0})
    {
        // Converts hertz to an angle at a sample rate of 48000.
        const double gain = response(4, 8.0, 2.0 * 3.14159265 * hz / 48000.0);
        EXPECT_LT(gain, previous) << hz;
        previous = gain;
    }
}

TEST_F(FXGatedRotaryTest, Rotary_LoadRunsTheConfigurationThenEveryParameter)
{
    MakeUnit(2);
    const std::vector<sFXDSPWord> load =
        Recall(IFX_ROTATOR_PROG, {{IFX_ROTARY_SPEED_PARAM, IFX_NO_SPARAM, StepWord(20)},
                                  {IFX_ROTARY_DRIVE_BY_PARAM, IFX_NO_SPARAM, StepWord(1)},
                                  {IFX_ROTARY_DRIVE_PARAM, IFX_NO_SPARAM, StepWord(1000)}});
    EXPECT_EQ(LastWrite(load, 'X', mDriver->GetXParamBlock() + 2), R(119));
    // Parameters left out of the recall show their own words, not those of the configuration. R+26
    // was set to unity by the configuration, and the load ends with 83886, the word of balance
    // step 0. R+6 likewise carries the 50 Hz word.
    ExpectLastY(load, {{P(1), 7488634}, {P(0), 1}, {R(30), 917504}, {R(6), 54901}, {R(26), 83886}, {P(14), 1}});
    // Twelve parameters belong to the program, and a load must not leave one of them waiting.
    for (UBYTE i = 0; i < 12; ++i)
        EXPECT_FALSE(mNet->IsParameterPending(i)) << int(i);
}

TEST_F(FXGatedRotaryTest, Rotary_ATypeItDoesNotHandle_IsTracedAndChangesNothing)
{
    MakeUnit();
    Recall(IFX_ROTATOR_PROG, {});
    cTraceCapture trace;
    // The handler is called directly with a type of the gated reverb, the reverse of the check
    // made on the reverb's handler.
    mNet->ProcessRotarySpeakerParameters({IFX_GV_WIDTH_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0});
    EXPECT_TRUE(trace.Contains("No Rotary parameters handled: param type 0x39"));
    EXPECT_TRUE(Writes().empty());
}

TEST_F(FXGatedRotaryTest, Rotary_WithoutACore_WritesNothing_ButTheBackPanelStillSetsItsBand)
{
    // The first argument, the core, is null. The net object is fetched again and given the clock,
    // because the one in mNet came from the driver just replaced.
    mDriver.reset(new cFXManagerDriver(nullptr, 0, nullptr, *mStorage, nullptr));
    mNet = static_cast<cFXManagerNetObject*>(mDriver->GetNetObject());
    mNet->SetClock(&mClock);
    Pump();
    // Lets the new driver finish its start before the recall, so that the empty lists below speak
    // for the recall and the change alone.
    TickUntilIdle();
    EXPECT_TRUE(Recall(IFX_ROTATOR_PROG, {}).empty());
    EXPECT_TRUE(Change(IFX_ROTATOR_PROG, IFX_ROTARY_BACK_PANEL_PARAM, IFX_NO_SPARAM, StepWord(1)).empty());
    // The return EQ band is state of the net object, so it is lifted even though no word can be
    // sent. The parameter also counts as done and is not kept pending for a core.
    EXPECT_EQ(mNet->GetPEQGain(3), 0x8600);
    EXPECT_FALSE(mNet->IsParameterPending(4));
}
