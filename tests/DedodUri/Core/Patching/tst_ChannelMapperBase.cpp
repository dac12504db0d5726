/*
 * Exercises a channel mapper's bus numbering, its choice of source table and its virtual
 * sound-check decisions, using a small subclass whose tables hold recognisable sources. The
 * subclass points the base class at its own arrays, so a test can change an entry and the next
 * query sees it. Expected mix numbers come from the same mixer configuration the mapper holds,
 * with a few written out to anchor the scheme. Where a refusal should be reported, the captured
 * trace is checked along with the answer.
 */
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cChannelMapperBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ChannelMapperBaseTest
{
// A patch map whose tables say where they are: entry n of table t is
// (table's own type, 100 * t + n), so a query shows which table it read.
class cFixtureMapper : public cChannelMapperBase
{
public:
    // The base class gets pointers into this object's own arrays, so the mapper has to stay where
    // it was built: a copy would go on reading the arrays of the first one.
    cFixtureMapper()
        : cChannelMapperBase("Fixture Channel Mapper", 157, false)
    {
        // Tables of 128 entries run past the step of 100, so numbers alone can repeat: entry 127
        // of mInputs and entry 27 of mVirtual both carry 127. The five source types keep them
        // apart.
        Fill(mInputs, 0, eAudioSourceMonoGroupOutput);
        Fill(mVirtual, 1, eAudioSourceVirtualSoundCheck);
        Fill(mInsertA, 2, eAudioSourceMonoAuxOutput);
        Fill(mInsertB, 3, eAudioSourceMonoMatrixOutput);
        Fill(mOutputs, 4, eAudioSourceMainOutput);
        for (int t = 0; t < eNumberOfMixTables; ++t)
        {
            // The external tables share one source type and the insert tables another, so here the
            // number has to tell them apart. With 64 entries the ranges do not meet: external
            // table 0 holds 1000 to 1063 and table 1 starts at 1100.
            Fill(mExternal[t], 10 + t, eAudioSourceStereoAuxOutput);
            Fill(mInsert[t], 20 + t, eAudioSourceMonoGroupInsertSend);
            mExternalSource[t] = mExternal[t];
            mInsertSource[t] = mInsert[t];
        }
        mInputChannelSource = mInputs;
        mVirtualInputSource = mVirtual;
        mInputInsertASource = mInsertA;
        mInputInsertBSource = mInsertB;
        mOutputSource = mOutputs;
        mVirtualInputFlags = mInputFlags;
        mVirtualOutputFlags = mOutputFlags;

        // 10 mono groups, 2 stereo groups, 2 mono and 1 stereo FX sends, 4 mono
        // and 2 stereo auxes, LR mains, 1 PAFL, 4 mono and 2 stereo matrices.
        mMixerConfiguration.mNumberOfMonoGroups = 10;
        // A stereo group takes two buses, so these two occupy mixes 10 to 13, after the ten mono
        // groups at 0 to 9.
        mMixerConfiguration.mNumberOfStereoGroups = 2;
        mMixerConfiguration.mNumberOfMonoFXSends = 2;
        mMixerConfiguration.mNumberOfStereoFXSends = 1;
        mMixerConfiguration.mNumberOfMonoAuxes = 4;
        mMixerConfiguration.mNumberOfStereoAuxes = 2;
        mMixerConfiguration.mMainMixMode = eMainMixLR;
        mMixerConfiguration.mNumberOfPAFLs = 1;
        mMixerConfiguration.mNumberOfMonoMatrices = 4;
        mMixerConfiguration.mNumberOfStereoMatrices = 2;
    }
    // Runs before the arrays are destroyed, so the mapper unregisters while the tables it points
    // to still exist.
    ~cFixtureMapper() override { Unregister(); }

    const sMixerConfigurationSettings& Configuration() const { return mMixerConfiguration; }
    // start is the first number inside the range and end the first one past it: 10 and 20 cover 10
    // to 19.
    void SetVirtual(eVirtualSoundCheckMode mode, UBYTE start, UBYTE end)
    {
        mVirtualSoundCheckMode = mode;
        mVirtualRangeStart = start;
        mVirtualRangeEnd = end;
    }

    sAudioSource mInputs[128];
    sAudioSource mVirtual[128];
    sAudioSource mInsertA[128];
    sAudioSource mInsertB[128];
    sAudioSource mOutputs[128];
    sAudioSource mExternal[eNumberOfMixTables][64];
    sAudioSource mInsert[eNumberOfMixTables][64];
    UBYTE mInputFlags[128] = {};
    UBYTE mOutputFlags[128] = {};

private:
    template<int N>
    static void Fill(sAudioSource (&table)[N], int tag, eAudioSourceType type)
    {
        for (int n = 0; n < N; ++n)
            table[n] = sAudioSource(type, UWORD(100 * tag + n));
    }
};

// The answer of a query that has no source for its key. No fixture table is filled with it, so a
// match cannot be a table entry.
const sAudioSource cNoMapperSource(eAudioSourceNone, 0);
}

using ChannelMapperBaseTest::cFixtureMapper;
using ChannelMapperBaseTest::cNoMapperSource;

class ChannelMapperBase : public cRouterFixture
{
protected:
    // The mapper is created once the router fixture is up, and TearDown goes in reverse, so the
    // mapper's unregistering still finds the fixture in place.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mOwned = std::make_unique<cFixtureMapper>();
    }
    void TearDown() override
    {
        mOwned.reset();
        cRouterFixture::TearDown();
    }

    cFixtureMapper& Mapper() { return *mOwned; }

    std::unique_ptr<cFixtureMapper> mOwned;
};

TEST_F(ChannelMapperBase, StereoBusesCountFromTheLeftBusOfTheirPair)
{
    // The right bus of stereo group 1 follows the ten mono groups and stereo group 0's two buses.
    EXPECT_EQ(Mapper().GetNumberOfMixChannel(sAudioSource(eAudioSourceStereoGroupOutput, 3)), 13);
    // Two stereo groups give buses 0 to 3, so 3 is the last valid number and 4 the first refused.
    EXPECT_TRUE(Mapper().ValidateMixTypeAndNumber(sAudioSource(eAudioSourceStereoGroupOutput, 3)));
    EXPECT_FALSE(Mapper().ValidateMixTypeAndNumber(sAudioSource(eAudioSourceStereoGroupOutput, 4)));
}

// Compares the mapper's number for a source with the configuration's number for the strip it
// belongs to, over the strips of seven kinds, so the two bus orders cannot drift apart unnoticed.
// A strip's output and its insert send have to give the same mix.
TEST_F(ChannelMapperBase, MixNumbersAgreeWithTheConfigurationsBusOrder)
{
    const sMixerConfigurationSettings& c = Mapper().Configuration();
    struct sCase
    {
        eAudioSourceType mOutput;
        eAudioSourceType mInsert;
        eChannelStripType mStrip;
        bool mStereo;
    };
    const sCase cases[] = {
        {eAudioSourceMonoGroupOutput, eAudioSourceMonoGroupInsertSend, eChannelStripMonoGroup, false},
        {eAudioSourceStereoGroupOutput, eAudioSourceStereoGroupInsertSend, eChannelStripStereoGroup, true},
        {eAudioSourceMonoAuxOutput, eAudioSourceMonoAuxInsertSend, eChannelStripMonoAux, false},
        {eAudioSourceStereoAuxOutput, eAudioSourceStereoAuxInsertSend, eChannelStripStereoAux, true},
        {eAudioSourceMainOutput, eAudioSourceMainInsertSend, eChannelStripMain, false},
        {eAudioSourceMonoMatrixOutput, eAudioSourceMonoMatrixInsertSend, eChannelStripMonoMatrix, false},
        {eAudioSourceStereoMatrixOutput, eAudioSourceStereoMatrixInsertSend, eChannelStripStereoMatrix, true},
    };
    for (const sCase& k : cases)
        for (UBYTE strip = 0; strip < c.GetNumberOfChannels(k.mStrip); ++strip)
        {
            // Source numbers count buses while the configuration counts strips: stereo aux strip 1
            // starts at bus 2, mono aux strip 1 is bus 1.
            const UWORD bus = UWORD(k.mStereo ? 2 * strip : strip);
            const UBYTE expected = c.GetNumberOfMixChannel(k.mStrip, strip);
            SCOPED_TRACE(std::to_string(k.mOutput) + " strip " + std::to_string(strip));
            EXPECT_EQ(Mapper().GetNumberOfMixChannel(sAudioSource(k.mOutput, bus)), expected);
            EXPECT_EQ(Mapper().GetNumberOfMixChannel(sAudioSource(k.mInsert, bus)), expected);
            EXPECT_TRUE(Mapper().ValidateMixTypeAndNumber(sAudioSource(k.mOutput, bus)));
        }
    // FX sends by FX send number: mono first, then the left bus of each stereo send.
    EXPECT_EQ(Mapper().GetNumberOfMixChannel(sAudioSource(eAudioSourceFXSend, 1)),
              c.GetNumberOfMixChannel(eChannelStripMonoFXSend, 1));
    // After two mono sends, number 2 is the stereo one. FX numbers count sends and not buses,
    // which is why 3 is refused although the stereo send has a right bus.
    EXPECT_EQ(Mapper().GetNumberOfMixChannel(sAudioSource(eAudioSourceFXSend, 2)),
              c.GetNumberOfMixChannel(eChannelStripStereoFXSend, 0));
    EXPECT_TRUE(Mapper().ValidateMixTypeAndNumber(sAudioSource(eAudioSourceFXSend, 2)));
    EXPECT_FALSE(Mapper().ValidateMixTypeAndNumber(sAudioSource(eAudioSourceFXSend, 3)));
    // The PAFL pair follows the two mains.
    EXPECT_EQ(Mapper().GetNumberOfMixChannel(sAudioSource(eAudioSourcePAFLOutput, 1)),
              c.GetNumberOfMixChannel(eChannelStripMain, 1) + 2);
    EXPECT_FALSE(Mapper().ValidateMixTypeAndNumber(sAudioSource(eAudioSourceMainOutput, 2)));
}

TEST_F(ChannelMapperBase, NonMixSourcesAreRefusedWithTheirTrace)
{
    cTraceCapture trace;
    // The 0 returned here is also the mix number of mono group 0, so the value alone does not show
    // a refusal; ValidateMixTypeAndNumber does.
    EXPECT_EQ(Mapper().GetNumberOfMixChannel(sAudioSource(eAudioSourceVirtualSoundCheck, 3)), 0);
    EXPECT_FALSE(Mapper().ValidateMixTypeAndNumber(sAudioSource(eAudioSourceNone, 0)));
    EXPECT_EQ(trace.CountPrinted("Not Valid Function for this type of channel"), 2);
    // Monitor outputs are no mix buses, and say so without a report.
    EXPECT_FALSE(Mapper().ValidateMixTypeAndNumber(sAudioSource(eAudioSourceMonoWedgeOutput, 0)));
    EXPECT_FALSE(Mapper().ValidateMixTypeAndNumber(sAudioSource(eAudioSourceStereoIEMOutput, 0)));
    EXPECT_EQ(trace.CountPrinted("Not Valid Function"), 2);
}

TEST_F(ChannelMapperBase, InsertSourcesReadTheTableOfTheStripType)
{
    // Inputs have separate tables for insert A and insert B. 127 is the last entry, so the upper
    // limit is tried along with the choice of table.
    EXPECT_EQ(Mapper().GetChannelInsertASource(sChannelStripKey(eChannelStripInput, 127)), Mapper().mInsertA[127]);
    EXPECT_EQ(Mapper().GetChannelInsertBSource(sChannelStripKey(eChannelStripInput, 4)), Mapper().mInsertB[4]);
    // Listed in the order of the mapper's table indices, since t picks both the strip type and the
    // table it must read.
    const eChannelStripType mixTypes[] = {eChannelStripMonoGroup,   eChannelStripStereoGroup, eChannelStripMonoAux,
                                          eChannelStripStereoAux,   eChannelStripMain,        eChannelStripMonoMatrix,
                                          eChannelStripStereoMatrix};
    for (int t = 0; t < cChannelMapperBase::eNumberOfMixTables; ++t)
    {
        const UBYTE last = UBYTE(cChannelMapperBase::cMixTableSize[t] - 1);
        EXPECT_EQ(Mapper().GetChannelInsertASource(sChannelStripKey(mixTypes[t], last)), Mapper().mInsert[t][last]);
    }
}

TEST_F(ChannelMapperBase, OutOfRangeAndSourcelessKeysGiveNoneWithTheirTrace)
{
    struct sCase
    {
        sChannelStripKey mKey;
        bool mInsertB;
        const char* mTrace;
    };
    // Besides numbers just past each limit, the list holds keys that have no source at all: a mono
    // FX send, a DCA, and insert B of a mono group or the main strip.
    const sCase cases[] = {
        {{eChannelStripInput, 128}, false, "Input ChannelNumber out-of-range: 128"},
        {{eChannelStripInput, 200}, true, "Input ChannelNumber out-of-range: 200"},
        {{eChannelStripMonoGroup, 64}, false, "Mono Group ChannelNumber out-of-range: 64"},
        {{eChannelStripStereoGroup, 32}, false, "Stereo Group ChannelNumber out-of-range: 32"},
        {{eChannelStripMonoAux, 64}, false, "Mono Aux ChannelNumber out-of-range: 64"},
        {{eChannelStripStereoAux, 32}, false, "Stereo Aux ChannelNumber out-of-range: 32"},
        {{eChannelStripMain, 6}, false, "Main ChannelNumber out-of-range: 6"},
        {{eChannelStripMonoMatrix, 64}, false, "Mono Matrix ChannelNumber out-of-range: 64"},
        {{eChannelStripStereoMatrix, 32}, false, "Stereo Matrix ChannelNumber out-of-range: 32"},
        {{eChannelStripMonoFXSend, 1}, false, "Channel type 6: 1 cannot have an audio source"},
        {{eChannelStripDCA, 0}, false, "Channel type 13: 0 cannot have an audio source"},
        {{eChannelStripMonoGroup, 0}, true, "Channel type 2: 0 cannot have an audio source"},
        {{eChannelStripMain, 0}, true, "Channel type 8: 0 cannot have an audio source"},
    };
    for (const sCase& k : cases)
    {
        // A new capture for each case, so a text printed for an earlier key cannot satisfy this
        // one.
        cTraceCapture trace;
        const sAudioSource source =
            k.mInsertB ? Mapper().GetChannelInsertBSource(k.mKey) : Mapper().GetChannelInsertASource(k.mKey);
        EXPECT_EQ(source, cNoMapperSource) << k.mTrace;
        EXPECT_TRUE(trace.Contains(k.mTrace)) << k.mTrace;
    }
    cTraceCapture trace;
    EXPECT_EQ(Mapper().GetInputChannelSource(128), cNoMapperSource);
    EXPECT_TRUE(trace.Contains("ChannelNumber out-of-range"));
    EXPECT_EQ(Mapper().GetInputChannelSource(17), Mapper().mInputs[17]);
}

// The mix number is turned back into a strip: 13 less the ten mono groups is bus 3 of the stereo
// groups, and 3 / 2 gives strip 1.
TEST_F(ChannelMapperBase, ExternalSourceOfAMixNumberComesFromItsStrip)
{
    const sMixerConfigurationSettings& c = Mapper().Configuration();
    // The right bus of stereo group 1 belongs to strip 1 of the stereo group table.
    EXPECT_EQ(Mapper().GetExternalAudioSourceFromMixNumber(13),
              Mapper().mExternal[cChannelMapperBase::eStereoGroupTable][1]);
    EXPECT_EQ(Mapper().GetExternalAudioSourceFromMixNumber(c.GetNumberOfMixChannel(eChannelStripMonoMatrix, 3)),
              Mapper().mExternal[cChannelMapperBase::eMonoMatrixTable][3]);

    // Unlike the insert queries, these lookups have to answer none without printing anything, so
    // one capture spans them all.
    cTraceCapture trace;
    const UBYTE pafl = UBYTE(c.GetNumberOfMixChannel(eChannelStripMain, 1) + 1);
    EXPECT_EQ(Mapper().GetExternalAudioSourceFromMixNumber(pafl), cNoMapperSource);
    EXPECT_EQ(Mapper().GetExternalAudioSourceFromMixNumber(c.GetNumberOfMixChannel(eChannelStripMonoFXSend, 0)),
              cNoMapperSource);
    EXPECT_EQ(Mapper().GetExternalAudioSourceFromMixNumber(c.GetNumberOfMixChannel(eChannelStripStereoFXSend, 0)),
              cNoMapperSource);
    // The number of mixes is the first number past the last mix, and 255 is the largest a UBYTE
    // can hold.
    EXPECT_EQ(Mapper().GetExternalAudioSourceFromMixNumber(UBYTE(c.GetNumberOfMixes())), cNoMapperSource);
    EXPECT_EQ(Mapper().GetExternalAudioSourceFromMixNumber(255), cNoMapperSource);
    EXPECT_TRUE(trace.Printed().empty()) << trace.Printed();
}

TEST_F(ChannelMapperBase, StripTypesTranslateToOutputSourceTypes)
{
    // Plain numbers instead of enumerators, so a renumbered strip type fails here too. The mono FX
    // send, 6, gives none although it is a mix.
    const std::pair<int, eAudioSourceType> cases[] = {
        {2, eAudioSourceMonoGroupOutput},
        {3, eAudioSourceStereoGroupOutput},
        {4, eAudioSourceMonoAuxOutput},
        {5, eAudioSourceStereoAuxOutput},
        {8, eAudioSourceMainOutput},
        {10, eAudioSourceMonoMatrixOutput},
        {11, eAudioSourceStereoMatrixOutput},
        {14, eAudioSourceMonoWedgeOutput},
        {15, eAudioSourceStereoIEMOutput},
        {1, eAudioSourceNone},
        {6, eAudioSourceNone},
        {7, eAudioSourceNone},
        {12, eAudioSourceNone},
        {13, eAudioSourceNone},
        {16, eAudioSourceNone},
    };
    for (const auto& k : cases)
        EXPECT_EQ(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(eChannelStripType(k.first)), k.second)
            << k.first;
}

// Starts with all four conditions met, then breaks one at a time and restores it before the next,
// so each false answer for input 5 has a single cause.
TEST_F(ChannelMapperBase, VirtualInputNeedsFlagVirtualSourceInRangeAndInputMode)
{
    Mapper().mInputFlags[5] = 1;
    // The range is held against the source's number, here 10, and not against the input: input 5
    // lies outside 10 to 19 and is active all the same.
    Mapper().mVirtual[5] = sAudioSource(eAudioSourceVirtualSoundCheck, 10);
    Mapper().SetVirtual(eVirtualSoundCheckInputs, 10, 20);
    EXPECT_TRUE(Mapper().VirtualInputActive(5));

    Mapper().SetVirtual(eVirtualSoundCheckOutputs, 10, 20);
    EXPECT_FALSE(Mapper().VirtualInputActive(5));
    Mapper().SetVirtual(eVirtualSoundCheckInputs, 11, 20);
    EXPECT_FALSE(Mapper().VirtualInputActive(5));
    Mapper().SetVirtual(eVirtualSoundCheckInputs, 0, 10);
    EXPECT_FALSE(Mapper().VirtualInputActive(5)) << "the end of the range is excluded";
    Mapper().SetVirtual(eVirtualSoundCheckInputs, 10, 20);
    // The number stays 10, inside the range, so only the source type is wrong.
    Mapper().mVirtual[5] = sAudioSource(eAudioSourceMonoGroupOutput, 10);
    EXPECT_FALSE(Mapper().VirtualInputActive(5));
    Mapper().mVirtual[5] = sAudioSource(eAudioSourceVirtualSoundCheck, 10);
    Mapper().mInputFlags[5] = 0;
    EXPECT_FALSE(Mapper().VirtualInputActive(5));
    EXPECT_FALSE(Mapper().VirtualInputActive(200));
}

TEST_F(ChannelMapperBase, VirtualOutputNeedsASourceFlagPortInRangeAndOutputMode)
{
    // For outputs the range is held against the port number: port 12 is active in the range 12 to
    // 13 although its source carries the number 412.
    Mapper().mOutputFlags[12] = 1;
    Mapper().SetVirtual(eVirtualSoundCheckOutputs, 12, 13);
    EXPECT_TRUE(Mapper().VirtualOutputActive(12));

    Mapper().SetVirtual(eVirtualSoundCheckInputs, 12, 13);
    EXPECT_FALSE(Mapper().VirtualOutputActive(12));
    Mapper().SetVirtual(eVirtualSoundCheckOutputs, 0, 12);
    EXPECT_FALSE(Mapper().VirtualOutputActive(12));
    Mapper().SetVirtual(eVirtualSoundCheckOutputs, 12, 13);
    // Mode and range are right again, so only the empty source is left to stop the output.
    Mapper().mOutputs[12] = cNoMapperSource;
    EXPECT_FALSE(Mapper().VirtualOutputActive(12));
}
