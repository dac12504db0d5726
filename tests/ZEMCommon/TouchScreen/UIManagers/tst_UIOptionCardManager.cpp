/*
 * Feeds slot lists to the option card manager as if they came from a unit and looks at what it
 * builds from them. Each list goes in as a message and is pumped through, after which the manager
 * holds a card object per reported slot, emits a signal per entry applied and passes the card's
 * channel limits to the socket model. The model may be missing when a list arrives or be set
 * later, and the tests cover both orders.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/OptionCards/cOptionCard.h"
#include "ZEMCommon/TouchScreen/OptionCards/cVOQOptionCard.h"

#include <QSignalSpy>

#include <string>
#include <tuple>
#include <vector>

namespace
{
// Records each call in order. The slot is widened to int, so that whole calls can be compared as
// tuples of slot, inputs, outputs, offset and AES flag.
class cRecordingSocketModel : public iIOPortSizeListener
{
public:
    void SetIOPortSizeAndAES(UBYTE slot, int inputs, int outputs, int offset, bool aes) override
    {
        mCalls.emplace_back(slot, inputs, outputs, offset, aes);
    }
    std::vector<std::tuple<int, int, int, int, bool>> mCalls;
};

class UIOptionCardManagerTest : public cRouterFixture
{
protected:
    // The payload is a count followed by that many pairs of slot and card id, so {1, 0, 3} reports
    // card id 3 in slot 0. The pump has it handled before this returns.
    void Send(const std::vector<UBYTE>& payload)
    {
        Post(mManager->GetHandle(), OptionCardProtocol::P_SLOT_LIST, payload.data(), int(payload.size()));
        Pump();
    }
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mManager = new cUIOptionCardManager("rack/", "desk/");
        mManager->SetIOPortSizeListener(&mSockets);
    }
    void TearDown() override
    {
        // Deleted before the router fixture is taken down, and while mSockets, whose address it
        // holds, is still alive.
        delete mManager;
        cRouterFixture::TearDown();
    }

    cRecordingSocketModel mSockets;
    cUIOptionCardManager* mManager = nullptr;
};
} // namespace

TEST_F(UIOptionCardManagerTest, LinksBothDiscoveryObjectsBehindTheirPrefixes)
{
    // Must be in place before the assignments are made, as it sees only commands issued during its
    // life.
    cLinkCommandRecorder recorder;
    mManager->CreateStaticAssignments();
    const std::vector<std::string> expected = {
        "rack/Dedoduri Option Card Discovery 0x1000 -> UI Option Card Manager 0x1000 sync 1 remove 0 bidirectional 0",
        "desk/Surface Option Card Discovery 0x1000 -> UI Option Card Manager 0x1000 sync 1 remove 0 bidirectional 0",
    };
    EXPECT_EQ(recorder.Lines(), expected);
}

TEST_F(UIOptionCardManagerTest, EachReportedSlotGetsItsCardObject)
{
    QSignalSpy discovered(mManager, &cUIOptionCardManager::PortBCardIDDiscovered);
    EXPECT_EQ(mManager->GetOptionCard(0), nullptr);
    // Four entries: slot 0 has id 3, slot 4 has id 4, slot 2 has id 63 and slot 1 has id 29. Slot
    // 3 is not reported. Id 63 stands for no known card but still gets an object and a signal.
    Send({4, 0, 3, 4, 4, 2, 63, 1, 29});
    EXPECT_EQ(discovered.count(), 4);

    cVOQOptionCard* voq = mManager->GetVOQOptionCard(0);
    ASSERT_NE(voq, nullptr);
    EXPECT_STREQ(voq->GetName(), "VOQ Option Card, Port 1");
    ASSERT_NE(mManager->GetOptionCard(4), nullptr);
    // The type has to be asked for: this object's name does not say that the card is MADI. Ports
    // in names count from one, so slot 4 is port 5.
    EXPECT_EQ(mManager->GetOptionCard(4)->GetType(), OptionCardProtocol::eMADI);
    EXPECT_STREQ(mManager->GetOptionCard(4)->GetName(), "No Option Card, Port 5");
    EXPECT_EQ(mManager->GetOptionCard(2)->GetType(), OptionCardProtocol::eNoOptionCard);
    EXPECT_EQ(mManager->GetOptionCard(1)->GetType(), OptionCardProtocol::eAesXlr1In4Out);
    // The reported id is kept as it came, even where the type falls back to no card.
    EXPECT_EQ(mManager->GetOptionCardId(2), 63);
    ASSERT_EQ(mSockets.mCalls.size(), 4u);
    // Calls follow the order of the entries, so slot 1 is the fourth. Its card has 1 AES XLR in
    // and 4 out, and with two channels per connector that makes 2 inputs and 8 outputs.
    EXPECT_EQ(mSockets.mCalls[3], std::make_tuple(1, 2, 8, 0, true));
}

TEST_F(UIOptionCardManagerTest, ANewReportReplacesTheCard_TheOldOneStaysValidOutOfTheRegistry)
{
    Send({1, 0, 3});
    cOptionCard* first = mManager->GetOptionCard(0);
    ASSERT_NE(first, nullptr);
    QSignalSpy discovered(mManager, &cUIOptionCardManager::PortBCardIDDiscovered);
    // The same id again still makes a new object and a signal. Callers that hold the old pointer
    // can go on reading it, but must fetch the card again to get the current one.
    Send({1, 0, 3});
    cOptionCard* second = mManager->GetOptionCard(0);
    EXPECT_EQ(discovered.count(), 1);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->IsRegistered());
    EXPECT_FALSE(first->IsRegistered());
    EXPECT_EQ(first->GetType(), OptionCardProtocol::eVOQ);
    Send({1, 0, 4});
    EXPECT_EQ(mManager->GetOptionCard(0)->GetType(), OptionCardProtocol::eMADI);
    EXPECT_STREQ(mManager->GetOptionCard(0)->GetName(), "No Option Card, Port 1");
}

TEST_F(UIOptionCardManagerTest, BadSlotListsAndEntriesAreRefusedWithATrace)
{
    // Puts a Dante card in slot 3, which has to survive all the lists that follow.
    Send({1, 3, 11});
    QSignalSpy discovered(mManager, &cUIOptionCardManager::PortBCardIDDiscovered);
    cTraceCapture capture(false);
    Send({});
    // Three entries need 7 bytes and only 4 are sent. The list is refused as a whole, so even its
    // complete first pair leaves slot 0 empty. A count of zero, by contrast, is a valid list and
    // prints nothing, hence two traces for three lists.
    Send({3, 0, 4, 1});
    Send({0});
    EXPECT_EQ(discovered.count(), 0);
    EXPECT_EQ(capture.CountPrinted("shorter than"), 2);
    EXPECT_EQ(mManager->GetOptionCard(0), nullptr);

    // A slot of 5 or more is skipped; the other entries still apply.
    Send({2, 5, 4, 4, 26});
    EXPECT_TRUE(capture.Contains("Port out of range"));
    EXPECT_EQ(discovered.count(), 1);
    EXPECT_EQ(mManager->GetOptionCard(4)->GetType(), OptionCardProtocol::eQuorl);
    EXPECT_EQ(mManager->GetOptionCard(3)->GetType(), OptionCardProtocol::eDante);
}

TEST_F(UIOptionCardManagerTest, VOQCardOnlyWhereOneIsFitted)
{
    Send({1, 4, 4});
    cTraceCapture capture(false);
    // Three ways of having no VOQ card: another card in slot 4, nothing reported for slot 1 and a
    // slot number out of range. Each returns null with the same trace.
    EXPECT_EQ(mManager->GetVOQOptionCard(4), nullptr);
    EXPECT_EQ(mManager->GetVOQOptionCard(1), nullptr);
    EXPECT_EQ(mManager->GetVOQOptionCard(7), nullptr);
    EXPECT_EQ(capture.CountPrinted("Option card is not VOQ"), 3);
}

TEST_F(UIOptionCardManagerTest, WithoutASocketModelTheCardIsStillReplaced)
{
    mManager->SetIOPortSizeListener(nullptr);
    QSignalSpy discovered(mManager, &cUIOptionCardManager::PortBCardIDDiscovered);
    cTraceCapture capture(false);
    Send({1, 2, 17});
    EXPECT_TRUE(capture.Contains("Socket Manager not constructed"));
    EXPECT_EQ(discovered.count(), 1);
    EXPECT_EQ(mManager->GetOptionCard(2)->GetType(), OptionCardProtocol::eGigaVOQ);
}

// Cards reported before the socket model exists (their links are made with
// sync as soon as the manager is) are no error: the model set later is told
// the limits of every slot reported so far, the latest card of each.
TEST_F(UIOptionCardManagerTest, ASocketModelSetLater_IsToldTheLimitsOfTheCardsReportedBefore)
{
    mManager->SetIOPortSizeListener(nullptr);
    cTraceCapture capture(false);
    Send({2, 0, 3, 1, 29});
    Send({1, 1, 4});
    // The lack of a model may be mentioned in the trace, but not as an error.
    EXPECT_FALSE(capture.Contains("ERROR: Socket Manager"));
    EXPECT_TRUE(mSockets.mCalls.empty());

    mManager->SetIOPortSizeListener(&mSockets);
    std::vector<std::tuple<int, int, int, int, bool>> expected;
    // One call per reported slot, in slot order. Slot 1 was reported twice and appears once, with
    // the limits of the MADI card that replaced the AES one.
    for (UBYTE slot : {0, 1})
    {
        const cOptionCard* card = mManager->GetOptionCard(slot);
        expected.emplace_back(slot, card->GetMaximumSupportedInputChannels(), card->GetMaximumSupportedOutputChannels(),
                              0, card->IsAES());
    }
    EXPECT_EQ(mSockets.mCalls, expected);
    EXPECT_EQ(mManager->GetOptionCard(1)->GetType(), OptionCardProtocol::eMADI);

    // From then on each report goes to it at once.
    Send({1, 4, 4});
    // The two calls made on setting the model plus this one.
    EXPECT_EQ(mSockets.mCalls.size(), 3u);
}

// Every card id the units report: the card type the manager builds for it
// and that type's display name; any id not listed is no card.
TEST_F(UIOptionCardManagerTest, EveryCardIdGivesItsTypeAndName)
{
    struct sRow
    {
        UBYTE id;
        int type;
        const char* name;
    };
    std::vector<sRow> rows = {
        {2, 1, "Ethersound"},
        {3, 2, "VOQ"},
        {4, 3, "MADI"},
        {6, 4, "RUX"},
        {8, 1, "Ethersound"},
        {11, 5, "Dante"},
        {14, 6, "Waves"},
        {15, 6, "Waves"},
        {17, 7, "gigaVOQ"},
        {18, 8, "Waves V3"},
        {25, 9, "fibreVOQ"},
        {26, 14, "Quorl"},
        {28, 10, "AES XLR 0 In 5 Out"},
        {29, 11, "AES XLR 1 In 4 Out"},
        {30, 12, "AES XLR 2 In 3 Out"},
        {31, 13, "AES XLR 3 In 2 Out"},
    };
    // Ids in the gaps of the table, just past its end and at the top of the byte range, all of
    // which fall back to type 0.
    for (const int other : {0, 1, 5, 7, 9, 10, 12, 13, 16, 19, 20, 21, 22, 23, 24, 27, 32, 255})
        rows.push_back({UBYTE(other), 0, "No I/O Port Card Fitted"});
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(int(row.id));
        // The same slot is used for each row, so each card also replaces the one before it.
        Send({1, 0, row.id});
        const cOptionCard* card = mManager->GetOptionCard(0);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(int(card->GetType()), row.type);
        EXPECT_EQ(card->GetOptionCardName(), QString::fromLatin1(row.name));
        // Only id 3 yields a VOQ card object. The gigaVOQ and fibreVOQ cards, ids 17 and 25, do
        // not count as one.
        EXPECT_EQ(mManager->GetVOQOptionCard(0) != nullptr, row.id == 3);
    }
}
