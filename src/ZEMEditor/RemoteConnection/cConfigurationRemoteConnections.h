#pragma once

// Keep the program's engine and the real Tarvex on one mixer configuration and
// one input stereo configuration while connected. Each object links the local
// "YK Box Identification" parameter to its namesake on the Tarvex (both ways,
// the source by mLocalIsMaster) and to itself, reports the first arrival of
// the configuration and then every later change, which reaches the listener
// on the GUI thread.
//
// Threads: SetRemoteHost runs on the GUI thread; messages arrive on the
// message pump and only set the flag and emit; the change reaches the
// listener through a queued connection.

#include "KVNet/Core/cNetObject.h"

#include <QObject>

#include <atomic>
#include <string>

class iRemoteConfigurationListener;

class cConfigurationRemoteConnection : public QObject, public cNetObject
{
    Q_OBJECT
public:
    ~cConfigurationRemoteConnection() override;

    // host: the Tarvex's host name, without "/". Queues the links; a pushing
    // program has its first configuration at once.
    void SetRemoteHost(const std::string& host, bool localIsMaster);
    void CreateAssignments();

    void EntrypointMessage(cKVNetMessage& message) override;

    void SetConfigurationListener(iRemoteConfigurationListener* listener) { mListener = listener; }
    bool GetInitialConfigurationReceived() const { return mInitialConfigurationReceived; }
    const std::string& GetRemoteHost() const { return mRemoteHost; }
    bool GetLocalIsMaster() const { return mLocalIsMaster; }

protected:
    cConfigurationRemoteConnection(const char* name, UWORD identificationParameter, QObject* parent);

    // A configuration has arrived: the first completes the synchronising,
    // each later one is a change.
    void ConfigurationReceived();

    virtual void EmitInitialSynchronised() = 0;
    virtual void EmitChanged() = 0;

    iRemoteConfigurationListener* mListener = nullptr;

private:
    void InitialConfigurationSynchronised();

    UWORD mIdentificationParameter;
    std::string mRemoteHost;
    bool mLocalIsMaster = false;
    std::atomic<bool> mInitialConfigurationReceived{false};
};

class cMixerConfigurationRemoteConnection : public cConfigurationRemoteConnection
{
    Q_OBJECT
public:
    explicit cMixerConfigurationRemoteConnection(QObject* parent = nullptr);
    ~cMixerConfigurationRemoteConnection() override;

    void MixerConfigurationReceived() { ConfigurationReceived(); }

Q_SIGNALS:
    void InitialMixerConfigurationSynchronised();
    void MixerConfigurationChanged();

public Q_SLOTS:
    void MixerConfigurationChangedSlot();

protected:
    void EmitInitialSynchronised() override { Q_EMIT InitialMixerConfigurationSynchronised(); }
    void EmitChanged() override { Q_EMIT MixerConfigurationChanged(); }
};

class cInputConfigurationRemoteConnection : public cConfigurationRemoteConnection
{
    Q_OBJECT
public:
    explicit cInputConfigurationRemoteConnection(QObject* parent = nullptr);
    ~cInputConfigurationRemoteConnection() override;

    void LocalInputConfigurationReceived() { ConfigurationReceived(); }

Q_SIGNALS:
    void InitialInputConfigurationSynchronised();
    void InputConfigurationChanged();

public Q_SLOTS:
    void InputConfigurationChangedSlot();

protected:
    void EmitInitialSynchronised() override { Q_EMIT InitialInputConfigurationSynchronised(); }
    void EmitChanged() override { Q_EMIT InputConfigurationChanged(); }
};
