// One 20 ms tick of an east page at scale 1.5: a first compressor block over
// a second one, every meter given a new level, the compressor graph a new
// threshold and the histogram a new value, then the page repainted. Beside
// it, in the same iteration, a plain widget of the page's size that fills
// as many meter bars, draws a pixmap where each graph and histogram stands
// and paints the same way. The goal: the tick's work under 20 % of a tick
// (4 ms), "goal_met" 1; "ratio" is the page over the plain widget.

#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/East/cEastComponentBlock.h"
#include "TouchScreen/Forms/East/cEastSpecialBlock.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>
#include <vector>

namespace EastPageTickBenchDetail
{
constexpr double cScale = 1.5;
constexpr double cTickMs = 20.0;
constexpr double cGoalShare = 0.2;

sSoftControlBlock Block(eSoftRotaryBlockType type)
{
    sSoftControlBlock block;
    block.mRotaryBlockType = type;
    block.mFollowMode = eSoftRotaryFollowSel;
    block.mFurtherValue1 = eRGBLEDCyan;
    block.mFurtherValue2 = eRGBLEDGreen;
    block.mFurtherValue3 = eRGBLEDRed;
    return block;
}

// The plain page: as many bars and pictures, painted by hand.
class cPlainPage : public QWidget
{
public:
    // Fills the pixmaps once here, so that the timed painting only draws them. A QPixmap needs the
    // GUI application to exist already.
    cPlainPage(const std::vector<QRect>& bars, const std::vector<QRect>& pictures, QSize size)
        : mBars(bars)
        , mPictures(pictures)
    {
        resize(size);
        for (const QRect& rect : mPictures)
        {
            QPixmap pixmap(rect.size());
            pixmap.fill(QColor(40, 60, 80));
            mPixmaps.push_back(pixmap);
        }
    }
    // Set from the tick counter before update(); the painting wraps it at 100.
    int mLevel = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(82, 87, 92));
        for (const QRect& bar : mBars)
        {
            // Integer share of the bar's height: a 200 pixel bar at level 150 gives 200 * 50 / 100
            // = 100 lit pixels. Moving the top edge down by the rest keeps the lit part at the
            // bottom.
            const int lit = bar.height() * (mLevel % 100) / 100;
            painter.fillRect(bar, Qt::black);
            painter.fillRect(bar.adjusted(0, bar.height() - lit, 0, 0), QColor(0, 200, 0));
        }
        for (size_t i = 0; i < mPictures.size(); ++i)
            painter.drawPixmap(mPictures[i].topLeft(), mPixmaps[i]);
    }

private:
    std::vector<QRect> mBars;
    std::vector<QRect> mPictures;
    // Runs parallel to mPictures: the same index gives the place and its pixmap.
    std::vector<QPixmap> mPixmaps;
};

// render() paints the widget and its visible children at once, without waiting for a paint event.
// The image must have the widget's size, or part of the picture is cut off.
void Paint(QWidget* widget, QImage& image)
{
    widget->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}
} // namespace EastPageTickBenchDetail

static void BM_EastPageTick(benchmark::State& state)
{
    using namespace EastPageTickBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        // Declared first in this scope so that it outlives the objects below; the utility holds
        // its address until the source is set back to null.
        cBenchUIConfiguration configuration;
        cProjectUIUtility::SetConfigurationSource(&configuration);
        cProjectUIUtility::Init();
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->Init();
        holder->InitialEnquiryComplete("", "");
        cTouchScreenServices services;
        services.SetUIManagerHolder(holder);
        DrainBenchTicksAndEvents();
        // The blocks follow a selected input, so that all they have is shown.
        holder->SetCurrentlySelectedChannel(holder->GetChannelManager()->GetChannel(eChannelStripInput, 0));
        DrainBenchTicksAndEvents();

        QWidget page;
        // 112 * 1.5 gives 168, and 541 * 1.5 = 811.5 is cut to 811. Each block gets 405 rows,
        // which leaves the page's last row uncovered.
        page.resize(int(112 * cScale), int(541 * cScale));
        auto* top = new cEastComponentBlock(services, 0, true, Block(eSoftRotaryBlockComp1),
                                            TOUCH_SCREEN_TYPE_PROCESSING, &page);
        auto* bottom = new cEastComponentBlock(services, 0, false, Block(eSoftRotaryBlockComp2),
                                               TOUCH_SCREEN_TYPE_PROCESSING, &page);
        top->setGeometry(0, 0, page.width(), int(270 * cScale));
        bottom->setGeometry(0, int(270 * cScale), page.width(), int(270 * cScale));
        top->ForceControls(true);
        bottom->ForceControls(true);
        page.show();
        DrainBenchTicksAndEvents();
        // Searched after the page is shown and events are drained, so that positions and sizes
        // have settled. findChildren goes through all levels and does not skip hidden widgets, so
        // these get a bar too.
        const QList<cMeterWidget*> meters = page.findChildren<cMeterWidget*>();
        const QList<cHistogramWidget*> histograms = page.findChildren<cHistogramWidget*>();
        // Used below without a null check, so the top block must be of a type that has a graph.
        // Only this one graph is driven and given a picture.
        cCompressorGraphWidget* graph = top->GetSpecialBlock()->GetCompressorGraph();

        std::vector<QRect> bars;
        // The meters sit deeper in the widget tree, so mapTo turns their own origin into page
        // coordinates.
        for (cMeterWidget* meter : meters)
            bars.push_back(QRect(meter->mapTo(&page, QPoint()), meter->size()));
        std::vector<QRect> pictures = {QRect(graph->mapTo(&page, QPoint()), graph->size())};
        for (cHistogramWidget* histogram : histograms)
            pictures.push_back(QRect(histogram->mapTo(&page, QPoint()), histogram->size()));
        cPlainPage plain(bars, pictures, page.size());
        plain.show();
        QImage pageImage(page.size(), QImage::Format_ARGB32_Premultiplied);
        QImage plainImage(plain.size(), QImage::Format_ARGB32_Premultiplied);

        double pageSeconds = 0.0;
        double plainSeconds = 0.0;
        int tick = 0;
        QElapsedTimer timer;
        for (auto _ : state)
        {
            ++tick;
            // Runs from -6400 to -1: tick 1 gives -6303 and tick 66 wraps to -6398. Neighbouring
            // ticks always differ, so no meter is handed the same level twice running.
            const GAIN level = GAIN(-6400 + (tick * 97) % 6400);
            timer.start();
            for (cMeterWidget* meter : meters)
                meter->NewMeterValueLog(level, level);
            for (cHistogramWidget* histogram : histograms)
                histogram->NewMeterValueLog(level, level);
            // Cycles through -40 to -1: tick 39 gives -1, tick 40 is back at -40.
            graph->SetThreshold(float(-40 + tick % 40));
            // Works off the updates queued by the new values inside the timed part, before the
            // explicit render. The plain page goes through the same two steps.
            QCoreApplication::processEvents();
            Paint(&page, pageImage);
            pageSeconds += double(timer.nsecsElapsed()) * 1e-9;
            timer.start();
            // Changed only after the page's time is taken, so the plain repaint counts towards its
            // own sum.
            plain.mLevel = tick;
            plain.update();
            QCoreApplication::processEvents();
            Paint(&plain, plainImage);
            plainSeconds += double(timer.nsecsElapsed()) * 1e-9;
        }
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        const double pageMs = 1000.0 * pageSeconds / n;
        const double plainMs = 1000.0 * plainSeconds / n;
        state.counters["page_ms"] = pageMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["ratio"] = plainMs > 0.0 ? pageMs / plainMs : 0.0;
        state.counters["tick_share"] = pageMs / cTickMs;
        state.counters["meters"] = double(meters.size());
        int shown = 0;
        // isVisible() also needs the ancestors to be shown, so children of a hidden widget are not
        // counted.
        for (const QWidget* child : page.findChildren<QWidget*>())
            shown += child->isVisible() ? 1 : 0;
        state.counters["shown_widgets"] = shown;
        // Strictly below: a mean of exactly 4 ms gives 0.
        state.counters["goal_met"] = pageMs < cGoalShare * cTickMs ? 1 : 0;
        // Deleted by hand while the manager still exists; left to the page, their parent, they
        // would go only at the end of the scope. Deleting a child takes it off its parent, so the
        // page does not delete it again.
        delete top;
        delete bottom;
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::CleanUp();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}
// The reported time covers both pages in an iteration; page_ms holds the east page's share.
BENCHMARK(BM_EastPageTick)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    // Set before any widget is built, along with the fonts and graphics.
    cScreenScaling::SetScalingFactor(EastPageTickBenchDetail::cScale);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}
