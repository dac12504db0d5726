#pragma once

// One active user of the real unit as the connection screen offers it for
// selection: the name and whether the user may push the program's settings.
// Fixed at construction.

#include <QObject>
#include <QString>

class cUserProfileLoginInfo;

class cUserProfileLoginInfoQObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(bool hasPushPermission READ hasPushPermission NOTIFY hasPushPermissionChanged)

public:
    cUserProfileLoginInfoQObject(QObject* parent, const cUserProfileLoginInfo& info);

    QString userName() const { return mUserName; }
    bool hasPushPermission() const { return mHasPushPermission; }

Q_SIGNALS:
    void userNameChanged();
    void hasPushPermissionChanged();

private:
    QString mUserName;
    bool mHasPushPermission = false;
};
