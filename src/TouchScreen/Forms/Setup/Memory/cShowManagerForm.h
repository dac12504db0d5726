#pragma once

// The utility page's "Show Manager" tab: the desk's shows (factory, then
// user) on the left, the USB drive's on the right, "Store Show" and the two
// copy buttons between them. Every request goes to the show manager client,
// whose answers come back queued; the form turns them into popups and into
// the next step of a chain (a delete first, then a store, copy, overwrite
// or rename). A store, a copy to the desk and an overwrite ask for disk
// space first, so a full disk never costs the show being overwritten.
// A progress popup without buttons closes itself, with the matching error,
// when no answer or progress comes within the answer time.
//
// GUI thread only; the client's signals may come from any thread.

#include "Surface/Protocol/ShowFileManagerProtocol.h"
#include "ZEMCommon/Surface/sShowKey.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>
#include <QPointer>

#include <initializer_list>

class QTimer;
class cImageWidget;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cSceneManagerIntermediateClient;
class cShowListWidgetPainter;
class cShowManagerClient;
class cStyledPanel;
class cSwitchWidget;
class cSystemBusyStatusClient;
class cTouchScreenServices;
class cUSBHotPlugFileManager;
class cZEMListboxWidget;

class cShowManagerForm : public cFormBase
{
    Q_OBJECT

public:
    // How long a progress popup without buttons waits for an answer.
    static constexpr int cAnswerTimeoutMs = 60000;

    enum eDiskSpacePurpose
    {
        eDiskSpaceForCopy = 0,
        eDiskSpaceForStore = 1,
        eDiskSpaceForNothing = 2,
        eDiskSpaceForOverwrite = 3,
    };

    // The clients come from the services (the holder's show and scene
    // clients, the busy client, the USB watcher); each may be missing.
    cShowManagerForm(cTouchScreenServices& services, QWidget* parent);
    ~cShowManagerForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // The popup of that object name (the fixed set and the last recall and
    // information popups); null when none.
    cPopupMessage* Popup(const QString& name) const;
    cZEMListboxWidget* GetDeskList() const { return mSBCShowsList; }
    cZEMListboxWidget* GetUSBList() const { return mUSBShowsList; }
    cStyledPanel* GetUSBPanel() const { return mUSBShowsPanel; }
    cStyledPanel* GetDeskPanel() const { return mSBCShowsPanel; }
    // 0 recall, 1 overwrite, 2 info, 3 delete, 4 rename.
    cSwitchWidget* GetDeskButton(int index) const { return mSBCButtons[index]; }
    cSwitchWidget* GetUSBButton(int index) const { return mUSBButtons[index]; }
    cImageWidget* GetDeskIcon(int index) const { return mSBCIcons[index]; }
    cSwitchWidget* GetStoreButton() const { return mArchiveNewShowButton; }
    cSwitchWidget* GetCopyToDeskButton() const { return mCopyToSBCButton; }
    cSwitchWidget* GetCopyToUSBButton() const { return mCopyToUSBButton; }
    cKeyboardForm* GetStoreKeyboard() const { return mStoreKeyboard; }
    cKeyboardForm* GetRenameKeyboard(bool usb) const { return usb ? mUSBRenameKeyboard : mSBCRenameKeyboard; }
    eDiskSpacePurpose GetDiskSpacePurpose() const { return mDiskSpacePurpose; }
    bool IsRecallWaiting() const { return mRecallWaiting; }
    void SetAnswerTimeout(int milliseconds);

public Q_SLOTS:
    void DeleteButtonClicked();
    void ReNameButtonClicked();
    void RecallButtonClicked();
    void InfoButtonClicked();
    void UpdateButtonClicked();
    void CopyButtonClicked();
    void ArchiveButtonClicked();
    void ShowListSelectedItemChanged();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ReNameShowApplyButtonPressed(QString Name);

    void ShowsChanged(eShowLocation Location);
    void ArchiveRequestResponse(eShowArchiveRequestResult Result);
    void ArchiveComplete(eShowArchiveCompleteResult Result);
    void RecallRequestResponse(eShowRecallRequestResult Result);
    void RecallComplete(eShowRecallCompleteResult Result);
    void DeleteComplete(eShowDeleteResult Result);
    void ReNameComplete(eShowReNameResult Result);
    void CopyComplete(eShowCopyResult Result);
    void ShowSpaceAvailable(bool EnoughSpace);
    void USBHotplugChanged(bool USBPresent);
    void SystemBusyNotification(bool SystemBusy);
    void SceneAutoUpdateStatusChangedSlot(bool Active);
    void ScenePreviewModeStatusChangedSlot(bool Active);

private Q_SLOTS:
    void ProgressUpdated();
    void AnswerTimedOut();
    // A real surface that goes takes its show file manager with it: a
    // waiting popup gives up at once.
    void SurfaceConnectionChanged();

private:
    void GiveUpWaiting(const char* why);

    enum eButton
    {
        eRecall = 0,
        eUpdate = 1,
        eInfo = 2,
        eDelete = 3,
        eRename = 4,
    };
    enum eSide
    {
        eDesk = 0,
        eUSB = 1,
    };

    void CreateUI();
    void ConnectSignals();
    void CreatePopupMessages();
    void RefreshFactoryShowList();
    void RefreshLocalShowLists();
    void RefreshUSBShowLists();
    void EnableSBCButtons(bool enable);
    void EnableUSBButtons(bool enable);
    void EnableTransferButtons(bool enable);
    void EnableSide(eSide side, bool enable);
    bool IsShowUnique(const sShowKey& key) const;
    void PerformArchive(const QString& name);
    void PerformShowUpdate();
    void ActionRecall();
    void PerformCopy(bool replace = false);
    void CopyButtonClickedPostDiskCheck();
    void ArchiveButtonClickedPostDiskCheck();
    void KeyboardCancelButtonPressed(cKeyboardForm* keyboard);
    void AskDiskSpace(eDiskSpacePurpose purpose);
    void ConfirmRecall(bool legacy);

    // The selected row of the side's list; null without one.
    const sShowKey* SelectedKey(eSide side) const;
    // The side of a sender among the two panels' buttons of that index; -1
    // for any other sender.
    int SideOf(const QObject* sender, int index) const;
    cZEMListboxWidget* List(eSide side) const { return side == eDesk ? mSBCShowsList : mUSBShowsList; }
    bool USBPresent() const;
    void Refill(cZEMListboxWidget* list, std::initializer_list<QList<cShowListWidgetPainter*>*> rows);
    static void MakeRows(QList<cShowListWidgetPainter*>& rows, const QList<sShowKey>& keys);
    // Shows a progress popup without buttons and starts its answer timer.
    void DisplayWaiting(cPopupMessage* popup, bool progress);
    void CloseWaiting(cPopupMessage* popup);
    void DisplayError(cPopupMessage* popup);

    cTouchScreenServices& mServices;
    cShowManagerClient* mClient = nullptr;
    cSceneManagerIntermediateClient* mScenes = nullptr;
    QPointer<cSystemBusyStatusClient> mBusy;
    QPointer<cUSBHotPlugFileManager> mUSB;

    cStyledPanel* mSBCShowsPanel = nullptr;
    cZEMListboxWidget* mSBCShowsList = nullptr;
    cSwitchWidget* mSBCButtons[5] = {};
    cImageWidget* mSBCIcons[5] = {};
    cStyledPanel* mUSBShowsPanel = nullptr;
    cZEMListboxWidget* mUSBShowsList = nullptr;
    cSwitchWidget* mUSBButtons[5] = {};
    cImageWidget* mUSBIcons[5] = {};
    cStyledPanel* mShowsManipulationPanel = nullptr;
    cSwitchWidget* mArchiveNewShowButton = nullptr;
    cSwitchWidget* mCopyToSBCButton = nullptr;
    cSwitchWidget* mCopyToUSBButton = nullptr;
    cListboxControlDriverWrapper* mSBCDriver = nullptr;
    cListboxControlDriverWrapper* mUSBDriver = nullptr;

    QList<cShowListWidgetPainter*> mFactoryRows;
    QList<cShowListWidgetPainter*> mUserRows;
    QList<cShowListWidgetPainter*> mUSBRows;

    sShowKey mRecallKey;
    sShowKey mUpdateKey;
    sShowKey mCopySource;
    sShowKey mCopyDestination;
    sShowKey mRenameSource;
    sShowKey mNameConflictKey;
    // The show a delete question was asked for, per side.
    sShowKey mDeleteKey[2];
    bool mRecallWaiting = false;
    bool mLegacyRecall = false;
    bool mRecallInProgress = false;
    eDiskSpacePurpose mDiskSpacePurpose = eDiskSpaceForNothing;
    bool mSceneAutoUpdate = false;
    bool mScenePreview = false;

    cKeyboardForm* mSBCRenameKeyboard = nullptr;
    cKeyboardForm* mUSBRenameKeyboard = nullptr;
    cKeyboardForm* mStoreKeyboard = nullptr;

    QList<cPopupMessage*> mPopups;
    cPopupMessage* mDeleteSBC = nullptr;
    cPopupMessage* mDeleteUSB = nullptr;
    cPopupMessage* mDeleting = nullptr;
    cPopupMessage* mDeleteError = nullptr;
    cPopupMessage* mRenaming = nullptr;
    cPopupMessage* mRenameNotUnique = nullptr;
    cPopupMessage* mRenamePrevented = nullptr;
    cPopupMessage* mRenameFailed = nullptr;
    cPopupMessage* mArchiveNotUnique = nullptr;
    cPopupMessage* mCopyNotUnique = nullptr;
    cPopupMessage* mCopying = nullptr;
    cPopupMessage* mCopyError = nullptr;
    cPopupMessage* mArchiving = nullptr;
    cPopupMessage* mArchiveError = nullptr;
    cPopupMessage* mRestoring = nullptr;
    cPopupMessage* mRecallErrors[6] = {};
    cPopupMessage* mArchiveComplete = nullptr;
    cPopupMessage* mRestoreComplete = nullptr;
    cPopupMessage* mRestoreError = nullptr;
    cPopupMessage* mUpdateQuestion = nullptr;
    cPopupMessage* mNameBlank = nullptr;
    cPopupMessage* mDiskSpaceArchive = nullptr;
    cPopupMessage* mDiskSpaceCopy = nullptr;
    QPointer<cPopupMessage> mRecallQuestion;
    QPointer<cPopupMessage> mInfo;
    // The progress popup without buttons the answer timer watches.
    cPopupMessage* mWaiting = nullptr;
    QTimer* mAnswerTimer = nullptr;
};
