#include "ZEMCommon/TouchScreen/FXUnits/FXHostPrefixes.h"

#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

namespace FXHostPrefixes
{
std::string EnginePrefix()
{
    cSyscallPollLocker lock;
    const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return engine ? engine->GetHostPrefix() : std::string();
}

std::string SurfacePrefix()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface ? surface->GetHostPrefix() : std::string();
}

UBYTE SurfacePAFLNumber()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface ? surface->GetPAFLNumber() : 0;
}
} // namespace FXHostPrefixes
