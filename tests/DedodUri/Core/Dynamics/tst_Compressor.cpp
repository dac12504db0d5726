/*
 * Exercises one compressor from the outside: messages go in through the router, and results are
 * read from the getters, the 96-byte status record, the processor ring, the messages that
 * subscribers hear and the storage file. Reading the ring consumes it, so tests drain it before
 * the step of interest and read it afterwards. TakeBiquads holds only what the latest TakeWords
 * set aside. Gains count in steps of 1/256 dB, so -1536 is -6 dB, and single ring words are
 * compared with their low four bits cleared.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Dynamics/cCompressorCoefficients.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "cCompressorFixture.h"

#include <QFile>

#include <gtest/gtest.h>

class Compressor : public cCompressorFixture
{
protected:
    // Messages with the method the probe received since it was last cleared.
    static size_t Count(const cProbeObject& probe, UWORD method) { return probe.ReceivedWith(method).size(); }
    static UWORD LastWord(const cProbeObject& probe, UWORD method)
    {
        const auto received = probe.ReceivedWith(method);
        // With no message received the result is 0xDEAD, so a comparison with an expected word
        // fails instead of reading from an empty list.
        return received.empty() ? 0xDEAD : received.back().GetDataBufferUWORD(0);
    }
    static int LastByte(const cProbeObject& probe, UWORD method)
    {
        const auto received = probe.ReceivedWith(method);
        // A received byte lies between 0 and 255, so -1 can't be confused with one.
        return received.empty() ? -1 : received.back().GetDataBufferUBYTE(0);
    }
    // A side-chain band set: the band, its five words, then gain, frequency,
    // Q, type, constant Q and bypass as they travel.
    static std::vector<UBYTE> BandSet(UBYTE band, const ULONG (&words)[5], const std::vector<UBYTE>& rest)
    {
        // Words go out high byte first. One band byte, 20 coefficient bytes and the nine bytes the
        // callers pass as rest make a 30-byte message.
        std::vector<UBYTE> record = {band};
        for (ULONG word : words)
            for (int shift = 24; shift >= 0; shift -= 8)
                record.push_back(UBYTE(word >> shift));
        record.insert(record.end(), rest.begin(), rest.end());
        return record;
    }
    // Selects a model and throws away the messages and ring words that the change itself caused,
    // so that what a test reads next comes from its own later steps.
    void SetModel(UBYTE model)
    {
        SendByte(CompressorProtocol::P_MODEL, model);
        mFrontEnd->ClearReceived();
        mOther->ClearReceived();
        TakeWords();
    }
};

TEST_F(Compressor, FirstStart_DefaultsInStorageStatusAndRing)
{
    // Build() in SetUp ran on an empty storage file; rebuild to see its words.
    Destroy();
    QFile::remove(mRoot.filePath("AudioCore.sram"));
    // Drops the words left by the build in SetUp, so that the map read after Build holds the
    // first-start writes alone.
    TakeWords();
    Build();
    const std::map<int, ULONG> words = TakeWords();
    EXPECT_EQ(words.at(cCompressorDriver::eThreshold), 0xFC8AA7F0u); // 0 dB, low bits cleared
    // The ratio word is 1/ratio - 1 with 28 fractional bits. For 3 : 1 that is -2/3, or 0xF5555550
    // once the low four bits are cleared.
    EXPECT_EQ(words.at(cCompressorDriver::eRatio), 0xF5555550u);     // 3 : 1
    EXPECT_EQ(words.at(cCompressorDriver::eGainReductionLimit), 0xF5A36C00u);
    EXPECT_EQ(words.at(cCompressorDriver::eDryGain), 0x10000000u); // disabled: dry 0 dB
    EXPECT_EQ(words.at(cCompressorDriver::eWetGain), 0u);          // wet off
    EXPECT_EQ(words.at(cCompressorDriver::eKnee7), 0x10000000u);   // knee off
    EXPECT_EQ(words.at(cCompressorDriver::eKnee8), 0u);
    EXPECT_EQ(words.at(cCompressorDriver::eKnee9), 0u);
    EXPECT_EQ(words.at(cCompressorDriver::eDetectorA), 0xA0000u); // manual RMS
    EXPECT_EQ(words.at(cCompressorDriver::eDetectorB), 0x90000u);
    EXPECT_EQ(words.at(cCompressorDriver::eExpAttack), 0x943D0u);
    EXPECT_EQ(words.at(cCompressorDriver::eExpRelease), 0x15D0u);
    EXPECT_EQ(words.at(cCompressorDriver::eLinRelease), 0u);
    // Under manual RMS the ring gets 96000 samples, shifted left by four to stay above the cleared
    // bits, although the status record below reports the stored hold word 31374.
    EXPECT_EQ(words.at(cCompressorDriver::eDuckHold), 96000u * 16u);
    EXPECT_EQ(words.at(cCompressorDriver::eFeedbackOn), 0u);
    EXPECT_EQ(words.at(cCompressorDriver::eFeedbackLevel), 0xF5A36C00u);
    EXPECT_EQ(words.at(cCompressorDriver::eMakeupGain), 0x10000000u);
    EXPECT_EQ(words.at(cCompressorDriver::eInputGain), 0x10000000u);

    // Two flat side-chain bells at the input's side-chain address (60, 65).
    const std::vector<sFDSPCommand> biquads = TakeBiquads();
    ASSERT_EQ(biquads.size(), 2u);
    EXPECT_EQ(biquads[0].mAddress, 60);
    EXPECT_EQ(biquads[1].mAddress, 65);
    EXPECT_EQ(biquads[0].mData[2], 0x10000000u); // b0 of a flat bell, third in write order
    EXPECT_EQ(biquads[0].mData[0] & 1u, 1u);

    const std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 96u);
    EXPECT_EQ(status[0], 2);                   // version
    EXPECT_EQ(status[1], 1);                   // manual RMS
    EXPECT_EQ(status[2], 0);                   // disabled
    EXPECT_EQ(SWORD(Word(status, 5)), -32767); // dry off
    EXPECT_EQ(Word(status, 10), 21823);        // attack
    EXPECT_EQ(Word(status, 12), 33954);        // release
    EXPECT_EQ(Word(status, 14), 20);           // ratio
    EXPECT_EQ(Word(status, 25), 31374);        // duck hold
    EXPECT_EQ(Word(status, 28), 47661);        // limiter attack
    // A band takes 29 bytes from offset 37: five 4-byte coefficients, then gain at 20, frequency
    // at 22, Q at 24, type at 26, constant Q at 27 and bypass at 28. Band 1 therefore starts at
    // 66, and the side-chain bypass follows both bands at 95.
    EXPECT_EQ(Word(status, 37 + 22), 16791);   // band 0 frequency
    EXPECT_EQ(Word(status, 66 + 22), 56622);   // band 1 frequency
    EXPECT_EQ(status[66 + 26], 0);             // band 1 type
    EXPECT_EQ(status[37 + 26], 1);             // band 0 type
    EXPECT_EQ(status[95], 1);                  // side chain bypassed
    // A flat bell: b0 = 1, c1 = -b1, c2 = -b2.
    auto coefficient = [&](int band, int i) {
        const int o = 37 + band * 29 + 4 * i;
        return SLONG(ULONG(status[o]) << 24 | ULONG(status[o + 1]) << 16 | ULONG(status[o + 2]) << 8 | status[o + 3]);
    };
    EXPECT_EQ(coefficient(0, 0), 0x10000000);
    // The feedback terms are stored negated, so these equalities mean that poles and zeros cancel,
    // which is what makes the bell flat.
    EXPECT_EQ(coefficient(0, 3), -coefficient(0, 1));
    EXPECT_EQ(coefficient(1, 4), -coefficient(1, 2));
}

TEST_F(Compressor, Restart_KeepsStoredStateAndWritesItWithoutInforms)
{
    SendWord(CompressorProtocol::P_THRESHOLD, GainToUWORD(-1536));
    SendWord(CompressorProtocol::P_RATIO, 30);
    const std::vector<UBYTE> before = StatusRecord();
    Destroy();
    // The threshold word sent above is still in the ring. Without this drain it would satisfy the
    // last expectation even if the rebuilt driver wrote nothing.
    TakeWords();
    Build();
    EXPECT_EQ(StatusRecord(), before);
    EXPECT_EQ(TakeWords().at(cCompressorDriver::eThreshold), 0xFBD9D140u); // -6 dB
}

TEST_F(Compressor, CorruptStoredState_IsReplacedByDefaults)
{
    SendWord(CompressorProtocol::P_THRESHOLD, GainToUWORD(-1536));
    // Damage the stored ratio index (the sixth block) in place, sentinels intact.
    Destroy();
    {
        // Blocks are handed out one after another, so asking for the same sizes in the same order
        // as the compressor leads to its ratio. The inner scope ends this manager before Build
        // opens the same file.
        cNonVolatileStorageManager storage(mRoot.filePath("AudioCore.sram"), 0x100000, false, true);
        storage.AllocateBBSRAM(2); // first sentinel
        storage.AllocateBBSRAM(1); // enabled
        storage.AllocateBBSRAM(2); // threshold
        storage.AllocateBBSRAM(2); // release
        storage.AllocateBBSRAM(2); // attack
        UWORD* stored = static_cast<UWORD*>(storage.AllocateBBSRAM(2));
        // Finding the default index 20 here confirms that the walk has reached the ratio before it
        // is overwritten. The value 999 then lies outside the valid indexes 0 to 40.
        ASSERT_EQ(*stored, 20);
        *stored = 999;
    }
    cTraceCapture trace;
    Build();
    EXPECT_TRUE(trace.Contains("stored state is corrupt"));
    EXPECT_EQ(Comp().GetRatio(), 20);
    // The stored -6 dB threshold was valid in itself, yet it is back at 0: one bad field replaces
    // the whole state, not just that field.
    EXPECT_EQ(Comp().GetThreshold(), 0);
}

TEST_F(Compressor, MakeupAboveTheModelLimit_IsClampedAndToldToEveryone)
{
    SubscribeAll(*mFrontEnd);
    SubscribeAll(*mOther);
    // 20 dB is above the 18 dB limit. The sender normally gets no echo, but here it must hear the
    // corrected value too, or its display would keep the 20 dB it asked for.
    SendWord(CompressorProtocol::P_MAKEUP, GainToUWORD(20 * 256));
    EXPECT_EQ(Comp().GetMakeupGain(), 18 * 256);
    EXPECT_EQ(LastWord(*mFrontEnd, CompressorProtocol::P_MAKEUP), GainToUWORD(18 * 256));
    EXPECT_EQ(LastWord(*mOther, CompressorProtocol::P_MAKEUP), GainToUWORD(18 * 256));
    EXPECT_EQ(TakeWords().at(cCompressorDriver::eMakeupGain), ULONG(COEFF_LOOKUP.GetCoeff(18 * 256, 0, 0)) & ~0xFu);

    // Within the limits: relayed to the others only.
    mFrontEnd->ClearReceived();
    mOther->ClearReceived();
    SendWord(CompressorProtocol::P_MAKEUP, GainToUWORD(3 * 256));
    EXPECT_EQ(Count(*mFrontEnd, CompressorProtocol::P_MAKEUP), 0u);
    EXPECT_EQ(LastWord(*mOther, CompressorProtocol::P_MAKEUP), GainToUWORD(3 * 256));
}

TEST_F(Compressor, SwitchToDucker_ForcesMakeupAndKneeAndRatio)
{
    SubscribeAll(*mFrontEnd);
    // Make-up and knee first get values that the ducker doesn't allow, so that the zeros expected
    // after the switch are real changes.
    SendWord(CompressorProtocol::P_MAKEUP, GainToUWORD(6 * 256));
    SendByte(CompressorProtocol::P_KNEE, 1);
    ASSERT_TRUE(Comp().GetKnee());
    mFrontEnd->ClearReceived();
    TakeWords();

    SendByte(CompressorProtocol::P_MODEL, eCompressDucker);
    EXPECT_EQ(Comp().GetMakeupGain(), 0);
    EXPECT_FALSE(Comp().GetKnee());
    const auto range = mFrontEnd->ReceivedWith(CompressorProtocol::P_MAKEUP_RANGE);
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range[0].GetDataBufferUWORD(0), GainToUWORD(0));
    // 4608 is 18 * 256, so the range message carries a minimum of 0 dB and a maximum of 18 dB, two
    // words in that order.
    EXPECT_EQ(range[0].GetDataBufferUWORD(2), GainToUWORD(4608));
    EXPECT_EQ(LastWord(*mFrontEnd, CompressorProtocol::P_MAKEUP), GainToUWORD(0));
    EXPECT_EQ(LastByte(*mFrontEnd, CompressorProtocol::P_KNEE), 0);

    const std::map<int, ULONG> words = TakeWords();
    EXPECT_EQ(words.at(cCompressorDriver::eMakeupGain), 0x10000000u);
    // By the rule 1/ratio - 1, a word of 0 means 1 : 1.
    EXPECT_EQ(words.at(cCompressorDriver::eRatio), 0u);
    EXPECT_EQ(words.at(cCompressorDriver::eGainReductionLimit), 0xF5A36C00u);
    EXPECT_EQ(words.at(cCompressorDriver::eKnee7), 0x10000000u);
    // Only now does the stored hold word reach the ring: 31374 is about 0.1844 s, which is 17706
    // samples at 96 kHz, again shifted left by four.
    EXPECT_EQ(words.at(cCompressorDriver::eDuckHold), 17706u * 16u); // hold word 31374
    EXPECT_EQ(words.at(cCompressorDriver::eDuckDepth), 0u);

    // A two-byte model message (a recall's form) informs nothing of its own.
    mFrontEnd->ClearReceived();
    Send(CompressorProtocol::P_MODEL, {eCompressManualRMS, 1});
    EXPECT_EQ(Count(*mFrontEnd, CompressorProtocol::P_MAKEUP_RANGE), 0u);
}

TEST_F(Compressor, ParametersOfOtherModels_AreIgnoredAndNotRelayed)
{
    SubscribeAll(*mOther);
    const UBYTE models[] = {eCompressOpto, eCompress16T, eCompress16VU, eCompressPeakLimiter76};
    for (UBYTE model : models)
    {
        SCOPED_TRACE(int(model));
        SetModel(model);
        // Read after the model change, because a model with fixed times replaces the attack with
        // its own value. The expectation is that the message leaves that value alone.
        const UWORD attack = Comp().GetAttack();
        SendWord(CompressorProtocol::P_ATTACK, 12345);
        EXPECT_EQ(Comp().GetAttack(), attack);
        EXPECT_EQ(Count(*mOther, CompressorProtocol::P_ATTACK), 0u);
        EXPECT_TRUE(TakeWords().empty());
    }
    // Knee on under 16 VU: stored off, driver off, yet the message is relayed as received.
    SetModel(eCompress16VU);
    // The relay carries the received byte and not the stored one, so subscribers hear 1 while both
    // the getter and the ring say the knee is off.
    SendByte(CompressorProtocol::P_KNEE, 1);
    EXPECT_FALSE(Comp().GetKnee());
    EXPECT_EQ(LastByte(*mOther, CompressorProtocol::P_KNEE), 1);
    EXPECT_EQ(TakeWords().at(cCompressorDriver::eKnee7), 0x10000000u);
    // Side-chain bypass 0 under Peak Limiter 76 is kept on.
    SetModel(eCompressPeakLimiter76);
    SendByte(CompressorProtocol::P_SIDE_CHAIN_BYPASS, 0);
    EXPECT_EQ(Comp().GetSideChainBypass(), 1);
    EXPECT_EQ(Status()[95], 1);
}

TEST_F(Compressor, OutOfRangeIndexes_AreRefusedWithATrace)
{
    SubscribeAll(*mOther);
    cTraceCapture trace;
    SendWord(CompressorProtocol::P_RATIO, 41);
    SendByte(CompressorProtocol::P_MODEL, 7);
    // Thirty bytes are the full length of a band set, so the refusal comes from the first byte:
    // band 2, where only 0 and 1 exist.
    Send(CompressorProtocol::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, std::vector<UBYTE>(30, 0x02));
    SetModel(eCompressOpto);
    // The opto states run from 0 to 2 and the limiter's ratio states from 0 to 4, so 3 and 5 are
    // the first values past each end.
    SendByte(CompressorProtocol::P_OPTO_ATTACK_STATE, 3);
    SetModel(eCompressPeakLimiter76);
    SendByte(CompressorProtocol::P_A76_RATIO_STATE, 5);
    EXPECT_EQ(Comp().GetRatio(), 20);
    EXPECT_EQ(Comp().GetA76RatioState(), 0);
    EXPECT_EQ(Count(*mOther, CompressorProtocol::P_RATIO), 0u);
    EXPECT_EQ(Count(*mOther, CompressorProtocol::M_COMPRESSOR_SIDE_CHAIN_BAND_SET), 0u);
    EXPECT_TRUE(trace.Contains("ratio index out of range = 41"));
    EXPECT_TRUE(trace.Contains("mCompressType out of range = 7"));
    EXPECT_TRUE(trace.Contains("Compressor SC Band number out-of-range = 2"));
    EXPECT_TRUE(trace.Contains("Opto state out of range = 3"));
    EXPECT_TRUE(trace.Contains("ratio state out of range = 5"));
    // A payload shorter than its parameter is refused too.
    Send(CompressorProtocol::P_THRESHOLD, {0x80});
    EXPECT_EQ(Comp().GetThreshold(), 0);
}

TEST_F(Compressor, CoefficientWordsOfTheModels)
{
    // Threshold -6 dB; 10 ms attack under manual RMS.
    SendWord(CompressorProtocol::P_THRESHOLD, GainToUWORD(-1536));
    SendWord(CompressorProtocol::P_ATTACK, TimeToUWORD(0.01));
    std::map<int, ULONG> words = TakeWords();
    EXPECT_EQ(words.at(cCompressorDriver::eThreshold), 0xFBD9D140u);
    // At 96 kHz, 10 ms is 960 samples, and 1 - e^(-1/960) is about 0.00104. With 28 fractional
    // bits, and the time rounded to its 16-bit word, this gives 0x443D0.
    EXPECT_EQ(words.at(cCompressorDriver::eExpAttack), 0x443D0u);

    // Opto ratio 33 and 34: 4 : 1 at -12 dB and 6 : 1 at -15 dB.
    SetModel(eCompressOpto);
    SendWord(CompressorProtocol::P_RATIO, 33);
    words = TakeWords();
    // 1/4 - 1 is -0.75, hence 0xF4000000; 6 : 1 below gives -0.8333 in the same way.
    EXPECT_EQ(words.at(cCompressorDriver::eRatio), 0xF4000000u);
    // Levels in this form are natural logarithms with 24 fractional bits: -12 dB is -12 * ln(10) /
    // 20 = -1.38155, and times 2^24 that is 0xFE9E52A0 with the low bits cleared.
    EXPECT_EQ(words.at(cCompressorDriver::eGainReductionLimit), 0xFE9E52A0u);
    SendWord(CompressorProtocol::P_RATIO, 34);
    words = TakeWords();
    EXPECT_EQ(words.at(cCompressorDriver::eRatio), 0xF2AAAAA0u);
    EXPECT_EQ(words.at(cCompressorDriver::eGainReductionLimit), 0xFE45E750u);

    // 16T: fixed times, ratio -1 at index 40.
    SubscribeAll(*mOther);
    SendByte(CompressorProtocol::P_MODEL, eCompress16T);
    EXPECT_EQ(Comp().GetAttack(), TimeToUWORD(0.0015));
    EXPECT_EQ(Comp().GetRelease(), TimeToUWORD(0.13));
    EXPECT_EQ(LastWord(*mOther, CompressorProtocol::P_ATTACK), TimeToUWORD(0.0015));
    SendWord(CompressorProtocol::P_RATIO, 40);
    // A ratio of -1 gives 1/-1 - 1 = -2, which is 0xE0000000.
    EXPECT_EQ(TakeWords().at(cCompressorDriver::eRatio), 0xE0000000u);

    // Peak Limiter 76: feedback on, no ratio word of its own on a ratio change.
    SetModel(eCompressPeakLimiter76);
    SendWord(CompressorProtocol::P_RATIO, 10);
    // The ratio index is accepted as a message but writes nothing here, because under this model
    // the ratio word follows from the limiter's ratio state, as the next step shows.
    EXPECT_EQ(TakeWords().count(cCompressorDriver::eRatio), 0u);
    SendByte(CompressorProtocol::P_A76_RATIO_STATE, 1);
    words = TakeWords();
    EXPECT_EQ(words.at(cCompressorDriver::eFeedbackFactor), cCompressorCoefficients::ToFixed4d28(0.62) & ~0xFu);
    EXPECT_EQ(words.at(cCompressorDriver::eRatio), cCompressorCoefficients::RatioWord(-2) & ~0xFu);
    EXPECT_EQ(words.at(cCompressorDriver::eFeedbackLevel), 0xFDB289C0u); // -20 dB
    // -2739 is about -10.7 dB. It comes from the limiter's settings; the -6 dB sent at the start
    // of the test is no longer in force.
    EXPECT_EQ(words.at(cCompressorDriver::eThreshold), cCompressorCoefficients::ThresholdWord(-2739) & ~0xFu);
}

TEST_F(Compressor, ModelChange_WritesEachModelsDetectorFeedbackAndFixedTimes)
{
    const struct
    {
        UBYTE mModel;
        ULONG mDetectorA;
        ULONG mDetectorB;
        double mAttackSeconds; // 0: the attack word stays the user's
        double mReleaseSeconds;
    } models[] = {
        {eCompressManualPeak, 0, 0, 0, 0},
        {eCompress16T, 0x28000, 0x20000, 0.0015, 0.13},
        {eCompress16VU, 0x48000, 0x38000, 0.0005, 0.08},
        {eCompressDucker, 0, 0, 0, 0},
        {eCompressManualRMS, 0xA0000, 0x90000, 0, 0},
    };
    // The compressor starts under manual RMS, so the first row is a real change, and manual RMS
    // stands last so that it too is entered from another model.
    for (const auto& m : models)
    {
        SCOPED_TRACE(int(m.mModel));
        SendByte(CompressorProtocol::P_MODEL, m.mModel);
        const std::map<int, ULONG> words = TakeWords();
        // std::map::at throws on an absent key. Asserting the entry first ends the test with a
        // clear failure instead.
        ASSERT_TRUE(words.count(cCompressorDriver::eDetectorA));
        EXPECT_EQ(words.at(cCompressorDriver::eDetectorA), m.mDetectorA);
        EXPECT_EQ(words.at(cCompressorDriver::eDetectorB), m.mDetectorB);
        EXPECT_EQ(words.at(cCompressorDriver::eFeedbackOn), 0u);
        EXPECT_EQ(words.at(cCompressorDriver::ePeakHoldDecay), 0x0FF779C0u);
        EXPECT_EQ(words.at(cCompressorDriver::eReleaseBurn), 0u);
        EXPECT_EQ(words.at(cCompressorDriver::eTransientRelease), 0u);
        if (m.mAttackSeconds > 0)
        {
            EXPECT_EQ(Comp().GetAttack(), TimeToUWORD(m.mAttackSeconds));
            EXPECT_EQ(Comp().GetRelease(), TimeToUWORD(m.mReleaseSeconds));
        }
    }
    // The limiter stands outside the table because it is the one model in this test whose feedback
    // must be on.
    SendByte(CompressorProtocol::P_MODEL, eCompressPeakLimiter76);
    EXPECT_NE(TakeWords().at(cCompressorDriver::eFeedbackOn), 0u);
}

// The opto model's attack and recovery states, each of the three: the attack
// time and the detector words, the release time, and the transient release
// and the release burn while those switches are on (0 while off).
TEST_F(Compressor, Opto_EveryAttackAndRecoveryState)
{
    // The time as its word quantises it, written with its low four bits clear.
    const auto timeWord = [](double seconds) {
        // The compressor sees the time only as a 16-bit word, so the expected value makes the same
        // round trip. One step of that word can move the coefficient by more than the four cleared
        // bits hide.
        return cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(TimeToUWORD(seconds))) & ~0xFu;
    };
    SetModel(eCompressOpto);
    // Both switches are on before the loop, since the transient release and release burn words
    // would otherwise be 0 in each state and show nothing of the table.
    SendByte(CompressorProtocol::P_OPTO_TRANSIENT, 1);
    SendByte(CompressorProtocol::P_OPTO_BURN, 1);
    const struct
    {
        UBYTE mState;
        double mAttackSeconds;
        ULONG mDetector;
        double mReleaseSeconds;
        ULONG mTransientRelease;
        ULONG mReleaseBurn;
    } states[] = {
        {0, 0.003, 0, 0.03, 0x20000, 0x10000},
        {1, 0.005, 0x140000, 0.4, 0x20000, 0x1000},
        {2, 0.01, 0x50000, 1.0, 0x11000, 0x8B0},
    };
    for (const auto& s : states)
    {
        SCOPED_TRACE(int(s.mState));
        // From another state, so that each one is written.
        SendByte(CompressorProtocol::P_OPTO_ATTACK_STATE, UBYTE((s.mState + 1) % 3));
        SendByte(CompressorProtocol::P_OPTO_RECOVERY_STATE, UBYTE((s.mState + 1) % 3));
        // Drains the words of the detour through the neighbouring state, so that the entries
        // asserted next come from the state of this row.
        TakeWords();
        SendByte(CompressorProtocol::P_OPTO_ATTACK_STATE, s.mState);
        std::map<int, ULONG> words = TakeWords();
        ASSERT_TRUE(words.count(cCompressorDriver::eExpAttack));
        EXPECT_EQ(words.at(cCompressorDriver::eExpAttack), timeWord(s.mAttackSeconds));
        ASSERT_TRUE(words.count(cCompressorDriver::eDetectorA));
        EXPECT_EQ(words.at(cCompressorDriver::eDetectorA), s.mDetector);
        EXPECT_EQ(words.at(cCompressorDriver::eDetectorB), s.mDetector);

        SendByte(CompressorProtocol::P_OPTO_RECOVERY_STATE, s.mState);
        words = TakeWords();
        ASSERT_TRUE(words.count(cCompressorDriver::eExpRelease));
        EXPECT_EQ(words.at(cCompressorDriver::eExpRelease), timeWord(s.mReleaseSeconds));
        EXPECT_EQ(words.at(cCompressorDriver::eLinRelease), 0u);
        EXPECT_EQ(words.at(cCompressorDriver::eTransientRelease), s.mTransientRelease);
        EXPECT_EQ(words.at(cCompressorDriver::eReleaseBurn), s.mReleaseBurn);

        // Each switch off takes its own word to 0 and leaves the other.
        SendByte(CompressorProtocol::P_OPTO_BURN, 0);
        words = TakeWords();
        EXPECT_EQ(words.at(cCompressorDriver::eReleaseBurn), 0u);
        EXPECT_EQ(words.at(cCompressorDriver::eTransientRelease), s.mTransientRelease);
        SendByte(CompressorProtocol::P_OPTO_TRANSIENT, 0);
        words = TakeWords();
        EXPECT_EQ(words.at(cCompressorDriver::eTransientRelease), 0u);
        EXPECT_EQ(words.at(cCompressorDriver::eReleaseBurn), 0u);
        // Puts the switches back as the next row expects to find them.
        SendByte(CompressorProtocol::P_OPTO_TRANSIENT, 1);
        SendByte(CompressorProtocol::P_OPTO_BURN, 1);
    }
}

TEST_F(Compressor, PeakLimiter76_SettingsOfEveryABAndRatioState)
{
    const struct
    {
        UBYTE mAB;
        UBYTE mRatioState;
        double mFactor;
        double mLevelDB;
        double mRatio;
        SWORD mThreshold;
    } rows[] = {
        {0, 1, 0.62, -20, -2, -2739},   {0, 2, 0.71, -20, -1, -2483},   {0, 3, 0.81, -20, -0.8, -2304},
        {0, 4, 0.82, -20, -0.5, -2048}, {0, 0, 0.9, -20, -0.16, -2944}, {1, 1, 0.66, -17, -5, -2406},
        {1, 2, 0.71, -17, -2, -2048},   {1, 3, 0.83, -17, -1.5, -1945}, {1, 4, 0.85, -17, -1, -1843},
        {1, 0, 0.95, -13, -1, -3251},
    };
    SetModel(eCompressPeakLimiter76);
    for (const auto& r : rows)
    {
        SCOPED_TRACE(testing::Message() << "A/B " << int(r.mAB) << " ratio state " << int(r.mRatioState));
        SendByte(CompressorProtocol::P_A76_AB_STATE, r.mAB);
        SendByte(CompressorProtocol::P_A76_RATIO_STATE, r.mRatioState);
        // Both messages are drained together. Going from A/B 0, state 0 to A/B 1, state 1 passes
        // through A/B 1, state 0, with a factor of 0.95; the later write of 0.66 replaces it in
        // the map.
        const std::map<int, ULONG> words = TakeWords();
        ASSERT_TRUE(words.count(cCompressorDriver::eFeedbackFactor));
        EXPECT_EQ(words.at(cCompressorDriver::eFeedbackFactor),
                  cCompressorCoefficients::ToFixed4d28(r.mFactor) & ~0xFu);
        EXPECT_EQ(words.at(cCompressorDriver::eFeedbackLevel),
                  cCompressorCoefficients::LogGainWord(r.mLevelDB) & ~0xFu);
        EXPECT_EQ(words.at(cCompressorDriver::eRatio), cCompressorCoefficients::RatioWord(r.mRatio) & ~0xFu);
        EXPECT_EQ(words.at(cCompressorDriver::eThreshold),
                  cCompressorCoefficients::ThresholdWord(r.mThreshold) & ~0xFu);
    }
}

TEST_F(Compressor, StatusRecord_Version2RoundTripAndVersion1Defaults)
{
    SetModel(eCompressDucker);
    SendWord(CompressorProtocol::P_DUCK_DEPTH, GainToUWORD(2560));
    SendWord(CompressorProtocol::P_DUCK_HOLD, 30000);
    SendWord(CompressorProtocol::P_THRESHOLD, GainToUWORD(-1000));
    const std::vector<UBYTE> ducker = Status();
    ASSERT_EQ(ducker.size(), 96u);

    // Back to the global defaults, then recall the record.
    mDriver->Reset();
    ASSERT_EQ(Comp().GetCompressType(), eCompressManualRMS);
    SubscribeAll(*mOther);
    Send(M_ALL_SET_CURRENT_STORE, ducker);
    EXPECT_EQ(StatusRecord(), ducker);
    const auto model = mOther->ReceivedWith(CompressorProtocol::P_MODEL);
    ASSERT_EQ(model.size(), 1u);
    // A recall announces the model in the two-byte form with 1 as second byte, unlike the single
    // byte that a user's change sends.
    EXPECT_EQ(model[0].mLength, 2);
    EXPECT_EQ(model[0].GetDataBufferUBYTE(1), 1);
    EXPECT_EQ(LastWord(*mOther, CompressorProtocol::P_THRESHOLD), GainToUWORD(-1000));

    // A version-1 record (82 bytes) of a Ducker: Ducker and limiter values take their defaults.
    std::vector<UBYTE> v1 = ducker;
    // Bytes 23 to 36 are the 14 that version 1 lacks: 96 - 14 = 82. The bands then follow directly
    // after byte 22.
    v1.erase(v1.begin() + 23, v1.begin() + 37);
    v1[0] = 1;
    ASSERT_EQ(v1.size(), 82u);
    Send(M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(Comp().GetCompressType(), eCompressDucker);
    EXPECT_EQ(Comp().GetDuckDepth(), 0);
    // The state held a depth of 2560 and a hold of 30000 just before, so these values show that
    // absent fields are set to defaults and don't keep what was there.
    EXPECT_EQ(Comp().GetDuckHold(), 31374);
    EXPECT_EQ(Word(StatusRecord(), 28), 47661);

    // An unknown version and a short record change nothing.
    cTraceCapture trace;
    const std::vector<UBYTE> before = StatusRecord();
    std::vector<UBYTE> v3 = ducker;
    v3[0] = 3;
    Send(M_ALL_SET_CURRENT_STORE, v3);
    // This record has a valid version but stops after 50 bytes. The single comparison below covers
    // both refusals.
    Send(M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(ducker.begin(), ducker.begin() + 50));
    EXPECT_EQ(StatusRecord(), before);
    EXPECT_TRUE(trace.Contains("Mismatched version numbers: 3"));

    // While safed, the if-not-safed recall is ignored.
    mDriver->SetRecallFilter(true);
    // The ducker record still differs from the current state, for example in its hold of 30000
    // against 31374, so a recall that got through would show.
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, ducker);
    EXPECT_EQ(StatusRecord(), before);
}

TEST_F(Compressor, RecallOfALimiterRecord_CorrectsWhatTheModelFixes)
{
    std::vector<UBYTE> record = StatusRecord();
    record[1] = eCompressPeakLimiter76;
    record[14] = 0;
    record[15] = 33; // ratio 33: reset to 20 under the limiter
    record[27] = 9;  // limiter ratio state out of range
    cTraceCapture trace;
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_TRUE(trace.Contains("state out of range refused"));
    // One field out of range refuses the whole record: the model, which was valid, hasn't changed
    // either.
    EXPECT_EQ(Comp().GetCompressType(), eCompressManualRMS);

    record[27] = 2;
    record[95] = 0;    // side chain on: kept bypassed under the limiter
    record[16] = 0x04; // make-up: forced 0
    Send(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Comp().GetCompressType(), eCompressPeakLimiter76);
    EXPECT_EQ(Comp().GetRatio(), 20);
    // The record carried the default threshold of 0, but the limiter puts its own -6 dB in place
    // of it.
    EXPECT_EQ(Comp().GetThreshold(), -1536);
    EXPECT_EQ(Comp().GetMakeupGain(), 0);
    EXPECT_EQ(Comp().GetA76RatioState(), 2);
    EXPECT_EQ(Comp().GetSideChainBypass(), 1);
}

TEST_F(Compressor, AbsoluteUpdate_RepliesOnlyAfterTrackedChanges)
{
    auto askAbsolute = [&]() {
        mFrontEnd->ClearReceived();
        Post(Comp().GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mFrontEnd->GetHandle());
        Pump();
    };
    const UBYTE on = 1;
    // Switching tracking on starts from no recorded change, so the request that follows directly
    // is answered with a failure.
    Post(Comp().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    askAbsolute();
    EXPECT_EQ(Count(*mFrontEnd, M_REPLY_FAIL), 1u);

    SendWord(CompressorProtocol::P_THRESHOLD, GainToUWORD(-512));
    askAbsolute();
    ASSERT_EQ(Count(*mFrontEnd, M_REPLY_OK), 1u);
    EXPECT_EQ(mFrontEnd->ReceivedWith(M_REPLY_OK)[0].mLength, 96);

    SetModel(eCompressPeakLimiter76);
    // Tracking is switched on again after the model change, which leaves the limiter attack as the
    // only message before the request. The failure below shows that this parameter doesn't count
    // as a tracked change.
    Post(Comp().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    SendWord(CompressorProtocol::P_A76_ATTACK, 40000);
    askAbsolute();
    EXPECT_EQ(Count(*mFrontEnd, M_REPLY_FAIL), 1u);
}

TEST_F(Compressor, DefaultsOfTheCurrentModel_AndSyncAnswers)
{
    SetModel(eCompressDucker);
    Post(Comp().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, nullptr, 0);
    Pump();
    // These are the ducker's own defaults and the model stays selected, whereas the driver's Reset
    // goes back to manual RMS with a threshold of 0.
    EXPECT_EQ(Comp().GetThreshold(), -1792);
    EXPECT_EQ(Comp().GetAttack(), 26674);
    EXPECT_EQ(Comp().GetRelease(), 29399);
    EXPECT_EQ(Comp().GetRatio(), 0);
    EXPECT_EQ(Comp().GetDuckDepth(), 5120);
    EXPECT_EQ(Comp().GetDuckHold(), 31367);
    // Depth is kept as a positive amount, 5120 / 256 = 20 dB, and written as a gain of -20 dB:
    // -ln(10) = -2.302585, times 2^24.
    EXPECT_EQ(TakeWords().at(cCompressorDriver::eDuckDepth), 0xFDB289C0u); // -20 dB

    // A new subscriber of every parameter hears the current values; the band set cannot be read.
    cTraceCapture trace;
    SubscribeAll(*mOther, true);
    EXPECT_EQ(LastWord(*mOther, CompressorProtocol::P_THRESHOLD), GainToUWORD(-1792));
    EXPECT_EQ(LastByte(*mOther, CompressorProtocol::P_MODEL), eCompressDucker);
    const auto bands = mOther->ReceivedWith(CompressorProtocol::P_SIDE_CHAIN_BANDS);
    ASSERT_EQ(bands.size(), 1u);
    // Two bands of 29 bytes and the side-chain bypass make 59.
    EXPECT_EQ(bands[0].mLength, 59);
    EXPECT_EQ(Count(*mOther, CompressorProtocol::M_COMPRESSOR_SIDE_CHAIN_BAND_SET), 0u);
    EXPECT_TRUE(trace.Contains("M_COMPRESSOR_SIDE_CHAIN_BAND_SET - Cannot by read"));
}

TEST_F(Compressor, SideChainBand_StoredAndWrittenInBiquadOrder)
{
    // Bit 3 is set in each word on purpose: the ring must drop it, while the status record must
    // give it back unchanged.
    const ULONG c[5] = {0x01000008, 0x02000008, 0x03000008, 0x04000008, 0x05000008};
    const std::vector<UBYTE> band = BandSet(1, c, {0x01, 0x00, 0x40, 0x00, 0x0A, 0x80, 1, 0, 0});
    ASSERT_EQ(band.size(), 30u);
    TakeWords();
    Send(CompressorProtocol::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, band);
    // Called for its side effect of moving the new biquad from the ring into mBiquads; the call
    // before Send cleared the earlier ones.
    TakeWords();
    const std::vector<sFDSPCommand> biquads = TakeBiquads();
    ASSERT_EQ(biquads.size(), 1u);
    EXPECT_EQ(biquads[0].mAddress, 65);
    // Written third, second, first, fifth, fourth; low bits cleared, bit 0 on the first.
    EXPECT_EQ(biquads[0].mData[0], 0x03000001u);
    EXPECT_EQ(biquads[0].mData[1], 0x02000000u);
    EXPECT_EQ(biquads[0].mData[2], 0x01000000u);
    EXPECT_EQ(biquads[0].mData[3], 0x05000000u);
    EXPECT_EQ(biquads[0].mData[4], 0x04000000u);
    const std::vector<UBYTE> status = Status();
    EXPECT_EQ(std::vector<UBYTE>(status.begin() + 66, status.begin() + 95),
              std::vector<UBYTE>(band.begin() + 1, band.end()));
}

TEST_F(Compressor, StoredLayout_SideChainBandsAsOneArrayPerFieldBeforeTheBypass)
{
    const ULONG c[5] = {0x01000008, 0x02000008, 0x03000008, 0x04000008, 0x05000008};
    Send(CompressorProtocol::M_COMPRESSOR_SIDE_CHAIN_BAND_SET,
         BandSet(1, c, {0x01, 0x00, 0x40, 0x00, 0x0A, 0x80, 1, 1, 1}));
    // The driver and its storage have to be gone before a second manager opens the same file.
    Destroy();

    // The blocks in the order battery-backed memory has always held them.
    cNonVolatileStorageManager storage(mRoot.filePath("AudioCore.sram"), 0x100000, false, true);
    // These are the sizes of the blocks that come before the bands, in allocation order. Adding,
    // removing or resizing a stored field shifts each block after it, so existing storage files
    // would be read at the wrong places.
    for (std::size_t size : {2, 1, 2, 2, 2, 2, 2, 1, 4, 2, 2, 1, 1, 1, 1, 1, 2, 2, 1, 2, 2, 1, 2, 2})
        storage.AllocateBBSRAM(size);
    const auto* words = static_cast<const ULONG*>(storage.AllocateBBSRAM(2 * 5 * sizeof(ULONG)));
    const auto* gains = static_cast<const SWORD*>(storage.AllocateBBSRAM(2 * sizeof(SWORD)));
    const auto* frequencies = static_cast<const UWORD*>(storage.AllocateBBSRAM(2 * sizeof(UWORD)));
    const auto* qualities = static_cast<const UWORD*>(storage.AllocateBBSRAM(2 * sizeof(UWORD)));
    const auto* types = static_cast<const UBYTE*>(storage.AllocateBBSRAM(2));
    const auto* constantQ = static_cast<const UBYTE*>(storage.AllocateBBSRAM(2));
    const auto* bypass = static_cast<const UBYTE*>(storage.AllocateBBSRAM(2));
    storage.AllocateBBSRAM(1); // side-chain bypass
    const auto* sentinel = static_cast<const UWORD*>(storage.AllocateBBSRAM(2));
    // Band 1 follows band 0 inside each array, so its five words start at index 5 and its other
    // fields are at index 1.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(words[5 + i], c[i]) << i;
    EXPECT_EQ(gains[1], 0x0100);
    EXPECT_EQ(frequencies[1], 0x4000);
    EXPECT_EQ(qualities[1], 0x0A80);
    EXPECT_EQ(types[1], 1);
    EXPECT_EQ(constantQ[1], 1);
    EXPECT_EQ(bypass[1], 1);
    EXPECT_EQ(bypass[0], 0);
    EXPECT_EQ(*sentinel, cCompressor::cSecondSentinel);
}

TEST_F(Compressor, WetDryPaths)
{
    struct sCase
    {
        UBYTE enabled;
        UBYTE parallel;
        ULONG dry;
        ULONG wet;
    };
    // Both user gains are set first, because the first two cases must ignore them: a disabled
    // compressor passes the dry path at 0 dB even with parallel on, and an enabled one without
    // parallel passes only the wet path at 0 dB.
    SendWord(CompressorProtocol::P_DRY_GAIN, GainToUWORD(-6 * 256));
    SendWord(CompressorProtocol::P_WET_GAIN, GainToUWORD(-3 * 256));
    const sCase cases[] = {
        {0, 1, 0x10000000, 0},
        {1, 0, 0, 0x10000000},
        {1, 1, ULONG(COEFF_LOOKUP.GetCoeff(-6 * 256, 0, 0)) & ~0xFu,
         ULONG(COEFF_LOOKUP.GetCoeff(-3 * 256, 0, 0)) & ~0xFu},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << int(c.enabled) << int(c.parallel));
        SendByte(CompressorProtocol::P_ENABLED, c.enabled);
        SendByte(CompressorProtocol::P_PARALLEL, c.parallel);
        // Covers both messages above. If the first one wrote a gain for an intermediate
        // combination, the last write for that entry is what remains.
        const std::map<int, ULONG> words = TakeWords();
        EXPECT_EQ(words.at(cCompressorDriver::eDryGain), c.dry);
        EXPECT_EQ(words.at(cCompressorDriver::eWetGain), c.wet);
    }
}

TEST_F(Compressor, WithoutAProcessor_StateChangesAndNothingIsWritten)
{
    cNonVolatileStorageManager storage(mRoot.filePath("Other.sram"), 0x10000, false, true);
    // The processor and its parameter list are both null, so the driver has nowhere to write;
    // storage and messages work as before.
    cCompressorDriver driver("Compressor, Input Channel 02", storage, nullptr, nullptr, 0, true);
    Pump();
    TakeWords();
    // Gains travel with an offset of 0x8000: 0x7A00 - 0x8000 = -1536, or -6 dB.
    const UBYTE threshold[2] = {0x7A, 0x00};
    Post(driver.GetCompressor()->GetHandle(), CompressorProtocol::P_THRESHOLD, threshold, 2);
    Pump();
    EXPECT_EQ(driver.GetCompressor()->GetThreshold(), -1536);
    // The ring was emptied after the second driver was built, so a count of 0 means that the
    // threshold change wrote nothing.
    EXPECT_EQ(mRings->Waiting(eFPGAInputProcessor), 0);
}

TEST_F(Compressor, AllSideChainBands_BothWrittenAndBypassKeptUnderTheLimiter)
{
    SubscribeAll(*mOther);
    SetModel(eCompressPeakLimiter76);
    const std::vector<UBYTE> before = StatusRecord();
    ASSERT_EQ(before.size(), 96u);
    // The record's bands, then the side chain on.
    std::vector<UBYTE> bands(59, 0);
    // Copies the 58 band bytes from offset 37. The last of the 59 bytes stays 0, which asks for
    // the side chain to be on; the limiter keeps it bypassed all the same.
    std::copy_n(before.begin() + 37, 58, bands.begin());
    bands[20] = 0x02; // band 0 gain
    Send(CompressorProtocol::P_SIDE_CHAIN_BANDS, bands);
    TakeWords();
    EXPECT_EQ(TakeBiquads().size(), 2u);
    EXPECT_EQ(Comp().GetSideChainBypass(), 1);
    const std::vector<UBYTE> status = StatusRecord();
    EXPECT_EQ(status[37 + 20], 0x02);
    EXPECT_EQ(Count(*mOther, CompressorProtocol::P_SIDE_CHAIN_BANDS), 1u);
    // Short of a whole block: refused.
    Send(CompressorProtocol::P_SIDE_CHAIN_BANDS, std::vector<UBYTE>(58, 0));
    // The refused block was all zeros, so accepting even part of it would have altered the bands
    // in the record.
    EXPECT_EQ(StatusRecord(), status);
}
