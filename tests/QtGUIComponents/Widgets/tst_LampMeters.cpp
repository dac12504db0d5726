/*
 * Checks three meter widgets that pick a picture by level: one looks its frame up in a threshold
 * table, one has a picture per threshold, and one fades between an off and an on image. In each
 * case an image set is built first and handed to the widget's Init by pointer, after which levels
 * go in through NewMeterValueLog. The results are read back as a frame index, as a level property
 * and as rendered pixels. The first two show their rest picture until SetConnected(true), although
 * their index already follows the level. The image sets are locals that stay alive while the
 * widget uses them.
 */
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
using WidgetTest::Near;
using WidgetTest::Settle;

// A single colour lets one pixel, read anywhere, identify the frame that was drawn.
QImage Flat(QColor colour, QSize size = QSize(8, 8))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The widget as shown at each level, side by side, 2 pixels apart on grey:
// a gallery picture of all its looks.
QImage AtEachLevel(QWidget* widget, const std::vector<GAIN>& levels, const std::function<void(GAIN)>& show)
{
    // Each level gets the widget's width plus the gap: four levels of a 20 x 10 meter make a sheet
    // of 88 x 10.
    QImage sheet(static_cast<int>(levels.size()) * (widget->width() + 2), widget->height(), QImage::Format_ARGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter painter(&sheet);
    for (size_t i = 0; i < levels.size(); ++i)
    {
        // The level has to be set before Render, which takes the widget as it stands. Afterwards
        // the widget keeps the last level of the list, and the callers' next checks rely on that.
        show(levels[i]);
        painter.drawImage(static_cast<int>(i) * (widget->width() + 2), 0, WidgetTest::Render(widget));
    }
    return sheet;
}

// Exposes the protected slot.
class cProbeVUMeter : public cVUMeterWidget
{
public:
    using cVUMeterWidget::cVUMeterWidget;
    using cVUMeterWidget::PositionChanged;
};

// In ascending order, as the lookup takes the first entry that is not below the level.
const GAIN kVUThresholds[] = {-2560, -1280, 0, 768};

TEST(VUMeter, LookupMatchesALinearScanOfEveryLevel)
{
    static const GAIN table[] = {-30000, -2560, -1280, -1279, 0, 5, 768, 9000};
    for (UBYTE last = 0; last < 8; ++last)
    {
        const cVUMeterLookup lookup(table, last);
        // Counted in int so that the loop can step past 32767 and end.
        for (int v = -32768; v <= 32767; ++v)
        {
            // Stands when the level is above the whole used part of the table. With last 7, level
            // 1 gives index 5 (value 5) and 10000 gives 7; with last 2, level 0 gives 2.
            UBYTE expected = last;
            for (UBYTE i = 0; i <= last; ++i)
                if (table[i] >= v)
                {
                    expected = i;
                    break;
                }
            ASSERT_EQ(lookup.GetMeterIndex(static_cast<GAIN>(v)), expected) << v << " last " << int(last);
        }
    }
}

TEST(VUMeter, FramesByLevelTypeAndConnection)
{
    cVUMeterLookup lookup(kVUThresholds, 3);
    const QColor colours[] = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    sVUMeterImages images(4, &lookup, nullptr);
    for (int i = 0; i < 4; ++i)
        images.mFrames[i] = QPixmap::fromImage(Flat(colours[i], QSize(20, 10)));

    cProbeVUMeter meter(nullptr);
    meter.PositionChanged(0.5f); // no frames yet: nothing happens
    meter.NewMeterValueLog(0, 0);
    meter.Init(&images, true, 0);
    EXPECT_EQ(meter.size(), QSize(20, 10));
    // Before any level arrives the meter reports the lowest threshold.
    EXPECT_EQ(meter.GetMeterLevelProperty(), -2560);
    meter.SetType(cVUMeterWidget::VU_TYPE_PLAIN);
    // A level equal to a threshold belongs to that entry: -1280 gives frame 1, while -100 goes on
    // to the threshold 0 and frame 2. Beyond the table, 20000 stays on the last frame.
    const std::pair<GAIN, int> levels[] = {{-3000, 0}, {-1280, 1}, {-100, 2}, {768, 3}, {20000, 3}};
    for (const auto& c : levels)
    {
        meter.NewMeterValueLog(c.first, 0);
        EXPECT_EQ(meter.GetFrame(), c.second) << c.first;
    }
    // Disconnected: the rest frame whatever the level.
    EXPECT_TRUE(Near(WidgetTest::Render(&meter).pixelColor(5, 5), colours[0]));
    meter.SetConnected(true);
    EXPECT_TRUE(WidgetTest::SaveToGallery(
        AtEachLevel(&meter, {-3000, -1280, -100, 768}, [&meter](GAIN level) { meter.NewMeterValueLog(level, 0); }),
        QStringLiteral("VUMeterFrames")));
    // The gallery sheet ended on level 768, so the meter now shows frame 3, the blue one.
    const QImage shown = WidgetTest::Render(&meter);
    EXPECT_TRUE(Near(shown.pixelColor(5, 5), colours[3]));

    // The expanded scale, offset 0.
    meter.SetType(cVUMeterWidget::VU_TYPE_EXPANDED);
    // Both edges of every shift row, then (v + shift) x 5.
    const std::pair<GAIN, int> expanded[] = {{-641, -7045}, {-640, -6400}, {-513, -5765}, {-512, -5120},
                                             {-385, -4485}, {-384, -3840}, {-193, -2885}, {-192, -2240},
                                             {-129, -1925}, {-128, -765},  {-65, -450},   {-64, -320},
                                             {-100, -625},  {-10, -50},    {-200, -2920}, {-700, -7340}};
    for (const auto& c : expanded)
    {
        meter.NewMeterValueLog(c.first, 0);
        EXPECT_EQ(meter.GetMeterLevelProperty(), c.second) << c.first;
    }
    cTraceCapture trace;
    meter.SetType(static_cast<cVUMeterWidget::eVUType>(7));
    meter.NewMeterValueLog(0, 0);
    EXPECT_TRUE(trace.Contains("Unahndled Type: 7"));
    // Still the result of the last pair above, -700: a level that arrives under an unknown type is
    // traced and dropped.
    EXPECT_EQ(meter.GetMeterLevelProperty(), -7340);

    meter.PositionChanged(1.0f);
    EXPECT_EQ(meter.GetMeterLevelProperty(), 768);
    EXPECT_EQ(meter.GetFrame(), 3);
    // Three frames past a four-entry table would read beyond it when the
    // table is shorter than the frame set.
    cVUMeterLookup shortTable(kVUThresholds, 1);
    // The meter reads the table through the image set it was given, so the swap takes effect
    // without a new Init. The full table is put back below because later steps use it.
    images.mLookup = &shortTable;
    meter.PositionChanged(1.0f);
    EXPECT_TRUE(trace.Contains("beyond the threshold table"));
    // Position 1.0 asks for frame 3, but the short table ends at index 1, so the level keeps its
    // previous value.
    EXPECT_EQ(meter.GetMeterLevelProperty(), 768);
    images.mLookup = &lookup;

    // Fewer frames than table entries: the last frame.
    sVUMeterImages three(3, &lookup, nullptr);
    for (int i = 0; i < 3; ++i)
        three.mFrames[i] = images.mFrames[i];
    meter.Init(&three, false, 0);
    meter.SetType(cVUMeterWidget::VU_TYPE_PLAIN);
    // The table answers 3 for level 768, and the meter holds that to the last of three frames, 2.
    meter.NewMeterValueLog(768, 0);
    EXPECT_EQ(meter.GetFrame(), 2);
}

TEST(VUMeter, SaveAllAndLazyFramesFromFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    cVUMeterLookup lookup(kVUThresholds, 3);
    QPixmap background = QPixmap::fromImage(Flat(QColor(30, 30, 30), QSize(40, 30)));
    QPixmap needle = QPixmap::fromImage(Flat(QColor(255, 255, 255), QSize(2, 14)));
    QPixmap overlay = QPixmap::fromImage(Flat(QColor(0, 0, 0, 0), QSize(40, 30)));
    // Three frames spread over -45 to 45 degrees are 45 degrees apart, which puts the middle one
    // at 0, upright.
    sVUMeterImages rendered(3, &lookup, &background, &needle, &overlay, -45.0, 45.0, 45.0, 20.0f, 28.0f, 19, 14, 0,
                            QRect(0, 0, 40, 30));
    const QString prefix = dir.filePath(QStringLiteral("VU"));
    rendered.SaveAll(prefix);
    // File numbers start at 1, so frame 0 is saved as VU_1.png.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(QFileInfo::exists(prefix + QStringLiteral("_%1.png").arg(i))) << i;
    EXPECT_TRUE(WidgetTest::SaveToGallery(rendered.mFrames[1].toImage(), QStringLiteral("VUMeterRendered")));
    // The upright needle of the middle frame stands over the pivot.
    EXPECT_TRUE(Near(rendered.mFrames[1].toImage().pixelColor(20, 20), QColor(255, 255, 255), 40));

    const QString names[] = {prefix + "_1.png", prefix + "_2.png", dir.filePath("missing.png")};
    sVUMeterImages lazy(3, &lookup, names);
    // The constructor loads nothing; Frame reads the file when it is asked for. A file that does
    // not exist leaves a null pixmap.
    EXPECT_TRUE(lazy.mFrames[1].isNull());
    EXPECT_FALSE(lazy.Frame(1).isNull());
    EXPECT_TRUE(lazy.Frame(2).isNull());

    cTraceCapture trace;
    rendered.SaveAll(dir.filePath(QStringLiteral("no/such/folder/VU")));
    // One trace per frame: a failed save does not stop the remaining ones.
    EXPECT_EQ(trace.CountPrinted("Failed to save"), 3);
}

TEST(MultiLED, ImagesByThresholdAndConnection)
{
    const QColor colours[] = {QColor(0, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 128, 0)};
    const short thresholds[] = {-25600, -7680, -3840, -2560};
    sMultiLEDImages images(4);
    for (UBYTE i = 0; i < 4; ++i)
        images.AddTransition(Flat(colours[i]), thresholds[i], i);
    cTraceCapture trace;
    // Index 4 is one past a set of four. It is traced and ignored, and the last threshold keeps
    // its value.
    images.AddTransition(Flat(colours[0]), 0, 4);
    EXPECT_TRUE(trace.Contains("beyond the last index"));
    EXPECT_EQ(images.mThresholds[3], -2560);

    cMultiLEDWidget led(nullptr);
    led.Init(&images, true);
    EXPECT_EQ(led.size(), QSize(8, 8));
    // Here a threshold is the level from which its picture applies: -7680 already shows picture 1,
    // and -3000 lies between -3840 and -2560 and shows picture 2. The VU table above works the
    // other way round, taking the first threshold at or above the level.
    const std::pair<short, int> cases[] = {{-8000, 0}, {-7680, 1}, {-3000, 2}, {0, 3}};
    for (const auto& c : cases)
    {
        led.NewMeterValueLog(c.first, 0);
        EXPECT_EQ(led.GetImageIndex(), c.second) << c.first;
        EXPECT_TRUE(Near(WidgetTest::Render(&led).pixelColor(4, 4), colours[0])) << "disconnected";
    }
    led.SetConnected(true);
    EXPECT_TRUE(WidgetTest::SaveToGallery(
        AtEachLevel(&led, {-8000, -7680, -3000, 0}, [&led](GAIN level) { led.NewMeterValueLog(level, 0); }),
        QStringLiteral("MultiLEDByLevel")));
    // The sheet ended on level 0, which is above the last threshold, so the last picture is up.
    const QImage lit = WidgetTest::Render(&led);
    EXPECT_TRUE(Near(lit.pixelColor(4, 4), colours[3]));
    led.NewMeterValueLog(-3000, 0);
    EXPECT_TRUE(Near(WidgetTest::Render(&led).pixelColor(4, 4), colours[2]));
}

TEST(PulsingLED, FramesAlphaAndLevels)
{
    const QImage off = Flat(QColor(0, 0, 0));
    const QImage on = Flat(QColor(255, 255, 255));
    sPulsingLEDImages four(off, on, 4);
    ASSERT_EQ(four.mFrameCount, 4);
    // (1/4)^2 x 255 = 15 and (2/4)^2 x 255 = 63 of white over black.
    EXPECT_TRUE(Near(four.mFrames[1].toImage().pixelColor(2, 2), QColor(15, 15, 15), 1));
    EXPECT_TRUE(Near(four.mFrames[2].toImage().pixelColor(2, 2), QColor(63, 63, 63), 1));
    // The last frame is the on image itself, not the blend that the square rule would give,
    // (3/4)^2 x 255 = 143.
    EXPECT_TRUE(Near(four.mFrames[3].toImage().pixelColor(2, 2), QColor(255, 255, 255), 0));
    EXPECT_TRUE(Near(four.mFrames[0].toImage().pixelColor(2, 2), QColor(0, 0, 0), 0));

    cTraceCapture trace;
    // A fade needs both ends, so a request for one frame is traced and raised to two.
    sPulsingLEDImages one(off, on, 1);
    EXPECT_TRUE(trace.Contains("2 frames or more"));
    EXPECT_EQ(one.mFrameCount, 2);

    sPulsingLEDImages ten(off, on, 10);
    cPulsingLEDWidget led(nullptr);
    led.Init(0, 1000, &ten, false);
    // Levels are held to the range 0 to 1000 given to Init: 1200 is reported as 1000 and -5 as 0.
    // The upper end itself maps to the last frame, 9, and not to one past it.
    const std::tuple<short, int, int> cases[] = {{550, 5, 550},   {999, 9, 999}, {1000, 9, 1000},
                                                 {1200, 9, 1000}, {-5, 0, 0},    {0, 0, 0}};
    for (const auto& c : cases)
    {
        led.NewMeterValueLog(std::get<0>(c), 0);
        EXPECT_EQ(led.GetFrame(), std::get<1>(c)) << std::get<0>(c);
        EXPECT_EQ(led.GetMeterLevelProperty(), std::get<2>(c)) << std::get<0>(c);
    }
}
} // namespace
