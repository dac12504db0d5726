#pragma once

// What kind of unit answered: read from the type word at the front of the
// unit-type string that a unit's identification object answers.

enum eUnitType : int
{
    eUnitTypeNone = 0,
    // Engine racks.
    eUnitTypeGristoTarvex = 1,
    eUnitTypeFenvelTarvex = 2,
    eUnitTypeKorrabTarvex = 3,
    eUnitTypeZolbinTarvex = 4,
    eUnitTypeYvrakTarvex = 5,
    eUnitTypeWexlorTarvex = 6,
    eUnitTypeUnknownTarvex = 7,
    // Control surfaces.
    eUnitTypeZEM120Surface = 8,
    eUnitTypeZEM168Surface = 9,
    eUnitTypeZEM216Surface = 10,
    eUnitTypeUlmixSurface = 11,
    eUnitTypeZandrelSurface = 12,
    eUnitTypeBrevixSurface = 13,
    eUnitTypeUnknownSurface = 14,
};

inline bool IsTarvexUnitType(int type)
{
    return type >= eUnitTypeGristoTarvex && type <= eUnitTypeUnknownTarvex;
}

inline bool IsSurfaceUnitType(int type)
{
    return type >= eUnitTypeZEM120Surface && type <= eUnitTypeUnknownSurface;
}

// The compact racks (a BNC word-clock socket that works either way, one I/O
// port).
inline bool IsCompactTarvexUnitType(int type)
{
    return type >= eUnitTypeZolbinTarvex && type <= eUnitTypeWexlorTarvex;
}

// The compact surfaces (one bank of 12 strips on the smallest, fewer soft
// keys and analogue inputs, a BNC word-clock socket that works either way).
inline bool IsCompactSurfaceUnitType(int type)
{
    return type >= eUnitTypeUlmixSurface && type <= eUnitTypeBrevixSurface;
}
