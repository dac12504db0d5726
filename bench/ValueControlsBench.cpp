// A form of value controls against a plain widget: 100 rotary value widgets
// and 100 value boxes in one offscreen window (and, to see how the cost
// grows with the form, 400 of each), each given a new value on
// every tick through its value interpreter (formatted on the GUI thread, as
// the drivers' interpreters do) and a new position, then repainted. As in
// the program, a thread of its own (standing for the message pump) writes
// the values and positions, and the GUI thread then takes what they asked
// for. The baseline is one QWidget that draws 200 rectangles and number
// texts. One iteration is one 20 ms tick's work, the writing thread's and
// the GUI thread's, timed where each runs (not the hand-over between
// them) as the processor time each thread spent on it: on a busy machine
// the wall clock also counts the time other programs held the core, which
// a longer tick meets more of, so the wall-clock times are reported beside
// (pump_ms, gui_ms). The goal is under a quarter of the tick, and a form
// four times as large costing at most 4.5 times as much. Every control
// changes in every tick, so the tick repaints the whole window: window_px
// is its area and ns_per_px the tick's processor time over it, which tells
// a form that costs more per control as it grows from one whose pixels cost
// more (the window's buffer and the controls' pictures no longer held in
// the processor's caches).
// The goals are read from the paired cases, which tick a form and its
// baseline (the latter in a partner process, see cPartnerProcess) in turn
// within one case (see RunPaired): run one after the other, the two cases
// met different loads and their ratio moved with it.
// For a verdict: the paired cases on two cores of their own (taskset), five
// repetitions, the median read with their range, on a quiet machine. The
// ratio of the larger form to the smaller is bound by the processor's shared
// last-level cache, not by the tick's work: the larger form's tick runs 3.5
// times the smaller's instructions, and with that cache to itself each form
// finds its window and pictures there from one tick to the next. Where other
// programs hold most of it, the larger form's window (8 MB, all repainted
// every tick) and pictures no longer fit in what is left to it, while the
// smaller form's (2 MB) still do: its misses there grow sevenfold for the
// four times as many controls, and its ratio climbs with their load.
// Pairing takes the other programs' time out of the ratio, not what they do
// to the cache.

#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ValueControlsBenchDetail
{
// The controls of the baseline, and of the smaller form.
constexpr int cControls = 200;
constexpr int cColumns = 20;

UWORD TickValue(int tick, int index)
{
    return static_cast<UWORD>((tick * 977 + index * 131) % 65536);
}

// The thread standing for the message pump: runs one job per tick while the
// GUI thread waits for it, and tells how long the job took there (the
// hand-over between the threads is no work of the tick's).
class cPumpThread
{
public:
    cPumpThread()
        : mThread([this] { Run(); })
    {
    }
    ~cPumpThread()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        mThread.join();
    }

    struct sSpan
    {
        // Wall clock, and this thread's processor time.
        double mSeconds = 0.0;
        double mCpuSeconds = 0.0;
    };

    // How long the job ran.
    sSpan RunAndWait(std::function<void()> job)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mJob = std::move(job);
        mWake.notify_all();
        mWake.wait(lock, [this] { return !mJob; });
        return mSpan;
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        for (;;)
        {
            mWake.wait(lock, [this] { return mStop || mJob; });
            if (mStop)
                return;
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuSeconds();
            mJob();
            mSpan.mCpuSeconds = ThreadCpuSeconds() - cpuStart;
            mSpan.mSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            mJob = nullptr;
            mWake.notify_all();
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    std::function<void()> mJob;
    sSpan mSpan;
    bool mStop = false;
    std::thread mThread;
};

// The baseline: 200 boxes with a value text, drawn by hand.
class cPlainReadouts : public QWidget
{
public:
    std::vector<QString> mTexts = std::vector<QString>(cControls);

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(cFontManager::Instance()->mWhite12.mFont->mFont);
        for (int i = 0; i < cControls; ++i)
        {
            const QRect box((i % cColumns) * 62, (i / cColumns) * 42, 60, 40);
            painter.fillRect(box, Qt::darkGray);
            painter.setPen(Qt::white);
            painter.drawText(box, Qt::AlignCenter, mTexts[i]);
        }
    }
};

// One form of value controls in its window, ticked by the pump thread and
// the GUI thread.
class cValueControlsForm
{
public:
    explicit cValueControlsForm(int controlCount)
        : mFormat(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false)
    {
        mWindow.setAttribute(Qt::WA_DontShowOnScreen);
        QGridLayout* grid = new QGridLayout(&mWindow);
        grid->setSpacing(2);
        const sFontStyle& style = cFontManager::Instance()->mWhite12;
        for (int i = 0; i < controlCount; ++i)
        {
            auto interpreter = std::make_unique<cKVCCValueInterpreterQObject>(0, &mFormat, nullptr);
            cUserControl* control = nullptr;
            if (i % 2 == 0)
            {
                auto* knob = new cRotaryValueWidget(style, &mWindow);
                knob->ConnectToValueInterpreter(interpreter.get());
                control = knob;
            }
            else
            {
                auto* box = new cValueWidget(style, QSize(60, 40), cValueWidgetBase::SLIDER_BOX, &mWindow);
                box->ConnectToValueInterpreter(interpreter.get());
                control = box;
            }
            control->setFixedSize(60, 40);
            grid->addWidget(control, i / cColumns, i % cColumns);
            mControls.push_back(control);
            mInterpreters.push_back(std::move(interpreter));
        }
        mWindow.show();
        SettleGui();
    }

    struct sTick
    {
        cPumpThread::sSpan mPump;
        cPumpThread::sSpan mGui;
    };

    // One tick: the pump thread writes every control's value and position,
    // then the GUI thread takes what they asked for.
    sTick Tick(cPumpThread& pump)
    {
        sTick tick;
        tick.mPump = pump.RunAndWait([this] {
            for (int i = 0; i < static_cast<int>(mControls.size()); ++i)
            {
                const UWORD value = TickValue(mTicks, i);
                mInterpreters[i]->EmitInterpretedValue(value);
                mControls[i]->UpdateToPos(value / 65535.0f);
            }
        });
        ++mTicks;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        SettleGui();
        tick.mGui.mCpuSeconds = ThreadCpuSeconds() - cpuStart;
        tick.mGui.mSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return tick;
    }

    // Whether the last tick's values are on show, formatted, at their positions.
    bool ShowsLastTick() const
    {
        for (int i = 0; i < static_cast<int>(mControls.size()); ++i)
        {
            const UWORD value = TickValue(mTicks - 1, i);
            const QString expected = mFormat.InterpretValue(value, 1.0).mValue;
            const float position = i % 2 == 0 ? static_cast<cRotaryValueWidget*>(mControls[i])->GetPosition()
                                              : static_cast<cValueWidget*>(mControls[i])->GetPosition();
            if (mControls[i]->GetTextDisplay()->GetText() != expected || position != value / 65535.0f)
                return false;
        }
        return true;
    }

    int Ticks() const { return mTicks; }
    double Pixels() const { return static_cast<double>(mWindow.width()) * mWindow.height(); }

private:
    const cKVCCFormat mFormat;
    QWidget mWindow;
    std::vector<cUserControl*> mControls;
    std::vector<std::unique_ptr<cKVCCValueInterpreterQObject>> mInterpreters;
    int mTicks = 0;
};

// The baseline in its window, ticked on the GUI thread alone.
class cPlainReadoutsForm
{
public:
    cPlainReadoutsForm()
    {
        mReadouts.setAttribute(Qt::WA_DontShowOnScreen);
        mReadouts.resize(cColumns * 62, (cControls / cColumns) * 42);
        mReadouts.show();
        SettleGui();
    }

    // The tick's span on the GUI thread.
    cPumpThread::sSpan Tick()
    {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        for (int i = 0; i < cControls; ++i)
            mReadouts.mTexts[i] = QString::number(TickValue(mTicks, i) / 256.0 - 128.0, 'f', 1);
        ++mTicks;
        mReadouts.update();
        SettleGui();
        cPumpThread::sSpan span;
        span.mCpuSeconds = ThreadCpuSeconds() - cpuStart;
        span.mSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return span;
    }

    int Ticks() const { return mTicks; }
    double Pixels() const { return static_cast<double>(mReadouts.width()) * mReadouts.height(); }

private:
    cPlainReadouts mReadouts;
    int mTicks = 0;
};

// A form's ticks beside a baseline's, in one case, the two taking turns
// within each iteration: whatever the machine's load does to one it does to
// the other within the same few tens of milliseconds, so their ratio tells a
// change of the form from a change of the load. Each side ticks once in a
// period of the program's tick, 20 ms, and rests for the rest of it, as the
// program's GUI thread does between its ticks: an iteration is the form's
// tick and rest, then the baseline's. So each tick meets the caches as the
// program's tick does, after the other side's work and a rest, and both
// sides meet them alike. Ticked again at once, a form would find its window
// and pictures still there from its last tick, which the program never gives
// it, and the smaller form, whose 2 MB stay there, would gain more from that
// than the larger (back to back, the 200-control form's tick cost about a
// quarter less, the 800-control form's about a tenth). What is compared is
// the GUI thread's processor time: the tick is the GUI thread's work (the
// pump thread only queues the values, a few per cent of it, reported beside)
// and it waits on nothing, so its processor time is its cost, while the wall
// clock also counts the time other programs held the core, which the longer
// of the two meets more of (wall_ratio).
// Each tick returns the GUI thread's span and adds the pump's to *pump.
using tPairedTick = std::function<cPumpThread::sSpan(double* pump)>;

void RunPaired(benchmark::State& state, const tPairedTick& measured, const tPairedTick& baseline)
{
    struct sSide
    {
        explicit sSide(const tPairedTick& tick)
            : mTick(tick)
        {
        }

        const tPairedTick& mTick;
        cPumpThread::sSpan mLast;
        cPumpThread::sSpan mTotal;
        double mPumpSeconds = 0.0;

        void Turn()
        {
            mLast = mTick(&mPumpSeconds);
            mTotal.mSeconds += mLast.mSeconds;
            mTotal.mCpuSeconds += mLast.mCpuSeconds;
        }
    };
    // The program's tick period.
    constexpr std::chrono::milliseconds cPeriod(20);
    sSide mine(measured);
    sSide theirs(baseline);
    std::vector<double> ratios;
    std::vector<double> wallRatios;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        mine.Turn();
        std::this_thread::sleep_until(start + cPeriod);
        theirs.Turn();
        if (theirs.mLast.mCpuSeconds > 0 && theirs.mLast.mSeconds > 0)
        {
            ratios.push_back(mine.mLast.mCpuSeconds / theirs.mLast.mCpuSeconds);
            wallRatios.push_back(mine.mLast.mSeconds / theirs.mLast.mSeconds);
        }
        state.SetIterationTime(mine.mLast.mCpuSeconds);
        std::this_thread::sleep_until(start + 2 * cPeriod);
    }
    for (std::vector<double>* values : {&ratios, &wallRatios})
        std::sort(values->begin(), values->end());
    const double perTickMs = 1e3 / std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["ratio"] = Quantile(ratios, 0.5);
    state.counters["ratio_p25"] = Quantile(ratios, 0.25);
    state.counters["ratio_p75"] = Quantile(ratios, 0.75);
    state.counters["mean_ratio"] =
        theirs.mTotal.mCpuSeconds > 0 ? mine.mTotal.mCpuSeconds / theirs.mTotal.mCpuSeconds : 0;
    state.counters["wall_ratio"] = Quantile(wallRatios, 0.5);
    state.counters["gui_cpu_ms"] = mine.mTotal.mCpuSeconds * perTickMs;
    state.counters["base_gui_cpu_ms"] = theirs.mTotal.mCpuSeconds * perTickMs;
    state.counters["pump_cpu_ms"] = mine.mPumpSeconds * perTickMs;
    state.counters["base_pump_cpu_ms"] = theirs.mPumpSeconds * perTickMs;
}

// A value-control form's tick for RunPaired.
tPairedTick PairedTick(cValueControlsForm& form, cPumpThread& pump)
{
    return [&form, &pump](double* pumpSeconds) {
        const cValueControlsForm::sTick tick = form.Tick(pump);
        *pumpSeconds += tick.mPump.mCpuSeconds;
        return tick.mGui;
    };
}

// The baseline form in a process of its own on the same cores, ticked on
// request over a pipe: two forms in one process would share the text
// displays' caches of pictures and measurements (sized for the program, not
// for each form), each then meeting the other's texts there instead of its
// own, and the pair would measure the forms together rather than beside
// each other. The partner is this program again, told by
// VALUE_CONTROLS_PARTNER which form to build (0: the plain readouts).
constexpr const char* cPartnerVariable = "VALUE_CONTROLS_PARTNER";

class cPartnerProcess
{
public:
    explicit cPartnerProcess(int controls)
    {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0)
            return;
        if (pipe(fromChild) != 0)
        {
            close(toChild[0]);
            close(toChild[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        const std::string setting = std::string(cPartnerVariable) + "=" + std::to_string(controls);
        std::vector<char*> environment;
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (std::strncmp(*variable, cPartnerVariable, std::strlen(cPartnerVariable)) != 0)
                environment.push_back(*variable);
        environment.push_back(const_cast<char*>(setting.c_str()));
        environment.push_back(nullptr);
        char name[] = "ValueControlsBench";
        char* arguments[] = {name, nullptr};
        const int spawned = posix_spawn(&mPid, "/proc/self/exe", &actions, nullptr, arguments, environment.data());
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        mToChild = toChild[1];
        mFromChild = fromChild[0];
        if (spawned != 0)
        {
            mPid = -1;
            mError = "the partner process did not start";
            return;
        }
        // Building its form takes the partner longer than a tick.
        const std::string ready = ReadLine(cReadyWaitMs);
        mReady = ready == "ready";
        if (!mReady && mError.empty())
            mError = "the partner process did not start: it answered \"" + ready + "\"";
    }
    ~cPartnerProcess()
    {
        if (mToChild >= 0)
            close(mToChild);
        if (mFromChild >= 0)
            close(mFromChild);
        if (mPid > 0)
        {
            // The partner ends when its input closes; one that does not
            // within ten seconds is stopped, so that a hung partner cannot
            // hold the benchmark.
            bool ended = false;
            for (int turn = 0; turn < 100 && !ended; ++turn)
            {
                ended = waitpid(mPid, nullptr, WNOHANG) != 0;
                if (!ended)
                    usleep(100000);
            }
            if (!ended)
            {
                kill(mPid, SIGKILL);
                waitpid(mPid, nullptr, 0);
            }
        }
    }
    cPartnerProcess(const cPartnerProcess&) = delete;
    cPartnerProcess& operator=(const cPartnerProcess&) = delete;

    bool Ready() const { return mReady; }
    // Why the partner is not ready, or an empty text.
    const std::string& Error() const { return mError; }

    // One tick of the partner's form: its GUI thread's span; the pump's
    // processor time is added to *pumpSeconds. A partner gone answers zero.
    cPumpThread::sSpan Tick(double* pumpSeconds)
    {
        cPumpThread::sSpan span;
        double pump = 0.0;
        if (!Ask('t'))
            return cPumpThread::sSpan();
        const std::string answer = ReadLine(cTickWaitMs);
        if (std::sscanf(answer.c_str(), "%lf %lf %lf", &span.mCpuSeconds, &span.mSeconds, &pump) != 3)
        {
            mReady = false;
            if (mError.empty())
                mError = "the partner process answered a tick with \"" + answer + "\"";
            return cPumpThread::sSpan();
        }
        *pumpSeconds += pump;
        return span;
    }

    // Whether the partner's form shows its last tick; the partner ends.
    bool ShowsLastTickAndEnd()
    {
        const bool shows = Ask('q') && ReadLine(cTickWaitMs) == "shows";
        mReady = false;
        return shows;
    }

private:
    // How long the partner may take to answer: a partner that hangs fails
    // the case with an error instead of holding it.
    static constexpr int cReadyWaitMs = 60000;
    static constexpr int cTickWaitMs = 10000;

    bool Ask(char request)
    {
        if (!mReady)
            return false;
        if (write(mToChild, &request, 1) == 1)
            return true;
        mReady = false;
        if (mError.empty())
            mError = "the partner process took no more requests";
        return false;
    }
    // The partner's next line, waiting at most waitMs for it in all; an
    // empty text (and the error said) when it does not come.
    std::string ReadLine(int waitMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        for (;;)
        {
            const std::size_t end = mPending.find('\n');
            if (end != std::string::npos)
            {
                std::string line = mPending.substr(0, end);
                mPending.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd answer{mFromChild, POLLIN, 0};
            const int polled =
                mFromChild < 0 || left.count() <= 0 ? 0 : poll(&answer, 1, static_cast<int>(left.count()));
            if (polled < 0 && errno == EINTR)
                continue;
            char chunk[256];
            const ssize_t got = polled > 0 ? read(mFromChild, chunk, sizeof chunk) : -1;
            if (got > 0)
            {
                mPending.append(chunk, static_cast<std::size_t>(got));
                continue;
            }
            mReady = false;
            if (mError.empty())
                mError = polled == 0
                             ? "the partner process gave no answer within " + std::to_string(waitMs / 1000) + " s"
                             : "the partner process ended";
            return std::string();
        }
    }

    pid_t mPid = -1;
    int mToChild = -1;
    int mFromChild = -1;
    std::string mPending;
    bool mReady = false;
    std::string mError;
};

// The partner's tick for RunPaired; a partner that fails ends the case with
// its error.
tPairedTick PartnerTick(cPartnerProcess& partner, benchmark::State& state)
{
    return [&partner, &state](double* pumpSeconds) {
        const cPumpThread::sSpan span = partner.Tick(pumpSeconds);
        if (!partner.Error().empty() && !state.error_occurred())
            state.SkipWithError(partner.Error().c_str());
        return span;
    };
}

// After the paired ticks: both forms show their last tick's values, or the
// case fails (with the partner's error where it failed).
void EndPaired(benchmark::State& state, bool measuredShows, cPartnerProcess& partner)
{
    if (state.error_occurred())
        return;
    const bool partnerShows = partner.ShowsLastTickAndEnd();
    if (!partner.Error().empty())
        state.SkipWithError(partner.Error().c_str());
    else if (!measuredShows || !partnerShows)
        state.SkipWithError("a control does not show its last value");
}

// The partner's side: builds its form, then ticks it at each request.
int RunPartner(int controls)
{
    SetTracePrintStream(stderr);
    std::unique_ptr<cValueControlsForm> form;
    std::unique_ptr<cPlainReadoutsForm> readouts;
    std::unique_ptr<cPumpThread> pump;
    if (controls > 0)
    {
        form = std::make_unique<cValueControlsForm>(controls);
        pump = std::make_unique<cPumpThread>();
    }
    else
        readouts = std::make_unique<cPlainReadoutsForm>();
    std::printf("ready\n");
    std::fflush(stdout);
    for (int request = std::getchar(); request == 't'; request = std::getchar())
    {
        cPumpThread::sSpan gui;
        double pumpSeconds = 0.0;
        if (form)
        {
            const cValueControlsForm::sTick tick = form->Tick(*pump);
            gui = tick.mGui;
            pumpSeconds = tick.mPump.mCpuSeconds;
        }
        else
            gui = readouts->Tick();
        std::printf("%.9f %.9f %.9f\n", gui.mCpuSeconds, gui.mSeconds, pumpSeconds);
        std::fflush(stdout);
    }
    std::printf("%s\n", !form || form->ShowsLastTick() ? "shows" : "wrong");
    std::fflush(stdout);
    return 0;
}
} // namespace ValueControlsBenchDetail

static void BM_ValueControlsTick(benchmark::State& state)
{
    using namespace ValueControlsBenchDetail;
    cValueControlsForm form(static_cast<int>(state.range(0)));
    cPumpThread pump;
    cPumpThread::sSpan pumpTotal;
    cPumpThread::sSpan guiTotal;
    for (auto _ : state)
    {
        const cValueControlsForm::sTick tick = form.Tick(pump);
        pumpTotal.mSeconds += tick.mPump.mSeconds;
        pumpTotal.mCpuSeconds += tick.mPump.mCpuSeconds;
        guiTotal.mSeconds += tick.mGui.mSeconds;
        guiTotal.mCpuSeconds += tick.mGui.mCpuSeconds;
        state.SetIterationTime(tick.mPump.mCpuSeconds + tick.mGui.mCpuSeconds);
    }
    // Where the tick's time goes: the pump thread's writing, the GUI
    // thread's work, by the wall clock and in processor time.
    const int ticks = std::max(form.Ticks(), 1);
    const double perTickMs = 1e3 / ticks;
    state.counters["pump_ms"] = benchmark::Counter(pumpTotal.mSeconds * perTickMs);
    state.counters["gui_ms"] = benchmark::Counter(guiTotal.mSeconds * perTickMs);
    state.counters["pump_cpu_ms"] = benchmark::Counter(pumpTotal.mCpuSeconds * perTickMs);
    state.counters["gui_cpu_ms"] = benchmark::Counter(guiTotal.mCpuSeconds * perTickMs);
    if (!form.ShowsLastTick())
        state.SkipWithError("a control does not show its last value");
    state.counters["controls"] = static_cast<double>(state.range(0));
    state.counters["window_px"] = form.Pixels();
    state.counters["ns_per_px"] = (pumpTotal.mCpuSeconds + guiTotal.mCpuSeconds) * 1e9 / ticks / form.Pixels();
}
BENCHMARK(BM_ValueControlsTick)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Arg(ValueControlsBenchDetail::cControls)
    ->Arg(4 * ValueControlsBenchDetail::cControls);

static void BM_PlainReadoutsTick(benchmark::State& state)
{
    using namespace ValueControlsBenchDetail;
    cPlainReadoutsForm readouts;
    double cpuSeconds = 0.0;
    for (auto _ : state)
    {
        const double seconds = readouts.Tick().mCpuSeconds;
        cpuSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["controls"] = cControls;
    state.counters["window_px"] = readouts.Pixels();
    state.counters["ns_per_px"] = cpuSeconds * 1e9 / std::max(readouts.Ticks(), 1) / readouts.Pixels();
}
BENCHMARK(BM_PlainReadoutsTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The larger form (four times the controls) beside the 200-control one.
static void BM_ValueControlsBesideSmallerForm(benchmark::State& state)
{
    using namespace ValueControlsBenchDetail;
    cPartnerProcess smaller(cControls);
    if (!smaller.Ready())
    {
        state.SkipWithError(smaller.Error().c_str());
        return;
    }
    cValueControlsForm larger(static_cast<int>(state.range(0)));
    cPumpThread pump;
    RunPaired(state, PairedTick(larger, pump), PartnerTick(smaller, state));
    EndPaired(state, larger.ShowsLastTick(), smaller);
    state.counters["controls"] = static_cast<double>(state.range(0));
}
// Its ticks differ more among themselves (which texts are drawn anew, which
// found drawn): a longer run for a steady median.
BENCHMARK(BM_ValueControlsBesideSmallerForm)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMicrosecond)
    ->Arg(4 * ValueControlsBenchDetail::cControls);

// The 200-control form beside the plain readouts.
static void BM_ValueControlsBesidePlainReadouts(benchmark::State& state)
{
    using namespace ValueControlsBenchDetail;
    cPartnerProcess readouts(0);
    if (!readouts.Ready())
    {
        state.SkipWithError(readouts.Error().c_str());
        return;
    }
    cValueControlsForm form(cControls);
    cPumpThread pump;
    RunPaired(state, PairedTick(form, pump), PartnerTick(readouts, state));
    EndPaired(state, form.ShowsLastTick(), readouts);
    state.counters["controls"] = cControls;
}
BENCHMARK(BM_ValueControlsBesidePlainReadouts)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cFontManager::Init(1.0f);
    // The project's painters, as the program installs them first thing: the
    // boxes then share their drawn backgrounds as in the program, where
    // without them each box held transparent stand-ins of its own.
    InstallProjectGraphics();
    if (const char* partner = std::getenv(ValueControlsBenchDetail::cPartnerVariable))
    {
        const int result = ValueControlsBenchDetail::RunPartner(std::atoi(partner));
        UninstallProjectGraphics();
        return result;
    }
    // For profiling: a run of a fixed number of ticks, so that two runs'
    // difference is the ticks' own work without the setting up.
    if (const char* ticks = std::getenv("VALUE_CONTROLS_TICKS"))
        benchmark::RegisterBenchmark("BM_ValueControlsTick/fixed", BM_ValueControlsTick)
            ->UseManualTime()
            ->Arg(ValueControlsBenchDetail::cControls)
            ->Arg(4 * ValueControlsBenchDetail::cControls)
            ->Iterations(std::max(1, std::atoi(ticks)));
    const int result = RunGuiBenchmarks(argc, argv);
    UninstallProjectGraphics();
    return result;
}
