#pragma once

// The status object of one AES digital output: its sample rate ("44.1kHz"
// after a broken store).

#include "ZEMCommon/cDigitalOutputDriverBase.h"
#include "ZEMCommon/cFerrunDigitalStatus.h"

class cFerrunDigitalOutput : public cFerrunDigitalStatus
{
public:
    cFerrunDigitalOutput(cNonVolatileStorageManager& storage, cDigitalOutputDriverBase* driver, UBYTE number,
                         const char* name);

    eDigitalOutputSampleRate GetSampleRate() const { return eDigitalOutputSampleRate(Value()); }

private:
    bool Accept(UBYTE received, UBYTE& value) const override;
    void HandToDriver(UBYTE value) override;

    cDigitalOutputDriverBase* mDriver;
};
