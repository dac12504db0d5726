#include "ZEMCommon/cFerrunDigitalInput.h"

#include "AES-Standards/ParameterConversions.h"
#include "ZEMCommon/cDigitalInputDriverBase.h"

cFerrunDigitalInput::cFerrunDigitalInput(cNonVolatileStorageManager& storage, cDigitalInputDriverBase* driver,
                                         UBYTE number, const char* name)
    : cFerrunDigitalStatus(name, {"Digital input SRC bypass", 1, 0, false}, storage, number)
    , mDriver(driver)
{
    Start();
}

bool cFerrunDigitalInput::Accept(UBYTE received, UBYTE& value) const
{
    value = BoolToUBYTE(UBYTEToBool(received));
    return true;
}

void cFerrunDigitalInput::HandToDriver(UBYTE value)
{
    if (mDriver)
        mDriver->SetSRCBypass(GetNumber(), value != 0);
}
