#pragma once

// The real Tarvex's ten users while a connection is made: linked (with sync,
// from the unit only) to its "User Profile Manager", it keeps a copy of each
// profile, lists the active users for the user to pick and checks a typed
// password against the unit's stored value. Nothing here sends a profile.
//
// Login fails closed: a user who is not active never passes CheckPassword or
// UserMayConnect, and a password too long to scramble never matches. Neither
// a password nor a stored value is ever traced.
//
// Threads: profiles arrive on the message pump; the queries run on the GUI
// thread. The mutex keeps a query from reading a profile half written; the
// signals are emitted after it is released.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Services/cUserProfile.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <string>

#define EDITOR_USER_LOGIN_MANAGER_NAME "Editor User Login Manager"

// One active user as the connection screen lists it.
class cUserProfileLoginInfo
{
public:
    cUserProfileLoginInfo(UWORD userId, const cUserProfile& profile);

    UWORD mUserId;
    QString mUserName;
    // Permission 40: this user may push the program's settings to the system.
    bool mHasPushPermission;
};

class cRemoteUserLoginManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD cNumberOfUsers = 10;

    explicit cRemoteUserLoginManager(QObject* parent = nullptr);
    ~cRemoteUserLoginManager() override;

    // Links parameter n of hostPrefix + "User Profile Manager" to parameter n
    // of this object, for the ten users.
    void CreateConnection(const std::string& hostPrefix, UBYTE remove);

    void EntrypointMessage(cKVNetMessage& message) override;

    // For a user above 9 each of these traces "User %d out of range" and
    // answers false or 0.
    bool UserHasPassword(UWORD user);
    bool UserIsActive(UWORD user);
    // An active user whose stored value is the blank password's passes with
    // any text; otherwise the typed password must give the stored value.
    bool CheckPassword(const QString& password, UWORD user);
    ULONG UserPasswordHash(UWORD user);
    // Whether the user may be picked to connect: active, and when the program
    // pushes its settings, with permission 40.
    bool UserMayConnect(UWORD user, bool pushing);

    // Users 1 to 9 are all inactive.
    bool OnlyAdminActive();
    // The active users in user order.
    QList<cUserProfileLoginInfo> GetActiveUsers();

Q_SIGNALS:
    void AllUserProfilesReceived();
    void ActiveUsersUpdated();

private:
    // A copy of the user's profile; false, traced, for a user above 9.
    bool CopyProfile(UWORD user, cUserProfile& profile);

    cUserProfile mUserProfiles[cNumberOfUsers];
    bool mProfileReceived[cNumberOfUsers] = {};
    QMutex mMutex;
};
