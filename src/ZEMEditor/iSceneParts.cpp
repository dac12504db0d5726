#include "ZEMEditor/iSceneParts.h"

#include "DedodUri/Core/Scenes/cShowRecallActivationManager.h"
#include "DedodUri/Core/Scenes/cSystemBusyStatusManager.h"
#include "KVNet/Core/cTrace.h"

// The busy status as a part the launcher owns.
class cLauncherSystemBusyStatusManager : public cSystemBusyStatusManager, public iApplicationPart
{
};

iApplicationPart* iSceneParts::CreateSystemBusyStatusManager()
{
    return new cLauncherSystemBusyStatusManager;
}

cShowRecallActivationManager* iSceneParts::CreateShowRecallActivationManager(iApplicationPart* busyStatusManager)
{
    auto* busy = dynamic_cast<cSystemBusyStatusManager*>(busyStatusManager);
    // Without a busy status the handshake still runs; it only never waits.
    if (!busy)
        KV_ERR("No system busy status: show recalls will not wait for the system");
    return new cShowRecallActivationManager(busy);
}

void iSceneParts::DeleteShowRecallActivationManager(cShowRecallActivationManager* manager)
{
    delete manager;
}
