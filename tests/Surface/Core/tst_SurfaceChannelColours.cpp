/*
 * Tests the object that collects channel colours from the engine's name colour managers and tells
 * its owner when to refresh. SetUp records the links made during construction, and the tests
 * compare them with a table of strip types. Colours are then delivered straight to the object's
 * methods, where the method number picks the channel. The owner is left alone until the last
 * colour method has arrived once; from then on each real change causes one refresh.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "Surface/Core/Strips/cSurfaceChannelColours.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace SurfaceChannelColoursTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;

// Stands in for the owner and only counts, so a test can tell both a missing refresh and a surplus
// one.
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
        // The prefix has to be set before the colours are built, because the source names in the
        // links start with it.
        mEngine.mPrefix = "Rack/";
        // Lives just for this function, so mLinks holds the links of construction and nothing
        // later.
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
    // Acts as one colour arriving over a link: a single byte sent to the method that stands for
    // the channel.
    void Colour(UWORD method, UBYTE colour) { Deliver(*mColours, method, {colour}); }

    cCountingOwner mOwner;
    cFakeEngineView mEngine;
    std::vector<std::string> mLinks;
    std::unique_ptr<cSurfaceChannelColours> mColours;
};

TEST_F(SurfaceChannelColours, Links_OnePerChannelInTableOrder_FromEachManagersColours)
{
    // The sum of the table's channel counts: 128 + 64 + 32 + 64 + 32 + 16 + 16 + 6 + 64 + 32 + 16
    // = 470.
    ASSERT_EQ(mLinks.size(), 470u);
    EXPECT_EQ(mLinks.front(), "Rack/Input Channel Name Colour Manager 0x1080 -> Surface Channel Colours 0x1000 sync 1 "
                              "remove 0 bidirectional 0");
    EXPECT_EQ(mLinks[128], "Rack/Mono Group Channel Name Colour Manager 0x1040 -> Surface Channel Colours 0x1080 sync "
                           "1 remove 0 bidirectional 0");
    EXPECT_EQ(mLinks.back(), "Rack/FX Return Channel Name Colour Manager 0x101F -> Surface Channel Colours 0x11D5 "
                             "sync 1 remove 0 bidirectional 0");
}

// The colour table: strip type, channel count, own method base, the source
// manager behind the engine prefix and the base of its colours.
struct sColourRow
{
    eChannelStripType mType;
    int mCount;
    UWORD mOwnBase;
    const char* mSource;
    UWORD mSourceBase;
};
// The object's own methods run without gaps, so each own base is the previous one plus its count:
// 0x1000 + 128 = 0x1080, and 0x1160 + 6 = 0x1166. A source's colours start at 0x1000 plus its
// count, as in 0x1006 for the six mains. Changing a count therefore moves every later own base.
const sColourRow cColourRows[] = {
    {eChannelStripInput, 128, 0x1000, "Input Channel Name Colour Manager", 0x1080},
    {eChannelStripMonoGroup, 64, 0x1080, "Mono Group Channel Name Colour Manager", 0x1040},
    {eChannelStripStereoGroup, 32, 0x10C0, "Stereo Group Channel Name Colour Manager", 0x1020},
    {eChannelStripMonoAux, 64, 0x10E0, "Mono Aux Channel Name Colour Manager", 0x1040},
    {eChannelStripStereoAux, 32, 0x1120, "Stereo Aux Channel Name Colour Manager", 0x1020},
    {eChannelStripMonoFXSend, 16, 0x1140, "Mono FX Send Channel Name Colour Manager", 0x1010},
    {eChannelStripStereoFXSend, 16, 0x1150, "Stereo FX Send Channel Name Colour Manager", 0x1010},
    {eChannelStripMain, 6, 0x1160, "Main Channel Name Colour Manager", 0x1006},
    {eChannelStripMonoMatrix, 64, 0x1166, "Mono Matrix Channel Name Colour Manager", 0x1040},
    {eChannelStripStereoMatrix, 32, 0x11A6, "Stereo Matrix Channel Name Colour Manager", 0x1020},
    {eChannelStripFXReturn, 16, 0x11C6, "FX Return Channel Name Colour Manager", 0x1010},
};

std::string LinkLine(const char* source, int sourceMethod, int ownMethod)
{
    char line[200];
    std::snprintf(line, sizeof line, "Rack/%s 0x%X -> Surface Channel Colours 0x%X sync 1 remove 0 bidirectional 0",
                  source, sourceMethod, ownMethod);
    return line;
}

TEST_F(SurfaceChannelColours, EveryRowsLinks_FirstToLastChannel_AndItsColoursReachItsType)
{
    // Runs on across all rows without a reset, so the final comparison with the number of links
    // also catches links beyond the table.
    size_t index = 0;
    UBYTE colour = 1;
    for (const sColourRow& row : cColourRows)
    {
        SCOPED_TRACE(row.mSource);
        for (int n = 0; n < row.mCount; ++n, ++index)
        {
            ASSERT_LT(index, mLinks.size());
            EXPECT_EQ(mLinks[index], LinkLine(row.mSource, row.mSourceBase + n, row.mOwnBase + n));
        }
        // The first and last channel of each row get different, non-zero colours that no other row
        // uses. A slot shared between two channels or two types would show up as a wrong value.
        Colour(UWORD(row.mOwnBase), colour);
        Colour(UWORD(row.mOwnBase + row.mCount - 1), UBYTE(colour + 1));
        EXPECT_EQ(mColours->GetChannelColour(row.mType, 0), colour);
        EXPECT_EQ(mColours->GetChannelColour(row.mType, row.mCount - 1), colour + 1);
        colour = UBYTE(colour + 2);
    }
    EXPECT_EQ(index, mLinks.size());
}

TEST_F(SurfaceChannelColours, NoRefreshBeforeTheLastColour_ThenOnePerRealChange)
{
    Colour(0x1000, 3);
    Colour(0x1160, 5);
    EXPECT_EQ(mOwner.mRefreshes, 0);
    // Colour 0 is what the slot already holds, yet a refresh follows: the arrival of this method
    // counts, not its value.
    Colour(cSurfaceChannelColours::cLastColourMethod, 0); // unchanged, still the end of the sync
    EXPECT_EQ(mOwner.mRefreshes, 1);
    Colour(0x1000, 3);
    EXPECT_EQ(mOwner.mRefreshes, 1);
    // Input 0 goes from 3 to 4 and the last colour from 0 to 6, two real changes, which takes the
    // count from 1 to 3.
    Colour(0x1000, 4);
    Colour(cSurfaceChannelColours::cLastColourMethod, 6);
    EXPECT_EQ(mOwner.mRefreshes, 3);
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripInput, 0), 4);
    // This colour arrived before the first refresh and was stored all the same; only the
    // notification was held back.
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripMain, 0), 5);
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripFXReturn, 15), 6);
}

TEST_F(SurfaceChannelColours, GetChannelColour_OfATypeWithoutColoursOrPastTheCount_IsZeroAndTraced)
{
    // Stereo matrix 31 is method 0x11C5, directly before FX return 0 at 0x11C6. Asking for stereo
    // matrix 32 without a bounds check would find the neighbour's 2 instead of 0.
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
