/*
 * Keeps a local copy of users, profiles and login state in step with the network in both
 * directions. Incoming messages enter through EntrypointMessage, change the state under the
 * profiles mutex, raise signals once it is released and are then relayed to linked objects.
 * Changes made on this side alter the same state but only set flags, which ActionTick later turns
 * into messages. The first current user ID and the first copy of each profile also count towards a
 * one-time completion signal.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Common/Qt/cSettingsDefaults.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QCoreApplication>

#include <vector>

namespace
{
constexpr char cUIUserEngineProfilesName[] = "User Profile Manager";
// The surface identification's parameters as it numbers them.
constexpr UWORD cUIUserSurfaceCurrentUser = PARAMETER_BASE;
constexpr UWORD cUIUserSurfacePreviousUser = PARAMETER_BASE + 1;
// The surface numbers this parameter 13 above the base while this object's M_PERMISSION_BLOCKED is
// 12 above it, so the two constants can't be interchanged; the link maps one to the other.
constexpr UWORD cUIUserSurfacePermissionBlocked = PARAMETER_BASE + 13;
} // namespace

cUIUserProfileManager::cUIUserProfileManager(const char* enginePrefix, const char* surfacePrefix)
    : cNetObject(cObjectName, cNumberOfParameters, true, false)
    , mEnginePrefix(enginePrefix ? enginePrefix : "")
    , mSurfacePrefix(surfacePrefix ? surfacePrefix : "")
{
    // A queued connection can only carry argument types the Qt meta-type system knows, so both are
    // registered before a signal using them can cross threads.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    mProfiles[0] = cUserProfile::CreateAdminProfile();
    // Taken before the links are made, while slot 0 still holds the profile just created; a
    // received profile may replace mProfiles[0] later, but MaySendProfile goes on comparing with
    // this value.
    mFactoryAdminPassword = mProfiles[0].mPassword;
    // The signal is raised while a message is being handled. The queued connection moves the slot
    // to this object's own thread, where the popup can be shown.
    connect(this, &cUIUserProfileManager::SurfacePermissionBlockedSignal, this,
            &cUIUserProfileManager::SurfacePermissionBlocked, Qt::QueuedConnection);
    CreateStaticAssignments();
}

cUIUserProfileManager::~cUIUserProfileManager()
{
    Unregister();
}

// With both names present this makes 2 + 10 + 1 = 13 links, one for each of cNumberOfParameters.
// User 3, for example, links the engine's PARAMETER_BASE + 3 to PARAMETER_BASE + 5 here, because
// the profiles start at M_FIRST_PROFILE.
void cUIUserProfileManager::CreateStaticAssignments()
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    // An empty name (a refused prefix) links nothing of that unit.
    const std::string surface = UnitObjectName::Join(mSurfacePrefix, SurfaceUserIdentificationProtocol::cObjectName);
    const std::string engine = UnitObjectName::Join(mEnginePrefix, cUIUserEngineProfilesName);
    if (!surface.empty())
    {
        links.push_back({AtMethod(surface, cUIUserSurfaceCurrentUser), AtMethod(GetName(), M_CURRENT_USER), true,
                         ParameterLink::cSync});
        links.push_back({AtMethod(surface, cUIUserSurfacePreviousUser), AtMethod(GetName(), M_PREVIOUS_USER), false,
                         ParameterLink::cSync});
    }
    if (!engine.empty())
        for (UWORD user = 0; user < cNumberOfUsers; ++user)
            links.push_back({AtMethod(engine, UWORD(PARAMETER_BASE + user)),
                             AtMethod(GetName(), UWORD(M_FIRST_PROFILE + user)), true, ParameterLink::cSync});
    // Each arrival of this parameter raises a notice whatever it carries. It is an event and not a
    // state to catch up with, so it is linked without the sync the others ask for.
    if (!surface.empty())
        links.push_back({AtMethod(surface, cUIUserSurfacePermissionBlocked), AtMethod(GetName(), M_PERMISSION_BLOCKED),
                         false, ParameterLink::cNoSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

// Returns a reference into the guarded members, so a caller has to copy the profile before it lets
// go of the mutex. IDs 0 to 9 index the array, and cNoUser is tested first because 0xFFFF would
// otherwise count as unknown.
const cUserProfile& cUIUserProfileManager::ProfileOf(UWORD userID) const
{
    if (userID == cNoUser)
        return mDefaultProfile;
    if (userID >= cNumberOfUsers)
    {
        KV_ERR("Unknown User ID %d", int(userID));
        return mProfiles[0];
    }
    return mProfiles[userID];
}

cUserProfile cUIUserProfileManager::GetUserProfile(UWORD userID)
{
    // The return value is copied before the lock is destroyed, so the caller gets a consistent
    // profile that later changes don't touch.
    QMutexLocker lock(&mProfilesMutex);
    return ProfileOf(userID);
}

cUserProfile cUIUserProfileManager::GetCurrentUserProfile()
{
    QMutexLocker lock(&mProfilesMutex);
    return ProfileOf(mCurrentUserID);
}

// Asks a copy, so the mutex is already free when the permission is looked up. With nobody logged
// in, the default profile answers.
bool cUIUserProfileManager::GetCurrentUserPermission(eUserPermissions permission)
{
    return GetCurrentUserProfile().HasPermission(permission);
}

UWORD cUIUserProfileManager::GetCurrentUserID()
{
    QMutexLocker lock(&mProfilesMutex);
    return mCurrentUserID;
}

bool cUIUserProfileManager::CurrentUserNeedsLogin()
{
    return GetCurrentUserID() == cNoUser;
}

bool cUIUserProfileManager::IsInquiryComplete()
{
    QMutexLocker lock(&mProfilesMutex);
    return mInquiryComplete;
}

// Stores only that an ID is due, not which one: the tick sends whatever is current by then, so two
// logins between ticks give one message with the later ID. SwapCurrentUser calls this with the
// profiles mutex held, which keeps the lock order.
void cUIUserProfileManager::MarkUserIDForSending()
{
    QMutexLocker lock(&mTaskMutex);
    mSendUserID = true;
    mTickPending = true;
}

// The index is not checked here; callers must have refused IDs of cNumberOfUsers and above.
void cUIUserProfileManager::MarkProfileForSending(UWORD userID)
{
    QMutexLocker lock(&mTaskMutex);
    mProfileChanged[userID] = true;
    mTickPending = true;
}

// Reads the old profile, changes the ID and reads the new profile under one lock, so the three
// belong together. The caller must have checked newID. If it equals the current ID, nothing is
// marked and both profiles come out the same. An ID that came from the network is passed with send
// false, so the tick doesn't send it back.
UWORD cUIUserProfileManager::SwapCurrentUser(UWORD newID, bool send, cUserProfile& oldProfile, cUserProfile& newProfile)
{
    QMutexLocker lock(&mProfilesMutex);
    const UWORD oldID = mCurrentUserID;
    oldProfile = ProfileOf(oldID);
    if (newID != oldID)
    {
        mCurrentUserID = newID;
        if (send)
            MarkUserIDForSending();
    }
    newProfile = ProfileOf(newID);
    return oldID;
}

// The listener hears the result first, then the ID is swapped and the signals follow. With nobody
// logged in, a login of user 2 emits InitialLogin, UserLogin(2) and CurrentUserChanged(2), then
// the permissions. If user 2 is already current, only UserLogin(2) is emitted and nothing is sent.
bool cUIUserProfileManager::LoginUser(UWORD userID, ULONG passwordValue, cUserLoginListener* listener)
{
    bool success = false;
    // An attempt made during the waiting time is turned away before the password is compared, and
    // it is not reported as a further failure.
    const qint64 refusedFor = mLoginBackOff.RemainingMs();
    if (refusedFor > 0)
        KV_ERR("Login of user %d refused: too many failed logins, %lld ms to wait", int(userID),
               static_cast<long long>(refusedFor));
    else
    {
        // The range check must come before the array is indexed. An unknown ID counts as a failed
        // login just like a wrong password or an inactive user.
        if (userID >= cNumberOfUsers)
            KV_ERR("Unknown User ID %d", int(userID));
        else
        {
            QMutexLocker lock(&mProfilesMutex);
            success = mProfiles[userID].mActive && mProfiles[userID].mPassword == passwordValue;
        }
        if (success)
            mLoginBackOff.ReportSuccess();
        else
            mLoginBackOff.ReportFailure();
    }
    if (listener)
        listener->LoginResult(userID, success);
    if (!success)
        return false;

    cUserProfile oldProfile;
    cUserProfile newProfile;
    const UWORD oldID = SwapCurrentUser(userID, true, oldProfile, newProfile);
    if (oldID == cNoUser)
        Q_EMIT InitialLogin();
    Q_EMIT UserLogin(userID);
    if (userID != oldID)
        CurrentUserChange(oldID, oldProfile, newProfile);
    return true;
}

void cUIUserProfileManager::CurrentUserChange(UWORD oldID, const cUserProfile& oldProfile,
                                              const cUserProfile& newProfile)
{
    // The mutex was released after the swap, so the ID is read again: if another thread has
    // meanwhile put the old user back, there is no change left to announce.
    UWORD currentID = GetCurrentUserID();
    if (currentID == oldID)
        return;
    Q_EMIT CurrentUserChanged(currentID);
    // Coming from no user, a null old profile makes every permission be announced, not just those
    // that differ from the default profile.
    EmitChangedPermissions(oldID == cNoUser ? nullptr : &oldProfile, &newProfile);
}

// Emits one PermissionChanged for each permission that differs, or for all of them when oldProfile
// is null. The callers here don't hold the profiles mutex: it is not recursive, and a directly
// connected slot that used a getter would deadlock.
void cUIUserProfileManager::EmitChangedPermissions(const cUserProfile* oldProfile, const cUserProfile* newProfile)
{
    if (!newProfile)
    {
        KV_ERR("New user profile null");
        return;
    }
    for (int permission = 0; permission < cNumberOfUserPermissions; ++permission)
    {
        const bool now = newProfile->mPermissions[permission];
        if (!oldProfile || oldProfile->mPermissions[permission] != now)
            Q_EMIT PermissionChanged(now, eUserPermissions(permission));
    }
}

bool cUIUserProfileManager::LoginWillCauseSceneRecall(UWORD userID)
{
    if (userID >= cNumberOfUsers)
    {
        KV_ERR("Unknown User ID %d", int(userID));
        return false;
    }
    QMutexLocker lock(&mProfilesMutex);
    // After a logout the user is compared with the previous one. If user 3 was last, a login of 3
    // recalls nothing, while a login of 4 does if that profile has a login scene. With no previous
    // user either, the first login recalls nothing.
    if (mCurrentUserID == cNoUser)
    {
        if (userID == mPreviousUserID || mPreviousUserID == cNoUser)
            return false;
    }
    else if (userID == mCurrentUserID)
        return false;
    return mProfiles[userID].mLoginScene != cUserProfile::cNoLoginScene;
}

void cUIUserProfileManager::SetUserProfile(UWORD userID, const cUserProfile& profile)
{
    if (userID >= cNumberOfUsers)
    {
        KV_ERR("Unknown User ID %d", int(userID));
        return;
    }
    bool activeChanged = false;
    {
        QMutexLocker lock(&mProfilesMutex);
        // An equal profile ends here, without a message or a signal.
        if (!(mProfiles[userID] != profile))
            return;
        activeChanged = mProfiles[userID].mActive != profile.mActive;
        mProfiles[userID] = profile;
        // Marked while the profiles mutex is still held, so the tick, which needs both mutexes,
        // can't run between the change and its flag.
        MarkProfileForSending(userID);
    }
    Q_EMIT UserProfileChanged(userID);
    if (activeChanged)
        Q_EMIT NumberOfActiveUsersChanged();
}

void cUIUserProfileManager::SignalUserProfileChangesToNetwork(UWORD userID)
{
    if (userID >= cNumberOfUsers)
    {
        KV_ERR("Unknown User ID %d", int(userID));
        return;
    }
    MarkProfileForSending(userID);
}

// The argument is only checked for range. What goes out on the next tick is the ID that is current
// then. cNoUser is accepted, since being logged out is also a state to report.
void cUIUserProfileManager::SignalCurrentUserIDChangesToNetwork(UWORD userID)
{
    if (userID >= cNumberOfUsers && userID != cNoUser)
    {
        KV_ERR("Unknown User ID %d", int(userID));
        return;
    }
    MarkUserIDForSending();
}

// Takes the ID as an argument and locks nothing, because ActionTick calls it with both mutexes
// held and locking again would deadlock.
void cUIUserProfileManager::SendUserIDMessage(UWORD userID)
{
    cKVNetMessage message(2);
    message.mConnectionId = KVNet::cNoConnection;
    message.mSource = GetHandle();
    message.mMethod = M_CURRENT_USER;
    message.SetDataBufferUWORD(0, userID);
    InformOtherObjects(message);
}

// The method number selects the user: user 3 goes out as M_FIRST_PROFILE + 3. Like
// SendUserIDMessage it takes no lock; the range and MaySendProfile are the callers' business.
void cUIUserProfileManager::InformProfile(UWORD userID, const cUserProfile& profile)
{
    cKVNetMessage message;
    cUserProfile::PackKVNetMessage(profile, message);
    message.mConnectionId = KVNet::cNoConnection;
    message.mSource = GetHandle();
    message.mMethod = UWORD(M_FIRST_PROFILE + userID);
    InformOtherObjects(message);
}

void cUIUserProfileManager::SendUserProfileMessage(UWORD userID)
{
    if (userID >= cNumberOfUsers)
    {
        KV_ERR("Unknown User ID %d", int(userID));
        return;
    }
    // Sends at once instead of waiting for a tick, working from a copy so that the mutex is free
    // during the send.
    const cUserProfile profile = GetUserProfile(userID);
    if (MaySendProfile(userID, profile))
        InformProfile(userID, profile);
}

bool cUIUserProfileManager::MaySendProfile(UWORD userID, const cUserProfile& profile) const
{
    if (userID != 0 ||
        (profile.mPassword != cSettingsDefaults::BlankPasswordValue() && profile.mPassword != mFactoryAdminPassword))
        return true;
    KV_TRACE("%s: user 0 without a password is kept here and not sent", GetName());
    return false;
}

bool cUIUserProfileManager::IsFromLinkedUnit(const cKVNetMessage& message, const std::string& prefix,
                                             const char* what) const
{
    // Messages from this process have no remote host to compare, so they are accepted before the
    // lookup.
    if (message.mConnectionId == KVNet::cLocalConnection)
        return true;
    const std::string host = HostPartOfPath(prefix.c_str());
    const char* sender = NetworkGetHostNameFromConnId(message.mConnectionId);
    // A prefix without a host part matches no remote sender, and the null test must precede the
    // comparison because a std::string can't be compared with a null pointer.
    if (!host.empty() && sender && host == sender)
        return true;
    return cYKBoxIdentificationBase::RefuseSender(message, GetName(), what);
}

void cUIUserProfileManager::ActionTick()
{
    // Profiles first, then tasks, as everywhere; a busy lock waits for the next tick.
    if (!mProfilesMutex.tryLock())
        return;
    if (!mTaskMutex.tryLock())
    {
        // The profiles mutex is already held at this point and has to be given back before
        // leaving, or the next getter would block for ever.
        mProfilesMutex.unlock();
        return;
    }
    if (mTickPending)
    {
        if (mSendUserID)
        {
            mSendUserID = false;
            SendUserIDMessage(mCurrentUserID);
        }
        for (UWORD user = 0; user < cNumberOfUsers; ++user)
        {
            if (!mProfileChanged[user])
                continue;
            // Cleared even if MaySendProfile then refuses, so user 0 isn't tried again on every
            // tick; the next change to the profile marks it anew.
            mProfileChanged[user] = false;
            // Reads the array directly, since GetUserProfile would lock the mutex this method
            // already holds.
            if (MaySendProfile(user, mProfiles[user]))
                InformProfile(user, mProfiles[user]);
        }
        // No request can be lost by this reset: the marking methods need the task mutex, which has
        // been held since the flags were read.
        mTickPending = false;
    }
    mTaskMutex.unlock();
    mProfilesMutex.unlock();
}

// Turns the method number back into a user: PARAMETER_BASE + 5 is M_FIRST_PROFILE + 3, so user 3.
// The ten profile numbers end just below M_PERMISSION_BLOCKED, and numbers not handled here go to
// the base class.
void cUIUserProfileManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == M_CURRENT_USER)
        NewCurrentUserID(message);
    else if (message.mMethod == M_PREVIOUS_USER)
    {
        if (!RequirePayload(message, 2, "Previous user ID"))
            return;
        QMutexLocker lock(&mProfilesMutex);
        // Needs no range check, as this ID is only compared in LoginWillCauseSceneRecall and never
        // used as an index.
        mPreviousUserID = message.GetDataBufferUWORD(0);
    }
    else if (message.mMethod >= M_FIRST_PROFILE && message.mMethod < M_FIRST_PROFILE + cNumberOfUsers)
        NewUserProfile(message, UWORD(message.mMethod - M_FIRST_PROFILE));
    else if (message.mMethod == M_PERMISSION_BLOCKED)
        Q_EMIT SurfacePermissionBlockedSignal();
    else
        cNetObject::EntrypointMessage(message);
}

// A change from 3 to 0xFFFF emits CurrentUserChanged(0xFFFF), the changed permissions and finally
// UserLoggedOut. Receiving the current user's ID again emits only UserLogin, but the message is
// still relayed. An unknown ID changes nothing, yet it counts as an answer to the inquiry; a short
// or refused message does not.
void cUIUserProfileManager::NewCurrentUserID(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, "Current user ID") || !IsFromLinkedUnit(message, mSurfacePrefix, "Current user ID"))
        return;
    const UWORD newID = message.GetDataBufferUWORD(0);
    if (newID >= cNumberOfUsers && newID != cNoUser)
        KV_ERR("Unknown User ID %d", int(newID));
    else
    {
        cUserProfile oldProfile;
        cUserProfile newProfile;
        const UWORD oldID = SwapCurrentUser(newID, false, oldProfile, newProfile);
        if (newID != cNoUser)
        {
            Q_EMIT UserLogin(newID);
            if (oldID == cNoUser)
                Q_EMIT InitialLogin();
        }
        if (newID != oldID)
            CurrentUserChange(oldID, oldProfile, newProfile);
        if (newID == cNoUser && oldID != cNoUser)
            Q_EMIT UserLoggedOut();
        InformOtherObjects(message);
    }
    {
        // Locked afresh, because the mutex had to be free while the signals were emitted.
        QMutexLocker lock(&mProfilesMutex);
        mUserIDReceived = true;
    }
    CheckInquiryComplete();
}

void cUIUserProfileManager::NewUserProfile(const cKVNetMessage& message, UWORD userID)
{
    if (!IsFromLinkedUnit(message, mEnginePrefix, "User profile"))
        return;
    // A profile of another version is kept as the cleared (inactive) profile;
    // one cut short is refused and the stored profile stays, not relayed and
    // not counted as received.
    cUserProfile received;
    // The length is tested first so that the version byte is never read from an empty message. A
    // failed read with our own version byte means damaged data and is refused; with a different
    // byte it falls through and is stored.
    if (!cUserProfile::ReadKVNetMessage(message, received) &&
        (message.mLength < 1 || message.GetDataBufferUBYTE(0) == cUserProfile::cMessageVersion))
    {
        KV_ERR("%s: profile of user %d refused, the stored profile is kept", GetName(), int(userID));
        return;
    }
    cUserProfile previous;
    bool isCurrent = false;
    {
        QMutexLocker lock(&mProfilesMutex);
        previous = mProfiles[userID];
        mProfiles[userID] = received;
        // Decided under the same lock as the replacement, so the permission signals match the user
        // who was current at that moment.
        isCurrent = mCurrentUserID == userID;
    }
    if (previous != received)
    {
        Q_EMIT UserProfileChanged(userID);
        if (isCurrent)
            EmitChangedPermissions(&previous, &received);
    }
    if (previous.mActive != received.mActive)
        Q_EMIT NumberOfActiveUsersChanged();
    InformOtherObjects(message);
    {
        QMutexLocker lock(&mProfilesMutex);
        // Set after the profile's own signals, so UserProfileInquiryComplete can't overtake those
        // of the last profile awaited.
        mProfileReceived[userID] = true;
    }
    CheckInquiryComplete();
}

// Complete means one current user ID and all ten profiles have arrived, in whatever order. The
// flag is tested and set under one lock, so the signal is emitted only once even if messages keep
// coming.
void cUIUserProfileManager::CheckInquiryComplete()
{
    {
        QMutexLocker lock(&mProfilesMutex);
        if (mInquiryComplete || !mUserIDReceived)
            return;
        for (bool received : mProfileReceived)
            if (!received)
                return;
        mInquiryComplete = true;
    }
    Q_EMIT UserProfileInquiryComplete();
}

void cUIUserProfileManager::SurfacePermissionBlocked()
{
    const QString text = QCoreApplication::translate("UI User Profile Manager",
                                                     "Current user does not have permission to use these controls");
    // The popup is optional and not owned here; until one is set, the notice goes to the trace.
    if (mNotificationPopup)
        mNotificationPopup->NewTimedPopup(text, cPermissionBlockedMilliseconds, cPermissionBlockedPopupId);
    else
        KV_TRACE("%s", text.toLocal8Bit().constData());
}
