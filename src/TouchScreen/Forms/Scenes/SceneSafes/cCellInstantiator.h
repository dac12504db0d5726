#pragma once

// Makes the matrix's column items and cell items from a category model's
// cells and keeps them across reloads: a cell item survives, keyed by its
// cell's key, and only the items of cells that came or went are made or
// deleted. The All cell gets its own parent item. Column items are made
// anew on each load; those of the previous load are deleted.
//
// A cell item is made only while the matrix is shown, only for a cell whose
// row and column are drawn as lines and only near the view
// (cInViewInstantiator): the rest wait. A cell a fold brings up starts
// faded out. Items made stay until their cell goes or, on lines drawn, until
// the view has moved far from them: then they wait again. GUI thread only.

#include "TouchScreen/Forms/Scenes/SceneSafes/cInViewInstantiator.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVector>

class cSafesModel;
class cSceneCell;
class cSceneCellColumn;
class cSceneSafeCell;
class cSceneSafeHeader;

class cCellInstantiator : public cInViewInstantiator
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QObject* category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(QQuickItem* parentItem READ parentItem WRITE setParentItem NOTIFY parentItemChanged)
    Q_PROPERTY(QQuickItem* allParentItem READ allParentItem WRITE setAllParentItem NOTIFY allParentItemChanged)
    Q_PROPERTY(
        cSceneSafeHeader* rootColumnNode READ rootColumnNode WRITE setRootColumnNode NOTIFY rootColumnNodeChanged)
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType WRITE setNodeType NOTIFY nodeTypeChanged)
    Q_PROPERTY(bool allCellOnly READ allCellOnly WRITE setAllCellOnly NOTIFY allCellOnlyChanged)
    Q_PROPERTY(cSceneSafeCell* allCell READ allCell WRITE setAllCell NOTIFY allCellChanged)
    Q_PROPERTY(QQuickItem* onTextureItem READ onTextureItem WRITE setOnTextureItem NOTIFY onTextureItemChanged)
    Q_PROPERTY(QQuickItem* partialTextureItem READ partialTextureItem WRITE setPartialTextureItem NOTIFY
                   partialTextureItemChanged)
    Q_PROPERTY(QQuickItem* offTextureItem READ offTextureItem WRITE setOffTextureItem NOTIFY offTextureItemChanged)

public:
    explicit cCellInstantiator(QQuickItem* parent = nullptr);

    QList<QObject*> model() const { return mModel; }
    // The category model whose cells are the model, followed as its cells
    // change. A category's thousands of cells go to the model here rather
    // than through a binding, which would wrap every cell for the script
    // engine and keep an array of them.
    QObject* category() const;
    QQuickItem* parentItem() const { return mParentItem; }
    QQuickItem* allParentItem() const { return mAllParentItem; }
    cSceneSafeHeader* rootColumnNode() const;
    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }
    bool allCellOnly() const { return mAllCellOnly; }
    cSceneSafeCell* allCell() const;
    QQuickItem* onTextureItem() const { return mOnTexture; }
    QQuickItem* partialTextureItem() const { return mPartialTexture; }
    QQuickItem* offTextureItem() const { return mOffTexture; }

    bool IsLoaded() const { return mLoaded; }
    // The item of a cell (by its key), or null.
    cSceneCell* CellItem(const cSceneSafeCell* cell) const;
    cSceneCellColumn* GetCellColumn(const cSceneSafeCell* cell) const;
    int ColumnItemCount() const { return mColumns.size(); }
    int CellItemCount() const { return mCells.size(); }
    // The cells of the model that have no item yet.
    int WaitingCellCount() const { return mWaiting.size(); }

    void InstantiateColumn(cSceneSafeHeader* header, int depth);

public slots:
    void setModel(const QList<QObject*>& model);
    void setCategory(QObject* category);
    void setParentItem(QQuickItem* item);
    void setAllParentItem(QQuickItem* item);
    void setRootColumnNode(cSceneSafeHeader* header);
    void setNodeType(cSceneSafeNode::eNodeType nodeType);
    void setAllCellOnly(bool allCellOnly);
    void setAllCell(cSceneSafeCell* cell);
    void setOnTextureItem(QQuickItem* item);
    void setPartialTextureItem(QQuickItem* item);
    void setOffTextureItem(QQuickItem* item);
    void load();
    void reload();

signals:
    void modelChanged();
    void categoryChanged();
    void parentItemChanged(QQuickItem* item);
    void allParentItemChanged(QQuickItem* item);
    void rootColumnNodeChanged();
    void nodeTypeChanged(cSceneSafeNode::eNodeType nodeType);
    void allCellOnlyChanged(bool allCellOnly);
    void allCellChanged(cSceneSafeCell* cell);
    void onTextureItemChanged(QQuickItem* item);
    void partialTextureItemChanged(QQuickItem* item);
    void offTextureItemChanged(QQuickItem* item);

protected:
    void componentComplete() override;

private:
    bool HasInputs() const;
    // Whether the cell is on lines drawn and its square lies in area
    // (without a view area, anywhere).
    bool Near(const cSceneSafeCell* cell, const QRectF& area) const;
    // Makes the items of the waiting cells on lines drawn near the view;
    // those of the lines of a row header being folded or unfolded start
    // faded out.
    void MakeInView(const cSceneSafeHeader* toggled) override;
    bool HasWaiting() const override { return !mWaiting.isEmpty(); }
    bool HasItems() const override { return !mCells.isEmpty(); }
    // The items of cells on lines drawn outside the kept area go; their
    // cells wait again.
    void GiveBackFar();
    cSceneCell* PlaceCell(cSceneSafeCell* cell, QQuickItem* parent, bool allCell, QList<qulonglong>& stale);

    QList<QObject*> mModel;
    QPointer<cSafesModel> mCategory;
    QMetaObject::Connection mCategoryCells;
    QPointer<QQuickItem> mParentItem;
    QPointer<QQuickItem> mAllParentItem;
    QPointer<cSceneSafeHeader> mRootColumn;
    cSceneSafeNode::eNodeType mNodeType = cSceneSafeNode::GlobalSafe;
    QMap<quint32, QPointer<cSceneCellColumn>> mColumns;
    QHash<qulonglong, QPointer<cSceneCell>> mCells;
    bool mAllCellOnly = false;
    QPointer<cSceneSafeCell> mAllCell;
    bool mLoaded = false;
    bool mReloadPending = false;
    bool mFirstLoad = true;
    QPointer<QQuickItem> mOnTexture;
    QPointer<QQuickItem> mPartialTexture;
    QPointer<QQuickItem> mOffTexture;
    bool mAllCellWaiting = false;
    QVector<QPointer<cSceneSafeCell>> mWaiting;
};
