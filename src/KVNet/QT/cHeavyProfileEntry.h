#pragma once

// The timings of one profiled name: calls, nested calls (a start while
// another thread's start is open), and minimum, maximum and total times.

#include <QMutex>
#include <QtGlobal>

#include <limits>
#include <map>
#include <vector>

class QThread;

class cHeavyProfileEntry
{
public:
    // False when another thread already has an open start (a nested call).
    bool Start();
    void End(long now);
    void Print();

    qint64 Calls() const;
    qint64 NestedCalls() const;
    qint64 Minimum() const;
    qint64 Maximum() const;
    qint64 Total() const;

private:
    struct sOpen
    {
        int mCount = 0;
        long mStartMs = 0;
    };
    mutable QMutex mMutex;
    std::map<QThread*, sOpen> mOpen;
    std::vector<QThread*> mOpenThreads;
    qint64 mCalls = 0;
    qint64 mNestedCalls = 0;
    qint64 mMinimum = std::numeric_limits<qint64>::max();
    qint64 mMaximum = 0;
    qint64 mTotal = 0;
};
