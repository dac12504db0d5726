/*
 * Copies, merges and describes edits of the South view list. Compact passes neighbouring entries
 * to Merge, pass after pass, until a pass shortens nothing. Merge may only join two entries that
 * concern the same view, and it must rewrite rows so that they still refer to the list before the
 * joined entry. Each entry owns a clone of its data, so entries can be copied and dropped freely.
 */
#include "TouchScreen/Forms/South/cSouthConfigChange.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Surface/SouthConfig/cSouthConfigDataBase.h"

#include <QCoreApplication>
#include <QStringList>

cSouthConfigChange::cSouthConfigChange(eTask task, const cSouthConfigDataBase* data, int row, int secondRow)
    : mTask(task)
    , mData(data ? data->Clone() : nullptr)
    , mRow(row)
    , mSecondRow(secondRow)
{
}

// The unique_ptr member rules out a default copy, so the data is cloned. As no move constructor is
// declared, moving an entry clones as well.
cSouthConfigChange::cSouthConfigChange(const cSouthConfigChange& other)
    : mTask(other.mTask)
    , mData(other.mData ? other.mData->Clone() : nullptr)
    , mRow(other.mRow)
    , mSecondRow(other.mSecondRow)
{
}

cSouthConfigChange& cSouthConfigChange::operator=(const cSouthConfigChange& other)
{
    Copy(other);
    return *this;
}

cSouthConfigChange::~cSouthConfigChange() = default;

void cSouthConfigChange::Copy(const cSouthConfigChange& other)
{
    if (this == &other)
        return;
    mTask = other.mTask;
    mData = other.mData ? other.mData->Clone() : nullptr;
    mRow = other.mRow;
    mSecondRow = other.mSecondRow;
}

QList<cSouthConfigChange> cSouthConfigChange::Merge(const cSouthConfigChange& a, const cSouthConfigChange& b)
{
    const QList<cSouthConfigChange> both{a, b};
    switch (a.mTask)
    {
    case Add:
        // The added view sits at a.mRow, so an edit of another row concerns a different view and
        // both entries stay.
        if (b.mRow != a.mRow)
            return both;
        if (b.mTask == Remove)
            return {};
        if (b.mTask == Move)
        {
            // Add at 3, then Move 3 to 1, becomes Add at 1 with the data of the Add.
            cSouthConfigChange moved(a);
            moved.mRow = b.mSecondRow;
            return {moved};
        }
        if (b.mTask == Change)
        {
            // The view is added with its later configuration straight away, so it is built once.
            cSouthConfigChange changed(a);
            changed.mData = b.mData ? b.mData->Clone() : nullptr;
            return {changed};
        }
        // A second Add at the same row pushes the first view down one, so these are two views and
        // both entries are needed.
        return both;
    case Move:
        if (b.mTask == Remove && a.mSecondRow == b.mRow)
        {
            // The view is removed from where it stood before the move: Move 2 to 5, then Remove 5,
            // becomes Remove 2.
            cSouthConfigChange removed(b);
            removed.mRow = a.mRow;
            return {removed};
        }
        if (b.mTask == Move && a.mSecondRow == b.mRow)
        {
            // The middle stop drops out: Move 2 to 5, then Move 5 to 0, becomes Move 2 to 0.
            cSouthConfigChange moved(a);
            moved.mSecondRow = b.mSecondRow;
            return {moved};
        }
        return both;
    case Change:
        // The later entry makes the earlier change pointless: a Remove discards the view, and a
        // newer Change carries the configuration that counts.
        if ((b.mTask == Remove || b.mTask == Change) && a.mRow == b.mRow)
            return {b};
        return both;
    // Once a view is removed, an entry for the same row refers to another view, so nothing is
    // joined.
    case Remove:
        break;
    }
    return both;
}

// Every repeated pass is at least one entry shorter than the last, so the loop ends. Add at 2,
// Change 2, Change 2, Remove 2 becomes Add at 2, Remove 2 in the first pass and nothing in the
// second; the third finds no pair and returns the empty list.
QList<cSouthConfigChange> cSouthConfigChange::Compact(const QList<cSouthConfigChange>& changes)
{
    QList<cSouthConfigChange> list = changes;
    for (;;)
    {
        QList<cSouthConfigChange> result;
        bool merged = false;
        for (int p = 0; p < list.size(); p += 2)
        {
            // With an odd count the last entry has no partner and is carried over unchanged.
            if (p + 1 == list.size())
            {
                result.append(list[p]);
                break;
            }
            const QList<cSouthConfigChange> pair = Merge(list[p], list[p + 1]);
            if (pair.size() < 2)
                merged = true;
            result.append(pair);
        }
        if (!merged)
            return result;
        list = result;
    }
}

QString cSouthConfigChange::Describe() const
{
    switch (mTask)
    {
    case Add:
        return QCoreApplication::translate("cSouthConfigChange", "Add @ %1").arg(mRow);
    case Remove:
        return QCoreApplication::translate("cSouthConfigChange", "Remove %1").arg(mRow);
    case Move:
        return QCoreApplication::translate("cSouthConfigChange", "Move from %1 to %2").arg(mRow).arg(mSecondRow);
    case Change:
        return QCoreApplication::translate("cSouthConfigChange", "Change %1").arg(mRow);
    }
    // Reached only if mTask holds a value outside the enum.
    return QCoreApplication::translate("cSouthConfigChange", "Unknown task");
}

QString cSouthConfigChange::DescribeResult(const QList<cSouthConfigChange>& changes)
{
    QStringList texts;
    for (const cSouthConfigChange& change : changes)
        texts << change.Describe();
    return texts.join(QStringLiteral(", "));
}

void cSouthConfigChange::DebugPrintChangeList(const QString& title, const QList<cSouthConfigChange>& changes)
{
    KV_TRACE("%s", qUtf8Printable(title));
    for (const cSouthConfigChange& change : changes)
    {
        switch (change.mTask)
        {
        case Add:
            KV_TRACE("Add %d", change.mRow);
            break;
        case Remove:
            KV_TRACE("Remove %d", change.mRow);
            break;
        case Move:
            KV_TRACE("Move %d to %d", change.mRow, change.mSecondRow);
            break;
        case Change:
            KV_TRACE("Change %d", change.mRow);
            break;
        }
    }
}

bool cSouthConfigChange::Commute(const cSouthConfigChange& first, const cSouthConfigChange& second, bool& result)
{
    // Only two changes of different rows are known to commute; nothing else
    // is decided here.
    result = first.mTask == Change && second.mTask == Change;
    // Read the return value together with result: Change 1 and Change 4 give true with result
    // true, Change 1 twice gives false with result true, and a Move with a Change gives false with
    // result false, meaning undecided.
    return result && first.mRow != second.mRow;
}
