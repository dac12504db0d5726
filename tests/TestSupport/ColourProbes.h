#pragma once

// What the painting tests compare pixels with: a colour within a tolerance
// on every channel, a readable form of a colour for failure messages, a
// colour drawn at its alpha over an opaque one, how well one colour reads on
// another, whether a picture is a flat stand-in, and the first pixel where
// two pictures differ.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace ColourProbe
{
inline bool Near(QColor actual, QColor expected, int tolerance = 3)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

// Empty when the pictures are the same pixel for pixel; else where and how
// they first differ.
inline std::string FirstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size() || actual.format() != expected.format())
        return "size or format differs";
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .toStdString();
    return std::string();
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
// The contrast ratio of two opaque colours, from 1 (alike) to 21 (black
// and white), by their relative luminance (the sRGB channels made linear).
inline double Contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a text reads in a picture: its strongest ink against the middle of its
// box's colours (the ground, which most of a line's box shows); 0 for a box
// outside the picture.
inline double ReadsAt(const QImage& picture, const QRect& box)
{
    std::vector<QColor> colours;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (picture.rect().contains(x, y))
                colours.push_back(picture.pixelColor(x, y));
    if (colours.empty())
        return 0;
    std::vector<QColor> sorted = colours;
    std::sort(sorted.begin(), sorted.end(),
              [](const QColor& a, const QColor& b) { return qGray(a.rgb()) < qGray(b.rgb()); });
    const QColor ground = sorted[sorted.size() / 2];
    double best = 0;
    for (const QColor& colour : colours)
        best = std::max(best, Contrast(colour, ground));
    return best;
}

// How many pixels of a box stand out of its ground (the colour at its top
// left corner) by more than the tolerance: the ink of a text drawn there.
inline int InkIn(const QImage& picture, const QRect& box, int tolerance)
{
    const QColor ground = picture.pixelColor(box.topLeft());
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink += Near(picture.pixelColor(x, y), ground, tolerance) ? 0 : 1;
    return ink;
}

// Whether every pixel inside a one-pixel edge is of one colour: a stand-in's
// look, whatever its edge.
inline bool IsFlatInAnEdge(const QImage& image)
{
    const int inset = image.width() > 2 && image.height() > 2 ? 1 : 0;
    const QRgb first = image.pixel(inset, inset);
    for (int y = inset; y < image.height() - inset; ++y)
        for (int x = inset; x < image.width() - inset; ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}
} // namespace ColourProbe
