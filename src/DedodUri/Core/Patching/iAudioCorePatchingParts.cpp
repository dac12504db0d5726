#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"

#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Patching/cChannelGangingBase.h"
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"
#include "DedodUri/Core/Patching/cChannelSelector.h"
#include "DedodUri/Core/Patching/cChannelSelectorManager.h"
#include "DedodUri/Core/Channels/cPreAmpOptionManager.h"
#include "DedodUri/Core/Hardware/iAudioCoreHardwareParts.h"
#include "DedodUri/Core/Engine/iYKBoxExpanderStatus.h"
#include "ZEMCommon/cDravexStatusManager.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"

// ---- Channel ganging ----

iAudioCoreGanging* iAudioCorePatchingParts::CreateGanging(cAudioCoreQZ* core, cNonVolatileStorageManager& storage,
                                                          const sMixerConfigurationSettings& configuration)
{
    // The core keeps both configurations current before it reports a change.
    static const sInputConfigurationSettings cAllInputsMono;
    return new cChannelGangingMaster(storage, configuration, core ? core->GetInputConfiguration() : cAllInputsMono);
}

// ---- Channel mapper ----

iAudioCoreChannelMapper* iAudioCorePatchingParts::CreateChannelMapper(cUSBManager* bus,
                                                                      cNonVolatileStorageManager& storage,
                                                                      cAudioCoreQZ* core,
                                                                      iYKBoxExpanderStatus* expanderStatus,
                                                                      tAudioCoreFilter updateFilter)
{
    // The expander status manager is the engine's cDravexStatusManager; any
    // other status object leaves the mapper without card information.
    return new cChannelMapperUSBDriver(bus, storage, core, dynamic_cast<cDravexStatusManager*>(expanderStatus),
                                       updateFilter, core ? core->GetConfigurationSource() : nullptr);
}

// ---- Channel selector manager ----

iAudioCoreChannelSelectorManager* iAudioCorePatchingParts::CreateChannelSelectorManager(
    iAudioCoreChannelMapper* mapper, iAudioCorePreampOptions* preampOptions, iYKBoxExpanderStatus* expanderStatus,
    iAudioCoreOptionCards* optionCards)
{
    // The manager tells the mapper of itself. An option-card manager that
    // knows its cards' ids offers them; without one no AES card is linked.
    // The option manager relinks an input's preamp in every selector through it.
    auto* driver = dynamic_cast<cChannelMapperUSBDriver*>(mapper);
    auto* manager = new cChannelSelectorManager(driver ? driver->GetChannelMapper() : nullptr, preampOptions,
                                                dynamic_cast<cDravexStatusManager*>(expanderStatus),
                                                dynamic_cast<iChannelSelectorOptionCards*>(optionCards));
    manager->SetPreAmpOptionManager(dynamic_cast<cPreAmpOptionManager*>(preampOptions));
    return manager;
}
