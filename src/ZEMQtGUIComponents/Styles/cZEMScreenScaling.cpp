/*
 * Converts design-unit geometry to screen pixels, from single numbers up to whole widget trees.
 * ScaleWidgetUIChildren walks the tree and hands each child to ScaleWidget, which passes its
 * layout to ScaleLayout and so to nested layouts and spacers. The results overwrite the values
 * they were read from, so a second pass over the same widget scales it again. A factor of 1 leaves
 * widgets and layouts untouched, and a shared list of excluded classes stops the walk at their
 * widgets.
 */
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QList>
#include <QSpacerItem>
#include <QWidget>

#include <cmath>

namespace ZEMScreenScalingDetail
{
// Qt's own upper limit for a widget dimension, and the default maximum of a widget without one.
constexpr int cLargestWidgetSize = 16777215;

QList<const QMetaObject*>& ExcludedClasses()
{
    static QList<const QMetaObject*> classes{&cFlickableScrollArea::staticMetaObject};
    return classes;
}

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// Products such as (0.8 - 1) x 790 come out a hair beside the whole number
// they stand for (-157.99999999999997); truncating that would give a pixel
// less. Factors have a few decimals, so a millionth is far below any real
// fraction of a pixel.
double Settled(double product)
{
    return std::round(product * 1e6) / 1e6;
}

// Keeps an unlimited maximum valid when scaling up: at 1.5 the default would exceed Qt's limit and
// is clamped back to it. The comparison is made on the double, before the cast.
int ScaledMaximum(int value)
{
    const double scaled = Settled(Factor() * value);
    return scaled > cLargestWidgetSize ? cLargestWidgetSize : static_cast<int>(scaled);
}
} // namespace ZEMScreenScalingDetail

// Truncates the change, not the result, so it can differ from ScalePlain: at 0.8 an edge of 33
// moves by -6.6, cut to -6, and gives 27, while ScalePlain cuts 26.4 to 26.
int cZEMScreenScaling::ScaleEdge(int edge)
{
    using namespace ZEMScreenScalingDetail;
    return edge + static_cast<int>(Settled((Factor() - 1.0) * edge));
}

int cZEMScreenScaling::ScalePlain(int value)
{
    using namespace ZEMScreenScalingDetail;
    return static_cast<int>(Settled(Factor() * value));
}

// Halves go up: at 1.5 a length of 5 is 7.5 and gives 8, where ScalePlain gives 7.
int cZEMScreenScaling::ScaleRounded(int value)
{
    using namespace ZEMScreenScalingDetail;
    return static_cast<int>(std::floor(Settled(Factor() * value) + 0.5));
}

QRect cZEMScreenScaling::GetScaledGeometry(int x, int y, int width, int height)
{
    // The width is never scaled itself. At 0.8, x 33 with width 33 runs from 27 to edge 53, where
    // a neighbour starting at 66 also begins. QRect's two-point form takes the last pixel inside,
    // hence the -1.
    return QRect(QPoint(ScaleEdge(x), ScaleEdge(y)), QPoint(ScaleEdge(x + width) - 1, ScaleEdge(y + height) - 1));
}

QRect cZEMScreenScaling::GetScaledGeometry(const QRect& rect)
{
    // QRect's right and bottom are the last pixels inside, so 1 is added to get the far edges.
    return GetScaledGeometry(rect.left(), rect.top(), rect.right() + 1 - rect.left(), rect.bottom() + 1 - rect.top());
}

void cZEMScreenScaling::AddExcludedClass(const QMetaObject* metaObject)
{
    QList<const QMetaObject*>& classes = ZEMScreenScalingDetail::ExcludedClasses();
    // Repeated registration is harmless, so widgets may register their class each time one is
    // built.
    if (metaObject && !classes.contains(metaObject))
        classes.append(metaObject);
}

bool cZEMScreenScaling::IsExcluded(const QWidget* widget)
{
    // The cast also succeeds for derived classes. Only the widget itself is tested, not its
    // parents.
    for (const QMetaObject* excluded : ZEMScreenScalingDetail::ExcludedClasses())
        if (excluded->cast(widget))
            return true;
    return false;
}

void cZEMScreenScaling::ScaleWidget(QWidget* widget)
{
    using namespace ZEMScreenScalingDetail;
    if (!widget || Factor() == 1.0 || IsExcluded(widget))
        return;
    // Taken before any change, since moving the widget or raising its minimum size alters the live
    // geometry.
    const QRect geometry = widget->geometry();
    widget->move(ScaleEdge(geometry.left()), ScaleEdge(geometry.top()));
    widget->setMinimumSize(ScaleRounded(widget->minimumWidth()), ScaleRounded(widget->minimumHeight()));
    widget->setMaximumWidth(ScaledMaximum(widget->maximumWidth()));
    widget->setMaximumHeight(ScaledMaximum(widget->maximumHeight()));
    widget->setBaseSize(ScaleRounded(widget->baseSize().width()), ScaleRounded(widget->baseSize().height()));
    // Comes after the limits because Qt clamps a resize to the current minimum and maximum; with
    // the old maximum, enlarging could be cut short.
    widget->resize(ScaleEdge(geometry.right() + 1) - ScaleEdge(geometry.left()),
                   ScaleEdge(geometry.bottom() + 1) - ScaleEdge(geometry.top()));
    if (widget->layout())
        ScaleLayout(widget->layout());
}

void cZEMScreenScaling::ScaleLayout(QLayout* layout)
{
    if (!layout || ZEMScreenScalingDetail::Factor() == 1.0)
        return;
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(ScalePlain(margins.left()), ScalePlain(margins.top()), ScalePlain(margins.right()),
                               ScalePlain(margins.bottom()));
    // Grid and form layouts keep separate horizontal and vertical spacings, so each is scaled on
    // its own.
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
    {
        grid->setHorizontalSpacing(ScalePlain(grid->horizontalSpacing()));
        grid->setVerticalSpacing(ScalePlain(grid->verticalSpacing()));
    }
    else if (auto* form = qobject_cast<QFormLayout*>(layout))
    {
        form->setHorizontalSpacing(ScalePlain(form->horizontalSpacing()));
        form->setVerticalSpacing(ScalePlain(form->verticalSpacing()));
    }
    else
    {
        layout->setSpacing(ScalePlain(layout->spacing()));
    }
    for (int i = 0; i < layout->count(); ++i)
    {
        QLayoutItem* item = layout->itemAt(i);
        if (!item)
            continue;
        // Items holding a widget are passed over; ScaleWidgetUIChildren reaches those widgets as
        // children.
        if (QSpacerItem* spacer = item->spacerItem())
            ScaleSpacer(spacer);
        else if (QLayout* nested = item->layout())
            ScaleLayout(nested);
    }
}

void cZEMScreenScaling::ScaleSpacer(QSpacerItem* spacer)
{
    if (!spacer)
        return;
    const QSize hint = spacer->sizeHint();
    // Passed back below because changeSize would otherwise reset both policies to Minimum.
    const QSizePolicy policy = spacer->sizePolicy();
    spacer->changeSize(ScalePlain(hint.width()), ScalePlain(hint.height()), policy.horizontalPolicy(),
                       policy.verticalPolicy());
}

void cZEMScreenScaling::ScaleWidgetUIChildren(QWidget* widget)
{
    if (!widget || ZEMScreenScalingDetail::Factor() == 1.0 || IsExcluded(widget))
        return;
    const QObjectList children = widget->children();
    for (QObject* object : children)
    {
        QWidget* child = qobject_cast<QWidget*>(object);
        // Skipping before the recursion is what leaves the contents of an excluded widget
        // unscaled.
        if (!child || IsExcluded(child))
            continue;
        // Descendants go first so that they are read in design units, before resizing their parent
        // can make its layout move them.
        ScaleWidgetUIChildren(child);
        ScaleWidget(child);
    }
}
