/*
 * Builds the column and row trees of two scene-safe tables, one for DCAs and one for mute groups.
 * In both, CreateColumns puts the DCA membership node ahead of the plain leaves, and CreateRows
 * gathers the rows under one root. The surface hardware argument has no influence on either table.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/DCASafesModel.h"

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"

using namespace SafesTypes;

cDCASafesModel::cDCASafesModel(cUISceneSafeManager* manager, QObject* parent)
    : cSafesModelImpl(ModelName(), manager, parent)
{
}

cSceneSafeColumnHeader* cDCASafesModel::CreateDCAMembership(const cChannelProxyManager& proxies)
{
    return ConstructMembership<cDCASafesModel>(proxies);
}

cSceneSafeColumnHeader* cDCASafesModel::CreateColumns(const cChannelProxyManager& proxies,
                                                      const cSurfaceHardwareDiscoveryBase&)
{
    // The list starts with the membership node and the leaves are appended to it, so this order is
    // the order of the columns.
    tNodeList top{CreateDCAMembership(proxies)};
    AppendColumnLeaves(top,
                       {{tColumn::Level, "Level"}, {tColumn::Mute, "Mute"}, {tColumn::NameColour, "Name & Colour"}});
    return Nodes().GetColumnGroup(QStringLiteral("All Columns"), top);
}

cSceneSafeRowHeader* cDCASafesModel::CreateRows(const cChannelProxyManager& proxies,
                                                const cSurfaceHardwareDiscoveryBase&)
{
    // DCA rows come from the channel proxies, so they follow the DCA strips that the proxy manager
    // returns.
    return Nodes().GetRowGroup(
        QStringLiteral("All Rows"),
        ConstructRowGroups<cDCARow>(proxies.GetProxies(eChannelStripDCA), QStringLiteral("DCAs")));
}

cMuteGroupSafesModel::cMuteGroupSafesModel(cUISceneSafeManager* manager, QObject* parent)
    : cSafesModelImpl(ModelName(), manager, parent)
{
}

cSceneSafeColumnHeader* cMuteGroupSafesModel::CreateDCAMembership(const cChannelProxyManager& proxies)
{
    return ConstructMembership<cMuteGroupSafesModel>(proxies);
}

cSceneSafeColumnHeader* cMuteGroupSafesModel::CreateColumns(const cChannelProxyManager& proxies,
                                                            const cSurfaceHardwareDiscoveryBase&)
{
    tNodeList top{CreateDCAMembership(proxies)};
    AppendColumnLeaves(top, {{tColumn::Mute, "Mute"}});
    return Nodes().GetColumnGroup(QStringLiteral("All Columns"), top);
}

cSceneSafeRowHeader* cMuteGroupSafesModel::CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&)
{
    tNodeList rows;
    // Mute groups have no proxies here, so their rows are counted from a constant. The label
    // starts at 1 but the stored index at 0: group 0 is shown as "Mute Group 1". The index has to
    // fit an unsigned char.
    for (int group = 0; group < cNumberOfMuteGroups; ++group)
        rows.append(Nodes().GetRowHeader(QStringLiteral("Mute Group %1").arg(group + 1), int(tRow::MuteGroup),
                                         static_cast<unsigned char>(group)));
    return Nodes().GetRowGroup(QStringLiteral("All Rows"), rows);
}
