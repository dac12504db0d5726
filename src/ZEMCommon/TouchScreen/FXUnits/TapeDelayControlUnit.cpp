#include "ZEMCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

cTapeDelayControlUnit::cTapeDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                             const sFXUnitContext& context)
    : cFXParameterListControlUnit(name, parent, fxUnit, FX_UNIT_TAPE_DELAY, false, context)
{
    cFXImages* images = mContext.mImages;
    Build(images != nullptr ? images->GetTapeDelayFXUnitBackground() : QImage());
}

cTapeDelayControlUnit::~cTapeDelayControlUnit() = default;
