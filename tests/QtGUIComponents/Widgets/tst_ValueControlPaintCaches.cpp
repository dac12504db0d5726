// The knob and the value box keep pictures between repaints (the knob's
// highlight, its turned pointer, the box's slider bar). Whatever they keep,
// every repaint must give the very pixels of drawing the whole picture anew.

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "WidgetTestSupport.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace ValueControlPaintCachesTest
{
using WidgetTest::Settle;

// Only the children flag is passed, so the widget's window background is left out and the underlay
// shows through wherever the widget is transparent. The image grows by the offset, so a shifted
// picture still fits: 80 x 80 at (3, 2) needs 83 x 82.
QImage RenderInto(QWidget* widget, QImage::Format format, QColor underlay, QPoint offset = QPoint())
{
    QImage image(widget->size() + QSize(offset.x(), offset.y()), format);
    image.fill(underlay);
    widget->render(&image, offset, QRegion(), QWidget::DrawChildren);
    return image;
}

// Where two images first differ, or an empty text.
using ColourProbe::FirstDifference;

// The square cap carries a line on by half its width past both ends, so cap and width both matter
// for a match to the pixel.
QPen KnobPen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A colour knob of w x h drawn from its description, without any kept
// picture: disc and indicator line turned by the angle, then the highlight.
QImage DrawColourKnob(int w, int h, int angle, bool arcShown, QColor colour, QImage::Format format, QColor underlay,
                      bool highlight)
{
    // Halving the size is integer division. For 21 x 17 the radius is floor(6.8) = 6 and the
    // diameter 12, so the insets are 10 - 6 = 4 and 8 - 6 = 2.
    const float radius = std::floor(std::min(w, h) * 0.4f);
    const float diameter = 2 * radius;
    const float hInset = w / 2 - diameter * 0.5f;
    const float vInset = h / 2 - diameter * 0.5f;
    const int side = static_cast<int>(diameter);

    QPixmap knob(side, side);
    // A new pixmap has undefined content, so it is cleared before the disc is drawn on it.
    knob.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixmap is used as the source of the
        // rotation.
        QPainter painter(&knob);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(KnobPen(Qt::black, 0.5));
        // With the arc shown the disc is a fixed grey and the knob's colour goes to the arc;
        // otherwise the disc carries the colour.
        painter.setBrush(arcShown ? QColor(70, 70, 70, 190) : colour);
        painter.drawEllipse(QRectF(0.5, 0.5, diameter - 1, diameter - 1));
        const float lineWidth = static_cast<float>(std::min(w, h) / 10);
        // With the arc the line stops at three quarters of the disc, for example 21 of 28 pixels.
        const int end = arcShown ? static_cast<int>(side * 0.75) : side;
        const int r = static_cast<int>(radius);
        // The line runs from the centre straight down, which is the direction it has before the
        // angle is applied.
        const QLineF line(r, r, r, end);
        painter.setPen(KnobPen(QColor(0, 0, 0, 128), lineWidth));
        painter.drawLine(line);
        // The white line is half as wide as the dark one under it, so a dark edge remains on both
        // sides. Swapping the two would dim the white.
        painter.setPen(KnobPen(Qt::white, lineWidth / 2));
        painter.drawLine(line);
    }
    QPixmap turned;
    // The widget's own static step does the turning, so this comparison tests what the widget
    // keeps and not the rotation itself.
    cRotaryWidget::RotatePointer(turned, knob, radius, diameter, angle);

    QImage image(w, h, format);
    image.fill(underlay);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // The insets are cut to whole pixels, so the turned picture is copied without being resampled.
    painter.drawPixmap(static_cast<int>(hInset), static_cast<int>(vInset), turned);
    if (highlight)
    {
        const int r = static_cast<int>(radius);
        // The gradient lies in the painter's coordinates and does not move with the path below. At
        // 80 x 80 the radius is 32 and the insets are 8, so its centre is (27, 27) while the
        // disc's is (40, 40). Shifting it along with the path would change the expected pixels.
        QRadialGradient gradient(QPointF(r - 5, r - 5), radius);
        gradient.setColorAt(0.0, QColor(255, 255, 255, 150));
        gradient.setColorAt(0.1, QColor(255, 255, 255, 140));
        gradient.setColorAt(0.5, QColor(255, 255, 255, 100));
        gradient.setColorAt(0.75, QColor(255, 255, 255, 20));
        gradient.setColorAt(0.95, QColor(32, 32, 32, 90));
        gradient.setColorAt(1.0, QColor(32, 32, 32, 80));
        QPainterPath path;
        path.addEllipse(QRectF(0, 0, diameter, diameter));
        path.translate(static_cast<int>(hInset), static_cast<int>(vInset));
        painter.fillPath(path, QBrush(gradient));
    }
    if (arcShown)
    {
        QRectF arc(hInset, vInset, diameter, diameter);
        cDrawingUtility::ShrinkRectF(arc, 0.5);
        // This is 0.3 as rounded by passing through arc.x(). It moves the left edge alone, so the
        // arc gets narrower and not just shifted.
        const double d = (0.3 + arc.x()) - arc.x();
        arc.setLeft(arc.left() + d);
        painter.setPen(KnobPen(colour, 3.0));
        painter.setBrush(colour);
        const int start = 90;
        // QPainter takes angles in sixteenths of a degree, with 90 at the top and positive spans
        // running counterclockwise. The span is 135 + 45 - angle: at 180 nothing is drawn, and at
        // 270 it is -90, a quarter turn clockwise.
        painter.drawArc(arc, start * 16, (270 / 2 + 45 - angle) * 16);
    }
    return image;
}

// One row of the knob test: the size and style of the knob, and the image format and fill colour
// it is rendered onto.
struct sKnobCase
{
    QSize mSize;
    cRotaryWidget::eRotaryStyle mStyle;
    QImage::Format mFormat;
    QColor mUnderlay;
};

TEST(ValueControlPaintCaches, ColourKnobRepaintsAsIfDrawnAnew)
{
    WidgetTest::InitFonts();
    const QColor colour(40, 120, 200);
    // The rows mix square and oblong sizes, odd sizes where the halves are rounded, and targets
    // with and without alpha. The transparent underlay shows the knob's own alpha values in the
    // result.
    const sKnobCase cases[] = {
        {QSize(80, 80), cRotaryWidget::POINTER_ONLY, QImage::Format_ARGB32_Premultiplied, QColor(90, 90, 90)},
        {QSize(60, 40), cRotaryWidget::POINTER_ONLY, QImage::Format_RGB32, QColor(200, 30, 30)},
        {QSize(60, 40), cRotaryWidget::POINTER_ONLY, QImage::Format_ARGB32, Qt::transparent},
        {QSize(35, 35), cRotaryWidget::ARC_FROM_TOP, QImage::Format_ARGB32_Premultiplied, QColor(10, 10, 10)},
        {QSize(21, 17), cRotaryWidget::POINTER_ONLY, QImage::Format_RGB32, QColor(255, 255, 255)},
    };
    // Positions run forwards, back to an angle seen before, and repeat one.
    const float positions[] = {0.0f, 0.37f, 0.81f, 0.37f, 0.37f, 1.0f};
    for (const sKnobCase& c : cases)
    {
        SCOPED_TRACE(QStringLiteral("%1 x %2 style %3 format %4")
                         .arg(c.mSize.width())
                         .arg(c.mSize.height())
                         .arg(c.mStyle)
                         .arg(c.mFormat)
                         .toStdString());
        // Two alike knobs at once: they may share what they keep.
        cRotaryWidget knob(nullptr);
        cRotaryWidget twin(nullptr);
        for (cRotaryWidget* k : {&knob, &twin})
        {
            // Both knobs are set up alike, so any picture they share has to fit both of them at
            // each step.
            k->SetIndicatorStyle(c.mStyle);
            k->SetColour(colour);
            k->MakeRigid(c.mSize.width(), c.mSize.height());
        }
        Settle();
        for (float p : positions)
        {
            knob.UpdateToPos(p);
            // The twin runs the other way, so the two are mostly at different angles: 0.37 against
            // 0.63, for example. A shared pointer picture that ignored the angle would show up in
            // one of them.
            twin.UpdateToPos(1.0f - p);
            for (cRotaryWidget* k : {&knob, &twin})
            {
                // The angle is read from the knob, so the step from position to angle is taken as
                // given and only the drawing is compared.
                const QImage expected =
                    DrawColourKnob(c.mSize.width(), c.mSize.height(), k->GetPointerAngle(),
                                   c.mStyle != cRotaryWidget::POINTER_ONLY, colour, c.mFormat, c.mUnderlay, true);
                EXPECT_EQ(FirstDifference(RenderInto(k, c.mFormat, c.mUnderlay), expected), "")
                    << "angle " << k->GetPointerAngle();
            }
        }
        // A repaint without a change, and one at a whole-pixel offset.
        const QImage expected =
            DrawColourKnob(c.mSize.width(), c.mSize.height(), knob.GetPointerAngle(),
                           c.mStyle != cRotaryWidget::POINTER_ONLY, colour, c.mFormat, c.mUnderlay, true);
        EXPECT_EQ(FirstDifference(RenderInto(&knob, c.mFormat, c.mUnderlay), expected), "");
        // The same knob is painted away from the origin, and the cut at (3, 2) brings it back into
        // line with the unshifted picture.
        const QImage shifted = RenderInto(&knob, c.mFormat, c.mUnderlay, QPoint(3, 2));
        EXPECT_EQ(FirstDifference(shifted.copy(3, 2, c.mSize.width(), c.mSize.height()), expected), "");

        // Disabled: no highlight.
        knob.setEnabled(false);
        // The last argument leaves the highlight out of the expected picture. A kept highlight
        // must not be drawn once the knob is disabled.
        EXPECT_EQ(FirstDifference(RenderInto(&knob, c.mFormat, c.mUnderlay),
                                  DrawColourKnob(c.mSize.width(), c.mSize.height(), knob.GetPointerAngle(),
                                                 c.mStyle != cRotaryWidget::POINTER_ONLY, colour, c.mFormat,
                                                 c.mUnderlay, false)),
                  "");
    }
}

TEST(ValueControlPaintCaches, ColourKnobFollowsResizeAndColour)
{
    WidgetTest::InitFonts();
    cRotaryWidget knob(nullptr);
    knob.MakeRigid(80, 80);
    Settle();
    // The position stays the same from here on, so a picture looked up by angle alone would be the
    // old one after the changes below. The render that follows fills whatever the knob keeps at 80
    // x 80.
    knob.UpdateToPos(0.5f);
    (void)RenderInto(&knob, QImage::Format_ARGB32_Premultiplied, Qt::black);

    // Same angle after a new size and after a new colour: new pictures.
    knob.MakeRigid(50, 44);
    // No colour or style has been set, so this also fixes the defaults: a translucent grey disc
    // without an arc.
    EXPECT_EQ(FirstDifference(RenderInto(&knob, QImage::Format_ARGB32_Premultiplied, Qt::black),
                              DrawColourKnob(50, 44, knob.GetPointerAngle(), false, QColor(70, 70, 70, 190),
                                             QImage::Format_ARGB32_Premultiplied, Qt::black, true)),
              "");
    knob.SetColour(QColor(0, 200, 0));
    Settle();
    EXPECT_EQ(FirstDifference(RenderInto(&knob, QImage::Format_ARGB32_Premultiplied, Qt::black),
                              DrawColourKnob(50, 44, knob.GetPointerAngle(), false, QColor(0, 200, 0),
                                             QImage::Format_ARGB32_Premultiplied, Qt::black, true)),
              "");
}

QImage FilledImage(QColor colour)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Draws an upright bar 4 wide and 14 high, on rows 2 to 15. With x0 = 18 it covers columns 18 to
// 21, the middle of the 40 wide image, and with 24 it lies to the right of the middle.
QImage PointerImage(int x0)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 2; y < 16; ++y)
        for (int x = x0; x < x0 + 4; ++x)
            image.setPixelColor(x, y, QColor(255, 0, 0, 220));
    return image;
}

// An image knob drawn from the public drawing steps, without kept pictures.
QImage DrawImageKnob(const sAffinePotImages& images, QSize size, int angle)
{
    // The inset is taken off on both sides, so the knob rectangle stays centred in the widget.
    const int w = size.width();
    const int h = size.height();
    const QRect knobRect(images.mHorizontalInset, images.mVerticalInset, w - 2 * images.mHorizontalInset,
                         h - 2 * images.mVerticalInset);
    const QRectF knobArea(knobRect);
    // The step that places an image is passed in as a function. It captures the rectangle by value
    // and stretches the whole image over it.
    auto bases = cRotaryWidget::DrawBasePixmaps(images, w, h, [knobArea](QPainter& painter, const QImage& image) {
        painter.drawImage(knobArea, image, QRectF(image.rect()));
    });
    // The radius comes from the pointer image and not from the widget: 40 pixels wide gives 20.
    // The turned picture is fitted to the knob rectangle when it is drawn.
    const float radius = std::floor(images.mPointerImage.width() * 0.5f);
    const QPixmap pointer =
        cRotaryWidget::TurnPointerImage(images.mPointerImage, radius, 2 * radius, images.mStartRotation);
    QPixmap turned;
    // The pointer is turned twice, first by the start rotation of the image set and then by the
    // knob's angle. The order matches the kept pictures: the first turn depends on the set alone.
    cRotaryWidget::RotatePointer(turned, pointer, radius, 2 * radius, angle);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // This fill has to equal the underlay the test passes to RenderInto, because it shows through
    // the translucent parts.
    image.fill(QColor(30, 60, 90));
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    // The knobs under test are enabled and not attached, so the off picture is the expected base.
    painter.drawPixmap(QRect(0, 0, w, h), bases->mOff);
    painter.drawPixmap(knobRect, turned);
    return image;
}

TEST(ValueControlPaintCaches, ImageKnobsTurnAsIfDrawnAnew)
{
    WidgetTest::InitFonts();
    // Two image sets whose pointers differ: knobs of either set never show
    // the other's pointer.
    sAffinePotImages first(FilledImage(QColor(0, 0, 255)), FilledImage(QColor(0, 255, 0)),
                           FilledImage(QColor(128, 128, 128, 160)), PointerImage(18), 135, 225, 2, 3, 2);
    // The set differs from the first in the pointer image alone, so a mix-up between the two can
    // only come from the pointer.
    sAffinePotImages second(FilledImage(QColor(0, 0, 255)), FilledImage(QColor(0, 255, 0)),
                            FilledImage(QColor(128, 128, 128, 160)), PointerImage(24), 135, 225, 2, 3, 2);
    cRotaryWidget a(nullptr);
    cRotaryWidget b(nullptr);
    // The knobs are given the address of the image set. The sets are declared first and so outlive
    // the knobs.
    a.SetAffinePotImages(&first, true);
    b.SetAffinePotImages(&second, true);
    Settle();
    // The position 0.5 comes straight after itself and again after 0.9, which covers both an
    // unchanged pointer and a return to an earlier angle. Both knobs take the same position, so
    // the angle alone cannot tell their pointers apart.
    for (float p : {0.0f, 0.5f, 0.5f, 0.9f, 0.5f})
    {
        a.UpdateToPos(p);
        b.UpdateToPos(p);
        EXPECT_EQ(FirstDifference(RenderInto(&a, QImage::Format_ARGB32_Premultiplied, QColor(30, 60, 90)),
                                  DrawImageKnob(first, a.size(), a.GetPointerAngle())),
                  "")
            << p;
        EXPECT_EQ(FirstDifference(RenderInto(&b, QImage::Format_ARGB32_Premultiplied, QColor(30, 60, 90)),
                                  DrawImageKnob(second, b.size(), b.GetPointerAngle())),
                  "")
            << p;
    }
}

// A knob's pictures of its own size are made when it is first painted, at
// that size, and knobs drawn alike share them: a knob made before its form
// sizes it (at a window's first size), or in a screen never shown, holds
// none.
TEST(ValueControlPaintCaches, KnobPicturesAreMadeWhenFirstPainted_AndSharedByKnobsDrawnAlike)
{
    WidgetTest::InitFonts();
    cRotaryWidget knob(nullptr);
    cRotaryWidget twin(nullptr);
    Settle();
    // Construction and settled events make no picture, and the same check after the resize shows
    // that sizing makes none either.
    EXPECT_TRUE(knob.GetHighlightPicture().isNull());
    for (cRotaryWidget* k : {&knob, &twin})
        k->MakeRigid(60, 60);
    Settle();
    EXPECT_TRUE(knob.GetHighlightPicture().isNull());
    for (cRotaryWidget* k : {&knob, &twin})
        (void)RenderInto(k, QImage::Format_ARGB32_Premultiplied, Qt::black);
    ASSERT_FALSE(knob.GetHighlightPicture().isNull());
    // The picture has to fit the size at the first paint, so one made for a larger default size
    // would fail here.
    EXPECT_LE(knob.GetHighlightPicture().width(), 60);
    EXPECT_LE(knob.GetHighlightPicture().height(), 60);
    // Equal cache keys mean that both pixmaps refer to the same data. Two copies that merely look
    // alike would have different keys.
    EXPECT_EQ(knob.GetHighlightPicture().cacheKey(), twin.GetHighlightPicture().cacheKey());

    sAffinePotImages images(FilledImage(QColor(0, 0, 255)), FilledImage(QColor(0, 255, 0)),
                            FilledImage(QColor(128, 128, 128, 160)), PointerImage(18), 135, 225, 2, 3, 2);
    cRotaryWidget a(nullptr);
    cRotaryWidget b(nullptr);
    for (cRotaryWidget* k : {&a, &b})
        k->SetAffinePotImages(&images, true);
    Settle();
    // The base pictures are reached through a pointer that is null until the first paint, so a
    // caller has to check it.
    EXPECT_EQ(a.GetBasePictures(), nullptr);
    for (cRotaryWidget* k : {&a, &b})
        (void)RenderInto(k, QImage::Format_ARGB32_Premultiplied, Qt::black);
    ASSERT_NE(a.GetBasePictures(), nullptr);
    ASSERT_NE(b.GetBasePictures(), nullptr);
    // The base picture covers the whole widget, while the highlight above is only required to fit
    // inside it.
    EXPECT_EQ(a.GetBasePictures()->mOff.size(), a.size());
    EXPECT_EQ(a.GetBasePictures()->mOff.cacheKey(), b.GetBasePictures()->mOff.cacheKey());
    EXPECT_EQ(a.GetBasePictures()->mOn.cacheKey(), b.GetBasePictures()->mOn.cacheKey());
    EXPECT_EQ(a.GetBasePictures()->mDisabled.cacheKey(), b.GetBasePictures()->mDisabled.cacheKey());
}

class ValueBoxPaintCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WidgetTest::InitFonts();
        // The current instance is dropped before the global pointer changes, so nothing built
        // earlier is carried into the test.
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mProject;
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so both the instance and the global
        // pointer have let go of mProject by the time it goes.
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }
    std::unique_ptr<cValueWidgetBase> MakeSliderBox(QSize size)
    {
        auto box = std::make_unique<cValueWidgetBase>(cFontManager::Instance()->mWhite12, size,
                                                      cValueWidgetBase::SLIDER_BOX, nullptr);
        // The box is not shown, and Qt holds back resize events for hidden widgets, so the sizes
        // have to be worked out by hand.
        box->UpdateSizes();
        return box;
    }
    WidgetTest::cStandInGraphicsFactory mProject;
};

TEST_F(ValueBoxPaintCacheTest, SliderRedrawnInPlaceMatchesAFreshBox)
{
    auto box = MakeSliderBox(QSize(100, 40));
    struct sStep
    {
        float mPosition;
        bool mConnected;
        QSize mSize;
    };
    // The steps shrink the bar, lengthen it, change its colour, empty it and change the box size,
    // so that traces of the previous bar would be seen in each case.
    const sStep steps[] = {{1.0f, false, QSize(100, 40)}, {0.2f, false, QSize(100, 40)}, {0.65f, true, QSize(100, 40)},
                           {0.0f, true, QSize(100, 40)},  {0.4f, false, QSize(70, 30)},  {0.9f, false, QSize(70, 30)}};
    for (const sStep& step : steps)
    {
        if (box->size() != step.mSize)
        {
            // What the resize event does once the box is on show.
            box->setFixedSize(step.mSize);
            box->UpdateSizes();
        }
        // The connection is set before the move, so that the bar is compared in its final colour.
        if (step.mConnected)
            box->DisplayAsConnectedToExternalControl();
        else
            box->DisplayAsDisconnectedFromExternalControl();
        // This copy shares its data with the box's pixmap. Drawing in place then has to detach
        // first, or the copy would change along with the box; the image taken from it is the
        // reference for that check.
        const QPixmap previous = box->GetSliderPixmap();
        const QImage previousImage = previous.toImage();
        box->UpdateToPos(step.mPosition);

        // The fresh box makes a single move, so it has no earlier bar that could leave a trace.
        auto fresh = MakeSliderBox(step.mSize);
        if (step.mConnected)
            fresh->DisplayAsConnectedToExternalControl();
        fresh->UpdateToPos(step.mPosition);
        SCOPED_TRACE(step.mPosition);
        EXPECT_EQ(FirstDifference(box->GetSliderPixmap().toImage(), fresh->GetSliderPixmap().toImage()), "");
        EXPECT_EQ(FirstDifference(WidgetTest::Render(box.get()), WidgetTest::Render(fresh.get())), "");
        // A copy taken before keeps its own picture.
        EXPECT_EQ(FirstDifference(previous.toImage(), previousImage), "");
    }
}
// The bar as a painter drawing it alone draws it: a transparent picture,
// the fill of the bar's rectangle clipped to the track outline.
QImage BarDrawnAlone(QSize size, float position, bool connected)
{
    // The returned path is owned here and freed at the end of the function.
    const std::unique_ptr<QPainterPath> track(cDrawingUtility::GetValueWidgetClipPath(size));
    const QRectF bounds = track->boundingRect();
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    cDrawingUtility::SetHighQuality(painter);
    painter.setClipPath(*track);
    // The bar takes the lowest 22.5 % of the height: 9 pixels of 40, so it starts at y = 31. For a
    // height of 30 it is 6.75, and the top row is then only partly covered.
    const double b = size.height() * 0.225;
    // The fill starts at 0 and the clip cuts it at the track's outline. At position 0 it ends at
    // the track's left edge, so nothing is left inside the clip.
    painter.fillRect(QRectF(0, size.height() - b, bounds.left() + bounds.width() * position, b),
                     connected ? QColor(247, 173, 52) : QColor(189, 189, 189));
    // Painting is ended before the pixmap is read back, so that all drawing is in the image.
    painter.end();
    return picture.toImage();
}

// A box moved again and again (up, down, by a sliver, to the ends, in both
// colours, across sizes) holds after each move the very pixels of its bar
// drawn alone.
TEST_F(ValueBoxPaintCacheTest, SliderBarAfterEveryMoveIsTheBarDrawnAlone)
{
    const QSize sizes[] = {QSize(60, 40), QSize(100, 40), QSize(70, 30), QSize(41, 23)};
    // From 0.5 to 0.5001 the end moves by about a hundredth of a pixel on a 100 wide box, so only
    // the partly covered edge can change. The jumps to 0 and 1 empty and fill the bar.
    const float positions[] = {0.5f, 0.5001f, 0.73f, 0.1f, 0.0f, 1.0f, 0.999f, 0.02f, 0.37f, 0.6f};
    for (const QSize& size : sizes)
    {
        // One box goes through all the positions of its size, so each move is drawn on top of what
        // the earlier ones left.
        auto box = MakeSliderBox(size);
        int move = 0;
        for (const float position : positions)
        {
            // Every third move is shown as connected, here 0.73, 1.0 and 0.37, so the colour
            // changes in both directions between moves.
            const bool connected = ++move % 3 == 0;
            if (connected)
                box->DisplayAsConnectedToExternalControl();
            else
                box->DisplayAsDisconnectedFromExternalControl();
            box->UpdateToPos(position);
            SCOPED_TRACE(
                QStringLiteral("%1x%2 at %3").arg(size.width()).arg(size.height()).arg(position).toStdString());
            const QImage alone = BarDrawnAlone(size, position, connected);
            EXPECT_EQ(FirstDifference(box->GetSliderPixmap().toImage(), alone), "");
        }
    }
}

// A box that draws a bar of its own over the base's on every other move,
// handing its picture over once the base has drawn in place.
class cOwnBarBox : public cValueWidgetBase
{
public:
    using cValueWidgetBase::cValueWidgetBase;
    // The base draws first and its picture is then replaced. In the other order the base's drawing
    // would come last.
    void UpdateSliderPixmap() override
    {
        cValueWidgetBase::UpdateSliderPixmap();
        if (!mOwnBar)
            return;
        QPixmap own(size());
        own.fill(QColor(200, 30, 40));
        // The key is taken before the pixmap is handed over, so the test can tell this very
        // picture from a redrawn copy.
        mHandedOver = own.cacheKey();
        SetSliderPixmap(own);
    }
    bool mOwnBar = false;
    qint64 mHandedOver = 0;
};

// The picture a derived box hands over is the one shown, whole, while the
// base keeps its painter between its own moves; the base's next move draws
// its bar alone again.
TEST_F(ValueBoxPaintCacheTest, SliderPixmapHandedOverByADerivedBoxIsShownWhole)
{
    const QSize size(60, 40);
    cOwnBarBox box(cFontManager::Instance()->mWhite12, size, cValueWidgetBase::SLIDER_BOX, nullptr);
    box.UpdateSizes();
    const float positions[] = {0.3f, 0.6f, 0.61f, 0.2f, 0.9f, 0.5f};
    int move = 0;
    for (const float position : positions)
    {
        // The flag is set before the move, because the move is what leads to UpdateSliderPixmap.
        // Moves 3 and 6 hand over a picture; move 4 then shows that the base draws its own bar
        // with nothing left of the foreign one.
        box.mOwnBar = ++move % 3 == 0;
        box.UpdateToPos(position);
        SCOPED_TRACE(position);
        if (box.mOwnBar)
        {
            // An equal key shows that the box kept the picture as it was given, without drawing on
            // it or copying it.
            EXPECT_EQ(box.GetSliderPixmap().cacheKey(), box.mHandedOver);
            // Above the bar the base's own picture is transparent.
            EXPECT_EQ(WidgetTest::Render(&box).pixelColor(size.width() / 2, 2), QColor(200, 30, 40));
        }
        else
        {
            EXPECT_EQ(FirstDifference(box.GetSliderPixmap().toImage(), BarDrawnAlone(size, position, false)), "");
        }
    }
}
} // namespace ValueControlPaintCachesTest
