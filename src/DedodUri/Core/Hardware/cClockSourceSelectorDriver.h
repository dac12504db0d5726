#pragma once

// Bus driver of the engine's audio clock: sets the three select lines of the
// clock source and polls the clock's lock state. Owns the "Audio Clock Source"
// network object.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "DedodUri/Protocol/ClockProtocol.h"
#include "KVNet/Core/KVTypes.h"

class cClockSourceSelector;
class cNonVolatileStorageManager;
class cPLLStatusDriver;
class cUSBManager;

class cClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE cLastClockSource = ClockProtocol::cLastClockSource;
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cKickInterval = 25;
    static constexpr UBYTE cSelectPins[3] = {88, 89, 90};
    static constexpr UBYTE cLockedPin = 32;
    static constexpr UBYTE cLocked = 3;

    cClockSourceSelectorDriver(cUSBManager* manager, cNonVolatileStorageManager& storage);
    ~cClockSourceSelectorDriver() override;

    void SetClkConfigByte(UBYTE source);
    // The select value of a source; 0 (internal) for an unknown source.
    static UBYTE GetDedodUriClockSourceFromeClockSource(UBYTE source);
    // The name the user interface shows, or null for an unknown source.
    static const char* ClockSourceName(UBYTE source);
    bool GetPLLLocked() const { return mClockState == cLocked; }
    void GetPLLLockedMessage();

    bool USBSetup() override;
    void USBReturn() override;

    cClockSourceSelector* GetSelector() const { return mSelector; }
    cPLLStatusDriver* GetPLLStatusDriver() const { return mPLLStatusDriver; }
    UBYTE GetClockState() const { return mClockState; }
    bool IsInternalClock() const { return mInternalClock; }
    bool IsConfigurationPending() const { return mConfigurationPending; }

private:
    void SetPin(UBYTE pin, bool level);

    cClockSourceSelector* mSelector = nullptr;
    cPLLStatusDriver* mPLLStatusDriver = nullptr;
    UBYTE mClockState = 0;
    bool mInternalClock = true;
    bool mConfigurationPending = false;
    bool mReplyAwaited = false;
};
