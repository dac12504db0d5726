/*
 * Checks how a press that misses its widget is passed to the nearest willing one. The
 * LocationDelta tests cover the arithmetic alone: distance to a rectangle, nearest point inside
 * it, and choice of the closer candidate. The MouseRedirection tests put widgets on a real dialog,
 * hand presses to the manager and read which target recorded them and where. A distance of 5 is
 * still near enough, while 6 stands for nothing found.
 */
#include "QtGUIComponents/Widgets/Bases/cMouseRedirectingManager.h"
#include "TestSupport/WaitUntil.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Records the position of each press in its own coordinates. The MousePressRedirect property is
// what makes it a candidate, so false gives a widget that must be passed over.
class cPressTarget : public QWidget
{
public:
    cPressTarget(QWidget* parent, QRect geometry, bool willing = true)
        : QWidget(parent)
    {
        setGeometry(geometry);
        setProperty("MousePressRedirect", willing);
    }
    QList<QPoint> mPresses;

protected:
    void mousePressEvent(QMouseEvent* event) override { mPresses << event->pos(); }
};

class MouseRedirection : public testing::Test
{
protected:
    void SetUp() override
    {
        mDialog.resize(300, 200);
        mDialog.move(50, 40);
    }
    // Children made before this call become visible with the dialog, which they need, since hidden
    // widgets are no targets.
    void Show()
    {
        mDialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mDialog, cWaitBoundMs));
    }
    // A press at a point of the dialog, as the dialog would hand it over.
    void Press(QPoint local)
    {
        const QPoint global = mDialog.mapToGlobal(local);
        QMouseEvent event(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        mManager.RedirectMousePressEvent(&event);
        // Lets anything posted for the target arrive before the test looks at mPresses.
        QApplication::processEvents();
    }

    // Declared before the manager, which takes its address, and so also destroyed after it.
    QWidget mDialog;
    cMouseRedirectingManager mManager{&mDialog};
};
} // namespace

TEST(LocationDelta, PointToRectangleMatchesHypotRoundedHalfUp)
{
    const QRect rect(10, 20, 30, 10); // x1 10, x2 39, y1 20, y2 29
    for (int py = 0; py < 45; py += 3)
        for (int px = 0; px < 60; px += 3)
        {
            const QPoint p(px, py);
            // The clamp goes to 40 and 30, one past the last pixel, so the point (40, 25) has
            // distance 0.
            const int nx = std::clamp(px, 10, 40);
            const int ny = std::clamp(py, 20, 30);
            const sLocationDelta d = cMouseRedirectingManager::GetFullLocationDelta(p, rect);
            // For the point (6, 15) the nearest is (10, 20); hypot(4, 5) is 6.40, which rounds to
            // 6.
            EXPECT_EQ(d.mDelta, static_cast<unsigned>(std::floor(std::hypot(px - nx, py - ny) + 0.5)))
                << px << "," << py;
            // The reported position must lie inside the widget, so 40 is brought back to pixel 39
            // and gives 29.
            EXPECT_EQ(d.mX, std::min(nx, 39) - 10);
            EXPECT_EQ(d.mY, std::min(ny, 29) - 20);
        }
    EXPECT_EQ(cMouseRedirectingManager::GetFullLocationDelta(QPoint(40, 25), rect), sLocationDelta(0, 29, 5));
}

// One point in each of the nine places around the rectangle x1 10, x2 39, y1 20, y2 29.
TEST(LocationDelta, EachPlaceAroundTheRectangleHasItsRule)
{
    const QRect rect(10, 20, 30, 10);
    // Right and lower distances count from 40 and 30: x 44 is 4 away. The corners are 3 and 4 off
    // on the two axes, hence 5.
    const struct
    {
        const char* place;
        QPoint point;
        sLocationDelta expected;
    } cases[] = {{"inside", {15, 22}, {0, 5, 2}},       {"above", {15, 17}, {3, 5, 0}},
                 {"below", {15, 33}, {3, 5, 9}},        {"left", {6, 22}, {4, 0, 2}},
                 {"right", {44, 22}, {4, 29, 2}},       {"above left", {7, 16}, {5, 0, 0}},
                 {"above right", {43, 16}, {5, 29, 0}}, {"below left", {7, 34}, {5, 0, 9}},
                 {"below right", {43, 34}, {5, 29, 9}}};
    for (const auto& c : cases)
        EXPECT_EQ(cMouseRedirectingManager::GetFullLocationDelta(c.point, rect), c.expected)
            << c.place << ": "
            << cMouseRedirectingManager::GetFullLocationDelta(c.point, rect).Description().toStdString();
}

TEST(LocationDelta, InvalidRectanglesAndDescriptions)
{
    // A rectangle without width gives 6, the same distance as an empty location, so it can never
    // be chosen.
    EXPECT_EQ(cMouseRedirectingManager::GetFullLocationDelta(QPoint(1, 1), QRect(0, 0, 0, 5)), sLocationDelta(6, 0, 0));
    EXPECT_EQ(sLocationDelta(3, 4, 5).Description(), QStringLiteral("Delta:3  X:4 Y:5"));
    EXPECT_EQ(sWidgetLocation().Description(), QStringLiteral("Widget:\"NULL\" -- Delta:6  X:0 Y:0"));
    sWidgetLocation location;
    QWidget a;
    // Only a smaller distance replaces the current one, and 6 is not below the initial 6.
    location.UpdateIfCloser(&a, sLocationDelta(6, 1, 1));
    EXPECT_EQ(location.mWidget, nullptr);
    location.UpdateIfCloser(&a, sLocationDelta(5, 1, 1));
    EXPECT_EQ(location, sWidgetLocation(&a, sLocationDelta(5, 1, 1)));
}

TEST_F(MouseRedirection, FiveAwayReachesTheEdgeSixAwayNothing)
{
    cPressTarget* target = new cPressTarget(&mDialog, QRect(100, 50, 40, 20));
    Show();
    // The left edge is at 100, so 95 is 5 away. The target gets its nearest pixel, x 0, and y 60 -
    // 50 = 10.
    Press(QPoint(95, 60));
    ASSERT_EQ(target->mPresses.size(), 1);
    EXPECT_EQ(target->mPresses[0], QPoint(0, 10));
    Press(QPoint(94, 60));
    EXPECT_EQ(target->mPresses.size(), 1);
    // A miss also clears the location remembered from the hit before.
    EXPECT_EQ(mManager.LastLocation().mWidget, nullptr);
}

TEST_F(MouseRedirection, ColumnJustRightIsDistanceZeroAtTheLastPixel)
{
    cPressTarget* target = new cPressTarget(&mDialog, QRect(100, 50, 40, 20));
    Show();
    Press(QPoint(140, 55)); // x2 + 1
    ASSERT_EQ(target->mPresses.size(), 1);
    EXPECT_EQ(target->mPresses[0], QPoint(39, 5));
    EXPECT_EQ(mManager.LastLocation().mLocationDelta.mDelta, 0u);
}

TEST_F(MouseRedirection, FirstOfEquallyNearWidgetsWins)
{
    cPressTarget* first = new cPressTarget(&mDialog, QRect(100, 50, 10, 10));
    cPressTarget* second = new cPressTarget(&mDialog, QRect(116, 50, 10, 10));
    Show();
    // 113 - 110 = 3 to the first and 116 - 113 = 3 to the second; the widget created earlier keeps
    // the press.
    Press(QPoint(113, 55)); // 3 from both
    EXPECT_EQ(first->mPresses.size(), 1);
    EXPECT_EQ(second->mPresses.size(), 0);
}

TEST_F(MouseRedirection, HiddenDisabledAndUnwillingWidgetsAreNotTargets)
{
    QWidget* hidden = new QWidget(&mDialog);
    hidden->setGeometry(0, 0, 300, 200);
    cPressTarget* insideHidden = new cPressTarget(hidden, QRect(100, 50, 40, 20));
    cPressTarget* disabled = new cPressTarget(&mDialog, QRect(10, 10, 40, 20));
    cPressTarget* childOfDisabled = new cPressTarget(disabled, QRect(0, 0, 10, 10));
    cPressTarget* unwilling = new cPressTarget(&mDialog, QRect(200, 100, 20, 20), false);
    QWidget* noProperty = new QWidget(&mDialog);
    noProperty->setGeometry(250, 150, 20, 20);
    Show();
    hidden->hide();
    disabled->setEnabled(false);
    childOfDisabled->setEnabled(true); // follows its parent: disabled as well
    EXPECT_TRUE(mManager.ParseHierarchy(true).isEmpty());
    // Both points lie right inside a target, so only its hidden parent or its property can keep
    // the press away.
    Press(QPoint(101, 51));
    Press(QPoint(205, 105));
    EXPECT_EQ(insideHidden->mPresses.size() + unwilling->mPresses.size(), 0);

    // The children of a disabled but visible widget are searched.
    cPressTarget* enabledInDisabled = new cPressTarget(disabled, QRect(20, 0, 10, 10));
    // A child added to a dialog already on screen stays hidden until it is shown.
    enabledInDisabled->show();
    // Enabling the parent enables its children too. The property then rules out the parent alone,
    // and both children are listed in order of creation.
    disabled->setEnabled(true);
    disabled->setProperty("MousePressRedirect", false);
    EXPECT_EQ(mManager.ParseHierarchy(true), (QList<QWidget*>{childOfDisabled, enabledInDisabled}));
    EXPECT_TRUE(mManager.ParseHierarchy(false).isEmpty());
}
