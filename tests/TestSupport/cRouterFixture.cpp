/*
 * Gives each test its own syscall environment and wraps the router's queue in helpers that build,
 * post and deliver messages. Post only queues, so a test must call Pump before it looks at the
 * effect, whereas Tick and the Subscribe helpers pump themselves. The local Subscribe fills in a
 * record and hands it to the one taking a handle, which SubscribeFromAnotherConnection uses too.
 */
#include "cRouterFixture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sSubscribeRecord.h"

#include <cstring>

void cRouterFixture::SetUp()
{
    // mWithBuilder is read here, so a test class that wants another value must set it before this
    // runs, in its constructor for instance.
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, mWithBuilder);
}

void cRouterFixture::TearDown()
{
    UninitialiseSyscall();
}

void cRouterFixture::Pump()
{
    gRegistryRouter->SyscallPoll();
}

void cRouterFixture::Tick()
{
    // Handle 0 addresses the router itself.
    Post(0, M_REG_TICK);
    Pump();
}

void cRouterFixture::Post(unsigned short destination, unsigned short method, const unsigned char* payload, int length,
                          unsigned short source, unsigned short connection)
{
    cKVNetMessage message(static_cast<UWORD>(length));
    message.mConnectionId = connection;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    // A message without payload may come with a null pointer, which must not reach memcpy.
    if (length)
        std::memcpy(message.Data(), payload, length);
    gRegistryRouter->PostLocalMessage(message);
}

void cRouterFixture::Subscribe(const cNetObject& informer, const cNetObject& subscriber,
                               unsigned short destinationMethod, unsigned short sourceMethod, bool sync)
{
    sSubscribeRecord record;
    record.mHandle = subscriber.GetHandle();
    record.mDestinationMethod = destinationMethod;
    record.mSourceMethod = sourceMethod;
    record.mSync = sync ? 1 : 0;
    // The subscriber's handle goes in twice: in the record as the one to inform, and as the source
    // of the message.
    Subscribe(informer.GetHandle(), record, subscriber.GetHandle());
}

void cRouterFixture::Subscribe(unsigned short informer, const sSubscribeRecord& record, unsigned short source)
{
    cKVNetMessage message(sSubscribeRecord::cLength);
    message.mConnectionId = 0;
    message.mDestination = informer;
    message.mSource = source;
    SetSubscribe(message, record);
    gRegistryRouter->PostLocalMessage(message);
    Pump();
}

// Sets the method, length and payload but leaves connection, destination and source alone, so
// those may be filled in before or after.
void cRouterFixture::SetSubscribe(cKVNetMessage& message, const sSubscribeRecord& record)
{
    message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    message.SetLength(sSubscribeRecord::cLength);
    cKVNetWriter writer(message.Data(), sSubscribeRecord::cLength);
    record.Write(writer);
}

std::vector<cKVNetMessage> cRouterFixture::SubscribeFromAnotherConnection(const std::vector<cKVNetMessage>& sent,
                                                                          unsigned short informer,
                                                                          unsigned short destinationMethod,
                                                                          unsigned short sourceMethod)
{
    sSubscribeRecord remote;
    remote.mConnectionId = cOtherConnection;
    remote.mHandle = cOtherSubscriberHandle;
    remote.mDestinationMethod = destinationMethod;
    remote.mSourceMethod = sourceMethod;
    remote.mSync = 1;
    // The record names the other connection while the message itself is posted locally. This call
    // also pumps, so the synced value has been delivered before sent is read.
    Subscribe(informer, remote);
    std::vector<cKVNetMessage> told;
    // sent refers to the network's live record, so messages on this method from before the call
    // are returned too unless the caller cleared it.
    for (const cKVNetMessage& message : sent)
        if (message.mMethod == destinationMethod)
        {
            // These checks do not end the test, and a message that fails them is still returned.
            EXPECT_EQ(message.mConnectionId, cOtherConnection);
            EXPECT_EQ(message.mDestination, cOtherSubscriberHandle);
            told.push_back(message);
        }
    return told;
}
