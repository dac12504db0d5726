#pragma once

// The user interface's channel model on a fresh router (tBase: a router
// fixture, or the audio core fixture for the engine's own objects): a
// configuration source the test sets, the name and colour manager, the point
// manager and the channel manager, passed new configurations as the holder
// passes them on.

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <functional>
#include <memory>

class cTestConfigurationSource : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

template<typename tBase>
class cChannelModelFixture : public tBase
{
protected:
    // Builds the model on the configuration mConfiguration holds then.
    void BuildModel()
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mConfiguration.mMixer, mConfiguration.mInput);
    }
    void TearDown() override
    {
        if (mBeforeModelGoes)
            mBeforeModelGoes();
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        tBase::Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        tBase::TearDown();
    }
    // The engine's new mixer configuration, then what follows the channels.
    void NewMixer(const sMixerConfigurationSettings& mixer)
    {
        mConfiguration.mMixer = mixer;
        mPoints->NewMixerConfiguration();
        mChannels->NewMixerConfiguration(mixer, mConfiguration.mInput, false);
        if (mAfterNewMixer)
            mAfterNewMixer(mixer);
    }

    cTestConfigurationSource mConfiguration;
    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
    // What a test builds on the channels: told of each new configuration,
    // and let go before the channels.
    std::function<void(const sMixerConfigurationSettings&)> mAfterNewMixer;
    std::function<void()> mBeforeModelGoes;
};
