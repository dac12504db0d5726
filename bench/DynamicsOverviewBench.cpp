// The dynamics unit's overview at metering rate: the dynamic-EQ graph above
// the multiband graph (both 665 x 260), with the eight band threshold meters
// and the input and output meters beside them, in one offscreen window. On
// every 20 ms tick all 18 meter points of the unit change: a worker thread
// hands them to the graphs' meter objects and the meters, as the message
// pump does, then the GUI thread paints what they asked for. In the same
// iterations the baseline: one plain QWidget drawing the same polylines and
// fills (the graphs' own curves) and the same ten bars. "tick_us" and
// "plain_us" per tick, "ratio" the tick over the baseline, "tick_%" the
// tick's share of 20 ms, "goal_met" 1 under a quarter of the tick.

#include "BenchGraphSupport.h"
#include "BenchGuiMain.h"
#include "BenchMeterSupport.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQMeterNetObject.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQWidget.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsMultiBCompViews.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsMultiBCompWidget.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsThresholdMeterWidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace DynamicsOverviewBenchDetail
{
constexpr double cTickUs = 20000.0;
constexpr int cGraphWidth = 665;
constexpr int cGraphHeight = 260;
constexpr int cThresholdMeters = 8;

// The legends in the benchmark label word 21398 as "100", 36707 as "1k" and 52014 as "10k". A
// tenfold step in frequency is therefore about 15308 words, and the scale is logarithmic.
constexpr unsigned short cMinorFreqs[] = {10699, 15307, 21398, 26007, 32098, 41314, 47406, 52014};
constexpr unsigned short cMajorFreqs[] = {36707};
constexpr int cMinorGains[] = {-12, -6, 6, 12};
constexpr int cMajorGains[] = {0};

// Gives a level from -6000 to -1001 that moves by 53 per tick, so no point keeps its value from
// one tick to the next. The factor 29 keeps the 18 points apart within a tick. Tick 8, point 17
// gives 424 + 493 = 917, hence -5083.
short Level(int tick, int point)
{
    return short(-6000 + (tick * 53 + point * 29) % 5000);
}

// The baseline: the graphs' curves and the meters' bars, drawn plainly.
class cPlainOverview : public QWidget
{
public:
    std::vector<std::pair<QPolygonF, QColor>> mLines;
    std::vector<std::pair<QPainterPath, QColor>> mFills;
    std::vector<QRect> mBars;
    // Lit height in pixels of the bar at the same index in mBars; the two vectors must stay
    // equally long, since painting indexes both with one counter.
    std::vector<int> mLit;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::black);
        // Fills go down first so that the curves stay visible on top of them.
        for (const auto& [path, colour] : mFills)
            painter.fillPath(path, colour);
        for (const auto& [line, colour] : mLines)
        {
            painter.setPen(colour);
            painter.drawPolyline(line);
        }
        // Moving only the top edge down makes a bar grow from its bottom. With a height of 75 and
        // 11 lit, the top drops by 64; with 0 lit the rectangle is empty and nothing is drawn.
        for (size_t i = 0; i < mBars.size(); ++i)
            painter.fillRect(mBars[i].adjusted(0, mBars[i].height() - mLit[i], 0, 0), Qt::green);
    }
};

// Takes one row per pixel column: the index is x and the value is y, shifted by top into the
// coordinates of the whole window.
QPolygonF Polyline(const std::vector<double>& rows, double top)
{
    QPolygonF line;
    for (size_t i = 0; i < rows.size(); ++i)
        line << QPointF(double(i), top + rows[i]);
    return line;
}

// Closes the area between a curve and the horizontal line at base. The rows must not be empty,
// because front() and size() - 1 both rely on a first element.
QPainterPath Fill(const std::vector<double>& rows, double top, double base)
{
    QPainterPath path;
    path.moveTo(0, top + rows.front());
    for (size_t i = 1; i < rows.size(); ++i)
        path.lineTo(double(i), top + rows[i]);
    path.lineTo(double(rows.size() - 1), base);
    path.lineTo(0, base);
    path.closeSubpath();
    return path;
}
} // namespace DynamicsOverviewBenchDetail

static void BM_DynamicsOverviewMeterTickBesidePlainWidget(benchmark::State& state)
{
    using namespace DynamicsOverviewBenchDetail;
    // Must precede everything in the block below, whose closing brace destroys the widgets and
    // workers before UninitialiseSyscall runs.
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        // The trailing 8, 4, 1 and 1 are the lengths of the four arrays, in the order passed;
        // change them together with the arrays.
        const sGainFreqGraphLineData lines(cMinorFreqs, cMinorGains, cMajorFreqs, cMajorGains, 8, 4, 1, 1);
        const sGraphLegend freqLegends[] = {{21398, "100"}, {36707, "1k"}, {52014, "10k"}};
        const sGraphLegend gainLegends[] = {{-12, "-12"}, {0, "0"}, {12, "12"}};
        const sGainFreqGraphLineDataWithLegend scale(&lines, freqLegends, gainLegends, 3, 3);
        const sGraphStyleData style(cFontManager::Instance()->mScaledFont8, 0, 3, 1, 0, QColor(85, 85, 85),
                                    QColor(125, 125, 125), QColor(0, 0, 0), QColor(145, 145, 145));

        // Declared before the two graphs, which are its children but live on the stack. They are
        // destroyed first and detach themselves; in the reverse order the window would try to
        // delete them.
        QWidget window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        // The 200 extra columns to the right of the graphs hold the meters.
        window.resize(cGraphWidth + 200, 2 * cGraphHeight);
        cDynamicsDynEQWidget dynEQ(nullptr, nullptr, *cFontManager::Instance(), "Bench Dyn 01 DynEQ Meter Netobject",
                                   &style, &scale, &window);
        dynEQ.setGeometry(0, 0, cGraphWidth, cGraphHeight);
        cDynamicsMultiBCompWidget multiBand(nullptr, nullptr, nullptr, *cFontManager::Instance(),
                                            "Bench Dyn 01 MBC Meter Netobject", &style, &scale, &window);
        multiBand.setGeometry(0, cGraphHeight, cGraphWidth, cGraphHeight);
        const UWORD freqs[] = {21398, 30000, 40000, 50000};
        // Switches on all four bands of both graphs with differing settings, so that each band has
        // a curve to compute and paint. The ratios alternate in sign, and the type repeats after
        // three, so band 3 has the type of band 0.
        for (int b = 0; b < 4; ++b)
        {
            const auto band = eOctiveDynEQBandSubType(b);
            dynEQ.SetFreq(band, freqs[b]);
            dynEQ.SetEQTypeAndQ(band, cDynamicsDynEQBand::eOctiveDynEQBandType(b % 3), 256 + 64 * b);
            dynEQ.SetAboveBelow(band, true);
            dynEQ.SetThreshdBFS(band, -24.0);
            dynEQ.SetRatioG(band, b % 2 ? 0.4 : -0.4, UBYTE(54 + (b % 2 ? 20 : -20)));
            dynEQ.SetEQBandIn(band, true);
            const auto mbcBand = eOctiveMBCBandSubType(b);
            multiBand.SetMBCBandIn(mbcBand, true);
            multiBand.SetThreshold(mbcBand, -20.0 * 256);
            multiBand.SetRatio(mbcBand, 22);
            multiBand.SetGain(mbcBand, UWORD(32768 + 20 * b));
        }
        multiBand.SetMBCSlopeMode(MBC_SLOPE_24);
        multiBand.SetBandFreqs(DYN_MBC_FREQ_3, 10699, 10699, 52014);
        multiBand.SetBandFreqs(DYN_MBC_FREQ_2, 10699, 36707, 52014);
        multiBand.SetBandFreqs(DYN_MBC_FREQ_1, 21398, 36707, 52014);
        dynEQ.SetDrawDragPoints(true);
        multiBand.SetDrawDragPoints(true);

        std::vector<cDynamicsThresholdMeterWidget*> thresholds;
        for (int i = 0; i < cThresholdMeters; ++i)
        {
            // The window owns these meters as their parent; the vector only keeps pointers for the
            // worker.
            auto* meter = new cDynamicsThresholdMeterWidget(-18432, 768, cGraphicsFactory::Instance(), &window);
            // Two rows of four, one row level with each graph. Meter 5 lands in column 1 of row 1,
            // at x = 695 and y = 280.
            meter->setGeometry(cGraphWidth + 10 + (i % 4) * 20, (i / 4) * cGraphHeight + 20, 15, 75);
            meter->SetConnected(true);
            meter->SetThreshold(short(-2000 * (i % 4)));
            thresholds.push_back(meter);
        }
        std::vector<cMeterWidget*> inOut;
        for (int i = 0; i < 2; ++i)
        {
            auto* meter = new cMeterWidget(&window);
            meter->Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, 0);
            meter->SetConnected(true);
            meter->setGeometry(cGraphWidth + 100 + i * 20, 125, 10, 77);
            inOut.push_back(meter);
        }
        window.show();
        SettleGui();

        cDynamicsDynEQMeterNetObject& dynEQMeter = *dynEQ.GetMeterNetObject();
        cDynamicsMultiBCompMeterNetObject& multiBandMeter = *multiBand.GetGainCurveWidget()->GetMeterNetObject();
        // The 18 points: 4 multiband thresholds, 4 gain reductions, 4 dynamic-EQ thresholds, 4 band gains, in, out.
        cTickWorker worker([&](int tick) {
            // Level points 0 to 3, 8 to 11 and 16 to 17 go to the meters, while the graphs get
            // ranges of their own: gain reductions from -1999 to 0 and band gains from -5808 to
            // -3409. At tick 8, band 3 receives -347 and -5441.
            for (UWORD band = 0; band < 4; ++band)
            {
                thresholds[band]->NewMeterValueLog(Level(tick, band), Level(tick, band));
                DeliverMeterWord(multiBandMeter, UWORD(256 + band), short(-((tick * 37 + band * 17) % 2000)));
                thresholds[4 + band]->NewMeterValueLog(Level(tick, 8 + band), Level(tick, 8 + band));
                DeliverMeterWord(dynEQMeter, UWORD(256 + band), short(-4608 + ((tick * 41 + band * 13) % 2400) - 1200));
            }
            for (int i = 0; i < 2; ++i)
                inOut[size_t(i)]->NewMeterValueLog(Level(tick, 16 + i), Level(tick, 16 + i));
        });
        // These untimed ticks give the dynamic curves real meter values before the baseline copies
        // them, and keep the first paints out of the measurement.
        for (int tick = 0; tick < 8; ++tick)
        {
            worker.Tick(tick);
            SettleGui();
        }

        // The baseline draws the graphs' own curves as they stand now.
        cPlainOverview plain;
        plain.setAttribute(Qt::WA_DontShowOnScreen);
        plain.resize(window.size());
        // The curves are copied once and stay frozen; later ticks change only the bars. The
        // dynamic-EQ graph starts at y = 0, so its rows need no offset.
        for (int b = 0; b < 4; ++b)
        {
            const cDynamicsDynEQBand& band = *dynEQ.GetBand(b);
            plain.mFills.push_back({Fill(band.mDynamicCurve, 0, dynEQ.GetZerodBY()), band.mFillPeakColour});
            plain.mLines.push_back({Polyline(band.mStaticCurve, 0), band.mCurveColour});
            const cDynamicsMultiBCompBand& mbc = *multiBand.GetBand(b);
            // The geometry is relative to the parent widget, so the height of the upper graph is
            // added to reach window coordinates. The fill then runs down to the window's bottom
            // edge at 520.
            const double crossTop = multiBand.GetCrossOverWidget()->geometry().top() + cGraphHeight;
            plain.mFills.push_back({Fill(mbc.mCrossoverRows, crossTop, 2 * cGraphHeight), mbc.mFillTopColour});
        }
        const auto& view = *multiBand.GetGainCurveWidget();
        plain.mFills.push_back(
            {Fill(view.GetDynamicRows(), cGraphHeight, cGraphHeight + view.GetZerodBRow()), QColor(255, 57, 0, 150)});
        plain.mLines.push_back({Polyline(view.GetPotentialRows(), cGraphHeight), QColor(0, 89, 89)});
        plain.mLines.push_back({Polyline(view.GetStaticRows(), cGraphHeight), QColor(200, 200, 0)});
        for (int i = 0; i < 10; ++i)
        {
            plain.mBars.emplace_back(cGraphWidth + 10 + i * 18, 20, 15, 75);
            plain.mLit.push_back(0);
        }
        plain.show();
        SettleGui();
        cTickWorker plainWorker([&plain](int tick) {
            // Scales the 5000 possible levels to 0 to 74 pixels by integer division. Tick 9, point
            // 9 is 738 above the minimum, which gives 55350 / 5000 = 11.
            for (int i = 0; i < 10; ++i)
                plain.mLit[size_t(i)] = (Level(tick, i) + 6000) * 75 / 5000;
        });

        // Continues beyond the warm-up ticks 0 to 7, so the first timed tick, number 9, still
        // brings new values.
        int tick = 8;
        double tickUs = 0;
        double plainUs = 0;
        // The library's own time covers both halves of an iteration; only the two sums kept here
        // separate the overview from the baseline.
        for (auto _ : state)
        {
            auto start = std::chrono::steady_clock::now();
            worker.Tick(++tick);
            SettleGui();
            tickUs += MicrosecondsSince(start);

            start = std::chrono::steady_clock::now();
            // Uses the tick number already advanced above, so both halves handle the same tick.
            plainWorker.Tick(tick);
            // Writing mLit asks for no repaint, so the update is requested here; it covers the
            // whole widget and redraws the curves too.
            plain.update();
            SettleGui();
            plainUs += MicrosecondsSince(start);
        }
        // Falls back to 1 so that a run without iterations does not divide by zero.
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        tickUs /= n;
        plainUs /= n;
        state.counters["meter_points"] = 18;
        state.counters["tick_us"] = tickUs;
        state.counters["plain_us"] = plainUs;
        state.counters["ratio"] = plainUs > 0 ? tickUs / plainUs : 0.0;
        state.counters["tick_%"] = 100.0 * tickUs / cTickUs;
        // The comparison is strict: 4000 us gives 20 % and meets the goal, while exactly 5000 us
        // does not.
        state.counters["goal_met"] = tickUs < cTickUs / 4.0 ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_DynamicsOverviewMeterTickBesidePlainWidget)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts and widgets are made. The font manager and the
    // scaling follow before any benchmark runs, since the benchmark body fetches its fonts through
    // cFontManager::Instance().
    cBenchGuiApplication application(argc, argv);
    cFontManager::Init(1.0f);
    cScreenScaling::SetScalingFactor(1.0);
    return RunGuiBenchmarks(argc, argv);
}
