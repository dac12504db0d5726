#pragma once

// Slows down password guessing: after three failed logins in a row further
// attempts are refused for 1 s, and each further failure doubles that time,
// up to a minute; a successful login clears the count. Only counts and
// times are kept, never what was typed. Safe to use from any thread.

#include <QMutex>
#include <QtGlobal>

#include <functional>

class cLoginBackOff
{
public:
    // Milliseconds on a monotonic clock.
    using tClock = std::function<qint64()>;

    static constexpr int cFailuresBeforeRefusal = 3;
    static constexpr qint64 cFirstRefusalMs = 1000;
    static constexpr qint64 cLongestRefusalMs = 60000;

    // Without a clock the process's monotonic clock is used.
    explicit cLoginBackOff(tClock clock = tClock());

    // For tests: another clock.
    void SetClock(tClock clock);

    // How long attempts are still refused; 0 when one may be made.
    qint64 RemainingMs() const;
    void ReportFailure();
    void ReportSuccess();

    // The refusal that follows the given number of failures in a row.
    static qint64 RefusalAfter(int failures);

private:
    tClock mClock;
    mutable QMutex mMutex;
    int mFailures = 0;
    qint64 mRefusedUntil = 0;
};
