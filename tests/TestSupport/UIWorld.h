#pragma once

// The user interface's test world: what the fixtures of the UI test programs
// stand on, in one place. This file: the project's graphics, installed for a
// test and taken down after it. UIWorldHolder.h: the UI manager holder, the
// program's composition root, made and taken down there and nowhere else.

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

namespace UIWorld
{
// The project's graphics factories, in place of any an earlier test left:
// its switch images and graphics are drawn afresh at the scaling now set.
inline void InstallGraphics()
{
    cSwitchImageFactory::DeleteInstance();
    cGraphicsFactory::DeleteInstance();
    InstallProjectGraphics();
}

inline void UninstallGraphics()
{
    UninstallProjectGraphics();
}
} // namespace UIWorld
