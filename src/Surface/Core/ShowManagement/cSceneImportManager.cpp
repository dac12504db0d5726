/*
 * Unpacks a stored show into a temporary folder, publishes its scene headers and hands chosen
 * scenes to the host. A load command queues a path and a worker job; LoadShow runs it and stores
 * the result, and a message the object sends to itself lets LoadShowResponseReady answer on the
 * message pump. ImportScene later reads from the same folder, so an import command goes ahead only
 * when the last load succeeded and none is unanswered. Both threads share the queues, the headers
 * and the result under mLock.
 */
#include "Surface/Core/ShowManagement/cSceneImportManager.h"

#include "Common/Archive/cArchiveManager.h"
#include "Common/Qt/cFileWorker.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/DiskUtilities.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "Surface/Core/ShowManagement/ShowArchiveLayout.h"
#include "Surface/Core/ShowManagement/cSceneArchiverRestorer.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

cSceneImportManager::cSceneImportManager(cZEMSceneStorageManager* store, iSceneImportHost& host)
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
    , mStore(store)
    , mHost(host)
    , mLoader(std::make_unique<cFileWorker>())
{
    // The list is full from the start and is only ever swapped for another full one, so sending
    // can index it by scene number without a check.
    mHeaders.reserve(cNumberOfScenes);
    for (UWORD scene = 0; scene < cNumberOfScenes; ++scene)
        mHeaders.push_back(std::make_unique<cSceneHeader>());
    RemoveTempSceneImportDir();
}

cSceneImportManager::~cSceneImportManager()
{
    // A load under way ends first; its message finds no one.
    mLoader.reset();
    // Comes after the worker has ended, as a load under way still uses this object's handle to
    // post its message.
    Unregister();
}

int cSceneImportManager::LoadsUnanswered() const
{
    QMutexLocker lock(&mLock);
    return mLoadsUnanswered;
}

void cSceneImportManager::RemoveTempSceneImportDir()
{
    // Also runs on the worker before each extraction, so that no scene file of the show opened
    // before is left among the new ones.
    const QString folder = cFileLocations::TempSceneImportDirectory();
    if (QFileInfo::exists(folder))
        RecursivelyRemoveDirectory(folder);
}

QString cSceneImportManager::GetSceneFileName(const char* prefix, UWORD scene)
{
    // The two parts are joined as they stand; no separator is added.
    return cFileLocations::SceneImportScenesDirectory() + cSceneArchiverRestorer::SceneFileName(prefix, scene);
}

QString cSceneImportManager::GetDedodUriSceneFileName(UWORD scene)
{
    return GetSceneFileName(cSceneArchiverRestorer::cDedodUriPrefix, scene);
}

QString cSceneImportManager::GetSurfaceSceneFileName(UWORD scene)
{
    return GetSceneFileName(cSceneArchiverRestorer::cSurfacePrefix, scene);
}

bool cSceneImportManager::IsFromLocalOrUnit(const cKVNetMessage& message) const
{
    // Load and import both pass here before their contents are read. A sender turned away gets no
    // answer, and its load is not counted.
    return cYKBoxIdentificationBase::MayChangeSettings(message, GetName(),
                                                       "scene import command " + std::to_string(message.mMethod));
}

void cSceneImportManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case eLoadShow:
    {
        if (!IsFromLocalOrUnit(message))
            return;
        sShowKey key;
        // An unreadable key or an unlisted show gives an empty path. It is queued all the same:
        // ExtractShow turns it into a disk error, so the request is still answered in its turn.
        const QString path = sShowKey::ReadShowKeyFromMessage(message, key) ? mHost.GetShowFilePath(key) : QString();
        {
            // Path and count change together, before the worker is given the job. The job then
            // finds its path waiting, and imports are refused from this moment until the answer is
            // sent.
            QMutexLocker lock(&mLock);
            mPendingLoads.push_back(path);
            ++mLoadsUnanswered;
        }
        // Each job takes one path from the front of the queue, so there must be one Run for each
        // path queued.
        mLoader->Run([this] { LoadShow(); });
        return;
    }
    // The message carries no result itself; that waits in mFinishedLoads.
    case eLoadFinished:
        // Only this object sends it to itself.
        if (message.mConnectionId == KVNet::cLocalConnection && message.mSource == GetHandle())
            LoadShowResponseReady();
        return;
    case eImport:
    {
        if (!IsFromLocalOrUnit(message) || !RequirePayload(message, cImportLength, "scene import"))
            return;
        bool usable = false;
        {
            QMutexLocker lock(&mLock);
            // The result alone is not enough. If show A loaded well and show B is still waiting,
            // mLoadResult is still A's success, but the count of 1 refuses the import. Loads are
            // queued on this same thread, so none can begin while ImportScene reads the folder,
            // even with the lock released.
            usable = mLoadsUnanswered == 0 && mLoadResult == eLoadShowOK;
        }
        if (!usable)
            KV_ERR("Scene import refused: no show is open");
        cKVNetReader in(message);
        // The scene in the opened show comes first, then the current scene to be replaced.
        const UWORD source = in.Word();
        const UWORD target = in.Word();
        SendImportSceneResponse(usable ? ImportScene(source, target) : eImportSceneDiskError);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
    }
}

// ---- loading a show, on the worker ----

void cSceneImportManager::LoadShow()
{
    QString path;
    {
        // Held only to take the path. Unpacking is slow, and the message pump needs the same lock
        // to queue further loads.
        QMutexLocker lock(&mLock);
        if (mPendingLoads.empty())
            return;
        path = mPendingLoads.front();
        mPendingLoads.pop_front();
    }
    eLoadShowResult result = ExtractShow(path);
    if (result == eLoadShowOK)
        result = GetSceneHeaders();
    {
        // The result is stored before the message is posted, so the message pump finds it when the
        // message arrives.
        QMutexLocker lock(&mLock);
        mLoadResult = result;
        mFinishedLoads.push_back(result);
    }
    PostLoadShowResponseReady();
}

eLoadShowResult cSceneImportManager::ExtractShow(const QString& archivePath)
{
    if (archivePath.isEmpty() || !QFileInfo(archivePath).isFile())
    {
        KV_ERR("Unable to find show: \"%s\"", qPrintable(archivePath));
        return eLoadShowDiskError;
    }
    // The old folder goes only once the new archive is known to exist. Every failure from here on
    // leaves no usable show, and the stored result then blocks imports.
    RemoveTempSceneImportDir();
    const QString folder = cFileLocations::TempSceneImportDirectory();
    if (!QDir().mkpath(folder))
    {
        KV_ERR("Unable to create directory \"%s\"", qPrintable(folder));
        return eLoadShowDiskError;
    }
    if (!ShowArchiveLayout::ExtractShowArchive(archivePath, folder))
        return eLoadShowDiskError;
    return CheckShowVersion();
}

eLoadShowResult cSceneImportManager::CheckShowVersion()
{
    UBYTE version = 0;
    const QString folder = cFileLocations::SceneImportShowDirectory();
    switch (ShowArchiveLayout::ReadVersionFile(folder, version))
    {
    case ShowArchiveLayout::eVersionFileRead::eMissing:
        KV_ERR("Could not open file %s", qPrintable(folder + ShowArchiveLayout::cVersionFileName));
        return eLoadShowDiskError;
    case ShowArchiveLayout::eVersionFileRead::eUnreadable:
        return eLoadShowDiskError;
    case ShowArchiveLayout::eVersionFileRead::eRead:
        break;
    }
    // A version that was read but is not accepted has its own result, so the asker can tell it
    // from a failed read.
    return ShowArchiveLayout::IsValidShowVersion(version) ? eLoadShowOK : eLoadShowInvalidVersion;
}

eLoadShowResult cSceneImportManager::GetSceneHeaders()
{
    // Read into fresh headers; they replace the list only when all are read.
    std::vector<std::unique_ptr<cSceneHeader>> headers;
    headers.reserve(cNumberOfScenes);
    for (UWORD scene = 0; scene < cNumberOfScenes; ++scene)
    {
        const QString path = GetDedodUriSceneFileName(scene);
        if (!ExtractScene(path))
            return eLoadShowDiskError;
        // The file is unpacked, read and deleted before the next one is begun, so the unpacked
        // scenes do not pile up on the disk. ReadScene unpacks it again if it is imported.
        const QFileInfo info(path);
        QFile file(path);
        // isFile() follows links, so a link to a file would pass it; isSymLink() is what turns it
        // down.
        if (info.isSymLink() || !info.isFile() || !file.open(QIODevice::ReadOnly))
        {
            KV_ERR("Unable to open file: \"%s\"", qPrintable(path));
            return eLoadShowDiskError;
        }
        headers.push_back(std::make_unique<cSceneHeader>());
        // The outcome is kept rather than returned at once, so that the file is closed and deleted
        // after a failed read too.
        const bool read = cZEMSceneStorageManager::LoadSceneHeader(scene, file, *headers.back());
        file.close();
        QFile::remove(path);
        if (!read)
            return eLoadShowDiskError;
    }
    // Declared after headers, so the lock is released first and the old headers, now in the local
    // list, are destroyed outside it.
    QMutexLocker lock(&mLock);
    std::swap(headers, mHeaders);
    return eLoadShowOK;
}

bool cSceneImportManager::ExtractScene(const QString& path)
{
    switch (cSceneArchiverRestorer::UnpackSceneFile(path))
    {
    case cSceneArchiverRestorer::eSceneUnpack::eUnpacked:
        return true;
    case cSceneArchiverRestorer::eSceneUnpack::eNoArchive:
        KV_ERR("File Doesn't exist \"%s\"",
               qPrintable(cArchiveManager::ArchivePathWithSuffix(path, cArchiveManager::eCompressionGzip)));
        return false;
    case cSceneArchiverRestorer::eSceneUnpack::eRefused:
        break;
    }
    return false;
}

void cSceneImportManager::PostLoadShowResponseReady()
{
    cKVNetMessage message(0);
    // EntrypointMessage accepts the message only with the local connection and this object's own
    // handle as source, so both must be set.
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = eLoadFinished;
    // Any thread may send; the dispatch lock is not taken, as the owner may
    // hold it while it waits for this thread to end.
    SyscallSendMessage(message);
}

void cSceneImportManager::LoadShowResponseReady()
{
    // Held until everything is sent: a worker finishing the next load must wait to swap mHeaders
    // while they are being read here.
    QMutexLocker lock(&mLock);
    if (mFinishedLoads.empty())
        return;
    // Each load is answered with its own result, in the order asked.
    const eLoadShowResult result = mFinishedLoads.front();
    mFinishedLoads.pop_front();
    if (mLoadsUnanswered > 0)
        --mLoadsUnanswered;
    // The headers go out before the result, so a subscriber told of success has already been sent
    // them. A failed load sends the result alone.
    if (result == eLoadShowOK)
        for (UWORD scene = 0; scene < cNumberOfScenes; ++scene)
            SendSceneHeader(scene, *mHeaders[scene]);
    SendLoadShowResponse(result);
}

void cSceneImportManager::SendSceneHeader(UWORD scene, const cSceneHeader& header)
{
    header.CreateKVNetMessage(mOutMessage);
    // The method number tells the receiver which scene it is: scene 3 goes out as eFirstHeader +
    // 3. It is set after the header has filled the message, which is reused for every scene.
    mOutMessage.mMethod = UWORD(eFirstHeader + scene);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    InformOtherObjects(mOutMessage);
}

void cSceneImportManager::SendLoadShowResponse(eLoadShowResult result)
{
    InformSubscribersUBYTE(eLoadResult, result);
}

void cSceneImportManager::SendImportSceneResponse(eImportSceneResult result)
{
    InformSubscribersUBYTE(eImportResult, result);
}

// ---- importing a scene, on the message pump ----

bool cSceneImportManager::ReadScene(const QString& path, cScene& scene)
{
    if (!ExtractScene(path))
        return false;
    const QFileInfo info(path);
    QFile file(path);
    if (info.isSymLink() || !info.isFile() || !file.open(QIODevice::ReadOnly))
    {
        KV_ERR("Unable to open file: \"%s\"", qPrintable(path));
        return false;
    }
    // Engine and surface scenes share this path through the base class; the object passed in must
    // match the kind of file.
    const bool read = cZEMSceneStorageManager::LoadScene(file, scene);
    file.close();
    QFile::remove(path);
    return read;
}

eImportSceneResult cSceneImportManager::ImportScene(UWORD source, UWORD destination)
{
    // The user's scenes only: not the current settings or any other.
    if (source >= cNumberOfScenes || destination >= cNumberOfScenes)
    {
        KV_ERR("Scene import from %d to %d refused: scenes 1 to %d only", int(source), int(destination),
               int(cNumberOfScenes));
        return eImportSceneDiskError;
    }
    // Only the destination matters, since the source is just read. Asked before any file is
    // unpacked, so a locked scene costs no disk work.
    if (mHost.GetSceneLocked(destination))
        return eImportSceneLocked;
    cDedodUriScene dedodUriScene;
    if (!ReadScene(GetDedodUriSceneFileName(source), dedodUriScene))
        return eImportSceneDiskError;
    // Done on the copy just read, before the host gets it; the surface scene is passed on as read.
    SceneRecords::RemoveEmbeddedSceneRecalls(dedodUriScene);
    cSurfaceScene surfaceScene;
    // Both halves are read before the host is given either, so a bad surface file leaves the
    // destination as it was.
    if (!ReadScene(GetSurfaceSceneFileName(source), surfaceScene))
        return eImportSceneDiskError;
    if (!mHost.ImportScene(destination, dedodUriScene, surfaceScene))
    {
        KV_ERR("Could not get SceneManagerIntermediate");
        return eImportSceneDiskError;
    }
    return eImportSceneOK;
}
