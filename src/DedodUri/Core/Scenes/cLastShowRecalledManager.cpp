/*
 * Holds one show name in memory and mirrors it to a text file. Both name methods run through the
 * same steps: TakeName checks the sender and the text, the member is replaced, the file store gets
 * the new line, and for the show manager's method the message is then relayed. A refused message
 * stops at TakeName and changes nothing. New subscribers are answered from the member, without
 * touching the file.
 */
#include "DedodUri/Core/Scenes/cLastShowRecalledManager.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"

#include <QFile>
#include <QTextStream>

#include <cstring>

cLastShowRecalledManager::cLastShowRecalledManager()
    : cNetObject(cObjectName, 2, false, false)
{
    ReadLastShowRecalled();
}

cLastShowRecalledManager::~cLastShowRecalledManager()
{
    Unregister();
}

void cLastShowRecalledManager::ReadLastShowRecalled()
{
    const QString path = cFileLocations::DedodUriLastRecalledShowFilePath();
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
    {
        KV_ERR("Could not open file %s", path.toLocal8Bit().constData());
        return;
    }
    const QByteArray whole = file.readAll();
    // The store gets the raw bytes before the line is judged, so that it compares later names with
    // what is really on disk, even if the line is refused below.
    mFileStore.Holds(path, whole);
    QTextStream stream(whole);
    stream.setCodec("UTF-8");
    // Asking for one character more than the limit tells a full line from an overlong one: 65535
    // characters pass, 65536 are refused.
    const QString line = stream.readLine(cMaxNameLength + 1);
    if (line.size() > cMaxNameLength)
    {
        KV_ERR("File %s: first line longer than %d characters, ignored", path.toLocal8Bit().constData(),
               cMaxNameLength);
        return;
    }
    if (!line.isEmpty())
        mLastShowRecalled = line;
}

void cLastShowRecalledManager::WriteLastShowRecalled(const QString& name)
{
    mFileStore.Store(cFileLocations::DedodUriLastRecalledShowFilePath(), name.toUtf8() + '\n');
}

bool cLastShowRecalledManager::TakeName(const cKVNetMessage& message, int offset, QString& name) const
{
    if (!cYKBoxIdentificationBase::MayChangeSettings(message, GetName(), "name"))
        return false;
    if (!message.HasStringAt(offset))
    {
        KV_ERR("%s: method %d of %d bytes holds no name terminated at offset %d", GetName(), message.mMethod,
               message.mLength, offset);
        return false;
    }
    const char* text = message.GetDataBufferString(offset);
    const int length = static_cast<int>(std::strlen(text));
    // A line end would split the one-line file and lose the name at the next start.
    for (int i = 0; i < length; ++i)
    {
        // The cast matters where char is signed: 0xE9 (é) would be negative there, compare below
        // 0x20 and be refused as a control character.
        if (static_cast<UBYTE>(text[i]) < 0x20 || text[i] == 0x7F)
        {
            KV_ERR("%s: name with control character 0x%02X refused", GetName(), static_cast<UBYTE>(text[i]));
            return false;
        }
    }
    name = QString::fromLatin1(text, length);
    return true;
}

void cLastShowRecalledManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cShowManagerNameMethod && message.mMethod != cNameMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The show manager's method has one byte in front of the name, so its text starts at offset 1.
    const int offset = message.mMethod == cShowManagerNameMethod ? 1 : 0;
    QString name;
    if (!TakeName(message, offset, name))
        return;
    mLastShowRecalled = name;
    WriteLastShowRecalled(name);
    if (message.mMethod == cShowManagerNameMethod)
        InformOtherObjects(message);
}

void cLastShowRecalledManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod != cNameMethod)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // One byte more than the longest sync name, all zero, keeps the field terminated. "Tour" goes
    // out as 4 characters and 13 zeros, and the length is 17 bytes whatever the name.
    char field[cSyncNameLength + 1] = {};
    const QByteArray name = mLastShowRecalled.toLatin1().left(cSyncNameLength);
    std::memcpy(field, name.constData(), static_cast<size_t>(name.size()));
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    mOutMessage.SetLength(sizeof field);
    for (int i = 0; i < static_cast<int>(sizeof field); ++i)
        mOutMessage.SetDataBufferUBYTE(i, static_cast<UBYTE>(field[i]));
    SyscallSendMessage(mOutMessage);
}
