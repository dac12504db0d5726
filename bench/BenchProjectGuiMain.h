#pragma once

// The main of the benchmarks that paint with the project's graphics: a GUI
// application at scale 1, the project's painters behind the caches and the
// given font manager.

#include "BenchGuiMain.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

template<typename tFontManager>
int RunProjectGraphicsBenchmarks(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    tFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunGuiBenchmarks(argc, argv);
    UninstallProjectGraphics();
    tFontManager::Cleanup();
    return result;
}
