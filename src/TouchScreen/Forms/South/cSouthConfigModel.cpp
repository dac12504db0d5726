/*
 * Holds the rows of chosen views and, beside them, a log of edits that lets another party repeat
 * the same steps on its own stack of views. Each log entry carries the row as it was counted at
 * that moment, so entries only make sense in the order they were recorded. Views made or appended
 * here are connected to ConfigChangedSlot, which logs later changes to their settings.
 * AcknowledgeChanges empties the log once it has been applied.
 */
#include "TouchScreen/Forms/South/cSouthConfigModel.h"

#include "KVNet/Core/cTrace.h"

cSouthConfigModel::cSouthConfigModel(const cTouchScreenServices* services, QObject* parent)
    : QQmlObjectListModel<cSouthConfigBase>(parent)
    , mServices(services)
{
}

cSouthConfigModel::~cSouthConfigModel() = default;

void cSouthConfigModel::insertView(int row, int type)
{
    row = qMin(row, count());
    cSouthConfigBase* view = nullptr;
    switch (type)
    {
    case eSouthViewSeparateGraphs:
        view = new cSeparateGraphsConfig(this);
        break;
    case eSouthViewUnifiedGraphs:
        view = new cUnifiedGraphsConfig(this);
        break;
    case eSouthViewValuesOnly:
        view = new cValuesOnlyConfig(this);
        break;
    case eSouthViewMeters:
        view = new cSouthMeterConfig(mServices, this);
        break;
    default:
        KV_ERR("Not a valid south view type");
        Q_EMIT ConfigModelChanged(false);
        return;
    }
    connect(view, &cSouthConfigBase::ConfigChanged, this, &cSouthConfigModel::ConfigChangedSlot);
    insert(row, view);
    mChanges.append(cSouthConfigChange(cSouthConfigChange::Add, view->GetData(), row));
    Q_EMIT ConfigModelChanged(false);
}

void cSouthConfigModel::removeView(int row)
{
    if (row < 0 || row >= count())
        KV_ERR("Row out of range %d %d ", row, count());
    else
    {
        // The entry is recorded first because it needs the record's data, which at(row) no longer
        // reaches after the removal.
        mChanges.append(cSouthConfigChange(cSouthConfigChange::Remove, at(row)->GetData(), row));
        remove(row);
    }
    Q_EMIT ConfigModelChanged(false);
}

void cSouthConfigModel::moveView(int fromRow, int toRow)
{
    const int rows = count();
    const int from = qMax(qMin(fromRow, rows - 1), 0);
    const int to = qMax(qMin(toRow, rows), 0);
    if (rows == 0 || to == from || to == from + 1)
        return;
    // toRow names the gap to drop into, counted before the row is taken out, so a move down lands
    // one lower. With rows A B C D, moving 1 to 3 gives finalRow 2 and the order A C B D; targets
    // 1 and 2 would leave B where it is and return above.
    const int finalRow = from < to ? to - 1 : to;
    mChanges.append(cSouthConfigChange(cSouthConfigChange::Move, at(from)->GetData(), from, finalRow));
    move(from, to);
    Q_EMIT ConfigModelChanged(false);
}

void cSouthConfigModel::AppendViews(const QList<cSouthConfigBase*>& views)
{
    const int first = count();
    int row = first;
    for (cSouthConfigBase* view : views)
    {
        if (!view)
            continue;
        // Null entries use up no row number: appending A, null, B to two rows logs rows 2 and 3.
        mChanges.append(cSouthConfigChange(cSouthConfigChange::Add, view->GetData(), row++));
        connect(view, &cSouthConfigBase::ConfigChanged, this, &cSouthConfigModel::ConfigChangedSlot);
    }
    // The generic model inserts one row at a time; the rows end up in order at the end.
    for (cSouthConfigBase* view : views)
        if (view)
            append(view);
}

void cSouthConfigModel::AcknowledgeChanges()
{
    mChanges.clear();
}

void cSouthConfigModel::ConfigChangedSlot(bool dirty)
{
    if (!dirty)
        return;
    auto* view = qobject_cast<cSouthConfigBase*>(sender());
    if (view)
        mChanges.append(cSouthConfigChange(cSouthConfigChange::Change, view->GetData(), indexOf(view)));
    else
        KV_ERR("Not a config");
    Q_EMIT ConfigModelChanged(false);
}
