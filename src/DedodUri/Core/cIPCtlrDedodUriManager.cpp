/*
 * Builds one IP-controller slot from parts that the framework creates, and takes it apart again in
 * the destructor. The constructor makes the base, the assignment helpers and the two factories,
 * then hands the last three to the base, which sets up its layers and controls with them. After
 * that, mixer, input and short-FX changes are forwarded to the base, with the configurations read
 * from the source at the time of the call. The base may be null, and a forward then does nothing.
 */
#include "DedodUri/Core/cIPCtlrDedodUriManager.h"

#include "DedodUri/Core/cIPCtlrDedodUriSoftControlFactory.h"
#include "DedodUri/Core/iMixerConfigurationSource.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <cstdio>

cIPCtlrDedodUriManager::cIPCtlrDedodUriManager(const char* name, eIPControllerManagerType type, UBYTE index,
                                               cNonVolatileStorageManager& storage,
                                               const iMixerConfigurationSource& configuration,
                                               iIPCtlrFrameworkParts& framework)
    : cNetObject(name, type == eIPControllerManagerFennix ? cFennixParameters : cLumbraParameters, false, false)
    , mType(type)
    , mIndex(index)
    , mConfiguration(configuration)
    , mBase(framework.CreateManagerBase(name, cUnitText, type, index, storage))
{
    // Spelled as the controllers' other owners spell theirs.
    char helpersName[64];
    std::snprintf(helpersName, sizeof(helpersName), "DedodUri IP Controler %d %d Soft Assignement Helper", int(type),
                  int(index));
    mHelpers.reset(framework.CreateSoftControlAssignmentHelpers(
        helpersName, "", cMeteringRepeaterName, cMIDIManagerName, cSceneManagerName,
        configuration.GetMixerConfiguration(), configuration.GetInputStereoConfiguration()));
    if (mHelpers)
        mHelpers->AddShortFXListener(this);

    mControlFactory = std::make_unique<cIPCtlrDedodUriSoftControlFactory>(type, index, framework);
    mSettingFactory.reset(framework.CreateSoftSettingFactory());

    if (mBase)
    {
        // The base gets plain pointers while this object keeps ownership, so the tools are set
        // before the layers and controls are made, and must outlive the controls.
        mBase->SetSoftControlTools(mHelpers.get(), mControlFactory.get(), mSettingFactory.get());
        mBase->SetupLayers();
        mBase->InitSoftControls();
        mBase->InitSoftContinuousControllers();
    }
}

cIPCtlrDedodUriManager::~cIPCtlrDedodUriManager()
{
    // The controls go before the factories and the helpers they were built with.
    if (mBase)
        mBase->ReleaseSoftControls();
    mControlFactory.reset();
    mSettingFactory.reset();
    // The listener is taken off while the helpers still exist, so they are not left with a pointer
    // to a manager that is going away.
    if (mHelpers)
        mHelpers->RemoveShortFXListener(this);
    mHelpers.reset();
    Unregister();
    mBase.reset();
}

void cIPCtlrDedodUriManager::MixerConfigurationChanged(bool flag)
{
    if (mBase)
        mBase->UpdateToMixerConfig(mConfiguration.GetMixerConfiguration(), flag);
}

void cIPCtlrDedodUriManager::InputConfigurationChanged()
{
    if (mBase)
        mBase->UpdateToInputConfigAndOptionalyMixerConfig(mConfiguration.GetInputStereoConfiguration(),
                                                          mConfiguration.GetMixerConfiguration());
}

void cIPCtlrDedodUriManager::ShortFXSendChanged()
{
    if (mBase)
        mBase->ShortFXSendChanged();
}

void cIPCtlrDedodUriManager::ShortFXReturnChanged()
{
    if (mBase)
        mBase->ShortFXReturnChanged();
}
