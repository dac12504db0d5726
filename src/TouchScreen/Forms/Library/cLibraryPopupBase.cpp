/*
 * Runs a pull-out panel that lists the libraries of one type and turns its buttons into requests
 * to the library manager client. Construction looks up the services, then builds the widgets, the
 * messages and the connections, in that order. A change in the store returns as a queued signal
 * and ends in a rebuild that replaces the rows, so a selection is carried across as a key, not as
 * a row pointer. Overwrite and delete first ask a question, keep the key it was asked about, and
 * look that key up in the store again when the answer arrives.
 */
#include "TouchScreen/Forms/Library/cLibraryPopupBase.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <algorithm>

namespace LibraryPopupDetail
{
constexpr int cTitleFont = 1;
// In design units, scaled at each opening; it spans x 28 to 762 and y 155 to 482.
const QRect cKeyboardRect(28, 155, 734, 327);

// The disambiguation takes part in the lookup, so rewording a note such as "Button label" can
// detach a string from its translation. Without a translation the source text is returned.
QString Translated(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate(UITr::cCommon, text, disambiguation);
}

// The label is translated at run time, where the translation tools cannot see the literal; that is
// why callers wrap it in QT_TRANSLATE_NOOP. The button belongs to its parent.
cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* label, const char* style)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(Translated(label, "Button label"));
    return button;
}
} // namespace LibraryPopupDetail

cLibraryPopupBase::cLibraryPopupBase(cFormBase* owner, const cTouchScreenServices& services, eLibraryType type,
                                     const QString& title, const QByteArray& listName)
    : cFormPullOutMenu(owner, SOUTH, true)
    , mOwner(owner)
    , mLibraryType(type)
{
    mChannels = services.GetChannels();
    mControllers = services.GetControllers();
    // Any of these providers may be absent. The pointer then stays null, and the code that uses it
    // later tests it first.
    const iUIUserProfiles* profiles = services.GetUserProfiles();
    mProfiles = profiles ? profiles->GetUIUserProfileManager() : nullptr;
    const iUIMemory* memory = services.GetMemory();
    mClient = memory ? memory->GetLibraryManagerClient() : nullptr;
    mIntermediate = services.GetLibraryFormIntermediate();
    // A missing client is logged but does not stop construction: the list stays empty, and
    // storing, recalling and deleting return early.
    if (!mClient)
        KV_ERR("No library manager client: the %s libraries cannot be listed",
               sLibraryKey::GetTypeAlias(type, false).toLocal8Bit().constData());

    resize(340, 300);
    cZEMScreenScaling::ScaleWidget(this);
    // The order matters: ConnectSignals() dereferences the list and the buttons that CreateUI()
    // makes.
    CreateUI(title, listName);
    CreateMessagePopups();
    ConnectSignals();
    mPopupBlocker = new cPermissionBlockingWidget(this, mOwner, eUserPermissionLibraries);
}

cLibraryPopupBase::~cLibraryPopupBase()
{
    // The list box does not own its rows.
    mList->RemoveAllItems();
    // Deleted only after the list has let go of them, so it is not left with pointers to freed
    // rows. The list widget itself still exists here, as child widgets are destroyed later by the
    // base class destructor.
    ClearRows();
}

void cLibraryPopupBase::CreateUI(const QString& title, const QByteArray& listName)
{
    using namespace LibraryPopupDetail;
    const QString alias = sLibraryKey::GetTypeAlias(mLibraryType, false);
    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();

    mPanel = new cStyledPanel(this);
    // Geometry here is in design units and is scaled in one pass once the children exist. A widget
    // added after that pass has to be scaled separately.
    mPanel->setGeometry(0, 0, 340, 300);
    mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    auto* panelLayout = new QHBoxLayout(mPanel);
    panelLayout->setObjectName(QStringLiteral("mLibraryPanelHorizontalLayout"));
    panelLayout->setSpacing(5);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(mPanel);
    frame->setObjectName(QStringLiteral("mLibraryFrame"));
    frame->setAttribute(Qt::WA_TranslucentBackground);
    frame->setStyleSheet(QStringLiteral("background: transparent;"));
    panelLayout->addWidget(frame);
    mFrame = frame;

    mList = new cZEMListboxWidget(frame);
    mList->setObjectName(QStringLiteral("mLibraryList"));
    // The list covers x 5 to 205 and the button column x 215 to 335, which leaves a gap of 10
    // between them and a margin of 5 in the 340 wide panel.
    mList->setGeometry(5, 35, 200, 260);

    auto* column = new QWidget(frame);
    column->setObjectName(QStringLiteral("widget"));
    column->setGeometry(215, 35, 120, 165);
    auto* buttons = new QVBoxLayout(column);
    buttons->setObjectName(QStringLiteral("mLibraryButtonsLayout"));
    // Three gaps of 15 take 45 of the column's 165, leaving 120, or 30 for each of the four
    // buttons when shared equally.
    buttons->setSpacing(15);
    buttons->setContentsMargins(0, 0, 0, 0);
    mRecallButton = MakeButton(column, "mRecallButton", QT_TRANSLATE_NOOP("cUICommonTr", "Recall"), "MOMENTARY_GREEN");
    mStoreNewButton =
        MakeButton(column, "mStoreNewButton", QT_TRANSLATE_NOOP("cUICommonTr", "Store New"), "MOMENTARY_YELLOW");
    mOverwriteButton =
        MakeButton(column, "mOverwriteButton", QT_TRANSLATE_NOOP("cUICommonTr", "Overwrite"), "MOMENTARY_YELLOW");
    mDeleteButton = MakeButton(column, "mDeleteButton", QT_TRANSLATE_NOOP("cUICommonTr", "Delete"), "MOMENTARY_RED");
    // The order in this list is the order of the buttons from top to bottom.
    for (cSwitchWidget* button : {mRecallButton, mStoreNewButton, mOverwriteButton, mDeleteButton})
        buttons->addWidget(button);

    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    mPanel->SetFont(fonts->Style(cTitleFont), false);
    // The size is scaled by hand because the pass above covers only widget geometry set before it.
    // At a factor of 1.5 it is 48; the casts drop any fraction, and the result must stay below 256
    // to fit the unsigned char.
    mPanel->SetTitle(title, static_cast<unsigned char>(static_cast<unsigned>(32 * cScreenScaling::GetScalingFactor())),
                     Qt::Horizontal, Qt::AlignHCenter);
    mPanel->setObjectName(QStringLiteral("mLibraryPanel") + alias);

    if (mControllers)
    {
        // Held until the end of this block, so it covers the construction of the driver and
        // nothing after it. Without controllers no driver is made and mListDriver stays null.
        cSyscallPollLocker lock;
        mListDriver = new cListboxControlDriverWrapper(mList, listName.constData(), mControllers,
                                                       cListboxControlDriverWrapper::DELTA_DRIVER);
    }
    SetMenuContainer(mPanel);
}

// These messages offer only OK. PopupResult() compares its source with the two questions alone, so
// an answer to one of these has no effect there.
cPopupMessage* cLibraryPopupBase::MakeError(const QString& title, const QString& message)
{
    return new cPopupMessage(mOwner, title, message, PM_OK_ONLY, WARNING_ICON, true, true, this, false);
}
void cLibraryPopupBase::CreateMessagePopups()
{
    using namespace LibraryPopupDetail;
    const QString alias = sLibraryKey::GetTypeAlias(mLibraryType, false);
    const char* typeNote = "Library popups - %1:Library type";
    const QString select = Translated("Select a library", "Library popups");
    // The alias is filled in after translation, so the lookup is made with the pattern that still
    // contains %1 and one entry serves every library type.
    mRecallError = MakeError(Translated("Recall %1 Error", typeNote).arg(alias), select);
    mOverwriteError = MakeError(Translated("Overwrite %1 Library Error", typeNote).arg(alias), select);
    mDeleteError = MakeError(Translated("Delete %1 Library Error", typeNote).arg(alias), select);
    mEmptyNameError = MakeError(QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                                QCoreApplication::translate("Common Popup Messages", "Please enter a name"));
    mMemoryError =
        MakeError(Translated("Memory Error", "Library popups"), Translated("Out of library memory", "Library popups"));
}

void cLibraryPopupBase::ConnectSignals()
{
    connect(mRecallButton, &cSwitchWidget::Released, this, &cLibraryPopupBase::RecallButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cLibraryPopupBase::StoreNewButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cLibraryPopupBase::OverwriteButtonClicked);
    connect(mDeleteButton, &cSwitchWidget::Released, this, &cLibraryPopupBase::DeleteButtonClicked);
    // Queued, so the slot runs from the event loop and not inside the client's own call, where
    // replacing the rows could disturb code still working with them.
    if (mClient)
        connect(mClient, &cLibraryManagerClient::LibraryChangedSignal, this, &cLibraryPopupBase::QueueRefresh,
                Qt::QueuedConnection);
    // RefreshLibraryLists() breaks and remakes exactly this connection, so a change of signal or
    // slot has to be made in both places.
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryPopupBase::SelectedLibraryChanged);
    // The link runs both ways: the switch opens and closes the popup, and the popup reports back
    // when its closed state changes or the switch is to be disabled.
    if (mIntermediate)
    {
        connect(mIntermediate, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                &cLibraryPopupBase::LibrarySwitchStatusChanged);
        connect(this, &cLibraryPopupBase::IsClosedHasChanged, mIntermediate,
                &cLibraryFormIntermediate::SetLibrarySwitchOff);
        connect(this, &cLibraryPopupBase::LibrarySwitchDisabled, mIntermediate,
                &cLibraryFormIntermediate::SetLibrarySwitchDisabled);
    }
    if (mProfiles)
        connect(mProfiles, &cUIUserProfileManager::CurrentUserChanged, this, &cLibraryPopupBase::UserChanged);
    if (mOwner)
    {
        connect(mOwner, &cFormBase::AboutToShowFormSignal, this, &cLibraryPopupBase::AboutToShowForm);
        connect(mOwner, &cFormBase::AboutToHideFormSignal, this, &cLibraryPopupBase::AboutToHideForm);
    }
}

bool cLibraryPopupBase::IsShowing() const
{
    return IsOpening() || IsOpen();
}

// The list.

void cLibraryPopupBase::ClearRows()
{
    // This frees the rows but leaves their pointers in mRows, hence the clear that follows.
    // Callers must empty the list widget first.
    qDeleteAll(mRows);
    mRows.clear();
}

QList<sLibraryKey> cLibraryPopupBase::GetRowKeys() const
{
    QList<sLibraryKey> keys;
    for (const cLibraryListWidgetPainter* row : mRows)
        keys.append(row->GetLibraryKey());
    return keys;
}

sLibraryKey cLibraryPopupBase::GetSelectedKey() const
{
    // Rows enter the list in the order of mRows, so a list index is also an index into mRows. Both
    // bounds are tested because the two are filled in separate steps.
    const int index = mList->GetSelectedIndex();
    if (!mList->IndexIsInBounds(index) || index >= mRows.size())
        return sLibraryKey();
    return mRows[index]->GetLibraryKey();
}

void cLibraryPopupBase::LibrariesChanged()
{
    RefreshLibraryLists();
}

void cLibraryPopupBase::QueueRefresh()
{
    // The changes queued before the rebuild all reach it: it runs after them.
    if (mRefreshQueued)
        return;
    // If three changes arrive together, the first queues the rebuild and the other two return at
    // the test above, so the list is built once.
    mRefreshQueued = true;
    QMetaObject::invokeMethod(this, &cLibraryPopupBase::RunQueuedRefresh, Qt::QueuedConnection);
}

void cLibraryPopupBase::RunQueuedRefresh()
{
    // Cleared before the rebuild, so that a change signalled while it runs queues another one
    // instead of being lost.
    mRefreshQueued = false;
    RefreshLibraryLists();
}

void cLibraryPopupBase::RefreshLibraryLists()
{
    // Emptying and refilling the list moves the selection; with the slot connected, the buttons
    // would be recomputed from a half-built list.
    disconnect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryPopupBase::SelectedLibraryChanged);
    // Taken by value before the rows are deleted, since the key is needed again once the new rows
    // are in place.
    const sLibraryKey selected = GetSelectedKey();
    QList<sLibraryKey> keys;
    if (mClient)
        for (eLibraryLocation location : {eLibraryLocationFactory, eLibraryLocationUser, eLibraryLocationUSB})
            mClient->GetLibraries(keys, location, mLibraryType);
    mList->RemoveAllItems();
    ClearRows();
    for (const sLibraryKey& key : qAsConst(keys))
        mRows.append(new cLibraryListWidgetPainter(key, false));
    // Sorting has to come before the rows are handed to the list, or the indices of the list and
    // mRows would no longer agree.
    std::sort(mRows.begin(), mRows.end(), &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
    for (cLibraryListWidgetPainter* row : qAsConst(mRows))
        mList->AddItemLater(row);
    mList->UpdateList();
    SelectLibraryByNameAndLocation(selected);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryPopupBase::SelectedLibraryChanged);
    // Called directly because the selection was restored while its signal was disconnected.
    ResetEnabledStatus();
}

// The type is not compared, as all rows share it. When the key is invalid or its library has gone,
// the first row is selected, so deleting the selected library moves the selection to the top. An
// empty list is left without a selection.
void cLibraryPopupBase::SelectLibraryByNameAndLocation(const sLibraryKey& key)
{
    if (key.IsValid())
        for (cLibraryListWidgetPainter* row : qAsConst(mRows))
            if (row->GetLibraryKey().mLocation == key.mLocation && row->GetLibraryKey().mName == key.mName)
            {
                mList->SetSelectedItem(row);
                return;
            }
    if (!mRows.isEmpty())
        mList->SetSelectedIndex(0);
}

void cLibraryPopupBase::SelectedLibraryChanged()
{
    ResetEnabledStatus();
}

void cLibraryPopupBase::ResetEnabledStatus()
{
    // This early return also skips ResetOwnButtons(), so a derived popup has to disable its own
    // buttons by other means.
    if (!MayAct())
    {
        for (cSwitchWidget* button : {mStoreNewButton, mRecallButton, mOverwriteButton, mDeleteButton})
            button->setEnabled(false);
        return;
    }
    const sLibraryKey selected = GetSelectedKey();
    // Factory libraries can only be recalled. With one selected, Store New and Recall are enabled
    // while Overwrite and Delete are not; with a user or USB library all four are enabled.
    const bool editable = selected.IsValid() && selected.mLocation != eLibraryLocationFactory;
    mStoreNewButton->setEnabled(true);
    mRecallButton->setEnabled(selected.IsValid());
    mOverwriteButton->setEnabled(editable);
    mDeleteButton->setEnabled(editable);
    ResetOwnButtons();
}

QList<QString> cLibraryPopupBase::GetAllLibraryObjectTargetNamesForStore() const
{
    QList<QString> names;
    for (eLibraryObject object : sLibraryKey::GetLibraryObjects(mLibraryType))
        names.append(GetLibraryObjectTargetNames(object, true));
    return names;
}

// Store New.

void cLibraryPopupBase::StoreNewButtonClicked()
{
    // The keyboard is made on first use and kept. On later openings its text is cleared, so the
    // previous name does not reappear.
    if (mKeyboard)
    {
        mKeyboard->SetText(QString());
    }
    else
    {
        const sButtonDetail buttons[] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_NONE};
        mKeyboard = new cKeyboardForm(QString(), buttons, eCharSetAlphaNumeric, 18, this);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLibraryPopupBase::KeyboardResult);
        cZEMScreenScaling::ScaleWidget(mKeyboard);
        cZEMScreenScaling::ScaleWidgetUIChildren(mKeyboard);
    }
    mKeyboard->Open(cZEMScreenScaling::GetScaledGeometry(LibraryPopupDetail::cKeyboardRect), mOwner, false);
}

void cLibraryPopupBase::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    // Results from any other keyboard are ignored. Of the remaining results, only the two tested
    // below have an effect.
    if (Source != mKeyboard)
        return;
    if (Result == MESSAGE_RESULT_NO_ACTION)
        mKeyboard->Close();
    else if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        KeyboardApplyButtonPressed(mKeyboard->GetText());
}

void cLibraryPopupBase::KeyboardApplyButtonPressed(const QString& name)
{
    // Closed before the name is checked, so a refused name means pressing Store New again and
    // starting from an empty text.
    mKeyboard->Close();
    PerformAdd(name);
}

void cLibraryPopupBase::PerformAdd(const QString& name)
{
    const QList<QString> names = GetAllLibraryObjectTargetNamesForStore();
    // Tested again here because the target or the permission to act may have changed while the
    // keyboard was open.
    if (names.isEmpty() || !MayAct() || !mClient)
        return;
    if (name.isEmpty())
    {
        mEmptyNameError->Display();
        return;
    }
    // The typed name is never traced.
    if (!sLibraryKey::IsAcceptableName(name))
    {
        KV_ERR("Library name refused: not a name a library may be stored under");
        return;
    }
    // An existing name is offered for overwrite even when the store is full:
    // overwriting takes no room.
    QList<sLibraryKey> userLibraries;
    mClient->GetLibraries(userLibraries, eLibraryLocationUser, mLibraryType);
    // Only user libraries are searched, since that is where a new one is stored; a factory library
    // of the same name is no obstacle. The comparison is case-sensitive, so "Bass" and "bass" are
    // two libraries.
    for (const sLibraryKey& key : qAsConst(userLibraries))
        if (key.mName == name)
        {
            // Moves the selection to the existing library, so that the list shows the one the
            // question is about.
            SelectLibraryByNameAndLocation(key);
            AskToConfirm(key, true);
            return;
        }
    if (!mClient->GetLocalLibraryMemoryFree())
    {
        mMemoryError->Display();
        return;
    }
    ActionAdd(name, names);
}

void cLibraryPopupBase::ActionAdd(const QString& name, const QList<QString>& names)
{
    const sLibraryKey key(name, eLibraryLocationUser, mLibraryType);
    // Relies on PerformAdd() having checked that the client exists.
    mClient->CreateLibrary(key, names);
    // Rebuilt at once instead of waiting for the change signal, so that the new library can have a
    // row to select in the next step.
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(key);
}

// Overwrite and delete, each confirmed first.

cPopupMessage* cLibraryPopupBase::CreateConfirmMessage(const sLibraryKey& key, bool overwrite)
{
    using namespace LibraryPopupDetail;
    // The text contains the library's name, so each question needs a new message, unlike the
    // errors that are built once.
    const char* nameNote = "Library popups - %1:Library name";
    if (overwrite)
        return new cPopupMessage(mOwner, Translated("Overwrite Library?", "Library popups"),
                                 Translated("%1 will lose old settings.\nContinue?", nameNote).arg(key.mName),
                                 PM_YES_NO, QUESTION_ICON, true, true, this, false);
    return new cPopupMessage(mOwner, Translated("Delete Library?", "Library popups"),
                             Translated("%1 will be deleted.\nContinue?", nameNote).arg(key.mName), PM_YES_NO,
                             QUESTION_ICON, true, true, this, false);
}

void cLibraryPopupBase::AskToConfirm(const sLibraryKey& key, bool overwrite)
{
    // A reference to the member pointer itself, so the assignment below replaces mConfirmOverwrite
    // or mConfirmDelete and not a local copy.
    cPopupMessage*& confirmation = overwrite ? mConfirmOverwrite : mConfirmDelete;
    if (confirmation)
    {
        if (confirmation->IsDisplaying())
            confirmation->Close();
        // Deferred because the old message may still be running one of its own handlers. Once the
        // member points to the new message, a late answer from the old one matches nothing in
        // PopupResult().
        confirmation->deleteLater();
    }
    confirmation = CreateConfirmMessage(key, overwrite);
    (overwrite ? mOverwriteKey : mDeleteKey) = key;
    // Deleting needs only the key; overwriting also needs the names to store from, fixed now so
    // that a later change of target does not redirect it.
    if (overwrite)
        mOverwriteNames = GetAllLibraryObjectTargetNamesForStore();
    mList->PublicRequestDisconnection();
    confirmation->Display();
}

void cLibraryPopupBase::OverwriteButtonClicked()
{
    const sLibraryKey selected = GetSelectedKey();
    if (!selected.IsValid())
    {
        mOverwriteError->Display();
        return;
    }
    // The button is disabled for factory libraries, but this is a public slot and can be called
    // without it.
    if (selected.mLocation == eLibraryLocationFactory)
        return;
    AskToConfirm(selected, true);
}

void cLibraryPopupBase::DeleteButtonClicked()
{
    const sLibraryKey selected = GetSelectedKey();
    if (!selected.IsValid())
    {
        mDeleteError->Display();
        return;
    }
    if (selected.mLocation == eLibraryLocationFactory)
        return;
    AskToConfirm(selected, false);
}

void cLibraryPopupBase::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    // The null test matters because both question pointers start as null, and a null source would
    // otherwise compare equal to a question that was never asked.
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION || Source == nullptr)
        return;
    if (Source == mConfirmOverwrite)
        PerformOverwrite();
    else if (Source == mConfirmDelete)
        PerformDelete();
}

// The confirmed library from the targets of the question, only while the
// library still exists: a removed USB drive or a peer's change may have
// taken it away meanwhile.
void cLibraryPopupBase::PerformOverwrite()
{
    // The captured values are copied out and cleared before any check, so one question can lead to
    // one overwrite at most. A repeated answer finds no names and returns.
    const QList<QString> names = mOverwriteNames;
    const sLibraryKey key = mOverwriteKey;
    mOverwriteNames.clear();
    mOverwriteKey = sLibraryKey();
    if (names.isEmpty() || !MayAct() || !mClient)
        return;
    if (!key.IsValid() || !mClient->GetLibraryData(key))
    {
        mOverwriteError->Display();
        return;
    }
    if (key.mLocation == eLibraryLocationFactory)
        return;
    mClient->UpdateLibrary(key, names);
}

void cLibraryPopupBase::PerformDelete()
{
    if (!mClient)
        return;
    // Taken and cleared as in PerformOverwrite(). A key that is already invalid ends in the error
    // message and deletes nothing.
    const sLibraryKey key = mDeleteKey;
    mDeleteKey = sLibraryKey();
    if (!key.IsValid() || !mClient->GetLibraryData(key))
    {
        mDeleteError->Display();
        return;
    }
    if (key.mLocation == eLibraryLocationFactory)
        return;
    // The row is not removed here; it stays until the next rebuild of the list.
    mClient->DeleteLibrary(key);
}

// Recall.

void cLibraryPopupBase::RecallButtonClicked()
{
    PerformRecall();
}

void cLibraryPopupBase::PerformRecall()
{
    // Stands on the result of the last ResetEnabledStatus(), and also covers calls that do not
    // come from a press of the button.
    if (!mRecallButton->isEnabled() || !mClient)
        return;
    const sLibraryKey key = GetSelectedKey();
    if (!key.IsValid())
    {
        mRecallError->Display();
        return;
    }
    // Each object is recalled into each of its targets: two objects with three named targets each
    // make six requests. Empty names are skipped. The popup closes afterwards even if no request
    // was made.
    for (eLibraryObject object : key.GetLibraryObjects())
        for (const QString& name : GetLibraryObjectTargetNames(object, false))
            if (!name.isEmpty())
                mClient->RecallObjectFromLibrary(key, object, name);
    Close();
}

// The owner and the library key.

void cLibraryPopupBase::CloseQuestions()
{
    // Closing leaves the message objects in place for AskToConfirm() to replace. The captured
    // values are dropped as well, so a late "Yes" has no library to act on.
    for (cPopupMessage* question : {mConfirmOverwrite, mConfirmDelete})
        if (question && question->IsDisplaying())
            question->Close();
    mOverwriteKey = sLibraryKey();
    mOverwriteNames.clear();
    mDeleteKey = sLibraryKey();
}

void cLibraryPopupBase::UserChanged()
{
    Close();
}

void cLibraryPopupBase::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    // While the flag is set, both presses and releases of the switch are ignored.
    if (mLibrarySwitchDisabled)
        return;
    if (LibrarySwitchPressed)
        Open();
    else
        Close();
}

void cLibraryPopupBase::AboutToShowForm()
{
    // Set before MayAct() is called, so that an override which asks IsOwnerShown() sees the new
    // state.
    mOwnerShown = true;
    mLibrarySwitchDisabled = !MayAct();
    emit LibrarySwitchDisabled(mLibrarySwitchDisabled, IsShowing());
}

void cLibraryPopupBase::AboutToHideForm()
{
    mOwnerShown = false;
    // MayAct() is not asked here: with its owner hidden, the popup must not be opened by the
    // switch, whatever the target.
    mLibrarySwitchDisabled = true;
    emit LibrarySwitchDisabled(true, IsShowing());
}
