// The scene controller's cue lists: the live list and its file, the saved
// cue lists, selecting the cue list, and keeping the cue-list files in step
// with the controller of a linked unit.
//
// Every name that arrives from outside passes StoredFileNames before it
// becomes a path; only the live list's fixed file name is taken besides.
// Lists from messages are taken whole or not at all.

#include "cSceneManagerIntermediate.h"

#include "Common/Qt/StoredFileNames.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "KVNet/EventLog/DiskUtilities.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace SceneControllerCueFiles
{
// Far above any list this program writes (1 + 2 * 500 bytes); a bigger
// file is not a cue list.
constexpr qint64 cMaxCueFileBytes = 64 * 1024;
constexpr int cNameFieldSize = cSceneManagerIntermediate::cCueListNameSize;
} // namespace SceneControllerCueFiles

// ---- files ----

bool cSceneManagerIntermediate::ReadCuelistFile(const QString& path, tCueList& list)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    if (file.size() > SceneControllerCueFiles::cMaxCueFileBytes)
    {
        KV_ERR("Cue list file %s refused: %lld bytes", qPrintable(path), static_cast<long long>(file.size()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || UBYTE(bytes[0]) != cCueListFileVersion)
    {
        KV_ERR("Invalid Cue List Version: %d (%s)", bytes.isEmpty() ? -1 : int(UBYTE(bytes[0])), qPrintable(path));
        return false;
    }
    if ((bytes.size() - 1) % 2 != 0)
    {
        KV_ERR("Cue list file %s refused: it ends in half an entry", qPrintable(path));
        return false;
    }
    tCueList read;
    read.fill(NO_SCENE);
    int taken = 0;
    for (int offset = 1; offset + 1 < bytes.size() && taken < cCueListLength; offset += 2)
    {
        const UWORD entry = UWORD(UBYTE(bytes[offset]) | (UBYTE(bytes[offset + 1]) << 8));
        if (entry < MAX_SCENES)
            read[size_t(taken++)] = entry;
        else
            KV_TRACE("Cue list entry %d dropped (%s)", int(entry), qPrintable(path));
    }
    list = read;
    return true;
}

bool cSceneManagerIntermediate::WriteCuelistFile(const QString& path, const tCueList& list)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
    {
        KV_ERR("Could not create folder %s", qPrintable(folder));
        return false;
    }
    QByteArray bytes;
    bytes.reserve(1 + 2 * cCueListLength);
    bytes.append(char(cCueListFileVersion));
    for (UWORD entry : list)
    {
        if (entry == NO_SCENE)
            continue;
        bytes.append(char(entry & 0xFF));
        bytes.append(char(entry >> 8));
    }
    // Written beside the old file and renamed over it: a failure leaves the old one.
    QSaveFile file(path);
    if (!StoredFileNames::OpenToSave(file))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit())
    {
        KV_ERR("Could not write file %s", qPrintable(path));
        return false;
    }
    SyncFS();
    return true;
}

bool cSceneManagerIntermediate::IsLiveCueListName(const QString& fileName) const
{
    return fileName == QLatin1String(cLiveCueListFileName);
}

QString cSceneManagerIntermediate::CueFilePath(const QString& name) const
{
    if (!StoredFileNames::IsValidName(name))
    {
        KV_ERR("Cue list name \"%.40s\" refused", name.toLocal8Bit().constData());
        return QString();
    }
    const QString path = StoredFileNames::ResolveInFolder(mScenesFolder, name + QLatin1String(CuelistExtension));
    if (path.isEmpty())
        KV_ERR("Cue list \"%s\" refused: its file would lie outside %s", name.toLocal8Bit().constData(),
               qPrintable(mScenesFolder));
    return path;
}

QString cSceneManagerIntermediate::SyncFilePath(const QString& fileName) const
{
    if (!IsLiveCueListName(fileName))
        return CueFilePath(fileName);
    const QString path = StoredFileNames::ResolveInFolder(mScenesFolder, fileName);
    if (path.isEmpty())
        KV_ERR("%s refused: it would lie outside %s", cLiveCueListFileName, qPrintable(mScenesFolder));
    return path;
}

bool cSceneManagerIntermediate::RemoveCueFile(const QString& path) const
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    if (QFile::remove(path))
        return true;
    KV_ERR("Unable to delete file %s", qPrintable(path));
    return false;
}

void cSceneManagerIntermediate::ReadLiveCueList()
{
    const QString path = SyncFilePath(QLatin1String(cLiveCueListFileName));
    if (path.isEmpty() || !QFileInfo::exists(path))
    {
        mCueList.fill(NO_SCENE);
        CueListChanged();
        return;
    }
    tCueList list;
    if (!ReadCuelistFile(path, list))
    {
        mCueList.fill(NO_SCENE);
        return;
    }
    mCueList = list;
    CueListChanged();
}

void cSceneManagerIntermediate::WriteLiveCueList()
{
    const QString path = SyncFilePath(QLatin1String(cLiveCueListFileName));
    if (!path.isEmpty())
        WriteCuelistFile(path, mCueList);
}

// ---- messages ----

QString cSceneManagerIntermediate::ReadNameText(const cKVNetMessage& message, int offset, int maxBytes)
{
    const int end = std::min(int(message.mLength), offset + maxBytes);
    if (offset >= end)
        return QString();
    const char* text = reinterpret_cast<const char*>(message.Data() + offset);
    const int available = end - offset;
    const void* nul = std::memchr(text, 0, size_t(available));
    // A field that fills its whole width holds no room for the NUL: too long.
    if (!nul && available >= maxBytes)
        return QString();
    const int length = nul ? int(static_cast<const char*>(nul) - text) : available;
    return QString::fromLocal8Bit(text, length);
}

void cSceneManagerIntermediate::WriteNameField(cKVNetMessage& message, int offset, const QString& name)
{
    const QByteArray bytes = name.toLocal8Bit().left(SceneControllerCueFiles::cNameFieldSize - 1);
    std::memset(message.Data() + offset, 0, SceneControllerCueFiles::cNameFieldSize);
    std::memcpy(message.Data() + offset, bytes.constData(), size_t(bytes.size()));
}

void cSceneManagerIntermediate::InformNameField(eParameter parameter, const QString& name)
{
    mOutMessage.mMethod = Method(parameter);
    mOutMessage.SetLength(SceneControllerCueFiles::cNameFieldSize);
    WriteNameField(mOutMessage, 0, name);
    InformOut();
}

void cSceneManagerIntermediate::PutCueListInMessage(cKVNetMessage& message, const tCueList& list, int offset)
{
    message.SetLength(UWORD(offset + cCueListWireSize));
    for (int i = 0; i < cCueListLength; ++i)
        message.SetDataBufferUWORD(offset + 2 * i, list[size_t(i)]);
}

bool cSceneManagerIntermediate::TakeCueListFromMessage(const cKVNetMessage& message, int offset, tCueList& list)
{
    if (message.mLength != offset + cCueListWireSize)
    {
        KV_ERR("Cue list refused: %d bytes where %d were expected", int(message.mLength), offset + cCueListWireSize);
        return false;
    }
    tCueList taken;
    cKVNetReader in(message);
    in.Skip(offset);
    for (int i = 0; i < cCueListLength; ++i)
    {
        const UWORD entry = in.Word();
        if (entry >= MAX_SCENES && entry != NO_SCENE)
        {
            KV_ERR("Cue list refused: entry %d holds %d", i, int(entry));
            return false;
        }
        taken[size_t(i)] = entry;
    }
    list = taken;
    return true;
}

bool cSceneManagerIntermediate::SetCueListData(const cKVNetMessage& message, const QString& fileName, int offset)
{
    tCueList list;
    if (!TakeCueListFromMessage(message, offset, list))
        return false;
    if (IsLiveCueListName(fileName))
    {
        mCueList = list;
        WriteLiveCueList();
        CueListChanged();
        return true;
    }
    const QString path = CueFilePath(fileName);
    return !path.isEmpty() && WriteCuelistFile(path, list);
}

bool cSceneManagerIntermediate::HandleCueListCommand(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case SET_CUE_LIST_COMMAND:
        SetCueList(message);
        return true;
    case SEND_CUE_FILE_LIST_COMMAND:
        SyncCueFileList(message.mConnectionId, message.mSource);
        return true;
    case DOWNLOAD_CUE_FILE_COMMAND:
        DownloadCueListFile(message);
        return true;
    case UPLOAD_CUE_FILE_COMMAND:
        UploadCueListFile(message);
        return true;
    case LOAD_CUE_FILE_COMMAND:
    case SAVE_CUE_FILE_COMMAND:
    case DELETE_CUE_FILE_COMMAND:
        break;
    default:
        return false;
    }
    const QString name = ReadNameText(message, 0, SceneControllerCueFiles::cNameFieldSize);
    if (name.isNull())
    {
        KV_ERR("Cue list command %d refused: no name of at most %d characters", int(message.mMethod),
               StoredFileNames::cMaxNameLength);
        return true;
    }
    switch (message.mMethod)
    {
    case LOAD_CUE_FILE_COMMAND:
        // Announced only when something was loaded, so that the peer never
        // loads a list of that name that this side does not have.
        if (LoadCuelistFile(name))
            CueListFileStatusChanged(CUE_FILE_LOADED, name);
        break;
    case SAVE_CUE_FILE_COMMAND:
        SaveCuelistFile(name);
        break;
    default:
        if (!CueFilePath(name).isEmpty())
        {
            DeleteCuelistFile(name);
            CueListFileStatusChanged(CUE_FILE_DELETED, name);
        }
        break;
    }
    return true;
}

bool cSceneManagerIntermediate::HandleCueListParameter(cKVNetMessage& message)
{
    switch (message.mMethod - PARAMETER_BASE)
    {
    case CUE_LIST_SELECTED_PARAMETER:
        if (RequirePayload(message, 1, "cue list selected"))
            SetCueListSelected(message.GetDataBufferUBYTE(0));
        return true;
    case CUE_FILE_NAME_ADDED_PARAMETER:
    {
        if (!mPeerFound || message.mConnectionId != mPeerConnection || message.mSource != mPeerHandle)
        {
            KV_TRACE("Cue file name from %d/%d ignored: not the peer", int(message.mConnectionId),
                     int(message.mSource));
            return true;
        }
        const QString name = ReadNameText(message, 0, SceneControllerCueFiles::cNameFieldSize);
        if (name.isNull() || !StoredFileNames::IsValidName(name))
        {
            KV_ERR("Cue file name from the peer refused");
            return true;
        }
        RemoteAddCueFileToList(name);
        return true;
    }
    case CUE_FILE_STATUS_PARAMETER:
        CueFileStatusArrived(message);
        return true;
    default:
        return false;
    }
}

void cSceneManagerIntermediate::SetCueList(cKVNetMessage& message)
{
    tCueList list;
    if (!TakeCueListFromMessage(message, 0, list))
        return;
    mCueList = list;
    WriteLiveCueList();
    CueListChanged();
    CueListFileStatusChanged(CUE_FILE_CHANGED, QLatin1String(cLiveCueListFileName));
    if (!*mCueListDirty)
        SetCueListDirty(true);
}

void cSceneManagerIntermediate::CueListChanged()
{
    InformParameter(CUE_LIST_PARAMETER);
    if (!mCueListSelected)
        return;
    const UWORD position = mCueList[0] == NO_SCENE ? NO_SCENE : 0;
    SetCurrentAndGoSceneIndex(position, position, true);
}

// ---- selecting the cue list ----

void cSceneManagerIntermediate::SetCueListSelected(UBYTE selected)
{
    const bool on = selected != 0;
    if (on == mCueListSelected)
        return;
    const UWORD current = SceneIndexToNumber(mCurrentPosition);
    const UWORD go = SceneIndexToNumber(mGoPosition);
    mCueListSelected = on;
    InformParameter(CUE_LIST_SELECTED_PARAMETER);
    if (!on)
    {
        SetCurrentAndGoSceneIndex(current == NO_SCENE ? 0 : current, go == NO_SCENE ? 0 : go, true);
        return;
    }

    UWORD currentAt = NO_SCENE;
    UWORD goAt = NO_SCENE;
    bool empty = true;
    for (UWORD position = 0; position < cCueListLength && (currentAt == NO_SCENE || goAt == NO_SCENE); ++position)
    {
        const UWORD entry = mCueList[position];
        if (entry == NO_SCENE)
            continue;
        empty = false;
        const bool isCurrent = currentAt == NO_SCENE && entry == current;
        const bool isGo = goAt == NO_SCENE && entry == go;
        if (isCurrent && isGo)
        {
            currentAt = goAt = position;
            SetCurrentAndGoSceneIndex(position, position, true);
            continue;
        }
        if (isCurrent)
        {
            currentAt = position;
            SetCurrentSceneIndex(position, true);
        }
        if (isGo)
        {
            goAt = position;
            SetGoSceneIndex(position, true);
        }
    }
    if (empty)
        empty = std::all_of(mCueList.begin(), mCueList.end(), [](UWORD entry) { return entry == NO_SCENE; });
    if (empty)
        SetCurrentAndGoSceneIndex(NO_SCENE, NO_SCENE, true);
    else if (currentAt == NO_SCENE && goAt == NO_SCENE)
        SetCurrentAndGoSceneIndex(0, 0, true);
    else if (currentAt == NO_SCENE)
        SetCurrentSceneIndex(0, true);
    else if (goAt == NO_SCENE)
        SetGoSceneIndex(0, true);
}

// ---- saved cue lists ----

void cSceneManagerIntermediate::SetLoadedCueListName(const QString& name)
{
    const QByteArray bytes = name.toLocal8Bit().left(cCueListNameSize - 1);
    std::memset(mCueListName, 0, cCueListNameSize);
    std::memcpy(mCueListName, bytes.constData(), size_t(bytes.size()));
    InformParameter(LOADED_CUE_LIST_NAME_PARAMETER);
}

void cSceneManagerIntermediate::SetCueListDirty(bool dirty)
{
    *mCueListDirty = dirty ? 1 : 0;
    InformParameter(CUE_LIST_DIRTY_PARAMETER);
}

bool cSceneManagerIntermediate::LoadCuelistFile(const QString& name)
{
    const QString path = CueFilePath(name);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // Read first: a bad file leaves the live list and its file as they are.
    tCueList list;
    if (!ReadCuelistFile(path, list))
        return false;
    mCueList = list;
    WriteLiveCueList();
    CueListChanged();
    SetLoadedCueListName(name);
    SetCueListDirty(false);
    return true;
}

void cSceneManagerIntermediate::SaveCuelistFile(const QString& name)
{
    const QString path = CueFilePath(name);
    if (path.isEmpty())
        return;
    const bool existed = QFileInfo::exists(path);
    if (!WriteCuelistFile(path, mCueList))
        return;
    SetLoadedCueListName(name);
    SetCueListDirty(false);
    if (existed)
    {
        CueListFileStatusChanged(CUE_FILE_CHANGED, name);
        return;
    }
    if (std::find(mCueFileList.begin(), mCueFileList.end(), name) == mCueFileList.end())
        mCueFileList.push_back(name);
    InformNameField(CUE_FILE_NAME_ADDED_PARAMETER, name);
    CueListFileStatusChanged(CUE_FILE_ADDED, name);
}

void cSceneManagerIntermediate::DeleteCuelistFile(const QString& name)
{
    const QString path = CueFilePath(name);
    if (path.isEmpty())
        return;
    RemoveCueFile(path);
    if (QString::fromLocal8Bit(mCueListName) == name.left(cCueListNameSize - 1))
    {
        SetLoadedCueListName(QString());
        SetCueListDirty(false);
    }
    mCueFileList.erase(std::remove(mCueFileList.begin(), mCueFileList.end(), name), mCueFileList.end());
    SyncFS();
    InformNameField(CUE_FILE_DELETED_PARAMETER, name);
}

void cSceneManagerIntermediate::BuildCueFileList()
{
    mCueFileList.clear();
    const QString extension = QLatin1String(CuelistExtension);
    const QStringList files =
        QDir(mScenesFolder).entryList(QStringList(QLatin1String(CUE_FILE_FILTER)), QDir::Files, QDir::Name);
    for (const QString& file : files)
    {
        // The filter ignores case; the path is built with the extension as written.
        if (!file.endsWith(extension))
            continue;
        const QString name = file.left(file.size() - extension.size());
        if (!StoredFileNames::IsValidName(name))
        {
            KV_ERR("Cue list file \"%s\" not listed: its name is refused", file.toLocal8Bit().constData());
            continue;
        }
        mCueFileList.push_back(name);
    }
    ReSyncCueFileList();
}

void cSceneManagerIntermediate::ReSyncCueFileList()
{
    InformEmpty(CUE_FILE_LIST_CLEARED_PARAMETER);
    for (const QString& name : mCueFileList)
        InformNameField(CUE_FILE_NAME_ADDED_PARAMETER, name);
}

void cSceneManagerIntermediate::SyncCueFileList(UWORD connectionId, UWORD handle)
{
    for (const QString& name : mCueFileList)
    {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mSource = GetHandle();
        mOutMessage.mMethod = Method(CUE_FILE_NAME_ADDED_PARAMETER);
        mOutMessage.SetLength(SceneControllerCueFiles::cNameFieldSize);
        WriteNameField(mOutMessage, 0, name);
        SyscallSendMessage(mOutMessage);
    }
}

void cSceneManagerIntermediate::CuelistFilesRestored(const QString& name, bool dirty)
{
    ReadLiveCueList();
    CueListFileStatusChanged(CUE_FILE_CHANGED, QLatin1String(cLiveCueListFileName));
    BuildCueFileList();
    const std::vector<QString> listed = mCueFileList;
    for (const QString& file : listed)
        CueListFileStatusChanged(CUE_FILE_CHANGED, file);
    // The show's loaded name is shown only when it could name a cue list.
    const QString loaded = name.left(StoredFileNames::cMaxNameLength);
    if (!loaded.isEmpty() && !StoredFileNames::IsValidName(loaded))
        KV_ERR("Restored cue list name refused");
    SetLoadedCueListName(StoredFileNames::IsValidName(loaded) ? loaded : QString());
    SetCueListDirty(dirty);
}

void cSceneManagerIntermediate::LastCuelistFileNameChanged(bool dirty)
{
    InformParameter(LOADED_CUE_LIST_NAME_PARAMETER);
    SetCueListDirty(dirty);
}

// ---- the cue-file status ----

void cSceneManagerIntermediate::CueListFileStatusChanged(eCueFileAction action, const QString& name)
{
    if (mPeerFound)
    {
        switch (action)
        {
        case CUE_FILE_ADDED:
        case CUE_FILE_CHANGED:
            AddCueListToSyncQueue(name, SYNC_UPLOAD);
            if (!mSyncRunning)
            {
                mSyncRunning = true;
                SyncRemoteCueFileLists(nullptr);
            }
            return;
        case CUE_FILE_DELETED:
        case CUE_FILE_LOADED:
            break;
        default:
            KV_ERR("Unhandled  eCueFileAction %d", int(action));
            return;
        }
    }
    mOutMessage.mMethod = Method(CUE_FILE_STATUS_PARAMETER);
    mOutMessage.SetLength(1 + SceneControllerCueFiles::cNameFieldSize);
    mOutMessage.SetDataBufferUBYTE(0, action);
    WriteNameField(mOutMessage, 1, name);
    InformOut();
}

void cSceneManagerIntermediate::CueFileStatusArrived(cKVNetMessage& message)
{
    if (!IsLinkedCuePeer(message))
    {
        cYKBoxIdentificationBase::RefuseSender(message, GetName(), "cue file status", "not the linked peer");
        return;
    }
    if (!RequirePayload(message, 2, "cue file status"))
        return;
    const UBYTE action = message.GetDataBufferUBYTE(0);
    const QString name = ReadNameText(message, 1, SceneControllerCueFiles::cNameFieldSize);
    if (name.isNull() || (!IsLiveCueListName(name) && !StoredFileNames::IsValidName(name)))
    {
        KV_ERR("Cue file status %d refused: bad name", int(action));
        return;
    }
    switch (action)
    {
    case CUE_FILE_ADDED:
    case CUE_FILE_CHANGED:
        AddCueListToSyncQueue(name, SYNC_DOWNLOAD);
        if (!mSyncRunning && mPeerFound)
        {
            if (!IsLiveCueListName(name))
                mLoadAfterDownload = true;
            mSyncRunning = true;
            SyncRemoteCueFileLists(nullptr);
        }
        break;
    case CUE_FILE_DELETED:
        if (!IsLiveCueListName(name))
            DeleteCuelistFile(name);
        break;
    case CUE_FILE_LOADED:
        if (!IsLiveCueListName(name))
            LoadCuelistFile(name);
        break;
    default:
        KV_ERR("Unhandled  eCueFileAction %d", int(action));
        break;
    }
}

// ---- the peer ----

void cSceneManagerIntermediate::NoteCueStatusLink(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    sSubscribeRecord record;
    if (!record.ReadRemoval(reader))
        return;
    const UWORD method = Method(CUE_FILE_STATUS_PARAMETER);
    if (record.mSourceMethod != method || record.mDestinationMethod != method)
        return;
    const std::pair<UWORD, UWORD> subscriber(record.mConnectionId, record.mHandle);
    if (message.mMethod != M_OBJECT_ADD_TO_INFORM_LIST)
    {
        mCueStatusLinks.erase(subscriber);
        return;
    }
    mCueStatusLinks.insert(subscriber);
    // The peer follows our status now, and the link's other half reached it
    // before: it will take our transfers as coming from its linked peer.
    if (mPeerLinkPending && mPeerFound && record.mConnectionId == mPeerConnection && record.mHandle == mPeerHandle)
    {
        mPeerLinkPending = false;
        StartPeerSync();
    }
}

bool cSceneManagerIntermediate::IsLinkedCuePeer(const cKVNetMessage& message) const
{
    if (mPeerFound)
        return message.mConnectionId == mPeerConnection && message.mSource == mPeerHandle;
    // The side that was sought: the object that linked its cue-file status
    // with ours both ways (it follows ours, and we follow one of its).
    return mCueStatusLinks.count({message.mConnectionId, message.mSource}) != 0 &&
           GetDeleteListCount(message.mConnectionId, message.mSource) != 0;
}

void cSceneManagerIntermediate::SetRemoteSceneManagerIntermediate(const char* peerName, bool localIsMaster)
{
    if (peerName && peerName[0])
    {
        if (std::strlen(peerName) >= size_t(cSeekObject::cNameSize))
        {
            KV_ERR("Remote Scene Manager Intermediate name refused");
            return;
        }
        mPeerName = peerName;
        mLocalIsMaster = localIsMaster;
        if (IsSeekPending())
            AbandonSeek();
        mPeerSeekPending = true;
        SeekObject(peerName);
        return;
    }
    mPeerName.clear();
    mPeerConnection = KVNet::cNoConnection;
    mPeerHandle = KVNet::cNoHandle;
    mSyncRunning = false;
    mPeerSeekPending = false;
    mPeerFound = false;
    mPeerLinkPending = false;
    mLocalIsMaster = false;
    // What was queued for this peer is not sent to the next one.
    mSyncQueue.clear();
    mLoadAfterDownload = false;
    mSyncAwaitingAnswer = false;
    mSyncWait = 0;
}

void cSceneManagerIntermediate::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (!mPeerSeekPending || !name || mPeerName != name)
    {
        KV_ERR("FoundObject in Incorrect State: %s", name ? name : "");
        return;
    }
    mPeerSeekPending = false;
    if (connectionId == KVNet::cNoConnection || handle == KVNet::cNoHandle)
    {
        KV_ERR("Seek Remote Scene Manager Intermediate Failed");
        return;
    }
    mPeerFound = true;
    mPeerConnection = connectionId;
    mPeerHandle = handle;
    const UWORD status = Method(CUE_FILE_STATUS_PARAMETER);
    mPeerLinkPending = true;
    CreateAssignmentsUtility(mPeerName.c_str(), status, GetName(), status, true, 0, 0);
}

void cSceneManagerIntermediate::StartPeerSync()
{
    const QString live = QLatin1String(cLiveCueListFileName);
    if (mLocalIsMaster)
    {
        AddCueListToSyncQueue(live, SYNC_UPLOAD);
        for (const QString& file : mCueFileList)
            AddCueListToSyncQueue(file, SYNC_UPLOAD);
        mSyncRunning = true;
        SyncRemoteCueFileLists(nullptr);
        return;
    }
    AddCueListToSyncQueue(live, SYNC_DOWNLOAD);
    mSyncRunning = true;
    SyncRemoteCueFileLists(nullptr);
    mOutMessage.mSource = GetHandle();
    SendEmptyMessage(mPeerConnection, mPeerHandle, SEND_CUE_FILE_LIST_COMMAND);
}

void cSceneManagerIntermediate::RemoteAddCueFileToList(const QString& name)
{
    AddCueListToSyncQueue(name, SYNC_DOWNLOAD);
    if (!mSyncRunning)
    {
        mSyncRunning = true;
        SyncRemoteCueFileLists(nullptr);
    }
}

void cSceneManagerIntermediate::AddCueListToSyncQueue(const QString& fileName, eSyncDirection direction)
{
    if (!mPeerFound)
        return;
    if (!IsLiveCueListName(fileName) && !StoredFileNames::IsValidName(fileName))
    {
        KV_ERR("Cue list \"%.40s\" not synchronised: its name is refused", fileName.toLocal8Bit().constData());
        return;
    }
    // Each name once; the front may be on its way already, so a later change
    // of it is queued behind it.
    const auto from = mSyncQueue.begin() + ((mSyncAwaitingAnswer && !mSyncQueue.empty()) ? 1 : 0);
    const auto queued = std::find_if(from, mSyncQueue.end(),
                                     [&fileName](const sCueSyncEntry& entry) { return entry.mFileName == fileName; });
    if (queued != mSyncQueue.end())
    {
        queued->mDirection = direction;
        return;
    }
    mSyncQueue.push_back({fileName, direction});
}

// ---- the synchronisation ----

bool cSceneManagerIntermediate::HandleCueSyncReply(cKVNetMessage& message)
{
    if (!mSyncRunning || !mSyncAwaitingAnswer || !mPeerFound || message.mConnectionId != mPeerConnection ||
        message.mSource != mPeerHandle)
        return false;
    SyncRemoteCueFileLists(&message);
    return true;
}

void cSceneManagerIntermediate::SyncRemoteCueFileLists(cKVNetMessage* answer)
{
    if (answer && !mSyncQueue.empty())
    {
        mSyncAwaitingAnswer = false;
        mSyncWait = 0;
        const sCueSyncEntry entry = mSyncQueue.front();
        const bool ok = answer->mMethod == M_REPLY_OK;
        if (entry.mDirection == SYNC_UPLOAD)
        {
            if (!ok)
            {
                CueSyncFailed(entry.mFileName, true);
                return;
            }
            mSyncQueue.pop_front();
        }
        else
        {
            if (!ok || !SetCueListData(*answer, entry.mFileName, 0))
            {
                CueSyncFailed(entry.mFileName, false);
                return;
            }
            mSyncQueue.pop_front();
            if (mLoadAfterDownload)
            {
                mLoadAfterDownload = false;
                if (!IsLiveCueListName(entry.mFileName))
                    LoadCuelistFile(entry.mFileName);
            }
        }
    }
    SendFrontOfCueSyncQueue();
}

void cSceneManagerIntermediate::SendFrontOfCueSyncQueue()
{
    while (!mSyncQueue.empty() && mPeerFound)
    {
        const sCueSyncEntry& entry = mSyncQueue.front();
        mOutMessage.mConnectionId = mPeerConnection;
        mOutMessage.mDestination = mPeerHandle;
        mOutMessage.mSource = GetHandle();
        if (entry.mDirection == SYNC_DOWNLOAD)
        {
            mOutMessage.mMethod = DOWNLOAD_CUE_FILE_COMMAND;
            mOutMessage.SetLength(SceneControllerCueFiles::cNameFieldSize);
            WriteNameField(mOutMessage, 0, entry.mFileName);
        }
        else
        {
            tCueList list = mCueList;
            if (!IsLiveCueListName(entry.mFileName))
            {
                const QString path = CueFilePath(entry.mFileName);
                if (path.isEmpty() || !ReadCuelistFile(path, list))
                {
                    // Nothing to send for it; the others still go.
                    KV_ERR("Sync of Cue List %s Failed", entry.mFileName.toLocal8Bit().constData());
                    mSyncQueue.pop_front();
                    continue;
                }
            }
            mOutMessage.mMethod = UPLOAD_CUE_FILE_COMMAND;
            PutCueListInMessage(mOutMessage, list, SceneControllerCueFiles::cNameFieldSize);
            WriteNameField(mOutMessage, 0, entry.mFileName);
        }
        mSyncAwaitingAnswer = true;
        mSyncWait = cCueSyncWaitTicks;
        SyscallSendMessage(mOutMessage);
        return;
    }
    mSyncRunning = false;
    mSyncAwaitingAnswer = false;
    if (mSyncQueue.empty())
        BuildCueFileList();
}

void cSceneManagerIntermediate::CueSyncFailed(const QString& fileName, bool dropQueue)
{
    KV_ERR("Sync of Cue List %s Failed", fileName.toLocal8Bit().constData());
    if (dropQueue)
        mSyncQueue.clear();
    mSyncRunning = false;
    mSyncAwaitingAnswer = false;
    mSyncWait = 0;
}

void cSceneManagerIntermediate::CueSyncTick()
{
    if (!mSyncAwaitingAnswer || mSyncWait <= 0 || --mSyncWait > 0)
        return;
    KV_ERR("The peer did not answer the cue list transfer");
    const bool upload = !mSyncQueue.empty() && mSyncQueue.front().mDirection == SYNC_UPLOAD;
    CueSyncFailed(mSyncQueue.empty() ? QString() : mSyncQueue.front().mFileName, upload);
}

// ---- the peer's side ----

void cSceneManagerIntermediate::DownloadCueListFile(cKVNetMessage& message)
{
    if (!IsLinkedCuePeer(message))
    {
        cYKBoxIdentificationBase::RefuseSender(message, GetName(), "cue list download", "not the linked peer");
        ReplyFail(message);
        return;
    }
    const QString name = ReadNameText(message, 0, SceneControllerCueFiles::cNameFieldSize);
    tCueList list = mCueList;
    bool known = !name.isNull() && IsLiveCueListName(name);
    if (!name.isNull() && !known && std::find(mCueFileList.begin(), mCueFileList.end(), name) != mCueFileList.end())
    {
        const QString path = CueFilePath(name);
        known = !path.isEmpty() && ReadCuelistFile(path, list);
    }
    if (!known)
    {
        KV_ERR("Cue list download refused: no cue list of that name");
        ReplyFail(message);
        return;
    }
    PrepareReply(message, cCueListWireSize);
    PutCueListInMessage(mOutMessage, list, 0);
    SyscallSendMessage(mOutMessage);
}

void cSceneManagerIntermediate::UploadCueListFile(cKVNetMessage& message)
{
    if (!IsLinkedCuePeer(message))
    {
        cYKBoxIdentificationBase::RefuseSender(message, GetName(), "cue list upload", "not the linked peer");
        ReplyFail(message);
        return;
    }
    const QString name = ReadNameText(message, 0, SceneControllerCueFiles::cNameFieldSize);
    const bool live = !name.isNull() && IsLiveCueListName(name);
    if (name.isNull() || (!live && !StoredFileNames::IsValidName(name)))
    {
        KV_ERR("Cue list upload refused: bad name");
        ReplyFail(message);
        return;
    }
    if (!SetCueListData(message, name, SceneControllerCueFiles::cNameFieldSize))
    {
        ReplyFail(message);
        return;
    }
    if (!live)
    {
        BuildCueFileList();
        LoadCuelistFile(name);
    }
    PrepareReply(message, 0);
    SyscallSendMessage(mOutMessage);
}
