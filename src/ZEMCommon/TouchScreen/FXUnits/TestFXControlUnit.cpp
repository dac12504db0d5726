#include "ZEMCommon/TouchScreen/FXUnits/TestFXControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

cTestFXControlUnit::cTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit)
    : cFXParameterListControlUnit(name, parent, fxUnit, fxUnit->GetSFXUnitType().mUnitType, true)
{
    cFXImages* images = cUIManagerHolder::Instance()->GetFXImages();
    Build(images != nullptr ? images->GetNullFXUnitBackground() : QImage());
}

cTestFXControlUnit::~cTestFXControlUnit() = default;
