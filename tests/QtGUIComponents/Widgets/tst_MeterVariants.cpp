#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "QtGUIComponents/Widgets/Meters/cPeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Meters/circular_buffer.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace
{
using WidgetTest::Settle;

class MeterVariantsTest : public WidgetTest::cStandInGraphicsTest
{
protected:
    // Matches operation and style exactly, so a style's trailing space counts as part of it. The
    // total covers the whole test so far, not just the latest step.
    int CountAsked(const std::string& operation, const QString& style) const
    {
        int n = 0;
        for (const WidgetTest::sGraphicsRequest& r : mProject.Requests())
            n += r.mOperation == operation && r.mStyle == style;
        return n;
    }
};

TEST(CircularBuffer, FollowsADequeOfTheSameCapacity)
{
    // The fixed seed repeats the same sequence on each run, so a failing capacity and index can be
    // reproduced.
    std::mt19937 random(7);
    for (size_t capacity = 1; capacity <= 5; ++capacity)
    {
        circular_buffer<int> ring(capacity);
        std::deque<int> expected;
        EXPECT_TRUE(ring.empty());
        for (int step = 0; step < 200; ++step)
        {
            // Clears now and then, so the ring is also checked when it refills from a start that
            // need not be at its first slot. The push below follows even after a clear, so front,
            // back and index 0 have an element to read.
            if (random() % 23 == 0)
            {
                ring.clear();
                expected.clear();
            }
            const int v = static_cast<int>(random() % 1000);
            ring.push_back(v);
            expected.push_back(v);
            // The deque models the ring's rule that a push into a full ring drops the oldest
            // element: at capacity 2, pushing 1, 2, 3 leaves 2, 3, with index 0 being the 2.
            if (expected.size() > capacity)
                expected.pop_front();
            ASSERT_EQ(ring.size(), expected.size()) << capacity;
            for (size_t k = 0; k < expected.size(); ++k)
                ASSERT_EQ(ring[k], expected[k]) << capacity << " " << k;
            EXPECT_EQ(ring.back(), expected.back());
            EXPECT_EQ(ring.front(), expected.front());
        }
        const circular_buffer<int> copy(ring);
        ASSERT_EQ(copy.size(), ring.size());
        EXPECT_EQ(copy[0], ring[0]);
    }
    // No storage would leave the first push writing outside the ring.
    circular_buffer<int> none(0);
    // A requested capacity of 0 is raised to 1, so this push has a slot.
    none.push_back(3);
    EXPECT_EQ(none.capacity(), 1u);
    EXPECT_EQ(none[0], 3);
}

TEST_F(MeterVariantsTest, StereoContainer_SplitsOddAndEvenWidths)
{
    cStereoReadyMeterContainer container(nullptr);
    // The odd width matters: in stereo both halves are rounded up to 6, so the right meter starts
    // at 5 and the two share column 5. At width 10 the halves are 5 and 5 and do not overlap.
    container.resize(11, 100);
    container.show(); // resize events reach shown widgets only
    container.Init(-12288, 0);
    EXPECT_FALSE(container.mStereo);
    // Mono: the right meter is not made.
    EXPECT_EQ(container.mSecondMeter, nullptr);
    EXPECT_EQ(container.findChildren<cMeterWidget*>().size(), 1);
    EXPECT_EQ(container.mFirstMeter->geometry(), QRect(0, 0, 11, 100));

    container.SetStereo(true);
    ASSERT_NE(container.mSecondMeter, nullptr);
    cMeterWidget* right = container.mSecondMeter;
    EXPECT_FALSE(right->isHidden());
    EXPECT_EQ(container.mFirstMeter->geometry(), QRect(0, 0, 6, 100));
    EXPECT_EQ(right->geometry(), QRect(5, 0, 6, 100));
    // The stereo style carries both ends of the range raised by 4608: -12288 + 4608 = -7680 and 0
    // + 4608 = 4608.
    EXPECT_GT(CountAsked("GetStereoMeterBorderedBackground",
                         QStringLiteral("METER_STEREO_STYLE_DEFAULT LEFT Min:**-7680** Max:**4608** ")),
              0);

    container.resize(10, 100);
    EXPECT_EQ(container.mFirstMeter->geometry(), QRect(0, 0, 5, 100));
    EXPECT_EQ(right->geometry(), QRect(5, 0, 5, 100));

    container.SetStereo(false);
    // Taken after the switch to mono, so the repeated call must add nothing to the log.
    const size_t asked = mProject.Requests().size();
    container.SetStereo(false);
    EXPECT_EQ(mProject.Requests().size(), asked);
    // Kept, hidden, once made.
    EXPECT_EQ(container.mSecondMeter, right);
    EXPECT_TRUE(right->isHidden());
    EXPECT_EQ(container.mFirstMeter->geometry(), QRect(0, 0, 10, 100));
    container.SetStereo(true);
    EXPECT_EQ(container.mSecondMeter, right);
    EXPECT_FALSE(right->isHidden());

    // Declared before the container because the lambda holds a reference to it and runs during the
    // delete.
    int deletions = 0;
    auto* owned = new cStereoReadyMeterContainer(nullptr);
    QObject::connect(owned, &cStereoReadyMeterContainer::AboutToBeDeleted, [&deletions] { ++deletions; });
    delete owned;
    EXPECT_EQ(deletions, 1);
}

// A container that goes stereo after its setup makes its right meter as the
// left one was made: range, scale numbers, display state and name; and that
// meter asks for pictures at its own half only, never at the size a new
// widget has before it is placed.
TEST_F(MeterVariantsTest, StereoContainer_RightMeterMadeLaterAsTheLeftWasSetUp)
{
    cStereoReadyMeterContainer container(nullptr);
    container.resize(16, 120);
    container.show();
    container.ShowScaleNumbers(true);
    container.Init(-12288, 0);
    container.SetEnabled(false);
    container.SetDynamicNames(QStringLiteral("StripLeftMeter"), QStringLiteral("StripRightMeter"), 4);
    EXPECT_EQ(container.mFirstMeter->objectName(), QStringLiteral("StripLeftMeter4"));
    ASSERT_EQ(container.mSecondMeter, nullptr);

    // Requests from this index on belong to the switch to stereo; earlier ones came from the mono
    // setup.
    const size_t before = mProject.Requests().size();
    container.SetStereo(true);
    cMeterWidget* right = container.mSecondMeter;
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->IsSetupDone());
    EXPECT_EQ(right->objectName(), QStringLiteral("StripRightMeter4"));
    EXPECT_EQ(right->geometry(), QRect(8, 0, 8, 120));
    bool rightAsked = false;
    const std::vector<WidgetTest::sGraphicsRequest> requests = mProject.Requests();
    for (size_t i = before; i < requests.size(); ++i)
    {
        const WidgetTest::sGraphicsRequest& r = requests[i];
        if (!r.mStyle.contains(QLatin1String("RIGHT")))
            continue;
        rightAsked = true;
        // Half of 16 is 8, so a wider RIGHT request would mean the meter asked before it was given
        // its place.
        EXPECT_LE(r.mSize.width(), 8) << r.mOperation << " " << r.mStyle.toStdString();
        EXPECT_LE(r.mSize.height(), 120) << r.mOperation << " " << r.mStyle.toStdString();
    }
    EXPECT_TRUE(rightAsked);
    EXPECT_GT(
        CountAsked("GetScaledStereoMeter", QStringLiteral("METER_STEREO_STYLE_DEFAULT RIGHT Min:**-7680** Max:**4608** "
                                                          "ACTIVE_NUMERICAL_SCALE")),
        0);
    // The same pictures as a right meter set up from the start asks for.
    cMeterWidget reference(nullptr);
    // The reference gets by hand what the container should pass on: the 8 x 120 half, scale
    // numbers, range with the 4608 offset, right channel and the switched-off display state. If
    // the container's setup of its right meter changes, these calls have to change with it.
    reference.setGeometry(0, 0, 8, 120);
    reference.ShowScaleNumbers(true);
    reference.Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, 4608);
    reference.SetStereoChannel(cMeterWidget::RIGHT_CHANNEL);
    reference.SetDisplayStateToggle(false);
    // Images of different formats compare unequal whatever their pixels, so both are converted to
    // one format first.
    EXPECT_EQ(cPictureWork::Converted(right->grab().toImage(), QImage::Format_ARGB32),
              cPictureWork::Converted(reference.grab().toImage(), QImage::Format_ARGB32));
}

TEST_F(MeterVariantsTest, PeakBand_SwapsItsPairsWithoutAskingAgain)
{
    // Only the lit peak band picture is filled red here, which lets the pixel check near the end
    // tell which pair is drawn.
    mProject.SetFill(QStringLiteral("PEAK_HOLD_PEAK_BAND_METER Min:**-23040** Max:**512** ACTIVE"), QColor(255, 0, 0));
    cPeakBandMeterWidget meter(nullptr);
    EXPECT_EQ(meter.size(), QSize(11, 80));
    meter.show();
    meter.Init(-23040, 512, cMeterWidget::METER_STYLE_DEFAULT, nullptr, 4608);
    const QString normal = QStringLiteral("PEAK_HOLD_METER Min:**-23040** Max:**512** ");
    const QString peak = QStringLiteral("PEAK_HOLD_PEAK_BAND_METER Min:**-23040** Max:**512** ");
    EXPECT_GT(CountAsked("GetMeterGradient", normal + "ACTIVE"), 0);
    EXPECT_GT(CountAsked("GetMeterGradient", peak + "INACTIVE"), 0);
    EXPECT_GT(CountAsked("GetMeterBorderedBackground", QStringLiteral("PEAK_HOLD_METER")), 0);
    cBasicMeterWidget* inner = meter.GetInnerMeter();
    // A pixmap's cache key changes with its content, so comparing keys shows which picture is held
    // without comparing pixels.
    const qint64 normalLit = inner->mLitPixmap.cacheKey();

    // Both pairs were fetched during setup, so switching either way only picks between pixmaps
    // already held and the log stays the same length.
    const size_t asked = mProject.Requests().size();
    meter.SetIsPeakBand(true);
    const qint64 peakLit = inner->mLitPixmap.cacheKey();
    EXPECT_NE(peakLit, normalLit);
    meter.SetIsPeakBand(true);
    EXPECT_EQ(inner->mLitPixmap.cacheKey(), peakLit);
    EXPECT_EQ(mProject.Requests().size(), asked);

    // A resize fetches again and keeps the peak band's pair.
    meter.resize(11, 90);
    EXPECT_TRUE(meter.IsPeakBand());
    EXPECT_EQ(inner->mLitPixmap.size(), inner->size());
    // Equal keys mean the meter holds the very pixmap the factory keeps under this size and style,
    // not a redrawn one.
    EXPECT_EQ(inner->mLitPixmap.cacheKey(),
              cGraphicsFactory::Instance()->GetPixmapByKey(inner->size(), peak + "ACTIVE").cacheKey());
    EXPECT_GT(CountAsked("GetMeterGradient", peak + "ACTIVE"), 1);
    // 512 is the top of the range, so the meter is lit over its full height and the pixel at
    // mid-height, y 40 of 80, must be red.
    meter.NewMeterValueLog(512, 512);
    meter.SetConnected(true);
    meter.resize(11, 80);
    const QImage image = WidgetTest::Render(&meter);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("PeakBandMeter")));
    EXPECT_TRUE(WidgetTest::Near(image.pixelColor(5, 40), QColor(255, 0, 0)))
        << WidgetTest::Describe(image.pixelColor(5, 40));
    meter.SetIsPeakBand(false);
    EXPECT_NE(inner->mLitPixmap.cacheKey(), peakLit);
}

TEST_F(MeterVariantsTest, Histogram_LayoutAndColumns)
{
    cHistogramWidget histogram(nullptr);
    EXPECT_EQ(histogram.size(), QSize(100, 30));
    histogram.Init(-6400, 0, 96);
    cInnerHistogramWidget* inner = histogram.GetInnerHistogram();
    // A border of 2 pixels on each side leaves 96 x 26 of the 100 x 30 widget. With 96 cached
    // values that is one pixel per column, and 6400 units spread over 26 pixels.
    EXPECT_EQ(inner->geometry(), QRect(2, 2, 96, 26));
    EXPECT_DOUBLE_EQ(inner->ColumnStep(), 1.0);
    EXPECT_DOUBLE_EQ(histogram.GetPixelsPerUnit(), 26.0 / 6400.0);
    EXPECT_GT(CountAsked("GetScaledMeter", QStringLiteral("HISTOGRAM: Min:**-6400** Max:**0** ACTIVE_NUMERICAL_SCALE")),
              0);

    // The cache holds depths in pixels measured down from the maximum, limited to the inner
    // height: -3200 gives 3200 * 26 / 6400 = 13, 500 lies above the range and gives 0, and -32767
    // lies below it and gives 26.
    const std::pair<GAIN, double> cases[] = {{0, 0.0}, {500, 0.0}, {-6400, 26.0}, {-32767, 26.0}, {-3200, 13.0}};
    for (const auto& c : cases)
    {
        histogram.NewMeterValueLog(c.first, 0);
        EXPECT_DOUBLE_EQ(inner->Cache().back(), c.second) << c.first;
    }
    // 200 values go into a cache of 96, so the older ones drop out and the last, -199, stays at
    // the back.
    for (int i = 0; i < 200; ++i)
        histogram.CacheUpdated(static_cast<GAIN>(-i));
    EXPECT_EQ(inner->Cache().size(), 96u);
    EXPECT_DOUBLE_EQ(inner->Cache().back(), 199 * 26.0 / 6400.0);

    circular_buffer<GAIN> history(40);
    // Setting a history replaces the cached columns, so an empty one discards the 96 values above.
    histogram.SetHistory(&history);
    EXPECT_EQ(inner->Cache().size(), 0u);
    for (int i = 0; i < 10; ++i)
        history.push_back(static_cast<GAIN>(-640 * i));
    // Set again after filling so the cache is rebuilt from the ten values. The last is -5760, and
    // 5760 * 26 / 6400 = 23.4, which is nine tenths of 26.
    histogram.SetHistory(&history);
    ASSERT_EQ(inner->Cache().size(), 10u);
    EXPECT_DOUBLE_EQ(inner->Cache().back(), 26.0 * 9 / 10);

    cTraceCapture trace;
    // A cache size of 0 is refused with a trace message and the former capacity of 96 stays,
    // unlike the bare ring buffer, which raises 0 to 1.
    histogram.Init(-6400, 0, 0);
    EXPECT_TRUE(trace.Contains("cache size 0 refused"));
    EXPECT_EQ(inner->Cache().capacity(), 96u);
    histogram.NewMeterValueLog(-3200, 0);

    histogram.EnabledChanged(false);
    Settle();
    EXPECT_GT(CountAsked("GetScaledMeter",
                         QStringLiteral("GREY_HISTOGRAM: Min:**-6400** Max:**0** INACTIVE_NUMERICAL_SCALE")),
              0);
}

TEST_F(MeterVariantsTest, Histogram_LitAboveTheHistoryLine)
{
    // Lit RED over an unlit GREEN: the stand-in draws by style word.
    struct cLitRed : WidgetTest::cStandInGraphicsFactory
    {
        QPixmap GetScaledMeter(QSize size, QString style) override
        {
            QPixmap p(size);
            // Tests for INACTIVE because the word contains ACTIVE; a search for ACTIVE would match
            // both styles.
            p.fill(style.contains(QLatin1String("INACTIVE")) ? QColor(0, 255, 0) : QColor(255, 0, 0));
            return p;
        }
    } project;
    gProjectGraphicsFactory = &project;
    cHistogramWidget histogram(nullptr);
    histogram.Init(-6400, 0, 96);
    histogram.SetConnected(true);
    // 48 values fill the right half of the 96 columns, each 13 of 26 pixels deep. In column 90, y
    // 4 lies above the line and is lit while y 20 lies below it and is not; column 20 has no value
    // yet.
    for (int i = 0; i < 48; ++i)
        histogram.NewMeterValueLog(-3200, 0); // half the height hangs down
    QImage image = WidgetTest::Render(histogram.GetInnerHistogram());
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("Histogram")));
    const QColor red(255, 0, 0);
    const QColor green(0, 255, 0);
    EXPECT_TRUE(WidgetTest::Near(image.pixelColor(90, 4), red)) << WidgetTest::Describe(image.pixelColor(90, 4));
    EXPECT_TRUE(WidgetTest::Near(image.pixelColor(90, 20), green)) << WidgetTest::Describe(image.pixelColor(90, 20));
    // Columns without a value stay unlit.
    EXPECT_TRUE(WidgetTest::Near(image.pixelColor(20, 4), green)) << WidgetTest::Describe(image.pixelColor(20, 4));

    // Disconnected, the same spot that was red is drawn unlit although its value has not been
    // replaced.
    histogram.SetConnected(false);
    image = WidgetTest::Render(histogram.GetInnerHistogram());
    EXPECT_TRUE(WidgetTest::Near(image.pixelColor(90, 4), green));
    // The local factory dies with this scope, so the global pointer goes back to the fixture's
    // one. The checks above are EXPECTs, which carry on after a failure; a failing ASSERT would
    // return before this line.
    gProjectGraphicsFactory = &mProject;
}
} // namespace
