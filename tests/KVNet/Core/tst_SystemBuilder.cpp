#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class cRecordingBuilder : public cSystemBuilder
{
public:
    explicit cRecordingBuilder(cConnectionTerminatedBehaviourDelegate* delegate = nullptr)
        : cSystemBuilder("Test Builder", 0, false, 40, cConnectionTerminatedBehaviourDelegate::eKeepWorking, delegate)
    {
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if ((message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL) && mRepliesToLose > 0)
        {
            --mRepliesToLose;
            return;
        }
        if (message.mMethod == M_REPLY_OK)
            mAnswerLengths.push_back(message.mLength);
        cSystemBuilder::EntrypointMessage(message);
    }
    void EnterBusy() override
    {
        ++mEnterBusy;
        cSystemBuilder::EnterBusy();
    }
    void ExitBusy() override
    {
        ++mExitBusy;
        cSystemBuilder::ExitBusy();
    }
    using cSystemBuilder::ProcessEvent;
    using cSystemBuilder::SeekObject;

    std::vector<int> mAnswerLengths;
    int mRepliesToLose = 0; // find answers that go astray before they arrive
    int mEnterBusy = 0;
    int mExitBusy = 0;
};

class SystemBuilder : public cRouterFixture
{
protected:
    void SetUp() override
    {
        mWithBuilder = false;
        cRouterFixture::SetUp();
        mBuilder.reset(new cRecordingBuilder);
        SetSystemBuilder(mBuilder.get());
    }
    void TearDown() override
    {
        gSystemBuilder = nullptr;
        mBuilder.reset();
        cRouterFixture::TearDown();
    }

    // Links from three names on the unit "desk" to "B", with ticks that give
    // a link up soon; the first find is answered.
    void QueueThreeDeskLinksAndAnswerTheFirst(iNetworkLayer& network);

    std::unique_ptr<cRecordingBuilder> mBuilder;
};

TEST_F(SystemBuilder, OneWayLinkSubscribesTheDestination)
{
    cProbeObject a("A");
    cProbeObject b("B");
    CreateAssignmentsUtility("A", 4096, "B", 4097, false, 0, 0);
    Pump();
    EXPECT_EQ(a.ReceivedWith(M_OBJECT_ADD_TO_INFORM_LIST).size(), 1u);
    EXPECT_EQ(b.ReceivedWith(M_OBJECT_ADD_TO_INFORM_LIST).size(), 0u);
    a.SetOwnValue(0, 42);
    b.SetOwnValue(1, 7);
    Pump();
    EXPECT_EQ(b.Value(1), 42);
    EXPECT_EQ(a.Value(0), 42);
    EXPECT_EQ(mBuilder->GetMadeCount(), 1u);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
}

TEST_F(SystemBuilder, BidirectionalLinkWithSync_FlowsBothWaysWithoutEcho)
{
    cProbeObject a("A");
    cProbeObject b("B");
    a.SetOwnValue(0, 99);
    CreateAssignmentsUtility("A", 4096, "B", 4097, true, 0, 1);
    Pump();
    EXPECT_EQ(b.Value(1), 99);                  // the sync pushed A's value to B
    EXPECT_EQ(a.ReceivedWith(4096).size(), 0u); // the reverse direction never syncs
    const auto toB = b.ReceivedWith(M_OBJECT_ADD_TO_INFORM_LIST);
    ASSERT_EQ(toB.size(), 1u);
    EXPECT_EQ(toB[0].GetDataBufferUWORD(2), a.GetHandle());
    EXPECT_EQ(toB[0].GetDataBufferUWORD(4), 4096);
    EXPECT_EQ(toB[0].GetDataBufferUWORD(6), 4097);
    EXPECT_EQ(toB[0].GetDataBufferUBYTE(9), 0);

    b.SendValue(0, b.GetHandle(), 4097, 5); // a change arriving at B
    Pump();
    EXPECT_EQ(a.Value(0), 5);
    EXPECT_EQ(b.ReceivedWith(4097).size(), 2u); // the sync and its own message, no echo from A
    a.ClearReceived();
    a.SendValue(0, a.GetHandle(), 4096, 6); // a change arriving at A
    Pump();
    EXPECT_EQ(b.Value(1), 6);
    EXPECT_EQ(a.ReceivedWith(4096).size(), 1u); // its own message, no echo from B
}

TEST_F(SystemBuilder, RepeatedSourceIsAnsweredFromTheCache)
{
    cProbeObject a("A");
    cProbeObject b("B");
    cProbeObject c("C");
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
    CreateAssignmentsUtility("A", 4097, "C", 4096, false, 0, 0);
    Pump();
    const std::vector<int> expected = {2, 2, 3, 2};
    EXPECT_EQ(mBuilder->mAnswerLengths, expected);
    EXPECT_EQ(a.GetNumberOfInformListItems(4097), 1);
}

namespace
{
// Runs a change of the registry just before the first find answer to the
// builder that the test picks is delivered: between a find and its answer
// another thread may take an object away and register others.
class cBeforeAnAnswer : public iDeliveryObserver
{
public:
    cBeforeAnAnswer(const cSystemBuilder& builder, std::function<bool(const cKVNetMessage&)> picked,
                    std::function<void()> change)
        : mBuilder(builder)
        , mPicked(std::move(picked))
        , mChange(std::move(change))
    {
        gRegistryRouter->SetDeliveryObserver(this);
    }
    ~cBeforeAnAnswer() override { gRegistryRouter->SetDeliveryObserver(nullptr); }
    void MessageDelivering(const cKVNetMessage& message) override
    {
        if (mChange && message.mDestination == mBuilder.GetHandle() && message.mMethod == M_REPLY_OK &&
            mPicked(message))
            std::exchange(mChange, nullptr)();
    }
    bool Ran() const { return !mChange; }

private:
    const cSystemBuilder& mBuilder;
    std::function<bool(const cKVNetMessage&)> mPicked;
    std::function<void()> mChange;
};

// The first answer the cache gave.
class cBeforeTheCachedAnswer : public cBeforeAnAnswer
{
public:
    cBeforeTheCachedAnswer(const cSystemBuilder& builder, std::function<void()> change)
        : cBeforeAnAnswer(
              builder, [](const cKVNetMessage& answer) { return answer.mLength == 3; }, std::move(change))
    {
    }
};

// Takes the object away and gives its handle to another, registered under
// another name: released handles come back last, so every other free one is
// taken first.
void GiveTheHandleToAnother(std::unique_ptr<cProbeObject>& object, std::unique_ptr<cProbeObject>& other)
{
    const UWORD handle = object->GetHandle();
    object.reset();
    for (int i = 0; i < KVNet::cMaxHandles && (!other || other->GetHandle() != handle); ++i)
    {
        other.reset();
        other = std::make_unique<cProbeObject>("Other");
    }
}

// The cases of an object named A taken away and registered again under its
// name: built before its links were asked for, or only after.
const char* RegisteredAgainCase(bool namedFirst)
{
    return namedFirst ? "registered again under its name, linked before it was built"
                      : "registered again under its name";
}

std::unique_ptr<cProbeObject> AUnlessNamedFirst(bool namedFirst)
{
    return namedFirst ? nullptr : std::make_unique<cProbeObject>("A");
}

std::function<void()> RegisterAgain(std::unique_ptr<cProbeObject>& a)
{
    return [&a] {
        a.reset();
        a = std::make_unique<cProbeObject>("A");
    };
}
} // namespace

// The second link's source is answered from the cache. An object gone while
// that answer is on its way is not linked by its old handle, nor is any that
// was only given the old handle. The links were asked for that object and go
// with it; a link asked for before any object had the name goes to the one
// registered under it when the answer arrives.
TEST_F(SystemBuilder, ACachedFindOverTakenByTheObjectsGoing_LinksNeitherTheOldHandleNorAnotherObjectItWasNotFor)
{
    cProbeObject b("B");
    cProbeObject c("C");
    for (const bool namedFirst : {false, true})
    {
        SCOPED_TRACE(RegisteredAgainCase(namedFirst));
        std::unique_ptr<cProbeObject> a = AUnlessNamedFirst(namedFirst);
        cBeforeTheCachedAnswer again(*mBuilder, RegisterAgain(a));
        CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
        CreateAssignmentsUtility("A", 4097, "C", 4096, false, 0, 0);
        if (namedFirst)
            a = std::make_unique<cProbeObject>("A");
        Pump();
        ASSERT_TRUE(again.Ran());
        EXPECT_EQ(a->GetNumberOfInformListItems(4097), namedFirst ? 1 : 0);
        EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    }
    {
        SCOPED_TRACE("its handle given to another object");
        auto a = std::make_unique<cProbeObject>("A");
        std::unique_ptr<cProbeObject> other;
        cBeforeTheCachedAnswer reused(*mBuilder, [&a, &other] { GiveTheHandleToAnother(a, other); });
        CreateAssignmentsUtility("A", 4096, "B", 4097, false, 0, 0);
        CreateAssignmentsUtility("A", 4098, "C", 4097, false, 0, 0);
        Pump();
        ASSERT_TRUE(reused.Ran());
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->GetNumberOfInformListItems(4098), 0) << "linked to the object given the old handle";
        EXPECT_EQ(mBuilder->GetParkedCount(), 0) << "the link waits for another object named A";
    }
}

// The source is found first and kept while the destination is sought. A
// source gone before the destination's answer arrives is not linked by its
// old handle, nor is any object only given the old handle. The link was
// asked for that source and goes with it; a link asked for before any object
// had the name goes to the one registered under it by then.
TEST_F(SystemBuilder, ASourceGoneWhileItsDestinationIsSought_LinksNeitherTheOldHandleNorAnotherObjectItWasNotFor)
{
    cProbeObject b("B");
    const auto destinationAnswer = [this](const cKVNetMessage&) {
        return mBuilder->GetState() == cSystemBuilder::eSeekingDestination;
    };
    for (const bool namedFirst : {false, true})
    {
        SCOPED_TRACE(RegisteredAgainCase(namedFirst));
        std::unique_ptr<cProbeObject> a = AUnlessNamedFirst(namedFirst);
        cBeforeAnAnswer again(*mBuilder, destinationAnswer, RegisterAgain(a));
        const UWORD method = namedFirst ? 4097 : 4096;
        CreateAssignmentsUtility("A", method, "B", method, true, 0, 0);
        if (namedFirst)
            a = std::make_unique<cProbeObject>("A");
        const ULONG linked = mBuilder->GetLinkedCount();
        Pump();
        ASSERT_TRUE(again.Ran());
        EXPECT_EQ(a->GetNumberOfInformListItems(method), namedFirst ? 1 : 0);
        EXPECT_EQ(b.GetNumberOfInformListItems(method), namedFirst ? 1 : 0);
        EXPECT_EQ(mBuilder->GetLinkedCount() - linked, namedFirst ? 1u : 0u);
        EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    }
    {
        SCOPED_TRACE("its handle given to another object");
        auto a = std::make_unique<cProbeObject>("A");
        std::unique_ptr<cProbeObject> other;
        cBeforeAnAnswer reused(*mBuilder, destinationAnswer, [&a, &other] { GiveTheHandleToAnother(a, other); });
        const ULONG linked = mBuilder->GetLinkedCount();
        CreateAssignmentsUtility("A", 4098, "B", 4098, false, 0, 0);
        Pump();
        ASSERT_TRUE(reused.Ran());
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->GetNumberOfInformListItems(4098), 0) << "linked to the object given the old handle";
        EXPECT_EQ(mBuilder->GetParkedCount(), 0) << "the link waits for another object named A";
        EXPECT_EQ(mBuilder->GetLinkedCount(), linked) << "a link to the gone source counted as made";

        a = std::make_unique<cProbeObject>("A");
        Pump();
        EXPECT_EQ(a->GetNumberOfInformListItems(4098), 0);
    }
}

TEST_F(SystemBuilder, BusyIsEnteredOnceAndLeftOnce)
{
    cProbeObject a("A");
    cProbeObject b("B");
    for (int i = 0; i < 3; ++i)
        CreateAssignmentsUtility("A", 4096, "B", 4096 + i, false, 0, 0);
    EXPECT_TRUE(mBuilder->IsBusy());
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->mEnterBusy, 1);
    EXPECT_EQ(mBuilder->mExitBusy, 1);
    EXPECT_EQ(mBuilder->GetRequestedCount(), 3u);
    EXPECT_EQ(mBuilder->GetMadeCount(), 3u);
}

TEST_F(SystemBuilder, MissingLocalNameParksItsLink_AndTheQueueGoesOn)
{
    cTraceCapture capture;
    cProbeObject a("A");
    cProbeObject b("B");
    CreateAssignmentsUtility("A", 4096, "Late", 4096, false, 0, 0);
    CreateAssignmentsUtility("A", 4097, "B", 4096, false, 0, 0);
    Pump();
    // The link to "Late" waits aside; the one behind it is made and the batch ends.
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
    EXPECT_EQ(a.GetNumberOfInformListItems(4097), 1);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->mExitBusy, 1);
    EXPECT_EQ(mBuilder->GetParkedCount(), 1);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 1u);
    EXPECT_EQ(capture.CountPrinted("Can't find = Late"), 1);
    // Waiting is no error: the link is made when the object comes.
    EXPECT_FALSE(capture.Contains("ERROR")) << capture.Printed();

    // Waiting costs nothing: ticks neither seek nor trace.
    const std::string printed = capture.Printed();
    for (int i = 0; i < 30; ++i)
        Tick();
    EXPECT_EQ(capture.Printed(), printed);

    cProbeObject late("Late");
    Pump();
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_EQ(mBuilder->GetMadeCount(), 2u);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(capture.CountPrinted("Can't find = Late"), 1);
}

TEST_F(SystemBuilder, LinksParkedForOneNameCompleteTogether_WithOneReport)
{
    cTraceCapture capture;
    cProbeObject a("A");
    for (int i = 0; i < 100; ++i)
        CreateAssignmentsUtility("Absent", 4096, "A", 4096, false, 0, 0);
    CreateAssignmentsUtility("Late", 4096, "A", 4097, false, 0, 0);
    CreateAssignmentsUtility("A", 4096, "Absent", 4097, false, 0, 0);
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetParkedCount(), 102);
    EXPECT_EQ(capture.CountPrinted("Can't find = Absent"), 1);
    EXPECT_EQ(capture.CountPrinted("Can't find = Late"), 1);

    cProbeObject late("Late");
    Pump();
    EXPECT_EQ(late.GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(mBuilder->GetParkedCount(), 101);

    cProbeObject absent("Absent");
    Pump();
    EXPECT_EQ(absent.ReceivedWith(M_OBJECT_ADD_TO_INFORM_LIST).size(), 100u);
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    EXPECT_EQ(mBuilder->GetMadeCount(), 102u);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(capture.CountPrinted("Can't find = Absent"), 1);
}

// 250 ticks of 20 ms: an object built five seconds after the links to it were
// queued, once for a start-up batch and once for a later batch that arrives
// while the first one's links still wait.
TEST_F(SystemBuilder, LinkToAnObjectBuiltFiveSecondsLaterIsMade_AtStartUpAndAfterAChange)
{
    cTraceCapture capture;
    constexpr int cFiveSecondsOfTicks = 250;
    constexpr int cChangeAfterTicks = 100;
    cProbeObject a("A");
    cProbeObject b("B");
    cProbeObject c("C");
    std::unique_ptr<cProbeObject> engine;
    std::unique_ptr<cProbeObject> mixer;

    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
    CreateAssignmentsUtility("A", 4097, "Engine", 4096, false, 0, 0);
    CreateAssignmentsUtility("A", 4096, "C", 4096, false, 0, 0);
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy()); // start-up does not wait for "Engine"
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 2);

    for (int tick = 1; tick <= cChangeAfterTicks + cFiveSecondsOfTicks; ++tick)
    {
        if (tick == cChangeAfterTicks)
        {
            // A configuration change queues a second batch.
            CreateAssignmentsUtility("Mixer", 4096, "B", 4097, false, 0, 0);
            CreateAssignmentsUtility("B", 4096, "C", 4097, false, 0, 0);
            CreateAssignmentsUtility("C", 4096, "Engine", 4097, false, 0, 0);
            Pump();
            EXPECT_FALSE(mBuilder->IsBusy());
            EXPECT_EQ(b.GetNumberOfInformListItems(4096), 1);
            EXPECT_EQ(mBuilder->GetParkedCount(), 3);
        }
        if (tick == cFiveSecondsOfTicks)
            engine.reset(new cProbeObject("Engine"));
        if (tick == cChangeAfterTicks + cFiveSecondsOfTicks)
            mixer.reset(new cProbeObject("Mixer"));
        Tick();
        if (tick == cFiveSecondsOfTicks)
        {
            EXPECT_EQ(a.GetNumberOfInformListItems(4097), 1);
            EXPECT_EQ(c.GetNumberOfInformListItems(4096), 1);
            EXPECT_EQ(mBuilder->GetParkedCount(), 1);
        }
    }
    EXPECT_EQ(mixer->GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    EXPECT_EQ(mBuilder->GetMadeCount(), 6u);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(capture.CountPrinted("Can't find = Engine"), 1);
    EXPECT_FALSE(capture.Contains("given up"));
}

TEST_F(SystemBuilder, ParkedLinkIsDroppedWhenAnObjectItNamesIsRemoved)
{
    cTraceCapture capture;
    std::unique_ptr<cProbeObject> a(new cProbeObject("A"));
    cProbeObject b("B");
    CreateAssignmentsUtility("A", 4096, "Late", 4096, false, 0, 0);
    CreateAssignmentsUtility("Late", 4096, "B", 4096, false, 0, 0);
    Pump();
    ASSERT_EQ(mBuilder->GetParkedCount(), 2);

    a.reset();
    EXPECT_EQ(mBuilder->GetParkedCount(), 1);
    EXPECT_EQ(mBuilder->GetMadeCount(), 1u);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 1u);

    // An object built again under the removed name asks for its own links;
    // the dropped one is not made to it behind its back.
    cProbeObject newA("A");
    cProbeObject late("Late");
    Pump();
    EXPECT_EQ(newA.GetNumberOfInformListItems(4096), 0);
    EXPECT_EQ(late.GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
}

// Many objects' links wait for one name, as a screen's drivers wait for an
// engine object: removing some of the objects drops their links only, and
// the others' are made once the name registers.
TEST_F(SystemBuilder, ObjectsRemovedWhileTheirLinksWaitDropOnlyTheirOwn)
{
    cTraceCapture capture;
    constexpr int cObjects = 40;
    std::vector<std::unique_ptr<cProbeObject>> objects;
    for (int i = 0; i < cObjects; ++i)
    {
        const std::string name = "Driver " + std::to_string(i);
        objects.emplace_back(new cProbeObject(name.c_str()));
        CreateAssignmentsUtility(name.c_str(), 4096, "Late", 4096 + i, false, 0, 0);
        CreateAssignmentsUtility(name.c_str(), 4097, "Late", 4096 + i, false, 0, 0);
    }
    Pump();
    ASSERT_EQ(mBuilder->GetParkedCount(), 2 * cObjects);

    for (int i = 1; i < cObjects; i += 2)
        objects[std::size_t(i)].reset();
    EXPECT_EQ(mBuilder->GetParkedCount(), cObjects);
    EXPECT_EQ(mBuilder->GetMadeCount(), unsigned(cObjects));

    cProbeObject late("Late");
    Pump();
    for (int i = 0; i < cObjects; i += 2)
    {
        EXPECT_EQ(objects[std::size_t(i)]->GetNumberOfInformListItems(4096), 1) << i;
        EXPECT_EQ(objects[std::size_t(i)]->GetNumberOfInformListItems(4097), 1) << i;
    }
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    EXPECT_EQ(mBuilder->GetMadeCount(), 2u * cObjects);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_EQ(capture.CountPrinted("Can't find = Late"), 1);
}

TEST_F(SystemBuilder, RemovingALinkToALocalObjectThatIsGoneIsNoError)
{
    cTraceCapture capture;
    cProbeObject a("A");
    auto gone = std::make_unique<cProbeObject>("Gone");
    CreateAssignmentsUtility("A", 4096, "Gone", 4096, false, 0, 0);
    Pump();
    ASSERT_EQ(a.GetNumberOfInformListItems(4096), 1);
    // Asked for as the object goes, as an owner does in its destructor.
    CreateAssignmentsUtility("A", 4096, "Gone", 4096, false, 1, 0);
    gone.reset();
    Pump();
    EXPECT_EQ(capture.CountPrinted("Can't find = Gone"), 0);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    // Back under the same name, a removal finds it again.
    cProbeObject back("Gone");
    CreateAssignmentsUtility("A", 4097, "Gone", 4096, false, 0, 0);
    Pump();
    EXPECT_EQ(a.GetNumberOfInformListItems(4097), 1);
}

// A waiting link is dropped when an end of it goes; its owner's removal,
// worked later, finds nothing left to remove and is no error, although the
// other end was never there.
TEST_F(SystemBuilder, RemovingAWaitingLinkDroppedWithItsGoneEndIsNoError)
{
    cTraceCapture capture;
    auto meter = std::make_unique<cProbeObject>("Meter");
    CreateAssignmentsUtility("Late", 4096, "Meter", 4097, false, 0, 0);
    Pump();
    ASSERT_EQ(mBuilder->GetParkedCount(), 1);
    // Asked for as the object goes, as an owner does in its destructor.
    CreateAssignmentsUtility("Late", 4096, "Meter", 4097, false, 1, 0);
    meter.reset();
    Pump();
    EXPECT_EQ(capture.CountPrinted("ERROR"), 0) << capture.Printed();
    EXPECT_TRUE(capture.LoggedAt(EventLogger::eError).empty());
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_FALSE(mBuilder->IsBusy());
    // Both back: the removed link is not made behind the new object's back.
    cProbeObject late("Late");
    cProbeObject back("Meter");
    Pump();
    EXPECT_EQ(late.GetNumberOfInformListItems(4096), 0);
}

// A removal whose object went has nothing left to remove: routine as
// objects are taken down (a show recall works hundreds), and it says nothing,
// whether asked for as the object goes, after it went, or for a waiting link
// that went with its other end.
TEST_F(SystemBuilder, RemovalsOfLinksWhoseObjectsWent_SayNothing)
{
    cProbeObject a("A");
    const struct
    {
        const char* mWhat;
        bool mWaiting;
        bool mAskedBeforeItWent;
    } cases[] = {
        {"asked for as the object goes", false, true},
        {"asked for after the object went", false, false},
        {"a waiting link, asked for after its other end went", true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        const char* source = c.mWaiting ? "Late" : "A";
        auto gone = std::make_unique<cProbeObject>("Gone");
        CreateAssignmentsUtility(source, 4096, "Gone", 4096, false, 0, 0);
        Pump();
        ASSERT_EQ(c.mWaiting ? mBuilder->GetParkedCount() : a.GetNumberOfInformListItems(4096), 1);
        if (!c.mAskedBeforeItWent)
            gone.reset();
        cTraceCapture capture;
        CreateAssignmentsUtility(source, 4096, "Gone", 4096, false, 1, 0);
        gone.reset();
        Pump();
        EXPECT_FALSE(capture.Contains("cSystemBuilder")) << capture.Printed();
        EXPECT_TRUE(capture.LoggedAt(EventLogger::eError).empty());
        EXPECT_EQ(mBuilder->GetParkedCount(), 0);
        EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
        EXPECT_FALSE(mBuilder->IsBusy());
    }
}

// The names of gone objects are kept for the removals of their links, the
// newest as many as the registry holds objects, not one for every name that
// ever went; a removal naming a name never registered is still reported.
TEST_F(SystemBuilder, GoneNamesAreKeptForTheirRemovals_AsManyAsTheRegistryHolds)
{
    cProbeObject a("A");
    const int kept = int(cSystemBuilder::cGoneNamesKept);
    const auto name = [](int n) { return "Gone " + std::to_string(n); };
    for (int n = 0; n < kept + 100; ++n)
        cProbeObject(name(n).c_str());
    EXPECT_EQ(mBuilder->GetGoneNameCount(), kept);
    // A name back since it went is no longer gone; gone again, it is again.
    {
        cProbeObject back(name(kept + 99).c_str());
        EXPECT_EQ(mBuilder->GetGoneNameCount(), kept - 1);
    }
    EXPECT_LE(mBuilder->GetGoneNameCount(), kept);

    cTraceCapture capture;
    CreateAssignmentsUtility("A", 4096, name(kept + 99).c_str(), 4096, false, 1, 0);
    CreateAssignmentsUtility("A", 4096, name(200).c_str(), 4096, false, 1, 0);
    CreateAssignmentsUtility("A", 4096, "Nobody", 4096, false, 1, 0);
    Pump();
    std::vector<std::string> notFound;
    for (const std::string& line : capture.LoggedAt(EventLogger::eError))
        if (line.find("Can't find = ") != std::string::npos)
            notFound.push_back(line.substr(line.find("Can't find = "), line.find('\t') - line.find("Can't find = ")));
    EXPECT_EQ(notFound, std::vector<std::string>{"Can't find = Nobody"}) << capture.Printed();
    EXPECT_FALSE(mBuilder->IsBusy());
}

// Drivers that ask for a link to an object not built yet and go before the
// builder comes to it, as a view's bindings do when the view is opened and
// closed again at once: each link goes with its driver. None is left waiting
// for the object, day long, nor made to a driver later built under a gone
// one's name.
TEST_F(SystemBuilder, ALinkWhoseLocalEndGoesWhileQueuedGoesWithIt)
{
    cTraceCapture capture;
    for (int i = 0; i < 30; ++i)
    {
        // Some names come back, as a view's drivers' do, some never.
        const std::string name = "Binding " + std::to_string(i < 20 ? i : i % 5);
        auto binding = std::make_unique<cProbeObject>(name.c_str());
        CreateAssignmentsUtility("Mapper", 4096, name.c_str(), 4097, true, 0, 255);
        binding.reset();
        Pump();
    }
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_FALSE(capture.Contains("ERROR")) << capture.Printed();

    cProbeObject mapper("Mapper");
    cProbeObject binding("Binding 3");
    Pump();
    EXPECT_EQ(mapper.GetNumberOfInformListItems(4096), 0);
    EXPECT_EQ(binding.GetNumberOfInformListItems(4097), 0);
    EXPECT_EQ(mBuilder->GetMadeCount(), 30u);
}

// A link is for the objects its names held when it was asked for; a name
// that held none stands for the next object registered under it.
TEST_F(SystemBuilder, ALinkIsForTheObjectsItsNamesHeldWhenItWasAskedFor)
{
    cTraceCapture capture;
    cProbeObject binding("Binding");
    {
        SCOPED_TRACE("asked for after the object went: made to the one built again");
        auto mapper = std::make_unique<cProbeObject>("Mapper");
        mapper.reset();
        CreateAssignmentsUtility("Mapper", 4096, "Binding", 4097, false, 0, 0);
        Pump();
        EXPECT_EQ(mBuilder->GetParkedCount(), 1);
        mapper = std::make_unique<cProbeObject>("Mapper");
        Pump();
        EXPECT_EQ(mapper->GetNumberOfInformListItems(4096), 1);
        EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    }
    {
        SCOPED_TRACE("asked for while no object had the name, built and rebuilt before the builder came");
        CreateAssignmentsUtility("Mapper", 4097, "Binding", 4097, false, 0, 0);
        auto mapper = std::make_unique<cProbeObject>("Mapper");
        mapper.reset();
        mapper = std::make_unique<cProbeObject>("Mapper");
        Pump();
        EXPECT_EQ(mapper->GetNumberOfInformListItems(4097), 1);
    }
    for (const bool builtAgain : {false, true})
    {
        SCOPED_TRACE(builtAgain ? "asked for before the object went, built again before the builder came"
                                : "asked for before the object went");
        auto mapper = std::make_unique<cProbeObject>("Mapper");
        CreateAssignmentsUtility("Mapper", 4098, "Binding", 4097, false, 0, 0);
        mapper.reset();
        if (builtAgain)
            mapper = std::make_unique<cProbeObject>("Mapper");
        Pump();
        EXPECT_EQ(mBuilder->GetParkedCount(), 0);
        if (!builtAgain)
        {
            mapper = std::make_unique<cProbeObject>("Mapper");
            Pump();
        }
        EXPECT_EQ(mapper->GetNumberOfInformListItems(4098), 0);
    }
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_FALSE(capture.Contains("ERROR")) << capture.Printed();
}

// A removal is for the link between the objects it was asked for. Worked
// after one of them went and another registered under its name, it is no
// error and leaves the new object's own link alone, made or waiting.
TEST_F(SystemBuilder, ARemovalIsForTheObjectsItWasAskedFor)
{
    cTraceCapture capture;
    cProbeObject meter("Meter");
    auto driver = std::make_unique<cProbeObject>("Driver");
    CreateAssignmentsUtility("Late", 4096, "Driver", 4096, false, 0, 0);
    CreateAssignmentsUtility("Meter", 4096, "Driver", 4096, false, 0, 0);
    Pump();
    ASSERT_EQ(mBuilder->GetParkedCount(), 1);
    // The old driver's owner removes its links as it goes; a new driver
    // under the name asks for its own before the builder comes to them.
    CreateAssignmentsUtility("Late", 4096, "Driver", 4096, false, 1, 0);
    CreateAssignmentsUtility("Meter", 4096, "Driver", 4096, false, 1, 0);
    driver.reset();
    driver = std::make_unique<cProbeObject>("Driver");
    CreateAssignmentsUtility("Late", 4096, "Driver", 4096, false, 0, 0);
    CreateAssignmentsUtility("Meter", 4096, "Driver", 4096, false, 0, 0);
    Pump();
    EXPECT_EQ(meter.GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(mBuilder->GetParkedCount(), 1);
    EXPECT_EQ(capture.CountPrinted("ERROR"), 0) << capture.Printed();
    EXPECT_TRUE(capture.LoggedAt(EventLogger::eError).empty());

    cProbeObject late("Late");
    Pump();
    EXPECT_EQ(late.GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_FALSE(mBuilder->IsBusy());
}

TEST_F(SystemBuilder, RemovalCancelsAParkedLink)
{
    cTraceCapture capture;
    cProbeObject a("A");
    CreateAssignmentsUtility("A", 4096, "Late", 4096, false, 0, 0);
    CreateAssignmentsUtility("A", 4097, "Late", 4096, false, 0, 0);
    Pump();
    ASSERT_EQ(mBuilder->GetParkedCount(), 2);
    CreateAssignmentsUtility("A", 4096, "Late", 4096, false, 1, 0);
    Pump();
    EXPECT_EQ(mBuilder->GetParkedCount(), 1);
    EXPECT_EQ(capture.CountPrinted("Can't find = Late"), 1); // the removal is no error

    cProbeObject late("Late");
    Pump();
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 0);
    EXPECT_EQ(a.GetNumberOfInformListItems(4097), 1);
    EXPECT_EQ(mBuilder->GetMadeCount(), 3u);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
}

TEST_F(SystemBuilder, LostFindAnswerIsSoughtAgainAfterItsTicks)
{
    cTraceCapture capture;
    mBuilder->SetTickLimits(4, 50);
    cProbeObject a("A");
    cProbeObject b("B");
    mBuilder->mRepliesToLose = 1;
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
    Pump();
    EXPECT_TRUE(mBuilder->IsSeekPending());
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_TRUE(mBuilder->IsBusy());
    Tick();
    EXPECT_TRUE(capture.Contains("No answer to the find for \"A\" after 4 ticks"));
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 1);
    EXPECT_FALSE(mBuilder->IsBusy());
}

TEST_F(SystemBuilder, RemoteNameIsGivenUp_AndLaterLinksToItInTheBatchAreDropped)
{
    cTraceCapture capture;
    mBuilder->SetTickLimits(3, 5);
    cProbeObject a("A");
    for (int i = 0; i < 10; ++i)
        CreateAssignmentsUtility("A", 4096, "desk/Never", 4096 + i, false, 0, 0);
    CreateAssignmentsUtility("A", 4096, "A", 4097, false, 0, 0);
    Pump();
    for (int i = 0; i < 4; ++i)
        Tick();
    EXPECT_TRUE(mBuilder->IsBusy());
    Tick();
    EXPECT_EQ(capture.CountPrinted("Link given up after 5 ticks, can't find = desk/Never"), 1);
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 1);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetMadeCount(), 11u);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
}

namespace
{
constexpr UWORD cRegistrarGoMethod = NON_PARAMETER_BASE + 1;

// Builds the named object after passing a message round itself a given number
// of times, so that the object registers after that many other deliveries.
class cDelayedRegistrar : public cNetObject
{
public:
    cDelayedRegistrar(const char* name, int hops)
        : cNetObject("Delayed Registrar", 0, false, false)
        , mName(name)
        , mHops(hops)
    {
    }
    ~cDelayedRegistrar() override { Unregister(); }
    void Go() { SendEmptyMessage(KVNet::cLocalConnection, GetHandle(), cRegistrarGoMethod); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != cRegistrarGoMethod)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        if (mHops-- > 0)
            Go();
        else
            mBuilt.reset(new cProbeObject(mName.c_str()));
    }
    std::unique_ptr<cProbeObject> mBuilt;

private:
    std::string mName;
    int mHops;
};

}

struct sRegistrationPoint
{
    bool mLateSource;
    int mHops; // -1: registered before the find is delivered
};

void PrintTo(const sRegistrationPoint& point, std::ostream* out)
{
    *out << (point.mLateSource ? "late source" : "late destination") << ", registered after " << point.mHops
         << " further deliveries";
}

// The late object registers after 0, 1, 2, ... further deliveries, which puts
// its registration at every point of the find round trip: before the find,
// between the router's answer and its delivery, and after the answer was read.
class SystemBuilderRace : public SystemBuilder, public ::testing::WithParamInterface<sRegistrationPoint>
{
};

TEST_P(SystemBuilderRace, LinkIsMadeWhereverTheTargetRegisters)
{
    cTraceCapture capture;
    const sRegistrationPoint point = GetParam();
    cProbeObject a("A");
    cDelayedRegistrar registrar("Late", point.mHops);
    if (point.mLateSource)
        CreateAssignmentsUtility("Late", 4096, "A", 4096, false, 0, 0);
    else
        CreateAssignmentsUtility("A", 4096, "Late", 4096, false, 0, 0);
    if (point.mHops < 0)
        registrar.mBuilt.reset(new cProbeObject("Late"));
    else
        registrar.Go();
    Pump();

    ASSERT_TRUE(registrar.mBuilt);
    const cProbeObject& source = point.mLateSource ? *registrar.mBuilt : a;
    EXPECT_EQ(source.GetNumberOfInformListItems(4096), 1);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_FALSE(mBuilder->IsSeekPending());
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_EQ(mBuilder->GetMadeCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryPointOfTheRoundTrip, SystemBuilderRace,
                         ::testing::Values(sRegistrationPoint{true, -1}, sRegistrationPoint{true, 0},
                                           sRegistrationPoint{true, 1}, sRegistrationPoint{true, 2},
                                           sRegistrationPoint{true, 3}, sRegistrationPoint{false, -1},
                                           sRegistrationPoint{false, 0}, sRegistrationPoint{false, 1},
                                           sRegistrationPoint{false, 2}, sRegistrationPoint{false, 3},
                                           sRegistrationPoint{false, 4}, sRegistrationPoint{false, 5}));

TEST_F(SystemBuilder, RemovalOfAnUnknownNameIsDropped)
{
    cTraceCapture capture;
    cProbeObject a("A");
    cProbeObject b("B");
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
    CreateAssignmentsUtility("Nobody", 4096, "B", 4096, false, 1, 0);
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 1, 0);
    Pump();
    EXPECT_TRUE(capture.Contains("Can't find = Nobody"));
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 0);
    EXPECT_FALSE(mBuilder->IsBusy());
}

TEST_F(SystemBuilder, CurrentLinkReport_GivesPathsMethodsAndFlags)
{
    struct sRow
    {
        UBYTE mRemove, mSync, mBidirectional, mDatagram;
        const char* mFlags;
    };
    const sRow rows[] = {
        {0, 1, 1, 0, "Remove: False,  Sync: True,  Bidirect: True,  DataGram: False,"},
        {1, 0, 1, 1, "Remove: True,  Sync: False,  Bidirect: True,  DataGram: True,"},
        {0, 0, 0, 1, "Remove: False,  Sync: False,  Bidirect: False,  DataGram: True,"},
    };
    for (const sRow& row : rows)
    {
        sParameterLinkingCommand command =
            CreateLinkingCommand("A", 4096, "desk/B", 4161, row.mBidirectional, row.mRemove, row.mSync);
        command.mDatagram = row.mDatagram;
        mBuilder->AddLinkCommandToList(command, row.mBidirectional);

        cTraceCapture capture; // the link is current while its source is sought
        mBuilder->ReportCurrentLinkAsAnError();
        EXPECT_EQ(capture.CountPrinted("mSourcePath = A, mDestinationPath = desk/B"), 1);
        EXPECT_EQ(capture.CountPrinted(std::string("SourceParam: 4096,  DestParam: 4161,  ") + row.mFlags), 1)
            << row.mFlags;
        mBuilder->AbortAllLinksAndExitbusy();
    }
    cTraceCapture idle;
    mBuilder->ReportCurrentLinkAsAnError();
    EXPECT_EQ(idle.Printed(), "");
    Pump();
}

TEST_F(SystemBuilder, FoundOrNotFoundWhileIdleIsAnActionError)
{
    cProbeObject a("A");
    for (const auto event : {cSystemBuilder::eObjectFound, cSystemBuilder::eObjectNotFound})
    {
        cTraceCapture capture;
        mBuilder->ProcessEvent(event, 0, a.GetHandle());
        EXPECT_EQ(capture.CountPrinted("ACTION_ERROR"), 1) << event;
        EXPECT_EQ(mBuilder->GetState(), cSystemBuilder::eIdle);
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
        EXPECT_FALSE(mBuilder->IsSeekPending());
    }
    cTraceCapture capture;
    mBuilder->ProcessEvent(static_cast<cSystemBuilder::eSystemBuilderEvent>(7), 0, a.GetHandle());
    EXPECT_TRUE(capture.Contains("Unhandle action in system builder, 7"));
    EXPECT_EQ(mBuilder->GetState(), cSystemBuilder::eIdle);
    Pump();
    EXPECT_TRUE(a.Received().empty());
}

TEST_F(SystemBuilder, SeekWhilePendingSendsNothing)
{
    cProbeObject a("A");
    EXPECT_FALSE(mBuilder->SeekObject("A"));
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 1u);
    EXPECT_TRUE(mBuilder->SeekObject("A"));
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 1u);
    Pump();
}

TEST_F(SystemBuilder, AbortEmptiesTheQueue_AndDropsParkedLinks)
{
    cProbeObject a("A");
    CreateAssignmentsUtility("A", 4096, "Late", 4096, false, 0, 0);
    // A unit that does not answer holds the queue up.
    CreateAssignmentsUtility("A", 4096, "desk/Missing", 4096, false, 0, 0);
    CreateAssignmentsUtility("A", 4096, "desk/Missing", 4097, false, 0, 0);
    Pump();
    ASSERT_TRUE(mBuilder->IsBusy());
    ASSERT_EQ(mBuilder->GetParkedCount(), 1);
    mBuilder->AbortAllLinksAndExitbusy();
    EXPECT_EQ(mBuilder->GetRequestedCount(), 3u);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_EQ(mBuilder->GetParkedCount(), 0);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetState(), cSystemBuilder::eIdle);
    Tick();
    EXPECT_EQ(mBuilder->mExitBusy, 1);
    cProbeObject late("Late");
    Pump();
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 0);
    EXPECT_EQ(mBuilder->mEnterBusy, 1);
}

TEST_F(SystemBuilder, LateAnswerToAnAbandonedSeekIsNotTakenForANewOne)
{
    cProbeObject a("A");
    cProbeObject b("B");
    cProbeObject c("C");
    // The find for "A" is queued; the builder is aborted before its answer comes.
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
    mBuilder->AbortAllLinksAndExitbusy();
    // A new batch starts while A's answer is still on its way.
    CreateAssignmentsUtility("C", 4096, "B", 4097, false, 0, 0);
    Pump();
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 0);
    EXPECT_EQ(c.GetNumberOfInformListItems(4096), 1);
    EXPECT_FALSE(mBuilder->IsBusy());
}

TEST_F(SystemBuilder, LateFailureToAnAbandonedSeekIsNotTakenForANewOne)
{
    cTraceCapture capture;
    cProbeObject b("B");
    cProbeObject c("C");
    CreateAssignmentsUtility("Missing", 4096, "B", 4096, false, 0, 0);
    mBuilder->AbortAllLinksAndExitbusy();
    CreateAssignmentsUtility("C", 4096, "B", 4097, false, 0, 0);
    Pump();
    EXPECT_FALSE(capture.Contains("Can't find = C"));
    EXPECT_EQ(c.GetNumberOfInformListItems(4096), 1);
}

namespace
{
class cFixedBehaviour : public cConnectionTerminatedBehaviourDelegate
{
public:
    explicit cFixedBehaviour(eConnectionTerminatedBehaviour behaviour)
        : mBehaviour(behaviour)
    {
    }
    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD) override { return mBehaviour; }
    eConnectionTerminatedBehaviour mBehaviour;
};

class cHostLayer : public iNetworkLayer
{
public:
    void SendNetworkMessage(const cKVNetMessage& message) override { mSent.push_back(message); }
    void SendNetworkDatagramMessage(const cKVNetMessage&) override {}
    UWORD FindConnection(const char* host) override { return std::string(host) == "desk" ? 4 : 0xFFFF; }
    const char* GetHostNameFromConnId(UWORD id) override { return id == 4 ? "desk" : ""; }
    UBYTE GetNumberOfConnections() override { return 1; }
    std::vector<cKVNetMessage> mSent;
};
}

TEST_F(SystemBuilder, ClosedConnectionAbortsWhenTheDelegateSaysSo)
{
    cFixedBehaviour abort(cConnectionTerminatedBehaviourDelegate::eAbortAll);
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mBuilder.reset(new cRecordingBuilder(&abort));
    gSystemBuilder = mBuilder.get();
    CreateAssignmentsUtility("Missing", 4096, "B", 4096, false, 0, 0);
    Pump();
    gRegistryRouter->ConnectionTerminated(3);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_FALSE(mBuilder->IsBusy());
}

namespace
{
void PostFindAnswer(UWORD connection, UWORD destination, UWORD handle)
{
    cKVNetMessage answer(2);
    answer.mConnectionId = connection;
    answer.mDestination = destination;
    answer.mSource = 0;
    answer.mMethod = M_REPLY_OK;
    answer.SetDataBufferUWORD(0, handle);
    gRegistryRouter->PostLocalMessage(answer);
}
}

TEST_F(SystemBuilder, RemoteAnswersMustComeFromTheirHost_AndStaleOnesAreSkipped)
{
    cHostLayer network;
    SetNetworkLayer(&network);
    cProbeObject b("B");
    CreateAssignmentsUtility("desk/Fader", 4096, "B", 4096, false, 0, 0);
    Pump();
    ASSERT_EQ(network.mSent.size(), 1u); // the find went out over connection 4

    PostFindAnswer(6, mBuilder->GetHandle(), 33); // another unit's answer
    Pump();
    EXPECT_TRUE(mBuilder->IsSeekPending());

    // Given up while its answer is still on the way; a new seek to the same unit starts.
    mBuilder->AbortAllLinksAndExitbusy();
    CreateAssignmentsUtility("desk/Other", 4096, "B", 4096, false, 0, 0);
    Pump();
    ASSERT_EQ(network.mSent.size(), 2u);

    PostFindAnswer(4, mBuilder->GetHandle(), 33); // the old answer
    Pump();
    EXPECT_TRUE(mBuilder->IsSeekPending());
    PostFindAnswer(4, mBuilder->GetHandle(), 34); // the new one
    Pump();
    ASSERT_EQ(network.mSent.size(), 3u);
    EXPECT_EQ(network.mSent[2].mMethod, M_OBJECT_ADD_TO_INFORM_LIST);
    EXPECT_EQ(network.mSent[2].mDestination, 34);
    EXPECT_EQ(network.mSent[2].GetDataBufferUWORD(2), b.GetHandle());
    EXPECT_FALSE(mBuilder->IsBusy());
    SetNetworkLayer(nullptr);
}

TEST_F(SystemBuilder, ClosedConnectionOfTheSoughtHostSeeksAgain)
{
    cTraceCapture capture;
    cHostLayer network;
    SetNetworkLayer(&network);
    cProbeObject b("B");
    CreateAssignmentsUtility("desk/Fader", 4096, "B", 4096, false, 0, 0);
    Pump();
    gRegistryRouter->ConnectionTerminated(4);
    EXPECT_FALSE(mBuilder->IsSeekPending());
    Tick();
    ASSERT_EQ(network.mSent.size(), 2u);
    // Nothing is outstanding from the closed connection: the next answer is taken.
    PostFindAnswer(4, mBuilder->GetHandle(), 35);
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    SetNetworkLayer(nullptr);
}

namespace
{
std::vector<std::string> FindsSent(const cHostLayer& network)
{
    std::vector<std::string> names;
    for (const cKVNetMessage& message : network.mSent)
        if (message.mMethod == M_REG_FIND_OBJECT)
            names.push_back(message.GetDataBufferString(0));
    return names;
}

std::vector<UWORD> LinkedRemoteHandles(const cHostLayer& network)
{
    std::vector<UWORD> handles;
    for (const cKVNetMessage& message : network.mSent)
        if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST)
            handles.push_back(message.mDestination);
    return handles;
}

std::string DeskName(int index)
{
    return "desk/Fader " + std::to_string(index);
}
}

void SystemBuilder::QueueThreeDeskLinksAndAnswerTheFirst(iNetworkLayer& network)
{
    SetNetworkLayer(&network);
    mBuilder->SetTickLimits(3, 5);
    for (int index = 0; index < 3; ++index)
        CreateAssignmentsUtility(DeskName(index).c_str(), 4096, "B", 4096 + index, false, 0, 0);
    Pump();
    PostFindAnswer(4, mBuilder->GetHandle(), 100);
    Pump();
}

// Once an answer has come over the unit's connection, the finds of the names
// the next commands need go out together; the unit answers them in turn, and
// each link is still made in the order queued to the object its own find
// named, each counted.
TEST_F(SystemBuilder, FindsOfAUnitsNamesGoOutAheadTogether_AndLinksKeepTheirOrder)
{
    cHostLayer network;
    SetNetworkLayer(&network);
    cProbeObject b("B");
    constexpr int cLinks = 6;
    for (int index = 0; index < cLinks; ++index)
        CreateAssignmentsUtility(DeskName(index).c_str(), 4096, "B", 4096 + index, false, 0, 0);
    // Links to a name asked for ahead, and to one already answered, need no find of their own.
    CreateAssignmentsUtility(DeskName(2).c_str(), 4097, "B", 4200, false, 0, 0);
    CreateAssignmentsUtility(DeskName(0).c_str(), 4097, "B", 4201, false, 0, 0);
    Pump();
    ASSERT_EQ(FindsSent(network).size(), 1u); // nothing is known of the connection yet

    PostFindAnswer(4, mBuilder->GetHandle(), 100);
    Pump();
    std::vector<std::string> expected; // the unit's router is asked for its own names
    for (int index = 0; index < cLinks; ++index)
        expected.push_back(DeskName(index).substr(std::strlen("desk/")));
    EXPECT_EQ(FindsSent(network), expected);
    // The next link's own seek waits for its find sent ahead.
    EXPECT_EQ(mBuilder->GetFindsAheadOutstanding(), cLinks - 2);

    for (int index = 1; index < cLinks; ++index)
        PostFindAnswer(4, mBuilder->GetHandle(), static_cast<UWORD>(100 + index));
    Pump();
    const std::vector<UWORD> handles = {100, 101, 102, 103, 104, 105, 102, 100};
    EXPECT_EQ(LinkedRemoteHandles(network), handles);
    EXPECT_EQ(FindsSent(network).size(), static_cast<size_t>(cLinks));
    EXPECT_EQ(mBuilder->GetMadeCount(), static_cast<ULONG>(cLinks + 2));
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_FALSE(mBuilder->IsBusy());
    SetNetworkLayer(nullptr);
}

// Finds sent ahead whose answers never come: each of their links is given up
// after its ticks, the queue goes on, and the late answers are never taken
// for a name sought afterwards.
TEST_F(SystemBuilder, UnansweredFindsSentAheadAreGivenUp_AndTheirLateAnswersSkipped)
{
    cTraceCapture capture;
    cHostLayer network;
    cProbeObject b("B");
    QueueThreeDeskLinksAndAnswerTheFirst(network);
    ASSERT_EQ(FindsSent(network).size(), 3u);

    for (int tick = 0; tick < 10; ++tick)
        Tick();
    EXPECT_EQ(capture.CountPrinted("Link given up after 5 ticks, can't find = desk/Fader 1"), 1);
    EXPECT_EQ(capture.CountPrinted("Link given up after 5 ticks, can't find = desk/Fader 2"), 1);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetMadeCount(), 3u);
    EXPECT_EQ(FindsSent(network).size(), 3u); // the finds ahead were waited for, not sent again

    CreateAssignmentsUtility(DeskName(7).c_str(), 4096, "B", 4300, false, 0, 0);
    Pump();
    ASSERT_EQ(FindsSent(network).size(), 4u);
    PostFindAnswer(4, mBuilder->GetHandle(), 101); // late, for Fader 1
    PostFindAnswer(4, mBuilder->GetHandle(), 102); // late, for Fader 2
    Pump();
    EXPECT_TRUE(mBuilder->IsBusy());
    PostFindAnswer(4, mBuilder->GetHandle(), 107);
    Pump();
    const std::vector<UWORD> handles = {100, 107};
    EXPECT_EQ(LinkedRemoteHandles(network), handles);
    EXPECT_FALSE(mBuilder->IsBusy());
    SetNetworkLayer(nullptr);
}

// A unit that does not know a name answers its find ahead with a failure: the
// link's own seek then asks again and reports the name once, as before.
TEST_F(SystemBuilder, FindAheadRefusedByTheUnit_IsAskedAgainByItsLink)
{
    cTraceCapture capture;
    cHostLayer network;
    cProbeObject b("B");
    QueueThreeDeskLinksAndAnswerTheFirst(network);
    ASSERT_EQ(FindsSent(network).size(), 3u);
    cKVNetMessage refusal(0);
    refusal.mConnectionId = 4;
    refusal.mDestination = mBuilder->GetHandle();
    refusal.mSource = 0;
    refusal.mMethod = M_REPLY_FAIL;
    gRegistryRouter->PostLocalMessage(refusal); // Fader 1 is not on the unit
    PostFindAnswer(4, mBuilder->GetHandle(), 102);
    Pump();
    Tick();
    EXPECT_EQ(FindsSent(network).size(), 4u); // Fader 1 asked again by its own link
    EXPECT_EQ(capture.CountPrinted("Can't find = desk/Fader 1"), 1);
    PostFindAnswer(4, mBuilder->GetHandle(), 101);
    Pump();
    const std::vector<UWORD> handles = {100, 101, 102};
    EXPECT_EQ(LinkedRemoteHandles(network), handles);
    EXPECT_FALSE(mBuilder->IsBusy());
    SetNetworkLayer(nullptr);
}
