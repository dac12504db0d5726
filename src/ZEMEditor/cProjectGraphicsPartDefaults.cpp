// The application hooks' defaults for the project graphics: the painters
// behind the widget library's caches, installed before the first window and
// removed after the caches that call them, and the image manager.

#include "ZEMEditor/iProjectGraphicsParts.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"

void iProjectGraphicsParts::InitGraphicsGlobals()
{
    InstallProjectGraphics();
}

void iProjectGraphicsParts::UnInitGraphicsGlobals()
{
    // Each cache goes before the project factory behind it.
    UninstallProjectGraphics();
}

void iProjectGraphicsParts::DeleteImageManager()
{
    cImageManager::DeleteInstance();
}
