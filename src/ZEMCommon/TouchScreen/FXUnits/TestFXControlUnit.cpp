#include "ZEMCommon/TouchScreen/FXUnits/TestFXControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXParameterPages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

// Named after the effect actually loaded.
cTestFXControlUnit::cTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parent, fxUnit, fxUnit->GetSFXUnitType().mUnitType)
    , mPages(std::make_unique<cFXParameterPages>(this, true))
{
    if (cFXImages* images = cUIManagerHolder::Instance()->GetFXImages())
        CreateBackgroundPixmap(images->GetNullFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
    mPages->ShowSelectedPage();
}

cTestFXControlUnit::~cTestFXControlUnit()
{
    mPages.reset();
}

void cTestFXControlUnit::CreateComponents()
{
    mPages->CreateComponents();
}

void cTestFXControlUnit::LayoutComponents()
{
    mPages->LayoutComponents();
}

void cTestFXControlUnit::CreateControls()
{
    mPages->CreateControls();
}

void cTestFXControlUnit::ResetControlUnit()
{
    mPages->Reset();
}

void cTestFXControlUnit::SetParamPageVisible(UBYTE Page)
{
    mPages->SetPageVisible(Page);
}
