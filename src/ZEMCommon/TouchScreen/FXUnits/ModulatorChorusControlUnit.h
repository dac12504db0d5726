#pragma once

// The chorus's front panel: rate and depth, autopan speed and depth, and the
// LFO, phase, width and multi-voice switches.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXPanelControls;

class cModulatorChorusControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cModulatorChorusControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cModulatorChorusControlUnit() override;

    void ResetControlUnit() override {}

    cFXPanelControls& GetControls() const { return *mControls; }

private slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    std::unique_ptr<cFXPanelControls> mControls;
};
