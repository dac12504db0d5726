/*
 * Tests how cMIDIManager splits MIDI into messages, using a subclass that logs the calls it gets
 * and a transport backed by a queue. Bytes take two paths: what is read from the transport at a
 * tick and not handled is informed to subscribers, while an off-node payload that is not handled
 * goes out on the transport. The two paths treat running status and unfinished system-exclusive
 * messages differently, so each has its own table of cases. mHandles decides whether the logged
 * messages count as handled.
 */
#include "Common/MIDI/cAbstractMIDISendReceiver.h"
#include "Common/MIDI/cMIDIManager.h"
#include "KVNet/Core/cEventLogger.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "MIDITestBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace
{
using tMIDIBytes = tMIDITestBytes;

// Bytes waiting to be read, in reads of at most 1024; what is sent is kept.
class cQueuedMIDITransport : public cAbstractMIDISendReceiver
{
public:
    // The buffer must hold cMaxReceiveLength bytes. What does not fit stays queued for the next
    // read, and an empty queue gives 0.
    UWORD GetData(UBYTE* buffer) override
    {
        const int count = std::min<int>(cMaxReceiveLength, int(mWaiting.size()));
        std::copy(mWaiting.begin(), mWaiting.begin() + count, buffer);
        mWaiting.erase(mWaiting.begin(), mWaiting.begin() + count);
        return UWORD(count);
    }
    // Each call becomes one string, so the tests also see how the bytes were divided between
    // calls.
    void SendData(UBYTE* data, UWORD length) override { mSent.push_back(MIDITestHex(data, length)); }

    std::deque<UBYTE> mWaiting;
    std::vector<std::string> mSent;
};

// Logs every call; handles nothing unless told to.
class cLoggingMIDIManager : public cMIDIManager
{
public:
    explicit cLoggingMIDIManager(cAbstractMIDISendReceiver* transport)
        : cMIDIManager("Logging MIDI Manager", transport, 3)
    {
    }
    bool ProcessNoteOff(UBYTE c, UBYTE n, UBYTE v) override { return Log("NoteOff", {c, n, v}); }
    bool ProcessNoteOn(UBYTE c, UBYTE n, UBYTE v) override { return Log("NoteOn", {c, n, v}); }
    bool ProcessPolyphonicKeyPressure(UBYTE c, UBYTE n, UBYTE p) override { return Log("Poly", {c, n, p}); }
    bool ProcessControlChange(UBYTE c, UBYTE n, UBYTE v, bool other) override
    {
        // The star marks a control change that came as off-node MIDI, so the tests can tell the
        // two paths apart.
        return Log(other ? "CC*" : "CC", {c, n, v});
    }
    bool ProcessProgramChange(UBYTE p) override { return Log("Program", {p}); }
    bool ProcessChannelPressure(UBYTE c, UBYTE p) override { return Log("Pressure", {c, p}); }
    bool ProcessPitchChange(UBYTE c, UBYTE a, UBYTE b) override { return Log("Pitch", {c, a, b}); }
    bool ProcessMTCQFrame(UBYTE d) override { return Log("MTC", {d}); }
    bool ProcessSongPositionPointer(UBYTE a, UBYTE b) override { return Log("SongPosition", {a, b}); }
    bool ProcessSongSelect(UBYTE s) override { return Log("SongSelect", {s}); }
    bool TuneRequest() override { return Log("Tune", {}); }
    bool SystemRealtime(UBYTE b) override { return Log("Realtime", {b}); }
    bool ProcessSysex() override
    {
        // The base class passes no length, so the message is measured up to its F7. The limit
        // keeps the search inside the buffer when there is none; a message that fills the buffer
        // has its F7 at the last index and is still logged whole.
        int end = 0;
        while (end < cBufferSize - 1 && mSysexBuffer[end] != 0xF7)
            ++end;
        mCalls.push_back("Sysex " + MIDITestHex(mSysexBuffer, end + 1));
        return mHandles;
    }

    // Sets the field directly and informs nobody, so a later message about the channel must have
    // another cause.
    void SetChannel(UBYTE channel) { mMIDIChannel = channel; }

    std::vector<std::string> mCalls;
    bool mHandles = false;

private:
    bool Log(const char* what, const tMIDIBytes& arguments)
    {
        mCalls.push_back(arguments.empty() ? what : std::string(what) + " " + MIDITestHex(arguments));
        return mHandles;
    }
};
}

class MIDIManagerParser : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mManager.reset(new cLoggingMIDIManager(&mTransport));
        mWatcher.reset(new cProbeObject("MIDI watcher", 3));
        Subscribe(*mManager, *mWatcher, cMIDIManager::cOffNodeMethod, cMIDIManager::cOffNodeMethod);
    }
    void TearDown() override
    {
        // The manager works on mTransport through a pointer, so it goes while that member still
        // stands.
        mManager.reset();
        mWatcher.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // One tick makes one read of at most 1024 bytes, so a longer list would stay partly queued
    // after this call.
    void Receive(const tMIDIBytes& bytes)
    {
        mTransport.mWaiting.insert(mTransport.mWaiting.end(), bytes.begin(), bytes.end());
        Tick();
    }
    // Every off-node payload informed so far, one string each.
    std::vector<std::string> PassedOn() const
    {
        std::vector<std::string> payloads;
        for (const cKVNetMessage& message : mWatcher->ReceivedWith(cMIDIManager::cOffNodeMethod))
            payloads.push_back(MIDITestHex(message.Data(), message.mLength));
        return payloads;
    }
    void PostOffNode(const tMIDIBytes& bytes)
    {
        Post(mManager->GetHandle(), cMIDIManager::cOffNodeMethod, bytes.data(), int(bytes.size()));
        Pump();
    }

    cQueuedMIDITransport mTransport;
    std::unique_ptr<cLoggingMIDIManager> mManager;
    std::unique_ptr<cProbeObject> mWatcher;
};

namespace
{
struct sReceivedStreamCase
{
    // Also ends up in the test's name, so it must be unique and hold only characters that
    // googletest accepts there.
    const char* mName;
    tMIDIBytes mBytes;
    std::vector<std::string> mCalls;
    // The payloads informed on 0x1001 when nothing is handled.
    std::vector<std::string> mPassedOn;
};

// head is taken by value and extended. WithRepeats({0xF0}, 0x11, 1022, {0xF7}) gives 1 + 1022 + 1
// = 1024 bytes.
tMIDIBytes WithRepeats(tMIDIBytes head, UBYTE byte, int count, const tMIDIBytes& tail)
{
    head.insert(head.end(), count, byte);
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Found by googletest through the namespace of its argument, so it must stay beside the struct;
// otherwise a failure prints the raw bytes of the case.
void PrintTo(const sReceivedStreamCase& c, std::ostream* os)
{
    *os << c.mName;
}

std::vector<sReceivedStreamCase> ReceivedStreamCases()
{
    // The manager is on channel 0, so channel messages for others are passed on without being
    // offered. Unhandled messages of one tick are gathered into one payload with their status
    // bytes written out: 90 10 7F 11 7F leaves as 90 10 7F 90 11 7F. Streams longer than 1024
    // bytes take several ticks, which is why F3 05 and the note-on 3000 bytes later are separate
    // payloads.
    return {
        {"RunningStatus",
         {0x90, 0x10, 0x7F, 0x11, 0x7F},
         {"NoteOn 00 10 7F", "NoteOn 00 11 7F"},
         {"90 10 7F 90 11 7F"}},
        // The real-time byte goes on by itself at once; the note-on follows with the batch.
        {"RealtimeInsideNoteOn", {0x90, 0x10, 0xF8, 0x7F}, {"Realtime F8", "NoteOn 00 10 7F"}, {"F8", "90 10 7F"}},
        {"ProgramChangeOnOtherChannel", {0xC1, 0x05}, {}, {"C1 05"}},
        {"ProgramChangeOnOwnChannel", {0xC0, 0x05}, {"Program 05"}, {"C0 05"}},
        {"ChannelMessagesOnOwnChannel",
         {0x80, 1, 2, 0xA0, 3, 4, 0xB0, 5, 6, 0xD0, 7, 0xE0, 8, 9},
         {"NoteOff 00 01 02", "Poly 00 03 04", "CC 00 05 06", "Pressure 00 07", "Pitch 00 08 09"},
         {"80 01 02 A0 03 04 B0 05 06 D0 07 E0 08 09"}},
        {"NoteOnOtherChannelPassedOn", {0x95, 0x10, 0x7F}, {}, {"95 10 7F"}},
        {"TuneRequestPassedOnNeverOffered", {0xF6}, {}, {"F6"}},
        {"DataBeforeFirstStatusIgnored", {0x10, 0x20, 0x90, 0x10, 0x7F}, {"NoteOn 00 10 7F"}, {"90 10 7F"}},
        {"SystemCommon",
         {0xF1, 0x01, 0xF2, 0x02, 0x03, 0xF3, 0x04},
         {"MTC 01", "SongPosition 02 03", "SongSelect 04"},
         {"F1 01 F2 02 03 F3 04"}},
        // Data after a finished system-common message belongs to nothing.
        {"DataAfterSystemCommonIgnored",
         WithRepeats({0xF3, 0x05}, 0x06, 3000, {0x90, 0x10, 0x7F}),
         {"SongSelect 05", "NoteOn 00 10 7F"},
         {"F3 05", "90 10 7F"}},
        {"DataAfterF4F5F6Ignored", {0xF4, 0x01, 0xF5, 0x02, 0xF6, 0x03, 0x04}, {}, {"F4 F5 F6"}},
        {"Sysex", {0xF0, 0x01, 0x02, 0xF7, 0x05, 0x06}, {"Sysex F0 01 02 F7"}, {"F0 01 02 F7"}},
        // 1024 bytes without an end abandon the message; its end and what follows until a status byte go nowhere.
        {"OverlongSysexAbandoned",
         WithRepeats({0xF0}, 0x11, 2000, {0xF7, 0x12, 0x90, 0x10, 0x7F}),
         {"NoteOn 00 10 7F"},
         {"90 10 7F"}},
        {"SysexOfExactlyTheBuffer",
         WithRepeats({0xF0}, 0x11, 1022, {0xF7}),
         {"Sysex " + MIDITestHex(WithRepeats({0xF0}, 0x11, 1022, {0xF7}))},
         {MIDITestHex(WithRepeats({0xF0}, 0x11, 1022, {0xF7}))}},
        {"StrayEndOfSysexIgnored", {0xF7, 0x01, 0x90, 0x10, 0xF7, 0x7F}, {}, {}},
    };
}
}

class MIDIManagerReceivedStream : public MIDIManagerParser, public ::testing::WithParamInterface<sReceivedStreamCase>
{
};

TEST_P(MIDIManagerReceivedStream, OffersCompleteMessagesAndPassesOnTheRest)
{
    const sReceivedStreamCase& c = GetParam();
    mTransport.mWaiting.assign(c.mBytes.begin(), c.mBytes.end());
    while (!mTransport.mWaiting.empty())
        Tick();
    // A tick with nothing to read must not offer anything again, and it lets bytes still gathered
    // go out before the check.
    Tick();
    EXPECT_EQ(mManager->mCalls, c.mCalls);
    EXPECT_EQ(PassedOn(), c.mPassedOn);
}

INSTANTIATE_TEST_SUITE_P(Streams, MIDIManagerReceivedStream, ::testing::ValuesIn(ReceivedStreamCases()),
                         [](const ::testing::TestParamInfo<sReceivedStreamCase>& info) { return info.param.mName; });

TEST_F(MIDIManagerParser, NoteOnSplitAcrossTicks_IsOfferedOnceWhenComplete)
{
    // The parser has to keep the status and the first data byte from one tick to the next.
    Receive({0x90});
    Receive({0x10});
    EXPECT_TRUE(mManager->mCalls.empty());
    Receive({0x7F});
    EXPECT_EQ(mManager->mCalls, std::vector<std::string>{"NoteOn 00 10 7F"});
}

TEST_F(MIDIManagerParser, EndlessDataUnderOneStatus_IsReadAsRunningStatusInBoundedReads)
{
    // One status byte and 3000 data bytes make 1500 note-ons. The first read holds 1023 data
    // bytes, 511 pairs and one left over, so a pair must also join up across reads. Reads of 1024,
    // 1024 and 953 bytes give the three payloads.
    mTransport.mWaiting.assign(3001, 0x10);
    mTransport.mWaiting.front() = 0x90;
    Tick();
    EXPECT_EQ(mTransport.mWaiting.size(), 3001u - 1024u);
    while (!mTransport.mWaiting.empty())
        Tick();
    EXPECT_EQ(mManager->mCalls, std::vector<std::string>(1500, "NoteOn 00 10 10"));
    EXPECT_EQ(PassedOn().size(), 3u);
}

TEST_F(MIDIManagerParser, HandledMessages_AreNotPassedOn)
{
    mManager->mHandles = true;
    Receive({0x90, 0x10, 0x7F, 0xF8, 0xF0, 0x01, 0xF7, 0xF1, 0x02});
    // The note-on, the real-time byte, the system-exclusive message and the quarter frame each
    // count as one call.
    EXPECT_EQ(mManager->mCalls.size(), 4u);
    EXPECT_TRUE(PassedOn().empty());
}

TEST_F(MIDIManagerParser, UnhandledBytesOfOneTick_GoInBatchesBelowTheLimit)
{
    // 45000 bytes in one tick, fed straight to the parser.
    for (int i = 0; i < 15000; ++i)
        for (UBYTE byte : {UBYTE(0x95), UBYTE(0x10), UBYTE(0x7F)})
            mManager->ProcessMessage(byte);
    Tick();
    const auto messages = mWatcher->ReceivedWith(cMIDIManager::cOffNodeMethod);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_LT(messages[0].mLength, cMIDIManager::cOffNodeBatchLimit);
    // The lengths add up, so no byte is lost at the split, and the second payload starts with a
    // status byte, so no message is cut in two.
    EXPECT_EQ(messages[0].mLength + messages[1].mLength, 45000);
    EXPECT_EQ(MIDITestHex(messages[1].Data(), 3), "95 10 7F");
}

TEST_F(MIDIManagerParser, NewChannelSubscriber_IsSentTheChannelAtOnce)
{
    mManager->SetChannel(9);
    cProbeObject asker("MIDI channel asker", 1);
    Subscribe(*mManager, asker, PARAMETER_BASE, cMIDIManager::cChannelMethod, true);
    const auto messages = asker.ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(MIDITestHex(messages[0].Data(), messages[0].mLength), "09");
}

TEST_F(MIDIManagerParser, Disconnected_ReadsNothingAndIgnoresOffNodeMIDI)
{
    mManager->SetDisconnected();
    mTransport.mWaiting = {0x90, 0x10, 0x7F};
    Tick();
    PostOffNode({0x90, 0x10, 0x7F});
    EXPECT_TRUE(mManager->mCalls.empty());
    // The bytes are left in the queue and not read and thrown away.
    EXPECT_EQ(mTransport.mWaiting.size(), 3u);
    EXPECT_TRUE(mTransport.mSent.empty());
}

TEST_F(MIDIManagerParser, OffNodeMIDI_IsRelayedToOtherSubscribersNotBackToItsSender)
{
    cProbeObject other("Other MIDI manager", 3);
    Subscribe(*mManager, other, cMIDIManager::cOffNodeMethod, cMIDIManager::cOffNodeMethod);
    const tMIDIBytes bytes{0x90, 0x10, 0x7F};
    // The message names the watcher as its sender. The other subscriber gets it, but the watcher
    // does not, so managers subscribed to each other do not echo a message back.
    Post(mManager->GetHandle(), cMIDIManager::cOffNodeMethod, bytes.data(), 3, mWatcher->GetHandle(), 0);
    Pump();
    EXPECT_EQ(other.ReceivedWith(cMIDIManager::cOffNodeMethod).size(), 1u);
    EXPECT_TRUE(mWatcher->ReceivedWith(cMIDIManager::cOffNodeMethod).empty());
}

namespace
{
struct sOffNodeCase
{
    const char* mName;
    tMIDIBytes mPayload;
    std::vector<std::string> mCalls;
    // What goes out on the transport when nothing is handled.
    std::vector<std::string> mTransmitted;
};

void PrintTo(const sOffNodeCase& c, std::ostream* os)
{
    *os << c.mName;
}

std::vector<sOffNodeCase> OffNodeCases()
{
    // Here each message is transmitted by itself and running status stays as it came, so 11 00
    // goes out without its 90. A payload that starts with data is dropped whole, and a channel
    // message cut short at the end is dropped alone. A short system-exclusive message without its
    // F7 is not offered but still transmitted, while one past the buffer is dropped. Unlike in the
    // stream, a tune request is offered.
    return {
        {"RunningStatus",
         {0x90, 0x10, 0x7F, 0x11, 0x00},
         {"NoteOn 00 10 7F", "NoteOn 00 11 00"},
         {"90 10 7F", "11 00"}},
        {"StartsWithData", {0x10, 0x7F, 0x90, 0x10, 0x7F}, {}, {}},
        {"EndsInsideNoteOn", {0x90, 0x10, 0x7F, 0x90, 0x11}, {"NoteOn 00 10 7F"}, {"90 10 7F"}},
        {"TuneRequestThenNoteOn", {0xF6, 0x90, 0x10, 0x7F}, {"Tune", "NoteOn 00 10 7F"}, {"F6", "90 10 7F"}},
        {"ControlChangeFromOtherNode", {0xB0, 0x07, 0x64}, {"CC* 00 07 64"}, {"B0 07 64"}},
        {"ProgramChangeOnOtherChannel", {0xC3, 0x01}, {}, {"C3 01"}},
        {"RealtimeKeepsRunningStatus",
         {0x90, 0x10, 0x7F, 0xF8, 0x11, 0x7F},
         {"NoteOn 00 10 7F", "Realtime F8", "NoteOn 00 11 7F"},
         {"90 10 7F", "F8", "11 7F"}},
        {"Sysex",
         {0xF0, 0x01, 0x02, 0xF7, 0x90, 0x10, 0x7F},
         {"Sysex F0 01 02 F7", "NoteOn 00 10 7F"},
         {"F0 01 02 F7", "90 10 7F"}},
        {"SysexCutByStatus", {0xF0, 0x01, 0x02, 0x90, 0x10, 0x7F}, {"NoteOn 00 10 7F"}, {"90 10 7F"}},
        {"SysexWithoutEnd", {0xF0, 0x01, 0x02}, {}, {"F0 01 02"}},
        {"SystemCommon",
         {0xF1, 0x01, 0xF2, 0x02, 0x03, 0xF3, 0x04, 0xF7},
         {"MTC 01", "SongPosition 02 03", "SongSelect 04"},
         {"F1 01", "F2 02 03", "F3 04"}},
        {"SystemCommonCutShort", {0xF2, 0x02}, {}, {}},
        {"InvalidStatusDropsTheRest", {0x90, 0x10, 0x7F, 0xF4, 0x90, 0x11, 0x7F}, {"NoteOn 00 10 7F"}, {"90 10 7F"}},
        {"OverlongSysexDropped",
         WithRepeats({0xF0}, 0x11, 2000, {0xF7, 0x90, 0x10, 0x7F}),
         {"NoteOn 00 10 7F"},
         {"90 10 7F"}},
        {"OverlongSysexWithoutEndDropped", WithRepeats({0xF0}, 0x11, 2000, {}), {}, {}},
    };
}
}

class MIDIManagerOffNode : public MIDIManagerParser, public ::testing::WithParamInterface<sOffNodeCase>
{
};

TEST_P(MIDIManagerOffNode, OffersMessagesAndTransmitsTheUnhandled)
{
    const sOffNodeCase& c = GetParam();
    PostOffNode(c.mPayload);
    EXPECT_EQ(mManager->mCalls, c.mCalls);
    EXPECT_EQ(mTransport.mSent, c.mTransmitted);
}

INSTANTIATE_TEST_SUITE_P(Payloads, MIDIManagerOffNode, ::testing::ValuesIn(OffNodeCases()),
                         [](const ::testing::TestParamInfo<sOffNodeCase>& info) { return info.param.mName; });

TEST_F(MIDIManagerParser, OffNodeInvalidStatus_IsAnExplicitError)
{
    cTraceCapture capture;
    // The notes after the invalid byte are dropped with it. Logged also checks the severity, where
    // Contains looks at the text alone.
    PostOffNode({0xFD, 0x90, 0x10, 0x7F});
    EXPECT_TRUE(mManager->mCalls.empty());
    EXPECT_TRUE(capture.Logged("Invalid MIDI status byte: 0xFD", EventLogger::eExplicitError));
}

TEST_F(MIDIManagerParser, OffNodeOverlongSysex_IsTraced)
{
    cTraceCapture capture;
    // 1 + 1500 + 1 = 1502 bytes, beyond the 1024 that a message may have.
    PostOffNode(WithRepeats({0xF0}, 0x11, 1500, {0xF7}));
    EXPECT_TRUE(capture.Contains("longer than 1024 bytes dropped"));
}
