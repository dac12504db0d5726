/*
 * Wraps a cFXParameterPages in a control unit: the constructor makes the pages object, and
 * building, reset and page changes are then handed on to it. Build must have run before
 * ResetControlUnit or SetParamPageVisible, because both reach widgets that the build steps make.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXParameterListControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXParameterPages.h"

cFXParameterListControlUnit::cFXParameterListControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                         eFXUnitType fxUnitType, bool tapLEDs,
                                                         const sFXUnitContext& context,
                                                         cFXParameterPages::FormatRule format)
    : cFXControlUnitBase(name, parent, fxUnit, fxUnitType, context)
    , mPages(std::make_unique<cFXParameterPages>(this, tapLEDs, format))
{
    // The generic panel and the tape delay show the same two pages of value
    // boxes, so one help speaks for both.
    mHelpKey = QStringLiteral("FXParameterPages");
}

cFXParameterListControlUnit::~cFXParameterListControlUnit()
{
    // Frees the drivers while the panel they were made for still stands; the base destructor,
    // which takes the child widgets, runs after this body.
    mPages.reset();
}

void cFXParameterListControlUnit::Build(QImage background)
{
    CreateBackgroundPixmap(background);
    CreateComponents();
    LayoutComponents();
    CreateControls();
    // Last, since both pages start hidden and the page group exists only after CreateComponents.
    mPages->ShowSelectedPage();
}

void cFXParameterListControlUnit::CreateComponents()
{
    mPages->CreateComponents();
}

void cFXParameterListControlUnit::LayoutComponents()
{
    mPages->LayoutComponents();
}

void cFXParameterListControlUnit::CreateControls()
{
    mPages->CreateControls();
}

void cFXParameterListControlUnit::ResetControlUnit()
{
    mPages->Reset();
}

void cFXParameterListControlUnit::SetParamPageVisible(UBYTE Page)
{
    mPages->SetPageVisible(Page);
}
