#pragma once

// The panel of every unit type without a face of its own: the program's 48
// parameters as labelled value boxes on two pages, with the unit's tap
// levels also on two LEDs. Named after the effect actually loaded.

#include "ZEMCommon/TouchScreen/FXUnits/FXParameterListControlUnit.h"

class cTestFXControlUnit : public cFXParameterListControlUnit
{
    Q_OBJECT

public:
    cTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cTestFXControlUnit() override;
};
