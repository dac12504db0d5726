/*
 * Turns each accepted touch-screen state into at most one call on the actions object; a request
 * that Take refuses calls nothing.
 */
#include "ZEMEditor/cTouchscreenStateMachine.h"

// The actions are held by reference, so their object must outlive this machine.
cTouchscreenStateMachine::cTouchscreenStateMachine(iTouchscreenStateActions& actions)
    : cApplicationStateMachine(ApplicationStates::cTouchscreenAllowedRequests, "mTouchscreenApplicationState")
    , mActions(actions)
{
}

void cTouchscreenStateMachine::Request(eTouchScreenApplicationState state, eTouchScreenConnectionFailedSubTypes subType)
{
    if (!Take(state))
        return;
    switch (state)
    {
    // Entering this state asks nothing of the application; only the state itself changes.
    case TSAS_INITIALISING:
        break;
    case TSAS_CONNECTING_TO_SURFACE:
        mActions.ConnectToTargetSurface();
        break;
    case TSAS_SURFACE_CONNECTED:
        mActions.ShowCancelConnection();
        break;
    case TSAS_CONNECTING_TO_DEDODURI:
        mActions.ConnectToSurfaceEngine();
        break;
    case TSAS_CONNECTED_OK:
        mActions.BuildUserInterface();
        break;
    case TSAS_CONNECTION_FAILED:
        // The one action that is given subType; for the other states it is ignored.
        mActions.ShowConnectionFailed(subType);
        break;
    case TSAS_LOST_COMMS:
        mActions.ShowLostComms();
        break;
    case TSAS_SAFE_SHUTDOWN:
        mActions.StartSafeShutDown();
        break;
    }
}
