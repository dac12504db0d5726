/*
 * Checks the behaviour shared by the mix strips: the links they create, how they react to
 * delivered values, and what their surface controls send and show. Each test makes a strip through
 * the fixture, then compares recorded link lines, messages received by a probe, or calls logged by
 * the fake bank and display. Link targets are computed from the strip's mix number, so the mixer
 * configuration has to be settled before the mapper and the strips exist. Values arrive through
 * Deliver, surface movements come in through mA, and Pump has to run before a probe's messages are
 * counted.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Strips/cMixStrip.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace MixStripTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;

// The smallest mix kind: what the aux, group, main and matrix kinds share.
class cTestMixStrip : public cMixStrip
{
public:
    using cChannelStripControl::HasPreAmp;
    using cChannelStripControl::IsPreAmpSafeLinked;
    using cChannelStripControl::IsPreAmpSourceAbsent;
    using cMixStrip::cMixStrip;
};

// Supplies the mapper, engine, bank and display fakes, and the strips under test, for a mixer with
// a few of several mix kinds.
class MixStrip : public StripKindTestSupport::cMappedStripKindFixture<cTestMixStrip>
{
protected:
    // The counts are set before MakeMapper, because they decide where each kind of mix starts in
    // the numbering. They also leave two mono matrices followed by one stereo matrix, which the
    // matrix send test relies on.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mEngine.mPrefix = "Rack/";
        sMixerConfigurationSettings& mixer = mEngine.mMixer;
        mixer.mNumberOfStereoGroups = 2;
        mixer.mNumberOfMonoFXSends = 2;
        mixer.mNumberOfStereoFXSends = 1;
        mixer.mNumberOfStereoAuxes = 2;
        mixer.mNumberOfMonoMatrices = 2;
        mixer.mNumberOfStereoMatrices = 1;
        MakeMapper();
    }
    // Every strip gets the same name, which is why the expected link lines can use one constant.
    // The tests do not go back to an earlier strip after asking for a new one.
    cTestMixStrip& Strip(eChannelStripType type, UBYTE number)
    {
        return MakeStrip("Test Mix Strip", UWORD(0), Config(type, number));
    }
    // Turns a kind and a number within that kind into the position among all mixes, the value the
    // strip reports as its processing channel number.
    UBYTE MixNumber(eChannelStripType type, UBYTE number) const
    {
        return mEngine.mMixer.GetNumberOfMixChannel(type, number);
    }
};

TEST_F(MixStrip, Links_MatchTheTableForEachKind)
{
    struct sCase
    {
        eChannelStripType mType;
        UBYTE mNumber;
        bool mStereo;
        bool mCompressor;
    };
    // Mono and stereo, with and without a compressor: stereo adds the second pair of meter links,
    // and the FX sends have no compressor links.
    const sCase cases[] = {
        {eChannelStripMonoGroup, 3, false, true},
        {eChannelStripStereoAux, 1, true, true},
        {eChannelStripMonoFXSend, 1, false, false},
        {eChannelStripStereoFXSend, 0, true, false},
    };
    const std::string s = "Test Mix Strip";
    for (const sCase& c : cases)
    {
        cLinkCommandRecorder recorder;
        cTestMixStrip& strip = Strip(c.mType, c.mNumber);
        const unsigned m = MixNumber(c.mType, c.mNumber);
        // Fatal, because every address below is built from m and a wrong value would make all the
        // later differences meaningless.
        ASSERT_EQ(m, strip.GetProcessingChannelNumber());
        ASSERT_EQ(c.mStereo, strip.IsStereo());
        strip.CreateAssignments();

        // Lines are compared as an ordered list, so the order in which the strip creates its links
        // is part of what is checked. Mix Mixer parameters lie in blocks with one entry for each
        // of 64 mixes, so m is added to the start of the block.
        std::vector<std::string> expected = {
            Link("Rack/Global Metering Sources", 4097, s, 4408, 1, 0, 0),
            Link("Rack/Mix Mixer", 0x2000 + m, s, 4096, 1, 0, 1),
            Link("Rack/Mix Mixer", 0x2040 + m, s, 4099, 1, 0, 1),
            Link("Rack/Mix Mixer", 0xAD78 + m, s, 4115, 1, 0, 0),
        };
        // One assign link for each of the 24 DCAs, with a block of 64 per DCA. DCA 5 on mix m
        // comes from 0xA500 + 320 + m = 0xA640 + m and arrives at 4122.
        for (unsigned k = 0; k < 24; ++k)
            expected.push_back(Link("Rack/Mix Mixer", 0xA500 + 64 * k + m, s, 4117 + k, 1, 0, 1));
        expected.push_back(Link("Rack/Mix Mixer", 0xADB8 + m, s, 4141, 1, 0, 1));
        expected.push_back(Link("Rack/Mix Mixer", 0xADF8 + m, s, 4142, 1, 0, 1));
        expected.push_back(Link("Metering Repeater", 5574 + m, s, 4106, 0, 0, 0));
        expected.push_back(Link("Metering Repeater", 7510 + m, s, 4112, 1, 0, 0));
        if (c.mStereo)
        {
            // A stereo mix also owns the next mix number, so its right-hand meters are read one
            // entry further on.
            expected.push_back(Link("Metering Repeater", 5574 + m + 1, s, 4107, 0, 0, 0));
            expected.push_back(Link("Metering Repeater", 7511 + m, s, 4113, 1, 0, 0));
        }
        expected.push_back(Link("Metering Repeater", 5766 + m, s, 4110, 0, 0, 0));
        expected.push_back(Link("Rack/Scene safe manager", 4232 + m, s, 4116, 1, 0, 1));
        expected.push_back(Link("Rack/Channel Mapper", 4258 + m, s, 4406, 1, 0, 1));
        if (c.mCompressor)
        {
            char compressor[64];
            // The name counts mixes from 1 with two digits, so mix 3 is linked to "Mix Channel
            // 04". A different width or base would name another object.
            std::snprintf(compressor, sizeof(compressor), "Rack/Compressor, Mix Channel %02u - Intermediate", m + 1);
            expected.push_back(Link(compressor, 4096, s, 4147, 1, 0, 1));
            expected.push_back(Link(compressor, 4103, s, 4111, 1, 0, 0));
            expected.push_back(Link(compressor, 4104, s, 4148, 1, 0, 0));
        }
        // No external input is patched: no preamp or trim link.
        EXPECT_EQ(expected, recorder.Lines()) << c.mType;
        // With nothing patched the strip has to report the source as absent, not merely lack the
        // link.
        EXPECT_TRUE(strip.IsPreAmpSourceAbsent());
    }
}

TEST_F(MixStrip, MatrixSendLinks_StartAtTheFirstMatrix_WithPansForStereoMatrices)
{
    cTestMixStrip& strip = Strip(eChannelStripMonoAux, 0);
    cLinkCommandRecorder recorder;
    strip.CreateMatrixAssignments();
    const sMixerConfigurationSettings& c = mEngine.mMixer;
    const unsigned m = strip.GetProcessingChannelNumber();
    const unsigned first = MixNumber(eChannelStripMonoMatrix, 0);
    // Spells out where the matrices begin: mono mixes and main channels take one number, stereo
    // mixes and PAFLs take two. Checking it here keeps a numbering change from passing unnoticed
    // in the addresses below.
    ASSERT_EQ(first, unsigned(c.mNumberOfMonoGroups + c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes +
                              c.GetNumberOfMainMixChannels() +
                              2 * (c.mNumberOfStereoGroups + c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes +
                                   c.mNumberOfPAFLs)));
    const std::string s = "Test Mix Strip";
    std::vector<std::string> expected;
    // Two mono matrices and the stereo one. The stereo matrix also takes first + 3, but is linked
    // through its first number alone.
    for (unsigned e : {first, first + 1, first + 2})
    {
        // Each block has a row of 64 for every sending mix, with the matrix as the column. For m =
        // 2 and e = 20 the offset is 148, so the gain comes from 0x8314 and arrives at 4298. The
        // three lines are gain, assign and pre, in that order.
        expected.push_back(Link("Rack/Mix Mixer", 0x8280 + 64 * m + e, s, 4278 + e, 1, 0, 1));
        expected.push_back(Link("Rack/Mix Mixer", 0x6280 + 64 * m + e, s, 4150 + e, 1, 0, 1));
        expected.push_back(Link("Rack/Mix Mixer", 0x7280 + 64 * m + e, s, 4214 + e, 1, 0, 1));
    }
    // The pan link belongs to the stereo matrix alone and comes after the links of all three
    // matrices.
    expected.push_back(Link("Rack/Mix Mixer", 0x9280 + 64 * m + first + 2, s, 4342 + first + 2, 1, 0, 1));
    EXPECT_EQ(expected, recorder.Lines());
}

TEST_F(MixStrip, ExternalInput_LinksPreampOrTrimAndItsSceneSafe)
{
    // Surface expander: card 1 holds digital inputs.
    mSurfaceExpanders->UpdateDevicePresent(0, true);
    // This card is what turns GVOQ input 20 below into a source without a preamp, while input 3
    // still has one.
    mSurfaceExpanders->UpdateIOCard(0, 1, cDravexStatusManager::cCardDigitalIn);
    const std::string s = "Test Mix Strip";
    struct sCase
    {
        eChannelStripType mType;
        UBYTE mNumber;
        sAudioSource mSource;
        bool mHasPreAmp;
        bool mSafeLinked;
        bool mAbsent;
        std::vector<std::string> mLines;
    };
    const unsigned stereoGroup = MixNumber(eChannelStripStereoGroup, 0);
    char trim[96];
    // Built for mix number 0, so it fits the cases on mono group 0 and no others.
    std::snprintf(trim, sizeof(trim), "Rack/Digital Attenuator, %s Channel 01 ",
                  mEngine.mMixer.GetChannelStripTypeNameFromMixNumber(0));
    // The cases cover a mono and a stereo preamp, a digital input and an internal source that get
    // the trim instead, and two sources that link nothing. Socket names count from 1, so source 3
    // is "Number 04". For the stereo group the first socket feeds the strip and the strip feeds
    // the second, which keeps both preamps and both scene safes together.
    const sCase cases[] = {
        {eChannelStripMonoGroup,
         0,
         {eAudioSourceGVOQInput, 3},
         true,
         true,
         false,
         {Link("Surface Scene Safe Manager", 0x1023, s, 0x1032, 1, 0, 1),
          Link("Surface Analogue Input, Number 04", 0x1001, s, 4143, 1, 0, 1)}},
        {eChannelStripStereoGroup,
         0,
         {eAudioSourceDedodUriInput, 10},
         true,
         true,
         false,
         {Link("Rack/Scene safe manager", 0x1122, s, 0x1032, 1, 0, 1),
          Link(s, 0x1032, "Rack/Scene safe manager", 0x1123, 0, 0, 0),
          Link("Rack/DedodUri Analogue Input, Number 11", 0x1001, s, 4143, 1, 0, 1),
          Link(s, 4143, "Rack/DedodUri Analogue Input, Number 12", 0x1001, 0, 0, 1)}},
        {eChannelStripMonoGroup,
         0,
         {eAudioSourceGVOQInput, 20},
         false,
         true,
         false,
         {Link("Surface Scene Safe Manager", 0x1030, s, 0x1032, 1, 0, 1),
          Link(s, 0x1032, "Surface Scene Safe Manager", 0x1031, 0, 0, 0), Link(trim, 0x1000, s, 4143, 1, 0, 1)}},
        {eChannelStripMonoGroup,
         0,
         {eAudioSourceMonoGroupOutput, 2},
         false,
         false,
         false,
         {Link(trim, 0x1000, s, 4143, 1, 0, 1)}},
        {eChannelStripMonoGroup, 0, {eAudioSourceNone, 0}, false, false, true, {}},
        {eChannelStripMonoGroup, 0, {eAudioSourceDirectOutput, 0}, false, false, true, {}},
    };
    for (const sCase& c : cases)
    {
        const UBYTE mix = MixNumber(c.mType, c.mNumber);
        if (c.mType == eChannelStripStereoGroup)
            Patch(4247, 32, c.mNumber, c.mSource);
        else
            Patch(4246, 64, c.mNumber, c.mSource);
        // Confirms that the patch reached the mapper, since the strip looks its source up there.
        ASSERT_EQ(c.mSource, mMapper->GetExternalAudioSourceFromMixNumber(mix));
        cTestMixStrip& strip = Strip(c.mType, c.mNumber);
        // Connected before linking, so that the gain rotary's range can be checked as a result of
        // the link.
        strip.Connect(mA.get());
        cTraceCapture traces;
        // The recorder starts after the strip was made and connected, so it holds nothing but the
        // lines from LinkExternalInput.
        cLinkCommandRecorder recorder;
        strip.LinkExternalInput(UBYTE(mix + 1), 0); // another mix: nothing
        strip.LinkExternalInput(mix, 0);
        EXPECT_EQ(c.mLines, recorder.Lines()) << c.mSource.mSourceType << "/" << c.mSource.mSourceNumber;
        EXPECT_EQ(c.mHasPreAmp, strip.HasPreAmp());
        EXPECT_EQ(c.mSafeLinked, strip.IsPreAmpSafeLinked());
        EXPECT_EQ(c.mAbsent, strip.IsPreAmpSourceAbsent());
        // A direct output is reported as an invalid source, whereas an unpatched input is an
        // ordinary state and leaves no such trace.
        EXPECT_EQ(c.mSource.mSourceType == eAudioSourceDirectOutput,
                  traces.Contains("Invalid source type AudioSource.mSourceType = 7"));
        // Preamp and trim have different lower limits. With no source there is no range to check.
        if (!c.mAbsent)
            EXPECT_EQ(c.mHasPreAmp ? 0x8500 : 0x6800, mA->GetGainRotaryLower());
        (void)stereoGroup;
    }
}

TEST_F(MixStrip, MeterPoint_RelinksTheMetersOnlyWhenTheBaseChanges)
{
    cTestMixStrip& strip = Strip(eChannelStripStereoAux, 0);
    const unsigned m = strip.GetProcessingChannelNumber();
    const std::string s = "Test Mix Strip";
    cTraceCapture traces;
    cLinkCommandRecorder recorder;
    // Type 15 leaves the meter base where it already is, so no link may be touched.
    Deliver(strip, 4408, {15});
    EXPECT_TRUE(recorder.Lines().empty());
    Deliver(strip, 4408, {11});
    EXPECT_TRUE(traces.Contains("Invalid meter type 11"));
    // An empty payload carries no meter type and must leave the base as it was.
    Deliver(strip, 4408, {});
    EXPECT_TRUE(recorder.Lines().empty());
    EXPECT_EQ(5574, strip.GetMeterSourceBase());

    Deliver(strip, 4408, {10});
    EXPECT_EQ(5254, strip.GetMeterSourceBase());
    // A 1 in the sixth argument marks a link being dropped and a 0 one being made. All four old
    // links go before the new ones are created, and the links from 7510 and 7511 are renewed too
    // although their addresses stay the same. The old lines need the old base, so the strip has to
    // drop them before it stores the new one.
    const std::vector<std::string> expected = {
        Link("Metering Repeater", 5574 + m, s, 4106, 0, 1, 0),
        Link("Metering Repeater", 7510 + m, s, 4112, 1, 1, 0),
        Link("Metering Repeater", 5574 + m + 1, s, 4107, 0, 1, 0),
        Link("Metering Repeater", 7511 + m, s, 4113, 1, 1, 0),
        Link("Metering Repeater", 5254 + m, s, 4106, 0, 0, 0),
        Link("Metering Repeater", 7510 + m, s, 4112, 1, 0, 0),
        Link("Metering Repeater", 5254 + m + 1, s, 4107, 0, 0, 0),
        Link("Metering Repeater", 7511 + m, s, 4113, 1, 0, 0),
    };
    EXPECT_EQ(expected, recorder.Lines());

    // The PAFL link moves with the surface's PAFL bus.
    recorder.Clear();
    // The first argument drops or makes the link and the second is the bus. Each mix has ten
    // entries, so on mix 4 the link moves from 0xA280 + 40 = 0xA2A8 to 0xA2A9.
    strip.CreatePAFLAssignments(1, 0);
    strip.CreatePAFLAssignments(0, 1);
    EXPECT_EQ((std::vector<std::string>{Link("Rack/Mix Mixer", 0xA280 + 10 * m, s, 4114, 1, 1, 1),
                                        Link("Rack/Mix Mixer", 0xA280 + 10 * m + 1, s, 4114, 1, 0, 1)}),
              recorder.Lines());
}

TEST_F(MixStrip, SocketText_NamesTheFirstOutputPatchedFromTheMix)
{
    struct sCase
    {
        UWORD mMethod;
        int mEntries;
        int mIndex;
        eChannelStripType mType;
        UBYTE mNumber;
        const char* mText;
    };
    // The text counts sockets from 1, so index 2 of table 4229 reads "R-3", with a slash added for
    // a stereo mix. In table 4235 index 13 is "S-14", index 14 has no text and index 16 starts
    // another group as "Ku5-1". Blank means six spaces, not an empty string.
    const sCase cases[] = {
        {4229, 32, 2, eChannelStripStereoAux, 1, "R-3/"},    {4229, 32, 2, eChannelStripMonoGroup, 4, "R-3"},
        {4236, 32, 0, eChannelStripMonoGroup, 4, "Ku1-1"},   {4237, 32, 31, eChannelStripMonoGroup, 4, "Ku3-32"},
        {4235, 512, 13, eChannelStripMonoGroup, 4, "S-14"},  {4235, 512, 14, eChannelStripMonoGroup, 4, "      "},
        {4235, 512, 16, eChannelStripMonoGroup, 4, "Ku5-1"}, {4238, 40, 39, eChannelStripMonoGroup, 4, "M-40"},
        {4229, 32, 2, eChannelStripMonoGroup, 5, "      "},
    };
    for (const sCase& c : cases)
    {
        // Clear every output table, then patch the one entry.
        for (UWORD method : {4229, 4235, 4236, 4237, 4238})
        {
            // The mapper is shared by all the cases, so an entry left in any table could supply
            // the text instead of the one under test. The sizes must match those of the tables.
            cKVNetMessage clear = PatchTable(method, method == 4235 ? 512 : method == 4238 ? 40 : 32, {}, -1);
            mMapper->EntrypointMessage(clear);
        }
        const bool stereo = c.mType == eChannelStripStereoAux;
        // Stereo sources are numbered by channel, so stereo aux 1 is source 2. For group 5 the
        // patch deliberately names group 4, so that strip must find no output of its own.
        const sAudioSource source(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(c.mType),
                                  UWORD(stereo ? 2 * c.mNumber : (c.mNumber == 5 ? 4 : c.mNumber)));
        Patch(c.mMethod, c.mEntries, c.mIndex, source);
        cTestMixStrip& strip = Strip(c.mType, c.mNumber);
        EXPECT_STREQ(c.mText, strip.GetSocketText()) << c.mMethod << " " << c.mIndex;
        // A later patch change reaches the text through NewOutputPatch.
        Patch(c.mMethod, c.mEntries, c.mIndex, sAudioSource());
        strip.NewOutputPatch();
        EXPECT_STREQ("      ", strip.GetSocketText());
    }
}

TEST_F(MixStrip, WithAMatrixSelected_FaderAndSORRotaryMoveTheSendOnly)
{
    const UBYTE matrix = MixNumber(eChannelStripMonoMatrix, 1);
    cTestMixStrip& group = Strip(eChannelStripMonoGroup, 2);
    cProbeObject engine("Mix Mixer Probe", 4);
    // Each engine method stands for one strip parameter: the base for the group's own level, then
    // gain, assign and pre of the matrix send. A movement that goes to the wrong parameter is
    // therefore seen at once.
    Subscribe(group, engine, PARAMETER_BASE, cMixStrip::Method(cMixStrip::P_MAIN_LEVEL));
    Subscribe(group, engine, PARAMETER_BASE + 1, UWORD(4278 + matrix));
    Subscribe(group, engine, PARAMETER_BASE + 2, UWORD(4150 + matrix));
    Subscribe(group, engine, PARAMETER_BASE + 3, UWORD(4214 + matrix));
    group.Connect(mA.get());
    group.Connect(mB.get());
    // Delivered before the matrix is selected, so selecting it has to bring the stored 0x7000
    // (28672) to the fader and the rotary.
    Deliver(group, UWORD(4278 + matrix), Word(0x7000));
    group.SelectMixChannel(eChannelStripMonoMatrix, 1, matrix);
    EXPECT_FALSE(group.GetFaderControlsOwnLevel());
    EXPECT_EQ(1u, mBank.Calls("Fader(0,28672)").size());
    EXPECT_EQ(1u, mBank.Calls("SOR(1,28672)").size());
    EXPECT_EQ((std::vector<std::string>{"AssignMode(0,0)", "AssignMode(1,0)"}), mBank.Calls("AssignMode("));

    mA->SurfaceFader(0x8000);
    Pump();
    // The group's own level must stay untouched while its fader works on the send.
    EXPECT_TRUE(engine.ReceivedWith(PARAMETER_BASE).empty());
    ASSERT_EQ(1u, engine.ReceivedWith(PARAMETER_BASE + 1).size());
    EXPECT_EQ(0x8000, engine.ReceivedWith(PARAMETER_BASE + 1)[0].GetDataBufferUWORD(0));
    EXPECT_EQ(0x8000, group.GetMatrixGain(matrix));

    mA->SurfaceSORRotary(0x8100);
    Pump();
    // Messages add up in the probe: one from the fader and one from the rotary, both on the send
    // gain.
    EXPECT_EQ(2u, engine.ReceivedWith(PARAMETER_BASE + 1).size());
    // Strip 1 is the other connected control, so the level display follows there as well as on the
    // one that was moved.
    EXPECT_EQ(LOWER_DISPLAY_LEVEL, mDisplay.Strip(1).mEyebrow);

    // On and pre keys toggle the send to the selected matrix.
    group.ToggleMatrixOn();
    group.ToggleMatrixPre();
    Pump();
    EXPECT_EQ(1u, engine.ReceivedWith(PARAMETER_BASE + 2).size());
    EXPECT_EQ(1u, engine.ReceivedWith(PARAMETER_BASE + 3).size());
    EXPECT_TRUE(group.GetMatrixAssign(matrix));
    // The two icons are read from different controls to show that both follow the strip's state.
    EXPECT_TRUE(mA->GetMixAssignIconShowing());
    EXPECT_TRUE(mB->GetPreIconShowing());

    // No sends on faders gives the fader back to the group's level.
    mManager.mNoSendsOnFaders = true;
    // The strip learns of the new setting through this call, so the flag has to be set first.
    group.NoSendsOnFadersChanged();
    EXPECT_TRUE(group.GetFaderControlsOwnLevel());
    mA->SurfaceFader(0x7800);
    Pump();
    EXPECT_EQ(1u, engine.ReceivedWith(PARAMETER_BASE).size());
    // Still two, so the last fader movement did not reach the send.
    EXPECT_EQ(2u, engine.ReceivedWith(PARAMETER_BASE + 1).size());
}

TEST_F(MixStrip, MatrixAndFXSendStrips_KeepTheirFaderAndIgnoreMatrixSends)
{
    const UBYTE matrix = MixNumber(eChannelStripMonoMatrix, 1);
    for (eChannelStripType type : {eChannelStripMonoMatrix, eChannelStripMonoFXSend})
    {
        // Both kinds use number 1, so in the first pass the strip is the very matrix that gets
        // selected.
        cTestMixStrip& strip = Strip(type, 1);
        cProbeObject engine("Probe", 4);
        Subscribe(strip, engine, PARAMETER_BASE, UWORD(4278 + matrix));
        strip.Connect(mA.get());
        strip.SelectMixChannel(eChannelStripMonoMatrix, 1, matrix);
        EXPECT_TRUE(strip.GetFaderControlsOwnLevel()) << type;
        mA->SurfaceFader(0x8000);
        mA->SurfaceSORRotary(0x8000);
        Pump();
        EXPECT_TRUE(engine.ReceivedWith(PARAMETER_BASE).empty()) << type;
        // The fader still sets the strip's own level, even though a matrix is selected.
        EXPECT_EQ(0x8000, strip.GetMainLevel()) << type;
    }
    // The selected matrix itself shows both shift modes as the selected mix.
    cTestMixStrip& self = Strip(eChannelStripMonoMatrix, 1);
    self.Connect(mA.get());
    // Connecting writes to the bank as well, so the log is emptied to leave the calls made by the
    // selection.
    mBank.mCalls.clear();
    self.SelectMixChannel(eChannelStripMonoMatrix, 1, matrix);
    EXPECT_EQ((std::vector<std::string>{"AssignMode(0,1)"}), mBank.Calls("AssignMode("));
    EXPECT_EQ((std::vector<std::string>{"PrePostMode(0,1)"}), mBank.Calls("PrePostMode("));
}

TEST_F(MixStrip, DCAAndMonitorSelections_ShowTheirAssignOnTheOnKey)
{
    cTestMixStrip& strip = Strip(eChannelStripMonoAux, 0);
    strip.Connect(mA.get());
    // Turns on DCA 5's assign, at 4117 + 5 = 4122. With the stereo IEM assign at 4142 also on,
    // each selection below has a neighbour in the opposite state, which would expose a wrong
    // index.
    Deliver(strip, UWORD(4117 + 5), {1});
    Deliver(strip, 4142, {1});
    strip.SelectMixChannel(eChannelStripDCA, 5, 5);
    EXPECT_TRUE(mA->GetMixAssignIconShowing());
    strip.SelectMixChannel(eChannelStripDCA, 6, 6);
    EXPECT_FALSE(mA->GetMixAssignIconShowing());
    strip.SelectMixChannel(eChannelStripMonoWedge, 0, 0);
    EXPECT_FALSE(mA->GetMixAssignIconShowing());
    strip.SelectMixChannel(eChannelStripStereoIEM, 0, 0);
    EXPECT_TRUE(mA->GetMixAssignIconShowing());
    // These selections have an assign but no pre/post choice, so that shift mode is off.
    EXPECT_EQ(SHIFT_MODE_ASSIGNABLE, mA->GetMixAssignMode());
    EXPECT_EQ(SHIFT_MODE_NONE, mA->GetPrePostMode());
    // A DCA index beyond the 24 DCAs is refused, not read.
    cTraceCapture traces;
    strip.SelectMixChannel(eChannelStripDCA, 30, 30);
    EXPECT_FALSE(mA->GetMixAssignIconShowing());
    EXPECT_TRUE(traces.Contains("out of range"));
}

TEST_F(MixStrip, Permissions_GuardGainThresholdAndTalkback)
{
    // A group with a preamp on its external input.
    Patch(4246, 64, 0, sAudioSource(eAudioSourceGVOQInput, 1));
    cTestMixStrip& group = Strip(eChannelStripMonoGroup, 0);
    // The strip needs this call to pick up its preamp. Without it there would be no gain for the
    // rotary to change.
    group.LinkExternalInput(group.GetProcessingChannelNumber(), 0);
    cProbeObject engine("Probe", 4);
    Subscribe(group, engine, PARAMETER_BASE, 4143);
    Subscribe(group, engine, PARAMETER_BASE + 1, 4147);
    Subscribe(group, engine, PARAMETER_BASE + 2, 4406);
    group.Connect(mA.get());
    // Makes the first custom rotary control the compressor threshold.
    mManager.mModes[1] = eCustomRotaryModeCompressorThreshold;
    // One permission for each of the three controls tried next, so the count of blocked actions
    // should be three.
    mManager.mDeniedPermissions = {eUserPermissionPreamp, eUserPermissionInputDynamics, eUserPermissionAudioSettings};

    mA->SurfaceGainRotary(0x9000);
    mA->SurfaceCustomRotaryValue(eCustomRotary1, 0x7000);
    mBank.mCalls.clear();
    mA->SurfaceTalkback(true);
    Pump();
    for (UWORD method : {PARAMETER_BASE, UWORD(PARAMETER_BASE + 1), UWORD(PARAMETER_BASE + 2)})
        EXPECT_TRUE(engine.ReceivedWith(method).empty()) << method;
    EXPECT_EQ(3, mManager.mPermissionBlocked);
    // The refused talkback key has to be put back to off on the surface, or it would show a state
    // the engine does not have.
    EXPECT_EQ((std::vector<std::string>{"Mix(0,0)"}), mBank.Calls("Mix("));

    mManager.mDeniedPermissions.clear();
    mA->SurfaceGainRotary(0x9000);
    mA->SurfaceCustomRotaryValue(eCustomRotary1, 0x7000);
    mA->SurfaceTalkback(true);
    Pump();
    // One message each, although every control was used twice: the refused attempts left nothing
    // behind to be sent later.
    EXPECT_EQ(1u, engine.ReceivedWith(PARAMETER_BASE).size());
    EXPECT_EQ(1u, engine.ReceivedWith(PARAMETER_BASE + 1).size());
    EXPECT_EQ(1u, engine.ReceivedWith(PARAMETER_BASE + 2).size());
    EXPECT_EQ(0x7000, group.GetCompressorThreshold());
    EXPECT_EQ(LOWER_DISPLAY_GENERIC, mDisplay.Strip(0).mEyebrow);

    // An aux asks for the external-input and compressor permissions instead.
    mManager.mAskedPermissions.clear();
    // Mono auxes have an external-input table of their own, so the source is patched in 4248
    // instead of 4246.
    Patch(4248, 64, 0, sAudioSource(eAudioSourceGVOQInput, 2));
    cTestMixStrip& aux = Strip(eChannelStripMonoAux, 0);
    aux.LinkExternalInput(aux.GetProcessingChannelNumber(), 0);
    aux.Connect(mA.get());
    mA->SurfaceGainRotary(0x9000);
    mA->SurfaceCustomRotaryValue(eCustomRotary1, 0x7000);
    // The order counts too: the gain rotary asks first, then the threshold.
    EXPECT_EQ((std::vector<eUserPermissions>{eUserPermissionMixExtIp, eUserPermissionMixCompressor}),
              mManager.mAskedPermissions);

    // An FX send ignores threshold rotaries and turns its talkback key off.
    mManager.mAskedPermissions.clear();
    cTestMixStrip& fx = Strip(eChannelStripMonoFXSend, 0);
    fx.Connect(mA.get());
    mBank.mCalls.clear();
    mA->SurfaceCustomRotaryValue(eCustomRotary1, 0x7000);
    mA->SurfaceTalkback(true);
    // The threshold rotary does not get as far as a permission check on an FX send, so talkback's
    // is the one question asked.
    EXPECT_EQ((std::vector<eUserPermissions>{eUserPermissionAudioSettings}), mManager.mAskedPermissions);
    EXPECT_EQ((std::vector<std::string>{"Mix(0,0)"}), mBank.Calls("Mix("));
    EXPECT_EQ(0, fx.GetCompressorThreshold());
}

TEST_F(MixStrip, ShortPayloads_AreRefusedAndNothingIsStored)
{
    const UBYTE matrix = MixNumber(eChannelStripMonoMatrix, 0);
    cTestMixStrip& strip = Strip(eChannelStripMonoAux, 0);
    cTraceCapture traces;
    // These five parameters are two-byte words, so a single byte is too short. The 0x90 is not
    // zero, so a half-read value would show up in the checks below.
    for (UWORD method : {UWORD(4143), UWORD(4147), UWORD(4278 + matrix), UWORD(4342 + matrix), UWORD(4407)})
        Deliver(strip, method, {0x90});
    // These three need one byte, so their short payload is an empty one.
    for (UWORD method : {UWORD(4150 + matrix), UWORD(4214 + matrix), UWORD(4406)})
        Deliver(strip, method, {});
    EXPECT_EQ(0, strip.GetPreAmpGain());
    EXPECT_EQ(0, strip.GetCompressorThreshold());
    EXPECT_EQ(0, strip.GetMatrixGain(matrix));
    EXPECT_EQ(0, strip.GetMatrixPan(matrix));
    EXPECT_EQ(0, strip.GetOutputBalance());
    EXPECT_FALSE(strip.GetMatrixAssign(matrix));
    EXPECT_FALSE(strip.GetMatrixPre(matrix));
    // Five short words and three empty payloads, with one trace for each.
    EXPECT_EQ(8, traces.CountPrinted("ignored"));
    // Matrix accessors refuse a mix number beyond the 64 buses.
    EXPECT_EQ(0, strip.GetMatrixGain(64));
    strip.SetMatrixAssign(true, 200);
    EXPECT_TRUE(traces.Contains("matrix 200 out of range"));
}
} // namespace MixStripTest
