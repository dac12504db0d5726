#pragma once

// The engine side's manager of one IP-controller slot: the manager base with
// the soft-control assignment helpers tied to the engine's metering repeater,
// MIDI manager and scene manager, the engine's soft-control and soft-setting
// factories, and the configuration the engine identification holds.

#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"

class iMixerConfigurationSource;

class cIPCtlrDedodUriManager : public cIPCtlrManagerBase
{
public:
    static constexpr const char* cUnitText = "Dedoduri";
    static constexpr const char* cMeteringRepeaterName = MeteringRepeaterProtocol::cEngineRepeaterName;
    static constexpr const char* cMIDIManagerName = MIDIManagerProtocol::cName;
    static constexpr const char* cSceneManagerName = SceneManagerProtocol::cName;

    // configuration is borrowed; without one the managers see no channels.
    cIPCtlrDedodUriManager(const char* name, eIPControllerManagerType type, UBYTE index,
                           cNonVolatileStorageManager& storage, const iMixerConfigurationSource* configuration);
    ~cIPCtlrDedodUriManager() override;

    // The configuration as the source holds it at the change.
    void MixerConfigurationChanged(bool furtherChangesPending) override;
    void InputConfigurationChanged() override;
    const char* GetMeteringRepeaterName() override { return cMeteringRepeaterName; }

    cSoftControlAssignmentHelpers* GetAssignmentHelpers() const { return mHelpers; }

private:
    const iMixerConfigurationSource* mConfiguration;
};
