/*
 * Converts between frequency words and x positions, and paints grid lines and axis legends for
 * graphs that supply their own axis conversions as functions. The functions keep no state: what
 * they need comes in as arguments, and drawing goes straight to the caller's painter. Legend
 * painting and the reported legend boxes share one position helper, so the two agree.
 */
#include "QtGUIComponents/Widgets/Drawing/GainFreqGraphScale.h"

#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace GainFreqGraphScale
{
// The span must not be zero, so last has to differ from first. With first 100, last 300 and width
// 400, word 150 lies at 50 * 400 / 200 = 100. Words outside the span give an x outside the width.
double XOfWord(unsigned short word, unsigned short first, unsigned short last, int width)
{
    return (int(word) - int(first)) * width / double(last - first);
}

unsigned short WordOfX(double x, unsigned short first, unsigned short last, int width)
{
    if (width <= 0)
        return first;
    // On the same axis x = 100 gives 100 + 200 * 100 / 400 = 150. The result is not held between
    // first and last: x = -40 gives 80.
    const double word = std::trunc(first + (last - first) * x / width);
    // Clamped before the cast, because converting a double outside the target's range is
    // undefined.
    return (unsigned short)std::clamp(word, 0.0, 65535.0);
}

void PaintGridLines(QPainter& painter, const sGainFreqGraphLineData* lines, const sGraphStyleData& style,
                    const std::function<double(unsigned short)>& xOfWord, const std::function<double(double)>& yOfGain,
                    double gainLeft, double gainRight, double freqBottom)
{
    if (!lines)
        return;
    // Major lines come second so that they cover minor ones at the same place. The painter is left
    // with the major colour as its pen.
    const auto draw = [&](const QColor& colour, const unsigned short* freqs, int numFreqs, const int* gains,
                          int numGains) {
        painter.setPen(colour);
        for (int i = 0; i < numFreqs; ++i)
        {
            const double x = xOfWord(freqs[i]);
            painter.drawLine(QLineF(x, 0, x, freqBottom));
        }
        for (int i = 0; i < numGains; ++i)
        {
            const double y = yOfGain(gains[i]);
            painter.drawLine(QLineF(gainLeft, y, gainRight, y));
        }
    };
    draw(style.mMinorLineColour, lines->mFreqLines, lines->mNumFreqLines, lines->mGainLines, lines->mNumGainLines);
    draw(style.mMajorLineColour, lines->mMajorFreqLines, lines->mNumMajorFreqLines, lines->mMajorGainLines,
         lines->mNumMajorGainLines);
}

int WidestLegend(const QFontMetrics& metrics, const sGraphLegend* legends, int count)
{
    // No legends give a width of 0.
    int widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(legends[i].mText));
    return widest;
}

namespace
{
int FreqLegendLeft(const QFontMetrics& metrics, const sGraphLegend& legend,
                   const std::function<double(unsigned short)>& xOfWord)
{
    // Both halves are cut to whole pixels: a column at 100.7 with a text 25 wide starts at 100 -
    // 12 = 88.
    return int(xOfWord((unsigned short)legend.mValue)) - metrics.horizontalAdvance(legend.mText) / 2;
}
} // namespace

void PaintFreqLegends(QPainter& painter, const QFontMetrics& metrics, const sGraphLegend* legends, int count,
                      const std::function<double(unsigned short)>& xOfWord, int baseline)
{
    for (int i = 0; i < count; ++i)
        PaintedTexts::Draw(painter, FreqLegendLeft(metrics, legends[i], xOfWord), baseline, legends[i].mText);
}

std::vector<QRect> FreqLegendPlaces(const QFontMetrics& metrics, const sGraphLegend* legends, int count,
                                    const std::function<double(unsigned short)>& xOfWord, int baseline)
{
    std::vector<QRect> places;
    // The boxes keep the order of the legends. For a left edge of 88, width 25, ascent 10, descent
    // 3 and baseline 50, the box is at (87, 39) and measures 27 x 15.
    for (int i = 0; i < count; ++i)
        places.emplace_back(FreqLegendLeft(metrics, legends[i], xOfWord) - 1, baseline - metrics.ascent() - 1,
                            metrics.horizontalAdvance(legends[i].mText) + 2, metrics.ascent() + metrics.descent() + 2);
    return places;
}

void PaintGainLegends(QPainter& painter, const QFontMetrics& metrics, const sGraphLegend* legends, int count,
                      const std::function<double(double)>& yOfGain, int right, int ascent)
{
    for (int i = 0; i < count; ++i)
    {
        const sGraphLegend& legend = legends[i];
        // The row and the half ascent are added before the cut to an int: a row at 40.6 with
        // ascent 11 gives 40.6 + 5, so baseline 45.
        PaintedTexts::Draw(painter, right - metrics.horizontalAdvance(legend.mText),
                           int(yOfGain(legend.mValue) + ascent / 2), legend.mText);
    }
}
} // namespace GainFreqGraphScale
