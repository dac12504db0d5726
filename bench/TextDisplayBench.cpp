// Text displays against Qt's QLabel: 200 of each in one offscreen window,
// every text changed on every tick, then the window painted. One iteration
// is one 20 ms tick's work; the goal is under a quarter of the tick and no
// slower than the labels.

#include "BenchGuiMain.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int cWidgets = 200;
// With 200 widgets this fills 20 rows of 10, so the window below is 700 by 400 pixels.
constexpr int cColumns = 10;

// Values run from -60.0 to 59.9 and wrap. Each tick moves a widget's value on by 7 tenths, so its
// text differs from the one before: index 0 shows "-60.0 dB" at tick 0 and "-59.3 dB" at tick 1.
QString TickText(int tick, int index)
{
    return QString::number(((tick * 7 + index) % 1200 - 600) / 10.0, 'f', 1) + QStringLiteral(" dB");
}

// Callers name tWidget because it can't be deduced; make must parent the widget to the window it
// is given, which deletes it on return.
template<class tWidget, class tMake, class tSet>
void BenchTick(benchmark::State& state, tMake make, tSet set)
{
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QGridLayout* grid = new QGridLayout(&window);
    std::vector<tWidget*> widgets;
    for (int i = 0; i < cWidgets; ++i)
    {
        tWidget* widget = make(&window);
        grid->addWidget(widget, i / cColumns, i % cColumns);
        widgets.push_back(widget);
    }
    window.resize(cColumns * 70, (cWidgets / cColumns) * 20);
    window.show();
    // Handles the events from showing the window before timing starts.
    QCoreApplication::processEvents();

    QImage target(window.size(), QImage::Format_ARGB32_Premultiplied);
    int tick = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < cWidgets; ++i)
            set(widgets[i], TickText(tick, i));
        // Delivers what the new texts posted, such as layout requests, so that work is timed with
        // the tick and done before the render.
        QCoreApplication::processEvents();
        window.render(&target);
        ++tick;
    }
    state.counters["widgets"] = cWidgets;
}
} // namespace

static void BM_TextDisplaysTick(benchmark::State& state)
{
    cFontManager::Init(1.0f);
    // The lambda holds this by reference, which is valid because BenchTick returns before it goes
    // out of scope.
    const sFontStyle style = cFontManager::Instance()->mBlack10;
    BenchTick<cTextDisplay>(
        state, [&style](QWidget* parent) { return new cTextDisplay(QString(), style, parent); },
        [](cTextDisplay* display, const QString& text) { display->SetText(text); });
}
BENCHMARK(BM_TextDisplaysTick)->Unit(benchmark::kMicrosecond);

static void BM_QLabelsTick(benchmark::State& state)
{
    cFontManager::Init(1.0f);
    const QFont font = cFontManager::Instance()->mScaledFont10.mFont;
    BenchTick<QLabel>(
        state,
        [&font](QWidget* parent) {
            QLabel* label = new QLabel(parent);
            label->setFont(font);
            label->setAlignment(Qt::AlignCenter);
            return label;
        },
        [](QLabel* label, const QString& text) { label->setText(text); });
}
BENCHMARK(BM_QLabelsTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    const int result = RunGuiBenchmarks(argc, argv);
    // Runs after the last benchmark, while the application object still exists.
    cFontManager::Cleanup();
    return result;
}
