#include "TestSupport/Network/cClosedPort.h"

#include "TestSupport/Network/LoopbackSocket.h"

#include <unistd.h>

// No address reuse: not even a socket asking for it may bind the port.
cClosedPort::cClosedPort()
{
    mSocket = BoundLoopbackSocket(false, mPort);
}

cClosedPort::~cClosedPort()
{
    if (mSocket >= 0)
        ::close(mSocket);
}
