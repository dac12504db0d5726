#pragma once

// The forms' world with the engine's real IP-controller holder made before
// the UI manager holder, so that the side's IP-controller UI manager links to
// Lumbra slot 1 and mirrors its settings.

#include "TestSupport/UIWorldQml.h"
#include "../../cFormsWorldFixture.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Services/cIPCtlrDedodUriManagerHolder.h"
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrUIUtility.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"

#include "ZEMCommon/UIManagers/cQMLEngineManager.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <memory>

class cIPCtlrAdvancedWorld : public cFormsWorldFixture
{
protected:
    class cEngineConfiguration : public iMixerConfigurationSource
    {
    public:
        sMixerConfigurationSettings GetMixerConfiguration() const override
        {
            return sMixerConfigurationSettings::Default();
        }
        sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
    };

    // The IP-controller screens see the forms' configuration.
    class cChannelModel : public iIPCtlrUIChannelModel
    {
    public:
        explicit cChannelModel(const KeyboardWorld::cStereoPairConfiguration& configuration)
            : mConfiguration(configuration)
        {
        }
        bool KnowsChannel(sChannelStripKey) const override { return true; }
        bool IsMixChannel(sChannelStripKey channel) const override { return ChannelTypes::IsMixBus(channel.mType); }
        bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
        {
            return mConfiguration.GetMixerConfiguration(settings);
        }
        bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
        {
            return mConfiguration.GetInputConfiguration(settings);
        }

    private:
        const KeyboardWorld::cStereoPairConfiguration& mConfiguration;
    };

    void MakeServers() override
    {
        ASSERT_TRUE(mTemp.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("Engine.sram"), 0x80000, false, true);
        mEngine = std::make_unique<cIPCtlrDedodUriManagerHolder>(IPControllerProtocol::cHolderName, *mStorage,
                                                                 &mEngineConfiguration);
        Pump();
    }
    void SetUp() override
    {
        cProjectUIUtility::Init();
        cIPCtlrUIUtility::SetChannelModel(&mChannelModel);
        // Every kind of send a knob can control exists.
        mConfiguration.mMixer.mNumberOfMonoFXSends = 2;
        mConfiguration.mMixer.mNumberOfStereoFXSends = 2;
        mConfiguration.mMixer.mNumberOfStereoAuxes = 2;
        mConfiguration.mMixer.mNumberOfMonoMatrices = 2;
        mConfiguration.mMixer.mNumberOfStereoMatrices = 2;
        cFormsWorldFixture::SetUp();
        Linked(eIPControllerLumbra);
    }
    void TearDown() override
    {
        // The engine's managers leave the router before it goes.
        mEngine.reset();
        mStorage.reset();
        Pump();
        cFormsWorldFixture::TearDown();
        cProjectUIUtility::CleanUp();
        cIPCtlrUIUtility::SetChannelModel(nullptr);
    }
    // The pickers' number boxes take a new number through the message pump.
    static void Exchange()
    {
        for (int i = 0; i < 3; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    cIPCtlrUIManager* UI() const { return mHolder->GetIPCtlrDedodUriUIManager(); }
    // Until the side's manager has linked to the first controller of a model.
    void Linked(eIPControllerManagerType type)
    {
        if (UI()->GetCurrentType() != type)
            UI()->SelectedSlotChanged(type, 0);
        ASSERT_TRUE(WaitUntil([&] {
            Tick();
            Pump();
            return UI()->IsLinked() && UI()->GetCurrentType() == type;
        }));
    }
    cIPCtlrManagerBase& Engine(eIPControllerManagerType type, UBYTE slot) const
    {
        return *mEngine->GetIPCtlrManager(type, slot);
    }

    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cEngineConfiguration mEngineConfiguration;
    std::unique_ptr<cIPCtlrDedodUriManagerHolder> mEngine;
    cChannelModel mChannelModel{mConfiguration};
};

// The same world with the program's shared QML engine at the fixture's scale,
// for the drawing and the page.
class cIPCtlrQmlWorld : public cIPCtlrAdvancedWorld
{
protected:
    void SetUp() override
    {
        cIPCtlrAdvancedWorld::SetUp();
        UIWorld::UseQmlEngine();
        cQMLEngineManager::Instance();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        UIWorld::LeaveQml();
        cIPCtlrAdvancedWorld::TearDown();
    }
    // Through the visual tree: a repeater's items are no QObject children.
    static QQuickItem* Find(QQuickItem* item, const QString& name)
    {
        if (!item || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = Find(child, name))
                return found;
        return nullptr;
    }
};
