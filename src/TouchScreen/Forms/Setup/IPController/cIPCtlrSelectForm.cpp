/*
 * Builds one side's device manager page and keeps its slot rows, its buttons and the side's UI
 * manager in step. A row or tab choice is passed to the UI manager, whose SelectedUnitChanged
 * signal then refreshes the Remove switch and the settings panel; a status change first rewrites
 * the row of its slot and then refreshes the same two. The button handlers find their target
 * through SelectedItem, which joins the UI manager's kind with the selected row of that kind's
 * list. Construction order matters: managers first, then the available-units popups, the page's
 * widgets and the other two popups, and the signal connections after them.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrSelectForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cUnitFinder.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrAvailableUnitsForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrManagerSlotListboxItem.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrNetworkForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrUnitNameForm.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUINetworkSettingsManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

using namespace IPCtlrSetupParts;

namespace
{
// Names that differ between the two sides, so that one code path can serve both. The tables below
// are filled by position: a member moved or inserted here must be moved or inserted in both of
// them too.
struct sSideNames
{
    const char* mLumbraUnitsList;
    const char* mFennixUnitsList;
    const char* mNetworkManager;
    const char* mUnitNameObject;
    const char* mLumbraSlotList;
    const char* mFennixSlotList;
};

constexpr sSideNames cTarvexNames{"IPCtlr DedodUri UI Available Lumbras Listbox",
                                  "IPCtlr DedodUri UI Available Fennixs Listbox",
                                  cIPCtlrUINetworkSettingsManager::cDedodUriObjectName,
                                  cIPCtlrUnitNameNetObject::cDedodUriObjectName,
                                  "Lumbra DedodUri UI Units List",
                                  "Fennix DedodUri UI Units List"};
constexpr sSideNames cSurfaceNames{"IPCtlr Surface UI Available Lumbras Listbox",
                                   "IPCtlr Surface UI Available Fennixs Listbox",
                                   cIPCtlrUINetworkSettingsManager::cSurfaceObjectName,
                                   cIPCtlrUnitNameNetObject::cSurfaceObjectName,
                                   "Lumbra Surface UI Units List",
                                   "Fennix Surface UI Units List"};

// place is in the parent's unscaled design coordinates; the constructor scales the page after
// CreateUI. It should be at least 120 by 30, because Qt enlarges a smaller rectangle to the
// minimum size.
cSwitchWidget* PageButton(QWidget* parent, const char* name, QRect place, const char* style, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(120, 30);
    button->setGeometry(place);
    SetSwitchWidgetStyleAndFonts(button, QLatin1String(style));
    button->SetLabelText(label);
    return button;
}
} // namespace

// The global finders used as fallback can be null themselves, which is why ConnectSignals and the
// two UpdateAvailable methods test the finder members again.
cIPCtlrSelectForm::cIPCtlrSelectForm(const cTouchScreenServices& services, bool tarvexSide, QWidget* parent,
                                     cUnitFinder* lumbraFinder, cUnitFinder* fennixFinder)
    : cFormBase(parent)
    , mServices(services)
    , mTarvexSide(tarvexSide)
    , mLumbraFinder(lumbraFinder ? lumbraFinder : gLumbraUnitFinder)
    , mFennixFinder(fennixFinder ? fennixFinder : gFennixUnitFinder)
{
    setObjectName(QStringLiteral("IPCtlrSelectForm"));
    mHelpKey = QStringLiteral("IPCtrlrDeviceManager");
    const sSideNames& names = tarvexSide ? cTarvexNames : cSurfaceNames;
    if (const iUIIPControllers* ipControllers = mServices.GetIPControllers())
    {
        mStatusManager = tarvexSide ? ipControllers->GetIPCtlrDedodUriStatusManager()
                                    : ipControllers->GetIPCtlrSurfaceStatusManager();
        mUIManager =
            tarvexSide ? ipControllers->GetIPCtlrDedodUriUIManager() : ipControllers->GetIPCtlrSurfaceUIManager();
    }
    // Past this check both managers are used without a test throughout the class, so the page
    // cannot exist without them.
    if (!mStatusManager || !mUIManager)
        qFatal("cIPCtlrSelectForm: the side's IP-controller managers do not exist");
    // The side's prefix and holder, as the status manager seeks it.
    const std::string holderPath = mStatusManager->GetServerPath();

    mLumbraAvailableUnitsForm = new cIPCtlrAvailableUnitsForm(mServices, names.mLumbraUnitsList, eIPControllerLumbra,
                                                              mStatusManager, this, this);
    mFennixAvailableUnitsForm = new cIPCtlrAvailableUnitsForm(mServices, names.mFennixUnitsList, eIPControllerFennix,
                                                              mStatusManager, this, this);
    // Hidden by hand, since Qt shows a child that was not explicitly hidden together with its
    // parent.
    mLumbraAvailableUnitsForm->hide();
    mFennixAvailableUnitsForm->hide();
    // These two are owned by the page and must exist before their popups, which receive plain
    // pointers to them.
    mNetworkSettingsManager = std::make_unique<cIPCtlrUINetworkSettingsManager>(names.mNetworkManager, holderPath);
    mUnitNameNetObject = std::make_unique<cIPCtlrUnitNameNetObject>(names.mUnitNameObject, holderPath);

    CreateUI();
    // Units found before ConnectSignals has run raise no signal for this page, so both lists are
    // filled once here. The popups they fill must already exist.
    UpdateAvailableLumbraUnits();
    UpdateAvailableFennixUnits();
    UpdateSwitches();
    UpdateUnitPanel();

    // Scaling runs once, after CreateUI has placed everything in design coordinates. The network
    // and unit-name popups are made afterwards and so are not reached by this pass.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    mNetworkForm = new cIPCtlrNetworkForm(mServices.GetStyles(), this, mNetworkSettingsManager.get(), this);
    mNetworkForm->hide();
    mUnitNameForm = new cIPCtlrUnitNameForm(mServices, this, mUnitNameNetObject.get(), this);
    mUnitNameForm->hide();

    // Needs both popups, which are receivers in it. The rows are read only after connecting: a
    // status change that falls between the two steps then arrives through the queue instead of
    // being lost.
    ConnectSignals();
    InitListElements();
}

// As children, the popups would be deleted by the QWidget base destructor, which runs after the
// unique_ptr members have already destroyed the objects the popups point to. Deleting them by hand
// turns that order round, and a deleted child leaves its parent's list, so it is not deleted
// twice.
cIPCtlrSelectForm::~cIPCtlrSelectForm()
{
    // The popups go before the objects they use.
    delete mNetworkForm;
    delete mUnitNameForm;
}

void cIPCtlrSelectForm::CreateUI()
{
    const sSideNames& names = mTarvexSide ? cTarvexNames : cSurfaceNames;
    resize(cWidth, cHeight);
    // The background frame is made before the main frame because Qt stacks later siblings on top.
    mBackgroundFrame = IPCtlrSetupParts::PageFrame(this, "mBackgroundFrame");
    mMainFrame = IPCtlrSetupParts::PageFrame(this, "mMainFrame");

    mMainBackgroundForm =
        new cIPCtlrMainBackgroundForm(mServices.GetStyles(), mUIManager, mStatusManager, mBackgroundFrame);

    mLumbraSlotListbox = new cZEMListboxWidget(this);
    mLumbraSlotListbox->setObjectName(QStringLiteral("mLumbraSlotListbox"));
    mFennixSlotListbox = new cZEMListboxWidget(this);
    mFennixSlotListbox->setObjectName(QStringLiteral("mFennixSlotListbox"));
    // Row number and slot number are the same thing here: rows are added in slot order, and
    // SlotItem as well as the slot reports to the UI manager use a list index directly as a slot.
    // Sorting or inserting rows would break that.
    for (UBYTE slot = 0; slot < cSlots; ++slot)
    {
        mLumbraItems[slot] = new cIPCtlrManagerSlotListboxItem(this, slot);
        mLumbraSlotListbox->AddItem(mLumbraItems[slot]);
    }
    for (UBYTE slot = 0; slot < cSlots; ++slot)
    {
        mFennixItems[slot] = new cIPCtlrManagerSlotListboxItem(this, slot);
        mFennixSlotListbox->AddItem(mFennixItems[slot]);
    }

    // Without a controller manager both driver pointers stay null, and the lists are still built
    // and used from the screen. The poll lock is held to the end of the block, so both drivers are
    // made under one hold.
    if (cExternalControllerManager* controller = mServices.GetControllers())
    {
        cSyscallPollLocker lock;
        mLumbraListDriver = new cListboxControlDriverWrapper(mLumbraSlotListbox, names.mLumbraSlotList, controller,
                                                             cListboxControlDriverWrapper::INDEX_DRIVER);
        mFennixListDriver = new cListboxControlDriverWrapper(mFennixSlotListbox, names.mFennixSlotList, controller,
                                                             cListboxControlDriverWrapper::INDEX_DRIVER);
    }
    mLumbraSlotListbox->SetIndex(0, false);
    mFennixSlotListbox->SetIndex(0, false);

    mUnitsTabWidget = new cTabWidget(mMainFrame);
    mUnitsTabWidget->setObjectName(QStringLiteral("mUnitsTabWidget"));
    mUnitsTabWidget->setMinimumSize(380, 370);
    mUnitsTabWidget->setGeometry(30, 45, 380, 370);
    mUnitsTabGroup = new cTabGroup();
    // The order of these calls fixes the tab numbers that TabChanged switches on: 0 for Lumbra, 1
    // for Fennix.
    mUnitsTabGroup->AddTab(tr("Lumbra"), mLumbraSlotListbox);
    mUnitsTabGroup->AddTab(tr("Fennix"), mFennixSlotListbox);
    mUnitsTabWidget->Init(UWORD(32), 0, cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    mUnitsTabWidget->AddTabGroup(mUnitsTabGroup);
    mUnitsTabWidget->ShowTabGroup(mUnitsTabGroup);

    // The list signals are not connected yet, so the starting selection is passed on by hand. Only
    // the Lumbra row is reported; the Fennix row follows through TabChanged when its tab is
    // opened.
    mUIManager->SelectedSlotChanged(eIPControllerLumbra, UWORD(mLumbraSlotListbox->GetSelectedIndex()));

    mUnitSettingsPanel = new cStyledPanel(mMainFrame);
    mUnitSettingsPanel->setObjectName(QStringLiteral("mUnitSettingsPanel"));
    mUnitSettingsPanel->setMinimumSize(150, 201);
    mUnitSettingsPanel->setGeometry(490, 150, 220, 201);
    StylePanel(mServices.GetStyles(), mUnitSettingsPanel, true);
    // Unit Name and Network are children of the settings panel, so SetUnitPanel enables and
    // disables them along with it. Add and Remove sit in the main frame and are unaffected.
    mNameSwitch =
        PageButton(mUnitSettingsPanel, "mNameSwitch", QRect(50, 60, 120, 35), "MOMENTARY_YELLOW", tr("Unit Name"));
    mNetworkSettingsSwitch = PageButton(mUnitSettingsPanel, "mNetworkSettingsSwitch", QRect(50, 130, 120, 35),
                                        "MOMENTARY_BLUE", tr("Network"));
    mAssignUnitSwitch =
        PageButton(mMainFrame, "mAssignUnitSwitch", QRect(70, 430, 130, 35), "MOMENTARY_GREEN", tr("Add Device"));
    mRemoveUnitSwitch =
        PageButton(mMainFrame, "mRemoveUnitSwitch", QRect(240, 430, 130, 35), "MOMENTARY_RED", tr("Remove Device"));
    cSwitchWidget* buttons[] = {mNameSwitch, mNetworkSettingsSwitch, mAssignUnitSwitch, mRemoveUnitSwitch};
    for (int index = 0; index < 4; ++index)
        mOverlays[index] = new cPermissionBlockingWidget(buttons[index], this, eUserPermissionIPControllerSetup);
}

// To be called once, after the widgets and popups exist: these are plain connections, so a second
// call would make each handler run twice per signal.
void cIPCtlrSelectForm::ConnectSignals()
{
    if (mLumbraFinder)
    {
        connect(mLumbraFinder, &cUnitFinder::UnitFound, this, &cIPCtlrSelectForm::UpdateAvailableLumbraUnits);
        connect(mLumbraFinder, &cUnitFinder::UnitLost, this, &cIPCtlrSelectForm::UpdateAvailableLumbraUnits);
    }
    if (mFennixFinder)
    {
        connect(mFennixFinder, &cUnitFinder::UnitFound, this, &cIPCtlrSelectForm::UpdateAvailableFennixUnits);
        connect(mFennixFinder, &cUnitFinder::UnitLost, this, &cIPCtlrSelectForm::UpdateAvailableFennixUnits);
    }
    connect(mLumbraSlotListbox, &cListboxWidget::SelectedItemChanged, this,
            &cIPCtlrSelectForm::LumbraListboxSelectedItemChanged);
    connect(mFennixSlotListbox, &cListboxWidget::SelectedItemChanged, this,
            &cIPCtlrSelectForm::FennixListboxSelectedItemChanged);
    connect(mAssignUnitSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::AssignUnitSwitchPressed);
    connect(mNetworkSettingsSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::NetworkSettingsSwitchPressed);
    connect(mNameSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::UnitNameSwitchPressed);
    connect(mRemoveUnitSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::RemoveUnitSwitchPressed);
    connect(mUnitsTabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cIPCtlrSelectForm::TabChanged);
    connect(this, &cIPCtlrSelectForm::UpdateNetworkSettingsForm, mNetworkForm,
            &cIPCtlrNetworkForm::SelectedManagerSlotChanged);
    connect(this, &cIPCtlrSelectForm::UpdateUnitNameForm, mUnitNameForm,
            &cIPCtlrUnitNameForm::SelectedManagerSlotChanged);
    // Both emitted on the message pump.
    connect(mStatusManager, &cIPCtlrStatusManager::IPCtlrStatusChanged, this, &cIPCtlrSelectForm::IPCtlrStatusChanged,
            Qt::QueuedConnection);
    connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrSelectForm::SelectedUnitChangedSlot,
            Qt::QueuedConnection);
}

// Reads the state of all 32 slots once; from then on IPCtlrStatusChanged rewrites single rows.
void cIPCtlrSelectForm::InitListElements()
{
    for (UBYTE slot = 0; slot < cSlots; ++slot)
        mLumbraItems[slot]->NewSettings(mStatusManager->GetIPStatus(eIPControllerLumbra, slot));
    for (UBYTE slot = 0; slot < cSlots; ++slot)
        mFennixItems[slot]->NewSettings(mStatusManager->GetIPStatus(eIPControllerFennix, slot));
}

cZEMListboxWidget* cIPCtlrSelectForm::SlotList(eIPControllerManagerType kind) const
{
    switch (kind)
    {
    case eIPControllerLumbra:
        return mLumbraSlotListbox;
    case eIPControllerFennix:
        return mFennixSlotListbox;
    }
    return nullptr;
}

cIPCtlrManagerSlotListboxItem* cIPCtlrSelectForm::SlotItem(eIPControllerManagerType kind, int slot) const
{
    // Guards the arrays against a negative index as well as a too large one: slot 15 is the last
    // that gives an item, 16 gives null.
    if (slot < 0 || slot >= cSlots)
        return nullptr;
    switch (kind)
    {
    case eIPControllerLumbra:
        return mLumbraItems[slot];
    case eIPControllerFennix:
        return mFennixItems[slot];
    }
    return nullptr;
}

cIPCtlrAvailableUnitsForm* cIPCtlrSelectForm::AvailableUnitsForm(eIPControllerManagerType kind) const
{
    return kind == eIPControllerLumbra   ? mLumbraAvailableUnitsForm
           : kind == eIPControllerFennix ? mFennixAvailableUnitsForm
                                         : nullptr;
}

// button counts in the order of the array in CreateUI: 0 Unit Name, 1 Network, 2 Add, 3 Remove.
// Other values give null.
cPermissionBlockingWidget* cIPCtlrSelectForm::PermissionOverlay(int button) const
{
    return button >= 0 && button < 4 ? mOverlays[button] : nullptr;
}

QString cIPCtlrSelectForm::UnitPanelTitle() const
{
    return mUnitSettingsPanel->GetTitleText();
}

// Passes the full list of found units, not the one that changed, so the same slot serves both
// UnitFound and UnitLost. Without a finder the list is empty.
void cIPCtlrSelectForm::UpdateAvailableLumbraUnits()
{
    mLumbraAvailableUnitsForm->UpdateItems(mLumbraFinder ? mLumbraFinder->GetFoundUnits() : QList<sUnit>());
}

void cIPCtlrSelectForm::UpdateAvailableFennixUnits()
{
    mFennixAvailableUnitsForm->UpdateItems(mFennixFinder ? mFennixFinder->GetFoundUnits() : QList<sUnit>());
}

void cIPCtlrSelectForm::LumbraListboxSelectedItemChanged()
{
    mUIManager->SelectedSlotChanged(eIPControllerLumbra, UWORD(mLumbraSlotListbox->GetSelectedIndex()));
}

void cIPCtlrSelectForm::FennixListboxSelectedItemChanged()
{
    mUIManager->SelectedSlotChanged(eIPControllerFennix, UWORD(mFennixSlotListbox->GetSelectedIndex()));
}

// Opening a tab makes its kind current again with the row still selected there: with Fennix row 3
// selected, tab 1 reports Fennix slot 3. An unknown tab is traced and leaves the UI manager's
// selection as it was.
void cIPCtlrSelectForm::TabChanged(UBYTE Tab)
{
    switch (Tab)
    {
    case 0:
        LumbraListboxSelectedItemChanged();
        return;
    case 1:
        FennixListboxSelectedItemChanged();
        return;
    default:
        KV_ERR("Unhandled Tab: %d", int(Tab));
        return;
    }
}

// Runs from the queue, so it takes only the kind and slot from the signal and reads the status
// afresh; the slot may have changed again since the signal was sent. A slot number without a row
// is passed over.
void cIPCtlrSelectForm::IPCtlrStatusChanged(eIPControllerManagerType Type, UWORD Slot)
{
    if (Type == eIPControllerLumbra || Type == eIPControllerFennix)
    {
        if (cIPCtlrManagerSlotListboxItem* item = SlotItem(Type, Slot))
            item->NewSettings(mStatusManager->GetIPStatus(Type, Slot));
    }
    else
        KV_ERR("Unhandled eIPControllerManagerType %d", int(Type));
    // Done for any slot reported, not just the selected one. Both methods look up the current
    // selection themselves, so a report about another slot leaves the display as it is.
    UpdateSwitches();
    UpdateUnitPanel();
}

void cIPCtlrSelectForm::SelectedUnitChangedSlot()
{
    UpdateSwitches();
    UpdateUnitPanel();
}

// kind is written even when the result is false, so callers may rely on it only after true.
bool cIPCtlrSelectForm::CurrentKind(eIPControllerManagerType& kind) const
{
    kind = mUIManager->GetCurrentType();
    return kind == eIPControllerLumbra || kind == eIPControllerFennix;
}

// When this returns an item, kind is Lumbra or Fennix and can be used for further lookups without
// a check; after null it may hold an unknown kind.
cIPCtlrManagerSlotListboxItem* cIPCtlrSelectForm::SelectedItem(eIPControllerManagerType& kind) const
{
    if (!CurrentKind(kind))
        return nullptr;
    return SlotItem(kind, SlotList(kind)->GetSelectedIndex());
}

void cIPCtlrSelectForm::UpdateSwitches()
{
    eIPControllerManagerType kind;
    if (!CurrentKind(kind))
    {
        // With no known kind the switch stays enabled, but pressing it only blanks the settings
        // panel, because SelectedItem then gives null.
        mRemoveUnitSwitch->setEnabled(true);
        return;
    }
    // This is the slot the UI manager has adopted, whereas SelectedItem reads the row of the list.
    // The refresh on SelectedUnitChanged brings the switch into line once the manager has moved
    // on.
    const UWORD slot = mUIManager->GetCurrentSlot();
    // What counts is the assignment, not the connection: a slot whose assigned unit is offline can
    // still be freed, and an unassigned one has nothing to remove.
    mRemoveUnitSwitch->setEnabled(!mStatusManager->GetIPStatus(kind, slot).mTargetHostName.isEmpty());
}

void cIPCtlrSelectForm::SetUnitPanel(const QString& title, bool enabled)
{
    SetPanelTitle(mUnitSettingsPanel, title);
    mUnitSettingsPanel->setEnabled(enabled);
    mUnitSettingsPanel->update();
}

void cIPCtlrSelectForm::UpdateUnitPanel()
{
    // Blanked and disabled first, so that a missing item or a device that is not connected needs
    // no branch of its own. Only a connected one gets its title and working buttons back.
    SetUnitPanel(QString(), false);
    eIPControllerManagerType kind;
    const cIPCtlrManagerSlotListboxItem* item = SelectedItem(kind);
    if (item && item->ConnectionState() == eIPConnected)
        SetUnitPanel(item->TargetName(), true);
}

// Assigns nothing itself: it opens the popup of the current kind for the selected slot. It also
// works on an occupied slot, whose present unit name is then offered in the edit field.
void cIPCtlrSelectForm::AssignUnitSwitchPressed()
{
    eIPControllerManagerType kind;
    const cIPCtlrManagerSlotListboxItem* item = SelectedItem(kind);
    if (!item)
        return;
    // Not null here, since SelectedItem gives an item only for the two known kinds.
    cIPCtlrAvailableUnitsForm* form = AvailableUnitsForm(kind);
    form->SetNameEditText(item->TargetName());
    form->SetTargetSlotAndDisplay(item->Slot());
}

// A slot is freed by assigning it an empty host name, the same value UpdateSwitches takes as
// unassigned.
void cIPCtlrSelectForm::RemoveUnitSwitchPressed()
{
    eIPControllerManagerType kind;
    if (cIPCtlrManagerSlotListboxItem* item = SelectedItem(kind))
    {
        // A refusal is traced by the status manager; the holder's next
        // report of the slot shows its real state again.
        mStatusManager->AssignUnitToSlot(kind, item->Slot(), QString());
        // Clears the row at once, without waiting for the holder's report.
        item->Reset();
    }
    // Outside the condition on purpose of the no-selection case: the panel is blanked then too.
    SetUnitPanel(QString(), false);
}

void cIPCtlrSelectForm::NetworkSettingsSwitchPressed()
{
    eIPControllerManagerType kind;
    const cIPCtlrManagerSlotListboxItem* item = SelectedItem(kind);
    // The panel already disables the button unless the device is connected; this test also covers
    // calls to the slot that do not come from the button.
    if (!item || item->ConnectionState() != eIPConnected)
        return;
    // Emitted before Display: sender and popup live in the same thread, so the popup's slot has
    // run and knows its target by the time it is shown.
    emit UpdateNetworkSettingsForm(kind, item->Slot());
    mNetworkForm->Display();
}

void cIPCtlrSelectForm::UnitNameSwitchPressed()
{
    eIPControllerManagerType kind;
    const cIPCtlrManagerSlotListboxItem* item = SelectedItem(kind);
    if (!item || item->ConnectionState() != eIPConnected)
        return;
    // Same order as for the network popup: the target first, then the display.
    emit UpdateUnitNameForm(kind, item->Slot());
    mUnitNameForm->Display();
}
