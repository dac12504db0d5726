#pragma once

// The blocks an I/O patch grid is cut into: a cell block for every pair of
// socket-location tab and row tab, a column header strip for every location
// and a row header strip for every row tab (or, on the tie-line grid, every
// input location). GetChannelsForTab decides which rows a tab shows.
//
// A header strip knows a place for every one of its cells but makes a cell
// (from a QML component) only while the strip is shown and the place is in
// its view: the part of the strip its clipping item (else its window) shows,
// through the zoom and scroll of the items in between. The places in view
// are made before the frame that shows them; those within a margin around
// the view a few at a time after it (through the cell queue); cells that
// have gone far out of view go back to the strip's pool for reuse, unless
// a popup of theirs is open. A cell block makes its background when first
// shown.
//
// Threads: GUI thread.

#include "TouchScreen/Forms/IO/cSubSurface.h"

#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QRectF>
#include <QUrl>
#include <QVariant>

#include <vector>

class cIORow;
class QQmlComponent;

class cPatchingMatrixRegion : public cSubSurface
{
    Q_OBJECT
    Q_PROPERTY(cSocket::eSocketLocation socketLocation READ SocketLocation CONSTANT)
    Q_PROPERTY(int channelType READ ChannelType CONSTANT)

public:
    // model outlives the region.
    cPatchingMatrixRegion(const sIOPatchModel* model, double cellSize, cSocket::eSocketLocation location,
                          ePatchScreenGroupings channelType, ePatchingMatrixType type,
                          cSocket::eSocketLocation rowLocation);

    // New rows for a tab; the caller owns them.
    static QList<cIORow*> GetChannelsForTab(const sIOPatchModel& model, ePatchScreenGroupings channelType,
                                            ePatchingMatrixType type, cSocket::eSocketLocation location);
    // The sockets of a location a grid type shows as columns.
    static QList<cSocket*> ColumnSockets(const sIOPatchModel& model, ePatchingMatrixType type,
                                         cSocket::eSocketLocation location);

    cSocket::eSocketLocation SocketLocation() const { return mLocation; }
    int ChannelType() const { return mChannelType; }
    int GetSocketCount() const;
    int GetRowCount() const;
    void UpdateSize();
    bool HasBackground() const { return mBackground; }

public slots:
    // Makes the background once the block shows.
    void CreateCells();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    const sIOPatchModel* mModel;
    const cSocket::eSocketLocation mLocation;
    const ePatchScreenGroupings mChannelType;
    const cSocket::eSocketLocation mRowLocation;
    QQuickItem* mBackground = nullptr;
    bool mBackgroundWanted = false;
};

class cPatchingMatrixHeaderRegion : public cSubSurface
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive NOTIFY ActiveChanged)
    Q_PROPERTY(bool alternateColour READ alternateColour WRITE setAlternateColour NOTIFY alternateColourChanged)

public:
    cPatchingMatrixHeaderRegion(const sIOPatchModel* model, QUrl cellComponent, double cellSize,
                                ePatchingMatrixType type, QQuickItem* parent);
    ~cPatchingMatrixHeaderRegion() override;

    virtual bool Active() const { return mActive; }
    bool alternateColour() const { return mAlternateColour; }
    using tProperties = QList<QPair<const char*, QVariant>>;
    // A place for a cell with the properties set in order, covering area of
    // this strip (a null area: made whenever the strip shows); its index.
    // No cell is made for a backend gone by then.
    int AddPlace(tProperties properties, QObject* backend, const QRectF& area);
    // Every place goes; made cells go to the pool (deleted when pooled is false).
    void ClearPlaces(bool pooled = true);
    int PlaceCount() const { return int(mPlaces.size()); }
    // The cell made for a place; null while there is none.
    QQuickItem* PlaceCell(int place) const;
    // The cells made, in the order of their places.
    QList<QQuickItem*> MadeCells() const;
    int PooledCells() const { return mPool.size(); }
    // The margin's cells still to be made.
    int QueuedCells() const;
    void DropQueuedCells();
    // The part of the strip in view, in its coordinates; empty while the
    // strip is not shown.
    QRectF View() const;
    // Places in view without a cell (none once the strip's frame is ready).
    int MissingInView() const;
    static QString SocketLocationSuffix(ePatchingMatrixType type);
    // An item of a component in the QML context of this region's parent item.
    QQuickItem* MakeItem(QQmlComponent*& component, const QUrl& url);

public slots:
    void setActive(bool active);
    void setAlternateColour(bool alternate);
    virtual void CleanupCells() = 0;
    virtual void CreateCells() = 0;
    // Makes the cells in view, queues the margin's and pools the far ones.
    void UpdateCells();

signals:
    void ActiveChanged(bool active);
    void alternateColourChanged(bool alternate);

protected:
    // Builds a component once, in the engine of this region's parent item.
    QQmlComponent* Component(QQmlComponent*& component, const QUrl& url);
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    const sIOPatchModel* mModel;

private:
    struct sPlace
    {
        tProperties mProperties;
        QPointer<QObject> mBackend;
        bool mHasBackend = false;
        QRectF mArea;
        QQuickItem* mCell = nullptr;
        bool mQueued = false;
    };
    QQuickItem* MakeCell(const tProperties& properties);
    void MakePlace(int place);
    // The view with the margin whose cells are made between events.
    QRectF NearView(const QRectF& view) const;
    void ReleaseCells(const QList<QQuickItem*>& cells);
    // Follows whatever moves the strip in its view.
    void WatchView();

    bool mActive = false;
    bool mAlternateColour = false;
    const QUrl mCellUrl;
    QQmlComponent* mCellComponent = nullptr;
    QList<QQuickItem*> mPool;
    std::vector<sPlace> mPlaces;
    // Counts the clearings, so that a queued cell of places gone is not made.
    quint64 mGeneration = 0;
    QList<QMetaObject::Connection> mWatches;

private slots:
    void ViewMoved();
};

class cPatchingMatrixColumnHeaderRegion : public cPatchingMatrixHeaderRegion
{
    Q_OBJECT
    Q_PROPERTY(cSocket::eSocketLocation socketLocation READ SocketLocation CONSTANT)

public:
    cPatchingMatrixColumnHeaderRegion(const sIOPatchModel* model, double cellSize, cSocket::eSocketLocation location,
                                      ePatchingMatrixType type, QQuickItem* parent);
    ~cPatchingMatrixColumnHeaderRegion() override;

    cSocket::eSocketLocation SocketLocation() const { return mLocation; }
    const QList<cSocket*>& Sockets() const { return mSockets; }
    int SocketCount() const { return mSocketCount; }
    QQuickItem* GroupHeader() const { return mGroupHeader; }

public slots:
    // The socket's cell; null while it is not made (out of view or hidden).
    QQuickItem* headerItem(cSocket* socket) const { return PlaceCell(mPlaceOf.value(socket, -1)); }
    void CleanupCells() override;
    void CreateCells() override;

private:
    const cSocket::eSocketLocation mLocation;
    QList<cSocket*> mSockets;
    QHash<cSocket*, int> mPlaceOf;
    int mSocketCount = 0;
    QQmlComponent* mGroupComponent = nullptr;
    QQuickItem* mGroupHeader = nullptr;
};

class cPatchingMatrixRowHeaderRegion : public cPatchingMatrixHeaderRegion
{
    Q_OBJECT
    Q_PROPERTY(int channelType READ ChannelType CONSTANT)

public:
    cPatchingMatrixRowHeaderRegion(const sIOPatchModel* model, QUrl cellComponent, double cellSize,
                                   ePatchScreenGroupings channelType, ePatchingMatrixType type, QQuickItem* parent,
                                   cSocket::eSocketLocation rowLocation);
    ~cPatchingMatrixRowHeaderRegion() override;

    virtual int ChannelType() const { return mChannelType; }
    // The row at an index of the rows list; null outside it.
    virtual cIORow* RowFromRowNumber(int number) const;
    // The row standing for an object; null when none does.
    virtual cIORow* RowFromData(QObject* object) const;
    virtual int RowNumberFromRow(cIORow* row) const;
    virtual void ClearRowLookup() {}
    int RowCount() const { return mRowCount; }
    const QList<cIORow*>& Rows() const { return mRows; }
    // The cells made, in row order.
    QList<QQuickItem*> Cells() const { return MadeCells(); }

    void InputConfigurationChanged();
    void MixerConfigurationChanged();

protected:
    void DeleteRows();
    const ePatchScreenGroupings mChannelType;
    const cSocket::eSocketLocation mRowLocation;
    QList<cIORow*> mRows;
    QList<QQuickItem*> mGroupHeaders;
    int mRowCount = 0;
    QQmlComponent* mGroupComponent = nullptr;
};

// Rows of channels (and, on the tie-line grid, of input sockets): a group
// header naming the tab, one header cell per row.
class cPatchingMatrixChannelRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT
public:
    cPatchingMatrixChannelRowHeaderRegion(const sIOPatchModel* model, double cellSize,
                                          ePatchScreenGroupings channelType, ePatchingMatrixType type,
                                          QQuickItem* parent);
    ~cPatchingMatrixChannelRowHeaderRegion() override;
    cIORow* RowFromData(QObject* object) const override;
    int RowNumberFromRow(cIORow* row) const override;
    void ClearRowLookup() override { mLookup.clear(); }

public slots:
    void CleanupCells() override;
    void CreateCells() override;

protected:
    cPatchingMatrixChannelRowHeaderRegion(const sIOPatchModel* model, QUrl cellComponent, double cellSize,
                                          ePatchScreenGroupings channelType, ePatchingMatrixType type,
                                          QQuickItem* parent, cSocket::eSocketLocation rowLocation);
    void Build(bool socketRows);
    QHash<QObject*, int> mLookup;
};

class cPatchingMatrixSocketRowHeaderRegion : public cPatchingMatrixChannelRowHeaderRegion
{
    Q_OBJECT
public:
    cPatchingMatrixSocketRowHeaderRegion(const sIOPatchModel* model, double cellSize, cSocket::eSocketLocation location,
                                         ePatchingMatrixType type, QQuickItem* parent);
    ~cPatchingMatrixSocketRowHeaderRegion() override;
    int RowNumberFromRow(cIORow* row) const override;
    void ClearRowLookup() override {}

public slots:
    void CleanupCells() override;
    void CreateCells() override;
};

// The rack's units, two rows each, one header cell per unit.
class cPatchingMatrixRackFXRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT
public:
    cPatchingMatrixRackFXRowHeaderRegion(const sIOPatchModel* model, double cellSize, ePatchScreenGroupings channelType,
                                         ePatchingMatrixType type, QQuickItem* parent);
    ~cPatchingMatrixRackFXRowHeaderRegion() override;
    cIORow* RowFromData(QObject*) const override { return nullptr; }
    int RowNumberFromRow(cIORow* row) const override;

public slots:
    void CleanupCells() override;
    void CreateCells() override;
};
