#pragma once

// The status of a set of soft keys in one message: a version byte, the
// number of switch settings and of LED settings (UWORDs), then the switch
// settings and the LED settings in their message form. A status is parsed
// whole before anything of it is used, so a fault anywhere in it refuses it
// all.

#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <memory>
#include <vector>

class cKVNetMessage;
class cSoftSettingFactoryBase;

class cSoftKeyStatus
{
public:
    static constexpr UBYTE cVersion = 2;
    static constexpr UWORD cHeaderLength = 5;

    // Sets the payload length and packs the settings (none may be null).
    // False (traced, length 0) when they do not fit one message.
    static bool Pack(cKVNetMessage& message, const cSoftSetting* const* switches, int switchCount,
                     const cSoftSetting* const* leds, int ledCount);

    // Versions 1 and 2. True when every setting read whole; otherwise traced,
    // both lists are left empty and the status is to be refused.
    bool Read(const cKVNetMessage& message, const cSoftSettingFactoryBase& factory);

    UBYTE mVersion = 0;
    std::vector<std::unique_ptr<cSoftSetting>> mSwitchSettings;
    std::vector<std::unique_ptr<cSoftSetting>> mLEDSettings;
};
