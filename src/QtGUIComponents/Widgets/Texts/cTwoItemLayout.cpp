/*
 * Owns up to two layout items in fixed slots and gives them to Qt by index, with the minimum size
 * as the preferred one.
 */
#include "QtGUIComponents/Widgets/Texts/cTwoItemLayout.h"

#include <utility>

cTwoItemLayout::cTwoItemLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

cTwoItemLayout::~cTwoItemLayout()
{
    // QLayout leaves its items to the subclass. Deleting a widget's item does not delete the
    // widget.
    delete mFirstItem;
    delete mSecondItem;
}

Qt::Orientations cTwoItemLayout::expandingDirections() const
{
    return {};
}

QLayoutItem* cTwoItemLayout::itemAt(int index) const
{
    if (index == 0)
        return mFirstItem;
    if (index == 1)
        return mSecondItem;
    return nullptr;
}

QLayoutItem* cTwoItemLayout::takeAt(int index)
{
    QLayoutItem* item = nullptr;
    // The swap empties the slot, so ownership passes to the caller and the destructor will not
    // delete the item again.
    if (index == 0)
        std::swap(item, mFirstItem);
    else if (index == 1)
        std::swap(item, mSecondItem);
    return item;
}

int cTwoItemLayout::count() const
{
    return (mFirstItem ? 1 : 0) + (mSecondItem ? 1 : 0);
}

QSize cTwoItemLayout::sizeHint() const
{
    return minimumSize();
}

void cTwoItemLayout::Replace(QLayoutItem*& slot, QLayoutItem* item)
{
    delete slot;
    slot = item;
    // Drops cached sizes, which were measured with the old item.
    invalidate();
}
