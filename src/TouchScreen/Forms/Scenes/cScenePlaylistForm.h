/*
 * Declares the form that sits between two drag-and-drop list boxes, its buttons and dialogs, and
 * the scene client. Drops come in through ItemDropped, button presses and client news through the
 * public slots, and answers to questions through ActionPopupResult and KeyboardResult. These entry
 * points share the private state: the row painters, the selected index, the pending name and the
 * dialog pointers. The private Setup and Create methods build the widgets, popups, drivers and
 * rows that this state points to.
 */
#pragma once

// The scenes screen's "Cue List Editor": scenes dragged from the list of all
// 500 into the current cue list, its rows moved and deleted, and the list
// saved under a name, saved over a stored one, loaded, cleared, or the stored
// lists managed. Every edit sends the whole list to the scene client; every
// list the client reports replaces what is shown.
//
// A drop whose payload is not two bytes naming a scene below 500 is ignored.
//
// GUI thread: the client's signals arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Lists/cDragAndDropListboxWidget.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>
#include <QString>

#include <array>

// Named here without their headers, because this header uses these classes only through pointers,
// references and one QPointer. Code that calls something on a getter's result must include that
// class's own header.
class cCueListWidgetManager;
class cKeyboardForm;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cLoadPlaylistForm;
class cManagePlaylistForm;
class cPopupMessage;
class cSceneListWidgetPainter;
class cSceneListWidgetPainterWithDelete;
class cSceneManagerIntermediateClient;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUpdatePlaylistForm;

// cFormBase has to stay first in the base list: moc expects the base derived from QObject there,
// and the listener interface may only follow it.
class cScenePlaylistForm : public cFormBase, public cDragAndDropListboxWidgetListener
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "ScenePlaylistForm";
    static constexpr int cNameLength = 20;

    // client is borrowed and outlives the form.
    // services outlive the form.
    cScenePlaylistForm(const cTouchScreenServices& services, cSceneManagerIntermediateClient* client, QWidget* parent);
    ~cScenePlaylistForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    void ItemDropped(cDragAndDropListboxWidget* widget, QDropEvent* event) override;

    // The getters written inline here return the member as it stands, so a pointer is null until
    // its object has been made. The object stays with the form and a caller must not delete it.
    cDragAndDropListboxWidget* GetAllScenesList() const { return mAllScenesListBox; }
    cDragAndDropListboxWidget* GetCueList() const { return mCurrentPlaylistListbox; }
    cCueListWidgetManager* GetCueListManager() const { return mCueListWidgetManager; }
    cLabeledComponent* GetDropHint() const { return mDropHelpLabel; }
    cTextDisplay* GetTitle() const { return mCurrentPlaylistLabel; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cSwitchWidget* GetButton(const char* objectName) const;
    int GetCurrentSelectedIndex() const { return mCurrentSelectedIndex; }
    cPopupMessage* GetEmptyNamePopup() const { return mEmptyNamePopup; }
    cPopupMessage* GetClearListPopup() const { return mClearListPopup; }
    cPopupMessage* GetCueListEmptyPopup() const { return mCueListEmptyPopup; }
    cPopupMessage* GetPermissionPopup() const { return mPermissionPopup; }
    // Defined outside the class because turning the QPointer into a cPopupMessage* casts down from
    // QObject. That needs the full type, and only the forward declaration is visible here.
    cPopupMessage* GetOverwritePopup() const;
    cLoadPlaylistForm* GetLoadForm() const { return mLoadPlaylistForm; }
    cUpdatePlaylistForm* GetUpdateForm() const { return mUpdatePlaylistForm; }
    cManagePlaylistForm* GetManageForm() const { return mManagePlaylistForm; }

public slots:
    void LoadCueListToLocal();
    void LoadedCuelistDirtyChanged(bool NowDirty);
    void PatchNameChanged(UWORD PatchNumber);
    void CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* Item);
    void SelectedPlayListItemChanged(bool Changed);
    void DecrementIndexButtonPressed();
    void IncrementIndexButtonPressed();
    void SaveCueListButtonPressed();
    void LoadCueListButtonPressed();
    void UpdateCueListButtonPressed();
    void ManageCueListsButtonPressed();
    void ClearCurrentCueListButtonPressed();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);

private:
    // A reference member cannot be rebound, and because it is declared before mSceneClient it is
    // initialised first, whatever the order in the constructor's initialiser list.
    const cTouchScreenServices& mServices;
    void SetupComponents();
    void CreatePopups();
    void CreateDrivers();
    void CreateAllScenesList();
    void ConnectSignalSlots();
    void CreatePermissionBlockingWidgets();
    void ApplyDropHint();
    void DeselectCurrentPlaylistWidget();
    void RepopuplateCurrentPlaylistListbox();
    void FlushCueListToManager();
    void ResetLocalCueList();
    void SetMoveButtons(int row);
    bool HasEditPermission() const;

    cSceneManagerIntermediateClient* mSceneClient;
    // One slot per scene, indexed from 0. The braces start each pointer as null, so a slot can be
    // tested or deleted before it has been filled.
    std::array<cSceneListWidgetPainter*, ScenesScreen::cSceneCount> mAllScenesItems{};
    cCueListWidgetManager* mCueListWidgetManager = nullptr;
    // Starts at -1, which no row can have since rows count from 0. GetCurrentSelectedIndex passes
    // it on unchanged, so callers must test for it before using it as an index.
    int mCurrentSelectedIndex = -1;
    QString mPendingCueListName;

    // Plain pointers: destroying these members frees nothing, so each object needs a Qt parent or
    // a delete in the destructor.
    cTextDisplay* mAllScenesLabel = nullptr;
    cDragAndDropListboxWidget* mAllScenesListBox = nullptr;
    cTextDisplay* mCurrentPlaylistLabel = nullptr;
    cDragAndDropListboxWidget* mCurrentPlaylistListbox = nullptr;
    cLabeledComponent* mDropHelpLabel = nullptr;
    cSwitchWidget* mSavePlaylistButton = nullptr;
    cSwitchWidget* mLoadPlaylistButton = nullptr;
    cSwitchWidget* mClearCurrentPlaylistButton = nullptr;
    cSwitchWidget* mDecrementIndexButton = nullptr;
    cSwitchWidget* mIncrementIndexButton = nullptr;
    cSwitchWidget* mUpdatePlaylistButton = nullptr;
    cSwitchWidget* mManagePlaylistButton = nullptr;
    cKeyboardForm* mKeyboard = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    cPopupMessage* mClearListPopup = nullptr;
    cPopupMessage* mCueListEmptyPopup = nullptr;
    cPopupMessage* mPermissionPopup = nullptr;
    // Unlike the other popups this one is held by a QPointer, which turns null by itself when the
    // popup is destroyed. Its getter therefore cannot return a dangling pointer.
    QPointer<cPopupMessage> mOverwritePopup;
    cLoadPlaylistForm* mLoadPlaylistForm = nullptr;
    cUpdatePlaylistForm* mUpdatePlaylistForm = nullptr;
    cManagePlaylistForm* mManagePlaylistForm = nullptr;
    cListboxControlDriverWrapper* mAllScenesDriver = nullptr;
    cListboxControlDriverWrapper* mCurrentListDriver = nullptr;
};
