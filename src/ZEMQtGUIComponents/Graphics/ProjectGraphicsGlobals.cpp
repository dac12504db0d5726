#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/cProjectSwitchImageFactory.h"

#include <QtGlobal>

// Outside any namespace, as the resource registration needs.
static int RegisterProjectStandInResources()
{
    Q_INIT_RESOURCE(ProjectStandIns);
    return 0;
}

void InitProjectResources()
{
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
