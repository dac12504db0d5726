#pragma once

// The processing tabs' world in one process, at a scale: the engine's audio
// core with its real objects (its channel selector and the channels' block
// front ends) and the UI manager holder with its channel model on the
// engine's own configurations, as the delay tabs have them; with them the
// surface's real "Control Surface Channel Selector Lite" on stand-in boards
// and port cards with its mapper and preamp option discovery, the holder's
// external controller and image caches, and a form in a holder inside a
// window for the page under test. Selecting a channel on the selector lite
// selects it in the engine, whose selector then relays that channel's blocks
// to the lite and so to the page, both ways.

#include "../cKeyboardFixture.h"
#include "Delays/cDelaysFixture.h"
#include "Gate/cDynamicsWorld.h"

#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Patching/cChannelSelector.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/NameFormat.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Processing/cChannelSelectorLite.h"
#include "Surface/Core/Processing/cPreAmpOptionDiscovery.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "TestSupport/SurfaceProcessingFakes.h"
#include "ZEMCommon/Audio/eAudioChannelType.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EngineProcessingWorld
{
// What the surface reads of the engine in this process: no prefix, and the
// audio core's own configurations.
class cEngineView : public iSurfaceEngineView
{
public:
    std::string GetEnginePrefix() const override { return {}; }
    bool GetEngineMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        if (!mCore)
            return false;
        settings = mCore->GetMixerConfiguration();
        return true;
    }
    bool GetEngineInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        if (!mCore)
            return false;
        settings = mCore->GetInputConfiguration();
        return true;
    }

    const cAudioCoreQZ* mCore = nullptr;
};
} // namespace EngineProcessingWorld

class cEngineProcessingWorld : public cDelaysFixture
{
protected:
    void SetUp() override
    {
        // As on the touch screen: a touch hands a control to the rotary.
        mSuspendedMouseControl = gExternalControlSuspendMouseControl;
        gExternalControlSuspendMouseControl = true;
        cUIManagerHolder::SetUIImageCaches(&mCaches);
        // The channel model on what the engine starts with.
        mConfiguration.mMixer = sMixerConfigurationSettings::Default();
        mConfiguration.mInput = sInputConfigurationSettings();
        cDelaysFixture::SetUp();
        ASSERT_TRUE(mCore->GetMixerConfiguration() == mConfiguration.mMixer);
        ASSERT_TRUE(mCore->GetInputConfiguration() == mConfiguration.mInput);
        mEngine.mCore = mCore.get();

        mMapper = std::make_unique<cMorvashChannelMapperDiscovery>(cMorvashChannelMapperDiscovery::cObjectName,
                                                                   &mEngine, nullptr, nullptr, nullptr);
        mPreAmpOptions = std::make_unique<cPreAmpOptionDiscovery>("", nullptr);
        mSelector =
            std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::cObjectName, &mBoards, &mBoards, mMapper.get(),
                                                   mPreAmpOptions.get(), nullptr, &mPorts, &mEngine);
        mMapper->SetChannelSelector(static_cast<iChannelMapperSelector*>(mSelector.get()));
        // The external controller manager among the holder's parts.
        mHolder->Init();
        BuildLinks();

        mServices.SetUIManagerHolder(mHolder);
        mServices.SetGlobalLayer(&mWindowLayer);
        mForm = new KeyboardWorld::cFlatForm(nullptr);
        cUIServices::Attach(&mWindowLayer.mWindow, &mServices);
        cUIServices::Attach(mForm, &mServices);
        mFormHolder.reset(new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(At(1024), At(768))));
        mFormHolder->setParent(&mWindowLayer.mWindow);
        mWindowLayer.mLayout->SetBaseWidget(mFormHolder.get());
        mFormHolder->AboutToShowForm();
        mWindowLayer.mWindow.show();
    }
    // The test's page goes first, with the form it was built on; the surface
    // before the holder and the engine.
    void TearDown() override
    {
        mWindowLayer.mWindow.hide();
        delete mForm.data();
        mFormHolder.reset();
        Settle();
        mSelector.reset();
        mMapper.reset();
        mPreAmpOptions.reset();
        Pump();
        mEngine.mCore = nullptr;
        cDelaysFixture::TearDown();
        cUIManagerHolder::SetUIImageCaches(nullptr);
        gExternalControlSuspendMouseControl = mSuspendedMouseControl;
    }

    // A channel of the holder's model selected on the touch screen and, as
    // the strip's select key does, on the selector lite, which selects it in
    // the engine; the engine reports the channel's values.
    void Select(cChannel* channel)
    {
        ASSERT_NE(channel, nullptr);
        mHolder->SetCurrentlySelectedChannel(channel);
        const UBYTE payload[] = {UBYTE(channel->GetChannelStripType()), channel->GetChannelStripTypeNumber(),
                                 UBYTE(channel->GetChannelNumber())};
        Post(mSelector->GetHandle(), cChannelSelectorLite::cSelectMethod, payload, 3);
        BuildLinks();
    }
    // The first channel of the holder's model of a strip type, or null.
    cChannel* FirstOf(eChannelStripType type) const
    {
        const cChannelManager* channels = mHolder->GetChannelManager();
        for (const QList<cChannel*>& kind :
             {channels->GetAllInputChannels(), channels->GetAllMixOutputChannels(), channels->GetAllFXReturnChannels()})
            for (cChannel* channel : kind)
                if (channel->GetChannelStripType() == type)
                    return channel;
        return nullptr;
    }
    // The engine's selector this surface works with.
    static cChannelSelector* EngineSelector()
    {
        return Find<cChannelSelector>(ChannelSelectorProtocol::SelectorName(1));
    }
    // An engine object by its name; null (and a failure) when it is missing.
    template<typename tObject>
    static tObject* Find(const std::string& name)
    {
        const UWORD handle = gRegistryRouter->LookupHandle(name.c_str());
        EXPECT_NE(handle, KVNet::cNoHandle) << name;
        return handle == KVNet::cNoHandle ? nullptr : dynamic_cast<tObject*>(gRegistryRouter->GetObject(handle));
    }
    // The engine object of a channel (0 on) by its name pattern.
    template<typename tObject>
    static tObject* Block(const char* pattern, int channel)
    {
        return Find<tObject>(KVNetName::Format(pattern, channel + 1));
    }
    // A value set on an engine object as another client would set it.
    static void SetInEngine(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(object.GetHandle(), method, payload.data(), int(payload.size()));
        BuildLinks();
    }
    static void SetWordInEngine(const cNetObject& object, UWORD method, UWORD word)
    {
        SetInEngine(object, method, {UBYTE(word >> 8), UBYTE(word)});
    }

    EngineProcessingWorld::cEngineView mEngine;
    DynamicsWorld::cTestImageCaches mCaches;
    SurfaceProcessingFakes::cFakeProcessingBoards mBoards;
    SurfaceProcessingFakes::cFakeIOPorts mPorts;
    std::unique_ptr<cMorvashChannelMapperDiscovery> mMapper;
    std::unique_ptr<cPreAmpOptionDiscovery> mPreAmpOptions;
    std::unique_ptr<cChannelSelectorLite> mSelector;
    KeyboardWorld::cWindowLayer mWindowLayer{QSize(int(1024 * GetParam()), int(768 * GetParam()))};
    cTouchScreenServices mServices;
    QPointer<KeyboardWorld::cFlatForm> mForm;
    std::unique_ptr<cFormHolder> mFormHolder;
    bool mSuspendedMouseControl = false;
};
