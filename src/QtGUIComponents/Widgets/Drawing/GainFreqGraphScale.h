#pragma once

// What the gain-over-frequency graphs share: the frequency-word axis over a
// width, and what they paint into their scale pixmaps (the grid lines of a
// line record, minor then major, and the axis legends), each graph giving its
// own axis conversions and edges. The painting is the GUI thread's.

#include <QRect>

#include <functional>
#include <vector>

class QFontMetrics;
class QPainter;
struct sGainFreqGraphLineData;
struct sGraphLegend;
struct sGraphStyleData;

namespace GainFreqGraphScale
{
// A frequency-word axis from first to last over width pixels: the x of a
// word, and the word of an x (truncated, kept within 0 to 65535; first for a
// width of 0 or less).
double XOfWord(unsigned short word, unsigned short first, unsigned short last, int width);
unsigned short WordOfX(double x, unsigned short first, unsigned short last, int width);

// A frequency word's vertical line from the top down to freqBottom, a gain's
// (whole dB) horizontal line from gainLeft to gainRight; minor lines in the
// style's minor colour, then major lines in its major colour. Null draws nothing.
void PaintGridLines(QPainter& painter, const sGainFreqGraphLineData* lines, const sGraphStyleData& style,
                    const std::function<double(unsigned short)>& xOfWord, const std::function<double(double)>& yOfGain,
                    double gainLeft, double gainRight, double freqBottom);

// The widest of the legends' texts.
int WidestLegend(const QFontMetrics& metrics, const sGraphLegend* legends, int count);

// Frequency legends (words) centred on their column, on the baseline.
void PaintFreqLegends(QPainter& painter, const QFontMetrics& metrics, const sGraphLegend* legends, int count,
                      const std::function<double(unsigned short)>& xOfWord, int baseline);

// The places the frequency legends take when painted as above: each text's
// box, a pixel wider on every side.
std::vector<QRect> FreqLegendPlaces(const QFontMetrics& metrics, const sGraphLegend* legends, int count,
                                    const std::function<double(unsigned short)>& xOfWord, int baseline);

// Gain legends (whole dB) right-aligned to x = right, their baseline half
// the ascent below their row (the half taken in integers).
void PaintGainLegends(QPainter& painter, const QFontMetrics& metrics, const sGraphLegend* legends, int count,
                      const std::function<double(double)>& yOfGain, int right, int ascent);
} // namespace GainFreqGraphScale
