#pragma once

// What the hardware drivers build for the audio core: the high-speed link
// status, the option cards, the mic-preamp driver and the expander link with
// its device manager and input and output drivers.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/KVTypes.h"

class cAnalogueInputDriverBase;
class cAudioCoreQZ;
class cNonVolatileStorageManager;
class cUSBManager;
class iAudioCoreChannelMapper;
struct sMixerConfigurationSettings;

class iAudioCoreLinkStatus : public iAudioCorePart
{
public:
    virtual void SetMaskByte(UBYTE mask) {}
};

class iAudioCoreOptionCards : public iAudioCorePart
{
public:
    virtual UBYTE GetMaskByte() const { return 0; }
    virtual void CreateNetObjects(cNonVolatileStorageManager& storage) {}
    // The status object of the card in a slot; null when the slot is empty or its card has none.
    virtual const char* GetStatusObjectName(int slot) const { return nullptr; }
};

// The Tarvex mic-preamp driver and the expander analogue input driver.
class iAudioCoreAnalogueInputDriver : public iAudioCorePart
{
public:
    virtual void SetHardwareOffline(bool offline) {}
    virtual void DravexDeviceStatusChanged() {}
    // The preamps' objects, as MIDI reaches them; null for none.
    virtual cAnalogueInputDriverBase* GetAnalogueInputDriver() { return nullptr; }
};

class iAudioCoreExpanderDeviceManager : public iAudioCorePart
{
public:
    virtual void LoadOfflineDravexDevice(UBYTE position) {}
};

class iAudioCoreExpanderDriver : public iAudioCorePart
{
public:
    virtual void SetDeviceManager(iAudioCoreExpanderDeviceManager* manager) {}
    // Registers the driver with the bus once its companions exist.
    virtual void Initialised() {}
};

class iAudioCoreHardwareParts
{
public:
    virtual ~iAudioCoreHardwareParts() = default;

    // Defaults: the high-speed link status driver, the rack preamps and the
    // expander link's analogue, digital input and digital output drivers
    // (which keep their values and send nothing while no link exists).
    virtual iAudioCoreLinkStatus* CreateLinkStatusDriver(cUSBManager* bus);
    // Defaults: the option-card slot manager, the expander link driver with
    // its net object and the engine's expander device manager.
    virtual iAudioCoreOptionCards* CreateOptionCardManager(cUSBManager* bus, const UBYTE* arguments, int count,
                                                           const char* name);
    virtual iAudioCoreAnalogueInputDriver* CreateMicPreDriver(cUSBManager* bus, cNonVolatileStorageManager& storage,
                                                              iAudioCoreChannelMapper* mapper);
    virtual iAudioCoreExpanderDriver* CreateExpanderDriver(cUSBManager* bus, const char* name,
                                                           cNonVolatileStorageManager& storage,
                                                           unsigned long long macAddress, UBYTE port, bool flagA,
                                                           bool flagB);
    virtual iAudioCoreExpanderDeviceManager* CreateExpanderDeviceManager(
        iAudioCoreExpanderDriver* driver, cAudioCoreQZ* core, const sMixerConfigurationSettings& configuration);
    virtual iAudioCoreAnalogueInputDriver* CreateExpanderAnalogueInputDriver(iAudioCoreExpanderDriver* driver,
                                                                             cNonVolatileStorageManager& storage,
                                                                             iAudioCoreChannelMapper* mapper);
    virtual iAudioCorePart* CreateExpanderDigitalInputDriver(iAudioCoreExpanderDriver* driver,
                                                             cNonVolatileStorageManager& storage);
    virtual iAudioCorePart* CreateExpanderDigitalOutputDriver(iAudioCoreExpanderDriver* driver,
                                                              cNonVolatileStorageManager& storage);
};
