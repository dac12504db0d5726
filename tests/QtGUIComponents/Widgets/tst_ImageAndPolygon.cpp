/*
 * Renders a picture widget and a polygon-shaped panel into images, then probes single pixels,
 * sizes and masks. The picture tests go through three scale modes and check that an icon is
 * requested anew when its widget changes size; the fixture's mProject records those requests. The
 * panel test also clicks on a real window, because presses beside the polygon must reach the
 * widget below.
 */
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cPolygonPanel.h"
#include "WidgetTestSupport.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
using WidgetTest::Near;

// With an odd width the blue half takes the spare column: 41 columns give 20 red and 21 blue.
QPixmap Quarters(QSize size)
{
    // Red left half, blue right half.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0));
    QPainter painter(&image);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), QColor(0, 0, 255));
    return QPixmap::fromImage(image);
}

class ImageWidgetTest : public WidgetTest::cStandInGraphicsTest
{
};

TEST_F(ImageWidgetTest, ScaleModes)
{
    cImageWidget widget(nullptr);
    EXPECT_EQ(widget.sizeHint(), QSize(1, 1));
    widget.resize(20, 20);
    const QImage blank = WidgetTest::Render(&widget);
    EXPECT_EQ(blank.pixelColor(5, 5).alpha(), 0);

    widget.SetPixmap(Quarters(QSize(40, 20)), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    EXPECT_EQ(widget.minimumSize(), QSize(40, 20));
    EXPECT_EQ(widget.sizeHint(), QSize(40, 20));
    EXPECT_EQ(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // A null pixmap does not even bring its scale mode along: the earlier fit mode stays.
    widget.SetPixmap(QPixmap(), cImageWidget::SCALE_MODE_STRETCH);
    EXPECT_EQ(widget.GetScaleMode(), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);

    cImageWidget none(nullptr);
    none.resize(50, 10);
    none.SetPixmap(Quarters(QSize(80, 40)), cImageWidget::SCALE_MODE_NONE);
    QImage image = WidgetTest::Render(&none);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("ImageWidgetCut")));
    // Unscaled from its top-left corner and cut at the widget's edge: the
    // red half and 10 columns of the blue one.
    EXPECT_TRUE(Near(image.pixelColor(29, 5), QColor(255, 0, 0)));
    // Columns 39 and 40 pin both scale and alignment: a stretched picture, or one centred with 15
    // columns cut from each side, would turn blue at column 25.
    EXPECT_TRUE(Near(image.pixelColor(39, 5), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(image.pixelColor(40, 5), QColor(0, 0, 255)));

    cImageWidget stretch(nullptr);
    stretch.resize(30, 10);
    stretch.SetPixmap(Quarters(QSize(80, 40)), cImageWidget::SCALE_MODE_STRETCH);
    image = WidgetTest::Render(&stretch);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("ImageWidgetStretched")));
    EXPECT_TRUE(Near(image.pixelColor(5, 5), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(image.pixelColor(25, 5), QColor(0, 0, 255)));
}

TEST_F(ImageWidgetTest, IconsFollowTheSize)
{
    cImageWidget icon(nullptr);
    icon.resize(16, 16);
    // Shown first, because a visible widget gets its resize event at once from setFixedSize, while
    // a hidden one gets it only when it is shown.
    icon.show();
    icon.SetIcon(QStringLiteral("ICON_BLUE_TICK"), cImageWidget::SCALE_MODE_STRETCH);
    ASSERT_FALSE(mProject.Requests().empty());
    EXPECT_EQ(mProject.Requests().back().mOperation, "GetIcon");
    EXPECT_EQ(mProject.Requests().back().mSize, QSize(16, 16));
    icon.setFixedSize(24, 20);
    EXPECT_EQ(mProject.Requests().back().mSize, QSize(24, 20));
    // SetIcon was given the stretch mode, yet the widget is in fit mode afterwards.
    EXPECT_EQ(icon.GetScaleMode(), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    EXPECT_EQ(icon.minimumSize(), QSize(24, 20));
    // Column 20 lies beyond the first 16 x 16 icon, so blue here proves that the larger one is in
    // use.
    EXPECT_TRUE(Near(WidgetTest::Render(&icon).pixelColor(20, 10), QColor(0, 0, 255)));
}

class cPressProbe : public QWidget
{
public:
    int mPresses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++mPresses; }
};

TEST(PolygonPanel, TriangleSizeMaskAndPainting)
{
    cPolygonPanel empty(nullptr);
    empty.resize(20, 20);
    EXPECT_EQ(WidgetTest::Render(&empty).pixelColor(10, 10).alpha(), 0); // nothing before a polygon

    cPressProbe below;
    below.resize(200, 200);
    auto* panel = new cPolygonPanel(&below);
    const QPolygon triangle({QPoint(0, 0), QPoint(100, 0), QPoint(50, 80)});
    panel->SetPolygon(triangle);
    // The corner points are inclusive: x from 0 to 100 and y from 0 to 80 make a box of 101 x 81
    // pixels.
    EXPECT_EQ(panel->size(), QSize(101, 81));
    EXPECT_TRUE(panel->mask().contains(QPoint(50, 20)));
    // The left edge runs at x = 50 * y / 80. In row 70 that is 43.75, so x 5 is outside; in row 20
    // it is 12.5, so x 50 is inside.
    EXPECT_FALSE(panel->mask().contains(QPoint(5, 70)));
    below.show();
    QCoreApplication::processEvents();

    QImage image(panel->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    panel->render(&image);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("PolygonPanel")));
    // The fill runs from grey 90 at the top to grey 37 at the bottom of the 81-pixel box.
    const struct
    {
        int y;
        int grey;
    } fill[] = {{3, 88}, {30, 70}, {70, 44}};
    // The grey falls evenly over 80 steps: row 30 gives 90 - 53 * 30 / 80, about 70, and row 70
    // about 44.
    for (const auto& f : fill)
    {
        const QColor inside = image.pixelColor(50, f.y);
        EXPECT_EQ(inside.alpha(), 255) << f.y;
        EXPECT_NEAR(inside.red(), f.grey, 2) << f.y;
        EXPECT_NEAR(inside.green(), f.grey, 2) << f.y;
        EXPECT_NEAR(inside.blue(), f.grey, 2) << f.y;
    }
    EXPECT_EQ(image.pixelColor(50, 0).red(), 0); // the black outline along the top
    EXPECT_EQ(image.pixelColor(5, 70).alpha(), 0);

    // A click outside the triangle but inside its box reaches the widget below.
    QTest::mouseClick(below.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 70));
    // The click was sent to the window and not to a chosen widget, so Qt's own hit test, which
    // honours the mask, picked the receiver.
    EXPECT_EQ(below.mPresses, 1);
    EXPECT_EQ(below.childAt(5, 70), nullptr);
    EXPECT_EQ(below.childAt(50, 20), panel);

    panel->SetBorderRadius(8);
    QImage again(panel->size(), QImage::Format_ARGB32);
    again.fill(Qt::transparent);
    panel->render(&again);
    // A border radius changes no pixel of a polygon panel.
    EXPECT_EQ(again, image);
}
} // namespace
