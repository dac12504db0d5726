// The EQ displays' arched value boxes against a plain widget: 48 custom value
// widgets (needles and filled segments, as the south-screen EQ shows them for
// 16 bands) in one offscreen window, each given a new position on every tick,
// which rebuilds its slider path and asks for its repaint; the baseline is one
// QWidget that strokes the same 48 arcs and needles by hand. One iteration is
// one 20 ms tick's work; the goal is under a quarter of the tick.

#include "BenchProjectGuiMain.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMQtGUIComponents/Controls/cCustomValueWidget.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace ValueDisplayBenchDetail
{
constexpr int cWidgets = 48;
constexpr int cColumns = 12;
constexpr int cWidth = 80;
constexpr int cHeight = 40;

float TickPosition(int tick, int index)
{
    return static_cast<float>((tick * 37 + index * 11) % 101) / 100.0f;
}

// Width (segment, yellow), frequency (needle, green), gain (needle, red).
struct sKind
{
    bool mFill;
    const char* mStyle;
};
constexpr sKind cKinds[] = {{true, "YELLOW_NO_LR"}, {false, "GREEN_NO_LR"}, {false, "RED_NO_LR"}};

// The baseline: each cell's arch and its needle or segment, stroked by hand.
class cPlainArches : public QWidget
{
public:
    std::vector<float> mPositions = std::vector<float>(cWidgets);

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double r = (cWidth / 2 - 8) / 0.5;
        for (int i = 0; i < cWidgets; ++i)
        {
            const QPointF origin((i % cColumns) * (cWidth + 2), (i / cColumns) * (cHeight + 2));
            const QRectF circle(origin.x() + cWidth / 2 - r, origin.y() + 4, 2 * r, 2 * r);
            painter.fillRect(QRectF(origin, QSizeF(cWidth, cHeight)), QColor(30, 30, 30));
            QPainterPath arc;
            arc.arcMoveTo(circle, 120);
            arc.arcTo(circle, 120, -60);
            painter.strokePath(arc, QPen(QColor(90, 90, 90), 8));
            const sKind& kind = cKinds[i % 3];
            const double degrees = 120 - 60 * mPositions[i];
            QPainterPath mark;
            if (kind.mFill)
            {
                mark.arcMoveTo(circle, 120);
                mark.arcTo(circle, 120, degrees - 120);
            }
            else
            {
                mark.arcMoveTo(circle, degrees);
                mark.lineTo(circle.center());
            }
            painter.save();
            painter.setClipRect(QRectF(origin, QSizeF(cWidth, 12)));
            painter.strokePath(mark, QPen(QColor(0, 255, 0), 8, Qt::SolidLine, Qt::SquareCap));
            painter.restore();
        }
    }
};
} // namespace ValueDisplayBenchDetail

static void BM_CustomValueWidgetsTick(benchmark::State& state)
{
    using namespace ValueDisplayBenchDetail;
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QGridLayout* grid = new QGridLayout(&window);
    grid->setSpacing(2);
    const sFontStyle& style = cFontManager::Instance()->mWhite12;
    std::vector<cCustomValueWidget*> widgets;
    for (int i = 0; i < cWidgets; ++i)
    {
        const sKind& kind = cKinds[i % 3];
        auto* widget =
            new cCustomValueWidget(style, QSize(cWidth, cHeight), cValueWidgetBase::SLIDER_BOX, kind.mFill, &window);
        widget->SetCustomStyle(QString::fromLatin1(kind.mStyle));
        widget->UpdateSizes();
        grid->addWidget(widget, i / cColumns, i % cColumns);
        widgets.push_back(widget);
    }
    window.show();
    SettleGui();

    int tick = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < cWidgets; ++i)
            widgets[i]->UpdateToPos(TickPosition(tick, i));
        ++tick;
        SettleGui();
    }
    // The last tick's positions must be the ones on show.
    for (int i = 0; i < cWidgets; ++i)
    {
        if (widgets[i]->GetPosition() != TickPosition(tick - 1, i) || widgets[i]->GetSliderPath() == nullptr)
        {
            state.SkipWithError("a widget does not show its last position");
            break;
        }
    }
    state.counters["widgets"] = cWidgets;
}
BENCHMARK(BM_CustomValueWidgetsTick)->Unit(benchmark::kMicrosecond);

static void BM_PlainArchesTick(benchmark::State& state)
{
    using namespace ValueDisplayBenchDetail;
    cPlainArches arches;
    arches.setAttribute(Qt::WA_DontShowOnScreen);
    arches.resize(cColumns * (cWidth + 2), (cWidgets / cColumns) * (cHeight + 2));
    arches.show();
    SettleGui();

    int tick = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < cWidgets; ++i)
            arches.mPositions[i] = TickPosition(tick, i);
        ++tick;
        arches.update();
        SettleGui();
    }
    state.counters["widgets"] = cWidgets;
}
BENCHMARK(BM_PlainArchesTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cProjectFontManager>(argc, argv);
}
