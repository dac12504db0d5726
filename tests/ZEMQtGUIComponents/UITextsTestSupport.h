#pragma once

// What the tests of the user interface's texts and lists share: the
// translator that records every lookup, and a stand-in for the engine's
// configuration.

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "TestSupport/cRecordingTranslator.h"

class cStandInConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return mKnown;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return mKnown;
    }

    bool mKnown = true;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
};
