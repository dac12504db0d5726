// Quitting as a user quits: the whole program (its default parts, the
// offline system) on its home screen, settled, then its main window closed
// as a user closes it, timed from the close request until the process is
// gone ("quit_ms", seen from the parent, as a user sees the window go);
// beside it the same program ended by SIGTERM, as a session's end or a
// service manager ends it. Both end as the program ends, at once once its
// exit files are written; "exit_files" is how many it wrote, which must be
// the same both ways. Goals: at most 300 ms from the closed window and at
// most 500 ms from SIGTERM. Each run is a child process of its own; one
// iteration is one start and quit, so run with repetitions
// (--benchmark_repetitions=5) on two cores of their own.

#include "BenchProgramStart.h"
#include "BenchSmoke.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/cUnixSignalManager.h"

#include <QRegularExpression>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <csignal>
#include <ctime>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr double cCloseGoalMs = 300.0;
constexpr double cTerminateGoalMs = 500.0;
// The home screen is left this long before the quit, for what the start
// left to do.
constexpr int cSettleMs = 3000;
constexpr int cSmokeSettleMs = 200;
constexpr int cNoExitFiles = -1;

enum class eQuit
{
    eCloseWindow,
    eTerminate,
};

double MonotonicMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// In the child: the program on its home screen until it has settled, then
// the moment written to fd, and the window closed (or, for SIGTERM, the
// program left running for the parent's signal). Its trace goes to trace.
[[noreturn]] void RunChild(eQuit quit, int fd, const QString& trace)
{
    if (FILE* stream = std::fopen(qPrintable(trace), "w"))
        SetTracePrintStream(stream);
    // As the program's own main: termination signals quit in order, and the
    // program ends at once once its exit files are written.
    cUnixSignalManager::SetUpUnixHandler();
    cApplicationLauncher::EndAtOnceAfterExitWrites([] {});
    QElapsedTimer sinceHome;
    bool told = false;
    BenchStartToConnectedOffline([] { return std::make_unique<cApplicationPartFactory>(); },
                                 [&](cApplication&) {
                                     if (!told && !sinceHome.isValid() && BenchHomeScreenShown())
                                         sinceHome.start();
                                     if (told || !sinceHome.isValid() ||
                                         sinceHome.elapsed() < BenchSpanMs(cSettleMs, cSmokeSettleMs))
                                         return false;
                                     const double now = MonotonicMs();
                                     told = ::write(fd, &now, sizeof now) == sizeof now;
                                     // Closed by the start's poll as this returns.
                                     return quit == eQuit::eCloseWindow;
                                 });
    // Not reached when the program ends at once.
    ::_exit(3);
}

// The count in the trace's "Exit files written: N in M ms"; -1 when absent.
int ExitFilesWritten(const QString& trace)
{
    QFile file(trace);
    if (!file.open(QIODevice::ReadOnly))
        return cNoExitFiles;
    static const QRegularExpression line(QStringLiteral("Exit files written: (\\d+) in"));
    const QRegularExpressionMatch match = line.match(QString::fromLocal8Bit(file.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : cNoExitFiles;
}

struct sQuit
{
    double mMs = -1.0;
    int mExitFiles = cNoExitFiles;
    bool mEndedWell = false;
};

sQuit QuitOnce(eQuit quit)
{
    sQuit result;
    QTemporaryFile trace;
    if (!trace.open())
        return result;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return result;
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(pipeEnds[0]);
        RunChild(quit, pipeEnds[1], trace.fileName());
    }
    ::close(pipeEnds[1]);
    if (child < 0)
    {
        ::close(pipeEnds[0]);
        return result;
    }
    double asked = -1.0;
    const bool ready = ::read(pipeEnds[0], &asked, sizeof asked) == sizeof asked;
    ::close(pipeEnds[0]);
    if (ready && quit == eQuit::eTerminate)
    {
        asked = MonotonicMs();
        ::kill(child, SIGTERM);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const double gone = MonotonicMs();
    if (!ready)
        return result;
    result.mMs = gone - asked;
    result.mEndedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.mExitFiles = ExitFilesWritten(trace.fileName());
    return result;
}

int gTerminateExitFiles = cNoExitFiles;

void Quit(benchmark::State& state, eQuit quit, double goalMs)
{
    sQuit last;
    for (auto _ : state)
    {
        last = QuitOnce(quit);
        if (last.mMs < 0)
        {
            state.SkipWithError("the program did not reach its home screen");
            return;
        }
        if (!last.mEndedWell || last.mExitFiles == cNoExitFiles)
        {
            state.SkipWithError("the program did not end well, its exit files written");
            return;
        }
        state.SetIterationTime(last.mMs / 1000.0);
    }
    if (quit == eQuit::eTerminate)
        gTerminateExitFiles = last.mExitFiles;
    else if (gTerminateExitFiles != cNoExitFiles && last.mExitFiles != gTerminateExitFiles)
        state.SkipWithError("closing the window wrote other exit files than SIGTERM");
    state.counters["quit_ms"] = last.mMs;
    state.counters["exit_files"] = last.mExitFiles;
    state.counters["goal_met"] = last.mMs <= goalMs ? 1 : 0;
}
} // namespace

static void BM_QuitBySigterm(benchmark::State& state)
{
    Quit(state, eQuit::eTerminate, cTerminateGoalMs);
}
BENCHMARK(BM_QuitBySigterm)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_QuitByClosingTheWindow(benchmark::State& state)
{
    Quit(state, eQuit::eCloseWindow, cCloseGoalMs);
}
BENCHMARK(BM_QuitByClosingTheWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Offscreen unless the run names a platform (xcb with DISPLAY on an X
    // server, where the window goes as the process goes).
    return BenchWholeProgramMain(argc, argv, true);
}
