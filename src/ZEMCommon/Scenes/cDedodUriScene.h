#pragma once

// An engine scene: a scene with the engine's recall filter. Reset clears the
// filter's flags and keeps its stored configuration.

#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSceneWithRecallFilter.h"

class cDedodUriScene : public cSceneWithRecallFilter<cDedodUriScene, cDedodUriSceneSafesOrRecallFilter>
{
};
