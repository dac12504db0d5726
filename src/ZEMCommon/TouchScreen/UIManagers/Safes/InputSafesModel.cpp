/*
 * Builds the header trees of the input table from the channel proxies. CreateColumns first looks
 * at the inputs to choose a single or a split preamp heading, then appends processing, level and
 * pan, routing, outputs and memberships in display order under one root. CreateRows passes the
 * inputs to ConstructRowGroups together with cInputRow, whose Construct places each input in its
 * block.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/InputSafesModel.h"

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"

#include <algorithm>

using namespace SafesTypes;

// The channel number serves twice, once to pick the block and once as the number of the row header
// itself. By the n / 12 rule, number 11 falls in block 0 and number 12 starts block 1.
cSceneSafeNode* cInputSafesModel::cInputRow::Construct(tNodes* nodes, cChannelProxy* proxy)
{
    const unsigned char number = proxy->GetKey().mNumber;
    return nodes->GetChannelRowHeader(proxy, SceneSafeKeys::GetInputRowGrouping(number), number);
}

cInputSafesModel::cInputSafesModel(cUISceneSafeManager* manager, QObject* parent)
    : cSafesModelImpl(ModelName(), manager, parent)
{
}

// Public and separate from CreateColumns, so the routing columns can be built without the rest of
// the tree.
cInputSafesModel::tNodeList cInputSafesModel::CreateRouting(const cChannelProxyManager& proxies)
{
    return ConstructRouting<cInputSafesModel>(proxies);
}

cSceneSafeColumnHeader* cInputSafesModel::CreateColumns(const cChannelProxyManager& proxies,
                                                        const cSurfaceHardwareDiscoveryBase&)
{
    tNodes& nodes = Nodes();
    const cChannelProxyList& inputs = proxies.GetProxies(eChannelStripInput);
    // One stereo input is enough to split the preamp heading for the whole table. With no inputs
    // at all, any_of gives false and the single heading is used.
    const bool stereo = std::any_of(inputs.constBegin(), inputs.constEnd(),
                                    [](const cChannelProxy* input) { return input->IsStereo(); });
    const QString preampNode = QStringLiteral("Mono/Left Preamp");
    tNodeList processing;
    if (stereo)
    {
        // The left leaf passes the same second name, column type and index 0 as the single Preamp
        // leaf in the other branch. Only its first name and its place in the tree change when an
        // input becomes stereo, so keep the two calls in step.
        tNodeList sides{nodes.GetColumnHeader(QStringLiteral("Left"), preampNode, int(tColumn::MonoLeftPreamp), 0)};
        // Once this column is present it has a cell on mono inputs too, because StaticExists
        // returns true for every pair.
        AppendColumnLeaves(sides, {{tColumn::RightPreamp, "Right"}});
        processing.append(nodes.GetColumnGroup(QStringLiteral("Preamp"), sides));
    }
    else
    {
        processing.append(nodes.GetColumnHeader(QStringLiteral("Preamp"), preampNode, int(tColumn::MonoLeftPreamp), 0));
    }
    AppendColumnLeaves(processing, {{tColumn::Trim, "Trim"},
                                    {tColumn::StereoImage, "Stereo Image"},
                                    {tColumn::PreampModel, "PreampModel"},
                                    {tColumn::Filters, "Filters"},
                                    {tColumn::Gate, "Gate"},
                                    {tColumn::InsertAttr, "Insert Attr"},
                                    {tColumn::PEQ, "PEQ"},
                                    {tColumn::Comp, "Comp"},
                                    {tColumn::Delay, "Delay"}});
    tNodeList top{nodes.GetColumnGroup(QStringLiteral("Processing"), processing)};
    AppendColumnLeaves(top, {{tColumn::Mute, "Mute"}, {tColumn::Level, "Level"}});
    // The main switch column sits between Level and Pan, and only when the configuration has a
    // main channel.
    if (HasChannels(proxies, eChannelStripMain))
        AppendColumnLeaves(top, {{tColumn::MainOn, "Main On"}});
    AppendColumnLeaves(top, {{tColumn::Pan, "Pan"}});
    const tNodeList routing = CreateRouting(proxies);
    // A configuration without routing targets yields an empty list, and the heading is then
    // omitted.
    if (!routing.isEmpty())
        top.append(nodes.GetColumnGroup(QStringLiteral("Routing"), routing));
    const tNodeList memberships = ConstructMemberships<cInputSafesModel>(proxies, QStringLiteral("DCA"));
    AppendColumnLeaves(top, {{tColumn::DirectOut, "Direct Out"}, {tColumn::IEMWedge, "IEM / Wedge"}});
    // Appended even if the membership list is empty, in contrast to the routing group above.
    top.append(nodes.GetColumnGroup(QStringLiteral("DCA & Mute Grp"), memberships));
    AppendColumnLeaves(top, {{tColumn::NameColour, "Name & Colour"}});
    return nodes.GetColumnGroup(QStringLiteral("All Columns"), top);
}

cSceneSafeRowHeader* cInputSafesModel::CreateRows(const cChannelProxyManager& proxies,
                                                  const cSurfaceHardwareDiscoveryBase&)
{
    // All inputs go through one call, since mono and stereo inputs share a proxy list and a row
    // type. No placeholder row is added when there are none.
    return Nodes().GetRowGroup(
        QStringLiteral("All Rows"),
        ConstructRowGroups<cInputRow>(proxies.GetProxies(eChannelStripInput), QStringLiteral("Inputs")));
}
