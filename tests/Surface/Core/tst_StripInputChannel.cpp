/*
 * Checks the links, displays and parameter messages of an input strip, first against recording
 * fakes and then against a running engine. The fake-based tests patch a source, build a strip
 * under one fixed name, drive it by engine messages or by surface moves on listeners, and compare
 * the recorded link commands, probe messages and getters with exact expected values. Order matters
 * here: a recorder or trace capture sees just what happens during its lifetime, and posted
 * messages need a pump before a probe is read. The last test joins a strip to the real input mixer
 * and follows a fader value in both directions.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/cStripInputChannel.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace StripInputChannelTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;

// Lifts the preamp queries into public reach, so that the tests can ask the strip directly and
// need not infer the answer from its links. The inherited constructors let the fixture build it
// just like the plain strip.
class cTestInput : public cStripInputChannel
{
public:
    using cChannelStripControl::HasPreAmp;
    using cChannelStripControl::IsPreAmpSafeLinked;
    using cChannelStripControl::IsPreAmpSourceAbsent;
    using cStripInputChannel::cStripInputChannel;
};

// The strip is created under this name and the expected links spell it as their end point, so both
// must come from the same constant.
const std::string S = "Test Input";

// Builds strips on a mixer layout whose bus numbers the tests use as literals, for example 13 for
// the first mono aux and 25 for the stereo aux. A change to the layout in SetUp shifts those
// literals and the tables in MonoLinks.
class StripInputChannel : public StripKindTestSupport::cMappedStripKindFixture<cTestInput>
{
protected:
    void SetUp() override
    {
        // Names the router fixture's SetUp explicitly and does the rest here, so the mixer
        // settings and the stereo pair are in place before the mapper is made as the last step.
        cRouterFixture::SetUp();
        mEngine.mPrefix = "Rack/";
        // Bus order: mono groups 0..9, stereo group 10, mono FX send 12, mono
        // auxes 13..22, stereo FX send 23, stereo aux 25.
        sMixerConfigurationSettings& mixer = mEngine.mMixer;
        // A stereo bus takes two indices and a mono bus one: the stereo group fills 10 and 11, the
        // FX send is 12, ten auxes end at 22, the stereo FX send fills 23 and 24, and the stereo
        // aux starts at 25.
        mixer.mNumberOfStereoGroups = 1;
        mixer.mNumberOfMonoFXSends = 1;
        mixer.mNumberOfStereoFXSends = 1;
        mixer.mNumberOfStereoAuxes = 1;
        // The index counts pairs, so 6 / 2 = 3. Input 6 becomes the stereo case of these tests and
        // input 5 stays the mono case.
        mEngine.mInput.mPairIsStereo[3] = 1; // inputs 6 and 7
        MakeMapper();
    }
    // The number counts from zero while engine object names count from one: Input(5) goes with
    // "Input Channel 06" in the expected links.
    cTestInput& Input(UBYTE number) { return MakeStrip(S.c_str(), Config(eChannelStripInput, number)); }
    // Changes the patch but does not tell an existing strip. Tests call it before Input(), or
    // follow it with NewIPChannelPatch() when the strip already exists.
    void PatchInput(UBYTE input, sAudioSource source) { Patch(4096, 128, input, source); }
};

// The links of a mono input n, row by row.
std::vector<std::string> MonoLinks(unsigned n)
{
    const std::string mixer = "Rack/Input Mixer";
    // The tests compare whole vectors, so the rows must stand in the order in which the strip
    // makes its links. Of the three closing numbers of a row, the middle one is 0 for a link being
    // made and 1 for one being removed, as the relinking tests below show.
    std::vector<std::string> lines = {
        Link("Rack/Global Metering Sources", 0x1000, S, 4473, 1, 0, 0),
        Link(mixer, 0x3000 + n, S, 4096, 1, 0, 1),
        Link(mixer, 0x3080 + n, S, 4097, 1, 0, 1),
        Link(mixer, 0x3100 + n, S, 4098, 1, 0, 1),
        Link(mixer, 0x3180 + n, S, 4099, 1, 0, 1),
        Link(mixer, 0xEA00 + n, S, 4115, 1, 0, 0),
        Link(mixer, 0x3200 + n, S, 4100, 1, 0, 1),
        Link(mixer, 0x3280 + n, S, 4101, 1, 0, 1),
        Link(mixer, 0x3300 + n, S, 4102, 1, 0, 1),
        Link(mixer, 0x3380 + n, S, 4103, 1, 0, 1),
        Link(mixer, 0x3400 + n, S, 4104, 1, 0, 1),
        Link(mixer, 0x3480 + n, S, 4105, 1, 0, 1),
    };
    // Ten mono groups and the stereo group, which is linked by its first index alone, so 11 is
    // absent. Each input owns a block of 64 mixer methods: input 5 and group 3 give 0x3A00 + 320 +
    // 3 = 0x3B43, tied to strip method 4153.
    for (unsigned m : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u})
        lines.push_back(Link(mixer, 0x3A00 + 64 * n + m, S, 4150 + m, 1, 0, 1));
    // The mono FX send and the ten mono auxes get three links each, in the order level, on, pre.
    // Bus 13 is therefore tied to strip methods 4355, 4227 and 4291. The loops keep the bus
    // outermost because the strip finishes one bus before it starts the next.
    for (unsigned m = 12; m <= 22; ++m)
        for (unsigned base : {0x9A00u, 0x5A00u, 0x7A00u})
            lines.push_back(Link(mixer, base + 64 * n + m, S,
                                 base == 0x9A00   ? 4342 + m
                                 : base == 0x5A00 ? 4214 + m
                                                  : 4278 + m,
                                 1, 0, 1));
    // Stereo buses appear by their first index and carry a fourth link for the send pan, which the
    // mono buses above lack.
    for (unsigned m : {23u, 25u})
    {
        lines.push_back(Link(mixer, 0x9A00 + 64 * n + m, S, 4342 + m, 1, 0, 1));
        lines.push_back(Link(mixer, 0x5A00 + 64 * n + m, S, 4214 + m, 1, 0, 1));
        lines.push_back(Link(mixer, 0x7A00 + 64 * n + m, S, 4278 + m, 1, 0, 1));
        lines.push_back(Link(mixer, 0xBA00 + 64 * n + m, S, 4406 + m, 1, 0, 1));
    }
    // The DCA assignments use a stride of 32 methods per input although 24 are linked, so the
    // stride must not be shortened to the loop count. The strip side runs from 4117 to 4140, just
    // below the 4141 that opens the tail.
    for (unsigned d = 0; d < 24; ++d)
        lines.push_back(Link(mixer, 0xDA00 + 32 * n + d, S, 4117 + d, 1, 0, 1));
    char number[8];
    // Two digits with a leading zero, counted from one: n = 5 gives "06". The text goes into the
    // object names below, which must match to the letter.
    std::snprintf(number, sizeof(number), "%02u", n + 1);
    const std::string compressor = std::string("Rack/Compressor, Input Channel ") + number + " - Intermediate";
    const std::vector<std::string> tail = {
        Link(mixer, 0xEA80 + n, S, 4141, 1, 0, 1),
        Link(mixer, 0xEB00 + n, S, 4142, 1, 0, 1),
        Link("Rack/Scene safe manager", 0x1008 + n, S, 4116, 1, 0, 1),
        Link("Rack/Input Channel Name Colour Manager", 0x1000 + n, S, 4144, 1, 0, 0),
        Link("Rack/Input Channel Name Colour Manager", 0x1080 + n, S, 4145, 1, 0, 0),
        Link(compressor, 0x1000, S, 4147, 1, 0, 1),
        Link(compressor, 0x1007, S, 4111, 1, 0, 0),
        Link(compressor, 0x1008, S, 4148, 1, 0, 0),
        Link(std::string("Rack/Gate, Input Channel ") + number + " - Intermediate", 0x1006, S, 4109, 1, 0, 0),
        Link(std::string("Rack/Highpass Filter Input Channel ") + number + " - Intermediate", 0x1002, S, 4472, 1, 0, 1),
        Link(std::string("Rack/Direct Output, Input Channel ") + number, 0x1001, S, 4470, 1, 0, 1),
        Link("Metering Repeater", 4614 + n, S, 4106, 0, 0, 0),
        Link("Metering Repeater", 0x1CD6 + n, S, 4112, 1, 0, 0),
        Link("Metering Repeater", 0x1386 + n, S, 4108, 0, 0, 0),
        Link("Metering Repeater", 0x1406 + n, S, 4110, 0, 0, 0),
        Link("Rack/PreAmp Option Manager", 0x1000 + n, S, 4471, 1, 0, 0),
    };
    // The tail goes last because these links follow the bus and DCA links in the recorded
    // sequence.
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

// Compares the complete link sequence of a new strip, so a missing, additional or reordered link
// fails the test. The stereo expectation is the mono table plus three insertions.
TEST_F(StripInputChannel, Links_MatchTheTable_ForMonoAndStereoInputs)
{
    {
        // Must exist before the strip is made, since the links are recorded while the strip is
        // being constructed.
        cLinkCommandRecorder recorder;
        cTestInput& mono = Input(5);
        EXPECT_FALSE(mono.IsStereo());
        EXPECT_EQ(MonoLinks(5), recorder.Lines());
    }
    {
        cLinkCommandRecorder recorder;
        cTestInput& stereo = Input(6);
        EXPECT_TRUE(stereo.IsStereo());
        std::vector<std::string> expected = MonoLinks(6);
        // The right input's direct output follows the strip; both legs are metered.
        const auto meter =
            std::find(expected.begin(), expected.end(), Link("Metering Repeater", 4620, S, 4106, 0, 0, 0));
        // Has to be fatal: inserting at the end position would put the additional rows in the
        // wrong place and blur the cause of the failure.
        ASSERT_NE(meter, expected.end());
        // Input 7 is the right leg of the pair, hence channel "08". The insertion may reallocate
        // the vector and invalidates the iterator found above, so the work goes on from the
        // returned one.
        const auto at = expected.insert(meter, Link(S, 4470, "Rack/Direct Output, Input Channel 08", 0x1001, 0, 0, 0));
        // Counting from the row just inserted, +1 and +2 are the two meter rows of the left leg.
        // Inserting at +3 puts the right leg's meters directly behind them.
        expected.insert(at + 3, {Link("Metering Repeater", 4621, S, 4107, 0, 0, 0),
                                 Link("Metering Repeater", 0x1CD7 + 6, S, 4113, 1, 0, 0)});
        EXPECT_EQ(expected, recorder.Lines());
        EXPECT_STREQ("7/", stereo.GetDSPChannelText());
    }
}

// Patches one source per row and checks which gain the strip links to: an analogue input's preamp,
// the digital trim, or nothing. Expander sources depend on the card in their slot, so the cards
// are reported before the first strip is made.
TEST_F(StripInputChannel, PreampLinks_FollowTheSourceCardsAndOptions)
{
    // Surface expander: slot 0 analogue, slot 1 digital. Rack port 1 slot 1
    // analogue; rack port 2 slot 1 digital.
    mSurfaceExpanders->UpdateDevicePresent(0, true);
    mSurfaceExpanders->UpdateIOCard(0, 0, cDravexStatusManager::cCardMicIn);
    mSurfaceExpanders->UpdateIOCard(0, 1, cDravexStatusManager::cCardDigitalIn);
    mRackExpanders->UpdateDevicePresent(0, true);
    // Ports and slots count from zero here, so this is port 1, slot 1. Source 9 of that port falls
    // in this slot, because a slot spans eight sockets: 9 / 8 = 1.
    mRackExpanders->UpdateIOCard(0, 1, cDravexStatusManager::cCardMicIn);
    mRackExpanders->UpdateDevicePresent(1, true);
    mRackExpanders->UpdateIOCard(1, 1, cDravexStatusManager::cCardDigitalIn);
    const std::string trim5 = "Rack/Digital Attenuator Input Channel 06";
    struct sCase
    {
        UBYTE mInput;
        sAudioSource mSource;
        // True when the strip's gain is a preamp; false for the trim, and also when the strip has
        // no usable source.
        bool mHasPreAmp;
        // True for a source that offers neither preamp nor trim. Such a row expects no links and a
        // dark lower display.
        bool mAbsent;
        std::vector<std::string> mLines;
    };
    // Surface sources from 12 on belong to the surface expander: 13 - 12 = 1 lands on the analogue
    // card as "Number 02", and 20 - 12 = 8 lands on the digital card in slot 1. A digital card
    // gives no preamp, so the gain goes to the trim, yet the scene-safe link remains and is
    // mirrored to the neighbouring socket: 8 with 9, and 9 with 8. Source 30 would sit in slot 3,
    // which has no card, so the trim link stands alone.
    const sCase cases[] = {
        {5,
         {eAudioSourceDedodUriInput, 3},
         true,
         false,
         {Link("Rack/Scene safe manager", 0x1118 + 3, S, 0x1032, 1, 0, 1),
          Link("Rack/DedodUri Analogue Input, Number 04", 0x1001, S, 4143, 1, 0, 1)}},
        {6,
         {eAudioSourceDedodUriInput, 10},
         true,
         false,
         {Link("Rack/Scene safe manager", 0x1118 + 10, S, 0x1032, 1, 0, 1),
          Link(S, 0x1032, "Rack/Scene safe manager", 0x1118 + 11, 0, 0, 0),
          Link("Rack/DedodUri Analogue Input, Number 11", 0x1001, S, 4143, 1, 0, 1),
          Link(S, 4143, "Rack/DedodUri Analogue Input, Number 12", 0x1001, 0, 0, 1)}},
        // A stereo input on surface socket 7: the partner would be beyond the eight preamps.
        {6,
         {eAudioSourceGVOQInput, 7},
         true,
         false,
         {Link("Surface Scene Safe Manager", 0x1020 + 7, S, 0x1032, 1, 0, 1),
          Link(S, 0x1032, "Surface Scene Safe Manager", 0x1020 + 8, 0, 0, 0),
          Link("Surface Analogue Input, Number 08", 0x1001, S, 4143, 1, 0, 1)}},
        {5,
         {eAudioSourceGVOQInput, 13},
         true,
         false,
         {Link("Surface Scene Safe Manager", 0x1028 + 1, S, 0x1032, 1, 0, 1),
          Link("Surface Dravex Analogue Input, Number 02", 0x1001, S, 4143, 1, 0, 1)}},
        {5,
         {eAudioSourceGVOQInput, 20},
         false,
         false,
         {Link("Surface Scene Safe Manager", 0x1028 + 8, S, 0x1032, 1, 0, 1),
          Link(S, 0x1032, "Surface Scene Safe Manager", 0x1028 + 9, 0, 0, 0), Link(trim5, 0x1000, S, 4143, 1, 0, 1)}},
        {5,
         {eAudioSourceDravex1Input, 9},
         true,
         false,
         {Link("Rack/Scene safe manager", 0x1158 + 9, S, 0x1032, 1, 0, 1),
          Link("Rack/DedodUri Dravex Analogue Input, Number 10", 0x1001, S, 4143, 1, 0, 1)}},
        {5,
         {eAudioSourceDravex2Input, 9},
         false,
         false,
         {Link("Rack/Scene safe manager", 0x1178 + 9, S, 0x1032, 1, 0, 1),
          Link(S, 0x1032, "Rack/Scene safe manager", 0x1178 + 8, 0, 0, 0), Link(trim5, 0x1000, S, 4143, 1, 0, 1)}},
        // The engine expander port 2 without a card there: trim.
        {5, {eAudioSourceDravex2Input, 30}, false, false, {Link(trim5, 0x1000, S, 4143, 1, 0, 1)}},
        {5, {eAudioSourceMonoGroupOutput, 2}, false, false, {Link(trim5, 0x1000, S, 4143, 1, 0, 1)}},
        {5, {eAudioSourceNone, 0}, false, true, {}},
        {5, {eAudioSourceDirectOutput, 1}, false, true, {}},
    };
    for (const sCase& c : cases)
    {
        PatchInput(c.mInput, c.mSource);
        cTestInput& input = Input(c.mInput);
        // The listener is connected before linking because its gain range and lower display are
        // checked afterwards.
        input.Connect(mA.get());
        cTraceCapture traces;
        // Created after the strip and its connection, so the links made by construction stay out
        // of the comparison.
        cLinkCommandRecorder recorder;
        input.LinkInputPreAmp(0);
        // Names the failing row as type/number; the row with the direct output reads "7/1".
        const std::string where = std::to_string(c.mSource.mSourceType) + "/" + std::to_string(c.mSource.mSourceNumber);
        EXPECT_EQ(c.mLines, recorder.Lines()) << where;
        EXPECT_EQ(c.mHasPreAmp, input.HasPreAmp()) << where;
        EXPECT_EQ(c.mAbsent, input.IsPreAmpSourceAbsent()) << where;
        // Tests both directions: the direct output must leave the trace, and the other rows must
        // not. An input without a source is a normal state and stays silent.
        EXPECT_EQ(c.mSource.mSourceType == eAudioSourceDirectOutput,
                  traces.Contains("Invalid source type AudioSource.mSourceType = 7"))
            << where;
        // The lower end of the gain rotary tells the two kinds of gain apart: 0x8500 for a preamp
        // and 0x6800 for the trim.
        if (!c.mAbsent)
            EXPECT_EQ(c.mHasPreAmp ? 0x8500 : 0x6800, mA->GetGainRotaryLower()) << where;
        else
            EXPECT_EQ(LOWER_DISPLAY_OFF, mA->GetLowerDisplayType()) << where;
    }
}

// Two separate conditions, the option from the engine and virtual sound check, move the gain from
// the preamp to the trim. Both must remove the old links before making the new one, as strip
// method 4143 serves either gain.
TEST_F(StripInputChannel, TrimOnSurfaceAndVirtualSoundCheck_MoveTheGainLinkToTheTrim)
{
    PatchInput(5, sAudioSource(eAudioSourceDedodUriInput, 3));
    cTestInput& input = Input(5);
    // Makes the preamp links first, so that the switch to the trim has something to remove.
    input.LinkInputPreAmp(0);
    const std::string preamp = "Rack/DedodUri Analogue Input, Number 04";
    const std::string trim = "Rack/Digital Attenuator Input Channel 06";
    const std::string safe = "Rack/Scene safe manager";
    {
        cLinkCommandRecorder recorder;
        Deliver(input, 4471, {1});
        EXPECT_TRUE(input.GetTrimOnSurface());
        // 0x111B is 0x1118 + 3, the scene-safe entry of rack input 3. It goes away along with the
        // preamp link, and the trim gets no scene-safe link in its place.
        EXPECT_EQ(
            (std::vector<std::string>{Link(safe, 0x111B, S, 0x1032, 1, 1, 1), Link(preamp, 0x1001, S, 4143, 1, 1, 1),
                                      Link(trim, 0x1000, S, 4143, 1, 0, 1)}),
            recorder.Lines());
        // The patch still points at an analogue input, so the answer follows the gain in use and
        // not the source alone.
        EXPECT_FALSE(input.HasPreAmp());
    }
    {
        cLinkCommandRecorder recorder;
        // Switching back removes the trim link and restores both preamp links, in the reverse
        // roles of the step above.
        Deliver(input, 4471, {0});
        EXPECT_EQ(
            (std::vector<std::string>{Link(trim, 0x1000, S, 4143, 1, 1, 1), Link(safe, 0x111B, S, 0x1032, 1, 0, 1),
                                      Link(preamp, 0x1001, S, 4143, 1, 0, 1)}),
            recorder.Lines());
    }
    // Input 5 playing from virtual sound check takes its trim too.
    for (const auto& message : {Payload(4228, {2}), Payload(4098, {0, 1}), Payload(4099, {0, 128})})
    {
        cKVNetMessage copy(message);
        mMapper->EntrypointMessage(copy);
    }
    cKVNetMessage virtualSources = PatchTable(4097, 128, {{5, sAudioSource(eAudioSourceVirtualSoundCheck, 5)}});
    mMapper->EntrypointMessage(virtualSources);
    // The mapper has to report the input as virtual first; without that the strip would have no
    // reason to relink and the later comparison would mislead.
    ASSERT_TRUE(mMapper->VirtualInputActive(5));
    cLinkCommandRecorder recorder;
    // The strip is told explicitly. The recorder starts just before this call and still sees the
    // full exchange, so the mapper's change alone had not moved the links.
    input.VirtualSoundCheckActiveChanged();
    EXPECT_TRUE(input.GetVirtualSoundCheckActive());
    EXPECT_EQ((std::vector<std::string>{Link(safe, 0x111B, S, 0x1032, 1, 1, 1), Link(preamp, 0x1001, S, 4143, 1, 1, 1),
                                        Link(trim, 0x1000, S, 4143, 1, 0, 1)}),
              recorder.Lines());
}

// Covers two link changes made at run time: another meter point, and the PAFL link that is removed
// for one index and made for another.
TEST_F(StripInputChannel, MeterSourceAndPAFL_Relink)
{
    cTestInput& input = Input(5);
    cTraceCapture traces;
    cLinkCommandRecorder recorder;
    Deliver(input, 4473, {5});
    Deliver(input, 4473, {6});
    EXPECT_TRUE(traces.Contains("Invalid meter type 6"));
    // Neither message may touch the links; a refused meter type leaves the present meter
    // connected.
    EXPECT_TRUE(recorder.Lines().empty());
    Deliver(input, 4473, {2});
    EXPECT_EQ(4230, input.GetMeterSource());
    input.CreatePAFLAssignments(1, 3);
    input.CreatePAFLAssignments(0, 4);
    // A new meter type removes both meter links and makes both again, even the 0x1CD6 one whose
    // address does not change. The first one moves from 4614 + 5 to 4230 + 5. For PAFL, a first
    // argument of 1 yields the removing row and 0 the making row.
    EXPECT_EQ((std::vector<std::string>{
                  Link("Metering Repeater", 4614 + 5, S, 4106, 0, 1, 0),
                  Link("Metering Repeater", 0x1CD6 + 5, S, 4112, 1, 1, 0),
                  Link("Metering Repeater", 4230 + 5, S, 4106, 0, 0, 0),
                  Link("Metering Repeater", 0x1CD6 + 5, S, 4112, 1, 0, 0),
                  Link("Rack/Input Mixer", 0x3500 + 50 + 3, S, 4114, 1, 1, 1),
                  Link("Rack/Input Mixer", 0x3500 + 50 + 4, S, 4114, 1, 0, 1),
              }),
              recorder.Lines());
}

// Walks through the short source names, with both ends of the ranges that share one source type.
TEST_F(StripInputChannel, SocketText_NamesTheSource)
{
    struct sCase
    {
        UBYTE mInput;
        sAudioSource mSource;
        const char* mText;
    };
    // Surface inputs split by number: 0..11 are sockets, 12..43 the expander, 44..171 and 172..299
    // the two cards, then 300 and 301 USB. So 43 gives 43 - 12 + 1 = 32, shown as "Ku5-32". Stereo
    // outputs count legs, so stereo group output 5 is 5 / 2 + 1 = 3, shown as "sGp3". On a stereo
    // strip a slash or "LR" marks the pair.
    const sCase cases[] = {
        {6, {eAudioSourceDedodUriInput, 3}, "R-4/"},
        {5, {eAudioSourceDedodUriInput, 63}, "R-64"},
        {5, {eAudioSourceGVOQInput, 11}, "S-12"},
        {5, {eAudioSourceGVOQInput, 12}, "Ku5-1"},
        {5, {eAudioSourceGVOQInput, 44}, "P4-1"},
        {5, {eAudioSourceGVOQInput, 299}, "P5-128"},
        {6, {eAudioSourceGVOQInput, 300}, "USB LR"},
        {5, {eAudioSourceGVOQInput, 300}, "USB L"},
        {5, {eAudioSourceGVOQInput, 301}, "USB R"},
        {5, {eAudioSourceIOModule3Input, 4}, "P3-5"},
        {5, {eAudioSourceDravex2Input, 0}, "Ku3-1"},
        {5, {eAudioSourceStereoAuxOutput, 2}, "sAu2"},
        {5, {eAudioSourcePAFLOutput, 0}, "PFL1"},
        {6, {eAudioSourceMainOutput, 1}, "LR"},
        {5, {eAudioSourceMainOutput, 1}, "R"},
        {5, {eAudioSourceMainOutput, 2}, "M/C"},
        {6, {eAudioSourceFXUnitOutput, 5}, "FX-3/"},
        {5, {eAudioSourceMonitorDSPSend, 9}, "SigGen"},
        // Each end of the card ranges, and every other kind of source.
        {6, {eAudioSourceGVOQInput, 0}, "S-1/"},
        {5, {eAudioSourceGVOQInput, 43}, "Ku5-32"},
        {5, {eAudioSourceGVOQInput, 171}, "P4-128"},
        {5, {eAudioSourceGVOQInput, 172}, "P5-1"},
        {5, {eAudioSourceIOModule1Input, 0}, "P1-1"},
        {5, {eAudioSourceIOModule2Input, 7}, "P2-8"},
        {5, {eAudioSourceDravex1Input, 15}, "Ku1-16"},
        {5, {eAudioSourceMonoGroupOutput, 0}, "Gp1"},
        {5, {eAudioSourceMonoAuxOutput, 9}, "Au10"},
        {5, {eAudioSourceMonoMatrixOutput, 3}, "Mx4"},
        {5, {eAudioSourceStereoGroupOutput, 5}, "sGp3"},
        {5, {eAudioSourceStereoMatrixOutput, 1}, "sMx1"},
        {5, {eAudioSourcePAFLOutput, 3}, "PFL2"},
        {6, {eAudioSourceMainOutput, 0}, "LR"},
        {5, {eAudioSourceMainOutput, 0}, "L"},
        {5, {eAudioSourceMonitorDSPSend, 8}, "      "},
        {5, {eAudioSourceNone, 0}, "      "},
    };
    for (const sCase& c : cases)
    {
        // Patched before the strip is made, since the text under test is the one built during
        // construction.
        PatchInput(c.mInput, c.mSource);
        EXPECT_STREQ(c.mText, Input(c.mInput).GetSocketText())
            << c.mSource.mSourceType << "/" << c.mSource.mSourceNumber;
    }
    // Sources the table leaves alone keep the last text; a patch change rebuilds it.
    cTestInput& input = Input(5);
    // The last row left input 5 without a source, so the text starts as six blanks.
    EXPECT_STREQ("      ", input.GetSocketText());
    // 302 lies just past the two USB channels. The blanks remain, which alone could also mean that
    // the text was cleared; the next steps rule that out.
    PatchInput(5, sAudioSource(eAudioSourceGVOQInput, 302));
    input.NewIPChannelPatch();
    EXPECT_STREQ("      ", input.GetSocketText());
    PatchInput(5, sAudioSource(eAudioSourceGVOQInput, 2));
    input.NewIPChannelPatch();
    // Rack inputs end at 63, so 64 has no name. "S-3" from source 2 stays, which proves that the
    // old text is kept and not blanked.
    PatchInput(5, sAudioSource(eAudioSourceDedodUriInput, 64));
    input.NewIPChannelPatch();
    EXPECT_STREQ("S-3", input.GetSocketText());
}

// Follows a fader move to either the selected send or the strip's own level, depending on the
// rotary function and the sends-on-faders setting. Two probe methods listen, one per target, so a
// value sent to the wrong one is noticed.
TEST_F(StripInputChannel, SendsOnFaders_MoveTheSelectedSendOrTheOwnLevel)
{
    const UBYTE aux = 13; // mono aux 0
    cTestInput& input = Input(5);
    cProbeObject engine("Input Mixer Probe", 4);
    Subscribe(input, engine, PARAMETER_BASE, 4096);
    Subscribe(input, engine, PARAMETER_BASE + 1, UWORD(4342 + aux));
    input.Connect(mA.get());
    input.Connect(mB.get());
    // The send and the own level start with different values, so a mix-up between the two shows in
    // the checks.
    Deliver(input, UWORD(4342 + aux), Word(0x7000));
    Deliver(input, 4096, Word(0x6000));
    input.SelectMixChannel(eChannelStripMonoAux, 0, aux);
    EXPECT_FALSE(input.GetFaderControlsOwnLevel());
    // The second listener is watched because it must follow what is moved on the first.
    EXPECT_EQ(0x7000, mB->GetSORRotaryValue());

    mA->SurfaceFader(0x8000);
    Pump();
    // Being empty also shows that the 0x6000 delivered earlier was taken over without being sent
    // back; the single value on the next probe method shows the same for the send.
    EXPECT_TRUE(Values(engine, PARAMETER_BASE).empty());
    EXPECT_EQ(std::vector<UWORD>{0x8000}, Values(engine, PARAMETER_BASE + 1));
    EXPECT_EQ(0x6000, input.GetMainLevel());
    EXPECT_EQ(0x8000, mB->GetSORRotaryValue());

    // The send on the rotary gives the fader back to the own level.
    mManager.mRotaryFunction = eRotaryFunctionSendLevel;
    // Changing the manager's field is not enough; the strip works out the fader's target again
    // when it is notified.
    input.RotaryFunctionChange();
    EXPECT_TRUE(input.GetFaderControlsOwnLevel());
    EXPECT_EQ(LOWER_DISPLAY_LEVEL, mA->GetLowerDisplayType());
    mA->SurfaceFader(0x8100);
    Pump();
    // One value in total: the earlier move to 0x8000 went to the send and must not turn up here.
    EXPECT_EQ(std::vector<UWORD>{0x8100}, Values(engine, PARAMETER_BASE));
    EXPECT_EQ(0x8100, input.GetMainLevel());

    // So does the no-sends-on-faders setting.
    mManager.mRotaryFunction = eRotaryFunctionGain;
    input.RotaryFunctionChange();
    EXPECT_FALSE(input.GetFaderControlsOwnLevel());
    mManager.mNoSendsOnFaders = true;
    input.NoSendsOnFadersChanged();
    EXPECT_TRUE(input.GetFaderControlsOwnLevel());
}

// Uses the stereo input and gives the main pan (20) and the send pan of bus 25 (60) different
// values, so the pan rotary shows which of them is in control.
TEST_F(StripInputChannel, SelectedMix_SetsKeysPanAndFader)
{
    cTestInput& input = Input(6);
    input.Connect(mA.get());
    Deliver(input, UWORD(4150 + 3), {1}); // group 3
    Deliver(input, 4100, Word(20));       // main pan
    Deliver(input, UWORD(4406 + 25), Word(60));
    Deliver(input, UWORD(4214 + 25), {1});
    Deliver(input, UWORD(4278 + 25), {1});

    input.SelectMixChannel(eChannelStripMonoGroup, 3, 3);
    EXPECT_TRUE(mA->GetMixAssignIconShowing());
    // A group can be assigned but has no pre/post choice, so the on key is live and the pre key is
    // not.
    EXPECT_EQ(SHIFT_MODE_ASSIGNABLE, mA->GetMixAssignMode());
    EXPECT_EQ(SHIFT_MODE_NONE, mA->GetPrePostMode());
    EXPECT_TRUE(input.GetFaderControlsOwnLevel());
    EXPECT_EQ(20, mA->GetPanRotaryValue());
    // The pre key does nothing for a group.
    cProbeObject engine("Probe", 4);
    // 4278 + 3 is where a pre switch for bus 3 would be, so a wrongly sent toggle would arrive at
    // this probe.
    Subscribe(input, engine, PARAMETER_BASE, UWORD(4278 + 3));
    input.TogglePre();
    Pump();
    EXPECT_TRUE(engine.ReceivedWith(PARAMETER_BASE).empty());

    // A mono aux leaves the pan rotary where it was; a stereo aux puts the send pan on it.
    input.SelectMixChannel(eChannelStripMonoAux, 1, 14);
    EXPECT_EQ(20, mA->GetPanRotaryValue());
    EXPECT_FALSE(mA->GetMixAssignIconShowing());
    input.SelectMixChannel(eChannelStripStereoAux, 0, 25);
    EXPECT_EQ(60, mA->GetPanRotaryValue());
    EXPECT_TRUE(mA->GetMixAssignIconShowing());
    EXPECT_TRUE(mA->GetPreIconShowing());
    EXPECT_EQ(SHIFT_MODE_ASSIGNABLE, mA->GetPrePostMode());

    // An index beyond the 64 mixes is refused wherever it is used.
    cTraceCapture traces;
    // The switch and send parameters lie in adjacent blocks of 64 methods, so an unchecked index
    // runs into the next block: 4214 + 70 = 4284 is the pre switch of bus 6, and 4342 + 70 = 4412
    // is its send pan. Each control that works on the selected mix therefore has to check the
    // index itself.
    input.SelectMixChannel(eChannelStripMonoAux, 0, 70);
    mA->ToggleOn();
    mA->TogglePre();
    mA->SurfaceFader(0x8000);
    mA->SurfaceSORRotary(0x8000);
    EXPECT_TRUE(traces.Contains("mix index 70 out of range"));
    EXPECT_FALSE(input.GetAuxAssign(70));
}

// Runs the same five user actions twice, first with the permissions denied and then granted, and
// compares what reaches the engine.
TEST_F(StripInputChannel, Permissions_GuardKeysAndRotaries)
{
    PatchInput(5, sAudioSource(eAudioSourceDedodUriInput, 3));
    cTestInput& input = Input(5);
    input.LinkInputPreAmp(0);
    input.Connect(mA.get());
    cProbeObject engine("Probe", 8);
    // One probe method per action, in the order gain, compressor threshold, high-pass frequency,
    // group and DCA assignment, so that a leak can be traced to its action by the method number.
    Subscribe(input, engine, PARAMETER_BASE, 4143);
    Subscribe(input, engine, PARAMETER_BASE + 1, 4147);
    Subscribe(input, engine, PARAMETER_BASE + 2, 4472);
    Subscribe(input, engine, PARAMETER_BASE + 3, UWORD(4150 + 2));
    Subscribe(input, engine, PARAMETER_BASE + 4, UWORD(4117 + 1));
    mManager.mModes[0] = eCustomRotaryModeHPFFrequency;
    mManager.mModes[1] = eCustomRotaryModeCompressorThreshold;
    mManager.mDeniedPermissions = {eUserPermissionPreamp, eUserPermissionInputEQ, eUserPermissionInputDynamics,
                                   eUserPermissionChannelRouting, eUserPermissionDCAAssignments};
    // The on key acts on the selected mix, so each selection has to come before its toggle.
    // Pumping at the end delivers what was sent before the probe is read.
    const auto act = [&] {
        mA->SurfaceGainRotary(0x9000);
        mA->SurfaceCustomRotaryValue(eCustomRotary0, 20000);
        mA->SurfaceCustomRotaryValue(eCustomRotary1, 0x7000);
        input.SelectMixChannel(eChannelStripMonoGroup, 2, 2);
        mA->ToggleOn();
        input.SelectMixChannel(eChannelStripDCA, 1, 1);
        mA->ToggleOn();
        Pump();
    };
    act();
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + 5; ++method)
        EXPECT_TRUE(engine.ReceivedWith(method).empty()) << method;
    // One notice per refused action: five actions, five denied permissions.
    EXPECT_EQ(5, mManager.mPermissionBlocked);
    EXPECT_EQ(0, input.GetHPFFrequency());

    mManager.mDeniedPermissions.clear();
    act();
    // Exactly one message each. It also shows that the refused round changed no state: had it
    // flipped the assignments, this second toggle would have switched them off and the two checks
    // below would fail.
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + 5; ++method)
        EXPECT_EQ(1u, engine.ReceivedWith(method).size()) << method;
    EXPECT_EQ(20000, input.GetHPFFrequency());
    EXPECT_EQ(0x7000, input.GetCompressorThreshold());
    EXPECT_TRUE(input.GetGroupAssign(2));
    EXPECT_TRUE(input.GetDCAAssign(1));

    // A preamp gain from the engine shows the gain bar only with the preamp permission.
    mManager.mDeniedPermissions = {eUserPermissionPreamp};
    // A value from the engine is taken over whatever the user's permissions are; the permission
    // decides only whether the gain bar appears. The count of refusals stays at five because no
    // user action was blocked.
    Deliver(input, 4143, Word(0x9000));
    EXPECT_EQ(LOWER_DISPLAY_OFF, mA->GetLowerDisplayType());
    EXPECT_EQ(0x9000, mA->GetGainRotaryValue());
    mManager.mDeniedPermissions.clear();
    Deliver(input, 4143, Word(0x9000));
    EXPECT_EQ(LOWER_DISPLAY_GAIN, mA->GetLowerDisplayType());
    EXPECT_EQ(5, mManager.mPermissionBlocked);
}

// A custom rotary can carry the send level of a mix named by a key of type and number. The strip
// has to turn that key into a bus index, here mono aux 1 into 13 + 1 = 14.
TEST_F(StripInputChannel, SendLevelCustomRotary_MovesTheSendOfItsMix_AndNothingForAKeyOfNoMix)
{
    const UBYTE aux = 14; // mono aux 1
    cTestInput& input = Input(5);
    cProbeObject engine("Probe", 4);
    Subscribe(input, engine, PARAMETER_BASE, UWORD(4342 + aux));
    input.Connect(mA.get());
    input.Connect(mB.get());
    input.SelectMixChannel(eChannelStripMonoAux, 1, aux);
    mManager.mModes[2] = eCustomRotaryModeSendLevel;
    mManager.mKeys[2] = sChannelStripKey(eChannelStripMonoAux, 1);
    mManager.mSelectedCustom = eCustomRotary2;

    mA->SurfaceCustomRotaryValue(eCustomRotary2, 0x7800);
    Pump();
    EXPECT_EQ(std::vector<UWORD>{0x7800}, Values(engine, PARAMETER_BASE));
    EXPECT_EQ(0x7800, input.GetAuxGain(aux));
    // The selected aux's send is on the faders and the sends-on-rotary rotaries.
    EXPECT_EQ(0x7800, mB->GetSORRotaryValue());
    // 30720 is 0x7800, sent to the second fader of the bank. The other listener's fader must
    // follow the send, and must be moved once.
    EXPECT_EQ(1u, mBank.Calls("Fader(1,30720)").size());
    EXPECT_EQ(0x7800, mB->GetCustomRotaryValue(eCustomRotary2));

    // A key that names no mix of the configuration (mono aux 40) does nothing.
    mManager.mKeys[2] = sChannelStripKey(eChannelStripMonoAux, 40);
    cTraceCapture traces;
    mA->SurfaceCustomRotaryValue(eCustomRotary2, 0x6000);
    Pump();
    EXPECT_EQ(1u, Values(engine, PARAMETER_BASE).size());
    EXPECT_TRUE(traces.Contains("names no mix"));
    // Searches all 64 buses, because a wrongly resolved key could have written to a bus other than
    // the one expected.
    for (UBYTE m = 0; m < 64; ++m)
        EXPECT_NE(0x6000, input.GetAuxGain(m)) << int(m);
}

TEST_F(StripInputChannel, ShortPayloads_AreRefusedAndNothingIsStored)
{
    cTestInput& input = Input(5);
    cTraceCapture traces;
    // These parameters are two-byte words and get one byte. The byte is nonzero, so a strip that
    // stored half a word would fail the zero checks below.
    for (UWORD method : {4143, 4147, 4342, 4406, 4470, 4472})
        Deliver(input, method, {0x90});
    // These are one-byte parameters and get an empty payload.
    for (UWORD method : {4150, 4214, 4278, 4471, 4473})
        Deliver(input, method, {});
    EXPECT_EQ(0, input.GetPreAmpGain());
    EXPECT_EQ(0, input.GetCompressorThreshold());
    EXPECT_EQ(0, input.GetAuxGain(0));
    EXPECT_EQ(0, input.GetAuxPan(0));
    EXPECT_EQ(0, input.GetDirectOut());
    EXPECT_EQ(0, input.GetHPFFrequency());
    EXPECT_FALSE(input.GetGroupAssign(0));
    EXPECT_FALSE(input.GetAuxAssign(0));
    EXPECT_FALSE(input.GetAuxPre(0));
    // The meter point keeps its initial value, as an empty message must not count as type 0 or any
    // other type.
    EXPECT_EQ(4614, input.GetMeterSource());
    // Six short words and five empty bytes make 11 refusals, each traced once.
    EXPECT_EQ(11, traces.CountPrinted("ignored"));
}

// A switch byte beyond 1 counts as on, and its trace names the strip and the
// parameter.
TEST_F(StripInputChannel, ABadSwitchByteIsTracedWithStripAndParameter)
{
    cTestInput& input = Input(5);
    // The names are compared with the trace text. Bus 3 is a group and bus 13 a mono aux, so each
    // switch exists in this configuration.
    const sSwitchParameter switches[] = {
        {UWORD(4150 + 3), "group assignment"},
        {UWORD(4214 + 13), "send on"},
        {UWORD(4278 + 13), "send pre"},
    };
    ExpectBadSwitchBytesNamed(input, S.c_str(), switches);
    EXPECT_TRUE(input.GetGroupAssign(3));
    EXPECT_TRUE(input.GetAuxAssign(13));
    EXPECT_TRUE(input.GetAuxPre(13));
}
} // namespace StripInputChannelTest

// ---- with the engine of this program -------------------------------------------------

namespace StripInputChannelEngineTest
{
using namespace ChannelStripFakes;

// Runs the strip against a real engine object, so that names and method numbers must fit an actual
// mixer and not just the expected tables.
class StripInputChannelWithEngine : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Stops the setup before the engine is built if there is no data directory. TearDown still
        // runs then, and resetting the empty pointers does nothing.
        ASSERT_TRUE(mTemp.IsValid());
        mBox = std::make_unique<cYKBox>(nullptr, nullptr);
        Settle();
    }
    void TearDown() override
    {
        // Taken down in reverse order of creation: the listener is connected to the strip, and the
        // strip is linked to the engine. The pump then handles what their destruction left in the
        // queue while the router still exists.
        mListener.reset();
        mStrip.reset();
        mBox.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Lets the system builder finish, since objects and links are not ready until its work is
    // done. The limit of 50 ticks keeps a builder that stays busy from hanging the test; the
    // checks that follow would then fail.
    void Settle()
    {
        Pump();
        for (int tick = 0; tick < 50 && gSystemBuilder->IsBusy(); ++tick)
        {
            Tick();
            Pump();
        }
    }

    cTraceCapture mTrace;
    cTemporaryDataRoot mTemp;
    std::unique_ptr<cYKBox> mBox;
    cFakeStripManager mManager;
    cFakeEngineView mEngine; // the engine in this program: no prefix
    cRecordingBank mBank;
    cOfflineStripDisplayDriver mDisplay;
    cOfflineStripLEDDriver mLEDs{12, false};
    // The strip and the listener hold pointers to the manager, view, bank and drivers above.
    // Declared after them, they are destroyed first even if TearDown did not reset them.
    std::unique_ptr<cStripInputChannel> mStrip;
    std::unique_ptr<cChannelListener> mListener;
};

TEST_F(StripInputChannelWithEngine, FaderReachesTheInputMixer_AndAnEngineChangeReachesTheStrip)
{
    const UBYTE n = 5;
    sStripConfig config;
    config.mStripType = eChannelStripInput;
    config.mStripNumber = n;
    // The view adds no prefix, so the strip looks for "Input Mixer", the same name that the probe
    // links below use.
    mStrip = std::make_unique<cStripInputChannel>("Surface Strip, Input Channel 06", config, &mManager, &mEngine,
                                                  nullptr, nullptr, nullptr);
    cProbeObject watcher("Engine Watcher", 4);
    cProbeObject sender("Engine Sender", 4);
    // Both probes attach to the mixer's own method, so the watcher hears what the mixer holds and
    // not what the strip sent. The sender's link differs in the fifth argument and is the one used
    // to put a value into the mixer.
    CreateAssignmentsUtility("Input Mixer", UWORD(0x3000 + n), "Engine Watcher", PARAMETER_BASE, false, 0, 0);
    CreateAssignmentsUtility("Input Mixer", UWORD(0x3000 + n), "Engine Sender", PARAMETER_BASE, true, 0, 0);
    // The links must be complete before the fader moves, or the value would have no path to the
    // probe.
    Settle();
    mListener = std::make_unique<cChannelListener>(&mBank, 0, 0, &mDisplay, 0, &mLEDs);
    mStrip->Connect(mListener.get());

    mListener->SurfaceFader(0x8000);
    Pump();
    const std::vector<cKVNetMessage> heard = watcher.ReceivedWith(PARAMETER_BASE);
    // Must be fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(heard.empty());
    // Looks at the last message, as the watcher may have received an earlier value when it was
    // linked.
    EXPECT_EQ(0x8000, heard.back().GetDataBufferUWORD(0));

    // Drops the fader calls of the connection and the first move, so that the final comparison
    // covers the engine's change alone.
    mBank.mCalls.clear();
    sender.SetOwnValue(0, 0x7000);
    Pump();
    EXPECT_EQ(0x7000, mStrip->GetMainLevel());
    // 28672 is 0x7000 at position 0. A single call means that the value coming back from the
    // engine moves the fader once, with no echo.
    EXPECT_EQ((std::vector<std::string>{"Fader(0,28672)"}), mBank.Calls("Fader("));
}
} // namespace StripInputChannelEngineTest
