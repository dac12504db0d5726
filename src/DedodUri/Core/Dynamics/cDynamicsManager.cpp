/*
 * Owns the dynamics units and decides pair by pair whether they run in stereo. The constructor
 * builds and links the units, settles the pairing and pushes the settings, and only then asks for
 * the channel mapper's patch. Later patch messages and configuration changes lead to
 * ValidateStereoPairing, which fetches the current input sources, asks IsStereoPair and gives both
 * halves the same mode. In stereo the left unit also serves its partner, so the right one is
 * handled separately only in mono.
 */
#include "DedodUri/Core/Dynamics/cDynamicsManager.h"

#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Dynamics/cDynamicsUnit.h"
#include "DedodUri/Core/Dynamics/iDynamicsPatching.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"

#include <string>

namespace DynamicsManagerDetail
{
// The source types of the units' inputs that pairing looks at.
enum : SLONG
{
    eInputInsertA = 8,
    eInputInsertB = 9,
};
}

cDynamicsManager::cDynamicsManager(cFPGADynProc* processor, iDynamicsPatching* patching,
                                   const iMixerConfigurationSource* configuration, cNonVolatileStorageManager& storage)
    : cNetObject(DynamicsUnitProtocol::cManagerName, cNumberOfParameters, false, false)
    , mPatching(patching)
    , mConfiguration(configuration)
{
    for (int k = 0; k < cNumberOfUnits; k += 2)
    {
        for (int n = k; n < k + 2; ++n)
        {
            const std::string name = DynamicsUnitProtocol::UnitName(n + 1);
            mUnits[n].reset(
                new cDynamicsUnit(static_cast<UBYTE>(n), name.c_str(), processor, patching, configuration, storage));
        }
        // The partners are raw pointers into mUnits, so both units must exist before they are
        // linked.
        mUnits[k]->SetPairedUnit(mUnits[k + 1].get());
        mUnits[k + 1]->SetPairedUnit(mUnits[k].get());
    }
    // The mode has to be settled before the first push: a left unit in stereo copies its settings
    // to its partner and writes both, so the right unit pushes for itself only in mono.
    ValidateStereoPairing();
    for (int k = 0; k < cNumberOfUnits; k += 2)
    {
        mUnits[k]->PushAllUnitSettings();
        if (!mUnits[k]->IsLeftHandInStereo())
            mUnits[k + 1]->PushAllUnitSettings();
    }
    // Every change of the units' input patch revalidates the pairing.
    CreateAssignmentsUtility(ChannelMapperProtocol::cName, cChannelMapperDynamicsPatch,
                             DynamicsUnitProtocol::cManagerName, PARAMETER_BASE, false, 0, 1);
}

cDynamicsManager::~cDynamicsManager()
{
    Unregister();
    for (auto& unit : mUnits)
        unit.reset();
}

void cDynamicsManager::EntrypointMessage(cKVNetMessage& message)
{
    // The patch carried by the message is not read; the sources are fetched afresh through
    // mPatching.
    if (message.mMethod == PARAMETER_BASE)
        ValidateStereoPairing();
    else
        cNetObject::EntrypointMessage(message);
}

void cDynamicsManager::SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter& filter)
{
    for (int n = 0; n < cNumberOfUnits; ++n)
        mUnits[n]->SetRecallFilter(filter.mProcessor[n]);
}

bool cDynamicsManager::IsStereoPair(const sAudioSource& left, const sAudioSource& right) const
{
    if (left.mSourceType != right.mSourceType)
        return false;
    // Where evenLeft is asked for, sources 4 and 5 can pair, but 5 and 6 cannot although they are
    // adjacent.
    const bool evenLeft = left.mSourceNumber % 2 == 0;
    const bool adjacent = right.mSourceNumber == left.mSourceNumber + 1;
    switch (static_cast<SLONG>(left.mSourceType))
    {
    case DynamicsManagerDetail::eInputInsertA:
    case DynamicsManagerDetail::eInputInsertB:
    {
        // The bound is tested before the cast to UBYTE. Without a configuration these inputs count
        // as mono.
        const bool pairStereo =
            mConfiguration && left.mSourceNumber < 128 &&
            mConfiguration->GetInputStereoConfiguration().IsInputStereo(static_cast<UBYTE>(left.mSourceNumber));
        return evenLeft && pairStereo && adjacent;
    }
    case eAudioSourceStereoGroupInsertSend:
    case eAudioSourceStereoAuxInsertSend:
    case eAudioSourceStereoMatrixInsertSend:
        return evenLeft && adjacent;
    case eAudioSourceMainInsertSend:
    {
        // Without this test source 256 would become 0 in the cast below and be looked up as
        // another channel.
        if (left.mSourceNumber > 0xFF)
            return false;
        const sMixerConfigurationSettings mixes =
            mConfiguration ? mConfiguration->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
        // Stereo is a property of the mix here, so an odd left number is allowed. The mix number
        // is checked before it is used for the lookup.
        const UBYTE mix = mixes.GetNumberOfMixChannel(eChannelStripMain, static_cast<UBYTE>(left.mSourceNumber));
        return mix < sMixerConfigurationSettings::cMaxMixes && mixes.IsMixChannelStereo(mix) && adjacent;
    }
    case eAudioSourceNone:
    case eAudioSourceMonoGroupInsertSend:
    case eAudioSourceMonoAuxInsertSend:
    case eAudioSourceMonoMatrixInsertSend:
        return false;
    default:
        KV_ERR("Unhandled mSourceType %d", static_cast<int>(left.mSourceType));
        return false;
    }
}

void cDynamicsManager::ValidateStereoPairing()
{
    for (int k = 0; k < cNumberOfUnits; k += 2)
    {
        cDynamicsUnit& left = *mUnits[k];
        cDynamicsUnit& right = *mUnits[k + 1];
        const sAudioSource none;
        const sAudioSource leftSource = mPatching ? mPatching->GetDynamicsInputSource(static_cast<UBYTE>(k)) : none;
        const sAudioSource rightSource =
            mPatching ? mPatching->GetDynamicsInputSource(static_cast<UBYTE>(k + 1)) : none;
        const bool stereo = IsStereoPair(leftSource, rightSource);
        left.SetStereoMode(stereo);
        right.SetStereoMode(stereo);
        // Refreshed even when the mode stays the same, because the key's mix number and stereo
        // state come from the configuration that may just have changed. In stereo the left unit
        // hands its side chain to the right one, which then refreshes itself.
        left.RefreshSideChainSource();
        if (!stereo)
            right.RefreshSideChainSource();
    }
}
