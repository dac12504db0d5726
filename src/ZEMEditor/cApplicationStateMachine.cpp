/*
 * Checks the request's range, then the current state's, and only then asks the table, so no value
 * out of range reaches the lookup; the state changes only when all three pass.
 */
#include "ZEMEditor/cApplicationStateMachine.h"

#include "KVNet/Core/cTrace.h"

bool cApplicationStateMachine::Take(int requested)
{
    if (requested < 0 || requested >= ApplicationStates::cNumberOfStates)
    {
        KV_ERR("Unhandled ApplicationState: %d", requested);
        return false;
    }
    if (mState < 0 || mState >= ApplicationStates::cNumberOfStates)
    {
        KV_ERR("Unhandled %s: %d", mStateName, mState);
        return false;
    }
    if (!ApplicationStates::IsRequestAllowed(mAllowed, mState, requested))
        return false;
    mState = requested;
    return true;
}
