#pragma once

// What the IP-controller function forms share: the side's UI manager, the
// "Setup" permission check, their switches and frames, and the buttons of
// their two unsaved-changes popups.

#include <QRect>
#include <QString>

class QWidget;
class cFormBase;
class cIPCtlrUIManager;
class cPopupMessage;
class cSwitchWidget;
class cTouchScreenServices;
class iUIStyles;
struct sButtonDetail;
struct sFontStyle;

namespace IPCtlrAdvancedFormParts
{
// The Tarvex side's or the surface side's manager; null without a holder.
cIPCtlrUIManager* SideManager(const cTouchScreenServices& services, bool dedodUri);
// True without a user profile manager.
bool UserMaySetUp(const cTouchScreenServices& services);
const sFontStyle& Font(const iUIStyles& styles, int entry);
cSwitchWidget* MakeSwitch(QWidget* parent, const char* name, const QString& label, const char* style, QRect rect);
QWidget* MakeFrame(QWidget* parent, const char* name, QRect rect);
// Apply, Discard, Cancel; and Discard, Cancel; each ended by BUTTON_NONE.
const sButtonDetail* UnsavedButtons();
const sButtonDetail* InvalidUnsavedButtons();
// Shows a function form centred on the touch screen's 790 x 600 area, on
// the owner's local layer 2 with blocking; the rectangle it took.
QRect ShowCentred(cFormBase* owner, QWidget* form);
// Asks Close's question of a form with an edit: the unsaved-changes popup,
// or the invalid one where the edit cannot be applied. False (nothing
// shown) without an edit, without the "Setup" permission or a popup.
bool AskBeforeClosing(const cTouchScreenServices& services, bool dirty, bool valid, cPopupMessage* unsaved,
                      cPopupMessage* invalid);
} // namespace IPCtlrAdvancedFormParts
