#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cTrace.h"

#include <cstring>

bool sUnitAddress::Sends(unsigned short connectionId, const char* what, int method, const char* unit)
{
    if (connectionId == mConnectionId)
        return true;
    if (connectionId != KVNet::cLocalConnection)
    {
        // The stranger's fault, not this program's.
        KV_UNIT_FAULT("%s 0x%X from connection %d dropped: the %s is on connection %d", what, method, int(connectionId),
                      unit, int(mConnectionId));
        return false;
    }
    if (!mOwnDropsTraced)
    {
        mOwnDropsTraced = true;
        KV_TRACE("%s 0x%X from this program's own %s dropped: the %s is on connection %d (later ones are dropped "
                 "without a trace)",
                 what, method, unit, unit, int(mConnectionId));
    }
    return false;
}

namespace UnitObjectName
{
bool IsValidPrefix(const char* prefix)
{
    if (!prefix || !*prefix)
        return true;
    const std::size_t length = std::strlen(prefix);
    if (length < 2 || length > std::size_t(cMaximumHostLength) + 1 || prefix[length - 1] != '/')
        return false;
    for (std::size_t i = 0; i + 1 < length; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(prefix[i]);
        if (c == '/' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

std::string JoinMade(const char* prefix, const char* name, int length)
{
    if (!IsValidPrefix(prefix))
    {
        KV_ERR("Unit name prefix refused: \"%.40s\"", prefix);
        return {};
    }
    const std::size_t prefixLength = prefix ? std::strlen(prefix) : 0;
    if (!name || length < 0 || prefixLength + std::size_t(length) > std::size_t(cMaximumLength))
    {
        KV_ERR("Object name does not fit: \"%s\" and %d bytes", prefix ? prefix : "", length);
        return {};
    }
    std::string joined(prefix ? prefix : "");
    joined.append(name, std::size_t(length));
    return joined;
}

std::string Join(const char* prefix, const char* name)
{
    return JoinMade(prefix, name, name ? int(strnlen(name, std::size_t(cMaximumLength) + 1)) : -1);
}
}
