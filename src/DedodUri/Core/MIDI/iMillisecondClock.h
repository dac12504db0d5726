#pragma once

// Milliseconds for measuring waits and intervals across ticks. The system
// clock is monotonic: setting the date or the time does not move it, so a
// wait neither stalls nor ends early when the wall clock steps.

#include <chrono>

class iMillisecondClock
{
public:
    virtual ~iMillisecondClock() = default;
    virtual long long NowMs() const = 0;

    static const iMillisecondClock& System();
};

// A clock moved by hand, for whatever drives time itself (tests, benchmarks).
class cManualMillisecondClock : public iMillisecondClock
{
public:
    long long NowMs() const override { return mNow; }
    long long mNow = 0;
};

class cSteadyMillisecondClock : public iMillisecondClock
{
public:
    long long NowMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

inline const iMillisecondClock& iMillisecondClock::System()
{
    static const cSteadyMillisecondClock clock;
    return clock;
}
