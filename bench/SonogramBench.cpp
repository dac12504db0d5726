// The sonogram form at metering rate: each iteration is one metering page,
// decoded into a left and a right frame and taken by both halves of the
// dual display, which then paints (the two sonograms' new lines, the bar
// displays, the history strips whenever a history gains a line); 600 pages
// make one whole sonogram and the first short-history line. Beside it, the
// plain cost of the same picture: one new 61-column line filled into a
// 61 x 300 image and the image stretched over the sonogram's area, twice.
// The goal is under a tenth of the 20 ms tick per page.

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
} // namespace SonogramBenchDetail

static void BM_DualSonogramPage(benchmark::State& state)
{
    using namespace SonogramBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    cProjectFontManager::Init(1.0f);
    {
        cDualSonogramWidget display(-12288, 0, nullptr);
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
        int number = 0;
        for (auto _ : state)
        {
            FillPage(page, ++number);
            decoder->DecodeRTAMeteringMessage(page);
            display.render(&target);
            benchmark::DoNotOptimize(target.constBits());
        }
        SyscallMessagesPollLock();
        delete decoder;
        SyscallMessagesPollUnLock();
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_DualSonogramPage)->Iterations(SonogramBenchDetail::cPages)->Unit(benchmark::kMicrosecond);

static void BM_PlainLineFillAndStretch(benchmark::State& state)
{
    using namespace SonogramBenchDetail;
    QImage sides[2] = {QImage(sSonogramData::cColumns, 300, QImage::Format_ARGB32),
                       QImage(sSonogramData::cColumns, 300, QImage::Format_ARGB32)};
    for (QImage& side : sides)
        side.fill(Qt::black);
    QImage target(770, 466, QImage::Format_ARGB32_Premultiplied);
    int number = 0;
    for (auto _ : state)
    {
        ++number;
        QPainter painter(&target);
        for (int side = 0; side < 2; ++side)
        {
            QRgb* line = reinterpret_cast<QRgb*>(sides[side].scanLine(number % 300));
            for (int column = 0; column < sSonogramData::cColumns; ++column)
                line[column] = cProjectUIUtility::GetSonogramColour(((column * 7 + number) % 100) / 100.0).rgba();
            painter.drawImage(QRect(4 + 396 * side, 32, 366, 300), sides[side]);
        }
        benchmark::DoNotOptimize(target.constBits());
    }
    ReportTickShare(state);
}
BENCHMARK(BM_PlainLineFillAndStretch)->Iterations(SonogramBenchDetail::cPages)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
