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

#include "BenchGuiMain.h"
#include "BenchSupport.h"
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
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
} // namespace ValueControlsBenchDetail

static void BM_ValueControlsTick(benchmark::State& state)
{
    using namespace ValueControlsBenchDetail;
    const int controlCount = static_cast<int>(state.range(0));
    const cKVCCFormat format(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QGridLayout* grid = new QGridLayout(&window);
    grid->setSpacing(2);
    std::vector<cUserControl*> controls;
    std::vector<std::unique_ptr<cKVCCValueInterpreterQObject>> interpreters;
    const sFontStyle& style = cFontManager::Instance()->mWhite12;
    for (int i = 0; i < controlCount; ++i)
    {
        auto interpreter = std::make_unique<cKVCCValueInterpreterQObject>(0, &format, nullptr);
        cUserControl* control = nullptr;
        if (i % 2 == 0)
        {
            auto* knob = new cRotaryValueWidget(style, &window);
            knob->ConnectToValueInterpreter(interpreter.get());
            control = knob;
        }
        else
        {
            auto* box = new cValueWidget(style, QSize(60, 40), cValueWidgetBase::SLIDER_BOX, &window);
            box->ConnectToValueInterpreter(interpreter.get());
            control = box;
        }
        control->setFixedSize(60, 40);
        grid->addWidget(control, i / cColumns, i % cColumns);
        controls.push_back(control);
        interpreters.push_back(std::move(interpreter));
    }
    window.show();
    SettleGui();

    cPumpThread pump;
    int tick = 0;
    auto writeTick = [&] {
        for (int i = 0; i < controlCount; ++i)
        {
            const UWORD value = TickValue(tick, i);
            interpreters[i]->EmitInterpretedValue(value);
            controls[i]->UpdateToPos(value / 65535.0f);
        }
    };
    cPumpThread::sSpan pumpTotal;
    cPumpThread::sSpan guiTotal;
    for (auto _ : state)
    {
        const cPumpThread::sSpan pumpSpan = pump.RunAndWait(writeTick);
        ++tick;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        SettleGui();
        const double guiCpuSeconds = ThreadCpuSeconds() - cpuStart;
        pumpTotal.mSeconds += pumpSpan.mSeconds;
        pumpTotal.mCpuSeconds += pumpSpan.mCpuSeconds;
        guiTotal.mSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        guiTotal.mCpuSeconds += guiCpuSeconds;
        state.SetIterationTime(pumpSpan.mCpuSeconds + guiCpuSeconds);
    }
    // Where the tick's time goes: the pump thread's writing, the GUI
    // thread's work, by the wall clock and in processor time.
    const double perTickMs = 1e3 / std::max(tick, 1);
    state.counters["pump_ms"] = benchmark::Counter(pumpTotal.mSeconds * perTickMs);
    state.counters["gui_ms"] = benchmark::Counter(guiTotal.mSeconds * perTickMs);
    state.counters["pump_cpu_ms"] = benchmark::Counter(pumpTotal.mCpuSeconds * perTickMs);
    state.counters["gui_cpu_ms"] = benchmark::Counter(guiTotal.mCpuSeconds * perTickMs);
    // The last tick's values must be on show, formatted, at their positions.
    for (int i = 0; i < controlCount; ++i)
    {
        const UWORD value = TickValue(tick - 1, i);
        const QString expected = format.InterpretValue(value, 1.0).mValue;
        const float position = i % 2 == 0 ? static_cast<cRotaryValueWidget*>(controls[i])->GetPosition()
                                          : static_cast<cValueWidget*>(controls[i])->GetPosition();
        if (controls[i]->GetTextDisplay()->GetText() != expected || position != value / 65535.0f)
        {
            state.SkipWithError("a control does not show its last value");
            break;
        }
    }
    state.counters["controls"] = controlCount;
    const double pixels = static_cast<double>(window.width()) * window.height();
    state.counters["window_px"] = pixels;
    state.counters["ns_per_px"] = (pumpTotal.mCpuSeconds + guiTotal.mCpuSeconds) * 1e9 / std::max(tick, 1) / pixels;
}
BENCHMARK(BM_ValueControlsTick)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Arg(ValueControlsBenchDetail::cControls)
    ->Arg(4 * ValueControlsBenchDetail::cControls);

static void BM_PlainReadoutsTick(benchmark::State& state)
{
    using namespace ValueControlsBenchDetail;
    cPlainReadouts readouts;
    readouts.setAttribute(Qt::WA_DontShowOnScreen);
    readouts.resize(cColumns * 62, (cControls / cColumns) * 42);
    readouts.show();
    SettleGui();

    int tick = 0;
    double cpuSeconds = 0.0;
    for (auto _ : state)
    {
        const double cpuStart = ThreadCpuSeconds();
        for (int i = 0; i < cControls; ++i)
            readouts.mTexts[i] = QString::number(TickValue(tick, i) / 256.0 - 128.0, 'f', 1);
        ++tick;
        readouts.update();
        SettleGui();
        const double seconds = ThreadCpuSeconds() - cpuStart;
        cpuSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["controls"] = cControls;
    const double pixels = static_cast<double>(readouts.width()) * readouts.height();
    state.counters["window_px"] = pixels;
    state.counters["ns_per_px"] = cpuSeconds * 1e9 / std::max(tick, 1) / pixels;
}
BENCHMARK(BM_PlainReadoutsTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cFontManager::Init(1.0f);
    // For profiling: a run of a fixed number of ticks, so that two runs'
    // difference is the ticks' own work without the setting up.
    if (const char* ticks = std::getenv("VALUE_CONTROLS_TICKS"))
        benchmark::RegisterBenchmark("BM_ValueControlsTick/fixed", BM_ValueControlsTick)
            ->UseManualTime()
            ->Arg(ValueControlsBenchDetail::cControls)
            ->Arg(4 * ValueControlsBenchDetail::cControls)
            ->Iterations(std::max(1, std::atoi(ticks)));
    return RunGuiBenchmarks(argc, argv);
}
