#pragma once

// The user interface's access to the shows kept by the surface's "Show File
// Manager": the show lists per location as the show file manager announces
// them, and the user's requests to store, recall, delete, rename and copy a
// show (sent in order on the next tick) with their results as Qt signals.
//
// Requests wait in the queue until the show file manager has been found; a
// failed seek is sought again on a later tick rather than taken as an address.
//
// The last recalled show's name comes from the show file manager when a
// recall ends, and at start from the engine, which keeps it across restarts:
// the show file manager learns it from the engine only once its own link is
// made, often after it has answered this client's first request.
//
// Threads: requests and getters come from the GUI thread; messages, the seek
// answer and ticks run on the message pump. The lists mutex guards the
// lists, the transmit mutex the queue; they are never held together.

#include "KVNet/Core/cSeekObject.h"
#include "Surface/Protocol/ShowFileManagerProtocol.h"
#include "ZEMCommon/Surface/sShowKey.h"

#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <string>

class cShowManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "Show Manager Client";
    static constexpr UWORD cNumberOfParameters = 12;
    // The longest recalled show name the client keeps and tells.
    static constexpr int cMaxShowNameLength = sShowKey::cNameField - 1;

    enum eTransmitTask
    {
        eDeleteTask = 0,
        eAddTask = 1,
        eRenameTask = 2,
        eCopyTask = 3,
        eRecallTask = 4,
        eNoTask = 5,
    };

    struct sTransmitTask
    {
        sTransmitTask() = default;
        sTransmitTask(eTransmitTask task, const sShowKey& key, bool flag);
        sTransmitTask(const sShowKey& key, const QString& newName, bool replace);

        eTransmitTask mTask = eNoTask;
        sShowKey mKey;
        QString mNewName;
        bool mFlag = false;
    };

    // The engine's keeper of the last recalled show's name.
    static constexpr char cLastShowRecalledName[] = "Last Show Recalled Manager";
    // Its parameter that answers a new subscriber with the name.
    static constexpr UWORD cLastShowRecalledNameMethod = PARAMETER_BASE + 1;

    // surfacePrefix: the surface's name prefix (empty offline); enginePrefix:
    // the engine's, or null for no link to the engine's name of the last
    // recalled show.
    explicit cShowManagerClient(const char* surfacePrefix = "", const char* enginePrefix = nullptr);
    ~cShowManagerClient() override;

    void CreateAssignments();
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // With replace, a show of the key's name (or, for a copy, of the name in
    // the other store; for a rename, of the new name) is replaced once the new
    // one is whole, instead of the request being refused.
    void CreateShow(const sShowKey& key, bool replace = false);
    void DeleteShow(const sShowKey& key);
    void CopyShow(const sShowKey& key, bool replace = false);
    void RenameShow(const sShowKey& key, const QString& newName, bool replace = false);
    void RecallShow(const sShowKey& key, bool acceptOlder);
    // Sent at once on the calling thread; the caller off the message pump
    // holds the dispatch lock.
    void SendDiskSpaceQuery();

    void SendDeleteTask(const sShowKey& key);
    void SendAddTask(const sShowKey& key, bool replace);
    void SendRenameTask(const sShowKey& key, const QString& newName, bool replace);
    void SendCopyTask(const sShowKey& key, bool replace);
    void SendRecallTask(const sShowKey& key, bool flag);

    // Appends the location's shows to shows, in list order.
    void GetShows(QList<sShowKey>& shows, eShowLocation location);
    // No lock taken; null for a location without a list.
    QList<sShowKey>* GetShowsList(eShowLocation location);
    void RemoveShowsByLocation(eShowLocation location);
    void AddShow(const cKVNetMessage& message);
    void DeleteShow(const cKVNetMessage& message);

    QString GetLastRecalledShowName();
    bool HasFoundShowFileManager() const { return mShowFileManagerHandle != KVNet::cNoHandle; }

Q_SIGNALS:
    void ShowsChanged(eShowLocation ShowLocation);
    void ShowArchived(eShowArchiveCompleteResult Result);
    void ShowRecalled(QString ShowName);
    void ShowRecallComplete(eShowRecallCompleteResult Result);
    void ShowArchiveResultRecieved(eShowArchiveRequestResult Result);
    void ShowRecallResultRecieved(eShowRecallRequestResult Result);
    void ShowDeleteResultRecieved(eShowDeleteResult Result);
    void ShowRenameResultRecieved(eShowReNameResult Result);
    void ShowCopyResultRecieved(eShowCopyResult Result);
    void QueryShowSpaceResponseReceived(bool EnoughSpace);
    void ArchiveProgressUpdated(UBYTE Progress);
    void RestoreProgressUpdated(UBYTE Progress);

private:
    void Queue(const sTransmitTask& task);
    void SendToShowFileManager();
    bool HandleAnswer(const cKVNetMessage& message);
    // Keeps and tells a recalled show's name; an empty one (no show known
    // where it came from) leaves a known name as it is.
    void TakeLastRecalledShow(const QString& name);

    std::string mShowFileManagerPath;
    // Empty without an engine link.
    std::string mLastShowRecalledPath;
    QList<sShowKey> mShows[eShowLocationInternal + 1];
    QRecursiveMutex mListsMutex;
    UWORD mShowFileManagerConnection = KVNet::cNoConnection;
    UWORD mShowFileManagerHandle = KVNet::cNoHandle;
    // The last find answered not found (and said so).
    bool mReportedMissing = false;
    QString mLastRecalledShow;
    QList<sTransmitTask> mTransmitQueue;
    QRecursiveMutex mTransmitMutex;
    bool mTransmitPending = false;
};
