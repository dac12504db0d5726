#pragma once

// What the scene subsystem builds for each turn of the launcher: the system's
// busy status and the show-recall activation handshake on it.

#include "ZEMEditor/iApplicationPartProvider.h"

class cShowRecallActivationManager;

class iSceneParts : public virtual iApplicationPartProvider
{
public:
    // Made under the dispatch lock; the launcher deletes it at the end of the turn.
    virtual iApplicationPart* CreateSystemBusyStatusManager() { return nullptr; }
    virtual cShowRecallActivationManager* CreateShowRecallActivationManager(iApplicationPart* busyStatusManager)
    {
        return nullptr;
    }
    virtual void DeleteShowRecallActivationManager(cShowRecallActivationManager* manager) {}
};
