#pragma once

// Turns a header tree into QML items: one item of the given component for
// every header below the root, each with a header indicator drawing the
// header's state. Items of headers that stay in the tree are kept across
// loads (with their depth, z and parent brought up to date and a fresh
// indicator); items of headers that left it are deleted. The items made are
// children of the parent item and go with it. GUI thread only.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>

class cQuickPinchZoom;
class cSceneSafeHeader;
class QQmlComponent;

class cTreeInstantiator : public QQuickItem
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

    void InstantiateChild(cSceneSafeHeader* header, int depth);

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
    void Prepare(QQuickItem* item, cSceneSafeHeader* header, int depth);

    QPointer<cSceneSafeHeader> mRoot;
    QPointer<QQuickItem> mParentItem;
    QPointer<QQmlComponent> mComponent;
    cSceneSafeNode::eNodeType mNodeType = cSceneSafeNode::GlobalSafe;
    QPointer<cQuickPinchZoom> mZoom;
    cSceneSafeNode::eOrientation mOrientation = cSceneSafeNode::Column;
    QPointer<QQuickItem> mOnTexture;
    QPointer<QQuickItem> mPartialTexture;
    QPointer<QQuickItem> mOffTexture;
    QHash<cSceneSafeHeader*, QPointer<QQuickItem>> mItems;
    QList<cSceneSafeHeader*> mStale;
};
