// The UI test world the touch screen's fixtures share: what a case finds
// must be what a fresh world at its scaling would give it, whatever the
// cases before it did.

#include "TestSupport/UIWorld.h"
#include "TestSupport/UIWorldHolder.h"
#include "TestSupport/UIWorldQml.h"
#include "TestSupport/UIWorldAbsentServers.h"

#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "Surface/Protocol/ShowFileManagerProtocol.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/Surface/sShowKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
class UIWorldScaling : public ::testing::Test
{
protected:
    void TearDown() override
    {
        UIWorld::LeaveQml();
        cScreenScaling::SetScalingFactor(1.0);
    }
};

// The font styles are made at each case's scaling, again when a case let
// them go itself; the graphics are in place after a case took them down.
TEST_F(UIWorldScaling, FontsAndGraphicsFollowTheCasesScaling)
{
    UIWorld::Enter(1.0);
    const float single = float(cScreenScaling::GetFontScale());
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::GetRunTimePointSizeAdjust(), single);
    EXPECT_NE(gProjectGraphicsFactory, nullptr);

    UIWorld::Enter(1.5);
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::GetRunTimePointSizeAdjust(), 1.5f * single);

    cTouchScreenFontManager::Cleanup();
    UninstallProjectGraphics();
    UIWorld::Enter(1.5);
    EXPECT_NE(cTouchScreenFontManager::Instance(), nullptr);
    EXPECT_NE(gProjectGraphicsFactory, nullptr);
    EXPECT_NE(gProjectSwitchImageFactory, nullptr);
}

// The engine a case at a new scaling finds reads that scaling.
TEST_F(UIWorldScaling, TheQmlEngineIsMadeAgainAtANewScaling)
{
    cScreenScaling::SetScalingFactor(1.0);
    UIWorld::UseQmlEngine();
    const auto scaling = [] {
        return cQQuickWidgetWithOwnContext::GetQmlEngine()
            ->rootContext()
            ->contextProperty(QStringLiteral("_screenScalingFactor"))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(scaling(), 1.0);
    UIWorld::UseQmlEngine();
    EXPECT_DOUBLE_EQ(scaling(), 1.0);

    cScreenScaling::SetScalingFactor(1.5);
    UIWorld::UseQmlEngine();
    EXPECT_DOUBLE_EQ(scaling(), 1.5);
}
// The holder the world keeps between the cases of a suite, on the world's
// own router (the fixture's is not set up).
class UIWorldKeptHolder : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        mAbsentServers = std::make_unique<cExpectedTraces>(UIWorldAbsentServers::Texts());
    }
    void TearDown() override
    {
        UIWorld::LetKeptHolderGo();
        mAbsentServers.reset();
    }
    static cUIManagerHolder* Keep(const sInputConfigurationSettings& input = sInputConfigurationSettings())
    {
        return UIWorld::KeptHolder([] { Tick(); }, sMixerConfigurationSettings::Default(), input);
    }
    static std::vector<std::string> Leave()
    {
        return UIWorld::LeaveKeptHolder([] { Tick(); });
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::unique_ptr<cExpectedTraces> mAbsentServers;
};

// The selection, the forms, the overlay and the real units a case handed
// the holder, and a user's profile a form edited, are put back as made; the
// next case gets the same holder.
TEST_F(UIWorldKeptHolder, WhatIsTheHoldersOwnToSetIsPutBack_TheNextCaseKeepsTheHolder)
{
    cUIManagerHolder* holder = Keep();
    ASSERT_NE(holder->GetChannelManager(), nullptr);
    cChannel* channel = holder->GetChannelManager()->GetChannel(eChannelStripInput, 3);
    ASSERT_NE(channel, nullptr);
    holder->SetCurrentlySelectedChannel(channel);
    holder->SetCurrentMixChannel(channel);
    holder->SetCurrentSpillChannel(channel);
    holder->SetCurrentlySelectedStrip(5, eBank(1), 2);
    QWidget home;
    holder->SetHomeScreen(&home);
    holder->SetNorthWestCornerForm(&home);
    holder->ToggleFPSAnalysis();
    ASSERT_NE(holder->GetFPSWidget(), nullptr);
    cUIUserProfileManager* profiles = holder->GetUIUserProfileManager();
    const cUserProfile made = profiles->GetUserProfile(4);
    cUserProfile edited = made;
    std::strcpy(edited.mName, "Monitor Desk");
    edited.mActive = true;
    profiles->SetUserProfile(4, edited);
    ASSERT_STREQ(profiles->GetUserProfile(4).mName, "Monitor Desk");

    const std::vector<std::string> left = Leave();
    EXPECT_TRUE(left.empty()) << left.front();
    EXPECT_TRUE(UIWorld::HolderKept());
    EXPECT_EQ(Keep(), holder);
    EXPECT_EQ(holder->GetCurrentlySelectedChannel(), nullptr);
    EXPECT_EQ(holder->GetCurrentMixChannel(), nullptr);
    EXPECT_EQ(holder->GetCurrentSpillChannel(), nullptr);
    EXPECT_EQ(holder->GetCurrentlySelectedBank(), eBank(3));
    EXPECT_EQ(holder->GetHomeScreen(), nullptr);
    EXPECT_EQ(holder->GetNorthWestCornerForm(), nullptr);
    EXPECT_EQ(holder->GetFPSWidget(), nullptr);
    EXPECT_TRUE(profiles->GetUserProfile(4) == made);
}

// What the world cannot put back fails the case, each thing named, and the
// next case gets a fresh holder.
TEST_F(UIWorldKeptHolder, WhatACaseLeavesIsNamed_AndTheNextCaseGetsAFreshHolder)
{
    cUIManagerHolder* holder = Keep();
    QObject* child = new QObject(holder);
    child->setObjectName(QStringLiteral("Left Behind"));
    // A link of the holder's that waits for an object nobody makes.
    ParameterLink::Make(
        {{ParameterLink::AtMethod("Nobody Here", PARAMETER_BASE),
          ParameterLink::AtMethod(cUIUserProfileManager::cObjectName, cUIUserProfileManager::M_PERMISSION_BLOCKED),
          false, ParameterLink::cNoSync}},
        0);

    const std::vector<std::string> left = Leave();
    EXPECT_TRUE(Has(left, "holder's child QObject: 1, none when made"));
    EXPECT_TRUE(Has(left, "links waiting for \"Nobody Here\": yes, none when made"));
    EXPECT_EQ(left.size(), 2u);
    EXPECT_FALSE(UIWorld::HolderKept());

    holder = Keep();
    EXPECT_EQ(holder->findChild<QObject*>(QStringLiteral("Left Behind")), nullptr);
    EXPECT_TRUE(Leave().empty());
}

// A link a case made to one of the holder's objects is named while it
// stands; once its driver has gone the object's lists hold what they held
// when made (they keep the room the link took), and the holder is kept.
TEST_F(UIWorldKeptHolder, ALinkToTheHoldersObjectIsNamedWhileItStands_NotOnceItsDriverHasGone)
{
    cUIManagerHolder* holder = Keep();
    auto probe = std::make_unique<cQtSignalSlotSwitchDriver>("UI World Probe", 1, true);
    ParameterLink::Make(
        {{ParameterLink::AtMethod(cUIUserProfileManager::cObjectName, cUIUserProfileManager::M_PERMISSION_BLOCKED),
          ParameterLink::AtMethod("UI World Probe", PARAMETER_BASE), false, ParameterLink::cNoSync}},
        0);
    UIWorld::Settle([] { Tick(); });
    const std::vector<std::string> standing = UIWorld::HolderState(*holder).Differences(UIWorld::Kept().mMade);
    EXPECT_TRUE(
        Has(standing, std::string("object \"") + cUIUserProfileManager::cObjectName +
                          "\": 1 held, subscriptions 1, informers 0, 1 held, subscriptions 0, informers 0 when made"));
    EXPECT_TRUE(Has(standing, "object \"UI World Probe\": 1 held, subscriptions 0, informers 1, none when made"));
    EXPECT_EQ(standing.size(), 2u);

    probe.reset();
    EXPECT_TRUE(Leave().empty());
    EXPECT_EQ(Keep(), holder);
}

// A case on other configurations than the kept holder was made on gets a
// holder made on its own.
TEST_F(UIWorldKeptHolder, ACaseOnOtherConfigurationsGetsAHolderOfItsOwn)
{
    const QPointer<cUIManagerHolder> made = Keep();
    ASSERT_TRUE(Leave().empty());
    sInputConfigurationSettings pairs;
    pairs.mPairIsStereo[16] = 1;
    const QPointer<cUIManagerHolder> onPairs = Keep(pairs);
    EXPECT_TRUE(made.isNull());
    ASSERT_FALSE(onPairs.isNull());
    ASSERT_TRUE(Leave().empty());
    EXPECT_EQ(Keep(pairs), onPairs.data());
}

// A show the client was told of by the show file manager it found is let
// go as the case leaves, and a channel's name and colour the case gave are
// put back as made: the next case keeps the holder.
TEST_F(UIWorldKeptHolder, AShowTheClientWasToldOf_AndAChannelsNewNameAndColour_ArePutBack)
{
    UIWorld::sServers fileManager;
    fileManager.mKind = "a show file manager";
    fileManager.mMake = [] {
        return std::shared_ptr<void>(std::make_shared<cProbeObject>(ShowFileManagerProtocol::cName, 16));
    };
    cUIManagerHolder* holder = UIWorld::KeptHolder([] { Tick(); }, sMixerConfigurationSettings::Default(),
                                                   sInputConfigurationSettings(), fileManager);
    cShowManagerClient* shows = holder->GetShowManagerClient();
    ASSERT_TRUE(shows->HasFoundShowFileManager());
    cKVNetMessage told;
    sShowKey(QStringLiteral("Matinee"), eShowLocationUser, 12, QStringLiteral("today"))
        .PutShowKeyInMessage(told, ShowFileManagerProtocol::sNumbers::eShowAdded);
    Post(shows->GetHandle(), told.mMethod, told.Data(), told.mLength);
    Pump();
    ASSERT_EQ(shows->GetShowsList(eShowLocationUser)->size(), 1);
    const std::vector<std::string> left = Leave();
    ASSERT_TRUE(left.empty()) << left.front();
    EXPECT_EQ(UIWorld::KeptHolder([] { Tick(); }, sMixerConfigurationSettings::Default(), sInputConfigurationSettings(),
                                  fileManager),
              holder);
    EXPECT_TRUE(shows->GetShowsList(eShowLocationUser)->isEmpty());

    cUINameColourManager* names = holder->GetUINameColourManager();
    names->SetName(sChannelStripKey(eChannelStripInput, 2), QStringLiteral("Snare"));
    names->SetColour(sChannelStripKey(eChannelStripDCA, 1), eLCDBacklightColours(5));
    const std::vector<std::string> renamed = Leave();
    ASSERT_TRUE(renamed.empty()) << renamed.front();
    EXPECT_EQ(names->GetName(eChannelStripInput, 2), QStringLiteral("NoName"));
    EXPECT_EQ(names->GetLCDBacklightColour(eChannelStripDCA, 1), eLCDBacklightColours(0));
    EXPECT_EQ(UIWorld::KeptHolder([] { Tick(); }, sMixerConfigurationSettings::Default(), sInputConfigurationSettings(),
                                  fileManager),
              holder);
}

// The servers a world hands are made once with the holder, before it; what
// they were sent is put back, and a case that changed them has the holder
// and the servers go unnamed. Other servers, or none, get a holder of their own.
TEST_F(UIWorldKeptHolder, ServersAreKeptWithTheHolder_AChangeToThemLetsBothGoUnnamed)
{
    int made = 0;
    UIWorld::sServers servers;
    servers.mKind = "a test server";
    servers.mMake = [&made] {
        ++made;
        return std::shared_ptr<void>(std::make_shared<cProbeObject>("UI World Server", 2));
    };
    servers.mPutBack = [](void* server) { static_cast<cProbeObject*>(server)->ClearReceived(); };
    servers.mState = [](const void* server, std::map<std::string, std::string>& entries) {
        entries["server's value"] = std::to_string(static_cast<const cProbeObject*>(server)->Value(0));
    };
    const auto keep = [&servers] {
        return UIWorld::KeptHolder([] { Tick(); }, sMixerConfigurationSettings::Default(),
                                   sInputConfigurationSettings(), servers);
    };
    const QPointer<cUIManagerHolder> holder = keep();
    cProbeObject* server = UIWorld::KeptServers<cProbeObject>();
    ASSERT_NE(server, nullptr);
    EXPECT_TRUE(server->IsRegistered());
    Post(server->GetHandle(), PARAMETER_BASE + 1);
    Pump();
    ASSERT_FALSE(server->Received().empty());
    EXPECT_TRUE(Leave().empty());
    EXPECT_TRUE(server->Received().empty());
    EXPECT_EQ(keep(), holder.data());
    EXPECT_EQ(UIWorld::KeptServers<cProbeObject>(), server);

    server->SetOwnValue(0, 7);
    EXPECT_TRUE(Leave().empty());
    EXPECT_FALSE(UIWorld::HolderKept());
    EXPECT_TRUE(holder.isNull());
    keep();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(UIWorld::KeptServers<cProbeObject>()->Value(0), 0);
    ASSERT_TRUE(Leave().empty());

    // A holder asked for without those servers is another one: the kept one
    // has gone (its address may well be the new one's).
    const QPointer<cUIManagerHolder> withServers = keep();
    EXPECT_NE(Keep(), nullptr);
    EXPECT_TRUE(withServers.isNull());
    EXPECT_EQ(UIWorld::KeptServers<cProbeObject>(), nullptr);
}

// A holder handed on as a suite ends is the next suite's when it takes it
// over; when the next suite does not, it goes as that suite's first case
// starts.
TEST_F(UIWorldKeptHolder, AHolderHandedOnIsTheNextSuitesOrGoesAsAnotherSuitesFirstCaseStarts)
{
    cUIManagerHolder* holder = Keep();
    ASSERT_TRUE(Leave().empty());
    UIWorld::HandOnKeptHolder();
    UIWorld::TakeOverKeptHolder();
    UIWorld::cHandedOnHolderListener listener;
    listener.OnTestStart(*::testing::UnitTest::GetInstance()->current_test_info());
    EXPECT_EQ(Keep(), holder);
    ASSERT_TRUE(Leave().empty());

    UIWorld::HandOnKeptHolder();
    listener.OnTestStart(*::testing::UnitTest::GetInstance()->current_test_info());
    EXPECT_FALSE(UIWorld::HolderKept());
    EXPECT_EQ(gRegistryRouter, nullptr);
}
} // namespace
