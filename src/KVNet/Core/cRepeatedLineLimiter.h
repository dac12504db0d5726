#pragma once

// Holds back a line said again and again by one source: the first lines of a
// run pass, the same line from the same source after them is only counted,
// and the count is handed back, to be told as "... repeated N times", when
// the run ends: another line from that source, the same line once the window
// since the run began has passed, a run of another source after that window,
// or a flush. Each source's run is kept apart, so that one noisy source
// hides nothing of the others. Not thread-safe: its owner locks.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class cRepeatedLineLimiter
{
public:
    using tClock = std::chrono::steady_clock;
    // A run whose held-back lines are to be told.
    struct sHeldRun
    {
        std::string mSource;
        int mKind = 0;
        std::string mLine;
        int mHeld = 0;
    };
    using tTell = std::function<void(const sHeldRun& run)>;

    // passedLines of a run pass before any is held back; at most sources
    // runs are followed (the oldest is ended for a new one).
    cRepeatedLineLimiter(int passedLines, tClock::duration window, std::size_t sources);

    // True when the line (of a kind the owner gives, such as a severity) is
    // to be told now; the runs that end with it are handed to tell first.
    bool Offer(const std::string& source, int kind, const std::string& line, tClock::time_point now, const tTell& tell);
    // Ends every run, handing those with lines held back to tell.
    void Flush(const tTell& tell);

    // "<line> ... repeated <held> times".
    static std::string RepeatedText(const sHeldRun& run);

private:
    struct sRun
    {
        sHeldRun mHeldRun;
        int mCount = 0;
        tClock::time_point mStarted;
    };
    static void End(sRun& run, const tTell& tell);

    const int mPassedLines;
    const tClock::duration mWindow;
    const std::size_t mSources;
    // The oldest first.
    std::vector<sRun> mRuns;
};

// The trace functions' own limiter: the same line traced again and again
// from one place is printed (and reported) a few times, then held back and
// counted, and told as "<line> ... repeated N times" once the run ends.
// Tells every count held now.
void FlushRepeatedTraces();
