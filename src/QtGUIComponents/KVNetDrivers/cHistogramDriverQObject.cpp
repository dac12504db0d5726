#include "QtGUIComponents/KVNetDrivers/cHistogramDriverQObject.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/SyscallAfterBatch.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDisplayDriver.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace HistogramDriverDetail
{
// The values the drivers received and have not taken yet, a batch for each
// thread drivers live on. While a batch holds values, one call is queued to
// its thread on one of its drivers (the carrier), or the thread is taking
// them: it goes on taking what comes meanwhile. Values the message pump
// delivers wait for the end of the pump's batch of messages before the call
// is queued, so a tick's pages cost their thread one call, however their
// values are spread over the pump's deliveries. A driver that goes (on its
// own thread) leaves no value behind and, as the carrier, hands the call on.
class cValueBatches
{
public:
    static cValueBatches& Instance()
    {
        static cValueBatches batches;
        return batches;
    }

    // Message-pump thread.
    void Add(cHistogramDriverQObject* driver, GAIN value)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        QThread* thread = driver->thread();
        sBatch& batch = mBatches[thread];
        batch.mValues.push_back({driver, value});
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

    // The driver's own thread, once no value comes for it any more.
    void Forget(cHistogramDriverQObject* driver)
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
        cHistogramDriverQObject* mDriver;
        GAIN mValue;
    };
    struct sBatch
    {
        std::vector<sValue> mValues;
        cHistogramDriverQObject* mCarrier = nullptr;
        // The thread is taking values: those in hand now, null between.
        bool mTaking = false;
        std::vector<sValue>* mTaken = nullptr;
        // The call waits for the end of the pump's batch.
        bool mAwaitingPolledBatch = false;
    };

    void QueueOn(sBatch& batch, cHistogramDriverQObject* carrier, QThread* thread)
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
                    value.mDriver->NetworkValueRecieved(value.mValue);
            lock.lock();
        }
        batch.mTaking = false;
        batch.mTaken = nullptr;
    }

    std::mutex mMutex;
    std::unordered_map<QThread*, sBatch> mBatches;
};
} // namespace HistogramDriverDetail

cHistogramDriverQObject::cHistogramDriverQObject(QObject* parent, const char* name, UWORD historyLength)
    : QObject(parent)
    , mHistory(new circular_buffer<GAIN>(historyLength))
    , mHistoryLength(historyLength)
{
    qRegisterMetaType<GAIN>("GAIN");
    cSyscallPollLocker lock;
    mDisplayDriver = new cMeterWidgetDisplayDriver(this, name, cMeterNoAttack, cMeterNoDecay, false, 0);
}

cHistogramDriverQObject::~cHistogramDriverQObject()
{
    {
        cSyscallPollLocker lock;
        delete mDisplayDriver;
        mDisplayDriver = nullptr;
    }
    HistogramDriverDetail::cValueBatches::Instance().Forget(this);
    mHistory.reset();
}

void cHistogramDriverQObject::SetName(const char* name)
{
    setObjectName(QString::fromUtf8(name));
}

void cHistogramDriverQObject::LinkMeteringParameter(const char* name, UWORD method, UBYTE remove)
{
    if (mDisplayDriver != nullptr && mDisplayDriver->GetMeterObject() != nullptr)
        CreateAssignmentsUtility(name, method, mDisplayDriver->GetObjectName(), M_METER_VALUE, false, remove, 0);
}

void cHistogramDriverQObject::LinkBypassParameter(const char* name, UWORD method, UBYTE remove)
{
    if (mDisplayDriver != nullptr && mDisplayDriver->GetMeterObject() != nullptr)
        CreateAssignmentsUtility(name, method, mDisplayDriver->GetObjectName(), M_METER_DISPLAY_STATE_TOGGLE, false,
                                 remove, 255);
}

void cHistogramDriverQObject::NewMeterValueLog(GAIN value, GAIN)
{
    HistogramDriverDetail::cValueBatches::Instance().Add(this, value);
    emit NewNetworkValue(value);
}

void cHistogramDriverQObject::NetworkValueRecieved(GAIN MeterValue)
{
    mHistory->push_back(MeterValue);
    emit CacheUpdated(MeterValue);
}

void cHistogramDriverQObject::SetDisplayStateToggle(bool on)
{
    if (mEnabled.exchange(on) == on)
        return;
    emit EnabledChanged(on);
}

void cHistogramDriverQObject::Reset()
{
    if (mHistoryLength == 0)
        return;
    for (UWORD i = 0; i < mHistoryLength; ++i)
        mHistory->push_back(GAIN_OFF);
}
