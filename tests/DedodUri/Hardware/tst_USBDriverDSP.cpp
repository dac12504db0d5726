/*
 * Checks a DSP driver that keeps one command ring for each of two cores and sends them over USB
 * through a cUSBManager. SetDSPCommand queues, CheckDSPCommandBuffers sends the oldest command of
 * each core in one packet, and ExtractDSPCommandBuffer takes the reply and retires what was sent.
 * USBStart repeats such exchanges until the rings are empty. Without an attached device commands
 * still queue, but nothing is sent. The recording device keeps the written packets and plays back
 * queued replies.
 */
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

TEST(USBDriverDSP, RegistersAtPort16AndLeavesOnDestruction)
{
    // The manager is made first and outlives the driver, which signs off from it on destruction.
    cUSBManager manager("bus", "");
    {
        cUSBDriverDSP driver(&manager, 97);
        ASSERT_EQ(manager.GetNumberOfDrivers(), 1);
        EXPECT_EQ(manager.GetDriverPort(0), 16);
        EXPECT_EQ(manager.GetDriverKickInterval(0), 0);
        EXPECT_EQ(driver.GetDSPAddress(), 97);
    }
    EXPECT_EQ(manager.GetNumberOfDrivers(), 0);
}

TEST(USBDriverDSP, Ring_ReadsBackCommandsPerCoreInOrder)
{
    cUSBManager manager("bus", "");
    cUSBDriverDSP driver(&manager, 98);
    // The last argument is the core. Each core has its own ring, so order is kept within a core
    // and not between them.
    driver.SetDSPCommand(0x100, 1, 0);
    driver.SetDSPCommand(0x101, 2, 0);
    driver.SetDSPCommand(0x200, 3, 1);
    ASSERT_EQ(driver.GetNumberOfWaitingCommands(0), 2);
    ASSERT_EQ(driver.GetNumberOfWaitingCommands(1), 1);
    EXPECT_EQ(driver.GetWaitingCommand(0, 0), (sDSPCommand{0x100, 1}));
    EXPECT_EQ(driver.GetWaitingCommand(0, 1), (sDSPCommand{0x101, 2}));
    EXPECT_EQ(driver.GetWaitingCommand(1, 0), (sDSPCommand{0x200, 3}));
    // Draining hands back the waiting commands oldest first and empties core 0 alone.
    const auto drained = driver.DrainCommands(0);
    ASSERT_EQ(drained.size(), 2u);
    EXPECT_EQ(drained[1], (sDSPCommand{0x101, 2}));
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(0), 0);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(1), 1);
}

// With a device that drains the rings, a full ring is a fault: reported.
TEST(USBDriverDSP, Ring_FullRingDropsTheOldestCountsAndReports)
{
    cUSBManager manager("bus", "");
    cRecordingUSBDevice device;
    manager.AttachDevice(&device);
    cUSBDriverDSP driver(&manager, 99);
    cTraceCapture capture;
    // Fills the ring to its limit: 16384 slots hold 16383 commands, because equal read and write
    // indexes mean empty.
    for (ULONG i = 0; i < 16383; ++i)
        driver.SetDSPCommand(i, i, 1);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(1), 16383);
    EXPECT_EQ(driver.GetOverrunCount(1), 0u);
    EXPECT_FALSE(capture.Contains("command ring full"));

    // The 16384th command would make the ring read as empty: the oldest gives way.
    driver.SetDSPCommand(16383, 16383, 1);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(1), 16383);
    EXPECT_EQ(driver.GetOverrunCount(1), 1u);
    // Command 0 is gone, so the ring runs from 1 at position 0 to 16383 at position 16382.
    EXPECT_EQ(driver.GetWaitingCommand(1, 0).mCommand, 1u);
    EXPECT_EQ(driver.GetWaitingCommand(1, 16382).mCommand, 16383u);
    EXPECT_EQ(capture.CountPrinted("DSP 99 core 1 - command ring full"), 1);

    // Reported at doublings only, so an undrained ring cannot flood the log.
    for (ULONG i = 0; i < 99; ++i)
        driver.SetDSPCommand(20000 + i, 0, 1);
    // One overrun before and 99 now. The last doubling reached is 64; the next report would come
    // at 128.
    EXPECT_EQ(driver.GetOverrunCount(1), 100u);
    EXPECT_EQ(capture.CountPrinted("command ring full"), 7); // 1, 2, 4, 8, 16, 32, 64
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(0), 0);
}

// Without a device nothing drains the rings: the oldest is dropped and
// counted, without a report, however many follow.
TEST(USBDriverDSP, Ring_WithoutADeviceAFullRingDropsTheOldestQuietly)
{
    cUSBManager manager("bus", "");
    cUSBDriverDSP driver(&manager, 99);
    cTraceCapture capture;
    // Commands 0 to 16482 go in and 16383 fit, so the first 100 are dropped and 100 becomes the
    // oldest.
    for (ULONG i = 0; i < 16383 + 100; ++i)
        driver.SetDSPCommand(i, i, 1);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(1), 16383);
    EXPECT_EQ(driver.GetOverrunCount(1), 100u);
    EXPECT_EQ(driver.GetWaitingCommand(1, 0).mCommand, 100u);
    EXPECT_FALSE(capture.Contains("command ring full"));
}

TEST(USBDriverDSP, Ring_WriteIndexWrapsToZero)
{
    cUSBManager manager("bus", "");
    cUSBDriverDSP driver(&manager, 100);
    // Each round stays below the ring's limit, so nothing is dropped, yet the 30000 commands
    // together pass its end once.
    for (int round = 0; round < 3; ++round)
    {
        for (int i = 0; i < 10000; ++i)
            driver.SetDSPCommand(ULONG(i), 0, 0);
        driver.DrainCommands(0);
    }
    // 30000 - 16384 = 13616. Draining moves the read index up to the write index and does not
    // reset either to zero.
    EXPECT_EQ(driver.GetWriteIndex(0), 30000 % 16384);
    EXPECT_EQ(driver.GetReadIndex(0), 30000 % 16384);
    EXPECT_EQ(driver.GetOverrunCount(0), 0u);
}

TEST(USBDriverDSP, OfflineDropsCommandsAndBadCoresAreRefused)
{
    cUSBManager manager("bus", "");
    cUSBDriverDSP driver(&manager, 97);
    // Offline is set on the manager and the driver follows it.
    manager.SetHardwareOffline(true);
    EXPECT_FALSE(driver.IsOnline());
    driver.SetDSPCommand(1, 1, 0);
    driver.SetDSPCommand(1, 1, 1);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(0), 0);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(1), 0);
    // Commands refused while offline are not kept for later: the count after this is 1, the new
    // command alone.
    manager.SetHardwareOffline(false);
    driver.SetDSPCommand(1, 1, 0);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(0), 1);

    cTraceCapture capture;
    // Cores are 0 and 1. A bad core is reported on writing, and the getters answer zero for it.
    driver.SetDSPCommand(1, 1, 2);
    EXPECT_TRUE(capture.Contains("core 2 out of range"));
    EXPECT_EQ(driver.GetDSPData(2), 0u);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(2), 0);
}

TEST(USBDriverDSP, WithoutDevice_NoExchangeIsMade)
{
    cUSBManager manager("bus", "");
    cUSBDriverDSP driver(&manager, 97);
    driver.SetDSPCommand(0x200000, 0, 0);
    EXPECT_FALSE(driver.USBSetup());
    driver.USBStart();
    // With no device the polling pass must return and leave the command queued.
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(0), 1);
}

TEST(USBDriverDSP, Exchange_ReadOnCore1AndWriteOnCore0)
{
    cUSBManager manager("bus", "");
    cRecordingUSBDevice device;
    manager.AttachDevice(&device);
    cUSBDriverDSP driver(&manager, 101);
    // Bytes that all differ make a wrong byte order show up in the packet.
    driver.SetDSPCommand(0x01020304, 0x0A0B0C0D, 0);
    driver.SetDSPCommand(0x00200010, 0, 1); // bit 21: a read

    ASSERT_TRUE(driver.CheckDSPCommandBuffers());
    ASSERT_EQ(device.mWrites.size(), 1u);
    // Ten header bytes, then command and data for core 0 and the same for core 1, each word low
    // byte first: 0x01020304 goes out as 04 03 02 01. Byte 1 is the total, 10 + 16 = 26, and byte
    // 7 the DSP address.
    const std::vector<UBYTE> expected = {0,    26,   2,    0,    0, 0, 16, 101, 0x40, 0, //
                                         0x04, 0x03, 0x02, 0x01,                         //
                                         0x0D, 0x0C, 0x0B, 0x0A,                         //
                                         0x10, 0x00, 0x20, 0x00,                         //
                                         0,    0,    0,    0};
    EXPECT_EQ(device.mWrites[0], expected);

    // One word per core, low byte first. Core 0 sent a write, so its 0x11111111 must be ignored;
    // core 1 sent a read and takes 0x12345678.
    device.QueueReply({0x11, 0x11, 0x11, 0x11, 0x78, 0x56, 0x34, 0x12});
    driver.ExtractDSPCommandBuffer();
    EXPECT_EQ(driver.GetDSPData(1), 0x12345678u);
    EXPECT_EQ(driver.GetDSPData(0), 0u);
    // Both commands are retired once the reply is in, the write along with the read.
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(0), 0);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(1), 0);
    EXPECT_FALSE(driver.CheckDSPCommandBuffers());
}

TEST(USBDriverDSP, Exchange_PollingPassSendsOneCommandPerCorePerExchange)
{
    cUSBManager manager("bus", "");
    cRecordingUSBDevice device;
    manager.AttachDevice(&device);
    cUSBDriverDSP driver(&manager, 98);
    driver.SetDSPCommand(1, 10, 0);
    driver.SetDSPCommand(2, 20, 0);
    driver.SetDSPCommand(3, 30, 1);
    // Runs two exchanges: commands 1 and 3 together, then command 2 with nothing for core 1.
    driver.USBStart();
    ASSERT_EQ(device.mWrites.size(), 2u);
    EXPECT_EQ(device.mWrites[0][8], 0x41); // no reply expected
    // Bytes 10 and 18 are the low bytes of the core 0 and core 1 commands.
    EXPECT_EQ(device.mWrites[0][10], 1);
    EXPECT_EQ(device.mWrites[0][18], 3);
    EXPECT_EQ(device.mWrites[1][10], 2);
    EXPECT_EQ(device.mWrites[1][18], 0); // core 1 empty: zero words
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(0), 0);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(1), 0);
}

TEST(USBDriverDSP, Exchange_OverrunOfTheCommandInFlightDoesNotRetireAnother)
{
    cUSBManager manager("bus", "");
    cRecordingUSBDevice device;
    manager.AttachDevice(&device);
    cUSBDriverDSP driver(&manager, 98);
    for (ULONG i = 0; i < 16383; ++i)
        driver.SetDSPCommand(i, 0, 0);
    // Sending leaves the command in the ring until the exchange is finished, so it can still be
    // dropped by an overrun.
    ASSERT_TRUE(driver.CheckDSPCommandBuffers()); // command 0 in flight
    cTraceCapture capture;
    driver.SetDSPCommand(16383, 0, 0); // drops command 0
    // The sent command has already left the ring. Retiring the front entry anyway would lose
    // command 1, which was not sent.
    driver.ExtractDSPCommandBuffer();
    EXPECT_EQ(driver.GetOverrunCount(0), 1u);
    EXPECT_EQ(driver.GetNumberOfWaitingCommands(0), 16383);
    EXPECT_EQ(driver.GetWaitingCommand(0, 0).mCommand, 1u);
}
