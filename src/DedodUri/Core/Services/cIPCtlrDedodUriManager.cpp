/*
 * Ties one IP-controller slot to the engine. The constructor hands the base three tools:
 * assignment helpers, a control factory and a setting factory. The helpers start from the
 * configuration at that moment, and later changes arrive through the two change methods, which
 * read the source afresh instead of keeping a copy.
 */
#include "DedodUri/Core/Services/cIPCtlrDedodUriManager.h"

#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Services/cIPCtlrDedodUriSoftControlFactory.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrSoftSettingFactories.h"

#include <cstdio>

namespace IPCtlrDedodUriManagerDetail
{
// Without a source this yields a default-constructed configuration, so callers need no null check
// of their own.
sMixerConfigurationSettings MixerConfiguration(const iMixerConfigurationSource* source)
{
    return source ? source->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sInputConfigurationSettings InputConfiguration(const iMixerConfigurationSource* source)
{
    return source ? source->GetInputStereoConfiguration() : sInputConfigurationSettings();
}
} // namespace IPCtlrDedodUriManagerDetail

cIPCtlrDedodUriManager::cIPCtlrDedodUriManager(const char* name, eIPControllerManagerType type, UBYTE index,
                                               cNonVolatileStorageManager& storage,
                                               const iMixerConfigurationSource* configuration)
    : cIPCtlrManagerBase(name, cUnitText, type, index, storage)
    , mConfiguration(configuration)
{
    using namespace IPCtlrDedodUriManagerDetail;
    // Spelled as the controllers' other owners spell theirs.
    char helpersName[96];
    // Type and index together keep the names of different slots apart; for index 3 the second
    // number printed is 3, counted from 0, unlike the manager names, which count from 1.
    std::snprintf(helpersName, sizeof(helpersName), "DedodUri IP Controler %d %d Soft Assignement Helper", int(type),
                  int(index));
    BuildWithSoftControlTools(std::make_unique<cSoftControlAssignmentHelpers>(
                                  helpersName, "", cMeteringRepeaterName, cMIDIManagerName, cSceneManagerName,
                                  MixerConfiguration(configuration), InputConfiguration(configuration)),
                              std::make_unique<cIPCtlrDedodUriSoftControlFactory>(UBYTE(type), index),
                              std::make_unique<cIPCtlrDedodUriSoftSettingFactory>());
}

cIPCtlrDedodUriManager::~cIPCtlrDedodUriManager()
{
    // Both calls belong in this body: once it ends, virtual calls no longer reach this class's
    // overrides. The tools are released before the manager unregisters.
    ReleaseSoftControlTools();
    Unregister();
}

void cIPCtlrDedodUriManager::MixerConfigurationChanged(bool furtherChangesPending)
{
    UpdateToMixerConfig(IPCtlrDedodUriManagerDetail::MixerConfiguration(mConfiguration), furtherChangesPending);
}

void cIPCtlrDedodUriManager::InputConfigurationChanged()
{
    // An input change passes on the mixer configuration as well, so the base gets both as the
    // source holds them now.
    UpdateToInputConfigAndOptionalyMixerConfig(IPCtlrDedodUriManagerDetail::InputConfiguration(mConfiguration),
                                               IPCtlrDedodUriManagerDetail::MixerConfiguration(mConfiguration));
}
