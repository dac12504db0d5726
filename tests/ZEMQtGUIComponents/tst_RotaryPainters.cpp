#include "ProjectGraphicsTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

// A named namespace keeps the using-directive out of the unity batch.
namespace RotaryPainterTests
{
using namespace ProjectGraphicsTest;

const QColor cRotaryClear(0, 0, 0, 0);
const QColor cRimOn(247, 173, 52);
const QColor cRimOff(29, 29, 29);
const QColor cFaceDisabled(35, 31, 32);

// A vertical face gradient sampled at the middle of pixel row y of h.
QColor FaceAt(QColor top, QColor bottom, int y, int h)
{
    const double t = (y + 0.5) / h;
    return QColor(int(top.red() + t * (bottom.red() - top.red()) + 0.5),
                  int(top.green() + t * (bottom.green() - top.green()) + 0.5),
                  int(top.blue() + t * (bottom.blue() - top.blue()) + 0.5));
}

class RotaryPainters : public cProjectPainterTest
{
protected:
    static QPixmap Rotary(QSize size, const QString& style)
    {
        return cGraphicsFactory::Instance()->GetRotary(size, style);
    }
};

// 40 x 40 at s = 1: the rim is 2 wide, the face starts at row 2 (the
// outermost pixels are only mostly covered by the circle).
TEST_F(RotaryPainters, RimAndFaceFollowStateAndColourWord)
{
    const struct
    {
        const char* mStyle;
        QColor mRim;
        QColor mTop;
        QColor mBottom;
    } cases[] = {
        {"RED*ON*", cRimOn, QColor(168, 30, 45), QColor(237, 28, 36)},
        {"YELLOW*OFF*", cRimOff, QColor(251, 176, 64), QColor(249, 237, 50)},
        {"BLUE*OFF*", cRimOff, QColor(45, 45, 110), QColor(80, 80, 230)},
        {"GREEN*ON*", cRimOn, QColor(57, 181, 74), QColor(140, 197, 64)},
        {"MAGENTA*OFF*", cRimOff, QColor(100, 45, 100), QColor(200, 80, 200)},
        {"CYAN*OFF*", cRimOff, QColor(0, 110, 110), QColor(0, 255, 255)},
        {"WHITE*OFF*", cRimOff, QColor(230, 230, 230), QColor(255, 255, 255)},
        {"GREY*OFF*", cRimOff, QColor(109, 110, 113), QColor(147, 149, 152)},
        // "YELLOW" before "RED", "RED" before "GREEN".
        {"RED_YELLOW*OFF*", cRimOff, QColor(251, 176, 64), QColor(249, 237, 50)},
        {"GREEN_RED*OFF*", cRimOff, QColor(168, 30, 45), QColor(237, 28, 36)},
        // "*DISABLED*" wins over the colour word.
        {"GREY*DISABLED*", cRimOff, cFaceDisabled, cFaceDisabled},
        {"YELLOW*DISABLED*", cRimOff, cFaceDisabled, cFaceDisabled},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QPixmap knob = Rotary(QSize(40, 40), c.mStyle);
        ASSERT_EQ(knob.size(), QSize(40, 40));
        EXPECT_PIXEL(knob, 20, 1, c.mRim);
        EXPECT_PIXEL(knob, 1, 20, c.mRim);
        EXPECT_PIXEL(knob, 38, 20, c.mRim);
        EXPECT_PIXEL(knob, 20, 3, FaceAt(c.mTop, c.mBottom, 3, 40));
        EXPECT_PIXEL(knob, 20, 20, FaceAt(c.mTop, c.mBottom, 20, 40));
        EXPECT_PIXEL(knob, 20, 36, FaceAt(c.mTop, c.mBottom, 36, 40));
        EXPECT_PIXEL(knob, 0, 0, cRotaryClear);
    }
}

TEST_F(RotaryPainters, KnobSizeAndPlace)
{
    const struct
    {
        double mScale;
        QSize mSize;
        const char* mStyle;
        QRect mKnob;
    } cases[] = {
        {1.0, QSize(60, 40), "GREY*OFF*", QRect(10, 0, 40, 40)},
        {1.0, QSize(40, 60), "GREY*OFF*", QRect(0, 10, 40, 40)},
        {1.0, QSize(60, 60), "ROTARY GLOW SURFACE GREY*OFF*", QRect(10, 10, 40, 40)},
        {2.0, QSize(60, 60), "ROTARY GLOW GREY*OFF*", QRect(20, 20, 20, 20)},
        // The surface strip's room for the halo does not scale.
        {2.0, QSize(60, 60), "ROTARY GLOW SURFACE GREY*OFF*", QRect(10, 10, 40, 40)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        SetScale(c.mScale);
        const QPixmap knob = Rotary(c.mSize, c.mStyle);
        const QRect k = c.mKnob;
        const int cx = k.center().x();
        const int cy = k.center().y();
        // The rim just inside the square on all four sides, clear beyond,
        // and no halo: "*OFF*" leaves the room empty.
        EXPECT_PIXEL(knob, cx, k.top() + 1, cRimOff);
        EXPECT_PIXEL(knob, cx, k.bottom() - 1, cRimOff);
        EXPECT_PIXEL(knob, k.left() + 1, cy, cRimOff);
        EXPECT_PIXEL(knob, k.right() - 1, cy, cRimOff);
        if (k.top() > 0)
            EXPECT_PIXEL(knob, cx, k.top() - 1, cRotaryClear);
        if (k.left() > 0)
            EXPECT_PIXEL(knob, k.left() - 1, cy, cRotaryClear);
        if (k.right() + 1 < c.mSize.width())
            EXPECT_PIXEL(knob, k.right() + 1, cy, cRotaryClear);
    }
}

TEST_F(RotaryPainters, GlowOnlyWhenOn)
{
    const QPixmap on = Rotary(QSize(60, 60), "ROTARY GLOW SURFACE GREY*ON*");
    EXPECT_PIXEL(on, 30, 11, cRimOn);
    // The halo between the knob and the edge, fading out at the corners.
    QColor halo = Pixel(on, 30, 5);
    EXPECT_GT(halo.alpha(), 0);
    EXPECT_LT(halo.alpha(), 176);
    EXPECT_GT(halo.red(), halo.green());
    EXPECT_GT(halo.green(), halo.blue());
    EXPECT_PIXEL(on, 0, 0, cRotaryClear);

    const QPixmap off = Rotary(QSize(60, 60), "ROTARY GLOW SURFACE GREY*OFF*");
    EXPECT_PIXEL(off, 30, 5, cRotaryClear);
    // "*ON*" without "GLOW": an orange rim and no halo.
    const QPixmap plain = Rotary(QSize(60, 60), "GREY*ON*");
    EXPECT_PIXEL(plain, 30, 1, cRimOn);
    EXPECT_PIXEL(plain, 1, 1, cRotaryClear);
}

// 100 x 100 at s = 1: solid inside radius 30, half-way (alpha 55) at 40,
// nothing beyond 50.
TEST_F(RotaryPainters, SelectionGlowRings)
{
    const QPixmap glow = mPainter.CreateSelectionGlow(QSize(100, 100), "ROTARY");
    ASSERT_EQ(glow.size(), QSize(100, 100));
    EXPECT_TRUE(Near(Pixel(glow, 50, 50), QColor(247, 173, 52, 175), 4)) << Describe(Pixel(glow, 50, 50));
    EXPECT_TRUE(Near(Pixel(glow, 70, 50), QColor(247, 173, 52, 175), 4)) << Describe(Pixel(glow, 70, 50));
    EXPECT_NEAR(Pixel(glow, 50, 10).alpha(), 55, 8);
    EXPECT_LE(Pixel(glow, 50, 1).alpha(), 10);
    EXPECT_EQ(Pixel(glow, 0, 0).alpha(), 0);
}

TEST_F(RotaryPainters, SelectionGlowPanAndUnknown)
{
    const QImage panImage(QStringLiteral("://Buttons/PanGlow.png"));
    const QPixmap pan = mPainter.CreateSelectionGlow(QSize(80, 60), "GLOW_EFFECT_PAN");
    ASSERT_EQ(pan.size(), QSize(80, 60));
    if (panImage.isNull())
        EXPECT_TRUE(IsFullyTransparent(pan));
    else
    {
        // At s = 1 the image keeps its size.
        const QImage scaled = cPictureWork::Converted(panImage, QImage::Format_ARGB32);
        const int x = (80 - scaled.width()) / 2;
        const int y = (60 - scaled.height()) / 2;
        const QPoint middle(scaled.width() / 2, scaled.height() / 2);
        if (QRect(0, 0, 80, 60).contains(middle + QPoint(x, y)))
            EXPECT_PIXEL(pan, middle.x() + x, middle.y() + y, scaled.pixelColor(middle));
    }

    // Neither "ROTARY" nor "PAN": traced, transparent, but not null, so the
    // cache keeps it.
    const QPixmap unknown = mPainter.CreateSelectionGlow(QSize(30, 20), "GLOW_EFFECT_FADER");
    ASSERT_EQ(unknown.size(), QSize(30, 20));
    EXPECT_TRUE(IsFullyTransparent(unknown));
}

// 40 x 60 at s = 1: the square (0, 10, 40, 40), the line at x = 20 from
// y = 10 to 31, clipped to the circle of diameter 36 that starts at y = 12.
TEST_F(RotaryPainters, DialRunsDownFromTheTopInsideTheClip)
{
    const QPixmap dial = cGraphicsFactory::Instance()->GetRotaryDial(QSize(40, 60), "ROTARY_DIAL");
    ASSERT_EQ(dial.size(), QSize(40, 60));
    const QColor black(0, 0, 0);
    EXPECT_PIXEL(dial, 19, 11, cRotaryClear);
    EXPECT_PIXEL(dial, 19, 13, black);
    EXPECT_PIXEL(dial, 20, 20, black);
    EXPECT_PIXEL(dial, 20, 31, black);
    EXPECT_PIXEL(dial, 20, 33, cRotaryClear);
    EXPECT_PIXEL(dial, 23, 20, cRotaryClear);

    // At s = 2 the pen is 4 wide and the clip starts 4 down.
    SetScale(2.0);
    const QPixmap wide = cGraphicsFactory::Instance()->GetRotaryDial(QSize(40, 40), "DEFAULT");
    EXPECT_PIXEL(wide, 18, 3, cRotaryClear);
    EXPECT_PIXEL(wide, 18, 6, black);
    EXPECT_PIXEL(wide, 21, 10, black);
    EXPECT_PIXEL(wide, 23, 10, cRotaryClear);
}

TEST_F(RotaryPainters, Gallery)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const char* const styles[] = {"YELLOW*OFF*", "RED*ON*", "GREY*DISABLED*", "ROTARY GLOW CYAN*ON*",
                                  "ROTARY GLOW SURFACE MAGENTA*ON*"};
    for (const char* style : styles)
        EXPECT_TRUE(SaveToGallery(cache->GetRotary(QSize(60, 60), style),
                                  QStringLiteral("Rotary_%1").arg(style).replace('*', '_').replace(' ', '_')));
    EXPECT_TRUE(SaveToGallery(cache->GetRotaryDial(QSize(60, 60), "DEFAULT"), "RotaryDial"));
    EXPECT_TRUE(SaveToGallery(mPainter.CreateSelectionGlow(QSize(80, 80), "ROTARY"), "SelectionGlow_ROTARY"));
}
} // namespace RotaryPainterTests
