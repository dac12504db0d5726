/*
 * Drives a gate (or ducker) through its messages and checks the state it keeps, the words written
 * to the processor slots, what other objects hear, the status record and the stored layout. A test
 * sends a parameter or a record, and the checks then read Gate(), the probes mSender and mOther,
 * and TakeWords(), which hands over the slot words collected so far. Words and messages pile up
 * across steps, so tests empty them, mostly with Clear(), before the step they measure. mWrites
 * belongs to the latest TakeWords(), so it has to be read after that call.
 */
#include "AES-Standards/ParameterConversions.h"
#include "TestSupport/cTraceCapture.h"
#include "cGateFixture.h"

#include <QFile>

#include <gtest/gtest.h>

class GateBlock : public cGateFixture
{
protected:
    // Gives 0xDEAD when the probe heard nothing, so a missing message fails the comparison instead
    // of calling back() on an empty list. None of the words the callers expect has that value.
    static UWORD LastWord(const cProbeObject& probe, UWORD method)
    {
        const auto received = probe.ReceivedWith(method);
        return received.empty() ? 0xDEAD : received.back().GetDataBufferUWORD(0);
    }
    // The parameter methods a probe heard, in order.
    static std::vector<UWORD> Heard(const cProbeObject& probe)
    {
        std::vector<UWORD> methods;
        // Methods below PARAMETER_BASE are left out, so a comparison with an exact order is not
        // upset by other messages.
        for (const cKVNetMessage& message : probe.Received())
            if (message.mMethod >= PARAMETER_BASE)
                methods.push_back(message.mMethod);
        return methods;
    }
    // Belongs right before the step under test. The words from TakeWords() are dropped on purpose:
    // emptying them makes the next mWrites count start here.
    void Clear()
    {
        mSender->ClearReceived();
        mOther->ClearReceived();
        TakeWords();
    }
    // A version 2 record with the given fields.
    static std::vector<UBYTE> Record(UBYTE type, SWORD threshold, SWORD depth, UWORD hold, ULONG holdSamples,
                                     UWORD release, ULONG releaseCoefficient, UWORD attack, ULONG attackCoefficient,
                                     UBYTE enable)
    {
        // Fields go in high byte first and add up to 25 bytes. Signed gains go in as plain two's
        // complement, so -1000 becomes FC 18, whereas a parameter message carries them offset by
        // 0x8000. Release comes before attack; swapping the two still gives a record of the right
        // length, so the mistake would not show in its size.
        std::vector<UBYTE> r = {2, type};
        auto word = [&](UWORD w) {
            r.push_back(UBYTE(w >> 8));
            r.push_back(UBYTE(w));
        };
        // The upper word goes first: 17706 becomes 00 00 45 2A.
        auto lng = [&](ULONG l) {
            word(UWORD(l >> 16));
            word(UWORD(l));
        };
        word(UWORD(threshold));
        word(UWORD(depth));
        word(hold);
        lng(holdSamples);
        word(release);
        lng(releaseCoefficient);
        word(attack);
        lng(attackCoefficient);
        r.push_back(enable);
        return r;
    }
    std::vector<UBYTE> CurrentRecord()
    {
        return Record(UBYTE(Gate().GetType()), Gate().GetThreshold(), Gate().GetDepth(), Gate().GetHoldWord(),
                      Gate().GetHoldSamples(), Gate().GetReleaseWord(), Gate().GetReleaseCoefficient(),
                      Gate().GetAttackWord(), Gate().GetAttackCoefficient(), Gate().GetEnable());
    }
};

// A time word with the sample count or the coefficient known for it. A 0 in a result column only
// skips that check; the word is still sent as all three times.
struct sGateTimeCase
{
    UWORD mWord;
    ULONG mHoldSamples; // 0: not given
    ULONG mCoefficient; // 0: not given
};

TEST_F(GateBlock, TimeWords_GiveTheCoefficientsAndHoldLengths)
{
    // The gate's and the ducker's default times, with their known results.
    const sGateTimeCase cases[] = {
        {31374, 17706, 0},  {30428, 12284, 0},    {28852, 0, 40178},   {28714, 0, 42379},
        {25625, 0, 139814}, {12072, 0, 25082117}, {0, 0, 0x10000000u},
    };
    for (const sGateTimeCase& c : cases)
    {
        SCOPED_TRACE(c.mWord);
        // The known numbers check the fixture's own formulas first. Without them the comparisons
        // below would only show that two calculations agree with each other.
        if (c.mHoldSamples)
            EXPECT_EQ(ExpectedHoldSamples(c.mWord), c.mHoldSamples);
        if (c.mCoefficient)
            EXPECT_EQ(ExpectedCoefficient(c.mWord), c.mCoefficient);
        Clear();
        // The first case repeats the default hold word 31374, so the count of 3 below also shows
        // that a parameter is written even when its value stays the same.
        SendWord(cGate::P_HOLD, c.mWord);
        SendWord(cGate::P_ATTACK, c.mWord);
        SendWord(cGate::P_RELEASE, c.mWord);
        EXPECT_EQ(Gate().GetHoldSamples(), ExpectedHoldSamples(c.mWord));
        EXPECT_EQ(Gate().GetAttackCoefficient(), ExpectedCoefficient(c.mWord));
        EXPECT_EQ(Gate().GetReleaseCoefficient(), ExpectedCoefficient(c.mWord));
        const std::map<int, ULONG> words = TakeWords();
        // The hold count sits in the upper 28 bits of its word, so 17706 samples are written as
        // 17706 * 16 = 283296. The coefficients go out unshifted.
        EXPECT_EQ(words.at(cGateDriver::eHold), Written(ExpectedHoldSamples(c.mWord) << 4));
        EXPECT_EQ(words.at(cGateDriver::eAttack), Written(ExpectedCoefficient(c.mWord)));
        EXPECT_EQ(words.at(cGateDriver::eRelease), Written(ExpectedCoefficient(c.mWord)));
        EXPECT_EQ(mWrites, 3);
    }
    // Hold word 0 holds for no samples.
    SendWord(cGate::P_HOLD, 0);
    EXPECT_EQ(Gate().GetHoldSamples(), 0u);
    TakeWords();
    // A hold longer than the processor counts (28 bits of samples) is held at
    // the longest instead of wrapping to a short one.
    SendWord(cGate::P_HOLD, 60000);
    // The gate keeps the full length and only the written word is limited: 0x0FFFFFFF shifted left
    // by 4 gives 0xFFFFFFF0.
    EXPECT_GT(Gate().GetHoldSamples(), 0x0FFFFFFFu);
    EXPECT_EQ(TakeWords().at(cGateDriver::eHold), 0xFFFFFFF0u);
}

TEST_F(GateBlock, FirstStart_DefaultsInStorageRingAndStatus)
{
    // The order matters: the gate is closed before its file is removed, and the words so far are
    // dropped, so that Build() finds no stored state and the 8 writes are its own.
    Destroy();
    QFile::remove(StoragePath());
    TakeWords();
    Build();
    const std::map<int, ULONG> words = TakeWords();
    EXPECT_EQ(mWrites, 8);
    // The gate opens at -9216 - 7690 = -16906 and closes at -17674. The gap of 768 keeps a level
    // that hovers around the threshold from switching the gate back and forth.
    EXPECT_EQ(words.at(cGateDriver::eOpenThreshold), Written(GainWord(-9216 - 7690)));
    EXPECT_EQ(words.at(cGateDriver::eCloseThreshold), Written(GainWord(-9216 - 8458)));
    EXPECT_EQ(words.at(cGateDriver::eHold), 17706u << 4);
    EXPECT_EQ(words.at(cGateDriver::eAttack), Written(25082117));
    EXPECT_EQ(words.at(cGateDriver::eRelease), Written(40178));
    EXPECT_EQ(words.at(cGateDriver::eGainAbove), 0x10000000u);
    EXPECT_EQ(words.at(cGateDriver::eGainBelow), Written(GainWord(-5120)));
    EXPECT_EQ(words.at(cGateDriver::eEnable), 0u);
    EXPECT_FALSE(Gate().IsChanged());

    const std::vector<UBYTE> status = Status();
    // The record holds the depth as the positive 5120, while the slot above received the gain for
    // -5120.
    EXPECT_EQ(status, Record(0, -9216, 5120, 31374, 17706, 28852, 40178, 12072, 25082117, 0));

    // The stored layout: sentinel, type (4), threshold, depth, hold word, hold
    // samples (4), release word, coefficient (4), attack word, coefficient (4),
    // enable (2), sentinel.
    Destroy();
    cNonVolatileStorageManager storage(StoragePath(), 0x10000, false, true);
    // The manager hands out its memory in sequence, so these calls have to repeat the gate's sizes
    // and order. Blocks that are not compared are still allocated to step over them. The sizes add
    // up to 32 bytes, which puts the second sentinel at offset 30.
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), cGate::cFirstSentinel);
    EXPECT_EQ(*static_cast<SLONG*>(storage.AllocateBBSRAM(4)), 0);
    EXPECT_EQ(*static_cast<SWORD*>(storage.AllocateBBSRAM(2)), -9216);
    EXPECT_EQ(*static_cast<SWORD*>(storage.AllocateBBSRAM(2)), 5120);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 31374);
    EXPECT_EQ(*static_cast<ULONG*>(storage.AllocateBBSRAM(4)), 17706u);
    storage.AllocateBBSRAM(2);
    storage.AllocateBBSRAM(4);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 12072);
    storage.AllocateBBSRAM(4);
    storage.AllocateBBSRAM(2);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), cGate::cSecondSentinel);
}

TEST_F(GateBlock, Restart_KeepsStoredStateAndWritesItWithoutInforms)
{
    SendWord(cGate::P_THRESHOLD, GainToUWORD(-2560));
    SendByte(cGate::P_TYPE, eGateTypeDucker);
    SendByte(cGate::P_ENABLE, 1);
    const std::vector<UBYTE> before = Status();
    Destroy();
    // Drops the words of the three sends above, so the 8 counted below come from the rebuild
    // alone.
    TakeWords();
    Build();
    EXPECT_EQ(Status(), before);
    const std::map<int, ULONG> words = TakeWords();
    EXPECT_EQ(mWrites, 8);
    EXPECT_EQ(words.at(cGateDriver::eOpenThreshold), Written(GainWord(-2560 - 7690)));
    EXPECT_EQ(words.at(cGateDriver::eGainAbove), Written(GainWord(-5120)));
    EXPECT_EQ(words.at(cGateDriver::eGainBelow), 0x10000000u);
    EXPECT_EQ(words.at(cGateDriver::eEnable), 0x10000000u);
    // Loading stored values does not count as a change, although the sends that produced them did.
    EXPECT_FALSE(Gate().IsChanged());
}

TEST_F(GateBlock, Threshold_WritesOpenAndCloseWordsAndInformsTheOthers)
{
    // The sender subscribes as well, so its empty list below means that the gate leaves out the
    // originator, not that it was not listening.
    SubscribeAll(*mSender);
    SubscribeAll(*mOther);
    struct
    {
        UWORD mWord;
        int mOpen;  // gain looked up for slot 0
        int mClose; // and for slot 2
    } const cases[] = {
        {0x8000 - 1536, -1536 - 7690, -1536 - 8458},
        {0x8000 + 2000, 2000 - 7690, 2000 - 8458},
        // Low thresholds are limited to off instead of wrapping to a huge gain.
        {0x8000 - 30000, GAIN_OFF, GAIN_OFF},
        {0x8000 - 24500, -24500 - 7690, GAIN_OFF},
        {0, GAIN_OFF, GAIN_OFF},
    };
    // Word 0x8000 - 24500 stands for the gain -24500. Its open gain -32190 still fits a signed
    // 16-bit value but its close gain -32958 does not, so only the close word becomes off. With
    // 0x8000 - 30000 both fall below the range.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWord);
        Clear();
        SendWord(cGate::P_THRESHOLD, c.mWord);
        const std::map<int, ULONG> words = TakeWords();
        EXPECT_EQ(mWrites, 2);
        EXPECT_EQ(words.at(cGateDriver::eOpenThreshold), Written(GainWord(c.mOpen)));
        EXPECT_EQ(words.at(cGateDriver::eCloseThreshold), Written(GainWord(c.mClose)));
        EXPECT_EQ(LastWord(*mOther, cGate::P_THRESHOLD), c.mWord);
        EXPECT_TRUE(Heard(*mSender).empty());
    }
    // Threshold word 0 (off): the gate is always open rather than never.
    EXPECT_EQ(GainWord(GAIN_OFF), 0u);
    EXPECT_TRUE(Gate().IsChanged());
}

TEST_F(GateBlock, Depth_IsAnAttenuationNeverABoost)
{
    struct
    {
        UWORD mWord;
        ULONG mGain;
    } const cases[] = {
        {GainToUWORD(5120), Written(GainWord(-5120))},
        {GainToUWORD(32767), 0},
        {GainToUWORD(0), 0x10000000u},
        // Off (word 0) and negative depths leave the signal at 0 dB.
        {0, 0x10000000u},
        {GainToUWORD(-256), 0x10000000u},
    };
    // The slot gets the negated depth, so 5120 is written as the gain for -5120. Negating -256
    // would give +256, a boost, which is why such depths stop at 0x10000000. The largest depth,
    // 32767, silences the signal completely.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWord);
        Clear();
        SendWord(cGate::P_DEPTH, c.mWord);
        const std::map<int, ULONG> words = TakeWords();
        EXPECT_EQ(words.at(cGateDriver::eGainBelow), c.mGain);
        EXPECT_EQ(words.at(cGateDriver::eGainAbove), 0x10000000u);
    }
}

TEST_F(GateBlock, Type_SwapsTheGainSlotsOnly)
{
    SubscribeAll(*mOther);
    // The depth has to differ from 0 here: at depth 0 both slots would hold 0x10000000 and a swap
    // could not be seen.
    SendWord(cGate::P_DEPTH, GainToUWORD(3000));
    Clear();
    SendByte(cGate::P_TYPE, eGateTypeDucker);
    std::map<int, ULONG> words = TakeWords();
    EXPECT_EQ(mWrites, 2);
    EXPECT_EQ(words.at(cGateDriver::eGainAbove), Written(GainWord(-3000)));
    EXPECT_EQ(words.at(cGateDriver::eGainBelow), 0x10000000u);
    // The depth is not told again, because its value stays the same even though it now acts in the
    // other slot.
    EXPECT_EQ(Heard(*mOther), std::vector<UWORD>{cGate::P_TYPE});

    SendByte(cGate::P_TYPE, eGateTypeGate);
    words = TakeWords();
    EXPECT_EQ(mWrites, 2);
    EXPECT_EQ(words.at(cGateDriver::eGainAbove), 0x10000000u);
    EXPECT_EQ(words.at(cGateDriver::eGainBelow), Written(GainWord(-3000)));

    // An unknown type is kept but writes nothing; defaults of the current type then give a gate.
    cTraceCapture trace;
    SendByte(cGate::P_TYPE, 7);
    EXPECT_EQ(Gate().GetType(), 7);
    EXPECT_TRUE(TakeWords().empty());
    EXPECT_TRUE(trace.Contains("Unhandled Tpye: 7"));
    Post(Gate().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    EXPECT_TRUE(trace.Contains("Unhandled Gate Type: 7"));
    EXPECT_EQ(Gate().GetType(), eGateTypeGate);
    EXPECT_EQ(Gate().GetThreshold(), -9216);
}

TEST_F(GateBlock, DefaultsOfTheCurrentType_OnADucker)
{
    // Depth 1000 and enable on both differ from the ducker's defaults, and the threshold is still
    // the gate's, so loading the defaults has something to replace.
    SendByte(cGate::P_TYPE, eGateTypeDucker);
    SendWord(cGate::P_DEPTH, GainToUWORD(1000));
    SendByte(cGate::P_ENABLE, 1);
    SubscribeAll(*mOther);
    Clear();
    const UBYTE off = 0;
    Post(Gate().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &off, 1);
    Post(Gate().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    EXPECT_EQ(Gate().GetType(), eGateTypeDucker);
    EXPECT_EQ(Gate().GetThreshold(), -1792);
    EXPECT_EQ(Gate().GetAttackWord(), 25625);
    EXPECT_EQ(Gate().GetAttackCoefficient(), 139814u);
    EXPECT_EQ(Gate().GetHoldWord(), 30428);
    EXPECT_EQ(Gate().GetHoldSamples(), 12284u);
    EXPECT_EQ(Gate().GetReleaseWord(), 28714);
    EXPECT_EQ(Gate().GetReleaseCoefficient(), 42379u);
    EXPECT_EQ(Gate().GetDepth(), 5120);
    EXPECT_FALSE(Gate().GetEnable());
    // The changed flag is raised with tracking switched off too.
    EXPECT_TRUE(Gate().IsChanged());
    // Every setting is told, in its fixed order, to every subscriber.
    const std::vector<UWORD> order = {cGate::P_TYPE,   cGate::P_ENABLE,  cGate::P_THRESHOLD, cGate::P_DEPTH,
                                      cGate::P_ATTACK, cGate::P_RELEASE, cGate::P_HOLD};
    EXPECT_EQ(Heard(*mOther), order);
    EXPECT_EQ(LastWord(*mOther, cGate::P_THRESHOLD), GainToUWORD(-1792));
    const std::map<int, ULONG> words = TakeWords();
    // Seven settings make eight writes: the threshold fills two slots, type and depth together
    // fill the two gain slots, and the other four settings take one slot apiece.
    EXPECT_EQ(mWrites, 8);
    EXPECT_EQ(words.at(cGateDriver::eHold), 12284u << 4);
    EXPECT_EQ(words.at(cGateDriver::eGainAbove), Written(GainWord(-5120)));
    EXPECT_EQ(words.at(cGateDriver::eEnable), 0u);
}

TEST_F(GateBlock, StatusRecord_Version2AndVersion1)
{
    SubscribeAll(*mOther);
    // Hold word 30000 comes with 1234 samples, although the nearby word 30428 gives 12284. The
    // mismatch would reveal a recall that calculated the length from the word.
    const std::vector<UBYTE> ducker = Record(1, -1000, 2560, 30000, 1234, 29000, 5555, 20000, 7777, 1);
    Clear();
    Send(M_ALL_SET_CURRENT_STORE, ducker);
    EXPECT_EQ(Status(), ducker);
    // The record's coefficients and hold length are used as they stand.
    std::map<int, ULONG> words = TakeWords();
    EXPECT_EQ(words.at(cGateDriver::eHold), Written(1234u << 4));
    EXPECT_EQ(words.at(cGateDriver::eRelease), Written(5555));
    EXPECT_EQ(words.at(cGateDriver::eAttack), Written(7777));
    EXPECT_EQ(words.at(cGateDriver::eGainAbove), Written(GainWord(-2560)));
    // A recall tells its settings in another order than loading the defaults does: here the
    // threshold comes first and the type second.
    const std::vector<UWORD> order = {cGate::P_THRESHOLD, cGate::P_TYPE,   cGate::P_DEPTH, cGate::P_HOLD,
                                      cGate::P_RELEASE,   cGate::P_ATTACK, cGate::P_ENABLE};
    EXPECT_EQ(Heard(*mOther), order);

    // The same record again informs nothing and writes nothing, yet marks the gate changed.
    const UBYTE on = 1;
    // Switching tracking on leaves the changed flag clear, so the flag found at the end comes from
    // the repeated record.
    Post(Gate().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    Clear();
    Send(M_ALL_SET_CURRENT_STORE, ducker);
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_TRUE(TakeWords().empty());
    EXPECT_TRUE(Gate().IsChanged());

    // Version 1: no type byte, every field one byte earlier, the type is gate.
    std::vector<UBYTE> v1 = Record(0, -3000, 2560, 30000, 1234, 29000, 5555, 20000, 7777, 1);
    // Without the type byte the threshold moves from offset 2 to offset 1. The gate still holds
    // the ducker record at this point, so the type found below has to come from the version rule.
    v1.erase(v1.begin() + 1);
    v1[0] = 1;
    ASSERT_EQ(v1.size(), 24u);
    Clear();
    Send(M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(Gate().GetType(), eGateTypeGate);
    EXPECT_EQ(Gate().GetThreshold(), -3000);
    EXPECT_EQ(Gate().GetDepth(), 2560);
    EXPECT_TRUE(Gate().GetEnable());
    words = TakeWords();
    EXPECT_EQ(words.at(cGateDriver::eGainAbove), 0x10000000u);
    EXPECT_EQ(words.at(cGateDriver::eGainBelow), Written(GainWord(-2560)));

    // Another version, or a record cut short, changes nothing.
    cTraceCapture trace;
    const std::vector<UBYTE> before = Status();
    std::vector<UBYTE> v3 = ducker;
    v3[0] = 3;
    Send(M_ALL_SET_CURRENT_STORE, v3);
    // 24 bytes would make a whole version 1 record, but the first byte says 2 and that version
    // needs 25. The required length therefore depends on the version byte.
    Send(M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(ducker.begin(), ducker.begin() + 24));
    v1.pop_back();
    Send(M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(Status(), before);
    EXPECT_TRUE(trace.Contains("Mismatched version numbers: 3"));
    EXPECT_EQ(trace.CountPrinted("Gate, Input Channel 01"), 2);
}

TEST_F(GateBlock, SceneMethods_SafeTrackingAndAbsoluteUpdate)
{
    const std::vector<UBYTE> record = Record(1, -1000, 2560, 30000, 1234, 29000, 5555, 20000, 7777, 1);
    const std::vector<UBYTE> before = Status();

    // Set unless safed: nothing happens and nothing is replied while safe.
    mDriver->SetRecallFilter(true);
    mSender->ClearReceived();
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_TRUE(mSender->Received().empty());
    EXPECT_EQ(Status(), before);
    mDriver->SetRecallFilter(false);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(Status(), record);

    // Reset clears the safe flag and loads the gate's defaults.
    mDriver->SetRecallFilter(true);
    // Loading the defaults is not held back by the recall filter, and the checks read the result
    // directly, without a Pump().
    mDriver->Reset();
    EXPECT_FALSE(Gate().GetRecallFilter());
    EXPECT_EQ(Gate().GetType(), eGateTypeGate);

    // Absolute update: refused with an empty payload until something changes.
    auto askAbsolute = [&]() {
        // Clearing first makes the reply counts belong to this request alone. The sender's handle
        // goes along so that the reply reaches the probe.
        mSender->ClearReceived();
        Post(Gate().GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mSender->GetHandle());
        Pump();
    };
    const UBYTE on = 1;
    Post(Gate().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    EXPECT_TRUE(Gate().IsTrackingChanges());
    EXPECT_FALSE(Gate().IsChanged());
    askAbsolute();
    ASSERT_EQ(mSender->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_FAIL)[0].mLength, 0);
    EXPECT_TRUE(mSender->ReceivedWith(M_REPLY_OK).empty());

    // Reset() left the gate disabled, so this is a real change, and it turns the refusal above
    // into a full status.
    SendByte(cGate::P_ENABLE, 1);
    askAbsolute();
    ASSERT_EQ(mSender->ReceivedWith(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_OK)[0].mLength, cGate::cStatusLength);

    // Without tracking the status is always given.
    const UBYTE offByte = 0;
    Post(Gate().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &offByte, 1);
    Pump();
    askAbsolute();
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_OK).size(), 1u);
}

TEST_F(GateBlock, SyncAnswersAndBadPayloads)
{
    // Sent before the subscription, so that the sync brings one type message and not two. Changing
    // the type loads no defaults: the threshold below is still -9216 and not the ducker's -1792.
    SendByte(cGate::P_TYPE, eGateTypeDucker);
    SubscribeAll(*mOther, true);
    auto value = [&](UWORD method) {
        const auto received = mOther->ReceivedWith(method);
        EXPECT_EQ(received.size(), 1u) << method;
        return received.empty() ? std::vector<UBYTE>{}
                                : std::vector<UBYTE>(received[0].Data(), received[0].Data() + received[0].mLength);
    };
    EXPECT_EQ(value(cGate::P_TYPE), std::vector<UBYTE>{1});
    EXPECT_EQ(value(cGate::P_THRESHOLD),
              (std::vector<UBYTE>{UBYTE(GainToUWORD(-9216) >> 8), UBYTE(GainToUWORD(-9216))}));
    // Depth 5120 is 0x1400, and the offset of 0x8000 makes it 94 00. In the same way the threshold
    // -9216 arrives as 5C 00.
    EXPECT_EQ(value(cGate::P_DEPTH), (std::vector<UBYTE>{0x94, 0x00}));
    EXPECT_EQ(value(cGate::P_HOLD), (std::vector<UBYTE>{UBYTE(31374 >> 8), UBYTE(31374 & 0xFF)}));
    EXPECT_EQ(value(cGate::P_ENABLE), std::vector<UBYTE>{0});

    // A short parameter is refused; an enable byte other than 0 or 1 is traced and read as on.
    cTraceCapture trace;
    mOther->ClearReceived();
    // A threshold takes two bytes. With only one the old value stays and the subscriber hears
    // nothing.
    Send(cGate::P_THRESHOLD, {0x80});
    EXPECT_EQ(Gate().GetThreshold(), -9216);
    EXPECT_TRUE(Heard(*mOther).empty());
    SendByte(cGate::P_ENABLE, 2);
    EXPECT_TRUE(Gate().GetEnable());
    EXPECT_EQ(TakeWords().at(cGateDriver::eEnable), 0x10000000u);
}
