/*
 * Pairs Start() and End() calls by calling thread and folds each elapsed time into running
 * figures. One mutex covers the whole state, but each getter locks on its own, so figures read one
 * after another may span a change.
 */
#include "KVNet/QT/cHeavyProfileEntry.h"

#include "KVNet/Core/cTrace.h"

#include <QDateTime>
#include <QThread>

#include <algorithm>

bool cHeavyProfileEntry::Start()
{
    QMutexLocker lock(&mMutex);
    QThread* thread = QThread::currentThread();
    ++mCalls;
    bool nested = false;
    for (QThread* open : mOpenThreads)
        if (open != thread)
            nested = true;
    if (nested)
        ++mNestedCalls;
    sOpen& entry = mOpen[thread];
    ++entry.mCount;
    entry.mStartMs = static_cast<long>(QDateTime::currentMSecsSinceEpoch());
    // Listed once however deep the recursion, since End() removes the thread only when its count
    // is back to zero.
    if (std::find(mOpenThreads.begin(), mOpenThreads.end(), thread) == mOpenThreads.end())
        mOpenThreads.push_back(thread);
    return !nested;
}

// Must run on the thread that called Start(), with now in milliseconds since the epoch, the clock
// Start() reads. A start at 1000 and End(1030) add 30 to the total.
void cHeavyProfileEntry::End(long now)
{
    QMutexLocker lock(&mMutex);
    QThread* thread = QThread::currentThread();
    auto it = mOpen.find(thread);
    if (it == mOpen.end() || it->second.mCount == 0)
    {
        KV_ERR("End called before start");
        return;
    }
    const qint64 elapsed = now - it->second.mStartMs;
    mMinimum = std::min(mMinimum, elapsed);
    mMaximum = std::max(mMaximum, elapsed);
    mTotal += elapsed;
    if (--it->second.mCount == 0)
    {
        mOpen.erase(it);
        mOpenThreads.erase(std::remove(mOpenThreads.begin(), mOpenThreads.end(), thread), mOpenThreads.end());
    }
}

void cHeavyProfileEntry::Print()
{
    QMutexLocker lock(&mMutex);
}

qint64 cHeavyProfileEntry::Calls() const
{
    QMutexLocker lock(&mMutex);
    return mCalls;
}

qint64 cHeavyProfileEntry::NestedCalls() const
{
    QMutexLocker lock(&mMutex);
    return mNestedCalls;
}

qint64 cHeavyProfileEntry::Minimum() const
{
    QMutexLocker lock(&mMutex);
    // Still the largest qint64 until a first End() has been timed.
    return mMinimum;
}

qint64 cHeavyProfileEntry::Maximum() const
{
    QMutexLocker lock(&mMutex);
    return mMaximum;
}

qint64 cHeavyProfileEntry::Total() const
{
    QMutexLocker lock(&mMutex);
    return mTotal;
}
