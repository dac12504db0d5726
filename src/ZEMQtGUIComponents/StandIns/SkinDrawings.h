#pragma once

// The drawings of the skin's pictures that the build-time writer makes: each
// draws one kind of picture at its size around the picture's own colour,
// picking its variant by the picture's resource path.

#include <QColor>
#include <QRect>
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
