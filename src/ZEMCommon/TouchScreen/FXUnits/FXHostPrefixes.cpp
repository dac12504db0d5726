/*
 * Answers each lookup by going from the styles to a discovery and on to the object it has found,
 * and a null at either step ends in the empty or zero result.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXHostPrefixes.h"

#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

namespace FXHostPrefixes
{
std::string EnginePrefix(const iUIStyles& styles)
{
    // Taken before the first pointer is read and held until the result has been copied, so the
    // prefix comes from an object that is not changing meanwhile.
    cSyscallPollLocker lock;
    const cDiscovery* discovery = styles.EngineDiscoveryIfMade();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return engine ? engine->GetHostPrefix() : std::string();
}

std::string SurfacePrefix(const iUIStyles& styles)
{
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    // Returned by value: the caller keeps no reference into the discovery object once the lock is
    // gone.
    return surface ? surface->GetHostPrefix() : std::string();
}

UBYTE SurfacePAFLNumber(const iUIStyles& styles)
{
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface ? surface->GetPAFLNumber() : 0;
}
} // namespace FXHostPrefixes
