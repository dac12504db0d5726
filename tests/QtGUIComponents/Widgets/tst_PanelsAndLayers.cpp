/*
 * Tests panels, plain coloured widgets and the layout that stacks widgets in layers, through their
 * state, their rendered pixels and their signals. Panels turn colours and patterns into a style
 * text and draw a title across the top or up the side. Coloured widgets track whether they are
 * see-through and report presses; the layout uses one as the dimmer behind a blocking entry. The
 * layered tests share an area of 1024 by 768 with one layout, and follow a click on the dimmer to
 * the popup's close request.
 */
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "WidgetTestSupport.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using WidgetTest::Render;
using WidgetTest::Settle;

using PanelTest = WidgetTest::cStandInGraphicsTest;

TEST_F(PanelTest, ComposesCustomStyles)
{
    cStyledPanel panel(nullptr);
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("DEFAULT"));
    EXPECT_FALSE(panel.IsTitleShown());
    EXPECT_EQ(panel.GetTitleText(), QStringLiteral("Title"));

    // An invalid colour adds no custom part, so the style stays the bare base name.
    panel.SetBackground(QColor());
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("DEFAULT"));
    panel.SetBackground(QColor(255, 0, 0));
    panel.SetForeground(QColor(0, 255, 0));
    // The colours are written as alpha, red, green, blue in hex, and the parts are joined by two
    // dashes between the outer bars.
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("DEFAULT|-BGCOLOUR:#ffff0000--FGCOLOUR:#ff00ff00-|"));
    // A background is either a colour or a pattern. The pattern removes BGCOLOUR and stands after
    // FGCOLOUR, and the next colour removes the pattern again.
    panel.SetBackground(QStringLiteral("CONSTRUCTION_STRIPES"));
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("DEFAULT|-FGCOLOUR:#ff00ff00--BGPATTERN:CONSTRUCTION_STRIPES-|"));
    panel.SetBackground(QColor(255, 0, 0, 100));
    // The alpha of 100 is 64 in hex, which puts it in front of the red.
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("DEFAULT|-BGCOLOUR:#64ff0000--FGCOLOUR:#ff00ff00-|"));
    // A new base style drops the custom part until the next colour.
    panel.SetStyle(QStringLiteral("INSET"), false);
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("INSET"));

    struct sCase
    {
        const char* style;
        bool title;
        bool side;
    };
    // The flags follow from the style name. SIDE_PANEL shows that the word SIDE alone switches on
    // neither a title nor a side title.
    const sCase cases[] = {{"TITLEBAR_COMPRESSED_GREY", true, false},
                           {"SIDE_TITLEBAR_GREY", true, true},
                           {"SIDE_PANEL", false, false},
                           {"DEFAULT", false, false}};
    for (const sCase& c : cases)
    {
        cStyledPanel fresh(nullptr);
        fresh.SetStyle(QLatin1String(c.style), false);
        EXPECT_EQ(fresh.IsTitleShown(), c.title) << c.style;
        EXPECT_EQ(fresh.IsSideTitle(), c.side) << c.style;
        fresh.SetStyle(QStringLiteral("DEFAULT"), false); // never clears the flags
        EXPECT_EQ(fresh.IsTitleShown(), c.title) << c.style;
    }
}

// A new panel's defaults, from the panel's field table and constructor.
TEST_F(PanelTest, ANewPanelHasItsTablesDefaults)
{
    cStyledPanel panel(nullptr);
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("DEFAULT"));
    EXPECT_EQ(panel.GetBaseStyle(), QStringLiteral("DEFAULT"));
    EXPECT_FALSE(panel.IsTitleShown());
    EXPECT_FALSE(panel.IsSideTitle());
    EXPECT_EQ(panel.GetTitleText(), QStringLiteral("Title"));
    // The 12-point regular font in grey (100, 100, 100).
    EXPECT_EQ(panel.GetTitleFont(), &cFontManager::Instance()->mGrey12.mFont->mFont);
    EXPECT_EQ(*cFontManager::Instance()->mGrey12.mColour, QColor(100, 100, 100));
    EXPECT_EQ(panel.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(panel.sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(panel.sizePolicy().controlType(), QSizePolicy::DefaultType);
    for (const char* property : {"Squishable", "SquishNominalParent", "DynamicWidget"})
        EXPECT_FALSE(panel.property(property).toBool()) << property;
    // Title height 40, margin 10 and y offset 0: x 10 to 289 on a panel 300 wide.
    panel.resize(300, 100);
    EXPECT_EQ(panel.GetTitleRect(), QRect(QPoint(10, 0), QPoint(289, 39)));
    panel.SetTitleMargin(20);
    panel.SetTitleYOffset(5);
    // The margin narrows both sides, 20 to 279, while the offset only moves the title down: y 5 to
    // 44 is still 40 high.
    EXPECT_EQ(panel.GetTitleRect(), QRect(QPoint(20, 5), QPoint(279, 44)));
    panel.SetOpaque();
    EXPECT_EQ(panel.styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    EXPECT_TRUE(panel.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(PanelTest, TitleNamesThePanelAndIsDrawnTopOrSide)
{
    cStyledPanel panel(nullptr);
    panel.setObjectName(QStringLiteral("Before"));
    // An empty text still switches the title on, but it must not wipe out the object name.
    panel.SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignCenter);
    EXPECT_TRUE(panel.IsTitleShown());
    EXPECT_EQ(panel.objectName(), QStringLiteral("Before"));
    panel.SetTitle(QStringLiteral("'FX A'"), 40, Qt::Horizontal, Qt::AlignCenter);
    EXPECT_EQ(panel.GetTitleText(), QStringLiteral("'FX A'"));
    // The quotes are dropped for the object name only; the title text keeps them.
    EXPECT_EQ(panel.objectName(), QStringLiteral("FX A"));
    // Both properties are false on a new panel, so they are set by giving it a title.
    EXPECT_TRUE(panel.property("Squishable").toBool());
    EXPECT_TRUE(panel.property("SquishNominalParent").toBool());

    // A top title in x 10 to 289 on a panel 300 wide.
    mProject.SetFill(QStringLiteral("TITLEBAR_BLUE"), QColor(0, 0, 255));
    panel.SetStyle(QStringLiteral("TITLEBAR_BLUE"), false);
    panel.SetFont(cFontManager::Instance()->mWhite20, false);
    // Thirty wide letters are far too long for the 280 pixels, which makes text running past the
    // margin show up in the checks below.
    panel.SetTitle(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), 40, Qt::Horizontal, Qt::AlignLeft);
    panel.resize(300, 100);
    EXPECT_EQ(panel.GetTitleRect(), QRect(QPoint(10, 0), QPoint(289, 39)));
    QImage image = Render(&panel);
    // Counts the columns of an area, bounds included, that hold at least one bright red value. The
    // break keeps a column from counting twice. The image is captured by reference, so the same
    // lambda later reads the side title's image.
    auto whiteColumns = [&image](int y0, int y1, int x0, int x1) {
        int found = 0;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (image.pixelColor(x, y).red() > 200)
                {
                    ++found;
                    break;
                }
        return found;
    };
    EXPECT_EQ(whiteColumns(0, 99, 0, 9), 0);
    EXPECT_EQ(whiteColumns(0, 99, 290, 299), 0);
    EXPECT_GT(whiteColumns(0, 39, 10, 289), 100);
    EXPECT_EQ(whiteColumns(40, 99, 0, 299), 0);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("PanelTopTitle")));

    // A side title runs up the left edge, title height wide.
    cStyledPanel side(nullptr);
    side.SetStyle(QStringLiteral("SIDE_TITLEBAR_BLUE"), false);
    mProject.SetFill(QStringLiteral("SIDE_TITLEBAR_BLUE"), QColor(0, 0, 255));
    side.SetFont(cFontManager::Instance()->mWhite20, false);
    side.SetTitle(QStringLiteral("SIDE"), 40, Qt::Vertical, Qt::AlignCenter);
    side.resize(300, 200);
    image = Render(&side);
    // For a vertical title the height of 40 becomes a width, so letters may appear only in x 0 to
    // 39.
    EXPECT_GT(whiteColumns(0, 199, 0, 39), 5);
    EXPECT_EQ(whiteColumns(0, 199, 40, 299), 0);
    EXPECT_EQ(image.pixelColor(150, 100), QColor(0, 0, 255));
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("PanelSideTitle")));
}

TEST(ColouredWidget, OpacityFollowsAlphaAndRadii)
{
    cColouredWidget widget(nullptr, QColor(10, 20, 30));
    EXPECT_FALSE(widget.HasAlpha());
    EXPECT_TRUE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    // A see-through widget must not claim to paint every pixel, or Qt would leave out what lies
    // behind it. The attribute therefore changes together with the alpha, in both directions.
    widget.SetAlpha(170);
    EXPECT_TRUE(widget.HasAlpha());
    EXPECT_FALSE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(widget.property("Alpha").toInt(), 170);
    widget.SetAlpha(255);
    EXPECT_TRUE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    widget.SetRoundedCornerFlags(15);
    // The colour is fully opaque again at this point, yet rounded corners leave pixels uncovered,
    // so the widget counts as having alpha.
    widget.SetCornerRadius(8, 0);
    EXPECT_TRUE(widget.HasAlpha());
    EXPECT_FALSE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    widget.SetMousePressRedirect(true);
    // The request leaves the property false, so the widget does not offer itself as a target for
    // redirected presses.
    EXPECT_FALSE(widget.property("MousePressRedirect").toBool());
}

TEST(ColouredWidget, RoundsTheFlaggedCorners)
{
    struct sCase
    {
        // One bit for each corner: a set bit takes the first radius, a clear bit the second. With
        // 7 only the bit for the bottom right is clear, so that corner alone gets the 20 and the
        // others get 0.
        int flags;
        int first;
        int second;
        bool topLeft, topRight, bottomLeft, bottomRight; // rounded with 20 (else 0)
    };
    const sCase cases[] = {
        {15, 20, 0, true, true, true, true}, {0, 0, 20, true, true, true, true}, {7, 0, 20, false, false, false, true}};
    for (const sCase& c : cases)
    {
        cColouredWidget widget(nullptr, QColor(255, 0, 0));
        widget.resize(100, 60);
        widget.SetRoundedCornerFlags(c.flags);
        widget.SetCornerRadius(c.first, c.second);
        const QImage image = Render(&widget);
        // A corner counts as cut if the pixel one in from both edges is fully transparent. On 100
        // by 60 the mirrored positions are 98 and 58. With a radius of 20 such a pixel lies well
        // outside the arc.
        auto cut = [&image](int x, int y) { return image.pixelColor(x, y).alpha() == 0; };
        EXPECT_EQ(cut(1, 1), c.topLeft) << c.flags;
        EXPECT_EQ(cut(98, 1), c.topRight) << c.flags;
        EXPECT_EQ(cut(1, 58), c.bottomLeft) << c.flags;
        EXPECT_EQ(cut(98, 58), c.bottomRight) << c.flags;
        EXPECT_EQ(image.pixelColor(50, 30), QColor(255, 0, 0));
        if (c.flags == 7)
            EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("ColouredWidgetCorners")));
    }
}

TEST(ColouredWidget, ReportsPressesAndNearReleases)
{
    cColouredWidget widget(nullptr, QColor(0, 0, 0));
    widget.resize(100, 100);
    QSignalSpy pressed(&widget, &cColouredWidget::Pressed);
    QSignalSpy released(&widget, &cColouredWidget::Released);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Reporting is off until it is asked for, so this click must leave no trace.
    EXPECT_EQ(pressed.count(), 0);
    widget.SetMouseReportingEnabled(true);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    // The release at x 119 is outside the widget, which is 100 wide, but still close enough to be
    // reported. The one at 130 further down is not.
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(119, 12));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(10, 12));
    EXPECT_EQ(released.count(), 1);
    widget.BeginGesture(QPoint(50, 50));
    widget.EndGesture(QPoint(130, 50)); // 30 outside
    // BeginGesture reports a press just as the mouse does, so the count goes up although the
    // release is dropped.
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(released.count(), 1);
}

// Adds an area with a layered layout to the panel fixture. The area is shown at once, because the
// tests check the visibility of its children.
class LayeredLayoutTest : public PanelTest
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, as it prepares the graphics that styled panels draw
        // with.
        PanelTest::SetUp();
        mArea = std::make_unique<QWidget>();
        mArea->resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mArea.get());
        mArea->show();
    }
    // Stacking among the area's children, bottom first.
    int StackIndex(QWidget* w) const { return mArea->children().indexOf(w); }
    QWidget* Make(const char* name)
    {
        auto* w = new QWidget(mArea.get());
        w->setObjectName(QLatin1String(name));
        return w;
    }
    std::unique_ptr<QWidget> mArea;
    cLayeredWidgetLayout* mLayout = nullptr;
};

TEST_F(LayeredLayoutTest, StacksByLayerThenByOrder)
{
    QWidget* base = Make("base");
    QWidget* a = Make("a");
    QWidget* b = Make("b");
    QWidget* c = Make("c");
    a->raise();
    base->raise(); // start from a stacking the layout must correct
    mLayout->SetBaseWidget(base);
    // The higher layer is filled first, so b must be slipped in below a although it arrives later.
    mLayout->AddToLayer({a, QRect(10, 10, 50, 50), UI_LAYER_5, false});
    mLayout->AddToLayer({b, QRect(20, 20, 50, 50), UI_LAYER_2, false});
    EXPECT_LT(StackIndex(base), StackIndex(b));
    EXPECT_LT(StackIndex(b), StackIndex(a));
    // Within one layer the later widget goes on top.
    mLayout->AddToLayer({c, QRect(30, 30, 50, 50), UI_LAYER_5, false});
    EXPECT_LT(StackIndex(a), StackIndex(c));
    // The base widget was given no rectangle; the layout stretches it over its whole area.
    EXPECT_EQ(base->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(a->geometry(), QRect(10, 10, 50, 50));
    EXPECT_TRUE(a->isVisible());

    // The base widget counts as an entry as well, one and three making 4. Entries are numbered
    // from the bottom up, and an index past the end gives null.
    EXPECT_EQ(mLayout->count(), 4);
    EXPECT_EQ(mLayout->itemAt(0)->widget(), base);
    EXPECT_EQ(mLayout->itemAt(1)->widget(), b);
    EXPECT_EQ(mLayout->itemAt(4), nullptr);
    EXPECT_EQ(mLayout->sizeHint(), QSize(1024, 768));
    EXPECT_EQ(mLayout->minimumSize(), QSize(1024, 768));

    // The caller owns the item it takes. Deleting the item leaves the widget alive, which is why b
    // can still be used further down.
    QLayoutItem* taken = mLayout->takeAt(1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->widget(), b);
    delete taken;
    EXPECT_EQ(mLayout->count(), 3);
    EXPECT_EQ(mLayout->takeAt(3), nullptr);

    // Deleting a plain entry's widget takes its entry out through takeAt.
    delete c;
    EXPECT_EQ(mLayout->count(), 2);
    EXPECT_EQ(mLayout->itemAt(1)->widget(), a);
    mLayout->RemoveFromLayer(a); // the lists stayed in step
    EXPECT_EQ(mLayout->count(), 1);
    EXPECT_FALSE(a->isVisible());

    // A widget on two layers leaves both at once.
    mLayout->AddToLayer({a, QRect(0, 0, 5, 5), UI_LAYER_3, false});
    mLayout->AddToLayer({a, QRect(0, 0, 5, 5), UI_LAYER_7, false});
    // Each layer holds its own entry for the same widget: the base and two for a make 3. One
    // removal then takes out both.
    EXPECT_EQ(mLayout->count(), 3);
    mLayout->RemoveFromLayer(a);
    EXPECT_EQ(mLayout->count(), 1);
    mLayout->RemoveFromLayer(b); // on no layer: left alone

    // A second base widget replaces the first.
    QWidget* base2 = Make("base2");
    mLayout->SetBaseWidget(base2);
    // The old base widget is hidden but not deleted, and its entry goes to the new one, so the
    // count stays 1.
    EXPECT_FALSE(base->isVisible());
    EXPECT_EQ(mLayout->count(), 1);
    EXPECT_EQ(mLayout->itemAt(0)->widget(), base2);
    EXPECT_EQ(base2->geometry(), QRect(0, 0, 1024, 768));
}

TEST_F(LayeredLayoutTest, RefusesLayersOutsideTheRange)
{
    QWidget* w = Make("w");
    // One value above the range and one below it, the second as a blocking entry. Both are refused
    // before anything changes: no entry is added, and w keeps its parent instead of moving into a
    // dimmer.
    mLayout->AddToLayer({w, QRect(0, 0, 5, 5), static_cast<eUILayer>(17), false});
    mLayout->AddToLayer({w, QRect(0, 0, 5, 5), static_cast<eUILayer>(-1), true});
    EXPECT_EQ(mLayout->count(), 0);
    EXPECT_EQ(w->parentWidget(), mArea.get());
    // The highest layer is still accepted.
    mLayout->AddToLayer({w, QRect(0, 0, 5, 5), UI_LAYER_16, false});
    EXPECT_EQ(mLayout->count(), 1);
}

TEST_F(LayeredLayoutTest, BlockingEntryDimsTheAreaAndAsksToClose)
{
    QWidget* base = Make("base");
    mLayout->SetBaseWidget(base);
    QWidget* low = Make("low");
    mLayout->AddToLayer({low, QRect(0, 0, 40, 40), UI_LAYER_2, false});
    // A styled panel offers ExternalCloseRequest(QPoint) and reports it.
    auto* popup = new cStyledPanel(mArea.get());
    popup->setObjectName(QStringLiteral("Popup"));
    popup->SetStyle(QStringLiteral("GREEN"), false);
    QSignalSpy requests(popup, &cStyledPanel::ExternalCloseWasRequest);
    // A blocking entry gets a dimmer over the whole area and becomes its child. The dimmer starts
    // at (0, 0), so the popup's rectangle means the same place as before.
    mLayout->AddToLayer({popup, QRect(100, 50, 200, 100), UI_LAYER_13, true});

    auto* dimmer = qobject_cast<cColouredWidget*>(popup->parentWidget());
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->objectName(), QStringLiteral("BlockingLayerWidget for Popup"));
    EXPECT_EQ(dimmer->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(dimmer->GetColour(), QColor(25, 25, 25, 170));
    EXPECT_EQ(popup->geometry(), QRect(100, 50, 200, 100));
    // The dimmer takes its place by the popup's layer, 13, and therefore covers what lies on layer
    // 2.
    EXPECT_LT(StackIndex(low), StackIndex(dimmer));

    // The point is outside the popup, so the dimmer gets the press and passes the position on.
    QTest::mouseClick(dimmer, Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toPoint(), QPoint(600, 500));

    mArea->setAutoFillBackground(true);
    QPalette white;
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    mArea->setPalette(white);
    // With the other widgets hidden, only the white area is left behind the dimmer, and the
    // blended colour can be worked out.
    base->hide();
    low->hide();
    const QImage image = Render(mArea.get());
    // An alpha of 170 leaves a third of the white: 25 * 170 / 255 + 255 * 85 / 255 is about 101.7,
    // so 101 fits within the tolerance of 2. The popup is drawn over the dimmer and keeps its pure
    // green.
    EXPECT_TRUE(WidgetTest::Near(image.pixelColor(600, 500), QColor(101, 101, 101, 255), 2))
        << WidgetTest::Describe(image.pixelColor(600, 500));
    EXPECT_EQ(image.pixelColor(150, 100), QColor(0, 255, 0));
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("BlockingLayer")));

    QPointer<cColouredWidget> guard(dimmer);
    // The popup has to return to the area before the dimmer goes, because Qt deletes children
    // along with their parent.
    mLayout->RemoveFromLayer(popup);
    EXPECT_EQ(popup->parentWidget(), mArea.get());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(dimmer->isVisible());
    // The dimmer is only hidden at first and deleted later, so the pending deletion is carried out
    // here before the guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    // The base and the low widget remain. A click at the same place must no longer reach the
    // popup, so the count of requests stays at 1.
    EXPECT_EQ(mLayout->count(), 2);
    QTest::mouseClick(mArea.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
    EXPECT_EQ(requests.count(), 1);
}
} // namespace
