/*
 * Carries a switch value between QML and the network in both directions. A change from either side
 * goes through SetValue, which stores it, queues it in the net object if there is one and notifies
 * QML; ActionTick later sends the queue to the subscribers. A value that comes in by message is
 * also passed on at once by InformOtherObjects. SetValue drops a value equal to the stored one, so
 * an echo of the current value goes no further.
 */
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QtQml/qqml.h>

#include <utility>

namespace
{
constexpr UWORD cNumberOfParameters = 2;
constexpr UWORD cSwitchMethod = PARAMETER_BASE + 0;
} // namespace

cQtSignalSlotSwitchNonPollingNetObject::cQtSignalSlotSwitchNonPollingNetObject(
    const char* name, cQtSignalSlotSwitchNonPollingDriver& driver)
    : cNetObject(name, cNumberOfParameters, true, false)
    , mDriver(driver)
{
}

cQtSignalSlotSwitchNonPollingNetObject::~cQtSignalSlotSwitchNonPollingNetObject()
{
    // Done here, while the queue and the overrides of this class still exist; in the base
    // destructor they are already gone.
    Unregister();
}

void cQtSignalSlotSwitchNonPollingNetObject::AddValueToOutgoingQueue(UBYTE value)
{
    {
        QMutexLocker lock(&mQueueMutex);
        mOutgoingQueue.push_back(value);
    }
    // Woken after the push, so a tick that takes this wake finds the value already queued.
    WakeTicks();
}

void cQtSignalSlotSwitchNonPollingNetObject::ActionTick()
{
    // Taken before the queue: a value queued after the look wakes the object again.
    const bool woken = TakeWake();
    std::vector<UBYTE> values;
    {
        QMutexLocker lock(&mQueueMutex);
        // The swap empties the queue in one step, so the sends below run without the lock and
        // don't hold up a SetValue on the GUI thread.
        values.swap(mOutgoingQueue);
    }
    // A value pushed between TakeWake and the swap is sent in this tick, yet its wake is still
    // pending: the next tick finds an empty queue but stays awake, and the one after it rests.
    if (values.empty() && !woken)
        RestFromTicks();
    for (UBYTE value : values)
        SendNewValue(value);
}

void cQtSignalSlotSwitchNonPollingNetObject::SendNewValue(UBYTE value)
{
    // From no connection: every subscriber gets it, also the one that sent a
    // value in.
    InformSubscribersUBYTE(cSwitchMethod, value);
}

void cQtSignalSlotSwitchNonPollingNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cSwitchMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.mLength < 1)
    {
        KV_ERR("%s: switch value without a payload - ignored", GetName());
        return;
    }
    mDriver.SetValue(message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cQtSignalSlotSwitchNonPollingNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                             UWORD sourceMethod)
{
    if (sourceMethod != cSwitchMethod)
    {
        KV_ERR("Method undefined at this level");
        return;
    }
    SendUBYTE(connectionId, handle, destinationMethod, mDriver.GetValue());
}

cQtSignalSlotSwitchNonPollingDriver::cQtSignalSlotSwitchNonPollingDriver(const char* name)
{
    // Without a name there is no net object: changes are stored and reach QML, but none is queued
    // until a name is set.
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotSwitchNonPollingDriver::~cQtSignalSlotSwitchNonPollingDriver()
{
    cSyscallPollLocker lock;
    delete mNetObject;
    mNetObject = nullptr;
}

void cQtSignalSlotSwitchNonPollingDriver::setNetObjectName(const QString& name)
{
    if (name.isEmpty())
        return;
    const QByteArray localName = name.toLocal8Bit();
    {
        // Poll lock first, then the driver's mutex; code that took them the other way round could
        // deadlock with this.
        cSyscallPollLocker lock;
        QMutexLocker valueLock(&mMutex);
        if (mNetObject)
        {
            KV_ERR("Driver already has a net object (\"%s\", refused \"%s\")", mNetObject->GetName(),
                   localName.constData());
            return;
        }
        mNetObject = new cQtSignalSlotSwitchNonPollingNetObject(localName.constData(), *this);
    }
    // Emitted with both locks released: a slot that reads netObjectName takes mMutex, which is not
    // recursive.
    emit netObjectNameChanged();
}

QString cQtSignalSlotSwitchNonPollingDriver::netObjectName() const
{
    QMutexLocker lock(&mMutex);
    return mNetObject ? QString::fromLocal8Bit(mNetObject->GetName()) : QString();
}

UBYTE cQtSignalSlotSwitchNonPollingDriver::GetValue() const
{
    QMutexLocker lock(&mMutex);
    return mValue;
}

void cQtSignalSlotSwitchNonPollingDriver::SetValue(UBYTE value)
{
    {
        // One lock over compare, store and queue keeps the queue in the order of the stored
        // values. From 0, writes of 1, 1, 0 queue 1 and 0; the second 1 returns early.
        QMutexLocker lock(&mMutex);
        if (value == mValue)
            return;
        mValue = value;
        if (mNetObject)
            mNetObject->AddValueToOutgoingQueue(value);
    }
    // A value from the network arrives on the message-pump thread: QML hears
    // of it on its own thread.
    if (QThread::currentThread() == thread())
        emit valuePropertyChanged();
    else
        QMetaObject::invokeMethod(this, &cQtSignalSlotSwitchNonPollingDriver::valuePropertyChanged,
                                  Qt::QueuedConnection);
}

void cQtSignalSlotSwitchNonPollingDriver::setIntegerValue(int value)
{
    // Checked before the cast, which would turn 256 into 0.
    if (value < 0 || value > 255)
    {
        KV_ERR("Value out of range");
        return;
    }
    SetValue(UBYTE(value));
}

void cQtSignalSlotSwitchNonPollingDriver::RegisterQmlType()
{
    qmlRegisterType<cQtSignalSlotSwitchNonPollingDriver>("KVDrivers", 1, 0, "QtSignalSlotSwitchNonPollingDriver");
}
