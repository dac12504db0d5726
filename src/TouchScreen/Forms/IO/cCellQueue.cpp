/*
 * Runs queued jobs in short passes driven by a zero-interval timer. Add files a job under its
 * owner and starts the timer; Run asks Next for an owner, takes one job from it and repeats until
 * the slice is used up, then rearms the timer if work is left. Owners are held weakly, so a
 * deleted item's jobs are never run.
 */
#include "TouchScreen/Forms/IO/cCellQueue.h"

#include <QCoreApplication>
#include <QQuickItem>

#include <algorithm>

namespace
{
QPointer<cCellQueue>& TheQueue()
{
    // Turns null when the application deletes the queue, so IfMade gives null instead of a
    // dangling pointer.
    static QPointer<cCellQueue> queue;
    return queue;
}
} // namespace

cCellQueue& cCellQueue::Instance()
{
    QPointer<cCellQueue>& queue = TheQueue();
    if (!queue)
        queue = new cCellQueue(QCoreApplication::instance());
    return *queue;
}

cCellQueue* cCellQueue::IfMade()
{
    return TheQueue().data();
}

cCellQueue::cCellQueue(QObject* parent)
    : QObject(parent)
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(0);
    connect(&mTimer, &QTimer::timeout, this, &cCellQueue::Run);
}

void cCellQueue::Add(QQuickItem* owner, tJob job)
{
    if (!owner || !job)
        return;
    auto held =
        std::find_if(mOwners.begin(), mOwners.end(), [owner](const sOwner& entry) { return entry.mOwner == owner; });
    if (held == mOwners.end())
    {
        mOwners.push_back(sOwner{owner, {}});
        // Adding to the vector may move its entries, so the iterator is taken afresh.
        held = mOwners.end() - 1;
    }
    held->mJobs.push_back(std::move(job));
    // A running timer is left alone; restarting it on each Add would push the pass back.
    if (!mTimer.isActive())
        mTimer.start();
}

void cCellQueue::Drop(const QQuickItem* owner)
{
    mOwners.erase(
        std::remove_if(mOwners.begin(), mOwners.end(), [owner](const sOwner& entry) { return entry.mOwner == owner; }),
        mOwners.end());
}

int cCellQueue::Queued(const QQuickItem* owner) const
{
    for (const sOwner& entry : mOwners)
        if (entry.mOwner == owner)
            return int(entry.mJobs.size());
    return 0;
}

bool cCellQueue::IsEmpty() const
{
    // Jobs of a deleted owner do not count, or Run would rearm the timer for work it cannot do.
    return std::none_of(mOwners.begin(), mOwners.end(),
                        [](const sOwner& entry) { return entry.mOwner && !entry.mJobs.empty(); });
}

int cCellQueue::Next()
{
    // Owners gone or served go first.
    mOwners.erase(std::remove_if(mOwners.begin(), mOwners.end(),
                                 [](const sOwner& entry) { return !entry.mOwner || entry.mJobs.empty(); }),
                  mOwners.end());
    // With owners hidden, shown, shown this returns 1; with hidden ones only, 0, so their jobs
    // still get done.
    for (std::size_t index = 0; index < mOwners.size(); ++index)
        if (mOwners[index].mOwner->isVisible())
            return int(index);
    return mOwners.empty() ? -1 : 0;
}

void cCellQueue::Run()
{
    QElapsedTimer slice;
    slice.start();
    // Time is checked only between jobs: one begun at 7 ms that takes 5 ends the pass at 12.
    while (slice.elapsed() < cSliceMs)
    {
        const int next = Next();
        if (next < 0)
            return;
        // A job may queue or drop cells: it runs taken out of the queue.
        tJob job = std::move(mOwners[std::size_t(next)].mJobs.front());
        // Removed before the call, because the job may change mOwners; for the same reason the
        // index is looked up again each round.
        mOwners[std::size_t(next)].mJobs.pop_front();
        job();
    }
    if (!IsEmpty())
        mTimer.start();
}
