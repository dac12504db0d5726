/*
 * Checks how a lamp widget turns a byte or a bool into its lit state, and what it then emits and
 * paints. The tests drive it through its setters and read it back as a state, as a count of
 * signals and as pixels of an off-screen render. Of the two helpers, one counts paint events for
 * the threading test and the other holds a resource until the lamp announces its deletion.
 * Painting waits for the event loop, so the threading test looks at the count both before and
 * after Settle.
 */
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace
{
using WidgetTest::Describe;
using WidgetTest::Near;
using WidgetTest::Render;

using WidgetTest::Settle;

// Counts each paint event before passing it on, so a test can tell a repaint that ran from one
// that is still waiting.
class cCountingLED : public cLEDWidget
{
public:
    cCountingLED()
        : cLEDWidget(nullptr)
    {
    }
    std::atomic<int> mPaints{0};

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++mPaints;
        cLEDWidget::paintEvent(event);
    }
};

// Stands in for the LED driver wrapper: drops its driver on the first
// AboutToBeDeleted and ignores the second.
class cDriverWrapperStandIn : public QObject
{
public:
    explicit cDriverWrapperStandIn(cLEDWidgetBase* led)
        : mDriver(new int(1))
    {
        // Direct, so Released runs inside the lamp's destructor and both counts are complete as
        // soon as delete returns.
        connect(led, &cLEDWidgetBase::AboutToBeDeleted, this, &cDriverWrapperStandIn::Released, Qt::DirectConnection);
    }
    ~cDriverWrapperStandIn() override { delete mDriver; }

    void Released()
    {
        ++mSignals;
        // After the first signal mDriver is null, so a later one raises mSignals but neither
        // deletes nor counts again.
        if (mDriver)
        {
            delete mDriver;
            mDriver = nullptr;
            ++mDriversDeleted;
        }
    }

    int* mDriver;
    int mSignals = 0;
    int mDriversDeleted = 0;
};
} // namespace

TEST(LEDWidget, MaskInversionAndRepeats)
{
    cLEDWidget led(nullptr);
    QSignalSpy changed(&led, &cLEDWidget::StateChanged);

    // With a mask, every mask bit must be set: 0x07 & 0x06 is 0x06 and lights, while 0x04 & 0x06
    // is 0x04 and does not.
    led.SetBitMask(0x06);
    led.SetLED(UBYTE(0x07));
    EXPECT_TRUE(led.GetState());
    led.SetLED(UBYTE(0x04));
    EXPECT_FALSE(led.GetState());
    EXPECT_EQ(changed.count(), 2);

    // A zero mask means the plain value counts. Inverted, 1 gives dark, which the lamp already
    // was, so nothing is emitted; the first 0 lights it and is the third change; the repeated 0
    // adds none.
    led.SetBitMask(0);
    led.SetInverted(true);
    led.SetLED(UBYTE(1));
    EXPECT_FALSE(led.GetState());
    led.SetLED(UBYTE(0));
    EXPECT_TRUE(led.GetState());
    led.SetLED(UBYTE(0));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(led.property("State").toBool());
}

TEST(LEDWidget, InversionWaitsForTheNextValue)
{
    cLEDWidget led(nullptr);
    led.SetLED(true);
    // Switching inversion leaves the stored state alone; the same value sent again is what turns
    // the lamp dark.
    led.SetInverted(true);
    EXPECT_TRUE(led.GetState());
    led.SetLED(true);
    EXPECT_FALSE(led.GetState());
}

TEST(LEDWidget, StateChangedIsEmittedBeforeTheStateMoves)
{
    cLEDWidget led(nullptr);
    // Starts as true, so the false seen below can only come from the handler, which still reads
    // the old state.
    bool seen = true;
    QObject listening;
    QObject::connect(&led, &cLEDWidget::StateChanged, &listening, [&]() { seen = led.GetState(); });
    led.SetLED(true);
    EXPECT_FALSE(seen);
}

TEST(LEDWidget, BadSwitchValueIsTracedAndLights)
{
    cTraceCapture trace;
    cLEDWidget led(nullptr);
    led.SetLED(UBYTE(2));
    EXPECT_TRUE(led.GetState());
    EXPECT_TRUE(trace.Contains("Bad conversion to boolean for UBYTE with value 0x2"));
}

TEST(LEDWidget, ColourLampGeometryLitAndDark)
{
    cLEDWidget led(nullptr);
    led.MakeRigid(20, 12);
    led.SetColour(QColor(0, 255, 0));

    // The lamp: a circle of 10 at (5, 1), centre (10, 6).
    led.SetLED(true);
    const QImage lit = Render(&led);
    const QColor centre = lit.pixelColor(10, 6);
    EXPECT_EQ(centre.alpha(), 255) << Describe(centre);
    EXPECT_GT(centre.green(), 240) << Describe(centre);
    EXPECT_LT(centre.red(), 80) << Describe(centre);
    for (QPoint outside : {QPoint(3, 6), QPoint(17, 6), QPoint(0, 0), QPoint(19, 11), QPoint(2, 1)})
        EXPECT_EQ(lit.pixelColor(outside).alpha(), 0) << outside.x() << "," << outside.y();
    // The black ring at the circle's left edge.
    const QColor ring = lit.pixelColor(5, 6);
    EXPECT_GT(ring.alpha(), 60) << Describe(ring);
    EXPECT_LT(ring.green(), 160) << Describe(ring);

    led.SetLED(false);
    const QImage dark = Render(&led);
    const QColor dim = dark.pixelColor(10, 6);
    // The gloss lies over the half-transparent lamp: 50 + 127 x 205 / 255 is about 152, hence the
    // range.
    EXPECT_GT(dim.alpha(), 100) << Describe(dim);
    EXPECT_LT(dim.alpha(), 200) << Describe(dim);
    EXPECT_LT(dim.green(), centre.green()) << Describe(dim);
    EXPECT_EQ(dark.pixelColor(3, 6).alpha(), 0);

    // Exactly, over black: the lamp's middle lies beyond the gloss's radius
    // (10 from (3, 15)), so the gloss adds its outer (255, 255, 255, 50) over
    // the lamp's brush: the colour when lit; when dark, the colour darker by
    // 200 at half the colour's alpha, (0, 127, 0, 127).
    auto overBlack = [&led] {
        QImage image(led.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        // DrawChildren alone leaves out the window background, so the black fill stays beneath the
        // translucent lamp.
        led.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(10, 6);
    };
    const QColor gloss(255, 255, 255, 50);
    const QColor darkMiddle = overBlack();
    // In green, 127 at alpha 127 over black gives 63, and the gloss on top gives about 101. When
    // lit, the gloss leaves green at 255 and lifts red and blue to 50.
    const QColor expectedDark = ColourProbe::Over(gloss, ColourProbe::Over(QColor(0, 127, 0, 127), Qt::black));
    EXPECT_TRUE(Near(darkMiddle, expectedDark)) << Describe(darkMiddle) << " expected " << Describe(expectedDark);
    led.SetLED(true);
    const QColor litMiddle = overBlack();
    const QColor expectedLit = ColourProbe::Over(gloss, QColor(0, 255, 0));
    EXPECT_TRUE(Near(litMiddle, expectedLit)) << Describe(litMiddle) << " expected " << Describe(expectedLit);
}

TEST(LEDWidget, ResizedLampPaintsTheOldPixmapsScaled)
{
    cLEDWidget led(nullptr);
    led.resize(20, 12);
    led.SetColour(QColor(255, 0, 0));
    led.SetLED(true);
    // Doubling the size moves the lamp's centre from (10, 6) to (20, 12); column 4 matches old
    // column 2, left of the circle.
    led.resize(40, 24);
    const QImage image = Render(&led);
    ASSERT_EQ(image.size(), QSize(40, 24));
    EXPECT_GT(image.pixelColor(20, 12).red(), 200);
    EXPECT_EQ(image.pixelColor(4, 12).alpha(), 0);
}

TEST(LEDWidget, ImagesAreScaledIntoTheLamp)
{
    sLEDImages images;
    images.mOff = QImage(8, 6, QImage::Format_ARGB32);
    images.mOff.fill(QColor(0, 0, 255));
    images.mOn = QImage(8, 6, QImage::Format_ARGB32);
    images.mOn.fill(QColor(255, 255, 0));
    cLEDWidget led(nullptr);
    led.SetLEDImages(&images, true);
    EXPECT_EQ(led.size(), QSize(8, 6));
    EXPECT_EQ(led.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_TRUE(Near(Render(&led).pixelColor(4, 3), QColor(0, 0, 255)));
    led.SetLED(true);
    EXPECT_TRUE(Near(Render(&led).pixelColor(4, 3), QColor(255, 255, 0)));
}

TEST(LEDWidget, SetLEDFromAWorkerRepaintsOnTheGuiThread)
{
    cCountingLED led;
    led.resize(20, 12);
    led.show();
    Settle();
    // Drops the paints caused by showing the widget.
    led.mPaints = 0;
    QThread* signalThread = nullptr;
    QObject listening;
    QObject::connect(&led, &cLEDWidget::StateChanged, &listening, [&]() { signalThread = QThread::currentThread(); });
    std::thread worker([&led]() { led.SetLED(UBYTE(1)); });
    worker.join();
    EXPECT_TRUE(led.GetState());
    EXPECT_NE(signalThread, QThread::currentThread());
    // The worker has finished but no events have been processed here, so a count above 0 would
    // mean a paint outside the event loop.
    EXPECT_EQ(led.mPaints.load(), 0);
    Settle();
    EXPECT_GT(led.mPaints.load(), 0);
}

TEST(LEDWidget, TeardownUnderADriverReleasesItOnceAndIgnoresTheSecondSignal)
{
    cLEDWidget* led = new cLEDWidget(nullptr);
    // The wrapper has to outlive the lamp, as its slot is called while the lamp is being deleted.
    cDriverWrapperStandIn wrapper(led);
    delete led;
    EXPECT_EQ(wrapper.mSignals, 2);
    EXPECT_EQ(wrapper.mDriversDeleted, 1);
    EXPECT_EQ(wrapper.mDriver, nullptr);
}
