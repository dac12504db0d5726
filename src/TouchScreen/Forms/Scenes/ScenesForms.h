#pragma once

// The scenes area: the scenes screen's tab container and its pages, the
// scene confirmation popups the window keeps, the cue-list editor's rows
// and file popups.

#include "KVNet/Core/KVTypes.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

class QObject;
class QWidget;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cPreferencesManagerClient;
class cRadioButtonContainer;
class cSceneListWidgetPainter;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenForms;
class cTouchScreenServices;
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
using tCueList = std::array<UWORD, cSceneCount>;
// The client's whole cue list, read at once under the dispatch lock (the
// message pump writes it under that lock); empty entries without a client.
tCueList CopyCueList(const cSceneManagerIntermediateClient* client);
// Selects the cue-list or the all-scenes button of a list radio when it is
// not the selected one (its signal then switches the list).
void SelectListButton(cRadioButtonContainer* radio, cSwitchWidget* cueList, cSwitchWidget* allScenes, bool useCueList);
// A driver by which the surface's rotary moves the list's selection (delta,
// or by index), on the services' external controller; null without one.
cListboxControlDriverWrapper* MakeListDriver(const cTouchScreenServices& services, cListboxWidget* list,
                                             const char* name, bool byIndex = false);
// The scene client given, else the services' holder's; null without both.
cSceneManagerIntermediateClient* SceneClient(const cTouchScreenServices& services,
                                             cSceneManagerIntermediateClient* given = nullptr);
// The lists' "All Scenes" and "Current Cue List" switches at the top of
// panel, in one radio group owned by owner (all scenes first), with the
// "Current Cue List Is Empty" hint and its "Edit..." button inside list
// (hidden). context translates the switch texts.
struct sSceneListChoice
{
    cSwitchWidget* mAllScenes = nullptr;
    cSwitchWidget* mCueList = nullptr;
    cRadioButtonContainer* mRadio = nullptr;
    cLabeledComponent* mEmptyHint = nullptr;
    cSwitchWidget* mEdit = nullptr;
};
sSceneListChoice MakeSceneListChoice(QWidget* panel, QWidget* list, QObject* owner, const char* context);
// Which marks a list's scene rows draw.
enum class eSceneRows
{
    // The scene manager page's lists: the cross-fade bar and every mark but
    // the update mark.
    eSceneManager,
    // The all-scenes lists of the cue-list editor and the import tab: the
    // marks of the scene manager page without the cross-fade bar.
    eAllScenes,
    // The update page: the data tick, lock and last-recalled marks, and the
    // update mark in the filter mark's place.
    eUpdate,
};
// A row of the scene at index scene for a list of owner. The row reads its
// name and marks from the scene client of owner's services, so owner must
// be (or lie inside) a form with services attached; the caller deletes it.
cSceneListWidgetPainter* MakeSceneRow(UWORD scene, QObject* owner, eSceneRows kind);
// The keyboards' "Apply" (positive) and "Cancel" (no action, red).
const sButtonDetail* ApplyCancelButtons();
// The services' holder's preferences client unless given one.
cPreferencesManagerClient* Preferences(const cTouchScreenServices& services, cPreferencesManagerClient* given);
// A notification that hides itself after milliseconds: on popup, else the
// services' holder's notification popups.
void TimedPopup(const cTouchScreenServices& services, iTimedNotificationPopup* popup, const QString& text,
                int milliseconds);
// Asks the touch-screen window for a sub-screen; traced without a window.
void RequestScreenState(int state);
// Tells the window to hold screen changes (while a question is open).
void DisableScreenTransition(bool disable);
}
