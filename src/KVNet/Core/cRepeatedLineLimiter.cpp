#include "cRepeatedLineLimiter.h"

#include <algorithm>

cRepeatedLineLimiter::cRepeatedLineLimiter(int passedLines, tClock::duration window, std::size_t sources)
    : mPassedLines(std::max(passedLines, 1))
    , mWindow(window)
    , mSources(std::max<std::size_t>(sources, 1))
{
}

void cRepeatedLineLimiter::End(sRun& run, const tTell& tell)
{
    if (run.mHeldRun.mHeld > 0 && tell)
        tell(run.mHeldRun);
    run.mHeldRun.mHeld = 0;
}

bool cRepeatedLineLimiter::Offer(const std::string& source, int kind, const std::string& line, tClock::time_point now,
                                 const tTell& tell)
{
    // Runs of other sources that have held lines back past the window end now.
    for (sRun& run : mRuns)
        if (run.mHeldRun.mHeld > 0 && run.mHeldRun.mSource != source && now - run.mStarted >= mWindow)
            End(run, tell);
    const auto found =
        std::find_if(mRuns.begin(), mRuns.end(), [&source](const sRun& run) { return run.mHeldRun.mSource == source; });
    if (found != mRuns.end())
    {
        sRun& run = *found;
        const bool same = run.mHeldRun.mKind == kind && run.mHeldRun.mLine == line;
        if (same && now - run.mStarted < mWindow)
        {
            if (++run.mCount <= mPassedLines)
                return true;
            ++run.mHeldRun.mHeld;
            return false;
        }
        // Another line, or the window has passed: a new run.
        End(run, tell);
        run.mHeldRun.mKind = kind;
        if (!same)
            run.mHeldRun.mLine = line;
        run.mCount = 1;
        run.mStarted = now;
        return true;
    }
    if (mRuns.size() >= mSources)
    {
        End(mRuns.front(), tell);
        mRuns.erase(mRuns.begin());
    }
    sRun run;
    run.mHeldRun.mSource = source;
    run.mHeldRun.mKind = kind;
    run.mHeldRun.mLine = line;
    run.mCount = 1;
    run.mStarted = now;
    mRuns.push_back(std::move(run));
    return true;
}

void cRepeatedLineLimiter::Flush(const tTell& tell)
{
    for (sRun& run : mRuns)
        End(run, tell);
    mRuns.clear();
}

std::string cRepeatedLineLimiter::RepeatedText(const sHeldRun& run)
{
    return run.mLine + " ... repeated " + std::to_string(run.mHeld) + " times";
}
