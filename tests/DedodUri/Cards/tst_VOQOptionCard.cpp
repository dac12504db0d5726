/*
 * Tests the VOQ option card's status object together with its driver, from stored settings down to
 * the frames on the USB device. Build() makes storage, driver and status object in that order, and
 * calling it again imitates a restart on the same file. Messages sent to the status object change
 * the settings, which reach the driver's registers and are announced to the probe. USBStart() then
 * lets the driver's pending steps run against a recording device. The last test does the same
 * inside a whole engine, where scenes store and recall the card's record.
 */
#include "DedodUri/Cards/cOptionCardFixture.h"
#include "ZEMCommon/cVOQOptionCardDriver.h"
#include "ZEMCommon/cVOQOptionCardStatus.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/iYKBoxAudioCore.h"
#include "DedodUri/Core/Engine/iYKBoxSceneManager.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Scenes/cSceneManager.h"

#include <gtest/gtest.h>

namespace VOQ = OptionCardProtocol::VOQStatus;

// The driver exists only after Build(), so a test has to call that before it uses Status().
class VOQOptionCard : public cOptionCardFixture
{
protected:
    void TearDown() override
    {
        mDriver.reset();
        cOptionCardFixture::TearDown();
    }
    // The driver is released before the storage it was created on, and the old storage manager
    // before a second one opens the same file. The status object belongs to the driver, so a
    // reference returned earlier dangles after the next call; fetch it again with Status().
    cVOQOptionCardStatus& Build()
    {
        mDriver.reset();
        // A new storage manager on the same file: the state a restart finds.
        mStorage.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.FilePath("Cards.sram"), 0x1000, false, true));
        mDriver.reset(new cVOQOptionCardDriver(mBus.get(), 0x29));
        mDriver->CreateNetObjects(*mStorage, 0);
        Pump();
        return *mDriver->GetStatusObject();
    }
    cVOQOptionCardStatus& Status() { return *mDriver->GetStatusObject(); }
    // Returns the first byte of each message received under this number. It leaves the messages in
    // the probe, so a test clears the probe itself before the step it wants to watch.
    std::vector<int> Heard(UWORD method)
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : mProbe->ReceivedWith(method))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }

    std::unique_ptr<cVOQOptionCardDriver> mDriver;
};

TEST_F(VOQOptionCard, BrokenStore_DefaultsReachTheDriverAndSurviveARestart)
{
    cVOQOptionCardStatus& status = Build();
    EXPECT_STREQ(status.GetName(), "VOQ Option Card Status. Option Card, 01");
    EXPECT_FALSE(status.GetDefaultRXPort());
    EXPECT_TRUE(status.GetEnableRedundant());
    EXPECT_EQ(status.GetInputRoutingMode(), 0);
    // Redundant (bit 7) on, receive port (bit 4) clear; the configuration write is asked for.
    EXPECT_EQ(mDriver->GetControlRegister(), 0xC1);
    EXPECT_EQ(mDriver->GetStep(), cVOQOptionCardDriver::eConfigurationWrite);

    // Both settings now differ from their defaults, so finding them after the rebuild proves that
    // they were read from the file.
    Send(status, VOQ::P_DEFAULT_RX_PORT, {1});
    Send(Status(), VOQ::P_INPUT_ROUTING_MODE, {1});
    Build();
    EXPECT_TRUE(Status().GetDefaultRXPort());
    EXPECT_EQ(Status().GetInputRoutingMode(), 1);
    // The receive port sets bit 4: 0xC1 | 0x10 = 0xD1. Redundancy was not touched and keeps bit 7.
    EXPECT_EQ(mDriver->GetControlRegister(), 0xD1);
    EXPECT_EQ(mDriver->GetInputRouting(), 0xF0);
}

TEST_F(VOQOptionCard, StatusMethods_VersionLengthRecallFilterTracking)
{
    cVOQOptionCardStatus& status = Build();
    using tReply = std::pair<UWORD, std::vector<UBYTE>>;
    // The record is the version (1), then receive port, redundancy and routing: the defaults 0, 1,
    // 0 give {1, 0, 1, 0}.
    EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE), (tReply{M_REPLY_OK, {1, 0, 1, 0}}));

    // 10: applied and announced.
    Subscribe(status, *mProbe, VOQ::P_ENABLE_REDUNDANT, VOQ::P_ENABLE_REDUNDANT);
    mProbe->ClearReceived();
    Send(status, M_ALL_SET_CURRENT_STORE, {1, 1, 0, 1});
    EXPECT_EQ(Heard(VOQ::P_ENABLE_REDUNDANT), std::vector<int>{0});
    EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE), (tReply{M_REPLY_OK, {1, 1, 0, 1}}));

    // Another version, a short record, a filtered recall: nothing changes.
    Send(status, M_ALL_SET_CURRENT_STORE, {2, 0, 1, 0});
    EXPECT_TRUE(mTrace.Contains("Mismatched version numbers"));
    // Two bytes hold the version and one setting, short of the four that a record needs.
    Send(status, M_ALL_SET_CURRENT_STORE, {1, 0});
    status.SetRecallFilter(true);
    // With the filter set, this form of the recall leaves the settings alone. The same record is
    // taken below once the filter is cleared.
    Send(status, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 1, 0});
    EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE), (tReply{M_REPLY_OK, {1, 1, 0, 1}}));
    status.SetRecallFilter(false);
    Send(status, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 1, 0});
    EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE), (tReply{M_REPLY_OK, {1, 0, 1, 0}}));

    // 18 then 15: fail while unchanged, the record once changed.
    Send(status, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // Nothing has changed since tracking was switched on, so the reply is a failure without data.
    EXPECT_EQ(Ask(status, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (tReply{M_REPLY_FAIL, {}}));
    Send(status, VOQ::P_ENABLE_REDUNDANT, {0});
    // The recall above left redundancy on, so switching it off counts as a change and the whole
    // record comes back.
    EXPECT_EQ(Ask(status, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (tReply{M_REPLY_OK, {1, 0, 0, 0}}));
}

// A routing mode that is none is refused wherever it comes from: the stored
// mode, the driver and what the status reports stay as they were.
TEST_F(VOQOptionCard, InvalidRoutingMode_RefusedKeepsStoredModeAndDriver)
{
    cVOQOptionCardStatus& status = Build();
    // Starts from routing 1, so that keeping the stored mode can be told from falling back to the
    // default 0.
    Send(status, VOQ::P_INPUT_ROUTING_MODE, {1});
    Subscribe(status, *mProbe, VOQ::P_INPUT_ROUTING_MODE, VOQ::P_INPUT_ROUTING_MODE);
    mProbe->ClearReceived();

    Send(status, VOQ::P_INPUT_ROUTING_MODE, {2});
    EXPECT_TRUE(mTrace.Contains("Invalid Input Routing Mode: 2"));
    EXPECT_TRUE(Heard(VOQ::P_INPUT_ROUTING_MODE).empty());
    // The version and length are right and only the last byte, routing 2, is refused. Unlike the
    // direct message above, this recall still announces the routing once, with the value that was
    // kept.
    Send(status, M_ALL_SET_CURRENT_STORE, {1, 0, 1, 2});
    EXPECT_EQ(status.GetInputRoutingMode(), 1);
    EXPECT_EQ(mDriver->GetInputRouting(), 0xF0);
    EXPECT_EQ(Heard(VOQ::P_INPUT_ROUTING_MODE), std::vector<int>{1});
    EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE).second, (std::vector<UBYTE>{1, 0, 1, 1}));
}

TEST_F(VOQOptionCard, MACFromTheLocalSystem_ProgramsThatAddressAndAnnouncesIt)
{
    // The device is attached before the driver is built, and the first USBStart() lets the startup
    // traffic out. Clearing the writes then leaves only what the MAC address causes.
    cRecordingUSBDevice& device = AttachDevice();
    cVOQOptionCardStatus& status = Build();
    mBus->USBStart();
    device.mWrites.clear();
    Subscribe(status, *mProbe, VOQ::P_MAC_ADDRESS, VOQ::P_MAC_ADDRESS);
    mProbe->ClearReceived();

    Send(status, VOQ::P_MAC_ADDRESS, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E});
    ASSERT_EQ(mProbe->ReceivedWith(VOQ::P_MAC_ADDRESS).size(), 1u);
    EXPECT_EQ(Bytes(mProbe->ReceivedWith(VOQ::P_MAC_ADDRESS)[0]),
              (std::vector<UBYTE>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));

    // Write enable, clear protection, write enable, write MAC, write disable,
    // read back (which reads nothing here, so the address stays), configuration.
    mBus->USBStart();
    // The first six bytes of each frame are cut off before comparing; the second of them, the
    // total length, is checked at the end.
    std::vector<std::vector<UBYTE>> tails;
    for (const std::vector<UBYTE>& frame : device.mWrites)
        tails.emplace_back(frame.begin() + 6, frame.end());
    // Each tail opens with a count that leaves out its first four bytes: the first has 8 bytes and
    // says 4, the MAC write has 16 and says 12. Next comes 0x29, the address the driver was built
    // with, then 0x1D in the writes and 0x1C in the reads. The configuration frame carries the
    // control register 0xC1 and the last three bytes of the new MAC address.
    const std::vector<std::vector<UBYTE>> expected = {
        {4, 0x29, 0x1D, 0, 0, 4, 0, 6},
        {5, 0x29, 0x1D, 0, 0, 4, 0, 1, 0},
        {4, 0x29, 0x1D, 0, 0, 4, 0, 6},
        {12, 0x29, 0x1D, 0, 0, 4, 0, 2, 0, 0, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E},
        {4, 0x29, 0x1D, 0, 0, 4, 0, 4},
        {12, 0x29, 0x1C, 0, 0, 4, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0},
        {8, 0x29, 0x1D, 0, 0, 1, 0, 0xC1, 0, 0x3C, 0x4D, 0x5E},
    };
    std::vector<std::vector<UBYTE>> withStatusRead = expected;
    // No status has arrived yet, so the configuration write is followed by a status read.
    withStatusRead.push_back({18, 0x29, 0x1C, 0});
    // Pads the status read with zeros to 22 bytes, which is its count of 18 plus the four that are
    // not counted.
    withStatusRead.back().resize(22, 0);
    EXPECT_EQ(tails, withStatusRead);
    // The second byte of a frame is its whole length, so a tail of 8 bytes belongs to a frame of
    // 14.
    for (const std::vector<UBYTE>& frame : device.mWrites)
        EXPECT_EQ(frame[1], frame.size());
}

// The MAC address programs the card's EEPROM: a peer that is neither the
// local system nor the connected unit may not write it.
TEST_F(VOQOptionCard, MACFromAnotherConnection_Refused)
{
    cVOQOptionCardStatus& status = Build();
    Subscribe(status, *mProbe, VOQ::P_MAC_ADDRESS, VOQ::P_MAC_ADDRESS);
    mProbe->ClearReceived();
    // The last argument is the connection the message comes from. The test above leaves it out to
    // speak as the local system.
    Send(status, VOQ::P_MAC_ADDRESS, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, 7);
    EXPECT_TRUE(mTrace.Contains("MAC address from connection 7"));
    // The address still starts with 0xFF, so the refused bytes never reached the driver. The step
    // below shows that no programming sequence was started either.
    EXPECT_EQ(mDriver->GetMAC().mBytes[0], 0xFF);
    EXPECT_TRUE(mProbe->ReceivedWith(VOQ::P_MAC_ADDRESS).empty());
    EXPECT_NE(mDriver->GetStep(), cVOQOptionCardDriver::eWriteEnableFirst);
    // Short MAC payloads are refused too.
    Send(status, VOQ::P_MAC_ADDRESS, {1, 2, 3});
    EXPECT_EQ(mDriver->GetMAC().mBytes[0], 0xFF);
}

TEST_F(VOQOptionCard, CardStatusPublishedEvery25Ticks_FromTheStatusRead)
{
    cRecordingUSBDevice& device = AttachDevice();
    cVOQOptionCardStatus& status = Build();
    // Subscribed without asking for the current value, so each message counted below comes from
    // the periodic publishing.
    Subscribe(status, *mProbe, VOQ::P_CARD_STATUS, VOQ::P_CARD_STATUS);
    // The configuration write, then the status read, which gets its reply.
    device.QueueReply({0, 0, 0, 0, 0x11, 0x22, 0x33, 0x44, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x02, 0x09});
    mBus->USBStart();
    // The firmware version is the last two of the 18 reply bytes, at offsets 16 and 17.
    EXPECT_EQ(mDriver->GetFirmwareHigh(), 0x02);
    EXPECT_EQ(mDriver->GetFirmwareLow(), 0x09);

    // 24 ticks stay silent and the 25th publishes. Pump() is needed before each check, as the
    // messages wait for delivery.
    for (int tick = 0; tick < 24; ++tick)
        status.ActionTick();
    Pump();
    EXPECT_TRUE(mProbe->ReceivedWith(VOQ::P_CARD_STATUS).empty());
    status.ActionTick();
    Pump();
    ASSERT_EQ(mProbe->ReceivedWith(VOQ::P_CARD_STATUS).size(), 1u);
    // Bytes 4 to 15 of the reply appear in order at positions 1 to 4, 6 to 10 and 12 to 14 of the
    // message.
    EXPECT_EQ(Bytes(mProbe->ReceivedWith(VOQ::P_CARD_STATUS)[0]),
              (std::vector<UBYTE>{1, 0x11, 0x22, 0x33, 0x44, 0, 0x01, 0x02, 0x03, 0x04, 0x05, 0, 0x06, 0x07, 0x08}));
    // 4097 answers no new subscriber; the stored settings do.
    mProbe->ClearReceived();
    Subscribe(status, *mProbe, 4100, VOQ::P_CARD_STATUS, true);
    EXPECT_TRUE(mTrace.Contains("No matching method at this level."));
    Subscribe(status, *mProbe, VOQ::P_ENABLE_REDUNDANT, VOQ::P_ENABLE_REDUNDANT, true);
    EXPECT_EQ(Heard(VOQ::P_ENABLE_REDUNDANT), std::vector<int>{1});
}

TEST_F(VOQOptionCard, ShortStatusReply_ReadOnlyWithinItsCount)
{
    cRecordingUSBDevice& device = AttachDevice();
    Build();
    // Six bytes end long before offset 16, so the firmware version keeps its initial 0 instead of
    // being read from beyond the reply.
    device.QueueReply({0, 0, 0, 0, 0x11, 0x22});
    mBus->USBStart();
    EXPECT_TRUE(mTrace.Contains("reply of 6 bytes, 18 expected"));
    EXPECT_EQ(mDriver->GetFirmwareHigh(), 0);
}

// In the engine the card's status takes part in the scenes: stored with one,
// brought back by its recall.
TEST_F(VOQOptionCard, EngineScene_StoresAndRecallsTheCardStatus)
{
    // Fits a VOQ card in the first slot and leaves the other two empty, which is why slot 1 has no
    // status object name below.
    SetCards(gSettingsKeyTarvexOptionCards, {"3", "0", "0"});
    std::unique_ptr<cYKBox> box(new cYKBox(nullptr, nullptr));
    Pump();
    // The status object is found by its registered name and belongs to the engine, so the pointer
    // is good only until box.reset(). Both casts give null when the object is missing or of
    // another type, which the assertion below catches.
    auto* status = dynamic_cast<cVOQOptionCardStatus*>(
        gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("VOQ Option Card Status. Option Card, 01")));
    auto* scenes = dynamic_cast<cNetObject*>(box->GetSceneManager());
    ASSERT_TRUE(status && scenes);
    ASSERT_EQ(box->GetAudioCore()->GetOptionCardStatusObjectName(0), std::string(status->GetName()));
    EXPECT_EQ(box->GetAudioCore()->GetOptionCardStatusObjectName(1), nullptr);
    ASSERT_TRUE(status->GetEnableRedundant());

    mProbe->ClearReceived();
    // The same two bytes name the scene here and in the recall.
    Send(*scenes, cSceneManager::STORE_COMMAND, {0, 4});
    ASSERT_EQ(mProbe->ReceivedWith(M_REPLY_OK).size(), 1u);
    // Both settings are moved away from what the scene holds, so the recall has to bring back each
    // of them.
    Send(*status, VOQ::P_ENABLE_REDUNDANT, {0});
    Send(*status, VOQ::P_INPUT_ROUTING_MODE, {1});
    ASSERT_FALSE(status->GetEnableRedundant());

    Send(*scenes, cSceneManager::RECALL_PARAMETER, {0, 4});
    EXPECT_TRUE(status->GetEnableRedundant());
    EXPECT_EQ(status->GetInputRoutingMode(), 0);
    // The engine goes while the fixture's router and probe still exist, and Pump() delivers what
    // it sent on its way out.
    box.reset();
    Pump();
}
