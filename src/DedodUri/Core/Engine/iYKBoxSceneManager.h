#pragma once

// What the engine root asks of the engine's scene manager: the update filter
// (the scope of a scene update) that the audio core works with, and a rescan of
// the stored scenes when the mixer configuration changes.

#include "DedodUri/Core/Engine/iYKBoxPart.h"

class cDedodUriSceneSafesOrRecallFilter;

class iYKBoxSceneManager : public iYKBoxPart
{
public:
    virtual cDedodUriSceneSafesOrRecallFilter* GetUpdateFilter() = 0;
    // Re-examines every stored scene unless skipSceneRescan is set.
    virtual void NewMixerConfiguration(bool skipSceneRescan) = 0;
};
