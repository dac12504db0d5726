/*
 * Carries brightness from the network object to QML. SetBrightnessValue converts the PWM value on
 * the calling thread, then stores the factor and emits the signal on the thread this object lives
 * in. Creating and destroying the network object both happen under the message-pump lock.
 */
#include "IPController/Sim/SimCommon/cQtSignalSlotIPCtlrBrightnessDriver.h"

#include "IPController/Sim/SimCommon/IPCtlrSimColours.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"

#include <QMetaObject>

// The base makes no object: naming happens below, under the message-pump lock.
cQtSignalSlotIPCtlrBrightnessDriver::cQtSignalSlotIPCtlrBrightnessDriver(const char* name)
    : cIPCtlrBrightnessDriverBase(nullptr, false)
{
    if (name)
        SetNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotIPCtlrBrightnessDriver::~cQtSignalSlotIPCtlrBrightnessDriver()
{
    // Done here rather than left to the base destructor, since by then SetBrightnessValue's
    // override no longer exists.
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

void cQtSignalSlotIPCtlrBrightnessDriver::SetNetObjectName(const QString& name)
{
    if (name.isEmpty())
        return;
    cSyscallPollLocker lock;
    CreateNetObject(name.toLocal8Bit().constData());
}

QString cQtSignalSlotIPCtlrBrightnessDriver::NetObjectName() const
{
    // Without a network object, the name is empty.
    const cNetObject* object = GetAudioObject();
    return object ? QString::fromLocal8Bit(object->GetName()) : QString();
}

// For example, 256 is announced as 0.85. A call still queued when this object is destroyed is
// dropped by Qt.
void cQtSignalSlotIPCtlrBrightnessDriver::SetBrightnessValue(UWORD pwm)
{
    const double factor = IPCtlrSimColours::BrightnessFactor(pwm);
    QMetaObject::invokeMethod(
        this,
        [this, factor]() {
            mBrightness = factor;
            emit BrightnessValueChanged();
        },
        Qt::AutoConnection);
}
