/*
 * Computes the colour a translucent fill leaves on another, blends and halves colours, and
 * compares two pixmaps by their pixels.
 */
#pragma once

// Expected colours where painters lay translucent fills over each other,
// and whole-image comparison of two pixmaps.

#include <QColor>
#include <QImage>
#include <QPixmap>

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

namespace CompositingTest
{
// Straight-alpha "source over".
inline QColor Over(QColor top, QColor bottom)
{
    const double at = top.alphaF();
    const double ab = bottom.alphaF() * (1.0 - at);
    const double a = at + ab;
    // Two fully transparent colours give a = 0, which the division below could not take.
    if (a <= 0.0)
        return QColor(0, 0, 0, 0);
    // White at alpha 80 over opaque 11 gives 80 + 11 x 175 / 255 = 87.55, rounded to 88.
    auto mix = [&](int t, int b) { return qRound((t * at + b * ab) / a); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue()),
                  qRound(a * 255));
}

inline QColor Lerp(QColor from, QColor to, double t)
{
    // t is not clamped: 0 gives from, 1 gives to, and values outside extrapolate.
    auto mix = [&](int a, int b) { return qRound(a + (b - a) * t); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()),
                  mix(from.alpha(), to.alpha()));
}

inline QColor HalfAlpha(QColor colour)
{
    // Integer division rounds down, so 255 becomes 127.
    colour.setAlpha(colour.alpha() / 2);
    return colour;
}

inline bool SameImage(const QPixmap& a, const QPixmap& b)
{
    return a.size() == b.size() && cPictureWork::Converted(a.toImage(), QImage::Format_ARGB32) ==
                                       cPictureWork::Converted(b.toImage(), QImage::Format_ARGB32);
}
} // namespace CompositingTest
