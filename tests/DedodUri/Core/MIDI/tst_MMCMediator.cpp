/*
 * Drives a cMIDIMMCMediatorNetObj through posted messages and checks what a subscribed probe
 * object hears. The fixture subscribes the probe to the methods from PLAY to MIDI_CHANNEL, so a
 * switch's echo and the MMC bytes it causes arrive at one listener and are told apart by method
 * number. The probe keeps collecting until ClearReceived, so each check covers everything since
 * the last clear.
 */
#include "DedodUri/Core/MIDI/cMIDIMMCMediatorNetObj.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace MMCMediatorTest
{
using tBytes = std::vector<UBYTE>;

tBytes PayloadOf(const cKVNetMessage& message)
{
    // Copies exactly mLength bytes, so a test compares length and content at once.
    return tBytes(message.Data(), message.Data() + message.mLength);
}
}

class MMCMediator : public cRouterFixture
{
protected:
    using eMethod = cMIDIMMCMediatorNetObj::eMethod;

    void SetUp() override
    {
        cRouterFixture::SetUp();
        mMediator.reset(new cMIDIMMCMediatorNetObj);
        mListener.reset(new cProbeObject("MMC listener", 8));
        // The MMC output and every switch and the channel, each on the same number.
        for (UWORD method = eMethod::M_MIDI_MMC_MEDIATOR_PLAY; method <= eMethod::M_MIDI_MMC_MEDIATOR_MIDI_CHANNEL;
             ++method)
            Subscribe(*mMediator, *mListener, method, method);
        // Anything delivered during subscribing must not count, as the tests compare exact message
        // counts.
        mListener->ClearReceived();
    }
    void TearDown() override
    {
        // Both objects go before the base fixture is torn down, the reverse of the order in SetUp.
        mListener.reset();
        mMediator.reset();
        cRouterFixture::TearDown();
    }

    void Send(UWORD method, const MMCMediatorTest::tBytes& payload)
    {
        // Posting alone is not enough: Pump delivers the message, so its effects can be checked as
        // soon as Send returns.
        Post(mMediator->GetHandle(), method, payload.data(), int(payload.size()));
        Pump();
    }
    std::vector<MMCMediatorTest::tBytes> Output() const
    {
        std::vector<MMCMediatorTest::tBytes> output;
        for (const cKVNetMessage& message : mListener->ReceivedWith(eMethod::M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE))
            output.push_back(MMCMediatorTest::PayloadOf(message));
        return output;
    }

    std::unique_ptr<cMIDIMMCMediatorNetObj> mMediator;
    std::unique_ptr<cProbeObject> mListener;
};

TEST_F(MMCMediator, EachSwitchSendsItsCommandForTheDeviceOnlyWhenSwitchedOn)
{
    struct sCase
    {
        UWORD mMethod;
        UBYTE mCommand;
    };
    const sCase cases[] = {
        {eMethod::M_MIDI_MMC_MEDIATOR_PLAY, 0x02},   {eMethod::M_MIDI_MMC_MEDIATOR_PAUSE, 0x09},
        {eMethod::M_MIDI_MMC_MEDIATOR_STOP, 0x01},   {eMethod::M_MIDI_MMC_MEDIATOR_FAST_FORWARD, 0x04},
        {eMethod::M_MIDI_MMC_MEDIATOR_REWIND, 0x05}, {eMethod::M_MIDI_MMC_MEDIATOR_RECORD_STROBE, 0x06},
    };
    // Set once for all cases: the mediator has to keep the channel, which reappears as the third
    // byte, 0x03, of each expected message.
    Send(eMethod::M_MIDI_MMC_MEDIATOR_MIDI_CHANNEL, {3});
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        mListener->ClearReceived();
        Send(c.mMethod, {1});
        EXPECT_EQ(Output(), (std::vector<MMCMediatorTest::tBytes>{{0xF0, 0x7F, 0x03, 0x06, c.mCommand, 0xF7}}));
        Send(c.mMethod, {0});
        // Nothing was cleared since switching on, so the one message counted here is still that of
        // the {1} payload.
        EXPECT_EQ(Output().size(), 1u) << "switching off sends nothing";
        // The switch itself is passed on both times.
        const std::vector<cKVNetMessage> echoed = mListener->ReceivedWith(c.mMethod);
        ASSERT_EQ(echoed.size(), 2u);
        EXPECT_EQ(MMCMediatorTest::PayloadOf(echoed[0]), MMCMediatorTest::tBytes{1});
        EXPECT_EQ(MMCMediatorTest::PayloadOf(echoed[1]), MMCMediatorTest::tBytes{0});
    }
}

TEST_F(MMCMediator, ChannelAboveFifteenIsTracedAndStoredAsZero)
{
    cTraceCapture capture;
    Send(eMethod::M_MIDI_MMC_MEDIATOR_MIDI_CHANNEL, {15});
    EXPECT_EQ(mMediator->GetMIDIChannelNumber(), 15);
    Send(eMethod::M_MIDI_MMC_MEDIATOR_MIDI_CHANNEL, {16});
    EXPECT_EQ(capture.CountPrinted("MIDI Channel Out of range"), 1);
    EXPECT_EQ(mMediator->GetMIDIChannelNumber(), 0);
    // Subscribers hear the channel in use.
    const std::vector<cKVNetMessage> informed = mListener->ReceivedWith(eMethod::M_MIDI_MMC_MEDIATOR_MIDI_CHANNEL);
    // Stops the test before informed[1] is read. The two entries answer 15 and 16, and the second
    // carries 0, not the 16 that was sent.
    ASSERT_EQ(informed.size(), 2u);
    EXPECT_EQ(MMCMediatorTest::PayloadOf(informed[1]), MMCMediatorTest::tBytes{0});

    mListener->ClearReceived();
    mMediator->SetMIDIChannelNumber(9);
    EXPECT_EQ(mMediator->GetMIDIChannelNumber(), 9);
    // The setter keeps the same range as the message: 200 becomes 0 and is not clamped to 15.
    mMediator->SetMIDIChannelNumber(200);
    EXPECT_EQ(mMediator->GetMIDIChannelNumber(), 0);
    // Without this, a message still waiting for delivery would go unnoticed by the next check.
    Pump();
    EXPECT_TRUE(mListener->Received().empty()) << "the direct setter informs nobody";
}

TEST_F(MMCMediator, RefusesItsOwnOutputAndShortPayloads)
{
    cTraceCapture capture;
    // A complete play command for device 0, so it is refused for its method and not for its bytes.
    Send(eMethod::M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE, {0xF0, 0x7F, 0x00, 0x06, 0x02, 0xF7});
    EXPECT_EQ(capture.CountPrinted("EM - M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!"), 1);
    Send(eMethod::M_MIDI_MMC_MEDIATOR_PLAY, {});
    Send(eMethod::M_MIDI_MMC_MEDIATOR_MIDI_CHANNEL, {});
    // One trace for each of the two empty payloads, the switch's and the channel's.
    EXPECT_EQ(capture.CountPrinted("shorter than 1"), 2);
    EXPECT_TRUE(mListener->Received().empty());
    EXPECT_EQ(mMediator->GetMIDIChannelNumber(), 0);
}
