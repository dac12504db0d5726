#pragma once

// The "Dimmer" tab of the surface setup page: six rotaries for the
// brightness of the surface's LEDs, switch backlights, strip displays, touch
// screen and LED strip, and the LED strip's balance, each linked both ways
// to the surface's "LED Brightness". No Apply: a turn reaches the surface at
// once. ConnectTFTBrightnessControl turns the touch screen fully up and
// gives its rotary to the surface's TFT encoder, so a screen turned down to
// nothing can be brought back without touching it.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

class cLabeledComponent;
class cRotaryWidget;
class cStyledPanel;
class cTouchScreenServices;
class cUserControlDriverWrapper;

class cBrightnessSetupForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cControls = 6;

    cBrightnessSetupForm(cTouchScreenServices& services, QWidget* parent);
    ~cBrightnessSetupForm() override;

    void ConnectTFTBrightnessControl();

    // In parameter order: LEDs, switch backlights, strip LCDs, touch screen,
    // LED strip, LED strip balance.
    cRotaryWidget* GetRotary(int control) const { return mRotaries[size_t(control)]; }
    cUserControlDriverWrapper* GetWrapper(int control) const { return mWrappers[size_t(control)]; }
    cLabeledComponent* GetCell(int control) const { return mCells[size_t(control)]; }

private:
    void CreateUI();
    void CreateAssignments(UBYTE remove);

    cTouchScreenServices& mServices;
    cStyledPanel* mBackgroundPanel = nullptr;
    std::array<cLabeledComponent*, cControls> mCells{};
    std::array<cRotaryWidget*, cControls> mRotaries{};
    std::array<cUserControlDriverWrapper*, cControls> mWrappers{};
};
