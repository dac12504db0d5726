/*
 * Draws one permission row and turns a press on its icon into a toggle. Painting comes first: it
 * stores the icon's rectangle, which the hit test then reads. A press reports the new state to
 * listeners, while a state set from outside only repaints.
 */
#include "TouchScreen/Forms/Setup/Config/cPermissionListItem.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QPainter>

#include <cmath>

cPermissionListItem::cPermissionListItem(eUserPermissions permission, bool granted, bool modificationsEnabled,
                                         QObject* parent)
    : cAbstractListItem(parent)
    , mPermission(permission)
    , mGranted(granted)
    , mModificationsEnabled(modificationsEnabled)
{
}

QString cPermissionListItem::GetDescription()
{
    return cProjectUIUtility::GetUserPermissionName(mPermission);
}

void cPermissionListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    const double scale = cScreenScaling::GetScalingFactor();
    if (mMargin < 0)
    {
        mMargin = int(4 * scale);
        mNameWidth = int(302 * scale);
    }
    const int m = mMargin;
    // At scale 1 with the row at x 0, the name runs from 8 to 305 and a 28-wide icon from 309 to
    // 336.
    const QRect name(QPoint(rect.left() + 2 * m, rect.top() + m),
                     QPoint(rect.left() + m + mNameWidth - 1, rect.bottom() - 2 * m));
    PaintedTexts::Draw(painter, name, Qt::AlignLeft | Qt::AlignVCenter, GetDescription());
    const int side = int(std::lround(28 * scale));
    const QPixmap icon = cTouchScreenServices::StylesFor(this).Graphics()->GetIcon(
        QSize(side, side), mGranted ? QStringLiteral("TICK") : QStringLiteral("CROSS"));
    // Centres the icon in the name's band, inset by one margin above and two below: in a row 48
    // high with margin 4, a 28-high icon starts at 8.
    const int top = rect.top() + m + (rect.bottom() + 1 - rect.top() - 3 * m - icon.height()) / 2;
    mToggleRect = QRect(QPoint(name.right() + m, top), icon.size());
    painter.drawPixmap(mToggleRect.topLeft(), icon);
}

bool cPermissionListItem::MousePressed(int x)
{
    // Only x is tested, both edges included, so a press above or below the icon within its columns
    // counts too. Before the first paint the rectangle is empty and nothing toggles.
    if (!mModificationsEnabled || mToggleRect.isEmpty() || x < mToggleRect.left() || x > mToggleRect.right())
        return false;
    // Flipped before the signals, so their receivers already read the new state.
    mGranted = !mGranted;
    Q_EMIT NeedsRepaint();
    Q_EMIT UserChangedPermission(mPermission, mGranted);
    return true;
}

void cPermissionListItem::SetGranted(bool granted)
{
    mGranted = granted;
    Q_EMIT NeedsRepaint();
}

void cPermissionListItem::PermissionStateChanged(eUserPermissions Permission, bool Active)
{
    // Changes to other permissions are ignored, so one signal can serve many rows. SetGranted does
    // not emit UserChangedPermission, so the update is not echoed back as a user's change.
    if (Permission == mPermission)
        SetGranted(Active);
}

void cPermissionListItem::ModificationsEnabledChanged(bool Enabled)
{
    // No repaint: the row looks the same whether or not it can be changed.
    mModificationsEnabled = Enabled;
}
