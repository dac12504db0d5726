#pragma once

// The engine's own mixers in this process and the user interface's channel
// model over the engine's mixer configuration, with a routing manager on it;
// link commands are recorded, and values are read back through a probe
// driver linked to the same engine parameter.

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>

class cRoutingEngineFixture : public cChannelModelFixture<cDefaultAudioCoreFixture>
{
protected:
    void SetUp() override
    {
        cDefaultAudioCoreFixture::SetUp();
        mConfiguration.mMixer = mCore->GetMixerConfiguration();
        mConfiguration.mMixer.mNumberOfMonoFXSends = 2;
        BuildModel();
        mRouting.RefreshMixConfig();
        mLinks = std::make_unique<cLinkCommandRecorder>();
    }
    void TearDown() override
    {
        mLinks.reset();
        cChannelModelFixture<cDefaultAudioCoreFixture>::TearDown();
    }
    // The engine and the model on a new main mix mode.
    void UseMainMixMode(eMainMixMode mode)
    {
        sMixerConfigurationSettings mixer = mConfiguration.mMixer;
        mixer.mMainMixMode = mode;
        NewMixer(mixer);
        mRouting.RefreshMixConfig();
        Pump();
    }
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

    cRoutingManager mRouting;
    std::unique_ptr<cLinkCommandRecorder> mLinks;
};
