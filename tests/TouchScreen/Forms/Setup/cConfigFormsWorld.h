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
#include "TestSupport/ChannelMapperStandIn.h"
#include "TestSupport/SceneControllerStandIn.h"
#include "TestSupport/cProbeObject.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "ZEMCommon/Discovery/cApplicationDedoduriInterface.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <string>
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

// The engine's side of the world, one for the program: made on a router for
// a holder and taken down before the holder's router goes, its storage file
// with it, so that the next making starts on an empty storage.
struct sServers
{
    QTemporaryDir mEngineFolder;
    cIdentificationEngineStandIn mEngine;
    // What the stand-in engine had taken once made.
    cIdentificationEngineStandIn mEngineMade;
    // The engine's configurations once made.
    sMixerConfigurationSettings mMixerMade;
    sInputConfigurationSettings mInputMade;
    bool mMixerFlagMade = false;
    cHolderApplication mApplication;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cYKIdentification> mIdentification;
    std::unique_ptr<cProbeObject> mMapper;
    std::unique_ptr<cProbeObject> mMIDIManager;
    std::unique_ptr<cProbeObject> mSelectorManager;
    std::unique_ptr<cProbeObject> mSceneController;

    // The identification object, the objects the holder's clients find, and
    // the program's discovery connected to them, done (tick: a router tick,
    // delivered with what it starts).
    void Make(const std::function<void()>& tick)
    {
        ASSERT_TRUE(mEngineFolder.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mEngineFolder.filePath("AudioCore.sram"), 0x10000,
                                                                false, true);
        mIdentification = std::make_unique<cYKIdentification>(&mEngine, *mStorage);
        mIdentification->SetDSPVersion("DSP 2.1");
        mIdentification->SetACQZ(&mEngine);
        mMapper = ChannelMapperStandIn::Make(512);
        mMIDIManager = std::make_unique<cProbeObject>("MIDI Manager", 1);
        mSelectorManager = std::make_unique<cProbeObject>("Channel Selector Manager", 1);
        // The surface's scene controller, as the holder's scene client finds it.
        mSceneController = SceneControllerStandIn::Make();
        gRegistryRouter->SyscallPoll();
        cDiscovery::Instance()->Connect("", &mApplication, false);
        ASSERT_TRUE(WaitUntil([&tick] {
            tick();
            const cDedodUriDiscoveryObject* discovery = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
            return discovery && discovery->GetState() == cDedodUriDiscoveryObjectBase::eDone &&
                   !gSystemBuilder->IsBusy();
        }));
        mEngineMade = mEngine;
        mMixerMade = cDiscovery::Instance()->GetDedodUriDiscoveryObject()->GetMixerConfiguration();
        mInputMade = cDiscovery::Instance()->GetDedodUriDiscoveryObject()->GetInputConfiguration();
        mMixerFlagMade = cDiscovery::Instance()->GetDedodUriDiscoveryObject()->GetMixerConfigurationFlag();
    }
    // The engine given back the configurations it was made on (and the
    // mixer configuration's flag it reported), as the forms give it one, and
    // its reports delivered; then what the stand-in had taken as made, and
    // the probes' messages let go. No configuration when the discovery is
    // gone (the servers then differ from those made, and go).
    void PutBack(const std::function<void()>& tick)
    {
        cDedodUriDiscoveryObject* discovery = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
        if (discovery && discovery->GetState() == cDedodUriDiscoveryObjectBase::eDone)
        {
            if (!(discovery->GetInputConfiguration() == mInputMade))
                discovery->SendInputConfigurationSetMessage(mInputMade);
            if (!(discovery->GetMixerConfiguration() == mMixerMade) ||
                discovery->GetMixerConfigurationFlag() != mMixerFlagMade)
                discovery->SendMixerConfigurationSetMessage(mMixerMade, mMixerFlagMade);
            WaitUntil([&] {
                tick();
                QCoreApplication::processEvents();
                return discovery->GetInputConfiguration() == mInputMade &&
                       discovery->GetMixerConfiguration() == mMixerMade &&
                       discovery->GetMixerConfigurationFlag() == mMixerFlagMade && !gSystemBuilder->IsBusy();
            });
        }
        mEngine = mEngineMade;
        for (cProbeObject* probe : {mMapper.get(), mMIDIManager.get(), mSelectorManager.get(), mSceneController.get()})
            probe->ClearReceived();
    }
    void Release()
    {
        cDiscovery::DeleteInstance();
        mMapper.reset();
        mMIDIManager.reset();
        mSelectorManager.reset();
        mSceneController.reset();
        mIdentification.reset();
        mStorage.reset();
        gRegistryRouter->SyscallPoll();
        QFile::remove(mEngineFolder.filePath("AudioCore.sram"));
        mEngine = cIdentificationEngineStandIn();
    }
};

inline sServers& Servers()
{
    static sServers servers;
    return servers;
}
} // namespace ConfigFormsWorld

class cConfigFormsWorld : public cFormsWorldFixture
{
protected:
    // The busy client leaves a requested busy state by itself after 5 s; a
    // loaded two-core machine may take longer to get there.
    static constexpr int cBusyLimitMs = 30000;

    void SetUp() override
    {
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
        if (!mKeptHolder)
            ConfigFormsWorld::Servers().Release();
        cFormsWorldFixture::TearDown();
    }
    QSize FormDesignSize() const override { return QSize(788, 520); }
    void MakeServers() override
    {
        ConfigFormsWorld::Servers().Make([] { Tick(); });
    }
    bool KeepsHolder() const override { return true; }
    // The engine's side kept with the holder (KeepsHolder): as a case leaves,
    // the engine's configurations are put back, and what the stand-in engine
    // took and the probes were sent is let go; what the discovery, the
    // identification's storage and the probes hold is compared with what they
    // held when made.
    UIWorld::sServers Servers() const override
    {
        UIWorld::sServers servers;
        servers.mKind = "configuration forms' engine";
        servers.mMake = [] {
            ConfigFormsWorld::sServers& made = ConfigFormsWorld::Servers();
            made.Make([] { Tick(); });
            return std::shared_ptr<void>(&made,
                                         [](void* made) { static_cast<ConfigFormsWorld::sServers*>(made)->Release(); });
        };
        servers.mPutBack = [](void* made) { static_cast<ConfigFormsWorld::sServers*>(made)->PutBack([] { Tick(); }); };
        servers.mState = [](const void* made, std::map<std::string, std::string>& entries) {
            const auto& world = *static_cast<const ConfigFormsWorld::sServers*>(made);
            const cDedodUriDiscoveryObject* discovery = Discovery();
            entries["discovery"] = discovery ? UIWorld::StateText(int(discovery->GetState())) : std::string("none");
            if (discovery)
            {
                cKVNetMessage mixer(sMixerConfigurationSettings::cWireLength);
                discovery->GetMixerConfiguration().PackKVNetMessage(mixer, 0);
                entries["discovery's mixer configuration"] =
                    QByteArray(reinterpret_cast<const char*>(mixer.Data()), sMixerConfigurationSettings::cWireLength)
                        .toHex()
                        .toStdString();
                std::string pairs;
                for (UBYTE paired : discovery->GetInputConfiguration().mPairIsStereo)
                    pairs += paired ? '1' : '0';
                entries["discovery's input pairs"] = pairs;
                entries["discovery's mixer configuration flag"] =
                    UIWorld::StateText(discovery->GetMixerConfigurationFlag());
            }
            QFile storage(world.mEngineFolder.filePath("AudioCore.sram"));
            entries["engine's storage"] =
                storage.open(QIODevice::ReadOnly)
                    ? QCryptographicHash::hash(storage.readAll(), QCryptographicHash::Sha1).toHex().toStdString()
                    : std::string("none");
            for (const cProbeObject* probe : {world.mMapper.get(), world.mMIDIManager.get(),
                                              world.mSelectorManager.get(), world.mSceneController.get()})
            {
                std::string values;
                for (UWORD parameter = 0; parameter < probe->GetNumberOfParameters(); ++parameter)
                    values += std::to_string(probe->Value(parameter)) + " ";
                entries[std::string("values of \"") + probe->GetName() + "\""] = values;
            }
        };
        return servers;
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

    // The engine's side, the world's (ConfigFormsWorld::Servers).
    QTemporaryDir& mEngineFolder = ConfigFormsWorld::Servers().mEngineFolder;
    cIdentificationEngineStandIn& mEngine = ConfigFormsWorld::Servers().mEngine;
    std::unique_ptr<cNonVolatileStorageManager>& mStorage = ConfigFormsWorld::Servers().mStorage;
    std::unique_ptr<cYKIdentification>& mIdentification = ConfigFormsWorld::Servers().mIdentification;
    std::unique_ptr<cProbeObject>& mMapper = ConfigFormsWorld::Servers().mMapper;
    std::unique_ptr<cProbeObject>& mMIDIManager = ConfigFormsWorld::Servers().mMIDIManager;
    std::unique_ptr<cProbeObject>& mSelectorManager = ConfigFormsWorld::Servers().mSelectorManager;
    std::unique_ptr<cProbeObject>& mSceneController = ConfigFormsWorld::Servers().mSceneController;
    std::unique_ptr<cSystemBusyStatusClient> mBusy;
};
