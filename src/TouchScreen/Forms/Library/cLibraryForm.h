#pragma once

// The pull-out popup in which the user keeps presets (libraries) of one kind
// of processing: it lists the factory, user and USB libraries of its type,
// recalls the selected one onto the channel selected on the surface, stores
// the channel's settings as a new user library under a name typed on the
// on-screen keyboard, and overwrites or deletes a user or USB library.
//
// It never reads or writes library data itself: the library manager client
// holds the libraries and does the stores and recalls, given the library's
// key and the names of the channel's processing blocks (from the channel
// model). The surface's library key opens and closes the popup of the form
// on screen, and its lamp follows the popup, through the library form
// intermediate.
//
// GUI thread only.

#include "TouchScreen/Core/PullOuts/cFormPullOutMenu.h"
#include "ZEMCommon/Surface/sLibraryKey.h"
// The pull-out's guarded pointer to its form needs the form's class.
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

class cChannel;
class cKeyboardForm;
class cLibraryFormIntermediate;
class cLibraryListWidgetPainter;
class cLibraryManagerClient;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cUIManagerHolder;
class cZEMListboxWidget;

class cLibraryForm : public cFormPullOutMenu
{
    Q_OBJECT

public:
    cLibraryForm(cFormBase* owner, eLibraryType type);
    ~cLibraryForm() override;

    eLibraryType GetLibraryType() const { return mLibraryType; }
    bool IsChannelValidForLibraryType(cChannel* channel) const;
    // One name per library object of the type, in object order; empty
    // names leave their object out.
    QList<QString> GetAllLibraryObjectTargetNamesForStore() const;
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const;

    // What the popup shows, for its owner's layout and the tests.
    cStyledPanel* GetPanel() const { return mPanel; }
    cZEMListboxWidget* GetList() const { return mList; }
    cSwitchWidget* GetRecallButton() const { return mRecallButton; }
    cSwitchWidget* GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget* GetOverwriteButton() const { return mOverwriteButton; }
    cSwitchWidget* GetDeleteButton() const { return mDeleteButton; }
    cSwitchWidget* GetPreampButton() const { return mPreampButton; }
    cPermissionBlockingWidget* GetRecallBlocker() const { return mRecallBlocker; }
    cPermissionBlockingWidget* GetPopupBlocker() const { return mPopupBlocker; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    // The confirmation now asked, or null.
    cPopupMessage* GetOverwriteConfirmation() const { return mConfirmOverwrite; }
    cPopupMessage* GetDeleteConfirmation() const { return mConfirmDelete; }
    // The error popups: recall, overwrite, delete, empty name, memory.
    cPopupMessage* GetRecallError() const { return mRecallError; }
    cPopupMessage* GetOverwriteError() const { return mOverwriteError; }
    cPopupMessage* GetDeleteError() const { return mDeleteError; }
    cPopupMessage* GetEmptyNameError() const { return mEmptyNameError; }
    cPopupMessage* GetMemoryError() const { return mMemoryError; }
    // The rows' keys in list order.
    QList<sLibraryKey> GetRowKeys() const;
    // The selected row's key; the invalid key when none is selected.
    sLibraryKey GetSelectedKey() const;
    cChannel* GetFollowedChannel() const { return mChannel; }
    bool IsLibrarySwitchDisabled() const { return mLibrarySwitchDisabled; }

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
    void ChangeChannel(cChannel* Channel);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);
    void AboutToHideForm();
    void AboutToShowForm();

private slots:
    void ResetEnabledStatus();
    // The client's change signals, queued: one rebuild per turn of the
    // event loop however many changes arrived in it.
    void QueueRefresh();
    void RunQueuedRefresh();

private:
    void CreateUI();
    void CreateMessagePopups();
    void ConnectSignals();
    void RefreshLibraryLists();
    void SelectLibraryByNameAndLocation(const sLibraryKey& key);
    void PerformAdd(const QString& name);
    void ActionAdd(const QString& name, const QList<QString>& names);
    void PerformOverwrite();
    void PerformRecall();
    void PerformDelete();
    cPopupMessage* CreateConfirmMessage(const sLibraryKey& key, bool overwrite);
    void AskToConfirm(const sLibraryKey& key, bool overwrite);
    void KeyboardApplyButtonPressed(const QString& name);
    void SetRecallPermission();
    bool IsShowing() const;
    void ClearRows();
    cPopupMessage* MakeError(const QString& title, const QString& message);

    cFormBase* mOwner;
    cUIManagerHolder* mHolder = nullptr;
    cLibraryManagerClient* mClient = nullptr;
    cLibraryFormIntermediate* mIntermediate = nullptr;
    cChannel* mChannel = nullptr;
    bool mOwnerShown = false;
    eLibraryType mLibraryType;
    cKeyboardForm* mKeyboard = nullptr;
    QList<cLibraryListWidgetPainter*> mRows;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cPermissionBlockingWidget* mRecallBlocker = nullptr;
    cPermissionBlockingWidget* mPopupBlocker = nullptr;
    cPopupMessage* mRecallError = nullptr;
    cPopupMessage* mOverwriteError = nullptr;
    cPopupMessage* mDeleteError = nullptr;
    cPopupMessage* mEmptyNameError = nullptr;
    cPopupMessage* mMemoryError = nullptr;
    cPopupMessage* mConfirmOverwrite = nullptr;
    cPopupMessage* mConfirmDelete = nullptr;
    // The library each confirmation asks about: the answer acts on it, not
    // on whatever row a refresh selected meanwhile.
    sLibraryKey mOverwriteKey;
    sLibraryKey mDeleteKey;
    bool mLibrarySwitchDisabled = false;
    bool mRefreshQueued = false;

    cStyledPanel* mPanel = nullptr;
    cZEMListboxWidget* mList = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    cSwitchWidget* mDeleteButton = nullptr;
    cSwitchWidget* mPreampButton = nullptr;
};
