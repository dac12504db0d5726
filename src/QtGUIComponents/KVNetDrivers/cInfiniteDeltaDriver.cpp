/*
 * Receives signed deltas for an endless rotary and manages the rotary's attachment to an external
 * controller. EntrypointMessage decodes a delta and passes it to the driver's WriteDelta, which
 * turns the widget; the widget's connection signals go the other way, through the slots to the
 * manager. Both the manager and the network object may be absent, and the slots then connect
 * nothing.
 */
#include "QtGUIComponents/KVNetDrivers/cInfiniteDeltaDriver.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Faders/cInfiniteRotaryWidget.h"

// Without a name there is no network object, so no deltas arrive and Connect does nothing.
cInfiniteDeltaDriver::cInfiniteDeltaDriver(const char* name)
{
    if (name != nullptr)
        SetAudioObject(new cInfiniteDeltaNetObject(name, this));
}

cInfiniteDeltaDriver::~cInfiniteDeltaDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

cInfiniteDeltaNetObject::cInfiniteDeltaNetObject(const char* name, cInfiniteDeltaDriver* driver)
    : cNetObject(name, 1, false, false)
    , mDriver(driver)
{
}

cInfiniteDeltaNetObject::~cInfiniteDeltaNetObject()
{
    // Done while this class is still whole: after this body a message would reach the base class's
    // EntrypointMessage instead of the one here.
    Unregister();
}

void cInfiniteDeltaNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != M_INFINITE_DELTA)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const SWORD delta = reader.SignedWord();
    // The delta is used only if the reader finds the message complete, so a malformed one does not
    // turn the knob.
    if (reader.Complete("Endless rotary delta"))
        mDriver->WriteDelta(delta);
}

// The rotary becomes the QObject parent and so deletes this driver with itself.
cInfiniteDeltaDriverQObject::cInfiniteDeltaDriverQObject(cInfiniteRotaryWidget* rotary, const char* name,
                                                         cExternalControllerManagerBase* manager)
    : QObject(rotary)
    , cInfiniteDeltaDriver(name)
    , mRotary(rotary)
    , mManager(manager)
{
    mRotary->SetMouseControlSuspended(gExternalControlSuspendMouseControl);
    mRotary->setObjectName(QString::fromUtf8(name));
    connect(mRotary, &cInfiniteRotaryWidget::ToggleConnection, this, &cInfiniteDeltaDriverQObject::ToggleConnection);
    connect(mRotary, &cInfiniteRotaryWidget::ConnectionRequested, this,
            &cInfiniteDeltaDriverQObject::ConnectionRequested);
    connect(mRotary, &cInfiniteRotaryWidget::DisconnectionRequested, this,
            &cInfiniteDeltaDriverQObject::DisconnectionRequested);
}

cInfiniteDeltaDriverQObject::~cInfiniteDeltaDriverQObject()
{
    // The manager knows the rotary by its pointer and must hear that the driver behind it is
    // going.
    if (mManager != nullptr)
        mManager->WidgetDriverDeleted(mRotary);
}

void cInfiniteDeltaDriverQObject::WriteDelta(SWORD delta)
{
    mRotary->ApplyDelta(delta);
}

// The callers have checked the manager; only the network object is checked here.
void cInfiniteDeltaDriverQObject::Connect()
{
    if (GetAudioObject() != nullptr)
        mManager->ConnectWidget(mRotary, GetAudioObject()->GetName(), M_INFINITE_DELTA, 0,
                                cExternalControllerManagerBase::DELTA_CONTROL);
}

void cInfiniteDeltaDriverQObject::ToggleConnection()
{
    if (mManager == nullptr)
        return;
    if (mRotary->IsControlConnected())
        mManager->DisconnectWidget(mRotary);
    else
        Connect();
}

// Unlike the toggle, a request names the state wanted, so repeating it changes nothing.
void cInfiniteDeltaDriverQObject::ConnectionRequested()
{
    if (mManager != nullptr && !mRotary->IsControlConnected())
        Connect();
}

void cInfiniteDeltaDriverQObject::DisconnectionRequested()
{
    if (mManager != nullptr && mRotary->IsControlConnected())
        mManager->DisconnectWidget(mRotary);
}
