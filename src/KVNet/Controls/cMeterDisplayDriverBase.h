#pragma once

// Driver base of meter displays: receives the displayed level and peak after
// the cMeterNet object has applied its attack/decay ballistics and peak hold.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cMeterDisplayDriverBase : public cAudioDriver
{
public:
    // Creates the meter object when a name is given.
    cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold, UBYTE holdTime);
    ~cMeterDisplayDriverBase() override;

    virtual void NewMeterValueLog(SWORD value, SWORD peak) = 0;
    virtual void SetDisplayStateToggle(bool toggle);
    virtual void AttackStepSet(SWORD step);
    virtual void DecayStepSet(SWORD step);

    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }

private:
    SWORD mAttackStep;
    SWORD mDecayStep;
};
