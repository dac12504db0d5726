#pragma once

// Holds back a line said again and again by one source: the first lines of a
// run pass, the lines after them are only counted, and the count is handed
// back, to be told, once per window while the run goes on and once more when
// it ends. A run ends when its source has been quiet for the window, when
// the source says another line (or, offered as matched by place, another
// kind: lines of any text from one place are then one run), or at a flush.
// Each source's run is kept apart, so that one noisy source hides nothing of
// the others. Not thread-safe: its owner locks.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class cRepeatedLineLimiter
{
public:
    using tClock = std::chrono::steady_clock;
    // How a source's lines make one run.
    enum class eMatch
    {
        eSameLine,  // the same text (and kind) again
        eSamePlace, // any text of the same kind: one place saying it with other values
    };
    // A run whose held-back lines are to be told.
    struct sHeldRun
    {
        std::string mSource;
        int mKind = 0;
        // The run's first line, and the last of those held back.
        std::string mLine;
        std::string mLastHeld;
        int mHeld = 0;
        // Whether any held line differs from the first.
        bool mVaried = false;
    };
    using tTell = std::function<void(const sHeldRun& run)>;

    // passedLines of a run pass before any is held back, and up to
    // passedVariedLines (when more) as long as each differs from the run's
    // first line; at most sources runs are followed (the oldest is ended for
    // a new one). A run going on has its count told every window, or, with a
    // longer longestWindow, after a window that doubles with each count told
    // up to longestWindow, so that a run lasting for hours tells a few dozen
    // counts, not thousands; a run still ends after one window of quiet.
    cRepeatedLineLimiter(int passedLines, tClock::duration window, std::size_t sources, int passedVariedLines = 0,
                         tClock::duration longestWindow = tClock::duration::zero());

    // True when the line (of a kind the owner gives, such as a severity) is
    // to be told now; the counts due with it are handed to tell first.
    bool Offer(const std::string& source, int kind, const std::string& line, tClock::time_point now, const tTell& tell,
               eMatch match = eMatch::eSameLine);
    // Hands to tell the counts that are due: those of runs whose window has
    // passed since they were last told.
    void TellDue(tClock::time_point now, const tTell& tell);
    // Ends every run, handing those with lines held back to tell.
    void Flush(const tTell& tell);

    // "<line> ... repeated <held> times", or, when the held lines differed,
    // "<last held line> ... <held> lines like it held back".
    static std::string RepeatedText(const sHeldRun& run);
    // The text with each number (decimal, or hexadecimal after "0x") as '#':
    // the shape that lines saying other values in the same words share.
    static std::string NumbersMasked(const char* text);

private:
    struct sRun
    {
        sHeldRun mHeldRun;
        int mCount = 0;
        // When the run began or its count was last told, and its last line.
        tClock::time_point mStarted;
        tClock::time_point mLast;
        // How long after mStarted the count is next told.
        tClock::duration mInterval{};
    };
    static void Tell(sRun& run, const tTell& tell);
    void Begin(sRun& run, int kind, const std::string& line, tClock::time_point now) const;
    // Tells a run's count in its course and starts its next interval.
    void TellGoingOn(sRun& run, tClock::time_point now, const tTell& tell) const;
    // The counts due, but that of the run except.
    void TellDue(tClock::time_point now, const tTell& tell, const sRun* except);

    const int mPassedLines;
    const int mPassedVariedLines;
    const tClock::duration mWindow;
    const tClock::duration mLongestWindow;
    const std::size_t mSources;
    // The oldest first.
    std::vector<sRun> mRuns;
};

// The trace functions' own limiter: the same line traced again and again
// from one place, and an error traced again and again from one place with
// other numbers alone (a peer's bad messages, each with its own method or
// handle), is printed (and reported) a few times, then held back and counted,
// and the count told while the burst goes on and once it ends. Tells every
// count held now.
void FlushRepeatedTraces();
// Tells the counts held for longer than the window (the action tick calls
// it, so that a burst's count is told though nothing is traced after it).
void TellDueRepeatedTraces();
