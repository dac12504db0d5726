#pragma once

// The brightness of an IP remote controller's keys and screens as a network
// object, and the driver that applies it. The object decodes the one
// brightness parameter of IPCtlrBrightnessProtocol (a PWM duty word) and
// hands it to its driver; a message shorter than the word is dropped with a
// trace. Threads as for the screen object (cLCDScreenDriverBase.h).

#include "DedodUri/Protocol/IPCtlrLCDScreenProtocol.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetObject.h"

class cIPCtlrBrightnessDriverBase;

class cIPCtlrBrightnessNetObject : public cNetObject
{
public:
    // driver is borrowed and outlives the object (it owns it).
    cIPCtlrBrightnessNetObject(const char* name, UWORD numberOfParameters, cIPCtlrBrightnessDriverBase* driver);
    ~cIPCtlrBrightnessNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    cIPCtlrBrightnessDriverBase* mDriver;
};

class cIPCtlrBrightnessDriverBase : public cAudioDriver
{
public:
    // With a name and create set, the driver makes its object at once.
    cIPCtlrBrightnessDriverBase(const char* name, bool create);
    ~cIPCtlrBrightnessDriverBase() override;

    virtual void SetBrightnessValue(UWORD pwm) = 0;

protected:
    // As cLCDScreenDriverBase::CreateNetObject.
    bool CreateNetObject(const char* name);
};
