#pragma once

// The program itself, started as a user starts it (scripts/vantor-run), for
// the tests that watch it from outside: an X server of its own, a fresh user
// with the default offline system and no start-up dialog, the program's
// process and what it writes, a picture of the X server's screen and the
// mouse and keyboard of that server (its XTEST extension).

#include "cTestHome.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

struct xcb_connection_t;

namespace ProgramProcess
{
// A start in a sanitised debug build takes 8 to 12 CPU-seconds until the
// system is built (on an X server, with its OpenGL drawn in software), so
// the bound holds while the start gets a tenth of a core: a loaded 2-core
// machine gives it far more. Its orderly end takes a few seconds.
constexpr int cStartTimeoutMs = 180000;
constexpr int cQuitTimeoutMs = 60000;
// The program's own word that its user interface is built and the links
// its objects asked for are made.
constexpr char cBuiltLine[] = "System built: ";

// An X server of its own on a display number it chooses itself (-displayfd),
// so that it never meets another one; it listens on no port. Stopped with
// the test.
class cXvfb
{
public:
    ~cXvfb();

    // The display's name (":N"); empty, with the reason in Problem(), when
    // the server cannot start.
    QString Start(const QString& screenSize = QStringLiteral("1920x1080x24"));
    // Ends the server (before a start on a screen of another size).
    void Stop();
    QString Display() const { return mDisplay; }
    QString Problem() const { return mProblem; }

    // The whole screen as it is now (the root window's picture);
    // null, with the reason in Problem(), when it cannot be taken. The
    // server writes it into memory shared with it (its MIT-SHM extension),
    // where the picture then lives until its last copy goes; where the
    // server cannot share memory, it sends the picture over the connection.
    QImage Screenshot();
    // What is drawn on the screen, as the server tells it (its DAMAGE
    // extension): every drawing into a window, also one that leaves its
    // pixels as they were. Watched from WatchDrawing() until
    // StopWatchingDrawing(); Drawn() gives what was drawn since the watch
    // began or Drawn() was last asked, in screen coordinates. False, with
    // the reason in Problem(), where the server cannot tell.
    bool WatchDrawing();
    QRegion Drawn();
    void StopWatchingDrawing();
    // Mouse and keys through the server's XTEST extension, as a device's
    // input (the mouse over the connection kept open, keys through
    // xdotool); false, with the reason in Problem(), when the server or the
    // tool refuses.
    bool Click(QPoint position);
    // A press held for the given time, then released where it was.
    bool Hold(QPoint position, int milliseconds);
    // A press left held, and its release, for a hold that lasts until what
    // it does is seen.
    bool Press(QPoint position);
    bool Release(QPoint position);
    bool PressKey(const QString& keyName);
    // A press at one place, moved by steps to another as a finger slides,
    // released there.
    bool Drag(QPoint from, QPoint to);
    // A press held a moment, a short first move past a drag's threshold,
    // then by steps to another place, held there a moment and released: as
    // a finger picks up a strip on the strip assignment page and drops it
    // (a first move straight to the far end starts no drag there).
    bool PickUpAndDrop(QPoint from, QPoint to);
    // Where the pointer is now; (-1, -1), with the reason in Problem(), when
    // it cannot be read.
    QPoint Pointer();
    // The first top-level window whose class's instance name (WM_CLASS) is
    // the given one, in screen coordinates; empty while there is none. It
    // may not be shown yet: a test waits for what it shows.
    QRect FindWindow(const QString& instanceName);
    // Every such window, in the order the server lists them.
    QList<QRect> FindWindows(const QString& instanceName);
    // Moves that one of them whose place is the given one, so that its top
    // left is at the new place; false when none is there or it cannot move.
    bool MoveWindow(const QString& instanceName, const QRect& window, QPoint topLeft);

private:
    // The ids of the windows of that class, each with its place.
    QList<QPair<quint32, QRect>> Windows(const QString& instanceName);
    bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);
    // The connection to the server, made on first use; null, with the
    // reason in Problem(), when the server cannot be reached.
    xcb_connection_t* Connection();
    // A pointer's motion to, or its left button's press or release at, a
    // place on the screen.
    bool FakeInput(quint8 type, QPoint position);
    // The left button pressed at from and held for holdMs, moved to first
    // (if not from), then in steps of stepMs on to to, where it is released
    // after restMs.
    bool Stroke(QPoint from, QPoint first, QPoint to, int holdMs, int stepMs, int restMs);
    // A picture of the screen written by the server into shared memory;
    // null where it cannot share memory or all its pieces are taken.
    QImage SharedScreenshot(int width, int height);
    // Lets the shared pieces go (the server's end; each piece itself once
    // no picture in it is left).
    void ReleaseSharedPictures();

    struct sSharedPicture;

    QProcess mProcess;
    xcb_connection_t* mConnection = nullptr;
    // The watch on the root window's drawing, 0 while there is none, and
    // the number of the first of the extension's events.
    quint32 mDamage = 0;
    int mDamageEvent = 0;
    // The pieces of shared memory the server writes pictures into, each
    // free again once no picture in it is left; whether the server shares
    // memory (unknown until the first picture).
    QList<sSharedPicture*> mSharedPictures;
    int mShares = -1;
    QElapsedTimer mSinceLastPicture;
    QString mDisplay;
    QString mProblem;
};

// A warning of QML (the engine's, a component's, a page's console) on the
// program's stderr: its category is QML's, or it names a QML source.
bool IsQmlWarning(const QString& message);

// The program's process with a fresh user of its own: home, settings, data
// and temporary folders (the single-instance guard's key lives in the home
// folder, so copies run by other tests never meet). The settings
// say only what a user who closed the start-up dialog once leaves.
class cProgram
{
public:
    cProgram();
    ~cProgram();

    bool HasHome() const { return mHome.isValid(); }
    QString Home() const { return mHome.path(); }
    // The environment the program starts with: the platform (QT_QPA_PLATFORM)
    // and, where it is not empty, the X display; Qt Quick's backend is the
    // one the test run chose unless a test changes it here.
    QProcessEnvironment& Environment() { return mEnvironment; }
    void SetPlatform(const QString& platform, const QString& xDisplay = QString());
    // The next start joins the network of the other program, which runs (as
    // a copy under another account on the same machine would).
    void ShareNetworkOf(const cProgram& other);
    // A setting the user left before this start ("Group/Key" or a key of
    // the general group), written into the program's own settings file.
    void SetSetting(const QString& key, const QVariant& value);

    // Starts it and waits, bounded, for cBuiltLine; false when it ends or
    // the time passes first (its output says why; when the time passed, its
    // error output ends with where the start stood: Standing()). It may start
    // again after a quit, with the same user: what it writes is added to the
    // lists below.
    bool StartAndWaitUntilBuilt();
    // The same, waiting for another line of its trace.
    bool StartAndWaitFor(const char* line);
    // Its own settings file.
    QString SettingsPath() const;
    // Asked to quit as the system asks it (SIGTERM): it goes down in order.
    // False when it had to be killed: every thread's stack is written to the
    // test's output first, to show where it stood.
    bool Quit();
    // Every thread's stack of the running program, as gdb reads it from
    // outside; what went wrong instead when it cannot be read.
    QString ThreadStacks() const;
    int ExitCode() const { return mExitCode; }
    // Whether it still runs; a program just gone is collected here.
    bool Running();
    // How a program that is no longer running ended: its exit code, or the
    // signal that ended it with the stack of each thread as its core shows
    // them (the program is let leave one in its home, where the system's
    // core pattern puts it there), then the last lines of its trace and of
    // its error output. Empty while it runs.
    QString Ending(int traceLines = 40);
    // The resident memory of the running program in KiB (VmRSS); -1 when
    // it does not run or cannot be read.
    long ResidentKiB() const;
    // The processor time the running program has used so far, its own and
    // the system's on its behalf, in seconds; -1 when it cannot be read.
    double CPUSeconds() const;
    // A TCP connection to a port the running program listens on at
    // loopback, made in the program's own network where it runs in one: a
    // socket descriptor the caller closes, or -1 (problem says why).
    int ConnectToItsLoopback(quint16 port, QString* problem) const;
    // Where the running program stands, for a start that did not finish:
    // the CPU time it has used (a start starved of the processor has used
    // little, one that spins much) and its threads' states with what each
    // waits in (as /proc tells them).
    QString Standing() const;

    // Takes in what it has written so far, for the lists below.
    void ReadOutput() { Read(); }
    QStringList Trace() const;
    QString ErrorOutput() const { return mErrorOutput; }
    QStringList QmlWarnings() const;
    QStringList Errors() const;

private:
    void Read();
    // The stacks of the program's threads as its core shows them, or why
    // there are none.
    QString CoreStacks();

    cTestHome mHome;
    qint64 mNetworkOf = 0;
    QProcessEnvironment mEnvironment;
    QProcess mProcess;
    QByteArray mTrace;
    QString mErrorOutput;
    int mExitCode = -1;
    QString mEnding;
};
} // namespace ProgramProcess
