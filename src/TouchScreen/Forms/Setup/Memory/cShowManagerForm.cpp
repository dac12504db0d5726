/*
 * Lets the user store, overwrite, recall, delete, rename and copy shows held on the desk and on a
 * USB drive. A button press reads the selected row's key, a popup or keyboard asks what is still
 * open, and a request goes to the show manager client, whose queued signals bring the outcome back
 * to the matching slot. What an answer will need later, such as the show to delete or the purpose
 * of a disk space query, waits in members between those steps. Progress popups share one watch,
 * mWaiting and mAnswerTimer, so a request that stays silent ends in an error popup. The form owns
 * the list rows and takes them out of the list widgets before deleting them.
 */
#include "TouchScreen/Forms/Setup/Memory/cShowManagerForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/MemoryFormParts.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QTimer>

namespace ShowManagerFormDetail
{
// Translation context handed to the middle panel's builder, so its texts are looked up under this
// form.
constexpr char cContext[] = "cShowManagerForm";
// Longest name the store and rename keyboards are made for.
constexpr int cShowNameLength = 16;
struct sButtonSpec
{
    // Object names in their desk form; SideName derives the USB twin's from them.
    const char* mName;
    const char* mIconName;
    const char* mStyle;
    const char* mLabel;
    // True takes the label from the texts shared by the memory forms, false from this form's own
    // translations.
    bool mCommon;
    // Position inside the side's panel, before screen scaling.
    int mX;
    int mY;
    // May be null: the icon widget is still made, with its name and rectangle.
    const char* mIcon;
    // Relative to the button, which is the icon's parent.
    QRect mIconRect;
};
// Desk names; the USB twins read "USB" for "SBC".
const sButtonSpec cButtons[5] = {
    {"mSBCRecallButton", "mSBCRecallIcon", "MOMENTARY_GREEN", "Recall", true, 85, 366, "RECALL", {5, 4, 20, 20}},
    {"mSBCUpdateButton", "mSBCUpdateIcon", "MOMENTARY_YELLOW", "Overwrite", true, 10, 406, nullptr, {5, 5, 28, 21}},
    {"mSBCInfoButton", "mSBCInfoIcon", "MOMENTARY_DEFAULT", "Info", false, 162, 406, nullptr, {5, 5, 20, 20}},
    {"mSBCDeleteButton", "mSBCDeleteIcon", "MOMENTARY_RED", "Delete", true, 10, 446, "DELETE", {5, 4, 20, 20}},
    {"mSBCRenameButton", "mSBCRenameIcon", "MOMENTARY_BLUE", "Rename", true, 162, 446, "EDIT", {5, 4, 20, 20}},
};

// Turns "mSBCRecallButton" into "mUSBRecallButton" for the USB side and leaves desk names alone.
// The result is a temporary, so a caller's constData() pointer holds only until the end of the
// statement that made it.
QByteArray SideName(const char* deskName, bool usb)
{
    QByteArray name(deskName);
    if (usb)
        name.replace("SBC", "USB");
    return name;
}

// Key for a show named by the user or about to be copied: only name and location are known, the
// other two values stay zero and empty.
sShowKey NewKey(const QString& name, eShowLocation location)
{
    return sShowKey(name, location, 0, QString());
}
} // namespace ShowManagerFormDetail

// The order matters. Clients are fetched before ConnectSignals tests them, widgets exist before
// they are scaled, connected or filled, and the timer exists before anything can start a wait. The
// client's signals are connected before the popups are made, which works because those connections
// are queued and cannot run inside the constructor.
cShowManagerForm::cShowManagerForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    mHelpKey = QStringLiteral("ShowManager");
    setObjectName(QStringLiteral("ShowManagerForm"));
    // Without a memory interface neither client is fetched; the code that uses them tests for null
    // first, and the lists then stay empty.
    if (const iUIMemory* memory = services.GetMemory())
    {
        mClient = memory->GetShowManagerClient();
        mScenes = memory->GetSceneManagerIntermediateClient();
    }
    mBusy = services.GetBusyStatusClient();
    mUSB = services.GetUSBHotPlugFileManager();
    resize(780, 500);
    CreateUI();
    // Scaling follows CreateUI because the sizes and positions there are unscaled and the children
    // have to exist to be scaled.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    if (mScenes)
    {
        // Read before the first refresh, since the refresh decides from both flags whether Recall
        // may be enabled. Later changes arrive through the two scene slots.
        mSceneAutoUpdate = mScenes->IsAutoUpdateActive();
        mScenePreview = mScenes->GetPreviewMode();
    }
    mAnswerTimer = new QTimer(this);
    mAnswerTimer->setSingleShot(true);
    mAnswerTimer->setInterval(cAnswerTimeoutMs);
    connect(mAnswerTimer, &QTimer::timeout, this, &cShowManagerForm::AnswerTimedOut);
    ConnectSignals();
    CreatePopupMessages();
    RefreshFactoryShowList();
    RefreshLocalShowLists();
    if (mBusy)
        connect(mBusy, &cSystemBusyStatusClient::SystemBusyChanged, this, &cShowManagerForm::SystemBusyNotification);
    if (iUISystemStatus* status = services.GetSystemStatus())
        connect(status->UnitSignals(), &cUIUnitSignals::SurfaceNetworkConnectionCounterChanged, this,
                &cShowManagerForm::SurfaceConnectionChanged);
    RefreshUSBShowLists();
    EnableTransferButtons(USBPresent());
    ShowListSelectedItemChanged();
    new cPermissionBlockingWidget(this, eUserPermissionShowManager);
}

// The list widgets hold plain pointers to the rows, so both lists are emptied before the rows are
// deleted. The drivers are released here explicitly as well.
cShowManagerForm::~cShowManagerForm()
{
    mSBCShowsList->RemoveAllItems();
    mUSBShowsList->RemoveAllItems();
    qDeleteAll(mFactoryRows);
    qDeleteAll(mUserRows);
    qDeleteAll(mUSBRows);
    MemoryFormParts::DeleteDriver(mSBCDriver);
    MemoryFormParts::DeleteDriver(mUSBDriver);
}

// Builds both sides with one loop; the conditional assignments pick the members of the side being
// built. The desk panel starts at x 7, the USB panel at x 471.
void cShowManagerForm::CreateUI()
{
    const QString listBox = QStringLiteral("%1 Show List Box");
    for (int side = eDesk; side <= eUSB; ++side)
    {
        const bool usb = side == eUSB;
        const MemoryFormParts::sListPanel made = MemoryFormParts::MakeListPanel(
            mServices, this, ShowManagerFormDetail::SideName("mSBCShowsPanel", usb).constData(), usb ? 471 : 7,
            ShowManagerFormDetail::SideName("mSBCShowsList", usb).constData(), listBox.arg(usb ? "USB" : "SBC"));
        (usb ? mUSBShowsPanel : mSBCShowsPanel) = made.mPanel;
        (usb ? mUSBShowsList : mSBCShowsList) = made.mList;
        (usb ? mUSBDriver : mSBCDriver) = made.mDriver;
        cSwitchWidget** buttons = usb ? mUSBButtons : mSBCButtons;
        cImageWidget** icons = usb ? mUSBIcons : mSBCIcons;
        // The index is both the row in cButtons and the slot in the button and icon arrays.
        // ConnectSignals and EnableSide reach the same slots through eRecall, eUpdate, eInfo,
        // eDelete and eRename, so the table has to keep the order of those values.
        for (int i = 0; i < 5; ++i)
        {
            const ShowManagerFormDetail::sButtonSpec& spec = ShowManagerFormDetail::cButtons[i];
            const QString label = spec.mCommon ? MemoryFormParts::Common(spec.mLabel) : tr(spec.mLabel);
            buttons[i] =
                MemoryFormParts::MakeButton(made.mPanel, ShowManagerFormDetail::SideName(spec.mName, usb).constData(),
                                            spec.mStyle, label, spec.mX, spec.mY);
            // The icon is a child of its button, so it moves with the button, yet EnableSide can
            // hide it separately.
            icons[i] = MemoryFormParts::MakeIcon(
                buttons[i], ShowManagerFormDetail::SideName(spec.mIconName, usb).constData(), spec.mIcon,
                spec.mIconRect.x(), spec.mIconRect.y(), spec.mIconRect.width(), spec.mIconRect.height());
        }
    }
    MemoryFormParts::SetPanelTitle(mSBCShowsPanel, tr("Qirvo Shows"));
    MemoryFormParts::SetPanelTitle(mUSBShowsPanel, tr("USB Shows"));
    // The call also fills in the two copy button members, which ConnectSignals relies on.
    mShowsManipulationPanel = MemoryFormParts::MakeMiddlePanel(this, "mShowsManipulationPanel", mCopyToSBCButton,
                                                               mCopyToUSBButton, ShowManagerFormDetail::cContext);
    mArchiveNewShowButton = MemoryFormParts::MakeButton(mShowsManipulationPanel, "mArchiveNewShowButton",
                                                        "MOMENTARY_YELLOW", tr("Store Show"), 10, 40, 140);
}

// Desk and USB buttons share one slot per action. The slot finds its side from sender(), so
// calling such a slot directly, without a signal, does nothing.
void cShowManagerForm::ConnectSignals()
{
    for (cSwitchWidget** buttons : {mSBCButtons, mUSBButtons})
    {
        connect(buttons[eDelete], &cSwitchWidget::Released, this, &cShowManagerForm::DeleteButtonClicked);
        connect(buttons[eRename], &cSwitchWidget::Released, this, &cShowManagerForm::ReNameButtonClicked);
        connect(buttons[eRecall], &cSwitchWidget::Released, this, &cShowManagerForm::RecallButtonClicked);
        connect(buttons[eInfo], &cSwitchWidget::Released, this, &cShowManagerForm::InfoButtonClicked);
        connect(buttons[eUpdate], &cSwitchWidget::Released, this, &cShowManagerForm::UpdateButtonClicked);
    }
    connect(mCopyToSBCButton, &cSwitchWidget::Released, this, &cShowManagerForm::CopyButtonClicked);
    connect(mCopyToUSBButton, &cSwitchWidget::Released, this, &cShowManagerForm::CopyButtonClicked);
    connect(mArchiveNewShowButton, &cSwitchWidget::Released, this, &cShowManagerForm::ArchiveButtonClicked);
    for (cZEMListboxWidget* list : {mSBCShowsList, mUSBShowsList})
        connect(list, &cListboxWidget::SelectedItemChanged, this, &cShowManagerForm::ShowListSelectedItemChanged);
    if (mClient)
    {
        // Queued, so an answer is handled after the client call that caused it has returned. This
        // matters for rename: it passes a key that lives inside a list row, and a ShowsChanged
        // handled during the call would delete that row.
        const auto queued = Qt::QueuedConnection;
        connect(mClient, &cShowManagerClient::ShowsChanged, this, &cShowManagerForm::ShowsChanged, queued);
        connect(mClient, &cShowManagerClient::ShowArchiveResultRecieved, this,
                &cShowManagerForm::ArchiveRequestResponse, queued);
        connect(mClient, &cShowManagerClient::ShowArchived, this, &cShowManagerForm::ArchiveComplete, queued);
        connect(mClient, &cShowManagerClient::ShowRecallResultRecieved, this, &cShowManagerForm::RecallRequestResponse,
                queued);
        connect(mClient, &cShowManagerClient::ShowRecallComplete, this, &cShowManagerForm::RecallComplete, queued);
        connect(mClient, &cShowManagerClient::ShowDeleteResultRecieved, this, &cShowManagerForm::DeleteComplete,
                queued);
        connect(mClient, &cShowManagerClient::ShowRenameResultRecieved, this, &cShowManagerForm::ReNameComplete,
                queued);
        connect(mClient, &cShowManagerClient::ShowCopyResultRecieved, this, &cShowManagerForm::CopyComplete, queued);
    }
    // Null without a USB watcher; USBPresent then reports no drive and the page works for the desk
    // alone.
    if (mUSB)
        connect(mUSB, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cShowManagerForm::USBHotplugChanged);
    if (mScenes)
    {
        connect(mScenes, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
                &cShowManagerForm::SceneAutoUpdateStatusChangedSlot);
        connect(mScenes, &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
                &cShowManagerForm::ScenePreviewModeStatusChangedSlot);
    }
}

void cShowManagerForm::CreatePopupMessages()
{
    // Translates the texts in this form's context and records the popup in mPopups, where Popup
    // looks it up by object name.
    const auto make = [this](const char* name, const char* title, const char* text, const sButtonDetail* buttons,
                             eMessageIcon icon, bool progress = false) {
        cPopupMessage* popup = MemoryFormParts::MakePopup(this, name, tr(title), tr(text), buttons, icon, progress);
        mPopups.append(popup);
        return popup;
    };
    const char* overwrite = "Overwrite existing show.\nContinue?";
    const QString wait = QCoreApplication::translate("Common Popup Messages", "Please wait...");
    mDeleteSBC = make("DeleteSBCShowMessage", "Delete?", "Delete Qirvo show.\nContinue?", PM_YES_NO, QUESTION_ICON);
    mDeleteUSB = make("DeleteUSBShowMessage", "Delete?", "Delete USB show.\nContinue?", PM_YES_NO, QUESTION_ICON);
    mDeleting = make("DeletingShowMessage", "Delete", "Deleting show", PM_NO_BUTTONS, WARNING_ICON);
    mDeleteError = make(nullptr, "Error", "Could not delete show", PM_OK_ONLY, WARNING_ICON);
    mRenaming = make("RenamingShowMessage", "Rename", "Renaming show", PM_NO_BUTTONS, WARNING_ICON);
    mRenameNotUnique = make("ReNameNotUniqueMessage", "Overwrite?", overwrite, PM_YES_NO, QUESTION_ICON);
    mRenamePrevented =
        make("ReNamePreventedMessage", "Rename Prevented", "Show name not changed.", PM_OK_ONLY, WARNING_ICON);
    mRenameFailed = make("ReNameFailedMessage", "Rename Failed", "Could not rename show", PM_OK_ONLY, WARNING_ICON);
    mArchiveNotUnique = make("ArchiveNameNotUniqueMessage", "Overwrite?", overwrite, PM_YES_NO, QUESTION_ICON);
    mCopyNotUnique = make("CopyNameNotUniqueMessage", "Overwrite?", overwrite, PM_YES_NO, QUESTION_ICON);
    mCopying = make("CopyMessage", "Copy", "Copying show - do not remove USB", PM_NO_BUTTONS, WARNING_ICON);
    mCopyError = make("CopyErrorMessage", "Error Copying", "Error copying show", PM_OK_ONLY, WARNING_ICON);
    // Built without the helper because its text is already translated, from the shared popup
    // context; the helper would translate it again in this form's context. It therefore has to be
    // added to mPopups by hand, as does mRestoring below.
    mArchiving = MemoryFormParts::MakePopup(this, "ArchivingShowMessage", tr("Storing Show"), wait, PM_NO_BUTTONS,
                                            INFORMATION_ICON, true);
    mPopups.append(mArchiving);
    mArchiveError = make("ArchiveShowErrorMessage", "Error Storing", "Error storing show", PM_OK_ONLY, WARNING_ICON);
    mRestoring = MemoryFormParts::MakePopup(this, "RestoringShowMessage", tr("Recalling Show"), wait, PM_NO_BUTTONS,
                                            INFORMATION_ICON, true);
    mPopups.append(mRestoring);
    // Order is fixed by the client's recall result: RecallRequestResponse shows entry Result - 1.
    // A new result needs its row at the matching place and a larger array.
    const char* const recallErrors[6][2] = {
        {"ExtractFailedErrorMessage", "Failed to extract show file"},
        {"CorruptShowErrorMessage", "Corrupt show file"},
        {"VersionErrorMessage", "Invalid show version"},
        {"ShowNotFoundErrorMessage", "Show not found"},
        {"LegacyVersionWarningMessage", "New features will not be reset.\nContinue?"},
        {"ShowRecallPendingErrorMessage", "A show recall is already pending"},
    };
    // Entry 4, the legacy show, is a question and not an error: Yes repeats the recall with the
    // legacy flag set. The other five can only be acknowledged.
    for (int i = 0; i < 6; ++i)
        mRecallErrors[i] =
            i == 4 ? make(recallErrors[i][0], "Legacy Show", recallErrors[i][1], PM_YES_NO, INFORMATION_ICON)
                   : make(recallErrors[i][0], "Error Recalling", recallErrors[i][1], PM_OK_ONLY, WARNING_ICON);
    mArchiveComplete = make("ArchiveCompleteMessage", "Show Stored", "Store complete", PM_OK_ONLY, INFORMATION_ICON);
    mRestoreComplete = make("RestoreCompleteMessage", "Show Recalled", "Recall complete", PM_OK_ONLY, INFORMATION_ICON);
    mRestoreError = make("RestoreErrorMessage", "Error Recalling", "Error recalling show", PM_OK_ONLY, WARNING_ICON);
    mUpdateQuestion = make("PerformUpdateShowMessage", "Update?", "This will overwrite all show settings.\nContinue?",
                           PM_YES_NO, QUESTION_ICON);
    mNameBlank = MemoryFormParts::MakeEmptyNamePopup(this, "ShowNameBlankMessage");
    mPopups.append(mNameBlank);
    mDiskSpaceArchive = make("DiskSpaceArchiveErrorMessage", "Not enough disk space",
                             "Not enough disk space to store a new show.\nPlease delete some existing shows to free "
                             "disk space.",
                             PM_OK_ONLY, WARNING_ICON);
    mDiskSpaceCopy = make("DiskSpaceCopyErrorMessage", "Not enough disk space",
                          "Not enough disk space to copy the show to the desk.\nPlease delete some existing shows to "
                          "free disk space.",
                          PM_OK_ONLY, WARNING_ICON);
    // Each progress signal has two receivers: the popup moves its bar, and the form restarts the
    // answer timer.
    if (mClient)
    {
        connect(mClient, &cShowManagerClient::ArchiveProgressUpdated, mArchiving, &cPopupMessage::UpdateProgress,
                Qt::QueuedConnection);
        connect(mClient, &cShowManagerClient::RestoreProgressUpdated, mRestoring, &cPopupMessage::UpdateProgress,
                Qt::QueuedConnection);
        connect(mClient, &cShowManagerClient::ArchiveProgressUpdated, this, &cShowManagerForm::ProgressUpdated,
                Qt::QueuedConnection);
        connect(mClient, &cShowManagerClient::RestoreProgressUpdated, this, &cShowManagerForm::ProgressUpdated,
                Qt::QueuedConnection);
        connect(mClient, &cShowManagerClient::QueryShowSpaceResponseReceived, this,
                &cShowManagerForm::ShowSpaceAvailable, Qt::QueuedConnection);
    }
}

// Searches the permanent popups first, then the recall question and the info popup. Those two are
// made anew for each use, so they are kept out of mPopups, where a deleted one would leave a
// dangling pointer. Returns null when no popup has the name.
cPopupMessage* cShowManagerForm::Popup(const QString& name) const
{
    for (cPopupMessage* popup : mPopups)
        if (popup->objectName() == name)
            return popup;
    for (cPopupMessage* popup : {mRecallQuestion.data(), mInfo.data()})
        if (popup && popup->objectName() == name)
            return popup;
    return nullptr;
}

// A wait already running starts again with the new interval, as QTimer does when its interval
// changes while active.
void cShowManagerForm::SetAnswerTimeout(int milliseconds)
{
    mAnswerTimer->setInterval(milliseconds);
}

bool cShowManagerForm::USBPresent() const
{
    return mUSB && mUSB->IsUSBPresent();
}

// Deletes the old rows and makes one per key, in the client's order. The caller must have removed
// the old rows from their list widget first, or the widget would keep pointers to deleted rows.
// Keys and selections pointing into the old rows are invalid afterwards.
void cShowManagerForm::MakeRows(QList<cShowListWidgetPainter*>& rows, const QList<sShowKey>& keys)
{
    qDeleteAll(rows);
    rows.clear();
    for (const sShowKey& key : keys)
        rows.append(new cShowListWidgetPainter(key));
}

// Adds the parts in the order given and updates the list once at the end instead of once per row.
void cShowManagerForm::Refill(cZEMListboxWidget* list, std::initializer_list<QList<cShowListWidgetPainter*>*> rows)
{
    for (const QList<cShowListWidgetPainter*>* part : rows)
        for (cShowListWidgetPainter* row : *part)
            list->AddItemLater(row);
    list->UpdateList();
}

// Factory and user shows share the desk list, so the whole list is emptied and refilled although
// only the factory rows are remade. Factory rows come first: with 3 factory and 5 user shows, the
// first user show is at index 3.
void cShowManagerForm::RefreshFactoryShowList()
{
    QList<sShowKey> keys;
    if (mClient)
        mClient->GetShows(keys, eShowLocationFactory);
    mSBCShowsList->RemoveAllItems();
    MakeRows(mFactoryRows, keys);
    Refill(mSBCShowsList, {&mFactoryRows, &mUserRows});
    ShowListSelectedItemChanged();
}

// Counterpart for user shows: the factory rows are kept and put back in front of the new user
// rows.
void cShowManagerForm::RefreshLocalShowLists()
{
    QList<sShowKey> keys;
    if (mClient)
        mClient->GetShows(keys, eShowLocationUser);
    mSBCShowsList->RemoveAllItems();
    MakeRows(mUserRows, keys);
    Refill(mSBCShowsList, {&mFactoryRows, &mUserRows});
    ShowListSelectedItemChanged();
}

// The rows are remade whether or not a drive is present, but are put into the list only with one.
// Without a drive the list is updated empty and the title says so.
void cShowManagerForm::RefreshUSBShowLists()
{
    QList<sShowKey> keys;
    if (mClient)
        mClient->GetShows(keys, eShowLocationUSB);
    mUSBShowsList->RemoveAllItems();
    MakeRows(mUSBRows, keys);
    if (USBPresent())
    {
        Refill(mUSBShowsList, {&mUSBRows});
        MemoryFormParts::SetPanelTitle(mUSBShowsPanel, tr("USB Shows"));
    }
    else
    {
        mUSBShowsList->UpdateList();
        MemoryFormParts::SetPanelTitle(mUSBShowsPanel, tr("USB - Unplugged"));
    }
    // The rebuild may have changed or dropped the selection, so the buttons are set again from
    // what is selected now.
    ShowListSelectedItemChanged();
}

// Rebuilds just the group the client reports. Factory and user changes both end in the desk list.
void cShowManagerForm::ShowsChanged(eShowLocation Location)
{
    switch (Location)
    {
    case eShowLocationFactory:
        RefreshFactoryShowList();
        break;
    case eShowLocationUser:
        RefreshLocalShowLists();
        break;
    case eShowLocationUSB:
        RefreshUSBShowLists();
        break;
    // Internal shows have no list on this page, so their changes are accepted without a log entry.
    case eShowLocationInternal:
        break;
    default:
        KV_ERR("Unhandled Show Location: %d", int(Location));
        break;
    }
}

// The list refresh asks the watcher whether a drive is present, while the copy buttons follow the
// value carried by the signal.
void cShowManagerForm::USBHotplugChanged(bool USBPresent)
{
    RefreshUSBShowLists();
    EnableTransferButtons(USBPresent);
    ShowListSelectedItemChanged();
}

// Points into the selected row, which the next rebuild of that list deletes. Code that needs the
// key after a popup or a client answer has to copy it, as the delete, overwrite, recall and copy
// slots do. Null when nothing is selected or the item is not a show row.
const sShowKey* cShowManagerForm::SelectedKey(eSide side) const
{
    const cZEMListboxWidget* list = List(side);
    const int index = list->GetSelectedIndex();
    if (!list->IndexIsInBounds(index))
        return nullptr;
    const auto* row = qobject_cast<cShowListWidgetPainter*>(list->GetItems().value(index));
    return row ? &row->GetShowKey() : nullptr;
}

// Compares the sender with the button of the given kind on both sides. A null sender, or any other
// object, gives -1, which callers take as a reason to stop.
int cShowManagerForm::SideOf(const QObject* sender, int index) const
{
    if (sender && sender == mSBCButtons[index])
        return eDesk;
    if (sender && sender == mUSBButtons[index])
        return eUSB;
    return -1;
}

void cShowManagerForm::EnableSide(eSide side, bool enable)
{
    cSwitchWidget** buttons = side == eDesk ? mSBCButtons : mUSBButtons;
    cImageWidget** icons = side == eDesk ? mSBCIcons : mUSBIcons;
    for (int i : {eDelete, eRename, eInfo, eUpdate})
        buttons[i]->setEnabled(enable);
    // Recall has a further condition: it stays disabled while scene auto update or scene preview
    // is active, even with a show selected.
    buttons[eRecall]->setEnabled(enable && !mSceneAutoUpdate && !mScenePreview);
    for (int i = 0; i < 5; ++i)
        icons[i]->setVisible(enable);
}

void cShowManagerForm::EnableSBCButtons(bool enable)
{
    EnableSide(eDesk, enable);
}

void cShowManagerForm::EnableUSBButtons(bool enable)
{
    EnableSide(eUSB, enable);
}

// Both follow the presence of a drive and not the selection; CopyButtonClicked itself ignores a
// press when the source side has no selected show.
void cShowManagerForm::EnableTransferButtons(bool enable)
{
    mCopyToSBCButton->setEnabled(enable);
    mCopyToUSBButton->setEnabled(enable);
}

// Derives every per-show button from the current selections, so it can be called after any change
// of list, selection or scene mode.
void cShowManagerForm::ShowListSelectedItemChanged()
{
    const sShowKey* desk = SelectedKey(eDesk);
    EnableSBCButtons(desk != nullptr);
    // Factory shows can be recalled, copied and inspected but not changed. The side has just been
    // enabled as a whole, so this has to come after it to take delete, rename and overwrite away
    // again.
    if (desk && desk->mLocation == eShowLocationFactory)
        for (int i : {eDelete, eRename, eUpdate})
        {
            mSBCButtons[i]->setEnabled(false);
            mSBCIcons[i]->hide();
        }
    EnableUSBButtons(SelectedKey(eUSB) != nullptr);
}

void cShowManagerForm::SceneAutoUpdateStatusChangedSlot(bool Active)
{
    mSceneAutoUpdate = Active;
    ShowListSelectedItemChanged();
}

void cShowManagerForm::ScenePreviewModeStatusChangedSlot(bool Active)
{
    mScenePreview = Active;
    ShowListSelectedItemChanged();
}

// Looks only among the shows of the key's own location, so the same name on the desk and on USB is
// no conflict. The client is asked afresh each time instead of reading the rows. Without a client
// each key counts as unique.
bool cShowManagerForm::IsShowUnique(const sShowKey& key) const
{
    QList<sShowKey> keys;
    if (mClient)
        mClient->GetShows(keys, key.mLocation);
    return !keys.contains(key);
}

void cShowManagerForm::KeyboardCancelButtonPressed(cKeyboardForm* keyboard)
{
    if (keyboard)
        keyboard->Close();
}

// Shared by the store and both rename keyboards; the source decides which action the text is for.
// No action means cancel and just closes the keyboard.
void cShowManagerForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Result == MESSAGE_RESULT_NO_ACTION)
    {
        KeyboardCancelButtonPressed(Source);
        return;
    }
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION || !Source)
        return;
    if (Source == mSBCRenameKeyboard || Source == mUSBRenameKeyboard)
        ReNameShowApplyButtonPressed(Source->GetText());
    else if (Source == mStoreKeyboard)
        PerformArchive(Source->GetText());
}

// Progress popups.

void cShowManagerForm::DisplayWaiting(cPopupMessage* popup, bool progress)
{
    // The popup is reused, so the bar is set back before it appears; otherwise it would open at
    // the value of the previous run.
    if (progress)
        popup->UpdateProgress(0);
    popup->Display();
    mWaiting = popup;
    mAnswerTimer->start();
}

// Ends the watch only if this popup is the one being waited for. A late delete answer arriving
// during a copy closes the delete popup but leaves the copy's timer running.
void cShowManagerForm::CloseWaiting(cPopupMessage* popup)
{
    if (popup->IsDisplaying())
        popup->Close();
    if (mWaiting == popup)
    {
        mWaiting = nullptr;
        mAnswerTimer->stop();
    }
}

void cShowManagerForm::DisplayError(cPopupMessage* popup)
{
    popup->Display();
}

// Progress proves the work is alive, so the full interval starts over. With an interval of 1000
// ms, progress every 600 ms keeps the wait open however long the work takes, and 1000 ms of
// silence ends it. Progress outside a wait must not start the timer.
void cShowManagerForm::ProgressUpdated()
{
    if (mWaiting)
        mAnswerTimer->start();
}

void cShowManagerForm::AnswerTimedOut()
{
    GiveUpWaiting("No answer from the show file manager");
}

// Called on each change of the connection counter; only a count of zero ends the wait, since no
// answer can be expected then.
void cShowManagerForm::SurfaceConnectionChanged()
{
    const iUISystemStatus* status = mServices.GetSystemStatus();
    if (status && !status->GetSurfaceNetworkConnectionCounter())
        GiveUpWaiting("Connection to the surface lost");
}

// Ends the current wait, whichever action it belongs to, and shows that action's own error. Does
// nothing when no wait is running.
void cShowManagerForm::GiveUpWaiting(const char* why)
{
    // Copied first because CloseWaiting clears mWaiting, and the popup is still needed to choose
    // the error.
    cPopupMessage* waiting = mWaiting;
    if (!waiting)
        return;
    KV_ERR("%s: \"%s\" closed", why, qPrintable(waiting->objectName()));
    CloseWaiting(waiting);
    if (waiting == mDeleting)
        DisplayError(mDeleteError);
    else if (waiting == mCopying)
        DisplayError(mCopyError);
    else if (waiting == mArchiving)
        DisplayError(mArchiveError);
    else if (waiting == mRestoring)
    {
        // A recall has also locked the screen transitions, which have to be released here since
        // its answer may not come. With the flag cleared, a success arriving late closes quietly
        // instead of announcing a completed recall after the error.
        mRecallInProgress = false;
        MemoryFormParts::DisableScreenTransition(false);
        DisplayError(mRestoreError);
    }
    else if (waiting == mRenaming)
        DisplayError(mRenameFailed);
}

// Store.

void cShowManagerForm::AskDiskSpace(eDiskSpacePurpose purpose)
{
    // The client's answer is only a yes or no, so the purpose is remembered here for
    // ShowSpaceAvailable to continue the right action.
    mDiskSpacePurpose = purpose;
    if (!mClient)
        return;
    cSyscallPollLocker lock;
    mClient->SendDiskSpaceQuery();
}

void cShowManagerForm::ArchiveButtonClicked()
{
    AskDiskSpace(eDiskSpaceForStore);
}

void cShowManagerForm::ShowSpaceAvailable(bool EnoughSpace)
{
    const eDiskSpacePurpose purpose = mDiskSpacePurpose;
    // Cleared before acting, so each question is used once; an answer nobody on this page is
    // waiting for ends in the last case.
    mDiskSpacePurpose = eDiskSpaceForNothing;
    switch (purpose)
    {
    case eDiskSpaceForStore:
        if (EnoughSpace)
            ArchiveButtonClickedPostDiskCheck();
        else
            mDiskSpaceArchive->Display();
        break;
    case eDiskSpaceForCopy:
        if (EnoughSpace)
            CopyButtonClickedPostDiskCheck();
        else
            mDiskSpaceCopy->Display();
        break;
    case eDiskSpaceForOverwrite:
        // The old show goes only when the new one has room.
        if (EnoughSpace)
            PerformShowUpdate();
        else
            mDiskSpaceArchive->Display();
        break;
    case eDiskSpaceForNothing:
        break;
    }
}

// The keyboard is made at the first store and kept. On later stores its old text is cleared, so
// the user starts with an empty name.
void cShowManagerForm::ArchiveButtonClickedPostDiskCheck()
{
    if (!mStoreKeyboard)
    {
        mStoreKeyboard = MemoryFormParts::MakeKeyboard(this, QString(), ShowManagerFormDetail::cShowNameLength);
        connect(mStoreKeyboard, &cKeyboardForm::KeyboardResult, this, &cShowManagerForm::KeyboardResult);
    }
    else
        mStoreKeyboard->SetText(QString());
    MemoryFormParts::OpenKeyboard(mStoreKeyboard, this);
}

// A blank name ends in a message and a free one starts the store at once. A taken name is kept in
// mNameConflictKey while the overwrite question is open, and ActionPopupResult continues from
// there.
void cShowManagerForm::PerformArchive(const QString& name)
{
    if (mStoreKeyboard)
        mStoreKeyboard->Close();
    if (name.isEmpty())
    {
        mNameBlank->Display();
        return;
    }
    const sShowKey key = ShowManagerFormDetail::NewKey(name, eShowLocationUser);
    if (IsShowUnique(key))
    {
        // The wait starts before the request, so the popup and timer are in place when the answer
        // is handled.
        DisplayWaiting(mArchiving, true);
        if (mClient)
            mClient->CreateShow(key);
        return;
    }
    mNameConflictKey = key;
    mArchiveNotUnique->Display();
}

void cShowManagerForm::ArchiveRequestResponse(eShowArchiveRequestResult Result)
{
    // A store that never started (its name taken or refused, the manager
    // busy, any answer not known here) is a failure the user must hear of
    // at once, not when the wait runs out.
    if (Result == eShowArchiveStarted)
        return;
    CloseWaiting(mArchiving);
    DisplayError(mArchiveError);
}

// The popup closes for every result. A result other than complete or failed shows nothing further.
void cShowManagerForm::ArchiveComplete(eShowArchiveCompleteResult Result)
{
    CloseWaiting(mArchiving);
    if (Result == eShowArchiveComplete)
        mArchiveComplete->Display();
    else if (Result == eShowArchiveFailed)
        DisplayError(mArchiveError);
}

// Overwrite.

void cShowManagerForm::UpdateButtonClicked()
{
    // Reads the pressed side's selection and asks before replacing that show. Yes leads to a disk
    // space query and, if there is room, to PerformShowUpdate.
    const int side = SideOf(sender(), eUpdate);
    if (side < 0)
        return;
    const sShowKey* key = SelectedKey(eSide(side));
    if (!key || key->mLocation == eShowLocationFactory)
        return;
    // Copied because the row may be rebuilt while the question or the disk space query is open.
    mUpdateKey = *key;
    List(eSide(side))->PublicRequestDisconnection();
    mUpdateQuestion->Display();
}

void cShowManagerForm::PerformShowUpdate()
{
    if (!mUpdateKey.IsValid() || !mClient)
        return;
    // Stored over the old show, which stays whole until the new one is.
    DisplayWaiting(mArchiving, true);
    // The second argument allows the existing show of that name to be replaced; a plain store
    // leaves it out.
    mClient->CreateShow(mUpdateKey, true);
}

// Recall.

void cShowManagerForm::RecallButtonClicked()
{
    const int side = SideOf(sender(), eRecall);
    if (side < 0)
        return;
    const sShowKey* key = SelectedKey(eSide(side));
    if (!key)
        return;
    mRecallKey = *key;
    // The question names the show, so a new popup is made for each press. Deleting the old one
    // clears the guarded pointer, and deleting null does no harm at the first press.
    delete mRecallQuestion.data();
    // Both values go in with one arg() call, which does not search inserted text for further
    // markers. A show called "Act %2" therefore appears under exactly that name.
    const QString text =
        tr("\"%1\"\n%2").arg(mRecallKey.mName, tr("This will overwrite all current settings.\nContinue?"));
    mRecallQuestion =
        MemoryFormParts::MakePopup(this, "PerformRecallShowMessage", tr("Recall?"), text, PM_YES_NO, QUESTION_ICON);
    mRecallQuestion->Display();
}

// Transitions are locked as soon as the user agrees, even if the recall still has to wait. On a
// busy system only a flag is set, and SystemBusyNotification starts the recall once the system is
// idle.
void cShowManagerForm::ConfirmRecall(bool legacy)
{
    mLegacyRecall = legacy;
    const bool busy = mBusy && mBusy->IsSystemBusy();
    MemoryFormParts::DisableScreenTransition(true);
    if (busy)
        mRecallWaiting = true;
    else
        ActionRecall();
}

// Acts only when a confirmed recall is pending; other changes of the busy state pass by.
void cShowManagerForm::SystemBusyNotification(bool SystemBusy)
{
    if (!SystemBusy && mRecallWaiting)
        ActionRecall();
}

void cShowManagerForm::ActionRecall()
{
    // Cleared first, so the end of the busy state set below does not start the same recall a
    // second time.
    mRecallWaiting = false;
    DisplayWaiting(mRestoring, true);
    mRecallInProgress = true;
    if (mBusy)
        mBusy->SetSystemBusy(true);
    if (mClient)
        mClient->RecallShow(mRecallKey, mLegacyRecall);
}

// Handles only refusals; results outside this range leave the progress popup open for
// RecallComplete to close. The range check also keeps the index below inside the six popups.
void cShowManagerForm::RecallRequestResponse(eShowRecallRequestResult Result)
{
    if (Result < eShowRecallUnpackFailed || Result > eShowRecallPending)
        return;
    CloseWaiting(mRestoring);
    mRecallErrors[Result - 1]->Display();
    // Released for the legacy question too. If the user answers Yes there, ConfirmRecall locks the
    // transitions again.
    MemoryFormParts::DisableScreenTransition(false);
}

// Success is announced only for a recall started on this page and not given up meanwhile, which
// mRecallInProgress tells. The transitions are unlocked whatever the result.
void cShowManagerForm::RecallComplete(eShowRecallCompleteResult Result)
{
    CloseWaiting(mRestoring);
    if (Result == eShowRecallFailed)
        DisplayError(mRestoreError);
    else if (Result == eShowRecallComplete && mRecallInProgress)
    {
        mRestoreComplete->Display();
        mRecallInProgress = false;
    }
    MemoryFormParts::DisableScreenTransition(false);
}

// Delete.

void cShowManagerForm::DeleteButtonClicked()
{
    // Each side keeps its own pending key and has its own question, so an answer for one side
    // cannot pick the other side's show.
    const int side = SideOf(sender(), eDelete);
    if (side < 0)
        return;
    const sShowKey* key = SelectedKey(eSide(side));
    if (!key || key->mLocation == eShowLocationFactory)
        return;
    // The answer deletes this show, whatever the list shows by then.
    mDeleteKey[side] = *key;
    List(eSide(side))->PublicRequestDisconnection();
    (side == eDesk ? mDeleteSBC : mDeleteUSB)->Display();
}

// A show that no longer exists is reported just like a failed delete; other results only close the
// popup.
void cShowManagerForm::DeleteComplete(eShowDeleteResult Result)
{
    CloseWaiting(mDeleting);
    if (Result == eShowDeleteFailed || Result == eShowDeleteNoSuchShow)
        DisplayError(mDeleteError);
}

// Rename.

void cShowManagerForm::ReNameButtonClicked()
{
    const int side = SideOf(sender(), eRename);
    if (side < 0)
        return;
    const sShowKey* key = SelectedKey(eSide(side));
    if (!key || key->mLocation == eShowLocationFactory)
        return;
    // A reference to the member pointer, so a keyboard made here is kept for the next rename on
    // that side. Each side has its own, which later tells the apply step which list to read.
    cKeyboardForm*& keyboard = side == eDesk ? mSBCRenameKeyboard : mUSBRenameKeyboard;
    if (!keyboard)
    {
        keyboard = MemoryFormParts::MakeKeyboard(this, key->mName, ShowManagerFormDetail::cShowNameLength);
        connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cShowManagerForm::KeyboardResult);
    }
    else
        keyboard->SetText(key->mName);
    List(eSide(side))->PublicRequestDisconnection();
    MemoryFormParts::OpenKeyboard(keyboard, this);
}

// Takes the new name and renames at once, refuses, or asks, depending on who holds the name. The
// show renamed is the one selected when the name is applied.
void cShowManagerForm::ReNameShowApplyButtonPressed(QString Name)
{
    // Returns before the keyboard is closed, so the user can correct the blank name.
    if (Name.isEmpty())
    {
        mNameBlank->Display();
        return;
    }
    // Reached through KeyboardResult, where sender() is still the keyboard that signalled. When
    // called directly there is no sender, and the open desk keyboard is used, or else the USB one.
    cKeyboardForm* keyboard = qobject_cast<cKeyboardForm*>(sender());
    if (!keyboard)
        keyboard = mSBCRenameKeyboard && mSBCRenameKeyboard->IsOpen() ? mSBCRenameKeyboard : mUSBRenameKeyboard;
    if (!keyboard || (keyboard != mSBCRenameKeyboard && keyboard != mUSBRenameKeyboard))
        return;
    keyboard->Close();
    const sShowKey* key = SelectedKey(keyboard == mSBCRenameKeyboard ? eDesk : eUSB);
    if (!key)
        return;
    const sShowKey renamed = ShowManagerFormDetail::NewKey(Name, key->mLocation);
    // The show's own name is in the list too, so an unchanged name is not unique either. Renaming
    // "Tour A" to "Tour A" reports that nothing changed; renaming it to an existing "Tour B" asks
    // whether to overwrite.
    if (IsShowUnique(renamed))
    {
        if (mClient)
            mClient->RenameShow(*key, Name);
    }
    else if (Name == key->mName)
        mRenamePrevented->Display();
    else
    {
        // Both the old key and the new name are kept, because Yes on the question needs them after
        // the row may be gone.
        mRenameSource = *key;
        mNameConflictKey = renamed;
        mRenameNotUnique->Display();
    }
}

// Every result except a completed rename is shown as a failure.
void cShowManagerForm::ReNameComplete(eShowReNameResult Result)
{
    CloseWaiting(mRenaming);
    if (Result != eShowReNamed)
        DisplayError(mRenameFailed);
}

// Copy.

void cShowManagerForm::CopyButtonClicked()
{
    // The button names the destination, so the source is the selection on the opposite side.
    const QObject* from = sender();
    const sShowKey* key = nullptr;
    if (from && from == mCopyToSBCButton)
        key = SelectedKey(eUSB);
    else if (from && from == mCopyToUSBButton)
        key = SelectedKey(eDesk);
    if (!key)
        return;
    mCopySource = *key;
    // The direction comes from the source key. A desk source may be a factory or a user show, and
    // both go to USB; a USB source becomes a user show.
    const bool toDesk = key->mLocation == eShowLocationUSB;
    mCopyDestination = ShowManagerFormDetail::NewKey(key->mName, toDesk ? eShowLocationUser : eShowLocationUSB);
    // Space is queried only for a copy that adds a show to the desk. A copy to USB, or one whose
    // name is already taken, goes straight to the next step.
    if (toDesk && IsShowUnique(mCopyDestination))
        AskDiskSpace(eDiskSpaceForCopy);
    else
        CopyButtonClickedPostDiskCheck();
}

// The name is tested again here because the shows at the destination may have changed while the
// disk space answer was under way.
void cShowManagerForm::CopyButtonClickedPostDiskCheck()
{
    if (IsShowUnique(mCopyDestination))
    {
        PerformCopy();
        return;
    }
    mNameConflictKey = mCopyDestination;
    mCopyNotUnique->Display();
}

// The destination follows from the source in the client, so only the source key is sent. With
// replace set, an existing show of that name may be overwritten.
void cShowManagerForm::PerformCopy(bool replace)
{
    if (!mCopying->IsDisplaying())
        DisplayWaiting(mCopying, false);
    if (mClient)
        mClient->CopyShow(mCopySource, replace);
}

void cShowManagerForm::CopyComplete(eShowCopyResult Result)
{
    CloseWaiting(mCopying);
    if (Result == eShowCopyExists || Result == eShowCopyFailed || Result == eShowCopyNoSuchShow)
        DisplayError(mCopyError);
}

// Information.

void cShowManagerForm::InfoButtonClicked()
{
    const int side = SideOf(sender(), eInfo);
    if (side < 0)
        return;
    const sShowKey* key = SelectedKey(eSide(side));
    if (!key)
        return;
    // USB is decided by the side; on the desk the key's location separates factory from user
    // shows.
    const char* location = side == eUSB ? "USB" : key->mLocation == eShowLocationFactory ? "Factory" : "User";
    List(eSide(side))->PublicRequestDisconnection();
    // The text belongs to one show, so the previous info popup is discarded and a new one made.
    delete mInfo.data();
    // The three finished lines are inserted together, so a marker such as "%2" inside a show name
    // stays as typed.
    const QString text = tr("%1\n%2\n%3")
                             .arg(tr("Show Name: %1").arg(key->mName), tr("Show Size: %1KB").arg(key->mSize),
                                  tr("Last Modified: %1").arg(key->mLastModified));
    mInfo = MemoryFormParts::MakePopup(this, nullptr, tr("%1 Show Info").arg(tr(location)), text, PM_OK_ONLY,
                                       INFORMATION_ICON);
    mInfo->Display();
}

// Answers.

void cShowManagerForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Only a positive answer acts. No or a dismissed popup leaves the remembered keys in place;
    // the next press of the button overwrites them.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION || !popup)
        return;
    if (popup == mDeleteSBC || popup == mDeleteUSB)
    {
        sShowKey& key = mDeleteKey[popup == mDeleteSBC ? eDesk : eUSB];
        if (!key.IsValid())
            return;
        // The stored key is cleared before the request, so one question can delete at most once: a
        // second answer finds an invalid key and stops above.
        const sShowKey pressed = key;
        key = sShowKey();
        DisplayWaiting(mDeleting, false);
        if (mClient)
            mClient->DeleteShow(pressed);
    }
    // A show that takes the name of another replaces it only once it is
    // whole: a store, copy or rename that fails leaves the other as it was.
    else if (popup == mArchiveNotUnique)
    {
        DisplayWaiting(mArchiving, true);
        // The closed store keyboard still holds the name that caused the conflict; the remembered
        // key supplies it when there is no keyboard. The final argument permits the replacement.
        if (mClient)
            mClient->CreateShow(
                ShowManagerFormDetail::NewKey(mStoreKeyboard ? mStoreKeyboard->GetText() : mNameConflictKey.mName,
                                              mNameConflictKey.mLocation),
                true);
    }
    else if (popup == mCopyNotUnique)
        PerformCopy(true);
    else if (popup == mRenameNotUnique)
    {
        if (mClient)
            mClient->RenameShow(mRenameSource, mNameConflictKey.mName, true);
    }
    else if (popup == mRecallQuestion)
        ConfirmRecall(false);
    else if (popup == mRecallErrors[eShowRecallOlderVersion - 1])
        ConfirmRecall(true);
    else if (popup == mUpdateQuestion)
        AskDiskSpace(eDiskSpaceForOverwrite);
}
