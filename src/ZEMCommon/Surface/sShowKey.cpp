#include "ZEMCommon/Surface/sShowKey.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Surface/TextFields.h"

namespace ShowKeyFields
{
constexpr const char* cInvalidName = "InvalidShow";

// The text of a field of size bytes at offset; false when the message does
// not hold the whole field or no NUL ends the text within it.
bool ReadText(const cKVNetMessage& message, int offset, int size, QString& text)
{
    return message.Covers(offset, size) && TextFields::ReadField(message.Data() + offset, size, text);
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
    return mName == other.mName && mLocation == other.mLocation;
}

bool sShowKey::IsValid() const
{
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
    message.SetLength(static_cast<UWORD>(length));
    cKVNetWriter writer(message);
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
    cKVNetWriter writer(message.Data() + cExtraOffset, cNameField);
    TextFields::WriteField(writer, newName, cNameField);
}

void sShowKey::PutShowKeyInMessage(cKVNetMessage& message, UWORD method, bool flag) const
{
    PutKey(message, method, cRecallLength);
    message.SetDataBufferUBYTE(cExtraOffset, flag ? 1 : 0);
}

bool sShowKey::ReadShowKeyFromMessage(const cKVNetMessage& message, sShowKey& key)
{
    sShowKey read;
    if (!message.Covers(0, cKeyLength))
    {
        KV_ERR("Show key message of %d bytes, expected at least %d", message.mLength, cKeyLength);
        return false;
    }
    if (!ShowKeyFields::ReadText(message, 0, cNameField, read.mName) ||
        !ShowKeyFields::ReadText(message, cLastModifiedOffset, cLastModifiedField, read.mLastModified))
    {
        KV_ERR("Show key message: a text is not terminated within its field");
        return false;
    }
    read.mLocation = static_cast<eShowLocation>(message.GetDataBufferUBYTE(cLocationOffset));
    read.mSize = message.GetDataBufferUWORD(cSizeOffset);
    key = read;
    return true;
}

sShowKey sShowKey::GetShowKeyFromMessage(const cKVNetMessage& message)
{
    sShowKey key;
    ReadShowKeyFromMessage(message, key);
    return key;
}

QString sShowKey::GetNewNameFromMessage(const cKVNetMessage& message)
{
    QString name;
    if (!ShowKeyFields::ReadText(message, cExtraOffset, cNameField, name))
    {
        KV_ERR("Show rename message of %d bytes: no new name terminated within bytes %d to %d", message.mLength,
               cExtraOffset, cRenameLength - 1);
        return QString();
    }
    return name;
}

bool sShowKey::GetLegacyBoolFromMessage(const cKVNetMessage& message)
{
    if (!message.Covers(cExtraOffset, 1))
    {
        KV_ERR("Show recall message of %d bytes, expected %d", message.mLength, cRecallLength);
        return false;
    }
    return UBYTEToBool(message.GetDataBufferUBYTE(cExtraOffset));
}
