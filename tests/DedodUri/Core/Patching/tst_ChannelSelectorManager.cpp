/*
 * Exercises the manager that hands out channel selectors to control surfaces. A subscriber asks by
 * subscribing to the manager's one parameter and is answered with a slot number, or with 4 when
 * all slots are held. Send builds such a subscription by hand and pumps it through, and the probes
 * collect the answers. Slots come back by unsubscribing, by deleting the subscriber or by the end
 * of its connection. The last tests run against a full audio core instead and reach the manager
 * through the registry.
 */
#include "DedodUri/Core/Patching/cChannelSelectorManager.h"
#include "DedodUri/Core/Channels/cPreAmpOptionManager.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "cChannelSelectorFixture.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ChannelSelectorManagerTest
{
constexpr UWORD cRequest = PARAMETER_BASE;
constexpr UWORD cInstanceMethod = 4228;

class cChannelSelectorManagerTest : public cChannelSelectorFixture
{
protected:
    void SetUp() override
    {
        cChannelSelectorFixture::SetUp();
        // The manager gets plain pointers to objects the fixture owns, so it must be gone before
        // the fixture's own TearDown.
        mManager = std::make_unique<cChannelSelectorManager>(nullptr, nullptr, mExpander.get(), &mCards, &mSources);
        for (int i = 0; i < 6; ++i)
            mProbes.push_back(std::make_unique<cProbeObject>(("Selector Manager Probe " + std::to_string(i)).c_str()));
        Pump();
    }
    void TearDown() override
    {
        // The probes go while the manager still exists, because deleting a holder makes the
        // manager free its slot.
        mProbes.clear();
        mManager.reset();
        cChannelSelectorFixture::TearDown();
    }

    // Subscribes (or unsubscribes) a subscriber to the manager's parameter 0
    // with sync, as a surface's discovery object does.
    void Send(UWORD method, UWORD connection, UWORD handle, UWORD destinationMethod = cInstanceMethod)
    {
        sSubscribeRecord record;
        // The subscriber is identified by the record, while the message itself is posted as
        // connection 0. A test can therefore play a remote surface, such as connection 9 with
        // handle 700, without any network.
        record.mConnectionId = connection;
        record.mHandle = handle;
        record.mDestinationMethod = destinationMethod;
        record.mSourceMethod = cRequest;
        record.mSync = 1;
        cKVNetMessage message(sSubscribeRecord::cLength);
        message.mConnectionId = 0;
        message.mDestination = mManager->GetHandle();
        message.mSource = handle;
        SetSubscribe(message, record);
        message.mMethod = method;
        gRegistryRouter->PostLocalMessage(message);
        Pump();
    }
    // The answers probe p got, in order.
    std::vector<int> Answers(int p, UWORD method = cInstanceMethod) const
    {
        // Probes are never cleared, so the list holds every answer since SetUp. A second, unwanted
        // reply would show up as an extra element.
        std::vector<int> answers;
        for (const cKVNetMessage& message : mProbes[p]->ReceivedWith(method))
        {
            EXPECT_EQ(message.mLength, 1);
            answers.push_back(message.GetDataBufferUBYTE(0));
        }
        return answers;
    }
    void Request(int p, UWORD destinationMethod = cInstanceMethod)
    {
        Send(M_OBJECT_ADD_TO_INFORM_LIST, 0, mProbes[p]->GetHandle(), destinationMethod);
    }
    std::vector<std::string> SelectorsExisting() const
    {
        std::vector<std::string> names;
        for (int slot = 0; slot < cChannelSelectorManager::cNumberOfSlots; ++slot)
            if (cChannelSelector* selector = mManager->GetSelector(slot))
                names.push_back(selector->GetName());
        return names;
    }

    std::unique_ptr<cChannelSelectorManager> mManager;
    std::vector<std::unique_ptr<cProbeObject>> mProbes;
};

TEST_F(cChannelSelectorManagerTest, Requests_TakeSlotsInOrderAndCreateSelectorsOnDemand)
{
    // One selector exists before anybody asks. The others are made at the first request that
    // reaches their slot.
    EXPECT_EQ(SelectorsExisting(), std::vector<std::string>{"Control Surface Channel Selector 01"});
    cChannelSelector* first = mManager->GetSelector(0);

    Request(0);
    EXPECT_EQ(Answers(0), std::vector<int>{0});
    EXPECT_EQ(mManager->GetSelector(0), first) << "the first request uses the selector that exists";
    Request(1);
    EXPECT_EQ(Answers(1), std::vector<int>{1});
    EXPECT_EQ(SelectorsExisting(),
              (std::vector<std::string>{"Control Surface Channel Selector 01", "Control Surface Channel Selector 02"}));
}

TEST_F(cChannelSelectorManagerTest, FifthRequest_Answers4WithATrace_AndAFreedSlotIsReused)
{
    Request(0);
    Request(1);
    {
        cTraceCapture trace;
        // No probe has handle 700, so the answer cannot be read here; the slot's connection is
        // checked in its place.
        Send(M_OBJECT_ADD_TO_INFORM_LIST, 9, 700);
        EXPECT_EQ(mManager->GetSlotConnection(2), 9);
        EXPECT_TRUE(trace.Contains("network connection 9")) << trace.Printed();
        // A surface joining is normal use: printed, never shown in the unit's status list.
        EXPECT_EQ(trace.LoggedAt(EventLogger::eNotification), std::vector<std::string>{});
    }
    Request(2);
    // Remembered to show below that freeing slot 2 does not destroy its selector.
    cChannelSelector* third = mManager->GetSelector(2);
    {
        cTraceCapture trace;
        Request(3);
        // Slots 0 to 3 are taken by probes 0 and 1, connection 9 and probe 2. The reply 4 is one
        // past the last slot and tells the asker that it got none.
        EXPECT_EQ(Answers(3), std::vector<int>{4});
        EXPECT_TRUE(trace.Contains("All 4 channel selectors are held")) << trace.Printed();
    }
    EXPECT_EQ(Answers(2), std::vector<int>{3});

    mManager->ConnectionTerminated(9);
    EXPECT_EQ(mManager->GetSlotConnection(2), cChannelSelectorManager::cFreeSlot);
    Request(4);
    EXPECT_EQ(Answers(4), std::vector<int>{2});
    EXPECT_EQ(mManager->GetSelector(2), third) << "a freed slot keeps its selector";
}

TEST_F(cChannelSelectorManagerTest, SameSubscriber_RelinkGetsItsSlotBack_UnsubscribeFreesIt)
{
    Request(0);
    Request(1);
    // The same connection and handle asking again under another method.
    Request(1, cInstanceMethod + 1);
    EXPECT_EQ(Answers(1, cInstanceMethod + 1), std::vector<int>{1});
    EXPECT_EQ(mManager->GetSlotConnection(2), cChannelSelectorManager::cFreeSlot);

    // One unsubscribe, under the first method, is enough to free the slot, although the probe had
    // asked under two methods.
    Send(M_OBJECT_REMOVE_FROM_INFORM_LIST, 0, mProbes[1]->GetHandle());
    EXPECT_EQ(mManager->GetSlotConnection(1), cChannelSelectorManager::cFreeSlot);
    Request(2);
    EXPECT_EQ(Answers(2), std::vector<int>{1});

    // A holder that is deleted gives its slot back too.
    mProbes[2].reset();
    // The deletion has to be pumped through before the manager's slot is looked at.
    Pump();
    EXPECT_EQ(mManager->GetSlotConnection(1), cChannelSelectorManager::cFreeSlot);
}

TEST_F(cChannelSelectorManagerTest, DuplicateSubscription_NoReplyAndNoSlot)
{
    Request(0);
    // An exact repeat, same method included, is not answered again. This differs from the test
    // above, where another method does get a reply.
    Request(0);
    EXPECT_EQ(Answers(0), std::vector<int>{0});
    EXPECT_EQ(mManager->GetSlotConnection(1), cChannelSelectorManager::cFreeSlot);
}

TEST_F(cChannelSelectorManagerTest, OneConnectionTwoSubscriptions_HoldsTwoSlots_TerminationFreesBoth)
{
    // Two handles on one connection count as two subscribers, so ending the connection has to free
    // every slot it holds and not just the first.
    Send(M_OBJECT_ADD_TO_INFORM_LIST, 5, 100);
    Send(M_OBJECT_ADD_TO_INFORM_LIST, 5, 101);
    EXPECT_EQ(mManager->GetSlotConnection(0), 5);
    EXPECT_EQ(mManager->GetSlotConnection(1), 5);
    mManager->ConnectionTerminated(5);
    EXPECT_EQ(mManager->GetSlotConnection(0), cChannelSelectorManager::cFreeSlot);
    EXPECT_EQ(mManager->GetSlotConnection(1), cChannelSelectorManager::cFreeSlot);
}

TEST_F(cChannelSelectorManagerTest, Events_ReachOnlyExistingSelectors)
{
    mSources.mInputs[3] = sAudioSource(eAudioSourceDedodUriInput, 3);
    auto selectorsLinked = [](const cLinkCommandRecorder& recorder) {
        std::vector<std::string> names;
        for (const sParameterLinkingCommand& command : recorder.Commands())
        {
            const std::string name = command.mDestinationPath;
            // Matches names that start with the prefix and drops only adjacent repeats. A list of
            // "01", "02" therefore also shows that all links of the first selector come before
            // those of the second.
            if (name.rfind("Control Surface Channel Selector", 0) == 0 && (names.empty() || names.back() != name))
                names.push_back(name);
        }
        return names;
    };
    {
        cLinkCommandRecorder recorder;
        // Nobody holds a slot yet, but the selector that exists from the start must still follow
        // the events.
        mManager->LinkInputMicPre(3, 0);
        mManager->NewInputStereoConfiguration();
        EXPECT_EQ(selectorsLinked(recorder), std::vector<std::string>{"Control Surface Channel Selector 01"});
    }
    Request(0);
    Request(1);
    {
        cLinkCommandRecorder recorder;
        mManager->LinkInputMicPre(3, 0);
        EXPECT_EQ(selectorsLinked(recorder), (std::vector<std::string>{"Control Surface Channel Selector 01",
                                                                       "Control Surface Channel Selector 02"}));
    }
}

TEST_F(cChannelSelectorManagerTest, OtherParameters_AreRefusedByTheFramework)
{
    cTraceCapture trace;
    sSubscribeRecord record;
    record.mHandle = mProbes[0]->GetHandle();
    record.mDestinationMethod = cInstanceMethod;
    // The manager has a single parameter, so the one after it is already out of range: the request
    // is traced and no answer is sent.
    record.mSourceMethod = cRequest + 1;
    record.mSync = 1;
    Subscribe(mManager->GetHandle(), record, mProbes[0]->GetHandle());
    EXPECT_TRUE(trace.Contains("Add Parameter out of range"));
    EXPECT_TRUE(mProbes[0]->ReceivedWith(cInstanceMethod).empty());
}
using cChannelSelectorEngineTest = cDefaultAudioCoreFixture;

TEST_F(cChannelSelectorEngineTest, AudioCore_BuildsTheManager_WhoseSelectorLinksTheFrontEnds)
{
    auto* manager = dynamic_cast<cChannelSelectorManager*>(
        gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("Channel Selector Manager")));
    // A failed lookup or a wrong type gives null, and the ASSERT ends the test before the pointer
    // is used.
    ASSERT_NE(manager, nullptr);
    const cChannelSelector* selector = manager->GetSelector(0);
    ASSERT_NE(selector, nullptr);
    // Input 1's gate attack and the first mix's insert bypass answer to the selector.
    EXPECT_EQ(selector->GetNumberOfInformListItems(7555), 1);
    EXPECT_EQ(selector->GetNumberOfInformListItems(22003), 1);
    EXPECT_EQ(selector->GetNumberOfInformListItems(4227), 1) << "input 1's virtual soundcheck";
}

TEST_F(cChannelSelectorEngineTest, PreampOptionFlag_RelinksThatInputsPreampInTheSelectors)
{
    auto* options = dynamic_cast<cPreAmpOptionManager*>(
        gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("PreAmp Option Manager")));
    ASSERT_NE(options, nullptr);
    cLinkCommandRecorder recorder;
    cKVNetMessage flag(1);
    flag.mMethod = UWORD(cPreAmpOptionManager::P_FIRST_INPUT + 3);
    flag.SetDataBufferUBYTE(0, 1);
    // The message is handed over directly and nothing is pumped afterwards, so the links have to
    // be redone within this call.
    options->EntrypointMessage(flag);
    EXPECT_TRUE(options->GetInputPreAmpTrimOnSurface(3));

    // Input 4's preamp links (gain, 48 V, pad) and its direct output go and come back; no other input's.
    std::vector<std::pair<int, int>> links;
    for (const sParameterLinkingCommand& command : recorder.Commands())
        links.emplace_back(command.mDestinationMethod, command.mRemove);
    // Input index 3 gives 5251 + 3 = 5254, 5379 + 3 = 5382 and 5763 + 3 = 5766, with 258 for the
    // direct output. All four removals come before the first new link.
    EXPECT_EQ(links, (std::vector<std::pair<int, int>>{
                         {5254, 1}, {5382, 1}, {5766, 1}, {258, 1}, {5254, 0}, {5382, 0}, {5766, 0}, {258, 0}}));
}
} // namespace ChannelSelectorManagerTest
