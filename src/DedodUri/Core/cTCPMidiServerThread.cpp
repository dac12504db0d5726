/*
 * Builds, serves and deletes the TCP server within run(), so the server's whole life is spent on
 * this thread.
 */
#include "DedodUri/Core/cTCPMidiServerThread.h"

#include "DedodUri/Core/cTCPMidiServer.h"

cTCPMidiServerThread::cTCPMidiServerThread(QObject* parent, const sTCPMidiServerSettings& settings)
    : QThread(parent)
    , mSettings(settings)
{
}

cTCPMidiServerThread::~cTCPMidiServerThread() = default;

void cTCPMidiServerThread::run()
{
    setPriority(QThread::NormalPriority);
    // Created here and not in the constructor, which runs on the creating thread, so that the
    // server belongs to this thread's event loop.
    cTCPMidiServer* server = new cTCPMidiServer(nullptr, mSettings);
    mListeningPort = server->isListening() ? int(server->serverPort()) : -1;
    mServer = server;
    exec();
    // Cleared before the delete so that GetServer() stops handing out the pointer first.
    mServer = nullptr;
    delete server;
    mListeningPort = 0;
}

bool cTCPMidiServerThread::QuitAndWait(QThread& thread, unsigned long timeoutMs)
{
    thread.quit();
    return thread.wait(timeoutMs);
}
