#include "QtGUIComponents/KVNetDrivers/cHistogramDriverQObject.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDisplayDriver.h"

cHistogramDriverQObject::cHistogramDriverQObject(QObject* parent, const char* name, UWORD historyLength)
    : QObject(parent)
    , mHistory(new circular_buffer<GAIN>(historyLength))
    , mHistoryLength(historyLength)
{
    qRegisterMetaType<GAIN>("GAIN");
    connect(this, &cHistogramDriverQObject::NewNetworkValue, this, &cHistogramDriverQObject::NetworkValueRecieved,
            Qt::QueuedConnection);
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
