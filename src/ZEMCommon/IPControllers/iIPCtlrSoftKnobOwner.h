#pragma once

// What a soft knob and a strip screen need of the IP-controller manager that
// owns them: where a knob's range goes, which metering repeater feeds the
// strip screens, and how many strips (and so screens) the controller has.

#include "KVNet/Core/KVTypes.h"

class iIPCtlrSoftKnobOwner
{
public:
    virtual ~iIPCtlrSoftKnobOwner() = default;

    // Tells the controller's knob the range it sweeps and its flag.
    virtual void SetContinuousControllerRange(UWORD knob, UWORD minimum, UWORD maximum, bool flag) = 0;
    virtual const char* GetMeteringRepeaterName() = 0;
    virtual UWORD GetNumberOfStrips() const = 0;
};
