#pragma once

// The touch screen's mirror of the system's ten users and its record of who
// is logged in: a copy of the profiles the engine's "User Profile Manager"
// owns, the current and previous user the surface's "Surface User
// Identification" reports, the logins of the login form and of the remote
// connection, and Qt signals when the current user or a permission changes.
//
// Threads: messages and ticks arrive on the message pump; logins, profile
// changes and the getters come from the GUI thread. The profiles mutex guards
// the user IDs and the profiles, the task mutex the send requests; the order
// is profiles, then task, and the tick only tries both, so it never waits.
// Signals are emitted after the profiles mutex is released. Passwords and
// password values are never traced.
//
// Safety: logins are slowed down after repeated failures (cLoginBackOff);
// forms that compare a password themselves report their failures to the same
// back-off. The current user and the profiles are taken only from this
// process and from the unit their links name. User 0 with the blank (or
// factory) password value is kept here and never sent: the unit keeps its
// administrator password.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/SurfaceUserIdentificationProtocol.h"
#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMCommon/TouchScreen/UIManagers/Users/cLoginBackOff.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>

#include <string>

// Whoever asked for a login hears its result before anything else changes.
class cUserLoginListener
{
public:
    virtual ~cUserLoginListener() = default;
    virtual void LoginResult(UWORD userID, bool success) = 0;
};

// Shows a timed notification; the UI manager holder's popup proxy.
class iTimedNotificationPopup
{
public:
    virtual ~iTimedNotificationPopup() = default;
    virtual void NewTimedPopup(const QString& text, int milliseconds, int popupId) = 0;
};

class cUIUserProfileManager : public cUserPermissionSignals, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* cObjectName = SurfaceUserIdentificationProtocol::cTouchScreenLoginSourceName;
    static constexpr UWORD cNumberOfUsers = 10;
    static constexpr UWORD cNoUser = 0xFFFF;
    static constexpr UWORD cNumberOfParameters = 13;
    static constexpr UWORD M_CURRENT_USER = PARAMETER_BASE;
    static constexpr UWORD M_PREVIOUS_USER = PARAMETER_BASE + 1;
    static constexpr UWORD M_FIRST_PROFILE = PARAMETER_BASE + 2;
    static constexpr UWORD M_PERMISSION_BLOCKED = PARAMETER_BASE + 12;
    static constexpr int cPermissionBlockedMilliseconds = 2500;
    static constexpr int cPermissionBlockedPopupId = 1;

    // enginePrefix and surfacePrefix: the units' name prefixes (empty offline).
    explicit cUIUserProfileManager(const char* enginePrefix, const char* surfacePrefix = "");
    ~cUIUserProfileManager() override;

    void CreateStaticAssignments();

    // passwordValue is the scrambled form of what was typed (or, from the
    // remote connection, the user's stored value).
    // Refused, as a failure to the listener, while the back-off refuses.
    bool LoginUser(UWORD userID, ULONG passwordValue, cUserLoginListener* listener);
    // The back-off every login counts in: RemainingMs() is the query,
    // ReportFailure() the report of a form that checked a password itself.
    cLoginBackOff& LoginBackOff() { return mLoginBackOff; }
    bool LoginWillCauseSceneRecall(UWORD userID);
    bool CurrentUserNeedsLogin();
    UWORD GetCurrentUserID();
    // Whether UserProfileInquiryComplete has been emitted.
    bool IsInquiryComplete();

    // A copy: 0xFFFF gives the default profile (every permission), 0 to 9 the
    // user's, anything else traces "Unknown User ID %d" and gives user 0's.
    cUserProfile GetUserProfile(UWORD userID);
    cUserProfile GetCurrentUserProfile();
    bool GetCurrentUserPermission(eUserPermissions permission);

    // Replaces the profile when it differs and has it sent on the next tick.
    void SetUserProfile(UWORD userID, const cUserProfile& profile);
    void SignalUserProfileChangesToNetwork(UWORD userID);
    void SignalCurrentUserIDChangesToNetwork(UWORD userID);
    void SendUserIDMessage(UWORD userID);
    void SendUserProfileMessage(UWORD userID);
    void EmitChangedPermissions(const cUserProfile* oldProfile, const cUserProfile* newProfile);

    void SetNotificationPopup(iTimedNotificationPopup* popup) { mNotificationPopup = popup; }

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // CurrentUserChanged and PermissionChanged are cUserPermissionSignals'.
Q_SIGNALS:
    void UserProfileChanged(UWORD UserID);
    void NumberOfActiveUsersChanged();
    void UserLogin(UWORD UserID);
    void InitialLogin();
    void SurfacePermissionBlockedSignal();
    void UserProfileInquiryComplete();
    // The surface logged the current user out (the ID became 0xFFFF after a
    // user was logged in): the login form is wanted again.
    void UserLoggedOut();

public Q_SLOTS:
    void SurfacePermissionBlocked();

private:
    // The caller holds the profiles mutex.
    const cUserProfile& ProfileOf(UWORD userID) const;
    void MarkUserIDForSending();
    void MarkProfileForSending(UWORD userID);
    // Makes newID current (marking it for sending when asked) and gives the
    // previous ID with both profiles.
    UWORD SwapCurrentUser(UWORD newID, bool send, cUserProfile& oldProfile, cUserProfile& newProfile);
    void InformProfile(UWORD userID, const cUserProfile& profile);
    void CurrentUserChange(UWORD oldID, const cUserProfile& oldProfile, const cUserProfile& newProfile);
    void NewCurrentUserID(const cKVNetMessage& message);
    void NewUserProfile(const cKVNetMessage& message, UWORD userID);
    void CheckInquiryComplete();
    // Whether a received current user ID or profile comes from this process
    // or from the unit whose name prefix is given; others are traced.
    bool IsFromLinkedUnit(const cKVNetMessage& message, const std::string& prefix, const char* what) const;
    // User 0 with the blank or factory password value stays here.
    bool MaySendProfile(UWORD userID, const cUserProfile& profile) const;

    std::string mEnginePrefix;
    std::string mSurfacePrefix;
    iTimedNotificationPopup* mNotificationPopup = nullptr;
    cLoginBackOff mLoginBackOff;
    // The factory administrator's password value, taken once at construction.
    ULONG mFactoryAdminPassword = 0;

    QMutex mTaskMutex;
    bool mTickPending = false;
    bool mSendUserID = false;
    bool mProfileChanged[cNumberOfUsers] = {};

    QMutex mProfilesMutex;
    UWORD mPreviousUserID = cNoUser;
    UWORD mCurrentUserID = cNoUser;
    bool mUserIDReceived = false;
    cUserProfile mDefaultProfile;
    cUserProfile mProfiles[cNumberOfUsers];
    bool mProfileReceived[cNumberOfUsers] = {};
    bool mInquiryComplete = false;
};
