/*
 * Builds the header trees for the input sockets: one column, and rows grouped by location. The
 * local sockets hang directly under their location, while the expander sockets sit two levels
 * down, under a port pair and a slot. Leaf headers are made first and the groups are then built
 * over them, up to the single root.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SocketSafesModel.h"

#include <array>

using namespace SafesTypes;

cSocketSafesModel::cSocketSafesModel(cUISceneSafeManager* manager, QObject* parent)
    : cSafesModelImpl(ModelName(), manager, parent)
{
}

cSceneSafeColumnHeader* cSocketSafesModel::CreateColumns(const cChannelProxyManager&,
                                                         const cSurfaceHardwareDiscoveryBase&)
{
    return Nodes().GetColumnGroup(QStringLiteral("All Columns"),
                                  {Nodes().GetColumnHeader(QStringLiteral("Preamp"), int(tColumn::Preamp), 0)});
}

cSceneSafeRowHeader* cSocketSafesModel::CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&)
{
    tNodes& nodes = Nodes();
    // The type keeps the engine's and the surface's sockets apart, since both count from 0 and
    // carry the same labels.
    const auto local = [&nodes](tRow type, int count) {
        tNodeList sockets;
        for (int socket = 0; socket < count; ++socket)
            sockets.append(nodes.GetRowHeader(QStringLiteral("Input Socket %1").arg(socket + 1), int(type),
                                              static_cast<unsigned char>(socket)));
        return sockets;
    };
    const tNodeList engine = local(tRow::TarvexAnalogue, cNumberOfEngineLocalSockets);
    const tNodeList surface = local(tRow::SurfaceAnalogue, cNumberOfSurfaceLocalSockets);

    // The slot types must be contiguous in the enum: firstSlot + slot is used as a type, and the
    // ports below read lists 0 to 11.
    constexpr int firstSlot = int(tRow::TarvexExo12Slot1);
    constexpr int numberOfSlots = int(tRow::SurfaceExo56Slot4) - firstSlot + 1;
    std::array<tNodeList, numberOfSlots> slotLists;
    for (int socket = 0; socket < cSocketsPerSlot; ++socket)
    {
        for (int slot = 0; slot < numberOfSlots; ++slot)
        {
            // Labels run on across a port's four slots while the header's number restarts in each:
            // list 5 is the second slot of the second port, so its sockets 0 to 7 show as 9 to 16.
            const int shown = cSocketsPerSlot * (slot % cSlotsPerPort) + socket + 1;
            slotLists[slot].append(nodes.GetRowHeader(QStringLiteral("Socket %1").arg(shown), firstSlot + slot,
                                                      static_cast<unsigned char>(socket)));
        }
    }
    tNodeList locations{nodes.GetRowGroup(QStringLiteral("Tarvex Analogue"), engine),
                        nodes.GetRowGroup(QStringLiteral("Surface Analogue"), surface)};
    const std::array<const char*, 3> ports = {{"Tarvex Exo1/2", "Tarvex Exo3/4", "Surface Exo5/6"}};
    for (int port = 0; port < int(ports.size()); ++port)
    {
        tNodeList portSlots;
        for (int slot = 0; slot < cSlotsPerPort; ++slot)
            portSlots.append(
                nodes.GetRowGroup(QStringLiteral("Slot %1").arg(slot + 1), slotLists[port * cSlotsPerPort + slot]));
        locations.append(nodes.GetRowGroup(QString::fromUtf8(ports[port]), portSlots));
    }
    return nodes.GetRowGroup(QStringLiteral("All Rows"), locations);
}
