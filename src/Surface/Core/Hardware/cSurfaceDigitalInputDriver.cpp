#include "Surface/Core/Hardware/cSurfaceDigitalInputDriver.h"

#include "ZEMCommon/cFerrunDigitalInput.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Hardware/cSurfaceMicPreDriver.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"

#include <string>

cSurfaceDigitalInputDriver::cSurfaceDigitalInputDriver(cSurfaceMicPreDriver* micPre,
                                                       cNonVolatileStorageManager& storage)
    : mMicPre(micPre)
{
    for (int input = 0; input < cNumberOfInputs; ++input)
    {
        const std::string name = SurfaceInputsProtocol::DigitalInputName(input + 1);
        mInputs[input].reset(new cFerrunDigitalInput(storage, this, UBYTE(input), name.c_str()));
    }
}

cSurfaceDigitalInputDriver::~cSurfaceDigitalInputDriver()
{
    for (auto& input : mInputs)
        input.reset();
}

void cSurfaceDigitalInputDriver::SetSRCBypass(UBYTE input, bool bypass)
{
    if (input >= cNumberOfInputs)
    {
        KV_ERR("SetSRCBypass out of range");
        return;
    }
    if (!mMicPre)
        return;
    if (input == 0)
        mMicPre->EnableAESInASRC(!bypass);
    else
        mMicPre->EnableAESInBSRC(!bypass);
}

cFerrunDigitalInput* cSurfaceDigitalInputDriver::GetFerrunDigitalInput(UBYTE number) const
{
    switch (number)
    {
    case 1:
        return mInputs[0].get();
    case 2:
    case 3:
        return mInputs[1].get();
    default:
        return nullptr;
    }
}
