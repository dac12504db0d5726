// The shell's services object answers for the user's permissions with the
// holder's user-profile manager, and for the scenes with the holder's scene
// client, while no other source is set; it hands out the holder's channels,
// whose signals reach what connects to them, and the styles set on it, else
// the process's own, to everything inside the forms it is attached to. Every
// narrow entry the holder implements is the holder once it is handed over,
// and the forms connect their listen highlights to the holder's listen
// manager.

#include "TestSupport/UIWorldHolder.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QCoreApplication>
#include <QObject>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
class TouchScreenServices : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
    }
    void TearDown() override
    {
        UIWorld::DropHolder();
        cRouterFixture::TearDown();
    }
};

// The process's styles, but no graphics: what a form asks of it shows.
class cStandInStyles : public cProcessStyles
{
public:
    cGraphicsFactory* Graphics() const override { return nullptr; }
};
} // namespace

TEST_F(TouchScreenServices, PermissionsComeFromTheHoldersManagerUntilASourceIsSet)
{
    cTouchScreenServices services;
    EXPECT_EQ(services.GetUserPermissions(), nullptr);
    cUIManagerHolder* holder = UIWorld::MakeHolder();
    services.SetUIManagerHolder(holder);
    // No manager before the units have answered.
    EXPECT_EQ(services.GetUserPermissions(), nullptr);

    holder->InitialEnquiryComplete("", "");
    cUIUserProfileManager* manager = holder->GetUIUserProfileManager();
    ASSERT_NE(manager, nullptr);
    iUIUserPermissions* view = services.GetUserPermissions();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SignalSource(), manager);
    EXPECT_EQ(view->GetCurrentUserPermission(eUserPermissionPreamp),
              manager->GetCurrentUserPermission(eUserPermissionPreamp));
    EXPECT_EQ(services.GetUserPermissions(), view);

    // A source set on the services wins, and what a form holds finds it.
    UIWorld::cStandInPermissions standIn;
    services.SetUserPermissions(&standIn);
    QObject form;
    QObject control(&form);
    cUIServices::Attach(&form, &services);
    EXPECT_EQ(cUIServices::UserPermissionsFor(&control), &standIn);
    services.SetUserPermissions(nullptr);
    EXPECT_EQ(cUIServices::UserPermissionsFor(&control), view);
}

TEST_F(TouchScreenServices, ScenesComeFromTheHoldersSceneClientUntilAClientIsSet)
{
    cTouchScreenServices services;
    EXPECT_EQ(services.GetSceneClient(), nullptr);
    cUIManagerHolder* holder = UIWorld::MakeHolder();
    services.SetUIManagerHolder(holder);
    holder->InitialEnquiryComplete("", "");
    cSceneManagerIntermediateClient* client = holder->GetSceneManagerIntermediateClient();
    ASSERT_NE(client, nullptr);
    iUISceneClient* view = services.GetSceneClient();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(services.GetSceneClient(), view);
    EXPECT_EQ(view->GetPreviewModeStatus(), client->GetPreviewMode());
    EXPECT_EQ(view->GetRemoteSceneUpdateStatus(), iUISceneClient::cNoRemoteSceneUpdate);
    EXPECT_EQ(view->GetLastSceneRecalled(), client->GetLastSceneRecalled());
    EXPECT_EQ(view->GetSceneName(3), client->DedodUriData().GetSceneName(3));

    // The client's news reaches what listens to the view.
    QSignalSpy headers(view, &iUISceneClient::SceneHeaderChanged);
    QSignalSpy preview(view, &iUISceneClient::PreviewModeStatusChangedSignal);
    Q_EMIT client->SceneHeaderChanged(UWORD(7));
    Q_EMIT client->PreviewModeStatusChangedSignal(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(headers.count(), 1);
    EXPECT_EQ(headers.at(0).at(0).value<UWORD>(), 7);
    EXPECT_EQ(preview.count(), 1);

    // A client set on the services wins.
    UIWorld::cStandInSceneClient standIn;
    services.SetSceneClient(&standIn);
    EXPECT_EQ(services.GetSceneClient(), &standIn);
    services.SetSceneClient(nullptr);
    EXPECT_EQ(services.GetSceneClient(), view);
}

TEST_F(TouchScreenServices, StylesAreTheOnesSetElseTheProcesssOwn)
{
    cTouchScreenServices services;
    const iUIStyles& own = cTouchScreenServices::ProcessStyles();
    EXPECT_EQ(&services.GetStyles(), &own);

    QObject form;
    QObject control(&form);
    QObject elsewhere;
    cUIServices::Attach(&form, &services);
    EXPECT_EQ(&cTouchScreenServices::StylesFor(&control), &own);

    cStandInStyles standIn;
    services.SetStyles(&standIn);
    EXPECT_EQ(&services.GetStyles(), &standIn);
    EXPECT_EQ(&cTouchScreenServices::StylesFor(&control), &standIn);
    EXPECT_EQ(cTouchScreenServices::StylesFor(&control).Graphics(), nullptr);
    // Outside any form: the process's.
    EXPECT_EQ(&cTouchScreenServices::StylesFor(&elsewhere), &own);
    EXPECT_EQ(&cTouchScreenServices::StylesFor(nullptr), &own);
    services.SetStyles(nullptr);
    EXPECT_EQ(&cTouchScreenServices::StylesFor(&control), &own);
}

TEST_F(TouchScreenServices, ChannelsAreTheHoldersAndItsSignalsReachTheirListeners)
{
    cTouchScreenServices services;
    EXPECT_EQ(services.GetChannels(), nullptr);
    cUIManagerHolder* holder = UIWorld::MakeHolder();
    services.SetUIManagerHolder(holder);
    iUIChannels* channels = services.GetChannels();
    ASSERT_EQ(channels, holder);
    holder->InitialEnquiryComplete("", "");
    ASSERT_NE(channels->GetChannelManager(), nullptr);
    EXPECT_EQ(channels->GetChannelManager(), holder->GetChannelManager());

    QSignalSpy selected(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged);
    QSignalSpy mix(channels->ChannelSignals(), &cUIChannelSignals::MixChannelChanged);
    QSignalSpy configuration(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged);
    cChannel* first = holder->GetChannelManager()->GetAllInputChannels().value(0);
    ASSERT_NE(first, nullptr);
    holder->SetCurrentlySelectedChannel(first);
    holder->SetCurrentMixChannel(first);
    holder->NewMixerConfiguration();
    QCoreApplication::processEvents();
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<cChannel*>(), first);
    EXPECT_EQ(mix.count(), 1);
    EXPECT_EQ(configuration.count(), 1);
    // The new configuration forgot the selection.
    EXPECT_EQ(channels->GetCurrentlySelectedChannel(), nullptr);

    // Channels set on the services win.
    UIWorld::cStandInChannels standIn;
    services.SetChannels(&standIn);
    EXPECT_EQ(services.GetChannels(), &standIn);
}

TEST_F(TouchScreenServices, EveryNarrowEntryIsTheHolderOnceHandedOver)
{
    cTouchScreenServices services;
    cUIManagerHolder* holder = UIWorld::MakeHolder();
    services.SetUIManagerHolder(holder);
    EXPECT_EQ(services.GetChannels(), holder);
    EXPECT_EQ(services.GetSockets(), holder);
    EXPECT_EQ(services.GetFXRackSource(), holder);
    EXPECT_EQ(services.GetBankSwitcher(), holder);
    EXPECT_EQ(services.GetIPControllers(), holder);
    EXPECT_EQ(services.GetUserProfiles(), holder);
    EXPECT_EQ(services.GetPreferences(), holder);
    EXPECT_EQ(services.GetNamesAndColours(), holder);
    EXPECT_EQ(services.GetSendReceivePoints(), holder);
    EXPECT_EQ(services.GetImages(), holder);
    EXPECT_EQ(services.GetNotifications(), holder);
    EXPECT_EQ(services.GetMemory(), holder);
    EXPECT_EQ(services.GetSurfaceControls(), holder);
    EXPECT_EQ(services.GetSystemStatus(), holder);
    EXPECT_EQ(services.GetMixModel(), holder);
    EXPECT_EQ(services.GetShellForms(), holder);
    ASSERT_NE(services.GetSystemStatus(), nullptr);
    QSignalSpy counters(services.GetSystemStatus()->UnitSignals(),
                        &cUIUnitSignals::TarvexNetworkConnectionCounterChanged);
    holder->SetTarvexNetworkConnectionCounter(nullptr);
    EXPECT_EQ(counters.count(), 1);
}

TEST_F(TouchScreenServices, ListenHighlightsReachTheHoldersListenManagerUntilOneIsSet)
{
    cTouchScreenServices services;
    cUIManagerHolder* holder = UIWorld::MakeHolder();
    services.SetUIManagerHolder(holder);
    EXPECT_EQ(services.GetListenManager(), nullptr);
    holder->InitialEnquiryComplete("", "");
    cUIListenManager* listen = holder->GetUIListenManager();
    ASSERT_NE(listen, nullptr);
    EXPECT_EQ(services.GetListenManager(), listen);
    // A highlight inside a form that looks for it by itself finds the same.
    QWidget form;
    cUIServices::Attach(&form, &services);
    QWidget highlight(&form);
    EXPECT_EQ(cUIServices::ListenManagerFor(&highlight), listen);

    // A manager set on the services wins.
    UIWorld::cStandInListen standIn;
    services.SetListenManager(&standIn);
    EXPECT_EQ(services.GetListenManager(), &standIn);
    EXPECT_EQ(cUIServices::ListenManagerFor(&highlight), &standIn);
}
