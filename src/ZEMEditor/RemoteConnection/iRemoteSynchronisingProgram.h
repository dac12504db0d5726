#pragma once

// What the remote connection manager asks of the running program while it
// synchronises with a reached unit: the offline setup it runs (and a restart
// with the unit's), the reconfiguration show, the scene managers' remote
// peers, the touch screen's busy status client and the surface's show-
// complete message. The application supplies it on every turn of the
// launcher's loop; without one the synchronising steps trace and wait for
// the signals that complete them. Called on the GUI thread.

#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class iRemoteSynchronisingProgram
{
public:
    // The offline choice: unit type codes and the card id of each of the five
    // I/O-port slots (0 to 2 the Tarvex's, 3 and 4 the surface's).
    struct sOfflineSetup
    {
        int mDedodUriUnitType = 0;
        int mSurfaceUnitType = 0;
        QList<UBYTE> mIOPortCardIdents;
    };
    // Told once, on the GUI thread, whether a show request succeeded.
    using tShowResult = std::function<void(bool ok)>;

    virtual ~iRemoteSynchronisingProgram() = default;

    // The offline setup the program runs now, as the settings hold it.
    virtual sOfflineSetup GetOfflineSetup() = 0;
    // Stores the setup as the offline choice and requests an application restart.
    virtual void ApplyOfflineSetup(const sOfflineSetup& setup) = 0;
    // Whether units of these types have that I/O-port slot. A slot a model
    // lacks is stored as holding no card, while the unit reports it empty.
    virtual bool HasIOPortSlot(int dedodUriUnitType, int surfaceUnitType, int slot) = 0;

    // The show of that name in the internal location, through the user
    // interface's show manager client. False when the request could not be
    // made (done is then never called).
    virtual bool StoreShow(const QString& name, tShowResult done) = 0;
    virtual bool RecallShow(const QString& name, tShowResult done) = 0;
    virtual bool DeleteShow(const QString& name, tShowResult done) = 0;

    // The scene managers take their remote peers (full paths; the surface's
    // are empty without a surface) and queue their scenes for synchronising.
    virtual void AttachRemoteSceneManagers(const std::string& surfaceSceneManager,
                                           const std::string& surfaceSceneManagerIntermediate,
                                           const std::string& engineSceneManager, bool localIsMaster) = 0;
    // How the scene managers' synchronisation stands: the scenes still to
    // synchronise (the engine's, plus the surface's withSurface), the
    // messages their remote peers have sent since they were attached (the
    // units are answering while it grows), the scenes left out because
    // their unit did not answer for them and the scenes still waited on,
    // numbered from 0.
    struct sSceneSyncProgress
    {
        int mRemaining = 0;
        unsigned long mAnswers = 0;
        std::vector<UWORD> mLeftOut;
        std::vector<UWORD> mSurfaceLeftOut;
        std::vector<UWORD> mWaiting;
        std::vector<UWORD> mSurfaceWaiting;
    };
    virtual sSceneSyncProgress SceneSyncProgress(bool withSurface) = 0;
    // The scenes of a pull, held aside by the scene managers while they came,
    // are filed at once in place of the program's own.
    virtual void TakeOverPulledScenes() = 0;

    // The touch screen's busy status client: its busy state, and entering busy.
    virtual bool IsBusyStatusClientBusy() = 0;
    virtual void SetBusyStatusClientBusy() = 0;
    // Calls notify, queued to context's thread, whenever a busy value reaches
    // the busy status client through its links (false, and never called,
    // when there is no client); the second call ends that for the context.
    virtual bool OnBusyValueReceived(QObject* context, std::function<void()> notify) = 0;
    virtual void StopBusyValueNotifications(QObject* context) = 0;

    // The surface's show file manager tells its clients that the show of that
    // name is complete (takes the dispatch lock itself).
    virtual void SendShowCompleteMessage(const QString& showName) = 0;
    // The show name the engine's last-show-recalled manager holds.
    virtual QString GetLastRecalledShowName() = 0;
};
