/*
 * Keeps one run for each source and decides line by line whether it passes or is held back and
 * counted. Offer first hands out the counts due from other sources, then continues, restarts or
 * opens the run of its own source. Counts leave through Tell, which zeroes them, so no held line
 * is told twice. Time comes from the caller's now alone: a burst's last count waits for a later
 * Offer, TellDue or Flush.
 */
#include "cRepeatedLineLimiter.h"

#include <algorithm>
#include <cctype>

// The varied limit is computed from mPassedLines, so that member must stay declared before it.
// With longestWindow left at zero, the interval never grows past window.
cRepeatedLineLimiter::cRepeatedLineLimiter(int passedLines, tClock::duration window, std::size_t sources,
                                           int passedVariedLines, tClock::duration longestWindow)
    : mPassedLines(std::max(passedLines, 1))
    , mPassedVariedLines(std::max(passedVariedLines, mPassedLines))
    , mWindow(window)
    , mLongestWindow(std::max(longestWindow, window))
    , mSources(std::max<std::size_t>(sources, 1))
{
}

void cRepeatedLineLimiter::Tell(sRun& run, const tTell& tell)
{
    if (run.mHeldRun.mHeld > 0 && tell)
        tell(run.mHeldRun);
    // Cleared only after the callback has read them; mCount stays, so a run going on does not get
    // its passing lines anew.
    run.mHeldRun.mHeld = 0;
    run.mHeldRun.mVaried = false;
    run.mHeldRun.mLastHeld.clear();
}

void cRepeatedLineLimiter::Begin(sRun& run, int kind, const std::string& line, tClock::time_point now) const
{
    run.mHeldRun.mKind = kind;
    run.mHeldRun.mLine = line;
    run.mCount = 1;
    run.mStarted = now;
    run.mLast = now;
    run.mInterval = mWindow;
}

void cRepeatedLineLimiter::TellGoingOn(sRun& run, tClock::time_point now, const tTell& tell) const
{
    Tell(run, tell);
    run.mStarted = now;
    // With a window of 10 s and a longest of 60 s, the intervals run 10, 20, 40, 60, 60.
    run.mInterval = std::min(run.mInterval * 2, mLongestWindow);
}

// The callback must not call Offer or Flush on this limiter, as both can change mRuns during this
// walk.
void cRepeatedLineLimiter::TellDue(tClock::time_point now, const tTell& tell, const sRun* except)
{
    for (sRun& run : mRuns)
    {
        if (&run == except || run.mHeldRun.mHeld == 0)
            continue;
        // A run quiet for the window has ended: its count is told at once.
        if (now - run.mLast >= mWindow)
        {
            Tell(run, tell);
            run.mStarted = now;
        }
        else if (now - run.mStarted >= run.mInterval)
        {
            TellGoingOn(run, now, tell);
        }
    }
}

void cRepeatedLineLimiter::TellDue(tClock::time_point now, const tTell& tell)
{
    TellDue(now, tell, nullptr);
}

bool cRepeatedLineLimiter::Offer(const std::string& source, int kind, const std::string& line, tClock::time_point now,
                                 const tTell& tell, eMatch match)
{
    const auto found =
        std::find_if(mRuns.begin(), mRuns.end(), [&source](const sRun& run) { return run.mHeldRun.mSource == source; });
    // The counts of other sources that are due go first; this source's own
    // count is told in its order below.
    TellDue(now, tell, found != mRuns.end() ? &*found : nullptr);
    if (found != mRuns.end())
    {
        sRun& run = *found;
        const bool goesOn = now - run.mLast < mWindow && run.mHeldRun.mKind == kind &&
                            (match == eMatch::eSamePlace || run.mHeldRun.mLine == line);
        if (!goesOn)
        {
            // Another line, or the source was quiet for the window: a new run.
            Tell(run, tell);
            Begin(run, kind, line, now);
            return true;
        }
        run.mLast = now;
        // Told before this line is counted, so that this line falls into the next count.
        if (now - run.mStarted >= run.mInterval)
            TellGoingOn(run, now, tell);
        // With limits 3 and 5, a fourth line equal to the first is held, while a differing one
        // passes; the sixth is held either way.
        if (++run.mCount <= (line == run.mHeldRun.mLine ? mPassedLines : mPassedVariedLines))
            return true;
        ++run.mHeldRun.mHeld;
        run.mHeldRun.mVaried = run.mHeldRun.mVaried || line != run.mHeldRun.mLine;
        run.mHeldRun.mLastHeld = line;
        return false;
    }
    if (mRuns.size() >= mSources)
    {
        // The front is the source added first, however recently it spoke, since a restarted run
        // keeps its place.
        Tell(mRuns.front(), tell);
        mRuns.erase(mRuns.begin());
    }
    sRun run;
    run.mHeldRun.mSource = source;
    Begin(run, kind, line, now);
    mRuns.push_back(std::move(run));
    return true;
}

void cRepeatedLineLimiter::Flush(const tTell& tell)
{
    for (sRun& run : mRuns)
        Tell(run, tell);
    mRuns.clear();
}

std::string cRepeatedLineLimiter::RepeatedText(const sHeldRun& run)
{
    if (run.mVaried)
        return run.mLastHeld + " ... " + std::to_string(run.mHeld) + (run.mHeld == 1 ? " line" : " lines") +
               " like it held back";
    return run.mLine + " ... repeated " + std::to_string(run.mHeld) + " times";
}

std::string cRepeatedLineLimiter::NumbersMasked(const char* text)
{
    std::string shape;
    for (const char* at = text; *at;)
    {
        // "id 0x1F at 20" becomes "id 0x# at #"; an "0x" without a hexadecimal digit after it
        // becomes "#x".
        if (at[0] == '0' && (at[1] == 'x' || at[1] == 'X') && std::isxdigit(static_cast<unsigned char>(at[2])))
        {
            shape += "0x#";
            for (at += 2; std::isxdigit(static_cast<unsigned char>(*at));)
                ++at;
        }
        else if (std::isdigit(static_cast<unsigned char>(*at)))
        {
            shape += '#';
            while (std::isdigit(static_cast<unsigned char>(*at)))
                ++at;
        }
        else
            shape += *at++;
    }
    return shape;
}
