/*
 * Hands the ballistics settings to a new meter object and keeps a copy of both steps for the
 * getters. The meter calculates with its own steps and calls the setters here when a message
 * changes them, so calling a setter directly does not alter the ballistics.
 */
#include "KVNet/Controls/cMeterDisplayDriverBase.h"

#include "KVNet/Controls/cMeterNet.h"

cMeterDisplayDriverBase::cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold,
                                                 UBYTE holdTime)
    : mAttackStep(attackStep)
    , mDecayStep(decayStep)
{
    if (name)
        SetAudioObject(new cMeterNet(name, this, attackStep, decayStep, peakHold, holdTime));
}

cMeterDisplayDriverBase::~cMeterDisplayDriverBase()
{
    DestroyAudioObject();
}

void cMeterDisplayDriverBase::SetDisplayStateToggle(bool /*toggle*/) {}

void cMeterDisplayDriverBase::AttackStepSet(SWORD step)
{
    mAttackStep = step;
}

void cMeterDisplayDriverBase::DecayStepSet(SWORD step)
{
    mDecayStep = step;
}
