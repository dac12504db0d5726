/*
 * Ties a cell to its two headers. Construction makes it follow the visibility of both, but puts it
 * on neither header's line of cells, which is left to AddCell. Changes in the cell are passed on
 * to the headers, while a fold in a header comes back through the followers as a visibility
 * signal. Detach takes the cell off both lines, and the destructor also ends the following.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"

cSceneSafeCell::cSceneSafeCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row, bool exists, QObject* parent)
    : cSceneSafeNode(QString(), exists, parent)
    , mColumnHeader(column)
    , mRowHeader(row)
    , mColumnSide(column)
    , mRowSide(row)
{
    Follow();
}

cSceneSafeCell::cSceneSafeCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                               const QList<cSceneSafeNode*>& children, eOrientation orientation, QObject* parent)
    : cSceneSafeNode(QString(), children, orientation, true, parent)
    , mColumnHeader(column)
    , mRowHeader(row)
    , mColumnSide(column)
    , mRowSide(row)
{
    Follow();
}

cSceneSafeCell::~cSceneSafeCell()
{
    // The headers call into their followers without a null check, so the cell must leave both
    // lists before it is gone.
    if (mColumnHeader)
        mColumnHeader->RemoveVisibilityFollower(this);
    if (mRowHeader)
        mRowHeader->RemoveVisibilityFollower(this);
    cSceneSafeCell::Detach();
}

void cSceneSafeCell::Follow()
{
    if (mColumnHeader)
        mColumnHeader->AddVisibilityFollower(this);
    if (mRowHeader)
        mRowHeader->AddVisibilityFollower(this);
}

QString cSceneSafeCell::debugInfo() const
{
    return QStringLiteral("cell of %1 and %2%3: %4")
        .arg(mColumnHeader ? mColumnHeader->objectName() : QStringLiteral("(none)"),
             mRowHeader ? mRowHeader->objectName() : QStringLiteral("(none)"),
             mAll ? QStringLiteral(" (all)") : QString(), cSceneSafeNode::debugInfo());
}

void cSceneSafeCell::informParents(eEventType bit)
{
    cSceneSafeNode::informParents(bit);
    if (mColumnHeader)
        queuedInvoke(mColumnHeader, bit);
    if (mRowHeader)
        queuedInvoke(mRowHeader, bit);
}

void cSceneSafeCell::SetAll(bool all)
{
    if (all == mAll)
        return;
    mAll = all;
    emit allChanged();
}

bool cSceneSafeCell::LineVisible(const cSceneSafeHeader* header) const
{
    // Just the folded header nearest the root shows its line. With A below the root, B below A and
    // both folded, A's line is visible and B's is not, because B's parent A is folded. The root
    // has no parent, so its line is never visible.
    if (!exists() || !header || !header->exists() || !header->folded())
        return false;
    const cSceneSafeHeader* parent = header->parentHeader();
    return parent && parent->allUnfoldedOrRoot();
}

void cSceneSafeCell::Detach()
{
    // Harmless when repeated, as by the destructor after an earlier Detach: RemoveCell returns at
    // once when the cell's mark for that line is already cleared.
    if (mColumnHeader)
        mColumnHeader->RemoveCell(this);
    if (mRowHeader)
        mRowHeader->RemoveCell(this);
    cSceneSafeNode::Detach();
}
