/*
 * Mirrors the unit's user profiles into an array indexed by user number and answers login
 * questions from it. CreateConnection queues one link per user; EntrypointMessage turns the method
 * number of an arriving message back into the user, stores the profile and signals once each user
 * has been heard from. The single-user queries work on a copy taken by CopyProfile, which checks
 * the range and holds the mutex only for the copy, while the two that look across users lock for
 * their whole loop.
 */
#include "ZEMEditor/RemoteConnection/cRemoteUserLoginManager.h"

#include "Common/Qt/cEncryption.h"
#include "Common/Qt/cSettingsDefaults.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMEditor/RemoteConnection/RemoteConnectionLinks.h"

#include <QByteArray>

namespace
{
constexpr char cUnitUserProfileManagerName[] = "User Profile Manager";

// False for a password that cannot be scrambled (more than 16 characters):
// such a text matches no stored value, not even 0.
bool RemoteLoginScramble(const QString& password, ULONG& value)
{
    QByteArray text = password.toLocal8Bit();
    const bool ok = cEncryption::EncryptPaddedPassword(text.constData(), static_cast<std::size_t>(text.size()), value);
    // The byte copy is overwritten whether or not scrambling succeeded; the caller's string keeps
    // its text.
    text.fill('\0');
    return ok;
}
} // namespace

cUserProfileLoginInfo::cUserProfileLoginInfo(UWORD userId, const cUserProfile& profile)
    : mUserId(userId)
    , mUserName(QString::fromUtf8(profile.mName))
    , mHasPushPermission(profile.HasPermission(eUserPermissionRemoteSetup))
{
}

cRemoteUserLoginManager::cRemoteUserLoginManager(QObject* parent)
    : QObject(parent)
    , cNetObject(EDITOR_USER_LOGIN_MANAGER_NAME, cNumberOfUsers, false, false)
{
}

cRemoteUserLoginManager::~cRemoteUserLoginManager()
{
    Unregister();
}

void cRemoteUserLoginManager::CreateConnection(const std::string& hostPrefix, UBYTE remove)
{
    const std::string source = hostPrefix + cUnitUserProfileManagerName;
    // The same number is used at both ends, so the method number alone tells EntrypointMessage
    // whose profile came: PARAMETER_BASE + 3 is user 3.
    for (UWORD user = 0; user < cNumberOfUsers; ++user)
        RemoteConnectionLinks::Queue(source, UWORD(PARAMETER_BASE + user), GetName(), UWORD(PARAMETER_BASE + user),
                                     false, remove, 1);
}

void cRemoteUserLoginManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + cNumberOfUsers)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int user = message.mMethod - PARAMETER_BASE;
    // A profile of another version, or one that does not fit its payload, is
    // kept as the cleared (inactive) profile: that user cannot connect.
    const cUserProfile profile = cUserProfile::UnpackKVNetMessage(message);
    bool allReceived = true;
    {
        // The block ends the lock before the signals go out. A directly connected slot that calls
        // a query here would otherwise wait on a mutex its own thread holds.
        QMutexLocker lock(&mMutex);
        mUserProfiles[user] = profile;
        mProfileReceived[user] = true;
        for (bool received : mProfileReceived)
            allReceived = allReceived && received;
    }
    // The received flags are never cleared, so after the tenth user's first profile each further
    // one, such as a changed profile, emits both signals again.
    if (!allReceived)
        return;
    Q_EMIT AllUserProfilesReceived();
    Q_EMIT ActiveUsersUpdated();
}

bool cRemoteUserLoginManager::CopyProfile(UWORD user, cUserProfile& profile)
{
    if (user >= cNumberOfUsers)
    {
        KV_ERR("User %d out of range", int(user));
        return false;
    }
    // Whether a profile has been received is not looked at: before AllUserProfilesReceived, a
    // query may answer from the profile the array was constructed with.
    QMutexLocker lock(&mMutex);
    profile = mUserProfiles[user];
    return true;
}

bool cRemoteUserLoginManager::UserHasPassword(UWORD user)
{
    cUserProfile profile;
    return CopyProfile(user, profile) && profile.mPassword != cSettingsDefaults::BlankPasswordValue();
}

bool cRemoteUserLoginManager::UserIsActive(UWORD user)
{
    cUserProfile profile;
    return CopyProfile(user, profile) && profile.mActive;
}

bool cRemoteUserLoginManager::CheckPassword(const QString& password, UWORD user)
{
    cUserProfile profile;
    // The active test comes before the blank-password one, so an inactive user with a blank
    // password is refused.
    if (!CopyProfile(user, profile) || !profile.mActive)
        return false;
    if (profile.mPassword == cSettingsDefaults::BlankPasswordValue())
        return true;
    ULONG typed = 0;
    // The scramble's result is tested first, so the value is compared only when the text could be
    // scrambled.
    const bool match = RemoteLoginScramble(password, typed) && typed == profile.mPassword;
    typed = 0;
    return match;
}

ULONG cRemoteUserLoginManager::UserPasswordHash(UWORD user)
{
    cUserProfile profile;
    // For a user out of range the answer is 0, which by itself does not tell that case from a
    // stored value of 0.
    return CopyProfile(user, profile) ? profile.mPassword : 0;
}

bool cRemoteUserLoginManager::UserMayConnect(UWORD user, bool pushing)
{
    cUserProfile profile;
    if (!CopyProfile(user, profile))
        return false;
    return profile.mActive && (!pushing || profile.HasPermission(eUserPermissionRemoteSetup));
}

bool cRemoteUserLoginManager::OnlyAdminActive()
{
    // Held over the whole loop, so no profile can change between two users. User 0 is not
    // examined: the answer is true even when that user is inactive too.
    QMutexLocker lock(&mMutex);
    for (UWORD user = 1; user < cNumberOfUsers; ++user)
        if (mUserProfiles[user].mActive)
            return false;
    return true;
}

QList<cUserProfileLoginInfo> cRemoteUserLoginManager::GetActiveUsers()
{
    QList<cUserProfileLoginInfo> users;
    QMutexLocker lock(&mMutex);
    for (UWORD user = 0; user < cNumberOfUsers; ++user)
        if (mUserProfiles[user].mActive)
            users.append(cUserProfileLoginInfo(user, mUserProfiles[user]));
    return users;
}
