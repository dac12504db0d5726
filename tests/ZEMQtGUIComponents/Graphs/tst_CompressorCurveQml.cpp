// The QML compressor curve: the back end's pixel lists and make-up offset
// for the models, and the three QML files loaded through the QML engine
// (headless, no warnings) with the bound graph following its drivers.

#include "GraphTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphs/CompressorCurve.h"
#include "ZEMQtGUIComponents/Graphs/ZEMCompQmlBackEnd.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace CompressorCurveQmlTest
{
// Both registrations run once per process: the function-local static evaluates its comma
// expression on the first call only. Each test that loads QML calls this before creating its
// engine, whatever the order the tests run in.
void RegisterCompCurveTypes()
{
    static const bool registered = (RegisterKVNetDriversQmlTypes(), cZEMCompQmlBackEnd::RegisterQmlTypes(), true);
    (void)registered;
}

// A graph of width x height through its setters, as the QML bindings do.
void SizeTo(cZEMCompQmlBackEnd& backEnd, double width, double height)
{
    // Two separate setters, so between them the back end holds the new height with the old width.
    // The width sets the number of entries in the line, the height the pixels per dB.
    backEnd.SetHeightInPixels(height);
    backEnd.SetWidthInPixels(width);
}
} // namespace CompressorCurveQmlTest

using namespace CompressorCurveQmlTest;

class CompressorCurveQml : public GraphTest::cGraphFixture
{
};

// At 92 pixels for the 92 dB of the scale one pixel is one dB. y counts downwards, so the diagonal
// starts at 92 in column 0 and ends at 1 in column 91. A threshold of 20 dB is the top of the
// scale, which leaves no column for the ducker to lower.
TEST_F(CompressorCurveQml, ADuckerAtThreshold20WithoutDepthIsTheDiagonal)
{
    cZEMCompQmlBackEnd backEnd;
    backEnd.SetType(eCompressDucker);
    backEnd.SetThreshold(20.0f);
    SizeTo(backEnd, 92, 92);
    const QList<qreal> line = backEnd.getYPixelCoords();
    ASSERT_EQ(line.size(), 92);
    for (int i = 0; i < line.size(); ++i)
        ASSERT_EQ(line[i], 92.0 - i) << i;

    // A depth of 23 dB drops the diagonal by 23 pixels from the threshold's column.
    backEnd.SetThreshold(-26.0f);
    // The scale runs from -72 dB to 20 dB, so -26 dB falls on column -26 + 72 = 46. Column 45
    // keeps its diagonal value 47, while column 46 goes from 46 to 46 + 23 = 69, which is lower on
    // the screen.
    backEnd.SetDepth(23.0f);
    // Recalculating explicitly makes the two checks independent of whether the threshold and depth
    // setters redo the line themselves.
    backEnd.updateLineCalculation();
    EXPECT_EQ(backEnd.getYPixelCoords()[45], 92.0 - 45);
    EXPECT_EQ(backEnd.getYPixelCoords()[46], 92.0 + 23 - 46);
}

// The back end must give the same line as a direct call of CompressorCurve::Compute, only turned
// into pixels. After that the test covers a graph without width and a type that no model has.
TEST_F(CompressorCurveQml, TheCompressorLineIsTheTransferCurveInPixels)
{
    cZEMCompQmlBackEnd backEnd;
    QSignalSpy coords(&backEnd, &cZEMCompQmlBackEnd::yPixelCoordsChanged);
    QSignalSpy point(&backEnd, &cZEMCompQmlBackEnd::thresholdDragPointChanged);
    backEnd.SetThreshold(-18.0f);
    backEnd.SetRatio(10);
    SizeTo(backEnd, 184, 92);

    // Only the threshold and the ratio are set on both sides. The comparison therefore also needs
    // the defaults of sParameters and of a new back end to agree; a default changed in one of them
    // alone fails here.
    CompressorCurve::sParameters parameters;
    parameters.mThreshold = -18.0f;
    parameters.mRatioIndex = 10;
    std::vector<float> levels(184);
    // The return value is the column where the knee begins. It is used as an index into the line
    // below, so a negative result has to end the test at once.
    const int first = CompressorCurve::Compute(parameters, 184, levels.data());
    ASSERT_GE(first, 0);
    const QList<qreal> line = backEnd.getYPixelCoords();
    ASSERT_EQ(line.size(), 184);
    // Compute gives levels in dB, which are negative below 0. At 92 pixels for 92 dB the factor is
    // -1, so a level of -30 dB becomes y = 30.
    for (int i = 0; i < 184; ++i)
        ASSERT_FLOAT_EQ(float(line[i]), levels[std::size_t(i)] * (92.0f / -92.0f)) << i;
    // The hard knee begins at the first column whose input reaches -36 dB
    // (the threshold minus 18: the curve spans 92 dB up to 0 dB input).
    const double input = (1.0 - double(first) / 184) * -92.0;
    EXPECT_GE(input, -36.0);
    EXPECT_LE((1.0 - double(first - 1) / 184) * -92.0, -36.0);
    // The handle sits on the boundary between the last column before the knee and the first one in
    // it, hence the half pixel in x. Its y is taken from the first knee column.
    EXPECT_EQ(backEnd.GetThresholdDragPoint(), QPointF(first - 0.5, line[first]));

    // Width 0: both lists empty, the signals still given.
    coords.clear();
    // The setters above have already raised both signals, so the spies are emptied to count only
    // what the new width causes.
    point.clear();
    backEnd.SetWidthInPixels(0);
    EXPECT_TRUE(backEnd.getYPixelCoords().isEmpty());
    EXPECT_EQ(coords.count(), 1);
    EXPECT_EQ(point.count(), 1);
    // The ducker's calculation has to cope with zero width as well. The type change and the
    // recalculation together add exactly one coordinate signal, which brings the count from 1 to
    // 2.
    backEnd.SetType(eCompressDucker);
    backEnd.updateLineCalculation();
    EXPECT_TRUE(backEnd.getYPixelCoords().isEmpty());
    EXPECT_EQ(coords.count(), 2);

    cTraceCapture trace;
    // 9 matches none of the handled types. The setter takes it without complaint being required;
    // what is checked is that the trace reports it with its number once the line has been
    // recalculated.
    backEnd.SetType(9);
    backEnd.updateLineCalculation();
    EXPECT_TRUE(trace.Contains("Unhandled Comp Type: 9"));
}

// 184 pixels for 92 dB are two pixels per dB, and a positive gain moves the line up, so the offset
// is minus twice the gain: 9 dB gives -18. Each gain is kept even while the current type ignores
// it, and the later type changes bring it out.
TEST_F(CompressorCurveQml, TheMakeupLineFollowsTheModelsOwnGain)
{
    cZEMCompQmlBackEnd backEnd;
    SizeTo(backEnd, 92, 184);
    QSignalSpy offset(&backEnd, &cZEMCompQmlBackEnd::yPixelMakeupGainChanged);
    backEnd.SetMakeUpGain(9.0f);
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -18);
    backEnd.SetA76OutGain(4.0f); // not the 76: no move
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -18);

    // The 4 dB stored while another type was active now count: 4 * 2 = 8 pixels up.
    backEnd.SetType(eCompressPeakLimiter76);
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -8);
    backEnd.SetMakeUpGain(3.0f); // the 76 follows its output gain
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -8);
    // A negative output gain moves the line down, so -5 dB gives +10.
    backEnd.SetA76OutGain(-5.0f);
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), 10);

    // The 3 dB set while the 76 was active were stored without moving the line, and appear now as
    // -6.
    backEnd.SetType(eCompressManualPeak); // from the 76: the make-up gain again
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -6);
    // Emptied so that the count below shows that a change between two types using the same gain
    // raises no signal at all.
    offset.clear();
    backEnd.SetType(eCompressManualRMS); // between other models: unchanged
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -6);
    EXPECT_EQ(offset.count(), 0);

    // The limits the drivers take, the 76's from its own lookup.
    EXPECT_EQ(backEnd.GetMinA76Word(), 0x3000);
    EXPECT_EQ(backEnd.GetMaxA76Word(), 0x9200);
    EXPECT_EQ(backEnd.property("minThresholdOffsetDB").toInt(), 0x5200);
    EXPECT_EQ(backEnd.property("maxDepthOffsetDB").toInt(), 0xBC00);
    EXPECT_EQ(backEnd.property("minDB").toDouble(), -72.0);
    EXPECT_EQ(backEnd.property("maxDB").toDouble(), 20.0);
}

// Values are written to the drivers inside the QML item and read from the back end, so the whole
// chain of bindings is exercised. The last part shows the item in a real view and looks at the
// painted pixels.
TEST_F(CompressorCurveQml, TheQmlFilesLoadAndTheBoundGraphFollowsItsDrivers)
{
    RegisterCompCurveTypes();
    QQmlEngine engine;
    // Attached to the engine before anything loads, so that warnings raised during creation are
    // collected too.
    cQmlWarnings warnings(engine);
    for (const char* file : {"qrc:/qml/ZEMCompGraph.qml", "qrc:/qml/ZEMCompDragHandle.qml"})
    {
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(file)));
        // create() returns null when the file does not load, and the reason is then in
        // errorString(). The item is declared after its component, so it is destroyed first at the
        // end of each pass.
        std::unique_ptr<QObject> item(component.create());
        EXPECT_TRUE(item) << file << ": " << component.errorString().toStdString();
    }

    // Declared before the graph, so the graph is destroyed while the view and its window still
    // exist. The engine, declared earlier still, outlives them both.
    QQuickWidget view(&engine, nullptr);
    view.setClearColor(Qt::black);
    view.resize(92, 92);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/KVNetZEMCompGraph.qml")));
    std::unique_ptr<QQuickItem> graph(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(graph) << component.errorString().toStdString();
    graph->setSize(QSizeF(92, 92));
    // This sets only the visual parent, which makes the item part of the window's scene. Ownership
    // stays with the unique_ptr.
    graph->setParentItem(view.quickWindow()->contentItem());
    auto* backEnd = graph->findChild<cZEMCompQmlBackEnd*>();
    ASSERT_NE(backEnd, nullptr);

    // The drivers as their network objects would set them.
    auto driver = [&](const char* name) { return graph->property(name).value<QObject*>(); };
    driver("typeDriverAlias")->setProperty("integerValue", int(eCompressDucker));
    // 0x8000 + 20 * 256 is 0x9400 and arrives as 20 dB, although the driver's upper limit is read
    // as 0x9200 in the next test: a written network_value is passed on without being clamped.
    driver("thresholdDriverAlias")->setProperty("network_value", 0x8000 + 20 * 256);
    // The switch has the opposite sense to the back end's flag: true means that the compressor is
    // in, so GetBypassed() has to turn false.
    driver("bypassDriverAlias")->setProperty("value", true);
    EXPECT_EQ(backEnd->GetType(), int(eCompressDucker));
    EXPECT_FLOAT_EQ(backEnd->GetThreshold(), 20.0f);
    EXPECT_FALSE(backEnd->GetBypassed());
    ASSERT_EQ(backEnd->getYPixelCoords().size(), 92);
    EXPECT_EQ(backEnd->getYPixelCoords()[40], 92.0 - 40);

    // The 76: make-up line from its output gain; the ranges from the lookup.
    driver("typeDriverAlias")->setProperty("integerValue", int(eCompressPeakLimiter76));
    // The two gains have opposite signs so that the result tells which one was used. At one pixel
    // per dB the output gain of 9 dB gives -9, whereas the make-up gain would give +9.
    driver("amplifier76OutputDriverAlias")->setProperty("network_value", 0x8000 + 9 * 256);
    driver("gainDriverAlias")->setProperty("network_value", 0x8000 - 9 * 256);
    EXPECT_EQ(backEnd->GetYPixelMakeupGain(), -9);
    // The range property is the upper limit minus the lower one: 0x6200 for the output gain and
    // 0x4000 for the threshold, which is 64 dB at 256 steps each.
    EXPECT_EQ(driver("amplifier76OutputDriverAlias")->property("range").toInt(), 0x9200 - 0x3000);
    EXPECT_EQ(driver("thresholdDriverAlias")->property("range").toInt(), 0x9200 - 0x5200);

    // Back to the ducker's diagonal, filled below.
    driver("typeDriverAlias")->setProperty("integerValue", int(eCompressDucker));
    // A window that is not exposed is not drawn, so the view must be on screen before a frame is
    // grabbed. The wait has an upper bound, and running into it ends the test.
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, cWaitBoundMs));
    // Declared outside the lambda so that the last grabbed frame survives it, both for the failure
    // message and for the pixel checks that follow.
    QImage picture;
    // The canvas paints asynchronously: wait for the curve's fill (the
    // active fill at half alpha over the black background) to show.
    const QColor fill(54, 99, 128);
    ASSERT_TRUE(WaitUntil([&] {
        picture = cPictureWork::Converted(view.grabFramebuffer(), QImage::Format_ARGB32);
        // In column 60 the diagonal lies at y = 92 - 60 = 32, so y = 88 is well inside the fill
        // below it.
        return ColourProbe::Near(picture.pixelColor(60, 88), fill, 6);
    })) << ColourProbe::Describe(picture.pixelColor(60, 88));

    // The diagonal passes column 20 at y = 72, so y = 30 still shows the clear colour.
    EXPECT_TRUE(GraphTest::PixelNear(picture, 20, 30, QColor(0, 0, 0), 6)); // above the diagonal
    EXPECT_TRUE(GraphTest::SaveToGallery(picture.scaled(picture.size() * 3), QStringLiteral("CompressorCurveQml")));
    // Checked last so that it covers loading, the binding updates and the painting together.
    EXPECT_TRUE(warnings.mWarnings.isEmpty()) << warnings.mWarnings.join(QLatin1Char('\n')).toStdString();
}

// The back end's limits, the graph's looks, the handle's circle and the
// bound graph's eleven drivers: names, aliases, kinds, bindings and ranges.
TEST_F(CompressorCurveQml, TheLimitsLooksAndDriversAreTheTabledOnes)
{
    RegisterCompCurveTypes();
    QQmlEngine engine;
    cQmlWarnings warnings(engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/KVNetZEMCompGraph.qml")));
    std::unique_ptr<QQuickItem> graph(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(graph) << component.errorString().toStdString();
    auto* backEnd = graph->findChild<cZEMCompQmlBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    // The alias exported by the QML item and the object found by searching its children must be
    // one and the same.
    EXPECT_EQ(graph->property("zemCompQMLBackEndAlias").value<QObject*>(), backEnd);

    struct sLimit
    {
        const char* mProperty;
        int mValue;
    };
    const sLimit limits[] = {
        {"numberOfRatios", 40},
        {"minThresholdOffsetDB", 0x5200},
        {"maxThresholdOffsetDB", 0x9200},
        {"minMakeupGainOffsetDB", 0x6E00},
        {"maxMakeupGainOffsetDB", 0x9200},
        {"minDepthOffsetDB", 0x8000},
        {"maxDepthOffsetDB", 0xBC00},
        {"minA76InputOffsetDB", 0x3000},
        {"maxA76InputOffsetDB", 0x9200},
        {"minA76OutputOffsetDB", 0x3000},
        {"maxA76OutputOffsetDB", 0x9200},
    };
    for (const sLimit& limit : limits)
        EXPECT_EQ(backEnd->property(limit.mProperty).toInt(), limit.mValue) << limit.mProperty;

    // The graph's own values.
    auto read = [&](QObject* item, const char* name) { return QQmlProperty(item, QString::fromLatin1(name)).read(); };
    // The tolerance of 0.001 absorbs the rounding of stored colour channels but is finer than one
    // 8-bit step of about 0.004, so a colour that is one step off still fails.
    auto sameColour = [](const QVariant& value, const QColor& expected) {
        const QColor actual = value.value<QColor>();
        return std::abs(actual.redF() - expected.redF()) < 1e-3 &&
               std::abs(actual.greenF() - expected.greenF()) < 1e-3 &&
               std::abs(actual.blueF() - expected.blueF()) < 1e-3 &&
               std::abs(actual.alphaF() - expected.alphaF()) < 1e-3;
    };
    struct sColour
    {
        const char* mProperty;
        QColor mColour;
    };
    // These are read before any driver is written. The two current colours depend on that: they
    // equal the bypassed pair here and the active pair at the end of the test.
    const sColour colours[] = {
        {"bypassedFill", QColor::fromRgbF(0.5, 0.5, 0.5, 0.5)},
        {"bypassedLine", QColor::fromRgbF(0.5, 0.5, 0.5, 1)},
        {"activeFill", QColor::fromRgbF(0.42, 0.776, 1, 0.5)},
        {"activeLine", QColor::fromRgbF(0.42, 0.776, 1, 1)},
        {"minorScaleLine", QColor(128, 128, 128)},
        {"majorScaleLine", QColor(255, 255, 255)},
        {"border.color", QColor(255, 255, 255)},
        {"color", QColor(0, 0, 0, 0)},
        // Bypassed until the bypass switch reports the compressor in.
        {"currentFill", QColor::fromRgbF(0.5, 0.5, 0.5, 0.5)},
        {"currentLine", QColor::fromRgbF(0.5, 0.5, 0.5, 1)},
    };
    for (const sColour& colour : colours)
        EXPECT_TRUE(sameColour(read(graph.get(), colour.mProperty), colour.mColour)) << colour.mProperty;
    struct sValue
    {
        const char* mProperty;
        QVariant mValue;
    };
    const sValue values[] = {
        {"width", 50.0},
        {"height", 50.0},
        {"borderWidth", 1},
        {"border.width", 1.0},
        {"lineWidth", 1},
        {"drawScale", false},
        {"enableDragHandle", false},
        {"drawDragHandle", false},
        {"scaleFontPixelSize", 10},
        {"scaleFontFamily", QString()},
    };
    // Comparing as strings lets an int and a double of equal value match: 1 and 1.0 both read "1",
    // whichever type the QML property has.
    for (const sValue& value : values)
        EXPECT_EQ(read(graph.get(), value.mProperty).toString(), value.mValue.toString()) << value.mProperty;

    // The threshold handle's circle, plain and selected.
    auto* circle = graph->property("compDragHandleCircle").value<QObject*>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(read(circle, "width").toDouble(), 10.0);
    EXPECT_EQ(read(circle, "height").toDouble(), 10.0);
    EXPECT_EQ(read(circle, "radius").toDouble(), 5.0);
    EXPECT_EQ(read(circle, "border.width").toDouble(), 2.0);
    EXPECT_TRUE(sameColour(read(circle, "border.color"), QColor(0, 0, 255)));
    EXPECT_TRUE(sameColour(read(circle, "color"), QColor(0, 0, 0, 0)));
    // The selected flag belongs to the circle's parent, and the circle's colour follows it from
    // transparent to a translucent blue.
    circle->parent()->setProperty("selected", true);
    EXPECT_TRUE(sameColour(read(circle, "color"), QColor(0, 0, 0xFF, 0x70)));

    // Each driver by its name and alias, its kind, what it binds and its range.
    enum eKind
    {
        eContinuous,
        eSwitch
    };
    struct sDriver
    {
        const char* mName;
        const char* mAlias;
        eKind mKind;
        const char* mSource; // the driver's property written
        // An int for all rows; for switches written through "value" it is turned into a bool
        // first.
        int mWritten;
        const char* mBound; // the graph's property it moves
        QVariant mExpected;
        int mLower, mUpper; // continuous only
    };
    // The dB rows use words around 0x8000: 0x8000 - 10 * 256 must show as -10. The ratio is a
    // plain index without that offset. The bypass row expects false for a written 1, since the
    // switch reports "in" and the graph's property means "bypassed".
    const sDriver drivers[] = {
        {"thresholdDriver", "thresholdDriverAlias", eContinuous, "network_value", 0x8000 - 10 * 256, "threshold", -10.0,
         0x5200, 0x9200},
        {"makeupGainDriver", "gainDriverAlias", eContinuous, "network_value", 0x8000 + 6 * 256, "gain", 6.0, 0x6E00,
         0x9200},
        {"bypassDriver", "bypassDriverAlias", eSwitch, "value", 1, "bypass", false, 0, 0},
        {"ratioDriver", "ratioDriverAlias", eContinuous, "network_value", 17, "ratio", 17, 0, 40},
        {"depthDriver", "depthDriverAlias", eContinuous, "network_value", 0x8000 + 30 * 256, "depth", 30.0, 0x8000,
         0xBC00},
        {"amplifier76InputDriver", "amplifier76InputDriverAlias", eContinuous, "network_value", 0x8000 - 20 * 256,
         "amplifier76InGain", -20.0, 0x3000, 0x9200},
        {"amplifier76OutputDriver", "amplifier76OutputDriverAlias", eContinuous, "network_value", 0x8000 + 4 * 256,
         "amplifier76OutGain", 4.0, 0x3000, 0x9200},
        {"kneeDriver", "kneeDriverAlias", eSwitch, "value", 1, "knee", true, 0, 0},
        {"typeDriver", "typeDriverAlias", eSwitch, "integerValue", 5, "type", 5, 0, 0},
        {"amplifier76RatioDriver", "amplifier76RatioDriverAlias", eSwitch, "integerValue", 3, "amplifier76Ratio", 3, 0,
         0},
        {"amplifier76ABDriver", "amplifier76ABDriverAlias", eSwitch, "value", 1, "amplifier76ABState", true, 0, 0},
    };
    for (const sDriver& d : drivers)
    {
        SCOPED_TRACE(d.mName);
        QObject* driver = graph->property(d.mAlias).value<QObject*>();
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->objectName(), QString::fromLatin1(d.mName));
        // Both casts are compared with the table, so a driver that is neither kind, or both, fails
        // as well as one of the wrong kind.
        auto* continuous = dynamic_cast<cQtSignalSlotContinuousControllerDriver*>(driver);
        EXPECT_EQ(continuous != nullptr, d.mKind == eContinuous);
        EXPECT_EQ(dynamic_cast<cQtSignalSlotSwitchDriver*>(driver) != nullptr, d.mKind == eSwitch);
        if (continuous)
        {
            EXPECT_EQ(continuous->GetLower(), d.mLower);
            EXPECT_EQ(continuous->GetUpper(), d.mUpper);
        }
        // "value" is given a bool and "integerValue" an int, so that the variant has the type that
        // goes with the property.
        if (d.mKind == eSwitch && QByteArray(d.mSource) == "value")
            driver->setProperty(d.mSource, d.mWritten != 0);
        else
            driver->setProperty(d.mSource, d.mWritten);
        EXPECT_EQ(graph->property(d.mBound).toString(), d.mExpected.toString()) << d.mBound;
    }
    // The loop above has written 1 to the bypass driver, so the graph now uses its active colours.
    EXPECT_TRUE(sameColour(read(graph.get(), "currentFill"), QColor::fromRgbF(0.42, 0.776, 1, 0.5)));
    EXPECT_TRUE(sameColour(read(graph.get(), "currentLine"), QColor::fromRgbF(0.42, 0.776, 1, 1)));
    EXPECT_TRUE(warnings.mWarnings.isEmpty()) << warnings.mWarnings.join(QLatin1Char('\n')).toStdString();
}
