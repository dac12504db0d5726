/*
 * Tests the routing and gain map of the surface and the USB driver that owns one. A map entry
 * names a source and a coefficient index, and coefficients come in pairs of a value and its
 * negative, so a gain changes the pair and a polarity only switches the index. Setters leave dirty
 * marks, which ConsumeDirty reports and clears. One test does this from two threads to show that
 * no update gets lost in between.
 */
#include "BankTestSupport.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Banks/cSurfaceChannelMapper.h"
#include "Surface/Core/Banks/cSurfaceChannelMapperUSBDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

class SurfaceChannelMapper : public cBankFixture
{
protected:
    void SetUp() override
    {
        cBankFixture::SetUp();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface.sram"), 0x1000, false, true);
        mExpanders = std::make_unique<cDravexStatusManager>(nullptr, "Surface Dravex Status Manager");
    }
    void TearDown() override
    {
        // Reverse of the order in SetUp, before the base fixture goes.
        mExpanders.reset();
        mStorage.reset();
        cBankFixture::TearDown();
    }
    // Expander cards of device 0, slot by slot.
    void SetCards(std::array<UBYTE, 4> cards)
    {
        std::vector<UBYTE> status(cDravexStatusManager::cDeviceStatusLength, 0);
        status[cDravexStatusManager::cStatusPresentByte] = 1;
        status[cDravexStatusManager::cStatusBoardIdByte] = 1;
        for (size_t slot = 0; slot < cards.size(); ++slot)
            status[cDravexStatusManager::cStatusFirstCardByte + slot] = cards[slot];
        Send(*mExpanders, cDravexStatusManager::P_DEVICE_STATUS, status);
    }
    // The gain in 1/256 dB as a fixed-point word with 27 fraction bits: gain 0 gives 2^27 =
    // 134217728, and -5120, which is -20 dB, gives a tenth of that.
    static double Ideal(int gain) { return std::pow(10.0, gain / 5120.0) * 134217728.0; }

    cTraceCapture mCapture;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDravexStatusManager> mExpanders;
};

TEST_F(SurfaceChannelMapper, FixedRouting)
{
    cSurfaceChannelMapper map(*mStorage, mExpanders.get());
    const auto local = map.GetEntry(8); // port 1, output 0
    EXPECT_EQ(local.mSourcePort, 3);
    EXPECT_EQ(local.mSourceElement, 8);
    EXPECT_EQ(local.mCoefficientIndex, 0);
    EXPECT_EQ(local.mMute, 0);
    EXPECT_EQ(local.mDirty, 1);
    EXPECT_EQ(map.GetEntry(612).mMute, 1);

    const UWORD gvoq = map.GetChannelMapIndex(eChannelMapperGVOQOutputs);
    // With the base at 16, entry 21 is output 5 and uses coefficient 2 * 5 + 2 = 12. Expander
    // inputs follow the eight surface inputs, so the first one starts at 2 * 8 + 2 = 18.
    ASSERT_EQ(gvoq, 16);
    const auto input5 = map.GetEntry(21);
    EXPECT_EQ(input5.mSourcePort, 1);
    EXPECT_EQ(input5.mSourceElement, 5);
    EXPECT_EQ(input5.mCoefficientIndex, 12);
    const auto expander0 = map.GetEntry(gvoq + 12);
    EXPECT_EQ(expander0.mSourcePort, 7);
    EXPECT_EQ(expander0.mCoefficientIndex, 18);
    EXPECT_EQ(map.GetEntry(gvoq + 301).mSourcePort, 6);
    EXPECT_EQ(map.GetEntry(gvoq + 302).mMute, 1);
    EXPECT_EQ(map.GetEntry(gvoq + 303).mMute, 1);
    const auto usbRecord = map.GetEntry(map.GetChannelMapIndex(eChannelMapperUSBRecordOutputs) + 1);
    EXPECT_EQ(usbRecord.mSourceElement, 305);

    EXPECT_EQ(map.GetSequenceWord(0), 0x8000);
    EXPECT_EQ(map.GetSequenceWord(16), 0x8000 | 3 << 11);
    // The port number sits from bit 11 upwards and the output within the port in the low bits, so
    // this word is 0x8000 | 0x3800 | 0x1F = 0xB81F. Entry 609 is the last one in the sequence; 610
    // reads as 0.
    EXPECT_EQ(map.GetSequenceWord(609), 0x8000 | 7 << 11 | 31);
    EXPECT_EQ(map.GetSequenceWord(610), 0);
    EXPECT_EQ(map.GetCoefficient(1).mValue, -cSurfaceChannelMapper::cUnity);
    EXPECT_EQ(map.GetCoefficient(700).mValue, cSurfaceChannelMapper::cUnity);

    // An unknown port gives 610, one past the last sequenced entry, and a trace.
    EXPECT_EQ(map.GetChannelMapIndex(static_cast<eChannelMapperPorts>(9)), 610);
    EXPECT_TRUE(mCapture.Contains("ChannelMapperPort- 9, Not found!"));
}

TEST_F(SurfaceChannelMapper, InputGainsMarkTheirCoefficientsOnce)
{
    cSurfaceChannelMapper map(*mStorage, mExpanders.get());
    // A new map starts out with everything marked, so the marks are cleared first to make the next
    // one visible.
    map.ConsumeDirty();
    map.SetSurfaceInputGain(3, SWORD(-0x600));
    EXPECT_TRUE(map.GetCoefficient(8).mDirty);
    EXPECT_EQ(map.GetCoefficient(9).mValue, -map.GetCoefficient(8).mValue);
    EXPECT_TRUE(map.ConsumeDirty().mCoefficients);
    // Setting the gain it already has must leave no mark, or the block would be reported for
    // nothing.
    map.SetSurfaceInputGain(3, SWORD(-0x600));
    EXPECT_FALSE(map.GetCoefficient(8).mDirty);
    EXPECT_FALSE(map.IsCoefficientBlockDirty());

    // Previewing drops gains; inputs beyond the eight are refused.
    map.SetPreview(true);
    map.SetSurfaceInputGain(3, 0);
    EXPECT_FALSE(map.IsCoefficientBlockDirty());
    map.SetPreview(false);
    map.SetSurfaceInputGain(8, 0);
    EXPECT_TRUE(mCapture.Contains("Surface input 8 has no gain"));
    // Unchecked, input 8 would land on 2 * 8 + 2 = 18, the first expander input's coefficient, so
    // that one must still be at unity.
    EXPECT_EQ(map.GetCoefficient(18).mValue, cSurfaceChannelMapper::cUnity);
}

TEST_F(SurfaceChannelMapper, InputGainCoefficientsFollowTheGainLaw)
{
    cSurfaceChannelMapper map(*mStorage, mExpanders.get());
    // One table step is 0.1 dB: the word lies between the ideal of the gain
    // and the ideal one step up.
    for (int gain = -20000; gain <= 2560; gain += 37)
    {
        map.SetSurfaceInputGain(0, SWORD(gain));
        const SLONG word = map.GetCoefficient(2).mValue;
        ASSERT_GE(word, std::floor(Ideal(gain)) - 1) << gain;
        // A tenth of a dB is 25.6 gain units, rounded up to 27 for some slack; the 1 on either
        // side allows for integer rounding.
        ASSERT_LE(word, Ideal(gain + 27) + 1) << gain;
    }
}

TEST_F(SurfaceChannelMapper, ExpanderGainsNeedAnAnalogueCard)
{
    // Each slot carries eight inputs: input 17 is in slot 2, a digital card, and is refused, while
    // input 3 is in slot 0 and accepted. Their coefficients are 2 * 17 + 18 = 52 and 2 * 3 + 18 =
    // 24.
    SetCards({cDravexStatusManager::cCardMicIn, cDravexStatusManager::cCardMicIn, cDravexStatusManager::cCardDigitalIn,
              cDravexStatusManager::cCardNotFitted});
    cSurfaceChannelMapper map(*mStorage, mExpanders.get());
    map.SetDravexInputGain(17, SWORD(-0x800));
    EXPECT_EQ(map.GetCoefficient(52).mValue, cSurfaceChannelMapper::cUnity);
    map.SetDravexInputGain(3, SWORD(-0x800));
    EXPECT_LT(map.GetCoefficient(24).mValue, cSurfaceChannelMapper::cUnity);
    map.SetDravexInputGain(40, 0);
    EXPECT_TRUE(mCapture.Contains("Expander input 40 has no gain"));

    map.SetDravexInputGain(0, SWORD(-0x800));
    // Clears the marks of the gains just set, so that those found below come from the status
    // change alone.
    map.ConsumeDirty();
    map.DravexDeviceStatusChanged();
    // Coefficients 50 to 81 belong to inputs 16 to 31, the two slots without an analogue card.
    // They were at unity already but are marked again all the same.
    for (int entry = 50; entry <= 81; ++entry)
    {
        const auto coefficient = map.GetCoefficient(entry);
        EXPECT_EQ(coefficient.mValue, entry % 2 ? -cSurfaceChannelMapper::cUnity : cSurfaceChannelMapper::cUnity)
            << entry;
        EXPECT_TRUE(coefficient.mDirty) << entry;
    }
    EXPECT_LT(map.GetCoefficient(18).mValue, cSurfaceChannelMapper::cUnity); // slot 0 keeps its gain
    EXPECT_FALSE(map.GetCoefficient(18).mDirty);
}

TEST_F(SurfaceChannelMapper, PolaritiesInvertTheirOutputs)
{
    cSurfaceChannelMapper map(*mStorage, mExpanders.get());
    map.ConsumeDirty();
    map.GetOutputPolarity().NewSurfaceOutputPolarity(3, true);
    // Coefficient 1 holds minus unity, so inverting an output means moving its index from 0 to 1.
    EXPECT_EQ(map.GetEntry(3).mCoefficientIndex, 1);
    EXPECT_EQ(map.GetEntry(3).mPolarity, 1);
    EXPECT_TRUE(map.IsMapDirty());
    map.GetOutputPolarity().NewSurfaceDravexPolarity(31, true);
    const int expander31 = map.GetChannelMapIndex(eChannelMapperDravexOutputs) + 31;
    EXPECT_EQ(map.GetEntry(expander31).mPolarity, 1);

    map.NewSurfaceOutputPolarity(14);
    EXPECT_TRUE(mCapture.Contains("Surface output 14 has no polarity"));
}

TEST_F(SurfaceChannelMapper, GainsSetWhileTheBusPollsAreNeverLost)
{
    cSurfaceChannelMapper map(*mStorage, mExpanders.get());
    std::atomic<bool> done{false};
    SLONG written = 0; // only the poller writes it while it runs
    // Plays the bus thread: it keeps consuming marks while the main thread sets gains, and notes
    // the last value handed out for coefficient 2.
    std::thread poller([&] {
        while (!done)
            map.ConsumeDirty([&](int index, SLONG value) {
                if (index == 2)
                    written = value;
            });
    });
    SLONG last = 0;
    for (int gain = -6000; gain < 0; gain += 3)
    {
        map.SetSurfaceInputGain(0, SWORD(gain));
        last = map.GetCoefficient(2).mValue;
    }
    // Must come before the join, or the poller would never leave its loop. After the join, written
    // can be used here without a lock.
    done = true;
    poller.join();
    // Picks up a mark set after the poller's last pass. If a mark had been cleared without its
    // value being handed out, written would still hold an older gain.
    map.ConsumeDirty([&](int index, SLONG value) {
        if (index == 2)
            written = value;
    });
    EXPECT_EQ(written, last);
}

TEST_F(SurfaceChannelMapper, DriverConsumesTheMarksAtItsPoll)
{
    cSurfaceChannelMapperUSBDriver driver(nullptr, *mStorage, mExpanders.get());
    EXPECT_TRUE(driver.IsFirstPollPending());
    EXPECT_TRUE(driver.GetChannelMapper().IsMapDirty());
    // Called by hand in place of the bus. It returns false, but it has consumed the marks of the
    // map, the coefficients and the single entries.
    EXPECT_FALSE(driver.USBSetup());
    EXPECT_FALSE(driver.IsFirstPollPending());
    EXPECT_FALSE(driver.GetChannelMapper().IsMapDirty());
    EXPECT_FALSE(driver.GetChannelMapper().IsCoefficientBlockDirty());
    EXPECT_EQ(driver.GetChannelMapper().GetEntry(8).mDirty, 0);
}
