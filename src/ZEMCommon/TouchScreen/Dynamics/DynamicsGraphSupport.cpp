/*
 * Draws the drag points of the dynamics graphs and supplies their hit areas and value readouts.
 * Sizes are multiplied by the screen scale on each call and cut to whole pixels. PaintDragPoint
 * leaves its pen and brush set on the painter, so a caller must set its own before drawing on.
 */
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsGraphSupport.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>

namespace DynamicsGraph
{
QColor HighlightFill()
{
    return QColor(247, 173, 52, 220);
}

QRect HitBox(double x, double y)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int side = int(16 * s);
    // At a scale of 1.5 a point at x = 100 gets a box 24 wide starting at 88.
    return QRect(int(x - 8 * s), int(y - 8 * s), side, side);
}

int PickLimit()
{
    return int(32 * cScreenScaling::GetScalingFactor());
}

void PaintDragPoint(QPainter& painter, double x, double y, const QColor& ring, bool highlighted,
                    cDynamicsImages* images)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int cx = int(x);
    const int cy = int(y);
    const int r = int((highlighted ? 9 : 8) * s);
    // The alpha of 0 leaves the graph visible inside the ring.
    painter.setBrush(highlighted ? HighlightFill() : QColor(0, 0, 0, 0));
    painter.setPen(QPen(ring, highlighted ? 3.0 : 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QRect(cx - r, cy - r, 2 * r, 2 * r));
    if (!highlighted || !images)
        return;
    const QImage centre = images->GetOctiveTFTHollowCentre16();
    if (centre.isNull())
        return;
    // Scaled at the origin first, then moved, so the picture shares the ring's whole-pixel centre.
    QRect target = cZEMScreenScaling::GetScaledGeometry(0, 0, centre.width(), centre.height());
    target.moveCenter(QPoint(cx, cy));
    painter.drawImage(target, centre);
}

const cKVCCFormat* FrequencyFormat()
{
    // Built on the first call and kept until the program ends, so callers may hold the pointer but
    // must not delete it.
    static const cKVCCFormat format(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES, false);
    return &format;
}

cKVCCTextHover* CreateTextHover(const cFontManager& fonts, const cKVCCFormat* format, QWidget* parent)
{
    return new cKVCCTextHover(fonts.mWhite10Bold, fonts.mWhite8DemiBold, format, parent);
}

} // namespace DynamicsGraph
