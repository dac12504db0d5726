#pragma once

// The narrow C-style layer through which the registry router reaches the
// network transport without knowing its type. The transport publishes one
// implementation; with none published, sends are dropped and finds fail.

#include "KVTypes.h"

class cKVNetMessage;

class iNetworkLayer
{
public:
    virtual ~iNetworkLayer() = default;
    virtual void SendNetworkMessage(const cKVNetMessage& message) = 0;
    virtual void SendNetworkDatagramMessage(const cKVNetMessage& message) = 0;
    // The id of a connection to the host, opening one when there is none; 0xFFFF on failure.
    virtual UWORD FindConnection(const char* hostName) = 0;
    // The host name of a connection (valid while it exists), "" when the id has none.
    virtual const char* GetHostNameFromConnId(UWORD connectionId) = 0;
    virtual UBYTE GetNumberOfConnections() = 0;
    // While a thread delivers a run of queued messages, what it sends over
    // the network may be held and written together: holding nests on the
    // thread; releasing and flushing write what any thread holds.
    virtual void HoldSends() {}
    virtual void ReleaseSends() {}
    virtual void FlushHeldSends() {}
};

// Publishes (or, with null, withdraws) the transport.
void SetNetworkLayer(iNetworkLayer* layer);
iNetworkLayer* GetNetworkLayer();

// Called when the router is created; the transport installs what brings it up.
using tNetworkInitialiser = void (*)();
void SetNetworkInitialiser(tNetworkInitialiser initialiser);
void NetworkInitialise();

void SendNetworkMessage(const cKVNetMessage& message);
void SendNetworkDatagramMessage(const cKVNetMessage& message);
UWORD NetworkFindConnection(const char* hostName);
// Null when no transport is published.
const char* NetworkGetHostNameFromConnId(UWORD connectionId);
UBYTE NetworkGetNumberOfConnections();
void NetworkHoldSends();
void NetworkReleaseSends();
void NetworkFlushHeldSends();
