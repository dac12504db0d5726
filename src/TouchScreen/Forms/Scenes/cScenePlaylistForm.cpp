/*
 * Lets the user build the cue list by dragging scenes from the full list on the left into the
 * current list on the right, and then save, load, update, manage or clear it. The rows of the
 * current list come from the cue list widget manager, and the list box just shows them. An edit
 * therefore changes the manager, rebuilds or trims the list box, and ends in
 * FlushCueListToManager, which hands the whole list to the scene client. Changes announced by the
 * client come back queued through LoadCueListToLocal, which rebuilds both from the client's copy.
 * The selected row number is kept in mCurrentSelectedIndex so that it survives such a rebuild.
 */
#include "TouchScreen/Forms/Scenes/cScenePlaylistForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Scenes/cCueListFilesPopup.h"
#include "TouchScreen/Forms/Scenes/cCueListWidgetManager.h"
#include "TouchScreen/Forms/Scenes/cUpdatePlaylistForm.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace ScenePlaylistFormDetail
{
using namespace ScenesScreen;
constexpr char cContext[] = "cScenePlaylistForm";
constexpr char cCommon[] = "cUICommonTr";
constexpr int cHintStyle = 1;
constexpr int cListWidth = 314;

// The context is passed by hand because a free function has no class context of its own; the
// strings are looked up under the form's name.
QString Tr(const char* source)
{
    return QCoreApplication::translate(cContext, source);
}

QString Common(const char* source)
{
    // "Button label" is the disambiguation text and part of the lookup key, so changing it would
    // lose the existing translations.
    return QCoreApplication::translate(cCommon, source, "Button label");
}

// The popup titles' style.
const sFontStyle& PopupTitleStyle()
{
    return Font(2);
}
} // namespace ScenePlaylistFormDetail

// The order matters: scaling the children needs the widgets from SetupComponents, the drivers and
// rows need the list boxes, and ConnectSignalSlots already does the first load into the lists and
// the manager. The permission blockers come last because they sit on finished buttons.
cScenePlaylistForm::cScenePlaylistForm(const cTouchScreenServices& services, cSceneManagerIntermediateClient* client,
                                       QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mSceneClient(client)
{
    setObjectName(QString::fromLatin1(cObjectName));
    mHelpKey = QStringLiteral("ScenePlaylistEditor");
    resize(808, 510);
    cZEMScreenScaling::ScaleWidget(this);
    mCueListWidgetManager = new cCueListWidgetManager(this);
    SetupComponents();
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    CreateDrivers();
    CreateAllScenesList();
    ConnectSignalSlots();
    CreatePermissionBlockingWidgets();
}

cScenePlaylistForm::~cScenePlaylistForm()
{
    // Both lists let go of their rows before the rows are destroyed, so neither is left holding
    // pointers to deleted painters.
    mAllScenesListBox->RemoveAllItems();
    mCurrentPlaylistListbox->RemoveAllItems();
    qDeleteAll(mAllScenesItems);
    delete mCueListWidgetManager;
    mCueListWidgetManager = nullptr;
    // The lock is held until the end of the destructor, so both drivers go while it is in force.
    // The list boxes they drive are still alive here, since Qt deletes child widgets later, in the
    // base class.
    cSyscallPollLocker lock;
    delete mAllScenesDriver;
    delete mCurrentListDriver;
    mAllScenesDriver = nullptr;
    mCurrentListDriver = nullptr;
}

void cScenePlaylistForm::SetupComponents()
{
    using namespace ScenePlaylistFormDetail;
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(10, 13, 10, 10);
    auto* panel = new cStyledPanel(this);
    panel->setObjectName(QStringLiteral("mMainPanel"));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    outer->addWidget(panel);
    auto* columns = new QHBoxLayout(panel);
    columns->setSpacing(6);
    columns->setContentsMargins(10, 10, 10, 10);

    auto* all = new QVBoxLayout();
    mAllScenesLabel = new cTextDisplay(Tr("All Scenes"), PopupTitleStyle(), panel);
    mAllScenesLabel->setObjectName(QStringLiteral("mAllScenesLabel"));
    mAllScenesLabel->setMinimumHeight(30);
    mAllScenesListBox = new cDragAndDropListboxWidget(panel);
    mAllScenesListBox->setObjectName(QStringLiteral("mAllScenesListBox"));
    mAllScenesListBox->setMinimumWidth(cListWidth);
    all->addWidget(mAllScenesLabel);
    all->addWidget(mAllScenesListBox, 1);
    columns->addLayout(all);
    columns->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* buttons = new QVBoxLayout();
    buttons->setSpacing(20);
    buttons->setContentsMargins(0, 35, 0, 0);
    // Stores the new switch in the member passed by reference and appends it to the column, so the
    // order of the calls below is the order on screen.
    const auto button = [&](cSwitchWidget*& member, const char* name, const QString& label, const char* style) {
        member = MakeSwitch(panel, name, style, label, 110, 30);
        buttons->addWidget(member);
    };
    button(mSavePlaylistButton, "mSavePlaylistButton", Common("Save"), "MOMENTARY_YELLOW");
    button(mLoadPlaylistButton, "mLoadPlaylistButton", Common("Load"), "MOMENTARY_GREEN");
    button(mClearCurrentPlaylistButton, "mClearCurrentPlaylistButton", Tr("Clear Current"), "MOMENTARY_RED");
    buttons->addSpacing(10);
    button(mDecrementIndexButton, "mDecrementIndexButton", Tr("Move Up"), "MOMENTARY_DEFAULT");
    button(mIncrementIndexButton, "mIncrementIndexButton", Tr("Move Down"), "MOMENTARY_DEFAULT");
    buttons->addSpacing(10);
    button(mUpdatePlaylistButton, "mUpdatePlaylistButton", Common("Update"), "MOMENTARY_YELLOW");
    buttons->addSpacing(10);
    button(mManagePlaylistButton, "mManagePlaylistButton", Tr("Manage"), "MOMENTARY_DEFAULT");
    buttons->addStretch(1);
    // Nothing is selected at the start, so neither move can apply. SetMoveButtons enables them
    // once a row is selected.
    mDecrementIndexButton->setEnabled(false);
    mIncrementIndexButton->setEnabled(false);
    columns->addLayout(buttons);
    columns->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* current = new QVBoxLayout();
    mCurrentPlaylistLabel = new cTextDisplay(QString(), PopupTitleStyle(), panel);
    mCurrentPlaylistLabel->setObjectName(QStringLiteral("mCurrentPlaylistLabel"));
    mCurrentPlaylistLabel->setMinimumHeight(30);
    mCurrentPlaylistListbox = new cDragAndDropListboxWidget(panel);
    mCurrentPlaylistListbox->setObjectName(QStringLiteral("mCurrentPlaylistListbox"));
    mCurrentPlaylistListbox->setMinimumWidth(cListWidth);
    current->addWidget(mCurrentPlaylistLabel);
    current->addWidget(mCurrentPlaylistListbox, 1);
    columns->addLayout(current);

    // The hint is a child of the list box and in no layout, so it lies over the empty list and
    // needs the fixed geometry below. At the list's minimum width of 314, a 180 wide hint at x 65
    // leaves 69 on the right, which is roughly centred.
    mDropHelpLabel = new cLabeledComponent(mCurrentPlaylistListbox);
    mDropHelpLabel->setObjectName(QStringLiteral("mDropHelpLabel"));
    auto* icon = new cImageWidget(mDropHelpLabel);
    icon->setObjectName(QStringLiteral("mDropHereIcon"));
    icon->setFixedSize(150, 150);
    icon->SetIcon(QStringLiteral("DROP_HERE"), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    mDropHelpLabel->Init(Tr("Drop Scenes Here"), Font(cHintStyle), icon, 20, LABEL_BELOW);
    mDropHelpLabel->setGeometry(65, 160, 180, 181);

    SetListFonts(mAllScenesListBox);
    SetListFonts(mCurrentPlaylistListbox);
    // Scenes are dragged out of the left list, while drops on the right list reach ItemDropped
    // through the listener set below.
    mAllScenesListBox->mDragEnabled = true;
    mAllScenesListBox->SetDisableOverlay(true);
    mCurrentPlaylistListbox->mListener = this;

    // One keyboard serves all saves. It stays hidden until the Save button opens it and limits the
    // name to cNameLength.
    mKeyboard = new cKeyboardForm(QString(), ApplyCancelButtons(), eCharSetAlphaNumeric, cNameLength, this);
    mKeyboard->setObjectName(QStringLiteral("CueListNameKeyboard"));
    mKeyboard->hide();
}

void cScenePlaylistForm::CreatePopups()
{
    using namespace ScenePlaylistFormDetail;
    // These popups are built once and reused. ActionPopupResult tells them apart by pointer, so
    // the ones with just an OK button need no handling there.
    const auto popup = [this](const char* name, const QString& title, const QString& text, bool yesNo,
                              eMessageIcon icon) {
        auto* made =
            new cPopupMessage(this, title, text, yesNo ? BUTTONS_YES_NO : BUTTONS_OK, icon, true, true, nullptr, false);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    mEmptyNamePopup =
        popup("EmptyNamePopup", QCoreApplication::translate("Common Popup Messages", "Empty Name"),
              QCoreApplication::translate("Common Popup Messages", "Please enter a name"), false, WARNING_ICON);
    mClearListPopup =
        popup("ClearListPopup", Tr("Clear List?"), Tr("Clear current cue list.\nContinue?"), true, QUESTION_ICON);
    mCueListEmptyPopup =
        popup("CueListEmptyPopup", Tr("Cue list is empty"), Tr("Create a cue list before saving"), false, WARNING_ICON);
    mPermissionPopup = popup("PermissionPopup", Tr("User Permissions"),
                             Tr("Current user does not have permission to modify these settings"), false, WARNING_ICON);
    mLoadPlaylistForm = new cLoadPlaylistForm(mServices, this, mSceneClient);
    mUpdatePlaylistForm = new cUpdatePlaylistForm(mServices, this, mSceneClient);
    mManagePlaylistForm = new cManagePlaylistForm(mServices, this, mSceneClient);
}

void cScenePlaylistForm::CreateDrivers()
{
    mAllScenesDriver = ScenesScreen::MakeListDriver(mServices, mAllScenesListBox, "Scenes Play List All List");
    mCurrentListDriver =
        ScenesScreen::MakeListDriver(mServices, mCurrentPlaylistListbox, "Scenes Play List Current List");
}

void cScenePlaylistForm::CreateAllScenesList()
{
    // One row is made for each scene, in scene order, so a row's index in this list is its scene
    // number. The rows live as long as the form and are deleted in the destructor.
    for (UWORD scene = 0; scene < ScenesScreen::cSceneCount; ++scene)
    {
        mAllScenesItems[scene] = ScenesScreen::MakeSceneRow(scene, this, ScenesScreen::eSceneRows::eAllScenes);
        mAllScenesListBox->AddItemLater(mAllScenesItems[scene]);
    }
    mAllScenesListBox->UpdateList();
}

void cScenePlaylistForm::ConnectSignalSlots()
{
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cScenePlaylistForm::KeyboardResult);
    connect(mSavePlaylistButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::SaveCueListButtonPressed);
    connect(mLoadPlaylistButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::LoadCueListButtonPressed);
    connect(mClearCurrentPlaylistButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::ClearCurrentCueListButtonPressed);
    connect(mUpdatePlaylistButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::UpdateCueListButtonPressed);
    connect(mManagePlaylistButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::ManageCueListsButtonPressed);
    connect(mDecrementIndexButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::DecrementIndexButtonPressed);
    connect(mIncrementIndexButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::IncrementIndexButtonPressed);
    connect(mCueListWidgetManager, &cCueListWidgetManager::CueListItemDeleteRequest, this,
            &cScenePlaylistForm::CueListItemDeleteRequest);
    connect(mCurrentPlaylistListbox, &cListboxWidget::SelectedItemChanged, this,
            &cScenePlaylistForm::SelectedPlayListItemChanged);
    // The signals connected below report later changes, so the present list and label are fetched
    // by hand once. Without a client this still gives an empty list, the drop hint and a label
    // without a name.
    LoadCueListToLocal();
    LoadedCuelistDirtyChanged(mSceneClient && mSceneClient->IsLoadedCueFileDirty());
    if (!mSceneClient)
        return;
    using C = cSceneManagerIntermediateClient;
    // Queued, so a change the client announces while FlushCueListToManager is calling it is
    // handled after the current drop, move or deletion has finished. A direct call would rebuild
    // the rows in the middle of that handler.
    connect(mSceneClient, &C::CuelistChanged, this, &cScenePlaylistForm::LoadCueListToLocal, Qt::QueuedConnection);
    connect(mSceneClient, &C::LoadedCuelistDirtyChanged, this, &cScenePlaylistForm::LoadedCuelistDirtyChanged,
            Qt::QueuedConnection);
    // SceneHeaderChanged is overloaded, so the version taking a scene number has to be picked
    // explicitly.
    connect(mSceneClient, qOverload<UWORD>(&C::SceneHeaderChanged), this, &cScenePlaylistForm::PatchNameChanged,
            Qt::QueuedConnection);
}

void cScenePlaylistForm::CreatePermissionBlockingWidgets()
{
    // The blockers cover the buttons. Drops and row deletions don't pass through a button, so
    // those two handlers ask HasEditPermission themselves.
    for (cSwitchWidget* button :
         {mSavePlaylistButton, mLoadPlaylistButton, mClearCurrentPlaylistButton, mUpdatePlaylistButton,
          mManagePlaylistButton, mIncrementIndexButton, mDecrementIndexButton})
        new cPermissionBlockingWidget(button, this, eUserPermissionSceneEdit);
}

bool cScenePlaylistForm::HasEditPermission() const
{
    // When no permission service is found for this form, editing is allowed.
    iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this);
    return !permissions || permissions->GetCurrentUserPermission(eUserPermissionSceneEdit);
}

// ---- shared steps ----

void cScenePlaylistForm::ApplyDropHint()
{
    mDropHelpLabel->setVisible(mCurrentPlaylistListbox->GetItems().isEmpty());
}

void cScenePlaylistForm::DeselectCurrentPlaylistWidget()
{
    // -1 stands for no selection. The move buttons are switched off here directly, because
    // SelectedPlayListItemChanged ignores a notification whose flag is false.
    mCurrentSelectedIndex = -1;
    mCurrentPlaylistListbox->SetNoSelectedItem();
    mDecrementIndexButton->setEnabled(false);
    mIncrementIndexButton->setEnabled(false);
}

void cScenePlaylistForm::RepopuplateCurrentPlaylistListbox()
{
    // Rebuilds the list box from the manager's rows in position order, skipping positions that
    // have no row. The old entries go first, as the same row objects are added again. Callers
    // restore the selection afterwards.
    mCurrentPlaylistListbox->RemoveAllItems();
    for (UWORD position = 0; position < cCueListWidgetManager::cMaxCues; ++position)
        if (cSceneListWidgetPainterWithDelete* row = mCueListWidgetManager->GetSceneListWidget(position))
            mCurrentPlaylistListbox->AddItemLater(row);
    mCurrentPlaylistListbox->UpdateList();
}

void cScenePlaylistForm::FlushCueListToManager()
{
    // Both calls below receive a bare pointer without a length, so the array must hold cMaxCues
    // entries however short the list is. Without a client the edit stays local.
    std::array<UWORD, cCueListWidgetManager::cMaxCues> cues{};
    mCueListWidgetManager->StoreToCuelist(cues.data());
    if (mSceneClient)
        mSceneClient->SetCuelist(cues.data());
}

void cScenePlaylistForm::ResetLocalCueList()
{
    // The list box is emptied before the manager, so it never shows rows the manager has already
    // dropped. The client is not told; a caller that wants the list cleared there must flush
    // afterwards.
    mCurrentPlaylistListbox->RemoveAllItems();
    mCurrentPlaylistListbox->UpdateList();
    mCueListWidgetManager->Empty();
    ApplyDropHint();
}

// ---- the client's list ----

void cScenePlaylistForm::LoadCueListToLocal()
{
    // The local copy is thrown away and rebuilt, so the client's list wins over whatever is shown.
    ResetLocalCueList();
    const ScenesScreen::tCueList entries = ScenesScreen::CopyCueList(mSceneClient);
    // Entries that are not scene numbers are skipped and leave no gap: 5, 65535, 7 becomes scene 5
    // at position 0 and scene 7 at position 1.
    for (UWORD entry : entries)
        if (entry < ScenesScreen::cSceneCount)
            mCueListWidgetManager->AppendScene(entry);
    RepopuplateCurrentPlaylistListbox();
    const int rows = mCurrentPlaylistListbox->GetItems().size();
    if (rows == 0)
    {
        ApplyDropHint();
        DeselectCurrentPlaylistWidget();
        return;
    }
    ApplyDropHint();
    // The selection is restored by row number, not by scene, and the current scroll offset is
    // passed along with it. With row 2 selected and three rows loaded, row 2 is selected again,
    // whatever scene it now holds.
    if (mCurrentSelectedIndex >= 0 && mCurrentSelectedIndex < rows)
        mCurrentPlaylistListbox->SetSelectedIndex(mCurrentSelectedIndex, mCurrentPlaylistListbox->GetPixelsOffset());
}

void cScenePlaylistForm::LoadedCuelistDirtyChanged(bool NowDirty)
{
    using namespace ScenePlaylistFormDetail;
    const QString name = mSceneClient ? mSceneClient->GetLoadedCueFileName() : QString();
    // A changed list gets an asterisk after its name, as in "Current Cue List: Act1*". A list
    // without a name gets none, since there is no saved file to differ from. Passing both texts to
    // one arg call keeps a "%2" inside the name from being taken as a placeholder.
    if (NowDirty)
        mCurrentPlaylistLabel->SetText(
            Tr("Current Cue List: %1%2").arg(name, name.isEmpty() ? QString() : QStringLiteral("*")));
    else
        mCurrentPlaylistLabel->SetText(Tr("Current Cue List: %1").arg(name));
}

// The scene number is ignored: the same scene may appear in both lists, so both are refreshed.
// Rows and order stay as they are.
void cScenePlaylistForm::PatchNameChanged(UWORD)
{
    mAllScenesListBox->UpdateList();
    mCurrentPlaylistListbox->UpdateList();
}

// ---- drops, deletions, moves ----

void cScenePlaylistForm::ItemDropped(cDragAndDropListboxWidget* widget, QDropEvent* event)
{
    if (widget != mCurrentPlaylistListbox || !event)
        return;
    if (!HasEditPermission())
    {
        mPermissionPopup->Display();
        return;
    }
    // Missing mime data becomes an empty payload, which the size check below turns away.
    const QByteArray payload = event->mimeData() ? event->mimeData()->data(QStringLiteral("text/plain")) : QByteArray();
    if (payload.size() < 2)
    {
        KV_ERR("Drop of %d bytes ignored: a scene takes two", int(payload.size()));
        return;
    }
    // The scene number is sent high byte first: 0x01 0x90 gives 400. The casts to UBYTE matter
    // where char is signed, because 0x90 would otherwise extend to a negative number and the
    // result would be 65424.
    const auto scene = UWORD((UBYTE(payload[0]) << 8) | UBYTE(payload[1]));
    if (scene >= ScenesScreen::cSceneCount)
    {
        KV_ERR("Drop of scene %d ignored: not a scene number", int(scene));
        return;
    }
    // Half a row is added so that the drop goes to the nearest gap between rows. With 40 pixel
    // rows and no scrolling, a drop at y 50 looks up 70 and inserts before row 1, while one at y
    // 65 looks up 85 and inserts before row 2.
    const int height = int(std::lround(event->posF().y())) + mCurrentPlaylistListbox->GetItemHeight() / 2;
    int index = mCurrentPlaylistListbox->GetIndexOfItemAtLoaction(height, false, false);
    // A negative answer means no row was found and the scene goes to the top. Left as it is, -1
    // would turn into 65535 in the cast to UWORD below.
    if (index < 0)
        index = 0;
    // The scroll offset is read before the list is emptied and given back with the selection, so
    // the view does not jump after the rebuild.
    const int offset = mCurrentPlaylistListbox->GetPixelsOffset();
    mCurrentPlaylistListbox->RemoveAllItems();
    mCueListWidgetManager->InsertScene(scene, UWORD(index));
    RepopuplateCurrentPlaylistListbox();
    ApplyDropHint();
    // The dropped scene becomes the selected row, so it can be moved up or down straight away.
    mCurrentPlaylistListbox->SetSelectedIndex(index, offset);
    FlushCueListToManager();
}

void cScenePlaylistForm::CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* Item)
{
    if (!Item)
        return;
    if (!HasEditPermission())
    {
        mPermissionPopup->Display();
        return;
    }
    // The position is read before the row is removed, because the row must not be used once the
    // manager has disposed of it.
    const int position = Item->mListPosition;
    if (mCurrentSelectedIndex >= 0)
    {
        // Keeps the selection on the same scene. With row 5 selected, deleting row 2 moves the
        // selection to 4, deleting row 5 clears it, and deleting row 7 leaves it alone.
        if (position < mCurrentSelectedIndex)
            mCurrentPlaylistListbox->SetSelectedIndex(mCurrentSelectedIndex - 1,
                                                      mCurrentPlaylistListbox->GetPixelsOffset());
        else if (position == mCurrentSelectedIndex)
            DeselectCurrentPlaylistWidget();
    }
    // The list box releases the row first, and then the manager, which holds the row objects,
    // removes and deletes it.
    mCurrentPlaylistListbox->RemoveItem(Item);
    mCueListWidgetManager->RemoveAndDeleteSceneLaterAtIndex(UWORD(position));
    ApplyDropHint();
    FlushCueListToManager();
    // The row count has changed even where the selection has not. With row 2 of four selected,
    // deleting row 3 makes row 2 the last one, so Move Down has to be switched off.
    if (mCurrentPlaylistListbox->GetSelectedIndex() >= 0)
        SetMoveButtons(mCurrentPlaylistListbox->GetSelectedIndex());
}

void cScenePlaylistForm::SetMoveButtons(int row)
{
    // In a list of three, row 0 can just move down, row 2 can just move up and row 1 can do both.
    // A single row, or -1 for no selection, disables both buttons.
    const int rows = mCurrentPlaylistListbox->GetItems().size();
    mDecrementIndexButton->setEnabled(row > 0 && row < rows);
    mIncrementIndexButton->setEnabled(row >= 0 && row < rows - 1);
}

void cScenePlaylistForm::SelectedPlayListItemChanged(bool Changed)
{
    if (!Changed)
        return;
    // Kept as a copy because LoadCueListToLocal needs the row number after the list box has been
    // emptied and refilled.
    mCurrentSelectedIndex = mCurrentPlaylistListbox->GetSelectedIndex();
    SetMoveButtons(mCurrentSelectedIndex);
}

void cScenePlaylistForm::DecrementIndexButtonPressed()
{
    const int row = mCurrentPlaylistListbox->GetSelectedIndex();
    // The top row cannot go higher, and no selection (-1) is caught by the same test, so the cast
    // to UWORD below gets a valid row.
    if (row < 1 || row >= mCurrentPlaylistListbox->GetItems().size())
        return;
    mCueListWidgetManager->DecrementItemPosition(UWORD(row));
    RepopuplateCurrentPlaylistListbox();
    // The selection follows the moved scene, from row 3 to row 2 for example, so pressing the
    // button again carries the same scene further.
    mCurrentPlaylistListbox->SetSelectedIndex(row - 1, mCurrentPlaylistListbox->GetPixelsOffset());
    FlushCueListToManager();
}

void cScenePlaylistForm::IncrementIndexButtonPressed()
{
    const int row = mCurrentPlaylistListbox->GetSelectedIndex();
    // The last row cannot go lower. With an empty list the limit is -1, and the selection of -1 is
    // already refused by the first test.
    if (row < 0 || row >= mCurrentPlaylistListbox->GetItems().size() - 1)
        return;
    mCueListWidgetManager->IncrementItemPosition(UWORD(row));
    RepopuplateCurrentPlaylistListbox();
    mCurrentPlaylistListbox->SetSelectedIndex(row + 1, mCurrentPlaylistListbox->GetPixelsOffset());
    FlushCueListToManager();
}

// ---- the buttons ----

void cScenePlaylistForm::SaveCueListButtonPressed()
{
    // An empty list is refused before a name is asked for. Otherwise the keyboard opens blank, and
    // the saving itself happens in KeyboardResult.
    if (mCurrentPlaylistListbox->GetItems().isEmpty())
    {
        mCueListEmptyPopup->Display();
        return;
    }
    mKeyboard->SetText(QString());
    mKeyboard->Open(cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327), this, false);
}

void cScenePlaylistForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    using namespace ScenePlaylistFormDetail;
    if (Source != mKeyboard)
        return;
    // The keyboard is closed before the answer is looked at, so it goes away on cancel as well and
    // does not cover the popups below.
    mKeyboard->Close();
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    const QString name = mKeyboard->GetText();
    if (name.isEmpty())
    {
        mEmptyNamePopup->Display();
        return;
    }
    if (mSceneClient && mSceneClient->CuelistExists(name))
    {
        // The name is put aside until the question is answered; ActionPopupResult saves under it
        // on Yes.
        mPendingCueListName = name;
        // The question contains the name, so the popup is built anew for each clash and the
        // previous one is deleted first. Deleting null is harmless the first time.
        delete mOverwritePopup.data();
        mOverwritePopup = new cPopupMessage(this, Tr("Overwrite?"), Tr("Overwrite cue list '%1'.\nContinue?").arg(name),
                                            BUTTONS_YES_NO, WARNING_ICON, true, true, nullptr, false);
        mOverwritePopup->setObjectName(QStringLiteral("OverwritePopup"));
        mOverwritePopup->Display();
        return;
    }
    // The client is given just the name, because each drop, move, deletion and clear has already
    // sent it the list.
    DeselectCurrentPlaylistWidget();
    if (mSceneClient)
        mSceneClient->SaveCuelist(name);
}

void cScenePlaylistForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // No or a dismissed popup changes nothing: the list stays, and a pending name is not saved.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (popup == mClearListPopup)
    {
        DeselectCurrentPlaylistWidget();
        ResetLocalCueList();
        // Sends the now empty list to the client, which would otherwise keep the old cues and
        // bring them back at the next reload.
        FlushCueListToManager();
    }
    else if (popup && popup == mOverwritePopup)
    {
        DeselectCurrentPlaylistWidget();
        if (mSceneClient)
            mSceneClient->SaveCuelist(mPendingCueListName);
    }
}

void cScenePlaylistForm::LoadCueListButtonPressed()
{
    // The selection is dropped first, because LoadCueListToLocal would otherwise select the same
    // row number in the newly loaded list, where it may be a different scene.
    DeselectCurrentPlaylistWidget();
    cFormServices::ReleaseExternalController(this);
    mLoadPlaylistForm->Display();
}

void cScenePlaylistForm::UpdateCueListButtonPressed()
{
    cFormServices::ReleaseExternalController(this);
    DeselectCurrentPlaylistWidget();
    mUpdatePlaylistForm->Display();
}

void cScenePlaylistForm::ManageCueListsButtonPressed()
{
    DeselectCurrentPlaylistWidget();
    mManagePlaylistForm->Display();
}

void cScenePlaylistForm::ClearCurrentCueListButtonPressed()
{
    // Nothing is cleared yet; that happens in ActionPopupResult once the user answers Yes.
    mClearListPopup->Display();
}

cSwitchWidget* cScenePlaylistForm::GetButton(const char* objectName) const
{
    // Widgets keep their names without the member prefix.
    QString name = QString::fromLatin1(objectName);
    // "mSavePlaylistButton" is looked up as "SavePlaylistButton". Any leading m is cut off, so
    // pass the member's name and not the widget's own. The search covers nested children and gives
    // null when nothing matches.
    if (name.startsWith(QLatin1Char('m')))
        name.remove(0, 1);
    return findChild<cSwitchWidget*>(name);
}

// Null until a save has met an existing name for the first time.
cPopupMessage* cScenePlaylistForm::GetOverwritePopup() const
{
    return mOverwritePopup;
}
