// The sonogram: pages decoded into frames through the real "Metering
// Repeater", the ring, the histories and their timing, the colours, the bar
// display and the dual display's layout, marker and range changes.

#include "GraphTestSupport.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/MeterPages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"
#include "ZEMQtGUIComponents/Graphs/DualSonogramWidget.h"
#include "ZEMQtGUIComponents/Graphs/Sonogram.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QSignalSpy>

#include <map>
#include <memory>
#include <vector>

using GraphTest::cGraphFixture;

namespace SonogramTest
{
// A frame with every column at value.
sSonogramData Flat(SWORD value)
{
    // Every column is alike, so means and maxima come out the same in each, and a test need look
    // at one column only.
    sSonogramData frame;
    std::fill(std::begin(frame.mValues), std::end(frame.mValues), value);
    return frame;
}

// The widget of the dual display: 2 frames a line, 300 lines, 5 and 10 history lines, groups of 50.
std::unique_ptr<cSonogramWidget> DualSonogramHalf(SWORD low, SWORD high)
{
    // Two frames a line make 600 frames a picture. A short history line also takes 600 frames, as
    // twelve groups of 50, and a long one takes five short lines, 3000 frames.
    return std::make_unique<cSonogramWidget>(low, high, 366, 300, 2, 5, 10, 50, nullptr);
}

// The colour of the newest line of a history picture at a column.
QColor Newest(const QPixmap& picture, int column)
{
    // New lines enter at the bottom, so the last row is the newest.
    const QImage image = picture.toImage();
    return image.pixelColor(column, image.height() - 1);
}
} // namespace SonogramTest

using namespace SonogramTest;

class Sonogram : public cGraphFixture
{
protected:
    // Runs the system builder's queue of links to its end.
    void BuildLinks()
    {
        // What the constructors posted is handled before the builder is asked whether it is busy.
        Pump();
        // The tick limit ends the loop even if a link never completes, and without a builder it
        // does not run at all. The tick after it comes in either case.
        for (int tick = 0; tick < 400 && gSystemBuilder && gSystemBuilder->IsBusy(); ++tick)
            Tick();
        Tick();
    }
    // A raw DSP page as the engine sends it, floor everywhere but the bands given.
    static std::vector<UBYTE> Page(const std::vector<std::pair<int, SWORD>>& leftBands,
                                   const std::vector<std::pair<int, SWORD>>& rightBands)
    {
        std::vector<UBYTE> page = MeterPages::FloorPage(cMeteringRepeaterBase::cPageLength[3]);
        // A band's level is a word at twice its number past its side's offset; bands not listed
        // keep the floor of -32767.
        for (const auto& band : leftBands)
            MeterPages::SetValue(page, cSonogramMeteringNetObject::cLeftBandsOffset + 2 * band.first, band.second);
        for (const auto& band : rightBands)
            MeterPages::SetValue(page, cSonogramMeteringNetObject::cRightBandsOffset + 2 * band.first, band.second);
        return page;
    }
};

TEST_F(Sonogram, APageThroughTheMeteringRepeaterGivesALeftAndARightFrame)
{
    cMeteringRepeaterBase repeater(MeteringRepeaterProtocol::cName, true,
                                   MeteringRepeaterProtocol::cTouchScreenNumberOfParameters);
    cDualSonogramWidget display(-12288, 0, gSystemBuilder, nullptr);
    ASSERT_NE(display.NetObject(), nullptr);
    // The spies are connected before the links are built, so a frame sent too early would spoil
    // the counts of one below.
    QSignalSpy left(display.NetObject(), &cSonogramMeteringNetObject::SonogramDataLeft);
    QSignalSpy right(display.NetObject(), &cSonogramMeteringNetObject::SonogramDataRight);
    // The page reaches the display over these links, so they have to be complete before it is
    // posted.
    BuildLinks();

    const std::vector<UBYTE> page = Page({{3, -2560}, {4, -5121}, {30, 256}}, {{0, -100}, {1, -201}});
    Post(repeater.GetHandle(), cMeteringRepeaterBase::P_PAGE_DSP, page.data(), int(page.size()));
    Pump();
    // Assertions, because the first entry of each spy is read next.
    ASSERT_EQ(left.count(), 1);
    ASSERT_EQ(right.count(), 1);
    const auto l = left.at(0).at(0).value<sSonogramData>();
    const auto r = right.at(0).at(0).value<sSonogramData>();
    // Band b goes to column 2b, and each odd column takes the mean of its neighbours: bands 3 and
    // 4 fill columns 6 and 8, and column 7 gets (-2560 - 5121) / 2.
    EXPECT_EQ(l.mValues[6], -2560);
    EXPECT_EQ(l.mValues[8], -5121);
    EXPECT_EQ(l.mValues[7], -3840); // -3840.5 truncated toward zero
    EXPECT_EQ(l.mValues[60], 256);
    // A neighbour at the floor counts in the mean like any other level: -32511 / 2 = -16255.
    EXPECT_EQ(l.mValues[59], SWORD((-32767 + 256) / 2));
    EXPECT_EQ(l.mValues[0], -32767);
    EXPECT_EQ(r.mValues[0], -100);
    EXPECT_EQ(r.mValues[1], -150); // -150.5
    EXPECT_EQ(r.mValues[2], -201);

    // The frames reach the halves queued, on the GUI thread; a second page
    // completes a line of two frames, drawn at the bottom.
    Post(repeater.GetHandle(), cMeteringRepeaterBase::P_PAGE_DSP, page.data(), int(page.size()));
    Pump();
    // The same limits as the display's, so the colours can be worked out independently of it.
    const cSonogramRange range(-12288, 0);
    ASSERT_TRUE(WaitUntil([&] {
        // The picture has one pixel for each column, whatever the widget's width: x = 6 is band 3,
        // and row 299 is the newest line.
        return display.Sonogram(false)->GetMainPicture().pixelColor(6, 299) == range.Colour(-2560) &&
               display.Sonogram(true)->GetMainPicture().pixelColor(0, 299) == range.Colour(-100);
    }));
    // Band 3 was given on the left only; on the right it is at the floor, which is black.
    EXPECT_EQ(display.Sonogram(true)->GetMainPicture().pixelColor(6, 299), QColor(0, 0, 0));
}

TEST_F(Sonogram, AShortPageIsRefusedWithATraceAndASecondDisplayIsNotFed)
{
    cDualSonogramWidget display(-12288, 0, gSystemBuilder, nullptr);
    QSignalSpy left(display.NetObject(), &cSonogramMeteringNetObject::SonogramDataLeft);
    {
        cTraceCapture trace;
        // One byte under the length needed; the page with exactly that length is accepted further
        // down.
        const std::vector<UBYTE> page(cSonogramMeteringNetObject::cPageLengthNeeded - 1, 0);
        // Posted straight to the net object, so no repeater and no links are needed here.
        Post(display.NetObject()->GetHandle(), PARAMETER_BASE, page.data(), int(page.size()));
        Pump();
        EXPECT_TRUE(trace.Contains("sonogram metering page"));
    }
    EXPECT_EQ(left.count(), 0);
    const std::vector<UBYTE> whole(cSonogramMeteringNetObject::cPageLengthNeeded, 0);
    Post(display.NetObject()->GetHandle(), PARAMETER_BASE, whole.data(), int(whole.size()));
    Pump();
    // A count of one also shows that the refused page left no frame behind.
    EXPECT_EQ(left.count(), 1);

    cTraceCapture trace;
    // The first display is still alive, so the second gets no net object. It is built all the
    // same, and callers have to expect the null.
    cDualSonogramWidget second(-12288, 0, gSystemBuilder, nullptr);
    EXPECT_EQ(second.NetObject(), nullptr);
    EXPECT_TRUE(trace.Contains("A sonogram display exists already"));
}

TEST_F(Sonogram, GainsBecomeColoursOverTheRange)
{
    struct sCase
    {
        SWORD mLow, mHigh, mGain;
        double mPosition;
    };
    // Gains outside the range are held at its ends: -9000 gives 0 and 300 gives 1. A range of no
    // width gives 1 above it and 0 at it, and a reversed range gives 0 at -50.
    const sCase cases[] = {
        {-7680, 0, -3840, 0.5}, {-7680, 0, -7680, 0.0}, {-7680, 0, -9000, 0.0}, {-7680, 0, 0, 1.0},
        {-7680, 0, 300, 1.0},   {0, 0, 1, 1.0},         {0, 0, 0, 0.0},         {0, -100, -50, 0.0},
    };
    for (const sCase& c : cases)
    {
        const cSonogramRange range(c.mLow, c.mHigh);
        EXPECT_DOUBLE_EQ(range.Position(c.mGain), c.mPosition) << c.mLow << ".." << c.mHigh << " at " << c.mGain;
        EXPECT_EQ(range.Colour(c.mGain), cProjectUIUtility::GetSonogramColour(c.mPosition));
    }
    EXPECT_EQ(cSonogramRange(0, 0).Colour(1), QColor(255, 0, 0));
    EXPECT_EQ(cSonogramRange(0, 0).Colour(0), QColor(0, 0, 0));
}

TEST_F(Sonogram, ALineIsTheTruncatedMeanOfItsFrames)
{
    // -1000 is the middle of the range, -1001 its bottom (black).
    cSonogramWidget sonogram(-1001, -999, 61, 4, 2, 1, 1, 1, nullptr);
    EXPECT_EQ(sonogram.FramesNotPainted(), 4 * 2); // the reset marks every line
    // Fetching the picture paints what is waiting, which brings the count from 8 to 0. This image
    // stays as it was when the later line is drawn, as checked at the end.
    const QImage before = sonogram.GetMainPicture();
    sonogram.SetFrameData(Flat(-1000));
    EXPECT_EQ(sonogram.FramesNotPainted(), 1); // half a line waits
    sonogram.SetFrameData(Flat(-1001));
    const QImage picture = sonogram.GetMainPicture();
    EXPECT_EQ(sonogram.FramesNotPainted(), 0);
    // -2001 / 2 = -1000 (toward zero), not -1001: the newest line at the bottom.
    EXPECT_EQ(picture.pixelColor(10, 3), cProjectUIUtility::GetSonogramColour(0.5));
    // The row above belongs to the older lines, still black.
    EXPECT_EQ(picture.pixelColor(10, 2), QColor(0, 0, 0));
    EXPECT_EQ(before.pixelColor(10, 3), QColor(0, 0, 0));
}

TEST_F(Sonogram, HistoriesFollowTheFramesAndTheirGroupMaxima)
{
    auto sonogram = DualSonogramHalf(-2000, -1832);
    QSignalSpy shortLines(sonogram.get(), &cSonogramWidget::ShortHistoryChanged);
    QSignalSpy longLines(sonogram.get(), &cSonogramWidget::LongHistoryChanged);
    // 599 frames are one short of a history line. The single loud frame, 120, falls into the third
    // group of 50 and has to survive as that group's maximum.
    for (int frame = 0; frame < 599; ++frame)
        sonogram->SetFrameData(Flat(frame == 120 ? -1000 : -2000));
    EXPECT_EQ(shortLines.count(), 0);
    EXPECT_EQ(Newest(sonogram->GetShortHistory(), 0), QColor(0, 0, 0));

    sonogram->SetFrameData(Flat(-2000));
    EXPECT_EQ(shortLines.count(), 1);
    // Twelve 50-frame maxima, one of them -1000: (11 x -2000 - 1000) / 12 = -1916.
    const QColor expected = sonogram->GetColourForMeterGain(-1916);
    // The range is only 168 wide, so neighbouring gains differ in colour; without that a result
    // off by one would pass unnoticed.
    ASSERT_NE(expected, sonogram->GetColourForMeterGain(-1917));
    ASSERT_NE(expected, sonogram->GetColourForMeterGain(-1915));
    const QPixmap shortHistory = sonogram->GetShortHistory();
    EXPECT_EQ(Newest(shortHistory, 0), expected);
    EXPECT_EQ(Newest(shortHistory, 2), expected);
    EXPECT_EQ(shortHistory.toImage().pixelColor(0, 0), QColor(0, 0, 0)); // the older lines still black

    // Up to 2999 frames in all: short lines are complete at 600, 1200, 1800 and 2400, and the
    // fifth needs one more.
    for (int frame = 600; frame < 2999; ++frame)
        sonogram->SetFrameData(Flat(-2000));
    EXPECT_EQ(shortLines.count(), 4);
    EXPECT_EQ(longLines.count(), 0);
    // Frame 3000 completes the fifth short line, and with it the first long one.
    sonogram->SetFrameData(Flat(-2000));
    EXPECT_EQ(shortLines.count(), 5);
    EXPECT_EQ(longLines.count(), 1);
    // The mean of the five short lines: (-1916 - 4 x 2000) / 5 = -1983.
    EXPECT_EQ(Newest(sonogram->GetLongHistory(), 0), sonogram->GetColourForMeterGain(-1983));
}

TEST_F(Sonogram, ResettingTheRangeRedrawsOrClearsEveryHistory)
{
    cDualSonogramWidget display(-2000, -1832, gSystemBuilder, nullptr);
    // Exactly one line of the short history, fed to the left half alone.
    for (int frame = 0; frame < 600; ++frame)
        display.SonogramDataLeft(Flat(-1916));
    // -1916 lies 84 above the low end of a range 168 wide: the middle colour.
    const QColor middle = cSonogramRange(-2000, -1832).Colour(-1916);
    EXPECT_EQ(Newest(display.ShortHistoryImage(false)->GetPixmap(), 0), middle);
    EXPECT_EQ(Newest(display.ShortHistoryImage(true)->GetPixmap(), 0), QColor(0, 0, 0)); // left only

    // Without clearing the histories stay and take the new colours.
    display.ResetData(-1916, -1800, false);
    EXPECT_EQ(Newest(display.ShortHistoryImage(false)->GetPixmap(), 0), QColor(0, 0, 0));
    display.ResetData(-2100, -1900, false);
    // In the new range -1916 lies at 184 / 200 = 0.92.
    EXPECT_EQ(Newest(display.ShortHistoryImage(false)->GetPixmap(), 0), cSonogramRange(-2100, -1900).Colour(-1916));
    // All 300 lines of two frames wait to be drawn again in the new colours.
    EXPECT_EQ(display.Sonogram(false)->FramesNotPainted(), 600);
    EXPECT_EQ(display.Sonogram(false)->GetMainPicture().pixelColor(5, 299), cSonogramRange(-2100, -1900).Colour(-1916));

    // Clearing blanks the histories at once and the sonogram at its next paint.
    display.ResetData(-2100, -1900, true);
    EXPECT_EQ(Newest(display.ShortHistoryImage(false)->GetPixmap(), 0), QColor(0, 0, 0));
    // Fetching the picture is that next paint.
    EXPECT_EQ(display.Sonogram(false)->GetMainPicture().pixelColor(5, 299), QColor(0, 0, 0));
}

TEST_F(Sonogram, BarsShowTheLatestFrameOverTheRamp)
{
    cSonogramRTAWidget bars(-12288, 0, 61, 100, nullptr);
    // The height is the gain's place in the range times 100 pixels: -6144 is half way and gives
    // 50. Gains outside give an empty or a full bar.
    const std::pair<SWORD, int> heights[] = {{-6144, 50}, {-12288, 0}, {-20000, 0}, {0, 100}, {4000, 100}};
    for (const auto& h : heights)
        EXPECT_EQ(bars.BarHeight(h.first), h.second) << h.first;

    const QImage dimmed = bars.GetSonogramMeterHeatMap(true);
    const QImage bright = bars.GetSonogramMeterHeatMap(false);
    EXPECT_TRUE(GraphTest::PixelNear(dimmed, 0, 0, QColor(100, 0, 0), 1));
    // Row y has the colour of (100 - y) / 100, so the bottom row is at 0.01, not 0, and the top
    // row at 1.
    EXPECT_EQ(bright.pixelColor(0, 99), cProjectUIUtility::GetSonogramColour(0.01));
    EXPECT_EQ(bright.pixelColor(0, 0), QColor(255, 0, 0));

    // Only two columns are set; the others keep the frame's initial floor, which draws no bar.
    sSonogramData frame;
    frame.mValues[0] = -6144;
    frame.mValues[60] = 0;
    bars.SetFrameData(frame);
    const QImage picture = GraphTest::Picture(bars);
    // A bar of 50 pixels covers rows 50 to 99, so row 49 is the first above it.
    EXPECT_EQ(picture.pixelColor(0, 49), dimmed.pixelColor(0, 49));  // above the bar: dimmed
    EXPECT_EQ(picture.pixelColor(0, 50), bright.pixelColor(0, 50));  // the bar's top row
    EXPECT_EQ(picture.pixelColor(60, 0), QColor(255, 0, 0));         // a full bar
    EXPECT_EQ(picture.pixelColor(30, 99), dimmed.pixelColor(0, 99)); // the floor: no bar

    // The limits are unchanged, so the difference comes from the reset alone: it drops the frame.
    bars.ResetData(-12288, 0);
    EXPECT_EQ(GraphTest::Picture(bars).pixelColor(60, 0), dimmed.pixelColor(0, 0)); // the frame is cleared
}

TEST_F(Sonogram, TheMarkerShowsTheLevelOnTheBars)
{
    struct sCase
    {
        SWORD mLow, mHigh;
        int mY;
        bool mShown;
    };
    // The marked level is -4608 on bars that reach from y 462 up to 362. Over -12288..0 it lies
    // 62.5 pixels up, at 400; a range that starts or ends there puts it at 462 or 362. Over
    // 0..4608 it falls below the bars and is hidden, and a range of no width counts as 1 wide:
    // 4608 x 100 pixels down.
    const sCase cases[] = {
        {-12288, 0, 400, true}, {-4608, 0, 462, true},       {-9216, -4608, 362, true},
        {0, 4608, 562, false},  {0, 0, 462 + 460800, false},
    };
    cDualSonogramWidget display(-12288, 0, gSystemBuilder, nullptr);
    // A child counts as visible only when its parent is shown, so the checks below need this.
    display.show();
    EXPECT_EQ(display.Marker()->geometry(), QRect(372, 400, 26, 1));
    for (const sCase& c : cases)
    {
        EXPECT_EQ(cDualSonogramWidget::MarkerY(c.mLow, c.mHigh), c.mY) << c.mLow << ".." << c.mHigh;
        display.ResetData(c.mLow, c.mHigh, false);
        EXPECT_EQ(display.Marker()->isVisible(), c.mShown) << c.mLow << ".." << c.mHigh;
    }
    // The constructor leaves it shown wherever it lies.
    cTraceCapture trace; // the second display's refusal
    cDualSonogramWidget below(0, 4608, gSystemBuilder, nullptr);
    below.show();
    EXPECT_TRUE(below.Marker()->isVisible());
    // This is below the bars, where a ResetData with the same range would have hidden it.
    EXPECT_EQ(below.Marker()->y(), 562);
}

TEST_F(Sonogram, TheDualDisplayIsLaidOutAtBothScales)
{
    for (double scale : {1.0, 1.5})
    {
        cScreenScaling::SetScalingFactor(scale);
        // Built after the scale is set and destroyed at the end of each round, so the next one is
        // again the only display.
        cDualSonogramWidget display(-12288, 0, gSystemBuilder, nullptr);
        auto at = [scale](int x, int y, int w, int h) {
            return QRect(int(x * scale), int(y * scale), int(w * scale), int(h * scale));
        };
        EXPECT_EQ(display.size(), at(0, 0, 770, 466).size());
        EXPECT_EQ(display.Sonogram(false)->geometry(), at(4, 32, 366, 300));
        EXPECT_EQ(display.Sonogram(true)->geometry(), at(400, 32, 366, 300));
        EXPECT_EQ(display.BarDisplay(true)->geometry(), at(400, 362, 366, 100));
        EXPECT_EQ(display.LongHistoryImage(false)->geometry(), at(4, 4, 366, 10));
        EXPECT_EQ(display.ShortHistoryImage(true)->geometry(), at(400, 20, 366, 5));

        // Some sound on the left: rising bands, a new page per frame.
        for (int frame = 0; frame < 1200; ++frame)
        {
            sSonogramData data;
            // Only the even columns are set here; FillBetweenBands then works out the odd ones and
            // so has to come after this loop.
            for (int band = 0; band < sSonogramData::cBands; ++band)
                data.mValues[2 * band] = SWORD(-12288 + band * 380 + (frame % 50) * 20);
            data.FillBetweenBands();
            display.SonogramDataLeft(data);
        }
        const QImage picture = GraphTest::Picture(display);
        // The first two points lie in the left margin and between the halves, where the background
        // shows. The last two lie near the bottom of each sonogram: the left has sound, the right
        // was never fed and is black.
        EXPECT_TRUE(GraphTest::PixelNear(picture, int(2 * scale), int(200 * scale), QColor(209, 211, 212), 0));
        EXPECT_TRUE(GraphTest::PixelNear(picture, int(380 * scale), int(100 * scale), QColor(209, 211, 212), 0));
        EXPECT_FALSE(GraphTest::PixelNear(picture, int(300 * scale), int(320 * scale), QColor(0, 0, 0), 10));
        EXPECT_TRUE(GraphTest::PixelNear(picture, int(500 * scale), int(320 * scale), QColor(0, 0, 0), 0));
        EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("DualSonogram_%1").arg(scale)));
    }
}

// Every label of the dual display where its table puts it: the frequencies
// under both halves at the bands 1, 4 .. 28, the histories and seconds
// between the halves.
TEST_F(Sonogram, TheDualDisplaysLabelsStandWhereTabled)
{
    cScreenScaling::SetScalingFactor(1.0);
    cDualSonogramWidget display(-12288, 0, gSystemBuilder, nullptr);
    // Each frequency appears under both halves, so a key occurs twice. Entries with equal keys
    // keep the order of insertion and are compared in it, so the display has to create the left
    // label before the right one.
    std::multimap<QString, QRect> labels;
    for (const cTextDisplay* label : display.findChildren<cTextDisplay*>())
        labels.emplace(label->GetText(), label->geometry());

    std::multimap<QString, QRect> expected;
    const char* const frequencies[] = {"25", "50", "100", "200", "400", "800", "1k6", "3k15", "6k3", "12k5"};
    const int bands[] = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28};
    for (int i = 0; i < 10; ++i)
    {
        // A band takes two columns of 6 pixels, hence 12 a band. The label is 30 wide and centred
        // on the band's column: its middle, 12 x band + 7, is 3 pixels into that column of the
        // half starting at x 4. The right half starts at 400 and follows the same sum.
        expected.emplace(QString::fromLatin1(frequencies[i]), QRect(12 * bands[i] - 8, 338, 30, 18));
        expected.emplace(QString::fromLatin1(frequencies[i]), QRect(12 * bands[i] + 388, 338, 30, 18));
    }
    const struct
    {
        const char* mText;
        int mY;
    } times[] = {{"10m", 0}, {"1m", 14}, {"12s", 32}, {"9s", 107}, {"6s", 182}, {"3s", 257}};
    for (const auto& time : times)
        expected.emplace(QString::fromLatin1(time.mText), QRect(372, time.mY, 26, 16));
    EXPECT_EQ(labels, expected);
}
