#pragma once

// Switch and LED drivers: a switch control (a drawn button or a plain
// state object) follows a remote switch parameter and sets it on the tick
// after the user changes it; an LED shows a remote status and sends
// nothing. The wrapper owns the switch driver and deletes it, under the
// dispatch lock, when the control announces its end.
//
// Threads: ReadSwitch, WriteSwitch and WriteLed run on the message-pump
// thread, so Pressed and StateChanged are emitted there; wrappers and LED
// drivers are built, linked and deleted on the GUI thread.

#include "KVNet/Controls/cLEDBaseDriver.h"
#include "KVNet/Controls/cSwitchBaseDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <QObject>

#include <atomic>

class cLEDWidgetBase;
class cNetObject;
class cSwitchControl;
class cSwitchControlObject;
class cSwitchControlWidget;

class cSwitchWidgetDriver : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    // The caller holds the dispatch lock while a named driver is built or deleted.
    cSwitchWidgetDriver(const char* name, cSwitchControl* control, QObject* parent);
    cSwitchWidgetDriver(cSwitchControl* control, const char* name);
    ~cSwitchWidgetDriver() override;

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE value) override;
    // Stores the state; the next tick sends it when it changed.
    virtual void SetSwitchValue(UBYTE value);

signals:
    void Pressed(UBYTE Pressed);
    void StateChanged(UBYTE Value);

private:
    cSwitchControl* mControl;
    std::atomic<UBYTE> mOwnState{0};
    // A written value the control could not show (-1: none) and the state
    // it shows instead.
    std::atomic<int> mHeld{-1};
    std::atomic<int> mHeldShown{-1};
};

class cSwitchControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    cSwitchControlDriverWrapper(cSwitchControlWidget* control, const char* name);
    cSwitchControlDriverWrapper(cSwitchControlObject* control, const char* name);
    ~cSwitchControlDriverWrapper() override;

    // A bidirectional link from (name, method) to the switch value; nothing
    // without a driver.
    void Link(const ParameterLink::sAddress& remote, UBYTE remove, UBYTE sync);
    cNetObject* GetAudioObject() const;
    cSwitchWidgetDriver* GetDriver() const { return mDriver; }

signals:
    void Pressed(UBYTE Pressed);

protected:
    // For derived wrappers, which make their own driver under the lock, hand
    // it over with AdoptDriver and connect the control's AboutToBeDeleted.
    explicit cSwitchControlDriverWrapper(QObject* parent);
    void AdoptDriver(cSwitchWidgetDriver* driver);

protected slots:
    void SwitchControlAboutToBeDeleted();

private:
    // The driver of a switch widget or object, and its end.
    template<typename tControl>
    void Build(tControl* control, const char* name);

    cSwitchWidgetDriver* mDriver = nullptr;
};

class cLEDWidgetDriver : public cLEDBaseDriver
{
public:
    // The owner deletes it, under the dispatch lock, before the LED goes.
    cLEDWidgetDriver(cLEDWidgetBase* led, const char* name);
    ~cLEDWidgetDriver() override;

    void WriteLed(UBYTE state) override;
    // One way, with sync: the remote status shows at once.
    void Link(const ParameterLink::sAddress& remote, UBYTE remove);

private:
    cLEDWidgetBase* mLED;
};
