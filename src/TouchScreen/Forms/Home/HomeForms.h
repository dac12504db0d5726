#pragma once

// The home area: the login form and its user rows, the home screen with its
// system info panel, the no-selection splash, the picture form, the
// real-time analyser home form, the surface lock screen, the two corner
// forms and the language setup form.

#include "KVNet/Core/KVTypes.h"

class QRect;
class cFontManager;
class cTouchScreenForms;
class cUIUserProfileManager;
class cSceneManagerIntermediateClient;
class cTouchScreenServices;
class iUIStyles;
struct sButtonDetail;

// The area's form makers.
void RegisterHomeForms(cTouchScreenForms& forms);

namespace HomeForms
{
// The managers of the services' holder; null without the holder or the
// manager.
cUIUserProfileManager* UserProfiles(const cTouchScreenServices& services);
cSceneManagerIntermediateClient* SceneClient(const cTouchScreenServices& services);
// The scrambled value of an empty password (a user whose value equals it
// has no password).
ULONG BlankPassword();
// The password keyboards' "Apply" (positive) and "Cancel" (no action, red).
const sButtonDetail* PasswordKeyboardButtons();
// Whether the current user has no password (true without a manager).
bool CurrentUserHasNoPassword(const cTouchScreenServices& services);
// Sets or clears the lock on the surface discovery object of the styles;
// traced and nothing else when there is none.
void SetSurfaceLock(const iUIStyles& styles, bool locked);
// The widget font manager's scaled fonts and styles.
cFontManager& Fonts();
// value design units at the screen scaling, truncated / to the nearest pixel.
int Truncated(double value);
int Rounded(double value);
}
