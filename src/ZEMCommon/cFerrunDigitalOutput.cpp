#include "ZEMCommon/cFerrunDigitalOutput.h"

#include "KVNet/Core/cTrace.h"

cFerrunDigitalOutput::cFerrunDigitalOutput(cNonVolatileStorageManager& storage, cDigitalOutputDriverBase* driver,
                                           UBYTE number, const char* name)
    : cFerrunDigitalStatus(name, {"Digital output sample rate", 4, eDigitalOutput44k1, true}, storage, number)
    , mDriver(driver)
{
    Start();
}

bool cFerrunDigitalOutput::Accept(UBYTE received, UBYTE& value) const
{
    if (received > eDigitalOutput44k1)
    {
        KV_ERR("%s - Invalid eDigitalOutputSampleRate %d refused", GetName(), received);
        return false;
    }
    value = received;
    return true;
}

void cFerrunDigitalOutput::HandToDriver(UBYTE value)
{
    if (mDriver)
        mDriver->SetSampleRate(GetNumber(), eDigitalOutputSampleRate(value));
}
