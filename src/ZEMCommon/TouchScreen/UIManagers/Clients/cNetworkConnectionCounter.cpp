/*
 * Follows a single parameter of a unit's identification object. The constructor links it to this
 * object's only parameter; each complete message then replaces the atomic count and is signalled
 * from the pump.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "KVNet/Protocol/UnitIdentificationProtocol.h"
#include "ZEMCommon/Discovery/cDiscoveryObjectBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <string>

cNetworkConnectionCounter::cNetworkConnectionCounter(const cDiscoveryObjectBase* discovery, const char* name,
                                                     QObject* parent)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
{
    // Lets the signal, emitted on the pump, be queued to receivers in other threads.
    qRegisterMetaType<UBYTE>("UBYTE");
    if (!discovery)
    {
        KV_ERR("%s: no unit to count the connections of", name);
        return;
    }
    // An empty result means no valid name could be made; the object then stays unlinked and its
    // count stays 0.
    const std::string identification =
        UnitObjectName::Join(discovery->GetHostPrefix(), discovery->GetIdentificationObjectName());
    if (identification.empty())
        return;
    ParameterLink::Make({{ParameterLink::AtMethod(identification, UnitIdentificationProtocol::P_NUMBER_OF_CONNECTIONS),
                          ParameterLink::AtMethod(name, P_NUMBER_OF_CONNECTIONS), false, ParameterLink::cSync}},
                        ParameterLink::cLink);
}

cNetworkConnectionCounter::~cNetworkConnectionCounter()
{
    // Ends message delivery before the atomic and the signal's QObject are destroyed.
    Unregister();
}

void cNetworkConnectionCounter::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_NUMBER_OF_CONNECTIONS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader in(message);
    // The byte counts only once Complete confirms the message; a short one keeps the old count and
    // emits nothing.
    const UBYTE connections = in.Byte();
    if (!in.Complete("Number of connections"))
        return;
    // Stored before the signal, so a slot that calls GetNumberOfConnections sees the new count.
    mNumberOfConnections.store(connections);
    Q_EMIT NumberOfConnectionsChanged(connections);
}
