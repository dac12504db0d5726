#pragma once

// A surface scene: a scene with the surface's recall filter.

#include "ZEMCommon/Scenes/cSceneWithRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

class cSurfaceScene : public cSceneWithRecallFilter<cSurfaceScene, cSurfaceSceneSafesOrRecallFilter>
{
};
