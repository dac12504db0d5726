#pragma once

// The engine's and the surface's real scene managers on scene folders of
// their own, over the default mixer configuration: the scene managers the
// program has, for the scenes tests' worlds.

#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "Surface/Core/Scenes/cZEMSurfaceSceneManager.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <QTemporaryDir>

namespace ScenesScreenWorld
{
class cConfiguration : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override
    {
        return sMixerConfigurationSettings::Default();
    }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
};

// The engine's and the surface's real scene managers on scene folders of
// their own: what a scene client's data objects find in the program, for a
// world that needs no scenes of its own.
class cSceneManagersOnFiles
{
public:
    cSceneManagersOnFiles()
        : mEngineStorage(mEngineScenes.path())
        , mSurfaceStorage(mSurfaceScenes.path())
        , mEngine(SceneManagerProtocol::cName, nullptr, mEngineStorage, &mConfiguration)
        , mSurface(nullptr, &mSurfaceStorage)
    {
    }

private:
    QTemporaryDir mEngineScenes;
    QTemporaryDir mSurfaceScenes;
    cConfiguration mConfiguration;
    cZEMSceneStorageManager mEngineStorage;
    cZEMSceneStorageManager mSurfaceStorage;
    cZEMDedodUriSceneManager mEngine;
    cZEMSurfaceSceneManager mSurface;
};

} // namespace ScenesScreenWorld
