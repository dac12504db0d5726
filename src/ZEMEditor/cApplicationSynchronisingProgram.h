#pragma once

// The running program's side of synchronising with a reached unit: the
// offline setup from the settings (and a restart with the unit's), the
// reconfiguration show through the user interface's show manager client, the
// scene managers' remote peers, the surface's show-complete message and the
// engine's last recalled show. Every answer looks for the objects afresh
// (none while no application runs): a missing object is traced and the call
// fails. The application owns it for one turn and hands it to the remote
// connection manager. GUI thread only.

#include "ZEMEditor/RemoteConnection/iRemoteSynchronisingProgram.h"

#include <QObject>

#include <string>

class cShowManagerClient;
class cSystemBusyStatusClient;

class cApplicationSynchronisingProgram : public iRemoteSynchronisingProgram
{
public:
    ~cApplicationSynchronisingProgram() override;

    sOfflineSetup GetOfflineSetup() override;
    void ApplyOfflineSetup(const sOfflineSetup& setup) override;
    bool HasIOPortSlot(int dedodUriUnitType, int surfaceUnitType, int slot) override;

    // Asked once the system builder is idle (checked every 200 ms, failed
    // after 30 s): the store's end reaches the client through its links.
    bool StoreShow(const QString& name, tShowResult done) override;
    bool RecallShow(const QString& name, tShowResult done) override;
    bool DeleteShow(const QString& name, tShowResult done) override;

    void AttachRemoteSceneManagers(const std::string& surfaceSceneManager,
                                   const std::string& surfaceSceneManagerIntermediate,
                                   const std::string& engineSceneManager, bool localIsMaster) override;
    sSceneSyncProgress SceneSyncProgress(bool withSurface) override;
    void TakeOverPulledScenes() override;

    bool IsBusyStatusClientBusy() override;
    void SetBusyStatusClientBusy() override;
    bool OnBusyValueReceived(QObject* context, std::function<void()> notify) override;
    void StopBusyValueNotifications(QObject* context) override;

    // The touch screen's busy status client, which answers the two above:
    // the touch-screen window's, while it has built its interface; null
    // while there is none (or no application runs).
    cSystemBusyStatusClient* GetBusyStatusClient() const;

    void SendShowCompleteMessage(const QString& showName) override;
    QString GetLastRecalledShowName() override;

private:
    // The show manager client for a request of what, or null (traced).
    cShowManagerClient* ShowManagerClient(const char* what) const;
    // A watcher of one request's answers; it replaces an unanswered one.
    QObject* NewShowRequest(const char* what, tShowResult done);

    // Parent of the unanswered show requests' watchers.
    QObject mShowRequests;
    bool mBusyClientReported = false;
};
