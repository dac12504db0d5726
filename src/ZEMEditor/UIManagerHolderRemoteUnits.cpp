/*
 * Keeps the holder informed of the real units the connection reaches and loses. Follow first
 * reports units that are already connected, then wires the connection's signals for later changes.
 * Completions pass through EngineConnected or SurfaceConnected, which fetch the discovery object
 * at that moment; disconnections go straight to the holder.
 */
#include "ZEMEditor/UIManagerHolderRemoteUnits.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"

#include <QObject>

namespace UIManagerHolderRemoteUnits
{
namespace
{
// A completion names the unit the connection holds; without its discovery
// object there is nothing to count.
void EngineConnected(const cRemoteConnectionManager& connection, cUIManagerHolder& holder)
{
    if (const cDiscoveryObjectBase* discovery = connection.GetRemoteDedodUriDiscoveryObject())
        holder.RemoteDedodUriConnected(discovery);
    else
        KV_ERR("Tarvex connected without its discovery object: no connection counter");
}

void SurfaceConnected(const cRemoteConnectionManager& connection, cUIManagerHolder& holder)
{
    if (const cDiscoveryObjectBase* discovery = connection.GetRemoteSurfaceDiscoveryObject())
        holder.RemoteSurfaceConnected(discovery);
    else
        KV_ERR("Surface connected without its discovery object: no connection counter");
}
} // namespace

void Follow(cRemoteConnectionManager& connection, cUIManagerHolder& holder)
{
    using M = cRemoteConnectionManager;
    // Signals emitted before the connects below are not replayed, so a connection already in place
    // is reported from its state.
    if (connection.GetConnectionState() == M::eConnected)
    {
        // Tested here so that a unit that is not there, such as the surface beside a lone Tarvex,
        // is passed over without the helper's error trace.
        if (connection.GetRemoteDedodUriDiscoveryObject())
            EngineConnected(connection, holder);
        if (connection.GetRemoteSurfaceDiscoveryObject())
            SurfaceConnected(connection, holder);
    }
    // The lambdas keep these pointers after this call returns. Qt drops the connections when
    // either object is destroyed, so no lambda runs with one of them gone. A second call for the
    // same pair would add a second set of connections and report each change twice.
    M* source = &connection;
    cUIManagerHolder* target = &holder;
    QObject::connect(source, &M::DedodUriConnectionCompleteSignal, target,
                     [source, target] { EngineConnected(*source, *target); });
    QObject::connect(source, &M::DedodUriDisconnected, target, &cUIManagerHolder::RemoteDedodUriDisconnected);
    QObject::connect(source, &M::SurfaceConnectionCompleteSignal, target,
                     [source, target] { SurfaceConnected(*source, *target); });
    QObject::connect(source, &M::SurfaceDisconnected, target, &cUIManagerHolder::RemoteSurfaceDisconnected);
}
} // namespace UIManagerHolderRemoteUnits
