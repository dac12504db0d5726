/*
 * Checks the MADI option card from its bit conversions up to its stored settings. A message to the
 * status object is range checked, kept in a storage file, passed to the driver's configuration and
 * announced to subscribers; a refused one changes nothing and is not announced. Build acts as a
 * restart, since it opens the same storage file again with a new driver and status object. Records
 * of two versions are recalled in the tests, and the last one follows the driver's pending update
 * through a USB exchange.
 */
#include "DedodUri/Cards/cOptionCardFixture.h"
#include "ZEMCommon/cMADICommon.h"
#include "ZEMCommon/cMADIOptionCardDriver.h"
#include "ZEMCommon/cMADIOptionCardStatus.h"

#include <gtest/gtest.h>

namespace MADI = MADIProtocol;

TEST(MADICommon, Conversions)
{
    struct sRxCase
    {
        UBYTE mFlags[4];
        UBYTE mValue;
        UBYTE mByte;
    };
    // The flags fill the low four bits, the first in bit 0, and the value's low four bits go above
    // them. In the first row flags 1, 0, 1, 0 give 5 and 0x1A gives 0xA, so the byte is 0xA5 and
    // bit 4 of the value is lost.
    const sRxCase rxCases[] = {
        {{1, 0, 1, 0}, 0x1A, 0xA5},
        {{0, 0, 0, 0}, 0x00, 0x00},
        {{1, 1, 1, 1}, 0xFF, 0xFF},
        {{0, 1, 0, 0}, 0x03, 0x32},
    };
    for (const sRxCase& c : rxCases)
    {
        sMADIRxConfig config;
        std::copy(c.mFlags, c.mFlags + 4, config.mFlags);
        config.mValue = c.mValue;
        EXPECT_EQ(MADICommon::MADIRxConfigToUBYTE(config), c.mByte) << int(c.mValue);
    }

    // Eighteen set bits cover the whole status: seven for the channel count, hence 127, and eleven
    // flags.
    const sMADIStatus all = MADICommon::ULONGToMADIStatus(0x3FFFF);
    EXPECT_EQ(all.mChannelCount, 127);
    for (UBYTE flag : all.mFlags)
        EXPECT_EQ(flag, 1);
    // Bit 7 is the first flag, bit 17 the last; bits above are not read.
    const sMADIStatus some = MADICommon::ULONGToMADIStatus(0xFC0000 | (1u << 17) | (1u << 7) | 56);
    EXPECT_EQ(some.mChannelCount, 56);
    EXPECT_EQ(some.mFlags[0], 1);
    EXPECT_EQ(some.mFlags[10], 1);
    // Exactly two flags are set, which shows that neither the count bits below nor the bits above
    // leak into them.
    EXPECT_EQ(std::count(some.mFlags, some.mFlags + sMADIStatus::cFlags, 1), 2);
}

class MADIOptionCard : public cOptionCardFixture
{
protected:
    void SetUp() override
    {
        cOptionCardFixture::SetUp();
        mListener.reset(new cProbeObject("MADI listener", 8));
    }
    // The driver has pointers into the bus and the storage, so it goes before the base fixture's
    // teardown.
    void TearDown() override
    {
        mDriver.reset();
        mListener.reset();
        cOptionCardFixture::TearDown();
    }
    // Restarts the card on the same storage file, so settings sent before the call are read back
    // from it. The status object is replaced with the driver: a reference from an earlier call
    // must not be used afterwards.
    cMADIOptionCardStatus& Build()
    {
        // The old driver goes before the storage its objects were created in, and the old storage
        // is closed before the file is opened again.
        mDriver.reset();
        mStorage.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.FilePath("Cards.sram"), 0x1000, false, true));
        mDriver.reset(new cMADIOptionCardDriver(mBus.get(), 0x0A));
        mDriver->SetupCard();
        // Index 1 is the second card, which the object's name counts as 02.
        mDriver->CreateNetObjects(*mStorage, 1);
        Pump();
        return *mDriver->GetStatusObject();
    }
    // Takes the first data byte of each message, in the order received, so one comparison covers
    // values, order and count.
    std::vector<int> Heard(const cProbeObject& probe, UWORD method)
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : probe.ReceivedWith(method))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }
    using tReply = std::pair<UWORD, std::vector<UBYTE>>;
    static tReply Record(std::vector<UBYTE> bytes) { return {M_REPLY_OK, bytes}; }

    std::unique_ptr<cProbeObject> mListener;
    std::unique_ptr<cMADIOptionCardDriver> mDriver;
};

TEST_F(MADIOptionCard, BrokenStore_DefaultsReachTheDriverAndSurviveARestart)
{
    cMADIOptionCardStatus& status = Build();
    EXPECT_STREQ(status.GetName(), "MADI Set-up Option Card, 02");
    // The record is 15 bytes: version, sync source, redundant flag, BNC mode and input routing,
    // then four flags and a value for each of the two links.
    EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE), Record({2, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Sync 0, redundant (bit 2), BNC mode 3 (bits 3-4).
    EXPECT_EQ(mDriver->GetConfigurationByte(), 0x1C);
    EXPECT_TRUE(mDriver->IsUpdatePending());

    Send(status, MADI::P_SYNC_SOURCE, {2});
    // Build runs between the two messages, so the sync source has to survive two restarts and the
    // receive configurations one.
    Send(Build(), MADI::P_RX_CONFIGS, {1, 0, 0, 1, 0x15, 0, 1, 0, 0, 0x02});
    Build();
    // The earlier 0x1C with sync source 2 in its two low bits.
    EXPECT_EQ(mDriver->GetConfigurationByte(), 0x1E);
    EXPECT_EQ(mDriver->GetMADIRxConfig(0).mValue, 0x15);
    EXPECT_EQ(mDriver->GetMADIRxConfig(1).mFlags[1], 1);
    EXPECT_EQ(Ask(*mDriver->GetStatusObject(), M_ALL_GET_CURRENT_STORE),
              Record({2, 2, 1, 3, 0, 1, 0, 0, 1, 0x15, 0, 1, 0, 0, 0x02}));
}

// Sentinels that hold around a value the card cannot have: the whole record
// goes back to its defaults.
TEST_F(MADIOptionCard, StoredSyncSourceOutOfRange_SettingsReset)
{
    {
        // The enclosing block closes this manager before Build opens the same file.
        cNonVolatileStorageManager storage(mRoot.FilePath("Cards.sram"), 0x1000, false, true);
        // Blocks are found by their place in the allocation order, so these calls must follow the
        // status object's own order and sizes. A change of its stored fields has to be repeated
        // here, or the values land in the wrong blocks.
        auto* start = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        auto* sync = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
        // Allocated as the status object does: storage blocks are aligned.
        for (std::size_t size : {sizeof(UBYTE), sizeof(ULONG), sizeof(UBYTE), 2 * sizeof(sMADIRxConfig)})
            storage.AllocateBBSRAM(size);
        auto* end = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        *start = cMADIOptionCardStatus::cStartSentinel;
        *end = cMADIOptionCardStatus::cEndSentinel;
        *sync = 9;
    }
    cMADIOptionCardStatus& status = Build();
    EXPECT_TRUE(mTrace.Contains("stored sync source 9"));
    EXPECT_EQ(status.GetSyncSource(), 0);
    // The BNC mode was not written above, yet it reads 3: the default came back with the whole
    // record, not just for the sync source.
    EXPECT_EQ(status.GetAuxBNCMode(), 3);
}

TEST_F(MADIOptionCard, StatusMethods_VersionLengthRecallFilterTracking)
{
    cMADIOptionCardStatus& status = Build();
    for (UWORD method :
         {MADI::P_SYNC_SOURCE, MADI::P_AUX_BNC_MODE, MADI::P_RETIRED, MADI::P_INPUT_ROUTING, MADI::P_RX_CONFIGS})
        Subscribe(status, *mListener, method, method);

    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        bool mFilter;
        std::vector<UBYTE> mRecord;
        std::vector<UBYTE> mAfter; // get-status afterwards
        const char* mTrace;
    };
    // Differs from the defaults in the first link's configuration, so that a record which should
    // leave the configurations alone can be told from one that resets them.
    const std::vector<UBYTE> start = {2, 0, 1, 3, 0, 1, 0, 0, 0, 0x02, 0, 0, 0, 0, 0};
    const std::vector<UBYTE> full = {2, 1, 0, 1, 0x40, 1, 1, 0, 0, 0x07, 0, 0, 1, 1, 0x0C};
    // In the version 1 row, 3, 1 and 0 are the sync source, redundant flag and BNC mode, byte 4
    // (0x99) is skipped and 0x22 becomes the routing. The reply is in version 2 form with the
    // first link's configuration still in place. Rows that end in the start record are refusals.
    const sCase cases[] = {
        {"version 2 applied", M_ALL_SET_CURRENT_STORE, false, full, full, nullptr},
        {"version 1: routing from byte 5, receive configurations kept",
         M_ALL_SET_CURRENT_STORE,
         false,
         {1, 3, 1, 0, 0x99, 0x22},
         {2, 3, 1, 0, 0x22, 1, 0, 0, 0, 0x02, 0, 0, 0, 0, 0},
         nullptr},
        {"version 3",
         M_ALL_SET_CURRENT_STORE,
         false,
         {3, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         start,
         "Mismatched version numbers"},
        {"version 2 of version 1's length", M_ALL_SET_CURRENT_STORE, false, {2, 1, 0, 1, 0, 0}, start, nullptr},
        {"sync source beyond its two bits",
         M_ALL_SET_CURRENT_STORE,
         false,
         {2, 4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         start,
         "sync source 4, aux BNC mode 1 refused"},
        {"recall while filtered", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, true, full, start, nullptr},
        {"recall while not filtered", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, false, full, full, nullptr},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Puts the card back to a known state. The listener is cleared after this, so the notices
        // it causes are not counted for the case.
        Send(status, M_ALL_SET_CURRENT_STORE, start);
        mListener->ClearReceived();
        // The capture collects over all the cases, so what counts is the increase and not the
        // total.
        const int traced = c.mTrace ? mTrace.CountPrinted(c.mTrace) : 0;
        status.SetRecallFilter(c.mFilter);
        Send(status, c.mMethod, c.mRecord);
        EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE), Record(c.mAfter));
        if (c.mTrace)
            EXPECT_EQ(mTrace.CountPrinted(c.mTrace), traced + 1);
        // A record is taken whole or not at all: an applied one announces its settings once, a
        // refused one announces none of those checked.
        const bool applied = c.mAfter != start;
        EXPECT_EQ(Heard(*mListener, MADI::P_SYNC_SOURCE).size(), applied ? 1u : 0u);
        EXPECT_EQ(Heard(*mListener, MADI::P_RETIRED), applied ? std::vector<int>{0} : std::vector<int>{});
        // Version 1 carries no receive configurations, so applying it must not announce any.
        EXPECT_EQ(mListener->ReceivedWith(MADI::P_RX_CONFIGS).size(), applied && c.mRecord[0] == 2 ? 1u : 0u);
    }
    status.SetRecallFilter(false);

    // 18 then 15: fail while unchanged, the record once changed.
    Send(status, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Ask(status, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (tReply{M_REPLY_FAIL, {}}));
    Send(status, MADI::P_INPUT_ROUTING, {5});
    // Byte 4 of the record is the input routing, so the 5 just sent is expected here.
    EXPECT_EQ(Ask(status, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).second[4], 5);
    Send(status, M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_EQ(Ask(status, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_OK);
}

TEST_F(MADIOptionCard, Settings_RangeCheckedAndBNCMode2KeptAs3)
{
    cMADIOptionCardStatus& status = Build();
    Subscribe(status, *mListener, MADI::P_AUX_BNC_MODE, MADI::P_AUX_BNC_MODE);
    Subscribe(status, *mListener, MADI::P_SYNC_SOURCE, MADI::P_SYNC_SOURCE);

    Send(status, MADI::P_AUX_BNC_MODE, {1});
    Send(status, MADI::P_AUX_BNC_MODE, {2});
    // The listener hears the value that was kept, 3, and not the 2 that was sent.
    EXPECT_EQ(Heard(*mListener, MADI::P_AUX_BNC_MODE), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE).second[3], 3);
    EXPECT_EQ(mDriver->GetConfigurationByte() & 0x18, 0x18);

    // Values beyond two bits are refused, traced and not passed on.
    Send(status, MADI::P_AUX_BNC_MODE, {4});
    Send(status, MADI::P_SYNC_SOURCE, {7});
    EXPECT_TRUE(mTrace.Contains("aux BNC mode 4 out of range"));
    EXPECT_TRUE(mTrace.Contains("sync source 7 out of range"));
    EXPECT_EQ(Heard(*mListener, MADI::P_AUX_BNC_MODE), (std::vector<int>{1, 3}));
    EXPECT_TRUE(Heard(*mListener, MADI::P_SYNC_SOURCE).empty());
    EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE).second[1], 0);
    // The driver checks the ranges itself too, so a direct call cannot spill into neighbouring
    // bits of the configuration byte.
    EXPECT_FALSE(mDriver->SetSyncSource(4));
    EXPECT_FALSE(mDriver->SetAuxBNCMode(9));
    EXPECT_EQ(mDriver->GetConfigurationByte(), 0x1C);

    // A new subscriber reads each stored value.
    mProbe->ClearReceived();
    Subscribe(status, *mProbe, MADI::P_ENABLE_REDUNDANT, MADI::P_ENABLE_REDUNDANT, true);
    Subscribe(status, *mProbe, MADI::P_RX_CONFIGS, MADI::P_RX_CONFIGS, true);
    // The redundant flag was not touched in this test, so the subscriber reads its default, 1.
    EXPECT_EQ(Heard(*mProbe, MADI::P_ENABLE_REDUNDANT), std::vector<int>{1});
    ASSERT_EQ(mProbe->ReceivedWith(MADI::P_RX_CONFIGS).size(), 1u);
    EXPECT_EQ(mProbe->ReceivedWith(MADI::P_RX_CONFIGS)[0].mLength, MADI::cRxConfigsLength);
}

TEST_F(MADIOptionCard, Exchange_ConvertsReceiveConfigurationsWhenAnUpdateIsPending)
{
    Build();
    sMADIRxConfig config;
    config.mFlags[0] = 1;
    config.mValue = 0x03;
    mDriver->SetMADIRxConfig(config, 7); // any link but 0 is link 2
    EXPECT_TRUE(mDriver->USBSetup());
    // Index 1 is link 2: value 3 goes into the high half and the first flag into bit 0, giving
    // 0x31.
    EXPECT_EQ(mDriver->GetRxConfigByte(1), 0x31);
    EXPECT_EQ(mDriver->GetRxConfigByte(0), 0x00);
    // The setup and return complete the exchange, so the next setup finds nothing left to send.
    mDriver->USBReturn();
    EXPECT_FALSE(mDriver->USBSetup());
    // Asking for link 1's status asks for an update; link 2's does not.
    mDriver->GetMADIStatus(1);
    EXPECT_FALSE(mDriver->IsUpdatePending());
    // This getter also has an effect: reading index 0 marks an update as pending. The count is
    // still 0, as no status has come in.
    EXPECT_EQ(mDriver->GetMADIStatus(0).mChannelCount, 0);
    EXPECT_TRUE(mDriver->IsUpdatePending());
}
