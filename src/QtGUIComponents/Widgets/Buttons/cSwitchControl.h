#pragma once

// Switch sinks: what a switch driver writes network states into and reads
// the user's changes from, as a widget or as a plain object. Both announce
// their end with AboutToBeDeleted(), first from the derived destructor and
// again from their own.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cTickWatchedValue.h"
#include "QtGUIComponents/Widgets/Bases/cSingleTouchWidget.h"

#include <QObject>

// A switch's state: the network object that reads it is woken by every write.
using cSwitchState = cTickWatchedValue<UBYTE>;

class cSwitchControl
{
public:
    // Make the state current and show it; the message-pump thread calls it.
    virtual void SetState(UBYTE state) = 0;
    virtual void SetName(const char* name) = 0;

    // Written by the driver's thread, read by the other without a lock.
    cSwitchState mCurrentState;

protected:
    ~cSwitchControl() = default;
};

class cSwitchControlWidget : public cSingleTouchWidget, public cSwitchControl
{
    Q_OBJECT

public:
    explicit cSwitchControlWidget(QWidget* parent);
    ~cSwitchControlWidget() override;

    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void SetName(const char* name) override;
    void SignalDeletion();

signals:
    void AboutToBeDeleted();
};

class cSwitchControlObject : public QObject, public cSwitchControl
{
    Q_OBJECT

public:
    explicit cSwitchControlObject(QObject* parent);
    ~cSwitchControlObject() override;

    void SetName(const char* name) override;
    void SignalDeletion();

signals:
    void AboutToBeDeleted();
};
