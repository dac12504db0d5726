#pragma once

// The phaser's front panel: LFO choice, rate, resonance, stages, depth and
// offset pots, the mono/split switch, and two LEDs pulsing with the unit's
// tap levels.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXPanelControls;
class cPulsingLEDWidget;

class cModulatorPhaserControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cModulatorPhaserControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cModulatorPhaserControlUnit() override;

    void ResetControlUnit() override {}

    cFXPanelControls& GetControls() const { return *mControls; }
    cPulsingLEDWidget* GetTapLED(int side) const { return mTapLEDs[side]; }

private slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    std::unique_ptr<cFXPanelControls> mControls;
    cPulsingLEDWidget* mTapLEDs[2] = {};
};
