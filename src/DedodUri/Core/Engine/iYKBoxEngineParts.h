#pragma once

// What the engine root's own subsystem builds for it: the processor-pin
// reader, the hardware status drivers, the audio core, MIDI, the word-clock
// drivers, and the two probes that tell whether a build step failed. The
// defaults build the pin reader, the audio core, the MMC mediator and the
// MIDI-over-TCP thread, and read the bus manager's
// failure flag and the DSP manager's error code; every other hook is where
// the subsystem that provides the part fills it in. Tests override the probes
// to make a build step fail.

#include "DedodUri/Core/Processors/cDSPManager.h"
#include "KVNet/Core/KVTypes.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QThread;
QT_END_NAMESPACE

class ciMX6GPIO;
class cAudioCorePartFactory;
class cDedodUriSceneSafesOrRecallFilter;
class cNonVolatileStorageManager;
class cUSBManager;
class iMixerConfigurationSource;
class iYKBoxAudioCore;
class iYKBoxExpanderStatus;
class iYKBoxHardwareDiscovery;
class iYKBoxMacAddressManager;
class iYKBoxPart;

// What the audio core is built with.
struct sYKBoxAudioCoreArguments
{
    cUSBManager* mBus = nullptr;
    cDSPManager* mDSPManager = nullptr;
    cNonVolatileStorageManager* mStorage = nullptr;
    // The scene manager's update filter; none when null.
    cDedodUriSceneSafesOrRecallFilter* mUpdateFilter = nullptr;
    iYKBoxMacAddressManager* mMacAddresses = nullptr;
    iYKBoxExpanderStatus* mExpanderStatus = nullptr;
    bool mHighCapacityBoard = false;
    // Where the core reads the mixer and input stereo configurations.
    const iMixerConfigurationSource* mConfiguration = nullptr;
    // What builds the core's own objects.
    cAudioCorePartFactory* mParts = nullptr;
};

class iYKBoxEngineParts
{
public:
    virtual ~iYKBoxEngineParts() = default;

    // The processor's reset-request pins; the default reads none (both clear).
    virtual ciMX6GPIO* CreatePinReader();

    // Hardware status, built right after the date-time manager.
    // Defaults: hardware discovery, the MAC address manager, the PSU status
    // monitor, the analyser's start-up words, and the word clock out selector
    // and BNC controller.
    virtual iYKBoxHardwareDiscovery* CreateHardwareDiscovery(cUSBManager* bus);
    virtual iYKBoxMacAddressManager* CreateMacAddressManager(cUSBManager* bus);
    virtual iYKBoxPart* CreatePSUStatusMonitorDriver(cUSBManager* bus);

    // What the DSP manager writes to the first monitor core for the analyser.
    virtual cDSPManager::tAnalyserInitialiser GetAnalyserInitialiser();

    // Default: the engine's audio core (cAudioCoreQZ).
    virtual iYKBoxAudioCore* CreateAudioCore(const sYKBoxAudioCoreArguments& arguments);

    // MIDI; the manager takes the mixers, the channel mapper and the FX drivers
    // from the audio core. Default: "MIDI Manager" on the engine's audio core
    // (none without one).
    virtual iYKBoxPart* CreateMIDIManager(const char* name, iYKBoxAudioCore* audioCore,
                                          cNonVolatileStorageManager& storage);
    // Default: "MIDI MMC Mediator".
    virtual iYKBoxPart* CreateMMCMediator();
    // Serves MIDI over TCP once started; the root starts, quits and deletes it.
    // Default: the server on port 51325, this machine only unless the user's
    // settings accept clients from anywhere.
    virtual QThread* CreateTCPMidiServerThread();

    // Word clock.
    virtual iYKBoxPart* CreateWordClockOutSelectorDriver(cUSBManager* bus, cNonVolatileStorageManager& storage);
    virtual iYKBoxPart* CreateWordClockBNCController(cUSBManager* bus, const char* name, UBYTE pin,
                                                     cNonVolatileStorageManager& storage);

    // Failure probes.
    virtual bool HasBusFailed(const cUSBManager& bus);
    virtual ULONG GetDSPErrorCode(const cDSPManager& dspManager);
};
