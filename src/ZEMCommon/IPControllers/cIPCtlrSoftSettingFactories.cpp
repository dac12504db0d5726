/*
 * Both factories try the controller's own two key kinds first and hand any other function to their
 * base class. They share one switch and differ only in the base they fall back to.
 */
#include "ZEMCommon/IPControllers/cIPCtlrSoftSettingFactories.h"

#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"

cSoftSetting* IPCtlrSoftSettings::CreateBlankIPCtlrKey(eSoftFunction function)
{
    switch (function)
    {
    case eSoftFunctionIPCtlrLCDView:
        return new cIPCtlrLCDViewSoftSetting(function, eRGBLEDYellow);
    case eSoftFunctionIPCtlrLayer:
        return new cIPCtlrLayerSoftSetting(function, 0, eRGBLEDGreen);
    // Null is no error here: it tells the calling factory to go on to its base.
    default:
        return nullptr;
    }
}

cSoftSetting* cIPCtlrDedodUriSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function) const
{
    if (cSoftSetting* key = IPCtlrSoftSettings::CreateBlankIPCtlrKey(function))
        return key;
    return cSoftSettingFactoryBase::CreateBlankSoftSetting(function);
}

cSoftSetting* cIPCtlrSurfaceSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function) const
{
    if (cSoftSetting* key = IPCtlrSoftSettings::CreateBlankIPCtlrKey(function))
        return key;
    return cSurfaceSoftSettingFactory::CreateBlankSoftSetting(function);
}
