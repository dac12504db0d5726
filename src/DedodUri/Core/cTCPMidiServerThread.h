#pragma once

// The MIDI-over-TCP server's thread: it builds the server, runs its own
// event loop (accepting clients, reading and writing their sockets) and
// deletes the server, with every client and its MIDI manager, when the loop
// ends. The MIDI managers themselves run on the message-pump thread.

#include "DedodUri/Core/sTCPMidiServerSettings.h"

#include <QThread>

#include <atomic>

class cTCPMidiServer;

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
    // false when it still runs. The caller must not hold the dispatch lock:
    // the thread takes it to delete the clients' MIDI managers.
    static bool QuitAndWait(QThread& thread, unsigned long timeoutMs);

protected:
    void run() override;

private:
    const sTCPMidiServerSettings mSettings;
    std::atomic<int> mListeningPort{0};
    std::atomic<cTCPMidiServer*> mServer{nullptr};
};
