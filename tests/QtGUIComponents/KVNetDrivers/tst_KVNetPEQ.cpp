// A four-band "KVNetPEQ" in a window, touched with QTest touch events: taps
// select and deselect, drags stay in range, two fingers pinch.

#include "DriversTestSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBackEnd.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBand.h"
#include "TestSupport/WaitUntil.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The number of bands in this list is what the driver's band count is checked against in SetUp.
// The gain scale of -20 to 20 is wider than the 15 dB a band reaches in the drag test.
const char* const cFourBands = R"(
import QtQuick 2.3
import KVQml 1.0
import "qrc:/qml/controls/KVNet"
KVNetPEQ {
    width: 649
    height: 325
    gainRangeMin: -20
    gainRangeMax: 20
    bandList: [ PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {} ]
}
)";

// Builds the item, window and engine anew for each test. The graph and driver pointers are found
// through the item and are not owned here, so they are of no use once mPEQ is reset.
class KVNetPEQ : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        // A static local runs its initialiser once per process, so the types are registered a
        // single time although SetUp runs for every test. The comma expression only turns the call
        // into a bool.
        static const bool registered = (RegisterKVNetDriversQmlTypes(), true);
        (void)registered;
        mTouch = QTest::createTouchDevice();
        mEngine.reset(new QQmlEngine);
        mWindow.reset(new QQuickWindow);
        mWindow->resize(649, 325);
        QQmlComponent component(mEngine.get());
        component.setData(cFourBands, QUrl(QStringLiteral("qrc:/test/FourBands.qml")));
        mPEQ.reset(qobject_cast<QQuickItem*>(component.create()));
        // A failed ASSERT leaves SetUp at once and the test body is not run, but TearDown still
        // is, which is why it only resets pointers that may be empty.
        ASSERT_TRUE(mPEQ) << component.errorString().toStdString();
        // This sets the visual parent only; mPEQ still owns the item.
        mPEQ->setParentItem(mWindow->contentItem());
        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get(), cWaitBoundMs));
        mGraph = mPEQ->findChild<cPEQQmlBackEnd*>(QStringLiteral("peqBackEnd"));
        ASSERT_TRUE(mGraph);
        ASSERT_EQ(mGraph->GetBands().size(), 4u);

        // Named after completion: the wrapper makes its four-band object then.
        QObject* wrapper = mPEQ->property("driverWrapper").value<QObject*>();
        ASSERT_TRUE(wrapper);
        EXPECT_EQ(mPEQ->property("kvNetDriver").value<QObject*>(), nullptr);
        // Setting the name is what creates the driver, which is why the property was still null
        // just above.
        wrapper->setProperty("netObjectName", QStringLiteral("Touch PEQ"));
        mDriver = qobject_cast<cPEQNetObject*>(mPEQ->property("kvNetDriver").value<QObject*>());
        ASSERT_TRUE(mDriver);
        EXPECT_EQ(mDriver->GetBandCount(), 4);
        EXPECT_EQ(mGraph->driver(), mDriver);
        for (int band = 0; band < 4; ++band)
            mDriver->LinkBand(gSystemBuilder, band, "Remote", 0, 0, 0, 0, 0, 0, 0, false, 10699, 56621,
                              mGraph->GetFreqFromGraphPos(static_cast<UWORD>(Column(band))), 0x0800, 0, 0);
        Settle();
    }
    void TearDown() override
    {
        // The item goes before the window that shows it and the engine that made it, so neither is
        // missing while it is being destroyed.
        mPEQ.reset();
        mWindow.reset();
        mEngine.reset();
        DriversFixture::TearDown();
    }
    // Gives 100, 250, 400 and 550, all inside the width of 649.
    static int Column(int band) { return 100 + 150 * band; }
    // Runs the graph's own tick first, so that changed bands are recalculated before the events
    // are processed. It hides the free function of the same name, which is therefore called with
    // its namespace.
    void Settle()
    {
        mGraph->InternalActionTick();
        DriversTest::Settle();
    }
    // The cast is unchecked; it holds because the QML above puts only PEQQmlBand items in the
    // list.
    cPEQQmlBand* Band(int band) const { return static_cast<cPEQQmlBand*>(mGraph->GetBands()[band]); }
    // Pixels per millimetre, from dots per inch: 96 dpi gives about 3.78. Touch distances are
    // worked out from it so that the tests do not depend on one screen.
    double Millimetre() const { return mWindow->screen()->physicalDotsPerInch() / 25.4; }
    // Each touchEvent temporary sends its event when its statement ends, so the three lines arrive
    // as press, move and release and not as one event.
    void Tap(QPoint at, QPoint releaseAt)
    {
        QTest::touchEvent(mWindow.get(), mTouch).press(0, at, mWindow.get());
        QTest::touchEvent(mWindow.get(), mTouch).move(0, releaseAt, mWindow.get());
        QTest::touchEvent(mWindow.get(), mTouch).release(0, releaseAt, mWindow.get());
        Settle();
    }
    // Where a band's handle is on the screen (the graph is inset by the border).
    QPoint Handle(int band) const { return mGraph->mapToScene(Band(band)->graphDragPoint()).toPoint(); }

    QTouchDevice* mTouch = nullptr;
    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<QQuickWindow> mWindow;
    std::unique_ptr<QQuickItem> mPEQ;
    cPEQQmlBackEnd* mGraph = nullptr;
    cPEQNetObject* mDriver = nullptr;
};
} // namespace

// Every property of the component's defaults table, as a new graph has it.
TEST_F(KVNetPEQ, EveryPropertyStartsAtItsDefault)
{
    const double millimetre = Millimetre();
    EXPECT_NEAR(mPEQ->property("dragPointRadius").toDouble(), 5 * millimetre, 0.01);
    EXPECT_NEAR(mPEQ->property("thickLineWidth").toDouble(), 1.0 * millimetre, 0.01);
    const struct
    {
        const char* mName;
        QColor mColour;
    } colours[] = {
        {"grayFill", QColor::fromRgbF(0.5, 0.5, 0.5, 0.5)},
        {"grayLine", QColor::fromRgbF(0.5, 0.5, 0.5, 1)},
        {"combinedColor", QColor::fromRgbF(1, 1, 0, 1)},
        {"combinedFillColor", QColor::fromRgbF(1, 1, 0, 0.5)},
    };
    for (const auto& colour : colours)
        EXPECT_EQ(mPEQ->property(colour.mName).value<QColor>().rgba(), colour.mColour.rgba()) << colour.mName;
    const struct
    {
        const char* mName;
        bool mValue;
    } flags[] = {
        {"fillCurves", true},       {"drawScale", true},         {"overviewMode", false},
        {"fillFromMin", false},     {"showDragHandles", true},   {"drawCombinedCurve", true},
        {"singleSelection", false}, {"pinchWidthEnabled", true}, {"allowSizeChanges", true},
        {"dragging", false},
    };
    for (const auto& flag : flags)
    {
        const QVariant value = mPEQ->property(flag.mName);
        ASSERT_TRUE(value.isValid()) << flag.mName;
        EXPECT_EQ(value.toBool(), flag.mValue) << flag.mName;
    }
    // The scale and the handles follow the overview mode.
    mPEQ->setProperty("overviewMode", true);
    EXPECT_FALSE(mPEQ->property("drawScale").toBool());
    EXPECT_FALSE(mPEQ->property("showDragHandles").toBool());
}

TEST_F(KVNetPEQ, TapsSelectAndDeselect_ASmallMoveKeepsTheSelection)
{
    EXPECT_EQ(Band(0)->graphDragPoint(), QPointF(Column(0), std::floor(mGraph->GetGraphPosFromGain(0))));
    // The extra pixel across is the border: column 100 of the graph is 101 in the window.
    EXPECT_EQ(Handle(0), QPoint(Column(0) + 1, 163));
    Tap(Handle(0), Handle(0));
    EXPECT_TRUE(Band(0)->bandSelected());
    Tap(Handle(0), Handle(0));
    EXPECT_FALSE(Band(0)->bandSelected());

    // Selected again; a second tap that moves 3 mm keeps it selected.
    Tap(Handle(1), Handle(1));
    // The added pixel makes up for the cut to a whole number: at 96 dpi, 11.34 + 1 becomes 12
    // pixels, still just over 3 mm.
    const QPoint moved = Handle(1) + QPoint(static_cast<int>(3 * Millimetre() + 1), 0);
    Tap(Handle(1), moved);
    EXPECT_TRUE(Band(1)->bandSelected());

    // Without single selection both stay; with it, selecting band 2 clears the others.
    Tap(Handle(3), Handle(3));
    EXPECT_TRUE(Band(1)->bandSelected());
    EXPECT_TRUE(Band(3)->bandSelected());
    // Switched on while bands 1 and 3 are both selected; it is the next tap that clears them.
    mPEQ->setProperty("singleSelection", true);
    Tap(Handle(2), Handle(2));
    EXPECT_TRUE(Band(2)->bandSelected());
    for (int band : {0, 1, 3})
        EXPECT_FALSE(Band(band)->bandSelected()) << band;

    QVariant pressed;
    // -1 and 4 lie just outside the bands 0 to 3, and the answer has to be false for both.
    QMetaObject::invokeMethod(mPEQ.get(), "isBandPressed", Q_RETURN_ARG(QVariant, pressed), Q_ARG(QVariant, -1));
    EXPECT_FALSE(pressed.toBool());
    QMetaObject::invokeMethod(mPEQ.get(), "isBandPressed", Q_RETURN_ARG(QVariant, pressed), Q_ARG(QVariant, 4));
    EXPECT_FALSE(pressed.toBool());
}

TEST_F(KVNetPEQ, DragsStayInTheirRangesAndGoToTheDriver)
{
    // Links band 1 again with a narrower range, 20000 to 30000, keeping its present frequency, so
    // that a drag of 400 pixels is sure to run past the upper limit.
    mDriver->LinkBand(gSystemBuilder, 1, "Remote", 0, 0, 0, 0, 0, 0, 0, false, 20000, 30000, Band(1)->GetFrequency(),
                      0x0800, 0, 0);
    Settle();
    QTest::touchEvent(mWindow.get(), mTouch).press(0, Handle(1), mWindow.get());
    QTest::touchEvent(mWindow.get(), mTouch).move(0, Handle(1) + QPoint(400, -300), mWindow.get());
    EXPECT_TRUE(mPEQ->property("dragging").toBool());
    QTest::touchEvent(mWindow.get(), mTouch).release(0, Handle(1) + QPoint(400, -300), mWindow.get());
    Settle();
    EXPECT_FALSE(mPEQ->property("dragging").toBool());
    EXPECT_EQ(Band(1)->GetFrequency(), 30000);
    // 15 * 256 = 3840. The scale goes up to 20 dB, so the drag is stopped by the band's limit and
    // not by the edge of the graph.
    EXPECT_EQ(Band(1)->GetGain(), 3840); // +15 dB, the band's top
    // The driver must hold the same limited values as the band, not the ones the finger pointed
    // at.
    EXPECT_EQ(mDriver->GetFreq(1), 30000);
    EXPECT_EQ(mDriver->GetGain(1), 3840);
    EXPECT_TRUE(Band(1)->bandSelected()); // a drag never deselects
}

TEST_F(KVNetPEQ, TwoFingersPinchTheSelectedBands)
{
    // The pinch acts on selected bands only, so one is selected first and band 0 serves as the
    // untouched control at the end.
    Tap(Handle(3), Handle(3));
    ASSERT_TRUE(Band(3)->bandSelected());
    const UWORD before = Band(3)->GetWidth();
    // Both points lie near the top, well away from the handles at about y 163, so neither finger
    // takes hold of a band.
    const QPoint a(300, 30), b(340, 30);
    QTest::touchEvent(mWindow.get(), mTouch).press(0, a, mWindow.get()).press(1, b, mWindow.get());
    QTest::touchEvent(mWindow.get(), mTouch)
        .move(0, a - QPoint(20, 0), mWindow.get())
        .move(1, b + QPoint(20, 0), mWindow.get());
    QTest::touchEvent(mWindow.get(), mTouch)
        .release(0, a - QPoint(20, 0), mWindow.get())
        .release(1, b + QPoint(20, 0), mWindow.get());
    Settle();
    // Spreading by 40 pixels widens: the width word drops by a fiftieth of its range per millimetre.
    EXPECT_LT(Band(3)->GetWidth(), before);
    // The fingers go from 40 to 80 pixels apart. At 96 dpi, 40 pixels are about 10.58 mm, and
    // 10.58 * 125.44 is about 1328, which leaves some 720 of the starting 2048.
    EXPECT_NEAR(before - Band(3)->GetWidth(), 40.0 / Millimetre() * 6272.0 / 50.0, 2.0);
    EXPECT_EQ(Band(0)->GetWidth(), 0x0800);
}

TEST_F(KVNetPEQ, ARemoteChangeRedrawsOnTheNextGraphTick)
{
    // Gain travels as 0x8000 plus 256 per dB, high byte first, so 4 dB is 0x8400. The band keeps
    // it without the offset, as 4 * 256.
    const UBYTE gain[] = {0x84, 0x00}; // +4 dB on band 2
    // The gain method is 4097 plus the band's index.
    Post(mDriver->GetHandle(), 4097 + 2, gain, 2);
    Pump();
    EXPECT_EQ(Band(2)->GetGain(), 4 * 256);
    // The value arrives at once, but the curve is only marked as out of date; the work is left to
    // the graph tick.
    EXPECT_TRUE(Band(2)->NeedsRecalculation());
    mGraph->InternalActionTick();
    EXPECT_FALSE(Band(2)->NeedsRecalculation());
    // The curve has one entry per column. Column(2), 400, is the band's centre, where the curve
    // reaches its full gain.
    EXPECT_NEAR(Band(2)->GetDecibels()[static_cast<size_t>(Column(2))], 4.0, 0.05);
    EXPECT_EQ(Band(2)->graphDragPoint().y(), mGraph->GetGraphPosFromGain(4.0));
}

TEST_F(KVNetPEQ, InOverviewModeNoHandleOrPinchTakesTouches)
{
    mPEQ->setProperty("overviewMode", true);
    Settle();
    EXPECT_FALSE(mGraph->showDragHandles());
    Tap(Handle(0), Handle(0));
    EXPECT_FALSE(Band(0)->bandSelected());
    // Selected from code because taps no longer work here. Without a selected band the width would
    // stay the same for that reason alone, and the check would prove nothing about the overview
    // mode.
    Band(1)->setBandSelected(true);
    const UWORD before = Band(1)->GetWidth();
    QTest::touchEvent(mWindow.get(), mTouch)
        .press(0, QPoint(300, 30), mWindow.get())
        .press(1, QPoint(340, 30), mWindow.get());
    // From 40 to 140 pixels apart, a wider spread than the one that changes the width in the pinch
    // test.
    QTest::touchEvent(mWindow.get(), mTouch)
        .move(0, QPoint(250, 30), mWindow.get())
        .move(1, QPoint(390, 30), mWindow.get());
    QTest::touchEvent(mWindow.get(), mTouch)
        .release(0, QPoint(250, 30), mWindow.get())
        .release(1, QPoint(390, 30), mWindow.get());
    Settle();
    EXPECT_EQ(Band(1)->GetWidth(), before);
}
