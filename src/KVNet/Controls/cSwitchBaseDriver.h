#pragma once

// Driver base of buttons, switch widgets and selectors: a byte value carried
// both ways by a cSwitchObject.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"

class cSwitchBaseDriver : public cAudioDriver
{
public:
    // Creates the tick-scanned switch object when a name is given.
    explicit cSwitchBaseDriver(const char* name);
    ~cSwitchBaseDriver() override;

    virtual UBYTE ReadSwitch() = 0;
    virtual void WriteSwitch(UBYTE value) = 0;
    virtual void WriteSwitchDelta(SWORD delta);
    // The object that last wrote a value other than 0 is gone (deleted, or
    // its connection ended) without writing 0: a driver that a writer holds
    // (a momentary key held by its on-screen control) lets go. Nothing by
    // default.
    virtual void WriterGone() {}

    // A bidirectional link from the given object's method to the switch value.
    void Link(const ParameterLink::sAddress& source, UBYTE remove, UBYTE sync);
};
