/*
 * Keeps the quick names in one flat array, at cNamesPerType * type + index, mirrors them in a text
 * file and serves each as a parameter. Names arrive from a file, a parameter message or the set
 * command, and pass IsAcceptableName before they are stored. Those from a file or the command go
 * through SetQuickNameAndInform, which stores and informs but leaves writing to its caller; a
 * parameter message is stored, written and relayed as it came. WriteFile writes to the surface's
 * own folder, even when the names were read from a show's folder.
 */
#include "Surface/Core/UserFiles/cQuickNameManager.h"

#include "Common/Qt/SharedFileNames.h"
#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/DiskUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <memory>

namespace QuickNameFile
{
// The lines of a file, version line first; false, traced, when the file is
// refused: a line longer than a name may be, a name that is not acceptable,
// or not exactly one version line and cNamesPerType name lines. At most one
// line beyond those is read.
bool ReadLines(QTextStream& stream, const QString& fileName, int& version, QStringList& names)
{
    // Each read asks for one character more than a name may have, so a name that is too long
    // arrives one over the limit and is refused by IsAcceptableName instead of being cut silently.
    constexpr int cMaxLineLength = cQuickNameManager::cMaxNameLength;
    version = 0;
    names.clear();
    if (!stream.atEnd())
        version = stream.readLine(cMaxLineLength + 1).trimmed().toInt() & 0xFF;
    // Returns with names empty, and version tells the caller that nothing in this file can be
    // used.
    if (version != cQuickNameManager::cFileVersion)
    {
        KV_ERR("Quick name file %s: version %d refused", qPrintable(fileName), version);
        return false;
    }
    // The bound lets one line too many in, which is how a file with too many names is noticed.
    // names can therefore hold cNamesPerType + 1 entries after a refusal, and a caller must limit
    // its own loop.
    while (!stream.atEnd() && names.size() <= cQuickNameManager::cNamesPerType)
    {
        const QString line = stream.readLine(cMaxLineLength + 1);
        // An empty line is acceptable and counts as an empty name, so unnamed entries still hold
        // their place in the file.
        if (!cQuickNameManager::IsAcceptableName(line))
        {
            KV_ERR("Quick name file %s: name line %d refused", qPrintable(fileName), names.size() + 1);
            return false;
        }
        names.append(line);
    }
    if (names.size() != cQuickNameManager::cNamesPerType || !stream.atEnd())
    {
        KV_ERR("Quick name file %s: %d name lines where %d are needed - refused", qPrintable(fileName),
               stream.atEnd() ? names.size() : names.size() + 1, cQuickNameManager::cNamesPerType);
        return false;
    }
    return true;
}
} // namespace QuickNameFile

cQuickNameManager::cQuickNameManager()
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
{
    const QString folder = cFileLocations::QuickNameDirectory();
    if (!QDir().mkpath(folder))
    {
        KV_ERR("Unable to create quick name folder %s", qPrintable(folder));
        // Without the folder nothing is loaded or written here; the later WriteFile calls try to
        // create it again.
        return;
    }
    std::unique_ptr<QFile> file(GetFile(eChannelQuickName, folder));
    ReadFile(eChannelQuickName, file.get());
}

cQuickNameManager::~cQuickNameManager()
{
    Unregister();
}

bool cQuickNameManager::IsAcceptableName(const QString& name)
{
    // The length counts UTF-16 units, so a character outside the basic plane, such as an emoji,
    // counts as two.
    if (name.size() > cMaxNameLength)
        return false;
    // Whole code points are tested, because the halves of a surrogate pair are not printable on
    // their own. Control characters fail, line breaks among them, so a stored name cannot split
    // into two lines of the file.
    for (uint character : name.toUcs4())
    {
        if (!QChar::isPrint(character))
            return false;
    }
    return true;
}

QFile* cQuickNameManager::GetFile(eQuickNameType type, const QString& folder)
{
    if (type != eChannelQuickName)
    {
        KV_ERR("Unknown Quick Name type");
        return nullptr;
    }
    // The caller owns the file object, which is not opened yet. The name is appended directly, so
    // folder has to end with a separator.
    return new QFile(folder + QLatin1String(gChannelQuickNameFileName));
}

bool cQuickNameManager::ReadFile(eQuickNameType type, QFile* file)
{
    if (!file)
        return false;
    if (!file->exists())
    {
        // The names held are written to the surface's own folder, even when the missing file was a
        // show's. False tells the caller that no names were taken.
        WriteFile(type);
        return false;
    }
    // The surface's own file is never written over unread: it is kept whole
    // beside the new one (WriteFile), and what could be read of it is taken.
    std::unique_ptr<QFile> own(GetFile(type, cFileLocations::QuickNameDirectory()));
    // Compares locations, as this method reads both the own file and a show's copy. Only the own
    // file may be marked as refused, and only from it are the names of a damaged file taken.
    const bool ownFile = own && QFileInfo(own->fileName()) == QFileInfo(file->fileName());
    if (!file->open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", qPrintable(file->fileName()));
        // The "or" keeps an earlier mark: a show's copy that fails to open must not clear the mark
        // of an own file still waiting to be moved aside.
        mOwnFileRefused = mOwnFileRefused || ownFile;
        return false;
    }
    QTextStream stream(file);
    int version = 0;
    QStringList names;
    const bool sound = QuickNameFile::ReadLines(stream, file->fileName(), version, names);
    // Closed before WriteFile, which may move or replace this very file.
    file->close();
    // A refused show copy changes no name. An own file of the right version with a bad third name
    // line still gives names 0 and 1, and the later entries keep what they hold.
    if (sound || (ownFile && version == cFileVersion))
    {
        for (int index = 0; index < std::min(int(names.size()), int(cNamesPerType)); ++index)
        {
            // Names that are the same are skipped, so subscribers are told only of real changes.
            if (names[index] != mNames[cNamesPerType * type + index])
                SetQuickNameAndInform(UBYTE(type), UBYTE(index), names[index]);
        }
    }
    if (!sound)
    {
        mOwnFileRefused = mOwnFileRefused || ownFile;
        WriteFile(type);
        return false;
    }
    return true;
}

bool cQuickNameManager::WriteFile(eQuickNameType type)
{
    std::unique_ptr<QFile> file(GetFile(type, cFileLocations::QuickNameDirectory()));
    if (!file)
        return false;
    const QString folder = QFileInfo(file->fileName()).absolutePath();
    if (!QDir().mkpath(folder))
    {
        KV_ERR("Unable to create quick name folder %s", qPrintable(folder));
        return false;
    }
    // The mark is cleared only after the refused file has been moved. If the move fails, nothing
    // is written and the next write tries again.
    if (mOwnFileRefused && !StoredFileNames::KeepRefusedFile(file->fileName(), "Quick name file"))
        return false;
    mOwnFileRefused = false;
    QByteArray text = QByteArray::number(cFileVersion) + '\n';
    for (int index = 0; index < cNamesPerType; ++index)
        text += mNames[cNamesPerType * type + index].toLocal8Bit() + '\n';
    // Written beside the file and renamed over it: a failure leaves the old file whole.
    const bool written = StoredFileNames::SaveWhole(file->fileName(), text);
    if (!written)
        KV_ERR("Could not write to file %s", qPrintable(file->fileName()));
    SyncFS();
    return written;
}

bool cQuickNameManager::LoadFromShowFile(const QDir& showFolder)
{
    std::unique_ptr<QFile> file(GetFile(eChannelQuickName, showFolder.absolutePath() + QLatin1Char('/')));
    // A refused copy has already had the names held written back.
    if (!ReadFile(eChannelQuickName, file.get()))
        return false;
    // ReadFile writes nothing for a sound file, so the show's names are saved to the surface's own
    // file here. True means the copy was taken, whether or not this write succeeds.
    WriteFile(eChannelQuickName);
    return true;
}

void cQuickNameManager::SetQuickNameAndInform(UBYTE type, UBYTE index, const QString& name)
{
    // Checked before the index is worked out, because an index that is too large could otherwise
    // land on another type's name.
    if (type >= cNumberOfTypes || index >= cNamesPerType)
    {
        KV_ERR("Quick Name Manager: type %d index %d unknown - ignored", int(type), int(index));
        return;
    }
    const UWORD parameter = UWORD(cNamesPerType * type + index);
    mNames[parameter] = name;
    PackInformedName(name);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = UWORD(PARAMETER_BASE + parameter);
    InformOtherObjects(mOutMessage);
}

void cQuickNameManager::PackInformedName(const QString& name)
{
    // Only the message is shortened to cInformedNameBytes; mNames and the file keep the whole
    // name.
    const QByteArray bytes = name.toLocal8Bit().left(cInformedNameBytes);
    mOutMessage.SetLength(cInformedLength);
    // The payload has a fixed length, so the bytes after the name are set to 0: a name of five
    // bytes fills offsets 0 to 4. This also overwrites what an earlier message left in the shared
    // buffer.
    for (int offset = 0; offset < cInformedLength; ++offset)
        mOutMessage.SetDataBufferUBYTE(offset, offset < bytes.size() ? UBYTE(bytes[offset]) : 0);
}

void cQuickNameManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + cNumberOfParameters)
        SetQuickNameFromParameter(message);
    else if (message.mMethod == cSetQuickNameCommand)
        SetQuickNameFromCommand(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cQuickNameManager::SetQuickNameFromParameter(cKVNetMessage& message)
{
    // The text is read up to its terminator, so the terminator has to be known to lie inside the
    // payload before GetDataBufferString is used.
    if (!message.HasStringAt(0))
    {
        KV_ERR("Quick Name Manager: method %d carries no terminated text - ignored", int(message.mMethod));
        return;
    }
    const QString name = QString::fromLocal8Bit(message.GetDataBufferString(0));
    if (!IsAcceptableName(name))
    {
        KV_ERR("Quick Name Manager: name for method %d is not printable text of at most %d characters - refused",
               int(message.mMethod), cMaxNameLength);
        return;
    }
    const int parameter = message.mMethod - PARAMETER_BASE;
    mNames[parameter] = name;
    // The division undoes cNamesPerType * type + index: parameters 0 to cNamesPerType - 1 belong
    // to type 0. A name equal to the one held is written and relayed as well.
    WriteFile(eQuickNameType(parameter / cNamesPerType));
    InformOtherObjects(message);
}

void cQuickNameManager::SetQuickNameFromCommand(const cKVNetMessage& message)
{
    // Three bytes are the least a command can have: type, index and the terminator of an empty
    // text, which clears the name.
    if (!RequirePayload(message, 3, "Quick Name Manager set quick name"))
        return;
    cKVNetReader in(message);
    const UBYTE type = in.Byte();
    const UBYTE index = in.Byte();
    if (type >= cNumberOfTypes || index >= cNamesPerType)
    {
        KV_ERR("Quick Name Manager: type %d index %d unknown - ignored", int(type), int(index));
        return;
    }
    const char* text = in.String();
    // One test after the last read covers the reads before it, and text may be used only once it
    // has passed.
    if (in.Failed())
    {
        KV_ERR("Quick Name Manager: set quick name carries no terminated text - ignored");
        return;
    }
    const QString name = QString::fromLocal8Bit(text);
    if (!IsAcceptableName(name))
    {
        KV_ERR("Quick Name Manager: name for index %d is not printable text of at most %d characters - refused",
               int(index), cMaxNameLength);
        return;
    }
    // The command itself is not relayed, as its payload begins with type and index; subscribers
    // get a new message in the parameter's own layout instead.
    SetQuickNameAndInform(type, index, name);
    WriteFile(eQuickNameType(type));
}

void cQuickNameManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + cNumberOfParameters)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // A new subscriber gets the name in the same fixed layout as a later change, but addressed to
    // it alone and under the method it asked for.
    PackInformedName(mNames[sourceMethod - PARAMETER_BASE]);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    SyscallSendMessage(mOutMessage);
}
