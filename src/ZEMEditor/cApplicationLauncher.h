#pragma once

// Owns what lives for the whole run (the main window, the remote connection
// manager, the unit finders) and runs the restartable loop: each turn builds
// the network-object framework, the system builder, the busy-status and
// show-recall managers, the network connection and the application object,
// runs the Qt event loop and tears all of it down again in reverse order. A
// turn ends with a restart only when RequestApplicationRestart asked for one
// (a new offline system); any other end of the event loop ends the program.
//
// GUI thread only.

#include "KVNet/QT/cUnitFinder.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QApplication;
QT_END_NAMESPACE

class cEventLoggerController;
class cRemoteConnectionManager;

class cApplicationLauncher : public QObject
{
    Q_OBJECT
public:
    explicit cApplicationLauncher(QObject* parent = nullptr);
    ~cApplicationLauncher() override;

    // Runs the loop; the exit code of the last run of the event loop.
    int exec(QApplication& application);

    static void RequestApplicationRestart();
    static bool IsRestartRequested() { return mRestartApplication; }
    // The end of each turn's start-up; firstStart only on the first turn.
    static void ApplicationStarted(bool firstStart);

    // Takes over the controller; a second one is refused and stays the caller's.
    void SetEventLoggerController(cEventLoggerController* controller);
    void SetMainWindowGeometry();
    void SaveMainWindowGeometry();

    QWidget* GetMainWindow() const { return mMainWindow; }
    cRemoteConnectionManager* GetRemoteConnectionManager() const { return mRemoteConnectionManager; }
    // Turns run so far.
    int GetNumberOfTurns() const { return mTurns; }

    // Where the unit finders look; the real network's unless a test points
    // them elsewhere. Set before exec.
    static void SetUnitFinderNetwork(const cUnitFinder::sNetwork& network);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // Each turn, once its system is up and before its event loop runs.
    void TurnStarted(int turn);

private:
    void CreateUnitFinders();
    int RunTurn(QApplication& application, bool firstStart);

    static bool mRestartApplication;
    class cOfflineHost;

    cRemoteConnectionManager* mRemoteConnectionManager = nullptr;
    cEventLoggerController* mEventLoggerController = nullptr;
    QPointer<QWidget> mMainWindow;
    cOfflineHost* mOfflineHost = nullptr;
    int mTurns = 0;
};
