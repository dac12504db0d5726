#pragma once

// What the application's two state machines share: the current state and
// the guard every request passes, with the table of the requests each state
// accepts. A refused request is dropped without a trace; a value out of
// range is traced and changes nothing. GUI thread only.

#include "ZEMEditor/ApplicationStateTables.h"

class cApplicationStateMachine
{
public:
    int State() const { return mState; }

protected:
    // stateName: how the current state is named in its trace.
    cApplicationStateMachine(const unsigned char (&allowed)[ApplicationStates::cNumberOfStates], const char* stateName)
        : mAllowed(allowed)
        , mStateName(stateName)
    {
    }

    // True when the request passed and is now the state.
    bool Take(int requested);

private:
    const unsigned char (&mAllowed)[ApplicationStates::cNumberOfStates];
    const char* mStateName;
    int mState = 0;
};
