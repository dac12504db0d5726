/*
 * Shows the simulator for the selected controller's model and links its switches, LEDs, knobs and
 * LCD screens to the managers of the selected slot. A new selection arrives in
 * SelectedUnitChangedSlot, which requests removal of the old links, swaps the visible simulator
 * and requests the new links. Each request carries its own copy of the target and passes through
 * mLinkWait; only then do QueueLCDLinks and QueueSoftLinks build the object paths and issue the
 * links. mLinked, mLinkedKind and mLinkedSlot record what is linked now and must change only after
 * the removal has been requested.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrSimulatorForm.h"

#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrMainBackgroundForm.h"
#include "ZEMCommon/IPControllers/cIPCtlrLCDScreenManager.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
namespace Protocol = IPControllerProtocol;

// The two path getters write up to this many characters without being told the buffer's size, so
// an array passed to them must be at least this long.
constexpr int cPathSize = sParameterLinkingCommand::cPathSize;

// What one kind links: its counts and the manager's first parameters.
struct sLinkTable
{
    const Protocol::sModel& mModel;
    QSize mDesign;
    // The trailing space in the table's text belongs to the name: SimulatorObject puts the
    // object's kind straight after the prefix.
    const char* mSimulatorName;
    const char* mLCDModelText;
};
const sLinkTable cLumbraTable{Protocol::cLumbra, QSize(510, 410), "Lumbra ", "Lumbra -"};
const sLinkTable cFennixTable{Protocol::cFennix, QSize(640, 430), "Fennix ", "Fennix -"};

// Null for an unknown kind, which callers must test before using the counts or names.
const sLinkTable* Table(eIPControllerManagerType kind)
{
    switch (kind)
    {
    case eIPControllerLumbra:
        return &cLumbraTable;
    case eIPControllerFennix:
        return &cFennixTable;
    }
    return nullptr;
}

// The simulator at its design size, as the page's other widgets, which the
// page scales once: a simulator draws its inside at the running scale, but
// comes sized by its inside.
QWidget* MakeSimulator(const cTouchScreenServices& services, int model, QSize design, const QString& prefix,
                       QWidget* parent)
{
    QWidget* simulator = nullptr;
    if (const cTouchScreenServices::tIPCtlrSimulatorMaker& maker = services.GetIPCtlrSimulatorMaker())
        simulator = maker(model, design, prefix, parent);
    else
    {
        // The stand-in: the simulator's place on the page, nothing more.
        simulator = new QWidget(parent);
        simulator->setObjectName(prefix + QStringLiteral("Simulator"));
    }
    // Applied to either widget, because the form centres the simulator by its design size rather
    // than by asking the widget.
    simulator->resize(design);
    return simulator;
}

// A simulated object's name: the simulator's prefix, the object's kind and
// its number.
std::string SimulatorObject(const std::string& prefix, const char* kind, int number)
{
    // With the prefix "SB Sim Lumbra ", the kind "IP Controller Soft Switch" and number 1 this
    // gives "SB Sim Lumbra IP Controller Soft Switch 01". A longer name than the buffer is cut,
    // not overrun.
    char name[cPathSize];
    std::snprintf(name, sizeof(name), "%s%s %02d", prefix.c_str(), kind, number);
    return name;
}
} // namespace

cIPCtlrSimulatorForm::cIPCtlrSimulatorForm(const cTouchScreenServices& services, bool dedodUriSide, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mDedodUriSide(dedodUriSide)
    , mLinkedKind(eIPControllerLumbra)
{
    setObjectName(QStringLiteral("IPCtlrSimulatorForm"));
    mHelpKey = QStringLiteral("IPCtrlrSimulation");
    if (const iUIIPControllers* ipControllers = mServices.GetIPControllers())
    {
        mUIManager =
            dedodUriSide ? ipControllers->GetIPCtlrDedodUriUIManager() : ipControllers->GetIPCtlrSurfaceUIManager();
        mStatusManager = dedodUriSide ? ipControllers->GetIPCtlrDedodUriStatusManager()
                                      : ipControllers->GetIPCtlrSurfaceStatusManager();
    }
    if (!mUIManager || !mStatusManager)
        qFatal("cIPCtlrSimulatorForm: the side's IP-controller managers do not exist");
    // The status manager seeks the side's holder behind the side's prefix.
    const std::string& holderPath = mStatusManager->GetServerPath();
    const size_t holderName =
        std::strlen(dedodUriSide ? Protocol::cHolderName : SurfaceIPControllerProtocol::cHolderName);
    // Cuts the holder's name off the end by length alone: a 30-character path with a 20-character
    // holder name leaves the first 10. The size test keeps the unsigned subtraction from wrapping;
    // a shorter path gives an empty prefix.
    mHostPrefix = holderPath.size() >= holderName ? holderPath.substr(0, holderPath.size() - holderName) : "";
    // Keeps the simulated objects of the two sides apart by name.
    mNamePrefix = dedodUriSide ? QStringLiteral("SB Sim ") : QStringLiteral("SF Sim ");
    mLinkWait = new cBuilderIdleWait(this);

    resize(cWidth, cHeight);
    mBackgroundFrame = IPCtlrSetupParts::PageFrame(this, "mBackgroundFrame");
    mMainBackgroundForm =
        new cIPCtlrMainBackgroundForm(mServices.GetStyles(), mUIManager, mStatusManager, mBackgroundFrame);
    // Both simulators are made once, hidden, and kept; a change of selection only swaps which one
    // is visible. Positions are in design coordinates, so this has to happen before the page is
    // scaled.
    const auto place = [this](const sLinkTable& table, int model) {
        QWidget* simulator =
            MakeSimulator(mServices, model, table.mDesign, mNamePrefix + QLatin1String(table.mSimulatorName), this);
        simulator->move((cWidth - table.mDesign.width()) / 2, (cHeight - table.mDesign.height()) / 2);
        simulator->hide();
        return simulator;
    };
    mLumbraSimulator = place(cLumbraTable, cLumbraModel);
    mFennixSimulator = place(cFennixTable, cFennixModel);

    connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrSimulatorForm::SelectedUnitChangedSlot,
            Qt::QueuedConnection);
    // The connection reports later changes only, so the present selection is taken over by hand.
    SelectedUnitChangedSlot();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // Made after the scaling, when the page has its final size.
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUserPermissionIPControllerSimulator);
}

cIPCtlrSimulatorForm::~cIPCtlrSimulatorForm() = default;

QWidget* cIPCtlrSimulatorForm::Simulator(eIPControllerManagerType kind) const
{
    return kind == eIPControllerLumbra ? mLumbraSimulator : kind == eIPControllerFennix ? mFennixSimulator : nullptr;
}

// path is written only when the result is true, so a caller must not read it after false.
bool cIPCtlrSimulatorForm::GetSoftControlManagerPath(char* path, eIPControllerManagerType kind, UBYTE slot) const
{
    const char* pattern = nullptr;
    switch (kind)
    {
    case eIPControllerLumbra:
        pattern = mDedodUriSide ? Protocol::cLumbraManagerNamePattern
                                : SurfaceIPControllerProtocol::cLumbraManagerNamePattern;
        break;
    case eIPControllerFennix:
        pattern = mDedodUriSide ? Protocol::cFennixManagerNamePattern
                                : SurfaceIPControllerProtocol::cFennixManagerNamePattern;
        break;
    }
    if (!pattern)
    {
        KV_ERR("Unknown Manager type");
        return false;
    }
    // Slots count from 0 but the manager names from 1: slot 0 asks for number 1.
    const std::string name = UnitObjectName::Make(mHostPrefix.c_str(), pattern, int(slot) + 1);
    if (name.empty())
        return false;
    std::snprintf(path, cPathSize, "%s", name.c_str());
    return true;
}

// Only the slot is shifted by one; screen is already counted from 1. On the surface side, Lumbra
// slot 2 and screen 2 give "Surface Lumbra - 3 LCD Screen Manager 02" behind the host prefix. As
// with the soft-control path, false leaves path unwritten.
bool cIPCtlrSimulatorForm::GetLCDScreenManagerPath(char* path, eIPControllerManagerType kind, UBYTE slot,
                                                   UBYTE screen) const
{
    const sLinkTable* table = Table(kind);
    if (!table)
        return false;
    // The screen managers' owner text: "Dedoduri" with a small b here.
    const std::string name =
        UnitObjectName::Make(mHostPrefix.c_str(), "%s %s %d LCD Screen Manager %02d",
                             mDedodUriSide ? "Dedoduri" : "Surface", table->mLCDModelText, int(slot) + 1, int(screen));
    if (name.empty())
        return false;
    std::snprintf(path, cPathSize, "%s", name.c_str());
    return true;
}

// Returns a copy, prefix included, because the links are queued later, when the members may
// already describe the next selection.
cIPCtlrSimulatorForm::sLinkTarget cIPCtlrSimulatorForm::LinkedTarget() const
{
    const sLinkTable* table = Table(mLinkedKind);
    const QString prefix = mNamePrefix + QLatin1String(table ? table->mSimulatorName : "");
    return {mLinkedKind, mLinkedSlot, prefix.toStdString()};
}

// remove is 1 to take the links away and 0 to make them. Both run the same loop over the same
// names, so a removal addresses exactly the pairs that were made.
void cIPCtlrSimulatorForm::QueueLCDLinks(const sLinkTarget& target, UBYTE remove) const
{
    const sLinkTable* table = Table(target.mKind);
    if (!table)
        return;
    cSyscallPollLocker lock;
    // One screen per strip, counted from 1 as in the names on both ends. A screen whose path
    // cannot be built is skipped and the others are still linked.
    for (int screen = 1; screen <= table->mModel.mStrips; ++screen)
    {
        char manager[cPathSize];
        if (!GetLCDScreenManagerPath(manager, target.mKind, target.mSlot, UBYTE(screen)))
            continue;
        const std::string simulated = SimulatorObject(target.mSimulatorPrefix, "IP Controller LCD Screen", screen);
        cIPCtlrLCDScreenManager::LinkScreen(manager, simulated.c_str(), remove);
    }
}

void cIPCtlrSimulatorForm::QueueSoftLinks(const sLinkTarget& target, UBYTE remove) const
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    const sLinkTable* table = Table(target.mKind);
    char manager[cPathSize];
    // An unknown kind stops at the table test, before the path getter would trace it as an error.
    if (!table || !GetSoftControlManagerPath(manager, target.mKind, target.mSlot))
        return;
    const Protocol::sModel& model = table->mModel;
    const std::string& prefix = target.mSimulatorPrefix;
    cSyscallPollLocker lock;
    // The manager's methods count from 0 and the simulated objects from 1: i = 0 pairs the first
    // switch state with "Soft Switch 01". The loops below shift the number in the same way.
    for (int i = 0; i < model.mSwitches; ++i)
        links.push_back({AtMethod(SimulatorObject(prefix, "IP Controller Soft Switch", i + 1), M_SWITCH_VALUE),
                         AtMethod(manager, Protocol::Method(model, Protocol::eSwitchStates, i)), false,
                         ParameterLink::cSync});
    // Runs over the switch count as well, since each switch has one LED. Here the manager's end
    // comes first in the row, the reverse of the switch rows.
    for (int i = 0; i < model.mSwitches; ++i)
        links.push_back({AtMethod(manager, Protocol::Method(model, Protocol::eLEDStates, i)),
                         AtMethod(SimulatorObject(prefix, "IP Controller Soft LED", i + 1), M_LED_VALUE), false,
                         ParameterLink::cSync});
    for (int i = 0; i < model.mKnobs; ++i)
        links.push_back(
            {AtMethod(manager, Protocol::Method(model, Protocol::eKnobValues, i)),
             AtMethod(SimulatorObject(prefix, "IP Controller Continuous Ctlr", i + 1), M_CONTINUOUS_CONTROLLER_VALUE),
             true, ParameterLink::cSync});
    // The same simulated knobs as in the loop before, this time paired by their range instead of
    // their value.
    for (int i = 0; i < model.mKnobs; ++i)
        links.push_back(
            {AtMethod(manager, Protocol::Method(model, Protocol::eKnobRanges, i)),
             AtMethod(SimulatorObject(prefix, "IP Controller Continuous Ctlr", i + 1), M_CONTINUOUS_CONTROLLER_RANGE),
             false, ParameterLink::cSync});
    // The rows go out in one call, still under the poll lock. Removal rebuilds them from the
    // target, so a change to a row above applies to making and removing alike.
    ParameterLink::Make(links, remove);
}

void cIPCtlrSimulatorForm::RequestLinks(const sLinkTarget& target, UBYTE remove, bool lcd)
{
    // The builder takes commands in order, so a later request never
    // overtakes an earlier one; past the limit the links go anyway.
    mLinkWait->Request(lcd ? "IP-controller simulator LCD links" : "IP-controller simulator soft links", cLinkWaitMs,
                       [this, target, remove, lcd](bool) {
                           // Runs once the wait is over, when another unit may be shown. It
                           // therefore uses the captured target and, of the form's own state, only
                           // the side and host prefix set in the constructor.
                           if (lcd)
                               QueueLCDLinks(target, remove);
                           else
                               QueueSoftLinks(target, remove);
                       });
}

void cIPCtlrSimulatorForm::LinkToLCDScreenManagers(UBYTE remove)
{
    // Does nothing while mLinked is null, so there is neither a removal before the first link nor
    // a link for an unknown kind.
    if (mLinked)
        RequestLinks(LinkedTarget(), remove, true);
}

void cIPCtlrSimulatorForm::LinkToSoftControlManager(UBYTE remove)
{
    if (mLinked)
        RequestLinks(LinkedTarget(), remove, false);
}

void cIPCtlrSimulatorForm::SelectedUnitChangedSlot()
{
    if (mLinked)
    {
        // Requested while mLinkedKind and mLinkedSlot still name the old unit. Going from Lumbra
        // slot 2 to Fennix slot 0 requests, in this order, removal of the LCD and soft links of
        // Lumbra 2, then the LCD and soft links of Fennix 0.
        LinkToLCDScreenManagers(1);
        LinkToSoftControlManager(1);
    }
    // Stays null if the new kind turns out to be unknown, so the next change does not remove the
    // same links again.
    mLinked = nullptr;
    const eIPControllerManagerType kind = mUIManager->GetCurrentType();
    mLumbraSimulator->hide();
    mFennixSimulator->hide();
    // Each model's controls have help of their own.
    mHelpSubKey = kind == eIPControllerLumbra   ? QStringLiteral("IPCtrlrSimLumbra")
                  : kind == eIPControllerFennix ? QStringLiteral("IPCtrlrSimFennix")
                                                : QString();
    QWidget* shown = Simulator(kind);
    if (!shown)
    {
        KV_ERR("Invalid Manager Type");
        return;
    }
    shown->show();
    // These three must be set before the link calls, which read them through LinkedTarget and do
    // nothing without mLinked.
    mLinked = shown;
    mLinkedKind = kind;
    mLinkedSlot = UBYTE(mUIManager->GetCurrentSlot());
    LinkToLCDScreenManagers(0);
    LinkToSoftControlManager(0);
}
