/*
 * Links the Home switch's value to this object's key-state parameter, and this object's home
 * command to the value parameter of each listed switch. A key message arrives in
 * EntrypointMessage, and a press leaves through HomeKeyPressed to the linked switches.
 */
#include "Surface/Core/Root/cHomeKeyManager.h"

#include "Surface/Core/Panel/iSurfaceKeyParts.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

constexpr char cHomeKeyManager::cObjectName[];

namespace SPP = SurfacePanelProtocol;

const char* const cHomeKeyManager::cHomeTargets[cNumberOfHomeTargets] = {
    SPP::cEncoderFunctionSwitchManager,
    SPP::cSettingsEastPageSwitchManager,
    SPP::cProcessingEastPageSwitchManager,
    SPP::cViewSwitchManager,
    SPP::cProcessingHelpSwitch,
    SPP::cSettingsHelpSwitch,
};

cHomeKeyManager::cHomeKeyManager()
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
{
    CreateAssignments();
}

cHomeKeyManager::~cHomeKeyManager()
{
    Unregister();
}

void cHomeKeyManager::CreateAssignments()
{
    CreateAssignmentsUtility(cHomeSwitchName, cSwitchMethod, cObjectName, cKeyStateMethod, false, 0, 0);
    for (const char* target : cHomeTargets)
        CreateAssignmentsUtility(cObjectName, cHomeCommandMethod, target, cSwitchMethod, false, 0, 0);
}

void cHomeKeyManager::EntrypointMessage(cKVNetMessage& message)
{
    // Messages for other methods, the home command included, keep the base class's handling.
    if (message.mMethod != cKeyStateMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The payload check comes first, so byte 0 is read only once RequirePayload has accepted a
    // one-byte payload.
    if (RequirePayload(message, 1, "Home key state") && message.GetDataBufferUBYTE(0) != 0)
        HomeKeyPressed();
}

void cHomeKeyManager::HomeKeyPressed()
{
    InformSubscribersUBYTE(cHomeCommandMethod, 0);
}

iSurfacePart* iSurfaceKeyParts::CreateHomeKeyManager()
{
    return new cHomeKeyManager();
}
