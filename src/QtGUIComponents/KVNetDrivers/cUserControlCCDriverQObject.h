#pragma once

// The absolute and delta drivers of a value control combined with its value
// interpreter: every value read or written is also turned into the value
// and units texts for the displays (queued to the GUI thread), and the
// control's attach requests reach the external controller manager. These
// are what a control driver wrapper creates for ABSOLUTE and DELTA.

#include "QtGUIComponents/KVNetDrivers/cUserControlCCDriver.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

class cExternalControllerManagerBase;

// The interpreter first, then the driver: the driver part (and its network
// object) goes first on deletion, then the interpreter tells the manager.
template<typename tDriver>
class cUserControlInterpretingDriver : public cKVCCValueInterpreterQObject, public tDriver
{
public:
    // parent is the control itself, which the wrapper clears at once.
    cUserControlInterpretingDriver(const cKVCCFormat* format, QObject* parent, cUserControl* control,
                                   const char* netObjectName, UWORD lower, UWORD upper, bool levelType)
        : cKVCCValueInterpreterQObject(lower, format, parent)
        , tDriver(control, netObjectName, lower, upper, levelType)
    {
    }

    UWORD ReadControllerValue() override
    {
        const UWORD value = tDriver::ReadControllerValue();
        EmitInterpretedValue(value);
        return value;
    }
    void WriteControllerValue(UWORD value) override
    {
        tDriver::WriteControllerValue(value);
        EmitInterpretedValue(value);
    }
    // Reported as the read it stands for.
    UWORD ReadBackWrittenValue(UWORD value) override
    {
        const UWORD readBack = tDriver::ReadBackWrittenValue(value);
        EmitInterpretedValue(readBack);
        return readBack;
    }
};

class cUserControlCCDriverQObject : public cUserControlInterpretingDriver<cUserControlCCDriver>
{
public:
    cUserControlCCDriverQObject(const cKVCCFormat* format, cUserControl* control, const char* netObjectName,
                                UWORD lower, UWORD upper, bool levelType, cExternalControllerManagerBase* manager);
    ~cUserControlCCDriverQObject() override;
};

class cUserControlCCDeltaDriverQObject : public cUserControlInterpretingDriver<cUserControlCCDeltaDriver>
{
public:
    cUserControlCCDeltaDriverQObject(const cKVCCFormat* format, cUserControl* control, const char* netObjectName,
                                     UWORD lower, UWORD upper, bool levelType, cExternalControllerManagerBase* manager);
    ~cUserControlCCDeltaDriverQObject() override;
};
