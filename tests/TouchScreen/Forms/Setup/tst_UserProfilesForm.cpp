// The user profiles form on the holder's UI user profile manager: who may
// edit what, the password prompts of both tables, the writes that reach the
// manager, and the offline panel.

#include "../cFormsWorldFixture.h"

#include "TestSupport/GalleryImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Setup/Config/cSetPermissionsForm.h"
#include "TouchScreen/Forms/Setup/Config/cUserProfilesForm.h"
#include "ZEMCommon/Discovery/cDiscoveryObjectBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace UserProfilesFormTest
{
// The program's real units as the form sees them: connected or not.
class cStandInRemoteUnits : public QObject, public iRemoteUnits
{
    Q_OBJECT
public:
    const cDiscoveryObjectBase* GetRemoteDedodUriDiscoveryObject() const override { return mTarvex; }
    const cDiscoveryObjectBase* GetRemoteSurfaceDiscoveryObject() const override { return nullptr; }
    QObject* GetConnectionNotifier() override { return this; }
    const cDiscoveryObjectBase* mTarvex = nullptr;
Q_SIGNALS:
    void DedodUriConnectionCompleteSignal();
    void DedodUriDisconnected();
    void SurfaceConnectionCompleteSignal();
    void SurfaceDisconnected();
};

class UserProfilesForm : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(800, 520); }
    void TearDown() override
    {
        delete mProfiles.data();
        cUIManagerHolder::SetRemoteUnits(nullptr);
        cFormsWorldFixture::TearDown();
    }
    cUserProfilesForm* Make(UWORD loggedIn)
    {
        cUIManagerHolder::SetRemoteUnits(&mUnits);
        mProfiles = new cUserProfilesForm(mServices, nullptr);
        mProfiles->setParent(mForm);
        mForm->AddChildForm(mProfiles);
        mProfiles->show();
        mProfiles->LoggedInUserChanged(loggedIn);
        Settle();
        return mProfiles;
    }
    cUIUserProfileManager* Manager() const { return mHolder->GetUIUserProfileManager(); }
    void Select(int user)
    {
        mProfiles->GetUserProfileSelect()->SetSelectedIndex(user);
        mProfiles->SelectedUserProfileChanged(true);
    }
    // Types the text into the password keyboard and applies (or cancels) it.
    void Enter(const char* text, bool apply = true)
    {
        cKeyboardForm* keyboard = mProfiles->GetPasswordKeyboard();
        ASSERT_NE(nullptr, keyboard);
        ASSERT_TRUE(keyboard->IsOpen());
        keyboard->SetText(QLatin1String(text));
        mProfiles->KeyboardResult(keyboard, apply ? MESSAGE_RESULT_POSITIVE_ACTION : MESSAGE_RESULT_NO_ACTION);
    }
    QString Prompt() const { return mProfiles->GetPasswordKeyboard()->GetTitleDisplay()->GetText(); }
    ULONG StoredPassword(UWORD user) const { return Manager()->GetUserProfile(user).mPassword; }
    void SetStoredPassword(UWORD user, const char* password)
    {
        cUserProfile profile = Manager()->GetUserProfile(user);
        profile.mPassword = cProjectUIUtility::EncryptPassword(QLatin1String(password));
        Manager()->SetUserProfile(user, profile);
    }

    cStandInRemoteUnits mUnits;
    QPointer<cUserProfilesForm> mProfiles;
};

TEST_P(UserProfilesForm, AnotherUsersPassword_IsReplacedWithoutTheOldOne_ConfirmedTwice)
{
    Make(0);
    Select(3);
    mProfiles->PasswordButtonPressed();
    EXPECT_EQ(cUserProfilesForm::PASSWORD_ENTERING, mProfiles->GetPasswordState());
    EXPECT_EQ(QStringLiteral("Enter New Password"), Prompt());
    Enter("abc");
    EXPECT_EQ(QStringLiteral("Confirm New Password"), Prompt());
    Enter("abd");
    EXPECT_EQ(cUserProfilesForm::PASSWORD_MISMATCH, mProfiles->GetPasswordState());
    EXPECT_TRUE(mProfiles->GetMismatchPopup()->IsDisplaying());
    mProfiles->GetMismatchPopup()->Close();
    mProfiles->ActionPopupResult(mProfiles->GetMismatchPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(QStringLiteral("Enter New Password"), Prompt());
    Enter("abc");
    Enter("abc");
    EXPECT_EQ(cUserProfilesForm::PASSWORD_IDLE, mProfiles->GetPasswordState());
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(QStringLiteral("abc")), StoredPassword(3));
    EXPECT_EQ(QStringLiteral("Change Password"), mProfiles->GetPasswordEdit()->GetLabelText());
    EXPECT_FALSE(mProfiles->GetPasswordKeyboard()->IsOpen());

    // Two empty entries clear it; Cancel at any prompt changes nothing.
    mProfiles->PasswordButtonPressed();
    Enter("");
    Enter("");
    EXPECT_EQ(cUserProfilesForm::BlankPasswordValue(), StoredPassword(3));
    EXPECT_EQ(QStringLiteral("Set Password"), mProfiles->GetPasswordEdit()->GetLabelText());
    mProfiles->PasswordButtonPressed();
    Enter("xyz");
    Enter("", false);
    EXPECT_EQ(cUserProfilesForm::PASSWORD_IDLE, mProfiles->GetPasswordState());
    EXPECT_EQ(cUserProfilesForm::BlankPasswordValue(), StoredPassword(3));
}

TEST_P(UserProfilesForm, TheAdministratorsPassword_AsksForTheCurrentOneUnlessBlank)
{
    Make(0);
    SetStoredPassword(0, "");
    Settle();
    mProfiles->PasswordButtonPressed();
    EXPECT_EQ(QStringLiteral("Enter New Password"), Prompt());
    Enter("", false);

    SetStoredPassword(0, "root");
    Settle();
    mProfiles->PasswordButtonPressed();
    EXPECT_EQ(QStringLiteral("Enter Current Password"), Prompt());
    Enter("wrong");
    EXPECT_EQ(cUserProfilesForm::PASSWORD_INCORRECT, mProfiles->GetPasswordState());
    EXPECT_TRUE(mProfiles->GetIncorrectPasswordPopup()->IsDisplaying());
    mProfiles->GetIncorrectPasswordPopup()->Close();
    mProfiles->ActionPopupResult(mProfiles->GetIncorrectPasswordPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(QStringLiteral("Enter Current Password"), Prompt());
    Enter("root");
    EXPECT_EQ(QStringLiteral("Enter New Password"), Prompt());
    Enter("new1");
    Enter("new1");
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(QStringLiteral("new1")), StoredPassword(0));
}

// Only the logged-in administrator edits; a logout or another user ends
// what was being typed, so nothing lands on the wrong profile.
TEST_P(UserProfilesForm, OnlyTheAdministratorEdits_ALogoutEndsTheEdit)
{
    Make(5);
    Select(2);
    EXPECT_FALSE(mProfiles->GetModificationsEnabled());
    EXPECT_FALSE(mProfiles->GetUserNameEdit()->isEnabled());
    EXPECT_FALSE(mProfiles->GetPasswordEdit()->isEnabled());
    EXPECT_FALSE(mProfiles->GetCommentEditIcon()->isVisible());
    EXPECT_EQ(QStringLiteral("View Permissions"), mProfiles->GetSetPermissionsButton()->GetLabelText());
    const cUserProfile before = Manager()->GetUserProfile(2);
    mProfiles->SetUserName(QStringLiteral("Intruder"));
    mProfiles->SetComment(QStringLiteral("changed"));
    EXPECT_TRUE(Manager()->GetUserProfile(2) == before);

    mProfiles->LoggedInUserChanged(0);
    Settle();
    EXPECT_TRUE(mProfiles->GetUserNameEdit()->isEnabled());
    EXPECT_EQ(QStringLiteral("Set Permissions"), mProfiles->GetSetPermissionsButton()->GetLabelText());
    mProfiles->UserNameButtonPressed();
    ASSERT_TRUE(mProfiles->GetUserNameKeyboard()->IsOpen());
    mProfiles->PasswordButtonPressed();
    mProfiles->LoggedInUserChanged(cUserProfilesForm::cNoUser);
    EXPECT_FALSE(mProfiles->GetUserNameKeyboard()->IsOpen());
    EXPECT_FALSE(mProfiles->GetPasswordKeyboard()->IsOpen());
    EXPECT_EQ(cUserProfilesForm::PASSWORD_IDLE, mProfiles->GetPasswordState());

    // User 0: its name, active switch and permissions are never editable.
    mProfiles->LoggedInUserChanged(0);
    Select(0);
    EXPECT_FALSE(mProfiles->GetUserNameEdit()->isEnabled());
    EXPECT_FALSE(mProfiles->GetActiveButton()->isEnabled());
    EXPECT_FALSE(mProfiles->GetSetPermissionsButton()->isEnabled());
}

TEST_P(UserProfilesForm, FieldsReachTheManager)
{
    Make(0);
    Select(4);
    mProfiles->SetUserName(QStringLiteral("An Operator Name Too Long"));
    EXPECT_STREQ("An Operator Name", Manager()->GetUserProfile(4).mName);
    const QString comment = QStringLiteral("0123456789ABCDEF and a difference after the sixteenth character");
    mProfiles->SetComment(comment);
    EXPECT_EQ(comment, QString::fromLocal8Bit(Manager()->GetUserProfile(4).mComment));
    mProfiles->GetSceneSelect()->SetCurrentIndex(12);
    EXPECT_EQ(11, Manager()->GetUserProfile(4).mLoginScene);
    mProfiles->GetSceneSelect()->SetCurrentIndex(0);
    EXPECT_EQ(cUserProfile::cNoLoginScene, Manager()->GetUserProfile(4).mLoginScene);
    const bool active = Manager()->GetUserProfile(4).mActive;
    mProfiles->GetActiveButton()->SetState(active ? 0 : 1);
    EXPECT_EQ(!active, Manager()->GetUserProfile(4).mActive);

    mProfiles->SetPermissionsButtonPressed();
    cSetPermissionsForm* permissions = mProfiles->GetSetPermissionsForm();
    ASSERT_NE(nullptr, permissions);
    EXPECT_TRUE(mProfiles->mHelpKey.isEmpty());
    const bool utility = Manager()->GetUserProfile(4).HasPermission(eUserPermissionUtility);
    permissions->SetUserPermission(!utility, eUserPermissionUtility);
    permissions->ApplyButtonPressed();
    EXPECT_EQ(!utility, Manager()->GetUserProfile(4).HasPermission(eUserPermissionUtility));
    EXPECT_EQ(QStringLiteral("UserProfiles"), mProfiles->mHelpKey);
}

TEST_P(UserProfilesForm, CommentSheetsAndTheOfflinePanel)
{
    Make(0);
    EXPECT_TRUE(mProfiles->GetEnabledCommentSheet().contains(QStringLiteral("border-color: rgb(185,223,249);")));
    EXPECT_TRUE(mProfiles->GetEnabledCommentSheet().contains(QStringLiteral("background-color: rgb(62,74,83);")));
    EXPECT_TRUE(mProfiles->GetDisabledCommentSheet().contains(QStringLiteral("border-color: rgb(89,100,108);")));
    EXPECT_TRUE(mProfiles->GetDisabledCommentSheet().contains(QStringLiteral("background-color: rgb(53,57,59);")));

    // Not connected: only the offline message.
    EXPECT_TRUE(mProfiles->GetOfflinePanel()->isVisible());
    EXPECT_FALSE(mProfiles->GetSettingsPanel()->isVisible());
    EXPECT_TRUE(Gallery::Save(mProfiles->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("UserProfilesOffline%1").arg(Suffix())));
    const auto* tarvex = reinterpret_cast<const cDiscoveryObjectBase*>(&mUnits);
    mUnits.mTarvex = tarvex;
    Q_EMIT mUnits.DedodUriConnectionCompleteSignal();
    EXPECT_FALSE(mProfiles->GetOfflinePanel()->isVisible());
    EXPECT_TRUE(mProfiles->GetUserProfilePanel()->isVisible());
    EXPECT_TRUE(mProfiles->GetSettingsPanel()->isVisible());
    Settle();
    EXPECT_TRUE(Gallery::Save(mProfiles->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("UserProfiles%1").arg(Suffix())));
    mUnits.mTarvex = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Scales, UserProfilesForm, ::testing::Values(1.0, 1.5));
} // namespace UserProfilesFormTest

#include "tst_UserProfilesForm.moc"
