// The EQ graph as a person sees it (WidgetGallery/PEQGraph_OpenGL.png): a
// high-pass, a bell, a high shelf and a bypassed bell, with their handles.
// The software backend draws none of the graph's geometry, so the picture is
// drawn only when the program runs with OpenGL on an X server
// (tests/ZEMEditor/tst_GalleryOnOpenGL.cpp runs it so); offscreen the test
// skips. Probe pixels hold the curve to where the bands' responses put it.

#include "DriversTestSupport.h"

#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBackEnd.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBand.h"
#include "TestSupport/WaitUntil.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace PEQGraphGalleryTest
{
// A graph of the default size with four bands; their values are set below.
const char* const cGraph = R"(
import QtQuick 2.3
import KVQml 1.0
import "qrc:/qml/controls"
PEQ {
    width: 649
    height: 325
    gainRangeMin: -20
    gainRangeMax: 20
    bandList: [
        HPFQmlBand { bandLineColor: "#00c0ff"; bandFillColor: "#6000c0ff" },
        PEQQmlBand { type: PEQQmlBand.BELL; bandLineColor: "#ff4040"; bandFillColor: "#60ff4040" },
        PEQQmlBand { type: PEQQmlBand.HFSHELF; bandLineColor: "#40ff40"; bandFillColor: "#6040ff40" },
        PEQQmlBand { type: PEQQmlBand.BELL; bandLineColor: "#ff40ff"; bandFillColor: "#60ff40ff" }
    ]
}
)";
} // namespace PEQGraphGalleryTest

TEST(PEQGraphGallery, BandsAndHandlesDrawnWithOpenGL_TheCurveWhereTheResponsesPutIt)
{
    if (qEnvironmentVariableIsEmpty(Gallery::cOpenGLVariable))
        GTEST_SKIP() << "the software backend draws no custom geometry: tst_GalleryOnOpenGL draws this graph with "
                        "OpenGL on an X server";

    // Each band's column, gain (dB) and width word; the last one is bypassed.
    struct sBand
    {
        int column;
        double gain;
        UWORD width;
    };
    const sBand cHighPass{70, 0.0, 0};
    const sBand cBell{330, 12.0, 0x1000};
    const sBand cShelf{520, -8.0, 0x1000};
    const sBand cBypassed{190, -10.0, 0x1000};
    constexpr int cHighPassSlope = 3; // Butterworth, 3 dB down at its frequency

    const QColor cCombined(255, 255, 0);
    const QColor cBellLine(255, 64, 64); // "#ff4040" above
    const QColor cGrey(128, 128, 128);
    const QColor cBackground(0, 0, 0);
    const QColor cZeroLine(255, 255, 255);

    cFontManager::Init(1.0f);
    static const bool registered = (RegisterKVNetDriversQmlTypes(), true);
    (void)registered;
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(649, 325);
    QQmlComponent component(&engine);
    component.setData(PEQGraphGalleryTest::cGraph, QUrl(QStringLiteral("qrc:/test/PEQGraphGallery.qml")));
    std::unique_ptr<QQuickItem> peq(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(peq) << component.errorString().toStdString();
    peq->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, cWaitBoundMs));
    auto* graph = peq->findChild<cPEQQmlBackEnd*>(QStringLiteral("peqBackEnd"));
    ASSERT_TRUE(graph);
    ASSERT_EQ(graph->GetBands().size(), 4u);

    const auto place = [graph](cPEQQmlBandBase* band, const sBand& at) {
        band->SetFrequency(graph->GetFreqFromGraphPos(static_cast<UWORD>(at.column)));
        band->SetGain(static_cast<UWORD>(static_cast<SWORD>(std::lround(at.gain * 256))));
        band->SetWidth(at.width);
    };
    cPEQQmlBandBase* highPass = graph->GetBands()[0];
    highPass->SetType(cHighPassSlope);
    place(highPass, cHighPass);
    place(graph->GetBands()[1], cBell);
    place(graph->GetBands()[2], cShelf);
    place(graph->GetBands()[3], cBypassed);
    graph->GetBands()[3]->SetBypassed(true);
    graph->InternalActionTick();
    DriversTest::Settle();

    const QImage picture = window.grabWindow();
    ASSERT_EQ(picture.size(), window.size() * window.devicePixelRatio());
    EXPECT_TRUE(DriversTest::SaveToGallery(picture, QStringLiteral("PEQGraph")));

    // Whether a pixel near the colour lies within two rows (a quarter of a
    // dB) of where the column's curve at the gain lies in the picture.
    const auto shows = [&](int column, double gain, const QColor& colour, int tolerance) {
        const QPointF at = graph->mapToScene(QPointF(column, graph->GetGraphPosFromGain(gain)));
        std::string seen;
        for (int row = static_cast<int>(at.y()) - 2; row <= static_cast<int>(at.y()) + 2; ++row)
        {
            const QColor pixel = picture.pixelColor(static_cast<int>(at.x()), row);
            if (ColourProbe::Near(pixel, colour, tolerance))
                return ::testing::AssertionSuccess() << ColourProbe::Describe(pixel) << " at row " << row;
            seen += ColourProbe::Describe(pixel) + " ";
        }
        return ::testing::AssertionFailure() << "rows about " << at.y() << " hold " << seen;
    };
    const double pixelsPerDB = std::abs(graph->GetGraphPosFromGain(1.0) - graph->GetGraphPosFromGain(0.0));
    const double clear = 10.0 / pixelsPerDB; // ten pixels: clear of every line
    // The bell is its gain at its frequency (the combined curve runs lower
    // there: the shelf's skirt reaches it); a Butterworth high-pass of slope
    // 3 is 3.01 dB down at its frequency, where the others are flat.
    EXPECT_TRUE(shows(cBell.column, cBell.gain, cBellLine, 60)) << "the bell's peak";
    EXPECT_TRUE(shows(cBell.column, cBell.gain + clear, cBackground, 30)) << "above the bell's peak";
    EXPECT_TRUE(shows(cHighPass.column, -3.01, cCombined, 60)) << "the high-pass at its frequency";
    // The bypassed bell is grey, and the combined curve leaves it out: it
    // lies on the 0 dB line there.
    EXPECT_TRUE(shows(cBypassed.column, cBypassed.gain, cGrey, 30)) << "the bypassed bell's peak";
    EXPECT_FALSE(shows(cBypassed.column, cBypassed.gain, cCombined, 60)) << "the bypassed bell's peak";
    EXPECT_TRUE(shows(cBypassed.column, 0.0, cZeroLine, 30)) << "the 0 dB line at the bypassed bell";
    EXPECT_TRUE(shows(cBypassed.column, clear, cBackground, 30)) << "above the 0 dB line at the bypassed bell";
}
