#pragma once

// The scene-safes category models over the channel model's real proxies: a
// test makes the models it needs, changes the mixer or the input pairing as
// the holder would, and reads the trees back as text.

#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategories.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFixtureModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

#include <QStringList>

#include <string>

#include <memory>
#include <vector>

namespace SafesText
{
// A header's display name; a channel's header by its node name, as every
// channel of this world reads "NoName".
inline QString Shown(const cSceneSafeHeader* header)
{
    return header->displayName() == QLatin1String("NoName") ? header->objectName() : header->displayName();
}
// "name(child,child(...))" in child order, depth levels deep.
inline QString NameTree(const cSceneSafeNode* node, int depth = 64)
{
    const auto* header = static_cast<const cSceneSafeHeader*>(node);
    if (!header)
        return QStringLiteral("-");
    QString text = Shown(header);
    const QList<cSceneSafeHeader*> children = header->GetChildHeaders();
    if (children.isEmpty() || depth == 0)
        return text;
    QStringList parts;
    for (const cSceneSafeHeader* child : children)
        parts.append(NameTree(child, depth - 1));
    return text + "(" + parts.join(",") + ")";
}
// Every header, depth-first: display name, node name, type, index, key and
// whether it is a group.
inline QString FullTree(const cSceneSafeNode* node, int depth = 0)
{
    const auto* header = static_cast<const cSceneSafeHeader*>(node);
    if (!header)
        return QString();
    QString text = QStringLiteral("%1%2|%3|%4|%5|%6|%7\n")
                       .arg(QString(depth, ' '), header->displayName(), header->objectName())
                       .arg(int(header->GetTypeByte()))
                       .arg(int(header->GetNumber()))
                       .arg(header->GetHeaderKey())
                       .arg(header->IsGroup() ? "G" : "L");
    for (const cSceneSafeHeader* child : header->GetChildHeaders())
        text += FullTree(child, depth + 1);
    return text;
}
inline std::string Names(const cSceneSafeNode* node, int depth = 64)
{
    return NameTree(node, depth).toStdString();
}
inline std::string Full(const cSceneSafeNode* node)
{
    return FullTree(node).toStdString();
}
inline cSceneSafeHeader* Child(const cSceneSafeNode* node, const QString& displayName)
{
    for (cSceneSafeHeader* child : static_cast<const cSceneSafeHeader*>(node)->GetChildHeaders())
    {
        if (Shown(child) == displayName)
            return child;
    }
    return nullptr;
}
inline QList<cSceneSafeHeader*> Leaves(const cSceneSafeNode* root)
{
    QList<cSceneSafeHeader*> leaves;
    const_cast<cSceneSafeHeader*>(static_cast<const cSceneSafeHeader*>(root))->CollectLeaves(leaves);
    return leaves;
}
// Cells of the model with or without children, and how many exist.
struct sCellCount
{
    int mLeaves = 0;
    int mExisting = 0;
};
inline sCellCount CountCells(const cSafesModelBase& model)
{
    sCellCount count;
    for (const cSceneSafeCell* cell : model.GetCells())
    {
        if (!cell->GetChildren().isEmpty())
            continue;
        ++count.mLeaves;
        count.mExisting += cell->exists() ? 1 : 0;
    }
    return count;
}
} // namespace SafesText

class cSafesModelsFixture : public cChannelModelFixture<cRouterFixture>
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mConfiguration.mMixer = sMixerConfigurationSettings::Default();
        BuildModel();
        mProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), mConfiguration.mMixer);
        mAfterNewMixer = [this](const sMixerConfigurationSettings& mixer) {
            mProxies->NewMixerConfiguration(mixer);
            mManager.MixerConfigChanged(mixer);
        };
        mBeforeModelGoes = [this] {
            mModels.clear();
            Settle();
            mProxies.reset();
        };
        mManager.MixerConfigChanged(mConfiguration.mMixer);
    }

    template<class tModel>
    tModel& Make()
    {
        auto model = std::make_unique<tModel>(&mManager, nullptr);
        tModel& made = *model;
        mModels.push_back(std::move(model));
        Rebuild(made);
        return made;
    }
    void Rebuild(cSafesModel& model)
    {
        model.Rebuild(*mProxies, mHardware);
        Settle();
    }
    void RebuildAll()
    {
        for (const auto& model : mModels)
            model->Rebuild(*mProxies, mHardware);
        Settle();
    }
    // The posted recalculations, then the headers and cells a rebuild let go.
    static void Settle()
    {
        SettleSafes();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Mixer(const sMixerConfigurationSettings& mixer) { NewMixer(mixer); }
    // Pairs (2 pair, 2 pair + 1) of inputs as stereo or mono.
    void PairInputs(std::initializer_list<int> pairs, bool stereo = true)
    {
        for (int pair : pairs)
            mConfiguration.mInput.mPairIsStereo[pair] = stereo ? 1 : 0;
        mChannels->NewInputConfiguration();
    }
    void UnpairAllInputs()
    {
        for (auto& pair : mConfiguration.mInput.mPairIsStereo)
            pair = 0;
        mChannels->NewInputConfiguration();
    }
    static sMixerConfigurationSettings NoBuses()
    {
        sMixerConfigurationSettings mixer;
        mixer.mMainMixMode = eMainMixNone;
        return mixer;
    }

    cUISceneSafeManager mManager;
    std::unique_ptr<cChannelProxyManager> mProxies;
    cSurfaceHardwareDiscoveryBase mHardware;
    std::vector<std::unique_ptr<cSafesModel>> mModels;
};
