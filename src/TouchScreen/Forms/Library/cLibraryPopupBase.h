#pragma once

// What every library popup does the same way, whatever its libraries hold:
// the pull-out panel listing the factory, user and USB libraries of one
// type, Recall, Store New (named on the on-screen keyboard), Overwrite and
// Delete with their questions and refusals, the rebuild of the list when
// the store changes, and the surface's library key. A derived popup says
// whether it may act now (a channel of its type, a unit) and which network
// objects each library object of its type is stored from and recalled into.
//
// A question acts, on "Yes", on the library and the target names of the
// moment it was asked, never on whatever a later rebuild or target selects.
//
// GUI thread only.

#include "TouchScreen/Core/PullOuts/cFormPullOutMenu.h"
#include "ZEMCommon/Surface/sLibraryKey.h"
// The pull-out's guarded pointer to its form needs the form's class.
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QByteArray>
#include <QList>
#include <QString>

class cKeyboardForm;
class cLibraryFormIntermediate;
class cLibraryListWidgetPainter;
class cLibraryManagerClient;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cExternalControllerManager;
class cUIUserProfileManager;
class iUIChannels;
class cZEMListboxWidget;

class cLibraryPopupBase : public cFormPullOutMenu
{
    Q_OBJECT

public:
    ~cLibraryPopupBase() override;

    eLibraryType GetLibraryType() const { return mLibraryType; }
    // One name per library object of the type, in object order.
    QList<QString> GetAllLibraryObjectTargetNamesForStore() const;
    virtual QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const = 0;

    // What the popup shows, for its owner's layout and the tests.
    cStyledPanel* GetPanel() const { return mPanel; }
    cZEMListboxWidget* GetList() const { return mList; }
    cSwitchWidget* GetRecallButton() const { return mRecallButton; }
    cSwitchWidget* GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget* GetOverwriteButton() const { return mOverwriteButton; }
    cSwitchWidget* GetDeleteButton() const { return mDeleteButton; }
    cPermissionBlockingWidget* GetPopupBlocker() const { return mPopupBlocker; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    // The question now asked, or null.
    cPopupMessage* GetOverwriteConfirmation() const { return mConfirmOverwrite; }
    cPopupMessage* GetDeleteConfirmation() const { return mConfirmDelete; }
    // The refusals: recall, overwrite, delete, empty name, memory.
    cPopupMessage* GetRecallError() const { return mRecallError; }
    cPopupMessage* GetOverwriteError() const { return mOverwriteError; }
    cPopupMessage* GetDeleteError() const { return mDeleteError; }
    cPopupMessage* GetEmptyNameError() const { return mEmptyNameError; }
    cPopupMessage* GetMemoryError() const { return mMemoryError; }
    // The rows' keys in list order.
    QList<sLibraryKey> GetRowKeys() const;
    // The selected row's key; the invalid key when none is selected.
    sLibraryKey GetSelectedKey() const;
    bool IsLibrarySwitchDisabled() const { return mLibrarySwitchDisabled; }

    // Open, it lies over its owner's controls: their bubbles give way to
    // its own.
    bool CoversItsOwner() const override { return true; }

signals:
    void LibrarySwitchDisabled(bool Disabled, bool Shown);

public slots:
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void DeleteButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void UserChanged();
    virtual void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);
    void AboutToHideForm();
    void AboutToShowForm();
    void ResetEnabledStatus();

protected:
    // listName: the network name of the list's driver.
    cLibraryPopupBase(cFormBase* owner, const cTouchScreenServices& services, eLibraryType type, const QString& title,
                      const QByteArray& listName);

    // Whether the popup may store and recall now; false disables every button.
    virtual bool MayAct() const = 0;
    // The derived popup's own buttons follow the enabled state.
    virtual void ResetOwnButtons() {}

    // The panel's frame, for a derived popup's own widgets (design units).
    QWidget* GetFrame() const { return mFrame; }
    cFormBase* GetOwner() const { return mOwner; }
    // The channels the popup was given; null without them.
    iUIChannels* GetChannels() const { return mChannels; }
    bool IsOwnerShown() const { return mOwnerShown; }
    bool IsShowing() const;
    void SetLibrarySwitchDisabledFlag(bool disabled) { mLibrarySwitchDisabled = disabled; }
    // Closes an open question unanswered: its target is gone.
    void CloseQuestions();
    void RefreshLibraryLists();

private slots:
    // The client's change signals, queued: one rebuild per turn of the
    // event loop however many changes arrived in it.
    void QueueRefresh();
    void RunQueuedRefresh();

private:
    void CreateUI(const QString& title, const QByteArray& listName);
    void CreateMessagePopups();
    void ConnectSignals();
    void SelectLibraryByNameAndLocation(const sLibraryKey& key);
    void PerformAdd(const QString& name);
    void ActionAdd(const QString& name, const QList<QString>& names);
    void PerformOverwrite();
    void PerformRecall();
    void PerformDelete();
    cPopupMessage* CreateConfirmMessage(const sLibraryKey& key, bool overwrite);
    void AskToConfirm(const sLibraryKey& key, bool overwrite);
    void KeyboardApplyButtonPressed(const QString& name);
    void ClearRows();
    cPopupMessage* MakeError(const QString& title, const QString& message);

    cFormBase* mOwner;
    iUIChannels* mChannels = nullptr;
    cExternalControllerManager* mControllers = nullptr;
    cUIUserProfileManager* mProfiles = nullptr;
    cLibraryManagerClient* mClient = nullptr;
    cLibraryFormIntermediate* mIntermediate = nullptr;
    bool mOwnerShown = false;
    eLibraryType mLibraryType;
    cKeyboardForm* mKeyboard = nullptr;
    QList<cLibraryListWidgetPainter*> mRows;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cPermissionBlockingWidget* mPopupBlocker = nullptr;
    cPopupMessage* mRecallError = nullptr;
    cPopupMessage* mOverwriteError = nullptr;
    cPopupMessage* mDeleteError = nullptr;
    cPopupMessage* mEmptyNameError = nullptr;
    cPopupMessage* mMemoryError = nullptr;
    cPopupMessage* mConfirmOverwrite = nullptr;
    cPopupMessage* mConfirmDelete = nullptr;
    // What each question asks about, captured when it was asked.
    sLibraryKey mOverwriteKey;
    QList<QString> mOverwriteNames;
    sLibraryKey mDeleteKey;
    bool mLibrarySwitchDisabled = false;
    bool mRefreshQueued = false;

    cStyledPanel* mPanel = nullptr;
    QWidget* mFrame = nullptr;
    cZEMListboxWidget* mList = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    cSwitchWidget* mDeleteButton = nullptr;
};
