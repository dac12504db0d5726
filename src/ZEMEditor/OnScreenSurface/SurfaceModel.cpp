/*
 * Looks up the model and host prefix of the current surface discovery object through one shared
 * helper, asking the discovery singleton anew on each call and answering null or an empty string
 * while the singleton or its object is missing.
 */
#include "ZEMEditor/OnScreenSurface/SurfaceModel.h"

#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

namespace OnScreenSurface
{
namespace
{
const cSurfaceDiscoveryObject* DiscoveryObject()
{
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
    return discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
}
} // namespace

const cSurfaceHardwareDiscoveryBase* SurfaceModel()
{
    const cSurfaceDiscoveryObject* object = DiscoveryObject();
    return object ? object->GetSurfaceHardwareDiscovery() : nullptr;
}

const char* SurfaceHostPrefix()
{
    const cSurfaceDiscoveryObject* object = DiscoveryObject();
    return object ? object->GetHostPrefix() : "";
}
}
