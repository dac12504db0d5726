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
bool Near(QColor actual, QColor expected, int tolerance = 3);

// Empty when the pictures are the same pixel for pixel; else where and how
// they first differ.
std::string FirstDifference(const QImage& actual, const QImage& expected);

std::string Describe(QColor c);

// The colour at its alpha over an opaque background; opaque.
QColor Over(QColor colour, QColor background);
// The contrast ratio of two opaque colours, from 1 (alike) to 21 (black
// and white), by their relative luminance (the sRGB channels made linear).
double Contrast(QColor a, QColor b);

// How a text reads in a picture: its strongest ink against the middle of its
// box's colours (the ground, which most of a line's box shows); 0 for a box
// outside the picture.
double ReadsAt(const QImage& picture, const QRect& box);

// How many pixels of a box stand out of its ground (the colour at its top
// left corner) by more than the tolerance: the ink of a text drawn there.
int InkIn(const QImage& picture, const QRect& box, int tolerance);

// Whether every pixel inside a one-pixel edge is of one colour: a stand-in's
// look, whatever its edge.
bool IsFlatInAnEdge(const QImage& image);
} // namespace ColourProbe
