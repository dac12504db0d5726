// Painting a full screen of strips cold, with the caches cleared before
// every round: 128 stereo meter halves with their scales and backgrounds,
// 64 fader knobs and slots, and 128 button faces in three states; beside
// it, filling as many pixmaps of the same sizes with a plain colour. The
// goal is one round within five 20 ms ticks.

#include "BenchGuiMain.h"
#include "QtGUIComponents/Widgets/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/cScreenScaling.h"
#include "QtGUIComponents/Widgets/cSwitchImages.h"
#include "ZEMQtGUIComponents/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/cProjectFontManager.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
const QSize cMeterSize(6, 220);
const QSize cKnobSize(40, 60);
const QSize cSlotSize(40, 300);
const QSize cButtonSize(80, 40);
constexpr int cMeterHalves = 128;
constexpr int cFaders = 64;
constexpr int cButtons = 128;

struct sElement
{
    QPixmap (cGraphicsFactory::*mOperation)(QSize, QString);
    QSize mSize;
    QString mStyle;
};

// Every element of the screen, each with a style of its own so that the
// cache paints every one (strip n carries its number in an unused token).
std::vector<sElement> Screen()
{
    std::vector<sElement> elements;
    for (int i = 0; i < cMeterHalves; ++i)
    {
        const QString side = i % 2 == 0 ? QStringLiteral(" LEFT ") : QStringLiteral(" RIGHT ");
        const QString style = QStringLiteral("METER_STEREO_STYLE_DEFAULT%1Min:**-10240** Max:**3840** "
                                             "ACTIVE_NUMERICAL_SCALE STRIP%2")
                                  .arg(side)
                                  .arg(i);
        // The cache keys by size and style only: the background, one size
        // larger, is an entry of its own.
        elements.push_back({&cGraphicsFactory::GetStereoMeterBorderedBackground, cMeterSize + QSize(2, 2), style});
        elements.push_back({&cGraphicsFactory::GetScaledStereoMeter, cMeterSize, style});
    }
    for (int i = 0; i < cFaders; ++i)
    {
        elements.push_back(
            {&cGraphicsFactory::GetFaderKnob, cKnobSize, QStringLiteral("FADER_STYLE_DEFAULT ACTIVE STRIP%1").arg(i)});
        elements.push_back(
            {&cGraphicsFactory::GetFaderSlot, cSlotSize, QStringLiteral("FADER_STYLE_DEFAULT ACTIVE STRIP%1").arg(i)});
    }
    for (int i = 0; i < cButtons; ++i)
        for (const char* state : {" *OFF*", " *OFF*DOWN*", " *OFF*DISABLED*"})
            elements.push_back({&cGraphicsFactory::GetButtonPixmap, cButtonSize,
                                QStringLiteral("LATCHING_GREY_GREEN STRIP%1").arg(i) + QLatin1String(state)});
    return elements;
}

void BM_ProjectStripsCold(benchmark::State& state)
{
    const std::vector<sElement> elements = Screen();
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    for (auto _ : state)
    {
        cache->ClearCache();
        for (const sElement& element : elements)
            benchmark::DoNotOptimize((cache->*element.mOperation)(element.mSize, element.mStyle));
    }
    state.counters["pixmaps"] = static_cast<double>(elements.size());
}
BENCHMARK(BM_ProjectStripsCold)->Unit(benchmark::kMillisecond);

void BM_PlainFillsSameSizes(benchmark::State& state)
{
    const std::vector<sElement> elements = Screen();
    for (auto _ : state)
    {
        for (const sElement& element : elements)
        {
            QPixmap pixmap(element.mSize);
            pixmap.fill(QColor(30, 30, 30));
            benchmark::DoNotOptimize(pixmap);
        }
    }
    state.counters["pixmaps"] = static_cast<double>(elements.size());
}
BENCHMARK(BM_PlainFillsSameSizes)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cProjectFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunGuiBenchmarks(argc, argv);
    UninstallProjectGraphics();
    cProjectFontManager::Cleanup();
    return result;
}
