#pragma once

// What the processing graphs share of the project's looks: their label
// styles, the dynamics graphs' colours and pens, and the silver border.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPoint>
#include <QSizeF>
#include <QString>

class QPainter;

namespace GraphStyles
{
// The project styles pairing the scaled 8- and 9-point bold fonts with white.
sFontStyle LabelStyle8();
sFontStyle LabelStyle9();

// The silver border's brush for an area of that size.
QBrush SilverBrush(const QSizeF& size);

// The dynamics graphs' colours.
inline QColor ScaleBackground()
{
    return QColor(11, 11, 11);
}
inline QColor ScaleGrid()
{
    return QColor(29, 29, 29);
}
inline QColor CurveBlue()
{
    return QColor(0, 174, 239);
}
inline QColor EastCurveBlue()
{
    return QColor(107, 198, 255);
}
inline QColor ShadeGrey()
{
    return QColor(82, 87, 92);
}
inline QColor DuckerFill()
{
    return QColor(0, 174, 239, 102);
}
inline QColor BypassedFill()
{
    return QColor(82, 87, 92, 150);
}
inline QColor ThresholdYellow()
{
    return QColor(255, 242, 0);
}
inline QColor DepthRed()
{
    return QColor(237, 28, 36);
}

// The curve and shade pens of a style: a style naming "East" draws the
// lighter blue, both pens one scaled pixel wide; any other the blue, two wide.
void MakeDynamicsPens(const QString& style, QPen& curve, QPen& shade);

// A handle: a circle of radius 8 design pixels in its colour, filled with
// the colour lightened (at that alpha) when selected.
void DrawHandle(QPainter& painter, QPoint centre, QColor colour, bool selected, int selectedAlpha = 150);
// The threshold marker: a triangle at the left edge pointing at y, inset by inset.
void DrawThresholdMarker(QPainter& painter, int y, QColor colour, double inset);
} // namespace GraphStyles
