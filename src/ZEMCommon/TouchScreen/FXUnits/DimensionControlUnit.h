#pragma once

// The dimension chorus's front panel: six mode buttons (Off, 1 to 4 and E)
// mirroring a hidden six-state switch on the mode, the insert/send switch,
// and a ten-segment output meter.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXPanelControls;
class cMeterWidget;
class cRadioButtonContainer;
class cSwitchWidget;

class cDimensionControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cDimensionControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cDimensionControlUnit() override;

    void ResetControlUnit() override {}

    cFXPanelControls& GetControls() const { return *mControls; }
    static constexpr int cNumberOfModes = 6;
    cSwitchWidget* GetModeButton(int index) const { return mModeButtons[index]; }
    cMeterWidget* GetMeter() const { return mMeter; }

private slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    std::unique_ptr<cFXPanelControls> mControls;
    cRadioButtonContainer* mModeGroup = nullptr;
    cSwitchWidget* mModeButtons[cNumberOfModes] = {};
    cMeterWidget* mMeter = nullptr;
};
