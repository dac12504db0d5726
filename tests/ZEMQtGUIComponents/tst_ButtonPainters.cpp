/*
 * Checks button faces by asking the shared graphics factory for a pixmap by size and style string
 * and comparing single sampled pixels with expected colours. The style string carries both the
 * kind of button and its state flags, so most tests are tables that pair such a string with the
 * colours it must give. The scale, the trace capture and the icon painter are state outside the
 * request, so a test sets them up before the call whose result depends on them. Sample points are
 * chosen well inside a zone, or just either side of an edge where the position itself is being
 * pinned.
 */
#include "ProjectGraphicsTestSupport.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "TestSupport/cTraceCapture.h"

#include <QPainter>

using namespace ProjectGraphicsTest;

namespace
{
// Adds nothing to the base fixture; it exists so that these tests run under a suite name of their
// own.
class ButtonPainters : public cProjectPainterTest
{
};

// Rim, ring and face sampled on the middle row of the left edge: x = 0.5 is
// the rim, s .. 3s the ring, beyond 3s the face.
struct sRingProbe
{
    // Flags follow the name between asterisks: *OFF* or *State:1* for the switch state, then DOWN*
    // for pressed and DISABLED*.
    const char* style;
    QColor rim;
    QColor ring;
    // Read at the centre of the 80 x 40 button. Flat styles such as the assign LED repeat one
    // colour in all three fields.
    QColor face;
};

// Running the same table at two scales shows that the ring moves with the scale while the colours
// stay the same.
TEST_F(ButtonPainters, MomentaryAndLatchingTablesAtBothScales)
{
    const QColor black(0, 0, 0);
    // Disabled overrides the named colour even when pressed: the red row then expects a grey ring
    // of 88, 89, 91. MOMENTARY_PURPLE has no colour of its own and expects the same pink for ring
    // and face.
    const sRingProbe cases[] = {
        {"MOMENTARY_RED *OFF*", black, {237, 28, 36}, black},
        {"MOMENTARY_RED *OFF*DOWN*", black, {237, 28, 36}, {101, 18, 20}},
        {"MOMENTARY_RED *OFF*DOWN*DISABLED*", black, {88, 89, 91}, {47, 46, 48}},
        {"MOMENTARY_GREEN *State:1*DOWN*", black, {0, 167, 129}, {0, 67, 53}},
        {"MOMENTARY_DEFAULT *OFF*", black, {188, 190, 192}, black},
        {"MOMENTARY_PURPLE", black, {255, 105, 180}, {255, 105, 180}},
        {"LATCHING_GREY_GREEN *State:1*", black, {0, 167, 129}, {0, 67, 53}},
        {"LATCHING_GREY_GREEN *OFF*", black, {190, 190, 190}, {128, 128, 128}},
        {"LATCHING_GREY_GREEN *OFF*DOWN*", black, {128, 128, 128}, {80, 80, 80}},
        {"LATCHING_BLACK", black, {40, 40, 40}, black},
        {"LATCHING_ASSIGN_LED *OFF*DISABLED*", {88, 89, 91}, {88, 89, 91}, {88, 89, 91}},
        {"LATCHING_ASSIGN_LED *State:1*", {0, 255, 0}, {0, 255, 0}, {0, 255, 0}},
        {"LATCHING_DEFAULT *State:1*DOWN*", black, {185, 223, 249}, {0, 107, 148}},
        {"LATCHING_VS_RECORD_SEND",
         black,
         {93, 30, 247},
         cDrawingUtility::TransformColour(QColor(93, 30, 247), 0, -20, -100, 0)},
    };
    for (double s : {1.0, 1.5})
    {
        SetScale(s);
        for (const sRingProbe& probe : cases)
        {
            SCOPED_TRACE(std::string(probe.style) + " at s = " + std::to_string(s));
            const QPixmap pixmap = cGraphicsFactory::Instance()->GetButtonPixmap(QSize(80, 40), probe.style);
            // A wrong size ends the whole test here, remaining probes and scales included, because
            // the sample points below only make sense on an 80 x 40 pixmap.
            ASSERT_EQ(pixmap.size(), QSize(80, 40));
            EXPECT_PIXEL(pixmap, 0, 20, probe.rim);
            // Twice s is the middle of the ring. At 1.0 this is column 2 in a ring from 1 to 3; at
            // 1.5 it is column 3 in a ring from 1.5 to 4.5.
            EXPECT_PIXEL(pixmap, static_cast<int>(2 * s), 20, probe.ring);
            EXPECT_PIXEL(pixmap, 40, 20, probe.face);
            // Outside the rim's rounded corner.
            EXPECT_EQ(Pixel(pixmap, 0, 0).alpha(), 0);
            // The last column and row, so the corner diagonally opposite is checked as well.
            EXPECT_EQ(Pixel(pixmap, 79, 39).alpha(), 0);
            EXPECT_EQ(Pixel(pixmap, 1, 1).alpha(), 0);
        }
    }
}

// Every row of the momentary table and of the latching on and off tables,
// up and pressed: ring and face (the rim black but for the assign LED).
TEST_F(ButtonPainters, EveryRowOfTheMomentaryAndLatchingTables)
{
    const QColor black(0, 0, 0);
    // Rows using T take their expected face from the ring colour through TransformColour, so a
    // change to that function moves these expectations with it; the literal rows stay fixed.
    const auto T = [](QColor c) { return cDrawingUtility::TransformColour(c, 0, -20, -100, 0); };
    const QColor pink(255, 105, 180);
    // A latching style without a state flag counts as on. Pressing changes only some rows:
    // LATCHING_DEFAULT gets a new face, LATCHING_GREY *OFF* a new ring and face, and LATCHING_RED
    // stays as it is.
    const sRingProbe cases[] = {
        // Momentary: up, then pressed.
        {"MOMENTARY_RED", black, {237, 28, 36}, black},
        {"MOMENTARY_RED *DOWN*", black, {237, 28, 36}, {101, 18, 20}},
        {"MOMENTARY_GREEN", black, {0, 167, 129}, black},
        {"MOMENTARY_GREEN *DOWN*", black, {0, 167, 129}, {0, 67, 53}},
        {"MOMENTARY_BLUE", black, {28, 117, 188}, black},
        {"MOMENTARY_BLUE *DOWN*", black, {28, 117, 188}, {11, 46, 74}},
        {"MOMENTARY_YELLOW", black, {255, 242, 0}, black},
        {"MOMENTARY_YELLOW *DOWN*", black, {255, 242, 0}, {100, 97, 0}},
        {"MOMENTARY_DEFAULT", black, {188, 190, 192}, black},
        {"MOMENTARY_DEFAULT *DOWN*", black, {188, 190, 192}, {82, 84, 83}},
        {"MOMENTARY_NONE *DOWN*", black, pink, pink},
        // Latching on: up, then pressed.
        {"LATCHING_GREEN", black, {0, 167, 129}, {0, 67, 53}},
        {"LATCHING_GREEN *DOWN*", black, {0, 167, 129}, {0, 67, 53}},
        {"LATCHING_RED", black, {237, 28, 36}, {101, 18, 20}},
        {"LATCHING_RED *DOWN*", black, {237, 28, 36}, {101, 18, 20}},
        {"LATCHING_YELLOW", black, {255, 242, 0}, {100, 97, 0}},
        {"LATCHING_YELLOW *DOWN*", black, {255, 242, 0}, {100, 97, 0}},
        {"LATCHING_BLUE", black, {28, 117, 188}, {11, 46, 74}},
        {"LATCHING_BLUE *DOWN*", black, {28, 117, 188}, {11, 46, 74}},
        {"LATCHING_BLACK", black, {40, 40, 40}, black},
        {"LATCHING_VIRTUAL_SOUND_CHECK", black, {255, 90, 0}, T(QColor(255, 90, 0))},
        {"LATCHING_VIRTUAL_SOUND_CHECK *DOWN*", black, {255, 90, 0}, T(QColor(255, 90, 0))},
        {"LATCHING_VS_RECORD_SEND *DOWN*", black, {93, 30, 247}, T(QColor(93, 30, 247))},
        {"LATCHING_ASSIGN_LED", {0, 255, 0}, {0, 255, 0}, {0, 255, 0}},
        {"LATCHING_ASSIGN_LED *DOWN*", {0, 255, 0}, {0, 255, 0}, {0, 255, 0}},
        {"LATCHING_PRE_POST", black, {30, 240, 30}, T(QColor(30, 240, 30))},
        {"LATCHING_PRE_POST *DOWN*", black, {30, 240, 30}, T(QColor(30, 240, 30))},
        {"LATCHING_DEFAULT", black, {185, 223, 249}, {185, 223, 249}},
        {"LATCHING_DEFAULT *DOWN*", black, {185, 223, 249}, {0, 107, 148}},
        // Latching off: up, then pressed.
        {"LATCHING_GREY *OFF*", black, {190, 190, 190}, {128, 128, 128}},
        {"LATCHING_GREY *OFF*DOWN*", black, {128, 128, 128}, {80, 80, 80}},
        {"LATCHING_PRE_POST *OFF*", black, {180, 17, 204}, T(QColor(180, 17, 204))},
        {"LATCHING_PRE_POST *OFF*DOWN*", black, {180, 17, 204}, T(QColor(180, 17, 204))},
        {"LATCHING_ASSIGN_LED *OFF*", {50, 50, 50}, {50, 50, 50}, {50, 50, 50}},
        {"LATCHING_ASSIGN_LED *OFF*DOWN*", {50, 50, 50}, {50, 50, 50}, {50, 50, 50}},
        {"LATCHING_DEFAULT *OFF*", black, {185, 223, 249}, {138, 167, 186}},
        {"LATCHING_DEFAULT *OFF*DOWN*", black, {185, 223, 249}, {95, 114, 128}},
    };
    for (const sRingProbe& probe : cases)
    {
        SCOPED_TRACE(probe.style);
        const QPixmap pixmap = cGraphicsFactory::Instance()->GetButtonPixmap(QSize(80, 40), probe.style);
        ASSERT_EQ(pixmap.size(), QSize(80, 40));
        EXPECT_PIXEL(pixmap, 0, 20, probe.rim);
        // Column 2 lies in the ring at scale 1, where the ring runs from 1 to 3. This test sets no
        // scale itself and relies on the one the fixture provides.
        EXPECT_PIXEL(pixmap, 2, 20, probe.ring);
        EXPECT_PIXEL(pixmap, 40, 20, probe.face);
    }
}

// The editor styles: one flat shape in the on colour, or in the off colour
// while off and not pressed.
TEST_F(ButtonPainters, EveryEditorStyleShowsItsOnAndOffColours)
{
    const struct
    {
        const char* style;
        QColor on;
        QColor off;
    } rows[] = {
        {"EDITOR_RED_RECT_BUTTON", {255, 54, 73}, {139, 139, 139}},
        {"EDITOR_BLUE_RECT_BUTTON", {0, 180, 229}, {139, 139, 139}},
        {"EDITOR_GREEN_RECT_BUTTON", {88, 206, 94}, {139, 139, 139}},
        {"EDITOR_GREEN_WHITE_RECT_BUTTON", {88, 206, 94}, {216, 216, 216}},
        {"EDITOR_BLUE_WHITE_RECT_BUTTON", {3, 172, 238}, {216, 216, 216}},
        {"EDITOR_GREEN_OVAL_BUTTON", {17, 203, 160}, {139, 139, 139}},
        {"EDITOR_WHITE_OVAL_BUTTON", {239, 239, 239}, {139, 139, 139}},
        {"EDITOR_RED_OVAL_BUTTON", {255, 54, 73}, {139, 139, 139}},
        {"EDITOR_BLUE_OVAL_BUTTON", {0, 180, 229}, {139, 139, 139}},
        {"EDITOR_ORANGE_OVAL_BUTTON", {241, 143, 41}, {139, 139, 139}},
        {"EDITOR_GRAY_WHITE_OVAL_BUTTON", {139, 139, 139}, {239, 239, 239}},
        {"EDITOR_WHITE_ROUND_BUTTON", {252, 252, 252}, {139, 139, 139}},
        {"EDITOR_ORANGE_ROUND_BUTTON", {245, 195, 80}, {139, 139, 139}},
    };
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.style);
        const QString style = QLatin1String(row.style);
        // A round button's circle sits in the top left 40 x 40 square.
        const int x = style.contains(QLatin1String("_ROUND_")) ? 20 : 40;
        // Column 40 would fall just outside a round button's square, which covers columns 0 to 39,
        // hence the separate x for those rows.
        EXPECT_PIXEL(cache->GetButtonPixmap(QSize(80, 40), style), x, 20, row.on);
        EXPECT_PIXEL(cache->GetButtonPixmap(QSize(80, 40), style + " *OFF*"), x, 20, row.off);
        EXPECT_PIXEL(cache->GetButtonPixmap(QSize(80, 40), style + " *OFF*DOWN*"), x, 20, row.on);
    }
}

TEST_F(ButtonPainters, DispatchOvalsAndFailures)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QPixmap oval = cache->GetButtonPixmap(QSize(80, 40), QStringLiteral("MOMENTARY_OVAL_RED *OFF*"));
    const QPixmap rounded = cache->GetButtonPixmap(QSize(80, 40), QStringLiteral("MOMENTARY_RED *OFF*"));
    // The pixel tells an ellipse from a pill shape. Its centre (8.5, 4.5) gives 0.79² + 0.78²,
    // about 1.22, so it is outside the ellipse, yet it is only 19.3 from the centre of a pill's
    // end of radius 20 and would be painted there.
    EXPECT_EQ(Pixel(oval, 8, 4).alpha(), 0);
    EXPECT_PIXEL(rounded, 8, 4, QColor(0, 0, 0));

    // This style yields a real pixmap of the requested size that is clear at its centre, which
    // callers can tell apart from the null pixmap of an unknown style.
    const QPixmap indicator = cache->GetButtonPixmap(QSize(30, 20), QStringLiteral("INDICATOR_ONLY"));
    ASSERT_EQ(indicator.size(), QSize(30, 20));
    EXPECT_EQ(Pixel(indicator, 15, 10).alpha(), 0);

    // Must exist before the first failing request. Its counts add up over the rest of the test, so
    // the later check for 2 means that no further message came.
    cTraceCapture trace;
    // Style names are case sensitive: the same name in capitals draws a button above.
    EXPECT_TRUE(cache->GetButtonPixmap(QSize(30, 20), QStringLiteral("momentary_red")).isNull());
    EXPECT_TRUE(cache->GetButtonPixmap(QSize(30, 20), QStringLiteral("momentary_red")).isNull());
    // A null result is not kept: the painter runs, and traces, again.
    EXPECT_EQ(trace.CountPrinted("Unhandled Switch Style: momentary_red"), 2);
    // The other families the dispatch knows draw without a trace.
    const QPixmap other = cache->GetButtonPixmap(QSize(30, 20), QStringLiteral("EDITOR_RED_RECT_BUTTON"));
    ASSERT_EQ(other.size(), QSize(30, 20));
    EXPECT_EQ(trace.CountPrinted("Unhandled Switch Style"), 2);

    // A known family with an unknown colour is reported with a different message from an unknown
    // family. Only the trace matters here, so the pixmap is dropped.
    cache->GetButtonPixmap(QSize(30, 20), QStringLiteral("LATCHING_PURPLE"));
    EXPECT_TRUE(trace.Contains("Unimplemented style: LATCHING_PURPLE"));
    EXPECT_FALSE(trace.Contains("Unimplemented style: MOMENTARY"));
}

// An icon painter that answers a flat blue square.
class cIconPainter : public cProjectGraphicsFactory
{
public:
    QPixmap GetIcon(QSize size, QString style) override
    {
        mIconSize = size;
        mIconStyle = style;
        QPixmap icon(size);
        icon.fill(QColor(0, 0, 255));
        return icon;
    }
    // Holds the last request only. It starts as an invalid size, so the size check fails if no
    // icon was asked for.
    QSize mIconSize;
    QString mIconStyle;
};

TEST_F(ButtonPainters, MomentaryIconStandsAtTheRightEnd)
{
    cIconPainter painter;
    // The global now points at a local object, which is valid only until this test body ends. It
    // is set before the first request so that the icon comes from this painter.
    gProjectGraphicsFactory = &painter;
    // The closing asterisk is shared with the suffixes added below, giving *OFF*DISABLED* and
    // *OFF*DOWN*.
    const QString style = QStringLiteral("MOMENTARY_GREEN_ICON_RECALL_BUTTON *OFF*");
    const QPixmap up = cGraphicsFactory::Instance()->GetButtonPixmap(QSize(100, 40), style);
    EXPECT_EQ(painter.mIconSize, QSize(32, 32));
    EXPECT_EQ(painter.mIconStyle, style);
    // The 32 pixel icon covers columns 63 to 94 and rows 4 to 35, leaving 4 rows free above and
    // below. These two samples are its opposite corners, and column 62 is still the black face.
    EXPECT_PIXEL(up, 63, 4, QColor(0, 0, 255));
    EXPECT_PIXEL(up, 94, 35, QColor(0, 0, 255));
    EXPECT_PIXEL(up, 62, 20, QColor(0, 0, 0));
    // Disabled: the icon is cut out of the button.
    const QPixmap disabled = cGraphicsFactory::Instance()->GetButtonPixmap(QSize(100, 40), style + "DISABLED*");
    EXPECT_EQ(Pixel(disabled, 70, 20).alpha(), 0);
    // Pressed: half opacity, one pixel lower.
    const QPixmap down = cGraphicsFactory::Instance()->GetButtonPixmap(QSize(100, 40), style + "DOWN*");
    // With the icon moved down to start at row 5, row 4 shows the pressed green face.
    EXPECT_PIXEL(down, 63, 4, QColor(0, 67, 53));
    const QColor half = Pixel(down, 70, 20);
    // Half of the icon's blue 255 over the face's 53 gives about 154. The bounds rule out both an
    // opaque icon and a missing one.
    EXPECT_GT(half.blue(), 100);
    EXPECT_LT(half.blue(), 160);
}
} // namespace
