/*
 * Keeps the trees of column and row headers, their lines of cells and their layout under folding.
 * A fold is announced down the subtree first, to the following cells and the child headers, and
 * then all offsets are laid out again from the root. Layout walks from a first child along the
 * sibling links, so SetupSiblings must have run since the children last changed. Parents and group
 * children are held weakly, and whether a cell is on a line is recorded in the cell itself.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"

cSceneSafeHeader::cSceneSafeHeader(const QString& displayName, const QString& nodeName, unsigned char type,
                                   unsigned char number, QObject* parent)
    : cSceneSafeNode(displayName, true, parent)
    , mType(type)
    , mNumber(number)
{
    setObjectName(nodeName);
}

cSceneSafeHeader::cSceneSafeHeader(const QString& displayName, const QString& nodeName,
                                   const QVector<cSceneSafeNode*>& children, eOrientation orientation, quint32 key,
                                   QObject* parent)
    : cSceneSafeNode(displayName, true, parent)
    , mType(0)
    , mNumber(0)
    , mGroup(true)
    , mOrientation(orientation)
    , mGroupKey(key)
{
    setObjectName(nodeName);
    mGroupChildren.reserve(children.size());
    for (cSceneSafeNode* child : children)
    {
        // Nulls and nodes that are not headers are dropped, so a list containing them will not
        // match this group in HasGroupChildren.
        if (!child || !child->IsHeader())
            continue;
        mGroupChildren.append(static_cast<cSceneSafeHeader*>(child));
    }
    ReattachGroupChildren();
    queuedInvoke(this, RecalcExists);
}

cSceneSafeHeader::~cSceneSafeHeader()
{
    cSceneSafeHeader::Detach();
}

QString cSceneSafeHeader::debugInfo() const
{
    return cSceneSafeNode::debugInfo();
}

quint32 cSceneSafeHeader::GetHeaderKey() const
{
    // All groups have type 0 and number 0, so hashing those would give every group the same key.
    return mGroup ? mGroupKey : SceneSafeKeys::HashHeaderData(mType, mNumber);
}

QVector<cSceneSafeHeader*> cSceneSafeHeader::GetGroupChildren() const
{
    QVector<cSceneSafeHeader*> children;
    children.reserve(mGroupChildren.size());
    for (const QPointer<cSceneSafeHeader>& child : mGroupChildren)
    {
        if (child)
            children.append(child);
    }
    return children;
}

bool cSceneSafeHeader::HasGroupChildren(const QVector<cSceneSafeNode*>& children) const
{
    const QVector<cSceneSafeHeader*> held = GetGroupChildren();
    // The first test fails once a child has been deleted, so such a group is not used again.
    if (held.size() != mGroupChildren.size() || held.size() != children.size())
        return false;
    QSet<const cSceneSafeNode*> wanted;
    for (const cSceneSafeNode* child : children)
        wanted.insert(child);
    // Repeated children are refused. For a group of A and B, the list B, A matches, but A, A
    // shrinks to a set of one against a list of two.
    if (wanted.size() != children.size())
        return false;
    for (const cSceneSafeHeader* child : held)
    {
        if (!wanted.contains(child))
            return false;
    }
    return true;
}

void cSceneSafeHeader::ReattachGroupChildren()
{
    for (cSceneSafeHeader* child : GetGroupChildren())
        AddChildHeader(child);
}

void cSceneSafeHeader::AddChildHeader(cSceneSafeHeader* child)
{
    if (!child || child == this)
        return;
    if (child->mParentHeader != this)
    {
        // Must come before the new parent is set, because the old one is found through
        // mParentHeader. The child is thereby taken out of its former parent's list.
        child->LeaveParentHeader();
        child->mParentHeader = this;
        emit child->parentsChanged();
    }
    addChild(child);
}

void cSceneSafeHeader::LeaveParentHeader()
{
    // No parentsChanged is emitted here; AddChildHeader does so once the new parent is in place.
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

// The cell's bit for this header, 1 as its column or 2 as its row, or 0 when the cell belongs to
// other headers. AddCell and RemoveCell ignore a cell that gives 0.
quint8 cSceneSafeHeader::LineMark(const cSceneSafeCell* cell) const
{
    if (cell->mColumnSide == this && !cell->mColumnHeader.isNull())
        return cSceneSafeCell::cColumnLine;
    if (cell->mRowSide == this && !cell->mRowHeader.isNull())
        return cSceneSafeCell::cRowLine;
    return 0;
}

void cSceneSafeHeader::AddCell(cSceneSafeCell* cell)
{
    if (!cell)
        return;
    const quint8 mark = LineMark(cell);
    // The bit saves searching mCells for a duplicate. A cell on both lines holds 3; leaving the
    // column line makes it 2, and a second removal does nothing.
    if (!mark || (cell->mOnLines & mark))
        return;
    cell->mOnLines |= mark;
    mCells.append(cell);
    QueueRecalculations();
}

void cSceneSafeHeader::RemoveCell(cSceneSafeCell* cell)
{
    if (!cell)
        return;
    const quint8 mark = LineMark(cell);
    if (!mark || !(cell->mOnLines & mark))
        return;
    cell->mOnLines &= quint8(~mark);
    mCells.removeAll(cell);
    QueueRecalculations();
}

void cSceneSafeHeader::informParents(eEventType bit)
{
    cSceneSafeNode::informParents(bit);
    if (mParentHeader)
        queuedInvoke(mParentHeader, bit);
}

void cSceneSafeHeader::setDisplayName(const QString& displayName)
{
    // The tables set the name each time a header is reused, so a rebuild with unchanged names
    // emits nothing.
    if (displayName == name())
        return;
    setName(displayName);
    emit displayNameChanged(displayName);
}

// A header counts as within itself, and a null ancestor gives false.
bool cSceneSafeHeader::IsWithin(const cSceneSafeHeader* ancestor) const
{
    for (const cSceneSafeHeader* header = this; header; header = header->mParentHeader)
    {
        if (header == ancestor)
            return true;
    }
    return false;
}

bool cSceneSafeHeader::visible() const
{
    return mParentHeader && mParentHeader->allUnfoldedOrRoot();
}

bool cSceneSafeHeader::allUnfoldedOrRoot() const
{
    // The loop stops at the header without a parent before reading its fold, so the root counts as
    // open even when folded.
    for (const cSceneSafeHeader* header = this; header->mParentHeader; header = header->mParentHeader)
    {
        if (header->mFolded)
            return false;
    }
    return true;
}

void cSceneSafeHeader::StampOffset(int offset)
{
    if (offset != mOffset)
    {
        mOffset = offset;
        emit offsetChanged(offset);
    }
    // Below a folded header all levels share its offset. An open header stops here, since its
    // children get offsets of their own from setOffset.
    if (IsLeaf() || allUnfoldedOrRoot())
        return;
    for (cSceneSafeHeader* child : GetChildHeaders())
        child->StampOffset(offset);
}

int cSceneSafeHeader::setOffset(int offset)
{
    StampOffset(offset);
    int end = offset;
    if (!allUnfoldedOrRoot())
        end = offset + 1;
    else if (!GetChildren().isEmpty())
        end = GetChildHeaders().constFirst()->setOffset(offset);
    // Taken before the siblings are laid out, so that their lines are not counted as this
    // header's.
    const int lines = end - offset;
    if (mNextSibling)
        end = mNextSibling->setOffset(end);
    if (lines != mRowCount)
    {
        mRowCount = lines;
        emit rowCountChanged(lines);
    }
    return end;
}

void cSceneSafeHeader::UpdateHiddenChildOffsets()
{
    for (cSceneSafeHeader* child : GetChildHeaders())
        child->StampOffset(mOffset);
}

void cSceneSafeHeader::ApplyFolded(bool folded)
{
    // Set before anything is emitted, because the receivers and the layout read the new state.
    mFolded = folded;
    emit foldedChanged(folded);
    EmitAllUnfoldedOrRootChanged();
    RecalculateOffsets();
}

void cSceneSafeHeader::toggleFolded()
{
    // Leaves are ignored here, whereas setFolded applies to them as well.
    if (!IsLeaf())
        ApplyFolded(!mFolded);
}

void cSceneSafeHeader::setFolded(bool folded)
{
    if (folded != mFolded)
        ApplyFolded(folded);
}

void cSceneSafeHeader::RecalculateOffsets()
{
    cSceneSafeHeader* root = this;
    while (root->mParentHeader)
        root = root->mParentHeader;
    // Starts at the root because a fold also moves the headers behind this one. The root keeps its
    // own offset.
    root->setOffset(root->mOffset);
}

void cSceneSafeHeader::SetupSiblings()
{
    const QList<cSceneSafeHeader*> children = GetChildHeaders();
    for (int i = 0; i < children.size(); ++i)
    {
        children[i]->mPreviousSibling = i > 0 ? children[i - 1] : nullptr;
        children[i]->SetNextSibling(i + 1 < children.size() ? children[i + 1] : nullptr);
    }
}

void cSceneSafeHeader::SetNextSibling(cSceneSafeHeader* sibling)
{
    mNextSibling = sibling;
    // SetupSiblings and SetNextSibling call each other down the tree, so one call at the root
    // links every level. It ends at headers without children.
    SetupSiblings();
}

void cSceneSafeHeader::AddVisibilityFollower(cSceneSafeCell* cell)
{
    if (cell)
        mVisibilityFollowers.append(cell);
}

void cSceneSafeHeader::RemoveVisibilityFollower(const cSceneSafeCell* cell)
{
    // The latest cells go first at a purge: search from the back.
    for (int i = mVisibilityFollowers.size() - 1; i >= 0; --i)
    {
        if (mVisibilityFollowers[i] == cell)
        {
            mVisibilityFollowers.remove(i);
            return;
        }
    }
}

void cSceneSafeHeader::EmitAllUnfoldedOrRootChanged()
{
    // By index: a receiver may delete a cell, which then leaves the list.
    for (int i = 0; i < mVisibilityFollowers.size(); ++i)
    {
        cSceneSafeCell* cell = mVisibilityFollowers[i];
        if (cell->GetColumnHeader() == this)
            emit cell->columnVisibleChanged();
        else
            emit cell->rowVisibleChanged();
    }
    emit allUnfoldedOrRootChanged();
    // The whole subtree is told without testing whether its value changed, so headers below
    // another folded one signal too.
    for (cSceneSafeHeader* child : GetChildHeaders())
        child->EmitAllUnfoldedOrRootChanged();
}

void cSceneSafeHeader::CollectLeaves(QList<cSceneSafeHeader*>& leaves)
{
    if (IsLeaf())
    {
        // Appended in child order, depth first; the caller's list is not cleared.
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
        // The child's own subtree is taken apart before the child leaves. Afterwards none of the
        // headers below has a parent, while this one keeps its own.
        child->MarkTreeOrphan();
        child->LeaveParentHeader();
    }
}

void cSceneSafeHeader::Detach()
{
    LeaveParentHeader();
    for (cSceneSafeHeader* child : GetChildHeaders())
    {
        child->mParentHeader.clear();
        // Children losing their parent here are marked orphan, so DeleteOrphans takes those still
        // in the tables unless they are adopted first.
        child->MarkOrphan();
    }
    for (cSceneSafeNode* cell : qAsConst(mCells))
    {
        auto* onLine = static_cast<cSceneSafeCell*>(cell);
        // With the bit cleared, a cell deleted later returns early from RemoveCell, without a
        // search or another recalculation. This also works from the destructor, as a QPointer
        // turns null only in QObject's own destructor.
        onLine->mOnLines &= quint8(~LineMark(onLine));
    }
    mCells.clear();
    cSceneSafeNode::Detach();
}

qulonglong SceneSafeKeys::HashHeaderPair(const cSceneSafeColumnHeader* column, const cSceneSafeRowHeader* row)
{
    // Both headers must be non-null. A group enters with its own key, which keeps its pairs apart
    // from those of a group whose children give the same key.
    return HashHeaderPair(column->GetHeaderKey(), row->GetHeaderKey());
}
