#pragma once

// What the processing and digital-audio boards build for the surface root:
// the hardware discovery that tells the surface model, the high-speed link
// status, the mic preamps, the AES inputs and the power supplies.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cNonVolatileStorageManager;
class cSurfaceHardwareDiscoveryBase;
class cUSBManager;
class iSurfaceChannelMapPart;

class iSurfaceHSLinkStatusPart : public iSurfacePart
{
public:
    virtual void SetMaskByte(UBYTE mask) {}
};

class iSurfaceMicPrePart : public iSurfacePart
{
public:
    virtual void SetRecallFilter(UBYTE socket, bool safe) {}
    virtual void SetHardwareOffline(bool offline) {}
};

class iSurfaceBoardParts
{
public:
    virtual ~iSurfaceBoardParts() = default;

    // The surface's unit type when no hardware discovery tells it: the
    // offline system's chosen surface model.
    virtual int GetUnitType();
    // Builds the model from "Setup/ConsoleID" (cSurfaceHardwareDiscovery).
    virtual iSurfaceHardwareDiscoveryPart* CreateHardwareDiscovery(cUSBManager& processingBoard);
    virtual iSurfaceHSLinkStatusPart* CreateHSLinkStatusDriver(cUSBManager& audioBoard);
    // The mic-preamp driver builds the eight "Surface Analogue Input" objects
    // and "Surface SRC Bypass"; its trims reach the channel map when it is
    // the surface's own.
    virtual iSurfaceMicPrePart* CreateMicPreDriver(cUSBManager& audioBoard, cNonVolatileStorageManager& storage,
                                                   iSurfaceChannelMapPart* channelMap);
    // The digital-input driver builds the two "Surface Digital Input" objects.
    virtual iSurfacePart* CreateDigitalInputDriver(iSurfaceMicPrePart* micPre, cNonVolatileStorageManager& storage);
    // Builds the PSU monitor with "Surface PSU Status".
    virtual iSurfacePart* CreatePSUStatusMonitor(cUSBManager& audioBoard);
};

// The surface model a board driver is laid out from: the discovery when it is
// one, else a model of the discovery's unit type (without a discovery, of the
// offline system's chosen model) set up in own.
const cSurfaceHardwareDiscoveryBase& SurfaceModelOf(iSurfaceHardwareDiscoveryPart* discovery,
                                                    cSurfaceHardwareDiscoveryBase& own);
