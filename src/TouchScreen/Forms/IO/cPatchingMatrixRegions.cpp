/*
 * Builds the cell blocks and header strips of the I/O patch grids from the patch model. One
 * visitor decides which rows a tab has, and serves both to make the rows and to count them for a
 * block's size. A header strip registers a place per cell; each polish then makes the cells in
 * view, queues those near it through cCellQueue and pools those far away for reuse. Configuration
 * changes drop rows and places and build them again, and a generation counter makes jobs queued
 * for an earlier list do nothing.
 */
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"

#include "TouchScreen/Forms/IO/cCellQueue.h"
#include "TouchScreen/Forms/IO/cIORow.h"

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cPAFLObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"

#include <QMessageLogger>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickWindow>

#include <algorithm>

namespace
{
const QUrl cCellRegionUrl(QStringLiteral("qrc:/IO/CellRegion.qml"));
const QUrl cGroupHeaderUrl(QStringLiteral("qrc:/IO/GroupHeader.qml"));
const QUrl cChannelGroupHeaderUrl(QStringLiteral("qrc:/IO/ChannelGroupHeader.qml"));
const QUrl cColumnHeaderCellUrl(QStringLiteral("qrc:/IO/ColumnHeaderCell.qml"));
const QUrl cRowHeaderCellUrl(QStringLiteral("qrc:/IO/RowHeaderCell.qml"));
const QUrl cRackFXHeaderUrl(QStringLiteral("qrc:/IO/RackFXHeader.qml"));

// Builds a component once, in the engine of an item's context; errors are
// logged as critical.
QQmlComponent* BuildComponent(QQmlComponent*& component, const QUrl& url, QQuickItem* contextItem, QObject* owner)
{
    // A component that failed to load is returned here as well, so its error is logged once;
    // BeginItem tests for it.
    if (component)
        return component;
    QQmlContext* context = contextItem ? qmlContext(contextItem) : nullptr;
    // Leaves component null, so a later call, once the item has a context, tries again.
    if (!context)
    {
        QMessageLogger().critical("%s: no QML context to build it in", qPrintable(url.toString()));
        return nullptr;
    }
    component = new QQmlComponent(context->engine(), url, owner);
    if (component->isError())
        QMessageLogger().critical("%s", qPrintable(component->errorString()));
    return component;
}

// Begins an item of a component in an item's context, owned by owner.
QQuickItem* BeginItem(QQmlComponent* component, QQuickItem* contextItem, QObject* owner, double cellSize)
{
    if (!component || component->isError() || !contextItem)
        return nullptr;
    // Creation is only begun: the caller sets properties and the visual parent, then must call
    // completeCreate() on the same component.
    QObject* object = component->beginCreate(qmlContext(contextItem));
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
    {
        // The object may be null or of a type that is no item; deleting null does nothing.
        delete object;
        return nullptr;
    }
    // This is ownership only. The visual parent, which brings the item on screen, is left to the
    // caller.
    item->setParent(owner);
    item->setProperty("cellSize", cellSize);
    return item;
}

// Calls add once per row of a tab, in the rows' order, with a callable that
// builds that row: the rows themselves are made only where they are kept.
template<typename tAdd>
void VisitChannelRows(const QList<cChannel*>& channels, ePatchingMatrixType type, bool skipFXSends, bool skipNone,
                      tAdd& add)
{
    for (cChannel* channel : channels)
    {
        // The null test comes first, as the other two read the channel. Each skip applies only
        // when the caller asks for it.
        if (!channel || (skipFXSends && channel->IsFXSend()) ||
            (skipNone && channel->GetChannelStripType() == eChannelStripNone))
            continue;
        // The row is made without a parent, so whoever calls this callable owns the result; a
        // caller that only counts never calls it.
        add([channel, type] { return new cChannelIORow(channel, type); });
    }
}

// Decides for all callers which rows a tab has and in what order. The callable passed as add runs
// once per row, and a combination of tab and grid type without a branch gives no rows.
template<typename tAdd>
void VisitRowsOfTab(const sIOPatchModel& model, ePatchScreenGroupings channelType, ePatchingMatrixType type,
                    cSocket::eSocketLocation location, tAdd add)
{
    // Socket rows depend neither on the grid type nor on the channel manager, so they are settled
    // before both are looked at.
    if (channelType == ePatchGroupingSocketSource)
    {
        if (model.mSockets)
            for (cSocket* socket : model.mSockets->GetInputSockets(location))
                add([socket] { return new cSocketIORow(socket); });
        return;
    }
    const cChannelManager* channels = model.mChannels;
    // Without a channel manager no other tab has rows, the FX and listen-bus tabs included.
    if (!channels)
        return;
    // These two grids list the visible channels, while the outputs grid below lists all of them
    // and leaves out mix strips of type none.
    if (type == ePatchingMatrixInputs || type == ePatchingMatrixVirtualSoundCheck)
    {
        if (channelType == ePatchGroupingInputChannels || channelType == ePatchGroupingInputDirectOut)
            VisitChannelRows(channels->GetVisibleInputChannels(), type, false, false, add);
        else if (channelType == ePatchGroupingMixExtIn || channelType == ePatchGroupingMixOut)
            VisitChannelRows(channels->GetVisibleMixOutputChannels(), type, true, false, add);
    }
    else if (type == ePatchingMatrixOutputs)
    {
        if (channelType == ePatchGroupingInputChannels || channelType == ePatchGroupingInputDirectOut)
            VisitChannelRows(channels->GetAllInputChannels(), type, false, false, add);
        else if (channelType == ePatchGroupingMixExtIn || channelType == ePatchGroupingMixOut)
            VisitChannelRows(channels->GetAllMixOutputChannels(), type, true, true, add);
        else if (channelType == ePatchGroupingRackFX)
        {
            // Both outputs of a unit follow each other, so a row's index is unit * 2 + output:
            // unit 2 gives rows 4 and 5.
            for (int unit = 0; model.mFXUnits && unit < iIOFXUnits::cNumberOfUnits; ++unit)
            {
                const iIOFXUnits* units = model.mFXUnits;
                add([units, unit] { return new cFXUnitIORow(units, unit, 0); });
                add([units, unit] { return new cFXUnitIORow(units, unit, 1); });
            }
        }
        else if (channelType == ePatchGroupingPAFLOut)
        {
            for (int index = 0; model.mPAFL && index < cPAFLObject::cNumberOfObjects; ++index)
            {
                cPAFLObject* bus = model.mPAFL->GetPAFLObject(UBYTE(index));
                // Buses that are not valid get no row, so a row's index here can differ from its
                // bus index.
                if (bus && bus->IsValid())
                    add([bus, type] { return new cPAFLIORow(bus, type); });
            }
            // Monitor channels come after the buses in the same tab.
            VisitChannelRows(channels->GetMonitorChannels(), type, true, true, add);
        }
    }
}
} // namespace

// Cell blocks.

cPatchingMatrixRegion::cPatchingMatrixRegion(const sIOPatchModel* model, double cellSize,
                                             cSocket::eSocketLocation location, ePatchScreenGroupings channelType,
                                             ePatchingMatrixType type, cSocket::eSocketLocation rowLocation)
    : cSubSurface(cellSize, type)
    , mModel(model)
    , mLocation(location)
    , mChannelType(channelType)
    , mRowLocation(rowLocation)
{
    // The size is read from the model straight away, so model must not be null and has to outlive
    // the block.
    UpdateSize();
}

QList<cIORow*> cPatchingMatrixRegion::GetChannelsForTab(const sIOPatchModel& model, ePatchScreenGroupings channelType,
                                                        ePatchingMatrixType type, cSocket::eSocketLocation location)
{
    // The rows have no parent: the caller has to delete them.
    QList<cIORow*> rows;
    VisitRowsOfTab(model, channelType, type, location, [&rows](const auto& make) { rows.append(make()); });
    return rows;
}

QList<cSocket*> cPatchingMatrixRegion::ColumnSockets(const sIOPatchModel& model, ePatchingMatrixType type,
                                                     cSocket::eSocketLocation location)
{
    if (!model.mSockets)
        return {};
    // Outputs and tie lines have output sockets as columns, inputs and virtual sound check have
    // input sockets; any other type has no columns.
    if (type == ePatchingMatrixOutputs || type == ePatchingMatrixTieLines)
        return model.mSockets->GetOutputSockets(location);
    if (type == ePatchingMatrixInputs || type == ePatchingMatrixVirtualSoundCheck)
        return model.mSockets->GetInputSockets(location);
    return {};
}

int cPatchingMatrixRegion::GetSocketCount() const
{
    return ColumnSockets(*mModel, MatrixType(), mLocation).size();
}

int cPatchingMatrixRegion::GetRowCount() const
{
    // Socket rows come from the row location, which can differ from the location that gives the
    // columns.
    if (mChannelType == ePatchGroupingSocketSource)
        return mModel->mSockets ? mModel->mSockets->GetInputSockets(mRowLocation).size() : 0;
    // Counted without making the rows.
    int rows = 0;
    // The location passed here has no effect, because the socket tab has already returned above.
    VisitRowsOfTab(*mModel, mChannelType, MatrixType(), cSocket::NUMBER_OF_SOCKET_LOCATIONS,
                   [&rows](const auto&) { ++rows; });
    return rows;
}

void cPatchingMatrixRegion::UpdateSize()
{
    // For example 48 sockets and 40 rows at a cell size of 30 make a block of 1440 by 1200. A
    // missing socket manager gives width 0.
    setWidth(GetSocketCount() * CellSize());
    setHeight(GetRowCount() * CellSize());
}

void cPatchingMatrixRegion::CreateCells()
{
    // One background serves the block for its whole life; calling again after a configuration
    // change does nothing.
    if (mBackground)
        return;
    if (!isVisible())
    {
        // Made before the frame that first shows the block.
        mBackgroundWanted = true;
        return;
    }
    mBackgroundWanted = false;
    // Starts as null, so each attempt builds its own component; the block owns it as QObject
    // parent.
    QQmlComponent* component = nullptr;
    BuildComponent(component, cCellRegionUrl, parentItem(), this);
    mBackground = BeginItem(component, parentItem(), this, CellSize());
    // Also covers a component that could not be built, so completeCreate() below is never called
    // on null.
    if (!mBackground)
        return;
    // Set before creation completes, so that bindings to the parent find the block when they are
    // first evaluated.
    mBackground->setParentItem(this);
    component->completeCreate();
}

void cPatchingMatrixRegion::updatePolish()
{
    // Visibility is tested again, because the block may have been hidden between the request and
    // the frame. The wanted flag then stays set for the next showing.
    if (mBackgroundWanted && isVisible())
        CreateCells();
}

void cPatchingMatrixRegion::itemChange(ItemChange change, const ItemChangeData& value)
{
    cSubSurface::itemChange(change, value);
    // Only asks for a polish; the item itself is made in updatePolish and not in the middle of the
    // visibility change.
    if (mBackgroundWanted && change == ItemVisibleHasChanged && value.boolValue)
        polish();
}

void cPatchingMatrixRegion::InputConfigurationChanged()
{
    // Only the input channel tabs take their rows from the input channels; the other tabs keep
    // their height.
    if (mChannelType == ePatchGroupingInputChannels || mChannelType == ePatchGroupingInputDirectOut)
        UpdateSize();
}

void cPatchingMatrixRegion::MixerConfigurationChanged()
{
    // Rack FX and socket tabs are left out, as neither takes its rows from the mixer's channels.
    if (mChannelType == ePatchGroupingMixExtIn || mChannelType == ePatchGroupingMixOut ||
        mChannelType == ePatchGroupingPAFLOut)
        UpdateSize();
}

// Header strips.

cPatchingMatrixHeaderRegion::cPatchingMatrixHeaderRegion(const sIOPatchModel* model, QUrl cellComponent,
                                                         double cellSize, ePatchingMatrixType type, QQuickItem* parent)
    : cSubSurface(cellSize, type, parent)
    , mModel(model)
    , mCellUrl(std::move(cellComponent))
{
    // The strip's own moves are connected here once, and WatchView covers the items above it.
    connect(this, &QQuickItem::xChanged, this, &cPatchingMatrixHeaderRegion::ViewMoved);
    connect(this, &QQuickItem::yChanged, this, &cPatchingMatrixHeaderRegion::ViewMoved);
    // A parent given to the constructor is set while the base class is being built, when this
    // class's itemChange is not yet reached, so the first watches are made here.
    WatchView();
}

cPatchingMatrixHeaderRegion::~cPatchingMatrixHeaderRegion()
{
    for (const QMetaObject::Connection& watch : qAsConst(mWatches))
        disconnect(watch);
    for (QQuickItem* item : qAsConst(mPool))
        item->deleteLater();
}

QString cPatchingMatrixHeaderRegion::SocketLocationSuffix(ePatchingMatrixType type)
{
    // Virtual sound check and any other type get no suffix.
    if (type == ePatchingMatrixInputs)
        return QStringLiteral(" Inputs");
    if (type == ePatchingMatrixOutputs || type == ePatchingMatrixTieLines)
        return QStringLiteral(" Outputs");
    return QString();
}

QQmlComponent* cPatchingMatrixHeaderRegion::Component(QQmlComponent*& component, const QUrl& url)
{
    return BuildComponent(component, url, parentItem(), this);
}

QQuickItem* cPatchingMatrixHeaderRegion::MakeItem(QQmlComponent*& component, const QUrl& url)
{
    // Gives an item whose creation is only begun, or null; the caller has to complete it on the
    // same component.
    return BeginItem(Component(component, url), parentItem(), this, CellSize());
}

// The items between the strip and the one that clips it (its window's
// content item when none does): their moves, sizes and transforms (the
// grid's zoom and scroll) move the strip in its view.
void cPatchingMatrixHeaderRegion::WatchView()
{
    // The old chain is dropped first, or a strip moved to another parent would keep reacting to
    // its former ancestors.
    for (const QMetaObject::Connection& watch : qAsConst(mWatches))
        disconnect(watch);
    mWatches.clear();
    // The index-based connect below finds the slot by this text, so renaming ViewMoved means
    // changing it here too; the compiler will not notice.
    const int moved = metaObject()->indexOfSlot("ViewMoved()");
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
    {
        // Connected before the clip test at the end of the loop, so the clipping item's own moves
        // and sizes are watched as well.
        mWatches.append(connect(item, &QQuickItem::xChanged, this, &cPatchingMatrixHeaderRegion::ViewMoved));
        mWatches.append(connect(item, &QQuickItem::yChanged, this, &cPatchingMatrixHeaderRegion::ViewMoved));
        mWatches.append(connect(item, &QQuickItem::widthChanged, this, &cPatchingMatrixHeaderRegion::ViewMoved));
        mWatches.append(connect(item, &QQuickItem::heightChanged, this, &cPatchingMatrixHeaderRegion::ViewMoved));
        // The transforms are read through the QML list property, which works for whatever
        // transform types the item carries.
        QQmlListReference transforms(item, "transform");
        for (int index = 0; index < transforms.count(); ++index)
        {
            QObject* transform = transforms.at(index);
            const QMetaObject* meta = transform ? transform->metaObject() : nullptr;
            // Each property with a notify signal is watched, whatever the transform's type.
            // Several signals at once cost little, since polish requests merge until the next
            // frame.
            for (int property = 0; meta && property < meta->propertyCount(); ++property)
            {
                const int notify = meta->property(property).notifySignalIndex();
                if (notify >= 0)
                    mWatches.append(QMetaObject::connect(transform, notify, this, moved));
            }
        }
        if (item->clip())
            break;
    }
}

// A hidden strip needs no work: itemChange asks for a polish when it is shown again.
void cPatchingMatrixHeaderRegion::ViewMoved()
{
    // Once per frame, before it.
    if (isVisible())
        polish();
}

void cPatchingMatrixHeaderRegion::itemChange(ItemChange change, const ItemChangeData& value)
{
    cSubSurface::itemChange(change, value);
    // A new parent means a new chain of ancestors, so the watches are made again.
    if (change == ItemParentHasChanged)
        WatchView();
    else if ((change == ItemSceneChange && value.window) || (change == ItemVisibleHasChanged && value.boolValue))
        polish();
}

void cPatchingMatrixHeaderRegion::updatePolish()
{
    UpdateCells();
}

QRectF cPatchingMatrixHeaderRegion::View() const
{
    // An empty rectangle means nothing is in view; UpdateCells and MissingInView both stop on it.
    if (!isVisible() || !window())
        return {};
    // The window's size: a widget's scene has a content item of no size.
    QRectF view = mapRectFromScene(QRectF(0, 0, window()->width(), window()->height()));
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
    {
        if (!item->clip())
            continue;
        // Mapping from the item takes in the zoom and scroll between it and the strip. Only the
        // nearest clipping item counts, so a tighter clip further up can make the view too large
        // but never too small.
        view &= mapRectFromItem(item, QRectF(0, 0, item->width(), item->height()));
        break;
    }
    return view;
}

int cPatchingMatrixHeaderRegion::AddPlace(tProperties properties, QObject* backend, const QRectF& area)
{
    sPlace place;
    place.mProperties = std::move(properties);
    place.mBackend = backend;
    // Kept apart from the pointer, so that a place which never had a backend differs from one
    // whose pointer has become null: the first gets a cell, the second does not.
    place.mHasBackend = backend != nullptr;
    // A null area means the place has no position of its own: its cell is made whenever the strip
    // has a view and is not pooled by scrolling.
    place.mArea = area;
    mPlaces.push_back(std::move(place));
    polish();
    // The index stays valid until ClearPlaces, as places are only ever appended.
    return int(mPlaces.size()) - 1;
}

void cPatchingMatrixHeaderRegion::ClearPlaces(bool pooled)
{
    // Queued jobs are dropped and the generation raised before the list changes, so a job that
    // still runs finds itself out of date.
    DropQueuedCells();
    ++mGeneration;
    QList<QQuickItem*> cells;
    // Collected first, so the place list is already empty when the cells leave the scene.
    for (const sPlace& place : mPlaces)
        if (place.mCell)
            cells.append(place.mCell);
    mPlaces.clear();
    if (pooled)
        ReleaseCells(cells);
    else
        for (QQuickItem* cell : qAsConst(cells))
            cell->deleteLater();
}

QQuickItem* cPatchingMatrixHeaderRegion::PlaceCell(int place) const
{
    // Null for an index out of range and for a place whose cell is not made at the moment.
    return place >= 0 && place < int(mPlaces.size()) ? mPlaces[std::size_t(place)].mCell : nullptr;
}

QList<QQuickItem*> cPatchingMatrixHeaderRegion::MadeCells() const
{
    QList<QQuickItem*> cells;
    for (const sPlace& place : mPlaces)
        if (place.mCell)
            cells.append(place.mCell);
    return cells;
}

int cPatchingMatrixHeaderRegion::MissingInView() const
{
    // Applies the same tests as UpdateCells and MakePlace, so it counts the places that the next
    // polish would try to fill.
    const QRectF view = View();
    if (view.isEmpty())
        return 0;
    int missing = 0;
    for (const sPlace& place : mPlaces)
        if (!place.mCell && (!place.mHasBackend || place.mBackend) &&
            (place.mArea.isNull() || place.mArea.intersects(view)))
            ++missing;
    return missing;
}

void cPatchingMatrixHeaderRegion::UpdateCells()
{
    const QRectF view = View();
    if (view.isEmpty())
        return;
    // Cells are pooled only three margins out, so that a small scroll back
    // finds them still there.
    const QRectF near = NearView(view);
    // The margins are read back from the near view, which keeps the rule for them in NearView
    // alone.
    const double marginX = view.left() - near.left();
    const double marginY = view.top() - near.top();
    const QRectF far = view.adjusted(-3 * marginX, -3 * marginY, 3 * marginX, 3 * marginY);
    QList<QQuickItem*> gone;
    for (sPlace& place : mPlaces)
    {
        // Places without a cell or without an area have nothing to give up.
        if (!place.mCell || place.mArea.isNull() || place.mArea.intersects(far))
            continue;
        // A cell whose popup is open stays with its socket.
        if (place.mCell->property("popup").value<QObject*>())
            continue;
        gone.append(place.mCell);
        place.mCell = nullptr;
    }
    // Released before the loop below, so that cells scrolled out can be reused for those scrolled
    // in during the same pass.
    ReleaseCells(gone);
    // Goes by index and reads the size on each turn, because making a cell runs QML that may
    // change the list.
    for (int index = 0; index < int(mPlaces.size()); ++index)
    {
        sPlace& place = mPlaces[std::size_t(index)];
        if (place.mCell)
            continue;
        // What is in view is made at once, even if it is also queued; the queued job later finds
        // the cell and leaves it.
        if (place.mArea.isNull() || place.mArea.intersects(view))
            MakePlace(index);
        else if (!place.mQueued && place.mArea.intersects(near))
        {
            place.mQueued = true;
            // The job keeps the index and generation, not a reference, since the list may be
            // rebuilt or grow before it runs.
            cCellQueue::Instance().Add(this, [this, index, generation = mGeneration] {
                // ClearPlaces raises mGeneration, so a job queued for an earlier list does nothing
                // even where its index is in range again.
                if (generation != mGeneration || index >= int(mPlaces.size()))
                    return;
                sPlace& queued = mPlaces[std::size_t(index)];
                // Cleared before the view is tested, so a place passed over now can be queued
                // again by a later polish.
                queued.mQueued = false;
                // The view may have moved on since: a place no longer near it
                // waits until it is near again.
                if (isVisible() && queued.mArea.intersects(NearView(View())))
                    MakePlace(index);
            });
        }
    }
}

QRectF cPatchingMatrixHeaderRegion::NearView(const QRectF& view) const
{
    // A margin of a quarter of the view, at least two cells, each side.
    const double marginX = std::max(2 * CellSize(), view.width() / 4);
    // The two directions are worked out apart: a view of 400 by 100 with cells of 30 gets 100 at
    // the sides, but 60 above and below, as a quarter of 100 is less than two cells.
    const double marginY = std::max(2 * CellSize(), view.height() / 4);
    return view.adjusted(-marginX, -marginY, marginX, marginY);
}

void cPatchingMatrixHeaderRegion::MakePlace(int index)
{
    const sPlace& place = mPlaces[std::size_t(index)];
    // Keeps an existing cell, and makes none for a backend that has gone.
    if (place.mCell || (place.mHasBackend && !place.mBackend))
        return;
    // A copy, because setting properties runs QML handlers that may change mPlaces and leave the
    // reference dangling.
    const tProperties properties = place.mProperties;
    QQuickItem* item = nullptr;
    if (!mPool.isEmpty())
    {
        // A reused cell keeps whatever is not set here, so all places of a strip have to give the
        // same property names.
        item = mPool.takeFirst();
        for (const auto& property : properties)
            item->setProperty(property.first, property.second);
        // Set after the properties, so the cell comes back into the scene with its new data.
        item->setParentItem(this);
    }
    else
        item = MakeCell(properties);
    // Made through QML, the place list may have changed meanwhile.
    if (index < int(mPlaces.size()))
        mPlaces[std::size_t(index)].mCell = item;
}

QQuickItem* cPatchingMatrixHeaderRegion::MakeCell(const tProperties& properties)
{
    QQuickItem* item = MakeItem(mCellComponent, mCellUrl);
    // A failed cell leaves its place empty, and the next polish that finds it in view tries again.
    if (!item)
        return nullptr;
    for (const auto& property : properties)
        item->setProperty(property.first, property.second);
    // Properties and parent both come before completeCreate(), so the cell's first bindings see
    // their real values.
    item->setParentItem(this);
    mCellComponent->completeCreate();
    return item;
}

int cPatchingMatrixHeaderRegion::QueuedCells() const
{
    // IfMade does not create the queue, so asking for the count has no side effect.
    const cCellQueue* queue = cCellQueue::IfMade();
    return queue ? queue->Queued(this) : 0;
}

void cPatchingMatrixHeaderRegion::DropQueuedCells()
{
    if (cCellQueue* queue = cCellQueue::IfMade())
        queue->Drop(this);
    // Without this the places would count as queued although their jobs are gone, and UpdateCells
    // would not queue them again.
    for (sPlace& place : mPlaces)
        place.mQueued = false;
}

void cPatchingMatrixHeaderRegion::ReleaseCells(const QList<QQuickItem*>& cells)
{
    for (QQuickItem* cell : cells)
    {
        if (!cell)
            continue;
        // Out of the scene rather than hidden: a cell's own rule for showing
        // (a pair's right half never shows) holds again once it is reused.
        cell->setParentItem(nullptr);
        // The strip remains the cell's QObject owner, so a pooled cell lives on without a visual
        // parent.
        mPool.append(cell);
    }
}

void cPatchingMatrixHeaderRegion::setActive(bool active)
{
    // No signal without a change, which keeps bindings from being evaluated for nothing.
    if (active == mActive)
        return;
    mActive = active;
    emit ActiveChanged(active);
}

void cPatchingMatrixHeaderRegion::setAlternateColour(bool alternate)
{
    if (alternate == mAlternateColour)
        return;
    mAlternateColour = alternate;
    emit alternateColourChanged(alternate);
}

// Column headers.

cPatchingMatrixColumnHeaderRegion::cPatchingMatrixColumnHeaderRegion(const sIOPatchModel* model, double cellSize,
                                                                     cSocket::eSocketLocation location,
                                                                     ePatchingMatrixType type, QQuickItem* parent)
    : cPatchingMatrixHeaderRegion(model, cColumnHeaderCellUrl, cellSize, type, parent)
    , mLocation(location)
{
}

cPatchingMatrixColumnHeaderRegion::~cPatchingMatrixColumnHeaderRegion()
{
    // Has to run here: the base destructor cannot reach this override. It also takes this strip's
    // jobs, which hold a pointer to it, out of the cell queue.
    CleanupCells();
}

void cPatchingMatrixColumnHeaderRegion::CreateCells()
{
    Component(mGroupComponent, cGroupHeaderUrl);
    mSockets = cPatchingMatrixRegion::ColumnSockets(*mModel, MatrixType(), mLocation);
    mSocketCount = mSockets.size();
    // Cells from an earlier call go to the pool, and the places added below draw on it.
    ClearPlaces();
    mPlaceOf.clear();
    // Below the title, one cell per socket.
    for (int i = 0; i < mSockets.size(); ++i)
    {
        cSocket* socket = mSockets[i];
        // The map leads from a socket to its place's index. With cells of 30, column 2 covers x 60
        // to 90 and y 30 to 60, below the title's line.
        mPlaceOf.insert(socket, AddPlace({{"backend", QVariant::fromValue<QObject*>(socket)},
                                          {"virtual", MatrixType() == ePatchingMatrixVirtualSoundCheck},
                                          {"column", i}},
                                         socket, QRectF(i * CellSize(), CellSize(), CellSize(), CellSize())));
    }
    // The title item is made once and outlives CleanupCells; later calls only refresh its text and
    // width.
    if (!mGroupHeader)
    {
        mGroupHeader = MakeItem(mGroupComponent, cGroupHeaderUrl);
        if (mGroupHeader)
        {
            mGroupHeader->setParentItem(this);
            mGroupComponent->completeCreate();
        }
    }
    if (mGroupHeader)
    {
        QString title = cSocket::GetLocationName(mLocation);
        // The surface USB location goes by its plain name, without a suffix for the direction.
        if (mLocation != cSocket::LOC_SURFACE_USB)
            title += SocketLocationSuffix(MatrixType());
        mGroupHeader->setProperty("titleText", title);
        mGroupHeader->setProperty("widthInCells", mSocketCount);
    }
    setWidth(mSocketCount * CellSize());
    // One cell for the title and one for the socket cells.
    setHeight(2 * CellSize());
}

void cPatchingMatrixColumnHeaderRegion::CleanupCells()
{
    // The map has to go with the places, as its indexes mean nothing in a new list.
    ClearPlaces();
    mPlaceOf.clear();
}

// Row headers.

cPatchingMatrixRowHeaderRegion::cPatchingMatrixRowHeaderRegion(const sIOPatchModel* model, QUrl cellComponent,
                                                               double cellSize, ePatchScreenGroupings channelType,
                                                               ePatchingMatrixType type, QQuickItem* parent,
                                                               cSocket::eSocketLocation rowLocation)
    : cPatchingMatrixHeaderRegion(model, std::move(cellComponent), cellSize, type, parent)
    , mChannelType(channelType)
    , mRowLocation(rowLocation)
{
}

cPatchingMatrixRowHeaderRegion::~cPatchingMatrixRowHeaderRegion()
{
    // Runs after the derived destructors have put the cells away. The strip owns its rows, which
    // were made without a parent.
    qDeleteAll(mRows);
    mRows.clear();
}

cIORow* cPatchingMatrixRowHeaderRegion::RowFromRowNumber(int number) const
{
    return number >= 0 && number < mRows.size() ? mRows[number] : nullptr;
}

cIORow* cPatchingMatrixRowHeaderRegion::RowFromData(QObject*) const
{
    // This base has no lookup by object; the channel strips supply one.
    return nullptr;
}

int cPatchingMatrixRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    // Right where the source number equals the index in the strip, as with FX rows; the channel
    // strip searches its list instead.
    return row ? int(row->SourceNumber()) : -1;
}

void cPatchingMatrixRowHeaderRegion::DeleteRows()
{
    // Deletion is deferred to the event loop, so cells that have a row as backend can still be put
    // away after this call.
    for (cIORow* row : qAsConst(mRows))
        row->deleteLater();
    mRows.clear();
}

void cPatchingMatrixRowHeaderRegion::InputConfigurationChanged()
{
    // The counterpart of the test in MixerConfigurationChanged: each strip answers exactly one of
    // the two changes.
    if (mChannelType != ePatchGroupingInputChannels && mChannelType != ePatchGroupingInputDirectOut)
        return;
    DeleteRows();
    CleanupCells();
    ClearRowLookup();
    CreateCells();
}

void cPatchingMatrixRowHeaderRegion::MixerConfigurationChanged()
{
    if (mChannelType == ePatchGroupingInputChannels || mChannelType == ePatchGroupingInputDirectOut)
        return;
    DeleteRows();
    // Kept as the screen has always done: these header cells are not pooled again.
    ClearPlaces(false);
    ClearRowLookup();
    // The places are already gone, so this pools nothing; it lets the strip drop what else it
    // keeps, such as its group headers. Called before ClearPlaces(false) it would have pooled the
    // cells.
    CleanupCells();
    CreateCells();
}

cPatchingMatrixChannelRowHeaderRegion::cPatchingMatrixChannelRowHeaderRegion(const sIOPatchModel* model,
                                                                             double cellSize,
                                                                             ePatchScreenGroupings channelType,
                                                                             ePatchingMatrixType type,
                                                                             QQuickItem* parent)
    : cPatchingMatrixRowHeaderRegion(model, cRowHeaderCellUrl, cellSize, channelType, type, parent,
                                     cSocket::NUMBER_OF_SOCKET_LOCATIONS)
{
}

// For strips that bring their own cell component and take their rows from a socket location.
cPatchingMatrixChannelRowHeaderRegion::cPatchingMatrixChannelRowHeaderRegion(
    const sIOPatchModel* model, QUrl cellComponent, double cellSize, ePatchScreenGroupings channelType,
    ePatchingMatrixType type, QQuickItem* parent, cSocket::eSocketLocation rowLocation)
    : cPatchingMatrixRowHeaderRegion(model, std::move(cellComponent), cellSize, channelType, type, parent, rowLocation)
{
}

cPatchingMatrixChannelRowHeaderRegion::~cPatchingMatrixChannelRowHeaderRegion()
{
    // Also deletes the group headers; a call from the base destructor would not reach this
    // override.
    cPatchingMatrixChannelRowHeaderRegion::CleanupCells();
}

void cPatchingMatrixChannelRowHeaderRegion::Build(bool socketRows)
{
    qDeleteAll(mRows);
    ClearPlaces();
    // The location matters only for socket rows; channel rows pass the count value in its place.
    mRows = cPatchingMatrixRegion::GetChannelsForTab(*mModel, mChannelType, MatrixType(),
                                                     socketRows ? mRowLocation : cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    const bool output = MatrixType() == ePatchingMatrixOutputs;
    int shown = 0;
    for (int i = 0; i < mRows.size(); ++i)
    {
        cIORow* row = mRows[i];
        // Maps the wrapped object to the row's index for RowFromData; if an object came twice, the
        // later row would win.
        if (!socketRows)
            mLookup.insert(row->raw(), i);
        // A socket row uses the same cell component as the column headers, which are given the
        // socket itself; a channel's cell is given the row.
        QObject* backend = socketRows ? row->raw() : row;
        // A socket row's cell is one cell wide, a channel's four.
        AddPlace({{"output", output},
                  {"backend", QVariant::fromValue<QObject*>(backend)},
                  {"row", shown},
                  {"x", CellSize()}},
                 backend, QRectF(CellSize(), shown * CellSize(), (socketRows ? 1 : 4) * CellSize(), CellSize()));
        if (row->LeftHandSide() || output)
            ++shown;
    }
    // Counts all rows, right halves included, and so can be larger than shown.
    mRowCount = mRows.size();
    // A channel strip makes a new header on each build, as its CleanupCells deletes the old one; a
    // socket strip keeps the one it has.
    if (!socketRows || mGroupHeaders.isEmpty())
    {
        QQuickItem* header = MakeItem(mGroupComponent, cChannelGroupHeaderUrl);
        if (header)
        {
            header->setParentItem(this);
            mGroupComponent->completeCreate();
            mGroupHeaders.append(header);
        }
    }
    if (!mGroupHeaders.isEmpty())
    {
        QString title = cIORow::GetChannelTypeName(mChannelType);
        if (socketRows)
        {
            // The rows are input sockets whatever the grid's type, so the suffix is fixed instead
            // of coming from SocketLocationSuffix.
            title = cSocket::GetLocationName(mRowLocation);
            if (mRowLocation != cSocket::LOC_SURFACE_USB)
                title += QStringLiteral(" Inputs");
        }
        // last() is the header just made or, for a socket strip, the one kept; it is told the
        // number of lines, not of rows.
        mGroupHeaders.last()->setProperty("titleText", title);
        mGroupHeaders.last()->setProperty("heightInCells", shown);
    }
    // Three cells wide, as the grid's layout has always been given.
    setWidth(3 * CellSize());
    setHeight(shown * CellSize());
}

void cPatchingMatrixChannelRowHeaderRegion::CreateCells()
{
    Build(false);
}

void cPatchingMatrixChannelRowHeaderRegion::CleanupCells()
{
    ClearPlaces();
    for (QQuickItem* header : qAsConst(mGroupHeaders))
        header->deleteLater();
    mGroupHeaders.clear();
}

cIORow* cPatchingMatrixChannelRowHeaderRegion::RowFromData(QObject* object) const
{
    // A miss is no row (never row 0).
    const auto found = mLookup.constFind(object);
    // The index is checked against mRowCount as well, so an entry beyond the present rows gives no
    // row.
    if (found == mLookup.constEnd() || found.value() < 0 || found.value() >= mRowCount)
        return nullptr;
    return mRows.value(found.value());
}

int cPatchingMatrixChannelRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    // A search through the list, because source numbers of channels need not follow the rows'
    // order; an unknown row gives -1.
    return mRows.indexOf(row);
}

cPatchingMatrixSocketRowHeaderRegion::cPatchingMatrixSocketRowHeaderRegion(const sIOPatchModel* model, double cellSize,
                                                                           cSocket::eSocketLocation location,
                                                                           ePatchingMatrixType type, QQuickItem* parent)
    : cPatchingMatrixChannelRowHeaderRegion(model, cColumnHeaderCellUrl, cellSize, ePatchGroupingSocketSource, type,
                                            parent, location)
{
}

cPatchingMatrixSocketRowHeaderRegion::~cPatchingMatrixSocketRowHeaderRegion()
{
    // Puts the cells away; the group header is left to the base destructor, which runs its own
    // CleanupCells.
    cPatchingMatrixSocketRowHeaderRegion::CleanupCells();
}

void cPatchingMatrixSocketRowHeaderRegion::CreateCells()
{
    Build(true);
}

void cPatchingMatrixSocketRowHeaderRegion::CleanupCells()
{
    // The group header is kept on purpose, since Build(true) reuses it.
    ClearPlaces();
}

int cPatchingMatrixSocketRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    // Passes over the channel strip's list search and takes the socket's index.
    return cPatchingMatrixRowHeaderRegion::RowNumberFromRow(row);
}

cPatchingMatrixRackFXRowHeaderRegion::cPatchingMatrixRackFXRowHeaderRegion(const sIOPatchModel* model, double cellSize,
                                                                           ePatchScreenGroupings channelType,
                                                                           ePatchingMatrixType type, QQuickItem* parent)
    : cPatchingMatrixRowHeaderRegion(model, cRackFXHeaderUrl, cellSize, channelType, type, parent,
                                     cSocket::NUMBER_OF_SOCKET_LOCATIONS)
{
}

cPatchingMatrixRackFXRowHeaderRegion::~cPatchingMatrixRackFXRowHeaderRegion()
{
    cPatchingMatrixRackFXRowHeaderRegion::CleanupCells();
}

void cPatchingMatrixRackFXRowHeaderRegion::CreateCells()
{
    const bool output = MatrixType() == ePatchingMatrixOutputs;
    for (int unit = 0; unit < iIOFXUnits::cNumberOfUnits; ++unit)
    {
        // Rows are appended without clearing, so mRows must be empty on entry;
        // MixerConfigurationChanged sees to that with DeleteRows.
        mRows.append(new cFXUnitIORow(mModel->mFXUnits, unit, 0));
        // A unit has two rows but one header cell, and the second output's row is that cell's
        // backend.
        auto* second = new cFXUnitIORow(mModel->mFXUnits, unit, 1);
        mRows.append(second);
        // A unit's height follows its effect's outputs: made whenever the strip shows.
        AddPlace({{"output", output}, {"backend", QVariant::fromValue<QObject*>(second)}, {"row", unit}}, second,
                 QRectF());
    }
    // Two rows per unit, so the strip is twice as many cells high as there are units.
    mRowCount = mRows.size();
    setWidth(3 * CellSize());
    setHeight(mRowCount * CellSize());
}

void cPatchingMatrixRackFXRowHeaderRegion::CleanupCells()
{
    ClearPlaces();
}

int cPatchingMatrixRackFXRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    // An FX row's source number is unit * 2 + output, which equals its index in mRows: unit 1 with
    // output 0 is row 2.
    return cPatchingMatrixRowHeaderRegion::RowNumberFromRow(row);
}
