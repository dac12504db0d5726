#pragma once

// A network layer that exists only as a record of what was sent through it:
// every message and datagram is kept in order, no host is ever found, and it
// reports the number of connections it is given. cInstalledRecordingNetwork
// publishes itself as the transport for its lifetime.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"

#include <vector>

class cRecordingNetworkLayer : public iNetworkLayer
{
public:
    explicit cRecordingNetworkLayer(UBYTE connections = 0)
        : mConnections(connections)
    {
    }
    void SendNetworkMessage(const cKVNetMessage& message) override { mSent.push_back(message); }
    void SendNetworkDatagramMessage(const cKVNetMessage& message) override { mSent.push_back(message); }
    UWORD FindConnection(const char*) override { return KVNet::cNoConnection; }
    const char* GetHostNameFromConnId(UWORD) override { return ""; }
    UBYTE GetNumberOfConnections() override { return mConnections; }

    std::vector<cKVNetMessage> mSent;
    UBYTE mConnections;
};

class cInstalledRecordingNetwork : public cRecordingNetworkLayer
{
public:
    explicit cInstalledRecordingNetwork(UBYTE connections = 0)
        : cRecordingNetworkLayer(connections)
    {
        SetNetworkLayer(this);
    }
    ~cInstalledRecordingNetwork() override { SetNetworkLayer(nullptr); }
    cInstalledRecordingNetwork(const cInstalledRecordingNetwork&) = delete;
    cInstalledRecordingNetwork& operator=(const cInstalledRecordingNetwork&) = delete;
};
