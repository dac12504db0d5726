/*
 * Makes soft controls for one slot, trying the controller's own keys first and falling back to the
 * common factory. The slot's manager name, built from model and number, ties such a key to its
 * manager.
 */
#include "DedodUri/Core/Services/cIPCtlrDedodUriSoftControlFactory.h"

#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "KVNet/Protocol/NameFormat.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"

#include <cstdio>

cIPCtlrDedodUriSoftControlFactory::cIPCtlrDedodUriSoftControlFactory(UBYTE model, UBYTE number)
    : mModel(model)
    , mNumber(number)
{
}

std::string cIPCtlrDedodUriSoftControlFactory::ManagerName(UBYTE model, UBYTE number)
{
    // Slots count from 0 but names from 1, so number 15 is formatted as 16. A model other than 1
    // gets the Lumbra pattern.
    return KVNetName::Format(model == 1 ? IPControllerProtocol::cFennixManagerNamePattern
                                        : IPControllerProtocol::cLumbraManagerNamePattern,
                             number + 1);
}

cSoftControl* cIPCtlrDedodUriSoftControlFactory::FromSoftSetting(const cSoftSetting* setting, UWORD index,
                                                                 bool ledPosition, cSoftLEDCallback* callback,
                                                                 const char* nameRoot,
                                                                 cSoftControlAssignmentHelpers* helpers) const
{
    if (setting)
    {
        const std::string manager = ManagerName(mModel, mNumber);
        // Null means the setting is not one of these keys, so control drops through to the common
        // factory.
        if (cSoftControl* control = CreateIPCtlrKey(*setting, index, ledPosition, callback, nameRoot, manager.c_str()))
            return control;
    }
    // A missing setting is traced there, as is a setting of the wrong kind.
    return cSoftControlFactoryBase::FromSoftSetting(setting, index, ledPosition, callback, nameRoot, helpers);
}
