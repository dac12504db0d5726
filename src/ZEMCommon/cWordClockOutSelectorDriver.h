#pragma once

// Turns the word clock out rate into the clock hardware's setting byte and
// marks it for the next bus exchange; builds "Word Clock Out".

#include "DedodUri/Hardware/cUSBDriverBase.h"

class cNonVolatileStorageManager;
class cWordClockOutSelector;

class cWordClockOutSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cKickInterval = 20;

    // The hardware byte of a rate: 96kHz 0, 48kHz 1, 44.1kHz 2; anything
    // else is reported and gives 0.
    static UBYTE HardwareByte(UBYTE rate);

    cWordClockOutSelectorDriver(cUSBManager* bus, cNonVolatileStorageManager& storage);
    ~cWordClockOutSelectorDriver() override;

    void SetWordClkOutConfigByte(UBYTE rate);
    void SetWordClkOutSelection() {}
    // One exchange per change.
    bool USBSetup() override;

    cWordClockOutSelector* GetSelector() const { return mSelector; }
    UBYTE GetConfigByte() const { return mConfigByte; }
    bool IsChangePending() const { return mChanged; }

private:
    UBYTE mConfigByte = 0;
    bool mChanged = false;
    cWordClockOutSelector* mSelector = nullptr;
};
