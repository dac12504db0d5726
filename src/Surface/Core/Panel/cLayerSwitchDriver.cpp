/*
 * Turns a key's level into presses and latches the switch on at a press. ReadSwitch detects the
 * key going down, sets the value and leaves a pressed mark; ActionTick, which polls through the
 * base class, reports a press that changed nothing and then clears the mark.
 */
#include "Surface/Core/Panel/cLayerSwitchDriver.h"

#include "KVNet/Controls/ControlMethods.h"

cLayerSwitchDriver::cLayerSwitchDriver(const char* name, iSwitchLEDBoard* board, UBYTE switchByte, UBYTE switchMask,
                                       UWORD ledIndex, UBYTE ledMask)
    : cSwitchDriver(nullptr, board, switchByte, switchMask, ledIndex, ledMask, true, true, false, 0)
{
    if (!name)
        return;
    SetAudioObject(new cLayerSwitchNetObject(name, this));
    RestBetweenKeyChanges();
}

UBYTE cLayerSwitchDriver::ReadSwitch()
{
    if (!IsEnabled())
        return GetValue();
    const bool down = ReadKeyLevel();
    if (down && !mKeyWasDown)
    {
        mPressed = true;
        if (!GetValue())
        {
            SetValue(true);
            UpdateLED();
        }
    }
    mKeyWasDown = down;
    return GetValue();
}

cLayerSwitchNetObject::cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver)
    : cSwitchObject(name, driver, true)
    , mLayerDriver(driver)
{
}

void cLayerSwitchNetObject::ActionTick()
{
    // The base polls the key once, remembers the state and informs on a
    // change; a press that left the state as it was is reported here.
    const bool firstTick = mFirstTick;
    mFirstTick = false;
    const UBYTE before = GetValue();
    cSwitchObject::ActionTick();
    // The mark is left standing here, so a press found by the first tick is reported by the
    // second.
    if (firstTick || !mLayerDriver)
        return;
    const bool changed = GetValue() != before;
    if (!changed && !mLayerDriver->WasPressed())
        return;
    // Pressing the lit key gives 1 before and 1 after, so the base saw no change to inform about.
    if (!changed)
        InformSubscribersUBYTE(M_SWITCH_VALUE, GetValue());
    mLayerDriver->ClearPressed();
}
