#pragma once

// The panel of every unit type without a face of its own: the program's 48
// parameters as labelled value boxes on two pages, with the unit's tap
// levels also on two LEDs.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXParameterPages;

class cTestFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit);
    // The drivers go first, under one hold of the dispatch lock.
    ~cTestFXControlUnit() override;

    void ResetControlUnit() override;
    cFXParameterPages* GetPages() const { return mPages.get(); }

public slots:
    // 0 or 1; another page is refused with a trace.
    void SetParamPageVisible(UBYTE Page);

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();

    std::unique_ptr<cFXParameterPages> mPages;
};
