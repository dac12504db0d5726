/*
 * Turns a meter type and number into the method its value is published under, by adding offsets to
 * fixed first methods. GetParamPoint checks the number against GetMaxNumberWithinType, then adds
 * the offset itself or leaves it to the helper for that group of types. GetRHSMeterPoint comes a
 * step earlier: it gives another point, to be resolved in the same way. Nothing is stored, so a
 * change to a type's range has to be made in both the maximum and the mapping.
 */
#include "ZEMCommon/Audio/cMeteringUtility.h"

#include "KVNet/Core/cTrace.h"

namespace MeteringUtilityTables
{
// Methods of the input types 1..9, in type order.
constexpr UWORD cInputPoint[9] = {4230, 4102, 4358, 4486, 4614, 4742, 4870, 4998, 5126};
}

UBYTE cMeteringUtility::GetMaxNumberWithinType(eMeterType type)
{
    if (type >= 1 && type <= 9)
        return 128;
    if (type >= 10 && type <= 18)
        return 64;
    if (type >= 47 && type <= 64)
        return 64;
    if (type >= 26 && type <= 43)
        return 16;
    // Switched on as an int because several of these types have no enumerator.
    switch (static_cast<int>(type))
    {
    case 19:
    case 20:
    case 21:
    case 24:
    case 25:
        return 2;
    case 22:
    case 23:
    case 46:
        return 1;
    case 44:
    case 45:
        return 31;
    default:
        return 0;
    }
}

UWORD cMeteringUtility::GetParamPoint(sMeterPoint point)
{
    // The empty point leaves here because the other overload would find a maximum of 0 and trace
    // it.
    if (point.mType == eMeterNone)
        return 0;
    return GetParamPoint(point.mType, point.mNumber);
}

UWORD cMeteringUtility::GetParamPoint(eMeterType type, UBYTE number)
{
    const UBYTE max = GetMaxNumberWithinType(type);
    // A type outside 1 to 64 has a maximum of 0, so even number 0 is traced here, and the type
    // again at the end. A known type goes on with its first meter.
    if (number >= max)
    {
        KV_ERR("TypeNumber out of range, eMeterType:%d,  TypeNumber:%d,  Max:%d", type, number, max);
        number = 0;
    }
    const UBYTE n = number;
    if (type >= 1 && type <= 9)
        return GetInputParamPoint(type, n);
    if (type >= 10 && type <= 18)
        return GetMixParamPoint(type, n);
    if (type >= eMeterDynamicsFirst && type <= eMeterDynamicsLast)
        return GetDynamcisParamPoint(type, n);
    // Words 4 to 11 of a 20-word output block belong to the even unit and 12 to 19 to the odd one;
    // types 31 and 32 fill words 0 to 3.
    if (type >= 36 && type <= 43)
        return GetFXUnitOutputParamPoint(8, UBYTE(4 + type - 36), n);
    switch (static_cast<int>(type))
    {
    case 19:
    case 20:
    case 21:
        return GetMonitorParamPoint(UBYTE(type - 19), n);
    case 22:
    case 23:
        // These types have a single meter, so n is 0 and the DSP is fixed at 1.
        return GetMonitorParamPoint(UBYTE(3 + type - 22), 1);
    case 24:
    case 25:
        return GetMonitorParamPoint(UBYTE(5 + type - 24), n);
    case 26:
    case 27:
    case 28:
        // Types 26 to 28 fill words 0 to 5 of a 16-word block, 29 and 30 words 6 to 9, 33 and 34
        // words 10 to 13, and 35 the last two, so no two meters share a method.
        return GetFXUnitParamPoint(3, UBYTE(type - 26), n);
    case 29:
    case 30:
        return GetFXUnitParamPoint(2, UBYTE(6 + type - 29), n);
    case 33:
    case 34:
        return GetFXUnitParamPoint(2, UBYTE(10 + type - 33), n);
    case 35:
        return GetFXUnitParamPoint(1, 14, n);
    case 31:
    case 32:
        return GetFXUnitOutputParamPoint(2, UBYTE(type - 31), n);
    case 44:
        return UWORD(cFirstRTAFirstLevel + n);
    case 45:
        return UWORD(cFirstRTASecondLevel + n);
    case 46:
        return GetMonitorParamPoint(7, 1);
    default:
        KV_ERR("Unhandled eMeterType:%d, TypeNumber:%d", type, n);
        return 0;
    }
}

UWORD cMeteringUtility::GetInputParamPoint(eMeterType type, UBYTE input)
{
    if (type < 1 || type > 9)
    {
        KV_ERR("Unhandled eMeterType:%d, InputChannel:%d", type, input);
        return 0;
    }
    // Looked up because the blocks do not follow type order: input 5 is 4235 for type 1 but 4107
    // for type 2. The input must be below 128 to stay within its type's block.
    return UWORD(MeteringUtilityTables::cInputPoint[type - 1] + input);
}

UWORD cMeteringUtility::GetMixParamPoint(eMeterType type, UBYTE mix)
{
    if (type < 10 || type > 18)
    {
        KV_ERR("Unhandled eMeterType:%d, MixNumber:%d", type, mix);
        return 0;
    }
    return UWORD(cFirstMixPoint + 64 * (type - 10) + mix);
}

UWORD cMeteringUtility::GetDynamcisParamPoint(eMeterType type, UBYTE unit)
{
    if (type < eMeterDynamicsFirst || type > eMeterDynamicsLast)
    {
        KV_ERR("Unhandled eMeterType:%d, DynamicsUnit:%d", type, unit);
        return 0;
    }
    return UWORD(cFirstDynamicsPoint + 64 * (type - eMeterDynamicsFirst) + unit);
}

UWORD cMeteringUtility::GetFXUnitParamPoint(UBYTE offset, UBYTE baseWord, UBYTE unit)
{
    // Two units share a block, the odd one shifted by offset: type 29, unit 5 gives 5926 + 32 + 6
    // + 2 = 5966.
    return UWORD(cFirstFXUnitPoint + 16 * ((unit / 2) % 16) + baseWord + (unit % 2 ? offset : 0));
}

UWORD cMeteringUtility::GetFXUnitOutputParamPoint(UBYTE offset, UBYTE baseWord, UBYTE unit)
{
    // Type 36, unit 3 gives 6054 + 20 + 4 + 8 = 6086.
    return UWORD(cFirstFXOutputPoint + 20 * (unit / 2) + baseWord + (unit % 2 ? offset : 0));
}

UWORD cMeteringUtility::GetMonitorParamPoint(UBYTE word, UBYTE dsp)
{
    return UWORD(cFirstMonitorPoint + 16 * (dsp % 16) + word);
}

sMeterPoint sMeterPoint::GetRHSMeterPoint() const
{
    const int type = int(mType);
    const bool nextNumber = (type >= 1 && type <= 5) || (type >= 10 && type <= 16) || type == 63 || type == 64;
    if (nextNumber)
        return sMeterPoint{mType, UBYTE(mNumber + 1)};
    // Types whose right-hand word is another type at the same number.
    static const int cPartners[][2] = {{19, 20}, {24, 25}, {26, 27}, {28, 27}, {29, 30}, {31, 32}, {33, 34}, {44, 45}};
    // Only the left-hand type is matched, so 27, itself the partner of both 26 and 28, gives the
    // empty point.
    for (const auto& partner : cPartners)
        if (partner[0] == type)
            return sMeterPoint{eMeterType(partner[1]), mNumber};
    KV_ERR("Cant create a RHS Meter point for eMeterType:%d,  TypeNumber:%d", type, int(mNumber));
    return sMeterPoint();
}
