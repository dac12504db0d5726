/*
 * Tests a bar meter through the rectangles it asks to have repainted and through pixels of its
 * rendered picture. A probe meter gets a red lit and a blue unlit pixmap, so the colour of a pixel
 * tells which of the two was drawn there. Levels are set in pixels, from the GUI thread or a
 * worker, and then the spied signal or a render is checked. The probe must be visible before a
 * signal can be expected, since a hidden meter stores its level without asking for a repaint. The
 * last test covers the name and the deletion notices of the meter base class.
 */
#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace
{
using WidgetTest::Describe;
using WidgetTest::Render;
using WidgetTest::Settle;

QPixmap Flat(QSize size, QColor colour)
{
    // A QPixmap made from a size alone has undefined content until it is filled.
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// A meter with a blue unlit and a red lit pixmap, shown and linked.
struct sMeterProbe
{
    sMeterProbe(int w, int h, int alignment)
    {
        // The size comes first because both pixmaps below are made to the meter's size.
        mMeter.resize(w, h);
        mMeter.mAlignment = alignment;
        mMeter.mUnlitPixmap = Flat(mMeter.size(), QColor(0, 0, 255));
        mMeter.mLitPixmap = Flat(mMeter.size(), QColor(255, 0, 0));
        mMeter.mDisconnected = false;
        mMeter.show();
        Settle();
    }
    cBasicMeterWidget mMeter{nullptr};
};

// Takes the newest signal off the spy and leaves older ones in place. An empty spy gives a null
// rectangle, so a signal that never came fails the comparison instead of reading an empty list.
QRect LastBand(QSignalSpy& spy)
{
    return spy.isEmpty() ? QRect() : spy.takeLast().at(0).toRect();
}

TEST(BasicMeter, ChangedBands)
{
    sMeterProbe vertical(10, 100, cBasicMeterWidget::VERTICAL);
    QSignalSpy bands(&vertical.mMeter, &cBasicMeterWidget::UpdateThisRect);
    vertical.mMeter.SetLevelInPixels(30);
    // Level 30 of 100 fills from the bottom, so the band starts at row 100 - 30 = 70. The corners
    // are inclusive: x runs from 0 to 9, and the bottom, 100, is one past the last row.
    EXPECT_EQ(LastBand(bands), QRect(QPoint(0, 70), QPoint(9, 100)));
    vertical.mMeter.SetLevelInPixels(30);
    // LastBand has already removed the first signal, so an empty spy shows that setting the same
    // level again asked for nothing.
    EXPECT_TRUE(bands.isEmpty());
    vertical.mMeter.SetLevelAndPeakInPixels(50, 80);
    bands.clear();
    vertical.mMeter.SetLevelAndPeakInPixels(30, 60);
    // The band covers both the old and the new marks: from the old peak, 100 - 80 = 20, down to
    // the new level, 100 - 30 = 70.
    EXPECT_EQ(LastBand(bands), QRect(QPoint(0, 20), QPoint(9, 70)));

    sMeterProbe horizontal(100, 10, cBasicMeterWidget::HORIZONTAL);
    QSignalSpy hbands(&horizontal.mMeter, &cBasicMeterWidget::UpdateThisRect);
    horizontal.mMeter.SetLevelInPixels(20);
    horizontal.mMeter.SetLevelInPixels(50);
    // Only the stretch between the old level 20 and the new level 50 is asked for, not the bar
    // from its start.
    EXPECT_EQ(LastBand(hbands), QRect(QPoint(20, 0), QPoint(50, 9)));
    EXPECT_EQ(horizontal.mMeter.GetMaxPixels(), 100);

    cTraceCapture trace;
    horizontal.mMeter.mAlignment = 7;
    // An alignment that is neither vertical nor horizontal measures by the height, here 10, and a
    // change of level then asks for the whole widget.
    EXPECT_EQ(horizontal.mMeter.GetMaxPixels(), 10);
    horizontal.mMeter.SetLevelInPixels(5);
    EXPECT_EQ(LastBand(hbands), QRect(0, 0, 100, 10));
    EXPECT_TRUE(trace.Contains("Unhandled Alignment: 7"));
}

TEST(BasicMeter, NoRepaintRequestsWhileHiddenOrNotAllowed)
{
    sMeterProbe probe(10, 100, cBasicMeterWidget::VERTICAL);
    QSignalSpy bands(&probe.mMeter, &cBasicMeterWidget::UpdateThisRect);
    // This switch is static and so shared by all meters; it is set back right after the one call,
    // or later tests would get no signals either.
    cBasicMeterWidget::mAllowUpdates = false;
    probe.mMeter.SetLevelInPixels(10);
    cBasicMeterWidget::mAllowUpdates = true;
    probe.mMeter.setUpdatesEnabled(false);
    probe.mMeter.SetLevelInPixels(20);
    probe.mMeter.setUpdatesEnabled(true);
    probe.mMeter.hide();
    probe.mMeter.SetLevelInPixels(30);
    EXPECT_TRUE(bands.isEmpty());
    EXPECT_EQ(probe.mMeter.GetLevel(), 30);
    // The level set while hidden was kept: 30 lights the rows from 70 down, and row 75 is among
    // them.
    EXPECT_EQ(Render(&probe.mMeter).pixelColor(5, 75), QColor(255, 0, 0));
}

// One meter setup with three points to probe. The peak's point must lie in the unlit part, or the
// peak line could not be told from the lit bar.
struct sPaintCase
{
    const char* mName;
    int mAlignment;
    bool mFillFromStart;
    int mLevel;
    int mPeak;
    QPoint mLit;
    QPoint mUnlit;
    QPoint mPeakProbe; // lit when the peak differs
};

TEST(BasicMeter, PaintsLitUnlitAndPeak)
{
    // Normally a peak of 60 is drawn at row 100 - 60 = 40. With the fill inverted, the peak is
    // counted from the other end than in the normal case: 80 is row 80 when vertical and column
    // 100 - 80 = 20 when horizontal.
    const sPaintCase cases[] = {
        {"MeterNormal", cBasicMeterWidget::VERTICAL, true, 30, 60, QPoint(5, 85), QPoint(5, 50), QPoint(5, 40)},
        {"MeterInverted", cBasicMeterWidget::VERTICAL, false, 30, 80, QPoint(5, 10), QPoint(5, 85), QPoint(5, 80)},
        {"MeterHorizontal", cBasicMeterWidget::HORIZONTAL, true, 30, 60, QPoint(10, 5), QPoint(50, 5), QPoint(60, 5)},
        {"MeterHorizontalInverted", cBasicMeterWidget::HORIZONTAL, false, 30, 80, QPoint(50, 5), QPoint(10, 5),
         QPoint(20, 5)},
    };
    for (const sPaintCase& c : cases)
    {
        const bool vertical = c.mAlignment == cBasicMeterWidget::VERTICAL;
        sMeterProbe probe(vertical ? 10 : 100, vertical ? 100 : 10, c.mAlignment);
        probe.mMeter.mFillFromStart = c.mFillFromStart;
        probe.mMeter.SetLevelAndPeakInPixels(c.mLevel, c.mPeak);
        QImage image = Render(&probe.mMeter);
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(image.pixelColor(c.mLit), QColor(255, 0, 0)) << Describe(image.pixelColor(c.mLit));
        EXPECT_EQ(image.pixelColor(c.mUnlit), QColor(0, 0, 255));
        EXPECT_EQ(image.pixelColor(c.mPeakProbe), QColor(255, 0, 0));
        EXPECT_TRUE(WidgetTest::SaveToGallery(image, c.mName));
        // With the peak equal to the level no separate line is drawn, so the same point turns
        // blue.
        probe.mMeter.SetLevelAndPeakInPixels(c.mLevel, c.mLevel);
        EXPECT_EQ(Render(&probe.mMeter).pixelColor(c.mPeakProbe), QColor(0, 0, 255));
    }

    // Inverted and full: nothing lit; empty: lit all over. Disconnected: unlit only.
    sMeterProbe inverted(10, 100, cBasicMeterWidget::VERTICAL);
    inverted.mMeter.mFillFromStart = false;
    inverted.mMeter.SetLevelAndPeakInPixels(100, 100);
    EXPECT_EQ(Render(&inverted.mMeter).pixelColor(5, 1), QColor(0, 0, 255));
    inverted.mMeter.SetLevelAndPeakInPixels(0, 0);
    EXPECT_EQ(Render(&inverted.mMeter).pixelColor(5, 98), QColor(255, 0, 0));
    // The level is still 0, which lit this row a moment ago, so the blue can only come from the
    // disconnected flag.
    inverted.mMeter.mDisconnected = true;
    EXPECT_EQ(Render(&inverted.mMeter).pixelColor(5, 98), QColor(0, 0, 255));
}

TEST(BasicMeter, LevelsFromAWorkerRepaintOnTheGuiThread)
{
    sMeterProbe probe(10, 100, cBasicMeterWidget::VERTICAL);
    std::thread worker([&probe] {
        for (int level = 0; level <= 60; level += 3)
            probe.mMeter.SetLevelAndPeakInPixels(level, level + 10);
    });
    // Joining first makes the last values, level 60 and peak 70, final before the GUI thread
    // handles what is pending and renders.
    worker.join();
    Settle();
    QImage image = Render(&probe.mMeter);
    EXPECT_EQ(image.pixelColor(5, 45), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 35), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(5, 30), QColor(255, 0, 0)); // peak line at 70
}

// The least that makes the meter base class usable in a test: the overrides do nothing, and the
// destructor gives the deletion notice while the derived part still exists.
class cMeterProbeWidget : public cMeterWidgetBase
{
public:
    cMeterProbeWidget()
        : cMeterWidgetBase(nullptr)
    {
    }
    ~cMeterProbeWidget() override { SignalDeletion(); }
    void NewMeterValueLog(GAIN, GAIN) override {}
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool) override {}
    void IgnoreMeterSuppression(bool) override {}
};

TEST(MeterWidgetBase, NameAndTeardown)
{
    auto* meter = new cMeterProbeWidget;
    EXPECT_FALSE(meter->IsSetupDone());
    meter->SetName("Input 1");
    EXPECT_EQ(meter->objectName(), QStringLiteral("Input 1"));
    int notices = 0;
    QObject::connect(meter, &cMeterWidgetBase::AboutToBeDeleted, [&notices] { ++notices; });
    delete meter;
    // One delete is expected to give two notices, so a listener has to cope with being told twice.
    EXPECT_EQ(notices, 2);
}
} // namespace
