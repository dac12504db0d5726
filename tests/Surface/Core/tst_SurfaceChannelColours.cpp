#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "Surface/Core/Strips/cSurfaceChannelColours.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace SurfaceChannelColoursTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;

class cCountingOwner : public iChannelColoursOwner
{
public:
    void UpdateChannelColours() override { ++mRefreshes; }
    int mRefreshes = 0;
};

class SurfaceChannelColours : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mEngine.mPrefix = "Rack/";
        cLinkCommandRecorder recorder;
        mColours = std::make_unique<cSurfaceChannelColours>(&mOwner, &mEngine);
        mLinks = recorder.Lines();
    }
    void TearDown() override
    {
        mColours.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Colour(UWORD method, UBYTE colour) { Deliver(*mColours, method, {colour}); }

    cCountingOwner mOwner;
    cFakeEngineView mEngine;
    std::vector<std::string> mLinks;
    std::unique_ptr<cSurfaceChannelColours> mColours;
};

TEST_F(SurfaceChannelColours, Links_OnePerChannelInTableOrder_FromEachManagersColours)
{
    ASSERT_EQ(mLinks.size(), 470u);
    EXPECT_EQ(mLinks.front(), "Rack/Input Channel Name Colour Manager 0x1080 -> Surface Channel Colours 0x1000 sync 1 "
                              "remove 0 bidirectional 0");
    EXPECT_EQ(mLinks[128], "Rack/Mono Group Channel Name Colour Manager 0x1040 -> Surface Channel Colours 0x1080 sync "
                           "1 remove 0 bidirectional 0");
    EXPECT_EQ(mLinks.back(), "Rack/FX Return Channel Name Colour Manager 0x101F -> Surface Channel Colours 0x11D5 "
                             "sync 1 remove 0 bidirectional 0");
}

TEST_F(SurfaceChannelColours, NoRefreshBeforeTheLastColour_ThenOnePerRealChange)
{
    Colour(0x1000, 3);
    Colour(0x1160, 5);
    EXPECT_EQ(mOwner.mRefreshes, 0);
    Colour(cSurfaceChannelColours::cLastColourMethod, 0); // unchanged, still the end of the sync
    EXPECT_EQ(mOwner.mRefreshes, 1);
    Colour(0x1000, 3);
    EXPECT_EQ(mOwner.mRefreshes, 1);
    Colour(0x1000, 4);
    Colour(cSurfaceChannelColours::cLastColourMethod, 6);
    EXPECT_EQ(mOwner.mRefreshes, 3);
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripInput, 0), 4);
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripMain, 0), 5);
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripFXReturn, 15), 6);
}

TEST_F(SurfaceChannelColours, GetChannelColour_OfATypeWithoutColoursOrPastTheCount_IsZeroAndTraced)
{
    Colour(0x11A6 + 31, 7); // stereo matrix 31
    Colour(0x11C6, 2);      // FX return 0, the slot after it
    cTraceCapture trace;
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripStereoMatrix, 31), 7);
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripStereoMatrix, 32), 0);
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripMain, 6), 0);
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripDCA, 0), 0);
    EXPECT_EQ(trace.CountPrinted("Object deosn't know the colour of this type of channel!"), 1);
    EXPECT_EQ(trace.CountPrinted("colour 0"), 2);
}
} // namespace SurfaceChannelColoursTest
