#pragma once

// What the dynamics graphs share: the drag point look (a ring, filled and
// crowned with the hollow-centre picture while the surface's rotaries edit
// it), the hit box and pick limit of a drag point, and the value readouts
// that float beside the points. GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;
class cDynamicsImages;
class cFontManager;
class cKVCCFormat;
class cKVCCTextHover;

namespace DynamicsGraph
{
// The fill inside the ring of the point the rotaries edit.
QColor HighlightFill();

// A point's hit box: 16 scaled pixels square around its centre, truncated.
QRect HitBox(double x, double y);
// How near a press must come to a point's box to take it: 32 scaled pixels.
int PickLimit();

// The ring of a drag point at the whole-pixel centre of (x, y): 9 scaled
// pixels, 3 wide, filled and crowned with the images' hollow-centre picture
// when highlighted (no images: not crowned); else 8 scaled pixels, 2 wide,
// hollow.
void PaintDragPoint(QPainter& painter, double x, double y, const QColor& ring, bool highlighted,
                    cDynamicsImages* images);

// The readout of a frequency word: whole hertz, units apart.
const cKVCCFormat* FrequencyFormat();
// A readout in the graphs' value and units styles; the parent is the area it stays in.
cKVCCTextHover* CreateTextHover(const cFontManager& fonts, const cKVCCFormat* format, QWidget* parent);

} // namespace DynamicsGraph
