/*
 * Loads a list of views from a layout file when the object is built, and from then on treats the
 * list in memory as the master copy. A list arriving as a parameter message or as a status both
 * end in StoreConfig, which replaces the views and writes the file at once. Outgoing messages are
 * built afresh from those views by CreateStatusMessage, except that a received parameter message
 * is passed on as it came. A flag shared by reading and writing makes sure that a file not fully
 * understood is set aside before it is replaced.
 */
#include "Surface/Core/ShowManagement/cSouthConfigManager.h"

#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Surface/SouthConfig/cSouthConfigDataBase.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

cSouthConfigManager::cSouthConfigManager(const char* name, eSouthScreen screen)
    : cNetObject(name, 1, false, false)
    , mScreen(screen)
{
    // Any other screen value leaves the path empty; ReadFile and WriteFile then return at once and
    // the list starts empty and lives in memory only.
    if (screen == eSouthProcessingScreen)
        mFilePath = cFileLocations::SouthConfigDirectory() + QLatin1String(cProcessingFileName);
    else if (screen == eSouthSettingsScreen)
        mFilePath = cFileLocations::SouthConfigDirectory() + QLatin1String(cSettingsFileName);
    ReadFile();
}

cSouthConfigManager::~cSouthConfigManager()
{
    Unregister();
}

// Appends to the list without clearing it, so a caller that may already hold views has to clear
// them first.
void cSouthConfigManager::LoadDefaults()
{
    if (mScreen == eSouthProcessingScreen)
    {
        mViews.push_back(std::make_unique<cSeparateGraphsConfigData>());
        mViews.push_back(std::make_unique<cUnifiedGraphsConfigData>());
        mViews.push_back(std::make_unique<cValuesOnlyConfigData>());
    }
    else if (mScreen == eSouthSettingsScreen)
    {
        mViews.push_back(std::make_unique<cSouthMeterConfigData>(eSouthMeterBankInputs));
        mViews.push_back(std::make_unique<cSouthMeterConfigData>(eSouthMeterBankMixes));
    }
}

void cSouthConfigManager::ReadFile()
{
    if (mFilePath.isEmpty())
        return;
    // After a first start this does not return: the defaults just written are read back below. If
    // that write failed, the open fails too and the defaults are loaded again, which is why the
    // list is cleared there.
    if (!QFileInfo::exists(mFilePath))
    {
        LoadDefaults();
        WriteFile();
    }
    // A file that cannot be read whole is kept whole beside the next one
    // written (WriteFile); what could be read of it is taken.
    QFile file(mFilePath);
    // A file of exactly 65536 bytes is still read, one of 65537 is not. Nothing is written on this
    // path, so the refused file stays in place until the next list is stored.
    if (QFileInfo(mFilePath).size() > cMaxFileBytes || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open south config file for reading: %s", qPrintable(mFilePath));
        mFileRefused = true;
        mViews.clear();
        LoadDefaults();
        return;
    }
    bool numeric = false;
    // An empty first line gives no number and counts as a mismatch, just as another version does.
    const int version = file.readLine(cMaxFileBytes).trimmed().toInt(&numeric);
    if (!numeric || version != cVersion)
    {
        KV_ERR("South config file %s: mismatched version numbers, the defaults are taken", qPrintable(mFilePath));
        // Closed before WriteFile moves it aside, since some platforms won't rename an open file.
        file.close();
        mFileRefused = true;
        mViews.clear();
        LoadDefaults();
        WriteFile();
        return;
    }
    std::vector<std::unique_ptr<cSouthConfigDataBase>> views;
    for (int number = 2; !file.atEnd(); ++number)
    {
        QByteArray line = file.readLine(cMaxFileBytes);
        if (line.isEmpty())
            break;
        const int end = line.indexOf('\0');
        if (end >= 0)
            line.truncate(end);
        if (auto view = cSouthConfigDataBase::DeserialiseConfig(QString::fromUtf8(line).trimmed()))
            views.push_back(std::move(view));
        else
        {
            KV_ERR("South config file %s: line %d is not a view and is left out", qPrintable(mFilePath), number);
            mFileRefused = true;
        }
    }
    // A file holding only the version line gives an empty list, not the defaults.
    mViews = std::move(views);
}

void cSouthConfigManager::WriteFile() const
{
    if (mFilePath.isEmpty())
        return;
    // If the refused file can't be kept, nothing is written, so its content is not lost.
    if (mFileRefused && !StoredFileNames::KeepRefusedFile(mFilePath, "South config file"))
        return;
    // Cleared so that the next write doesn't set aside the good file written here.
    mFileRefused = false;
    QSaveFile file(mFilePath);
    if (!StoredFileNames::OpenToSave(file))
    {
        KV_ERR("Could not open south config file for writing: %s", qPrintable(mFilePath));
        return;
    }
    {
        // The inner block ends the stream's life, which flushes its buffer into the file before
        // the commit.
        QTextStream stream(&file);
        stream << cVersion << '\n';
        for (const auto& view : mViews)
            stream << *view << '\n';
    }
    // Only the commit puts the new content in place; if it fails, the previous file remains.
    if (!file.commit())
        KV_ERR("Could not open south config file for writing: %s", qPrintable(mFilePath));
}

void cSouthConfigManager::StoreConfig(const cKVNetMessage& message, int& position)
{
    mViews.clear();
    cKVNetReader reader(message);
    reader.Skip(position);
    while (!reader.Failed() && reader.Remaining() > 0)
    {
        // An unknown type yields null and the loop goes on with what follows it.
        if (auto view = cSouthConfigDataBase::GetBaseConfigFromMessage(reader))
            mViews.push_back(std::move(view));
    }
    position = reader.Failed() ? message.mLength : reader.Offset();
    WriteFile();
}

void cSouthConfigManager::CreateStatusMessage(cKVNetMessage& message) const
{
    // One byte for the version, then each view's own length, which must match what its FillMessage
    // writes. Two views of 4 bytes each give 9; an empty list gives 1.
    int length = 1;
    for (const auto& view : mViews)
        length += view->CalculateMessageLength();
    message.SetLength(UWORD(length));
    cKVNetWriter writer(message);
    writer.Byte(cVersion);
    for (const auto& view : mViews)
        view->FillMessage(writer);
}

void cSouthConfigManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cLayoutMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Skips the version byte at offset 0.
    int position = 1;
    StoreConfig(message, position);
    // The other clients show the same list; the sender has it already.
    InformOtherObjects(message);
}

void cSouthConfigManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != cLayoutMethod)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    CreateStatusMessage(mOutMessage);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    SyscallSendMessage(mOutMessage);
}

void cSouthConfigManager::GetStatus(const cKVNetMessage& request)
{
    CreateStatusMessage(mOutMessage);
    mOutMessage.mConnectionId = request.mConnectionId;
    mOutMessage.mDestination = request.mSource;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mOutMessage);
}

void cSouthConfigManager::SetStatus(const cKVNetMessage& message)
{
    if (message.mLength < 1 || message.GetDataBufferUBYTE(0) != cVersion)
    {
        KV_ERR("Mismatched version numbers");
        return;
    }
    int position = 1;
    StoreConfig(message, position);
    // Built from the views that were kept, so one left out for its unknown type isn't sent on.
    CreateStatusMessage(mOutMessage);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = cLayoutMethod;
    InformOtherObjects(mOutMessage);
}
