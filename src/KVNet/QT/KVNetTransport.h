#pragma once

// The fixed numbers of the KVNet transport: ports, frame bytes, util payloads,
// limits and timings. Every part of the transport takes them from here.

#include "KVNet/Core/KVTypes.h"

#include <cstring>

namespace KVNetTransport
{
// Ports.
constexpr UWORD cTCPPort = 51321;
constexpr UWORD cDiscoveryPort = 51320;

// Frame bytes.
constexpr UBYTE cMessageStart = 0xF0;
constexpr UBYTE cMessageEnd = 0xF7;
constexpr UBYTE cUtilStart = 0xE0;
constexpr UBYTE cUtilEnd = 0xE7;
constexpr int cMessageFrameOverhead = 12; // start, 8 header bytes, 2 length bytes, end
constexpr int cUtilFrameOverhead = 4;     // start, 2 length bytes, end
// The whole frame length is counted in 16 bits as well.
constexpr int cMaxMessagePayload = 0xFFFF - cMessageFrameOverhead; // 65523
constexpr int cMaxUtilPayload = 0xFFFF - cUtilFrameOverhead;       // 65531

// Util payloads.
constexpr UBYTE cProtocolVersion = 3;
constexpr UBYTE cUtilHello = 0x01;
constexpr UBYTE cUtilHelloAck = 0x02;
constexpr UBYTE cUtilKeepAlive = 0x03;
constexpr int cHelloLength = 4;
constexpr UBYTE cByePayload[3] = {'B', 'Y', 'E'};
constexpr UBYTE cByeFrame[7] = {0xE0, 0x00, 0x03, 'B', 'Y', 'E', 0xE7};
// Whether a util payload is BYE.
inline bool IsByePayload(const UBYTE* data, int length)
{
    return length == int(sizeof(cByePayload)) && std::memcmp(data, cByePayload, sizeof(cByePayload)) == 0;
}

// Connections: ids 1..70.
constexpr int cMaxConnections = 70;

// Keep-alive and lost comms.
constexpr int cKeepAlivePeriodMs = 1000;
constexpr int cAgingPeriodMs = 1000;
constexpr UBYTE cTimeToLive = 30;
constexpr UBYTE cLowTimeToLive = 25;

// Bounds on every wait, so that no thread is held for long by a peer.
constexpr int cConnectTimeoutMs = 5000;    // TCP connect of an outgoing connection
constexpr int cHandshakeTimeoutMs = 10000; // a peer that connected here must say HELLO within this
constexpr int cByeWriteTimeoutMs = 1000;   // writing BYE on close

// Discovery.
constexpr int cFinderPeriodMs = 1000;
constexpr int cFoundUnitTimeToLive = 5;
constexpr int cMaxFoundUnits = 256;
}
