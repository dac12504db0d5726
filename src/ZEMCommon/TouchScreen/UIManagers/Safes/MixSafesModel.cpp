/*
 * Builds the header trees of the mix table and decides which of its crossings are real cells. The
 * columns form one tree shared by all kinds of mix, so many of them make no sense on some rows;
 * StaticExists filters these through a constant table indexed by column type and row type. The
 * header trees follow the configuration, whereas the table depends on the types alone. A new
 * column or row type therefore has to be added to both the tree and the table.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/MixSafesModel.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"

#include <array>

using namespace SafesTypes;

namespace
{
// Sizes the table below and is also the bound that StaticExists checks, so it must be a constant
// expression. A new column type needs its own string at the matching index: surplus strings fail
// to compile, but missing ones leave null pointers at the end of the array, which StaticExists
// would then index.
constexpr int cNumberOfMixColumns = cSafeTypes<eMixSafeColumnType>::GetNumberOfTypes();

// Per column type, the mix rows its cells exist on, in row type order from
// 1: group, stereo group, aux, stereo aux, matrix, stereo matrix, main.
constexpr std::array<const char*, cNumberOfMixColumns> cMixCellRows = {{
    "1111111", "0101011", "1111111", "1111111", "1111111", "1111111", "1111111", "1111111", "1111111", // 0-8
    "1100001",                                                                                         // 9
    "1111000", "0011000", "0001000",                                                                   // 10-12
    "1111000", "0011000", "0001000",                                                                   // 13-15
    "0011110", "0011110", "0001010",                                                                   // 16-18
    "0011110", "0011110", "0001010",                                                                   // 19-21
    "1100110", "1100110", "0000010",                                                                   // 22-24
    "1100110", "1100110", "1100010",                                                                   // 25-27
    "1100000", "1100000", "1100000", "1100000", "1100000",                                             // 28-32
    "1111001", "1111001", "1111001", "1111001", "1111001",                                             // 33-37
    "1100000",                                                                                         // 38
    "1111111", "1111111", "1111111", "1111111", "1111111",                                             // 39-43
    "0011000",                                                                                         // 44
}};
} // namespace

cMixSafesModel::cMixSafesModel(cUISceneSafeManager* manager, QObject* parent)
    : cSafesModelImpl(ModelName(), manager, parent)
{
}

// Works from types alone, without looking at the configuration, so the answer for a given pair is
// the same whichever mixes exist.
bool cMixSafesModel::StaticExists(tColumn column, tRow row)
{
    const int rowType = int(row);
    // Tested before the column type, so a query on the placeholder row returns false without a
    // trace even if its column type is out of range.
    if (row == tRow::NoMixes)
        return false;
    // Column types count from 0, so a value equal to the number of types is already past the last
    // string.
    if (int(column) >= cNumberOfMixColumns)
    {
        KV_ERR("Invalid eMixSafeColumnType");
        return false;
    }
    // Each string has seven characters, so a row type outside Group to Main would read beyond
    // them.
    if (rowType < int(tRow::Group) || rowType > int(tRow::Main))
        return false;
    // Row types start at 1 and characters at 0, hence the subtraction: Group reads character 0 and
    // Main reads character 6. Column type 9 holds "1100001", so it has cells on groups, stereo
    // groups and mains and on no other mix.
    return cMixCellRows[int(column)][rowType - 1] == '1';
}

cSceneSafeColumnHeader* cMixSafesModel::CreateColumns(const cChannelProxyManager& proxies,
                                                      const cSurfaceHardwareDiscoveryBase&)
{
    tNodes& nodes = Nodes();
    const auto of = [&proxies](eChannelStripType type) -> const cChannelProxyList& { return proxies.GetProxies(type); };
    const QString preampNode = QStringLiteral("Left/Mono Ext In Preamp");
    tNodeList processing;
    // Any stereo mix splits the preamp heading into left and right, and a main channel counts as
    // one. Only a configuration made up of mono groups, mono auxes and mono matrices keeps the
    // single heading.
    if (HasChannels(proxies, eChannelStripStereoGroup) || HasChannels(proxies, eChannelStripStereoAux) ||
        HasChannels(proxies, eChannelStripMain) || HasChannels(proxies, eChannelStripStereoMatrix))
    {
        // Both branches create the left leaf with the same second name, type and index; only the
        // first name and the nesting differ. Changing one call without the other would make the
        // column's identity depend on the configuration.
        tNodeList sides{
            nodes.GetColumnHeader(QStringLiteral("Left"), preampNode, int(tColumn::LeftMonoExtInPreamp), 0)};
        AppendColumnLeaves(sides, {{tColumn::RightExtInPreamp, "Right"}});
        processing.append(nodes.GetColumnGroup(QStringLiteral("Ext In Preamp"), sides));
    }
    else
    {
        processing.append(
            nodes.GetColumnHeader(QStringLiteral("Ext In Preamp"), preampNode, int(tColumn::LeftMonoExtInPreamp), 0));
    }
    AppendColumnLeaves(processing, {{tColumn::ExtInTrim, "Ext In Trim"},
                                    {tColumn::InsertAttr, "Insert Attr"},
                                    {tColumn::PEQ, "PEQ"},
                                    {tColumn::GEQ, "GEQ"},
                                    {tColumn::Comp, "Comp"},
                                    {tColumn::Delay, "Delay"}});
    tNodeList mix;
    AppendColumnLeaves(mix, {{tColumn::Mute, "Mute"}, {tColumn::Level, "Level"}});
    // Keeps the main switch between Level and Pan, and leaves it out when there is no main to
    // switch to.
    if (HasChannels(proxies, eChannelStripMain))
        AppendColumnLeaves(mix, {{tColumn::MainOn, "Main On"}});
    AppendColumnLeaves(mix, {{tColumn::Pan, "Pan"}});

    // Input sends get an extra level, a group "Inputs" around the groups that
    // ConstructColumnGroups makes, while the other channel kinds sit directly under the routing
    // group. Because this group is always in the list, the list is never empty and the routing
    // group needs no empty check.
    tNodeList routing{
        nodes.GetColumnGroup(QStringLiteral("Inputs"),
                             ConstructColumnGroups<cInputColumn>(of(eChannelStripInput), QStringLiteral("Input")))};
    routing += ConstructColumnGroups<cFXRetColumn>(of(eChannelStripFXReturn), QStringLiteral("FXRet"));
    routing += ConstructColumnGroups<cGroupColumn>(of(eChannelStripMonoGroup), QStringLiteral("Grp"));
    routing += ConstructColumnGroups<cStereoGroupColumn>(of(eChannelStripStereoGroup), QStringLiteral("St Grp"));
    routing += ConstructColumnGroups<cAuxColumn>(of(eChannelStripMonoAux), QStringLiteral("Aux"));
    routing += ConstructColumnGroups<cStereoAuxColumn>(of(eChannelStripStereoAux), QStringLiteral("St Aux"));
    // Mono FX sends and mono matrices use column classes without a pan type, as their aliases
    // leave the pan argument at its default of -1.
    routing += ConstructColumnGroups<cFXSendColumn>(of(eChannelStripMonoFXSend), QStringLiteral("FX"));
    routing += ConstructColumnGroups<cStereoFXSendColumn>(of(eChannelStripStereoFXSend), QStringLiteral("St FX"));
    routing += ConstructColumnGroups<cMatrixColumn>(of(eChannelStripMonoMatrix), QStringLiteral("Mtx"));
    routing += ConstructColumnGroups<cStereoMatrixColumn>(of(eChannelStripStereoMatrix), QStringLiteral("St Mtx"));
    cSceneSafeNode* routingGroup = nodes.GetColumnGroup(QStringLiteral("Routing"), routing);

    const tNodeList memberships = ConstructMemberships<cMixSafesModel>(proxies, QStringLiteral("DCA"));

    // The parts built above are joined here, so their order on screen is set by these appends and
    // not by the order in which they were built.
    tNodeList top{nodes.GetColumnGroup(QStringLiteral("Processing"), processing)};
    top += mix;
    top.append(routingGroup);
    AppendColumnLeaves(top, {{tColumn::SourcePoint, "Source Point"}, {tColumn::IEMWedge, "IEM / Wedge"}});
    top.append(nodes.GetColumnGroup(QStringLiteral("DCAs & Mute Grps"), memberships));
    AppendColumnLeaves(top, {{tColumn::NameColour, "Name & Colour"}});
    return nodes.GetColumnGroup(QStringLiteral("All Columns"), top);
}

cSceneSafeRowHeader* cMixSafesModel::CreateRows(const cChannelProxyManager& proxies,
                                                const cSurfaceHardwareDiscoveryBase&)
{
    const auto of = [&proxies](eChannelStripType type) -> const cChannelProxyList& { return proxies.GetProxies(type); };
    tNodeList rows = ConstructRowGroups<cGroupRow>(of(eChannelStripMonoGroup), QStringLiteral("Grp"));
    rows += ConstructRowGroups<cStereoGroupRow>(of(eChannelStripStereoGroup), QStringLiteral("St Grp"));
    rows += ConstructRowGroups<cAuxRow>(of(eChannelStripMonoAux), QStringLiteral("Aux"));
    rows += ConstructRowGroups<cStereoAuxRow>(of(eChannelStripStereoAux), QStringLiteral("St Aux"));
    // Main rows come before the matrices on screen, although the strings of cMixCellRows put main
    // last. The table goes by row type, so rows can be reordered here without touching it.
    rows += ConstructRowGroups<cMainRow>(of(eChannelStripMain), QStringLiteral("Main"));
    rows += ConstructRowGroups<cMatrixRow>(of(eChannelStripMonoMatrix), QStringLiteral("Mtx"));
    rows += ConstructRowGroups<cStereoMatrixRow>(of(eChannelStripStereoMatrix), QStringLiteral("St Mtx"));
    // Tested on the finished list, so one row of any kind is enough to suppress the placeholder.
    // The placeholder has no cells, as StaticExists rejects its row type.
    if (rows.isEmpty())
        rows.append(Nodes().GetRowHeader(QStringLiteral("No Mixes"), int(tRow::NoMixes), 0));
    return Nodes().GetRowGroup(QStringLiteral("All Rows"), rows);
}
