#pragma once

// The world of the Tarvex setup page's configuration forms: the engine's own
// identification object (on a stand-in engine root and audio core) found by
// the program's engine-rack discovery, whose configuration reports reach the
// UI manager holder as in the program; the holder's scene client on a probe
// scene controller; a busy
// client of the touch screen's own; and a host form in a holder inside a
// window, at a scale.

#include "../cFormsWorldFixture.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cIdentificationEngineStandIn.h"
#include "TestSupport/cProbeObject.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "ZEMCommon/Discovery/cApplicationDedoduriInterface.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace ConfigFormsWorld
{

// The program's part: the discovery's reports go to the holder.
class cHolderApplication : public cApplicationDedoduriInterface
{
public:
    void NewMixerConfiguration(bool flag, bool) override
    {
        if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
            holder->NewMixerConfiguration(flag);
    }
    void NewInputConfiguration() override
    {
        if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
            holder->NewInputConfiguration();
    }
    void DedodUriConnectionTimeout() override {}
    void DedodUriInitialEnquiryComplete() override {}
    void DedodUriVersionMissmatch() override {}
    void DedodUriUnitTypeInvalid() override {}
};
} // namespace ConfigFormsWorld

class cConfigFormsWorld : public cFormsWorldFixture
{
protected:
    // The busy client leaves a requested busy state by itself after 5 s; a
    // loaded two-core machine may take longer to get there.
    static constexpr int cBusyLimitMs = 30000;

    void SetUp() override
    {
        ASSERT_TRUE(mEngineFolder.isValid());
        cFormsWorldFixture::SetUp();
        // The channel lists the forms' selectors show, on the world's
        // configurations.
        cProjectUIUtility::Init();
        cProjectUIUtility::InputConfigurationChanged();
        cProjectUIUtility::MixerConfigurationChanged();
        mBusy = std::make_unique<cSystemBusyStatusClient>();
        mServices.SetBusyStatusClient(mBusy.get());
    }
    // The engine's side goes before the router; a test's forms before that.
    void TearDown() override
    {
        mServices.SetBusyStatusClient(nullptr);
        mBusy.reset();
        cProjectUIUtility::CleanUp();
        cDiscovery::DeleteInstance();
        mMapper.reset();
        mMIDIManager.reset();
        mSelectorManager.reset();
        mSceneController.reset();
        mIdentification.reset();
        mStorage.reset();
        Pump();
        cFormsWorldFixture::TearDown();
    }
    QSize FormDesignSize() const override { return QSize(788, 520); }
    void MakeServers() override
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mEngineFolder.filePath("AudioCore.sram"), 0x10000,
                                                                false, true);
        mIdentification = std::make_unique<cYKIdentification>(&mEngine, *mStorage);
        mIdentification->SetDSPVersion("DSP 2.1");
        mIdentification->SetACQZ(&mEngine);
        mMapper = std::make_unique<cProbeObject>("Channel Mapper", 512);
        mMIDIManager = std::make_unique<cProbeObject>("MIDI Manager", 1);
        mSelectorManager = std::make_unique<cProbeObject>("Channel Selector Manager", 1);
        // The surface's scene controller, as the holder's scene client finds it.
        mSceneController = std::make_unique<cProbeObject>("Scene Manager Intermediate", 64);
        Pump();
        cDiscovery::Instance()->Connect("", &mApplication, false);
        ASSERT_TRUE(WaitUntil([] {
            Tick();
            const cDedodUriDiscoveryObject* discovery = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
            return discovery && discovery->GetState() == cDedodUriDiscoveryObjectBase::eDone &&
                   !gSystemBuilder->IsBusy();
        }));
    }

    // The form as its setup page holds it: a child form of the host.
    template<typename tForm>
    tForm* Host(tForm* form)
    {
        form->setParent(mForm);
        mForm->AddChildForm(form);
        form->show();
        Settle();
        return form;
    }
    static cDedodUriDiscoveryObject* Discovery() { return cDiscovery::Instance()->GetDedodUriDiscoveryObject(); }
    // Until the engine's reports have reached the discovery, the holder and the form.
    static bool Delivered(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Tick();
            QCoreApplication::processEvents();
            return condition();
        });
    }

    QTemporaryDir mEngineFolder;
    cIdentificationEngineStandIn mEngine;
    ConfigFormsWorld::cHolderApplication mApplication;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cYKIdentification> mIdentification;
    std::unique_ptr<cProbeObject> mMapper;
    std::unique_ptr<cProbeObject> mMIDIManager;
    std::unique_ptr<cProbeObject> mSelectorManager;
    std::unique_ptr<cProbeObject> mSceneController;
    std::unique_ptr<cSystemBusyStatusClient> mBusy;
};
