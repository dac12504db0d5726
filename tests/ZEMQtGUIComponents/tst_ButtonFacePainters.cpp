#include "CompositingTestSupport.h"
#include "ProjectGraphicsTestSupport.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

namespace ButtonFacePaintersTest
{
using namespace ProjectGraphicsTest;
using namespace CompositingTest;

namespace
{
class ButtonFacePainters : public cProjectPainterTest
{
protected:
    static QPixmap Face(QSize size, const QString& style)
    {
        return cGraphicsFactory::Instance()->GetButtonPixmap(size, style);
    }
};

const QColor cGloss(255, 255, 255, 90);

TEST_F(ButtonFacePainters, SimulationBodyGlossAndOutline)
{
    const QSize size(60, 30);
    const QColor green(0, 255, 0);
    // On: the body runs diagonally from the colour to its darker shade;
    // below mid height the gloss is white at alpha 90.
    const QPixmap on = Face(size, "GREEN_RECT_BUTTON *State:1*");
    ASSERT_EQ(on.size(), size);
    const double diagonal = (30.5 * 60 + 20.5 * 30) / (60.0 * 60 + 30 * 30);
    EXPECT_PIXEL(on, 30, 20, Over(cGloss, Lerp(green, green.darker(200), diagonal)));
    EXPECT_GT(Pixel(on, 5, 20).green(), Pixel(on, 55, 20).green() + 20);
    // Nearer the top the gloss is whiter.
    EXPECT_GT(Pixel(on, 30, 3).red(), Pixel(on, 30, 20).red() + 30);

    // Off: black behind a half-transparent, much darker shade, running
    // from top to bottom.
    const QPixmap off = Face(size, "GREEN_RECT_BUTTON *OFF*");
    QColor dim = green.darker(450);
    dim.setAlpha(128);
    const QColor body = Over(Lerp(dim, dim.darker(500), 20.5 / 30), QColor(0, 0, 0));
    EXPECT_PIXEL(off, 30, 20, Over(cGloss, body));
    EXPECT_PIXEL(off, 5, 20, Pixel(off, 55, 20));

    // The black outline of width s, the rounded corner of radius h / 5.
    EXPECT_LT(Pixel(on, 0, 15).green(), 80);
    EXPECT_EQ(Pixel(on, 0, 15).alpha(), 255);
    EXPECT_LT(Pixel(on, 1, 1).alpha(), 40);
    EXPECT_EQ(Pixel(on, 1, 8).alpha(), 255);
    // Without a border the outline is the body gradient.
    const QPixmap plain = Face(size, "GREEN_RECT_NO_BORDER_BUTTON *State:1*");
    EXPECT_GT(Pixel(plain, 0, 15).green(), 150);

    // An oval leaves the corners of the rectangle empty.
    const QPixmap oval = Face(size, "GREY_OVAL_BUTTON");
    EXPECT_EQ(Pixel(oval, 3, 3).alpha(), 0);
    EXPECT_EQ(Pixel(oval, 30, 15).alpha(), 255);
}

// Every simulation prefix paints its body in its own colour (the editor
// prefixes are pinned with the button dispatch).
TEST_F(ButtonFacePainters, EverySimulationPrefixHasItsColour)
{
    const struct
    {
        const char* mStyle;
        QColor mColour;
    } rows[] = {
        {"GREEN_RECT_BUTTON", {0, 255, 0}},    {"GREEN_RECT_NO_BORDER_BUTTON", {0, 255, 0}},
        {"GREEN_OVAL_BUTTON", {0, 255, 0}},    {"BLUE_RECT_BUTTON", {0, 40, 255}},
        {"BLUE_OVAL_BUTTON", {0, 40, 255}},    {"RED_RECT_BUTTON", {255, 0, 0}},
        {"RED_OVAL_BUTTON", {255, 0, 0}},      {"YELLOW_RECT_BUTTON", {255, 255, 0}},
        {"GREY_OVAL_BUTTON", {128, 128, 128}},
    };
    const double diagonal = (30.5 * 60 + 20.5 * 30) / (60.0 * 60 + 30 * 30);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.mStyle);
        const QPixmap on = Face(QSize(60, 30), QString::fromLatin1(row.mStyle) + QStringLiteral(" *State:1*"));
        EXPECT_PIXEL(on, 30, 20, Over(cGloss, Lerp(row.mColour, row.mColour.darker(200), diagonal)));
    }
}

TEST_F(ButtonFacePainters, PressedAndDisabledFacesComeFromTheCachedUpFace)
{
    const QSize size(60, 30);
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    // Pressed: the up face, taken from the cache, shrunk to 95 %. The
    // pressed face of an off switch is the shrunk on face.
    for (const char* base : {"GREEN_RECT_BUTTON", "RED_OVAL_BUTTON"})
        for (const char* state : {" *State:1*", " *OFF*"})
        {
            const QString style = QString::fromLatin1(base) + state + "DOWN*";
            const QString up = QString(style).remove(QStringLiteral("*DOWN*"));
            const QPixmap down = Face(size, style);
            EXPECT_FALSE(cache->GetPixmapByKey(size, up).isNull()) << style.toStdString();
            EXPECT_TRUE(SameImage(down, cProjectUIUtility::CreateDownFromUp(Face(size, up), 0.95f)))
                << style.toStdString();
            EXPECT_EQ(Pixel(down, 1, 8).alpha(), 0) << style.toStdString();
        }

    // Disabled: the up face overlaid with dark grey. The asterisk that
    // " *OFF*" shares with "DISABLED*" stays, so a disabled off switch
    // greys its off face, not its on face.
    const struct
    {
        const char* mStyle;
        const char* mUp;
    } cases[] = {
        {"GREEN_RECT_BUTTON *OFF*DISABLED*", "GREEN_RECT_BUTTON *OFF*"},
        {"GREEN_RECT_BUTTON *State:1*DISABLED*", "GREEN_RECT_BUTTON *State:1*"},
        {"GREEN_RECT_BUTTON *DISABLED*", "GREEN_RECT_BUTTON "},
        {"EDITOR_BLUE_RECT_BUTTON *OFF*DISABLED*", "EDITOR_BLUE_RECT_BUTTON *OFF*"},
        {"EDITOR_RGB_RECT_BUTTON **4** *State:1*DISABLED*", "EDITOR_RGB_RECT_BUTTON **4** *State:1*"},
        {"QUICK_NAME_BUTTON *OFF*DISABLED*", "QUICK_NAME_BUTTON *OFF*"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap disabled = Face(size, c.mStyle);
        EXPECT_FALSE(cache->GetPixmapByKey(size, c.mUp).isNull());
        EXPECT_TRUE(SameImage(disabled, cProjectUIUtility::CreateDisabledFromUp(Face(size, c.mUp))));
    }
    const QPixmap offDisabled = Face(size, "EDITOR_BLUE_RECT_BUTTON *OFF*DISABLED*");
    EXPECT_PIXEL(offDisabled, 30, 15, Over(QColor(50, 50, 50, 180), QColor(139, 139, 139)));
}

TEST_F(ButtonFacePainters, EditorColoursByStateAndNumber)
{
    const QColor grey(139, 139, 139);
    const struct
    {
        const char* mStyle;
        QColor mColour;
    } cases[] = {
        {"EDITOR_RED_RECT_BUTTON *State:1*", {255, 54, 73}},
        {"EDITOR_RED_RECT_BUTTON *OFF*", grey},
        // Pressed shows the on colour whatever the state.
        {"EDITOR_RED_RECT_BUTTON *OFF*DOWN*", {255, 54, 73}},
        {"EDITOR_GREEN_WHITE_RECT_BUTTON *OFF*", {216, 216, 216}},
        {"EDITOR_BLUE_WHITE_RECT_BUTTON", {3, 172, 238}},
        {"EDITOR_GRAY_WHITE_OVAL_BUTTON *OFF*", {239, 239, 239}},
        {"EDITOR_GRAY_WHITE_OVAL_BUTTON", grey},
        {"EDITOR_ORANGE_OVAL_BUTTON", {241, 143, 41}},
        // Every numbered colour, 0 to 7.
        {"EDITOR_RGB_RECT_BUTTON **0**", {139, 139, 139}},
        {"EDITOR_RGB_RECT_BUTTON **1**", {255, 54, 73}},
        {"EDITOR_RGB_RECT_BUTTON **2**", {88, 206, 94}},
        {"EDITOR_RGB_RECT_BUTTON **3** *State:1*", {230, 230, 25}},
        {"EDITOR_RGB_RECT_BUTTON **4**", {0, 180, 229}},
        {"EDITOR_RGB_RECT_BUTTON **5**", {255, 0, 255}},
        {"EDITOR_RGB_RECT_BUTTON **6**", {0, 255, 255}},
        {"EDITOR_RGB_RECT_BUTTON **7**", {239, 239, 239}},
        {"EDITOR_RGB_RECT_BUTTON **5** *OFF*", grey},
        {"EDITOR_RGB_RECT_BUTTON **9**", grey},
        {"EDITOR_RGB_RECT_BUTTON **-1**", grey},
        {"EDITOR_RGB_RECT_BUTTON **blue**", grey},
        {"EDITOR_RGB_RECT_BUTTON", grey},
    };
    cTraceCapture trace;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap face = Face(QSize(60, 30), c.mStyle);
        ASSERT_EQ(face.size(), QSize(60, 30));
        EXPECT_PIXEL(face, 30, 15, c.mColour);
    }
    // Only a number outside the table is reported; text reads as 0.
    EXPECT_TRUE(trace.Contains("Unhandled RGB colour in style 'EDITOR_RGB_RECT_BUTTON **9**'"));
    EXPECT_EQ(trace.CountPrinted("Unhandled RGB colour"), 2);

    // Shapes: a rounded rectangle fills near its corner, an oval does not;
    // a round button is the circle of diameter 19 at (0.5, 0.5) in 40 x 20.
    EXPECT_EQ(Pixel(Face(QSize(60, 30), "EDITOR_RED_RECT_BUTTON"), 3, 3).alpha(), 255);
    EXPECT_EQ(Pixel(Face(QSize(60, 30), "EDITOR_RED_OVAL_BUTTON"), 3, 3).alpha(), 0);
    const QPixmap round = Face(QSize(40, 20), "EDITOR_WHITE_ROUND_BUTTON");
    EXPECT_PIXEL(round, 10, 10, QColor(252, 252, 252));
    EXPECT_EQ(Pixel(round, 18, 10).alpha(), 255);
    EXPECT_EQ(Pixel(round, 20, 10).alpha(), 0);
    EXPECT_EQ(Pixel(round, 30, 10).alpha(), 0);
    EXPECT_GT(Pixel(round, 10, 19).alpha(), 60);
    EXPECT_LT(Pixel(round, 10, 19).alpha(), 200);
}

// The inset and the ring step in whole pixels, one at the least: at 1.5 as
// at 1, and below 1 (0.94 is the touch screen's first size on a 1080-line
// screen) a key keeps them.
TEST_F(ButtonFacePainters, KeyboardKeyInsetsByWholePixels_OneAtTheLeast)
{
    const QSize size(60, 40);
    const double t = 20.5 / 40;
    const QColor rim = Lerp(QColor(0, 0, 0), QColor(149, 188, 227), t);
    const QColor outline = Lerp(QColor(188, 190, 192), QColor(128, 130, 133), t);
    const QColor keyboard = Lerp(QColor(224, 224, 224), QColor(134, 145, 157), t);
    const QColor dark(88, 89, 91);
    const QColor face(114, 117, 122);
    const struct
    {
        const char* mState;
        QColor mRing;
        QColor mFace;
    } cases[] = {
        {" *State:1*", outline, face},          {" *OFF*", outline, keyboard},   {" *State:1*DOWN*", dark, face},
        {" *OFF*DOWN*", dark, {128, 128, 128}}, {" *OFF*DISABLED*", dark, dark},
    };
    for (const double scale : {0.5, 0.94, 1.5})
    {
        SCOPED_TRACE(scale);
        SetScale(scale);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.mState);
            const QPixmap key = Face(size, QStringLiteral("TEXT_ENTRY_BUTTON") + c.mState);
            ASSERT_EQ(key.size(), size);
            // Rim in column 0, ring in column 1, face from column 2.
            EXPECT_PIXEL(key, 0, 20, rim);
            EXPECT_PIXEL(key, 1, 20, c.mRing);
            EXPECT_PIXEL(key, 2, 20, c.mFace);
            EXPECT_PIXEL(key, 30, 20, c.mFace);
            if (scale != 1.5)
                continue;
            // Corner radius 4.5: the corner pixel and the one below it stay
            // (nearly) clear; below the curve the rim is solid.
            EXPECT_EQ(Pixel(key, 0, 0).alpha(), 0);
            EXPECT_LT(Pixel(key, 0, 1).alpha(), 100);
            EXPECT_EQ(Pixel(key, 0, 6).alpha(), 255);
        }
    }
}

// Answers every icon as a flat blue square and remembers the request.
class cEditIconPainter : public cProjectGraphicsFactory
{
public:
    QPixmap GetIcon(QSize size, QString style) override
    {
        ++mIconRequests;
        mIconSize = size;
        mIconStyle = style;
        QPixmap icon(size);
        icon.fill(QColor(0, 0, 255));
        return icon;
    }
    int mIconRequests = 0;
    QSize mIconSize;
    QString mIconStyle;
};

TEST_F(ButtonFacePainters, TextEditBoxCarriesTheFaintEditIcon)
{
    cEditIconPainter painter;
    gProjectGraphicsFactory = &painter;
    const QColor edge(185, 223, 249);
    const QColor inner = edge.darker(300);
    const QSize size(100, 30);

    const QPixmap box = Face(size, "TEXT_EDIT_BUTTON *OFF*DOWN*");
    EXPECT_EQ(painter.mIconSize, QSize(25, 25));
    EXPECT_EQ(painter.mIconStyle, QStringLiteral("EDIT"));
    EXPECT_PIXEL(box, 0, 15, edge);
    EXPECT_EQ(Pixel(box, 0, 0).alpha(), 0);
    EXPECT_PIXEL(box, 72, 10, inner);
    EXPECT_PIXEL(box, 73, 2, Over(QColor(0, 0, 255, 77), inner));
    EXPECT_PIXEL(box, 97, 26, Over(QColor(0, 0, 255, 77), inner));
    EXPECT_PIXEL(box, 98, 15, inner);

    // Disabled: greyed, without the icon.
    const int requests = painter.mIconRequests;
    const QPixmap disabled = Face(size, "TEXT_EDIT_BUTTON *OFF*DISABLED*");
    EXPECT_EQ(painter.mIconRequests, requests);
    EXPECT_PIXEL(disabled, 80, 10, Over(QColor(50, 50, 50, 180), inner));

    SetScale(1.5);
    const QPixmap larger = Face(size, "TEXT_EDIT_BUTTON");
    EXPECT_EQ(painter.mIconSize, QSize(37, 37));
    EXPECT_PIXEL(larger, 61, 2, Over(QColor(0, 0, 255, 77), inner));
    EXPECT_FALSE(Near(Pixel(larger, 60, 10), Over(QColor(0, 0, 255, 77), inner)));
}

TEST_F(ButtonFacePainters, QuickNameGradientsAndOutline)
{
    const QSize size(80, 30);
    const QColor white(255, 255, 255);
    const QColor cyan(159, 255, 255);
    const QColor light(246, 247, 250);
    const QColor shade(218, 219, 222);
    const struct
    {
        const char* mState;
        QColor mTop;
        QColor mBottom;
    } cases[] = {
        {" *State:1*", white, cyan},
        {" *State:1*DOWN*", white, cyan},
        {" *OFF*", light, shade},
        {" *OFF*DOWN*", shade, light},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mState);
        const QPixmap button = Face(size, QStringLiteral("QUICK_NAME_BUTTON") + c.mState);
        ASSERT_EQ(button.size(), size);
        EXPECT_PIXEL(button, 40, 3, Lerp(c.mTop, c.mBottom, 3.5 / 30));
        EXPECT_PIXEL(button, 40, 26, Lerp(c.mTop, c.mBottom, 26.5 / 30));
        // The black outline of width 2 on the rectangle inset by 1.
        EXPECT_PIXEL(button, 40, 0, QColor(0, 0, 0));
        EXPECT_PIXEL(button, 40, 1, QColor(0, 0, 0));
        EXPECT_PIXEL(button, 79, 15, QColor(0, 0, 0));
        EXPECT_EQ(Pixel(button, 0, 0).alpha(), 0);
    }
}
} // namespace
} // namespace ButtonFacePaintersTest
