/*
 * Feeds levels to the plain and the focused threshold meter and checks the lit rows, the
 * rectangles they ask to have repainted and the pixels they paint. Both turn a level into rows by
 * its distance from the bottom of the range times a scale, cut to a whole number and held between
 * none and the full height. In the plain meter the threshold only moves a marker; in the focused
 * one it is subtracted from the level first. Levels arrive from a worker thread that is joined
 * before the test goes on, so heights and requests can be read at once, while painting in a window
 * has to be waited for.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXThresholdMeterWidgets.h"

#include "FXWidgetTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/ShownPixels.h"
#include "TestSupport/WaitUntil.h"

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
using FXWidgetTest::cLit;
using FXWidgetTest::cUnlit;

// Records the repaint requests on the thread that makes them.
class cRectRecorder
{
public:
    // The direct connection runs the lambda on the thread that emits, so a request is recorded by
    // the time the worker is joined; a queued one would wait for the event loop. The connection
    // lasts as long as the meter, so do not feed the meter once its recorder is gone.
    explicit cRectRecorder(cFXThresholdMeterBase& meter)
    {
        QObject::connect(
            &meter, &cFXThresholdMeterBase::UpdateThisRect, &meter,
            [this](QRect rect) {
                QMutexLocker lock(&mMutex);
                mRects.push_back(rect);
            },
            Qt::DirectConnection);
    }
    // Hands over what was recorded and leaves the list empty, so each call covers only the
    // requests since the one before.
    std::vector<QRect> Take()
    {
        QMutexLocker lock(&mMutex);
        std::vector<QRect> rects;
        rects.swap(mRects);
        return rects;
    }

private:
    QMutex mMutex;
    std::vector<QRect> mRects;
};

// Delivers the level from a worker thread, as the meter's driver does.
void FeedFromWorker(cFXThresholdMeterBase& meter, int level)
{
    // Joining before the return puts everything the worker did ahead of the test's next read. Both
    // arguments get the same level.
    std::thread worker([&meter, level]() { meter.NewMeterValueLog(GAIN(level), GAIN(level)); });
    worker.join();
}

class FXThresholdMeterTest : public ::testing::Test
{
protected:
    // The meters get this factory through cGraphicsFactory::Instance(), so it has to exist before
    // one is built. It paints flat colours and keeps the styles it was asked for.
    FXWidgetTest::cFlatGraphicsFactory mFactory;
};

TEST_F(FXThresholdMeterTest, PlainMeterLightsRowsAtOneRowPer256Units)
{
    // The range is 512 + 18176 = 18688 units over 73 rows, which is 256 a row.
    cFXThresholdMeterWidget meter(-18176, 512, cGraphicsFactory::Instance(), nullptr);
    meter.show();
    ASSERT_EQ(meter.size(), QSize(15, 73));
    EXPECT_FLOAT_EQ(meter.GetScale(), 1.0f / 256.0f);
    EXPECT_TRUE(meter.IsSetupDone());
    EXPECT_FALSE(meter.UseDisplayValueNoBallistics());
    const struct
    {
        int level;
        int rows;
    } cases[] = {{-18176, 0}, {-30000, 0}, {-8832, 36}, {511, 72}, {512, 73}, {20000, 73}, {-18175, 0}};
    for (const auto& c : cases)
    {
        FeedFromWorker(meter, c.level);
        EXPECT_EQ(meter.GetMeterHeight(), c.rows) << c.level;
        EXPECT_EQ(meter.property("MeterLevel").toInt(), c.level);
    }
}

TEST_F(FXThresholdMeterTest, OnlyChangedRowsInsideTheBorderAreRequested)
{
    cFXThresholdMeterWidget meter(-18176, 512, cGraphicsFactory::Instance(), nullptr);
    meter.show();
    cRectRecorder recorder(meter);
    FeedFromWorker(meter, -18176 + 10 * 256);
    // Drops the requests of the first rise, so that the next Take holds only the step from 10 to
    // 14 rows.
    recorder.Take();
    FeedFromWorker(meter, -18176 + 14 * 256);
    // Rows count from the bottom: 14 rows begin at y 73 - 14 = 59 and 10 rows at 63. Both ends are
    // included. Across, x 3 to 11 leaves out the three border pixels on each side.
    EXPECT_EQ(recorder.Take(), std::vector<QRect>{QRect(QPoint(3, 59), QPoint(11, 63))});
    FeedFromWorker(meter, -18176 + 14 * 256 + 100); // still 14 rows
    EXPECT_TRUE(recorder.Take().empty());

    // Hidden: nothing asked, the height kept current.
    meter.hide();
    FeedFromWorker(meter, 512);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(meter.GetMeterHeight(), 73);
}

TEST_F(FXThresholdMeterTest, PlainThresholdMovesTheMarkerAndRepaintsItsRows)
{
    cFXThresholdMeterWidget meter(-18176, 512, cGraphicsFactory::Instance(), nullptr);
    meter.show();
    // The marker starts where a threshold of 4608 puts it, as the last line of the test shows.
    EXPECT_EQ(meter.GetThresholdY(), 2);
    EXPECT_EQ(meter.GetLeftMarkerX(), 5);
    EXPECT_EQ(meter.GetRightMarkerX(), 9);
    cRectRecorder recorder(meter);
    FeedFromWorker(meter, -8832);
    recorder.Take();

    meter.SetThreshold(0);
    // The plain meter takes 4608 off the threshold to reach its level scale, so 0 becomes -4608.
    // The marker then lies (512 + 4608) / 256 = 20 rows below the top.
    EXPECT_EQ(meter.property("ThresholdLevel").toInt(), -4608);
    EXPECT_EQ(meter.GetThresholdY(), 20);
    // One rectangle covers the old marker at 2 and the new one at 20 with four rows to spare on
    // either side, hence -2 to 24. The lit height does not change.
    EXPECT_EQ(recorder.Take(), std::vector<QRect>{QRect(QPoint(0, -2), QPoint(14, 24))});
    EXPECT_EQ(meter.GetMeterHeight(), 36);
    meter.SetThreshold(0);
    EXPECT_TRUE(recorder.Take().empty());

    // Far below the panels' range the threshold is held at the bottom of the
    // level range: the marker leaves the meter downwards, never wraps to the top.
    meter.SetThreshold(-30000);
    // -30000 - 4608 = -34608 does not fit in 16 bits and is held at -32768, which puts the marker
    // at y 130, below the 73 rows.
    EXPECT_EQ(meter.property("ThresholdLevel").toInt(), -32768);
    EXPECT_GT(meter.GetThresholdY(), meter.height());
    meter.SetThreshold(4608);
    EXPECT_EQ(meter.GetThresholdY(), 2);
}

TEST_F(FXThresholdMeterTest, FocusedMeterShowsTheLevelLessTheThreshold)
{
    // 3840 units over 34 rows are about 113 a row: -5000 lies 1912 above the bottom, 16.9 rows,
    // and lights 16.
    cFXThresholdFocusedMeterWidget meter(-6912, -3072, cGraphicsFactory::Instance(), nullptr);
    meter.show();
    ASSERT_EQ(meter.size(), QSize(4, 34));
    const struct
    {
        int level;
        int rows;
    } cases[] = {{-6912, 0}, {-9000, 0}, {-5000, 16}, {-3073, 33}, {-3072, 34}, {0, 34}};
    for (const auto& c : cases)
    {
        FeedFromWorker(meter, c.level);
        EXPECT_EQ(meter.GetMeterHeight(), c.rows) << c.level;
    }
    FeedFromWorker(meter, -5000);
    cRectRecorder recorder(meter);
    meter.SetThreshold(256);
    // Unlike the plain meter, this one keeps the threshold as given. The level counts as -5000 -
    // 256 = -5256, or 14.7 rows, and lights 14 without a new level being fed.
    EXPECT_EQ(meter.property("ThresholdLevel").toInt(), 256);
    EXPECT_EQ(meter.GetMeterHeight(), 14);
    // The request runs from the old top edge to the new one over the full width, as this meter has
    // no border to leave out.
    EXPECT_EQ(recorder.Take(), std::vector<QRect>{QRect(QPoint(0, 34 - 16), QPoint(3, 34 - 14))});
}

TEST_F(FXThresholdMeterTest, EmptyRangeLightsNothing)
{
    // A range with no width gives a scale of 0 in place of a division by zero, and even a level
    // above the range lights nothing.
    cFXThresholdMeterWidget plain(-1000, -1000, cGraphicsFactory::Instance(), nullptr);
    cFXThresholdFocusedMeterWidget focused(0, 0, cGraphicsFactory::Instance(), nullptr);
    for (cFXThresholdMeterBase* meter :
         {static_cast<cFXThresholdMeterBase*>(&plain), static_cast<cFXThresholdMeterBase*>(&focused)})
    {
        EXPECT_EQ(meter->GetScale(), 0.0f);
        for (int level : {-2000, -1000, 0, 5000})
        {
            FeedFromWorker(*meter, level);
            EXPECT_EQ(meter->GetMeterHeight(), 0) << level;
        }
    }
}

TEST_F(FXThresholdMeterTest, StylesCarryTheRangeOnTheThresholdScale)
{
    cFXThresholdMeterWidget plain(-18176, 512, cGraphicsFactory::Instance(), nullptr);
    cFXThresholdFocusedMeterWidget focused(-6912, -3072, cGraphicsFactory::Instance(), nullptr);
    const QStringList styles = mFactory.Styles();
    // The styles give the range plus 4608, the offset between level and threshold scale: -18176
    // becomes -13568 and -3072 becomes 1536. The meters are never shown, so both pictures are
    // asked for during construction.
    for (const char* style : {"SQUARE_THREE_COLOUR_METER Min:**-13568** Max:**5120** INACTIVE",
                              "SQUARE_THREE_COLOUR_METER Min:**-13568** Max:**5120** ACTIVE",
                              "SQUARE_THRESHOLD_FOCUSED_METER Min:**-2304** Max:**1536** INACTIVE",
                              "SQUARE_THRESHOLD_FOCUSED_METER Min:**-2304** Max:**1536** ACTIVE"})
        EXPECT_TRUE(styles.contains(QString::fromLatin1(style))) << style;
}

TEST_F(FXThresholdMeterTest, PaintsBorderMarkerAndLitRowsFromTheBottom)
{
    cFXThresholdMeterWidget plain(-18176, 512, cGraphicsFactory::Instance(), nullptr);
    cFXThresholdFocusedMeterWidget focused(-6912, -3072, cGraphicsFactory::Instance(), nullptr);
    plain.show();
    focused.show();
    plain.SetThreshold(0); // marker on row 20

    // Disconnected: the unlit meter with its border and the marker.
    FeedFromWorker(plain, 511);
    QImage image = plain.grab().toImage();
    EXPECT_EQ(image.pixelColor(7, 40), cUnlit);
    EXPECT_EQ(image.pixelColor(2, 20), QColor(Qt::white)); // marker over the black ring
    EXPECT_EQ(image.pixelColor(4, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(12, 20), QColor(Qt::white));
    EXPECT_EQ(focused.grab().toImage().pixelColor(1, 30), cUnlit);

    plain.SetConnected(true);
    focused.SetConnected(true);
    FeedFromWorker(focused, -5000); // 16 rows
    image = plain.grab().toImage();
    // The border is three rings of one pixel each, from the outside in grey, white and black.
    EXPECT_EQ(image.pixelColor(0, 40), QColor(153, 153, 153));
    EXPECT_EQ(image.pixelColor(1, 40), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 40), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(14, 40), QColor(153, 153, 153));
    EXPECT_EQ(image.pixelColor(7, 72), QColor(153, 153, 153)); // lit to the top, border kept
    EXPECT_EQ(image.pixelColor(7, 40), cLit);
    EXPECT_EQ(image.pixelColor(2, 30), QColor(Qt::black));
    EXPECT_TRUE(Gallery::Save(image, QStringLiteral("FXWidgets"), QStringLiteral("ThresholdMeter_1")));
    const QImage focusedImage = focused.grab().toImage();
    // 16 lit rows begin at y 18, so the row above it is the first unlit one.
    EXPECT_EQ(focusedImage.pixelColor(1, 34 - 16), cLit);
    EXPECT_EQ(focusedImage.pixelColor(1, 34 - 17), cUnlit);
    EXPECT_TRUE(Gallery::Save(focusedImage, QStringLiteral("FXWidgets"), QStringLiteral("ThresholdFocusedMeter_1")));

    // At 1.5 times the size the scale, marker and pixmaps follow.
    plain.resize(23, 110);
    focused.resize(6, 51);
    // 5120 * 110 / 18688 = 30.1, so the marker moves from row 20 to row 30 with the taller meter.
    EXPECT_EQ(plain.GetThresholdY(), int(float(512 + 4608) * 110.0f / 18688.0f));
    EXPECT_TRUE(Gallery::Save(plain.grab(), QStringLiteral("FXWidgets"), QStringLiteral("ThresholdMeter_1.5")));
    EXPECT_TRUE(
        Gallery::Save(focused.grab(), QStringLiteral("FXWidgets"), QStringLiteral("ThresholdFocusedMeter_1.5")));
}

// A row of meters in one window, repainted tick by tick as in the panels:
// what the window shows matches the window painted whole after levels
// rise and fall, a connection change and a marker move (no stale rows, no
// old marker left behind).
TEST_F(FXThresholdMeterTest, RepaintsInAWindowShowWhatAWholePaintShows)
{
    QWidget window;
    window.resize(40, 80);
    // The window owns the three meters and deletes them. They stand side by side without overlap,
    // at x 0 to 14, 17 to 20 and 23 to 37.
    auto* plain = new cFXThresholdMeterWidget(-18176, 512, cGraphicsFactory::Instance(), &window);
    auto* focused = new cFXThresholdFocusedMeterWidget(-6912, -3072, cGraphicsFactory::Instance(), &window);
    auto* neighbour = new cFXThresholdMeterWidget(-18176, 512, cGraphicsFactory::Instance(), &window);
    focused->move(17, 0);
    neighbour->move(23, 0);
    window.show();
    // Compares what the partial repaints have left on the window with a fresh paint of all of it.
    // The repaints arrive through the event loop, so each check waits for the two to agree.
    const auto showsWhole = [&window] { return ShownPixels::Shown(&window) == ShownPixels::PaintedWhole(&window); };
    ASSERT_TRUE(WaitUntil(showsWhole));

    struct sStep
    {
        const char* mCase;
        int mPlain;
        int mFocused;
        int mNeighbour;
    };
    // The second step moves the meters in opposite directions at once: the plain one falls from 36
    // rows to 8 while its neighbour rises from 24 to 72. A fall shows stale lit rows, a rise shows
    // missing ones.
    const sStep steps[] = {
        {"connected, rising", -8832, -5000, -12000},
        {"falling in one, rising in the others", -16000, -4000, 511},
        {"all lit", 512, -3072, 512},
        {"nothing lit", -18176, -6912, -18176},
    };
    plain->SetConnected(true);
    focused->SetConnected(true);
    neighbour->SetConnected(true);
    for (const sStep& step : steps)
    {
        FeedFromWorker(*plain, step.mPlain);
        FeedFromWorker(*focused, step.mFocused);
        FeedFromWorker(*neighbour, step.mNeighbour);
        EXPECT_TRUE(WaitUntil(showsWhole)) << step.mCase;
    }

    // 36 lit rows begin at y 37, so the marker's old and new place both lie in the unlit part.
    FeedFromWorker(*plain, -8832);
    plain->SetThreshold(0); // the marker from row 2 to row 20
    EXPECT_TRUE(WaitUntil(showsWhole)) << "marker moved";
    const QImage shown = ShownPixels::Shown(&window);
    EXPECT_EQ(shown.pixelColor(12, 20), QColor(Qt::white));
    // This pixel was white while the marker stood on row 2 and must have gone back to the border.
    EXPECT_NE(shown.pixelColor(12, 2), QColor(Qt::white));

    // Only the neighbour is disconnected, and the other two have to keep what they show.
    neighbour->SetConnected(false);
    EXPECT_TRUE(WaitUntil(showsWhole)) << "disconnected";
}

} // namespace
