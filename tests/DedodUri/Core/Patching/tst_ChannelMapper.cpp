/*
 * Checks how a channel mapper turns audio sources into numbered map entries, and how it stores,
 * announces and hands over those entries. Tests change source tables directly or through messages,
 * run a Configure method, then compare the resulting entry with a route worked out by hand. Dirty
 * flags link the two halves: patching sets them, and a flush or the USB driver's setup poll clears
 * them, so many tests flush first and count afterwards. Buses are numbered in configuration order,
 * which is why the expected elements change when a test rebuilds with another mixer layout.
 * Messages to other objects arrive after a pump, while audio core calls are read straight from a
 * recorder.
 */
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"
#include "DedodUri/Core/Channels/cOutputPolarity.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "cChannelMapperFixture.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tPort = cChannelMapper::eChannelMapperPorts;

namespace ChannelMapperTest
{
// Where an entry reads from, whether it is muted, and its coefficient.
struct sRoute
{
    // A muted entry is written {16, 0, 1, 0} throughout: port 16, element 0, muted, coefficient 0.
    int mPort;
    int mElement;
    int mMuted;
    // Index into the coefficient table, not a gain. A source's inverted twin sits one above its
    // plain index, so local input 63 uses 128 plain and 129 inverted.
    int mCoefficient;
    bool operator==(const sRoute& other) const
    {
        return mPort == other.mPort && mElement == other.mElement && mMuted == other.mMuted &&
               mCoefficient == other.mCoefficient;
    }
};
// Lets a failed comparison print both routes in readable form instead of as raw bytes.
inline std::ostream& operator<<(std::ostream& out, const sRoute& route)
{
    return out << "port " << route.mPort << " element " << route.mElement << " muted " << route.mMuted << " coeff "
               << route.mCoefficient;
}
} // namespace ChannelMapperTest

class ChannelMapper : public cChannelMapperFixture
{
protected:
    using sRoute = ChannelMapperTest::sRoute;
    // Copies just the four routing fields out of the entry, so the invert flag and the dirty state
    // play no part in a route comparison and need checks of their own.
    sRoute Route(int index) const
    {
        const tEntry& entry = Entry(index);
        return {entry.mPortNumber, entry.mElement, entry.mMuted, entry.mCoefficientIndex};
    }
    // Lets the start-up external-input switch run out and forgets what it did.
    void SettleTicks()
    {
        // A change mutes on its first tick, unmutes on its fifth and needs two more to end, seven
        // in all, so eight ticks are enough to finish one that has just started.
        for (int tick = 0; tick < 8; ++tick)
            Mapper().ActionTick();
        mAudioCore.Clear();
    }
    // Channel sources start 128 entries into the port, after the entries fed from the delay unit.
    // With the port at index 38, channel 0 is entry 166.
    UWORD InputChannel(int n) const { return UWORD(Index(cChannelMapper::eInputProcessorPort) + 128 + n); }
};

TEST_F(ChannelMapper, GetChannelMapIndex_GivesFirstIndexOfEachPort)
{
    // Ports follow each other in the order listed here, not in numeric order, and each index is
    // the previous one plus the previous port's element count: port 5 has 34 elements, so port 4
    // starts at 34, and its 4 elements put port 1 at 38.
    const struct
    {
        int mPort;
        UWORD mIndex;
    } cases[] = {{5, 0},    {4, 34},   {1, 38},   {0, 1062},  {2, 1878},  {3, 2262},  {6, 2518},
                 {7, 2646}, {8, 2774}, {9, 2902}, {12, 3208}, {13, 3400}, {14, 3432}, {15, 3624}};
    for (const auto& c : cases)
        EXPECT_EQ(Index(tPort(c.mPort)), c.mIndex) << "port " << c.mPort;

    // These ports have no destinations in the map. The lookup then gives 3633, one past the last
    // used index (3624 + 9), and leaves a trace, so a caller must not take the result as a usable
    // entry.
    for (int missing : {10, 11, 16})
    {
        cTraceCapture trace;
        EXPECT_EQ(Index(tPort(missing)), 3633);
        EXPECT_TRUE(trace.Contains("ChannelMapperPort- " + std::to_string(missing) + ", Not found!"));
    }
}

TEST_F(ChannelMapper, ConfigurePatchBay_ResolvesEachKindOfSource)
{
    // Configuration: 10 mono groups, 10 mono auxes, LR mains, one PAFL bus; no stereo groups.
    const UWORD dest = InputChannel(0);
    // Numbers resolve in steps. Mono aux 2 follows ten mono groups, so it is bus 12 and element
    // 768 + 12. For FX outputs the leg is added to the number first: 31 + 1 = 32 gives 8 * 16 + 2
    // = 130, and 0 + 1 gives 2 + 1 = 3. Local input n takes coefficient 2n + 2, so input 5 takes
    // 12. A source the configuration does not have resolves to the muted route instead of keeping
    // the old one.
    const struct
    {
        const char* mWhat;
        sAudioSource mSource;
        UBYTE mOffset;
        bool mInvert;
        sRoute mRoute;
        const char* mTrace;
    } cases[] = {
        {"local input 5", {eAudioSourceDedodUriInput, 5}, 0, false, {5, 5, 0, 12}, nullptr},
        {"local input 63 inverted", {eAudioSourceDedodUriInput, 63}, 0, true, {5, 63, 0, 129}, nullptr},
        {"expander 1/2 input 3", {eAudioSourceDravex1Input, 3}, 0, false, {14, 3, 0, 136}, nullptr},
        {"expander 3/4 input 3", {eAudioSourceDravex2Input, 3}, 0, false, {14, 67, 0, 200}, nullptr},
        {"FX unit output 0, right leg", {eAudioSourceFXUnitOutput, 0}, 1, false, {13, 3, 0, 0}, nullptr},
        {"FX unit output 31, right leg", {eAudioSourceFXUnitOutput, 31}, 1, false, {13, 130, 0, 0}, nullptr},
        {"none with number 5",
         {eAudioSourceNone, 5},
         0,
         false,
         {16, 0, 1, 0},
         "Forcing Muted audio source to 0 from 5"},
        {"virtual input 10 on GVOQ block A", {eAudioSourceVirtualSoundCheck, 10}, 0, false, {9, 54, 0, 0}, nullptr},
        {"mono aux 2 output", {eAudioSourceMonoAuxOutput, 2}, 0, false, {2, 768 + 12, 0, 0}, nullptr},
        {"mono group 1 insert send", {eAudioSourceMonoGroupInsertSend, 1}, 0, false, {2, 128 + 1, 0, 0}, nullptr},
        {"unconfigured stereo group", {eAudioSourceStereoGroupOutput, 0}, 0, false, {16, 0, 1, 0}, nullptr},
        {"PAFL 1 (monitor DSP)", {eAudioSourcePAFLOutput, 1}, 0, false, {15, 3, 0, 0}, nullptr},
        {"PAFL 2 (monitor DSP)", {eAudioSourcePAFLOutput, 2}, 0, false, {15, 10, 0, 0}, nullptr},
        {"FX send 0 (unconfigured)", {eAudioSourceFXSend, 0}, 0, false, {16, 0, 1, 0}, nullptr},
        {"talkback send point 8", {eAudioSourceMonitorDSPSend, 8}, 0, false, {15, 8, 0, 0}, nullptr},
        {"signal generator, right leg", {eAudioSourceMonitorDSPSend, 9}, 1, false, {15, 9, 0, 0}, nullptr},
        {"mix by number (not built)",
         {eAudioSourceMixOutput, 0},
         0,
         false,
         {16, 0, 1, 0},
         "Audio Source Type NYI - 10"},
        {"unused kind 31", {eAudioSourceUnused31, 4}, 0, false, {16, 0, 1, 0}, nullptr},
        {"kind past the last", {eAudioSourceType(60), 0}, 0, false, {16, 0, 1, 0}, nullptr},
        {"serial I/O output 3", {eAudioSourceSerialIOOutput, 3}, 0, false, {4, 3, 0, 0}, nullptr},
        {"dynamics unit output 7", {eAudioSourceDynamicsUnitOutput, 7}, 0, false, {12, 7, 0, 0}, nullptr},
    };
    for (const auto& c : cases)
    {
        // Start from a route that differs from every case.
        Mapper().ConfigurePatchBay(sAudioSource(eAudioSourceGVOQInput, 500), dest, 0, false);
        // Capturing starts after the reset patch, so a trace found here comes from the case
        // itself.
        cTraceCapture trace;
        Mapper().ConfigurePatchBay(c.mSource, dest, c.mOffset, c.mInvert);
        EXPECT_EQ(Route(dest), c.mRoute) << c.mWhat;
        EXPECT_EQ(Entry(dest).mInvert, c.mInvert ? 1 : 0) << c.mWhat;
        // A null trace means that none is demanded; it does not check that the mapper stayed
        // silent.
        if (c.mTrace)
            EXPECT_TRUE(trace.Contains(c.mTrace)) << c.mWhat;
    }
}

TEST_F(ChannelMapper, ConfigurePatchBay_OutOfRangeSourceLeavesEntryAlone)
{
    const UWORD dest = InputChannel(3);
    // Gives the entry a known route, the highest local input with coefficient 2 * 63 + 2 = 128.
    // The flush that follows makes any later dirty entry the work of a refused patch.
    Mapper().ConfigurePatchBay(sAudioSource(eAudioSourceDedodUriInput, 63), dest, 0, false);
    Flush();
    // The offset counts towards the limit: input 63 with offset 1 reaches 64 and is refused just
    // like input 64 with offset 0.
    const struct
    {
        sAudioSource mSource;
        UBYTE mOffset;
    } cases[] = {{{eAudioSourceDedodUriInput, 64}, 0},
                 {{eAudioSourceDedodUriInput, 63}, 1},
                 {{eAudioSourceFXUnitOutput, 34}, 0},
                 {{eAudioSourceSerialIOOutput, 4}, 0}};
    for (const auto& c : cases)
    {
        cTraceCapture trace;
        Mapper().ConfigurePatchBay(c.mSource, dest, c.mOffset, false);
        EXPECT_TRUE(trace.Contains("Source number out of range")) << c.mSource.mSourceType;
        EXPECT_EQ(Route(dest), (sRoute{5, 63, 0, 128}));
        // Refusal happens before anything is written. This differs from an unconfigured source,
        // which is in order and mutes the entry.
        EXPECT_EQ(DirtyEntries(), 0);
    }
}

TEST_F(ChannelMapper, ConfigurePatchBay_SamePatchTwiceMarksOnce)
{
    // Start-up patching leaves entries dirty, so they are cleared before single changes can be
    // counted.
    Flush();
    EXPECT_FALSE(Mapper().mChannelMapDirty);
    const sAudioSource source(eAudioSourceGVOQInput, 17);
    Mapper().ConfigurePatchBay(source, InputChannel(9), 0, false);
    EXPECT_EQ(DirtyEntries(), 1);
    EXPECT_TRUE(Mapper().mChannelMapDirty);
    Flush();
    // The new route is compared with the stored one, so a repeat sets neither the entry's flag nor
    // the map's. Without that comparison each reconfiguration would send unchanged entries to the
    // hardware again.
    Mapper().ConfigurePatchBay(source, InputChannel(9), 0, false);
    EXPECT_EQ(DirtyEntries(), 0);
    EXPECT_FALSE(Mapper().mChannelMapDirty);
    // Inverting is a change.
    Mapper().ConfigurePatchBay(source, InputChannel(9), 0, true);
    EXPECT_EQ(DirtyEntries(), 1);
}

TEST_F(ChannelMapper, DetermineInputSource_DescribesMixAndSendSources)
{
    // The method also rewrites the source it is given: the number within its kind becomes a bus
    // number. Aux 2 turns into 10 + 2 = 12, and the element is then offset 768 + 12 = 780. Callers
    // that need the original number must keep a copy.
    sAudioSource aux(eAudioSourceMonoAuxOutput, 2);
    cChannelMapper::sInputSource range = Mapper().DetermineInputSourceFromMixAudioSource(aux);
    EXPECT_EQ(range.mPortNumber, 2);
    EXPECT_EQ(range.mOffset, 768);
    EXPECT_EQ(range.mNumberOfElements, 64);
    EXPECT_EQ(aux.mSourceNumber, 12);

    // Insert sends use the same bus numbers but start at offset 128. Main 1 follows ten groups and
    // ten auxes, giving bus 21.
    sAudioSource insert(eAudioSourceMainInsertSend, 1);
    range = Mapper().DetermineInputSourceFromMixAudioSource(insert);
    EXPECT_EQ(range.mOffset, 128);
    EXPECT_EQ(insert.mSourceNumber, 21);

    // With no stereo matrix configured, the range is the muted port with one element and number 0,
    // so the number still lies inside the range.
    sAudioSource missing(eAudioSourceStereoMatrixOutput, 0);
    range = Mapper().DetermineInputSourceFromMixAudioSource(missing);
    EXPECT_EQ(range.mPortNumber, 16);
    EXPECT_EQ(range.mNumberOfElements, 1);
    EXPECT_EQ(missing.mSourceNumber, 0);
}

TEST_F(ChannelMapper, VirtualOutputs_CarryTheInputChannelSource)
{
    Mapper().mInputChannelSources[5] = sAudioSource(eAudioSourceGVOQInput, 33);
    // Both outputs get patches of their own, which must come back whenever the virtual source does
    // not apply.
    Mapper().mIOModule1OutputSources[5] = sAudioSource(eAudioSourceDedodUriInput, 1);
    Mapper().mIOModule1OutputSources[6] = sAudioSource(eAudioSourceDedodUriInput, 2);
    Mapper().mVirtualOutputSources[6] = sAudioSource(); // never runs virtually
    *Mapper().mVirtualSoundCheckPort = 0;
    Mapper().StoreVirtualSoundCheckMode(eVirtualSoundCheckOutputs);
    Mapper().ConfigureIOModule1OutputPatchBay();
    const int port1 = Index(cChannelMapper::eIOModule1Port);
    // Output 5 still has its default virtual feed, so it takes over what input channel 5 listens
    // to, GVOQ input 33.
    EXPECT_EQ(Route(port1 + 5), (sRoute{9, 33, 0, 0}));
    // An empty virtual source falls back to the output's own patch: local input 2, coefficient 2 *
    // 2 + 2 = 6.
    EXPECT_EQ(Route(port1 + 6), (sRoute{5, 2, 0, 6}));
    // Outside the range the output keeps its own patch.
    Mapper().StoreVirtualSoundCheckRange(0, 5);
    // The end of the range is exclusive: 0 to 5 covers outputs 0 to 4, so output 5 returns to
    // local input 1. Storing the range alone is not relied on here; the patch bay is configured
    // again to apply it.
    Mapper().ConfigureIOModule1OutputPatchBay();
    EXPECT_EQ(Route(port1 + 5), (sRoute{5, 1, 0, 4}));

    // GVOQ block B follows port value 4.
    Mapper().StoreVirtualSoundCheckRange(0, 128);
    *Mapper().mVirtualSoundCheckPort = 4;
    Mapper().ConfigureGVOQOutputPatchBay();
    // Block B's outputs begin 176 entries into the port and block A's at 48. Only the selected
    // block carries the feed, and block A's entry stays muted because its own table is empty.
    EXPECT_EQ(Route(Index(cChannelMapper::eGVOQPort) + 176 + 5), (sRoute{9, 33, 0, 0}));
    EXPECT_EQ(Route(Index(cChannelMapper::eGVOQPort) + 48 + 5), (sRoute{16, 0, 1, 0}));
}

TEST_F(ChannelMapper, ChannelMapAddresses_MatchThePortTable)
{
    // The port table written out again: port, base, elements, stride.
    const struct
    {
        // An address is 0x8000 + 2048 * port + base + stride * element. Port 0, base 0x210,
        // element 1 with stride 4 gives 0x8214. The rows stand in map index order, so reordering
        // them would shift each following index.
        int mPort, mBase, mCount, mStride;
    } rows[] = {{5, 0x000, 34, 1},  {4, 0x000, 4, 1},    {1, 0x000, 1024, 1}, {0, 0x000, 512, 1},  {0, 0x200, 4, 4},
                {0, 0x210, 32, 4},  {0, 0x290, 4, 4},    {0, 0x2A0, 256, 1},  {0, 0x3A0, 4, 4},    {0, 0x3B0, 4, 4},
                {2, 0x000, 384, 1}, {3, 0x000, 256, 1},  {6, 0x000, 128, 1},  {7, 0x000, 128, 1},  {8, 0x000, 128, 1},
                {9, 0x000, 306, 1}, {12, 0x000, 192, 1}, {13, 0x000, 32, 1},  {14, 0x000, 192, 1}, {15, 0x000, 9, 1}};
    // The nine monitor DSP addresses are not contiguous: they jump from 19 to 24, so no stride can
    // describe them.
    const int monitor[] = {16, 17, 18, 19, 24, 25, 26, 27, 28};
    std::vector<int> expected;
    for (int row = 0; row < 20; ++row)
        for (int i = 0; i < rows[row].mCount; ++i)
        {
            // Two rows break the plain stride. Row 17 (port 13) places pairs eight apart, so i = 3
            // becomes 8 * 1 + 1 = 9 and the address 0xE809. Row 19 (port 15) goes through the list
            // above.
            int element = i;
            if (row == 17)
                element = 8 * (i / 2) + i % 2;
            if (row == 19)
                element = monitor[i];
            expected.push_back(0x8000 + 2048 * rows[row].mPort + rows[row].mBase + rows[row].mStride * element);
        }
    ASSERT_EQ(expected.size(), 3633u);
    for (int i = 0; i < cChannelMapper::cChannelMapSize; ++i)
    {
        // Indices from 3633 up to the size of the map have no destination and must hold address 0.
        const int want = i < int(expected.size()) ? expected[i] : 0;
        ASSERT_EQ(Mapper().mChannelMapAddress[i], want) << "index " << i;
    }
}

TEST_F(ChannelMapper, ConfigureMixerInputs_FeedsTheMixDSPFromTheTaps)
{
    const int a = Index(cChannelMapper::eMixDSPPort);
    std::vector<std::pair<int, int>> expected; // port, element of destinations a..a+815
    // The four taps of one channel are neighbours in the destinations but 256 elements apart in
    // the source. Destination 5 is channel 1, tap 1: 768 + 256 + 1 = 1025.
    for (int j = 0; j < 128; ++j)
        for (int t = 0; t < 4; ++t)
            expected.push_back({1, 768 + 256 * t + j});
    // One extra source per tap follows the channels, at elements 128, 384, 640 and 896.
    for (int t = 0; t < 4; ++t)
        expected.push_back({1, 128 + 256 * t});
    // FX returns come in pairs eight elements apart, so k = 31 reads 8 * 15 + 1 = 121. The right
    // or left of a pair is k % 2.
    for (int k = 0; k < 32; ++k)
        expected.push_back({13, 8 * (k / 2) + k % 2});
    for (int t = 0; t < 4; ++t)
        expected.push_back({13, 128 + t});
    // Mix feedback has the same interleaving with taps 128 apart: k = 1, t = 2 reads 256 + 256 + 1
    // = 513.
    for (int k = 0; k < 64; ++k)
        for (int t = 0; t < 4; ++t)
            expected.push_back({2, 256 + 128 * t + k});
    for (int t = 0; t < 4; ++t)
        expected.push_back({2, 64 + 128 * t});
    for (int t = 0; t < 4; ++t)
        expected.push_back({12, 64 + 128 * t});
    // 512 + 4 + 32 + 4 + 256 + 4 + 4 destinations, the full length of this port in the map. A
    // miscounted loop above would otherwise show up as a confusing route mismatch.
    ASSERT_EQ(expected.size(), 816u);
    for (int i = 0; i < int(expected.size()); ++i)
        ASSERT_EQ(Route(a + i), (sRoute{expected[i].first, expected[i].second, 0, 0})) << "destination " << i;
}

TEST_F(ChannelMapper, FixedRouting_TwiceMarksNothing_AndHeadphonesCarryPAFL)
{
    Flush();
    // Start-up has already laid the fixed routes, so laying them again must find each entry
    // unchanged and mark none.
    Mapper().ConfigureFixedRouting();
    EXPECT_EQ(DirtyEntries(), 0);
    EXPECT_EQ(Route(32), (sRoute{15, 2, 0, 0}));
    // Entries 32 and 33 are the last two of the first port's 34. Element 3 on port 15 is also
    // where PAFL 1 resolves to.
    EXPECT_EQ(Route(33), (sRoute{15, 3, 0, 0}));
    // Delays: input 5 through the delay unit, mix 40 back from it.
    EXPECT_EQ(Route(Index(cChannelMapper::eDelayUnitPort) + 5), (sRoute{1, 5, 0, 0}));
    EXPECT_EQ(Route(Index(cChannelMapper::eInputProcessorPort) + 5), (sRoute{3, 5, 0, 0}));
    EXPECT_EQ(Route(Index(cChannelMapper::eMixProcessorPort) + 40), (sRoute{3, 200, 0, 0}));
    // One PAFL bus: monitor inputs 0 and 1 read it (mixes 22, 23), 4 and 5 are muted.
    const int monitor = Index(cChannelMapper::eMonitorDSPPort);
    // Ten groups, ten auxes and two mains take buses 0 to 21, which leaves 22 and 23 for the two
    // sides of the PAFL bus.
    EXPECT_EQ(Route(monitor + 0), (sRoute{0, 22, 0, 0}));
    EXPECT_EQ(Route(monitor + 1), (sRoute{0, 23, 0, 0}));
    EXPECT_EQ(Route(monitor + 4), (sRoute{16, 0, 1, 0}));
    EXPECT_EQ(Route(monitor + 5), (sRoute{16, 0, 1, 0}));
}

TEST_F(ChannelMapper, BrokenGuardWords_GiveTheDefaultMap)
{
    // A patch and talkback assignments that survive a restart while the guard words hold.
    Mapper().mInputChannelSources[70] = sAudioSource(eAudioSourceGVOQInput, 3);
    Mapper().mTalkbackAssign[4] = true;
    Mapper().mSignalGeneratorAssign[5] = true;
    // Rebuilding keeps the storage. With both guard words intact the stored tables are used as
    // they are, and the routes are worked out from them again.
    Rebuild();
    EXPECT_EQ(Mapper().mInputChannelSources[70], sAudioSource(eAudioSourceGVOQInput, 3));
    EXPECT_EQ(Route(InputChannel(70)), (sRoute{9, 3, 0, 0}));
    EXPECT_TRUE(Mapper().mTalkbackAssign[4]);

    *Mapper().mEndSentinel = 0;
    // One damaged word is enough to reject the whole stored map, which is then filled with
    // defaults and given both guard words again.
    Rebuild();
    EXPECT_EQ(*Mapper().mStartSentinel, cChannelMapper::cStartSentinel);
    EXPECT_EQ(*Mapper().mEndSentinel, cChannelMapper::cEndSentinel);
    // Default inputs wrap after the 64 local ones: channel 70 gets input 70 - 64 = 6, with
    // coefficient 2 * 6 + 2 = 14.
    EXPECT_EQ(Mapper().mInputChannelSources[70], sAudioSource(eAudioSourceDedodUriInput, 6));
    EXPECT_EQ(Route(InputChannel(70)), (sRoute{5, 6, 0, 14}));
    for (int m = 0; m < 64; ++m)
    {
        EXPECT_FALSE(Mapper().mTalkbackAssign[m]);
        EXPECT_FALSE(Mapper().mSignalGeneratorAssign[m]);
    }
    // Socket 0 carries mix 0 (the first mono group); the sockets beyond the 24 mixes carry nothing.
    EXPECT_EQ(Mapper().mLocalOutputSources[0], sAudioSource(eAudioSourceMonoGroupOutput, 0));
    EXPECT_EQ(Route(0), (sRoute{2, 768, 0, 0}));
    // Sockets follow bus order: 0 to 9 groups, 10 to 19 auxes, then main 0 at 20.
    EXPECT_EQ(Mapper().mLocalOutputSources[20], sAudioSource(eAudioSourceMainOutput, 0));
    EXPECT_EQ(Mapper().mLocalOutputSources[25], sAudioSource());
    EXPECT_EQ(Mapper().mGVOQOutputSources[14], sAudioSource(eAudioSourcePAFLOutput, 0));
    EXPECT_EQ(Mapper().mGVOQOutputSources[15], sAudioSource(eAudioSourcePAFLOutput, 1));
    // Each unit has two entries in this table, so entry 7 is the second leg of unit 3 and carries
    // FX send 3.
    EXPECT_EQ(Mapper().mRackInputSources[7], sAudioSource(eAudioSourceFXSend, 3));
    EXPECT_EQ(*Mapper().mVirtualSoundCheckPort, 3);
    EXPECT_EQ(*Mapper().mVirtualSoundCheckRangeStart, 0);
    // The end is exclusive, so 0 to 128 takes in all 128 channels.
    EXPECT_EQ(*Mapper().mVirtualSoundCheckRangeEnd, 128);
    EXPECT_EQ(*Mapper().mVirtualSoundCheckModeStored, eVirtualSoundCheckOff);
    EXPECT_EQ(Mapper().mVirtualOutputSources[9], sAudioSource(eAudioSourceVirtualSoundCheckFeed, 9));
}

TEST_F(ChannelMapper, DefaultMap_NumbersStereoMixesBySide)
{
    sMixerConfigurationSettings& mixer = mConfiguration.mMixer;
    mixer = sMixerConfigurationSettings();
    mixer.mNumberOfMonoGroups = 2;
    mixer.mNumberOfStereoGroups = 2;
    mixer.mMainMixMode = eMainMixLR;
    mixer.mMainLRStereo = true;
    // The stored map has valid guard words and would survive a plain rebuild. Removing it forces
    // defaults to be made for the new mixer layout.
    RemoveStorage();
    Build();
    // Buses: mono groups 0, 1; stereo groups 2..5; mains 6, 7.
    EXPECT_EQ(Mapper().mLocalOutputSources[2], sAudioSource(eAudioSourceStereoGroupOutput, 0));
    // Stereo sources are numbered by side, not by pair: number 3 is the right side of the second
    // group, bus 2 + 3 = 5, element 768 + 5.
    EXPECT_EQ(Mapper().mLocalOutputSources[5], sAudioSource(eAudioSourceStereoGroupOutput, 3));
    EXPECT_EQ(Route(5), (sRoute{2, 768 + 5, 0, 0}));
}

// A unit starting from nothing patches nothing to the outputs and returns
// its default map leaves unpatched: each of those tables holds no source at
// its first and its last entry (the storage starts zeroed, which would read
// as the first local input).
TEST_F(ChannelMapper, DefaultMap_LeavesTheUnpatchedTablesEmptyToTheirLastEntry)
{
    RemoveStorage();
    Build();
    const cChannelMapper& mapper = Mapper();
    // Each table is paired with its entry count, so the loop can reach the last entry. A count
    // that no longer matches the table would check the wrong entry or read beyond it.
    const std::vector<std::pair<const sAudioSource*, int>> tables = {
        {mapper.mInputInsertReturn1Sources, 128},    {mapper.mInputInsertReturn2Sources, 128},
        {mapper.mIOModule1OutputSources, 128},       {mapper.mIOModule2OutputSources, 128},
        {mapper.mIOModule3OutputSources, 128},       {mapper.mDravex1OutputSources, 32},
        {mapper.mDravex2OutputSources, 32},          {mapper.mQOOutputSources, 40},
        {mapper.mMonoGroupExternalInputSources, 64}, {mapper.mStereoMatrixInsertReturnSources, 32},
        {mapper.mExternalTalkToPAFLSources, 10},     {mapper.mDynamicsUnitInputSources, 64},
    };
    for (size_t t = 0; t < tables.size(); ++t)
    {
        EXPECT_EQ(tables[t].first[0], sAudioSource()) << "table " << t;
        EXPECT_EQ(tables[t].first[tables[t].second - 1], sAudioSource()) << "table " << t;
    }
    // Just the ends are checked here, because entries 14 and 15 of this table carry PAFL by
    // default.
    EXPECT_EQ(mapper.mGVOQOutputSources[0], sAudioSource());
    EXPECT_EQ(mapper.mGVOQOutputSources[511], sAudioSource());
    EXPECT_EQ(*mapper.mTalkbackSource, sAudioSource());
}

TEST_F(ChannelMapper, RackInputs_LegsFollowTheUnitNumber)
{
    sMixerConfigurationSettings& mixer = mConfiguration.mMixer;
    mixer.mNumberOfMonoFXSends = 4;
    mixer.mNumberOfStereoFXSends = 2;
    RemoveStorage();
    Build();
    // Unit u has its left leg at 2u and its right leg at 2u + 1 from this index.
    const int fx = Index(cChannelMapper::eFXPort);
    // Buses: 10 mono groups, 4 mono FX 10..13, 10 mono auxes 14..23, stereo FX 24..27.
    EXPECT_EQ(Route(fx + 0), (sRoute{0, 10, 0, 0}));
    // A mono send has no second side, so both legs of unit 0 read bus 10.
    EXPECT_EQ(Route(fx + 1), (sRoute{0, 10, 0, 0}));
    // Unit 5 reads stereo FX send 1 (unit number 5, send number 5): the right leg reads the next bus.
    EXPECT_EQ(Route(fx + 10), (sRoute{0, 26, 0, 0}));
    // Sends 0 to 3 are mono, so send 5 is the second stereo one: bus 24 + 2 * (5 - 4) = 26 on the
    // left and 27 on the right.
    EXPECT_EQ(Route(fx + 11), (sRoute{0, 27, 0, 0}));
    // Unit 6 is beyond the sends: muted.
    EXPECT_EQ(Route(fx + 12), (sRoute{16, 0, 1, 0}));
    EXPECT_EQ(Route(fx + 13), (sRoute{16, 0, 1, 0}));
    // A non-send source on a unit beyond the sends is patched as it is.
    Mapper().mRackInputSources[12] = sAudioSource(eAudioSourceGVOQInput, 7);
    // The table write above changes no entry until the patch bay is configured from it.
    Mapper().ConfigureRackInputPatchBay();
    EXPECT_EQ(Route(fx + 12), (sRoute{9, 7, 0, 0}));
}

TEST_F(ChannelMapper, FXFlags_FollowWhatFeedsEachUnit)
{
    // Two method numbers per unit: 4391 + unit carries the short-return flag and 4407 + unit the
    // short-send flag.
    SubscribeProbe(*mOther, {4391 + 2, 4407 + 2, 4391 + 3, 4407 + 3});
    mOther->ClearReceived();
    // The index is twice the unit number, so 4 and 6 are the left legs of units 2 and 3.
    Mapper().mRackInputSources[4] = sAudioSource(eAudioSourceInsertSend1, 0); // unit 2
    Mapper().mRackInputSources[6] = sAudioSource(eAudioSourceGVOQInput, 0);   // unit 3
    Mapper().CheckForLongReturnsSendsAndInsertedFX();
    EXPECT_TRUE(mAudioCore.Has("FXHasShortReturn 2 0"));
    EXPECT_TRUE(mAudioCore.Has("FXHasShortSend 2 0"));
    // An insert send as source marks the unit as inserted and clears both short flags. Unit 3, fed
    // from GVOQ, keeps its short return but not its short send.
    EXPECT_TRUE(mAudioCore.Has("FXIsInserted 2 1"));
    EXPECT_TRUE(mAudioCore.Has("FXHasShortReturn 3 1"));
    EXPECT_TRUE(mAudioCore.Has("FXHasShortSend 3 0"));
    EXPECT_TRUE(mAudioCore.Has("FXIsInserted 3 0"));
    // Unit 0 still has its default FX send, the case that gives a short send.
    EXPECT_TRUE(mAudioCore.Has("FXHasShortSend 0 1"));
    // The flags for other objects are queued as messages and can be read after this, unlike the
    // audio core calls checked above.
    Pump();
    EXPECT_EQ(HeardOn(*mOther, 4391 + 2), std::vector<tBytes>{{0}});
    EXPECT_EQ(HeardOn(*mOther, 4407 + 2), std::vector<tBytes>{{0}});
    EXPECT_EQ(HeardOn(*mOther, 4391 + 3), std::vector<tBytes>{{1}});
    // Sent every time, changed or not.
    mOther->ClearReceived();
    Mapper().CheckForLongReturnsSendsAndInsertedFX();
    Pump();
    EXPECT_EQ(HeardOn(*mOther, 4391 + 3), std::vector<tBytes>{{1}});
}

TEST_F(ChannelMapper, RangeLimitMethods_AreIgnored)
{
    SubscribeProbe(*mOther, {4100, 4101});
    mOther->ClearReceived();
    Flush();
    // The stored limits are read before sending, so the test holds whatever range the fixture
    // starts with.
    const UBYTE start = *Mapper().mVirtualSoundCheckRangeStart;
    const UBYTE end = *Mapper().mVirtualSoundCheckRangeEnd;
    Send(4100, {0, 5, 0, 9, 0});
    Send(4101, {0, 5, 0, 9, 0});
    EXPECT_EQ(*Mapper().mVirtualSoundCheckRangeStart, start);
    EXPECT_EQ(*Mapper().mVirtualSoundCheckRangeEnd, end);
    // An ignored message is not passed on either, so listeners never see a range that the mapper
    // did not take.
    EXPECT_TRUE(mOther->Received().empty());
    EXPECT_EQ(DirtyEntries(), 0);
}

TEST_F(ChannelMapper, TableMethods_ForwardTheMessageAsReceived_AfterTheFXCheck)
{
    SubscribeProbe(*mOther, {4256, 4391, 4407, 4425});
    mOther->ClearReceived();
    const tBytes rack = Table(32, sAudioSource(eAudioSourceGVOQInput, 4));
    Send(4256, rack);
    EXPECT_EQ(Mapper().mRackInputSources[0], sAudioSource(eAudioSourceGVOQInput, 4));
    // Listeners get the very bytes that came in, not a table built again from storage.
    EXPECT_EQ(HeardOn(*mOther, 4256), std::vector<tBytes>{rack});
    // Replacing the rack inputs changes what feeds unit 0, so the flags go out as well: short
    // return 1, short send 0 for a GVOQ source.
    EXPECT_EQ(HeardOn(*mOther, 4391), std::vector<tBytes>{{1}});
    EXPECT_EQ(HeardOn(*mOther, 4407), std::vector<tBytes>{{0}});
    EXPECT_TRUE(mAudioCore.Has("FXHasShortSend 0 0"));

    // The dynamics units' table runs no FX check.
    mOther->ClearReceived();
    // The rack message above left calls in the recorder; they would spoil the check that this
    // table causes none.
    mAudioCore.Clear();
    const tBytes dynamics = Table(64, sAudioSource(eAudioSourceInsertSend1, 2));
    Send(4425, dynamics);
    EXPECT_EQ(HeardOn(*mOther, 4425), std::vector<tBytes>{dynamics});
    EXPECT_TRUE(HeardOn(*mOther, 4391).empty());
    EXPECT_TRUE(mAudioCore.CallsOf("FXHasShortSend").empty());
}

TEST_F(ChannelMapper, ShortPayloads_AreRefusedWholeAndNotForwarded)
{
    SubscribeProbe(*mOther, {4096, 4097, 4098, 4257, 4323});
    mOther->ClearReceived();
    Flush();
    const struct
    {
        // Tables take 3 bytes per entry, so 128 entries need 384 and 383 is one short. Method 4097
        // carries two such tables, 768 bytes.
        UWORD mMethod;
        int mLength;
    } cases[] = {{4096, 383}, {4097, 767}, {4098, 1}, {4257, 2}, {4323, 0}, {4256, 3}};
    for (const auto& c : cases)
    {
        cTraceCapture trace;
        // The filler is 2 rather than 0, so a partly applied table would change entry 0 from local
        // input 0 and be noticed below.
        Send(c.mMethod, tBytes(c.mLength, 2));
        EXPECT_TRUE(trace.Contains("refused")) << c.mMethod;
    }
    EXPECT_EQ(Mapper().mInputChannelSources[0], sAudioSource(eAudioSourceDedodUriInput, 0));
    EXPECT_FALSE(Mapper().mTalkbackTalk[0]);
    EXPECT_TRUE(mOther->Received().empty());
    EXPECT_EQ(DirtyEntries(), 0);
}

TEST_F(ChannelMapper, RefusedValues_AreNotForwarded_AcceptedOnesAreEvenUnchanged)
{
    SubscribeProbe(*mOther, {4230, 4258 + 1});
    mOther->ClearReceived();
    {
        cTraceCapture trace;
        // Modes are checked before they are stored or forwarded, so an unknown one leaves the
        // stored mode as it was.
        Send(4230, {7});
        EXPECT_TRUE(trace.Contains("unknown virtual sound-check mode 7"));
    }
    EXPECT_TRUE(HeardOn(*mOther, 4230).empty());
    EXPECT_EQ(*Mapper().mVirtualSoundCheckModeStored, eVirtualSoundCheckOff);

    // The stored mode again changes nothing but is still passed on.
    Send(4230, {eVirtualSoundCheckOff});
    EXPECT_EQ(HeardOn(*mOther, 4230), std::vector<tBytes>{{eVirtualSoundCheckOff}});

    // So is an assignment of the right member of a stereo bus, which its left member speaks for.
    RemoveStorage();
    mConfiguration.mMixer = sMixerConfigurationSettings();
    mConfiguration.mMixer.mNumberOfStereoGroups = 1;
    Build();
    // The rest of the test depends on buses 0 and 1 forming one stereo group, so it stops here if
    // they do not.
    ASSERT_TRUE(Mapper().mMixerConfiguration.IsMixChannelStereo(1));
    SubscribeProbe(*mOther, {4258 + 1});
    mOther->ClearReceived();
    Send(4258 + 1, {1});
    // The flag of the right member stays false because the pair is governed by bus 0, yet the
    // message still reaches the listeners.
    EXPECT_FALSE(Mapper().mTalkbackAssign[1]);
    EXPECT_EQ(HeardOn(*mOther, 4258 + 1), std::vector<tBytes>{{1}});
}

TEST_F(ChannelMapper, UpdateNewObject_SendsCurrentValues)
{
    // Stored positions count from 0 with an exclusive end, while messages count from 1 with an
    // inclusive end. So 4 to 100 is sent as 5 and 100.
    Mapper().StoreVirtualSoundCheckRange(4, 100);
    Mapper().mTalkbackTalk[0] = true;
    Mapper().mTalkbackActive = true; // active, but no mix assigned
    Mapper().mVirtualInputActive[3] = false;
    // Methods 4100 and 4101 send the limits each end may move within: the start from 1 to the
    // current end 100, the end from the current start 5 to 128. Numbers are two bytes, high byte
    // first. Per-channel methods add the channel to a base, so 4102 + 3 reports the channel
    // switched off above.
    const struct
    {
        UWORD mMethod;
        tBytes mPayload;
    } cases[] = {
        {4098, {0, 5}},
        {4099, {0, 100}},
        {4100, {0, 1, 0, 100, 0}},
        {4101, {0, 5, 0, 128, 0}},
        {4102 + 3, {0}},
        {4102 + 4, {1}},
        {4231, {3}},
        {4230, {0}},
        {4323, {1}},
        {4324, {0}},
        {4325, {0}},
        {4391 + 1, {1}},
        {4407 + 1, {1}},
        {4258 + 7, {0}},
        {4327 + 7, {0}},
    };
    for (const auto& c : cases)
    {
        mOther->ClearReceived();
        // Subscribing with the last argument true asks for the present value at once, so no change
        // is needed for a message to arrive.
        Subscribe(Mapper(), *mOther, c.mMethod, c.mMethod, true);
        EXPECT_EQ(HeardOn(*mOther, c.mMethod), std::vector<tBytes>{c.mPayload}) << c.mMethod;
    }
    // Tables: the stored entries, 3 bytes each.
    mOther->ClearReceived();
    Subscribe(Mapper(), *mOther, 4246, 4246, true);
    EXPECT_EQ(HeardOn(*mOther, 4246), std::vector<tBytes>{Table(6)});
    mOther->ClearReceived();
    Subscribe(Mapper(), *mOther, 4097, 4097, true);
    const std::vector<tBytes> virtualTables = HeardOn(*mOther, 4097);
    // The slices below index into this message, so the test must stop if it is absent or has the
    // wrong length.
    ASSERT_EQ(virtualTables.size(), 1u);
    ASSERT_EQ(virtualTables[0].size(), 768u);
    // Entry 1 occupies bytes 3 to 5. The first 384 bytes hold the virtual inputs and the rest the
    // virtual outputs, so the same entry of the second table starts at 387.
    EXPECT_EQ(tBytes(virtualTables[0].begin() + 3, virtualTables[0].begin() + 6),
              Table({{eAudioSourceVirtualSoundCheck, 1}}));
    EXPECT_EQ(tBytes(virtualTables[0].begin() + 384 + 3, virtualTables[0].begin() + 384 + 6),
              Table({{eAudioSourceVirtualSoundCheckFeed, 1}}));
}

TEST_F(ChannelMapper, TalkbackClear_ThenFiveTicksMuteSwitchAndUnmuteEveryExternalInput)
{
    // The start-up change must be over first, or its calls would mix with those of the change
    // tested here.
    SettleTicks();
    Send(4322);
    // Drops whatever the message itself caused, so the calls checked next belong to the first
    // tick.
    mAudioCore.Clear();
    Mapper().ActionTick();
    EXPECT_EQ(mAudioCore.CallsOf("MuteExternalInput").size(), 64u);
    EXPECT_TRUE(mAudioCore.Has("MuteExternalInput 0 -16384"));
    EXPECT_TRUE(mAudioCore.Has("MuteExternalInput 63 -16384"));
    // Three silent ticks separate muting from unmuting, and the source is switched while the
    // inputs are quiet.
    for (int tick = 2; tick <= 4; ++tick)
    {
        mAudioCore.Clear();
        Mapper().ActionTick();
        EXPECT_TRUE(mAudioCore.Calls().empty()) << "tick " << tick;
    }
    mAudioCore.Clear();
    Mapper().ActionTick();
    EXPECT_EQ(mAudioCore.CallsOf("UnMuteExternalInput").size(), 64u);
    // The lookup goes by whole call name, so the unmute calls just counted do not appear here.
    EXPECT_TRUE(mAudioCore.CallsOf("MuteExternalInput").empty());
    // Two more ticks end the machine; after that a tick does nothing.
    Mapper().ActionTick();
    Mapper().ActionTick();
    EXPECT_FALSE(Mapper().mExternalInputChangePending);
}

TEST_F(ChannelMapper, TalkSwitches_StartAChangeOnlyWhenTalkbackTurnsOn_ButAreAlwaysForwarded)
{
    SubscribeProbe(*mOther, {4323, 4324});
    // The assignment must be in place before the switch goes on, since the change starts for
    // assigned mixes: mix 3 begins muting and mix 4 stays idle.
    Mapper().mTalkbackAssign[3] = true;
    SettleTicks();
    mOther->ClearReceived();
    Send(4323, {1});
    EXPECT_TRUE(Mapper().mTalkbackActive);
    EXPECT_EQ(Mapper().mExternalInputChangeState[3], cChannelMapper::eExternalInputMuting);
    EXPECT_EQ(Mapper().mExternalInputChangeState[4], cChannelMapper::eExternalInputIdle);
    SettleTicks();
    // Talkback is already active through the first switch, so the second one alters nothing
    // audible and starts no change, though its message is still passed on.
    Send(4324, {1});
    EXPECT_FALSE(Mapper().mExternalInputChangePending);
    EXPECT_EQ(HeardOn(*mOther, 4323), std::vector<tBytes>{{1}});
    EXPECT_EQ(HeardOn(*mOther, 4324), std::vector<tBytes>{{1}});
}

TEST_F(ChannelMapper, StartUp_SwitchesEveryExternalInputOnce)
{
    EXPECT_TRUE(Mapper().mExternalInputChangePending);
    // The recorder is not cleared between ticks, so the mutes of the first tick and the unmutes of
    // the fifth are both there to count.
    for (int tick = 0; tick < 5; ++tick)
        Mapper().ActionTick();
    EXPECT_EQ(mAudioCore.CallsOf("MuteExternalInput").size(), 64u);
    EXPECT_EQ(mAudioCore.CallsOf("UnMuteExternalInput").size(), 64u);
}

TEST_F(ChannelMapper, USBSetup_RecordsDirtyWritesAtTheirAddressesThenClears)
{
    EXPECT_TRUE(Driver().IsFirstSetupPending());
    // The false result is not a failure: the call still ends the first-setup state and hands over
    // the writes checked below.
    EXPECT_FALSE(Driver().USBSetup());
    EXPECT_FALSE(Driver().IsFirstSetupPending());
    // The first poll hands over every coefficient (all start dirty) and the start-up patch.
    EXPECT_EQ(Driver().GetCoeffWrites().size(), 1024u);
    EXPECT_EQ(Driver().GetCoeffWrites()[1].mCoefficient, cChannelMapper::cInvertedUnityGain);
    EXPECT_FALSE(Driver().GetChannelMapWrites().empty());
    // Handing over clears the flag of each entry as well as the two summary flags, so the next
    // poll starts from nothing.
    EXPECT_EQ(DirtyEntries(), 0);
    EXPECT_FALSE(Mapper().mChannelMapDirty);
    EXPECT_FALSE(Mapper().mCoeffRAMDirty);

    const UWORD dest = InputChannel(2);
    Mapper().ConfigurePatchBay(sAudioSource(eAudioSourceGVOQInput, 40), dest, 0, true);
    EXPECT_FALSE(Driver().USBSetup());
    // Each poll starts a new list. If writes piled up, the start-up patch would still be in here.
    ASSERT_EQ(Driver().GetChannelMapWrites().size(), 1u);
    const cChannelMapperUSBDriver::sChannelMapWrite& write = Driver().GetChannelMapWrites()[0];
    EXPECT_EQ(write.mIndex, dest);
    // The address comes from the destination, not the source: port 1, element 128 + 2, which is
    // 0x8882.
    EXPECT_EQ(write.mAddress, 0x8000 + 2048 * 1 + 128 + 2);
    EXPECT_EQ(write.mPortNumber, 9);
    EXPECT_EQ(write.mElement, 40);
    EXPECT_EQ(write.mInvert, 1);
    // GVOQ sources use coefficient 0, so the inverted patch takes its twin at 1.
    EXPECT_EQ(write.mCoefficientIndex, 1);
    EXPECT_EQ(DirtyEntries(), 0);
    // Nothing dirty: nothing handed over.
    EXPECT_FALSE(Driver().USBSetup());
    EXPECT_TRUE(Driver().GetChannelMapWrites().empty());
    EXPECT_TRUE(Driver().GetCoeffWrites().empty());
}

TEST_F(ChannelMapper, Coefficients_StartAtUnityWithInvertedTwins)
{
    const auto& coefficients = Mapper().mCoeffRAM;
    const SLONG unity = 0x08000000;
    // The two's complement negative of unity: 0x08000000 and 0xF8000000 add up to zero in 32 bits.
    const SLONG inverted = SLONG(0xF8000000);
    // The sampled odd indices up to 641 hold inverted gain and the even ones unity. From 642 on
    // both kinds are unity, so the plus-one rule for inversion does not hold there.
    const struct
    {
        int mIndex;
        SLONG mCoefficient;
    } cases[] = {{0, unity},      {1, inverted},   {2, unity},   {3, inverted}, {129, inverted}, {131, inverted},
                 {195, inverted}, {641, inverted}, {642, unity}, {643, unity},  {1023, unity}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(coefficients[c.mIndex].mCoefficient, c.mCoefficient) << c.mIndex;
        EXPECT_TRUE(coefficients[c.mIndex].mDirty) << c.mIndex;
    }
}

TEST_F(ChannelMapper, UpdateSequenceRAMCounters)
{
    // One counter runs through the steps by reference, each adding its own length, so the total
    // depends on all earlier calls.
    UWORD count = 0;
    cChannelMapperUSBDriver::UpdateSequenceRAMStart(count);
    cChannelMapperUSBDriver::UpdateSequenceRAMMiddle(count);
    cChannelMapperUSBDriver::UpdateSequenceRAMEnd(1, count);
    EXPECT_EQ(count, 510);
    // A further end step with 9 adds 4 to the running count, 510 to 514, instead of starting
    // again.
    cChannelMapperUSBDriver::UpdateSequenceRAMEnd(9, count);
    EXPECT_EQ(count, 514);
}

TEST_F(ChannelMapper, Recall_OverANetworkConnectionIsTraced)
{
    cTraceCapture trace;
    // The third argument is the connection the message claims to come from, and the trace must
    // name it.
    Send(M_ALL_SET_CURRENT_STORE, {}, 7);
    EXPECT_TRUE(trace.Contains("over connection 7"));
}

TEST_F(ChannelMapper, LinkCommandRecorder_KeepsQueuedCommandsInOrder)
{
    // Declared outside the block because the recorder, and its observer role, end with the block
    // while the lines are compared afterwards.
    std::vector<std::string> lines;
    {
        cLinkCommandRecorder recorder;
        // The last three arguments come out in another order: bidirectional, remove, sync go in,
        // and sync, remove, bidirectional are printed. The second command's decimal 4096 is
        // printed as 0x1000.
        CreateAssignmentsUtility("Zero dB Mic-Pre", 0x1000, "DedodUri Analogue Input, Number 01", 0x1001, true, 0, 255);
        CreateAssignmentsUtility("Channel Mapper", 4096, "Mapper sender", 4096, false, 1, 0);
        lines = recorder.Lines();
    }
    const std::vector<std::string> expected = {
        "Zero dB Mic-Pre 0x1000 -> DedodUri Analogue Input, Number 01 0x1001 sync 255 remove 0 bidirectional 1",
        "Channel Mapper 0x1000 -> Mapper sender 0x1000 sync 0 remove 1 bidirectional 0"};
    EXPECT_EQ(lines, expected);
    // Gone with the recorder: the builder goes on alone.
    EXPECT_EQ(gSystemBuilder->GetLinkCommandObserver(), nullptr);
    Pump();
}

// Runs the mapper inside a started audio core rather than alone, so the tests reach it through the
// core's own accessors.
class ChannelMapperInTheAudioCore : public cDefaultAudioCoreFixture
{
};

TEST_F(ChannelMapperInTheAudioCore, ComesUpWithTheCore)
{
    // The core hands out a more general type, so the cast checks that the USB driver is really the
    // one in use; it gives null for any other.
    auto* driver = dynamic_cast<cChannelMapperUSBDriver*>(mCore->GetChannelMapper());
    ASSERT_NE(driver, nullptr);
    cChannelMapper* mapper = driver->GetChannelMapper();
    ASSERT_NE(mapper, nullptr);
    EXPECT_STREQ(mapper->GetName(), "Channel Mapper");
    ASSERT_NE(mapper->GetOutputPolarity(), nullptr);
    EXPECT_STREQ(mapper->GetOutputPolarity()->GetName(), "Output Socket Polarity");
    // Side-chain mapping and dynamics patching are served by this same mapper object, not by
    // separate ones.
    EXPECT_EQ(mCore->GetChannelMapper()->GetSideChainMapper(), mapper);
    EXPECT_EQ(mCore->GetChannelMapper()->GetDynamicsPatching(), mapper);

    // A restart finds the patch again; the name is found by the links made at start.
    mapper->mInputChannelSources[5] = sAudioSource(eAudioSourceGVOQInput, 9);
    // Starts before the restart so that a failed name lookup while the links are made again would
    // be caught.
    cTraceCapture trace;
    Stop();
    Start();
    Pump();
    EXPECT_FALSE(trace.Contains("Can't find = Channel Mapper"));
    // The driver and mapper are fetched anew after the restart; the pointers taken before the stop
    // must not be used again.
    driver = dynamic_cast<cChannelMapperUSBDriver*>(mCore->GetChannelMapper());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetChannelMapper()->mInputChannelSources[5], sAudioSource(eAudioSourceGVOQInput, 9));
}
