// The frame-rate strip: ticks driven by the test on a clock of its own, the
// repaints it gets counted against them, and its place on the global layer.

#include "DriversTestSupport.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/KVNetDrivers/cFPSWidget.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>

namespace
{
// Replaces the clock with a counter the test moves by hand, so periods and intervals come out as
// exact numbers whatever the speed of the machine.
class cSteppedClockFPSWidget : public cFPSWidget
{
public:
    using cFPSWidget::cFPSWidget;
    std::atomic<qint64> mNow{0};

    // One tick, after the clock moves on.
    void TickAfter(qint64 ms)
    {
        // The clock has to move before the tick, so that the tick reads the new time.
        mNow += ms;
        Tick();
    }

protected:
    qint64 NowMs() const override { return mNow; }
};

// Stores the requests without acting on them. It owns none of the widgets, and a removed one may
// already be gone, so compare the pointers but do not follow them.
class cRecordingGlobalLayer : public iFormGlobalLayer
{
public:
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mAdded.push_back(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mRemoved.push_back(widget); }
    std::vector<sLayeredWidgetDetail> mAdded;
    std::vector<QWidget*> mRemoved;
};

class FPSWidget : public DriversFixture
{
protected:
    // Waits for the window to be exposed, because missed ticks count only while the strip is
    // shown. EXPECT is used since ASSERT needs a function that returns void.
    std::unique_ptr<cSteppedClockFPSWidget> ShownStrip()
    {
        std::unique_ptr<cSteppedClockFPSWidget> strip(new cSteppedClockFPSWidget("Global FPS Widget", false));
        strip->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(strip.get(), cWaitBoundMs));
        return strip;
    }
};
} // namespace

TEST_F(FPSWidget, APlainStripSits200By10AtTheTopLeftAndItsObjectTicks)
{
    {
        cFPSWidget unshown("Unshown FPS Widget", false);
        EXPECT_EQ(unshown.geometry(), QRect(0, 0, 200, 10));
        EXPECT_TRUE(unshown.testAttribute(Qt::WA_OpaquePaintEvent));
        EXPECT_EQ(unshown.styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    }
    auto strip = ShownStrip();
    EXPECT_EQ(strip->size(), QSize(200, 10));
    EXPECT_EQ(strip->objectName(), QStringLiteral("Global FPS Widget"));
    const UWORD handle = gRegistryRouter->LookupHandle("Global FPS Widget");
    ASSERT_NE(handle, KVNet::cNoHandle);

    // A tick of the router reaches the strip as a pending tick.
    Tick();
    strip->repaint();
    // At least one and not exactly one, since the window system may ask for paints of its own.
    EXPECT_GE(strip->GetPaints(), 1);
    EXPECT_EQ(strip->GetMissed(), 0);
    const QImage picture = strip->grab().toImage();
    EXPECT_TRUE(DriversTest::SaveToGallery(picture, QStringLiteral("FPSWidget")));
    EXPECT_EQ(picture.pixelColor(199, 0), QColor(240, 50, 60));

    strip.reset();
    EXPECT_EQ(gRegistryRouter->LookupHandle("Global FPS Widget"), KVNet::cNoHandle);
}

TEST_F(FPSWidget, OnTheGlobalLayerItAsksTheDialogOrTracesThatThereIsNone)
{
    {
        cTraceCapture capture;
        // Creating and deleting in one statement runs both the add and the remove request without
        // a dialog.
        delete new cFPSWidget("Global FPS Widget", true);
        EXPECT_TRUE(capture.Contains("Request to AddToGlobalLayer when user interface dialog is NULL"));
        EXPECT_TRUE(capture.Contains("Request to RemoveFromGlobalLayer when user interface dialog is NULL"));
    }
    cRecordingGlobalLayer dialog;
    auto* strip = new cFPSWidget("Global FPS Widget", true, &dialog);
    ASSERT_EQ(dialog.mAdded.size(), 1u);
    EXPECT_EQ(dialog.mAdded[0].mWidget, strip);
    EXPECT_EQ(dialog.mAdded[0].mGeometry, QRect(0, 0, 200, 10));
    EXPECT_EQ(dialog.mAdded[0].mLayer, UI_LAYER_16);
    EXPECT_FALSE(dialog.mAdded[0].mBlocking);
    delete strip;
    ASSERT_EQ(dialog.mRemoved.size(), 1u);
    EXPECT_EQ(dialog.mRemoved[0], strip);
}

TEST_F(FPSWidget, BeforeFiftyTicksTheWindowFiguresAreUnmeasured)
{
    auto strip = ShownStrip();
    // One tick short of the window of 50, so no window closes.
    for (int i = 0; i < 49; ++i)
        strip->TickAfter(20);
    strip->repaint();
    EXPECT_EQ(strip->GetAverageTickPeriod(), 0.0);
    EXPECT_TRUE(strip->GetText().contains(QStringLiteral("AT: 0.0, ")));
    EXPECT_TRUE(std::isnan(strip->GetSpread()));
    // The 49 ticks share a single repaint, so 49 - 1 = 48 count as missed. The spread has no
    // intervals to work from yet and is not a number, as for the empty list below.
    EXPECT_TRUE(strip->GetText().contains(QStringLiteral(", AT: 0.0,  nan, 0.0, M: 48, ")));
    EXPECT_TRUE(std::isnan(cFPSWidget::CalcStdDev({})));
}

TEST_F(FPSWidget, MissedTicksCountOnlyWhileShown)
{
    auto strip = ShownStrip();

    strip->TickAfter(20);
    strip->repaint();
    EXPECT_EQ(strip->GetMissed(), 0) << "one tick, one repaint";

    strip->TickAfter(20);
    strip->TickAfter(20);
    strip->repaint();
    // Ticks between two repaints, less one, are added to the total: two ticks add 1, and the three
    // that follow add 2, which makes 3.
    EXPECT_EQ(strip->GetMissed(), 1) << "two ticks between repaints";

    strip->TickAfter(20);
    strip->TickAfter(20);
    strip->TickAfter(20);
    strip->repaint();
    EXPECT_EQ(strip->GetMissed(), 3);

    strip->hide();
    // Counted like the ones above, these five ticks would raise the total from 3 to 7.
    for (int i = 0; i < 5; ++i)
        strip->TickAfter(20);
    strip->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip.get(), cWaitBoundMs));
    strip->repaint();
    EXPECT_EQ(strip->GetMissed(), 3) << "hidden time adds nothing";
}

TEST_F(FPSWidget, AWindowOfFiftyTicksGivesPeriodSpreadAndLongestInterval)
{
    auto strip = ShownStrip();
    // One repaint per tick: 50.0. One interval of 30 among 20s.
    for (int i = 0; i < 50; ++i)
    {
        strip->TickAfter(i == 10 ? 30 : 20);
        strip->repaint();
    }
    // The window closes at the repaint after the 50th tick: 1010 ms since
    // creation over 50 ticks, in whole milliseconds.
    EXPECT_EQ(strip->GetAverageTickPeriod(), 20.0);
    EXPECT_EQ(strip->GetLongestInterval(), 30.0);
    QList<int> intervals;
    // Starts at 1 because 50 ticks have only 49 intervals between them; the time from creation to
    // the first tick is not one of them. The spread of 48 twenties and one thirty is about 1.41.
    for (int i = 1; i < 50; ++i)
        intervals.append(i == 10 ? 30 : 20);
    EXPECT_NEAR(strip->GetSpread(), cFPSWidget::CalcStdDev(intervals), 1e-9);
    EXPECT_GT(strip->GetSpread(), 0.0);
    EXPECT_EQ(strip->GetMissed(), 0);
    // 50.0 is 1000 ms divided by the period of 20.
    EXPECT_TRUE(strip->GetText().startsWith(QStringLiteral("FPS: 50.0, AT: 20.0, ")));
}

TEST_F(FPSWidget, StandardDeviationIsThePopulationOne)
{
    // The mean is 5 and the squared differences add up to 32; 32 / 8 = 4, whose root is 2.
    // Dividing by 7, as for a sample, would give about 2.14.
    EXPECT_DOUBLE_EQ(cFPSWidget::CalcStdDev({2, 4, 4, 4, 5, 5, 7, 9}), 2.0);
    // A single value has no spread. Dividing by the count less one would be a division by zero
    // here.
    EXPECT_DOUBLE_EQ(cFPSWidget::CalcStdDev({20}), 0.0);
}
