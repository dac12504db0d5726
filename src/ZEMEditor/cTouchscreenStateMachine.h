#pragma once

// What the touch screen shows while the program finds and joins its units:
// the touch-screen application state and what entering each state does.
// GUI thread only.

#include "ZEMEditor/cApplicationStateMachine.h"
#include "ZEMEditor/eTouchScreenApplicationState.h"

// What entering a state asks of the application, one operation per state.
class iTouchscreenStateActions
{
public:
    virtual ~iTouchscreenStateActions() = default;
    virtual void ConnectToTargetSurface() = 0;
    virtual void ShowCancelConnection() = 0;
    virtual void ConnectToSurfaceEngine() = 0;
    virtual void BuildUserInterface() = 0;
    virtual void ShowConnectionFailed(eTouchScreenConnectionFailedSubTypes subType) = 0;
    virtual void ShowLostComms() = 0;
    virtual void StartSafeShutDown() = 0;
};

class cTouchscreenStateMachine : public cApplicationStateMachine
{
public:
    explicit cTouchscreenStateMachine(iTouchscreenStateActions& actions);

    eTouchScreenApplicationState State() const
    {
        return static_cast<eTouchScreenApplicationState>(cApplicationStateMachine::State());
    }
    void Request(eTouchScreenApplicationState state, eTouchScreenConnectionFailedSubTypes subType);

private:
    iTouchscreenStateActions& mActions;
};
