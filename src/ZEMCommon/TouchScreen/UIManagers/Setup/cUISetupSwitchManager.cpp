/*
 * Grants setup access to one mode at a time and keeps the surface's switch off meanwhile. The
 * atomic mode decides everything: a request swaps it in, a cancel swaps it out, and a switch
 * report is either passed on as a signal or answered with off depending on it.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/SurfaceSwitchManagerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QCoreApplication>

constexpr char cUISetupSwitchManager::cObjectName[];

cUISetupSwitchManager::cUISetupSwitchManager(const std::string& surfacePrefix, const char* name)
    : QObject(nullptr)
    , cNetObject(name, cNumberOfParameters, false, false)
{
    namespace SSMP = SurfaceSwitchManagerProtocol;
    const std::string switches = UnitObjectName::Join(surfacePrefix, SSMP::cName);
    if (!switches.empty())
        ParameterLink::Make({{ParameterLink::AtMethod(switches, SSMP::Method(SSMP::P_SETUP)),
                              ParameterLink::AtMethod(GetName(), cSetupSwitchMethod), true, ParameterLink::cNoSync}},
                            ParameterLink::cLink);
    // The windowed touch screen's size is the program's; a program without
    // one has nothing to follow.
    QCoreApplication* application = QCoreApplication::instance();
    // The signal is looked up by name because the application's own class is not known here.
    // Testing first avoids Qt's runtime warning about a missing signal.
    if (application && application->metaObject()->indexOfSignal("windowedTouchScreenSizeChanged()") >= 0)
        connect(application, SIGNAL(windowedTouchScreenSizeChanged()), this, SLOT(ExitAnySetupState()));
}

cUISetupSwitchManager::~cUISetupSwitchManager()
{
    Unregister();
}

bool cUISetupSwitchManager::RequestSetupAccess(eSetupMode mode)
{
    eSetupMode none = NO_SETUP_MODE;
    // Test and claim are one atomic step, so two requests cannot both win. The mode is claimed
    // before the switch is sent off, so a report arriving in between already meets a holder.
    if (!mMode.compare_exchange_strong(none, mode))
        return false;
    SendToSetupSwitch(false);
    mSwitchActive = false;
    Q_EMIT SetupSwitchState(false);
    return true;
}

void cUISetupSwitchManager::CancelSetupAccess(eSetupMode mode)
{
    // On failure the exchange stores the actual mode here for the trace: cancelling 3 while 1
    // holds access prints 3 and 1, and 1 keeps it.
    eSetupMode current = mode;
    if (!mMode.compare_exchange_strong(current, NO_SETUP_MODE))
        KV_ERR("CancelSetupAccess called for SetupMode: %d, but current mode is %d", int(mode), int(current));
}

void cUISetupSwitchManager::ExitAnySetupState()
{
    if (mMode.load() != NO_SETUP_MODE)
        Q_EMIT ExitSetupState();
}

void cUISetupSwitchManager::SwitchState(bool active)
{
    // A report during setup is neither stored nor signalled, so mSwitchActive keeps its value.
    if (mMode.load() != NO_SETUP_MODE)
        SendToSetupSwitch(false);
    else
    {
        mSwitchActive = active;
        Q_EMIT SetupSwitchState(active);
    }
}

void cUISetupSwitchManager::SendToSetupSwitch(bool active)
{
    // The dispatch lock is recursive: the pump holds it already.
    cSyscallPollLocker dispatch;
    InformSubscribersUBYTE(cSetupSwitchMethod, BoolToUBYTE(active));
}

void cUISetupSwitchManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cSetupSwitchMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.mLength < 1)
    {
        KV_ERR("%s - setup switch state missing: refused", GetName());
        return;
    }
    SwitchState(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}
