#pragma once

// One entry of the lists of engine-rack and surface types offered to QML.

#include <QObject>
#include <QString>

class cUnitType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    cUnitType(int type, const QString& name, QObject* parent = nullptr)
        : QObject(parent)
        , mType(type)
        , mName(name)
    {
    }

    int type() const { return mType; }
    QString name() const { return mName; }

private:
    int mType;
    QString mName;
};
