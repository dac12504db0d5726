/*
 * Declares a panel that solely owns its set of controls and lends it out by reference, valid while
 * the panel lives.
 */
#pragma once

// The symphonic chorus's front panel: LFO frequency and depth.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

// The forward declaration is enough because the destructor is defined in the source file.
class cFXPanelControls;

class cModulatorSymphonicControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cModulatorSymphonicControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cModulatorSymphonicControlUnit() override;

    void ResetControlUnit() override {}

    cFXPanelControls& GetControls() const { return *mControls; }

private slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    std::unique_ptr<cFXPanelControls> mControls;
};
