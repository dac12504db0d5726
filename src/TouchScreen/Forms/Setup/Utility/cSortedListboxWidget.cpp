/*
 * Orders the rows by the event rows' own comparison and clears the selection by writing the
 * indexes directly, with -1 for no row.
 */
#include "TouchScreen/Forms/Setup/Utility/cSortedListboxWidget.h"

#include "TouchScreen/Forms/Setup/Utility/cEventLogListItem.h"

#include <algorithm>

cSortedListboxWidget::cSortedListboxWidget(QWidget* parent)
    : cZEMListboxWidget(parent)
{
}

void cSortedListboxWidget::SortList()
{
    std::stable_sort(mItems.begin(), mItems.end(), CompareMoreThan);
}

void cSortedListboxWidget::DeSelect()
{
    mSelectedIndex = -1;
    mTouchedIndex = -1;
    EnsureIndexIsVisible(0);
    UpdateList();
}
