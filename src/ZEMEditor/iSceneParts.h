#pragma once

// What the scene subsystem builds for each turn of the launcher: the system's
// busy status and the show-recall activation handshake on it.

#include "ZEMEditor/iApplicationPartProvider.h"

class cShowRecallActivationManager;

class iSceneParts : public virtual iApplicationPartProvider
{
public:
    // Made under the dispatch lock; the launcher deletes it at the end of the
    // turn. The defaults build "System Busy Status Manager" and "Show Recall
    // Activation Manager" on it (iSceneParts.cpp); the handshake is deleted
    // before the busy status it reads.
    virtual iApplicationPart* CreateSystemBusyStatusManager();
    virtual cShowRecallActivationManager* CreateShowRecallActivationManager(iApplicationPart* busyStatusManager);
    virtual void DeleteShowRecallActivationManager(cShowRecallActivationManager* manager);
};
