#pragma once

// What the scenes screen's QML matrix sees of one category of scene safes
// (inputs, mixes, FX units and so on): its name, its column tree, its row
// tree, its cells and the all cell. A model builds its trees once and
// rebuilds them in place when the configuration changes: headers and cells
// whose keys stay keep their objects. GUI thread only.

#include <QList>
#include <QObject>
#include <QString>

class cChannelProxyManager;
class cSceneSafeCell;
class cSceneSafeNode;
class cSurfaceHardwareDiscoveryBase;

class cSafesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(cSceneSafeNode* columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(cSceneSafeNode* rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    Q_PROPERTY(cSceneSafeCell* allNode READ allNode NOTIFY allNodeChanged)
    Q_PROPERTY(bool shouldShow READ shouldShow CONSTANT)

public:
    using QObject::QObject;

    virtual QString name() const = 0;
    virtual QList<QObject*> cells() const = 0;
    virtual cSceneSafeNode* columns() const = 0;
    virtual cSceneSafeNode* rows() const = 0;
    virtual cSceneSafeCell* allNode() const = 0;
    virtual bool shouldShow() const { return true; }
    virtual void Rebuild(const cChannelProxyManager& proxies, const cSurfaceHardwareDiscoveryBase& hardware) = 0;
    // "Unknown" for a key the model does not hold.
    virtual QString GetCellNameForHash(qulonglong key) const = 0;

signals:
    void columnsChanged();
    void rowsChanged();
    void cellsChanged();
    void allNodeChanged();
};
