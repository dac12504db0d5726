#pragma once

// The tape delay's panel: its 48 parameters as labelled value boxes on two
// pages over the tape delay's background.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXParameterPages;

class cTapeDelayControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cTapeDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit);
    // The drivers go first, under one hold of the dispatch lock.
    ~cTapeDelayControlUnit() override;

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
