/*
 * Tests the stereo image block from message to hardware word. A test sends parameter or
 * whole-status messages to the image object of a driver; the object stores the value and writes
 * two gain words, one for the input's own signal and one for its partner's, through a real input
 * processor into a recorded ring. The tests drain that ring and compare the words with gains
 * looked up independently. Other tests cover the gain tables, persistence across a rebuild,
 * notification of subscribers, linking of the pair, the front end that mirrors left onto right,
 * and ownership by an input channel. Draining empties the ring, so each check sees only what
 * happened since the previous drain.
 */
#include "AES-Standards/ParameterConversions.h"
#include "cBlockPairFixture.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/EQ/StereoImageTables.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/EQ/cStereoImage.h"
#include "DedodUri/Core/EQ/cStereoImageDriver.h"
#include "DedodUri/Core/EQ/cStereoImageIntermediate.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// An input stereo configuration the test sets.
class cStereoImageConfiguration : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return {}; }
    // Returns a copy, so an edit to mInputs reaches a driver only when it asks again, which the
    // tests trigger with NewInputStereoConfiguration.
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInputs; }
    sInputConfigurationSettings mInputs;
};

// The word for a gain, negated when asked.
ULONG StereoImageGainWord(int gain, bool negated = false)
{
    // The low four bits are cleared to match the words found on the ring. A gain of 0 gives
    // 0x10000000, and GAIN_OFF gives 0 even when negated.
    return static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(static_cast<SWORD>(gain), negated ? 1 : 0, 0)) & ~0xFu;
}
}

// Inputs 1 and 2 as a pair, on a real input processor whose ring the tests read back.
class StereoImageBlock : public cBlockPairFixture<cStereoImageDriver>
{
protected:
    // The order matters: the processor needs the base fixture's ring driver, and each image driver
    // is handed the processor's raw pointer, so Build comes last.
    void SetUp() override
    {
        cBlockPairFixture::SetUp();
        mInput.reset(new cFPGAInputProc(&mRings->mDriver));
        mListener.reset(new cProbeObject("Stereo image listener", cStereoImage::cNumberOfParameters));
        Build();
    }
    void TearDown() override
    {
        // Teardown runs against the order of construction: the front end goes before the drivers
        // it is linked to, and the drivers go before the processor they point at.
        mFrontEnd.reset();
        Destroy();
        mListener.reset();
        mInput.reset();
        cBlockPairFixture::TearDown();
    }
    // Member 0 is the left input and member 1 the right. Each driver gets its own pair of
    // coefficient addresses, which is how TakeWords tells the inputs apart, while both share one
    // processor and one configuration object.
    cStereoImageDriver* Make(int member, cNonVolatileStorageManager& storage) override
    {
        const UBYTE input = UBYTE(member);
        return new cStereoImageDriver(
            member == 0 ? "Stereo Image Input Channel 01" : "Stereo Image Input Channel 02", input, member == 0,
            storage, mInput.get(), cFPGAInputProc::GetStereoImageInputCoeffAddress(input),
            cFPGAInputProc::GetStereoImageStereoContributionCoeffAddress(input), &mConfiguration);
    }
    cStereoImage& Image(int input = 0) { return *mDrivers[input]->GetStereoImage(); }
    std::vector<UBYTE> Status(int input = 0) { return StatusOf(Image(input)); }

    // The last input and contribution words of an input since the last take, and the count of writes.
    struct sWords
    {
        // A value no expected word can equal, since StereoImageGainWord clears the low four bits
        // and 0xDEAD has some of them set. A word that was never written therefore fails its
        // comparison.
        ULONG mInput = 0xDEAD;
        ULONG mContribution = 0xDEAD;
    };
    // Drains the ring and keeps the last word per address, so repeated writes collapse to the
    // final one. Call it and drop the result to discard earlier traffic before the step under
    // test.
    sWords TakeWords(UBYTE input = 0)
    {
        sWords words;
        mWrites = 0;
        for (const auto& write : cFPGARingRecorder::Words(mRings->Drain(eFPGAInputProcessor)))
        {
            // Counts every write on the ring, including those to the other input's addresses, so a
            // test can also detect writes it did not expect.
            ++mWrites;
            if (write.first == cFPGAInputProc::GetStereoImageInputCoeffAddress(input))
                words.mInput = write.second;
            else if (write.first == cFPGAInputProc::GetStereoImageStereoContributionCoeffAddress(input))
                words.mContribution = write.second;
        }
        return words;
    }
    // The pair's front end, built by the default hook and linked.
    void BuildFrontEnd()
    {
        sAudioCoreFrontEndArguments arguments;
        arguments.mName = "Stereo Image Input Channel 01 - Intermediate";
        arguments.mInput = 0;
        arguments.mStereo = true;
        cBlockPairFixture::BuildFrontEnd(eFrontEndStereoImage, arguments);
    }
    // Valid only after BuildFrontEnd. The reference cast throws std::bad_cast if the hook built
    // some other type.
    cStereoImageIntermediate& FrontEnd() { return dynamic_cast<cStereoImageIntermediate&>(*mFrontEnd); }

    cStereoImageConfiguration mConfiguration;
    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cProbeObject> mListener;
    int mWrites = 0;
};

TEST(StereoImageTables, EveryEntryFollowsItsFormula)
{
    const double pi = 3.14159265358979323846;
    for (int w = 0; w < StereoImageTables::cNumberOfWidths; ++w)
    {
        SCOPED_TRACE(w);
        // Maps width 0 to 100 onto a quarter sine, s from 0 to 1. At width 50, s is 0.7071, so
        // direct is 5120 * log10(0.8536) = -352.1 and cross is 5120 * log10(0.1464) = -4271.7.
        // Both are cut toward zero, giving -352 and -4271; rounding down would be one step off.
        const double s = std::sin(w * pi / 200);
        EXPECT_EQ(StereoImageTables::cDirectGain[w], int(std::trunc(256 * 20 * std::log10((1 + s) / 2))));
        // At width 100 s reaches 1 and the logarithm would be of zero, so the table holds GAIN_OFF
        // there instead.
        EXPECT_EQ(StereoImageTables::cCrossGain[w],
                  w < 100 ? int(std::trunc(256 * 20 * std::log10((1 - s) / 2))) : GAIN_OFF);
        // A straight line in dB from -18432 (-72 dB) at width 1 to 0 at width 100, for example
        // -18432 * 88 / 99 = -16384 at width 12. Width 0 is off rather than a point on the line.
        EXPECT_EQ(StereoImageTables::cSideGain[w], w == 0 ? GAIN_OFF : int(std::trunc(-18432.0 * (100 - w) / 99)));
    }
    EXPECT_EQ(StereoImageTables::cDirectGain[0], -1541);
    EXPECT_EQ(StereoImageTables::cDirectGain[50], -352);
    EXPECT_EQ(StereoImageTables::cDirectGain[100], 0);
    EXPECT_EQ(StereoImageTables::cCrossGain[50], -4271);
    EXPECT_EQ(StereoImageTables::cSideGain[1], -18432);
    EXPECT_EQ(StereoImageTables::cSideGain[12], -16384);
}

TEST_F(StereoImageBlock, ModesGiveEachSideItsInputAndContributionWords)
{
    struct sCase
    {
        UBYTE mMode;
        UWORD mWidth;
        // Gains (1/256 dB) and polarity of: left input, left contribution, right input, right contribution.
        int mGain[4];
        // An empty list in a case means no word is negated.
        bool mNegated[4];
    };
    const int off = GAIN_OFF;
    // RL swaps the direct and cross gains of LR. In the two polarity modes one source is inverted
    // wherever it appears: for LPolR that is the left input's own word and the right input's
    // contribution word. Mono and the single-source modes give the same words whatever the width,
    // so their widths are arbitrary.
    const sCase cases[] = {
        // Each channel passes only itself; a mono sum at width 0.
        {eStereoImageLR, 100, {0, off, 0, off}, {}},
        {eStereoImageLR, 0, {-1541, -1541, -1541, -1541}, {}},
        {eStereoImageLR, 50, {-352, -4271, -352, -4271}, {}},
        {eStereoImageRL, 50, {-4271, -352, -4271, -352}, {}},
        {eStereoImageLPolR, 50, {-352, -4271, -352, -4271}, {true, false, false, true}},
        {eStereoImageRPolL, 50, {-4271, -352, -4271, -352}, {false, true, true, false}},
        {eStereoImageMono, 37, {-1541, -1541, -1541, -1541}, {}},
        {eStereoImageLL, 20, {0, off, off, 0}, {}},
        {eStereoImageRR, 20, {off, 0, 0, off}, {}},
        // M/S at 0: both outputs carry only the left (mid) input; at 100 left M + S, right M - S.
        {eStereoImageMidSide, 0, {0, off, off, 0}, {false, false, true, false}},
        {eStereoImageMidSide, 100, {0, 0, 0, 0}, {false, false, true, false}},
        {eStereoImageMidSide, 12, {0, -16384, -16384, 0}, {false, false, true, false}},
    };
    TakeWords();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mMode) << " width " << c.mWidth);
        for (int input = 0; input < 2; ++input)
        {
            Send(Image(input), cStereoImage::P_MODE, {c.mMode});
            // Width travels as two bytes, high byte first.
            Send(Image(input), cStereoImage::P_WIDTH, {UBYTE(c.mWidth >> 8), UBYTE(c.mWidth)});
            const sWords words = TakeWords(UBYTE(input));
            // Two messages with two words each. The count holds even when a case repeats the mode
            // already set, so a single parameter message rewrites both words without comparing
            // values.
            EXPECT_EQ(mWrites, 4);
            // mGain and mNegated hold two entries per input, own word first: input 1 uses entries
            // 0 and 1, input 2 uses entries 2 and 3.
            EXPECT_EQ(words.mInput, StereoImageGainWord(c.mGain[2 * input], c.mNegated[2 * input]));
            EXPECT_EQ(words.mContribution, StereoImageGainWord(c.mGain[2 * input + 1], c.mNegated[2 * input + 1]));
        }
    }
    EXPECT_EQ(StereoImageGainWord(0), 0x10000000u);
    EXPECT_EQ(StereoImageGainWord(GAIN_OFF, true), 0u);
}

TEST_F(StereoImageBlock, OutOfRangeWidthAndModeAreWrittenSafelyAndStoredAsReceived)
{
    cTraceCapture trace;
    Send(Image(), cStereoImage::P_WIDTH, {0, 150});
    EXPECT_TRUE(trace.Contains("Width is 150, max allowed is 100"));
    EXPECT_EQ(Image().GetWidth(), 150);
    sWords words = TakeWords();
    // The words are those of width 100 in LR mode, own signal at full gain and partner off,
    // although the stored width stays 150.
    EXPECT_EQ(words.mInput, 0x10000000u);
    EXPECT_EQ(words.mContribution, 0u);

    Send(Image(), cStereoImage::P_MODE, {9});
    EXPECT_TRUE(trace.Contains("Invalid stereo image mode 9"));
    EXPECT_EQ(Image().GetMode(), 9);
    words = TakeWords();
    // An unknown mode still writes both words, as zero, so the previous gains do not linger.
    EXPECT_EQ(mWrites, 2);
    EXPECT_EQ(words.mInput, 0u);
    EXPECT_EQ(words.mContribution, 0u);

    // A short value is refused and changes nothing.
    Send(Image(), cStereoImage::P_WIDTH, {7});
    EXPECT_EQ(Image().GetWidth(), 150);
    TakeWords();
    EXPECT_EQ(mWrites, 0);
}

TEST_F(StereoImageBlock, FirstStartWritesDefaultsAndRestartKeepsTheStoredState)
{
    // The drivers are destroyed before the storage file is removed, so the rebuild finds no stored
    // state and has to fall back to defaults.
    Destroy();
    QFile::remove(StoragePath());
    TakeWords();
    Build();
    sWords words = TakeWords();
    EXPECT_EQ(words.mInput, 0x10000000u);
    EXPECT_EQ(words.mContribution, 0u);
    // The status record is a version byte, the width as two bytes with the high one first, then
    // the mode byte.
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0, 100, 0}));
    EXPECT_FALSE(Image().IsChanged());

    Send(Image(), cStereoImage::P_WIDTH, {0, 50});
    Send(Image(), cStereoImage::P_MODE, {eStereoImageRL});
    Destroy();
    TakeWords();
    Build();
    words = TakeWords();
    // In RL mode at width 50 the own signal takes the cross gain and the partner the direct gain.
    // Finding these words right after Build shows that a restart writes the restored state out
    // without any message.
    EXPECT_EQ(words.mInput, StereoImageGainWord(-4271));
    EXPECT_EQ(words.mContribution, StereoImageGainWord(-352));
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0, 50, 1}));
    EXPECT_FALSE(Image().IsChanged());

    // The stored layout of the first block: sentinel, width, mode, sentinel.
    Destroy();
    cNonVolatileStorageManager storage(StoragePath(), 0x10000, false, true);
    // Each call takes the next piece of storage, so the sizes and their order must mirror the
    // block's own allocations; a field added or resized there shifts all later reads here.
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 0x2B55);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 50);
    EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), 1);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 0x9771);
}

TEST_F(StereoImageBlock, StatusRoundTripSafeAndTracking)
{
    Subscribe(Image(), *mListener, cStereoImage::P_WIDTH, cStereoImage::P_WIDTH);
    Subscribe(Image(), *mListener, cStereoImage::P_MODE, cStereoImage::P_MODE);
    TakeWords();

    // Set: both values stored, written and told.
    const std::vector<UBYTE> record = {1, 0, 30, eStereoImageMono};
    Send(Image(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Status(), record);
    sWords words = TakeWords();
    // The whole record leads to one pair of writes, not one pair per value.
    EXPECT_EQ(mWrites, 2);
    EXPECT_EQ(words.mInput, StereoImageGainWord(-1541));
    EXPECT_EQ(mListener->ReceivedWith(cStereoImage::P_WIDTH).size(), 1u);
    EXPECT_EQ(mListener->ReceivedWith(cStereoImage::P_MODE).size(), 1u);
    // The same record again writes and tells nothing.
    mListener->ClearReceived();
    Send(Image(), M_ALL_SET_CURRENT_STORE, record);
    TakeWords();
    // Unlike a single parameter message, a record is compared with the stored values first.
    EXPECT_EQ(mWrites, 0);
    EXPECT_TRUE(mListener->Received().empty());

    // A version it does not know, or a short record, changes nothing.
    {
        cTraceCapture trace;
        Send(Image(), M_ALL_SET_CURRENT_STORE, {2, 0, 80, 0});
        EXPECT_TRUE(trace.Contains("Invalid version 2"));
        Send(Image(), M_ALL_SET_CURRENT_STORE, {1, 0});
        EXPECT_EQ(Status(), record);
    }

    // Safed: method 14 is ignored; method 10 still acts.
    mDrivers[0]->SetRecallFilter(true);
    Send(Image(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 90, 0});
    EXPECT_EQ(Image().GetWidth(), 30);
    mDrivers[0]->SetRecallFilter(false);
    Send(Image(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 90, 0});
    EXPECT_EQ(Image().GetWidth(), 90);

    // Tracking: nothing changed since it began gives an empty failure; a change gives the status.
    Send(Image(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // The pair is the reply's method and its data length.
    EXPECT_EQ(AbsoluteUpdateOf(Image()), std::make_pair(UWORD(M_REPLY_FAIL), 0));
    Send(Image(), cStereoImage::P_MODE, {eStereoImageLL});
    EXPECT_EQ(AbsoluteUpdateOf(Image()), std::make_pair(UWORD(M_REPLY_OK), int(cStereoImage::cStatusLength)));
    EXPECT_EQ(Status()[3], eStereoImageLL);

    // Defaults (method 12 and Reset, which also clears the safe flag).
    Send(Image(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0, 100, 0}));
    mDrivers[0]->SetRecallFilter(true);
    mDrivers[0]->Reset();
    EXPECT_FALSE(Image().GetRecallFilter());
}

TEST_F(StereoImageBlock, LinkingOrUnlinkingThePairStartsFromDefaults)
{
    Send(Image(), cStereoImage::P_WIDTH, {0, 20});
    Subscribe(Image(), *mListener, cStereoImage::P_WIDTH, cStereoImage::P_WIDTH);
    EXPECT_FALSE(Image().IsInStereoPair());

    // Unchanged configuration: nothing happens.
    mDrivers[0]->NewInputStereoConfiguration();
    EXPECT_EQ(Image().GetWidth(), 20);

    mConfiguration.mInputs.mPairIsStereo[0] = 1;
    mDrivers[0]->NewInputStereoConfiguration();
    // Delivers the queued notification, so the listener's count can be checked. The width itself
    // changes inside the call, as the unlinking step below shows by reading it without a pump.
    Pump();
    EXPECT_TRUE(Image().IsInStereoPair());
    EXPECT_EQ(Image().GetWidth(), 100);
    EXPECT_EQ(mListener->ReceivedWith(cStereoImage::P_WIDTH).size(), 1u);

    Send(Image(), cStereoImage::P_WIDTH, {0, 20});
    mConfiguration.mInputs.mPairIsStereo[0] = 0;
    mDrivers[0]->NewInputStereoConfiguration();
    EXPECT_EQ(Image().GetWidth(), 100);
}

TEST_F(StereoImageBlock, FrontEndKeepsTheRightObjectInStepWithTheLeft)
{
    // Before the front end: the left and right objects differ.
    Send(Image(0), cStereoImage::P_WIDTH, {0, 40});
    Send(Image(1), cStereoImage::P_MODE, {eStereoImageMono});
    // From here the left object is the master: its width of 40 and its LR mode replace the right
    // object's default width and Mono.
    BuildFrontEnd();
    EXPECT_EQ(std::string(FrontEnd().GetName()), "Stereo Image Input Channel 01 - Intermediate");
    // The links' syncs hand the left object's values to the front end and the right object.
    EXPECT_EQ(FrontEnd().GetWidth(), 40);
    EXPECT_EQ(Image(1).GetWidth(), 40);
    EXPECT_EQ(Image(1).GetMode(), eStereoImageLR);

    for (UWORD method : {cStereoImageIntermediate::P_WIDTH, cStereoImageIntermediate::P_MODE})
        Subscribe(FrontEnd(), *mClient, method, method);
    cProbeObject other("Stereo image other control", cStereoImageIntermediate::cNumberOfParameters);
    Subscribe(FrontEnd(), other, cStereoImageIntermediate::P_WIDTH, cStereoImageIntermediate::P_WIDTH);
    Subscribe(Image(0), *mListener, cStereoImage::P_WIDTH, cStereoImage::P_WIDTH);
    mClient->ClearReceived();
    TakeWords();

    // A client's width reaches both objects once each and never returns to the client.
    Send(FrontEnd(), cStereoImageIntermediate::P_WIDTH, {0, 60}, mClient.get());
    EXPECT_EQ(Image(0).GetWidth(), 60);
    EXPECT_EQ(Image(1).GetWidth(), 60);
    TakeWords();
    // Two words for each of two inputs. TakeWords counts both inputs, so a value echoed back from
    // an object to the front end and out again would raise the count.
    EXPECT_EQ(mWrites, 4);
    EXPECT_TRUE(mClient->Received().empty());
    EXPECT_EQ(other.ReceivedWith(cStereoImageIntermediate::P_WIDTH).size(), 1u);
    EXPECT_EQ(mListener->ReceivedWith(cStereoImage::P_WIDTH).size(), 1u);

    // A recall of the left object reaches the clients and the right object.
    Send(Image(0), M_ALL_SET_CURRENT_STORE, {1, 0, 10, eStereoImageRR});
    EXPECT_EQ(Image(1).GetWidth(), 10);
    EXPECT_EQ(Image(1).GetMode(), eStereoImageRR);
    EXPECT_EQ(mClient->ReceivedWith(cStereoImageIntermediate::P_MODE).size(), 1u);

    // A right object that drifts is put back at once.
    Send(Image(1), cStereoImage::P_WIDTH, {0, 77});
    EXPECT_EQ(Image(1).GetWidth(), 10);
    Send(Image(1), M_ALL_SET_CURRENT_STORE, {1, 0, 10, eStereoImageLL});
    EXPECT_EQ(Image(1).GetMode(), eStereoImageRR);

    // Syncs: clients get the values; the objects' parameters are not for syncing.
    cProbeObject late("Late stereo image control", cStereoImageIntermediate::cNumberOfParameters);
    // The final true asks for a sync, so the current value arrives at once, without waiting for a
    // change.
    Subscribe(FrontEnd(), late, cStereoImageIntermediate::P_WIDTH, cStereoImageIntermediate::P_WIDTH, true);
    ASSERT_EQ(late.ReceivedWith(cStereoImageIntermediate::P_WIDTH).size(), 1u);
    EXPECT_EQ(late.ReceivedWith(cStereoImageIntermediate::P_WIDTH)[0].GetDataBufferUWORD(0), 10);
    cTraceCapture trace;
    Subscribe(FrontEnd(), late, cStereoImageIntermediate::P_LEFT_WIDTH, cStereoImageIntermediate::P_LEFT_WIDTH, true);
    EXPECT_TRUE(trace.Contains("No one should sync to this parameter"));
    EXPECT_TRUE(late.ReceivedWith(cStereoImageIntermediate::P_LEFT_WIDTH).empty());
}

TEST_F(StereoImageBlock, InputChannel_BuildsItsStereoImageSecondAndHandsItItsFlags)
{
    // Input 6 (0-based 5) is the right member of its pair; input 5 the left.
    std::unique_ptr<cInputChannel> left(new cInputChannel(4, *mStorage, mInput.get(), nullptr, nullptr));
    std::unique_ptr<cInputChannel> right(new cInputChannel(5, *mStorage, mInput.get(), nullptr, nullptr));
    Pump();
    // The index is 0-based and the name 1-based, so index 5 reads "06"; even indices are the left
    // members.
    cStereoImageDriver& driver = *right->GetStereoImageDriver();
    EXPECT_STREQ(driver.GetStereoImage()->GetName(), "Stereo Image Input Channel 06");
    EXPECT_TRUE(left->GetStereoImageDriver()->IsLeft());
    EXPECT_FALSE(driver.IsLeft());

    sInputSceneSafeRecallFilter filter;
    filter.mStereoImage = true;
    right->RecallFilterChanged(filter);
    EXPECT_TRUE(driver.GetStereoImage()->GetRecallFilter());
    // Moves the width off its default of 100, so the check after Reset proves something.
    Send(*driver.GetStereoImage(), cStereoImage::P_WIDTH, {0, 10});
    right->Reset();
    Pump();
    EXPECT_FALSE(driver.GetStereoImage()->GetRecallFilter());
    EXPECT_EQ(driver.GetStereoImage()->GetWidth(), 100);
    // The channels hold a raw pointer to the fixture's processor, so they go first; the pump then
    // handles what their destruction left queued.
    right.reset();
    left.reset();
    Pump();
}
