#pragma once

// The forms' world with the engine's real IP-controller holder (32 managers
// on a temporary battery-backed store) made before the UI manager holder,
// whose Tarvex-side UI and status managers find it.

#include "TouchScreen/Forms/cFormsWorldFixture.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Services/cIPCtlrDedodUriManagerHolder.h"
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

class cIPCtlrPagesWorld : public cFormsWorldFixture
{
protected:
    class cMixerConfiguration : public iMixerConfigurationSource
    {
    public:
        sMixerConfigurationSettings GetMixerConfiguration() const override
        {
            return sMixerConfigurationSettings::Default();
        }
        sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
    };

    void MakeServers() override
    {
        ASSERT_TRUE(mStore.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mStore.filePath("Engine.sram"), 0x80000, false, true);
        mEngineHolder = std::make_unique<cIPCtlrDedodUriManagerHolder>(IPControllerProtocol::cHolderName, *mStorage,
                                                                       &mMixerConfiguration);
    }
    // The engine's holder goes before the touch screen's.
    void TearDown() override
    {
        mEngineHolder.reset();
        mStorage.reset();
        Pump();
        cFormsWorldFixture::TearDown();
    }

    cIPCtlrUIManager* UIManager() const { return mHolder->GetIPCtlrDedodUriUIManager(); }
    cIPCtlrStatusManager* StatusManager() const { return mHolder->GetIPCtlrDedodUriStatusManager(); }
    cIPCtlrManagerBase& Manager(eIPControllerManagerType type, UBYTE slot)
    {
        return *mEngineHolder->GetIPCtlrManager(type, slot);
    }
    // A slot status as the holder sends it: state, warning, target host name
    // and the unit's own name.
    void ReportStatus(eIPControllerManagerType type, UBYTE slot, UBYTE state, const QByteArray& target,
                      const QByteArray& unitName)
    {
        std::vector<UBYTE> payload{state, 0};
        payload.insert(payload.end(), target.begin(), target.end());
        payload.push_back(0);
        payload.insert(payload.end(), unitName.begin(), unitName.end());
        payload.push_back(0);
        const UWORD base =
            type == eIPControllerLumbra ? IPControllerProtocol::P_LUMBRA_STATUS : IPControllerProtocol::P_FENNIX_STATUS;
        Post(StatusManager()->GetHandle(), UWORD(base + slot), payload.data(), int(payload.size()),
             mEngineHolder->GetHandle());
        Pump();
        Settle();
    }
    // Selects a slot on the UI manager and ticks until it has taken it over.
    void Select(eIPControllerManagerType type, UBYTE slot)
    {
        UIManager()->SelectedSlotChanged(type, slot);
        for (int tick = 0; tick <= cIPCtlrUIManager::cRebuildTicks + 1; ++tick)
            Tick();
        Settle();
    }

    QTemporaryDir mStore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cMixerConfiguration mMixerConfiguration;
    std::unique_ptr<cIPCtlrDedodUriManagerHolder> mEngineHolder;
};
