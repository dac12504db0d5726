/*
 * Holds a copy of one slot's status and paints it as a list row. Reset and NewSettings replace
 * that copy and ask for a repaint; painting then works from the copy alone, without going back to
 * the status manager.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrManagerSlotListboxItem.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"

#include <QPainter>
#include <QRect>

cIPCtlrManagerSlotListboxItem::cIPCtlrManagerSlotListboxItem(QObject* parent, UBYTE slot)
    : cAbstractListItem(parent)
    , mSlot(slot)
{
}

void cIPCtlrManagerSlotListboxItem::Reset()
{
    mConnectionState = eIPNotConnected;
    mWarning = false;
    mTargetName.clear();
    mUnitName.clear();
    emit NeedsRepaint();
}

void cIPCtlrManagerSlotListboxItem::NewSettings(const sIPStatus& status)
{
    mConnectionState = status.mState;
    mWarning = status.mError;
    mTargetName = status.mTargetHostName;
    mUnitName = status.mUnitName;
    emit NeedsRepaint();
}

// Slot 0 with target "A" and reported name "B" reads "1)  A  -  B"; when both names are equal, or
// none is reported, the part after the number is just the target. The comparison is
// case-sensitive, so "a" and "A" are both shown.
QString cIPCtlrManagerSlotListboxItem::GetDescription()
{
    QString text = QString::number(int(mSlot) + 1) + QStringLiteral(")  ") + mTargetName;
    if (!mUnitName.isEmpty() && mUnitName.compare(mTargetName, Qt::CaseSensitive) != 0)
        text += QStringLiteral("  -  ") + mUnitName;
    return text;
}

QString cIPCtlrManagerSlotListboxItem::StateIconName() const
{
    switch (mConnectionState)
    {
    case eIPNotConnected:
        // A free slot has no icon.
        return mTargetName.isEmpty() && mUnitName.isEmpty() ? QString() : QStringLiteral("IP_NOT_CONNECTED");
    case eIPConnecting:
        return QStringLiteral("IP_CONNECTING");
    case eIPUpdatingFirmware:
        return QStringLiteral("UPDATING");
    case eIPConnected:
        return QStringLiteral("IP_CONNECTED");
    }
    return QString();
}

void cIPCtlrManagerSlotListboxItem::CustomPaint(QPainter& painter, QRect& rect)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int left = int(10 * scale);
    const int margin = int(8 * scale);
    const QRect inner = rect.adjusted(left, margin, -margin, -margin);
    PaintedTexts::Draw(painter, inner, Qt::AlignLeft | Qt::AlignVCenter, GetDescription());

    // At scale 1 a row 30 high leaves icons 14 high and 15 wide. The warning icon takes the last
    // 15 units and the state icon the 15 before them, so the state icon does not shift when a
    // warning comes or goes.
    const int height = rect.height() - 2 * margin;
    const int width = height + int(scale);
    // A row no taller than its two margins has no room for icons and shows just its text.
    if (height <= 0)
        return;
    cGraphicsFactory* graphics = cTouchScreenServices::StylesFor(this).Graphics();
    const QString state = StateIconName();
    if (!state.isEmpty())
    {
        const QRect place(inner.right() + 1 - 2 * width, inner.top(), width, height);
        painter.drawPixmap(place, graphics->GetIcon(place.size(), state));
    }
    if (mWarning)
    {
        const QRect place(inner.right() + 1 - width, inner.top(), width, height);
        painter.drawPixmap(place, graphics->GetIcon(place.size(), QStringLiteral("WARNING")));
    }
}
