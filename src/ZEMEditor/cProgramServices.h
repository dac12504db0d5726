#pragma once

// The program's one services object: what the touch screen's forms receive
// (cTouchScreenServices), and what the main window's own QML reaches through
// its back end (ProgramWindow): the main window's scale and its help and
// about keys. The program makes it at start, attaches it to its QML views'
// contexts and to the touch-screen dialog, and hands it to every area's
// forms. GUI thread only.

#include "TouchScreen/Core/cTouchScreenServices.h"

// What the main window's scene asks of the program.
class iProgramWindow
{
public:
    virtual ~iProgramWindow() = default;
    // The on-screen surface's back end (null while there is none) and the
    // largest size of a key that must stay finger-sized, in millimetres.
    virtual QObject* SurfaceQmlBackEnd() const { return nullptr; }
    static constexpr float cDefaultMaxButtonSizeMM = 15.0f;
    virtual float MaxButtonSizeMM() const { return cDefaultMaxButtonSizeMM; }
    // The scene's size over its design size, as it changes.
    virtual void SetWidthScalingFactor(float factor) = 0;
    virtual void SetHeightScalingFactor(float factor) = 0;
    virtual void OpenHelpManual() = 0;
    virtual void OpenAboutDialog() = 0;
    // The touch screen shown in a window of its own, and that window's size (0..1).
    virtual bool WindowedTouchScreen() const { return false; }
    virtual float WindowedTouchScreenSize() const { return 0.0f; }
    virtual void SetTouchscreenSettings(bool /*windowed*/, float /*size*/) {}
};

class cProgramServices : public cTouchScreenServices
{
    Q_OBJECT
public:
    using cTouchScreenServices::cTouchScreenServices;

    // Borrowed; null while the program has no main window to serve.
    void SetProgramWindow(iProgramWindow* window) { mProgramWindow = window; }
    iProgramWindow* GetProgramWindow() const { return mProgramWindow; }
    // The program window of the object's services; null when it has none.
    static iProgramWindow* ProgramWindowFor(const QObject* object);

private:
    iProgramWindow* mProgramWindow = nullptr;
};
