#pragma once

// A touch-screen client of one server object of a unit (a manager of the
// surface or of the engine rack): it seeks the server by name once, at
// construction, sends its commands there and knows the server's messages by
// their sender. A find that fails, or a server name that could not be made
// (empty), leaves it unfound for good; commands made before the server is
// found are dropped with a trace.
//
// Threads: the find answer arrives on the message pump; requests are sent
// from the GUI thread (the send only queues a copy).

#include "KVNet/Core/cSeekObject.h"

#include <atomic>
#include <string>
#include <vector>

class cServerClient : public cSeekObject
{
public:
    // serverPath: the unit's name prefix followed by the server's name;
    // onTick: the client's ActionTick runs on every tick.
    cServerClient(const char* name, int numberOfParameters, const std::string& serverPath, bool onTick = false);

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    bool IsServerFound() const { return mFound.load(std::memory_order_acquire); }
    // True when message came from the found server.
    bool IsFromServer(const cKVNetMessage& message) const;
    const std::string& GetServerPath() const { return mServerPath; }

protected:
    // Queues one-way links, synced, from the server's parameters 0 to
    // count - 1 to this object's parameters of the same numbers.
    void LinkServerParameters(UWORD count);
    // Sends payload from this object to the found server; before the server
    // is found nothing is sent and refusal is traced. False when not sent.
    bool SendToServer(UWORD method, const std::vector<UBYTE>& payload, const char* refusal);
    // On the message pump, once the server has been found.
    virtual void ServerFound() {}

private:
    std::string mServerPath;
    UWORD mServerConnection = KVNet::cNoConnection;
    UWORD mServerHandle = KVNet::cNoHandle;
    std::atomic<bool> mFound{false};
};
