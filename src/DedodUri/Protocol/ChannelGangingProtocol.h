#pragma once

// "Channel Ganging"'s wire contract: 16 gangs, gang n on parameter n
// (method 4096 + n), each carried as one 30-byte record: the strip type's
// low byte, 16 member numbers (255 empty) and 13 attribute bytes (0 or 1).

#include "KVNet/Core/cKVNetMessage.h"

namespace ChannelGangingProtocol
{
constexpr char cName[] = "Channel Ganging";
constexpr int cNumberOfGangs = 16;
constexpr int cNumberOfMembers = 16;
constexpr int cNumberOfAttributes = 13;
constexpr unsigned char cEmptyMember = 255;
constexpr int cTypeOffset = 0;
constexpr int cMembersOffset = 1;
constexpr int cAttributesOffset = cMembersOffset + cNumberOfMembers;
constexpr int cGangMessageLength = cAttributesOffset + cNumberOfAttributes;
static_assert(cGangMessageLength == 30, "type, members and attributes");

constexpr UWORD GangMethod(int gang)
{
    return UWORD(PARAMETER_BASE + gang);
}
}
