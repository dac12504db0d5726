/*
 * Looks up the label fonts and builds the pens, border brush, handles and threshold markers that
 * the graphs draw with. Pen widths and marker sizes are design pixels multiplied by the screen
 * scaling factor, which is read on each call, so nothing here keeps state. The drawing helpers
 * leave their own pen and brush set on the painter.
 */
#include "ZEMQtGUIComponents/Graphs/GraphStyles.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QPainter>

namespace GraphStyles
{
namespace
{
// Style numbers in the project's table.
constexpr int cWhite8BoldStyle = 112;
constexpr int cWhite9BoldStyle = 114;
} // namespace

sFontStyle LabelStyle8()
{
    // Style numbers count from 1 and the table from 0, so style 112 is read at index 111.
    return cProjectFontManager::Instance()->mStyles[cWhite8BoldStyle - 1];
}

sFontStyle LabelStyle9()
{
    return cProjectFontManager::Instance()->mStyles[cWhite9BoldStyle - 1];
}

QBrush SilverBrush(const QSizeF& size)
{
    return cProjectGradients::FS_SilverGradent().CreateBrush(size);
}

void MakeDynamicsPens(const QString& style, QPen& curve, QPen& shade)
{
    const double s = cScreenScaling::GetScalingFactor();
    const bool east = style.contains(QStringLiteral("East"));
    const double width = east ? s : 2 * s;
    curve = QPen(east ? EastCurveBlue() : CurveBlue(), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    shade = QPen(ShadeGrey(), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void DrawHandle(QPainter& painter, QPoint centre, QColor colour, bool selected, int selectedAlpha)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The radius is cut to whole pixels: at a scaling of 1.3 it is 10, not 10.4.
    const int r = int(8 * s);
    painter.setPen(QPen(colour, 2 * s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QColor fill = Qt::transparent;
    if (selected)
    {
        fill = colour.lighter(150);
        fill.setAlpha(selectedAlpha);
    }
    painter.setBrush(fill);
    painter.drawEllipse(QRect(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
}

void DrawThresholdMarker(QPainter& painter, int y, QColor colour, double inset)
{
    const double s = cScreenScaling::GetScalingFactor();
    painter.setPen(QPen(colour, 2 * s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::transparent);
    // At scaling 1 and inset 0 the tip is (1, y) and the base runs from (6, y - 5) to (6, y + 5).
    const QPoint tip(int(s + inset), y);
    const QPoint top(int(6 * s + inset), int(y - 5 * s));
    const QPoint bottom(int(6 * s + inset), int(y + 5 * s));
    painter.drawLine(top, tip);
    painter.drawLine(top, bottom);
    painter.drawLine(bottom, tip);
}
} // namespace GraphStyles
