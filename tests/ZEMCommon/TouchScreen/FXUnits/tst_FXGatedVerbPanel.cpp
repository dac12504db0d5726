// The gated reverb's envelope graph: its geometry at the design size and at
// twice it, the envelope's corners from the four live words, the fill's
// colour over a flat background, the time ticks, and the "MAX" warning from
// 500 ms of attack, hold and release (not at 499); and, recorded as drawing
// commands, the panel's boxes and every label, tick and colour the graph
// draws at its design size.

#include "FXControlUnitTestSupport.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/PaintRecorder.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace FXGatedVerbPanelTest
{
using namespace FXControlUnitTest;
constexpr int cGatedVerbProgram = 14;
constexpr QRgb cBackground = qRgb(20, 40, 60);

UWORD Ms(int ms)
{
    return UWORD(0x8000 + 16 * ms);
}

// The fill's colour over the background: 210 of 255 of (155, 215, 255).
QRgb Blend(QRgb background)
{
    const auto mix = [](int c, int b) { return (c * 210 + b * 45) / 255; };
    return qRgb(mix(155, qRed(background)), mix(215, qGreen(background)), mix(255, qBlue(background)));
}

bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
           std::abs(qBlue(a) - qBlue(b)) <= 2;
}

} // namespace FXGatedVerbPanelTest

using namespace FXGatedVerbPanelTest;

class FXGatedVerbPanel : public cFXControlUnitFixture
{
protected:
    void SetUp() override
    {
        cFXControlUnitFixture::SetUp();
        mGated = qobject_cast<cGatedVerbControlUnit*>(BuildPanel(cUnit, eIFXDSPProgType(cGatedVerbProgram)));
        ASSERT_NE(nullptr, mGated);
        // A hidden widget's resizes wait until it is shown.
        mForm->show();
        mGated->show();
        Pump();
        Settle();
    }
    void SetTimes(int predelay, int attack, int hold, int release)
    {
        const int ms[] = {predelay, attack, hold, release};
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < cGatedVerbGraphWidget::cNumberOfValues; ++i)
                mGated->GetGraph()->GetWrapper(i)->PostContinuousControllerValue(Ms(ms[i]));
        }
        Pump();
        Settle();
        Settle();
    }
    QImage Render(QSize size)
    {
        cGatedVerbGraphWidget* graph = mGated->GetGraph();
        graph->resize(size);
        Settle();
        QImage image(size, QImage::Format_RGB32);
        image.fill(cBackground);
        graph->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }
    cGatedVerbControlUnit* mGated = nullptr;
};

TEST_F(FXGatedVerbPanel, TheGeometryFollowsTheSize_AtTheDesignSizeAndAtTwiceIt)
{
    cGatedVerbGraphWidget* graph = mGated->GetGraph();
    EXPECT_EQ(QSize(355, 95), graph->size());
    struct
    {
        QSize mSize;
        int mLeft, mRight, mBase, mTick, mLabel;
    } const rows[] = {{{355, 95}, 5, 344, 78, 81, 93}, {{710, 190}, 10, 688, 156, 161, 186}};
    for (const auto& row : rows)
    {
        graph->resize(row.mSize);
        Settle();
        const cGatedVerbGraphWidget::sGeometry& g = graph->GetGeometry();
        EXPECT_EQ(row.mLeft, g.mLeft) << row.mSize.width();
        EXPECT_EQ(row.mRight, g.mRight) << row.mSize.width();
        EXPECT_EQ(row.mBase, g.mBase) << row.mSize.width();
        EXPECT_EQ(row.mTick, g.mTickBottom) << row.mSize.width();
        EXPECT_EQ(row.mLabel, g.mLabelY) << row.mSize.width();
    }
    // Its own drivers, beside the pots' on the same parameters.
    EXPECT_EQ(QStringLiteral("FXForm Gated Verb 4 ParamControl 3Graph"), NetName(graph->GetWrapper(1)));
    EXPECT_EQ(QStringLiteral("FXForm Gated Verb 4 ParamControl 3"), NetName(mGated->GetControls().Wrapper(2)));
}

TEST_F(FXGatedVerbPanel, TheEnvelopesCornersComeFromTheLiveWords_AndTheWarningFrom500ms)
{
    cGatedVerbGraphWidget* graph = mGated->GetGraph();
    int points[6];
    const struct
    {
        UWORD mWords[4];
        int mPoints[6];
    } rows[] = {
        {{0x8140, 0x8640, 0x8320, 0x8C80}, {15, 16, 66, 91, 191, 192}},
        {{0x8000, 0x8000, 0x8000, 0x8000}, {5, 6, 6, 6, 6, 7}},
        // An odd millisecond adds nothing, two add a unit.
        {{Ms(1), Ms(1), Ms(2), Ms(0)}, {5, 6, 6, 7, 7, 8}},
    };
    for (const auto& row : rows)
    {
        graph->EnvelopePoints(row.mWords, points);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(row.mPoints[i], points[i]) << i;
    }
    EXPECT_FALSE(cGatedVerbGraphWidget::AtLimit(Ms(200), Ms(150), Ms(149)));
    EXPECT_TRUE(cGatedVerbGraphWidget::AtLimit(Ms(200), Ms(150), Ms(150)));
}

TEST_F(FXGatedVerbPanel, TheFillTicksAndWarningStandWhereTheGeometrySays)
{
    for (int factor = 1; factor <= 2; ++factor)
    {
        const QSize size(355 * factor, 95 * factor);
        SetTimes(0, 20, 200, 279); // 499 ms: no warning
        QImage quiet = Render(size);
        SetTimes(0, 20, 200, 280);
        QImage warned = Render(size);
        cGatedVerbGraphWidget* graph = mGated->GetGraph();
        const cGatedVerbGraphWidget::sGeometry& g = graph->GetGeometry();
        // Inside the hold, half way down.
        const int holdX = graph->GetRelativeX(5 + 1 + 10 + 50);
        EXPECT_TRUE(Near(Blend(cBackground), quiet.pixel(holdX, g.mBase / 2)))
            << std::hex << quiet.pixel(holdX, g.mBase / 2);
        // The ticks below the baseline.
        for (int tick : {6, 81, 156, 231, 306})
            EXPECT_NE(cBackground,
                      quiet.pixel(graph->GetRelativeX(tick), g.mBase2 + (g.mTickBottom - g.mBase2) / 2) | 0xFF000000u)
                << tick;
        EXPECT_EQ(cBackground, quiet.pixel(graph->GetRelativeX(43), g.mTickBottom) | 0xFF000000u);
        // The triangle's middle, 251 units after the pre-delay's end.
        const QPoint triangle(g.mLeft + 1 + graph->GetRelativeX(251) + graph->GetRelativeX(6), graph->GetRelativeY(64));
        EXPECT_EQ(cBackground, quiet.pixel(triangle) | 0xFF000000u) << factor;
        EXPECT_NE(cBackground, warned.pixel(triangle) | 0xFF000000u) << factor;
        EXPECT_TRUE(Gallery::Save(warned, QStringLiteral("FXGraphs"),
                                  QStringLiteral("GatedVerbGraph_%1x%2").arg(size.width()).arg(size.height())));
    }
}

// The panel's own boxes and the graph's place; then what the graph draws at
// its design size with no pre-delay and 500 ms of attack, hold and release:
// the envelope, the five ticks and time labels, and the warning's letters,
// triangle and exclamation mark, each in its colour.
TEST_F(FXGatedVerbPanel, TheBoxesGraphLabelsTicksAndWarning_AreTheirTables)
{
    const struct
    {
        const char* what;
        const QWidget* widget;
        QRect place;
    } places[] = {
        {"name display", mGated->GetControls().mReceivePointDisplay, {37, 59, 195, 32}},
        {"library scroller", mGated->GetControls().mLibraryScroller, {37, 102, 195, 32}},
        {"graph", mGated->GetGraph(), {259, 47, 355, 95}},
    };
    for (const auto& p : places)
    {
        ASSERT_NE(p.widget, nullptr) << p.what;
        EXPECT_EQ(p.widget->geometry(),
                  cFXGUIIdentity::GetResizedRect(p.place.x(), p.place.y(), p.place.width(), p.place.height()))
            << p.what;
    }

    SetTimes(0, 100, 200, 200);
    cGatedVerbGraphWidget* graph = mGated->GetGraph();
    graph->resize(355, 95);
    Settle();
    PaintRecorder::cRecordingDevice device(QSize(355, 95));
    graph->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    const PaintRecorder::sDrawn& drawn = device.Drawn();
    const QColor envelope(155, 215, 255, 210);
    const QColor exclamation(25, 56, 93, 255);

    // The texts, in the order drawn: the axis labels on the baseline y 93,
    // then M, A and X and the "!", from the anchor Q = 6 + 251 = 257.
    const struct
    {
        const char* text;
        QPoint at;
        QColor pen;
    } texts[] = {
        {"0", {3, 93}, envelope},     {"150", {71, 93}, envelope},  {"300", {146, 93}, envelope},
        {"450", {221, 93}, envelope}, {"600", {296, 93}, envelope}, {"M", {258, 21}, envelope},
        {"A", {259, 36}, envelope},   {"X", {259, 50}, envelope},   {"!", {262, 66}, exclamation},
    };
    ASSERT_EQ(drawn.mTexts.size(), std::size(texts));
    for (size_t i = 0; i < std::size(texts); ++i)
    {
        EXPECT_EQ(drawn.mTexts[i].mText, texts[i].text) << i;
        EXPECT_EQ(drawn.mTexts[i].mAt, texts[i].at) << texts[i].text;
        EXPECT_EQ(drawn.mTexts[i].mPen, texts[i].pen) << texts[i].text;
    }

    // The ticks from B + 2 (80) to T (81) at 0, 150, 300, 450 and 600 ms.
    const int ticks[] = {6, 81, 156, 231, 306};
    ASSERT_EQ(drawn.mLines.size(), std::size(ticks));
    for (size_t i = 0; i < std::size(ticks); ++i)
    {
        EXPECT_EQ(drawn.mLines[i].mLine, QLine(ticks[i], 80, ticks[i], 81)) << ticks[i];
        EXPECT_EQ(drawn.mLines[i].mPen, envelope) << ticks[i];
    }

    // The envelope filled, then outlined, in its colour; then the triangle
    // filled only.
    ASSERT_EQ(drawn.mPaths.size(), 3u);
    EXPECT_EQ(drawn.mPaths[0].mBrush, envelope);
    EXPECT_EQ(drawn.mPaths[0].mPenStyle, Qt::NoPen);
    EXPECT_EQ(drawn.mPaths[1].mPen, envelope);
    EXPECT_EQ(drawn.mPaths[1].mPenStyle, Qt::SolidLine);
    for (const auto* shape : {&drawn.mPaths[0], &drawn.mPaths[1]})
        for (const QPoint& corner : {QPoint(5, 78), QPoint(6, 78), QPoint(56, 0), QPoint(156, 0), QPoint(256, 78),
                                     QPoint(257, 78), QPoint(344, 78), QPoint(344, 79), QPoint(5, 79)})
            EXPECT_TRUE(shape->mPoints.contains(corner)) << corner.x() << ", " << corner.y();
    const auto& triangle = drawn.mPaths.back();
    EXPECT_EQ(triangle.mBrush, envelope);
    EXPECT_EQ(triangle.mPenStyle, Qt::NoPen);
    for (const QPoint& corner : {QPoint(257, 67), QPoint(263, 53), QPoint(264, 53), QPoint(269, 67)})
        EXPECT_TRUE(triangle.mPoints.contains(corner)) << corner.x() << ", " << corner.y();
}

// Each three-position switch is named on the face too: in the strip left
// of it, reading upwards, as tall as the switch's lamps.
TEST_F(FXGatedVerbPanel, EachThreePositionSwitchIsNamedLeftOfIt)
{
    const struct
    {
        UWORD cc;
        const char* name;
    } switches[] = {{1, "Pattern"}, {5, "Width"}};
    const QImage panel = mGated->grab().toImage();
    int row = FXPanelFaces::cGatedVerbSwitchNames;
    for (const auto& s : switches)
    {
        SCOPED_TRACE(s.name);
        cUserControlSwitch* control = mGated->GetControls().Switch(s.cc);
        ASSERT_NE(control, nullptr);
        const FXPanelFaces::sControl& name = FXPanelFaces::cGatedVerb[row++];
        EXPECT_STREQ(s.name, name.mLabel);
        EXPECT_TRUE(name.mLabelTurned);
        const QRect place = FXPanelFaces::LabelRect(name);
        const QRect shown = cFXGUIIdentity::GetResizedRect(place.x(), place.y(), place.width(), place.height());
        const QRect at = control->geometry();
        EXPECT_LE(shown.right(), at.left());
        EXPECT_LE(at.left() - shown.right(), 6);
        EXPECT_GE(at.center().y(), shown.top());
        EXPECT_LE(at.center().y(), shown.bottom());
        EXPECT_GT(ColourProbe::InkIn(panel, shown, 40), 15);
    }
}

// The two three-position switches name their positions on the face: each
// name stands right of its switch, level with the lamp the switch lights in
// that position (top for the first), and the panel's picture shows it there.
TEST_F(FXGatedVerbPanel, EachSwitchPositionIsNamedBesideItsLamp)
{
    const struct
    {
        UWORD cc;
        const char* names[3];
    } switches[] = {{1, {"Classic Nonlinear", "Panner", "Powerbox"}}, {5, {"Mono", "Stereo", "Wide"}}};
    const QImage panel = mGated->grab().toImage();
    int row = FXPanelFaces::cGatedVerbFirstPosition;
    for (const auto& s : switches)
    {
        cUserControlSwitch* control = mGated->GetControls().Switch(s.cc);
        ASSERT_NE(control, nullptr);
        QImage looks[3];
        for (UBYTE state = 0; state < 3; ++state)
        {
            control->SetState(state);
            Settle();
            looks[state] = control->grab().toImage();
        }
        for (int state = 0; state < 3; ++state, ++row)
        {
            const FXPanelFaces::sControl& name = FXPanelFaces::cGatedVerb[row];
            SCOPED_TRACE(name.mLabel);
            EXPECT_STREQ(s.names[state], name.mLabel);
            const QRect place = FXPanelFaces::LabelRect(name);
            const QRect shown = cFXGUIIdentity::GetResizedRect(place.x(), place.y(), place.width(), place.height());
            // The lamp: what differs from both other positions.
            const QImage& look = looks[state];
            long sumY = 0;
            int count = 0;
            for (int y = 0; y < look.height(); ++y)
                for (int x = 0; x < look.width(); ++x)
                    if (look.pixel(x, y) != looks[(state + 1) % 3].pixel(x, y) &&
                        look.pixel(x, y) != looks[(state + 2) % 3].pixel(x, y))
                    {
                        sumY += y;
                        ++count;
                    }
            ASSERT_GT(count, 0);
            const int lampY = control->geometry().top() + int(sumY / count);
            EXPECT_GE(lampY, shown.top());
            EXPECT_LE(lampY, shown.bottom());
            EXPECT_GE(shown.left(), control->geometry().right());
            EXPECT_GT(ColourProbe::InkIn(panel, shown, 40), 15);
        }
    }
    EXPECT_TRUE(Gallery::Save(panel, QStringLiteral("FXPanels"), QStringLiteral("GatedVerbSwitchNames")));
}
