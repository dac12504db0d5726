#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include "TestSupport/cLinkCommandRecorder.h"
#include "DedodUri/Protocol/IPCtlrLCDScreenProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolderFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/DCA/cMultiChannelDCADriverHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cVirtualSoundCheckRangeNetObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Services/cDateTimeNTPClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMCommon/cDravexStatusManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/cFPSWidget.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using UIManagerHolderTest = cUIManagerHolderFixture;

namespace
{
// How many ticks the builder seeks a name on a unit that is not there.
constexpr int cNoUnitGiveUpTicks = 2;
} // namespace

TEST_F(UIManagerHolderTest, BuildsItsManagersOnceBehindTheUnitsPrefixes)
{
    EXPECT_EQ(cUIManagerHolder::Instance(), nullptr);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    EXPECT_EQ(cUIManagerHolder::Instance(), holder);
    EXPECT_EQ(holder->objectName(), QStringLiteral("UIManagerHolder"));
    EXPECT_EQ(holder->GetUIUserProfileManager(), nullptr);

    cLinkCommandRecorder recorder;
    holder->InitialEnquiryComplete("rack/", "desk/");
    ASSERT_NE(holder->GetUIUserProfileManager(), nullptr);
    ASSERT_NE(holder->GetShowManagerClient(), nullptr);
    ASSERT_NE(holder->GetUIOptionCardManager(), nullptr);
    EXPECT_TRUE(holder->GetUIUserProfileManager()->IsRegistered());
    const std::vector<std::string> lines = recorder.Lines();
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(
        has("rack/User Profile Manager 0x1000 -> UI User Profile Manager 0x1002 sync 1 remove 0 bidirectional 1"));
    EXPECT_TRUE(has("desk/Show File Manager 0x1001 -> Show Manager Client 0x1001 sync 0 remove 0 bidirectional 0"));
    EXPECT_TRUE(has(
        "desk/Surface Option Card Discovery 0x1000 -> UI Option Card Manager 0x1000 sync 1 remove 0 bidirectional 0"));

    cUIUserProfileManager* first = holder->GetUIUserProfileManager();
    holder->InitialEnquiryComplete("", "");
    EXPECT_EQ(holder->GetUIUserProfileManager(), first);

    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(cUIManagerHolder::Instance(), nullptr);
    // The names are free again for the next turn's holder.
    cUIManagerHolder::CreateInstance()->InitialEnquiryComplete("", "");
    EXPECT_TRUE(cUIManagerHolder::Instance()->GetShowManagerClient()->IsRegistered());
}

// Every object is built in its fixed order under its own name: the date and
// time client first, then the name and colour manager (the points listen to
// it), ..., the point manager links its tables once the owners of points
// exist, and the option-card manager comes after them.
TEST_F(UIManagerHolderTest, BuildsItsObjectsInTheirOrderUnderTheirNames)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    cLinkCommandRecorder recorder;
    holder->InitialEnquiryComplete(sUnitAddress{"rack/", 3}, sUnitAddress{"desk/", 4});
    const std::vector<std::string> lines = recorder.Lines();
    std::vector<std::string> order;
    for (const std::string& line : lines)
    {
        std::string destination = line.substr(line.find(" -> ") + 4);
        destination.resize(destination.find(" 0x"));
        if (destination.rfind("Channel ", 0) == 0 && destination.find(" Virtual Input") != std::string::npos)
            destination = "(channels)";
        if (destination.rfind("Param Binding ", 0) == 0)
            destination = "(sockets)";
        if (order.empty() || order.back() != destination)
            order.push_back(destination);
    }
    EXPECT_EQ(
        order,
        (std::vector<std::string>{
            "Touch ScreenDate Time NTP Client", "UI Name Colour Manager", "UI Custom Rotary Manager",
            "UI Surface Soft Control Manager", "IPCtlr DedodUri Status Manager", "IPCtlr Surface Status Manager",
            "UI User Profile Manager", "Preferences Manager Client", "Library Manager Client", "Show Manager Client",
            // The scene client's data objects, the client, the surface's controller
            // and the client again.
            "Client DedodUri Scene Manager Intermediate Data", "Client Surface Scene Manager Intermediate Data",
            "Scene Manager Intermediate Client", "desk/Scene Manager Intermediate", "Scene Manager Intermediate Client",
            "Scene Import Manager Client", "TouchScreen Setup Switch Manager", "UI Copy Paste Reset Status",
            "desk/Copy Paste Reset Manager", "TouchScreen Listen Manager", "Quick Name Manager Client",
            "Custom Metering Manager Client Name", "TouchScreen Surface Status Manager",
            "TouchScreen DedodUri Status Manager", "Rozodid AvoviRuved Range", "(channels)", "(sockets)",
            "Audio Send Receive Point Manager", "UI Channel Select Listener", "UI Option Card Manager"}));
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(
        "rack/Date Time Manager 0x1000 -> Touch ScreenDate Time NTP Client 0x1000 sync 0 remove 0 bidirectional 0"));
    EXPECT_TRUE(has("desk/Surface Dravex NetObject 0x1015 -> TouchScreen Surface Status Manager 0x1000 sync 255 "
                    "remove 0 bidirectional 0"));
    EXPECT_TRUE(has("rack/Dedoduri Dravex NetObject 0x1016 -> TouchScreen DedodUri Status Manager 0x1001 sync 255 "
                    "remove 0 bidirectional 0"));
    EXPECT_TRUE(has("desk/Surface Switch Manager 0x1000 -> TouchScreen Setup Switch Manager 0x1000 sync 0 remove 0 "
                    "bidirectional 1"));
    EXPECT_TRUE(has("rack/Monitor Manager 0x1001 -> TouchScreen Listen Manager 0x1001 sync 1 remove 0 "
                    "bidirectional 1"));
    EXPECT_TRUE(has("rack/Channel Mapper 0x1149 -> Audio Send Receive Point Manager 0x101D sync 1 remove 0 "
                    "bidirectional 1"));
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("-> UI Name Colour Manager") != std::string::npos; }),
              1056);
    ASSERT_NE(holder->GetDateTimeNTPClient(), nullptr);
    EXPECT_STREQ(holder->GetDateTimeNTPClient()->GetName(), "Touch ScreenDate Time NTP Client");
    EXPECT_STREQ(holder->GetSurfaceExpanderStatusManager()->GetName(), "TouchScreen Surface Status Manager");
    EXPECT_STREQ(holder->GetDedodUriExpanderStatusManager()->GetName(), "TouchScreen DedodUri Status Manager");
    ASSERT_NE(holder->GetPreferencesManagerClient(), nullptr);
    ASSERT_NE(holder->GetNotificationPopupProxy(), nullptr);
}

// The virtual sound check's range object is the holder's, linked to the
// engine's channel mapper; its sockets and channels ask it and hear it move:
// the virtual sound-check socket in range, and the input it feeds with its
// switch on, are active, and neither is once the range leaves them.
TEST_F(UIManagerHolderTest, TheSocketsAndChannelsFollowTheVirtualSoundCheckRange)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    cLinkCommandRecorder recorder;
    holder->InitialEnquiryComplete("rack/", "desk/");
    cVirtualSoundCheckRangeNetObject* range = holder->GetVirtualSoundCheckRangeNetObject();
    ASSERT_NE(range, nullptr);
    EXPECT_STREQ(range->GetName(), "Rozodid AvoviRuved Range");
    const std::vector<std::string> lines = recorder.Lines();
    for (const char* link : {"rack/Channel Mapper 0x1002 -> Rozodid AvoviRuved Range 0x1000 sync 1 remove 0 "
                             "bidirectional 1",
                             "rack/Channel Mapper 0x1003 -> Rozodid AvoviRuved Range 0x1001 sync 1 remove 0 "
                             "bidirectional 1"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), link), lines.end()) << link;

    cSocket* played =
        holder->GetSocketModel()->GetSocketManager()->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK).value(2);
    ASSERT_NE(played, nullptr);
    cChannel* input = holder->GetChannelManager()->GetChannel(eChannelStripInput, 4);
    ASSERT_NE(input, nullptr);
    holder->GetAudioSendReceivePointManager()->PerformTaskSetTargetToHaveSource(eAudioTargetInputVirtualSource, 4,
                                                                                eAudioSourceVirtualSoundCheck, 2);
    input->setVirtualInputActive(true);
    // The whole range at first.
    EXPECT_TRUE(played->virtualInputActive());
    EXPECT_TRUE(input->virtualInputActive());

    QSignalSpy socketChanges(played, &cSocket::virtualInputActiveChanged);
    QSignalSpy channelChanges(input, &cChannel::virtualInputActiveChanged);
    const auto post = [range](UWORD method, UWORD value) {
        const UBYTE word[] = {UBYTE(value >> 8), UBYTE(value)};
        Post(range->GetHandle(), method, word, 2);
        Pump();
        QCoreApplication::processEvents();
    };
    post(4096, 4); // sockets 4 to 128: index 3 onwards
    EXPECT_FALSE(played->virtualInputActive());
    EXPECT_FALSE(input->virtualInputActive());
    EXPECT_EQ(socketChanges.count(), 1);
    EXPECT_GE(channelChanges.count(), 1);
    post(4096, 1);
    post(4097, 3); // sockets 1 to 3: indices 0 to 2
    EXPECT_TRUE(played->virtualInputActive());
    EXPECT_TRUE(input->virtualInputActive());
    post(4097, 2);
    EXPECT_FALSE(played->virtualInputActive());
    EXPECT_FALSE(input->virtualInputActive());
    EXPECT_EQ(socketChanges.count(), 4);
}

// A prefix that is not a unit's host name and slash is traced, and nothing
// is linked behind it: no clock and no expander status from a wrong unit.
TEST_F(UIManagerHolderTest, APrefixThatIsNotAUnitsLinksNoClockAndNoExpanders)
{
    cTraceCapture capture(false);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    cLinkCommandRecorder recorder;
    holder->InitialEnquiryComplete(sUnitAddress{"a-rack-name-far-too-long/", 3},
                                   sUnitAddress{"a-desk-name-far-too-long/", 4});
    for (const std::string& line : recorder.Lines())
    {
        EXPECT_EQ(line.find("Date Time Manager"), std::string::npos) << line;
        EXPECT_EQ(line.find("Dravex NetObject"), std::string::npos) << line;
    }
    EXPECT_EQ(holder->GetDateTimeNTPClient(), nullptr);
    EXPECT_TRUE(capture.Contains("Touch ScreenDate Time NTP Client not built"));
}

// The two popup looks; only applications with a scene safes model make them
// pressable.
TEST_F(UIManagerHolderTest, ThePopupLooksFollowTheApplicationType)
{
    for (eAppType type : {APP_TYPE_VANTOR, APP_TYPE_UNIFIED, APP_TYPE_SETTINGS, APP_TYPE_PROCESSING, APP_TYPE_EXTERNAL})
    {
        cUIManagerHolder::SetApplicationType(type);
        cUIManagerHolder::CreateInstance()->InitialEnquiryComplete("", "");
        const cUIManagerHolder* holder = cUIManagerHolder::Instance();
        const bool withSafes = type != APP_TYPE_PROCESSING && type != APP_TYPE_EXTERNAL;
        ASSERT_NE(holder->GetPreviewLook(), nullptr);
        EXPECT_EQ(holder->GetPreviewLook()->mTaskType, 8);
        EXPECT_EQ(holder->GetPreviewLook()->mColour, QColor(250, 60, 60, 255));
        EXPECT_EQ(holder->GetPreviewLook()->mIconStyle, QStringLiteral("PREVIEW"));
        EXPECT_EQ(holder->GetUpdatingLook()->mTaskType, 7);
        EXPECT_EQ(holder->GetUpdatingLook()->mColour, QColor(255, 180, 50, 255));
        EXPECT_EQ(holder->GetUpdatingLook()->mIconStyle, QStringLiteral("UPDATING"));
        EXPECT_TRUE(holder->GetPreviewLook()->mAnimateIcon && holder->GetUpdatingLook()->mAnimateIcon);
        EXPECT_EQ(holder->GetPreviewLook()->mPressable, withSafes) << type;
        EXPECT_EQ(holder->GetUpdatingLook()->mPressable, withSafes) << type;
        cUIManagerHolder::DeleteInstance();
    }
    cUIManagerHolder::SetApplicationType(APP_TYPE_VANTOR);
}

namespace
{
using cHolderConfiguration = cTestConfigurationSource;
} // namespace

// The channels are built before the patch tables are linked, name the
// engine's objects behind its prefix and follow its new configurations.
TEST_F(UIManagerHolderTest, BuildsTheChannelsBeforeTheTableLinksAndPassesConfigurationsOn)
{
    cHolderConfiguration configuration;
    cProjectUIUtility::SetConfigurationSource(&configuration);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    cLinkCommandRecorder recorder;
    holder->InitialEnquiryComplete(sUnitAddress{"rack/", 3}, sUnitAddress{"desk/", 4});
    ASSERT_NE(holder->GetChannelManager(), nullptr);
    const std::vector<std::string> lines = recorder.Lines();
    const auto at = [&](const std::string& start) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.rfind(start, 0) == 0; }) -
               lines.begin();
    };
    EXPECT_LT(at("rack/Virtual Sound Check Input Channel 01 - Intermediate 0x1000 -> Channel 1 Virtual Input"),
              at("rack/Channel Mapper 0x1149 -> Audio Send Receive Point Manager"));
    cChannel* input1 = holder->GetChannelManager()->GetChannel(eChannelStripInput, 0);
    EXPECT_STREQ(input1->GetMixerName(), "rack/Input Mixer");

    // The proxies follow the channels' configuration.
    ASSERT_NE(holder->GetChannelProxyManager(), nullptr);
    EXPECT_EQ(holder->GetChannelProxyManager()->GetProxies(eChannelStripMonoGroup).GetCount(), 10);

    configuration.mMixer.mNumberOfMonoGroups = 12;
    holder->NewMixerConfiguration();
    EXPECT_EQ(holder->GetChannelManager()->GetAllMixOutputChannels()[11]->GetChannelStripKey(),
              sChannelStripKey(eChannelStripMonoGroup, 11));
    const cChannelProxy* group12 = holder->GetChannelProxyManager()->GetProxies(eChannelStripMonoGroup).GetProxy(11);
    ASSERT_NE(group12, nullptr);
    EXPECT_EQ(group12->GetChannel(), holder->GetChannelManager()->GetAllMixOutputChannels()[11]);
    configuration.mInput.mPairIsStereo[0] = 1;
    holder->NewInputConfiguration();
    EXPECT_TRUE(input1->IsStereo());
    cUIManagerHolder::DeleteInstance();
    cProjectUIUtility::SetConfigurationSource(nullptr);
}

// The DCA memberships are built last, on the holder's channels and the
// engine's mixers; configuration changes reach them queued, on the holder's
// own signals, once everything else has heard of them (a show recall's mixer
// change rebuilds nothing); they go before the channels.
TEST_F(UIManagerHolderTest, BuildsTheDCAMembershipsOnItsChannels_PassesChangesOn_DeletesThemFirst)
{
    cHolderConfiguration configuration;
    cProjectUIUtility::SetConfigurationSource(&configuration);
    struct sSourceReset
    {
        ~sSourceReset()
        {
            cUIManagerHolder::DeleteInstance();
            cProjectUIUtility::SetConfigurationSource(nullptr);
        }
    } sourceReset;
    // No unit answers here: the builder gives up each of their names after
    // a few ticks, as it would once a unit said it has none, so that each
    // rebuild goes ahead when the builder is idle, not at its wait's limit.
    gSystemBuilder->SetTickLimits(cSystemBuilder::cDefaultLocalResendTicks, cNoUnitGiveUpTicks);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->Init();
    EXPECT_EQ(holder->GetMultiChannelDCADriverHolder(), nullptr);
    holder->InitialEnquiryComplete(sUnitAddress{"rack/", 3}, sUnitAddress{"desk/", 4});
    QPointer<cMultiChannelDCADriverHolder> dca = holder->GetMultiChannelDCADriverHolder();
    ASSERT_FALSE(dca.isNull());
    // The builder works on ticks; the holder's own wait ends by 10 s. What
    // the holder said is delivered first.
    const auto settled = [&] {
        QCoreApplication::sendPostedEvents();
        return WaitUntil([&] {
            Tick();
            return !dca->IsRebuilding();
        });
    };
    ASSERT_TRUE(settled());
    cChannel* input1 = holder->GetChannelManager()->GetChannel(eChannelStripInput, 0);
    ASSERT_FALSE(dca->GetRelevantChannels().isEmpty());
    EXPECT_EQ(dca->GetRelevantChannels().front(), input1);

    cLinkCommandRecorder recorder;
    dca->CreateDriversOnDemand(2);
    ASSERT_TRUE(dca->IsFilled(2));
    const std::vector<std::string> lines = recorder.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("rack/Input Mixer ", 0) == 0 &&
               line.find("-> MultiChannel DCA Member 2 0 ") != std::string::npos;
    })) << (lines.empty() ? std::string("no links") : lines.front());

    QSignalSpy resyncs(dca.data(), &cMultiChannelDCADriverHolder::ResyncRequired);
    configuration.mMixer.mNumberOfMonoGroups = 12;
    holder->NewMixerConfiguration(true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(resyncs.count(), 0);
    EXPECT_TRUE(dca->IsFilled(2));
    // Changes that are not show recalls, told while the builder is idle, as
    // a user's new configuration is at rest: the channels are told first,
    // and none of them changes once the memberships have heard of it (they
    // start rebuilding, or have rebuilt, on the channels as they were).
    int changedAfterTheMemberships = 0;
    QObject watching;
    // Nor have the memberships heard of it when the holder says so, last.
    int resyncsBefore = 0;
    int heardBeforeTheHolderSaidSo = 0;
    const auto heard = [&] {
        heardBeforeTheHolderSaidSo += dca->IsRebuilding() || resyncs.count() > resyncsBefore ? 1 : 0;
    };
    QObject::connect(holder, &cUIManagerHolder::MixerConfigurationChanged, &watching, heard);
    QObject::connect(holder, &cUIManagerHolder::InputConfigurationChanged, &watching, heard);
    const auto watch = [&](cChannel* channel, auto signal) {
        QObject::connect(channel, signal, &watching, [&, told = resyncs.count()] {
            changedAfterTheMemberships += dca->IsRebuilding() || resyncs.count() > told ? 1 : 0;
        });
    };
    const auto builderIdle = [] {
        return WaitUntil([] {
            Tick();
            return !gSystemBuilder->IsBusy();
        });
    };
    ASSERT_TRUE(builderIdle());
    configuration.mMixer.mNumberOfMonoGroups = 14;
    for (cChannel* mix : holder->GetChannelManager()->GetAllMixOutputChannels())
        watch(mix, &cChannel::ChannelStripKeyChanged);
    resyncsBefore = resyncs.count();
    heardBeforeTheHolderSaidSo = 0;
    holder->NewMixerConfiguration();
    EXPECT_EQ(changedAfterTheMemberships, 0);
    EXPECT_EQ(heardBeforeTheHolderSaidSo, 0);
    ASSERT_TRUE(settled());
    EXPECT_EQ(resyncs.count(), 1);
    EXPECT_FALSE(dca->IsFilled(2));
    // The rebuilt list holds the new channels.
    EXPECT_TRUE(dca->GetRelevantChannels().contains(holder->GetChannelManager()->GetAllMixOutputChannels()[11]));
    ASSERT_TRUE(builderIdle());
    configuration.mInput.mPairIsStereo[0] = 1;
    watch(input1, &cChannel::StereoChanged);
    resyncsBefore = resyncs.count();
    heardBeforeTheHolderSaidSo = 0;
    holder->NewInputConfiguration();
    EXPECT_EQ(changedAfterTheMemberships, 0);
    EXPECT_EQ(heardBeforeTheHolderSaidSo, 0);
    EXPECT_TRUE(input1->IsStereo());
    ASSERT_TRUE(settled());
    EXPECT_EQ(resyncs.count(), 2);

    bool channelsStillThere = false;
    QObject listening;
    QObject::connect(dca.data(), &QObject::destroyed, &listening,
                     [&] { channelsStillThere = holder->GetChannelManager() != nullptr; });
    cUIManagerHolder::DeleteInstance();
    EXPECT_TRUE(dca.isNull());
    EXPECT_TRUE(channelsStillThere);
}

// The points it builds word their texts and follow the names it holds.
TEST_F(UIManagerHolderTest, ThePointsItBuildsCarryTheirTextsAndFollowItsNames)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->InitialEnquiryComplete("", "");
    cAudioSendPoint* group = holder->GetAudioSendReceivePointManager()->GetSendPoint(eAudioSourceMonoGroupOutput, 0);
    EXPECT_EQ(group->GetShortDescription(), QStringLiteral("Grp 1"));
    holder->GetUINameColourManager()->SetName(sChannelStripKey(eChannelStripMonoGroup, 0), QStringLiteral("Vox"));
    EXPECT_EQ(group->GetDescription(), QStringLiteral("Group Out, Vox"));
    EXPECT_EQ(group->GetParentBasedName(), QStringLiteral("Vox - Grp"));
}

namespace
{
std::string Label(const cChannel* channel)
{
    return channel ? "in " + std::to_string(channel->GetChannelStripTypeNumber()) : "none";
}

// Records the holder's selection and configuration signals in one list.
struct sHolderSignals
{
    explicit sHolderSignals(cUIManagerHolder* holder)
    {
        QObject::connect(holder, &cUIManagerHolder::ChannelManagerAboutToChange, &mListening,
                         [this]() { mHeard.push_back("about"); });
        QObject::connect(holder, &cUIManagerHolder::ChannelChanged, &mListening,
                         [this](cChannel* channel) { mHeard.push_back(Label(channel)); });
        QObject::connect(holder, &cUIManagerHolder::MixerConfigurationChanged, &mListening,
                         [this](bool restore) { mHeard.push_back(restore ? "mixer restore" : "mixer"); });
        QObject::connect(holder, &cUIManagerHolder::InputConfigurationChanged, &mListening,
                         [this]() { mHeard.push_back("input"); });
    }
    std::vector<std::string> Take()
    {
        std::vector<std::string> heard;
        heard.swap(mHeard);
        return heard;
    }
    std::vector<std::string> mHeard;
    QObject mListening; // goes first, with the connections to the holder that outlives this
};
} // namespace

// A right-hand half is stored and told as its left-hand half; a new mixer
// configuration tells first that the channels may go, clears the selected
// channel (the mix and spill channels stay) and tells its change last.
TEST_F(UIManagerHolderTest, SelectionKeepsLeftHalves_NewMixerConfigurationClearsOnlyTheSelectedChannel)
{
    cHolderConfiguration configuration;
    configuration.mInput.mPairIsStereo[0] = 1;
    cProjectUIUtility::SetConfigurationSource(&configuration);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->InitialEnquiryComplete("", "");
    cChannelManager* channels = holder->GetChannelManager();
    cChannel* left = channels->GetChannel(eChannelStripInput, 0);
    cChannel* right = channels->GetChannel(eChannelStripInput, 1);
    cChannel* mono = channels->GetChannel(eChannelStripInput, 2);
    ASSERT_TRUE(right->IsStereo() && !right->IsLeftHandSide());
    sHolderSignals heard(holder);

    holder->SetCurrentlySelectedChannel(right);
    EXPECT_EQ(holder->GetCurrentlySelectedChannel(), left);
    holder->SetCurrentlySelectedChannel(left);
    holder->SetCurrentlySelectedChannel(right);
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{Label(left)}));
    holder->SetCurrentMixChannel(right);
    EXPECT_EQ(holder->GetCurrentMixChannel(), left);
    holder->SetCurrentSpillChannel(mono);
    QSignalSpy strips(holder, &cUIManagerHolder::StripSelected);
    holder->SetCurrentlySelectedStrip(4, eBankRight, 2);
    holder->SetCurrentlySelectedStrip(4, eBankRight, 2);
    EXPECT_EQ(strips.count(), 2);
    EXPECT_EQ(holder->GetCurrentlySelectedBank(), eBankRight);

    holder->NewMixerConfiguration(true);
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"about", "none", "mixer restore"}));
    EXPECT_EQ(holder->GetCurrentlySelectedChannel(), nullptr);
    EXPECT_EQ(holder->GetCurrentMixChannel(), left);
    EXPECT_EQ(holder->GetCurrentSpillChannel(), mono);
    holder->NewMixerConfiguration();
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"about", "mixer"}));

    // A new input configuration keeps the selection.
    holder->SetCurrentlySelectedChannel(mono);
    holder->SetCurrentlySelectedChannel(nullptr);
    holder->SetCurrentlySelectedChannel(mono);
    holder->NewInputConfiguration();
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{Label(mono), "none", Label(mono), "input"}));
    EXPECT_EQ(holder->GetCurrentlySelectedChannel(), mono);
    cUIManagerHolder::DeleteInstance();
    cProjectUIUtility::SetConfigurationSource(nullptr);
}

namespace UIManagerHolderStandIns
{
// The scene intermediate client's two states as the holder follows them.
class cSceneStates : public QObject
{
    Q_OBJECT
signals:
    void AutoUpdateStatusChangedSignal(bool On);
    void PreviewModeStatusChangedSignal(bool On);
};

// What the remote connection holds of the real units.
class cUnits : public cRemoteUnitSignals, public iRemoteUnits
{
    Q_OBJECT
public:
    const cDiscoveryObjectBase* GetRemoteDedodUriDiscoveryObject() const override { return mDedodUri; }
    const cDiscoveryObjectBase* GetRemoteSurfaceDiscoveryObject() const override { return mSurface; }
    cRemoteUnitSignals* GetConnectionNotifier() override { return this; }
    const cDiscoveryObjectBase* mDedodUri = nullptr;
    const cDiscoveryObjectBase* mSurface = nullptr;
};

// A unit's discovery object identified on a connection of the test's choice.
class cUnitOnConnection : public cSurfaceDiscoveryObject
{
public:
    cUnitOnConnection(const char* name, const char* prefix)
        : cSurfaceDiscoveryObject(name, prefix, nullptr, 1, false)
    {
    }
    void IdentifiedOn(UWORD connection)
    {
        cKVNetMessage answer;
        answer.mConnectionId = connection;
        answer.SetLength(2);
        answer.SetDataBufferUWORD(0, 5);
        ASSERT_TRUE(StoreIdentificationFound(answer));
    }
};

// A Tarvex and a surface identified on the connections given, as the holder's
// remote units, and the holder made with its settings managers stand-ins.
struct sUnitsOnConnections
{
    sUnitsOnConnections(UWORD tarvexConnection, UWORD surfaceConnection)
        : mTarvex("Holder Test Tarvex Discovery", "rack")
        , mSurface("Holder Test Surface Discovery", "desk")
    {
        mTarvex.IdentifiedOn(tarvexConnection);
        mSurface.IdentifiedOn(surfaceConnection);
        mUnits.mDedodUri = &mTarvex;
        mUnits.mSurface = &mSurface;
        cUIManagerHolder::SetRemoteUnits(&mUnits);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->SetNetworkSettingsMaker([](const cDiscoveryObjectBase*, bool) { return new QObject; });
    }
    ~sUnitsOnConnections()
    {
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetRemoteUnits(nullptr);
    }
    sUnitsOnConnections(const sUnitsOnConnections&) = delete;
    sUnitsOnConnections& operator=(const sUnitsOnConnections&) = delete;

    cUnitOnConnection mTarvex;
    cUnitOnConnection mSurface;
    cUnits mUnits;
    cUIManagerHolder* mHolder = nullptr;
};

// The input channels' sources (table 0): entry 0 fed by Tarvex input n.
std::vector<UBYTE> InputSourcesTable(UBYTE input)
{
    std::vector<UBYTE> bytes(384, 0);
    bytes[0] = eAudioSourceDedodUriInput;
    bytes[2] = input;
    return bytes;
}

// The Tarvex input that feeds input channel 1; -1 for none.
int InputOneSource(const cAudioSendReceivePointManager* points)
{
    const cAudioSendPoint* point = points->GetReceivePoint(eAudioTargetInputChannelSource, 0)->GetSendPoint();
    for (UWORD input = 0; input < 16; ++input)
        if (point == points->GetSendPoint(eAudioSourceDedodUriInput, input))
            return int(input);
    return -1;
}
} // namespace UIManagerHolderStandIns

// A state already on when the holder starts following shows at once; the
// ends hide their priority without clearing the cache.
TEST_F(UIManagerHolderTest, SceneStatesAlreadyOnAreShownAtOnce)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->InitialEnquiryComplete("", "");
    std::vector<std::string> popups;
    QObject listening;
    QObject::connect(holder->GetNotificationPopupProxy(), &cNotificationPopupProxy::ShowMessageSignal, &listening,
                     [&](const QString& text, cNotificationPopupProxy::ePopupPriority priority,
                         const sNotificationLookAndFeel& look) {
                         popups.push_back("show " + text.toStdString() + " " + std::to_string(priority) + " " +
                                          look.mIconStyle.toStdString());
                     });
    QObject::connect(holder->GetNotificationPopupProxy(), &cNotificationPopupProxy::HideMessageSignal, &listening,
                     [&](cNotificationPopupProxy::ePopupPriority priority, bool clear) {
                         popups.push_back("hide " + std::to_string(priority) + (clear ? " clear" : ""));
                     });
    UIManagerHolderStandIns::cSceneStates scenes;
    holder->FollowSceneStatus(&scenes, true, true);
    EXPECT_EQ(popups, (std::vector<std::string>{"show Tracking Changes 0 UPDATING", "show Preview Mode 2 PREVIEW"}));
    popups.clear();
    Q_EMIT scenes.AutoUpdateStatusChangedSignal(false);
    Q_EMIT scenes.PreviewModeStatusChangedSignal(false);
    Q_EMIT scenes.PreviewModeStatusChangedSignal(true);
    EXPECT_EQ(popups, (std::vector<std::string>{"hide 0", "hide 2", "show Preview Mode 2 PREVIEW"}));
}

// A unit connected before the initial enquiry is picked up then; a later
// completion replaces its counter and its network settings manager (each
// cleared, then new: two signals each); a disconnection clears both.
TEST_F(UIManagerHolderTest, FollowsRealUnitsConnectedBeforeAndAfterTheEnquiry)
{
    cSurfaceDiscoveryObject tarvex("Holder Test Tarvex Discovery", "rack", nullptr, 1, false);
    cSurfaceDiscoveryObject surface("Holder Test Surface Discovery", "desk", nullptr, 1, false);
    UIManagerHolderStandIns::cUnits units;
    units.mDedodUri = &tarvex;
    std::vector<std::string> made;
    cUIManagerHolder::SetRemoteUnits(&units);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->SetNetworkSettingsMaker([&](const cDiscoveryObjectBase* unit, bool dedodUri) {
        made.push_back(std::string(unit->GetHostPrefix()) + (dedodUri ? " tarvex" : " surface"));
        return new QObject;
    });
    holder->InitialEnquiryComplete("", "");
    ASSERT_NE(holder->GetTarvexNetworkConnectionCounter(), nullptr);
    EXPECT_STREQ(holder->GetTarvexNetworkConnectionCounter()->GetName(), "Tarvex UI Unit Name Manager");
    EXPECT_NE(holder->GetTarvexNetworkSettingsManager(), nullptr);
    EXPECT_EQ(holder->GetSurfaceNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(made, (std::vector<std::string>{"rack/ tarvex"}));

    QSignalSpy counters(holder, &cUIManagerHolder::TarvexNetworkConnectionCounterChanged);
    QSignalSpy settings(holder, &cUIManagerHolder::TarvexNetworkSettingsManagerChanged);
    Q_EMIT units.DedodUriConnectionCompleteSignal();
    EXPECT_EQ(counters.count(), 2);
    EXPECT_EQ(settings.count(), 2);
    ASSERT_NE(holder->GetTarvexNetworkConnectionCounter(), nullptr);

    units.mSurface = &surface;
    QSignalSpy surfaceCounters(holder, &cUIManagerHolder::SurfaceNetworkConnectionCounterChanged);
    Q_EMIT units.SurfaceConnectionCompleteSignal();
    EXPECT_EQ(surfaceCounters.count(), 2);
    ASSERT_NE(holder->GetSurfaceNetworkConnectionCounter(), nullptr);
    EXPECT_STREQ(holder->GetSurfaceNetworkConnectionCounter()->GetName(), "Surface UI Unit Name Manager");
    EXPECT_EQ(made.back(), "desk/ surface");

    Q_EMIT units.DedodUriDisconnected();
    Q_EMIT units.SurfaceDisconnected();
    EXPECT_EQ(holder->GetTarvexNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(holder->GetTarvexNetworkSettingsManager(), nullptr);
    EXPECT_EQ(holder->GetSurfaceNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(holder->GetDateTimeNTPClient()->GetHostAddress(), QHostAddress());
    // A disconnection without a connection still tells.
    Q_EMIT units.DedodUriDisconnected();
    EXPECT_EQ(counters.count(), 4);
    EXPECT_EQ(settings.count(), 4);
    cUIManagerHolder::DeleteInstance();
    cUIManagerHolder::SetRemoteUnits(nullptr);
}

// A unit connected again, on a new discovery object, while the network
// settings manager of its earlier connection is still held (a surface and
// its Tarvex on one address report one disconnection, the surface's): the
// network pages, told of each new counter, never get it together with that
// manager, which reads the earlier discovery object.
TEST_F(UIManagerHolderTest, AUnitConnectedAgain_ItsNewCounterIsNeverPairedWithTheEarlierSettingsManager)
{
    cSurfaceDiscoveryObject first("Holder Test Tarvex Discovery", "rack", nullptr, 1, false);
    cSurfaceDiscoveryObject again("Holder Test Tarvex Discovery Again", "again", nullptr, 1, false);
    UIManagerHolderStandIns::cUnits units;
    units.mDedodUri = &first;
    cUIManagerHolder::SetRemoteUnits(&units);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->SetNetworkSettingsMaker([](const cDiscoveryObjectBase* unit, bool) {
        auto* manager = new QObject;
        manager->setObjectName(QString::fromLatin1(unit->GetHostPrefix()));
        return manager;
    });
    holder->InitialEnquiryComplete("", "");
    ASSERT_NE(holder->GetTarvexNetworkSettingsManager(), nullptr);
    ASSERT_EQ(holder->GetTarvexNetworkSettingsManager()->objectName(), QStringLiteral("rack/"));

    // What a network page reads at each change: the counter and manager held.
    std::vector<std::string> pairedWithACounter;
    const auto note = [&] {
        if (holder->GetTarvexNetworkConnectionCounter() && holder->GetTarvexNetworkSettingsManager())
            pairedWithACounter.push_back(holder->GetTarvexNetworkSettingsManager()->objectName().toStdString());
    };
    QObject::connect(holder, &cUIManagerHolder::TarvexNetworkConnectionCounterChanged, holder, note);
    QObject::connect(holder, &cUIManagerHolder::TarvexNetworkSettingsManagerChanged, holder, note);
    units.mDedodUri = &again;
    Q_EMIT units.DedodUriConnectionCompleteSignal();
    EXPECT_EQ(pairedWithACounter, (std::vector<std::string>{"again/"}));
    ASSERT_NE(holder->GetTarvexNetworkSettingsManager(), nullptr);
    EXPECT_EQ(holder->GetTarvexNetworkSettingsManager()->objectName(), QStringLiteral("again/"));
    cUIManagerHolder::DeleteInstance();
    cUIManagerHolder::SetRemoteUnits(nullptr);
}

// A unit whose keep-alives stop is lost without a disconnection report, and
// its discovery object goes with the cleanup: its counter and network
// settings manager, which read that object, go at once, and the network
// pages are told. The other unit's stay.
TEST_F(UIManagerHolderTest, AUnitLostThroughItsKeepAlives_ItsCounterAndSettingsGoAtOnce)
{
    using Units = UIManagerHolderStandIns::cUnits;
    struct sCase
    {
        const char* mUnit;
        void (Units::*mLost)();
    };
    const sCase cases[] = {{"Tarvex", &Units::DedodUriLostCommsSignal}, {"surface", &Units::SurfaceLostCommsSignal}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mUnit);
        const bool tarvexLost = c.mLost == &Units::DedodUriLostCommsSignal;
        cSurfaceDiscoveryObject tarvex("Holder Test Tarvex Discovery", "rack", nullptr, 1, false);
        cSurfaceDiscoveryObject surface("Holder Test Surface Discovery", "desk", nullptr, 1, false);
        Units units;
        units.mDedodUri = &tarvex;
        units.mSurface = &surface;
        cUIManagerHolder::SetRemoteUnits(&units);
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->SetNetworkSettingsMaker([](const cDiscoveryObjectBase*, bool) { return new QObject; });
        holder->InitialEnquiryComplete("", "");
        ASSERT_NE(holder->GetTarvexNetworkSettingsManager(), nullptr);
        ASSERT_NE(holder->GetSurfaceNetworkSettingsManager(), nullptr);
        QSignalSpy settings(holder, tarvexLost ? &cUIManagerHolder::TarvexNetworkSettingsManagerChanged
                                               : &cUIManagerHolder::SurfaceNetworkSettingsManagerChanged);

        Q_EMIT(units.*c.mLost)();
        EXPECT_EQ(settings.count(), 1);
        EXPECT_EQ(holder->GetTarvexNetworkConnectionCounter() == nullptr, tarvexLost);
        EXPECT_EQ(holder->GetTarvexNetworkSettingsManager() == nullptr, tarvexLost);
        EXPECT_EQ(holder->GetSurfaceNetworkConnectionCounter() == nullptr, !tarvexLost);
        EXPECT_EQ(holder->GetSurfaceNetworkSettingsManager() == nullptr, !tarvexLost);
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetRemoteUnits(nullptr);
    }
}

// A unit that reconnects reaches the holder on a new connection: the point
// manager takes its patch tables and the name and colour manager its names
// from that connection, and no longer from the old one.
TEST_F(UIManagerHolderTest, AUnitReconnectingOnANewConnectionIsFollowedAgain)
{
    using namespace UIManagerHolderStandIns;
    sUnitsOnConnections set(3, 4);
    cUnitOnConnection& tarvex = set.mTarvex;
    cUnitOnConnection& surface = set.mSurface;
    cUnits& units = set.mUnits;
    set.mHolder->InitialEnquiryComplete(sUnitAddress{"rack/", 3}, sUnitAddress{"desk/", 4});
    cAudioSendReceivePointManager* points = set.mHolder->GetAudioSendReceivePointManager();
    cUINameColourManager* names = set.mHolder->GetUINameColourManager();
    ASSERT_NE(points, nullptr);
    ASSERT_NE(names, nullptr);
    const auto table = InputSourcesTable;
    const auto source = [points] { return InputOneSource(points); };
    const auto name = [](const char* text) {
        std::vector<UBYTE> bytes(8, 0);
        std::copy(text, text + std::min<std::size_t>(std::strlen(text), 8), bytes.begin());
        return bytes;
    };
    const UWORD input0Name = cUINameColourManager::GetMethods({eChannelStripInput, 0}).mOwnName;
    const UWORD midi0Name = cUINameColourManager::GetMethods({eChannelStripMIDI, 0}).mOwnName;
    const auto post = [](const cNetObject* to, UWORD method, const std::vector<UBYTE>& bytes, UWORD connection) {
        Post(to->GetHandle(), method, bytes.data(), int(bytes.size()), 0xFFFF, connection);
        Pump();
        QCoreApplication::processEvents();
    };
    post(points, 0x1000, table(6), 3);
    post(names, input0Name, name("Kick"), 3);
    post(names, midi0Name, name("Pads"), 4);
    ASSERT_EQ(source(), 6) << "taken from the unit's first connection";
    ASSERT_EQ(names->GetName({eChannelStripInput, 0}), "Kick");
    ASSERT_EQ(names->GetName({eChannelStripMIDI, 0}), "Pads");

    // Both units come back on new connections.
    tarvex.IdentifiedOn(7);
    surface.IdentifiedOn(8);
    Q_EMIT units.DedodUriConnectionCompleteSignal();
    Q_EMIT units.SurfaceConnectionCompleteSignal();
    post(points, 0x1000, table(9), 7);
    post(names, input0Name, name("Snare"), 7);
    post(names, midi0Name, name("Keys"), 8);
    EXPECT_EQ(source(), 9);
    EXPECT_EQ(names->GetName({eChannelStripInput, 0}), "Snare");
    EXPECT_EQ(names->GetName({eChannelStripMIDI, 0}), "Keys");
    {
        // What still comes on the old connections is a stranger's.
        cTraceCapture trace;
        post(points, 0x1000, table(11), 3);
        post(names, input0Name, name("Old"), 3);
        EXPECT_TRUE(trace.Contains("from connection 3 dropped"));
    }
    EXPECT_EQ(source(), 9);
    EXPECT_EQ(names->GetName({eChannelStripInput, 0}), "Snare");
}

// The program's own holder is linked to the program's own units (no prefix),
// which mirror the unit it joined: once the unit's connection completes, the
// unit's names, colours and patch tables still arrive from them, on this
// process, and are taken; not dropped as this program's own while the unit
// is on its connection.
TEST_F(UIManagerHolderTest, JoiningAUnitThroughTheProgramsOwnUnits_TheirNamesAndTablesAreStillTaken)
{
    using namespace UIManagerHolderStandIns;
    sUnitsOnConnections set(1, 2);
    set.mHolder->InitialEnquiryComplete(std::string(), std::string());
    cAudioSendReceivePointManager* points = set.mHolder->GetAudioSendReceivePointManager();
    cUINameColourManager* names = set.mHolder->GetUINameColourManager();
    ASSERT_NE(points, nullptr);
    ASSERT_NE(names, nullptr);
    Q_EMIT set.mUnits.DedodUriConnectionCompleteSignal();
    Q_EMIT set.mUnits.SurfaceConnectionCompleteSignal();

    const auto post = [](const cNetObject* to, UWORD method, const std::vector<UBYTE>& bytes) {
        Post(to->GetHandle(), method, bytes.data(), int(bytes.size()), 0xFFFF, KVNet::cLocalConnection);
        Pump();
        QCoreApplication::processEvents();
    };
    const cUINameColourManager::sMethods input0 = cUINameColourManager::GetMethods({eChannelStripInput, 0});
    const cUINameColourManager::sMethods midi0 = cUINameColourManager::GetMethods({eChannelStripMIDI, 0});
    // What the program's own units tell once they hold the unit's values.
    cTraceCapture trace;
    post(names, input0.mOwnName, {'I', 'p', ' ', '1', 0, 0, 0, 0});
    post(names, input0.mOwnColour, {UBYTE(eLCDBacklightGreen)});
    post(names, midi0.mOwnName, {'P', 'a', 'd', 's', 0, 0, 0, 0});
    post(points, 0x1000, InputSourcesTable(6));
    EXPECT_EQ(names->GetName({eChannelStripInput, 0}), "Ip 1");
    EXPECT_EQ(names->GetLCDBacklightColour({eChannelStripInput, 0}), eLCDBacklightGreen);
    EXPECT_EQ(names->GetName({eChannelStripMIDI, 0}), "Pads");
    EXPECT_EQ(InputOneSource(points), 6);
    EXPECT_FALSE(trace.Contains("from this program's own")) << trace.Printed();
}

// Alt+F toggles the frames-per-second overlay, other modifiers pass F on;
// the release of F12 is taken, its press passes.
TEST_F(UIManagerHolderTest, AltFTogglesTheFrameRateOverlay_F12ReleaseIsTaken)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->Init();
    QWidget window;
    std::vector<std::string> reached;
    struct cKeys : QObject
    {
        std::vector<std::string>* mReached = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The modifier keys' own events are left out.
            if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
                (key->key() == Qt::Key_F || key->key() == Qt::Key_F12))
            {
                mReached->push_back(QKeySequence(int(key->modifiers()) | key->key()).toString().toStdString() +
                                    (event->type() == QEvent::KeyPress ? " press" : " release"));
            }
            return false;
        }
    } keys;
    keys.mReached = &reached;
    window.installEventFilter(&keys);

    QTest::keyPress(&window, Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(holder->GetFPSWidget(), nullptr);
    EXPECT_EQ(holder->GetFPSWidget()->objectName(), QStringLiteral("Global FPS Widget"));
    QTest::keyPress(&window, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(holder->GetFPSWidget(), nullptr);
    QTest::keyPress(&window, Qt::Key_F);
    QTest::keyPress(&window, Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyPress(&window, Qt::Key_F12);
    QTest::keyRelease(&window, Qt::Key_F12);
    EXPECT_EQ(holder->GetFPSWidget(), nullptr);
    EXPECT_EQ(reached, (std::vector<std::string>{"F press", "Alt+Shift+F press", "F12 press"}));
}

#include "tst_UIManagerHolder.moc"
