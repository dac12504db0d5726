#pragma once

// The control form's small builders, shared by its frame and its two pages:
// pictures of the UI manager holder's dynamics image cache (empty when
// there is no cache), image widgets and transparent press areas.

#include <QImage>
#include <QRect>

class QWidget;
class cUserControlDriverWrapper;
struct sFontStyle;
struct sRepresentedData;
class cColouredWidget;
class cDynamicsImages;
class cImageWidget;
class cSwitchImages;
class iUIImages;
class cUserControlSwitch;
struct sValueWidgetImages;

namespace OctiveControlFormParts
{
// The holder's dynamics image cache; null, traced once, without one.
cDynamicsImages* Images(const iUIImages* images);
// Each of these gives nothing (an empty picture, null images) for a null
// cache.
QImage Picture(cDynamicsImages* images, QImage (cDynamicsImages::*getter)());
cSwitchImages* Switch(cDynamicsImages* images, cSwitchImages* (cDynamicsImages::*getter)());
sValueWidgetImages* ValueBox(cDynamicsImages* images, sValueWidgetImages* (cDynamicsImages::*getter)());
// Stretched over rect.
cImageWidget* Image(cDynamicsImages* images, QWidget* parent, QImage (cDynamicsImages::*getter)(), QRect rect);
void SetImage(cDynamicsImages* images, cImageWidget* widget, QImage (cDynamicsImages::*getter)());
// Fully transparent; mouse: reports presses and releases.
cColouredWidget* Transparent(QWidget* parent, bool mouse);
// A switch of the cache's images; a latching one unless momentary.
cUserControlSwitch* ImageSwitch(cDynamicsImages* images, QWidget* parent, cSwitchImages* (cDynamicsImages::*getter)());
// The design rectangle scaled.
QRect Scaled(int x, int y, int w, int h);
// The driver's current word; 0 without a driver.
unsigned short Word(const cUserControlDriverWrapper* driver);
// The touch-screen font styles of the value boxes.
const sFontStyle& ValueFont();
const sFontStyle& UnitsFont();
// The represented data of the multiband ratio and the dynamic-EQ widths
// (kept apart from the dynamics headers, whose slope names clash).
const sRepresentedData* MBCRatioData();
const sRepresentedData* DynEQWidthData(bool shelf);
} // namespace OctiveControlFormParts
