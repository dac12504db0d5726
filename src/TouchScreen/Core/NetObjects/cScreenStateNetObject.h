#pragma once

// "Screen State NetObject": the screen state one touch screen asks another
// to show, shared through the surface's screen-state echo (which passes each
// state on to its other subscribers). A state sent here is two bytes, the
// section (TFT state) and the sub-screen (screen state); one that arrives
// makes the window choose the section, when its keys hold another, and then
// open the sub-screen.
//
// Threads: built and deleted on the GUI thread under the dispatch lock.
// States arrive on the message pump and are handed to the GUI thread, where
// the window is asked; SetScreenState (GUI thread) takes the dispatch lock.

#include "KVNet/Core/cNetObject.h"
#include "TouchScreen/Core/TouchScreenStates.h"

#include <memory>
#include <string>

class QObject;

// What the screen-state object asks of the touch-screen window (GUI thread).
class iScreenStateWindow
{
public:
    virtual ~iScreenStateWindow() = default;
    // The section the window's screen-select keys hold.
    virtual eTFTSwitchStates GetTFTState() const = 0;
    virtual void SetTFTState(eTFTSwitchStates state) = 0;
    virtual void SetScreenState(eScreenState state) = 0;
};

class cScreenStateNetObject : public cNetObject
{
public:
    static constexpr char cObjectName[] = "Screen State NetObject";
    static constexpr UWORD cNumberOfParameters = 1;
    // Both ways with the echo: TFT state byte, screen state byte.
    static constexpr UWORD P_SCREEN_STATE = PARAMETER_BASE;

    // window: borrowed, may be null (states that arrive are dropped). The
    // prefix is the surface's object-name prefix ("" for this program's own
    // surface). Queues the link to the echo.
    cScreenStateNetObject(iScreenStateWindow* window, const std::string& surfacePrefix);
    ~cScreenStateNetObject() override;

    // Queues the link again.
    void CreateAssignments();
    // GUI thread: informs the echo, and so the other touch screens.
    void SetScreenState(eTFTSwitchStates tftState, eScreenState screenState);

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    void ApplyOnGuiThread(UBYTE tftState, UBYTE screenState);

    iScreenStateWindow* mWindow;
    std::string mSurfacePrefix;
    // Lives on the GUI thread: queued calls to it run there, and go with it.
    std::unique_ptr<QObject> mGuiSide;
};
