#pragma once

// Accepts MIDI-over-TCP clients, at most four at once, each in a slot of its
// own with its own "TCP MIDI Manager %02d". Lives on the MIDI server thread.

#include "DedodUri/Core/MIDI/sTCPMidiServerSettings.h"

#include <QTcpServer>

#include <array>

class cSocketMIDISendReceiver;
class cTCPMidiClientManagers;

class cTCPMidiServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr int cNumberOfConnections = 4;

    // managers: where the clients' MIDI managers are kept (none when null);
    // it must outlive the server.
    cTCPMidiServer(QObject* parent, const sTCPMidiServerSettings& settings, cTCPMidiClientManagers* managers = nullptr);
    ~cTCPMidiServer() override;
    cTCPMidiServer(const cTCPMidiServer&) = delete;
    cTCPMidiServer& operator=(const cTCPMidiServer&) = delete;

    // Deletes every finished connection, then gives the lowest free slot, or
    // cNumberOfConnections when all four hold live connections.
    int GetNextSpareConnection();
    // The connection in a slot, or null.
    cSocketMIDISendReceiver* GetConnection(int slot) const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    std::array<cSocketMIDISendReceiver*, cNumberOfConnections> mConnections{};
    cTCPMidiClientManagers* const mClientManagers;
};
