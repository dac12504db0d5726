/*
 * Turns show keys into fixed-layout messages and back. Writing goes through PutKey, which sets the
 * method and the length of the whole layout and lays down the common key; the overloads then add a
 * new name or a flag behind it. Reading takes the fields in the same order, so a change to the
 * order or a width must be made on both sides. The replace byte is recognised by the message
 * length alone, so a message without it reads as not replacing.
 */
#include "ZEMCommon/Surface/sShowKey.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Surface/TextFields.h"

namespace ShowKeyFields
{
constexpr const char* cInvalidName = "InvalidShow";

constexpr int cLongestField = 32;
static_assert(sShowKey::cNameField <= cLongestField && sShowKey::cLastModifiedField <= cLongestField,
              "a show key's text fields fit the read buffer");

// The text of the next field of size bytes; false when the payload does not
// hold the whole field or no NUL ends the text within it.
bool ReadText(cKVNetReader& in, int size, QString& text)
{
    UBYTE field[cLongestField];
    // The size test guards the local buffer, and Require confirms that the payload holds the bytes
    // before they are copied.
    if (size > cLongestField || !in.Require(size))
        return false;
    in.Bytes(field, size);
    return TextFields::ReadField(field, size, text);
}
} // namespace ShowKeyFields

sShowKey::sShowKey()
    : mName(QString::fromLatin1(ShowKeyFields::cInvalidName))
    , mLocation(eShowLocationInvalid)
    , mSize(0)
    , mLastModified(QStringLiteral("Invalid"))
{
}

sShowKey::sShowKey(const QString& name, eShowLocation location, UWORD size, const QString& lastModified)
    : mName(name)
    , mLocation(location)
    , mSize(size)
    , mLastModified(lastModified)
{
}

bool sShowKey::operator==(const sShowKey& other) const
{
    // Size and modification text are left out, so a key taken before a show was saved again still
    // matches it.
    return mName == other.mName && mLocation == other.mLocation;
}

bool sShowKey::IsValid() const
{
    // Both members must match to be invalid: a key with the invalid location but another name
    // counts as valid.
    return !(mName == QLatin1String(ShowKeyFields::cInvalidName) && mLocation == eShowLocationInvalid);
}

QString sShowKey::LocationDescription(eShowLocation location)
{
    switch (location)
    {
    case eShowLocationFactory:
        return QStringLiteral("Factory");
    case eShowLocationUser:
        return QStringLiteral("User");
    case eShowLocationUSB:
        return QStringLiteral("USB");
    case eShowLocationInternal:
        return QStringLiteral("Internal");
    // Besides eShowLocationInvalid this catches unknown bytes, since ReadShowKeyFromMessage casts
    // the location from the message as it comes.
    default:
        return QStringLiteral("Invalid");
    }
}

QString sShowKey::Description() const
{
    return QStringLiteral("%1: Show:\"%2\",  Size: %3KB,  Last Modified: %4")
        .arg(LocationDescription(mLocation), mName, QString::number(mSize), mLastModified);
}

bool sShowKey::CaseInsensitiveShowCompare(const sShowKey& first, const sShowKey& second)
{
    return first.mName.toLower() < second.mName.toLower();
}

void sShowKey::PutKey(cKVNetMessage& message, UWORD method, int length) const
{
    message.mMethod = method;
    // The length covers the whole layout, not just the key, so the callers can write their extra
    // bytes at cExtraOffset afterwards.
    message.SetLength(static_cast<UWORD>(length));
    cKVNetWriter writer(message);
    // The order fixes the offsets: name at 0 to 16, location at 17, size at 18 and 19,
    // modification text at 20 to 40.
    TextFields::WriteField(writer, mName, cNameField);
    writer.Byte(mLocation);
    writer.Word(mSize);
    TextFields::WriteField(writer, mLastModified, cLastModifiedField);
}

void sShowKey::PutShowKeyInMessage(cKVNetMessage& message, UWORD method) const
{
    PutKey(message, method, cKeyLength);
}

void sShowKey::PutShowKeyInMessage(cKVNetMessage& message, UWORD method, const QString& newName) const
{
    PutKey(message, method, cRenameLength);
    // A separate writer limited to the new name's field, bytes 41 to 57; the one in PutKey ended
    // with the key.
    cKVNetWriter writer(message.Data() + cExtraOffset, cNameField);
    TextFields::WriteField(writer, newName, cNameField);
}

void sShowKey::PutShowKeyInMessage(cKVNetMessage& message, UWORD method, const QString& newName, bool replace) const
{
    // Without replace the plain rename layout goes out, so on a rename the extra byte is present
    // only when it is 1.
    if (!replace)
    {
        PutShowKeyInMessage(message, method, newName);
        return;
    }
    PutKey(message, method, cRenameReplaceLength);
    cKVNetWriter writer(message.Data() + cExtraOffset, cNameField);
    TextFields::WriteField(writer, newName, cNameField);
    // Index 58 is the last byte of the 59-byte layout, just behind the new name.
    message.SetDataBufferUBYTE(cRenameLength, 1);
}

// A bare string literal as third argument would select this overload, because a pointer converts
// to bool ahead of QString; pass a QString for a rename.
void sShowKey::PutShowKeyInMessage(cKVNetMessage& message, UWORD method, bool flag) const
{
    PutKey(message, method, cRecallLength);
    message.SetDataBufferUBYTE(cExtraOffset, flag ? 1 : 0);
}

bool sShowKey::ReadShowKeyFromMessage(const cKVNetMessage& message, sShowKey& key)
{
    // Filled first and copied to key only after all checks, so a failure halfway leaves the
    // caller's key whole.
    sShowKey read;
    cKVNetReader in(message);
    if (!in.Require(cKeyLength))
    {
        KV_ERR("Show key message of %d bytes, expected at least %d", message.mLength, cKeyLength);
        return false;
    }
    // The result is kept rather than acted on at once, so that a bad name and a bad modification
    // text share the trace below.
    const bool nameRead = ShowKeyFields::ReadText(in, cNameField, read.mName);
    read.mLocation = static_cast<eShowLocation>(in.Byte());
    read.mSize = in.Word();
    if (!nameRead || !ShowKeyFields::ReadText(in, cLastModifiedField, read.mLastModified))
    {
        KV_ERR("Show key message: a text is not terminated within its field");
        return false;
    }
    key = read;
    return true;
}

sShowKey sShowKey::GetShowKeyFromMessage(const cKVNetMessage& message)
{
    sShowKey key;
    // The result can be dropped: key starts out invalid and stays so on failure.
    ReadShowKeyFromMessage(message, key);
    return key;
}

QString sShowKey::GetNewNameFromMessage(const cKVNetMessage& message)
{
    QString name;
    cKVNetReader in(message);
    in.Skip(cExtraOffset);
    if (!ShowKeyFields::ReadText(in, cNameField, name))
    {
        KV_ERR("Show rename message of %d bytes: no new name terminated within bytes %d to %d", message.mLength,
               cExtraOffset, cRenameLength - 1);
        return QString();
    }
    return name;
}

bool sShowKey::GetLegacyBoolFromMessage(const cKVNetMessage& message)
{
    cKVNetReader in(message);
    in.Skip(cExtraOffset);
    const UBYTE flag = in.Byte();
    // Tested after the read, so one check covers both the skip and the byte.
    if (in.Failed())
    {
        KV_ERR("Show recall message of %d bytes, expected %d", message.mLength, cRecallLength);
        return false;
    }
    return UBYTEToBool(flag);
}

bool sShowKey::GetReplaceFromMessage(const cKVNetMessage& message, bool rename)
{
    // The caller must name the layout, as the bytes do not tell: reading a 58-byte rename with
    // rename false would take the first byte of the new name as the flag.
    const int offset = rename ? cRenameLength : cExtraOffset;
    // A length equal to the offset means the message ends just before the byte, as in a 41-byte
    // store. That is a normal request, so nothing is traced.
    if (message.mLength <= offset)
        return false;
    cKVNetReader in(message);
    in.Skip(offset);
    return UBYTEToBool(in.Byte());
}
