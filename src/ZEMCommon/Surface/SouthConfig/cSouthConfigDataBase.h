#pragma once

// One view of a south screen and how it is set up: processing graphs
// (separate or unified), plain values, or a bank of meters. The records are
// the entries of the south screen files and of the south view-list message;
// each has a message form (a view type byte, then its fields) and a text form
// (decimal fields, each followed by a comma).

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"

#include <memory>

class cKVNetReader;
class cKVNetWriter;
class QString;
class QTextStream;

enum eSouthViewType : SLONG
{
    eSouthViewSeparateGraphs = 0,
    eSouthViewUnifiedGraphs = 1,
    eSouthViewValuesOnly = 2,
    eSouthViewMeters = 3,
};

enum eSouthMeterBank : SLONG
{
    eSouthMeterBankInputs = 0,
    eSouthMeterBankFX = 1,
    eSouthMeterBankMixes = 2,
    eSouthMeterBankUser1 = 3,
    eSouthMeterBankUser2 = 4,
    eSouthMeterBankUser3 = 5,
    eSouthMeterBankUser4 = 6,
};

// The fields of a text form after its view type, as numbers, read in order.
struct sSouthConfigTextFields;

class cSouthConfigDataBase
{
public:
    explicit cSouthConfigDataBase(eSouthViewType type)
        : mViewType(type)
    {
    }
    virtual ~cSouthConfigDataBase() = default;

    virtual std::unique_ptr<cSouthConfigDataBase> Clone() const = 0;
    // Bytes after the view type.
    virtual UWORD CalculateConfigMessageLength() const = 0;
    virtual void FillMessageWithConfig(cKVNetWriter& writer) const = 0;
    // The fields of the text form; the view type is written by operator<<.
    virtual void Serialise(QTextStream& stream) const {}

    eSouthViewType GetViewType() const { return mViewType; }
    UWORD CalculateMessageLength() const { return UWORD(1 + CalculateConfigMessageLength()); }
    void FillMessage(cKVNetWriter& writer) const;

    // A record of the type with its defaults; null with "Unhandled type" for another type.
    static std::unique_ptr<cSouthConfigDataBase> FactoryCreateConfigData(eSouthViewType type);
    // A record of the type read from the reader's offset on. Null with
    // "Unhandled type" for another type, and null with a trace when the
    // payload ends before the record does.
    static std::unique_ptr<cSouthConfigDataBase> FactoryCreateConfigData(cKVNetReader& reader, eSouthViewType type);
    // The view type byte, then the record.
    static std::unique_ptr<cSouthConfigDataBase> GetBaseConfigFromMessage(cKVNetReader& reader);
    // A record from its text form. Null for an unsupported type (without a
    // report) and for a text with fewer fields than its type has (traced).
    static std::unique_ptr<cSouthConfigDataBase> DeserialiseConfig(const QString& text);

    // Fields after the view type of each type, in the message and in the
    // text form alike; -1 for an unsupported type.
    static int ConfigFieldCount(eSouthViewType type);

private:
    eSouthViewType mViewType;
};

QTextStream& operator<<(QTextStream& stream, const cSouthConfigDataBase& config);

// Graphs with a flag: show the values when a channel is selected.
class cGraphsConfigData : public cSouthConfigDataBase
{
public:
    bool GetShowValuesOnChannelSelect() const { return mShowValuesOnChannelSelect; }
    void SetShowValuesOnChannelSelect(bool show) { mShowValuesOnChannelSelect = show; }

    UWORD CalculateConfigMessageLength() const override { return 1; }
    void FillMessageWithConfig(cKVNetWriter& writer) const override;
    void Serialise(QTextStream& stream) const override;

protected:
    explicit cGraphsConfigData(eSouthViewType type)
        : cSouthConfigDataBase(type)
    {
    }
    cGraphsConfigData(eSouthViewType type, cKVNetReader& reader);
    cGraphsConfigData(eSouthViewType type, sSouthConfigTextFields& fields);

private:
    bool mShowValuesOnChannelSelect = false;
};

class cSeparateGraphsConfigData : public cGraphsConfigData
{
public:
    cSeparateGraphsConfigData()
        : cGraphsConfigData(eSouthViewSeparateGraphs)
    {
    }
    explicit cSeparateGraphsConfigData(cKVNetReader& reader)
        : cGraphsConfigData(eSouthViewSeparateGraphs, reader)
    {
    }
    explicit cSeparateGraphsConfigData(sSouthConfigTextFields& fields)
        : cGraphsConfigData(eSouthViewSeparateGraphs, fields)
    {
    }
    std::unique_ptr<cSouthConfigDataBase> Clone() const override;
};

class cUnifiedGraphsConfigData : public cGraphsConfigData
{
public:
    cUnifiedGraphsConfigData()
        : cGraphsConfigData(eSouthViewUnifiedGraphs)
    {
    }
    explicit cUnifiedGraphsConfigData(cKVNetReader& reader)
        : cGraphsConfigData(eSouthViewUnifiedGraphs, reader)
    {
    }
    explicit cUnifiedGraphsConfigData(sSouthConfigTextFields& fields)
        : cGraphsConfigData(eSouthViewUnifiedGraphs, fields)
    {
    }
    std::unique_ptr<cSouthConfigDataBase> Clone() const override;
};

class cValuesOnlyConfigData : public cSouthConfigDataBase
{
public:
    cValuesOnlyConfigData()
        : cSouthConfigDataBase(eSouthViewValuesOnly)
    {
    }
    explicit cValuesOnlyConfigData(cKVNetReader&)
        : cValuesOnlyConfigData()
    {
    }
    explicit cValuesOnlyConfigData(sSouthConfigTextFields&)
        : cValuesOnlyConfigData()
    {
    }
    std::unique_ptr<cSouthConfigDataBase> Clone() const override;
    UWORD CalculateConfigMessageLength() const override { return 0; }
    void FillMessageWithConfig(cKVNetWriter&) const override {}
};

class cSouthMeterConfigData : public cSouthConfigDataBase
{
public:
    static constexpr eMeterType cDefaultInputMeterPoint = eMeterInputPostDelay;
    static constexpr eMeterType cDefaultMixMeterPoint = eMeterMixPostFader;

    explicit cSouthMeterConfigData(eSouthMeterBank bank = eSouthMeterBankInputs)
        : cSouthConfigDataBase(eSouthViewMeters)
        , mBank(bank)
    {
    }
    explicit cSouthMeterConfigData(cKVNetReader& reader);
    explicit cSouthMeterConfigData(sSouthConfigTextFields& fields);

    std::unique_ptr<cSouthConfigDataBase> Clone() const override;
    UWORD CalculateConfigMessageLength() const override { return 3; }
    void FillMessageWithConfig(cKVNetWriter& writer) const override;
    void Serialise(QTextStream& stream) const override;

    // False for the FX and mix banks.
    bool ContainsInputs() const { return mBank != eSouthMeterBankFX && mBank != eSouthMeterBankMixes; }

    eSouthMeterBank GetBank() const { return mBank; }
    eMeterType GetInputMeterPoint() const { return mInputMeterPoint; }
    eMeterType GetMixMeterPoint() const { return mMixMeterPoint; }
    void SetBank(eSouthMeterBank bank) { mBank = bank; }
    void SetInputMeterPoint(eMeterType point) { mInputMeterPoint = point; }
    void SetMixMeterPoint(eMeterType point) { mMixMeterPoint = point; }

private:
    eSouthMeterBank mBank;
    eMeterType mInputMeterPoint = cDefaultInputMeterPoint;
    eMeterType mMixMeterPoint = cDefaultMixMeterPoint;
};
