/*
 * Rebuilds a category's matrix by marking everything orphan, letting the new trees claim what they
 * still use and deleting the rest. Rebuild compares the resulting trees with the last ones and
 * runs CreateModel when they differ; that makes leaf cells from pairs of leaf headers, and each
 * cell then asks for its parents up to the all cell. Cells live in mCellTable by key, with mCells
 * as the sorted list derived from it. GiveBackTrees empties the model and saves its leaf states
 * and unfolded headers, which RestoreKept puts back at the end of the next Rebuild.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelBase.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

#include <algorithm>
#include <typeindex>
#include <utility>
#include <vector>

namespace
{
// The column comes first, and swapping the two gives another key: column key 2 with row key 1
// gives 2 x 2^31 + 1. Summing cells are keyed the same way, by their group headers.
qulonglong SafesCellKey(const cSceneSafeHeader* column, const cSceneSafeHeader* row)
{
    return SceneSafeKeys::HashHeaderPair(column->GetHeaderKey(), row->GetHeaderKey());
}
} // namespace

cSafesModelBase::cSafesModelBase(const QString& name, cUISceneSafeManager* manager, QObject* parent)
    : cSafesModel(parent)
    , mName(name)
    , mTables(this)
    , mSceneSafeManager(manager)
{
    setObjectName(QStringLiteral("cSafesModel %1").arg(name));
}

// The order matters: nodes are retired first, then the cells leave the manager's index while the
// table can still be walked, and the trees are deleted last.
cSafesModelBase::~cSafesModelBase()
{
    // Every node goes with the model: none is recalculated any more, and the
    // ones still posted are taken out of the queue together.
    if (!mNodesRetired)
        cSceneSafeNode::RetireAndDeliver(findChildren<cSceneSafeNode*>());
    // The cells and headers go with the model as its children; the index
    // must not outlive them.
    if (mSceneSafeManager && mIndexedAs)
    {
        // mIndexedAs is unset until the first IndexCells, so a model that was never filled skips
        // this.
        for (auto held = mCellTable.cbegin(); held != mCellTable.cend(); ++held)
            mSceneSafeManager->RemoveLeafCell(*mIndexedAs, held.key().mKey, held.value());
    }
    // The trees go from their roots down, each group before the headers
    // below it.
    for (cSceneSafeHeader* root :
         {static_cast<cSceneSafeHeader*>(mRowRoot.data()), static_cast<cSceneSafeHeader*>(mColumnRoot.data())})
    {
        if (!root)
            continue;
        // The list grows while it is walked, parents before children. The QPointers turn null if
        // deleting one header takes another along, and deleting null does nothing.
        QList<QPointer<cSceneSafeHeader>> tree{root};
        for (int next = 0; next < tree.size(); ++next)
        {
            if (tree[next])
            {
                for (cSceneSafeHeader* child : tree[next]->GetChildHeaders())
                    tree.append(child);
            }
        }
        for (const QPointer<cSceneSafeHeader>& header : qAsConst(tree))
            delete header.data();
    }
}

QList<QObject*> cSafesModelBase::cells() const
{
    QList<QObject*> cells;
    cells.reserve(mCells.size());
    for (cSceneSafeCell* cell : mCells)
        cells.append(cell);
    return cells;
}

cSceneSafeNode* cSafesModelBase::columns() const
{
    return mColumnRoot.data();
}

cSceneSafeNode* cSafesModelBase::rows() const
{
    return mRowRoot.data();
}

cSceneSafeCell* cSafesModelBase::allNode() const
{
    return mAllCell.data();
}

QString cSafesModelBase::GetCellNameForHash(qulonglong key) const
{
    // A missing key yields a null pointer, the default value of the hash.
    const cSceneSafeCell* cell = mCellTable.value({key});
    return cell ? cell->name() : QStringLiteral("Unknown");
}

cSceneSafeCell* cSafesModelBase::GetCell(const cSceneSafeColumnHeader* column, const cSceneSafeRowHeader* row) const
{
    return column && row ? mCellTable.value({SafesCellKey(column, row)}) : nullptr;
}

// The marks must be set before the trees are created, because DeleteOrphans then removes the
// headers still marked. A kept header can move to another group without any header being made or
// purged, which is why the shape is compared as well.
void cSafesModelBase::Rebuild(const cChannelProxyManager& proxies, const cSurfaceHardwareDiscoveryBase& hardware)
{
    mTables.MarkAllOrphan();
    if (mColumnRoot)
        mColumnRoot->MarkTreeOrphan();
    if (mRowRoot)
        mRowRoot->MarkTreeOrphan();
    mColumnRoot = CreateColumns(proxies, hardware);
    mRowRoot = CreateRows(proxies, hardware);
    const int purged = mTables.DeleteOrphans();
    // No header made or left over, and every header under the parent it had:
    // the same trees, whose cells stand as they are.
    QVector<const QObject*> shape = TreeShape();
    // On the first rebuild mShape is empty while a new shape has at least two entries, so the
    // cells are always made then.
    if (purged > 0 || mTables.GetNumberOfCreated() > 0 || shape != mShape)
    {
        CreateModel();
        mShape = std::move(shape);
    }
    else
    {
        // CreateModel announces the all cell through FindAllCell; this branch has to do it itself.
        emit allNodeChanged();
    }
    // Comes after the cells exist and before the signals below, so that whoever reads the cells on
    // those signals finds the restored states.
    RestoreKept();
    emit columnsChanged();
    emit rowsChanged();
    emit cellsChanged();
}

namespace
{
constexpr cSceneSafeNode::eNodeType cAspects[] = {cSceneSafeNode::GlobalSafe, cSceneSafeNode::RecallFilter,
                                                  cSceneSafeNode::UpdateFilter};

// Each aspect takes two bits at twice its enum value, so states must lie within 0 to 3 and aspects
// within 0 to 3 to fit the byte. State 2 of the aspect with value 2 adds 2 << 4 = 32.
quint8 PackAspects(const cSceneSafeNode& cell)
{
    quint8 packed = 0;
    for (cSceneSafeNode::eNodeType aspect : cAspects)
        packed |= quint8(cell.GetOn(aspect) << (2 * aspect));
    return packed;
}

// The reverse of PackAspects: from 33, the aspect with value 2 reads (33 >> 4) & 3 = 2, and the
// one with value 0 reads 1.
cSceneSafeNode::eSceneSafeOn UnpackAspect(quint8 packed, cSceneSafeNode::eNodeType aspect)
{
    return cSceneSafeNode::eSceneSafeOn((packed >> (2 * aspect)) & 3);
}

// Every header of the tree, parents first.
QVector<cSceneSafeHeader*> TreeHeaders(cSceneSafeHeader* root)
{
    QVector<cSceneSafeHeader*> headers;
    if (root)
        headers.append(root);
    // Walked by index, since appending can reallocate the vector and would invalidate iterators.
    for (int next = 0; next < headers.size(); ++next)
    {
        for (cSceneSafeHeader* child : headers[next]->GetChildHeaders())
            headers.append(child);
    }
    return headers;
}
} // namespace

// Saves first, then tears down, as the states are read from the cells and headers themselves. A
// second call before the next rebuild finds an empty table and null roots, adds nothing and leaves
// what was saved intact.
void cSafesModelBase::GiveBackTrees()
{
    // A new cell's aspects are all Off.
    constexpr quint8 allOff = quint8(cSceneSafeNode::Off | cSceneSafeNode::Off << 2 | cSceneSafeNode::Off << 4);
    for (auto held = mCellTable.cbegin(); held != mCellTable.cend(); ++held)
    {
        const cSceneSafeCell* cell = held.value();
        const quint8 packed = PackAspects(*cell);
        // Cells with children are left out, and RestoreKept skips them too. A leaf that is all Off
        // needs no entry, because a new cell starts that way.
        if (cell->GetChildren().isEmpty() && packed != allOff)
            mKept.mCells.insert(held.key().mKey, packed);
    }
    // Columns and rows need separate sets: header keys are unique within one axis at most, and the
    // first column and first row can both have key 1.
    for (auto [root, unfolded] :
         {std::make_pair(static_cast<cSceneSafeHeader*>(mColumnRoot.data()), &mKept.mUnfoldedColumns),
          std::make_pair(static_cast<cSceneSafeHeader*>(mRowRoot.data()), &mKept.mUnfoldedRows)})
    {
        for (const cSceneSafeHeader* header : TreeHeaders(root))
        {
            if (!header->folded())
                unfolded->insert(header->GetHeaderKey());
        }
    }

    // As a rebuild to empty trees: every header and cell is orphan and goes.
    mTables.MarkAllOrphan();
    mColumnRoot = nullptr;
    mRowRoot = nullptr;
    mTables.DeleteOrphans();
    for (cSceneSafeCell* cell : qAsConst(mCellTable))
        cell->MarkOrphan();
    DeleteOrphanCells();
    // mCells holds plain pointers to the cells just handed over for deletion, so it must be
    // emptied with the table.
    mCells.clear();
    mCells.squeeze();
    mCellTable.squeeze();
    mAllCell = nullptr;
    // An empty shape equals no built one, so the next rebuild is sure to run CreateModel.
    mShape.clear();
    emit columnsChanged();
    emit rowsChanged();
    emit cellsChanged();
    emit allNodeChanged();
}

void cSafesModelBase::RestoreKept()
{
    if (mKept.mCells.isEmpty() && mKept.mUnfoldedColumns.isEmpty() && mKept.mUnfoldedRows.isEmpty())
        return;
    // Before the twins are paired again: each cell takes its own states.
    for (auto held = mKept.mCells.cbegin(); held != mKept.mCells.cend(); ++held)
    {
        cSceneSafeCell* cell = mCellTable.value({held.key()});
        // The configuration may have changed since the states were saved: a key without a cell, or
        // whose cell now has children, is passed over.
        if (!cell || !cell->GetChildren().isEmpty())
            continue;
        for (cSceneSafeNode::eNodeType aspect : cAspects)
            cell->SetOn(aspect, UnpackAspect(held.value(), aspect));
    }
    for (auto [root, unfolded] :
         {std::make_pair(static_cast<cSceneSafeHeader*>(mColumnRoot.data()), &mKept.mUnfoldedColumns),
          std::make_pair(static_cast<cSceneSafeHeader*>(mRowRoot.data()), &mKept.mUnfoldedRows)})
    {
        for (cSceneSafeHeader* header : TreeHeaders(root))
        {
            if (unfolded->contains(header->GetHeaderKey()))
                header->setFolded(false);
        }
    }
    // Saved states are applied once. Those that found no cell or header are dropped here too, and
    // do not come back in a later rebuild.
    mKept = sKept();
}

// Lists each root, then a parent and child pair for every link: a root R with leaves A and B gives
// R, R, A, R, B. A null root still adds an entry. The pointers are compared but not followed, so
// mShape may hold headers that are gone.
QVector<const QObject*> cSafesModelBase::TreeShape() const
{
    QVector<const QObject*> shape;
    for (const cSceneSafeHeader* root : {static_cast<const cSceneSafeHeader*>(mColumnRoot.data()),
                                         static_cast<const cSceneSafeHeader*>(mRowRoot.data())})
    {
        shape.append(root);
        QVector<const cSceneSafeHeader*> open{root};
        while (!open.isEmpty())
        {
            const cSceneSafeHeader* header = open.takeLast();
            if (!header)
                continue;
            for (const cSceneSafeHeader* child : header->GetChildHeaders())
            {
                shape.append(header);
                shape.append(child);
                open.append(child);
            }
        }
    }
    return shape;
}

// Only leaf pairs are asked for here; the summing cells follow from CreateParents. Cells of the
// previous trees that nothing reaches stay orphan and are deleted before the all cell is looked
// for and the rest are sorted and indexed.
void cSafesModelBase::CreateModel()
{
    QList<cSceneSafeHeader*> columns;
    QList<cSceneSafeHeader*> rows;
    for (auto [root, leaves] : {std::make_pair(static_cast<cSceneSafeHeader*>(mColumnRoot.data()), &columns),
                                std::make_pair(static_cast<cSceneSafeHeader*>(mRowRoot.data()), &rows)})
    {
        if (!root)
            continue;
        root->SetupSiblings();
        root->RecalculateOffsets();
        root->EmitAllUnfoldedOrRootChanged();
        root->CollectLeaves(*leaves);
    }
    for (cSceneSafeCell* cell : qAsConst(mCellTable))
        cell->MarkOrphan();
    // A cell for every pair of headers at most.
    const int most = mTables.GetNumberOfColumnHeaders() * mTables.GetNumberOfRowHeaders();
    // With 3 column and 10 row headers, groups included, there are at most 30 cells. Reserving
    // once spares the table repeated growth while it fills.
    if (mCellTable.capacity() < most)
        mCellTable.reserve(most);
    for (cSceneSafeHeader* column : qAsConst(columns))
    {
        for (cSceneSafeHeader* row : qAsConst(rows))
            CreateCell(static_cast<cSceneSafeColumnHeader*>(column), static_cast<cSceneSafeRowHeader*>(row));
    }
    DeleteOrphanCells();
    FindAllCell();

    SortCellsByKey();
    for (cSceneSafeCell* cell : qAsConst(mCells))
    {
        // As children of the model, the cells are destroyed with it.
        if (cell->parent() != this)
            cell->setParent(this);
    }
    IndexCells();
}

void cSafesModelBase::SortCellsByKey()
{
    // A stable order: by key (the keys are unique). The cells are the pairs
    // of the headers held, so that walking the header keys in order mostly
    // gives the order at once; the full sort is for what that misses.
    mCells.clear();
    mCells.reserve(mCellTable.size());
    const QVector<quint32> rowKeys = mTables.GetRowKeys();
    qulonglong last = 0;
    bool ascending = true;
    // Columns form the outer loop because the column key is the high part of a cell's key.
    for (quint32 column : mTables.GetColumnKeys())
    {
        for (quint32 row : rowKeys)
        {
            const qulonglong key = SceneSafeKeys::HashHeaderPair(column, row);
            if (cSceneSafeCell* cell = mCellTable.value({key}))
            {
                // A single key that does not rise clears the flag for good; the first cell has
                // nothing before it to compare with.
                ascending = ascending && (mCells.isEmpty() || key > last);
                last = key;
                mCells.append(cell);
            }
        }
    }
    // A smaller count means that the walk missed cells of the table. Either way the list is
    // dropped and built again by a full sort.
    if (ascending && mCells.size() == mCellTable.size())
        return;
    std::vector<std::pair<qulonglong, cSceneSafeCell*>> byKey;
    byKey.reserve(std::size_t(mCellTable.size()));
    for (auto held = mCellTable.cbegin(); held != mCellTable.cend(); ++held)
        byKey.emplace_back(held.key().mKey, held.value());
    std::sort(byKey.begin(), byKey.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    mCells.clear();
    for (const auto& entry : byKey)
        mCells.append(entry.second);
}

void cSafesModelBase::CreateCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row)
{
    if (!column->IsLeaf() || !row->IsLeaf())
    {
        KV_ERR("CreateCell on non-leaf headers: %s, %s", qPrintable(column->name()), qPrintable(row->name()));
        return;
    }
    GetOrCreateCell(column, row, cSceneSafeNode::Column, nullptr);
}

// Several children reach the same parent, so the cell is made once and later calls just link their
// child to it. For leaf column P and row 1 in group G, the root column's cell with G is reached
// first through the root column with row 1, then through P with G.
cSceneSafeCell* cSafesModelBase::GetOrCreateCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                                                 cSceneSafeNode::eOrientation orientation, cSceneSafeNode* child)
{
    const qulonglong key = SafesCellKey(column, row);
    cSceneSafeCell*& held = mCellTable[{key}];
    if (cSceneSafeCell* cell = held)
    {
        if (child)
        {
            if (orientation == cSceneSafeNode::Column)
                child->setColumnParentNode(cell);
            else
                child->setRowParentNode(cell);
            cell->addChild(child);
        }
        // Parents are visited once per rebuild: adopting clears the orphan state, so later
        // children stop here instead of climbing the whole tree again.
        if (cell->IsOrphan())
        {
            cell->adopt();
            CreateParents(cell);
        }
        return cell;
    }
    cSceneSafeCell* cell = child ? MakeSummingCell(column, row, {child}, orientation) : MakeLeafCell(column, row);
    // Room for the children of both headers, as a cell can sum over columns and over rows.
    if (child)
        cell->ReserveChildren(column->GetChildren().size() + row->GetChildren().size());
    // Stored before the climb, so that a lookup by this key during the recursion finds the cell.
    held = cell;
    CreateParents(cell);
    return cell;
}

// Climbs one step along each axis, keeping the other header. The recursion ends at the cell of the
// two roots, whose headers have no parent.
void cSafesModelBase::CreateParents(cSceneSafeCell* cell)
{
    cSceneSafeColumnHeader* column = cell->GetColumnHeader();
    cSceneSafeRowHeader* row = cell->GetRowHeader();
    if (!column || !row)
        return;
    if (auto* parent = static_cast<cSceneSafeColumnHeader*>(column->parentHeader()))
        GetOrCreateCell(parent, row, cSceneSafeNode::Column, cell);
    if (auto* parent = static_cast<cSceneSafeRowHeader*>(row->parentHeader()))
        GetOrCreateCell(column, parent, cSceneSafeNode::Row, cell);
}

// Orphans leave the index and the table at once, so that no lookup here returns them, while their
// deletion is handed over as one batch.
void cSafesModelBase::DeleteOrphanCells()
{
    QList<cSceneSafeNode*> orphans;
    for (auto held = mCellTable.begin(); held != mCellTable.end();)
    {
        cSceneSafeCell* cell = held.value();
        if (!cell->IsOrphan())
        {
            ++held;
            continue;
        }
        if (mSceneSafeManager && mIndexedAs)
            mSceneSafeManager->RemoveLeafCell(*mIndexedAs, held.key().mKey, cell);
        orphans.append(cell);
        // erase returns the next entry, so the loop advances by itself only for cells that stay.
        held = mCellTable.erase(held);
    }
    cSceneSafeNode::DeleteLaterTogether(orphans, this);
}

void cSafesModelBase::FindAllCell()
{
    cSceneSafeCell* all = nullptr;
    for (cSceneSafeCell* cell : qAsConst(mCellTable))
    {
        // A cell kept from an earlier rebuild may already be flagged; otherwise it is the one
        // without a parent on either axis, the cell of the two roots.
        if (cell->IsAll() || (!cell->columnParentNode() && !cell->rowParentNode()))
        {
            all = cell;
            break;
        }
    }
    if (!all)
    {
        KV_ERR("All cell not found");
        return;
    }
    mAllCell = all;
    all->SetAll(true);
    emit allNodeChanged();
}

void cSafesModelBase::IndexCells()
{
    const std::type_index category = GetCategoryKey();
    // Remembered because typeid(*this) no longer names the category once the base destructor runs,
    // and removal must use the category of entry.
    mIndexedAs = category;
    if (mSceneSafeManager)
        mSceneSafeManager->ReserveLeafCells(category, mCells.size());
    for (cSceneSafeCell* cell : qAsConst(mCells))
    {
        cSceneSafeColumnHeader* column = cell->GetColumnHeader();
        cSceneSafeRowHeader* row = cell->GetRowHeader();
        if (!column || !row)
            continue;
        // A line holds a cell for every header across it.
        if (column->GetCells().isEmpty())
            column->ReserveCells(mTables.GetNumberOfRowHeaders());
        if (row->GetCells().isEmpty())
            row->ReserveCells(mTables.GetNumberOfColumnHeaders());
        column->AddCell(cell);
        row->AddCell(cell);
        // Summing cells are listed in their headers but stay out of the manager's index, which
        // takes the types and numbers of leaf headers.
        if (mSceneSafeManager && cell->GetChildren().isEmpty())
            mSceneSafeManager->AddLeafCell(category, column->GetTypeByte(), column->GetNumber(), row->GetTypeByte(),
                                           row->GetNumber(), cell);
    }
}
