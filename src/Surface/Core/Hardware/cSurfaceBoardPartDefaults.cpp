// The boards' defaults: the hardware discovery of the processing board, and
// the digital-audio board's status and preamp drivers: the high-speed link
// status, the mic preamps, the AES inputs and the power supplies.

#include "Surface/Core/Hardware/iSurfaceBoardParts.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cSettingsDefaults.h"
#include "Surface/Core/Banks/cSurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Hardware/cSurfaceDigitalInputDriver.h"
#include "Surface/Core/Root/cSurfaceHardwareDiscovery.h"
#include "Surface/Core/Hardware/cSurfaceHSLinkStatusDriver.h"
#include "Surface/Core/Hardware/cSurfaceMicPreDriver.h"
#include "Surface/Core/Hardware/cSurfacePSUStatusMonitor.h"

#include <QSettings>

namespace SurfaceBoardPartDefaults
{
int ChosenUnitType()
{
    const QSettings settings;
    return cSettingsDefaults::Read(settings, QLatin1String(gSettingsKeyConsoleID)).toInt();
}
} // namespace SurfaceBoardPartDefaults

int iSurfaceBoardParts::GetUnitType()
{
    return SurfaceBoardPartDefaults::ChosenUnitType();
}

iSurfaceHardwareDiscoveryPart* iSurfaceBoardParts::CreateHardwareDiscovery(cUSBManager& processingBoard)
{
    return new cSurfaceHardwareDiscovery(&processingBoard);
}

const cSurfaceHardwareDiscoveryBase& SurfaceModelOf(iSurfaceHardwareDiscoveryPart* discovery,
                                                    cSurfaceHardwareDiscoveryBase& own)
{
    if (const auto* model = dynamic_cast<const cSurfaceHardwareDiscoveryBase*>(discovery))
        return *model;
    own.SetUnitType(
        static_cast<eUnitType>(discovery ? discovery->GetUnitType() : SurfaceBoardPartDefaults::ChosenUnitType()));
    return own;
}

iSurfaceHSLinkStatusPart* iSurfaceBoardParts::CreateHSLinkStatusDriver(cUSBManager& audioBoard)
{
    return new cSurfaceHSLinkStatusDriver(&audioBoard);
}

iSurfaceMicPrePart* iSurfaceBoardParts::CreateMicPreDriver(cUSBManager& audioBoard, cNonVolatileStorageManager& storage,
                                                           iSurfaceChannelMapPart* channelMap)
{
    // The trims reach the surface channel map when it is the local one.
    auto* map = dynamic_cast<cSurfaceChannelMapperUSBDriver*>(channelMap);
    return new cSurfaceMicPreDriver(&audioBoard, storage, map ? &map->GetChannelMapper() : nullptr);
}

iSurfacePart* iSurfaceBoardParts::CreateDigitalInputDriver(iSurfaceMicPrePart* micPre,
                                                           cNonVolatileStorageManager& storage)
{
    return new cSurfaceDigitalInputDriver(dynamic_cast<cSurfaceMicPreDriver*>(micPre), storage);
}

iSurfacePart* iSurfaceBoardParts::CreatePSUStatusMonitor(cUSBManager& audioBoard)
{
    return new cSurfacePSUStatusMonitor(&audioBoard);
}
