#pragma once

// How a 16-bit parameter word is shown: a value text and a separate units
// text (with a leading space unless compressed), so that widgets can draw
// the two in different fonts. Formats are constants shared across threads;
// derived formats set DERIVED_TYPE and override InterpretValue.

#include "KVNet/Core/KVTypes.h"

#include <QMetaType>
#include <QObject>
#include <QString>

class cValueUnitStrings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value MEMBER mValue)
    Q_PROPERTY(QString units MEMBER mUnits)

public:
    cValueUnitStrings() = default;
    cValueUnitStrings(QString value, QString units);
    cValueUnitStrings(const cValueUnitStrings& other);
    cValueUnitStrings& operator=(const cValueUnitStrings& other);
    ~cValueUnitStrings() override = default;

    QString mValue;
    QString mUnits;
};

Q_DECLARE_METATYPE(cValueUnitStrings)

class cKVCCFormat : public QObject
{
    Q_OBJECT

public:
    enum eKVCCType : int
    {
        NO_UNITS = 0,
        GAIN_OFFSET_DB = 1,
        PADDED_GAIN_OFFSET_DB = 2,
        GAIN_OFFSET_DB_FORCE_ZERO = 3,
        GAIN_OFFSET_DB_NO_UNITS = 4,
        TIME_SEC = 5,
        TIME_SEC_INVERTED = 6,
        FREQ_HZ = 7,
        FREQ_HZ_COMPACT = 8,
        DELAY_TIME_SAMPLES = 9,
        TEMP_C = 10,
        TEMP_F = 11,
        DOUBLED_VALUE = 12,
        DONT_INTERPRET = 13,
        TIME_8_DOT_8_SECONDS = 14,
        RAW_DIVIDED_100 = 15,
        DERIVED_TYPE = 16
    };
    Q_ENUM(eKVCCType)

    enum eKVCCTypeDecimalPlaces : int
    {
        NO_DECIMAL_PLACES = 0,
        ONE_DECIMAL_PLACE = 1,
        TWO_DECIMAL_PLACES = 2,
        THREE_DECIMAL_PLACES = 3
    };
    Q_ENUM(eKVCCTypeDecimalPlaces)

    Q_PROPERTY(eKVCCType kvCCType READ GetType WRITE SetType)
    Q_PROPERTY(eKVCCTypeDecimalPlaces decimalPlaces READ GetDecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(bool compressUnits READ GetCompressUnits WRITE SetCompressUnits)

    cKVCCFormat();
    cKVCCFormat(eKVCCType type, eKVCCTypeDecimalPlaces decimalPlaces, bool compressUnits);
    ~cKVCCFormat() override = default;

    // Never fails: every word of every type gives a text. The exponent is
    // read by PADDED_GAIN_OFFSET_DB only (the pad in 1/256 dB).
    virtual cValueUnitStrings InterpretValue(UWORD value, double exponent) const;
    Q_INVOKABLE virtual QString interpretValue(UWORD Value, double Exponent = 1.0) const;
    Q_INVOKABLE virtual QString interpretUnits(UWORD Value, double Exponent = 1.0) const;

    eKVCCType GetType() const { return mType; }
    void SetType(eKVCCType type) { mType = type; }
    eKVCCTypeDecimalPlaces GetDecimalPlaces() const { return mDecimalPlaces; }
    void SetDecimalPlaces(eKVCCTypeDecimalPlaces places) { mDecimalPlaces = places; }
    bool GetCompressUnits() const { return mCompressUnits; }
    void SetCompressUnits(bool compress) { mCompressUnits = compress; }

    // QML: the creatable type "KVCCFormat" 1.0 in "KVDrivers", with
    // cValueUnitStrings as a meta type. Once, before any QML is loaded.
    static void RegisterQmlTypes();

    eKVCCType mType;
    eKVCCTypeDecimalPlaces mDecimalPlaces;
    bool mCompressUnits;
};

// The formatting steps the formats share; graph scales use them alone.
namespace KVCCValueInterpreter
{
// Half away from zero to the places (0 to 3); other places: unchanged.
double RoundAndTruncate(cKVCCFormat::eKVCCTypeDecimalPlaces places, double value);
// Towards zero to the places (0 to 3); other places: unchanged.
double Truncate(cKVCCFormat::eKVCCTypeDecimalPlaces places, double value);
cValueUnitStrings GetFrequencyStrings(double hertz, bool compressUnits);
cValueUnitStrings GetCompactFrequencyStrings(double hertz, bool compressUnits);
// Scale labels: "1k", "10k", "1.50k", "100".
QString GetFrequencyString(double hertz, bool wholeNumbers);
// Gain scale labels: "+6", "0", "-12".
QString GetOffsetGainString(UWORD value, float scale);
} // namespace KVCCValueInterpreter
