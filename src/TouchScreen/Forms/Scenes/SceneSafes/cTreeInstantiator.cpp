#include "TouchScreen/Forms/Scenes/SceneSafes/cTreeInstantiator.h"

#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cSceneMatrixItems.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

cTreeInstantiator::cTreeInstantiator(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &cTreeInstantiator::rootNodeChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::componentChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::parentItemChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::zoomControllerChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::onTextureItemChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::partialTextureItemChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::offTextureItemChanged, this, &cTreeInstantiator::load);
}

cSceneSafeHeader* cTreeInstantiator::rootNode() const
{
    return mRoot;
}

QQmlComponent* cTreeInstantiator::component() const
{
    return mComponent;
}

cQuickPinchZoom* cTreeInstantiator::zoomController() const
{
    return mZoom;
}

QQuickItem* cTreeInstantiator::Item(cSceneSafeHeader* header) const
{
    return mItems.value(header).data();
}

#define TREE_SETTER(Setter, Type, Member, Signal, ...)                                                                 \
    void cTreeInstantiator::Setter(Type value)                                                                         \
    {                                                                                                                  \
        if (Member == value)                                                                                           \
            return;                                                                                                    \
        Member = value;                                                                                                \
        emit Signal(__VA_ARGS__);                                                                                      \
    }

TREE_SETTER(setRootNode, cSceneSafeHeader*, mRoot, rootNodeChanged)
TREE_SETTER(setParentItem, QQuickItem*, mParentItem, parentItemChanged, value)
TREE_SETTER(setComponent, QQmlComponent*, mComponent, componentChanged, value)
TREE_SETTER(setNodeType, cSceneSafeNode::eNodeType, mNodeType, nodeTypeChanged, value)
TREE_SETTER(setZoomController, cQuickPinchZoom*, mZoom, zoomControllerChanged, value)
TREE_SETTER(setOrientation, cSceneSafeNode::eOrientation, mOrientation, orientationChanged, value)
TREE_SETTER(setOnTextureItem, QQuickItem*, mOnTexture, onTextureItemChanged, value)
TREE_SETTER(setPartialTextureItem, QQuickItem*, mPartialTexture, partialTextureItemChanged, value)
TREE_SETTER(setOffTextureItem, QQuickItem*, mOffTexture, offTextureItemChanged, value)
#undef TREE_SETTER

void cTreeInstantiator::load()
{
    // A QML instance loads once all its properties are set.
    if (!isComponentComplete() || !mRoot)
        return;
    if (!mComponent || !mParentItem || !mZoom || !mOnTexture || !mPartialTexture || !mOffTexture)
        return;
    if (mComponent->isError())
        QMessageLogger().critical("%s", qPrintable(mComponent->errorString()));
    mStale = mItems.keys();
    for (cSceneSafeHeader* child : mRoot->GetChildHeaders())
        InstantiateChild(child, 0);
    for (cSceneSafeHeader* header : qAsConst(mStale))
    {
        if (QQuickItem* item = mItems.take(header))
            item->deleteLater();
    }
    mStale.clear();
    // Items deleted with their parent item.
    for (auto it = mItems.begin(); it != mItems.end();)
    {
        if (it->isNull())
            it = mItems.erase(it);
        else
            ++it;
    }
}

void cTreeInstantiator::Prepare(QQuickItem* item, cSceneSafeHeader* header, int depth)
{
    item->setProperty("depth", depth);
    item->setZ(depth + 1);
    item->setProperty("backend", QVariant::fromValue(header));
    item->setProperty("zoomController", QVariant::fromValue(mZoom.data()));
    item->setParent(mParentItem);
    item->setParentItem(mParentItem);
}

void cTreeInstantiator::InstantiateChild(cSceneSafeHeader* header, int depth)
{
    if (!header || !header->isHeader())
        return;
    QQuickItem* item = mItems.value(header);
    if (item)
    {
        mStale.removeAll(header);
        Prepare(item, header, depth);
        if (auto* old = item->findChild<cSceneHeaderIndicator*>())
            old->deleteLater();
    }
    else
    {
        QQmlContext* context = qmlContext(this);
        if (!context && mComponent->engine())
            context = mComponent->engine()->rootContext();
        QObject* made = mComponent->beginCreate(context);
        item = qobject_cast<QQuickItem*>(made);
        if (!item)
        {
            // Nothing to hang the header on: skipped, its subtree with it.
            if (made)
            {
                mComponent->completeCreate();
                delete made;
            }
            KV_ERR("Scene Safes: the header component made no item for \"%s\"", qPrintable(header->displayName()));
            return;
        }
        Prepare(item, header, depth);
        mComponent->completeCreate();
        mItems.insert(header, item);
    }
    new cSceneHeaderIndicator(mOnTexture, mPartialTexture, mOffTexture, header, depth, mOrientation, mNodeType, mZoom,
                              item);
    if (header->hasChildren())
    {
        for (cSceneSafeHeader* child : header->GetChildHeaders())
            InstantiateChild(child, depth + 1);
    }
}

void cTreeInstantiator::componentComplete()
{
    QQuickItem::componentComplete();
    load();
}
