/*
 * Supplies the QObject items that the model tests put in their lists. The order of the property
 * declarations matters, because the tests expect role numbers counted from it.
 */
#pragma once

// Items of the list model tests: two notifying properties, one without a
// notify signal and one whose name QML reserves.

#include <QObject>
#include <QString>

class cListModelTestItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int index READ value)
public:
    explicit cListModelTestItem(const QString& name = QString(), QObject* parent = nullptr)
        : QObject(parent)
        , mName(name)
    {
    }

    QString name() const { return mName; }
    void setName(const QString& name)
    {
        // Setting the same name again emits nothing, so one signal stands for one real change.
        if (name == mName)
            return;
        mName = name;
        emit nameChanged();
    }
    QString uid() const { return mUid; }
    void setUid(const QString& uid)
    {
        if (uid == mUid)
            return;
        mUid = uid;
        emit uidChanged();
    }
    int value() const { return mValue; }
    // Emits nothing, so a binding or model isn't told of the new value.
    void setValue(int value) { mValue = value; }

signals:
    void nameChanged();
    void uidChanged();

private:
    QString mName;
    QString mUid;
    int mValue = 0;
};

// Shares only QObject with the class above, so a qobject_cast to that type gives null.
class cOtherTestItem : public QObject
{
    Q_OBJECT
};
