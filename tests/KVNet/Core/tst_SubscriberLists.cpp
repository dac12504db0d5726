#include "KVNet/Core/cSubscriberLists.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{
// (parameter, connection, handle, method) of every entry, in the order the
// lists walk them: by parameter, each parameter's oldest first.
using tEntry = std::tuple<int, int, int, int>;

std::vector<tEntry> Entries(const cSubscriberLists& lists)
{
    std::vector<tEntry> entries;
    lists.ForEachRun([&](UWORD index, const cSubscriberLists::sRun& run) {
        for (const cSubscriberLists::sSubscriber* s = run.mBegin; s != run.mEnd; ++s)
            entries.emplace_back(index, s->mConnectionId, s->mHandle, s->mMethod);
    });
    return entries;
}
} // namespace

// A page's array grows one place at a time while small and by half of itself
// once large: across both, subscriptions land in their parameter's run,
// newest last, whatever the order they come in, and leave it as they go.
TEST(SubscriberLists, SubscriptionsKeepTheirOrderAsAPageGrowsAndShrinks)
{
    cSubscriberLists lists(200);
    std::vector<tEntry> expected;
    // 40 subscribers on parameters 5, 70 and 71 (pages 0 and 1), coming in
    // turn, so that each insert lands before the end of its page's array.
    for (int subscriber = 0; subscriber < 40; ++subscriber)
        for (const int parameter : {71, 70, 5})
        {
            bool listed = true;
            ASSERT_TRUE(lists.Add(UWORD(parameter), 1, UWORD(subscriber), 4096, 0, listed));
            EXPECT_FALSE(listed);
        }
    for (const int parameter : {5, 70, 71})
        for (int subscriber = 0; subscriber < 40; ++subscriber)
            expected.emplace_back(parameter, 1, subscriber, 4096);
    EXPECT_EQ(Entries(lists), expected);
    EXPECT_EQ(lists.Find(70).size(), 40u);
    EXPECT_TRUE(lists.Find(6).empty());

    // The same subscriber and method again is refused; another method of it
    // is its newest entry on the parameter.
    bool listed = false;
    EXPECT_FALSE(lists.Add(70, 1, 7, 4096, 0, listed));
    ASSERT_TRUE(lists.Add(70, 1, 7, 4097, 1, listed));
    EXPECT_TRUE(listed);
    const cSubscriberLists::sRun run = lists.Find(70);
    ASSERT_EQ(run.size(), 41u);
    EXPECT_EQ(run.mEnd[-1].mHandle, 7);
    EXPECT_EQ(run.mEnd[-1].mMethod, 4097);
    EXPECT_EQ(run.mEnd[-1].mDatagram, 1);

    // Going again, newest entry first, every run stays in order.
    bool stillListed = false;
    ASSERT_TRUE(lists.Remove(70, 1, 7, 4097, stillListed));
    EXPECT_TRUE(stillListed);
    for (int subscriber = 0; subscriber < 40; subscriber += 2)
        lists.RemoveAll(71, 1, UWORD(subscriber));
    expected.clear();
    for (int subscriber = 0; subscriber < 40; ++subscriber)
        expected.emplace_back(5, 1, subscriber, 4096);
    for (int subscriber = 0; subscriber < 40; ++subscriber)
        expected.emplace_back(70, 1, subscriber, 4096);
    for (int subscriber = 1; subscriber < 40; subscriber += 2)
        expected.emplace_back(71, 1, subscriber, 4096);
    EXPECT_EQ(Entries(lists), expected);
    // A parameter beyond the object's is neither taken nor found.
    EXPECT_FALSE(lists.Add(256, 1, 1, 4096, 0, listed));
    EXPECT_TRUE(lists.Find(256).empty());
}

// A page sized to what it holds costs no more than its entries while it is
// small: one subscription lies in the page itself, 12 on one page hold 12
// places, not 16, and a page left empty holds none again.
TEST(SubscriberLists, ASmallPageHoldsNoMorePlacesThanItsSubscriptions)
{
    cSubscriberLists lists(64);
    const std::size_t empty = lists.HeldBytes();
    bool listed = false;
    ASSERT_TRUE(lists.Add(0, 2, 0, 4096, 0, listed));
    EXPECT_EQ(lists.HeldBytes(), empty);
    for (int subscriber = 1; subscriber < 12; ++subscriber)
        ASSERT_TRUE(lists.Add(UWORD(subscriber % 3), 2, UWORD(subscriber), 4096, 0, listed));
    EXPECT_EQ(lists.HeldBytes() - empty, 12 * sizeof(cSubscriberLists::sSubscriber));
    for (int subscriber = 0; subscriber < 12; ++subscriber)
        lists.RemoveAll(UWORD(subscriber % 3), 2, UWORD(subscriber));
    EXPECT_TRUE(Entries(lists).empty());
    EXPECT_EQ(lists.HeldBytes(), empty);
}
