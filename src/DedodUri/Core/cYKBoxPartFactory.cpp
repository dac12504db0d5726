/*
 * Default hooks of the part factory: two allocate a part and keep no pointer to it, and two probes
 * forward to the manager they are given.
 */
#include "DedodUri/Core/cYKBoxPartFactory.h"

#include "DedodUri/Core/cAudioCoreQZ.h"
#include "DedodUri/Core/ciMX6GPIO.h"
#include "DedodUri/Hardware/cUSBManager.h"

cYKBoxPartFactory::~cYKBoxPartFactory() = default;

ciMX6GPIO* cYKBoxPartFactory::CreatePinReader()
{
    return new ciMX6GPIO;
}

iYKBoxAudioCore* cYKBoxPartFactory::CreateAudioCore(cUSBManager* bus, cDSPManager* dspManager,
                                                   cNonVolatileStorageManager& storage,
                                                   cDedodUriSceneSafesOrRecallFilter* updateFilter,
                                                   iYKBoxMacAddressManager* macAddresses,
                                                   iYKBoxExpanderStatus* expanderStatus, bool highCapacityBoard)
{
    return new cAudioCoreQZ(bus, dspManager, storage, updateFilter, macAddresses, expanderStatus, highCapacityBoard);
}

// Nothing is cached here: the flag is read afresh on each call, so a probe shows the bus state at
// that moment.
bool cYKBoxPartFactory::HasBusFailed(const cUSBManager& bus)
{
    return bus.HasFailed();
}

ULONG cYKBoxPartFactory::GetDSPErrorCode(const cDSPManager& dspManager)
{
    return dspManager.GetErrorCode();
}
