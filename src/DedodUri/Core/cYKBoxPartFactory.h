#pragma once

// How the engine root gets the parts that other subsystems provide. The root
// calls one hook per part, in its build order, and owns what it gets back; a
// hook that gives null leaves that part absent, and the root carries on
// without it. The defaults build the pin reader and the audio core: every other hook is
// where the subsystem that provides the part fills it in.
//
// The two failure probes read the bus manager's failure flag and the DSP
// manager's error code; tests override them to make a build step fail.

#include "DedodUri/Core/cDSPManager.h"
#include "KVNet/Core/KVTypes.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QThread;
QT_END_NAMESPACE

class ciMX6GPIO;
class cDravexStatusManagerParent;
class cDedodUriSceneSafesOrRecallFilter;
class cNonVolatileStorageManager;
class cUSBManager;
class cYKBox;
class iYKBoxAudioCore;
class iYKBoxExpanderStatus;
class iYKBoxHardwareDiscovery;
class iYKBoxMacAddressManager;
class iYKBoxPart;
class iYKBoxSceneManager;

class cYKBoxPartFactory
{
public:
    cYKBoxPartFactory() = default;
    virtual ~cYKBoxPartFactory();
    cYKBoxPartFactory(const cYKBoxPartFactory&) = delete;
    cYKBoxPartFactory& operator=(const cYKBoxPartFactory&) = delete;

    // The processor's reset-request pins; the default reads none (both clear).
    virtual ciMX6GPIO* CreatePinReader();

    // Hardware status, built right after the date-time manager.
    virtual iYKBoxHardwareDiscovery* CreateHardwareDiscovery(cUSBManager* bus) { return nullptr; }
    virtual iYKBoxMacAddressManager* CreateMacAddressManager(cUSBManager* bus) { return nullptr; }
    virtual iYKBoxPart* CreatePSUStatusMonitorDriver(cUSBManager* bus) { return nullptr; }
    virtual iYKBoxPart* CreateGigaVOQDriver(cUSBManager* bus, UBYTE slot, unsigned long long macAddress,
                                            const char* name)
    {
        return nullptr;
    }

    // What the DSP manager writes to the first monitor core for the analyser.
    virtual cDSPManager::tAnalyserInitialiser GetAnalyserInitialiser() { return nullptr; }

    // Scenes.
    virtual iYKBoxPart* CreateEmbeddedPatchRecall() { return nullptr; }
    virtual iYKBoxPart* CreateSceneStorage(UBYTE storageLocation) { return nullptr; }
    virtual iYKBoxSceneManager* CreateSceneManager(const char* name, cYKBox* root, iYKBoxPart* sceneStorage)
    {
        return nullptr;
    }

    // Expanders and the audio core.
    virtual iYKBoxExpanderStatus* CreateExpanderStatusManager(cDravexStatusManagerParent* parent, const char* name)
    {
        return nullptr;
    }
    // Default: the engine's audio core (cAudioCoreQZ) with its default parts.
    virtual iYKBoxAudioCore* CreateAudioCore(cUSBManager* bus, cDSPManager* dspManager,
                                             cNonVolatileStorageManager& storage,
                                             cDedodUriSceneSafesOrRecallFilter* updateFilter,
                                             iYKBoxMacAddressManager* macAddresses,
                                             iYKBoxExpanderStatus* expanderStatus, bool highCapacityBoard);

    // MIDI; the manager takes the mixers, the channel mapper and the FX drivers
    // from the audio core.
    virtual iYKBoxPart* CreateMIDIManager(const char* name, iYKBoxAudioCore* audioCore,
                                          cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    virtual iYKBoxPart* CreateMMCMediator() { return nullptr; }
    // Serves MIDI over TCP once started; the root starts, quits and deletes it.
    virtual QThread* CreateTCPMidiServerThread() { return nullptr; }

    // Word clock.
    virtual iYKBoxPart* CreateWordClockOutSelectorDriver(cUSBManager* bus, cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    virtual iYKBoxPart* CreateWordClockBNCController(cUSBManager* bus, const char* name, UBYTE pin,
                                                     cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }

    // Users and shows.
    virtual iYKBoxPart* CreateUserProfileManager(bool resetProfiles) { return nullptr; }
    virtual iYKBoxPart* CreateLastShowRecalledManager() { return nullptr; }

    // Failure probes.
    virtual bool HasBusFailed(const cUSBManager& bus);
    virtual ULONG GetDSPErrorCode(const cDSPManager& dspManager);
};
