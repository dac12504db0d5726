/*
 * Keeps a bound loopback socket open from construction to destruction, so its port stays taken
 * meanwhile.
 */
#include "TestSupport/Network/cReservedPort.h"

#include "TestSupport/Network/LoopbackSocket.h"

#include <unistd.h>

cReservedPort::cReservedPort()
{
    mSocket = BoundLoopbackSocket(true, mPort);
}

cReservedPort::~cReservedPort()
{
    if (mSocket >= 0)
        ::close(mSocket);
}
