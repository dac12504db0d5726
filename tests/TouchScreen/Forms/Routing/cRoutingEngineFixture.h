#pragma once

// The engine's own mixers in this process and the user interface's channel
// model over the engine's mixer configuration, with a routing manager on it;
// link commands are recorded, and values are read back through a probe
// driver linked to the same engine parameter.

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cSharedAudioCoreFixture.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>

// The configurations the channel model reads.
class cRoutingEngineConfiguration : public iProjectUIConfigurationSource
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

class cRoutingEngineFixture : public cSharedAudioCoreFixture
{
protected:
    void SetUp() override
    {
        cSharedAudioCoreFixture::SetUp();
        mConfiguration.mMixer = mCore->GetMixerConfiguration();
        mConfiguration.mMixer.mNumberOfMonoFXSends = 2;
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mConfiguration.mMixer, mConfiguration.mInput);
        mRouting.RefreshMixConfig();
        mLinks = std::make_unique<cLinkCommandRecorder>();
    }
    void TearDown() override
    {
        mLinks.reset();
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cSharedAudioCoreFixture::TearDown();
    }
    // The engine and the model on a new main mix mode.
    void UseMainMixMode(eMainMixMode mode)
    {
        mConfiguration.mMixer.mMainMixMode = mode;
        mPoints->NewMixerConfiguration();
        mChannels->NewMixerConfiguration(mConfiguration.mMixer, mConfiguration.mInput, false);
        mRouting.RefreshMixConfig();
        Pump();
    }
    // Bounded by the shared bound; a reached state returns at once.
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Tick();
            QCoreApplication::processEvents();
            return condition();
        });
    }
    // The link commands queued so far whose destination is the given object.
    std::vector<sParameterLinkingCommand> LinksTo(const std::string& object) const
    {
        std::vector<sParameterLinkingCommand> found;
        for (const sParameterLinkingCommand& command : mLinks->Commands())
            if (object == command.mDestinationPath)
                found.push_back(command);
        return found;
    }

    cRoutingEngineConfiguration mConfiguration;
    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
    cRoutingManager mRouting;
    std::unique_ptr<cLinkCommandRecorder> mLinks;
};
