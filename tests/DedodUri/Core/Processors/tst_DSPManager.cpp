/*
 * Tests the DSP cores, the manager that builds them and its diagnostic object by looking at the
 * command words they queue. Writes and reads on a core end up as command and data pairs in its
 * driver, and Drain takes them out, so a test sees what was queued since the last drain. Build
 * constructs the manager on the fixture's bus, which queues a start-up sequence for each core;
 * tests of later traffic drain that first. Diagnostic requests are posted to the router, handled
 * during Pump, and their replies are collected from a probe object or a recording network.
 */
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Core/Processors/cDspDiagnosticManager.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class DSPManagerTest : public cRouterFixture
{
protected:
    // Only the bus is made here. The manager waits for Build, so a test can work on a driver of
    // its own without one.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mBus.reset(new cUSBManager("", ""));
    }
    // The manager was given a raw pointer to the bus, so it has to go first; the base fixture is
    // taken down last, in reverse of the order things came up.
    void TearDown() override
    {
        mManager.reset();
        mBus.reset();
        cRouterFixture::TearDown();
    }
    void Build() { mManager.reset(new cDSPManager(mBus.get())); }

    // One driver serves two cores, so the core index is passed along to empty the queue of this
    // core and leave its neighbour's alone.
    static std::vector<sDSPCommand> Drain(cDSPM5637x* core)
    {
        return core->GetDriver()->DrainCommands(core->GetCoreIndex());
    }

    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cDSPManager> mManager;
};

TEST_F(DSPManagerTest, CoreWritesAndReadsBecomeCommandWords)
{
    cUSBDriverDSP driver(mBus.get(), 99);
    cDSPM5637x core(&driver, 1);
    cTraceCapture capture;
    // The top byte of a command selects memory and direction: 0x50, 0x10 and 0x18 write X, Y and
    // P, and 0x20 more makes it a read. The low 16 bits are the address, so the X write to 0x0010
    // becomes 0x500010 and the X read of 0x20 becomes 0x700020.
    core.WriteULONGXMem(0x0010, 0x123456);
    core.WriteULONGYMem(0xFFFF, 7);
    core.WriteULONGPMem(0x0200, 8);
    // Addresses end at 0xFFFF. A seventeenth bit would run into the top byte, 0x500000 + 0x10000
    // being 0x510000, so these three must queue nothing.
    core.WriteULONGXMem(0x10000, 9);
    core.WriteULONGYMem(0x12345, 9);
    core.WriteULONGPMem(0x10000, 9);
    EXPECT_EQ(core.ReadULONGXMem(0x20), 0u);
    EXPECT_EQ(core.ReadULONGYMem(0x21), 0u);
    EXPECT_EQ(core.ReadULONGPMem(0x22), 0u);
    const ULONG table[3] = {1, 2, 3};
    core.LoadYMemConst(table, 0xFFFE, 3); // the third word falls outside the memory
    // Twelve accesses were tried and eight are queued; the four refused ones each leave the trace
    // checked below.
    const std::vector<sDSPCommand> expected = {{0x500010, 0x123456}, {0x10FFFF, 7}, {0x180200, 8}, {0x700020, 0},
                                               {0x300021, 0},        {0x380022, 0}, {0x10FFFE, 1}, {0x10FFFF, 2}};
    EXPECT_EQ(Drain(&core), expected);
    // The core under test has index 1, so an empty queue for index 0 shows that nothing went to
    // the other core.
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(0), 0);
    EXPECT_TRUE(capture.Contains("XMem - Address out-of-range, 10000"));
    EXPECT_TRUE(capture.Contains("YMem - Address out-of-range, 12345"));
    EXPECT_TRUE(capture.Contains("PMem - Address out-of-range, 10000"));
    EXPECT_TRUE(capture.Contains("YMem - Address out-of-range, 10000"));
}

TEST_F(DSPManagerTest, ConstructionQueuesTablesAndInitialisationPerCore)
{
    Build();
    EXPECT_EQ(mManager->GetErrorCode(), 0u);
    EXPECT_EQ(mManager->GetBootCounter(), 4096);

    // Monitor cores: X 0-127, Y 11-138, the PFL delay set-up, then Y 300.
    for (UBYTE c = 0; c < 2; ++c)
    {
        cDSPM5637x* core = mManager->GetMonitorDSP(c);
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core->GetDriver()->GetDSPAddress(), 97);
        EXPECT_EQ(core->GetCoreIndex(), c);
        const std::vector<sDSPCommand> commands = Drain(core);
        // 128 + 128 + 10 + 1 makes 267 commands, which puts the delay set-up at indexes 256 to 265
        // and the closing word at 266. The size is asserted because the checks below index the
        // vector directly.
        ASSERT_EQ(commands.size(), 128u + 128u + 10u + 1u) << int(c);
        for (int i = 0; i < 128; ++i)
        {
            EXPECT_EQ(commands[i].mCommand, 0x500000u + i);
            EXPECT_EQ(commands[128 + i].mCommand, 0x100000u + 11 + i);
        }
        EXPECT_EQ(commands[256], (sDSPCommand{0x100000 + 2218, 0x7FFFFF}));
        EXPECT_EQ(commands[258], (sDSPCommand{0x500000 + 4176, 1}));
        // X 4168 and X 4171 get different values on the two cores, so exchanging the cores would
        // fail here.
        EXPECT_EQ(commands[262], (sDSPCommand{0x500000 + 4168, c == 0 ? 0x2000u : 0x30000u}));
        EXPECT_EQ(commands[265], (sDSPCommand{0x500000 + 4171, c == 0 ? 0x4000u : 0x36000u}));
        EXPECT_EQ(commands.back(), (sDSPCommand{0x100000 + 300, 0x555555}));
    }

    // FX cores: core i is index (i AND 1) of driver 98 + i / 2.
    const ULONG areas[14] = {0x2000, 0x4000, 0x4000, 0xC80, 0xD80, 0x1000, 0x1000,
                             0x2000, 0x6000, 0x8000, 0xD00, 0xDC0, 0x1800, 0x8000};
    for (UBYTE i = 0; i < 8; ++i)
    {
        cDSPM5637x* core = mManager->GetFxDSP(i);
        ASSERT_NE(core, nullptr);
        // Core 5, for example, sits on driver 98 + 5 / 2 = 100 with core index 1.
        EXPECT_EQ(core->GetDriver()->GetDSPAddress(), 98 + i / 2);
        EXPECT_EQ(core->GetCoreIndex(), i & 1);
        const std::vector<sDSPCommand> commands = Drain(core);
        ASSERT_EQ(commands.size(), 128u + 128u + 16u + 1u) << int(i);
        EXPECT_EQ(commands[127].mCommand, 0x500000u + 127);
        EXPECT_EQ(commands[255].mCommand, 0x100000u + 138);
        EXPECT_EQ(commands[256], (sDSPCommand{0x500000 + 512, 3}));
        // This value follows the index within the driver, so cores 0, 2, 4 and 6 share 0x70 and
        // the odd ones share 0x78.
        EXPECT_EQ(commands[257], (sDSPCommand{0x500000 + 513, (i & 1) ? 0x78u : 0x70u}));
        // These fourteen words fill X 73 to 86 with the same values on every FX core.
        for (int w = 0; w < 14; ++w)
            EXPECT_EQ(commands[258 + w], (sDSPCommand{0x500000u + 73 + w, areas[w]}));
        EXPECT_EQ(commands.back(), (sDSPCommand{0x100000 + 300, 0x555555}));
    }
}

TEST_F(DSPManagerTest, CoreNumbersBeyondTheCoresAreRefused)
{
    Build();
    cTraceCapture capture;
    // 8 and 2 are the first numbers past the end, and each refusal gives a null pointer and one
    // trace.
    EXPECT_EQ(mManager->GetFxDSP(8), nullptr);
    EXPECT_EQ(mManager->GetMonitorDSP(2), nullptr);
    EXPECT_EQ(capture.CountPrinted("out of range!"), 2);
    EXPECT_TRUE(capture.Contains("DSPNumber = 8, out of range!"));
}

// A request holds the DSP number, the memory space, then address and word count as big-endian
// 16-bit values. The numbers count the two monitor cores first, so 2 is FX core 0 and 9 is FX core
// 7.
TEST_F(DSPManagerTest, DiagnosticReadAndWrite)
{
    Build();
    cProbeObject client("Diagnostic Client");
    const UWORD diagnostics = mManager->GetDiagnostics()->GetHandle();
    EXPECT_STREQ(mManager->GetDiagnostics()->GetName(), "DSP Diagnostic Manager");
    // Without this the start-up commands would stand in front of the ones compared below.
    for (UBYTE i = 0; i < 8; ++i)
        Drain(mManager->GetFxDSP(i));

    // Read 3 X words of DSP 2 (FX core 0) from address 100.
    const unsigned char read[6] = {2, 1, 0, 100, 0, 3};
    Post(diagnostics, cDspDiagnosticManager::cReadMethod, read, sizeof read, client.GetHandle());
    Pump();
    std::vector<cKVNetMessage> replies = client.ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    // Address and count take four bytes and each word four more: 4 + 3 * 4 = 16, with the last
    // word at offset 12.
    ASSERT_EQ(replies[0].mLength, 16);
    EXPECT_EQ(replies[0].GetDataBufferUWORD(0), 100);
    EXPECT_EQ(replies[0].GetDataBufferUWORD(2), 3);
    EXPECT_EQ(replies[0].GetDataBufferULONG(12), 0u);
    EXPECT_EQ(Drain(mManager->GetFxDSP(0)), (std::vector<sDSPCommand>{{0x700064, 0}, {0x700065, 0}, {0x700066, 0}}));

    // Write 2 Y words of DSP 9 (FX core 7); an unknown space writes nothing.
    const unsigned char write[10] = {9, 2, 0x01, 0x00, 0, 2, 0x00, 0x12, 0x34, 0x56};
    // A write carries one 32-bit value after the count and repeats it at each address, here
    // 0x123456 at Y 0x100 and 0x101.
    Post(diagnostics, cDspDiagnosticManager::cWriteMethod, write, sizeof write, client.GetHandle());
    const unsigned char badSpace[10] = {9, 3, 0x01, 0x00, 0, 2, 0, 0, 0, 1};
    // This goes to the same DSP, so the exact comparison below also proves that it queued nothing.
    Post(diagnostics, cDspDiagnosticManager::cWriteMethod, badSpace, sizeof badSpace, client.GetHandle());
    Pump();
    EXPECT_EQ(Drain(mManager->GetFxDSP(7)), (std::vector<sDSPCommand>{{0x100100, 0x123456}, {0x100101, 0x123456}}));

    // A read of an unknown space answers zeros without touching the core.
    const unsigned char otherSpace[6] = {0, 7, 0, 0, 0, 2};
    client.ClearReceived();
    Post(diagnostics, cDspDiagnosticManager::cReadMethod, otherSpace, sizeof otherSpace, client.GetHandle());
    Pump();
    replies = client.ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mLength, 12);
}

TEST_F(DSPManagerTest, ADiagnosticReadFromAnotherConnection_IsAnsweredThereToTheAsker)
{
    Build();
    cInstalledRecordingNetwork network(8);
    const unsigned char read[6] = {2, 1, 0, 100, 0, 1};
    // The last two arguments are the asker's handle and the connection it came in on; the reply
    // must carry both back.
    Post(mManager->GetDiagnostics()->GetHandle(), cDspDiagnosticManager::cReadMethod, read, sizeof read, 0x1234, 7);
    Pump();
    ASSERT_EQ(network.mSent.size(), 1u);
    EXPECT_EQ(network.mSent[0].mConnectionId, 7);
    EXPECT_EQ(network.mSent[0].mDestination, 0x1234);
    EXPECT_EQ(network.mSent[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(network.mSent[0].mLength, 8);
}

TEST_F(DSPManagerTest, DiagnosticRequestsOutsideTheirLimits)
{
    Build();
    cProbeObject client("Diagnostic Client");
    const UWORD diagnostics = mManager->GetDiagnostics()->GetHandle();
    cTraceCapture capture;

    const unsigned char noSuchDSP[6] = {10, 1, 0, 0, 0, 1};
    // Valid numbers are 0 to 9. The second request ends after its address and has no count, and
    // neither of them gets an M_REPLY_OK.
    Post(diagnostics, cDspDiagnosticManager::cReadMethod, noSuchDSP, sizeof noSuchDSP, client.GetHandle());
    const unsigned char shortRead[4] = {2, 1, 0, 0};
    Post(diagnostics, cDspDiagnosticManager::cReadMethod, shortRead, sizeof shortRead, client.GetHandle());
    Pump();
    EXPECT_TRUE(capture.Contains("DSP number out-of-range, DSP Number = 10"));
    EXPECT_TRUE(client.ReceivedWith(M_REPLY_OK).empty());

    // A read of more words than one reply can carry answers what fits.
    const unsigned char huge[6] = {1, 0, 0, 0, 0xFF, 0xFF};
    Post(diagnostics, cDspDiagnosticManager::cReadMethod, huge, sizeof huge, client.GetHandle());
    Pump();
    const std::vector<cKVNetMessage> replies = client.ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetDataBufferUWORD(2), cDspDiagnosticManager::cMaxReadWords);
    EXPECT_EQ(replies[0].mLength, 4 + 4 * cDspDiagnosticManager::cMaxReadWords);
    // With four bytes per word after a four-byte head, this bound leaves room for at most 16379
    // words.
    EXPECT_LE(replies[0].mLength, 65523);

    // So is a read running past the end of memory.
    client.ClearReceived();
    Drain(mManager->GetMonitorDSP(0));
    // Starting at 0xFFFF only one of the four words exists, so the reply counts 1 and is 4 + 4 = 8
    // bytes long.
    const unsigned char readPastEnd[6] = {0, 2, 0xFF, 0xFF, 0, 4};
    Post(diagnostics, cDspDiagnosticManager::cReadMethod, readPastEnd, sizeof readPastEnd, client.GetHandle());
    Pump();
    ASSERT_EQ(client.ReceivedWith(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(client.ReceivedWith(M_REPLY_OK)[0].GetDataBufferUWORD(2), 1);
    EXPECT_EQ(client.ReceivedWith(M_REPLY_OK)[0].mLength, 8);
    EXPECT_EQ(Drain(mManager->GetMonitorDSP(0)), (std::vector<sDSPCommand>{{0x30FFFF, 0}}));

    // A write running past the end of memory is cut there, with one trace.
    Drain(mManager->GetMonitorDSP(0));
    // Of five words from 0xFFFE, only 0xFFFE and 0xFFFF are inside the memory.
    const unsigned char pastEnd[10] = {0, 1, 0xFF, 0xFE, 0, 5, 0, 0, 0, 1};
    Post(diagnostics, cDspDiagnosticManager::cWriteMethod, pastEnd, sizeof pastEnd, client.GetHandle());
    Pump();
    EXPECT_EQ(Drain(mManager->GetMonitorDSP(0)), (std::vector<sDSPCommand>{{0x50FFFE, 1}, {0x50FFFF, 1}}));
    // The core's own address check stays silent, which shows that requests are shortened before
    // they reach the core.
    EXPECT_EQ(capture.CountPrinted("Address out-of-range"), 0);
    EXPECT_TRUE(capture.Contains("runs past the memory"));
}
