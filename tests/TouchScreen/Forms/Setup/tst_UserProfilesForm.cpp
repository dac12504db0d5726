// The user profiles form on the holder's UI user profile manager: who may
// edit what, the password prompts of both tables, the writes that reach the
// manager, and the offline panel.

#include "../cFormsWorldFixture.h"

#include "DesignedLayout.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"

#include "Common/Qt/SettingsKeys.h"
#include "DedodUri/Core/Scenes/cUserProfileManager.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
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
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace UserProfilesFormTest
{
// The program's real units as the form sees them: connected or not.
class cStandInRemoteUnits : public cRemoteUnitSignals, public iRemoteUnits
{
    Q_OBJECT
public:
    // Gives whatever mTarvex holds at the moment of the call, so a test changes the connection in
    // two steps: set the field, then emit the signal. Setting the field alone tells nobody.
    const cDiscoveryObjectBase* GetRemoteDedodUriDiscoveryObject() const override { return mTarvex; }
    const cDiscoveryObjectBase* GetRemoteSurfaceDiscoveryObject() const override { return nullptr; }
    cRemoteUnitSignals* GetConnectionNotifier() override { return this; }
    // Null stands for not connected, and each test starts that way.
    const cDiscoveryObjectBase* mTarvex = nullptr;
};

class UserProfilesForm : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    // Unscaled size. The panels checked below reach x 763 (357 + 406) and y 495 (7 + 488), so they
    // fit inside it.
    QSize FormDesignSize() const override { return QSize(800, 520); }
    void TearDown() override
    {
        // The form goes first, while the units and the holder it was built on are still in place.
        // The pointer is a QPointer, so it is null if Make was not called or the form has already
        // gone, and deleting null does nothing.
        delete mProfiles.data();
        // The holder was given the address of a member of this fixture. It is taken back here
        // because mUnits is destroyed with the fixture.
        cUIManagerHolder::SetRemoteUnits(nullptr);
        cFormsWorldFixture::TearDown();
    }
    // Builds the form under test inside the fixture's form and tells it who is logged in. The user
    // goes straight to the form, not through the manager, so no password is needed. Tests that
    // want a real login pass cNoUser here and call LogIn afterwards.
    cUserProfilesForm* Make(UWORD loggedIn)
    {
        cUIManagerHolder::SetRemoteUnits(&mUnits);
        mProfiles = new cUserProfilesForm(mServices, nullptr);
        // Setting a parent hides a Qt widget, so show() has to come after this. From here the
        // parent also owns the form.
        mProfiles->setParent(mForm);
        mForm->AddChildForm(mProfiles);
        mProfiles->show();
        mProfiles->LoggedInUserChanged(loggedIn);
        Settle();
        return mProfiles;
    }
    cUIUserProfileManager* Manager() const { return mHolder->GetUIUserProfileManager(); }
    // Sets the row and then calls the form's handler by hand, without any mouse event. TouchRow in
    // UserProfilesOnTheUnit takes the way through the list widget instead.
    void Select(int user)
    {
        mProfiles->GetUserProfileSelect()->SetSelectedIndex(user);
        mProfiles->SelectedUserProfileChanged(true);
    }
    // Types the text into the password keyboard and applies (or cancels) it.
    void Enter(const char* text, bool apply = true)
    {
        cKeyboardForm* keyboard = mProfiles->GetPasswordKeyboard();
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // it still run, with nothing entered.
        ASSERT_NE(nullptr, keyboard);
        ASSERT_TRUE(keyboard->IsOpen());
        keyboard->SetText(QLatin1String(text));
        // Hands the result to the form directly, passing by the keyboard's own buttons. The form
        // then either moves to the next prompt on the same keyboard or closes it, which is why a
        // following Enter checks again that it is open.
        mProfiles->KeyboardResult(keyboard, apply ? MESSAGE_RESULT_POSITIVE_ACTION : MESSAGE_RESULT_NO_ACTION);
    }
    // The keyboard's title is how the tests tell the stages of the password entry apart, since the
    // current, new and confirm prompts share one keyboard.
    QString Prompt() const { return mProfiles->GetPasswordKeyboard()->GetTitleDisplay()->GetText(); }
    // The profile holds the encrypted number and not the text, so compare it with the result of
    // EncryptPassword or with BlankPasswordValue().
    ULONG StoredPassword(UWORD user) const { return Manager()->GetUserProfile(user).mPassword; }
    void SetStoredPassword(UWORD user, const char* password)
    {
        // Reads the whole profile, changes one field and writes it all back, so the other fields
        // keep their values. It goes to the manager and skips the form's prompts.
        cUserProfile profile = Manager()->GetUserProfile(user);
        profile.mPassword = cProjectUIUtility::EncryptPassword(QLatin1String(password));
        Manager()->SetUserProfile(user, profile);
    }

    cStandInRemoteUnits mUnits;
    QPointer<cUserProfilesForm> mProfiles;
};

// The cases of UserProfilesForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class UserProfilesFormBehaviour : public UserProfilesForm
{
};

// User 0 changes the password of user 3, so no current password is asked for. The entry runs from
// the new prompt to the confirm prompt, then ends either idle with the value stored or in the
// mismatch popup.
TEST_P(UserProfilesFormBehaviour, AnotherUsersPassword_IsReplacedWithoutTheOldOne_ConfirmedTwice)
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
    // Closing the popup and reporting its result are two separate calls that together stand for
    // pressing OK. The form answers with the first prompt again, not the confirm one: the earlier
    // entry is dropped and both have to be typed anew.
    mProfiles->GetMismatchPopup()->Close();
    mProfiles->ActionPopupResult(mProfiles->GetMismatchPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(QStringLiteral("Enter New Password"), Prompt());
    Enter("abc");
    Enter("abc");
    EXPECT_EQ(cUserProfilesForm::PASSWORD_IDLE, mProfiles->GetPasswordState());
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(QStringLiteral("abc")), StoredPassword(3));
    // The button's label follows the stored value: "Change Password" once there is one, "Set
    // Password" while it is blank, as checked further down.
    EXPECT_EQ(QStringLiteral("Change Password"), mProfiles->GetPasswordEdit()->GetLabelText());
    EXPECT_FALSE(mProfiles->GetPasswordKeyboard()->IsOpen());

    // Two empty entries clear it; Cancel at any prompt changes nothing.
    mProfiles->PasswordButtonPressed();
    // An empty entry counts as an entry and has to be confirmed like any other text.
    Enter("");
    Enter("");
    EXPECT_EQ(cUserProfilesForm::BlankPasswordValue(), StoredPassword(3));
    EXPECT_EQ(QStringLiteral("Set Password"), mProfiles->GetPasswordEdit()->GetLabelText());
    mProfiles->PasswordButtonPressed();
    Enter("xyz");
    // Cancelled at the confirm prompt, with one entry already accepted. That entry must be dropped
    // and the stored value stay blank.
    Enter("", false);
    EXPECT_EQ(cUserProfilesForm::PASSWORD_IDLE, mProfiles->GetPasswordState());
    EXPECT_EQ(cUserProfilesForm::BlankPasswordValue(), StoredPassword(3));
}

TEST_P(UserProfilesFormBehaviour, TheAdministratorsPassword_AsksForTheCurrentOneUnlessBlank)
{
    Make(0);
    // Written straight to the manager, because going through the form would need the very prompts
    // this test is about.
    SetStoredPassword(0, "");
    Settle();
    mProfiles->PasswordButtonPressed();
    // With a blank password there is no old one to prove, so the entry starts at the new password.
    EXPECT_EQ(QStringLiteral("Enter New Password"), Prompt());
    // Cancelled, so that the next press of the button starts from idle and chooses its first
    // prompt again by the password stored by then.
    Enter("", false);

    SetStoredPassword(0, "root");
    Settle();
    mProfiles->PasswordButtonPressed();
    EXPECT_EQ(QStringLiteral("Enter Current Password"), Prompt());
    Enter("wrong");
    // A wrong current password has its own state and popup, apart from a mismatch. OK leads back
    // to the current password prompt, so the check cannot be skipped by failing it once.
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
TEST_P(UserProfilesFormBehaviour, OnlyTheAdministratorEdits_ALogoutEndsTheEdit)
{
    Make(5);
    Select(2);
    EXPECT_FALSE(mProfiles->GetModificationsEnabled());
    EXPECT_FALSE(mProfiles->GetUserNameEdit()->isEnabled());
    EXPECT_FALSE(mProfiles->GetPasswordEdit()->isEnabled());
    EXPECT_FALSE(mProfiles->GetCommentEditIcon()->isVisible());
    EXPECT_EQ(QStringLiteral("View Permissions"), mProfiles->GetSetPermissionsButton()->GetLabelText());
    // A copy of the whole profile to compare with. The setters below are called directly, past the
    // disabled widgets, so this shows that the form itself refuses the change and does not rely on
    // its buttons being greyed out.
    const cUserProfile before = Manager()->GetUserProfile(2);
    mProfiles->SetUserName(QStringLiteral("Intruder"));
    mProfiles->SetComment(QStringLiteral("changed"));
    EXPECT_TRUE(Manager()->GetUserProfile(2) == before);

    // The same form gets a new user while user 2 stays selected. The login change alone has to
    // switch the widgets and the label over.
    mProfiles->LoggedInUserChanged(0);
    Settle();
    EXPECT_TRUE(mProfiles->GetUserNameEdit()->isEnabled());
    EXPECT_EQ(QStringLiteral("Set Permissions"), mProfiles->GetSetPermissionsButton()->GetLabelText());
    mProfiles->UserNameButtonPressed();
    // Must be open before the logout, or the check that it is closed afterwards would prove
    // nothing.
    ASSERT_TRUE(mProfiles->GetUserNameKeyboard()->IsOpen());
    mProfiles->PasswordButtonPressed();
    mProfiles->LoggedInUserChanged(cUserProfilesForm::cNoUser);
    EXPECT_FALSE(mProfiles->GetUserNameKeyboard()->IsOpen());
    EXPECT_FALSE(mProfiles->GetPasswordKeyboard()->IsOpen());
    EXPECT_EQ(cUserProfilesForm::PASSWORD_IDLE, mProfiles->GetPasswordState());

    // User 0: its name, active switch and permissions are never editable.
    mProfiles->LoggedInUserChanged(0);
    // The administrator is logged in again here, so what is disabled below comes from the selected
    // row and not from missing rights. The password is left out of the list because user 0 can
    // change it.
    Select(0);
    EXPECT_FALSE(mProfiles->GetUserNameEdit()->isEnabled());
    EXPECT_FALSE(mProfiles->GetActiveButton()->isEnabled());
    EXPECT_FALSE(mProfiles->GetSetPermissionsButton()->isEnabled());
}

TEST_P(UserProfilesFormBehaviour, FieldsReachTheManager)
{
    Make(0);
    Select(4);
    mProfiles->SetUserName(QStringLiteral("An Operator Name Too Long"));
    // The name is cut to its first 16 characters: of the 25 in the text, " Too Long" falls away.
    EXPECT_STREQ("An Operator Name", Manager()->GetUserProfile(4).mName);
    // Much longer than the 16 characters a name may have, so a comment cut at that length would
    // lose its tail and fail the comparison.
    const QString comment = QStringLiteral("0123456789ABCDEF and a difference after the sixteenth character");
    mProfiles->SetComment(comment);
    EXPECT_EQ(comment, QString::fromLocal8Bit(Manager()->GetUserProfile(4).mComment));
    // Entry 0 of the list is "No Scene", so a scene's number is its index less one: entry 12
    // stores scene 11, and entry 0 stores cNoLoginScene.
    mProfiles->GetSceneSelect()->SetCurrentIndex(12);
    EXPECT_EQ(11, Manager()->GetUserProfile(4).mLoginScene);
    mProfiles->GetSceneSelect()->SetCurrentIndex(0);
    EXPECT_EQ(cUserProfile::cNoLoginScene, Manager()->GetUserProfile(4).mLoginScene);
    // Read first and then flipped, so the test does not depend on how the profile starts out.
    const bool active = Manager()->GetUserProfile(4).mActive;
    mProfiles->GetActiveButton()->SetState(active ? 0 : 1);
    EXPECT_EQ(!active, Manager()->GetUserProfile(4).mActive);

    mProfiles->SetPermissionsButtonPressed();
    cSetPermissionsForm* permissions = mProfiles->GetSetPermissionsForm();
    ASSERT_NE(nullptr, permissions);
    // The form's own help key is empty while the permissions cover it, and applying them puts it
    // back. In the help path this shows as an empty first entry.
    EXPECT_TRUE(mProfiles->mHelpKey.isEmpty());
    const bool utility = Manager()->GetUserProfile(4).HasPermission(eUserPermissionUtility);
    // Changes the value inside the permissions form. It is the Apply below that carries it to the
    // manager; the next test changes it without applying and finds the manager untouched.
    permissions->SetUserPermission(!utility, eUserPermissionUtility);
    permissions->ApplyButtonPressed();
    EXPECT_EQ(!utility, Manager()->GetUserProfile(4).HasPermission(eUserPermissionUtility));
    EXPECT_EQ(QStringLiteral("UserProfiles"), mProfiles->mHelpKey);
}

// Hidden while the permissions are open: they leave the form's layer, so
// they are not there when it is shown again, and their edit is dropped.
TEST_P(UserProfilesFormBehaviour, HidingWithThePermissionsOpen_TakesThemOffAndDropsTheirEdit)
{
    Make(0);
    Select(4);
    const bool utility = Manager()->GetUserProfile(4).HasPermission(eUserPermissionUtility);
    mProfiles->SetPermissionsButtonPressed();
    cSetPermissionsForm* permissions = mProfiles->GetSetPermissionsForm();
    ASSERT_NE(nullptr, permissions);
    // Walks the layer list afresh on each call, because hiding the form changes that list between
    // the checks.
    const auto onTheLayer = [&] {
        for (const sLayeredWidgetDetail& detail : mProfiles->GetLocalLayerWidgets())
            if (detail.mWidget == permissions)
                return true;
        return false;
    };
    ASSERT_TRUE(onTheLayer());
    // Edited but not applied, so there is a pending change for the hiding to drop.
    permissions->SetUserPermission(!utility, eUserPermissionUtility);

    // Calls the hide step directly, without hiding the widget. The check right after it therefore
    // sees what this step alone does to the layer.
    mProfiles->AboutToHideForm();
    EXPECT_FALSE(onTheLayer());
    EXPECT_EQ(QStringLiteral("UserProfiles"), mProfiles->mHelpKey);
    mProfiles->AboutToShowForm();
    Settle();
    EXPECT_FALSE(onTheLayer());
    EXPECT_FALSE(permissions->isVisible());
    EXPECT_EQ(utility, Manager()->GetUserProfile(4).HasPermission(eUserPermissionUtility));
}

// The form's layout, texts and questions as designed.
TEST_P(UserProfilesForm, LayoutTextsAndQuestionsAsDesigned)
{
    // The administrator has to be logged in, because the design below expects "Set Permissions"
    // and any other user would get "View Permissions".
    Make(0);
    const char* const panelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    EXPECT_TRUE(WidgetMatchesDesign(mProfiles->GetUserProfilePanel(),
                                    {"mUserProfilePanel", 7, 7, 344, 488, panelStyle, "Users"}, Scale()));
    EXPECT_TRUE(WidgetMatchesDesign(mProfiles->GetSettingsPanel(),
                                    {"mSettingsPanel", 357, 7, 406, 488, panelStyle, "Settings"}, Scale()));
    // The offline panel covers the area of the other two together: it starts at x 7 like the users
    // panel and ends at 763 (7 + 756), where the settings panel ends (357 + 406).
    EXPECT_TRUE(WidgetMatchesDesign(mProfiles->GetOfflinePanel(),
                                    {"mOfflinePanel", 7, 7, 756, 488, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr},
                                    Scale()));
    // Places count from each widget's own parent, not from the form. The icon, for instance, sits
    // in the comment box: 223 + 25 = 248, two short of the box's width of 250. The offline label
    // is centred in its panel, as 128 + 250 = 378 is half of 756 and 180 + 64 = 244 is half of
    // 488.
    const sDesignedWidget designed[] = {
        {"mActiveButton", 102, 450, 140, 30, "LATCHING_GREY_GREEN", nullptr},
        {"mUserNameEdit", 120, 47, 250, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mPasswordEdit", 120, 87, 250, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mCommentEdit", 120, 127, 250, 121, nullptr, nullptr},
        {"mCommentEditIcon", 223, 2, 25, 25, nullptr, nullptr},
        {"mSceneSelect", 120, 270, 250, 35, nullptr, nullptr},
        {"mSetPermissionsButton", 170, 340, 140, 30, "MOMENTARY_DEFAULT", "Set Permissions"},
        {"mUnavailableLabel", 128, 180, 500, 128, nullptr, "User profiles unavailable when offline"},
    };
    for (const sDesignedWidget& widget : designed)
        EXPECT_TRUE(MatchesDesign(mProfiles, widget, Scale()));
    // The list takes its driver's name.
    EXPECT_TRUE(WidgetMatchesDesign(mProfiles->GetUserProfileSelect(),
                                    {"mUserProfileSelect", 10, 40, 324, 402, nullptr, nullptr}, Scale()));
    // Collects the texts of the panel's direct children, so a text that sits deeper, inside one of
    // its widgets, does not count as a label. The order does not matter.
    QStringList labels;
    for (const cTextDisplay* label :
         mProfiles->GetSettingsPanel()->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        labels << label->GetText();
    for (const char* label : {"User Name", "Password", "Comment", "User Scene"})
        EXPECT_TRUE(labels.contains(QLatin1String(label))) << label;
    EXPECT_EQ(ItemTexts(mProfiles->GetSceneSelect()).value(0), QStringLiteral("No Scene"));

    for (cPopupMessage* popup : {mProfiles->GetMismatchPopup(), mProfiles->GetIncorrectPasswordPopup()})
    {
        // The two popups differ in their title; the question and both buttons are the same.
        const char* title = popup == mProfiles->GetMismatchPopup() ? "Passwords Do Not Match" : "Incorrect Password";
        EXPECT_TRUE(
            ReadsAsDesigned(popup, title, "Try again?", {{"OK", "MOMENTARY_GREEN"}, {"Cancel", "MOMENTARY_RED"}}));
    }
}

TEST_P(UserProfilesForm, CommentSheetsAndTheOfflinePanel)
{
    Make(0);
    // Matched as plain text, spaces and commas included, so writing the same colour in another
    // form in the sheet would fail here.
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
    // Emitted after the pointer is set, so a handler that asks for the unit already finds it.
    Q_EMIT mUnits.DedodUriConnectionCompleteSignal();
    // Checked without Settle() in between: the panels must have changed over by the time the emit
    // returns.
    EXPECT_FALSE(mProfiles->GetOfflinePanel()->isVisible());
    EXPECT_TRUE(mProfiles->GetUserProfilePanel()->isVisible());
    EXPECT_TRUE(mProfiles->GetSettingsPanel()->isVisible());
    Settle();
    EXPECT_TRUE(Gallery::Save(mProfiles->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("UserProfiles%1").arg(Suffix())));
    mUnits.mTarvex = nullptr;
}

// Help shows the bubbles of what the form shows: the profiles' while
// connected (or laid out so), the offline line's otherwise, and over its
// permissions only theirs.
TEST_P(UserProfilesFormBehaviour, TheHelpPathFollowsWhatTheFormShows)
{
    Make(0);
    const QStringList offline{QStringLiteral("UserProfiles"), QStringLiteral("UserProfilesUnavailable")};
    const QStringList settings{QStringLiteral("UserProfiles"), QStringLiteral("UserProfileSettings")};
    EXPECT_EQ(offline, cTouchScreenHelp::BuildHelpPath(mProfiles));
    const auto* tarvex = reinterpret_cast<const cDiscoveryObjectBase*>(&mUnits);
    mUnits.mTarvex = tarvex;
    Q_EMIT mUnits.DedodUriConnectionCompleteSignal();
    EXPECT_EQ(settings, cTouchScreenHelp::BuildHelpPath(mProfiles));

    // Over the permissions the form's own name goes and theirs shows, also
    // when the connection is lost under them; both ways of closing them give
    // the page's tags back.
    const QStringList permissions{QString(), QStringLiteral("SetPermissions")};
    // Not user 0, whose permissions button is disabled.
    Select(3);
    mProfiles->SetPermissionsButtonPressed();
    EXPECT_EQ(permissions, cTouchScreenHelp::BuildHelpPath(mProfiles));
    // One of the two ways the permissions close; PermissionsFormCancelled() below is the other.
    // Each has to restore the form's own key.
    mProfiles->PermissionsSet();
    EXPECT_EQ(settings, cTouchScreenHelp::BuildHelpPath(mProfiles));
    mProfiles->SetPermissionsButtonPressed();
    mUnits.mTarvex = nullptr;
    // The connection goes while the permissions are on top. The path must not change yet, but the
    // panels beneath have switched, so cancelling leads to the offline tags and not back to the
    // settings ones.
    Q_EMIT mUnits.DedodUriDisconnected();
    EXPECT_EQ(permissions, cTouchScreenHelp::BuildHelpPath(mProfiles));
    mProfiles->PermissionsFormCancelled();
    EXPECT_EQ(offline, cTouchScreenHelp::BuildHelpPath(mProfiles));

    // Only viewed by any other user (or nobody), they give a tag of their
    // own, and follow a login while they are open.
    const QStringList viewed{QString(), QStringLiteral("ViewPermissions")};
    // The unit is still gone from the step above, which is why closing the permissions gives the
    // offline path in this part too.
    mProfiles->LoggedInUserChanged(5);
    mProfiles->SetPermissionsButtonPressed();
    EXPECT_EQ(viewed, cTouchScreenHelp::BuildHelpPath(mProfiles));
    mProfiles->LoggedInUserChanged(0);
    EXPECT_EQ(permissions, cTouchScreenHelp::BuildHelpPath(mProfiles));
    mProfiles->LoggedInUserChanged(cUserProfilesForm::cNoUser);
    EXPECT_EQ(viewed, cTouchScreenHelp::BuildHelpPath(mProfiles));
    mProfiles->PermissionsFormCancelled();
    EXPECT_EQ(offline, cTouchScreenHelp::BuildHelpPath(mProfiles));
    // A login with the permissions closed leaves the page's tags.
    mProfiles->LoggedInUserChanged(0);
    EXPECT_EQ(offline, cTouchScreenHelp::BuildHelpPath(mProfiles));

    // Laid out as connected while offline, and back.
    mProfiles->ShowConnectedLayout(true);
    EXPECT_TRUE(mProfiles->GetSettingsPanel()->isVisible());
    EXPECT_FALSE(mProfiles->GetOfflinePanel()->isVisible());
    EXPECT_EQ(settings, cTouchScreenHelp::BuildHelpPath(mProfiles));
    mProfiles->ShowConnectedLayout(false);
    EXPECT_TRUE(mProfiles->GetOfflinePanel()->isVisible());
    EXPECT_EQ(offline, cTouchScreenHelp::BuildHelpPath(mProfiles));
}

INSTANTIATE_TEST_SUITE_P(Scales, UserProfilesForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, UserProfilesFormBehaviour, ::testing::Values(1.0));

// The form on the holder's manager linked to the unit's own "User Profile
// Manager" in this process (the one a unit serves): what the administrator
// types reaches the unit, nobody else's edits do, and user 0's blank
// password stays on the touch screen.
class UserProfilesOnTheUnit : public UserProfilesForm
{
protected:
    // Its holder links to the unit's manager it makes first.
    bool KeepsHolder() const override { return false; }
    void MakeServers() override
    {
        QSettings settings;
        // The manager made below takes its administrator password from this setting, so it must be
        // written and synced first. It is kept as the encrypted number in decimal digits, not as
        // the text.
        settings.setValue(QLatin1String(gSettingsKeyInitialAdminPasswordValue), QString::number(Value("root")));
        settings.sync();
        mUnit = std::make_unique<cUserProfileManager>();
        Pump();
    }
    void SetUp() override
    {
        UserProfilesForm::SetUp();
        // Waits until the touch screen's manager has taken over the unit's administrator password,
        // which shows that the two are linked. The predicate has to tick, as that is what moves
        // the messages along. If it times out, the failed ASSERT in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(WaitUntil([this] {
            Tick();
            return Manager()->GetUserProfile(0).mPassword == Value("root");
        }));
    }
    void TearDown() override
    {
        // The unit's manager goes while its router is there to let it go.
        mUnit.reset();
        Pump();
        UserProfilesForm::TearDown();
        // Settings outlast the test, so the password is removed again and synced. Otherwise a
        // manager made later would start with it.
        QSettings settings;
        settings.remove(QLatin1String(gSettingsKeyInitialAdminPasswordValue));
        settings.sync();
    }
    static ULONG Value(const char* password) { return cProjectUIUtility::EncryptPassword(QLatin1String(password)); }
    // The profile the unit holds once the touch screen's changes went out.
    cUserProfile OnUnit(UWORD user)
    {
        // The ticks matter just as much when a test expects no change: without them an unwanted
        // edit could still be on its way and go unnoticed.
        for (int i = 0; i < 3; ++i)
            Tick();
        return mUnit->GetUserProfile(user);
    }
    // Takes the encrypted value, not the text. The login goes through the manager and the form
    // learns of it from there, unlike the user passed to Make.
    void LogIn(UWORD user, ULONG password)
    {
        EXPECT_TRUE(Manager()->LoginUser(user, password, nullptr));
        Settle();
    }
    // The surface's report that nobody is logged in any more.
    void LogOut()
    {
        // The user number as two bytes. Both are the same, so the byte order does not matter, and
        // the manager is expected to report cNoUser afterwards.
        const UBYTE nobody[] = {0xFF, 0xFF};
        Post(Manager()->GetHandle(), cUIUserProfileManager::M_CURRENT_USER, nobody, 2);
        Pump();
        Settle();
    }
    // Typed on the keyboard and applied with its button, as a finger does.
    void Type(const char* text)
    {
        cKeyboardForm* keyboard = mProfiles->GetPasswordKeyboard();
        ASSERT_TRUE(keyboard && keyboard->IsOpen());
        QLineEdit* line = keyboard->GetLineEdit();
        // Clears what an earlier prompt may have left. For an empty text this is the whole entry,
        // since keyClicks then sends no key.
        line->clear();
        QTest::keyClicks(line, QLatin1String(text));
        // value() gives null when there is no such button, so the ASSERT below fails the test
        // instead of a bad access ending it.
        QWidget* apply = keyboard->GetActionButtons().value(0);
        ASSERT_TRUE(apply);
        QTest::mousePress(apply, Qt::LeftButton, Qt::NoModifier, apply->rect().center());
        QTest::mouseRelease(apply, Qt::LeftButton, Qt::NoModifier, apply->rect().center());
        Settle();
    }
    void TouchRow(int row)
    {
        cZEMListboxWidget* list = mProfiles->GetUserProfileSelect();
        // The middle of the row, counted from the top of the list widget: with items 40 high, row
        // 5 is touched at 40 * 5 + 20 = 220. This assumes that the list is not scrolled.
        const QPoint at(list->width() / 2, list->GetItemHeight() * row + list->GetItemHeight() / 2);
        QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }

    std::unique_ptr<cUserProfileManager> mUnit;
};

TEST_P(UserProfilesOnTheUnit, TheAdministratorsEditsReachTheUnit_AnotherUsersDoNot)
{
    Make(cUserProfilesForm::cNoUser);
    LogIn(0, Value("root"));
    ASSERT_TRUE(mProfiles->GetModificationsEnabled());
    TouchRow(5);
    ASSERT_EQ(5, mProfiles->GetUserProfileSelect()->GetSelectedIndex());
    mProfiles->GetActiveButton()->SetState(1);
    mProfiles->PasswordButtonPressed();
    Type("pw5");
    EXPECT_EQ(QStringLiteral("Confirm New Password"), Prompt());
    Type("pw5");
    EXPECT_EQ(cUserProfilesForm::PASSWORD_IDLE, mProfiles->GetPasswordState());
    // The unit's copy after the administrator's edits. Both comparisons at the end of the test are
    // made against it.
    const cUserProfile stored = OnUnit(5);
    EXPECT_TRUE(stored.mActive);
    EXPECT_EQ(Value("pw5"), stored.mPassword);

    // User 5 logged in sees the profiles and changes none of them.
    LogIn(5, Value("pw5"));
    EXPECT_FALSE(mProfiles->GetModificationsEnabled());
    mProfiles->SetUserName(QStringLiteral("Intruder"));
    // The handlers are called although user 5 may not edit, so the form has to refuse by itself.
    // The keyboard must stay closed.
    mProfiles->PasswordButtonPressed();
    EXPECT_EQ(nullptr, mProfiles->GetPasswordKeyboard()->IsOpen() ? mProfiles->GetPasswordKeyboard() : nullptr);
    // The profile is active by now, so a change that slipped through would show up as a
    // difference.
    mProfiles->GetActiveButton()->SetState(0);
    EXPECT_TRUE(OnUnit(5) == stored);
    // The touch screen's own copy is compared as well, because an edit kept there and not sent on
    // would pass the check on the unit.
    EXPECT_TRUE(Manager()->GetUserProfile(5) == stored);
}

TEST_P(UserProfilesOnTheUnit, TheAdministratorsBlankPasswordStaysOnTheTouchScreen)
{
    Make(cUserProfilesForm::cNoUser);
    LogIn(0, Value("root"));
    mProfiles->PasswordButtonPressed();
    EXPECT_EQ(QStringLiteral("Enter Current Password"), Prompt());
    // Three entries in a row: the current password, then the blank one and its confirmation.
    Type("root");
    Type("");
    Type("");
    // From here the two copies differ on purpose: blank on the touch screen, unchanged on the
    // unit. The first prompt of the next change goes by the touch screen's copy.
    EXPECT_EQ(cUserProfilesForm::BlankPasswordValue(), Manager()->GetUserProfile(0).mPassword);
    EXPECT_EQ(Value("root"), OnUnit(0).mPassword) << "the unit keeps its administrator's password";

    mProfiles->PasswordButtonPressed();
    EXPECT_EQ(QStringLiteral("Enter New Password"), Prompt()) << "blank here: no current one asked";
    Type("new1");
    Type("new1");
    // A password that is not blank does go out again and replaces the one the unit had kept.
    EXPECT_EQ(Value("new1"), OnUnit(0).mPassword);
}

// What was typed for one user never lands on another, nor after a logout.
TEST_P(UserProfilesOnTheUnit, AListTouchOrALogoutDuringPasswordEntryStoresNothing)
{
    Make(cUserProfilesForm::cNoUser);
    LogIn(0, Value("root"));
    const ULONG blank = cUserProfilesForm::BlankPasswordValue();
    TouchRow(3);
    mProfiles->PasswordButtonPressed();
    Type("abc");
    ASSERT_EQ(QStringLiteral("Confirm New Password"), Prompt());
    // Touched while user 3's first entry waits for its confirmation, the moment at which it could
    // be carried over to another user.
    TouchRow(4);
    ASSERT_EQ(4, mProfiles->GetUserProfileSelect()->GetSelectedIndex());
    EXPECT_FALSE(mProfiles->GetPasswordKeyboard()->IsOpen());
    EXPECT_EQ(cUserProfilesForm::PASSWORD_IDLE, mProfiles->GetPasswordState());
    mProfiles->PasswordButtonPressed();
    EXPECT_EQ(QStringLiteral("Enter New Password"), Prompt()) << "user 4 starts afresh";
    // The same text as for user 3, on purpose. Had that entry survived the touch, this one would
    // confirm it and be stored for user 4; instead the form asks for a confirmation.
    Type("abc");
    EXPECT_EQ(QStringLiteral("Confirm New Password"), Prompt());

    LogOut();
    EXPECT_EQ(cUserProfilesForm::cNoUser, Manager()->GetCurrentUserID());
    EXPECT_FALSE(mProfiles->GetPasswordKeyboard()->IsOpen());
    EXPECT_EQ(cUserProfilesForm::PASSWORD_IDLE, mProfiles->GetPasswordState());
    EXPECT_FALSE(mProfiles->GetModificationsEnabled());
    // Looked up after the ticks in OnUnit, for both users whose entry was broken off: user 3 by
    // the touch on the list, user 4 by the logout.
    EXPECT_EQ(blank, OnUnit(3).mPassword);
    EXPECT_EQ(blank, OnUnit(4).mPassword);
    EXPECT_EQ(blank, Manager()->GetUserProfile(4).mPassword);
}

// A fixture derived from a parameterised one inherits the parameter but not the instantiations, so
// without this line the tests of this class would not run.
INSTANTIATE_TEST_SUITE_P(Scales, UserProfilesOnTheUnit, ::testing::Values(1.0));
} // namespace UserProfilesFormTest

#include "tst_UserProfilesForm.moc"
