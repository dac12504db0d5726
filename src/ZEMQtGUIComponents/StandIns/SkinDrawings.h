#pragma once

// The drawings of the skin's pictures that the build-time writer makes: each
// draws one kind of picture at its size around the picture's own colour,
// picking its variant by the picture's resource path.

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

QT_BEGIN_NAMESPACE
class QImage;
class QPainter;
class QString;
QT_END_NAMESPACE

namespace SkinDrawings
{
// The dark bezel and edge every drawn picture shares with the screens.
extern const QColor cBezel;

// A face lit from above: a one-pixel dark edge, a two-pixel bevel light on
// the top and left and shaded on the bottom and right (the other way round
// when pressed), and the colour flat inside.
void DrawFace(QPainter& painter, QRect box, QColor colour, bool pressed, int bevelContrast);
// The same edge and bevel alone around whatever the box already shows (a
// texture): sunk when pressed.
void DrawBevel(QPainter& painter, QRect box, QColor colour, bool pressed, int bevelContrast);
// A round lamp in the box: a dark bezel, the lens in the colour, and a
// highlight up on the left, brighter when lit (the middle keeps the colour).
void DrawLamp(QPainter& painter, QRectF box, QColor colour, bool lit);
// A knob seen from above filling the box: a dark skirt, a ring shaded from a
// light top to a dark bottom, and the cap flat in the colour.
void DrawKnob(QPainter& painter, QRectF box, QColor colour);
// A knob's pointer: a line from the middle up to the cap's edge, on a
// transparent ground, so that it turns about the middle.
void DrawPointer(QPainter& painter, QSize size, QColor colour);
// The marks of a knob's travel: `ticks` marks over `sweep` degrees centred
// on the top, `radius` out from the middle, the first, middle and last
// longer; with an arc along them in the colour when lit.
void DrawTravelMarks(QPainter& painter, QPointF middle, qreal radius, int sweep, int ticks, QColor colour, bool lit);
// A bat-handle toggle on a round nut: the lever up (lever < 0), towards the
// viewer (0) or down (> 0); the nut's middle keeps the colour.
void DrawToggle(QPainter& painter, QSize size, QColor colour, int lever);
// The same toggle lying on its side: the lever to the left or the right.
void DrawSideToggle(QPainter& painter, QSize size, QColor colour, bool left);

// Texts stroked from the skin's small line font of capitals, digits and a
// few signs (no font files at build time): the width of a text in units of
// a sixth of its height, a text from its top left, a text centred in a box
// as large as fits up to `height`, and the ink that reads on a face. A
// centred text too long for its box at `least` is drawn that high, its
// letters narrowed to fit (no narrower than cNarrowest of their width),
// where the box is that high.
qreal TextUnits(const QString& text);
void StrokeText(QPainter& painter, const QString& text, QPointF topLeft, qreal height, QColor colour);
void CentredText(QPainter& painter, const QString& text, QRectF box, qreal height, QColor colour, qreal least = 0);
// Capitals this high read as an 8 px font on a laptop's screen, where the
// touch screen is drawn at 0.66 of its size.
inline constexpr qreal cLaptopReadableCapitals = 8.7;
inline constexpr qreal cNarrowest = 0.7;
QColor TextOn(QColor face);

// Brushed metal, vinyl, foam, glass, powder coat or construction stripes,
// by the path; written pixel by pixel, opaque.
void DrawTexture(QImage& pixels, QColor colour, const QString& path);
// An XLR socket (female holes or male pins), a phono socket, an RJ45 or a
// USB socket, the last with a play or record mark where the path says.
void DrawSocket(QPainter& painter, QSize size, QColor colour, const QString& path);
// A graphic EQ fader's cap: a bevelled block with grip ridges.
void DrawFaderCap(QPainter& painter, QSize size, QColor colour);
// One lamp of the analyser's columns: a dark rim, the lens, a highlight.
void DrawLedSegment(QImage& pixels, QColor colour, bool lit);
// A badge with its name in engraved capitals, or (the wave mark) waves.
void DrawLogo(QPainter& painter, QSize size, QColor colour, const QString& path);
// The pull-out menus' tab with grip lines; see-through unless opaque.
void DrawPullTab(QPainter& painter, QSize size, QColor colour, bool opaque);
// A small fader in its panel: the slot and the cap.
void DrawSmallFader(QPainter& painter, QSize size, QColor colour);
// A soft glow fading out from the middle.
void DrawGlow(QImage& pixels, QColor colour);
// A valve: the glass, its two glowing stages and the pins.
void DrawValve(QPainter& painter, QSize size, QColor colour);
// The surround panner's pad: rings, axes and the five speakers.
void DrawSurroundPad(QPainter& painter, QSize size, QColor colour);
// A sketch of a strip view type (separate strips, one panel, values only,
// meters) on a dark face.
void DrawViewSketch(QPainter& painter, QSize size, QColor colour, const QString& path);
// An empty channel strip in dashes: the picture of no channel selected.
void DrawNoChannel(QPainter& painter, QSize size, QColor colour);
// A sketch of an East page kind (nothing, compressor, gate, both, sends,
// FX, scenes) on a tall dark face.
void DrawEastTile(QPainter& painter, QSize size, QColor colour, const QString& path);
// The scene-safes matrix: a cell on, partly on, off or empty; the grid
// lines; a header face; the expand button; the corner's "ALL" label.
void DrawSafeCell(QPainter& painter, QSize size, QColor colour, const QString& path);
void DrawSafeGrid(QPainter& painter, QSize size, QColor colour);
void DrawSafeHeader(QPainter& painter, QSize size, QColor colour);
void DrawSafeExpand(QPainter& painter, QSize size, QColor colour, bool plus);
void DrawSafeCorner(QPainter& painter, QSize size, QColor colour);
} // namespace SkinDrawings
