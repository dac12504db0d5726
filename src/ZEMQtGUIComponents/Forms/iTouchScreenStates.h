#pragma once

// What the common widgets need of the touch-screen dialog's screens: the
// application's type, the TFT state (which screen key is lit) and the
// sub-screen states that the dialog routes to its menu handlers. The shell
// registers its dialog at start-up (GUI thread); it may be absent, in tests
// and before the touch screen is built.

class iTouchScreenStates
{
public:
    virtual ~iTouchScreenStates() = default;
    // The application's type: 0 to 2 touch-screen programs, 4 this desktop
    // program.
    virtual int GetApplicationType() const = 0;
    virtual int GetTFTState() const = 0;
    virtual void SetTFTState(int tftState) = 0;
    virtual void SetScreenState(int screenState) = 0;
    // For application types whose screens live in another program: both
    // states go out through the screen-state network object.
    virtual void SetSettingsScreenState(int tftState, int screenState) = 0;
    // Holds screen changes back while a form waits for an answer; a change
    // asked for meanwhile is made when they are allowed again.
    virtual void DisableScreenTransition(bool /*disable*/) {}
};

class cTouchScreenStates
{
public:
    static void Set(iTouchScreenStates* dialog);
    static iTouchScreenStates* Get();
};
