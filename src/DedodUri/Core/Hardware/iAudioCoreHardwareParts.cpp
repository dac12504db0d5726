#include "DedodUri/Core/Hardware/iAudioCoreHardwareParts.h"

#include "DedodUri/Core/Hardware/cDedodUriDravexAnalogueInputDriver.h"
#include "DedodUri/Core/Hardware/cDedodUriDravexDigitalInputDriver.h"
#include "DedodUri/Core/Hardware/cDedodUriDravexDigitalOutputDriver.h"
#include "DedodUri/Core/Hardware/cDedodUriMicPreDriver.h"
#include "DedodUri/Core/Hardware/cMixFPGAHSLinkStatusDriver.h"
#include "DedodUri/Core/Hardware/DravexIOParts.h"

iAudioCoreLinkStatus* iAudioCoreHardwareParts::CreateLinkStatusDriver(cUSBManager* bus)
{
    return new cMixFPGAHSLinkStatusDriver(bus);
}

iAudioCoreAnalogueInputDriver* iAudioCoreHardwareParts::CreateMicPreDriver(cUSBManager* bus,
                                                                           cNonVolatileStorageManager& storage,
                                                                           iAudioCoreChannelMapper* mapper)
{
    return new cDedodUriMicPreDriver(bus, storage, PreampGainMapperOf(mapper));
}

iAudioCoreAnalogueInputDriver* iAudioCoreHardwareParts::CreateExpanderAnalogueInputDriver(
    iAudioCoreExpanderDriver* driver, cNonVolatileStorageManager& storage, iAudioCoreChannelMapper* mapper)
{
    return new cDedodUriDravexAnalogueInputDriver(DravexIODriverOf(driver), storage, PreampGainMapperOf(mapper));
}

iAudioCorePart* iAudioCoreHardwareParts::CreateExpanderDigitalInputDriver(iAudioCoreExpanderDriver* driver,
                                                                          cNonVolatileStorageManager& storage)
{
    return new cDedodUriDravexDigitalInputDriver(DravexIODriverOf(driver), storage);
}

iAudioCorePart* iAudioCoreHardwareParts::CreateExpanderDigitalOutputDriver(iAudioCoreExpanderDriver* driver,
                                                                           cNonVolatileStorageManager& storage)
{
    return new cDedodUriDravexDigitalOutputDriver(DravexIODriverOf(driver), storage);
}
