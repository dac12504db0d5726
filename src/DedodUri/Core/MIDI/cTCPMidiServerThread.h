#pragma once

// The MIDI-over-TCP server's thread: it builds the server, runs its own
// event loop (accepting clients, reading and writing their sockets) and
// deletes the server, with every client and its MIDI manager, when the loop
// ends. The MIDI managers themselves run on the message-pump thread.

#include "DedodUri/Core/MIDI/sTCPMidiServerSettings.h"

#include <QThread>

#include <atomic>
#include <vector>

class cMIDIManager;
class cTCPMidiServer;

// The registered MIDI managers of one server's clients, so that they can be
// taken out of the registry when the server's thread does not stop in time.
// Read and changed only under the dispatch lock.
class cTCPMidiClientManagers
{
public:
    // False once the managers have been unregistered: no new one is made then.
    bool MayAdd() const { return !mUnregistered; }
    void Add(cMIDIManager* manager);
    void Remove(cMIDIManager* manager);
    // Takes the dispatch lock, unregisters every manager and refuses new ones.
    // Each manager stays owned, and is deleted, by its client.
    void UnregisterAll();

private:
    std::vector<cMIDIManager*> mManagers;
    bool mUnregistered = false;
};

class cTCPMidiServerThread : public QThread
{
    Q_OBJECT
public:
    explicit cTCPMidiServerThread(QObject* parent = nullptr,
                                  const sTCPMidiServerSettings& settings = sTCPMidiServerSettings());
    ~cTCPMidiServerThread() override;

    // The port the server listens on: 0 until it does, -1 when it cannot.
    int GetListeningPort() const { return mListeningPort.load(); }
    // The server while the loop runs, for calls queued to its thread; null otherwise.
    cTCPMidiServer* GetServer() const { return mServer.load(); }

    // Ends a thread's event loop and waits at most timeoutMs for the thread;
    // false when it still runs. A server thread that still runs has its
    // clients' MIDI managers unregistered then, so that none stays linked to
    // an engine that goes. The caller must not hold the dispatch lock: the
    // thread takes it to delete the clients' MIDI managers.
    static bool QuitAndWait(QThread& thread, unsigned long timeoutMs);

protected:
    void run() override;

private:
    const sTCPMidiServerSettings mSettings;
    std::atomic<int> mListeningPort{0};
    std::atomic<cTCPMidiServer*> mServer{nullptr};
    cTCPMidiClientManagers mClientManagers;
};
