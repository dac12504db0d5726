/*
 * Carries one switch's state between the GUI control and the network. Messages store the surface's
 * PAFL number or the source of one bus, and SetSwitchState then works out whether the switch is
 * lit. ActionTick goes the other way and sends a request when the control's state byte differs
 * from mSwitchLit. Both directions write mSwitchLit, so it holds the last state either of them
 * settled on.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXListenSwitchWidgetDriver.h"

#include "DedodUri/Protocol/MonitorManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchControl.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXHostPrefixes.h"

#include <string>
#include <vector>

cFXListenSwitchWidgetDriver::cFXListenSwitchWidgetDriver(const char* name, cSwitchControl* control,
                                                         eMonitorSourcePoint sourcePoint, UBYTE fxUnitIndex,
                                                         const iUIStyles& styles)
    : cNetObject(name, cNumberOfParameters, true, false)
    , mSwitch(control)
    , mMonitorSourcePoint(sourcePoint)
    , mFXUnitIndex(fxUnitIndex)
    , mStyles(styles)
{
    if (mSwitch != nullptr)
    {
        mSwitch->SetName(name);
        mSwitch->SetState(0);
    }
    // Gives a starting bus from the styles, so the driver need not wait for the first message over
    // the link made next.
    mPAFLNumber = FXHostPrefixes::SurfacePAFLNumber(mStyles);
    CreateAssignments();
}

cFXListenSwitchWidgetDriver::~cFXListenSwitchWidgetDriver()
{
    Unregister();
}

void cFXListenSwitchWidgetDriver::CreateAssignments()
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    namespace BSM = BankSwitcherManagerProtocol;
    const std::string banks = FXHostPrefixes::SurfacePrefix(mStyles) + BSM::cName;
    const std::string monitor = FXHostPrefixes::EnginePrefix(mStyles) + MonitorManagerProtocol::cName;
    // The PAFL number only flows in, while the listen rows run both ways, so the bytes sent by
    // ActionTick travel over the same link that brings the sources.
    links.push_back({AtMethod(banks, BSM::Method(BSM::P_PAFL_BUS)), AtMethod(GetName(), cPAFLNumberMethod), false,
                     ParameterLink::cSync});
    for (UBYTE bus = 0; bus < cNumberOfBuses; ++bus)
        links.push_back({AtMethod(monitor, UWORD(MonitorManagerProtocol::cFamilies[0].mBase + bus)),
                         AtMethod(GetName(), UWORD(cListenSourceMethod + bus)), true, ParameterLink::cSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

void cFXListenSwitchWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    // Only the two listen methods reach the extraction, so the difference passed as the bus is 0
    // or 1 and fits the arrays.
    if (message.mMethod == cPAFLNumberMethod)
        StorePAFLNumber(message);
    else if (message.mMethod == cListenSourceMethod || message.mMethod == cListenSourceMethod + 1)
        ExtractMonitorSourceInfoFromMessage(message, UBYTE(message.mMethod - cListenSourceMethod));
    else
        cNetObject::EntrypointMessage(message);
}

void cFXListenSwitchWidgetDriver::StorePAFLNumber(cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE number = reader.Byte();
    if (!reader.Complete("PAFL number"))
        return;
    if (number == mPAFLNumber)
        return;
    mPAFLNumber = number;
    SetSwitchState();
}

bool cFXListenSwitchWidgetDriver::IsFXPoint(UBYTE point)
{
    // Relies on the FX points having consecutive values in the enum.
    return point >= MONITOR_FX_POINT_1 && point <= MONITOR_FX_POINT_4;
}

void cFXListenSwitchWidgetDriver::ExtractMonitorSourceInfoFromMessage(cKVNetMessage& message, UBYTE paflBus)
{
    cKVNetReader reader(message);
    const UBYTE point = reader.Byte();
    // An FX point carries its unit; a source without it is refused whole.
    const UBYTE unit = IsFXPoint(point) ? reader.Byte() : 0;
    if (!reader.Complete("Listen source"))
        return;
    // Kept for both buses, also the one the surface does not use, so a later change of PAFL number
    // can be judged without a new message.
    mListenSource[paflBus] = point;
    mListenFXUnit[paflBus] = unit;
    SetSwitchState();
}

void cFXListenSwitchWidgetDriver::SetSwitchState()
{
    // Guards the array index: a number of 2 or more counts as unknown and gives an unlit switch.
    // Point and unit must both match, so the right point on unit 2 leaves a switch of unit 3 dark.
    const bool busKnown = mPAFLNumber < cNumberOfBuses;
    const UBYTE lit =
        busKnown && mListenSource[mPAFLNumber] == int(mMonitorSourcePoint) && mListenFXUnit[mPAFLNumber] == mFXUnitIndex
            ? 1
            : 0;
    // With nothing to change the control is left untouched, which keeps a press still waiting for
    // its tick.
    if (lit == mSwitchLit)
        return;
    mSwitchLit = lit;
    if (mSwitch != nullptr)
        mSwitch->SetState(lit);
}

void cFXListenSwitchWidgetDriver::ActionTick()
{
    if (mSwitch == nullptr)
        return;
    const UBYTE state = mSwitch->mCurrentState.load();
    // A press while no bus is known stays pending until one is.
    if (state == mSwitchLit || mPAFLNumber >= cNumberOfBuses)
        return;
    // Recorded before sending, so one press sends once and not again on each tick.
    mSwitchLit = state;
    const UWORD method = UWORD(cListenSourceMethod + mPAFLNumber);
    if (state != 0)
        InformSubscribersBytes(method, {UBYTE(mMonitorSourcePoint), mFXUnitIndex});
    else
        InformSubscribersBytes(method, {UBYTE(0)});
}
