#pragma once

// The panel of an empty rack slot: its background and nothing else.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

class cNullFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cNullFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cNullFXControlUnit() override;
};
