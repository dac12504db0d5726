#pragma once

// The doubler's front panel: thickness, delay separation, autopan speed and
// depth, and the width and multi-voice switches.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXPanelControls;

class cModulatorDoublerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cModulatorDoublerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cModulatorDoublerControlUnit() override;

    void ResetControlUnit() override {}

    cFXPanelControls& GetControls() const { return *mControls; }

private slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    std::unique_ptr<cFXPanelControls> mControls;
};
