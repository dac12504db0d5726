/*
 * Turns the mix mixer's gains into hardware coefficients: bus-to-bus gains go to the FPGA mixer
 * together with the source bus's tap, output gains to the mix processor. The driver also creates
 * the cMixMixer, links it to the DCA object and forwards configuration changes and PAFL mutes to
 * it. Taps are only stored here, so a new tap reaches the FPGA with the next SetMatrixGain for
 * that source.
 */
#include "DedodUri/Core/Mixers/cMixMixerDriver.h"

#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cMixMixer.h"
#include "DedodUri/Core/Mixers/cMixMixerSeams.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

cMixMixerDriver::cMixMixerDriver()
{
    for (UBYTE& tap : mSourceTap)
        tap = cOtherSourceTap;
}

cMixMixerDriver::cMixMixerDriver(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas, iAudioCoreGanging* ganging,
                                 const cDedodUriSceneSafesOrRecallFilter* recallFilter,
                                 const cDedodUriSceneSafesOrRecallFilter* updateFilter, cFPGAMixer* mixer,
                                 cFPGAMixProc* mixProcessor, const sMixerConfigurationSettings& configuration)
    : cMixMixerDriver()
{
    // Both hardware pointers and the taps, filled by the delegated constructor, are in place
    // before the mixer receives this driver, so a gain it sends back finds them set.
    mMixer = mixer;
    mMixProcessor = mixProcessor;
    mDCAObject = dcas ? dcas->GetDCALevelsAndMutes() : nullptr;
    // Without a ganging object offering its mix side every bus is ungrouped.
    iMixGanging* mixGanging = ganging ? ganging->GetMixGanging() : nullptr;
    auto* mixMixer = new cMixMixer(storage, this, configuration, mDCAObject, mixGanging, recallFilter, updateFilter);
    SetAudioObject(mixMixer);
    if (mDCAObject)
        mDCAObject->AttachMixMixer(mixMixer);
}

cMixMixerDriver::~cMixMixerDriver()
{
    // Detach first, so that the DCA object does not keep a pointer to the destroyed mixer.
    if (mDCAObject)
        mDCAObject->AttachMixMixer(nullptr);
    DestroyAudioObject();
}

cMixMixer* cMixMixerDriver::GetMixMixer() const
{
    // The cast relies on the constructor having installed a cMixMixer; null stays null, which the
    // callers test for.
    return static_cast<cMixMixer*>(GetAudioObject());
}

void cMixMixerDriver::NewMixerConfiguration()
{
    if (cMixMixer* mixer = GetMixMixer())
        mixer->NewMixerConfiguration();
}

void cMixMixerDriver::MutePAFLBuss(bool mute, UBYTE bus)
{
    if (cMixMixer* mixer = GetMixMixer())
        mixer->MutePAFLBuss(mute, bus);
}

ULONG cMixMixerDriver::MixToMixCoefficient(GAIN gain)
{
    if (gain < cCoefficientThreshold)
        return 0;
    // Dropping four of 27 fraction bits leaves 23: 1.0 goes from 0x8000000 to 0x800000.
    return ULONG(COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0) >> 4);
}

ULONG cMixMixerDriver::OutputCoefficient(GAIN gain)
{
    if (gain < cCoefficientThreshold)
        return 0;
    return ULONG(COEFF_LOOKUP.GetCoeff(gain, 0, 0) >> 2);
}

void cMixMixerDriver::SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain)
{
    if (mMixer && source < cNumberOfMixes)
        mMixer->SetMixMixCoefficient(source, destination, MixToMixCoefficient(gain),
                                     eMixMixSendSourceIndex(mSourceTap[source]));
}

void cMixMixerDriver::SetMixGain(UBYTE bus, GAIN gain)
{
    if (mMixProcessor)
        mMixProcessor->SetMixDirectOutCoefficient(bus, OutputCoefficient(gain));
}

void cMixMixerDriver::SetMixSourcePoint(const sMixerConfigurationSettings& configuration)
{
    // A stereo group takes two buses: 8 mono and 4 stereo groups give 16, so buses 0 to 15 get the
    // group tap.
    const int groups = configuration.mNumberOfMonoGroups + 2 * configuration.mNumberOfStereoGroups;
    for (int bus = 0; bus < cNumberOfMixes; ++bus)
        mSourceTap[bus] = bus < groups ? cGroupSourceTap : cOtherSourceTap;
}

// Overrides the tap of one bus until the configuration form above rewrites them all.
void cMixMixerDriver::SetMixSourcePoint(UBYTE bus, UBYTE /*spare*/, bool flag)
{
    if (bus < cNumberOfMixes)
        mSourceTap[bus] = flag ? cGroupSourceTap : cOtherSourceTap;
}
