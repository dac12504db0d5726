/*
 * Runs the TCP MIDI server in a thread of its own and tracks its clients' MIDI managers. Add and
 * Remove need the dispatch lock held by the caller, while UnregisterAll takes it itself.
 * QuitAndWait falls back on UnregisterAll when run has not ended in time.
 */
#include "DedodUri/Core/MIDI/cTCPMidiServerThread.h"

#include "Common/MIDI/cMIDIManager.h"
#include "DedodUri/Core/MIDI/cTCPMidiServer.h"
#include "KVNet/Core/cSyscall.h"

#include <algorithm>

void cTCPMidiClientManagers::Add(cMIDIManager* manager)
{
    KV_ASSERT_DISPATCH_CONTEXT();
    mManagers.push_back(manager);
}

void cTCPMidiClientManagers::Remove(cMIDIManager* manager)
{
    KV_ASSERT_DISPATCH_CONTEXT();
    mManagers.erase(std::remove(mManagers.begin(), mManagers.end(), manager), mManagers.end());
}

void cTCPMidiClientManagers::UnregisterAll()
{
    cSyscallPollLocker lock;
    mUnregistered = true;
    for (cMIDIManager* manager : mManagers)
        manager->Unregister();
}

cTCPMidiServerThread::cTCPMidiServerThread(QObject* parent, const sTCPMidiServerSettings& settings)
    : QThread(parent)
    , mSettings(settings)
{
}

cTCPMidiServerThread::~cTCPMidiServerThread() = default;

void cTCPMidiServerThread::run()
{
    setPriority(QThread::NormalPriority);
    // Created inside run and without a parent, because a QObject belongs to the thread that
    // creates it and its parent must live in that same thread.
    cTCPMidiServer* server = new cTCPMidiServer(nullptr, mSettings, &mClientManagers);
    mListeningPort = server->isListening() ? int(server->serverPort()) : -1;
    mServer = server;
    exec();
    mServer = nullptr;
    delete server;
    mListeningPort = 0;
}

bool cTCPMidiServerThread::QuitAndWait(QThread& thread, unsigned long timeoutMs)
{
    thread.quit();
    if (thread.wait(timeoutMs))
        return true;
    if (auto* server = qobject_cast<cTCPMidiServerThread*>(&thread))
        server->mClientManagers.UnregisterAll();
    return false;
}
