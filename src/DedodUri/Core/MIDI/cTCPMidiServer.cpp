#include "DedodUri/Core/MIDI/cTCPMidiServer.h"

#include "DedodUri/Core/MIDI/cSocketMIDISendReceiver.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cKVNetTCPServer.h"

#include <QHostAddress>

#include <unistd.h>

cTCPMidiServer::cTCPMidiServer(QObject* parent, const sTCPMidiServerSettings& settings,
                               cTCPMidiClientManagers* managers)
    : QTcpServer(parent)
    , mClientManagers(managers)
{
    const QHostAddress address = settings.ListenAddress();
    // Nothing is reported to the user (a copy of the program under another
    // account, say, has the port); only the console says it.
    if (!listen(address, settings.mPort))
        KV_TRACE("MIDI over TCP cannot listen on %s port %d: %s", qPrintable(address.toString()), settings.mPort,
                 qPrintable(errorString()));
}

cTCPMidiServer::~cTCPMidiServer()
{
    for (cSocketMIDISendReceiver*& connection : mConnections)
    {
        delete connection;
        connection = nullptr;
    }
}

int cTCPMidiServer::GetNextSpareConnection()
{
    for (cSocketMIDISendReceiver*& connection : mConnections)
    {
        if (connection && connection->GetFinished())
        {
            delete connection;
            connection = nullptr;
        }
    }
    for (int slot = 0; slot < cNumberOfConnections; ++slot)
        if (!mConnections[slot])
            return slot;
    return cNumberOfConnections;
}

cSocketMIDISendReceiver* cTCPMidiServer::GetConnection(int slot) const
{
    return slot >= 0 && slot < cNumberOfConnections ? mConnections[slot] : nullptr;
}

void cTCPMidiServer::incomingConnection(qintptr socketDescriptor)
{
    const int slot = GetNextSpareConnection();
    if (slot >= cNumberOfConnections)
    {
        // Left open, the client would wait for MIDI that never comes.
        const QHostAddress peer = cKVNetTCPServer::PeerAddressOfDescriptor(socketDescriptor);
        // A notification with what was refused: nothing inside went wrong.
        KV_NOTIF("MIDI over TCP: a client from %s refused, %d are connected already",
                 peer.isNull() ? "an unknown address" : qPrintable(peer.toString()), cNumberOfConnections);
        ::close(static_cast<int>(socketDescriptor));
        return;
    }
    mConnections[slot] = new cSocketMIDISendReceiver(socketDescriptor, static_cast<UBYTE>(slot), mClientManagers);
    mConnections[slot]->CreateMIDIManager();
}
