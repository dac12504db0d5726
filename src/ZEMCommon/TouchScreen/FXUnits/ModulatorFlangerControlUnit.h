#pragma once

// The flanger's front panel: depth and regeneration, the LFO's speed or its
// manual position in the same place, five LFO buttons and three predelay
// buttons that mirror their parameters, the phase and width switches, and an
// LED beside every button.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXPanelControls;
class cLEDWidget;
class cRadioButtonContainer;
class cSwitchWidget;

class cModulatorFlangerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cModulatorFlangerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cModulatorFlangerControlUnit() override;

    void ResetControlUnit() override {}

    cFXPanelControls& GetControls() const { return *mControls; }
    static constexpr int cNumberOfLFOButtons = 5;
    static constexpr int cNumberOfPredelayButtons = 3;
    // The fifth LFO button is the manual LFO.
    static constexpr int cManualLFOButton = 4;

    cSwitchWidget* GetLFOButton(int index) const { return mLFOButtons[index]; }
    cLEDWidget* GetLFOLED(int index) const { return mLFOLEDs[index]; }
    cSwitchWidget* GetPredelayButton(int index) const { return mPredelayButtons[index]; }
    cLEDWidget* GetPredelayLED(int index) const { return mPredelayLEDs[index]; }
    cLEDWidget* GetManualLED() const { return mManualLED; }
    cLEDWidget* GetSwitchLED(int cc) const { return cc == 1 ? mPhaseLED : mWidthLED; }

private slots:
    void LayoutComponents();
    void ManualLFOStateChangedSignal(UBYTE NewState);
    void AutoLFOSwitchPressed();
    void ManualLFOSwitchPressed();

private:
    void CreateComponents();
    void CreateControls();

    std::unique_ptr<cFXPanelControls> mControls;
    cRadioButtonContainer* mLFOGroup = nullptr;
    cRadioButtonContainer* mPredelayGroup = nullptr;
    cSwitchWidget* mLFOButtons[cNumberOfLFOButtons] = {};
    cLEDWidget* mLFOLEDs[cNumberOfLFOButtons] = {};
    cSwitchWidget* mPredelayButtons[cNumberOfPredelayButtons] = {};
    cLEDWidget* mPredelayLEDs[cNumberOfPredelayButtons] = {};
    cLEDWidget* mManualLED = nullptr;
    cLEDWidget* mPhaseLED = nullptr;
    cLEDWidget* mWidthLED = nullptr;
};
