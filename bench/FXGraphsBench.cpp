// The dynamic-EQ and multiband compressor graphs in their large sizes, both
// in one offscreen window, at metering rate: every band meter of both graphs
// changes in each cycle (the messages handed to the meter objects as the
// message pump would), then the GUI thread repaints what they asked for.
// In the same iterations: the same repaints with every flag clean (drawing
// only), and with everything marked dirty (all-pass functions, sections and
// every curve recomputed). "frame_us", "clean_us" and "all_us" per cycle,
// "ratio" the frame over the clean paint, "tick_%" the frame's share of a
// 20 ms tick, "goal_met" 1 under a fifth of the tick.

#include "BenchGraphSupport.h"
#include "BenchGuiMain.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompViews.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace FXGraphsBenchDetail
{
// One 20 ms tick in microseconds: the frame's mean time is divided by it for "tick_%", and a fifth
// of it, 4000 us, is the limit for "goal_met".
constexpr double cTickUs = 20000.0;

// The panels' grid lines (30 Hz to 10 kHz; the multiband grid adds 20 Hz) and gain lines.
constexpr unsigned short cMinorFreqs[] = {10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398,
                                          26007, 28702, 30615, 32098, 33310, 34335, 35223, 36005, 36707,
                                          41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
// These are 100 Hz, 1 kHz and 10 kHz in the graphs' logarithmic frequency words, by the legends
// below. A decade is about 15308 steps: 21398 + 15309 = 36707.
constexpr unsigned short cMajorFreqs[] = {21398, 36707, 52014};
constexpr int cMinorGains[] = {-12, -6, 6, 12};
constexpr int cMajorGains[] = {0};

// Both graphs' meters, every value new in each cycle.
void MeterCycle(cDynEQMeterNetObject& dynEQ, cMultiBCompMeterNetObject& multiBand, int cycle)
{
    for (UWORD band = 0; band < 4; ++band)
    {
        // The step of 37 per cycle shares no factor with 2400, so a band's value changes in every
        // cycle and repeats only after 2400 of them. The words run from -5808 to -3409; cycle 102
        // on band 0 gives 3774 % 2400 = 1374, thus -4434.
        DeliverMeterWord(dynEQ, UWORD(256 + band), short(-4608 + ((cycle * 37 + band * 11) % 2400) - 1200));
        // Zero or negative, down to -1999; 53 shares no factor with 2000, so here too neighbouring
        // cycles never deliver the same word.
        DeliverMeterWord(multiBand, UWORD(256 + band), short(-((cycle * 53 + band * 17) % 2000)));
    }
}
} // namespace FXGraphsBenchDetail

// The library may call this several times per argument while it looks for an iteration count, so
// each call builds its own window and widgets and undoes its global settings at the end.
static void BM_FXGraphsMeterFrameBesideCleanAndFullRecalculation(benchmark::State& state)
{
    using namespace FXGraphsBenchDetail;
    // The argument is the scale in tenths, as the library takes whole numbers: 15 gives 1.5.
    const double scale = state.range(0) / 10.0;
    cScreenScaling::SetScalingFactor(scale);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        // The counts are given by hand and must match the arrays. Starting one entry in skips
        // 10699, the 20 Hz line, which leaves 26 of the 27 minor frequencies.
        const sGainFreqGraphLineData dynEQLines(cMinorFreqs + 1, cMinorGains, cMajorFreqs, cMajorGains, 26, 4, 3, 1);
        const sGraphLegend freqLegends[] = {{16791, "50"}, {21398, "100"}, {26007, "200"}, {32098, "500"},
                                            {36707, "1k"}, {41314, "2k"},  {47406, "5k"},  {52014, "10k"}};
        const sGraphLegend gainLegends[] = {{-12, "-12"}, {-6, "-6"}, {0, "0"}, {6, "6"}, {12, "12"}};
        const sGainFreqGraphLineDataWithLegend dynEQScale(&dynEQLines, freqLegends, gainLegends, 8, 5);
        const sGraphStyleData dynEQStyle(cFontManager::Instance()->mScaledFont10, 0, 3, 1, 0, QColor(0, 112, 0),
                                         QColor(0, 160, 80), QColor(0, 0, 0), QColor(230, 230, 230));
        const sGainFreqGraphLineData multiBandLines(cMinorFreqs, cMinorGains, cMajorFreqs, cMajorGains, 27, 4, 3, 1);
        const sGraphStyleData multiBandStyle(cFontManager::Instance()->mScaledFont8, 0, 3, 1, 0, QColor(85, 85, 85),
                                             QColor(125, 125, 125), QColor(0, 0, 0), QColor(145, 145, 145));

        // Declared before the two graphs, which are its children: they are destroyed first and
        // leave their parent, so the window doesn't try to delete objects that live on the stack.
        QWidget window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        const QRect dynEQRect = cFXGUIIdentity::GetResizedRect(137, 5, 515, 262);
        const QRect multiBandRect = cFXGUIIdentity::GetResizedRect(103, 40, 573, 227);
        // Wide enough for both graphs side by side, so neither covers or clips the other and both
        // are painted in full.
        window.resize(dynEQRect.width() + multiBandRect.width(), std::max(dynEQRect.height(), multiBandRect.height()));
        cDynEQWidget dynEQ(nullptr, "Bench DynEQ 1 Meter Netobject", cDynEQWidget::DYN_EQ_MODE_NORMAL, &dynEQStyle,
                           &dynEQScale, &window);
        dynEQ.setGeometry(QRect(QPoint(0, 0), dynEQRect.size()));
        cMultiBCompWidget multiBand("Bench Multi Band Comp Four 1 Meter Netobject", cMultiBCompWidget::eMBCFourBand,
                                    &multiBandStyle, &multiBandLines, &window);
        multiBand.setGeometry(QRect(QPoint(dynEQRect.width(), 0), multiBandRect.size()));
        const UWORD freqs[] = {20000, 30000, 40000, 50000};
        for (int b = 0; b < 4; ++b)
        {
            dynEQ.SetFreq(b, freqs[b]);
            // The bands differ so that several curve shapes are computed: types 0, 1, 2, 0 and Q
            // words 256, 320, 384, 448.
            dynEQ.SetEQTypeAndQ(b, cDynEQBand::eDynEQBandType(b % 3), 256 + 64 * b);
            dynEQ.SetAboveBelow(b, true);
            dynEQ.SetThreshdBFS(b, -24.0);
            dynEQ.SetRatioG(b, b % 2 ? 0.4 : -0.4);
            dynEQ.SetEQBandIn(b, true);
            multiBand.SetMBCBandIn(UBYTE(b), true);
            multiBand.SetThreshold(UBYTE(b), -1536);
            multiBand.SetRatio(UBYTE(b), 22);
            multiBand.SetGain(UBYTE(b), 2.0 * b);
        }
        multiBand.SetMBCSlopeMode(MBC_SLOPE_24);
        // All three calls pass the same ascending crossovers, 100 Hz, 1 kHz and 10 kHz; they
        // differ only in the frequency named first.
        multiBand.SetFourBandFreqs(cMultiBCompWidget::eMBCFreq2, 21398, 36707, 52014);
        multiBand.SetFourBandFreqs(cMultiBCompWidget::eMBCFreq1, 21398, 36707, 52014);
        multiBand.SetFourBandFreqs(cMultiBCompWidget::eMBCFreq0, 21398, 36707, 52014);
        // Qt ignores update() on a hidden widget, so without this the timed repaints would draw
        // nothing.
        window.show();
        SettleGui();
        cDynEQMeterNetObject& dynEQMeter = *dynEQ.GetMeterNetObject();
        cMultiBCompMeterNetObject& multiBandMeter = *multiBand.GetOverallGainCurveWidget()->GetMeterNetObject();
        // Untimed cycles 0 to 100, painted by the settling below, so the first paint and these
        // changes don't fall into the first timed frame.
        for (int cycle = 0; cycle < 101; ++cycle)
            MeterCycle(dynEQMeter, multiBandMeter, cycle);
        SettleGui();

        // The timed cycles increment before use and so begin at 102, carrying on the sequence with
        // fresh values.
        int cycle = 101;
        double frameUs = 0;
        double cleanUs = 0;
        double allUs = 0;
        // The library's own time covers all three phases of an iteration together; only the
        // counters tell them apart.
        for (auto _ : state)
        {
            auto start = std::chrono::steady_clock::now();
            MeterCycle(dynEQMeter, multiBandMeter, ++cycle);
            SettleGui();
            frameUs += MicrosecondsSince(start);

            start = std::chrono::steady_clock::now();
            // No meter has changed since the last settling, so the repaints must be asked for by
            // hand.
            dynEQ.update();
            multiBand.GetCrossOverWidget()->update();
            multiBand.GetOverallGainCurveWidget()->update();
            SettleGui();
            cleanUs += MicrosecondsSince(start);

            start = std::chrono::steady_clock::now();
            for (int b = 0; b < dynEQ.GetNumberOfBands(); ++b)
            {
                dynEQ.RequestSPlaneCalculation(dynEQ.GetBand(b), false);
                dynEQ.GetBand(b)->SetStaticGainCalculationDirty();
            }
            for (int i = 0; i < multiBand.GetNumPEQBands(); ++i)
                multiBand.GetPEQBand(i)->SetSPlaneStructDirty();
            // A new meter cycle makes the metered parts change as well, on top of the marked
            // bands.
            MeterCycle(dynEQMeter, multiBandMeter, ++cycle);
            dynEQ.update();
            multiBand.GetCrossOverWidget()->update();
            multiBand.GetOverallGainCurveWidget()->update();
            SettleGui();
            allUs += MicrosecondsSince(start);
        }
        // Keeps the divisions below defined if no iteration ran.
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        frameUs /= n;
        cleanUs /= n;
        allUs /= n;
        state.counters["scale"] = scale;
        state.counters["frame_us"] = frameUs;
        state.counters["clean_us"] = cleanUs;
        state.counters["all_us"] = allUs;
        state.counters["ratio"] = cleanUs > 0 ? frameUs / cleanUs : 0.0;
        state.counters["tick_%"] = 100.0 * frameUs / cTickUs;
        // The limit itself misses the goal: 3999 us gives 1, 4000 us gives 0.
        state.counters["goal_met"] = frameUs < cTickUs / 5.0 ? 1 : 0;
    }
    // Called after the block has closed, so the widgets and their meter objects are gone before
    // the system they were created under is shut down.
    UninitialiseSyscall();
    cScreenScaling::SetScalingFactor(1.0);
}
BENCHMARK(BM_FXGraphsMeterFrameBesideCleanAndFullRecalculation)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The application object comes first because Qt needs one before fonts are used; the font
    // manager must then be ready before a benchmark takes its fonts.
    cBenchGuiApplication application(argc, argv);
    cFontManager::Init(1.0f);
    return RunGuiBenchmarks(argc, argv);
}
