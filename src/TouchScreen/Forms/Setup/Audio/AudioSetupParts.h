#pragma once

// What the Audio tabs' forms share: the ports' units, the name of a unit's
// object behind that unit's prefix, the font styles and the placing of
// design-unit geometry at the screen's scale.

#include "KVNet/Core/KVTypes.h"

#include <QRect>
#include <QSize>

#include <string>

class cExternalControllerManagerBase;
class cFormBase;
class cListSelectionWidget;
class cTouchScreenServices;
class cUIOptionCardManager;
struct sFontStyle;

namespace AudioSetupParts
{
// Ports 0 to 2 are the Tarvex's I/O ports, 3 and 4 the surface's.
constexpr UBYTE cFirstSurfacePort = 3;
constexpr UBYTE cLastPort = 4;
constexpr int cPorts = 5;
// The touch-screen font manager's standard label, emphasised caption and
// status caption styles.
constexpr int cLabelStyle = 14;
constexpr int cCaptionStyle = 15;
constexpr int cStatusCaptionStyle = 16;

// The unit's object of a port: the pattern (a protocol header's constant
// with one number) formatted with the port number plus one behind the
// prefix of the port's unit. Empty, after a trace, for a port above 4 or a
// name that does not fit.
std::string PortObjectName(const cTouchScreenServices* services, UBYTE port, const char* pattern);
// A local name: the pattern with the port number plus one.
std::string LocalName(const char* pattern, int number);
std::string LocalName(const char* pattern, int first, int second);

// The holder's managers behind the services; null without services, a
// holder or the manager.
cExternalControllerManagerBase* Controllers(const cTouchScreenServices* services);
cUIOptionCardManager* OptionCards(const cTouchScreenServices* services);
const sFontStyle& Font(int style);
QRect Place(int x, int y, int width, int height);
// A selection list whose popup opens on the form's list-selection parent
// (none without a form), in the touch-screen list styles; a fourth item
// style of no font in red.
void InitList(cListSelectionWidget* list, cFormBase* form);
QSize Sized(int width, int height);
} // namespace AudioSetupParts
