/*
 * Carries the gains calculated by the FX return mixer to the FPGA, and silences the channels of FX
 * units whose short return is off. The mixer calls SetMatrixGain, which consults the unit's flag
 * in mShortReturn; TurnOnShortReturn changes that flag and brings the FPGA into line with it.
 * Without an FPGA mixer the flags are still kept, but no coefficient is written.
 */
#include "DedodUri/Core/Mixers/cFXReturnMixerDriver.h"

#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cFXReturnMixer.h"
#include "DedodUri/Core/Mixers/cInputMixerDriver.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>

cFXMixerDriver::cFXMixerDriver(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                               const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                               const cDedodUriSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* mixer,
                               const sMixerConfigurationSettings& configuration)
    : cFXMixerDriver(storage, dcas ? dcas->GetDCALevelsAndMutes() : nullptr, recallFilter, updateFilter, mixer,
                     configuration)
{
}

cFXMixerDriver::cFXMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcas,
                               const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                               const cDedodUriSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* mixer,
                               const sMixerConfigurationSettings& configuration)
    : mFPGAMixer(mixer)
    , mConfiguration(configuration)
{
    // Every unit starts returning on its own channels; the mixer writes its gains while it is built.
    std::fill(std::begin(mShortReturn), std::end(mShortReturn), true);
    // The new mixer calls back into SetMatrixGain before mMixer is assigned, so that method may
    // use only mFPGAMixer and mShortReturn, both set by now.
    mMixer = new cFXMixer(storage, this, configuration, dcas, recallFilter, updateFilter);
    SetAudioObject(mMixer);
}

cFXMixerDriver::~cFXMixerDriver()
{
    DestroyAudioObject();
    // SetAudioObject was given the mixer, so the pointer is only cleared here, not deleted.
    mMixer = nullptr;
}

void cFXMixerDriver::SetMatrixGain(UBYTE channel, UBYTE mix, GAIN gain, UBYTE /*polarity*/)
{
    if (!mFPGAMixer)
        return;
    // Both channels of a pair share a unit's flag: channels 6 and 7 belong to unit 3. The polarity
    // argument is ignored and 0 is used.
    const ULONG coefficient = IsShortReturn(UBYTE(channel / 2)) ? cInputMixerDriver::Coefficient(gain, 0) : 0;
    mFPGAMixer->SetLongFXMixCoefficient(channel, mix, coefficient);
}

void cFXMixerDriver::NewMixerConfiguration()
{
    if (mMixer)
        mMixer->NewMixerConfiguration(mConfiguration);
}

void cFXMixerDriver::MutePAFLBuss(bool mute, UBYTE bus)
{
    if (mMixer)
        mMixer->MutePAFLBuss(mute, bus);
}

void cFXMixerDriver::TurnOnShortReturn(UBYTE unit, bool isShort)
{
    if (unit >= cNumberOfFXUnits)
    {
        KV_ERR("FX Return Mixer - short return of FX unit %d, which does not exist", unit);
        return;
    }
    if (mShortReturn[unit] == isShort)
        return;
    // Stored before the refresh, because SetMatrixGain would still turn every gain into 0 under
    // the old flag.
    mShortReturn[unit] = isShort;
    if (isShort)
    {
        if (mMixer)
            mMixer->RefreshMixer();
        return;
    }
    // Silenced in the FPGA only: the raw gains and their reports stay as they are.
    if (!mFPGAMixer)
        return;
    // Unit 3 clears channels 6 and 7 on every mix. Gains set later stay silent as well, since
    // SetMatrixGain writes 0 while the flag is off.
    for (UBYTE channel = UBYTE(2 * unit); channel <= 2 * unit + 1; ++channel)
        for (UBYTE mix = 0; mix < cMixer::cNumberOfMixes; ++mix)
            mFPGAMixer->SetLongFXMixCoefficient(channel, mix, 0);
}
