#pragma once

// The touch-screen dialog's screens as the test sets them: it answers with
// the application type and the TFT state the case set, and records each
// change asked of it in order ("TFT 4", "Screen 11", "Settings 3 15"), a new
// TFT state becoming the current one, and whether screen changes are held.

#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"

#include <string>
#include <vector>

class cTouchScreenStatesStandIn : public iTouchScreenStates
{
public:
    int GetApplicationType() const override { return mType; }
    int GetTFTState() const override { return mTFT; }
    void SetTFTState(int tftState) override
    {
        mTFT = tftState;
        mCalls.push_back("TFT " + std::to_string(tftState));
    }
    void SetScreenState(int screenState) override { mCalls.push_back("Screen " + std::to_string(screenState)); }
    void SetSettingsScreenState(int tftState, int screenState) override
    {
        mCalls.push_back("Settings " + std::to_string(tftState) + " " + std::to_string(screenState));
    }
    void DisableScreenTransition(bool disable) override { mHeld = disable; }

    // This desktop program's, unless the case sets another.
    int mType = 4;
    int mTFT = 0;
    std::vector<std::string> mCalls;
    bool mHeld = false;
};
