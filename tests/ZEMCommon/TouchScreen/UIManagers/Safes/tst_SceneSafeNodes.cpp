#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using eOn = cSceneSafeNode::eSceneSafeOn;
constexpr eOn On = cSceneSafeNode::On;
constexpr eOn Partial = cSceneSafeNode::Partial;
constexpr eOn Off = cSceneSafeNode::Off;

// Runs the posted recalculations level by level: a change climbs one level
// per pass, and no tree here is deeper than a few levels.
void Settle()
{
    for (int pass = 0; pass < 16; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, 0);
}

// Counts the recalculation events a node receives, by type.
class cEventCounter : public QObject
{
public:
    explicit cEventCounter(QObject* watched) { watched->installEventFilter(this); }
    int Count(cSceneSafeNode::eEventType bit) const { return mCounts[bit]; }
    int Total() const
    {
        int total = 0;
        for (int count : mCounts)
            total += count;
        return total;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const int bit = int(event->type()) - cSceneSafeNode::cEventTypeBase;
        if (bit > 0 && bit < 256)
            ++mCounts[bit];
        return false;
    }

private:
    int mCounts[256] = {};
};

// Leaves under one parent of the orientation; the parent aggregates them.
struct sFamily
{
    sFamily(const std::vector<std::pair<eOn, bool>>& leaves)
    {
        QList<cSceneSafeNode*> children;
        for (auto [value, exists] : leaves)
        {
            mLeaves.push_back(std::make_unique<cSceneSafeNode>(QStringLiteral("leaf"), exists));
            mLeaves.back()->setOnGS(value);
            children.append(mLeaves.back().get());
        }
        mParent = std::make_unique<cSceneSafeNode>(QStringLiteral("parent"), children, cSceneSafeNode::Row);
        Settle();
    }
    std::vector<std::unique_ptr<cSceneSafeNode>> mLeaves;
    std::unique_ptr<cSceneSafeNode> mParent;
};
} // namespace

TEST(SceneSafeNode, AppendAndToggleTables)
{
    struct sAppend
    {
        eOn a, b, result;
    };
    for (const sAppend& row : std::vector<sAppend>{{On, On, On},
                                                   {Off, Off, Off},
                                                   {On, Off, Partial},
                                                   {Off, On, Partial},
                                                   {Partial, On, Partial},
                                                   {Off, Partial, Partial},
                                                   {Partial, Partial, Partial}})
        EXPECT_EQ(cSceneSafeNode::Append(row.a, row.b), row.result) << row.a << " " << row.b;

    for (auto [from, to] : std::vector<std::pair<eOn, eOn>>{{Partial, On}, {On, Off}, {Off, On}})
    {
        for (auto aspect : {cSceneSafeNode::GlobalSafe, cSceneSafeNode::RecallFilter, cSceneSafeNode::UpdateFilter})
        {
            cSceneSafeNode node(QStringLiteral("n"), true);
            node.SetOn(aspect, from);
            node.ToggleOn(aspect);
            EXPECT_EQ(node.GetOn(aspect), to) << from << " aspect " << aspect;
        }
    }
    // The aspects are independent, and every node starts Off.
    cSceneSafeNode node(QStringLiteral("n"), true);
    node.toggleOnRF();
    EXPECT_EQ(node.onRF(), On);
    EXPECT_EQ(node.onGS(), Off);
    EXPECT_EQ(node.onUF(), Off);
}

// Aggregation skips children that do not exist; with none existing the
// parent is Off and does not exist.
TEST(SceneSafeNode, AggregatesExistingChildrenOnly)
{
    struct sCase
    {
        std::vector<std::pair<eOn, bool>> mLeaves;
        eOn mValue;
        bool mExists;
    };
    const std::vector<sCase> cases{
        {{{On, true}, {Off, true}}, Partial, true},       {{{On, true}, {Off, false}}, On, true},
        {{{On, true}, {On, true}, {On, true}}, On, true}, {{{Off, true}, {Off, true}}, Off, true},
        {{{On, false}, {On, false}}, Off, false},         {{{Off, true}, {On, true}, {Off, true}}, Partial, true},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        sFamily family(cases[i].mLeaves);
        EXPECT_EQ(family.mParent->onGS(), cases[i].mValue) << "case " << i;
        EXPECT_EQ(family.mParent->exists(), cases[i].mExists) << "case " << i;
        EXPECT_EQ(family.mParent->onRF(), Off) << "case " << i;
        EXPECT_EQ(family.mParent->GetPendingEvents(), 0u);
    }
}

// A leaf keeps its own value and flag when a recalculation reaches it.
TEST(SceneSafeNode, ALeafKeepsItsValueOnARecalculation)
{
    cSceneSafeNode leaf(QStringLiteral("leaf"), true);
    leaf.setOnUF(On);
    for (auto bit : {cSceneSafeNode::RecalcExists, cSceneSafeNode::RecalcUF})
        cSceneSafeNode::queuedInvoke(&leaf, bit);
    Settle();
    EXPECT_EQ(leaf.onUF(), On);
    EXPECT_TRUE(leaf.exists());
}

// A value pushed down reaches existing children only; existence reaches
// every node below. An unchanged value emits and posts nothing.
TEST(SceneSafeNode, SettingRunsDownToExistingChildren)
{
    sFamily family({{Off, true}, {Off, false}, {Off, true}});
    cSceneSafeNode grand(QStringLiteral("top"), {family.mParent.get()}, cSceneSafeNode::Column);
    Settle();

    grand.setOnGS(On);
    EXPECT_EQ(family.mParent->onGS(), On);
    EXPECT_EQ(family.mLeaves[0]->onGS(), On);
    EXPECT_EQ(family.mLeaves[1]->onGS(), Off);
    EXPECT_EQ(family.mLeaves[2]->onGS(), On);
    Settle();
    EXPECT_EQ(grand.onGS(), On);

    QSignalSpy changed(family.mLeaves[0].get(), &cSceneSafeNode::onGSChanged);
    cEventCounter posted(family.mParent.get());
    family.mLeaves[0]->setOnGS(On);
    Settle();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(posted.Total(), 0);

    grand.setExists(false);
    for (const auto& leaf : family.mLeaves)
        EXPECT_FALSE(leaf->exists());
    EXPECT_FALSE(family.mParent->exists());
}

// Twins paired both ways take each other's value once and stop; a node in a
// twin set and its shared twin carry values both ways; existence too.
TEST(SceneSafeNode, TwinsCarryValuesOnceEachWay)
{
    cSceneSafeNode a(QStringLiteral("a"), true);
    cSceneSafeNode b(QStringLiteral("b"), true);
    a.setUniqueTwin(&b);
    b.setUniqueTwin(&a);
    QSignalSpy onA(&a, &cSceneSafeNode::onRFChanged);
    QSignalSpy onB(&b, &cSceneSafeNode::onRFChanged);
    a.setOnRF(On);
    EXPECT_EQ(b.onRF(), On);
    EXPECT_EQ(onA.count(), 1);
    EXPECT_EQ(onB.count(), 1);

    cSceneSafeNode socket(QStringLiteral("socket"), true);
    cSceneSafeNode left(QStringLiteral("left"), true);
    cSceneSafeNode right(QStringLiteral("right"), true);
    for (cSceneSafeNode* channel : {&left, &right})
    {
        channel->setUniqueTwin(&socket);
        socket.addTwin(channel);
    }
    left.setOnGS(On);
    EXPECT_EQ(socket.onGS(), On);
    EXPECT_EQ(right.onGS(), On);
    socket.setExists(false);
    EXPECT_FALSE(left.exists());
    EXPECT_FALSE(right.exists());

    // A destroyed twin leaves the set and reads null.
    {
        cSceneSafeNode gone(QStringLiteral("gone"), true);
        gone.setUniqueTwin(&socket);
        socket.addTwin(&gone);
    }
    EXPECT_EQ(socket.GetTwins().size(), 2);
    right.setUniqueTwin(nullptr);
    EXPECT_EQ(socket.GetTwins().size(), 1);
}

// Ten children changed in one pass cost their parent one event per aspect.
// The numbers of the enumerations QML reads, and of the posted events: 1000
// plus the event's bit, as a change of a child posts it to its parent.
TEST(SceneSafeNode, EnumerationsAndEventTypesHaveTheirNumbers)
{
    EXPECT_EQ(int(cSceneSafeNode::On), 0);
    EXPECT_EQ(int(cSceneSafeNode::Partial), 1);
    EXPECT_EQ(int(cSceneSafeNode::Off), 2);
    EXPECT_EQ(int(cSceneSafeNode::GlobalSafe), 0);
    EXPECT_EQ(int(cSceneSafeNode::RecallFilter), 1);
    EXPECT_EQ(int(cSceneSafeNode::UpdateFilter), 2);
    EXPECT_EQ(int(cSceneSafeNode::Column), 0);
    EXPECT_EQ(int(cSceneSafeNode::Row), 1);
    const std::pair<cSceneSafeNode::eEventType, int> bits[] = {
        {cSceneSafeNode::RecalcRF, 1},     {cSceneSafeNode::RecalcGS, 2},     {cSceneSafeNode::RecalcUF, 4},
        {cSceneSafeNode::RecalcExists, 8}, {cSceneSafeNode::CopyRF, 16},      {cSceneSafeNode::CopyGS, 32},
        {cSceneSafeNode::CopyUF, 64},      {cSceneSafeNode::CopyExists, 128},
    };
    for (auto [bit, value] : bits)
        EXPECT_EQ(int(bit), value);

    sFamily family({{Off, true}});
    std::vector<int> types;
    struct cTypes : QObject
    {
        std::vector<int>* mTypes;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() >= QEvent::User)
                mTypes->push_back(int(event->type()));
            return false;
        }
    } filter;
    filter.mTypes = &types;
    family.mParent->installEventFilter(&filter);
    family.mLeaves[0]->setOnGS(On);
    family.mLeaves[0]->setOnUF(On);
    Settle();
    EXPECT_EQ(types, (std::vector<int>{1002, 1004}));
}

TEST(SceneSafeNode, TenChangesPostOneEventPerParent)
{
    std::vector<std::pair<eOn, bool>> leaves(10, {Off, true});
    sFamily family(leaves);
    cEventCounter posted(family.mParent.get());
    for (const auto& leaf : family.mLeaves)
        leaf->setOnRF(On);
    Settle();
    EXPECT_EQ(posted.Count(cSceneSafeNode::RecalcRF), 1);
    EXPECT_EQ(posted.Total(), 1);
    EXPECT_EQ(family.mParent->onRF(), On);
}

// The room a build's many recalculations took goes once they are delivered.
TEST(SceneSafeNode, TheQueuesRoomForABuildGoesWithItsRecalculations)
{
    std::vector<std::unique_ptr<cSceneSafeNode>> nodes;
    for (int i = 0; i < 20000; ++i)
    {
        nodes.push_back(std::make_unique<cSceneSafeNode>(QStringLiteral("leaf"), true));
        cSceneSafeNode::queuedInvoke(nodes.back().get(), cSceneSafeNode::RecalcRF);
    }
    EXPECT_GE(cSceneSafeNode::GetRecalculationRoom(), std::size_t(20000));
    Settle();
    EXPECT_EQ(nodes.back()->GetPendingEvents(), 0u);
    EXPECT_LE(cSceneSafeNode::GetRecalculationRoom(), std::size_t(1024));
}

// A node deleted with recalculations still posted for it receives none of
// them, and the others' still arrive once each, in one pass, also when a
// recalculation on the way deletes it and delivers the rest itself (a
// holder of models going from a slot).
TEST(SceneSafeNode, PostedRecalculationsOutliveDeletionsOnTheWay)
{
    sFamily first({{On, true}});
    sFamily second({{Off, true}});
    cSceneSafeNode doomedLeaf(QStringLiteral("leaf"), true);
    auto doomed = std::make_unique<cSceneSafeNode>(QStringLiteral("doomed"), QList<cSceneSafeNode*>{&doomedLeaf},
                                                   cSceneSafeNode::Row);
    cEventCounter posted(second.mParent.get());
    QObject::connect(first.mParent.get(), &cSceneSafeNode::onGSChanged, first.mParent.get(), [&doomed] {
        doomed.reset();
        cSceneSafeNode::DeliverPostedRecalculations();
    });
    first.mLeaves[0]->setOnGS(Off);
    doomedLeaf.setOnGS(On);
    second.mLeaves[0]->setOnGS(On);
    QCoreApplication::sendPostedEvents(nullptr, 0);
    EXPECT_EQ(first.mParent->onGS(), Off);
    EXPECT_EQ(second.mParent->onGS(), On);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(doomedLeaf.rowParentNode(), nullptr);
    Settle();
    EXPECT_EQ(posted.Total(), 1);
    EXPECT_EQ(second.mParent->GetPendingEvents(), 0u);
}

// addChild of a child posts nothing; removeChild of a non-child still posts
// the four recalculations, in order.
TEST(SceneSafeNode, AddAndRemoveChildQueueTheRecalculations)
{
    sFamily family({{On, true}});
    cSceneSafeNode stranger(QStringLiteral("stranger"), true);
    cEventCounter posted(family.mParent.get());
    family.mParent->addChild(family.mLeaves[0].get());
    Settle();
    EXPECT_EQ(posted.Total(), 0);

    family.mParent->removeChild(&stranger);
    EXPECT_EQ(family.mParent->GetPendingEvents(), quint32(cSceneSafeNode::RecalcExists | cSceneSafeNode::RecalcRF |
                                                          cSceneSafeNode::RecalcGS | cSceneSafeNode::RecalcUF));
    Settle();
    // The exists recalculation handles all four; the three after it are stale.
    EXPECT_EQ(posted.Total(), 4);
    EXPECT_EQ(family.mParent->GetChildren().size(), 1);
    EXPECT_EQ(family.mParent->onGS(), On);
}

// A cell informs the cells above it and both its headers.
TEST(SceneSafeNode, ACellInformsItsHeadersAndParentCells)
{
    cSceneSafeColumnHeader column(QStringLiteral("C"), QStringLiteral("Column"), 2, 0);
    cSceneSafeRowHeader row(QStringLiteral("R"), QStringLiteral("Row"), 3, 1);
    cSceneSafeCell cell(&column, &row, true);
    cSceneSafeCell rowParent(&column, nullptr, {&cell}, cSceneSafeNode::Row);
    column.AddCell(&cell);
    row.AddCell(&cell);
    Settle();
    cell.setOnGS(On);
    EXPECT_TRUE(column.GetPendingEvents() & cSceneSafeNode::RecalcGS);
    EXPECT_TRUE(row.GetPendingEvents() & cSceneSafeNode::RecalcGS);
    EXPECT_TRUE(rowParent.GetPendingEvents() & cSceneSafeNode::RecalcGS);
    Settle();
    EXPECT_EQ(column.onGS(), On);
    EXPECT_EQ(row.onGS(), On);
    EXPECT_EQ(rowParent.onGS(), On);
    EXPECT_EQ(cell.columnHeader(), &column);
}

// A line holds each of its own cells once: adding again or taking away a cell
// of other headers posts nothing; a header that goes lets its cells go from
// its line, and the other header's line keeps them.
TEST(SceneSafeHeader, ALineHoldsItsOwnCellsOnce)
{
    cSceneSafeColumnHeader column(QStringLiteral("C"), QStringLiteral("Column"), 2, 0);
    cSceneSafeColumnHeader other(QStringLiteral("O"), QStringLiteral("Other"), 2, 1);
    auto row = std::make_unique<cSceneSafeRowHeader>(QStringLiteral("R"), QStringLiteral("Row"), 3, 1);
    cSceneSafeCell cell(&column, row.get(), true);
    column.AddCell(&cell);
    row->AddCell(&cell);
    Settle();
    cEventCounter posted(&column);
    column.AddCell(&cell);
    other.AddCell(&cell);
    other.RemoveCell(&cell);
    Settle();
    EXPECT_EQ(posted.Total(), 0);
    EXPECT_EQ(column.GetCells(), QList<cSceneSafeNode*>{&cell});
    EXPECT_TRUE(other.GetCells().isEmpty());

    row.reset();
    EXPECT_EQ(column.GetCells(), QList<cSceneSafeNode*>{&cell});
    column.RemoveCell(&cell);
    EXPECT_TRUE(column.GetCells().isEmpty());
    EXPECT_EQ(column.GetPendingEvents(), quint32(cSceneSafeNode::RecalcExists | cSceneSafeNode::RecalcRF |
                                                 cSceneSafeNode::RecalcGS | cSceneSafeNode::RecalcUF));
    column.AddCell(&cell);
    EXPECT_EQ(column.GetCells(), QList<cSceneSafeNode*>{&cell});
    Settle();
}

// A header's visibility change reaches each cell on it once, on the side the
// header is on; a deleted cell is told no more.
TEST(SceneSafeNode, CellsHearTheirHeadersVisibility)
{
    cSceneSafeColumnHeader column(QStringLiteral("C"), QStringLiteral("Column"), 2, 0);
    cSceneSafeRowHeader row(QStringLiteral("R"), QStringLiteral("Row"), 3, 1);
    cSceneSafeCell kept(&column, &row, true);
    auto gone = std::make_unique<cSceneSafeCell>(&column, &row, true);
    QSignalSpy columnSide(&kept, &cSceneSafeCell::columnVisibleChanged);
    QSignalSpy rowSide(&kept, &cSceneSafeCell::rowVisibleChanged);
    QSignalSpy goneColumnSide(gone.get(), &cSceneSafeCell::columnVisibleChanged);
    QSignalSpy header(&column, &cSceneSafeHeader::allUnfoldedOrRootChanged);
    column.UpdateVisible();
    EXPECT_EQ(columnSide.count(), 1);
    EXPECT_EQ(rowSide.count(), 0);
    EXPECT_EQ(goneColumnSide.count(), 1);
    EXPECT_EQ(header.count(), 1);
    gone.reset();
    row.UpdateVisible();
    column.UpdateVisible();
    EXPECT_EQ(rowSide.count(), 1);
    EXPECT_EQ(columnSide.count(), 2);
}

namespace
{
// A root column header over leaves and groups of leaves, linked and laid out.
struct sLayout
{
    // groups[i]: how many leaves header i holds (0: a leaf itself).
    explicit sLayout(const std::vector<int>& groups)
    {
        for (int size : groups)
        {
            auto* header = new cSceneSafeColumnHeader(QStringLiteral("H"), QStringLiteral("Header"), 1,
                                                      static_cast<unsigned char>(mTop.size()), &mRoot);
            mRoot.AddChildHeader(header);
            mTop.push_back(header);
            for (int leaf = 0; leaf < size; ++leaf)
                header->AddChildHeader(new cSceneSafeColumnHeader(QStringLiteral("L"), QStringLiteral("Leaf"), 2,
                                                                  static_cast<unsigned char>(leaf), header));
        }
        mRoot.SetupSiblings();
        mRoot.RecalculateOffsets();
    }
    cSceneSafeColumnHeader mRoot{QStringLiteral("All"), QStringLiteral("Columns"), 0, 0};
    std::vector<cSceneSafeColumnHeader*> mTop;
};
} // namespace

TEST(SceneSafeHeader, LaysOutLeavesAndFoldsGroups)
{
    sLayout three({0, 0, 0});
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(three.mTop[i]->offset(), i);
        EXPECT_EQ(three.mTop[i]->rowCount(), 1);
    }
    EXPECT_EQ(three.mRoot.rowCount(), 3);
    // A leaf does not fold.
    QSignalSpy folded(three.mTop[0], &cSceneSafeHeader::foldedChanged);
    three.mTop[0]->toggleFolded();
    EXPECT_EQ(folded.count(), 0);
    EXPECT_TRUE(three.mTop[0]->folded());

    // Four leaves, then an unfolded group of two at line 4, then a leaf.
    sLayout grouped({0, 0, 0, 0, 2, 0});
    cSceneSafeColumnHeader* group = grouped.mTop[4];
    EXPECT_EQ(group->rowCount(), 1) << "groups start folded";
    group->setFolded(false);
    const QList<cSceneSafeHeader*> leaves = group->GetChildHeaders();
    EXPECT_EQ(group->offset(), 4);
    EXPECT_EQ(group->rowCount(), 2);
    EXPECT_EQ(leaves[0]->offset(), 4);
    EXPECT_EQ(leaves[1]->offset(), 5);
    EXPECT_EQ(grouped.mTop[5]->offset(), 6);
    EXPECT_EQ(grouped.mRoot.rowCount(), 7);
    EXPECT_TRUE(leaves[0]->visible());

    QSignalSpy changed(leaves[1], &cSceneSafeHeader::allUnfoldedOrRootChanged);
    group->toggleFolded();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(group->offset(), 4);
    EXPECT_EQ(leaves[0]->offset(), 4);
    EXPECT_EQ(leaves[1]->offset(), 4);
    EXPECT_EQ(group->rowCount(), 1);
    EXPECT_EQ(grouped.mTop[5]->offset(), 5);
    EXPECT_EQ(grouped.mRoot.rowCount(), 6);
    EXPECT_FALSE(leaves[0]->visible());
    EXPECT_TRUE(group->visible());
}

TEST(SceneSafeKeys, HeaderAndCellKeys)
{
    struct sKey
    {
        unsigned char mType, mOffset;
        quint32 mKey;
    };
    for (const sKey& row : std::vector<sKey>{{0, 0, 1}, {3, 5, 390}, {255, 255, 32896}, {1, 0, 129}, {0, 128, 129}})
        EXPECT_EQ(SceneSafeKeys::HashHeaderData(row.mType, row.mOffset), row.mKey)
            << int(row.mType) << "," << int(row.mOffset);

    // By 31 bits, not 32.
    EXPECT_EQ(SceneSafeKeys::HashHeaderPair(390, 1), 390ull * (1ull << 31) + 1);
    cSceneSafeColumnHeader column(QStringLiteral("C"), QStringLiteral("Column"), 3, 5);
    cSceneSafeRowHeader row(QStringLiteral("R"), QStringLiteral("Row"), 0, 0);
    EXPECT_EQ(SceneSafeKeys::HashHeaderPair(&column, &row), 390ull * (1ull << 31) + 1);

    for (auto [input, group] : std::vector<std::pair<int, int>>{{0, 0}, {11, 0}, {12, 1}, {127, 10}, {255, 21}})
        EXPECT_EQ(SceneSafeKeys::GetInputRowGrouping(static_cast<unsigned char>(input)), group) << input;
}

TEST(SceneSafeNode, DebugInfoNamesChildrenAndParents)
{
    cSceneSafeNode leaf(QStringLiteral("leaf"), true);
    EXPECT_EQ(leaf.debugInfo(), "leaf:\n\tColumnParent: \n\tRowParent: ");
    cSceneSafeNode other(QStringLiteral("other"), true);
    cSceneSafeNode parent(QStringLiteral("parent"), {&leaf, &other}, cSceneSafeNode::Column);
    EXPECT_EQ(parent.debugInfo(), "parent:\n\tChildren:\n\t\tleaf\n\t\tother\n\tColumnParent: \n\tRowParent: ");
    EXPECT_EQ(leaf.debugInfo(), "leaf:\n\tColumnParent: parent\n\tRowParent: ");
}
