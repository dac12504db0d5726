/*
 * Shows the desk's and the USB stick's libraries side by side and deletes, renames or copies the
 * selected one through the library manager client. Per-side members are arrays indexed by cDesk
 * and cUSB, and shared slots find their side from the sender. The lists are not edited row by row:
 * RefreshLibraryLists rebuilds both after a successful copy or when the client or the hot-plug
 * manager reports a change. A rebuild deletes the row objects, so mSelectionKey carries the row to
 * select across it, and work that outlasts a press keeps a copy of its key.
 */
#include "TouchScreen/Forms/Setup/Memory/cLibraryManagerForm.h"

#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/MemoryFormParts.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <algorithm>

namespace LibraryManagerFormDetail
{
constexpr char cContext[] = "cLibraryManagerForm";
// The most characters the rename keyboard accepts.
constexpr int cLibraryNameLength = 18;
constexpr int cDesk = 0;
constexpr int cUSB = 1;
} // namespace LibraryManagerFormDetail

cLibraryManagerForm::cLibraryManagerForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
{
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("LibraryManagerForm"));
    mHelpKey = QStringLiteral("LibraryManagerClient");
    // The client and the USB manager may both be absent. Without a client the lists stay empty,
    // and without a USB manager no stick counts as present.
    if (const iUIMemory* memory = services.GetMemory())
        mClient = memory->GetLibraryManagerClient();
    mUSB = services.GetUSBHotPlugFileManager();
    resize(780, 510);
    CreateUI(services);
    // Scaling has to follow CreateUI, because it works on the children that exist by then; a
    // rename keyboard made later is scaled by MakeKeyboard.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    ConnectSignals();
    CreatePopupMessages();
    // Read by hand once, as the slot that otherwise switches the copy buttons runs only on a
    // hot-plug report.
    const bool present = USBPresent();
    RefreshLibraryLists();
    EnableTransferButtons(present);
    LibraryListSelectedItemChanged();
    // Made last, since Qt stacks a new child above its older siblings and the blocker has to lie
    // over the panels.
    new cPermissionBlockingWidget(this, eUserPermissionLibraryManager);
}

cLibraryManagerForm::~cLibraryManagerForm()
{
    // The list boxes point at the row painters, so they are emptied before the painters are
    // deleted. The drivers go here too, while the list boxes they work on still exist; those are
    // destroyed later, with the form's other children.
    mSBCLibrariesList->RemoveAllItems();
    mUSBLibrariesList->RemoveAllItems();
    for (QList<cLibraryListWidgetPainter*>& rows : mRows)
        qDeleteAll(rows);
    for (cListboxControlDriverWrapper*& driver : mDriver)
        MemoryFormParts::DeleteDriver(driver);
}

void cLibraryManagerForm::CreateUI(const cTouchScreenServices& services)
{
    using namespace LibraryManagerFormDetail;
    const QString listBox = QStringLiteral("%1 Library List Box");
    // The desk panel spans x 7 to 299 and the USB panel 471 to 763, which leaves room for the
    // middle panel at 305 to 465.
    for (int side : {cDesk, cUSB})
    {
        const bool usb = side == cUSB;
        const MemoryFormParts::sListPanel made = MemoryFormParts::MakeListPanel(
            services, this, usb ? "mUSBLibrariesPanel" : "mSBCLibrariesPanel", usb ? 471 : 7,
            usb ? "mUSBLibrariesList" : "mSBCLibrariesList",
            listBox.arg(usb ? QStringLiteral("Library Manager USB") : QStringLiteral("Library Manager SBC")));
        (usb ? mUSBLibrariesPanel : mSBCLibrariesPanel) = made.mPanel;
        (usb ? mUSBLibrariesList : mSBCLibrariesList) = made.mList;
        mDriver[side] = made.mDriver;
        mDeleteButton[side] = MemoryFormParts::MakeButton(made.mPanel, usb ? "mUSBDeleteButton" : "mSBCDeleteButton",
                                                          "MOMENTARY_RED", MemoryFormParts::Common("Delete"), 10, 406);
        // Made after its button and so stacked above it: the 20 x 20 icon at (15, 411) lies inside
        // the button that starts at (10, 406).
        mDeleteIcon[side] = MemoryFormParts::MakeIcon(made.mPanel, usb ? "mUSBDeleteIcon" : "mSBCDeleteIcon", "DELETE",
                                                      15, 411, 20, 20);
        mRenameButton[side] =
            MemoryFormParts::MakeButton(made.mPanel, usb ? "mUSBRenameButton" : "mSBCRenameButton", "MOMENTARY_BLUE",
                                        MemoryFormParts::Common("Rename"), 162, 406);
        mRenameIcon[side] =
            MemoryFormParts::MakeIcon(made.mPanel, usb ? "mUSBRenameIcon" : "mSBCRenameIcon", "EDIT", 167, 411, 20, 20);
    }
    MemoryFormParts::SetPanelTitle(mSBCLibrariesPanel, tr("Qirvo Libraries"));
    MemoryFormParts::SetPanelTitle(mUSBLibrariesPanel, tr("USB Libraries"));
    mLibraryManipulationPanel = MemoryFormParts::MakeMiddlePanel(this, "mLibraryManipulationPanel", mCopyToSBCButton,
                                                                 mCopyToUSBButton, cContext);
}

void cLibraryManagerForm::ConnectSignals()
{
    for (int side = 0; side < 2; ++side)
    {
        // Both sides share one slot, which works out the side from sender(), so these have to stay
        // signal connections to this object.
        connect(mDeleteButton[side], &cSwitchWidget::Released, this, &cLibraryManagerForm::DeleteButtonClicked);
        connect(mRenameButton[side], &cSwitchWidget::Released, this, &cLibraryManagerForm::ReNameButtonClicked);
    }
    connect(mCopyToSBCButton, &cSwitchWidget::Released, this, &cLibraryManagerForm::CopyButtonClicked);
    connect(mCopyToUSBButton, &cSwitchWidget::Released, this, &cLibraryManagerForm::CopyButtonClicked);
    for (cZEMListboxWidget* list : {mSBCLibrariesList, mUSBLibrariesList})
        connect(list, &cListboxWidget::SelectedItemChanged, this, &cLibraryManagerForm::LibraryListSelectedItemChanged);
    if (mClient)
        connect(mClient, &cLibraryManagerClient::LibraryChangedSignal, this, &cLibraryManagerForm::LibraryChangedSlot,
                Qt::QueuedConnection);
    if (mUSB)
        connect(mUSB, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cLibraryManagerForm::USBHotplugChanged);
}

void cLibraryManagerForm::CreatePopupMessages()
{
    mDeletePopup[LibraryManagerFormDetail::cDesk] = MemoryFormParts::MakePopup(
        this, "DeleteSBCLibrary", tr("Delete?"), tr("Delete Qirvo library.\nContinue?"), PM_YES_NO, QUESTION_ICON);
    mDeletePopup[LibraryManagerFormDetail::cUSB] = MemoryFormParts::MakePopup(
        this, "DeleteUSBLibrary", tr("Delete?"), tr("Delete USB library.\nContinue?"), PM_YES_NO, QUESTION_ICON);
    mNameExistsPopup = MemoryFormParts::MakePopup(this, nullptr, tr("Error"), tr("Library name already exists"),
                                                  PM_OK_ONLY, WARNING_ICON);
    // This popup has no buttons, so the user can't dismiss it; CopyButtonClicked closes it when
    // the copy returns.
    mCopyingPopup = MemoryFormParts::MakePopup(
        this, nullptr, tr("Copying"), tr("Copying libraries - do not remove USB..."), PM_NO_BUTTONS, WARNING_ICON);
    mEmptyNamePopup = MemoryFormParts::MakeEmptyNamePopup(this, nullptr);
}

bool cLibraryManagerForm::USBPresent() const
{
    return mUSB && mUSB->IsUSBPresent();
}

void cLibraryManagerForm::RefreshLibraryLists()
{
    using namespace LibraryManagerFormDetail;
    const bool present = USBPresent();
    for (int side : {cDesk, cUSB})
    {
        QList<sLibraryKey> keys;
        if (mClient)
            mClient->GetLibraries(keys, side == cDesk ? eLibraryLocationUser : eLibraryLocationUSB);
        cZEMListboxWidget* list = GetList(side == cUSB);
        // Emptied before the old painters are deleted, or the list would be left pointing at freed
        // rows.
        list->RemoveAllItems();
        QList<cLibraryListWidgetPainter*>& rows = mRows[side];
        qDeleteAll(rows);
        rows.clear();
        for (const sLibraryKey& key : keys)
            rows.append(new cLibraryListWidgetPainter(key, true));
        // Rows of equal names keep the client's order, so a rebuild never
        // swaps them under the user's eye.
        std::stable_sort(rows.begin(), rows.end(), &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
        // Without a stick the USB list stays empty whatever the client returned. Rows made above
        // remain in mRows, and the next rebuild or the destructor deletes them.
        if (side == cUSB && !present)
        {
            list->UpdateList();
            MemoryFormParts::SetPanelTitle(mUSBLibrariesPanel, tr("USB - Unplugged"));
            continue;
        }
        // Becomes the index of the first row in sorted order whose key equals the remembered one.
        // It stays -1 when none matches, and then no row is selected here.
        int selected = -1;
        for (int i = 0; i < rows.size(); ++i)
        {
            list->AddItemLater(rows[i]);
            if (selected < 0 && rows[i]->GetLibraryKey() == mSelectionKey[side])
                selected = i;
        }
        list->UpdateList();
        if (selected >= 0)
            list->SetSelectedIndex(selected);
        if (side == cUSB)
            MemoryFormParts::SetPanelTitle(mUSBLibrariesPanel, tr("USB Libraries"));
    }
    // A rebuild can leave a side without a selected row, so the buttons are matched to the
    // selection even if the lists sent no signal.
    LibraryListSelectedItemChanged();
}

void cLibraryManagerForm::LibraryChangedSlot(eLibraryLocation)
{
    // The location is ignored: a change on one side rebuilds both lists.
    RefreshLibraryLists();
}

void cLibraryManagerForm::USBHotplugChanged(bool USBPresent)
{
    // The rebuild asks the USB manager itself whether a stick is present, while the copy buttons
    // follow the reported value.
    RefreshLibraryLists();
    EnableTransferButtons(USBPresent);
    LibraryListSelectedItemChanged();
}

// Points into the selected row, or is null when no row is selected. The pointer lasts only until
// the next RefreshLibraryLists deletes the rows, so a caller that needs the key for longer copies
// it.
const sLibraryKey* cLibraryManagerForm::SelectedKey(int side) const
{
    const cZEMListboxWidget* list = GetList(side == LibraryManagerFormDetail::cUSB);
    const int index = list->GetSelectedIndex();
    if (!list->IndexIsInBounds(index))
        return nullptr;
    const auto* row = qobject_cast<cLibraryListWidgetPainter*>(list->GetItems().value(index));
    return row ? &row->GetLibraryKey() : nullptr;
}

// Gives the index of the button that sent the signal, or -1 for another sender or none, on which
// the calling slots do nothing.
int cLibraryManagerForm::SideOf(const QObject* sender, cSwitchWidget* const (&buttons)[2])
{
    for (int side = 0; side < 2; ++side)
        if (sender && sender == buttons[side])
            return side;
    return -1;
}

void cLibraryManagerForm::EnableSide(int side, bool enable)
{
    mDeleteButton[side]->setEnabled(enable);
    mRenameButton[side]->setEnabled(enable);
    // The icons are separate widgets lying on the buttons, so disabling a button doesn't change
    // them; they are hidden instead.
    mDeleteIcon[side]->setVisible(enable);
    mRenameIcon[side]->setVisible(enable);
}

void cLibraryManagerForm::EnableSBCButtons(bool enable)
{
    EnableSide(LibraryManagerFormDetail::cDesk, enable);
}

void cLibraryManagerForm::EnableUSBButtons(bool enable)
{
    EnableSide(LibraryManagerFormDetail::cUSB, enable);
}

void cLibraryManagerForm::EnableTransferButtons(bool enable)
{
    // Both directions need the stick, so the two buttons switch together. They don't follow the
    // selection: a press without a selected source row ends early in CopyButtonClicked.
    mCopyToSBCButton->setEnabled(enable);
    mCopyToUSBButton->setEnabled(enable);
}

void cLibraryManagerForm::LibraryListSelectedItemChanged()
{
    EnableSBCButtons(SelectedKey(LibraryManagerFormDetail::cDesk) != nullptr);
    EnableUSBButtons(SelectedKey(LibraryManagerFormDetail::cUSB) != nullptr);
}

void cLibraryManagerForm::DeleteButtonClicked()
{
    const int side = SideOf(sender(), mDeleteButton);
    if (side < 0)
        return;
    const sLibraryKey* key = SelectedKey(side);
    if (!key)
        return;
    // Copied because the answer comes later: a rebuild may delete this row or the selection may
    // move, and the question was about the library selected at the press.
    mDeleteKey[side] = *key;
    GetList(side == LibraryManagerFormDetail::cUSB)->PublicRequestDisconnection();
    mDeletePopup[side]->Display();
}

void cLibraryManagerForm::ReNameButtonClicked()
{
    const int side = SideOf(sender(), mRenameButton);
    if (side < 0)
        return;
    const sLibraryKey* key = SelectedKey(side);
    if (!key)
        return;
    // The reference stores a new keyboard in the member, so each side makes and connects its
    // keyboard once; later presses only replace the text.
    cKeyboardForm*& keyboard = mRenameKeyboard[side];
    if (!keyboard)
    {
        keyboard = MemoryFormParts::MakeKeyboard(this, key->mName, LibraryManagerFormDetail::cLibraryNameLength);
        connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cLibraryManagerForm::KeyboardResult);
    }
    else
        keyboard->SetText(key->mName);
    GetList(side == LibraryManagerFormDetail::cUSB)->PublicRequestDisconnection();
    MemoryFormParts::OpenKeyboard(keyboard, this);
}

void cLibraryManagerForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Result == MESSAGE_RESULT_NO_ACTION)
        ReNameLibraryCancelButtonPressed(Source);
    else if (Result == MESSAGE_RESULT_POSITIVE_ACTION && Source)
        ReNameLibraryApplyButtonPressed(Source->GetText());
}

void cLibraryManagerForm::ReNameLibraryCancelButtonPressed(cKeyboardForm* Keyboard)
{
    if (Keyboard)
        Keyboard->Close();
}

void cLibraryManagerForm::ReNameLibraryApplyButtonPressed(QString Name)
{
    // KeyboardResult calls this directly from the keyboard's signal, so sender() is still that
    // keyboard. With any other sender no side is found and nothing is renamed.
    auto* keyboard = qobject_cast<cKeyboardForm*>(sender());
    int side = -1;
    for (int i = 0; i < 2; ++i)
        if (keyboard && keyboard == mRenameKeyboard[i])
            side = i;
    if (side < 0)
        return;
    // A blank name would leave a library nobody can tell apart.
    if (Name.trimmed().isEmpty())
    {
        // The keyboard stays open, so the user can correct the name after answering the popup.
        mEmptyNamePopup->Display();
        return;
    }
    keyboard->Close();
    // Read when the name is applied, not when the keyboard opened; with no row selected by now,
    // the keyboard has closed and nothing is renamed.
    const sLibraryKey* key = SelectedKey(side);
    if (!key || !mClient)
        return;
    if (mClient->ReNameLibrary(*key, Name) == cLibraryManagerClient::eLibraryReNameNotUnique)
        mNameExistsPopup->Display();
}

void cLibraryManagerForm::CopyButtonClicked()
{
    using namespace LibraryManagerFormDetail;
    const QObject* from = sender();
    int source = -1;
    // The button names the destination, so the source is the opposite side: copying to the desk
    // takes the selected row of the USB list.
    if (from && from == mCopyToSBCButton)
        source = cUSB;
    else if (from && from == mCopyToUSBButton)
        source = cDesk;
    if (source < 0)
        return;
    const sLibraryKey* selected = SelectedKey(source);
    if (!selected || !mClient)
        return;
    // Copied out of the row, because the key is needed again after the popup and the client call,
    // and a rebuild in between would delete the row.
    const sLibraryKey key = *selected;
    const int destination = source == cDesk ? cUSB : cDesk;
    const eLibraryLocation location = destination == cDesk ? eLibraryLocationUser : eLibraryLocationUSB;
    mCopyingPopup->Display();
    const cLibraryManagerClient::eLibraryCopyResult result = mClient->CopyLibrary(key, location);
    mCopyingPopup->Close();
    if (result == cLibraryManagerClient::eLibraryCopied)
    {
        // Copying "Hall" from desk to USB stores "Hall" with the USB location and the same type
        // for side 1, and the original key for side 0. The rebuild then selects the copy and its
        // original.
        mSelectionKey[destination] = sLibraryKey(key.mName, location, key.mType);
        mSelectionKey[source] = key;
        RefreshLibraryLists();
        return;
    }
    // After a failed copy neither side keeps a remembered key, so a later rebuild doesn't bring
    // back the selection of an earlier copy.
    mSelectionKey[cDesk] = sLibraryKey();
    mSelectionKey[cUSB] = sLibraryKey();
    if (result == cLibraryManagerClient::eLibraryCopyNotUnique)
        mNameExistsPopup->Display();
}

void cLibraryManagerForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE_ACTION || !popup)
        return;
    for (int side = 0; side < 2; ++side)
        if (popup == mDeletePopup[side])
        {
            // The library is about to go, so the next rebuild must not look for a remembered row
            // on this side.
            mSelectionKey[side] = sLibraryKey();
            // Taken and cleared before the client is called, so one press on Delete serves one
            // answer; a further answer finds only the blank key.
            const sLibraryKey pressed = mDeleteKey[side];
            mDeleteKey[side] = sLibraryKey();
            if (pressed.IsValid() && mClient)
                mClient->DeleteLibrary(pressed);
        }
}
