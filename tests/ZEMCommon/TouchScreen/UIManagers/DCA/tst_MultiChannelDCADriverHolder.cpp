// The DCA memberships of every channel against the engine's own mixers in
// this process: filled on demand, both ways, emptied by configuration changes
// once the system builder is idle, stale values dropped.

#include "ZEMCommon/TouchScreen/UIManagers/DCA/cMultiChannelDCADriverHolder.h"

#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace
{
class MultiChannelDCADriverHolderTest : public cChannelModelFixture<cDefaultAudioCoreFixture>
{
protected:
    void SetUp() override
    {
        cDefaultAudioCoreFixture::SetUp();
        // The engine's configuration, with two FX sends for the FX send mixer.
        mConfiguration.mMixer = mCore->GetMixerConfiguration();
        mConfiguration.mMixer.mNumberOfMonoFXSends = 2;
        BuildModel();
        mRouting.RefreshMixConfig();
        cMultiChannelDCADriverHolder::sServices services;
        services.mChannels = mChannels.get();
        services.mRouting = &mRouting;
        services.mWithoutMemberships = [this] { return mWithoutMemberships; };
        services.mBuilderBusy = [this] { return mBuilderBusy; };
        services.mClock = [this] { return mNow; };
        // The tests make every driver themselves: a loaded machine may pass
        // any delay before a test has looked.
        services.mFillDelayMs = -1;
        mHolder = std::make_unique<cMultiChannelDCADriverHolder>(services);
        QObject::connect(mHolder.get(), &cMultiChannelDCADriverHolder::DriverValueChanged,
                         [this](int dca, cChannel* channel, int index, bool value) {
                             mValues.emplace_back(dca, channel, index, value);
                         });
        QObject::connect(mHolder.get(), &cMultiChannelDCADriverHolder::ResyncRequired, [this] { ++mResyncs; });
        mBeforeModelGoes = [this] { mHolder.reset(); };
    }
    // A membership switched in the engine by another client.
    static void SetInEngine(const char* mixer, UWORD method, bool on)
    {
        const UBYTE value = on ? 1 : 0;
        Post(gRegistryRouter->LookupHandle(mixer), method, &value, 1);
        Pump();
    }
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Tick();
            return condition();
        });
    }
    QList<cChannel*> Members(int dca)
    {
        QList<int> indexes;
        return mHolder->GetOnChannelList(dca, indexes);
    }
    static bool IsFXSend(const cChannel* channel)
    {
        return channel->GetChannelStripType() == eChannelStripMonoFXSend ||
               channel->GetChannelStripType() == eChannelStripStereoFXSend;
    }
    // The relevant channel after skip others of the kind (FX sends apart).
    cChannel* Relevant(cChannel::eChannelType type, bool fxSend, int skip = 0) const
    {
        for (cChannel* channel : mHolder->GetRelevantChannels())
            if (channel->GetChannelType() == type && IsFXSend(channel) == fxSend && skip-- == 0)
                return channel;
        return nullptr;
    }

    cRoutingManager mRouting;
    std::unique_ptr<cMultiChannelDCADriverHolder> mHolder;
    bool mWithoutMemberships = false;
    bool mBuilderBusy = false;
    qint64 mNow = 0;
    std::vector<std::tuple<int, cChannel*, int, bool>> mValues;
    int mResyncs = 0;
};
} // namespace

// A DCA asked for before the timed fill is filled at once and shows what the
// four mixers hold; a membership set here reaches the engine (drivers made
// afresh after a rebuild read it back); the timed fill skips a filled DCA.
TEST_F(MultiChannelDCADriverHolderTest, MembershipsBothWaysOnTheFourMixers)
{
    constexpr int cDCA = 2;
    cChannel* input = mChannels->GetAllInputChannels()[10];
    cChannel* mix = Relevant(cChannel::CHANNEL_TYPE_MIX, false);
    cChannel* fxReturn = Relevant(cChannel::CHANNEL_TYPE_FX_RETURN, false, 3);
    cChannel* fxSend = Relevant(cChannel::CHANNEL_TYPE_MIX, true);
    ASSERT_TRUE(input);
    ASSERT_TRUE(mix);
    ASSERT_TRUE(fxReturn);
    ASSERT_TRUE(fxSend);
    ASSERT_TRUE(mHolder->GetRelevantChannels().contains(input));

    using ParameterFamily::Method;
    const UBYTE dca = cDCA;
    SetInEngine(InputMixerProtocol::cName, Method(InputMixerProtocol::eInDCAGroup, 10, dca), true);
    SetInEngine(MixMixerProtocol::cName, Method(MixMixerProtocol::eDCAAssign, mix->GetMixOutputNumber(), dca), true);
    SetInEngine(FXReturnMixerProtocol::cName,
                Method(FXReturnMixerProtocol::eInDCAGroup, UBYTE(fxReturn->GetChannelNumber()), dca), true);
    SetInEngine(FXSendMixerProtocol::cName,
                Method(FXSendMixerProtocol::eDCAAssign, UBYTE(fxSend->GetFXUnitNumber()), dca), true);

    EXPECT_FALSE(mHolder->IsFilled(cDCA));
    QList<int> indexes{99};
    EXPECT_TRUE(mHolder->GetOnChannelList(cDCA, indexes).isEmpty()) << "values arrive after the links";
    EXPECT_TRUE(indexes.isEmpty());
    EXPECT_TRUE(mHolder->IsFilled(cDCA));
    EXPECT_FALSE(mHolder->IsFilled(cDCA + 1));
    const QList<cChannel*> expected{input, mix, fxReturn, fxSend};
    ASSERT_TRUE(PumpUntil([&] { return Members(cDCA).size() == 4; }));
    QCoreApplication::processEvents();
    for (cChannel* channel : expected)
        EXPECT_TRUE(Members(cDCA).contains(channel)) << channel->GetChannelNumber();
    const int inputIndex = mHolder->GetRelevantChannels().indexOf(input);
    EXPECT_TRUE(std::find(mValues.begin(), mValues.end(), std::make_tuple(cDCA, input, inputIndex, true)) !=
                mValues.end());

    // The engine drops the input: the view hears it.
    mValues.clear();
    SetInEngine(InputMixerProtocol::cName, Method(InputMixerProtocol::eInDCAGroup, 10, dca), false);
    ASSERT_TRUE(PumpUntil([&] { return !mValues.empty(); }));
    EXPECT_EQ(mValues.back(), std::make_tuple(cDCA, input, inputIndex, false));

    // Set here: the engine keeps it, as fresh drivers read it back.
    cChannel* other = mChannels->GetAllInputChannels()[11];
    const int otherIndex = mHolder->GetRelevantChannels().indexOf(other);
    EXPECT_TRUE(mHolder->SetMembership(cDCA, otherIndex, true));
    EXPECT_FALSE(mHolder->SetMembership(cDCA + 1, otherIndex, true)) << "not filled";
    Pump();
    mHolder->InputConfigurationChanged();
    EXPECT_EQ(mResyncs, 1);
    EXPECT_FALSE(mHolder->IsFilled(cDCA));
    ASSERT_TRUE(PumpUntil([&] { return Members(cDCA).contains(other); }));
    EXPECT_FALSE(Members(cDCA).contains(input));

    // The timed fill makes the others.
    mHolder->CreateAllDrivers();
    for (int d = 0; d < cMultiChannelDCADriverHolder::cNumberOfDCAs; ++d)
        EXPECT_TRUE(mHolder->IsFilled(d)) << d;
}

// While the builder is busy a rebuild waits: lookups answer empty, no DCA is
// filled, changes meanwhile make one rebuild; a show recall's mixer change
// rebuilds nothing; a value told before a rebuild is not reported after it.
TEST_F(MultiChannelDCADriverHolderTest, RebuildsWaitForTheBuilder_StaleValuesDropped)
{
    using ParameterFamily::Method;
    Members(0);
    ASSERT_TRUE(PumpUntil([&] { return mHolder->IsFilled(0); }));
    Pump();
    mValues.clear();
    const int resyncs = mResyncs;

    // A value on its way when a rebuild (builder idle: at once) happens.
    SetInEngine(InputMixerProtocol::cName, Method(InputMixerProtocol::eInDCAGroup, 4, 0), true);
    mHolder->InputConfigurationChanged();
    QCoreApplication::processEvents();
    EXPECT_TRUE(mValues.empty());
    EXPECT_EQ(mResyncs, resyncs + 1);

    mHolder->MixerConfigurationChanged(true);
    EXPECT_FALSE(mHolder->IsRebuilding());

    Members(0);
    ASSERT_TRUE(PumpUntil([&] { return Members(0).size() == 1; }));
    mBuilderBusy = true;
    mHolder->MixerConfigurationChanged(false);
    mHolder->InputConfigurationChanged();
    EXPECT_TRUE(mHolder->IsRebuilding());
    EXPECT_TRUE(Members(0).isEmpty());
    mHolder->CreateDriversOnDemand(5);
    EXPECT_FALSE(mHolder->IsFilled(5));
    mBuilderBusy = false;
    ASSERT_TRUE(WaitUntil([&] { return !mHolder->IsRebuilding(); }));
    EXPECT_EQ(mResyncs, resyncs + 2);
    EXPECT_FALSE(mHolder->IsFilled(0));
    ASSERT_TRUE(PumpUntil([&] { return Members(0).size() == 1; }));
}

// A rebuild with every DCA filled lets its drivers go one DCA's a turn of the
// event loop, not all in one; lookups answer empty until the last have gone,
// then the views are told once.
TEST_F(MultiChannelDCADriverHolderTest, ARebuildLetsTheDriversGoADCAATurn)
{
    mHolder->CreateAllDrivers();
    const auto filled = [this] {
        int count = 0;
        for (int dca = 0; dca < cMultiChannelDCADriverHolder::cNumberOfDCAs; ++dca)
            count += mHolder->IsFilled(dca);
        return count;
    };
    ASSERT_EQ(filled(), cMultiChannelDCADriverHolder::cNumberOfDCAs);
    const int resyncs = mResyncs;
    mHolder->InputConfigurationChanged();
    int mostGone = cMultiChannelDCADriverHolder::cNumberOfDCAs - filled();
    bool lookedUp = false;
    const cTimeBound bound(cWaitBoundMs);
    while (mHolder->IsRebuilding())
    {
        ASSERT_FALSE(bound.Passed());
        EXPECT_EQ(mResyncs, resyncs);
        lookedUp = lookedUp || !Members(1).isEmpty();
        const int before = filled();
        QCoreApplication::processEvents();
        mostGone = std::max(mostGone, before - filled());
    }
    EXPECT_EQ(mostGone, 1) << "DCAs emptied in one turn";
    EXPECT_FALSE(lookedUp) << "a lookup answered while the drivers went";
    EXPECT_EQ(filled(), 0);
    EXPECT_EQ(mResyncs, resyncs + 1);
}

// The first and the last of the 24 DCAs hold their members like any other.
TEST_F(MultiChannelDCADriverHolderTest, TheFirstAndTheLastDCAShowTheirMembers)
{
    using ParameterFamily::Method;
    cChannel* input = mChannels->GetAllInputChannels()[10];
    ASSERT_TRUE(input);
    for (int dca : {0, 23})
    {
        SCOPED_TRACE(dca);
        SetInEngine(InputMixerProtocol::cName, Method(InputMixerProtocol::eInDCAGroup, 10, UBYTE(dca)), true);
        cTraceCapture traces;
        QList<int> indexes;
        EXPECT_TRUE(mHolder->GetOnChannelList(dca, indexes).isEmpty()) << "values arrive after the links";
        EXPECT_TRUE(mHolder->IsFilled(dca));
        ASSERT_TRUE(PumpUntil([&] { return Members(dca).contains(input); }));
        EXPECT_FALSE(traces.Contains("DCANumber out of range"));
    }
}

TEST_F(MultiChannelDCADriverHolderTest, OutOfRangeAndWithoutMemberships)
{
    {
        cTraceCapture traces;
        QList<int> indexes{1, 2};
        EXPECT_TRUE(mHolder->GetOnChannelList(24, indexes).isEmpty());
        EXPECT_TRUE(indexes.isEmpty());
        EXPECT_TRUE(mHolder->GetOnChannelList(-1, indexes).isEmpty());
        EXPECT_EQ(traces.CountPrinted("DCANumber out of range"), 2);
        mHolder->CreateDriversOnDemand(24);
        EXPECT_TRUE(traces.Contains("DCANumber of range"));
    }
    EXPECT_EQ(mHolder->GetDriver(24, 0), nullptr);
    mWithoutMemberships = true;
    const int resyncs = mResyncs;
    mHolder->InputConfigurationChanged();
    EXPECT_FALSE(mHolder->IsRebuilding());
    EXPECT_EQ(mResyncs, resyncs);
}

// The holder's numbers: 24 DCAs, every DCA filled 2000 ms after construction
// unless a view asked first, drivers reading at a divider of 50.
TEST(MultiChannelDCADriverHolderNumbers, DCAsFillDelayAndDivider)
{
    EXPECT_EQ(cMultiChannelDCADriverHolder::cNumberOfDCAs, 24);
    EXPECT_EQ(cMultiChannelDCADriverHolder::sServices().mFillDelayMs, 2000);
    EXPECT_EQ(int(cMultiChannelDCADriverHolder::cReadDivider), 50);
}
