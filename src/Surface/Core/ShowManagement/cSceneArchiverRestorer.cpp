/*
 * Moves a show's scenes between the scene controller and one packed file per scene, driven by the
 * controller's events rather than by a loop. In a store, Archive posts the first fetch of each
 * side, and each SceneReceived writes its scene, posts the next fetch and queues the bytes to
 * cSceneCompressionHelper; the store is done when the helper's count reaches cSceneFiles. In a
 * recall, each SceneSet hands over the scene already waiting in its side's buffer and then reads
 * the next file into it. mMode decides which events count and mRestoreFinished turns the rest of a
 * recall into no-ops. SectionTick repeats whatever request a side has marked mRefused.
 */
#include "Surface/Core/ShowManagement/cSceneArchiverRestorer.h"

#include "Common/Archive/cArchiveManager.h"
#include "Surface/Core/ShowManagement/ShowArchiveLayout.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace SceneArchiverRestorerFiles
{
// The width of the text of the highest scene number, 500.
constexpr int cSceneNumberWidth = 3;

// Read, write and execute for the owner, read and execute for everyone else (0755), set on an
// extracted scene file whatever mode the extraction left it with.
const QFileDevice::Permissions cExtractedPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

QString CompressedPath(const QString& path)
{
    return cArchiveManager::ArchivePathWithSuffix(path, cArchiveManager::eCompressionGzip);
}

// True when archivePath holds exactly the one file fileName.
bool HoldsOnly(const QString& archivePath, const QString& fileName)
{
    // Comparing whole lists refuses an empty archive, a second entry and a single entry of another
    // name alike.
    return cArchiveManager::GetFileList(archivePath) == QStringList(fileName);
}
} // namespace SceneArchiverRestorerFiles

// ---- the compressor ----

cSceneCompressionHelper::cSceneCompressionHelper()
{
    // Both signals are queued, so an emit returns at once and the slot runs later from the event
    // loop of the thread this object lives in. They share one queue: an abort runs after the
    // scenes requested before it.
    connect(this, &cSceneCompressionHelper::CompressScene, this, &cSceneCompressionHelper::PerformSceneCompression,
            Qt::QueuedConnection);
    connect(this, &cSceneCompressionHelper::AbortSceneCompression, this,
            &cSceneCompressionHelper::SceneCompressionAborted, Qt::QueuedConnection);
}

bool cSceneCompressionHelper::AreAllScenesCompressed() const
{
    // At least, not equal: the count also gets here when SceneCompressionAborted sets it to the
    // full number at once.
    return mScenesHandled.load() >= cSceneArchiverRestorer::cSceneFiles;
}

void cSceneCompressionHelper::StartCompressingScenes()
{
    // Runs before the first scene of a store is requested. Setting the count to 0 is what makes
    // IsArchiveDone false again after an earlier store.
    std::lock_guard<std::mutex> lock(mHeldMutex);
    mHeld.clear();
    mHeldBytes = 0;
    mLastHeldData.clear();
    mScenesHandled = 0;
}

cArchiveManager::tHeldFiles cSceneCompressionHelper::TakeHeldFiles()
{
    std::lock_guard<std::mutex> lock(mHeldMutex);
    // mHeldBytes is not lowered here: the bound applies to all that one store has held, and starts
    // afresh in StartCompressingScenes.
    return std::move(mHeld);
}

bool cSceneCompressionHelper::HoldOrWrite(const QString& path, cArchiveManager::sHeldFile packed)
{
    // Data shared with the file before it (an empty slot after an empty
    // slot) costs nothing more.
    const bool shared = packed.mData.constData() == mLastHeldData.constData();
    // Two packed files share data when their byte arrays point at the same buffer. With a head of
    // 600 bytes and data of 2000, the first file costs 2600 and an identical one right after it
    // costs 600.
    const qint64 cost = packed.mHead.size() + (shared ? 0 : packed.mData.size());
    if (mHeldBytes + cost <= cHeldBytesMost)
    {
        mHeldBytes += cost;
        // Keeping a reference also keeps the buffer alive, so its address cannot be reused by
        // other data and an equal pointer really means the same data. It has to be taken before
        // packed is moved into the map below.
        mLastHeldData = packed.mData;
        packed.mModified = QDateTime::currentSecsSinceEpoch();
        // Only the map is shared with the thread that takes the files, so only the insertion is
        // under the lock.
        std::lock_guard<std::mutex> lock(mHeldMutex);
        mHeld[path] = std::move(packed);
        return true;
    }
    // Over the bound the file goes to disk. mLastHeldData stays that of the last file held, and a
    // later, smaller file may still fit and be held.
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(packed.mHead) == packed.mHead.size() &&
                         file.write(packed.mData) == packed.mData.size() && file.flush();
    file.close();
    // The error is looked at again after close, because closing can fail too. A partial archive is
    // removed, so that a recall does not find it and refuse it.
    if (written && file.error() == QFileDevice::NoError)
        return true;
    KV_ERR("Could not write scene archive %s", qPrintable(path));
    QFile::remove(path);
    return false;
}

void cSceneCompressionHelper::PerformSceneCompression(QString fileName, QByteArray bytes)
{
    using namespace SceneArchiverRestorerFiles;
    // The plain file goes only once its packed form is whole: a show may
    // hold either, never neither.
    cArchiveManager::sHeldFile packed;
    // The entry is packed under the bare file name, which is the name HoldsOnly expects at recall.
    // The plain file is removed only when both steps have succeeded.
    if (mPacker.Pack(QFileInfo(fileName).fileName(), bytes, packed.mHead, packed.mData) &&
        HoldOrWrite(CompressedPath(fileName), std::move(packed)))
    {
        QFile::remove(fileName);
    }
    else
    {
        KV_ERR("Could not compress scene file %s; it is kept unpacked", qPrintable(fileName));
        // A scene the same as the one before it was not written out.
        QFile plain(fileName);
        // An existing plain file is the copy to keep. Only when there is none are the bytes
        // written here, and if that fails too the scene is counted as not written, for SectionTick
        // to record.
        if (!plain.exists() &&
            !(plain.open(QIODevice::WriteOnly) && plain.write(bytes) == bytes.size() && plain.flush()))
        {
            KV_ERR("Could not write to file %s", qPrintable(fileName));
            ++mScenesNotWritten;
        }
    }
    // Counted whatever the outcome, since IsArchiveDone waits for the full number; a failed scene
    // left out would keep the store from ending. It follows the count of scenes not written, so a
    // failure is noted before its scene counts as handled.
    ++mScenesHandled;
}

void cSceneCompressionHelper::SceneCompressionAborted()
{
    {
        // The lock covers only the map; the two members reset after it belong to this thread.
        std::lock_guard<std::mutex> lock(mHeldMutex);
        mHeld.clear();
    }
    mHeldBytes = 0;
    mLastHeldData.clear();
    // The full count makes IsArchiveDone true, so an aborted store ends instead of waiting for
    // scenes that will not come.
    mScenesHandled = cSceneArchiverRestorer::cSceneFiles;
}

// ---- the section ----

cSceneArchiverRestorer::cSceneArchiverRestorer(iShowSceneController& controller)
    : mController(controller)
    , mCompressor(std::make_unique<cSceneCompressionHelper>())
    , mDedodUriBuffer(std::make_unique<cDedodUriScene>())
    , mSurfaceBuffer(std::make_unique<cSurfaceScene>())
{
}

cSceneArchiverRestorer::~cSceneArchiverRestorer()
{
    // In the middle of a store or recall the controller still has this section registered and
    // would send events to a destroyed object. The controller must therefore outlive the section.
    if (mMode != eMode::eIdle)
        RegisterWithSceneManagerIntermediate(false);
}

QString cSceneArchiverRestorer::SceneFileName(const char* prefix, UWORD scene)
{
    // The width is a minimum, not a limit: scene 0 gives "Scene001.dat", scene 499 "Scene500.dat",
    // and the current settings, 0xFFFE or 65534, "Scene65535.dat".
    return QLatin1String(prefix) +
           QStringLiteral("Scene%1.dat")
               .arg(UWORD(scene + 1), SceneArchiverRestorerFiles::cSceneNumberWidth, 10, QLatin1Char('0'));
}

QString cSceneArchiverRestorer::GetTargetPatchesDirectory() const
{
    return mShowFolder.absolutePath() + QDir::separator() + QLatin1String(cFolderName);
}

QString cSceneArchiverRestorer::GetSceneFileName(const char* prefix, UWORD scene) const
{
    return GetTargetPatchesDirectory() + QDir::separator() + SceneFileName(prefix, scene);
}

bool cSceneArchiverRestorer::RegisterWithSceneManagerIntermediate(bool on)
{
    return mController.RegisterSceneSection(on ? this : nullptr);
}

cScene& cSceneArchiverRestorer::BufferOf(const sSide& side)
{
    // Sides are told apart by address, so callers must pass the member itself; a copy of mDedodUri
    // would be given the surface's buffer.
    if (&side == &mDedodUri)
        return *mDedodUriBuffer;
    return *mSurfaceBuffer;
}

// ---- store ----

bool cSceneArchiverRestorer::IsArchiveDone() const
{
    return mCompressor->AreAllScenesCompressed();
}

UWORD cSceneArchiverRestorer::GetArchiveStepsDone() const
{
    // Counts by fetch index, not by files packed. The current settings and scene 0 both count 1
    // and scene 499 counts 500, so the sum of both sides runs from 2 to 1000.
    auto term = [](const sSide& side) { return side.mFetchIndex == cCurrentSettingsScene ? 1 : side.mFetchIndex + 1; };
    return UWORD(term(mDedodUri) + term(mSurface));
}

void cSceneArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    mCompressor->StartCompressingScenes();
    mShowFolder = showFolder;
    for (sSide* side : {&mDedodUri, &mSurface})
    {
        side->mFetchIndex = cCurrentSettingsScene;
        side->mAllReceived = false;
        side->mRefused = false;
        side->mLastStored.reset();
        side->mLastStoredBytes.clear();
    }
    // Without a controller no event will arrive, so the store ends here. The abort is what brings
    // the compressor's count to its full number and lets IsArchiveDone turn true.
    if (!RegisterWithSceneManagerIntermediate(true))
    {
        KV_ERR("Could not get SceneManagerIntermediate: the show holds no scenes");
        ArchiveFailed(eSectionFailure::eObjectUnfound);
        mMode = eMode::eIdle;
        mCompressor->AbortCompressingScenes();
        return;
    }
    // Set before the first fetch is posted, because SceneReceived drops events that arrive in any
    // other mode.
    mMode = eMode::eArchiving;
    const QString folder = GetTargetPatchesDirectory();
    // Not a reason to stop: scenes whose files then cannot be opened are each recorded as failed
    // and counted, so the store still ends.
    if (!QDir().mkpath(folder))
        KV_ERR("Could not create directory %s", qPrintable(folder));
    PostGet(mDedodUri, cCurrentSettingsScene);
    PostGet(mSurface, cCurrentSettingsScene);
}

void cSceneArchiverRestorer::PostGet(sSide& side, UWORD scene)
{
    const bool asked =
        &side == &mDedodUri ? mController.PostGetDedodUriScene(scene) : mController.PostGetSurfaceScene(scene);
    NoteRefused(side, !asked, "Fetch", scene);
}

void cSceneArchiverRestorer::NoteRefused(sSide& side, bool refused, const char* what, UWORD scene)
{
    // Traced on the first refusal only; a request refused again on each tick would otherwise fill
    // the trace.
    if (refused && !side.mRefused)
        KV_TRACE("%s of %s scene %d refused: asked again", what, side.mPrefix, int(scene));
    side.mRefused = refused;
}

void cSceneArchiverRestorer::SectionTick()
{
    // Taking the count resets it to 0, so several scenes lost between two ticks are recorded as
    // one failure.
    if (mCompressor->TakeScenesNotWritten() > 0)
        ArchiveFailed(eSectionFailure::eNotWritten);
    for (sSide* side : {&mDedodUri, &mSurface})
    {
        if (!side->mRefused)
            continue;
        // The index has not moved since the refusal, so the same scene is asked for or handed over
        // again. In a recall the buffer still holds that scene and nothing is read again.
        if (mMode == eMode::eArchiving)
            PostGet(*side, side->mFetchIndex);
        else if (mMode == eMode::eRestoring)
            HandOverAndReadNext(*side);
        else
            side->mRefused = false;
    }
}

void cSceneArchiverRestorer::TakeHeldFiles(cArchiveManager::tHeldFiles& into)
{
    cArchiveManager::tHeldFiles held = mCompressor->TakeHeldFiles();
    into.insert(std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
}

void cSceneArchiverRestorer::DedodUriSceneReceived()
{
    SceneReceived(mDedodUri, mController.GetFetchedDedodUriScene());
}

void cSceneArchiverRestorer::SurfaceSceneReceived()
{
    SceneReceived(mSurface, mController.GetFetchedSurfaceScene());
}

void cSceneArchiverRestorer::SceneReceived(sSide& side, const cScene* fetched)
{
    // Drops events that come after the store has failed or ended, or after this side's last scene.
    if (mMode != eMode::eArchiving || side.mAllReceived)
        return;
    if (!fetched)
    {
        GetScenesFailed();
        return;
    }
    // Taken now, because the fetch index moves on below while the path still needs the number of
    // the scene just received.
    const UWORD scene = side.mFetchIndex;
    // The same scene as the last one needs no copy: nothing is written.
    const bool same = IsLastStored(side, *fetched);
    // The copy has to be made before the next fetch is posted, since that fetch may replace what
    // fetched points to. For a repeated scene the buffer is left alone and not used.
    cScene& copy = BufferOf(side);
    if (!same)
        copy.Copy(*fetched);
    // The next fetch runs while this scene is written.
    if (scene != cScenesPerSide - 1)
    {
        // The order is 0xFFFE, 0, 1 and so on to 499. The index moves before the request, so that
        // a refusal leaves it on the scene to ask for again.
        side.mFetchIndex = scene == cCurrentSettingsScene ? 0 : UWORD(scene + 1);
        PostGet(side, side.mFetchIndex);
    }
    const QString path = GetSceneFileName(side.mPrefix, scene);
    const QByteArray bytes = same ? side.mLastStoredBytes : StoreSceneBytes(side, path, copy);
    if (!bytes.isEmpty())
        mCompressor->RequestCompressScene(path, bytes);
    else
    {
        // No request goes to the compressor for this scene, so it is counted here; without that
        // the count would stop short of cSceneFiles.
        ArchiveFailed(eSectionFailure::eNotWritten);
        mCompressor->CountSceneHandled();
    }
    if (scene == cScenesPerSide - 1)
    {
        side.mAllReceived = true;
        // Whichever side finishes second ends the fetching.
        if (mDedodUri.mAllReceived && mSurface.mAllReceived)
            ReceivedAllScenes();
    }
}

void cSceneArchiverRestorer::ReceivedAllScenes()
{
    // Only the fetching is over. Scenes may still be queued for packing, and IsArchiveDone stays
    // false until the compressor has handled them.
    RegisterWithSceneManagerIntermediate(false);
    mMode = eMode::eIdle;
}

void cSceneArchiverRestorer::GetScenesFailed()
{
    // The first failure sets the mode to idle, so a second one, from the other side for instance,
    // is not recorded again.
    if (mMode != eMode::eArchiving)
        return;
    KV_ERR("Failed to get scene");
    RegisterWithSceneManagerIntermediate(false);
    mMode = eMode::eIdle;
    ArchiveFailed(eSectionFailure::eStatusRefused);
    mCompressor->AbortCompressingScenes();
}

bool cSceneArchiverRestorer::IsLastStored(const sSide& side, const cScene& scene) const
{
    const cScene* last = side.mLastStored.get();
    // Header, data and recall filters must all match, as a match reuses the previous file's bytes
    // unchanged. With no scene stored yet, or after a failed write, nothing matches.
    return last && last->mHeader == scene.mHeader && last->mData == scene.mData && last->HasSameRecallFilters(scene);
}

QByteArray cSceneArchiverRestorer::StoreSceneBytes(sSide& side, const QString& path, const cScene& scene)
{
    // Forgotten before anything can fail: after a failed write the next scene must not be matched
    // with bytes that never reached a file.
    side.mLastStoredBytes.clear();
    side.mLastStored.reset();
    QByteArray bytes;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return QByteArray();
    }
    if (!SceneFile::WriteScene(scene, bytes) || bytes.isEmpty() || file.write(bytes) != bytes.size() || !file.flush())
    {
        KV_ERR("Could not write to file %s", qPrintable(path));
        file.close();
        QFile::remove(path);
        return QByteArray();
    }
    file.close();
    // A copy of its own is kept, because the scene passed in is the side's buffer and is
    // overwritten by the next different scene.
    std::shared_ptr<cScene> stored = scene.CreateEmptyScene();
    stored->Copy(scene);
    side.mLastStored = std::move(stored);
    side.mLastStoredBytes = bytes;
    return bytes;
}

// ---- recall ----

UWORD cSceneArchiverRestorer::GetRestoreStepsDone() const
{
    // The send index is the number of scenes stored so far, 0 to 500, and the current settings
    // count as 501. Sides at 120 and 118 give 238; both at the current settings give 1002.
    auto term = [](const sSide& side) {
        return side.mSendIndex == cCurrentSettingsScene ? cScenesPerSide + 1 : side.mSendIndex;
    };
    return UWORD(term(mDedodUri) + term(mSurface));
}

void cSceneArchiverRestorer::Restore(const QDir& showFolder, UBYTE)
{
    BeginRestore();
    // Cleared before any load, since LoadScene and HandOver do nothing while it is set.
    mRestoreFinished = false;
    mShowFolder = showFolder;
    for (sSide* side : {&mDedodUri, &mSurface})
    {
        side->mSendIndex = 0;
        side->mLoadIndex = 0;
        side->mRefused = false;
    }
    if (!RegisterWithSceneManagerIntermediate(true))
    {
        KV_ERR("Could not get SceneManagerIntermediate: no scene is recalled");
        mMode = eMode::eIdle;
        RestoreFailed(eSectionFailure::eObjectUnfound);
        mRestoreFinished = true;
        return;
    }
    mMode = eMode::eRestoring;
    // The results need no check. A failed load calls RestoreStopped, after which the remaining
    // loads return at once and HandOver reports true, so no side is marked for another try.
    LoadInto(mDedodUri, 0);
    LoadInto(mSurface, 0);
    HandOverAndReadNext(mDedodUri);
    HandOverAndReadNext(mSurface);
}

bool cSceneArchiverRestorer::LoadInto(const sSide& side, UWORD scene)
{
    return LoadScene(GetSceneFileName(side.mPrefix, scene), BufferOf(side));
}

bool cSceneArchiverRestorer::HandOver(const sSide& side, UWORD scene)
{
    // Nothing more once a read or a hand-over has failed.
    if (mRestoreFinished)
        return true;
    if (&side == &mDedodUri)
        return mController.SetDedodUriScene(scene, *mDedodUriBuffer);
    return mController.SetSurfaceScene(scene, *mSurfaceBuffer);
}

void cSceneArchiverRestorer::HandOverAndReadNext(sSide& side)
{
    const UWORD scene = side.mSendIndex;
    // Once the hand-over is accepted the buffer is overwritten by the next read, so the controller
    // must be finished with its reference when the call returns.
    NoteRefused(side, !HandOver(side, scene), "Hand-over", scene);
    if (side.mRefused || scene == cCurrentSettingsScene)
        return;
    side.mLoadIndex = UWORD(scene + 1);
    // After scene 499 the load index is 500 and nothing is read; the current settings wait until
    // both sides have got this far.
    if (side.mLoadIndex < cScenesPerSide)
        LoadInto(side, side.mLoadIndex);
}

void cSceneArchiverRestorer::DedodUriSceneSet()
{
    SceneSet(mDedodUri, mSurface);
}

void cSceneArchiverRestorer::SurfaceSceneSet()
{
    SceneSet(mSurface, mDedodUri);
}

// Handles the event that side's scene at mSendIndex has been stored. If that was scene 41, the
// index becomes 42, scene 42 is handed over from the buffer and scene 43 is read. After scene 499
// the index becomes 500, cSideWaiting, and the side that gets there second starts the current
// settings for both.
void cSceneArchiverRestorer::SceneSet(sSide& side, const sSide& other)
{
    if (mRestoreFinished || mMode != eMode::eRestoring)
        return;
    const UWORD sent = side.mSendIndex;
    if (sent < cScenesPerSide)
    {
        side.mSendIndex = UWORD(sent + 1);
        if (side.mSendIndex < cScenesPerSide)
        {
            // The buffer holds the scene read while the previous one was stored.
            HandOverAndReadNext(side);
        }
        else if (other.mSendIndex == cSideWaiting)
            RestorCurrentSettings();
    }
    else if (sent == cSideWaiting)
    {
        if (other.mSendIndex == cSideWaiting)
            RestorCurrentSettings();
    }
    // Not before the other side's current settings have been taken.
    else if (sent == cCurrentSettingsScene && other.mSendIndex == cCurrentSettingsScene && !other.mRefused)
        RestoringScenesComplete();
}

void cSceneArchiverRestorer::RestorCurrentSettings()
{
    // Both indexes change before anything is loaded or handed over, because SceneSet judges one
    // side by the index of the other.
    mDedodUri.mSendIndex = cCurrentSettingsScene;
    mSurface.mSendIndex = cCurrentSettingsScene;
    LoadInto(mDedodUri, cCurrentSettingsScene);
    LoadInto(mSurface, cCurrentSettingsScene);
    HandOverAndReadNext(mDedodUri);
    HandOverAndReadNext(mSurface);
}

void cSceneArchiverRestorer::RestoringScenesComplete()
{
    // Unregistered and idle before the current settings are recalled, so events from that recall
    // are not taken for this section's. mRestoreFinished comes last, as IsRestoreDone reports it
    // directly.
    RegisterWithSceneManagerIntermediate(false);
    mMode = eMode::eIdle;
    mController.RecallCurrentSettings();
    mRestoreFinished = true;
}

void cSceneArchiverRestorer::SetScenesFailed()
{
    if (mMode != eMode::eRestoring)
        return;
    KV_ERR("Failed to set scene");
    RestoreStopped(eSectionFailure::eStatusRefused);
}

void cSceneArchiverRestorer::RestoreStopped(eSectionFailure failure)
{
    RegisterWithSceneManagerIntermediate(false);
    mMode = eMode::eIdle;
    RestoreFailed(failure);
    // From here LoadScene, HandOver and SceneSet do nothing, which lets calls still in progress
    // run out, and IsRestoreDone reports the section done despite the failure.
    mRestoreFinished = true;
}

cSceneArchiverRestorer::eSceneUnpack cSceneArchiverRestorer::UnpackSceneFile(const QString& path)
{
    using namespace SceneArchiverRestorerFiles;
    const QString compressed = CompressedPath(path);
    const QFileInfo packed(compressed);
    // exists() follows links and is false for a link whose target is gone. The second test sends
    // such a link on to be refused, instead of passing it off as no archive.
    if (!packed.exists() && !packed.isSymLink())
        return eSceneUnpack::eNoArchive;
    // A scene archive holds its scene file and nothing else.
    if (!packed.isFile() || packed.isSymLink() || !HoldsOnly(compressed, QFileInfo(path).fileName()))
    {
        KV_ERR("Scene archive %s holds more than its scene file", qPrintable(compressed));
        return eSceneUnpack::eRefused;
    }
    if (!cArchiveManager::Extract(compressed, QFileInfo(path).absolutePath(), ShowArchiveLayout::SceneExtractLimits()))
    {
        KV_ERR("Could not extract scene archive %s", qPrintable(compressed));
        return eSceneUnpack::eRefused;
    }
    // A failure here is only traced; if the file cannot be read, LoadScene finds out when it opens
    // it.
    if (!QFile::setPermissions(path, cExtractedPermissions))
        KV_ERR("Could not set permissions for file %s", qPrintable(path));
    return eSceneUnpack::eUnpacked;
}

bool cSceneArchiverRestorer::LoadScene(const QString& path, cScene& scene)
{
    using namespace SceneArchiverRestorerFiles;
    if (mRestoreFinished)
        return false;
    switch (UnpackSceneFile(path))
    {
    case eSceneUnpack::eRefused:
        RestoreStopped(eSectionFailure::eNotRead);
        return false;
    case eSceneUnpack::eUnpacked:
        // The recall uses up its folder: the archive goes once unpacked and the plain file once
        // read, so another recall needs the files put there again.
        QFile::remove(CompressedPath(path));
        break;
    case eSceneUnpack::eNoArchive:
        // A show may hold the plain file.
        break;
    }
    const QFileInfo info(path);
    QFile file(path);
    // Only a regular file is read; a link is refused even if its target could be opened.
    if (info.isSymLink() || !info.isFile() || !file.open(QIODevice::ReadOnly))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        RestoreStopped(eSectionFailure::eNotRead);
        return false;
    }
    const bool read = SceneFile::ReadScene(file, scene);
    file.close();
    // Removed whether or not the scene could be read, and closed first, since some platforms do
    // not remove an open file.
    QFile::remove(path);
    if (!read)
    {
        KV_ERR("Could not read scene file %s", qPrintable(path));
        RestoreStopped(eSectionFailure::eNotRead);
        return false;
    }
    return true;
}
