#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategories.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace
{
enum class eTestColumn : unsigned char
{
    ROOT = 0,
    GROUP = 1,
    CHANNEL = 2,
};
enum class eTestRow : unsigned char
{
    ROOT = 0,
    SETTING = 1,
    LOCKED = 2,
};

// A header below the root: its number and its parent's (-1: the root). A
// parent is a group; every header is listed after its parent.
struct sHeader
{
    int mNumber;
    int mParent;
};

// A category whose trees the test sets before each rebuild: column groups
// and channels, rows of settings under the root. No channel has a locked
// row's cell.
class cTestSafesModel : public cSafesModelImpl<eTestColumn, eTestRow>
{
public:
    cTestSafesModel(cUISceneSafeManager* manager, QObject* parent)
        : cSafesModelImpl(QStringLiteral("Test"), manager, parent)
    {
    }
    static bool StaticExists(eTestColumn column, eTestRow row)
    {
        return !(column == eTestColumn::CHANNEL && row == eTestRow::LOCKED);
    }

    std::vector<sHeader> mGroups;
    std::vector<sHeader> mChannels{{0, -1}, {1, -1}};
    std::vector<std::pair<eTestRow, int>> mRows{{eTestRow::SETTING, 0}, {eTestRow::SETTING, 1}};
    bool mNoColumns = false;

    using cSafesModelImpl::Nodes;

protected:
    bool CellExists(eTestColumn column, eTestRow row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        if (mNoColumns)
            return nullptr;
        tColumnHeader* root = Nodes().GetOrCreateColumnHeader(eTestColumn::ROOT, 0, "All", "Columns");
        std::map<int, tColumnHeader*> groups;
        for (const sHeader& group : mGroups)
        {
            groups[group.mNumber] = Nodes().GetOrCreateColumnHeader(
                eTestColumn::GROUP, group.mNumber, QStringLiteral("Group %1").arg(group.mNumber), "Group");
            (group.mParent < 0 ? root : groups[group.mParent])->AddChildHeader(groups[group.mNumber]);
        }
        for (const sHeader& channel : mChannels)
        {
            tColumnHeader* header = Nodes().GetOrCreateColumnHeader(
                eTestColumn::CHANNEL, channel.mNumber, QStringLiteral("Ch %1").arg(channel.mNumber), "Channel");
            (channel.mParent < 0 ? root : groups[channel.mParent])->AddChildHeader(header);
        }
        return root;
    }
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        tRowHeader* root = Nodes().GetOrCreateRowHeader(eTestRow::ROOT, 0, "All", "Rows");
        for (auto [type, number] : mRows)
            root->AddChildHeader(
                Nodes().GetOrCreateRowHeader(type, number, QStringLiteral("Setting %1").arg(number), "Setting"));
        return root;
    }
};

class SafesModelTest : public ::testing::Test
{
protected:
    void Rebuild() { mModel->Rebuild(mProxies, mHardware); }
    // Runs the deletions the rebuild handed to the event loop.
    static void DeleteLater() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Runs the posted recalculations, one tree level per pass.
    static void Settle()
    {
        for (int pass = 0; pass < 16; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, 0);
    }

    cSceneSafeCell* Cell(eTestColumn columnType, int column, eTestRow rowType, int row) const
    {
        return mSafes.GetCell(columnType, column, rowType, row);
    }
    // The cell of two headers found by their keys, whether leaf or not.
    cSceneSafeCell* AnyCell(eTestColumn columnType, int column, eTestRow rowType, int row) const
    {
        for (cSceneSafeCell* cell : mModel->GetCells())
        {
            const cSceneSafeHeader* c = cell->GetColumnHeader();
            const cSceneSafeHeader* r = cell->GetRowHeader();
            if (c->GetTypeByte() == UBYTE(columnType) && c->GetNumber() == column &&
                r->GetTypeByte() == UBYTE(rowType) && r->GetNumber() == row)
                return cell;
        }
        return nullptr;
    }

    cChannelProxyManager mProxies{nullptr, sMixerConfigurationSettings()};
    cSurfaceHardwareDiscoveryBase mHardware;
    cUISceneSafeManager mSafes;
    std::unique_ptr<cTestSafesModel> mModel = std::make_unique<cTestSafesModel>(&mSafes, nullptr);
};
} // namespace

// Two leaves under each root: four leaf cells, four of a root and a leaf, and
// the all cell of the two roots. The leaves are in the index, each cell's
// parents are the cells one header up, and existence follows the rule.
TEST_F(SafesModelTest, TwoByTwoGivesNineCells_TheLeavesIndexed)
{
    mModel->mRows = {{eTestRow::SETTING, 0}, {eTestRow::LOCKED, 0}};
    Rebuild();
    ASSERT_EQ(mModel->GetCells().size(), 9);
    EXPECT_EQ(mSafes.GetNumberOfLeafCells(), 4);
    cSceneSafeCell* all = mModel->allNode();
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->IsAll());
    EXPECT_EQ(all, AnyCell(eTestColumn::ROOT, 0, eTestRow::ROOT, 0));
    EXPECT_EQ(all->columnParentNode(), nullptr);
    EXPECT_EQ(all->rowParentNode(), nullptr);
    EXPECT_EQ(mModel->columns()->GetChildren().size(), 2);

    cSceneSafeCell* leaf = Cell(eTestColumn::CHANNEL, 1, eTestRow::SETTING, 0);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf, AnyCell(eTestColumn::CHANNEL, 1, eTestRow::SETTING, 0));
    EXPECT_EQ(leaf->columnParentNode(), AnyCell(eTestColumn::ROOT, 0, eTestRow::SETTING, 0));
    EXPECT_EQ(leaf->rowParentNode(), AnyCell(eTestColumn::CHANNEL, 1, eTestRow::ROOT, 0));
    EXPECT_EQ(AnyCell(eTestColumn::CHANNEL, 1, eTestRow::ROOT, 0)->columnParentNode(), all);
    EXPECT_EQ(AnyCell(eTestColumn::CHANNEL, 1, eTestRow::ROOT, 0)->rowParentNode(), nullptr);
    EXPECT_EQ(all->GetChildren().size(), 4);
    EXPECT_TRUE(leaf->exists());
    cSceneSafeCell* locked = Cell(eTestColumn::CHANNEL, 0, eTestRow::LOCKED, 0);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->exists());
    EXPECT_FALSE(locked->rowVisible());
    // A summing cell exists when a cell below does, once the event loop ran.
    Settle();
    EXPECT_TRUE(AnyCell(eTestColumn::CHANNEL, 0, eTestRow::ROOT, 0)->exists());
    EXPECT_FALSE(AnyCell(eTestColumn::ROOT, 0, eTestRow::LOCKED, 0)->exists());
    EXPECT_EQ(mModel->GetCellNameForHash(0), "Unknown");
    EXPECT_EQ(Cell(eTestColumn::ROOT, 0, eTestRow::ROOT, 0), nullptr);
}

// Deeper trees: a cell for every pair of headers, groups included, each
// summing up the cells one level below along its column and its row.
TEST_F(SafesModelTest, EveryPairOfHeadersHasItsCell)
{
    mModel->mGroups = {{0, -1}, {1, 0}};
    mModel->mChannels = {{0, 0}, {1, 1}, {2, 1}, {3, -1}};
    mModel->mRows = {{eTestRow::SETTING, 0}, {eTestRow::SETTING, 1}, {eTestRow::SETTING, 2}};
    Rebuild();
    // Columns: the root, two groups, four channels; rows: the root and three.
    EXPECT_EQ(mModel->GetCells().size(), 7 * 4);
    EXPECT_EQ(mSafes.GetNumberOfLeafCells(), 4 * 3);
    cSceneSafeCell* group = AnyCell(eTestColumn::GROUP, 1, eTestRow::SETTING, 2);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetChildren().size(), 2);
    EXPECT_EQ(group->columnParentNode(), AnyCell(eTestColumn::GROUP, 0, eTestRow::SETTING, 2));
    EXPECT_EQ(Cell(eTestColumn::CHANNEL, 2, eTestRow::SETTING, 2)->columnParentNode(), group);
    // The headers know their place among the lines: groups start folded.
    auto* group0 = static_cast<cSceneSafeHeader*>(mModel->columns()->GetChildren().at(0));
    EXPECT_EQ(group0->rowCount(), 1);
    EXPECT_EQ(static_cast<cSceneSafeHeader*>(mModel->columns()->GetChildren().at(1))->offset(), 1);
    group0->setFolded(false);
    group0->GetChildHeaders().at(0)->setFolded(false); // group 1, made before the channels
    EXPECT_EQ(group0->offset(), 0);
    EXPECT_EQ(group0->rowCount(), 3);
    EXPECT_EQ(static_cast<cSceneSafeHeader*>(mModel->columns()->GetChildren().at(1))->offset(), 3);
}

// An unchanged rebuild keeps every header and cell object, clears every
// orphan mark and still tells the matrix.
TEST_F(SafesModelTest, AnUnchangedRebuildKeepsEveryObject)
{
    mModel->mGroups = {{0, -1}};
    mModel->mChannels = {{0, 0}, {1, 0}, {2, -1}};
    Rebuild();
    std::vector<QPointer<QObject>> before;
    for (QObject* child : mModel->children())
        before.emplace_back(child);
    const QVector<cSceneSafeCell*> cells = mModel->GetCells();

    QSignalSpy columns(mModel.get(), &cSafesModel::columnsChanged);
    QSignalSpy rows(mModel.get(), &cSafesModel::rowsChanged);
    QSignalSpy cellsChanged(mModel.get(), &cSafesModel::cellsChanged);
    QSignalSpy all(mModel.get(), &cSafesModel::allNodeChanged);
    Rebuild();
    DeleteLater();
    EXPECT_EQ(mModel->GetCells(), cells);
    EXPECT_EQ(mModel->children().size(), int(before.size()));
    for (const QPointer<QObject>& object : before)
    {
        ASSERT_FALSE(object.isNull());
        EXPECT_FALSE(static_cast<cSceneSafeNode*>(object.data())->IsOrphan());
    }
    EXPECT_EQ(columns.count(), 1);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(cellsChanged.count(), 1);
    EXPECT_EQ(all.count(), 1);
}

// A column that leaves the configuration goes, with every cell of its column
// and their index entries; the others stay.
TEST_F(SafesModelTest, ARemovedColumnDeletesItsCellsAndIndexEntries)
{
    Rebuild();
    cSceneSafeCell* kept = Cell(eTestColumn::CHANNEL, 0, eTestRow::SETTING, 1);
    QPointer<cSceneSafeHeader> header = Cell(eTestColumn::CHANNEL, 1, eTestRow::SETTING, 0)->GetColumnHeader();
    std::vector<QPointer<cSceneSafeCell>> column{Cell(eTestColumn::CHANNEL, 1, eTestRow::SETTING, 0),
                                                 Cell(eTestColumn::CHANNEL, 1, eTestRow::SETTING, 1),
                                                 AnyCell(eTestColumn::CHANNEL, 1, eTestRow::ROOT, 0)};
    cSceneSafeNode* rootCell = AnyCell(eTestColumn::ROOT, 0, eTestRow::SETTING, 0);

    mModel->mChannels = {{0, -1}};
    Rebuild();
    // Out of the index and the matrix at once, deleted through the event loop.
    EXPECT_EQ(Cell(eTestColumn::CHANNEL, 1, eTestRow::SETTING, 0), nullptr);
    EXPECT_EQ(Cell(eTestColumn::CHANNEL, 1, eTestRow::SETTING, 1), nullptr);
    EXPECT_EQ(mSafes.GetNumberOfLeafCells(), 2);
    EXPECT_EQ(mModel->GetCells().size(), 6);
    EXPECT_EQ(rootCell->GetChildren().size(), 1);
    EXPECT_EQ(mModel->columns()->GetChildren().size(), 1);
    DeleteLater();
    EXPECT_TRUE(header.isNull());
    for (const QPointer<cSceneSafeCell>& cell : column)
        EXPECT_TRUE(cell.isNull());
    EXPECT_EQ(Cell(eTestColumn::CHANNEL, 0, eTestRow::SETTING, 1), kept);
    EXPECT_EQ(mModel->GetNodeTables().GetNumberOfColumnHeaders(), 2);
}

// A header that moves to another group takes its cells along: they sum up
// into the new group's cells and leave the former parent's.
TEST_F(SafesModelTest, AHeaderMovedToAGroupMovesItsCells)
{
    mModel->mGroups = {{0, -1}};
    mModel->mChannels = {{0, 0}, {1, -1}};
    Rebuild();
    cSceneSafeCell* moved = Cell(eTestColumn::CHANNEL, 1, eTestRow::SETTING, 0);
    cSceneSafeNode* formerParent = moved->columnParentNode();
    ASSERT_EQ(formerParent, AnyCell(eTestColumn::ROOT, 0, eTestRow::SETTING, 0));

    mModel->mChannels = {{0, 0}, {1, 0}};
    Rebuild();
    DeleteLater();
    EXPECT_EQ(Cell(eTestColumn::CHANNEL, 1, eTestRow::SETTING, 0), moved);
    cSceneSafeNode* group = AnyCell(eTestColumn::GROUP, 0, eTestRow::SETTING, 0);
    EXPECT_EQ(moved->columnParentNode(), group);
    EXPECT_TRUE(group->GetChildren().contains(moved));
    EXPECT_FALSE(formerParent->GetChildren().contains(moved));
    EXPECT_EQ(formerParent->GetChildren(), QList<cSceneSafeNode*>{group});
}

// Folding a group hides the lines below it, and the cells say so.
TEST_F(SafesModelTest, FoldingAGroupHidesTheLinesBelowIt)
{
    mModel->mGroups = {{0, -1}};
    mModel->mChannels = {{0, 0}, {1, -1}};
    Rebuild();
    cSceneSafeCell* inGroup = Cell(eTestColumn::CHANNEL, 0, eTestRow::SETTING, 0);
    cSceneSafeCell* outside = Cell(eTestColumn::CHANNEL, 1, eTestRow::SETTING, 0);
    auto* group = static_cast<cSceneSafeHeader*>(mModel->columns()->GetChildren().at(0));
    EXPECT_FALSE(inGroup->columnVisible()) << "groups start folded";
    group->setFolded(false);
    EXPECT_TRUE(inGroup->columnVisible());
    EXPECT_TRUE(inGroup->rowVisible());
    QSignalSpy changed(inGroup, &cSceneSafeCell::columnVisibleChanged);
    group->setFolded(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(inGroup->columnVisible());
    EXPECT_TRUE(outside->columnVisible());
    // The all cell's roots have no parent header: never a line of their own.
    EXPECT_FALSE(mModel->allNode()->columnVisible());
}

// A header number takes seven bits of its key: 128 would be the next type's
// number 0. Such a header is refused with a trace, and the header it would
// have shadowed is made as itself.
TEST_F(SafesModelTest, AHeaderNumberOf128IsRefused)
{
    static_assert(SceneSafeKeys::HashHeaderData(0, 127) + 1 == SceneSafeKeys::HashHeaderData(1, 0),
                  "numbers run into the next type");
    cTraceCapture trace;
    EXPECT_EQ(mModel->Nodes().GetOrCreateColumnHeader(eTestColumn::ROOT, 128, "Too far", "Column"), nullptr);
    EXPECT_TRUE(trace.Contains("number 128"));
    auto* group = mModel->Nodes().GetOrCreateColumnHeader(eTestColumn::GROUP, 0, "Group 0", "Group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetType(), eTestColumn::GROUP);
    EXPECT_EQ(group->GetNumber(), 0);
    EXPECT_NE(mModel->Nodes().GetOrCreateColumnHeader(eTestColumn::ROOT, 127, "Last", "Column"), nullptr);
    EXPECT_EQ(mModel->Nodes().GetOrCreateColumnHeader(eTestColumn::ROOT, -1, "Before", "Column"), nullptr);
}

// A rebuild that finds no all cell keeps the one it had while it lives, and
// reads null once it is deleted, not a freed cell.
TEST_F(SafesModelTest, TheAllCellReadsNullOnceDeleted)
{
    Rebuild();
    QPointer<cSceneSafeCell> all = mModel->allNode();
    ASSERT_FALSE(all.isNull());
    mModel->mNoColumns = true;
    cTraceCapture trace;
    Rebuild();
    EXPECT_TRUE(trace.Contains("All cell not found"));
    EXPECT_EQ(mModel->GetCells().size(), 0);
    EXPECT_EQ(mSafes.GetNumberOfLeafCells(), 0);
    DeleteLater();
    EXPECT_TRUE(all.isNull());
    EXPECT_EQ(mModel->allNode(), nullptr);
}

// A deleted model takes its cells out of the index.
TEST_F(SafesModelTest, ADeletedModelLeavesTheIndex)
{
    Rebuild();
    ASSERT_EQ(mSafes.GetNumberOfLeafCells(), 4);
    mModel.reset();
    EXPECT_EQ(mSafes.GetNumberOfLeafCells(), 0);
    EXPECT_EQ(mSafes.GetCell(eTestColumn::CHANNEL, 0, eTestRow::SETTING, 0), nullptr);
}

// The manager: thirteen models in the order of the tabs, rebuilt on a mixer
// change that is not a show's restore and on an input change.
TEST(SafesModelManager, ThirteenModelsInTabOrder_RebuiltOnConfigurationChanges)
{
    int asked = 0;
    cSafesModelManager::sSources sources;
    sources.mMixer = [&asked] {
        ++asked;
        return sMixerConfigurationSettings::Default();
    };
    cSafesModelManager manager(sources);
    EXPECT_EQ(asked, 1);
    const QStringList names{"Inputs",   "Mixes", "FX Units",      "FX Sends", "FX Returns", "DCAs", "Mute Groups",
                            "SoftKeys", "MIDI",  "Lumbra&Fennix", "Skarn",    "Preamps",    "Other"};
    ASSERT_EQ(manager.GetModels()->count(), names.size());
    for (int i = 0; i < names.size(); ++i)
    {
        cSafesModel* model = manager.GetModels()->at(i);
        EXPECT_EQ(model->name(), names[i]);
        EXPECT_EQ(model->objectName(), "cSafesModel " + names[i]);
        EXPECT_EQ(model->shouldShow(), names[i] != "Preamps");
    }
    EXPECT_EQ(manager.GetSceneSafeManager()->GetMixerConfiguration().mNumberOfMonoAuxes,
              sMixerConfigurationSettings::Default().mNumberOfMonoAuxes);

    QSignalSpy rebuilt(manager.GetModels()->at(0), &cSafesModel::cellsChanged);
    manager.MixerConfigChanged(true);
    EXPECT_EQ(rebuilt.count(), 0);
    manager.MixerConfigChanged(false);
    manager.InputConfigChanged();
    EXPECT_EQ(rebuilt.count(), 2);
    EXPECT_EQ(asked, 3);
}
