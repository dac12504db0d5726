/*
 * Builds the spill controls and links each to a method of the surface's bank switcher manager; no
 * value is stored or computed here. The constructor settles which bank model to use, then CreateUI
 * makes the widgets with their drivers and CreateAssignments links those drivers, in that order.
 * The number of banks found in CreateUI limits both the links and the bank switches shown. The one
 * piece of behaviour left to the form is hiding the bank switches unless the layout is manual.
 */
#include "TouchScreen/Forms/Setup/Control/cSpillsSetupForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QVBoxLayout>

#include <algorithm>

namespace SpillsSetupFormDetail
{
namespace BSMP = BankSwitcherManagerProtocol;
const char* const cBankNames[cSpillsSetupForm::cMaxBanks] = {"mBank1", "mBank2", "mBank3"};
const char* const cBankDrivers[cSpillsSetupForm::cMaxBanks] = {
    "Spills Setup Form Bank1 Switch", "Spills Setup Form Bank2 Switch", "Spills Setup Form Bank3 Switch"};
constexpr char cOrderDriver[] = "Spills Setup Form Spill Order Select";
constexpr char cLayoutDriver[] = "Spills Setup Form Spill Layout Select";
constexpr char cActiveDriver[] = "Spills Setup Form Spill Active Switch";
// The index of "Manual" in the layout list, where it is added second, after "Auto" at 0. It must
// follow the order of the AddItem calls.
constexpr int cManual = 1;

// The given model wins over the one the services hold. The result is null when there is neither,
// and the form then counts no banks.
const cUIBankSwitcherManager* Banks(const cTouchScreenServices& services, const cUIBankSwitcherManager* given)
{
    if (given)
        return given;
    const iUIBankSwitcher* switcher = services.GetBankSwitcher();
    return switcher ? switcher->GetUIBankSwitcherManager() : nullptr;
}
} // namespace SpillsSetupFormDetail

cSpillsSetupForm::cSpillsSetupForm(cTouchScreenServices& services, QWidget* parent, const cUIBankSwitcherManager* banks)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("SpillsSetupForm"));
    mHelpKey = QStringLiteral("Spills");
    // Resolved once, so that CreateUI and CreateAssignments work from the same bank list.
    banks = SpillsSetupFormDetail::Banks(services, banks);
    CreateUI(banks);
    CreateAssignments(banks);
}

cSpillsSetupForm::~cSpillsSetupForm()
{
    // The list drivers are deleted under the dispatch lock, the same lock they were made under.
    cSyscallPollLocker lock;
    delete mOrderDriver;
    delete mLayoutDriver;
}

void cSpillsSetupForm::CreateUI(const cUIBankSwitcherManager* banks)
{
    using namespace SpillsSetupFormDetail;
    setFixedSize(758, 508);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(7, 7, 7, 7);
    mBackgroundPanel = new cStyledPanel(this);
    mBackgroundPanel->setObjectName(QStringLiteral("mBackgroundPanel"));
    mBackgroundPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    layout->addWidget(mBackgroundPanel);

    cExternalControllerManager* controllers = mServices.GetControllers();
    // Makes a two-item list inside a labelled component. The list is returned and the component
    // comes back through combo. Index 0 is set before a driver exists or the signal is connected,
    // so this first choice is neither sent nor heard.
    const auto list = [&](const char* name, const QString& label, const char* first, const char* second, int y,
                          cLabeledComponent*& combo) {
        auto* made = new cListSelectionWidget(this);
        made->setFixedHeight(35);
        SoftkeySubFormParts::InitList(mServices.GetStyles(), made, this);
        made->AddItem(QLatin1String(first), false);
        made->AddItem(QLatin1String(second), false);
        made->SetCurrentIndex(0);
        combo = new cLabeledComponent(mBackgroundPanel);
        combo->setObjectName(QLatin1String(name));
        combo->setStyleSheet(QStringLiteral("background-color:darkred;"));
        // The component paints nothing itself: the style sheet draws its background.
        combo->setAttribute(Qt::WA_StyledBackground, true);
        combo->setGeometry(242, y, 180, 70);
        combo->Init(label, SoftkeySubFormParts::LabelFont(mServices.GetStyles()), made, 2, LABEL_ABOVE);
        return made;
    };
    mOrderList = list("mOrderCombo", tr("Order"), "Numerical", "Strip", 120, mOrderCombo);
    mLayoutList = list("mLayoutCombo", tr("Layout"), "Auto", "Manual", 220, mLayoutCombo);
    // A change of layout shows or hides the bank switches at once.
    connect(mLayoutList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSpillsSetupForm::UpdateBankSwitchVisibility);
    {
        cSyscallPollLocker lock;
        mOrderDriver = new cListboxControlDriverWrapper(mOrderList->GetUserControl(), cOrderDriver, controllers,
                                                        cListboxControlDriverWrapper::INDEX_DRIVER);
        mLayoutDriver = new cListboxControlDriverWrapper(mLayoutList->GetUserControl(), cLayoutDriver, controllers,
                                                         cListboxControlDriverWrapper::INDEX_DRIVER);
    }

    // At most three banks are used: a model with five gives 3, one with two gives 2, and no model
    // gives 0.
    mNumberOfBanks = banks ? std::min(int(banks->GetBankList().size()), cMaxBanks) : 0;
    // Makes one latching switch and its driver. The lock is taken just before the driver, so the
    // widget work above it runs without it.
    const auto button = [&](const char* name, const char* label, const char* driver, int x, int y, int width,
                            cSwitchControlDriverWrapper*& wrapper) {
        auto* made = new cSwitchWidget(mBackgroundPanel);
        made->setObjectName(QLatin1String(name));
        made->setStyleSheet(QStringLiteral("background-color:darkred;"));
        made->setGeometry(x, y, width, 30);
        SetSwitchWidgetStyleAndFonts(made, QStringLiteral("LATCHING_GREY_GREEN"));
        made->SetLabelText(QLatin1String(label));
        cSyscallPollLocker lock;
        wrapper = new cSwitchControlDriverWrapper(made, driver);
        return made;
    };
    const char* const labels[cMaxBanks] = {"Bank 1", "Bank 2", "Bank 3"};
    // All three switches are made, however many banks there are, so later code can index them
    // without a null check. They stand at x 450, 540 and 630, each 80 wide with a gap of 10.
    for (int bank = 0; bank < cMaxBanks; ++bank)
        mBankSwitches[bank] =
            button(cBankNames[bank], labels[bank], cBankDrivers[bank], 450 + 90 * bank, 250, 80, mBankDrivers[bank]);
    // Centred under the two lists: 282 + 100 / 2 and 242 + 180 / 2 both give 332.
    mActive = button("mActive", "Spill Active", cActiveDriver, 282, 340, 100, mSpillActiveDriver);

    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // Sets the first state by hand. The layout list is still at 0, "Auto", unless its driver has
    // changed it, so the bank switches start hidden.
    UpdateBankSwitchVisibility();
    // Guards the whole form with one widget, made last so that it comes after the controls it
    // covers.
    new cPermissionBlockingWidget(this, eUserPermissionControlSetup);
}

void cSpillsSetupForm::CreateAssignments(const cUIBankSwitcherManager* banks)
{
    using namespace SpillsSetupFormDetail;
    const std::string manager = UnitObjectName::Join(mServices.GetSurfacePrefix().toStdString(), BSMP::cName);
    // A refused name leaves every control unlinked: they can still be worked but reach no manager.
    if (manager.empty())
    {
        KV_ERR("Spill controls not linked: the surface's name is refused");
        return;
    }
    mOrderDriver->Link(ParameterLink::AtMethod(manager.c_str(), BSMP::Method(BSMP::P_SPILL_ORDER)), 0);
    mLayoutDriver->Link(ParameterLink::AtMethod(manager.c_str(), BSMP::Method(BSMP::P_SPILL_LAYOUT)), 0);
    // banks may be null, but mNumberOfBanks is then 0 and the loop body is not entered. The method
    // is chosen by the bank's value and not by its place in the list: a bank of value 2 uses the
    // P_SPILL_BANK method plus 2, even if it is the first switch.
    for (int bank = 0; bank < mNumberOfBanks; ++bank)
        mBankDrivers[bank]->Link(
            ParameterLink::AtMethod(
                manager.c_str(), UWORD(BSMP::Method(BSMP::P_SPILL_BANK) + UWORD(banks->GetBankList()[size_t(bank)]))),
            0, 1);
    mSpillActiveDriver->Link(ParameterLink::AtMethod(manager.c_str(), BSMP::Method(BSMP::P_SPILL_MODE)), 0, 1);
}

void cSpillsSetupForm::UpdateBankSwitchVisibility()
{
    const bool manual = mLayoutList->CurrentIndex() == SpillsSetupFormDetail::cManual;
    // Manual layout with two banks shows the first two switches and hides the third; in automatic
    // layout all three are hidden.
    for (int bank = 0; bank < cMaxBanks; ++bank)
        mBankSwitches[bank]->setVisible(manual && bank < mNumberOfBanks);
}
