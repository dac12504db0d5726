// The strip screen view drawn from a screen driver: border and face, the
// north button, the east bars, the south gain and pan bars, each probed,
// darkened by a low brightness, and saved to the gallery.

#include "IPController/Sim/SimCommon/IPCtlrSimQml.h"
#include "IPController/Sim/SimCommon/cQtSignalSlotLCDScreenDriver.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/WaitUntil.h"

#include <QCoreApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The root item is resized to this square, so probe points written as plain numbers below, such as
// (58, 14), hold for 200 only.
constexpr int cSize = 200;

// Returns an AssertionResult rather than asserting itself, so a failed EXPECT_TRUE prints the
// point with both the actual and the expected colour.
testing::AssertionResult ColourAt(const QImage& image, QPoint at, QColor expected, int tolerance = 4)
{
    const QColor actual = image.pixelColor(at);
    if (ColourProbe::Near(actual, expected, tolerance))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at (" << at.x() << ", " << at.y() << ") " << ColourProbe::Describe(actual)
                                       << " expected " << ColourProbe::Describe(expected);
}

QColor Scaled(QColor colour, double factor)
{
    // lighter() takes a percentage and darkens below 100: a factor of 0.7 becomes 70, which takes
    // a grey of 30 to about 21.
    return colour.lighter(int(factor * 100));
}
} // namespace

class LCDScreenView : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        RegisterIPCtlrSimQml();
        mDriver = std::make_unique<cQtSignalSlotLCDScreenDriver>();
        mEngine = std::make_unique<QQmlEngine>();
        // Warnings are gathered by the collector below instead of going to stderr. It is attached
        // before setSource, so warnings from loading the QML count too.
        mEngine->setOutputWarningsToStandardError(false);
        mWarnings = std::make_unique<cQmlWarnings>(*mEngine);
        mView = std::make_unique<QQuickWidget>(mEngine.get(), nullptr);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(cSize, cSize);
        mView->setSource(QUrl(QStringLiteral("qrc:/LCDScreen.qml")));
        // A failed load leaves no root object; the fatal assert ends SetUp before the next line
        // uses the pointer.
        ASSERT_NE(mView->rootObject(), nullptr);
        // Set after the load, so the bindings first run without this driver; a warning they give
        // at that moment fails the test in TearDown.
        mView->rootObject()->setProperty("driver", QVariant::fromValue<QObject*>(mDriver.get()));
        mView->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mView.get(), cWaitBoundMs));
    }
    void TearDown() override
    {
        // The view goes first, since it was built on the engine and its root item points at the
        // driver. The warnings are checked once view and engine are both gone, so those raised
        // during destruction count as well.
        mView.reset();
        mEngine.reset();
        EXPECT_TRUE(mWarnings->mWarnings.isEmpty()) << mWarnings->mWarnings.join(QLatin1Char('\n')).toStdString();
        mWarnings.reset();
        mDriver.reset();
        cRouterFixture::TearDown();
    }
    QImage Picture()
    {
        // Several passes, because handling one event can post another that must also run before
        // the picture is taken.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return mView->grabFramebuffer();
    }

    std::unique_ptr<cQtSignalSlotLCDScreenDriver> mDriver;
    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<cQmlWarnings> mWarnings;
    std::unique_ptr<QQuickWidget> mView;
};

TEST_F(LCDScreenView, BorderFaceNorthButtonAndEastBars)
{
    mDriver->SetBorderColour(eLCDBacklightGreen);
    mDriver->SetNorthWidgetType(eLCDNorthButton);
    // The off image comes first, then the on image: blue shows while the state is true, and the
    // grey of (130, 130, 130) once it is false.
    mDriver->SetNorthButtonImages(eLCDButtonImageNone, eLCDButtonImageBlue);
    mDriver->SetNorthButtonWidgetState(true);
    mDriver->SetNorthButtonText("Mute");
    mDriver->SetMidAreaText1("Vocals");
    mDriver->SetMidAreaText2("-10.0");
    mDriver->SetEastWidgetType(eLCDEastLevel);
    mDriver->SetEastFaderWidgetValue(255);
    mDriver->SetEastMeterWidgetValue(255);
    const QImage picture = Picture();
    ASSERT_TRUE(Gallery::Save(picture, QStringLiteral("IPCtlrSim"), QStringLiteral("LCDScreen_ButtonAndLevel")));

    EXPECT_TRUE(ColourAt(picture, {cSize / 2, 0}, QColor(46, 204, 113)));
    EXPECT_TRUE(ColourAt(picture, {cSize / 2, cSize / 2 + 30}, QColor(30, 30, 30)));
    // The button (100 x 40 from (50, 7.5)) filled with its on colour.
    EXPECT_TRUE(ColourAt(picture, {58, 14}, QColor(0, 174, 239)));
    // East, right to left: the meter (6 wide, lime at the bottom), 1 apart
    // the fader (12 wide, white to the top).
    EXPECT_TRUE(ColourAt(picture, {cSize - 5, 140}, QColor(0, 255, 0)));
    EXPECT_TRUE(ColourAt(picture, {cSize - 13, 60}, QColor(255, 255, 255)));

    // The button follows its state; an empty east area shows the face.
    mDriver->SetNorthButtonWidgetState(false);
    mDriver->SetEastWidgetType(eLCDEastNone);
    const QImage after = Picture();
    EXPECT_TRUE(ColourAt(after, {58, 14}, QColor(130, 130, 130)));
    EXPECT_TRUE(ColourAt(after, {cSize - 13, 60}, QColor(30, 30, 30)));
}

TEST_F(LCDScreenView, SouthGainThenPan_AnUnknownTypeKeepsThePan)
{
    mDriver->SetSouthWidgetType(eLCDSouthGain);
    mDriver->SetSouthGainWidgetValue(255);
    // Set while the gain is showing: it must not disturb the gain picture, yet must still be there
    // when the type changes to pan.
    mDriver->SetSouthPanWidgetValue(-128);
    const QImage gain = Picture();
    ASSERT_TRUE(Gallery::Save(gain, QStringLiteral("IPCtlrSim"), QStringLiteral("LCDScreen_Gain")));
    // The bar: 120 wide from x 40; its groove about y 180..187.
    EXPECT_TRUE(ColourAt(gain, {80, 184}, QColor(255, 0, 0)));
    EXPECT_TRUE(ColourAt(gain, {140, 184}, QColor(255, 0, 0)));

    mDriver->SetSouthWidgetType(eLCDSouthPan);
    // No picture is taken between the two calls, so the one below shows the pan only if the view
    // ignores type 7.
    mDriver->SetSouthWidgetType(eLCDSouthWidgetType(7));
    const QImage pan = Picture();
    ASSERT_TRUE(Gallery::Save(pan, QStringLiteral("IPCtlrSim"), QStringLiteral("LCDScreen_PanLeft")));
    // The bar runs from x 40 to 160 with its middle at 100. A pan of -128 fills from the middle to
    // the left end, so x 70 is yellow and x 140 is bare groove.
    EXPECT_TRUE(ColourAt(pan, {70, 184}, QColor(255, 255, 0)));
    EXPECT_TRUE(ColourAt(pan, {140, 184}, QColor(211, 211, 211)));
}

TEST_F(LCDScreenView, LowBrightnessDarkensBorderAndFace)
{
    mDriver->SetBorderColour(eLCDBacklightWhite);
    mDriver->SetSouthWidgetType(eLCDSouthText);
    mDriver->SetSouthTextWidgetText("Aux 3");
    // Brightness is set on the root item itself; the screen driver has no part in it.
    mView->rootObject()->setProperty("brightness", 0.7);
    const QImage picture = Picture();
    ASSERT_TRUE(Gallery::Save(picture, QStringLiteral("IPCtlrSim"), QStringLiteral("LCDScreen_Brightness07")));
    EXPECT_TRUE(ColourAt(picture, {cSize / 2, 0}, Scaled(QColor(225, 225, 225), 0.7)));
    EXPECT_TRUE(ColourAt(picture, {cSize / 2, cSize / 2 + 30}, Scaled(QColor(30, 30, 30), 0.7)));
}
