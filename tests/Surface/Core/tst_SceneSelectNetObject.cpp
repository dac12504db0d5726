/*
 * Runs a real cSceneSelectNetObject on the test router and checks it from both ends: the links it
 * asks for when constructed, and what it sends on when one of its parameters is set. Probe objects
 * stand in for the panel switch and for the listener. Traffic moves only when the tests pump the
 * router, so each one sets up links, pumps, sends, pumps again and then reads what the listener
 * received.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Scenes/cSceneSelectNetObject.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class SceneSelectNetObject : public cRouterFixture
{
protected:
    void TearDown() override
    {
        // A test may leave some of these null, which reset() accepts. The pump comes after the
        // objects are gone but before the base teardown, so that anything still queued is handled
        // while the fixture is up.
        mSelect.reset();
        mGoSwitch.reset();
        mListener.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    std::unique_ptr<cProbeObject> mGoSwitch;
    std::unique_ptr<cProbeObject> mListener;
    std::unique_ptr<cSceneSelectNetObject> mSelect;
};

TEST_F(SceneSelectNetObject, Construction_QueuesTheKeyLinks_InOrder_WithoutSync)
{
    // Must exist before the object does, since the links are requested in the constructor. The
    // vectors are compared element by element, so a changed order fails as well as a changed link.
    cLinkCommandRecorder recorder;
    mSelect.reset(new cSceneSelectNetObject);
    const std::vector<std::string> expected = {
        "Control Surface Next Switch 0x1000 -> Surface Scene Select 0x1003 sync 0 remove 0 bidirectional 0",
        "Control Surface Previous Switch 0x1000 -> Surface Scene Select 0x1004 sync 0 remove 0 bidirectional 0",
        "Control Surface Go Switch 0x1000 -> Surface Scene Select 0x1000 sync 0 remove 0 bidirectional 0",
        "Surface Switch Manager 0x1004 -> Surface Scene Select 0x1005 sync 0 remove 0 bidirectional 1",
        "Control Surface Store Switch 0x1000 -> Surface Scene Select 0x1006 sync 0 remove 0 bidirectional 0",
        "Control Surface Update Switch 0x1000 -> Surface Scene Select 0x1008 sync 0 remove 0 bidirectional 0",
        "Control Surface Insert New Switch 0x1000 -> Surface Scene Select 0x1009 sync 0 remove 0 bidirectional 0",
        "Surface Scene Select 0x1007 -> Control Surface Auto LED 0x1000 sync 0 remove 0 bidirectional 0",
    };
    EXPECT_EQ(recorder.Lines(), expected);
    EXPECT_STREQ(mSelect->GetName(), "Surface Scene Select");
    EXPECT_EQ(mSelect->GetNumberOfParameters(), 10);
}

// A press on the panel's Go switch reaches whoever listens to parameter 0,
// byte for byte; nothing is kept.
TEST_F(SceneSelectNetObject, GoSwitchPress_ReachesSubscriber_Unchanged)
{
    // The name has to match the source in the object's Go link, or the press would have no route.
    mGoSwitch.reset(new cProbeObject("Control Surface Go Switch", 1));
    mListener.reset(new cProbeObject("Scene key listener", 16));
    mSelect.reset(new cSceneSelectNetObject);
    // Lets the queued links be made before the press.
    for (int i = 0; i < 20; ++i)
        Pump();
    // Listening on 12 rather than on the Go parameter's own number shows that the message arrives
    // under the subscriber's number.
    Subscribe(*mSelect, *mListener, PARAMETER_BASE + 12, PARAMETER_BASE + cSceneSelectNetObject::eGo);

    // The two bytes differ, so swapping them or cutting the value to one byte would fail the
    // checks below.
    mGoSwitch->SetOwnValue(0, 0x0100);
    Pump();
    const std::vector<cKVNetMessage> received = mListener->ReceivedWith(PARAMETER_BASE + 12);
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received[0].mLength, 2);
    EXPECT_EQ(received[0].GetDataBufferUWORD(0), 0x0100);
    EXPECT_EQ(received[0].mSource, mSelect->GetHandle());
}

// Every parameter passes on; a method past the last one is not a parameter.
TEST_F(SceneSelectNetObject, OnlyItsTenParameters_ArePassedOn)
{
    mListener.reset(new cProbeObject("Scene key listener", 16));
    mSelect.reset(new cSceneSelectNetObject);
    Pump();
    // Runs to 10 inclusive, one past the last parameter, so the final check cannot pass merely
    // because nobody subscribed to 10 or posted it.
    for (UWORD parameter = 0; parameter <= 10; ++parameter)
        Subscribe(*mSelect, *mListener, UWORD(PARAMETER_BASE + parameter), UWORD(PARAMETER_BASE + parameter));
    for (UWORD parameter = 0; parameter <= 10; ++parameter)
    {
        const UBYTE pressed = 1;
        Post(mSelect->GetHandle(), UWORD(PARAMETER_BASE + parameter), &pressed, 1);
    }
    Pump();
    for (UWORD parameter = 0; parameter < 10; ++parameter)
    {
        const std::vector<cKVNetMessage> received = mListener->ReceivedWith(UWORD(PARAMETER_BASE + parameter));
        ASSERT_EQ(received.size(), 1u) << parameter;
        EXPECT_EQ(received[0].mLength, 1);
        EXPECT_EQ(received[0].GetDataBufferUBYTE(0), 1);
    }
    EXPECT_TRUE(mListener->ReceivedWith(PARAMETER_BASE + 10).empty());
}
