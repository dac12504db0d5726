#pragma once

// The non-linear driver of a value control combined with its value
// interpreter: a drag sets a flag on the GUI thread, and the next tick
// snaps the control to a whole table index and sends index and entry; a
// received value moves the control and its text shows the parameter value.

#include "QtGUIComponents/KVNetDrivers/cNonLinearContCntrDriver.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

#include <atomic>

class cExternalControllerManagerBase;

class cUserControlNonLinearCCDriverQObject : public cKVCCValueInterpreterQObject, public cNonLinearContCntrDriver
{
    Q_OBJECT

public:
    cUserControlNonLinearCCDriverQObject(const cKVCCFormat* format, cUserControl* control, const char* netObjectName,
                                         const cNonLinearLookup* lookup, cExternalControllerManagerBase* manager);
    ~cUserControlNonLinearCCDriverQObject() override;

    virtual float CalculatePosition(UWORD index) const;
    UWORD InternalValueChanged() override;
    void SyncControl() override;

public slots:
    void PositionChanged(float Position);

private:
    cUserControl* mControl;
    // Set on the GUI thread, taken on the message-pump thread.
    std::atomic<bool> mPositionChanged{false};
};
