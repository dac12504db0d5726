/*
 * Builds an empty rack slot by setting its help key and, when the context supplies images, its
 * background; without images the slot is still built, just bare.
 */
#include "ZEMCommon/TouchScreen/FXUnits/NullFXControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

cNullFXControlUnit::cNullFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                       const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_EMPTY_RACK, context)
{
    mHelpKey = QStringLiteral("FXEmptyRack");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetNullFXUnitBackground());
}

cNullFXControlUnit::~cNullFXControlUnit() = default;
