#pragma once

// The program's start: the single-instance guard, the type registration and
// the run of the launcher, split so that the whole program can also be run
// inside a test's own Qt application.

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QApplication;
class QString;
QT_END_NAMESPACE

// Milliseconds since the epoch, taken once before the Qt application exists.
extern qint64 gApplicationStartTime;

// Every meta type that crosses a queued signal and every QML type of the
// modules "KVDrivers", "KVQml" and "DURizad" (1.0) that this build has.
void RegisterMetaTypes();
void InitGraphicsGlobals();
void UnInitGraphicsGlobals();
void Clearup();
void ApplicationStopping();
// Shows the message over the splash image and runs the event loop; 1 when
// the loop ended with a non-zero code, else 0.
int DisplayErrorSplash(const QString& message, QApplication& application);
void InitialiseCrashPad();
void UnInitialiseCrashPad();

// The program's names: organisation "Corvane", application "Qirvo Vantor"
// and the release's version (VantorVersion), settings in ini format.
void SetApplicationNames();
// The application name: the product name, a blank and the short version
// without its "V".
QString ApplicationName();

// Everything after the Qt application exists: registration, the event
// logger, names, graphics, the optional start-up dialog, the launcher's loop
// and the teardown of the process-wide singletons. Returns the loop's code.
int RunProgram(QApplication& application);

// The whole of main: guard, Qt application, RunProgram. 0 when another copy runs.
int VantorMain(int argc, char* argv[]);
