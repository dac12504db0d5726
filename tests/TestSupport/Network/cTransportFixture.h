#pragma once

// A router and the real transport (a connection manager) for each test, with
// the lost-comms threads untimed so that the test drives keep-alives and
// aging itself.

#include "KVNet/Core/KVTypes.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"

#include <functional>

class cNetworkConnection;
class cFakeUnit;

class cTransportFixture : public cRouterFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Connects to a fake unit listening on loopback; the connection id or 0xFFFF.
    UWORD ConnectTo(cFakeUnit& unit);
    // The lost-comms receiver's time to live for an id, read on its thread.
    UBYTE TimeToLive(UWORD connectionId);
    // Runs the receiver's aging `count` times on its thread.
    void Age(int count);
    // Runs one pass of the sender's keep-alives on its thread.
    void SendKeepAlives();
    // Processes events (and pumps the router) until the condition holds;
    // bounded, by default as every wait on a loaded machine is.
    bool WaitFor(const std::function<bool()>& condition, int timeoutMs = cWaitBoundMs);

    cNetworkConnection* mManager = nullptr;
};
