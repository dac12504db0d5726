/*
 * Feeds the storage and the PAFL number to the metering repeater it derives from, and places the
 * PAFL peak indexes again whenever that number or the mixer configuration changes.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cEditorMeteringRepeater.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

cEditorMeteringRepeater::cEditorMeteringRepeater(const char* name, cNonVolatileStorageManager* storage,
                                                 const iUIStyles& styles)
    : cTouchScreenMeteringRepeater(name, false, styles)
{
    // The two sentinels go along with the storage; without storage the object still works, and
    // only the error trace tells.
    if (storage)
        TakeBallisticsStorage(*storage, cFirstSentinel, cSecondSentinel);
    else
        KV_ERR("%s - No storage: ballistics settings not kept", GetName());
}

cEditorMeteringRepeater::~cEditorMeteringRepeater() = default;

void cEditorMeteringRepeater::SetPAFLNumber(UBYTE number)
{
    // Stored first, because the assignment below reads the member.
    mPAFLNumber = number;
    AssignPAFLPeakMeteringIndexes();
}

void cEditorMeteringRepeater::NewMixerConfiguration()
{
    AssignPAFLPeakMeteringIndexes();
}

void cEditorMeteringRepeater::AssignPAFLPeakMeteringIndexes()
{
    // Read anew on each call, so no stale configuration is used; the inputs are filled in too but
    // not needed here.
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings inputs;
    ReadEngineConfiguration(mixer, inputs);
    AssignPAFLPeakIndexes(mPAFLNumber, mixer);
}
