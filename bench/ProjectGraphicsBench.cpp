// Painting cold, with the caches cleared before every round, each beside
// filling as many pixmaps of the same sizes with a plain colour:
// - a full screen of strips: 128 stereo meter halves with their scales and
//   backgrounds, 64 fader knobs and slots, and 128 button faces in three
//   states; the goal is one round within five 20 ms ticks;
// - a form's chrome: two titled panels, 8 tabs, 40 list items in 3 states,
//   16 icons and 24 rotary sets (off, on and disabled faces and the dial);
//   the goal is one round within three 20 ms ticks.
// Every element carries a style of its own, so that the cache paints each
// one: the worst case of a form shown for the first time.

#include "BenchProjectGuiMain.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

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

// A form's chrome.
std::vector<sElement> FormChrome()
{
    using F = cGraphicsFactory;
    std::vector<sElement> elements;
    int n = 0;
    const auto unique = [&n](const QString& style) { return style + QStringLiteral(" #%1").arg(n++); };
    elements.push_back({&F::GetPanel, QSize(480, 400),
                        unique(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"))});
    elements.push_back(
        {&F::GetPanel, QSize(300, 400), unique(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"))});
    for (int i = 0; i < 8; ++i)
    {
        const char* tab = i == 0   ? "DEFAULT_GLASS_TAB NORMAL_TAB ACTIVE"
                          : i == 7 ? "DEFAULT_GLASS_TAB LAST_TAB INACTIVE"
                                   : "DEFAULT_GLASS_TAB NORMAL_TAB INACTIVE";
        elements.push_back({&F::GetTabBackground, QSize(120, 36), unique(QString::fromLatin1(tab))});
    }
    for (int i = 0; i < 40; ++i)
        for (const char* item : {"LIST_ITEM", "LIST_ITEM SELECTED", "LIST_ITEM TOUCHED"})
            elements.push_back({&F::GetListboxItemBackground, QSize(240, 30), unique(QString::fromLatin1(item))});
    for (const char* icon :
         {"POWER", "WHITE_LOCK", "WHITE_USER", "BELL", "LF_SHELF", "LPASS", "HF_SHELF", "HPASS", "EDIT", "DOT_FILTER",
          "DELETE_BUTTON", "LOCK_BUTTON", "FILTER_BUTTON", "RECALL_BUTTON", "SWAP", "STORE"})
        elements.push_back({&F::GetIcon, QSize(32, 32), unique(QStringLiteral("ICON_") + QLatin1String(icon))});
    // The rotary image sets: eight colours at the three largest standard
    // sizes.
    const char* const colours[] = {"YELLOW", "RED", "BLUE", "GREEN", "MAGENTA", "CYAN", "GREY", "WHITE"};
    for (int size : {80, 40, 35})
        for (const char* colour : colours)
        {
            const QSize pixels(size, size);
            for (const char* face : {"*OFF*", "*ON*", "*DISABLED*"})
                elements.push_back({&F::GetRotary, pixels, unique(QLatin1String(colour) + QLatin1String(face))});
            elements.push_back({&F::GetRotaryDial, pixels, unique(QStringLiteral("DEFAULT"))});
        }
    return elements;
}

void PaintCold(benchmark::State& state, const std::vector<sElement>& elements)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    for (auto _ : state)
    {
        cache->ClearCache();
        for (const sElement& element : elements)
            benchmark::DoNotOptimize((cache->*element.mOperation)(element.mSize, element.mStyle));
    }
    state.counters["pixmaps"] = static_cast<double>(elements.size());
}

void FillPlainly(benchmark::State& state, const std::vector<sElement>& elements)
{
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

void BM_ProjectStripsCold(benchmark::State& state)
{
    PaintCold(state, Screen());
}
BENCHMARK(BM_ProjectStripsCold)->Unit(benchmark::kMillisecond);

void BM_PlainFillsSameSizes(benchmark::State& state)
{
    FillPlainly(state, Screen());
}
BENCHMARK(BM_PlainFillsSameSizes)->Unit(benchmark::kMillisecond);

void BM_FormChromeCold(benchmark::State& state)
{
    PaintCold(state, FormChrome());
}
BENCHMARK(BM_FormChromeCold)->Unit(benchmark::kMillisecond);

void BM_FormChromePlainFills(benchmark::State& state)
{
    FillPlainly(state, FormChrome());
}
BENCHMARK(BM_FormChromePlainFills)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cProjectFontManager>(argc, argv);
}
