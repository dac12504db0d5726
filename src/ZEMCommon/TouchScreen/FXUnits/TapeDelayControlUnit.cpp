#include "ZEMCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

cTapeDelayControlUnit::cTapeDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit)
    : cFXParameterListControlUnit(name, parent, fxUnit, FX_UNIT_TAPE_DELAY, false)
{
    cFXImages* images = cUIManagerHolder::Instance()->GetFXImages();
    Build(images != nullptr ? images->GetTapeDelayFXUnitBackground() : QImage());
}

cTapeDelayControlUnit::~cTapeDelayControlUnit() = default;
