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

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QApplication;
QT_END_NAMESPACE

class cEventLoggerController;
class cRemoteConnectionManager;
namespace ExitWrites
{
class cExitWrite;
}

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

    // Writes everything the program stores at its end (ExitWrites), in
    // order; done at once when a turn's event loop ends with a quit.
    static void WriteExitFiles();
    // From then on the program ends as soon as its exit files are written
    // at a quit: lastly runs, the standard streams are flushed and the
    // process ends with the loop's code, without tearing the system down.
    // Only for the program's own run; a run without it tears everything down.
    static void EndAtOnceAfterExitWrites(std::function<void()> lastly);

    // Deletes what was handed to deleteLater, and what those deletions hand to
    // it in turn (a view's delegates released as it goes), as after an event
    // loop has ended.
    static void DeleteDeferred();

    // Takes over the controller; a second one is refused and stays the caller's.
    void SetEventLoggerController(cEventLoggerController* controller);
    void SetMainWindowGeometry();
    // Makes a window no larger than the free area and moves it into it.
    static void FitWindowToScreen(QWidget& window, const QRect& available);
    // Its frame's thickness on each side; none for a window not yet shown.
    static QMargins FrameMargins(const QWidget& window);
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
    std::unique_ptr<ExitWrites::cExitWrite> mGeometryWrite;
    std::unique_ptr<ExitWrites::cExitWrite> mEventLogWrite;
};
