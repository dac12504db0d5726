/*
 * Adds the surface's PAFL number and the engine's configurations to the base class's metering
 * logic. Each operation reads the configurations afresh from the engine and hands them to the
 * base, so no copy can go stale. Without an engine, default-built configurations are used.
 */
#include "Surface/Core/Root/cSurfaceMeteringRepeater.h"

#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

cSurfaceMeteringRepeater::cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager& storage,
                                                   const iSurfaceEngineView* engine)
    : cMeteringRepeaterBase(name, false, cNumberOfParameters)
    , mEngine(engine)
{
    TakeBallisticsStorage(storage, cFirstSentinel, cSecondSentinel);
}

cSurfaceMeteringRepeater::~cSurfaceMeteringRepeater() = default;

void cSurfaceMeteringRepeater::SetPAFLNumber(UBYTE number)
{
    // Stored first, because the assignment reads the number from the field.
    mPAFLNumber = number;
    AssignPAFLPeakMeteringIndexes();
}

// To be called after the engine's mixer configuration changes, since the meter positions depend on
// it as well as on the PAFL number.
void cSurfaceMeteringRepeater::NewMixerConfiguration()
{
    AssignPAFLPeakMeteringIndexes();
}

void cSurfaceMeteringRepeater::AssignPAFLPeakMeteringIndexes()
{
    sMixerConfigurationSettings mixer;
    if (mEngine)
        mEngine->GetEngineMixerConfiguration(mixer);
    AssignPAFLPeakIndexes(mPAFLNumber, mixer);
}

void cSurfaceMeteringRepeater::ChannelSelectSwitchPressed(cKVNetMessage& message)
{
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings inputs;
    if (mEngine)
    {
        mEngine->GetEngineMixerConfiguration(mixer);
        mEngine->GetEngineInputConfiguration(inputs);
    }
    SelectSwitchedChannel(message, mixer, inputs);
}
