#pragma once

// The "User Profiles" form of the Tarvex setup page: the ten user logins,
// each with its name, password, comment, login scene, active flag and
// permissions. The profiles live in the UI user profile manager: every edit
// takes a copy of the selected user's profile, changes one field and hands
// it back, and the manager's report refreshes the form. Only the logged-in
// administrator edits; the administrator's own name, active flag and
// permissions never change. Offline (no real unit), only "User profiles
// unavailable when offline" is shown.
//
// Passwords are entered on a keyboard and kept only as their hash value:
// the administrator gives the current password first, a new one twice.
//
// GUI thread only; the manager's reports arrive queued.

#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QColor>
#include <QString>

class QPlainTextEdit;
class cImageWidget;
class cKeyboardForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cSetPermissionsForm;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUIUserProfileManager;
class cZEMListboxWidget;

class cUserProfilesForm : public cFormBase
{
    Q_OBJECT

public:
    enum eEvent
    {
        EVENT_PASSWORD_PRESSED = 0,
        EVENT_ACCEPTED = 1,
        EVENT_REJECTED = 2,
        EVENT_CANCELLED = 3
    };
    enum ePasswordState
    {
        PASSWORD_IDLE = 0,
        PASSWORD_CHECKING = 1,
        PASSWORD_INCORRECT = 2,
        PASSWORD_ENTERING = 3,
        PASSWORD_CONFIRMING = 4,
        PASSWORD_MISMATCH = 5
    };
    enum eAction
    {
        ACTION_NONE = 0,
        ACTION_ASK_CURRENT = 1,
        ACTION_SHOW_INCORRECT = 2,
        ACTION_ASK_NEW = 3,
        ACTION_ASK_CONFIRMATION = 4,
        ACTION_SHOW_MISMATCH = 5,
        ACTION_STORE = 6
    };
    struct sTransition
    {
        ePasswordState mNext;
        eAction mAction;
    };
    static constexpr int cStates = 6;
    static constexpr int cEvents = 4;
    static const sTransition mAdminPasswordFSM[cStates][cEvents];
    static const sTransition mUserPasswordFSM[cStates][cEvents];
    static constexpr UWORD cNumberOfUsers = 10;
    static constexpr UWORD cNoUser = 0xFFFF;

    cUserProfilesForm(cTouchScreenServices& services, QWidget* parent);
    ~cUserProfilesForm() override;

    // Each writes one field of the selected user, only while the
    // administrator is logged in.
    void SetUserName(const QString& name);
    void SetPassword(ULONG value);
    void SetComment(const QString& comment);
    void SetUIFromUserProfile(const cUserProfile& profile);
    void UpdateControlsEnabled();
    void ProcessEvent(eEvent event);
    static QColor BlendColors(QColor under, QColor over);
    // The value of the empty password.
    static ULONG BlankPasswordValue();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    // True: the panels shown as while connected, whatever the connection
    // (how the page's help is laid out offline); false: as the connection
    // gives again.
    void ShowConnectedLayout(bool connected);

    // The parts as they were built, for the host and tests.
    UWORD GetSelectedUser() const { return mSelectedUser; }
    UWORD GetLoggedInUser() const { return mLoggedInUser; }
    bool GetModificationsEnabled() const { return mModificationsEnabled; }
    int GetPasswordState() const { return mPasswordState; }
    cZEMListboxWidget* GetUserProfileSelect() const { return mUserProfileSelect; }
    cSwitchWidget* GetActiveButton() const { return mActiveButton; }
    cSwitchWidget* GetUserNameEdit() const { return mUserNameEdit; }
    cSwitchWidget* GetPasswordEdit() const { return mPasswordEdit; }
    QPlainTextEdit* GetCommentEdit() const { return mCommentEdit; }
    cImageWidget* GetCommentEditIcon() const { return mCommentEditIcon; }
    cListSelectionWidget* GetSceneSelect() const { return mSceneSelect; }
    cSwitchWidget* GetSetPermissionsButton() const { return mSetPermissionsButton; }
    cStyledPanel* GetUserProfilePanel() const { return mUserProfilePanel; }
    cStyledPanel* GetSettingsPanel() const { return mSettingsPanel; }
    cStyledPanel* GetOfflinePanel() const { return mOfflinePanel; }
    cKeyboardForm* GetPasswordKeyboard() const { return mPasswordKeyboard; }
    cKeyboardForm* GetUserNameKeyboard() const { return mUserNameKeyboard; }
    cKeyboardForm* GetCommentKeyboard() const { return mCommentKeyboard; }
    cPopupMessage* GetMismatchPopup() const { return mMismatchPopup; }
    cPopupMessage* GetIncorrectPasswordPopup() const { return mIncorrectPopup; }
    cSetPermissionsForm* GetSetPermissionsForm() const { return mSetPermissionsForm; }
    const QString& GetEnabledCommentSheet() const { return mEnabledCommentSheet; }
    const QString& GetDisabledCommentSheet() const { return mDisabledCommentSheet; }

public Q_SLOTS:
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void SelectedUserProfileChanged(bool Changed);
    void UserNameButtonPressed();
    void PasswordButtonPressed();
    void CommentButtonPressed();
    void SelectedSceneChanged();
    void SetPermissionsButtonPressed();
    void ActiveButtonStateChanged();
    void PermissionsSet();
    void PermissionsFormCancelled();
    void UserProfileChanged(UWORD UserID);
    void LoggedInUserChanged(UWORD UserID);

private Q_SLOTS:
    void HideIfOffline();

private:
    void CreateUI();
    cKeyboardForm* MakeKeyboard(int charSet, int maxLength, const QString& title);
    void PerformAction(eAction action);
    void OpenPasswordKeyboard(const QString& title);
    void ClosePasswordKeyboard();
    // Ends any edit in progress: keyboards closed, the password machine idle.
    void AbandonEdits();
    cUserProfile SelectedProfile() const;
    void Write(const cUserProfile& profile);
    QString CommentSheet(QColor border, QColor background) const;
    // The help tags of the panels shown: the profiles' or the offline line's.
    void SetHelpTags();
    // The permissions' help tag: edited by the administrator, or only
    // viewed.
    QString PermissionsHelpTag() const;

    cTouchScreenServices& mServices;
    cUIUserProfileManager* mManager = nullptr;
    UWORD mSelectedUser = 0;
    UWORD mLoggedInUser = cNoUser;
    bool mModificationsEnabled = false;
    int mPasswordState = PASSWORD_IDLE;
    ULONG mEnteredPassword = 0;
    ULONG mExpectedPassword = 0;
    // The entry must match the value expected (the current password, or the
    // new one being confirmed); set apart from the value, which may be 0.
    bool mVerifyEntry = false;
    bool mPasswordKeyboardOpen = false;
    bool mShowConnected = false;
    cPopupMessage* mMismatchPopup = nullptr;
    cPopupMessage* mIncorrectPopup = nullptr;
    cKeyboardForm* mUserNameKeyboard = nullptr;
    cKeyboardForm* mPasswordKeyboard = nullptr;
    cKeyboardForm* mCommentKeyboard = nullptr;
    cSetPermissionsForm* mSetPermissionsForm = nullptr;
    QString mEnabledCommentSheet;
    QString mDisabledCommentSheet;
    cListboxControlDriverWrapper* mUserDriver = nullptr;
    cListboxControlDriverWrapper* mSceneDriver = nullptr;
    cStyledPanel* mUserProfilePanel = nullptr;
    cZEMListboxWidget* mUserProfileSelect = nullptr;
    cSwitchWidget* mActiveButton = nullptr;
    cStyledPanel* mSettingsPanel = nullptr;
    cSwitchWidget* mUserNameEdit = nullptr;
    cSwitchWidget* mPasswordEdit = nullptr;
    QPlainTextEdit* mCommentEdit = nullptr;
    cImageWidget* mCommentEditIcon = nullptr;
    cListSelectionWidget* mSceneSelect = nullptr;
    cSwitchWidget* mSetPermissionsButton = nullptr;
    cStyledPanel* mOfflinePanel = nullptr;
    cTextDisplay* mUnavailableLabel = nullptr;
};
