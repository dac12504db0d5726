#pragma once

// The user interface's store of processing libraries. It mirrors the
// surface's library file manager (the factory, user and USB libraries), sends
// it every local change, and does the two jobs that need live processing
// blocks itself: a store asks each block named by the form for its status and
// keeps the bytes as that block's entry; a recall sends a block its stored
// entry as its new status. Stores and recalls run one at a time from a
// command queue, driven by a five-state table.
//
// What it keeps consistent with the file manager:
// - a store run (one CreateLibrary, UpdateLibrary or AddObjects) goes to the
//   file as one add once its last store has ended, never half done;
// - an update keeps a copy of the library and puts it back when a block
//   refuses its status, dropping the rest of the run;
// - a library dropped because a block refused (outside an update) is deleted
//   from the file too when the file has it;
// - status replies count only from the block asked, while asked;
// - names pass the stored-name check before they are sent, and a block's
//   name longer than a find carries is refused, not cut;
// - a change the file manager could not store comes back as the libraries
//   as stored, and its text is shown as a timed popup.
//
// Threads: the public operations run on the GUI thread and only queue: they
// never seek or send, so they never wait for the dispatch lock while holding
// the client's mutex. The message pump runs ActionTick (which starts a queued
// command's seek and sends the queued changes, and skips the tick when the
// mutex is busy), EntrypointMessage and FoundObject. LibraryChangedSignal is
// emitted with the mutex released, on whichever thread made the change;
// forms connect with queued connections.

#include "KVNet/Core/cSeekObject.h"
#include "ZEMCommon/Surface/cLibraryData.h"
#include "ZEMCommon/Surface/sLibraryKey.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QRecursiveMutex>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

class iTimedNotificationPopup;
namespace ExitWrites
{
class cUnfinishedWork;
}

class cLibraryManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "Library Manager Client";
    static constexpr int cNumberOfParameters = 10;
    // GetLocalLibraryMemoryFree: the user location's capacity.
    static constexpr int cMaxLocalLibraries = 250;
    // The longest block name a find carries.
    static constexpr int cMaxTargetNameBytes = cSeekObject::cNameSize - 1;
    // A change the file manager could not store: its popup, shown once while
    // it is on screen however many changes fail.
    static constexpr int cChangeNotStoredMilliseconds = 4000;
    static constexpr int cChangeNotStoredPopupId = 2;

    enum eLibraryCopyResult
    {
        eLibraryCopied = 0,
        eLibraryCopyNotUnique = 1,
        eLibraryCopySourceNotFound = 2,
        // The name may not be stored (added here: the copy would never reach the file).
        eLibraryCopyNameRefused = 3,
    };
    enum eLibraryReNameResult
    {
        eLibraryReNamed = 0,
        eLibraryReNameNotUnique = 1,
        eLibraryReNameNotFound = 2,
        // The new name may not be stored.
        eLibraryReNameRefused = 3,
    };
    // Rows of the state table.
    enum eState
    {
        eStoreSeeking = 0,
        eStoreStatusRequested = 1,
        eRecallSeeking = 2,
        eUnused = 3,
        eIdle = 4,
    };
    enum eEvent
    {
        eSuccess = 0,
        eFailure = 1,
    };

    // surfacePrefix: the surface's name prefix (empty in this process);
    // popup: where a change not stored is shown (none: traced only).
    explicit cLibraryManagerClient(const char* surfacePrefix = "", iTimedNotificationPopup* popup = nullptr);
    ~cLibraryManagerClient() override;

    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    // Appends the keys of the location's libraries (of one type), in list order.
    void GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location) const;
    void GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location, eLibraryType type) const;
    // A copy of the library's entries; empty (traced) when no library has the key.
    QList<tLibraryBytes> GetCopyOfLibraryDataList(const sLibraryKey& key) const;
    // The library of the key, or null; owned here and deleted when the file
    // manager or the user removes it.
    cLibraryData* GetLibraryData(const sLibraryKey& key) const;
    bool CheckLibraryIsUnique(const sLibraryKey& key) const;
    // Takes ownership when the key is unique in its location; otherwise false
    // and the caller keeps it.
    bool AddLibrary(cLibraryData* library);
    // The location's list; null for any other location.
    const QList<cLibraryData*>* GetLibrariesList(eLibraryLocation location) const;
    void RemoveLibrariesByLocation(eLibraryLocation location);

    // Stores: a name per object of the key's type, in object order; an empty
    // name leaves that entry empty.
    void CreateLibrary(const sLibraryKey& key, const QList<QString>& targetNames);
    void UpdateLibrary(const sLibraryKey& key, const QList<QString>& targetNames);
    void AddObjects(const sLibraryKey& key, const QList<QString>& targetNames);
    void RecallObjectFromLibrary(const sLibraryKey& key, eLibraryObject object, const QString& targetName);

    void DeleteLibrary(const sLibraryKey& key);
    eLibraryCopyResult CopyLibrary(const sLibraryKey& key, eLibraryLocation location);
    eLibraryReNameResult ReNameLibrary(const sLibraryKey& key, const QString& newName);
    // True while the user location holds fewer than cMaxLocalLibraries.
    bool GetLocalLibraryMemoryFree() const;

    eState GetState() const;
    // Stores and recalls queued or running.
    int GetNumberOfQueuedCommands() const;
    // The store, recall or change still to reach its block or the file
    // manager, named; empty when none is. A quit lets it finish.
    std::string WorkUnderWay() const;

Q_SIGNALS:
    void LibraryChangedSignal(eLibraryLocation LibraryLocation);

private:
    enum eTransmitTask
    {
        eTransmitDelete = 0,
        eTransmitAdd = 1,
        eTransmitUpdate = 2,
    };
    struct sTransmitTask
    {
        eTransmitTask mTask;
        sLibraryKey mKey;
        sLibraryKey mNewKey;
    };
    // One CreateLibrary, UpdateLibrary or AddObjects: its stores, and what an
    // update puts back when a block refuses.
    struct sStoreRun
    {
        bool mUpdate = false;
        QList<tLibraryBytes> mBefore;
        bool mStored = false;
    };
    struct sLibraryCommand
    {
        bool mRecall = false;
        sLibraryKey mKey;
        eLibraryObject mObject = eLibraryObjectTrim;
        // The block's name as a find carries it (local 8-bit), converted once.
        QByteArray mTarget;
        std::shared_ptr<sStoreRun> mRun;
    };
    // Locations whose LibraryChangedSignal is due once the mutex is released.
    using tChanged = std::vector<eLibraryLocation>;

    static bool HasList(int location) { return location >= 0 && location <= eLibraryLocationUSB; }
    QList<cLibraryData*>* ListOf(eLibraryLocation location);
    const QList<cLibraryData*>* ListOf(eLibraryLocation location) const;
    // Under the mutex.
    cLibraryData* Find(const sLibraryKey& key) const;
    // Takes the library out of its list and deletes it.
    void Remove(cLibraryData* library);
    void Emit(const tChanged& changed);
    // Shows the file manager's text for a change it could not store.
    void ShowChangeNotStored(const cKVNetMessage& message) const;
    static void TraceNotFound(const sLibraryKey& key);
    static void TraceNotUnique(const sLibraryKey& key);
    // The name as a find carries it; false when it does not fit (traced).
    static bool TargetNameFits(const QString& name, QByteArray& target);

    // Under the mutex.
    // Whether the names fit the key's type, one per object, and a find
    // (each refusal traced); targets has them as a find carries them.
    static bool StoresFit(const sLibraryKey& key, const QList<QString>& targetNames, std::vector<QByteArray>& targets);
    void QueueStores(const sLibraryKey& key, const std::vector<QByteArray>& targets,
                     const std::shared_ptr<sStoreRun>& run);
    void QueueCommand(sLibraryCommand command);
    void QueueTask(eTransmitTask task, const sLibraryKey& key, const sLibraryKey& newKey = sLibraryKey());
    void ProcessEvent(eEvent event, const cKVNetMessage* message, tChanged& changed);
    void ProcessNextCommand(tChanged& changed);
    // Finds the front command's block: a block of this unit in the registry
    // at once, any other by a seek.
    void SeekFrontTarget(tChanged& changed);
    void SendGetStatus();
    void SendSetStatus();
    void StoreStatus(const cKVNetMessage& message, tChanged& changed);
    void GetStatusFailed(tChanged& changed);
    void SetStatusFailed();
    // The front store ended: the end of its run sends the library once.
    void StoreEnded();
    // Drops the queued stores that follow the front in its run.
    void DropRestOfRun();
    void SendTasks();
    void SendDeleteTask(const sLibraryKey& key);
    void SendAddTask(const sLibraryKey& key);
    void SendUpdateTask(const sLibraryKey& oldKey, const sLibraryKey& newKey);
    void InformParameter(UWORD method);
    void AddLibrary(const cKVNetMessage& message, tChanged& changed);
    void DeleteLibrary(const cKVNetMessage& message, tChanged& changed);
    void UpdateLibrary(const cKVNetMessage& message, tChanged& changed);

    std::string mFileManagerPath;
    iTimedNotificationPopup* mPopup = nullptr;
    mutable QRecursiveMutex mMutex;
    QList<cLibraryData*> mLibraries[eLibraryLocationUSB + 1];
    // The libraries the file manager holds as they are here: received from
    // it, or sent to it.
    std::set<const cLibraryData*> mFiled;
    std::deque<sLibraryCommand> mCommands;
    bool mFirstFind = true;
    // The front command's seek is still to be started, by the next tick.
    bool mSeekDue = false;
    // SeekFrontTarget is running, and the next command is to be looked up by it.
    bool mLookingUp = false;
    bool mLookUpNext = false;
    UWORD mTargetConnection = KVNet::cNoConnection;
    UWORD mTargetHandle = KVNet::cNoHandle;
    eState mState = eIdle;
    bool mStatusPending = false;
    std::vector<sTransmitTask> mTasks;
    // Last member: withdrawn first, before the rest goes.
    std::unique_ptr<ExitWrites::cUnfinishedWork> mUnfinishedWork;
};

Q_DECLARE_METATYPE(eLibraryLocation)
