#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QStringList>

#include <cstddef>
#include <vector>

// The recalculations posted and not delivered yet, in the order they were
// posted. One event stands in the event loop for all of them: a pass of the
// loop delivers, in order, the ones posted before it began, each as its own
// event to its node, and what they post goes to the next pass, as if each
// had been posted to its node. One post per pass in place of one per
// recalculation: every post takes the loop's lock and wakes its dispatcher.
// GUI thread only, as the nodes.
class cSceneSafeNode::cRecalculationQueue : public QObject
{
public:
    static cRecalculationQueue& Instance()
    {
        // Never deleted: a node may go after every static.
        static cRecalculationQueue* const queue = new cRecalculationQueue;
        return *queue;
    }

    void Append(cSceneSafeNode* node, eEventType bit)
    {
        mEntries.push_back({node, bit});
        ++node->mQueued;
        if (!mPosted)
            PostPass();
    }

    // Takes out the entries of a node that goes while some are still held.
    void Forget(cSceneSafeNode* node)
    {
        for (std::size_t i = mHead; i < mEntries.size() && node->mQueued > 0; ++i)
        {
            if (mEntries[i].mNode == node)
            {
                mEntries[i].mNode = nullptr;
                --node->mQueued;
            }
        }
    }

    // Delivers the entries held now, those of one bit or all (0), in order.
    void Deliver(quint32 bit)
    {
        ++mDepth;
        const std::size_t end = mEntries.size();
        for (std::size_t i = mHead; i < end; ++i)
        {
            const sEntry entry = mEntries[i];
            if (!entry.mNode || (bit && quint32(entry.mBit) != bit))
                continue;
            mEntries[i].mNode = nullptr;
            --entry.mNode->mQueued;
            // A retired node would ignore it.
            if (entry.mNode->mRetired)
                continue;
            QEvent event(QEvent::Type(cEventTypeBase + entry.mBit));
            QCoreApplication::sendEvent(entry.mNode, &event);
        }
        --mDepth;
        // Only the outermost delivery moves the entries: an inner one runs
        // while an outer one walks them.
        if (mDepth > 0)
            return;
        while (mHead < mEntries.size() && !mEntries[mHead].mNode)
            ++mHead;
        if (mHead == mEntries.size())
        {
            // A build posts tens of thousands at once: their room goes with
            // them, and what stays is enough for a touch's changes.
            if (mEntries.capacity() > cKeptRoom)
                std::vector<sEntry>().swap(mEntries);
            else
                mEntries.clear();
            mHead = 0;
        }
    }

    std::size_t Room() const { return mEntries.capacity(); }
    static constexpr std::size_t cKeptRoom = 1024;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != cPassType)
        {
            QObject::customEvent(event);
            return;
        }
        // What this pass posts goes to the next one.
        mPosted = false;
        Deliver(0);
    }

private:
    void PostPass()
    {
        mPosted = true;
        // An application that goes deletes what was posted: the next one
        // gets a pass of its own.
        QCoreApplication* application = QCoreApplication::instance();
        if (application && application != mWatched)
        {
            mWatched = application;
            connect(application, &QObject::destroyed, this, [this] {
                mWatched = nullptr;
                mPosted = false;
            });
        }
        QCoreApplication::postEvent(this, new QEvent(cPassType), Qt::NormalEventPriority);
    }

    static constexpr QEvent::Type cPassType = QEvent::Type(cEventTypeBase + 256);
    struct sEntry
    {
        cSceneSafeNode* mNode;
        eEventType mBit;
    };
    std::vector<sEntry> mEntries;
    std::size_t mHead = 0;
    int mDepth = 0;
    bool mPosted = false;
    QCoreApplication* mWatched = nullptr;
};

namespace
{
// The states travel in signals that views may queue or record.
void RegisterStateType()
{
    static const int registered = qRegisterMetaType<cSceneSafeNode::eSceneSafeOn>("cSceneSafeNode::eSceneSafeOn");
    Q_UNUSED(registered);
}
} // namespace

cSceneSafeNode::cSceneSafeNode(QObject* parent)
    : QObject(parent)
    , mExists(false)
    , mOrphan(true)
{
    RegisterStateType();
}

cSceneSafeNode::cSceneSafeNode(const QString& name, bool exists, QObject* parent)
    : QObject(parent)
    , mName(name)
    , mExists(exists)
{
    RegisterStateType();
}

cSceneSafeNode::cSceneSafeNode(const QString& name, const QList<cSceneSafeNode*>& children, eOrientation orientation,
                               bool exists, QObject* parent)
    : cSceneSafeNode(name, exists, parent)
{
    for (cSceneSafeNode* child : children)
    {
        if (!child)
            continue;
        if (orientation == Column)
            child->setColumnParentNode(this);
        else
            child->setRowParentNode(this);
        mChildren.append(child);
    }
    queuedInvoke(this, RecalcExists);
}

cSceneSafeNode::~cSceneSafeNode()
{
    // Not virtual from here: a derived node has detached its own ties already.
    cSceneSafeNode::Detach();
    if (mQueued > 0)
        cRecalculationQueue::Instance().Forget(this);
}

QString cSceneSafeNode::debugInfo() const
{
    const QString column = mColumnParent ? mColumnParent->name() : QString();
    const QString row = mRowParent ? mRowParent->name() : QString();
    if (mChildren.isEmpty())
        return QStringLiteral("%1:\n\tColumnParent: %2\n\tRowParent: %3").arg(mName, column, row);
    QStringList names;
    for (const cSceneSafeNode* child : mChildren)
        names.append(child->name());
    return QStringLiteral("%1:\n\tChildren:\n\t\t%2\n\tColumnParent: %3\n\tRowParent: %4")
        .arg(mName, names.join(QStringLiteral("\n\t\t")), column, row);
}

void cSceneSafeNode::setName(const QString& name)
{
    if (name == mName)
        return;
    mName = name;
    emit nameChanged();
}

cSceneSafeNode::eEventType cSceneSafeNode::RecalcBit(eNodeType aspect)
{
    switch (aspect)
    {
    case GlobalSafe:
        return RecalcGS;
    case RecallFilter:
        return RecalcRF;
    case UpdateFilter:
        break;
    }
    return RecalcUF;
}

void cSceneSafeNode::StoreOn(eNodeType aspect, eSceneSafeOn value)
{
    mOn[aspect] = value;
    switch (aspect)
    {
    case GlobalSafe:
        emit onGSChanged(value);
        break;
    case RecallFilter:
        emit onRFChanged(value);
        break;
    case UpdateFilter:
        emit onUFChanged(value);
        break;
    }
}

void cSceneSafeNode::PushToTwins(eNodeType aspect)
{
    // A copy: a twin reached here may leave or join the set on its way.
    const QSet<cSceneSafeNode*> twins = mTwins;
    for (cSceneSafeNode* twin : twins)
        twin->SetOn(aspect, mOn[aspect]);
    if (mUniqueTwin)
        mUniqueTwin->SetOn(aspect, mOn[aspect]);
}

void cSceneSafeNode::SetOn(eNodeType aspect, eSceneSafeOn value)
{
    // An unchanged value also ends every cycle through twins.
    if (value == mOn[aspect])
        return;
    StoreOn(aspect, value);
    PushToTwins(aspect);
    ForEachChild([this, aspect](cSceneSafeNode* child) {
        if (child->mExists)
            child->SetOn(aspect, mOn[aspect]);
        return true;
    });
    informParents(RecalcBit(aspect));
}

void cSceneSafeNode::ToggleOn(eNodeType aspect)
{
    SetOn(aspect, mOn[aspect] == On ? Off : On);
}

void cSceneSafeNode::SetChildrenOn(eNodeType aspect)
{
    ForEachChild([this, aspect](cSceneSafeNode* child) {
        if (child->mExists)
            child->SetOn(aspect, mOn[aspect]);
        return true;
    });
    informParents(RecalcBit(aspect));
}

cSceneSafeNode::eSceneSafeOn cSceneSafeNode::RecalculateOn(eNodeType aspect) const
{
    bool any = false;
    bool first = true;
    eSceneSafeOn result = Off;
    ForEachChild([&](const cSceneSafeNode* child) {
        any = true;
        if (!child->mExists)
            return true;
        if (first)
        {
            result = child->mOn[aspect];
            first = false;
            return true;
        }
        if (result == Partial)
            return false;
        result = Append(result, child->mOn[aspect]);
        return true;
    });
    return any ? result : mOn[aspect];
}

void cSceneSafeNode::setExists(bool exists)
{
    if (exists == mExists)
        return;
    mExists = exists;
    emit existsChanged(exists);
    const QSet<cSceneSafeNode*> twins = mTwins;
    for (cSceneSafeNode* twin : twins)
        twin->setExists(mExists);
    if (mUniqueTwin)
        mUniqueTwin->setExists(mExists);
    ForEachChild([this](cSceneSafeNode* child) {
        child->setExists(mExists);
        return true;
    });
    informParents(RecalcExists);
}

void cSceneSafeNode::setChildrenExist()
{
    ForEachChild([this](cSceneSafeNode* child) {
        child->setExists(mExists);
        return true;
    });
    informParents(RecalcExists);
}

bool cSceneSafeNode::recalculateExists() const
{
    bool any = false;
    bool exists = false;
    ForEachChild([&](const cSceneSafeNode* child) {
        any = true;
        exists = child->mExists;
        return !exists;
    });
    return any ? exists : mExists;
}

QList<QObject*> cSceneSafeNode::childNodes() const
{
    QList<QObject*> nodes;
    nodes.reserve(mChildren.size());
    for (cSceneSafeNode* child : mChildren)
        nodes.append(child);
    return nodes;
}

void cSceneSafeNode::QueueRecalculations()
{
    for (eEventType bit : {RecalcExists, RecalcRF, RecalcGS, RecalcUF})
        queuedInvoke(this, bit);
}

void cSceneSafeNode::addChild(cSceneSafeNode* child)
{
    if (!child || child == this || mChildren.contains(child))
        return;
    mChildren.append(child);
    QueueRecalculations();
    emit childrenChanged();
}

void cSceneSafeNode::removeChild(cSceneSafeNode* child)
{
    // Queued also for a node that was no child: the caller may have left a
    // line's cells instead.
    const bool removed = mChildren.removeAll(child) > 0;
    QueueRecalculations();
    if (removed)
        emit childrenChanged();
}

void cSceneSafeNode::setColumnParentNode(cSceneSafeNode* parent)
{
    SetParentNode(mColumnParent, parent);
}

void cSceneSafeNode::setRowParentNode(cSceneSafeNode* parent)
{
    SetParentNode(mRowParent, parent);
}

void cSceneSafeNode::SetParentNode(QPointer<cSceneSafeNode>& held, cSceneSafeNode* parent)
{
    if (held == parent)
        return;
    cSceneSafeNode* former = held;
    held = parent;
    // The former parent keeps the child while it is still its other parent.
    if (former && former != mColumnParent && former != mRowParent)
        former->removeChild(this);
    emit parentsChanged();
}

void cSceneSafeNode::addTwin(cSceneSafeNode* twin)
{
    if (twin && twin != this)
        mTwins.insert(twin);
}

void cSceneSafeNode::removeTwin(cSceneSafeNode* twin)
{
    mTwins.remove(twin);
}

void cSceneSafeNode::setUniqueTwin(cSceneSafeNode* twin)
{
    if (mUniqueTwin)
        mUniqueTwin->removeTwin(this);
    mUniqueTwin = twin == this ? nullptr : twin;
}

void cSceneSafeNode::adopt()
{
    mOrphan = false;
    if (mUniqueTwin)
        mUniqueTwin->removeTwin(this);
    for (cSceneSafeNode* twin : qAsConst(mTwins))
        twin->removeTwin(this);
}

void cSceneSafeNode::informParents(eEventType bit)
{
    if (mColumnParent)
        queuedInvoke(mColumnParent, bit);
    if (mRowParent)
        queuedInvoke(mRowParent, bit);
}

void cSceneSafeNode::queuedInvoke(cSceneSafeNode* target, eEventType bit)
{
    if (!target || target->mRetired || (target->mPending & bit))
        return;
    target->mPending |= bit;
    cRecalculationQueue::Instance().Append(target, bit);
}

bool cSceneSafeNode::Retire(const QList<cSceneSafeNode*>& nodes)
{
    bool any = false;
    for (cSceneSafeNode* node : nodes)
    {
        if (!node || node->mRetired)
            continue;
        node->mRetired = true;
        node->mPending = 0;
        any = true;
    }
    return any;
}

std::size_t cSceneSafeNode::GetRecalculationRoom()
{
    return cRecalculationQueue::Instance().Room();
}

void cSceneSafeNode::DeliverPostedRecalculations()
{
    for (eEventType bit : {RecalcExists, RecalcRF, RecalcGS, RecalcUF})
        cRecalculationQueue::Instance().Deliver(bit);
}

void cSceneSafeNode::RetireAndDeliver(const QList<cSceneSafeNode*>& nodes)
{
    if (Retire(nodes))
        DeliverPostedRecalculations();
}

void cSceneSafeNode::DeleteLaterTogether(const QList<cSceneSafeNode*>& nodes, QObject* owner)
{
    if (nodes.isEmpty())
        return;
    Retire(nodes);
    auto* bin = new QObject(owner);
    for (cSceneSafeNode* node : nodes)
    {
        node->Detach();
        node->setParent(bin);
    }
    bin->deleteLater();
}

void cSceneSafeNode::ChildOnChanged(eNodeType aspect)
{
    mPending &= ~quint32(RecalcBit(aspect));
    const eSceneSafeOn value = RecalculateOn(aspect);
    if (value == mOn[aspect])
        return;
    // The value came from the children: only the twins and the parents hear.
    StoreOn(aspect, value);
    PushToTwins(aspect);
    informParents(RecalcBit(aspect));
}

void cSceneSafeNode::ChildExistsChanged()
{
    mPending &= ~quint32(RecalcExists);
    const bool exists = recalculateExists();
    if (exists != mExists)
    {
        mExists = exists;
        emit existsChanged(exists);
        informParents(RecalcExists);
    }
    ChildOnChanged(RecallFilter);
    ChildOnChanged(GlobalSafe);
    ChildOnChanged(UpdateFilter);
}

void cSceneSafeNode::customEvent(QEvent* event)
{
    const int type = int(event->type()) - cEventTypeBase;
    switch (type)
    {
    case RecalcRF:
    case RecalcGS:
    case RecalcUF:
    case RecalcExists:
        // A bit handled meanwhile (by an exists recalculation) is stale.
        if (mRetired || !(mPending & quint32(type)))
            return;
        if (type == RecalcExists)
            ChildExistsChanged();
        else
            ChildOnChanged(type == RecalcRF ? RecallFilter : type == RecalcGS ? GlobalSafe : UpdateFilter);
        return;
    case CopyRF:
    case CopyGS:
    case CopyUF:
    case CopyExists:
    {
        const cSceneSafeNode* source = static_cast<SetOnEvent*>(event)->Source();
        if (!source)
            return;
        if (type == CopyExists)
            setExists(source->mExists);
        else
        {
            const eNodeType aspect = type == CopyRF ? RecallFilter : type == CopyGS ? GlobalSafe : UpdateFilter;
            SetOn(aspect, source->mOn[aspect]);
        }
        return;
    }
    default:
        QObject::customEvent(event);
    }
}

void cSceneSafeNode::Detach()
{
    if (mColumnParent)
        mColumnParent->removeChild(this);
    if (mRowParent && mRowParent != mColumnParent)
        mRowParent->removeChild(this);
    mColumnParent.clear();
    mRowParent.clear();
    const QList<cSceneSafeNode*> children = mChildren;
    mChildren.clear();
    for (cSceneSafeNode* child : children)
    {
        if (child->mColumnParent == this)
            child->mColumnParent.clear();
        if (child->mRowParent == this)
            child->mRowParent.clear();
    }
    if (mUniqueTwin)
        mUniqueTwin->removeTwin(this);
    for (cSceneSafeNode* twin : qAsConst(mTwins))
    {
        twin->removeTwin(this);
        if (twin->mUniqueTwin == this)
            twin->mUniqueTwin.clear();
    }
    mTwins.clear();
    mUniqueTwin.clear();
}
