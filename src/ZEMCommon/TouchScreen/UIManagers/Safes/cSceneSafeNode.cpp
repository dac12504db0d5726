#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

#include <algorithm>

cSceneSafeNode::cSceneSafeNode(const QString& name, bool exists, QObject* parent)
    : QObject(parent)
    , mName(name)
    , mExists(exists)
{
}

cSceneSafeNode::cSceneSafeNode(const QString& name, const QList<cSceneSafeNode*>& children, eOrientation orientation,
                               QObject* parent)
    : cSceneSafeNode(name, false, parent)
{
    for (cSceneSafeNode* child : children)
    {
        if (!child)
            continue;
        if (orientation == ORIENTATION_COLUMN)
            child->setColumnParentNode(this);
        else
            child->setRowParentNode(this);
        addChild(child);
    }
}

cSceneSafeNode::~cSceneSafeNode()
{
    // Not virtual from here: a derived node has detached its own ties already.
    cSceneSafeNode::Detach();
}

QString cSceneSafeNode::debugInfo() const
{
    return QStringLiteral("%1 (%2 children%3)")
        .arg(mName)
        .arg(mChildren.size())
        .arg(mOrphan ? QStringLiteral(", orphan") : QString());
}

void cSceneSafeNode::setName(const QString& name)
{
    if (name == mName)
        return;
    mName = name;
    emit nameChanged();
}

bool cSceneSafeNode::exists() const
{
    if (mChildren.isEmpty())
        return mExists;
    return std::any_of(mChildren.cbegin(), mChildren.cend(), [](const cSceneSafeNode* c) { return c->exists(); });
}

QList<QObject*> cSceneSafeNode::childNodes() const
{
    QList<QObject*> nodes;
    nodes.reserve(mChildren.size());
    for (cSceneSafeNode* child : mChildren)
        nodes.append(child);
    return nodes;
}

void cSceneSafeNode::addChild(cSceneSafeNode* child)
{
    if (!child || child == this || mChildren.contains(child))
        return;
    mChildren.append(child);
    emit childrenChanged();
}

void cSceneSafeNode::removeChild(cSceneSafeNode* child)
{
    if (mChildren.removeAll(child) > 0)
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
}
