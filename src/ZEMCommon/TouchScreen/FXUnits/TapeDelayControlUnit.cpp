#include "ZEMCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXParameterPages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

cTapeDelayControlUnit::cTapeDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_TAPE_DELAY)
    , mPages(std::make_unique<cFXParameterPages>(this, false))
{
    if (cFXImages* images = cUIManagerHolder::Instance()->GetFXImages())
        CreateBackgroundPixmap(images->GetTapeDelayFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
    mPages->ShowSelectedPage();
}

cTapeDelayControlUnit::~cTapeDelayControlUnit()
{
    mPages.reset();
}

void cTapeDelayControlUnit::CreateComponents()
{
    mPages->CreateComponents();
}

void cTapeDelayControlUnit::LayoutComponents()
{
    mPages->LayoutComponents();
}

void cTapeDelayControlUnit::CreateControls()
{
    mPages->CreateControls();
}

void cTapeDelayControlUnit::ResetControlUnit()
{
    mPages->Reset();
}

void cTapeDelayControlUnit::SetParamPageVisible(UBYTE Page)
{
    mPages->SetPageVisible(Page);
}
