#pragma once

// What the clocks build for the surface root: the local channel map with its
// output polarity, the AES sample rate, the clock source, the word-clock
// output and the word-clock BNC direction on the digital-audio board.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cDravexStatusManager;
class cNonVolatileStorageManager;
class cUSBManager;

// The channel-map driver with the surface channel map it builds.
class iSurfaceChannelMapPart : public iSurfacePart
{
public:
    virtual void SetHardwareOffline(bool offline) {}
    virtual void DravexDeviceStatusChanged() {}
    // The recall filter of "Surface Output Socket Polarity", which the map builds.
    virtual void SetOutputPolarityRecallFilter(bool safe) {}
};

class iSurfaceClockParts
{
public:
    virtual ~iSurfaceClockParts() = default;

    // First build phase.
    // The channel map builds "Surface Output Socket Polarity", the AES
    // sample-rate driver "Surface AES Sample Rate".
    virtual iSurfaceChannelMapPart* CreateChannelMapDriver(cUSBManager& audioBoard, cNonVolatileStorageManager& storage,
                                                           cDravexStatusManager* surfaceStatus);
    virtual iSurfacePart* CreateAESSampleRateDriver(cUSBManager& audioBoard, cNonVolatileStorageManager& storage);

    // Second build phase.
    // The clock drivers build "Surface Clock Source Sync" (with "Surface PLL
    // Locked") and "Surface Word Clock Out Sync", following the engine of
    // that object-name prefix.
    virtual iSurfacePart* CreateClockSourceDriver(cUSBManager& audioBoard, const char* enginePrefix);
    virtual iSurfacePart* CreateWordClockOutDriver(cUSBManager& audioBoard, const char* enginePrefix);
    // Builds the BNC direction object named name on the board's pin.
    virtual iSurfacePart* CreateWordClockBNCController(cUSBManager& audioBoard, const char* name, UBYTE pin,
                                                       cNonVolatileStorageManager& storage);
};
