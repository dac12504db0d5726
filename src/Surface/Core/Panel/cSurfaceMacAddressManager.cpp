/*
 * Formats the two fixed addresses as text once, at construction, and writes them to the diagnostic
 * trace; nothing is sent to a board.
 */
#include "Surface/Core/Panel/cSurfaceMacAddressManager.h"

#include "ZEMCommon/cDedodUriMacAddressManager.h"
#include "KVNet/Core/cTrace.h"

cSurfaceMacAddressManager::cSurfaceMacAddressManager(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
    char text[18];
    cDedodUriMacAddressManager::FormatAddress(mDigitalLinkAddress, text, sizeof text);
    KV_DIAG("GigaVOQ MAC Address: %s", text);
    cDedodUriMacAddressManager::FormatAddress(mExpanderAddressBase, text, sizeof text);
    KV_DIAG("Exo MAC Address Base: %s", text);
}
