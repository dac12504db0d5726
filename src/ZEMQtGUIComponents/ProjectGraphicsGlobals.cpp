/*
 * Sets up and takes down the project's graphics and switch-image factories, held in two global
 * pointers. Installing registers the image resources before it makes the factories; uninstalling
 * goes in the opposite order, switch images first, and leaves both pointers null.
 */
#include "ZEMQtGUIComponents/ProjectGraphicsGlobals.h"

#include "QtGUIComponents/Widgets/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/cSwitchImages.h"
#include "ZEMQtGUIComponents/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/cProjectSwitchImageFactory.h"

#include <QtGlobal>

// Outside any namespace, as the resource registration needs.
static int RegisterProjectStandInResources()
{
    Q_INIT_RESOURCE(ProjectStandIns);
    return 0;
}

void InitProjectResources()
{
    // The static's initialiser runs on the first call only, so repeated calls register once.
    static const int registered = RegisterProjectStandInResources();
    (void)registered;
}

void InstallProjectGraphics()
{
    InitProjectResources();
    gProjectGraphicsFactory = new cProjectGraphicsFactory;
    gProjectSwitchImageFactory = new cProjectSwitchImageFactory;
}

void UninstallProjectGraphics()
{
    cSwitchImageFactory::DeleteInstance();
    delete gProjectSwitchImageFactory;
    gProjectSwitchImageFactory = nullptr;
    cGraphicsFactory::DeleteInstance();
    delete gProjectGraphicsFactory;
    gProjectGraphicsFactory = nullptr;
}
