#pragma once

// The engine's configurations as the user interface's model reads them in a
// benchmark: the default mixer configuration and every input pair mono.

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

class cBenchUIConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = sMixerConfigurationSettings::Default();
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = sInputConfigurationSettings();
        return true;
    }
};
