/*
 * Checks the scene-safe flag records as runs of one-byte flags and then as answers to whether a
 * channel or mix is protected. The typed suite runs the operations shared by the record types, the
 * SceneSafeFlags tests take flag runs through cKVNetWriter and cKVNetReader, and the layout test
 * pins members to byte offsets. The later tests build a record from bytes with SceneSafeAllSetBut
 * or flag by flag, look up bus numbers in a mixer configuration and use them as indices into the
 * flag arrays. Each test builds its own records and configurations, so they may run in any order.
 */
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"
#include "ZEMCommon/Scenes/SceneSafeTestConfig.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/SceneSafeFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Holds nothing, because each test makes its own TypeParam records; gtest needs a class template
// derived from ::testing::Test to run one body over a list of types.
template<class T>
class SceneSafeRecord : public ::testing::Test
{
};

using tSceneSafeRecordTypes = ::testing::Types<
    sInputSceneSafeRecallFilterBase, sInputSceneSafeRecallFilter, sFXReturnSceneSafeRecallFilter,
    sMixSceneSafeRecallFilter, sFXSceneSafeRecallFilter, sFXSendSceneSafeRecallFilter, sDCASceneSafeRecallFilter,
    sChannelMapperSceneSafeRecallFilter, sDedodUriOtherSceneSafeRecallFilter, sIOSceneSafeRecallFilter,
    sIPControllersSceneSafeRecallFilter, sDynamicsProcessorsSceneSafeRecallFilter, sSurfaceOtherSceneSafeRecallFilters,
    sSoftkeySceneSafeRecallFilters, sMIDIStripSceneSafeRecallFilters, sSoftRotarySceneSafeRecallFilters>;
// This has to stand before the first TYPED_TEST of the suite. A type added to the list must
// default-construct to clear, offer Or, Reset, comparison and the two filter queries without
// arguments, and consist of flag bytes throughout.
TYPED_TEST_SUITE(SceneSafeRecord, tSceneSafeRecordTypes);

namespace
{

// The index is a byte offset into the record, not a member number, and it isn't checked here:
// callers keep it below sizeof(T).
template<class T>
void SetFlagByte(T& record, int index)
{
    // Writes 1 and not just any nonzero value, since the byte is also read as a bool member and
    // compared with other records.
    SceneSafeFlags::Bytes(record)[index] = 1;
}

// The number counts from 0 within its strip type, so (eChannelStripMonoGroup, 1) is the second
// mono group. The result is the place of that bus in the per-bus flag arrays.
int SceneSafeBus(const sMixerConfigurationSettings& config, eChannelStripType type, UBYTE number)
{
    return config.GetBusNumberForMix(type, number);
}

// Every flag of the record set, then the named bytes cleared.
template<class T>
T SceneSafeAllSetBut(std::initializer_list<bool T::*> cleared)
{
    // An empty braced list gives the compiler nothing to deduce T from, so callers name the record
    // type themselves.
    T record;
    // Going through sizeof(T) relies on the record being flags from end to end; padding or a wider
    // member would be overwritten with ones as well.
    for (size_t i = 0; i < sizeof(T); ++i)
        SetFlagByte(record, static_cast<int>(i));
    // Clearing comes after the fill, which would otherwise set the named flags again.
    for (bool T::*flag : cleared)
        record.*flag = false;
    return record;
}
}

// Goes from a clear record to one flag, to all flags and back to clear, so each query is seen on
// both sides of its answer.
TYPED_TEST(SceneSafeRecord, StartsClearAndOrsWithoutEverClearing)
{
    TypeParam record;
    EXPECT_FALSE(record.AreAnyFiltersSet());
    EXPECT_FALSE(record.AreAllFiltersSet());

    // The last byte is used because an Or that stops short of the end of the record would miss it.
    const int last = static_cast<int>(sizeof(TypeParam)) - 1;
    TypeParam other;
    SetFlagByte(other, last);
    record.Or(TypeParam());
    EXPECT_EQ(record, TypeParam());
    record.Or(other);
    EXPECT_TRUE(record.AreAnyFiltersSet());
    EXPECT_EQ(record, other);
    record.Or(TypeParam());
    EXPECT_EQ(record, other) << "Or never clears a flag";

    for (int i = 0; i <= last; ++i)
        SetFlagByte(record, i);
    EXPECT_TRUE(record.AreAllFiltersSet());
    // In a one-flag record the last flag is the whole record, so record and other are equal there
    // and the comparison would fail.
    if (last > 0)
    {
        EXPECT_NE(record, other);
    }
    record.Reset();
    EXPECT_EQ(record, TypeParam());
    EXPECT_FALSE(record.AreAnyFiltersSet());
}

// A flag goes out as 0 or 1 whatever its byte holds; a byte other than 0 and
// 1 comes in as set and is traced; a writer or reader out of room fails, the
// flags it could not read cleared.
TEST(SceneSafeFlags, WrittenAsZeroOrOne_AnyOtherByteReadsAsSetWithATrace_NoRoomFails)
{
    const UBYTE held[] = {0, 1, 2, 0x80, 0xFF, 0};
    // The 0xAA filling makes a byte that the writer skipped show up, as it is neither 0 nor 1.
    UBYTE wire[6] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    cKVNetWriter writer(wire, 6);
    SceneSafeFlags::Write(writer, held, 6);
    EXPECT_FALSE(writer.Failed());
    EXPECT_EQ(std::vector<UBYTE>(wire, wire + 6), (std::vector<UBYTE>{0, 1, 1, 1, 1, 0}));

    UBYTE read[6] = {7, 7, 7, 7, 7, 7};
    {
        cTraceCapture trace;
        // Reads the raw held bytes and not the wire just written, which has already been reduced
        // to 0 and 1 and would trace nothing.
        cKVNetReader reader(held, 6);
        SceneSafeFlags::Read(reader, read, 6);
        EXPECT_FALSE(reader.Failed());
        EXPECT_EQ(std::vector<UBYTE>(read, read + 6), (std::vector<UBYTE>{0, 1, 1, 1, 1, 0}));
        EXPECT_TRUE(trace.Contains("Bad conversion to boolean for UBYTE with value 0x2"));
        EXPECT_TRUE(trace.Contains("Bad conversion to boolean for UBYTE with value 0x80"));
        EXPECT_TRUE(trace.Contains("Bad conversion to boolean for UBYTE with value 0xFF"));
    }

    // Three flags into two bytes of room.
    cKVNetWriter tooSmall(wire, 2);
    SceneSafeFlags::Write(tooSmall, held, 3);
    EXPECT_TRUE(tooSmall.Failed());
    cKVNetReader shortReader(wire, 2);
    SceneSafeFlags::Read(shortReader, read, 3);
    EXPECT_TRUE(shortReader.Failed());
    // The read above left 1 here, from the held byte 2, so a 0 shows that the flag was cleared and
    // not merely left alone.
    EXPECT_EQ(read[2], 0);
}

// Runs of every length go out as byte by byte, 0 or 1: a long run of plain
// flags as it is, one holding another byte anywhere with that flag as 1; a
// run that does not fit fails the writer.
TEST(SceneSafeFlags, RunsOfAnyLengthWrittenAsByteByByte)
{
    for (const int length : {1, 8, 9, 40, 294})
    {
        // Minus one stands for a run of plain flags. Length 9 puts the other byte at 0, 4 and 8;
        // length 1 puts it at 0 three times.
        for (const int unusualAt : {-1, 0, length / 2, length - 1})
        {
            SCOPED_TRACE(std::to_string(length) + " flags, other byte at " + std::to_string(unusualAt));
            std::vector<UBYTE> held(static_cast<std::size_t>(length));
            for (int i = 0; i < length; ++i)
                held[std::size_t(i)] = UBYTE(i % 3 == 1);
            // At position 0 the plain pattern holds 0, so the 0x42 turns that expected flag from 0
            // into 1.
            if (unusualAt >= 0)
                held[std::size_t(unusualAt)] = 0x42;
            std::vector<UBYTE> expected(held.size());
            for (std::size_t i = 0; i < held.size(); ++i)
                expected[i] = held[i] != 0 ? 1 : 0;
            // One byte more than the run, to show that nothing is written past its end.
            std::vector<UBYTE> wire(held.size() + 1, 0xAA);
            cKVNetWriter writer(wire.data(), length);
            SceneSafeFlags::Write(writer, held.data(), length);
            EXPECT_FALSE(writer.Failed());
            EXPECT_EQ(writer.Offset(), length);
            EXPECT_EQ(std::vector<UBYTE>(wire.begin(), wire.begin() + length), expected);
            EXPECT_EQ(wire.back(), 0xAA);

            // For length 1 this leaves no room at all.
            cKVNetWriter tooSmall(wire.data(), length - 1);
            SceneSafeFlags::Write(tooSmall, held.data(), length);
            EXPECT_TRUE(tooSmall.Failed());
        }
    }
}

// Runs of every length read as byte by byte: a byte other than 0 and 1
// anywhere in a long run comes in as set and is traced; a run past the end of
// the payload keeps what the payload held and clears the rest; a reader that
// failed before reads every flag cleared.
TEST(SceneSafeFlags, RunsOfAnyLengthReadAsByteByByte)
{
    for (const int length : {1, 8, 9, 40, 294})
    {
        SCOPED_TRACE(length);
        std::vector<UBYTE> held(static_cast<std::size_t>(length));
        std::vector<UBYTE> expected(held.size());
        for (int i = 0; i < length; ++i)
        {
            // Positions 3, 10, 17 and so on get a byte between 0x40 and 0xBF, which can't be 0 or
            // 1. Position 10 would be 0 by the even-odd pattern but holds 0x4A, so it is expected
            // as 1.
            held[std::size_t(i)] = i % 7 == 3 ? UBYTE(0x40 + i % 0x80) : UBYTE(i % 2);
            expected[std::size_t(i)] = held[std::size_t(i)] != 0 ? 1 : 0;
        }
        std::vector<UBYTE> read(held.size(), 7);
        {
            cTraceCapture trace;
            cKVNetReader reader(held.data(), length);
            SceneSafeFlags::Read(reader, read.data(), length);
            EXPECT_FALSE(reader.Failed());
            EXPECT_EQ(reader.Remaining(), 0);
            EXPECT_EQ(read, expected);
            // The first such byte lies at position 3, so only a run of four or more flags has
            // something to trace; length 1 reads without one.
            EXPECT_EQ(trace.Contains("Bad conversion to boolean"), length > 3);
        }

        // One byte short: all but the last as held, the last cleared.
        std::vector<UBYTE> cut(held.size(), 7);
        // With length 1 the payload is empty, and the one flag comes out cleared.
        cKVNetReader shortReader(expected.data(), length - 1);
        SceneSafeFlags::Read(shortReader, cut.data(), length);
        EXPECT_TRUE(shortReader.Failed());
        // The reader reports the length of the full run, not the single byte that was missing.
        EXPECT_EQ(shortReader.Needed(), length);
        std::vector<UBYTE> kept = expected;
        kept.back() = 0;
        EXPECT_EQ(cut, kept);

        // Failed before: nothing more is read.
        std::vector<UBYTE> after(held.size(), 7);
        cKVNetReader failed(expected.data(), length);
        // Asking for one byte more than the payload holds fails the reader before any flag is
        // read, although the bytes for the run are all there.
        failed.Require(length + 1);
        SceneSafeFlags::Read(failed, after.data(), length);
        EXPECT_EQ(after, std::vector<UBYTE>(held.size(), 0));
        // The need recorded by the first failure stands; the later read neither raises nor
        // replaces it.
        EXPECT_EQ(failed.Needed(), length + 1);
    }
}

TEST(SceneSafeRecords, MembersLieAtTheirDocumentedBytes)
{
    sInputSceneSafeRecallFilter input;
    sMixSceneSafeRecallFilter mix;
    sFXSendSceneSafeRecallFilter fxSend;
    sDedodUriOtherSceneSafeRecallFilter other;
    sSurfaceOtherSceneSafeRecallFilters surface;
    // The flag must point into the record of the same row, as the distance between the two
    // addresses means something only within one object.
    struct sRow
    {
        const void* mRecord;
        const bool* mFlag;
        int mByte;
    };
    // Neighbouring rows also fix the space for the arrays: group routing at 3 and send level at 67
    // leave 64 flags, DCA at 261 and mute groups at 285 leave 24. A member inserted or moved
    // shifts the rows after it.
    const sRow rows[] = {
        {&input, &input.mGroupRouting[0], 3},
        {&input, &input.mSendLevel[0], 67},
        {&input, &input.mSendOn[0], 131},
        {&input, &input.mSendPan[0], 195},
        {&input, &input.mMainOn, 259},
        {&input, &input.mDCA[0], 261},
        {&input, &input.mMuteGroup[0], 285},
        {&input, &input.mNameColour, 293},
        {&input, &input.mTrim, 294},
        {&input, &input.mDirectOut, 303},
        {&mix, &mix.mImageControls, 7},
        {&mix, &mix.mSendLevel[0], 8},
        {&mix, &mix.mMatrixSendLevel[0], 200},
        {&mix, &mix.mMatrixSendPan[63], 391},
        {&mix, &mix.mMainOn, 392},
        {&mix, &mix.mDCA[0], 394},
        {&mix, &mix.mMuteGroup[7], 425},
        {&mix, &mix.mDelay, 426},
        {&mix, &mix.mSendSourceSelect, 428},
        {&fxSend, &fxSend.mDCA[0], 3},
        {&fxSend, &fxSend.mMuteGroup[0], 27},
        {&fxSend, &fxSend.mSendSourceSelect, 36},
        {&other, &other.mIOPort[0], 4},
        {&other, &other.mExoOutputSampleRate, 13},
        {&surface, &surface.mStripAssigns[0], 2},
        {&surface, &surface.mExoOutputSampleRate, 7},
    };
    for (const sRow& row : rows)
    {
        const int byte =
            static_cast<int>(reinterpret_cast<const UBYTE*>(row.mFlag) - static_cast<const UBYTE*>(row.mRecord));
        EXPECT_EQ(byte, row.mByte);
    }
}

// Starting from full records shows both mistakes: a send flag left set and another flag cleared by
// accident.
TEST(SceneSafeRecords, MixDependentResetClearsOnlyTheSendFlags)
{
    const sInputSceneSafeRecallFilter input = SceneSafeAllSetBut<sInputSceneSafeRecallFilter>({});
    sInputSceneSafeRecallFilter reset = input;
    reset.ResetMixDependentSafes();
    sMixSceneSafeRecallFilter mix = SceneSafeAllSetBut<sMixSceneSafeRecallFilter>({});
    mix.ResetMixDependentSafes();
    // Bytes 3 to 258 are 256 flags, from the first group routing flag up to the one before mMainOn
    // at 259, so routing is cleared along with the sends.
    for (int i = 0; i < int(sizeof input); ++i)
        EXPECT_EQ(SceneSafeFlags::Bytes(reset)[i], (i >= 3 && i <= 258) ? 0 : 1) << "input byte " << i;
    // Bytes 8 to 391 run from mSendLevel[0] to mMatrixSendPan[63], the last flag before mMainOn at
    // 392.
    for (int i = 0; i < int(sizeof mix); ++i)
        EXPECT_EQ(SceneSafeFlags::Bytes(mix)[i], (i >= 8 && i <= 391) ? 0 : 1) << "mix byte " << i;
}

TEST(SceneSafeRecords, InputWholeSafetyDependsOnStereoAndMains)
{
    const sMixerConfigurationSettings config = SceneSafeTestConfig(2, 0, 0, 1);
    const auto mono = SceneSafeAllSetBut<sInputSceneSafeRecallFilter>({&sInputSceneSafeRecallFilter::mStereoImage});
    // The third argument tells whether the input is stereo. With false the cleared mStereoImage is
    // not asked for; with true it alone keeps the input from being wholly safe.
    EXPECT_TRUE(mono.AreAllFiltersSet(config, config, false));
    EXPECT_FALSE(mono.AreAllFiltersSet(config, config, true));
    // The stereo image alone protects nothing on a mono input.
    sInputSceneSafeRecallFilter image;
    image.mStereoImage = true;
    EXPECT_FALSE(image.AreAnyFiltersSet(config, config, false));
    EXPECT_TRUE(image.AreAnyFiltersSet(config, config, true));

    const auto noMains = SceneSafeAllSetBut<sInputSceneSafeRecallFilter>({&sInputSceneSafeRecallFilter::mMainOn});
    // The same record is wholly safe or not depending on the configuration: without a main mix
    // there is no main assignment for mMainOn to protect.
    const sMixerConfigurationSettings withoutMains = SceneSafeTestConfig(2, 0, 0, 1, 0, 0, eMainMixNone);
    EXPECT_TRUE(noMains.AreAllFiltersSet(withoutMains, withoutMains, true));
    EXPECT_FALSE(noMains.AreAllFiltersSet(config, config, true));
}

// The first configuration is the one the flags were made for and gives each bus its place in the
// arrays; the second is the one in force and decides which buses count.
TEST(SceneSafeRecords, ChannelTestsReadEachBusAtItsPlaceInTheFilterConfiguration)
{
    const sMixerConfigurationSettings filterConfig = SceneSafeTestConfig(2, 0, 0, 1);
    const int aux = SceneSafeBus(filterConfig, eChannelStripStereoAux, 0);
    const int group = SceneSafeBus(filterConfig, eChannelStripMonoGroup, 1);

    sFXReturnSceneSafeRecallFilter channel;
    for (bool* flag : {&channel.mGain, &channel.mMute, &channel.mImageControls, &channel.mMainOn, &channel.mIEMWedge,
                       &channel.mNameColour})
        *flag = true;
    for (bool& member : channel.mDCA)
        member = true;
    for (bool& member : channel.mMuteGroup)
        member = true;
    // Sets the routing flags of the two groups in the configuration and no others; routing flags
    // of buses that don't exist are not needed for the channel to be wholly safe.
    channel.mGroupRouting[0] = channel.mGroupRouting[group] = true;
    // The right member of the stereo aux holds nothing: only the left number is read.
    channel.mSendOn[aux] = channel.mSendLevel[aux] = channel.mSendPan[aux] = true;
    EXPECT_TRUE(channel.AreAllFiltersSet(filterConfig, filterConfig));
    // Asking with the right member's number gives the same answer as the left, since the pair's
    // flags are read at the left number.
    EXPECT_TRUE(channel.AreAllMixFiltersSet(aux + 1, filterConfig, filterConfig));

    sFXReturnSceneSafeRecallFilter rightOnly = channel;
    // Moves the pan flag from the left to the right number, so the pair still has one pan flag set
    // but at a place that isn't read.
    rightOnly.mSendPan[aux] = false;
    rightOnly.mSendPan[aux + 1] = true;
    EXPECT_FALSE(rightOnly.AreAllFiltersSet(filterConfig, filterConfig));
    EXPECT_FALSE(rightOnly.AreAllMixFiltersSet(aux, filterConfig, filterConfig));

    // An aux that the flags were not made for makes the channel unsafe whatever its flags.
    const sMixerConfigurationSettings moreAuxes = SceneSafeTestConfig(2, 0, 0, 2);
    EXPECT_FALSE(channel.AreAllFiltersSet(filterConfig, moreAuxes));
    sInputSceneSafeRecallFilter input;
    // Assigning through the base reference copies the flags that both types share; those that the
    // input record adds stay clear.
    static_cast<sInputSceneSafeRecallFilterBase&>(input) = channel;
    EXPECT_FALSE(SceneSafeAllSetBut<sInputSceneSafeRecallFilter>({}).AreAllFiltersSet(filterConfig, moreAuxes, true));
    // ... and the missing bus asks nothing of the sends to it.
    EXPECT_TRUE(input.AreAllMixFiltersSet(SceneSafeBus(moreAuxes, eChannelStripStereoAux, 1), filterConfig, moreAuxes));

    // A routing flag counts only while its group exists now.
    sInputSceneSafeRecallFilter routing;
    routing.mGroupRouting[group] = true;
    EXPECT_TRUE(routing.AreAnyFiltersSet(filterConfig, filterConfig, false));
    // The flag belongs to the second mono group and this configuration has one, so the flag that
    // counted a line earlier no longer does.
    EXPECT_FALSE(routing.AreAnyFiltersSet(filterConfig, SceneSafeTestConfig(1, 0, 0, 0), false));
}

TEST(SceneSafeRecords, MixWholeSafetyCoversItsSendsByType)
{
    const sMixerConfigurationSettings config = SceneSafeTestConfig(2, 0, 0, 1, 2, 1);
    const int aux = SceneSafeBus(config, eChannelStripStereoAux, 0);
    const int monoMatrix = SceneSafeBus(config, eChannelStripMonoMatrix, 0);
    const int stereoMatrix = SceneSafeBus(config, eChannelStripStereoMatrix, 0);
    const sChannelStripKey group(eChannelStripMonoGroup, 0), auxKey(eChannelStripStereoAux, 0),
        matrixKey(eChannelStripMonoMatrix, 0);

    // Leaves the flags other than sends set, so the answers below turn on the send flags alone.
    sMixSceneSafeRecallFilter mix = SceneSafeAllSetBut<sMixSceneSafeRecallFilter>({});
    mix.ResetMixDependentSafes();
    // A matrix sends to nothing and needs no send flags.
    EXPECT_TRUE(mix.AreAllFiltersSet(matrixKey, config, config));
    EXPECT_FALSE(mix.AreAllFiltersSet(auxKey, config, config));
    // A mono matrix is covered by its on and level flags. The second mono matrix follows the first
    // at the next bus number.
    for (int bus : {monoMatrix, monoMatrix + 1, stereoMatrix})
        mix.mMatrixSendOn[bus] = mix.mMatrixSendLevel[bus] = true;
    EXPECT_FALSE(mix.AreAllFiltersSet(auxKey, config, config)) << "a stereo matrix needs its pan too";
    mix.mMatrixSendPan[stereoMatrix] = true;
    EXPECT_TRUE(mix.AreAllFiltersSet(auxKey, config, config));
    EXPECT_FALSE(mix.AreAllFiltersSet(group, config, config)) << "a group also sends to the aux";
    mix.mSendOn[aux] = mix.mSendLevel[aux] = mix.mSendPan[aux] = true;
    EXPECT_TRUE(mix.AreAllFiltersSet(group, config, config));

    // Whether a source bus protects what it sends to one destination.
    sMixSceneSafeRecallFilter sends;
    const int groupMix = SceneSafeBus(config, eChannelStripMonoGroup, 0);
    const int auxMix = aux;
    // The key names the destination and the number names the source bus.
    EXPECT_FALSE(sends.AreAllMixFiltersSet(auxKey, groupMix, config, config));
    EXPECT_TRUE(sends.AreAllMixFiltersSet(auxKey, auxMix, config, config)) << "an aux sends to no aux";
    EXPECT_TRUE(sends.AreAllMixFiltersSet(matrixKey, monoMatrix, config, config)) << "a matrix sends to no matrix";
    EXPECT_FALSE(sends.AreAllMixFiltersSet(matrixKey, auxMix, config, config));
    // Only the destination's own flags are asked for: the second mono matrix and the stereo one
    // stay clear, and the aux is still covered for this matrix.
    sends.mMatrixSendOn[monoMatrix] = sends.mMatrixSendLevel[monoMatrix] = true;
    EXPECT_TRUE(sends.AreAllMixFiltersSet(matrixKey, auxMix, config, config));

    sMixSceneSafeRecallFilter any;
    EXPECT_FALSE(any.AreAnyFiltersSet(group, config, config));
    any.mSendOn[aux] = true;
    EXPECT_TRUE(any.AreAnyFiltersSet(group, config, config));
    // The record is unchanged; the strip type in the key decides whether the aux send flag is
    // looked at.
    EXPECT_FALSE(any.AreAnyFiltersSet(auxKey, config, config)) << "only a group sends to auxes";
}
