#pragma once

// The soft-setting factories of the engine side and of the surface side with
// the two IP-controller keys added: the layer key and the LCD-view key. Both
// then read and write those keys in messages and battery-backed records as
// well as every kind of their base.

#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

class cIPCtlrDedodUriSoftSettingFactory : public cSoftSettingFactoryBase
{
public:
    cSoftSetting* CreateBlankSoftSetting(eSoftFunction function) const override;
};

class cIPCtlrSurfaceSoftSettingFactory : public cSurfaceSoftSettingFactory
{
public:
    cSoftSetting* CreateBlankSoftSetting(eSoftFunction function) const override;
};

namespace IPCtlrSoftSettings
{
// The blank layer or LCD-view key of function, or null for any other function.
cSoftSetting* CreateBlankIPCtlrKey(eSoftFunction function);
} // namespace IPCtlrSoftSettings
