// The lock screen over the program's own current surface discovery object:
// its layer entries, the blank-password unlock, the login that ends the
// lock, the wait a closed login form ends, hide and show while a login
// waits; and the panel's lock action on the same object.

#include "TestSupport/ProgramFonts.h"
#include "cHomeWorld.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "TouchScreen/Forms/Home/cLoginForm.h"
#include "TouchScreen/Forms/Home/cSurfaceLockForm.h"
#include "TouchScreen/Forms/Home/cSystemInfoPanel.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

namespace
{
class SurfaceLockForm : public cHomeWorld
{
protected:
    QSize FormDesignSize() const override { return QSize(1024, 768); }
    void SetUp() override
    {
        cHomeWorld::SetUp();
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        Pump();
    }
    void TearDown() override
    {
        delete mLock.data();
        delete mPanel.data();
        cSurfaceDiscovery::DeleteInstance();
        cHomeWorld::TearDown();
    }
    cSurfaceDiscoveryObject* Surface() const { return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject(); }
    cSurfaceLockForm* Make(eTouchScreenType type = TOUCH_SCREEN_TYPE_SETTINGS)
    {
        mLock = new cSurfaceLockForm(mServices, type, mForm);
        mLock->SetFormHolder(mFormHolder.get());
        Surface()->SetSurfaceLock(true);
        mLock->AboutToShowForm();
        mLock->show();
        Settle();
        return mLock;
    }
    bool OnWindowLayer(QWidget* widget) const
    {
        return widget && widget->parentWidget() == &mWindowLayer.mWindow && widget->isVisible();
    }

    QPointer<cSurfaceLockForm> mLock;
    QPointer<cSystemInfoPanel> mPanel;
};

// The cases of SurfaceLockForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SurfaceLockFormBehaviour : public SurfaceLockForm
{
};

TEST_P(SurfaceLockForm, OnlyTheSettingsAndUnifiedScreensCanUnlock)
{
    for (eTouchScreenType type : {TOUCH_SCREEN_TYPE_PROCESSING, TOUCH_SCREEN_TYPE_SETTINGS, TOUCH_SCREEN_TYPE_UNIFIED,
                                  TOUCH_SCREEN_TYPE_EXTERNAL})
    {
        cSurfaceLockForm form(mServices, type, nullptr);
        const bool unlocks = type == TOUCH_SCREEN_TYPE_SETTINGS || type == TOUCH_SCREEN_TYPE_UNIFIED;
        EXPECT_EQ(form.GetUnlockButton()->isHidden(), !unlocks) << type;
        EXPECT_EQ(form.GetUnlockButton()->geometry(), QRect(422, 490, 180, 30));
        EXPECT_EQ(form.objectName(), QStringLiteral("SurfaceLockForm"));
        // Its label, light grey when off and on.
        EXPECT_EQ(form.GetUnlockButton()->GetLabelText(), QStringLiteral("Unlock Surface"));
        for (const sFontStyle* style : {&form.GetUnlockButton()->GetOffStyle(), &form.GetUnlockButton()->GetOnStyle()})
        {
            ASSERT_NE(style->mColour, nullptr);
            EXPECT_EQ(*style->mColour, QColor(209, 211, 212)) << type;
        }
    }
}

// The fonts are made again when the screen scaling changes: a lock screen
// made after that drew its key's label in the fonts of the first.
TEST_P(SurfaceLockForm, TheUnlockKeyDrawsInTheFontsOfTheScreenItIsMadeFor)
{
    const auto expectCurrentFont = [](const cSurfaceLockForm& form) {
        sFont* current = &cTouchScreenFontManager::Instance()->mFontManager->mScaledFont12;
        EXPECT_EQ(form.GetUnlockButton()->GetOffStyle().mFont, current);
        EXPECT_EQ(form.GetUnlockButton()->GetOnStyle().mFont, current);
    };
    {
        cSurfaceLockForm first(mServices, TOUCH_SCREEN_TYPE_SETTINGS, nullptr);
        expectCurrentFont(first);
    }
    ProgramFonts::Rescale();
    cSurfaceLockForm second(mServices, TOUCH_SCREEN_TYPE_SETTINGS, nullptr);
    expectCurrentFont(second);
    second.grab();
}

TEST_P(SurfaceLockFormBehaviour, AUserWithoutPasswordUnlocksAtOnce)
{
    AddUser(0, "Admin");
    LogIn(0);
    Make();
    EXPECT_TRUE(mLock->IsBackgroundOnGlobalLayer());
    EXPECT_TRUE(OnWindowLayer(mLock->GetBackgroundImage()));
    // A second show adds nothing twice.
    mLock->AboutToShowForm();
    mLock->UnlockSurfaceButtonPressed();
    EXPECT_FALSE(Surface()->GetSurfaceLock());
    EXPECT_EQ(mLock->GetLoginForm(), nullptr);
    mLock->AboutToHideForm();
    EXPECT_FALSE(OnWindowLayer(mLock->GetBackgroundImage()));
}

TEST_P(SurfaceLockForm, ALoginOfAnyUserEndsTheLock)
{
    AddUser(0, "Admin", QStringLiteral("root"));
    AddUser(1, "Guest");
    LogIn(0, QStringLiteral("root"));
    Make();
    mLock->UnlockSurfaceButtonPressed();
    ASSERT_NE(mLock->GetLoginForm(), nullptr);
    EXPECT_TRUE(mLock->IsLoginPending());
    EXPECT_TRUE(OnWindowLayer(mLock->GetLoginForm()));
    EXPECT_EQ(mLock->GetLoginForm()->size(), QSize(At(700), At(500)));
    LogIn(1);
    EXPECT_FALSE(Surface()->GetSurfaceLock());
    EXPECT_FALSE(mLock->IsLoginPending());
    EXPECT_FALSE(mLock->IsLoginOnGlobalLayer());
}

// The wait outlived a login form closed without a login: a later login on
// any other screen unlocked the surface.
TEST_P(SurfaceLockFormBehaviour, ALoginFormClosedWithoutLoginEndsTheWait)
{
    AddUser(0, "Admin", QStringLiteral("root"));
    AddUser(1, "Guest");
    LogIn(0, QStringLiteral("root"));
    Make();
    mLock->UnlockSurfaceButtonPressed();
    mLock->GetLoginForm()->Close();
    EXPECT_FALSE(mLock->IsLoginPending());
    EXPECT_FALSE(OnWindowLayer(mLock->GetLoginForm()));
    LogIn(1);
    EXPECT_TRUE(Surface()->GetSurfaceLock());
}

TEST_P(SurfaceLockForm, HidingAndShowingWhileALoginWaitsBringsItBack)
{
    AddUser(0, "Admin", QStringLiteral("root"));
    LogIn(0, QStringLiteral("root"));
    Make();
    mLock->UnlockSurfaceButtonPressed();
    mLock->AboutToHideForm();
    EXPECT_FALSE(mLock->IsLoginOnGlobalLayer());
    EXPECT_FALSE(OnWindowLayer(mLock->GetBackgroundImage()));
    mLock->AboutToShowForm();
    Settle();
    EXPECT_TRUE(mLock->IsLoginOnGlobalLayer());
    EXPECT_TRUE(OnWindowLayer(mLock->GetLoginForm()));
    EXPECT_TRUE(OnWindowLayer(mLock->GetBackgroundImage()));
    EXPECT_TRUE(Gallery::Save(KeyboardWorld::Render(&mWindowLayer.mWindow), QStringLiteral("Home"),
                              QStringLiteral("SurfaceLock") + Suffix()));
}

TEST_P(SurfaceLockFormBehaviour, ThePanelLocksAtOnceForAUserWithoutPasswordAndAfterTheRightOne)
{
    Surface()->SetSurfaceLock(false);
    AddUser(0, "Admin");
    AddUser(1, "Tech", QStringLiteral("lock"));
    LogIn(0);
    mPanel = new cSystemInfoPanel(mServices, mForm);
    mPanel->ActionPopupResult(mPanel->GetLockSurfacePopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(Surface()->GetSurfaceLock());

    Surface()->SetSurfaceLock(false);
    LogIn(1, QStringLiteral("lock"));
    mPanel->ActionPopupResult(mPanel->GetLockSurfacePopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(Surface()->GetSurfaceLock());
    mPanel->GetPasswordKeyboard()->SetText(QStringLiteral("lock"));
    mPanel->KeyboardResult(mPanel->GetPasswordKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(Surface()->GetSurfaceLock());
}

INSTANTIATE_TEST_SUITE_P(Scales, SurfaceLockForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, SurfaceLockFormBehaviour, ::testing::Values(1.0));
}
