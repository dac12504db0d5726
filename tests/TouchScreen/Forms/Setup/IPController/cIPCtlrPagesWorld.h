#pragma once

// The forms' world with the engine's and the surface's real IP-controller
// holders (32 managers each on temporary battery-backed stores) made before
// the UI manager holder, whose UI and status managers find them.

#include "TouchScreen/Forms/cFormsWorldFixture.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Services/cIPCtlrDedodUriManagerHolder.h"
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "Surface/Core/Root/cIPCtlrSurfaceManager.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include <QPointer>
#include <QTemporaryDir>

#include <memory>
#include <string>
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
        mSurfaceStorage =
            std::make_unique<cNonVolatileStorageManager>(mStore.filePath("Surface.sram"), 0x80000, false, true);
        mSurfaceHolder =
            std::make_unique<cIPCtlrSurfaceManagerHolder>(SurfaceIPControllerProtocol::cHolderName, *mSurfaceStorage);
    }
    // The world's managers have no unit connected: a name or network
    // settings applied are kept and go no further, and the manager's trace
    // says so.
    void SetUp() override
    {
        mNoUnit = std::make_unique<cExpectedTraces>(std::vector<std::string>{
            "SetUnitName with Invalid ConnectionId", "SetNetworkSettings with Invalid ConnectionId"});
        cFormsWorldFixture::SetUp();
    }
    // The engine's holder goes before the touch screen's; a hosted page
    // before both.
    void TearDown() override
    {
        delete mPage.data();
        mPageHolder.reset();
        mEngineHolder.reset();
        mSurfaceHolder.reset();
        mStorage.reset();
        mSurfaceStorage.reset();
        Pump();
        cFormsWorldFixture::TearDown();
        mNoUnit.reset();
    }

    // Shows a page in its own holder of the setup pages' 790 x 600 area.
    template<typename tPage>
    tPage* Host(tPage* page)
    {
        mPage = page;
        mPageHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, page, QSize(At(790), At(600)));
        mPageHolder->setParent(&mWindowLayer.mWindow);
        mWindowLayer.mLayout->SetBaseWidget(mPageHolder.get());
        mPageHolder->AboutToShowForm();
        mPageHolder->show();
        Settle();
        return page;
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
                      const QByteArray& unitName, bool warning = false)
    {
        std::vector<UBYTE> payload{state, UBYTE(warning ? 1 : 0)};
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
    std::unique_ptr<cExpectedTraces> mNoUnit;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cMixerConfiguration mMixerConfiguration;
    std::unique_ptr<cIPCtlrDedodUriManagerHolder> mEngineHolder;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStorage;
    std::unique_ptr<cIPCtlrSurfaceManagerHolder> mSurfaceHolder;
    QPointer<cFormBase> mPage;
    std::unique_ptr<cFormHolder> mPageHolder;
};
