#pragma once

// The unit types, option cards and expander cards that an offline system can
// be made of, in the order the lists show them (a list index is what QML
// combo boxes use). Unit types are held as their int codes (eUnitType).

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Discovery/eUnitType.h"

#include <cstddef>

namespace OfflineSystem
{
struct sUnitTypeEntry
{
    const char* mName;
    int mType;
};

struct sCardEntry
{
    const char* mName;
    UBYTE mIdent;
};

constexpr sUnitTypeEntry cTarvexTypes[] = {
    {"Gristo", eUnitTypeGristoTarvex}, {"Fenvel", eUnitTypeFenvelTarvex}, {"Korrab", eUnitTypeKorrabTarvex},
    {"Zolbin", eUnitTypeZolbinTarvex}, {"Yvrak", eUnitTypeYvrakTarvex},   {"Wexlor", eUnitTypeWexlorTarvex},
};

constexpr sUnitTypeEntry cSurfaceTypes[] = {
    {"Troskel", eUnitTypeZEM120Surface}, {"Quildan", eUnitTypeZEM168Surface},  {"Vexmor", eUnitTypeZEM216Surface},
    {"Ulmix", eUnitTypeUlmixSurface},    {"Zandrel", eUnitTypeZandrelSurface}, {"Brevix", eUnitTypeBrevixSurface},
};

constexpr sCardEntry cIOPortCardTypes[] = {
    {"None", 63},
    {"VOQ", 3},
    {"MADI", 4},
    {"Ethersound", 2},
    {"Ethersound V1", 8},
    {"Dante", 11},
    {"Waves 2", 14},
    {"Waves", 15},
    {"gigaVOQ", 17},
    {"Waves 3", 18},
    {"fibreVOQ", 25},
    {"AES XLR 0 In 5 Out", 28},
    {"AES XLR 1 In 4 Out", 29},
    {"AES XLR 2 In 3 Out", 30},
    {"AES XLR 3 In 2 Out", 31},
    {"Quorl", 26},
};

constexpr sCardEntry cFerrunCardTypes[] = {
    {"Empty", 0}, {"Digital In", 3}, {"Digital Out", 4}, {"Analogue In", 1}, {"Analogue Out", 2},
};

// The ranges of stored unit types, and what reads in place of a missing one.
constexpr int cTarvexTypeFirst = eUnitTypeGristoTarvex;
constexpr int cTarvexTypeUnknown = eUnitTypeUnknownTarvex;
constexpr int cSurfaceTypeFirst = eUnitTypeZEM120Surface;
constexpr int cSurfaceTypeUnknown = eUnitTypeUnknownSurface;
constexpr int cTarvexTypeDefault = eUnitTypeKorrabTarvex;
constexpr int cSurfaceTypeDefault = eUnitTypeZEM120Surface;
// Engine racks from this type on have one option-card port (else three);
// surfaces from this type on have one (else two).
constexpr int cFirstSinglePortTarvexType = eUnitTypeZolbinTarvex;
constexpr int cFirstSinglePortSurfaceType = eUnitTypeUlmixSurface;

// Option-card ports 1..3 are the engine rack's, 4 and 5 the surface's.
constexpr int cTarvexIOPorts = 3;
constexpr int cSurfaceIOPorts = 2;
constexpr int cIOPorts = cTarvexIOPorts + cSurfaceIOPorts;
// Expander ports 0 and 1 are the engine rack's, 2 the surface's; four card slots each.
constexpr int cExpanderPorts = 3;
constexpr int cTarvexExpanderPorts = 2;
constexpr int cExpanderSlots = 4;

constexpr UBYTE cNoCardIdent = 63;      // "None"
constexpr UBYTE cUnsetCardIdent = 0;    // what an unwritten port reads as
constexpr UBYTE cEmptyExpanderSlot = 0; // "Empty"
} // namespace OfflineSystem
