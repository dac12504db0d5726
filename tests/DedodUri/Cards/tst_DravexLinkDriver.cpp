/*
 * Tests the Dravex driver together with its net object and a real device manager, on the fixture's
 * bus and storage. Build() ties driver and manager to each other, after which the tests go in
 * through router messages, driver setters or USB exchanges. Expander details come from the
 * settings, so these must be written before Build(). Without a device the driver still stores and
 * publishes its state; with one, replies queued on the recording device feed the exchange.
 */
#include "DedodUri/Cards/cOptionCardFixture.h"
#include "ZEMCommon/cDravexDeviceManager.h"
#include "ZEMCommon/cDravexDriver.h"
#include "ZEMCommon/cDravexNetObject.h"

#include <gtest/gtest.h>

class DravexLinkDriver : public cOptionCardFixture
{
protected:
    void TearDown() override
    {
        // The manager was built on the driver's pointer, so it goes first, and both go before the
        // bus and storage they depend on.
        mManager.reset();
        mDriver.reset();
        cOptionCardFixture::TearDown();
    }
    // Replaces the driver and manager but keeps the open storage. A test that wants a real restart
    // has to reopen mStorage itself.
    cDravexDriver& Build(const char* name, bool first = false, bool second = false)
    {
        mManager.reset();
        mDriver.reset();
        mDriver.reset(new cDravexDriver(mBus.get(), name, *mStorage, 0x1000, 33, first, second));
        mManager.reset(new cDravexDeviceManager(mDriver.get()));
        // Driver and manager need each other, so the second link is made here, before
        // Initialised() starts the driver with both in place.
        mDriver->SetDeviceManager(mManager.get());
        mDriver->Initialised();
        Pump();
        return *mDriver;
    }
    cDravexNetObject& Object() { return *mDriver->GetNetObject(); }
    std::vector<UBYTE> DeviceStatus(UBYTE position)
    {
        mProbe->ClearReceived();
        // The final argument asks for the current value at once, so the status arrives without
        // waiting for a change. Method 4100 is the probe's own number for it. The result is empty
        // when nothing was published.
        Subscribe(Object(), *mProbe, 4100, UWORD(cDravexNetObject::P_DEVICE_STATUS + position), true);
        const std::vector<cKVNetMessage> received = mProbe->ReceivedWith(4100);
        return received.empty() ? std::vector<UBYTE>{} : Bytes(received.back());
    }

    std::unique_ptr<cDravexDriver> mDriver;
    std::unique_ptr<cDravexDeviceManager> mManager;
};

TEST_F(DravexLinkDriver, SurfaceExpanderFromTheSettings_PublishedOn4117)
{
    QSettings settings;
    // This build reports the expander numbered 2 in the settings as position 0, while the next
    // test's driver reads number 0 there.
    settings.setValue("Ferrun 2 Connected", true);
    const int cards[4] = {1, 3, 0, 0};
    for (int slot = 0; slot < 4; ++slot)
        settings.setValue(QString("Ferrun 2/Slot %1 CardId").arg(slot), cards[slot]);
    Build(cDravexNetObject::cSurfaceName, true, false);
    const std::vector<UBYTE> expected = {0,   0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
                                         255, 0, 1, 1, 0, 1, 0, 0, 0, 1, 3, 0, 0};
    // The status is 26 bytes. Bytes 9 and 10 are 1 and 1 for this connected expander, where the
    // unconnected one in the next test gives 0 and 255. Bytes 22 to 25 are the four card ids, 1,
    // 3, 0 and 0.
    EXPECT_EQ(DeviceStatus(0), expected);

    // A change is published on the next tick.
    Subscribe(Object(), *mProbe, 4101, cDravexNetObject::P_DEVICE_STATUS + 1);
    mProbe->ClearReceived();
    mManager->LoadOfflineDravexDevice(1);
    Tick();
    ASSERT_EQ(mProbe->ReceivedWith(4101).size(), 1u);
    // The first byte of a status is the position it describes.
    EXPECT_EQ(mProbe->ReceivedWith(4101)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(DravexLinkDriver, TarvexExpanderNotConnected_ReportsItsCardsAnyway_OutOfRangeCardRefused)
{
    QSettings settings;
    settings.setValue("Ferrun 0 Connected", false);
    settings.setValue("Ferrun 0/Slot 0 CardId", 2);
    settings.setValue("Ferrun 0/Slot 1 CardId", 200);
    Build("Dedoduri Dravex NetObject");
    const std::vector<UBYTE> status = DeviceStatus(0);
    ASSERT_EQ(status.size(), 26u);
    EXPECT_EQ(status[9], 0);
    EXPECT_EQ(status[10], 255);
    // Card id 2 is reported although the expander is not connected. Id 200 is refused and its slot
    // reads 0, without affecting the slot beside it.
    EXPECT_EQ(status[22], 2);
    EXPECT_EQ(status[23], 0);
    EXPECT_TRUE(mTrace.Contains("card id setting out of range"));
}

TEST_F(DravexLinkDriver, PadAndPhantomBits_StoredWithoutADevice_NothingQueued)
{
    cDravexDriver& driver = Build("Dedoduri Dravex NetObject");
    // A byte holds four inputs, two bits each, so input 9 has bits 2 and 3 of byte 2. Clearing its
    // pad clears bit 3 and leaves 0xA2; switching phantom power on sets bit 2 and gives 0xA6. The
    // other three inputs keep their bits.
    driver.SetPad(9, false);
    EXPECT_EQ(driver.GetPadPhantomByte(2), 0xA2);
    driver.SetPhPwr(9, true);
    EXPECT_EQ(driver.GetPadPhantomByte(2), 0xA6);
    EXPECT_EQ(mManager->GetQueueSize(), 0);
    // Beyond the arrays: refused, nothing stored.
    driver.SetMicPreData(64, 5);
    driver.SetSRCBypass(32, true);
    driver.SetSampleRate(32, 0);
    driver.SetSampleRate(0, 4);
    EXPECT_EQ(driver.GetDigitalOutputRate(0), 3);
    // One trace for each of the four refused calls: input 64, output 32 twice, and rate code 4.
    // Output 0 keeps its rate of 3.
    EXPECT_EQ(mTrace.CountPrinted("out of range"), 4);
}

TEST_F(DravexLinkDriver, MacAddressesByFlags)
{
    struct sCase
    {
        bool mFirst;
        bool mSecond;
        unsigned long long mExpected[5];
    };
    // Addresses count up from the 0x1000 given to the driver, but only over the entries in use;
    // the others read 0. With the second flag alone, entries 0, 2 and 4 get 0x1000, 0x1001 and
    // 0x1002.
    const sCase cases[] = {
        {false, false, {0x1000, 0x1001, 0x1002, 0x1003, 0x1004}},
        {false, true, {0x1000, 0, 0x1001, 0, 0x1002}},
        {true, false, {0x1000, 0x1001, 0, 0, 0}},
        {true, true, {0, 0x1000, 0, 0, 0}},
    };
    for (const sCase& c : cases)
    {
        cDravexDriver& driver = Build("Dedoduri Dravex NetObject", c.mFirst, c.mSecond);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(driver.GetMacAddress(i), c.mExpected[i]) << c.mFirst << c.mSecond << i;
    }
}

TEST_F(DravexLinkDriver, StatusMethods_VersionLengthTrackingReset)
{
    Build("Dedoduri Dravex NetObject");
    using tReply = std::pair<UWORD, std::vector<UBYTE>>;
    // One version byte and 20 stereo links, so link n is byte n + 1 of the record.
    std::vector<UBYTE> record(21, 0);
    record[0] = 1;
    EXPECT_EQ(Ask(Object(), M_ALL_GET_CURRENT_STORE), (tReply{M_REPLY_OK, record}));

    Subscribe(Object(), *mProbe, 4099, 4099);
    // Byte 4 is link 3, which is published as 4096 + 3 = 4099. The driver has to follow as well,
    // checked through its own copy.
    record[4] = 1;
    Send(Object(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_TRUE(Object().GetStereoLink(3));
    EXPECT_EQ(mProbe->ReceivedWith(4099).size(), 1u);
    EXPECT_EQ(mDriver->GetQOStereoLink(3), 1);

    // This record would clear link 3 if it were applied, as would the short one sent after it. The
    // link staying on shows that both were refused.
    std::vector<UBYTE> other(21, 0);
    other[0] = 2;
    Send(Object(), M_ALL_SET_CURRENT_STORE, other);
    EXPECT_TRUE(mTrace.Contains("Mismatched version numbers"));
    Send(Object(), M_ALL_SET_CURRENT_STORE, {1, 0, 0});
    EXPECT_TRUE(Object().GetStereoLink(3));

    // Starts tracking with no change noted, so the first question is answered with FAIL and, once
    // link 19 has been set, the second with OK.
    Send(Object(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Ask(Object(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (tReply{M_REPLY_FAIL, {}}));
    Send(Object(), 4096 + 19, {1});
    EXPECT_EQ(Ask(Object(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_OK);
    Send(Object(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_FALSE(Object().GetStereoLink(3));
    EXPECT_FALSE(Object().GetStereoLink(19));

    // Link 19 is the last one. Asking for 20 returns false and leaves a trace.
    EXPECT_FALSE(Object().GetStereoLink(20));
    EXPECT_TRUE(mTrace.Contains("ChannelPair = 20 out-of-range"));
}

TEST_F(DravexLinkDriver, StereoLinksSurviveARestart)
{
    Build("Dedoduri Dravex NetObject");
    Send(Object(), 4096 + 5, {1});
    // The driver was built on this storage, so it has to be gone before the storage is closed and
    // the file opened again.
    mManager.reset();
    mDriver.reset();
    mStorage.reset(new cNonVolatileStorageManager(mRoot.FilePath("Cards.sram"), 0x1000, false, true));
    Build("Dedoduri Dravex NetObject");
    EXPECT_TRUE(Object().GetStereoLink(5));
}

// A linked unit's device status passes through only when whole.
TEST_F(DravexLinkDriver, RelayedDeviceStatusMustBeWhole)
{
    Build("Dedoduri Dravex NetObject");
    Subscribe(Object(), *mProbe, 4101, cDravexNetObject::P_DEVICE_STATUS);
    mProbe->ClearReceived();
    // From another object than the subscriber, which is not told its own news.
    const std::vector<UBYTE> whole(26, 1);
    // Five of the 26 bytes are too few, so nothing is passed on to the subscriber; the same data
    // sent whole is.
    Post(Object().GetHandle(), cDravexNetObject::P_DEVICE_STATUS, whole.data(), 5);
    Pump();
    EXPECT_TRUE(mProbe->ReceivedWith(4101).empty());
    Post(Object().GetHandle(), cDravexNetObject::P_DEVICE_STATUS, whole.data(), 26);
    Pump();
    EXPECT_EQ(mProbe->ReceivedWith(4101).size(), 1u);
}

TEST_F(DravexLinkDriver, WithADevice_ExchangeReadsLocalStatusAndHandsRepliesToTheManager)
{
    // Attached before Build(), otherwise the driver would be built without a device.
    cRecordingUSBDevice& device = AttachDevice();
    cDravexDriver& driver = Build("Dedoduri Dravex NetObject");
    // Headers, then the first read, then messages.
    mBus->USBStart();
    EXPECT_EQ(driver.GetExchangeState(), cDravexDriver::eMessages);
    // A local status read: three steps, the last decoded.
    driver.TriggerGetLocalStatus();
    mManager->AddPollForReceivedMessage();
    // Replies are used in the order they are queued, so they must follow the order of the reads:
    // the poll's header first, then the three status steps.
    device.QueueReply({0, 0, 0, 0});             // header read of the poll: nothing waiting
    device.QueueReply(std::vector<UBYTE>(10));   // status step 0
    device.QueueReply(std::vector<UBYTE>(7));    // status step 1
    device.QueueReply({0, 0, 0, 0, 0, 0x05, 0}); // step 2: flags 0 and 2
    mBus->USBStart();
    // The flag byte 0x05 is binary 101, so links 0 and 2 are up and link 1 is down.
    EXPECT_TRUE(driver.GetLocalLinkFlag(0));
    EXPECT_FALSE(driver.GetLocalLinkFlag(1));
    EXPECT_TRUE(driver.GetLocalLinkFlag(2));
    EXPECT_FALSE(device.mWrites.empty());
}
