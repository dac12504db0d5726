#pragma once

// The pitch doubler's front panel: per channel a delay and a cents fader
// with their values, LFO speed, depth and level pots and a modulation
// button whose shade lies over the modulation section while it is off; the
// width pot in the middle.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"

#include <memory>

class cFaderWidget;
class cFXPanelControls;
class cImageWidget;
class cRotaryWidget;
class cTextDisplay;
class cTwinTextWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cPitchDoublerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    enum eSide : int
    {
        LEFT,
        RIGHT,
        cNumberOfSides
    };
    struct sChannel
    {
        cFaderWidget* mDelay = nullptr;
        cTwinTextWidget* mDelayValue = nullptr;
        cFaderWidget* mCents = nullptr;
        cTwinTextWidget* mCentsValue = nullptr;
        cRotaryWidget* mSpeed = nullptr;
        cRotaryWidget* mDepth = nullptr;
        cRotaryWidget* mLevel = nullptr;
        cTwinTextWidget* mLevelValue = nullptr;
        cImageWidget* mShade = nullptr;
        cUserControlSwitch* mModulation = nullptr;
        cTextDisplay* mActive = nullptr;
        // By control: delay, cents, speed, depth, level, modulation.
        cUserControlDriverWrapper* mWrappers[6] = {};
    };

    cPitchDoublerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cPitchDoublerControlUnit() override;

    void ResetControlUnit() override {}

    const sChannel& GetChannel(eSide side) const { return mChannels[side]; }
    cRotaryWidget* GetWidth() const { return mWidth; }

private slots:
    void LayoutComponents();
    void BlockLeft();
    void BlockRight();

private:
    void CreateComponents();
    void CreateControls();
    void Block(eSide side);

    std::unique_ptr<cFXPanelControls> mControls;
    sChannel mChannels[cNumberOfSides];
    cRotaryWidget* mWidth = nullptr;
    cUserControlDriverWrapper* mWidthWrapper = nullptr;
    // "Active", smaller where the panel's scale leaves its box too narrow.
    cFittedTextStyle mActiveStyle;
};
