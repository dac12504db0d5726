/*
 * Moves the by-value unit into the row, which owns that copy.
 */
#include "QtGUIComponents/Widgets/Lists/cUnitListItem.h"

#include <utility>

cUnitListItem::cUnitListItem(sUnit unit, QObject* parent)
    : cAbstractListItem(parent)
    , mUnit(std::move(unit))
{
}
