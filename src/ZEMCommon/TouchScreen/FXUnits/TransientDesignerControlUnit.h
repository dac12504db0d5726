#pragma once

// The transient designer's front panel: a row of pre-gain, attack, sustain
// and output pots with an in and a transient/continuous switch per channel,
// four LED meters a row, a fade over a row whose channel is out, and a link
// button that puts, in the lower row, a second set of controls on channel
// 1's parameters.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXPanelControls;
class cImageWidget;
class cMeterWidget;
class cMultiLEDWidget;
class cRotaryWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cTransientDesignerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    enum eSet : int
    {
        ROW_1,
        // On channel 1's parameters, where row 2 stands.
        LINKED,
        ROW_2,
        cNumberOfSets
    };
    static constexpr int cRotariesPerSet = 4;
    static constexpr int cNumberOfMeters = 8;
    struct sSet
    {
        cRotaryWidget* mRotaries[cRotariesPerSet] = {}; // pre-gain, attack, sustain, output
        cUserControlSwitch* mToggle = nullptr;
        cUserControlSwitch* mIn = nullptr;
        cImageWidget* mFade = nullptr;
        cUserControlDriverWrapper* mWrappers[6] = {};
    };

    cTransientDesignerControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cTransientDesignerControlUnit() override;

    void ResetControlUnit() override {}

    const sSet& GetSet(eSet set) const { return mSets[set]; }
    cUserControlSwitch* GetLink() const { return mLink; }
    cUserControlDriverWrapper* GetLinkWrapper() const { return mLinkWrapper; }
    // Meter n (1 to 8): the one-step LEDs are odd in a row's top, the
    // multi-LEDs below them.
    cMeterWidget* GetLED(int meter) const { return mLEDs[meter - 1]; }
    cMultiLEDWidget* GetMultiLED(int meter) const { return mMultiLEDs[meter - 1]; }

private slots:
    void LayoutComponents();
    void LinkSwitch();
    void LeftInChanged();
    void RightInChanged();
    void LinkLeftInChanged();

private:
    void CreateComponents();
    void CreateControls();
    // The fade shown while the set's in button is off.
    void FollowIn(eSet set);

    std::unique_ptr<cFXPanelControls> mControls;
    sSet mSets[cNumberOfSets];
    cUserControlSwitch* mLink = nullptr;
    cUserControlDriverWrapper* mLinkWrapper = nullptr;
    cMeterWidget* mLEDs[cNumberOfMeters] = {};
    cMultiLEDWidget* mMultiLEDs[cNumberOfMeters] = {};
};
