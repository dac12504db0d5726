/*
 * Checks that an audio object's parameter changes reach a subscribed probe only while informing is
 * allowed. The test object sends a change either through its own inform call, which obeys the
 * flag, or through the network-object base, which ignores it. Each step makes a change, pumps the
 * router and then counts what the probe received, so the probe has to be cleared between steps
 * that expect different counts.
 */
#include "DedodUri/Core/AudioCore/cAudioObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class cTestAudioObject : public cAudioObject
{
public:
    explicit cTestAudioObject(const char* name)
        : cAudioObject(name, 2, false)
    {
    }
    // Unregisters here because this class's overrides are gone once the base destructor runs.
    ~cTestAudioObject() override { Unregister(); }

    // Announces a parameter change of its own, as a processing block does.
    void ChangeOwnParameter(UWORD parameter, UWORD value, bool bypassBase)
    {
        cKVNetMessage message(2);
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mSource = GetHandle();
        // The sum is an int, hence the cast; parameter 0 gives PARAMETER_BASE itself, the one
        // method the probe subscribes to.
        message.mMethod = static_cast<UWORD>(PARAMETER_BASE + parameter);
        message.SetDataBufferUWORD(0, value);
        if (bypassBase)
            cNetObject::InformOtherObjects(message);
        else
            InformOtherObjects(message);
    }
};
}

class AudioObjectTest : public cRouterFixture
{
protected:
    // Subscribes the probe to parameter 0 of the object.
    void Subscribe(cNetObject& object, cProbeObject& probe)
    {
        cRouterFixture::Subscribe(object, probe, PARAMETER_BASE, PARAMETER_BASE);
        // Drops anything that arrived while subscribing, so later counts start from zero.
        probe.ClearReceived();
    }
};

TEST_F(AudioObjectTest, InformsOnlyWhileAllowed)
{
    cTestAudioObject object("Gate, Input Channel 02");
    cProbeObject probe("Probe");
    Subscribe(object, probe);
    EXPECT_TRUE(object.GetAllowInformOtherObjects());

    object.ChangeOwnParameter(0, 7, false);
    Pump();
    ASSERT_EQ(probe.ReceivedWith(PARAMETER_BASE).size(), 1u);

    probe.ClearReceived();
    object.SetAllowInformOtherObjects(false);
    object.ChangeOwnParameter(0, 8, false);
    Pump();
    EXPECT_TRUE(probe.ReceivedWith(PARAMETER_BASE).empty());

    // Through a base pointer the inform is still held back.
    cAudioObject* audio = &object;
    cKVNetMessage message(2);
    message.mMethod = PARAMETER_BASE;
    message.mSource = object.GetHandle();
    audio->InformOtherObjects(message);
    Pump();
    EXPECT_TRUE(probe.ReceivedWith(PARAMETER_BASE).empty());

    // The network-object base itself still sends.
    object.ChangeOwnParameter(0, 9, true);
    Pump();
    ASSERT_EQ(probe.ReceivedWith(PARAMETER_BASE).size(), 1u);
    // A single message carrying 9 also shows that the held-back 8 was dropped, not queued for
    // later.
    EXPECT_EQ(probe.ReceivedWith(PARAMETER_BASE)[0].GetDataBufferUWORD(0), 9);

    probe.ClearReceived();
    object.SetAllowInformOtherObjects(true);
    object.ChangeOwnParameter(0, 10, false);
    Pump();
    EXPECT_EQ(probe.ReceivedWith(PARAMETER_BASE).size(), 1u);
}
