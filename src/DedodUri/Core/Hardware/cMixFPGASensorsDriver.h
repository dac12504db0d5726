#pragma once

// Reads the mix FPGA's nine sensors in turn: an address step, then a read
// step, then the next sensor.

#include "DedodUri/Hardware/cUSBDriverBase.h"

class cMixFPGASensorsDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cKickInterval = 250;
    static constexpr UBYTE cNumberOfSensors = 9;

    enum eSensorType : UBYTE
    {
        eSensorVoltage = 0,
        eSensorTemperature = 1,
    };
    // A raw reading in degrees Celsius (temperature) or volts; 0 for other types.
    static double ConvertReading(UBYTE type, ULONG raw);

    explicit cMixFPGASensorsDriver(cUSBManager* bus);
    ~cMixFPGASensorsDriver() override;

    // One exchange per kick.
    bool USBSetup() override;
    void USBReturn() override;

    UBYTE GetSensor() const { return mSensor; }
    bool IsAddressStep() const { return mAddressStep; }

private:
    UBYTE mSensor = 0;
    bool mAddressStep = true;
};
