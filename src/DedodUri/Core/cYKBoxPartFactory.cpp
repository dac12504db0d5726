#include "DedodUri/Core/cYKBoxPartFactory.h"

#include "DedodUri/Core/ciMX6GPIO.h"
#include "DedodUri/Hardware/cUSBManager.h"

cYKBoxPartFactory::~cYKBoxPartFactory() = default;

ciMX6GPIO* cYKBoxPartFactory::CreatePinReader()
{
    return new ciMX6GPIO;
}

bool cYKBoxPartFactory::HasBusFailed(const cUSBManager& bus)
{
    return bus.HasFailed();
}

ULONG cYKBoxPartFactory::GetDSPErrorCode(const cDSPManager& dspManager)
{
    return dspManager.GetErrorCode();
}
