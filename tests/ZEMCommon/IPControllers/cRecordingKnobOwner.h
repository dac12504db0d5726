#pragma once

// Stands for the IP-controller manager that owns soft knobs and strip
// screens: records the ranges the knobs send.

#include "ZEMCommon/IPControllers/iIPCtlrSoftKnobOwner.h"

#include <vector>

class cRecordingKnobOwner : public iIPCtlrSoftKnobOwner
{
public:
    struct sRange
    {
        UWORD mKnob;
        UWORD mMinimum;
        UWORD mMaximum;
        bool mFlag;
    };
    void SetContinuousControllerRange(UWORD knob, UWORD minimum, UWORD maximum, bool flag) override
    {
        mRanges.push_back({knob, minimum, maximum, flag});
    }
    const char* GetMeteringRepeaterName() override { return "Metering Repeater"; }
    UWORD GetNumberOfStrips() const override { return mStrips; }

    std::vector<sRange> mRanges;
    UWORD mStrips = 6;
};
