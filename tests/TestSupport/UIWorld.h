#pragma once

// The user interface's test world: what the fixtures of the UI test programs
// stand on, made once per program rather than once per case. This file: the
// screen scaling of a case, and the program's fonts and graphics at it.
// UIWorldQml.h: the program's one QML engine. UIWorldHolder.h: the UI
// manager holder, the program's composition root, made and taken down there
// and nowhere else.
//
// A case enters the world at its scaling (Enter, or sets the scaling and
// calls UseFonts and UseGraphics). The program's faces are registered
// once; the font styles and the graphics (with the pictures their caches
// hold) are made again only when a case's scaling differs from the one they
// were made at, so that what a case draws is what a fresh world at its
// scaling draws. The world goes when the program's cases are done.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TestSupport/ProgramFonts.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace UIWorld
{
struct sWorld
{
    // The graphics factories the world installed, and the scaling they were
    // installed at.
    const void* mGraphics = nullptr;
    const void* mSwitches = nullptr;
    double mGraphicsScale = 0.0;
    // What the world holds besides, each let go at the program's end, last
    // made first.
    std::vector<std::function<void()>> mEnds;
};

inline sWorld& World()
{
    static sWorld world;
    return world;
}

// Whether the graphics factories in place are the ones the world installed
// (a case may have taken them down, or put stand-ins of its own in).
inline bool GraphicsInstalled()
{
    const sWorld& world = World();
    return world.mGraphics && gProjectGraphicsFactory == world.mGraphics &&
           gProjectSwitchImageFactory == world.mSwitches;
}

inline void ForgetGraphics()
{
    World().mGraphics = nullptr;
    World().mSwitches = nullptr;
    World().mGraphicsScale = 0.0;
}

// At the program's end (before the application goes): the QML engine, the
// graphics and the fonts the cases shared.
inline void Close()
{
    sWorld& world = World();
    for (auto end = world.mEnds.rbegin(); end != world.mEnds.rend(); ++end)
        (*end)();
    world.mEnds.clear();
    if (GraphicsInstalled())
        UninstallProjectGraphics();
    ForgetGraphics();
    if (ProgramFonts::FacesRegistered())
        ProgramFonts::Stop();
}

class cEnvironment : public ::testing::Environment
{
public:
    void TearDown() override { Close(); }
};

// Registered before main, once per program whatever includes this.
inline ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new cEnvironment);

// Something the world holds until the program's end.
inline void AtEnd(std::function<void()> end)
{
    World().mEnds.push_back(std::move(end));
}

// The program's faces and the touch screen's font styles at the current
// screen scaling: the faces once; the styles made again only when the
// scaling changed since, or when a case let them go itself.
inline void UseFonts()
{
    if (!ProgramFonts::FacesRegistered())
    {
        ProgramFonts::Start();
        return;
    }
    // Keeps the styles in place, or makes them again if a case let them go.
    cTouchScreenFontManager::Init(ProgramFonts::Scale());
    if (cTouchScreenFontManager::GetRunTimePointSizeAdjust() != ProgramFonts::Scale())
        ProgramFonts::Rescale();
}

// The project's graphics factories afresh, at the scaling now set: in place
// of the world's or any an earlier case left, their switch images and
// graphics drawn again.
inline void InstallGraphics()
{
    if (GraphicsInstalled())
        UninstallProjectGraphics();
    cSwitchImageFactory::DeleteInstance();
    cGraphicsFactory::DeleteInstance();
    InstallProjectGraphics();
    sWorld& world = World();
    world.mGraphics = gProjectGraphicsFactory;
    world.mSwitches = gProjectSwitchImageFactory;
    world.mGraphicsScale = cScreenScaling::GetScalingFactor();
}

// For the worlds outside the touch screen's areas that install the graphics
// for each case themselves.
inline void UninstallGraphics()
{
    UninstallProjectGraphics();
    ForgetGraphics();
}

// The project's graphics factories at the current screen scaling, kept from
// the cases before: drawn afresh only when the scaling changed since they
// were installed (or a case took them down, or put stand-ins in).
inline void UseGraphics()
{
    if (GraphicsInstalled() && World().mGraphicsScale == cScreenScaling::GetScalingFactor())
        return;
    InstallGraphics();
}

// A case's screen scaling, with the fonts and graphics at it. A case sets
// the scaling back to 1 as it ends; the fonts and graphics stay for the next.
inline void Enter(double scale)
{
    cScreenScaling::SetScalingFactor(scale);
    UseFonts();
    UseGraphics();
}
} // namespace UIWorld
