/*
 * Checks how the router driver turns a sequence, a coefficient or a ready-made transaction into
 * USB transfers of at most 512 bytes. A transaction begins with a header holding its total length,
 * followed by a ten-byte command and big-endian data, and it is cut wherever a transfer is full,
 * even inside a word. The tests look at the recorded transfers both one by one, for their sizes,
 * and joined together, for their content. Refused calls must return false and leave nothing on the
 * device.
 */
#include "ZEMCommon/cFPGALoader.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <numeric>

class FPGARouterTransfers : public ::testing::Test
{
protected:
    void SetUp() override { mBus.AttachDevice(&mDevice); }
    std::unique_ptr<cFPGARouterUSBDriver> Router(UWORD channels, bool oddHeader)
    {
        // The 6 comes back as byte 3 of the header, and 7168 is the base added to coefficient
        // addresses.
        return std::unique_ptr<cFPGARouterUSBDriver>(
            new cFPGARouterUSBDriver(&mBus, channels, 6, 0, 7168, oddHeader, 0));
    }
    std::vector<int> Sizes() const
    {
        std::vector<int> sizes;
        for (const std::vector<UBYTE>& transfer : mDevice.mWrites)
            sizes.push_back(int(transfer.size()));
        return sizes;
    }
    // Joins the transfers, so that content can be compared without regard to where the cuts fall.
    std::vector<UBYTE> Stream() const
    {
        std::vector<UBYTE> all;
        for (const std::vector<UBYTE>& transfer : mDevice.mWrites)
            all.insert(all.end(), transfer.begin(), transfer.end());
        return all;
    }

    cTraceCapture mTrace;
    cRecordingUSBDevice mDevice;
    cUSBManager mBus{"Router Bus", "1.0"};
};

TEST_F(FPGARouterTransfers, SequenceRAM_TransferSizesAndWordsInOrder)
{
    struct sCase
    {
        UWORD mChannels;
        bool mOddHeader;
        // For 896 channels with the odd header, 5 + 10 + 1792 = 1807 bytes, or three full
        // transfers and 271. For 249 channels with the even header, 4 + 10 + 498 = 512 fills one
        // transfer exactly, and no empty one may follow.
        std::vector<int> mSizes;
    };
    // Header 5 + 10 command bytes + 2 per word, at most 512 bytes a transfer.
    const sCase cases[] = {
        {896, true, {512, 512, 512, 271}},
        {896, false, {512, 512, 512, 270}},
        {249, false, {512}},
        {250, false, {512, 2}},
        {1, true, {17}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mChannels);
        // The device is shared by the cases, so the transfers of the previous one must go first.
        mDevice.mWrites.clear();
        std::vector<UWORD> sequence(c.mChannels);
        // Consecutive values make a lost, repeated or swapped word show up in the comparison.
        std::iota(sequence.begin(), sequence.end(), UWORD(0x1F00));
        auto router = Router(c.mChannels, c.mOddHeader);
        EXPECT_TRUE(router->UpdateSequenceRAM(sequence.data()));
        EXPECT_EQ(Sizes(), c.mSizes);

        const std::vector<UBYTE> stream = Stream();
        const std::size_t header = c.mOddHeader ? 5 : 4;
        ASSERT_EQ(stream.size(), header + 10 + 2 * sequence.size());
        // The length counts the whole transaction, header included, high byte first: 1807 is sent
        // as 0x07, 0x0F.
        std::vector<UBYTE> expected = {UBYTE(stream.size() >> 8), UBYTE(stream.size()), 0x0D, 6};
        if (c.mOddHeader)
            expected.push_back(0);
        // Bytes 4 and 5 of the command hold the number of 16-bit words, not of bytes: 896 is sent
        // as 0x03, 0x80.
        const std::vector<UBYTE> command = {1, 0, 0, 0, UBYTE(c.mChannels >> 8), UBYTE(c.mChannels), 0, 0, 0, 0};
        expected.insert(expected.end(), command.begin(), command.end());
        for (UWORD word : sequence)
        {
            expected.push_back(UBYTE(word >> 8));
            expected.push_back(UBYTE(word));
        }
        EXPECT_EQ(stream, expected);
    }
}

TEST_F(FPGARouterTransfers, SequenceRAM_OddHeaderWordStraddlesTwoTransfers)
{
    std::vector<UWORD> sequence(896);
    std::iota(sequence.begin(), sequence.end(), UWORD(0x1F00));
    auto router = Router(896, true);
    ASSERT_TRUE(router->UpdateSequenceRAM(sequence.data()));
    ASSERT_EQ(mDevice.mWrites.size(), 4u);
    // 15 bytes before the words: word 248 starts at byte 511, its low byte
    // opens the second transfer, which carries nothing but data.
    const UWORD split = sequence[248];
    EXPECT_EQ(mDevice.mWrites[0].back(), UBYTE(split >> 8));
    EXPECT_EQ(mDevice.mWrites[1].front(), UBYTE(split));
    EXPECT_EQ(mDevice.mWrites[1][1], UBYTE(sequence[249] >> 8));
    // The second transfer holds the low byte of word 248, words 249 to 503 (510 bytes) and the
    // high byte of word 504, which makes 512.
    EXPECT_EQ(mDevice.mWrites[1].back(), UBYTE(sequence[504] >> 8));
    EXPECT_EQ(mDevice.mWrites[2].front(), UBYTE(sequence[504]));
    // A second update starts clean, with the header again.
    mDevice.mWrites.clear();
    ASSERT_TRUE(router->UpdateSequenceRAM(sequence.data()));
    EXPECT_EQ(mDevice.mWrites[0][2], 0x0D);
    EXPECT_EQ(mDevice.mWrites[0][15], UBYTE(sequence[0] >> 8));
}

TEST_F(FPGARouterTransfers, SequenceRAM_NoChannelsNothingMissingOrOversizedRefused)
{
    auto empty = Router(0, true);
    // With no channels there is nothing to read, so a null sequence is accepted; with ten channels
    // it is refused.
    EXPECT_TRUE(empty->UpdateSequenceRAM(nullptr));
    EXPECT_TRUE(mDevice.mWrites.empty());

    auto router = Router(10, true);
    EXPECT_FALSE(router->UpdateSequenceRAM(nullptr));
    EXPECT_TRUE(mTrace.Contains("UpdateSequenceRAM: no sequence"));

    // 32761 words and the header pass the 16-bit total length.
    std::vector<UWORD> sequence(32761, 1);
    // 5 + 10 + 2 * 32761 = 65537 does not fit the length field. One word less gives 65535, the
    // largest length it holds.
    auto huge = Router(32761, true);
    EXPECT_FALSE(huge->UpdateSequenceRAM(sequence.data()));
    EXPECT_TRUE(mTrace.Contains("32761 channels are more than one transaction carries"));
    EXPECT_TRUE(mDevice.mWrites.empty());
    auto largest = Router(32760, true);
    EXPECT_TRUE(largest->UpdateSequenceRAM(sequence.data()));
    EXPECT_EQ(Stream().size(), 0xFFFFu);
}

TEST_F(FPGARouterTransfers, SequenceRAM_ShortWriteStopsTheTransfers)
{
    std::vector<UWORD> sequence(896, 0);
    auto router = Router(896, true);
    // The full sequence needs four transfers, so a single trace shows that the first failure ended
    // the loop.
    mDevice.mFailWrites = true;
    EXPECT_FALSE(router->UpdateSequenceRAM(sequence.data()));
    EXPECT_TRUE(mTrace.Contains("Error Tx File"));
    EXPECT_EQ(mTrace.CountPrinted("Error Tx File"), 1);
}

TEST_F(FPGARouterTransfers, CoeffRAM_OneCoefficientAtTheBasePlusAddress)
{
    auto router = Router(896, true);
    RouterStructures::sCoeffRAM inverted;
    inverted.mCoefficient = SLONG(0xF8000000);
    ASSERT_TRUE(router->WriteCoeffRAM(5, &inverted));
    // Base 7168 + 5 = 0x1C05.
    ASSERT_EQ(mDevice.mWrites.size(), 1u);
    // The word count is 2 because one 32-bit coefficient fills two 16-bit words. Its four bytes
    // follow the command, high byte first.
    EXPECT_EQ(mDevice.mWrites[0],
              (std::vector<UBYTE>{0, 19, 0x0D, 6, 0, 2, 0, 0x1C, 0x05, 0, 2, 0, 0, 0, 0, 0xF8, 0, 0, 0}));

    // 7168 + 58368 = 65536, the first sum that no longer fits the 16-bit address.
    EXPECT_FALSE(router->WriteCoeffRAM(0xFFFF - 7168 + 1, &inverted));
    EXPECT_TRUE(mTrace.Contains("WriteCoeffRAM Address 58368 out of range."));
    EXPECT_FALSE(router->WriteCoeffRAM(0, nullptr));
    EXPECT_EQ(mDevice.mWrites.size(), 1u);
}

TEST_F(FPGARouterTransfers, RawTransaction_SentAsItStandsUpToOneTransfer)
{
    auto router = Router(896, false);
    // These bytes already carry their own length, 12, in front, so the router must add neither
    // header nor padding.
    std::vector<UBYTE> bytes = {0, 12, 2, 0, 0, 0, 2, 0x30, 0x13, 0x34, 0x77, 0x0B};
    ASSERT_TRUE(router->RunTransaction(bytes.data(), UWORD(bytes.size())));
    ASSERT_EQ(mDevice.mWrites.size(), 1u);
    EXPECT_EQ(mDevice.mWrites[0], bytes);

    // One byte longer than a transfer, so that the refused length still lies inside the buffer.
    std::vector<UBYTE> large(513, 0xAA);
    EXPECT_TRUE(router->RunTransaction(large.data(), 512));
    EXPECT_FALSE(router->RunTransaction(large.data(), 513));
    EXPECT_TRUE(mTrace.Contains("RunTransaction: length 513 is not 1 to 512 bytes"));
    EXPECT_FALSE(router->RunTransaction(nullptr, 4));
    // The refused calls left no transfer, not even a shortened one.
    EXPECT_EQ(Sizes(), (std::vector<int>{12, 512}));
}
