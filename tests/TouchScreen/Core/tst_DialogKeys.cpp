// The touch-screen window with the shell's own menu handlers and the
// screen-select key manager it makes, driven by the surface's own keys and
// LEDs: a key press shows its screen's holder in the main slot and lights
// the key, Setup Surface held opens the dimmer page.

#include "StandInShellForms.h"

#include "KVNet/Core/cSystemBuilder.h"
#include "Surface/Core/Panel/cOfflineSwitchLEDBoard.h"
#include "Surface/Core/Panel/cSurfaceLEDDriver.h"
#include "Surface/Core/Panel/cSwitchDriver.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/ScreenSelectKeysProtocol.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "cScreenSelectPanelFixture.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/Keys/cTFTSwitchRotaryManager.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace DialogKeysTest
{
class DialogKeys : public cScreenSelectPanelFixture
{
protected:
    void SetUp() override
    {
        cScreenSelectPanelFixture::SetUp();
        RegisterStandInShellForms(mForms, mLog);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_TYPE_UNIFIED, nullptr);
        mDialog->ServeForms(&mForms);
        mDialog->EnableScreenSelectKeys(APP_TYPE_VANTOR, []() { return std::string(); });
        mDialog->InitialEnquiryComplete();
        ASSERT_NE(mDialog->GetKeyManager(), nullptr);
        ASSERT_TRUE(WaitUntil([]() {
            Tick();
            return !gSystemBuilder->IsBusy();
        }));
        Settle();
    }
    void TearDown() override
    {
        mDialog.reset();
        TearDownPanel();
    }
    QString MainSlot() const
    {
        cFormHolder* holder = mDialog->GetSlot(FORM_POSITION_MAIN);
        return holder && holder->isVisibleTo(mDialog.get()) ? holder->objectName() : QString();
    }

    cTouchScreenServices mServices;
    cTouchScreenForms mForms{mServices};
    std::vector<std::string> mLog;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

TEST_F(DialogKeys, TheWindowStartsOnHome_FXShowsItsHolderAndLightsItsLED_FXAgainReturns)
{
    EXPECT_EQ(MainSlot(), "HomeFormHolder");
    EXPECT_EQ(LitLEDs(), std::vector<int>{TFT_STATE_PROCESSING});
    // The zones are shown in their slots.
    ASSERT_NE(mDialog->GetSlot(FORM_POSITION_WEST), nullptr);
    EXPECT_EQ(mDialog->GetSlot(FORM_POSITION_WEST)->objectName(), "WestFormHolder");

    Press(TFT_STATE_FX);
    EXPECT_EQ(MainSlot(), "FXFormHolder");
    EXPECT_EQ(mDialog->GetCurrentTFTState(), TFT_STATE_FX);
    EXPECT_EQ(LitLEDs(), std::vector<int>{TFT_STATE_FX});

    Press(TFT_STATE_FX);
    EXPECT_EQ(MainSlot(), "HomeFormHolder");
    EXPECT_EQ(mDialog->GetCurrentTFTState(), TFT_STATE_PROCESSING);
    EXPECT_EQ(LitLEDs(), std::vector<int>{TFT_STATE_PROCESSING});
}

// A section chosen on the GUI thread (what a queued key press, the Home key
// and the screens' own requests all come to) is shown before the call
// returns, not a pass of the event loop later behind whatever else waits.
TEST_F(DialogKeys, ASectionChosenIsShownWithinTheCall_HomeToo_TheLEDLitWithIt)
{
    mDialog->GetKeyManager()->SetTFTState(TFT_STATE_FX);
    EXPECT_EQ(mDialog->GetCurrentTFTState(), TFT_STATE_FX);
    EXPECT_EQ(MainSlot(), "FXFormHolder");

    mDialog->SetTFTState(TFT_STATE_ROUTING);
    EXPECT_EQ(mDialog->GetCurrentTFTState(), TFT_STATE_ROUTING);
    EXPECT_EQ(MainSlot(), "RoutingFormHolder");

    mDialog->ShowHomeScreen();
    EXPECT_EQ(mDialog->GetCurrentTFTState(), TFT_STATE_PROCESSING);
    EXPECT_EQ(MainSlot(), "HomeFormHolder");
    Settle();
    EXPECT_EQ(LitLEDs(), std::vector<int>{TFT_STATE_PROCESSING});
    EXPECT_EQ(MainSlot(), "HomeFormHolder");
}

// Counts the times a widget is shown.
class cShowCount : public QObject
{
public:
    explicit cShowCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        mShows += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
    int mShows = 0;
};

// Home with a channel selected, from another screen and from the channel's
// own: home at once, the channel's screen never shown on the way, though the
// deselection is still to come back from the surface.
TEST_F(DialogKeys, HomeWithAChannelSelected_ShowsHomeAtOnce_NotTheChannelsScreen)
{
    // Shown, so that a form shown again is told so.
    mDialog->show();
    static char channel;
    auto* selected = reinterpret_cast<cChannel*>(&channel);
    std::vector<std::string> shown;
    const auto watch = [this, &shown](int) { shown.push_back(MainSlot().toStdString()); };
    for (const eTFTSwitchStates from : {TFT_STATE_FX, TFT_STATE_PROCESSING})
    {
        SCOPED_TRACE(from);
        mDialog->ChangeChannel(selected);
        mDialog->GetKeyManager()->SetTFTState(from);
        ASSERT_EQ(MainSlot(), from == TFT_STATE_FX ? "FXFormHolder" : "ProcessingFormHolder");
        shown.clear();
        const QMetaObject::Connection watching = QObject::connect(
            mDialog->GetKeyManager(), &cTFTSwitchRotaryManager::TFTSwitchStateChanged, mDialog.get(), watch);
        mDialog->ShowHomeScreen();
        QObject::disconnect(watching);
        EXPECT_EQ(shown, std::vector<std::string>{"HomeFormHolder"});
        EXPECT_EQ(MainSlot(), "HomeFormHolder");
        EXPECT_EQ(mDialog->GetCurrentTFTState(), TFT_STATE_PROCESSING);
        // The deselection back from the surface keeps home, shown once.
        cShowCount shows(mDialog->GetSlot(FORM_POSITION_MAIN));
        mDialog->ChangeChannel(nullptr);
        EXPECT_EQ(MainSlot(), "HomeFormHolder");
        EXPECT_EQ(shows.mShows, 0);
    }
}

TEST_F(DialogKeys, SetupSurfaceHeldOpensTheDimmerPageOnTheSurfaceSetupForm)
{
    SetKey(TFT_STATE_SETUP_SURFACE, true);
    EXPECT_EQ(MainSlot(), "SurfaceSetupFormHolder");
    for (int tick = 0; tick < 50; ++tick) // the hold of Setup Surface
        Tick();
    const std::string opened = std::string(ShellForms::cSurfaceSetupForm) + " SetScreenState 1";
    ASSERT_TRUE(WaitUntil([this, &opened]() {
        Settle();
        return std::find(mLog.begin(), mLog.end(), opened) != mLog.end();
    }));
    EXPECT_NE(std::find(mLog.begin(), mLog.end(),
                        std::string(ShellForms::cSurfaceSetupForm) + " ConnectTFTBrightnessControl"),
              mLog.end());
    SetKey(TFT_STATE_SETUP_SURFACE, false);
}
} // namespace DialogKeysTest
