#pragma once

// Base of the object that knows which user is logged in on a unit: it holds
// the ten user profiles (user IDs 0..9) that the unit's user-profile owner
// publishes, follows the current and previous user, and answers permission
// queries.
//
// Who may change what: profiles are taken only from the linked profile owner;
// the current user changes only through LoginUser (after its password check),
// from the owner, or from a login source named with AddTrustedLoginSource
// (an object that checks the password itself). Every other sender is refused
// with a trace and M_REPLY_FAIL.
//
// Threads: the handlers run on the message pump; GetCurrentUserPermission and
// the other getters may be asked from any thread; Init, AddTrustedLoginSource,
// LoginUser and PermissionBlocked take the dispatch lock themselves.

#include "KVNet/Core/cSeekObject.h"
#include "ZEMCommon/Services/cUserProfile.h"

#include <QMutex>

#include <string>
#include <vector>

class QByteArray;

class cUserIdentification : public cSeekObject
{
public:
    static constexpr int cNumberOfUsers = 10;
    static constexpr UWORD cNoUser = 0xFFFF;
    static constexpr UWORD cCurrentUserMethod = PARAMETER_BASE;
    static constexpr UWORD cPreviousUserMethod = PARAMETER_BASE + 1;
    static constexpr UWORD cFirstProfileMethod = PARAMETER_BASE + 2;
    static constexpr UWORD cIgnoredMethod = PARAMETER_BASE + 12;
    static constexpr UWORD cPermissionBlockedMethod = PARAMETER_BASE + 13;
    // The owner publishes profile i on its parameter i.
    static constexpr UWORD cOwnerFirstProfileMethod = PARAMETER_BASE;

    cUserIdentification(const char* name, const char* userProfileSourceName, UWORD numberOfParameters);
    ~cUserIdentification() override;

    // Loads the saved user and links the ten profiles from their owner.
    void Init();
    void CreateStaticAssignments();
    // Names an object whose user-ID messages are taken: it checks passwords itself.
    void AddTrustedLoginSource(const char* name);

    // The local login: true when the profiles are complete and the user's
    // profile is active with this password. The password is never traced.
    bool LoginUser(UWORD userId, const QByteArray& password);

    bool GetCurrentUserPermission(eUserPermissions permission) const;
    UWORD GetCurrentUserID() const;
    UWORD GetPreviousUserID() const;
    bool IsInitialInquiryComplete() const;
    cUserProfile GetUserProfile(UWORD userId) const;

    void PermissionBlocked();

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

protected:
    // False (with an error trace) when the ID is not 0..9 or its profile is inactive.
    bool UpdateCurrentUserID(UWORD userId);
    void NewUserProfileMessage(const cKVNetMessage& message, int index);
    void UpdateInitialInquiryComplete();
    // Informs the subscribers of the permission-blocked event; the caller
    // holds the dispatch lock.
    void InformPermissionBlocked();

    virtual UWORD LoadSavedUserID();
    virtual void SaveUserID(UWORD userId);
    virtual void UserIDChanged(UWORD userId, bool unchanged);
    virtual void UserValidityChanged(bool valid);
    // The automatic login of a saved user without a password.
    virtual void InitialInquiryComplete();

private:
    struct sTrustedSource
    {
        std::string mPath;
        UWORD mConnectionId = KVNet::cNoConnection;
        UWORD mHandle = KVNet::cNoHandle;
        // A remote source is sought once per request, never in a loop.
        bool mSeekWanted = false;
    };

    bool IsFromSource(const cKVNetMessage& message, sTrustedSource& source);
    bool IsFromOwner(const cKVNetMessage& message);
    bool IsFromTrustedLoginSource(const cKVNetMessage& message);
    void RefuseSender(const cKVNetMessage& message, const char* what);
    void SeekNextUnresolvedSource();
    void SendUserID(UWORD connectionId, UWORD handle, UWORD method, UWORD userId);

    // Guards the user IDs, the profiles and the inquiry flags (read from other threads).
    mutable QMutex mStateLock;
    UWORD mSavedUserID = 0;
    UWORD mCurrentUserID = cNoUser;
    UWORD mPreviousUserID = cNoUser;
    bool mProfileReceived[cNumberOfUsers] = {};
    bool mInitialInquiryComplete = false;
    bool mFirstReportPending = true;
    cUserProfile mProfiles[cNumberOfUsers];

    // [0] is the profile owner; then the trusted login sources.
    std::vector<sTrustedSource> mTrustedSources;
};
