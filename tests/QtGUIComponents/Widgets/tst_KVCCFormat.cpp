/*
 * Checks how cKVCCFormat turns 16-bit words into a value text and a unit text. A table pins chosen
 * words and edges, and CheckEveryWord sweeps the word range against references computed separately
 * in long double. Other tests cover the translation of units, the numbers of the types, the helper
 * functions in KVCCValueInterpreter, and access through properties, invokable methods and QML.
 * InterpretValue returns both texts together, while interpretValue and interpretUnits return one
 * each.
 */
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace
{
using F = cKVCCFormat;

struct sFormatCase
{
    F::eKVCCType mType;
    // An int and not the enum, since one row asks for 5 places, which no enumerator stands for;
    // the loop casts it.
    int mPlaces;
    bool mCompress;
    UWORD mWord;
    // Moves a padded gain by 1/256 dB a unit: -5120 is -20 dB and takes word 0 from -127.9 to
    // -147.9.
    double mExponent;
    const char* mValue;
    const char* mUnits;
};

// Gains are (word - 32768) / 256 dB: 30182 gives -2586 / 256 = -10.10, and 65535 gives 127.996,
// cut to 127.9. Temperatures use the same scale in degrees Celsius, and Fahrenheit is converted
// from it, so 256 * 100 above the middle reads 212.
TEST(KVCCFormat, ExamplesAndEdges)
{
    // Times are 10 to the power (word - 1) * 11 / 65536 in microseconds: word 20000 gives about
    // 2274, shown as 2.27 ms. Frequencies are 4 Hz * 2 to the power word / 4608: word 40000 gives
    // about 1641 Hz, shown as 1.64 kHz. Both choose their places from the word and ignore the
    // places asked for, which is why 50000 reads 247 s although three are requested. Type numbers
    // outside the enum show the plain word without a unit.
    const sFormatCase cases[] = {
        {F::GAIN_OFFSET_DB, 1, false, 30182, 0, "-10.1", " dB"},
        {F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false, 32794, 0, "0.0", " dB"},
        {F::TIME_SEC, 0, false, 20000, 0, "2.27", " ms"},
        {F::TIME_SEC, 3, false, 50000, 0, "247", " s"},
        {F::FREQ_HZ, 0, false, 40000, 0, "1.64", " kHz"},
        {F::FREQ_HZ_COMPACT, 0, false, 40000, 0, "1.6", " k"},
        {F::FREQ_HZ_COMPACT, 0, false, 20000, 0, "81.0", " Hz"},
        {F::FREQ_HZ, 0, false, 0, 0, "4.0", " Hz"},
        // Minus infinity only where the type has it; units kept.
        {F::GAIN_OFFSET_DB, 1, false, 0, 0, "-Inf", " dB"},
        {F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false, 0, 0, "-Inf", " dB"},
        {F::GAIN_OFFSET_DB_NO_UNITS, 1, false, 0, 0, "-Inf", ""},
        {F::PADDED_GAIN_OFFSET_DB, 1, false, 0, 0, "-127.9", " dB"},
        {F::PADDED_GAIN_OFFSET_DB, 1, false, 0, -5120, "-147.9", " dB"},
        {F::GAIN_OFFSET_DB, 1, false, 1, 0, "-127.9", " dB"},
        {F::GAIN_OFFSET_DB, 1, false, 65535, 0, "127.9", " dB"},
        // Truncated, not rounded: -10.19 dB and +6.99 dB.
        {F::GAIN_OFFSET_DB, 1, false, 32768 - 2609, 0, "-10.1", " dB"},
        {F::GAIN_OFFSET_DB, 0, false, 32768 + 1789, 0, "6", " dB"},
        // Forced zero: -0.19, -0.2 (-0.203), 0.1 (0.102), 0.2 (0.203).
        {F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false, 32768 - 49, 0, "0.0", " dB"},
        {F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false, 32768 - 52, 0, "-0.2", " dB"},
        {F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false, 32768 + 26, 0, "0.0", " dB"},
        {F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false, 32768 + 52, 0, "0.2", " dB"},
        // Compressed units lose the space only.
        {F::GAIN_OFFSET_DB, 1, true, 30182, 0, "-10.1", "dB"},
        {F::TIME_SEC, 0, true, 20000, 0, "2.27", "ms"},
        {F::FREQ_HZ, 0, true, 40000, 0, "1.64", "kHz"},
        // Decade edges: the unit and places follow the word.
        {F::TIME_SEC, 0, false, 0, 0, "0.00", " µs"},
        {F::TIME_SEC, 0, false, 17873, 0, "999", " µs"},
        {F::TIME_SEC, 0, false, 17874, 0, "1.00", " ms"},
        {F::TIME_SEC, 0, false, 35746, 0, "999", " ms"},
        {F::TIME_SEC, 0, false, 35747, 0, "1.00", " s"},
        {F::TIME_SEC_INVERTED, 0, false, 65535, 0, "0.00", " µs"},
        {F::NO_UNITS, 2, false, 65535, 0, "65535", ""},
        {F::DELAY_TIME_SAMPLES, 0, false, 480, 0, "480", " S"},
        {F::DOUBLED_VALUE, 0, false, 65535, 0, "131070", ""},
        {F::DONT_INTERPRET, 0, false, 7, 0, "7", ""},
        {F::DERIVED_TYPE, 0, false, 7, 0, "7", ""},
        {static_cast<F::eKVCCType>(17), 1, false, 1234, 0, "1234", ""},
        {static_cast<F::eKVCCType>(-1), 1, false, 1234, 0, "1234", ""},
        {F::TEMP_C, 1, false, 32768 + 256 * 25 + 200, 0, "25.7", " °C"},
        {F::TEMP_F, 1, false, 32768 + 256 * 100, 0, "212.0", " °F"},
        {F::TIME_8_DOT_8_SECONDS, 2, false, 256 * 3 + 255, 0, "3.99", " s"},
        {F::RAW_DIVIDED_100, 1, false, 1234, 0, "12.3", ""},
        {F::RAW_DIVIDED_100, 0, false, 1250, 0, "13", ""},
        // Places outside 0 to 3: untruncated, used as the precision.
        {F::GAIN_OFFSET_DB, 5, false, 32768 + 1, 0, "0.00391", " dB"},
    };
    for (const sFormatCase& c : cases)
    {
        F format(c.mType, static_cast<F::eKVCCTypeDecimalPlaces>(c.mPlaces), c.mCompress);
        cValueUnitStrings result = format.InterpretValue(c.mWord, c.mExponent);
        // Names the row in a failure message, since all rows share the same two checks.
        SCOPED_TRACE(std::to_string(c.mType) + " word " + std::to_string(c.mWord));
        // toStdString gives UTF-8, so the micro and degree signs are compared as bytes with the
        // literals.
        EXPECT_EQ(result.mValue.toStdString(), c.mValue);
        EXPECT_EQ(result.mUnits.toStdString(), c.mUnits);
    }
}

// The type numbers, which QML and the stored layouts use.
// A translation that shows what it was asked: context, source text and comment.
class cEchoingTranslator : public QTranslator
{
public:
    // No file is loaded, so the base class would report this translator as empty, and
    // installTranslator returns false for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* comment, int) const override
    {
        // The comment pointer is null when the lookup has none; the echo then ends in a bare bar,
        // as the minus infinity check below expects.
        return QStringLiteral("%1|%2|%3")
            .arg(QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(comment ? comment : ""));
    }
};

// Each unit text is looked up in the units context with its own comment, so
// a translator tells kHz from its compact k and seconds from samples.
TEST(KVCCFormat, EachUnitIsTranslatedInTheUnitsContextWithItsOwnComment)
{
    cEchoingTranslator translator;
    // Installed for the whole application, so it must be removed at the end or later tests would
    // see echoed texts. The checks in between are EXPECT and not ASSERT, which would return before
    // the removal.
    QCoreApplication::installTranslator(&translator);
    const struct
    {
        // The first eight time rows start a range of their own, and 65535 ends the ninth, so a
        // range with a wrong unit lookup shows up here.
        F::eKVCCType mType;
        UWORD mWord;
        const char* mUnits;
    } cases[] = {
        {F::GAIN_OFFSET_DB, 30182, "dB|Units: Decibels"},
        // Each of the nine time decades.
        {F::TIME_SEC, 0, "µs|Units: microseconds"},
        {F::TIME_SEC, 5958, "µs|Units: microseconds"},
        {F::TIME_SEC, 11916, "µs|Units: microseconds"},
        {F::TIME_SEC, 17874, "ms|Units: milliseconds"},
        {F::TIME_SEC, 23832, "ms|Units: milliseconds"},
        {F::TIME_SEC, 29790, "ms|Units: milliseconds"},
        {F::TIME_SEC, 35747, "s|Units: seconds"},
        {F::TIME_SEC, 41705, "s|Units: seconds"},
        {F::TIME_SEC, 65535, "s|Units: seconds"},
        {F::TIME_8_DOT_8_SECONDS, 256, "s|Units: seconds"},
        {F::FREQ_HZ, 20000, "Hz|Units: Hertz"},
        {F::FREQ_HZ, 40000, "kHz|Units: kilohertz"},
        {F::FREQ_HZ_COMPACT, 40000, "k|Units: kilohertz"},
        {F::DELAY_TIME_SAMPLES, 480, "S|Units: samples"},
        {F::TEMP_C, 32768, "°C|Units: degrees Celsius"},
        {F::TEMP_F, 32768, "°F|Units: degrees Fahrenheit"},
    };
    for (const auto& c : cases)
    {
        // Units are compressed so that the string holds the translation alone, without the space
        // that otherwise stands before the unit.
        const cValueUnitStrings strings = F(c.mType, F::ONE_DECIMAL_PLACE, true).InterpretValue(c.mWord, 0);
        EXPECT_EQ(strings.mUnits, QStringLiteral("cValueInterpreterUnitsTr|") + QString::fromUtf8(c.mUnits))
            << c.mType << " " << c.mWord;
    }
    // Minus infinity has no comment.
    EXPECT_EQ(F(F::GAIN_OFFSET_DB, F::ONE_DECIMAL_PLACE, true).InterpretValue(0, 0).mValue,
              QStringLiteral("cValueInterpreterUnitsTr|-Inf|"));
    QCoreApplication::removeTranslator(&translator);
}

// A type inserted in the middle would shift the numbers after it and fail here.
TEST(KVCCFormat, TypesHaveTheirNumbers)
{
    const struct
    {
        F::eKVCCType type;
        int number;
    } types[] = {{F::NO_UNITS, 0},
                 {F::GAIN_OFFSET_DB, 1},
                 {F::PADDED_GAIN_OFFSET_DB, 2},
                 {F::GAIN_OFFSET_DB_FORCE_ZERO, 3},
                 {F::GAIN_OFFSET_DB_NO_UNITS, 4},
                 {F::TIME_SEC, 5},
                 {F::TIME_SEC_INVERTED, 6},
                 {F::FREQ_HZ, 7},
                 {F::FREQ_HZ_COMPACT, 8},
                 {F::DELAY_TIME_SAMPLES, 9},
                 {F::TEMP_C, 10},
                 {F::TEMP_F, 11},
                 {F::DOUBLED_VALUE, 12},
                 {F::DONT_INTERPRET, 13},
                 {F::TIME_8_DOT_8_SECONDS, 14},
                 {F::RAW_DIVIDED_100, 15},
                 {F::DERIVED_TYPE, 16}};
    for (const auto& t : types)
        EXPECT_EQ(static_cast<int>(t.type), t.number);
}

// The nine word ranges of times: unit and places at both ends of each range.
TEST(KVCCFormat, TimeRangesHaveTheirUnitAndPlaces)
{
    // A decade of time takes 65536 / 11, about 5957.8 words, and a range starts at each multiple
    // rounded up: 5958, 11916, 17874 and so on. Places go 2, 1, 0 within a unit. The last range
    // has no further step and runs on to the end of the words.
    const struct
    {
        UWORD first;
        UWORD last;
        const char* units;
        int places;
    } ranges[] = {{0, 5957, " µs", 2},      {5958, 11915, " µs", 1},  {11916, 17873, " µs", 0},
                  {17874, 23831, " ms", 2}, {23832, 29789, " ms", 1}, {29790, 35746, " ms", 0},
                  {35747, 41704, " s", 2},  {41705, 47662, " s", 1},  {47663, 65535, " s", 0}};
    // One place is asked for, yet the expected places run from 2 to 0: for times the range
    // decides.
    const F format(F::TIME_SEC, F::ONE_DECIMAL_PLACE, false);
    for (const auto& r : ranges)
        for (const UWORD word : {r.first, r.last})
        {
            const cValueUnitStrings result = format.InterpretValue(word, 0);
            const int dot = result.mValue.indexOf('.');
            // For "1.00" the size is 4 and the dot at 1, which leaves 2 places; without a dot
            // there are none.
            const int places = dot < 0 ? 0 : result.mValue.size() - dot - 1;
            EXPECT_EQ(result.mUnits.toStdString(), r.units) << word;
            EXPECT_EQ(places, r.places) << word << ": " << result.mValue.toStdString();
        }
}

TEST(KVCCFormat, InvertedTimeIsTimeOfTheComplement)
{
    F time(F::TIME_SEC, F::NO_DECIMAL_PLACES, false);
    F inverted(F::TIME_SEC_INVERTED, F::NO_DECIMAL_PLACES, false);
    // Seven shares no factor with 65536, so the low bits vary from step to step; the sweep visits
    // 0, 7, 14 and so on up to 65534.
    for (int w = 0; w < 65536; w += 7)
    {
        // ASSERT stops at the first mismatch, where EXPECT could report thousands.
        ASSERT_EQ(inverted.interpretValue(UWORD(w), 0), time.interpretValue(UWORD(65535 - w), 0));
        ASSERT_EQ(inverted.interpretUnits(UWORD(w), 0), time.interpretUnits(UWORD(65535 - w), 0));
    }
}

TEST(KVCCFormat, PropertiesAndInvokables)
{
    F format;
    EXPECT_EQ(format.GetType(), F::NO_UNITS);
    EXPECT_EQ(format.GetDecimalPlaces(), F::NO_DECIMAL_PLACES);
    EXPECT_FALSE(format.GetCompressUnits());
    // setProperty returns true only for a declared property; for an unknown name it would add a
    // dynamic one and return false.
    EXPECT_TRUE(format.setProperty("kvCCType", QVariant::fromValue(F::PADDED_GAIN_OFFSET_DB)));
    EXPECT_TRUE(format.setProperty("decimalPlaces", QVariant::fromValue(F::THREE_DECIMAL_PLACES)));
    EXPECT_TRUE(format.setProperty("compressUnits", true));
    EXPECT_EQ(format.GetType(), F::PADDED_GAIN_OFFSET_DB);

    // Without the exponent 1.0 is used: 1/256 dB on a padded gain.
    QString value;
    // Called by name with one argument, as a script would, so the default exponent must be known
    // to the meta-object too. The word is -10 dB, and 1/256 more gives -9.99609, cut to -9.996.
    ASSERT_TRUE(QMetaObject::invokeMethod(&format, "interpretValue", Q_RETURN_ARG(QString, value),
                                          Q_ARG(UWORD, UWORD(32768 - 2560))));
    EXPECT_EQ(value.toStdString(), "-9.996");
    QString units;
    ASSERT_TRUE(QMetaObject::invokeMethod(&format, "interpretUnits", Q_RETURN_ARG(QString, units),
                                          Q_ARG(UWORD, UWORD(1)), Q_ARG(double, 0.0)));
    // The compressUnits property set above takes away the leading space.
    EXPECT_EQ(units.toStdString(), "dB");

    // The result travels by value and through QVariant.
    cValueUnitStrings strings = format.InterpretValue(1, 0);
    QVariant variant = QVariant::fromValue(strings);
    EXPECT_EQ(variant.value<cValueUnitStrings>().property("units").toString(), QStringLiteral("dB"));
    // The type must also be found by its name, which is how string-based calls and queued signals
    // look it up.
    EXPECT_EQ(QMetaType::type("cValueUnitStrings"), qMetaTypeId<cValueUnitStrings>());
}

TEST(KVCCFormat, SharedFunctions)
{
    using namespace KVCCValueInterpreter;
    // With true the number is shown whole, with false to about three digits: 55.55 reads 56 or
    // 55.6.
    EXPECT_EQ(GetFrequencyString(1000, true).toStdString(), "1k");
    EXPECT_EQ(GetFrequencyString(10000, true).toStdString(), "10k");
    EXPECT_EQ(GetFrequencyString(100, true).toStdString(), "100");
    EXPECT_EQ(GetFrequencyString(1500, false).toStdString(), "1.50k");
    EXPECT_EQ(GetFrequencyString(55.55, false).toStdString(), "55.6");
    EXPECT_EQ(GetFrequencyString(55.55, true).toStdString(), "56");
    // The unit is chosen before rounding.
    EXPECT_EQ(GetFrequencyStrings(999.6, false).mValue.toStdString(), "1000");
    EXPECT_EQ(GetFrequencyStrings(999.6, false).mUnits.toStdString(), " Hz");
    EXPECT_EQ(GetFrequencyStrings(99.96, false).mValue.toStdString(), "100.0");
    // 0.4 dB, 0 dB and -12 dB at scale 1.
    EXPECT_EQ(GetOffsetGainString(UWORD(32768 + 102), 1.0f).toStdString(), "+0");
    EXPECT_EQ(GetOffsetGainString(UWORD(32768), 1.0f).toStdString(), "0");
    EXPECT_EQ(GetOffsetGainString(UWORD(32768 - 12 * 256), 1.0f).toStdString(), "-12");
    // 2.25 is exact in binary and so a true tie: it goes away from zero on both sides, where
    // rounding to even would give 2.2.
    EXPECT_EQ(RoundAndTruncate(F::ONE_DECIMAL_PLACE, -2.25), -2.3);
    EXPECT_EQ(RoundAndTruncate(F::ONE_DECIMAL_PLACE, 2.25), 2.3);
    EXPECT_EQ(Truncate(F::ONE_DECIMAL_PLACE, -2.29), -2.2);
    // Places outside 0 to 3 leave the number as it is.
    EXPECT_EQ(Truncate(static_cast<F::eKVCCTypeDecimalPlaces>(4), -2.29), -2.29);
    EXPECT_EQ(RoundAndTruncate(static_cast<F::eKVCCTypeDecimalPlaces>(-1), 2.25), 2.25);
}

// Every word of every type against an independent long-double computation:
// rounded types lie within half a unit of their last place, truncated
// types within one unit towards zero.
enum eCheck
{
    ROUNDED,
    TRUNCATED,
    EXACT
};

struct sReference
{
    // Already scaled to the unit beside it: 2274 microseconds are held as 2.274 with " ms".
    long double mValue;
    // Null makes the check skip the word, while an empty string demands that no unit is shown.
    const char* mUnits;
};

int PlacesOf(const QString& text)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : text.size() - dot - 1;
}

// Every word at the type's usual places (stride 1); other places on a
// stride, which keeps the run short under the sanitizers.
void CheckEveryWord(F::eKVCCType type, int places, eCheck check, long double slack,
                    const std::function<sReference(int)>& reference, int stride = 1)
{
    F format(type, static_cast<F::eKVCCTypeDecimalPlaces>(places), false);
    // Five failures end the run, so a broken type does not print a message for each of its words.
    int failures = 0;
    for (int w = 0; w < 65536 && failures < 5; w += stride)
    {
        cValueUnitStrings result = format.InterpretValue(UWORD(w), 0.0);
        const sReference ref = reference(w);
        if (ref.mUnits == nullptr)
            continue; // "-Inf", checked among the examples
        bool ok = false;
        const long double shown = result.mValue.toDouble(&ok);
        // One unit of the last place actually shown, read from the text because times and
        // frequencies choose their own places: "2.27" gives 0.01, so a rounded value may be off by
        // 0.005.
        const long double unit = std::pow(10.0L, -PlacesOf(result.mValue));
        bool within = ok && result.mUnits == QString::fromUtf8(ref.mUnits);
        if (check == EXACT)
            within = within && shown == ref.mValue;
        else if (check == ROUNDED)
            within = within && std::fabs(shown - ref.mValue) <= unit / 2 + slack;
        else
        {
            // Towards zero: same side as the reference, less than a unit short.
            const long double shortBy = std::fabs(ref.mValue) - std::fabs(shown);
            // Word 30182 is -10.1016 and shown as -10.1, which is 0.0016 short and passes; -10.2
            // would be 0.098 too far and fail. A shown zero has no side, so -0.05 may read as 0.
            within = within && shortBy >= -slack && shortBy < unit + slack &&
                     (shown == 0 || (shown < 0) == (ref.mValue < 0));
        }
        if (!within)
        {
            ++failures;
            ADD_FAILURE() << "type " << type << " places " << places << " word " << w << ": "
                          << result.mValue.toStdString() << result.mUnits.toStdString() << " against "
                          << static_cast<double>(ref.mValue) << ref.mUnits;
        }
    }
}

// Word 0 reads like word 1, giving -127.996. Only the padded gain shows that number; the other
// gains show minus infinity, and their references skip the word.
long double GainReference(int w)
{
    return w == 0 ? -32767.0L / 256 : (w - 32768) / 256.0L;
}

sReference TimeReference(int w)
{
    // Word 1 is exactly 1 microsecond, and word 0 is set to zero, outside the curve.
    const long double seconds = w == 0 ? 0.0L : std::pow(10.0L, (w - 1) * 11.0L / 65536) * 1e-6L;
    // The unit changes at a fixed word and not at a value: word 17874 is still 999.8 microseconds
    // by the formula, yet it is shown as 1.00 ms.
    if (w < 17874)
        return {seconds * 1e6L, " µs"};
    if (w < 35747)
        return {seconds * 1e3L, " ms"};
    return {seconds, " s"};
}

sReference FrequencyReference(int w, bool compact)
{
    // An octave takes 4608 words: word 0 is 4 Hz, word 4608 is 8 Hz, and the last word is about
    // 76.4 kHz.
    const long double hertz = 4.0L * std::pow(2.0L, w / 4608.0L);
    // The unrounded frequency decides, so a value just under 1000 that rounds up to it keeps Hz.
    if (hertz >= 1000)
        return {hertz / 1000, compact ? " k" : " kHz"};
    return {hertz, " Hz"};
}

TEST(KVCCFormat, EveryWordOfEachTypeAgainstLongDouble)
{
    for (int places = 0; places <= 3; ++places)
    {
        // Every word at one place, every seventh word at the others.
        const int stride = places == 1 ? 1 : 7;
        // The slack can be 0 for words divided by 256: such fractions are exact in binary, so
        // cutting them brings no error of its own.
        CheckEveryWord(
            F::GAIN_OFFSET_DB, places, TRUNCATED, 0,
            [](int w) {
                return sReference{GainReference(w), w == 0 ? nullptr : " dB"};
            },
            stride);
        CheckEveryWord(
            F::GAIN_OFFSET_DB_NO_UNITS, places, TRUNCATED, 0,
            [](int w) {
                return sReference{GainReference(w), w == 0 ? nullptr : ""};
            },
            stride);
        // This gain has no minus infinity, so word 0 is checked as well.
        CheckEveryWord(
            F::PADDED_GAIN_OFFSET_DB, places, TRUNCATED, 0,
            [](int w) {
                return sReference{GainReference(w), " dB"};
            },
            stride);
        CheckEveryWord(
            F::GAIN_OFFSET_DB_FORCE_ZERO, places, TRUNCATED, 0,
            [places](int w) {
                // Shown truncated values above -0.2 and up to 0.1 read exactly 0.
                const long double g = GainReference(w);
                // The window applies to the number already cut, so it depends on the places. Word
                // 32794 is 0.1016: at one place it becomes 0.1 and is forced to 0, at three places
                // it becomes 0.101 and stays.
                const long double power = std::pow(10.0L, places);
                const long double shown = std::trunc(g * power) / power;
                const bool forced = shown > -0.2L && shown <= 0.1L;
                return sReference{forced ? 0.0L : g, w == 0 ? nullptr : " dB"};
            },
            stride);
        CheckEveryWord(
            F::TEMP_C, places, TRUNCATED, 0,
            [](int w) {
                return sReference{(w - 32768) / 256.0L, " °C"};
            },
            stride);
        // Single precision on the way: a few millionths of slack.
        CheckEveryWord(
            F::TEMP_F, places, TRUNCATED, 2e-5L,
            [](int w) {
                return sReference{(w - 32768) / 256.0L * 1.8L + 32, " °F"};
            },
            stride);
        CheckEveryWord(
            F::TIME_8_DOT_8_SECONDS, places, TRUNCATED, 0,
            [](int w) {
                return sReference{w / 256.0L, " s"};
            },
            stride);
        // Unlike the types above, this one rounds. Hundredths are not exact in binary, so ties
        // need a tiny slack.
        CheckEveryWord(
            F::RAW_DIVIDED_100, places, ROUNDED, 1e-12L,
            [](int w) {
                return sReference{w / 100.0L, ""};
            },
            stride);
    }
    // These types choose their own places, so a single run with every word covers them.
    CheckEveryWord(F::TIME_SEC, 0, ROUNDED, 1e-9L, TimeReference);
    CheckEveryWord(F::TIME_SEC_INVERTED, 0, ROUNDED, 1e-9L, [](int w) { return TimeReference(65535 - w); });
    CheckEveryWord(F::FREQ_HZ, 0, ROUNDED, 1e-9L, [](int w) { return FrequencyReference(w, false); });
    CheckEveryWord(F::FREQ_HZ_COMPACT, 0, ROUNDED, 1e-9L, [](int w) { return FrequencyReference(w, true); });
    // Whole numbers leave no room for rounding, so the shown value must equal the reference.
    CheckEveryWord(F::NO_UNITS, 1, EXACT, 0, [](int w) { return sReference{static_cast<long double>(w), ""}; });
    CheckEveryWord(F::DOUBLED_VALUE, 1, EXACT, 0, [](int w) { return sReference{2.0L * w, ""}; });
    CheckEveryWord(F::DELAY_TIME_SAMPLES, 1, EXACT, 0, [](int w) {
        return sReference{static_cast<long double>(w), " S"};
    });
}
} // namespace

TEST(KVCCFormat, CreatedAndCalledFromQml)
{
    // A static initialiser runs once per process, so the types are not registered again if the
    // test is repeated.
    static const bool registered = [] {
        cKVCCFormat::RegisterQmlTypes();
        return true;
    }();
    ASSERT_TRUE(registered);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // interpretValue is called without an exponent and so gets 1.0. Added to this gain it would
    // make -10.098, shown as -10.0; the expected -10.1 shows that an unpadded gain leaves it out.
    // Units are not compressed by default, hence the space.
    component.setData("import QtQml 2.0\n"
                      "import KVDrivers 1.0\n"
                      "KVCCFormat {\n"
                      "    kvCCType: KVCCFormat.GAIN_OFFSET_DB\n"
                      "    decimalPlaces: KVCCFormat.ONE_DECIMAL_PLACE\n"
                      "    property string text: interpretValue(30182) + interpretUnits(30182, 0)\n"
                      "}\n",
                      QUrl());
    // The caller owns the created object. The pointer is declared after the engine, so the object
    // is destroyed first.
    std::unique_ptr<QObject> object(component.create());
    // create returns null when the source does not compile, and errorString then tells why.
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("text").toString(), QStringLiteral("-10.1 dB"));
}
