/*
 * Builds the request and converts between 64-bit timestamps, with whole seconds in the upper half
 * and a binary fraction in the lower, and milliseconds since 1970.
 */
#include "ZEMCommon/Services/cSNTPPacket.h"

namespace
{
constexpr unsigned char cSNTPRequestHeader[4] = {0xE3, 0x00, 0x06, 0xEC};
}

QByteArray cSNTPPacket::BuildRequest(std::uint64_t transmitStamp)
{
    QByteArray packet(cPacketLength, '\0');
    for (int i = 0; i < 4; ++i)
        packet[i] = static_cast<char>(cSNTPRequestHeader[i]);
    // Most significant byte first: the shifts run 56, 48 and so on down to 0.
    for (int i = 0; i < 8; ++i)
        packet[cTransmitOffset + i] = static_cast<char>((transmitStamp >> (56 - 8 * i)) & 0xFF);
    return packet;
}

bool cSNTPPacket::ReadTimestamp(const QByteArray& packet, int offset, std::uint64_t& stamp)
{
    // The last offset that fits is 40, as 40 + 8 = 48. On failure stamp is left untouched.
    if (packet.size() < cPacketLength || offset < 0 || offset + 8 > packet.size())
        return false;
    stamp = 0;
    for (int i = 0; i < 8; ++i)
        stamp = (stamp << 8) | static_cast<unsigned char>(packet[offset + i]);
    return true;
}

std::int64_t cSNTPPacket::StampToMsSince1970(std::uint64_t stamp)
{
    const std::int64_t seconds = static_cast<std::int64_t>(stamp >> 32);
    const std::int64_t fraction = static_cast<std::int64_t>(stamp & 0xFFFFFFFFu);
    // Seconds 2208988801 with fraction 0x80000000 give 1500.
    return seconds * 1000 + ((fraction * 1000) >> 32) - cEpochOffsetSeconds * 1000;
}

std::uint64_t cSNTPPacket::MsSince1970ToStamp(std::int64_t ms)
{
    const std::int64_t sinceEra = ms + cEpochOffsetSeconds * 1000;
    const std::uint64_t seconds = static_cast<std::uint64_t>(sinceEra / 1000) & 0xFFFFFFFFu;
    // Rounded down; 500 ms becomes 0x80000000.
    const std::uint64_t fraction = (static_cast<std::uint64_t>(sinceEra % 1000) << 32) / 1000;
    return (seconds << 32) | fraction;
}
