/*
 * Pins down the byte layouts of the recall filter and the rules for changing and querying it.
 * Filters are filled flag by flag or through their raw bytes, then written to an image or to one
 * message per area, read back and compared as a whole. The area table lets the same length, round
 * trip and refusal checks run over each message type. Trace captures show which complaint a
 * refusal or an odd payload caused. The later tests cover merging, resetting, refitting to another
 * bus layout and the queries against a configuration, and the last one the conversion of cross
 * fade times.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Scenes/SceneSafeTestConfig.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace
{
using tFilter = cDedodUriSceneSafesOrRecallFilter;
using tFilterPointer = std::unique_ptr<tFilter>;

// A new filter has no flag set; the tests lean on this when they count bytes or compare with
// tFilter().
tFilterPointer NewFilter()
{
    return std::make_unique<tFilter>();
}

// Sets every flag of every record at random, the configuration left as it is.
void ScrambleFilter(tFilter& filter, unsigned seed)
{
    // The standard fixes the sequence of mt19937, so a seed gives the same flags on each run and a
    // failure can be repeated.
    std::mt19937 random(seed);
    UBYTE* bytes = SceneSafeFlags::Bytes(filter);
    for (int i = 0; i < tFilter::cImageLength; ++i)
    {
        // The configuration sits between the inputs and the mixes and holds counts and a mode, not
        // flags. The bytes written elsewhere must be 0 or 1, because they are the storage of bool
        // members.
        if (i < tFilter::cImageConfigurationOffset || i >= tFilter::cImageMixesOffset)
            bytes[i] = static_cast<UBYTE>(random() & 1);
    }
}

// Every flag set, the configuration left as it is.
void SetEveryFlag(tFilter& filter)
{
    ScrambleFilter(filter, 0);
    UBYTE* bytes = SceneSafeFlags::Bytes(filter);
    for (int i = 0; i < tFilter::cImageLength; ++i)
    {
        if (i < tFilter::cImageConfigurationOffset || i >= tFilter::cImageMixesOffset)
            bytes[i] = 1;
    }
}

// Only the used length is copied, so comparing two payloads compares their lengths as well.
std::vector<UBYTE> Payload(const cKVNetMessage& message)
{
    return std::vector<UBYTE>(message.Data(), message.Data() + message.mLength);
}

// The packer and unpacker of one area.
struct sFilterArea
{
    // Names the area in failure messages, since the tests loop over the table.
    const char* mName;
    // Exact payload size: one byte less must be refused.
    UWORD mLength;
    void (tFilter::*mAdd)(cKVNetMessage&) const;
    // The int is the offset in the payload at which the area starts.
    bool (tFilter::*mGet)(const cKVNetMessage&, int);
};

// The lengths add up to the whole image: 38912 + 27456 + 32 + 592 + 9408 + 96 + 238 + 11 = 76745.
// A flag added to a record changes its area's length here and the image offsets of the areas
// stored after it.
const sFilterArea cFilterAreas[] = {
    {"input", 38912, &tFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetInputSceneSafesOrRecallFilterFromKVNetMessage},
    {"mix", 27456, &tFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetMixSceneSafesOrRecallFilterFromKVNetMessage},
    {"FX", 32, &tFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetFXSceneSafesOrRecallFilterFromKVNetMessage},
    {"FX send", 592, &tFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetFXSendSceneSafesOrRecallFilterFromKVNetMessage},
    {"FX return", 9408, &tFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage},
    {"DCA", 96, &tFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetDCASceneSafesOrRecallFilterFromKVNetMessage},
    {"other", 238, &tFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetOtherSceneSafesOrRecallFilterFromKVNetMessage},
    {"configuration", 11, &tFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage,
     &tFilter::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage},
};
}

// Stored images depend on these offsets, so each row sets a single member and looks for a single
// byte.
TEST(DedodUriSceneSafesOrRecallFilter, ImageKeepsEveryAreaAtItsStoredOffset)
{
    struct sRow
    {
        std::function<void(tFilter&)> mSet;
        int mOffset;
        UBYTE mValue;
    };
    // Offsets are area start plus record index times record size plus place in the record. The
    // last mix flag is at 38923 + 63 * 429 + 428 = 66378, the last FX return flag at 67003 + 31 *
    // 294 + 293 = 76410. The order inside an input record is not that of the messages: mGain is
    // byte 0 here but byte 10 there.
    const sRow rows[] = {
        {[](tFilter& f) { f.mInputs[0].mGain = true; }, 0, 1},
        {[](tFilter& f) { f.mInputs[127].mDirectOut = true; }, 38911, 1},
        {[](tFilter& f) { f.mMixerConfiguration.mNumberOfMonoGroups = 5; }, 38912, 5},
        {[](tFilter& f) { f.mMixerConfiguration.mMainMixMode = eMainMixLCR; }, 38918, 4},
        {[](tFilter& f) { f.mMixerConfiguration.mNumberOfStereoMatrices = 3; }, 38920, 3},
        {[](tFilter& f) { f.mMixerConfiguration.mNumberOfPAFLs = 2; }, 38922, 2},
        {[](tFilter& f) { f.mMixes[0].mExternalInputTrim = true; }, 38923, 1},
        {[](tFilter& f) { f.mMixes[63].mSendSourceSelect = true; }, 66378, 1},
        {[](tFilter& f) { f.mFX[0].mUnit = true; }, 66379, 1},
        {[](tFilter& f) { f.mFXSends[0].mGain = true; }, 66411, 1},
        {[](tFilter& f) { f.mFXReturns[0].mGain = true; }, 67003, 1},
        {[](tFilter& f) { f.mFXReturns[31].mNameColour = true; }, 76410, 1},
        {[](tFilter& f) { f.mDCAs[0].mGain = true; }, 76411, 1},
        {[](tFilter& f) { f.mOther.mInputPatchbay = true; }, 76507, 1},
        {[](tFilter& f) { f.mSockets[0].mSafe = true; }, 76521, 1},
        {[](tFilter& f) { f.mIPControllers.mController[0] = true; }, 76649, 1},
        {[](tFilter& f) { f.mDynamicsProcessors.mProcessor[63] = true; }, 76744, 1},
    };
    // Filled with a value other than 0, so a byte that WriteImage skips is counted as a stray
    // below. The one extra byte lies beyond the length given to the writer and is left out of the
    // count.
    std::vector<UBYTE> image(tFilter::cImageLength + 1, 0xEE);
    for (const sRow& row : rows)
    {
        // A new filter per row, or flags of earlier rows would add to the count.
        tFilterPointer filter = NewFilter();
        row.mSet(*filter);
        cKVNetWriter writer(image.data(), tFilter::cImageLength);
        filter->WriteImage(writer);
        EXPECT_FALSE(writer.Failed());
        EXPECT_EQ(writer.Offset(), 76745);
        EXPECT_EQ(image[row.mOffset], row.mValue) << row.mOffset;
        // Exactly one byte may differ from 0. This catches a member written twice, and also a new
        // filter whose configuration is not all zero.
        EXPECT_EQ(std::count_if(image.begin(), image.end() - 1, [](UBYTE b) { return b != 0; }), 1) << row.mOffset;
    }
}

TEST(DedodUriSceneSafesOrRecallFilter, ImageRoundTripsAndRefusesWhatItCannotTrust)
{
    tFilterPointer filter = NewFilter();
    ScrambleFilter(*filter, 7);
    // ReadImage judges the configuration, so a usable one has to be in the image.
    filter->mMixerConfiguration = SceneSafeTestConfig(4, 2, 1, 1);
    std::vector<UBYTE> image(tFilter::cImageLength);
    cKVNetWriter writer(image.data(), int(image.size()));
    filter->WriteImage(writer);

    tFilterPointer read = NewFilter();
    cKVNetReader reader(image.data(), int(image.size()));
    EXPECT_TRUE(read->ReadImage(reader));
    EXPECT_EQ(*read, *filter);

    // A short image, or one whose configuration is unusable, changes nothing.
    tFilterPointer untouched = NewFilter();
    // Must exist before the failing reads to catch their trace.
    cTraceCapture capture;
    cKVNetReader shortReader(image.data(), int(image.size()) - 1);
    EXPECT_FALSE(untouched->ReadImage(shortReader));
    // Byte 6 of the configuration, 38912 + 6 = 38918, is where the offset test finds the mode.
    image[tFilter::cImageConfigurationOffset + 6] = 9; // main mix mode
    cKVNetReader badReader(image.data(), int(image.size()));
    EXPECT_FALSE(untouched->ReadImage(badReader));
    // The inputs come before the configuration in the image, so this holds only if nothing is
    // stored until the configuration has been accepted.
    EXPECT_EQ(*untouched, tFilter());
    EXPECT_TRUE(capture.Contains("no usable mixer configuration"));
}

TEST(DedodUriSceneSafesOrRecallFilter, EveryAreaRoundTripsAloneAtItsLength)
{
    tFilterPointer filter = NewFilter();
    ScrambleFilter(*filter, 11);
    filter->mMixerConfiguration = SceneSafeTestConfig(2, 2, 1, 3);
    // Collects one area per pass. Only the comparison after the loop shows that the areas together
    // cover the whole filter and that none overwrites another.
    tFilterPointer copy = NewFilter();
    cTraceCapture capture; // scrambled stereo returns disagree
    for (const sFilterArea& area : cFilterAreas)
    {
        cKVNetMessage message;
        (filter.get()->*area.mAdd)(message);
        // The packer sets the length itself; the message starts without one.
        EXPECT_EQ(message.mLength, area.mLength) << area.mName;
        // Offset: the area may follow other data in a payload.
        cKVNetMessage shifted(static_cast<UWORD>(area.mLength + 3));
        // The three bytes in front belong to no area, so a reader that ignores its offset would
        // take its flags from the wrong places.
        std::copy(message.Data(), message.Data() + message.mLength, shifted.Data() + 3);
        EXPECT_TRUE((copy.get()->*area.mGet)(shifted, 3)) << area.mName;
    }
    EXPECT_EQ(*copy, *filter);
    EXPECT_EQ(tFilter::GetOtherMessageLength(), 238);
    EXPECT_EQ(tFilter::GetMixerConfigurationMessageLength(), 11);
}

// Expected payloads are built by hand from byte positions, so packer and unpacker cannot agree on
// a wrong order unnoticed, as they could in a round trip.
TEST(DedodUriSceneSafesOrRecallFilter, MessagesCarryTheFlagsInWireOrder)
{
    tFilterPointer filter = NewFilter();
    filter->mInputs[0].mTrim = true;            // 0: processing flags come first
    filter->mInputs[0].mGain = true;            // 10
    filter->mInputs[0].mGroupRouting[2] = true; // 13 + 2
    filter->mInputs[0].mSendOn[1] = true;       // 77 + 3: send triple of bus 1, on first
    filter->mInputs[0].mSendPan[1] = true;      // 77 + 5
    filter->mInputs[0].mMuteGroup[0] = true;    // 271 + 24
    filter->mInputs[0].mNameColour = true;      // 303
    filter->mInputs[1].mDirectOut = true;       // 304 + 9
    // Sends start at 77 with three bytes per bus: bus 1 has its on switch at 77 + 3 = 80 and its
    // pan at 82. Input 1 starts at 304, which puts its mDirectOut at 313.
    std::vector<UBYTE> input(38912, 0);
    for (int at : {0, 10, 15, 80, 82, 295, 303, 313})
        input[at] = 1;

    filter->mMixes[0].mSendLevel[0] = true;     // 8 + 1: the level follows the on switch
    filter->mMixes[0].mMatrixSendPan[3] = true; // 200 + 9 + 2
    filter->mMixes[2].mSendSourceSelect = true; // 2 * 429 + 428
    // A mix record is 429 bytes, so the last flag of mix 2 is at 2 * 429 + 428 = 1286. Matrix
    // sends also come in threes: the pan of matrix 3 is at 200 + 3 * 3 + 2 = 211.
    std::vector<UBYTE> mix(27456, 0);
    for (int at : {9, 211, 1286})
        mix[at] = 1;

    filter->mFXReturns[1].mSendOn[0] = true;  // 294 + 67
    filter->mFXReturns[1].mNameColour = true; // 294 + 293
    // Return 1 starts at 294, giving 294 + 67 = 361 and 294 + 293 = 587.
    std::vector<UBYTE> fxReturn(9408, 0);
    for (int at : {361, 587})
        fxReturn[at] = 1;

    filter->mOther.mExoOutputSampleRate = true;        // 13
    filter->mSockets[64].mSafe = true;                 // 78: first expander socket
    filter->mIPControllers.mController[16] = true;     // 158: first of the second model
    filter->mDynamicsProcessors.mProcessor[63] = true; // 237
    // Sockets start at 14, so socket 64 is at 78; controllers start at 142, so controller 16 is at
    // 158; dynamics processors start at 174, so number 63 is the last byte, 237.
    std::vector<UBYTE> other(238, 0);
    for (int at : {13, 78, 158, 237})
        other[at] = 1;

    filter->mMixerConfiguration = SceneSafeTestConfig(4, 2, 1, 3);
    // Counts of groups, FX sends, auxes and matrices, then mode, LR stereo and PAFLs.
    const std::vector<UBYTE> configuration = {4, 0, 2, 1, 0, 3, 0, 0, 1, 1, 1};

    const std::pair<const std::vector<UBYTE>*, void (tFilter::*)(cKVNetMessage&) const> goldens[] = {
        {&input, &tFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage},
        {&mix, &tFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage},
        {&fxReturn, &tFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage},
        {&other, &tFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage},
        {&configuration, &tFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage},
    };
    for (const auto& golden : goldens)
    {
        cKVNetMessage message;
        (filter.get()->*golden.second)(message);
        EXPECT_EQ(Payload(message), *golden.first);
    }

    // The same payloads read back give every flag its place again.
    const std::pair<const std::vector<UBYTE>*, bool (tFilter::*)(const cKVNetMessage&, int)> readers[] = {
        {&input, &tFilter::GetInputSceneSafesOrRecallFilterFromKVNetMessage},
        {&mix, &tFilter::GetMixSceneSafesOrRecallFilterFromKVNetMessage},
        {&fxReturn, &tFilter::GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage},
        {&other, &tFilter::GetOtherSceneSafesOrRecallFilterFromKVNetMessage},
        {&configuration, &tFilter::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage},
    };
    // One filter takes the five payloads in turn. The areas not sent have no flags in the source,
    // so the comparison of whole filters still holds.
    tFilterPointer read = NewFilter();
    for (const auto& golden : readers)
    {
        cKVNetMessage message(static_cast<UWORD>(golden.first->size()));
        std::copy(golden.first->begin(), golden.first->end(), message.Data());
        EXPECT_TRUE((read.get()->*golden.second)(message, 0));
    }
    EXPECT_EQ(*read, *filter);
}

TEST(DedodUriSceneSafesOrRecallFilter, UnpackingRefusesShortPayloadsAndReadsOddBytesAsSet)
{
    tFilterPointer filter = NewFilter();
    // A flag set beforehand lets the later comparison catch a refused read that clears flags, not
    // just one that sets them.
    filter->mDCAs[5].mMute = true;
    const tFilter before = *filter;
    for (const sFilterArea& area : cFilterAreas)
    {
        // A new capture per area, so each refusal has to leave its own trace.
        cTraceCapture capture;
        cKVNetMessage message(static_cast<UWORD>(area.mLength - 1));
        // Filled with ones, so a partial read before the refusal would show up in the filter.
        std::fill(message.Data(), message.Data() + message.mLength, 1);
        EXPECT_FALSE((filter.get()->*area.mGet)(message, 0)) << area.mName;
        cKVNetMessage whole(area.mLength);
        // The payload has the full length, but starting at 1 the area would end one byte past it.
        EXPECT_FALSE((filter.get()->*area.mGet)(whole, 1)) << area.mName;
        EXPECT_TRUE(capture.Contains("beyond a payload")) << area.mName;
    }
    EXPECT_EQ(*filter, before);

    cTraceCapture capture;
    cKVNetMessage dcas(96);
    std::fill(dcas.Data(), dcas.Data() + dcas.mLength, 0);
    // A DCA record is three bytes, so byte 4 is the second flag of DCA 1, its mute. The value 2 is
    // neither false nor true on the wire.
    dcas.SetDataBufferUBYTE(4, 2);
    EXPECT_TRUE(filter->GetDCASceneSafesOrRecallFilterFromKVNetMessage(dcas, 0));
    EXPECT_TRUE(filter->mDCAs[1].mMute);
    // The payload replaces the area rather than adding to it: the flag set at the start is gone.
    EXPECT_FALSE(filter->mDCAs[5].mMute);
    // Looks at the raw byte, because testing the bool would not show whether 2 or 1 was stored.
    EXPECT_EQ(SceneSafeFlags::Bytes(filter->mDCAs[1])[1], 1) << "stored as a clean flag";
    EXPECT_TRUE(capture.Contains("Bad conversion to boolean"));
}

TEST(DedodUriSceneSafesOrRecallFilter, StereoReturnsWhoseMembershipsDifferAreTracedButKept)
{
    tFilterPointer source = NewFilter();
    // Returns 2 and 3 agree on their DCA, while return 5 has a mute group that return 4 lacks.
    // Just one trace is therefore expected.
    source->mFXReturns[2].mDCA[3] = true;
    source->mFXReturns[3].mDCA[3] = true;
    source->mFXReturns[5].mMuteGroup[1] = true;
    cKVNetMessage message;
    source->AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(message);

    cTraceCapture capture;
    tFilterPointer read = NewFilter();
    EXPECT_TRUE(read->GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage(message, 0));
    EXPECT_EQ(capture.CountPrinted("L/R Off"), 1);
    EXPECT_TRUE(read->mFXReturns[5].mMuteGroup[1]);
    // The disagreement is only reported; neither side is altered to match the other.
    EXPECT_EQ(*read, *source);
}

TEST(DedodUriSceneSafesOrRecallFilter, ResetAndOrLeaveTheStoredConfiguration)
{
    tFilterPointer filter = NewFilter();
    filter->mMixerConfiguration = SceneSafeTestConfig(3, 0, 0, 1);
    tFilterPointer other = NewFilter();
    ScrambleFilter(*other, 3);
    // Merging into an empty filter must bring over each flag of the other one, and nothing else.
    filter->Or(*other);
    EXPECT_EQ(filter->mMixerConfiguration, SceneSafeTestConfig(3, 0, 0, 1));
    EXPECT_NE(*filter, *other) << "the configurations differ";
    // With the configurations made equal, a remaining difference could only be in the flags.
    other->mMixerConfiguration = filter->mMixerConfiguration;
    EXPECT_EQ(*filter, *other);

    filter->Reset();
    // The configuration tells a later refit which layout the flags are in, so a reset must not
    // lose it.
    EXPECT_EQ(filter->mMixerConfiguration, SceneSafeTestConfig(3, 0, 0, 1));
    other->Reset();
    EXPECT_EQ(*filter, *other);
    EXPECT_FALSE(filter->AreAnyFiltersSet(filter->mMixerConfiguration, sInputConfigurationSettings()));
}

TEST(DedodUriSceneSafesOrRecallFilter, RefitMovesBusFlagsToTheNewLayout)
{
    // Old: groups 0..1, mono FX 2..3, stereo FX 4..5, stereo aux 6..7.
    // New: group 0, mono FX 1, stereo FX 2..3, stereo aux 4..5.
    const sMixerConfigurationSettings oldConfig = SceneSafeTestConfig(2, 2, 1, 1);
    const sMixerConfigurationSettings newConfig = SceneSafeTestConfig(1, 1, 1, 1);
    const int oldAux = oldConfig.GetBusNumberForMix(eChannelStripStereoAux, 0);
    const int newAux = newConfig.GetBusNumberForMix(eChannelStripStereoAux, 0);
    // If the aux kept its bus number, the checks below would pass without anything being moved.
    ASSERT_NE(oldAux, newAux);

    tFilterPointer filter = NewFilter();
    filter->mMixerConfiguration = oldConfig;
    // The old aux is bus 2 + 2 + 2 = 6, the new one 1 + 1 + 2 = 4. Sends are indexed by bus inside
    // each record, and the mixes are themselves indexed by bus, so a refit has to move both.
    filter->mInputs[9].mSendPan[oldAux] = true;
    filter->mInputs[9].mGroupRouting[1] = true; // group 2 is gone
    filter->mInputs[9].mTrim = true;
    filter->mFXReturns[4].mSendOn[oldAux] = true;
    filter->mMixes[0].mSendLevel[oldAux] = true; // group 1 sending to the aux
    filter->mMixes[0].mMute = true;
    filter->mMixes[1].mMute = true; // group 2's record goes
    filter->mMixes[oldAux].mDelay = true;
    filter->mFXSends[0].mGain = true;
    filter->mFXSends[1].mMute = true;       // the second mono FX send goes
    filter->mFXSends[2].mNameColour = true; // the stereo FX send moves down
    filter->mDCAs[3].mGain = true;

    // A copy, so that the refit to the same layout can be compared with the state before it.
    tFilterPointer unchanged = NewFilter();
    *unchanged = *filter;
    // False means nothing had to change.
    EXPECT_FALSE(unchanged->FitFilterToMixerConfig(oldConfig));
    EXPECT_EQ(*unchanged, *filter);

    EXPECT_TRUE(filter->FitFilterToMixerConfig(newConfig));
    EXPECT_EQ(filter->mMixerConfiguration, newConfig);
    EXPECT_TRUE(filter->mInputs[9].mSendPan[newAux]);
    // In the new layout bus 6 belongs to the mains, so a flag left behind would protect the wrong
    // bus.
    EXPECT_FALSE(filter->mInputs[9].mSendPan[oldAux]);
    EXPECT_FALSE(filter->mInputs[9].mGroupRouting[1]);
    EXPECT_TRUE(filter->mInputs[9].mTrim);
    EXPECT_TRUE(filter->mFXReturns[4].mSendOn[newAux]);
    EXPECT_TRUE(filter->mMixes[0].mSendLevel[newAux]);
    // The group keeps its own record at bus 0, yet its send flags still have to move to the new
    // aux number.
    EXPECT_FALSE(filter->mMixes[0].mSendLevel[oldAux]);
    EXPECT_TRUE(filter->mMixes[0].mMute);
    EXPECT_FALSE(filter->mMixes[1].mMute);
    EXPECT_TRUE(filter->mMixes[newAux].mDelay);
    EXPECT_FALSE(filter->mMixes[oldAux].mDelay);
    EXPECT_TRUE(filter->mFXSends[0].mGain);
    // FX sends are numbered mono first, then stereo: the stereo send moves from 2 to 1, into the
    // place of the dropped mono send. That send's mute must not pass to it.
    EXPECT_TRUE(filter->mFXSends[1].mNameColour);
    EXPECT_FALSE(filter->mFXSends[1].mMute);
    // The place the stereo send left has to be emptied, not just copied from.
    EXPECT_FALSE(filter->mFXSends[2].AreAnyFiltersSet());
    EXPECT_TRUE(filter->mDCAs[3].mGain);

    // A reset keeps the configuration, so refitting to it again is a no-op.
    filter->Reset();
    EXPECT_FALSE(filter->FitFilterToMixerConfig(newConfig));
}

TEST(DedodUriSceneSafesOrRecallFilter, WholeChannelTestsLookAtEverythingSentToTheChannel)
{
    // Group 0, mono FX send 1, stereo aux 2..3, mains, PAFL.
    const sMixerConfigurationSettings config = SceneSafeTestConfig(1, 1, 0, 1);
    const int aux = config.GetBusNumberForMix(eChannelStripStereoAux, 0);
    sInputConfigurationSettings inputs;
    // Inputs 0 and 1 form a stereo pair; the other pairs stay mono.
    inputs.mPairIsStereo[0] = 1;
    tFilterPointer filter = NewFilter();
    filter->mMixerConfiguration = config;
    // Starts from everything set, so each false below comes from the one thing that was taken
    // away.
    SetEveryFlag(*filter);
    EXPECT_TRUE(filter->GetInputSceneSafeAreAllFiltersSet(5, config, inputs));
    EXPECT_TRUE(filter->GetFXReturnSceneSafeAreAllFiltersSet(5, config));
    EXPECT_TRUE(filter->GetMixSceneSafeAreAllFiltersSet(aux, config, inputs));
    EXPECT_TRUE(filter->GetFXSendSceneSafeAreAllFiltersSet(0, config, inputs));
    EXPECT_FALSE(filter->GetFXSendSceneSafeAreAllFiltersSet(1, config, inputs)) << "no second FX send";

    // An aux that the stored configuration lacks: nothing sending to it is whole until a refit.
    const sMixerConfigurationSettings moreAuxes = SceneSafeTestConfig(1, 1, 0, 2);
    // False although each flag is set: the stored flags are still in the old layout, where aux + 2
    // = 4 is not an aux.
    EXPECT_FALSE(filter->GetInputSceneSafeAreAllFiltersSet(5, moreAuxes, inputs));
    EXPECT_FALSE(filter->GetMixSceneSafeAreAllFiltersSet(aux + 2, moreAuxes, inputs));
    tFilterPointer refitted = NewFilter();
    *refitted = *filter;
    refitted->FitFilterToMixerConfig(moreAuxes);
    // Set again after the refit, because the added aux has no earlier flags to bring along.
    SetEveryFlag(*refitted);
    EXPECT_TRUE(refitted->GetInputSceneSafeAreAllFiltersSet(5, moreAuxes, inputs));

    // A mix is whole only while every sender protects its send to it; the
    // odd member of a stereo input pair is skipped.
    filter->mInputs[1].mSendLevel[aux] = false;
    EXPECT_TRUE(filter->GetMixSceneSafeAreAllFiltersSet(aux, config, inputs));
    filter->mInputs[3].mSendLevel[aux] = false;
    EXPECT_FALSE(filter->GetMixSceneSafeAreAllFiltersSet(aux, config, inputs));
    filter->mInputs[3].mSendLevel[aux] = true;
    filter->mMixes[0].mSendPan[aux] = false; // the group's send to the stereo aux
    EXPECT_FALSE(filter->GetMixSceneSafeAreAllFiltersSet(aux, config, inputs));

    // A DCA is whole only with every membership, even FX returns and non-FX-send buses included.
    const int dca = 2;
    EXPECT_TRUE(filter->GetDCASceneSafeAreAllFiltersSet(dca, config, inputs));
    // Three memberships that must not count: the odd half of a stereo input, an odd FX return, and
    // an FX send beyond the single one configured.
    filter->mInputs[1].mDCA[dca] = false;
    filter->mFXReturns[1].mDCA[dca] = false;
    filter->mFXSends[1].mDCA[dca] = false; // no such FX send now
    EXPECT_TRUE(filter->GetDCASceneSafeAreAllFiltersSet(dca, config, inputs));
    struct sRow
    {
        const char* mName;
        bool* mFlag;
    };
    // The pointers lead into the filter, so it must not be replaced while the rows are in use.
    // Each row is one kind of member that does count.
    const sRow rows[] = {
        {"own flags", &filter->mDCAs[dca].mMute},
        {"input", &filter->mInputs[2].mDCA[dca]},
        {"even FX return", &filter->mFXReturns[2].mDCA[dca]},
        {"FX send", &filter->mFXSends[0].mDCA[dca]},
        {"aux", &filter->mMixes[aux].mDCA[dca]},
    };
    // The flag is restored after each check, so a row fails the query by itself and not through an
    // earlier one.
    for (const sRow& row : rows)
    {
        *row.mFlag = false;
        EXPECT_FALSE(filter->GetDCASceneSafeAreAllFiltersSet(dca, config, inputs)) << row.mName;
        *row.mFlag = true;
    }
    filter->mMixes[1].mDCA[dca] = false; // an FX send's bus: its own record holds the membership
    EXPECT_TRUE(filter->GetDCASceneSafeAreAllFiltersSet(dca, config, inputs));
    // Indexes past the last DCA stand for mute groups: cSceneSafeNumberOfDCAs + 1 asks about mute
    // group 1.
    filter->mInputs[0].mMuteGroup[1] = false;
    EXPECT_FALSE(filter->GetDCASceneSafeAreAllFiltersSet(cSceneSafeNumberOfDCAs + 1, config, inputs));
}

TEST(DedodUriSceneSafesOrRecallFilter, AnyFiltersSetOnlyCountsWhatExistsNow)
{
    const sMixerConfigurationSettings config = SceneSafeTestConfig(1, 1, 0, 0);
    const sInputConfigurationSettings inputs;
    tFilterPointer filter = NewFilter();
    filter->mMixerConfiguration = config;
    EXPECT_FALSE(filter->AreAnyFiltersSet(config, inputs));
    // These three flags are stored as set but apply to nothing in the given configuration, so the
    // answer must stay false.
    filter->mFXSends[1].mGain = true;           // beyond the one FX send there is
    filter->mInputs[0].mStereoImage = true;     // a mono input
    filter->mInputs[0].mGroupRouting[3] = true; // no group there
    EXPECT_FALSE(filter->AreAnyFiltersSet(config, inputs));
    // Sockets do not depend on the bus or input configuration, so a single one is enough.
    filter->mSockets[100].mSafe = true;
    EXPECT_TRUE(filter->AreAnyFiltersSet(config, inputs));
}

TEST(CrossFadeTime, SceneTimeBecomesWholeFrames)
{
    // Reads a global, so it holds only while no earlier test in the same process has changed it.
    EXPECT_EQ(gCrossFadeTimeInFrames, 0);
    // The results match time * 50 / 256 rounded down: 5 gives 0.98 and so 0, 6 gives 1.17 and so
    // 1, 383 gives 74.8 and so 74. For 65535 the product is 3276750, so the calculation needs more
    // than 16 bits.
    const std::pair<UWORD, UWORD> rows[] = {{0, 0}, {5, 0}, {6, 1}, {256, 50}, {383, 74}, {65535, 12799}};
    for (const auto& row : rows)
        EXPECT_EQ(CrossFadeTimeToFrames(row.first), row.second) << row.first;
}
