#pragma once

// The scenes area: the scenes screen's tab container and its pages, the
// scene confirmation popups the window keeps, the cue-list editor's rows
// and file popups.

#include "KVNet/Core/KVTypes.h"

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;
class cListboxWidget;
class cPreferencesManagerClient;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenForms;
class iTimedNotificationPopup;
struct sButtonDetail;
struct sFontStyle;

// The area's form makers. The scenes screen's container keeps forms (which
// must outlive it) to make the scene-safes views by name.
void RegisterScenesForms(cTouchScreenForms& forms);

// What the scenes screen's pages are given beyond their scene client. Each
// may be null: the holder's preferences client and notification popups
// then; no safes views.
struct sScenesScreenParts
{
    cPreferencesManagerClient* mPreferences = nullptr;
    const cTouchScreenForms* mForms = nullptr;
    iTimedNotificationPopup* mPopup = nullptr;
};

// What the area's popups share.
namespace ScenesPopups
{
// Fills popup with one "mPanel" of the title-bar popup look, without margins.
cStyledPanel* AddTitledPanel(QWidget* popup);
// Where a popup of that size sits: centred on the form area of 790 x 600
// times the screen scaling (the half sizes in whole pixels).
QRect CentredInFormArea(QSize size);
}

// What the area's forms share.
namespace ScenesScreen
{
constexpr UWORD cSceneCount = 500;
constexpr UWORD cNoScene = 0xFFFF;
constexpr UWORD cCurrentSettings = 0xFFFE;
// Screen states of the scenes screen's pages.
constexpr int cSceneManagerState = 16;
constexpr int cCueListEditorState = 10;
constexpr int cSceneUpdateState = 11;

// value design units at the screen scaling, to the nearest pixel.
int Scaled(int value);
// Entry of the touch screen's font styles.
const sFontStyle& Font(int style);
// The touch screen's four list styles; the fourth given when not null.
void SetListFonts(cListboxWidget* list, const sFontStyle* fourth = nullptr);
// A switch of that name, style and label, at a fixed size unless 0.
cSwitchWidget* MakeSwitch(QWidget* parent, const char* name, const char* style, const QString& label, int width = 0,
                          int height = 0);
// The keyboards' "Apply" (positive) and "Cancel" (no action, red).
const sButtonDetail* ApplyCancelButtons();
// The holder's preferences client unless given one.
cPreferencesManagerClient* Preferences(cPreferencesManagerClient* given);
// A notification that hides itself after milliseconds: on popup, else the
// holder's notification popups.
void TimedPopup(iTimedNotificationPopup* popup, const QString& text, int milliseconds);
// Asks the touch-screen window for a sub-screen; traced without a window.
void RequestScreenState(int state);
// Tells the window to hold screen changes (while a question is open).
void DisableScreenTransition(bool disable);
}
