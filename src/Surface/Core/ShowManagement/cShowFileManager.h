#pragma once

// "Show File Manager": owns every stored show. It keeps one list of shows for
// each of the factory, user, USB and internal locations and, on a client's
// command, stores the running system as a new show, recalls a show, deletes,
// renames and copies shows, sends the lists and says whether there is room
// for another show.
//
// A store writes "Version.dat", asks every section to archive and polls them
// on each tick; once all are done the working folder is packed on the thread
// that owns this object (a queued signal), written to a temporary archive in
// the destination folder and renamed over the show's file, and the result
// comes back to the message pump as method 264. A recall unpacks the show
// (every entry must lie in "Show") on a worker thread of its own, so that the
// pump keeps answering while a large show unpacks; the result comes back to
// the pump as method 270, and there the recall goes on: its version is
// checked, the request answered, the show recall activation manager asked,
// the mixer configuration sent to the engine, the input configuration
// restored and, once both configuration reports have arrived, every other
// section.
//
// Every wait is bounded: a store or recall that makes no progress for
// cStallTicks ends as failed; an unpacking is bounded by the show archive's
// limits. One store or recall (its unpacking included) runs at a time.
//
// Threads: commands, links and ticks arrive on the message-pump thread;
// CompressNewShow runs on the thread that created the object; the unpacking
// of a recall on the worker, which touches no member but reaches the pump
// only by its message.

#include "KVNet/Core/cNetObject.h"
#include "Common/Archive/cArchiveProgressListener.h"
#include "Surface/Protocol/ShowFileManagerProtocol.h"
#include "ZEMCommon/Surface/sShowKey.h"

#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class cArchiverRestorerBase;
class cFileWorker;
class cInputConfigurationArchiverRestorer;
class cMixConfigurationArchiverRestorer;
class iShowEngineConfiguration;
class iShowSceneController;
class QDir;
class QFile;
struct sMixerConfigurationSettings;

// What the show file manager needs of the rest of the program; every call
// has a harmless default so tests give only what they look at.
class iShowFileManagerHost
{
public:
    virtual ~iShowFileManagerHost() = default;

    // Tells the scene and cue-list controller that a show is being recalled;
    // false when there is none.
    virtual bool ShowRecalling() { return false; }
    // The engine's current mixer configuration; false when there is no engine.
    virtual bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const;
    // Sends a mixer configuration to the engine; false when there is no engine.
    virtual bool SendMixerConfiguration(const sMixerConfigurationSettings& settings, bool showRecall);
    // The USB drive's folder, or "" while no drive is present; by default as
    // the program's "USB Hotplug File Manager" holds it.
    virtual QString GetUSBFolder() const;
    // Bytes available on the volume of the program's data folder.
    virtual qint64 FreeDiskSpace() const;
    // The surface's scene controller for the scene section; null leaves the
    // scenes out of every show (tests of the other sections).
    virtual iShowSceneController* GetSceneController() { return nullptr; }
    // The scene controller's loaded cue list and its flag, and the news that
    // its cue-list files were replaced; false when there is no controller.
    virtual bool GetLoadedCueList(QString& name, bool& flag) { return false; }
    virtual bool CuelistFilesRestored(const QString& name, bool flag) { return false; }
    // The preferences and quick-name managers read a show's copy; false when
    // there is no such manager.
    virtual bool LoadPreferencesFromShow(QFile& showCopy) { return false; }
    virtual bool LoadQuickNamesFromShow(const QDir& folder) { return false; }
    // The library file manager reads a show's library copy, the custom
    // metering manager its layouts, the external screen its live files
    // again; false when there is no such owner.
    virtual bool LoadLibrariesFromShow(QFile& showCopy) { return false; }
    virtual void LoadCustomMetersFromShow(const QDir& folder) {}
    virtual void ReloadExternalScreen() {}
    // The engine's object-name prefix; by default the engine discovery
    // object's.
    virtual std::string GetEnginePrefix() const;
};

// One stored show: its file and its key.
class cShow
{
public:
    cShow(const QFileInfo& file, eShowLocation location);

    void CreateShowKey(eShowLocation location);
    // With replacedPath (the file of a show named newName) the file moves
    // over it in one step, so that one of the two is whole at any moment.
    bool ReNameShowFile(const QString& newName, const QString& replacedPath = QString());

    const QFileInfo& GetFile() const { return mFile; }
    const sShowKey& GetKey() const { return mKey; }

private:
    QFileInfo mFile;
    sShowKey mKey;
};

class cShowFileManager : public QObject,
                         public cNetObject,
                         public cArchiveProgressListener,
                         public ShowFileManagerProtocol::sNumbers
{
    Q_OBJECT
public:
    static constexpr const char* cObjectName = ShowFileManagerProtocol::cName;
    static constexpr UWORD cNumberOfParameters = 12;

    // 4100's payload: result, a name of at most 16 bytes and its terminator.
    static constexpr int cShowCompleteLength = 18;
    // 100 MiB.
    static constexpr qint64 cFreeSpaceNeeded = 104857600;
    // 60 s of 20 ms ticks without progress end a store or recall as failed.
    static constexpr int cStallTicks = 3000;

    // host and engine may be null: then nothing of the program is asked and
    // the configuration sections find the current engine themselves.
    // programObjects false leaves out the links and the sections that find
    // or link live objects of the program (tests of the others).
    explicit cShowFileManager(iShowFileManagerHost* host = nullptr, iShowEngineConfiguration* engine = nullptr,
                              bool programObjects = true);
    ~cShowFileManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ProgressUpdate(long long done, long long total) override;
    void Finished() override;

    // Adds a section to the end of the list (owned). A required section fails
    // a store or recall whenever it fails; another fails it unless only its
    // live object is missing (this configuration lacks it). A section that
    // writes a folder of "Show" that the show layout does not name gives it,
    // so that a show holding it is recalled.
    void AddSection(cArchiverRestorerBase* section, bool required = false, const QString& ownFolder = QString());
    // Builds the factory, user and internal lists again.
    void InitalizeShowFileLists();
    void USBHotplugChanged();

    void NewMixerConfiguration(bool fromShowRecall);
    void NewInputConfiguration();
    void SendShowCompleteMessage(bool inform, UWORD connection, UWORD handle, const QString& name,
                                 eShowRecallCompleteResult result = eShowRecallComplete);

    static UBYTE CurrentShowVersion();
    static bool IsValidShowVersion(UBYTE version);
    static bool IsCurrentShowVersion(UBYTE version);

    const std::vector<std::unique_ptr<cShow>>* GetShowsList(eShowLocation location) const;
    cShow* GetShow(const sShowKey& key);
    bool CheckShowIsUnique(const sShowKey& key) const;
    bool HasEnoughFreeDiskSpaceForShowArchive() const;

    QString GetCurrentShowName() const { return mCurrentShowName; }
    UWORD GetArchiveStepTotal() const { return mArchiveStepTotal; }
    UWORD GetRestoreStepTotal() const { return mRestoreStepTotal; }
    bool IsStoring() const { return mStoreRunning; }
    bool IsRecallPending() const { return mRecallPending; }
    // From an accepted recall until its show is unpacked.
    bool IsUnpacking() const { return mUnpacking; }
    static QString WorkingFolder();
    // The folder of a location ("" for the USB location without a drive, and
    // for the factory and invalid ones when storing).
    QString LocationFolder(eShowLocation location) const;

signals:
    void StartShowCompression();

private slots:
    void CompressNewShow();

private:
    using tShowList = std::vector<std::unique_ptr<cShow>>;

    std::vector<std::unique_ptr<cShow>>* ListOf(eShowLocation location);
    void CreateArchiverRestorers(iShowEngineConfiguration& engine, bool programObjects);
    void CreateAssignments();
    void BuildFileListForLocation(const QString& folder, eShowLocation location);
    void RemoveShowsByLocation(eShowLocation location);
    void ReSyncUSB();
    // A listed show's place in its list; it must be listed.
    tShowList::iterator Find(const cShow* show);
    // Takes a listed show out of its list and tells the subscribers.
    void RemoveFromList(cShow* show);
    static void RemoveTempDirectory();
    bool IsFromLocalOrUnit(const cKVNetMessage& message) const;

    void Sync(UWORD connection, UWORD handle);
    void ArchiveShow(cKVNetMessage& message);
    void RecallShow(cKVNetMessage& message);
    void DeleteShow(cKVNetMessage& message);
    void RenameShow(cKVNetMessage& message);
    void CopyShow(cKVNetMessage& message);
    void QueryShowSpace(cKVNetMessage& message);
    void ActionArchiveComplete(eShowArchiveCompleteResult result);
    void LastShowRecalled(const cKVNetMessage& message);
    void ActivationAnswer(const cKVNetMessage& message);

    void StartRecall(const cKVNetMessage& request, const cShow& show, bool acceptOlder);
    void RecallUnpacked(bool unpacked);
    eShowRecallRequestResult ContinueRecall(bool unpacked);
    bool IsBusy() const { return mRecallPending || mStoreRunning || mCompressing || mUnpacking; }
    void CallRestorers(UBYTE version);
    void CallRemainingRestorers();
    void ArchiveComplete();
    void RestoreComplete();
    void EndRecall(eShowRecallCompleteResult result);
    void EndStoreFailed();
    bool AnySectionFailed(bool archive) const;

    void Reply(const cKVNetMessage& request, UWORD method, UBYTE value);
    void InformKey(UWORD method, const sShowKey& key);
    void InformArchiveProgess();
    void InformRestoreProgess();
    void RequestPendingShowRecall();

    iShowFileManagerHost* mHost;
    std::unique_ptr<iShowFileManagerHost> mOwnHost;
    std::unique_ptr<cMixConfigurationArchiverRestorer> mMixConfiguration;
    std::unique_ptr<cInputConfigurationArchiverRestorer> mInputConfiguration;
    std::vector<std::unique_ptr<cArchiverRestorerBase>> mSections;
    std::vector<bool> mRequiredSections;
    // The folders of added sections that the show layout does not name.
    QStringList mOwnSectionFolders;
    tShowList mFactoryShows;
    tShowList mUserShows;
    tShowList mUSBShows;
    tShowList mInternalShows;
    QString mCurrentShowName;
    bool mRestoring = false;
    bool mMixerConfigurationConfirmed = false;
    bool mInputConfigurationConfirmed = false;
    UBYTE mRestoreVersion = 0;
    sShowKey mShowBeingStored;
    // The file of the show the store replaces; empty for a new name.
    QString mReplacedShowPath;
    bool mArchiving = false;
    // From an accepted store until its archive-done message.
    bool mStoreRunning = false;
    UWORD mArchiveStepTotal = 0;
    UWORD mRestoreStepTotal = 0;
    std::atomic<bool> mStoreProgressOn{false};
    UBYTE mSectionProgress = 0;
    std::atomic<UBYTE> mCompressionProgress{0};
    bool mRecallProgressOn = false;
    UBYTE mRestoreProgress = 0;
    UBYTE mRecalledVersion = 0;
    bool mRecallPending = false;
    bool mActivationReRequest = false;
    bool mActivationGranted = false;
    // Bounded waits: ticks since the running operation last moved on.
    int mStoreStallTicks = 0;
    int mRecallStallTicks = 0;
    UBYTE mLastStoreProgress = 0;
    bool mRecallFailed = false;
    // Set when a stalled store is given up while its archive may still be written.
    std::atomic<bool> mStoreAbandoned{false};
    // From the compression request until its archive-done message: the
    // working folder is being packed, so no other store or recall may start,
    // not even after a stalled store was given up.
    bool mCompressing = false;
    // A recall's show being unpacked on the worker, and whom to answer once it is.
    bool mUnpacking = false;
    bool mUnpackAcceptOlder = false;
    QString mUnpackShowName;
    UWORD mUnpackRequesterConnection = 0;
    UWORD mUnpackRequesterHandle = 0;
    // Declared last, so destroyed first: its job has ended before anything
    // else of the object goes.
    std::unique_ptr<cFileWorker> mUnpacker;
};
