/*
 * Checks the texts FX parameter formats show for raw UWORD values, and the shared format objects
 * that produce them. Texts asks the code under test for a value and unit pair, while Reference
 * works out the same pair from rules written out here; a sweep compares the two over the whole
 * 16-bit range. Literal rows then pin chosen values, including the "Off" limits of the frequency
 * formats that Reference leaves out. The remaining tests look at the objects themselves: class,
 * type, decimals, sharing between formats, and the fallbacks for numbers outside the table or an
 * unhandled kind.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"

#include "AES-Standards/ParameterConversions.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace FXCCFormatTest
{
using tTexts = std::pair<std::string, std::string>;

tTexts Texts(int format, UWORD value)
{
    // The format is an int cast to the enum here so that tests can loop over formats and read them
    // from tables.
    const cValueUnitStrings texts = sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(format))->InterpretValue(value, 1.0);
    return {texts.mValue.toStdString(), texts.mUnits.toStdString()};
}

// The rules written out again with the C library: ties away from zero; a
// value that rounds to zero shows no sign, as in the shared formats.
std::string Fixed(double x, int n)
{
    // Rounding happens before printing because printf would settle an exact tie its own way.
    // Format 5 at 32772 gives 0.25: scaled to 2.5, rounded to 3, shown as "0.3".
    const double scale = std::pow(10.0, n);
    // Adding 0.0 turns a negative zero into a positive one; without it -0.04 at one decimal would
    // print as "-0.0".
    const double rounded = std::round(x * scale) / scale + 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", n, rounded);
    return buffer;
}

std::string Whole(long long x)
{
    return std::to_string(x);
}

std::string Tempo(UWORD ms)
{
    // The conversion is the application's own, so the sweep proves only that a format uses it. The
    // tempo figures are pinned by literal rows in TheExamples, such as 500 ms to 120.
    return Whole(cFXTapUtility::MsToBPMQuaterNote(ms));
}

// What each FX format shows, from its rule; the shared and frequency
// formats are the base class's and are left out here.
bool Reference(int format, UWORD v, tTexts& out)
{
    // The signed formats have their zero at 32768, so d runs from -32768 to 32767.
    const int d = int(v) - 32768;
    // Integer division drops the fraction towards zero: d from -15 to 15 all give 0, so 32760
    // shows "0" and 32752 is the first value to show "-1".
    const int q = d / 16;
    switch (format)
    {
    case 0:
        out = {"Null", ""};
        return true;
    case 2:
        out = {Whole(v), "ms"};
        return true;
    case 3:
    {
        char buffer[16];
        // Four digits is a minimum, not a limit: 5 becomes "0005", while 65535 keeps its five
        // digits.
        std::snprintf(buffer, sizeof buffer, "%04u", unsigned(v));
        out = {buffer, ""};
        return true;
    }
    case 4:
        out = {Whole(q), ""};
        return true;
    case 5:
        out = {Fixed(d * 0.0625, 1), ""};
        return true;
    case 6:
        out = {Whole(q), " ms"};
        return true;
    case 7:
        // The sign is tested on d >= 16, not d > 0, because 1 to 15 still divide to 0 and would
        // otherwise read "+0".
        out = {(d >= 16 ? "+" : "") + Whole(q), ""};
        return true;
    case 8:
        out = {(d > 0 ? "+" : "") + Whole(d), ""};
        return true;
    case 9:
        // q counts half decibels, and the half is shown in the units text. For d from -31 to -16
        // the whole part is 0 and would lose its sign, hence the written "-0": 32752 reads "-0"
        // and ".5 dB". An odd negative q leaves remainder -1, which still counts as true: 32720
        // has q = -3 and reads "-1" and ".5 dB".
        out = {(d >= -31 && d <= -16) ? "-0" : Whole(d / 32), std::string(q % 2 ? ".5 " : ".0 ") + "dB"};
        return true;
    case 10:
        out = {Fixed(d / 10.0, 1), " dB"};
        return true;
    case 11:
        // Doubling comes after the division, so only even numbers appear: 32864 has d = 96, q = 6
        // and shows "12".
        out = {Whole(2 * q), ""};
        return true;
    case 12:
        out = {Fixed(UWORDToTime(v), 2), " s"};
        return true;
    case 13:
    {
        const double t = UWORDToTime(v);
        // The unit is chosen before rounding, so a time just under one second stays in
        // milliseconds and can read "1000 ms".
        out = t < 1.0 ? tTexts{Fixed(1000.0 * t, 0), " ms"} : tTexts{Fixed(t, 2), " s"};
        return true;
    }
    case 19:
        out = {Fixed(UWORDToFreq(v) / 1000.0, 2), " k"};
        return true;
    case 21:
    case 22:
    {
        const double g = format == 21 ? UWORDToGain(v) / 256.0 : -UWORDToGain(v) / 256.0 - 20.0;
        // Only a result of exactly -40 becomes "Off"; anything beyond it is still printed as a
        // number. Format 21 gets there at 22528, and format 22, which is inverted and starts from
        // -20, at 37888.
        out = g == -40.0 ? tTexts{"Off", ""} : tTexts{Fixed(g, 1), " dB"};
        return true;
    }
    case 24:
    {
        // A squared curve that falls to 0 at 256 and rises again above it. The value 128 gives 0.5
        // squared, 0.25, shown as "0.3".
        const float f = 1.0f - float(v) / 256.0f;
        out = {Fixed(double(f * f), 1), ""};
        return true;
    }
    case 25:
    case 26:
    {
        // Single precision is kept because results can lie right at a rounding edge: 48 gives
        // about 0.995, which must show as "1.00". Zero is handled apart so that the offset never
        // applies to it.
        const double x = v == 0 ? 0.0 : double(float(v) / 48.0f - 0.005f);
        out = {Fixed(x, 2), format == 25 ? " ms" : ""};
        return true;
    }
    case 27:
        // The limit is inclusive, so 1000 still reads in milliseconds and 1001 is the first in
        // seconds. The padding spaces belong to the expected text, and the tempo takes the place
        // of the units.
        out = {v < 1001 ? "  " + Whole(v) + " ms  " : "  " + Fixed(v * 0.001, 3) + " s  ", "  " + Tempo(v) + " BPM  "};
        return true;
    case 28:
        out = {Tempo(v), ""};
        return true;
    case 29:
        out = {Tempo(v), " BPM"};
        return true;
    default:
        // Tells the sweep that there is no rule here for this format, so it is skipped rather than
        // failed.
        return false;
    }
}

TEST(FXCCFormat, EveryValueOfEveryFXFormat_FollowsItsRule)
{
    for (int format = 0; format < IFX_NUM_FORMATS; ++format)
    {
        tTexts expected;
        // Whether a rule exists depends on the format alone, so probing with the value 0 is
        // enough.
        if (!Reference(format, 0, expected))
            continue;
        // The counter is an int because a 16-bit one would wrap after 65535 and the loop would
        // never end.
        for (int v = 0; v <= 0xFFFF; ++v)
        {
            ASSERT_TRUE(Reference(format, UWORD(v), expected));
            // An assertion rather than an expectation: the first mismatch ends the test instead of
            // reporting thousands of values.
            ASSERT_EQ(expected, Texts(format, UWORD(v))) << "format " << format << " value " << v;
        }
    }
}

// These texts are written by hand and owe nothing to Reference, so an error made both there and in
// the formats would still show up here.
TEST(FXCCFormat, TheExamples)
{
    const struct
    {
        int mFormat;
        UWORD mValue;
        const char* mText;
        const char* mUnits;
    } rows[] = {
        {0, 1234, "Null", ""},
        {2, 5, "5", "ms"},
        {3, 5, "0005", ""},
        {4, 32768, "0", ""},
        {4, 33088, "20", ""},
        {4, 32760, "0", ""},
        {4, 32752, "-1", ""},
        {5, 32776, "0.5", ""},
        {5, 32772, "0.3", ""},
        {6, 35488, "170", " ms"},
        {7, 32784, "+1", ""},
        {7, 32783, "0", ""},
        {7, 32752, "-1", ""},
        {8, 32868, "+100", ""},
        {8, 32668, "-100", ""},
        {8, 32768, "0", ""},
        {9, 32752, "-0", ".5 dB"},
        {9, 32768, "0", ".0 dB"},
        {9, 32784, "0", ".5 dB"},
        {9, 32800, "1", ".0 dB"},
        {9, 32720, "-1", ".5 dB"},
        {9, 33152, "12", ".0 dB"},
        {10, 32778, "1.0", " dB"},
        {11, 32864, "12", ""},
        {16, 8787, "Off", ""},
        {17, 10698, "Off", ""},
        {18, 56622, "Off", ""},
        {21, 22528, "Off", ""},
        {21, 32768, "0.0", " dB"},
        {22, 37888, "Off", ""},
        {22, 32768, "-20.0", " dB"},
        {24, 0, "1.0", ""},
        {24, 128, "0.3", ""},
        {24, 256, "0.0", ""},
        {25, 0, "0.00", " ms"},
        {25, 48, "1.00", " ms"},
        {25, 4095, "85.31", " ms"},
        {27, 500, "  500 ms  ", "  120 BPM  "},
        {27, 1000, "  1000 ms  ", "  60 BPM  "},
        {27, 1001, "  1.001 s  ", "  59 BPM  "},
        {27, 2700, "  2.700 s  ", "  23 BPM  "},
        {28, 500, "120", ""},
        {29, 500, "120", " BPM"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(tTexts(r.mText, r.mUnits), Texts(r.mFormat, r.mValue)) << r.mFormat << " " << r.mValue;
}

// Above and below the "Off" limits the frequency formats show the shared
// frequency texts.
TEST(FXCCFormat, FrequencyFormats_ShowOffOnlyBeyondTheirLimits)
{
    // The first three rows are the direct neighbours of "Off" values in TheExamples: 8787, 10698
    // and 56622. Formats 16 and 17 switch off at the low end, format 18 at the high end.
    const struct
    {
        int mFormat;
        UWORD mValue;
    } frequencies[] = {{16, 8788}, {17, 10699}, {18, 56621}, {16, 65535}, {18, 0}};
    for (const auto& f : frequencies)
    {
        const cValueUnitStrings shared = KVCCValueInterpreter::GetFrequencyStrings(UWORDToFreq(f.mValue), false);
        EXPECT_EQ(tTexts(shared.mValue.toStdString(), shared.mUnits.toStdString()), Texts(f.mFormat, f.mValue))
            << f.mFormat << " " << f.mValue;
    }
}

// Each format's shared object: its class, format type, decimals, compressed
// units and FX kind (-1 for the base class), row by row.
TEST(FXCCFormat, EveryFormatsObject_IsItsTableRow)
{
    const struct
    {
        int mType, mDecimals;
        bool mCompressed;
        int mKind;
    } rows[30] = {{16, 0, false, 0},  {0, 0, false, -1},  {16, 0, true, 1},   {16, 0, false, 2},  {16, 0, false, 3},
                  {16, 1, false, 3},  {16, 0, false, 4},  {16, 0, false, 5},  {16, 0, false, 6},  {16, 1, false, 7},
                  {16, 1, false, 8},  {16, 0, false, 9},  {16, 2, false, 10}, {16, 0, false, 11}, {5, 0, false, -1},
                  {7, 0, false, -1},  {16, 0, false, 12}, {16, 0, false, 13}, {16, 0, false, 14}, {16, 2, false, 15},
                  {1, 1, false, -1},  {16, 1, false, 16}, {16, 1, false, 17}, {4, 1, false, -1},  {16, 1, false, 18},
                  {16, 2, false, 19}, {16, 2, false, 20}, {16, 3, false, 21}, {16, 0, false, 22}, {16, 0, false, 23}};
    for (int format = 0; format < 30; ++format)
    {
        const cKVCCFormat* object = sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(format));
        ASSERT_NE(nullptr, object) << format;
        const auto* fx = dynamic_cast<const sFXCCFormat*>(object);
        // The cast yields null for a plain base class object, which is recorded as -1.
        EXPECT_EQ(rows[format].mKind, fx != nullptr ? int(fx->GetFXKind()) : -1) << format;
        EXPECT_EQ(rows[format].mType, int(object->GetType())) << format;
        EXPECT_EQ(rows[format].mDecimals, int(object->GetDecimalPlaces())) << format;
        EXPECT_EQ(rows[format].mCompressed, object->GetCompressUnits()) << format;
    }
}

TEST(FXCCFormat, SharedObjects_AreTheTableRows)
{
    const cKVCCFormat* raw = sFXCCFormat::GetKVCCFormat(IFX_FORMAT_RAW);
    // A number past either end of the table yields the very same raw object, not merely an equal
    // one.
    EXPECT_EQ(raw, sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(30)));
    EXPECT_EQ(raw, sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(-1)));
    EXPECT_EQ(cKVCCFormat::NO_UNITS, raw->GetType());
    EXPECT_EQ(tTexts("1234", ""), Texts(1, 1234));
    const struct
    {
        int mFormat;
        cKVCCFormat::eKVCCType mType;
        int mPlaces;
    } plain[] = {{14, cKVCCFormat::TIME_SEC, 0},
                 {15, cKVCCFormat::FREQ_HZ, 0},
                 {20, cKVCCFormat::GAIN_OFFSET_DB, 1},
                 {23, cKVCCFormat::GAIN_OFFSET_DB_NO_UNITS, 1}};
    for (const auto& p : plain)
    {
        const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(p.mFormat));
        EXPECT_EQ(nullptr, dynamic_cast<const sFXCCFormat*>(format)) << p.mFormat;
        EXPECT_EQ(p.mType, format->GetType()) << p.mFormat;
        EXPECT_EQ(p.mPlaces, int(format->GetDecimalPlaces())) << p.mFormat;
    }
    const auto* four = dynamic_cast<const sFXCCFormat*>(sFXCCFormat::GetKVCCFormat(IFX_FORMAT_LINEAR));
    const auto* five = dynamic_cast<const sFXCCFormat*>(sFXCCFormat::GetKVCCFormat(IFX_FORMAT_LINEAR_1DP));
    ASSERT_NE(nullptr, four);
    ASSERT_NE(nullptr, five);
    // Two formats may share a kind and differ only in decimals, so the kind alone does not
    // identify a shared object.
    EXPECT_NE(four, five);
    EXPECT_EQ(four->GetFXKind(), five->GetFXKind());
    EXPECT_EQ(cKVCCFormat::DERIVED_TYPE, four->GetType());
    EXPECT_EQ(0, int(four->GetDecimalPlaces()));
    EXPECT_EQ(1, int(five->GetDecimalPlaces()));
    // QML and widgets read the same texts through the base class.
    EXPECT_EQ(QString("-0"), sFXCCFormat::GetKVCCFormat(IFX_FORMAT_HALF_DB)->interpretValue(32752));
    EXPECT_EQ(QString(".5 dB"), sFXCCFormat::GetKVCCFormat(IFX_FORMAT_HALF_DB)->interpretUnits(32752));
}

// Kinds with a decimal place of their own, and a kind no shared object has.
TEST(FXCCFormat, OwnObjects_FollowTheirDecimalsAndTraceAnUnknownKind)
{
    const sFXCCFormat signedOne(sFXCCFormat::FX_KIND_LINEAR_SIGNED, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    // With a decimal place the sixteenths are no longer dropped: one step is 0.0625 and shows
    // "+0.1".
    EXPECT_EQ(QString("+0.1"), signedOne.interpretValue(32769));
    EXPECT_EQ(QString("0.0"), signedOne.interpretValue(32768));
    EXPECT_EQ(QString("-1.0"), signedOne.interpretValue(32752));
    const sFXCCFormat doubled(sFXCCFormat::FX_KIND_LINEAR_DOUBLE, cKVCCFormat::TWO_DECIMAL_PLACES, false);
    // One step doubled is 0.125, a tie that rounds away from zero.
    EXPECT_EQ(QString("0.13"), doubled.interpretValue(32769));
    const sFXCCFormat compressed(sFXCCFormat::FX_KIND_BPM_UNIT, cKVCCFormat::NO_DECIMAL_PLACES, true);
    // Compressed units lose the leading space that format 29 shows in " BPM".
    EXPECT_EQ(QString("BPM"), compressed.interpretUnits(500));

    // The capture must exist before the value is interpreted, or the trace would be missed.
    cTraceCapture trace;
    // The shared objects use kinds 0 to 23, so 24 is the first unhandled one: the raw number is
    // shown without units and a trace is written.
    const sFXCCFormat unknown(24, cKVCCFormat::NO_DECIMAL_PLACES, false);
    const cValueUnitStrings texts = unknown.InterpretValue(4321, 1.0);
    EXPECT_EQ(QString("4321"), texts.mValue);
    EXPECT_TRUE(texts.mUnits.isEmpty());
    EXPECT_TRUE(trace.Contains("Unhandled type: 24"));
}
} // namespace FXCCFormatTest
