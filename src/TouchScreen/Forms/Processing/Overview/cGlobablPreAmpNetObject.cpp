/*
 * Turns two request flags into network commands to the preamp option manager. The constructor
 * links one parameter to each command, and ActionTick later takes the pending flags and sends
 * through those links.
 */
#include "TouchScreen/Forms/Processing/Overview/cGlobablPreAmpNetObject.h"

#include "DedodUri/Protocol/PreampOptionProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

cGlobablPreAmpNetObject::cGlobablPreAmpNetObject(const std::string& enginePrefix)
    : cNetObject(cObjectName, cNumberOfParameters, true, false)
{
    const std::string manager = UnitObjectName::Join(enginePrefix, PreampOptionProtocol::cName);
    // Without a manager name no links are made, and later requests end in the trace in Send.
    if (manager.empty())
        return;
    ParameterLink::Make(
        {{ParameterLink::AtMethod(cObjectName, P_DISABLE),
          ParameterLink::AtMethod(manager, PreampOptionProtocol::cAllOnCommand), false, ParameterLink::cNoSync}},
        ParameterLink::cLink);
    ParameterLink::Make(
        {{ParameterLink::AtMethod(cObjectName, P_ENABLE),
          ParameterLink::AtMethod(manager, PreampOptionProtocol::cAllOffCommand), false, ParameterLink::cNoSync}},
        ParameterLink::cLink);
}

cGlobablPreAmpNetObject::~cGlobablPreAmpNetObject()
{
    Unregister();
}

void cGlobablPreAmpNetObject::ActionTick()
{
    // The exchange reads and clears the flag in one step, so repeated requests before a tick give
    // one command. If both flags are set, disable goes out first.
    if (mDisableRequest.exchange(false))
        Send(P_DISABLE, "disable");
    if (mEnableRequest.exchange(false))
        Send(P_ENABLE, "enable");
}

void cGlobablPreAmpNetObject::Send(UWORD parameter, const char* what)
{
    // The form shows nothing either way: a command nobody hears is traced.
    if (GetNumberOfInformListItems(parameter) == 0)
        KV_ERR("Global preamp %s request reaches no option manager: the link is not made", what);
    InformSubscribersUBYTE(parameter, 1);
}
