#pragma once

// A memory-test program's front panel (version 2): its running, passed and
// failed lamps.

#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestLamps.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

class cSDRAMTestV2FXControlUnit : public cFXControlUnitBase
{
public:
    cSDRAMTestV2FXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cSDRAMTestV2FXControlUnit() override;

    cMeterWidget* GetLamp(SDRAMTestLamps::eLamp lamp) const { return mLamps[lamp]; }

private:
    cMeterWidget* mLamps[SDRAMTestLamps::cNumberOfLamps] = {};
};
