/*
 * Keeps a set of QML items in step with a tree of headers. load() walks the tree: headers that
 * already have an item in mItems are brought up to date, the others go to mWaiting. MakeInView
 * then gives back the items far from the view and makes those near it through MakeItem, so headers
 * pass between the two containers as the view moves. The property setters reach load() through
 * their signals, but it does nothing until QML has completed the object and the parts it tests are
 * set.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/cTreeInstantiator.h"

#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cSceneMatrixItems.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

cTreeInstantiator::cTreeInstantiator(QQuickItem* parent)
    : cInViewInstantiator(parent)
{
    // The parts may be set in whatever order QML picks: load() runs on each of these changes and
    // returns early until the last part is in. nodeType and orientation are not connected; they
    // have defaults and are read when an indicator is made, orientation also by Near.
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
    // Once a header is destroyed its QPointer reads null, so a new header at the same address
    // fails the second test and gets null. An item destroyed with its parent also comes back as
    // null.
    const auto it = mItems.constFind(header);
    return it != mItems.constEnd() && it->mHeader == header ? it->mItem.data() : nullptr;
}

// An equal value returns before the signal, so setting it again costs no load. The trailing
// arguments are what the signal carries: none for rootNodeChanged.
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
    // Starts with every key; InstantiateChild strikes out the headers it finds with an item. With
    // items for headers 1, 2 and 3 and a tree now holding 1, 3 and 4, only 2 is left and loses its
    // item, while 4 waits. A key may be the address of a destroyed header, so it is used for
    // lookup and not dereferenced.
    mStale = mItems.keys();
    mWaiting.clear();
    for (cSceneSafeHeader* child : mRoot->GetChildHeaders())
        InstantiateChild(child, 0);
    for (cSceneSafeHeader* header : qAsConst(mStale))
    {
        if (QQuickItem* item = mItems.take(header).mItem)
            item->deleteLater();
    }
    mStale.clear();
    // Items deleted with their parent item.
    for (auto it = mItems.begin(); it != mItems.end();)
    {
        if (it->mItem.isNull())
            it = mItems.erase(it);
        else
            ++it;
    }
    FollowLayout({mRoot.data()});
    MakeInView(nullptr);
}

void cTreeInstantiator::Prepare(QQuickItem* item, cSceneSafeHeader* header, int depth)
{
    item->setProperty("depth", depth);
    // Deeper headers lie above shallower ones: depth 0 gets z 1, depth 2 gets z 3.
    item->setZ(depth + 1);
    item->setProperty("backend", QVariant::fromValue(header));
    item->setProperty("zoomController", QVariant::fromValue(mZoom.data()));
    // Both parents are needed: setParent makes mParentItem the owner that deletes the item,
    // setParentItem puts it into the visual scene.
    item->setParent(mParentItem);
    item->setParentItem(mParentItem);
}

void cTreeInstantiator::InstantiateChild(cSceneSafeHeader* header, int depth)
{
    // A null or non-header node ends its branch: its children are not visited.
    if (!header || !header->isHeader())
        return;
    if (QQuickItem* item = Item(header))
    {
        mStale.removeAll(header);
        mItems[header].mDepth = depth;
        Prepare(item, header, depth);
        // Looked up before AddIndicator runs, since findChild could otherwise return the new
        // indicator.
        if (auto* old = item->findChild<cSceneHeaderIndicator*>())
            old->deleteLater();
        AddIndicator(item, header, depth);
    }
    else
    {
        // Made once shown and near the view.
        mWaiting.append({header, depth});
    }
    if (header->hasChildren())
    {
        // The walk goes on whether or not this header has an item, so a child may keep its item
        // while its parent waits.
        for (cSceneSafeHeader* child : header->GetChildHeaders())
            InstantiateChild(child, depth + 1);
    }
}

void cTreeInstantiator::AddIndicator(QQuickItem* item, cSceneSafeHeader* header, int depth)
{
    new cSceneHeaderIndicator(mOnTexture, mPartialTexture, mOffTexture, header, depth, mOrientation, mNodeType, mZoom,
                              item);
}

QQuickItem* cTreeInstantiator::MakeItem(cSceneSafeHeader* header, int depth, bool rising)
{
    QQmlContext* context = qmlContext(this);
    if (!context && mComponent->engine())
        context = mComponent->engine()->rootContext();
    // Creation is split in two so that Prepare can set the properties before completeCreate
    // finishes the item's bindings and completion handlers.
    QObject* made = mComponent->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item)
    {
        // Nothing to hang the header on: skipped.
        if (made)
        {
            mComponent->completeCreate();
            delete made;
        }
        KV_ERR("Scene Safes: the header component made no item for \"%s\"", qPrintable(header->displayName()));
        return nullptr;
    }
    Prepare(item, header, depth);
    if (rising)
        item->setProperty("rising", true);
    mComponent->completeCreate();
    // An item left at the address of a header that went is stale.
    if (QQuickItem* stale = mItems.value(header).mItem)
        stale->deleteLater();
    // Replaces whatever entry the address had, so the old item has to be scheduled for deletion
    // before this.
    mItems.insert(header, {header, item, depth});
    AddIndicator(item, header, depth);
    // Shown after its creation, so that its fade runs.
    if (rising)
        item->setProperty("rising", false);
    return item;
}

bool cTreeInstantiator::Near(const cSceneSafeHeader* header, const QRectF& area) const
{
    // A header under a folded one shows nothing until a fold brings it up.
    if (!header->visible())
        return false;
    if (!HasViewArea())
        return true;
    const qreal size = cIOScreenCellSize::mIOScreenCellSize;
    const qreal from = size * header->offset();
    // A header without rows still takes one line. With a cell size of 40, offset 3 and 2 rows it
    // spans 120 to 200; an area starting at 200 only touches it, which does not count as near.
    const qreal to = from + size * std::max(1, header->rowCount());
    if (mOrientation == cSceneSafeNode::Row)
        return from < area.bottom() && to > area.top();
    return from < area.right() && to > area.left();
}

void cTreeInstantiator::GiveBackFar()
{
    if (!HasViewArea())
        return;
    const QRectF kept = KeptArea();
    for (auto it = mItems.begin(); it != mItems.end();)
    {
        cSceneSafeHeader* header = it->mHeader;
        if (it->mItem.isNull() || !header)
        {
            if (it->mItem)
                it->mItem->deleteLater();
            it = mItems.erase(it);
            continue;
        }
        // A header not drawn keeps its item: it may still be fading out
        // with a fold.
        if (!header->visible() || Near(header, kept))
        {
            ++it;
            continue;
        }
        // The depth goes back with the header, so that an item made later gets the same z and
        // indicator depth.
        mWaiting.append({header, it->mDepth});
        it->mItem->deleteLater();
        it = mItems.erase(it);
    }
}

void cTreeInstantiator::MakeInView(const cSceneSafeHeader* toggled)
{
    if (!active() || !mComponent)
        return;
    // Runs before the empty test, because the headers given back join mWaiting and are checked in
    // this same pass.
    GiveBackFar();
    if (mWaiting.isEmpty())
        return;
    const QRectF area = NearArea();
    QVector<sWaitingHeader> still;
    for (const sWaitingHeader& waiting : qAsConst(mWaiting))
    {
        cSceneSafeHeader* header = waiting.mHeader;
        // Headers destroyed while waiting, or already given an item, drop out of the list here.
        if (!header || Item(header))
            continue;
        if (!Near(header, area))
        {
            still.append(waiting);
            continue;
        }
        // A header a fold brings up fades in, as the items already made do.
        MakeItem(header, waiting.mDepth, toggled && header != toggled && header->IsWithin(toggled));
    }
    mWaiting.swap(still);
}

void cTreeInstantiator::componentComplete()
{
    // The base call comes first: it sets the completed state that load() tests.
    QQuickItem::componentComplete();
    load();
}
