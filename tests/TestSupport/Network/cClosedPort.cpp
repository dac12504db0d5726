#include "TestSupport/Network/cClosedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

cClosedPort::cClosedPort()
{
    // No address reuse: not even a socket asking for it may bind the port.
    mSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (mSocket < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        mPort = ntohs(address.sin_port);
}

cClosedPort::~cClosedPort()
{
    if (mSocket >= 0)
        ::close(mSocket);
}
