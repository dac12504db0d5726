#pragma once

// The engine's clock objects as others address them (behind the engine's
// name prefix): each holds one byte on parameter 4096.

#include "KVNet/Core/cKVNetMessage.h"

// The selectable sources of "Audio Clock Source", as the user interface lists them.
enum eClockSource : UBYTE
{
    eClockInternal = 0,
    eClockTarvexPort1 = 1,
    eClockTarvexPort2 = 2,
    eClockTarvexPort3 = 3,
    eClockExo1 = 4,
    eClockExo2 = 5,
    eClockExo3 = 6,
    eClockExo4 = 7,
    eClockTarvexBNC = 8,
    eClockSurfacePort4 = 9,
    eClockSurfacePort5 = 10,
    eClockSurfaceBNC = 11,
    eClockExo5 = 12,
    eClockExo6 = 13,
};

namespace ClockProtocol
{
constexpr UBYTE cLastClockSource = eClockExo6;
// The names the user interface shows, by eClockSource.
constexpr const char* cClockSourceNames[cLastClockSource + 1] = {
    "Internal (96kHz)",
    "Tarvex I/O Port 1",
    "Tarvex I/O Port 2",
    "Tarvex I/O Port 3",
    "Exo 1",
    "Exo 2",
    "Exo 3",
    "Exo 4",
    "Tarvex Ext BNC (96kHz only)",
    "Surface I/O Port 4",
    "Surface I/O Port 5",
    "Surface Ext BNC (96kHz only)",
    "Exo 5",
    "Exo 6",
};
// The name of a source, or null for an unknown source.
constexpr const char* ClockSourceName(UBYTE source)
{
    return source <= cLastClockSource ? cClockSourceNames[source] : nullptr;
}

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
