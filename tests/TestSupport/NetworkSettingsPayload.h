#pragma once

// The network-settings record a unit's identification object answers with
// and takes, as the tests send and expect it.

#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Protocol/UnitIdentificationProtocol.h"

#include <vector>

// Addresses of up to 15 characters, blank-padded.
inline std::vector<UBYTE> NetworkSettingsPayload(bool dhcp, const char* ip, const char* mask, const char* gateway)
{
    using tRecord = UnitIdentificationProtocol::sNetworkSettingsRecord;
    tRecord record;
    record.mDHCP = dhcp;
    tRecord::SetAddress(record.mIPAddress, ip);
    tRecord::SetAddress(record.mSubnetMask, mask);
    tRecord::SetAddress(record.mGateway, gateway);
    std::vector<UBYTE> payload(tRecord::cLength);
    cKVNetWriter writer(payload.data(), tRecord::cLength);
    record.Write(writer);
    return payload;
}
