#pragma once

// The blocks an I/O patch grid is cut into: a cell block for every pair of
// socket-location tab and row tab, a column header strip for every location
// and a row header strip for every row tab (or, on the tie-line grid, every
// input location). Header strips make their cells from QML components and
// keep released cells for reuse. GetChannelsForTab decides which rows a tab
// shows.
//
// Threads: GUI thread.

#include "TouchScreen/Forms/IO/cSubSurface.h"

#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QUrl>
#include <QVariant>

#include <functional>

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

public slots:
    void CreateCells();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

private:
    const sIOPatchModel* mModel;
    const cSocket::eSocketLocation mLocation;
    const ePatchScreenGroupings mChannelType;
    const cSocket::eSocketLocation mRowLocation;
    QQuickItem* mBackground = nullptr;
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
    // A cell with the properties set in order, on this strip: one from the
    // pool at once, a new one in a later pass of the cell queue; place is
    // given it once it is there. No cell is made for a backend gone by then.
    void AddCell(tProperties properties, QObject* backend, std::function<void(QQuickItem*)> place);
    void ReleaseCells(const QList<QQuickItem*>& cells);
    int PooledCells() const { return mPool.size(); }
    // The new cells still to be made.
    int QueuedCells() const;
    void DropQueuedCells();
    static QString SocketLocationSuffix(ePatchingMatrixType type);
    // An item of a component in the QML context of this region's parent item.
    QQuickItem* MakeItem(QQmlComponent*& component, const QUrl& url);

public slots:
    void setActive(bool active);
    void setAlternateColour(bool alternate);
    virtual void CleanupCells() = 0;
    virtual void CreateCells() = 0;

signals:
    void ActiveChanged(bool active);
    void alternateColourChanged(bool alternate);

protected:
    // Builds a component once, in the engine of this region's parent item.
    QQmlComponent* Component(QQmlComponent*& component, const QUrl& url);
    const sIOPatchModel* mModel;

private:
    QQuickItem* MakeCell(const tProperties& properties);

    bool mActive = false;
    bool mAlternateColour = false;
    const QUrl mCellUrl;
    QQmlComponent* mCellComponent = nullptr;
    QList<QQuickItem*> mPool;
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
    QQuickItem* headerItem(cSocket* socket) const { return mCells.value(socket); }
    void CleanupCells() override;
    void CreateCells() override;

private:
    const cSocket::eSocketLocation mLocation;
    QList<cSocket*> mSockets;
    QMap<cSocket*, QQuickItem*> mCells;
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
    const QList<QQuickItem*>& Cells() const { return mCells; }

    void InputConfigurationChanged();
    void MixerConfigurationChanged();

protected:
    void DeleteRows();
    const ePatchScreenGroupings mChannelType;
    const cSocket::eSocketLocation mRowLocation;
    QList<cIORow*> mRows;
    QList<QQuickItem*> mCells;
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
