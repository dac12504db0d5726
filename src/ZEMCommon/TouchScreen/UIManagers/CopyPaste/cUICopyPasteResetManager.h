#pragma once

// "UI Copy Paste Reset Status": the touch screen's part in copying, pasting
// and resetting channel settings. The surface's switch interpreter tells it
// which task its keys left pending; while one is, the highlights over the
// forms' targets show in the task's colour, and a click on one queues a
// request [target, channel strip type, channel number] that the next tick
// sends to the surface's copy/paste/reset manager. That manager's reports of
// a task's end and of a refusal become status texts and momentary popups.
//
// Until the surface first reports a pending task the manager does not know
// whether one is pending: status and task-complete texts are shown until then.
//
// Threads: clicks, the connect operations and the class functions on the GUI
// thread; messages and the tick on the message pump. The send lock guards the
// request queue; the pending task, the idle flag and the last copied target
// are written on the pump only and read without a lock. Signals reach
// highlights queued from the pump, at once from the GUI thread.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/eCopyPasteReset.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <string>

class cUICopyPasteResetManager : public cCopyPasteResetSignals, public cNetObject, public iUICopyPasteResetManager
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "UI Copy Paste Reset Status";
    static constexpr int cNumberOfParameters = 6;
    // Own methods.
    static constexpr UWORD cStatusMethod = PARAMETER_BASE + 0;
    static constexpr UWORD cPendingTaskMethod = PARAMETER_BASE + 1;
    static constexpr UWORD cCompleteMethod = PARAMETER_BASE + 2;
    static constexpr UWORD cCopyRequestMethod = PARAMETER_BASE + 3;
    static constexpr UWORD cResetRequestMethod = PARAMETER_BASE + 5;

    // The refusals the surface reports that have a text.
    enum eCopyPasteResetStatus : int
    {
        CPR_STATUS_COPY_REFUSED = 1,
        CPR_STATUS_PASTE_REFUSED = 3,
        CPR_STATUS_RESET_REFUSED = 5,
    };

    struct sUICopyPasteResetCommand
    {
        eCopyPasteResetTask mTask = NO_TASK;
        eCopyPasteResetTarget mTarget = NO_TARGET;
        sChannelStripKey mChannel;
    };

    // surfacePrefix: the surface discovery object's name prefix (empty in
    // this process); popups: where texts show (borrowed; null: none shown).
    cUICopyPasteResetManager(const std::string& surfacePrefix, cNotificationPopupProxy* popups);
    ~cUICopyPasteResetManager() override;

    void ConnectCPRHighlightWidget(cCPRHighlightWidget* widget) override;
    void ConnectTargetHighlightBackEnd(cTargetHighlightBackEnd* backEnd) override;

    // A task outside copy, paste and reset is traced and not queued.
    void PerformCommand(const sUICopyPasteResetCommand& command);
    // cCopyRequestMethod for copy, the next two for paste and reset; 0 with a
    // trace otherwise.
    static UWORD GetMethodFromTask(eCopyPasteResetTask task);

    static QString GetTaskNamePresent(eCopyPasteResetTask task);
    static QString GetTaskNamePast(eCopyPasteResetTask task);
    // Empty with a trace outside the targets.
    static QString GetTargetName(eCopyPasteResetTarget target);
    // The highlights' colour while the task is pending.
    static QColor HighlightColour(eCopyPasteResetTask task);

    eCopyPasteResetTask GetPendingTask() const override { return mPendingTask.load(); }
    cCopyPasteResetSignals* CopyPasteResetSignals() override { return this; }
    eCopyPasteResetTarget GetMostRecentCopiedTarget() const { return mMostRecentCopiedTarget.load(); }

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

public Q_SLOTS:
    void TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel);

Q_SIGNALS:
    void StatusStringChanged(QString Status);
    void TaskPendingChanged(eCopyPasteResetTask Task);
    void UpdateWidgetColour(QColor Colour);
    void UpdateWidgetIcon(QString GraphicsFactoryIconString);
    void UpdateWidgetText(QString Text);
    void CurrentActiveTarget(eCopyPasteResetTarget Target, sChannelStripKey Channel);

private:
    void CreateAssignments(const std::string& surfacePrefix);
    void UpdateStatusString(int status);
    void UpdateHighlightWidgetsForPendingTask();
    void SendCommand(const sUICopyPasteResetCommand& command);
    void PendingTaskMessage(const cKVNetMessage& message);
    void CompleteMessage(const cKVNetMessage& message);
    void ShowMessage(const QString& text, const sNotificationLookAndFeel& look);
    // The popups' look of a completed task: copy, paste, reset.
    static sNotificationLookAndFeel TaskLook(eCopyPasteResetTask task);

    cNotificationPopupProxy* mPopups;
    std::atomic<bool> mIdle{false};
    std::atomic<eCopyPasteResetTask> mPendingTask{NO_TASK};
    std::atomic<eCopyPasteResetTarget> mMostRecentCopiedTarget{NO_TARGET};
    QMutex mSendLock;
    bool mSendPending = false;
    QList<sUICopyPasteResetCommand> mQueue;
};
