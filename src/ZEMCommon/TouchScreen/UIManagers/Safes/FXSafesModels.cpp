/*
 * Builds the column and row header trees of the FX send and FX return tables. Each CreateColumns
 * gathers leaves and groups in a list and wraps that list in one root group, so the order of the
 * append calls is the order of the columns. Some parts depend on the channels present: the routing
 * group, the main switch column and the placeholder row come and go with the configuration.
 * StaticExists then decides which crossings of the FX send tree are real cells, while the FX
 * return grid has no gaps.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/FXSafesModels.h"

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"

using namespace SafesTypes;

// ModelName() is static, so it may be called here before the base class has been constructed.
cFXSendSafesModel::cFXSendSafesModel(cUISceneSafeManager* manager, QObject* parent)
    : cSafesModelImpl(ModelName(), manager, parent)
{
}

bool cFXSendSafesModel::StaticExists(tColumn column, tRow row)
{
    // This test has to come before the next one, which returns true for any row type other than
    // FXSend and would give the placeholder row cells.
    if (row == tRow::NoFXSends)
        return false;
    if (row != tRow::FXSend)
        return true;
    // Only mono rows get this far. InputPan on an FXSend row gives false, for example, while
    // InputSend on the same row, or InputPan on a StereoFXSend row, gives true.
    return column != tColumn::InputPan && column != tColumn::FXReturnPan && column != tColumn::GroupPan &&
           column != tColumn::StereoGroupPan;
}

cSceneSafeColumnHeader* cFXSendSafesModel::CreateColumns(const cChannelProxyManager& proxies,
                                                         const cSurfaceHardwareDiscoveryBase&)
{
    // The explicit reference return type matters: with a deduced type the lambda would return a
    // copy of the proxy list on each call.
    const auto of = [&proxies](eChannelStripType type) -> const cChannelProxyList& { return proxies.GetProxies(type); };
    const tNodeList memberships = ConstructMemberships<cFXSendSafesModel>(proxies, QStringLiteral("DCAs"));
    tNodeList routing = ConstructColumnGroups<cInputColumn>(of(eChannelStripInput), QStringLiteral("Inputs"));
    routing += ConstructColumnGroups<cFXRetColumn>(of(eChannelStripFXReturn), QStringLiteral("FXRet"));
    routing += ConstructColumnGroups<cGroupColumn>(of(eChannelStripMonoGroup), QStringLiteral("Groups"));
    routing += ConstructColumnGroups<cStereoGroupColumn>(of(eChannelStripStereoGroup), QStringLiteral("St Groups"));

    tNodeList top;
    AppendColumnLeaves(top, {{tColumn::Level, "Level"}, {tColumn::Mute, "Mute"}});
    // The group is left out altogether when no input, FX return or group yields a column, so no
    // empty heading appears.
    if (!routing.isEmpty())
        top.append(Nodes().GetColumnGroup(QStringLiteral("Routing"), routing));
    AppendColumnLeaves(top, {{tColumn::SourcePoint, "Source Point"}, {tColumn::IEMWedge, "IEM / Wedge"}});
    // Added without an empty check, unlike the routing group, so this heading is part of the tree
    // in every configuration.
    top.append(Nodes().GetColumnGroup(QStringLiteral("DCAs & Mute Grps"), memberships));
    AppendColumnLeaves(top, {{tColumn::NameColour, "Name & Colour"}});
    return Nodes().GetColumnGroup(QStringLiteral("All Columns"), top);
}

cSceneSafeRowHeader* cFXSendSafesModel::CreateRows(const cChannelProxyManager& proxies,
                                                   const cSurfaceHardwareDiscoveryBase&)
{
    tNodeList rows;
    // Both kinds must be missing before the placeholder is added; a configuration with only stereo
    // sends gets no such row. StaticExists gives this row type no cells.
    if (!HasChannels(proxies, eChannelStripMonoFXSend) && !HasChannels(proxies, eChannelStripStereoFXSend))
        rows.append(Nodes().GetRowHeader(QStringLiteral("No FX Sends"), int(tRow::NoFXSends), 0));
    rows += ConstructRowGroups<cFXSendRow>(proxies.GetProxies(eChannelStripMonoFXSend), QStringLiteral("FXSends"));
    rows += ConstructRowGroups<cStereoFXSendRow>(proxies.GetProxies(eChannelStripStereoFXSend),
                                                 QStringLiteral("StFXSends"));
    return Nodes().GetRowGroup(QStringLiteral("All Rows"), rows);
}

cFXReturnSafesModel::cFXReturnSafesModel(cUISceneSafeManager* manager, QObject* parent)
    : cSafesModelImpl(ModelName(), manager, parent)
{
}

// Hands this class to the same ConstructRouting template that the input category uses, so a change
// to that template affects both tables.
cFXReturnSafesModel::tNodeList cFXReturnSafesModel::CreateRouting(const cChannelProxyManager& proxies)
{
    return ConstructRouting<cFXReturnSafesModel>(proxies);
}

cSceneSafeColumnHeader* cFXReturnSafesModel::CreateColumns(const cChannelProxyManager& proxies,
                                                           const cSurfaceHardwareDiscoveryBase&)
{
    const tNodeList memberships = ConstructMemberships<cFXReturnSafesModel>(proxies, QStringLiteral("DCAs"));
    tNodeList top;
    AppendColumnLeaves(top, {{tColumn::Mute, "Mute"}, {tColumn::Level, "Level"}});
    // Without a main channel there is nothing to switch on, so the column is dropped and Pan
    // follows Level directly.
    if (HasChannels(proxies, eChannelStripMain))
        AppendColumnLeaves(top, {{tColumn::MainOn, "Main On"}});
    AppendColumnLeaves(top, {{tColumn::Pan, "Pan"}});
    const tNodeList routing = CreateRouting(proxies);
    if (!routing.isEmpty())
        top.append(Nodes().GetColumnGroup(QStringLiteral("Routing"), routing));
    AppendColumnLeaves(top, {{tColumn::IEMWedge, "IEM / Wedge"}});
    top.append(Nodes().GetColumnGroup(QStringLiteral("DCAs & Mute Grps"), memberships));
    AppendColumnLeaves(top, {{tColumn::NameColour, "Name & Colour"}});
    return Nodes().GetColumnGroup(QStringLiteral("All Columns"), top);
}

// There is no placeholder row here as there is for FX sends: with no FX returns, the root is built
// from whatever ConstructRowGroups yields for an empty proxy list.
cSceneSafeRowHeader* cFXReturnSafesModel::CreateRows(const cChannelProxyManager& proxies,
                                                     const cSurfaceHardwareDiscoveryBase&)
{
    return Nodes().GetRowGroup(
        QStringLiteral("All Rows"),
        ConstructRowGroups<cFXReturnRow>(proxies.GetProxies(eChannelStripFXReturn), QStringLiteral("FXRet")));
}
