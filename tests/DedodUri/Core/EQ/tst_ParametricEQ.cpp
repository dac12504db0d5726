/*
 * Drives a parametric equaliser from its message interface down to the coefficient words it
 * writes, and compares both ends with values worked out in the tests. One fixture holds a recorded
 * FPGA ring, a DSP command queue, a storage file and two probe objects: the control, which sends,
 * and the listener, which overhears. Client values go to the front end, which clamps them, designs
 * the biquads and hands band records to one or two audio objects; these store them, write the
 * words and relay the change. Messages are queued, so a test posts, pumps and then looks, and
 * Build has to come before BuildFrontEnd.
 */
#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/Channels/cMixChannel.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/EQ/cHighPassFilter.h"
#include "DedodUri/Core/EQ/cHighPassFilterDriver.h"
#include "DedodUri/Core/EQ/cPEQAttributesNetObject.h"
#include "DedodUri/Core/EQ/cParametricEQ.h"
#include "DedodUri/Core/EQ/cParametricEQDriver.h"
#include "DedodUri/Core/EQ/cParametricEqIntermediate.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"
#include "cBiquadResponse.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The tests lean on three pieces of shared state: mSetup, left by the latest Build; mSingles,
// refilled by TakeBiquads; and the storage file, which outlives a rebuild and so lets a second
// Build stand for a restart.
class ParametricEQBlock : public cRouterFixture
{
protected:
    using sBandRecord = EqualiserProtocol::sBandRecord;

    // Bands follow one another in steps of five words from here, so band 3 starts at 94 + 5 x 3 =
    // 109.
    static constexpr UWORD cBase = 94;         // the PEQ base of input 1
    static constexpr UWORD cLPFBypass = 35;    // the LPF bypass word of input 1
    static constexpr ULONG cMailbox = 2816;    // the DSP mailbox
    static constexpr ULONG cDSPAddress = 2234; // the talkback filter's coefficients

    // Picks the constructor that Driver calls. eNone passes a null DSP core, the case in which an
    // equaliser keeps its state but has nowhere to write.
    enum eTarget
    {
        eFPGA,
        eDSP,
        eNone
    };

    void SetUp() override
    {
        // The router comes first because the probes and equalisers built on this fixture exchange
        // their messages through it; TearDown takes it down last for the same reason.
        cRouterFixture::SetUp();
        // A fatal failure here makes gtest skip the test body but still run TearDown, whose resets
        // then work on null pointers.
        ASSERT_TRUE(mRoot.isValid());
        mRings.reset(new cFPGARingRecorder);
        mInput.reset(new cFPGAInputProc(&mRings->mDriver));
        mBus.reset(new cUSBManager("", ""));
        mDSPDriver.reset(new cUSBDriverDSP(mBus.get(), 99));
        mCore.reset(new cDSPM5637x(mDSPDriver.get(), 1));
        mControl.reset(new cProbeObject("PEQ control", 8 * 8 + 6));
        mListener.reset(new cProbeObject("PEQ listener", 8 * 8 + 6));
        // Empties the ring of anything queued so far, so that the first TakeBiquads of a test sees
        // what the equalisers wrote.
        mRings->Drain(eFPGAInputProcessor);
    }
    void TearDown() override
    {
        // Users go before what they use: the front end before the equalisers, the drivers before
        // the storage and the processors, the processors before the bus and the rings. Left to the
        // fixture's destructor, which gtest runs after TearDown, these objects would outlive the
        // router.
        mFrontEnd.reset();
        mAttributes.reset();
        mRight.reset();
        mLeft.reset();
        mStorage.reset();
        mControl.reset();
        mListener.reset();
        mCore.reset();
        mDSPDriver.reset();
        mBus.reset();
        mInput.reset();
        mRings.reset();
        // Delivers what is still queued while the router is up.
        Pump();
        cRouterFixture::TearDown();
    }

    // gtest makes a new fixture for each test, and with it a new temporary directory, so stored
    // bands pass between two Builds of one test but not between tests.
    QString StoragePath() const { return mRoot.filePath("AudioCore.sram"); }
    // The fields not set here keep the defaults of sParametricEQSetup. The expectations rest on
    // those meaning a scale of 1, 96 kHz and FPGA words, where 1.0 is 0x10000000.
    static sParametricEQSetup Setup(UBYTE bands, bool lowPass = false)
    {
        sParametricEQSetup setup;
        setup.mBands = bands;
        setup.mHasLPFBypass = lowPass;
        return setup;
    }
    // Rate and period are separate fields and have to agree, so the period is derived here. The
    // scale divides the coefficients: with 2.0, a b0 of 1.0 is stored as 0.5 of the DSP
    // multiplier.
    static sParametricEQSetup DSPSetup(UBYTE bands, double scale, double rate)
    {
        sParametricEQSetup setup;
        setup.mBands = bands;
        setup.mScale = scale;
        setup.mSampleRate = rate;
        setup.mSamplePeriod = 1.0 / rate;
        setup.mMultiplier = cParametricEQ::cDSPMultiplier;
        return setup;
    }
    // Builds (or rebuilds on the same storage file) the left and, when asked, the right equaliser.
    void Build(const sParametricEQSetup& setup, eTarget target = eFPGA, bool stereo = false)
    {
        // Kept because Driver and BuildFrontEnd read it later, which gives the front end the same
        // band count and scale as the audio objects. Build leaves an existing front end alone, so
        // a test that builds again after using one releases it first.
        mSetup = setup;
        mRight.reset();
        mLeft.reset();
        // The bare reset has a purpose: reset(new ...) constructs the new manager before it
        // destroys the old one, and two managers would then have the same file open.
        mStorage.reset();
        mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x10000, false, true));
        mLeft.reset(Driver("Parametric EQ, Input Channel 01", target));
        if (stereo)
        {
            mRight.reset(Driver("Parametric EQ, Input Channel 02", target));
            // In a stereo pair the left member speaks for both. With the right one silenced,
            // subscribers hear a change once.
            Right().SetAllowInformOtherObjects(false);
        }
        Pump();
    }
    cParametricEQDriver* Driver(const char* name, eTarget target)
    {
        switch (target)
        {
        case eFPGA:
            // Both members of a stereo pair get the same base address here, so their biquads land
            // on the same ring addresses and can be told apart by count only.
            return new cParametricEQDriver(name, mSetup, *mStorage, mInput.get(), cBase, cLPFBypass);
        case eDSP:
            return new cParametricEQDriver(name, mSetup, *mStorage, mCore.get(), cDSPAddress, cMailbox);
        default:
            // The cast selects the DSP constructor. A bare nullptr would fit the FPGA pointer just
            // as well and make the call ambiguous.
            return new cParametricEQDriver(name, mSetup, *mStorage, static_cast<cDSPM5637x*>(nullptr), 0, 0);
        }
    }
    // The front end on the built equalisers, linked; the control subscribed to all its values.
    void BuildFrontEnd(const char* attributes = nullptr, bool widthTable = true)
    {
        // The link is made by object name, so these strings have to match the ones Build gives to
        // Driver. Without a right equaliser the second name is null and the front end serves a
        // single channel.
        mFrontEnd.reset(new cParametricEqIntermediate(
            "Parametric EQ, Input Channel 01 - Intermediate", mSetup, "Parametric EQ, Input Channel 01",
            mRight ? "Parametric EQ, Input Channel 02" : nullptr, attributes, widthTable));
        Pump();
        // After the pump no request may be left waiting in the builder, or the front end would
        // still lack its link. ASSERT macros return from the enclosing function, which is why this
        // helper has to be void.
        ASSERT_EQ(gSystemBuilder->GetQueuedCount(), 0u);
        // Destination and source numbers are the same, so a test can look up what the control
        // received under the front end's own method numbers.
        for (UWORD m = PARAMETER_BASE; m < PARAMETER_BASE + FrontEnd().GetNumberOfParameters(); ++m)
            Subscribe(FrontEnd(), *mControl, m, m);
        ClearAll();
    }
    cParametricEQ& Left() { return *mLeft->GetParametricEQ(); }
    cParametricEQ& Right() { return *mRight->GetParametricEQ(); }
    cParametricEqIntermediate& FrontEnd() { return *mFrontEnd; }

    // Clears both probes, the input ring and the DSP queue, so that counts taken afterwards cover
    // one step. The 1 matches the number given to mCore in SetUp. mSingles is not touched;
    // TakeBiquads clears that itself.
    void ClearAll()
    {
        mControl->ClearReceived();
        mListener->ClearReceived();
        mRings->Drain(eFPGAInputProcessor);
        mDSPDriver->DrainCommands(1);
    }

    // The biquads written to the ring since the last call, by band, in the
    // section's order b0, b1, b2, c1, c2; and the single words by address.
    std::map<int, std::vector<ULONG>> TakeBiquads()
    {
        // A band written several times in one drain keeps its last words only. The size of the
        // result therefore counts bands touched, not writes made: four writes to band 3 give a
        // size of 1.
        std::map<int, std::vector<ULONG>> biquads;
        mSingles.clear();
        for (const sFDSPCommand& c : mRings->Drain(eFPGAInputProcessor))
        {
            if (c.mCount == 1)
            {
                mSingles[c.mAddress] = c.mData[0];
                continue;
            }
            EXPECT_EQ(c.mCount, 5);
            // A biquad has to start on the first word of a band. Address 104 gives (104 - 94) / 5
            // = band 2, while 105 leaves a remainder of 1 and fails.
            EXPECT_EQ((c.mAddress - cBase) % 5, 0);
            // The ring carries b2, b1, b0, c2, c1. The indexes put them back in the order of
            // mCoefficients, so the result can be compared directly with Written.
            biquads[(c.mAddress - cBase) / 5] = {c.mData[2], c.mData[1], c.mData[0], c.mData[4], c.mData[3]};
        }
        return biquads;
    }
    // One-word commands of the latest TakeBiquads, by address. Each call starts it afresh, so read
    // it before draining again. A test that wants just the bypass word calls TakeBiquads and
    // ignores the result.
    std::map<UWORD, ULONG> mSingles;

    // What the FPGA keeps of a word: the low 4 bits cleared, the first word of a biquad marked.
    static std::vector<ULONG> Written(const ULONG (&w)[5])
    {
        // The processor takes b2 first: that is the word marked.
        return {w[0] & ~0xFu, w[1] & ~0xFu, (w[2] & ~0xFu) | 1u, w[3] & ~0xFu, w[4] & ~0xFu};
    }
    static std::vector<ULONG> Written(const sBandRecord& band) { return Written(band.mCoefficients); }

    // trunc(c x M), 8 more when rounding: worked out here.
    static ULONG Word(double c, double multiplier, bool rounding)
    {
        // trunc goes towards zero for both signs, and the step through SLONG keeps a negative
        // value in two's complement: -0.5 x 2^28 gives 0xF8000000, or 0xF8000008 with rounding.
        // The product has to fit a signed 32-bit value, as saturation is not modelled here.
        return static_cast<ULONG>(static_cast<SLONG>(std::trunc(c * multiplier)) + (rounding ? 8 : 0));
    }
    // The comparison is exact, so the caller has to design the reference with the same frequency,
    // width, scale and period as the code under test; a response that merely looks the same is not
    // enough.
    static void ExpectWords(const sBandRecord& band, const double (&c)[5], double multiplier, bool rounding)
    {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(band.mCoefficients[i], Word(c[i], multiplier, rounding)) << "word " << i;
    }
    static sBiquadSection Section(const double (&c)[5]) { return {c[0], c[1], c[2], c[3], c[4]}; }
    static sBiquadSection Section(const sBandRecord& band, double multiplier)
    {
        // The cast to SLONG brings the sign back: 0xF8000000 / 2^28 is -0.5. The words were
        // truncated and offset, so responses computed from them are compared with a tolerance. A
        // scale in the setup is not undone.
        const ULONG* w = band.mCoefficients;
        return {SLONG(w[0]) / multiplier, SLONG(w[1]) / multiplier, SLONG(w[2]) / multiplier, SLONG(w[3]) / multiplier,
                SLONG(w[4]) / multiplier};
    }

    static std::vector<UBYTE> Bytes(const cKVNetMessage& m) { return {m.Data(), m.Data() + m.mLength}; }
    // The control is named as the sender, so replies come back to it and the tests can check that
    // a sender hears no echo. The pump runs before the return, so the caller can look at the ring
    // and the probes straight away.
    void Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(to.GetHandle(), method, payload.data(), static_cast<int>(payload.size()), mControl->GetHandle());
        Pump();
    }
    // Words travel high byte first: 45000 is 0xAFC8 and goes out as AF, C8.
    void SendWord(UWORD method, UWORD value) { Send(FrontEnd(), method, {UBYTE(value >> 8), UBYTE(value)}); }
    void SendByte(UWORD method, UBYTE value) { Send(FrontEnd(), method, {value}); }
    // Discards what the control has received so far, so check for echoes before asking for a
    // status. The answer is a version byte, 29 bytes for each band and a bypass byte, 60 bytes for
    // two bands; it is empty when no reply came.
    std::vector<UBYTE> Status(const cNetObject& object)
    {
        mControl->ClearReceived();
        Post(object.GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, mControl->GetHandle());
        Pump();
        const auto replies = mControl->ReceivedWith(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>{} : Bytes(replies.back());
    }
    // A band-set record for the audio object.
    static std::vector<UBYTE> BandSet(UBYTE band, const sBandRecord& values)
    {
        // One byte of band number, then the band: five 4-byte words, gain, frequency and width of
        // two bytes each, and three single bytes, 29 in all. The gain therefore starts 20 bytes
        // into the band.
        std::vector<UBYTE> r(EqualiserProtocol::cBandSetLength);
        cKVNetWriter writer(r.data(), static_cast<int>(r.size()));
        writer.Byte(band);
        values.Write(writer);
        return r;
    }
    // The offset depends on the message: 1 in a band-set record, after the band number, and 1 + 29
    // x band in a status, after the version byte.
    static sBandRecord ReadBand(const std::vector<UBYTE>& bytes, int offset)
    {
        cKVNetReader reader(bytes.data() + offset, static_cast<int>(bytes.size()) - offset);
        sBandRecord band{};
        band.Read(reader);
        return band;
    }
    // The band-set records the audio object received from the front end, through the listener on it.
    std::vector<sBandRecord> BandSetsHeard(std::vector<int>* bands = nullptr)
    {
        std::vector<sBandRecord> records;
        // Finds something only if ListenToLeft was called after the latest Build. Band numbers are
        // appended in the same order as the records, so equal indexes belong together.
        for (const cKVNetMessage& m : mListener->ReceivedWith(cParametricEQ::M_EQ_BAND_SET))
        {
            EXPECT_EQ(m.mLength, EqualiserProtocol::cBandSetLength);
            records.push_back(ReadBand(Bytes(m), 1));
            if (bands)
                bands->push_back(m.Data()[0]);
        }
        return records;
    }
    // Subscribes to the left object that exists now; a later Build replaces that object, so the
    // call has to be repeated then. The listener takes no part in sending, which is why it hears
    // the relays that the control, as sender, does not.
    void ListenToLeft()
    {
        for (UWORD m : {cParametricEQ::M_EQ_BAND_SET, cParametricEQ::M_EQ_ALL_BANDS, cParametricEQ::M_EQ_BYPASS})
            Subscribe(Left(), *mListener, m, m);
        mListener->ClearReceived();
    }

    QTemporaryDir mRoot;
    sParametricEQSetup mSetup;
    std::unique_ptr<cFPGARingRecorder> mRings;
    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cUSBDriverDSP> mDSPDriver;
    std::unique_ptr<cDSPM5637x> mCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cParametricEQDriver> mLeft;
    std::unique_ptr<cParametricEQDriver> mRight;
    std::unique_ptr<cPEQAttributesNetObject> mAttributes;
    std::unique_ptr<cParametricEqIntermediate> mFrontEnd;
    std::unique_ptr<cProbeObject> mControl;
    std::unique_ptr<cProbeObject> mListener;
};

// ---------------------------------------------------------------------------
// Audio object and driver

struct sPEQDefaultsCase
{
    const char* mWhat;
    UBYTE mBands;
    bool mLowPass;
    // The expected overall bypass depends on the band count: on for the one- and two-band filters,
    // off for four and eight bands.
    UBYTE mBypass;
    std::vector<UBYTE> mTypes;
    // Frequency words follow a logarithmic scale: 10699 is 20 Hz, 36707 is 1 kHz, 52014 is 10 kHz
    // and 56622 is 20 kHz, so a factor of ten is about 15307 steps.
    std::vector<UWORD> mFrequencies;
    // The frequency at which the default section is designed, listed apart from the frequency word
    // because the two need not agree: the last of four bands has word 52014, which is 10 kHz, but
    // flat words designed at 7000 Hz.
    std::vector<double> mFlatAt; // 0: the low-pass at 1998 Hz
};

TEST_F(ParametricEQBlock, Defaults_ByBandCount_InRecordStorageAndRing)
{
    const sPEQDefaultsCase cases[] = {
        {"low-pass filter", 1, true, 1, {3}, {41314}, {0}},
        {"one band", 1, false, 1, {4}, {21398}, {100}},
        {"side-chain filter", 2, false, 1, {4, 3}, {16791, 56622}, {50, 20000}},
        {"four bands", 4, false, 0, {0, 0, 0, 0}, {18327, 26007, 42798, 52014}, {63, 200, 2500, 7000}},
        {"eight bands",
         8,
         false,
         0,
         {1, 0, 0, 0, 0, 0, 0, 2},
         {18327, 26007, 42798, 42798, 42798, 42798, 42798, 49643},
         {63, 200, 2500, 2500, 2500, 2500, 2500, 7000}},
    };
    for (const sPEQDefaultsCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Bands stored by the previous case must not be taken up in place of the defaults.
        QFile::remove(StoragePath());
        Build(Setup(c.mBands, c.mLowPass));
        EXPECT_FALSE(Left().IsChanged());
        const std::map<int, std::vector<ULONG>> biquads = TakeBiquads();
        ASSERT_EQ(biquads.size(), size_t(c.mBands));
        EXPECT_EQ(Left().GetBypass(), c.mBypass);
        for (int band = 0; band < c.mBands; ++band)
        {
            SCOPED_TRACE(band);
            const sBandRecord b = Left().GetBand(band);
            EXPECT_EQ(b.mType, c.mTypes[band]);
            EXPECT_EQ(b.mFrequency, c.mFrequencies[band]);
            EXPECT_EQ(b.mGain, 0);
            // 2688 is 10.5 in steps of 1/256.
            EXPECT_EQ(b.mQuality, 2688);
            EXPECT_EQ(b.mConstantQ, 0);
            EXPECT_EQ(b.mBypass, 0);
            double k[5];
            // A bell at 0 dB passes the signal unchanged, yet its coefficients still depend on
            // frequency and width. The exact word comparison therefore needs the right design
            // values even for a flat band.
            if (c.mFlatAt[band] == 0)
                cBiquadFunctions::LPF(0.707106781187, 1998.0, 1.0, 1.0 / 96000, 96000, k[0], k[1], k[2], k[3], k[4]);
            else
                cBiquadFunctions::Bell(0.0, c.mFlatAt[band], 2.41, 1.0, 1.0 / 96000, k[0], k[1], k[2], k[3], k[4]);
            ExpectWords(b, k, 268435456.0, true);
            EXPECT_EQ(biquads.at(band), Written(b));
        }
        // Only the low-pass filter has a bypass word of its own; its default is on.
        if (c.mLowPass)
            EXPECT_EQ(mSingles.at(cLPFBypass), 0x10000000u);
        else
            EXPECT_TRUE(mSingles.empty());
        const std::vector<UBYTE> status = Status(Left());
        // Two bytes beyond the bands: the version in front and the overall bypass at the end.
        ASSERT_EQ(status.size(), 29u * c.mBands + 2);
        EXPECT_EQ(status[0], 1);
        EXPECT_EQ(status.back(), c.mBypass);
    }

    // The stored layout of the last (eight bands): sentinel, 40 words, 8 gains,
    // 8 frequencies, 8 widths, 8 types, 8 constant-Q, 8 band bypasses, bypass, sentinel.
    mLeft.reset();
    // The driver and then its storage are released so that the file can be opened again and read
    // from outside.
    mStorage.reset();
    cNonVolatileStorageManager storage(StoragePath(), 0x10000, false, true);
    // The allocator hands out areas one after another, so asking for the same sizes in the same
    // order leads to the same places. The calls whose result is unused are still needed: they step
    // over the fields in between, such as 8 bands x 5 words x 4 bytes of coefficients.
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), cParametricEQ::cFirstSentinel);
    storage.AllocateBBSRAM(4 * 40);
    storage.AllocateBBSRAM(2 * 8);
    EXPECT_EQ(static_cast<UWORD*>(storage.AllocateBBSRAM(2 * 8))[7], 49643);
    EXPECT_EQ(static_cast<UWORD*>(storage.AllocateBBSRAM(2 * 8))[0], 2688);
    EXPECT_EQ(static_cast<UBYTE*>(storage.AllocateBBSRAM(8))[7], 2);
    storage.AllocateBBSRAM(8);
    storage.AllocateBBSRAM(8);
    EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), 0);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), cParametricEQ::cSecondSentinel);
}

TEST_F(ParametricEQBlock, DSPTarget_MailboxOrderAndRounding)
{
    // The talkback filter: one band, S = 2, DSP words. Defaults get the +8 like FPGA words.
    Build(DSPSetup(1, 2.0, 96000), eDSP);
    double k[5];
    cBiquadFunctions::Bell(0.0, 100.0, 2.41, 2.0, 1.0 / 96000, k[0], k[1], k[2], k[3], k[4]);
    const sBandRecord band = Left().GetBand(0);
    ExpectWords(band, k, 0x7FFFFF, true);
    // trunc(0.5 x 8388607) is 4194303, or 0x3FFFFF, and the rounding of 8 comes on top.
    EXPECT_EQ(band.mCoefficients[0], 0x3FFFFFu + 8); // b0 = 1/2
    const ULONG* w = band.mCoefficients;
    // The coefficients go in reverse order, c2 first and b0 fifth, into the five words after the
    // mailbox. The mailbox word itself, which carries the destination address, is written last.
    // The comparison covers the order as well as the values.
    const std::vector<sDSPCommand> expected = {
        {0x500000 | (cMailbox + 1), w[4]}, {0x500000 | (cMailbox + 2), w[3]}, {0x500000 | (cMailbox + 3), w[2]},
        {0x500000 | (cMailbox + 4), w[1]}, {0x500000 | (cMailbox + 5), w[0]}, {0x500000 | cMailbox, cDSPAddress},
    };
    EXPECT_EQ(mDSPDriver->DrainCommands(1), expected);

    // Live DSP words from a front end get no +8: 0.5 becomes 0x3FFFFF.
    EXPECT_EQ(cParametricEQ::CoefficientWord(0.5, 0x7FFFFF, false), 0x3FFFFFu);
    EXPECT_EQ(cParametricEQ::CoefficientWord(1.0, 0x10000000, true), 0x10000008u);
    // Beyond the word: saturated, not undefined.
    EXPECT_EQ(cParametricEQ::CoefficientWord(9.0, 0x10000000, true), 0x7FFFFFFFu);
    // 9.0 x 2^28 is 2415919104 and a signed word ends at 2147483647. The negative product likewise
    // falls below -2147483648, whose bit pattern is 0x80000000.
    EXPECT_EQ(cParametricEQ::CoefficientWord(-9.0, 0x10000000, false), 0x80000000u);
    // NaN compares false with both limits, so clamping by comparison would let it through. The
    // expected word is 0, with no rounding added.
    EXPECT_EQ(cParametricEQ::CoefficientWord(std::nan(""), 0x10000000, true), 0u);

    // The second band of an FX return core sits at base + 5 x band.
    Build(DSPSetup(4, 8.0, 48000), eDSP);
    const std::vector<sDSPCommand> commands = mDSPDriver->DrainCommands(1);
    // Six commands for each of four bands. Index 11 is the last command of the second band, the
    // mailbox write, and its data is 2234 + 5 = 2239.
    ASSERT_EQ(commands.size(), 24u);
    EXPECT_EQ(commands[11].mData, cDSPAddress + 5);

    // Neither device: every band write is traced, the state is kept.
    cTraceCapture trace;
    // With the file gone, the frequency checked below can only come from the two-band defaults.
    QFile::remove(StoragePath());
    Build(Setup(2), eNone);
    // One trace for each band that could not be written, here two.
    EXPECT_EQ(trace.CountPrinted("No audio processing device specified"), 2);
    EXPECT_EQ(Left().GetBand(1).mFrequency, 56622);
}

TEST_F(ParametricEQBlock, Restart_KeepsStoredBandsOrForcesDefaults)
{
    Build(Setup(4));
    sBandRecord band = Left().GetBand(2);
    band.mGain = 1536;
    // The low four bits of this word are not zero on purpose. Storage and status keep 0x12345678
    // in full, while the ring receives 0x12345670, which the check after the restart relies on.
    band.mCoefficients[0] = 0x12345678;
    Send(Left(), cParametricEQ::M_EQ_BAND_SET, BandSet(2, band));
    const std::vector<UBYTE> before = Status(Left());
    // Drains the writes made so far, so that the next TakeBiquads shows what the restart itself
    // sends to the processor.
    TakeBiquads();

    Build(Setup(4));
    EXPECT_EQ(Status(Left()), before);
    // Loading stored bands does not count as a change; after a restart the object reports itself
    // unchanged.
    EXPECT_FALSE(Left().IsChanged());
    std::map<int, std::vector<ULONG>> biquads = TakeBiquads();
    ASSERT_EQ(biquads.size(), 4u);
    EXPECT_EQ(biquads.at(2)[0], 0x12345670u);

    // A mix beyond the force-defaults threshold starts from defaults whatever is stored.
    sParametricEQSetup forced = Setup(4);
    forced.mForceDefaults = true;
    Build(forced);
    EXPECT_EQ(Left().GetBand(2).mGain, 0);
    EXPECT_NE(Status(Left()), before);
}

TEST_F(ParametricEQBlock, BandSetAllBandsAndBypass_StoreWriteAndRelay)
{
    Build(Setup(1, true));
    ListenToLeft();
    ClearAll();

    // A band set writes the words, and on the low-pass filter the bypass word (still on).
    sBandRecord band = Left().GetBand(0);
    band.mFrequency = 30000;
    band.mCoefficients[2] = 0x01000000;
    Send(Left(), cParametricEQ::M_EQ_BAND_SET, BandSet(0, band));
    std::map<int, std::vector<ULONG>> biquads = TakeBiquads();
    EXPECT_EQ(biquads.at(0), Written(band));
    // The bypass word is 1.0 in the scale of the ring when on and 0 when off. It is on here
    // because a one-band filter starts bypassed.
    EXPECT_EQ(mSingles.at(cLPFBypass), 0x10000000u);
    EXPECT_EQ(mListener->ReceivedWith(cParametricEQ::M_EQ_BAND_SET).size(), 1u);
    EXPECT_TRUE(mControl->Received().empty()); // the sender hears no echo
    // A band set from a client marks the object as changed, unlike the building of it.
    EXPECT_TRUE(Left().IsChanged());

    // The bypass alone writes nothing; the next words carry it to the processor.
    Send(Left(), cParametricEQ::M_EQ_BYPASS, {0});
    TakeBiquads();
    EXPECT_TRUE(mSingles.empty());
    EXPECT_EQ(Left().GetBypass(), 0);
    Send(Left(), cParametricEQ::M_EQ_BAND_SET, BandSet(0, band));
    TakeBiquads();
    EXPECT_EQ(mSingles.at(cLPFBypass), 0u);
    // The band's own bypass silences the low-pass filter too: its words stay real.
    band.mBypass = 1;
    Send(Left(), cParametricEQ::M_EQ_BAND_SET, BandSet(0, band));
    TakeBiquads();
    // Either bypass is enough: the overall one was switched off above, and the band's own flag
    // still turns the word on.
    EXPECT_EQ(mSingles.at(cLPFBypass), 0x10000000u);

    // All bands: every band's words, the bypass, the relay.
    std::vector<UBYTE> all(EqualiserProtocol::AllBandsLength(1));
    // This record has no version byte: 29 bytes for the one band, then the overall bypass, 30 in
    // all.
    cKVNetWriter writer(all.data(), static_cast<int>(all.size()));
    band.mBypass = 0;
    band.mGain = -512;
    band.Write(writer);
    writer.Byte(1);
    mListener->ClearReceived();
    Send(Left(), cParametricEQ::M_EQ_ALL_BANDS, all);
    biquads = TakeBiquads();
    EXPECT_EQ(biquads.at(0), Written(band));
    EXPECT_EQ(mSingles.at(cLPFBypass), 0x10000000u);
    EXPECT_EQ(Left().GetBand(0).mGain, -512);
    EXPECT_EQ(mListener->ReceivedWith(cParametricEQ::M_EQ_ALL_BANDS).size(), 1u);

    // A band beyond the count, or a record cut short, changes nothing.
    cTraceCapture trace;
    const std::vector<UBYTE> before = Status(Left());
    // Bands count from 0, so 1 is already out of range for a filter with one band.
    Send(Left(), cParametricEQ::M_EQ_BAND_SET, BandSet(1, band));
    const std::vector<UBYTE> full = BandSet(0, band);
    Send(Left(), cParametricEQ::M_EQ_BAND_SET, std::vector<UBYTE>(full.begin(), full.end() - 2));
    // One byte short, so the bypass is missing. The whole record is refused; its intact band is
    // not taken over either, as the unchanged status shows.
    Send(Left(), cParametricEQ::M_EQ_ALL_BANDS, std::vector<UBYTE>(all.begin(), all.end() - 1));
    EXPECT_EQ(Status(Left()), before);
    EXPECT_TRUE(trace.Contains("Parametric EQ Band number out-of-range = 1"));
    EXPECT_TRUE(TakeBiquads().empty());
}

TEST_F(ParametricEQBlock, StatusRoundTrip_RestoreAndSceneMethods)
{
    Build(Setup(2));
    ListenToLeft();
    // Round trip: a changed status is set, read back, and told as bypass then all bands.
    std::vector<UBYTE> record = Status(Left());
    // Band 1 of a status starts after the version byte and the 29 bytes of band 0. The writer
    // below puts the altered band back at the same offset.
    sBandRecord band1 = ReadBand(record, 1 + 29);
    band1.mGain = 700;
    band1.mCoefficients[4] = 0x0ABCDEF0;
    cKVNetWriter writer(record.data() + 1 + 29, 29);
    band1.Write(writer);
    // A two-band filter starts with its bypass on, so 0 is a real change. Without it there would
    // be no bypass message for the order check below.
    record.back() = 0;
    ClearAll();
    Send(Left(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Status(Left()), record);
    std::map<int, std::vector<ULONG>> biquads = TakeBiquads();
    EXPECT_EQ(biquads.size(), 1u); // only the band whose words changed
    EXPECT_EQ(biquads.at(1), Written(band1));
    std::vector<UWORD> heard;
    for (const cKVNetMessage& m : mListener->Received())
        heard.push_back(m.mMethod);
    EXPECT_EQ(heard, (std::vector<UWORD>{cParametricEQ::M_EQ_BYPASS, cParametricEQ::M_EQ_ALL_BANDS}));

    // The same record again: nothing written, nothing told, yet changed.
    const UBYTE on = 1;
    // Switching tracking on clears the changed flag, which gives the next step a known starting
    // point. The message has no sender, as no answer is needed.
    Post(Left().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    EXPECT_FALSE(Left().IsChanged());
    ClearAll();
    Send(Left(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_TRUE(TakeBiquads().empty());
    EXPECT_TRUE(mListener->Received().empty());
    EXPECT_TRUE(Left().IsChanged());

    // Other versions and short records change nothing.
    cTraceCapture trace;
    std::vector<UBYTE> other = record;
    other[0] = 2;
    // Offset 5 is the first byte of band 0's second coefficient. With this byte altered, a record
    // that was wrongly accepted would show up in the status.
    other[5] ^= 0xFF;
    Send(Left(), M_ALL_SET_CURRENT_STORE, other);
    // Dropping the version byte leaves 59 bytes in place of 60.
    Send(Left(), M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(other.begin() + 1, other.end()));
    EXPECT_EQ(Status(Left()), record);
    EXPECT_TRUE(trace.Contains("PEQ - Mismatch version numbers"));

    // Safe: set-unless-safed is ignored and unanswered; reset clears the flag and loads defaults.
    std::vector<UBYTE> changed = record;
    changed.back() = 1;
    // The recall filter blocks the conditional method only; the plain set method was accepted
    // above and does not ask for it.
    mLeft->SetRecallFilter(true);
    mControl->ClearReceived();
    Send(Left(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, changed);
    EXPECT_TRUE(mControl->Received().empty());
    EXPECT_EQ(Status(Left()), record);
    mLeft->SetRecallFilter(false);
    Send(Left(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, changed);
    EXPECT_EQ(Left().GetBypass(), 1);
    mLeft->SetRecallFilter(true);
    mLeft->Reset();
    EXPECT_FALSE(Left().GetRecallFilter());
    // The gain was 700 before the reset, so 0 shows that the defaults were loaded.
    EXPECT_EQ(Left().GetBand(1).mGain, 0);

    // Absolute update: refused with an empty payload while tracking and unchanged.
    Post(Left().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    mControl->ClearReceived();
    Post(Left().GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mControl->GetHandle());
    Pump();
    ASSERT_EQ(mControl->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mControl->ReceivedWith(M_REPLY_FAIL)[0].mLength, 0);
    // The reset left the bypass on, so switching it off is a change, and that is what turns the
    // refusal above into an answer with the complete status.
    Send(Left(), cParametricEQ::M_EQ_BYPASS, {0});
    mControl->ClearReceived();
    Post(Left().GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mControl->GetHandle());
    Pump();
    ASSERT_EQ(mControl->ReceivedWith(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mControl->ReceivedWith(M_REPLY_OK)[0].mLength, 29 * 2 + 2);

    // Defaults by method 12 tell bypass then all bands.
    mListener->ClearReceived();
    Post(Left().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    heard.clear();
    for (const cKVNetMessage& m : mListener->Received())
        heard.push_back(m.mMethod);
    EXPECT_EQ(heard, (std::vector<UWORD>{cParametricEQ::M_EQ_BYPASS, cParametricEQ::M_EQ_ALL_BANDS}));
    EXPECT_EQ(Left().GetBypass(), 1);
}

TEST_F(ParametricEQBlock, AudioObjectSyncAnswers)
{
    Build(Setup(4));
    cTraceCapture trace;
    // The last argument asks for a sync: the current value is sent to the new subscriber at once
    // and not just on the next change.
    for (UWORD m : {cParametricEQ::M_EQ_BAND_SET, cParametricEQ::M_EQ_ALL_BANDS, cParametricEQ::M_EQ_BYPASS})
        Subscribe(Left(), *mListener, m, m, true);
    EXPECT_TRUE(mListener->ReceivedWith(cParametricEQ::M_EQ_BAND_SET).empty());
    EXPECT_TRUE(trace.Contains("M_EQ_BAND_SET - Cannot by read"));
    ASSERT_EQ(mListener->ReceivedWith(cParametricEQ::M_EQ_BYPASS).size(), 1u);
    EXPECT_EQ(Bytes(mListener->ReceivedWith(cParametricEQ::M_EQ_BYPASS)[0]), std::vector<UBYTE>{0});
    const std::vector<UBYTE> status = Status(Left());
    ASSERT_EQ(mListener->ReceivedWith(cParametricEQ::M_EQ_ALL_BANDS).size(), 1u);
    // The all-bands message is the status without its leading version byte.
    EXPECT_EQ(Bytes(mListener->ReceivedWith(cParametricEQ::M_EQ_ALL_BANDS)[0]),
              std::vector<UBYTE>(status.begin() + 1, status.end()));
}

// ---------------------------------------------------------------------------
// Front end

TEST_F(ParametricEQBlock, FrontEnd_SyncsFromTheAudioObjectThenTakesClients)
{
    Build(Setup(4));
    sBandRecord band = Left().GetBand(1);
    // Plus 5 dB, set before any front end exists. The default is 0, so finding 1280 in the front
    // end later shows that it was filled from the audio object and not from defaults of its own.
    band.mGain = 1280;
    Send(Left(), cParametricEQ::M_EQ_BAND_SET, BandSet(1, band));

    // Not linked yet: a front end takes no client value before the bypass arrives.
    mFrontEnd.reset(new cParametricEqIntermediate("Unlinked - Intermediate", mSetup, nullptr, nullptr, nullptr));
    Pump();
    Subscribe(*mFrontEnd, *mListener, cParametricEQ::M_EQ_BAND_SET, cParametricEQ::M_EQ_BAND_SET);
    mListener->ClearReceived();
    // Client gains are offset by 0x8000, so 0x8500 would be +5 dB. Band records hold the same gain
    // as a signed number, 1280.
    Send(*mFrontEnd, mFrontEnd->Method(cParametricEqIntermediate::eGain, 0), {0x85, 0});
    Send(*mFrontEnd, cParametricEqIntermediate::M_EQ_CLIENT_BYPASS, {1});
    EXPECT_FALSE(mFrontEnd->IsReady());
    EXPECT_TRUE(mListener->Received().empty());
    EXPECT_EQ(mFrontEnd->GetBand(0).mGain, 0);

    // Linked: the sync of all bands and then of the bypass fills it and makes it ready.
    BuildFrontEnd();
    EXPECT_TRUE(FrontEnd().IsReady());
    EXPECT_EQ(FrontEnd().GetBand(1).mGain, 1280);
    EXPECT_EQ(FrontEnd().GetBand(3).mFrequency, 52014);
    ListenToLeft();
    SendWord(FrontEnd().Method(cParametricEqIntermediate::eGain, 2), GainToUWORD(-768));
    EXPECT_EQ(Left().GetBand(2).mGain, -768);
    // The audio object relays the band to its other subscribers, not back to its front end.
    std::vector<int> bands;
    // The listener subscribed to the left object hears the relay once, and TakeBiquads below
    // confirms that one band reached the ring.
    EXPECT_EQ(BandSetsHeard(&bands).size(), 1u);
    EXPECT_EQ(bands, std::vector<int>{2});
    EXPECT_EQ(TakeBiquads().size(), 1u);
}

TEST_F(ParametricEQBlock, FrontEnd_ClientValues_ClampedStoredAndComputed)
{
    Build(Setup(4));
    BuildFrontEnd();
    // Gains have 256 steps per dB and stop at +/-3840, which is 15 dB. Word 0 would mean -128 dB
    // and becomes -3840, a request for 20 dB becomes 3840, and -1000 lies inside the range and
    // passes unchanged.
    struct
    {
        UWORD mWord;
        SWORD mGain;
    } const gains[] = {{0, -3840}, {GainToUWORD(5120), 3840}, {GainToUWORD(-1000), -1000}};
    for (const auto& g : gains)
    {
        SendWord(FrontEnd().Method(cParametricEqIntermediate::eGain, 0), g.mWord);
        EXPECT_EQ(FrontEnd().GetBand(0).mGain, g.mGain);
        EXPECT_EQ(Left().GetBand(0).mGain, g.mGain);
    }
    // Every family of band 3 is stored, relayed to the other clients and recomputes band 3 only.
    ClearAll();
    SendWord(FrontEnd().Method(cParametricEqIntermediate::eFrequency, 3), 45000);
    SendWord(FrontEnd().Method(cParametricEqIntermediate::eWidth, 3), 1024);
    SendByte(FrontEnd().Method(cParametricEqIntermediate::eType, 3), cParametricEQ::eHighShelf);
    SendByte(FrontEnd().Method(cParametricEqIntermediate::eConstantQ, 3), 1);
    const std::map<int, std::vector<ULONG>> biquads = TakeBiquads();
    ASSERT_EQ(biquads.size(), 1u);
    const sBandRecord stored = Left().GetBand(3);
    EXPECT_EQ(stored.mFrequency, 45000);
    EXPECT_EQ(stored.mQuality, 1024);
    EXPECT_EQ(stored.mType, cParametricEQ::eHighShelf);
    EXPECT_EQ(stored.mConstantQ, 1);
    double k[5];
    // The shelf formula takes neither width nor constant-Q, so the expected words follow from the
    // gain, still 0 dB, and the new frequency.
    cBiquadFunctions::HFShelf(0.0, UWORDToFreq(45000), 1.0, 1.0 / 96000, k[0], k[1], k[2], k[3], k[4]);
    ExpectWords(stored, k, 268435456.0, true);
    EXPECT_EQ(biquads.at(3), Written(stored));
    // The sender hears no echo of what it sent.
    EXPECT_TRUE(mControl->ReceivedWith(FrontEnd().Method(cParametricEqIntermediate::eFrequency, 3)).empty());
    EXPECT_TRUE(mControl->ReceivedWith(FrontEnd().Method(cParametricEqIntermediate::eType, 3)).empty());
    // The control gets no echo of its own values, but it does get the computed band record, once
    // for each of the four values sent.
    EXPECT_EQ(mControl->ReceivedWith(cParametricEqIntermediate::M_EQ_BAND_SET).size(), 4u);
}

struct sPEQResponseCase
{
    const char* mWhat;
    UBYTE mType;
    SWORD mGain;
    UWORD mWidth;
    UBYTE mConstantQ;
};

TEST_F(ParametricEQBlock, FrontEnd_BandShapes_MatchTheirDesigns)
{
    const double fs = 96000;
    sParametricEQSetup setup = Setup(4);
    const double f = 1000.0;
    cParametricEqIntermediate::sBand band;
    band.mFrequency = FreqToUWORD(f);
    const double fc = UWORDToFreq(band.mFrequency);
    double k[5];

    // Bells: the gain at the centre, unity at DC and Nyquist; flat at 0 dB.
    const sPEQResponseCase bells[] = {
        {"table bell +12", cParametricEQ::eBell, 3072, 2688, 0},
        {"table bell -15", cParametricEQ::eBell, -3840, 512, 0},
        {"constant-Q +9", cParametricEQ::eBell, 2304, 384, 1},
        {"constant-Q -9", cParametricEQ::eBell, -2304, 384, 1},
        {"table bell 0 dB", cParametricEQ::eBell, 0, 5000, 0},
    };
    for (const sPEQResponseCase& c : bells)
    {
        SCOPED_TRACE(c.mWhat);
        band.mType = c.mType;
        band.mGain = c.mGain;
        band.mWidth = c.mWidth;
        band.mConstantQ = c.mConstantQ;
        cParametricEqIntermediate::BandCoefficients(band, false, setup, true, k);
        const std::vector<sBiquadSection> s = {Section(k)};
        // Dividing by 256 turns the gain word into dB: 3072 is expected to measure 12 dB at the
        // centre. fc is converted back from the rounded word, so the measurement sits where the
        // design does.
        EXPECT_NEAR(cBiquadResponse::MagnitudedB(s, fc, fs), c.mGain / 256.0, 1e-6);
        EXPECT_NEAR(cBiquadResponse::MagnitudedB(s, 0.0, fs), 0.0, 1e-6);
        EXPECT_NEAR(cBiquadResponse::MagnitudedB(s, fs / 2, fs), 0.0, 1e-6);
        // Bypassed: flat everywhere.
        cParametricEqIntermediate::BandCoefficients(band, true, setup, true, k);
        for (double at : {20.0, fc, 15000.0})
            EXPECT_NEAR(cBiquadResponse::MagnitudedB({Section(k)}, at, fs), 0.0, 1e-9);
    }
    // Width word 2688 (10.5) with the width table is table entry 10 (1.903).
    band = {3072, band.mFrequency, 2688, cParametricEQ::eBell, 0, 0};
    double table[5];
    cParametricEqIntermediate::BandCoefficients(band, false, setup, true, k);
    cBiquadFunctions::Bell(12.0, fc, 10, 1.0, 1.0 / fs, table[0], table[1], table[2], table[3], table[4]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(k[i], table[i]);
    // With the width table off, 10.5 goes into the formula as it is; with it on, the fraction was
    // dropped and entry 10 used.
    cParametricEqIntermediate::BandCoefficients(band, false, setup, false, k);
    cBiquadFunctions::Bell(12.0, fc, 10.5, 1.0, 1.0 / fs, table[0], table[1], table[2], table[3], table[4]);
    EXPECT_EQ(k[0], table[0]);

    // Constant-Q: a cut is the exact inverse of the same boost.
    band = {2304, band.mFrequency, 384, cParametricEQ::eBell, 1, 0};
    double cut[5];
    cParametricEqIntermediate::BandCoefficients(band, false, setup, true, k);
    band.mGain = -2304;
    cParametricEqIntermediate::BandCoefficients(band, false, setup, true, cut);
    // Two sections in one list are measured in series, so a boost followed by its exact inverse
    // has to come out at 0 dB at every probed frequency.
    for (double at : {30.0, 300.0, fc, 4000.0, 30000.0})
        EXPECT_NEAR(cBiquadResponse::MagnitudedB({Section(k), Section(cut)}, at, fs), 0.0, 1e-9);

    // Low- and high-pass bands: second-order Butterworth prewarped at the corner.
    for (UBYTE type : {cParametricEQ::eLowPass, cParametricEQ::eHighPass})
    {
        SCOPED_TRACE(int(type));
        band = {0, FreqToUWORD(2500.0), 2688, type, 0, 0};
        // The corner is taken back from the word, not from 2500.0, because the word rounds the
        // frequency and the tolerance of 1e-8 dB would show the difference.
        const double corner = UWORDToFreq(band.mFrequency);
        cParametricEqIntermediate::BandCoefficients(band, false, setup, true, k);
        for (double at : {20.0, 500.0, corner, 8000.0, 40000.0})
        {
            const double expected = type == cParametricEQ::eLowPass
                                        ? cBiquadResponse::ButterworthLowPassdB(2, at, corner, fs)
                                        : cBiquadResponse::ButterworthHighPassdB(2, at, corner, fs);
            EXPECT_NEAR(cBiquadResponse::MagnitudedB({Section(k)}, at, fs), expected, 1e-8) << at;
        }
    }

    // A low-pass band at 20 Hz is computed at 40 Hz; its word stays.
    band = {0, 10699, 2688, cParametricEQ::eLowPass, 0, 0};
    cParametricEqIntermediate::BandCoefficients(band, false, setup, true, k);
    cBiquadFunctions::LPF(0.707106781187, 40.0, 1.0, 1.0 / fs, fs, table[0], table[1], table[2], table[3], table[4]);
    EXPECT_EQ(k[0], table[0]);
    EXPECT_EQ(k[3], table[3]);
}

TEST_F(ParametricEQBlock, FrontEnd_FrequenciesAboveTheRange_ComputedAt20kHzAndEchoed)
{
    // Words at or above half the sample rate (62440 at 96 kHz, 57830 at 48 kHz)
    // would make unstable sections: the words are kept and echoed, the filter stops at 20 kHz.
    struct
    {
        double mRate;
        UWORD mWord;
    } const cases[] = {{96000, 62440}, {96000, 65535}, {48000, 57830}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWord);
        // The 48 kHz case also brings a scale of 8, so the limit is checked for both kinds of
        // setup.
        sParametricEQSetup setup = c.mRate == 48000 ? DSPSetup(4, 8.0, 48000) : Setup(4);
        for (UBYTE type : {cParametricEQ::eBell, cParametricEQ::eLowShelf, cParametricEQ::eHighShelf,
                           cParametricEQ::eLowPass, cParametricEQ::eHighPass})
        {
            cParametricEqIntermediate::sBand band = {1536, c.mWord, 1024, type, 0, 0};
            double k[5];
            double top[5];
            cParametricEqIntermediate::BandCoefficients(band, false, setup, true, k);
            // 56622 is the word for 20 kHz. Both designs have to end in the same calculation,
            // which is why the results are compared for equality and not within a tolerance.
            band.mFrequency = 56622;
            cParametricEqIntermediate::BandCoefficients(band, false, setup, true, top);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(k[i], top[i]) << int(type);
            // Stable: both poles inside the unit circle (|c2| < 1, |c1| < 1 - c2).
            EXPECT_LT(std::fabs(k[4] * setup.mScale), 1.0);
            // The coefficients come divided by the scale. Multiplying it back in matters: with a
            // scale of 8 an unstable pair could otherwise pass as stable.
            EXPECT_LT(std::fabs(k[3] * setup.mScale), 1.0 - k[4] * setup.mScale);
        }
    }
    Build(Setup(4));
    BuildFrontEnd();
    SendWord(FrontEnd().Method(cParametricEqIntermediate::eFrequency, 3), 62440);
    EXPECT_EQ(Left().GetBand(3).mFrequency, 62440);
    // The sync answers with the word as the client sent it, 62440, although the filter was
    // designed at 20 kHz.
    Subscribe(FrontEnd(), *mListener, FrontEnd().Method(cParametricEqIntermediate::eFrequency, 3),
              FrontEnd().Method(cParametricEqIntermediate::eFrequency, 3), true);
    EXPECT_EQ(
        mListener->ReceivedWith(FrontEnd().Method(cParametricEqIntermediate::eFrequency, 3))[0].GetDataBufferUWORD(0),
        62440);
}

TEST_F(ParametricEQBlock, FrontEnd_TypesWithoutAFormula_SendFlatBandsWithTheirTrace)
{
    Build(Setup(4));
    BuildFrontEnd();
    ListenToLeft();
    cTraceCapture trace;
    // A gain of 10 dB makes the check meaningful: a type that wrongly fell back to a bell would
    // not measure flat.
    SendWord(FrontEnd().Method(cParametricEqIntermediate::eGain, 1), GainToUWORD(2560));
    for (UBYTE type : {UBYTE(cParametricEQ::eNotch), UBYTE(6), UBYTE(200)})
    {
        SCOPED_TRACE(int(type));
        SendByte(FrontEnd().Method(cParametricEqIntermediate::eType, 1), type);
        const sBandRecord band = Left().GetBand(1);
        EXPECT_EQ(band.mType, type);
        const sBiquadSection s = Section(band, 268435456.0);
        for (double at : {20.0, 200.0, 20000.0})
            EXPECT_NEAR(cBiquadResponse::MagnitudedB({s}, at, 96000), 0.0, 0.01);
    }
    // The notch has a trace of its own. The types 6 and 200 share the other one, hence a count of
    // two.
    EXPECT_EQ(trace.CountPrinted("NYI - Notch... Freq = "), 1);
    EXPECT_EQ(trace.CountPrinted("Unknown filter type!!"), 2);

    // A width or Q of 0 has no section of its own: the narrowest stands in, never silence.
    SendByte(FrontEnd().Method(cParametricEqIntermediate::eType, 1), cParametricEQ::eBell);
    SendByte(FrontEnd().Method(cParametricEqIntermediate::eConstantQ, 1), 1);
    SendWord(FrontEnd().Method(cParametricEqIntermediate::eWidth, 1), 0);
    const sBiquadSection s = Section(Left().GetBand(1), 268435456.0);
    EXPECT_NEAR(cBiquadResponse::MagnitudedB({s}, UWORDToFreq(Left().GetBand(1).mFrequency), 96000), 10.0, 0.01);
    EXPECT_NEAR(cBiquadResponse::MagnitudedB({s}, 0.0, 96000), 0.0, 0.05);
}

TEST_F(ParametricEQBlock, FrontEnd_Bypass_FlatBandsOrTheLowPassFiltersOwnWord)
{
    // A four-band EQ: four band-set records with flat words.
    Build(Setup(4));
    BuildFrontEnd();
    SendWord(FrontEnd().Method(cParametricEqIntermediate::eGain, 0), GainToUWORD(2560));
    ListenToLeft();
    ClearAll();
    SendByte(cParametricEqIntermediate::M_EQ_CLIENT_BYPASS, 1);
    EXPECT_EQ(Left().GetBypass(), 1);
    const std::map<int, std::vector<ULONG>> biquads = TakeBiquads();
    // The band sets come from the front end, which designs flat sections for all four bands. The
    // audio object alone writes nothing on a bypass message.
    ASSERT_EQ(biquads.size(), 4u);
    for (int band = 0; band < 4; ++band)
    {
        const sBiquadSection s = Section(Left().GetBand(band), 268435456.0);
        EXPECT_NEAR(cBiquadResponse::MagnitudedB({s}, UWORDToFreq(Left().GetBand(band).mFrequency), 96000), 0.0, 0.01);
    }
    EXPECT_EQ(Left().GetBand(0).mGain, 2560); // the setting is kept
    EXPECT_EQ(mListener->ReceivedWith(cParametricEQ::M_EQ_BYPASS).size(), 1u);
    EXPECT_EQ(mListener->ReceivedWith(cParametricEQ::M_EQ_BAND_SET).size(), 4u);
    ASSERT_EQ(mControl->ReceivedWith(cParametricEqIntermediate::M_EQ_BYPASS).size(), 1u);

    // The input low-pass filter keeps its real words; the processor's bypass word goes on.
    mFrontEnd.reset();
    // The low-pass filter has another band count and other defaults, so it starts without the
    // bands of the four-band equaliser.
    QFile::remove(StoragePath());
    Build(Setup(1, true));
    BuildFrontEnd();
    // The filter starts bypassed. Switching it off first makes the later switching on a real
    // change.
    SendByte(cParametricEqIntermediate::M_EQ_CLIENT_BYPASS, 0);
    TakeBiquads();
    EXPECT_EQ(mSingles.at(cLPFBypass), 0u);
    SendByte(cParametricEqIntermediate::M_EQ_CLIENT_BYPASS, 1);
    const std::map<int, std::vector<ULONG>> lpf = TakeBiquads();
    EXPECT_EQ(mSingles.at(cLPFBypass), 0x10000000u);
    double k[5];
    cBiquadFunctions::LPF(0.707106781187, UWORDToFreq(41314), 1.0, 1.0 / 96000, 96000, k[0], k[1], k[2], k[3], k[4]);
    // The low-pass design is expected although the bypass is on. Here the bypass acts through its
    // own word, whereas the four-band equaliser bypasses by sending flat sections.
    ExpectWords(Left().GetBand(0), k, 268435456.0, true);
    EXPECT_EQ(lpf.at(0), Written(Left().GetBand(0)));
}

TEST_F(ParametricEQBlock, FrontEnd_StereoPair_BothMembersOnceNoEcho)
{
    Build(Setup(4), eFPGA, true);
    BuildFrontEnd();
    cProbeObject right("Right PEQ listener", 3);
    for (UWORD m : {cParametricEQ::M_EQ_BAND_SET, cParametricEQ::M_EQ_BYPASS})
        Subscribe(Right(), right, m, m);
    right.ClearReceived();
    ListenToLeft();
    ClearAll();
    SendWord(FrontEnd().Method(cParametricEqIntermediate::eFrequency, 2), 40000);
    EXPECT_EQ(Left().GetBand(2).mFrequency, 40000);
    EXPECT_EQ(Right().GetBand(2).mFrequency, 40000);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Left().GetBand(2).mCoefficients[i], Right().GetBand(2).mCoefficients[i]);
    // Two biquads written: one per member.
    int writes = 0;
    // Counts the raw commands because both members write to the same addresses, and TakeBiquads
    // would merge the two writes into one entry.
    for (const sFDSPCommand& c : mRings->Drain(eFPGAInputProcessor))
        writes += c.mCount == 5 ? 1 : 0;
    EXPECT_EQ(writes, 2);
    EXPECT_TRUE(right.Received().empty()); // the right member informs nobody
    EXPECT_TRUE(mControl->ReceivedWith(FrontEnd().Method(cParametricEqIntermediate::eFrequency, 2)).empty());

    // A restore of the left member reaches the right one through the front end.
    std::vector<UBYTE> record = Status(Left());
    // The gain is 20 bytes into the band. 0x0500 is 1280, which is 5 x 256.
    record[1 + 29 * 2 + 20] = 0x05; // band 2's gain: +5 dB
    record[1 + 29 * 2 + 21] = 0x00;
    // The restore goes to the left member only. Its all-bands message updates the front end, and
    // that passes the bands on to the right member.
    Send(Left(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Right().GetBand(2).mGain, 1280);
    EXPECT_EQ(FrontEnd().GetBand(2).mGain, 1280);
}

TEST_F(ParametricEQBlock, FrontEnd_FullRange_FollowsTheAttributesObject)
{
    Build(Setup(4));
    // Created after Build because it lives on mStorage, and before the front end, which finds it
    // by name.
    mAttributes.reset(new cPEQAttributesNetObject("Input Type PEQ Attributes", *mStorage, false));
    BuildFrontEnd("Input Type PEQ Attributes");
    EXPECT_FALSE(FrontEnd().IsFullRange());
    const UWORD range1 = FrontEnd().Method(cParametricEqIntermediate::eFrequencyRange, 1);
    // A range may be sent several times, so the last message is the current one. An empty result
    // means that none came.
    auto lastRange = [&](UWORD method) {
        const auto received = mControl->ReceivedWith(method);
        return received.empty() ? std::vector<UBYTE>{} : Bytes(received.back());
    };

    // On: every band is offered 20 Hz to 20 kHz; nothing moves.
    Send(*mAttributes, cPEQAttributesNetObject::P_ALLOW_FULL_RANGE, {1});
    EXPECT_TRUE(FrontEnd().IsFullRange());
    EXPECT_EQ(lastRange(range1), (std::vector<UBYTE>{0x29, 0xCB, 0xDD, 0x2E, 0}));
    // Within the full range but far above the 1 kHz limit of band 1 in the normal range, so that
    // switching back has something to correct.
    SendWord(FrontEnd().Method(cParametricEqIntermediate::eFrequency, 1), 52014); // 10 kHz on band 1
    ClearAll();

    // Off: band 1 goes back to 35 Hz..1 kHz, and its 10 kHz moves to 1 kHz and is recomputed.
    Send(*mAttributes, cPEQAttributesNetObject::P_ALLOW_FULL_RANGE, {0});
    EXPECT_EQ(lastRange(range1), (std::vector<UBYTE>{0x38, 0x54, 0x8F, 0x63, 0}));
    // 36707 is the word for 1 kHz, the upper end of the normal range of band 1.
    EXPECT_EQ(FrontEnd().GetBand(1).mFrequency, 36707);
    EXPECT_EQ(Left().GetBand(1).mFrequency, 36707);
    // This time the control is told, because the front end made the change and not the control.
    // The single biquad below shows that the bands already within their ranges were not
    // recomputed.
    EXPECT_EQ(mControl->ReceivedWith(FrontEnd().Method(cParametricEqIntermediate::eFrequency, 1)).size(), 1u);
    EXPECT_EQ(TakeBiquads().size(), 1u);

    // Other band counts have no full range.
    cTraceCapture trace;
    cParametricEqIntermediate two("Two bands - Intermediate", Setup(2), nullptr, nullptr, nullptr);
    Pump();
    Send(two, cParametricEqIntermediate::M_EQ_FULL_RANGE, {1});
    EXPECT_FALSE(two.IsFullRange());
    EXPECT_TRUE(trace.Contains("Setting Full Freq Range for < 4 band PEQ"));
}

TEST_F(ParametricEQBlock, FrontEnd_SyncAnswers_ValuesAndRanges)
{
    Build(Setup(2));
    BuildFrontEnd();
    SendWord(FrontEnd().Method(cParametricEqIntermediate::eGain, 1), GainToUWORD(-256));
    cTraceCapture trace;
    // Each question under a destination of its own: a repeated subscription is not synced again.
    UWORD destination = PARAMETER_BASE;
    // The subscription stays in place, so later changes can arrive under the same destination. The
    // first message is the sync answer; an empty result means that the front end did not answer.
    auto sync = [&](UWORD method) {
        ++destination;
        Subscribe(FrontEnd(), *mListener, destination, method, true);
        const auto received = mListener->ReceivedWith(destination);
        return received.empty() ? std::vector<UBYTE>{} : Bytes(received[0]);
    };
    using F = cParametricEqIntermediate;
    EXPECT_EQ(sync(F::M_EQ_CLIENT_BYPASS), std::vector<UBYTE>{1}); // a two-band filter starts bypassed
    // 0x7F00 is 0x8000 - 256, which is -1 dB.
    EXPECT_EQ(sync(FrontEnd().Method(F::eGain, 1)), (std::vector<UBYTE>{0x7F, 0x00}));
    EXPECT_EQ(sync(FrontEnd().Method(F::eFrequency, 0)), (std::vector<UBYTE>{0x41, 0x97})); // 16791
    EXPECT_EQ(sync(FrontEnd().Method(F::eWidth, 0)), (std::vector<UBYTE>{0x0A, 0x80}));
    EXPECT_EQ(sync(FrontEnd().Method(F::eType, 1)), std::vector<UBYTE>{3});
    EXPECT_EQ(sync(FrontEnd().Method(F::eBandBypass, 1)), std::vector<UBYTE>{0});
    // Band 1 of two: 120 Hz to 20 kHz; Q ranges by type.
    EXPECT_EQ(sync(FrontEnd().Method(F::eFrequencyRange, 1)), (std::vector<UBYTE>{0x58, 0x53, 0xDD, 0x2E, 0}));
    // 0x0080 to 0x0600 is 0.5 to 6 in steps of 1/256. Band 1 is a low-pass at this point; the
    // following questions change its type first and expect 0 to 15.5 for a bell and 0 to 3.5 for a
    // notch.
    EXPECT_EQ(sync(FrontEnd().Method(F::eQRange, 1)), (std::vector<UBYTE>{0, 128, 0x06, 0x00, 0}));
    SendByte(FrontEnd().Method(F::eType, 1), cParametricEQ::eBell);
    EXPECT_EQ(sync(FrontEnd().Method(F::eQRange, 1)), (std::vector<UBYTE>{0, 0, 0x0F, 0x80, 0}));
    SendByte(FrontEnd().Method(F::eType, 1), cParametricEQ::eNotch);
    EXPECT_EQ(sync(FrontEnd().Method(F::eQRange, 1)), (std::vector<UBYTE>{0, 0, 0x03, 0x80, 0}));
    SendByte(FrontEnd().Method(F::eType, 1), 9);
    // A type without a known Q range gets no answer at all, not an empty or zero range.
    EXPECT_TRUE(sync(FrontEnd().Method(F::eQRange, 1)).empty());
    // Values that are not answered.
    EXPECT_TRUE(sync(F::M_EQ_FULL_RANGE).empty());
    EXPECT_TRUE(sync(F::M_EQ_BAND_SET).empty());
    EXPECT_TRUE(
        trace.Contains("Don't sync to individual channel Full Range PEQ Settings.  Sync to the PEQAttr object"));
    EXPECT_TRUE(trace.Contains("M_EQ_BAND_SET - Do not sysnc to this (illogical)"));

    // Without the width table a bell offers 0.5 to 6.
    cParametricEqIntermediate noTable("No table - Intermediate", Setup(4), nullptr, nullptr, nullptr, false);
    Pump();
    mListener->ClearReceived();
    Subscribe(noTable, *mListener, noTable.Method(F::eQRange, 0), noTable.Method(F::eQRange, 0), true);
    EXPECT_EQ(Bytes(mListener->ReceivedWith(noTable.Method(F::eQRange, 0))[0]),
              (std::vector<UBYTE>{0, 128, 0x06, 0x00, 0}));
}

// Each band's normal frequency range by band count, as a front end offers it
// on sync, and no range for a band count without one.
TEST_F(ParametricEQBlock, FrontEnd_EveryBandOfEveryBandCountOffersItsNormalRange)
{
    struct sRangeRow
    {
        UBYTE mBands;
        UBYTE mBand;
        UWORD mLower;
        UWORD mUpper;
    };
    const sRangeRow rows[] = {
        {1, 0, 10699, 41314}, {2, 0, 10699, 47406}, {2, 1, 22611, 56622}, {3, 0, 10699, 26007}, {3, 1, 14420, 36707},
        {3, 2, 32098, 54709}, {4, 0, 10699, 26007}, {4, 1, 14420, 36707}, {4, 2, 32098, 54709}, {4, 3, 41314, 56622},
        {6, 0, 10699, 30615}, {6, 1, 10699, 30615}, {6, 2, 19915, 39831}, {6, 3, 19915, 39831}, {6, 4, 36707, 56622},
        {6, 5, 36707, 56622}, {8, 0, 10699, 30615}, {8, 1, 10699, 30615}, {8, 2, 19915, 39831}, {8, 3, 19915, 39831},
        {8, 4, 36707, 56622}, {8, 5, 36707, 56622}, {8, 6, 36707, 56622}, {8, 7, 36707, 56622},
    };
    using F = cParametricEqIntermediate;
    for (const sRangeRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.mBands) + " bands, band " + std::to_string(row.mBand));
        // The front end is linked to nothing, so ranges have to be answered from the band count
        // alone, before it is ready.
        F frontEnd("Ranges - Intermediate", Setup(row.mBands), nullptr, nullptr, nullptr, true);
        Pump();
        mListener->ClearReceived();
        const UWORD method = frontEnd.Method(F::eFrequencyRange, row.mBand);
        Subscribe(frontEnd, *mListener, method, method, true);
        const auto received = mListener->ReceivedWith(method);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(Bytes(received[0]), (std::vector<UBYTE>{UBYTE(row.mLower >> 8), UBYTE(row.mLower & 0xFF),
                                                          UBYTE(row.mUpper >> 8), UBYTE(row.mUpper & 0xFF), 0}));
    }
    for (int bands : {0, 5, 7})
    {
        cTraceCapture trace;
        // A band count outside the table yields 0 to 0 and a trace. Asking the static function
        // directly avoids building a front end with such a count.
        const F::sRange none = F::NormalRange(bands, 0);
        EXPECT_EQ(none.mLower, 0) << bands;
        EXPECT_EQ(none.mUpper, 0) << bands;
        EXPECT_TRUE(trace.Contains("Unknown number of bands")) << bands;
    }
}

TEST_F(ParametricEQBlock, Attributes_StatusRoundTripDefaultsAndStorage)
{
    mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x10000, false, true));
    mAttributes.reset(new cPEQAttributesNetObject("Mix Type PEQ Attributes", *mStorage, false));
    Pump();
    Subscribe(*mAttributes, *mListener, PARAMETER_BASE, PARAMETER_BASE, true);
    EXPECT_EQ(Bytes(mListener->ReceivedWith(PARAMETER_BASE)[0]), std::vector<UBYTE>{0});
    // The status is a version byte followed by the flag.
    EXPECT_EQ(Status(*mAttributes), (std::vector<UBYTE>{1, 0}));
    mListener->ClearReceived();
    Send(*mAttributes, M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_EQ(Status(*mAttributes), (std::vector<UBYTE>{1, 1}));
    EXPECT_EQ(mListener->ReceivedWith(PARAMETER_BASE).size(), 1u);
    // The same again informs nothing; another version changes nothing.
    cTraceCapture trace;
    Send(*mAttributes, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1});
    Send(*mAttributes, M_ALL_SET_CURRENT_STORE, {2, 0});
    // Still the one message from the first set: neither the repeated value nor the refused version
    // added another.
    EXPECT_EQ(mListener->ReceivedWith(PARAMETER_BASE).size(), 1u);
    EXPECT_TRUE(trace.Contains("PEQ - Mismatch version numbers"));
    EXPECT_TRUE(mAttributes->GetAllowFullRange());

    // Kept over a restart; defaults restore the construction value.
    mAttributes.reset();
    mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x10000, false, true));
    mAttributes.reset(new cPEQAttributesNetObject("Mix Type PEQ Attributes", *mStorage, false));
    // The stored value wins over the false passed to the constructor; that argument serves as the
    // default which the next step restores.
    EXPECT_TRUE(mAttributes->GetAllowFullRange());
    Post(mAttributes->GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    EXPECT_FALSE(mAttributes->GetAllowFullRange());

    // The audio core's hooks build the attributes object, the drivers and the front end.
    iAudioCoreChannelParts defaults;
    mAttributes.reset();
    std::unique_ptr<iAudioCorePart> attributes(
        defaults.CreatePEQAttributes("Input Type PEQ Attributes", *mStorage, false));
    EXPECT_NE(dynamic_cast<cPEQAttributesNetObject*>(attributes.get()), nullptr);
    sAudioCorePEQDriverArguments driver;
    driver.mName = "Talkback Highpass Filter";
    driver.mBands = 1;
    driver.mScale = 2.0;
    driver.mCoefficientMaximum = 0x7FFFFF;
    driver.mDSPAddress = cDSPAddress;
    driver.mCore = mCore.get();
    driver.mSecondAddress = cMailbox;
    // Empties the queue so that the count below covers this driver alone.
    mDSPDriver->DrainCommands(1);
    std::unique_ptr<iAudioCorePart> talkback(defaults.CreateParametricEQDriver(driver, *mStorage));
    ASSERT_NE(dynamic_cast<cParametricEQDriver*>(talkback.get()), nullptr);
    // One band: five coefficients and the mailbox write.
    EXPECT_EQ(mDSPDriver->DrainCommands(1).size(), 6u);
    sAudioCoreFrontEndArguments frontEnd;
    frontEnd.mName = "Talkback Highpass Filter - Intermediate";
    // This name has to equal driver.mName, since it is how the front end finds the equaliser.
    // IsReady below shows that the link and the first sync worked.
    frontEnd.mLeft = "Talkback Highpass Filter";
    frontEnd.mBands = 1;
    std::unique_ptr<iAudioCorePart> intermediate(defaults.CreateFrontEnd(eFrontEndParametricEq, frontEnd));
    Pump();
    auto* built = dynamic_cast<cParametricEqIntermediate*>(intermediate.get());
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->IsReady());
    // The one-band default is a high-pass. The front end starts without a setup from the test, so
    // the type has to have come from the audio object.
    EXPECT_EQ(built->GetBand(0).mType, cParametricEQ::eHighPass);
    intermediate.reset();
    talkback.reset();
    attributes.reset();
}

// ---------------------------------------------------------------------------
// In the channel containers

TEST_F(ParametricEQBlock, Containers_BuildTheFiltersAndEqualisersAtTheirAddresses)
{
    mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x100000, false, true));
    // Channel numbers count from 0 in the code and from 1 in the names, so channel 2 appears as
    // Input Channel 03.
    cInputChannel input(2, *mStorage, mInput.get(), nullptr, nullptr);
    Pump();
    cHighPassFilterDriver& hpf = *input.GetHighPassFilterDriver();
    cParametricEQDriver& lpf = *input.GetLowPassFilterDriver();
    cParametricEQDriver& scf = *input.GetGateSideChainFilterDriver();
    cParametricEQDriver& peq = *input.GetParametricEQDriver();
    EXPECT_STREQ(hpf.GetHighPassFilter()->GetName(), "Highpass Filter Input Channel 03");
    EXPECT_STREQ(lpf.GetParametricEQ()->GetName(), "Lowpass Filter Input Channel 03");
    EXPECT_STREQ(scf.GetParametricEQ()->GetName(), "SCF Gate, Input Channel 03");
    EXPECT_STREQ(peq.GetParametricEQ()->GetName(), "Parametric EQ, Input Channel 03");
    EXPECT_EQ(lpf.GetParametricEQ()->GetNumberOfBands(), 1);
    EXPECT_TRUE(lpf.GetParametricEQ()->GetSetup().mHasLPFBypass);
    EXPECT_EQ(scf.GetParametricEQ()->GetNumberOfBands(), 2);
    EXPECT_EQ(peq.GetParametricEQ()->GetNumberOfBands(), 4);

    // Their first words, where the input processor keeps them.
    std::map<UWORD, int> biquads;
    std::map<UWORD, ULONG> singles;
    for (const sFDSPCommand& c : mRings->Drain(eFPGAInputProcessor))
    {
        if (c.mCount == 5)
            ++biquads[c.mAddress];
        else
            singles[c.mAddress] = c.mData[0];
    }
    // The addresses cover both sections of the high-pass filter, the low-pass filter, both bands
    // of the side-chain filter, and the first and fourth bands of the equaliser, at + 15. A count
    // of 1 also shows that none was written twice.
    for (UWORD address : {cFPGAInputProc::GetHPFCoeffBase(2), UWORD(cFPGAInputProc::GetHPFCoeffBase(2) + 5),
                          cFPGAInputProc::GetLPFCoeffBase(2), cFPGAInputProc::GetGateSideChainPEQAddress(2),
                          UWORD(cFPGAInputProc::GetGateSideChainPEQAddress(2) + 5), cFPGAInputProc::GetPEQCoeffBase(2),
                          UWORD(cFPGAInputProc::GetPEQCoeffBase(2) + 15)})
        EXPECT_EQ(biquads[address], 1) << address;
    EXPECT_EQ(singles.at(cFPGAInputProc::GetHPFBypassCoeffAddress(2)), 0x10000000u);
    EXPECT_EQ(singles.at(cFPGAInputProc::GetLPFBypassCoeffAddress(2)), 0x10000000u);

    // The recall filter: the filters flag guards both filters, the gate flag the side-chain filter.
    sInputSceneSafeRecallFilter filter;
    filter.mHPF = true;
    input.RecallFilterChanged(filter);
    EXPECT_TRUE(hpf.GetHighPassFilter()->GetRecallFilter());
    EXPECT_TRUE(lpf.GetParametricEQ()->GetRecallFilter());
    EXPECT_FALSE(scf.GetParametricEQ()->GetRecallFilter());
    EXPECT_FALSE(peq.GetParametricEQ()->GetRecallFilter());
    // Starts from cleared flags again. The high-pass filter has to lose its protection, which
    // shows that a new filter replaces the old one and is not merged with it.
    filter = sInputSceneSafeRecallFilter();
    filter.mGate = true;
    filter.mPEQ = true;
    input.RecallFilterChanged(filter);
    EXPECT_FALSE(hpf.GetHighPassFilter()->GetRecallFilter());
    EXPECT_TRUE(scf.GetParametricEQ()->GetRecallFilter());
    EXPECT_TRUE(peq.GetParametricEQ()->GetRecallFilter());

    // The right member of a stereo pair: none of them informs; a reset brings the defaults back.
    input.SetAudioObjectsAllowInformOtherObjects(false);
    EXPECT_FALSE(hpf.GetHighPassFilter()->GetAllowInformOtherObjects());
    EXPECT_FALSE(lpf.GetParametricEQ()->GetAllowInformOtherObjects());
    EXPECT_FALSE(scf.GetParametricEQ()->GetAllowInformOtherObjects());
    EXPECT_FALSE(peq.GetParametricEQ()->GetAllowInformOtherObjects());
    sBandRecord band = peq.GetParametricEQ()->GetBand(0);
    band.mGain = 512;
    Send(*peq.GetParametricEQ(), cParametricEQ::M_EQ_BAND_SET, BandSet(0, band));
    EXPECT_EQ(peq.GetParametricEQ()->GetBand(0).mGain, 512);
    // Reset reaches the equaliser inside the container: its gain and its recall flag, both set
    // above, are cleared.
    input.Reset();
    EXPECT_EQ(peq.GetParametricEQ()->GetBand(0).mGain, 0);
    EXPECT_FALSE(peq.GetParametricEQ()->GetRecallFilter());

    // A mix's equaliser: its name, its base and the force-defaults threshold.
    cFPGAMixProc mixProcessor(&mRings->mDriver);
    // The mix processor has a ring of its own, drained here so that the count below covers the mix
    // channel.
    mRings->Drain(eFPGAMixProcessor);
    sAudioCoreMixChannelArguments arguments;
    arguments.mMixNumber = 7;
    arguments.mTypeNumber = 2;
    arguments.mTypeName = "Mono Aux";
    arguments.mMixProcessor = &mixProcessor;
    // Mix number 7 equals the first reset mix, so the threshold itself is included and the
    // defaults are forced.
    arguments.mFirstResetMix = 7;
    cMixChannel mix(arguments, *mStorage);
    Pump();
    cParametricEQ& mixEQ = *mix.GetParametricEQDriver()->GetParametricEQ();
    // The type number counts from 0, so 2 becomes 03. The trailing space is part of the name and
    // counts in the comparison.
    EXPECT_STREQ(mixEQ.GetName(), "Parametric EQ, Mono Aux Channel 03 ");
    EXPECT_TRUE(mixEQ.GetSetup().mForceDefaults);
    int mixBiquads = 0;
    // Four bands of five words fill 20 addresses from the base of mix 7. Five-word commands
    // outside that window belong to something else and are not counted.
    for (const sFDSPCommand& c : mRings->Drain(eFPGAMixProcessor))
        mixBiquads += c.mCount == 5 && c.mAddress >= cFPGAMixProc::GetPEQCoeffBase(7) &&
                      c.mAddress < cFPGAMixProc::GetPEQCoeffBase(7) + 20;
    EXPECT_EQ(mixBiquads, 4);
    sMixSceneSafeRecallFilter mixFilter;
    mixFilter.mPEQ = true;
    mix.RecallFilterChanged(mixFilter);
    EXPECT_TRUE(mixEQ.GetRecallFilter());
}
