#include "KVNet/Core/cRepeatedLineLimiter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using tClock = cRepeatedLineLimiter::tClock;

// A limiter passing two lines of a run, over a window of one second, for at
// most three sources; what it passes and tells, as text.
class RepeatedLineLimiter : public ::testing::Test
{
protected:
    // "pass" or "hold", after the runs told meanwhile.
    std::string Offer(const std::string& source, const std::string& line, tClock::duration at, int kind = 0)
    {
        std::string said;
        const bool passed = mLimiter.Offer(source, kind, line, mStart + at, [&said](const auto& run) {
            said += run.mSource + " " + cRepeatedLineLimiter::RepeatedText(run) + "; ";
        });
        return said + (passed ? "pass" : "hold");
    }

    tClock::time_point mStart = tClock::now();
    cRepeatedLineLimiter mLimiter{2, 1s, 3};
};

TEST_F(RepeatedLineLimiter, ARunPassesItsFirstLinesThenCountsAndTellsWhenItEnds)
{
    struct sStep
    {
        const char* mSource;
        const char* mLine;
        tClock::duration mAt;
        const char* mSaid;
    };
    const sStep steps[] = {
        {"a", "bad", 0ms, "pass"},
        {"a", "bad", 10ms, "pass"},
        {"a", "bad", 20ms, "hold"},
        {"a", "bad", 30ms, "hold"},
        // Another source's lines are its own.
        {"b", "bad", 40ms, "pass"},
        // Another line of the source ends its run.
        {"a", "other", 50ms, "a bad ... repeated 2 times; pass"},
        {"a", "other", 60ms, "pass"},
        {"a", "other", 70ms, "hold"},
        // The same line once the window has passed: told, and a new run.
        {"a", "other", 1060ms, "a other ... repeated 1 times; pass"},
        {"a", "other", 1070ms, "pass"},
        {"a", "other", 1080ms, "hold"},
        // A run left holding past the window is told by another source's line.
        {"b", "fine", 2100ms, "a other ... repeated 1 times; pass"},
    };
    for (const sStep& step : steps)
        EXPECT_EQ(Offer(step.mSource, step.mLine, step.mAt), step.mSaid)
            << step.mSource << " " << step.mLine << " at " << step.mAt.count();
}

TEST_F(RepeatedLineLimiter, KindsAreRunsApart_TheOldestSourceMakesWay_FlushTellsEveryCount)
{
    Offer("a", "x", 0ms);
    Offer("a", "x", 1ms);
    EXPECT_EQ(Offer("a", "x", 2ms), "hold");
    // The same text at another kind (an error, say) is another line.
    EXPECT_EQ(Offer("a", "x", 3ms, 1), "a x ... repeated 1 times; pass");
    Offer("a", "x", 4ms, 1);
    Offer("a", "x", 5ms, 1);
    Offer("b", "y", 6ms);
    Offer("c", "z", 7ms);
    // A fourth source: the oldest run, a's, ends for it.
    EXPECT_EQ(Offer("d", "w", 8ms), "a x ... repeated 1 times; pass");
    Offer("b", "y", 9ms);
    Offer("b", "y", 10ms);
    std::vector<std::string> told;
    mLimiter.Flush([&told](const auto& run) { told.push_back(cRepeatedLineLimiter::RepeatedText(run)); });
    EXPECT_EQ(told, std::vector<std::string>{"y ... repeated 1 times"});
    // Nothing is held after a flush.
    EXPECT_EQ(Offer("b", "y", 11ms), "pass");
}
}
