// The side-chain source bridge between the touch screen and the surface's
// channel selector, and the insert source names.

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMQtGUIComponents/Controls/cSideChainSelectQObject.h"
#include "ZEMQtGUIComponents/Lists/cSourcesListItem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "TestSupport/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace SideChainSelectTests
{
// In hexadecimal the two methods are 0x1022 and 0x105B, the form in which they appear in the
// recorded link commands further down.
constexpr UWORD cGateMethod = 4130;
// PARAMETER_BASE is 4096, so this method has parameter index 91 and the selector needs 92
// parameters for it to exist.
constexpr UWORD cCompressorMethod = 4187;
// Enough parameters for the selector's compressor side-chain source.
constexpr UWORD cSelectorParameters = cCompressorMethod - PARAMETER_BASE + 1;

// Records the keys a side-chain object reports, directly on the emitting
// thread.
struct sRecordedKeys
{
    // The lambda holds a pointer to this recorder, while the connection lives as long as the
    // side-chain object. The recorder must therefore stay where it was built, and the object must
    // not emit after the recorder has gone.
    explicit sRecordedKeys(cSideChainSelectQObject& object)
    {
        QObject::connect(
            &object, &cSideChainSelectQObject::NetworkSelectedSource, &object,
            [this](sChannelStripKey key) { mKeys.push_back(key); }, Qt::DirectConnection);
    }
    std::vector<sChannelStripKey> mKeys;
};

// Gives each test a fresh gate side-chain object inside a running router fixture. The selector is
// made only by tests that need one, either through the helper or as a local probe.
class SideChainSelect : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the objects below exist only
        // while it is in place.
        cRouterFixture::SetUp();
        mSideChain.reset(new cSideChainSelectQObject(nullptr, "Gate Side Chain Select"));
    }
    void TearDown() override
    {
        mSideChain.reset();
        mSelector.reset();
        // Surface discovery is a singleton that outlives a test unless deleted. The test without a
        // surface depends on finding none, and this call also runs when a test never created one
        // or has already deleted it.
        cSurfaceDiscovery::DeleteInstance();
        cRouterFixture::TearDown();
    }

    // The selector lite's stand-in, subscribed to the side chain's parameter
    // on the gate's method, as the link's one direction makes it.
    void MakeSubscribedSelector()
    {
        mSelector.reset(new cProbeObject("Selector", cSelectorParameters));
        // Only the selector is subscribed to the side chain here, not the reverse. A change of the
        // side chain's base parameter reaches the selector under the gate's method number.
        Subscribe(*mSideChain, *mSelector, cGateMethod, PARAMETER_BASE);
        ASSERT_EQ(mSideChain->GetNumberOfInformListItems(PARAMETER_BASE), 1);
        // Drops whatever subscribing itself delivered, so tests can count messages from zero.
        mSelector->ClearReceived();
    }

    std::unique_ptr<cSideChainSelectQObject> mSideChain;
    std::unique_ptr<cProbeObject> mSelector;
};

TEST_F(SideChainSelect, SetChannel_OnTheGuiThread_IsReportedOnceFromThePump_AndReachesTheLinkedSelector)
{
    MakeSubscribedSelector();

    // Atomic because the directly connected lambda runs on the pump thread while the test reads
    // the results on the GUI thread.
    std::atomic<int> emitted{0};
    std::atomic<QThread*> emittingThread{nullptr};
    QObject::connect(
        mSideChain.get(), &cSideChainSelectQObject::NetworkSelectedSource, mSideChain.get(),
        [&](sChannelStripKey) {
            emittingThread = QThread::currentThread();
            ++emitted;
        },
        Qt::DirectConnection);
    // A receiver on the GUI thread, connected as the popup connects it.
    QObject receiver;
    std::vector<sChannelStripKey> received;
    QThread* receivingThread = nullptr;
    // With no connection type given, Qt queues the call, since the emitting thread differs from
    // the receiver's. The lambda then runs on the GUI thread during event processing, so its plain
    // variables need no locking.
    QObject::connect(mSideChain.get(), &cSideChainSelectQObject::NetworkSelectedSource, &receiver,
                     [&](sChannelStripKey key) {
                         receivingThread = QThread::currentThread();
                         received.push_back(key);
                     });

    cSyscallThread pump;
    pump.StartSyscall();
    mSideChain->SetChannel(sChannelStripKey(eChannelStripInput, 5));
    ASSERT_TRUE(WaitUntil([&] { return !received.empty(); }));
    // The order here makes the count of one meaningful: wait for the first report, let the message
    // buffer drain, stop the pump, then process events so that a second queued report, if there
    // were one, would be delivered before the checks.
    ASSERT_TRUE(WaitUntil([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
    pump.QuitSyscallAndWait();
    QCoreApplication::processEvents();

    EXPECT_EQ(emitted.load(), 1);
    EXPECT_EQ(emittingThread.load(), &pump);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], sChannelStripKey(eChannelStripInput, 5));
    EXPECT_EQ(receivingThread, QThread::currentThread());

    const std::vector<cKVNetMessage> forwarded = mSelector->ReceivedWith(cGateMethod);
    ASSERT_EQ(forwarded.size(), 1u);
    // A source travels as two bytes, strip type then channel: input is type 1, so input 5 is sent
    // as 1, 5.
    EXPECT_EQ(forwarded[0].mLength, 2);
    EXPECT_EQ(forwarded[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(forwarded[0].GetDataBufferUBYTE(1), 5);
    EXPECT_EQ(forwarded[0].mSource, mSideChain->GetHandle());
}

TEST_F(SideChainSelect, ValueFromTheSelector_IsReported_AndNotEchoedBack)
{
    MakeSubscribedSelector();
    sRecordedKeys keys(*mSideChain);
    // The same two bytes as one word: the high byte 0x0C is the FX return type and the low byte is
    // channel 3.
    mSelector->SendValue(0, mSideChain->GetHandle(), PARAMETER_BASE, 0x0C03);
    Pump();
    ASSERT_EQ(keys.mKeys.size(), 1u);
    EXPECT_EQ(keys.mKeys[0], sChannelStripKey(eChannelStripFXReturn, 3));
    // The selector already holds the value it sent; returning it over a two-way link could set the
    // two ends answering each other.
    EXPECT_TRUE(mSelector->ReceivedWith(cGateMethod).empty());
}

TEST_F(SideChainSelect, OtherMethods_GoToTheDefaultHandler_AndReportNothing)
{
    MakeSubscribedSelector();
    sRecordedKeys keys(*mSideChain);
    cTraceCapture trace;
    // On the base parameter these bytes would be the valid key input 5, so only the method number,
    // 4096 + 1 = 4097, makes the difference.
    const unsigned char payload[] = {1, 5};
    Post(mSideChain->GetHandle(), PARAMETER_BASE + 1, payload, 2);
    Pump();
    EXPECT_TRUE(keys.mKeys.empty());
    EXPECT_TRUE(trace.Contains("Unknown Method: 4097")) << trace.Printed();
    EXPECT_TRUE(mSelector->Received().empty());

    // The default handler still serves the subscriptions.
    EXPECT_EQ(mSideChain->GetNumberOfInformListItems(PARAMETER_BASE), 1);
}

TEST_F(SideChainSelect, ShortSourcePayload_IsRefusedWithATrace_NothingReportedOrForwarded)
{
    MakeSubscribedSelector();
    sRecordedKeys keys(*mSideChain);
    for (int length : {0, 1})
    {
        // A new capture for each length, so the object name found in the second round cannot come
        // from the first round's trace.
        cTraceCapture trace;
        const unsigned char payload[] = {1};
        Post(mSideChain->GetHandle(), PARAMETER_BASE, payload, length);
        Pump();
        EXPECT_TRUE(trace.Contains("payload of " + std::to_string(length) + " bytes is shorter than 2"))
            << trace.Printed();
        EXPECT_TRUE(trace.Contains("Gate Side Chain Select")) << trace.Printed();
    }
    EXPECT_TRUE(keys.mKeys.empty());
    EXPECT_TRUE(mSelector->Received().empty());

    // A longer payload is read as its first two bytes.
    const unsigned char longer[] = {2, 9, 7};
    Post(mSideChain->GetHandle(), PARAMETER_BASE, longer, 3);
    Pump();
    ASSERT_EQ(keys.mKeys.size(), 1u);
    EXPECT_EQ(keys.mKeys[0], sChannelStripKey(eChannelStripMonoGroup, 9));
}

TEST_F(SideChainSelect, LinkToChannelSelector_QueuesTheSynchronisedTwoWayLink_OfGateOrCompressor)
{
    cSurfaceDiscovery::Instance()->Connect("Desk", nullptr);
    cSideChainSelectQObject compressor(nullptr, "Comp Side Chain Select");
    cLinkCommandRecorder recorder;
    // The flag picks the selector's parameter: false gives the gate's 0x1022, true the
    // compressor's 0x105B. The side-chain end is the base parameter 0x1000 in both cases. The name
    // passed to Connect becomes the prefix of the selector's name.
    mSideChain->LinkToChannelSelector(false);
    compressor.LinkToChannelSelector(true);
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{
                  "Desk/Control Surface Channel Selector Lite 0x1022 -> Gate Side Chain Select 0x1000 sync 1 "
                  "remove 0 bidirectional 1",
                  "Desk/Control Surface Channel Selector Lite 0x105B -> Comp Side Chain Select 0x1000 sync 1 "
                  "remove 0 bidirectional 1"}));
    // The datagram setting does not appear in the text lines, so it is checked on the command
    // itself.
    EXPECT_EQ(recorder.Commands()[0].mDatagram, 0);
}

TEST_F(SideChainSelect, LinkToChannelSelector_WithoutASurface_TracesAndQueuesNothing)
{
    cLinkCommandRecorder recorder;
    cTraceCapture trace;
    mSideChain->LinkToChannelSelector(true);
    EXPECT_TRUE(recorder.Commands().empty());
    EXPECT_TRUE(trace.Contains("no surface discovery object")) << trace.Printed();
}

TEST_F(SideChainSelect, LinkMadeByTheBuilder_CarriesSourcesBothWays)
{
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    // The probe takes the very name that LinkToChannelSelector asks for; under another name the
    // link would not find it.
    cProbeObject selector("Control Surface Channel Selector Lite", cSelectorParameters);
    sRecordedKeys keys(*mSideChain);
    mSideChain->LinkToChannelSelector(true);
    // The link is only queued by the call above, so it takes some ticks before both ends are
    // subscribed. One entry in each inform list shows that both directions exist.
    for (int i = 0; i < 5; ++i)
        Tick();
    ASSERT_EQ(mSideChain->GetNumberOfInformListItems(PARAMETER_BASE), 1);
    ASSERT_EQ(selector.GetNumberOfInformListItems(cCompressorMethod), 1);
    // Synchronising the link may already have reported a value, so both records are emptied before
    // counting.
    keys.mKeys.clear();
    selector.ClearReceived();

    mSideChain->SetChannel(sChannelStripKey(eChannelStripInput, 12));
    Pump();
    ASSERT_EQ(selector.ReceivedWith(cCompressorMethod).size(), 1u);
    // Input 12 is packed as type 1 and channel 0x0C, giving 0x010C, at parameter index 4187 - 4096
    // = 91.
    EXPECT_EQ(selector.Value(cCompressorMethod - PARAMETER_BASE), 0x010C);
    ASSERT_EQ(keys.mKeys.size(), 1u);

    // The opposite direction: type 0x0E is a mono wedge and the channel is 2. The side chain
    // reports it as its second key, after the one it set itself.
    selector.SetOwnValue(cCompressorMethod - PARAMETER_BASE, 0x0E02);
    Pump();
    ASSERT_EQ(keys.mKeys.size(), 2u);
    EXPECT_EQ(keys.mKeys[1], sChannelStripKey(eChannelStripMonoWedge, 2));
    cSurfaceDiscovery::DeleteInstance();
}

TEST(SourcesListItem, NamesEveryInsertSource_AndNothingBeyond)
{
    // The position in this array is the numeric source value, so the order matters. A new source
    // needs its name here, a higher loop bound, and a new first invalid value in place of 13
    // below.
    const char* const names[] = {"Unassigned",
                                 "Surface Sockets",
                                 "Surface Exo 5/6",
                                 "Surface I/O Port 4",
                                 "Surface I/O Port 5",
                                 "Tarvex Sockets",
                                 "Tarvex Exo 1/2",
                                 "Tarvex Exo 3/4",
                                 "Tarvex I/O Port 1",
                                 "Tarvex I/O Port 2",
                                 "Tarvex I/O Port 3",
                                 "Rack FX",
                                 "Skarn"};
    for (int source = 0; source < 13; ++source)
    {
        cSourcesListItem item(eSourceSelection(source), nullptr);
        EXPECT_EQ(item.GetDescription(), QString(names[source])) << source;
        EXPECT_EQ(item.GetSourceSelection(), source);
    }
    cTraceCapture trace;
    // Values just past either end still construct an item, with an empty description and a trace.
    // The capture spans both rounds, which works because the number is part of the expected text.
    for (int source : {13, -1})
    {
        cSourcesListItem item(eSourceSelection(source), nullptr);
        EXPECT_TRUE(item.GetDescription().isEmpty()) << source;
        EXPECT_TRUE(trace.Contains("Invalid source selection " + std::to_string(source))) << trace.Printed();
    }
}
} // namespace SideChainSelectTests
