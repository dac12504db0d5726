#pragma once

// The form through which one of the system's users logs in: the active
// users listed with their password and login-scene marks, the selected
// user's name, comment and login scene, the password asked for on the
// on-screen keyboard, the warning that the login recalls the user's scene,
// and the login handed to the user profile manager. Of a typed password it
// keeps only the scrambled value, which it compares (counting a wrong one in
// the manager's back-off) and passes on; nothing typed is traced or shown.
//
// Global mode (the main login form and the lock screen's): the keyboard and
// popups on the global layer, no success popup, Login always enabled. Local
// mode (the home screen's): on the owner's local layer, the success popup,
// Login disabled for the current user, the list driven by the surface's
// rotary. GUI thread only.

#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QRect>

class QHBoxLayout;
class QSpacerItem;
class cImageWidget;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cZEMListboxWidget;

class Ui_cLoginForm
{
public:
    void setupUi(QWidget* form);

    QHBoxLayout* mMainLayout = nullptr;
    cImageWidget* mBackgroundImage = nullptr;
    cStyledPanel* mBasePlatePanel = nullptr;
    cStyledPanel* mUserProfilePanel = nullptr;
    cZEMListboxWidget* mUserProfileSelect = nullptr;
    cStyledPanel* mDetailsPanel = nullptr;
    cTextDisplay* mUserNameLabel = nullptr;
    cTextDisplay* mUserNameDisplay = nullptr;
    cTextDisplay* mCommentLabel = nullptr;
    cTextDisplay* mCommentDisplay = nullptr;
    cTextDisplay* mSceneLabel = nullptr;
    cTextDisplay* mSceneDisplay = nullptr;
    QHBoxLayout* mButtonLayout = nullptr;
    cSwitchWidget* mLoginButton = nullptr;
    QSpacerItem* mButtonGap = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
};

// One row of the user list.
class cUserProfileDisplayListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    // services outlive the row.
    cUserProfileDisplayListItem(const cTouchScreenServices& services, const cUserProfile& profile, UWORD userID,
                                cListboxWidget* listbox);

    QString GetDescription() override { return mName; }
    void CustomPaint(QPainter& painter, QRect& rect) override;
    void SetUserProfile(const cUserProfile& profile);

    UWORD GetUserID() const { return mUserID; }
    bool HasPassword() const { return mHasPassword; }
    bool HasLoginScene() const { return mHasLoginScene; }
    UWORD GetCurrentUserID() const { return mCurrentUserID; }

public slots:
    void UserProfileChanged(UWORD UserID);
    void CurrentUserChanged(UWORD UserID);

private:
    const cTouchScreenServices& mServices;
    UWORD mUserID;
    cListboxWidget* mListbox;
    QString mName;
    bool mHasPassword = false;
    bool mHasLoginScene = false;
    UWORD mCurrentUserID = cUIUserProfileManager::cNoUser;
};

class cLoginForm : public cFormBase, public cUserLoginListener
{
    Q_OBJECT
public:
    static constexpr int cFirstListedUser = 0;
    static constexpr int cListedUsers = 10;
    static constexpr char cListDriverName[] = "Login User Select";

    // services outlive the form.
    cLoginForm(const cTouchScreenServices& services, bool GlobalLayer, bool ShowCancel, QString ObjectName,
               cFormBase* Owner);
    ~cLoginForm() override;

    void LoginResult(UWORD UserID, bool Success) override;
    void ActionPopupResult(cPopupMessage* Popup, eMessageResult Result) override;
    // The main login form comes back after a logout: a fresh list, no
    // keyboard left over, nothing entered.
    void AboutToShowForm() override;
    QString GetLoginString(UWORD UserID);

    void RefreshUsersList();
    void SetUIFromUserProfile(const cUserProfile& profile);
    void SetUISceneNameFromUserProfile(const cUserProfile& profile);
    void PerformLogin();
    void DisplayPasswordKeyboard();
    void ShowKeyboard();
    void ShowLoginSuccessPopup(UWORD UserID);
    void AddToLayer();
    void RemoveFromLayer();
    void HideKeyboard();
    QRect KeyboardPosition() const;
    void SetBackgroundImage(const QImage& image);
    void SetBackgroundMargin(int margin);

    // For the owners and the tests.
    const Ui_cLoginForm* GetUi() const { return mUI; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPopupMessage* GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }
    cPopupMessage* GetSceneRecallPopup() const { return mSceneRecallPopup; }
    cPopupMessage* GetLoginSuccessPopup() const { return mLoginSuccessPopup; }
    bool IsKeyboardShown() const { return mKeyboardShown; }
    bool IsOpen() const { return mOpen; }
    int GetSelectedRow() const { return mSelectedRow; }
    UWORD GetSelectedUserID() const { return mSelectedUserID; }
    bool HasListDriver() const { return mListboxDriver != nullptr; }
    // Whether a password is held (never what it is).
    bool HasEnteredPassword() const;

signals:
    // The form left its owner's layer (after a login or without one).
    void Closed();

public slots:
    void Open();
    void Close();
    void ExternalCloseRequest(QPoint Point);
    void UserProfileSelectionChanged(bool IndexChanged);
    void LoginButtonPressed();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void UserProfileChanged();
    void SceneNameChanged(UWORD SceneNumber);

protected:
    bool event(QEvent* event) override;

private:
    const cTouchScreenServices& mServices;

    void CreateUI();
    void ConnectSignalSlots();
    // A login the form checked itself: a wrong value counts in the back-off.
    void PasswordRefused();

    Ui_cLoginForm* mUI;
    cListboxControlDriverWrapper* mListboxDriver = nullptr;
    int mSelectedRow = 0;
    cUserProfile mSelectedUserProfile;
    UWORD mSelectedUserID = 0;
    cKeyboardForm* mKeyboard = nullptr;
    ULONG mEnteredPassword;
    cPopupMessage* mIncorrectPasswordPopup = nullptr;
    cPopupMessage* mSceneRecallPopup = nullptr;
    cPopupMessage* mLoginSuccessPopup = nullptr;
    bool mGlobalLayer;
    bool mShowCancelButton;
    bool mKeyboardShown = false;
    bool mOpen = false;
    cFormBase* mOwnerForm;
};
