/*
 * Exercises the selector that mirrors the engine's channel selector on the surface: it relays and
 * keeps its parameters, turns a selection into a channel kind, switches the processing boards and
 * links preamps to the selected rack parameters. The fixture creates a mapper first; Build() then
 * creates the selector and attaches it to that mapper. Patch tables are posted to the mapper,
 * whose change hooks call the selector, while selections are sent to the selector itself. A link
 * recorder started before Build() also sees the links of construction, and one started after it
 * sees just those of the step under test.
 */
#include "BankTestSupport.h"
#include "ChannelStripFakes.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Processing/cChannelSelectorLite.h"
#include "Surface/Core/Processing/cPreAmpOptionDiscovery.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityActuator.h"
#include "TestSupport/SurfaceProcessingFakes.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sAudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ChannelSelectorLiteTest
{
using namespace ChannelStripFakes;
using namespace SurfaceProcessingFakes;

constexpr eAudioSourceType cSurfaceSource = static_cast<eAudioSourceType>(1);

class ChannelSelectorLite : public cBankFixture
{
protected:
    void SetUp() override
    {
        cBankFixture::SetUp();
        mEngine.mPrefix = "Rack/";
        // The mapper gets neither expander managers nor a bank switcher, so the selector attached
        // later is the one listener to its patch changes.
        mMapper = std::make_unique<cMorvashChannelMapperDiscovery>("Channel Mapper Discovery", &mEngine, nullptr,
                                                                   nullptr, nullptr);
        mPreAmpOptions = std::make_unique<cPreAmpOptionDiscovery>("Rack/", nullptr);
        mProbe = std::make_unique<cProbeObject>("probe", 8);
    }
    void TearDown() override
    {
        // The selector goes first because it was given raw pointers to the mapper and the preamp
        // options. The router is pumped only when all four objects are gone.
        mSelector.reset();
        mMapper.reset();
        mPreAmpOptions.reset();
        mProbe.reset();
        Pump();
        cBankFixture::TearDown();
    }
    cChannelSelectorLite& Build()
    {
        // The mapper and the options must exist by now, since their pointers are handed over here.
        // A test that needs special engine or card settings makes them before calling Build().
        mSelector =
            std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::cObjectName, &mBoards, &mBoards, mMapper.get(),
                                                   mPreAmpOptions.get(), nullptr, &mPorts, &mEngine, &mPermissions);
        mMapper->SetChannelSelector(static_cast<iChannelMapperSelector*>(mSelector.get()));
        Pump();
        return *mSelector;
    }
    // The mapper's input table with the given inputs on surface sources.
    void PatchInputs(const std::vector<std::pair<int, UWORD>>& surfaceElements)
    {
        std::vector<std::pair<int, sAudioSource>> changes;
        for (const auto& entry : surfaceElements)
            changes.emplace_back(entry.first, sAudioSource(cSurfaceSource, entry.second));
        cKVNetMessage table = PatchTable(cChannelMapperDiscovery::eInputSourcesMethod, 128, changes);
        Post(mMapper->GetHandle(), table.mMethod, table.Data(), table.mLength);
        Pump();
    }
    // The first payload byte is the strip type and the third the channel number within that type.
    void Select(std::vector<UBYTE> payload) { Send(*mSelector, cChannelSelectorLite::cSelectMethod, payload); }
    static std::vector<std::string> Matching(const cLinkCommandRecorder& links, const std::string& text)
    {
        std::vector<std::string> found;
        for (const std::string& line : links.Lines())
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }

    cFakeEngineView mEngine;
    cFakeProcessingBoards mBoards;
    cFakeIOPorts mPorts;
    cFakeSurfacePermissions mPermissions;
    std::unique_ptr<cMorvashChannelMapperDiscovery> mMapper;
    std::unique_ptr<cPreAmpOptionDiscovery> mPreAmpOptions;
    std::unique_ptr<cChannelSelectorLite> mSelector;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(ChannelSelectorLite, LinksEveryParameterBothWaysWithTheEngineSelector)
{
    // Started before Build() because the links are made during construction.
    cLinkCommandRecorder links;
    Build();
    EXPECT_EQ(mSelector->GetRackSelectorName(), "Rack/Control Surface Channel Selector 01");
    const std::vector<std::string> own = Matching(links, "-> Control Surface Channel Selector Lite");
    // The parameters run from 0x1000 to 0x1082, and 0x82 is 130, so there are 131 of them.
    ASSERT_EQ(own.size(), 131u);
    EXPECT_NE(own.front().find("Rack/Control Surface Channel Selector 01 0x1000"), std::string::npos);
    EXPECT_NE(own.back().find("0x1082"), std::string::npos);
}

TEST_F(ChannelSelectorLite, LateSubscribersGetTheLastMessageOfTheirParameter)
{
    Build();
    cProbeObject early("early", 4);
    // The probe's own method comes first and the selector's parameter second: what the selector
    // holds for 4122 arrives at this probe as 4096.
    Subscribe(*mSelector, early, 4096, 4122, true);
    EXPECT_TRUE(early.ReceivedWith(4096).empty()) << "nothing cached yet";
    Send(*mSelector, 4122, {3});
    ASSERT_EQ(early.ReceivedWith(4096).size(), 1u) << "passed on to the subscribers";

    cProbeObject late("late", 4);
    Subscribe(*mSelector, late, 4097, 4122, true);
    // Parameter 4123 has had no message, so this subscription must not produce an empty one.
    Subscribe(*mSelector, late, 4098, 4123, true);
    ASSERT_EQ(late.ReceivedWith(4097).size(), 1u);
    EXPECT_EQ(late.ReceivedWith(4097).front().GetDataBufferUBYTE(0), 3);
    // The kept message comes from the selector itself and carries the subscriber's method number,
    // not 4122.
    EXPECT_EQ(late.ReceivedWith(4097).front().mSource, mSelector->GetHandle());
    EXPECT_TRUE(late.ReceivedWith(4098).empty()) << "an empty entry sends nothing";
}

TEST_F(ChannelSelectorLite, TheParametersRunFrom4096To4226_TheMethodsBesideThemAreNotItsOwn)
{
    Build();
    cProbeObject early("early", 2);
    Subscribe(*mSelector, early, 4096, 4096, true);
    Subscribe(*mSelector, early, 4097, 4226, true);
    // Drops whatever the subscribing brought in, so that the counts below cover the two sends
    // alone.
    early.ClearReceived();
    Send(*mSelector, 4096, {5});
    Send(*mSelector, 4226, {6});
    ASSERT_EQ(early.ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(early.ReceivedWith(4096).front().GetDataBufferUBYTE(0), 5);
    ASSERT_EQ(early.ReceivedWith(4097).size(), 1u);
    EXPECT_EQ(early.ReceivedWith(4097).front().GetDataBufferUBYTE(0), 6);

    // Both ends are kept for a late subscriber.
    cProbeObject late("late", 2);
    Subscribe(*mSelector, late, 4096, 4096, true);
    Subscribe(*mSelector, late, 4097, 4226, true);
    ASSERT_EQ(late.ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(late.ReceivedWith(4096).front().GetDataBufferUBYTE(0), 5);
    ASSERT_EQ(late.ReceivedWith(4097).size(), 1u);
    EXPECT_EQ(late.ReceivedWith(4097).front().GetDataBufferUBYTE(0), 6);

    // One below the first parameter and one above the last. Both are traced, and the unchanged
    // counts after the loop show that neither was passed on.
    for (UWORD method : {UWORD(4095), UWORD(4227)})
    {
        SCOPED_TRACE(method);
        cTraceCapture trace;
        Send(*mSelector, method, {7});
        EXPECT_TRUE(trace.Contains("Unknown Method: " + std::to_string(method)));
    }
    EXPECT_EQ(early.ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(early.ReceivedWith(4097).size(), 1u);
}

TEST_F(ChannelSelectorLite, SelectionSetsTheChannelKind)
{
    Build();
    struct sCase
    {
        std::vector<UBYTE> mPayload;
        eChannelStripType mStrip;
        UBYTE mNumber;
        UBYTE mType;
    };
    // Strip type and channel kind are separate answers. An effects return numbered 255 keeps its
    // strip type and number but has the kind cNone, and a DCA has no audio channel of its own, so
    // it is cNone too.
    const sCase cases[] = {
        {{12, 0, 3}, eChannelStripFXReturn, 3, ChannelMapperChannel::cFXReturn},
        {{12, 0, 255}, eChannelStripFXReturn, 255, ChannelMapperChannel::cNone},
        {{1, 0, 7}, eChannelStripInput, 7, ChannelMapperChannel::cInput},
        {{11, 0, 2}, eChannelStripStereoMatrix, 2, ChannelMapperChannel::cMix},
        {{15, 0, 0}, eChannelStripStereoIEM, 0, ChannelMapperChannel::cMonitor},
        {{13, 0, 4}, eChannelStripDCA, 4, ChannelMapperChannel::cNone},
    };
    for (const sCase& c : cases)
    {
        Select(c.mPayload);
        EXPECT_EQ(mSelector->GetSelectedStripType(), c.mStrip);
        EXPECT_EQ(mSelector->GetSelectedNumber(), c.mNumber);
        EXPECT_EQ(mSelector->GetSelectedChannelType(), eAudioChannelType(c.mType));
    }

    // Too short to name a channel: traced, and neither taken nor relayed.
    cProbeObject watcher("watcher", 2);
    Subscribe(*mSelector, watcher, 4096, cChannelSelectorLite::cSelectMethod);
    cTraceCapture traces;
    // Two bytes lack the channel number. The DCA chosen by the last case must remain selected, and
    // the watcher must stay empty.
    Select({1, 0});
    EXPECT_TRUE(traces.Contains("selection of 2 bytes refused"));
    EXPECT_EQ(mSelector->GetSelectedStripType(), eChannelStripDCA);
    EXPECT_TRUE(watcher.ReceivedWith(4096).empty());
}

TEST_F(ChannelSelectorLite, TheSelectedChannelDrivesTheProcessingBoards)
{
    Build();
    // An input is selected first so that the controls are known to be on. Otherwise the false
    // values after the DCA could just be their starting state.
    Select({eChannelStripInput, 0, 0});
    EXPECT_TRUE(mBoards.mKeys["hpf"]);
    EXPECT_TRUE(mBoards.mRotaries["peq"]);
    Select({eChannelStripDCA, 0, 0});
    EXPECT_FALSE(mBoards.mKeys["hpf"]);
    EXPECT_FALSE(mBoards.mRotaries["peq"]);
    EXPECT_FALSE(mBoards.mRotaries["gain"]);
}

// A stereo pair on two surface preamps: the left one links both ways, the
// right one follows the left channel's parameters one way.
TEST_F(ChannelSelectorLite, StereoPairOnSurfacePreampsLinksLeftBothWaysAndRightOneWay)
{
    // Pairs are indexed by two inputs each, so pair 2 is inputs 4 and 5, the two patched below.
    mEngine.mInput.mPairIsStereo[2] = 1;
    Build();
    cLinkCommandRecorder links;
    PatchInputs({{4, 2}, {5, 3}});
    const auto left = Matching(links, "Surface Analogue Input, Number 03");
    const auto right = Matching(links, "Surface Analogue Input, Number 04");
    ASSERT_EQ(left.size(), 3u);
    ASSERT_EQ(right.size(), 3u);
    const char* rack = "Rack/Control Surface Channel Selector 01";
    // Searching backwards from position 0 succeeds only if the line begins with this text. Source
    // 2 is preamp Number 03, since the names count from one.
    EXPECT_EQ(left[0].rfind("Surface Analogue Input, Number 03 0x1001 -> " + std::string(rack) + " 0x1487", 0), 0u)
        << left[0];
    EXPECT_NE(left[1].find("0x1507"), std::string::npos);
    EXPECT_NE(left[2].find("0x1687"), std::string::npos);
    EXPECT_NE(left[0].find("bidirectional 1"), std::string::npos);
    // The direction is turned round: the rack's 0x1487, the same parameter the left preamp is
    // linked to, drives the right preamp, which sends nothing back.
    EXPECT_EQ(right[0].rfind(std::string(rack) + " 0x1487 -> Surface Analogue Input, Number 04 0x1001", 0), 0u)
        << right[0];
    EXPECT_NE(right[0].find("bidirectional 0"), std::string::npos);
}

TEST_F(ChannelSelectorLite, AESInputsLinkOnlyThePairsTheirCardServes)
{
    mPorts.mCards[0] = 29;
    Build();
    cLinkCommandRecorder links;
    // Three elements are patched, but with this card value a single link is expected, the one at
    // the card's parameter 0x1001.
    PatchInputs({{0, 50}, {1, 44}, {2, 46}});
    const auto card = Matching(links, "Port B Plus AES Option Card");
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(
        card[0].rfind("Port B Plus AES Option Card, 04 0x1001 -> Rack/Control Surface Channel Selector 01 0x1704", 0),
        0u)
        << card[0];

    // A two-pair card serves element 46's pair too, still not element 50's.
    mPorts.mCards[0] = 30;
    links.Clear();
    // Called directly because the patch has not changed, so posting the same table again would not
    // make the mapper call the selector. The second argument 0 means link, not remove.
    mSelector->LinkInputPreAmp(0, 0);
    mSelector->LinkInputPreAmp(2, 0);
    // Says that whatever was linked on the card is the 0x1002 parameter. Two empty lists would
    // also be equal, so the size check below is needed as well.
    EXPECT_EQ(Matching(links, "Port B Plus AES Option Card"),
              (std::vector<std::string>{Matching(links, "Port B Plus AES Option Card, 04 0x1002")}));
    EXPECT_EQ(Matching(links, "Port B Plus AES Option Card").size(), 1u);
}

TEST_F(ChannelSelectorLite, ABadChannelKindIsTracedAndLinksNothing)
{
    Build();
    // Started after Build(), because the links of construction would otherwise spoil the check for
    // an empty list.
    cLinkCommandRecorder links;
    cTraceCapture traces;
    mSelector->CreateDedodUriPreAmpAssignments(ChannelMapperChannel::cFXReturn, 0, false, false, 0);
    EXPECT_TRUE(traces.Contains("Bad channel type in CreateDedodUriPreAmpAssignments"));
    EXPECT_TRUE(links.Lines().empty());
}
} // namespace ChannelSelectorLiteTest
