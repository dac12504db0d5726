#pragma once

// What the IP-controller setup pages share: the panels' title font and
// height, and the area of the page in which the popups centre.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QRect>

class cLayeredParent;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class QString;
class QWidget;
class iUIStyles;

namespace IPCtlrSetupParts
{
// The device manager page's area, in design units.
constexpr int cAreaWidth = 790;
constexpr int cAreaHeight = 600;

// Sets the panel's title font and gives it the centred title at 32 (scaled).
void SetPanelTitle(cStyledPanel* panel, const QString& title);
// The grey-blue titled look and the title font, not yet titled.
void StylePanel(const iUIStyles& styles, cStyledPanel* panel, bool repaint);

// A button of the given switch style and its fonts, 30 high, labelled.
cSwitchWidget* Button(QWidget* parent, const char* name, QRect place, const char* style, const QString& label);
// A one-state text-edit button.
cSwitchWidget* TextEdit(const iUIStyles& styles, QWidget* parent, const char* name, QRect place);
// A blocking popup on the owner's local layer, centred in the page's area,
// its result going to receiver.
cPopupMessage* MakePopup(cLayeredParent* owner, const QString& title, const QString& text, const sButtonDetail* buttons,
                         int icon, QWidget* receiver);
// Where a popup of that (scaled) size is shown: centred in the page's area.
QRect CentredInArea(QSize size);
// "Apply", "Cancel", "Close" and the like, shared by many forms.
QString ButtonLabel(const char* text);
// One of a page's named frames over its whole panel (7, 7, 758 x 488).
QWidget* PageFrame(QWidget* page, const char* name);
} // namespace IPCtlrSetupParts
