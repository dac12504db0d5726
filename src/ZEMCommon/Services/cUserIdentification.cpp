/*
 * Tracks which user is logged in, holds a copy of the user profiles and answers permission
 * questions from them. Profiles are accepted from the owner alone, the first entry of
 * mTrustedSources, while a change of user is accepted from whichever entry sent it. Remote entries
 * must first be resolved to a connection and handle by seeking, one at a time. Once a profile has
 * arrived for each user, the saved user may be logged in without a password; other logins come
 * through LoginUser or a message, and they all end in UpdateCurrentUserID. The dispatch lock is
 * taken before mStateLock, which covers the user and profile state.
 */
#include "ZEMCommon/Services/cUserIdentification.h"

#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "Common/Qt/cEncryption.h"
#include "Common/Qt/cSettingsDefaults.h"

#include <QByteArray>

#include <cstring>

cUserIdentification::cUserIdentification(const char* name, const char* userProfileSourceName, UWORD numberOfParameters)
    : cSeekObject(name, numberOfParameters, false, 0)
{
    sTrustedSource owner;
    owner.mPath = userProfileSourceName ? userProfileSourceName : "";
    // The owner goes in first and entries are only ever appended, so front() is the owner from
    // here on.
    mTrustedSources.push_back(owner);
}

cUserIdentification::~cUserIdentification()
{
    Unregister();
}

void cUserIdentification::Init()
{
    cSyscallPollLocker dispatch;
    const UWORD saved = LoadSavedUserID();
    {
        QMutexLocker lock(&mStateLock);
        mSavedUserID = saved;
        // The saved user also counts as the previous one, which lets UpdateCurrentUserID tell
        // whether the first login brings a different user.
        mPreviousUserID = saved;
    }
    // The owner is sought before its links are queued, so that its answer
    // comes before the first profile it sends.
    for (sTrustedSource& source : mTrustedSources)
        source.mSeekWanted = true;
    SeekNextUnresolvedSource();
    CreateStaticAssignments();
}

void cUserIdentification::CreateStaticAssignments()
{
    const char* owner = mTrustedSources.front().mPath.c_str();
    // One link per user: the owner's profile method i feeds this object's profile method i, which
    // is how NewUserProfileMessage gets its index.
    for (int i = 0; i < cNumberOfUsers; ++i)
        CreateAssignmentsUtility(owner, static_cast<UWORD>(cOwnerFirstProfileMethod + i), GetName(),
                                 static_cast<UWORD>(cFirstProfileMethod + i), false, 0, 1);
}

void cUserIdentification::AddTrustedLoginSource(const char* name)
{
    if (!name || !*name)
        return;
    sTrustedSource source;
    source.mPath = name;
    source.mSeekWanted = true;
    // Taken before push_back, which may move the entries in memory.
    cSyscallPollLocker dispatch;
    mTrustedSources.push_back(source);
    SeekNextUnresolvedSource();
}

// A local sender is checked against the name the router holds for its
// handle; a remote one must come over the connection of the host its path
// names, from the handle that host gave for the name.
bool cUserIdentification::IsFromSource(const cKVNetMessage& message, sTrustedSource& source)
{
    const std::string host = HostPartOfPath(source.mPath.c_str());
    if (host.empty())
    {
        if (message.mConnectionId != KVNet::cLocalConnection || !gRegistryRouter)
            return false;
        // The sender is looked up by its handle, so what counts is the name registered for it and
        // nothing the message itself claims.
        const char* name = gRegistryRouter->GetObjectName(message.mSource);
        return name && source.mPath == name;
    }
    if (message.mConnectionId == KVNet::cLocalConnection)
        return false;
    const char* hostName = NetworkGetHostNameFromConnId(message.mConnectionId);
    if (!hostName || host != hostName)
        return false;
    // The host matches but its object is not resolved yet. This message is refused and a seek is
    // started, so a later message can pass once FoundObject has filled in the handle.
    if (source.mHandle == KVNet::cNoHandle)
    {
        source.mSeekWanted = true;
        SeekNextUnresolvedSource();
        return false;
    }
    return message.mConnectionId == source.mConnectionId && message.mSource == source.mHandle;
}

bool cUserIdentification::IsFromOwner(const cKVNetMessage& message)
{
    return IsFromSource(message, mTrustedSources.front());
}

bool cUserIdentification::IsFromTrustedLoginSource(const cKVNetMessage& message)
{
    for (size_t i = 0; i < mTrustedSources.size(); ++i)
        if (IsFromSource(message, mTrustedSources[i]))
            return true;
    return false;
}

void cUserIdentification::SeekNextUnresolvedSource()
{
    // One seek runs at a time; FoundObject calls back here to start the next.
    if (IsSeekPending())
        return;
    for (sTrustedSource& source : mTrustedSources)
    {
        // An entry without a host part is local and is checked by name, so it needs no seek. With
        // a local entry A and remote entries B and C, the first call clears A and seeks B, and the
        // answer for B leads to C.
        if (source.mSeekWanted && source.mHandle == KVNet::cNoHandle && !HostPartOfPath(source.mPath.c_str()).empty())
        {
            // Cleared before seeking, so a source that can't be found is not sought again straight
            // away from FoundObject. IsFromSource sets it again when a message arrives from that
            // host.
            source.mSeekWanted = false;
            SeekObject(source.mPath.c_str());
            return;
        }
        source.mSeekWanted = false;
    }
}

void cUserIdentification::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    for (sTrustedSource& source : mTrustedSources)
    {
        // Skipping entries that already have a handle lets two entries with the same path each
        // take an answer of their own.
        if (source.mPath != name || source.mHandle != KVNet::cNoHandle)
            continue;
        if (handle == KVNet::cNoHandle || connectionId == KVNet::cNoConnection)
        {
            KV_ERR("%s: can't find = %s", GetName(), name);
            break;
        }
        source.mConnectionId = connectionId;
        source.mHandle = handle;
        break;
    }
    // Reached after a failed seek too, so one missing source does not hold up the rest.
    SeekNextUnresolvedSource();
}

void cUserIdentification::ConnectionTerminated(UWORD connectionId)
{
    cSeekObject::ConnectionTerminated(connectionId);
    for (sTrustedSource& source : mTrustedSources)
    {
        // A handle is valid only for the connection it was found on. Once cleared, the source must
        // be sought again before its messages are accepted.
        if (source.mConnectionId == connectionId)
        {
            source.mConnectionId = KVNet::cNoConnection;
            source.mHandle = KVNet::cNoHandle;
        }
    }
}

void cUserIdentification::RefuseSender(const cKVNetMessage& message, const char* what)
{
    cYKBoxIdentificationBase::RefuseSender(message, GetName(), what);
    ReplyFail(message);
}

void cUserIdentification::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == cIgnoredMethod)
        return;
    if (message.mMethod == cCurrentUserMethod)
    {
        // The length is checked before the two bytes of the ID are read.
        if (!RequirePayload(message, 2, "User ID"))
            return;
        if (!IsFromTrustedLoginSource(message))
        {
            RefuseSender(message, "User ID change");
            return;
        }
        // Only a user that was taken is passed on: subscribers must never
        // hear of a login that did not happen.
        if (UpdateCurrentUserID(message.GetDataBufferUWORD(0)))
            InformOtherObjects(message);
        return;
    }
    if (message.mMethod >= cFirstProfileMethod && message.mMethod < cFirstProfileMethod + cNumberOfUsers)
    {
        // Profiles carry the passwords and permissions that logins are judged by, so the other
        // trusted login sources may not send them.
        if (!IsFromOwner(message))
        {
            RefuseSender(message, "User profile");
            return;
        }
        NewUserProfileMessage(message, message.mMethod - cFirstProfileMethod);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

bool cUserIdentification::UpdateCurrentUserID(UWORD userId)
{
    if (userId >= cNumberOfUsers)
    {
        KV_ERR("User ID %d is not valid", userId);
        return false;
    }
    bool changed = false;
    bool firstReport = false;
    bool wasNobody = false;
    {
        QMutexLocker lock(&mStateLock);
        // A profile that has not arrived is judged by its default contents.
        if (!mProfiles[userId].mActive)
        {
            lock.unlock();
            KV_ERR("User ID %d Profile is not active", userId);
            return false;
        }
        wasNobody = mCurrentUserID == cNoUser;
        // With nobody logged in, the comparison is with the remembered previous user. If that is
        // 0, a first login as 3 counts as a change, while a first login as 0 does not and is
        // reported as a first report instead.
        changed = wasNobody ? (mPreviousUserID != cNoUser && mPreviousUserID != userId) : userId != mCurrentUserID;
        mPreviousUserID = mCurrentUserID;
        mCurrentUserID = userId;
        mSavedUserID = userId;
        firstReport = mFirstReportPending;
        mFirstReportPending = false;
    }
    // The calls from here on run after mStateLock is released, because the getters they may use
    // take that lock themselves.
    SaveUserID(userId);
    // The second argument is false for a real change and true for the first report of an unchanged
    // user. Logging in the same user again later calls neither.
    if (changed)
        UserIDChanged(userId, false);
    else if (firstReport)
        UserIDChanged(userId, true);
    if (wasNobody)
        UserValidityChanged(true);
    return true;
}

void cUserIdentification::NewUserProfileMessage(const cKVNetMessage& message, int index)
{
    if (index < 0 || index >= cNumberOfUsers)
        return;
    const cUserProfile profile = cUserProfile::UnpackKVNetMessage(message);
    bool completeNow = false;
    {
        QMutexLocker lock(&mStateLock);
        mProfiles[index] = profile;
        mProfileReceived[index] = true;
        // Completion happens once. Profiles that arrive afterwards replace the stored ones without
        // starting another automatic login.
        if (!mInitialInquiryComplete)
        {
            completeNow = true;
            for (bool received : mProfileReceived)
                completeNow = completeNow && received;
            mInitialInquiryComplete = completeNow;
        }
    }
    // Called outside the block because it takes mStateLock itself.
    if (completeNow)
        InitialInquiryComplete();
}

// Checks again whether a profile has arrived for each user. Unlike NewUserProfileMessage, it runs
// the completion step each time they are all in, even if that was noted before.
void cUserIdentification::UpdateInitialInquiryComplete()
{
    bool all = true;
    {
        QMutexLocker lock(&mStateLock);
        for (bool received : mProfileReceived)
            all = all && received;
        if (all)
            mInitialInquiryComplete = true;
    }
    if (all)
        InitialInquiryComplete();
}

void cUserIdentification::InitialInquiryComplete()
{
    UWORD saved = cNoUser;
    {
        QMutexLocker lock(&mStateLock);
        if (mSavedUserID >= cNumberOfUsers)
            return;
        const cUserProfile& profile = mProfiles[mSavedUserID];
        // Only an active user with a blank password is logged in automatically. Anyone else has to
        // go through LoginUser.
        if (!profile.mActive || profile.mPassword != cSettingsDefaults::BlankPasswordValue())
            return;
        saved = mSavedUserID;
    }
    UpdateCurrentUserID(saved);
}

bool cUserIdentification::LoginUser(UWORD userId, const QByteArray& password)
{
    ULONG value = 0;
    // Profiles hold the encrypted value, so the typed password is encrypted and the two results
    // are compared. This is done before a lock is taken, and a password that is too long ends
    // here.
    if (!cEncryption::EncryptPaddedPassword(password.constData(), static_cast<std::size_t>(password.size()), value))
    {
        KV_ERR("%s: login of user %d refused, password too long", GetName(), userId);
        return false;
    }
    cSyscallPollLocker dispatch;
    if (userId >= cNumberOfUsers)
    {
        KV_ERR("User ID %d is not valid", userId);
        return false;
    }
    bool accepted = false;
    {
        QMutexLocker lock(&mStateLock);
        const cUserProfile& profile = mProfiles[userId];
        // No login succeeds until all profiles are in, even if this user's own has already
        // arrived.
        accepted = mInitialInquiryComplete && profile.mActive && profile.mPassword == value;
    }
    value = 0;
    if (!accepted)
    {
        KV_ERR("%s: login of user %d refused", GetName(), userId);
        return false;
    }
    // mStateLock was released after the check, so this tests the profile's active flag again
    // before the user is taken. Subscribers are informed only after it succeeds.
    if (!UpdateCurrentUserID(userId))
        return false;
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = cCurrentUserMethod;
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(0, userId);
    InformOtherObjects(mOutMessage);
    return true;
}

bool cUserIdentification::GetCurrentUserPermission(eUserPermissions permission) const
{
    QMutexLocker lock(&mStateLock);
    // Permissions are denied while nobody is logged in or profiles are still missing.
    if (mCurrentUserID >= cNumberOfUsers || !mInitialInquiryComplete)
        return false;
    // Read from the stored profile on each call, so an updated profile takes effect without a new
    // login.
    return mProfiles[mCurrentUserID].HasPermission(permission);
}

UWORD cUserIdentification::GetCurrentUserID() const
{
    QMutexLocker lock(&mStateLock);
    return mCurrentUserID;
}

UWORD cUserIdentification::GetPreviousUserID() const
{
    QMutexLocker lock(&mStateLock);
    return mPreviousUserID;
}

bool cUserIdentification::IsInitialInquiryComplete() const
{
    QMutexLocker lock(&mStateLock);
    return mInitialInquiryComplete;
}

cUserProfile cUserIdentification::GetUserProfile(UWORD userId) const
{
    QMutexLocker lock(&mStateLock);
    // Returns a copy, which later profile messages do not alter. An ID out of range gives a
    // default profile.
    return userId < cNumberOfUsers ? mProfiles[userId] : cUserProfile();
}

void cUserIdentification::PermissionBlocked()
{
    cSyscallPollLocker dispatch;
    InformPermissionBlocked();
}

// Uses the shared mOutMessage without locking, so a caller must already hold the dispatch lock, as
// PermissionBlocked does.
void cUserIdentification::InformPermissionBlocked()
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = cPermissionBlockedMethod;
    mOutMessage.SetLength(0);
    InformOtherObjects(mOutMessage);
}

// Sends to a single subscriber under the method that subscriber asked for, where
// InformOtherObjects addresses the whole list.
void cUserIdentification::SendUserID(UWORD connectionId, UWORD handle, UWORD method, UWORD userId)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(0, userId);
    SyscallSendMessage(mOutMessage);
}

void cUserIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == cCurrentUserMethod)
        SendUserID(connectionId, handle, destinationMethod, GetCurrentUserID());
    else if (sourceMethod == cPreviousUserMethod)
        SendUserID(connectionId, handle, destinationMethod, GetPreviousUserID());
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

UWORD cUserIdentification::LoadSavedUserID()
{
    // User 0 is the saved user here, so user 0 is the one logged in automatically if its profile
    // is active and its password blank.
    return 0;
}

// Nothing is stored here; the ID lasts only in mSavedUserID.
void cUserIdentification::SaveUserID(UWORD) {}

// UpdateCurrentUserID calls this with mStateLock released, after the new user is in place.
void cUserIdentification::UserIDChanged(UWORD, bool) {}

// Called with true when a login ends a time with nobody logged in, after UserIDChanged.
void cUserIdentification::UserValidityChanged(bool) {}
