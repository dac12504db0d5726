// The QML compressor curve: the back end's pixel lists and make-up offset
// for the models, and the three QML files loaded through the QML engine
// (headless, no warnings) with the bound graph following its drivers.

#include "GraphTestSupport.h"

#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphs/CompressorCurve.h"
#include "ZEMQtGUIComponents/Graphs/ZEMCompQmlBackEnd.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <vector>

namespace CompressorCurveQmlTest
{
void RegisterCompCurveTypes()
{
    static const bool registered = (RegisterKVNetDriversQmlTypes(), cZEMCompQmlBackEnd::RegisterQmlTypes(), true);
    (void)registered;
}

// A graph of width x height through its setters, as the QML bindings do.
void SizeTo(cZEMCompQmlBackEnd& backEnd, double width, double height)
{
    backEnd.SetHeightInPixels(height);
    backEnd.SetWidthInPixels(width);
}
} // namespace CompressorCurveQmlTest

using namespace CompressorCurveQmlTest;

class CompressorCurveQml : public GraphTest::cGraphFixture
{
};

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
    backEnd.SetDepth(23.0f);
    backEnd.updateLineCalculation();
    EXPECT_EQ(backEnd.getYPixelCoords()[45], 92.0 - 45);
    EXPECT_EQ(backEnd.getYPixelCoords()[46], 92.0 + 23 - 46);
}

TEST_F(CompressorCurveQml, TheCompressorLineIsTheTransferCurveInPixels)
{
    cZEMCompQmlBackEnd backEnd;
    QSignalSpy coords(&backEnd, &cZEMCompQmlBackEnd::yPixelCoordsChanged);
    QSignalSpy point(&backEnd, &cZEMCompQmlBackEnd::thresholdDragPointChanged);
    backEnd.SetThreshold(-18.0f);
    backEnd.SetRatio(10);
    SizeTo(backEnd, 184, 92);

    CompressorCurve::sParameters parameters;
    parameters.mThreshold = -18.0f;
    parameters.mRatioIndex = 10;
    std::vector<float> levels(184);
    const int first = CompressorCurve::Compute(parameters, 184, levels.data());
    ASSERT_GE(first, 0);
    const QList<qreal> line = backEnd.getYPixelCoords();
    ASSERT_EQ(line.size(), 184);
    for (int i = 0; i < 184; ++i)
        ASSERT_FLOAT_EQ(float(line[i]), levels[std::size_t(i)] * (92.0f / -92.0f)) << i;
    // The hard knee begins at the first column whose input reaches -36 dB
    // (the threshold minus 18: the curve spans 92 dB up to 0 dB input).
    const double input = (1.0 - double(first) / 184) * -92.0;
    EXPECT_GE(input, -36.0);
    EXPECT_LE((1.0 - double(first - 1) / 184) * -92.0, -36.0);
    EXPECT_EQ(backEnd.GetThresholdDragPoint(), QPointF(first - 0.5, line[first]));

    // Width 0: both lists empty, the signals still given.
    coords.clear();
    point.clear();
    backEnd.SetWidthInPixels(0);
    EXPECT_TRUE(backEnd.getYPixelCoords().isEmpty());
    EXPECT_EQ(coords.count(), 1);
    EXPECT_EQ(point.count(), 1);
    backEnd.SetType(eCompressDucker);
    backEnd.updateLineCalculation();
    EXPECT_TRUE(backEnd.getYPixelCoords().isEmpty());
    EXPECT_EQ(coords.count(), 2);

    cTraceCapture trace;
    backEnd.SetType(9);
    backEnd.updateLineCalculation();
    EXPECT_TRUE(trace.Contains("Unhandled Comp Type: 9"));
}

TEST_F(CompressorCurveQml, TheMakeupLineFollowsTheModelsOwnGain)
{
    cZEMCompQmlBackEnd backEnd;
    SizeTo(backEnd, 92, 184);
    QSignalSpy offset(&backEnd, &cZEMCompQmlBackEnd::yPixelMakeupGainChanged);
    backEnd.SetMakeUpGain(9.0f);
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -18);
    backEnd.SetA76OutGain(4.0f); // not the 76: no move
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -18);

    backEnd.SetType(eCompressPeakLimiter76);
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -8);
    backEnd.SetMakeUpGain(3.0f); // the 76 follows its output gain
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -8);
    backEnd.SetA76OutGain(-5.0f);
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), 10);

    backEnd.SetType(eCompressManualPeak); // from the 76: the make-up gain again
    EXPECT_EQ(backEnd.GetYPixelMakeupGain(), -6);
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

TEST_F(CompressorCurveQml, TheQmlFilesLoadAndTheBoundGraphFollowsItsDrivers)
{
    RegisterCompCurveTypes();
    QQmlEngine engine;
    cQmlWarnings warnings(engine);
    for (const char* file : {"qrc:/qml/ZEMCompGraph.qml", "qrc:/qml/ZEMCompDragHandle.qml"})
    {
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(file)));
        std::unique_ptr<QObject> item(component.create());
        EXPECT_TRUE(item) << file << ": " << component.errorString().toStdString();
    }

    QQuickWidget view(&engine, nullptr);
    view.setClearColor(Qt::black);
    view.resize(92, 92);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/KVNetZEMCompGraph.qml")));
    std::unique_ptr<QQuickItem> graph(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(graph) << component.errorString().toStdString();
    graph->setSize(QSizeF(92, 92));
    graph->setParentItem(view.quickWindow()->contentItem());
    auto* backEnd = graph->findChild<cZEMCompQmlBackEnd*>();
    ASSERT_NE(backEnd, nullptr);

    // The drivers as their network objects would set them.
    auto driver = [&](const char* name) { return graph->property(name).value<QObject*>(); };
    driver("typeDriverAlias")->setProperty("integerValue", int(eCompressDucker));
    driver("thresholdDriverAlias")->setProperty("network_value", 0x8000 + 20 * 256);
    driver("bypassDriverAlias")->setProperty("value", true);
    EXPECT_EQ(backEnd->GetType(), int(eCompressDucker));
    EXPECT_FLOAT_EQ(backEnd->GetThreshold(), 20.0f);
    EXPECT_FALSE(backEnd->GetBypassed());
    ASSERT_EQ(backEnd->getYPixelCoords().size(), 92);
    EXPECT_EQ(backEnd->getYPixelCoords()[40], 92.0 - 40);

    // The 76: make-up line from its output gain; the ranges from the lookup.
    driver("typeDriverAlias")->setProperty("integerValue", int(eCompressPeakLimiter76));
    driver("amplifier76OutputDriverAlias")->setProperty("network_value", 0x8000 + 9 * 256);
    driver("gainDriverAlias")->setProperty("network_value", 0x8000 - 9 * 256);
    EXPECT_EQ(backEnd->GetYPixelMakeupGain(), -9);
    EXPECT_EQ(driver("amplifier76OutputDriverAlias")->property("range").toInt(), 0x9200 - 0x3000);
    EXPECT_EQ(driver("thresholdDriverAlias")->property("range").toInt(), 0x9200 - 0x5200);

    // Back to the ducker's diagonal, filled below.
    driver("typeDriverAlias")->setProperty("integerValue", int(eCompressDucker));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, cWaitBoundMs));
    QImage picture;
    // The canvas paints asynchronously: wait for the curve's fill (the
    // active fill at half alpha over the black background) to show.
    const QColor fill(54, 99, 128);
    ASSERT_TRUE(WaitUntil([&] {
        picture = view.grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
        return ColourProbe::Near(picture.pixelColor(60, 88), fill, 6);
    })) << ColourProbe::Describe(picture.pixelColor(60, 88));

    EXPECT_TRUE(GraphTest::PixelNear(picture, 20, 30, QColor(0, 0, 0), 6)); // above the diagonal
    EXPECT_TRUE(GraphTest::SaveToGallery(picture.scaled(picture.size() * 3), QStringLiteral("CompressorCurveQml")));
    EXPECT_TRUE(warnings.mWarnings.isEmpty()) << warnings.mWarnings.join(QLatin1Char('\n')).toStdString();
}
