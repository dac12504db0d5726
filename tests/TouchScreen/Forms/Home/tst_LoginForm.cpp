// The login form on the holder's real user profile manager and its
// back-off, locally (in the home screen's panel) and globally (the main
// and the lock screen's forms): the rows, the popups of each path, the
// keyboard, the events it swallows and its pictures.

#include "cHomeWorld.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Home/cLoginForm.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"

#include "TestSupport/PopupTexts.h"
#include "TestSupport/WaitUntil.h"

#include <QLineEdit>
#include <QTest>
#include <QMouseEvent>
#include <QSignalSpy>

namespace
{
// Drives a login form through its own handlers and checks what comes of it in the user profile
// manager, the popups and the keyboard. A case adds its users and mostly logs one in before Make,
// since the form fills its list and picks the current user when it opens. From there a row is
// selected, the login button is pressed, and the keyboard's or popup's result is passed straight
// to the form. Popups and keyboard are read back from the form, and the current user from the
// manager they all share.
class LoginForm : public cHomeWorld
{
protected:
    void TearDown() override
    {
        // The form is a child of the world's form and uses its holder, so it goes while both still
        // exist.
        delete mLogin.data();
        cHomeWorld::TearDown();
    }
    // Local: a child form of the world's form; global: on the world's form
    // as the lock screen places it.
    cLoginForm* Make(bool global, bool cancel = true)
    {
        mLogin = new cLoginForm(mServices, global, cancel,
                                global ? QStringLiteral("SurfaceLockLogin") : QStringLiteral("SysInfoLogin"), mForm);
        mForm->AddChildForm(mLogin);
        // The form shows its keyboard through the holder; without one a press of the login button
        // brings up none.
        mLogin->SetFormHolder(mFormHolder.get());
        mLogin->setFixedSize(At(700), At(500));
        mLogin->move(At(45), At(50));
        mLogin->Open();
        mLogin->show();
        Settle();
        return mLogin;
    }
    cZEMListboxWidget* List() const { return mLogin->GetUi()->mUserProfileSelect; }
    // The row is a place in the list and not a user ID: with users 0, 2 and 9 active, row 1 is
    // user 2.
    void Select(int row)
    {
        List()->SetIndex(row, true);
        Settle();
    }
    // Puts the whole text in at once and confirms it, without single key presses. The assertion
    // leaves only this helper, so the calling case runs on after a missing keyboard.
    void Type(const QString& password)
    {
        ASSERT_TRUE(mLogin->GetKeyboard());
        mLogin->GetKeyboard()->SetText(password);
        mLogin->KeyboardResult(mLogin->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }
    QString SceneText() const { return mLogin->GetUi()->mSceneDisplay->GetText(); }

    QPointer<cLoginForm> mLogin;
};

// The cases of LoginForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class LoginFormBehaviour : public LoginForm
{
};

TEST_P(LoginFormBehaviour, ListsTheActiveUsersWithTheirMarksAndSelectsTheCurrentOne)
{
    AddUser(0, "Admin");
    // The last argument is the scene to recall on login, counted from 0, while the form shows it
    // counted from 1: 4 here reads as "5)" and the 7 below as "8)".
    AddUser(2, "Mon", QStringLiteral("pw"), 4);
    AddUser(9, "FOH", QString(), 7);
    // The profile is a copy, so the change takes effect only once it is set back. User 5 must then
    // have no row.
    cUserProfile inactive = Users()->GetUserProfile(5);
    inactive.mActive = false;
    Users()->SetUserProfile(5, inactive);
    LogIn(9);
    Make(false);

    const auto& rows = List()->GetItems();
    ASSERT_EQ(rows.size(), 3);
    auto row = [&](int i) { return qobject_cast<cUserProfileDisplayListItem*>(rows[i]); };
    EXPECT_EQ(row(0)->GetUserID(), 0);
    EXPECT_EQ(row(1)->GetUserID(), 2);
    EXPECT_TRUE(row(1)->HasPassword());
    EXPECT_TRUE(row(1)->HasLoginScene());
    EXPECT_FALSE(row(2)->HasPassword());
    EXPECT_EQ(row(2)->GetCurrentUserID(), 9);
    // User 9 is the current one and stands third, after 0 and 2, hence row 2.
    EXPECT_EQ(List()->GetSelectedIndex(), 2);
    EXPECT_EQ(mLogin->GetUi()->mUserNameDisplay->GetText(), QStringLiteral("FOH"));
    EXPECT_TRUE(SceneText().startsWith(QStringLiteral("8)  "))) << SceneText().toStdString();
    EXPECT_EQ(mLogin->HasListDriver(), mHolder->GetExternalControllerManager() != nullptr);
    // Login is greyed for the current user in the panel.
    EXPECT_FALSE(mLogin->GetUi()->mLoginButton->isEnabled());

    Select(1);
    EXPECT_TRUE(SceneText().startsWith(QStringLiteral("5)  "))) << SceneText().toStdString();
    EXPECT_TRUE(mLogin->GetUi()->mLoginButton->isEnabled());
    Select(0);
    // A user added without a scene gets this text in place of a number.
    EXPECT_EQ(SceneText(), QStringLiteral("No Scene Recall"));
}

TEST_P(LoginFormBehaviour, AUserWithoutPasswordLogsInAtOnceAndLocallyHearsOfIt)
{
    AddUser(0, "Admin");
    AddUser(1, "Guest");
    LogIn(0);
    Make(false);
    Select(1);
    // The button's release reaches the form queued, after the button's own.
    QTest::mouseClick(mLogin->GetUi()->mLoginButton, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([this]() { return Users()->GetCurrentUserID() == 1; }));

    EXPECT_EQ(Users()->GetCurrentUserID(), 1);
    ASSERT_TRUE(Shown(mLogin->GetLoginSuccessPopup()));
    // Guest has no scene to recall, so the login goes through without that question.
    EXPECT_FALSE(Shown(mLogin->GetSceneRecallPopup()));
    EXPECT_FALSE(mLogin->IsOpen());
    EXPECT_EQ(mLogin->GetLoginString(1), QStringLiteral("The user Guest has logged in"));
    EXPECT_EQ(PopupTexts::Title(mLogin->GetLoginSuccessPopup()), QStringLiteral("Login Successful"));
    EXPECT_EQ(PopupTexts::Lines(mLogin->GetLoginSuccessPopup()), QStringList{"The user Guest has logged in"});
    EXPECT_EQ(PopupTexts::ButtonLabels(mLogin->GetLoginSuccessPopup()), QStringList{"OK"});

    // A second success replaces the first popup.
    QPointer<cPopupMessage> first = mLogin->GetLoginSuccessPopup();
    Select(0);
    mLogin->LoginButtonPressed();
    Settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(Shown(mLogin->GetLoginSuccessPopup()));
}

TEST_P(LoginFormBehaviour, GlobalFormsShowNoSuccessAndLetTheCurrentUserLogInAgain)
{
    AddUser(0, "Admin");
    LogIn(0);
    Make(true, false);
    EXPECT_FALSE(mLogin->HasListDriver());
    EXPECT_TRUE(mLogin->GetUi()->mLoginButton->isEnabled());
    EXPECT_TRUE(mLogin->GetUi()->mCancelButton->isHidden());
    // User 0 is current before and after, so the ID could not show that a login took place; the
    // signal does.
    QSignalSpy logins(Users(), &cUIUserProfileManager::UserLogin);
    mLogin->LoginButtonPressed();
    EXPECT_EQ(logins.count(), 1);
    // The success popup is made only when it is needed, so null means that none was ever made.
    EXPECT_EQ(mLogin->GetLoginSuccessPopup(), nullptr);
    EXPECT_FALSE(Shown(mLogin->GetSceneRecallPopup()));
}

TEST_P(LoginFormBehaviour, APasswordIsAskedForCheckedAndCountedInTheBackOff)
{
    AddUser(0, "Admin");
    AddUser(3, "Engineer", QStringLiteral("mix"));
    LogIn(0);
    Make(false);
    // Row 1 is user 3, the second active user.
    Select(1);

    mLogin->LoginButtonPressed();
    ASSERT_TRUE(mLogin->IsKeyboardShown());
    EXPECT_TRUE(mLogin->GetKeyboard()->GetLineEdit()->echoMode() == QLineEdit::Password);
    // Cancel closes the keyboard and nothing else happens.
    mLogin->KeyboardResult(mLogin->GetKeyboard(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(mLogin->IsKeyboardShown());
    EXPECT_FALSE(Shown(mLogin->GetIncorrectPasswordPopup()));

    mLogin->LoginButtonPressed();
    Type(QStringLiteral("wrong"));
    EXPECT_FALSE(mLogin->IsKeyboardShown());
    EXPECT_TRUE(Shown(mLogin->GetIncorrectPasswordPopup()));
    // The typed password is dropped after a failure as well as after a success, so none is left
    // for the next attempt.
    EXPECT_FALSE(mLogin->HasEnteredPassword());
    EXPECT_EQ(Users()->GetCurrentUserID(), 0);
    // "Yes" reopens an empty keyboard.
    mLogin->ActionPopupResult(mLogin->GetIncorrectPasswordPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    ASSERT_TRUE(mLogin->IsKeyboardShown());
    EXPECT_TRUE(mLogin->GetKeyboard()->GetText().isEmpty());
    // The selected row has survived the failure, and a single wrong attempt does not yet start the
    // refusal, so the right password is taken at once.
    Type(QStringLiteral("mix"));
    EXPECT_EQ(Users()->GetCurrentUserID(), 3);
    EXPECT_FALSE(mLogin->HasEnteredPassword());
}

TEST_P(LoginFormBehaviour, WhileTheBackOffHoldsEvenTheRightPasswordIsRefused)
{
    AddUser(0, "Admin");
    AddUser(3, "Engineer", QStringLiteral("mix"));
    LogIn(0);
    qint64 now = 1000;
    // The back-off reads its time from this local variable, so the case moves time on without
    // waiting. The clock holds a reference to it and must be taken out before the case ends.
    Users()->LoginBackOff().SetClock([&now]() { return now; });
    Make(false);
    Select(1);
    for (int attempt = 0; attempt < cLoginBackOff::cFailuresBeforeRefusal; ++attempt)
    {
        mLogin->LoginButtonPressed();
        Type(QStringLiteral("guess"));
    }
    ASSERT_GT(Users()->LoginBackOff().RemainingMs(), 0);
    // Closing the popup of the last wrong guess makes the check below prove that the refused
    // attempt brought up one of its own.
    mLogin->GetIncorrectPasswordPopup()->Close();
    mLogin->LoginButtonPressed();
    Type(QStringLiteral("mix"));
    EXPECT_TRUE(Shown(mLogin->GetIncorrectPasswordPopup()));
    EXPECT_EQ(Users()->GetCurrentUserID(), 0);

    // The refusal began at 1000 and is over once exactly this span has passed. The refused attempt
    // in between has not lengthened it, or the login below would fail.
    now += cLoginBackOff::cFirstRefusalMs;
    mLogin->GetIncorrectPasswordPopup()->Close();
    mLogin->LoginButtonPressed();
    Type(QStringLiteral("mix"));
    EXPECT_EQ(Users()->GetCurrentUserID(), 3);
    // An empty function takes out the clock that refers to the local time, which is gone when this
    // case returns.
    Users()->LoginBackOff().SetClock({});
}

TEST_P(LoginFormBehaviour, ALoginThatRecallsASceneAsksFirst)
{
    AddUser(0, "Admin");
    AddUser(4, "Band", QString(), 2);
    LogIn(0);
    Make(false);
    Select(1);
    mLogin->LoginButtonPressed();
    // The question comes before the login: until it is answered with yes, user 0 stays current and
    // the form stays open.
    ASSERT_TRUE(Shown(mLogin->GetSceneRecallPopup()));
    mLogin->ActionPopupResult(mLogin->GetSceneRecallPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(Users()->GetCurrentUserID(), 0);
    EXPECT_TRUE(mLogin->IsOpen());
    mLogin->LoginButtonPressed();
    mLogin->ActionPopupResult(mLogin->GetSceneRecallPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(Users()->GetCurrentUserID(), 4);
    EXPECT_FALSE(mLogin->IsOpen());
}

// The keyboard outlived a closed form, password typed, and a main login
// form shown again after a logout kept it and the value entered.
// The two questions the form asks: each its title, its lines and its Yes
// and No, answering yes and no.
TEST_P(LoginFormBehaviour, TheTwoQuestionsAskWithTheirOwnTextsAndButtons)
{
    Make(false);
    struct sPopup
    {
        cPopupMessage* mPopup;
        const char* mTitle;
        QStringList mLines;
    };
    // Both questions exist as soon as the form is made, so their texts can be read without a login
    // that leads to them.
    const sPopup popups[] = {
        {mLogin->GetIncorrectPasswordPopup(), "Incorrect Password", {"Try Again?"}},
        {mLogin->GetSceneRecallPopup(), "Login?", {"This will cause a scene recall.", "Continue?"}}};
    for (const sPopup& expected : popups)
    {
        SCOPED_TRACE(expected.mTitle);
        EXPECT_EQ(PopupTexts::Title(expected.mPopup), QString::fromUtf8(expected.mTitle));
        EXPECT_EQ(PopupTexts::Lines(expected.mPopup), expected.mLines);
        // The button labels must match before the buttons are used by index: 0 is "Yes" and 1 is
        // "No".
        ASSERT_EQ(PopupTexts::ButtonLabels(expected.mPopup), (QStringList{"Yes", "No"}));
        const QList<cSwitchWidget*> buttons = PopupTexts::Buttons(expected.mPopup);
        // Comparing the whole list of results also catches a press that reports more than once.
        EXPECT_EQ(PopupTexts::Press(expected.mPopup, buttons[1]),
                  std::vector<eMessageResult>{MESSAGE_RESULT_NEGATIVE_ACTION});
        Settle();
        EXPECT_EQ(PopupTexts::Press(expected.mPopup, buttons[0]),
                  std::vector<eMessageResult>{MESSAGE_RESULT_POSITIVE_ACTION});
        Settle();
    }
}

TEST_P(LoginFormBehaviour, ClosingOrShowingAgainLeavesNoKeyboardNorValue)
{
    AddUser(0, "Admin", QStringLiteral("root"));
    AddUser(1, "Guest");
    Make(true);
    // This case logs nobody in, so it picks the user with the password itself.
    Select(0);
    mLogin->LoginButtonPressed();
    ASSERT_TRUE(mLogin->IsKeyboardShown());
    mLogin->Close();
    EXPECT_FALSE(mLogin->IsKeyboardShown());
    EXPECT_FALSE(mLogin->GetKeyboard()->IsOpen());

    mLogin->LoginButtonPressed();
    ASSERT_TRUE(mLogin->IsKeyboardShown());
    // The list was filled before this user existed; showing the form again must read the users
    // anew and give three rows.
    AddUser(2, "Late");
    // There is no Close in between, so the showing itself must put away the keyboard and the
    // value.
    mLogin->AboutToShowForm();
    EXPECT_FALSE(mLogin->IsKeyboardShown());
    EXPECT_FALSE(mLogin->HasEnteredPassword());
    EXPECT_EQ(List()->GetItems().size(), 3);
}

TEST_P(LoginFormBehaviour, SwallowsPressesAndKeepsNoKeyboardWithoutAHolder)
{
    AddUser(0, "Admin", QStringLiteral("root"));
    Make(false);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns true when the press was handled.
    EXPECT_TRUE(QCoreApplication::sendEvent(mLogin, &press));
    EXPECT_TRUE(mLogin->testAttribute(Qt::WA_AcceptTouchEvents));

    // This form has neither a holder nor a parent, so the case deletes it itself. Its login button
    // must cope with having no place to show a keyboard.
    auto* loose = new cLoginForm(mServices, false, true, QStringLiteral("Loose"), nullptr);
    loose->LoginButtonPressed();
    EXPECT_FALSE(loose->IsKeyboardShown());
    delete loose;
}

TEST_P(LoginForm, Renders)
{
    AddUser(0, "Admin");
    AddUser(1, "Mon", QStringLiteral("pw"), 4);
    LogIn(0);
    Make(false);
    const QImage picture = KeyboardWorld::Render(mLogin);
    EXPECT_EQ(picture.size(), QSize(At(700), At(500)));
    // Each label stands left of its field, whole, at the size it asks for.
    const Ui_cLoginForm* ui = mLogin->GetUi();
    // The field is the widget around each text display, so the label is measured against the frame
    // and not the text inside it.
    const std::pair<QWidget*, QWidget*> rows[] = {{ui->mUserNameLabel, ui->mUserNameDisplay->parentWidget()},
                                                  {ui->mCommentLabel, ui->mCommentDisplay->parentWidget()},
                                                  {ui->mSceneLabel, ui->mSceneDisplay->parentWidget()}};
    for (const auto& row : rows)
    {
        // Label and field may have different parents, so both are mapped into the login form
        // before their edges are compared.
        const QRect label(row.first->mapTo(mLogin, QPoint(0, 0)), row.first->size());
        const QRect field(row.second->mapTo(mLogin, QPoint(0, 0)), row.second->size());
        SCOPED_TRACE(row.first->objectName().toStdString());
        // A label narrower than its minimum width would have been squeezed by the layout and its
        // text cut.
        EXPECT_GE(row.first->width(), row.first->minimumWidth());
        EXPECT_GT(row.first->width(), 0);
        // QRect's right edge is the last pixel inside: a label 100 wide at 0 ends at 99, so a
        // field at 100 passes.
        EXPECT_LE(label.right(), field.left());
    }
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("Home"), QStringLiteral("LoginForm") + Suffix()));
}

INSTANTIATE_TEST_SUITE_P(Scales, LoginForm, ::testing::Values(1.0, 1.5));
// The derived fixture is a suite of its own and needs its own scales; it does not run the cases of
// LoginForm again.
INSTANTIATE_TEST_SUITE_P(DesignScale, LoginFormBehaviour, ::testing::Values(1.0));
}
