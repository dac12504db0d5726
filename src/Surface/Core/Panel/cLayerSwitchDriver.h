#pragma once

// A fader bank's layer key: a latching key that switches itself on when
// pressed and is switched off only from outside, by the one-of-N group of
// its bank. Its object reports every press, even of the lit key, so that the
// group sees each one.

#include "KVNet/Controls/cSwitchObject.h"
#include "Surface/Core/Panel/cSwitchDriver.h"

class cLayerSwitchDriver : public cSwitchDriver
{
public:
    // A null name builds no object.
    cLayerSwitchDriver(const char* name, iSwitchLEDBoard* board, UBYTE switchByte, UBYTE switchMask, UWORD ledIndex,
                       UBYTE ledMask);

    UBYTE ReadSwitch() override;
    // Set when the key went down since the object last reported.
    bool WasPressed() const { return mPressed; }
    void ClearPressed() { mPressed = false; }

private:
    bool mPressed = false;
    bool mKeyWasDown = false;
};

class cLayerSwitchNetObject : public cSwitchObject
{
public:
    cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver);

    void ActionTick() override;

private:
    cLayerSwitchDriver* mLayerDriver;
    bool mFirstTick = true;
};
