/*
 * Builds a table with a single column, whose rows are separate settings instead of channels. The
 * channel proxies are therefore ignored, and only the surface hardware shapes the tree: the number
 * of banks decides the strip assign rows, and the presence of soft rotaries decides whether their
 * pages form one block or two. Rows appear in the order in which they are appended, under one root
 * group.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/OtherSafesModel.h"

#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <initializer_list>
#include <utility>

using namespace SafesTypes;

cOtherSafesModel::cOtherSafesModel(cUISceneSafeManager* manager, QObject* parent)
    : cSafesModelImpl(ModelName(), manager, parent)
{
}

// One column is enough, since each row is a setting that is kept or recalled as a whole. Neither
// parameter is used.
cSceneSafeColumnHeader* cOtherSafesModel::CreateColumns(const cChannelProxyManager&,
                                                        const cSurfaceHardwareDiscoveryBase&)
{
    return Nodes().GetColumnGroup(QStringLiteral("All Columns"),
                                  {Nodes().GetColumnHeader(QStringLiteral("Column 1"), int(tColumn::Column1), 0)});
}

cSceneSafeRowHeader* cOtherSafesModel::CreateRows(const cChannelProxyManager&,
                                                  const cSurfaceHardwareDiscoveryBase& hardware)
{
    tNodes& nodes = Nodes();
    // Makes rows that occur once per type, all with index 0, so the row type alone tells them
    // apart. A type listed twice would give two rows with the same type and index.
    const auto leaves = [&nodes](std::initializer_list<std::pair<tRow, const char*>> rows) {
        tNodeList list;
        for (const auto& [type, name] : rows)
            list.append(nodes.GetRowHeader(QString::fromUtf8(name), int(type), 0));
        return list;
    };
    // Group headings carry only a name and children, no row type, so the same caption can be used
    // for a group in one layout and a leaf in another, as "Strip Assigns" is below.
    const auto group = [&nodes](const char* name, const tNodeList& children) -> cSceneSafeNode* {
        return nodes.GetRowGroup(QString::fromUtf8(name), children);
    };
    tNodeList rows = leaves({{tRow::InputPatchbay, "Input Patchbay"},
                             {tRow::InsertPatchbay, "Insert Patchbay"},
                             {tRow::OutputPatchbay, "Output Patchbay"},
                             {tRow::VirtualSoundCheck, "Rozodid AvoviRuved"}});
    rows.append(
        group("Tarvex I/O Ports Setup",
              leaves({{tRow::IOPort1, "I/O Port 1"}, {tRow::IOPort2, "I/O Port 2"}, {tRow::IOPort3, "I/O Port 3"}})));
    // Port numbers run on from the group above, so the row types stay distinct across both groups.
    rows.append(
        group("Surface I/O Ports Setup", leaves({{tRow::IOPort4, "I/O Port 4"}, {tRow::IOPort5, "I/O Port 5"}})));
    rows.append(group("Output Polarity",
                      leaves({{tRow::TarvexOutputPolarity, "Tarvex"}, {tRow::SurfaceOutputPolarity, "Surface"}})));
    rows.append(group("Exo Output Sample Rate", leaves({{tRow::TarvexExoOutputSampleRate, "Tarvex"},
                                                        {tRow::SurfaceExoOutputSampleRate, "Surface"}})));
    rows += leaves({{tRow::TalkbackHPF, "Talkback HPF"},
                    {tRow::Ganging, "Ganging"},
                    {tRow::QOStereo, "QO Stereo"},
                    {tRow::GlobalDirectOutputSource, "Global Direct Output Source"},
                    {tRow::FXGlobalTap, "FX Global Tap"}});
    // The rows follow the number of banks on the surface; a count other than 1, 2 or 3 adds no
    // strip assign rows.
    switch (hardware.GetNumberOfBanks())
    {
    // A single bank uses the left row type, shown without a group or a side in its name.
    case 1:
        rows += leaves({{tRow::StripAssignsLeft, "Strip Assigns"}});
        break;
    // Two banks are left and right; the middle type is used only with three, so the right bank
    // keeps its type in both layouts.
    case 2:
        rows.append(
            group("Strip Assigns", leaves({{tRow::StripAssignsLeft, "Left"}, {tRow::StripAssignsRight, "Right"}})));
        break;
    case 3:
        rows.append(group("Strip Assigns", leaves({{tRow::StripAssignsLeft, "Left"},
                                                   {tRow::StripAssignsMiddle, "Middle"},
                                                   {tRow::StripAssignsRight, "Right"}})));
        break;
    default:
        break;
    }
    rows += leaves({{tRow::SurfaceIllumination, "Surface Illumination"}});

    tNodeList left;
    tNodeList right;
    const bool twoBlocks = hardware.HasSoftRotaries();
    // The stored index counts from 0 and the caption from 1, so index 0 is shown as "Page 1". Left
    // and right pages share captions and indexes and differ only in row type.
    for (int page = 0; page < cNumberOfSoftRotaryPages; ++page)
    {
        const QString name = QStringLiteral("Page %1").arg(page + 1);
        left.append(nodes.GetRowHeader(name, int(tRow::SoftRotariesLeftPage), static_cast<unsigned char>(page)));
        if (twoBlocks)
            right.append(nodes.GetRowHeader(name, int(tRow::SoftRotariesRightPage), static_cast<unsigned char>(page)));
    }
    // With one block the pages hang directly under "Soft Rotaries" and keep the left row type; the
    // right list is then empty and is not used.
    if (twoBlocks)
        rows.append(group("Soft Rotaries", {group("Left", left), group("Right", right)}));
    else
        rows.append(group("Soft Rotaries", left));
    return nodes.GetRowGroup(QStringLiteral("All Rows"), rows);
}
