/*
 * Builds south view records from a type, a message or a text, and writes them back in both forms.
 * Each of the three routes ends in SouthConfigRecords::Create, which picks the class for the view
 * type and hands its constructor nothing, the reader or the text fields. The record constructors
 * read without checking, so the factories that take input compare it with ConfigFieldCount first.
 * A new view type or field therefore has to be added to Create, ConfigFieldCount, the constructors
 * and the writers together.
 */
#include "ZEMCommon/Surface/SouthConfig/cSouthConfigDataBase.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

// A cursor over the parsed numbers, passed by reference so that successive Next calls in a
// constructor's initialiser list take successive fields, as reads from a cKVNetReader do.
struct sSouthConfigTextFields
{
    // The caller has checked that the record's fields are all there.
    SLONG Next() { return mValues.at(mNext++); }

    QVector<SLONG> mValues;
    int mNext = 0;
};

namespace SouthConfigRecords
{
// One record of the type built from args: none, a reader or text fields.
template<typename... tArgs>
std::unique_ptr<cSouthConfigDataBase> Create(eSouthViewType type, tArgs&... args)
{
    // An empty args selects the default constructor, while a reader or sSouthConfigTextFields is
    // passed on as the caller's own object and is advanced by the construction.
    switch (type)
    {
    case eSouthViewSeparateGraphs:
        return std::make_unique<cSeparateGraphsConfigData>(args...);
    case eSouthViewUnifiedGraphs:
        return std::make_unique<cUnifiedGraphsConfigData>(args...);
    case eSouthViewValuesOnly:
        return std::make_unique<cValuesOnlyConfigData>(args...);
    case eSouthViewMeters:
        return std::make_unique<cSouthMeterConfigData>(args...);
    }
    return nullptr;
}
}

// These counts have to equal the number of Byte or Next calls in the matching constructor. As
// every field is one byte in a message, the count doubles as the byte count given to Require.
int cSouthConfigDataBase::ConfigFieldCount(eSouthViewType type)
{
    switch (type)
    {
    case eSouthViewSeparateGraphs:
    case eSouthViewUnifiedGraphs:
        return 1;
    case eSouthViewValuesOnly:
        return 0;
    case eSouthViewMeters:
        return 3;
    }
    return -1;
}

void cSouthConfigDataBase::FillMessage(cKVNetWriter& writer) const
{
    writer.Byte(UBYTE(mViewType));
    FillMessageWithConfig(writer);
}

std::unique_ptr<cSouthConfigDataBase> cSouthConfigDataBase::FactoryCreateConfigData(eSouthViewType type)
{
    auto config = SouthConfigRecords::Create(type);
    if (!config)
        KV_ERR("Unhandled type");
    return config;
}

std::unique_ptr<cSouthConfigDataBase> cSouthConfigDataBase::FactoryCreateConfigData(cKVNetReader& reader,
                                                                                    eSouthViewType type)
{
    const int fields = ConfigFieldCount(type);
    if (fields < 0)
    {
        KV_ERR("Unhandled type");
        return nullptr;
    }
    if (!reader.Require(fields))
    {
        reader.Complete("South view record");
        return nullptr;
    }
    return SouthConfigRecords::Create(type, reader);
}

std::unique_ptr<cSouthConfigDataBase> cSouthConfigDataBase::GetBaseConfigFromMessage(cKVNetReader& reader)
{
    if (!reader.Require(1))
    {
        reader.Complete("South view record");
        return nullptr;
    }
    // The cast accepts any byte; a value such as 9 gets -1 from ConfigFieldCount in the factory
    // and ends as null.
    const auto type = eSouthViewType(reader.Byte());
    return FactoryCreateConfigData(reader, type);
}

std::unique_ptr<cSouthConfigDataBase> cSouthConfigDataBase::DeserialiseConfig(const QString& text)
{
    // Skipping empty parts drops the one after the trailing comma: "1,1," gives "1" and "1", a
    // unified view with its flag set.
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.isEmpty())
    {
        KV_ERR("South view text without a view type: \"%s\"", qUtf8Printable(text));
        return nullptr;
    }
    sSouthConfigTextFields fields;
    for (int i = 1; i < parts.size(); ++i)
        fields.mValues.append(parts[i].toInt()); // not a number: 0
    const auto type = eSouthViewType(parts.first().toInt());
    const int needed = ConfigFieldCount(type);
    if (needed < 0)
        return nullptr;
    // Surplus fields pass and are left unread, so "2,5" still yields a values-only record.
    if (fields.mValues.size() < needed)
    {
        KV_ERR("South view text \"%s\" has %d fields, its type needs %d", qUtf8Printable(text),
               int(fields.mValues.size()), needed);
        return nullptr;
    }
    return SouthConfigRecords::Create(type, fields);
}

QTextStream& operator<<(QTextStream& stream, const cSouthConfigDataBase& config)
{
    stream << int(config.GetViewType()) << ',';
    config.Serialise(stream);
    return stream;
}

cGraphsConfigData::cGraphsConfigData(eSouthViewType type, cKVNetReader& reader)
    : cSouthConfigDataBase(type)
    , mShowValuesOnChannelSelect(UBYTEToBool(reader.Byte()))
{
}

cGraphsConfigData::cGraphsConfigData(eSouthViewType type, sSouthConfigTextFields& fields)
    : cSouthConfigDataBase(type)
    , mShowValuesOnChannelSelect(fields.Next() != 0)
{
}

void cGraphsConfigData::FillMessageWithConfig(cKVNetWriter& writer) const
{
    writer.Byte(BoolToUBYTE(mShowValuesOnChannelSelect));
}

void cGraphsConfigData::Serialise(QTextStream& stream) const
{
    stream << (mShowValuesOnChannelSelect ? 1 : 0) << ',';
}

std::unique_ptr<cSouthConfigDataBase> cSeparateGraphsConfigData::Clone() const
{
    return std::make_unique<cSeparateGraphsConfigData>(*this);
}

std::unique_ptr<cSouthConfigDataBase> cUnifiedGraphsConfigData::Clone() const
{
    return std::make_unique<cUnifiedGraphsConfigData>(*this);
}

std::unique_ptr<cSouthConfigDataBase> cValuesOnlyConfigData::Clone() const
{
    return std::make_unique<cValuesOnlyConfigData>(*this);
}

// Members are initialised in the order the class declares them, whatever this list says, so the
// declaration order of mBank, mInputMeterPoint and mMixMeterPoint fixes which byte goes where.
// Moving one in the header would change how messages and texts are read.
cSouthMeterConfigData::cSouthMeterConfigData(cKVNetReader& reader)
    : cSouthConfigDataBase(eSouthViewMeters)
    , mBank(eSouthMeterBank(reader.Byte()))
    , mInputMeterPoint(eMeterType(reader.Byte()))
    , mMixMeterPoint(eMeterType(reader.Byte()))
{
}

cSouthMeterConfigData::cSouthMeterConfigData(sSouthConfigTextFields& fields)
    : cSouthConfigDataBase(eSouthViewMeters)
    , mBank(eSouthMeterBank(fields.Next()))
    , mInputMeterPoint(eMeterType(fields.Next()))
    , mMixMeterPoint(eMeterType(fields.Next()))
{
}

std::unique_ptr<cSouthConfigDataBase> cSouthMeterConfigData::Clone() const
{
    return std::make_unique<cSouthMeterConfigData>(*this);
}

// Same order as the reading constructor, and three bytes to agree with
// CalculateConfigMessageLength.
void cSouthMeterConfigData::FillMessageWithConfig(cKVNetWriter& writer) const
{
    writer.Byte(UBYTE(mBank));
    writer.Byte(UBYTE(mInputMeterPoint));
    writer.Byte(UBYTE(mMixMeterPoint));
}

void cSouthMeterConfigData::Serialise(QTextStream& stream) const
{
    stream << int(mBank) << ',' << int(mInputMeterPoint) << ',' << int(mMixMeterPoint) << ',';
}
