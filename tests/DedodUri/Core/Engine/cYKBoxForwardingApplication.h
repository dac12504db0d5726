#pragma once

// Passes the expander status manager's changes to the engine root, as the
// program's application does. The root is set once it is built and cleared
// before it goes.

#include "DedodUri/Core/Engine/cYKBox.h"
#include "KVNet/EventLog/cApplicationBase.h"

class cYKBoxForwardingApplication : public cApplicationBase
{
public:
    void TickEvent() override {}
    void DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE device) override
    {
        if (mRoot)
            mRoot->DravexDeviceStatusChanging(manager, device);
    }
    void DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE device) override
    {
        if (mRoot)
            mRoot->DravexDeviceStatusChanged(manager, device);
    }

    cYKBox* mRoot = nullptr;
};
