// The project's own value formats: texts from the formulas, in each format's
// precision.

#include "ZEMQtGUIComponents/Controls/sProjectCCFormat.h"

#include "TestSupport/cTraceCapture.h"
#include "UITextsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The parameter word of a gain in dB.
UWORD GainWord(double decibels)
{
    return UWORD(int(decibels * 256.0) + 0x8000);
}

struct sFormatCase
{
    const sProjectCCFormat* mFormat;
    UWORD mValue;
    double mExponent;
    const char* mText;
    const char* mUnits;
};

TEST(ProjectCCFormat, TextsFromTheFormulas)
{
    const std::vector<sFormatCase> cases = {
        {&cProjectCCFormatGainOffset37, 0, 1.0, "-37", " dB"},
        {&cProjectCCFormatGainOffset37, 37, 1.0, "0", " dB"},
        {&cProjectCCFormatGainOffset37, 65535, 1.0, "65498", " dB"},
        {&cProjectCCFormatDelayMilliseconds, 0, 1.0, "0.00", " ms"},
        {&cProjectCCFormatDelayMilliseconds, 1, 1.0, "0.01", " ms"},
        {&cProjectCCFormatDelayMilliseconds, 96, 1.0, "1.00", " ms"},
        {&cProjectCCFormatDelayMilliseconds, 48000, 1.0, "500.00", " ms"},
        {&cProjectCCFormatDelayMilliseconds, 65535, 1.0, "682.65", " ms"},
        {&cProjectCCFormatDelayMetres, 48000, 343.0, "171.50", " m"},
        {&cProjectCCFormatDelayFeet, 48000, 343.0, "562.51", " ft"},
        {&cProjectCCFormatDelayMetres, 0, 343.0, "0.00", " m"},
        {&cProjectCCFormatReleaseRate, GainWord(-20.0), 1.0, "10.00", " ms"},
        {&cProjectCCFormatReleaseRate, GainWord(-10.0), 1.0, "20.00", " ms"},
        {&cProjectCCFormatReleaseRate, GainWord(-2.0), 1.0, "100.0", " ms"},
        {&cProjectCCFormatReleaseRate, GainWord(-0.5), 1.0, "400.0", " ms"},
        {&cProjectCCFormatReleaseRate, GainWord(-0.15625), 1.0, "1280", " ms"},
        {&cProjectCCFormatReleaseRate, 0, 1.0, "1.56", " ms"},
        // Exactly 0 dB: an endless release.
        {&cProjectCCFormatReleaseRate, 0x8000, 1.0, "Inf", ""},
        {&cProjectCCFormatHoldTime, 0, 1.0, "20", " ms"},
        {&cProjectCCFormatHoldTime, 48, 1.0, "980", " ms"},
        {&cProjectCCFormatHoldTime, 49, 1.0, "1.00", " s"},
        {&cProjectCCFormatHoldTime, 499, 1.0, "10.00", " s"},
        {&cProjectCCFormatHoldTime, 500, 1.0, "Inf", ""},
        {&cProjectCCFormatHoldTime, 501, 1.0, "10.03", " s"},
        {&cProjectCCFormatHoldTime, 65534, 1.0, "1310.69", " s"},
        {&cProjectCCFormatHoldTime, 65535, 1.0, "Inf", ""},
    };
    for (const sFormatCase& c : cases)
    {
        SCOPED_TRACE(QStringLiteral("type %1 value %2").arg(c.mFormat->mProjectFormatType).arg(c.mValue).toStdString());
        const cValueUnitStrings strings = c.mFormat->InterpretValue(c.mValue, c.mExponent);
        EXPECT_EQ(strings.mValue, c.mText);
        EXPECT_EQ(strings.mUnits, c.mUnits);
        // The invokables give the same texts.
        EXPECT_EQ(c.mFormat->interpretValue(c.mValue, c.mExponent), c.mText);
        EXPECT_EQ(c.mFormat->interpretUnits(c.mValue, c.mExponent), c.mUnits);
    }
    EXPECT_EQ(cProjectCCFormatHoldTime.GetType(), cKVCCFormat::DERIVED_TYPE);
}

TEST(ProjectCCFormat, PrecisionsCompressedUnitsAndUnknownTypes)
{
    // The Part's own example: 96000 samples at 343 m/s is 343.00 m and
    // 1125.03 ft; a word reaches 65535 only, so the same formula at 0.68 s.
    const sProjectCCFormat metres(sProjectCCFormat::eProjectDelayMetres, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    EXPECT_EQ(metres.InterpretValue(65535, 343.0).mValue, "234.1");
    const sProjectCCFormat compressed(sProjectCCFormat::eProjectGainOffset37, cKVCCFormat::ONE_DECIMAL_PLACE, true);
    EXPECT_EQ(compressed.InterpretValue(40, 1.0).mUnits, "dB");
    const sProjectCCFormat hold(sProjectCCFormat::eProjectHoldTime, cKVCCFormat::NO_DECIMAL_PLACES, true);
    EXPECT_EQ(hold.InterpretValue(499, 1.0).mUnits, "s");
    EXPECT_EQ(hold.InterpretValue(500, 1.0).mUnits, "");

    cTraceCapture traces;
    const sProjectCCFormat unknown(6, cKVCCFormat::TWO_DECIMAL_PLACES, false);
    const cValueUnitStrings strings = unknown.InterpretValue(65535, 1.0);
    EXPECT_EQ(strings.mValue, "65535");
    EXPECT_EQ(strings.mUnits, "");
    EXPECT_TRUE(traces.Contains("Unhandled type: 6"));

    cRecordingTranslator translator;
    cProjectCCFormatDelayFeet.InterpretValue(1, 343.0);
    cProjectCCFormatDelayMetres.InterpretValue(1, 343.0);
    cProjectCCFormatGainOffset37.InterpretValue(1, 1.0);
    cProjectCCFormatHoldTime.InterpretValue(500, 1.0);
    EXPECT_EQ(translator.Find("ft").mComment, "Units: feet");
    EXPECT_EQ(translator.Find("m").mComment, "Units: meters");
    EXPECT_EQ(translator.Find("dB").mComment, "Units: Decibels");
    EXPECT_EQ(translator.Find("Inf").mContext, "cValueInterpreterUnitsTr");
    EXPECT_EQ(translator.Find("Inf").mComment, "");
}
} // namespace
