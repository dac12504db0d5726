#pragma once

// What the painting tests compare pixels with: a colour within a tolerance
// on every channel, a readable form of a colour for failure messages, and a
// colour drawn at its alpha over an opaque one.

#include <QColor>
#include <QString>

#include <cstdlib>
#include <string>

namespace ColourProbe
{
inline bool Near(QColor actual, QColor expected, int tolerance = 3)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

inline std::string Describe(QColor c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()).toStdString();
}

// The colour at its alpha over an opaque background; opaque.
inline QColor Over(QColor colour, QColor background)
{
    const double a = colour.alphaF();
    return QColor(qRound(colour.red() * a + background.red() * (1 - a)),
                  qRound(colour.green() * a + background.green() * (1 - a)),
                  qRound(colour.blue() * a + background.blue() * (1 - a)));
}
} // namespace ColourProbe
