/*
 * Builds the parameter-list panel for the type the unit itself reports, so fxUnit is read before
 * the base class exists and must not be null.
 */
#include "ZEMCommon/TouchScreen/FXUnits/TestFXControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

cTestFXControlUnit::cTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                       const sFXUnitContext& context)
    : cFXParameterListControlUnit(name, parent, fxUnit, fxUnit->GetSFXUnitType().mUnitType, true, context)
{
    cFXImages* images = mContext.mImages;
    Build(images != nullptr ? images->GetNullFXUnitBackground() : QImage());
}

cTestFXControlUnit::~cTestFXControlUnit() = default;
