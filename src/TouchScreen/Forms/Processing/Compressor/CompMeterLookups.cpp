/*
 * Builds the three global needle lookups straight over the constant level tables, with no copying
 * here.
 */
#include "TouchScreen/Forms/Processing/Compressor/CompMeterLookups.h"

#include "TouchScreen/Forms/Processing/Compressor/CompMeterTables.h"

#include <type_traits>

static_assert(std::is_same_v<GAIN, std::int16_t>, "the tables are the lookups' levels");

namespace CompMeterLookups
{
const GAIN* Table16VU()
{
    return CompMeterTables::c16VULevels;
}
const GAIN* TableOpto()
{
    return CompMeterTables::cOptoLevels;
}
const GAIN* Table76()
{
    return CompMeterTables::c76Levels;
}
} // namespace CompMeterLookups

// Each number is the last valid index, one below the needle set's frame count: 69 frames give 68.
cVUMeterLookup COMP_16_VU_METER_LOOKUP(CompMeterLookups::Table16VU(), 68);
cVUMeterLookup COMP_OPTO_VU_METER_LOOKUP(CompMeterLookups::TableOpto(), 116);
cVUMeterLookup COMP_AMPLIFIER_76_VU_METER_LOOKUP(CompMeterLookups::Table76(), 75);
