/*
 * Feeds the input matrix of the FPGA mixer. The input mixer built here hands its raw gains to
 * SetMatrixGain, which turns each into a coefficient word and sends it on with the tap point kept
 * for that mix. Configuration, pairing and PAFL mute calls go the other way, straight through to
 * the mixer. A new tap point makes a round trip: it is stored, then the mixer writes its gains
 * again through SetMatrixGain.
 */
#include "DedodUri/Core/Mixers/cInputMixerDriver.h"

#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

cInputMixerDriver::cInputMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcas,
                                     iInputGanging* ganging, const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                                     const cDedodUriSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* mixer,
                                     const sMixerConfigurationSettings& configuration,
                                     const sInputConfigurationSettings& inputConfiguration)
    : mFPGAMixer(mixer)
    , mConfiguration(configuration)
{
    for (eInputMixSendSourceIndex& index : mSendSources)
        index = cDefaultSendSource;
    // The mixer writes its gains while it is built, so the tap points come first.
    mMixer =
        new cInputMixer(storage, this, configuration, inputConfiguration, dcas, ganging, recallFilter, updateFilter);
    SetAudioObject(mMixer);
}

cInputMixerDriver::~cInputMixerDriver()
{
    DestroyAudioObject();
    mMixer = nullptr;
}

ULONG cInputMixerDriver::Coefficient(GAIN gain, UBYTE polarity)
{
    if (gain < cLowestGain)
        return 0;
    // Dropping the low four bits turns the table's 4.27 word into 4.23. The shift is made on the
    // unsigned value, so the top four bits become zero and the sign lands in bit 27: -1.0 is
    // 0xF8000000 before and 0x0F800000 after.
    return static_cast<ULONG>(COEFF_LOOKUP.GetCoeffS4d27(gain, polarity, 0)) >> 4;
}

void cInputMixerDriver::SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain, UBYTE polarity)
{
    if (mFPGAMixer && mix < cMixer::cNumberOfMixes)
        mFPGAMixer->SetInputMixCoefficient(input, mix, Coefficient(gain, polarity), mSendSources[mix]);
}

void cInputMixerDriver::NewMixerConfiguration()
{
    if (mMixer)
        mMixer->NewMixerConfiguration(mConfiguration);
}

void cInputMixerDriver::NewInputStereoConfiguration()
{
    if (mMixer)
        mMixer->NewInputStereoConfiguration();
}

void cInputMixerDriver::MutePAFLBuss(bool mute, UBYTE bus)
{
    if (mMixer)
        mMixer->MutePAFLBuss(mute, bus);
}

void cInputMixerDriver::SetSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index)
{
    // The index is the low four bits of every coefficient word; the mixer has four taps.
    if (mix >= cMixer::cNumberOfMixes || index < eInputMixSendPostPreamp || index > eInputMixSendPostDelay)
    {
        KV_ERR("Input Mixer - send source %d for mix %d out of range; ignored", static_cast<int>(index), mix);
        return;
    }
    // Stored before the refresh, because the rewritten gains pass through SetMatrixGain, which
    // reads the tap point from this array.
    mSendSources[mix] = index;
    if (mMixer)
        mMixer->RefreshGainsForNewSourcePoint(mix);
}

eInputMixSendSourceIndex cInputMixerDriver::GetSendSourcePoint(UBYTE mix) const
{
    return mix < cMixer::cNumberOfMixes ? mSendSources[mix] : cDefaultSendSource;
}
