/*
 * Gives a named driver a scanned switch object and links that object's value to others. Link does
 * nothing when there is no object name to link.
 */
#include "KVNet/Controls/cSwitchBaseDriver.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cSwitchObject.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

cSwitchBaseDriver::cSwitchBaseDriver(const char* name)
{
    if (name)
        SetAudioObject(new cSwitchObject(name, this, true));
}

cSwitchBaseDriver::~cSwitchBaseDriver()
{
    DestroyAudioObject();
}

// Deltas are dropped unless the concrete driver overrides this.
void cSwitchBaseDriver::WriteSwitchDelta(SWORD /*delta*/) {}

void cSwitchBaseDriver::Link(const ParameterLink::sAddress& source, UBYTE remove, UBYTE sync)
{
    if (const char* own = AudioObjectNameForLink())
        CreateAssignmentsUtility(source.mObject.c_str(), source.mMethod, own, M_SWITCH_VALUE, true, remove, sync);
}
