#pragma once

// The tape delay's panel: its 48 parameters as labelled value boxes on two
// pages over the tape delay's background.

#include "ZEMCommon/TouchScreen/FXUnits/FXParameterListControlUnit.h"

class cTapeDelayControlUnit : public cFXParameterListControlUnit
{
    Q_OBJECT

public:
    cTapeDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cTapeDelayControlUnit() override;
};
