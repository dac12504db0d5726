#pragma once

// The preamps of the expanders on the link: the analogue gain code, pad and
// phantom power go to the link driver, the digital gain to the channel
// mapper. Without a link the objects keep their values and nothing is sent.

#include "DedodUri/Core/Hardware/cEngineAnalogueInputDriver.h"

class iDravexIODriver;

class cDedodUriDravexAnalogueInputDriver : public cEngineAnalogueInputDriver
{
public:
    cDedodUriDravexAnalogueInputDriver(iDravexIODriver* link, cNonVolatileStorageManager& storage,
                                       iPreampGainMapper* mapper);

    void SetGain(UBYTE input, GAIN gain) override;
    void SetPad(UBYTE input, UBYTE on) override;
    void SetPhPwr(UBYTE input, UBYTE on) override;
    bool USBSetup() override { return false; }
    // The channel mapper gets every digital gain again.
    void DravexDeviceStatusChanged() override;

private:
    void ForwardDigitalGain(UBYTE input, SWORD gain) override;

    iDravexIODriver* mLink;
};
