#pragma once

// The 48-byte SNTP packet: the client request we send, and the two
// timestamps we read from a reply (big-endian, seconds since 1900 and a
// 32-bit fraction). Reads are bounded by the packet length.

#include <QByteArray>

#include <cstdint>

class cSNTPPacket
{
public:
    static constexpr int cPacketLength = 48;
    static constexpr int cOriginateOffset = 24;
    static constexpr int cTransmitOffset = 40;
    // Seconds from 1900-01-01 to 1970-01-01.
    static constexpr std::int64_t cEpochOffsetSeconds = 2208988800LL;

    // Leap indicator 3, version 4, client mode; stratum 0; poll 6; precision
    // 0xEC. The transmit timestamp carries the stamp, which the server copies
    // into its reply's originate timestamp.
    static QByteArray BuildRequest(std::uint64_t transmitStamp);

    // False when the datagram is shorter than a packet.
    static bool ReadTimestamp(const QByteArray& packet, int offset, std::uint64_t& stamp);

    // Milliseconds since 1970 of a timestamp.
    static std::int64_t StampToMsSince1970(std::uint64_t stamp);
    static std::uint64_t MsSince1970ToStamp(std::int64_t ms);
};
