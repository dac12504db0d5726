/*
 * Checks the scene model piece by piece: header texts and flags packed into a message, scene data
 * sent in slices, the record list inside that data, the removal of embedded recalls, and a whole
 * scene's copy, take and reset. Two fixtures are shared, a header with both texts at full length
 * and a data block that mixes ordinary records with recalls. Data travels as one length message
 * followed by slices, and sender and receiver each keep their own running position. Where input is
 * refused, the tests look at what was held before, so that a half-done change would show.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/SceneTestScene.h"
#include "ZEMCommon/Scenes/cScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SceneModelTests
{
// Both texts have the longest length that is kept whole, 20 and 300 bytes, so a missing terminator
// cannot hide in spare room. Two of the flags are left alone, which makes set and clear bytes
// alternate in the message.
cSceneHeader FullHeader()
{
    cSceneHeader header;
    header.SetName(std::string(20, 'N').c_str());
    header.SetDescription(std::string(300, 'd').c_str());
    header.mCrossFadeTime = 0x1234;
    header.mLocked = true;
    header.mHasRecallFilters = true;
    return header;
}

// A B E B E: object A, an embedded recall, object B, another embedded recall.
cSceneData MixedRecords()
{
    // The two recalls carry different status bytes, 0x10 against 0x20 0x21, so a test can tell
    // which of them survived a removal.
    cSceneData data;
    AddTestRecord(data, "A", {1, 2, 3});
    AddTestRecord(data, cEmbeddedSceneRecallObjectName, {0x10});
    AddTestRecord(data, "B", {4});
    AddTestRecord(data, cEmbeddedSceneRecallObjectName, {0x20, 0x21});
    return data;
}

TEST(SceneHeader, Message_FullTexts_KeepTerminatorsAndRoundTrip)
{
    const cSceneHeader header = FullHeader();
    cKVNetMessage message;
    header.CreateKVNetMessage(message);
    // 21 bytes of name, 301 of description, a two-byte fade time and four one-byte flags make 328.
    // This is an assertion because the reads below need the full length.
    ASSERT_EQ(message.mLength, 328);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), 'N');
    EXPECT_EQ(message.GetDataBufferUBYTE(20), 0);
    for (int i = 21; i <= 320; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), 'd');
    EXPECT_EQ(message.GetDataBufferUBYTE(321), 0);
    EXPECT_EQ(message.GetDataBufferUWORD(322), 0x1234);
    EXPECT_EQ(message.GetDataBufferUBYTE(324), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(325), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(326), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(327), 0);

    cSceneHeader read;
    ASSERT_TRUE(read.UnpackKVNetMessage(message));
    EXPECT_EQ(read, header);
}

TEST(SceneHeader, Unpack_UnterminatedTextsAndOddFlags_StayBounded)
{
    cKVNetMessage message(328);
    // Bytes 0 to 321 cover both text fields and the places of their terminators, so the reader has
    // to stop at 20 and 300 characters by itself.
    for (int i = 0; i < 322; ++i)
        message.SetDataBufferUBYTE(i, 'x'); // no terminators at all
    // Byte 325 carries mHasData. A value other than 0 or 1 counts as true and is traced; it does
    // not refuse the message.
    message.SetDataBufferUBYTE(325, 7);
    cTraceCapture capture;
    cSceneHeader header;
    ASSERT_TRUE(header.UnpackKVNetMessage(message));
    EXPECT_EQ(std::string(header.mName), std::string(20, 'x'));
    EXPECT_EQ(std::string(header.mDescription), std::string(300, 'x'));
    EXPECT_TRUE(header.mHasData);
    EXPECT_TRUE(capture.Contains("Bad conversion to boolean for UBYTE with value 0x7"));
}

TEST(SceneHeader, Unpack_ShortPayload_IsRefusedAndChangesNothing)
{
    cSceneHeader header = FullHeader();
    // One byte less than the 328 a header needs. The header starts out filled, so a field
    // overwritten before the refusal would differ.
    cKVNetMessage message(327);
    cTraceCapture capture;
    EXPECT_FALSE(header.UnpackKVNetMessage(message));
    EXPECT_EQ(header, FullHeader());
}

TEST(SceneHeader, SetName_CutsOverlongTextAtACharacterBoundary)
{
    cSceneHeader header;
    // 19 ASCII bytes then a two-byte character: the character does not fit.
    header.SetName((std::string(19, 'a') + "\xC3\xA9").c_str());
    // 19 + 2 = 21 bytes would pass the limit of 20. Cutting at byte 20 would leave half a
    // character, so the name ends after 19.
    EXPECT_EQ(std::string(header.mName), std::string(19, 'a'));
    header.SetDescription(std::string(400, 'z').c_str());
    EXPECT_EQ(std::string(header.mDescription).size(), 300u);
    header.Reset();
    EXPECT_EQ(header, cSceneHeader());
}

// Sends data through the length message and the slices and returns the slice sizes.
std::vector<int> SendData(const cSceneData& data, cSceneData& received)
{
    cKVNetMessage message;
    data.CreateLengthKVNetMessage(message);
    ULONG length = 0;
    EXPECT_TRUE(cSceneData::UnpackLengthKVNetMessage(message, length));
    std::vector<int> slices;
    ULONG sent = 0;
    ULONG position = 0;
    // CreateKVNetMessage moves sent on by the slice it wrote, UnpackKVNetMessage moves position on
    // by what it stored. The loop ends once sent reaches the announced length; a length of 0 sends
    // no slice.
    while (sent < length)
    {
        data.CreateKVNetMessage(message, sent);
        slices.push_back(message.mLength);
        EXPECT_TRUE(received.UnpackKVNetMessage(message, position));
    }
    // The length comes from what really arrived, so a lost slice makes the comparison with the
    // sent data fail.
    received.mLength = position;
    return slices;
}

TEST(SceneData, Messages_SliceAtMost35000Bytes)
{
    struct sCase
    {
        ULONG mLength;
        std::vector<int> mSlices;
    };
    // 299,999 bytes is the capacity: eight full slices carry 280,000 and a ninth the remaining
    // 19,999.
    std::vector<int> fullSlices(8, 35000);
    fullSlices.push_back(19999);
    const sCase cases[] = {{0, {}}, {1, {1}}, {35000, {35000}}, {70001, {35000, 35000, 1}}, {299999, fullSlices}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mLength);
        cSceneData data;
        // The pattern repeats every 256 bytes and 35,000 is no multiple of 256, so a slice stored
        // at the wrong place shows: byte 35,000 holds 8 where byte 0 holds 0.
        for (ULONG i = 0; i < c.mLength; ++i)
            data.mData[i] = UBYTE(i * 7);
        data.mLength = c.mLength;
        cSceneData received;
        const std::vector<int> slices = SendData(data, received);
        EXPECT_EQ(slices, c.mSlices);
        EXPECT_EQ(received, data);
    }
}

TEST(SceneData, Messages_PastTheCapacity_AreRefused)
{
    cTraceCapture capture;
    cKVNetMessage message;
    message.SetLength(4);
    message.SetDataBufferULONG(0, 300000);
    // A marker value: a refused length message must leave the caller's variable as it was.
    ULONG length = 7;
    EXPECT_FALSE(cSceneData::UnpackLengthKVNetMessage(message, length));
    EXPECT_EQ(length, 7u);
    // Three bytes cannot hold the four-byte length.
    message.SetLength(3);
    EXPECT_FALSE(cSceneData::UnpackLengthKVNetMessage(message, length));

    cSceneData data;
    // Marks the last byte within the capacity, which a slice shortened to fit would reach.
    data.mData[299998] = 0x55;
    message.SetLength(35000);
    ULONG position = 280000; // 280,000 + 35,000 would pass 299,999
    EXPECT_FALSE(data.UnpackKVNetMessage(message, position));
    EXPECT_EQ(position, 280000u);
    EXPECT_EQ(data.mData[299998], 0x55);
    // A position past the capacity is refused even when the slice is empty and nothing would be
    // stored.
    position = 300000;
    message.SetLength(0);
    EXPECT_FALSE(data.UnpackKVNetMessage(message, position));
}

TEST(SceneData, CopyAndReset_UseOnlyTheUsedBytes)
{
    cSceneData data = MixedRecords();
    const cSceneData copy(data);
    EXPECT_EQ(copy, data);
    const ULONG length = data.mLength;
    data.Reset();
    EXPECT_EQ(data.mLength, 0u);
    EXPECT_EQ(data.mData[2], 'A'); // Reset does not clear the buffer
    data.Copy(copy);
    EXPECT_EQ(data.mLength, length);
}

TEST(SceneData, Records_AreAddedFoundAndChecked)
{
    cSceneData data;
    AddTestRecord(data, "Input 1", {9, 8});
    // L = name 7 + terminator + 2 status bytes.
    EXPECT_EQ(data.mData[0], 0);
    EXPECT_EQ(data.mData[1], 10);
    EXPECT_EQ(data.mLength, 12u);
    AddTestRecord(data, "Input 2", {});
    // The result is the byte offset of the record, 2 + 10 = 12 here, not its number in the list;
    // -1 means not found.
    EXPECT_EQ(data.FindRecord("Input 2"), 12);
    EXPECT_EQ(data.FindRecord("Input 3"), -1);
    sSceneRecord record;
    ASSERT_TRUE(data.GetRecord(0, record));
    EXPECT_EQ(record.mStatusLength, 2u);
    EXPECT_EQ(record.mStatus[1], 8);
    EXPECT_TRUE(data.AreRecordsWellFormed());

    cTraceCapture capture;
    const cSceneData before(data);
    EXPECT_FALSE(data.AddRecord("", nullptr, 0));
    EXPECT_FALSE(data.AddRecord(std::string(64, 'n').c_str(), nullptr, 0));
    // L would be 3 + 1 + 65,533 = 65,537, more than the 65,535 a word can hold.
    std::vector<UBYTE> big(65535 - 2);
    EXPECT_FALSE(data.AddRecord("Big", big.data(), ULONG(big.size()))); // L would pass a word
    EXPECT_EQ(data, before);

    // Filling up to 299,999 bytes: the record that would pass is refused.
    std::vector<UBYTE> status(60000);
    // Each record takes 2 + 4 + 1 + 60,000 = 60,007 bytes. Starting from 22 bytes, four fit
    // (240,050) and a fifth would reach 300,057, so that refusal ends the loop.
    while (data.AddRecord("Fill", status.data(), ULONG(status.size())))
        ;
    EXPECT_LE(data.mLength, cSceneData::cMaxLength);
    EXPECT_GT(data.mLength + 60007, cSceneData::cMaxLength);
}

TEST(SceneData, GetRecord_RefusesRecordsThatBreakTheirLength)
{
    // A record whose name of 64 characters is whole inside its length.
    const auto longName = [] {
        // L = 66 covers the 64 characters, the terminator and one status byte, which leaves the
        // length of the name as the one reason to refuse.
        std::vector<UBYTE> bytes(2 + 64 + 2, 'n');
        bytes[0] = 0;
        bytes[1] = 66;
        bytes[66] = 0;
        bytes[67] = 1;
        return bytes;
    };
    struct sCase
    {
        const char* mWhat;
        std::vector<UBYTE> mBytes;
    };
    // In the third case the zero at byte 4 lies just behind the two bytes that L covers, so it
    // must not be taken for the terminator.
    const sCase cases[] = {
        {"length past the data", {0, 9, 'A', 0, 1}},
        {"one byte only", {0}},
        {"name without terminator inside L", {0, 2, 'A', 'B', 0}},
        {"empty name", {0, 2, 0, 5}},
        {"name over 63 characters", longName()},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cSceneData data;
        std::copy(c.mBytes.begin(), c.mBytes.end(), data.mData.get());
        data.mLength = ULONG(c.mBytes.size());
        sSceneRecord record;
        EXPECT_FALSE(data.GetRecord(0, record));
        EXPECT_FALSE(data.AreRecordsWellFormed());
        EXPECT_EQ(data.FindRecord("A"), -1);
    }
}

TEST(SceneRecords, RemoveEmbeddedSceneRecall_ByNumber)
{
    cSceneData data = MixedRecords();
    // The number counts the recalls alone, from 0, so 1 is the last record here. The result is
    // true while a recall is left; removing the last one gives false although A and B remain.
    EXPECT_TRUE(SceneRecords::RemoveEmbeddedSceneRecall(1, data));
    EXPECT_EQ(RecordNames(data), (std::vector<std::string>{"A", cEmbeddedSceneRecallObjectName, "B"}));
    EXPECT_FALSE(SceneRecords::RemoveEmbeddedSceneRecall(0, data));
    EXPECT_EQ(RecordNames(data), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(data.AreRecordsWellFormed());

    // Removing the only record empties the data: false.
    cSceneData single;
    AddTestRecord(single, cEmbeddedSceneRecallObjectName, {1});
    EXPECT_FALSE(SceneRecords::RemoveEmbeddedSceneRecall(0, single));
    EXPECT_EQ(single.mLength, 0u);
}

TEST(SceneRecords, RemoveEmbeddedSceneRecall_MissingNumber_TracesAndKeepsData)
{
    cSceneData data = MixedRecords();
    const cSceneData before(data);
    cTraceCapture capture;
    // A missing number gives false as well, so false by itself does not tell that a record was
    // removed.
    EXPECT_FALSE(SceneRecords::RemoveEmbeddedSceneRecall(2, data));
    EXPECT_TRUE(capture.Contains("Ask to remove embedded recall that doesn't exist - EmbeddedRecallNumber = 2"));
    EXPECT_EQ(data, before);
}

TEST(SceneRecords, RemoveAllButPreserve_KeepsEmbeddedRecallsInOrder)
{
    cSceneData data = MixedRecords();
    SceneRecords::RemoveAllButPreserveEmbeddedSceneRecalls(data);
    ASSERT_EQ(RecordNames(data),
              (std::vector<std::string>{cEmbeddedSceneRecallObjectName, cEmbeddedSceneRecallObjectName}));
    sSceneRecord record;
    ASSERT_TRUE(data.GetRecord(0, record));
    // 0x10 belongs to the recall that came first, which shows that the order was kept.
    EXPECT_EQ(record.mStatus[0], 0x10);
    EXPECT_EQ(SceneRecords::CountEmbeddedSceneRecalls(data), 2);

    cSceneData plain;
    AddTestRecord(plain, "A", {1});
    AddTestRecord(plain, "B", {2});
    SceneRecords::RemoveAllButPreserveEmbeddedSceneRecalls(plain);
    EXPECT_EQ(plain.mLength, 0u);
}

TEST(SceneRecords, RemoveEmbeddedSceneRecalls_KeepsOthersAndClearsTheFlag)
{
    cTestScene scene;
    scene.mData = MixedRecords();
    scene.mHeader.mHasEmbeddedRecalls = true;
    scene.mHeader.mHasData = true;
    SceneRecords::RemoveEmbeddedSceneRecalls(scene);
    EXPECT_EQ(RecordNames(scene.mData), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(scene.mHeader.mHasEmbeddedRecalls);
    // A and B are still stored, so mHasData must survive while the recall flag goes.
    EXPECT_TRUE(scene.mHeader.mHasData);
}

TEST(Scene, CopyTakeAndReset_CoverHeaderDataAndFilter)
{
    cTestScene source;
    source.mHeader = FullHeader();
    source.mData = MixedRecords();
    source.mFlags[1] = 5;
    cTestScene copy;
    copy.Copy(source);
    EXPECT_EQ(copy, source);
    cTestScene taken;
    taken.Take(copy);
    // Compared with source, not with copy, because Take may use up the contents of the scene it
    // takes from.
    EXPECT_EQ(taken, source);
    cScene& asScene = taken;
    // Called through the base type to check that the state of the derived scene is reset too.
    asScene.Reset();
    EXPECT_EQ(taken, cTestScene());
}
} // namespace SceneModelTests
