#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolderFixture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <algorithm>
#include <string>

using UIManagerHolderTest = cUIManagerHolderFixture;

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

// The name and colour manager comes first (the points listen to it), the
// point manager links its tables last, once the owners of points exist.
TEST_F(UIManagerHolderTest, BuildsTheNamesFirstAndLinksThePatchTablesLast)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    cLinkCommandRecorder recorder;
    holder->InitialEnquiryComplete(sUnitAddress{"rack/", 3}, sUnitAddress{"desk/", 4});
    ASSERT_NE(holder->GetUINameColourManager(), nullptr);
    ASSERT_NE(holder->GetAudioSendReceivePointManager(), nullptr);
    const std::vector<std::string> lines = recorder.Lines();
    ASSERT_GE(lines.size(), 1056u + 30u);
    EXPECT_EQ(lines.front(), "rack/Input Channel Name Colour Manager 0x1000 -> UI Name Colour Manager 0x1000 sync 1 "
                             "remove 0 bidirectional 1");
    EXPECT_EQ(lines.back(), "rack/Channel Mapper 0x1149 -> Audio Send Receive Point Manager 0x101D sync 1 remove 0 "
                            "bidirectional 1");
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("-> UI Name Colour Manager") != std::string::npos; }),
              1056);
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
              at("rack/Channel Mapper"));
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
