/*
 * Checks a driver that keeps six command rings, one per FPGA processor, whose entries are an
 * address with up to six data words. SetDSPCommand picks the ring and queues;
 * CheckDSPCommandBuffers moves entries from the rings into transactions of limited size. A full
 * ring drops its oldest entry and counts it, and whether it also reports this depends on a device
 * being attached to the manager. Refused calls are seen through the captured trace.
 */
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <vector>

TEST(USBDriverFDSP, BuildsSixRingsOfTheirCapacitiesAtPort16)
{
    cUSBManager manager("bus", "");
    cUSBDriverFDSP driver(&manager);
    // Listed in the order of the processor numbers. As one slot stays free, a ring holds one entry
    // less than its capacity.
    const UWORD capacities[] = {32768, 32768, 16384, 32768, 512, 512};
    for (int p = 0; p < 6; ++p)
    {
        const cFDSPCommandBuffer* ring = driver.GetCommandBuffer(static_cast<eFPGAProcessors>(p));
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->GetCapacity(), capacities[p]) << p;
        EXPECT_FALSE(ring->BufferNotEmpty());
    }
    // Processor numbers run from 0 to 5, and one past the end gives null.
    EXPECT_EQ(driver.GetCommandBuffer(static_cast<eFPGAProcessors>(6)), nullptr);
    ASSERT_EQ(manager.GetNumberOfDrivers(), 1);
    EXPECT_EQ(manager.GetDriverPort(0), 16);
    EXPECT_FALSE(driver.USBSetup());
}

TEST(USBDriverFDSP, Ring_ReadsBackEntriesWithTheirWords)
{
    cUSBManager manager("bus", "");
    cUSBDriverFDSP driver(&manager);
    const ULONG one[] = {0x10000000};
    const ULONG five[] = {1, 2, 3, 4, 5};
    driver.SetDSPCommand(eFPGAInputProcessor, 2, one, 1);
    driver.SetDSPCommand(eFPGAInputProcessor, 19, five, 5);
    driver.SetDSPCommand(eFPGAMixer, 7, one, 1);

    const cFDSPCommandBuffer& input = *driver.GetCommandBuffer(eFPGAInputProcessor);
    ASSERT_EQ(input.GetNumberOfEntries(), 2);
    // The GetOut calls look at the oldest entry without removing it; GetEntry counts from that
    // same entry, so GetEntry(1) is the second one queued.
    EXPECT_EQ(input.GetOutFDSPCommandAddress(), 2);
    EXPECT_EQ(input.GetOutFDSPCommandData(0), 0x10000000u);
    EXPECT_EQ(input.GetOutFDSPCommandNumSequentialDataWrites(), 1);
    const sFDSPCommand& biquad = input.GetEntry(1);
    EXPECT_EQ(biquad.mAddress, 19);
    EXPECT_EQ(biquad.mCount, 5);
    // The words must have been copied in order, with mCount telling how many of mData are valid.
    EXPECT_EQ(std::vector<ULONG>(biquad.mData, biquad.mData + 5), (std::vector<ULONG>{1, 2, 3, 4, 5}));
    EXPECT_EQ(driver.GetCommandBuffer(eFPGAMixer)->GetNumberOfEntries(), 1);

    // Drains through the driver while input still refers to the same ring, so the check below sees
    // it empty.
    const auto drained = driver.GetCommandBuffer(eFPGAInputProcessor)->Drain();
    ASSERT_EQ(drained.size(), 2u);
    EXPECT_EQ(drained[1].mAddress, 19);
    EXPECT_FALSE(input.BufferNotEmpty());
}

// The driver's rings, which nothing drains here, keep their latest commands:
// the oldest is dropped and counted, without a report, however many follow.
TEST(USBDriverFDSP, Ring_FullRingDropsTheOldestAndCountsItQuietly)
{
    cUSBManager manager("bus", "");
    cUSBDriverFDSP driver(&manager);
    cTraceCapture capture;
    // 1512 commands meet room for 511, so 1001 are dropped. The addresses left run from 1001 to
    // 1511.
    for (ULONG i = 0; i < 512 + 1000; ++i)
        driver.SetDSPCommand(eFPGADelayUnit, static_cast<UWORD>(i), &i, 1);
    const cFDSPCommandBuffer& ring = *driver.GetCommandBuffer(eFPGADelayUnit);
    EXPECT_EQ(ring.GetNumberOfEntries(), 511);
    EXPECT_EQ(ring.GetOverrunCount(), 1001u);
    EXPECT_EQ(ring.GetEntry(0).mAddress, 1001);
    EXPECT_EQ(ring.GetEntry(510).mAddress, 1511);
    EXPECT_FALSE(capture.Contains("command ring full"));
}

// With a device to drain them, a ring that fills loses commands on their way:
// the driver's rings report it, at the first overrun and every doubling.
TEST(USBDriverFDSP, Ring_WithADeviceAFullRingReportsItsOverruns)
{
    cUSBManager manager("bus", "");
    cRecordingUSBDevice device;
    // The attached device is what makes the overruns below be reported.
    manager.AttachDevice(&device);
    cUSBDriverFDSP driver(&manager);
    cTraceCapture capture;
    // Exactly fills the ring; the first overrun needs one more command.
    for (ULONG i = 0; i < 511; ++i)
        driver.SetDSPCommand(eFPGADelayUnit, static_cast<UWORD>(i), &i, 1);
    EXPECT_FALSE(capture.Contains("command ring full"));
    for (ULONG i = 0; i < 3; ++i)
        driver.SetDSPCommand(eFPGADelayUnit, 0, &i, 1);
    // The third overrun is counted but not reported, as the next report is due at four.
    EXPECT_EQ(driver.GetCommandBuffer(eFPGADelayUnit)->GetOverrunCount(), 3u);
    EXPECT_EQ(capture.CountPrinted("ERROR: FPGAProcessor 4 - command ring full, oldest command dropped"), 2); // 1, 2
}

// A ring of its own reports its overruns, at the first and every doubling.
TEST(USBDriverFDSP, Ring_AReportingRingTellsTheFirstOverrunAndEveryDoubling)
{
    // Made without a driver, the ring reports by default. Capacity 4 holds 3 entries, so 12
    // commands cause 9 overruns and the next report would come at 16.
    cFDSPCommandBuffer ring(eFPGADelayUnit, 4);
    cTraceCapture capture;
    for (ULONG i = 0; i < 3 + 9; ++i)
        ring.SetFDSPCommand(static_cast<UWORD>(i), &i, 1);
    EXPECT_EQ(ring.GetOverrunCount(), 9u);
    EXPECT_EQ(capture.CountPrinted("FPGAProcessor 4 - command ring full"), 4); // 1, 2, 4, 8
    EXPECT_TRUE(capture.Contains("(8 dropped)"));
}

TEST(USBDriverFDSP, RefusesBadProcessorsAndWordCounts)
{
    cUSBManager manager("bus", "");
    cUSBDriverFDSP driver(&manager);
    cTraceCapture capture;
    // Seven words long, so the array really has what the oversized command below claims.
    const ULONG words[7] = {};
    driver.SetDSPCommand(static_cast<eFPGAProcessors>(6), 0, words, 1);
    // Six words are the most an entry takes. This call and the null pointer with a count of 1 are
    // refused with the same message, hence the count of two.
    driver.SetDSPCommand(eFPGAMixer, 0, words, 7);
    driver.SetDSPCommand(eFPGAMixer, 0, nullptr, 1);
    EXPECT_TRUE(capture.Contains("Unhandled FPGAProcessor = 6"));
    EXPECT_EQ(capture.CountPrinted("FPGAProcessor 0 - command of"), 2);
    EXPECT_FALSE(driver.GetCommandBuffer(eFPGAMixer)->BufferNotEmpty());
}

TEST(USBDriverFDSP, OfflineDropsCommands)
{
    cUSBManager manager("bus", "");
    cUSBDriverFDSP driver(&manager);
    const ULONG word = 1;
    manager.SetHardwareOffline(true);
    // Dropped on arrival, not held back until the hardware returns.
    driver.SetDSPCommand(eFPGAMixProcessor, 0, &word, 1);
    EXPECT_FALSE(driver.GetCommandBuffer(eFPGAMixProcessor)->BufferNotEmpty());
    // With nothing queued while offline the driver marks itself offline.
    EXPECT_FALSE(driver.CheckDSPCommandBuffers());
    EXPECT_TRUE(driver.mOffline);
    // The manager clears the flag in its drivers too, so the next command is accepted without
    // another check in between.
    manager.SetHardwareOffline(false);
    EXPECT_FALSE(driver.mOffline);
    driver.SetDSPCommand(eFPGAMixProcessor, 0, &word, 1);
    EXPECT_TRUE(driver.GetCommandBuffer(eFPGAMixProcessor)->BufferNotEmpty());
}

TEST(USBDriverFDSP, Transaction_StopsOnceTheRunningSizePasses482Bytes)
{
    // Words per command, and how many commands one transaction should take from the ring.
    struct sCase
    {
        UBYTE mWords;
        int mEntriesTaken;
    };
    // 6 words: 36, 72, ... passes 482 at the 14th; 1 word: 6 bytes each, the 81st.
    const sCase cases[] = {{6, 14}, {5, 17}, {1, 81}};
    for (const sCase& c : cases)
    {
        // A fresh driver for each case, so entries left over from one do not count in the next.
        cUSBManager manager("bus", "");
        cUSBDriverFDSP driver(&manager);
        const ULONG words[6] = {1, 2, 3, 4, 5, 6};
        for (int i = 0; i < 100; ++i)
            driver.SetDSPCommand(eFPGADynamicsProcessor, static_cast<UWORD>(i), words, c.mWords);
        // Entries leave the ring as the transaction is built, even though no device is attached.
        EXPECT_TRUE(driver.CheckDSPCommandBuffers());
        const cFDSPCommandBuffer& ring = *driver.GetCommandBuffer(eFPGADynamicsProcessor);
        // The size is tested after an entry is added, so the entry that crosses the limit still
        // goes along. With 5 words an entry counts 30 bytes: 16 make 480, and the 17th brings it
        // to 510.
        EXPECT_EQ(ring.GetNumberOfEntries(), 100 - c.mEntriesTaken) << int(c.mWords);
        // Addresses were given in order from 0, so the address now at the front equals the number
        // taken.
        EXPECT_EQ(ring.GetOutFDSPCommandAddress(), c.mEntriesTaken) << int(c.mWords);
    }
}

TEST(USBDriverFDSP, Transaction_EntriesWithoutWordsAddNothingAndRing5IsLeftAlone)
{
    cUSBManager manager("bus", "");
    cUSBDriverFDSP driver(&manager);
    // A null pointer is accepted when the count is 0. Such entries add no bytes, so the size limit
    // is not reached and one pass takes all 1000.
    for (int i = 0; i < 1000; ++i)
        driver.SetDSPCommand(eFPGAMixer, static_cast<UWORD>(i), nullptr, 0);
    const ULONG word = 1;
    driver.SetDSPCommand(eFPGASpareProcessor, 0, &word, 1);
    cTraceCapture capture;
    EXPECT_TRUE(driver.CheckDSPCommandBuffers());
    EXPECT_FALSE(driver.GetCommandBuffer(eFPGAMixer)->BufferNotEmpty());
    // Ring 5 has no transaction of its own: its entry is reported and stays queued.
    EXPECT_TRUE(capture.Contains("Unhandled command buffer, FPGAProcessor =  5"));
    EXPECT_EQ(driver.GetCommandBuffer(eFPGASpareProcessor)->GetNumberOfEntries(), 1);
}

TEST(USBDriverFDSP, ProgramCode_ReportsWhatItCannotLoadOrReadBack)
{
    cUSBManager manager("bus", "");
    cUSBDriverFDSP driver(&manager);
    // Large enough for whichever processor is loaded; the contents play no part in these checks.
    const unsigned long long program[1472] = {};
    cTraceCapture capture;
    driver.WriteMixerMicroCode();
    for (int p = 1; p <= 3; ++p)
        driver.WriteAudioProcessorMicroCode(static_cast<eFPGAProcessors>(p));
    for (int p = 0; p <= 5; ++p)
        driver.LoadDSPProgramCode(static_cast<eFPGAProcessors>(p), program);
    // Accepted calls must print nothing. This is checked before the refused ones, which write into
    // the same capture.
    EXPECT_TRUE(capture.Printed().empty()) << capture.Printed();

    // The mixer is processor 0 and not an audio processor, so this call refuses it; it has
    // WriteMixerMicroCode instead.
    driver.WriteAudioProcessorMicroCode(eFPGAMixer);
    driver.LoadDSPProgramCode(eFPGAMixer, nullptr);
    driver.LoadDSPProgramCode(static_cast<eFPGAProcessors>(6), program);
    // Read back fails in three ways: processor 3 says it is unsupported, processor 4 returns false
    // without a message, and 7 is unknown.
    EXPECT_FALSE(driver.CheckDSPProgramCode(eFPGADynamicsProcessor, program));
    EXPECT_FALSE(driver.CheckDSPProgramCode(eFPGADelayUnit, program));
    EXPECT_FALSE(driver.CheckDSPProgramCode(static_cast<eFPGAProcessors>(7), program));
    EXPECT_TRUE(capture.Contains("Unhandled Audio FPGAProcessor = 0"));
    EXPECT_TRUE(capture.Contains("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode"));
    EXPECT_TRUE(capture.Contains("Unhandled FPGAProcessor = 6"));
    EXPECT_TRUE(capture.Contains("Selected FPGAProcessor 3 does not support read back"));
    EXPECT_FALSE(capture.Contains("Selected FPGAProcessor 4"));
    EXPECT_TRUE(capture.Contains("Unhandled FPGAProcessor = 7"));
}
