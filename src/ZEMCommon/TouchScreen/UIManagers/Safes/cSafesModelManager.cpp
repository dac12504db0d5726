#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategories.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <utility>

cSafesModelManager::cSafesModelManager(sSources sources, QObject* parent, eBuild build)
    : QObject(parent)
    , mSources(std::move(sources))
    , mModels(new QQmlObjectListModel<cSafesModel>(this))
    , mSceneSafeManager(new cUISceneSafeManager(this))
{
    setObjectName(QStringLiteral("Safes Model Manager"));
    CreateModels();
    if (build == eBuild::Now)
        ReconfigureWithCurrentData();
    else
        mSceneSafeManager->MakeCellsOnFirstUse([this] { ReconfigureWithCurrentData(); });
    mSceneSafeManager->GiveCellsBackWith([this] { GiveBackTrees(); });
}

cSafesModelManager::~cSafesModelManager()
{
    // Nothing is built or given back on the way out.
    mSceneSafeManager->MakeCellsOnFirstUse(nullptr);
    mSceneSafeManager->GiveCellsBackWith(nullptr);
    // All their nodes go: the recalculations still posted are taken out of
    // the queue together, not searched for node by node as each is deleted.
    cSceneSafeNode::RetireAndDeliver(mModels->findChildren<cSceneSafeNode*>());
    for (cSafesModel* model : mModels->toList())
    {
        if (auto* base = qobject_cast<cSafesModelBase*>(model))
            base->NodesRetired();
    }
    // The models leave the index while it is still there: all of them at
    // once, so that no cell is looked up in it on its way.
    mSceneSafeManager->RemoveAllLeafCells();
    delete mModels;
    mModels = nullptr;
}

void cSafesModelManager::CreateModels()
{
    const auto append = [this](cSafesModel* model) { mModels->append(model); };
    append(new cInputSafesModel(mSceneSafeManager, mModels));
    append(new cMixSafesModel(mSceneSafeManager, mModels));
    append(new cFXUnitSafesModel(mSceneSafeManager, mModels));
    append(new cFXSendSafesModel(mSceneSafeManager, mModels));
    append(new cFXReturnSafesModel(mSceneSafeManager, mModels));
    append(new cDCASafesModel(mSceneSafeManager, mModels));
    append(new cMuteGroupSafesModel(mSceneSafeManager, mModels));
    append(new cSoftKeySafesModel(mSceneSafeManager, mModels));
    append(new cMIDISafesModel(mSceneSafeManager, mModels));
    append(new cIPControllerSafesModel(mSceneSafeManager, mModels));
    append(new cDynamicsSafesModel(mSceneSafeManager, mModels));
    append(new cSocketSafesModel(mSceneSafeManager, mModels));
    append(new cOtherSafesModel(mSceneSafeManager, mModels));
}

void cSafesModelManager::Reconfigure(const sMixerConfigurationSettings& mixer, const cChannelProxyManager& proxies,
                                     const cSurfaceHardwareDiscoveryBase& hardware, const cSocketManager* sockets)
{
    // The channels' names are read by the thousand here, with nothing else
    // between them: the input pairs are read once for all of them.
    const cUINameColourManager::cInputPairsHold pairs;
    mBuilt = true;
    // Built now: no first use makes the trees again.
    mSceneSafeManager->MakeCellsOnFirstUse(nullptr);
    mSceneSafeManager->MixerConfigChanged(mixer);
    for (cSafesModel* model : mModels->toList())
        model->Rebuild(proxies, hardware);
    mSceneSafeManager->SetStaticTwins();
    if (sockets)
        mSceneSafeManager->SetDynamicTwins(proxies, *sockets);
    mSceneSafeManager->UpdateMainPans(proxies, mixer);
}

void cSafesModelManager::ReconfigureWithCurrentData()
{
    const sMixerConfigurationSettings mixer = mSources.mMixer ? mSources.mMixer() : sMixerConfigurationSettings();
    const cChannelProxyManager* proxies = mSources.mProxies ? mSources.mProxies() : nullptr;
    if (!proxies)
    {
        if (!mNoProxies)
            mNoProxies = std::make_unique<cChannelProxyManager>(nullptr, sMixerConfigurationSettings());
        proxies = mNoProxies.get();
    }
    if (mSources.mSurfaceType)
        mHardware.SetUnitType(mSources.mSurfaceType());
    Reconfigure(mixer, *proxies, mHardware, mSources.mSockets ? mSources.mSockets() : nullptr);
}

void cSafesModelManager::GiveBackTrees()
{
    if (!mBuilt)
        return;
    mBuilt = false;
    for (cSafesModel* model : mModels->toList())
    {
        if (auto* base = qobject_cast<cSafesModelBase*>(model))
            base->GiveBackTrees();
    }
    // The next build reads the configuration of its time.
    mSceneSafeManager->MakeCellsOnFirstUse([this] { ReconfigureWithCurrentData(); });
}

void cSafesModelManager::MixerConfigChanged(bool ShowRestore)
{
    if (!ShowRestore && mBuilt)
        ReconfigureWithCurrentData();
}

void cSafesModelManager::InputConfigChanged()
{
    if (mBuilt)
        ReconfigureWithCurrentData();
}
