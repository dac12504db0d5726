#pragma once

#include "KVNet/QT/sUnit.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"

// A row for one unit found by discovery.
class cUnitListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cUnitListItem(sUnit unit, QObject* parent);

    QString GetDescription() override { return mUnit.mUnitName; }
    const sUnit& GetUnit() const { return mUnit; }

private:
    sUnit mUnit;
};
