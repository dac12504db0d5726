#pragma once

// The status object of one AES digital input: its sample-rate converter
// bypass (off after a broken store).

#include "ZEMCommon/cFerrunDigitalStatus.h"

class cDigitalInputDriverBase;

class cFerrunDigitalInput : public cFerrunDigitalStatus
{
public:
    cFerrunDigitalInput(cNonVolatileStorageManager& storage, cDigitalInputDriverBase* driver, UBYTE number,
                        const char* name);

    bool GetSRCBypass() const { return Value() != 0; }

private:
    bool Accept(UBYTE received, UBYTE& value) const override;
    void HandToDriver(UBYTE value) override;

    cDigitalInputDriverBase* mDriver;
};
