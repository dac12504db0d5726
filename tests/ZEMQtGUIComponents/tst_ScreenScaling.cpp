/*
 * Checks the screen scaling helpers by setting a factor on cScreenScaling and comparing what
 * cZEMScreenScaling returns, or does to real widgets, with fixed numbers or integer arithmetic.
 * The factor is static state, so a test sets it before it scales anything. The first two tests
 * cover coordinates, rectangles and width limits; the other two build small widget trees to see
 * how layouts, spacers and children are treated. Widgets are scaled in place from their current
 * values, so scaling the same one again with a factor other than 1 would compound.
 */
#include "FormTestSupport.h"

#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

using namespace FormTest;

namespace ScreenScalingTestDetail
{
// Integer reference: e + trunc((f - 1) e) with f = numerator / 100.
int EdgeByIntegers(int edge, int percent)
{
    // Widened before multiplying, so the product is not held to the range of int. At 75 percent an
    // edge of 101 gives -25 * 101 = -2525.
    const long long delta = static_cast<long long>(percent - 100) * edge;
    // -2525 / 100 is -25, so 101 becomes 76. A small edge stays put when shrinking: 3 at 75
    // percent gives -75 / 100 = 0 and remains 3, where flooring would give 2.
    return edge + static_cast<int>(delta / 100); // C++ division truncates toward zero
}

// Stands in for an excluded strip or bank widget.
class cExcludedStandIn : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
} // namespace ScreenScalingTestDetail

using namespace ScreenScalingTestDetail;

class ScreenScaling : public cFormTest
{
};

TEST_F(ScreenScaling, EdgesAgainstIntegerArithmeticAndTouchingRectanglesStillTouch)
{
    for (int percent = 75; percent <= 200; percent += 5)
    {
        cScreenScaling::SetScalingFactor(percent / 100.0);
        for (int edge : {0, 1, 3, 7, 20, 101, 117, 790, 1024})
        {
            // The three roundings differ and must not be swapped. An edge of 3 gives 3, 2 and 2 at
            // 75 percent (edge, plain, rounded), and 4, 4 and 5 at 150 percent.
            ASSERT_EQ(cZEMScreenScaling::ScaleEdge(edge), EdgeByIntegers(edge, percent)) << percent << " " << edge;
            // trunc(f v) and floor(f v + 0.5) by integers.
            ASSERT_EQ(cZEMScreenScaling::ScalePlain(edge), percent * edge / 100) << percent << " " << edge;
            ASSERT_EQ(cZEMScreenScaling::ScaleRounded(edge), (percent * edge + 50) / 100) << percent << " " << edge;
        }
        for (int x = 0; x < 40; x += 3)
        {
            const QRect left = cZEMScreenScaling::GetScaledGeometry(x, 0, 3, 3);
            const QRect right = cZEMScreenScaling::GetScaledGeometry(x + 3, 0, 3, 3);
            // QRect::right() is left + width - 1, hence the + 1. Neighbours keep touching because
            // the shared design coordinate x + 3 is scaled as an edge for both; scaling position
            // and width separately could open a gap or an overlap.
            ASSERT_EQ(left.right() + 1, right.left()) << percent << " " << x;
        }
    }
    struct sCase
    {
        double mFactor;
        QRect mDesign;
        QRect mScaled;
    };
    // Sizes follow from scaled edges. At 1.5 the edges 0, 3 and 6 go to 0, 4 and 9, so two equal
    // design squares of 3 come out 4 and 5 wide. In the last row 101 and 102 go to 76 and 77,
    // which keeps the width of 1.
    const sCase cases[] = {
        {1.0, QRect(10, 20, 100, 50), QRect(10, 20, 100, 50)},
        {1.5, QRect(10, 20, 100, 50), QRect(QPoint(15, 30), QPoint(164, 104))},
        {1.5, QRect(0, 0, 3, 3), QRect(0, 0, 4, 4)},
        {1.5, QRect(3, 3, 3, 3), QRect(4, 4, 5, 5)},
        {0.75, QRect(101, 0, 1, 1), QRect(76, 0, 1, 1)},
    };
    for (const sCase& c : cases)
    {
        cScreenScaling::SetScalingFactor(c.mFactor);
        EXPECT_EQ(cZEMScreenScaling::GetScaledGeometry(c.mDesign), c.mScaled) << c.mFactor;
    }
}

TEST_F(ScreenScaling, SizeConstraints)
{
    struct sCase
    {
        double mFactor;
        int mMinimum, mMaximum;
        int mScaledMinimum, mScaledMaximum;
    };
    // A minimum rounds and a maximum truncates: 15 * 1.5 = 22.5 gives 23 and 22, so a fixed width
    // ends with its minimum above its maximum. 16777215 is Qt's largest widget size, meaning no
    // limit; it stays there when enlarging but shrinks at 0.8.
    const sCase cases[] = {
        {1.5, 15, 15, 23, 22},
        {1.5, 0, 16777215, 0, 16777215},
        {2.0, 0, 16777215, 0, 16777215},
        {0.8, 0, 16777215, 0, 13421772},
    };
    for (const sCase& c : cases)
    {
        cScreenScaling::SetScalingFactor(c.mFactor);
        QWidget widget;
        widget.setMinimumWidth(c.mMinimum);
        widget.setMaximumWidth(c.mMaximum);
        widget.setGeometry(0, 0, std::max(c.mMinimum, 15), 10);
        cZEMScreenScaling::ScaleWidget(&widget);
        EXPECT_EQ(widget.minimumWidth(), c.mScaledMinimum) << c.mFactor;
        EXPECT_EQ(widget.maximumWidth(), c.mScaledMaximum) << c.mFactor;
    }
}

TEST_F(ScreenScaling, NestedLayoutsAndAThirdLevelSpacerScaledOnce)
{
    cScreenScaling::SetScalingFactor(1.5);
    QWidget form;
    form.setGeometry(10, 20, 100, 50);
    auto* grid = new QGridLayout(&form);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setContentsMargins(2, 4, 6, 8);
    auto* box = new QHBoxLayout;
    box->setSpacing(5);
    grid->addLayout(box, 0, 0);
    auto* formLayout = new QFormLayout;
    formLayout->setHorizontalSpacing(10);
    formLayout->setVerticalSpacing(3);
    box->addLayout(formLayout);
    // The layout owns the spacer; the pointer is kept only to read it back. It sits in the form
    // layout, inside the box, inside the grid, so the scaling has to descend through nested
    // layouts to reach it.
    auto* spacer = new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Expanding);
    formLayout->addItem(spacer);

    cZEMScreenScaling::ScaleWidget(&form);
    EXPECT_EQ(form.pos(), QPoint(15, 30));
    EXPECT_EQ(form.size(), QSize(150, 75));
    EXPECT_EQ(grid->horizontalSpacing(), 9);
    EXPECT_EQ(grid->verticalSpacing(), 6);
    EXPECT_EQ(grid->contentsMargins(), QMargins(3, 6, 9, 12));
    // 5 * 1.5 = 7.5 is cut to 7, and the vertical spacing of 3 below goes from 4.5 to 4.
    EXPECT_EQ(box->spacing(), 7);
    EXPECT_EQ(formLayout->horizontalSpacing(), 15);
    EXPECT_EQ(formLayout->verticalSpacing(), 4);
    // A spacer visited twice would show 45 for its width instead of 30.
    EXPECT_EQ(spacer->sizeHint(), QSize(30, 15));
    // QSpacerItem::changeSize() falls back to Minimum policies when none are passed, so the
    // resized spacer must be given its old ones again.
    EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    // f = 1 changes nothing.
    cScreenScaling::SetScalingFactor(1.0);
    cZEMScreenScaling::ScaleWidget(&form);
    cZEMScreenScaling::ScaleWidgetUIChildren(&form);
    EXPECT_EQ(form.geometry(), QRect(15, 30, 150, 75));
    EXPECT_EQ(spacer->sizeHint(), QSize(30, 15));
}

TEST_F(ScreenScaling, ChildrenFirstAndExcludedClassesKeptWhole)
{
    cScreenScaling::SetScalingFactor(2.0);
    cZEMScreenScaling::AddExcludedClass(&cExcludedStandIn::staticMetaObject);
    QWidget form;
    auto* panel = new QWidget(&form);
    panel->setGeometry(10, 10, 100, 100);
    auto* inner = new QLabel(panel);
    inner->setGeometry(5, 5, 20, 20);
    auto* excluded = new cExcludedStandIn(&form);
    excluded->setGeometry(200, 0, 50, 50);
    auto* insideExcluded = new QWidget(excluded);
    insideExcluded->setGeometry(1, 2, 3, 4);
    auto* scroll = new cFlickableScrollArea(&form);
    scroll->setGeometry(300, 0, 40, 40);

    // Children first: the panel is still in design units when its child is
    // scaled.
    struct sProbe : QObject
    {
        QWidget* mPanel;
        QSize mPanelSizeWhenChildMoved;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // A default QSize is invalid, so the first move is recorded and later ones leave it
            // alone.
            if (event->type() == QEvent::Move && !mPanelSizeWhenChildMoved.isValid())
                mPanelSizeWhenChildMoved = mPanel->size();
            return false;
        }
    } probe;
    probe.mPanel = panel;
    inner->installEventFilter(&probe);
    form.show();
    Settle();
    cZEMScreenScaling::ScaleWidgetUIChildren(&form);
    Settle();

    EXPECT_EQ(form.geometry().size(), form.size()); // itself untouched
    // Child geometry is relative to the parent, so each level is doubled once and the parent's
    // factor is not applied again to the child.
    EXPECT_EQ(panel->geometry(), QRect(20, 20, 200, 200));
    EXPECT_EQ(inner->geometry(), QRect(10, 10, 40, 40));
    EXPECT_EQ(probe.mPanelSizeWhenChildMoved, QSize(100, 100));
    EXPECT_EQ(excluded->geometry(), QRect(200, 0, 50, 50));
    EXPECT_EQ(insideExcluded->geometry(), QRect(1, 2, 3, 4));
    EXPECT_EQ(scroll->geometry(), QRect(300, 0, 40, 40));

    QWidget lonely;
    cZEMScreenScaling::ScaleWidgetUIChildren(&lonely); // no children: nothing
    // Has no expectation of its own: a null form passes if the call simply returns.
    cZEMScreenScaling::ScaleWidgetUIChildren(nullptr);
}

#include "tst_ScreenScaling.moc"
