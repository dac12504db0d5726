#include "cRouterFixture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"

#include <cstring>

void cRouterFixture::SetUp()
{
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
    if (length)
        std::memcpy(message.Data(), payload, length);
    gRegistryRouter->PostLocalMessage(message);
}
