/*
 * Exercises cMainPAFLGains purely through messages, its setters and getters, and its storage file,
 * covering a left and a right word for 6 mains by 10 buses. The fixture builds the object on
 * storage, then subscribes a watcher and a sender to its parameters; tests send as the sender and
 * judge the result by the getters and by what both probes received. Two layouts matter throughout:
 * method numbers run main by main with all left gains before all right gains, while the status
 * record runs bus by bus with left and right side by side. The helpers at the top encode these
 * layouts, and the expected values are derived from them.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/cMainPAFLGains.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cStoredObjectFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
using tMainPAFLBytes = std::vector<UBYTE>;

// Ten method numbers belong to each main, so the bus is the last decimal digit of the offset. Main
// 5, bus 9 gives offset 59, the last left gain.
UWORD LeftMethod(int main, int bus)
{
    return UWORD(cMainPAFLGains::cFirstLeftMethod + main * 10 + bus);
}

UWORD RightMethod(int main, int bus)
{
    return UWORD(cMainPAFLGains::cFirstRightMethod + main * 10 + bus);
}

// A distinct word for every gain, so that a word in the wrong place shows.
UWORD MainPAFLWord(int main, int bus, bool right)
{
    // Main, bus and side occupy separate hex digits, so a wrong word can be read back to its
    // origin: main 2, bus 3, right gives 0x8231. The largest, for main 5 and bus 9, is 0x8591. No
    // word is 0, so each one differs from a gain that is off.
    return UWORD(0x8000 + main * 256 + bus * 16 + (right ? 1 : 0));
}

// Bus by bus, and within a bus main by main, left before right.
tMainPAFLBytes MainPAFLRecord(UBYTE version = 1)
{
    // The version byte comes first, followed by 10 * 6 * 2 words of two bytes, 241 bytes in total.
    // The left word of a gain pair starts at 1 + (bus * 6 + main) * 4, so main 2, bus 3 starts at
    // byte 81.
    tMainPAFLBytes record{version};
    for (int bus = 0; bus < 10; ++bus)
        for (int main = 0; main < 6; ++main)
            for (bool right : {false, true})
            {
                const UWORD word = MainPAFLWord(main, bus, right);
                // High byte first, the same order the gain messages use.
                record.push_back(UBYTE(word >> 8));
                record.push_back(UBYTE(word));
            }
    return record;
}
}

// "Main PAFL Gains" on a storage file that survives rebuilds, a watcher
// subscribed to every parameter and a sender.
class MainPAFLGains : public cStoredObjectFixture<cMainPAFLGains>
{
protected:
    MainPAFLGains()
        : cStoredObjectFixture("Engine.sram", 0x1000)
    {
    }
    void SetUp() override
    {
        // The probes must exist before Build() runs, because it subscribes them. They are made
        // only here, so they outlive a rebuild of the manager.
        cStoredObjectFixture::SetUp();
        mWatcher.reset(new cProbeObject("Main PAFL watcher", cMainPAFLGains::cNumberOfParameters));
        mSender.reset(new cProbeObject("Main PAFL sender", cMainPAFLGains::cNumberOfParameters));
        Build();
    }

    // Also used to simulate a restart. Call Destroy() first in that case: reset() would otherwise
    // construct the new object while the old one is still alive.
    void Build()
    {
        mManager.reset(new cMainPAFLGains(OpenStorage()));
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cMainPAFLGains::cNumberOfParameters; ++method)
        {
            // Each probe receives a parameter under the manager's own method number, which lets
            // Reports() be compared directly with LeftMethod() and RightMethod().
            Subscribe(*mManager, *mWatcher, method, method);
            Subscribe(*mManager, *mSender, method, method);
        }
        // Anything that arrived while subscribing is dropped, so a test sees only the messages it
        // causes.
        mWatcher->ClearReceived();
        mSender->ClearReceived();
    }
    // The parameter reports the watcher received, as (method, word).
    std::vector<std::pair<UWORD, UWORD>> Reports() const
    {
        // Arrival order is kept, so comparing the result checks the sequence as well as the words.
        std::vector<std::pair<UWORD, UWORD>> reports;
        for (const cKVNetMessage& message : mWatcher->Received())
            reports.emplace_back(message.mMethod, message.GetDataBufferUWORD(0));
        return reports;
    }
    bool AllOff() const
    {
        for (UBYTE main = 0; main < 6; ++main)
            for (UBYTE bus = 0; bus < 10; ++bus)
                if (mManager->GetMainPAFLLeftGain(main, bus) != 0 || mManager->GetMainPAFLRightGain(main, bus) != 0)
                    return false;
        return true;
    }
};

TEST_F(MainPAFLGains, FreshStorage_GivesOff_AndStoredWordsSurviveARestart)
{
    EXPECT_STREQ(mManager->GetName(), "Main PAFL Gains");
    EXPECT_TRUE(AllOff());

    Send(LeftMethod(5, 9), {0x80, 0x00});
    // The word has to come back from the storage file, since the object that received it is gone.
    Destroy();
    Build();
    EXPECT_EQ(mManager->GetMainPAFLLeftGain(5, 9), 0x8000);
    EXPECT_EQ(mManager->GetMainPAFLRightGain(5, 9), 0);
}

TEST_F(MainPAFLGains, GainMessages_StoreTheirWord_AndPassItToTheOtherSubscribers)
{
    Send(LeftMethod(2, 3), {0x12, 0x34});
    Send(RightMethod(2, 3), {0x56, 0x78});
    // Literal numbers pin the numbering independently of the helpers: 2 * 10 + 3 is 23, and the
    // right gains begin 60 methods after the left ones.
    EXPECT_EQ(LeftMethod(2, 3), 4096 + 23);
    EXPECT_EQ(RightMethod(2, 3), 4156 + 23);
    EXPECT_EQ(mManager->GetMainPAFLLeftGain(2, 3), 0x1234);
    EXPECT_EQ(mManager->GetMainPAFLRightGain(2, 3), 0x5678);
    const std::vector<std::pair<UWORD, UWORD>> expected = {{LeftMethod(2, 3), 0x1234}, {RightMethod(2, 3), 0x5678}};
    EXPECT_EQ(Reports(), expected);
    // The sender hears no echo.
    EXPECT_TRUE(mSender->Received().empty());
}

TEST_F(MainPAFLGains, TheGainMethodsRunFrom4096To4215_TheMethodsBesideThemStoreNothing)
{
    // The first left and the last right word are stored and passed on.
    Send(4096, {0x11, 0x22});
    Send(4215, {0x33, 0x44});
    EXPECT_EQ(mManager->GetMainPAFLLeftGain(0, 0), 0x1122);
    EXPECT_EQ(mManager->GetMainPAFLRightGain(5, 9), 0x3344);
    const std::vector<std::pair<UWORD, UWORD>> ends = {{4096, 0x1122}, {4215, 0x3344}};
    EXPECT_EQ(Reports(), ends);

    // Just below and just past them: no gain of this object, nothing stored or passed on.
    mWatcher->ClearReceived();
    for (UWORD method : {UWORD(4095), UWORD(4216)})
    {
        SCOPED_TRACE(method);
        cTraceCapture capture;
        Send(method, {0x55, 0x66});
        EXPECT_TRUE(capture.Contains("Unknown Method: " + std::to_string(method)));
    }
    EXPECT_TRUE(mWatcher->Received().empty());
    // All 120 words are checked, so a neighbouring method that landed in another gain would show,
    // not just one that overwrote the two ends.
    for (UBYTE main = 0; main < 6; ++main)
        for (UBYTE bus = 0; bus < 10; ++bus)
        {
            EXPECT_EQ(mManager->GetMainPAFLLeftGain(main, bus), main == 0 && bus == 0 ? 0x1122 : 0)
                << int(main) << " " << int(bus);
            EXPECT_EQ(mManager->GetMainPAFLRightGain(main, bus), main == 5 && bus == 9 ? 0x3344 : 0)
                << int(main) << " " << int(bus);
        }
}

TEST_F(MainPAFLGains, ShortGainMessage_IsRefusedWithATrace)
{
    cTraceCapture capture;
    // A single byte must not be taken as half a word; the gain stays 0 rather than becoming 0x1200
    // or 0x0012.
    Send(LeftMethod(0, 0), {0x12});
    EXPECT_EQ(mManager->GetMainPAFLLeftGain(0, 0), 0);
    EXPECT_TRUE(mWatcher->Received().empty());
    EXPECT_TRUE(capture.Contains("Main PAFL gain: payload of 1 bytes is shorter than 2"));
}

TEST_F(MainPAFLGains, StatusRecord_IsBusByBus_LeftBeforeRight)
{
    for (UBYTE main = 0; main < 6; ++main)
        for (UBYTE bus = 0; bus < 10; ++bus)
        {
            mManager->SetMainPAFLLeftGain(main, bus, MainPAFLWord(main, bus, false));
            mManager->SetMainPAFLRightGain(main, bus, MainPAFLWord(main, bus, true));
        }
    Send(M_ALL_GET_CURRENT_STORE, {});
    const std::vector<cKVNetMessage> replies = mSender->ReceivedWith(M_REPLY_OK);
    // Asserted rather than expected, because the next line reads replies[0].
    ASSERT_EQ(replies.size(), 1u);
    const tMainPAFLBytes record(replies[0].Data(), replies[0].Data() + replies[0].mLength);
    EXPECT_EQ(record.size(), 241u);
    EXPECT_EQ(record, MainPAFLRecord());
}

// Both set-status methods apply the whole record (no filter applies) and
// then report every word, bus by bus, to every subscriber.
TEST_F(MainPAFLGains, StatusRecall_AppliesEveryWord_AndReportsThemAll)
{
    for (UWORD method : {UWORD(M_ALL_SET_CURRENT_STORE), UWORD(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)})
    {
        SCOPED_TRACE(method);
        // Cleared on each pass, otherwise the second method would find the words the first one had
        // left and pass without applying anything.
        for (UBYTE main = 0; main < 6; ++main)
            for (UBYTE bus = 0; bus < 10; ++bus)
            {
                mManager->SetMainPAFLLeftGain(main, bus, 0);
                mManager->SetMainPAFLRightGain(main, bus, 0);
            }
        mWatcher->ClearReceived();
        mSender->ClearReceived();
        Send(method, MainPAFLRecord());
        std::vector<std::pair<UWORD, UWORD>> expected;
        for (int bus = 0; bus < 10; ++bus)
            for (int main = 0; main < 6; ++main)
            {
                EXPECT_EQ(mManager->GetMainPAFLLeftGain(UBYTE(main), UBYTE(bus)), MainPAFLWord(main, bus, false));
                EXPECT_EQ(mManager->GetMainPAFLRightGain(UBYTE(main), UBYTE(bus)), MainPAFLWord(main, bus, true));
                // Reports follow record order, not ascending method numbers: 4096, 4156, 4106,
                // 4166 and so on.
                expected.emplace_back(LeftMethod(main, bus), MainPAFLWord(main, bus, false));
                expected.emplace_back(RightMethod(main, bus), MainPAFLWord(main, bus, true));
            }
        EXPECT_EQ(Reports(), expected);
        // The sender is a subscriber as well: a recall is heard by everyone.
        EXPECT_EQ(mSender->Received().size(), 120u);
    }
}

TEST_F(MainPAFLGains, BadStatusRecords_ChangeNothing)
{
    // Differs from the 0x8110 that the record holds for this gain, so applying even part of a
    // refused record would be noticed. The setter itself sends the watcher nothing, which the
    // empty check below relies on.
    mManager->SetMainPAFLLeftGain(1, 1, 0x9000);
    struct sCase
    {
        const char* mName;
        tMainPAFLBytes mRecord;
        const char* mTrace;
    };
    // Only the low byte of the very last word is missing. The other 119 words are complete, so
    // this case shows that the length is checked before any word is stored.
    tMainPAFLBytes cut = MainPAFLRecord();
    cut.pop_back();
    // The version byte is needed before the full length is judged, hence a minimum of 1 for the
    // empty record and 241 for the cut one. The version 2 record has the full length, so only its
    // version can cause the refusal.
    const std::vector<sCase> cases = {
        {"version 2", MainPAFLRecord(2), "Version number mismatch"},
        {"one byte short", cut, "Main PAFL gains status: payload of 240 bytes is shorter than 241"},
        {"empty", {}, "Main PAFL gains status: payload of 0 bytes is shorter than 1"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A fresh capture for each case keeps a trace from an earlier record from satisfying this
        // one.
        cTraceCapture capture;
        Send(M_ALL_SET_CURRENT_STORE, c.mRecord);
        EXPECT_TRUE(capture.Contains(c.mTrace));
        EXPECT_EQ(mManager->GetMainPAFLLeftGain(1, 1), 0x9000);
        EXPECT_EQ(mManager->GetMainPAFLLeftGain(0, 0), 0);
        EXPECT_TRUE(mWatcher->Received().empty());
    }
}

TEST_F(MainPAFLGains, NewSubscriber_GetsTheWordOfItsParameter)
{
    mManager->SetMainPAFLRightGain(4, 7, 0x7654);
    cProbeObject late("Main PAFL late subscriber", cMainPAFLGains::cNumberOfParameters);
    // The subscriber's own method differs from the manager's here: the word of RightMethod(4, 7),
    // which is 4203, arrives under PARAMETER_BASE. It was set before subscribing, so the
    // subscription itself must deliver it.
    Subscribe(*mManager, late, PARAMETER_BASE, RightMethod(4, 7), true);
    const std::vector<cKVNetMessage> received = late.ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].GetDataBufferUWORD(0), 0x7654);
}
