#pragma once

// The sub-harmonic synthesiser's front panel: input, infra and sub levels,
// the upper cut, the phase selector, and two nine-LED tap meters.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXPanelControls;
class cMeterWidget;

class cSubHarmonicFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cSubHarmonicFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cSubHarmonicFXControlUnit() override;

    void ResetControlUnit() override {}

    cFXPanelControls& GetControls() const { return *mControls; }
    cMeterWidget* GetTapMeter(int side) const { return mTapMeters[side]; }

private slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    std::unique_ptr<cFXPanelControls> mControls;
    cMeterWidget* mTapMeters[2] = {};
};
