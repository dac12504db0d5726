#pragma once

// The menu handler of the login screen, built with the handler in a
// full-screen 1024 x 768 holder: on a settings or unified screen the login
// form ("LoginFormHolder"); on a processing or external screen the splash
// picture alone ("BlankLoginFormHolder"); on any other type nothing.
// GUI thread.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cLoginMenuHandler : public cMenuHandlerBase
{
public:
    static constexpr char cSplashPicture[] = "://Backgrounds/Splash screen.png";
    static constexpr char cLoginFormName[] = "Main Login Form";

    // forms: borrowed, may be null (no form is made).
    cLoginMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cLoginMenuHandler() override;

    // Null for an unknown touch-screen type.
    cFormHolder* GetCurrentForm() override { return mCurrentFormHolder; }
    void ResetStateToDefault() override {}
};
