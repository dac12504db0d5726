#pragma once

// How the routing screen groups and filters its send rows for QML: a named
// group over a model (cRoutingGroup), the rows of a model whose channel is
// not hidden (cRoutingModelProxy), and a run of consecutive rows of one
// strip type (cMixGrouping). RoutingModel is the list model of rows.
//
// GUI thread only.

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Forms/RoutingSend/cRoutingSendData.h"

#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

class QAbstractItemModel;

using RoutingModel = QQmlObjectListModel<cRoutingSendData>;

class cRoutingModelProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit cRoutingModelProxy(QObject* parent);
    int count() const { return rowCount(); }

signals:
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

class cRoutingGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* unwrap READ unwrap CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int number READ number NOTIFY numberChanged)

public:
    cRoutingGroup(QString name, QAbstractItemModel* model, QObject* parent);
    QObject* unwrap() const;
    QString name() const { return mName; }
    int number() const;
    QAbstractItemModel* GetModel() const { return mModel; }

signals:
    void numberChanged();

private:
    QString mName;
    QAbstractItemModel* mModel;
};

class cMixGrouping : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int number READ number CONSTANT)

public:
    cMixGrouping(QString name, int number, QObject* parent);
    QString name() const { return mName; }
    int number() const { return mNumber; }

private:
    QString mName;
    int mNumber;
};
