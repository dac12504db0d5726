#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"

cSceneSafeHeader::cSceneSafeHeader(const QString& displayName, const QString& nodeName, unsigned char type,
                                   unsigned char number, QObject* parent)
    : cSceneSafeNode(displayName, true, parent)
    , mType(type)
    , mNumber(number)
{
    setObjectName(nodeName);
}

cSceneSafeHeader::~cSceneSafeHeader()
{
    cSceneSafeHeader::Detach();
}

QString cSceneSafeHeader::debugInfo() const
{
    return QStringLiteral("%1 [%2 %3] %4").arg(objectName()).arg(mType).arg(mNumber).arg(cSceneSafeNode::debugInfo());
}

quint32 cSceneSafeHeader::GetKey() const
{
    return SceneSafeKeys::HashHeaderData(mType, mNumber);
}

void cSceneSafeHeader::AddChildHeader(cSceneSafeHeader* child)
{
    if (!child || child == this)
        return;
    if (child->mParentHeader != this)
    {
        child->LeaveParentHeader();
        child->mParentHeader = this;
        emit child->parentsChanged();
    }
    addChild(child);
}

void cSceneSafeHeader::LeaveParentHeader()
{
    if (mParentHeader)
        mParentHeader->removeChild(this);
    mParentHeader.clear();
}

QList<cSceneSafeHeader*> cSceneSafeHeader::GetChildHeaders() const
{
    QList<cSceneSafeHeader*> headers;
    for (cSceneSafeNode* child : GetChildren())
        headers.append(static_cast<cSceneSafeHeader*>(child));
    return headers;
}

void cSceneSafeHeader::AddCell(cSceneSafeNode* cell)
{
    if (cell && !mCells.contains(cell))
        mCells.append(cell);
}

void cSceneSafeHeader::RemoveCell(cSceneSafeNode* cell)
{
    mCells.removeAll(cell);
}

void cSceneSafeHeader::setVisible(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    emit visibleChanged();
}

void cSceneSafeHeader::setUnfolded(bool unfolded)
{
    if (unfolded == mUnfolded)
        return;
    mUnfolded = unfolded;
    EmitAllUnfoldedOrRootChanged();
}

bool cSceneSafeHeader::allUnfoldedOrRoot() const
{
    for (const cSceneSafeHeader* header = this; header->mParentHeader; header = header->mParentHeader)
    {
        if (!header->mParentHeader->mUnfolded)
            return false;
    }
    return true;
}

void cSceneSafeHeader::SetupSiblings()
{
    const QList<cSceneSafeHeader*> children = GetChildHeaders();
    for (int i = 0; i < children.size(); ++i)
    {
        children[i]->mPreviousSibling = i > 0 ? children[i - 1] : nullptr;
        children[i]->mNextSibling = i + 1 < children.size() ? children[i + 1] : nullptr;
        children[i]->SetupSiblings();
    }
}

int cSceneSafeHeader::RecalculateOffsets(int offset)
{
    int span = 0;
    for (cSceneSafeHeader* child : GetChildHeaders())
        span += child->RecalculateOffsets(offset + span);
    span = IsLeaf() ? 1 : span;
    if (offset != mOffset || span != mSpan)
    {
        mOffset = offset;
        mSpan = span;
        emit offsetsChanged();
    }
    return span;
}

void cSceneSafeHeader::EmitAllUnfoldedOrRootChanged()
{
    emit allUnfoldedOrRootChanged();
    for (cSceneSafeHeader* child : GetChildHeaders())
        child->EmitAllUnfoldedOrRootChanged();
}

void cSceneSafeHeader::CollectLeaves(QList<cSceneSafeHeader*>& leaves)
{
    if (IsLeaf())
    {
        leaves.append(this);
        return;
    }
    for (cSceneSafeHeader* child : GetChildHeaders())
        child->CollectLeaves(leaves);
}

void cSceneSafeHeader::MarkTreeOrphan()
{
    MarkOrphan();
    const QList<cSceneSafeHeader*> children = GetChildHeaders();
    for (cSceneSafeHeader* child : children)
    {
        child->MarkTreeOrphan();
        child->LeaveParentHeader();
    }
}

void cSceneSafeHeader::Detach()
{
    LeaveParentHeader();
    for (cSceneSafeHeader* child : GetChildHeaders())
        child->mParentHeader.clear();
    mCells.clear();
    cSceneSafeNode::Detach();
}
