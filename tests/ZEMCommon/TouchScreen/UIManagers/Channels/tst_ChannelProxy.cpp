#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class ChannelProxyTest : public cChannelModelFixture<cRouterFixture>
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mConfiguration.mMixer = Groups(0, 4);
        BuildModel();
        mProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), mConfiguration.mMixer);
        mAfterNewMixer = [this](const sMixerConfigurationSettings& mixer) { mProxies->NewMixerConfiguration(mixer); };
        mBeforeModelGoes = [this] { mProxies.reset(); };
    }
    // Mono groups first, then stereo group pairs, then the default's auxes and mains.
    static sMixerConfigurationSettings Groups(int mono, int stereo)
    {
        sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
        mixer.mNumberOfMonoGroups = UBYTE(mono);
        mixer.mNumberOfStereoGroups = UBYTE(stereo);
        return mixer;
    }
    std::vector<cChannelProxy*> Proxies(eChannelStripType type) const
    {
        const cChannelProxyList& list = mProxies->GetProxies(type);
        return std::vector<cChannelProxy*>(list.constBegin(), list.constEnd());
    }

    std::unique_ptr<cChannelProxyManager> mProxies;
};
} // namespace

// A proxy is one object per key for as long as its index is in use: it
// follows the channel that holds its key through every configuration.
TEST_F(ChannelProxyTest, ProxiesKeepTheirIdentityAcrossConfigurations)
{
    const std::vector<cChannelProxy*> four = Proxies(eChannelStripStereoGroup);
    ASSERT_EQ(four.size(), 4u);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(four[std::size_t(i)]->GetKey(), sChannelStripKey(eChannelStripStereoGroup, UBYTE(i)));
        EXPECT_EQ(four[std::size_t(i)]->GetChannel(), mChannels->GetChannel(eChannelStripStereoGroup, UBYTE(i)));
        EXPECT_EQ(four[std::size_t(i)]->thread(), QCoreApplication::instance()->thread());
    }
    cChannel* before = four[1]->GetChannel();

    // Two mono groups in front move every stereo group to other mix channels.
    NewMixer(Groups(2, 2));
    const std::vector<cChannelProxy*> two = Proxies(eChannelStripStereoGroup);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], four[0]);
    EXPECT_EQ(two[1], four[1]);
    EXPECT_NE(two[1]->GetChannel(), before);
    EXPECT_EQ(two[1]->GetChannel(), mChannels->GetChannel(eChannelStripStereoGroup, 1));
    EXPECT_TRUE(two[1]->IsConsistent());
    EXPECT_TRUE(two[1]->IsValid() && two[1]->IsStereo() && two[1]->IsLeftHandSide());
    EXPECT_EQ(two[1]->GetMixOutputNumber(), two[1]->GetChannel()->GetChannelNumber());
    EXPECT_EQ(Proxies(eChannelStripMonoGroup).size(), 2u);

    // Back to four: the first two are still the same objects, two new follow.
    NewMixer(Groups(0, 4));
    const std::vector<cChannelProxy*> again = Proxies(eChannelStripStereoGroup);
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[0], four[0]);
    EXPECT_EQ(again[1], four[1]);
    EXPECT_EQ(again[1]->GetChannel(), before);
    EXPECT_EQ(again[3]->GetChannel(), mChannels->GetChannel(eChannelStripStereoGroup, 3));
    EXPECT_TRUE(Proxies(eChannelStripMonoGroup).empty());

    // Fixed lists: FX returns by unit, inputs, DCAs, MIDI; none for monitors.
    const std::vector<cChannelProxy*> returns = Proxies(eChannelStripFXReturn);
    ASSERT_EQ(returns.size(), 16u);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(returns[std::size_t(k)]->GetChannel(), mChannels->GetAllFXReturnChannels()[2 * k]);
    EXPECT_EQ(Proxies(eChannelStripInput).size(), 128u);
    EXPECT_EQ(Proxies(eChannelStripDCA).size(), 24u);
    EXPECT_EQ(Proxies(eChannelStripMIDI).size(), 32u);
    EXPECT_TRUE(Proxies(eChannelStripMonoWedge).empty());
    EXPECT_TRUE(Proxies(eChannelStripStereoIEM).empty());
    EXPECT_TRUE(Proxies(eChannelStripNone).empty());
}

// Names pass through the proxy; the unique name is the key's, not the user's.
TEST_F(ChannelProxyTest, NamesAndUpdatesPassThrough)
{
    cChannelProxy* input = Proxies(eChannelStripInput)[0];
    EXPECT_EQ(input->GetConsistentUniqueName(), "Input 0");
    QStringList names;
    QObject listening;
    QObject::connect(input, &cChannelProxy::nameChanged, &listening, [&names](const QString& name) { names << name; });
    input->GetChannel()->SetName("Kick");
    EXPECT_EQ(names, QStringList{"Kick"});
    EXPECT_EQ(input->name(), "Kick");
    EXPECT_EQ(input->GetConsistentUniqueName(), "Input 0");

    // A configuration that gives the key to another channel: its name and an update.
    cChannelProxy* group = Proxies(eChannelStripStereoGroup)[0];
    EXPECT_EQ(group->GetConsistentUniqueName(), "Stereo Group 0");
    QStringList groupNames;
    int updates = 0;
    QObject::connect(group, &cChannelProxy::nameChanged, &listening, [&](const QString& name) { groupNames << name; });
    QObject::connect(group, &cChannelProxy::ReceivePointUpdated, &listening, [&updates] { ++updates; });
    NewMixer(Groups(2, 2));
    ASSERT_FALSE(groupNames.isEmpty());
    EXPECT_EQ(groupNames.last(), group->GetChannel()->GetName());
    EXPECT_EQ(updates, 1);
    // Both halves of a stereo mix reach the proxy.
    emit group->GetChannel()->GetPairedChannel()->ReceivePointUpdated(group->GetChannel()->GetPairedChannel());
    EXPECT_EQ(updates, 2);
}

// When the proxy moves on, the channel it followed and that channel's former
// partner no longer reach it, even though the pair has become two mono
// channels in the meantime.
TEST_F(ChannelProxyTest, AFormerPartnerNoLongerReachesTheProxy)
{
    cChannelProxy* group = Proxies(eChannelStripStereoGroup)[0];
    cChannel* left = group->GetChannel();
    ASSERT_TRUE(left && left->IsStereo());
    cChannel* right = left->GetPairedChannel();
    ASSERT_NE(right, nullptr);

    // Mix channels 0 and 1 become mono groups; stereo group 0 moves on.
    NewMixer(Groups(2, 2));
    ASSERT_NE(group->GetChannel(), left);
    ASSERT_FALSE(left->IsStereo());
    int updates = 0;
    QObject listening;
    QObject::connect(group, &cChannelProxy::ReceivePointUpdated, &listening, [&updates] { ++updates; });
    emit left->ReceivePointUpdated(left);
    emit right->ReceivePointUpdated(right);
    EXPECT_EQ(updates, 0);
    QStringList names;
    QObject::connect(group, &cChannelProxy::nameChanged, &listening, [&names](const QString& name) { names << name; });
    left->SetName("Old");
    EXPECT_TRUE(names.isEmpty());
}

// A configuration that asks for more strips than a list holds (a count from
// a unit is a byte) fills the list and no more.
TEST_F(ChannelProxyTest, AListHoldsNoMoreThanItsSize)
{
    sMixerConfigurationSettings mixer = Groups(0, 4);
    mixer.mNumberOfMonoGroups = 200;
    cTraceCapture trace;
    cChannelProxyList groups(eChannelStripMonoGroup, 64, mChannels.get(), mixer);
    EXPECT_EQ(groups.GetCount(), 64);
    EXPECT_EQ(groups.constEnd() - groups.constBegin(), 64);
    EXPECT_EQ(groups.GetProxy(63)->GetKey(), sChannelStripKey(eChannelStripMonoGroup, 63));
    EXPECT_EQ(groups.GetProxy(64), nullptr);
    groups.MixerConfigChanged(Groups(2, 4));
    EXPECT_EQ(groups.GetCount(), 2);
}

// The manager's lists, each with the most proxies it can hold; every strip
// type without a list of its own is answered by the empty list of type 9.
TEST_F(ChannelProxyTest, EachStripTypeHasAListOfItsSize)
{
    const std::pair<eChannelStripType, int> lists[] = {
        {eChannelStripInput, 128},      {eChannelStripFXReturn, 32},     {eChannelStripMonoGroup, 64},
        {eChannelStripStereoGroup, 64}, {eChannelStripMonoAux, 64},      {eChannelStripStereoAux, 64},
        {eChannelStripMonoFXSend, 16},  {eChannelStripStereoFXSend, 32}, {eChannelStripMain, 6},
        {eChannelStripMonoMatrix, 64},  {eChannelStripStereoMatrix, 64}, {eChannelStripDCA, 24},
        {eChannelStripMIDI, 32},
    };
    for (const auto& list : lists)
    {
        const cChannelProxyList& proxies = mProxies->GetProxies(list.first);
        EXPECT_EQ(proxies.GetType(), list.first) << list.first;
        EXPECT_EQ(proxies.GetSize(), list.second) << list.first;
    }
    for (int type : {0, 9, 14, 15, 17})
    {
        const cChannelProxyList& proxies = mProxies->GetProxies(eChannelStripType(type));
        EXPECT_EQ(int(proxies.GetType()), 9) << type;
        EXPECT_EQ(proxies.GetSize(), 0) << type;
    }
}
