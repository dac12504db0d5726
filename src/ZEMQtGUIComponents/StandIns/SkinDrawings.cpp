// The skin's surfaces and hardware: faces, lamps, knobs and their pointers,
// toggles, textures, sockets, fader caps, the analyser's lamps, the pull-out tab, the small fader, the glow, the valve and the
// surround pad.

#include "ZEMQtGUIComponents/StandIns/SkinDrawings.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace SkinDrawings
{
// Builds each picture from a size or box, a base colour and, for textures and sockets, keywords in
// the resource path. Most functions draw through the caller's painter, layering shapes from back
// to front, so the order of the calls decides what stays visible; DrawTexture, DrawLedSegment and
// DrawGlow set image pixels directly instead. Nothing is kept between calls except the constant
// colours. The painter's pen and brush are often left changed, and only DrawSideToggle saves and
// restores them, so a caller must set its own before drawing further. Render hints such as
// antialiasing are the caller's choice too.
const QColor cBezel(16, 18, 21);

namespace
{
// A repeatable grain from -128 to 127 for a pixel and a seed.
int Grain(int x, int y, int seed)
{
    // The arithmetic is unsigned, so overflow wraps in a defined way and the same inputs give the
    // same grain on every run. Different seeds give unrelated patterns for the same pixel, which
    // lets a texture add two grains together.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low eight bits give 0 to 255, and subtracting 128 centres the result around zero.
    return static_cast<int>((h ^ (h >> 16)) & 0xffu) - 128;
}

// Adds the same amount to red, green and blue and keeps the alpha. Each channel is clamped,
// because QColor does not accept values outside 0 to 255: 250 with a delta of 22 becomes 255.
QColor Brighter(QColor colour, int delta)
{
    const auto channel = [delta](int value) { return std::clamp(value + delta, 0, 255); };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()), colour.alpha());
}

// A round socket's shell: the dark bezel, the metal and what lies inside
// it, that share of the shell across.
void RoundShell(QPainter& painter, QPointF middle, qreal r, const QBrush& metal, const QBrush& inside, qreal share)
{
    // The ellipses go from largest to smallest, each leaving a ring of the one before. With r 19.5
    // and share 0.72 the bezel shows from 18.5 out to 19.5, the metal from about 14 to 18.5, and
    // the inside fills the rest. The pen is not touched here, so the caller must have switched it
    // off or each ellipse gets an outline.
    painter.setBrush(cBezel);
    painter.drawEllipse(middle, r, r);
    painter.setBrush(metal);
    painter.drawEllipse(middle, r - 1, r - 1);
    painter.setBrush(inside);
    painter.drawEllipse(middle, r * share, r * share);
}

const QColor cHoleDark(10, 11, 13);
const QColor cInsert(28, 30, 34);
const QColor cPinMetal(214, 218, 222);
const QColor cContactGold(212, 175, 55);
const QColor cPlayGreen(76, 217, 100);
const QColor cRecordRed(255, 59, 48);
} // namespace

// Fills the whole box, so anything already drawn there is lost; DrawBevel paints the same kind of
// edge but leaves the middle alone. A bevelContrast of 20 gives a light edge of lighter(120) and a
// shade of darker(140). Pressing swaps the two, which makes the face look sunken.
void DrawFace(QPainter& painter, QRect box, QColor colour, bool pressed, int bevelContrast)
{
    painter.fillRect(box, cBezel);
    const QRect face = box.adjusted(1, 1, -1, -1);
    const QColor light = colour.lighter(100 + bevelContrast);
    const QColor shade = colour.darker(100 + 2 * bevelContrast);
    painter.fillRect(face, pressed ? light : shade);
    // Pulling in only the right and bottom sides leaves a strip two pixels wide of the previous
    // fill there. The next fill is inset on all four sides, which leaves the same width of this
    // colour at the top and left.
    painter.fillRect(face.adjusted(0, 0, -2, -2), pressed ? shade : light);
    painter.fillRect(face.adjusted(2, 2, -2, -2), colour);
}

// Paints just the frame of DrawFace over existing content. The box's outer pixel is the bezel, the
// next two are the bevel, and everything further in stays as it was.
void DrawBevel(QPainter& painter, QRect box, QColor colour, bool pressed, int bevelContrast)
{
    const QColor light = colour.lighter(100 + bevelContrast);
    const QColor shade = colour.darker(100 + 2 * bevelContrast);
    const QColor upper = pressed ? shade : light;
    const QColor lower = pressed ? light : shade;
    const QRect face = box.adjusted(1, 1, -1, -1);
    painter.fillRect(face.left(), face.bottom() - 1, face.width(), 2, lower);
    painter.fillRect(face.right() - 1, face.top(), 2, face.height(), lower);
    // The upper strips stop two pixels short, so the top right and bottom left corners keep the
    // lower colour, matching the corners DrawFace produces.
    painter.fillRect(face.left(), face.top(), face.width() - 2, 2, upper);
    painter.fillRect(face.left(), face.top(), 2, face.height() - 2, upper);
    painter.setPen(cBezel);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle's outline one pixel beyond its width and height, so the
    // box is shrunk by one to keep the right and bottom lines inside it.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

// The colour itself is not brightened for a lit lamp; lit only softens the dark rim and
// strengthens the white shine, so the caller passes a colour that already suits the state. The
// insets come from the width alone, so the box should be square: a 40 pixel box gets a bezel of
// 4.8 and a lens 30.4 across.
void DrawLamp(QPainter& painter, QRectF box, QColor colour, bool lit)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(cBezel);
    painter.drawEllipse(box);
    const qreal bezel = box.width() * 0.12;
    const QRectF lens = box.adjusted(bezel, bezel, -bezel, -bezel);
    painter.setBrush(colour.darker(lit ? 115 : 140));
    painter.drawEllipse(lens);
    const qreal rim = lens.width() * 0.08;
    painter.setBrush(colour);
    painter.drawEllipse(lens.adjusted(rim, rim, -rim, -rim));
    QColor shine(255, 255, 255, lit ? 190 : 70);
    painter.setBrush(shine);
    const qreal spot = lens.width() * 0.22;
    painter.drawEllipse(QRectF(lens.left() + lens.width() * 0.2, lens.top() + lens.height() * 0.16, spot, spot * 0.8));
}

// Three nested ellipses: the bezel, a ring shaded from light at the top to dark at the bottom, and
// a flat cap in the plain colour. In a 70 pixel box the skirt is 4.2 wide, the body 61.6 across
// and the ring about 8.6 wide. No pointer is drawn; that is DrawPointer's part.
void DrawKnob(QPainter& painter, QRectF box, QColor colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(cBezel);
    painter.drawEllipse(box);
    const qreal skirt = box.width() * 0.06;
    const QRectF body = box.adjusted(skirt, skirt, -skirt, -skirt);
    QLinearGradient ring(body.topLeft(), body.bottomLeft());
    ring.setColorAt(0, colour.lighter(170));
    ring.setColorAt(1, colour.darker(180));
    painter.setBrush(ring);
    painter.drawEllipse(body);
    const qreal edge = body.width() * 0.14;
    painter.setBrush(colour);
    painter.drawEllipse(body.adjusted(edge, edge, -edge, -edge));
}

void DrawPointer(QPainter& painter, QSize size, QColor colour)
{
    // Clearing the lowest bit makes the width even, so the bar sits evenly about the centre
    // column; the minimum of 2 keeps it visible on small knobs. A width of 70 gives 5, which
    // becomes 4.
    const int width = std::max(2, size.width() / 14) & ~1;
    const int middle = size.height() / 2;
    const int top = size.height() * 16 / 100;
    // The bar points straight up and runs slightly past the centre. For a 70 by 70 picture it
    // covers rows 11 to 37, with the centre at row 35.
    painter.fillRect(size.width() / 2 - width / 2, top, width, middle - top + width / 2 + 1, colour);
}

// Lays tick marks evenly over a sweep in degrees that is centred on twelve o'clock, with an
// optional glowing arc beneath them. A sweep of 270 runs from -135 to 135.
void DrawTravelMarks(QPainter& painter, QPointF middle, qreal radius, int sweep, int ticks, QColor colour, bool lit)
{
    const qreal start = -sweep / 2.0;
    const qreal pi = 3.14159265358979;
    // Angles here count clockwise from twelve o'clock. Because y grows downwards, the cosine is
    // negated so that 0 degrees lands above the middle.
    const auto at = [&](qreal r, qreal degrees) {
        const qreal a = degrees * pi / 180.0;
        return middle + QPointF(r * std::sin(a), -r * std::cos(a));
    };
    if (lit)
    {
        QColor glow = colour;
        glow.setAlpha(150);
        painter.setPen(QPen(glow, std::max<qreal>(1.5, radius * 0.08), Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        // The arc's start is converted from the clockwise scale used here, and the negative span
        // makes it run clockwise. For a sweep of 270 it starts at (90 + 135) * 16 = 3600 and spans
        // -4320. The flat cap ends the glow exactly at the first and last tick.
        const qreal r = radius * 0.86;
        // Qt's arcs run anticlockwise from three o'clock, in 1/16 degree.
        painter.drawArc(QRectF(middle.x() - r, middle.y() - r, 2 * r, 2 * r), int((90 - start) * 16), -sweep * 16);
    }
    for (int i = 0; i < ticks; ++i)
    {
        // Dividing by one less than the count puts the last tick at the end of the sweep. The
        // minimum of 1 avoids dividing by zero for a single tick, which then sits at the start.
        const qreal degrees = start + sweep * i / qreal(std::max(1, ticks - 1));
        // The first, last and middle ticks are longer and thicker; with 11 ticks those are numbers
        // 0, 5 and 10.
        const bool major = i == 0 || i == ticks - 1 || i == ticks / 2;
        painter.setPen(QPen(colour, std::max<qreal>(1.0, radius * (major ? 0.07 : 0.05)), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at(radius * (major ? 0.74 : 0.8), degrees), at(radius, degrees));
    }
}

// The sign of lever gives the position: negative is up, zero is the middle and positive is down,
// following the downward y axis. The nut is drawn first, then the lever, and the cap last so that
// it covers the lever's root.
void DrawToggle(QPainter& painter, QSize size, QColor colour, int lever)
{
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);
    const qreal nut = size.width() * 0.42;
    painter.setPen(Qt::NoPen);
    painter.setBrush(cBezel);
    painter.drawEllipse(middle, nut + 1.5, nut + 1.5);
    QLinearGradient metal(middle.x() - nut, 0, middle.x() + nut, 0);
    metal.setColorAt(0, colour.lighter(130));
    metal.setColorAt(1, colour.darker(170));
    painter.setBrush(metal);
    painter.drawEllipse(middle, nut, nut);
    if (lever != 0)
    {
        const qreal reach = size.height() * 0.34;
        const qreal tip = size.width() * 0.2;
        const qreal sign = lever < 0 ? -1 : 1;
        const QPointF end(middle.x(), middle.y() + sign * reach);
        QPen lever(metal, size.width() * 0.2, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(lever);
        painter.drawLine(middle, end);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour.lighter(115));
        painter.drawEllipse(end, tip, tip);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // With no lever to show, the middle position is marked by a larger cap, 0.75 of the nut's
    // radius instead of 0.45.
    const qreal cap = nut * (lever == 0 ? 0.75 : 0.45);
    painter.drawEllipse(middle, cap, cap);
}

// Reuses DrawToggle by turning the painter a quarter clockwise about the picture's centre. The
// toggle is drawn with width and height swapped, so the second translation uses half of the
// swapped size. That turn carries down to left, which is why left passes 1. Restoring also brings
// back the caller's pen, brush and transform.
void DrawSideToggle(QPainter& painter, QSize size, QColor colour, bool left)
{
    painter.save();
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.rotate(90);
    painter.translate(-size.height() / 2.0, -size.width() / 2.0);
    DrawToggle(painter, QSize(size.height(), size.width()), colour, left ? 1 : -1);
    painter.restore();
}

// Picks the material from case-sensitive words in the path and computes a small brightness offset
// for each pixel. The tests run in order: stripes, brushed, vinyl, foam, glass, and any other name
// becomes powder coat. Specular has an effect only together with Vinyl.
void DrawTexture(QImage& pixels, QColor colour, const QString& path)
{
    const int w = pixels.width();
    const int h = pixels.height();
    const bool brushed = path.contains(QLatin1String("Brushed"));
    const bool vinyl = path.contains(QLatin1String("Vinyl"));
    const bool specular = path.contains(QLatin1String("Specular"));
    const bool foam = path.contains(QLatin1String("Foam"));
    const bool glass = path.contains(QLatin1String("Glass"));
    const bool stripes = path.contains(QLatin1String("Construction"));
    const QColor stripeDark(26, 26, 28);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            int delta = 0;
            if (stripes)
            {
                // Diagonal bands 14 wide, a whole number of them across the
                // tile so that it repeats without a seam.
                pixels.setPixelColor(x, y, (x + y) % 28 < 14 ? colour : stripeDark);
                // The stripe pixel is already final, so the grain and the write at the end of the
                // loop are skipped. At 364 pixels wide the 28 pixel period fits exactly 13 times.
                continue;
            }
            // Dividing x by 48 holds one grain value over 48 pixels, which forms the streak, while
            // the second term is constant along a row. Together they shift the colour by -9 to 8.
            if (brushed)
                // Fine streaks along the rows, each row a little apart.
                delta = (Grain(x / 48, y, 1) * 3 + Grain(0, y, 2) * 6) / 128;
            else if (vinyl)
            {
                delta = Grain(x, y, 3) * 4 / 128;
                if (specular)
                {
                    // A soft diagonal highlight with a bell-shaped profile, at most 22 brighter.
                    // Its centre moves right by 0.6 pixels per row: in an 800 pixel wide picture
                    // it starts at x 240 and has reached x 540 by row 500. The fade is scaled by
                    // 0.12 of the width, here 96 pixels.
                    const double d = (x - 0.6 * y - 0.3 * w) / (0.12 * w);
                    delta += static_cast<int>(std::lround(22.0 * std::exp(-d * d)));
                }
            }
            else if (foam)
                // Coarse cells with dark pores.
                delta = Grain(x / 3, y / 3, 4) * 9 / 128 - (Grain(x, y, 5) > 110 ? 12 : 0);
            else if (glass)
                // Lighter at the top, a sheen across the upper part.
                delta =
                    static_cast<int>(std::lround(10.0 - 16.0 * y / h)) + (y < h / 3 && (x + 2 * y) % w < w / 5 ? 5 : 0);
            else
                // Powder coat: a fine, even grain.
                delta = (Grain(x, y, 6) * 3 + Grain(x / 2, y / 2, 7) * 2) / 128;
            pixels.setPixelColor(x, y, Brighter(colour, delta));
        }
}

// Chooses the connector by words in the path, and the first match returns. A path with none of
// XLR, Phono or RJ45 is drawn as USB.
void DrawSocket(QPainter& painter, QSize size, QColor colour, const QString& path)
{
    // RoundShell and the contact ellipses below rely on the pen being off.
    painter.setPen(Qt::NoPen);
    const qreal w = size.width();
    const qreal h = size.height();
    const QPointF middle(w / 2.0, h / 2.0);
    QLinearGradient metal(0, 0, 0, h);
    metal.setColorAt(0, colour.lighter(135));
    metal.setColorAt(0.5, colour);
    metal.setColorAt(1, colour.darker(160));
    if (path.contains(QLatin1String("XLR")))
    {
        const qreal r = w / 2.0 - 0.5;
        RoundShell(painter, middle, r, metal, cInsert, 0.72);
        // The latch above, three contacts in a triangle inside.
        painter.setBrush(colour);
        painter.drawRect(QRectF(middle.x() - w * 0.1, 1, w * 0.2, h * 0.09));
        // The match is case-sensitive, so the lower-case "male" inside "Female" does not count.
        const bool male = path.contains(QLatin1String("Male"));
        const QPointF contacts[] = {{w * 0.33, h * 0.38}, {w * 0.67, h * 0.38}, {w * 0.5, h * 0.68}};
        for (const QPointF& at : contacts)
        {
            painter.setBrush(male ? cPinMetal : cHoleDark);
            painter.drawEllipse(at, w * 0.065, w * 0.065);
            if (male)
            {
                painter.setBrush(Qt::white);
                painter.drawEllipse(at - QPointF(w * 0.02, w * 0.02), w * 0.022, w * 0.022);
            }
        }
        return;
    }
    if (path.contains(QLatin1String("Phono")))
    {
        // A metal collar, the insulating ring in the colour, the centre hole.
        const qreal r = w / 2.0 - 0.5;
        QLinearGradient collar(0, 0, 0, h);
        collar.setColorAt(0, QColor(200, 204, 210));
        collar.setColorAt(1, QColor(96, 100, 108));
        RoundShell(painter, middle, r, collar, colour, 0.68);
        painter.setBrush(QColor(170, 174, 180));
        painter.drawEllipse(middle, r * 0.3, r * 0.3);
        painter.setBrush(cHoleDark);
        painter.drawEllipse(middle, r * 0.2, r * 0.2);
        return;
    }
    if (path.contains(QLatin1String("RJ45")))
    {
        DrawFace(painter, QRect(QPoint(0, 0), size), colour, false, 20);
        // The opening with its latch notch below and eight contacts above.
        painter.fillRect(QRectF(3, 3, w - 6, h - 8), cHoleDark);
        // The notch starts one pixel above the opening's lower edge, so the two dark areas join
        // into one shape. In a 20 pixel high picture the opening ends at 15 and the notch runs
        // from 14 to 17.
        painter.fillRect(QRectF(w / 2 - 3, h - 6, 6, 3), cHoleDark);
        // The step is an eighth of the width less 9, which keeps the row within the opening. At a
        // width of 23 the contacts are 1.75 apart, from 4.5 to 16.75.
        for (int i = 0; i < 8; ++i)
            painter.fillRect(QRectF(4.5 + i * (w - 9) / 8.0, 4, 1, 3), cContactGold);
        return;
    }
    // USB: a metal shell with the tongue in its opening; the play and
    // record sockets carry their mark beside it.
    const bool play = path.contains(QLatin1String("Play"));
    const bool record = path.contains(QLatin1String("Rec"));
    QRectF shell(0, 0, w, h);
    if (play || record)
    {
        DrawFace(painter, QRect(QPoint(0, 0), size), QColor(43, 47, 54), false, 30);
        // The shell shrinks to the left part to leave room for the mark. In a 58 by 36 picture it
        // spans x 4 to 38.8 and y 11 to 25, and the mark is centred at (47, 18). Without a mark
        // the shell fills the whole picture.
        shell = QRectF(4, h / 2 - 7, w * 0.6, 14);
        const QPointF mark(w - 11, h / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(play ? cPlayGreen : cRecordRed);
        if (play)
            painter.drawPolygon(QPolygonF({mark + QPointF(-4, -6), mark + QPointF(6, 0), mark + QPointF(-4, 6)}));
        else
            painter.drawEllipse(mark, 5.5, 5.5);
    }
    painter.fillRect(shell, cBezel);
    painter.fillRect(shell.adjusted(1, 1, -1, -1), colour);
    painter.fillRect(QRectF(shell.left() + 1, shell.top() + 1, shell.width() - 2, 1), colour.lighter(135));
    // QRectF's bottom is the exact lower edge, so subtracting 2 gives the last row inside the
    // one-pixel bezel.
    painter.fillRect(QRectF(shell.left() + 1, shell.bottom() - 2, shell.width() - 2, 1), colour.darker(160));
    const QRectF opening = shell.adjusted(3, 3, -3, -3);
    painter.fillRect(opening, cHoleDark);
    painter.fillRect(QRectF(opening.left() + 2, opening.top() + 1, opening.width() - 4, opening.height() * 0.45),
                     QColor(232, 234, 236));
}

void DrawFaderCap(QPainter& painter, QSize size, QColor colour)
{
    const int w = size.width();
    const int h = size.height();
    // The edges are drawn after the body and overlap at the corners, where the later fill wins;
    // the dark right edge therefore takes both of its corners.
    painter.fillRect(0, 0, w, h, colour);
    painter.fillRect(0, 0, w, 1, colour.lighter(140));
    painter.fillRect(0, 0, 1, h, colour.lighter(125));
    painter.fillRect(0, h - 1, w, 1, colour.darker(170));
    painter.fillRect(w - 1, 0, 1, h, colour.darker(150));
    if (h < 12 || w < 6)
    {
        // Too small for ridges: an index line down the middle.
        painter.fillRect(w / 2, 1, 1, h - 2, colour.darker(150));
        return;
    }
    // Grip ridges a quarter of the way in from each end: a dark groove with
    // its lit edge below.
    for (const int y : {h / 4, h - 1 - h / 4})
    {
        painter.fillRect(2, y, w - 4, 1, colour.darker(150));
        painter.fillRect(2, y + 1, w - 4, 1, colour.lighter(118));
    }
}

// The rim replaces the outermost pixels and one inner pixel gets a highlight. In a 5 by 5 lamp
// that leaves a 3 by 3 core with its top left pixel lighter.
void DrawLedSegment(QImage& pixels, QColor colour, bool lit)
{
    const int w = pixels.width();
    const int h = pixels.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            pixels.setPixelColor(x, y, rim ? colour.darker(lit ? 170 : 140) : colour);
        }
    // Below three pixels either way, pixel (1, 1) would be part of the rim or outside the image,
    // so the highlight is left out.
    if (w > 2 && h > 2)
        pixels.setPixelColor(1, 1, colour.lighter(lit ? 135 : 118));
}

void DrawPullTab(QPainter& painter, QSize size, QColor colour, bool opaque)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath tab;
    // The corner radius never exceeds half the height. A tab 21 high gets the full 8, while one 10
    // high gets 5. Only the top corners are rounded; the bottom is square.
    const qreal r = std::min(8.0, h / 2);
    tab.moveTo(0, h);
    tab.lineTo(0, r);
    tab.quadTo(0, 0, r, 0);
    tab.lineTo(w - r, 0);
    tab.quadTo(w, 0, w, r);
    tab.lineTo(w, h);
    tab.closeSubpath();
    QColor body = colour;
    body.setAlpha(opaque ? 255 : 200);
    painter.fillPath(tab, body);
    painter.setPen(QPen(colour.lighter(140), 1));
    // The half pixel puts the line on the centre of the first row, so a pen one wide fills that
    // row instead of blurring over two. It stops at the radius to stay on the straight part of the
    // edge.
    painter.drawLine(QPointF(r, 0.5), QPointF(w - r, 0.5));
    // Three grip lines across the middle third.
    QColor grip = colour.lighter(160);
    // The grip lines take the body's alpha so that they are as translucent as the tab they lie on.
    grip.setAlpha(body.alpha());
    painter.setPen(QPen(grip, 1));
    for (const qreal y : {h * 0.3, h * 0.5, h * 0.7})
        painter.drawLine(QPointF(w * 0.38, std::floor(y) + 0.5), QPointF(w * 0.62, std::floor(y) + 0.5));
}

void DrawSmallFader(QPainter& painter, QSize size, QColor colour)
{
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(0, 0, w, h, Qt::black);
    painter.fillRect(1, 1, w - 2, h - 2, colour);
    // The slot down the middle and the cap a little below the middle, with
    // its line; the panel's edge columns stay its colour.
    painter.fillRect(w / 2 - 2, 8, 4, h - 16, cHoleDark);
    // In a 26 by 114 picture the cap starts at row 51, is 18 wide and leaves 4 pixels free on each
    // side.
    const QRect cap(4, h * 45 / 100, w - 8, 14);
    painter.fillRect(cap, QColor(190, 194, 200));
    painter.fillRect(cap.left(), cap.top(), cap.width(), 1, QColor(230, 232, 236));
    // QRect's bottom is the last row inside the rectangle, so this shadow lies on the cap and not
    // below it.
    painter.fillRect(cap.left(), cap.bottom(), cap.width(), 1, QColor(110, 114, 120));
    painter.fillRect(cap.left() + 1, cap.center().y(), cap.width() - 2, 1, Qt::white);
}

// Keeps the colour constant and varies only the alpha, so the image needs a format with an alpha
// channel. Distances are scaled by half the width and half the height, which makes the glow an
// ellipse that fits the picture.
void DrawGlow(QImage& pixels, QColor colour)
{
    const double cx = (pixels.width() - 1) / 2.0;
    const double cy = (pixels.height() - 1) / 2.0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
        {
            const double dx = (x - cx) / (pixels.width() / 2.0);
            const double dy = (y - cy) / (pixels.height() / 2.0);
            const double d = std::sqrt(dx * dx + dy * dy);
            // Full in the middle fifth, then fading out to the edge.
            const double a = d < 0.2 ? 1.0 : std::max(0.0, 1.0 - (d - 0.2) / 0.8);
            QColor c = colour;
            // Squaring makes the fade fall off faster near the bright centre. At distance 0.6 the
            // linear value is 0.5, which gives an alpha of 64 instead of 128; from distance 1
            // outwards, as in the corners, it is 0.
            c.setAlpha(static_cast<int>(std::lround(255 * a * a)));
            pixels.setPixelColor(x, y, c);
        }
}

void DrawValve(QPainter& painter, QSize size, QColor colour)
{
    const qreal w = size.width();
    const qreal h = size.height();
    painter.setPen(Qt::NoPen);
    // Lying on its side: the glass envelope, two stages glowing in the
    // colour, the pins to the right.
    QPainterPath glass;
    // A corner radius of half the height turns the rectangle into a capsule. In a 24 by 16 picture
    // the glass runs from x 1 to 19, exactly where the pins begin.
    glass.addRoundedRect(QRectF(1, 2, w - 6, h - 4), (h - 4) / 2, (h - 4) / 2);
    painter.fillPath(glass, QColor(60, 66, 76));
    painter.fillPath(glass.translated(0, 0), QColor(60, 66, 76));
    painter.setBrush(QColor(140, 150, 165, 160));
    painter.drawRect(QRectF(4, 3, w - 12, 1.5));
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(w * 0.3, h / 2), w * 0.1, h * 0.2);
    painter.drawEllipse(QPointF(w * 0.58, h / 2), w * 0.1, h * 0.2);
    painter.setBrush(QColor(180, 184, 190));
    for (const qreal y : {h * 0.35, h * 0.65})
        painter.drawRect(QRectF(w - 5, y - 0.5, 5, 1));
}

void DrawSurroundPad(QPainter& painter, QSize size, QColor colour)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const QPointF middle(w / 2, h / 2);
    // One pixel is kept back for the bezel, so a 160 pixel pad has a radius of 79 inside a dark
    // circle of 80.
    const qreal r = std::min(w, h) / 2 - 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(cBezel);
    painter.drawEllipse(middle, r + 1, r + 1);
    painter.setBrush(colour);
    painter.drawEllipse(middle, r, r);
    // The brush must be off here, or the two rings would fill over the pad.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour.lighter(150), 1));
    painter.drawEllipse(middle, r * 0.66, r * 0.66);
    painter.drawEllipse(middle, r * 0.33, r * 0.33);
    painter.drawLine(QPointF(middle.x() - r, middle.y()), QPointF(middle.x() + r, middle.y()));
    painter.drawLine(QPointF(middle.x(), middle.y() - r), QPointF(middle.x(), middle.y() + r));
    // The speakers: left, centre and right in front, the surrounds behind.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(216, 220, 224));
    const qreal pi = 3.14159265358979;
    for (const qreal degrees : {-30.0, 0.0, 30.0, -110.0, 110.0})
    {
        const qreal a = degrees * pi / 180.0;
        // Angles run clockwise from the front, which is at the top. On a 160 pixel pad, -110
        // degrees lands near (16, 103): on the left and a little behind the centre.
        const QPointF at(middle.x() + r * 0.86 * std::sin(a), middle.y() - r * 0.86 * std::cos(a));
        painter.drawEllipse(at, r * 0.07, r * 0.07);
    }
}
} // namespace SkinDrawings
