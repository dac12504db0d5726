#pragma once

// Turns the termination signals of the process into an orderly quit of the
// Qt event loop: the handler only writes the signal number into a socket
// pair, and the main thread reads it and quits.

#include <QObject>

#include <atomic>

class QSocketNotifier;

class cUnixSignalManager : public QObject
{
    Q_OBJECT
public:
    explicit cUnixSignalManager(QObject* parent = nullptr);
    ~cUnixSignalManager() override;

    // Installs the handler for SIGHUP, SIGINT, SIGQUIT and SIGTERM; 0 when all
    // four are installed, 1 at the first failure.
    static int SetUpUnixHandler();
    // Runs in signal context: writes the signal number and nothing else.
    static void UnixSignalHandler(int Signal);
    // Whether a manager has turned a signal into a quit since the start: a
    // step of the start that runs a loop of its own (a dialog) ends the
    // program after it instead of going on.
    static bool QuitRequested() { return sQuitRequested.load(); }

public Q_SLOTS:
    void HandleSigInt();

private:
    // Written by the handler ([0]) and read by the manager ([1]); opened once
    // and kept for the life of the process.
    static int SignalFileDescriptor[2];
    // Managers alive now; lock-free so the signal handler may read it.
    static std::atomic<int> sLiveManagers;
    static std::atomic<bool> sQuitRequested;
    QSocketNotifier* mNotifier = nullptr;
};
