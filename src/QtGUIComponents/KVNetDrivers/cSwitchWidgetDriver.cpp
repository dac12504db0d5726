/*
 * Ties switch controls and LEDs of the GUI to their network objects. On the switch driver,
 * ReadSwitch reports the control's state, and WriteSwitch applies a value to the control and emits
 * Pressed, which the wrapper passes on. A wrapper built on a control makes its driver under the
 * message-pump lock and deletes it under the same lock, when the control announces its end or the
 * wrapper itself is destroyed.
 */
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cSwitchObject.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchControl.h"

cSwitchWidgetDriver::cSwitchWidgetDriver(const char* name, cSwitchControl* control, QObject* parent)
    : QObject(parent)
    , cSwitchBaseDriver(name)
    , mControl(control)
{
    // Queued connections need the type registered under the name used in the signals.
    qRegisterMetaType<UBYTE>("UBYTE");
    if (mControl != nullptr && name != nullptr)
        mControl->SetName(name);
    // What the driver reads changes only through the control's state, which
    // wakes the object on every write; a control another driver watches
    // already is read on every tick.
    if (mControl != nullptr && GetAudioObject() != nullptr && mControl->mCurrentState.TakeWatch(GetAudioObject()))
        static_cast<cSwitchObject*>(GetAudioObject())->RestWhenUnchanged();
}

// The driver gets no parent here, so whoever makes it has to delete it, as the wrapper does.
cSwitchWidgetDriver::cSwitchWidgetDriver(cSwitchControl* control, const char* name)
    : cSwitchWidgetDriver(name, control, nullptr)
{
}

cSwitchWidgetDriver::~cSwitchWidgetDriver()
{
    // Done in the body, while the base part is still whole, so that the control does not go on
    // watching for a driver that is gone.
    if (mControl != nullptr && GetAudioObject() != nullptr)
        mControl->mCurrentState.DropWatch(GetAudioObject());
}

UBYTE cSwitchWidgetDriver::ReadSwitch()
{
    if (mControl == nullptr)
        return mOwnState.load();
    const UBYTE state = mControl->mCurrentState.load();
    // An int, since -1 stands for "nothing held" and must lie outside the 0 to 255 of a real
    // value.
    const int held = mHeld.load();
    if (held >= 0)
    {
        // The display answers with the value it was given until the user
        // moves the control off the state it showed for it.
        if (state == mHeldShown.load())
            return UBYTE(held);
        mHeld.store(-1);
    }
    return state;
}

void cSwitchWidgetDriver::WriteSwitch(UBYTE value)
{
    bool changed;
    if (mControl != nullptr)
    {
        // Compared before SetState, which would hide the difference.
        changed = mControl->mCurrentState.load() != value;
        mControl->SetState(value);
        // Read back, because the control may not take the value. Say 5 is written to a control
        // that knows only 0 and 1: it shows 1, mHeldShown becomes 1 and mHeld 5. ReadSwitch then
        // answers 5 until the control leaves 1; at 0 it drops the held value and answers 0, and a
        // later 1 is reported as 1.
        if (mControl->mCurrentState.load() != value)
        {
            // A value the control has no state for (a non-zero "off" beyond
            // 1): shown as on, and held so that it is never sent back.
            if (value != 0)
                mControl->SetState(1);
            // Stored before mHeld, so that a reader who sees the new held value also finds the
            // state that belongs to it.
            mHeldShown.store(mControl->mCurrentState.load());
            mHeld.store(value);
        }
        else
            mHeld.store(-1);
    }
    else
    {
        changed = mOwnState.exchange(value) != value;
    }
    // Pressed goes out on every write, StateChanged only when the value differs from the state
    // before it.
    emit Pressed(value);
    if (changed)
        emit StateChanged(value);
}

// Sets the state without emitting Pressed or StateChanged here. A held value is left alone;
// ReadSwitch drops it once the state differs from the one shown for it.
void cSwitchWidgetDriver::SetSwitchValue(UBYTE value)
{
    if (mControl != nullptr)
        mControl->SetState(value);
    else
        mOwnState = value;
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(QObject* parent)
    : QObject(parent)
{
}

template<typename tControl>
void cSwitchControlDriverWrapper::Build(tControl* control, const char* name)
{
    cSwitchWidgetDriver* driver;
    {
        cSyscallPollLocker lock;
        driver = new cSwitchWidgetDriver(control, name);
    }
    AdoptDriver(driver);
    // Direct, because the driver's destructor still uses the control and so must run before the
    // control is gone.
    if (control != nullptr)
        connect(control, &tControl::AboutToBeDeleted, this, &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted,
                Qt::DirectConnection);
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlWidget* control, const char* name)
    : QObject(control)
{
    Build(control, name);
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlObject* control, const char* name)
    : QObject(control)
{
    Build(control, name);
}

cSwitchControlDriverWrapper::~cSwitchControlDriverWrapper()
{
    SwitchControlAboutToBeDeleted();
}

void cSwitchControlDriverWrapper::AdoptDriver(cSwitchWidgetDriver* driver)
{
    // From here on the wrapper owns the driver. An earlier one is not deleted, so this is to be
    // called once per wrapper.
    mDriver = driver;
    connect(mDriver, &cSwitchWidgetDriver::Pressed, this, &cSwitchControlDriverWrapper::Pressed);
}

void cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted()
{
    // The control's signal and the wrapper's destructor both lead here; the second call finds no
    // driver.
    if (mDriver == nullptr)
        return;
    // Keeps the message pump from calling into the driver while it is deleted.
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cSwitchControlDriverWrapper::Link(const ParameterLink::sAddress& remote, UBYTE remove, UBYTE sync)
{
    if (mDriver != nullptr)
        mDriver->cSwitchBaseDriver::Link(remote, remove, sync);
}

cNetObject* cSwitchControlDriverWrapper::GetAudioObject() const
{
    return mDriver != nullptr ? mDriver->GetAudioObject() : nullptr;
}

cLEDWidgetDriver::cLEDWidgetDriver(cLEDWidgetBase* led, const char* name)
    : cLEDBaseDriver(name)
    , mLED(led)
{
    // The LED is used unchecked here and in WriteLed, so it must not be null and has to stay alive
    // as long as states are written.
    mLED->setObjectName(QString::fromUtf8(name));
}

cLEDWidgetDriver::~cLEDWidgetDriver() = default;

void cLEDWidgetDriver::WriteLed(UBYTE state)
{
    mLED->SetLED(state);
}

void cLEDWidgetDriver::Link(const ParameterLink::sAddress& remote, UBYTE remove)
{
    // The remote address is given as one end and this LED's object, with M_LED_VALUE, as the
    // other. Without an object there is no name to link to, and the call does nothing.
    if (GetAudioObject() != nullptr)
        CreateAssignmentsUtility(remote.mObject.c_str(), remote.mMethod, GetAudioObject()->GetName(), M_LED_VALUE,
                                 false, remove, 1);
}
