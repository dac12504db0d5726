#pragma once

// Texts and images of the IP controllers' strip screens: the short and long
// texts of a soft function, the text that goes with a key's function, and the
// button image of an LED colour.

#include "DedodUri/Protocol/IPCtlrLCDScreenProtocol.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <string>

class cSoftControl;

class cIPCtlrLCDScreenManagerUtility
{
public:
    // Up to 5 characters; the empty text for function 0 and (traced) for a
    // value that is no function.
    static const char* SoftSettingShortText(const cSoftSetting& setting);
    // Up to 8 characters.
    static const char* SoftSettingLongText(const cSoftSetting& setting);
    // The channel, unit, scene or layer the control's function acts on.
    static std::string GetSoftFunctionDataText(const cSoftControl& control);
    static eLCDButtonImages LEDColourToButtonImage(eRGBLEDColours colour);
};
