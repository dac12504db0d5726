#pragma once

// One row of the set-permissions list: a permission's name and a tick
// (granted) or a cross beside it; a press on the icon toggles the flag while
// modifications are enabled.

#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <QRect>

class cPermissionListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cPermissionListItem(eUserPermissions permission, bool granted, bool modificationsEnabled, QObject* parent);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;
    bool MousePressed(int x) override;

    eUserPermissions GetPermission() const { return mPermission; }
    bool IsGranted() const { return mGranted; }
    void SetGranted(bool granted);
    // The icon's rectangle in the row; empty until the row is first painted.
    const QRect& GetToggleRect() const { return mToggleRect; }

Q_SIGNALS:
    void UserChangedPermission(eUserPermissions Permission, bool Active);

public Q_SLOTS:
    void PermissionStateChanged(eUserPermissions Permission, bool Active);
    void ModificationsEnabledChanged(bool Enabled);

private:
    eUserPermissions mPermission;
    bool mGranted;
    bool mModificationsEnabled;
    QRect mToggleRect;
    // Inset and name width at the scale of the first paint.
    int mMargin = -1;
    int mNameWidth = 0;
};
