#pragma once

// The engine's clock objects as others address them (behind the engine's
// name prefix): each holds one byte on parameter 4096.

#include "KVNet/Core/cKVNetMessage.h"

namespace ClockProtocol
{
// eClockSource: 0 internal, 1 to 3 I/O ports, 4 to 7 and 12, 13 expander
// ports, 8 the Tarvex's BNC, 9 and 10 the surface's ports, 11 its BNC.
constexpr char cClockSourceName[] = "Audio Clock Source";
// Non-zero while the clock is locked to the chosen source.
constexpr char cPLLLockedName[] = "PLL Locked Source";
// eWordClockOut: 0 off (kept as 3), 1 44.1 kHz, 2 48 kHz, 3 96 kHz.
constexpr char cWordClockOutName[] = "Word Clock Out";
// 1: the BNC word-clock socket is an input, 0 an output.
constexpr char cWordClockBNCName[] = "DedodUri Word Clock BNC controller";
constexpr UWORD P_VALUE = PARAMETER_BASE;
} // namespace ClockProtocol
