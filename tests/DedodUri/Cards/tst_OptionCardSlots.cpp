/*
 * Checks how the slot manager turns the card ids in the settings into drivers, output enables,
 * status objects and the published slot list. The settings must be in place before the manager is
 * built, because the slots are filled from them at that point. First-generation ids share one
 * adapter driver and are stored as 24, while the adapter keeps the real id, which is the one
 * published. Further tests cover short, unreadable and unsupported settings, work without a USB
 * device and the frames written over a manager's life.
 */
#include "ZEMCommon/cAESXLRCard.h"
#include "ZEMCommon/cGigaVOQOptionCard.h"
#include "ZEMCommon/cMADIOptionCardDriver.h"
#include "ZEMCommon/cOptionCardDriverBase.h"
#include "ZEMCommon/cPortBAdapter.h"
#include "ZEMCommon/cPortBPlusManager.h"
#include "ZEMCommon/cQuorlMADICardDriver.h"
#include "ZEMCommon/cV3Card.h"
#include "ZEMCommon/cVOQOptionCardDriver.h"
#include "ZEMCommon/cVOQOptionCardStatus.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "DedodUri/Cards/cOptionCardFixture.h"

#include <gtest/gtest.h>

#include <QString>

namespace OptionCardSlotsTest
{
// The Tarvex's and the surface's configuration bytes, as their roots pass them.
constexpr UBYTE cTarvex[] = {3, 0, 0x28, 0x4D, 0x53, 0x29, 0x51, 0x0A, 0x52, 0x2A, 0x38};
// Byte 0 is the number of slots and byte 1 the first port, so this one describes two slots on
// ports 3 and 4.
constexpr UBYTE cSurface[] = {2, 3, 0x12, 0x16, 0x11, 0x08, 0x01, 0x21, 0, 0, 0x0F};
} // namespace OptionCardSlotsTest

class OptionCardSlots : public cOptionCardFixture
{
protected:
    // The manager's drivers sit on the fixture's bus, so they are removed before the base
    // teardown.
    void TearDown() override
    {
        mManager.reset();
        cOptionCardFixture::TearDown();
    }
    cPortBPlusManager& BuildTarvex()
    {
        // The new manager is built before reset deletes the old one, so a test that builds several
        // has to reset mManager in between or two of them share the bus for a while. The 11 is the
        // length of the configuration, which the pointer does not carry.
        mManager.reset(cPortBPlusManager::Create(mBus.get(), OptionCardSlotsTest::cTarvex, 11,
                                                 OptionCardProtocol::cTarvexDiscoveryName));
        return *mManager;
    }
    cPortBPlusManager& BuildSurface()
    {
        mManager.reset(cPortBPlusManager::Create(mBus.get(), OptionCardSlotsTest::cSurface, 11,
                                                 OptionCardProtocol::cSurfaceDiscoveryName));
        return *mManager;
    }
    // The slot list as a new subscriber of 4096 receives it.
    std::vector<UBYTE> SlotList()
    {
        // Earlier answers are dropped, so that the single message expected below belongs to this
        // subscription.
        mProbe->ClearReceived();
        // 4096 is the method under which the probe receives the list; the method it subscribes to
        // on the discovery object is P_SLOT_LIST.
        Subscribe(*mManager->GetDiscoveryObject(), *mProbe, 4096, OptionCardProtocol::P_SLOT_LIST, true);
        const std::vector<cKVNetMessage> received = mProbe->ReceivedWith(4096);
        return received.size() == 1 ? Bytes(received[0]) : std::vector<UBYTE>{};
    }

    std::unique_ptr<cPortBPlusManager> mManager;
};

TEST_F(OptionCardSlots, TarvexList_StoresAdapterIdsAs24_PublishesRealIds)
{
    // The texts are hexadecimal: "1A" is 26 and "1C" is 28. The 3 belongs to a first-generation
    // card and is stored as 24.
    SetCards(gSettingsKeyTarvexOptionCards, {"3", "1A", "1C"});
    cPortBPlusManager& manager = BuildTarvex();
    EXPECT_EQ(manager.GetCardID(0), 24);
    EXPECT_EQ(manager.GetCardID(1), 26);
    EXPECT_EQ(manager.GetCardID(2), 28);
    // Only slots 0 to 2 exist here; an index past them reads as no card.
    EXPECT_EQ(manager.GetCardID(3), 0);

    auto* adapter = dynamic_cast<cPortBAdapter*>(manager.GetDriver(0));
    ASSERT_NE(adapter, nullptr);
    // The stored 24 no longer tells which card is fitted, so the real id has to come from the
    // adapter.
    EXPECT_EQ(adapter->GetOptionCardId(), 3);
    EXPECT_NE(dynamic_cast<cVOQOptionCardDriver*>(adapter->GetCardDriver()), nullptr);
    auto* quorl = dynamic_cast<cPortBPlusMADIMk2Driver*>(manager.GetDriver(1));
    ASSERT_NE(quorl, nullptr);
    EXPECT_EQ(quorl->GetName(), "Port B MADI Mk2 Status - Port 2");
    EXPECT_NE(dynamic_cast<cPortBPlusAesXlr*>(manager.GetDriver(2)), nullptr);
    // Every slot with a driver has its outputs enabled.
    EXPECT_EQ(manager.GetOutputEnableMask(), 0x00);
    // The slot count comes first, then a port and a card id for each slot: port 0 has 3, port 1
    // has 26 and port 2 has 28.
    EXPECT_EQ(SlotList(), (std::vector<UBYTE>{3, 0, 3, 1, 26, 2, 28}));
}

namespace OptionCardSlotsTest
{
// Which driver a slot holds, and behind the adapter which first-generation driver.
enum eDriver
{
    eNone,
    eAdapter,
    eGigaVOQ,
    eWavesV3,
    eMADIMk2,
    eAesXlr,
    eEthersound,
    eVOQ,
    eMADI,
    eDante,
    eWaves,
};

// Names the driver by its dynamic type, so the table can state its expectation as a plain value.
eDriver SlotDriverKind(cOptionCardDriverBase* driver)
{
    if (driver == nullptr)
        return eNone;
    if (dynamic_cast<cPortBAdapter*>(driver) != nullptr)
        return eAdapter;
    if (dynamic_cast<cPortBPlusGigaVOQ*>(driver) != nullptr)
        return eGigaVOQ;
    if (dynamic_cast<cPortBPlusWaves3*>(driver) != nullptr)
        return eWavesV3;
    if (dynamic_cast<cPortBPlusMADIMk2Driver*>(driver) != nullptr)
        return eMADIMk2;
    if (dynamic_cast<cPortBPlusAesXlr*>(driver) != nullptr)
        return eAesXlr;
    // A driver of some other type also ends up as eNone. The table test still notices it if its
    // outputs are enabled, because a row with eNone expects the slot to stay disabled.
    return eNone;
}

// Does the same for the card driver behind an adapter, where null is normal: several adapter ids
// have no driver of their own.
eDriver AdapterDriverKind(cOptionCardDriverBase* driver)
{
    if (driver == nullptr)
        return eNone;
    if (dynamic_cast<cEthersoundOptionCardDriver*>(driver) != nullptr)
        return eEthersound;
    if (dynamic_cast<cVOQOptionCardDriver*>(driver) != nullptr)
        return eVOQ;
    if (dynamic_cast<cMADIOptionCardDriver*>(driver) != nullptr)
        return eMADI;
    if (dynamic_cast<cDanteOptionCardDriver*>(driver) != nullptr)
        return eDante;
    if (dynamic_cast<cWavesOptionCardDriver*>(driver) != nullptr)
        return eWaves;
    return eNone;
}

// One row of the table. For example, "B" is stored as 24, gives an adapter in the slot and a Dante
// driver behind it, while "11" is stored as 17 and gives a gigaVOQ driver directly.
struct sCardRow
{
    const char* mSetting;
    UBYTE mStoredId;
    eDriver mSlotDriver;
    // Compared only when the slot holds an adapter; the other rows carry eNone as a filler.
    eDriver mAdapterDriver;
};

// Every card id of the slot table, the ids around it and those between its
// rows: what slot 0 of the Tarvex stores, which driver it makes, and behind
// the adapter which card driver.
const sCardRow cCardRows[] = {
    {"0", 0, eNone, eNone},      {"1", 1, eNone, eNone},      {"2", 24, eAdapter, eEthersound},
    {"3", 24, eAdapter, eVOQ},   {"4", 24, eAdapter, eMADI},  {"5", 24, eAdapter, eNone},
    {"6", 24, eAdapter, eNone},  {"7", 24, eAdapter, eNone},  {"8", 24, eAdapter, eEthersound},
    {"9", 24, eAdapter, eNone},  {"A", 24, eAdapter, eNone},  {"B", 24, eAdapter, eDante},
    {"C", 24, eAdapter, eNone},  {"D", 24, eAdapter, eNone},  {"E", 24, eAdapter, eWaves},
    {"F", 24, eAdapter, eWaves}, {"10", 16, eNone, eNone},    {"11", 17, eGigaVOQ, eNone},
    {"12", 18, eWavesV3, eNone}, {"13", 19, eNone, eNone},    {"17", 23, eNone, eNone},
    {"19", 25, eGigaVOQ, eNone}, {"1A", 26, eMADIMk2, eNone}, {"1B", 27, eNone, eNone},
    {"1C", 28, eAesXlr, eNone},  {"1D", 29, eAesXlr, eNone},  {"1E", 30, eAesXlr, eNone},
    {"1F", 31, eAesXlr, eNone},  {"20", 32, eNone, eNone},    {"FF", 255, eNone, eNone},
};
} // namespace OptionCardSlotsTest

TEST_F(OptionCardSlots, EveryCardIdMakesItsDriver_AdapterIdsStoredAs24_RealIdPublished)
{
    using namespace OptionCardSlotsTest;
    for (const sCardRow& row : cCardRows)
    {
        SCOPED_TRACE(row.mSetting);
        // The other two slots stay empty, so the enable mask and the slot list depend on this row
        // alone.
        SetCards(gSettingsKeyTarvexOptionCards, {row.mSetting, "0", "0"});
        cPortBPlusManager& manager = BuildTarvex();
        EXPECT_EQ(manager.GetCardID(0), row.mStoredId);
        EXPECT_EQ(SlotDriverKind(manager.GetDriver(0)), row.mSlotDriver);
        auto* adapter = dynamic_cast<cPortBAdapter*>(manager.GetDriver(0));
        // Reads the text as hexadecimal, just as the settings are read, so "1A" is expected as 26.
        const UBYTE realId = UBYTE(QString(row.mSetting).toUInt(nullptr, 16));
        if (adapter != nullptr)
        {
            EXPECT_EQ(adapter->GetOptionCardId(), realId);
            EXPECT_EQ(AdapterDriverKind(adapter->GetCardDriver()), row.mAdapterDriver);
        }
        // A slot with a driver has its outputs enabled; the others stay disabled.
        EXPECT_EQ(manager.GetOutputEnableMask(), row.mSlotDriver == eNone ? 0x70 : 0x60);
        // The id is published whether or not a driver was made: "10" gives no driver but is listed
        // as 16.
        EXPECT_EQ(SlotList(), (std::vector<UBYTE>{3, 0, realId, 1, 0, 2, 0}));
        // Removes the drivers before the next row's manager is built on the same bus.
        mManager.reset();
    }
}

TEST_F(OptionCardSlots, SurfaceList_ShortListLeavesTheSecondSlotEmpty)
{
    // One entry for two slots: the missing one counts as no card and is not an error.
    SetCards(gSettingsKeySurfaceOptionCards, {"11"});
    cPortBPlusManager& manager = BuildSurface();
    EXPECT_EQ(manager.GetFirstPort(), 3);
    EXPECT_EQ(manager.GetCardID(0), 17);
    EXPECT_EQ(manager.GetCardID(1), 0);
    EXPECT_EQ(manager.GetDriver(1), nullptr);
    EXPECT_NE(dynamic_cast<cPortBPlusGigaVOQ*>(manager.GetDriver(0)), nullptr);
    manager.CreateNetObjects(*mStorage);
    // Slot 0 is on port 3, and the object's name counts ports from one, hence "Port 4".
    EXPECT_NE(gRegistryRouter->LookupHandle("Port B Giga VOQ Status - Port 4"), KVNet::cNoHandle);
    EXPECT_EQ(SlotList(), (std::vector<UBYTE>{2, 3, 17, 4, 0}));
}

TEST_F(OptionCardSlots, SettingsTexts_ParsedAsHexOutsideTheTableNoCard)
{
    // Unparsable, beyond a byte, outside the table, and first-generation ids
    // with no driver of their own.
    SetCards(gSettingsKeyTarvexOptionCards, {"zz", "1FF", "5"});
    cPortBPlusManager& manager = BuildTarvex();
    EXPECT_EQ(manager.GetCardID(0), 0);
    EXPECT_EQ(manager.GetCardID(1), 0);
    EXPECT_EQ(manager.GetCardID(2), 24);
    EXPECT_EQ(manager.GetDriver(0), nullptr);
    auto* adapter = dynamic_cast<cPortBAdapter*>(manager.GetDriver(2));
    ASSERT_NE(adapter, nullptr);
    // Id 5 still gets its adapter, but there is no card driver behind it, so callers have to
    // expect null here.
    EXPECT_EQ(adapter->GetCardDriver(), nullptr);
    // The list reports the real id 5 even though nothing drives that card.
    EXPECT_EQ(SlotList(), (std::vector<UBYTE>{3, 0, 0, 1, 0, 2, 5}));
}

TEST_F(OptionCardSlots, Id6_AdapterWithoutDriver_NoObjectAndFilterDoesNothing)
{
    SetCards(gSettingsKeyTarvexOptionCards, {"6", "0", "0"});
    cPortBPlusManager& manager = BuildTarvex();
    EXPECT_TRUE(mTrace.Contains("Option card NYI, mOptionCardId = 0x6"));
    ASSERT_NE(manager.GetDriver(0), nullptr);
    manager.CreateNetObjects(*mStorage);
    EXPECT_EQ(manager.GetDriver(0)->GetNetObject(), nullptr);
    // The slot has a driver but no network object to pass the filter to, and 7 is past the last
    // slot. Both calls have to return without effect.
    manager.SetRecallFilter(0, true);
    manager.SetRecallFilter(7, true);
}

TEST_F(OptionCardSlots, VOQCard_StatusObjectPerPortAndRecallFilterReachesIt)
{
    SetCards(gSettingsKeyTarvexOptionCards, {"0", "3", "0"});
    cPortBPlusManager& manager = BuildTarvex();
    manager.CreateNetObjects(*mStorage);
    // The object is asked for through the slot's driver, which is the adapter, so this also covers
    // its passing on of the card driver's object.
    auto* status = dynamic_cast<cVOQOptionCardStatus*>(manager.GetDriver(1)->GetNetObject());
    ASSERT_NE(status, nullptr);
    EXPECT_STREQ(status->GetName(), "VOQ Option Card Status. Option Card, 02");
    manager.SetRecallFilter(1, true);
    // This recall respects the filter, so the record must be dropped and the default receive port
    // stay false.
    Send(*status, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1, 0, 1});
    EXPECT_FALSE(status->GetDefaultRXPort());
}

TEST_F(OptionCardSlots, SettingTheSlotListIsRefused)
{
    SetCards(gSettingsKeyTarvexOptionCards, {"3", "0", "0"});
    BuildTarvex();
    // Well formed, with a count and three port and id pairs, so the refusal is not due to the
    // message's shape.
    Send(*mManager->GetDiscoveryObject(), OptionCardProtocol::P_SLOT_LIST, {3, 0, 4, 1, 4, 2, 4});
    EXPECT_TRUE(mTrace.Contains("Option Card ID cannot be set"));
    EXPECT_EQ(SlotList(), (std::vector<UBYTE>{3, 0, 3, 1, 0, 2, 0}));
}

TEST_F(OptionCardSlots, Offline_BuildAndTeardownWriteNothing)
{
    SetCards(gSettingsKeyTarvexOptionCards, {"3", "1A", "1C"});
    // No device has been attached at this point, and none may be needed to build, tick or remove
    // the drivers.
    BuildTarvex();
    mManager->CreateNetObjects(*mStorage);
    mBus->KickerTick();
    mManager.reset();
    // Every slot driver, and what sits behind the adapter, has left the bus along with the
    // manager.
    EXPECT_EQ(mBus->GetNumberOfDrivers(), 0);
    EXPECT_EQ(mDevice, nullptr);
}

TEST_F(OptionCardSlots, WithADevice_PinsAndTheAdaptersProgramRegisterFrame)
{
    // Attached before the manager is built, so that the frames written during construction are
    // recorded as well.
    cRecordingUSBDevice& device = AttachDevice();
    SetCards(gSettingsKeyTarvexOptionCards, {"2", "0", "0"});
    BuildTarvex();
    // Removed before the comparison, so the expected list covers the manager's whole life,
    // teardown included.
    mManager.reset();
    // The addresses come from cTarvex: 0x38 is its last byte, 0x4D its fourth and 0x53 its fifth.
    // The order matters too, as the set-up pin has to be low around the register write.
    const std::vector<std::vector<UBYTE>> expected = {
        {0, 5, 11, 0x38, 0},                                                // set-up pin low
        {0x00, 0x0B, 0x02, 0x00, 0x00, 0x00, 0x01, 0x53, 0x15, 0x00, 0xFF}, // program register of slot 0
        {0, 5, 11, 0x38, 1},                                                // set-up pin high
        {0, 5, 11, 0x4D, 1},                                                // control pin high at the end
    };
    EXPECT_EQ(device.mWrites, expected);
}

TEST_F(OptionCardSlots, ShortConfigurationBuildsNoSlots)
{
    // Only 4 of the 11 bytes are announced. The count of 3 in byte 0 must then be ignored, since
    // the bytes describing the slots may not be read.
    mManager.reset(cPortBPlusManager::Create(mBus.get(), OptionCardSlotsTest::cTarvex, 4, "Short Slots"));
    EXPECT_EQ(mManager->GetNumberOfSlots(), 0);
    // With no slots even index 0 is out of range: it reads as no card and leaves the trace checked
    // below.
    EXPECT_EQ(mManager->GetCardID(0), 0);
    EXPECT_TRUE(mTrace.Contains("Invalid SlotNumber"));
}
