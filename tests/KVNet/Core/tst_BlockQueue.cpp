/*
 * Applies the same operations to a queue and a std::deque and compares the two after every push
 * and pop in the rounds, then checks writing through back and reuse after clear.
 */
#include "KVNet/Core/cBlockQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

// Against a std::deque, through block boundaries, emptying and refilling, and
// with elements that own memory.
TEST(BlockQueue, BehavesAsAFirstInFirstOutQueueAcrossBlocks)
{
    cBlockQueue<std::string, 4> queue;
    std::deque<std::string> model;
    // A failed ASSERT leaves only this lambda, not the test. The ends are compared only when there
    // is an element to refer to.
    const auto same = [&]() {
        ASSERT_EQ(queue.size(), model.size());
        ASSERT_EQ(queue.empty(), model.empty());
        for (std::size_t i = 0; i < model.size(); ++i)
            ASSERT_EQ(queue[i], model[i]) << i;
        if (!model.empty())
        {
            EXPECT_EQ(queue.front(), model.front());
            EXPECT_EQ(queue.back(), model.back());
        }
    };
    int next = 0;
    // Rounds of (pushes, pops): growing, draining to empty, and a steady flow.
    const int rounds[][2] = {{1, 0}, {9, 3}, {0, 7}, {5, 5}, {13, 2}, {3, 14}, {2, 1}, {4, 4}};
    // The sizes after the rounds are 1, 7, 0, 0, 11, 0, 1 and 1, so no pop meets an empty queue
    // and back is valid afterwards.
    for (const auto& round : rounds)
    {
        for (int i = 0; i < round[0]; ++i)
        {
            const std::string element = "element number " + std::to_string(next++);
            queue.push_back(element);
            model.push_back(element);
            same();
        }
        for (int i = 0; i < round[1]; ++i)
        {
            queue.pop_front();
            model.pop_front();
            same();
        }
    }
    queue.back() = "changed";
    model.back() = "changed";
    queue.push_back("last");
    model.push_back("last");
    same();
    queue.clear();
    EXPECT_TRUE(queue.empty());
    queue.push_back("again");
    EXPECT_EQ(queue.front(), "again");
    EXPECT_EQ(queue.size(), 1u);
}
