// The application hooks' defaults for the project graphics: the painters
// behind the widget library's caches, installed before the first window and
// removed after the caches that call them, and the image manager.

#include "ZEMEditor/iProjectGraphicsParts.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"

#include <thread>

namespace
{
// The image manager decodes its pictures while the program builds its
// engine: the user interface's first call then finds it made (or waits for
// it under the manager's own lock) instead of decoding on the GUI thread.
// Joined before the graphics go; a program that ends without that leaves
// the thread to the process's end.
std::thread* gImageManagerLoad = nullptr;

void FinishImageManagerLoad()
{
    if (!gImageManagerLoad)
        return;
    gImageManagerLoad->join();
    delete gImageManagerLoad;
    gImageManagerLoad = nullptr;
}
} // namespace

void iProjectGraphicsParts::InitGraphicsGlobals()
{
    InstallProjectGraphics();
    FinishImageManagerLoad();
    gImageManagerLoad = new std::thread([] { cImageManager::Instance(); });
}

void iProjectGraphicsParts::UnInitGraphicsGlobals()
{
    FinishImageManagerLoad();
    // Each cache goes before the project factory behind it.
    UninstallProjectGraphics();
}

void iProjectGraphicsParts::DeleteImageManager()
{
    FinishImageManagerLoad();
    cImageManager::DeleteInstance();
}
