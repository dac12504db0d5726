/*
 * Makes the cell items of the scene-safes matrix near the view and destroys those far from it. The
 * setters store the inputs and emit signals, most of which the constructor ties to reload or load.
 * load builds the column items, moves cells that already have an item into them and lists the
 * others in mWaiting. MakeInView then makes the waiting cells that are near, while GiveBackFar
 * puts far ones back on the list. Nothing is made before HasInputs holds and the component is
 * complete.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/cCellInstantiator.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/cSceneMatrixItems.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"

#include <QMetaObject>

namespace
{
// Keys mCells by column and row header instead of the cell's address, so an item is found through
// its place in the matrix.
qulonglong CellKey(const cSceneSafeCell* cell)
{
    return SceneSafeKeys::HashHeaderPair(cell->GetColumnHeader(), cell->GetRowHeader());
}

template<class tValue>
bool SetIfChanged(tValue& held, const tValue& value)
{
    if (held == value)
        return false;
    held = value;
    return true;
}

// A QPointer turns null when its item is destroyed, so setting null after that is no change and
// emits nothing.
bool SetItemIfChanged(QPointer<QQuickItem>& held, QQuickItem* value)
{
    if (held == value)
        return false;
    held = value;
    return true;
}
} // namespace

cCellInstantiator::cCellInstantiator(QQuickItem* parent)
    : cInViewInstantiator(parent)
{
    connect(this, &cCellInstantiator::modelChanged, this, &cCellInstantiator::reload);
    connect(this, &cCellInstantiator::allCellChanged, this, &cCellInstantiator::reload);
    connect(this, &cCellInstantiator::allCellOnlyChanged, this, &cCellInstantiator::reload);
    connect(this, &cCellInstantiator::rootColumnNodeChanged, this, &cCellInstantiator::reload);
    // These call load directly, which does nothing once loaded with no reload pending. They let
    // the last missing item start the load, in whatever order the items are set.
    connect(this, &cCellInstantiator::parentItemChanged, this, &cCellInstantiator::load);
    connect(this, &cCellInstantiator::allParentItemChanged, this, &cCellInstantiator::load);
    connect(this, &cCellInstantiator::onTextureItemChanged, this, &cCellInstantiator::load);
    connect(this, &cCellInstantiator::partialTextureItemChanged, this, &cCellInstantiator::load);
    connect(this, &cCellInstantiator::offTextureItemChanged, this, &cCellInstantiator::load);
}

cSceneSafeHeader* cCellInstantiator::rootColumnNode() const
{
    return mRootColumn;
}

cSceneSafeCell* cCellInstantiator::allCell() const
{
    return mAllCell;
}

void cCellInstantiator::setModel(const QList<QObject*>& model)
{
    if (SetIfChanged(mModel, model))
        emit modelChanged();
}

QObject* cCellInstantiator::category() const
{
    return mCategory;
}

// An object that is not a cSafesModel counts as null and empties the model list. The old
// connection is cut first, so a later cellsChanged of the old category can't replace the new list.
void cCellInstantiator::setCategory(QObject* category)
{
    auto* model = qobject_cast<cSafesModel*>(category);
    if (mCategory == model)
        return;
    disconnect(mCategoryCells);
    mCategory = model;
    if (model)
        mCategoryCells = connect(model, &cSafesModel::cellsChanged, this, [this] {
            if (mCategory)
                setModel(mCategory->cells());
        });
    setModel(model ? model->cells() : QList<QObject*>());
    emit categoryChanged();
}

void cCellInstantiator::setParentItem(QQuickItem* item)
{
    if (SetItemIfChanged(mParentItem, item))
        emit parentItemChanged(item);
}

void cCellInstantiator::setAllParentItem(QQuickItem* item)
{
    if (SetItemIfChanged(mAllParentItem, item))
        emit allParentItemChanged(item);
}

void cCellInstantiator::setRootColumnNode(cSceneSafeHeader* header)
{
    if (mRootColumn == header)
        return;
    mRootColumn = header;
    emit rootColumnNodeChanged();
}

void cCellInstantiator::setNodeType(cSceneSafeNode::eNodeType nodeType)
{
    if (SetIfChanged(mNodeType, nodeType))
        emit nodeTypeChanged(nodeType);
}

void cCellInstantiator::setAllCellOnly(bool allCellOnly)
{
    if (SetIfChanged(mAllCellOnly, allCellOnly))
        emit allCellOnlyChanged(allCellOnly);
}

void cCellInstantiator::setAllCell(cSceneSafeCell* cell)
{
    if (mAllCell == cell)
        return;
    mAllCell = cell;
    emit allCellChanged(cell);
}

void cCellInstantiator::setOnTextureItem(QQuickItem* item)
{
    if (SetItemIfChanged(mOnTexture, item))
        emit onTextureItemChanged(item);
}

void cCellInstantiator::setPartialTextureItem(QQuickItem* item)
{
    if (SetItemIfChanged(mPartialTexture, item))
        emit partialTextureItemChanged(item);
}

void cCellInstantiator::setOffTextureItem(QQuickItem* item)
{
    if (SetItemIfChanged(mOffTexture, item))
        emit offTextureItemChanged(item);
}

cSceneCell* cCellInstantiator::CellItem(const cSceneSafeCell* cell) const
{
    return cell ? mCells.value(CellKey(cell)).data() : nullptr;
}

cSceneCellColumn* cCellInstantiator::GetCellColumn(const cSceneSafeCell* cell) const
{
    const cSceneSafeColumnHeader* column = cell ? cell->GetColumnHeader() : nullptr;
    return column ? mColumns.value(column->GetHeaderKey()).data() : nullptr;
}

// Queued, so that several changes in a row cost one rebuild: the first load that completes clears
// mReloadPending, and the calls queued behind it return at once. While inputs are missing the flag
// stays set, and a later load does the work.
void cCellInstantiator::reload()
{
    mReloadPending = true;
    QMetaObject::invokeMethod(this, "load", Qt::QueuedConnection);
}

// With mAllCellOnly only the all cell is placed, so the root column and the other cells' parent
// aren't needed.
bool cCellInstantiator::HasInputs() const
{
    return !mModel.isEmpty() && mAllCell && (mParentItem || mAllCellOnly) && mAllParentItem &&
           (mRootColumn || mAllCellOnly) && mOnTexture && mPartialTexture && mOffTexture;
}

// Makes this header's item, then those of its children, all directly under mParentItem whatever
// their level. The cast below relies on mRootColumn being the root of a column tree.
void cCellInstantiator::InstantiateColumn(cSceneSafeHeader* header, int depth)
{
    if (!header || !header->isHeader())
        return;
    const quint32 key = header->GetHeaderKey();
    // load has emptied mColumns, so this finds an item only when two headers in the tree share a
    // key; the later one wins.
    if (cSceneCellColumn* old = mColumns.take(key))
        old->deleteLater();
    auto* column = new cSceneCellColumn(static_cast<cSceneSafeColumnHeader*>(header), mParentItem);
    mColumns.insert(key, column);
    for (cSceneSafeHeader* child : header->GetChildHeaders())
        InstantiateColumn(child, depth + 1);
}

cSceneCell* cCellInstantiator::PlaceCell(cSceneSafeCell* cell, QQuickItem* parent, bool allCell,
                                         QList<qulonglong>& stale)
{
    const qulonglong key = CellKey(cell);
    cSceneCell* item = mCells.value(key);
    if (item)
    {
        stale.removeAll(key);
        // Both parents must change: the QObject parent would destroy the item along with the old
        // column, and the parent item decides where it is drawn.
        item->setParent(parent);
        item->setParentItem(parent);
        return item;
    }
    item = new cSceneCell(mOnTexture, mPartialTexture, mOffTexture, cell, mNodeType, parent, allCell);
    mCells.insert(key, item);
    return item;
}

// Offsets count in cells: with a size of 40, column offset 3 and row offset 5 give the square from
// (120, 200) to (160, 240). Without a view area, a cell on drawn lines is near.
bool cCellInstantiator::Near(const cSceneSafeCell* cell, const QRectF& area) const
{
    const cSceneSafeColumnHeader* column = cell->GetColumnHeader();
    const cSceneSafeRowHeader* row = cell->GetRowHeader();
    // A cell off the lines drawn shows nothing until a fold brings it up.
    if (!cSceneCellColumn::LineDrawn(column) || !cSceneCellColumn::LineDrawn(row))
        return false;
    if (!HasViewArea())
        return true;
    const qreal size = cIOScreenCellSize::mIOScreenCellSize;
    return area.intersects(QRectF(size * column->offset(), size * row->offset(), size, size));
}

// Tests against KeptArea, while MakeInView makes cells by NearArea. KeptArea has to cover
// NearArea, or a cell between them would be destroyed and made again in each pass.
void cCellInstantiator::GiveBackFar()
{
    if (!HasViewArea())
        return;
    const QRectF kept = KeptArea();
    for (auto it = mCells.begin(); it != mCells.end();)
    {
        cSceneCell* item = it->data();
        cSceneSafeCell* cell = item ? item->Cell() : nullptr;
        if (!item)
        {
            it = mCells.erase(it);
            continue;
        }
        // A cell of a line not drawn keeps its item: it may still be fading
        // out with a fold.
        const bool far = cell && !item->IsAllCell() && cSceneCellColumn::LineDrawn(cell->GetColumnHeader()) &&
                         cSceneCellColumn::LineDrawn(cell->GetRowHeader()) && !Near(cell, kept);
        if (!far)
        {
            ++it;
            continue;
        }
        // Back on the waiting list, so that MakeInView can make it anew when the view returns. The
        // entry leaves mCells at once, though deleteLater destroys the item later.
        mWaiting.append(cell);
        item->deleteLater();
        it = mCells.erase(it);
    }
}

// toggled only decides which new cells start transparent; with null, as from load, none does.
void cCellInstantiator::MakeInView(const cSceneSafeHeader* toggled)
{
    if (!active())
        return;
    QList<qulonglong> noStale;
    if (mAllCellWaiting && mAllCell && mAllParentItem)
        PlaceCell(mAllCell, mAllParentItem, true, noStale);
    mAllCellWaiting = false;
    // Comes before the empty test because it may add to mWaiting.
    GiveBackFar();
    if (mWaiting.isEmpty())
        return;
    const QRectF area = NearArea();
    QVector<QPointer<cSceneSafeCell>> still;
    for (const QPointer<cSceneSafeCell>& cell : qAsConst(mWaiting))
    {
        if (!cell)
            continue;
        if (!Near(cell, area))
        {
            still.append(cell);
            continue;
        }
        cSceneCellColumn* column = GetCellColumn(cell);
        // A cell whose column has no item leaves the list; the next load fills the list again from
        // the model.
        if (!column)
            continue;
        cSceneCell* item = PlaceCell(cell, column, false, noStale);
        // A line a fold of a row header brings up fades in, as the items
        // already made do.
        if (toggled && cell->GetRowHeader() && cell->GetRowHeader()->IsWithin(toggled))
            item->setOpacity(0.0);
    }
    mWaiting.swap(still);
}

void cCellInstantiator::load()
{
    if (mLoaded && !mReloadPending)
        return;
    // A QML instance loads once all its properties are set.
    if (!isComponentComplete() || !HasInputs())
        return;

    // The column items of the previous load: those not made again go.
    QList<QPointer<cSceneCellColumn>> oldColumns;
    if (!mAllCellOnly)
    {
        oldColumns = mColumns.values();
        mColumns.clear();
        for (cSceneSafeHeader* child : mRootColumn->GetChildHeaders())
            InstantiateColumn(child, 1);
    }

    // Starts as the keys of the items present; PlaceCell strikes off those it reuses, and the rest
    // are destroyed below. With items A, B, C and a model of B, C, D, A goes and D waits.
    QList<qulonglong> stale = mFirstLoad ? QList<qulonglong>() : mCells.keys();
    // While inactive, an all cell without an item is left to MakeInView; one that has its item is
    // placed now, which keeps it from going as stale.
    mAllCellWaiting = !active() && !mCells.contains(CellKey(mAllCell));
    if (!mAllCellWaiting)
        PlaceCell(mAllCell, mAllParentItem, true, stale);

    mWaiting.clear();
    if (!mAllCellOnly)
    {
        for (QObject* object : qAsConst(mModel))
        {
            auto* cell = qobject_cast<cSceneSafeCell*>(object);
            if (!cell || cell->IsAll())
                continue;
            const cSceneSafeColumnHeader* columnHeader = cell->GetColumnHeader();
            const cSceneSafeRowHeader* rowHeader = cell->GetRowHeader();
            // Cells of a root header are passed over: the root column has no item, as columns are
            // made from its children down.
            if (!columnHeader || !columnHeader->parentHeader() || !rowHeader || !rowHeader->parentHeader())
                continue;
            // A cell without a column item would have no x and no parent.
            cSceneCellColumn* column = GetCellColumn(cell);
            if (!column)
                continue;
            // A cell that has its item moves into its new column; the others
            // wait to come near the view.
            if (mCells.contains(CellKey(cell)))
                PlaceCell(cell, column, false, stale);
            else
                mWaiting.append(cell);
        }
    }

    for (qulonglong key : qAsConst(stale))
    {
        if (cSceneCell* item = mCells.take(key))
            item->deleteLater();
    }
    // Items a destroyed column or node took with it.
    for (auto it = mCells.begin(); it != mCells.end();)
    {
        if (it->isNull())
            it = mCells.erase(it);
        else
            ++it;
    }
    // By now the cells in use have moved to the new columns; one still owned by an old column
    // would be destroyed with it.
    for (QPointer<cSceneCellColumn>& column : oldColumns)
    {
        if (column)
            column->deleteLater();
    }

    mLoaded = true;
    mReloadPending = false;
    mFirstLoad = false;
    // Folding a header moves the lines after it: other cells come near.
    if (mAllCellOnly)
        FollowLayout({});
    else
        FollowLayout({mAllCell->GetRowHeader(), mRootColumn.data()});
    MakeInView(nullptr);
}

void cCellInstantiator::componentComplete()
{
    // The base call comes first: until it has run, isComponentComplete is false and load returns
    // without loading.
    QQuickItem::componentComplete();
    load();
}
