/*
 * Runs the loader against a USB device that records what is written, so that the pin pulses and
 * image chunks can be checked byte by byte. The loader does its whole job in its constructor: pins
 * and replies are prepared first, and the result, the state and the recorded frames are read
 * afterwards. Direct mode reads the INIT and DONE pins, while bus mode takes them from queued
 * replies. A last test checks the bounds of the router's channel map.
 */
#include "ZEMCommon/cFPGALoader.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <set>

namespace FPGALoaderTest
{
// A device whose listed pins read high.
class cPinDevice : public cRecordingUSBDevice
{
public:
    // A pin that is not listed reads low, so an empty set stands for an FPGA whose INIT does not
    // rise.
    bool GetPortPin(UBYTE pin) override { return mHighPins.count(pin) != 0; }
    std::set<UBYTE> mHighPins;
};

constexpr UBYTE cProg = 0x40;
constexpr UBYTE cInit = 0x41;
constexpr UBYTE cDone = 0x42;
} // namespace FPGALoaderTest

using namespace FPGALoaderTest;

class FPGALoader : public ::testing::Test
{
protected:
    void SetUp() override { mBus.AttachDevice(&mDevice); }
    std::unique_ptr<cFPGALoader> Direct(ULONG size, bool odd)
    {
        mImage.assign(size, 0x5A);
        // The loader is handed a raw pointer to the image, which is why the bytes live in the
        // fixture and not in a local.
        return std::unique_ptr<cFPGALoader>(
            new cFPGALoader(&mBus, 3, mImage.data(), size, odd, 0, false, 0, 0, 0, 0, cProg, cInit, cDone, 0, 0, 0, 0));
    }
    // Sizes of the image chunks written (the frames of the chunk command).
    std::vector<int> Chunks() const
    {
        std::vector<int> sizes;
        // A chunk frame is four header bytes and then image data, with the command in byte 2. Pin
        // frames are also longer than four bytes, so the size alone does not tell them apart.
        for (const std::vector<UBYTE>& frame : mDevice.mWrites)
            if (frame.size() > 4 && frame[2] == cFPGALoader::cChunkCommand)
                sizes.push_back(int(frame.size()) - 4);
        return sizes;
    }

    cTraceCapture mTrace;
    cPinDevice mDevice;
    // Declared after mDevice and so destroyed before it: the attached device outlives the bus.
    cUSBManager mBus{"Loader Bus", "1.0"};
    std::vector<UBYTE> mImage;
};

TEST_F(FPGALoader, DirectMode_OddFirstChunk_511Then905x512Then337)
{
    mDevice.mHighPins = {cInit, cDone};
    // An odd first chunk is one byte short: 511 + 905 * 512 = 463871, which leaves 337 of the
    // 464208 bytes.
    auto loader = Direct(464208, true);
    EXPECT_TRUE(loader->IsSuccessful());
    const std::vector<int> chunks = Chunks();
    ASSERT_EQ(chunks.size(), 907u);
    EXPECT_EQ(chunks.front(), 511);
    EXPECT_EQ(std::count(chunks.begin(), chunks.end(), 512), 905);
    EXPECT_EQ(chunks.back(), 337);
    // PROG low, then high, before any data.
    EXPECT_EQ(mDevice.mWrites[0], (std::vector<UBYTE>{0, 5, 11, cProg, 0}));
    EXPECT_EQ(mDevice.mWrites[1], (std::vector<UBYTE>{0, 5, 11, cProg, 1}));
    // Destroying the loader takes it off the bus's driver list.
    loader.reset();
    EXPECT_EQ(mBus.GetNumberOfDrivers(), 0);
}

TEST_F(FPGALoader, DirectMode_EvenChunks_512Then488_DoneLowFails)
{
    // INIT alone lets the image out, so the failure can only come from DONE after the last chunk.
    mDevice.mHighPins = {cInit};
    auto loader = Direct(1000, false);
    EXPECT_EQ(Chunks(), (std::vector<int>{512, 488}));
    EXPECT_FALSE(loader->IsSuccessful());
    EXPECT_TRUE(mTrace.Contains("FPGA - programming failed"));
}

TEST_F(FPGALoader, DirectMode_InitNeverHigh_WaitIsBoundedAndNothingSent)
{
    auto loader = Direct(1000, false);
    EXPECT_FALSE(loader->IsSuccessful());
    EXPECT_TRUE(Chunks().empty());
    EXPECT_TRUE(mTrace.Contains("INIT not high"));
}

TEST_F(FPGALoader, BusMode_ProgInitChunksDone)
{
    // INIT and DONE bits in the last byte of two-byte replies.
    mDevice.QueueReply({0, 0, 0, 0x01});
    mDevice.QueueReply({0, 0x02});
    mImage.assign(600, 1);
    cFPGALoader loader(&mBus, 1, mImage.data(), 600, false, 0, true, 0x30, 0x31, 2, 2, 0x04, 0x01, 0x02, 0x77, 0,
                       0x1234, 0x0F);
    EXPECT_TRUE(loader.IsSuccessful());
    EXPECT_EQ(loader.GetState(), 6);
    ASSERT_GE(mDevice.mWrites.size(), 4u);
    // PROG low (pin value without the PROG mask), then high.
    EXPECT_EQ(mDevice.mWrites[0], (std::vector<UBYTE>{0, 12, 2, 0, 0, 0, 2, 0x30, 0x13, 0x34, 0x77, 0x0B}));
    EXPECT_EQ(mDevice.mWrites[1].back(), 0x0F);
    EXPECT_EQ(mDevice.mWrites[2][7], 0x31);
    EXPECT_EQ(Chunks(), (std::vector<int>{512, 88}));
}

TEST_F(FPGALoader, BusMode_InitNeverSet_FailsAfterItsReads)
{
    mImage.assign(600, 1);
    // No reply is queued, so the INIT bit stays clear and the wait ends at its limit of reads.
    cFPGALoader loader(&mBus, 1, mImage.data(), 600, false, 0, true, 0x30, 0x31, 2, 2, 0x04, 0x01, 0x02, 0x77, 0,
                       0x1234, 0x0F);
    EXPECT_FALSE(loader.IsSuccessful());
    EXPECT_TRUE(Chunks().empty());
    EXPECT_TRUE(mTrace.Contains("INIT not set after 1000 reads"));
}

TEST(FPGARouter, ChannelMapIndexBeyondTheChannelsRefused)
{
    cTraceCapture trace;
    // The map can be tested without a bus; 895 is the last index of 896 channels.
    cFPGARouterUSBDriver router(nullptr, 896, 2, 0, 0x800, true, 0);
    EXPECT_EQ(router.GetHeaderSize(), 5);
    EXPECT_TRUE(router.WriteChannelMap(895, 7));
    EXPECT_EQ(router.GetChannelMap(895), 7u);
    EXPECT_FALSE(router.WriteChannelMap(896, 7));
    EXPECT_TRUE(trace.Contains("WriteChannelMap Index 896 out of range."));
}
