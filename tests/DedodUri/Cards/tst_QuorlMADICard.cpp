/*
 * Runs the port B MADI Mk2 driver and its status object on the fixture's bus, with the settings
 * kept in a storage file. Build() creates the driver and hands back its status object; the tests
 * then change settings by messages to that object or by calling the driver's setters, and read
 * them back either way. A refused change is checked by the stored values staying as they were,
 * usually together with a trace line. Routing is checked as channel map entries, against a table
 * computed here, and as words in the router once Exchange() has polled the driver. The settings
 * file outlives a driver, so a second Build() starts from what the first one stored.
 */
#include "DedodUri/Cards/cOptionCardFixture.h"
#include "ZEMCommon/cQuorlMADICardDriver.h"
#include "ZEMCommon/cQuorlMADICardStatus.h"
#include "ZEMCommon/cFPGALoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

namespace Quorl = QuorlProtocol;
using tQuorl = cPortBPlusMADIMk2Driver;

namespace
{
// Router ports computed from the card's layout rather than read from the
// driver's table: pair p is at 3p, its two links at 3p + 1 and 3p + 2.
int QuorlPairPort(int link)
{
    return 3 * (link / 2);
}
// Link 5 is the second link of pair 2: its pair port is 6 and its own port is 6 + 1 + 1 = 8.
int QuorlOwnPort(int link)
{
    return QuorlPairPort(link) + 1 + link % 2;
}

struct sExpectedEntry
{
    int mSourcePort;
    int mSourceChannel;
    int mDestinationPort;
    int mDestinationChannel;
};

// The channel map for the given routing, entry by entry, from what each
// router destination must hear.
std::map<int, sExpectedEntry> QuorlExpectedMap(const std::vector<int>& inputs, const std::vector<int>& banks,
                                               const std::vector<int>& rxValues)
{
    // Keys are router indexes: 0-127 feed the console, 128-383 feed the pair ports and 384-639
    // feed the links' own ports. Indexes from 640 up get no entry, which the caller reads as "must
    // be unused".
    std::map<int, sExpectedEntry> map;
    for (int console = 0; console < 128; ++console)
    {
        const int block = console / 32;
        const int link = inputs[std::size_t(block)];
        // A pair port carries 64 channels, and a block takes 32 of them. With a receive value of 0
        // on the link, the block's parity picks the half; with any other value, the link's parity
        // does. Block 1 fed from link 6 takes channels 32-63 of port 9 when the value is 0, but
        // channels 0-31 when it is 7.
        const bool secondHalf = rxValues[std::size_t(link)] == 0 ? block % 2 == 1 : link % 2 == 1;
        map[console] = {QuorlPairPort(link), console % 32 + (secondHalf ? 32 : 0), 12, console};
    }
    for (int link = 0; link < 8; ++link)
        for (int c = 0; c < 32; ++c)
        {
            const int bank = banks[std::size_t(link)];
            const int half = link % 2 == 1 ? 32 : 0;
            // Each link is fed twice from its bank, once through the pair port and once through
            // its own port, and on the pair port an odd link is 32 channels further on at both
            // ends. For link 3 on bank 2, entry 224 takes channel 96 of port 12 to channel 32 of
            // port 3, while entry 480 takes channel 64 to channel 0 of port 5.
            map[128 + 32 * link + c] = {12, 32 * bank + c + half, QuorlPairPort(link), c + half};
            map[384 + 32 * link + c] = {12, 32 * bank + c, QuorlOwnPort(link), c};
        }
    return map;
}

// Lays out the bytes in the order the configuration message uses: 4 redundancy flags, one per
// pair, 4 input links, one per block, 8 output banks, one per link, then 40 receive bytes, 56 in
// all. Nothing checks the list sizes, so a caller passing a shorter list shifts everything after
// it.
std::vector<UBYTE> QuorlConfig(std::vector<UBYTE> redundant, std::vector<UBYTE> inputs, std::vector<UBYTE> outputs,
                               std::vector<UBYTE> rx = std::vector<UBYTE>(40, 0))
{
    std::vector<UBYTE> bytes = redundant;
    bytes.insert(bytes.end(), inputs.begin(), inputs.end());
    bytes.insert(bytes.end(), outputs.begin(), outputs.end());
    bytes.insert(bytes.end(), rx.begin(), rx.end());
    return bytes;
}
} // namespace

class QuorlMADICard : public cOptionCardFixture
{
protected:
    void SetUp() override
    {
        cOptionCardFixture::SetUp();
        mListener.reset(new cProbeObject("Quorl listener", 4));
    }
    void TearDown() override
    {
        // The driver was built on the fixture's bus, so it has to go before the fixture takes its
        // own objects down.
        mDriver.reset();
        mListener.reset();
        cOptionCardFixture::TearDown();
    }
    // Can be called again within a test. The old driver is released before the storage manager it
    // was given, and the manager before the same file is opened anew, so the new driver finds the
    // settings the old one left. The returned reference belongs to the driver and dies with it at
    // the next Build() or reset.
    cPortBPlusMADIMk2Status& Build()
    {
        mDriver.reset();
        mStorage.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.FilePath("Cards.sram"), 0x1000, false, true));
        mDriver.reset(new tQuorl(mBus.get(), 0x51, 0x0A, 1, "Port B MADI Mk2 Status - Port 2"));
        mDriver->CreateNetObjects(*mStorage, 1);
        Pump();
        return *mDriver->GetStatusObject();
    }
    std::vector<UBYTE> Config(const cPortBPlusMADIMk2Status& status)
    {
        // The record is two leading bytes, the version and the sync source link, followed by the
        // 56 configuration bytes. A reply shorter than two bytes is returned whole, so that a
        // failed request shows up as a mismatch instead of forming an invalid range.
        const std::vector<UBYTE> record = Ask(status, M_ALL_GET_CURRENT_STORE).second;
        return record.size() < 2 ? record : std::vector<UBYTE>(record.begin() + 2, record.end());
    }
    // Runs the driver's exchange until it rests.
    void Exchange()
    {
        // The eight polls are a fixed bound, so a driver that never rests cannot hang the test.
        // USBReturn() is called only after a USBSetup() that reported something to exchange.
        for (int poll = 0; poll < 8; ++poll)
            if (mDriver->USBSetup())
                mDriver->USBReturn();
    }

    std::unique_ptr<cProbeObject> mListener;
    std::unique_ptr<tQuorl> mDriver;
};

// What a card without usable settings comes up with: all pairs redundant, so inputs name only
// first links (0 and 2) and both links of a pair share a bank.
const std::vector<UBYTE> cQuorlDefaultConfig = QuorlConfig({1, 1, 1, 1}, {0, 0, 2, 2}, {0, 0, 2, 2, 0, 0, 2, 2});

TEST_F(QuorlMADICard, BrokenStore_DefaultRecordAndPairConfiguration)
{
    cPortBPlusMADIMk2Status& status = Build();
    EXPECT_STREQ(status.GetName(), "Port B MADI Mk2 Status - Port 2");
    EXPECT_EQ(mDriver->GetNetObject(), &status);
    EXPECT_EQ(status.ConfigMessageLength(), 56);
    std::vector<UBYTE> record = {1, 0};
    record.insert(record.end(), cQuorlDefaultConfig.begin(), cQuorlDefaultConfig.end());
    EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE), (std::pair<UWORD, std::vector<UBYTE>>{M_REPLY_OK, record}));
    // Every pair redundant; inputs take pairs 0 and 1 only.
    EXPECT_EQ(mDriver->GetPairConfiguration(0), 0x04);
    EXPECT_EQ(mDriver->GetPairConfiguration(1), 0x64);
    EXPECT_EQ(mDriver->GetPairConfiguration(2), 0x04);
    EXPECT_EQ(mDriver->GetPairConfiguration(3), 0x04);
    // Moving the sync source to link 5 shows in the configuration byte of pair 0, which goes from
    // 0x04 to 0xA4.
    EXPECT_TRUE(mDriver->SetSyncSourceLinkNumber(5));
    EXPECT_EQ(mDriver->GetPairConfiguration(0), 0xA4);
}

TEST_F(QuorlMADICard, StatusMethods_VersionLengthRecallFilterTracking)
{
    cPortBPlusMADIMk2Status& status = Build();
    Subscribe(status, *mListener, Quorl::P_SYNC_SOURCE_LINK, Quorl::P_SYNC_SOURCE_LINK);
    Subscribe(status, *mListener, Quorl::P_CONFIGURATION, Quorl::P_CONFIGURATION);
    std::vector<UBYTE> rx(40, 0);
    // The fifth receive byte is the one read back below as mValue of link 0.
    rx[4] = 0x05;
    const std::vector<UBYTE> config = QuorlConfig({0, 1, 0, 0}, {1, 0, 4, 5}, {3, 3, 1, 1, 0, 2, 1, 0}, rx);
    // Version 1 and sync source link 6, ahead of the 56 configuration bytes: 58 bytes in all.
    std::vector<UBYTE> record = {1, 6};
    record.insert(record.end(), config.begin(), config.end());

    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        bool mFilter;
        std::vector<UBYTE> mRecord;
        bool mApplied;
        const char* mTrace;
    };
    std::vector<UBYTE> shortRecord(record.begin(), record.end() - 1);
    std::vector<UBYTE> longRecord = record;
    longRecord.push_back(0);
    std::vector<UBYTE> version2 = record;
    version2[0] = 2;
    const sCase cases[] = {
        {"58 bytes", M_ALL_SET_CURRENT_STORE, false, record, true, nullptr},
        {"57 bytes", M_ALL_SET_CURRENT_STORE, false, shortRecord, false, "Problem with message length"},
        {"59 bytes", M_ALL_SET_CURRENT_STORE, false, longRecord, false, "Problem with message length"},
        {"version 2", M_ALL_SET_CURRENT_STORE, false, version2, false, "Mismatched version numbers"},
        {"filtered recall", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, true, record, false, nullptr},
        {"recall", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, false, record, true, nullptr},
    };
    std::vector<UBYTE> defaults = {1, 0};
    defaults.insert(defaults.end(), cQuorlDefaultConfig.begin(), cQuorlDefaultConfig.end());
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Each case starts from the defaults. Otherwise the record applied by the first case would
        // still be stored, and a refusal could not be told from a success. The announcements this
        // causes are dropped before the case itself is sent.
        Send(status, M_ALL_SET_CURRENT_STORE, defaults);
        mListener->ClearReceived();
        // The trace keeps growing through the test and two cases expect the same text, so the
        // count before and after is compared; a mere search would let the 59 byte case pass on the
        // line printed for the 57 byte one.
        const int traced = c.mTrace ? mTrace.CountPrinted(c.mTrace) : 0;
        status.SetRecallFilter(c.mFilter);
        Send(status, c.mMethod, c.mRecord);
        EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE).second, c.mApplied ? record : defaults);
        if (c.mTrace)
            EXPECT_EQ(mTrace.CountPrinted(c.mTrace), traced + 1);
        EXPECT_EQ(mListener->ReceivedWith(Quorl::P_SYNC_SOURCE_LINK).size(), c.mApplied ? 1u : 0u);
        const std::vector<cKVNetMessage> announced = mListener->ReceivedWith(Quorl::P_CONFIGURATION);
        ASSERT_EQ(announced.size(), c.mApplied ? 1u : 0u);
        if (c.mApplied)
            EXPECT_EQ(Bytes(announced[0]), config);
    }
    // The last case was applied, so the getters below read its record: block 3 takes link 5 and
    // link 5 carries bank 2.
    status.SetRecallFilter(false);
    EXPECT_EQ(mDriver->GetSyncSourceLinkNumber(), 6);
    EXPECT_EQ(mDriver->GetInputRouting(3), 5);
    EXPECT_EQ(mDriver->GetOutputRouting(5), 2);
    EXPECT_EQ(mDriver->GetMADIRxConfig(0).mValue, 0x05);

    // With change tracking on and nothing changed since, the update request fails with no data.
    // Once the sync link is set it answers with the record, whose second byte is the new link.
    Send(status, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Ask(status, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE),
              (std::pair<UWORD, std::vector<UBYTE>>{M_REPLY_FAIL, {}}));
    Send(status, Quorl::P_SYNC_SOURCE_LINK, {2});
    EXPECT_EQ(Ask(status, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).second[1], 2);

    // New subscribers: 4097 and 4098 answer, anything else is traced.
    mProbe->ClearReceived();
    Subscribe(status, *mProbe, Quorl::P_CONFIGURATION, Quorl::P_CONFIGURATION, true);
    ASSERT_EQ(mProbe->ReceivedWith(Quorl::P_CONFIGURATION).size(), 1u);
    EXPECT_EQ(Bytes(mProbe->ReceivedWith(Quorl::P_CONFIGURATION)[0]), config);
    Subscribe(status, *mProbe, Quorl::P_CARD_STATUS, Quorl::P_CARD_STATUS, true);
    EXPECT_TRUE(mTrace.Contains("No matching method at this level."));
}

TEST_F(QuorlMADICard, ConfigurationMessage_RelayedUnchangedOrRefusedAndCorrected)
{
    cPortBPlusMADIMk2Status& status = Build();
    Subscribe(status, *mListener, Quorl::P_CONFIGURATION, Quorl::P_CONFIGURATION);
    // Acceptable as a whole: only pair 2 is redundant, its block comes from first link 4, and
    // links 4 and 5 share bank 1.
    const std::vector<UBYTE> config = QuorlConfig({0, 0, 1, 0}, {2, 3, 4, 6}, {1, 2, 3, 0, 1, 1, 3, 2});
    Send(status, Quorl::P_CONFIGURATION, config);
    ASSERT_EQ(mListener->ReceivedWith(Quorl::P_CONFIGURATION).size(), 1u);
    EXPECT_EQ(Bytes(mListener->ReceivedWith(Quorl::P_CONFIGURATION)[0]), config);
    EXPECT_EQ(Config(status), config);

    // Block 2 from the second link of redundant pair 2 and a redundant pair
    // with two banks: both routings stay, the rest is taken, and every
    // subscriber hears what the card now has.
    mListener->ClearReceived();
    // Making pair 0 redundant clashes with banks 1 and 2 on links 0 and 1, and block 2 now asks
    // for link 5, the second link of redundant pair 2.
    const std::vector<UBYTE> refused = QuorlConfig({1, 0, 1, 0}, {0, 2, 5, 6}, {1, 2, 3, 3, 1, 0, 3, 2});
    Send(status, Quorl::P_CONFIGURATION, refused);
    EXPECT_TRUE(mTrace.Contains("Input block 2, cannot route from second link of pair 2 that is in redundant mode."));
    EXPECT_TRUE(mTrace.Contains("Link 1, outputs in a pair must have the same output routing when in redundant mode."));
    const std::vector<UBYTE> kept = QuorlConfig({1, 0, 1, 0}, {2, 3, 4, 6}, {1, 2, 3, 0, 1, 1, 3, 2});
    EXPECT_EQ(Config(status), kept);
    ASSERT_EQ(mListener->ReceivedWith(Quorl::P_CONFIGURATION).size(), 1u);
    EXPECT_EQ(Bytes(mListener->ReceivedWith(Quorl::P_CONFIGURATION)[0]), kept);

    // A short message and a sync link beyond the links are refused.
    Send(status, Quorl::P_CONFIGURATION, std::vector<UBYTE>(config.begin(), config.end() - 1));
    // Links run from 0 to 7, so 8 is the first value refused. The sync link is not part of the
    // configuration message, which is why it is read from the full record below.
    Send(status, Quorl::P_SYNC_SOURCE_LINK, {8});
    EXPECT_TRUE(mTrace.Contains("Invalid MADI Sync Source Link Number"));
    EXPECT_EQ(Config(status), kept);
    EXPECT_EQ(Ask(status, M_ALL_GET_CURRENT_STORE).second[1], 0);
}

TEST_F(QuorlMADICard, RoutingChecks_RefusalsChangeNothing)
{
    Build();
    // The defaults make all pairs redundant. Switching that off first leaves the pair named by a
    // case as the only one that can cause a refusal.
    const UBYTE noRedundancy[4] = {0, 0, 0, 0};
    for (UBYTE pair = 0; pair < 4; ++pair)
        mDriver->SetEnableRedundant(pair, noRedundancy[pair] != 0);
    struct sInputCase
    {
        // A value of 4 or more, here 9, means that no pair is made redundant and the range check
        // alone is under test.
        UBYTE mRedundantPair;
        UBYTE mSources[4];
        const char* mTrace;
    };
    const sInputCase inputs[] = {
        {0, {1, 0, 2, 2}, "Input block 0, cannot route from second link of pair 0 that is in redundant mode."},
        {3, {0, 0, 2, 7}, "Input block 3, cannot route from second link of pair 3 that is in redundant mode."},
        {9, {0, 8, 2, 2}, "Input block 1, source 8 out of range."},
    };
    for (const sInputCase& c : inputs)
    {
        SCOPED_TRACE(c.mTrace);
        if (c.mRedundantPair < 4)
            mDriver->SetEnableRedundant(c.mRedundantPair, true);
        EXPECT_FALSE(mDriver->SetInputRouting(c.mSources, true));
        EXPECT_TRUE(mTrace.Contains(c.mTrace));
        // The whole routing is compared, not just the offending block, because a list is taken or
        // refused as one.
        for (UBYTE block = 0; block < 4; ++block)
            EXPECT_EQ(mDriver->GetInputRouting(block), block < 2 ? 0 : 2);
        if (c.mRedundantPair < 4)
            mDriver->SetEnableRedundant(c.mRedundantPair, false);
    }
    struct sOutputCase
    {
        UBYTE mRedundantPair;
        UBYTE mBanks[8];
        const char* mTrace;
    };
    const sOutputCase outputs[] = {
        {1,
         {0, 0, 1, 2, 0, 0, 0, 0},
         "Link 3, outputs in a pair must have the same output routing when in redundant mode."},
        {9, {0, 0, 0, 0, 0, 4, 0, 0}, "Link 5, output channel 4 out of range."},
    };
    for (const sOutputCase& c : outputs)
    {
        SCOPED_TRACE(c.mTrace);
        if (c.mRedundantPair < 4)
            mDriver->SetEnableRedundant(c.mRedundantPair, true);
        EXPECT_FALSE(mDriver->SetOutputRouting(c.mBanks, true));
        EXPECT_TRUE(mTrace.Contains(c.mTrace));
        // The first case also asks for bank 1 on link 2 and bank 0 on links 6 and 7, which are in
        // range, yet all of them stay at 2: one bad link refuses the list.
        const UBYTE stored[8] = {0, 0, 2, 2, 0, 0, 2, 2};
        for (UBYTE link = 0; link < 8; ++link)
            EXPECT_EQ(mDriver->GetOutputRouting(link), stored[link]);
        if (c.mRedundantPair < 4)
            mDriver->SetEnableRedundant(c.mRedundantPair, false);
    }
}

TEST_F(QuorlMADICard, SettersBeyondTheirArrays_RefusedWithATrace)
{
    Build();
    sMADIRxConfig config;
    config.mValue = 1;
    struct sCase
    {
        const char* mTrace;
        bool mResult;
    };
    // The setters run while this array is being filled, so all three calls are over before the
    // loop looks at results and traces. Each passes the first index past the end: 8 links, 4
    // pairs, 8 links.
    const sCase cases[] = {
        {"Invalid MADI Sync Source Link Number", mDriver->SetSyncSourceLinkNumber(8)},
        {"Invalid LinkPair", mDriver->SetEnableRedundant(4, true)},
        {"Invalid Link", mDriver->SetMADIRxConfig(8, config)},
    };
    for (const sCase& c : cases)
    {
        EXPECT_FALSE(c.mResult) << c.mTrace;
        EXPECT_TRUE(mTrace.Contains(c.mTrace)) << c.mTrace;
    }
    EXPECT_EQ(mDriver->GetSyncSourceLinkNumber(), 0);
    EXPECT_EQ(mDriver->GetPairConfiguration(3), 0x04);
    // Unlike the setters, this getter cannot refuse, so an index out of range is traced and
    // answered with the status of link 0.
    mDriver->GetMADIStatus(9);
    EXPECT_TRUE(mTrace.Contains("Invalid Link, returning status for Link 0"));
}

// The channel map against one computed from the card's layout.
TEST_F(QuorlMADICard, ChannelMap_MatchesAnIndependentComputation)
{
    Build();
    struct sCase
    {
        std::vector<int> mInputs;
        std::vector<int> mBanks;
        std::vector<int> mRxValues;
    };
    const sCase cases[] = {
        {{0, 0, 2, 2}, {0, 0, 2, 2, 0, 0, 2, 2}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {{2, 3, 4, 5}, {0, 1, 2, 3, 3, 2, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {{1, 6, 3, 0}, {1, 1, 0, 0, 3, 3, 2, 2}, {4, 2, 0, 1, 0, 0, 7, 0}},
    };
    // The cases feed blocks from second links and give the links of a pair different banks, both
    // of which are refused while the pair is redundant.
    for (UBYTE pair = 0; pair < 4; ++pair)
        mDriver->SetEnableRedundant(pair, false);
    for (const sCase& c : cases)
    {
        // All eight links are written, zeros included, so no receive value is left over from the
        // case before. This comes ahead of the routing calls because no exchange runs here, and a
        // receive change alone rebuilds the map only at the next poll.
        for (UBYTE link = 0; link < 8; ++link)
        {
            sMADIRxConfig config;
            config.mValue = UBYTE(c.mRxValues[link]);
            mDriver->SetMADIRxConfig(link, config);
        }
        // As many as the driver reads, whatever the case's lists hold.
        UBYTE inputs[4];
        UBYTE banks[8];
        ASSERT_EQ(c.mInputs.size(), std::size(inputs));
        ASSERT_EQ(c.mBanks.size(), std::size(banks));
        std::copy_n(c.mInputs.begin(), std::size(inputs), inputs);
        std::copy_n(c.mBanks.begin(), std::size(banks), banks);
        ASSERT_TRUE(mDriver->SetInputRouting(inputs, true));
        ASSERT_TRUE(mDriver->SetOutputRouting(banks, true));
        const std::map<int, sExpectedEntry> expected = QuorlExpectedMap(c.mInputs, c.mBanks, c.mRxValues);
        // Walks every router index, not only the expected ones, so an entry left in use by mistake
        // is caught as well.
        for (int index = 0; index < tQuorl::cRouterChannels; ++index)
        {
            const tQuorl::sChannelMapEntry& entry = mDriver->GetChannelMapEntry(UWORD(index));
            const auto found = expected.find(index);
            if (found == expected.end())
            {
                EXPECT_FALSE(entry.mInUse) << index;
                continue;
            }
            ASSERT_TRUE(entry.mInUse) << index;
            EXPECT_EQ(entry.mSourcePort, found->second.mSourcePort) << index;
            EXPECT_EQ(entry.mSourceChannel, found->second.mSourceChannel) << index;
            EXPECT_EQ(entry.mDestinationPort, found->second.mDestinationPort) << index;
            EXPECT_EQ(entry.mDestinationChannel, found->second.mDestinationChannel) << index;
        }
    }
    // Inputs 2, 3, 4, 5 with no receive values: block 0 from pair port 3 channels 0-31, block 1 from 32-63.
    EXPECT_EQ(QuorlExpectedMap({2, 3, 4, 5}, std::vector<int>(8, 0), std::vector<int>(8, 0)).at(32).mSourceChannel, 32);
}

TEST_F(QuorlMADICard, Exchange_WritesOnlyDirtyEntriesThenConfiguresThenRebuilds)
{
    Build();
    cFPGARouterUSBDriver& router = *mDriver->GetRouter();
    EXPECT_EQ(router.GetSelect(), 0x0A);
    EXPECT_EQ(router.GetCoefficientBase(), 7168);
    EXPECT_EQ(router.GetHeaderSize(), 5);
    // Written straight into the router behind the driver's back. A word that still holds it after
    // an exchange was not written by the driver; one that lost it was.
    const ULONG marker = 0xDEADBEEF;
    // The first pass writes every entry, the unused ones as cleared.
    router.WriteChannelMap(895, marker);
    Exchange();
    // A word holds the source port from bit 24 and the source channel from bit 13, plus 0x1000.
    // Entry 0 comes from port 0, channel 0, so it reads the same as the cleared entry 895.
    EXPECT_EQ(router.GetChannelMap(384), (12ul << 24) | 0x1000);
    EXPECT_EQ(router.GetChannelMap(0), 0x1000u);
    EXPECT_EQ(router.GetChannelMap(895), 0x1000u);
    EXPECT_FALSE(mDriver->IsConfigurationUpdatePending());

    // Link 0 to bank 1: only the entries whose source moved are written again.
    for (UWORD index : {UWORD(0), UWORD(128), UWORD(160), UWORD(384), UWORD(416), UWORD(895)})
        router.WriteChannelMap(index, marker);
    // Pair 0 is still redundant by default, so link 1 has to move to bank 1 together with link 0
    // or the list would be refused.
    const UBYTE banks[8] = {1, 1, 2, 2, 0, 0, 2, 2};
    ASSERT_TRUE(mDriver->SetOutputRouting(banks, true));
    Exchange();
    // Bank 1 starts at channel 32. Link 0 takes it from there on both paths (entries 128 and 384);
    // link 1 starts at 64 on the pair port (entry 160) but at 32 on its own port (entry 416).
    EXPECT_EQ(router.GetChannelMap(128), (12ul << 24) | (32ul << 13) | 0x1000);
    EXPECT_EQ(router.GetChannelMap(160), (12ul << 24) | (64ul << 13) | 0x1000);
    EXPECT_EQ(router.GetChannelMap(384), (12ul << 24) | (32ul << 13) | 0x1000);
    EXPECT_EQ(router.GetChannelMap(416), (12ul << 24) | (32ul << 13) | 0x1000);
    EXPECT_EQ(router.GetChannelMap(0), marker);
    EXPECT_EQ(router.GetChannelMap(895), marker);

    // A receive value change rebuilds the map at the next poll: with a value
    // on link 2, block 3 (odd) takes the link's first half.
    sMADIRxConfig config;
    config.mValue = 3;
    config.mFlags[2] = 1;
    mDriver->SetMADIRxConfig(2, config);
    EXPECT_TRUE(mDriver->IsRoutingChanged());
    EXPECT_TRUE(mDriver->USBSetup());
    // Read between setup and return: the value 3 and flag 2 are packed as 3 << 4 | 1 << 2 = 0x34.
    EXPECT_EQ(mDriver->GetRxConfigByte(2), 0x34);
    mDriver->USBReturn();
    EXPECT_EQ(mDriver->GetMADIStatus(3).mChannelCount, 0);
    Exchange();
    EXPECT_FALSE(mDriver->IsRoutingChanged());
    // Entry 96 is the first channel of block 3. It now comes from channel 0 of port 3 instead of
    // channel 32, while entry 0, fed by link 0, keeps the marker.
    EXPECT_EQ(router.GetChannelMap(96), (3ul << 24) | 0x1000);
    EXPECT_EQ(router.GetChannelMap(0), marker);
}

// Sentinels that hold around routing the card cannot take: defaults return.
TEST_F(QuorlMADICard, StoredRoutingTheCardRefuses_DefaultsRestored)
{
    cPortBPlusMADIMk2Status& status = Build();
    // Only second links feed the blocks, which is acceptable as long as no pair is redundant.
    Send(status, Quorl::P_CONFIGURATION, QuorlConfig({0, 0, 0, 0}, {1, 3, 5, 7}, {0, 1, 2, 3, 0, 1, 2, 3}));
    mDriver.reset();
    {
        // The inner scope closes this manager before Build() opens the file again.
        cNonVolatileStorageManager storage(mRoot.FilePath("Cards.sram"), 0x1000, false, true);
        // Allocated as the status object does: storage blocks are aligned.
        storage.AllocateBBSRAM(sizeof(UWORD));
        storage.AllocateBBSRAM(sizeof(UBYTE));
        // Blocks are found by allocation order alone, so the two allocations before this one must
        // keep their sizes and order for the pointer to land on the stored redundancy flags.
        auto* redundant = static_cast<UBYTE*>(storage.AllocateBBSRAM(4));
        redundant[0] = 1; // pair 0 redundant while block 0 takes link 1
    }
    cPortBPlusMADIMk2Status& rebuilt = Build();
    EXPECT_TRUE(mTrace.Contains("stored settings refused, defaults restored"));
    // The whole configuration returns to the defaults, not just the flag and the block that clash.
    EXPECT_EQ(Config(rebuilt), cQuorlDefaultConfig);
}
