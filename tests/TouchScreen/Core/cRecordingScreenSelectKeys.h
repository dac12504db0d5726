#pragma once

// Screen-select keys that record what the window asks of them: the states
// requested and the deselections.

#include "TouchScreen/Core/Dialog/MenuHandlerKinds.h"

#include <vector>

class cRecordingScreenSelectKeys : public iScreenSelectKeys
{
public:
    explicit cRecordingScreenSelectKeys(eTFTSwitchStates state = TFT_STATE_NONE)
        : mState(state)
    {
    }
    eTFTSwitchStates GetTFTState() const override { return mState; }
    void SetTFTState(eTFTSwitchStates state) override
    {
        mState = state;
        mRequests.push_back(state);
    }
    void DeselectChannel() override { ++mDeselections; }

    eTFTSwitchStates mState;
    std::vector<eTFTSwitchStates> mRequests;
    int mDeselections = 0;
};
