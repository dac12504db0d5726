/*
 * Registers the simulator's compiled-in Qt resources, at most once per process.
 */
#include "IPController/Sim/SimCommon/IPCtlrSimQml.h"

#include <QtGlobal>

// Kept outside any namespace, as Q_INIT_RESOURCE requires.
static void InitIPCtlrSimResources()
{
    Q_INIT_RESOURCE(IPCtlrSim);
}

void RegisterIPCtlrSimQml()
{
    static const bool done = (InitIPCtlrSimResources(), true);
    (void)done;
}
