#include "KVNet/Core/cRepeatedLineLimiter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using tClock = cRepeatedLineLimiter::tClock;

// One line offered at a time after the start, and what the limiter said.
struct sStep
{
    const char* mSource;
    const char* mLine;
    tClock::duration mAt;
    const char* mSaid;
};

// A limiter passing two lines of a run, over a window of one second, for at
// most three sources; what it passes and tells, as text.
class RepeatedLineLimiter : public ::testing::Test
{
protected:
    using eMatch = cRepeatedLineLimiter::eMatch;
    // "pass" or "hold", after the runs told meanwhile.
    std::string Offer(const std::string& source, const std::string& line, tClock::duration at, int kind = 0,
                      eMatch match = eMatch::eSameLine)
    {
        std::string said;
        const bool passed = mLimiter.Offer(
            source, kind, line, mStart + at,
            [&said](const auto& run) { said += run.mSource + " " + cRepeatedLineLimiter::RepeatedText(run) + "; "; },
            match);
        return said + (passed ? "pass" : "hold");
    }
    template<std::size_t N>
    void Play(const sStep (&steps)[N], eMatch match)
    {
        for (const sStep& step : steps)
            EXPECT_EQ(Offer(step.mSource, step.mLine, step.mAt, 1, match), step.mSaid)
                << step.mSource << " " << step.mLine << " at " << step.mAt.count();
    }
    // The counts due at a time, as text.
    std::vector<std::string> TellDue(tClock::duration at)
    {
        std::vector<std::string> told;
        mLimiter.TellDue(mStart + at,
                         [&told](const auto& run) { told.push_back(cRepeatedLineLimiter::RepeatedText(run)); });
        return told;
    }

    tClock::time_point mStart = tClock::now();
    cRepeatedLineLimiter mLimiter{2, 1s, 3};
};

TEST_F(RepeatedLineLimiter, ARunPassesItsFirstLinesThenCountsAndTellsWhileItGoesOnAndWhenItEnds)
{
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
        {"a", "other", 900ms, "hold"},
        // A burst going on past the window: its count is told, it goes on held.
        {"a", "other", 1060ms, "a other ... repeated 2 times; hold"},
        {"a", "other", 1070ms, "hold"},
        // A run left holding past the window is told by another source's line.
        {"b", "fine", 2100ms, "a other ... repeated 2 times; pass"},
        // Spaced out by the window, the same line passes at once.
        {"a", "other", 3100ms, "pass"},
        {"a", "other", 4200ms, "pass"},
        {"a", "other", 5300ms, "pass"},
    };
    Play(steps, eMatch::eSameLine);
}

// Matched by place, one source's lines are one run whatever their text; a
// run of another source interleaved keeps its own count.
TEST_F(RepeatedLineLimiter, ByPlaceLinesOfOtherValuesAreOneRun_TheCountNamesTheLastHeld)
{
    const sStep steps[] = {
        {"peer", "method 1", 0ms, "pass"},
        {"other", "x 1", 1ms, "pass"},
        {"peer", "method 2", 2ms, "pass"},
        {"other", "x 2", 3ms, "pass"},
        {"peer", "method 3", 4ms, "hold"},
        {"other", "x 3", 5ms, "hold"},
        {"peer", "method 4", 6ms, "hold"},
        // Told once the window has passed since the run began, with the last held.
        {"peer", "method 5", 1001ms,
         "other x 3 ... 1 line like it held back; peer method 4 ... 2 lines like it "
         "held back; hold"},
        // Quiet for the window: the next line of the place passes at once.
        {"peer", "method 6", 2100ms, "peer method 5 ... 1 line like it held back; pass"},
        // Held lines that all repeat the first are told as repeats.
        {"peer", "method 6", 2101ms, "pass"},
        {"peer", "method 6", 2102ms, "hold"},
    };
    Play(steps, eMatch::eSamePlace);
    // A count held back is due once the window has passed since it began.
    EXPECT_TRUE(TellDue(2500ms).empty());
    EXPECT_EQ(TellDue(3200ms), std::vector<std::string>{"method 6 ... repeated 1 times"});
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

// With a longest window, a run going on has its count told after 1, 2, 4 and
// then every 8 s, not every second; a quiet window still ends it at once.
TEST_F(RepeatedLineLimiter, WithALongestWindowTheCountsOfALongRunComeAtDoublingIntervals)
{
    cRepeatedLineLimiter limiter{2, 1s, 3, 0, 8s};
    std::vector<int> toldAtMs;
    std::vector<int> counts;
    auto offer = [&](tClock::duration at) {
        limiter.Offer("a", 1, "bad", mStart + at, [&](const auto& run) {
            toldAtMs.push_back(int(std::chrono::duration_cast<std::chrono::milliseconds>(at).count()));
            counts.push_back(run.mHeld);
        });
    };
    // A line every 100 ms for 40 s: 400 lines.
    for (int tenth = 0; tenth < 400; ++tenth)
        offer(tenth * 100ms);
    EXPECT_EQ(toldAtMs, (std::vector<int>{1000, 3000, 7000, 15000, 23000, 31000, 39000}));
    // Quiet for a window after the last line at 39.9 s: the rest is told.
    limiter.TellDue(mStart + 40900ms, [&](const auto& run) { counts.push_back(run.mHeld); });
    int held = 0;
    for (int count : counts)
        held += count;
    EXPECT_EQ(held, 398);
    EXPECT_EQ(counts.size(), 8u);
}
