#include "QtGUIComponents/KVNetDrivers/cUserControlCCDriverQObject.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"

cUserControlCCDriverQObject::cUserControlCCDriverQObject(const cKVCCFormat* format, cUserControl* control,
                                                         const char* netObjectName, UWORD lower, UWORD upper,
                                                         bool levelType, cExternalControllerManagerBase* manager)
    : cUserControlInterpretingDriver(format, control, control, netObjectName, lower, upper, levelType)
{
    if (manager != nullptr && control != nullptr && GetAudioObject() != nullptr)
        SetExternalControllerParams(control, GetAudioObject()->GetName(), manager, M_CONTINUOUS_CONTROLLER_VALUE,
                                    M_CONTINUOUS_CONTROLLER_RANGE, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
}

cUserControlCCDriverQObject::~cUserControlCCDriverQObject() = default;

cUserControlCCDeltaDriverQObject::cUserControlCCDeltaDriverQObject(const cKVCCFormat* format, cUserControl* control,
                                                                   const char* netObjectName, UWORD lower, UWORD upper,
                                                                   bool levelType,
                                                                   cExternalControllerManagerBase* manager)
    : cUserControlInterpretingDriver(format, control, control, netObjectName, lower, upper, levelType)
{
    if (manager != nullptr && control != nullptr && GetAudioObject() != nullptr)
        SetExternalControllerParams(control, GetAudioObject()->GetName(), manager, M_CONTINUOUS_CONTROLLER_DELTA, 0,
                                    cExternalControllerManagerBase::DELTA_CONTROL);
}

cUserControlCCDeltaDriverQObject::~cUserControlCCDeltaDriverQObject() = default;
