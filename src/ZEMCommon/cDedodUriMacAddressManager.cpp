#include "ZEMCommon/cDedodUriMacAddressManager.h"

#include "KVNet/Core/cTrace.h"

#include <cstdio>

void cDedodUriMacAddressManager::FormatAddress(unsigned long long address, char* text, std::size_t size)
{
    address &= cAddressMask;
    std::snprintf(text, size, "%02X:%02X:%02X:%02X:%02X:%02X", unsigned(address >> 40) & 0xFF,
                  unsigned(address >> 32) & 0xFF, unsigned(address >> 24) & 0xFF, unsigned(address >> 16) & 0xFF,
                  unsigned(address >> 8) & 0xFF, unsigned(address) & 0xFF);
}

cDedodUriMacAddressManager::cDedodUriMacAddressManager(cUSBManager* bus)
    : cUSBDriverBase(bus)
{
    char text[18];
    FormatAddress(GetGigaVOQMacAddress(), text, sizeof text);
    KV_DIAG("GigaVOQ MAC Address: %s", text);
    FormatAddress(GetExpanderMacAddressBase(), text, sizeof text);
    KV_DIAG("Exo MAC Address Base: %s", text);
}
