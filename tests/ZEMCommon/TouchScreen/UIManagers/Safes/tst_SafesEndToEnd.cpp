/*
 * Carries a safes change from a message posted to the engine's safes manager through to the cells
 * of the user interface, all in one process. The fixture first sets up the identification and the
 * probe objects, connects the discovery, then creates the two safes managers and last the models
 * and the net object, pumping messages between these stages. The test posts two filter areas,
 * finds them in the cells, then adds two mono auxes to the mixer and compares the cells with the
 * engine's filter again. Teardown is stored as a hook, because the objects must go in a set order.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Engine/iYKIdentificationAudioCore.h"
#include "DedodUri/Core/Engine/iYKIdentificationRoot.h"
#include "DedodUri/Core/Scenes/cSceneSafeManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "Surface/Core/Scenes/cSurfaceSceneSafeManager.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "TestSupport/cProbeObject.h"
#include "ZEMCommon/Discovery/DiscoveryTestSupport.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFilterWalks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelsFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeNetObject.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace SafesTypes;

namespace
{
// What the engine's identification asks of the engine: nothing to do here.
class cEngineStub : public iYKIdentificationRoot, public iYKIdentificationAudioCore
{
public:
    UBYTE GetBootStatus() const override { return 0; }
    void SceneManagerNewMixerConfiguration(bool) override {}
    void SyncFS() override {}
    void NewMixerConfiguration(const sMixerConfigurationSettings&) override {}
    void NewInputStereoConfiguration(const sInputConfigurationSettings&) override {}
    void LoadOfflineDravexDevice(UBYTE) override {}
};

// The engine rack as the discovery finds it, its and the surface's safes
// managers, and the user interface's models and safes object over this
// world's channel model.
class SafesEndToEnd : public cSafesModelsFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.isValid());
        cSafesModelsFixture::SetUp();
        // The storages are left out of the teardown hook below. They go with the fixture's
        // members, and each is declared ahead of the object built on it, so it is destroyed after
        // that object.
        mIdentificationStorage =
            std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("AudioCore.sram"), 0x10000, false, true);
        mIdentification = std::make_unique<cYKIdentification>(&mStub, *mIdentificationStorage);
        mIdentification->SetDSPVersion("DSP 2.1");
        // One stub object serves both interfaces: the constructor above takes it as well.
        mIdentification->SetACQZ(&mStub);
        mMapper = std::make_unique<cProbeObject>("Channel Mapper", 4327 - PARAMETER_BASE + 64);
        mMIDI = std::make_unique<cProbeObject>("MIDI Manager", 1);
        mSelector = std::make_unique<cProbeObject>("Channel Selector Manager", 1);
        mSelector->SetOwnValue(0, 0x0200);
        Pump();
        // The identification and the probes were created and pumped before this, so they are
        // already there when the discovery connects.
        cDiscovery::Instance()->Connect("", &mApplication, true);
        Settle();
        mDiscovery = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
        // A fatal failure in SetUp makes gtest skip the test body, so the test can use mDiscovery
        // without checking it again.
        ASSERT_NE(mDiscovery, nullptr);

        mEngineStorage =
            std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Engine.sram"), 0x20000, false, true);
        mSurfaceStorage =
            std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Surface.sram"), 0x4000, false, true);
        mEngine = std::make_unique<cSceneSafeManager>(SceneManagerProtocol::cSafesManagerName, *mEngineStorage);
        mSurface =
            std::make_unique<cSurfaceSceneSafeManager>(SurfaceScenesProtocol::cSceneSafeManagerName, *mSurfaceStorage);
        Settle();

        // The user interface follows the discovered mixer.
        Mixer(mDiscovery->GetMixerConfiguration());
        cSafesModelManager::sSources sources;
        // Both sources read the fixture's members at the time of the call. A mixer set later is
        // therefore seen by the models without handing them new sources.
        sources.mMixer = [this] { return mConfiguration.mMixer; };
        sources.mProxies = [this]() -> const cChannelProxyManager* { return mProxies.get(); };
        mModels = std::make_unique<cSafesModelManager>(sources);
        mNet = std::make_unique<cUISceneSafeNetObject>(cUISceneSafeNetObject::cObjectName,
                                                       mModels->GetSceneSafeManager(), mStyles, gSystemBuilder);
        mNet->CreateAssignments();
        Settle();
        // The net object goes first because it was given the manager that mModels hands out. The
        // discovery instance is deleted after both safes managers but ahead of the probes and the
        // identification. The proxies go last, after a final Settle, since the models' mProxies
        // source points at them.
        mBeforeModelGoes = [this] {
            mNet.reset();
            mModels.reset();
            mSurface.reset();
            mEngine.reset();
            cDiscovery::DeleteInstance();
            mSelector.reset();
            mMIDI.reset();
            mMapper.reset();
            mIdentification.reset();
            Settle();
            mProxies.reset();
        };
    }
    static void Settle()
    {
        // One message can lead to others, so a single round is not enough. The base class's Settle
        // is called by its qualified name; unqualified, the call would recurse without end.
        for (int i = 0; i < 20; ++i)
        {
            Tick();
            Pump();
            cSafesModelsFixture::Settle();
        }
    }
    void PostPart(UWORD method, const cDedodUriSceneSafesOrRecallFilter& filter, int part)
    {
        // The method and the part index must name the same area: the test pairs P_INPUT_AREA with
        // 0 and P_MIX_AREA with 1. Settling before the return lets callers check the engine and
        // the cells at once.
        cKVNetMessage message;
        filter.AddAreaToKVNetMessage(part, message);
        Post(mEngine->GetHandle(), method, message.Data(), message.mLength);
        Settle();
    }

    // Declared ahead of the storages, so the directory is removed only after they are destroyed.
    QTemporaryDir mRoot;
    cEngineStub mStub;
    cRecordingDedoduriApplication mApplication;
    std::unique_ptr<cNonVolatileStorageManager> mIdentificationStorage;
    std::unique_ptr<cYKIdentification> mIdentification;
    std::unique_ptr<cProbeObject> mMapper;
    std::unique_ptr<cProbeObject> mMIDI;
    std::unique_ptr<cProbeObject> mSelector;
    cDedodUriDiscoveryObject* mDiscovery = nullptr;
    std::unique_ptr<cNonVolatileStorageManager> mEngineStorage;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStorage;
    std::unique_ptr<cSceneSafeManager> mEngine;
    std::unique_ptr<cSurfaceSceneSafeManager> mSurface;
    std::unique_ptr<cSafesModelManager> mModels;
    const cProcessStyles mStyles{};
    std::unique_ptr<cUISceneSafeNetObject> mNet;
};
} // namespace

// After a mixer change the models rebuild first, then the safes object
// fits its filters and writes them into the new cells: the tree shows the
// engine's safes and nothing is left to apply.
TEST_F(SafesEndToEnd, AfterAMixerChangeTheTreeShowsTheEnginesSafes)
{
    cUISceneSafeManager& cells = *mModels->GetSceneSafeManager();
    // Starts from a copy of the engine's filter, so the posted areas change just the two flags set
    // here.
    cDedodUriSceneSafesOrRecallFilter safes = mEngine->Safes();
    safes.mInputs[5].mMainOn = true;
    safes.mMixes[0].mMute = true;
    PostPart(SceneManagerProtocol::Safes::P_INPUT_AREA, safes, 0);
    PostPart(SceneManagerProtocol::Safes::P_MIX_AREA, safes, 1);
    ASSERT_TRUE(mEngine->Safes().mInputs[5].mMainOn);
    EXPECT_EQ(cells.GetCell(eInputSafeColumnType::MainOn, 0, eInputSafeRowType::Inputs1To12, 5)->onGS(),
              cSceneSafeNode::On);
    EXPECT_FALSE(mNet->IsDirty());
    // The row and offset of mix 0 depend on the configuration, so it is passed in.
    // GetMixTypeAndOffset fills offset and must run before GetCell uses it. A missing cell gives
    // Partial, which fails the On checks without a null dereference.
    const auto firstMixMute = [&](const sMixerConfigurationSettings& mixer) {
        UBYTE offset = 0;
        const eMixSafeRowType row = cUISceneSafeManager::GetMixTypeAndOffset(0, offset, mixer);
        cSceneSafeCell* cell = cells.GetCell(eMixSafeColumnType::Mute, 0, row, offset);
        return cell ? cell->onGS() : cSceneSafeNode::Partial;
    };
    EXPECT_EQ(firstMixMute(mConfiguration.mMixer), cSceneSafeNode::On);

    sMixerConfigurationSettings next = mDiscovery->GetMixerConfiguration();
    next.mNumberOfMonoAuxes = UBYTE(next.mNumberOfMonoAuxes + 2);
    mDiscovery->SendMixerConfigurationSetMessage(next, false);
    Settle();
    ASSERT_FALSE(mDiscovery->GetMixerConfiguration() != next);
    // Set before the models rebuild, because they read the configuration through their mMixer
    // source.
    Mixer(next);
    mModels->MixerConfigChanged(false);
    mNet->NewMixerConfiguration();
    Settle();

    // The expected filter is fitted to the new mixer here, so that the comparison is made for the
    // layout the cells now have.
    cDedodUriSceneSafesOrRecallFilter fitted = mEngine->Safes();
    fitted.FitFilterToMixerConfig(next);
    EXPECT_FALSE(SafesFilterWalks::EngineDiffers(cells, fitted, cSceneSafeNode::GlobalSafe));
    EXPECT_FALSE(mNet->IsDirty());
    EXPECT_EQ(cells.GetCell(eInputSafeColumnType::MainOn, 0, eInputSafeRowType::Inputs1To12, 5)->onGS(),
              cSceneSafeNode::On);
    EXPECT_EQ(firstMixMute(next), cSceneSafeNode::On);
    // A new aux's cells are there, and off as the engine holds them.
    const UBYTE newAux = UBYTE(next.mNumberOfMonoAuxes - 1);
    ASSERT_NE(cells.GetCell(eMixSafeColumnType::Mute, 0, eMixSafeRowType::Aux, newAux), nullptr);
    EXPECT_EQ(cells.GetCell(eMixSafeColumnType::Mute, 0, eMixSafeRowType::Aux, newAux)->onGS(), cSceneSafeNode::Off);
}
