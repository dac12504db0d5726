#pragma once

// The event logs of every unit in one list, newest first, in two views: the
// history an operator reads (plain errors shown as "Internal Error", cleared
// locally from a moment on, also across a restart) and the detailed logs
// (every entry with its own text; clearing deletes the logs on the units).
// Each source keeps at most 100 rows per view. The logs of every unit, a
// system information file and, when the surface cannot send its own, the
// surface's log folder are copied to a USB drive as one archive.

#include "KVNet/Core/sTraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Forms/Setup/Utility/cHistoryFormOptions.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>
#include <QMap>
#include <QString>

class QTextStream;
class QTimer;
class cAbstractListItem;
class cEventLogAggregator;
class cFormContextMenu;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cSortedListboxWidget;
class cSwitchWidget;
class cTouchScreenServices;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cEventLogForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cMaximumEntries = 100;
    static constexpr int cSources = 9;
    // Bytes of the clear time stamp file read at most.
    static constexpr int cTimeStampReadLimit = 64;
    static constexpr const char* cDefaultAggregatorName = "Event Log Form";
    // A copy to USB that reports no progress for this long is given up.
    static constexpr int cCopyWatchdogMs = 60000;
    // Folder levels below the surface's log folder copied at most.
    static constexpr int cMaximumCopyDepth = 16;
    static constexpr const char* cSystemInfoFileName = "SystemInfo";

    // Two forms need two aggregator names: each registers its own clients.
    cEventLogForm(cTouchScreenServices& services, QWidget* parent, const char* aggregatorName = cDefaultAggregatorName);
    ~cEventLogForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    eEventFormType GetFormType() const { return mFormType; }
    cSortedListboxWidget* GetListbox() const { return mListbox; }
    cEventLogAggregator* GetAggregator() const { return mAggregator; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    // The rows a view keeps of a source (0 history, 1 detailed).
    const QList<cAbstractListItem*>& Rows(eEventFormType view, eEventLogSources source);

    // What the system information file tells.
    struct sSystemInfo
    {
        bool mTarvexConnected = false;
        bool mSurfaceConnected = false;
        QString mVersions;
        QString mSurfaceState;
        QString mTarvexHardwareState;
        // Null when there is no Tarvex at all, connected or the own engine.
        const sMixerConfigurationSettings* mMixer = nullptr;
        const sInputConfigurationSettings* mInputs = nullptr;
    };

    // Writes the system information file into the export folder.
    void DumpSystemInfo();
    static void WriteSystemInfo(QTextStream& out, const sSystemInfo& info);
    void RunTouchScreenTest();
    void SetCopyWatchdogMs(int milliseconds);
    // Bytes free on the volume of a path, -1 when unknown (tests stand in).
    using tFreeSpaceProbe = qint64 (*)(const QString& path);
    void SetFreeSpaceProbe(tFreeSpaceProbe probe) { mFreeSpace = probe; }

    static bool CompareLessThan(cAbstractListItem* a, cAbstractListItem* b);
    static void DeleteEventLogEnteries(QList<QList<cAbstractListItem*>> lists);

public slots:
    void ChangeFormType(eEventFormType FormType);
    void CentreOnMostRecentError(eEventLogSources Source);
    void ClearLogs(eEventLogSources Source);
    void USBHotplugChanged(bool USBPresent);
    void ClearLogsButtonPressed();
    void CopyLogsToUSBPressed();
    void LogsFinishedCopyingToUSB(bool ReceivedRemoteLogs);

signals:
    void FormTypeChanged(eEventFormType FormType);

private slots:
    void EventSlot(sTraceEvent Event, eEventLogSources Source, QString Prefix);
    void RecentEventsSlot(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                          QString Prefix);
    void HistoricEventsSlot(QList<sTraceEvent> EventList, bool EndOfHistory, eEventLogSources Source, QString Prefix);
    void TouchscreenCalibrationFinished(int ExitCode);
    void CopyMadeProgress();
    void CopyStalled();
    void UnitDisconnectedDuringCopy();

private:
    using tLists = QMap<eEventLogSources, QList<cAbstractListItem*>>;

    void CreateUI();
    void CreatePopups();
    void CreateSetupMenuPopup();
    void InitialiseNodeEventLists();
    // The history item of an event, or null for a level the history skips.
    static cAbstractListItem* HistoryItem(sTraceEvent event, const QString& prefix, bool historic);
    void PruneList(eEventLogSources Source, bool Sort);
    void PruneView(QList<cAbstractListItem*>& list, bool Sort, bool shown);
    void SyncToMainList(eEventLogSources Source);
    void SyncRecentHistoryComplete(eEventLogSources Source);
    void SyncHistoryComplete(eEventLogSources Source);
    void SyncStaged(tLists& history, tLists& detailed, eEventLogSources Source);
    void ResyncAllSources();
    QList<cAbstractListItem*>* ShownList(eEventLogSources Source);
    QDateTime ClearLimit() const;
    void ClearLogsTimeStamp();
    // Ends a copy that cannot finish: the copying popup closes, the write
    // error shows and why is traced; a copy the aggregator started is given up.
    void AbandonCopy(const char* why, bool started);
    bool WriteArchive(const QString& archivePath);

    cTouchScreenServices& mServices;
    eEventFormType mFormType = EVENT_FORM_TYPE_HISTORY;
    cFormContextMenu* mSetupMenu = nullptr;
    cHistoryFormOptions* mOptions = nullptr;
    cSortedListboxWidget* mListbox = nullptr;
    cSwitchWidget* mCopyToUSBButton = nullptr;
    cSwitchWidget* mClearLogsButton = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cPopupMessage* mClearPopup = nullptr;
    cPopupMessage* mDeletePopup = nullptr;
    cPopupMessage* mCopyingPopup = nullptr;
    cPopupMessage* mRetrieveErrorPopup = nullptr;
    cPopupMessage* mWriteErrorPopup = nullptr;
    cPopupMessage* mNoSpaceErrorPopup = nullptr;
    cEventLogAggregator* mAggregator = nullptr;
    QTimer* mCopyWatchdog = nullptr;
    tFreeSpaceProbe mFreeSpace = nullptr;
    bool mCopying = false;
    tLists mHistory;
    tLists mRecentHistory;
    tLists mHistoricHistory;
    tLists mDetailed;
    tLists mRecentDetailed;
    tLists mHistoricDetailed;
};
