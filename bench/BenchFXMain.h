#pragma once

// What the FX benchmarks share: the holder's picture caches with just the FX
// catalogue, and the main that paints at scale 1 with the touch-screen and
// FX fonts and the project's painters.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

class cBenchFXImageCaches : public iUIImageCaches
{
public:
    void InitImageManager() override {}
    cRotaryImages* CreateRotaryImages() override { return nullptr; }
    void DeleteRotaryImages(cRotaryImages*) override {}
    cFXImages* CreateFXImages() override { return new cFXImages; }
    void DeleteFXImages(cFXImages* images) override { delete images; }
};

inline int RunFXBenchmarks(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    cFXGUIFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cFXGUIFontManager::Cleanup();
    cTouchScreenFontManager::Cleanup();
    return result;
}
