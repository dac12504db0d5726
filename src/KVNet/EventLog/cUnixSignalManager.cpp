/*
 * Carries a signal from signal context into the event loop. UnixSignalHandler writes its number
 * into one end of a socket pair; a living manager's notifier watches the other end and calls
 * HandleSigInt, which quits. Managers may come and go, as the pair and the installed handler
 * outlast them.
 */
#include "cUnixSignalManager.h"

#include "KVNet/Core/cTrace.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

int cUnixSignalManager::SignalFileDescriptor[2] = {-1, -1};
std::atomic<int> cUnixSignalManager::sLiveManagers{0};
std::atomic<bool> cUnixSignalManager::sQuitRequested{false};

cUnixSignalManager::cUnixSignalManager(QObject* parent)
    : QObject(parent)
{
    if (SignalFileDescriptor[1] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalFileDescriptor) != 0)
    {
        SignalFileDescriptor[0] = SignalFileDescriptor[1] = -1;
        KV_ERR("Couldn't create signal socketpair");
        return;
    }
    mNotifier = new QSocketNotifier(SignalFileDescriptor[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &cUnixSignalManager::HandleSigInt);
    // Counted only once the notifier exists, and the destructor subtracts under the same
    // condition; the handler relies on this count to know whether anyone reads.
    ++sLiveManagers;
}

cUnixSignalManager::~cUnixSignalManager()
{
    if (mNotifier)
        --sLiveManagers;
    delete mNotifier;
}

int cUnixSignalManager::SetUpUnixHandler()
{
    static constexpr int cSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
    for (int number : cSignals)
    {
        struct sigaction action = {};
        action.sa_handler = &cUnixSignalManager::UnixSignalHandler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        if (::sigaction(number, &action, nullptr) != 0)
        {
            KV_ERR("Error setting up unix siginal handler");
            return 1;
        }
    }
    return 0;
}

void cUnixSignalManager::UnixSignalHandler(int Signal)
{
    // With no manager to turn the signal into a quit (before the first turn
    // of the system is built, or between turns), the signal keeps its usual
    // effect instead of being lost.
    if (sLiveManagers.load() == 0 || SignalFileDescriptor[0] < 0)
    {
        ::signal(Signal, SIG_DFL);
        ::raise(Signal);
        // The signal is blocked while its own handler runs, so the raised one takes its default
        // effect on return.
        return;
    }
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const ssize_t written = ::write(SignalFileDescriptor[0], &Signal, sizeof Signal);
    (void)written;
    errno = savedErrno;
}

void cUnixSignalManager::HandleSigInt()
{
    mNotifier->setEnabled(false);
    int number = 0;
    const ssize_t got = ::read(SignalFileDescriptor[1], &number, sizeof number);
    (void)got;
    // Set before the quit, so code resuming after a nested loop already sees it.
    sQuitRequested = true;
    // Every loop running ends, a dialog's among them.
    QCoreApplication::quit();
    mNotifier->setEnabled(true);
}
