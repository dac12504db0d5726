/*
 * Creates and destroys the two project factories that the widget library's caches reach through
 * global pointers. Installing registers the image resources first; uninstalling takes each cache
 * down before the factory behind it.
 */
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/GraphicsFactoryLifetime.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/cProjectSwitchImageFactory.h"

#include <QReadWriteLock>
#include <QtGlobal>

// Outside any namespace, as the resource registration needs.
static int RegisterProjectStandInResources()
{
    Q_INIT_RESOURCE(ProjectStandIns);
    return 0;
}

void InitProjectResources()
{
    // The initialiser of a function-local static runs once even when several threads arrive
    // together, so repeated calls are cheap.
    static const int registered = RegisterProjectStandInResources();
    (void)registered;
}

void InstallProjectGraphics()
{
    InitProjectResources();
    // Both globals should be null here: a factory they already held would be overwritten, not
    // deleted.
    gProjectGraphicsFactory = new cProjectGraphicsFactory;
    gProjectSwitchImageFactory = new cProjectSwitchImageFactory;
}

void UninstallProjectGraphics()
{
    // Once a picture the QML image-loading thread is drawing is done.
    QWriteLocker drawingDone(&GraphicsFactoryLifetimeLock());
    // The write lock is held to the end of the function, so a thread waiting for the read side
    // goes on only after both globals are null.
    cSwitchImageFactory::DeleteInstance();
    delete gProjectSwitchImageFactory;
    gProjectSwitchImageFactory = nullptr;
    cGraphicsFactory::DeleteInstance();
    delete gProjectGraphicsFactory;
    gProjectGraphicsFactory = nullptr;
}
