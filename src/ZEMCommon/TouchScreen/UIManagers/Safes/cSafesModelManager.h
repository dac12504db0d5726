#pragma once

// The scene-safes matrix's thirteen category models, built once, handed to
// the scenes screen's QML as one list model and rebuilt in place whenever the
// mixer or input configuration changes; and the scene-safe manager that
// indexes their leaf cells, for the recall-filter and safes forms. Its owner
// hands in where the current configuration comes from. GUI thread only.

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QObject>

#include <functional>
#include <memory>

template<class tItem>
class QQmlObjectListModel;
class cChannelProxyManager;
class cSafesModel;
class cSurfaceHardwareDiscoveryBase;
class cUISceneSafeManager;

class cSafesModelManager : public QObject
{
    Q_OBJECT
public:
    // What a rebuild reads, asked for afresh every time. A missing proxy
    // manager or surface (null) reads as empty.
    struct sSources
    {
        std::function<sMixerConfigurationSettings()> mMixer;
        std::function<const cChannelProxyManager*()> mProxies;
        std::function<const cSurfaceHardwareDiscoveryBase*()> mHardware;
    };

    explicit cSafesModelManager(sSources sources, QObject* parent = nullptr);
    ~cSafesModelManager() override;

    // The models in the order of the category tabs; the scenes screen's
    // "models".
    QQmlObjectListModel<cSafesModel>* GetModels() const { return mModels; }
    cUISceneSafeManager* GetSceneSafeManager() const { return mSceneSafeManager; }

    void Reconfigure(const sMixerConfigurationSettings& mixer, const cChannelProxyManager& proxies,
                     const cSurfaceHardwareDiscoveryBase& hardware);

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
    // Stand-ins for sources that have nothing yet.
    std::unique_ptr<cChannelProxyManager> mNoProxies;
    std::unique_ptr<cSurfaceHardwareDiscoveryBase> mNoHardware;
};
