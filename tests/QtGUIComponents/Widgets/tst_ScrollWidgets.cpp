#include "QtGUIComponents/Widgets/Lists/cCustomHeader.h"
#include "QtGUIComponents/Widgets/Lists/cCustomScrollBar.h"
#include "QtGUIComponents/Widgets/Scrolling/cScrollArea.h"
#include "WidgetTestSupport.h"

#include <QScrollBar>
#include <QStandardItemModel>
#include <QTouchDevice>
#include <QWindow>

#include <gtest/gtest.h>

namespace
{
using WidgetTest::Near;

class ScrollWidgetsTest : public WidgetTest::cStandInGraphicsTest
{
protected:
    // True if at least one recorded request matches operation, size and style exactly. Extra or
    // repeated requests do not matter, but a picture asked for one pixel too large counts as not
    // asked for.
    bool Asked(const std::string& operation, QSize size, const QString& style) const
    {
        for (const WidgetTest::sGraphicsRequest& r : mProject.Requests())
            if (r.mOperation == operation && r.mSize == size && r.mStyle == style)
                return true;
        return false;
    }
};

TEST_F(ScrollWidgetsTest, ScrollBar_HandleAndGroove)
{
    // Yellow sets the handle apart from the groove, which keeps the grey 128 fill; with equal
    // fills the edge probes below could not tell them apart.
    mProject.SetOperationFill("GetListboxSlider", QColor(255, 255, 0));
    cCustomScrollBar bar(nullptr, false, 28, 8, 4);
    bar.resize(8, 300);
    bar.show();
    bar.setRange(0, 100);
    bar.setValue(50);
    // The handle travels 300 - 28 = 272 pixels, and value 50 of 0 to 100 puts it halfway, at y
    // 136.
    EXPECT_EQ(bar.GetScrollerRect(), QRect(0, 136, 8, 28));
    EXPECT_TRUE(Asked("GetListboxSlider", QSize(8, 28), QStringLiteral("CustomScrollBar Vertical")));
    EXPECT_TRUE(Asked("GetListboxSliderGroove", QSize(8, 300), QStringLiteral("DEFAULT")));
    QImage image = WidgetTest::Render(&bar);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("CustomScrollBar")));
    // The handle from y 136 to 163 over the grey groove.
    EXPECT_TRUE(Near(image.pixelColor(4, 136), QColor(255, 255, 0)));
    EXPECT_TRUE(Near(image.pixelColor(4, 163), QColor(255, 255, 0)));
    EXPECT_TRUE(Near(image.pixelColor(4, 135), QColor(128, 128, 128)));
    EXPECT_TRUE(Near(image.pixelColor(4, 164), QColor(128, 128, 128)));

    // With an empty range there is nothing to scroll, so the handle rectangle is null rather than
    // filling the groove.
    bar.setRange(0, 0);
    EXPECT_TRUE(bar.GetScrollerRect().isNull());

    cCustomScrollBar across(nullptr, true, 30, 6, 4);
    across.resize(200, 10);
    across.show();
    across.setRange(0, 10);
    across.setValue(10);
    // At the maximum the handle ends flush with the bar: 200 - 30 = 170. It takes the last 6 of
    // the bar's 10 rows, from y 4, and the groove is requested at that same thickness of 6, not
    // 10.
    EXPECT_EQ(across.GetScrollerRect(), QRect(170, 4, 30, 6));
    EXPECT_TRUE(Asked("GetListboxSliderGroove", QSize(200, 6), QStringLiteral("DEFAULT Horizontal")));
    EXPECT_TRUE(Asked("GetListboxSlider", QSize(30, 6), QStringLiteral("CustomScrollBar Horizontal")));
}

TEST_F(ScrollWidgetsTest, Header_ButtonsTextsIconsAndClicks)
{
    WidgetTest::InitFonts();
    // The style is built from the addresses of the font and the colour, so these are static to
    // keep the addresses valid for as long as anything uses them.
    static sFont font;
    font.mFont = cFontManager::Instance()->mFont10;
    static const QColor white(255, 255, 255);
    static const sFontStyle style(&font, &white);
    QImage iconImage(10, 10, QImage::Format_ARGB32);
    iconImage.fill(QColor(0, 0, 255));

    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderItem(0, new QStandardItem());
    // Each section's display data is a string list: the text, then "1" for an icon or "0" for
    // none. Section 2 leaves the second string out, which must be accepted and count as no icon.
    model.setHeaderData(0, Qt::Horizontal, QStringList{"Name", "1"}, Qt::DisplayRole);
    model.setHeaderData(1, Qt::Horizontal, QStringList{"Gain", "0"}, Qt::DisplayRole);
    model.setHeaderData(2, Qt::Horizontal, QStringList{"Short"}, Qt::DisplayRole); // one string only
    cCustomHeader header(QPixmap::fromImage(iconImage), style, Qt::Horizontal, nullptr);
    header.setModel(&model);
    header.SetFixedCellSize(QSize(110, 40));
    // Called by hand with the old and new section counts, after the model and cell size are in
    // place; three cells of 110 fill the width of 330 set next.
    header.SectionCountChanged(0, 3);
    header.resize(330, 40);
    header.show();
    EXPECT_EQ(header.sectionSize(1), 110);
    EXPECT_EQ(header.height(), 40);

    const QImage image = WidgetTest::Render(&header);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("CustomHeader")));
    // The button is smaller than its 110 x 40 cell: 2 pixels stay free at the left and right, and
    // 2 rows at the bottom.
    EXPECT_TRUE(Asked("GetButtonPixmap", QSize(106, 38), QStringLiteral("TABLE_HEADER_BUTTON")));
    // The button spans (2, 0) to (107, 37) of the first section.
    EXPECT_TRUE(Near(image.pixelColor(2, 0), QColor(128, 128, 128)));
    EXPECT_TRUE(Near(image.pixelColor(107, 37), QColor(128, 128, 128)));
    EXPECT_FALSE(Near(image.pixelColor(1, 10), QColor(128, 128, 128)));
    EXPECT_FALSE(Near(image.pixelColor(107, 38), QColor(128, 128, 128)));
    // The icon of section 0 at x 4, centred; none in sections 1 and 2.
    EXPECT_TRUE(Near(image.pixelColor(6, 19), QColor(0, 0, 255)));
    // The probes repeat the offset of 6 used in section 0: 110 + 6 and 220 + 6.
    EXPECT_FALSE(Near(image.pixelColor(116, 19), QColor(0, 0, 255)));
    EXPECT_FALSE(Near(image.pixelColor(226, 19), QColor(0, 0, 255)));

    std::vector<int> clicked;
    QObject listening;
    QObject::connect(&header, &cCustomHeader::HeaderClicked, &listening, [&clicked](int i) { clicked.push_back(i); });
    // x 150 lies in section 1, which covers 110 to 219. The right-button press over section 0 must
    // add nothing to the list.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header.viewport(), &press);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(20, 10), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header.viewport(), &right);
    EXPECT_EQ(clicked, std::vector<int>{1});
}

// Records what reaches the parent.
class cParentProbe : public QWidget
{
public:
    int mReleases = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent*) override { ++mReleases; }
};

// Makes event() public, so a test can call it directly and check the value it returns.
class cProbeScrollArea : public cScrollArea
{
public:
    using cScrollArea::cScrollArea;
    using cScrollArea::event;
};

QMouseEvent Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // On a release the button is named as the cause but is no longer among those held, as Qt
    // itself reports it.
    return QMouseEvent(type, QPointF(pos), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                       Qt::NoModifier);
}

TEST_F(ScrollWidgetsTest, ScrollArea_FollowsTheDragAndPassesTaps)
{
    cParentProbe parent;
    parent.resize(200, 200);
    auto* area = new cProbeScrollArea(&parent);
    area->setGeometry(0, 0, 100, 100);
    auto* content = new QWidget;
    content->resize(400, 400);
    area->setWidget(content);
    parent.show();
    QCoreApplication::processEvents();
    // Both bars start away from their ends, so a drag can move the content either way without
    // being clamped.
    area->verticalScrollBar()->setValue(50);
    area->horizontalScrollBar()->setValue(50);

    // A tap: the release goes on to the parent.
    QMouseEvent press = Mouse(QEvent::MouseButtonPress, QPoint(20, 20));
    QCoreApplication::sendEvent(area->viewport(), &press);
    QMouseEvent release = Mouse(QEvent::MouseButtonRelease, QPoint(20, 20));
    QCoreApplication::sendEvent(area->viewport(), &release);
    EXPECT_EQ(parent.mReleases, 1);

    // One pixel of movement is a drag: the content follows, the release stays.
    QCoreApplication::sendEvent(area->viewport(), &press);
    WidgetTest::DragTo(area->viewport(), QPoint(21, 20));
    // The content moves with the pointer, so the bar value goes the other way: one pixel right
    // takes 50 to 49. The next move, 10 left and 10 down, gives 59 and 40.
    EXPECT_EQ(area->horizontalScrollBar()->value(), 49);
    WidgetTest::DragTo(area->viewport(), QPoint(11, 30));
    EXPECT_EQ(area->horizontalScrollBar()->value(), 59);
    EXPECT_EQ(area->verticalScrollBar()->value(), 40);
    // This release is at the press point again, yet it is not passed on: having moved in between
    // is what makes it a drag, not the distance between press and release.
    QCoreApplication::sendEvent(area->viewport(), &release);
    EXPECT_EQ(parent.mReleases, 1);

    // A double click is swallowed.
    QMouseEvent twice = Mouse(QEvent::MouseButtonDblClick, QPoint(20, 20));
    QCoreApplication::sendEvent(area->viewport(), &twice);
    EXPECT_TRUE(twice.isAccepted());

    // Non-touch events still lay the area out: a resize follows into the bars.
    area->resize(100, 300);
    QCoreApplication::processEvents();
    // The viewport's actual height is used because a horizontal bar may take part of the 300
    // pixels.
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 400 - area->viewport()->height());
}

QTouchEvent::TouchPoint Point(int id, QPointF pos, Qt::TouchPointState state)
{
    QTouchEvent::TouchPoint p(id);
    p.setPos(pos);
    p.setState(state);
    return p;
}

TEST_F(ScrollWidgetsTest, ScrollArea_OnlyTheFirstFingerScrolls)
{
    // Touch events hold only a pointer to their device, so it has to outlive them.
    static QTouchDevice device;
    device.setType(QTouchDevice::TouchScreen);
    cProbeScrollArea area(nullptr);
    area.resize(100, 100);
    auto* content = new QWidget;
    content->resize(100, 400);
    area.setWidget(content);
    area.show();
    QCoreApplication::processEvents();
    area.verticalScrollBar()->setValue(100);

    // Combines the states of the points into the event's overall state, then calls the area
    // directly, so the result is the area's own answer and not that of Qt's event delivery.
    auto send = [&area](QEvent::Type type, const QList<QTouchEvent::TouchPoint>& points) {
        Qt::TouchPointStates states;
        for (const auto& p : points)
            states |= p.state();
        QTouchEvent event(type, &device, Qt::NoModifier, states, points);
        return area.event(&event);
    };
    EXPECT_TRUE(send(QEvent::TouchBegin, {Point(1, {10, 50}, Qt::TouchPointPressed)}));
    send(QEvent::TouchUpdate, {Point(1, {10, 40}, Qt::TouchPointMoved), Point(2, {60, 50}, Qt::TouchPointPressed)});
    // Finger 1 moved up from 50 to 40, which scrolls 100 to 110; finger 2 landing in the same
    // event changes nothing.
    EXPECT_EQ(area.verticalScrollBar()->value(), 110);
    send(QEvent::TouchUpdate, {Point(1, {10, 40}, Qt::TouchPointReleased), Point(2, {60, 30}, Qt::TouchPointMoved)});
    // The second finger is still ignored after the first has gone.
    send(QEvent::TouchUpdate, {Point(2, {60, 10}, Qt::TouchPointMoved)});
    // Had finger 2 taken over when finger 1 lifted, its move from 30 to 10 would have added 20.
    EXPECT_EQ(area.verticalScrollBar()->value(), 110);
    send(QEvent::TouchEnd, {Point(2, {60, 10}, Qt::TouchPointReleased)});
    // Once lifted, a new finger drives again.
    send(QEvent::TouchBegin, {Point(2, {60, 50}, Qt::TouchPointPressed)});
    send(QEvent::TouchUpdate, {Point(2, {60, 45}, Qt::TouchPointMoved)});
    // The same id 2 now scrolls by 5, from 110 to 115: what counts is being first in a new touch
    // sequence, not the id.
    EXPECT_EQ(area.verticalScrollBar()->value(), 115);

    area.setEnabled(false);
    // A disabled area reports the touch as not handled.
    EXPECT_FALSE(send(QEvent::TouchUpdate, {Point(2, {60, 40}, Qt::TouchPointMoved)}));
}
} // namespace
