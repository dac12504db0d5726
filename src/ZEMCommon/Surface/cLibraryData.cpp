/*
 * Holds one library as a key plus one byte list per object of the key's type, and converts it to
 * and from text and messages. SetKeyAndResetData sets up the pairing of key and lists, and the
 * later steps rely on it: a list's position in mData is its object's index in the key. The text
 * readers work on this object directly, replacing the key once the type is known and then filling
 * lists, so a late failure leaves a partly filled library. GetLibraryFromMessage instead fills a
 * separate object and assigns it at the end.
 */
#include "ZEMCommon/Surface/cLibraryData.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Surface/TextFields.h"

#include <QStringList>
#include <QTextStream>

namespace LibraryDataText
{
constexpr UWORD cMaxVersion = 0xFFFF;
constexpr UWORD cMaxByteValue = 0xFF;

struct sLegacyTypeWord
{
    const char* mWord;
    eLibraryType mType;
};
// Type words of the unlabelled form; FindLegacyType compares them case-sensitively, so "Comp"
// would find nothing.
constexpr sLegacyTypeWord cLegacyTypeWords[] = {
    {"GATE", eLibraryTypeGate},   {"COMP", eLibraryTypeCompressor}, {"ChannelPEQ", eLibraryTypePEQ},
    {"GEQ", eLibraryTypeGEQ},     {"FX", eLibraryTypeFX},           {"FXUnitPEQ", eLibraryTypeFXPEQ},
    {"Input", eLibraryTypeInput}, {"Mix", eLibraryTypeMix},
};

// The next line, at most cMaxTextLineLength characters; false (traced) at
// the end of the stream or for a longer line.
bool ReadLine(QTextStream& stream, QString& line)
{
    if (stream.atEnd())
    {
        KV_ERR("Library text ends early");
        return false;
    }
    // Asking for one character beyond the limit makes an overlong line recognisable: readLine cuts
    // at 120001 characters, and a result of that size fails the check below.
    line = stream.readLine(cLibraryData::cMaxTextLineLength + 1);
    if (line.size() > cLibraryData::cMaxTextLineLength)
    {
        KV_ERR("Library text line longer than %d characters", cLibraryData::cMaxTextLineLength);
        return false;
    }
    return true;
}

// A hexadecimal number of at most limit; false (traced) otherwise.
bool ParseHex(const QString& text, UWORD limit, UWORD& value)
{
    bool ok = false;
    const uint read = text.toUInt(&ok, 16);
    // An empty text fails the conversion, and "1ff" (511) exceeds a limit of 0xFF; in both cases
    // value keeps what it had.
    if (!ok || read > limit)
    {
        KV_ERR("Invalid Conversion");
        return false;
    }
    value = static_cast<UWORD>(read);
    return true;
}

// The bytes of a data line: hexadecimal values each followed by a comma.
// Empty parts are skipped; a part that is no byte value is skipped with a trace.
tLibraryBytes ParseDataLine(const QString& line)
{
    tLibraryBytes bytes;
    // "a,ff," splits into "a", "ff" and an empty part, giving the bytes 10 and 255.
    const QStringList parts = line.split(QLatin1Char(cLibraryData::DATA_DELIMITER));
    for (const QString& part : parts)
    {
        UWORD value = 0;
        if (!part.isEmpty() && ParseHex(part, cMaxByteValue, value))
            bytes.append(static_cast<UBYTE>(value));
    }
    return bytes;
}

bool FindLegacyType(const QString& word, eLibraryType& type)
{
    for (const sLegacyTypeWord& entry : cLegacyTypeWords)
    {
        if (word == QLatin1String(entry.mWord))
        {
            type = entry.mType;
            return true;
        }
    }
    return false;
}
} // namespace LibraryDataText

cLibraryData::cLibraryData()
{
    SetKeyAndResetData(sLibraryKey());
}

cLibraryData::cLibraryData(const QString& name, eLibraryLocation location, eLibraryType type)
{
    SetKeyAndResetData(sLibraryKey(name, location, type));
}

cLibraryData::cLibraryData(const sLibraryKey& key)
{
    SetKeyAndResetData(key);
}

cLibraryData::~cLibraryData() = default;

bool cLibraryData::operator==(const cLibraryData& other) const
{
    return mKey == other.mKey && mData == other.mData;
}

void cLibraryData::SetKeyAndResetData(const sLibraryKey& key)
{
    // The key goes first, because the number of lists is taken from its type. Appending empty
    // lists here lets AddLibraryData and the readers assign by index without growing mData.
    mKey = key;
    mData.clear();
    const int count = sLibraryKey::GetNumberOfLibraryObjects(mKey.mType);
    for (int i = 0; i < count; ++i)
        mData.append(tLibraryBytes());
}

void cLibraryData::UpdateKey(const QString& name, eLibraryLocation location)
{
    // The type is left alone, since the number and order of the lists depend on it.
    mKey.mName = name;
    mKey.mLocation = location;
}

void cLibraryData::ResetData()
{
    // Empties each list but keeps the lists themselves, so their count still fits the type.
    for (tLibraryBytes& list : mData)
        list.clear();
}

bool cLibraryData::IsDataSet() const
{
    for (const tLibraryBytes& list : mData)
    {
        if (!list.isEmpty())
            return true;
    }
    return false;
}

void cLibraryData::AddLibraryData(const tLibraryBytes& data, eLibraryObject object)
{
    const UBYTE index = mKey.GetLibraryObjectIndex(object);
    // The index comes from the key's type, so this check catches an object that has no list here.
    if (index >= mData.size())
    {
        KV_ERR("Library data not set! DataIndex %d >= mDataSize %d", index, mData.size());
        return;
    }
    mData[index] = data;
}

void cLibraryData::AddAllLibraryData(const QList<tLibraryBytes>& data)
{
    if (data.size() != mData.size())
    {
        KV_ERR("Unexpected data sizes, %d != %d", data.size(), mData.size());
        return;
    }
    mData = data;
}

// Five header lines come first (label, version, bracketed type alias, name, type in hexadecimal),
// then three lines per object: bracketed description, object number and bytes. ReadText counts on
// these positions, and an object without bytes still gets its empty line.
QTextStream& operator<<(QTextStream& stream, const cLibraryData& data)
{
    const sLibraryKey& key = data.GetKey();
    stream << cLibraryData::cVersionLabel << '\n';
    stream << QString::number(cLibraryData::cTextVersion, 16) << '\n';
    stream << '[' << key.GetTypeAlias(false) << "]\n";
    stream << key.mName << '\n';
    stream << QString::number(key.mType, 16) << '\n';

    const QList<eLibraryObject> objects = key.GetLibraryObjects();
    const QList<tLibraryBytes>& lists = data.GetAllLibraryData();
    if (lists.size() != objects.size())
    {
        KV_ERR("Unexpected data sizes, %d != %d", lists.size(), objects.size());
        return stream;
    }
    for (int i = 0; i < objects.size(); ++i)
    {
        stream << '[' << sLibraryKey::GetLibraryObjectDescription(objects.at(i)) << "]\n";
        stream << QString::number(objects.at(i), 16) << '\n';
        for (UBYTE byte : lists.at(i))
            stream << QString::number(byte, 16) << cLibraryData::DATA_DELIMITER;
        stream << '\n';
    }
    return stream;
}

QTextStream& operator>>(QTextStream& stream, cLibraryData& data)
{
    data.ReadText(stream);
    return stream;
}

bool cLibraryData::ReadText(QTextStream& stream)
{
    QString line;
    if (!LibraryDataText::ReadLine(stream, line) || line != QLatin1String(cVersionLabel))
    {
        KV_ERR("No Library Data Version label found!");
        return false;
    }
    UWORD version = 0;
    if (!LibraryDataText::ReadLine(stream, line) ||
        !LibraryDataText::ParseHex(line, LibraryDataText::cMaxVersion, version))
        return false;
    if (version != 1 && version != cTextVersion)
    {
        KV_ERR("Invalid Version! %d, expected %d", version, cTextVersion);
        return false;
    }

    QString name;
    UWORD type = 0;
    // The first line is the bracketed alias, which is read and dropped; the type comes from the
    // number after the name.
    if (!LibraryDataText::ReadLine(stream, line) || !LibraryDataText::ReadLine(stream, name) ||
        !LibraryDataText::ReadLine(stream, line) ||
        !LibraryDataText::ParseHex(line, LibraryDataText::cMaxByteValue, type))
        return false;
    // A key of a type nobody knows would hold nothing and pass for a library.
    if (!sLibraryKey::IsKnownType(type))
    {
        KV_ERR("Unhandled LibraryType: %d", type);
        return false;
    }
    // From here on the former data is gone. The current location is passed back in because the
    // text holds none.
    SetKeyAndResetData(sLibraryKey(name, mKey.mLocation, static_cast<eLibraryType>(type)));

    const QList<eLibraryObject> objects = mKey.GetLibraryObjects();
    // An object left out for version 1 keeps the empty list it got from SetKeyAndResetData.
    for (int i = 0; i < objects.size(); ++i)
    {
        // Version 1 had no preamp model.
        if (version == 1 && objects.at(i) == eLibraryObjectPreampModel)
            continue;
        UWORD object = 0;
        if (!LibraryDataText::ReadLine(stream, line) || !LibraryDataText::ReadLine(stream, line) ||
            !LibraryDataText::ParseHex(line, LibraryDataText::cMaxByteValue, object))
            return false;
        // The number in the text, not the position, decides where the bytes go. Objects out of
        // order are traced and still stored, whereas an index past the lists ends the read below.
        const UBYTE index = mKey.GetLibraryObjectIndex(static_cast<eLibraryObject>(object));
        if (index != i)
            KV_ERR("DataIndex: %d != %d", index, i);
        if (!LibraryDataText::ReadLine(stream, line))
            return false;
        const tLibraryBytes bytes = LibraryDataText::ParseDataLine(line);
        if (index >= mData.size())
        {
            KV_ERR("Invalid Conversion");
            return false;
        }
        mData[index] = bytes;
    }
    return true;
}

bool cLibraryData::ConvertLegacyV1Library(QTextStream& stream)
{
    QString name;
    QString word;
    if (!LibraryDataText::ReadLine(stream, name) || !LibraryDataText::ReadLine(stream, word))
        return false;
    eLibraryType type = eLibraryTypeInvalid;
    if (!LibraryDataText::FindLegacyType(word, type))
    {
        KV_ERR("LIBRARY_INVALID_TYPE detected, parsing libraries has failed. For: %s", word.toLocal8Bit().constData());
        return false;
    }
    SetKeyAndResetData(sLibraryKey(name, mKey.mLocation, type));

    // Up to an empty line or the end of the stream; a last line that ends the
    // stream is a data line like any other.
    int stored = 0;
    QString line;
    // Testing atEnd here keeps a normal end of the text from being traced as an early one by
    // ReadLine. Objects without a line keep empty lists.
    while (!stream.atEnd())
    {
        if (!LibraryDataText::ReadLine(stream, line))
            return false;
        if (line.isEmpty())
            break;
        // This form carries no object numbers, so lines fill the lists by position. A line holding
        // just "," is not empty: it takes a place and stores no bytes.
        const tLibraryBytes bytes = LibraryDataText::ParseDataLine(line);
        if (stored >= mData.size())
        {
            KV_ERR("Invalid Conversion");
            return false;
        }
        mData[stored++] = bytes;
    }
    return true;
}

bool cLibraryData::PutLibraryInMessage(cKVNetMessage& message, UWORD method) const
{
    // Each object adds two bytes for its count plus its data: lists of 10 and 0 bytes give 22 + 12
    // + 2 = 36.
    int length = cMessageHeaderLength;
    for (const tLibraryBytes& list : mData)
        length += 2 + list.size();
    // Checked before the message is touched. The limit also keeps the length and each list size
    // within the UWORD casts below.
    if (length > cMaxMessageLength)
    {
        KV_ERR("Library %s needs %d bytes, more than a message carries (%d)", qPrintable(mKey.mName), length,
               cMaxMessageLength);
        return false;
    }

    message.mMethod = method;
    message.SetLength(static_cast<UWORD>(length));
    cKVNetWriter writer(message);
    TextFields::WriteField(writer, mKey.mName, cMessageNameField);
    writer.Byte(mKey.mLocation);
    writer.Byte(mKey.mType);
    writer.Byte(static_cast<UBYTE>(mData.size()));
    for (const tLibraryBytes& list : mData)
    {
        writer.Word(static_cast<UWORD>(list.size()));
        for (UBYTE byte : list)
            writer.Byte(byte);
    }
    return !writer.Failed();
}

bool cLibraryData::GetLibraryFromMessage(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    UBYTE nameField[cMessageNameField] = {};
    reader.Bytes(nameField, cMessageNameField);
    const UBYTE location = reader.Byte();
    const UBYTE type = reader.Byte();
    const UBYTE count = reader.Byte();
    if (!reader.Complete("Library message"))
        return false;
    QString name;
    if (!TextFields::ReadField(nameField, cMessageNameField, name))
    {
        KV_ERR("Library message: name not terminated within its %d bytes", cMessageNameField);
        return false;
    }
    // eLibraryLocationInvalid itself is accepted as a location; larger values are not.
    if (!sLibraryKey::IsKnownType(type) || location > eLibraryLocationInvalid)
    {
        KV_ERR("Library message: type %d, location %d", type, location);
        return false;
    }
    cLibraryData read(name, static_cast<eLibraryLocation>(location), static_cast<eLibraryType>(type));
    if (count != read.mData.size())
    {
        KV_ERR("Library message: %d objects, type %d has %d", count, type, read.mData.size());
        return false;
    }
    for (tLibraryBytes& list : read.mData)
    {
        const UWORD size = reader.Word();
        // A count larger than the remaining payload stops the loop before a byte of that list is
        // appended, and the Complete call after it then reports the failure.
        if (!reader.Require(size))
            break;
        for (UWORD i = 0; i < size; ++i)
            list.append(reader.Byte());
    }
    if (!reader.Complete("Library message"))
        return false;
    *this = read;
    return true;
}
