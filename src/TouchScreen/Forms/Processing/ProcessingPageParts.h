#pragma once

// What the processing screen's pages build alike: the surface's selector
// lite's name behind the services' surface prefix, the copy/paste/reset and
// listen highlights over a panel, and a list selection with the touch
// screen's list fonts. GUI thread only.

#include "ZEMCommon/Audio/eCopyPasteReset.h"
#include "ZEMCommon/Audio/eMonitorSourcePoint.h"

#include <QRect>

#include <string>

class cCPRHighlightWidget;
class cFormBase;
class cListenHighlightWidget;
class cListSelectionWidget;
class QObject;
class QWidget;
struct sFontStyle;

namespace ProcessingPageParts
{
// Design units in pixels at the screen's scale, rounded.
int Scaled(int units);
// An entry of the touch screen's font styles.
const sFontStyle& Font(int entry);

// The channel selector lite (ChannelSelectorLiteProtocol) behind the surface prefix of the
// page's services (none: this program's own surface); empty, after the
// name builder's trace, when the prefix is refused.
std::string SelectorLiteName(const QObject* page);
// The surface object of that name behind the same prefix.
std::string SurfaceObjectName(const QObject* page, const char* name);

// A highlight over the widget (geometry in the widget's coordinates), with
// curved corners, registered with the manager of the page's services when
// there is one.
cCPRHighlightWidget* MakeCPRHighlight(QWidget* over, eCopyPasteResetTarget target, const char* name,
                                      const QRect& geometry);
cListenHighlightWidget* MakeListenHighlight(QWidget* over, eMonitorSourcePoint point, const QRect& geometry);

// A list selection on the page, in the touch screen's list fonts.
cListSelectionWidget* MakeListSelection(cFormBase* page);
// Gives a list made anywhere on the page its drop-down on the page's layers
// and the touch screen's list fonts; until then its list has nowhere to open.
void InitListSelection(cListSelectionWidget* list, cFormBase* page);
} // namespace ProcessingPageParts
