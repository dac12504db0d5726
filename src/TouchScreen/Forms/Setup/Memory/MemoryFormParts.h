#pragma once

// What the utility page's show and library managers share: the two titled
// list panels with their list boxes, the middle panel with its copy
// buttons, the rename and store keyboards, and the popups on the form's
// local layer whose answers reach the form's ActionPopupResult.

#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QString>

class QWidget;
class cFormBase;
class cImageWidget;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cZEMListboxWidget;

namespace MemoryFormParts
{
// The title bar's height: the whole part of 36 times the screen scaling.
unsigned char TitleHeight();
// A list panel at x of the desk or USB side (292 x 488 at y 7) with its
// list box (10, 45, 272 x 311) and the list box's index driver, named from
// "%s <kind> List Box" (none without the holder's controller manager; the
// form deletes it with DeleteDriver).
struct sListPanel
{
    cStyledPanel* mPanel = nullptr;
    cZEMListboxWidget* mList = nullptr;
    cListboxControlDriverWrapper* mDriver = nullptr;
};
sListPanel MakeListPanel(const cTouchScreenServices& services, QWidget* form, const char* name, int x,
                         const char* listName, const QString& driverName);
void DeleteDriver(cListboxControlDriverWrapper*& driver);
void SetPanelTitle(cStyledPanel* panel, const QString& title);
// The middle panel (305, 38, 160 x 325) with "<< Copy To Qirvo" at y 190
// and "Copy To USB >>" at y 250, 140 x 30 each.
cStyledPanel* MakeMiddlePanel(QWidget* form, const char* name, cSwitchWidget*& toDesk, cSwitchWidget*& toUSB,
                              const char* context);
// A momentary switch of that style and label at the geometry.
cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* style, const QString& label, int x, int y,
                          int width = 120, int height = 30);
// An icon holder on parent; the icon's graphics-factory name when not null.
cImageWidget* MakeIcon(QWidget* parent, const char* name, const char* icon, int x, int y, int width, int height);
// A label of the shared context the buttons of every form use.
QString Common(const char* text);
// A popup of the form's local layer, blocking, answered to the form.
cPopupMessage* MakePopup(cFormBase* form, const char* name, const QString& title, const QString& text,
                         const sButtonDetail* buttons, eMessageIcon icon, bool progress = false);
// The shared "Empty Name" / "Please enter a name" popup.
cPopupMessage* MakeEmptyNamePopup(cFormBase* form, const char* name);
// A keyboard with "Apply" and "Cancel", letters, digits and the space, at
// most maxLength characters, scaled; opened over the form with Open below.
cKeyboardForm* MakeKeyboard(cFormBase* form, const QString& text, int maxLength);
void OpenKeyboard(cKeyboardForm* keyboard, cFormBase* form);
// Holds or frees the touch-screen window's screen changes; nothing without
// a window.
void DisableScreenTransition(bool disable);
} // namespace MemoryFormParts
