#pragma once

// The vocal shifter's front panel: per channel semitone and cents pots, an
// octave button and a flatten button that takes the channel back to no
// shift; a link button that puts, in the right half, a second set of
// controls on the left channel's parameters; the width pot in the middle.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXPanelControls;
class cRotaryValueWidget;
class cRotaryWidget;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cVocalShifterControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    enum eSet : int
    {
        LEFT,
        RIGHT,
        // On the left channel's parameters, where the right set stands.
        LINKED,
        cNumberOfSets
    };
    struct sSet
    {
        cRotaryValueWidget* mSemitones = nullptr;
        cRotaryValueWidget* mCents = nullptr;
        cUserControlSwitch* mOctave = nullptr;
        cSwitchWidget* mFlatten = nullptr;
    };
    // The words of no shift.
    static constexpr UWORD cNoShift = 0x8000;

    cVocalShifterControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cVocalShifterControlUnit() override;

    void ResetControlUnit() override {}

    const sSet& GetSet(eSet set) const { return mSets[set]; }
    cUserControlSwitch* GetLink() const { return mLink; }
    // By CC; null for the CCs without a control here.
    cUserControlDriverWrapper* GetWrapper(UWORD cc) const { return cc < 8 ? mWrappers[cc] : nullptr; }

private slots:
    void LayoutComponents();
    void FlattenLeft();
    void FlattenRight();
    void LinkPressed();

private:
    void CreateComponents();
    void CreateControls();
    void Flatten(eSet set);

    std::unique_ptr<cFXPanelControls> mControls;
    sSet mSets[cNumberOfSets];
    cRotaryWidget* mWidth = nullptr;
    cUserControlSwitch* mLink = nullptr;
    cUserControlDriverWrapper* mWrappers[8] = {};
};
