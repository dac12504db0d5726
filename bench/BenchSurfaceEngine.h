#pragma once

// The engine as the surface benchmarks' surface reads it: no name prefix,
// the default input configuration and a mixer of 8 mono and 4 stereo groups,
// 16 mono and 6 stereo auxes, left-right main mix and 2 PAFL buses, to which
// a benchmark may add through mMixer before the surface reads it.

#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <string>

class cBenchSurfaceEngine : public iSurfaceEngineView
{
public:
    cBenchSurfaceEngine()
    {
        mMixer.mNumberOfMonoGroups = 8;
        mMixer.mNumberOfStereoGroups = 4;
        mMixer.mNumberOfMonoAuxes = 16;
        mMixer.mNumberOfStereoAuxes = 6;
        mMixer.mMainMixMode = eMainMixLR;
        mMixer.mNumberOfPAFLs = 2;
    }
    std::string GetEnginePrefix() const override { return {}; }
    bool GetEngineMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetEngineInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = sInputConfigurationSettings();
        return true;
    }

    sMixerConfigurationSettings mMixer;
};
