#include "DedodUri/Core/Channels/cOutputPolarity.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "TestSupport/cTraceCapture.h"
#include "cChannelMapperFixture.h"

#include <gtest/gtest.h>

#include <string>

class ChannelMapperSideChains : public cChannelMapperFixture
{
protected:
    using tMapper = cChannelMapper;

    void SetUp() override
    {
        cChannelMapperFixture::SetUp();
        Flush();
    }

    // The route of an entry as "port/element", "muted" or with its coefficient and invert flag.
    std::string Route(int index) const
    {
        const tEntry& entry = Entry(index);
        if (entry.mMuted)
            return "muted";
        std::string route = std::to_string(entry.mPortNumber) + "/" + std::to_string(entry.mElement);
        if (entry.mCoefficientIndex != 0 || entry.mInvert)
            route += " c" + std::to_string(entry.mCoefficientIndex) + (entry.mInvert ? " inv" : "");
        return route;
    }
    // The indices a poll of the driver hands over now.
    std::vector<int> WrittenIndices()
    {
        // The driver keeps the record of its last poll that had something to hand over.
        if (!Mapper().mChannelMapDirty)
            return {};
        Flush();
        std::vector<int> indices;
        for (const auto& write : Driver().GetChannelMapWrites())
            indices.push_back(write.mIndex);
        return indices;
    }
};

TEST_F(ChannelMapperSideChains, Polarity_RepatchesTheSocketWithTheNegatedGain)
{
    // Local socket 5 from local input 7; expander sockets from local inputs too.
    Mapper().mLocalOutputSources[5] = sAudioSource(eAudioSourceDedodUriInput, 7);
    Mapper().mDravex1OutputSources[3] = sAudioSource(eAudioSourceDedodUriInput, 1);
    Mapper().mDravex2OutputSources[31] = sAudioSource(eAudioSourceDravex2Input, 4);
    const int dravex = Index(tMapper::eDravexPort);
    const struct
    {
        int mBank;
        UBYTE mSocket;
        int mIndex;
        const char* mInverted;
        const char* mNormal;
    } cases[] = {
        {0, 5, 5, "5/7 c17 inv", "5/7 c16"},
        {1, 3, dravex + 3, "5/1 c5 inv", "5/1 c4"},
        {2, 31, dravex + 63, "14/68 c203 inv", "14/68 c202"},
    };
    cOutputPolarity& polarity = *Mapper().GetOutputPolarity();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mBank);
        auto set = [&](bool invert) {
            if (c.mBank == 0)
                polarity.NewLocalOutputPolarity(c.mSocket, invert);
            else if (c.mBank == 1)
                polarity.NewDravex1Polarity(c.mSocket, invert);
            else
                polarity.NewDravex2Polarity(c.mSocket, invert);
        };
        set(true);
        EXPECT_EQ(Route(c.mIndex), c.mInverted);
        EXPECT_EQ(WrittenIndices(), std::vector<int>{c.mIndex});
        set(false);
        EXPECT_EQ(Route(c.mIndex), c.mNormal);
        EXPECT_EQ(WrittenIndices(), std::vector<int>{c.mIndex});
    }

    cTraceCapture trace;
    Mapper().NewLocalOutputPolarity(32);
    EXPECT_TRUE(trace.Contains("polarity of output socket 32 refused"));
    EXPECT_TRUE(WrittenIndices().empty());
}

TEST_F(ChannelMapperSideChains, SideChainSelect_WritesTheKeyPair_OrRefusesWhole)
{
    const int inputs = Index(tMapper::eInputProcessorPort);
    const int mixes = Index(tMapper::eMixProcessorPort);
    const struct
    {
        const char* mName;
        bool mCompressor;
        UBYTE mOwnType;
        UBYTE mOwn;
        bool mStereo;
        UBYTE mSourceType;
        UBYTE mSource;
        int mFirst; // -1: nothing written
        const char* mFirstRoute;
        int mSecond;
        const char* mSecondRoute;
        const char* mTrace;
    } cases[] = {
        {"mono input 12 keys the compressor of input 40", true, 0, 40, false, 0, 12, inputs + 680, "1/1548",
         inputs + 808, "1/1548", nullptr},
        {"stereo input 2 keys the gate of input 0", false, 0, 0, true, 0, 2, inputs + 256, "1/1538", inputs + 384,
         "1/1539", nullptr},
        {"stereo mix 10 keys the compressor of mix 3", true, 2, 3, true, 2, 10, mixes + 259, "2/650", mixes + 323,
         "2/651", nullptr},
        {"mono mix 63 keys the compressor of input 127", true, 0, 127, false, 2, 63, inputs + 767, "2/703",
         inputs + 895, "2/703", nullptr},
        {"gate key on a mix channel", false, 2, 3, false, 0, 1, -1, "", 0, "",
         "Attempting to set gate sidechain in Mix Channel. Compressor: 0"},
        {"any key on an FX return", true, 1, 3, false, 0, 1, -1, "", 0, "",
         "SetSideChainSelect called using eAudioChannelType of 1, which has no sidechain-related functionality"},
        {"a key from an FX return", true, 0, 3, false, 1, 1, -1, "", 0, "",
         "SetSideChainSelect called using target eAudioChannelType of 1, which is unsupported as a sidechain"},
        {"input source 128", true, 0, 3, false, 0, 128, -1, "", 0, "",
         "Source number out of range, InputSource.mPortNumber = 1, TargetChannelNumber = 128"},
        {"stereo input source 127: refused whole", true, 0, 3, true, 0, 127, -1, "", 0, "",
         "Source number out of range, InputSource.mPortNumber = 1, TargetChannelNumber = 128"},
        {"stereo mix source 63: refused whole", true, 2, 3, true, 2, 63, -1, "", 0, "",
         "TargetChannelNumber = 64, InputSource.mNumberOfElements = 64"},
        {"own input 128", true, 0, 128, false, 0, 1, -1, "", 0, "", "side chain of channel 128 of type 0 refused"},
        {"own mix 64", true, 2, 64, false, 0, 1, -1, "", 0, "", "side chain of channel 64 of type 2 refused"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCapture trace;
        Mapper().SetSideChainSelect(c.mCompressor, eAudioChannelType(c.mOwnType), c.mOwn, c.mStereo,
                                    eAudioChannelType(c.mSourceType), c.mSource);
        if (c.mFirst < 0)
        {
            EXPECT_TRUE(WrittenIndices().empty());
            EXPECT_TRUE(trace.Contains(c.mTrace)) << trace.Printed();
            continue;
        }
        EXPECT_EQ(Route(c.mFirst), c.mFirstRoute);
        EXPECT_EQ(Route(c.mSecond), c.mSecondRoute);
        EXPECT_EQ(WrittenIndices(), (std::vector<int>{c.mFirst, c.mSecond}));
        // The same key again writes nothing.
        Mapper().SetSideChainSelect(c.mCompressor, eAudioChannelType(c.mOwnType), c.mOwn, c.mStereo,
                                    eAudioChannelType(c.mSourceType), c.mSource);
        EXPECT_FALSE(Mapper().mChannelMapDirty);
        EXPECT_TRUE(WrittenIndices().empty());
        EXPECT_TRUE(trace.Printed().empty()) << trace.Printed();
    }
}

TEST_F(ChannelMapperSideChains, HeadphonePAFL_PatchesTheGVOQHeadphoneLegs_AndAnnouncesNothing)
{
    mConfiguration.mMixer.mNumberOfPAFLs = 4;
    Build();
    Flush();
    SubscribeProbe(*mOther, {4424, 4238});
    const int gvoq = Index(tMapper::eGVOQPort);
    const struct
    {
        tBytes mPayload;
        int mBus; // -1: nothing changes
        const char* mTrace;
    } cases[] = {
        {{1, 2}, 2, nullptr},
        {{1, 0}, 0, nullptr},
        {{3, 0}, -1, "NYI - GigaVOQConnection 3"},
        {{2, 1}, -1, "NYI - GigaVOQConnection 2"},
        {{4, 1}, -1, "NYI - GigaVOQConnection 4"},
        {{0, 1}, -1, nullptr},
        {{5, 1}, -1, nullptr},
        {{1}, -1, "payload of 1 bytes"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.mPayload));
        const sAudioSource left = Mapper().mGVOQOutputSources[14];
        Mapper().ResetSceneUpdateDirty();
        mOther->ClearReceived();
        cTraceCapture trace;
        Send(4424, c.mPayload);
        if (c.mTrace)
            EXPECT_TRUE(trace.Contains(c.mTrace)) << trace.Printed();
        EXPECT_TRUE(HeardOn(*mOther, 4424).empty());
        EXPECT_TRUE(HeardOn(*mOther, 4238).empty());
        if (c.mBus < 0)
        {
            EXPECT_EQ(Mapper().mGVOQOutputSources[14], left);
            EXPECT_FALSE(Mapper().mSceneUpdateDirty[1831]);
            EXPECT_TRUE(WrittenIndices().empty());
            continue;
        }
        EXPECT_EQ(Mapper().mGVOQOutputSources[14], sAudioSource(eAudioSourcePAFLOutput, UWORD(2 * c.mBus)));
        EXPECT_EQ(Mapper().mGVOQOutputSources[15], sAudioSource(eAudioSourcePAFLOutput, UWORD(2 * c.mBus + 1)));
        EXPECT_TRUE(Mapper().mSceneUpdateDirty[1831]);
        EXPECT_TRUE(Mapper().mSceneUpdateDirty[1832]);
        // Each leg as any patch of that source: the PAFL outputs of bus 0
        // come from the monitor DSP, the others from the mix processor.
        for (int side = 0; side < 2; ++side)
        {
            Mapper().ConfigurePatchBay(Mapper().mGVOQOutputSources[14 + side], tMapper::cChannelMapEntries, 0, false);
            EXPECT_TRUE(Entry(gvoq + 14 + side).SameRoute(Entry(tMapper::cChannelMapEntries)));
            EXPECT_FALSE(Entry(gvoq + 14 + side).mMuted);
        }
        Flush();
    }
    EXPECT_EQ(Route(gvoq + 14), "15/2");
    EXPECT_EQ(Route(gvoq + 15), "15/3");
}
