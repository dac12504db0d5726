/*
 * Drives the fixture's channel selector with messages from three probe objects and checks what it
 * forwards, stores, refuses and answers. The lite sends selected-channel methods (4096 to 4226), a
 * second surface listens to them, and the block plays the front ends, which speak per-channel
 * methods. The selection set by method 4220 decides how one kind of method maps to the other, so
 * tests select first, subscribe, clear the probes' records and then send. Each send is pumped at
 * once, so its results can be read on the next line. The expected numbers follow one rule:
 * per-channel method = base of the channel type + stride * channel index.
 */
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "cChannelSelectorFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ChannelSelectorRelayTest
{
using tBytes = std::vector<UBYTE>;

// Strip types of the channel-select message.
constexpr UBYTE cInputStrip = 1, cMonoGroupStrip = 2, cStereoGroupStrip = 3, cFXReturnStrip = 12, cDCAStrip = 13,
                cStereoIEMStrip = 15;
// 4220 carries three bytes: strip type, number within the type, and channel index. 4221 has an
// empty payload and is sent just before 4220 is re-broadcast.
constexpr UWORD cSelect = 4220, cUnlock = 4221;

// Owns the three probes next to the selector that the base fixture holds. Which probe's handle
// goes out as the sender matters, since the selector leaves the sender out when it passes a value
// on.
class cChannelSelectorRelayTest : public cChannelSelectorFixture
{
protected:
    void SetUp() override
    {
        cChannelSelectorFixture::SetUp();
        mSources.mMixer = sMixerConfigurationSettings();
        // The group counts go in before Build(), so the selector starts with mixes 0 to 3 as mono
        // groups and the pairs 4/5 and 6/7 as stereo groups.
        mSources.mMixer.mNumberOfMonoGroups = 4;
        mSources.mMixer.mNumberOfStereoGroups = 2;
        Build();
        mLite = std::make_unique<cProbeObject>("Relay Test Lite");
        mSurface = std::make_unique<cProbeObject>("Relay Test Other Surface");
        mBlock = std::make_unique<cProbeObject>("Relay Test Front End");
        Pump();
    }
    void TearDown() override
    {
        // The probes go before the base fixture's TearDown. Left to their destructors, they would
        // outlive it, because gtest destroys the fixture object only after TearDown has returned.
        mLite.reset();
        mSurface.reset();
        mBlock.reset();
        cChannelSelectorFixture::TearDown();
    }

    // The lite sends a message to the selector.
    void FromLite(UWORD method, const tBytes& payload)
    {
        // The lite's handle travels as the sender, which is what makes the "no echo" checks on the
        // lite meaningful.
        Post(mSelector->GetHandle(), method, payload.data(), int(payload.size()), mLite->GetHandle());
        Pump();
    }
    // A front end sends a per-channel message to the selector.
    void FromBlock(UWORD method, const tBytes& payload)
    {
        // With the block as sender the value counts as coming from a front end, so the lite is
        // among its receivers here.
        Post(mSelector->GetHandle(), method, payload.data(), int(payload.size()), mBlock->GetHandle());
        Pump();
    }
    // Goes through FromLite, so the selection and its refresh are complete on return. Probes that
    // already listen have then recorded the refresh and usually need clearing.
    void Select(UBYTE strip, UBYTE number, UBYTE channel) { FromLite(cSelect, {strip, number, channel}); }
    // Both surfaces listen to a selected-channel parameter; the block to a per-channel one.
    void ListenSurfaces(UWORD method)
    {
        // The same number is used as destination and source method, so a test can look up a
        // received message by the method the selector sent it on.
        Subscribe(*mSelector, *mLite, method, method);
        Subscribe(*mSelector, *mSurface, method, method);
    }
    void ListenAllSurfaceParameters()
    {
        // Both ends are included: 4226 - 4096 + 1 = 131 methods.
        for (UWORD method = 4096; method <= 4226; ++method)
            Subscribe(*mSelector, *mSurface, method, method);
    }
    static tBytes Payload(const cKVNetMessage& message)
    {
        // Copies exactly mLength bytes, so comparing payloads also checks the width of the
        // message.
        return tBytes(message.Data(), message.Data() + message.mLength);
    }
    // The sync answer the selector gives a subscriber of method (none: empty list).
    std::vector<tBytes> SyncAnswers(UWORD method)
    {
        // A new destination number for each call keeps this call's answers apart from those of an
        // earlier subscription to the same method.
        const UWORD destination = mNextDestination++;
        mSurface->ClearReceived();
        Subscribe(*mSelector, *mSurface, destination, method, true);
        std::vector<tBytes> answers;
        for (const cKVNetMessage& message : mSurface->ReceivedWith(destination))
            answers.push_back(Payload(message));
        // One entry per message, in order of arrival; method 4218 gives 28 of them for a mix.
        return answers;
    }

    // Sends the selected-channel messages and also listens, to prove that it gets no echo of its
    // own values.
    std::unique_ptr<cProbeObject> mLite;
    // Only listens. It shows what a surface other than the sender gets to hear.
    std::unique_ptr<cProbeObject> mSurface;
    std::unique_ptr<cProbeObject> mBlock;
    // Restarts at 0x3000 in every test, because gtest builds a new fixture object for each one.
    UWORD mNextDestination = 0x3000;
};

// One message from the lite under a given selection, with its two independent outcomes: the relay
// to a front end and the broadcast to the other surface. A value can be broadcast without being
// relayed, as the trim of an FX return is.
struct sRelayCase
{
    // Printed with a failing check, since the cases share one loop and the line number alone would
    // not tell them apart.
    const char* mWhat;
    UBYTE mStrip, mNumber, mChannel; // the selection
    UWORD mMethod;
    tBytes mPayload;
    // Zero means that there is no per-channel method to watch, and the loop then skips the checks
    // on the block.
    UWORD mChannelMethod; // where the value would go
    // When true, the block must get the payload unchanged and the selector must have stored it.
    bool mRelayed;
    bool mBroadcast;
};

// Inputs and mixes take their index from the third selection byte, FX returns from the second. So
// GEQ band 3 of mix 4 is 19507 + 28 * 4 + 2 = 19621, and band 1's frequency on FX return index 1
// is 12035 + 20 * 1 + 1 = 12056. For a mix, 4135 goes to base 22003, the one the table further
// down lists under 4132.
TEST_F(cChannelSelectorRelayTest, SurfaceMessages_RelayOrDropBySelectedType)
{
    // Mixes: mono groups 0 to 3, stereo groups 4/5 and 6/7.
    const std::vector<sRelayCase> cases = {
        {"gate attack, input 5", cInputStrip, 4, 4, 4123, {0x12, 0x34}, 7555 + 4, true, true},
        {"HPF frequency, mix", cMonoGroupStrip, 2, 2, 4099, {0x40, 0}, 4611 + 2, false, false},
        {"trim, mix", cMonoGroupStrip, 2, 2, 4105, {0x80, 1}, 21683 + 2, true, true},
        {"trim, FX return", cFXReturnStrip, 1, 0, 4105, {0x80, 1}, 5507, false, true},
        {"insert bypass, FX return", cFXReturnStrip, 1, 0, 4132, {1}, 8707, false, true},
        {"comp threshold, FX return", cFXReturnStrip, 1, 0, 4160, {1, 2}, 14131, false, false},
        {"band 1 frequency, FX return", cFXReturnStrip, 1, 0, 4138, {3, 4}, 12035 + 20 + 1, true, true},
        {"insert 2 bypass, mix", cStereoGroupStrip, 0, 4, 4135, {1}, 22003 + 4, true, true},
        {"GEQ band 3, input", cInputStrip, 0, 0, 4190, {1, 1}, 19507 + 2, false, false},
        {"GEQ band 3, mix 4", cStereoGroupStrip, 0, 4, 4190, {1, 1}, 19507 + 28 * 4 + 2, true, true},
        {"PEQ bypass, nothing", cDCAStrip, 0, 0, 4157, {1}, 11907, false, true},
        {"band 1 type, nothing", cDCAStrip, 0, 0, 4158, {1}, 13715, false, false},
        {"band 1 type, input 2", cInputStrip, 1, 1, 4158, {2}, 13715 + 1, true, true},
        {"ignored 4109", cInputStrip, 1, 1, 4109, {1}, 0, false, false},
    };
    // The cases run on one selector, so subscriptions and stored values pile up. Method 4105 is
    // subscribed in two cases, yet one message is expected each time: a repeated subscription must
    // not deliver twice.
    for (const sRelayCase& c : cases)
    {
        Select(c.mStrip, c.mNumber, c.mChannel);
        ListenSurfaces(c.mMethod);
        if (c.mChannelMethod)
            Subscribe(*mSelector, *mBlock, c.mChannelMethod, c.mChannelMethod);
        // Cleared after selecting and subscribing, because a new selection refreshes the surfaces
        // that listen since earlier cases. Those messages would spoil the counts below.
        mLite->ClearReceived();
        mSurface->ClearReceived();
        mBlock->ClearReceived();

        FromLite(c.mMethod, c.mPayload);
        if (c.mChannelMethod)
        {
            // The size is asserted before sent[0] is read, so a missing message ends the test
            // instead of indexing an empty list.
            const std::vector<cKVNetMessage> sent = mBlock->ReceivedWith(c.mChannelMethod);
            ASSERT_EQ(sent.size(), c.mRelayed ? 1u : 0u) << c.mWhat;
            if (c.mRelayed)
            {
                EXPECT_EQ(Payload(sent[0]), c.mPayload) << c.mWhat;
                EXPECT_EQ(mSelector->StoredValue(c.mChannelMethod), c.mPayload) << c.mWhat;
            }
        }
        EXPECT_EQ(mSurface->ReceivedWith(c.mMethod).size(), c.mBroadcast ? 1u : 0u) << c.mWhat;
        EXPECT_TRUE(mLite->ReceivedWith(c.mMethod).empty()) << c.mWhat << ": no echo to the sender";
    }
}

// Before any front end has told it, every channel holds the PEQ bands' start
// ranges: 20 Hz to 200 Hz, 35 Hz to 1 kHz, 500 Hz to 15 kHz, 2 kHz to 20 kHz.
TEST_F(cChannelSelectorRelayTest, AChannelNoFrontEndHasToldShowsTheStartRangesOfTheFourPEQBands)
{
    // Each range is two words, high byte first, and a closing zero byte: 0x29, 0xCB is 41 * 256 +
    // 203 = 10699, the lower edge of the first band.
    const tBytes ranges[4] = {{0x29, 0xCB, 0x65, 0x97, 0},  // 10699, 26007
                              {0x38, 0x54, 0x8F, 0x63, 0},  // 14420, 36707
                              {0x7D, 0x62, 0xD5, 0xB5, 0},  // 32098, 54709
                              {0xA1, 0x62, 0xDD, 0x2E, 0}}; // 41314, 56622
    // A band takes five methods in a row, so the four ranges are on 4140, 4145, 4150 and 4155.
    for (int band = 0; band < 4; ++band)
        ListenSurfaces(UWORD(4140 + 5 * band));
    // Covers the first and last input, an FX return and a mix. The FX return is named by its
    // second byte, 14, the others by their third.
    const tBytes selections[] = {
        {cInputStrip, 0, 0}, {cInputStrip, 0, 127}, {cFXReturnStrip, 14, 0}, {cMonoGroupStrip, 0, 3}};
    for (const tBytes& selection : selections)
    {
        SCOPED_TRACE(std::to_string(selection[0]) + " " + std::to_string(selection[1]) + " " +
                     std::to_string(selection[2]));
        // Must come before Select, not after it: here the refresh caused by the selection is the
        // very thing under test.
        mSurface->ClearReceived();
        Select(selection[0], selection[1], selection[2]);
        for (int band = 0; band < 4; ++band)
        {
            const auto shown = mSurface->ReceivedWith(UWORD(4140 + 5 * band));
            ASSERT_EQ(shown.size(), 1u) << band;
            EXPECT_EQ(Payload(shown[0]), ranges[band]) << band;
        }
    }
}

// Bands 1 and 4 are the two with a type method. Type 0 is a bell and lets a surface's Q through;
// with type 1 the Q is dropped. The same Q payload is sent in both states, so only the type can
// make the difference.
TEST_F(cChannelSelectorRelayTest, BandQ_AppliesToABellOnly)
{
    Select(cInputStrip, 3, 3);
    Subscribe(*mSelector, *mBlock, 9347 + 60, 9347 + 60);
    for (UWORD typeMethod : {UWORD(13715 + 3), UWORD(13843 + 3)})
    {
        // The type base tells which band is meant: 13715 goes with band 1's Q at 4137, 13843 with
        // band 4's Q at 4137 + 15 = 4152.
        const UWORD q = typeMethod < 13843 ? 4137 : 4152;
        // Input index 3 starts at 9347 + 20 * 3 = 9407, so band 4's Q is 9407 + 15 = 9422.
        const UWORD channelMethod = UWORD(9347 + 60 + (q - 4137));
        Subscribe(*mSelector, *mBlock, channelMethod, channelMethod);
        // The type has to come from the front end, as the selector judges a later Q by the type it
        // holds for the channel.
        FromBlock(typeMethod, {1}); // low or high shelf
        mBlock->ClearReceived();
        FromLite(q, {0, 9});
        EXPECT_TRUE(mBlock->ReceivedWith(channelMethod).empty()) << q;
        FromBlock(typeMethod, {0}); // bell
        FromLite(q, {0, 9});
        EXPECT_EQ(mBlock->ReceivedWith(channelMethod).size(), 1u) << q;
    }
}

// A front end's value is stored whether or not its channel is selected, but is shown on the
// surfaces only when it is. Selecting the channel later brings the stored value up.
TEST_F(cChannelSelectorRelayTest, BlockMessages_StoredAndShownForTheSelectionOnly)
{
    Select(cInputStrip, 4, 4);
    ListenSurfaces(4123);
    FromBlock(7555 + 8, {0xAB, 0xCD}); // input 9's gate attack
    EXPECT_EQ(mSelector->StoredValue(7555 + 8), (tBytes{0xAB, 0xCD}));
    EXPECT_TRUE(mSurface->ReceivedWith(4123).empty());

    FromBlock(7555 + 4, {0x01, 0x02});
    ASSERT_EQ(mSurface->ReceivedWith(4123).size(), 1u);
    EXPECT_EQ(mLite->ReceivedWith(4123).size(), 1u) << "a block's value reaches every surface";
    EXPECT_TRUE(mBlock->ReceivedWith(7555 + 4).empty()) << "the front end gets no echo";

    // Selecting input 9 shows its stored value.
    mSurface->ClearReceived();
    // Nothing is sent for the gate here; the one message on 4123 comes from the refresh and
    // carries what was stored while input index 4 was selected.
    Select(cInputStrip, 8, 8);
    ASSERT_EQ(mSurface->ReceivedWith(4123).size(), 1u);
    EXPECT_EQ(Payload(mSurface->ReceivedWith(4123)[0]), (tBytes{0xAB, 0xCD}));

    // Pairs travel as both words and a zero byte.
    ListenSurfaces(4168);
    // Input index 8 is still selected, so 15155 + 8 is shown at once. Four bytes go in and five
    // come out.
    FromBlock(15155 + 8, {1, 2, 3, 4});
    ASSERT_EQ(mSurface->ReceivedWith(4168).size(), 1u);
    EXPECT_EQ(Payload(mSurface->ReceivedWith(4168)[0]), (tBytes{1, 2, 3, 4, 0}));
}

// A message below its method's width must change nothing: no relay, no broadcast, no store, and no
// new selection. The closing checks read back the state that was there before.
TEST_F(cChannelSelectorRelayTest, ShortOrUnhandledMessages_AreRefusedWithATrace)
{
    Select(cInputStrip, 4, 4);
    ListenSurfaces(4123);
    Subscribe(*mSelector, *mBlock, 7559, 7559);
    mSurface->ClearReceived();
    {
        // The inner scope ends this capture before the next one starts, so the count of two below
        // covers just the second group of messages.
        cTraceCapture trace;
        FromLite(4123, {0x12});
        EXPECT_TRUE(trace.Contains("shorter than 2")) << trace.Printed();
    }
    EXPECT_TRUE(mBlock->ReceivedWith(7559).empty());
    EXPECT_TRUE(mSurface->ReceivedWith(4123).empty());
    EXPECT_EQ(mSelector->StoredValue(7559), (tBytes{0, 0}));
    {
        cTraceCapture trace;
        FromBlock(7559, {0x12});
        FromLite(cSelect, {1, 9});
        // A band's range is shown to the surfaces but not taken from them, so 4140 is refused as
        // unknown even at its full five bytes.
        FromLite(4140, {1, 2, 3, 4, 0});
        EXPECT_EQ(trace.CountPrinted("shorter than"), 2) << trace.Printed();
        EXPECT_TRUE(trace.Contains("Unknown Method: 4140"));
    }
    EXPECT_EQ(mSelector->GetSelectedChannelNumber(), 4);
    // Input index 4, slot 3 of band 1: 9347 + 20 * 4 + 3 = 9430. The store holds the two words
    // without the zero byte.
    EXPECT_EQ(mSelector->StoredValue(9347 + 80 + 3), (tBytes{0x29, 0xCB, 0x65, 0x97})) << "band 1 range as at start";
}

// Three kinds of answer are told apart: the stored value, a zero of the right width, and no answer
// at all. Stereo width answers two zero bytes for a mix, while the HPF frequency on 4099 stays
// silent.
TEST_F(cChannelSelectorRelayTest, SyncAnswers_FollowTheSelectedType)
{
    Select(cStereoGroupStrip, 0, 4);
    FromBlock(21939 + 4, {1}); // the mix insert is assigned
    EXPECT_EQ(SyncAnswers(4097), std::vector<tBytes>{tBytes({0, 0})}) << "stereo width without an input: 0";
    EXPECT_TRUE(SyncAnswers(4099).empty());
    // For a mix, 4134 answers with the assignment just stored at 21939 + 4, the same base that the
    // table lists under 4131.
    EXPECT_EQ(SyncAnswers(4134), std::vector<tBytes>{tBytes{1}});
    EXPECT_EQ(SyncAnswers(4187), std::vector<tBytes>{tBytes({0, 0})});
    // One record for each of the 28 GEQ bands. An input has no graph, so the same method gives
    // nothing at the end of the test.
    EXPECT_EQ(SyncAnswers(4218).size(), 28u);
    EXPECT_EQ(SyncAnswers(4219), std::vector<tBytes>{tBytes{0}});
    EXPECT_EQ(SyncAnswers(4220), std::vector<tBytes>{tBytes({cStereoGroupStrip, 0, 4})});
    EXPECT_TRUE(SyncAnswers(4109).empty());
    Select(cInputStrip, 0, 0);
    EXPECT_TRUE(SyncAnswers(4218).empty());
}

// One channel-select payload with the selection it must lead to. A selection that names no usable
// channel ends as type 4, channel 0 and not stereo.
struct sSelectCase
{
    const char* mWhat;
    tBytes mSelect;
    // 0 is an input, 1 an FX return, 2 a mix and 4 nothing.
    UBYTE mType;
    UBYTE mChannel;
    bool mStereo;
    // Number of refresh messages ahead of the closing unlock and re-broadcast, which are not
    // counted.
    size_t mRefresh;
};

// An input gives 40 messages ahead of the PEQ, 23 for the PEQ and 28 for the compressor, 91 in
// all. An FX return has the PEQ alone, 23. A mix gives 6 + 23 + 28, then 28 GEQ bands, 28 graph
// records and 6 more, 119 in all.
TEST_F(cChannelSelectorRelayTest, ChannelSelect_RefreshesTheSurfaceThenUnlocks)
{
    // Pair 1 is input indexes 2 and 3. The selector is told after the change, since the shared
    // settings are altered after it was built.
    mSources.mStereo.mPairIsStereo[1] = 1;
    mSelector->NewInputStereoConfiguration();
    ListenAllSurfaceParameters();
    const std::vector<sSelectCase> cases = {
        {"input pair 2/3", {cInputStrip, 2, 2}, 0, 2, true, 91},
        {"stereo group at mix 5", {cStereoGroupStrip, 0, 5}, 2, 5, true, 119},
        {"FX return 2", {cFXReturnStrip, 1, 77}, 1, 1, true, 23},
        {"DCA", {cDCAStrip, 0, 3}, 4, 0, false, 0},
        {"IEM without a mix", {cStereoIEMStrip, 0, 255}, 4, 0, false, 0},
        {"input out of range", {cInputStrip, 0, 200}, 4, 0, false, 0},
        {"mix out of range", {cMonoGroupStrip, 0, 64}, 4, 0, false, 0},
        {"FX return out of range", {cFXReturnStrip, 16, 0}, 4, 0, false, 0},
        {"stereo aux at mix 9", {5, 0, 9}, 2, 9, true, 119},
        {"main at mix 60, stereo mains", {8, 0, 60}, 2, 60, true, 119},
        {"mono wedge at mix 9", {14, 0, 9}, 2, 9, false, 119},
        {"mono wedge without a mix", {14, 0, 255}, 4, 0, false, 0},
        {"stereo IEM at mix 11", {cStereoIEMStrip, 0, 11}, 2, 11, true, 119},
        {"MIDI strip", {16, 0, 3}, 4, 0, false, 0},
    };
    // The mains become stereo before the loop runs; the case at mix 60 relies on it for its stereo
    // flag.
    mSources.mMixer.mMainLRStereo = true;
    mSelector->NewMixerConfigurationPart1();
    mSelector->NewMixerConfigurationPart2();
    for (const sSelectCase& c : cases)
    {
        mSurface->ClearReceived();
        FromLite(cSelect, c.mSelect);
        const std::vector<cKVNetMessage>& received = mSurface->Received();
        // Without this guard, size() - 2 would wrap round to a huge unsigned number on a short
        // list, and the index below would run outside it.
        ASSERT_GE(received.size(), 2u) << c.mWhat;
        EXPECT_EQ(received.size() - 2, c.mRefresh) << c.mWhat;
        // The unlock is due even when nothing was refreshed, as with a DCA strip, so the surface
        // gets it after every selection tried here.
        EXPECT_EQ(received[received.size() - 2].mMethod, cUnlock) << c.mWhat;
        EXPECT_EQ(received.back().mMethod, cSelect) << c.mWhat << ": the re-broadcast comes last";
        EXPECT_EQ(mSelector->GetSelectedChannelType(), c.mType) << c.mWhat;
        EXPECT_EQ(mSelector->GetSelectedChannelNumber(), c.mChannel) << c.mWhat;
        EXPECT_EQ(mSelector->IsSelectedChannelStereo(), c.mStereo) << c.mWhat;
    }
}

TEST_F(cChannelSelectorRelayTest, ChannelSelect_ReportsCSPAndOrdersTheInputSets)
{
    ListenAllSurfaceParameters();
    cTraceCapture trace;
    FromLite(cSelect, {8, 0, 60});
    // The three numbers are the payload bytes in order: strip type 8, number 0, channel 60.
    EXPECT_TRUE(trace.Logged("CSP: 8-0-60"));

    mSurface->ClearReceived();
    Select(cInputStrip, 0, 0);
    std::vector<UWORD> methods;
    for (const cKVNetMessage& message : mSurface->Received())
        methods.push_back(message.mMethod);
    // The order is fixed but not numeric: 4105 follows 4107, and 4118 comes before 4115. 4109 is
    // absent, as the selector ignores it.
    const std::vector<UWORD> head = {4096, 4097, 4098, 4104, 4106, 4107, 4105, 4108, 4099, 4100, 4101, 4102,
                                     4103, 4110, 4111, 4112, 4113, 4118, 4115, 4116, 4117, 4114, 4119, 4120};
    ASSERT_GE(methods.size(), head.size());
    EXPECT_EQ(std::vector<UWORD>(methods.begin(), methods.begin() + head.size()), head);
    // The PEQ set: Q values, ranges, frequencies, gains, bypasses, band types and EQ bypass.
    const std::vector<UWORD> peq = {4137, 4142, 4147, 4152, 4140, 4145, 4150, 4155, 4138, 4143, 4148, 4153,
                                    4139, 4144, 4149, 4154, 4141, 4146, 4151, 4156, 4158, 4159, 4157};
    // The PEQ set starts at entry 40, after 4096 to 4136 without 4109. It runs slot by slot across
    // the four bands, not band by band: the Q values are 4137, 4142, 4147 and 4152.
    EXPECT_EQ(std::vector<UWORD>(methods.begin() + 40, methods.begin() + 63), peq);
}

// Checks the full sequence for a mix, not just its length, so a method added to or moved within
// the refresh has to be entered here at the same place.
TEST_F(cChannelSelectorRelayTest, ChannelSelect_StereoGroupRefreshOrderAndWidths)
{
    ListenAllSurfaceParameters();
    // A graph record is 21 bytes long and its first byte is the band number, so this one belongs
    // to band 0.
    FromBlock(21427 + 5, tBytes(21, 0)); // band 0's graph record of mix 5
    mSurface->ClearReceived();
    Select(cStereoGroupStrip, 0, 5);

    // Preamp (mix form), PEQ, compressor, GEQ bands, graph and redraw, GEQ
    // bypass and type, the mix insert; then the unlock and the re-broadcast.
    std::vector<UWORD> expected = {4104, 4106, 4107, 4105, 4108, 4110, 4137, 4142, 4147, 4152,
                                   4140, 4145, 4150, 4155, 4138, 4143, 4148, 4153, 4139, 4144,
                                   4149, 4154, 4141, 4146, 4151, 4156, 4158, 4159, 4157};
    // Two sets in one run: 4160 to 4187 for the compressor, then 4188 to 4215 for the 28 GEQ
    // bands.
    for (UWORD method = 4160; method <= 4215; ++method)
        expected.push_back(method);
    expected.insert(expected.end(), 28, UWORD(4218));
    for (UWORD method : {4219, 4216, 4217, 4131, 4132, 4133, 4221, 4220})
        expected.push_back(method);
    std::vector<UWORD> methods;
    std::vector<int> graphBands;
    for (const cKVNetMessage& message : mSurface->Received())
    {
        methods.push_back(message.mMethod);
        if (message.mMethod == 4218)
        {
            EXPECT_EQ(message.mLength, 21);
            // Collects the first byte of each graph record; they must count from 0 to 27 without a
            // gap or a repeat.
            graphBands.push_back(message.GetDataBufferUBYTE(0));
        }
        if (message.mMethod == 4168 || message.mMethod == 4140)
            EXPECT_EQ(message.mLength, 5) << message.mMethod << ": a pair and a zero byte";
        if (message.mMethod == 4187)
            EXPECT_EQ(message.mLength, 2) << "the side-chain key";
        if (message.mMethod == 4221)
            EXPECT_EQ(message.mLength, 0);
    }
    EXPECT_EQ(methods, expected);
    ASSERT_EQ(graphBands.size(), 28u);
    for (int band = 0; band < 28; ++band)
        EXPECT_EQ(graphBands[band], band);
}

// Gain, 48 V and pad belong to the socket, so the selector copies them to the stores of other
// inputs and mixes fed by it. Polarity belongs to the channel and is not copied.
TEST_F(cChannelSelectorRelayTest, PreampControls_CopyAcrossTheSharedSocket)
{
    // Inputs 1 and 7 and mix 10's external input on local socket 3; input 2 on socket 4.
    mSources.mInputs[0] = sAudioSource(eAudioSourceDedodUriInput, 3);
    mSources.mInputs[6] = sAudioSource(eAudioSourceDedodUriInput, 3);
    mSources.mInputs[1] = sAudioSource(eAudioSourceDedodUriInput, 4);
    mSources.mMixes[10] = sAudioSource(eAudioSourceDedodUriInput, 3);
    Select(cInputStrip, 0, 0);
    Subscribe(*mSelector, *mBlock, 5251, 5251);
    Subscribe(*mSelector, *mBlock, 5251 + 6, 5251 + 6);

    FromLite(4104, {0x81, 0x00});
    EXPECT_EQ(mBlock->ReceivedWith(5251).size(), 1u);
    // The copies on the other channels are stored without being sent: the block listens to input
    // index 6 as well and hears nothing.
    EXPECT_TRUE(mBlock->ReceivedWith(5251 + 6).empty()) << "only the selected channel's method is sent";
    EXPECT_EQ(mSelector->StoredValue(5251 + 6), (tBytes{0x81, 0x00}));
    EXPECT_EQ(mSelector->StoredValue(21555 + 10), (tBytes{0x81, 0x00}));
    EXPECT_EQ(mSelector->StoredValue(5251 + 1), (tBytes{0, 0})) << "a mono selection leaves socket 4 alone";

    FromLite(4107, {1}); // pad
    EXPECT_EQ(mSelector->StoredValue(5763 + 6), tBytes{1});
    EXPECT_EQ(mSelector->StoredValue(5763 + 1), tBytes{0});
    FromLite(4108, {1}); // polarity belongs to the channel
    EXPECT_EQ(mSelector->StoredValue(5635 + 0), tBytes{1});
    EXPECT_EQ(mSelector->StoredValue(5635 + 6), tBytes{0});

    // SRC bypass: a digital source's sockets share it by even-odd pair.
    mSources.mInputs[40] = sAudioSource(eAudioSourceIOModule1Input, 5);
    mSources.mInputs[41] = sAudioSource(eAudioSourceIOModule1Input, 4);
    mSources.mInputs[42] = sAudioSource(eAudioSourceIOModule1Input, 6);
    mSources.mInputs[43] = sAudioSource(eAudioSourceIOModule1Input, 7);
    // Same socket number as index 41 but another source type; both must match for a value to be
    // shared.
    mSources.mInputs[44] = sAudioSource(eAudioSourceIOModule2Input, 4);
    Select(cInputStrip, 40, 40);
    FromLite(4110, {1});
    EXPECT_EQ(mSelector->StoredValue(5891 + 41), tBytes{1}) << "5's partner is 4";
    EXPECT_EQ(mSelector->StoredValue(5891 + 42), tBytes{0});
    EXPECT_EQ(mSelector->StoredValue(5891 + 44), tBytes{0}) << "another source type";
    Select(cInputStrip, 42, 42);
    FromLite(4110, {1});
    EXPECT_EQ(mSelector->StoredValue(5891 + 43), tBytes{1}) << "6's partner is 7";
    EXPECT_EQ(mSelector->StoredValue(5763 + 43), tBytes{0}) << "the pad stays";
}

TEST_F(cChannelSelectorRelayTest, PreampControls_StereoPartnerAndNoneSource)
{
    mSources.mStereo.mPairIsStereo[0] = 1;
    mSelector->NewInputStereoConfiguration();
    mSources.mInputs[0] = sAudioSource(eAudioSourceDedodUriInput, 3);
    mSources.mInputs[1] = sAudioSource(eAudioSourceDedodUriInput, 4);
    // Input index 9 is not in the pair but sits on the socket of its right side, so it must follow
    // a control set on the pair.
    mSources.mInputs[9] = sAudioSource(eAudioSourceDedodUriInput, 4);
    Select(cInputStrip, 0, 0);
    FromLite(4106, {1}); // 48 V for the pair
    EXPECT_EQ(mSelector->StoredValue(5379 + 9), tBytes{1}) << "socket 4 is the pair's right socket";

    // A selected channel fed by nothing shares no socket with the unpatched channels.
    Select(cInputStrip, 30, 30);
    // Input index 31 and mix 0 have no source either. If "none" counted as a shared socket, they
    // would take over this value.
    FromLite(4106, {1});
    EXPECT_EQ(mSelector->StoredValue(5379 + 30), tBytes{1});
    EXPECT_EQ(mSelector->StoredValue(5379 + 31), tBytes{0});
    EXPECT_EQ(mSelector->StoredValue(21619 + 0), tBytes{0});
}

TEST_F(cChannelSelectorRelayTest, PreampControls_StereoGainMixSelectionAndFXReturn)
{
    // A stereo selection's gain reaches every channel on the right socket too.
    mSources.mStereo.mPairIsStereo[0] = 1;
    mSelector->NewInputStereoConfiguration();
    mSources.mInputs[0] = sAudioSource(eAudioSourceDedodUriInput, 3);
    mSources.mInputs[20] = sAudioSource(eAudioSourceDedodUriInput, 4);
    // Socket 5 is neither the left nor the right socket of the pair, so this mix must keep its
    // zero gain.
    mSources.mMixes[30] = sAudioSource(eAudioSourceDedodUriInput, 5);
    Select(cInputStrip, 0, 0);
    EXPECT_EQ(mSelector->GetAudioSource(), sAudioSource(eAudioSourceDedodUriInput, 3));
    FromLite(4104, {0x70, 0x10});
    EXPECT_EQ(mSelector->StoredValue(5251 + 20), (tBytes{0x70, 0x10}));
    EXPECT_EQ(mSelector->StoredValue(21555 + 30), (tBytes{0, 0})) << "socket 5 is no partner";

    // A mix selected: its own stores, the SRC bypass by even-odd pair (12 and 13).
    mSources.mMixes[12] = sAudioSource(eAudioSourceIOModule1Input, 12);
    mSources.mInputs[50] = sAudioSource(eAudioSourceIOModule1Input, 13);
    // The third byte makes this mix 12, whatever the group number in the second byte says.
    Select(cMonoGroupStrip, 0, 12);
    EXPECT_EQ(mSelector->GetAudioSource(), sAudioSource(eAudioSourceIOModule1Input, 12));
    Subscribe(*mSelector, *mBlock, 21875 + 12, 21875 + 12);
    FromLite(4110, {1});
    EXPECT_EQ(mSelector->StoredValue(21875 + 12), tBytes{1});
    EXPECT_EQ(mBlock->ReceivedWith(21875 + 12).size(), 1u);
    EXPECT_EQ(mSelector->StoredValue(21811 + 12), tBytes{0}) << "the pad stays";
    // Sharing works from a mix to an input too, each kind with its own base: 21875 for the mix,
    // 5891 for the input.
    EXPECT_EQ(mSelector->StoredValue(5891 + 50), tBytes{1}) << "13 shares 12's SRC bypass";

    // An FX return has no preamp: nothing stored, the surfaces still hear it.
    Select(cFXReturnStrip, 2, 0);
    EXPECT_EQ(mSelector->GetAudioSource(), sAudioSource());
    ListenSurfaces(4106);
    FromLite(4106, {1});
    EXPECT_EQ(mSurface->ReceivedWith(4106).size(), 1u);
    // Index 2 is checked in the input and the mix stores, because that is where the value would
    // land if the FX return's number were taken for a channel.
    EXPECT_EQ(mSelector->StoredValue(5379 + 2), tBytes{0});
    EXPECT_EQ(mSelector->StoredValue(21619 + 2), tBytes{0});
}

// Linking a preamp marks the links as changed. The next gain from the front end clears the mark
// and makes the selector send the preamp set before the gain itself.
TEST_F(cChannelSelectorRelayTest, NewPreampLinks_FirstGainRefreshesThePreampSet)
{
    Select(cInputStrip, 5, 5);
    ListenAllSurfaceParameters();
    mSources.mInputs[5] = sAudioSource(eAudioSourceDedodUriInput, 12);
    mSelector->LinkInputMicPre(5, 0);
    EXPECT_TRUE(mSelector->ArePreampLinksChanged());
    // Cleared after the linking, so that the 21 messages counted below, 20 of the set and the
    // gain, come from the gain message alone.
    mSurface->ClearReceived();
    FromBlock(5251 + 5, {0x90, 0});
    EXPECT_FALSE(mSelector->ArePreampLinksChanged());
    ASSERT_EQ(mSurface->Received().size(), 21u) << "the preamp set, then the gain";
    EXPECT_EQ(mSurface->Received().back().mMethod, 4104);
    EXPECT_EQ(Payload(mSurface->Received().back()), (tBytes{0x90, 0}));
}

TEST_F(cChannelSelectorRelayTest, GEQGraph_ForwardedForTheSelectedMix_Band28Dropped)
{
    Select(cMonoGroupStrip, 3, 3);
    ListenSurfaces(4218);
    ListenSurfaces(4219);
    tBytes record(21, 0);
    // 27 is the highest valid band. The mark in the last byte shows a record that was cut short or
    // shifted on its way.
    record[0] = 27;
    record[20] = 0x55;
    FromBlock(21427 + 3, record);
    ASSERT_EQ(mSurface->ReceivedWith(4218).size(), 1u);
    EXPECT_EQ(Payload(mSurface->ReceivedWith(4218)[0]), record);
    EXPECT_EQ(mSelector->StoredGraphRecord(3, 27), record);
    FromBlock(21491 + 3, {0});
    EXPECT_EQ(mSurface->ReceivedWith(4219).size(), 1u);

    mSurface->ClearReceived();
    FromBlock(21427 + 2, record); // mix 2 is not selected
    // As with other front-end values, a record for a mix that is not selected is stored but not
    // shown.
    EXPECT_EQ(mSelector->StoredGraphRecord(2, 27), record);
    EXPECT_TRUE(mSurface->ReceivedWith(4218).empty());

    cTraceCapture trace;
    // Bands run from 0 to 27, so 28 is the first one that must be dropped, with a trace naming it.
    record[0] = 28;
    FromBlock(21427 + 3, record);
    EXPECT_TRUE(trace.Contains("band 28")) << trace.Printed();
    EXPECT_TRUE(mSurface->ReceivedWith(4218).empty());
}

// The PAFL number picks the target of the link from 0x5673 (22131): 0x1194 + number. Going from 0
// to 3 first removes the link to 0x1194, then makes the one to 0x1197. The order of the two lines
// is part of the check.
TEST_F(cChannelSelectorRelayTest, PAFL_NumberRelinksTheClear_AndAClearIsSent)
{
    {
        cLinkCommandRecorder recorder;
        FromLite(4225, {3});
        EXPECT_EQ(recorder.Lines(),
                  (std::vector<std::string>{"Control Surface Channel Selector 01 0x5673 -> DCA Levels and Mutes "
                                            "0x1194 sync 0 remove 255 bidirectional 0",
                                            "Control Surface Channel Selector 01 0x5673 -> DCA Levels and Mutes "
                                            "0x1197 sync 0 remove 0 bidirectional 0"}));
    }
    {
        cLinkCommandRecorder recorder;
        cTraceCapture trace;
        // A number without a bus must leave both the links and the current number alone, so 3 is
        // still held afterwards.
        FromLite(4225, {10});
        EXPECT_TRUE(recorder.Lines().empty());
        EXPECT_TRUE(trace.Contains("names no PAFL bus")) << trace.Printed();
        EXPECT_EQ(mSelector->GetPAFLNumber(), 3);
    }
    // The block subscribes to 22131 and receives it as 4503, which is 0x1197, the target of number
    // 3.
    Subscribe(*mSelector, *mBlock, 4503, 22131);
    // A zero on 4226 sends nothing; a one sends the clear, with an empty payload.
    FromLite(4226, {0});
    EXPECT_TRUE(mBlock->ReceivedWith(4503).empty());
    FromLite(4226, {1});
    ASSERT_EQ(mBlock->ReceivedWith(4503).size(), 1u);
    EXPECT_EQ(mBlock->ReceivedWith(4503)[0].mLength, 0);
}
TEST_F(cChannelSelectorRelayTest, LiteProbe_LinkedOneToOneBothWaysWithSync)
{
    // A stand-in for the surface's selector lite, linked through the builder.
    cProbeObject lite("Relay Test Selector Lite", 131);
    Pump();
    Select(cInputStrip, 4, 4);
    // Links 4096 to 4226 one to one, 131 methods, the same count the lite was created with.
    for (UWORD method = 4096; method <= 4226; ++method)
        CreateAssignmentsUtility(mSelector->GetName(), method, lite.GetName(), method, true, 0, 255);
    Pump();
    ASSERT_EQ(lite.ReceivedWith(cSelect).size(), 1u) << "the selection arrives as the sync of 4220";
    EXPECT_EQ(Payload(lite.ReceivedWith(cSelect)[0]), (tBytes{cInputStrip, 4, 4}));
    EXPECT_EQ(lite.ReceivedWith(4140).size(), 1u) << "band 1's range";
    EXPECT_TRUE(lite.ReceivedWith(4190).empty()) << "no GEQ without a mix";

    // A control of the lite reaches input 5's gate, and the lite hears no echo.
    Subscribe(*mSelector, *mBlock, 7559, 7559);
    // Linking has already delivered sync values, so the record is emptied before the check for an
    // echo on 4123.
    lite.ClearReceived();
    // The lite numbers its own values from 0, so method 4123 is value 27. 0x4321 travels high byte
    // first, as 0x43, 0x21.
    lite.SetOwnValue(4123 - 4096, 0x4321);
    Pump();
    ASSERT_EQ(mBlock->ReceivedWith(7559).size(), 1u);
    EXPECT_EQ(Payload(mBlock->ReceivedWith(7559)[0]), (tBytes{0x43, 0x21}));
    EXPECT_TRUE(lite.ReceivedWith(4123).empty());
}

TEST_F(cChannelSelectorRelayTest, DeletedSubscriber_LeavesNoSubscription)
{
    // One notice per link arrives; the repeats are skipped, and a subscriber
    // that arrives in between is still taken away by its own notices.
    for (int round = 0; round < 2; ++round)
    {
        auto gone = std::make_unique<cProbeObject>("Relay Test Leaving Surface");
        Pump();
        // Two subscriptions by the same probe, so its deletion concerns two methods and both lists
        // must lose it.
        Subscribe(*mSelector, *gone, 4123, 4123);
        Subscribe(*mSelector, *gone, 4124, 4124);
        Subscribe(*mSelector, *mLite, 4123, 4123);
        gone.reset();
        Pump();
        // The one left is the lite, which subscribes in both rounds and must still be listed once,
        // not twice.
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(4123), 1) << "round " << round;
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(4124), 0) << "round " << round;
    }
}

// One row of the selected-channel table: the value's width on the wire and
// the first per-channel method of an input, an FX return and a mix (0: none).
struct sTableRow
{
    UWORD mMethod;
    // Length in bytes of the value as the surface sees it. A pair counts five here, although its
    // front end sends four.
    int mWidth;
    UWORD mInput, mFXReturn, mMix;
};

// Widths: B 1, W 2, K 2 (strip type and number), R 5 (two words and a zero byte).
constexpr int B = 1, W = 2, K = 2, R = 5;

// The PEQ slots 4137 to 4156 and the GEQ bands 4188 to 4215 are added by the test below, as their
// channels lie 20 and 28 methods apart. 4109 has no row because it is ignored.
std::vector<sTableRow> SelectedChannelTable()
{
    // Selected-channel order and per-channel order differ in places: 4105 has base 5507, while
    // 4106 has 5379. The bases therefore cannot be worked out from the method number.
    std::vector<sTableRow> rows = {
        {4096, B, 4227, 0, 0},          {4097, W, 4355, 0, 0},          {4098, B, 4483, 0, 0},
        {4099, W, 4611, 0, 0},          {4100, B, 4739, 0, 0},          {4101, B, 4867, 0, 0},
        {4102, W, 4995, 0, 0},          {4103, B, 5123, 0, 0},          {4104, W, 5251, 0, 21555},
        {4105, W, 5507, 0, 21683},      {4106, B, 5379, 0, 21619},      {4107, B, 5763, 0, 21811},
        {4108, B, 5635, 0, 21747},      {4110, B, 5891, 0, 21875},      {4111, B, 6019, 0, 0},
        {4112, B, 6147, 0, 0},          {4113, B, 6275, 0, 0},          {4114, W, 6403, 0, 0},
        {4115, B, 6531, 0, 0},          {4116, B, 6659, 0, 0},          {4117, W, 6787, 0, 0},
        {4118, W, 6915, 0, 0},          {4119, W, 7043, 0, 0},          {4120, W, 7171, 0, 0},
        {4121, W, 7299, 0, 0},          {4122, B, 7427, 0, 0},          {4123, W, 7555, 0, 0},
        {4124, W, 7683, 0, 0},          {4125, W, 7811, 0, 0},          {4126, W, 7939, 0, 0},
        {4127, W, 8067, 0, 0},          {4128, B, 8195, 0, 0},          {4129, B, 8323, 0, 0},
        {4130, K, 8451, 0, 0},          {4131, B, 8579, 0, 21939},      {4132, B, 8707, 0, 22003},
        {4133, B, 8835, 0, 22067},      {4134, B, 8963, 0, 0},          {4135, B, 9091, 0, 0},
        {4136, B, 9219, 0, 0},          {4157, B, 11907, 12355, 13651}, {4158, B, 13715, 13971, 14003},
        {4159, B, 13843, 13987, 14067}, {4160, W, 14131, 0, 17715},     {4161, W, 14259, 0, 17779},
        {4162, W, 14387, 0, 17843},     {4163, W, 14515, 0, 17907},     {4164, B, 14643, 0, 17971},
        {4165, W, 14771, 0, 18035},     {4166, B, 14899, 0, 18099},     {4167, W, 15027, 0, 18163},
        {4168, R, 15155, 0, 18227},     {4169, W, 15283, 0, 18291},     {4170, B, 15411, 0, 18355},
        {4171, B, 15539, 0, 18419},     {4172, B, 15667, 0, 18483},     {4173, B, 15795, 0, 18547},
        {4174, B, 15923, 0, 18611},     {4175, B, 16051, 0, 18675},     {4176, W, 16179, 0, 18739},
        {4177, W, 16307, 0, 18803},     {4178, B, 16435, 0, 18867},     {4179, W, 16563, 0, 18931},
        {4180, W, 16691, 0, 18995},     {4181, B, 16819, 0, 19059},     {4182, W, 16947, 0, 19123},
        {4183, W, 17075, 0, 19187},     {4184, B, 17203, 0, 19251},     {4185, W, 17331, 0, 19315},
        {4186, W, 17459, 0, 19379},     {4187, K, 17587, 0, 19443},     {4216, B, 0, 0, 21299},
        {4217, B, 0, 0, 21363},
    };
    return rows;
}

// A front end's value on a per-channel method reaches the surface on its
// row's selected-channel method, at the row's width, for every row and every
// channel type the row has: inputs step by 1, PEQ bands by 20, GEQ bands by 28.
TEST_F(cChannelSelectorRelayTest, EveryRowOfTheTable_ShowsItsFrontEndsValueOnItsOwnMethod)
{
    struct sSelection
    {
        const char* mWhat;
        UBYTE mStrip, mNumber, mChannel;
        int mType; // 0 input, 1 FX return, 2 mix
        // Index within the channel type: the third selection byte for an input or a mix, the
        // second for an FX return.
        int mIndex;
    };
    // None of the indexes is 0, as a wrong stride would go unnoticed there.
    const sSelection selections[] = {{"input 4", cInputStrip, 3, 3, 0, 3},
                                     {"FX return 2", cFXReturnStrip, 1, 0, 1, 1},
                                     {"mix 3", cMonoGroupStrip, 2, 2, 2, 2}};
    // PEQ band b's slots (Q, frequency, gain, range, bypass) and the GEQ's bands.
    std::vector<std::pair<sTableRow, int>> rows; // row, stride of its channels
    // These rows hold one method per channel, hence a stride of 1.
    for (const sTableRow& row : SelectedChannelTable())
        rows.push_back({row, 1});
    const int slotWidths[5] = {W, W, W, R, B};
    for (int band = 0; band < 4; ++band)
        for (int slot = 0; slot < 5; ++slot)
        {
            // Band index 2, slot 3 gives 13: the range is shown on 4150 and comes from 9360 for
            // input 0, 12048 for FX return 0 and 12384 for mix 0.
            const UWORD offset = UWORD(5 * band + slot);
            rows.push_back({{UWORD(4137 + offset), slotWidths[slot], UWORD(9347 + offset), UWORD(12035 + offset),
                             UWORD(12371 + offset)},
                            20});
        }
    // Inputs and FX returns have no GEQ; their zero bases make the loop below skip these rows.
    for (int band = 0; band < 28; ++band)
        rows.push_back({{UWORD(4188 + band), W, 0, 0, UWORD(19507 + band)}, 28});

    ListenAllSurfaceParameters();
    // Runs on across rows and selections, so neighbouring rows carry different bytes and a value
    // left from the row before is noticed. Single-byte switches get values above 1 as well, which
    // must pass unchanged.
    UBYTE seed = 1;
    for (const sSelection& selection : selections)
    {
        Select(selection.mStrip, selection.mNumber, selection.mChannel);
        for (const auto& [row, stride] : rows)
        {
            const UWORD bases[3] = {row.mInput, row.mFXReturn, row.mMix};
            const UWORD base = bases[selection.mType];
            if (base == 0)
                continue;
            // For mix index 2, GEQ band index 2: 19509 + 28 * 2 = 19565.
            const UWORD method = UWORD(base + stride * selection.mIndex);
            // A pair comes from its front end as its two words only.
            tBytes value(size_t(row.mWidth == R ? 4 : row.mWidth));
            for (UBYTE& byte : value)
                byte = seed++;
            tBytes shown = value;
            if (row.mWidth == R)
                shown.push_back(0);
            // Drops the refresh from the selection and the messages of earlier rows, so a hit
            // below must come from this value.
            mSurface->ClearReceived();
            FromBlock(method, value);
            const std::vector<cKVNetMessage> received = mSurface->ReceivedWith(row.mMethod);
            // Records the failure and goes on with the next row, so one run lists every broken
            // row; it also keeps back() from being called on an empty list.
            if (received.empty())
                ADD_FAILURE() << selection.mWhat << ": nothing on " << row.mMethod << " from " << method;
            else
                EXPECT_EQ(Payload(received.back()), shown)
                    << selection.mWhat << ": " << method << " to " << row.mMethod;
        }
    }
}

} // namespace ChannelSelectorRelayTest
