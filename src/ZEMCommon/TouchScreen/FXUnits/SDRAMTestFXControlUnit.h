#pragma once

// A memory-test program's front panel: its running, passed and
// failed lamps.

#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestLamps.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

class cSDRAMTestFXControlUnit : public cFXControlUnitBase
{
public:
    cSDRAMTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cSDRAMTestFXControlUnit() override;

    cMeterWidget* GetLamp(SDRAMTestLamps::eLamp lamp) const { return mLamps[lamp]; }

private:
    cMeterWidget* mLamps[SDRAMTestLamps::cNumberOfLamps] = {};
};
