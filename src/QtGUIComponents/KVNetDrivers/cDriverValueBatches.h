#pragma once

// What drivers received on the message pump's thread and have not taken
// yet, a batch for each thread the drivers live on. While a batch holds
// values, one call is queued to its thread on one of its drivers (the
// carrier), or the thread is taking them: it goes on taking what comes
// meanwhile. Values the message pump delivers wait for the end of the pump's
// batch of messages before the call is queued, so a tick's pages cost their
// thread one call, however their values are spread over the pump's
// deliveries. A driver that goes (on its own thread) leaves no value behind
// and, as the carrier, hands the call on.
//
// tDriver is a QObject; the batches hand each value to tTake(driver,
// value) on the driver's own thread, in the order the values came.
//
// Threads: Add on any thread (the message pump's), Forget on the driver's.

#include "KVNet/Core/SyscallAfterBatch.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

template<typename tDriver, typename tValue, void (*tTake)(tDriver&, const tValue&)>
class cDriverValueBatches
{
public:
    static cDriverValueBatches& Instance()
    {
        static cDriverValueBatches batches;
        return batches;
    }

    void Add(tDriver* driver, tValue value)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        QThread* thread = driver->thread();
        sBatch& batch = mBatches[thread];
        batch.mValues.push_back({driver, std::move(value)});
        if (batch.mCarrier != nullptr || batch.mTaking || batch.mAwaitingPolledBatch)
            return;
        if (SyscallAfterPolledBatch([this, thread] { QueueAfterPolledBatch(thread); }))
        {
            batch.mAwaitingPolledBatch = true;
            return;
        }
        // Queued under the lock: the carrier cannot go meanwhile.
        QueueOn(batch, driver, thread);
    }

    // Once no value comes for the driver any more.
    void Forget(tDriver* driver)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        QThread* thread = driver->thread();
        const auto found = mBatches.find(thread);
        if (found == mBatches.end())
            return;
        sBatch& batch = found->second;
        const auto itsOwn = [driver](const sValue& value) { return value.mDriver == driver; };
        std::vector<sValue>& values = batch.mValues;
        values.erase(std::remove_if(values.begin(), values.end(), itsOwn), values.end());
        if (batch.mTaken != nullptr)
            for (sValue& value : *batch.mTaken)
                if (itsOwn(value))
                    value.mDriver = nullptr;
        // Its queued call goes with it.
        if (batch.mCarrier == driver)
        {
            batch.mCarrier = nullptr;
            QueueIfDue(batch, thread);
        }
    }

private:
    struct sValue
    {
        tDriver* mDriver;
        tValue mValue;
    };
    struct sBatch
    {
        std::vector<sValue> mValues;
        tDriver* mCarrier = nullptr;
        // The thread is taking values: those in hand now, null between.
        bool mTaking = false;
        std::vector<sValue>* mTaken = nullptr;
        // The call waits for the end of the pump's batch.
        bool mAwaitingPolledBatch = false;
    };

    void QueueOn(sBatch& batch, tDriver* carrier, QThread* thread)
    {
        batch.mCarrier = carrier;
        QMetaObject::invokeMethod(
            carrier, [this, thread] { Take(thread); }, Qt::QueuedConnection);
    }

    // The call, when values wait and nothing is to take them yet.
    void QueueIfDue(sBatch& batch, QThread* thread)
    {
        if (!batch.mValues.empty() && batch.mCarrier == nullptr && !batch.mTaking && !batch.mAwaitingPolledBatch)
            QueueOn(batch, batch.mValues.front().mDriver, thread);
    }

    // The polling thread, its batch of messages delivered.
    void QueueAfterPolledBatch(QThread* thread)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        sBatch& batch = mBatches[thread];
        batch.mAwaitingPolledBatch = false;
        QueueIfDue(batch, thread);
    }

    // On the thread: every value its drivers received, in order, until none
    // is left.
    void Take(QThread* thread)
    {
        std::vector<sValue> values;
        std::unique_lock<std::mutex> lock(mMutex);
        sBatch& batch = mBatches[thread];
        batch.mCarrier = nullptr;
        batch.mTaking = true;
        batch.mTaken = &values;
        for (;;)
        {
            values.clear();
            values.swap(batch.mValues);
            if (values.empty())
                break;
            lock.unlock();
            // A driver a listener deletes meanwhile is passed over.
            for (const sValue& value : values)
                if (value.mDriver != nullptr)
                    tTake(*value.mDriver, value.mValue);
            lock.lock();
        }
        batch.mTaking = false;
        batch.mTaken = nullptr;
    }

    std::mutex mMutex;
    std::unordered_map<QThread*, sBatch> mBatches;
};
