#pragma once

// Turns a header tree into QML items: one item of the given component for
// a header below the root, each with a header indicator drawing the
// header's state. Items of headers that stay in the tree are kept across
// loads (with their depth, z and parent brought up to date and a fresh
// indicator); items of headers that left it are deleted. The items made are
// children of the parent item and go with it.
//
// A header's item is made only while the matrix is shown, only for a header
// drawn (its parent unfolded all the way up) and only when its lines lie
// near the view (cInViewInstantiator; a row tree reads the view's vertical
// extent, a column tree its horizontal one): the others wait. A header a
// fold brings up gets its item at the fold, starting hidden (its `rising`
// property, where the component has one, set while it is made), so that it
// fades in as the items already made do. Items made stay until their header
// goes or, for a header drawn, until the view has moved far from its lines:
// then it waits again, its item made anew when the view comes back. GUI
// thread only.

#include "TouchScreen/Forms/Scenes/SceneSafes/cInViewInstantiator.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVector>

class cQuickPinchZoom;
class cSceneSafeHeader;
class QQmlComponent;

class cTreeInstantiator : public cInViewInstantiator
{
    Q_OBJECT
    Q_PROPERTY(cSceneSafeHeader* rootNode READ rootNode WRITE setRootNode NOTIFY rootNodeChanged)
    Q_PROPERTY(QQuickItem* parentItem READ parentItem WRITE setParentItem NOTIFY parentItemChanged)
    Q_PROPERTY(QQmlComponent* component READ component WRITE setComponent NOTIFY componentChanged)
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType WRITE setNodeType NOTIFY nodeTypeChanged)
    Q_PROPERTY(cQuickPinchZoom* zoomController READ zoomController WRITE setZoomController NOTIFY zoomControllerChanged)
    Q_PROPERTY(cSceneSafeNode::eOrientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(QQuickItem* onTextureItem READ onTextureItem WRITE setOnTextureItem NOTIFY onTextureItemChanged)
    Q_PROPERTY(QQuickItem* partialTextureItem READ partialTextureItem WRITE setPartialTextureItem NOTIFY
                   partialTextureItemChanged)
    Q_PROPERTY(QQuickItem* offTextureItem READ offTextureItem WRITE setOffTextureItem NOTIFY offTextureItemChanged)

public:
    explicit cTreeInstantiator(QQuickItem* parent = nullptr);

    cSceneSafeHeader* rootNode() const;
    QQuickItem* parentItem() const { return mParentItem; }
    QQmlComponent* component() const;
    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }
    cQuickPinchZoom* zoomController() const;
    cSceneSafeNode::eOrientation orientation() const { return mOrientation; }
    QQuickItem* onTextureItem() const { return mOnTexture; }
    QQuickItem* partialTextureItem() const { return mPartialTexture; }
    QQuickItem* offTextureItem() const { return mOffTexture; }

    // The item made for a header, or null.
    QQuickItem* Item(cSceneSafeHeader* header) const;
    int ItemCount() const { return mItems.size(); }
    // The headers of the tree that have no item yet.
    int WaitingCount() const { return mWaiting.size(); }

public slots:
    void setRootNode(cSceneSafeHeader* header);
    void setParentItem(QQuickItem* item);
    void setComponent(QQmlComponent* component);
    void setNodeType(cSceneSafeNode::eNodeType nodeType);
    void setZoomController(cQuickPinchZoom* zoom);
    void setOrientation(cSceneSafeNode::eOrientation orientation);
    void setOnTextureItem(QQuickItem* item);
    void setPartialTextureItem(QQuickItem* item);
    void setOffTextureItem(QQuickItem* item);
    void load();

signals:
    void rootNodeChanged();
    void parentItemChanged(QQuickItem* item);
    void componentChanged(QQmlComponent* component);
    void nodeTypeChanged(cSceneSafeNode::eNodeType nodeType);
    void zoomControllerChanged(cQuickPinchZoom* zoom);
    void orientationChanged(cSceneSafeNode::eOrientation orientation);
    void onTextureItemChanged(QQuickItem* item);
    void partialTextureItemChanged(QQuickItem* item);
    void offTextureItemChanged(QQuickItem* item);

protected:
    void componentComplete() override;

private:
    struct sWaitingHeader
    {
        QPointer<cSceneSafeHeader> mHeader;
        int mDepth;
    };
    // An item made, with the header it was made for: a header deleted and
    // another made at its address never takes over the first one's item.
    struct sHeaderItem
    {
        QPointer<cSceneSafeHeader> mHeader;
        QPointer<QQuickItem> mItem;
        int mDepth = 0;
    };

    void Prepare(QQuickItem* item, cSceneSafeHeader* header, int depth);
    void InstantiateChild(cSceneSafeHeader* header, int depth);
    // The header's state indicator, made on its item.
    void AddIndicator(QQuickItem* item, cSceneSafeHeader* header, int depth);
    // The header's item, made now; rising: it starts hidden, to fade in.
    QQuickItem* MakeItem(cSceneSafeHeader* header, int depth, bool rising);
    // Whether a header is drawn and its lines lie in area (without a view
    // area, anywhere).
    bool Near(const cSceneSafeHeader* header, const QRectF& area) const;
    // Makes the items of the waiting headers near the view; those under a
    // header being unfolded rise.
    void MakeInView(const cSceneSafeHeader* toggled) override;
    bool HasWaiting() const override { return !mWaiting.isEmpty(); }
    bool HasItems() const override { return !mItems.isEmpty(); }
    // The items of headers drawn whose lines lie outside the kept area go;
    // their headers wait again.
    void GiveBackFar();

    QPointer<cSceneSafeHeader> mRoot;
    QPointer<QQuickItem> mParentItem;
    QPointer<QQmlComponent> mComponent;
    cSceneSafeNode::eNodeType mNodeType = cSceneSafeNode::GlobalSafe;
    QPointer<cQuickPinchZoom> mZoom;
    cSceneSafeNode::eOrientation mOrientation = cSceneSafeNode::Column;
    QPointer<QQuickItem> mOnTexture;
    QPointer<QQuickItem> mPartialTexture;
    QPointer<QQuickItem> mOffTexture;
    QHash<cSceneSafeHeader*, sHeaderItem> mItems;
    QList<cSceneSafeHeader*> mStale;
    QVector<sWaitingHeader> mWaiting;
};
