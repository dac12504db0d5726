/*
 * Builds and runs the frame that the patching grids share, while subclasses supply the tab maps,
 * the cells and the meaning of a crosspoint. updateChildren makes headers and regions once;
 * updatePolish has the cells made when the grid is first visible in a window. Opening a tab sets
 * its header's Active state, which decides which regions show and how much room RelayoutBlocks
 * gives them. The row and column lookups count through the same headers, so grid positions follow
 * the open tabs. Released cells go to a pool and are used again after a configuration change.
 */
#include "TouchScreen/Forms/IO/cQuickMatrix.h"

#include "TouchScreen/Forms/IO/cIOCell.h"
#include "TouchScreen/Forms/IO/cIOPatchingConfig.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QMessageLogger>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>

namespace
{
// Lets Model() return a reference even without a config; being static, it outlives every caller's
// use of it.
const sIOPatchModel cNoModel;
} // namespace

cQuickMatrix::cQuickMatrix(ePatchingMatrixType type, eUserPermissions permission, QQuickItem* parent)
    : QQuickItem(parent)
    , mType(type)
    , mPermission(permission)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    // Presses and touches on cells and regions pass through the matrix's child event filter before
    // the children get them.
    setFiltersChildMouseEvents(true);
    mMouseTouchPoint.setId(-1);
}

cQuickMatrix::~cQuickMatrix()
{
    // Cells, regions and headers are the matrix's children and go with it.
    disconnect(mPermissionConnection);
    // The containers hold plain pointers, so clearing them deletes nothing. A subclass must have
    // released its row cells already, as its CleanupCells can no longer be reached from here.
    mCellPool.clear();
    mRegions.clear();
    mRegionsByLocation.clear();
    mRegionsByGrouping.clear();
    mColumnHeaders.clear();
    mRowHeaders.clear();
}

// The permission is the current user's, read once the item knows its screen.
void cQuickMatrix::componentComplete()
{
    QQuickItem::componentComplete();
    cIOPatchingConfig* config = Config();
    cUIUserProfileManager* profiles = config ? config->Profiles() : nullptr;
    if (!profiles)
        return;
    // The present value is read first, and the connection then follows later changes. Without
    // profiles neither happens and the permission keeps its initial value.
    setHavePermission(profiles->GetCurrentUserPermission(mPermission));
    mPermissionConnection =
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cQuickMatrix::PermissionChanged);
}

cIOPatchingConfig* cQuickMatrix::Config() const
{
    return cIOPatchingConfig::Of(this);
}

const sIOPatchModel& cQuickMatrix::Model() const
{
    const cIOPatchingConfig* config = Config();
    return config ? config->Model() : cNoModel;
}

bool cQuickMatrix::WarnReassign() const
{
    const cIOPatchingConfig* config = Config();
    return config && config->WarnReassign();
}

QQuickItem* cQuickMatrix::ConfirmPopup() const
{
    // A name the context does not know gives an invalid QVariant, which turns into a null pointer,
    // so callers must test the result.
    const QQmlContext* context = qmlContext(this);
    // The page's ids are among its context's properties.
    return context
               ? qobject_cast<QQuickItem*>(context->contextProperty(QStringLiteral("confirmPopup")).value<QObject*>())
               : nullptr;
}

cPatchingMatrixRegion* cQuickMatrix::Region(cSocket::eSocketLocation location, ePatchScreenGroupings grouping) const
{
    // value() gives an empty map and then null for a pair that has no region, without adding
    // entries to either map.
    return mRegionsByLocation.value(location).value(grouping);
}

// Building.

void cQuickMatrix::updateChildren()
{
    // Built once: the tabs, headers and regions are made for the matrix's
    // life; the crosspoint cells before the first frame that shows the grid
    // (a grid never shown makes none).
    if (mBuilt)
        return;
    // Set before the work, so that a signal emitted below which leads back here returns at once.
    mBuilt = true;
    const cIOPatchingConfig* config = Config();
    mRadioMode = config && config->RadioMode();
    // Headers and regions must all exist before the first tab is activated, because OpenHeader
    // looks up both to decide what shows.
    CreateSocketHeaders();
    CreateChannelHeaders();
    CreateSubSurfaces();
    QQmlContext* context = qmlContext(this);
    if (context)
    {
        mHighlighterComponent =
            new QQmlComponent(context->engine(), QUrl(QStringLiteral("qrc:/IO/CellHighlighter.qml")), this);
        // A failed load is logged and building goes on.
        if (mHighlighterComponent->isError())
            QMessageLogger().critical("%s", qPrintable(mHighlighterComponent->errorString()));
    }
    // Asks for updatePolish before the next frame. If the grid is not visible by then, itemChange
    // asks again later.
    polish();
    if (!mColumnTabs.isEmpty())
    {
        // Made current before it is activated, so radio mode sees no change of tab and closes
        // nothing.
        mCurrentColumnTab = mColumnTabs.firstKey();
        socketLocationTabActivated(mCurrentColumnTab, true, false);
    }
    mCurrentRowTab = 0;
    channelTypeTabActivated(0, true, false);
}

void cQuickMatrix::updatePolish()
{
    // Cells need the regions of a finished build, are first made once, and wait until the grid is
    // visible in a window.
    if (!mBuilt || mCellsMade || !isVisible() || !window())
        return;
    // From now on Rebuild replaces the cells itself instead of leaving them to this function.
    mCellsMade = true;
    CreateCells();
}

void cQuickMatrix::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Becoming visible and entering a window are the two changes that can make updatePolish's test
    // pass. A scene change with a null window means leaving one and is ignored.
    if (mBuilt && !mCellsMade &&
        ((change == ItemVisibleHasChanged && value.boolValue) || (change == ItemSceneChange && value.window)))
        polish();
}

void cQuickMatrix::CreateSocketHeaders()
{
    const sIOPatchModel* model = &Model();
    QList<int> locations;
    for (auto tab = mColumnTabs.cbegin(); tab != mColumnTabs.cend(); ++tab)
    {
        auto* header =
            new cPatchingMatrixColumnHeaderRegion(model, mCellSize, tab.value(), mType, mColumnHeaderSurface);
        // Owned by the matrix rather than the surface, so mColumnHeaders does not point to a
        // deleted header if the surface goes first.
        header->setParent(this);
        mColumnHeaders.insert(tab.value(), header);
        header->CreateCells();
        locations.append(tab.value());
    }
    // Sent after the loop, when the headers can be looked up. Both lists are in tab order, so
    // equal positions mean the same tab.
    emit socketLocationsChanged(mSocketLocationNames);
    emit socketLocationsDataChanged(locations);
}

void cQuickMatrix::CreateChannelHeaders()
{
    const sIOPatchModel* model = &Model();
    QList<int> groupings;
    for (auto tab = mRowTabs.cbegin(); tab != mRowTabs.cend(); ++tab)
    {
        cPatchingMatrixRowHeaderRegion* header = nullptr;
        if (tab.value() == ePatchGroupingRackFX)
            header = new cPatchingMatrixRackFXRowHeaderRegion(model, mCellSize, tab.value(), mType, mRowHeaderSurface);
        else
            header = new cPatchingMatrixChannelRowHeaderRegion(model, mCellSize, tab.value(), mType, mRowHeaderSurface);
        // Owned by the matrix, whose lookups use it, whatever becomes of the surface.
        header->setParent(this);
        mRowHeaders.insert(tab.value(), header);
        header->CreateCells();
        groupings.append(tab.value());
    }
    emit channelTypesChanged(channelTypes());
    emit channelTypesDataChanged(groupings);
}

void cQuickMatrix::CreateSubSurfaces()
{
    const sIOPatchModel* model = &Model();
    // One region for each pair of location and grouping: the inputs grid, with 11 column tabs and
    // 2 row tabs, gets 22. Each is entered in two maps, by location for moving sideways and by
    // grouping for moving up and down.
    for (const cSocket::eSocketLocation location : mColumnTabs)
    {
        for (const ePatchScreenGroupings grouping : mRowTabs)
        {
            auto* region = new cPatchingMatrixRegion(model, mCellSize, location, grouping, mType,
                                                     cSocket::NUMBER_OF_SOCKET_LOCATIONS);
            // The QObject parent owns the region, the parent item draws it; one does not set the
            // other.
            region->setParent(this);
            region->setParentItem(this);
            region->CreateCells();
            mRegionsByLocation[location].insert(grouping, region);
            mRegionsByGrouping[grouping].insert(location, region);
            mRegions.append(region);
        }
    }
}

// Tabs.

// Opens or closes a tab's header; a cell block shows while both its column
// and its row tab are open.
void cQuickMatrix::OpenHeader(cPatchingMatrixHeaderRegion* header, bool active)
{
    if (header)
    {
        // Set before the loop below, which reads Active() from the headers.
        header->setActive(active);
        active ? header->FadeIn() : header->FadeOut();
    }
    // All regions are judged again, since a header's state affects its whole row or column of
    // blocks. With one column tab and both row tabs of the inputs grid open, two blocks show.
    for (auto byLocation = mRegionsByLocation.cbegin(); byLocation != mRegionsByLocation.cend(); ++byLocation)
    {
        for (auto region = byLocation->cbegin(); region != byLocation->cend(); ++region)
        {
            const cPatchingMatrixColumnHeaderRegion* column = mColumnHeaders.value(byLocation.key());
            const cPatchingMatrixRowHeaderRegion* row = mRowHeaders.value(region.key());
            (column && column->Active() && row && row->Active()) ? region.value()->FadeIn() : region.value()->FadeOut();
        }
    }
}

void cQuickMatrix::socketLocationTabActivated(int tab, bool active, bool noRelayout)
{
    emit socketTabChangeResponse(tab, active);
    // A drag works with grid positions, and these change meaning when a tab opens or closes.
    CancelDragAssignment();
    if (!mColumnTabs.contains(tab))
        return;
    OpenHeader(mColumnHeaders.value(mColumnTabs.value(tab)), active);
    // Set by callers that close further tabs and lay out once themselves; it also skips the radio
    // step.
    if (noRelayout)
        return;
    // In radio mode the new tab replaces the current one. With tab 0 open, activating 3 opens 3,
    // closes 0 through the nested call, makes 3 current, and then lays out once.
    if (mRadioMode && active && tab != mCurrentColumnTab)
    {
        socketLocationTabActivated(mCurrentColumnTab, false, true);
        mCurrentColumnTab = tab;
    }
    relayoutSubRegionsHorizontally();
}

void cQuickMatrix::channelTypeTabActivated(int tab, bool active, bool noRelayout)
{
    emit channelTabChangeResponse(tab, active);
    CancelDragAssignment();
    if (!mRowTabs.contains(tab))
        return;
    OpenHeader(mRowHeaders.value(mRowTabs.value(tab)), active);
    if (noRelayout)
        return;
    // The same exchange as for the column tabs, with a single layout at the end.
    if (mRadioMode && active && tab != mCurrentRowTab)
    {
        channelTypeTabActivated(mCurrentRowTab, false, true);
        mCurrentRowTab = tab;
    }
    relayoutSubRegionsVertically();
}

void cQuickMatrix::RelayoutBlocks(bool horizontal)
{
    double position = 0;
    bool alternate = false;
    if (horizontal)
    {
        for (const cSocket::eSocketLocation location : mColumnTabs)
        {
            cPatchingMatrixColumnHeaderRegion* header = mColumnHeaders.value(location);
            if (!header)
                continue;
            // The shade changes only after an open header, so neighbouring blocks differ even with
            // closed tabs between them.
            header->setAlternateColour(alternate);
            header->MoveToX(position);
            for (cPatchingMatrixRegion* region : mRegionsByLocation.value(location))
                region->MoveToX(position);
            // A closed block is moved along but takes no room. With widths 160, 80 and 80 and the
            // middle one closed, the positions are 0, 160 and 160, and the total is 240.
            if (header->Active())
            {
                position += header->width();
                alternate = !alternate;
            }
        }
        // The implicit width is one cell more than the width: with cells of 40 and blocks of 240
        // it is 280, against a width of 240.
        setImplicitWidth(mCellSize + position);
        setWidth(position);
        return;
    }
    for (const ePatchScreenGroupings grouping : mRowTabs)
    {
        cPatchingMatrixRowHeaderRegion* header = mRowHeaders.value(grouping);
        if (!header)
            continue;
        header->setAlternateColour(alternate);
        header->MoveToY(position);
        for (cPatchingMatrixRegion* region : mRegionsByGrouping.value(grouping))
            region->MoveToY(position);
        if (header->Active())
        {
            position += header->height();
            alternate = !alternate;
        }
    }
    setImplicitHeight(mCellSize + position);
    setHeight(position);
}

void cQuickMatrix::relayoutSubRegionsHorizontally()
{
    RelayoutBlocks(true);
}

void cQuickMatrix::relayoutSubRegionsVertically()
{
    RelayoutBlocks(false);
}

void cQuickMatrix::radioModeChanged(bool radioMode)
{
    // Leaving radio mode keeps the open tabs as they are; entering it has to reduce them to one
    // column tab and one row tab.
    mRadioMode = radioMode;
    if (!radioMode)
        return;
    bool first = true;
    for (auto tab = mColumnTabs.cbegin(); tab != mColumnTabs.cend(); ++tab)
    {
        const cPatchingMatrixColumnHeaderRegion* header = mColumnHeaders.value(tab.value());
        if (!header || !header->Active())
            continue;
        // The first open tab in tab order stays. With 1, 4 and 6 open, 1 becomes current and the
        // others close without a layout, which follows once at the end.
        if (first)
            mCurrentColumnTab = tab.key();
        else
            socketLocationTabActivated(tab.key(), false, true);
        first = false;
    }
    // Nothing is open, so the first tab is only noted as current, not opened. Activating it later
    // closes no other tab.
    if (first)
        mCurrentColumnTab = mColumnTabs.isEmpty() ? 0 : mColumnTabs.firstKey();
    first = true;
    const QList<int> rowTabs = channelTypesData();
    for (const int tab : rowTabs)
    {
        const cPatchingMatrixRowHeaderRegion* header = RowTabHeader(tab);
        if (!header || !header->Active())
            continue;
        if (first)
            mCurrentRowTab = tab;
        else
            channelTypeTabActivated(tab, false, true);
        first = false;
    }
    if (first && !rowTabs.isEmpty())
        mCurrentRowTab = rowTabs.first();
    relayoutSubRegionsHorizontally();
    relayoutSubRegionsVertically();
}

// Configuration changes.

void cQuickMatrix::Rebuild(const QList<int>& groupings, bool input)
{
    for (const ePatchScreenGroupings grouping : mRowTabs)
    {
        // The caller's list may name groupings of other grids; those this matrix has no row tab
        // for are passed over.
        if (!groupings.contains(grouping))
            continue;
        if (cPatchingMatrixRowHeaderRegion* header = mRowHeaders.value(grouping))
            input ? header->InputConfigurationChanged() : header->MixerConfigurationChanged();
        for (cPatchingMatrixRegion* region : mRegionsByGrouping.value(grouping))
            input ? region->InputConfigurationChanged() : region->MixerConfigurationChanged();
        // Comes after the header and regions have taken up the change, because the new cells are
        // placed in those regions. It releases the cells of every grouping, and CreateCells
        // likewise makes them all.
        ReleaseAllCells();
        // A grid not yet shown has no cells to replace; updatePolish will make them from the new
        // configuration.
        if (mCellsMade)
            CreateCells();
    }
    // Only the rows have changed, so the horizontal layout still holds.
    relayoutSubRegionsVertically();
}

void cQuickMatrix::mixerConfigurationChanged()
{
    // The list covers several grids; of these the inputs grid has only ePatchGroupingMixExtIn.
    Rebuild({ePatchGroupingMixExtIn, ePatchGroupingPAFLExtIn, ePatchGroupingMixOut, ePatchGroupingPAFLOut}, false);
}

void cQuickMatrix::inputConfigurationChanged()
{
    Rebuild({ePatchGroupingInputChannels, ePatchGroupingInputDirectOut}, true);
}

void cQuickMatrix::ReleaseAllCells()
{
    // Drag, pending assignment and popup are dropped before CleanupCells, which gives up the rows
    // and cells they were started on.
    CancelDragAssignment();
    mPendingMultiple.clear();
    mMultipleAssign = true;
    HideConfirmation();
    CleanupCells();
}

void cQuickMatrix::HideConfirmation()
{
    QQuickItem* popup = ConfirmPopup();
    // The method is looked for first, as invoking one that the popup lacks would only log a
    // warning.
    if (popup && popup->metaObject()->indexOfMethod("hideConfirmation()") >= 0)
        QMetaObject::invokeMethod(popup, "hideConfirmation");
}

// Lookups.

cSocket* cQuickMatrix::ColumnToSocket(int column) const
{
    // Without this test a negative column would fall into the first visible header's range.
    if (column < 0)
        return nullptr;
    int before = 0;
    for (const cSocket::eSocketLocation location : mColumnTabs)
    {
        const cPatchingMatrixColumnHeaderRegion* header = mColumnHeaders.value(location);
        // isVisible() is also false while a parent item is hidden, so a grid that is not on screen
        // finds no sockets.
        if (!header || !header->isVisible())
            continue;
        // Columns are counted through the visible headers. With 16 and 8 sockets, column 18 is
        // past the first header and becomes entry 2 of the second.
        if (column < before + header->SocketCount())
            return header->Sockets().value(column - before);
        before += header->SocketCount();
    }
    return nullptr;
}

cPatchingMatrixRowHeaderRegion* cQuickMatrix::RowTabHeader(int tab) const
{
    return mRowTabs.contains(tab) ? mRowHeaders.value(mRowTabs.value(tab)) : nullptr;
}

cIORow* cQuickMatrix::RowToChannel(int row) const
{
    if (row < 0)
        return nullptr;
    int before = 0;
    for (const int tab : channelTypesData())
    {
        const cPatchingMatrixRowHeaderRegion* header = RowTabHeader(tab);
        if (!header || !header->isVisible())
            continue;
        // Counted like the columns: with 48 and 5 rows showing, row 50 is row 2 of the second
        // header.
        if (row < before + header->RowCount())
            return header->RowFromRowNumber(row - before);
        before += header->RowCount();
    }
    return nullptr;
}

bool cQuickMatrix::CrosspointExists(int row, int column) const
{
    return RowToChannel(row) && ColumnToSocket(column);
}

double cQuickMatrix::DragAngle(int startRow, int startColumn, int endRow, int endColumn)
{
    // Scales the half circle to 8: 0 is straight down, positive to the right, and straight up
    // about 8. The divisor is slightly above pi, so a level drag falls just inside 4 or -4, on the
    // downward side of those limits. Equal end points give 0, which is down.
    return std::atan2(double(endColumn - startColumn), double(endRow - startRow)) * 8.0 / 3.141592654;
}

cQuickMatrix::eDragDirection cQuickMatrix::GetDirectionFromEndPoints(int startRow, int startColumn, int endRow,
                                                                     int endColumn) const
{
    return GetDirectionFromAngle(DragAngle(startRow, startColumn, endRow, endColumn));
}

int cQuickMatrix::RowStep(eDragDirection direction)
{
    // Rows grow downwards, and the default covers the three downward directions. Together with
    // ColumnStep, eUpRight leads from row 5, column 2 to row 4, column 3.
    switch (direction)
    {
    case eUpLeft:
    case eUp:
    case eUpRight:
        return -1;
    case eRight:
    case eLeft:
        return 0;
    default:
        return 1;
    }
}

int cQuickMatrix::ColumnStep(eDragDirection direction)
{
    switch (direction)
    {
    case eUpLeft:
    case eDownLeft:
    case eLeft:
        return -1;
    case eUp:
    case eDown:
        return 0;
    default:
        return 1;
    }
}

bool cQuickMatrix::ColumnInRange(int a, int b, eDragDirection direction)
{
    // True while a still lies before b in the direction's sense. For eDownRight and b = 5 it holds
    // for 2, 3 and 4 and ends at 5, so the end itself is not included.
    switch (direction)
    {
    case eUpLeft:
    case eDownLeft:
    case eLeft:
        return a > b;
    case eUpRight:
    case eRight:
    case eDownRight:
        return a < b;
    default:
        // Straight up or down has no column order, so only a difference counts.
        return a != b;
    }
}

bool cQuickMatrix::RowInRange(int a, int b, eDragDirection direction)
{
    // The same test for rows: upward directions run towards smaller numbers, so a must still be
    // the larger.
    switch (direction)
    {
    case eUpLeft:
    case eUp:
    case eUpRight:
        return a > b;
    case eDownRight:
    case eDown:
    case eDownLeft:
        return a < b;
    default:
        return a != b;
    }
}

// Cells.

cIOCell* cQuickMatrix::CreateCell()
{
    cIOCell* cell = nullptr;
    // Releasing a cell changes just its parent and visibility, so whoever takes one from the pool
    // must set its row, channel and place again.
    if (!mCellPool.isEmpty())
        cell = mCellPool.takeFirst();
    else
    {
        const cIOPatchingConfig* config = Config();
        cell = new cIOCell(config ? config->SoundCheckModeDriver() : nullptr, this);
    }
    cell->setVisible(true);
    return cell;
}

void cQuickMatrix::SetCellColumn(cIOCell* cell, int column)
{
    cell->setColumn(column);
}

QList<QList<cSocket*>> cQuickMatrix::OutputSocketsOfColumnTabs() const
{
    QList<QList<cSocket*>> locations;
    const cSocketManager* sockets = Model().mSockets;
    // Without a socket manager a tab still gets an empty list, so positions in the result keep
    // matching the tabs.
    for (const cSocket::eSocketLocation location : mColumnTabs)
        locations.append(sockets ? sockets->GetOutputSockets(location) : QList<cSocket*>());
    return locations;
}

void cQuickMatrix::ReleaseRowCells(QMap<cIORow*, cIOCell*>& cells)
{
    ReleaseCells(cells.values());
    for (cIORow* row : cells.keys())
    {
        // Disconnected first, so a row waiting for deletion can no longer reach the matrix.
        // Deletion is deferred because this may run while one of the row's own signals is being
        // handled.
        disconnect(row, nullptr, this, nullptr);
        row->deleteLater();
    }
    // With the map empty, a second call, such as the one from a destructor, has nothing left to
    // do.
    cells.clear();
}

cIOCell* cQuickMatrix::CellOfChannel(const QMap<cIORow*, cIOCell*>& cells, const cChannel* channel)
{
    // The map is keyed by row object, not channel, so the entries are searched one by one.
    for (auto entry = cells.cbegin(); entry != cells.cend(); ++entry)
        if (entry.key()->raw() == channel)
            return entry.value();
    return nullptr;
}

void cQuickMatrix::ReleaseCells(const QList<cIOCell*>& cells)
{
    for (cIOCell* cell : cells)
    {
        if (!cell)
            continue;
        cell->setVisible(false);
        // Taken out of its region, so that a pooled cell no longer moves or fades with it.
        cell->setParentItem(this);
        mCellPool.append(cell);
    }
}

// Setters.

void cQuickMatrix::setCellSize(double size)
{
    if (size == mCellSize)
        return;
    // Headers and regions are given the size when updateChildren makes them, so it has to be set
    // before that.
    mCellSize = size;
    emit cellSizeChanged(size);
}

void cQuickMatrix::setColumnHeaderSurface(QQuickItem* surface)
{
    if (surface == mColumnHeaderSurface)
        return;
    // Like the cell size, the surface is handed to the headers as they are made and must be known
    // by then.
    mColumnHeaderSurface = surface;
    emit columnHeaderSurfaceChanged(surface);
}

void cQuickMatrix::setRowHeaderSurface(QQuickItem* surface)
{
    if (surface == mRowHeaderSurface)
        return;
    mRowHeaderSurface = surface;
    emit rowHeaderSurfaceChanged(surface);
}

void cQuickMatrix::addChild(QQuickItem* item)
{
    // Sets only the visual parent; who owns the item does not change.
    if (item)
        item->setParentItem(this);
}

void cQuickMatrix::setMayAssign(bool may)
{
    if (may == mMayAssign)
        return;
    // The drag ends before the flag changes and the signal goes out, so listeners never see a
    // running drag without leave to assign.
    if (!may)
        CancelDragAssignment();
    mMayAssign = may;
    emit mayAssignChanged(may);
}

void cQuickMatrix::setDragAssignActive(bool active)
{
    if (active == mDragAssignActive)
        return;
    mDragAssignActive = active;
    emit dragAssignActiveChanged(active);
}

void cQuickMatrix::PermissionChanged(bool newPermission, eUserPermissions permission)
{
    // The signal reports every permission of the user; only the one given to the constructor
    // concerns this grid.
    if (permission == mPermission)
        setHavePermission(newPermission);
}

void cQuickMatrix::setHavePermission(bool permission)
{
    if (permission == mHavePermission)
        return;
    mHavePermission = permission;
    emit havePermissionChanged(permission);
}
