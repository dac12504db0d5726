/*
 * Checks how the channel mapper keeps its copy of the engine's patch tables and what it tells
 * others when an entry changes. Table and scalar messages are built in memory and mostly handed
 * straight to EntrypointMessage, so a test sees the effect at once without pumping the router. One
 * mapper variant logs its own before and after hooks; the other, cMorvashChannelMapperDiscovery,
 * turns those hooks into calls on a bank switcher and a selector, which write into one shared list
 * so that their relative order can be compared. Links to the engine and to preamps are read back
 * as text lines from a link command recorder that has to exist before the action under test.
 */
#include "ChannelStripFakes.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ChannelMapperDiscoveryTest
{
using ChannelStripFakes::cFakeEngineView;

// Logs every call of the bank switcher manager (and, through cRecordingSelector,
// of the selector) in one list.
class cRecordingClients : public iChannelMapperBankSwitcher
{
public:
    void NewIPChannelPatch() override { Log("bank NewIPChannelPatch"); }
    void NewLocalOutputPatch() override { Log("bank NewLocalOutputPatch"); }
    void NewGVOQOutputPatch() override { Log("bank NewGVOQOutputPatch"); }
    void NewDravex1OutputPatch() override { Log("bank NewDravex1OutputPatch"); }
    void NewDravex2OutputPatch() override { Log("bank NewDravex2OutputPatch"); }
    void NewQOOutputPatch() override { Log("bank NewQOOutputPatch"); }
    void LinkInputPreAmp(UBYTE input, UBYTE remove) override
    {
        // The source number is read from the mapper at the moment of the call. That is how a test
        // can tell a removal made while the old patch still stood from a link made after the new
        // one was stored.
        Log("bank LinkInputPreAmp " + std::to_string(input) + " " + std::to_string(remove) + " source " +
            std::to_string(mMapper ? mMapper->GetInputChannelSource(input).mSourceNumber : 0));
    }
    void LinkExternalInput(UBYTE mix, UBYTE remove) override
    {
        Log("bank LinkExternalInput " + std::to_string(mix) + " " + std::to_string(remove));
    }
    void UpdateInputPreAmps() override { Log("registry UpdateInputPreAmps"); }
    void UpdateInputPreAmp(UBYTE input) override { Log("registry UpdateInputPreAmp " + std::to_string(input)); }

    std::vector<std::string> mCalls;
    // Not owned, and null until Morvash() sets it after the mapper is constructed. LinkInputPreAmp
    // logs source 0 while it is null.
    const cChannelMapperDiscovery* mMapper = nullptr;

private:
    void Log(const std::string& call) { mCalls.push_back(call); }
};

class cRecordingSelector : public iChannelMapperSelector
{
public:
    // Takes the list by reference, so selector calls land between the bank calls in the order they
    // really happened. The list must outlive the selector.
    explicit cRecordingSelector(std::vector<std::string>& log)
        : mLog(log)
    {
    }
    void UpdateInputPreAmp() override { mLog.push_back("selector UpdateInputPreAmp"); }
    void UpdateInputPreAmp(UBYTE input) override
    {
        mLog.push_back("selector UpdateInputPreAmp " + std::to_string(input));
    }
    void LinkInputPreAmp(UBYTE input, UBYTE remove) override
    {
        mLog.push_back("selector LinkInputPreAmp " + std::to_string(input) + " " + std::to_string(remove));
    }
    void LinkMixPreAmp(UBYTE mix, UBYTE remove) override
    {
        mLog.push_back("selector LinkMixPreAmp " + std::to_string(mix) + " " + std::to_string(remove));
    }

private:
    std::vector<std::string>& mLog;
};

// The plain patch copy with its hooks logged.
class cHookedMapper : public cChannelMapperDiscovery
{
public:
    using cChannelMapperDiscovery::cChannelMapperDiscovery;
    // The overrides here log and do not call the base class, so a test sees the bare sequence of
    // hooks.
    void VirtualSoundCheckUpdated() override { mCalls.push_back("vsc"); }
    void VirtualSoundCheckUpdated(UBYTE input) override { mCalls.push_back("vsc " + std::to_string(input)); }
    void AboutToChangeSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType type) override
    {
        // The entry is read from the table when the hook runs: the "before" line shows the old
        // source and the "after" line the new one. The index is not checked here, so the caller
        // must pass one inside the table.
        mCalls.push_back(Hook("before", event, table[index], index, type));
    }
    void HaveChangedSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType type) override
    {
        mCalls.push_back(Hook("after", event, table[index], index, type));
    }
    std::vector<std::string> mCalls;

private:
    // The enums are printed as numbers, so an untouched entry reads as "20/0" and source 9 of
    // eAudioSourceDedodUriInput as "0/9".
    static std::string Hook(const char* when, ePatchEvent event, sAudioSource entry, UWORD index,
                            eChannelStripType type)
    {
        return std::string(when) + " event " + std::to_string(event) + " index " + std::to_string(index) + " type " +
               std::to_string(type) + " entry " + std::to_string(entry.mSourceType) + "/" +
               std::to_string(entry.mSourceNumber);
    }
};

// Builds a message holding a whole patch table. Entries not named in the changes keep the default
// source. An entry takes three bytes, one for the type and two for the number, and the length
// argument lets a test cut the payload short.
cKVNetMessage Table(UWORD method, int entries, const std::vector<std::pair<int, sAudioSource>>& changes = {},
                    int length = -1)
{
    return ChannelStripFakes::PatchTable(method, entries, changes, length);
}

// The payload is given byte by byte, so a two-byte value is written with its high byte first: {0,
// 64} means 64.
cKVNetMessage Scalar(UWORD method, const std::vector<UBYTE>& bytes)
{
    return ChannelStripFakes::Payload(method, bytes);
}

// Holds the mapper's collaborators and builds one of the two mapper variants on request. A test
// calls Hooked() or Morvash() itself, which lets it start a recorder before the mapper is
// constructed.
class ChannelMapperDiscovery : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // This prefix appears in front of the engine's object names in the expected link lines, as
        // in "Rack/Channel Mapper".
        mEngine.mPrefix = "Rack/";
        // The stereo tests need a mix layout that contains stereo group 0, so the counts are set
        // before a mapper is given this engine view.
        mEngine.mMixer.mNumberOfStereoGroups = 2;
        mEngine.mMixer.mNumberOfStereoAuxes = 2;
        mSurfaceExpanders = std::make_unique<cDravexStatusManager>(nullptr, "Test Surface Expanders");
        mRackExpanders = std::make_unique<cDravexStatusManager>(nullptr, "Test Rack Expanders");
    }
    void TearDown() override
    {
        // The mappers go first because they were given raw pointers to the expander managers. The
        // router is pumped once all four objects are gone and before the base fixture closes down.
        mMorvash.reset();
        mHooked.reset();
        mSurfaceExpanders.reset();
        mRackExpanders.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    cHookedMapper& Hooked()
    {
        // Each call makes a fresh mapper with default tables. The new one is fully constructed
        // before the assignment destroys the previous one, and a reference returned by an earlier
        // call is dead afterwards.
        mHooked =
            std::make_unique<cHookedMapper>("Test Mapper", &mEngine, mSurfaceExpanders.get(), mRackExpanders.get());
        return *mHooked;
    }
    cMorvashChannelMapperDiscovery& Morvash()
    {
        // The bank switcher is passed to the constructor, but the selector is attached afterwards,
        // so it can hear nothing that happens during construction.
        mMorvash =
            std::make_unique<cMorvashChannelMapperDiscovery>(cMorvashChannelMapperDiscovery::cObjectName, &mEngine,
                                                             mSurfaceExpanders.get(), mRackExpanders.get(), &mClients);
        mMorvash->SetChannelSelector(&mSelector);
        // Needed for the "source" part of the LinkInputPreAmp lines, which would otherwise stay at
        // 0.
        mClients.mMapper = mMorvash.get();
        return *mMorvash;
    }

    cFakeEngineView mEngine;
    std::unique_ptr<cDravexStatusManager> mSurfaceExpanders;
    std::unique_ptr<cDravexStatusManager> mRackExpanders;
    cRecordingClients mClients;
    // Refers to the list inside mClients, so mClients has to be declared above it: members are
    // built in this order and destroyed in reverse.
    cRecordingSelector mSelector{mClients.mCalls};
    std::unique_ptr<cHookedMapper> mHooked;
    std::unique_ptr<cMorvashChannelMapperDiscovery> mMorvash;
};

TEST_F(ChannelMapperDiscovery, Links_AreQueuedFromTheEnginesChannelMapperInRowOrder)
{
    // The constructor queues the links, so the recorder must be listening before Hooked() runs.
    cLinkCommandRecorder recorder;
    Hooked();
    const std::vector<std::string> lines = recorder.Lines();
    // Four leading parameters, one virtual flag for each of the 128 inputs, then 22 rows made up
    // of the sound-check mode and 21 patch tables: 154 in all, at indexes 0 to 153.
    ASSERT_EQ(lines.size(), 4u + 128u + 22u);
    // The engine is the source of each link and the mapper the destination. The two sides number
    // their parameters differently, so both numbers are spelled out per row.
    const auto line = [](const char* engine, const char* own) {
        return std::string("Rack/Channel Mapper ") + engine + " -> Test Mapper " + own +
               " sync 1 remove 0 bidirectional 1";
    };
    EXPECT_EQ(lines[0], line("0x1000", "0x1000"));
    EXPECT_EQ(lines[3], line("0x1003", "0x1003"));
    // From here the engine's number runs two ahead of the mapper's. For input 127 that is 0x1006 +
    // 127 = 0x1085 against 0x1004 + 127 = 0x1083.
    EXPECT_EQ(lines[4], line("0x1006", "0x1004"));   // virtual flag of input 0
    EXPECT_EQ(lines[131], line("0x1085", "0x1083")); // virtual flag of input 127
    EXPECT_EQ(lines[132], line("0x1086", "0x1084")); // virtual sound-check mode
    // Row order is not number order: both insert return rows come before the local outputs,
    // although the local outputs have the lower number on the mapper's side.
    EXPECT_EQ(lines[133], line("0x1089", "0x1086")); // insert return 1
    EXPECT_EQ(lines[134], line("0x108A", "0x1087")); // insert return 2
    EXPECT_EQ(lines[135], line("0x1088", "0x1085")); // local outputs
    EXPECT_EQ(lines[136], line("0x108E", "0x108B")); // GVOQ outputs
    EXPECT_EQ(lines[139], line("0x1091", "0x108E")); // QO outputs
    // Rows 140 to 146 are the seven insert return tables and rows 147 to 153 the seven external
    // input tables. The engine numbers the external inputs first (0x1092) and the mapper numbers
    // the insert returns first (0x108F), so one common offset would link the wrong tables.
    EXPECT_EQ(lines[140], line("0x1099", "0x108F")); // mono group insert returns
    EXPECT_EQ(lines[146], line("0x109F", "0x1095")); // stereo matrix insert returns
    EXPECT_EQ(lines[147], line("0x1092", "0x1096")); // mono group external inputs
    EXPECT_EQ(lines[153], line("0x1098", "0x109C")); // stereo matrix external inputs
}

TEST_F(ChannelMapperDiscovery, EveryTable_CallsItsHooksAroundEachChangedEntryOnly)
{
    struct sCase
    {
        UWORD mMethod;
        int mEntries;
        ePatchEvent mEvent;
        eChannelStripType mType;
    };
    // The methods are the mapper's own parameter numbers in decimal: 4230 is 0x1086, the insert
    // return 1 row of the link test. The strip type matters for mix tables, where several tables
    // share one event and the type tells them apart; elsewhere it is eChannelStripNone.
    const sCase cases[] = {
        {4096, 128, ePatchEventInputChannel, eChannelStripNone},
        {4097, 128, ePatchEventVirtualSoundCheck, eChannelStripNone},
        {4230, 128, ePatchEventInsertReturn1, eChannelStripNone},
        {4231, 128, ePatchEventInsertReturn2, eChannelStripNone},
        {4229, 32, ePatchEventLocalOutput, eChannelStripNone},
        {4239, 64, ePatchEventMixInsertReturn, eChannelStripMonoGroup},
        {4243, 6, ePatchEventMixInsertReturn, eChannelStripMain},
        {4245, 32, ePatchEventMixInsertReturn, eChannelStripStereoMatrix},
        {4246, 64, ePatchEventMixExternalInput, eChannelStripMonoGroup},
        {4248, 64, ePatchEventMixExternalInput, eChannelStripMonoAux},
        {4251, 64, ePatchEventMixExternalInput, eChannelStripMonoMatrix},
        {4235, 512, ePatchEventGVOQOutput, eChannelStripNone},
        {4236, 32, ePatchEventDravex1Output, eChannelStripNone},
        {4237, 32, ePatchEventDravex2Output, eChannelStripNone},
        {4238, 40, ePatchEventQOOutput, eChannelStripNone},
    };
    for (const sCase& c : cases)
    {
        // A new mapper per case, so each table starts from default entries and the log starts
        // empty.
        cHookedMapper& mapper = Hooked();
        // Changing the last entry shows that the table is read to its full length. For the table
        // of 6 entries that is index 5.
        const int last = c.mEntries - 1;
        cKVNetMessage change = Table(c.mMethod, c.mEntries, {{last, sAudioSource(eAudioSourceDedodUriInput, 9)}});
        mapper.EntrypointMessage(change);
        const std::string where = " event " + std::to_string(c.mEvent) + " index " + std::to_string(last) + " type " +
                                  std::to_string(c.mType);
        // The old entry is the default source, 20/0. One changed entry gives one pair of hooks,
        // and the untouched entries before it give none.
        std::vector<std::string> expected = {"before" + where + " entry 20/0", "after" + where + " entry 0/9"};
        // The virtual sound-check table raises one more hook, naming the input, and it comes after
        // the pair around the change.
        if (c.mEvent == ePatchEventVirtualSoundCheck)
            expected.push_back("vsc " + std::to_string(last));
        EXPECT_EQ(mapper.mCalls, expected) << c.mMethod;

        // The same table again changes nothing.
        mapper.mCalls.clear();
        cKVNetMessage same = Table(c.mMethod, c.mEntries, {{last, sAudioSource(eAudioSourceDedodUriInput, 9)}});
        mapper.EntrypointMessage(same);
        EXPECT_TRUE(mapper.mCalls.empty()) << c.mMethod;
    }
}

TEST_F(ChannelMapperDiscovery, AShortTable_IsRefusedWhole)
{
    cHookedMapper& mapper = Hooked();
    // The sample covers input, output, insert return and external input tables of the different
    // sizes, since the length needed depends on the table.
    for (UWORD method : {4096, 4097, 4229, 4230, 4235, 4238, 4243, 4252})
    {
        cTraceCapture traces;
        // Every entry changes but the last one's bytes are missing.
        const int entries = method == 4229   ? 32
                            : method == 4235 ? 512
                            : method == 4238 ? 40
                            : method == 4243 ? 6
                            : method == 4252 ? 32
                                             : 128;
        std::vector<std::pair<int, sAudioSource>> all;
        for (int i = 0; i < entries; ++i)
            all.push_back({i, sAudioSource(eAudioSourceGVOQInput, UWORD(i))});
        // One byte less than three per entry: 17 instead of 18 for the 6-entry table. The first
        // five entries are complete, yet they must not be applied either, because a half-updated
        // table would mix old and new patches.
        cKVNetMessage shortTable = Table(method, entries, all, entries * 3 - 1);
        mapper.EntrypointMessage(shortTable);
        EXPECT_TRUE(mapper.mCalls.empty()) << method;
        EXPECT_TRUE(traces.Contains("patch table")) << method;
    }
    // The hooks alone would not reveal a silent write, so the stored entries are compared with the
    // default too.
    EXPECT_EQ(mapper.GetInputChannelSource(0), sAudioSource());
    EXPECT_EQ(mapper.GetLocalOutputSources()[0], sAudioSource());
}

TEST_F(ChannelMapperDiscovery, VirtualSoundCheckState_FollowsItsParameters)
{
    cHookedMapper& mapper = Hooked();
    // Before any message the range covers all 128 inputs, with a start of 0 and an end of 128.
    EXPECT_EQ(mapper.GetVirtualRangeStart(), 0);
    EXPECT_EQ(mapper.GetVirtualRangeEnd(), 128);
    EXPECT_EQ(mapper.GetVirtualSoundCheckSource(0), sAudioSource());
    // The start is counted from one in the message and from zero in the mapper: 1 becomes 0 and 6
    // becomes 5.
    cKVNetMessage start = Scalar(4098, {0, 1});
    mapper.EntrypointMessage(start);
    EXPECT_EQ(mapper.GetVirtualRangeStart(), 0);
    cKVNetMessage start5 = Scalar(4098, {0, 6});
    mapper.EntrypointMessage(start5);
    EXPECT_EQ(mapper.GetVirtualRangeStart(), 5);
    // Unlike the start, the end is stored as it was sent, so 64 stays 64.
    cKVNetMessage end = Scalar(4099, {0, 64});
    mapper.EntrypointMessage(end);
    EXPECT_EQ(mapper.GetVirtualRangeEnd(), 64);
    cKVNetMessage mode = Scalar(4228, {2});
    mapper.EntrypointMessage(mode);
    EXPECT_EQ(mapper.GetVirtualSoundCheckMode(), eVirtualSoundCheckInputs);
    // No flag message has arrived yet, so this shows that the flag is set by default. Clearing it
    // below is therefore a real change.
    EXPECT_TRUE(mapper.GetVirtualFlag(7));
    // Each input's flag has its own method, 4100 plus the input index, so input 7 is reached
    // through 4107.
    cKVNetMessage flag = Scalar(UWORD(4100 + 7), {0});
    mapper.EntrypointMessage(flag);
    EXPECT_FALSE(mapper.GetVirtualFlag(7));
    // Five messages, five hooks. The first start message left the value at 0 and still raised one,
    // so the hook follows the message and not a change of value. Only the flag names an input.
    EXPECT_EQ(mapper.mCalls, (std::vector<std::string>{"vsc", "vsc", "vsc", "vsc", "vsc 7"}));

    // Short scalars are refused.
    mapper.mCalls.clear();
    // The start needs two bytes and this has one. Had it been read as 9, the start would have
    // become 8; it has to stay at 5.
    cKVNetMessage shortStart = Scalar(4098, {9});
    mapper.EntrypointMessage(shortStart);
    cKVNetMessage shortFlag = Scalar(UWORD(4100 + 7), {});
    mapper.EntrypointMessage(shortFlag);
    EXPECT_EQ(mapper.GetVirtualRangeStart(), 5);
    EXPECT_TRUE(mapper.mCalls.empty());
}

TEST_F(ChannelMapperDiscovery, PreampTrimAndSRCQueries_FollowSourceAndExpanderCards)
{
    cHookedMapper& mapper = Hooked();
    // Surface expander: card 0 analogue, card 1 digital. Rack port 2: card 3 analogue, card 2 digital.
    mSurfaceExpanders->UpdateDevicePresent(0, true);
    // The arguments are device, card slot and card type. A card carries eight inputs, so the slot
    // asked about follows from the source number divided by eight.
    mSurfaceExpanders->UpdateIOCard(0, 0, cDravexStatusManager::cCardMicIn);
    mSurfaceExpanders->UpdateIOCard(0, 1, cDravexStatusManager::cCardDigitalIn);
    mRackExpanders->UpdateDevicePresent(1, true);
    mRackExpanders->UpdateIOCard(1, 3, cDravexStatusManager::cCardMicInVyx);
    mRackExpanders->UpdateIOCard(1, 2, cDravexStatusManager::cCardDigitalIn);
    struct sCase
    {
        sAudioSource mSource;
        bool mMicPre;
        bool mSRC;
    };
    // For eAudioSourceGVOQInput, numbers from 12 on belong to the surface expander: 19 gives (19 -
    // 12) / 8 = slot 0, analogue; 20 gives slot 1, digital; 28 gives slot 2, which is empty; 44
    // lies past the fourth slot. On the rack's second port 31 / 8 is slot 3 and 16 / 8 is slot 2.
    // The first rack port has no device, so its number 31 has no preamp.
    const sCase cases[] = {
        {{eAudioSourceDedodUriInput, 63}, true, false},     {{eAudioSourceDedodUriInput, 64}, false, false},
        {{eAudioSourceGVOQInput, 7}, true, false},          {{eAudioSourceGVOQInput, 9}, false, false},
        {{eAudioSourceGVOQInput, 12}, true, false},         {{eAudioSourceGVOQInput, 19}, true, false},
        {{eAudioSourceGVOQInput, 20}, false, true},         {{eAudioSourceGVOQInput, 28}, false, false},
        {{eAudioSourceGVOQInput, 44}, false, false},        {{eAudioSourceDravex2Input, 31}, true, false},
        {{eAudioSourceDravex2Input, 16}, false, true},      {{eAudioSourceDravex2Input, 32}, false, false},
        {{eAudioSourceDravex1Input, 31}, false, false},     {{eAudioSourceNone, 0}, false, false},
        {{eAudioSourceVirtualSoundCheck, 3}, false, false},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(mapper.HasAudioSourceGotMicPre(c.mSource), c.mMicPre)
            << c.mSource.mSourceType << "/" << c.mSource.mSourceNumber;
        EXPECT_EQ(mapper.HasAudioSourceGotSRCBypass(c.mSource), c.mSRC)
            << c.mSource.mSourceType << "/" << c.mSource.mSourceNumber;
        // Trim depends on the type alone, with no look at cards, which is why the function can be
        // called without a mapper.
        EXPECT_EQ(cChannelMapperDiscovery::HasAudioSourceGotTrim(c.mSource), c.mSource.mSourceType != eAudioSourceNone);
    }
    // The card type is still recorded, but the device is reported gone, and that is enough to turn
    // the answer to false.
    mSurfaceExpanders->UpdateDevicePresent(0, false);
    EXPECT_FALSE(mapper.HasAudioSourceGotMicPre({eAudioSourceGVOQInput, 12}));

    // Channels: input 7 from the rack's socket 2, its virtual source none.
    const auto input = static_cast<eAudioChannelType>(ChannelMapperChannel::cInput);
    const auto fxReturn = static_cast<eAudioChannelType>(ChannelMapperChannel::cFXReturn);
    cKVNetMessage patch = Table(4096, 128, {{7, sAudioSource(eAudioSourceDedodUriInput, 2)}});
    mapper.EntrypointMessage(patch);
    EXPECT_TRUE(mapper.HasChannelGotMicPre(input, 7));
    EXPECT_TRUE(mapper.HasChannelGotTrim(input, 7));
    // The same index with another channel kind must not fall back to the input table.
    EXPECT_FALSE(mapper.HasChannelGotMicPre(fxReturn, 7));
    // Index 200 lies beyond the 128 inputs and gets a plain false.
    EXPECT_FALSE(mapper.HasChannelGotTrim(input, 200));
    // With its virtual flag cleared the trim answer comes from the virtual table.
    cKVNetMessage flag = Scalar(UWORD(4100 + 7), {0});
    mapper.EntrypointMessage(flag);
    // The virtual table still holds the default source, which has no trim, although the input
    // table has a patched socket for this input.
    EXPECT_FALSE(mapper.HasChannelGotTrim(input, 7));
    cKVNetMessage virtualSources = Table(4097, 128, {{7, sAudioSource(eAudioSourceVirtualSoundCheck, 7)}});
    mapper.EntrypointMessage(virtualSources);
    EXPECT_TRUE(mapper.HasChannelGotTrim(input, 7));

    // A mix: the external input of mix 0 (the first mono group).
    const auto mix = static_cast<eAudioChannelType>(ChannelMapperChannel::cMix);
    // No external input is patched yet, so the mix has no source and hence no trim.
    EXPECT_FALSE(mapper.HasChannelGotTrim(mix, 0));
    cKVNetMessage external = Table(4246, 64, {{0, sAudioSource(eAudioSourceGVOQInput, 3)}});
    mapper.EntrypointMessage(external);
    EXPECT_TRUE(mapper.HasChannelGotMicPre(mix, 0));
    EXPECT_TRUE(mapper.HasChannelGotTrim(mix, 0));
    EXPECT_FALSE(mapper.HasChannelGotSRCBypass(mix, 0));
}

TEST_F(ChannelMapperDiscovery, InputPatchChange_RemovesPreampLinksBeforeAndMakesThemAfter)
{
    cMorvashChannelMapperDiscovery& mapper = Morvash();
    // Gives input 5 an old source first, so that the removal below has something to name. The
    // calls it causes are then cleared.
    cKVNetMessage first = Table(4096, 128, {{5, sAudioSource(eAudioSourceGVOQInput, 1)}});
    mapper.EntrypointMessage(first);
    mClients.mCalls.clear();
    cKVNetMessage second = Table(4096, 128, {{5, sAudioSource(eAudioSourceDedodUriInput, 9)}});
    mapper.EntrypointMessage(second);
    // In each line the second number is the remove flag. The removal runs while the mapper still
    // answers source 1, the new link once it answers 9; with the order reversed the old preamp
    // would stay linked. The bank is told about the new patch last, after the entries are done.
    EXPECT_EQ(mClients.mCalls, (std::vector<std::string>{
                                   "bank LinkInputPreAmp 5 1 source 1",
                                   "selector LinkInputPreAmp 5 1",
                                   "bank LinkInputPreAmp 5 0 source 9",
                                   "selector LinkInputPreAmp 5 0",
                                   "bank NewIPChannelPatch",
                               }));
    // The output tables only pass the news on.
    mClients.mCalls.clear();
    for (UWORD method : {4229, 4235, 4236, 4237, 4238})
    {
        const int entries = method == 4229 ? 32 : method == 4235 ? 512 : method == 4238 ? 40 : 32;
        // One entry changes in each output table, and the list below still holds no link call: one
        // notice per table, in the order sent.
        cKVNetMessage table = Table(method, entries, {{1, sAudioSource(eAudioSourceMainOutput, 0)}});
        mapper.EntrypointMessage(table);
    }
    EXPECT_EQ(mClients.mCalls, (std::vector<std::string>{"bank NewLocalOutputPatch", "bank NewGVOQOutputPatch",
                                                         "bank NewDravex1OutputPatch", "bank NewDravex2OutputPatch",
                                                         "bank NewQOOutputPatch"}));
    // An unchanged input table still tells the manager, but links nothing.
    mClients.mCalls.clear();
    cKVNetMessage same = Table(4096, 128, {{5, sAudioSource(eAudioSourceDedodUriInput, 9)}});
    mapper.EntrypointMessage(same);
    EXPECT_EQ(mClients.mCalls, (std::vector<std::string>{"bank NewIPChannelPatch"}));
}

TEST_F(ChannelMapperDiscovery, VirtualSoundCheckNews_ReachTheSelectorThenTheRegistry)
{
    cMorvashChannelMapperDiscovery& mapper = Morvash();
    // The mode concerns all inputs, so it brings the calls without an input number. The flag
    // message after it brings the calls for input 3.
    cKVNetMessage mode = Scalar(4228, {2});
    mapper.EntrypointMessage(mode);
    cKVNetMessage flag = Scalar(UWORD(4100 + 3), {1});
    mapper.EntrypointMessage(flag);
    EXPECT_EQ(mClients.mCalls,
              (std::vector<std::string>{"selector UpdateInputPreAmp", "registry UpdateInputPreAmps",
                                        "selector UpdateInputPreAmp 3", "registry UpdateInputPreAmp 3"}));
}

TEST_F(ChannelMapperDiscovery, InsertReturnOnASurfacePreamp_SetsItToUnityOnce)
{
    cMorvashChannelMapperDiscovery& mapper = Morvash();
    // Builds the six lines expected for one preamp: three links made with sync, then the same
    // three removed. The zero dB object's values reach the preamp through the sync, and no lasting
    // link remains to hold it there. The preamp's parameters sit one higher than the source's,
    // 0x1001 against 0x1000.
    const auto links = [](const char* preamp) {
        std::vector<std::string> lines;
        for (UBYTE remove : {0, 1})
            for (int k = 0; k < 3; ++k)
            {
                char line[160];
                std::snprintf(line, sizeof(line),
                              "Surace Zero dB Input 0x%04X -> %s 0x%04X sync 1 remove %d bidirectional 1", 0x1000 + k,
                              preamp, 0x1001 + k, remove);
                lines.push_back(line);
            }
        return lines;
    };
    {
        cLinkCommandRecorder recorder;
        // Source numbers count from zero and the object names from one, so source 3 is Number 04.
        cKVNetMessage insert = Table(4230, 128, {{0, sAudioSource(eAudioSourceGVOQInput, 3)}});
        mapper.EntrypointMessage(insert);
        EXPECT_EQ(recorder.Lines(), links("Surface Analogue Input, Number 04"));
    }
    {
        cLinkCommandRecorder recorder;
        // Numbers from 12 on are expander inputs: 20 - 12 = 8, which is Number 09. No expander has
        // been reported present in this test, so the links do not wait for one.
        cKVNetMessage insert = Table(4231, 128, {{9, sAudioSource(eAudioSourceGVOQInput, 20)}});
        mapper.EntrypointMessage(insert);
        EXPECT_EQ(recorder.Lines(), links("Surface Dravex Analogue Input, Number 09"));
    }
    {
        // The rack's own socket, a surface digital input and a removed patch: nothing.
        cLinkCommandRecorder recorder;
        // Entry 0 still holds surface source 3 from the first block, so this also shows that
        // leaving a surface preamp sends nothing.
        cKVNetMessage rack = Table(4230, 128, {{0, sAudioSource(eAudioSourceDedodUriInput, 3)}});
        mapper.EntrypointMessage(rack);
        cKVNetMessage digital = Table(4230, 128, {{0, sAudioSource(eAudioSourceGVOQInput, 9)}});
        mapper.EntrypointMessage(digital);
        cKVNetMessage none = Table(4230, 128);
        mapper.EntrypointMessage(none);
        EXPECT_TRUE(recorder.Lines().empty());
    }
    {
        // A stereo group's insert return sets both legs.
        const sMixerConfigurationSettings& mixer = mapper.GetMixerConfiguration();
        // Without this stereo group in the mix layout the expected links would say nothing about
        // the stereo case.
        ASSERT_TRUE(mixer.DoesMixChannelExist(eChannelStripStereoGroup, 0));
        cLinkCommandRecorder recorder;
        // One table entry stands for both legs: source 4 is the left preamp, Number 05, and the
        // next one, Number 06, is the right. The left is made and removed completely before the
        // right begins.
        cKVNetMessage insert = Table(4240, 32, {{0, sAudioSource(eAudioSourceGVOQInput, 4)}});
        mapper.EntrypointMessage(insert);
        std::vector<std::string> expected = links("Surface Analogue Input, Number 05");
        const std::vector<std::string> right = links("Surface Analogue Input, Number 06");
        expected.insert(expected.end(), right.begin(), right.end());
        EXPECT_EQ(recorder.Lines(), expected);
    }
}

TEST_F(ChannelMapperDiscovery, ExternalInputChange_RelinksTheMixAndItsRightLeg)
{
    cMorvashChannelMapperDiscovery& mapper = Morvash();
    const sMixerConfigurationSettings& mixer = mapper.GetMixerConfiguration();
    // The bank and the selector are addressed by overall mix number, while the tables are indexed
    // within one strip type, so the expected numbers are looked up in the same configuration.
    const int mono = mixer.GetNumberOfMixChannel(eChannelStripMonoAux, 1);
    const int stereo = mixer.GetNumberOfMixChannel(eChannelStripStereoGroup, 0);
    cKVNetMessage monoAux = Table(4248, 64, {{1, sAudioSource(eAudioSourceGVOQInput, 2)}});
    mapper.EntrypointMessage(monoAux);
    cKVNetMessage stereoGroup = Table(4247, 32, {{0, sAudioSource(eAudioSourceGVOQInput, 2)}});
    mapper.EntrypointMessage(stereoGroup);
    // For each leg the bank is called before the selector.
    const auto pair = [](int mix, int remove) {
        return std::vector<std::string>{"bank LinkExternalInput " + std::to_string(mix) + " " + std::to_string(remove),
                                        "selector LinkMixPreAmp " + std::to_string(mix) + " " + std::to_string(remove)};
    };
    std::vector<std::string> expected;
    // A mono mix has one leg. For the stereo group both legs are unlinked before either is linked
    // again, and the right leg is the mix number after the left.
    for (const auto& part :
         {pair(mono, 1), pair(mono, 0), pair(stereo, 1), pair(stereo + 1, 1), pair(stereo, 0), pair(stereo + 1, 0)})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(mClients.mCalls, expected);

    // A mix the configuration does not have is left alone.
    mClients.mCalls.clear();
    // The table has 64 places whatever the configuration, so an entry can change for a mix that
    // does not exist. The assertion keeps the case valid if the fixture's layout changes.
    ASSERT_FALSE(mixer.DoesMixChannelExist(eChannelStripMonoGroup, 63));
    cKVNetMessage missing = Table(4246, 64, {{63, sAudioSource(eAudioSourceGVOQInput, 2)}});
    mapper.EntrypointMessage(missing);
    EXPECT_TRUE(mClients.mCalls.empty());
}

TEST_F(ChannelMapperDiscovery, UnknownEvents_AreTracedAndDoNothing)
{
    cMorvashChannelMapperDiscovery& mapper = Morvash();
    cTraceCapture traces;
    sAudioSource table[1];
    // The hooks are called directly with an event value outside the handled ones. Index 0 is the
    // one entry this table has.
    mapper.AboutToChangeSource(static_cast<ePatchEvent>(11), table, 0, eChannelStripNone);
    mapper.HaveChangedSource(static_cast<ePatchEvent>(11), table, 0, eChannelStripNone);
    EXPECT_TRUE(traces.Contains("Unknown patching event!"));
    EXPECT_TRUE(traces.Contains("Unknown patching event! Event = 11"));
    EXPECT_TRUE(mClients.mCalls.empty());
}
TEST_F(ChannelMapperDiscovery, SetInputChannelSource_SendsTheWholeInputTable)
{
    cHookedMapper& mapper = Hooked();
    cProbeObject engine("Channel Mapper Probe", 4);
    // The probe stands in for the engine's side and takes the mapper's parameter 4096 under its
    // own PARAMETER_BASE. The pump that follows puts the subscription in place before anything is
    // sent.
    Subscribe(mapper, engine, PARAMETER_BASE, 4096);
    Pump();
    cTraceCapture traces;
    // One past the last input, 127. It must be traced and send nothing, which is why a single
    // message is expected from the two calls.
    mapper.SetInputChannelSource(128, sAudioSource(eAudioSourceDedodUriInput, 7));
    mapper.SetInputChannelSource(3, sAudioSource(eAudioSourceDedodUriInput, 7));
    Pump();
    EXPECT_TRUE(traces.Contains("input 128 out of range"));
    const std::vector<cKVNetMessage> sent = engine.ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(1u, sent.size());
    // The whole table goes out even for one changed input: 128 entries of three bytes are 384.
    // Input 3 starts at byte 3 * 3 = 9 with its type, its number follows at 10, and byte 12 is the
    // type of input 4, still the default 20.
    ASSERT_EQ(384, sent[0].mLength);
    EXPECT_EQ(0, sent[0].GetDataBufferUBYTE(9));
    EXPECT_EQ(7, sent[0].GetDataBufferUWORD(10));
    EXPECT_EQ(20, sent[0].GetDataBufferUBYTE(12));
    // The mapper's own copy has changed as well, with no answer from the engine in this test.
    EXPECT_EQ(sAudioSource(eAudioSourceDedodUriInput, 7), mapper.GetInputChannelSource(3));
}
} // namespace ChannelMapperDiscoveryTest
