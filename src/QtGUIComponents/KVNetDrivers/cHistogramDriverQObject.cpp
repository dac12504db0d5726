/*
 * Passes each meter value from the network through the thread's shared batch into a fixed-length
 * history. NewMeterValueLog queues the value, and the batch hands it through TakeValue to
 * NetworkValueRecieved, which stores it and then signals. The on/off state skips the batch and
 * takes effect on the calling thread.
 */
#include "QtGUIComponents/KVNetDrivers/cHistogramDriverQObject.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/cDriverValueBatches.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDisplayDriver.h"

namespace HistogramDriverDetail
{
void TakeValue(cHistogramDriverQObject& driver, const GAIN& value)
{
    driver.NetworkValueRecieved(value);
}

// A tick's values reach the histories of a thread in one call.
using cValueBatches = cDriverValueBatches<cHistogramDriverQObject, GAIN, &TakeValue>;
} // namespace HistogramDriverDetail

cHistogramDriverQObject::cHistogramDriverQObject(QObject* parent, const char* name, UWORD historyLength)
    : QObject(parent)
    , mHistory(new circular_buffer<GAIN>(historyLength))
    , mHistoryLength(historyLength)
{
    // Lets GAIN travel as an argument of queued signals.
    qRegisterMetaType<GAIN>("GAIN");
    cSyscallPollLocker lock;
    mDisplayDriver = new cMeterWidgetDisplayDriver(this, name, cMeterNoAttack, cMeterNoDecay, false, 0);
}

cHistogramDriverQObject::~cHistogramDriverQObject()
{
    {
        // The order matters: once the display driver is gone no new value can be queued, then
        // Forget drops those still waiting, and the history they would be written to goes last.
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

// The peak is not used. A listener to NewNetworkValue cannot count on the history holding the
// value yet.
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
    // The exchange returns the previous state, so a repeated "on" emits nothing.
    if (mEnabled.exchange(on) == on)
        return;
    emit EnabledChanged(on);
}

void cHistogramDriverQObject::Reset()
{
    if (mHistoryLength == 0)
        return;
    // As many pushes as the history is long displace every old value. Call it on this object's
    // thread, like any change to the history.
    for (UWORD i = 0; i < mHistoryLength; ++i)
        mHistory->push_back(GAIN_OFF);
}
