#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"

#include "KVNet/Controls/ControlMethods.h"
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
    qRegisterMetaType<UBYTE>("UBYTE");
    if (mControl != nullptr && name != nullptr)
        mControl->SetName(name);
}

cSwitchWidgetDriver::cSwitchWidgetDriver(cSwitchControl* control, const char* name)
    : cSwitchWidgetDriver(name, control, nullptr)
{
}

cSwitchWidgetDriver::~cSwitchWidgetDriver() = default;

UBYTE cSwitchWidgetDriver::ReadSwitch()
{
    return mControl != nullptr ? mControl->mCurrentState.load() : mOwnState.load();
}

void cSwitchWidgetDriver::WriteSwitch(UBYTE value)
{
    bool changed;
    if (mControl != nullptr)
    {
        changed = mControl->mCurrentState.load() != value;
        mControl->SetState(value);
    }
    else
    {
        changed = mOwnState.exchange(value) != value;
    }
    emit Pressed(value);
    if (changed)
        emit StateChanged(value);
}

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
    mDriver = driver;
    connect(mDriver, &cSwitchWidgetDriver::Pressed, this, &cSwitchControlDriverWrapper::Pressed);
}

void cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted()
{
    if (mDriver == nullptr)
        return;
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cSwitchControlDriverWrapper::Link(const char* name, UWORD method, UBYTE remove, UBYTE sync)
{
    if (mDriver != nullptr)
        mDriver->cSwitchBaseDriver::Link(name, method, remove, sync);
}

cNetObject* cSwitchControlDriverWrapper::GetAudioObject() const
{
    return mDriver != nullptr ? mDriver->GetAudioObject() : nullptr;
}

cLEDWidgetDriver::cLEDWidgetDriver(cLEDWidgetBase* led, const char* name)
    : cLEDBaseDriver(name)
    , mLED(led)
{
    mLED->setObjectName(QString::fromUtf8(name));
}

cLEDWidgetDriver::~cLEDWidgetDriver() = default;

void cLEDWidgetDriver::WriteLed(UBYTE state)
{
    mLED->SetLED(state);
}

void cLEDWidgetDriver::Link(const char* name, UWORD method, UBYTE remove)
{
    if (GetAudioObject() != nullptr)
        CreateAssignmentsUtility(name, method, GetAudioObject()->GetName(), M_LED_VALUE, false, remove, 1);
}
