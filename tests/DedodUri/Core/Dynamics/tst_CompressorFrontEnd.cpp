/*
 * Drives the compressor front end from simulated controls and compares its state with the two
 * compressors linked behind it. The fixture builds one input processor, one storage file and a
 * left and right compressor, and BuildFrontEnd then adds the front end and subscribes both
 * controls to it. A message goes from mControl through the front end to the compressors, whose
 * status bytes StoredBand decodes, while mOtherControl collects what is told to others. Expected
 * filter words are worked out here with the same biquad functions and fixed-point rule, so they
 * can be compared exactly. Tests that need an unsynchronised front end build it without links and
 * let a probe play the compressor.
 */
#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"
#include "DedodUri/Core/Dynamics/cCompressorIntermediate.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using tCompressorFrontEnd = cCompressorIntermediate;

// A band as the compressors keep it, read from their status record.
struct sCompressorStoredBand
{
    // Five big-endian 32-bit words from bytes 0 to 19 of the band's 29-byte record, in the order
    // c[0] to c[4] of the functions below.
    SLONG mWords[5];
    // Signed, from bytes 20 and 21; the values used in these tests come to 256 steps per dB, so
    // 3840 is +15 dB.
    SWORD mGain;
    UWORD mFrequency;
    // Byte 26 of the record; the tests use 0 for a low-pass and 1 for a high-pass. The bytes
    // between the frequency and the type are skipped by the reader.
    UBYTE mType;
};

// The five words a band record carries for a section worked out here.
std::vector<SLONG> SideChainExpectedWords(const double (&c)[5])
{
    // Fixed point with 28 fractional bits: 1.0 becomes 0x10000000, and the added 8 makes it
    // 0x10000008. trunc cuts towards zero, so a negative coefficient is not rounded down before
    // the 8 is added. A coefficient has to stay within about plus or minus 8 to fit the signed
    // 32-bit word.
    std::vector<SLONG> words;
    for (double value : c)
        words.push_back(SLONG(std::trunc(value * 268435456.0)) + 8);
    return words;
}

// Callers pass the frequency decoded from the control word, not the nominal one: the word is
// quantised, and the comparison is exact to the last bit.
std::vector<SLONG> SideChainHighPassWords(double hz)
{
    double c[5];
    cBiquadFunctions::HPF(0.707106781187, hz, 1.0, 1.0 / 96000, 96000.0, c[0], c[1], c[2], c[3], c[4]);
    return SideChainExpectedWords(c);
}

// Takes the same arguments as the high-pass, so a mismatch between the two can come only from the
// section type.
std::vector<SLONG> SideChainLowPassWords(double hz)
{
    double c[5];
    cBiquadFunctions::LPF(0.707106781187, hz, 1.0, 1.0 / 96000, 96000.0, c[0], c[1], c[2], c[3], c[4]);
    return SideChainExpectedWords(c);
}

// With 0.0 as the first argument the bell leaves the signal unchanged. The frequency still goes
// into the call, so it has to match the band's own for the words to compare equal.
std::vector<SLONG> SideChainFlatWords(double hz)
{
    double c[5];
    cBiquadFunctions::Bell(0.0, hz, 0.7071, 1.0, 1.0 / 96000, c[0], c[1], c[2], c[3], c[4]);
    return SideChainExpectedWords(c);
}
}

// A stereo pair's compressors (the right one informing nobody) on one input
// processor, the front end built by the default hook and linked, and two
// controls subscribed to every front-end parameter.
class CompressorFrontEnd : public cRouterFixture
{
protected:
    // Builds from the bottom up, because each compressor is handed the storage and the input
    // processor, and the input processor is handed the recorder's driver.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The storage file is created below this directory. A failed ASSERT leaves SetUp at once
        // with the later members still null, which TearDown tolerates because it merely resets
        // them.
        ASSERT_TRUE(mRoot.isValid());
        mRings.reset(new cFPGARingRecorder);
        mInput.reset(new cFPGAInputProc(&mRings->mDriver));
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x100000, false, true));
        for (UBYTE input = 0; input < 2; ++input)
        {
            // BuildFrontEnd links by these exact names, so a change here has to be made there too.
            const char* name = input == 0 ? "Compressor, Input Channel 01" : "Compressor, Input Channel 02";
            mCompressors[input].reset(new cCompressorDriver(name, *mStorage, mInput.get(),
                                                            mInput->GetCompParameterList(input),
                                                            cFPGAInputProc::GetCompSideChainPEQAddress(input), false));
        }
        // Leaves compressor 0 as the one that reports its values, which is why the link test
        // compares the front end with compressor 0.
        mCompressors[1]->GetCompressor()->SetAllowInformOtherObjects(false);
        // Sized to the front end's parameter count, since BuildFrontEnd subscribes each method
        // number to the same number on the probe.
        mControl.reset(new cProbeObject("Compressor control", tCompressorFrontEnd::cNumberOfParameters));
        mOtherControl.reset(new cProbeObject("Compressor other control", tCompressorFrontEnd::cNumberOfParameters));
        Pump();
    }
    void TearDown() override
    {
        // Goes from the users down to what they use: front end, compressors, probes, then storage,
        // input processor and rings. Freeing the storage or the input processor earlier would
        // leave the compressors with dangling references.
        mFrontEnd.reset();
        for (auto& compressor : mCompressors)
            compressor.reset();
        mControl.reset();
        mOtherControl.reset();
        mStorage.reset();
        mInput.reset();
        mRings.reset();
        // Has to run before the base class takes the router fixture down.
        Pump();
        cRouterFixture::TearDown();
    }

    // With linked false, mLeft and mRight stay unset and the front end starts unsynchronised, so a
    // test can act as the compressor itself.
    void BuildFrontEnd(bool linked = true)
    {
        sAudioCoreFrontEndArguments arguments;
        arguments.mName = "Compressor, Input Channel 01 - Intermediate";
        if (linked)
        {
            arguments.mLeft = "Compressor, Input Channel 01";
            arguments.mRight = "Compressor, Input Channel 02";
        }
        // The local hook object is needed just for the call; mFrontEnd takes ownership of the part
        // it returns.
        iAudioCoreChannelParts defaults;
        mFrontEnd.reset(defaults.CreateFrontEnd(eFrontEndCompressor, arguments));
        Pump();
        // A failing ASSERT leaves this helper alone and the calling test carries on, so the
        // subscriptions below would then be absent.
        ASSERT_EQ(gSystemBuilder->GetQueuedCount(), 0u);
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + tCompressorFrontEnd::cNumberOfParameters;
             ++method)
        {
            // Both controls listen to the same methods, so a difference in what they hear comes
            // from which of them sent the message.
            Subscribe(FrontEnd(), *mControl, method, method);
            Subscribe(FrontEnd(), *mOtherControl, method, method);
        }
        // Drops whatever arrived while building, so that the counts in the tests start from zero.
        Clear();
    }
    // Needs BuildFrontEnd to have run. The reference cast throws std::bad_cast if the hook returns
    // another type of part.
    tCompressorFrontEnd& FrontEnd() { return dynamic_cast<tCompressorFrontEnd&>(*mFrontEnd); }
    cCompressor& Compressor(int input) { return *mCompressors[input]->GetCompressor(); }

    void Clear()
    {
        mControl->ClearReceived();
        mOtherControl->ClearReceived();
    }
    // Posts with mControl as the sender, which is why mControl is expected to hear nothing back
    // for an accepted value while mOtherControl hears it. The queue is pumped before returning, so
    // results can be checked right away.
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(FrontEnd().GetHandle(), method, payload.data(), int(payload.size()), mControl->GetHandle());
        Pump();
    }
    // High byte first: 0x3000 travels as 0x30, 0x00.
    void SendWord(UWORD method, UWORD value) { Send(method, {UBYTE(value >> 8), UBYTE(value)}); }
    void SendByte(UWORD method, UBYTE value) { Send(method, {value}); }
    // Side chain on, so that bands are worked out as filters.
    void SideChainOn()
    {
        // 0 means not bypassed. The Clear that follows removes the echo of this message from
        // mOtherControl.
        SendByte(tCompressorFrontEnd::P_SIDE_CHAIN_BYPASS, 0);
        Clear();
    }

    // Decodes one band from a fresh status record, so it shows what the compressor holds now and
    // not what the front end has cached.
    sCompressorStoredBand StoredBand(int input, int band)
    {
        UBYTE status[cCompressor::cStatusLength];
        Compressor(input).GetStatus(status);
        // Band records are 29 bytes long and lie back to back: band 1 starts 29 bytes after band
        // 0, with its frequency at offset 29 + 22 = 51 from the start of the bands.
        const UBYTE* p = status + CompressorProtocol::sStatusRecord::cBandsOffset + band * 29;
        sCompressorStoredBand stored{};
        // The bytes are widened to ULONG before shifting; a byte of 0x80 or more shifted by 24 as
        // an int would run into the sign bit.
        for (int i = 0; i < 5; ++i)
            stored.mWords[i] =
                SLONG(ULONG(p[4 * i]) << 24 | ULONG(p[4 * i + 1]) << 16 | ULONG(p[4 * i + 2]) << 8 | p[4 * i + 3]);
        // The cast to SWORD restores the sign: bytes 0xF1, 0x00 give -3840.
        stored.mGain = SWORD(p[20] << 8 | p[21]);
        stored.mFrequency = UWORD(p[22] << 8 | p[23]);
        stored.mType = p[26];
        return stored;
    }
    std::vector<SLONG> StoredWords(int input, int band)
    {
        const sCompressorStoredBand stored = StoredBand(input, band);
        return std::vector<SLONG>(stored.mWords, stored.mWords + 5);
    }
    // Lists parameter methods in order of arrival, repeats included, so tests can compare sequence
    // as well as content. Methods below PARAMETER_BASE are left out.
    static std::vector<UWORD> Heard(const cProbeObject& probe)
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : probe.Received())
            if (message.mMethod >= PARAMETER_BASE)
                methods.push_back(message.mMethod);
        return methods;
    }
    // A sync-up answer of the front end for one of its parameters.
    std::vector<UBYTE> SyncAnswer(UWORD method)
    {
        // A new asker for each call keeps earlier answers out of the result. The last argument of
        // Subscribe asks for the sync-up answer.
        cProbeObject asker("Compressor sync asker", tCompressorFrontEnd::cNumberOfParameters);
        Pump();
        Subscribe(FrontEnd(), asker, method, method, true);
        const auto answers = asker.ReceivedWith(method);
        // An empty result stands for no answer, which the last check of the sync-up test relies
        // on.
        if (answers.empty())
            return {};
        return std::vector<UBYTE>(answers.back().Data(), answers.back().Data() + answers.back().mLength);
    }

    // Declared first and therefore destroyed last, after the storage that keeps its file inside;
    // QTemporaryDir deletes the directory when it goes.
    QTemporaryDir mRoot;
    std::unique_ptr<cFPGARingRecorder> mRings;
    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cCompressorDriver> mCompressors[2];
    std::unique_ptr<iAudioCorePart> mFrontEnd;
    std::unique_ptr<cProbeObject> mControl;
    std::unique_ptr<cProbeObject> mOtherControl;
};

// Sends nothing: the values can have reached the front end just through the two links made while
// building.
TEST_F(CompressorFrontEnd, Links_BringTheCompressorsValuesIn_AndSynchronise)
{
    BuildFrontEnd();
    EXPECT_TRUE(FrontEnd().IsSynchronised());
    EXPECT_EQ(FrontEnd().GetCached(tCompressorFrontEnd::P_TYPE), UWORD(Compressor(0).GetCompressType()));
    EXPECT_EQ(FrontEnd().GetCached(tCompressorFrontEnd::P_THRESHOLD), GainToUWORD(Compressor(0).GetThreshold()));
    EXPECT_EQ(FrontEnd().GetCached(tCompressorFrontEnd::P_RATIO), Compressor(0).GetRatio());
    EXPECT_EQ(FrontEnd().GetSideChainBypass(), Compressor(0).GetSideChainBypass());
    for (int band = 0; band < 2; ++band)
    {
        const sCompressorStoredBand stored = StoredBand(0, band);
        EXPECT_EQ(FrontEnd().GetBand(band).mFrequency, stored.mFrequency) << band;
        EXPECT_EQ(FrontEnd().GetBand(band).mType, stored.mType) << band;
    }
}

TEST_F(CompressorFrontEnd, RelayedValue_ReachesBothCompressors_AndOtherControlsOnly)
{
    BuildFrontEnd();
    // -2560 is -10 dB at 256 steps per dB. It passes through GainToUWORD because the wire carries
    // an unsigned word.
    SendWord(tCompressorFrontEnd::P_THRESHOLD, GainToUWORD(-2560));
    EXPECT_EQ(Compressor(0).GetThreshold(), -2560);
    EXPECT_EQ(Compressor(1).GetThreshold(), -2560);
    EXPECT_EQ(FrontEnd().GetCached(tCompressorFrontEnd::P_THRESHOLD), GainToUWORD(-2560));
    // The sender already shows this value, so an echo to it would be redundant; the other control
    // gets it exactly once.
    EXPECT_TRUE(mControl->ReceivedWith(tCompressorFrontEnd::P_THRESHOLD).empty());
    EXPECT_EQ(mOtherControl->ReceivedWith(tCompressorFrontEnd::P_THRESHOLD).size(), 1u);

    // A bool is cached as 0 or 1 whatever byte came.
    SendByte(tCompressorFrontEnd::P_KNEE, 1);
    EXPECT_EQ(FrontEnd().GetCached(tCompressorFrontEnd::P_KNEE), 1);
    EXPECT_TRUE(Compressor(1).GetKnee());
}

TEST_F(CompressorFrontEnd, BandFrequency_SendsOneBandRecordOfFixedPointWords)
{
    BuildFrontEnd();
    SideChainOn();
    // Converted once and reused, because the word may not decode to exactly 200 Hz; the expected
    // words below are worked out from UWORDToFreq(word).
    const UWORD word = FreqToUWORD(200.0);
    // Throws away the commands from building and from switching the side chain on, so the list
    // below holds those of this one message.
    mRings->Drain(eFPGAInputProcessor);
    SendWord(tCompressorFrontEnd::P_BAND_FREQUENCY, word);

    // One biquad reaches each compressor's side-chain filter on the processor.
    std::vector<UWORD> biquads;
    // A command of five values is a biquad; others are ignored.
    for (const sFDSPCommand& command : mRings->Drain(eFPGAInputProcessor))
        if (command.mCount == 5)
            biquads.push_back(command.mAddress);
    // Sorted so that the check does not depend on which compressor writes first. Comparing the
    // whole list also catches a second write to the same address.
    std::sort(biquads.begin(), biquads.end());
    EXPECT_EQ(biquads, (std::vector<UWORD>{cFPGAInputProc::GetCompSideChainPEQAddress(0),
                                           cFPGAInputProc::GetCompSideChainPEQAddress(1)}));

    // Band 0 is a high-pass; both compressors keep the same record.
    const std::vector<SLONG> expected = SideChainHighPassWords(UWORDToFreq(word));
    EXPECT_EQ(StoredWords(0, 0), expected);
    EXPECT_EQ(StoredWords(1, 0), expected);
    EXPECT_EQ(StoredBand(0, 0).mFrequency, word);
    EXPECT_EQ(mOtherControl->ReceivedWith(tCompressorFrontEnd::P_BAND_FREQUENCY).size(), 1u);
    EXPECT_TRUE(mControl->ReceivedWith(tCompressorFrontEnd::P_BAND_FREQUENCY).empty());

    // With the side chain bypassed the same message gives the flat bell: b0 is exactly 1.
    SendByte(tCompressorFrontEnd::P_SIDE_CHAIN_BYPASS, 1);
    SendWord(tCompressorFrontEnd::P_BAND_FREQUENCY, word);
    const std::vector<SLONG> flat = StoredWords(0, 0);
    EXPECT_EQ(flat, SideChainFlatWords(UWORDToFreq(word)));
    // 1.0 in fixed point is 0x10000000, and the added 8 gives this word.
    EXPECT_EQ(flat[0], 0x10000008);
    // Band 1 was sent nothing of its own here, so its flat words show that the bypass covers both
    // bands.
    EXPECT_EQ(StoredWords(0, 1), SideChainFlatWords(UWORDToFreq(FrontEnd().GetBand(1).mFrequency)));
}

// One row is one message and the state expected after it, so a row's expectations include what the
// earlier rows left behind.
struct sCompressorBandCase
{
    const char* mWhat;
    UWORD mMethod;
    UWORD mValue; // sent as a word for gain, frequency and Q, as a byte for the rest
    // The band to read back. mMethod already contains the band offset, so the two have to agree.
    int mBand;
    // What the compressors must hold afterwards.
    UBYTE mType;
    double mHz;      // the frequency the words are worked out at
    bool mFlat;      // flat bell instead of a filter
    // After limiting: +20 dB is sent as 5120 and held as 3840, or +15 dB, and -20 dB is held as
    // -3840.
    SWORD mGain;     // the band's stored gain
    UWORD mWordKept; // the frequency word stored and echoed
};

TEST_F(CompressorFrontEnd, BandControls_StoreAndWorkOutTheBand)
{
    BuildFrontEnd();
    // The upper limit is decoded from its word like any other frequency, so the expected
    // coefficients use the same rounding.
    const double highest = UWORDToFreq(tCompressorFrontEnd::cHighestCoefficientFrequencyWord);
    // In order, on band 1 (a low-pass by default); each row keeps what the rows before it set.
    const sCompressorBandCase cases[] = {
        // A low-pass below 40 Hz is worked out at 40 Hz; the word stays as sent.
        {"low-pass below 40 Hz", tCompressorFrontEnd::P_BAND_FREQUENCY + 1, 3000, 1, 0, 40.0, false, 0, 3000},
        // Words at or above half the sample rate are worked out at 20 kHz, and kept.
        {"word beyond 20 kHz", tCompressorFrontEnd::P_BAND_FREQUENCY + 1, 65535, 1, 0, highest, false, 0, 65535},
        {"band gain +20 dB", tCompressorFrontEnd::P_BAND_GAIN + 1, GainToUWORD(5120), 1, 0, highest, false, 3840,
         65535},
        {"band gain -20 dB", tCompressorFrontEnd::P_BAND_GAIN + 1, GainToUWORD(-5120), 1, 0, highest, false, -3840,
         65535},
        {"type high-pass", tCompressorFrontEnd::P_BAND_TYPE + 1, 1, 1, 1, highest, false, -3840, 65535},
        {"band bypass", tCompressorFrontEnd::P_BAND_BYPASS + 1, 1, 1, 1, highest, true, -3840, 65535},
    };
    // Without this each row would give a flat bell and the filter types could not be told apart.
    SideChainOn();
    for (const sCompressorBandCase& c : cases)
    {
        // Relies on the parameter numbering: gain and frequency methods lie below P_BAND_TYPE and
        // take two bytes, while type and bypass take one.
        if (c.mMethod < tCompressorFrontEnd::P_BAND_TYPE)
            SendWord(c.mMethod, c.mValue);
        else
            SendByte(c.mMethod, UBYTE(c.mValue));
        const sCompressorStoredBand stored = StoredBand(0, c.mBand);
        // mFlat is looked at first because the bypass row is still of type 1: bypass changes the
        // words but not the stored type.
        const std::vector<SLONG> expected = c.mFlat        ? SideChainFlatWords(c.mHz)
                                            : c.mType == 1 ? SideChainHighPassWords(c.mHz)
                                                           : SideChainLowPassWords(c.mHz);
        EXPECT_EQ(std::vector<SLONG>(stored.mWords, stored.mWords + 5), expected) << c.mWhat;
        EXPECT_EQ(stored.mGain, c.mGain) << c.mWhat;
        EXPECT_EQ(stored.mFrequency, c.mWordKept) << c.mWhat;
        // The front end caches the word as sent, even where the coefficients were limited: 65535
        // stays 65535 though the words belong to 20 kHz.
        EXPECT_EQ(FrontEnd().GetBand(c.mBand).mFrequency, c.mWordKept) << c.mWhat;
        EXPECT_EQ(StoredWords(1, c.mBand), expected) << c.mWhat;
    }
    // The other control heard each value as it was sent.
    const auto frequencies = mOtherControl->ReceivedWith(tCompressorFrontEnd::P_BAND_FREQUENCY + 1);
    // Two rows send a frequency. Asserted, because the next line indexes the second message.
    ASSERT_EQ(frequencies.size(), 2u);
    EXPECT_EQ(frequencies[1].GetDataBufferUWORD(0), 65535);
    // The echo carries 5120 although the compressors hold 3840, so limiting does not show in what
    // other controls hear.
    EXPECT_EQ(mOtherControl->ReceivedWith(tCompressorFrontEnd::P_BAND_GAIN + 1)[0].GetDataBufferUWORD(0),
              GainToUWORD(5120));
}

TEST_F(CompressorFrontEnd, UnknownFilterType_IsTraced_AndMadeFlat)
{
    BuildFrontEnd();
    SideChainOn();
    // The capture has to exist before the message is sent, or the trace would be missed.
    cTraceCapture trace;
    SendByte(tCompressorFrontEnd::P_BAND_TYPE, 5);
    EXPECT_TRUE(trace.Contains("Unknown filter type: 5"));
    EXPECT_EQ(StoredWords(0, 0), SideChainFlatWords(UWORDToFreq(FrontEnd().GetBand(0).mFrequency)));
    // The unknown type is stored as it came; just the coefficients fall back to flat.
    EXPECT_EQ(StoredBand(0, 0).mType, 5);
}

TEST_F(CompressorFrontEnd, SideChainControls_AreDroppedUntilSynchronised)
{
    BuildFrontEnd(false);
    EXPECT_FALSE(FrontEnd().IsSynchronised());
    // A probe takes the compressor's place and listens for the band records the front end would
    // send.
    cProbeObject compressor("Compressor stand-in", tCompressorFrontEnd::cNumberOfParameters);
    Pump();
    Subscribe(FrontEnd(), compressor, tCompressorFrontEnd::M_COMPRESSOR_SIDE_CHAIN_BAND_SET,
              tCompressorFrontEnd::M_COMPRESSOR_SIDE_CHAIN_BAND_SET);
    // Both controls are dropped whole: nothing is cached, told to the other control or sent on, so
    // the band's frequency keeps its starting 0.
    SendWord(tCompressorFrontEnd::P_BAND_FREQUENCY, 20000);
    SendByte(tCompressorFrontEnd::P_SIDE_CHAIN_BYPASS, 0);
    EXPECT_TRUE(Heard(*mOtherControl).empty());
    EXPECT_TRUE(Heard(compressor).empty());
    EXPECT_EQ(FrontEnd().GetBand(0).mFrequency, 0);

    // The compressor's bypass makes it synchronised and is shown to the controls as 4123.
    Post(FrontEnd().GetHandle(), tCompressorFrontEnd::P_COMPRESSOR_SIDE_CHAIN_BYPASS, std::vector<UBYTE>{0}.data(), 1,
         compressor.GetHandle());
    Pump();
    EXPECT_TRUE(FrontEnd().IsSynchronised());
    EXPECT_EQ(mOtherControl->ReceivedWith(tCompressorFrontEnd::P_SIDE_CHAIN_BYPASS).size(), 1u);
    // The same message that was dropped above now produces a record, which shows that the earlier
    // value was not held back for later.
    SendWord(tCompressorFrontEnd::P_BAND_FREQUENCY, 20000);
    const auto records = compressor.ReceivedWith(tCompressorFrontEnd::M_COMPRESSOR_SIDE_CHAIN_BAND_SET);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].mLength, tCompressorFrontEnd::cBandRecordLength);
    EXPECT_EQ(records[0].GetDataBufferUBYTE(0), 0);
    // The record starts with the band number, so the frequency at byte 22 of the band lies at 1 +
    // 22 = 23.
    EXPECT_EQ(records[0].GetDataBufferUWORD(23), 20000);
}

TEST_F(CompressorFrontEnd, BandsFromTheCompressor_AreToldToTheControls)
{
    BuildFrontEnd(false);
    cProbeObject compressor("Compressor stand-in", tCompressorFrontEnd::cNumberOfParameters);
    Pump();
    // The all-band record tells every band value, band 0 then band 1, changed or not.
    std::vector<UBYTE> all(tCompressorFrontEnd::cAllBandsLength, 0);
    // Byte 22 is the high byte of band 0's frequency; the low byte stays 0.
    all[20 + 2] = 0x30; // band 0 frequency word 0x3000
    // Band 1 starts at byte 29 and its type is the 26th byte from there, index 55.
    all[29 + 26] = 1;   // band 1 type high-pass
    // The two bands fill bytes 0 to 57, and the byte after them is the side-chain bypass, checked
    // below through GetSideChainBypass.
    all[58] = 1;
    Post(FrontEnd().GetHandle(), tCompressorFrontEnd::M_COMPRESSOR_SIDE_CHAIN_ALL_SET, all.data(), int(all.size()),
         compressor.GetHandle());
    Pump();
    const std::vector<UWORD> order = {
        tCompressorFrontEnd::P_BAND_TYPE,           tCompressorFrontEnd::P_BAND_GAIN,
        tCompressorFrontEnd::P_BAND_FREQUENCY,      tCompressorFrontEnd::P_BAND_Q,
        tCompressorFrontEnd::P_BAND_CONSTANT_Q,     tCompressorFrontEnd::P_BAND_BYPASS,
        tCompressorFrontEnd::P_BAND_TYPE + 1,       tCompressorFrontEnd::P_BAND_GAIN + 1,
        tCompressorFrontEnd::P_BAND_FREQUENCY + 1,  tCompressorFrontEnd::P_BAND_Q + 1,
        tCompressorFrontEnd::P_BAND_CONSTANT_Q + 1, tCompressorFrontEnd::P_BAND_BYPASS + 1,
    };
    std::vector<UWORD> heard = Heard(*mOtherControl);
    // One more than the band values, for the record itself, which comes first. Asserted so that
    // front() and begin() + 1 are valid.
    ASSERT_EQ(heard.size(), order.size() + 1);
    EXPECT_EQ(heard.front(), tCompressorFrontEnd::M_COMPRESSOR_SIDE_CHAIN_ALL_SET);
    EXPECT_EQ(std::vector<UWORD>(heard.begin() + 1, heard.end()), order);
    EXPECT_EQ(FrontEnd().GetBand(0).mFrequency, 0x3000);
    EXPECT_EQ(FrontEnd().GetSideChainBypass(), 1);

    // One band record tells only what changed, then is passed on.
    Clear();
    std::vector<UBYTE> one(30, 0);
    // Byte 0 is the band number, which moves the band's fields up by one: frequency at 23 and type
    // at 27.
    one[0] = 1;
    one[21 + 2] = 0x40; // frequency word 0x4000
    one[21 + 6] = 1;    // type high-pass as before
    Post(FrontEnd().GetHandle(), tCompressorFrontEnd::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, one.data(), int(one.size()),
         compressor.GetHandle());
    Pump();
    heard = Heard(*mOtherControl);
    // Type 1 and the zero values repeat what the all-band record set, so the frequency is the
    // single change told. Here the record follows the value, the reverse of the all-band order.
    EXPECT_EQ(heard, (std::vector<UWORD>{tCompressorFrontEnd::P_BAND_FREQUENCY + 1,
                                         tCompressorFrontEnd::M_COMPRESSOR_SIDE_CHAIN_BAND_SET}));

    // A band the compressor never sends is refused, not passed on.
    Clear();
    cTraceCapture trace;
    // Bands are 0 and 1, so 2 is the first number out of range.
    one[0] = 2;
    Post(FrontEnd().GetHandle(), tCompressorFrontEnd::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, one.data(), int(one.size()),
         compressor.GetHandle());
    Pump();
    EXPECT_TRUE(Heard(*mOtherControl).empty());
    EXPECT_TRUE(trace.Contains("side-chain band 2 out of range"));
}

TEST_F(CompressorFrontEnd, SyncUp_AnswersRangesAndCachedValues)
{
    // Left unlinked so that no compressor overwrites the starting cache these answers come from.
    BuildFrontEnd(false);
    // Builds a range answer: the minimum and maximum as big-endian words, then a byte of 0.
    auto range = [](SWORD minimum, SWORD maximum) {
        const UWORD low = GainToUWORD(minimum);
        const UWORD high = GainToUWORD(maximum);
        return std::vector<UBYTE>{UBYTE(low >> 8), UBYTE(low), UBYTE(high >> 8), UBYTE(high), 0};
    };
    // The cache starts at type 1 and ratio 256.
    EXPECT_EQ(SyncAnswer(tCompressorFrontEnd::P_GAIN_RANGE), range(0, 4608));
    // 256 is 0x0100, hence the bytes 1, 0.
    EXPECT_EQ(SyncAnswer(tCompressorFrontEnd::P_RATIO), (std::vector<UBYTE>{1, 0}));
    // Types 2, 3 and 4 also allow negative gain; 4608 is 18 dB at 256 steps per dB. Type 5 returns
    // to the range starting at 0, so the range follows the cached type at each question.
    for (UBYTE type : {2, 3, 4})
    {
        SendByte(tCompressorFrontEnd::P_TYPE, type);
        EXPECT_EQ(SyncAnswer(tCompressorFrontEnd::P_GAIN_RANGE), range(-4608, 4608)) << int(type);
    }
    SendByte(tCompressorFrontEnd::P_TYPE, 5);
    EXPECT_EQ(SyncAnswer(tCompressorFrontEnd::P_GAIN_RANGE), range(0, 4608));

    // Reads as 0x29CB to 0xB92E for band 0; the method one higher gives band 1 its own range,
    // 0x5853 to 0xDD2E.
    EXPECT_EQ(SyncAnswer(tCompressorFrontEnd::P_BAND_FREQUENCY_RANGE), (std::vector<UBYTE>{0x29, 0xCB, 0xB9, 0x2E, 0}));
    EXPECT_EQ(SyncAnswer(tCompressorFrontEnd::P_BAND_FREQUENCY_RANGE + 1),
              (std::vector<UBYTE>{0x58, 0x53, 0xDD, 0x2E, 0}));
    EXPECT_EQ(SyncAnswer(tCompressorFrontEnd::P_BAND_Q_RANGE + 1), (std::vector<UBYTE>{0, 128, 6, 0, 0}));
    EXPECT_EQ(SyncAnswer(tCompressorFrontEnd::P_BAND_TYPE), (std::vector<UBYTE>{1}));

    cTraceCapture trace;
    EXPECT_TRUE(SyncAnswer(tCompressorFrontEnd::M_COMPRESSOR_SIDE_CHAIN_ALL_SET).empty());
    // Matched letter for letter, spelling included, so the text has to change here if the trace
    // does.
    EXPECT_TRUE(trace.Contains("M_COMPRESSOR_SIDE_CHAIN_ALL_SET - Do not sysnc to this (illogical)"));
}
