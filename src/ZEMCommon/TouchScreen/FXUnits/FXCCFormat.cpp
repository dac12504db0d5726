#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <QCoreApplication>

#include <memory>

namespace FXCCFormatRules
{
// The translation context of every unit text.
constexpr char cUnitsContext[] = "cValueInterpreterUnitsTr";

QString Tr(const char* text, const char* comment)
{
    return QCoreApplication::translate(cUnitsContext, text, comment);
}

QString Milliseconds()
{
    return Tr("ms", "Units: milliseconds");
}

QString Seconds()
{
    return Tr("s", "Units: seconds");
}

QString BeatsPerMinute()
{
    return Tr("BPM", "Units: beats per minute");
}

QString Off()
{
    return Tr("Off", "Button label");
}

QString Whole(long long value)
{
    return QString::number(value);
}

// Exactly places decimals; ties go away from zero.
QString Fixed(double value, int places)
{
    const double rounded =
        KVCCValueInterpreter::RoundAndTruncate(static_cast<cKVCCFormat::eKVCCTypeDecimalPlaces>(places), value);
    return QString::number(rounded, 'f', places);
}

// A gain in decibels, "Off" at exactly -40 dB.
cValueUnitStrings GainOrOff(double gain, int places, const QString& separator)
{
    if (gain == -40.0)
        return cValueUnitStrings(Off(), QString());
    return cValueUnitStrings(Fixed(gain, places), separator + Tr("dB", "Units: decibels"));
}

cValueUnitStrings FrequencyOrOff(UWORD value, bool off, bool compress)
{
    if (off)
        return cValueUnitStrings(Off(), QString());
    return KVCCValueInterpreter::GetFrequencyStrings(UWORDToFreq(value), compress);
}

// Samples at 48 kHz as milliseconds, computed in single precision.
double SamplesAsMs(UWORD value)
{
    if (value == 0)
        return 0.0;
    return double(float(value) / 48.0f - 0.005f);
}

UWORD TempoOf(UWORD milliseconds)
{
    return cFXTapUtility::MsToBPMQuaterNote(milliseconds);
}

// The spaced texts of a tap time and its tempo.
QString Spaced(const QString& number, const QString& unit)
{
    return QStringLiteral("  %1 %2  ").arg(number, unit);
}

using eDP = cKVCCFormat::eKVCCTypeDecimalPlaces;

// The shared objects, one per parameter format.
struct sFormatRow
{
    bool mFX;
    ULONG mTypeOrKind; // the FX kind, or the shared format type
    eDP mPlaces;
    bool mCompress;
};

constexpr sFormatRow cRows[IFX_NUM_FORMATS] = {
    {true, sFXCCFormat::FX_KIND_NULL, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {false, cKVCCFormat::NO_UNITS, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_RAW_MS, cKVCCFormat::NO_DECIMAL_PLACES, true},
    {true, sFXCCFormat::FX_KIND_RAW_4_DIGITS, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_LINEAR, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_LINEAR, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {true, sFXCCFormat::FX_KIND_LINEAR_MS, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_LINEAR_SIGNED, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_CENTS, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_HALF_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {true, sFXCCFormat::FX_KIND_TENTH_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {true, sFXCCFormat::FX_KIND_LINEAR_DOUBLE, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_TIME_S, cKVCCFormat::TWO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_TIME_MS_S, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {false, cKVCCFormat::TIME_SEC, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {false, cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_FREQ_OFF_8787, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_FREQ_OFF_10698, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_FREQ_OFF_HIGH, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_FREQ_KHZ, cKVCCFormat::TWO_DECIMAL_PLACES, false},
    {false, cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {true, sFXCCFormat::FX_KIND_GAIN_OFF, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {true, sFXCCFormat::FX_KIND_NEG_GAIN_OFF, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {false, cKVCCFormat::GAIN_OFFSET_DB_NO_UNITS, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {true, sFXCCFormat::FX_KIND_MANUAL_LFO, cKVCCFormat::ONE_DECIMAL_PLACE, false},
    {true, sFXCCFormat::FX_KIND_SAMPLES_MS, cKVCCFormat::TWO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_SAMPLES_MS_NO_UNIT, cKVCCFormat::TWO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_TAP_TIME_BPM, cKVCCFormat::THREE_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_BPM, cKVCCFormat::NO_DECIMAL_PLACES, false},
    {true, sFXCCFormat::FX_KIND_BPM_UNIT, cKVCCFormat::NO_DECIMAL_PLACES, false},
};

// Made once, on first use, and kept until the program ends.
struct sFormats
{
    std::unique_ptr<cKVCCFormat> mObjects[IFX_NUM_FORMATS];

    sFormats()
    {
        for (int f = 0; f < IFX_NUM_FORMATS; ++f)
        {
            const sFormatRow& row = cRows[f];
            if (row.mFX)
                mObjects[f] = std::make_unique<sFXCCFormat>(row.mTypeOrKind, row.mPlaces, row.mCompress);
            else
                mObjects[f] = std::make_unique<cKVCCFormat>(static_cast<cKVCCFormat::eKVCCType>(row.mTypeOrKind),
                                                            row.mPlaces, row.mCompress);
        }
    }
};
} // namespace FXCCFormatRules

sFXCCFormat::sFXCCFormat(ULONG kind, eKVCCTypeDecimalPlaces decimalPlaces, bool compressUnits)
    : cKVCCFormat(DERIVED_TYPE, decimalPlaces, compressUnits)
    , mFXKind(kind)
{
}

const cKVCCFormat* sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat format)
{
    static const FXCCFormatRules::sFormats formats;
    const unsigned index = static_cast<unsigned>(format);
    return formats.mObjects[index < unsigned(IFX_NUM_FORMATS) ? index : unsigned(IFX_FORMAT_RAW)].get();
}

cValueUnitStrings sFXCCFormat::InterpretValue(UWORD value, double /*exponent*/) const
{
    using namespace FXCCFormatRules;
    const int d = int(value) - 32768;
    const int q = d / 16;
    const int n = int(mDecimalPlaces);
    const QString sep = mCompressUnits ? QString() : QStringLiteral(" ");
    switch (mFXKind)
    {
    case FX_KIND_NULL:
        return cValueUnitStrings(QStringLiteral("Null"), QString());
    case FX_KIND_RAW_MS:
        return cValueUnitStrings(Whole(value), sep + Milliseconds());
    case FX_KIND_RAW_4_DIGITS:
        return cValueUnitStrings(QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0')), QString());
    case FX_KIND_LINEAR:
        return cValueUnitStrings(n == 0 ? Whole(q) : Fixed(d * 0.0625, n), QString());
    case FX_KIND_LINEAR_MS:
        return cValueUnitStrings(Whole(q), sep + Milliseconds());
    case FX_KIND_LINEAR_SIGNED:
    {
        if (n == 0)
            return cValueUnitStrings((d >= 16 ? QStringLiteral("+") : QString()) + Whole(q), QString());
        const double x = d * 0.0625;
        return cValueUnitStrings((x > 0.0 ? QStringLiteral("+") : QString()) + Fixed(x, n), QString());
    }
    case FX_KIND_CENTS:
        return cValueUnitStrings((d > 0 ? QStringLiteral("+") : QString()) + Whole(d), QString());
    case FX_KIND_HALF_DB:
    {
        const QString whole = (d >= -31 && d <= -16) ? QStringLiteral("-0") : Whole(d / 32);
        const QString half = (q % 2 != 0) ? QStringLiteral(".5 ") : QStringLiteral(".0 ");
        return cValueUnitStrings(whole, half + Tr("dB", "Units: Decibels"));
    }
    case FX_KIND_TENTH_DB:
        return cValueUnitStrings(Fixed(d / 10.0, n), sep + Tr("dB", "Units: Decibels"));
    case FX_KIND_LINEAR_DOUBLE:
        return cValueUnitStrings(n == 0 ? Whole(2 * q) : Fixed(d * 0.125, n), QString());
    case FX_KIND_TIME_S:
        return cValueUnitStrings(Fixed(UWORDToTime(value), n), sep + Seconds());
    case FX_KIND_TIME_MS_S:
    {
        const double t = UWORDToTime(value);
        if (t < 1.0)
            return cValueUnitStrings(Fixed(1000.0 * t, n), sep + Milliseconds());
        return cValueUnitStrings(Fixed(t, 2), sep + Seconds());
    }
    case FX_KIND_FREQ_OFF_8787:
        return FrequencyOrOff(value, value <= 8787, mCompressUnits);
    case FX_KIND_FREQ_OFF_10698:
        return FrequencyOrOff(value, value <= 10698, mCompressUnits);
    case FX_KIND_FREQ_OFF_HIGH:
        return FrequencyOrOff(value, value >= 56622, mCompressUnits);
    case FX_KIND_FREQ_KHZ:
        return cValueUnitStrings(Fixed(UWORDToFreq(value) / 1000.0, n), sep + Tr("k", "Units: kilo (Hertz)"));
    case FX_KIND_GAIN_OFF:
        return GainOrOff(UWORDToGain(value) / 256.0, n, sep);
    case FX_KIND_NEG_GAIN_OFF:
        return GainOrOff(-UWORDToGain(value) / 256.0 - 20.0, n, sep);
    case FX_KIND_MANUAL_LFO:
    {
        const float f = 1.0f - float(value) / 256.0f;
        return cValueUnitStrings(Fixed(double(f * f), n), QString());
    }
    case FX_KIND_SAMPLES_MS:
        return cValueUnitStrings(Fixed(SamplesAsMs(value), n), sep + Milliseconds());
    case FX_KIND_SAMPLES_MS_NO_UNIT:
        return cValueUnitStrings(Fixed(SamplesAsMs(value), n), QString());
    case FX_KIND_TAP_TIME_BPM:
    {
        const QString time =
            value < 1001 ? Spaced(Whole(value), Milliseconds()) : Spaced(Fixed(value * 0.001, n), Seconds());
        return cValueUnitStrings(time, Spaced(Whole(TempoOf(value)), BeatsPerMinute()));
    }
    case FX_KIND_BPM:
        return cValueUnitStrings(Whole(TempoOf(value)), QString());
    case FX_KIND_BPM_UNIT:
        return cValueUnitStrings(Whole(TempoOf(value)), sep + BeatsPerMinute());
    default:
        KV_ERR("Unhandled type: %d", int(mFXKind));
        return cValueUnitStrings(Whole(value), QString());
    }
}
