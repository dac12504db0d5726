/*
 * Turns a 16-bit control value into a number text and a units text. InterpretValue branches on
 * mProjectFormatType, works out the quantity and leaves the number's text mostly to Fixed and the
 * translated unit to Units. The three delay types share SamplesToSeconds and differ only in the
 * factors applied to its result. The constants at the end are ready-made formats, one for each
 * type.
 */
#include "ZEMQtGUIComponents/Controls/sProjectCCFormat.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"

#include <QCoreApplication>

#include <cmath>

namespace ProjectCCFormat
{
const char* const cSource = "ZEMQtGUIComponents/ProjectCCFormat";
// At this rate 96 samples last one millisecond.
constexpr double cSamplesPerSecond = 96000.0;
// The single-precision value nearest 3.28 feet to the metre.
constexpr double cFeetPerMetre = double(3.28f);

// The separating space is added after translation, so the translated text need not contain it: the
// result is "dB" when compressed and " dB" otherwise.
QString Units(const char* unit, const char* comment, bool compress)
{
    const QString translated = QCoreApplication::translate(UITr::cUnits, unit, comment);
    return compress ? translated : QLatin1Char(' ') + translated;
}

QString Fixed(double value, int places)
{
    // The same number of places goes to Truncate and to the formatting, so the two have to stay in
    // step.
    return QStringLiteral("%1").arg(
        KVCCValueInterpreter::Truncate(static_cast<cKVCCFormat::eKVCCTypeDecimalPlaces>(places), value), 0, 'f',
        places);
}

float SamplesToSeconds(UWORD value)
{
    // Divides in double and narrows only the result. The largest value, 65535, comes to about
    // 0.683 seconds.
    return float(double(value) / cSamplesPerSecond);
}

QString Infinite()
{
    return QCoreApplication::translate(UITr::cUnits, "Inf");
}
} // namespace ProjectCCFormat

// The base class is told only DERIVED_TYPE; which project format it is stays in
// mProjectFormatType.
sProjectCCFormat::sProjectCCFormat(int projectType, eKVCCTypeDecimalPlaces decimalPlaces, bool compressUnits)
    : cKVCCFormat(DERIVED_TYPE, decimalPlaces, compressUnits)
    , mProjectFormatType(projectType)
{
}

cValueUnitStrings sProjectCCFormat::InterpretValue(UWORD value, double exponent) const
{
    const int places = int(mDecimalPlaces);
    switch (mProjectFormatType)
    {
    case eProjectGainOffset37:
        // The offset makes negative gains possible: 0 reads -37, 37 reads 0 and 40 reads 3.
        return cValueUnitStrings(QStringLiteral("%1").arg(int(value) - 37),
                                 ProjectCCFormat::Units("dB", "Units: Decibels", mCompressUnits));
    case eProjectDelayMilliseconds:
    {
        // 4800 samples are 0.05 seconds, shown as 50 ms.
        const float milliseconds = ProjectCCFormat::SamplesToSeconds(value) * 1000.0f;
        return cValueUnitStrings(ProjectCCFormat::Fixed(milliseconds, places),
                                 ProjectCCFormat::Units("ms", "Units: milliseconds", mCompressUnits));
    }
    case eProjectDelayFeet:
    {
        // Time times speed gives metres, then feet. 9600 samples at 340 metres per second are 0.1
        // * 340 = 34 metres, or about 111.5 feet.
        const double feet =
            double(ProjectCCFormat::SamplesToSeconds(value)) * exponent * ProjectCCFormat::cFeetPerMetre;
        return cValueUnitStrings(ProjectCCFormat::Fixed(feet, places),
                                 ProjectCCFormat::Units("ft", "Units: feet", mCompressUnits));
    }
    case eProjectDelayMetres:
    {
        const double metres = double(ProjectCCFormat::SamplesToSeconds(value)) * exponent;
        return cValueUnitStrings(ProjectCCFormat::Fixed(metres, places),
                                 ProjectCCFormat::Units("m", "Units: meters", mCompressUnits));
    }
    case eProjectReleaseRate:
    {
        // The factor is 1/256, so a converted value of 256 counts as 1 dB.
        const float gain = float(UWORDToGain(value)) * 0.00390625f;
        // At exactly 0 dB the rate is endless.
        if (gain == 0.0f)
            return cValueUnitStrings(ProjectCCFormat::Infinite(), QString());
        // This equals 200 / |gain|, so the sign is lost: -20 dB and 20 dB both give 10 ms. A gain
        // of 0 has to be handled before this division.
        const float time = std::fabs(10.0f / (gain / 20.0f));
        // Longer times get fewer places: 20 dB reads 10.00, 0.5 dB reads 400.0 and a time of 1000
        // or more has no decimals.
        const int timePlaces = time < 100.0f ? 2 : (time < 1000.0f ? 1 : 0);
        return cValueUnitStrings(ProjectCCFormat::Fixed(time, timePlaces),
                                 ProjectCCFormat::Units("ms", "Units: milliseconds", mCompressUnits));
    }
    case eProjectHoldTime:
    {
        // Two settings mean endless hold: 500, the step after 499 with its 10 seconds, and the
        // largest 16-bit value.
        if (value == 500 || value == 65535)
            return cValueUnitStrings(ProjectCCFormat::Infinite(), QString());
        // Counts steps of 20 ms from 20 ms up: 0 gives 20 ms, 48 gives 980 ms, and 49 reaches 1000
        // and is shown as 1.00 s.
        const float milliseconds = float(value + 1) * 20.0f;
        if (milliseconds < 1000.0f)
            return cValueUnitStrings(ProjectCCFormat::Fixed(milliseconds, 0),
                                     ProjectCCFormat::Units("ms", "Units: milliseconds", mCompressUnits));
        return cValueUnitStrings(ProjectCCFormat::Fixed(milliseconds / 1000.0f, 2),
                                 ProjectCCFormat::Units("s", "Units: seconds", mCompressUnits));
    }
    // The type is a plain int, so a number outside the enum can get here; it is traced and the raw
    // value is shown without units.
    default:
        DebugErrTrace(ProjectCCFormat::cSource, __LINE__,
                      "virtual cValueUnitStrings sProjectCCFormat::InterpretValue(UWORD, double) const",
                      "Unhandled type: %d", mProjectFormatType);
        return cValueUnitStrings(QStringLiteral("%1").arg(uint(value)), QString());
    }
}

// A const object at namespace scope is private to its file by default; the extern declarations in
// the included header make these six visible elsewhere.
const sProjectCCFormat cProjectCCFormatGainOffset37(sProjectCCFormat::eProjectGainOffset37,
                                                    cKVCCFormat::ONE_DECIMAL_PLACE, false);
const sProjectCCFormat cProjectCCFormatDelayMilliseconds(sProjectCCFormat::eProjectDelayMilliseconds,
                                                         cKVCCFormat::TWO_DECIMAL_PLACES, false);
const sProjectCCFormat cProjectCCFormatDelayFeet(sProjectCCFormat::eProjectDelayFeet, cKVCCFormat::TWO_DECIMAL_PLACES,
                                                 false);
const sProjectCCFormat cProjectCCFormatDelayMetres(sProjectCCFormat::eProjectDelayMetres,
                                                   cKVCCFormat::TWO_DECIMAL_PLACES, false);
// InterpretValue picks the places for release rates and hold times itself and shows gain offsets
// as whole numbers, so the places given to those three formats do not affect its texts.
const sProjectCCFormat cProjectCCFormatReleaseRate(sProjectCCFormat::eProjectReleaseRate,
                                                   cKVCCFormat::TWO_DECIMAL_PLACES, false);
const sProjectCCFormat cProjectCCFormatHoldTime(sProjectCCFormat::eProjectHoldTime, cKVCCFormat::NO_DECIMAL_PLACES,
                                                false);
