#pragma once

// What the surface scene manager needs of the surface root: where a recall's
// filter, a manual update's filter and the preview switch go, and which
// option-card status objects belong in a surface scene.

#include <string>

class cSurfaceSceneSafesOrRecallFilter;

class iSurfaceSceneRoot
{
public:
    virtual ~iSurfaceSceneRoot() = default;

    // Before a recall: the scene's filter, combined by the root with the
    // surface's global safes.
    virtual void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter) = 0;
    // A manual scene update: which items the update takes.
    virtual void SetUpdateFilters(cSurfaceSceneSafesOrRecallFilter& filter) = 0;
    // True keeps the hardware from following the recalled state.
    virtual void SetScenePreviewMode(bool preview) = 0;
    // The status object of the card in option-card slot 0 or 1; empty when the
    // slot holds no card whose status object exists.
    virtual std::string GetOptionCardStatusObjectName(int slot) const { return {}; }
};
