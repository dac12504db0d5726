#pragma once

// Mixer configurations for the recall-filter tests. Buses run in the order
// mono groups, stereo groups, mono FX sends, mono auxes, stereo FX sends,
// stereo auxes, mains, PAFLs, mono matrices, stereo matrices; the tests keep
// stereo buses at even numbers.

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

inline sMixerConfigurationSettings SceneSafeTestConfig(UBYTE monoGroups, UBYTE monoFX, UBYTE stereoFX,
                                                       UBYTE stereoAuxes, UBYTE monoMatrices = 0,
                                                       UBYTE stereoMatrices = 0, eMainMixMode mode = eMainMixLR)
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = monoGroups;
    config.mNumberOfMonoFXSends = monoFX;
    config.mNumberOfStereoFXSends = stereoFX;
    config.mNumberOfStereoAuxes = stereoAuxes;
    config.mNumberOfMonoMatrices = monoMatrices;
    config.mNumberOfStereoMatrices = stereoMatrices;
    config.mMainMixMode = mode;
    config.mMainLRStereo = true;
    config.mNumberOfPAFLs = 1;
    return config;
}
