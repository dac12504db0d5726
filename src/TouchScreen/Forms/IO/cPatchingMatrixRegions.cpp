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
    if (component)
        return component;
    QQmlContext* context = contextItem ? qmlContext(contextItem) : nullptr;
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
    QObject* object = component->beginCreate(qmlContext(contextItem));
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
    {
        delete object;
        return nullptr;
    }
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
        if (!channel || (skipFXSends && channel->IsFXSend()) ||
            (skipNone && channel->GetChannelStripType() == eChannelStripNone))
            continue;
        add([channel, type] { return new cChannelIORow(channel, type); });
    }
}

template<typename tAdd>
void VisitRowsOfTab(const sIOPatchModel& model, ePatchScreenGroupings channelType, ePatchingMatrixType type,
                    cSocket::eSocketLocation location, tAdd add)
{
    if (channelType == ePatchGroupingSocketSource)
    {
        if (model.mSockets)
            for (cSocket* socket : model.mSockets->GetInputSockets(location))
                add([socket] { return new cSocketIORow(socket); });
        return;
    }
    const cChannelManager* channels = model.mChannels;
    if (!channels)
        return;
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
                if (bus && bus->IsValid())
                    add([bus, type] { return new cPAFLIORow(bus, type); });
            }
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
    UpdateSize();
}

QList<cIORow*> cPatchingMatrixRegion::GetChannelsForTab(const sIOPatchModel& model, ePatchScreenGroupings channelType,
                                                        ePatchingMatrixType type, cSocket::eSocketLocation location)
{
    QList<cIORow*> rows;
    VisitRowsOfTab(model, channelType, type, location, [&rows](const auto& make) { rows.append(make()); });
    return rows;
}

QList<cSocket*> cPatchingMatrixRegion::ColumnSockets(const sIOPatchModel& model, ePatchingMatrixType type,
                                                     cSocket::eSocketLocation location)
{
    if (!model.mSockets)
        return {};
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
    if (mChannelType == ePatchGroupingSocketSource)
        return mModel->mSockets ? mModel->mSockets->GetInputSockets(mRowLocation).size() : 0;
    // Counted without making the rows.
    int rows = 0;
    VisitRowsOfTab(*mModel, mChannelType, MatrixType(), cSocket::NUMBER_OF_SOCKET_LOCATIONS,
                   [&rows](const auto&) { ++rows; });
    return rows;
}

void cPatchingMatrixRegion::UpdateSize()
{
    setWidth(GetSocketCount() * CellSize());
    setHeight(GetRowCount() * CellSize());
}

void cPatchingMatrixRegion::CreateCells()
{
    if (mBackground)
        return;
    QQmlComponent* component = nullptr;
    BuildComponent(component, cCellRegionUrl, parentItem(), this);
    mBackground = BeginItem(component, parentItem(), this, CellSize());
    if (!mBackground)
        return;
    mBackground->setParentItem(this);
    component->completeCreate();
}

void cPatchingMatrixRegion::InputConfigurationChanged()
{
    if (mChannelType == ePatchGroupingInputChannels || mChannelType == ePatchGroupingInputDirectOut)
        UpdateSize();
}

void cPatchingMatrixRegion::MixerConfigurationChanged()
{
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
}

cPatchingMatrixHeaderRegion::~cPatchingMatrixHeaderRegion()
{
    for (QQuickItem* item : qAsConst(mPool))
        item->deleteLater();
}

QString cPatchingMatrixHeaderRegion::SocketLocationSuffix(ePatchingMatrixType type)
{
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
    return BeginItem(Component(component, url), parentItem(), this, CellSize());
}

void cPatchingMatrixHeaderRegion::AddCell(tProperties properties, QObject* backend,
                                          std::function<void(QQuickItem*)> place)
{
    if (!mPool.isEmpty())
    {
        QQuickItem* item = mPool.takeFirst();
        for (const auto& property : qAsConst(properties))
            item->setProperty(property.first, property.second);
        item->setVisible(true);
        item->setParentItem(this);
        place(item);
        return;
    }
    QPointer<QObject> guard(backend);
    cCellQueue::Instance().Add(this,
                               [this, properties = std::move(properties), guard, backend, place = std::move(place)]() {
                                   if (backend && !guard)
                                       return;
                                   if (QQuickItem* item = MakeCell(properties))
                                       place(item);
                               });
}

QQuickItem* cPatchingMatrixHeaderRegion::MakeCell(const tProperties& properties)
{
    QQuickItem* item = MakeItem(mCellComponent, mCellUrl);
    if (!item)
        return nullptr;
    for (const auto& property : properties)
        item->setProperty(property.first, property.second);
    item->setVisible(true);
    item->setParentItem(this);
    mCellComponent->completeCreate();
    return item;
}

int cPatchingMatrixHeaderRegion::QueuedCells() const
{
    const cCellQueue* queue = cCellQueue::IfMade();
    return queue ? queue->Queued(this) : 0;
}

void cPatchingMatrixHeaderRegion::DropQueuedCells()
{
    if (cCellQueue* queue = cCellQueue::IfMade())
        queue->Drop(this);
}

void cPatchingMatrixHeaderRegion::ReleaseCells(const QList<QQuickItem*>& cells)
{
    for (QQuickItem* cell : cells)
    {
        if (!cell)
            continue;
        cell->setVisible(false);
        cell->setParentItem(this);
        mPool.append(cell);
    }
}

void cPatchingMatrixHeaderRegion::setActive(bool active)
{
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
    CleanupCells();
}

void cPatchingMatrixColumnHeaderRegion::CreateCells()
{
    Component(mGroupComponent, cGroupHeaderUrl);
    mSockets = cPatchingMatrixRegion::ColumnSockets(*mModel, MatrixType(), mLocation);
    mSocketCount = mSockets.size();
    for (int i = 0; i < mSockets.size(); ++i)
    {
        cSocket* socket = mSockets[i];
        AddCell({{"backend", QVariant::fromValue<QObject*>(socket)},
                 {"virtual", MatrixType() == ePatchingMatrixVirtualSoundCheck},
                 {"column", i}},
                socket, [this, socket](QQuickItem* cell) { mCells.insert(socket, cell); });
    }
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
        if (mLocation != cSocket::LOC_SURFACE_USB)
            title += SocketLocationSuffix(MatrixType());
        mGroupHeader->setProperty("titleText", title);
        mGroupHeader->setProperty("widthInCells", mSocketCount);
    }
    setWidth(mSocketCount * CellSize());
    setHeight(2 * CellSize());
}

void cPatchingMatrixColumnHeaderRegion::CleanupCells()
{
    DropQueuedCells();
    ReleaseCells(mCells.values());
    mCells.clear();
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
    qDeleteAll(mRows);
    mRows.clear();
}

cIORow* cPatchingMatrixRowHeaderRegion::RowFromRowNumber(int number) const
{
    return number >= 0 && number < mRows.size() ? mRows[number] : nullptr;
}

cIORow* cPatchingMatrixRowHeaderRegion::RowFromData(QObject*) const
{
    return nullptr;
}

int cPatchingMatrixRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    return row ? int(row->SourceNumber()) : -1;
}

void cPatchingMatrixRowHeaderRegion::DeleteRows()
{
    for (cIORow* row : qAsConst(mRows))
        row->deleteLater();
    mRows.clear();
}

void cPatchingMatrixRowHeaderRegion::InputConfigurationChanged()
{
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
    for (QQuickItem* cell : qAsConst(mCells))
        cell->deleteLater();
    mCells.clear();
    ClearRowLookup();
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

cPatchingMatrixChannelRowHeaderRegion::cPatchingMatrixChannelRowHeaderRegion(
    const sIOPatchModel* model, QUrl cellComponent, double cellSize, ePatchScreenGroupings channelType,
    ePatchingMatrixType type, QQuickItem* parent, cSocket::eSocketLocation rowLocation)
    : cPatchingMatrixRowHeaderRegion(model, std::move(cellComponent), cellSize, channelType, type, parent, rowLocation)
{
}

cPatchingMatrixChannelRowHeaderRegion::~cPatchingMatrixChannelRowHeaderRegion()
{
    cPatchingMatrixChannelRowHeaderRegion::CleanupCells();
}

void cPatchingMatrixChannelRowHeaderRegion::Build(bool socketRows)
{
    qDeleteAll(mRows);
    mRows = cPatchingMatrixRegion::GetChannelsForTab(*mModel, mChannelType, MatrixType(),
                                                     socketRows ? mRowLocation : cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    const bool output = MatrixType() == ePatchingMatrixOutputs;
    int shown = 0;
    for (int i = 0; i < mRows.size(); ++i)
    {
        cIORow* row = mRows[i];
        if (!socketRows)
            mLookup.insert(row->raw(), i);
        QObject* backend = socketRows ? row->raw() : row;
        AddCell({{"output", output},
                 {"backend", QVariant::fromValue<QObject*>(backend)},
                 {"row", shown},
                 {"x", CellSize()}},
                backend, [this](QQuickItem* cell) { mCells.append(cell); });
        if (row->LeftHandSide() || output)
            ++shown;
    }
    mRowCount = mRows.size();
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
            title = cSocket::GetLocationName(mRowLocation);
            if (mRowLocation != cSocket::LOC_SURFACE_USB)
                title += QStringLiteral(" Inputs");
        }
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
    DropQueuedCells();
    ReleaseCells(mCells);
    mCells.clear();
    for (QQuickItem* header : qAsConst(mGroupHeaders))
        header->deleteLater();
    mGroupHeaders.clear();
}

cIORow* cPatchingMatrixChannelRowHeaderRegion::RowFromData(QObject* object) const
{
    // A miss is no row (never row 0).
    const auto found = mLookup.constFind(object);
    if (found == mLookup.constEnd() || found.value() < 0 || found.value() >= mRowCount)
        return nullptr;
    return mRows.value(found.value());
}

int cPatchingMatrixChannelRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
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
    cPatchingMatrixSocketRowHeaderRegion::CleanupCells();
}

void cPatchingMatrixSocketRowHeaderRegion::CreateCells()
{
    Build(true);
}

void cPatchingMatrixSocketRowHeaderRegion::CleanupCells()
{
    DropQueuedCells();
    ReleaseCells(mCells);
    mCells.clear();
}

int cPatchingMatrixSocketRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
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
        mRows.append(new cFXUnitIORow(mModel->mFXUnits, unit, 0));
        auto* second = new cFXUnitIORow(mModel->mFXUnits, unit, 1);
        mRows.append(second);
        AddCell({{"output", output}, {"backend", QVariant::fromValue<QObject*>(second)}, {"row", unit}}, second,
                [this](QQuickItem* cell) { mCells.append(cell); });
    }
    mRowCount = mRows.size();
    setWidth(3 * CellSize());
    setHeight(mRowCount * CellSize());
}

void cPatchingMatrixRackFXRowHeaderRegion::CleanupCells()
{
    DropQueuedCells();
    ReleaseCells(mCells);
    mCells.clear();
}

int cPatchingMatrixRackFXRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    return cPatchingMatrixRowHeaderRegion::RowNumberFromRow(row);
}
