#pragma once

// What makes a shown text readable: its letters at least cSmallestPixels
// high (the font's size in the pixels of the screen it is shown on), and its
// colour at least cLeastContrast times as bright as what is under it, or
// that much darker (the ratio of the two colours' relative luminances, each
// plus 0.05, as the web's accessibility guidelines measure it).

#include <QColor>
#include <QString>

class QFont;
class QImage;
class QRect;
struct sFont;

namespace TextLegibility
{
inline constexpr double cSmallestPixels = 8.0;
inline constexpr double cLeastContrast = 3.0;
// Two texts side by side on one line leave at least this many pixels
// between their letters, or they read as one word ("1k251k6"): a letter's
// edge pixels blur a pixel past its measured width.
inline constexpr double cLeastGap = 2.0;

// The colour's relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);
// The lighter colour's luminance plus 0.05 over the darker's: 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// A text of the colour as it shows over the ground: its alpha blends it.
QColor Over(const QColor& text, const QColor& ground);
// The colour of what is under a text painted over the rectangle of the
// picture: the colour most of its pixels have, leaving out those of the
// text's own colour and those blended half way to it, which its letters
// paint. Invalid where the rectangle holds no pixel of the picture.
QColor GroundOf(const QImage& picture, const QRect& rect, const QColor& text);
// The text's colour where it reads at cLeastContrast over the ground;
// otherwise the least mix of it with white, or with black, that does (in
// hundredths of the way). A colour not shown (no alpha) stays as it is.
QColor ReadableOn(const QColor& text, const QColor& ground);

// The least point size whose letters the platform draws cSmallestPixels
// high, at its dots per inch.
int LeastReadablePoints();
// ScaleFont, and a font that the scale takes under the readable size raised
// to it: the sizes of a small screen's scale stay readable.
void ScaleFontReadably(sFont& destination, const QFont& source, float scale);
// Whether the font set's font made from the base font at the screen's font
// scale was raised to the readable size: a box laid out for the scaled size
// may need more room for it.
bool RaisedToReadable(const QFont& shown, const QFont& base);

// What is wrong with a text drawn so many pixels high: empty for nothing.
QString SizeFault(double pixels);
// What is wrong with a text of the colour over the ground: empty for
// nothing (and for a ground not known).
QString ContrastFault(const QColor& text, const QColor& ground);
} // namespace TextLegibility
