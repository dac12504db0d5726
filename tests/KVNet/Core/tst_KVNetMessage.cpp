#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetMessagePool.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <vector>

TEST(KVNetMessage, DefaultHeader)
{
    const cKVNetMessage message;
    EXPECT_EQ(message.mConnectionId, 0xFFFF);
    EXPECT_EQ(message.mDestination, 0xFFFF);
    EXPECT_EQ(message.mSource, 0);
    EXPECT_EQ(message.mMethod, 0);
    EXPECT_EQ(message.mLength, 0);
    EXPECT_EQ(message.mAllocatedLength, 0);
}

// The system methods' numbers are what every peer sends; their names are how traces print them.
TEST(KVNetMessage, SystemMethodNumbersAndNames)
{
    const struct
    {
        UWORD mConstant;
        UWORD mNumber;
        const char* mName;
    } methods[] = {
        {M_INVALID_MESSAGE, 0, "M_INVALID_MESSAGE"},
        {M_REG_TICK, 1, "M_REG_TICK"},
        {M_REPLY_OK, 2, "M_REPLY_OK"},
        {M_REPLY_FAIL, 3, "M_REPLY_FAIL"},
        {M_REG_FIND_OBJECT, 4, "M_REG_FIND_OBJECT"},
        {M_TEST_PRINT_REGISTRY, 5, "M_TEST_PRINT_REGISTRY"},
        {M_OBJECT_ADD_TO_INFORM_LIST, 6, "M_OBJECT_ADD_TO_INFORM_LIST"},
        {M_OBJECT_REMOVE_FROM_INFORM_LIST, 7, "M_OBJECT_REMOVE_FROM_INFORM_LIST"},
        {M_OBJECT_ADD_TO_DELETE_LIST, 8, "M_OBJECT_ADD_TO_DELETE_LIST"},
        {M_OBJECT_DELETED, 9, "M_OBJECT_DELETED"},
        {M_ALL_SET_CURRENT_STORE, 10, "M_ALL_SET_CURRENT_STORE"},
        {M_ALL_GET_CURRENT_STORE, 11, "M_ALL_GET_CURRENT_STORE"},
        {M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, 12, "M_ALL_COPY_DEFAULT_TO_CURRENT_STORE"},
        {M_OBJECT_REMOVE_FROM_DELETE_LIST, 13, "M_OBJECT_REMOVE_FROM_DELETE_LIST"},
        {M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, 14, "M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED"},
        {M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, 15, "M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE"},
        {M_REG_TOCK, 16, "M_REG_TOCK"},
        {M_TEST_PRINT_MESS_POOLS, 17, "M_TEST_PRINT_MESS_POOLS"},
        {M_CURRENT_STORE_TRACKING_CHANGES, 18, "M_CURRENT_STORE_TRACKING_CHANGES"},
        {M_ALL_RELATIVE_UPDATE_CURRENT_STORE, 19, "M_ALL_RELATIVE_UPDATE_CURRENT_STORE"},
    };
    for (const auto& m : methods)
    {
        EXPECT_EQ(m.mConstant, m.mNumber) << m.mName;
        EXPECT_STREQ(SystemMethodName(m.mNumber), m.mName);
    }
    EXPECT_EQ(SystemMethodName(20), nullptr);
}

TEST(KVNetMessage, BufferIsReusedAndNeverShrinks)
{
    cKVNetMessage message(8);
    message.SetDataBufferULONG(4, 0xCAFEBABE);
    message.SetLength(0);
    EXPECT_EQ(message.mAllocatedLength, 8);
    message.SetLength(8);
    EXPECT_EQ(message.GetDataBufferULONG(4), 0xCAFEBABEu);
    message.SetLength(20);
    EXPECT_EQ(message.mAllocatedLength, 20);
}

TEST(KVNetMessage, BigEndianAccessors)
{
    cKVNetMessage message(16);
    message.SetDataBufferUWORD(0, 0x1234);
    message.SetDataBufferSWORD(2, -2);
    message.SetDataBufferSLONG(4, -1);
    message.SetDataBufferSBYTE(8, -3);
    const UBYTE* d = message.Data();
    EXPECT_EQ(d[0], 0x12);
    EXPECT_EQ(d[1], 0x34);
    EXPECT_EQ(d[2], 0xFF);
    EXPECT_EQ(d[3], 0xFE);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(d[i], 0xFF);
    EXPECT_EQ(message.GetDataBufferSWORD(2), -2);
    EXPECT_EQ(message.GetDataBufferSLONG(4), -1);
    EXPECT_EQ(message.GetDataBufferSBYTE(8), -3);
    EXPECT_EQ(message.GetDataBufferUWORD(0), 0x1234);
}

TEST(KVNetMessage, StringsCarryTheirTerminator)
{
    cKVNetMessage message(4);
    message.SetDataBufferString(0, "abc");
    EXPECT_EQ(message.Data()[3], 0);
    EXPECT_STREQ(message.GetDataBufferString(0), "abc");
    EXPECT_TRUE(message.HasStringAt(0));
    message.SetLength(3); // the terminator is now outside the payload
    EXPECT_FALSE(message.HasStringAt(0));
}

TEST(KVNetMessage, AccessOutsideTheBufferIsRefused)
{
    cTraceCapture capture;
    cKVNetMessage message(2);
    message.SetDataBufferULONG(0, 0x11223344);
    message.SetDataBufferString(0, "too long");
    EXPECT_EQ(message.GetDataBufferULONG(0), 0u);
    EXPECT_EQ(message.GetDataBufferUWORD(1), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(-1), 0);
    EXPECT_EQ(capture.CountPrinted("outside a buffer"), 2);
}

TEST(KVNetMessage, CopyAndAssignmentCopyHeaderAndPayload)
{
    cKVNetMessage source(3);
    source.mConnectionId = 5;
    source.mDestination = 6;
    source.mSource = 7;
    source.mMethod = 4097;
    source.SetDataBufferString(0, "hi");
    const cKVNetMessage copy(source);
    EXPECT_EQ(copy.mAllocatedLength, 3);
    EXPECT_STREQ(copy.GetDataBufferString(0), "hi");
    cKVNetMessage assigned(10);
    assigned = source;
    EXPECT_EQ(assigned.mLength, 3);
    EXPECT_EQ(assigned.mAllocatedLength, 10);
    EXPECT_EQ(assigned.mMethod, 4097);
    EXPECT_STREQ(assigned.GetDataBufferString(0), "hi");
}

TEST(KVNetMessagePool, LengthChoosesThePool)
{
    cKVNetMessagePool pool;
    const sPooledMessage small = pool.Take(256);
    const sPooledMessage large = pool.Take(257);
    EXPECT_FALSE(small.mDynamic);
    EXPECT_TRUE(large.mDynamic);
    EXPECT_EQ(pool.DynamicPool().BytesInUse(), 257u);
    EXPECT_EQ(pool.StaticPool().FreeCount(), 24999u);
    pool.Return(small);
    pool.Return(large);
    EXPECT_EQ(pool.DynamicPool().BytesInUse(), 0u);
    EXPECT_EQ(pool.StaticPool().FreeCount(), 25000u);
}

TEST(KVNetMessagePool, RecordGoesBackToItsPoolWhateverItsLengthBecame)
{
    cKVNetMessagePool pool;
    sPooledMessage small = pool.Take(10);
    sPooledMessage large = pool.Take(1000);
    small.mMessage->SetLength(2000); // a handler grew it
    large.mMessage->SetLength(5);    // a handler shrank it
    pool.Return(small);
    pool.Return(large);
    EXPECT_EQ(pool.StaticPool().FreeCount(), 25000u);
    EXPECT_EQ(pool.StaticPool().CreatedCount(), 25000u);
    EXPECT_EQ(pool.DynamicPool().BytesInUse(), 0u);
}

TEST(KVNetMessagePool, StaticPoolGrowsByItsStep)
{
    cKVNetMessagePool pool;
    std::vector<sPooledMessage> taken;
    for (int i = 0; i < 25001; ++i)
        taken.push_back(pool.Take(16));
    EXPECT_NE(taken.back().mMessage, nullptr);
    EXPECT_EQ(pool.StaticPool().CreatedCount(), 50000u);
    for (const sPooledMessage& p : taken)
        pool.Return(p);
}

// The 25,000 records the queue's pool starts with are counted from the start
// but made a chunk at a time as they are first taken: a program that has a
// few hundred out at once holds a few hundred, each a whole 256-byte record.
TEST(KVNetMessagePool, TheInitialRecordsAreMadeAsTheyAreFirstTaken)
{
    cKVNetMessagePool pool;
    const cStaticKVNetMessPool& records = pool.StaticPool();
    EXPECT_EQ(records.CreatedCount(), 25000u);
    EXPECT_EQ(records.FreeCount(), 25000u);
    EXPECT_EQ(records.MadeCount(), 0u);

    std::vector<sPooledMessage> taken;
    for (ULONG i = 0; i < cStaticKVNetMessPool::cMakeChunk + 1; ++i)
        taken.push_back(pool.Take(256));
    EXPECT_EQ(records.MadeCount(), 2 * cStaticKVNetMessPool::cMakeChunk);
    EXPECT_EQ(records.CreatedCount(), 25000u);
    EXPECT_EQ(records.FreeCount(), 25000u - taken.size());
    for (const sPooledMessage& p : taken)
    {
        ASSERT_NE(p.mMessage, nullptr);
        EXPECT_FALSE(p.mDynamic);
        EXPECT_GE(p.mMessage->mAllocatedLength, 256u);
    }
    for (const sPooledMessage& p : taken)
        pool.Return(p);
    // Given back, they are taken again before anything more is made.
    const sPooledMessage again = pool.Take(16);
    EXPECT_EQ(again.mMessage, taken.back().mMessage);
    EXPECT_EQ(records.MadeCount(), 2 * cStaticKVNetMessPool::cMakeChunk);
    pool.Return(again);
}

// The poster that finds the queue's pool empty holds the queue lock (and,
// posting from a delivery, the dispatch lock): it grows the pool by a whole
// step in the count but makes only a chunk of records, the rest as needed.
TEST(KVNetMessagePool, AGrowthStepIsMadeAsNeeded_EveryRecordValidAndAccounted)
{
    cKVNetMessagePool pool;
    const cStaticKVNetMessPool& records = pool.StaticPool();
    std::vector<sPooledMessage> taken;
    for (int i = 0; i < 25000; ++i)
        taken.push_back(pool.Take(256));
    EXPECT_EQ(records.FreeCount(), 0u);
    EXPECT_EQ(records.MadeCount(), 25000u);

    taken.push_back(pool.Take(40));
    EXPECT_EQ(records.CreatedCount(), 50000u);
    EXPECT_EQ(records.FreeCount(), 24999u);
    EXPECT_GT(records.MadeCount(), 25000u);
    EXPECT_LE(records.MadeCount(), 25000u + 1024u);

    // The rest of the step, then into the next one.
    for (int i = 0; i < 25000; ++i)
        taken.push_back(pool.Take(200));
    EXPECT_EQ(records.CreatedCount(), 75000u);
    EXPECT_EQ(records.FreeCount(), 24999u);
    EXPECT_LE(records.MadeCount(), 50000u + 1024u);

    // Every record handed out is its own, and holds a whole static record.
    std::set<cKVNetMessage*> distinct;
    for (const sPooledMessage& p : taken)
    {
        ASSERT_NE(p.mMessage, nullptr);
        EXPECT_FALSE(p.mDynamic);
        ASSERT_GE(p.mMessage->mAllocatedLength, 256u);
        p.mMessage->SetLength(256);
        p.mMessage->SetDataBufferUBYTE(255, 0xA5);
        distinct.insert(p.mMessage);
    }
    EXPECT_EQ(distinct.size(), taken.size());

    // Given back, all are taken again before anything more is made.
    for (const sPooledMessage& p : taken)
        pool.Return(p);
    const ULONG made = records.MadeCount();
    EXPECT_EQ(records.FreeCount(), 75000u);
    for (std::size_t i = 0; i < taken.size(); ++i)
        taken[i] = pool.Take(16);
    EXPECT_EQ(records.MadeCount(), made);
    EXPECT_EQ(records.CreatedCount(), 75000u);
    for (const sPooledMessage& p : taken)
        pool.Return(p);
}

TEST(KVNetMessagePool, BoundedStaticPoolReportsFull)
{
    cTraceCapture capture;
    cStaticKVNetMessPool pool(256, 10, 20, 5);
    EXPECT_EQ(pool.GrowthStep(), 2u);
    std::vector<cKVNetMessage*> taken;
    for (int i = 0; i < 11; ++i)
        taken.push_back(pool.GetKVNetMessage());
    EXPECT_EQ(pool.CreatedCount(), 12u);
    for (int i = 0; i < 9; ++i)
        taken.push_back(pool.GetKVNetMessage());
    EXPECT_EQ(pool.CreatedCount(), 20u);
    EXPECT_EQ(pool.GetKVNetMessage(), nullptr);
    EXPECT_TRUE(capture.Contains("Mess Pools Full"));
    for (cKVNetMessage* m : taken)
        pool.ReturnKVNetMessage(m);
}

TEST(KVNetMessagePool, StaticPoolIsLastInFirstOut)
{
    cStaticKVNetMessPool pool(256, 3, 0, 10);
    cKVNetMessage* a = pool.GetKVNetMessage();
    cKVNetMessage* b = pool.GetKVNetMessage();
    pool.ReturnKVNetMessage(a);
    pool.ReturnKVNetMessage(b);
    EXPECT_EQ(pool.GetKVNetMessage(), b);
    EXPECT_EQ(pool.GetKVNetMessage(), a);
    pool.ReturnKVNetMessage(a);
    pool.ReturnKVNetMessage(b);
}

TEST(KVNetMessagePool, DynamicCapIsTestedBeforeAdding)
{
    cTraceCapture capture;
    cDynamicKVNetMessPool pool(1000);
    cKVNetMessage* a = pool.GetKVNetMessage(900);
    cKVNetMessage* b = pool.GetKVNetMessage(900); // passes: 900 < 1000 before adding
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pool.GetKVNetMessage(10), nullptr);
    EXPECT_TRUE(capture.Contains("Heap Memory Cap Reached"));
    pool.ReturnKVNetMessage(a);
    pool.ReturnKVNetMessage(b);
    EXPECT_EQ(pool.BytesInUse(), 0u);
}

// What a burst made the queue's pool grow to goes back within two trim
// periods of its end, down to the 25,000 records made in advance and whole
// steps of 25,000; while the records are still taken, nothing goes.
TEST(KVNetMessagePool, ABurstsGrowthIsGivenBackOnceItIsOver)
{
    using tClock = std::chrono::steady_clock;
    cKVNetMessagePool pool;
    const tClock::time_point start = tClock::now();
    const auto period = cKVNetMessagePool::cTrimPeriod;
    std::vector<sPooledMessage> taken;
    for (int i = 0; i < 60000; ++i)
        taken.push_back(pool.Take(16));
    // Long payloads of 4.8 MB in all.
    for (int i = 0; i < 80; ++i)
        taken.push_back(pool.Take(60000));
    ASSERT_EQ(pool.StaticPool().CreatedCount(), 75000u);
    std::vector<cKVNetMessage*> surplus;
    // Too soon, and still taken: nothing to give back.
    EXPECT_FALSE(pool.TrimAfterBurst(start, surplus));
    EXPECT_FALSE(pool.TrimAfterBurst(start + period, surplus));
    EXPECT_EQ(pool.StaticPool().CreatedCount(), 75000u);

    // Half given back: the period's peak still needs every record.
    for (std::size_t i = 30000; i < taken.size(); ++i)
        pool.Return(taken[i]);
    taken.resize(30000);
    EXPECT_TRUE(pool.TrimAfterBurst(start + 2 * period, surplus)) << "the long payloads are gone";
    EXPECT_TRUE(surplus.empty());
    // The next period needed 30,000: two steps' worth stay. (Records of a
    // step not made yet need no deleting.)
    std::size_t made = pool.StaticPool().MadeCount();
    EXPECT_TRUE(pool.TrimAfterBurst(start + 3 * period, surplus));
    EXPECT_EQ(surplus.size(), made - pool.StaticPool().MadeCount());
    EXPECT_EQ(pool.StaticPool().CreatedCount(), 50000u);
    EXPECT_EQ(pool.StaticPool().FreeCount(), 20000u);

    for (const sPooledMessage& record : taken)
        pool.Return(record);
    taken.clear();
    EXPECT_FALSE(pool.TrimAfterBurst(start + 4 * period, surplus)) << "the period's peak was 30,000";
    made = pool.StaticPool().MadeCount();
    const std::size_t before = surplus.size();
    EXPECT_TRUE(pool.TrimAfterBurst(start + 5 * period, surplus));
    EXPECT_EQ(surplus.size() - before, made - 25000u);
    EXPECT_EQ(pool.StaticPool().MadeCount(), 25000u);
    EXPECT_EQ(pool.StaticPool().CreatedCount(), 25000u);
    EXPECT_EQ(pool.StaticPool().FreeCount(), 25000u);
    EXPECT_FALSE(pool.TrimAfterBurst(start + 6 * period, surplus)) << "never below the records made in advance";
    cKVNetMessagePool::GiveBackMemory(surplus);
    EXPECT_TRUE(surplus.empty());

    // The pool grows again by its step, as ever.
    for (int i = 0; i < 25001; ++i)
        taken.push_back(pool.Take(16));
    EXPECT_EQ(pool.StaticPool().CreatedCount(), 50000u);
    for (const sPooledMessage& record : taken)
        pool.Return(record);
}
