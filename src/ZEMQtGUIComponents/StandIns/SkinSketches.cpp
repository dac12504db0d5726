// The skin's sketches and labels: the line font's texts, logos in engraved
// capitals, the strip view types, the East page kinds and the scene-safes
// matrix. Letters are stroked from a small line font, so the writer needs no
// font files.

#include "ZEMQtGUIComponents/StandIns/SkinDrawings.h"
#include "ZEMQtGUIComponents/StandIns/StandInPictures.h"

#include <QLatin1String>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>

namespace SkinDrawings
{
namespace
{
// The capitals on a grid 4 wide and 6 high: strokes of points, a stroke
// ended by ';'.
const struct
{
    // Matched against a character's Latin-1 code. A character with no row here, such as a
    // lowercase letter, leaves a blank of a letter's full width.
    char mLetter;
    // Pairs of x and y, y running down from the top, with single spaces between the numbers
    // because StrokeText splits on them. "0 6 0 0 4 6 4 0" is the N: up the left side, down the
    // diagonal, up the right side.
    const char* mStrokes;
} cLetters[] = {
    {'A', "0 6 0 2 2 0 4 2 4 6;0 3.5 4 3.5"},
    {'B', "0 0 0 6 3 6 4 5 4 4 3 3 0 3;0 0 3 0 4 1 4 2 3 3"},
    {'C', "4 0.5 3 0 1 0 0 1 0 5 1 6 3 6 4 5.5"},
    {'D', "0 0 0 6 2.5 6 4 4.5 4 1.5 2.5 0 0 0"},
    {'E', "4 0 0 0 0 6 4 6;0 3 3 3"},
    {'F', "4 0 0 0 0 6;0 3 3 3"},
    {'G', "4 0.5 3 0 1 0 0 1 0 5 1 6 3 6 4 5 4 3.5 2 3.5"},
    {'H', "0 0 0 6;4 0 4 6;0 3 4 3"},
    {'I', "2 0 2 6;1 0 3 0;1 6 3 6"},
    {'K', "0 0 0 6;4 0 0 3.5;1.2 2.8 4 6"},
    {'L', "0 0 0 6 4 6"},
    {'N', "0 6 0 0 4 6 4 0"},
    {'O', "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0"},
    {'Q', "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0;2.5 4.5 4.2 6.2"},
    {'R', "0 6 0 0 3 0 4 1 4 2 3 3 0 3;2 3 4 6"},
    {'S', "4 0.5 3 0 1 0 0 1 0 2 1 3 3 3 4 4 4 5 3 6 1 6 0 5.5"},
    {'T', "0 0 4 0;2 0 2 6"},
    {'U', "0 0 0 5 1 6 3 6 4 5 4 0"},
    {'X', "0 0 4 6;4 0 0 6"},
    {'Y', "0 0 2 3 4 0;2 3 2 6"},
    {'M', "0 6 0 0 2 3 4 0 4 6"},
    {'P', "0 6 0 0 3 0 4 1 4 2 3 3 0 3"},
    {'V', "0 0 2 6 4 0"},
    {'W', "0 0 1 6 2 3 3 6 4 0"},
    {'0', "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0"},
    {'1', "1 1 2 0 2 6;1 6 3 6"},
    {'2', "0 1 1 0 3 0 4 1 4 2 0 6 4 6"},
    {'3', "0 0.5 1 0 3 0 4 1 4 2 3 3 4 4 4 5 3 6 1 6 0 5.5;1.5 3 3 3"},
    {'4', "3 6 3 0 0 4 4 4"},
    {'5', "4 0 0 0 0 3 3 3 4 4 4 5 3 6 0 6"},
    {'6', "3.5 0 1 0 0 1.5 0 5 1 6 3 6 4 5 4 4 3 3 0 3"},
    {'7', "0 0 4 0 1.5 6"},
    {'8', "1 0 3 0 4 1 4 2 3 3 1 3 0 2 0 1 1 0;1 3 0 4 0 5 1 6 3 6 4 5 4 4 3 3"},
    {'9', "4 3 1 3 0 2 0 1 1 0 3 0 4 1 4 5 3 6 0.5 6"},
    {'-', "1 3 3 3"},
    {'+', "0.5 3 3.5 3;2 1.5 2 4.5"},
    {'/', "0.5 6 3.5 0"},
    {'.', "1.8 5.7 2.2 5.7"},
};

// The sketches' inks are fixed while the face behind them takes the caller's colour, so they read
// only on a dark face.
const QColor cSketchLine(200, 205, 212);
const QColor cSketchDim(110, 116, 126);
const QColor cSketchAccent(90, 200, 250);
const QColor cMeterGreen(76, 217, 100);
const QColor cMeterAmber(255, 204, 0);
const QColor cMeterRed(255, 69, 58);

// Dash patterns set on this pen count in pen widths: {3, 3} at the default 1.5 gives dashes and
// gaps of 4.5, before the round caps lengthen each dash.
QPen SketchPen(QColor colour, qreal width = 1.5)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A rounded dark face with a faint lit edge at the top.
void SketchFace(QPainter& painter, QRectF box, QColor colour, qreal radius)
{
    // With no outline the two fills cover exactly their boxes, so the bezel shows as an even
    // one-pixel rim. The inner radius is one less to keep that rim even round the corners.
    painter.setPen(Qt::NoPen);
    painter.setBrush(cBezel);
    painter.drawRoundedRect(box, radius, radius);
    painter.setBrush(colour);
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    painter.setPen(SketchPen(colour.lighter(150), 1));
    // At 1.5 down, a line one wide fills the first pixel row inside the rim. It stops a radius
    // short of both sides, clear of the rounded corners.
    painter.drawLine(QPointF(box.left() + radius, box.top() + 1.5), QPointF(box.right() - radius, box.top() + 1.5));
}

// A knob seen from above with its pointer turned to `degrees` from the top.
void SketchKnob(QPainter& painter, QPointF middle, qreal r, qreal degrees)
{
    painter.setPen(SketchPen(cSketchDim, 1));
    painter.setBrush(QColor(24, 26, 30));
    painter.drawEllipse(middle, r, r);
    // Degrees turn clockwise from the top: sine goes right, and the cosine is negated because y
    // runs down. At -120 with r = 10 the pointer ends about 7.4 left of and 4.25 below the middle.
    const qreal a = degrees * 3.14159265358979 / 180.0;
    painter.setPen(SketchPen(cSketchAccent, 1.5));
    painter.drawLine(middle, middle + QPointF(r * 0.85 * std::sin(a), -r * 0.85 * std::cos(a)));
}

// A compressor's transfer curve (1:1 to the knee, flatter above) or a
// gate's (steep below the threshold, 1:1 above) in a small graph.
void SketchCurve(QPainter& painter, QRectF graph, bool gate)
{
    painter.setPen(SketchPen(cSketchDim, 1));
    painter.setBrush(QColor(20, 22, 26));
    painter.drawRect(graph);
    painter.setPen(SketchPen(cSketchAccent, 1.5));
    const QPointF bottomLeft = graph.bottomLeft();
    // The same share of width and height puts the knee on the graph's diagonal, which is the 1:1
    // line.
    const QPointF knee(graph.left() + graph.width() * (gate ? 0.45 : 0.55),
                       graph.bottom() - graph.height() * (gate ? 0.45 : 0.55));
    if (gate)
    {
        // The gate rises 0.45 of the height over 0.12 of the width, nearly four times as steep as
        // 1:1, then follows the diagonal to the top right corner.
        painter.drawLine(QPointF(knee.x() - graph.width() * 0.12, bottomLeft.y()), knee);
        painter.drawLine(knee, graph.topRight());
    }
    else
    {
        painter.drawLine(bottomLeft, knee);
        // Above its knee the compressor gains 0.15 of the height over the remaining 0.45 of the
        // width, a slope of one third, as at a ratio of 3:1.
        painter.drawLine(knee, QPointF(graph.right(), knee.y() - graph.height() * 0.15));
    }
}
} // namespace

// Letters 4 grid units wide and 2 apart, a space 4.
qreal TextUnits(const QString& text)
{
    qreal units = 0;
    // A letter counts its gap with it, a space has none of its own. StrokeText must advance by the
    // same 6 and 4, or centred texts would sit off the middle.
    for (const QChar c : text)
        units += c == QLatin1Char(' ') ? 4 : 6;
    // The last letter's gap is taken off, so "FX" is 10 units and "DIGI Q" 32. An empty text would
    // come to -2 and is held at 0.
    return std::max<qreal>(0, units - 2);
}

// Leaves its own pen and an empty brush on the painter, so a caller that draws on afterwards has
// to set both again or save the painter first.
void StrokeText(QPainter& painter, const QString& text, QPointF topLeft, qreal height, QColor colour)
{
    const qreal unit = height / 6.0;
    // The box is in the painter's current coordinates: a translation, scale or rotation set by the
    // caller, as in CentredText and DrawLogo, is not worked into it.
    StandInPictures::NoteWords(painter, text, QRectF(topLeft, QSizeF(TextUnits(text) * unit, height)), height, colour);
    // The stroke thickens with the letters, 2 at a height of 13, and stays at 1 below 6.5 so that
    // small texts don't fade.
    painter.setPen(QPen(colour, std::max<qreal>(1.0, height / 6.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    qreal x = topLeft.x();
    for (const QChar c : text)
    {
        for (const auto& letter : cLetters)
        {
            // A space has no row, and a character outside Latin-1 converts to 0, which matches
            // none: both draw nothing and only move x on.
            if (letter.mLetter != c.toLatin1())
                continue;
            for (const QString& stroke : QString::fromLatin1(letter.mStrokes).split(QLatin1Char(';')))
            {
                const QStringList numbers = stroke.split(QLatin1Char(' '));
                QPainterPath path;
                // Takes the numbers two at a time; the first pair starts the stroke and the others
                // extend it. Testing i + 1 keeps a lone last number from being read as a pair.
                for (int i = 0; i + 1 < numbers.size(); i += 2)
                {
                    const QPointF at(x + numbers[i].toDouble() * unit, topLeft.y() + numbers[i + 1].toDouble() * unit);
                    if (i == 0)
                        path.moveTo(at);
                    else
                        path.lineTo(at);
                }
                painter.drawPath(path);
            }
        }
        x += (c == QLatin1Char(' ') ? 4 : 6) * unit;
    }
}

void CentredText(QPainter& painter, const QString& text, QRectF box, qreal height, QColor colour, qreal least)
{
    // The width is units times height / 6, so this is the height at which the text just fills the
    // box. "ALL" is 16 units, so a box 62 wide allows 23.25.
    qreal fit = std::min(height, box.width() / TextUnits(text) * 6.0);
    // With the default least of 0 this stays at 0 and the text simply shrinks to fit. Otherwise
    // the minimum is itself capped by the asked height and by the box.
    const qreal wanted = std::min({least, height, box.height()});
    if (wanted > fit)
    {
        // For a fit of 8 and a wanted height of 10 the letters are drawn 10 high at 0.8 of their
        // width. For a fit of 5 the ratio 0.5 is held at cNarrowest.
        const qreal narrowed = std::max(fit / wanted, cNarrowest);
        // Once the narrowing has reached its limit the height gives way instead: a fit of 5 at 0.7
        // gives about 7.1, not the wanted 10, and the text still just fills the box's width.
        const qreal tall = std::min(wanted, fit / narrowed);
        const qreal width = TextUnits(text) * tall / 6.0 * narrowed;
        painter.save();
        // The move comes before the scale, so that it counts in the box's own units. The text then
        // starts at the origin, where the narrowing can't shift it.
        painter.translate(box.center().x() - width / 2, box.center().y() - tall / 2);
        painter.scale(narrowed, 1);
        StrokeText(painter, text, QPointF(0, 0), tall, colour);
        painter.restore();
        return;
    }
    const qreal width = TextUnits(text) * fit / 6.0;
    StrokeText(painter, text, QPointF(box.center().x() - width / 2, box.center().y() - fit / 2), fit, colour);
}

namespace
{
// The relative luminance of a colour, as contrast ratios take it.
double Luminance(QColor colour)
{
    // Undoes the sRGB curve of one channel between 0 and 1. The weights below hold for linear
    // light, so they can't be applied to the stored values directly.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}
double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Runs from 1 for equal colours to 21 for black against white, in either order of the
    // arguments. The 0.05 also keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

// A light text on a dark face, a dark one on a light face: whichever stands
// out of it more (a mid grey face takes the dark one).
QColor TextOn(QColor face)
{
    const QColor dark(32, 35, 40);
    const QColor light(230, 232, 234);
    // A grey of 128 stands about 4.0 from the dark ink and 3.2 from the light one, so it takes the
    // dark. A tie goes to the dark too.
    return Contrast(dark, face) >= Contrast(light, face) ? dark : light;
}

void DrawLogo(QPainter& painter, QSize size, QColor colour, const QString& path)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF plate(0, 0, w, h);
    const qreal radius = std::min(w, h) * 0.2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(150));
    painter.drawRoundedRect(plate, radius, radius);
    painter.setBrush(colour);
    // The face is inset half a pixel at the top left and a whole one at the bottom right, so the
    // darker plate beneath shows more on the lower right, like a raised edge.
    painter.drawRoundedRect(plate.adjusted(0.5, 0.5, -1, -1), radius, radius);
    const QColor ink = TextOn(colour);
    if (path.contains(QLatin1String("Waves")))
    {
        // The wave mark: three waves one above the other.
        painter.setBrush(Qt::NoBrush);
        for (int row = 0; row < 3; ++row)
        {
            QPainterPath wave;
            // The waves lie at 0.3, 0.5 and 0.7 of the height. Each swings 0.07 either way, which
            // leaves a gap between neighbours even with the pen's width.
            const qreal y0 = h * (0.3 + 0.2 * row);
            for (int i = 0; i <= 60; ++i)
            {
                const qreal x = w * (0.12 + 0.76 * i / 60.0);
                // Two full periods over 60 short segments, 30 to a period, which is fine enough to
                // look curved.
                const QPointF at(x, y0 + h * 0.07 * std::sin(i / 60.0 * 4 * 3.14159265358979));
                if (i == 0)
                    wave.moveTo(at);
                else
                    wave.lineTo(at);
            }
            painter.setPen(SketchPen(row == 1 ? cSketchAccent : ink, h * 0.045));
            painter.drawPath(wave);
        }
        return;
    }
    // The name used when no test below matches. The order of the tests matters: "NonConstQ"
    // contains "ConstQ" and "GateDucker" contains "Ducker", so the longer names have to come
    // first.
    QString name = QStringLiteral("RTA");
    if (path.contains(QLatin1String("NonConstQ")))
        name = QStringLiteral("NON-CONST Q");
    else if (path.contains(QLatin1String("ConstQ")))
        name = QStringLiteral("CONST Q");
    else if (path.contains(QLatin1String("DigiQ")))
        name = QStringLiteral("DIGI Q");
    else if (path.contains(QLatin1String("Hybrid")))
        name = QStringLiteral("HYBRID");
    else if (path.contains(QLatin1String("GateDucker")))
        name = QStringLiteral("GATE DUCKER");
    else if (path.contains(QLatin1String("Ducker")))
        name = QStringLiteral("DUCKER");
    if (h > w)
    {
        // A tall badge reads from the bottom up, its name at the top end.
        painter.save();
        painter.translate(0, h);
        // From the bottom left corner, x now runs up the badge and y runs across it from left to
        // right.
        painter.rotate(-90);
        const qreal letters = w * 0.5;
        const qreal length = TextUnits(name) * letters / 6.0;
        // The name ends 0.4 of the width below the top. On a badge 20 by 100, "HYBRID" is 10 high
        // and about 56.7 long, so it starts at 35.3. The length is not fitted to the badge.
        StrokeText(painter, name, QPointF(h - length - w * 0.4, (w - letters) / 2), letters, ink);
        painter.restore();
        return;
    }
    // On a plate 120 by 30 the box is 90 wide. "RTA" gets the full 18, while "NON-CONST Q" at 62
    // units shrinks to about 8.7.
    CentredText(painter, name, plate.adjusted(h * 0.5, h * 0.15, -h * 0.5, -h * 0.15), h * 0.6, ink);
}

void DrawViewSketch(QPainter& painter, QSize size, QColor colour, const QString& path)
{
    const qreal w = size.width();
    const qreal h = size.height();
    SketchFace(painter, QRectF(0, 0, w, h), colour, 4);
    const QRectF inner(5, 5, w - 10, h - 10);
    if (path.contains(QLatin1String("Meters")))
    {
        // Meter bars lit green, amber at the top of the loudest.
        const qreal levels[] = {0.55, 0.8, 0.4, 0.95, 0.7, 0.5, 0.85, 0.3};
        const qreal bar = inner.width() / 8.0;
        for (int i = 0; i < 8; ++i)
        {
            const QRectF slot(inner.left() + i * bar + 1, inner.top(), bar - 2, inner.height());
            painter.fillRect(slot, QColor(20, 22, 26));
            const qreal lit = slot.height() * levels[i];
            painter.fillRect(QRectF(slot.left(), slot.bottom() - lit, slot.width(), lit), cMeterGreen);
            // The tip lies over the top of the green bar, 0.12 of the slot high. Of the levels
            // above, 0.8 and 0.85 get amber and 0.95 red.
            if (levels[i] > 0.75)
                painter.fillRect(QRectF(slot.left(), slot.bottom() - lit, slot.width(), slot.height() * 0.12),
                                 levels[i] > 0.9 ? cMeterRed : cMeterAmber);
        }
        return;
    }
    if (path.contains(QLatin1String("ValueOnly")))
    {
        // Rows of value boxes.
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i)
            {
                // Insets of 1 at the sides and 2 above and below leave gaps of 2 between columns
                // and 4 between rows.
                const QRectF box(inner.left() + i * inner.width() / 4 + 1, inner.top() + row * inner.height() / 2 + 2,
                                 inner.width() / 4 - 2, inner.height() / 2 - 4);
                painter.setPen(SketchPen(cSketchDim, 1));
                painter.setBrush(QColor(20, 22, 26));
                painter.drawRect(box);
                painter.setPen(SketchPen(cSketchLine, 1.5));
                painter.drawLine(QPointF(box.left() + 4, box.center().y()), QPointF(box.right() - 4, box.center().y()));
            }
        return;
    }
    // PEQ graphs: one per band side by side, or one graph with every band.
    const bool unified = path.contains(QLatin1String("Unified"));
    // A path with none of the tested words also ends here, as four separate graphs.
    const int graphs = unified ? 1 : 4;
    for (int i = 0; i < graphs; ++i)
    {
        const QRectF graph(inner.left() + i * inner.width() / graphs + 1, inner.top(), inner.width() / graphs - 2,
                           inner.height());
        painter.setPen(SketchPen(cSketchDim, 1));
        painter.setBrush(QColor(20, 22, 26));
        painter.drawRect(graph);
        painter.setPen(SketchPen(cSketchAccent, 1.5));
        QPainterPath curve;
        for (int k = 0; k <= 40; ++k)
        {
            // The position across the graph from 0 to 1. Each bell below is a Gaussian around its
            // centre: separate graphs alternate boost and cut at 0.5, the single one has boosts at
            // 0.25 and 0.85 and a cut at 0.6.
            const qreal t = k / 40.0;
            qreal y = 0;
            if (unified)
                y = 0.3 * std::exp(-std::pow((t - 0.25) / 0.08, 2)) - 0.25 * std::exp(-std::pow((t - 0.6) / 0.1, 2)) +
                    0.2 * std::exp(-std::pow((t - 0.85) / 0.07, 2));
            else
                y = (i % 2 == 0 ? 0.3 : -0.3) * std::exp(-std::pow((t - 0.5) / 0.15, 2));
            // Subtracting makes a boost go up: 0.3 peaks at a fifth of the height from the top.
            const QPointF at(graph.left() + t * graph.width(), graph.center().y() - y * graph.height());
            if (k == 0)
                curve.moveTo(at);
            else
                curve.lineTo(at);
        }
        // The brush is still the graph's ground colour, so the fill that drawPath adds between the
        // curve and its chord doesn't show.
        painter.drawPath(curve);
    }
}

void DrawEastTile(QPainter& painter, QSize size, QColor colour, const QString& path)
{
    const qreal w = size.width();
    const qreal h = size.height();
    SketchFace(painter, QRectF(0, 0, w, h), colour, 5);
    const qreal r = w * 0.2;
    // Shares the height from top to 8 above the bottom into equal steps with a knob in the middle
    // of each. The pointers turn 60 degrees further each time, from -120. The radius follows the
    // width alone, so a low tile brings the knobs closer together.
    const auto knobs = [&](qreal top, int count) {
        const qreal step = (h - 8 - top) / count;
        for (int i = 0; i < count; ++i)
            SketchKnob(painter, QPointF(w / 2, top + step * (i + 0.5)), r, -120 + 60 * i);
    };
    // Only the part after the last slash counts, so a folder's name can't pick the sketch.
    const QString name = path.section(QLatin1Char('/'), -1);
    if (name.startsWith(QLatin1String("None")))
    {
        // An empty page: a dashed outline.
        QPen dashed = SketchPen(cSketchDim, 1.5);
        dashed.setDashPattern({3, 3});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(8, 8, w - 16, h - 16), 3, 3);
        return;
    }
    // Has to be tested before "Compressor", which this name also starts with.
    if (name.startsWith(QLatin1String("CompressorAndGate")))
    {
        // Both graphs are squares of w - 16, the gate's on top. At w = 60 they span 10 to 54 and
        // 62 to 106, and the knobs start at 120.
        SketchCurve(painter, QRectF(8, 10, w - 16, w - 16), true);
        SketchCurve(painter, QRectF(8, w + 2, w - 16, w - 16), false);
        knobs(2 * w, 3);
    }
    else if (name.startsWith(QLatin1String("Compressor")) || name.startsWith(QLatin1String("Gate")))
    {
        SketchCurve(painter, QRectF(8, 10, w - 16, w - 16), name.startsWith(QLatin1String("Gate")));
        knobs(w + 2, 4);
    }
    else if (name.startsWith(QLatin1String("SendLevels")))
        knobs(8, 3);
    else if (name.startsWith(QLatin1String("FX")))
    {
        // The text's box ends at 34, above the knobs that start at 40.
        CentredText(painter, QStringLiteral("FX"), QRectF(4, 10, w - 8, 24), 16, cSketchLine);
        knobs(40, 4);
    }
    else
    {
        // The scene list: rows, the current one lit.
        for (int i = 0; i < 12; ++i)
        {
            // The rows have a fixed pitch of 20 and the twelfth ends at 246, whatever the tile's
            // height.
            const QRectF row(6, 10 + i * 20, w - 12, 16);
            painter.setPen(Qt::NoPen);
            painter.setBrush(i == 2 ? QColor(61, 111, 159) : QColor(20, 22, 26));
            painter.drawRect(row);
            painter.setPen(SketchPen(i == 2 ? Qt::white : cSketchDim, 1.5));
            painter.drawLine(QPointF(row.left() + 4, row.center().y()), QPointF(row.right() - 8, row.center().y()));
        }
    }
}

void DrawSafeCell(QPainter& painter, QSize size, QColor colour, const QString& path)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF cell(2, 2, w - 4, h - 4);
    painter.setPen(Qt::NoPen);
    if (path.contains(QLatin1String("Empty")))
    {
        // No such category: a faint dashed place.
        QPen dashed = SketchPen(colour.lighter(160), 1);
        dashed.setDashPattern({2, 3});
        painter.setPen(dashed);
        painter.setBrush(colour);
        painter.drawRoundedRect(cell.adjusted(2, 2, -2, -2), 4, 4);
        return;
    }
    painter.setBrush(cBezel);
    painter.drawRoundedRect(cell, 5, 5);
    const bool partial = path.contains(QLatin1String("Partial"));
    const bool off = path.contains(QLatin1String("Off"));
    if (off || partial)
    {
        // A sunken dark cell; a partial one has the colour in diagonal bands.
        painter.setBrush(off ? colour : QColor(44, 48, 55));
        painter.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 4, 4);
        painter.setPen(SketchPen(QColor(0, 0, 0, 90), 1));
        painter.drawLine(QPointF(cell.left() + 4, cell.top() + 1.5), QPointF(cell.right() - 4, cell.top() + 1.5));
        if (partial)
        {
            QPainterPath inside;
            inside.addRoundedRect(cell.adjusted(1, 1, -1, -1), 4, 4);
            // Keeps the wide bands inside the rounded corners. Switching the clip off afterwards
            // does not bring back one the caller had set.
            painter.setClipPath(inside);
            painter.setPen(QPen(colour, w * 0.12));
            // Each band rises at 45 degrees from the bottom edge. Starting at -h covers the upper
            // left corner too: a cell 50 by 50 gets eight bands, 12.5 apart along the edge and 6
            // thick.
            for (qreal d = -h; d < w; d += w * 0.25)
                painter.drawLine(QPointF(d, h), QPointF(d + h, 0));
            painter.setClipping(false);
        }
        return;
    }
    // On: a lit, raised cell.
    QLinearGradient lit(0, cell.top(), 0, cell.bottom());
    lit.setColorAt(0, colour.lighter(125));
    lit.setColorAt(0.3, colour);
    lit.setColorAt(1, colour.darker(125));
    painter.setBrush(lit);
    painter.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 4, 4);
    painter.setBrush(colour);
    // A flat patch over the gradient, so that the middle shows exactly the given colour.
    painter.drawRoundedRect(cell.adjusted(w * 0.25, h * 0.25, -w * 0.25, -h * 0.25), 3, 3);
}

void DrawSafeGrid(QPainter& painter, QSize size, QColor colour)
{
    // Lines between the cells of a two-by-two tile, on a clear ground.
    painter.setPen(QPen(colour, 2));
    const qreal w = size.width();
    const qreal h = size.height();
    for (const qreal x : {1.0, w / 2 + 1})
        painter.drawLine(QPointF(x, 0), QPointF(x, h));
    for (const qreal y : {1.0, h / 2 + 1})
        painter.drawLine(QPointF(0, y), QPointF(w, y));
}

void DrawSafeHeader(QPainter& painter, QSize size, QColor colour)
{
    // A header's face: a dark edge, lit along the top and left, the colour
    // in the middle, stretched as a bordered picture.
    const QRect box(QPoint(0, 0), size);
    painter.fillRect(box, cBezel);
    painter.fillRect(box.adjusted(1, 1, -1, -1), colour);
    painter.fillRect(QRect(1, 1, size.width() - 2, 1), colour.lighter(140));
    // Drawn after the top light, so the corner pixel they share takes this weaker one.
    painter.fillRect(QRect(1, 1, 1, size.height() - 2), colour.lighter(125));
}

void DrawSafeExpand(QPainter& painter, QSize size, QColor colour, bool plus)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const QPointF middle(w / 2, h / 2);
    const qreal r = std::min(w, h) * 0.32;
    painter.setPen(Qt::NoPen);
    painter.setBrush(cBezel);
    painter.drawEllipse(middle, r + 1.5, r + 1.5);
    painter.setBrush(colour);
    painter.drawEllipse(middle, r, r);
    painter.setPen(SketchPen(QColor(230, 232, 234), std::max<qreal>(2, w * 0.07)));
    // At a size of 50 the disc's radius is 16 and the arm 8.8; the round caps of the 3.5 pen add
    // 1.75 at each end, still well inside the disc.
    const qreal arm = r * 0.55;
    painter.drawLine(QPointF(middle.x() - arm, middle.y()), QPointF(middle.x() + arm, middle.y()));
    if (plus)
        painter.drawLine(QPointF(middle.x(), middle.y() - arm), QPointF(middle.x(), middle.y() + arm));
}

void DrawSafeCorner(QPainter& painter, QSize size, QColor colour)
{
    SketchFace(painter, QRectF(QPointF(0, 0), QSizeF(size)), colour, 6);
    // The matrix lays its All cell, one I/O cell (50 of these 70), over the
    // lower right of the corner: the label takes the band above it.
    const qreal band = size.height() * (70.0 - 50.0) / 70.0;
    // At a size of 70 the band is 20, which leaves a label 62 by 15. "ALL" is then 15 high and 40
    // wide, so the height limits it and not the width.
    const QRectF label(4, 3, size.width() - 8, band - 5);
    CentredText(painter, QStringLiteral("ALL"), label, label.height(), TextOn(colour));
}
void DrawNoChannel(QPainter& painter, QSize size, QColor colour)
{
    // An empty channel strip, drawn in dashes on a body of the ground's own
    // colour: two knobs at the top, a fader's slot and cap below, at the
    // right of the middle, so that the middle shows the ground the text
    // beside the picture reads on.
    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF body(0.32 * w, 0.04 * h, 0.36 * w, 0.92 * h);
    const QColor ink = colour.lighter(190);
    // Filled with the ground's colour, while the marks take a lighter shade of it.
    painter.setBrush(colour);
    QPen outline(ink, std::max(1.0, 0.015 * w), Qt::DashLine);
    painter.setPen(outline);
    painter.drawRoundedRect(body, 0.04 * w, 0.04 * w);
    painter.setPen(QPen(ink, std::max(1.0, 0.012 * w)));
    painter.setBrush(Qt::NoBrush);
    const qreal knob = 0.12 * w;
    // The knobs' tops lie 0.06 and 0.22 of the height below the body's top: at 100 by 150 they are
    // 12 across, at 15 and 39.
    for (int i = 0; i < 2; ++i)
        painter.drawEllipse(QRectF(body.center().x() - knob / 2, body.top() + (0.06 + 0.16 * i) * h, knob, knob));
    // Comes to about 0.58 of the width. The cap reaches 0.06 to either side, so its left edge at
    // about 0.52 stays clear of the middle.
    const qreal slot = body.left() + 0.72 * body.width();
    painter.drawLine(QPointF(slot, body.top() + 0.42 * h), QPointF(slot, body.bottom() - 0.06 * h));
    painter.drawRect(QRectF(slot - 0.06 * w, body.top() + 0.62 * h, 0.12 * w, 0.07 * h));
}
} // namespace SkinDrawings
