#pragma once

// The find strings of unit discovery: broadcast to the discovery port, each
// is answered by the units of one kind with their unit name.

namespace UnitFind
{
// An engine rack of this system.
inline constexpr char cDedodUri[] = "ZEM Find";
// A control surface of this system.
inline constexpr char cSurface[] = "ZEM Surface Find";
// Units of other kinds that the launcher also looks for.
constexpr char cGorritDedodUri[] = "Gorrit Dedoduri Find";
constexpr char cPEX[] = "PEX Find";
constexpr char cPallox[] = "Pallox Find";
constexpr char cLumbra[] = "Lumbra Find";
constexpr char cFennix[] = "Fennix Find";
}
