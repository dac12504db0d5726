#include "ZEMEditor/RemoteConnection/cRemoteOptionCardManager.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "cSlotListStandIn.h"

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace
{
class RemoteOptionCardManagerTest : public cRouterFixture
{
protected:
    // Pumps straight after posting, so a test can check the manager's state as soon as this
    // returns.
    void Send(const cRemoteOptionCardManager& manager, const std::vector<UBYTE>& payload)
    {
        Post(manager.GetHandle(), OptionCardProtocol::P_SLOT_LIST, payload.data(), int(payload.size()));
        Pump();
    }
};
} // namespace

TEST_F(RemoteOptionCardManagerTest, LinksEachDiscoveryObjectToItselfWithSync)
{
    cLinkCommandRecorder recorder;
    cRemoteOptionCardManager manager(false);
    manager.CreateConnection("desk/", OptionCardProtocol::cSurfaceDiscoveryName, 0);
    manager.CreateConnection("rack/", OptionCardProtocol::cTarvexDiscoveryName, 1);
    // Both links end at the manager's own object. The last argument of CreateConnection shows up
    // as the remove value, 0 for the first link and 1 for the second.
    const std::vector<std::string> expected = {
        "desk/Surface Option Card Discovery 0x1000 -> Editor Option Card Manager 0x1000 sync 1 remove 0 "
        "bidirectional 0",
        "rack/Dedoduri Option Card Discovery 0x1000 -> Editor Option Card Manager 0x1000 sync 1 remove 1 "
        "bidirectional 0",
    };
    EXPECT_EQ(recorder.Lines(), expected);
}

TEST_F(RemoteOptionCardManagerTest, OverlongPathIsCutWithATrace)
{
    cTraceCapture capture(false);
    cLinkCommandRecorder recorder;
    cRemoteOptionCardManager manager(true);
    const std::string host(140, 'h');
    manager.CreateConnection(host + "/", OptionCardProtocol::cTarvexDiscoveryName, 0);
    ASSERT_EQ(recorder.Commands().size(), 1u);
    // The 140-character host alone exceeds the 127 characters kept, so the slash and the whole
    // object name are lost. The link command is still sent.
    EXPECT_EQ(std::string(recorder.Commands()[0].mSourcePath), host.substr(0, 127));
    EXPECT_TRUE(capture.Contains("Source Path name truncated due to a possible buffer overflow"));
    EXPECT_FALSE(capture.Contains("Destination Path name truncated"));
}

TEST_F(RemoteOptionCardManagerTest, TarvexAloneCompletesWithItsOwnReport)
{
    cRemoteOptionCardManager manager(true);
    QSignalSpy received(&manager, &cRemoteOptionCardManager::OptionCardsReceived);
    EXPECT_EQ(manager.OptionCardId(1), 0);
    // Passing true to the constructor makes this single report enough for the signal. Slot 3 is
    // not in the list and reads 0, the same as slot 2, which is reported with id 0.
    Send(manager, {3, 0, 3, 1, 4, 2, 0});
    EXPECT_EQ(received.count(), 1);
    EXPECT_EQ(manager.OptionCardId(0), 3);
    EXPECT_EQ(manager.OptionCardId(1), 4);
    EXPECT_EQ(manager.OptionCardId(2), 0);
    EXPECT_EQ(manager.OptionCardId(3), 0);
}

TEST_F(RemoteOptionCardManagerTest, WithASurfaceBothReportsAreNeeded_ARepeatedSlotReplacesItsId)
{
    cRemoteOptionCardManager manager(false);
    QSignalSpy received(&manager, &cRemoteOptionCardManager::OptionCardsReceived);
    Send(manager, {3, 0, 3, 1, 4, 2, 0});
    // A second report from the same unit does not stand in for the missing one: slot 0 goes from 3
    // to 11 at once, yet the signal waits for slots 3 and 4.
    Send(manager, {3, 0, 11, 1, 4, 2, 17});
    EXPECT_EQ(received.count(), 0);
    EXPECT_EQ(manager.OptionCardId(0), 11);
    Send(manager, {2, 3, 25, 4, 26});
    EXPECT_EQ(received.count(), 1);
    EXPECT_EQ(manager.OptionCardId(2), 17);
    EXPECT_EQ(manager.OptionCardId(4), 26);
    // A card changed while connected reports again.
    Send(manager, {2, 3, 0, 4, 26});
    EXPECT_EQ(received.count(), 2);
    EXPECT_EQ(manager.OptionCardId(3), 0);
}

TEST_F(RemoteOptionCardManagerTest, MalformedSlotListsAreRefusedAndKeepWhatIsStored)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
    };
    // A list needs 1 + 2 * count bytes, so a count of 3 requires 7 and the 5 supplied are refused.
    // Valid slots run from 0 to 4, making 5 the first one out of range.
    const sCase cases[] = {
        {"empty", {}, "payload of 0 bytes is shorter than 1"},
        {"no entries", {0}, "Option card slot list with no entries refused"},
        {"no entries, bytes after", {0, 1, 9}, "Option card slot list with no entries refused"},
        {"count beyond the payload", {3, 0, 9, 1, 9}, "payload of 5 bytes is shorter than 7"},
        {"slot 5", {2, 0, 9, 5, 9}, "Option card slot list naming slot 5 refused"},
        {"slot 255", {1, 255, 9}, "Option card slot list naming slot 255 refused"},
    };
    for (const sCase& c : cases)
    {
        cRemoteOptionCardManager manager(true);
        // Stores a known id first. The spy is attached afterwards so that the signal from this
        // valid report is not counted.
        Send(manager, {1, 0, 3});
        QSignalSpy received(&manager, &cRemoteOptionCardManager::OptionCardsReceived);
        cTraceCapture capture(false);
        Send(manager, c.mPayload);
        EXPECT_TRUE(capture.Contains(c.mTrace)) << c.mWhat;
        EXPECT_EQ(received.count(), 0) << c.mWhat;
        // In the slot 5 case the first entry is valid and would set slot 0 to 9. Still reading 3
        // shows that a list is refused whole, not applied up to the bad entry.
        EXPECT_EQ(manager.OptionCardId(0), 3) << c.mWhat;
        EXPECT_EQ(manager.OptionCardId(1), 0) << c.mWhat;
    }
}

TEST_F(RemoteOptionCardManagerTest, SyncedLinksBringBothUnitsReports)
{
    cSlotListStandIn tarvex(OptionCardProtocol::cTarvexDiscoveryName, {3, 0, 3, 1, 0, 2, 4});
    cSlotListStandIn surface(OptionCardProtocol::cSurfaceDiscoveryName, {2, 3, 17, 4, 0});
    cRemoteOptionCardManager manager(false);
    QSignalSpy received(&manager, &cRemoteOptionCardManager::OptionCardsReceived);
    manager.CreateConnection("", OptionCardProtocol::cSurfaceDiscoveryName, 0);
    manager.CreateConnection("", OptionCardProtocol::cTarvexDiscoveryName, 0);
    // Delivery over the links may take several ticks, so the loop stops at the first signal and
    // gives up after ten.
    for (int tick = 0; tick < 10 && received.isEmpty(); ++tick)
        Tick();
    EXPECT_EQ(received.count(), 1);
    const UBYTE expected[cRemoteOptionCardManager::cNumberOfSlots] = {3, 0, 4, 17, 0};
    for (UBYTE slot = 0; slot < cRemoteOptionCardManager::cNumberOfSlots; ++slot)
        EXPECT_EQ(manager.OptionCardId(slot), expected[slot]) << int(slot);
}
