// The program itself, started as a user starts it (scripts/vantor-run) with
// the default offline system, on the displays it meets: Qt's offscreen
// platform, an X server (Xvfb) and Qt's VNC platform, which shows every
// window in one frame buffer and so makes QML fall back to its own dialogs.
// Once its user interface is built it is asked to quit; its main window's
// QML must load without a warning and a normal start logs no error.

#include "ZEMEditor/ProgramStart.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ProgramOnDisplaysTest
{
// A start on a loaded 2-core machine in a sanitised debug build takes tens
// of seconds; its orderly end a few.
constexpr int cStartTimeoutMs = 180000;
constexpr int cQuitTimeoutMs = 60000;
constexpr int cXvfbTimeoutMs = 30000;
// The program's own word that its user interface is built and the links
// its objects asked for are made.
constexpr char cBuiltLine[] = "System built: ";
// Every message of the program on stderr starts with its type and category,
// so that QML's warnings can be told from the rest.
constexpr char cMessagePattern[] = "@@%{type}|%{category}|%{message}";

// An X server of its own on a display number it chooses itself (-displayfd),
// so that it never meets another one; stopped with the test.
class cXvfb
{
public:
    ~cXvfb()
    {
        if (mProcess.state() == QProcess::NotRunning)
            return;
        mProcess.terminate();
        if (!mProcess.waitForFinished(10000))
        {
            mProcess.kill();
            mProcess.waitForFinished(5000);
        }
    }

    // The display's name (":N"); empty, with the reason in Problem(), when
    // the server cannot start.
    QString Start()
    {
        mProcess.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (!mProcess.waitForStarted(cXvfbTimeoutMs))
        {
            mProblem = mProcess.errorString();
            return QString();
        }
        QElapsedTimer timer;
        timer.start();
        QByteArray number;
        while (!number.endsWith('\n'))
        {
            if (mProcess.state() == QProcess::NotRunning || timer.elapsed() > cXvfbTimeoutMs)
            {
                mProblem = QString::fromLocal8Bit(mProcess.readAllStandardError());
                return QString();
            }
            mProcess.waitForReadyRead(100);
            number += mProcess.readAllStandardOutput();
        }
        return QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    }
    QString Problem() const { return mProblem; }

private:
    QProcess mProcess;
    QString mProblem;
};

struct sDisplay
{
    const char* mName;
    // QT_QPA_PLATFORM; the VNC server listens on a port the system chooses.
    const char* mPlatform;
    bool mNeedsX;
};

void PrintTo(const sDisplay& display, std::ostream* out)
{
    *out << display.mPlatform;
}

const sDisplay cDisplays[] = {
    {"Offscreen", "offscreen", false},
    {"X11", "xcb", true},
    {"VNC", "vnc:size=1280x800:port=0", false},
};

struct sRun
{
    bool mBuilt = false;
    bool mEnded = false;
    int mExitCode = -1;
    QStringList mTrace;
    QStringList mQmlWarnings;
    QString mErrorOutput;
};

// A fresh user: home, settings, data and temporary folders of its own (the
// single-instance guard's key lives in the temporary folder, so copies run
// by other tests never meet). The settings say only what a user who closed
// the start-up dialog once leaves: no dialog at the start.
QProcessEnvironment FreshUser(const QTemporaryDir& home, const sDisplay& display, const QString& xDisplay)
{
    QDir root(home.path());
    for (const char* folder : {".config/Corvane", "data", "cache", "tmp", "runtime"})
        root.mkpath(QLatin1String(folder));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile settings(root.filePath(QStringLiteral(".config/Corvane/%1.ini").arg(ApplicationName())));
    if (settings.open(QIODevice::WriteOnly | QIODevice::Text))
        settings.write("[Setup]\nShowInitialSetup=false\n");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(display.mPlatform));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QLatin1String(cMessagePattern));
    if (display.mNeedsX)
        environment.insert(QStringLiteral("DISPLAY"), xDisplay);
    else
        environment.remove(QStringLiteral("DISPLAY"));
    // A sanitised build: the program is ended from outside, and what the
    // platform plugins keep to the end is not this test's matter.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer.isEmpty() ? QStringLiteral("detect_leaks=0") : sanitizer + ":detect_leaks=0");
    return environment;
}

// A warning of QML (the engine's, a component's, a page's console): its
// category is QML's, or it names a QML source.
bool IsQmlWarning(const QString& message)
{
    static const QRegularExpression header(QStringLiteral("^@@(warning|critical|fatal)\\|([^|]*)\\|(.*)$"));
    const QRegularExpressionMatch match = header.match(message);
    if (!match.hasMatch())
        return false;
    const QString category = match.captured(2);
    const QString text = match.captured(3);
    return category.startsWith(QLatin1String("qml")) || category.startsWith(QLatin1String("js")) ||
           text.contains(QLatin1String(".qml")) || text.contains(QLatin1String("QQml")) ||
           text.contains(QLatin1String("qrc:"));
}

// The program listens on its standard KVNet port on every address, and the
// VNC platform on every address too: where the system allows it, the program
// runs in a network of its own (only loopback), so that nothing outside
// reaches it and no other program's ports meet its own. The X server is
// still reached through its socket file.
bool CanIsolateNetwork()
{
    static const bool can =
        QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("true")}) == 0;
    return can;
}

void StartProgram(QProcess& program)
{
    const QString path = QStringLiteral(VANTOR_PROGRAM_PATH);
    if (!CanIsolateNetwork())
    {
        program.start(path, QStringList());
        return;
    }
    // unshare and the shell hand their process over (exec): the program
    // gets the signals sent to the process started.
    program.start(QStringLiteral("unshare"),
                  {QStringLiteral("--net"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("ip link set lo up && exec \"$0\""), path});
}

sRun RunProgramUntilBuilt(const QProcessEnvironment& environment, const QString& folder)
{
    sRun run;
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    StartProgram(program);
    if (!program.waitForStarted(cQuitTimeoutMs))
    {
        run.mErrorOutput = program.errorString();
        return run;
    }
    QByteArray trace;
    QElapsedTimer timer;
    timer.start();
    while (program.state() != QProcess::NotRunning && timer.elapsed() < cStartTimeoutMs)
    {
        program.waitForReadyRead(50);
        trace += program.readAllStandardOutput();
        if (trace.contains(cBuiltLine))
        {
            run.mBuilt = true;
            break;
        }
    }
    // Asked to quit as the system asks it (SIGTERM): it goes down in order.
    program.terminate();
    run.mEnded = program.waitForFinished(cQuitTimeoutMs);
    if (!run.mEnded)
    {
        program.kill();
        program.waitForFinished(cQuitTimeoutMs);
    }
    run.mExitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    trace += program.readAllStandardOutput();
    run.mErrorOutput = QString::fromLocal8Bit(program.readAllStandardError());
    run.mTrace = QString::fromLocal8Bit(trace).split(QLatin1Char('\n'));
    for (const QString& message : run.mErrorOutput.split(QLatin1Char('\n')))
        if (IsQmlWarning(message))
            run.mQmlWarnings.append(message);
    return run;
}
} // namespace ProgramOnDisplaysTest

using namespace ProgramOnDisplaysTest;

class ProgramOnDisplay : public ::testing::TestWithParam<sDisplay>
{
};

TEST_P(ProgramOnDisplay, MainWindowQmlLoadsWithoutAWarning_AndANormalStartLogsNoError)
{
    const sDisplay& display = GetParam();
    cXvfb xvfb;
    QString xDisplay;
    if (display.mNeedsX)
    {
        xDisplay = xvfb.Start();
        if (xDisplay.isEmpty())
            GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << xvfb.Problem().toStdString();
    }
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    const sRun run = RunProgramUntilBuilt(FreshUser(home, display, xDisplay), home.path());

    ASSERT_TRUE(run.mBuilt) << "no \"" << cBuiltLine << "\" on " << display.mPlatform << "\n"
                            << run.mTrace.join(QLatin1Char('\n')).toStdString() << "\n"
                            << run.mErrorOutput.toStdString();
    EXPECT_TRUE(run.mQmlWarnings.isEmpty()) << run.mQmlWarnings.join(QLatin1Char('\n')).toStdString();
    const QStringList errors = run.mTrace.filter(QRegularExpression(QStringLiteral("^ERROR: ")));
    EXPECT_EQ(errors.size(), 0) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.mEnded);
    EXPECT_EQ(run.mExitCode, 0) << run.mErrorOutput.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Displays, ProgramOnDisplay, ::testing::ValuesIn(cDisplays),
                         [](const ::testing::TestParamInfo<sDisplay>& info) { return std::string(info.param.mName); });
