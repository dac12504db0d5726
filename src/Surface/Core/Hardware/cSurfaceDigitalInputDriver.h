#pragma once

// The surface's two AES inputs, A and B ("Surface Digital Input, Number 01"
// and 02): their sample-rate-converter bypass, carried out by the mic-preamp
// driver, which owns the converters.

#include "ZEMCommon/cDigitalInputDriverBase.h"
#include "Surface/Core/Root/iSurfacePart.h"

#include <memory>

class cFerrunDigitalInput;
class cNonVolatileStorageManager;
class cSurfaceMicPreDriver;

class cSurfaceDigitalInputDriver : public cDigitalInputDriverBase, public iSurfacePart
{
public:
    static constexpr int cNumberOfInputs = 2;

    // micPre may be null: the bypass is then only kept by the status objects.
    cSurfaceDigitalInputDriver(cSurfaceMicPreDriver* micPre, cNonVolatileStorageManager& storage);
    ~cSurfaceDigitalInputDriver() override;

    // input 0 is A, 1 is B.
    void SetSRCBypass(UBYTE input, bool bypass) override;
    // number 1 gives input A, 2 and 3 input B, anything else none.
    cFerrunDigitalInput* GetFerrunDigitalInput(UBYTE number) const override;

private:
    cSurfaceMicPreDriver* mMicPre;
    std::unique_ptr<cFerrunDigitalInput> mInputs[cNumberOfInputs];
};
