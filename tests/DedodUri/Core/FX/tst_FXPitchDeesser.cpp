/*
 * Drives the pitch shifter, de-esser and overdrive through a simulated "FX Manager" and compares
 * the DSP words it writes with lists worked out by hand or from shared formulas. A typical test
 * builds a unit, recalls a program with a few parameter words, changes one parameter and checks
 * the X and Y writes that follow, in their order. Static functions of the driver, such as the
 * pitch factor and the de-esser tables, are also checked alone. Where a parameter has to reach
 * another family's routine, a routed net object replaces the normal dispatch. Many tests end by
 * checking that no parameter is still pending, because a correct word alone does not show that the
 * parameter was acknowledged.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/EQ/cBiquadResponse.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "cFXFamilyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// An "FX Manager" whose dispatch sends one program's parameters to a chosen
// family routine: the overdrive's routine, which the engine never reaches,
// and the families' traces for types they do not handle.
class cPitchDeesserRoutedNetObject : public cFXManagerNetObject
{
public:
    using tRoute = void (cFXManagerNetObject::*)(const sIFXCCParameter&);
    using cFXManagerNetObject::cFXManagerNetObject;

    // Has the signature the driver's constructor takes as its factory, which is how MakeRoutedUnit
    // gets this class built in place of the ordinary net object.
    static cFXManagerNetObjectBase* Create(const sFXManagerNetObjectArgs& a)
    {
        return new cPitchDeesserRoutedNetObject(a.mName, a.mDriver, a.mFXNum, a.mTapTempo, *a.mStorage,
                                                a.mMonitorManager);
    }

    // Static because the driver builds the object through Create, whose arguments have no room for
    // a program or a route. Every instance shares the pair, and it outlives a single test, so it
    // has to be cleared between tests.
    static inline eIFXDSPProgType sProgram = IFX_EMPTY_RACK_PROG;
    static inline tRoute sRoute = nullptr;

protected:
    bool DispatchToFamily(const sIFXCCParameter& parameter) override
    {
        // A null sRoute, or any program other than sProgram, falls through to the ordinary
        // dispatch. A routed unit can therefore still run other programs normally, as the last
        // test does when it routes the de-esser and then recalls the overdrive.
        if (sRoute && GetProgType() == sProgram)
        {
            (this->*sRoute)(parameter);
            // Reported as dispatched even if the family only traced the type as unknown, so the
            // base dispatch never sees the same parameter a second time.
            return true;
        }
        return cFXManagerNetObject::DispatchToFamily(parameter);
    }
};

// Adds to the family fixture a way to build a unit with a redirected program, plus helpers that
// filter writes, check for pending parameters and encode signed values as parameter words.
// mDriver, mNet and mClock come from the base fixture and are shared by the helpers and the tests.
class FXPitchDeesserTest : public cFXFamilyFixture
{
protected:
    void TearDown() override
    {
        // Clearing sRoute is enough to switch the redirection off for the next test. sProgram may
        // keep its value, since DispatchToFamily tests the route first.
        cFXFamilyFixture::TearDown();
        cPitchDeesserRoutedNetObject::sRoute = nullptr;
    }

    // A unit whose program sends its parameters to route.
    void MakeRoutedUnit(eIFXDSPProgType program, cPitchDeesserRoutedNetObject::tRoute route)
    {
        // Set before the driver exists, so that whatever Pump and TickUntilIdle dispatch while the
        // unit starts up already follows the route.
        cPitchDeesserRoutedNetObject::sProgram = program;
        cPitchDeesserRoutedNetObject::sRoute = route;
        // The old driver is destroyed before the new one is constructed. With a single reset(new
        // ...) the new driver would be built first, and for a moment two would be working on the
        // same mCore and mStorage. From here until mNet is reassigned, the old mNet must not be
        // used.
        mDriver.reset();
        mDriver.reset(
            new cFXManagerDriver(mCore.get(), 0, nullptr, *mStorage, nullptr, &cPitchDeesserRoutedNetObject::Create));
        // The cast holds because Create returns a cPitchDeesserRoutedNetObject, which derives from
        // cFXManagerNetObject. The clock has to be set again as the object is new.
        mNet = static_cast<cFXManagerNetObject*>(mDriver->GetNetObject());
        mNet->SetClock(&mClock);
        Pump();
        TickUntilIdle();
        // Discards the words written during start-up, so the first list a test collects holds only
        // what the test itself caused.
        Writes();
    }

    // The Y words, and each hand-over of a return-EQ band (X staging word 0
    // = the band's address), in order.
    static std::vector<sFXDSPWord> YAndBandWrites(const std::vector<sFXDSPWord>& words)
    {
        // Dropping the other X words spares the tests from predicting the coefficients staged for
        // each band. The order of the kept words is unchanged, so a band handed over too early or
        // too late relative to a Y word still fails the comparison.
        std::vector<sFXDSPWord> kept;
        for (const sFXDSPWord& w : words)
            if (w.mMemory == 'Y' || (w.mMemory == 'X' && w.mAddress == cFXManagerNetObjectBase::cBiquadStagingAddress))
                kept.push_back(w);
        return kept;
    }
    sFXDSPWord BandHandOver(UBYTE band) const
    {
        // The value is the target address of the band in the current unit, so mNet must belong to
        // the unit whose writes are being compared.
        return {'X', cFXManagerNetObjectBase::cBiquadStagingAddress, mNet->GetPEQTargetAddress(band)};
    }
    bool NothingPending() const
    {
        // The index is a UBYTE, so cNumberOfFXParameters has to stay at 255 or below; with 256 the
        // comparison would always hold and the loop would not end.
        for (UBYTE i = 0; i < cFXManagerNetObject::cNumberOfFXParameters; ++i)
            if (mNet->IsParameterPending(i))
                return false;
        return true;
    }
    // A negative value wraps to the unsigned form in which words are recorded, so an expected
    // factor can be written as -4096 in a case and still compare equal.
    static ULONG Word(SLONG value) { return ULONG(value); }
    // 0x8000 stands for no shift, with one unit per cent: -100 gives 0x7F9C and 100 gives 0x8064.
    static UWORD CentsWord(int cents) { return UWORD(0x8000 + cents); }
    // 0x8000 is 0 dB and a unit is 1/256 dB, so -1536 gives 0x7A00 for -6 dB and 1536 gives 0x8600
    // for +6 dB. A plain word of 0 is far below that and is used for a level that is off.
    static UWORD GainWord(int gain) { return UWORD(0x8000 + gain); }
};

// ---------------------------------------------------------------------------
// Configurations.

TEST_F(FXPitchDeesserTest, ConstIni_WordsOfTheThreeConfigurations_ForAnEvenAndAnOddUnit)
{
    // Every expected address is derived from the blocks the driver reports, so one list serves
    // both units and shows that nothing is tied to the memory of unit 0.
    for (UBYTE unit : {UBYTE(0), UBYTE(7)})
    {
        SCOPED_TRACE(int(unit));
        cFXManagerDriver& d = Build(unit);
        Writes();
        const ULONG y = d.GetYParamBlock();
        const ULONG r = d.GetRampBlock();

        // Areas 3 and 7 each appear twice, the second time with an offset of 8192 or 2048, so
        // these two areas are divided rather than given out whole.
        cExpectedFXWrites pitch =
            ConfigurationHead(d, {d.GetMemArea(6), d.GetMemArea(2), d.GetMemArea(4), d.GetMemArea(5), d.GetMemArea(3),
                                  d.GetMemArea(3) + 8192, d.GetMemArea(7), d.GetMemArea(7) + 2048});
        // The same words are laid down for two voices 24 words apart: y + 2 and y + 26, y + 11 and
        // y + 35, y + 12 and y + 36. The pairs at r + 68 and r + 71 go to both Y and X memory. The
        // order of the calls is part of the expectation, because the lists are compared element by
        // element.
        pitch.Block('Y', y + 2, {0, 0xFFFFFFFF, 256})
            .Block('Y', r + 64, {cUnityWord})
            .Block('Y', y + 26, {0, 0xFFFFFFFF, 256})
            .Block('Y', r + 65, {cUnityWord})
            .Block('Y', y + 11, {0})
            .Block('Y', y + 35, {0})
            .Block('Y', y + 12, {0, 0})
            .Block('Y', y + 36, {0, 0})
            .Block('Y', r + 66, {cUnityWord, 0})
            .Block('Y', y + 48, {0, cUnityWord})
            .Block('Y', r + 68, {0x200000, 2048})
            .Block('X', r + 68, {0x200000, 2048})
            .Block('Y', y + 52, {0, cUnityWord})
            .Block('Y', r + 71, {0x200000, 2048})
            .Block('X', r + 71, {0x200000, 2048});
        // The window comes from the driver itself, so this part checks only where it lands and
        // that Y and X alternate for each entry. Its values are checked by the window test below.
        ULONG window[cFXManagerDriver::cPitchWindowLength];
        cFXManagerDriver::GetPitchWindow(window);
        for (ULONG i = 0; i < ULONG(cFXManagerDriver::cPitchWindowLength); ++i)
            pitch.Block('Y', r + i, {window[i]}).Block('X', r + i, {window[i]});
        d.PitchShiftConstIni();
        EXPECT_EQ(Writes(), pitch.mWords);

        cExpectedFXWrites deesser =
            ConfigurationHead(d, {y + 32, y + 41, y, d.GetMemArea(4), d.GetMemArea(5), y + 16, 0, 0});
        // Clears y to y + 3, y + 16 and y + 17, then the 20 words from y + 32 to y + 51. State
        // left there by an earlier program would otherwise carry over into the de-esser.
        deesser.Block('Y', y, {0, 0, 0, 0}).Block('Y', y + 16, {0, 0});
        for (ULONG n = 32; n <= 51; ++n)
            deesser.Block('Y', y + n, {0});
        d.DeesserConstIni();
        EXPECT_EQ(Writes(), deesser.mWords);

        // The overdrive's configuration is its head alone; any further word would make the lists
        // differ in length and fail.
        cExpectedFXWrites overdrive = ConfigurationHead(d, {r + 16, r + 32, 0, d.GetMemArea(4), d.GetMemArea(5)});
        d.OverdriveConstIni();
        EXPECT_EQ(Writes(), overdrive.mWords);
    }
}

TEST_F(FXPitchDeesserTest, PitchWindow_RisesFromZeroAsARaisedCosine)
{
    ULONG window[cFXManagerDriver::cPitchWindowLength];
    cFXManagerDriver::GetPitchWindow(window);
    EXPECT_EQ(window[0], 0u);
    for (int i = 0; i < cFXManagerDriver::cPitchWindowLength; ++i)
    {
        // cos(pi + a) = -cos(a): the window is (1 - cos(pi i / 65)) / 2 of full scale.
        const double raised = (1.0 - std::cos(cBiquadResponse::cPi * i / 65.0)) * 0.5 * 8388608.0;
        // Two units out of 8388608 leave room for rounding to whole words while still catching a
        // wrong divisor or phase.
        EXPECT_NEAR(double(window[i]), raised, 2.0) << i;
        if (i > 0)
            EXPECT_GT(window[i], window[i - 1]) << i;
    }
    // The divisor 65 keeps the last entry short of full scale. 0x800000 itself does not fit a
    // signed 24-bit word as a positive number, so reaching it would flip the sign.
    EXPECT_LT(window[cFXManagerDriver::cPitchWindowLength - 1], 0x800000u);
}

// ---------------------------------------------------------------------------
// Pitch shifters.

TEST_F(FXPitchDeesserTest, PitchFactor_IsTheRatioLessOneIn8192ths)
{
    // The word is (2^(cents / 1200) - 1) * 8192 with the fraction cut off. For -2500 the ratio is
    // about 0.23597, giving -6258.9 and the word -6258, so the cut is towards zero and not
    // downwards. An octave up gives (2 - 1) * 8192 = 8192, an octave down (0.5 - 1) * 8192 =
    // -4096.
    const struct
    {
        int mCents;
        SLONG mWord;
    } cases[] = {{0, 0}, {1200, 8192}, {-1200, -4096}, {-2500, -6258}, {2500, 26524}, {100, 487}, {700, 4082}};
    for (const auto& c : cases)
        EXPECT_EQ(cFXManagerDriver::GetPitchFactorWord(c.mCents), c.mWord) << c.mCents;
}

TEST_F(FXPitchDeesserTest, VocalShift_LoadAppliesTheFixedEntries)
{
    MakeUnit(2);
    // Only cents, semitones, octave and width are given here. The delay, level, LFO and modulation
    // words expected below therefore come from entries the program holds itself. Just the last
    // value at each address is compared, so the load may write an address several times on the
    // way.
    const std::vector<sFXDSPWord> load =
        Recall(IFX_VOCAL_SHIFT_PROG, {{IFX_PITCH_CENTS_PARAM, IFX_PITCH_SHIFT_LEFT_SPARAM, CentsWord(0)},
                                      {IFX_PITCH_SEMITONES_PARAM, IFX_PITCH_SHIFT_LEFT_SPARAM, StepWord(0)},
                                      {IFX_PITCH_OCTAVE_PARAM, IFX_PITCH_SHIFT_LEFT_SPARAM, StepWord(0)},
                                      {IFX_PITCH_CENTS_PARAM, IFX_PITCH_SHIFT_RIGHT_SPARAM, CentsWord(0)},
                                      {IFX_PITCH_SEMITONES_PARAM, IFX_PITCH_SHIFT_RIGHT_SPARAM, StepWord(0)},
                                      {IFX_PITCH_OCTAVE_PARAM, IFX_PITCH_SHIFT_RIGHT_SPARAM, StepWord(1)},
                                      {IFX_PITCH_WIDTH_PARAM, IFX_NO_SPARAM, StepWord(20)}});
    // Delay 0, 0 dB levels, LFO step 1 (0.1 Hz), no modulation.
    ExpectLastY(load, {{P(2), 0},
                       {P(26), 0},
                       {R(64), cUnityWord},
                       {R(65), cUnityWord},
                       {R(69), 108},
                       {R(72), 108},
                       {R(70), 0},
                       {R(73), 0},
                       {P(50), 0},
                       {P(51), 8192},
                       {R(66), cUnityWord},
                       {R(67), 0}});
    EXPECT_TRUE(NothingPending());
}

TEST_F(FXPitchDeesserTest, PitchShift_EdgeCases_WordsWrittenInOrder)
{
    MakeUnit(1);
    // mLoaded is recalled together with the program, then mChange is sent alone. mWrites must list
    // every word that this one change causes, in order, so an extra write fails as surely as a
    // wrong one.
    struct sCase
    {
        const char* mName;
        eIFXDSPProgType mProgram;
        std::vector<sFXSlotWord> mLoaded;
        sFXSlotWord mChange;
        std::vector<std::pair<ULONG, SLONG>> mWrites; // Y address, word
    };
    const eIFXDSPParamSubType L = IFX_PITCH_SHIFT_LEFT_SPARAM;
    const eIFXDSPParamSubType Rt = IFX_PITCH_SHIFT_RIGHT_SPARAM;
    // A change to any shift or modulation setting writes four words: left factor, right factor,
    // left depth, right depth, even if one voice alone changed. Shifts add up before conversion:
    // -100 cents, -12 semitones and -1 octave make -2500 cents. Linked voices both use the left's
    // settings, so 7 semitones give 4082 twice and the right's 100 cents do not show. Depth scales
    // the cents and not the word: half of +100 cents is 50 cents, which gives 240, whereas half of
    // 487 would be 243.
    const std::vector<sCase> cases = {
        {"octave up",
         IFX_VOCAL_SHIFT_PROG,
         {},
         {IFX_PITCH_OCTAVE_PARAM, L, StepWord(1)},
         {{P(50), 8192}, {P(51), 0}, {R(70), 0}, {R(73), 0}}},
        {"octave down",
         IFX_VOCAL_SHIFT_PROG,
         {},
         {IFX_PITCH_OCTAVE_PARAM, L, StepWord(-1)},
         {{P(50), -4096}, {P(51), 0}, {R(70), 0}, {R(73), 0}}},
        {"-2500 cents",
         IFX_VOCAL_SHIFT_PROG,
         {{IFX_PITCH_CENTS_PARAM, L, CentsWord(-100)}, {IFX_PITCH_SEMITONES_PARAM, L, StepWord(-12)}},
         {IFX_PITCH_OCTAVE_PARAM, L, StepWord(-1)},
         {{P(50), -6258}, {P(51), 0}, {R(70), 0}, {R(73), 0}}},
        {"+2500 cents on the right",
         IFX_VOCAL_SHIFT_PROG,
         {{IFX_PITCH_CENTS_PARAM, Rt, CentsWord(100)}, {IFX_PITCH_SEMITONES_PARAM, Rt, StepWord(12)}},
         {IFX_PITCH_OCTAVE_PARAM, Rt, StepWord(1)},
         {{P(50), 0}, {P(51), 26524}, {R(70), 0}, {R(73), 0}}},
        {"linked: the right cents change leaves both at the left's",
         IFX_VOCAL_SHIFT_PROG,
         {{IFX_PITCH_SEMITONES_PARAM, L, StepWord(7)}, {IFX_PITCH_LINK_PARAM, IFX_NO_SPARAM, StepWord(1)}},
         {IFX_PITCH_CENTS_PARAM, Rt, CentsWord(100)},
         {{P(50), 4082}, {P(51), 4082}, {R(70), 0}, {R(73), 0}}},
        {"unlinking gives the right its own settings",
         IFX_VOCAL_SHIFT_PROG,
         {{IFX_PITCH_SEMITONES_PARAM, L, StepWord(7)},
          {IFX_PITCH_OCTAVE_PARAM, Rt, StepWord(1)},
          {IFX_PITCH_LINK_PARAM, IFX_NO_SPARAM, StepWord(1)}},
         {IFX_PITCH_LINK_PARAM, IFX_NO_SPARAM, StepWord(0)},
         {{P(50), 4082}, {P(51), 8192}, {R(70), 0}, {R(73), 0}}},
        {"modulation on: depth 100 of +100 cents",
         IFX_PITCH_DOUBLER_PROG,
         {{IFX_PITCH_CENTS_PARAM, L, CentsWord(100)}, {IFX_PITCH_LFO_DEPTH_PARAM, L, StepWord(100)}},
         {IFX_PITCH_MOD_ON_PARAM, L, StepWord(1)},
         {{P(50), 487}, {P(51), 0}, {R(70), 487}, {R(73), 0}}},
        {"modulation off writes 0 whatever the depth",
         IFX_PITCH_DOUBLER_PROG,
         {{IFX_PITCH_CENTS_PARAM, Rt, CentsWord(100)}},
         {IFX_PITCH_LFO_DEPTH_PARAM, Rt, StepWord(100)},
         {{P(50), 0}, {P(51), 487}, {R(70), 0}, {R(73), 0}}},
        {"depth 50 of +100 cents is 50 cents",
         IFX_PITCH_DOUBLER_PROG,
         {{IFX_PITCH_CENTS_PARAM, Rt, CentsWord(100)}, {IFX_PITCH_MOD_ON_PARAM, Rt, StepWord(1)}},
         {IFX_PITCH_LFO_DEPTH_PARAM, Rt, StepWord(50)},
         {{P(50), 0}, {P(51), 487}, {R(70), 0}, {R(73), 240}}},
        {"delay left, raw", IFX_PITCH_DOUBLER_PROG, {}, {IFX_PITCH_DELAY_PARAM, L, 1200}, {{P(2), 1200}}},
        {"delay right, raw", IFX_PITCH_DOUBLER_PROG, {}, {IFX_PITCH_DELAY_PARAM, Rt, 480}, {{P(26), 480}}},
        {"level 0 is off", IFX_PITCH_DOUBLER_PROG, {}, {IFX_PITCH_LEVEL_PARAM, L, 0}, {{R(64), 0}}},
        {"level -6 dB",
         IFX_PITCH_DOUBLER_PROG,
         {},
         {IFX_PITCH_LEVEL_PARAM, Rt, GainWord(-1536)},
         {{R(65), SLONG(CoeffOf(-1536))}}},
        {"level 0 dB",
         IFX_PITCH_DOUBLER_PROG,
         {{IFX_PITCH_LEVEL_PARAM, L, GainWord(-256)}},
         {IFX_PITCH_LEVEL_PARAM, L, 0x8000},
         {{R(64), SLONG(cUnityWord)}}},
        {"width 20: 0 dB and off",
         IFX_PITCH_DOUBLER_PROG,
         {},
         {IFX_PITCH_WIDTH_PARAM, IFX_NO_SPARAM, StepWord(20)},
         {{R(66), SLONG(cUnityWord)}, {R(67), 0}}},
        {"width 2",
         IFX_VOCAL_SHIFT_PROG,
         {},
         {IFX_PITCH_WIDTH_PARAM, IFX_NO_SPARAM, StepWord(2)},
         {{R(66), SLONG(CoeffOf(-1459))}, {R(67), SLONG(CoeffOf(-1638))}}},
        {"LFO speed step 1 (0.1 Hz)",
         IFX_PITCH_DOUBLER_PROG,
         {{IFX_PITCH_LFO_SPEED_PARAM, L, StepWord(5)}},
         {IFX_PITCH_LFO_SPEED_PARAM, L, StepWord(1)},
         {{R(69), 108}}},
        {"LFO speed step 20 (10 Hz)",
         IFX_PITCH_DOUBLER_PROG,
         {},
         {IFX_PITCH_LFO_SPEED_PARAM, Rt, StepWord(20)},
         {{R(72), 10979}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Going through the empty rack makes each case load its program afresh, even when the case
        // before it used the same one, so no setting leaks from one case to the next.
        Recall(IFX_EMPTY_RACK_PROG, {});
        // Unshifted voices at 0 dB (the minimum of each type is a shift of -2500 cents, level off).
        std::vector<sFXSlotWord> loaded;
        for (eIFXDSPParamSubType voice : {L, Rt})
        {
            loaded.push_back({IFX_PITCH_CENTS_PARAM, voice, CentsWord(0)});
            loaded.push_back({IFX_PITCH_LEVEL_PARAM, voice, 0x8000});
            // The doubler cases work with cents alone, so the semitone and octave words are sent
            // for the vocal shift only.
            if (c.mProgram == IFX_VOCAL_SHIFT_PROG)
            {
                loaded.push_back({IFX_PITCH_SEMITONES_PARAM, voice, StepWord(0)});
                loaded.push_back({IFX_PITCH_OCTAVE_PARAM, voice, StepWord(0)});
            }
        }
        // The case's own words follow the neutral ones, so they win where both set the same
        // parameter: the -2500 case sends 0 cents first and then -100.
        loaded.insert(loaded.end(), c.mLoaded.begin(), c.mLoaded.end());
        Recall(c.mProgram, loaded);
        cExpectedFXWrites e;
        for (const auto& w : c.mWrites)
            e.Block('Y', w.first, {Word(w.second)});
        EXPECT_EQ(Change(c.mProgram, c.mChange.mType, c.mChange.mSubType, c.mChange.mWord), e.mWords);
        EXPECT_TRUE(NothingPending());
    }
}

TEST_F(FXPitchDeesserTest, PitchShift_WidthOrSpeedBeyondTheTable_TakesTheNearestEnd)
{
    // Without an "FX Manager" every word reads 0: far below step 1.
    cFXManagerDriver& d = Build(0);
    Writes();
    cTraceCapture trace;
    d.PitchShiftOutputWidth();
    // Only the right voice is asked for, so the expected list has the word at offset 72 and none
    // at 69, the left voice's speed.
    d.PitchShiftLFOSpeedChange(IFX_PITCH_SHIFT_RIGHT_SPARAM);
    EXPECT_TRUE(trace.Contains("Delay Width step -2048 outside 1 to 20: step 1 used"));
    EXPECT_TRUE(trace.Contains("LFO Speed step -2048 outside 1 to 20: step 1 used"));
    cExpectedFXWrites e;
    // Step 1 of the width gives both outputs -6 dB, the equal mix at the narrow end, while step 20
    // gives 0 dB and off. 108 is the speed word of step 1, the same as for a valid step.
    e.Block('Y', d.GetRampBlock() + 66, {CoeffOf(-1536), CoeffOf(-1536)}).Block('Y', d.GetRampBlock() + 72, {108});
    EXPECT_EQ(Writes(), e.mWords);
}

TEST_F(FXPitchDeesserTest, PitchShift_UnhandledTypeOrSubType_IsTracedAndWritesNothing)
{
    // The de-esser's parameters are sent to the pitch routine, which gives it types it has no case
    // for without having to invent any.
    MakeRoutedUnit(IFX_DEESSER_PROG, &cFXManagerNetObject::ProcessPitchShiftParameters);
    cTraceCapture trace;
    // The de-esser's words reach the pitch family: each is traced and acknowledged.
    Recall(IFX_DEESSER_PROG, {});
    EXPECT_TRUE(trace.Contains("No pitch shift parameters handled: param type 0x5D"));
    EXPECT_TRUE(trace.Contains("No pitch shift parameters handled: param type 0x61"));
    // An unknown type must still be acknowledged; otherwise it would stay pending after the load.
    EXPECT_FALSE(trace.Contains("not invalidated"));
    EXPECT_TRUE(NothingPending());

    Writes();
    // Each of these routines serves the left and right voices only. A de-esser channel or no
    // sub-type at all must end in one trace per call, hence the count of 3, with no word written.
    mDriver->PitchShiftDelayChange(IFX_DEESSER_CH1_SPARAM);
    mDriver->PitchShiftLevelChange(IFX_NO_SPARAM);
    mDriver->PitchShiftLFOSpeedChange(IFX_DEESSER_CH2_SPARAM);
    EXPECT_EQ(trace.CountPrinted("unhandled ParameterSubType: "), 3);
    EXPECT_FALSE(trace.Contains("not matched"));
    EXPECT_TRUE(Writes().empty());
}

// ---------------------------------------------------------------------------
// De-esser.

TEST_F(FXPitchDeesserTest, Deesser_EveryReductionAndResponseStep_GivesItsEntrysWord)
{
    // Reduction in 1/256 dB, 0.6 dB a step.
    const SWORD reduction[41] = {0,     -153,  -307,  -460,  -614,  -768,  -921,  -1075, -1228, -1382, -1536,
                                 -1689, -1843, -1996, -2150, -2304, -2457, -2611, -2764, -2918, -3072, -3225,
                                 -3379, -3532, -3686, -3840, -3993, -4147, -4300, -4454, -4608, -4761, -4915,
                                 -5068, -5222, -5376, -5529, -5683, -5836, -5990, -6144};
    const float response[20] = {0.00390625f, 0.0055f,   0.0063f,  0.0072f, 0.0081f, 0.009f,  0.0095f,
                                0.01f,       0.015625f, 0.03125f, 0.041f,  0.05f,   0.0625f, 0.075f,
                                0.0875f,     0.1f,      0.125f,   0.25f,   0.375f,  0.5f};
    // The table entries are the step times 153.6, which is 0.6 dB in 1/256 dB, with the fraction
    // cut off: step 1 gives -153 and step 3, at 460.8, gives -460.
    for (int step = 0; step <= 40; ++step)
    {
        // Steps 0 and 1 do not follow the line but share 0x150000, which is above anything it
        // yields. From step 2 the word is 720896 + 17476 per dB: -307 / 256 is about -1.2 dB, so
        // 720896 - 20957.55 is cut to 699938.
        const ULONG word = step < 2 ? 0x150000u : ULONG(720896.0 + 17476.0 * reduction[step] / 256.0);
        EXPECT_EQ(cFXManagerDriver::GetDeesserThresholdWord(step), word) << "reduction step " << step;
    }
    // Response steps start at 1, hence the index step - 1. The first entry gives 0.00390625 *
    // 8388608 * 0.11 = 3604.48, cut to 3604.
    for (int step = 1; step <= 20; ++step)
        EXPECT_EQ(cFXManagerDriver::GetDeesserResponseWord(step), ULONG(double(response[step - 1]) * 8388608.0 * 0.11))
            << "response step " << step;
}

TEST_F(FXPitchDeesserTest, Deesser_ThresholdAndResponse_GoldenWordsAndTableEnds)
{
    // Plain numbers, independent of the formula repeated in the test above, so an error made both
    // there and in the driver would still show here. Step 10 is -6 dB: 720896 - 6 * 17476 =
    // 616040.
    const struct
    {
        int mStep;
        ULONG mWord;
    } thresholds[] = {{0, 0x150000}, {1, 0x150000}, {2, 699938}, {10, 616040}, {20, 511184}, {40, 301472}},
      responses[] = {{1, 3604}, {10, 28835}, {20, 461373}};
    for (const auto& t : thresholds)
        EXPECT_EQ(cFXManagerDriver::GetDeesserThresholdWord(t.mStep), t.mWord) << t.mStep;
    for (const auto& r : responses)
        EXPECT_EQ(cFXManagerDriver::GetDeesserResponseWord(r.mStep), r.mWord) << r.mStep;

    // Steps from beyond the tables take the nearest end, with a trace.
    cTraceCapture trace;
    // The ends differ between the tables: reduction runs from 0 to 40 and response from 1 to 20,
    // so a step of 0 is valid for the first and raised to 1 for the second.
    EXPECT_EQ(cFXManagerDriver::GetDeesserThresholdWord(41), 301472u);
    EXPECT_EQ(cFXManagerDriver::GetDeesserThresholdWord(-3), 0x150000u);
    EXPECT_EQ(cFXManagerDriver::GetDeesserResponseWord(0), 3604u);
    EXPECT_EQ(cFXManagerDriver::GetDeesserResponseWord(2000), 461373u);
    EXPECT_TRUE(trace.Contains("Reduction step 41 outside 0 to 40: step 40 used"));
    EXPECT_TRUE(trace.Contains("Response step 0 outside 1 to 20: step 1 used"));
    EXPECT_TRUE(trace.Contains("Response step 2000 outside 1 to 20: step 20 used"));
}

TEST_F(FXPitchDeesserTest, Deesser_EdgeCases_BothChannelsWrittenInOrder)
{
    // Index 0 of each array is channel 1 and index 1 is channel 2. Both are given in every case
    // since a change on either channel writes the words of both.
    struct sCase
    {
        const char* mName;
        std::vector<sFXSlotWord> mLoaded;
        sFXSlotWord mChange;
        ULONG mThreshold[2];
        ULONG mResponse[2];
        // Compared with the frequency held by the return-EQ band, not with a DSP word; channel 1
        // uses band 0 and channel 2 uses band 2.
        UWORD mFrequency[2];
    };
    const eIFXDSPParamSubType c1 = IFX_DEESSER_CH1_SPARAM;
    const eIFXDSPParamSubType c2 = IFX_DEESSER_CH2_SPARAM;
    const UWORD fLow = 0xABE9;  // 3 kHz
    const UWORD fHigh = 0xC562; // 8 kHz
    // While linked, channel 1's settings drive both channels: its step 10 gives 616040 twice,
    // although channel 2 has just been set to step 20. Channel 2's own values are kept meanwhile,
    // so unlinking brings back 511184 along with its response and filter without sending them
    // again.
    const std::vector<sCase> cases = {
        {"reduction 1 rests like 0",
         {},
         {IFX_DEESSER_REDUCTION_PARAM, c1, StepWord(1)},
         {0x150000, 0x150000},
         {3604, 3604},
         {fLow, fLow}},
        {"reduction 2",
         {},
         {IFX_DEESSER_REDUCTION_PARAM, c1, StepWord(2)},
         {699938, 0x150000},
         {3604, 3604},
         {fLow, fLow}},
        {"reduction 40 on channel 2",
         {},
         {IFX_DEESSER_REDUCTION_PARAM, c2, StepWord(40)},
         {0x150000, 301472},
         {3604, 3604},
         {fLow, fLow}},
        {"response 20 and filter",
         {{IFX_DEESSER_LPF_FREQ_PARAM, c2, fHigh}},
         {IFX_DEESSER_RESPONSE_PARAM, c2, StepWord(20)},
         {0x150000, 0x150000},
         {3604, 461373},
         {fLow, fHigh}},
        {"linked: channel 2's change still writes channel 1's words",
         {{IFX_DEESSER_REDUCTION_PARAM, c1, StepWord(10)},
          {IFX_DEESSER_RESPONSE_PARAM, c1, StepWord(10)},
          {IFX_DEESSER_LINK_PARAM, IFX_NO_SPARAM, StepWord(1)}},
         {IFX_DEESSER_REDUCTION_PARAM, c2, StepWord(20)},
         {616040, 616040},
         {28835, 28835},
         {fLow, fLow}},
        {"unlinking: channel 2 takes its own values at once",
         {{IFX_DEESSER_REDUCTION_PARAM, c1, StepWord(10)},
          {IFX_DEESSER_REDUCTION_PARAM, c2, StepWord(20)},
          {IFX_DEESSER_LPF_FREQ_PARAM, c2, fHigh},
          {IFX_DEESSER_RESPONSE_PARAM, c2, StepWord(20)},
          {IFX_DEESSER_LINK_PARAM, IFX_NO_SPARAM, StepWord(1)}},
         {IFX_DEESSER_LINK_PARAM, IFX_NO_SPARAM, StepWord(0)},
         {616040, 511184},
         {3604, 461373},
         {fLow, fHigh}},
    };
    MakeUnit(5);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Recall(IFX_EMPTY_RACK_PROG, {});
        Recall(IFX_DEESSER_PROG, c.mLoaded);
        const std::vector<sFXDSPWord> words =
            Change(IFX_DEESSER_PROG, c.mChange.mType, c.mChange.mSubType, c.mChange.mWord);
        cExpectedFXWrites e;
        // The order is both thresholds, both filter bands, then the two responses side by side.
        // Bands 1 and 3 are absent because a parameter change leaves them alone.
        e.Block('Y', P(39), {c.mThreshold[0]}).Block('Y', P(49), {c.mThreshold[1]});
        e.mWords.push_back(BandHandOver(0));
        e.mWords.push_back(BandHandOver(2));
        e.Block('Y', R(0), {c.mResponse[0], c.mResponse[1]});
        EXPECT_EQ(YAndBandWrites(words), e.mWords);
        EXPECT_EQ(mNet->GetPEQFreq(0), c.mFrequency[0]);
        EXPECT_EQ(mNet->GetPEQFreq(2), c.mFrequency[1]);
        EXPECT_TRUE(NothingPending());
    }
}

TEST_F(FXPitchDeesserTest, Deesser_LoadSetsThePresetThenTheChannels)
{
    MakeUnit(0);
    const std::vector<sFXDSPWord> load =
        Recall(IFX_DEESSER_PROG, {{IFX_DEESSER_REDUCTION_PARAM, IFX_DEESSER_CH1_SPARAM, StepWord(20)}});
    // Only channel 1's reduction is given, so channel 2 stays at the resting threshold 0x150000,
    // and both responses are those of step 1.
    ExpectLastY(load, {{P(39), 511184}, {P(49), 0x150000}, {R(0), 3604}, {R(1), 3604}});
    // Bands 1 and 3 keep the preset's 12 kHz; the channel filters follow their words.
    EXPECT_EQ(mNet->GetPEQFreq(1), 0xCFEA);
    EXPECT_EQ(mNet->GetPEQFreq(3), 0xCFEA);
    // 0xABE9 is 3 kHz; no filter frequency was sent, so this is the value the program starts with.
    // The low-pass type checked next shows that the band is also set up as a filter and not merely
    // tuned.
    EXPECT_EQ(mNet->GetPEQFreq(0), 0xABE9);
    EXPECT_EQ(mNet->GetPEQType(0), eFXBiquadLPFHeadroom2);
    EXPECT_TRUE(NothingPending());
}

TEST_F(FXPitchDeesserTest, Deesser_NullAndUnhandledTypes_AreAcknowledged)
{
    MakeUnit();
    {
        // The load hands every entry over, the null entries too: each is acknowledged.
        cTraceCapture trace;
        Recall(IFX_DEESSER_PROG, {});
        EXPECT_FALSE(trace.Contains("not invalidated"));
        EXPECT_TRUE(NothingPending());
    }

    // The reverse of the pitch test's routing: the vocal shift's parameters go to the de-esser's
    // routine. The first trace has gone out of scope by now, so the messages checked below come
    // from this unit alone.
    MakeRoutedUnit(IFX_VOCAL_SHIFT_PROG, &cFXManagerNetObject::ProcessDeesserParameters);
    cTraceCapture trace;
    Recall(IFX_VOCAL_SHIFT_PROG, {});
    EXPECT_TRUE(trace.Contains("no de esser params handled: param type 0x50"));
    EXPECT_TRUE(trace.Contains("no de esser params handled: param type 0x59"));
    EXPECT_FALSE(trace.Contains("not invalidated"));
    EXPECT_TRUE(NothingPending());
}

// ---------------------------------------------------------------------------
// Overdrive.

TEST_F(FXPitchDeesserTest, Overdrive_TheEngineHandsItsWordsToItsRoutines)
{
    // This unit has no route, so the overdrive's words pass through the ordinary dispatch and must
    // still arrive at the drive routine.
    MakeUnit();
    cTraceCapture trace;
    Recall(IFX_OVERDRIVE_PROG, {{IFX_OVERDRIVE_BYPASS_PARAM, IFX_OVERDRIVE_LEFT_SPARAM, 1}});
    EXPECT_FALSE(trace.Contains("not handled"));
    const std::vector<sFXDSPWord> words =
        Change(IFX_OVERDRIVE_PROG, IFX_OVERDRIVE_DRIVE_PARAM, IFX_OVERDRIVE_LEFT_SPARAM, GainWord(-3072));
    // -3072 is -12 dB, and the second word carries half of that in dB, -1536 or -6 dB. Only the
    // last write at each address is looked at here; the test below checks the complete lists.
    EXPECT_EQ(LastWrite(words, 'Y', R(0)), static_cast<long long>(CoeffOf(-3072)));
    EXPECT_EQ(LastWrite(words, 'Y', R(4)), static_cast<long long>(CoeffOf(-1536)));
    EXPECT_FALSE(trace.Contains("not handled"));
    EXPECT_TRUE(NothingPending());
}

TEST_F(FXPitchDeesserTest, Overdrive_DriveBiasAndAsymmetry_WordsOfEachChannel)
{
    MakeRoutedUnit(IFX_OVERDRIVE_PROG, &cFXManagerNetObject::ProcessOverdriveParameters);
    struct sCase
    {
        const char* mName;
        std::vector<sFXSlotWord> mLoaded;
        sFXSlotWord mChange;
        std::vector<std::pair<ULONG, ULONG>> mWrites;
    };
    const eIFXDSPParamSubType L = IFX_OVERDRIVE_LEFT_SPARAM;
    const eIFXDSPParamSubType Rt = IFX_OVERDRIVE_RIGHT_SPARAM;
    // A drive or bypass change writes three words: the drive, unity or 0 for the bypass, and the
    // half drive. A bypass value of 1 selects unity and 0 selects 0. Halving is done in dB and
    // cuts towards zero, so -1001 becomes -500. The limit of -24 dB is inclusive: -6144 still
    // gives -3072, while -7168 gives the fixed 0x200000, a quarter of full scale, as bypass 0 does
    // too. Bias and asymmetry write a single word each.
    const std::vector<sCase> cases = {
        {"0 dB, not bypassed",
         {{IFX_OVERDRIVE_BYPASS_PARAM, L, 1}},
         {IFX_OVERDRIVE_DRIVE_PARAM, L, 0x8000},
         {{R(0), cUnityWord}, {R(3), cUnityWord}, {R(4), cUnityWord}}},
        {"-12 dB: the half drive is -6 dB",
         {{IFX_OVERDRIVE_BYPASS_PARAM, L, 1}},
         {IFX_OVERDRIVE_DRIVE_PARAM, L, GainWord(-3072)},
         {{R(0), CoeffOf(-3072)}, {R(3), cUnityWord}, {R(4), CoeffOf(-1536)}}},
        {"an odd drive: the half drive is truncated",
         {{IFX_OVERDRIVE_BYPASS_PARAM, Rt, 1}},
         {IFX_OVERDRIVE_DRIVE_PARAM, Rt, GainWord(-1001)},
         {{R(5), CoeffOf(-1001)}, {R(8), cUnityWord}, {R(9), CoeffOf(-500)}}},
        {"-24 dB still takes the half drive",
         {{IFX_OVERDRIVE_BYPASS_PARAM, L, 1}},
         {IFX_OVERDRIVE_DRIVE_PARAM, L, GainWord(-6144)},
         {{R(0), CoeffOf(-6144)}, {R(3), cUnityWord}, {R(4), CoeffOf(-3072)}}},
        {"below -24 dB a quarter",
         {{IFX_OVERDRIVE_BYPASS_PARAM, Rt, 1}},
         {IFX_OVERDRIVE_DRIVE_PARAM, Rt, GainWord(-7168)},
         {{R(5), CoeffOf(-7168)}, {R(8), cUnityWord}, {R(9), 0x200000}}},
        {"bypass 0",
         {{IFX_OVERDRIVE_DRIVE_PARAM, L, GainWord(-3072)}, {IFX_OVERDRIVE_BYPASS_PARAM, L, 1}},
         {IFX_OVERDRIVE_BYPASS_PARAM, L, 0},
         {{R(0), CoeffOf(-3072)}, {R(3), 0}, {R(4), 0x200000}}},
        {"bias", {}, {IFX_OVERDRIVE_BIAS_PARAM, Rt, GainWord(-3072)}, {{R(6), CoeffOf(-3072)}}},
        {"asymmetry, raw", {}, {IFX_OVERDRIVE_ASYM_PARAM, L, 1}, {{R(2), 1}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Recall(IFX_EMPTY_RACK_PROG, {});
        Recall(IFX_OVERDRIVE_PROG, c.mLoaded);
        cExpectedFXWrites e;
        for (const auto& w : c.mWrites)
            e.Block('Y', w.first, {w.second});
        EXPECT_EQ(Change(IFX_OVERDRIVE_PROG, c.mChange.mType, c.mChange.mSubType, c.mChange.mWord), e.mWords);
        EXPECT_TRUE(NothingPending());
    }
}

TEST_F(FXPitchDeesserTest, Overdrive_ConstantQBell_FlatAtDCAndNyquist_GainAtItsFrequency)
{
    const double fs = 48000.0;
    // Covers cuts, boosts and the flat case at a low, a middle and a high frequency. With 0 dB the
    // bell must be flat at its own frequency as well.
    for (double gain : {-15.0, -6.0, 0.0, 3.5, 15.0})
        for (double hz : {80.0, 1000.0, 8000.0})
        {
            SCOPED_TRACE(testing::Message() << gain << " dB at " << hz << " Hz");
            SLONG w[5];
            cFXManagerDriver::GetOverdriveBellWords(gain, hz, w);
            // The words are c2, c1, b2, b1, b0, each divided by 8.
            const auto c = [&w](int i) { return 8.0 * w[i] / 8388608.0; };
            // The lambda undoes the division by 8, which is needed because a signed 24-bit
            // fraction ends just below 1 while a bell's coefficients can go beyond it. The words
            // are stored in reverse, so index 4, b0, comes first in the section.
            const std::vector<sBiquadSection> bell = {{c(4), c(3), c(2), c(1), c(0)}};
            // Rounding to 24-bit words moves a low bell's poles, close to z = 1, a little.
            const double tolerance = hz < 200.0 ? 0.1 : 0.01;
            EXPECT_NEAR(cBiquadResponse::MagnitudedB(bell, 0.0, fs), 0.0, tolerance);
            EXPECT_NEAR(cBiquadResponse::MagnitudedB(bell, fs / 2, fs), 0.0, tolerance);
            EXPECT_NEAR(cBiquadResponse::MagnitudedB(bell, hz, fs), gain, tolerance);
        }
}

TEST_F(FXPitchDeesserTest, Overdrive_FiltersAndEmphasis_WordsOfEachPosition)
{
    MakeRoutedUnit(IFX_OVERDRIVE_PROG, &cFXManagerNetObject::ProcessOverdriveParameters);
    Recall(IFX_OVERDRIVE_PROG, {});
    const UWORD f1k = 0x8F63;
    // Expected words come from the driver's own bell function, whose response the test above
    // verifies. What is checked here is thus the address, the order and the gain and frequency
    // that are used. Copying into ULONG wraps negative coefficients to the recorded form.
    const auto bell = [](double gain, UWORD frequency) {
        SLONG w[5];
        cFXManagerDriver::GetOverdriveBellWords(gain, UWORDToFreq(frequency), w);
        return std::vector<ULONG>(w, w + 5);
    };
    // Filter positions 71..76 write their biquads after the drive.
    const struct
    {
        eIFXDSPParamSubType mSubType;
        ULONG mFirst;
    } filters[] = {{IFX_OVERDRIVE_LEFT_1_SPARAM, 47},  {IFX_OVERDRIVE_LEFT_2_SPARAM, 52},
                   {IFX_OVERDRIVE_LEFT_3_SPARAM, 57},  {IFX_OVERDRIVE_RIGHT_1_SPARAM, 32},
                   {IFX_OVERDRIVE_RIGHT_2_SPARAM, 37}, {IFX_OVERDRIVE_RIGHT_3_SPARAM, 42}};
    for (const auto& f : filters)
    {
        SCOPED_TRACE(int(f.mSubType));
        // The frequency is set first, so that the gain change computes its bell at f1k and not at
        // the frequency the program was loaded with.
        Send(IFX_OVERDRIVE_PROG, IFX_OVERDRIVE_EQ_FREQ_PARAM, f.mSubType, f1k);
        const std::vector<sFXDSPWord> words =
            Change(IFX_OVERDRIVE_PROG, IFX_OVERDRIVE_EQ_GAIN_PARAM, f.mSubType, GainWord(1536));
        cExpectedFXWrites e;
        const std::vector<ULONG> w = bell(6.0, f1k);
        for (ULONG i = 0; i < 5; ++i)
            e.Block('Y', R(int(f.mFirst + i)), {w[i]});
        // Compared unfiltered, X words included: these filters are written straight to Y and must
        // not touch a return-EQ band.
        EXPECT_EQ(words, e.mWords);
    }

    // Emphasis: the band before the drive on the return EQ, the opposite
    // bell after it on a second band (71, 74) or on a biquad (72, 75).
    const struct
    {
        eIFXDSPParamSubType mSubType;
        UBYTE mBand;
        int mOppositeBand;
        int mBiquad;
    } emphases[] = {{IFX_OVERDRIVE_LEFT_1_SPARAM, 0, 7, -1},
                    {IFX_OVERDRIVE_LEFT_2_SPARAM, 1, -1, 16},
                    {IFX_OVERDRIVE_RIGHT_1_SPARAM, 2, 5, -1},
                    {IFX_OVERDRIVE_RIGHT_2_SPARAM, 3, -1, 21}};
    for (const auto& m : emphases)
    {
        SCOPED_TRACE(int(m.mSubType));
        const UWORD gainWord = GainWord(-1920); // -7.5 dB
        Send(IFX_OVERDRIVE_PROG, IFX_OVERDRIVE_FREQ_PARAM, m.mSubType, f1k);
        const std::vector<sFXDSPWord> words =
            Change(IFX_OVERDRIVE_PROG, IFX_OVERDRIVE_GAIN_PARAM, m.mSubType, gainWord);
        EXPECT_EQ(mNet->GetPEQFreq(m.mBand), f1k);
        EXPECT_EQ(mNet->GetPEQGain(m.mBand), gainWord);
        cExpectedFXWrites e;
        // One gain change hands the band over twice in a row, and the list holds both. The
        // opposite band below does the same.
        e.mWords = {BandHandOver(m.mBand), BandHandOver(m.mBand)};
        if (m.mOppositeBand >= 0)
        {
            const UBYTE band = UBYTE(m.mOppositeBand);
            EXPECT_EQ(mNet->GetPEQFreq(band), f1k);
            // The gain after the drive is the negative of the one before it: -1920 becomes +1920,
            // that is -7.5 dB and +7.5 dB at the same frequency. The biquad branch expects the
            // same +7.5 dB, computed as a bell.
            EXPECT_EQ(mNet->GetPEQGain(band), GainWord(1920));
            e.mWords.push_back(BandHandOver(band));
            e.mWords.push_back(BandHandOver(band));
        }
        else
        {
            const std::vector<ULONG> w = bell(7.5, f1k);
            for (ULONG i = 0; i < 5; ++i)
                e.Block('Y', R(m.mBiquad + int(i)), {w[i]});
        }
        // Filtered, unlike the filter positions above, because loading a band also stages its
        // coefficients in X memory.
        EXPECT_EQ(YAndBandWrites(words), e.mWords);
    }
    EXPECT_TRUE(NothingPending());
}

TEST_F(FXPitchDeesserTest, Overdrive_UnhandledTypeOrSubType_IsTracedAndReadsNothing)
{
    MakeRoutedUnit(IFX_DEESSER_PROG, &cFXManagerNetObject::ProcessOverdriveParameters);
    cTraceCapture trace;
    Recall(IFX_DEESSER_PROG, {});
    EXPECT_TRUE(trace.Contains("No Overdrive parameters handled: param type 0x5D"));
    EXPECT_FALSE(trace.Contains("not invalidated"));
    EXPECT_TRUE(NothingPending());

    // The route covers the de-esser program only, so this recall uses the ordinary dispatch and
    // leaves real overdrive slots in place for the direct calls that follow. Its writes are then
    // discarded.
    Recall(IFX_OVERDRIVE_PROG, {});
    Writes();
    // A sub-type the routine does not serve is traced before anything is read,
    // so no other slot is acknowledged; the third positions have no emphasis.
    mDriver->OverdriveMultiplierChange(IFX_OVERDRIVE_LEFT_1_SPARAM);
    // Each call gets a sub-type from the wrong group: drive, bias and asymmetry take the plain
    // left and right, whereas filters and emphasis take numbered positions. Five calls must give
    // five traces.
    mDriver->OverdriveBiasChange(IFX_NO_SPARAM);
    mDriver->OverdriveSymmetryChange(IFX_OVERDRIVE_RIGHT_3_SPARAM);
    mDriver->OverdriveFiltersChange(IFX_OVERDRIVE_RIGHT_SPARAM);
    mDriver->OverdriveEmphasisChange(IFX_OVERDRIVE_LEFT_SPARAM);
    EXPECT_EQ(trace.CountPrinted("Unhandled ParameterSubType: "), 5);
    mDriver->OverdriveEmphasisChange(IFX_OVERDRIVE_LEFT_3_SPARAM);
    mDriver->OverdriveEmphasisChange(IFX_OVERDRIVE_RIGHT_3_SPARAM);
    // The count stays at 5, so the third positions are accepted in silence, which sets them apart
    // from a sub-type that is not known at all.
    EXPECT_EQ(trace.CountPrinted("Unhandled ParameterSubType: "), 5);
    EXPECT_FALSE(trace.Contains("not matched"));
    EXPECT_TRUE(Writes().empty());
}
