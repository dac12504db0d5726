#pragma once

// The scene-safes matrix's thirteen category models, built once, handed to
// the scenes screen's QML as one list model and rebuilt in place whenever the
// mixer or input configuration changes; and the scene-safe manager that
// indexes their leaf cells, for the recall-filter and safes forms. Its owner
// hands in where the current configuration comes from, and chooses whether
// the trees are built at once or only when first used. Once no view keeps
// them (cUISceneSafeManager::KeepCells) the trees are given back, keeping
// what the user set on them, and built again at their next use. GUI thread
// only.

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <QObject>

#include <functional>
#include <memory>

template<class tItem>
class QQmlObjectListModel;
class cChannelProxyManager;
class cSafesModel;
class cSocketManager;
class cUISceneSafeManager;

class cSafesModelManager : public QObject
{
    Q_OBJECT
public:
    // What a rebuild reads, asked for afresh every time. A missing proxy
    // manager (null) reads as empty; without sockets the twins that follow
    // patching are left as they are. The surface's model is taken by its
    // unit type, so that the manager never holds a discovery object's own
    // parts, which go when the surface is connected again.
    struct sSources
    {
        std::function<sMixerConfigurationSettings()> mMixer;
        std::function<const cChannelProxyManager*()> mProxies;
        std::function<eUnitType()> mSurfaceType;
        std::function<const cSocketManager*()> mSockets;
    };

    // When the models' trees and cells are built: with the manager, or when
    // they are first used (a cell looked up through the scene-safe manager,
    // its tables or configuration read, or a matrix shown), on the
    // configuration of that time. The models themselves are made at once.
    enum class eBuild
    {
        Now,
        OnFirstUse
    };

    explicit cSafesModelManager(sSources sources, QObject* parent = nullptr, eBuild build = eBuild::Now);
    ~cSafesModelManager() override;

    // The models in the order of the category tabs; the scenes screen's
    // "models".
    QQmlObjectListModel<cSafesModel>* GetModels() const { return mModels; }
    cUISceneSafeManager* GetSceneSafeManager() const { return mSceneSafeManager; }

    // Rebuilds every model in tab order, then pairs the twins among their
    // cells; sockets may be null (see sSources).
    void Reconfigure(const sMixerConfigurationSettings& mixer, const cChannelProxyManager& proxies,
                     const cSurfaceHardwareDiscoveryBase& hardware, const cSocketManager* sockets);
    // Whether the trees have been built (a configuration change before then
    // is no work: the build reads the configuration of its time).
    bool IsBuilt() const { return mBuilt; }
    // Lets every model's trees and cells go, keeping their states and folds
    // for the next build, which their next use brings; nothing unless built.
    void GiveBackTrees();

public slots:
    // Nothing while a show is being restored: its own change follows.
    void MixerConfigChanged(bool ShowRestore);
    void InputConfigChanged();

private:
    void CreateModels();
    void ReconfigureWithCurrentData();

    sSources mSources;
    QQmlObjectListModel<cSafesModel>* mModels;
    cUISceneSafeManager* mSceneSafeManager;
    // The stand-in for a proxy manager not there yet.
    std::unique_ptr<cChannelProxyManager> mNoProxies;
    cSurfaceHardwareDiscoveryBase mHardware;
    bool mBuilt = false;
};
