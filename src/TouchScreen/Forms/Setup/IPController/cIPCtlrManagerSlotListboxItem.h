#pragma once

// One row of a device manager slot list: the slot number from 1, the unit
// the slot is assigned to and, when it differs, the name the device
// reports; an icon for the connection state and one for the warning flag at
// the right.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"

#include <QString>

struct sIPStatus;

class cIPCtlrManagerSlotListboxItem : public cAbstractListItem
{
    Q_OBJECT
public:
    cIPCtlrManagerSlotListboxItem(QObject* parent, UBYTE slot);

    // A free slot: not connected, no warning, no names.
    void Reset();
    void NewSettings(const sIPStatus& status);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    UBYTE Slot() const { return mSlot; }
    int ConnectionState() const { return mConnectionState; }
    bool Warning() const { return mWarning; }
    const QString& TargetName() const { return mTargetName; }
    const QString& UnitName() const { return mUnitName; }
    // The state icon's style name; empty for none.
    QString StateIconName() const;

private:
    const UBYTE mSlot;
    // eIPConnectionState.
    int mConnectionState = 0;
    bool mWarning = false;
    QString mTargetName;
    QString mUnitName;
};
