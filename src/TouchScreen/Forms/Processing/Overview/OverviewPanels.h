#pragma once

// What the overview's block panels share: the titled background panel that
// covers each of them, the selector-lite name behind the surface prefix, and
// the rule that a panel's value boxes and switches let touches through to
// the panel (so its overview form sees every touch on it).

#include "ZEMCommon/Audio/eCopyPasteReset.h"
#include "ZEMCommon/Audio/eMonitorSourcePoint.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <string>

class cCPRHighlightWidget;
class cListenHighlightWidget;
class cStyledPanel;
class QWidget;
class iUIStyles;

namespace OverviewPanels
{
// The titled panel "Panel" at (0, 0) of the given design size, title font
// touch-screen style 1, bar height int(32 x scaling factor), centred.
cStyledPanel* MakeTitledPanel(const iUIStyles& styles, QWidget* owner, const QString& title, int width, int height);
// The panel's title bar height at the present scaling factor.
unsigned char TitleBarHeight();
// The surface's channel selector lite (ChannelSelectorLiteProtocol) behind the surface
// prefix of the touch screen's services found through object (empty prefix
// without services).
std::string SelectorName(const QWidget* object);
// The engine's object of that name behind the engine prefix, likewise.
std::string EngineObjectName(const QWidget* object, const char* name);
// Touches pass through to the panel underneath.
void LetTouchesThrough(QWidget* widget);
// "%s <what>" with the panel's prefix: the name of one of its driver objects.
std::string DriverName(const QString& prefix, const char* what);

// The copy/paste/reset target and the listen point over a rectangle of a
// panel (design units, or screen units once the panel is scaled): without
// texts or colour of their own, the indicator icon of the design size
// given scaled, hidden until their manager shows them, and connected to the
// managers of the panel's services. A touch on a shown highlight picks its
// target; a hidden one lets it through to the panel.
cCPRHighlightWidget* MakeCPRHighlight(QWidget* over, eCopyPasteResetTarget target, const QRect& geometry, QSize icon);
cListenHighlightWidget* MakeListenHighlight(QWidget* over, eMonitorSourcePoint point, const QRect& geometry,
                                            QSize icon);
// The icon sizes of the preamp panel's highlights and of the block panels'.
QSize PreampHighlightIcon();
QSize BlockHighlightIcon();
} // namespace OverviewPanels
