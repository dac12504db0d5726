/*
 * Builds the network names that drivers and links use, either by joining a unit's host prefix to a
 * fixed object name or by filling in a pattern. Engine and Surface copy the prefix while holding
 * the dispatch lock and join it after letting the lock go; SelectorLite is a Surface name. Names
 * come back by value, so nothing points into a discovery object afterwards.
 */
#include "TouchScreen/Forms/Processing/PEQ/ProcessingNetNames.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/NameFormat.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

namespace ProcessingNetNames
{
constexpr int cMaximumNameLength = 63;

std::string Engine(const iUIStyles& styles, const char* name)
{
    std::string prefix;
    {
        cSyscallPollLocker lock;
        const cDiscovery* discovery = styles.EngineDiscoveryIfMade();
        const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
        // With no discovery, or none that has an engine, the prefix stays empty and Join gets the
        // bare name.
        if (engine)
            prefix = engine->GetHostPrefix();
    }
    return UnitObjectName::Join(prefix, name);
}

std::string Surface(const iUIStyles& styles, const char* name)
{
    std::string prefix;
    {
        cSyscallPollLocker lock;
        const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
        const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        if (surface)
            prefix = surface->GetHostPrefix();
    }
    return UnitObjectName::Join(prefix, name);
}

std::string SelectorLite(const iUIStyles& styles)
{
    return Surface(styles, ChannelSelectorProtocol::cLiteName);
}

std::string Format(const char* pattern, const char* first, const char* second)
{
    std::string name = second ? KVNetName::Format(pattern, first, second) : KVNetName::Format(pattern, first);
    if (int(name.size()) > cMaximumNameLength)
    {
        KV_ERR("Network name from \"%s\" cut to %d characters", pattern, cMaximumNameLength);
        // The cut drops the tail, so names must differ within their first 63 characters to stay
        // distinct. "Channel PEQ LF Freq TFT Edit Box" has 32 and passes whole.
        name.resize(cMaximumNameLength);
    }
    return name;
}
} // namespace ProcessingNetNames
