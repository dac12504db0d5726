/*
 * Filters and counts the routing screen's send rows for QML. The proxy passes on the rows whose
 * channel is not hidden, and a group counts the rows of whichever model it is given, proxied or
 * not. Neither stores a count: each turns the model's change signals into one notification, on
 * which QML reads the live count again.
 */
#include "TouchScreen/Forms/RoutingSend/cRoutingGroups.h"

#include <QAbstractItemModel>

#include <utility>

cRoutingModelProxy::cRoutingModelProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &cRoutingModelProxy::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &cRoutingModelProxy::rowCountChanged);
    // A new source or a reset changes the count too.
    connect(this, &QAbstractItemModel::modelReset, this, &cRoutingModelProxy::rowCountChanged);
}

bool cRoutingModelProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // Looked up once, on an empty model, so a source has to number its roles as RoutingModel does.
    static const int hiddenRole = [] {
        const RoutingModel names;
        return names.roleNames().key(QByteArrayLiteral("hidden"), -1);
    }();
    const QVariant hidden = source->data(index, hiddenRole);
    // A row that gives no value for the role is left out, just like a hidden one.
    return hidden.isValid() && !hidden.toBool();
}

cRoutingGroup::cRoutingGroup(QString name, QAbstractItemModel* model, QObject* parent)
    : QObject(parent)
    , mName(std::move(name))
    , mModel(model)
{
    if (!mModel)
        return;
    connect(mModel, &QAbstractItemModel::rowsInserted, this, &cRoutingGroup::numberChanged);
    connect(mModel, &QAbstractItemModel::rowsRemoved, this, &cRoutingGroup::numberChanged);
    // The proxy's own signal also covers a reset, which the two row signals miss.
    if (auto* proxy = qobject_cast<cRoutingModelProxy*>(mModel))
        connect(proxy, &cRoutingModelProxy::rowCountChanged, this, &cRoutingGroup::numberChanged);
}

QObject* cRoutingGroup::unwrap() const
{
    return mModel;
}

int cRoutingGroup::number() const
{
    return mModel ? mModel->rowCount() : 0;
}

cMixGrouping::cMixGrouping(QString name, int number, QObject* parent)
    : QObject(parent)
    , mName(std::move(name))
    , mNumber(number)
{
}
