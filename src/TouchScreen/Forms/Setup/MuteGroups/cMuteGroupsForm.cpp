/*
 * Builds the setup page for one mute group at a time: a title, a mute and a PAFL switch, a
 * shortcut to the soft key setup, and an embedded quick widget for the same group. The two
 * switches work straight on the engine's DCA object through driver links, so changing the group or
 * the PAFL bus means removing the old link and adding a new one. The constructor leaves both
 * switches unlinked; SetMuteGroupNumber makes the first full set of links, and mMuteGroup and
 * mPAFLNumber hold what is needed to take them off again. Driver and discovery access happens
 * under cSyscallPollLocker.
 */
#include "TouchScreen/Forms/Setup/MuteGroups/cMuteGroupsForm.h"

#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "TouchScreen/Forms/Setup/MuteGroups/cMuteGroupsQuickWidget.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

namespace MuteGroupsForm
{
constexpr char cMuteDriver[] = "Mute Group Mute Switch";
constexpr char cPAFLDriver[] = "Mute Group PAFL Switch";
// The surface setup key and its "SoftKeys" tab.
constexpr int cSurfaceSetupTFTState = 7;
constexpr int cSoftKeysScreenState = 14;

// The switch belongs to the parent widget. The rectangle is in unscaled design pixels, since the
// form scales its children once they all exist.
cSwitchWidget* MakeSwitch(QWidget* parent, const char* name, QRect place, const char* style, const QString& label)
{
    auto* made = new cSwitchWidget(parent);
    made->setObjectName(QLatin1String(name));
    made->setGeometry(place);
    made->setMinimumSize(0, 0);
    SetSwitchWidgetStyleAndFonts(made, QLatin1String(style));
    made->SetLabelText(label);
    return made;
}
} // namespace MuteGroupsForm

using namespace MuteGroupsForm;

cMuteGroupsForm::cMuteGroupsForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    resize(770, 502);
    cZEMScreenScaling::ScaleWidget(this);
    setObjectName(QStringLiteral("Mute Groups Form"));
    mHelpKey = QStringLiteral("MuteGroups");
    {
        // The discovery pointers are used only inside this block, while the lock is held. Without
        // a discovery or a surface the form starts on PAFL number 0.
        cSyscallPollLocker lock;
        const cSurfaceDiscovery* discovery = cTouchScreenServices::StylesFor(this).SurfaceDiscoveryIfMade();
        const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        mPAFLNumber = surface ? surface->GetPAFLNumber() : 0;
    }
    CreateUI();
    CreateSurfacePAFLDriver();
    // Has to come after CreateUI, because it works on the children that exist by then.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
}

cMuteGroupsForm::~cMuteGroupsForm()
{
    // The driver is deleted here, under the lock, while the form is still whole, so its Pressed
    // signal can't reach a form that is partly destroyed.
    cSyscallPollLocker lock;
    delete mSurfacePAFLDriver;
    mSurfacePAFLDriver = nullptr;
}

void cMuteGroupsForm::CreateUI()
{
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(0, 0, 770, 502);
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    mTitleLabel = new cTextDisplay(QString(), ConfigFormParts::LabelFont(mServices.GetStyles()), mMainPanel);
    mTitleLabel->setObjectName(QStringLiteral("mTitleLabel"));
    mTitleLabel->setGeometry(19, 20, 301, 30);
    mTitleLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Groups count from 0 in the code and from 1 on screen: group 0 reads "Mute Group 1".
    mTitleLabel->SetText(QStringLiteral("Mute Group %1").arg(int(mMuteGroup) + 1));

    // Held to the end of the function, so it also covers building the quick widget.
    cSyscallPollLocker lock;
    mMuteSwitch = MakeSwitch(mMainPanel, "mMuteSwitch", QRect(439, 20, 55, 30), "LATCHING_GREY_RED", tr("Mute"));
    mMuteDriver = new cSwitchControlDriverWrapper(mMuteSwitch, cMuteDriver);
    mPAFLSwitch = MakeSwitch(mMainPanel, "mPAFLSwitch", QRect(505, 20, 55, 30), "LATCHING_GREY_YELLOW", tr("PAFL"));
    mPAFLDriver = new cSwitchControlDriverWrapper(mPAFLSwitch, cPAFLDriver);
    mJumpToSoftKeyButton = MakeSwitch(mMainPanel, "mJumpToSoftKeyButton", QRect(610, 20, 140, 30), "MOMENTARY_YELLOW",
                                      tr("SoftKey Setup"));
    connect(mJumpToSoftKeyButton, &cSwitchWidget::Released, this, &cMuteGroupsForm::JumpToSoftKeysPressed);

    mMuteGroupsQuickWidget = new cMuteGroupsQuickWidget(mServices, mMainPanel);
    mMuteGroupsQuickWidget->setObjectName(QStringLiteral("mMuteGroupsQuickWidget"));
    mMuteGroupsQuickWidget->setGeometry(3, 70, 764, 429);
    mMuteGroupsQuickWidget->setStyleSheet(QStringLiteral("background-color:grey;"));
}

// Listens to the surface's PAFL bus parameter through a driver without a visible switch; its
// Pressed signal carries the new bus number to PAFLChannelChanged. With an empty object name the
// driver exists but stays unlinked, and the number read in the constructor remains in use.
void cMuteGroupsForm::CreateSurfacePAFLDriver()
{
    if (mSurfacePAFLDriver)
    {
        KV_ERR("Surface PAFL Driver alredy exists");
        return;
    }
    const std::string banks =
        UnitObjectName::Join(mServices.GetSurfacePrefix().toStdString(), BankSwitcherManagerProtocol::cName);
    cSyscallPollLocker lock;
    mSurfacePAFLDriver = new cSwitchWidgetDriver(cSurfacePAFLDriverName, nullptr, nullptr);
    // Connected before the link is made, so no change that arrives through the link is missed.
    connect(mSurfacePAFLDriver, &cSwitchWidgetDriver::Pressed, this, &cMuteGroupsForm::PAFLChannelChanged);
    // Only later changes: the starting number is the surface discovery's.
    if (!banks.empty())
        mSurfacePAFLDriver->Link(ParameterLink::AtMethod(banks, BankSwitcherManagerProtocol::Method(
                                                                    BankSwitcherManagerProtocol::P_PAFL_BUS)),
                                 0, 0);
}

// Callers take an empty name to mean there is nothing to link to and return without touching their
// driver.
std::string cMuteGroupsForm::EngineObject(const char* name) const
{
    return UnitObjectName::Join(mServices.GetEnginePrefix().toStdString(), name);
}

// Adds the link for a group when remove is 0 and takes the same link off when it is 1, so a
// removal must name the group the link was made with. The form's group is an offset into the
// engine's numbering: group 3 addresses cFirstEngineGroup + 3.
void cMuteGroupsForm::LinkMuteSwitch(UBYTE group, UBYTE remove)
{
    const std::string dca = EngineObject(DCALevelsAndMutesProtocol::cName);
    if (dca.empty())
        return;
    const UBYTE engineGroup = UBYTE(cFirstEngineGroup + group);
    cSyscallPollLocker lock;
    mMuteDriver->Link(
        ParameterLink::AtMethod(dca, ParameterFamily::Method(DCALevelsAndMutesProtocol::eMute, engineGroup)), remove,
        1);
    // Also set after a removal; both callers' removals are followed at once by a new link.
    mMuteSwitchLinked = true;
}

// Works like LinkMuteSwitch, but the address also holds the PAFL bus, so a removal needs both the
// old group and the old bus number.
void cMuteGroupsForm::LinkPAFLSwitch(UBYTE paflNumber, UBYTE group, UBYTE remove)
{
    const std::string dca = EngineObject(DCALevelsAndMutesProtocol::cName);
    if (dca.empty())
        return;
    const UBYTE engineGroup = UBYTE(cFirstEngineGroup + group);
    cSyscallPollLocker lock;
    mPAFLDriver->Link(ParameterLink::AtMethod(
                          dca, ParameterFamily::Method(DCALevelsAndMutesProtocol::ePAFL, engineGroup, paflNumber)),
                      remove, 1);
    mPAFLSwitchLinked = true;
}

// Moves the whole page to another group. Going from group 2 to group 5 removes the links of 2,
// adds those of 5 and shows "Mute Group 6". An invalid group is logged and leaves the page as it
// was; the current group again just relinks.
void cMuteGroupsForm::SetMuteGroupNumber(UBYTE group)
{
    if (group >= cMuteGroupsQuickWidget::cNumberOfMuteGroups)
    {
        KV_ERR("Invalid Mute Group - %i", int(group));
        return;
    }
    // Kept because the removals below need the group the links were made for.
    const UBYTE old = mMuteGroup;
    mMuteGroup = group;
    if (mMuteSwitchLinked)
        LinkMuteSwitch(old, 1);
    if (mPAFLSwitchLinked)
        LinkPAFLSwitch(mPAFLNumber, old, 1);
    LinkMuteSwitch(group, 0);
    LinkPAFLSwitch(mPAFLNumber, group, 0);
    mMuteGroupsQuickWidget->SetMuteGroupNumber(group);
    mTitleLabel->SetText(QStringLiteral("Mute Group %1").arg(int(group) + 1));
}

// Moves only the PAFL switch, as the mute address has no bus in it. If it runs before a group was
// set, it links for the current mMuteGroup and sets the flag, so the next group change removes
// that link too.
void cMuteGroupsForm::PAFLChannelChanged(UBYTE PAFLNumber)
{
    if (PAFLNumber >= DCALevelsAndMutesProtocol::cNumberOfPAFLBuses)
    {
        KV_ERR("Mute groups form: PAFL number %i out of range", int(PAFLNumber));
        return;
    }
    // Must run before mPAFLNumber is overwritten, or the removal would name the new bus and leave
    // the old link in place.
    if (mPAFLSwitchLinked)
        LinkPAFLSwitch(mPAFLNumber, mMuteGroup, 1);
    mPAFLNumber = PAFLNumber;
    LinkPAFLSwitch(mPAFLNumber, mMuteGroup, 0);
}

void cMuteGroupsForm::JumpToSoftKeysPressed()
{
    iTouchScreenStates* dialog = cTouchScreenStates::Get();
    if (!dialog)
        return;
    // The setup key is chosen first, since the screen state that follows is a tab of that key.
    dialog->SetTFTState(cSurfaceSetupTFTState);
    dialog->SetScreenState(cSoftKeysScreenState);
}
