#pragma once

// What the IP-controller setup pages share: the panels' title font and
// height, and the area of the page in which the popups centre.

#include "KVNet/Core/KVTypes.h"

class cStyledPanel;
class QString;

namespace IPCtlrSetupParts
{
// The device manager page's area, in design units.
constexpr int cAreaWidth = 790;
constexpr int cAreaHeight = 600;

// Sets the panel's title font and gives it the centred title at 32 (scaled).
void SetPanelTitle(cStyledPanel* panel, const QString& title);
// The grey-blue titled look and the title font, not yet titled.
void StylePanel(cStyledPanel* panel, bool repaint);
} // namespace IPCtlrSetupParts
