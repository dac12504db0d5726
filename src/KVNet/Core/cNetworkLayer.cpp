/*
 * Forwards free-function calls to whichever transport is currently published through an atomic
 * pointer, and falls back to a harmless result when there is none. The release store pairs with
 * the acquire load, so a thread that sees the pointer also sees the object set up before it was
 * published. The pointer is not owned here: whoever publishes it must keep the object alive until
 * calls already under way have returned.
 */
#include "cNetworkLayer.h"

#include <atomic>

namespace
{
std::atomic<iNetworkLayer*> gNetworkLayer{nullptr};
std::atomic<tNetworkInitialiser> gNetworkInitialiser{nullptr};
}

void SetNetworkLayer(iNetworkLayer* layer)
{
    gNetworkLayer.store(layer, std::memory_order_release);
}

iNetworkLayer* GetNetworkLayer()
{
    return gNetworkLayer.load(std::memory_order_acquire);
}

void SetNetworkInitialiser(tNetworkInitialiser initialiser)
{
    gNetworkInitialiser.store(initialiser, std::memory_order_release);
}

void NetworkInitialise()
{
    // The initialiser stays installed after it runs, so a second call runs it again.
    if (tNetworkInitialiser initialiser = gNetworkInitialiser.load(std::memory_order_acquire))
        initialiser();
}

void SendNetworkMessage(const cKVNetMessage& message)
{
    if (iNetworkLayer* layer = GetNetworkLayer())
        layer->SendNetworkMessage(message);
}

void SendNetworkDatagramMessage(const cKVNetMessage& message)
{
    if (iNetworkLayer* layer = GetNetworkLayer())
        layer->SendNetworkDatagramMessage(message);
}

UWORD NetworkFindConnection(const char* hostName)
{
    // Loaded once into a local, so a withdrawal between the test and the call cannot turn the
    // pointer null.
    iNetworkLayer* layer = GetNetworkLayer();
    return layer ? layer->FindConnection(hostName) : KVNet::cNoConnection;
}

const char* NetworkGetHostNameFromConnId(UWORD connectionId)
{
    iNetworkLayer* layer = GetNetworkLayer();
    return layer ? layer->GetHostNameFromConnId(connectionId) : nullptr;
}

UBYTE NetworkGetNumberOfConnections()
{
    iNetworkLayer* layer = GetNetworkLayer();
    return layer ? layer->GetNumberOfConnections() : 0;
}

void NetworkHoldSends()
{
    if (iNetworkLayer* layer = GetNetworkLayer())
        layer->HoldSends();
}

void NetworkReleaseSends()
{
    if (iNetworkLayer* layer = GetNetworkLayer())
        layer->ReleaseSends();
}

void NetworkFlushHeldSends()
{
    if (iNetworkLayer* layer = GetNetworkLayer())
        layer->FlushHeldSends();
}
