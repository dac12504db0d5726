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
