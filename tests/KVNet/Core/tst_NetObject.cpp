/*
 * Tests how objects keep track of each other through messages. An informer holds an inform list
 * for each parameter, with the subscribers to tell and the method to tell them with, while a
 * subscriber holds a delete list that counts its subscriptions per informer. The tests post
 * requests, pump the queue until the follow-up messages have arrived too, and then compare both
 * lists and what the probes received. Parameter methods start at 4096, so value index 0 is method
 * 4096. Objects that must go during a test live in an inner scope, and the queue is pumped after
 * it closes.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Fixture whose helpers build subscription requests by hand and deliver them through the router,
// so the tests take the same path as any other posted message.
class NetObject : public cRouterFixture
{
protected:
    // Asks `informer` to inform `subscriber` of a parameter.
    static void Subscribe(const cNetObject& informer, const cNetObject& subscriber, UWORD destinationMethod,
                          UWORD sourceMethod, UBYTE sync = 0, UWORD method = M_OBJECT_ADD_TO_INFORM_LIST)
    {
        // Big-endian words: connection (0 here), subscriber handle, the method the subscriber is
        // to be told with, and the informer's parameter. The last byte asks for the current value
        // at once. Method 4097, for instance, goes in as 0x10, 0x01.
        const UBYTE payload[10] = {0,
                                   0,
                                   UBYTE(subscriber.GetHandle() >> 8),
                                   UBYTE(subscriber.GetHandle()),
                                   UBYTE(destinationMethod >> 8),
                                   UBYTE(destinationMethod),
                                   UBYTE(sourceMethod >> 8),
                                   UBYTE(sourceMethod),
                                   0,
                                   sync};
        Post(informer.GetHandle(), method, payload, 10, subscriber.GetHandle());
        // Delivers the request and also what the informer posts in answer, so callers can check
        // the subscriber's delete list straight after this returns.
        Pump();
    }
    static void Unsubscribe(const cNetObject& informer, const cNetObject& subscriber, UWORD destinationMethod,
                            UWORD sourceMethod)
    {
        // A removal carries the same payload as the addition, since an entry is matched by
        // subscriber, destination method and parameter together.
        Subscribe(informer, subscriber, destinationMethod, sourceMethod, 0, M_OBJECT_REMOVE_FROM_INFORM_LIST);
    }
};

TEST_F(NetObject, DuplicateSubscriptionKeepsOneEntry_AndSyncsOnce)
{
    cProbeObject informer("informer");
    cProbeObject subscriber("subscriber");
    // Set before anyone subscribes, so the 77 can reach the subscriber only through the sync flag.
    informer.SetOwnValue(0, 77);
    Subscribe(informer, subscriber, 4097, 4096, 1);
    // An exact repeat adds no entry, sends no second sync and leaves the subscriber's count for
    // this informer at 1.
    Subscribe(informer, subscriber, 4097, 4096, 1);
    EXPECT_EQ(informer.GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(subscriber.ReceivedWith(M_OBJECT_ADD_TO_DELETE_LIST).size(), 1u);
    const auto synced = subscriber.ReceivedWith(4097);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].GetDataBufferUWORD(0), 77);
    EXPECT_EQ(subscriber.GetDeleteListCount(0, informer.GetHandle()), 1);
}

// The count of every subscription an object holds is exact through
// duplicates, removals, a subscriber's going and parameters of other pages.
TEST_F(NetObject, TheSubscriptionCountFollowsEveryChange)
{
    // 250 parameters span methods 4096 to 4345, so 4345 below is the last valid one and lies on a
    // later page than 4096.
    cProbeObject informer("informer", 250);
    cProbeObject a("a");
    cProbeObject b("b");
    EXPECT_EQ(informer.GetNumberOfSubscriptions(), 0u);
    Subscribe(informer, a, 4097, 4096);
    Subscribe(informer, a, 4097, 4096);
    EXPECT_EQ(informer.GetNumberOfSubscriptions(), 1u) << "a duplicate";
    Subscribe(informer, a, 4098, 4096);
    Subscribe(informer, a, 4096, 4290);
    Subscribe(informer, b, 4096, 4096);
    Subscribe(informer, b, 4096, 4345);
    EXPECT_EQ(informer.GetNumberOfSubscriptions(), 5u);
    Unsubscribe(informer, a, 4097, 4096);
    // The entry is already gone, so this must leave the count at 4 and not take it to 3.
    Unsubscribe(informer, a, 4097, 4096);
    EXPECT_EQ(informer.GetNumberOfSubscriptions(), 4u) << "one removal, one for nothing";
    // The sender has two entries left, 4098 on parameter 4096 and 4096 on parameter 4290. Both go
    // with this one message, which leaves the two of b.
    Post(informer.GetHandle(), M_OBJECT_DELETED, nullptr, 0, a.GetHandle());
    Pump();
    EXPECT_EQ(informer.GetNumberOfSubscriptions(), 2u) << "b's";
    Unsubscribe(informer, b, 4096, 4096);
    Unsubscribe(informer, b, 4096, 4345);
    EXPECT_EQ(informer.GetNumberOfSubscriptions(), 0u);
}

TEST_F(NetObject, TwoMethodsToOneReceiver_CountTwoOnTheDeleteList)
{
    cProbeObject informer("informer");
    cProbeObject subscriber("subscriber");
    Subscribe(informer, subscriber, 4097, 4096);
    Subscribe(informer, subscriber, 4098, 4096);
    informer.SetOwnValue(0, 5);
    Pump();
    EXPECT_EQ(subscriber.ReceivedWith(4097).size(), 1u);
    EXPECT_EQ(subscriber.ReceivedWith(4098).size(), 1u);
    EXPECT_EQ(subscriber.GetDeleteListCount(0, informer.GetHandle()), 2);
    // The delete list keeps one entry per informer with a count. The first removal takes it from 2
    // to 1, and the entry itself disappears with the second.
    Unsubscribe(informer, subscriber, 4097, 4096);
    EXPECT_EQ(subscriber.GetDeleteListCount(0, informer.GetHandle()), 1);
    Unsubscribe(informer, subscriber, 4098, 4096);
    EXPECT_EQ(subscriber.GetDeleteListSize(), 0);
}

TEST_F(NetObject, RelayedChangeSkipsItsSender_OwnChangeReachesAll)
{
    cProbeObject informer("informer");
    cProbeObject a("a");
    cProbeObject b("b");
    Subscribe(informer, a, 4096, 4096);
    Subscribe(informer, b, 4096, 4096);
    // The change arrives with a as its source, so the informer passes it to b but not back to a,
    // which already knows the value.
    a.SendValue(0, informer.GetHandle(), 4096, 11);
    Pump();
    EXPECT_EQ(a.ReceivedWith(4096).size(), 0u);
    ASSERT_EQ(b.ReceivedWith(4096).size(), 1u);
    // The relayed message names the informer as its source, not the object the change came from.
    EXPECT_EQ(b.ReceivedWith(4096)[0].mSource, informer.GetHandle());

    // A change the informer makes itself has no sender to leave out, so a is told as well.
    informer.SetOwnValue(0, 12);
    Pump();
    EXPECT_EQ(a.ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(b.ReceivedWith(4096).size(), 2u);
}

TEST_F(NetObject, ObjectDeletedForgetsTheSenderEverywhere)
{
    cProbeObject informer("informer");
    cProbeObject a("a");
    Subscribe(informer, a, 4096, 4096);
    Subscribe(informer, a, 4097, 4097);
    Subscribe(informer, a, 4099, 4097);
    // There is no payload: the object that is going is identified by the message's source. One
    // message must clear the entry on 4096 and both on 4097.
    Post(informer.GetHandle(), M_OBJECT_DELETED, nullptr, 0, a.GetHandle());
    Pump();
    EXPECT_EQ(informer.GetNumberOfInformListItems(4096), 0);
    EXPECT_EQ(informer.GetNumberOfInformListItems(4097), 0);
}

TEST_F(NetObject, OutOfRangeParametersAreReportedAndIgnored)
{
    cTraceCapture capture;
    // Two parameters make 4096 and 4097 valid. The requests below try one below, one above, and
    // the first parameter of an object that has none.
    cProbeObject informer("informer", 2);
    cProbeObject none("none", 0);
    cProbeObject a("a");
    Subscribe(informer, a, 4096, 4095);
    Subscribe(informer, a, 4096, 4098);
    Subscribe(none, a, 4096, 4096);
    EXPECT_EQ(capture.CountPrinted("Add Parameter out of range"), 3);
    // A refused subscription must not be confirmed to the subscriber, or its delete list would
    // count an informer that holds no entry for it.
    EXPECT_EQ(a.ReceivedWith(M_OBJECT_ADD_TO_DELETE_LIST).size(), 0u);
    EXPECT_EQ(informer.GetNumberOfInformListItems(4098), 0);
    EXPECT_TRUE(capture.Contains("Parameter out of range Object Name: \"informer\""));

    // A parameter message one past the last parameter informs nobody.
    Subscribe(informer, a, 4096, 4097);
    // Handed straight to InformOtherObjects(), with a subscriber standing on the last valid
    // parameter, so that a lookup running one too far would be noticed.
    cKVNetMessage beyond(2);
    beyond.mMethod = 4098;
    beyond.mConnectionId = 0xFFFF;
    informer.InformOtherObjects(beyond);
    Pump();
    EXPECT_EQ(a.ReceivedWith(4096).size(), 0u);
}

TEST_F(NetObject, ShortSubscriptionPayloadIsRefused)
{
    cTraceCapture capture;
    cProbeObject informer("informer");
    // Four bytes where a request has ten. Both the add and the remove must be turned away before
    // the missing fields are used.
    const UBYTE payload[4] = {0, 0, 0, 1};
    Post(informer.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, payload, 4, 1);
    Post(informer.GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST, payload, 4, 1);
    Pump();
    EXPECT_EQ(capture.CountPrinted("refused"), 2);
    EXPECT_EQ(informer.GetNumberOfInformListItems(4096), 0);
}

// The same whether the informer first hears of a subscriber going before or
// after the subscriptions change, and on parameters of different pages.
TEST_F(NetObject, ObjectDeletedFindsEntriesLeftAfterPartialUnsubscribes)
{
    for (const bool earlierDeletion : {false, true})
    {
        SCOPED_TRACE(earlierDeletion ? "after an earlier deletion" : "first deletion");
        cProbeObject informer("informer", 250);
        cProbeObject a("a");
        cProbeObject b("b");
        cProbeObject c("c");
        // In this variant the informer handles a deletion while a still has an entry, and a then
        // gives that entry up. The main sequence must come out the same with that history behind
        // it.
        if (earlierDeletion)
        {
            Subscribe(informer, c, 4096, 4096);
            Subscribe(informer, a, 4099, 4296);
            Post(informer.GetHandle(), M_OBJECT_DELETED, nullptr, 0, c.GetHandle());
            Pump();
            Unsubscribe(informer, a, 4099, 4296);
        }
        Subscribe(informer, a, 4097, 4096);
        Subscribe(informer, a, 4098, 4096);
        Unsubscribe(informer, a, 4097, 4096); // a still stands on 4096 through 4098
        Subscribe(informer, a, 4096, 4097);
        Unsubscribe(informer, a, 4096, 4097); // and no longer on 4097
        Subscribe(informer, a, 4096, 4098);
        Subscribe(informer, a, 4096, 4290);
        Subscribe(informer, b, 4096, 4096);
        Subscribe(informer, b, 4096, 4290);
        // At this point a stands on 4096, 4098 and 4290 but no longer on 4097. The deletion has to
        // find all three, on two pages, and leave b's entries on 4096 and 4290 alone.
        Post(informer.GetHandle(), M_OBJECT_DELETED, nullptr, 0, a.GetHandle());
        Pump();
        EXPECT_EQ(informer.GetNumberOfInformListItems(4096), 1); // b's
        EXPECT_EQ(informer.GetNumberOfInformListItems(4097), 0);
        EXPECT_EQ(informer.GetNumberOfInformListItems(4098), 0);
        EXPECT_EQ(informer.GetNumberOfInformListItems(4290), 1); // b's
        EXPECT_EQ(informer.GetNumberOfInformListItems(4296), 0);
        // A later subscription of the same handle is a new subscriber again.
        Subscribe(informer, a, 4096, 4097);
        EXPECT_EQ(informer.GetNumberOfInformListItems(4097), 1);
        Post(informer.GetHandle(), M_OBJECT_DELETED, nullptr, 0, a.GetHandle());
        Pump();
        EXPECT_EQ(informer.GetNumberOfInformListItems(4097), 0);
        EXPECT_EQ(informer.GetNumberOfInformListItems(4096), 1);
    }
}

// Records the parameter and deletion messages it is given, with its name,
// in a log shared with others: the order in which several are told.
class cLoggingProbe : public cProbeObject
{
public:
    cLoggingProbe(const char* name, std::vector<std::string>& log)
        : cProbeObject(name)
        , mLog(log)
    {
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        // Only parameter messages and deletions are logged; other system messages, such as the
        // delete-list additions each subscription causes, would clutter the order being compared.
        if (message.mMethod >= PARAMETER_BASE || message.mMethod == M_OBJECT_DELETED)
            mLog.push_back(std::string(GetName()) + " " + std::to_string(message.mMethod));
        cProbeObject::EntrypointMessage(message);
    }

private:
    // Held by reference so that several probes write into one sequence; the log must outlive every
    // probe that uses it.
    std::vector<std::string>& mLog;
};

// A parameter's subscribers are told newest first, whatever else is
// subscribed on its page and on others, through removals and additions; a
// going informer tells them parameter by parameter, each newest first.
TEST_F(NetObject, SubscribersAreToldNewestFirstOnlyOfTheirParameter)
{
    // Declared before the probes so that it is destroyed after them.
    std::vector<std::string> log;
    cLoggingProbe a("a", log);
    cLoggingProbe b("b", log);
    cLoggingProbe c("c", log);
    cLoggingProbe d("d", log);
    {
        cProbeObject informer("informer", 200);
        Subscribe(informer, a, 5001, 4099);
        Subscribe(informer, c, 5000, 4098);
        Subscribe(informer, b, 5001, 4099);
        Subscribe(informer, c, 5000, 4100);
        Subscribe(informer, a, 5002, 4099);
        Subscribe(informer, d, 5000, 4099 + 64); // the same place on the next page
        // Takes a value index, not a method: told(3) changes parameter 4099. The log is cleared
        // first and returned as a copy, so each result holds just the messages of that one change.
        const auto told = [&](UWORD parameter) {
            log.clear();
            informer.SetOwnValue(parameter, 9);
            Pump();
            return log;
        };
        using tLog = std::vector<std::string>;
        EXPECT_EQ(told(3), (tLog{"a 5002", "b 5001", "a 5001"}));
        EXPECT_EQ(told(2), (tLog{"c 5000"}));
        EXPECT_EQ(told(4), (tLog{"c 5000"}));
        EXPECT_EQ(told(67), (tLog{"d 5000"}));
        // Nobody subscribed to index 5, and its neighbours on the same page must not be told in
        // its place.
        EXPECT_EQ(told(5), tLog{});

        Unsubscribe(informer, b, 5001, 4099);
        EXPECT_EQ(told(3), (tLog{"a 5002", "a 5001"}));
        Subscribe(informer, b, 5003, 4099);
        Unsubscribe(informer, a, 5001, 4099);
        // Subscribing again after a removal counts as new: 5001 moves to the front and does not
        // return to its old place at the end.
        Subscribe(informer, a, 5001, 4099);
        EXPECT_EQ(told(3), (tLog{"a 5001", "b 5003", "a 5002"}));
        EXPECT_EQ(informer.GetNumberOfInformListItems(4099), 3);
        EXPECT_EQ(informer.GetNumberOfInformListItems(4098), 1);
        // c's entries go, on both its parameters; the others stay.
        Post(informer.GetHandle(), M_OBJECT_DELETED, nullptr, 0, c.GetHandle());
        Pump();
        EXPECT_EQ(told(2), tLog{});
        EXPECT_EQ(told(4), tLog{});
        EXPECT_EQ(told(3), (tLog{"a 5001", "b 5003", "a 5002"}));
        Subscribe(informer, c, 5000, 4100);
        // Cleared while the informer still exists, so what follows in the log comes from its
        // going.
        log.clear();
    }
    Pump();
    const std::string deleted = " " + std::to_string(M_OBJECT_DELETED);
    // There is one message per entry, not per subscriber. Parameter 4099 comes first with a, b and
    // a again, then 4100 with c, then 4163 with d.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a" + deleted, "b" + deleted, "a" + deleted, "c" + deleted, "d" + deleted}));
}

TEST_F(NetObject, ClosedConnectionRemovesOnlyItsEntries)
{
    cProbeObject informer("informer");
    // Subscriptions that arrived over connections 3 and 4.
    for (UWORD connection : {UWORD(3), UWORD(4)})
    {
        // Both requests name handle 9, destination 4096 and parameter 4096, and differ only in the
        // connection in the second byte. They must count as two subscribers, since a handle is
        // unique only within its connection.
        const UBYTE payload[10] = {0, UBYTE(connection), 0, 9, 0x10, 0x00, 0x10, 0x00, 0, 0};
        Post(informer.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, payload, 10, 9, connection);
        Post(informer.GetHandle(), M_OBJECT_ADD_TO_DELETE_LIST, nullptr, 0, 9, connection);
    }
    Pump();
    EXPECT_EQ(informer.GetNumberOfInformListItems(4096), 2);
    EXPECT_EQ(informer.GetDeleteListSize(), 2);
    // Has to clean both lists of connection 3 while the entries of the same handle on connection 4
    // stay.
    informer.ConnectionTerminated(3);
    EXPECT_EQ(informer.GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(informer.GetDeleteListCount(4, 9), 1);
    EXPECT_EQ(informer.GetDeleteListCount(3, 9), 0);
}

TEST_F(NetObject, UnregisterTellsEverySubscriberAndInformer)
{
    cProbeObject a("a");
    cProbeObject b("b");
    UWORD handle = 0;
    {
        cProbeObject middle("middle");
        handle = middle.GetHandle();
        Subscribe(middle, a, 4096, 4096); // a subscribes to middle
        Subscribe(b, middle, 4096, 4096); // middle subscribes to b
        Subscribe(middle, b, 4097, 4097); // b also subscribes to middle
        // Drops what the subscriptions themselves caused, so that only messages from the
        // destruction of middle are counted.
        a.ClearReceived();
        b.ClearReceived();
    }
    Pump();
    EXPECT_EQ(a.ReceivedWith(M_OBJECT_DELETED).size(), 1u);
    // One message because b subscribed to middle, and one because b informed it: the two lists are
    // worked through separately.
    EXPECT_EQ(b.ReceivedWith(M_OBJECT_DELETED).size(), 2u);
    EXPECT_EQ(b.ReceivedWith(M_OBJECT_DELETED)[0].mSource, handle);
    // The deletion message must also make the receivers forget middle, b in its inform list and a
    // in its delete list.
    EXPECT_EQ(b.GetNumberOfInformListItems(4096), 0);
    EXPECT_EQ(a.GetDeleteListSize(), 0);
}

// An object informed by many others keeps its delete list exact however
// long it grows and shrinks again.
TEST_F(NetObject, LongDeleteListCountsAddsDecrementsDeletionsAndClosedConnections)
{
    cProbeObject subscriber("subscriber");
    // The message's source and connection together select the delete-list entry; no payload is
    // needed.
    const auto post = [&](UWORD method, UWORD connection, UWORD handle) {
        Post(subscriber.GetHandle(), method, nullptr, 0, handle, connection);
    };
    struct sCount
    {
        UWORD mConnection;
        UWORD mHandle;
        UWORD mCount;
    };
    // Pumps first, so the posts made before each call are counted. A pair with no entry is
    // expected to report 0.
    const auto expectList = [&](int size, std::initializer_list<sCount> counts) {
        Pump();
        EXPECT_EQ(subscriber.GetDeleteListSize(), size);
        for (const sCount& c : counts)
            EXPECT_EQ(subscriber.GetDeleteListCount(c.mConnection, c.mHandle), c.mCount)
                << c.mConnection << "/" << c.mHandle;
    };
    // Handles 100 to 139 get one entry each; the even ones are added twice and so count 2.
    for (UWORD h = 0; h < 40; ++h)
    {
        post(M_OBJECT_ADD_TO_DELETE_LIST, 3, UWORD(100 + h));
        if (h % 2 == 0)
            post(M_OBJECT_ADD_TO_DELETE_LIST, 3, UWORD(100 + h));
    }
    // The same handle on another connection is an entry of its own, which makes 41.
    post(M_OBJECT_ADD_TO_DELETE_LIST, 4, 100);
    expectList(41, {{3, 100, 2}, {3, 101, 1}, {4, 100, 1}, {4, 101, 0}});

    // Handles 100 to 129 lose one each: the 15 odd ones reach zero and vanish, the 15 even ones
    // drop to 1, and 41 - 15 = 26 remain.
    for (UWORD h = 0; h < 30; ++h)
        post(M_OBJECT_REMOVE_FROM_DELETE_LIST, 3, UWORD(100 + h));
    // An unknown handle must change nothing.
    post(M_OBJECT_REMOVE_FROM_DELETE_LIST, 3, 999);
    expectList(26, {{3, 100, 1}, {3, 101, 0}, {3, 131, 1}});

    // A deletion removes the entry whatever its count. Of handles 100 to 119 only the ten even
    // ones are still listed, so 26 becomes 16.
    for (UWORD h = 0; h < 20; ++h)
        post(M_OBJECT_DELETED, 3, UWORD(100 + h));
    expectList(16, {{3, 110, 0}, {3, 120, 1}});

    // Gone entries come back as new ones, with their own counts.
    for (UWORD h = 0; h < 4; ++h)
        post(M_OBJECT_ADD_TO_DELETE_LIST, 3, UWORD(101 + 2 * h));
    expectList(20, {{3, 101, 1}, {3, 139, 1}});

    // Takes the 19 entries of connection 3 and leaves handle 100 on connection 4.
    subscriber.ConnectionTerminated(3);
    expectList(1, {{4, 100, 1}, {3, 120, 0}});
}

TEST_F(NetObject, UnregisterTellsEachInformerOfALongDeleteListOnce)
{
    std::vector<std::unique_ptr<cProbeObject>> informers;
    for (int i = 0; i < 24; ++i)
        informers.push_back(std::make_unique<cProbeObject>(("informer " + std::to_string(i)).c_str()));
    UWORD handle = 0;
    {
        cProbeObject subscriber("subscriber");
        handle = subscriber.GetHandle();
        for (const auto& informer : informers)
        {
            // Two subscriptions per informer give a count of 2 in a single delete-list entry, so
            // each informer is due one deletion message, not two.
            Subscribe(*informer, subscriber, 4096, 4096);
            Subscribe(*informer, subscriber, 4097, 4096);
        }
        // Informers 0 to 7 stop informing it, 0 to 3 only on one method.
        for (int i = 0; i < 8; ++i)
        {
            Unsubscribe(*informers[i], subscriber, 4096, 4096);
            if (i >= 4)
                Unsubscribe(*informers[i], subscriber, 4097, 4096);
        }
        // Informers 4 to 7 dropped to zero and left the list, 24 - 4 = 20; 0 to 3 still stand with
        // a count of 1.
        EXPECT_EQ(subscriber.GetDeleteListSize(), 20);
        for (const auto& informer : informers)
            informer->ClearReceived();
    }
    Pump();
    for (int i = 0; i < 24; ++i)
    {
        const auto deleted = informers[i]->ReceivedWith(M_OBJECT_DELETED);
        // Informers 4 to 7 no longer hold the subscriber and must hear nothing; the others hear
        // once, whether their count was 1 or 2.
        ASSERT_EQ(deleted.size(), i >= 4 && i < 8 ? 0u : 1u) << i;
        if (!deleted.empty())
            EXPECT_EQ(deleted[0].mSource, handle);
    }
}

TEST_F(NetObject, UpdateCurrentStoreMethodsAnswerFail_UnknownMethodsAreReported)
{
    cTraceCapture capture;
    cProbeObject target("target");
    cProbeObject asker("asker");
    Post(target.GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, asker.GetHandle());
    Post(target.GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, asker.GetHandle());
    Pump();
    // Two requests but one failure reply: the unknown method 11 is reported in the trace without
    // an M_REPLY_FAIL to the asker.
    EXPECT_EQ(asker.ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(capture.Contains("NYI - M_ALL_UPDATE_CURRENT_STORE for target on 15"));
    EXPECT_TRUE(capture.Contains("Unknown Method: 11"));
}
