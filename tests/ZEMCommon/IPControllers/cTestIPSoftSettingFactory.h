#pragma once

// The surface factory with the LCD-view key that every controller layer holds.

#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

class cTestIPSoftSettingFactory : public cSurfaceSoftSettingFactory
{
public:
    cSoftSetting* CreateBlankSoftSetting(eSoftFunction function) const override
    {
        if (function == eSoftFunctionIPCtlrLCDView)
            return new cIPCtlrLCDViewSoftSetting(function, eRGBLEDWhite);
        return cSurfaceSoftSettingFactory::CreateBlankSoftSetting(function);
    }
};
