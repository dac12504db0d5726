/*
 * Turns a table of rows into shared cKVCCFormat objects, which callers reach by index or through a
 * named reference. The first call of Format builds every object in one go; later calls only look
 * one up. The references at the end bind by index during static initialization, so the order of
 * the rows, those indexes and cCount must change together.
 */
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"

#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"

#include <array>
#include <memory>

namespace StandardValueFormatsDetail
{
struct sFormatRow
{
    cKVCCFormat::eKVCCType mType;
    cKVCCFormat::eKVCCTypeDecimalPlaces mPlaces;
    bool mCompressUnits;
};

// A row's position is its index in Format, so a row put in the middle shifts every later
// reference. More than cCount rows do not compile, but fewer do: the rest are then zero-filled.
// Rows 2 and 7 differ only in mCompressUnits.
constexpr sFormatRow cRows[StandardValueFormats::cCount] = {
    {cKVCCFormat::NO_UNITS, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {cKVCCFormat::DONT_INTERPRET, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::TWO_DECIMAL_PLACES, false},
    {cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {cKVCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {cKVCCFormat::GAIN_OFFSET_DB_NO_UNITS, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, true},
    {cKVCCFormat::TIME_SEC, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {cKVCCFormat::TIME_SEC_INVERTED, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {cKVCCFormat::FREQ_HZ_COMPACT, cKVCCFormat::NO_DECIMAL_PLACES, true},
    {cKVCCFormat::DELAY_TIME_SAMPLES, cKVCCFormat::TWO_DECIMAL_PLACES, false},
    {cKVCCFormat::TEMP_C, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {cKVCCFormat::TEMP_F, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {cKVCCFormat::DOUBLED_VALUE, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {cKVCCFormat::TIME_8_DOT_8_SECONDS, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {cKVCCFormat::RAW_DIVIDED_100, cKVCCFormat::TWO_DECIMAL_PLACES, false},
};

// Owns the formats: the references handed out stay valid until this object is destroyed at program
// exit.
struct sFormats
{
    sFormats()
    {
        for (int i = 0; i < StandardValueFormats::cCount; ++i)
            mFormats[i].reset(new cKVCCFormat(cRows[i].mType, cRows[i].mPlaces, cRows[i].mCompressUnits));
    }
    std::array<std::unique_ptr<cKVCCFormat>, StandardValueFormats::cCount> mFormats;
};
} // namespace StandardValueFormatsDetail

const cKVCCFormat& StandardValueFormats::Format(int index)
{
    // A local static is built once even when threads race for the first call. It also serves a
    // static initializer elsewhere that runs before the references below are bound.
    static const StandardValueFormatsDetail::sFormats formats;
    // An index outside the table gets row 0 instead of failing: -1 and 18 both give the NO_UNITS
    // format.
    return *formats.mFormats[index < 0 || index >= cCount ? 0 : index];
}

const cKVCCFormat& gFormatNoUnits = StandardValueFormats::Format(0);
const cKVCCFormat& gFormatDontInterpret = StandardValueFormats::Format(1);
const cKVCCFormat& gFormatGainOneDP = StandardValueFormats::Format(2);
const cKVCCFormat& gFormatGainTwoDP = StandardValueFormats::Format(3);
const cKVCCFormat& gFormatPaddedGain = StandardValueFormats::Format(4);
const cKVCCFormat& gFormatGainForceZero = StandardValueFormats::Format(5);
const cKVCCFormat& gFormatGainNoUnits = StandardValueFormats::Format(6);
const cKVCCFormat& gFormatGainCompressed = StandardValueFormats::Format(7);
const cKVCCFormat& gFormatTimeSec = StandardValueFormats::Format(8);
const cKVCCFormat& gFormatTimeSecInverted = StandardValueFormats::Format(9);
const cKVCCFormat& gFormatFreqHz = StandardValueFormats::Format(10);
const cKVCCFormat& gFormatFreqHzCompact = StandardValueFormats::Format(11);
const cKVCCFormat& gFormatDelaySamples = StandardValueFormats::Format(12);
const cKVCCFormat& gFormatTempC = StandardValueFormats::Format(13);
const cKVCCFormat& gFormatTempF = StandardValueFormats::Format(14);
const cKVCCFormat& gFormatDoubledValue = StandardValueFormats::Format(15);
const cKVCCFormat& gFormatTime8Dot8 = StandardValueFormats::Format(16);
const cKVCCFormat& gFormatRawDivided100 = StandardValueFormats::Format(17);
