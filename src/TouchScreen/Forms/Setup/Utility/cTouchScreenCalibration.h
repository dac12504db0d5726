#pragma once

// Runs the touch-screen sensor's test or calibration tool of the unit's own
// operating system. On this platform the start does nothing and no finish is
// ever reported; the device detection and the worker that would run the
// tester are kept, each on a seam, so that they can be checked here.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>

// Runs a shell command line (as RunShellCommand: exit status, output and
// error text, each where given) and says whether it succeeded.
using tTouchScreenShellRunner = std::function<bool(const QString&, int*, QString*, QString*)>;
// Runs the tester program without a shell: program, its arguments, the
// folder it runs in; says whether it succeeded.
using tTouchScreenTesterRunner =
    std::function<bool(const QString& Program, const QStringList& Arguments, const QString& WorkingFolder)>;

class cTouchScreenCalibration : public QObject
{
    Q_OBJECT

public:
    enum eTask
    {
        eTestTouchScreen = 0,
        eCalibrateTouchScreen = 1,
    };

    explicit cTouchScreenCalibration(QObject* parent);

    // Does nothing on this platform: no tool, no thread, no finish signal.
    void RunTouchScreenCalibration(int task);
    // The folder the task's tester runs in; empty for an unknown task.
    static QString GetWorkingDirectory(int task);

    // Finds the hidraw devices behind the touch-screen input nodes.
    void DetectHidraw();
    const QStringList& GetHidrawTokens() const { return mHidrawTokens; }
    bool IsHidrawDetected() const { return mHidrawDetected; }

    // RunShellCommand unless a test gives another.
    void SetShellRunner(tTouchScreenShellRunner runner);

signals:
    void TouchscreenCalibrationFinished(int ExitCode);

private:
    tTouchScreenShellRunner mShell;
    QStringList mHidrawTokens;
    bool mHidrawDetected = false;
};

// Runs the tester once for each hidraw device, in order, on its own thread;
// reports 0 when every run succeeded (also with no device), -1 otherwise.
class cTouchScreenCalibrationWorkerThread : public QThread
{
    Q_OBJECT

public:
    static constexpr const char* cTesterProgram = "/home/zem/bin/eSensorTester_x32";
    static constexpr const char* cSettingsFile = "SensorTestDefault.ini";

    // A runner that fails every run, as every run does on this platform, unless one is given.
    cTouchScreenCalibrationWorkerThread(QObject* parent, const QString& WorkingFolder, const QStringList& HidrawTokens,
                                        tTouchScreenTesterRunner runner = {});

    // The tester's arguments for one device: the device node and the settings file.
    static QStringList TesterArguments(const QString& WorkingFolder, const QString& HidrawToken);

signals:
    void TouchscreenCalibrationFinished(int ExitCode);

protected:
    void run() override;

private:
    const QString mWorkingFolder;
    const QStringList mHidrawTokens;
    const tTouchScreenTesterRunner mRunner;
};
