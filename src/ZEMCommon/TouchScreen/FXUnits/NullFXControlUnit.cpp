#include "ZEMCommon/TouchScreen/FXUnits/NullFXControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

cNullFXControlUnit::cNullFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_EMPTY_RACK)
{
    mHelpKey = QStringLiteral("FXEmptyRack");
    if (cFXImages* images = cUIManagerHolder::Instance()->GetFXImages())
        CreateBackgroundPixmap(images->GetNullFXUnitBackground());
}

cNullFXControlUnit::~cNullFXControlUnit() = default;
