// How the touch-screen window builds its connected interface with the
// shell's own handlers over stand-in forms and a real user-profile manager:
// it waits for the user profiles, shows the login screen alone while nobody
// is logged in and again after a logout, then the corner, zone and screen
// forms; it makes its network objects once (the busy-status client among
// them, for the whole program), follows the holder's selection and the
// surface's lock state, has its help and home keys, and the notification
// popups through which listening is named and cancelled.

#include "TestSupport/UIWorldHolder.h"
#include "StandInShellForms.h"
#include "TestSupport/UIWorldAbsentServers.h"
#include "TestSupport/WindowWorldParts.h"
#include "cRecordingScreenSelectKeys.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "Surface/Protocol/BankSwitcherProtocol.h"
#include "Surface/Protocol/SurfaceIdentificationProtocol.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/Dialog/MenuHandlerKinds.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Core/NetObjects/cScreenStateNetObject.h"
#include "TouchScreen/Core/NetObjects/cShowRecallActivationClient.h"
#include "TouchScreen/Core/NetObjects/cUITalkbackNetObject.h"
#include "TouchScreen/Core/Notifications/cNotificationWidget.h"
#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Popups/cHelpBubble.h"
#include "ZEMQtGUIComponents/Popups/cHelpViewer.h"
#include "ZEMQtGUIComponents/Popups/cVirtualSoundCheckNotification.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace DialogBuildingTest
{
QStringList gDebugLines;
QtMessageHandler gPreviousHandler = nullptr;

void CollectDebugLines(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg)
        gDebugLines.append(text);
    else if (gPreviousHandler)
        gPreviousHandler(type, context, text);
}

class DialogBuilding : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        // No engine here: the virtual sound-check banner finds none to link.
        mNoEngine = std::make_unique<cExpectedTraces>(std::vector<std::string>{WindowWorldParts::cNoEngineBanner});
        // The virtual sound-check banner draws its text.
        cFontManager::Init(1.0f);
        RegisterStandInShellForms(mForms, mLog);
        mProfiles = std::make_unique<cUIUserProfileManager>("", "");
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_TYPE_UNIFIED, nullptr);
        mDialog->ServeForms(&mForms);
        mDialog->SetUserProfileManager(mProfiles.get());
        mDialog->SetUnitPrefixes([]() { return std::string(); }, []() { return std::string(); });
        mDialog->show();
        gDebugLines.clear();
        gPreviousHandler = qInstallMessageHandler(CollectDebugLines);
    }
    void TearDown() override
    {
        qInstallMessageHandler(gPreviousHandler);
        mDialog.reset();
        mProfiles.reset();
        // A test that failed half-way leaves its holder.
        UIWorld::DropHolder();
        Settle();
        mNoEngine.reset();
        cRouterFixture::TearDown();
    }
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            QCoreApplication::processEvents();
            Pump();
        }
    }
    // The surface's current user, as its identification reports it.
    void ReportUser(UWORD userID)
    {
        cKVNetMessage word(2);
        word.SetDataBufferUWORD(0, userID);
        Post(Profiles()->GetHandle(), cUIUserProfileManager::M_CURRENT_USER, word.Data(), 2);
        Settle();
    }
    // The engine's ten profiles, user 0 the factory administrator.
    void ReportProfiles()
    {
        for (UWORD user = 0; user < cUIUserProfileManager::cNumberOfUsers; ++user)
        {
            cUserProfile profile;
            std::strcpy(profile.mName, user == 0 ? "Admin" : "User");
            profile.mActive = user == 0;
            cKVNetMessage message;
            cUserProfile::PackKVNetMessage(profile, message);
            Post(Profiles()->GetHandle(), UWORD(cUIUserProfileManager::M_FIRST_PROFILE + user), message.Data(),
                 message.mLength);
        }
        Settle();
    }
    // The fixture's, or the UI manager holder's once the test gives it up.
    cUIUserProfileManager* Profiles() const
    {
        return mProfiles ? mProfiles.get() : cUIManagerHolder::Instance()->GetUIUserProfileManager();
    }
    // Lets the builder's links run.
    static void WaitForTheBuilder()
    {
        ASSERT_TRUE(WaitUntil([]() {
            Tick();
            return !gSystemBuilder->IsBusy();
        }));
        Settle();
    }
    // The window built with user 0 logged in.
    void BuildLoggedIn()
    {
        mDialog->InitialEnquiryComplete();
        ReportUser(0);
        ReportProfiles();
        ASSERT_TRUE(mDialog->IsUserInterfaceBuilt());
    }
    QString Shown(int slot) const
    {
        cFormHolder* holder = mDialog->GetSlot(slot);
        return holder && holder->isVisibleTo(mDialog.get()) ? holder->objectName() : QString();
    }
    // The holder a touch at a point of the window reaches.
    QString At(int x, int y) const
    {
        QCoreApplication::processEvents();
        for (QWidget* widget = mDialog->childAt(x, y); widget; widget = widget->parentWidget())
            if (qobject_cast<cFormHolder*>(widget))
                return widget->objectName();
        return QString();
    }
    // One bubble of the window's own screen tag in the window's viewer, shown
    // by the surface's help key; null when it does not show.
    cHelpBubble* HelpShownByTheKey(cProbeObject& helpKey)
    {
        cHelpViewer* viewer = mDialog->GetHelpViewer();
        // Read first: a file read at the key's press would take the bubble
        // given here with the ones it replaces.
        if (viewer)
            viewer->LoadHelpFileOnce();
        cHelpBubble* bubble =
            viewer ? viewer->CreateHelpBubbleFromFileLine(QStringLiteral("UnifiedScreen|10|10|200|50|Help")) : nullptr;
        if (!bubble)
            return nullptr;
        viewer->ConnectHelpBubbleSignals(bubble);
        viewer->mHelpBubbles.insert(bubble->mTag, bubble);
        helpKey.SetOwnValue(0, 0x0101);
        const bool shown = WaitUntil([bubble]() {
            Settle();
            return bubble->isVisible();
        });
        return shown ? bubble : nullptr;
    }
    int UIDLines() const { return gDebugLines.filter(QStringLiteral("UID Complete in: ")).size(); }

    cTouchScreenServices mServices;
    cTouchScreenForms mForms{mServices};
    std::vector<std::string> mLog;
    std::unique_ptr<cExpectedTraces> mNoEngine;
    std::unique_ptr<cUIUserProfileManager> mProfiles;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

TEST_F(DialogBuilding, WaitsForTheProfiles_NobodyLoggedInShowsTheLoginAloneFullScreen_TheLoginShowsTheInterface)
{
    mDialog->InitialEnquiryComplete();
    ReportUser(cUIUserProfileManager::cNoUser);
    EXPECT_FALSE(mDialog->IsUserInterfaceBuilt());
    EXPECT_EQ(mDialog->GetMainWidget(), nullptr);
    EXPECT_EQ(mDialog->GetBusyStatusClient(), nullptr);

    ReportProfiles();
    ASSERT_TRUE(mDialog->IsUserInterfaceBuilt());
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), "LoginFormHolder");
    cFormBase* login = mDialog->GetSlot(FORM_POSITION_FULL_SCREEN)->GetForm();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->contentsMargins(), QMargins(5, 5, 5, 5));
    // Nothing else is shown yet; the banner waits for the login.
    EXPECT_EQ(mDialog->GetCornerHolder(false), nullptr);
    EXPECT_EQ(Shown(FORM_POSITION_WEST), QString());
    ASSERT_NE(mDialog->GetVirtualSoundCheckBanner(), nullptr);
    EXPECT_TRUE(mDialog->GetVirtualSoundCheckBanner()->IsSuspended());
    EXPECT_EQ(UIDLines(), 1);

    ReportUser(0);
    EXPECT_EQ(mDialog->GetMenuHandler(MENU_HANDLER_LOGIN), nullptr);
    EXPECT_EQ(mDialog->GetSlot(FORM_POSITION_FULL_SCREEN), nullptr);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), "HomeFormHolder");
    EXPECT_EQ(Shown(FORM_POSITION_WEST), "WestFormHolder");
    EXPECT_EQ(Shown(FORM_POSITION_SOUTH), "SouthFormHolder");
    EXPECT_EQ(Shown(FORM_POSITION_EAST), "EastFormHolder");
    EXPECT_FALSE(mDialog->GetVirtualSoundCheckBanner()->IsSuspended());

    // A second inquiry without a new enquiry builds nothing again.
    mDialog->UserProfileInquiryComplete();
    EXPECT_EQ(UIDLines(), 1);
}

TEST_F(DialogBuilding, ALogoutBringsTheLoginBackFullScreen_KeysWaitBehindIt_TheNextLoginShowsTheirScreen)
{
    BuildLoggedIn();
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QString());
    const QString login = QStringLiteral("LoginFormHolder");
    const QString south = QStringLiteral("SouthFormHolder");
    // A point of the south area, which only the full-screen slot covers.
    EXPECT_EQ(At(512, 700), south);

    ReportUser(cUIUserProfileManager::cNoUser);
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), "LoginFormHolder");
    EXPECT_EQ(At(512, 700), login);
    EXPECT_EQ(At(512, 300), login);

    // A screen chosen meanwhile does not uncover the interface.
    mDialog->TFTSwitchStateChanged(TFT_STATE_FX);
    EXPECT_EQ(At(512, 700), login);

    ReportUser(0);
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QString());
    EXPECT_EQ(At(512, 700), south);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), "FXFormHolder");
    // The corners are made once.
    EXPECT_EQ(mDialog->GetMainWidget()->findChildren<cFormHolder*>("NorthWestCornerFormHolder").size(), 1);
}

TEST_F(DialogBuilding, TheCornersSitInTheMainWidgetOutsideTheSlots_AtBothScales)
{
    for (double scale : {1.0, 1.5})
    {
        cScreenScaling::SetScalingFactor(scale);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_TYPE_UNIFIED, nullptr);
        mDialog->ServeForms(&mForms);
        mDialog->InitialEnquiryComplete();
        const QSize size(RoundHalfAwayFromZero(112 * scale), RoundHalfAwayFromZero(55 * scale));
        const struct
        {
            bool mEast;
            const char* mHolder;
            const char* mForm;
            QPoint mPlace;
        } corners[] = {
            {false, "NorthWestCornerFormHolder", ShellForms::cNorthWestCornerForm, QPoint(0, 0)},
            {true, "NorthEastCornerFormHolder", ShellForms::cNorthEastCornerForm,
             QPoint(static_cast<int>(912 * scale), 0)},
        };
        for (const auto& corner : corners)
        {
            SCOPED_TRACE(std::string(corner.mHolder) + " at " + std::to_string(scale));
            cFormHolder* holder = mDialog->GetCornerHolder(corner.mEast);
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->objectName(), corner.mHolder);
            EXPECT_EQ(holder->parentWidget(), mDialog->GetMainWidget());
            EXPECT_EQ(holder->geometry(), QRect(corner.mPlace, size));
            ASSERT_NE(holder->GetForm(), nullptr);
            EXPECT_EQ(holder->GetForm()->objectName(), corner.mForm);
            EXPECT_TRUE(holder->isVisibleTo(mDialog.get()));
            for (int slot = 0; slot < cUserInterfaceDialog::cSlotCount; ++slot)
                EXPECT_NE(mDialog->GetSlot(slot), holder);
        }
    }
    cScreenScaling::SetScalingFactor(1.0);
}

TEST_F(DialogBuilding, TheHolderKeepsTheNorthWestForm_UntilItGoes_AndItsSelectionReachesTheWindow)
{
    cUIManagerHolder* holder = UIWorld::MakeHolder();
    mServices.SetUIManagerHolder(holder);
    QSignalSpy made(holder, &cUIDialogSignals::UserInterfaceDialogCreated);
    BuildLoggedIn();
    // The holder hears once that the interface was made.
    EXPECT_EQ(made.count(), 1);
    cFormHolder* corner = mDialog->GetCornerHolder(false);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(holder->GetNorthWestCornerForm(), corner->GetForm());

    // A channel pointer the window only compares and hands on.
    static char channel;
    auto* selected = reinterpret_cast<cChannel*>(&channel);
    emit holder->ChannelChanged(selected);
    Settle();
    EXPECT_EQ(mDialog->GetCurrentChannel(), selected);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), "ProcessingFormHolder");
    emit holder->ChannelChanged(nullptr);
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), "HomeFormHolder");

    // The main widget goes with the interface; the holder keeps no form of it.
    mDialog->ShowConnectingToTarvexScreen();
    Settle();
    EXPECT_EQ(holder->GetNorthWestCornerForm(), nullptr);
    mServices.SetUIManagerHolder(nullptr);
    UIWorld::DropHolder();
}

TEST_F(DialogBuilding, TheWindowsNetworkObjects_MadeOnce_TheClientsWithEachBuild_NoSecondBusyClient)
{
    BuildLoggedIn();
    cSystemBusyStatusClient* busy = mDialog->GetBusyStatusClient();
    ASSERT_NE(busy, nullptr);
    ASSERT_NE(mDialog->GetShowRecallActivationClient(), nullptr);
    ASSERT_NE(mDialog->GetSoftRotaryManager(), nullptr);
    ASSERT_NE(mDialog->GetScreenStateNetObject(), nullptr);
    ASSERT_NE(mDialog->GetTalkbackNetObject(), nullptr);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(cSystemBusyStatusClient::cObjectName)),
                  busy);
    }
    cTFTSoftRotaryManager* rotaries = mDialog->GetSoftRotaryManager();
    cScreenStateNetObject* screenState = mDialog->GetScreenStateNetObject();

    // Back to the connection screens and built again: the clients are new,
    // the soft rotaries and the screen state are the same.
    mDialog->ShowConnectingToTarvexScreen();
    EXPECT_EQ(mDialog->GetBusyStatusClient(), nullptr);
    EXPECT_EQ(mDialog->GetShowRecallActivationClient(), nullptr);
    mDialog->InitialEnquiryComplete();
    Settle();
    ASSERT_TRUE(mDialog->IsUserInterfaceBuilt());
    ASSERT_NE(mDialog->GetBusyStatusClient(), nullptr);
    EXPECT_EQ(mDialog->GetSoftRotaryManager(), rotaries);
    EXPECT_EQ(mDialog->GetScreenStateNetObject(), screenState);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(cSystemBusyStatusClient::cObjectName)),
                  mDialog->GetBusyStatusClient());
    }
}

// A settings screen state asked of the window goes out through its screen
// state object, the TFT state first, to the surface's other touch screens.
TEST_F(DialogBuilding, ASettingsScreenStateGoesOutThroughTheScreenStateObject)
{
    BuildLoggedIn();
    cScreenStateNetObject* screenState = mDialog->GetScreenStateNetObject();
    ASSERT_NE(screenState, nullptr);
    cProbeObject echo("Screen State Echo Probe", 1);
    Subscribe(*screenState, echo, PARAMETER_BASE, PARAMETER_BASE);
    echo.ClearReceived();
    mDialog->SetSettingsScreenState(TFT_STATE_IO, SCREEN_STATE_IO_VIRTUAL_SOUNDCHECK);
    Pump();
    ASSERT_EQ(echo.Received().size(), 1u);
    const cKVNetMessage& sent = echo.Received().front();
    ASSERT_EQ(sent.mLength, 2);
    EXPECT_EQ(sent.GetDataBufferUBYTE(0), UBYTE(TFT_STATE_IO));
    EXPECT_EQ(sent.GetDataBufferUBYTE(1), UBYTE(SCREEN_STATE_IO_VIRTUAL_SOUNDCHECK));
}

TEST_F(DialogBuilding, TheUtilitySetupShowsTheEventLogForm_MadeOnceAndKeptAcrossRebuilds)
{
    BuildLoggedIn();
    QWidget* eventLogs = mDialog->EventLogForm();
    ASSERT_NE(eventLogs, nullptr);
    EXPECT_EQ(eventLogs->objectName(), QString::fromLatin1(ShellForms::cEventLogForm));
    const auto utilityForm = [this]() -> cStandInShellForm* {
        cMenuHandlerBase* utility = mDialog->GetMenuHandler(MENU_HANDLER_UTILITY_SETUP);
        cFormHolder* holder = utility ? utility->GetCurrentForm() : nullptr;
        return holder ? dynamic_cast<cStandInShellForm*>(holder->GetForm()) : nullptr;
    };
    ASSERT_NE(utilityForm(), nullptr);
    EXPECT_EQ(utilityForm()->mArguments.value(QString::fromLatin1(ShellForms::cEventLogFormArgument)).value<QObject*>(),
              eventLogs);

    mDialog->ShowConnectingToTarvexScreen();
    mDialog->InitialEnquiryComplete();
    Settle();
    ASSERT_TRUE(mDialog->IsUserInterfaceBuilt());
    EXPECT_EQ(mDialog->EventLogForm(), eventLogs);
    ASSERT_NE(utilityForm(), nullptr);
    EXPECT_EQ(utilityForm()->mArguments.value(QString::fromLatin1(ShellForms::cEventLogFormArgument)).value<QObject*>(),
              eventLogs);
    EXPECT_EQ(std::count(mLog.begin(), mLog.end(), "made EventLogForm"), 1);
}

// Once the window is left alone, the screens of the keys whose first opening
// a user would wait for are built ahead, once, hidden in the main widget,
// while home stays shown; a key then shows its screen without building it
// again. The surface setup, routing and I/O screens are not built before
// home shows, only ahead after it (the I/O form set up as it is made); the
// ganging screen, quick to build, is built when it first opens.
TEST_F(DialogBuilding, BuildingAhead_TheHeavyScreensBuiltOnceHiddenInTheMainWidget_HomeStaysShown)
{
    mDialog->SetBuilderIdleSource([]() { return false; }, {});
    mDialog->SetBuildScreensAhead(true);
    BuildLoggedIn();
    ASSERT_EQ(Shown(FORM_POSITION_MAIN), "HomeFormHolder");
    EXPECT_FALSE(mDialog->AreScreensBuiltAhead());
    const auto made = [this](const char* form) {
        return std::count(mLog.begin(), mLog.end(), std::string("made ") + form);
    };
    using namespace ShellForms;
    for (const char* form : {cRoutingForm, cSurfaceSetupForm, cIOForm})
        EXPECT_EQ(made(form), 0) << form << " made before home showed";
    ASSERT_TRUE(WaitUntil([this]() { return mDialog->AreScreensBuiltAhead(); }));
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), "HomeFormHolder");
    for (const char* form : {cParentMeteringForm, cFXForm, cRoutingForm, cSurfaceSetupForm})
        EXPECT_EQ(made(form), 1) << form;
    EXPECT_EQ(made(cIOForm), 1);
    EXPECT_EQ(std::count(mLog.begin(), mLog.end(), "IOForm InitFullScreen"), 1);
    EXPECT_EQ(made(cGangingForm), 0);
    EXPECT_EQ(made(cScenesTabForm), 0);
    for (eMenuHandlerKind kind : {MENU_HANDLER_METERING, MENU_HANDLER_FX, MENU_HANDLER_ROUTING, MENU_HANDLER_OUTPUTS,
                                  MENU_HANDLER_SURFACE_SETUP})
    {
        cFormHolder* holder = mDialog->GetMenuHandler(kind)->GetCurrentForm();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->parentWidget(), mDialog->GetMainWidget()) << holder->objectName().toStdString();
        EXPECT_FALSE(holder->isVisible()) << holder->objectName().toStdString();
    }
    mDialog->TFTSwitchStateChanged(TFT_STATE_METERS);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), "MeteringFormHolder");
    EXPECT_EQ(made(cParentMeteringForm), 1);
    mDialog->TFTSwitchStateChanged(TFT_STATE_GANGING);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), "GangingFormHolder");
    EXPECT_EQ(made(cGangingForm), 1);
    mDialog->TFTSwitchStateChanged(TFT_STATE_SCENES);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), "ScenesFormHolder");
    EXPECT_EQ(made(cScenesTabForm), 1);
    mDialog->TFTSwitchStateChanged(TFT_STATE_SETUP_SURFACE);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), "SurfaceSetupFormHolder");
    EXPECT_EQ(made(cSurfaceSetupForm), 1);
    EXPECT_EQ(mDialog->GetMenuHandler(MENU_HANDLER_TARVEX_SETUP)->GetCurrentForm()->parentWidget(), nullptr);
}

// A screen whose forms left work to later steps shows with that work done:
// what is left runs before the screen shows.
TEST_F(DialogBuilding, BuildingAhead_WhatAScreensFormsLeftIsDoneBeforeItShows)
{
    mDialog->SetBuilderIdleSource([]() { return false; }, {});
    mDialog->SetBuildScreensAhead(true);
    mDialog->SetScreensToBuildAhead({TFT_STATE_METERS});
    BuildLoggedIn();
    ASSERT_TRUE(WaitUntil([this]() { return mDialog->AreScreensBuiltAhead(); }));
    cFormHolder* meters = mDialog->GetMenuHandler(MENU_HANDLER_METERING)->GetCurrentForm();
    ASSERT_NE(meters, nullptr);
    ASSERT_NE(meters->GetForm(), nullptr);
    constexpr int cSlices = 1000;
    int slices = 0;
    cScreensAhead::Defer(meters->GetForm(), [&slices]() { return ++slices < cSlices; });
    EXPECT_FALSE(mDialog->AreScreensBuiltAhead());
    mDialog->TFTSwitchStateChanged(TFT_STATE_METERS);
    EXPECT_EQ(slices, cSlices);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), "MeteringFormHolder");
    EXPECT_TRUE(mDialog->AreScreensBuiltAhead());
}

// A window told which screens to build ahead builds those, and none when
// told none.
TEST_F(DialogBuilding, BuildingAhead_TheScreensItIsToldOf)
{
    mDialog->SetBuilderIdleSource([]() { return false; }, {});
    mDialog->SetBuildScreensAhead(true);
    mDialog->SetScreensToBuildAhead({TFT_STATE_ROUTING});
    BuildLoggedIn();
    ASSERT_TRUE(WaitUntil([this]() { return mDialog->AreScreensBuiltAhead(); }));
    const auto made = [this](const char* form) {
        return std::count(mLog.begin(), mLog.end(), std::string("made ") + form);
    };
    using namespace ShellForms;
    EXPECT_EQ(made(cRoutingForm), 1);
    for (const char* form : {cParentMeteringForm, cFXForm, cScenesTabForm, cGangingForm})
        EXPECT_EQ(made(form), 0) << form;
}

// While the program connects to a unit nothing is built ahead, however long
// the window is left alone; once the connection is made (or given up) the
// screens are built after the quiet time.
TEST_F(DialogBuilding, BuildingAhead_HeldWhileConnectingToAUnit)
{
    struct sConnection : iConnectionState
    {
        int GetConnectionState() const override
        {
            ++mLooks;
            return mState;
        }
        int GetConnectionType() const override { return 0; }
        cConnectionStateSignals* GetNotifier() override { return &mNotifier; }
        std::atomic<int> mState{iConnectionState::cConnecting};
        mutable std::atomic<int> mLooks{0};
        cConnectionStateSignals mNotifier;
    } connection;
    mServices.SetConnectionState(&connection);
    mDialog->SetBuilderIdleSource([]() { return false; }, {});
    mDialog->SetBuildScreensAhead(true);
    mDialog->SetScreensToBuildAhead({TFT_STATE_ROUTING});
    BuildLoggedIn();
    // Put in the main widget, hidden, once built ahead.
    const auto inMainWidget = [this]() {
        const cFormHolder* holder = mDialog->GetMenuHandler(MENU_HANDLER_ROUTING)->GetCurrentForm();
        return holder && holder->parentWidget() == mDialog->GetMainWidget();
    };
    // Looked at past the quiet time (a look a step, 40 ms apart): nothing built.
    const int looks = int(cScreensAhead::cQuietMs / cScreensAhead::cStepGapMs) * 2;
    ASSERT_TRUE(WaitUntil([&]() { return connection.mLooks >= looks || mDialog->AreScreensBuiltAhead(); }));
    EXPECT_FALSE(mDialog->AreScreensBuiltAhead()) << "built ahead while connecting";
    EXPECT_FALSE(inMainWidget());

    connection.mState = iConnectionState::cConnected;
    ASSERT_TRUE(WaitUntil([this]() { return mDialog->AreScreensBuiltAhead(); }));
    EXPECT_TRUE(inMainWidget());
    mServices.SetConnectionState(nullptr);
}

TEST_F(DialogBuilding, TheSelectedReturnsFXUnitAndTheProcessingTabsReachTheForms)
{
    static char channels[2];
    auto* fxReturn = reinterpret_cast<cChannel*>(&channels[0]);
    auto* input = reinterpret_cast<cChannel*>(&channels[1]);
    mDialog->SetShortFXUnit([fxReturn](cChannel* channel) { return channel == fxReturn ? 3 : -1; });
    BuildLoggedIn();
    const auto logged = [this](const std::string& call) {
        return std::find(mLog.begin(), mLog.end(), call) != mLog.end();
    };
    mDialog->TFTSwitchStateChanged(TFT_STATE_FX);
    mDialog->ChangeChannel(fxReturn);
    EXPECT_TRUE(logged("FXForm FXUnitSelected 3 main"));

    mDialog->ChangeChannel(input);
    mDialog->TFTSwitchStateChanged(TFT_STATE_PROCESSING);
    ASSERT_EQ(Shown(FORM_POSITION_MAIN), "ProcessingFormHolder");
    mDialog->ChangeProccessingTab(2);
    mDialog->TryToTFTConnectFilter(true);
    EXPECT_TRUE(logged("ProcessingForm ChangeProccessingTab 2"));
    EXPECT_TRUE(logged("ProcessingForm TFTFilter low"));
}

TEST_F(DialogBuilding, TheSurfacesLockStateCoversTheWindow_ASelectionMadeWhileLockedIsAppliedAtUnlock)
{
    cProbeObject identification(SurfaceIdentificationProtocol::cObjectName,
                                SurfaceIdentificationProtocol::cNumberOfParameters);
    BuildLoggedIn();
    ASSERT_NE(mDialog->GetSurfaceLockDriver(), nullptr);
    EXPECT_EQ(mDialog->GetSurfaceLockDriver()->netObjectName(), "System Info Other Surface Lock Name");
    ASSERT_TRUE(WaitUntil([]() {
        Tick();
        return !gSystemBuilder->IsBusy();
    }));
    Settle();
    const UWORD lockParameter = SurfaceIdentificationProtocol::P_SURFACE_LOCK - PARAMETER_BASE;

    identification.SetOwnValue(lockParameter, 0x0101);
    ASSERT_TRUE(WaitUntil([this]() {
        Settle();
        return mDialog->IsSurfaceLocked();
    }));
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), "SurfaceLockFormHolder");
    static char channel;
    auto* selected = reinterpret_cast<cChannel*>(&channel);
    mDialog->ChangeChannel(selected);
    EXPECT_EQ(mDialog->GetCurrentChannel(), nullptr);

    identification.SetOwnValue(lockParameter, 0);
    ASSERT_TRUE(WaitUntil([this]() {
        Settle();
        return !mDialog->IsSurfaceLocked();
    }));
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QString());
    EXPECT_EQ(mDialog->GetCurrentChannel(), selected);
}

TEST_F(DialogBuilding, TheSurfacesHelpAndHomeKeysReachTheWindowsHelp_ASelectionHidesTheHelp)
{
    cProbeObject helpKey("Control Surface Settings Help Switch", 1);
    cProbeObject homeKey(BankSwitcherProtocol::cHomeSwitchName, 1);
    cUIManagerHolder* holder = UIWorld::MakeHolder();
    mServices.SetUIManagerHolder(holder);
    cRecordingScreenSelectKeys keys;
    mDialog->SetScreenSelectKeys(&keys);
    BuildLoggedIn();
    cTouchScreenHelp* help = mDialog->GetHelp();
    cHelpViewer* viewer = mDialog->GetHelpViewer();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(help->GetHomeSwitch(), nullptr);
    EXPECT_EQ(help->GetHelpSwitch()->netObjectName(), "Touchscreen Help Switch");
    EXPECT_EQ(help->GetHomeSwitch()->netObjectName(), "TouchScreen Home Switch");
    // The viewer itself covers nothing.
    EXPECT_TRUE(viewer->isHidden());
    WaitForTheBuilder();

    cHelpBubble* bubble = HelpShownByTheKey(helpKey);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(viewer->mHelpPath.value(0), QStringLiteral("UnifiedScreen"));
    static char channel;
    emit holder->ChannelChanged(reinterpret_cast<cChannel*>(&channel));
    Settle();
    EXPECT_FALSE(bubble->isVisible());

    keys.mRequests.clear();
    homeKey.SetOwnValue(0, 0x0101);
    ASSERT_TRUE(WaitUntil([&keys]() {
        Settle();
        return keys.mDeselections > 0;
    }));
    EXPECT_EQ(keys.mRequests, std::vector<eTFTSwitchStates>{TFT_STATE_PROCESSING});
    EXPECT_EQ(keys.mDeselections, 1);
    mDialog->SetScreenSelectKeys(nullptr);
    mServices.SetUIManagerHolder(nullptr);
    UIWorld::DropHolder();
}

// The help shown stays while a screen the user does not see changes its tab
// (a screen built ahead, hidden in the main widget, opens on its first tab
// as it is built); a tab changed on the screen shown takes it away.
TEST_F(DialogBuilding, ATabChangedOnAHiddenScreenLeavesTheHelpShown_OneOnTheShownScreenHidesIt)
{
    cProbeObject helpKey("Control Surface Settings Help Switch", 1);
    BuildLoggedIn();
    WaitForTheBuilder();
    cHelpBubble* bubble = HelpShownByTheKey(helpKey);
    ASSERT_NE(bubble, nullptr);

    cFontManager* fonts = cFontManager::Instance();
    const sTabWidgetStyle style{QStringLiteral("MAIN"),
                                QStringLiteral("FIRST_TAB"),
                                QStringLiteral("LAST_TAB"),
                                fonts->mWhite12,
                                fonts->mBlack12,
                                fonts->mWhite12,
                                130,
                                6,
                                4,
                                0,
                                1,
                                QStringLiteral("TRANSPARENT_PANE"),
                                2};
    // Served as the program serves the screens it makes.
    mServices.SetGlobalLayer(dynamic_cast<iFormGlobalLayer*>(mDialog.get()));
    auto* screen = new QWidget(mDialog->GetMainWidget());
    cUIServices::Attach(screen, &mServices);
    screen->hide();
    auto* tabs = new cTabWidget(screen);
    tabs->Init(40, 0, &style);
    auto* group = new cTabGroup;
    for (const char* name : {"First", "Second"})
        group->AddTab(QLatin1String(name), new cTabLinkedWidget(tabs));
    tabs->AddTabGroup(group);
    tabs->ShowTabGroup(group);
    tabs->RequestTabChange(UBYTE(1));
    Settle();
    EXPECT_TRUE(bubble->isVisible()) << "a hidden screen's tab took the help away";

    screen->show();
    tabs->RequestTabChange(UBYTE(0));
    Settle();
    EXPECT_FALSE(bubble->isVisible()) << "the shown screen's tab left the help";
    delete screen;
}

TEST_F(DialogBuilding, ThePopupsNameWhatIsHeardAlready_AndATouchOnTheNameCancelsListening)
{
    const cExpectedTraces absentServers(UIWorldAbsentServers::Texts());
    cTemporaryDataRoot root;
    ASSERT_TRUE(root.IsValid());
    // The holder's own user-profile manager serves the window.
    mDialog->SetUserProfileManager(nullptr);
    mProfiles.reset();
    cUIManagerHolder* holder = UIWorld::MakeHolder();
    mServices.SetUIManagerHolder(holder);
    holder->InitialEnquiryComplete("", "");
    cUIListenManager* listen = holder->GetUIListenManager();
    ASSERT_NE(listen, nullptr);
    // A gate listened to before the window has its popups.
    const UBYTE gate[] = {6, 0, 2, 2};
    Post(listen->GetHandle(), cUIListenManager::cSourceMethod, gate, int(sizeof gate));
    Settle();
    ASSERT_EQ(listen->GetSource(0).mPoint, MONITOR_GATE);

    BuildLoggedIn();
    cNotificationPopupManager* popups = mDialog->GetNotificationPopupManager();
    ASSERT_NE(popups, nullptr);
    const auto cached = cNotificationPopupProxy::POPUP_PRIORITY_CACHED;
    ASSERT_TRUE(WaitUntil([popups]() {
        Settle();
        return popups->GetStateName(cached) == QLatin1String("Visible");
    }));
    // Not ticked: it has nothing to do on a tick.
    {
        cTraceCapture traces;
        Tick();
        EXPECT_FALSE(traces.Contains("scanned with no ActionTick"));
    }
    cNotificationPopupWidget* popup = popups->GetPopup(cached);
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->rect().center());
    ASSERT_TRUE(WaitUntil([listen]() {
        Settle();
        return listen->GetSource(0).mPoint == MONITOR_OFF;
    }));
    mDialog.reset();
    mServices.SetUIManagerHolder(nullptr);
    UIWorld::DropHolder();
}

// The main widget and the talkback assignment form of a Unified window at
// scale 1: their names, places and sizes.
TEST_F(DialogBuilding, TheMainWidgetAndTheTalkbackFormsPlace)
{
    mDialog = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_TYPE_UNIFIED, nullptr);
    mDialog->ServeForms(&mForms);
    mDialog->InitialEnquiryComplete();
    QWidget* main = mDialog->GetMainWidget();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->objectName(), QStringLiteral("Main Widget"));
    EXPECT_EQ(main->parentWidget(), mDialog.get());
    EXPECT_EQ(main->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(main->testAttribute(Qt::WA_OpaquePaintEvent));
    auto* talkback = mDialog->findChild<cFormBase*>(QStringLiteral("TalkbackAssignmentForm"));
    ASSERT_NE(talkback, nullptr);
    EXPECT_EQ(talkback->parentWidget(), mDialog.get());
    EXPECT_EQ(talkback->geometry(), QRect(127, 88, 764, 496));
    EXPECT_TRUE(talkback->isHidden());
}
} // namespace DialogBuildingTest

namespace DialogBuildingTest
{
TEST_F(DialogBuilding, TheShownInterfaceHasOneNotificationIconOnTheHoldersFlags_GoneWithTheInterface)
{
    cUIManagerHolder* holder = UIWorld::MakeHolder();
    mServices.SetUIManagerHolder(holder);
    holder->Init();
    cNotificationWidgetState* state = holder->GetNotificationWidgetState();
    ASSERT_NE(state, nullptr);
    cRecordingScreenSelectKeys keys;
    mDialog->SetScreenSelectKeys(&keys);
    BuildLoggedIn();
    ASSERT_NE(mDialog->GetNotificationWidget(), nullptr);
    cColouredWidget* base = mDialog->GetNotificationWidget()->GetBaseWidget();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->parentWidget(), mDialog.get());
    EXPECT_EQ(base->geometry(), QRect(870, 6, 30, 30));
    EXPECT_TRUE(base->isHidden());

    state->NotificationReported();
    ASSERT_TRUE(base->isVisibleTo(mDialog.get()));
    QCoreApplication::processEvents();
    QWidget* touched = mDialog->childAt(885, 21);
    ASSERT_NE(touched, nullptr);
    keys.mRequests.clear();
    QTest::mouseClick(touched, Qt::LeftButton, Qt::NoModifier, touched->mapFrom(mDialog.get(), QPoint(885, 21)));
    EXPECT_EQ(keys.mRequests, std::vector<eTFTSwitchStates>{TFT_STATE_PROCESSING});
    EXPECT_EQ(keys.mDeselections, 1);

    // A logout and the next login show the interface again: still one icon.
    ReportUser(cUIUserProfileManager::cNoUser);
    ReportUser(0);
    EXPECT_EQ(mDialog->findChildren<cColouredWidget*>(QStringLiteral("NotificationBaseWidget")).size(), 1);

    // The interface goes: so does the icon, off the window's layer.
    QPointer<cColouredWidget> gone = mDialog->GetNotificationWidget()->GetBaseWidget();
    mDialog->ShowConnectingToTarvexScreen();
    Settle();
    EXPECT_EQ(mDialog->GetNotificationWidget(), nullptr);
    EXPECT_TRUE(gone.isNull());
    state->ErrorReported();
    mDialog->SetScreenSelectKeys(nullptr);
    mDialog.reset();
    mServices.SetUIManagerHolder(nullptr);
    UIWorld::DropHolder();
}
} // namespace DialogBuildingTest
