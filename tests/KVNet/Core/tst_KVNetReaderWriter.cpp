/*
 * Exercises a writer and a reader that walk a byte buffer in big-endian order, over raw arrays and
 * over the payload of a message. Both keep an offset and a failed state: a step that does not fit
 * sets the state, and later steps then write nothing or read zero. Callers can therefore run a
 * whole sequence and test for failure once at the end. The reader tests take their bytes from the
 * writer, a fixed array or a message, and end with the trace a refused payload leaves.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(KVNetWriter, WritesEveryWidthBigEndianAndSigned)
{
    UBYTE buffer[16] = {};
    // The size is the exact sum of the writes, 1 + 1 + 2 + 2 + 4 + 4 + 1 = 15; the last byte is
    // the terminator that even an empty string needs.
    cKVNetWriter writer(buffer, 15);
    writer.Byte(0xAB);
    writer.SignedByte(-1);
    writer.Word(0x1234);
    writer.SignedWord(-2);
    writer.Long(0x89ABCDEF);
    writer.SignedLong(-1);
    writer.String("");
    EXPECT_FALSE(writer.Failed());
    EXPECT_EQ(writer.Offset(), 15);
    const UBYTE expected[15] = {0xAB, 0xFF, 0x12, 0x34, 0xFF, 0xFE, 0x89, 0xAB,
                                0xCD, 0xEF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    EXPECT_EQ(std::memcmp(buffer, expected, sizeof expected), 0);
}

TEST(KVNetWriter, AWriteThatDoesNotFit_IsDroppedAndFailsEverythingAfter)
{
    // A guard byte past the writer's size must survive every write.
    UBYTE buffer[6];
    std::memset(buffer, 0x5A, sizeof buffer);
    cKVNetWriter writer(buffer, 5);
    writer.Word(0x0102);
    writer.Long(0x03040506); // needs 4, 3 are left
    EXPECT_TRUE(writer.Failed());
    EXPECT_EQ(writer.Offset(), 2);
    writer.Byte(0x07); // would fit, but the record is already broken
    EXPECT_EQ(writer.Offset(), 2);
    EXPECT_EQ(buffer[2], 0x5A);
    EXPECT_EQ(buffer[5], 0x5A);

    // Index 3 still holds the guard value here, because the first writer got no further than its
    // two-byte word.
    cKVNetWriter text(buffer, 3);
    text.String("abc"); // four bytes with its NUL
    EXPECT_TRUE(text.Failed());
    EXPECT_EQ(buffer[3], 0x5A);

    cKVNetWriter none(nullptr, 4);
    none.Byte(1);
    EXPECT_TRUE(none.Failed());
}

TEST(KVNetWriter, IntoAMessage_StopsAtItsLengthNotItsBuffer)
{
    cKVNetMessage message(8);
    // Three bytes of payload in an eight-byte buffer: the first word leaves one, so the second
    // must fail although the buffer itself has room.
    message.SetLength(3);
    cKVNetWriter writer(message);
    writer.Word(0xBEEF);
    writer.Word(0xCAFE);
    EXPECT_TRUE(writer.Failed());
    EXPECT_EQ(message.GetDataBufferUWORD(0), 0xBEEF);
}

TEST(KVNetReader, ReadsWhatTheWriterWrote)
{
    UBYTE buffer[32];
    cKVNetWriter writer(buffer, sizeof buffer);
    writer.Byte(200);
    writer.SignedByte(-100);
    writer.Word(65535);
    writer.SignedWord(-32767);
    writer.Long(0xFFFFFFFE);
    writer.SignedLong(-123456789);
    writer.String("Gate");
    const UBYTE raw[3] = {1, 2, 3};
    writer.Bytes(raw, 3);

    // The reader gets just the 22 bytes written, not all 32, so that Remaining() can come down to
    // zero.
    cKVNetReader reader(buffer, writer.Offset());
    EXPECT_EQ(reader.Byte(), 200);
    EXPECT_EQ(reader.SignedByte(), -100);
    EXPECT_EQ(reader.Word(), 65535);
    EXPECT_EQ(reader.SignedWord(), -32767);
    EXPECT_EQ(reader.Long(), 0xFFFFFFFEu);
    EXPECT_EQ(reader.SignedLong(), -123456789);
    EXPECT_STREQ(reader.String(), "Gate");
    UBYTE back[3] = {};
    reader.Bytes(back, 3);
    EXPECT_EQ(std::memcmp(back, raw, 3), 0);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(reader.Remaining(), 0);
}

TEST(KVNetReader, AReadPastTheEnd_ReadsZeroMovesNothingAndStaysFailed)
{
    const UBYTE bytes[3] = {0x12, 0x34, 0x56};
    struct sCase
    {
        const char* name;
        void (*read)(cKVNetReader&);
    };
    const sCase cases[] = {
        {"long", [](cKVNetReader& r) { EXPECT_EQ(r.Long(), 0u); }},
        {"word after two",
         [](cKVNetReader& r) {
             r.Word();
             // The first byte and the word before this use up all three bytes. Here the offset
             // moves from 1 to 3 before the failure, so the checks below bound it instead of
             // expecting it unchanged.
             EXPECT_EQ(r.Word(), 0u);
         }},
        {"skip", [](cKVNetReader& r) { r.Skip(4); }},
        {"negative skip", [](cKVNetReader& r) { r.Skip(-1); }},
        {"require", [](cKVNetReader& r) { EXPECT_FALSE(r.Require(4)); }},
        {"text without its NUL", [](cKVNetReader& r) { EXPECT_STREQ(r.String(), ""); }},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        cKVNetReader reader(bytes, 3);
        const UBYTE first = reader.Byte();
        EXPECT_EQ(first, 0x12);
        const int offset = reader.Offset();
        c.read(reader);
        EXPECT_TRUE(reader.Failed());
        // Nothing more is read even where bytes are left: the record is broken.
        const int after = reader.Offset();
        EXPECT_LE(after, 3);
        EXPECT_GE(after, offset);
        EXPECT_EQ(reader.Byte(), 0);
        EXPECT_EQ(reader.Offset(), after);
        EXPECT_GT(reader.Needed(), 3);
    }
    // Bytes of a failed read are cleared, not left as they were.
    cKVNetReader reader(bytes, 3);
    // Filled with nonzero values so that the zeros checked below must come from the failed read.
    UBYTE out[4] = {9, 9, 9, 9};
    reader.Bytes(out, 4);
    EXPECT_EQ(out[0] | out[1] | out[2] | out[3], 0);

    // A null pointer makes the length zero, whatever length is passed with it.
    cKVNetReader none(nullptr, 5);
    EXPECT_EQ(none.Length(), 0);
    none.Byte();
    EXPECT_TRUE(none.Failed());
}

TEST(KVNetReader, OfAMessage_ReadsItsLengthAndReportsTheRefusal)
{
    cKVNetMessage message(10);
    for (int i = 0; i < 10; ++i)
        message.SetDataBufferUBYTE(i, static_cast<UBYTE>(i + 1));
    message.SetLength(3); // the buffer keeps ten bytes, three are the payload
    message.mMethod = 4097;
    message.mSource = 12;
    message.mConnectionId = 3;

    cKVNetReader reader(message);
    EXPECT_TRUE(reader.Require(3));
    EXPECT_EQ(reader.Word(), 0x0102);
    // One payload byte is still unread here: Complete() refuses a payload that is too short, not
    // one with bytes left over.
    EXPECT_TRUE(reader.Complete("Gate threshold"));
    // Starts at offset 2 and needs bytes up to 4 with only 3 there, which gives the "3 bytes is
    // shorter than 4" below.
    reader.Word();

    // The capture begins after the failed read, so the text it finds was printed by Complete().
    cTraceCapture trace;
    EXPECT_FALSE(reader.Complete("Gate threshold"));
    EXPECT_TRUE(trace.Contains("Gate threshold: payload of 3 bytes is shorter than 4 (method 4097, source 12, "
                               "connection 3) - refused"));

    cKVNetMessage empty;
    cKVNetReader nothing(empty);
    EXPECT_TRUE(nothing.Require(0));
    EXPECT_EQ(nothing.Byte(), 0);
    EXPECT_TRUE(nothing.Failed());
}
