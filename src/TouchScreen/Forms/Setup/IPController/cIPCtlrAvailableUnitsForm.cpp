/*
 * Builds the popup that puts a unit name into one controller slot. A name reaches the edit button
 * from a list row or from the IP keyboard, and Apply reads it back from that button, so both
 * sources take the same path. Apply first looks the name up on both sides: a free name is assigned
 * at once, a taken one opens a question whose answer arrives in PopupResult. The chosen name and
 * the place it was found are kept in members between those two steps. SetTargetSlotAndDisplay sets
 * the slot Apply uses, and Display sets the rectangle from which the keyboard's place is first
 * worked out.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrAvailableUnitsForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cUnitListItem.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cIPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QHostAddress>

using namespace IPCtlrSetupParts;

namespace
{
// Where every available-units popup of the program opens its keyboard: fixed
// the first time one is opened.
QRect gKeyboardRect;

// Gives the untranslated prefix of the form's object name. A kind outside the two cases still gets
// a non-empty prefix, "IPCtlr".
const char* ModelName(eIPControllerManagerType kind)
{
    switch (kind)
    {
    case eIPControllerLumbra:
        return "Lumbra";
    case eIPControllerFennix:
        return "Fennix";
    }
    return "IPCtlr";
}
} // namespace

// The order matters: CreateUI lays everything out in design units, the two scaling calls then
// convert it, and the driver and the connections need the widgets CreateUI made.
cIPCtlrAvailableUnitsForm::cIPCtlrAvailableUnitsForm(const cTouchScreenServices& services, const char* listDriverName,
                                                     eIPControllerManagerType kind, cIPCtlrStatusManager* statusManager,
                                                     cLayeredParent* layeredParent, QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mServices(services)
    , mTargetIPControllerManagerType(kind)
    , mStatusManager(statusManager)
    , mLayeredParent(layeredParent)
    , mFoundKind(eIPControllerManagerType(2))
{
    // A Lumbra form is named "LumbraAvailableUnitsForm"; the already-assigned popup later builds
    // its own name on this one.
    setObjectName(QLatin1String(ModelName(kind)) + QStringLiteral("AvailableUnitsForm"));
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // Without a controller manager the list gets no driver and ListDriver() stays null; an address
    // can still be typed.
    if (cExternalControllerManager* controller = mServices.GetControllers())
    {
        // Held until the end of this block, so the wrapper is constructed entirely under the lock.
        cSyscallPollLocker lock;
        mListDriverWrapper = new cListboxControlDriverWrapper(mUnitsListbox, listDriverName, controller,
                                                              cListboxControlDriverWrapper::DELTA_DRIVER);
    }
    connect(mUnitsListbox, &cListboxWidget::SelectedItemChanged, this, &cIPCtlrAvailableUnitsForm::SelectedItemChanged);
    connect(mTargetNameEdit, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::ShowIPAddressKeyboard);
    connect(mIPKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cIPCtlrAvailableUnitsForm::KeyboardResult);
    connect(mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::ApplySwitchPressed);
    connect(mCloseSwitch, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::CloseSwitchPressed);
}

cIPCtlrAvailableUnitsForm::~cIPCtlrAvailableUnitsForm() = default;

// Positions are in design units, those of the buttons and the list relative to the panel. The
// constructor scales them afterwards, so nothing here may be scaled already.
void cIPCtlrAvailableUnitsForm::CreateUI()
{
    resize(cWidth, cHeight);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(7, 7, 291, 336);
    StylePanel(mServices.GetStyles(), mMainPanel, true);
    switch (mTargetIPControllerManagerType)
    {
    case eIPControllerLumbra:
        SetPanelTitle(mMainPanel, tr("Lumbra Units"));
        break;
    case eIPControllerFennix:
        SetPanelTitle(mMainPanel, tr("Fennix Units"));
        break;
    default:
        // The rest is still built, untitled, so that no later call meets a
        // missing widget.
        KV_ERR("Unhandled mTargetIPControllerManagerType: %d", int(mTargetIPControllerManagerType));
        break;
    }

    mTargetNameEdit = TextEdit(mServices.GetStyles(), mMainPanel, "mTargetNameEdit", QRect(45, 50, 200, 30));
    mUnitsListbox = new cZEMListboxWidget(mMainPanel);
    mUnitsListbox->setObjectName(QStringLiteral("mUnitsListbox"));
    mUnitsListbox->setGeometry(20, 100, 250, 171);
    mApplySwitch = Button(mMainPanel, "mApplySwitch", QRect(30, 290, 100, 30), "MOMENTARY_GREEN", ButtonLabel("Apply"));
    // There is no name to assign yet; selecting a row or accepting a typed address enables it.
    mApplySwitch->setEnabled(false);
    mCloseSwitch = Button(mMainPanel, "mCloseSwitch", QRect(160, 290, 100, 30), "MOMENTARY_RED", ButtonLabel("Cancel"));

    // One keyboard is built hidden and reused; ShowIPAddressKeyboard places it on the layered
    // parent's local layer when it is needed.
    mIPKeyboard = new cIPKeyboardForm(BUTTONS_APPLY_CANCEL, this);
    mIPKeyboard->hide();
}

QRect cIPCtlrAvailableUnitsForm::KeyboardRect()
{
    return gKeyboardRect;
}

// The new rows are built first and then replace the old ones, which the list deletes. The closing
// call brings the name and Apply back in line with the list's selection, which also drops a typed
// address when no row is selected.
void cIPCtlrAvailableUnitsForm::UpdateItems(const QList<sUnit>& units)
{
    QList<cAbstractListItem*> rows;
    rows.reserve(units.size());
    for (const sUnit& unit : units)
        rows.append(new cUnitListItem(unit, mUnitsListbox));
    mUnitsListbox->RemoveAndDeleteAllItems();
    mUnitsListbox->AddItems(rows);
    SelectedItemChanged();
}

// Changes the text alone: Apply keeps its state, so a caller that wants the text assignable has to
// enable it as KeyboardResult does.
void cIPCtlrAvailableUnitsForm::SetNameEditText(const QString& text)
{
    mTargetNameEdit->SetLabelText(text);
}

void cIPCtlrAvailableUnitsForm::SetHostAddress(const QHostAddress& address)
{
    mTargetNameEdit->SetLabelText(address.toString());
}

// Copies the list's selection into the edit button. With no valid row the text is emptied and
// Apply disabled, so a name from an earlier selection cannot be assigned by mistake.
void cIPCtlrAvailableUnitsForm::SelectedItemChanged()
{
    const int row = mUnitsListbox->GetSelectedIndex();
    if (!mUnitsListbox->IndexIsInBounds(row))
    {
        mTargetNameEdit->SetLabelText(QString());
        mApplySwitch->setEnabled(false);
        return;
    }
    mTargetNameEdit->SetLabelText(mUnitsListbox->GetItemDescriptionAtIndex(row));
    mApplySwitch->setEnabled(true);
}

// Apply is disabled here directly, whether or not the list signals that its selection went. The
// slot is stored before the popup is shown, since both Apply and PopupResult assign to
// mTargetSlot.
void cIPCtlrAvailableUnitsForm::SetTargetSlotAndDisplay(UBYTE slot)
{
    mUnitsListbox->SetNoSelectedItem();
    mApplySwitch->setEnabled(false);
    mTargetSlot = slot;
    Display();
}

void cIPCtlrAvailableUnitsForm::Display()
{
    // The constructor has already scaled the form, so size() is the scaled size CentredInArea
    // expects. The rectangle is kept for ExternalCloseRequest and for placing the keyboard.
    mFormRect = CentredInArea(size());
    mLayeredParent->AddToLocalLayer(this, mFormRect, UI_LAYER_2, true);
}

// Cancel, a press outside and a successful assignment all end here, so the controller manager's
// current widget is disconnected on each of these ways out.
void cIPCtlrAvailableUnitsForm::Close()
{
    mLayeredParent->RemoveFromLocalLayer(this);
    if (cExternalControllerManager* controller = mServices.GetControllers())
        controller->DisconnectCurrentWidget();
}

void cIPCtlrAvailableUnitsForm::ShowIPAddressKeyboard()
{
    if (gKeyboardRect.isNull())
    {
        // Centres the keyboard on the form: with the form at left 240 and 300 wide, a keyboard 200
        // wide starts at 240 + 150 - 100 = 290. mFormRect must have been set by Display by then.
        const QSize size = mIPKeyboard->size();
        gKeyboardRect = QRect(QPoint(mFormRect.left() + mFormRect.width() / 2 - size.width() / 2,
                                     mFormRect.top() + mFormRect.height() / 2 - size.height() / 2),
                              size);
    }
    mLayeredParent->AddToLocalLayer(mIPKeyboard, gKeyboardRect, UI_LAYER_12, true);
    mIPKeyboard->PrepareForEditing();
}

// A positive result writes the address into the edit button and enables Apply even when no row is
// selected. The other closing results leave name and button as they were, and a custom action
// keeps the keyboard open.
void cIPCtlrAvailableUnitsForm::KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mIPKeyboard)
        return;
    switch (Result)
    {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        SetHostAddress(mIPKeyboard->GetAddress());
        mApplySwitch->setEnabled(true);
        mLayeredParent->RemoveFromLocalLayer(mIPKeyboard);
        return;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
    case MESSAGE_RESULT_NO_ACTION:
        mLayeredParent->RemoveFromLocalLayer(mIPKeyboard);
        return;
    case MESSAGE_RESULT_CUSTOM_ACTION:
        return;
    }
}

// A null manager and a refusal are treated alike: both are traced and return false, which callers
// take as the sign to keep the popup open. An empty name frees the slot.
bool cIPCtlrAvailableUnitsForm::Assign(cIPCtlrStatusManager* manager, eIPControllerManagerType kind, UBYTE slot,
                                       const QString& name)
{
    if (manager && manager->AssignUnitToSlot(kind, slot, name))
        return true;
    KV_ERR("Unit \"%s\" not assigned to slot %d: the controller holder is not found yet", qPrintable(name), int(slot));
    return false;
}

void cIPCtlrAvailableUnitsForm::ApplySwitchPressed()
{
    // Copied into a member because the lookup, the question's text and PopupResult, which runs
    // after this method has returned, all use it.
    mChosenName = mTargetNameEdit->GetLabelText();
    if (IsUnitAlreadyAssigned())
        return;
    if (Assign(mStatusManager, mTargetIPControllerManagerType, mTargetSlot, mChosenName))
        Close();
}

// Searches the Tarvex side before the Surface side, and Lumbra before Fennix on each; the first
// match ends the search. A name held only by Surface Fennix slot 3 misses three times, then the
// fourth lookup returns 3 and the question names the Surface. A side without a manager is skipped,
// and with no controllers at all the name counts as free.
bool cIPCtlrAvailableUnitsForm::IsUnitAlreadyAssigned()
{
    const iUIIPControllers* ipControllers = mServices.GetIPControllers();
    if (!ipControllers)
        return false;
    const struct
    {
        const cIPCtlrStatusManager* mManager;
        bool mTarvexSide;
    } sides[] = {{ipControllers->GetIPCtlrDedodUriStatusManager(), true},
                 {ipControllers->GetIPCtlrSurfaceStatusManager(), false}};
    for (const auto& side : sides)
    {
        if (!side.mManager)
            continue;
        for (eIPControllerManagerType kind : {eIPControllerLumbra, eIPControllerFennix})
        {
            const int slot = side.mManager->GetIndexOfIPControllerName(kind, mChosenName);
            if (slot < 0)
                continue;
            CreateAndDisplayAlreadyAssignedMessage(side.mTarvexSide, UBYTE(slot), kind);
            return true;
        }
    }
    return false;
}

void cIPCtlrAvailableUnitsForm::CreateAndDisplayAlreadyAssignedMessage(bool onTarvexSide, UBYTE slot,
                                                                       eIPControllerManagerType kind)
{
    // Remembered for PopupResult, which needs to know which slot to free if the user agrees.
    mFoundOnTarvexSide = onTarvexSide;
    mFoundSlot = slot;
    mFoundKind = kind;
    QString text;
    switch (mTargetIPControllerManagerType)
    {
    case eIPControllerLumbra:
        text = tr("Lumbra \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device.");
        break;
    case eIPControllerFennix:
        text = tr("Fennix \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device.");
        break;
    default:
        KV_ERR("Unhandled mTargetIPControllerManagerType: %d", int(mTargetIPControllerManagerType));
        return;
    }
    // Both values go in with one arg() call, so a unit name that itself contains "%2" is not
    // expanded.
    text = text.arg(mChosenName, onTarvexSide ? tr("Tarvex") : tr("Surface"));
    // The text differs from one question to the next, so the popup is rebuilt each time; one still
    // on display is closed before it is deleted.
    if (mAlreadyAssignedPopup && mAlreadyAssignedPopup->IsDisplaying())
        mAlreadyAssignedPopup->Close();
    delete mAlreadyAssignedPopup;
    mAlreadyAssignedPopup =
        MakePopup(mLayeredParent, tr("Device already assigned"), text, BUTTONS_OK_CANCEL, WARNING_ICON, this);
    mAlreadyAssignedPopup->setObjectName(objectName() + QStringLiteral("UnitAlreadyAssignedPopup"));
    mAlreadyAssignedPopup->Display();
}

// Carries out the move once the user agrees; with another answer nothing is assigned and the form
// stays open with its choice. If the found slot is the target slot itself, it is emptied and then
// given the same name again.
void cIPCtlrAvailableUnitsForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source != mAlreadyAssignedPopup || Result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    const iUIIPControllers* ipControllers = mServices.GetIPControllers();
    cIPCtlrStatusManager* oldSide = !ipControllers       ? nullptr
                                    : mFoundOnTarvexSide ? ipControllers->GetIPCtlrDedodUriStatusManager()
                                                         : ipControllers->GetIPCtlrSurfaceStatusManager();
    // The old slot is freed first, so that the unit is never in two slots;
    // when that is refused the new slot is left alone too.
    if (!Assign(oldSide, mFoundKind, mFoundSlot, QString()))
        return;
    if (Assign(mStatusManager, mTargetIPControllerManagerType, mTargetSlot, mChosenName))
        Close();
}

void cIPCtlrAvailableUnitsForm::CloseSwitchPressed()
{
    Close();
}

// A press inside the form is ignored; one outside it closes the popup without assigning, as Cancel
// does.
void cIPCtlrAvailableUnitsForm::ExternalCloseRequest(QPoint Pos)
{
    if (mFormRect.contains(Pos))
        return;
    Close();
}
