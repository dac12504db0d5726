/*
 * Checks the wire form of a subscription record in both directions against byte arrays, then by a
 * round trip. One sample record feeds the writing tests, and a writer or reader bounded to a given
 * length stands between record and bytes. Running out of room or input shows as a failed state on
 * that writer or reader, so the tests ask it after the call.
 */
#include "KVNet/Core/sSubscribeRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The eight bytes of the four words all differ, so a swapped field or a swapped byte order changes
// the output.
sSubscribeRecord SubscribeRecordSample()
{
    sSubscribeRecord record;
    record.mConnectionId = 0x0102;
    record.mHandle = 0x0304;
    record.mDestinationMethod = 0x1005;
    record.mSourceMethod = 0x1006;
    record.mDatagram = 1;
    record.mSync = 0x80;
    return record;
}
}

// Written out by hand: connection id, handle, destination method, source
// method (big-endian words), then the datagram and sync bytes.
TEST(SubscribeRecord, Write_LaysOutTheTenBytesInOrder)
{
    const UBYTE expected[sSubscribeRecord::cLength] = {0x01, 0x02, 0x03, 0x04, 0x10, 0x05, 0x10, 0x06, 0x01, 0x80};
    // One byte longer than the record: the writer is told of ten bytes only, so the 0xEE left in
    // bytes[10] shows that nothing was written past the end.
    UBYTE bytes[sSubscribeRecord::cLength + 1];
    std::memset(bytes, 0xEE, sizeof bytes);
    cKVNetWriter writer(bytes, sSubscribeRecord::cLength);
    SubscribeRecordSample().Write(writer);
    EXPECT_FALSE(writer.Failed());
    EXPECT_EQ(writer.Offset(), 10);
    EXPECT_EQ(std::memcmp(bytes, expected, sizeof expected), 0);
    EXPECT_EQ(bytes[10], 0xEE);
}

TEST(SubscribeRecord, Read_TakesTheFieldsFromTheirOffsets)
{
    // High byte first: 0xEA 0x60 is 234 * 256 + 96 = 60000, which also needs the handle to be read
    // as unsigned.
    const UBYTE bytes[] = {0x00, 0x07, 0xEA, 0x60, 0x01, 0x2C, 0x10, 0x00, 0x00, 0x01};
    cKVNetReader reader(bytes, sizeof bytes);
    sSubscribeRecord record;
    ASSERT_TRUE(record.Read(reader));
    EXPECT_EQ(record.mConnectionId, 7);
    EXPECT_EQ(record.mHandle, 60000);
    EXPECT_EQ(record.mDestinationMethod, 300);
    EXPECT_EQ(record.mSourceMethod, 4096);
    EXPECT_EQ(record.mDatagram, 0);
    EXPECT_EQ(record.mSync, 1);
    EXPECT_EQ(reader.Remaining(), 0);
}

// An unsubscription carries the four words only: they are enough for it, but
// not for a subscription, whose flags would otherwise be made up.
TEST(SubscribeRecord, AnEightBytePayload_ServesARemovalButNotASubscription)
{
    UBYTE bytes[sSubscribeRecord::cLength];
    cKVNetWriter writer(bytes, sizeof bytes);
    SubscribeRecordSample().Write(writer);

    cKVNetReader removalReader(bytes, sSubscribeRecord::cRemoveLength);
    sSubscribeRecord removal;
    EXPECT_TRUE(removal.ReadRemoval(removalReader));
    EXPECT_EQ(removal.mSourceMethod, 0x1006);
    // The sample's 0x80 lies at offset 9, outside the eight bytes given to the reader.
    EXPECT_EQ(removal.mSync, 0);

    // Lengths 0 to 9 must all fail, including 8, which is enough for a removal, and 9, which lacks
    // just the sync byte.
    for (int length = 0; length < sSubscribeRecord::cLength; ++length)
    {
        cKVNetReader reader(bytes, length);
        sSubscribeRecord record;
        EXPECT_FALSE(record.Read(reader)) << length;
        EXPECT_TRUE(reader.Failed()) << length;
    }
    // Seven bytes cut the source method in half.
    cKVNetReader shortRemoval(bytes, sSubscribeRecord::cRemoveLength - 1);
    EXPECT_FALSE(removal.ReadRemoval(shortRemoval));
}

TEST(SubscribeRecord, WriteThenRead_GivesTheSameRecord)
{
    // A round trip alone would pass if both directions shared a wrong layout; the fixed byte
    // arrays above rule that out.
    UBYTE bytes[sSubscribeRecord::cLength];
    cKVNetWriter writer(bytes, sizeof bytes);
    const sSubscribeRecord sample = SubscribeRecordSample();
    sample.Write(writer);
    cKVNetReader reader(bytes, sizeof bytes);
    sSubscribeRecord back;
    ASSERT_TRUE(back.Read(reader));
    EXPECT_EQ(back.mConnectionId, sample.mConnectionId);
    EXPECT_EQ(back.mHandle, sample.mHandle);
    EXPECT_EQ(back.mDestinationMethod, sample.mDestinationMethod);
    EXPECT_EQ(back.mSourceMethod, sample.mSourceMethod);
    EXPECT_EQ(back.mDatagram, sample.mDatagram);
    EXPECT_EQ(back.mSync, sample.mSync);
}

TEST(SubscribeRecord, AWriterTooSmall_Fails)
{
    // Nine bytes hold everything but the sync byte.
    UBYTE bytes[sSubscribeRecord::cLength - 1];
    cKVNetWriter writer(bytes, sizeof bytes);
    SubscribeRecordSample().Write(writer);
    EXPECT_TRUE(writer.Failed());
}
