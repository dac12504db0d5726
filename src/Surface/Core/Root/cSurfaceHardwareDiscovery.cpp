/*
 * Runs one USB exchange with the board on the discovery port, then settles which surface model the
 * program acts as. The constructor does it all in order: it joins the USB manager, starts the
 * exchange, leaves again, and reads the console id from the settings. The id is turned into a unit
 * type and the type into an identification character, both through one table. USBSetup and
 * USBReturn share a flag that ends the asking after the first answer.
 */
#include "Surface/Core/Root/cSurfaceHardwareDiscovery.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cSettingsDefaults.h"
#include "KVNet/Core/cTrace.h"

#include <QSettings>

namespace SurfaceHardwareDiscovery
{
constexpr UBYTE cDiscoveryPort = 32;

struct sModelIdentity
{
    eUnitType mUnitType;
    UBYTE mIdentificationCharacter;
};

// Both lookups scan this table. A type without a row here is not recognised as a console id and
// falls back to the ZEM120 surface.
constexpr sModelIdentity cModels[] = {
    {eUnitTypeZEM120Surface, '6'}, {eUnitTypeZEM168Surface, '5'},  {eUnitTypeZEM216Surface, '3'},
    {eUnitTypeUlmixSurface, 'V'},  {eUnitTypeZandrelSurface, 'U'}, {eUnitTypeBrevixSurface, 'S'},
};
}

cSurfaceHardwareDiscovery::cSurfaceHardwareDiscovery(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
    using namespace SurfaceHardwareDiscovery;
    // The driver is registered only around USBStart, so this object takes no part in later USB
    // traffic.
    AddDriver(cDiscoveryPort, 0);
    USBStart();
    RemoveDriver();

    const QSettings settings;
    const int consoleId = cSettingsDefaults::Read(settings, QLatin1String(gSettingsKeyConsoleID)).toInt();
    const eUnitType type = UnitTypeForConsoleId(consoleId);
    // The two differ only when the lookup fell back, so a valid id passes without a log line.
    if (type != consoleId)
        KV_ERR("Unknown console id %d, taken as unit type %d", consoleId, int(type));
    mIdentificationCharacter = IdentificationCharacterForUnitType(type);
    SetUnitType(type);
}

cSurfaceHardwareDiscovery::~cSurfaceHardwareDiscovery() = default;

bool cSurfaceHardwareDiscovery::USBSetup()
{
    return !mReturnDone;
}

void cSurfaceHardwareDiscovery::USBReturn()
{
    mReturnDone = true;
}

eUnitType cSurfaceHardwareDiscovery::UnitTypeForConsoleId(int consoleId)
{
    for (const auto& model : SurfaceHardwareDiscovery::cModels)
        if (model.mUnitType == consoleId)
            return model.mUnitType;
    return eUnitTypeZEM120Surface;
}

UBYTE cSurfaceHardwareDiscovery::IdentificationCharacterForUnitType(eUnitType type)
{
    for (const auto& model : SurfaceHardwareDiscovery::cModels)
        if (model.mUnitType == type)
            return model.mIdentificationCharacter;
    // The same character as the ZEM120 row, so both fallbacks describe one model.
    return '6';
}
