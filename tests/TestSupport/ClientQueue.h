#pragma once

// Ticks the router until a client's command queue has run and what it
// queued has gone: its queue empty and its state machine idle (the router
// of cRouterFixture, ticked as it ticks).

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/WaitUntil.h"

template<class tClient>
bool RunClientQueue(const tClient& client)
{
    const auto tick = [] {
        cKVNetMessage message;
        message.mConnectionId = 0;
        message.mDestination = 0;
        message.mMethod = M_REG_TICK;
        gRegistryRouter->PostLocalMessage(message);
        gRegistryRouter->SyscallPoll();
    };
    const bool idle = WaitUntil([&] {
        tick();
        return client.GetNumberOfQueuedCommands() == 0 && client.GetState() == tClient::eIdle;
    });
    tick();
    tick();
    return idle;
}
