#pragma once

// The rotary speaker's front panel: speed, width, balance and drive pots,
// motor, deflector, back panel, microphone, mains and drive switches, the
// microphone-separation pot shown for three microphones, and an LED pulsing
// with the unit's level.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXPageLabel;
class cFXPanelControls;
class cImageWidget;
class cPulsingLEDWidget;

class cRotarySpeakerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cRotarySpeakerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cRotarySpeakerControlUnit() override;

    void ResetControlUnit() override {}

    cFXPanelControls& GetControls() const { return *mControls; }
    static constexpr UWORD cMicrophonesCC = 7;
    static constexpr UWORD cSeparationCC = 8;
    cImageWidget* GetSeparationImage() const { return mSeparation; }
    cFXPageLabel* GetSeparationLabel() const { return mSeparationLabel; }
    cPulsingLEDWidget* GetLevelLED() const { return mLevelLED; }

private slots:
    void LayoutComponents();
    void SeperationActive();

private:
    void CreateComponents();
    void CreateControls();

    std::unique_ptr<cFXPanelControls> mControls;
    cImageWidget* mSeparation = nullptr;
    cFXPageLabel* mSeparationLabel = nullptr;
    cPulsingLEDWidget* mLevelLED = nullptr;
};
