/*
 * Builds the bank switcher names once, at construction, each from the surface's host prefix and
 * the local name cut to cMaxNameLength, so that a lookup only checks the bank and returns stored
 * text.
 */
#include "ZEMCommon/Discovery/cRemoteSurfaceHardwareDiscovery.h"

#include "KVNet/Core/cTrace.h"

cRemoteSurfaceHardwareDiscovery::cRemoteSurfaceHardwareDiscovery(const char* hostPrefix)
{
    const std::string prefix = hostPrefix ? hostPrefix : "";
    for (int bank = 0; bank < cNumberOfBankPositions; ++bank)
        mBankSwitcherNames[bank] = (prefix + LocalBankSwitcherName(static_cast<eBank>(bank))).substr(0, cMaxNameLength);
}

cRemoteSurfaceHardwareDiscovery::~cRemoteSurfaceHardwareDiscovery() = default;

const char* cRemoteSurfaceHardwareDiscovery::GetBankSwitcherName(eBank bank) const
{
    if (bank < eBankLeft || bank > eBankRight)
    {
        KV_ERR("Unknown Bank %d", static_cast<int>(bank));
        return "";
    }
    return mBankSwitcherNames[bank].c_str();
}
