#pragma once

// The map between the scene-safes cells and the flags of an engine or a
// surface scene-safes filter, and the three walks over it, each on one aspect
// of the cells: write a filter into the cells, read the cells into a filter,
// and compare. Every walk visits the same cells in the same order; a cell the
// manager does not hold (a bus the configuration lacks) is skipped and its
// flag keeps its value. GUI thread only.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

class cDedodUriSceneSafesOrRecallFilter;
class cSurfaceSceneSafesOrRecallFilter;
class cUISceneSafeManager;

namespace SafesFilterWalks
{
// Partial (and anything else) reads as true, with an error trace.
bool OnToBool(cSceneSafeNode::eSceneSafeOn on);
cSceneSafeNode::eSceneSafeOn BoolToOn(bool on);

// Every existing cell takes its flag; the others are left alone.
void WriteEngine(const cUISceneSafeManager& manager, const cDedodUriSceneSafesOrRecallFilter& filter,
                 cSceneSafeNode::eNodeType aspect);
void WriteSurface(const cUISceneSafeManager& manager, const cSurfaceSceneSafesOrRecallFilter& filter,
                  cSceneSafeNode::eNodeType aspect);
// Every existing cell gives its flag. A cell that does not exist (an
// expander or bus absent now) leaves the filter's flag as it is for the
// global safes and the recall filter, so that stored safes survive its
// absence; a scene update's scope does not include it.
void ReadEngine(const cUISceneSafeManager& manager, cDedodUriSceneSafesOrRecallFilter& filter,
                cSceneSafeNode::eNodeType aspect);
void ReadSurface(const cUISceneSafeManager& manager, cSurfaceSceneSafesOrRecallFilter& filter,
                 cSceneSafeNode::eNodeType aspect);
// Whether an existing cell differs from its flag; stops at the first. The
// global-safe and recall-filter results are also kept in GSDirtyCheck and
// RFDirtyCheck.
bool EngineDiffers(const cUISceneSafeManager& manager, const cDedodUriSceneSafesOrRecallFilter& filter,
                   cSceneSafeNode::eNodeType aspect);
bool SurfaceDiffers(const cUISceneSafeManager& manager, const cSurfaceSceneSafesOrRecallFilter& filter,
                    cSceneSafeNode::eNodeType aspect);
} // namespace SafesFilterWalks

// The last compare's result for the global safes and for a recall filter.
struct GSDirtyCheck
{
    static bool mDirty;
};
struct RFDirtyCheck
{
    static bool mDirty;
};
