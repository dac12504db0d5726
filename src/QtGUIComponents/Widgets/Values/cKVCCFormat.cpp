/*
 * Turns 16-bit words into a value text and a units text. InterpretValue picks the conversion by
 * format type, and helpers choose the unit and places for times and frequencies. Numbers are first
 * cut or rounded to the wanted places by KVCCValueInterpreter and then printed with the same
 * places, so printing does not round them a second time. The QML methods and the scale label
 * functions use the same steps.
 */
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"

#include "AES-Standards/ParameterConversions.h"

#include <QCoreApplication>
#include <QtQml/qqml.h>

#include <cmath>
#include <cstdint>
#include <utility>

namespace KVCCFormatDetail
{
// The translation lookup uses this context together with the source text and comment, so changing
// any of them loses the existing translations.
const char* const kUnitsContext = "cValueInterpreterUnitsTr";

QString Unit(const char* unit, const char* comment, bool compress)
{
    QString translated = QCoreApplication::translate(kUnitsContext, unit, comment);
    // The space is added outside the translated text, so translators need not keep it. Compressing
    // drops the space and leaves the unit itself alone.
    return compress ? translated : QStringLiteral(" ") + translated;
}

QString Fixed(double value, int places)
{
    // The C locale's fixed form, as "%1".arg(value, 0, 'f', places) gives
    // it, without the placeholder search.
    return QString::number(value, 'f', places);
}

double PowerOfTen(int places)
{
    // Callers test KnownPlaces first: an index outside 0 to 3 would read past the table.
    static const double kPowers[] = {1.0, 10.0, 100.0, 1000.0};
    return kPowers[places];
}

bool KnownPlaces(int places)
{
    return places >= 0 && places <= 3;
}

double GainDB(UWORD word)
{
    // The converted gain counts steps of 1/256 dB, so 1536 is 6 dB.
    return UWORDToGain(word) / 256.0;
}

QString MinusInfinity()
{
    return QCoreApplication::translate(kUnitsContext, "-Inf");
}

// The decade of a time word: first word, scale, unit and places.
struct sTimeRange
{
    UWORD mFirstWord;
    double mScale;
    const char* mUnit;
    const char* mComment;
    int mPlaces;
};

// Rows must rise by first word, and the first must start at 0 so that every word has a row.
const sTimeRange kTimeRanges[] = {
    {0, 1e6, "µs", "Units: microseconds", 2},     {5958, 1e6, "µs", "Units: microseconds", 1},
    {11916, 1e6, "µs", "Units: microseconds", 0}, {17874, 1e3, "ms", "Units: milliseconds", 2},
    {23832, 1e3, "ms", "Units: milliseconds", 1}, {29790, 1e3, "ms", "Units: milliseconds", 0},
    {35747, 1.0, "s", "Units: seconds", 2},       {41705, 1.0, "s", "Units: seconds", 1},
    {47663, 1.0, "s", "Units: seconds", 0},
};

cValueUnitStrings TimeStrings(UWORD word, bool compress)
{
    const sTimeRange* range = &kTimeRanges[0];
    for (const sTimeRange& candidate : kTimeRanges)
    {
        // No early exit: the last row that starts at or below the word wins. Word 20000 passes
        // 17874 but not 23832, so it is shown in ms with two places.
        if (word >= candidate.mFirstWord)
            range = &candidate;
    }
    const auto places = static_cast<cKVCCFormat::eKVCCTypeDecimalPlaces>(range->mPlaces);
    double value = KVCCValueInterpreter::RoundAndTruncate(places, UWORDToTime(word) * range->mScale);
    return cValueUnitStrings(Fixed(value, range->mPlaces), Unit(range->mUnit, range->mComment, compress));
}

cValueUnitStrings FrequencyStrings(double hertz, bool compress, bool compact)
{
    using namespace KVCCValueInterpreter;
    // The range is chosen before rounding. 1234 Hz gives "1.23" with kHz, or "1.2" with k when
    // compact; 999.6 Hz stays in the Hz range and gives "1000".
    if (hertz >= 1000.0)
    {
        if (compact)
            return cValueUnitStrings(Fixed(RoundAndTruncate(cKVCCFormat::ONE_DECIMAL_PLACE, hertz / 1000.0), 1),
                                     Unit("k", "Units: kilohertz", compress));
        return cValueUnitStrings(Fixed(RoundAndTruncate(cKVCCFormat::TWO_DECIMAL_PLACES, hertz / 1000.0), 2),
                                 Unit("kHz", "Units: kilohertz", compress));
    }
    QString hz = Unit("Hz", "Units: Hertz", compress);
    if (hertz >= 100.0)
        return cValueUnitStrings(Fixed(RoundAndTruncate(cKVCCFormat::NO_DECIMAL_PLACES, hertz), 0), hz);
    return cValueUnitStrings(Fixed(RoundAndTruncate(cKVCCFormat::ONE_DECIMAL_PLACE, hertz), 1), hz);
}
} // namespace KVCCFormatDetail

cValueUnitStrings::cValueUnitStrings(QString value, QString units)
    : mValue(std::move(value))
    , mUnits(std::move(units))
{
}

cValueUnitStrings::cValueUnitStrings(const cValueUnitStrings& other)
    : QObject(nullptr)
    , mValue(other.mValue)
    , mUnits(other.mUnits)
{
}

cValueUnitStrings& cValueUnitStrings::operator=(const cValueUnitStrings& other)
{
    mValue = other.mValue;
    mUnits = other.mUnits;
    return *this;
}

cKVCCFormat::cKVCCFormat()
    : cKVCCFormat(NO_UNITS, NO_DECIMAL_PLACES, false)
{
}

cKVCCFormat::cKVCCFormat(eKVCCType type, eKVCCTypeDecimalPlaces decimalPlaces, bool compressUnits)
    : QObject(nullptr)
    , mType(type)
    , mDecimalPlaces(decimalPlaces)
    , mCompressUnits(compressUnits)
{
}

cValueUnitStrings cKVCCFormat::InterpretValue(UWORD value, double exponent) const
{
    using namespace KVCCFormatDetail;
    using KVCCValueInterpreter::Truncate;
    const int places = mDecimalPlaces;
    const QString dB = Unit("dB", "Units: Decibels", mCompressUnits);
    switch (mType)
    {
    case GAIN_OFFSET_DB:
        // Word 0 stands for minus infinity and is not converted.
        if (value == 0)
            return cValueUnitStrings(MinusInfinity(), dB);
        return cValueUnitStrings(Fixed(Truncate(mDecimalPlaces, GainDB(value)), places), dB);
    case PADDED_GAIN_OFFSET_DB:
        // The pad is added after the truncation, and word 0 gets no special text here. With one
        // place, a gain of 10.57 and an exponent of -5120 give 10.5 - 20 = "-9.5".
        return cValueUnitStrings(Fixed(Truncate(mDecimalPlaces, GainDB(value)) + exponent / 256.0, places), dB);
    case GAIN_OFFSET_DB_FORCE_ZERO:
    {
        if (value == 0)
            return cValueUnitStrings(MinusInfinity(), dB);
        double gain = Truncate(mDecimalPlaces, GainDB(value));
        // Tested on the truncated gain. With one place, -0.19 is cut to -0.1 and shown as "0.0",
        // and 0.19 likewise, while -0.2 stays.
        if (gain > -0.2 && gain <= 0.1)
            gain = 0.0;
        return cValueUnitStrings(Fixed(gain, places), dB);
    }
    case GAIN_OFFSET_DB_NO_UNITS:
        if (value == 0)
            return cValueUnitStrings(MinusInfinity(), QString());
        return cValueUnitStrings(Fixed(Truncate(mDecimalPlaces, GainDB(value)), places), QString());
    case TIME_SEC:
        return TimeStrings(value, mCompressUnits);
    case TIME_SEC_INVERTED:
        // Mirrors the word, so 0 is read as 65535 and 65535 as 0; the result fits 16 bits.
        return TimeStrings(static_cast<UWORD>(65535 - value), mCompressUnits);
    case FREQ_HZ:
        return FrequencyStrings(UWORDToFreq(value), mCompressUnits, false);
    case FREQ_HZ_COMPACT:
        return FrequencyStrings(UWORDToFreq(value), mCompressUnits, true);
    case DELAY_TIME_SAMPLES:
        return cValueUnitStrings(QString::number(value), Unit("S", "Units: samples", mCompressUnits));
    case TEMP_C:
        // Word 32768 is zero degrees and 256 steps make one degree: 39168 gives 6400 / 256 = 25.
        // The subtraction is done in int, so lower words give negative temperatures.
        return cValueUnitStrings(Fixed(Truncate(mDecimalPlaces, (value - 32768) / 256.0), places),
                                 Unit("°C", "Units: degrees Celsius", mCompressUnits));
    case TEMP_F:
    {
        // The same scale converted: 25 °C becomes 45 + 32 = 77.
        float fahrenheit = static_cast<float>((value - 32768) / 256.0 * 1.8) + 32.0f;
        return cValueUnitStrings(Fixed(Truncate(mDecimalPlaces, fahrenheit), places),
                                 Unit("°F", "Units: degrees Fahrenheit", mCompressUnits));
    }
    case DOUBLED_VALUE:
        // Widened to int so that doubling does not wrap: 40000 gives "80000".
        return cValueUnitStrings(QString::number(2 * static_cast<int>(value)), QString());
    case TIME_8_DOT_8_SECONDS:
        return cValueUnitStrings(Fixed(Truncate(mDecimalPlaces, value / 256.0), places),
                                 Unit("s", "Units: seconds", mCompressUnits));
    case RAW_DIVIDED_100:
        // Not truncated first, so printing rounds: 1278 with one place gives "12.8".
        return cValueUnitStrings(Fixed(value / 100.0, places), QString());
    case NO_UNITS:
    case DONT_INTERPRET:
    // A derived format that does not override InterpretValue shows the plain word.
    case DERIVED_TYPE:
    default:
        return cValueUnitStrings(QString::number(value), QString());
    }
}

void cKVCCFormat::RegisterQmlTypes()
{
    // Registered by name so that queued signals and QML can carry these types.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<cValueUnitStrings>("cValueUnitStrings");
    qmlRegisterType<cKVCCFormat>("KVDrivers", 1, 0, "KVCCFormat");
}

QString cKVCCFormat::interpretValue(UWORD Value, double Exponent) const
{
    // Goes through the virtual InterpretValue, so a derived format's texts reach QML without
    // overriding this as well.
    return InterpretValue(Value, Exponent).mValue;
}

QString cKVCCFormat::interpretUnits(UWORD Value, double Exponent) const
{
    return InterpretValue(Value, Exponent).mUnits;
}

namespace KVCCValueInterpreter
{
double RoundAndTruncate(cKVCCFormat::eKVCCTypeDecimalPlaces places, double value)
{
    if (!KVCCFormatDetail::KnownPlaces(places))
        return value;
    const double power = KVCCFormatDetail::PowerOfTen(places);
    const double m = value * power;
    // Shifts by a half away from zero, then drops the fraction: with one place, 1.25 becomes 13 /
    // 10 = 1.3 and -1.25 becomes -1.3.
    const double r = m < 0.0 ? std::ceil(m - 0.5) : std::floor(m + 0.5);
    return static_cast<double>(static_cast<std::int64_t>(r)) / power;
}

double Truncate(cKVCCFormat::eKVCCTypeDecimalPlaces places, double value)
{
    if (!KVCCFormatDetail::KnownPlaces(places))
        return value;
    const double power = KVCCFormatDetail::PowerOfTen(places);
    // The integer cast drops the fraction: with one place, -1.29 becomes -12 / 10 = -1.2. It also
    // turns -0.04 into plain 0, so no "-0.0" is printed. The scaled value must fit 64 bits.
    return static_cast<double>(static_cast<std::int64_t>(value * power)) / power;
}

cValueUnitStrings GetFrequencyStrings(double hertz, bool compressUnits)
{
    return KVCCFormatDetail::FrequencyStrings(hertz, compressUnits, false);
}

cValueUnitStrings GetCompactFrequencyStrings(double hertz, bool compressUnits)
{
    return KVCCFormatDetail::FrequencyStrings(hertz, compressUnits, true);
}

QString GetFrequencyString(double hertz, bool wholeNumbers)
{
    using KVCCFormatDetail::Fixed;
    if (hertz >= 1000.0)
    {
        const double k = hertz / 1000.0;
        // Whole numbers round too: 1500 Hz gives "2k" here and "1.50k" below.
        if (wholeNumbers)
            return QStringLiteral("%1k").arg(Fixed(RoundAndTruncate(cKVCCFormat::NO_DECIMAL_PLACES, k), 0));
        return QStringLiteral("%1k").arg(Fixed(RoundAndTruncate(cKVCCFormat::TWO_DECIMAL_PLACES, k), 2));
    }
    // From 100 Hz up the flag makes no difference; below, 63 Hz gives "63" with it and "63.0"
    // without.
    if (hertz >= 100.0 || wholeNumbers)
        return Fixed(RoundAndTruncate(cKVCCFormat::NO_DECIMAL_PLACES, hertz), 0);
    return Fixed(RoundAndTruncate(cKVCCFormat::ONE_DECIMAL_PLACE, hertz), 1);
}

QString GetOffsetGainString(UWORD value, float scale)
{
    const float v = static_cast<float>(scale * KVCCFormatDetail::GainDB(value));
    const QString text = KVCCFormatDetail::Fixed(v, 0);
    // Fixed writes a minus but no plus, so the plus is added for positive values: 12 dB at scale
    // 0.5 gives "+6", and zero gets no sign.
    return v > 0.0f ? QStringLiteral("+") + text : text;
}
} // namespace KVCCValueInterpreter
