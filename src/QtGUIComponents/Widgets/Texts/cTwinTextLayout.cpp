/*
 * Holds the same two displays twice: as layout items, which give the sizes, and as plain pointers,
 * which the placing code takes. SetTextDisplays changes both sets together, so they stay in step.
 */
#include "QtGUIComponents/Widgets/Texts/cTwinTextLayout.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QWidgetItem>

#include <algorithm>

cTwinTextLayout::cTwinTextLayout(QWidget* parent)
    : cTwoItemLayout(parent)
{
}

void cTwinTextLayout::SetTextDisplays(cTextDisplay* first, cTextDisplay* second, cUIUtility::eAlignment alignment)
{
    mFirst = first;
    mSecond = second;
    mAlignment = alignment;
    Replace(mFirstItem, first ? new QWidgetItem(first) : nullptr);
    Replace(mSecondItem, second ? new QWidgetItem(second) : nullptr);
}

void cTwinTextLayout::addItem(QLayoutItem*) {}

QSize cTwinTextLayout::minimumSize() const
{
    const QSize first = mFirstItem ? mFirstItem->minimumSize().expandedTo(QSize(-1, -1)) : QSize(-1, -1);
    const QSize second = mSecondItem ? mSecondItem->minimumSize() : QSize(0, 0);
    const QMargins margins = contentsMargins();
    // The widths add up and the taller display sets the height: 30x12 beside 14x10 with no margins
    // needs 44x12.
    return QSize(first.width() + second.width() + margins.left() + margins.right(),
                 std::max(first.height(), second.height()) + margins.top() + margins.bottom());
}

void cTwinTextLayout::setGeometry(const QRect& rect)
{
    // The base class stores the rectangle, which FontSizeAdjusterChanged reads back through
    // geometry().
    QLayout::setGeometry(rect);
    cUIUtility::LayoutTwinTextDisplays(rect, mFirst, mSecond, mAlignment);
}

void cTwinTextLayout::FontSizeAdjusterChanged()
{
    cUIUtility::LayoutTwinTextDisplays(geometry(), mFirst, mSecond, mAlignment);
}
