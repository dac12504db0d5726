/*
 * Checks how the status manager takes in device status messages and single parameter messages for
 * two device positions, stores them, and tells its parent and its subscribers. A recording parent
 * notes each call with the state held at that moment, and two probes subscribe to the published
 * parameters, one of them also acting as sender. Presence and card changes are wrapped in a
 * changing and a changed call to the parent, while other fields go just to the subscribers.
 * Messages travel through a queue, so a test has to pump after sending and before it looks at the
 * result.
 */
#include "ZEMCommon/cDravexStatusManager.h"

#include "KVNet/Core/cDravexStatusManagerParent.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace DravexStatusManagerTest
{
// Records the parent calls with the card types and presence the manager holds
// at that moment, so a test sees whether the store fell between them.
class cRecordingParent : public cDravexStatusManagerParent
{
public:
    void DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE device) override
    {
        Record("changing", manager, device);
    }
    void DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE device) override
    {
        Record("changed", manager, device);
    }

    std::vector<std::string> mCalls;

private:
    // Builds a text such as "changed 0 P0030": the call, the position, P for present or - for
    // absent, then the card type of slots 0 to 3.
    void Record(const char* what, cDravexStatusManager* manager, UBYTE device)
    {
        std::string call = std::string(what) + " " + std::to_string(device) + " ";
        call += manager->IsDeviceConnected(device) ? "P" : "-";
        for (UBYTE slot = 0; slot < cDravexStatusManager::cNumberOfSlots; ++slot)
            call += std::to_string(manager->GetCardType(device, slot));
        mCalls.push_back(call);
    }
};

// A device status message of the expander link object, at the manager's start values.
struct sDeviceStatus
{
    std::array<UBYTE, cDravexStatusManager::cDeviceStatusLength> mBytes{};

    explicit sDeviceStatus(UBYTE position)
    {
        mBytes[0] = position;
        // The other bytes start at zero, but a zero board id would differ from the stored start
        // value of 255 and be published as a change.
        mBytes[cDravexStatusManager::cStatusBoardIdByte] = cDravexStatusManager::cNoBoard;
    }
    sDeviceStatus& Card(UBYTE slot, UBYTE card)
    {
        mBytes[cDravexStatusManager::cStatusFirstCardByte + slot] = card;
        return *this;
    }
    sDeviceStatus& Byte(int offset, UBYTE value)
    {
        mBytes[offset] = value;
        return *this;
    }
};
}

using namespace DravexStatusManagerTest;

class DravexStatusManager : public cRouterFixture
{
protected:
    using tManager = cDravexStatusManager;
    using tCalls = std::vector<std::string>;

    // The fixture has to be set up before any object is created on it. The probes are cleared at
    // the end, so whatever reached them during the setup does not count as a result of the test.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mManager.reset(new cDravexStatusManager(&mParent, "Dedoduri Dravex Status Manager"));
        mProbe.reset(new cProbeObject("Status Probe", tManager::cNumberOfParameters));
        mSender.reset(new cProbeObject("Status Sender", tManager::cNumberOfParameters));
        Pump();
        // Both probes hear every published parameter on the same method.
        for (UWORD method = tManager::P_PRESENT; method < PARAMETER_BASE + tManager::cNumberOfParameters; ++method)
        {
            Subscribe(*mManager, *mProbe, method, method);
            Subscribe(*mManager, *mSender, method, method);
        }
        mProbe->ClearReceived();
        mSender->ClearReceived();
    }
    // Releases the objects in reverse order of creation and before the fixture they work on is
    // taken down.
    void TearDown() override
    {
        mSender.reset();
        mProbe.reset();
        mManager.reset();
        cRouterFixture::TearDown();
    }

    // The method carries the position, counted from P_DEVICE_STATUS. A length below the full one
    // sends just the front part of the same bytes.
    void SendStatus(UBYTE position, const sDeviceStatus& status, int length = tManager::cDeviceStatusLength)
    {
        Post(mManager->GetHandle(), UWORD(tManager::P_DEVICE_STATUS + position), status.mBytes.data(), length);
        Pump();
    }
    // One byte on method, as from the sender probe.
    void SendByte(UWORD method, UBYTE value)
    {
        // The sender's handle goes along as the source, and the manager uses it to leave that
        // object out when it passes the message on.
        Post(mManager->GetHandle(), method, &value, 1, mSender->GetHandle());
        Pump();
    }
    // The probe's parameter messages as "method=value", in order.
    std::vector<std::string> Informs(const cProbeObject& probe) const
    {
        std::vector<std::string> informs;
        for (const cKVNetMessage& message : probe.Received())
            if (message.mMethod >= PARAMETER_BASE)
                informs.push_back(std::to_string(message.mMethod) + "=" +
                                  std::to_string(message.mLength ? message.GetDataBufferUBYTE(0) : -1));
        return informs;
    }

    // The manager is given a pointer to this parent. Declared first, the parent is destroyed last
    // and so outlives the manager even without the explicit reset.
    cRecordingParent mParent;
    std::unique_ptr<cDravexStatusManager> mManager;
    std::unique_ptr<cProbeObject> mProbe;
    std::unique_ptr<cProbeObject> mSender;
};

// The last argument of Subscribe asks for the current value straight away. Methods come in pairs,
// the even one for position 0 and the odd one for position 1, until the cards, where 4114 to 4117
// are position 0 and 4118 to 4121 position 1.
TEST_F(DravexStatusManager, StartValues_AnsweredToANewSubscriber)
{
    cProbeObject late("Late Probe", tManager::cNumberOfParameters);
    Pump();
    for (UWORD method : {UWORD(4098), UWORD(4101), UWORD(4103), UWORD(4112), UWORD(4121)})
        Subscribe(*mManager, late, method, method, true);
    EXPECT_EQ(Informs(late), (std::vector<std::string>{"4098=0", "4101=255", "4103=0", "4112=0", "4121=0"}));
    for (UBYTE position = 0; position < tManager::cNumberOfPositions; ++position)
    {
        EXPECT_FALSE(mManager->IsDeviceConnected(position));
        EXPECT_EQ(mManager->GetBoardId(position), 255);
        EXPECT_EQ(mManager->GetUpdateState(position), 0);
        for (UBYTE slot = 0; slot < tManager::cNumberOfSlots; ++slot)
            EXPECT_FALSE(mManager->IsCardFitted(position, slot));
    }
}

TEST_F(DravexStatusManager, StatusAsStored_InformsNobody_AndLeavesTheParentAlone)
{
    SendStatus(0, sDeviceStatus(0));
    SendStatus(1, sDeviceStatus(1));
    EXPECT_TRUE(mProbe->Received().empty());
    EXPECT_TRUE(mParent.mCalls.empty());
}

// One field differs from the stored state, so one parameter is sent and not the whole status.
TEST_F(DravexStatusManager, BoardIdAlone_InformsItsParameter_WithoutTheParent)
{
    SendStatus(0, sDeviceStatus(0).Byte(tManager::cStatusBoardIdByte, 4));
    EXPECT_EQ(Informs(*mProbe), (std::vector<std::string>{"4100=4"}));
    EXPECT_TRUE(mParent.mCalls.empty());
    EXPECT_EQ(mManager->GetBoardId(0), 4);
    EXPECT_EQ(mManager->GetBoardId(1), 255);
}

// Fields are published in the order of their parameters, not as one block. The parent hears of
// presence alone, and its two calls show - before and P after the store. No card parameter appears
// because no slot changed.
TEST_F(DravexStatusManager, StatusFields_InformedInOrder_PresenceAroundTheParent)
{
    sDeviceStatus status(1);
    status.Byte(tManager::cStatusPresentByte, 1).Byte(tManager::cStatusBoardIdByte, 1).Byte(14, 2);
    // Locked, PSU 1, PSU 2, link A (any non-zero), link B; 20 and 21 are not used.
    status.Byte(15, 1).Byte(16, 1).Byte(17, 1).Byte(18, 7).Byte(19, 1).Byte(20, 1).Byte(21, 1);
    // Link A was sent as 7 but is published as 4111=1, because a status flag is reduced to 0 or 1
    // before it is stored and published. The two unused bytes add no message.
    SendStatus(1, status);
    EXPECT_EQ(Informs(*mProbe), (std::vector<std::string>{"4099=1", "4101=1", "4103=2", "4105=1", "4107=1", "4109=1",
                                                          "4111=1", "4113=1"}));
    EXPECT_EQ(mParent.mCalls, (tCalls{"changing 1 -0000", "changed 1 P0000"}));
    EXPECT_TRUE(mManager->IsDeviceConnected(1));
    EXPECT_FALSE(mManager->IsDeviceConnected(0));
    EXPECT_EQ(mManager->GetUpdateState(1), 2);
    EXPECT_TRUE(mManager->IsLocked(1) && mManager->IsPSU1Good(1) && mManager->IsPSU2Good(1));
    EXPECT_TRUE(mManager->IsLinkA(1) && mManager->IsLinkB(1));
}

// Slots are handled one by one in rising order, each with its own pair of parent calls. The second
// changing call already shows the card of slot 1, and after each store all four cards are
// published, so 4115=1 appears twice and 4117 goes from 0 to 3.
TEST_F(DravexStatusManager, TwoCardSlotsChanged_ParentTwice_FourCardsInformedTwice)
{
    SendStatus(0, sDeviceStatus(0).Card(1, 1).Card(3, 3));
    EXPECT_EQ(mParent.mCalls, (tCalls{"changing 0 -0000", "changed 0 -0100", "changing 0 -0100", "changed 0 -0103"}));
    EXPECT_EQ(Informs(*mProbe), (std::vector<std::string>{"4114=0", "4115=1", "4116=0", "4117=0", "4114=0", "4115=1",
                                                          "4116=0", "4117=3"}));
    EXPECT_TRUE(mManager->IsAnalogueInputCard(0, 1));
    EXPECT_TRUE(mManager->IsDigitalInputCard(0, 3));
}

// One byte is missing at the end, yet even the fields that did arrive are ignored. Taking over a
// part would leave a mixture of old and new status.
TEST_F(DravexStatusManager, ShortStatus_RefusedWhole)
{
    cTraceCapture trace;
    sDeviceStatus status(0);
    status.Byte(tManager::cStatusPresentByte, 1).Byte(tManager::cStatusBoardIdByte, 1).Card(0, 1);
    SendStatus(0, status, tManager::cDeviceStatusLength - 1);
    EXPECT_TRUE(trace.Contains("shorter than 26"));
    EXPECT_TRUE(mProbe->Received().empty());
    EXPECT_TRUE(mParent.mCalls.empty());
    EXPECT_FALSE(mManager->IsDeviceConnected(0));
    EXPECT_FALSE(mManager->IsCardFitted(0, 0));
}

// A single card message is passed on as that one parameter, unlike a status message, which
// publishes all four cards. The sender is left out, since it already knows the value.
TEST_F(DravexStatusManager, CardMessage_StoredAroundTheParent_AndRelayedToTheOthers)
{
    SendByte(4115, 5);
    EXPECT_EQ(mParent.mCalls, (tCalls{"changing 0 -0000", "changed 0 -0500"}));
    EXPECT_TRUE(mManager->IsAnalogueInputCard(0, 1));
    EXPECT_EQ(Informs(*mProbe), (std::vector<std::string>{"4115=5"}));
    EXPECT_TRUE(mSender->Received().empty());

    // The same value again: relayed, the parent not told.
    mProbe->ClearReceived();
    SendByte(4115, 5);
    EXPECT_EQ(mParent.mCalls.size(), 2u);
    EXPECT_EQ(Informs(*mProbe), (std::vector<std::string>{"4115=5"}));
}

// The cases run in sequence on one manager, so the state builds up: presence is set first and each
// later parent call shows P, and the cards fill from 0000 to 9134. The order of the rows is
// therefore part of the expected texts.
TEST_F(DravexStatusManager, ParameterMessages_ReachTheirPosition)
{
    const struct
    {
        UWORD mMethod;
        UBYTE mValue;
        const char* mParent; // the parent's calls, "" for none
    } cases[] = {
        {4099, 1, "changing 1 -0000|changed 1 P0000"},
        {4101, 4, ""},
        {4103, 3, ""},
        {4105, 2, ""}, // a flag: any non-zero is set
        {4107, 1, ""},
        {4109, 1, ""},
        {4111, 1, ""},
        {4113, 1, ""},
        {4118, 9, "changing 1 P0000|changed 1 P9000"},
        {4119, 1, "changing 1 P9000|changed 1 P9100"},
        {4120, 3, "changing 1 P9100|changed 1 P9130"},
        {4121, 4, "changing 1 P9130|changed 1 P9134"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        mParent.mCalls.clear();
        mProbe->ClearReceived();
        SendByte(c.mMethod, c.mValue);
        std::string calls;
        for (const std::string& call : mParent.mCalls)
            calls += (calls.empty() ? "" : "|") + call;
        EXPECT_EQ(calls, c.mParent);
        // The message is relayed with the byte as it came, so the flag sent as 2 is heard as 2 by
        // the probe. Just the stored flag becomes 1, as the late subscriber below is told.
        EXPECT_EQ(Informs(*mProbe),
                  (std::vector<std::string>{std::to_string(c.mMethod) + "=" + std::to_string(c.mValue)}));
    }
    EXPECT_TRUE(mManager->IsDeviceConnected(1));
    EXPECT_EQ(mManager->GetBoardId(1), 4);
    EXPECT_EQ(mManager->GetUpdateState(1), 3);
    EXPECT_TRUE(mManager->IsLocked(1) && mManager->IsPSU1Good(1) && mManager->IsPSU2Good(1));
    EXPECT_TRUE(mManager->IsLinkA(1) && mManager->IsLinkB(1));
    EXPECT_TRUE(mManager->IsAnalogueInputCard(1, 0));
    EXPECT_TRUE(mManager->IsDigitalInputCard(1, 2));
    EXPECT_FALSE(mManager->IsCardFitted(0, 0));
    EXPECT_FALSE(mManager->IsDeviceConnected(0));
    EXPECT_EQ(mManager->GetBoardId(0), 255);

    // The stored flag answers a new subscriber as 1.
    cProbeObject late("Late Probe", tManager::cNumberOfParameters);
    Pump();
    Subscribe(*mManager, late, 4105, 4105, true);
    EXPECT_EQ(Informs(late), (std::vector<std::string>{"4105=1"}));
}

// The length is checked before both storing and relaying, so other objects do not receive a
// message without a value.
TEST_F(DravexStatusManager, EmptyParameterMessage_RefusedAndNotRelayed)
{
    cTraceCapture trace;
    Post(mManager->GetHandle(), 4114, nullptr, 0, mSender->GetHandle());
    Pump();
    EXPECT_TRUE(trace.Contains("shorter than 1"));
    EXPECT_TRUE(mProbe->Received().empty());
    EXPECT_TRUE(mParent.mCalls.empty());
}

// Card types 1, 5 and 9 count as analogue inputs and 3 as a digital input. The remaining non-zero
// types are fitted without being either, and 0 means an empty slot.
TEST_F(DravexStatusManager, CardQueries_ByType_AndNothingBeyondTheSlots)
{
    const struct
    {
        UBYTE mCard;
        bool mAnalogue;
        bool mDigital;
    } cases[] = {{0, false, false}, {1, true, false},  {2, false, false}, {3, false, true}, {4, false, false},
                 {5, true, false},  {6, false, false}, {7, false, false}, {9, true, false}, {10, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mCard));
        mManager->UpdateIOCard(1, 3, c.mCard);
        EXPECT_EQ(mManager->IsAnalogueInputCard(1, 3), c.mAnalogue);
        EXPECT_EQ(mManager->IsDigitalInputCard(1, 3), c.mDigital);
        EXPECT_EQ(mManager->IsCardFitted(1, 3), c.mCard != 0);
    }
    // Position 0 is given a card and presence before the limits are tried. Positions end at 1 and
    // slots at 3, so position 2 and slot 4 are refused: queries answer false and updates report no
    // change.
    mManager->UpdateIOCard(0, 0, 1);
    mManager->UpdateDevicePresent(0, true);
    EXPECT_FALSE(mManager->IsAnalogueInputCard(2, 0));
    EXPECT_FALSE(mManager->IsAnalogueInputCard(0, 4));
    EXPECT_FALSE(mManager->IsDeviceConnected(2));
    EXPECT_FALSE(mManager->UpdateIOCard(2, 0, 1));
    EXPECT_FALSE(mManager->UpdateIOCard(0, 4, 1));
}

// Storing and publishing are separate steps. An update returns whether the value changed and calls
// the parent around the store, but subscribers hear of it just when the matching Inform method is
// called. Repeating a value returns false and makes no parent call.
TEST_F(DravexStatusManager, Updates_ReportAChange_AndInformNobody)
{
    EXPECT_TRUE(mManager->UpdateDevicePresent(0, true));
    EXPECT_FALSE(mManager->UpdateDevicePresent(0, true));
    EXPECT_TRUE(mManager->UpdateIOCard(0, 2, 3));
    EXPECT_FALSE(mManager->UpdateIOCard(0, 2, 3));
    Pump();
    EXPECT_TRUE(mProbe->Received().empty());
    EXPECT_EQ(mParent.mCalls, (tCalls{"changing 0 -0000", "changed 0 P0000", "changing 0 P0000", "changed 0 P0030"}));

    mManager->InformPresentChanged(0);
    mManager->InformUpdateStateChanged(0);
    // Publishes all four slots of the position, also those that did not change, which is why
    // 4116=3 comes along with three zeros.
    mManager->InformIOCardsChanged(0);
    Pump();
    EXPECT_EQ(Informs(*mProbe), (std::vector<std::string>{"4098=1", "4102=0", "4114=0", "4115=0", "4116=3", "4117=0"}));
}

// The manager finds the net object by its name and subscribes to one status method for each
// position: 4117 for position 0 and 4118 for position 1.
TEST_F(DravexStatusManager, CreateAssignments_TakesBothPositionsFromTheNetObject)
{
    cProbeObject netObject("Dedoduri Dravex NetObject", 23);
    Pump();
    {
        // The probe answers the sync with a word, which is too short for a
        // device status: refused, nothing applied.
        cTraceCapture trace;
        mManager->CreateAssignments("Dedoduri Dravex NetObject");
        // Finding the object, subscribing and the answers take several rounds of the fixture, so
        // it is ticked repeatedly before the reports are counted. Two refusals mean that both
        // positions were subscribed and answered.
        for (int i = 0; i < 20; ++i)
            Tick();
        EXPECT_EQ(trace.CountPrinted("shorter than 26"), 2);
    }
    EXPECT_EQ(netObject.GetNumberOfInformListItems(4117), 1);
    EXPECT_EQ(netObject.GetNumberOfInformListItems(4118), 1);
    // The manager is the receiver in this link, so nothing has been added to its own status
    // method.
    EXPECT_EQ(mManager->GetNumberOfInformListItems(4096), 0);

    // A status of position 1 on 4118 reaches position 1.
    const sDeviceStatus status = sDeviceStatus(1).Byte(tManager::cStatusPresentByte, 1).Card(2, 1);
    cKVNetMessage& message = netObject.mOutMessage;
    message.SetLength(tManager::cDeviceStatusLength);
    for (int i = 0; i < tManager::cDeviceStatusLength; ++i)
        message.SetDataBufferUBYTE(i, status.mBytes[i]);
    message.mConnectionId = KVNet::cNoConnection;
    message.mSource = netObject.GetHandle();
    message.mMethod = 4118;
    // Goes to whoever subscribed to 4118 on the net object, so the manager is reached through the
    // assignment made above and not by being addressed directly. Position 0 staying absent shows
    // that the two methods are not mixed up.
    netObject.InformOtherObjects(message);
    Pump();
    EXPECT_TRUE(mManager->IsDeviceConnected(1));
    EXPECT_TRUE(mManager->IsAnalogueInputCard(1, 2));
    EXPECT_FALSE(mManager->IsDeviceConnected(0));
}
