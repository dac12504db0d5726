// The sonogram form at metering rate: each iteration is one metering page,
// decoded into a left and a right frame and taken by both halves of the
// dual display, which then paints (the two sonograms' new lines, the bar
// displays, the history strips whenever a history gains a line); 600 pages
// make one whole sonogram and the first short-history line. Beside it, in
// the same iterations, the plain cost of the same picture: one new 61-column
// line filled into a 61 x 300 image and the image stretched over the
// sonogram's area, twice. The goal is under a tenth of the 20 ms tick per
// page ("goal_met" 1).

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMQtGUIComponents/Graphs/DualSonogramWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QImage>
#include <QPainter>

namespace SonogramBenchDetail
{
constexpr int cPages = 600;
constexpr double cTickUs = 20000.0;

// A raw page whose bands move with the page number.
void FillPage(cKVNetMessage& page, int number)
{
    page.SetLength(cSonogramMeteringNetObject::cPageLengthNeeded);
    for (int band = 0; band < sSonogramData::cBands; ++band)
    {
        const int level = -12288 + ((band * 397 + number * 53) % 12288);
        page.SetDataBufferUWORD(cSonogramMeteringNetObject::cLeftBandsOffset + 2 * band, UWORD(SWORD(level)));
        page.SetDataBufferUWORD(cSonogramMeteringNetObject::cRightBandsOffset + 2 * band, UWORD(SWORD(level - 1024)));
    }
}
// The plain cost of the same picture: one new 61-column line filled into a
// 61 x 300 image and the image stretched over the sonogram's area, twice.
class cPlainLine
{
public:
    cPlainLine()
    {
        for (QImage& side : mSides)
            side.fill(Qt::black);
    }
    void Draw(int number)
    {
        QPainter painter(&mTarget);
        for (int side = 0; side < 2; ++side)
        {
            QRgb* line = reinterpret_cast<QRgb*>(mSides[side].scanLine(number % 300));
            for (int column = 0; column < sSonogramData::cColumns; ++column)
                line[column] = cProjectUIUtility::GetSonogramColour(((column * 7 + number) % 100) / 100.0).rgba();
            painter.drawImage(QRect(4 + 396 * side, 32, 366, 300), mSides[side]);
        }
        benchmark::DoNotOptimize(mTarget.constBits());
    }

private:
    QImage mSides[2] = {QImage(sSonogramData::cColumns, 300, QImage::Format_ARGB32),
                        QImage(sSonogramData::cColumns, 300, QImage::Format_ARGB32)};
    QImage mTarget{770, 466, QImage::Format_ARGB32_Premultiplied};
};
} // namespace SonogramBenchDetail

// One page for both halves, then in the same iteration the plain line fill
// and stretch, each timed on the GUI thread's processor clock: "page_us"
// and "plain_us" per page, "ratio" the one over the other, "tick_%" the
// page's share of a tick, "goal_met" 1 under a tenth of the tick.
static void BM_DualSonogramPageBesideThePlainLine(benchmark::State& state)
{
    using namespace SonogramBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    cProjectFontManager::Init(1.0f);
    {
        cDualSonogramWidget display(-12288, 0, gSystemBuilder, nullptr);
        // A decoder of its own, its frames handed over directly (the
        // display's own object hands them over queued from the pump).
        SyscallMessagesPollLock();
        auto* decoder = new cSonogramMeteringNetObject("Bench Sonogram Decoder");
        SyscallMessagesPollUnLock();
        QObject::connect(decoder, &cSonogramMeteringNetObject::SonogramDataLeft, &display,
                         &cDualSonogramWidget::SonogramDataLeft, Qt::DirectConnection);
        QObject::connect(decoder, &cSonogramMeteringNetObject::SonogramDataRight, &display,
                         &cDualSonogramWidget::SonogramDataRight, Qt::DirectConnection);
        QImage target(display.size(), QImage::Format_ARGB32_Premultiplied);
        display.render(&target);
        cKVNetMessage page(cSonogramMeteringNetObject::cPageLengthNeeded);
        cPlainLine plain;
        int number = 0;
        double pages = 0;
        double lines = 0;
        for (auto _ : state)
        {
            FillPage(page, ++number);
            double start = ThreadCpuSeconds();
            decoder->DecodeRTAMeteringMessage(page);
            display.render(&target);
            benchmark::DoNotOptimize(target.constBits());
            pages += ThreadCpuSeconds() - start;

            start = ThreadCpuSeconds();
            plain.Draw(number);
            lines += ThreadCpuSeconds() - start;
        }
        SyscallMessagesPollLock();
        delete decoder;
        SyscallMessagesPollUnLock();
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        const double pageUs = 1e6 * pages / n;
        const double plainUs = 1e6 * lines / n;
        state.counters["page_us"] = pageUs;
        state.counters["plain_us"] = plainUs;
        state.counters["ratio"] = plainUs > 0 ? pageUs / plainUs : 0.0;
        state.counters["tick_%"] = 100.0 * pageUs / cTickUs;
        state.counters["goal_met"] = pageUs < cTickUs / 10.0 ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_DualSonogramPageBesideThePlainLine)
    ->Iterations(SonogramBenchDetail::cPages)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
