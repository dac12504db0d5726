#pragma once

// The base of the I/O screen's patch grids: the column tabs (socket
// locations) and row tabs (row groupings) with their header strips and cell
// blocks, the pool of crosspoint cells, the mapping of a grid column or row
// to a socket or row across the open tabs, the gestures that turn taps and
// drags into assignments (with the reassignment warning), and the user
// permission that guards editing. A subclass fills the tab tables, places
// the cells and says what an assignment does to the patch. The crosspoint
// cells are made before the first frame that shows the grid: a grid built
// ahead of its screen holds none until it shows.
//
// Editing needs the permission: a tap, a drag, a confirmed reassignment
// and a script entry all change nothing without it. A rebuild of the cells
// first drops the gesture, the pairs waiting for a confirmation and the
// confirmation itself; waiting pairs hold guarded rows and sockets, so a
// late confirmation never reaches a deleted row.
//
// Threads: GUI thread.

#include "TouchScreen/Forms/IO/IOPatchModel.h"

#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTouchEvent>

class cChannel;
class cIOCell;
class cIOPatchingConfig;
class cIORow;
class cPatchingMatrixColumnHeaderRegion;
class cPatchingMatrixHeaderRegion;
class cPatchingMatrixRegion;
class cPatchingMatrixRowHeaderRegion;
class cSubSurface;
class QQmlComponent;

class cQuickMatrix : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(double cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(QQuickItem* columnHeaderSurface READ columnHeaderSurface WRITE setColumnHeaderSurface NOTIFY
                   columnHeaderSurfaceChanged)
    Q_PROPERTY(
        QQuickItem* rowHeaderSurface READ rowHeaderSurface WRITE setRowHeaderSurface NOTIFY rowHeaderSurfaceChanged)
    Q_PROPERTY(QStringList socketLocations READ socketLocations NOTIFY socketLocationsChanged)
    Q_PROPERTY(QList<int> socketLocationsData READ socketLocationsData NOTIFY socketLocationsDataChanged)
    Q_PROPERTY(QStringList channelTypes READ channelTypes NOTIFY channelTypesChanged)
    Q_PROPERTY(QList<int> channelTypesData READ channelTypesData NOTIFY channelTypesDataChanged)
    Q_PROPERTY(bool mayAssign READ mayAssign WRITE setMayAssign NOTIFY mayAssignChanged)
    Q_PROPERTY(bool dragAssignActive READ dragAssignActive WRITE setDragAssignActive NOTIFY dragAssignActiveChanged)
    Q_PROPERTY(bool havePermission READ havePermission WRITE setHavePermission NOTIFY havePermissionChanged)

public:
    enum eDragDirection : int
    {
        eUpLeft = 0,
        eUp = 1,
        eUpRight = 2,
        eRight = 3,
        eDownRight = 4,
        eDown = 5,
        eDownLeft = 6,
        eLeft = 7,
    };
    using tCrosspoint = QPair<int, int>; // row, column

    ~cQuickMatrix() override;

    int type() const { return mType; }
    double cellSize() const { return mCellSize; }
    QQuickItem* columnHeaderSurface() const { return mColumnHeaderSurface; }
    QQuickItem* rowHeaderSurface() const { return mRowHeaderSurface; }
    QStringList socketLocations() const { return mSocketLocationNames; }
    QList<int> socketLocationsData() const { return mColumnTabs.keys(); }
    virtual QStringList channelTypes() const { return mChannelTypeNames; }
    virtual QList<int> channelTypesData() const { return mRowTabs.keys(); }
    bool mayAssign() const { return mMayAssign; }
    bool dragAssignActive() const { return mDragAssignActive; }
    bool havePermission() const { return mHavePermission; }

    // Lookups across the open tabs; null outside them.
    cSocket* ColumnToSocket(int column) const;
    virtual cIORow* RowToChannel(int row) const;
    bool CrosspointExists(int row, int column) const;
    bool CrosspointExists(tCrosspoint crosspoint) const
    {
        return CrosspointExists(crosspoint.first, crosspoint.second);
    }
    static double DragAngle(int startRow, int startColumn, int endRow, int endColumn);
    eDragDirection GetDirectionFromEndPoints(int startRow, int startColumn, int endRow, int endColumn) const;
    virtual eDragDirection GetDirectionFromAngle(double angle) const = 0;
    static bool ColumnInRange(int a, int b, eDragDirection direction);
    static bool RowInRange(int a, int b, eDragDirection direction);
    static int RowStep(eDragDirection direction);
    static int ColumnStep(eDragDirection direction);
    QList<tCrosspoint> ConstructDiagonal(int startRow, int startColumn, int endRow, int endColumn) const;
    virtual bool CrosspointAssigned(cIORow* row, cSocket* socket) const = 0;

    // State for checks.
    const QList<tCrosspoint>& PendingCrosspoints() const { return mPending; }
    int PendingMultipleCount() const { return mPendingMultiple.size(); }
    int HighlighterCount() const { return mHighlighters.size(); }
    QQuickItem* Highlighter(int index) const { return mHighlighters.value(index); }
    int PooledCells() const { return mCellPool.size(); }
    // Whether the crosspoint cells are made: the first frame that shows the grid makes them.
    bool CellsMade() const { return mCellsMade; }
    cPatchingMatrixColumnHeaderRegion* ColumnHeader(cSocket::eSocketLocation location) const
    {
        return mColumnHeaders.value(location);
    }
    cPatchingMatrixRowHeaderRegion* RowHeader(ePatchScreenGroupings grouping) const
    {
        return mRowHeaders.value(grouping);
    }
    cPatchingMatrixRegion* Region(cSocket::eSocketLocation location, ePatchScreenGroupings grouping) const;
    // The row header of a row tab; null for an unknown tab.
    virtual cPatchingMatrixRowHeaderRegion* RowTabHeader(int tab) const;
    const sIOPatchModel& Model() const;

public slots:
    void setCellSize(double size);
    void updateChildren();
    void autoAssign() {}
    void clearAssignments() {}
    void setColumnHeaderSurface(QQuickItem* surface);
    void setRowHeaderSurface(QQuickItem* surface);
    virtual void socketLocationTabActivated(int tab, bool active, bool noRelayout = false);
    virtual void channelTypeTabActivated(int tab, bool active, bool noRelayout = false);
    virtual void relayoutSubRegionsHorizontally();
    virtual void relayoutSubRegionsVertically();
    void addChild(QQuickItem* item);
    void setMayAssign(bool may);
    void setDragAssignActive(bool active);
    void requestAssignMultiple(QList<QPair<cIORow*, cSocket*>> pairs, bool assign);
    virtual void requestAssign(cIORow* row, cSocket* socket, bool assign);
    // Changes the crosspoint's patch; nothing without the permission.
    void assign(cIORow* row, cSocket* socket, bool assign);
    void assignMultiple();
    void cancelPending();
    virtual cSocket* lookupRowAssignment(cIORow* row) const = 0;
    virtual cSocket* lookupChannelAssignment(cChannel* channel) const = 0;
    void mixerConfigurationChanged();
    void inputConfigurationChanged();
    virtual void radioModeChanged(bool radioMode);
    void PermissionChanged(bool newPermission, eUserPermissions permission);
    void setHavePermission(bool permission);

signals:
    void cellSizeChanged(double size);
    void columnHeaderSurfaceChanged(QQuickItem* surface);
    void rowHeaderSurfaceChanged(QQuickItem* surface);
    void socketLocationsChanged(QStringList names);
    void socketLocationsDataChanged(QList<int> locations);
    void channelTypesChanged(QStringList names);
    void channelTypesDataChanged(QList<int> groupings);
    void mayAssignChanged(bool may);
    void dragAssignActiveChanged(bool active);
    void havePermissionChanged(bool permission);
    void socketTabChangeResponse(int tabId, bool active);
    void channelTabChangeResponse(int tabId, bool active);

protected:
    cQuickMatrix(ePatchingMatrixType type, eUserPermissions permission, QQuickItem* parent = nullptr);

    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // What a subclass supplies.
    virtual void AssignCrosspoint(cIORow* row, cSocket* socket, bool assign) = 0;
    virtual void CreateChannelHeaders();
    virtual void CreateSubSurfaces();
    virtual void CleanupCells() = 0;
    virtual void CreateCells() = 0;

    // Row cells of the input and sound-check grids: released to the pool,
    // their rows deleted later; the cell of a channel's row.
    void ReleaseRowCells(QMap<cIORow*, cIOCell*>& cells);
    static cIOCell* CellOfChannel(const QMap<cIORow*, cIOCell*>& cells, const cChannel* channel);
    // Output-socket cells of the Outputs and Tie Lines grids: one per output
    // socket of every column tab, placed by place(socket, cell, show), each
    // socket's audio change connected once to onChange.
    template<class tGrid>
    void CreateOutputCells(QMap<cSocket*, cIOCell*>& cells, tGrid* grid, void (tGrid::*place)(cSocket*, cIOCell*, bool),
                           void (tGrid::*onChange)());
    template<class tGrid>
    void ReleaseOutputCells(QMap<cSocket*, cIOCell*>& cells, tGrid* grid, void (tGrid::*onChange)());
    // Drops the gesture, the waiting pairs and the confirmation, then the cells.
    void ReleaseAllCells();
    cIOCell* CreateCell();
    void ReleaseCells(const QList<cIOCell*>& cells);
    static void SetCellColumn(cIOCell* cell, int column);
    // The output sockets of each column tab's location, in tab order.
    QList<QList<cSocket*>> OutputSocketsOfColumnTabs() const;
    cIOPatchingConfig* Config() const;
    QQuickItem* ConfirmPopup() const;
    bool WarnReassign() const;
    bool Reassigning(cIORow* row, cSocket* socket) const;

    QStringList mSocketLocationNames;
    QStringList mChannelTypeNames;
    QMap<int, cSocket::eSocketLocation> mColumnTabs;
    QMap<int, ePatchScreenGroupings> mRowTabs;
    QMap<cSocket::eSocketLocation, QMap<ePatchScreenGroupings, cPatchingMatrixRegion*>> mRegionsByLocation;
    QMap<ePatchScreenGroupings, QMap<cSocket::eSocketLocation, cPatchingMatrixRegion*>> mRegionsByGrouping;
    QMap<cSocket::eSocketLocation, cPatchingMatrixColumnHeaderRegion*> mColumnHeaders;
    QMap<ePatchScreenGroupings, cPatchingMatrixRowHeaderRegion*> mRowHeaders;
    QList<cSubSurface*> mRegions;
    int mCurrentColumnTab = 0;
    int mCurrentRowTab = 0;
    bool mRadioMode = false;

    void CancelDragAssignment();

private:
    void CreateSocketHeaders();
    bool IsEventWanted(QTouchEvent* event);
    void UpdateTouchPoints(QTouchEvent* event);
    void UpdateDragAssignment(const QTouchEvent::TouchPoint& point);
    void ShowHighlighters();
    void CompleteDragAssignment();
    void ClearHighlighters();
    void HideConfirmation();
    void MouseToTouch(QMouseEvent* event, QEvent::Type type, Qt::TouchPointState state);
    void Rebuild(const QList<int>& groupings, bool input);
    void RelayoutBlocks(bool horizontal);
    void OpenHeader(cPatchingMatrixHeaderRegion* header, bool active);

    QPointer<QQuickItem> mRowHeaderSurface;
    double mCellSize = 50.0;
    const ePatchingMatrixType mType;
    const eUserPermissions mPermission;
    QPointer<QQuickItem> mColumnHeaderSurface;
    QList<cIOCell*> mCellPool;
    QMap<int, QTouchEvent::TouchPoint> mTouchPoints;
    bool mMayAssign = true;
    bool mHavePermission = true;
    QList<tCrosspoint> mPending;
    bool mAllAssigned = true;
    QList<QQuickItem*> mHighlighters;
    bool mDragging = false;
    bool mDragAssignActive = false;
    QQmlComponent* mHighlighterComponent = nullptr;
    QList<QPair<QPointer<cIORow>, QPointer<cSocket>>> mPendingMultiple;
    bool mMultipleAssign = true;
    QTouchEvent::TouchPoint mMouseTouchPoint;
    int mMouseTouchId = -1;
    int mDragStartRow = 0;
    int mDragStartColumn = 0;
    int mDragTouchId = -3;
    bool mBuilt = false;
    bool mCellsMade = false;
    QMetaObject::Connection mPermissionConnection;
};

template<class tGrid>
void cQuickMatrix::CreateOutputCells(QMap<cSocket*, cIOCell*>& cells, tGrid* grid,
                                     void (tGrid::*place)(cSocket*, cIOCell*, bool), void (tGrid::*onChange)())
{
    const QList<QList<cSocket*>> locations = OutputSocketsOfColumnTabs();
    for (const QList<cSocket*>& list : locations)
    {
        for (int column = 0; column < list.size(); ++column)
        {
            cSocket* socket = list[column];
            cIOCell* cell = CreateCell();
            SetCellColumn(cell, column);
            (grid->*place)(socket, cell, true);
            cells.insert(socket, cell);
            connect(socket, &cSocket::SocketAudioChanged, grid, onChange, Qt::UniqueConnection);
        }
    }
}

template<class tGrid>
void cQuickMatrix::ReleaseOutputCells(QMap<cSocket*, cIOCell*>& cells, tGrid* grid, void (tGrid::*onChange)())
{
    for (cSocket* socket : cells.keys())
        disconnect(socket, &cSocket::SocketAudioChanged, grid, onChange);
    ReleaseCells(cells.values());
    cells.clear();
}
