#pragma once

// A scene of one kind: a scene with that kind's recall filter, which the
// scene file keeps between the header and the data. tScene is the kind
// itself, tFilter its filter value (with WriteToDevice, ReadFromDevice and
// Reset).

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cScene.h"

template<class tScene, class tFilter>
class cSceneWithRecallFilter : public cScene
{
public:
    // Resets the scene, then clears the filter.
    void Reset() override
    {
        cScene::Reset();
        mRecallFilter.Reset();
    }

    bool StoreRecallFilters(QIODevice& device) const override { return mRecallFilter.WriteToDevice(device); }
    bool RestoreRecallFilters(QIODevice& device) override { return mRecallFilter.ReadFromDevice(device); }
    std::unique_ptr<cScene> CreateEmptyScene() const override { return std::make_unique<tScene>(); }
    void CopyRecallFilters(const cScene& other) override
    {
        if (const auto* same = dynamic_cast<const cSceneWithRecallFilter*>(&other))
            mRecallFilter = same->mRecallFilter;
        else
            KV_ERR("Recall filters of another kind of scene not copied");
    }
    // The block holds every flag of the value and its configuration: equal
    // values are written as the same block, and unequal ones never are.
    bool HasSameRecallFilters(const cScene& other) const override
    {
        const auto* same = dynamic_cast<const cSceneWithRecallFilter*>(&other);
        return same && mRecallFilter == same->mRecallFilter;
    }

    tFilter mRecallFilter;

protected:
    // An empty scene with a cleared filter.
    cSceneWithRecallFilter() = default;
    cSceneWithRecallFilter(const cSceneWithRecallFilter&) = default;
    cSceneWithRecallFilter& operator=(const cSceneWithRecallFilter&) = default;
};
