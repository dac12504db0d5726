/*
 * Exercises the global tap tempo object through real messages, a storage file and a DSP command
 * queue. Method 4096 carries the tempo in milliseconds and 4097 the switch. A test looks at three
 * results: the object's own values, the two meter words queued for the DSP, and the messages that
 * reach two subscribed probes. Which probe sends matters, because an accepted value is passed on
 * only to the other one. Build() leaves the probes' lists empty and the queue filled with the
 * start's meter words, so most tests call Drain() first.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/FX/cFXGlobalTapTempo.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace FXGlobalTapTempoTest
{
constexpr char cName[] = "FX Global Tap Tempo";
constexpr ULONG cYWrite = 0x100000; // command bits of a Y-memory write

class FXGlobalTapTempo : public cRouterFixture
{
protected:
    using tTempo = cFXGlobalTapTempo;

    void SetUp() override
    {
        // The bus, driver and core are built in this order because each is handed a pointer to the
        // one before it. Build() comes last, as it needs the core and both probes.
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mBus.reset(new cUSBManager("", ""));
        mDriver.reset(new cUSBDriverDSP(mBus.get(), 98));
        mCore.reset(new cDSPM5637x(mDriver.get(), 1));
        mSender.reset(new cProbeObject("Tap key", 4));
        mListener.reset(new cProbeObject("FX rack", 4));
        Build();
    }
    void TearDown() override
    {
        // Takes things down in reverse: the tempo object uses the storage and the core, so it goes
        // first. The pump runs while the core still exists.
        mTempo.reset();
        mStorage.reset();
        mSender.reset();
        mListener.reset();
        Pump();
        mCore.reset();
        mDriver.reset();
        mBus.reset();
        cRouterFixture::TearDown();
    }
    // A restart: the object is built again on the same storage file.
    void Build()
    {
        // The tempo object was built with a reference to the storage, so it must be gone before
        // the storage is replaced. Using the same path afterwards is what makes this a restart and
        // not a fresh start.
        mTempo.reset();
        mStorage.reset();
        Pump();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x1000, false, true));
        mTempo.reset(new tTempo(mCore.get(), cName, *mStorage));
        Pump();
        // Both probes subscribe under the same numbers the object receives on, so 4096 and 4097
        // mean tempo and switch in both directions.
        Subscribe(*mTempo, *mSender, 4096, tTempo::P_GLOBAL_MS);
        Subscribe(*mTempo, *mSender, 4097, tTempo::P_GLOBAL_SWITCH);
        Subscribe(*mTempo, *mListener, 4096, tTempo::P_GLOBAL_MS);
        Subscribe(*mTempo, *mListener, 4097, tTempo::P_GLOBAL_SWITCH);
        mSender->ClearReceived();
        mListener->ClearReceived();
    }
    std::vector<sDSPCommand> Drain() { return mDriver->DrainCommands(mCore->GetCoreIndex()); }
    static std::vector<sDSPCommand> MeterWords(ULONG word)
    {
        // The meter is one value written to two Y addresses, the first address first.
        return {{cYWrite | tTempo::cMeterAddressFirst, word}, {cYWrite | tTempo::cMeterAddressSecond, word}};
    }
    void SendWord(UWORD method, UWORD value, UWORD connection = 0)
    {
        // Sent high byte first and always from mSender, which makes mListener the other party.
        const UBYTE payload[2] = {UBYTE(value >> 8), UBYTE(value)};
        Post(mTempo->GetHandle(), method, payload, 2, mSender->GetHandle(), connection);
        Pump();
    }
    // Sent from mListener, so here mSender is the other party. Takes any length, which the tests
    // of short messages need.
    void SendBytes(UWORD method, const std::vector<UBYTE>& payload, UWORD connection = 0)
    {
        Post(mTempo->GetHandle(), method, payload.data(), int(payload.size()), mListener->GetHandle(), connection);
        Pump();
    }
    static std::vector<UWORD> Words(const std::vector<cKVNetMessage>& messages)
    {
        std::vector<UWORD> words;
        for (const cKVNetMessage& m : messages)
            words.push_back(m.GetDataBufferUWORD(0));
        return words;
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cUSBDriverDSP> mDriver;
    std::unique_ptr<cDSPM5637x> mCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<tTempo> mTempo;
    std::unique_ptr<cProbeObject> mSender;
    std::unique_ptr<cProbeObject> mListener;
};

TEST_F(FXGlobalTapTempo, FreshStorage_Defaults500MsAndWritesTheMeter)
{
    EXPECT_EQ(500, mTempo->GetGlobalMs());
    EXPECT_FALSE(mTempo->GetGlobalSwitch());
    EXPECT_EQ(MeterWords(48000), Drain()); // 2 x 24000 samples, Y 4608 first
}

TEST_F(FXGlobalTapTempo, TempoAndSwitch_SurviveARestart)
{
    SendWord(4096, 1000);
    SendBytes(4097, {1});
    Build();
    EXPECT_EQ(1000, mTempo->GetGlobalMs());
    EXPECT_TRUE(mTempo->GetGlobalSwitch());
    // Clears the meter words of the restart.
    Drain();

    // A broken guard brings the defaults back.
    mTempo.reset();
    Pump();
    QFile file(mRoot.filePath("AudioCore.sram"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Overwriting the first eight bytes damages the guard, so the 1000 ms and the switch stored
    // after it must not be used.
    file.write(QByteArray(8, '\x7F'));
    file.close();
    Build();
    EXPECT_EQ(500, mTempo->GetGlobalMs());
    EXPECT_FALSE(mTempo->GetGlobalSwitch());
}

TEST_F(FXGlobalTapTempo, TooLongTempo_IsLimitedAndEchoedToTheSender)
{
    Drain();
    SendWord(4096, 3000);
    EXPECT_EQ(2700, mTempo->GetGlobalMs());
    EXPECT_EQ(MeterWords(259200), Drain());
    // The sender is told as well, because the tempo in force is not the one it sent. An accepted
    // value is not echoed, as the next test shows.
    EXPECT_EQ(std::vector<UWORD>{2700}, Words(mSender->ReceivedWith(4096)));
    EXPECT_EQ(std::vector<UWORD>{2700}, Words(mListener->ReceivedWith(4096)));

    SendWord(4096, 2);
    EXPECT_EQ(5, mTempo->GetGlobalMs());
    // The meter word is 96 for each millisecond, so the lower limit of 5 ms gives 480 and 2700 ms
    // gives 259200.
    EXPECT_EQ(MeterWords(480), Drain());
}

TEST_F(FXGlobalTapTempo, InRangeTempo_IsPassedOnToTheOthersOnly_AndARepeatInformsNobody)
{
    Drain();
    SendWord(4096, 750);
    EXPECT_EQ(750, mTempo->GetGlobalMs());
    EXPECT_EQ(MeterWords(72000), Drain());
    EXPECT_TRUE(mSender->ReceivedWith(4096).empty());
    EXPECT_EQ(std::vector<UWORD>{750}, Words(mListener->ReceivedWith(4096)));

    // The same tempo again, or one that limits to it, informs nobody.
    SendWord(4096, 2700);
    mListener->ClearReceived();
    Drain();
    SendWord(4096, 2700);
    // 9000 is limited to 2700 first and then found equal to the current tempo. The sender
    // therefore gets no echo this time, although its value was changed. Its list was never cleared
    // in this test, so the check covers the earlier messages too.
    SendWord(4096, 9000);
    EXPECT_TRUE(mListener->Received().empty());
    EXPECT_TRUE(mSender->Received().empty());
    EXPECT_TRUE(Drain().empty());
}

TEST_F(FXGlobalTapTempo, ShortMessages_AreRefusedAndChangeNothing)
{
    cTraceCapture trace;
    Drain();
    SendBytes(4096, {0x03});
    SendBytes(4097, {});
    SendBytes(M_ALL_SET_CURRENT_STORE, {0x03, 0xE8}); // a record without its switch byte
    SendBytes(M_CURRENT_STORE_TRACKING_CHANGES, {});
    // Four messages, one for each method, and one refusal traced for each.
    EXPECT_EQ(4, trace.CountPrinted("- refused"));
    EXPECT_EQ(500, mTempo->GetGlobalMs());
    EXPECT_FALSE(mTempo->GetGlobalSwitch());
    EXPECT_TRUE(Drain().empty());
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(FXGlobalTapTempo, Switch_IsStoredAndPassedOn)
{
    SendBytes(4097, {1});
    EXPECT_TRUE(mTempo->GetGlobalSwitch());
    EXPECT_TRUE(mTempo->IsChanged());
    EXPECT_EQ(1u, mSender->ReceivedWith(4097).size());
    EXPECT_TRUE(mListener->ReceivedWith(4097).empty()); // the listener sent it
    SendBytes(4097, {0});
    EXPECT_FALSE(mTempo->GetGlobalSwitch());
}

TEST_F(FXGlobalTapTempo, Status_IsTheTempoBigEndianThenTheSwitch)
{
    // 0x0123 has two different bytes, so a swapped order would show in the reply.
    SendWord(4096, 0x0123);
    SendBytes(4097, {1});
    mListener->ClearReceived();
    SendBytes(M_ALL_GET_CURRENT_STORE, {});
    const std::vector<cKVNetMessage> replies = mListener->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(1u, replies.size());
    ASSERT_EQ(3, replies[0].mLength);
    EXPECT_EQ(0x01, replies[0].GetDataBufferUBYTE(0));
    EXPECT_EQ(0x23, replies[0].GetDataBufferUBYTE(1));
    EXPECT_EQ(1, replies[0].GetDataBufferUBYTE(2));
}

TEST_F(FXGlobalTapTempo, Recall_SetsInformsAndWritesTheMeter)
{
    Drain();
    SendBytes(M_ALL_SET_CURRENT_STORE, {0x03, 0xE8, 0x01}); // 1000 ms, switch on
    EXPECT_EQ(1000, mTempo->GetGlobalMs());
    EXPECT_TRUE(mTempo->GetGlobalSwitch());
    EXPECT_EQ(MeterWords(96000), Drain());
    // Everyone hears it, the tempo before the switch.
    for (cProbeObject* probe : {mSender.get(), mListener.get()})
    {
        // The listener sent the recall and still hears both values: a recall leaves nobody out,
        // unlike a single change.
        ASSERT_EQ(2u, probe->Received().size());
        EXPECT_EQ(4096, probe->Received()[0].mMethod);
        EXPECT_EQ(1000, probe->Received()[0].GetDataBufferUWORD(0));
        EXPECT_EQ(4097, probe->Received()[1].mMethod);
        EXPECT_EQ(1, probe->Received()[1].GetDataBufferUBYTE(0));
    }
}

// A stored record is limited as a tapped tempo is: the units copy it into
// delay words whose range ends at 2700 ms.
TEST_F(FXGlobalTapTempo, Recall_OutOfRangeTempo_IsLimitedWithATrace)
{
    cTraceCapture trace;
    SendBytes(M_ALL_SET_CURRENT_STORE, {0xFF, 0xFF, 0x00});
    EXPECT_EQ(2700, mTempo->GetGlobalMs());
    EXPECT_TRUE(trace.Contains("recalled tempo 65535 ms limited to 2700 ms"));
    // A recalled 0 is raised to the lower limit of 5 ms.
    SendBytes(M_ALL_SET_CURRENT_STORE, {0x00, 0x00, 0x00});
    EXPECT_EQ(5, mTempo->GetGlobalMs());
}

TEST_F(FXGlobalTapTempo, SafeRecall_IsIgnoredWhileFiltered_AndNetworkRecallsAreTraced)
{
    mTempo->SetRecallFilter(true);
    // The filter stops only the recall that respects safes. The plain recall that follows takes
    // effect while the filter is still set.
    SendBytes(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {0x03, 0xE8, 0x00});
    EXPECT_EQ(500, mTempo->GetGlobalMs());
    SendBytes(M_ALL_SET_CURRENT_STORE, {0x03, 0xE8, 0x00}); // 10 ignores the safes
    EXPECT_EQ(1000, mTempo->GetGlobalMs());
    mTempo->SetRecallFilter(false);
    cTraceCapture trace;
    // 0x0200 is 512 ms. The last argument is a connection number other than the default 0, and
    // this is what the trace reports.
    SendBytes(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {0x02, 0x00, 0x00}, 7);
    EXPECT_EQ(512, mTempo->GetGlobalMs());
    EXPECT_TRUE(trace.Contains("scene recall (method 14) from connection 7"));
}

TEST_F(FXGlobalTapTempo, SceneUpdate_FollowsChangeTracking)
{
    SendBytes(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_TRUE(mTempo->IsTrackingChanges());
    SendBytes(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    // While changes are tracked and none has been made, the update is answered with a failure. One
    // tempo message, even with an equal value, is enough to turn the answer into OK.
    EXPECT_EQ(1u, mListener->ReceivedWith(M_REPLY_FAIL).size());
    EXPECT_TRUE(mListener->ReceivedWith(M_REPLY_OK).empty());

    SendWord(4096, 500); // the same tempo still counts as a change
    SendBytes(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    EXPECT_EQ(1u, mListener->ReceivedWith(M_REPLY_OK).size());

    SendBytes(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_FALSE(mTempo->IsChanged());
    SendBytes(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    // With tracking off the update is accepted although nothing is marked as changed, so the count
    // of OK replies goes from one to two.
    EXPECT_EQ(2u, mListener->ReceivedWith(M_REPLY_OK).size());
}

TEST_F(FXGlobalTapTempo, NewSubscribers_GetTheCurrentValues)
{
    SendWord(4096, 640);
    SendBytes(4097, {1});
    cProbeObject late("Late", 4);
    Pump();
    // The late probe uses numbers of its own, 4098 and 4099, which shows that the current value is
    // sent under the subscriber's method and not under the object's.
    Subscribe(*mTempo, late, 4098, tTempo::P_GLOBAL_MS, true);
    Subscribe(*mTempo, late, 4099, tTempo::P_GLOBAL_SWITCH, true);
    ASSERT_EQ(1u, late.ReceivedWith(4098).size());
    EXPECT_EQ(640, late.ReceivedWith(4098)[0].GetDataBufferUWORD(0));
    ASSERT_EQ(1u, late.ReceivedWith(4099).size());
    EXPECT_EQ(1, late.ReceivedWith(4099)[0].GetDataBufferUBYTE(0));

    cTraceCapture trace;
    // 11 stands for no property of the object, so nothing but a trace is expected.
    mTempo->UpdateNewObject(0, late.GetHandle(), 4100, 11);
    EXPECT_TRUE(trace.Contains("Method undefined at this level"));
}

TEST_F(FXGlobalTapTempo, TempoFromBPM_IsTheQuarterNoteWithinTheLimits)
{
    // A quarter note lasts 60000 / BPM milliseconds, and 60000 / 120 is the 500 ms already in
    // force.
    mTempo->SetGlobalMsFromBPM(120); // 500 ms: no change, nobody told
    Pump();
    EXPECT_TRUE(mListener->Received().empty());
    mTempo->SetGlobalMsFromBPM(7); // limited to 23 BPM
    Pump();
    // 60000 / 23 is 2608.7, truncated to 2608. The slowest tempo from BPM is thus set by the BPM
    // limit and stays below 2700 ms.
    EXPECT_EQ(2608, mTempo->GetGlobalMs());
    EXPECT_EQ(std::vector<UWORD>{2608}, Words(mSender->ReceivedWith(4096)));
    mTempo->SetGlobalMsFromBPM(65535);
    // 60000 / 65535 is less than 1 ms, so the lower limit of 5 ms applies.
    EXPECT_EQ(5, mTempo->GetGlobalMs());
    // 0 BPM is raised to 23 before the division, which would otherwise divide by zero.
    mTempo->SetGlobalMsFromBPM(0);
    EXPECT_EQ(2608, mTempo->GetGlobalMs());
}
} // namespace FXGlobalTapTempoTest
